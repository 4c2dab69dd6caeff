/*
 * Plays a short, restartable flash on a widget that lets the mouse through. flash() picks the
 * glyph, resets scale and opacity, shows the widget and starts a group of two parallel animations:
 * one fades the opacity effect, the other drives the flashScale property, whose setter asks for a
 * repaint. Painting takes its size from discRadius(), so disc and glyph grow together, and the end
 * of the group hides the widget.
 */
#include "player/ui/cards/playpauseflash.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"

namespace player {

namespace {

// The widget does not resize during a flash, so each side must hold the disc at its largest: 40 *
// 1.4 = 56, 112 across, fits 128, and 56 * 1.4 = 78.4, about 157 across, fits 176. Change side,
// radius and end scale together.
constexpr int kSide = 128;
constexpr int kFullscreenSide = 176;
constexpr double kRadius = 40.0;
constexpr double kFullscreenRadius = 56.0;
constexpr int kDiscAlpha = 140;
// Close to the largest side a glyph is drawn at, the fullscreen radius at full scale (78.4), so
// the pixmaps are mostly scaled down, not up.
constexpr int kGlyphSide = 78;
constexpr int kFlashMs = 480;
constexpr double kStartOpacity = 0.9;
constexpr double kEndScale = 1.4;

} // namespace

PlayPauseFlash::PlayPauseFlash(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayPauseFlash"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kSide, kSide);

    const QColor glyph = theme::parseColor(theme::current()->playerIcon);
    m_playGlyph = icons::pixmap(QStringLiteral(":/icons/vidstack/play.svg"), glyph, QSize(kGlyphSide, kGlyphSide));
    m_pauseGlyph = icons::pixmap(QStringLiteral(":/icons/vidstack/pause.svg"), glyph, QSize(kGlyphSide, kGlyphSide));

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setObjectName(QStringLiteral("PlayPauseFlashOpacity"));
    m_opacityEffect->setOpacity(0.0);
    setGraphicsEffect(m_opacityEffect);

    // Both animations start without a parent; addAnimation() below hands them to the group, which
    // then deletes them.
    auto *fade = new QPropertyAnimation(m_opacityEffect, "opacity");
    fade->setDuration(kFlashMs);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    fade->setStartValue(kStartOpacity);
    fade->setEndValue(0.0);
    auto *grow = new QPropertyAnimation(this, "flashScale");
    grow->setDuration(kFlashMs);
    grow->setEasingCurve(QEasingCurve::OutCubic);
    grow->setStartValue(1.0);
    grow->setEndValue(kEndScale);
    m_animation = new QParallelAnimationGroup(this);
    m_animation->setObjectName(QStringLiteral("PlayPauseFlashAnimation"));
    m_animation->addAnimation(fade);
    m_animation->addAnimation(grow);
    // finished comes only when the group reaches its end, not on stop(), so restarting a running
    // flash does not hide the widget.
    connect(m_animation, &QAbstractAnimation::finished, this, &QWidget::hide);

    hide();
}

void PlayPauseFlash::flash(bool pausing)
{
    m_pausing = pausing;
    m_animation->stop();
    // Scale and opacity go back to their start values before show(), so no frame appears with what
    // the last flash left behind.
    setFlashScale(1.0);
    m_opacityEffect->setOpacity(kStartOpacity);
    show();
    raise();
    update();
    xui::startAnimation(m_animation);
}

void PlayPauseFlash::setFullscreenAppearance(bool on)
{
    if (on == m_fullscreen)
        return;
    m_fullscreen = on;
    const int side = on ? kFullscreenSide : kSide;
    setFixedSize(side, side);
}

void PlayPauseFlash::setFlashScale(double scale)
{
    m_flashScale = scale;
    update();
}

double PlayPauseFlash::discRadius() const
{
    return (m_fullscreen ? kFullscreenRadius : kRadius) * m_flashScale;
}

QSize PlayPauseFlash::sizeHint() const
{
    return m_fullscreen ? QSize(kFullscreenSide, kFullscreenSide) : QSize(kSide, kSide);
}

void PlayPauseFlash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = discRadius();
    QColor disc = theme::parseColor(theme::current()->playerShadow);
    disc.setAlpha(kDiscAlpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);

    const QPixmap &glyph = m_pausing ? m_pauseGlyph : m_playGlyph;
    if (glyph.isNull())
        return;
    // The glyph's square has the radius as its side, half the disc's diameter: a radius of 40
    // gives a 40 x 40 glyph in a disc 80 across.
    const QRectF square(centre.x() - radius / 2, centre.y() - radius / 2, radius, radius);
    painter.drawPixmap(square.toRect(), glyph);
}

} // namespace player
