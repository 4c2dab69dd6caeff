/*
 * Draws a clickable row with a title at the left and an optional count at the right, both sized by
 * a scale fixed at construction. countRect() measures the count first and titleRect() takes the
 * width that is left, so a long title is elided before it reaches the count. onClicked() adds the
 * row's index to the click, which lets a list tell its rows apart.
 */
#include "player/ui/cards/seasonrow.h"

#include <algorithm>

#include <QPainter>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace player {

namespace {

constexpr int kRowHeight = 44;
constexpr int kInset = 12;
constexpr int kCountPadding = 12;

} // namespace

SeasonRow::SeasonRow(int index, const QString &title, const QString &countText, double scale, QWidget *parent)
    : PressableRow(parent)
    , m_index(index)
    , m_title(title)
    , m_countText(countText)
    , m_scale(scale)
{
    setMinimumHeight(qRound(kRowHeight * scale));
    theme::onAppearanceChanged(this, [this] { update(); });
}

QSize SeasonRow::sizeHint() const
{
    return {0, qRound(kRowHeight * m_scale)};
}

void SeasonRow::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

QRect SeasonRow::countRect() const
{
    int box = 0;
    if (!m_countText.isEmpty())
        box = QFontMetrics(typography::scaled(typography::caption(), m_scale)).horizontalAdvance(m_countText)
              + kCountPadding;
    // With a row 300 wide and a count text of 30, the box is 42 wide and runs from 246 to 288. An
    // empty count gives a box of width 0.
    return {width() - kInset - box, 0, box, height()};
}

QRect SeasonRow::titleRect() const
{
    // In the same row the title gets 300 - 24 - 42 = 234 pixels and ends at 246, where the count
    // box begins. In a very narrow row the width stops at 0 instead of turning negative.
    return {kInset, 0, std::max(width() - 2 * kInset - countRect().width(), 0), height()};
}

void SeasonRow::onClicked()
{
    emit clicked(m_index);
}

void SeasonRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();

    rows::paintBackground(painter, QRectF(0.5, 1.5, width() - 1, height() - 3), m_current, isHovered(), isPressed());

    const QRect title = titleRect();
    painter.setFont(typography::scaled(typography::bodyStrong(), m_scale));
    painter.setPen(theme::parseColor(m_current ? t->accent(theme::currentScheme()).base : t->overlayText));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_title, Qt::ElideRight, title.width()));

    if (!m_countText.isEmpty()) {
        painter.setFont(typography::scaled(typography::caption(), m_scale));
        painter.setPen(theme::parseColor(t->overlayTextMuted));
        painter.drawText(countRect(), Qt::AlignRight | Qt::AlignVCenter, m_countText);
    }
}

} // namespace player
