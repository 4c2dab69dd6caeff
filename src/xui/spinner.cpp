/*
 * Paints a quarter arc whose position comes from the angle property. The animation made in the
 * constructor drives that property, setAngle() asks for a repaint, and paintEvent() works out pen,
 * box and colours afresh, so a theme change needs no more than an update().
 */
#include "xui/spinner.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/turn.h"

namespace xui {

namespace {

constexpr double kMinAutoWidth = 1.5;
constexpr double kAutoWidthDivisor = 12.0;
constexpr int kSixteenths = 16;
constexpr int kQuarterSpan = -90 * kSixteenths; // clockwise

} // namespace

Spinner::Spinner(QWidget *parent, int diameter)
    : QWidget(parent)
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation = turn::makeAnimation(this, "angle");
    theme::onAppearanceChanged(this, [this] { update(); });
}

void Spinner::start()
{
    turn::start(m_animation);
}

void Spinner::stop()
{
    m_animation->stop();
}

bool Spinner::isRunning() const
{
    return turn::isRunning(m_animation);
}

void Spinner::setDiameter(int diameter)
{
    if (diameter <= 0 || diameter == width())
        return;
    setFixedSize(diameter, diameter);
    update();
}

void Spinner::setLineWidth(double width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    // Negative widths are stored as 0, which penWidth() reads as automatic.
    m_lineWidth = qMax(width, 0.0);
    update();
}

double Spinner::penWidth() const
{
    if (m_lineWidth > 0)
        return m_lineWidth;
    // A diameter of 36 gives 3; one of 12 would give 1 and is lifted to 1.5.
    return qMax(kMinAutoWidth, width() / kAutoWidthDivisor);
}

void Spinner::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

void Spinner::setTrackColor(const QColor &colour)
{
    m_trackColor = colour;
    update();
}

void Spinner::setColor(const QColor &colour)
{
    m_color = colour;
    update();
}

int Spinner::period() const
{
    return m_animation->duration();
}

void Spinner::setPeriod(int ms)
{
    turn::setPeriod(m_animation, ms);
}

void Spinner::setAngle(double degrees)
{
    if (qFuzzyCompare(degrees, m_angle))
        return;
    m_angle = degrees;
    update();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double pen = penWidth();
    // The stroke is centred on the outline, so the box goes in by half the pen on each side: 36
    // with a pen of 3 leaves a box of 33 starting at 1.5.
    const QRectF box(pen / 2, pen / 2, width() - pen, height() - pen);
    painter.setBrush(Qt::NoBrush);
    const theme::Theme *t = theme::current();
    if (m_trackVisible) {
        const QColor track = m_trackColor.isValid() ? m_trackColor : theme::parseColor(t->borderStrong);
        painter.setPen(QPen(track, pen, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(box);
    }
    const QColor arc = m_color.isValid() ? m_color : theme::parseColor(t->accent(theme::currentScheme()).base);
    painter.setPen(QPen(arc, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. 90 minus the
    // angle starts at twelve and turns clockwise: angle 0 covers twelve to three, angle 90 three
    // to six.
    painter.drawArc(box, int((90.0 - m_angle) * kSixteenths), kQuarterSpan);
}

} // namespace xui
