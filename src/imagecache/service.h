#pragma once

#include <atomic>

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

#include "imagecache/kind.h"

class QNetworkReply;

namespace net {
class ReceivedBody;
}

namespace imagecache {

// The one source of remote pictures (posters, thumbnails, backdrops, channel logos).
// A view calls fetch and keeps the answers whose URL it waits for: imageReady or
// imageFailed is broadcast to every connected view, once per request however many
// views asked for it meanwhile. Item delegates read the memory cache directly with
// cachedImage.
//
// Two caches stand in front of the network: decoded images in memory, bounded by
// their size in bytes and evicted least recently used first, and one downscaled,
// re-encoded copy per URL and kind on disk under the cache location ("/images",
// one folder per kind, files named by the MD5 of the URL). Disk reads, decodes and
// prunes run on the global thread pool; everything else, and every call, on the
// GUI thread.
class Service : public QObject {
    Q_OBJECT
public:
    explicit Service(QObject *parent = nullptr);
    ~Service() override;

    // The process-wide service, created on first use as a child of the application.
    static Service *instance();

    // The kind's number, "|", then the URL exactly as passed.
    static QString cacheKey(const QString &url, Kind kind);
    // <root>/<kind folder>/<md5 of the URL>.jpg (.png for icons).
    QString diskPath(const QString &url, Kind kind) const;

    // Answers from memory (before returning), disk or network with one of the two
    // signals. Empty URLs and schemes other than http and https get no answer.
    void fetch(const QString &url, Kind kind);
    // The memory cache's image for the URL and kind, or a null image.
    QImage cachedImage(const QString &url, Kind kind);

    // Downloads started afterwards use this playlist's request options.
    void setPlaylistId(const QString &id);
    // At least 64 MB; evicts at once down to the new limit.
    void setRamLimitMb(int mb);
    int ramLimitMb() const;
    // 0 or less switches pruning off. Starts no prune by itself.
    void setDiskLimitMb(int mb);

    // Brings the disk cache under its limit on the thread pool, removing the files
    // written longest ago first. Requests during a running prune fold into one rerun.
    void prune();
    // Drops the waiting downloads without an answer and aborts the running ones,
    // which end with imageFailed.
    void cancelAll();
    // Empties the memory cache and the disk cache, after cancelAll.
    void clear();

    // The decode task: decodes bytes scaled down to maxHeight, stores the result at
    // path (PNG, or JPEG without alpha) through a save file, and returns the image
    // as stored. A null image when the bytes do not decode; nothing is written then.
    static QImage decodeAndStore(const QByteArray &bytes, const QString &path, int maxHeight, bool storeAsPng);
    // The deletion pass of a prune: removes the oldest files below root until the
    // remaining total is at most limitBytes.
    static void pruneDisk(const QString &root, qint64 limitBytes);

signals:
    void imageReady(const QString &url, const QImage &image);
    void imageFailed(const QString &url);

private:
    void insertIntoRam(const QString &key, const QImage &image);
    void onDiskRead(const QString &url, Kind kind, const QString &key, const QImage &image);
    void makeKindFolders(bool logFailures);

    void requestNetwork(const QString &url, Kind kind);
    void startFetch(const QString &url, Kind kind);
    void onReplyFinished(QNetworkReply *reply, net::ReceivedBody &received, const QString &url, Kind kind,
                         const QString &key);
    void onDecoded(const QString &url, const QString &key, const QImage &image);
    void startNextQueued();

    void schedulePrune();
    void runPruneAsync();
    void onPruneFinished();

    std::atomic_bool m_pruneRunning = false;
    std::atomic_bool m_pruneAgain = false;
    QString m_diskRoot;
    QString m_playlistId;
    qint64 m_diskLimitBytes = 0;
    QCache<QString, QImage> m_ram;
    // Guarded: a reply belongs to its thread's network access manager, which can
    // go first at shutdown and take its replies with it.
    QHash<QString, QPointer<QNetworkReply>> m_replies;
    QSet<QString> m_pending;
    QList<QPair<QString, Kind>> m_queue;
    QSet<QString> m_queuedKeys;
};

} // namespace imagecache
