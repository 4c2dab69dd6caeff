#include "player/ui/cards/bufferingoverlay.h"

#include <cmath>

#include <QPainter>
#include <QPropertyAnimation>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

namespace player {

namespace {

constexpr int kSide = 50;
constexpr int kTurnMs = 1100;
constexpr int kSegments = 48;
constexpr double kSegmentStep = 6.25; // degrees between segment starts
constexpr int kSegmentSpan = 106;     // sixteenths: a little more than a step, so they overlap
constexpr int kBaseAlpha = 220;
constexpr double kHeadWidth = 4.0;
// A turn is drawn in 32 steps, about 29 a second. The animation moves the angle at the
// screen's rate, but a window that holds an OpenGL child (the video) composes the whole
// window again for every repaint, however small; with a software OpenGL that is several
// milliseconds of the CPU each time, and a spinner turning at 60 a second over an opening
// stream took a good part of the CPU the stream's opening needed.
constexpr double kStepDegrees = 360.0 / 32;

double drawnAngle(double angle)
{
    return std::floor(angle / kStepDegrees) * kStepDegrees;
}

} // namespace

BufferingOverlay::BufferingOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BufferingOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);

    m_animation = new QPropertyAnimation(this, "spinAngle", this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(360.0);
    m_animation->setDuration(kTurnMs);
    m_animation->setLoopCount(-1);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { update(); });
}

QSize BufferingOverlay::sizeHint() const
{
    return {kSide, kSide};
}

void BufferingOverlay::setSpinAngle(double angle)
{
    const bool moved = drawnAngle(angle) != drawnAngle(m_spinAngle);
    m_spinAngle = angle;
    if (moved)
        update();
}

void BufferingOverlay::stopSpinner()
{
    m_animation->stop();
    setSpinAngle(0.0);
}

void BufferingOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_animation->state() == QAbstractAnimation::Paused)
        m_animation->resume();
    else if (m_animation->state() == QAbstractAnimation::Stopped)
        xui::startAnimation(m_animation);
}

void BufferingOverlay::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->pause();
}

void BufferingOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF arc(2.5, 2.5, width() - 5, height() - 5);
    painter.setBrush(Qt::NoBrush);
    QColor base = QColor::fromString(QLatin1String(theme::scheme::darkColors(theme::currentScheme()).base));
    base.setAlpha(kBaseAlpha);
    const double baseAlpha = base.alphaF();
    const double head = 90.0 - drawnAngle(m_spinAngle);
    for (int i = kSegments; i >= 1; --i) {
        const double t = double(i) / kSegments;
        QColor segment = base;
        segment.setAlphaF(float(baseAlpha * t * t));
        painter.setPen(QPen(segment, (0.55 * t + 0.45) * kHeadWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        const int start = int(std::lround(((kSegments - i) * kSegmentStep + head) * 16));
        painter.drawArc(arc, start, kSegmentSpan);
    }
}

} // namespace player
