/*
 * Paints a picture cropped to fill the widget, dims it with a veil and draws a round play button
 * on top, and turns a full left click into playClicked. The hovered, pressed and busy flags steer
 * both halves: painting takes the disc's opacity from the first two and leaves the button out when
 * busy, and the mouse handlers refuse clicks when busy. Handlers and setters only change state and
 * ask for a repaint. Hiding resets all three flags, while showing keeps busy, so it may be set
 * beforehand.
 */
#include "player/ui/cards/playerposteroverlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

namespace {

// Out of 255, so about 30 percent; the alphas below are fractions of 1.
constexpr int kVeilAlpha = 76;
constexpr double kButtonRadius = 38.0;
constexpr double kRestAlpha = 0.42;
constexpr double kHoverAlpha = 0.58;
constexpr double kPressedAlpha = 0.66;
constexpr double kGlyphAlpha = 0.88;
// The play triangle's corners relative to the centre.
constexpr double kGlyphBack = 7.182;
// Serves as the tip's distance from the centre and as half the height of the back edge. The
// corners average (15.96 - 2 * 7.182) / 3 = 0.532 to the right, so the triangle looks centred
// although its tip reaches further.
constexpr double kGlyphReach = 15.96;

QColor colour(const char *text)
{
    return theme::parseColor(text);
}

} // namespace

PlayerPosterOverlay::PlayerPosterOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerPosterOverlay"));
    setCursor(Qt::PointingHandCursor);
    // Colours are read from the theme at each paint, so a repaint is enough.
    theme::onAppearanceChanged(this, [this] { update(); });
}

void PlayerPosterOverlay::setPoster(const QImage &image)
{
    m_poster = image;
    update();
}

void PlayerPosterOverlay::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    update();
}

QRectF PlayerPosterOverlay::coverSource(const QSizeF &image, const QSizeF &widget)
{
    const double iw = image.width();
    const double ih = image.height();
    const double w = widget.width();
    const double h = widget.height();
    // An empty rectangle tells paintEvent to draw no picture.
    if (iw <= 0 || ih <= 0 || w <= 0 || h <= 0)
        return {};
    QSizeF source;
    // Compares the aspect ratios without dividing. An image of 1920x1080 in a widget of 800x600 is
    // the wider one (1152000 > 864000): it keeps its height, the source is 1440x1080, and 240 are
    // cut from each side.
    if (iw * h > ih * w)
        source = QSizeF(ih * w / h, ih);
    else
        source = QSizeF(iw, iw * h / w);
    return {QPointF((iw - source.width()) / 2, (ih - source.height()) / 2), source};
}

void PlayerPosterOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    // Stays visible under the veil when there is no picture, and through transparent parts of one.
    painter.fillRect(rect(), colour(t->mutedBg));

    const QRectF source = coverSource(m_poster.size(), size());
    if (!m_poster.isNull() && !source.isEmpty())
        painter.drawImage(QRectF(rect()), m_poster, source);

    QColor veil = colour(t->playerShadow);
    veil.setAlpha(kVeilAlpha);
    painter.fillRect(rect(), veil);
    if (m_busy)
        return;

    const double cx = width() / 2.0;
    const double cy = height() / 2.0;
    QColor disc = colour(t->playerShadow);
    disc.setAlphaF(float(m_pressed ? kPressedAlpha : (m_hovered ? kHoverAlpha : kRestAlpha)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(cx - kButtonRadius, cy - kButtonRadius, 2 * kButtonRadius, 2 * kButtonRadius));

    QPainterPath triangle(QPointF(cx - kGlyphBack, cy - kGlyphReach));
    triangle.lineTo(cx + kGlyphReach, cy);
    triangle.lineTo(cx - kGlyphBack, cy + kGlyphReach);
    triangle.closeSubpath();
    QColor glyph = colour(t->playerIcon);
    glyph.setAlphaF(float(kGlyphAlpha));
    painter.fillPath(triangle, glyph);
}

void PlayerPosterOverlay::enterEvent(QEnterEvent *event)
{
    event->accept();
    m_hovered = true;
    update();
}

void PlayerPosterOverlay::leaveEvent(QEvent *event)
{
    event->accept();
    m_hovered = false;
    // Dropping the press here means a release that follows does not count as a click.
    m_pressed = false;
    update();
}

void PlayerPosterOverlay::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_busy)
        return;
    m_pressed = true;
    update();
}

void PlayerPosterOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed || m_busy)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint())) {
        // The arrow stays until the next showEvent. Flags and cursor are settled before the
        // signal, since a receiver may hide the poster or turn it busy.
        setCursor(Qt::ArrowCursor);
        update();
        emit playClicked();
        return;
    }
    update();
}

void PlayerPosterOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click here, so m_pressed stays false and the second
    // release emits nothing: a double click asks for playback once.
    event->accept();
}

void PlayerPosterOverlay::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void PlayerPosterOverlay::showEvent(QShowEvent *event)
{
    m_hovered = false;
    m_pressed = false;
    setCursor(m_busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QWidget::showEvent(event);
}

void PlayerPosterOverlay::hideEvent(QHideEvent *event)
{
    // The next time the poster shows it offers its button again, unless setBusy is called first.
    m_busy = false;
    m_hovered = false;
    m_pressed = false;
    QWidget::hideEvent(event);
}

} // namespace player
