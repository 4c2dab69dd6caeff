/*
 * Fetches an installer into the temporary folder, checks it against an announced size and SHA-256
 * digest, and starts it on request. start() resets the per-download state and sends the request,
 * onReadyRead() hashes and writes the chunks, and onFinished() judges the outcome and commits the
 * file once the checks pass. m_reply marks an active transfer and is cleared before a failure is
 * reported, so a slot may start the next download from there. launchInstaller() depends on
 * m_verified, which is set after the commit and cleared when a new download begins. A cancelled
 * download ends without failed() or finished().
 */
#include "account/updatedownloader.h"

#include <utility>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/requestoptions.h"

namespace app {

namespace {

const QString kFallbackFileName = QStringLiteral("OmbrixPlayerUpdate.bin");

// The last path segment of url, decoded, as a plain file name. A segment that is
// empty, a dot entry or that holds a separator once decoded becomes the fixed name,
// so no answer can place the file outside the download folder.
QString installerFileName(const QUrl &url)
{
    // The path is split while still encoded, so an encoded slash stays inside the segment and is
    // caught after decoding. "/dl/My%20App.exe" gives "My App.exe"; "/dl/a%2Fb.exe" gives the
    // segment "a/b.exe" and so the fixed name. A path ending in "/" has an empty last segment and
    // gets the fixed name further down.
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    const QString segment = QUrl::fromPercentEncoding(encodedPath.section(QLatin1Char('/'), -1).toUtf8());
    if (segment.contains(QLatin1Char('/')) || segment.contains(QLatin1Char('\\')) || segment.contains(QChar(0)))
        return kFallbackFileName;
    const QString name = QFileInfo(segment).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return kFallbackFileName;
    return name;
}

bool startDetachedProcess(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments, QString());
}

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace

UpdateDownloader::UpdateDownloader(QObject *parent)
    : UpdateDownloader(Config(), parent)
{
}

UpdateDownloader::UpdateDownloader(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
    // Empty callbacks are filled in once here, since calling an empty std::function throws and
    // launchInstaller() calls both without a test.
    if (!m_config.startDetached)
        m_config.startDetached = startDetachedProcess;
    if (!m_config.openUrl)
        m_config.openUrl = openWithDesktop;
}

UpdateDownloader::~UpdateDownloader()
{
    // Passing false keeps an installer already committed at the target path; only an unfinished
    // file is dropped.
    discardTransfer(false);
}

void UpdateDownloader::start(const QString &url, qint64 expectedSize, const QString &expectedSha256,
                             const QStringList &installArgs)
{
    if (m_reply) {
        qCWarning(logger::lcUpdate).noquote() << QStringLiteral("download start ignored, already active");
        return;
    }
    m_expectedSize = expectedSize;
    // The digest is later compared as text with the output of toHex(), which is lower case, so the
    // expected value is brought to the same form.
    m_expectedSha256 = expectedSha256.trimmed().toLower();
    m_installArgs = installArgs;
    m_received = 0;
    m_cancelled = false;
    m_verified = false;
    m_hash.reset();

    const QUrl source(url);
    m_targetPath =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(installerFileName(source));
    // QSaveFile writes to a temporary file beside the target and renames it on commit(), so a
    // half-finished download does not appear under the target name.
    m_file = std::make_unique<QSaveFile>(m_targetPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        const QString error = m_file->errorString();
        qCWarning(logger::lcUpdate).noquote()
            << QStringLiteral("temp file open failed path=\"%1\" error=\"%2\"").arg(m_targetPath, error);
        m_file.reset();
        emit failed(tr("Could not create the download file (%1).").arg(error));
        return;
    }
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("download starting url=\"%1\" expected=%2 path=\"%3\"")
                                              .arg(logger::redactUrl(source))
                                              .arg(m_expectedSize)
                                              .arg(m_targetPath);

    net::RequestOptions options = net::appRequestOptions();
    options.timeoutMs = m_config.transferTimeoutMs;
    // Installers are far larger than the service's replies: the announced size is
    // the cap (checked per chunk), and the deadline is the installer's own.
    options.maxBodyBytes = 0;
    options.deadlineMs = m_config.deadlineMs;
    QNetworkReply *reply = net::HttpClient::instance()->manager()->get(net::makeRequest(source, options));
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &UpdateDownloader::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { emit progress(received, m_expectedSize); });
    connect(reply, &QNetworkReply::finished, this, &UpdateDownloader::onFinished);
}

void UpdateDownloader::onReadyRead()
{
    if (!m_reply || !m_file)
        return;
    const QByteArray chunk = m_reply->readAll();
    // The body of an error answer is not the installer.
    if (chunk.isEmpty() || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    // More than announced is never an installer that can pass: stop at once rather
    // than fill the disk with whatever the server keeps sending.
    if (m_received + chunk.size() > m_expectedSize) {
        // With 1000 bytes announced and 900 written, a chunk of 200 gives 1100 and ends the
        // download, while a chunk of 100 still passes. Dropping the transfer before reporting also
        // disconnects onFinished(), so the failure is told once.
        const qint64 got = m_received + chunk.size();
        qCWarning(logger::lcUpdate).noquote()
            << QStringLiteral("download size mismatch got=%1 expected=%2").arg(got).arg(m_expectedSize);
        discardTransfer(false);
        emit failed(tr("The downloaded file is incomplete (%1 of %2 bytes).").arg(got).arg(m_expectedSize));
        return;
    }
    // Only fully written chunks count towards m_received. After a short write the hash is ahead of
    // the file, which does not matter because that path drops the whole transfer.
    m_hash.addData(chunk);
    const qint64 written = m_file->write(chunk);
    if (written == chunk.size()) {
        m_received += written;
        return;
    }
    const QString error = m_file->errorString();
    qCWarning(logger::lcUpdate).noquote() << QStringLiteral("download write failed error=\"%1\"").arg(error);
    discardTransfer(true);
    emit failed(tr("Could not write the download to disk (%1).").arg(error));
}

// Ends a transfer without any signal, leaving the report to the caller. Unlike cancel(), it
// disconnects before aborting, so onFinished() does not run and the reply and file are cleaned up
// here. cancelWriting() discards the temporary data; removeFile also deletes whatever stands at
// the target path itself, even an installer from an earlier download.
void UpdateDownloader::discardTransfer(bool removeFile)
{
    if (m_reply) {
        qCDebug(logger::lcUpdate).noquote() << QStringLiteral("download abandoning active transfer");
        m_cancelled = true;
        // The transfer is abandoned: its last progress and its end reach no one,
        // not even from this object's destructor, when the owner is going too.
        QObject::disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        if (QNetworkReply *left = std::exchange(m_reply, nullptr))
            left->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    if (removeFile && !m_targetPath.isEmpty())
        QFile::remove(m_targetPath);
}

void UpdateDownloader::cancel()
{
    if (!m_reply)
        return;
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("download cancel requested");
    // The flag must be set before abort(), which emits finished() synchronously: onFinished() runs
    // inside that call and without the flag would report the abort as a network failure.
    m_cancelled = true;
    m_reply->abort();
}

void UpdateDownloader::onFinished()
{
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    // The reply is the sender of the signal being handled, so it may only be deleted later, from
    // the event loop.
    reply->deleteLater();
    auto dropFile = [this] {
        if (m_file) {
            m_file->cancelWriting();
            m_file.reset();
        }
    };

    if (m_cancelled) {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("download cancelled");
        dropFile();
        return;
    }
    // An answer with an error status is told as such, not as the network error
    // that Qt also raises for it.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means that no HTTP answer came, as after a failed connection; it passes on to the
    // network error test below.
    if (status != 0 && status != 200) {
        qCWarning(logger::lcUpdate).noquote() << QStringLiteral("download http error status=%1").arg(status);
        dropFile();
        emit failed(tr("The download server responded with HTTP %1.").arg(status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        // Qt can report a transfer time-out as OperationCanceledError. A cancel() has already
        // returned above, so the code is read as a stall here; only the log wording depends on it.
        const bool stalled =
            reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
        qCWarning(logger::lcUpdate).noquote() << (stalled ? QStringLiteral("download stalled/timed out error=\"%1\"")
                                                          : QStringLiteral("download network error error=\"%1\""))
                                                     .arg(error);
        dropFile();
        emit failed(tr("The download failed (%1).").arg(error));
        return;
    }
    // Only status 0 can still get here: no HTTP status and yet no network error.
    if (status != 200) {
        qCWarning(logger::lcUpdate).noquote() << QStringLiteral("download http error status=%1").arg(status);
        dropFile();
        emit failed(tr("The download server responded with HTTP %1.").arg(status));
        return;
    }

    emit verifying();
    // An overrun already ended in onReadyRead(), so this catches a body that stopped short: 900 of
    // 1000 bytes fails here even with status 200, before the digest is looked at.
    if (m_received != m_expectedSize) {
        qCWarning(logger::lcUpdate).noquote()
            << QStringLiteral("download size mismatch got=%1 expected=%2").arg(m_received).arg(m_expectedSize);
        dropFile();
        emit failed(tr("The downloaded file is incomplete (%1 of %2 bytes).").arg(m_received).arg(m_expectedSize));
        return;
    }
    const QString digest = QString::fromLatin1(m_hash.result().toHex());
    if (digest != m_expectedSha256) {
        qCCritical(logger::lcUpdate).noquote()
            << QStringLiteral("download checksum mismatch got=\"%1\" expected=\"%2\"").arg(digest, m_expectedSha256);
        dropFile();
        emit failed(tr("The downloaded file failed its integrity check."));
        return;
    }
    // commit() puts the file under its final name, so it comes after both checks. A missing file
    // counts as a failure with an empty error text.
    if (!m_file || !m_file->commit()) {
        const QString error = m_file ? m_file->errorString() : QString();
        qCWarning(logger::lcUpdate).noquote() << QStringLiteral("download commit failed error=\"%1\"").arg(error);
        m_file.reset();
        emit failed(tr("Could not save the installer (%1).").arg(error));
        return;
    }
    m_file.reset();
    m_verified = true;
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("download verified path=\"%1\"").arg(m_targetPath);
    emit finished();
}

bool UpdateDownloader::launchInstaller()
{
    if (m_targetPath.isEmpty())
        return false;
    if (!m_verified) {
        // Only the file this downloader proved complete and intact is ever started.
        qCWarning(logger::lcUpdate).noquote()
            << QStringLiteral("install failed to launch path=\"%1\"").arg(m_targetPath);
        return false;
    }
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("install launching path=\"%1\" args=(\"%2\")")
                                              .arg(m_targetPath, m_installArgs.join(QStringLiteral("\", \"")));
#ifdef Q_OS_UNIX
    // Saved files carry no execute permission; the installer must have it to run.
    QFile installer(m_targetPath);
    // The existing permissions are kept and the owner's execute bit is added. A failure is logged
    // but does not stop the launch attempt below.
    if (!installer.setPermissions(installer.permissions() | QFileDevice::ExeOwner)) {
        qCWarning(logger::lcUpdate).noquote()
            << QStringLiteral("install could not mark executable path=\"%1\" error=\"%2\"")
                   .arg(m_targetPath, installer.errorString());
    }
#endif
    if (m_config.startDetached(m_targetPath, m_installArgs)) {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("installer launched");
        return true;
    }
    // Opening through the desktop cannot pass arguments, so it is tried only when there are none;
    // with arguments a failed start is final.
    if (m_installArgs.isEmpty() && m_config.openUrl(QUrl::fromLocalFile(m_targetPath))) {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("installer opened via desktop services");
        return true;
    }
    qCWarning(logger::lcUpdate).noquote() << QStringLiteral("install failed to launch path=\"%1\"").arg(m_targetPath);
    return false;
}

} // namespace app
