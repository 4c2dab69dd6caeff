/*
 * Turns SVG files into pixmaps of one colour and keeps the results in a shared, mutex-guarded
 * cache. The outline and filled requests meet in render, which looks up the key, renders on a miss
 * and stores the result. The first request also connects the cache to the theme notifier, so that
 * a mode or accent change empties it. The heart and list helpers pick their colours from the
 * current theme on each call, while svgPixmapForHeight keeps the file's own colours and bypasses
 * the cache.
 */
#include "theme/icons.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

namespace icons {

namespace {

// Emptied whole when it would grow past this: no bookkeeping of eviction order.
constexpr qsizetype kMaxEntries = 256;
constexpr char kHeartIcon[] = ":/icons/heart.svg";
constexpr char kFolderIcon[] = ":/icons/folder.svg";

enum Mode {
    Outline = 0,
    Filled = 1
};

// `mutex` guards all the other fields, the counters included.
struct Cache {
    QMutex mutex;
    std::unique_ptr<QHash<IconKey, QPixmap>> map; // made on the first insertion
    bool hooked = false;
    quint64 hits = 0;
    quint64 misses = 0;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// The caller must already hold the mutex. The map object itself is kept for reuse.
void discardLocked(Cache &c)
{
    if (c.map)
        c.map->clear();
}

// Takes the mutex itself, which is not recursive: calling this with the lock held would deadlock.
void discard()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    discardLocked(c);
}

// A switch empties the cache before any widget renders its icons again: the
// notifier's first signals reach this before the widgets' appearance hooks.
void connectThemeHook()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    // The flag is tested and set under the lock, so concurrent first calls still connect the
    // signals once.
    if (c.hooked)
        return;
    c.hooked = true;
    theme::ThemeNotifier *notifier = theme::notifier();
    // A direct connection runs discard inside the emit; a queued one would leave old entries in
    // place until the event loop ran.
    QObject::connect(notifier, &theme::ThemeNotifier::modeChanged, notifier, &discard, Qt::DirectConnection);
    QObject::connect(notifier, &theme::ThemeNotifier::schemeChanged, notifier, &discard, Qt::DirectConnection);
}

double applicationRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// Rounds to the nearest pixel: 15 logical at ratio 1.25 is 18.75, so 19.
int devicePixels(int logical, double ratio)
{
    return int(std::lround(logical * ratio));
}

QPixmap transparentPixmap(const QSize &logical, double ratio)
{
    QPixmap pixmap(devicePixels(logical.width(), ratio), devicePixels(logical.height(), ratio));
    // With the ratio set, a painter on this pixmap works in logical units, which is why paintSvg
    // gets the logical size.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void paintSvg(QSvgRenderer &renderer, QPixmap &target, const QSizeF &logical, double opacity)
{
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    renderer.render(&painter, QRectF(QPointF(0, 0), logical));
}

QPixmap render(const QString &path, const QColor &colour, const QSize &size, Mode mode)
{
    if (size.width() < 1 || size.height() < 1)
        return QPixmap();
    connectThemeHook();

    const double ratio = applicationRatio();
    // The alpha is part of the key, so one colour at two opacities makes two entries. A ratio of
    // 1.5 gives step 6; without an application the step is 4, matching the ratio of 1.0.
    const IconKey key{path, colour.rgba(), size, qGuiApp ? scaleStepFor(ratio) : 4, mode};
    Cache &c = cache();
    {
        QMutexLocker lock(&c.mutex);
        if (c.map) {
            const auto found = c.map->constFind(key);
            if (found != c.map->constEnd()) {
                ++c.hits;
                return found.value();
            }
        }
        // Counted before the file is opened, so requests that fail below count as misses too, and
        // do so again on each retry.
        ++c.misses;
    }

    // Read and render without the lock: two callers missing on one key both
    // render, and the later insertion wins.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    QByteArray svg = file.readAll();
    // This must come before the currentColor replacement: it turns the empty fills into
    // currentColor, which the next step then swaps for the real colour.
    if (mode == Filled)
        svg.replace(QByteArrayLiteral("fill=\"none\""), QByteArrayLiteral("fill=\"currentColor\""));
    // Only the RGB part goes into the SVG text; the alpha is applied as painter opacity in
    // paintSvg.
    svg.replace(QByteArrayLiteral("currentColor"), colour.name(QColor::HexRgb).toLatin1());

    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap result = transparentPixmap(size, ratio);
    paintSvg(renderer, result, QSizeF(size), colour.alphaF());
    if (result.isNull())
        return result;

    QMutexLocker lock(&c.mutex);
    if (!c.map)
        c.map = std::make_unique<QHash<IconKey, QPixmap>>();
    // At 256 entries the map is emptied and the new pixmap becomes its only entry, so the size
    // never passes 256.
    if (c.map->size() >= kMaxEntries)
        c.map->clear();
    c.map->insert(key, result);
    return result;
}

QColor themeColour(const char *text)
{
    return QColor::fromString(QLatin1String(text));
}

} // namespace

size_t qHash(const IconKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.path, key.colour, key.size.width(), key.size.height(), key.scaleStep, key.mode);
}

int scaleStepFor(double devicePixelRatio)
{
    // Ratio 1.25 gives step 5 and 2.0 gives 8; anything that rounds below 1 becomes 1.
    const long step = std::lround(devicePixelRatio * 4);
    return int(std::clamp(step, 1L, 255L));
}

QPixmap pixmap(const QString &path, const QColor &colour, const QSize &size)
{
    return render(path, colour, size, Outline);
}

QPixmap filledPixmap(const QString &path, const QColor &colour, const QSize &size)
{
    return render(path, colour, size, Filled);
}

void clearCache()
{
    // The hook is connected before discarding and has released the mutex by the time discard takes
    // it.
    connectThemeHook();
    discard();
}

QPixmap heartPixmap(const QSize &size)
{
    return pixmap(QLatin1String(kHeartIcon), themeColour(theme::current()->textTertiary), size);
}

QPixmap heartFilledPixmap(const QSize &size)
{
    return filledPixmap(QLatin1String(kHeartIcon), themeColour(theme::current()->favorite), size);
}

// Both pixmaps take their colours now. An icon already handed out keeps them after a theme switch,
// so the caller has to ask for a new one.
QIcon listIcon(const QString &path, int size)
{
    const QSize side(size, size);
    QIcon icon;
    icon.addPixmap(pixmap(path, themeColour(theme::current()->textTertiary), side), QIcon::Normal, QIcon::Off);
    icon.addPixmap(pixmap(path, themeColour(theme::current()->textOnAccent), side), QIcon::Selected, QIcon::Off);
    return icon;
}

QIcon folderIcon(int size)
{
    return listIcon(QLatin1String(kFolderIcon), size);
}

QPixmap svgPixmapForHeight(const QString &path, int height)
{
    QSvgRenderer renderer(path);
    const QSize natural = renderer.defaultSize();
    // Also catches an SVG that failed to load, and keeps the division below away from zero.
    if (natural.height() <= 0)
        return QPixmap();
    const double ratio = applicationRatio();
    // A 50 x 30 drawing at height 20 gets width 33, the fraction being dropped. A very narrow one
    // can reach width 0, which makes the pixmap null and skips the painting.
    const int width = int(natural.width() * (double(height) / natural.height()));
    QPixmap result = transparentPixmap(QSize(width, height), ratio);
    if (!result.isNull())
        paintSvg(renderer, result, QSizeF(width, height), 1.0);
    return result;
}

CacheStats cacheStats()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    return CacheStats{c.map ? int(c.map->size()) : 0, c.hits, c.misses};
}

} // namespace icons
