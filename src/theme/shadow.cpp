/*
 * Builds blurred shadow pixmaps, fits images into rounded boxes and shortens texts to the space
 * they have. boxShadow only works out the geometry and leaves the drawing to renderShadow, which
 * paints a shape, blurs it through a temporary graphics scene and cuts out the canvas. For text,
 * elideLines wraps over several lines, while elideRow first bounds the length with rowText and
 * then measures. The functions share no state and depend only on their arguments.
 */
#include "theme/shadow.h"

#include <cmath>
#include <memory>

#include <QFontMetrics>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextLayout>

namespace shadow {

namespace {

constexpr QPainter::RenderHints kHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QPixmap renderShadow(QSize canvasSize, QRect shapeRect, int radius, int blurRadius, int offsetY, QColor color)
{
    // Room for the halo on every side, so the blur is not clipped before the cut.
    const int pad = 2 * blurRadius + 8;
    // With blur 10 the pad is 28, so a 100 x 50 canvas is worked on at 156 x 106.
    const QSize workSize(canvasSize.width() + 2 * pad, canvasSize.height() + 2 * pad);
    QImage shape = transparentImage(workSize);
    {
        // The inner scope ends the painter before the image is read for the blur.
        QPainter painter(&shape);
        painter.setRenderHints(kHints);
        painter.setBrush(color);
        painter.setPen(Qt::NoPen);
        // The offset moves the shape but not the final cut, so the shadow appears lower within the
        // canvas.
        painter.drawRoundedRect(
            QRect(shapeRect.x() + pad, shapeRect.y() + pad + offsetY, shapeRect.width(), shapeRect.height()), radius,
            radius);
    }

    QImage blurred = transparentImage(workSize);
    {
        QGraphicsScene scene;
        auto *item = scene.addPixmap(QPixmap::fromImage(shape));
        auto *blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(blurRadius);
        blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
        // The item takes ownership of the effect and the scene owns the item, so both go when the
        // scene does.
        item->setGraphicsEffect(blur);
        QPainter painter(&blurred);
        painter.setRenderHints(kHints);
        // Source and target have the same size, so nothing is scaled. Without an explicit source
        // the scene's own bounds would be used, which the blur can enlarge, and the shape would
        // shift.
        scene.render(&painter, QRectF(blurred.rect()), QRectF(QPointF(0, 0), QSizeF(workSize)), Qt::KeepAspectRatio);
    }
    return QPixmap::fromImage(blurred.copy(QRect(QPoint(pad, pad), canvasSize)));
}

QPixmap boxShadow(int width, int height, int radius, int blurRadius, int offsetY, int margin, QColor color)
{
    return renderShadow(QSize(width + 2 * margin, height + 2 * margin), QRect(margin, margin, width, height), radius,
                        blurRadius, offsetY, color);
}

QPixmap roundedImage(const QImage &image, int width, int height, int radius, double devicePixelRatio)
{
    QPixmap target(int(std::lround(width * devicePixelRatio)), int(std::lround(height * devicePixelRatio)));
    target.setDevicePixelRatio(devicePixelRatio);
    target.fill(Qt::transparent);
    // A null image still yields a transparent pixmap of the full size, not a null one.
    if (image.isNull() || target.isNull())
        return target;

    // Expanding covers the target and leaves an excess on one axis: a 400 x 200 image for a 100 x
    // 100 box at ratio 1 becomes 200 x 100, and x = 50 cuts away both sides equally.
    const QImage scaled = image.scaled(target.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const int cropWidth = int(width * devicePixelRatio);
    const int cropHeight = int(height * devicePixelRatio);
    const int x = scaled.width() - cropWidth > 1 ? (scaled.width() - cropWidth) / 2 : 0;
    const int y = scaled.height() - cropHeight > 1 ? (scaled.height() - cropHeight) / 2 : 0;
    const QImage cropped = scaled.copy(x, y, cropWidth, cropHeight);

    QPainter painter(&target);
    painter.setRenderHints(kHints);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
    painter.setClipPath(clip, Qt::ReplaceClip);
    // The crop size is truncated while the target is rounded: width 15 at ratio 1.25 gives 18
    // against 19. Drawing into the full logical rectangle stretches the crop over that difference.
    painter.drawImage(QRectF(0, 0, width, height), cropped);
    return target;
}

QString elideLines(const QString &text, const QFont &font, int width, int maxLines)
{
    // Without usable limits the text comes back unchanged, not empty.
    if (text.isEmpty() || width < 1 || maxLines < 1)
        return text;

    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList kept;
    bool any = false;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        any = true;
        // The width decides how much text the line takes, so it must be set before the line's
        // start and length are read and before the next line is created.
        line.setLineWidth(width);
        if (kept.size() < maxLines) {
            kept.append(text.mid(line.textStart(), line.textLength()));
            continue;
        }
        // Reached by the first line beyond maxLines. The rest of the text from its start goes into
        // one elided line, so maxLines = 2 can give three lines.
        layout.endLayout();
        const QString rest = QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
        return kept.join(QLatin1Char('\n')) + QLatin1Char('\n') + rest;
    }
    layout.endLayout();
    return any ? kept.join(QLatin1Char('\n')) : text;
}

namespace {

// More characters than the widest row shows at the narrowest glyphs of a
// readable font.
constexpr qsizetype kRowChars = 512;

// The first `count` characters, a surrogate pair never split.
QString headOf(const QString &text, qsizetype count)
{
    // If the last character kept is the first half of a pair, it is dropped: the result is one
    // shorter, never longer. `count` must not exceed the text's size.
    if (count > 0 && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

// The last `count` characters, a surrogate pair never split.
QString tailOf(const QString &text, qsizetype count)
{
    qsizetype start = text.size() - count;
    // With 600 characters and a count of 512 the tail starts at 88, or at 89 when 88 holds the
    // second half of a pair.
    if (start > 0 && text.at(start).isLowSurrogate())
        ++start;
    return text.mid(start);
}

} // namespace

QString rowText(const QString &text, Qt::TextElideMode mode)
{
    if (text.size() <= kRowChars)
        return text;
    // The ellipsis stands where the cut was, so a cut text that fits still
    // shows that it goes on.
    const QChar ellipsis(0x2026);
    switch (mode) {
    case Qt::ElideLeft: return ellipsis + tailOf(text, kRowChars);
    // Half the budget goes to each end, so the result has at most 256 + 1 + 256 characters.
    case Qt::ElideMiddle: return headOf(text, kRowChars / 2) + ellipsis + tailOf(text, kRowChars / 2);
    case Qt::ElideRight: return headOf(text, kRowChars) + ellipsis;
    case Qt::ElideNone: break;
    }
    return headOf(text, kRowChars);
}

QString elideRow(const QFontMetrics &metrics, const QString &text, Qt::TextElideMode mode, int width)
{
    // The same mode goes to both steps, so the cut and the elision fall on the same part of the
    // text.
    return metrics.elidedText(rowText(text, mode), mode, width);
}

} // namespace shadow
