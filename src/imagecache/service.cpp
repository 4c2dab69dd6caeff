#include "imagecache/service.h"

#include <limits>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QNetworkReply>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "imagecache/keys.h"
#include "imagecache/servicelog.h"
#include "logger/logger.h"
#include "util/futures.h"
#include "util/workpool.h"

namespace imagecache {

namespace detail {

bool traceEnabled()
{
    return logger::backendTraceEnabled() && logger::lcNetwork().isDebugEnabled();
}

void trace(const QString &line)
{
    if (traceEnabled())
        qCDebug(logger::lcNetwork).noquote() << line;
}

QString loggedUrl(const QString &url)
{
    return logger::redactUrl(QUrl(url, QUrl::TolerantMode));
}

void traceUrl(const char *format, const QString &url)
{
    if (traceEnabled())
        qCDebug(logger::lcNetwork).noquote() << QString::fromLatin1(format).arg(loggedUrl(url));
}

} // namespace detail

namespace {

constexpr int kMinRamMb = 64;
constexpr int kSchemeTraceLength = 12;

bool isHttpUrl(const QString &url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The scheme as the skip trace shows it: what stands before the first colon, cut to
// a few characters so that a long text without a scheme does not flood the log.
QString tracedScheme(const QString &url)
{
    const qsizetype colon = url.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QStringLiteral("(none)");
    return url.left(qMin<qsizetype>(colon, kSchemeTraceLength));
}

// Runs on a pool thread with nothing but the path.
QImage readDiskImage(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

qsizetype imageCost(const QImage &image)
{
    constexpr qsizetype kMaxCost = std::numeric_limits<int>::max();
    return qBound(qsizetype(1), image.sizeInBytes(), kMaxCost);
}

} // namespace

Service::Service(QObject *parent)
    : QObject(parent)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Without a cache location there is no disk cache at all, rather than one
    // below the file system's root or the working folder.
    if (!location.isEmpty())
        m_diskRoot = location + QStringLiteral("/images");
    makeKindFolders(true);

    QSettings settings;
    setRamLimitMb(settings.value(QLatin1String(keys::kRamMb), keys::kDefaultRamMb).toInt());
    setDiskLimitMb(settings.value(QLatin1String(keys::kDiskMb), keys::kDefaultDiskMb).toInt());

    schedulePrune();
}

Service::~Service()
{
    // Running downloads belong to the network access manager; they are stopped
    // here without reaching a service that is half gone.
    const auto replies = m_replies;
    m_replies.clear();
    for (QNetworkReply *reply : replies) {
        if (!reply)
            continue;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

Service *Service::instance()
{
    static QPointer<Service> service;
    if (!service)
        service = new Service(QCoreApplication::instance());
    return service;
}

QString Service::cacheKey(const QString &url, Kind kind)
{
    return QString::number(int(kind)) + QLatin1Char('|') + url;
}

QString Service::diskPath(const QString &url, Kind kind) const
{
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex();
    return m_diskRoot + QLatin1Char('/') + kindName(kind) + QLatin1Char('/') + QString::fromLatin1(digest)
           + fileExtension(kind);
}

void Service::makeKindFolders(bool logFailures)
{
    if (m_diskRoot.isEmpty())
        return;
    for (Kind kind : kAllKinds) {
        const QString folder = m_diskRoot + QLatin1Char('/') + kindName(kind);
        if (!QDir().mkpath(folder) && logFailures)
            qCWarning(logger::lcNetwork).noquote() << QStringLiteral("mkpath failed path=\"%1\"").arg(folder);
    }
}

void Service::fetch(const QString &url, Kind kind)
{
    if (url.isEmpty())
        return;
    if (!isHttpUrl(url)) {
        if (detail::traceEnabled())
            detail::trace(QStringLiteral("skipped reason=unsupported-scheme scheme=\"%1\"").arg(tracedScheme(url)));
        return;
    }

    const QString key = cacheKey(url, kind);
    if (const QImage *hit = m_ram.object(key)) {
        detail::traceUrl("ram hit url=%1", url);
        const QImage image = *hit; // the signal's receivers may change the cache
        emit imageReady(url, image);
        return;
    }
    if (m_replies.contains(key) || m_queuedKeys.contains(key) || m_pending.contains(key)) {
        detail::traceUrl("in flight url=%1", url);
        return;
    }

    const QString path = diskPath(url, kind);
    if (!QFileInfo::exists(path)) {
        requestNetwork(url, kind);
        return;
    }
    m_pending.insert(key);
    QFuture<QImage> read = QtConcurrent::run(util::workPool(), util::handOver([path] { return readDiskImage(path); }));
    util::thenOn(read, this, [this, url, kind, key](const QImage &image) { onDiskRead(url, kind, key, image); });
}

void Service::onDiskRead(const QString &url, Kind kind, const QString &key, const QImage &image)
{
    m_pending.remove(key);
    if (image.isNull()) {
        // An unreadable copy: the download writes a fresh one over it.
        requestNetwork(url, kind);
        return;
    }
    detail::traceUrl("disk hit url=%1", url);
    insertIntoRam(key, image);
    emit imageReady(url, image);
}

void Service::insertIntoRam(const QString &key, const QImage &image)
{
    // Too large for the whole cache: QCache stores nothing and drops an older entry.
    m_ram.insert(key, new QImage(image), imageCost(image));
}

QImage Service::cachedImage(const QString &url, Kind kind)
{
    if (url.isEmpty())
        return QImage();
    const QImage *hit = m_ram.object(cacheKey(url, kind));
    return hit ? *hit : QImage();
}

void Service::setPlaylistId(const QString &id)
{
    m_playlistId = id;
}

void Service::setRamLimitMb(int mb)
{
    m_ram.setMaxCost(qsizetype(qMax(mb, kMinRamMb)) * detail::kBytesPerMb);
}

int Service::ramLimitMb() const
{
    return int(m_ram.maxCost() / detail::kBytesPerMb);
}

void Service::setDiskLimitMb(int mb)
{
    m_diskLimitBytes = qint64(qMax(mb, 0)) * detail::kBytesPerMb;
}

void Service::clear()
{
    cancelAll();
    m_ram.clear();
    if (!m_diskRoot.isEmpty())
        QDir(m_diskRoot).removeRecursively();
    makeKindFolders(false);
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("cleared image cache");
}

} // namespace imagecache
