#include "pages/settings/logdelegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "pages/settings/logmodel.h"
#include "theme/typography.h"

namespace xui {

namespace {

const QColor kTimeColour(0x6B, 0x70, 0x79);
const QColor kTagColour(0x7E, 0x86, 0x93);
const QColor kMessageColour(0xC9, 0xCB, 0xD1);
const QColor kSelectedFill(255, 255, 255, 24);
const QColor kHoverFill(255, 255, 255, 12);

// Column offsets from the row's left edge; the message ends this far before
// the right edge.
constexpr int kTimeLeft = 16;
constexpr int kTimeWidth = 96;
constexpr int kLevelLeft = 126;
constexpr int kLevelWidth = 52;
constexpr int kTagLeft = 190;
constexpr int kTagWidth = 76;
constexpr int kMessageLeft = 282;
constexpr int kRightMargin = 16;
constexpr int kRowPadding = 10;

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;

QFont boldMono()
{
    QFont font = typography::mono12();
    font.setWeight(QFont::Bold);
    return font;
}

// The room of the message column in a row, 0 when there is none.
int messageWidth(const QRect &row)
{
    return qMax(0, row.right() - kRightMargin - (row.left() + kMessageLeft));
}

// The message as the row paints it: cut with an ellipsis where it does not fit.
// The tooltip asks the same question, so that a message is never painted cut
// without one; a sum of rounded advances can say it fits when the elision,
// working with the font's fractional advances, cuts it.
QString shownMessage(const QString &message, const QRect &row)
{
    const int width = messageWidth(row);
    if (width <= 0)
        return {};
    return QFontMetrics(typography::mono12()).elidedText(message, Qt::ElideRight, width);
}

} // namespace

LogDelegate::LogDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QColor LogDelegate::levelColour(int level)
{
    switch (level) {
    case 0: return QColor(0x8A, 0x93, 0xA0);
    case 1: return QColor(0x4D, 0xA3, 0xFF);
    case 2: return QColor(0xF2, 0xB0, 0x3D);
    case 3: return QColor(0xFF, 0x6B, 0x6B);
    default: return kMessageColour;
    }
}

QString LogDelegate::levelWord(int level)
{
    switch (level) {
    case 0: return QStringLiteral("DEBUG");
    case 1: return QStringLiteral("INFO");
    case 2: return QStringLiteral("WARN");
    case 3: return QStringLiteral("ERROR");
    default: return {};
    }
}

logger::Entry LogDelegate::entryAt(const QModelIndex &index)
{
    const QVariant value = index.data(LogModel::EntryRole);
    if (value.canConvert<logger::Entry>())
        return value.value<logger::Entry>();
    return {};
}

QString LogDelegate::plainToolTip(const QString &text)
{
    // A tooltip guesses rich text from the message itself, so a message holding
    // markup would be rendered and an escaped one shown with its entities: say
    // rich text outright and escape everything.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

void LogDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const logger::Entry entry = entryAt(index);
    const QRect r = option.rect;
    const int x = r.left();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(r, kSelectedFill);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(r, kHoverFill);

    const QFont regular = typography::mono12();
    const auto column = [&](int left, int width, const QColor &colour, const QString &text) {
        const QRect cell(x + left, r.top(), width, r.height());
        painter->setPen(colour);
        painter->drawText(cell, kTextFlags, text);
    };

    painter->setFont(regular);
    column(kTimeLeft, kTimeWidth, kTimeColour, entry.timestamp.toString(QStringLiteral("HH:mm:ss.zzz")));

    painter->setFont(boldMono());
    column(kLevelLeft, kLevelWidth, levelColour(entry.level), levelWord(entry.level));

    painter->setFont(regular);
    column(kTagLeft, kTagWidth, kTagColour, logger::categoryTag(entry.category));

    const int width = messageWidth(r);
    if (width > 0)
        column(kMessageLeft, width, kMessageColour, shownMessage(entry.message, r));
    painter->restore();
}

QSize LogDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(0, QFontMetrics(typography::mono12()).height() + kRowPadding);
}

bool LogDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                            const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const logger::Entry entry = entryAt(index);
    if (shownMessage(entry.message, option.rect) != entry.message)
        QToolTip::showText(event->globalPos(), plainToolTip(entry.message), view);
    else
        QToolTip::showText(event->globalPos(), QString(), view);
    return true;
}

} // namespace xui
