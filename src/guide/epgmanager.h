#pragma once

#include <atomic>
#include <memory>

#include <QObject>
#include <QString>
#include <QtGlobal>

#include "records/accountplaylist.h"
#include "settings/playlistsettings.h"
#include "util/ownedthread.h"

class QTimer;

namespace guide {

class EpgWorker;

// A guide failure as the person reads it: the worker stores its failures in English
// (the log and the issue report read them), and this gives the known ones in the
// current language, their inserted detail kept. Other texts come back unchanged.
QString failureText(const QString &stored);

// Keeps one playlist's programme guide fresh. Lives on the GUI thread; owns the
// "EpgWorker" thread and its worker while the playlist is attached, started,
// enabled and has a guide source. The worker checks 20 s after it starts and then
// every 60 s; it fetches only when the stored guide is missing, failed, expired
// (and changed in size) or from another source. The worker's signals are
// re-emitted here on the GUI thread.
class EpgManager : public QObject {
    Q_OBJECT

public:
    // Intervals of the two checks. The defaults are the program's; tests shorten them.
    struct Config {
        int firstValidationMs = 20000;
        int periodicCheckMs = 60000;
    };

    // Object names of the two timers, created by the first worker start.
    static constexpr char kFirstValidationTimerName[] = "epgFirstValidationTimer";
    static constexpr char kPeriodicTimerName[] = "epgPeriodicTimer";

    enum class SourceKind : int {
        None = 0,
        Internal = 1,
        External = 2
    };

    explicit EpgManager(QObject *parent = nullptr);
    EpgManager(const Config &config, QObject *parent);
    ~EpgManager() override;

    // Binds the manager to a playlist and reads (and seeds) its guide settings;
    // the worker waits for start().
    void attach(const AccountPlaylist &playlist, const QString &databasePath);
    // Starts the worker when attached, enabled and a source exists.
    void start();
    // Stops the worker (which ends on its own thread, unwaited for) and
    // forgets the attachment.
    void detach();
    // A manual refresh: probes, or downloads after a source change.
    void forceRefresh();
    // Cancels the fetch in flight; the old guide stays.
    void cancel();
    // Re-reads the guide settings and stops, starts or replaces the worker.
    void reloadSettings();

    // The Xtream Codes guide address ("/xmltv.php" with the playlist's credentials);
    // empty for other playlists and without credentials.
    QString internalSourceUrl() const;
    bool hasUsableSource() const;
    bool isAttached() const { return m_attached; }
    bool isFetching() const { return m_fetchInFlight; }
    // When the last guide fetched was refused or could not be stored (seconds
    // since the epoch), which holds the next automatic fetch back for the
    // refresh interval; 0 when the next periodic check may fetch. Known here
    // also when the disk would not take the record of it.
    qint64 refusedAt() const { return m_heldBackSince; }
    settings::EpgSettings settings() const { return m_settings; }

signals:
    void started();
    void completed(bool contentChanged);
    void failed(QString errorMessage);
    void canceled();
    void progress(qlonglong bytesReceived, qlonglong bytesTotal);
    void saveProgress(int done, int total);
    void periodicTick();

private slots:
    void onDebounceFired();

private:
    void checkFreshness();
    void onPeriodicTimeout();
    SourceKind sourceKind() const;
    QString internalEpgUrl() const;
    QString effectiveUrl() const;
    QString sourceSignature() const;
    void startWorker(bool validateSoon);
    void stopWorker();
    void recycleWorker();

    void onWorkerStarted();
    void onWorkerCompleted(bool contentChanged);
    void onWorkerRefused(qlonglong refusedAtSecs);
    void onWorkerFailed(const QString &errorMessage);
    void onWorkerCanceled();

    Config m_config;
    AccountPlaylist m_playlist;
    settings::EpgSettings m_settings;
    QString m_databasePath;
    QTimer *m_firstValidationTimer = nullptr;
    QTimer *m_periodicTimer = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    util::OwnedThread m_thread;
    EpgWorker *m_worker = nullptr;
    // Counts the workers started and stopped: answers of one that was let go
    // are dropped.
    quint64 m_workerGeneration = 0;
    bool m_attached = false;
    bool m_fetchInFlight = false;
    // When the worker last refused the guide it fetched (seconds since the epoch);
    // 0 for a failure that the next periodic check tries again.
    qint64 m_refusedAt = 0;
    // The refusal that holds the automatic fetches back, until a fetch starts
    // or completes again.
    qint64 m_heldBackSince = 0;
};

} // namespace guide
