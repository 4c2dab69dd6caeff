/*
 * Draws an endless progress line: a timer advances a phase between 0 and 1, and each repaint turns
 * that phase into the position of an accent segment sliding over a border-coloured track.
 */
#include "pages/detail/marqueeline.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kTickMs = 16;
constexpr double kStep = 0.018;
constexpr double kSegment = 0.35;

} // namespace

MarqueeLine::MarqueeLine(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(120, 3);
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("MarqueeLineTimer"));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_phase += kStep;
        // Subtracting keeps the overshoot, so the pace stays even: after 56 steps from 0 the phase
        // is 1.008 and continues at 0.008.
        if (m_phase > 1.0)
            m_phase -= 1.0;
        update();
    });
}

MarqueeLine::~MarqueeLine() = default;

void MarqueeLine::start()
{
    show();
    // Starting an active timer again would restart its current interval and delay the next tick.
    if (!m_timer->isActive())
        m_timer->start();
}

void MarqueeLine::stop()
{
    m_timer->stop();
}

bool MarqueeLine::isRunning() const
{
    return m_timer->isActive();
}

void MarqueeLine::paintEvent(QPaintEvent *)
{
    const theme::Theme *t = theme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.setClipPath(clip);
    painter.fillRect(rect(), theme::parseColor(t->border));
    const double segment = kSegment * width();
    // At 120 px the segment is 42 px wide and travels from x = -42 to 120. Both ends are out of
    // view, which hides the wrap.
    const double x = (width() + segment) * m_phase - segment;
    painter.fillRect(QRectF(x, 0, segment, height()), theme::parseColor(t->accent(theme::currentScheme()).base));
}

} // namespace xui
