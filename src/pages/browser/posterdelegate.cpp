/*
 * Draws a grid item as layers over one translated painter: picture or placeholder, bottom
 * gradient, title and badges, then the border and hover rings. A paint looks for a scaled poster
 * first, then for the source image in the shared image service, and asks the service to fetch it
 * only when both are missing. The service's signals settle the in-flight and failure records that
 * decide whether a URL may be requested again. Posters are cached by URL alone, so a change of
 * cell size or spacing has to empty the caches. The owner feeds in hover progress and brackets a
 * pass with limitScaling() to spread the scaling over several frames.
 */
#include "pages/browser/posterdelegate.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "imagecache/service.h"
#include "pages/browser/contentmodel.h"
#include "theme/icons.h"
#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/ratingbadge.h"

namespace xui {

namespace {

// Counted in KiB because posterPixmap() states its costs in KiB; the two units must change
// together.
constexpr int kPosterCacheKiB = 65536; // 64 MiB of scaled pixels
constexpr double kOuterRadius = 12;
constexpr int kRing = 3;
// The outer radius less the ring, 12 - 3 = 9, which keeps both outlines concentric and the ring
// equally thick around the corners.
constexpr double kInnerRadius = 9;
constexpr double kHoverZoom = 0.2;
constexpr double kHoverEpsilon = 0.001;
constexpr int kBandHeight = 78;
constexpr int kTitleInset = 12;
constexpr int kTitleBottom = 10;
constexpr int kBadgeInset = 8;
constexpr int kDiscSide = 22;
// Measured from the card's right edge to the disc's left edge: 30 - 22 leaves a gap of 8, the same
// as kBadgeInset on the other side.
constexpr int kDiscRight = 30;
constexpr int kDiscAlpha = 112;
constexpr int kHeartSide = 16;
constexpr int kMaxFailures = 2; // a third failure stops the requests
constexpr QPainter::RenderHints kHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// Width fills the high 32 bits and height the low ones, so 168x252 and 252x168 get different keys.
// The casts through quint32 keep a negative height from spreading its sign into the width's half.
quint64 sizeKey(int width, int height)
{
    return (quint64(quint32(width)) << 32) | quint32(height);
}

QPainterPath outerShape(double width, double height)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, height), kOuterRadius, kOuterRadius);
    return path;
}

QPainterPath innerShape(double width, double height)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(kRing, kRing, width - 2 * kRing, height - 2 * kRing), kInnerRadius, kInnerRadius);
    return path;
}

// A transparent pixmap of the logical size at the ratio.
QPixmap blankPixmap(int width, int height, double ratio)
{
    QPixmap pixmap(qMax(1, qRound(width * ratio)), qMax(1, qRound(height * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A picture cut to the card's inner shape once, as the card shows it, so that
// a card at rest draws it without clipping to a path at every paint.
QPixmap innerCut(const QPixmap &picture, int width, int height)
{
    // A null picture has no pixels to paint on, so it goes back as it is and the caller's isNull()
    // test still works.
    if (picture.isNull())
        return picture;
    QPixmap cut(picture.size());
    cut.setDevicePixelRatio(picture.devicePixelRatio());
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHints(kHints);
    painter.setClipPath(innerShape(width, height));
    painter.drawPixmap(0, 0, picture);
    return cut;
}

// Draws a card-sized pixmap at (x, y) in bands of a few thousand pixels: the
// raster engine hands a larger blend to its worker threads, which for a card
// costs many times the blend itself. Fractional pixel ratios, whose bands
// would not meet on whole device pixels, draw it whole.
void drawInBands(QPainter *painter, int x, int y, const QPixmap &pixmap)
{
    constexpr int kBandPixels = 8192;
    const double ratio = pixmap.devicePixelRatio();
    const int whole = qRound(ratio);
    if (pixmap.isNull() || whole < 1 || !qFuzzyCompare(ratio, double(whole))) {
        painter->drawPixmap(x, y, pixmap);
        return;
    }
    // Rows are device pixels, rounded down to a multiple of the ratio so that a band starts on a
    // whole logical pixel. A pixmap 168 wide at ratio 1 gets 8192 / 168 = 48 rows; at ratio 2 it
    // is 336 wide and gets 24 rows, or 12 logical ones. The lower limit of one logical row keeps
    // the loop advancing when a pixmap is wider than 8192.
    const int rows = qMax(whole, kBandPixels / qMax(1, pixmap.width()) / whole * whole);
    for (int top = 0; top < pixmap.height(); top += rows) {
        const int band = qMin(rows, pixmap.height() - top);
        painter->drawPixmap(QRectF(x, y + top / ratio, pixmap.width() / ratio, band / ratio), pixmap,
                            QRectF(0, top, pixmap.width(), band));
    }
}

// Loaded from the resources at the first call and kept for the life of the program.
const QImage &placeholderImage()
{
    static const QImage image(QStringLiteral(":/images/preview.png"));
    return image;
}

} // namespace

PosterDelegate::PosterDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    m_posters.setMaxCost(kPosterCacheKiB);
    // The gradient and border pixmaps have theme colours painted into them, so they cannot outlive
    // a mode change. The accent ring is filled afresh in paint() and needs no clearing for a new
    // scheme.
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] { clearCache(); });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] { m_posters.clear(); });
    imagecache::Service *images = imagecache::Service::instance();
    // Only the bookkeeping is done here: the image is ignored, and the next paint or prefetch
    // takes it from the service's cache. A success also wipes earlier failures, so the count is of
    // failures in a row.
    connect(images, &imagecache::Service::imageReady, this, [this](const QString &url, const QImage &) {
        m_inFlight.remove(url);
        m_failures.remove(url);
    });
    connect(images, &imagecache::Service::imageFailed, this, [this](const QString &url) {
        // The service is shared, so a failure counts only if this delegate was waiting for the
        // URL. One that arrives after clearCache() is ignored unless the URL has been requested
        // again.
        if (m_inFlight.remove(url))
            ++m_failures[url];
    });
}

double PosterDelegate::deviceRatio()
{
    // Qt gives the highest ratio among the screens here, so cached pixmaps have enough pixels for
    // the densest one. Without an application object the ratio is 1.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QSize PosterDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cellSize;
}

void PosterDelegate::setCellSize(QSize size)
{
    if (size == m_cellSize)
        return;
    m_cellSize = size;
    // Neither the poster key nor the placeholder key holds the full card size, so old entries
    // would be found again and drawn at the wrong size.
    clearCache();
}

void PosterDelegate::setSpacing(QSize spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    clearCache();
}

void PosterDelegate::setHoverProgress(const QPersistentModelIndex &index, double progress)
{
    // An index that a model reset has invalidated is ignored, so an entry has to be removed before
    // the reset, while its index is still valid.
    if (!index.isValid())
        return;
    if (progress > kHoverEpsilon)
        m_hover.insert(index, qMin(progress, 1.0));
    else
        m_hover.remove(index);
}

double PosterDelegate::hoverProgress(const QModelIndex &index) const
{
    return m_hover.value(QPersistentModelIndex(index), 0.0);
}

// Forgetting the requests and failures lets every URL be asked for again, even one that had used
// up its attempts. Hover progress is kept, since it does not depend on size or theme.
void PosterDelegate::clearCache()
{
    m_posters.clear();
    m_placeholders.clear();
    m_gradients.clear();
    m_borders.clear();
    m_inFlight.clear();
    m_failures.clear();
}

QSize PosterDelegate::cardSize() const
{
    // A cell of 180x268 with spacing 12x16 gives a card of 168x252. The minimum of 1 keeps the
    // scaling valid when the spacing is as large as the cell.
    return QSize(qMax(1, m_cellSize.width() - m_spacing.width()), qMax(1, m_cellSize.height() - m_spacing.height()));
}

void PosterDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    const QRect &rect = option.rect;
    const int width = rect.width() - m_spacing.width();
    const int height = rect.height() - m_spacing.height();
    const double hover = m_hover.value(QPersistentModelIndex(index), 0.0);

    const QPainter::RenderHints entryHints = painter->renderHints();
    painter->save();
    painter->setRenderHints(kHints);
    // From here on the origin is the card's top left corner: the full horizontal spacing is
    // skipped, but only half of the vertical one, so 12x16 moves it by 12 and 8.
    painter->translate(rect.x() + m_spacing.width(), rect.y() + m_spacing.height() / 2);
    const QPainterPath outer = outerShape(width, height);
    const QPainterPath inner = innerShape(width, height);

    // Picture, zoomed about the centre while hovered; the overflow is clipped.
    // The cached pictures are cut to the inner shape already, so a card at rest
    // draws its picture as it is.
    QPixmap picture;
    const QString url = index.data(ContentModel::ImageRole).toString();
    if (!url.isEmpty()) {
        // A null poster has two causes. A deferred one already has its image in the service and
        // only waits to be scaled, so just the other case leads to a request.
        bool deferred = false;
        picture = posterPixmap(url, &deferred);
        if (picture.isNull() && !deferred)
            requestPoster(url);
    }
    if (picture.isNull())
        picture = placeholderPixmap(width, height);
    if (!picture.isNull() && hover > kHoverEpsilon) {
        painter->save();
        painter->setClipPath(inner, Qt::ReplaceClip);
        // At full hover a card 168 wide draws its picture 201.6 wide from x = -16.8. Growing about
        // the centre also pushes the picture's transparent rim out of the clip, so no gap shows
        // inside the ring.
        const double scale = 1.0 + kHoverZoom * hover;
        painter->drawPixmap(
            QRectF((width - width * scale) / 2, (height - height * scale) / 2, width * scale, height * scale), picture,
            QRectF(QPointF(0, 0), QSizeF(picture.size())));
        painter->restore();
    } else if (!picture.isNull()) {
        drawInBands(painter, 0, 0, picture);
    }

    drawInBands(painter, 0, 0, gradientPixmap(width, height));

    // The title, the pill and the heart lie inside the inner shape, so they
    // need no clip to it.
    painter->save();
    const theme::Theme *t = theme::current();
    const QString name = index.data(ContentModel::NameRole).toString();
    if (!name.isEmpty()) {
        const QFont font = typography::overlineLarge();
        painter->setFont(font);
        painter->setPen(theme::parseColor(t->mediaText));
        const int textWidth = width - 2 * kTitleInset;
        const QString elided = shadow::elideRow(QFontMetrics(font), name, Qt::ElideRight, textWidth);
        // The text sits on the bottom of a box that ends 10 above the card's edge: for a height of
        // 252 it spans 174 to 242, within the gradient band.
        painter->drawText(QRect(kTitleInset, height - kBandHeight, textWidth, kBandHeight - kTitleBottom),
                          Qt::AlignLeft | Qt::AlignBottom, elided);
    }
    RatingBadge::paintAt(painter, QPointF(kBadgeInset, kBadgeInset), index.data(ContentModel::RatingRole).toDouble());
    if (index.data(ContentModel::FavoriteRole).toBool()) {
        QColor disc = theme::parseColor(t->mediaScrim);
        disc.setAlpha(kDiscAlpha);
        painter->setPen(Qt::NoPen);
        painter->setBrush(disc);
        painter->drawEllipse(QRectF(width - kDiscRight, kBadgeInset, kDiscSide, kDiscSide));
        const QPixmap heart = icons::heartFilledPixmap(QSize(kHeartSide, kHeartSide));
        if (!heart.isNull()) {
            const int inset = (kDiscSide - kHeartSide) / 2;
            painter->drawPixmap(width - kDiscRight + inset, kBadgeInset + inset, heart);
        }
    }
    painter->restore();

    drawInBands(painter, 0, 0, borderPixmap(width, height));

    if (hover > kHoverEpsilon) {
        // The hover progress becomes the ring's opacity, so it fades in over the border, which has
        // the same shape. Its colour changes from frame to frame, which is why it is not kept as a
        // pixmap.
        QColor ring = theme::parseColor(t->accent(theme::currentScheme()).base);
        ring.setAlphaF(float(hover));
        painter->fillPath(outer.subtracted(inner), ring);
    }

    painter->restore();
    painter->setRenderHints(~entryHints, false);
    painter->setRenderHints(entryHints, true);
}

QPixmap PosterDelegate::coverPixmap(const QImage &image, int width, int height, double ratio)
{
    const int tw = qMax(1, int(width * ratio));
    const int th = qMax(1, int(height * ratio));
    // Expanding makes the image at least as large as the target in both directions, and the
    // surplus is cut off. A 300x400 image for a 168x252 card at ratio 1 becomes 189x252; of the 21
    // extra columns 10 are dropped on the left and 11 on the right.
    QImage scaled = image.scaled(tw, th, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (scaled.width() != tw || scaled.height() != th) {
        const int dx = scaled.width() - tw;
        const int dy = scaled.height() - th;
        scaled = scaled.copy(dx > 1 ? dx / 2 : 0, dy > 1 ? dy / 2 : 0, tw, th);
    }
    QPixmap pixmap(scaled.size());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(kHints);
    painter.drawImage(QRectF(0, 0, width, height), scaled);
    return pixmap;
}

// Starting and lifting a bound both reset the deferred flag, so a caller must read
// scalingDeferred() before it lifts the bound. An invalid clock stands for no bound.
void PosterDelegate::limitScaling(int milliseconds)
{
    m_scalingLimitMs = milliseconds;
    m_scaledSinceLimit = false;
    m_scalingDeferred = false;
    if (milliseconds >= 0)
        m_scalingClock.start();
    else
        m_scalingClock.invalidate();
}

QPixmap PosterDelegate::posterPixmap(const QString &url, bool *deferred) const
{
    // A cached poster costs no scaling, so it is returned whatever the bound. The caller gets a
    // copy, because a later insert may evict the cached object.
    if (const QPixmap *cached = m_posters.object(url))
        return *cached;
    const QImage image = imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster);
    if (image.isNull())
        return {};
    // The time is checked before a poster is scaled, not during it, so a pass can overrun by one
    // poster. With a bound of 6 ms and 4 ms per poster, two are scaled and the third, at 8 ms, is
    // deferred. The first is exempt, so that repeated passes always get further.
    if (m_scalingClock.isValid() && m_scaledSinceLimit && m_scalingClock.elapsed() >= m_scalingLimitMs) {
        m_scalingDeferred = true;
        if (deferred)
            *deferred = true;
        return {};
    }
    m_scaledSinceLimit = true;
    const QSize card = cardSize();
    const QPixmap pixmap =
        innerCut(coverPixmap(image, card.width(), card.height(), deviceRatio()), card.width(), card.height());
    qint64 bytes = qint64(pixmap.width()) * pixmap.height();
    if (pixmap.depth() >= 16)
        bytes *= pixmap.depth() / 8;
    // A 168x252 poster of 32 bits takes 169344 bytes and costs 165, so about 397 of them fit. The
    // minimum of 1 stops tiny pixmaps from counting as free.
    const int cost = int(qMax<qint64>(1, bytes / 1024));
    // Too large to keep: shown, but scaled again at the next paint.
    m_posters.insert(url, new QPixmap(pixmap), cost);
    // The local pixmap is returned because the cache owns the inserted one and deletes it at once
    // when its cost exceeds the maximum.
    return pixmap;
}

void PosterDelegate::requestPoster(const QString &url) const
{
    if (url.isEmpty() || m_inFlight.contains(url) || m_failures.value(url) > kMaxFailures)
        return;
    // Recorded before the fetch, so that a reply given during the call still finds its entry.
    // Until a reply or clearCache() removes it, repeated paints of the card send no second
    // request.
    m_inFlight.insert(url);
    imagecache::Service::instance()->fetch(url, imagecache::Kind::Poster);
}

void PosterDelegate::prefetch(const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const QString url = index.data(ContentModel::ImageRole).toString();
    if (url.isEmpty() || m_posters.contains(url))
        return;
    // An image the service already holds is scaled now, within the current bound, and its pixmap
    // is wanted only for the cache. If the bound defers it, scalingDeferred() tells the caller to
    // run another pass.
    if (imagecache::Service::instance()->cachedImage(url, imagecache::Kind::Poster).isNull())
        requestPoster(url);
    else
        posterPixmap(url);
}

QPixmap PosterDelegate::placeholderPixmap(int width, int height) const
{
    // The width alone is the key, which holds only while cards of one width share one height;
    // setCellSize() and setSpacing() clear the entries when that may change.
    const auto found = m_placeholders.constFind(width);
    if (found != m_placeholders.constEnd())
        return *found;
    const QPixmap pixmap = innerCut(coverPixmap(placeholderImage(), width, height, deviceRatio()), width, height);
    m_placeholders.insert(width, pixmap);
    return pixmap;
}

QPixmap PosterDelegate::gradientPixmap(int width, int height) const
{
    const quint64 key = sizeKey(width, height);
    const auto found = m_gradients.constFind(key);
    if (found != m_gradients.constEnd())
        return *found;
    QPixmap pixmap = blankPixmap(width, height, deviceRatio());
    {
        // The inner block ends the painter before the pixmap is shared with the hash and the
        // caller.
        QPainter painter(&pixmap);
        painter.setRenderHints(kHints);
        painter.setClipPath(innerShape(width, height));
        QLinearGradient band(0, height - kBandHeight, 0, height);
        const QColor base = theme::parseColor(theme::current()->posterPlaceholderBg);
        // Alpha starts at 0, so the band has no visible upper edge, and climbs to 232 of 255
        // behind the title. On a card 252 high the band starts at 174, and the stop at 0.44 with
        // alpha 70 lies near 208.
        const struct {
            double stop;
            int alpha;
        } kStops[] = {{0.0, 0}, {0.1, 4}, {0.26, 22}, {0.44, 70}, {0.62, 135}, {0.82, 200}, {1.0, 232}};
        for (const auto &stop : kStops) {
            QColor colour = base;
            colour.setAlpha(stop.alpha);
            band.setColorAt(stop.stop, colour);
        }
        painter.fillRect(QRectF(0, height - kBandHeight, width, kBandHeight), band);
    }
    m_gradients.insert(key, pixmap);
    return pixmap;
}

QPixmap PosterDelegate::borderPixmap(int width, int height) const
{
    const quint64 key = sizeKey(width, height);
    const auto found = m_borders.constFind(key);
    if (found != m_borders.constEnd())
        return *found;
    QPixmap pixmap = blankPixmap(width, height, deviceRatio());
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(kHints);
        // Taking the inner shape from the outer one leaves only the ring, so the pixmap stays
        // transparent over the picture and title when paint() lays it on top.
        painter.fillPath(outerShape(width, height).subtracted(innerShape(width, height)),
                         theme::parseColor(theme::current()->posterPlaceholderTint));
    }
    m_borders.insert(key, pixmap);
    return pixmap;
}

} // namespace xui
