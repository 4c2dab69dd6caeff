#pragma once

#include <functional>
#include <memory>

#include <QCryptographicHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkReply;
class QSaveFile;
class QUrl;

namespace app {

// Downloads the installer that the update check announced into the temporary
// folder, hashing each chunk as it arrives, commits it only when its size and
// SHA-256 digest match, and starts it. Owned by the update dialog; GUI thread only.
class UpdateDownloader : public QObject {
    Q_OBJECT
public:
    // How the download and the start behave. The program uses the defaults; tests
    // shorten the time-out and catch the start so that no installer really runs.
    struct Config {
        int transferTimeoutMs = 10000;        // no byte for this long ends the download
        qint64 deadlineMs = 60LL * 60 * 1000; // the whole transfer
        // Starts program detached with arguments in no particular working folder;
        // empty: QProcess::startDetached.
        std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
        // Hands a file to the desktop; empty: QDesktopServices::openUrl.
        std::function<bool(const QUrl &url)> openUrl;
    };

    explicit UpdateDownloader(QObject *parent = nullptr);
    explicit UpdateDownloader(const Config &config, QObject *parent = nullptr);
    ~UpdateDownloader() override;

    // Ignored while a transfer is active.
    void start(const QString &url, qint64 expectedSize, const QString &expectedSha256, const QStringList &installArgs);
    void cancel();
    // Starts the verified installer; true when something was started.
    bool launchInstaller();

    // Where the installer is (or was to be) saved; empty before the first start.
    QString targetPath() const { return m_targetPath; }

signals:
    void progress(qlonglong receivedBytes, qlonglong totalBytes);
    void verifying();
    void finished();
    void failed(const QString &reason);

private slots:
    void onFinished();

private:
    void onReadyRead();
    void discardTransfer(bool removeFile);

    Config m_config;
    QNetworkReply *m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QString m_targetPath;
    QString m_expectedSha256;
    QStringList m_installArgs;
    qint64 m_expectedSize = 0;
    qint64 m_received = 0;
    bool m_cancelled = false;
    bool m_verified = false; // the file at the target path passed its checks
};

} // namespace app
