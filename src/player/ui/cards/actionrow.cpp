/*
 * Paints one menu row and works out where its parts go. The setters store a value and ask for a
 * repaint, while setUiScale also changes the fixed height. paintEvent draws a hover or press wash,
 * then the icon and chevron, and takes the texts from textLayout, which divides the area that
 * textRect leaves between the two. Nothing from the layout is cached, so a new label, width or
 * scale is picked up by the next paint. Clicks come from the PressableRow base through onClicked
 * and leave as the clicked signal.
 */
#include "player/ui/cards/actionrow.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace player {

namespace {

// Lengths at scale 1.0. Each part is multiplied by m_scale and rounded on its own, so textRect and
// paintEvent must round the same way to agree on the pixels.
constexpr int kRowHeight = 40;
constexpr double kRadius = 9;
constexpr int kIconSide = 19;
constexpr int kIconLeft = 12;
constexpr int kPlainLeft = 14;
constexpr int kChevronSide = 16;
constexpr int kChevronRight = 12;
constexpr int kChevronGap = 8;
constexpr int kPlainRight = 14;
constexpr int kValueGap = 8;
constexpr float kHoverAlpha = 0.10f;
constexpr float kPressedAlpha = 0.16f;
constexpr int kDisabledDarker = 150;

void drawCentredPixmap(QPainter &painter, const QPixmap &pixmap, int x, int rowHeight)
{
    // An icon that could not be produced leaves its place blank instead of upsetting the division
    // below.
    if (pixmap.isNull())
        return;
    // Works in logical pixels: a 38 px pixmap at device pixel ratio 2 is 19 high, so in a 40 px
    // row it starts at y = 10.5.
    const QSizeF logical = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    painter.drawPixmap(QPointF(x, (rowHeight - logical.height()) / 2), pixmap);
}

} // namespace

ActionRow::ActionRow(const QString &iconPath, const QString &label, QWidget *parent)
    : PressableRow(parent)
    , m_iconPath(iconPath)
    , m_label(label)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFixedHeight(kRowHeight);
    // The colours are looked up in each paint, so a repaint is enough to follow a new scheme.
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

void ActionRow::setLabel(const QString &label)
{
    m_label = label;
    update();
}

void ActionRow::setValueText(const QString &text)
{
    m_valueText = text;
    update();
}

void ActionRow::setShowChevron(bool show)
{
    m_chevron = show;
    update();
}

void ActionRow::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

// The height follows the scale, so 1.25 gives a row of 50 px. The early return leaves the geometry
// alone when the scale is practically the same.
void ActionRow::setUiScale(double scale)
{
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    setFixedHeight(qRound(kRowHeight * scale));
    update();
}

// At scale 1 with icon and chevron, the left edge is 19 + 2 × 12 = 43 and the right inset 12 + 16
// + 8 = 36, so a 240 px row leaves 161 px for text. A row too narrow for its insets gets width 0,
// not a negative one.
QRect ActionRow::textRect() const
{
    const int iconSide = qRound(kIconSide * m_scale);
    const int left = m_iconPath.isEmpty() ? qRound(kPlainLeft * m_scale) : iconSide + 2 * qRound(kIconLeft * m_scale);
    const int rightInset =
        m_chevron ? qRound(kChevronRight * m_scale) + qRound(kChevronSide * m_scale) + qRound(kChevronGap * m_scale)
                  : qRound(kPlainRight * m_scale);
    return {left, 0, std::max(width() - rightInset - left, 0), height()};
}

// The value is measured first and the label gets the rest. In an area 161 px wide starting at x =
// 43, a 50 px value takes x = 154 to 204 and leaves the label 161 - 50 - 8 = 103 px.
ActionRow::TextLayout ActionRow::textLayout() const
{
    const QRect area = textRect();
    const QFontMetricsF metrics(typography::scaled(typography::bodySmallStrong(), m_scale));
    // Rounds up, because a box cut down to whole pixels could be narrower than its text.
    const auto widthOf = [&metrics](const QString &text) { return int(std::ceil(metrics.horizontalAdvance(text))); };
    TextLayout layout;
    int labelRoom = area.width();
    if (!m_valueText.isEmpty()) {
        // A value wider than the whole area is cut too; the label then gets nothing.
        const int valueWidth = std::min(widthOf(m_valueText), area.width());
        layout.value = metrics.elidedText(m_valueText, Qt::ElideRight, valueWidth);
        layout.valueBox = QRect(area.x() + area.width() - valueWidth, area.y(), valueWidth, area.height());
        labelRoom = std::max(0, area.width() - valueWidth - qRound(kValueGap * m_scale));
    }
    layout.label = metrics.elidedText(m_label, Qt::ElideRight, labelRoom);
    if (widthOf(layout.label) > labelRoom) // not even the ellipsis fits
        layout.label.clear();
    layout.labelBox = QRect(area.x(), area.y(), widthOf(layout.label), area.height());
    return layout;
}

void ActionRow::onClicked()
{
    emit clicked();
}

void ActionRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The cursor is set here because enabling can also change through a parent widget, without a
    // call on the row itself.
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void ActionRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const theme::Theme *t = theme::current();
    const bool enabled = isEnabled();

    if (enabled && (isHovered() || isPressed())) {
        QColor wash = theme::parseColor(t->playerIcon);
        // A press outranks hovering, since the pointer is usually over the row in both cases.
        wash.setAlphaF(isPressed() ? kPressedAlpha : kHoverAlpha);
        QPainterPath shape;
        const double radius = kRadius * m_scale;
        shape.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), radius, radius);
        painter.fillPath(shape, wash);
    }

    // Disabled outranks selected for every part, and the chevron does not take the accent.
    // darker(150) divides the brightness by 1.5, so 240 becomes 160.
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
    const QColor dimmed = theme::parseColor(t->playerIcon).darker(kDisabledDarker);
    const QColor iconColour = !enabled ? dimmed : (m_selected ? accent : theme::parseColor(t->playerIcon));
    const QColor labelColour = !enabled ? dimmed : (m_selected ? accent : theme::parseColor(t->overlayText));
    const QColor valueColour = !enabled ? dimmed : (m_selected ? accent : theme::parseColor(t->overlayTextSecondary));
    const QColor chevronColour = !enabled ? dimmed : theme::parseColor(t->overlayTextSecondary);

    if (!m_iconPath.isEmpty()) {
        const int side = qRound(kIconSide * m_scale);
        drawCentredPixmap(painter, icons::pixmap(m_iconPath, iconColour, QSize(side, side)),
                          qRound(kIconLeft * m_scale), height());
    }
    if (m_chevron) {
        const int side = qRound(kChevronSide * m_scale);
        drawCentredPixmap(painter,
                          icons::pixmap(QStringLiteral(":/icons/chevron-right.svg"), chevronColour, QSize(side, side)),
                          width() - qRound(kChevronRight * m_scale) - side, height());
    }

    const TextLayout texts = textLayout();
    // Must be the font textLayout measured with, or the elided texts would not fit their boxes.
    painter.setFont(typography::scaled(typography::bodySmallStrong(), m_scale));
    painter.setPen(labelColour);
    painter.drawText(texts.labelBox, Qt::AlignLeft | Qt::AlignVCenter, texts.label);
    if (!texts.value.isEmpty()) {
        painter.setPen(valueColour);
        painter.drawText(texts.valueBox, Qt::AlignRight | Qt::AlignVCenter, texts.value);
    }
}

} // namespace player
