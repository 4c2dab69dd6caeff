/*
 * Animates three bars from one shared phase. The timer advances the phase and asks for a repaint;
 * paintEvent picks the colour and passes the phase to paintBars, which uses no widget state. The
 * timer has to run only while the widget is both active and visible, so setActive, showEvent and
 * hideEvent each start or stop it for their part.
 */
#include "xui/nowplayingindicator.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QTimer>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kTickMs = 33;
constexpr double kTwoPi = 2 * std::numbers::pi;
// A full turn takes 2 / 0.055 = 36.4 ticks of 33 ms, about 1.2 s.
constexpr double kStep = 0.055 * std::numbers::pi;
constexpr double kBarShare = 4.24; // three bars and two gaps of 0.62 bar each
constexpr double kBarPitch = 1.62; // from one bar's left edge to the next, in bars
constexpr double kMinHeightShare = 0.3;
constexpr double kBarOffset = kTwoPi / 3;
constexpr QSize kHint(16, 11);

} // namespace

NowPlayingIndicator::NowPlayingIndicator(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NowPlayingIndicator"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animationTimer = new QTimer(this);
    m_animationTimer->setObjectName(QStringLiteral("animationTimer"));
    m_animationTimer->setInterval(kTickMs);
    QObject::connect(m_animationTimer, &QTimer::timeout, this, [this] {
        m_phase += kStep;
        // Subtracting the turn, rather than resetting to 0, keeps the remainder, so the motion
        // doesn't jump.
        if (m_phase > kTwoPi)
            m_phase -= kTwoPi;
        update();
    });
    theme::onAppearanceChanged(this, [this] { update(); });
}

void NowPlayingIndicator::setColor(const QColor &colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    update();
}

void NowPlayingIndicator::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // Activated while hidden, the timer stays off; showEvent starts it later.
    if (m_active && isVisible()) {
        if (!m_animationTimer->isActive())
            m_animationTimer->start();
    } else {
        m_animationTimer->stop();
    }
    update();
}

void NowPlayingIndicator::paintBars(QPainter *painter, const QRectF &rect, const QColor &color, double phase)
{
    if (!painter || rect.width() <= 0 || rect.height() <= 0)
        return;
    // At width 16 a bar is 3.77 wide and the pitch 6.11, so the third bar ends at 12.23 + 3.77 =
    // 16.
    const double bar = rect.width() / kBarShare;
    const double minHeight = kMinHeightShare * rect.height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (int i = 0; i < 3; ++i) {
        // The sine is mapped to 0..1 and scales the part above the minimum. At height 11 and phase
        // 0 the bars are 7.15, 10.48 and 3.82 high.
        const double height = minHeight + (0.5 * std::sin(kBarOffset * i + phase) + 0.5) * (rect.height() - minHeight);
        painter->drawRoundedRect(QRectF(rect.x() + i * kBarPitch * bar, rect.bottom() - height, bar, height), bar / 2,
                                 bar / 2);
    }
    painter->restore();
}

QSize NowPlayingIndicator::sizeHint() const
{
    return kHint;
}

void NowPlayingIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QColor colour =
        m_color.isValid() ? m_color : theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
    paintBars(&painter, QRectF(0, 0, width(), height()), colour, m_phase);
}

void NowPlayingIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_active && !m_animationTimer->isActive())
        m_animationTimer->start();
}

void NowPlayingIndicator::hideEvent(QHideEvent *event)
{
    // The phase is kept, so the bars go on from here when shown again.
    m_animationTimer->stop();
    QWidget::hideEvent(event);
}

} // namespace xui
