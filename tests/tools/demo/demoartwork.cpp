/*
 * Paints the demo's placeholder pictures and encodes them as PNG. png() calls draw(), which makes
 * a transparent image of the shape's fixed size, derives a base colour from a hash of the title
 * and hands over to one painter function per shape. Those functions share the helpers for
 * gradient, circles and initials, and set pen, brush and font on the one painter themselves, so
 * each must set what it needs before drawing.
 */
#include "tools/demo/demoartwork.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace testsupport {

namespace {

// FNV-1a over the UTF-16 text: unlike qHash, the same in every run.
quint32 stableHash(const QString &text)
{
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on. An empty text returns this
    // start value.
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

// Different bits of the hash choose hue 0 to 359, saturation 120 to 199 and value 150 to 209. The
// limits keep the colour strong enough to tell cards apart and dark enough for white text.
QColor baseColour(const QString &title)
{
    const quint32 hash = stableHash(title);
    return QColor::fromHsv(int(hash % 360), 120 + int((hash >> 9) % 80), 150 + int((hash >> 17) % 60));
}

// Up to two letters: the first of the first two words.
QString initials(const QString &title)
{
    QString letters;
    // Skipping empty parts means that no word is empty, so at(0) below is valid even with double
    // spaces.
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const QChar first = word.at(0);
        // A word that starts with a symbol is passed over without using up one of the two places:
        // "Rock & Roll" gives "RR".
        if (!first.isLetterOrNumber())
            continue;
        letters += first.toUpper();
        if (letters.size() == 2)
            break;
    }
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

// Sizes are in pixels, so the text keeps its proportion to the fixed image sizes whatever the
// screen's resolution.
QFont font(int pixelSize, bool bold)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void drawInitials(QPainter &painter, const QRectF &rect, const QString &title, int pixelSize)
{
    painter.setPen(Qt::white);
    painter.setFont(font(pixelSize, true));
    painter.drawText(rect, Qt::AlignCenter, initials(title));
}

// The gradient runs straight down or towards the bottom right corner. It ends at less than half
// the colour's brightness, which helps the white titles at the bottom.
void fillGradient(QPainter &painter, const QRectF &rect, const QColor &colour, bool vertical)
{
    QLinearGradient gradient(rect.topLeft(), vertical ? rect.bottomLeft() : rect.bottomRight());
    gradient.setColorAt(0, colour.lighter(115));
    gradient.setColorAt(1, colour.darker(220));
    painter.fillRect(rect, gradient);
}

// Two soft circles, placed by the title, so that cards of one colour still differ.
void decorate(QPainter &painter, const QRectF &rect, const QString &title)
{
    // The added character gives a hash other than the one behind the base colour, so circle
    // positions are not tied to the hue.
    const quint32 hash = stableHash(title + QLatin1Char('#'));
    // Radii follow the shorter side: on a 300 by 450 poster they are 165 and 105 px.
    const qreal unit = qMin(rect.width(), rect.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawEllipse(QPointF(rect.width() * ((hash % 100) / 100.0), rect.height() * (((hash >> 8) % 60) / 100.0)),
                        unit * 0.55, unit * 0.55);
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawEllipse(QPointF(rect.width() * (((hash >> 16) % 100) / 100.0), rect.height() * 0.8), unit * 0.35,
                        unit * 0.35);
}

void drawLogo(QPainter &painter, const QRectF &rect, const QString &title, const QColor &colour)
{
    const QRectF card = rect.adjusted(8, 8, -8, -8);
    QPainterPath path;
    path.addRoundedRect(card, 36, 36);
    // The clip cuts gradient and circles to the rounded card and leaves the corners transparent.
    // It is lifted before the text is drawn.
    painter.setClipPath(path);
    fillGradient(painter, card, colour, true);
    decorate(painter, card, title);
    painter.setClipping(false);
    // On the 240 px card the initials are 86 px high and centred in the upper three quarters; the
    // title wraps in the part below 62 percent.
    drawInitials(painter, card.adjusted(0, 0, 0, -card.height() * 0.25), title, int(card.height() * 0.36));
    painter.setPen(Qt::white);
    painter.setFont(font(22, true));
    painter.drawText(card.adjusted(14, card.height() * 0.62, -14, -12), Qt::AlignCenter | Qt::TextWordWrap, title);
}

void drawCard(QPainter &painter, const QRectF &rect, const QString &title, const QString &caption, const QColor &colour,
              bool upright)
{
    fillGradient(painter, rect, colour, upright);
    decorate(painter, rect, title);
    const qreal margin = rect.width() * 0.07;
    if (upright) {
        // The grid lays a rating badge over a poster's top corner and its own
        // caption over the bottom: the title and its line stay in the middle band.
        const QRectF titleRect(margin, rect.height() * 0.16, rect.width() - 2 * margin, rect.height() * 0.38);
        painter.setPen(Qt::white);
        painter.setFont(font(38, true));
        // Bottom alignment lets a wrapped title grow upwards, so the caption below keeps its
        // place. On a poster the title's box ends at 243 px and the caption starts at 251.
        painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, title);
        painter.setPen(QColor(255, 255, 255, 200));
        painter.setFont(font(20, false));
        painter.drawText(QRectF(margin, titleRect.bottom() + 8, titleRect.width(), 40), Qt::AlignLeft | Qt::AlignTop,
                         caption);
        return;
    }
    // Caption and title share one box, held apart by top and bottom alignment.
    const QRectF text = rect.adjusted(margin, margin, -margin, -margin);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setFont(font(22, false));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, caption);
    painter.setPen(Qt::white);
    painter.setFont(font(44, true));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, title);
}

void drawAvatar(QPainter &painter, const QRectF &rect, const QString &title, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(rect);
    drawInitials(painter, rect, title, int(rect.height() * 0.4));
}

} // namespace

QSize DemoArtwork::size(Shape shape)
{
    switch (shape) {
    case Shape::Logo: return {256, 256};
    case Shape::Poster: return {300, 450};
    case Shape::Backdrop: return {640, 360};
    case Shape::Avatar: return {128, 128};
    }
    // Reached for a value outside the enum; the empty size then gives a null image.
    return {};
}

QImage DemoArtwork::draw(Shape shape, const QString &title, const QString &caption)
{
    QImage image(size(shape), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and logo and avatar do not cover their corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF rect(QPointF(0, 0), QSizeF(image.size()));
    const QColor colour = baseColour(title);
    switch (shape) {
    case Shape::Logo: drawLogo(painter, rect, title, colour); break;
    case Shape::Poster: drawCard(painter, rect, title, caption, colour, true); break;
    case Shape::Backdrop: drawCard(painter, rect, title, caption, colour, false); break;
    case Shape::Avatar: drawAvatar(painter, rect, title, colour); break;
    }
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

QByteArray DemoArtwork::png(Shape shape, const QString &title, const QString &caption)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    draw(shape, title, caption).save(&buffer, "PNG");
    return bytes;
}

} // namespace testsupport
