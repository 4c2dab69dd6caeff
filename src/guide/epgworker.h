#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "storage/connection.h"
#include "storage/writefailure.h"

class QNetworkReply;

namespace net {
class ReceivedBody;
class InflatingDevice;
enum class Compression;
} // namespace net

namespace guide {

// Keeps one playlist's programme guide in that playlist's database: the rows of
// epg_programmes and the six "epg_*" status keys of the meta table. Lives on a
// thread of its own ("EpgWorker", made by EpgManager) with a database connection
// of its own; it is driven only through queued calls of its slots and answers
// only with signals. The manager waits for none of them: its last call,
// shutdown, is followed by the thread's quit, and the thread ends on its own.
//
// Cancellation goes through a flag shared with the manager: the manager raises
// it, the worker only reads it, at fixed points of every fetch (before sending,
// when a reply finishes, while inflating, hashing, parsing and inserting).
class EpgWorker : public QObject {
    Q_OBJECT

public:
    explicit EpgWorker(QObject *parent = nullptr);
    ~EpgWorker() override;

    // Set-up, before the worker's thread starts.
    void setDatabasePath(const QString &path);
    void setPublicId(const QString &publicId);
    void setCancelFlag(std::shared_ptr<std::atomic<bool>> flag);
    // The most a compressed guide may inflate to; the request options' limit
    // unless set. Tests lower it to show a refused guide without gigabytes.
    void setMaxInflatedBytes(qint64 bytes);
    // The bound on one token of a guide; the reader's own unless set. Tests
    // lower it to show a refused guide without tens of megabytes.
    void setLongestToken(qint64 bytes);

    // From any thread, before the manager lets the worker go: a wait for
    // another connection's lock (another process's) ends at once from now on,
    // so that the worker's last steps end on their own soon.
    void leave();

    // Tests: runs on the worker's thread as shutdown() begins, to hold the
    // worker there. Empty by default.
    static void setAtShutdown(std::function<void()> work);
    // Tests: runs on the worker's thread as a downloaded guide's processing
    // begins, to hold the worker there. Empty by default.
    static void setAtDownloadProcessing(std::function<void()> work);

signals:
    void started();
    void completed(bool contentChanged);
    void failed(QString errorMessage);
    // Comes just before `failed` when the guide was refused for what it is: the
    // refusal's time as stored, from which the next try waits the refresh interval.
    void refused(qlonglong refusedAtSecs);
    void canceled();
    void progress(qlonglong bytesReceived, qlonglong bytesTotal);
    void saveProgress(int done, int total);

public slots:
    // Repairs a guide that an interrupted run left half-written.
    void cleanIfDirty();
    // Does nothing, probes with HEAD or downloads, after the stored status.
    void checkAndFetch(QString epgUrl, QString sourceSignature, qlonglong refreshIntervalSec);
    // The manual refresh: probes first unless the source changed.
    void forceFetch(QString epgUrl, QString sourceSignature);
    void cancelInFlight();
    // Aborts the request in flight without any signal and closes the connection.
    void shutdown();

private:
    bool isCancelRequested() const;
    static void runAtDownloadProcessing();

    // Connection and status keys.
    bool ensureOpen();
    void closeDatabase();
    QString readMeta(const QString &key);
    bool writeMeta(const QString &key, const QString &value);
    bool markInProgress();
    bool markComplete(qint64 nowSecs);
    // A refused guide (see keys::refusedAt) waits for the refresh interval, and
    // so does one downloaded whole that could not be stored: the same guide
    // would fail at the same point, after the same download and parse.
    enum class Failure {
        Transient,
        Refused,
        Unstored
    };
    bool markFailed(const QString &message, Failure kind = Failure::Transient);
    void markCanceled();
    void discardStaleCache(const QString &newSignature);
    // 1 when the guide table holds a row, 0 when it is empty, -1 when unknown.
    qint64 storedProgrammeCount();
    bool resetStoredGuide(const std::optional<QString> &signature, const char *beginFailedLine,
                          const char *deleteFailedLine);

    // Network.
    bool acceptUrl(const QString &epgUrl);
    void sendHeadProbe(const QString &epgUrl, const QString &sourceSignature);
    void onHeadFinished(const QString &epgUrl, const QString &sourceSignature, qint64 storedLength);
    void startDownload(const QString &epgUrl, const QString &sourceSignature);
    void onDownloadFinished(const QString &sourceSignature);

    // Body and replace transaction.
    void processDownload(QNetworkReply *reply, const QString &sourceSignature);
    qint64 maxInflatedBytes() const;
    std::optional<QByteArray> hashInflatedText(const QByteArray &body, net::Compression compression);
    bool inflatingEndedWell(const net::InflatingDevice &text, qint64 wireBytes);
    bool finalizeReplaceTransaction(const QByteArray &body, std::optional<net::Compression> compression,
                                    const std::optional<QByteArray> &knownHash, const QByteArray &wireHash,
                                    const QString &sourceSignature, qint64 wireBytes);
    void failWith(const QString &stored, const QString &emitted, Failure kind = Failure::Transient);
    // Fails a fetch whose guide could not be written, in words for the cause;
    // `fallback` (stored in English) when SQLite named none.
    void failUnstored(const storage::WriteFailure &failure, const QString &fallback, Failure kind);
    // Emits failed; the next check tries again unless told otherwise.
    void announceFailure(const QString &emitted, bool tryAgainAtNextCheck = true);

    QString m_databasePath;
    QString m_publicId;
    QString m_connectionName;
    QNetworkReply *m_reply = nullptr;
    std::shared_ptr<net::ReceivedBody> m_received; // m_reply's body as it arrives
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    qint64 m_downloadStartedMs = 0;
    qint64 m_maxInflatedBytes = 0; // 0: the request options' limit
    qint64 m_longestToken = 0;     // 0: the reader's own bound
    // A failure was announced, and the next check fetches again whatever the
    // stored status says: the disk that failed the fetch (a full one) may
    // have refused the record of the failure too, leaving the status from
    // before it. Cleared when a download starts or a probe ends.
    bool m_retryDue = false;
    // When a guide was refused or could not be stored while the disk refused
    // the record of that too (seconds since the epoch; 0 for none): the next
    // checks wait for the refresh interval all the same. Cleared with m_retryDue.
    qint64 m_heldBackAt = 0;
    // Why the last write of a status key failed.
    storage::WriteFailure m_lastWriteFailure;
    // Raised by leave(); ends the connection's lock waits (m_lockWaits), and
    // from then on the worker writes nothing more to the catalogue: a worker
    // started after it (a quick re-attach, a change of source) owns the
    // guide's rows and status, and a late status of this one ("none" for a
    // cancelled fetch, "failed") would overwrite that worker's.
    std::atomic<bool> m_leaving{false};
    // Whether the worker was let go; logs the write it drops.
    bool droppedForLeave(const char *what) const;
    storage::StopCheck m_lockWaits;
};

} // namespace guide
