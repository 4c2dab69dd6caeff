/*
 * Gives every card the same opening, closing, scaling and painting. A show puts an event filter on
 * the parent; Escape or a press outside the card then leads to dismiss, which hides the card, and
 * the hide event takes the filter off and runs onHidden. m_shown tells such a real opening or
 * closing from a card that goes in and out of sight with an ancestor. A new scale reaches the card
 * through onMetricsChanged, at once when it is visible and otherwise at its next show by way of
 * m_metricsDirty.
 */
#include "player/ui/cards/overlaycard.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "player/ui/core/playerstyles.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

constexpr int kHeaderIconSize = 14;
constexpr int kCardRadius = 14;
constexpr int kRingWidth = 2;
constexpr double kWidthShare = 0.72;
constexpr int kMinCardWidth = 280;
constexpr int kMaxCardWidth = 760;
constexpr int kPillPadding = 12;

// Handed to the icon buttons as a function, not as a colour, so each call reads the theme that is
// current at that moment.
QColor playerIconColour()
{
    return theme::parseColor(theme::current()->playerIcon);
}

// The transparent background lets the painted card show through behind the text.
QString labelSheet(const char *colour)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(QLatin1String(colour));
}

} // namespace

OverlayCard::OverlayCard(QWidget *parent)
    : QWidget(parent)
{
    // The card paints its own translucent shape, so Qt must not fill the rectangle first; the
    // corners would turn out square. Strong focus lets a click or the Tab key bring the keyboard
    // here, which keyPressEvent needs.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
}

OverlayCard::~OverlayCard()
{
    // The buttons die with the card as its children; only the list goes here.
    m_headerButtons.clear();
}

void OverlayCard::dismiss()
{
    // Open means not hidden itself: a card out of sight with its player (a tab
    // switched, the window minimised) still closes, or it would come back with it.
    if (!isHidden())
        hide();
}

// The three hooks are empty here, so a card overrides just those it needs.
void OverlayCard::onShown() {}

void OverlayCard::onHidden() {}

void OverlayCard::onUserActivity() {}

void OverlayCard::onMetricsChanged()
{
    for (const HeaderButton &entry : std::as_const(m_headerButtons))
        applyHeaderButton(entry);
    update();
}

void OverlayCard::setUiScale(const double &factor)
{
    // Setting the same factor again costs nothing: no button is sized and no hook runs.
    if (qFuzzyCompare(factor, m_scale))
        return;
    m_scale = factor;
    // isVisible is also false while an ancestor is hidden. Several changes out of sight then end
    // in a single onMetricsChanged, run by showEvent.
    if (isVisible())
        onMetricsChanged();
    else
        m_metricsDirty = true;
}

void OverlayCard::fitToSize(const QSize &available)
{
    // The width is fixed first, so that adjustSize can change just the height.
    setFixedWidth(cardWidthFor(available.width()));
    adjustSize();
    updateGeometry();
}

int OverlayCard::scaled(int px) const
{
    return std::max(0, int(std::lround(px * m_scale)));
}

QFont OverlayCard::scaledFont(const QFont &font) const
{
    return typography::scaled(font, m_scale);
}

int OverlayCard::cardWidthFor(int available) const
{
    const int low = scaled(kMinCardWidth);
    const int high = scaled(kMaxCardWidth);
    // At scale 1.0 a host 1000 wide gives 720, one of 2000 gives 760 instead of 1440, and one of
    // 300 gives 280 instead of 216.
    return std::max(low, std::min(int(available * kWidthShare), high));
}

void OverlayCard::paintCardShape(QPainter *painter, const QRect &rect, int fillAlpha, int borderAlpha, double radius)
{
    if (!painter)
        return;
    const theme::Theme *t = theme::current();
    // With half a pixel taken off each side, the antialiased edge stays inside the rectangle.
    const QRectF outline = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = std::max(radius, 0.0);
    QPainterPath outer;
    outer.addRoundedRect(outline, r, r, Qt::AbsoluteSize);
    QColor fill = theme::parseColor(t->playerShadow);
    fill.setAlpha(std::clamp(fillAlpha, 0, 255));
    painter->fillPath(outer, fill);
    // Past this point the border alpha is positive, so the ring's alpha needs just the upper
    // limit.
    if (borderAlpha <= 0)
        return;
    QPainterPath inner;
    const QRectF innerRect = outline.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
    // The inner corner is rounder by the ring's width, 14 outside and 12 inside, which keeps the
    // ring equally thick around the corners.
    const double innerRadius = std::max(r - kRingWidth, 0.0);
    inner.addRoundedRect(innerRect, innerRadius, innerRadius, Qt::AbsoluteSize);
    QColor ring = theme::parseColor(t->overlayText);
    ring.setAlpha(std::min(borderAlpha, 255));
    // The ring is the outer shape minus the inner one, filled on top of the card's fill; the two
    // colours blend there.
    painter->fillPath(outer.subtracted(inner), ring);
}

void OverlayCard::paintCard(int fillAlpha, int borderAlpha)
{
    // A painter on a widget works just during its paint event, so cards call this from their
    // paintEvent.
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintCardShape(&painter, QRect(QPoint(0, 0), size()), fillAlpha, borderAlpha, scaled(kCardRadius));
}

void OverlayCard::applyHeaderButton(const HeaderButton &entry)
{
    if (!entry.button)
        return;
    // Sizes are worked out from the stored values at scale 1.0, not from the current ones, so
    // rounding never adds up: 26 becomes 29 at 1.1 and is 26 again at 1.0.
    entry.button->setButtonSize(scaled(entry.size));
    entry.button->setSvgIcon(entry.iconPath, scaled(entry.iconSize), playerIconColour);
}

xui::IconButton *OverlayCard::makeHeaderIconButton(const QString &iconPath, int size, const QString &tooltip)
{
    auto *button = new xui::IconButton(this);
    button->setChromeVariant(xui::IconButton::Overlay);
    const HeaderButton entry{button, size, kHeaderIconSize, iconPath};
    applyHeaderButton(entry);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    // The list keeps a plain pointer: the button has to live as long as the card. It may move to
    // another parent inside the card and still follows the scale.
    m_headerButtons.append(entry);
    return button;
}

xui::IconButton *OverlayCard::makeCloseButton(int size)
{
    xui::IconButton *button = makeHeaderIconButton(QStringLiteral(":/icons/x.svg"), size, QString());
    // dismiss is virtual, so a card's own way of closing also runs from this button.
    connect(button, &QPushButton::clicked, this, [this] { dismiss(); });
    return button;
}

// ---- Closing on Escape and outside presses --------------------------------------

bool OverlayCard::eventFilter(QObject *watched, QEvent *event)
{
    // Positions below are read as the parent's coordinates, so events count just from the widget
    // that is both watched and still the parent.
    if (watched != m_filterTarget || watched != parent())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // For a card at (100, 50), a press at (90, 60) maps to (-10, 10) and closes it. Presses
        // the card leaves unaccepted travel on to the parent and arrive here with a position
        // inside the card.
        const QPoint inCard = mapFromParent(mouse->position().toPoint());
        if (rect().contains(inCard))
            onUserActivity();
        else
            dismiss();
        // The press is not swallowed: the parent still handles the click that closed the card.
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (rect().contains(mapFromParent(mouse->position().toPoint())))
            onUserActivity();
        return false;
    }
    case QEvent::KeyPress:
        // Covers Escape while the parent has the focus; keyPressEvent covers it while the card has
        // it. Returning true keeps the parent from acting on the same key.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            dismiss();
            return true;
        }
        return false;
    default: return QWidget::eventFilter(watched, event);
    }
}

void OverlayCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A card moved to another parent since its last show watches the new one.
    if (m_filterInstalled && m_filterTarget != parentWidget())
        removeFilter();
    if (!m_filterInstalled && parentWidget()) {
        m_filterTarget = parentWidget();
        m_filterTarget->installEventFilter(this);
        m_filterInstalled = true;
    }
    // The pending scale is applied before onShown, so that hook already finds the final sizes.
    if (m_metricsDirty) {
        m_metricsDirty = false;
        onMetricsChanged();
    }
    // Coming back with an ancestor (a tab shown again, a restored window, the player
    // back from fullscreen) is not a new opening: the card never closed.
    if (m_shown)
        return;
    m_shown = true;
    onShown();
}

void OverlayCard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the card's own hide closes it. An ancestor that hides (a tab switch, the
    // window minimised, the player moving to fullscreen or picture-in-picture) takes
    // the card out of sight with it, open as it was: it shows again with it.
    if (!isHidden())
        return;
    // The card is already marked closed and no longer watches its parent when onHidden runs.
    removeFilter();
    m_shown = false;
    onHidden();
}

// The filter comes off the widget it was put on, even when the card has moved
// to another parent since.
void OverlayCard::removeFilter()
{
    // m_filterTarget turns null by itself when the watched widget is destroyed; the flag must
    // still be reset, or the next show would install no filter.
    if (m_filterInstalled && m_filterTarget)
        m_filterTarget->removeEventFilter(this);
    m_filterTarget.clear();
    m_filterInstalled = false;
}

// ---- Shared style sheets ----------------------------------------------------

QString OverlayCard::scrollAreaStyleSheet()
{
    // The colours are those of the theme at the time of the call, so the sheet has to be fetched
    // again after a switch. The handle's radius of 3 is half the bar's width of 6, which gives it
    // round ends.
    const theme::Theme *t = theme::current();
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollBar:vertical {  background: transparent; width: %1px; margin: %2px 0;}"
                          "QScrollBar::handle:vertical {  background: %3;  min-height: %4px; border-radius: %5px;}"
                          "QScrollBar::handle:vertical:hover {  background: %6;}"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}")
        .arg(6)
        .arg(2)
        .arg(QLatin1String(t->overlayScrollHandle))
        .arg(24)
        .arg(3)
        .arg(QLatin1String(t->overlayScrollHandleHover));
}

QString OverlayCard::primaryLabelStyleSheet()
{
    return labelSheet(theme::current()->overlayText);
}

QString OverlayCard::secondaryLabelStyleSheet()
{
    return labelSheet(theme::current()->overlayTextSecondary);
}

QString OverlayCard::mutedLabelStyleSheet()
{
    return labelSheet(theme::current()->overlayTextMuted);
}

// The radius is used as given: a card that scales its pills passes a scaled one.
QString OverlayCard::pillButtonStyleSheet(int radius)
{
    return styles::accentPill(radius, kPillPadding);
}

} // namespace player
