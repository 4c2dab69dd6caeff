/*
 * Paints a rounded track over the whole widget and on top of it a fill whose width follows the
 * stored fraction; setFraction() stores the value and asks for a repaint, and paintEvent() reads
 * the theme colours anew each time.
 */
#include "player/ui/cards/resumeprogress.h"

#include <algorithm>

#include <QPainter>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

namespace {

constexpr int kHeight = 4;
constexpr int kTrackAlpha = 38;

} // namespace

ResumeProgress::ResumeProgress(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ResumeProgress::setFraction(double fraction)
{
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // One is added to both sides because qFuzzyCompare cannot compare against 0, the initial
    // fraction.
    if (qFuzzyCompare(clamped + 1, m_fraction + 1))
        return;
    m_fraction = clamped;
    update();
}

void ResumeProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const theme::Theme *t = theme::current();
    const double radius = height() / 2.0;
    QColor track = theme::parseColor(t->overlayText);
    track.setAlpha(kTrackAlpha);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const double filled = width() * m_fraction;
    // A fill of one pixel or less is left out: at a width of 300, a fraction of 0.003 gives 0.9
    // and only the track is drawn.
    if (filled > 1) {
        painter.setBrush(theme::parseColor(t->accent(theme::currentScheme()).base));
        painter.drawRoundedRect(QRectF(0, 0, filled, height()), radius, radius);
    }
}

} // namespace player
