// The M3U road of a playlist session: download, parse on the global pool,
// import on the sync worker, then the common finish. Every step carries the
// load generation it belongs to and does nothing once that has moved on.

#include "session/playlistsession.h"

#include <cmath>
#include <utility>

#include <QFutureWatcher>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include "session/sessionsteps.h"
#include "logger/logger.h"
#include "net/networkthread.h"
#include "playlist/playlist.h"
#include "util/futures.h"
#include "util/human.h"

namespace app {

namespace {

const QString kUsername = QStringLiteral("username");
const QString kType = QStringLiteral("type");
const QString kOutput = QStringLiteral("output");

// A panel URL (one with a "username") is fetched from the panel's M3U script:
// player_api.php becomes get.php, and a missing type or output gets the values
// a full playlist of transport streams needs. Any other URL is used unchanged.
QUrl m3uDownloadUrl(const QString &playlistUrl)
{
    QUrl url(playlistUrl, QUrl::TolerantMode);
    if (QUrlQuery(url).queryItemValue(kUsername).isEmpty())
        return url;

    QString path = url.path(QUrl::FullyDecoded);
    if (path.contains(QLatin1String("player_api.php"))) {
        path.replace(QLatin1String("player_api.php"), QLatin1String("get.php"));
        url.setPath(path, QUrl::DecodedMode);
    }
    QUrlQuery query(url);
    if (query.queryItemValue(kType).isEmpty()) {
        query.removeAllQueryItems(kType);
        query.addQueryItem(kType, QStringLiteral("m3u_plus"));
    }
    if (query.queryItemValue(kOutput).isEmpty()) {
        query.removeAllQueryItems(kOutput);
        query.addQueryItem(kOutput, QStringLiteral("ts"));
    }
    url.setQuery(query);
    return url;
}

// Whether the transfer marked where the body ends: a length to reach, or chunks
// that end with the last one. A body without either ends when the connection
// does, so one dropped halfway looks complete to the network layer.
bool transferMarksEnd(const net::FetchResult &result)
{
    for (const auto &[name, value] : result.headers) {
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            return true;
        if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0 && value.toLower().contains("chunked"))
            return true;
    }
    return false;
}

// A body that stopped coming after the server had accepted the request: the
// connection broke mid-transfer. Limits and aborts say so in their own words.
bool cutMidTransfer(const net::FetchResult &result)
{
    return result.status >= 200 && result.status <= 299 && result.limitError.isEmpty()
           && result.error != QNetworkReply::OperationCanceledError;
}

} // namespace

void PlaylistSession::startM3uLoad()
{
    if (!decideSync(QStringLiteral("cache fresh skipping m3u download name=\"%1\"")))
        return;
    downloadM3u();
}

void PlaylistSession::downloadM3u()
{
    const QUrl url = m3uDownloadUrl(m_playlist.url);
    // The address comes from the account service: a file:, data: or qrc: URL would
    // have the program read its own files or resources as a playlist.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download refused reason=unsupported-scheme url=%1").arg(logger::redactUrl(url));
        failLoad(tr("The playlist address must start with http:// or https://."));
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("m3u downloading name=\"%1\"").arg(m_playlist.name);
    emit phaseTitleChanged(tr("Downloading playlist"));
    emit progressIndeterminate();
    m_syncTimer.start();

    net::RequestOptions options = net::xtreamRequestOptions(m_playlist.public_id);
    options.maxBodyBytes = m_config.m3uMaxBodyBytes;
    options.deadlineMs = m_config.m3uDeadlineMs;
    options.rateFloor = downloadRateFloor();
    // Received on the network thread: a body of tens of megabytes would hold
    // this thread up while it arrives.
    abortM3uDownload();
    const Generation generation = m_generation;
    const net::FetchHandle download =
        net::NetworkThread::get(url, options, this, [this, generation](qint64 received, qint64 total) {
            if (isCurrent(generation))
                onM3uDownloadProgress(received, total);
        });
    m_m3uDownload = download;
    util::thenOn(download.future(), this, [this, download, generation](const QFuture<net::FetchResult> &finished) {
        if (m_m3uDownload == download)
            m_m3uDownload = net::FetchHandle();
        onM3uDownloaded(finished, generation);
    });
}

void PlaylistSession::abortM3uDownload()
{
    if (m_m3uDownload == net::FetchHandle())
        return;
    if (!m_m3uDownload.isFinished())
        qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("m3u download aborting in-flight");
    m_m3uDownload.abort();
    m_m3uDownload = net::FetchHandle();
}

void PlaylistSession::onM3uDownloadProgress(qint64 received, qint64 total)
{
    if (total < 1) {
        emit progressIndeterminate(human::bytes(received));
        return;
    }
    const long percent = std::lround(double(received) * 100.0 / double(total));
    const QString text = tr("%1 / %2  ·  %3%").arg(human::bytes(received), human::bytes(total)).arg(percent);
    emit progressDeterminate(int(received / 1024), int(total / 1024), text);
}

void PlaylistSession::onM3uDownloaded(const QFuture<net::FetchResult> &finished, Generation generation)
{
    if (!isCurrent(generation)) {
        qCDebug(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u download finished ignoring reason=stale-generation");
        return;
    }
    if (finished.resultCount() == 0) { // the network thread stopped first
        qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("m3u download failed reason=\"network stopped\"");
        failLoad(human::networkErrorMessage(nullptr));
        return;
    }
    net::FetchResult result = finished.result();

    if (result.error != QNetworkReply::NoError) {
        QString detail = result.errorString;
        const qsizetype dash = detail.indexOf(QLatin1String(" - "));
        if (dash > 0)
            detail = detail.mid(dash + 3).trimmed();
        if (cutMidTransfer(result)) {
            failCutDownload(result.body.size(), detail);
            return;
        }
        // A download ended by its size cap or deadline says so in words; the
        // generic sentence for its error code would not tell the user why.
        const QString &limit = result.limitError;
        const QString reason =
            limit.isEmpty() ? human::networkErrorMessage(result.status, result.error, result.transferTimeoutMs) : limit;
        if (result.status != 0) {
            const QString &phrase = result.reasonPhrase;
            detail = phrase.isEmpty() ? QStringLiteral("HTTP %1").arg(result.status)
                                      : QStringLiteral("HTTP %1 %2").arg(result.status).arg(phrase);
        }
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download failed reason=\"%1\" detail=\"%2\"").arg(reason, detail);
        failLoad(reason, detail);
        return;
    }

    QByteArray body = std::move(result.body);
    if (body.isEmpty()) {
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download failed reason=empty-response name=\"%1\"").arg(m_playlist.name);
        failLoad(tr("The server returned an empty playlist."));
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("m3u downloaded size=%1 name=\"%2\"").arg(human::bytes(body.size()), m_playlist.name);

    QTimer::singleShot(m_config.phasePauseMs, this,
                       [this, body = std::move(body), generation, marked = transferMarksEnd(result)]() mutable {
                           if (isCurrent(generation))
                               parseM3uBody(std::move(body), generation, marked);
                       });
}

void PlaylistSession::failCutDownload(qint64 received, const QString &detail)
{
    qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("m3u download cut received=%1 detail=\"%2\" name=\"%3\"")
                                                    .arg(human::bytes(received), detail, m_playlist.name);
    failLoad(tr("The playlist download was cut off before the end. Nothing was changed; open the playlist again "
                "to retry."),
             detail);
}

void PlaylistSession::parseM3uBody(QByteArray body, Generation generation, bool endMarked)
{
    emit phaseTitleChanged(tr("Parsing playlist"));
    m_parseBytes = body.size();
    m_parseTimer.start();
    emit progressIndeterminate(tr("Parsing %1  ·  0.0s").arg(human::bytes(m_parseBytes)));
    emit parseStarted(m_parseBytes);
    m_worker->attach(m_db->databasePath());

    using Parsed = std::pair<playlist::Playlist, playlist::EntryBatches>;
    auto *watcher = new QFutureWatcher<Parsed>(this);
    connect(watcher, &QFutureWatcher<Parsed>::finished, this, [this, watcher, generation, endMarked] {
        watcher->deleteLater();
        // A parse that threw leaves no result; it is reported like unreadable text.
        Parsed read;
        if (watcher->future().resultCount() > 0) {
            read = watcher->future().takeResult();
        } else {
            read.first.ok = false;
        }
        const playlist::Playlist &parsed = read.first;
        if (!isCurrent(generation))
            return;
        emit parseFinished();

        if (!parsed.ok) {
            qCCritical(logger::lcPlaylists()).noquote()
                << QStringLiteral("m3u parse failed reason=\"%1\" name=\"%2\"")
                       .arg(parsed.error.isEmpty() ? QStringLiteral("invalid playlist") : parsed.error,
                            m_playlist.name);
            failLoad(parsed.error.isEmpty() ? tr("This URL does not appear to be a valid M3U playlist.")
                                            : parsed.error);
            return;
        }
        // A body without a marked end stops wherever the connection broke: inside an
        // entry, or inside a line (a URL cut short reads as a whole one). Importing
        // it would replace the catalogue with the part that arrived. With its end
        // marked, the server sent it so, as before.
        if ((parsed.endsInsideEntry || parsed.endsMidLine) && !endMarked) {
            failCutDownload(m_parseBytes, QString());
            return;
        }
        if (read.second.size() == 0) {
            qCWarning(logger::lcPlaylists()).noquote()
                << QStringLiteral("m3u parse produced no entries name=\"%1\"").arg(m_playlist.name);
            failLoad(tr("Playlist downloaded but contains no entries."));
            return;
        }
        QTimer::singleShot(m_config.phasePauseMs, this, [this, entries = std::move(read.second), generation]() mutable {
            if (isCurrent(generation))
                importM3uEntries(std::move(entries), generation);
        });
    });
    // The parse reads the body once to judge it and count its entries, and
    // keeps the body instead of the entries: the import reads them again in
    // batches as it writes them, letting the body go as it goes, so that the
    // whole list of entries never stands in memory. The task holds the only
    // copy of the body and hands it on with the result.
    watcher->setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(),
        util::handOver([body = std::move(body)]() mutable { return playlist::EntryBatches::read(std::move(body)); })));
}

void PlaylistSession::importM3uEntries(playlist::EntryBatches entries, Generation generation)
{
    const auto importFailed = [this, generation] {
        if (!isCurrent(generation))
            return;
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("m3u import failed name=\"%1\"").arg(m_playlist.name);
        failLoad(tr("Couldn't import the playlist. The cache file may be locked or the disk may be full."));
    };
    // An import job that never ran (worker gone, future cancelled) ends the load
    // like a failed one, so a blocking load never waits for a summary that
    // cannot come.
    sessionsteps::whenDone(
        m_worker->importM3uBatches(std::move(entries)), this,
        [this, generation, importFailed](storage::M3uImportResult result) {
            if (!isCurrent(generation))
                return;
            if (!result.success) {
                importFailed();
                return;
            }
            m_diff.m3uChannels.added = std::move(result.channelsAdded);
            m_diff.m3uChannels.removed = std::move(result.channelsRemoved);
            m_diff.m3uCategories.added = std::move(result.categoriesAdded);
            m_diff.m3uCategories.removed = std::move(result.categoriesRemoved);
            pauseThen(generation, &PlaylistSession::syncFinish);
        },
        [importFailed](const std::exception &) { importFailed(); });
}

} // namespace app
