/*
 * Shows a round avatar, either a photo or initials, that zooms and gains an accent ring under the
 * pointer. Changes of name, image, diameter and theme end in rebuildPixmap, which renders the
 * picture into m_pixmap; paintEvent only scales and clips that cache. Hovering animates the
 * hoverProgress property, whose value between 0 and 1 drives both the zoom and the ring. New code
 * that changes what the picture shows must therefore rebuild the pixmap before asking for a
 * repaint.
 */
#include "xui/avatar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRegularExpression>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/avatarimages.h"

namespace xui {

namespace {

constexpr int kRingRoom = 3; // on every side of the circle
constexpr int kHoverMs = 180;
constexpr double kHoverZoom = 0.12;
constexpr double kAvatarRingAlpha = 0.55;
constexpr double kAvatarRingWidth = 2.0;

// The first character, upper-cased; a letter outside the basic plane is two
// UTF-16 units and stays whole.
QString firstCharacter(const QString &word)
{
    const int units = word.size() >= 2 && word.at(0).isHighSurrogate() && word.at(1).isLowSurrogate() ? 2 : 1;
    return word.left(units).toUpper();
}

} // namespace

Avatar::Avatar(QWidget *parent)
    : Avatar(40, parent)
{
}

Avatar::Avatar(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    setFixedSize(m_diameter + 2 * kRingRoom, m_diameter + 2 * kRingRoom);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_hoverAnimation = new QPropertyAnimation(this, "hoverProgress", this);
    m_hoverAnimation->setObjectName(QStringLiteral("AvatarHoverAnimation"));
    m_hoverAnimation->setDuration(kHoverMs);
    m_hoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    rebuildPixmap();
    // The initials circle follows the theme and the accent.
    auto rerender = [this] {
        rebuildPixmap();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, rerender);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, rerender);
}

QString Avatar::initialsOf(const QString &name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    // "living room tv" gives "LR", as words after the second are ignored. A blank name leaves no
    // words and gives "?".
    if (words.isEmpty())
        return QStringLiteral("?");
    QString initials = firstCharacter(words.at(0));
    if (words.size() >= 2)
        initials += firstCharacter(words.at(1));
    return initials;
}

void Avatar::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    rebuildPixmap();
    update();
}

void Avatar::setImage(const QImage &image)
{
    m_image = image;
    rebuildPixmap();
    update();
}

void Avatar::clearImage()
{
    m_image = QImage();
    rebuildPixmap();
    update();
}

void Avatar::setDiameter(int diameter)
{
    if (diameter == m_diameter)
        return;
    m_diameter = diameter;
    setFixedSize(m_diameter + 2 * kRingRoom, m_diameter + 2 * kRingRoom);
    rebuildPixmap();
    update();
}

void Avatar::setClickable(bool clickable)
{
    if (clickable == m_clickable)
        return;
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A running animation would overwrite the reset, so it is stopped first; the zoom and ring
    // then vanish at once instead of fading out.
    if (!clickable) {
        m_hoverAnimation->stop();
        m_hovered = false;
        setProperty("hoverProgress", 0.0);
    }
}

void Avatar::setHoverProgress(double progress)
{
    // Clamped because paintEvent multiplies both the picture's zoom and the ring's alpha by this
    // value.
    const double clamped = qBound(0.0, progress, 1.0);
    if (qFuzzyCompare(clamped, m_hoverProgress))
        return;
    m_hoverProgress = clamped;
    update();
}

QSize Avatar::sizeHint() const
{
    return QSize(m_diameter + 2 * kRingRoom, m_diameter + 2 * kRingRoom);
}

void Avatar::rebuildPixmap()
{
    // A photo wins over the initials, so a name set meanwhile shows only once clearImage has run.
    m_pixmap = m_image.isNull() ? initialsAvatarPixmap(initialsOf(m_name), m_diameter)
                                : photoAvatarPixmap(m_image, m_diameter);
}

void Avatar::animateHover(bool on)
{
    // Starts from the current progress so that turning back halfway does not jump: leaving at 0.4
    // runs from 0.4 to 0, still over the full 180 ms. The default policy of startAnimation keeps
    // the animation when it ends, so it can be started again.
    m_hoverAnimation->stop();
    m_hoverAnimation->setStartValue(m_hoverProgress);
    m_hoverAnimation->setEndValue(on ? 1.0 : 0.0);
    startAnimation(m_hoverAnimation);
}

void Avatar::enterEvent(QEnterEvent *event)
{
    if (m_clickable) {
        m_hovered = true;
        animateHover(true);
    }
    QWidget::enterEvent(event);
}

void Avatar::leaveEvent(QEvent *event)
{
    if (m_clickable) {
        m_hovered = false;
        animateHover(false);
    }
    QWidget::leaveEvent(event);
}

void Avatar::mouseReleaseEvent(QMouseEvent *event)
{
    // A release can arrive with the pointer outside, as Qt keeps sending mouse events to the
    // pressed widget; letting go out there gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void Avatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = m_diameter / 2.0;
    const double p = m_hoverProgress;

    if (!m_pixmap.isNull()) {
        // The clip must be gone before the ring is drawn, since the ring lies outside the circle.
        painter.save();
        QPainterPath circle;
        circle.addEllipse(centre, radius, radius);
        painter.setClipPath(circle);
        // At diameter 40 and full hover the picture is drawn 44.8 wide, while the clip keeps the
        // visible circle at 40.
        const double side = (1.0 + kHoverZoom * p) * m_diameter;
        painter.drawPixmap(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), m_pixmap,
                           QRectF(m_pixmap.rect()));
        painter.restore();
    }
    if (p > 0.001) {
        QColor ring = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
        ring.setAlphaF(float(kAvatarRingAlpha * p));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, kAvatarRingWidth));
        // At diameter 40 the ring has radius 21 and a pen of 2, so it covers 20 to 22 and fits the
        // half width of 23 that kRingRoom leaves.
        painter.drawEllipse(centre, radius + 1, radius + 1);
    }
}

} // namespace xui
