/*
 * Paints a switch from a single number, the knob position between 0 and 1, which sets both the
 * knob's place and the mix of the track colours. m_checked holds the logical state and changes at
 * once, while the position catches up through the animation. setChecked() stops the animation and
 * writes the position itself; a left press goes through setCheckedAnimated(), which lets the
 * animation write it.
 */
#include "xui/toggleswitch.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kToggleSwitchWidth = 36;
constexpr int kToggleSwitchHeight = 20;
constexpr double kTrackRadius = 10;
constexpr double kKnobInset = 2;
constexpr double kKnobSide = 16;
// Width less both insets and the knob: 36 - 2 * 2 - 16 = 16.
constexpr double kKnobTravel = 16;
constexpr int kToggleSwitchSlideMs = 180;
constexpr double kToggleSwitchDisabledOpacity = 0.4;

double toggleSwitchBlend(double off, double on, double t)
{
    return off + (on - off) * t;
}

} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kToggleSwitchWidth, kToggleSwitchHeight);
    m_knobAnimation = new QVariantAnimation(this);
    m_knobAnimation->setDuration(kToggleSwitchSlideMs);
    m_knobAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_knobAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_knobPosition = value.toDouble();
        update();
    });
    theme::onAppearanceChanged(this, [this] { update(); });
}

// With a null slot, disconnect() drops every connection from this signal to the switch. From then
// on the owner must repaint it after an appearance change.
void ToggleSwitch::leaveAppearanceToOwner()
{
    // The constructor's repaint hook is the switch's one connection to the notifier.
    disconnect(theme::notifier(), &theme::ThemeNotifier::appearanceChanged, this, nullptr);
}

void ToggleSwitch::setChecked(bool checked)
{
    // The position is tested too: during a slide m_checked already has the new value, yet the knob
    // must still snap to its end.
    const double target = checked ? 1.0 : 0.0;
    // qFuzzyCompare cannot compare with zero itself: shift both sides by one.
    if (m_checked == checked && qFuzzyCompare(1.0 + m_knobPosition, 1.0 + target))
        return;
    // Stopped first, or the next animation step would overwrite the position.
    m_knobAnimation->stop();
    m_checked = checked;
    m_knobPosition = target;
    update();
}

void ToggleSwitch::setCheckedAnimated(bool checked)
{
    if (m_checked == checked)
        return;
    // Set before toggled() goes out, so a listener that reads isChecked() gets the new state.
    m_checked = checked;
    m_knobAnimation->stop();
    // Turning back in mid-slide starts at the present place, say 0.6 down to 0, without a jump.
    m_knobAnimation->setStartValue(m_knobPosition);
    m_knobAnimation->setEndValue(checked ? 1.0 : 0.0);
    startAnimation(m_knobAnimation);
    emit toggled(checked);
}

QSize ToggleSwitch::sizeHint() const
{
    return QSize(kToggleSwitchWidth, kToggleSwitchHeight);
}

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled() && event->button() == Qt::LeftButton) {
        setCheckedAnimated(!m_checked);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    if (!isEnabled())
        painter.setOpacity(kToggleSwitchDisabledOpacity);

    const theme::Theme *t = theme::current();
    const QColor off = theme::parseColor(t->toggleTrackOff);
    const QColor on = theme::parseColor(t->accent(theme::currentScheme()).base);
    const double k = m_knobPosition;
    // Opaque whatever alpha the theme colours carry.
    const QColor track = QColor::fromRgbF(float(toggleSwitchBlend(off.redF(), on.redF(), k)),
                                          float(toggleSwitchBlend(off.greenF(), on.greenF(), k)),
                                          float(toggleSwitchBlend(off.blueF(), on.blueF(), k)), 1.0f);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(0, 0, kToggleSwitchWidth, kToggleSwitchHeight), kTrackRadius, kTrackRadius,
                            Qt::AbsoluteSize);

    painter.setBrush(theme::parseColor(t->textOnAccent));
    // The left edge runs from 2 at off to 2 + 16 = 18 at on; halfway it is 10.
    painter.drawEllipse(QRectF(kKnobInset + kKnobTravel * k, kKnobInset, kKnobSide, kKnobSide));
}

void ToggleSwitch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace xui
