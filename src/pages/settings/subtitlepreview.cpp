/*
 * Paints one translated sample sentence over a rounded, themed gradient, using the subtitle style
 * it was last given. A new style, theme or language only schedules a repaint; painting then works
 * out colours, font and positions afresh from the stored style, the current theme and the widget's
 * size, so there is no derived state to keep in step. The static helpers turn the style's raw
 * numbers into pixels and colours, and the letter size feeds the outline width, so both scale
 * together.
 */
#include "pages/settings/subtitlepreview.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "i18n/i18n.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kHeight = 104;
constexpr qreal kSubtitlePreviewCornerRadius = 12;
constexpr qreal kBoxRadius = 5;
constexpr qreal kBoxPadX = 10;
constexpr qreal kBoxPadY = 4;
constexpr int kMinPixelSize = 13;
constexpr int kMaxPixelSize = 46;
constexpr qreal kPixelScale = 360;
constexpr qreal kOutlineScale = 1.7;

} // namespace

SubtitlePreview::SubtitlePreview(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    theme::onAppearanceChanged(this, [this] { update(); });
    update();
    i18n::onLanguageChanged(this, [this] { update(); });
}

void SubtitlePreview::setStyle(const player::SubtitleStyle &style)
{
    m_style = style;
    update();
}

QString SubtitlePreview::sampleText()
{
    return QCoreApplication::translate("xui::SubtitlePreview", "This is a subtitle preview");
}

int SubtitlePreview::pixelSize(int relFontSize)
{
    // Also keeps zero and negative sizes away from the division below.
    if (relFontSize <= 1)
        return kMaxPixelSize;
    // The scale is a qreal, so the division keeps its fraction: size 16 gives 22.5, rounded to 23.
    // Size 5 gives 72, held to 46, and size 40 gives 9, raised to 13.
    const auto rounded = int(std::lround(kPixelScale / relFontSize));
    return std::clamp(rounded, kMinPixelSize, kMaxPixelSize);
}

qreal SubtitlePreview::outlineWidth(int outlineThickness, int pixelSize)
{
    // Thickness is a percentage of the letter size: 4 at 20 px gives 0.04 * 20 * 1.7 = 1.36 px,
    // while 2 gives 0.68 and is raised to 1.
    return std::max(1.0, outlineThickness / 100.0 * pixelSize * kOutlineScale);
}

QColor SubtitlePreview::boxColor(const player::SubtitleStyle &style)
{
    // The invalid colour tells paintEvent to skip the box.
    if (style.backgroundOpacity <= 0)
        return QColor();
    QColor colour = style.backgroundColor;
    // QColor takes alpha from 0 to 255, so a larger opacity is capped.
    colour.setAlpha(std::min(style.backgroundOpacity, 255));
    return colour;
}

void SubtitlePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const QRectF r(0.5, 0.5, width() - 1, height() - 1);
    QPainterPath clip;
    clip.addRoundedRect(r, kSubtitlePreviewCornerRadius, kSubtitlePreviewCornerRadius);
    painter.setClipPath(clip, Qt::ReplaceClip);

    const theme::Theme *colours = theme::current();
    QLinearGradient backdrop(r.topLeft(), r.bottomRight());
    backdrop.setColorAt(0, QColor::fromString(QLatin1String(colours->insetBg)));
    backdrop.setColorAt(1, QColor::fromString(QLatin1String(colours->windowBg)));
    painter.fillRect(r, backdrop);

    const QColor sheen = theme::parseColor(colours->faintOverlay);
    QColor clear = sheen;
    // Same colour at zero alpha, so the gloss fades out without shifting its hue.
    clear.setAlpha(0);
    QLinearGradient gloss(r.topLeft(), r.bottomLeft());
    gloss.setColorAt(0, sheen);
    gloss.setColorAt(0.45, clear);
    gloss.setColorAt(1, clear);
    painter.fillRect(r, gloss);

    const QString text = sampleText();
    const int px = pixelSize(m_style.relFontSize);
    // A blank family falls back to the widget's own font.
    QFont font = m_style.fontFamily.trimmed().isEmpty() ? this->font() : QFont(m_style.fontFamily);
    font.setPixelSize(px);
    painter.setFont(font);

    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    const qreal lineHeight = metrics.height();
    const qreal centreX = r.left() + r.width() / 2;
    const qreal top = r.top() + r.height() / 2 - lineHeight / 2;
    // addText places text by its baseline, not its top, hence the ascent.
    const qreal baseline = top + metrics.ascent();
    const qreal x0 = centreX - advance / 2;

    const QColor box = boxColor(m_style);
    if (box.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(box);
        painter.drawRoundedRect(
            QRectF(x0 - kBoxPadX, top - kBoxPadY, advance + 2 * kBoxPadX, lineHeight + 2 * kBoxPadY), kBoxRadius,
            kBoxRadius);
    }

    QPainterPath path;
    path.addText(QPointF(x0, baseline), font, text);
    // The stroke is centred on the letter contour, so it goes first and the fill then covers its
    // inner half; the other order would thin the letters.
    if (m_style.outlineThickness > 0) {
        QPen pen(m_style.outlineColor, outlineWidth(m_style.outlineThickness, px));
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_style.textColor));
    painter.drawPath(path);

    for (const auto hint : {QPainter::Antialiasing, QPainter::TextAntialiasing, QPainter::SmoothPixmapTransform})
        painter.setRenderHint(hint, hints.testFlag(hint));
}

} // namespace xui
