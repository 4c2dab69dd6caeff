/*
 * Draws a pulsing accent disc with rings from one number, the phase. An endless linear animation
 * writes the phase property, a changed value asks for a repaint, and paintEvent derives the glow's
 * strength and the size and fading of the rings from it. setDiameter fixes the geometry that
 * painting relies on, so the constructor calls it before anything can be drawn.
 */
#include "xui/attentionbeacon.h"

#include <cmath>
#include <numbers>

#include <QEasingCurve>
#include <QPainter>
#include <QPropertyAnimation>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kDefaultDiameter = 52;
constexpr double kHaloFactor = 0.55;
constexpr int kPulseMs = 2200;
constexpr double kGlowSpread = 4;
constexpr double kGlowAlpha = 0.18;
constexpr int kRings = 3;
constexpr double kRingAlpha = 0.42;
constexpr double kRingWidth = 2;

} // namespace

AttentionBeacon::AttentionBeacon(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setDiameter(kDefaultDiameter);
    // The animation finds its target by name, so "phase" must match the Q_PROPERTY, whose setter
    // setPhase receives the steps.
    m_pulseAnimation = new QPropertyAnimation(this, "phase", this);
    m_pulseAnimation->setObjectName(QStringLiteral("AttentionBeaconPulse"));
    m_pulseAnimation->setStartValue(0.0);
    m_pulseAnimation->setEndValue(1.0);
    m_pulseAnimation->setDuration(kPulseMs);
    m_pulseAnimation->setEasingCurve(QEasingCurve::Linear);
    // -1 loops without end; startAnimation leaves such an animation running even when animations
    // are instant.
    m_pulseAnimation->setLoopCount(-1);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void AttentionBeacon::setPhase(double phase)
{
    if (qFuzzyCompare(phase, m_phase))
        return;
    m_phase = phase;
    update();
}

void AttentionBeacon::start()
{
    if (m_pulseAnimation->state() == QAbstractAnimation::Running)
        return;
    startAnimation(m_pulseAnimation);
}

void AttentionBeacon::stop()
{
    m_pulseAnimation->stop();
    m_phase = 0;
}

void AttentionBeacon::setDiameter(int diameter)
{
    m_diameter = qMax(0, diameter);
    // Rounds to the nearest pixel: 52 * 0.55 = 28.6 gives a margin of 29 and a square of 52 + 58 =
    // 110.
    m_haloMargin = int(m_diameter * kHaloFactor + 0.5);
    const int side = m_diameter + 2 * m_haloMargin;
    setFixedSize(side, side);
    update();
}

void AttentionBeacon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = m_diameter / 2.0;
    const QColor accent = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);

    // The glow breathes once per cycle, between alpha 0 and its strongest.
    QColor glow = accent;
    // Phase 0 gives alpha 0.09, phase 0.25 the peak of 0.18 and phase 0.75 gives 0.
    glow.setAlphaF((0.5 * std::sin(2 * std::numbers::pi * m_phase) + 0.5) * kGlowAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius + kGlowSpread, radius + kGlowSpread);

    // Three rings a third of a cycle apart, each leaving the core's edge at its
    // strongest and fading out as it reaches the widget's edge.
    painter.setBrush(Qt::NoBrush);
    const QEasingCurve outCubic(QEasingCurve::OutCubic);
    for (int i = 0; i < kRings; ++i) {
        // At phase 0.8 ring 1 stands at 1.133, which wraps to 0.133. fmod keeps the sign of its
        // input, so a negative phase needs the correction below.
        double t = std::fmod(double(i) / kRings + m_phase, 1.0);
        if (t < 0)
            t += 1;
        const double ringRadius = radius + m_haloMargin * outCubic.valueForProgress(t);
        QColor ring = accent;
        ring.setAlphaF(kRingAlpha * (1 - t));
        painter.setPen(QPen(ring, kRingWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(centre, ringRadius, ringRadius);
    }
}

} // namespace xui
