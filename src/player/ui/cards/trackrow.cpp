/*
 * Draws one selectable track row by hand: background, check badge and elided label. Geometry is
 * computed from the current width, height and selection whenever it is asked for, so a resize or a
 * new selection needs no cached rectangles updated. Clicks and activity come in through the base
 * class hooks and leave as signals carrying the row's identity.
 */
#include "player/ui/cards/trackrow.h"

#include <algorithm>

#include <QPainter>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace player {

namespace {

constexpr int kRowHeight = 36;
constexpr int kHintWidth = 300;
constexpr int kBadgeSide = 18;
constexpr int kCheckSide = 11;
constexpr int kTextLeft = 8;
constexpr int kRightInset = 10;
constexpr int kBadgeGap = 8;

} // namespace

TrackRow::TrackRow(int trackId, bool isAudio, const QString &label, bool selected, double scale, QWidget *parent)
    : PressableRow(parent)
    , m_trackId(trackId)
    , m_isAudio(isAudio)
    , m_label(label)
    , m_scale(scale)
    , m_selected(selected)
{
    // The scale is fixed at construction and has no setter, so a new scale needs a new row. At 1.5
    // the height is 54.
    setMinimumHeight(qRound(kRowHeight * scale));
    theme::onAppearanceChanged(this, [this] { update(); });
}

// Changes the look without emitting clicked(), so code can move the selection without it counting
// as a user's choice.
void TrackRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QSize TrackRow::sizeHint() const
{
    return {kHintWidth, qRound(kRowHeight * m_scale)};
}

// The badge's side grows with the scale, its right inset does not. In a row 300 by 36 at scale 1
// it sits at x 272, y 9 and is 18 wide.
QRect TrackRow::badgeRect() const
{
    const int d = qRound(kBadgeSide * m_scale);
    return {width() - kRightInset - d, (height() - d) / 2, d, d};
}

// A selected row 300 wide at scale 1 ends its text at 272 - 8 = 264, leaving 256 for the label;
// unselected it ends at 290 and leaves 282. The width stops at 0 when the row is too narrow.
QRect TrackRow::textRect() const
{
    const int right = m_selected ? badgeRect().left() - kBadgeGap : width() - kRightInset;
    return {kTextLeft, 0, std::max(right - kTextLeft, 0), height()};
}

void TrackRow::onClicked()
{
    emit clicked(m_trackId, m_isAudio);
}

void TrackRow::onActivity()
{
    emit activity();
}

void TrackRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();

    rows::paintBackground(painter, QRectF(0.5, 0.5, width() - 1, height() - 1), m_selected, isHovered(), isPressed());

    if (m_selected) {
        const QRect badge = badgeRect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::parseColor(t->accent(theme::currentScheme()).base));
        painter.drawEllipse(badge);
        const int side = qRound(kCheckSide * m_scale);
        const QPixmap check =
            icons::pixmap(QStringLiteral(":/icons/check.svg"), theme::parseColor(t->textOnAccent), QSize(side, side));
        if (!check.isNull()) {
            // The pixmap's size is in device pixels, so it is divided by the pixel ratio before
            // centring: 22 pixels at ratio 2 take up 11. QRect::center() gives a whole pixel, and
            // the added 0.5 moves to that pixel's middle.
            const QSizeF logical = QSizeF(check.size()) / check.devicePixelRatio();
            painter.drawPixmap(QPointF(badge.center().x() + 0.5 - logical.width() / 2,
                                       badge.center().y() + 0.5 - logical.height() / 2),
                               check);
        }
    }

    const QRect text = textRect();
    // The font has to be set before the label is elided, because painter.fontMetrics() measures
    // with the painter's current font.
    painter.setFont(typography::scaled(typography::captionStrong(), m_scale));
    painter.setPen(theme::parseColor(m_selected ? t->overlayText : t->overlayTextSecondary));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_label, Qt::ElideRight, text.width()));
}

} // namespace player
