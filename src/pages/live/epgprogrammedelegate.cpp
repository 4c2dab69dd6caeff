/*
 * Draws a programme row as a card and does the measuring the drawing rests on. paint reads the
 * row's roles, has timeTexts turn start and stop into clock texts and day names, then lays out the
 * time column, title and description from font heights; nothing but the hovered row is kept
 * between calls. playButtonRect also decides where the title ends on a catch-up row, and the
 * height left under the title sets the line limit for wrapDescription. The hour shift and list day
 * come from the model itself, not through roles, so timeTexts casts index.model().
 */
#include "pages/live/epgprogrammedelegate.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "i18n/i18n.h"
#include "pages/live/epgprogrammemodel.h"
#include "settings/epgtime.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kTimeLeft = 22;
constexpr int kTimeWidth = 56;
constexpr int kTextLeft = 92;
constexpr int kTop = 12;
constexpr int kPlayGap = 14;
constexpr int kRightInset = 22;
constexpr int kStopGap = 2;
constexpr int kStopGapAfterDay = 5;
constexpr int kCardBottomInset = 11; // the gap under the card, and its outline
constexpr int kTimePad = 4;
constexpr int kWeekDays = 7;

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The longest prefix of text whose advance fits width, by bisection over the count.
int fittingLength(const QString &text, const QFontMetrics &metrics, int width)
{
    // Prefixes up to lo fit and those longer than hi do not, taking the width to grow with the
    // length. The middle is rounded up so that lo moves when hi is lo + 1; rounded down it would
    // stay at lo and the loop would not end. The result is 0 when not even the first character
    // fits.
    int lo = 0;
    int hi = int(text.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// The day a time falls on, named where it is not the list's day: within a week
// of it the weekday is enough, further away the date is given.
QString dayMark(const QDate &date, const QDate &listDay)
{
    if (!date.isValid() || !listDay.isValid() || date == listDay)
        return QString();
    const QLocale locale(i18n::currentLanguage());
    // Six days either way still give a weekday; at seven the name would be the list day's own, so
    // the date takes over.
    if (qAbs(listDay.daysTo(date)) < kWeekDays)
        return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace

EpgProgrammeDelegate::EpgProgrammeDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize EpgProgrammeDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, kRowHeight);
}

EpgProgrammeDelegate::TimeTexts EpgProgrammeDelegate::timeTexts(const QModelIndex &index)
{
    // Under another kind of model, such as a proxy, the cast gives null: times are then unshifted
    // and, with no valid list day, no day is named.
    const auto *model = qobject_cast<const EpgProgrammeModel *>(index.model());
    const int shift = model ? model->shiftHours() : 0;
    const QDate listDay = model ? model->day() : QDate();
    const int offset = settings::currentEpgTzOffsetMinutes();
    const qint64 start = index.data(EpgProgrammeModel::StartUtcRole).toLongLong();
    TimeTexts texts;
    texts.start = settings::formatEpgClock(start, shift, offset);
    texts.startDay = dayMark(settings::epgDate(start, shift, offset), listDay);
    // A stop at or before the start gives the programme no time on air: it
    // stands at its start alone.
    const QVariant stopValue = index.data(EpgProgrammeModel::StopUtcRole);
    if (!stopValue.isValid() || stopValue.toLongLong() <= start)
        return texts;
    const qint64 stop = stopValue.toLongLong();
    texts.stop = settings::formatEpgClock(stop, shift, offset);
    const QDate stopDay = settings::epgDate(stop, shift, offset);
    // Ending as the list's day ends (00:00 after it) is still that day's end.
    const bool endsWithTheDay =
        listDay.isValid() && stopDay == listDay.addDays(1) && settings::epgDayStart(stopDay, shift, offset) == stop;
    // In a list for 10 March, a stop at 00:00 on the 11th goes without a day name, while one at
    // 00:30 is marked with the weekday of the 11th.
    if (!endsWithTheDay)
        texts.stopDay = dayMark(stopDay, listDay);
    return texts;
}

QRect EpgProgrammeDelegate::playButtonRect(const QRect &rowRect)
{
    // The 10 taken off the bottom leaves out the gap under the card. A 400 by 90 row at the origin
    // has right 399 and bottom 89, so centre is 79 / 2 = 39 and the button covers x 345 to 376 and
    // y 23 to 54.
    const int centre = ((rowRect.bottom() - 10) + rowRect.top()) / 2;
    const int right = rowRect.right();
    return QRect(QPoint(right - 54, centre - 16), QPoint(right - 23, centre + 15));
}

QStringList EpgProgrammeDelegate::wrapDescription(const QString &text, const QFontMetrics &metrics, int width,
                                                  int maxLines)
{
    QStringList lines;
    QString rest = text.simplified();
    for (int line = 1; !rest.isEmpty(); ++line) {
        // The last permitted line takes all the remaining text, elided if too wide. This also ends
        // the loop when width is too small for one character: cut is then 0 and rest does not get
        // shorter.
        if (line >= maxLines) {
            lines << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        int cut = fittingLength(rest, metrics, width);
        if (cut < rest.size()) {
            // Break at the last space up to the cut; a word with no space before
            // it is cut where it stops fitting.
            const int space = int(rest.lastIndexOf(QLatin1Char(' '), cut));
            // The search includes the character at cut itself, so a line that ends just before a
            // space stays whole: "news at ten" with cut 7 gives "news at", with cut 6 just "news".
            if (space > 0)
                cut = space;
        }
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    return lines;
}

void EpgProgrammeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    const QRect rect = option.rect;
    const int x = rect.x();
    const int y = rect.y();
    const int right = x + rect.width() - 1;
    const int bottom = y + rect.height() - 1;

    const QString title = index.data(EpgProgrammeModel::TitleRole).toString();
    const QString description = index.data(EpgProgrammeModel::DescriptionRole).toString();
    const bool onAir = index.data(EpgProgrammeModel::OnAirRole).toBool();
    const bool catchup = index.data(EpgProgrammeModel::CatchupRole).toBool();
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    const QColor accentBase = colour(accent.base);

    // The card.
    QPainterPath card;
    // The half pixels put the 1 px outline on pixel centres, so it comes out sharp under
    // antialiasing. In a 90 px row the card runs from y + 0.5 to y + 79.5.
    card.addRoundedRect(QRectF(x + 8.5, y + 0.5, rect.width() - 17, rect.height() - 11), 10, 10);
    painter->setPen(Qt::NoPen);
    painter->fillPath(card, onAir ? colour(accent.subtle) : colour(t->cardBg));
    if (onAir && t->accentTintAlpha > 0)
        painter->fillPath(card, withAlpha(accentBase, t->accentTintAlpha));
    painter->setPen(QPen(onAir ? withAlpha(accentBase, 110) : colour(t->border), 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(card);

    const QFont startFont = typography::subtitle();
    const QFont stopFont = typography::caption();
    const QFont titleFont = onAir ? typography::label() : typography::bodyStrong();
    const QFont bodyFont = typography::body();
    const int startHeight = QFontMetrics(startFont).height();
    const int titleHeight = QFontMetrics(titleFont).height();

    // The time column: the start, the stop under it, and under each the day it
    // falls on when that is not the list's, in its time's colour; the stop
    // stands a little apart when the start has a day, so that each day reads
    // with its own time. A column that would run past the card moves up.
    const TimeTexts times = timeTexts(index);
    const QFontMetrics captionMetrics(stopFont);
    const int captionHeight = captionMetrics.height();
    const int stopGap = times.startDay.isEmpty() ? kStopGap : kStopGapAfterDay;
    // The height is summed before anything is drawn because timeTop depends on it; the sums must
    // match the steps drawCaption takes below.
    int columnHeight = startHeight;
    if (!times.startDay.isEmpty())
        columnHeight += captionHeight;
    if (!times.stop.isEmpty())
        columnHeight += stopGap + captionHeight * (times.stopDay.isEmpty() ? 1 : 2);
    const int columnBottom = bottom - kCardBottomInset - kTimePad;
    // In a 90 px row columnBottom is y + 74. With a 20 px start and 15 px captions, start and stop
    // take 37 px and begin at y + 12; with both days they take 20 + 15 + 5 + 30 = 70 and begin at
    // y + 4. The outer max keeps a taller column from starting above that.
    int timeTop = std::max(y + kTimePad, std::min(y + kTop, columnBottom - columnHeight));
    painter->setFont(startFont);
    painter->setPen(onAir ? accentBase : colour(t->textPrimary));
    painter->drawText(QRect(x + kTimeLeft, timeTop, kTimeWidth, startHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      times.start);
    timeTop += startHeight;
    painter->setFont(stopFont);
    // timeTop is captured by reference and moves down with each call, so the order of the calls is
    // the order on the card.
    const auto drawCaption = [&](const QString &text, const QColor &pen, int width) {
        painter->setPen(pen);
        painter->drawText(QRect(x + kTimeLeft, timeTop, width, captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          captionMetrics.elidedText(text, Qt::ElideRight, width));
        timeTop += captionHeight;
    };
    if (!times.startDay.isEmpty())
        drawCaption(times.startDay, onAir ? accentBase : colour(t->textSecondary), kDayMarkWidth);
    if (!times.stop.isEmpty()) {
        timeTop += stopGap;
        drawCaption(times.stop, colour(t->textMuted), kTimeWidth);
        if (!times.stopDay.isEmpty())
            drawCaption(times.stopDay, colour(t->textMuted), kDayMarkWidth);
    }

    // The title.
    const QRect button = playButtonRect(rect);
    const int textRight = catchup ? button.left() - kPlayGap : right - kRightInset;
    const int textWidth = std::max(0, textRight - (x + kTextLeft));
    painter->setFont(titleFont);
    painter->setPen(colour(t->textPrimary));
    painter->drawText(QRect(x + kTextLeft, y + kTop, textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, textWidth));

    // The description, wrapped into the room left under the title.
    if (!description.isEmpty()) {
        const int top = y + kTop + titleHeight + 4;
        // With a 90 px row and a 20 px title, top is y + 36 and room is 67 - 36 = 31, which takes
        // two lines of 15 px. When room is positive but less than one line, a line is drawn all
        // the same.
        const int room = (bottom - 22) - top;
        if (room > 0) {
            const QFontMetrics metrics(bodyFont);
            const int lineHeight = std::max(1, metrics.lineSpacing());
            const int maxLines = std::max(1, room / lineHeight);
            painter->setFont(bodyFont);
            painter->setPen(colour(t->textTertiary));
            int lineTop = top;
            for (const QString &line : wrapDescription(description, metrics, textWidth, maxLines)) {
                painter->drawText(QRect(x + kTextLeft, lineTop, textWidth, lineHeight),
                                  Qt::AlignLeft | Qt::AlignVCenter, line);
                lineTop += lineHeight;
            }
        }
    }

    // The play button.
    if (catchup) {
        const bool hovered = index.row() == m_hoverRow;
        painter->setPen(Qt::NoPen);
        painter->setBrush(hovered ? accentBase : withAlpha(accentBase, 30));
        painter->drawEllipse(QRectF(button));
        // 32 * 0.44 rounds to 14. The icon is centred on the button and then set one pixel to the
        // right.
        const int side = int(std::lround(button.width() * 0.44));
        const QColor iconColour = hovered ? colour(t->textOnAccent) : accentBase;
        const int px = (button.left() + button.right()) / 2 - side / 2 + 1;
        const int py = (button.top() + button.bottom()) / 2 - side / 2;
        painter->drawPixmap(QRect(px, py, side, side),
                            icons::pixmap(QStringLiteral(":/icons/play.svg"), iconColour, QSize(side, side)));
    }
    painter->restore();
}

} // namespace xui
