/*
 * Shows either a fixed share of its width or a moving segment. In the indeterminate state a timer
 * advances m_elapsedMs and asks for a repaint, and paintEvent turns that time into a rectangle
 * through sweepSegment. startSweep and stopSweep control the timer for setIndeterminate and the
 * show and hide events. Setters return early when nothing changes, which saves repaints.
 */
#include "xui/progressbar.h"

#include <cmath>

#include <QEasingCurve>
#include <QPainter>
#include <QTimer>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kProgressBarTickMs = 16;
constexpr int kHintWidth = 160;
constexpr double kMaxRadius = 2;
constexpr double kSegmentShare = 0.3;

} // namespace

ProgressBar::ProgressBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(m_thickness);
    m_sweepTimer = new QTimer(this);
    m_sweepTimer->setObjectName(QStringLiteral("sweepTimer"));
    m_sweepTimer->setInterval(kProgressBarTickMs);
    connect(m_sweepTimer, &QTimer::timeout, this, [this] {
        // The modulo carries the remainder into the next sweep: 1392 + 16 = 1408 becomes 8, so the
        // period isn't stretched to a whole number of ticks.
        m_elapsedMs = (m_elapsedMs + kProgressBarTickMs) % m_periodMs;
        update();
    });
    const auto repaint = [this] { update(); };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, repaint);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, repaint);
    startSweep();
}

void ProgressBar::setValue(double value)
{
    // A share computed from nothing (0 / 0) shows an empty bar, not a full one.
    const double clamped = std::isnan(value) ? 0.0 : qBound(0.0, value, 1.0);
    if (qFuzzyCompare(clamped, m_value))
        return;
    m_value = clamped;
    update();
}

void ProgressBar::setThickness(int px)
{
    if (px == m_thickness)
        return;
    m_thickness = qMax(1, px);
    setFixedHeight(m_thickness);
    updateGeometry();
    update();
}

void ProgressBar::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

void ProgressBar::setColor(const QColor &colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    update();
}

void ProgressBar::resetColor()
{
    // An invalid colour already means the accent, so there is nothing to reset.
    if (!m_color.isValid())
        return;
    m_color = QColor();
    update();
}

void ProgressBar::setIndeterminate(bool indeterminate)
{
    if (indeterminate == m_indeterminate)
        return;
    m_indeterminate = indeterminate;
    // Made indeterminate while hidden, the bar waits for showEvent to start the sweep.
    if (m_indeterminate && isVisible())
        startSweep();
    else
        stopSweep();
    update();
}

QRectF ProgressBar::sweepSegment(double width, double height, int elapsedMs, int periodMs)
{
    const double segment = kSegmentShare * width;
    const double t = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(double(elapsedMs) / periodMs);
    // The segment travels its own length more than the width, so it enters and leaves completely.
    // At width 160 it is 48 long and starts at -48, lies at 56 (centred) at half the period and
    // nears 160 at the end.
    return QRectF(t * (width + segment) - segment, 0, segment, height);
}

QSize ProgressBar::sizeHint() const
{
    return QSize(kHintWidth, m_thickness);
}

void ProgressBar::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const theme::Theme *t = theme::current();
    const QColor bar = m_color.isValid() ? m_color : theme::parseColor(t->accent(theme::currentScheme()).base);
    // Half the height caps the radius: a 2 px bar gets 1, a 4 px bar 2.
    const double radius = qMin(kMaxRadius, h / 2.0);
    if (m_trackVisible) {
        painter.setBrush(theme::parseColor(t->progressTrack));
        painter.drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    }
    painter.setBrush(bar);
    if (m_indeterminate) {
        // The parts of the segment beyond the edges are clipped by the widget.
        painter.drawRoundedRect(sweepSegment(w, h, m_elapsedMs, m_periodMs), radius, radius);
    } else if (w * m_value > 0) {
        painter.drawRoundedRect(QRectF(0, 0, w * m_value, h), radius, radius);
    }
}

void ProgressBar::showEvent(QShowEvent *event)
{
    startSweep();
    QWidget::showEvent(event);
}

void ProgressBar::hideEvent(QHideEvent *event)
{
    stopSweep();
    QWidget::hideEvent(event);
}

void ProgressBar::startSweep()
{
    // A running sweep is left alone, since starting again would throw the segment back to the left
    // edge.
    if (!m_indeterminate || m_sweepTimer->isActive())
        return;
    m_elapsedMs = 0;
    m_sweepTimer->start();
}

void ProgressBar::stopSweep()
{
    m_sweepTimer->stop();
}

} // namespace xui
