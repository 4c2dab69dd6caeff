/*
 * Draws a push button in two layers: a style sheet for the background and a pixmap for the icon on
 * top. Size and variant setters lead to applyChromeStyle(), which binds a function that builds the
 * sheet. Icon setters fill m_iconPixmap, which paintEvent() draws turned by m_iconRotation. A
 * stored SVG path lets renderIcon() make the pixmap again after an appearance change, while a
 * ready pixmap clears that path. Spinning animates the iconRotation property, so its steps pass
 * through setIconRotation() and ask for a repaint.
 */
#include "xui/iconbutton.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/turn.h"

namespace xui {

namespace {

constexpr int kFallbackRadius = 8;
constexpr int kFallbackFlatRadius = 16;
constexpr double kIconButtonTurn = 360.0;

QLatin1String iconButtonText(const char *colour)
{
    return QLatin1String(colour);
}

// The sheet of one variant at the radius, from the theme in force now.
QString chromeSheet(int variant, int radius)
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    switch (variant) {
    case IconButton::Plain: return QStringLiteral("QPushButton { background: transparent; border: none; padding: 0; }");
    case IconButton::Ghost: // the same washes as the flat look
    case IconButton::Flat: return theme::flatButtonStyleSheet(radius);
    case IconButton::Bordered:
        // arg() fills the lowest-numbered marker left, so the calls must stay in the order %1 to
        // %7. One call replaces both uses of %1.
        return QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: %7px; }"
                              "QPushButton:hover { background: %3; border-color: %4; }"
                              "QPushButton:pressed { background: %5; }"
                              "QPushButton:disabled { background: %1; border-color: %6; }")
            .arg(iconButtonText(t->windowBg))
            .arg(iconButtonText(t->border))
            .arg(iconButtonText(t->chromeBg))
            .arg(iconButtonText(t->borderStrong))
            .arg(iconButtonText(t->chromeHoverBg))
            .arg(iconButtonText(t->subtleFill))
            .arg(radius);
    case IconButton::AccentTint:
        return QStringLiteral("QPushButton { background: %1; border: none; border-radius: %3px; }"
                              "QPushButton:hover { background: %2; }"
                              "QPushButton:pressed { background: %2; }")
            .arg(iconButtonText(accent.subtle))
            .arg(iconButtonText(accent.subtleHover))
            .arg(radius);
    case IconButton::Overlay:
        return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %3px; }"
                              "QPushButton:hover { background: %1; }"
                              "QPushButton:pressed { background: %2; }")
            .arg(iconButtonText(t->overlayHover))
            .arg(iconButtonText(t->overlayPressed))
            .arg(radius);
    default: return {};
    }
}

} // namespace

IconButton::IconButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

void IconButton::setButtonSize(int side)
{
    // The size must be fixed first, because applyChromeStyle() takes the corner radius from
    // width().
    setFixedSize(side, side);
    applyChromeStyle();
}

void IconButton::setChromeVariant(int variant)
{
    // Plain is the initial value, so asking a new button for Plain binds nothing here; its sheet
    // then comes from setButtonSize() or applyChromeStyle().
    if (variant == m_chromeVariant)
        return;
    m_chromeVariant = variant;
    applyChromeStyle();
}

void IconButton::applyChromeStyle()
{
    const int variant = m_chromeVariant;
    // An unknown variant binds nothing: the look bound before stays.
    if (variant < Plain || variant > Overlay)
        return;
    const int fallback = variant == Flat ? kFallbackFlatRadius : kFallbackRadius;
    // Half the width makes a square button round: 36 px gives 18. The fallback radii serve a width
    // of zero.
    const int radius = width() > 0 ? width() / 2 : fallback;
    // Variant and radius are captured by value, but chromeSheet() reads the theme when called, so
    // the colours are those in force then. A later change of width needs a new binding.
    theme::bindStyleSheet(this, [variant, radius] { return chromeSheet(variant, radius); });
}

void IconButton::setSvgIcon(const QString &path, int size, std::function<QColor()> colour)
{
    m_svgPath = path;
    m_iconSize = size;
    m_colour = std::move(colour);
    if (!m_colour)
        m_colour = [] { return theme::parseColor(theme::current()->textTertiary); };
    renderIcon();
    // The hook is set once per button, however often the icon changes. It calls renderIcon(),
    // which reads the members afresh and so uses the latest path, size and colour.
    if (!m_appearanceHookSet && !m_svgPath.isEmpty()) {
        m_appearanceHookSet = true;
        theme::onAppearanceChanged(this, [this] { renderIcon(); });
    }
}

void IconButton::setPixmapIcon(const QPixmap &pixmap)
{
    // The empty path makes renderIcon() return early, so an appearance hook set before cannot
    // replace this pixmap.
    m_svgPath.clear();
    m_iconSize = 0;
    m_colour = {};
    m_iconPixmap = pixmap;
    update();
}

void IconButton::setIconRotation(double degrees)
{
    // The comparison is relative, so against 0 even a tiny angle counts as a change.
    if (qFuzzyCompare(degrees, m_iconRotation))
        return;
    m_iconRotation = degrees;
    update();
}

void IconButton::startSpin(int periodMs)
{
    if (!m_spinAnimation) {
        // The name must match the Q_PROPERTY in the header, since the animation finds the setter
        // through it.
        m_spinAnimation = new QPropertyAnimation(this, "iconRotation", this);
        m_spinAnimation->setEasingCurve(QEasingCurve::Linear);
        m_spinAnimation->setLoopCount(-1);
    }
    if (isSpinning())
        return;
    // A full turn from the present angle looks the same at both ends, so the loop has no jump:
    // from 90 it runs to 450.
    m_spinAnimation->setStartValue(m_iconRotation);
    m_spinAnimation->setEndValue(m_iconRotation + kIconButtonTurn);
    m_spinAnimation->setDuration(periodMs);
    startAnimation(m_spinAnimation);
}

void IconButton::stopSpin()
{
    if (m_spinAnimation)
        m_spinAnimation->stop();
}

bool IconButton::isSpinning() const
{
    return turn::isRunning(m_spinAnimation);
}

void IconButton::renderIcon()
{
    // An empty path or a size of zero or less leaves the present pixmap as it is.
    if (m_svgPath.isEmpty() || m_iconSize <= 0)
        return;
    const QColor colour = m_colour ? m_colour() : theme::parseColor(theme::current()->textTertiary);
    m_iconPixmap = icons::pixmap(m_svgPath, colour, QSize(m_iconSize, m_iconSize));
    update();
}

void IconButton::paintEvent(QPaintEvent *event)
{
    // The base class paints the styled background first; the icon would be covered if it were
    // drawn before.
    QPushButton::paintEvent(event);
    if (m_iconPixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    turn::drawTurned(&painter, size(), m_iconPixmap, m_iconRotation);
}

} // namespace xui
