/*
 * Shows a text bubble beside a widget and can hook a button so that a click opens one. attach()
 * keeps the text and a hook flag as dynamic properties on the button; the click reads the text,
 * builds a popup and hands over to showFor(), which sizes, places and shows it. The window is
 * larger than the visible bubble by a margin for the shadow, so layout, placement and painting all
 * reckon with kShadowMargin. showEvent() sets m_flat, by which paintEvent() chooses between a
 * square opaque drawing and a rounded translucent one.
 */
#include "xui/infopopover.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/popupshadow.h"

namespace xui {

namespace {

constexpr char kTextProperty[] = "_xuiInfoPopoverText";
constexpr char kHookProperty[] = "_xuiInfoPopoverHook";

constexpr int kShadowMargin = 10;
constexpr int kPaddingHorizontal = 16;
constexpr int kInfoPopoverPaddingVertical = 12;
constexpr int kInfoPopoverAnchorGap = 6;
constexpr double kInfoPopoverRadius = 12;
constexpr int kShadowLayers = 10;
constexpr double kShadowAlpha = 22;
// Out of 255, so the fill is about 78% opaque and the outline below about 10%.
constexpr int kFillAlpha = 200;
constexpr int kOutlineAlpha = 26;

void openFor(QAbstractButton *button)
{
    // Read at click time, so the text of the latest attach() call is shown.
    const QString text = button->property(kTextProperty).toString();
    if (text.isEmpty())
        return;
    auto *bubble = new InfoPopover(button);
    // The constructor turns this attribute off. Here nobody keeps the pointer, so without it
    // closed bubbles would pile up as children of the button.
    bubble->setAttribute(Qt::WA_DeleteOnClose);
    bubble->setText(text);
    bubble->showFor(button);
}

} // namespace

InfoPopover::InfoPopover(QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("InfoPopover"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *layout = new QVBoxLayout(this);
    // The shadow margin is added to the padding: 26 px at the sides, 22 px above and below.
    layout->setContentsMargins(kShadowMargin + kPaddingHorizontal, kShadowMargin + kInfoPopoverPaddingVertical,
                               kShadowMargin + kPaddingHorizontal, kShadowMargin + kInfoPopoverPaddingVertical);
    layout->setSpacing(0);

    m_label = new QLabel(this);
    // Text from anywhere, providers included, never turns into markup.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setFont(typography::bodySmall());
    theme::bindStyleSheet(m_label, [] {
        return QStringLiteral("QLabel {  color: %1;  background: transparent;}")
            .arg(QLatin1String(theme::current()->textInverse));
    });
    layout->addWidget(m_label);

    // Colours are looked up during painting, so a repaint is enough to follow the theme.
    theme::onAppearanceChanged(this, [this] { update(); });
}

void InfoPopover::setText(const QString &text)
{
    m_label->setText(text.trimmed());
    m_label->adjustSize();
    adjustSize();
}

QString InfoPopover::text() const
{
    return m_label->text();
}

void InfoPopover::setMaximumTextWidth(int width)
{
    m_maximumTextWidth = width;
    m_label->setMaximumWidth(width);
}

void InfoPopover::showFor(QWidget *anchor)
{
    if (!anchor)
        return;
    // Applies the default limit too, when setMaximumTextWidth() was never called. It comes before
    // adjustSize(), as the limit decides where the text wraps and so the height.
    m_label->setMaximumWidth(m_maximumTextWidth);
    adjustSize();
    const int w = width();
    const int h = height();

    const QPoint centre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // Centres the bubble under the anchor: with a centre at 500 and a window 200 wide, x is 500 -
    // 90 - 10 = 400.
    int x = centre.x() - (w - 2 * kShadowMargin) / 2 - kShadowMargin;
    // The window starts inside the gap so that the bubble itself keeps it: for an anchor ending at
    // 300, y is 296 and the bubble begins at 306.
    int y = anchor->mapToGlobal(QPoint(0, anchor->height() + kInfoPopoverAnchorGap)).y() - kShadowMargin;

    if (QScreen *screen = QGuiApplication::screenAt(anchor->mapToGlobal(QPoint(0, 0)))) {
        const QRect available = screen->availableGeometry();
        // The window may pass the screen edge by 2 px, which is shadow margin; the bubble still
        // starts 8 px inside.
        if (x + 2 < available.left())
            x = available.left() - 2;
        if (x + w - 2 > available.right())
            x = available.right() - w + 2;
        // Flips above the anchor with the same 6 px gap. For an anchor top at 900 and h of 100, y
        // is 900 + 14 - 100 - 10 = 804, and the bubble ends at 894.
        if (y + h >= available.bottom() - 7)
            y = anchor->mapToGlobal(QPoint(0, 2 * kInfoPopoverAnchorGap + 2 - h)).y() - kShadowMargin;
    }
    move(x, y);
    show();
}

void InfoPopover::attach(QAbstractButton *button, const QString &text)
{
    if (!button)
        return;
    // Stored before the hook check, so a repeated call replaces the text without connecting a
    // second time, which would open two bubbles per click.
    button->setProperty(kTextProperty, text.trimmed());
    if (button->property(kHookProperty).toBool())
        return;
    button->setProperty(kHookProperty, true);
    connect(button, &QAbstractButton::clicked, button, [button] { openFor(button); });
}

QRect InfoPopover::bubbleRect() const
{
    return rect().adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
}

void InfoPopover::showEvent(QShowEvent *event)
{
    // Must be settled before the first paint, which reads m_flat.
    m_flat = cutPopupToPanel(this, bubbleRect());
    QFrame::showEvent(event);
}

void InfoPopover::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // While hidden, as during the adjustSize() in showFor(), nothing is cut; showEvent() does it
    // with the final size.
    if (isVisible())
        m_flat = cutPopupToPanel(this, bubbleRect());
}

void InfoPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_flat) {
        const theme::Theme *t = theme::current();
        const QRect bubble = bubbleRect();
        painter.fillRect(bubble, theme::parseColor(t->popoverBg));
        QColor outline = theme::parseColor(t->border);
        outline.setAlpha(kOutlineAlpha);
        painter.setPen(QPen(outline, 1));
        // A 1 px pen draws one pixel beyond the rectangle's width and height, so both shrink by
        // one to stay inside the bubble.
        painter.drawRect(bubble.adjusted(0, 0, -1, -1));
        return;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double w = width();
    const double h = height();
    const double m = kShadowMargin;

    const QRectF bubble(m, m, w - 2 * m, h - 2 * m);
    // The shadow goes down first, because the fill and then the outline are laid over it.
    paintPopupShadow(&painter, bubble, kInfoPopoverRadius, kShadowLayers, kShadowAlpha);

    const theme::Theme *t = theme::current();
    QColor fill = theme::parseColor(t->popoverBg);
    fill.setAlpha(kFillAlpha);
    painter.setBrush(fill);
    painter.drawRoundedRect(bubble, kInfoPopoverRadius, kInfoPopoverRadius);

    QColor outline = theme::parseColor(t->border);
    outline.setAlpha(kOutlineAlpha);
    // Along the bubble's outermost pixels, crisp rather than smeared.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1));
    // Half a pixel inward puts the pen on pixel centres: a left edge at 10 is drawn at 10.5 and
    // covers 10 to 11. The radius shrinks by the same half to keep the corners concentric.
    painter.drawRoundedRect(bubble.adjusted(0.5, 0.5, -0.5, -0.5), kInfoPopoverRadius - 0.5, kInfoPopoverRadius - 0.5);
}

} // namespace xui
