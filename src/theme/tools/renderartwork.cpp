// Renders the program's artwork from its SVG sources at build time, so the
// repository holds only the drawings:
//
//   renderartwork <source.svg> <target.png> <width>x<height>
//   renderartwork <source.svg> <target.ico> <side>[,<side>...]
//
// An .ico target holds one PNG image per side, as the icon format allows.

#include <cstdio>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QtEndian>

namespace {

QImage render(QSvgRenderer &renderer, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so whatever the drawing leaves uncovered needs this
    // fill to be transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The target rectangle is the whole image, so a drawing of another aspect ratio is stretched
    // to fit.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter must let go of the image before the image leaves the function.
    painter.end();
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Callers name T explicitly because it fixes how many bytes a field takes. Icon fields are
// little-endian on every host.
template <typename T>
void append(QByteArray &out, T value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// Writes a 6-byte header, one 16-byte entry per image, then the PNG data in the same order as the
// entries.
QByteArray icon(QSvgRenderer &renderer, const QList<int> &sides)
{
    QList<QByteArray> images;
    for (int side : sides)
        images.append(png(render(renderer, QSize(side, side))));

    QByteArray out;
    append<quint16>(out, 0);
    append<quint16>(out, 1);
    append<quint16>(out, quint16(images.size()));
    // Offsets count from the start of the file: with three images the first begins at 6 + 16 * 3 =
    // 54, and each later one follows the previous image's last byte.
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = sides.at(i);
        // Width and height have one byte each, and the format reads 0 as 256.
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(0));
        out.append(char(0));
        append<quint16>(out, 1);
        append<quint16>(out, 32);
        append<quint32>(out, quint32(images.at(i).size()));
        append<quint32>(out, offset);
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray &image : images)
        out.append(image);
    return out;
}

int fail(const char *message)
{
    std::fprintf(stderr, "renderartwork: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QGuiApplication, which loads its platform plugin on construction; offscreen
    // lets the build run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The program's own name is the first of the four.
    if (args.size() != 4)
        return fail("usage: renderartwork <source.svg> <target> <size>");

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid())
        return fail("the source is not a valid SVG file");

    QByteArray bytes;
    if (args.at(2).endsWith(QLatin1String(".ico"))) {
        QList<int> sides;
        const QStringList parts = args.at(3).split(QLatin1Char(','));
        for (const QString &part : parts)
            sides.append(part.toInt());
        bytes = icon(renderer, sides);
    } else {
        const QStringList parts = args.at(3).split(QLatin1Char('x'));
        if (parts.size() != 2)
            return fail("a PNG size is <width>x<height>");
        bytes = png(render(renderer, QSize(parts.at(0).toInt(), parts.at(1).toInt())));
    }

    QSaveFile file(args.at(2));
    // QSaveFile replaces the target only in commit(), so a failed write leaves an earlier target
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail("cannot write the target");
    return 0;
}
