#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Single-colour SVG icons, recoloured and rendered at the screen's device pixel
// ratio, from one process-wide cache that every theme or accent switch empties.
// The SVGs draw with currentColor; "filled" also paints their fill="none" parts.
namespace icons {

// The cache key: two requests share an entry only when all five are equal.
struct IconKey {
    QString path;
    QRgb colour = 0; // with its alpha
    QSize size;      // logical
    int scaleStep = 4;
    int mode = 0; // 0 outline, 1 filled

    bool operator==(const IconKey &other) const = default;
};
size_t qHash(const IconKey &key, size_t seed = 0) noexcept;

// The device pixel ratio in quarters, rounded and clamped to 1..255.
int scaleStepFor(double devicePixelRatio);

// Null for an empty size, a file that cannot be read or an SVG that renders to
// nothing; such results are not cached.
QPixmap pixmap(const QString &path, const QColor &colour, const QSize &size);
QPixmap filledPixmap(const QString &path, const QColor &colour, const QSize &size);
void clearCache();

// ":/icons/heart.svg" in the theme's textTertiary / filled in its favorite colour.
QPixmap heartPixmap(const QSize &size);
QPixmap heartFilledPixmap(const QSize &size);
// Normal in textTertiary, Selected in textOnAccent, size x size.
QIcon listIcon(const QString &path, int size);
QIcon folderIcon(int size);
// An SVG in its own colours at a logical height, aspect kept; not cached.
QPixmap svgPixmapForHeight(const QString &path, int height);

// For measurements: entries now, and lookups that found or missed an entry
// since the process started.
struct CacheStats {
    int entries = 0;
    quint64 hits = 0;
    quint64 misses = 0;
};
CacheStats cacheStats();

} // namespace icons
