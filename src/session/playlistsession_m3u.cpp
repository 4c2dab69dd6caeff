// The M3U road of a playlist session: download, parse on the global pool,
// import on the sync worker, then the common finish. Every step carries the
// load generation it belongs to and does nothing once that has moved on.

#include "session/playlistsession.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include <QCryptographicHash>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include "session/sessionsteps.h"
#include "guide/bodydecoder.h"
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

// Asked for with every M3U download, so that a compressed body comes as it was
// sent and its trailer can be checked (Qt would inflate it silently, and hide
// both the length it was sent with and whether it ended).
constexpr char kAcceptEncoding[] = "gzip, deflate";

// How a body was compressed, from its Content-Encoding: false for a compression
// that cannot be read, which `encoding` then names.
bool readableCompression(const net::FetchResult &result, std::optional<guide::Compression> *compression,
                         QByteArray *encoding)
{
    for (const auto &[name, value] : result.headers) {
        if (name.compare("content-encoding", Qt::CaseInsensitive) != 0)
            continue;
        *encoding = value.trimmed().toLower();
        if (*encoding == "gzip" || *encoding == "x-gzip")
            *compression = guide::Compression::Gzip;
        else if (*encoding == "deflate")
            *compression = guide::Compression::Deflate;
        else if (!encoding->isEmpty() && *encoding != "identity")
            return false;
    }
    return true;
}

// Whether the entries of two copies are the same: their texts of their own
// and their group, in order. An address counts without its query: many
// providers sign each download's addresses anew (a token or an expiry there),
// and a list cut short differs from the whole one by its entries anyway.
void addToDigest(QCryptographicHash &hash, const playlist::Entry &entry)
{
    const auto add = [&hash](QStringView text) {
        hash.addData(
            QByteArrayView(reinterpret_cast<const char *>(text.data()), text.size() * qsizetype(sizeof(QChar))));
        hash.addData(QByteArrayView("\x1f", 1));
    };
    for (int text = 0; text < playlist::Entry::kTexts; ++text) {
        const auto which = playlist::Entry::Text(text);
        QStringView view = entry.textView(which);
        if (which == playlist::Entry::Text::Url || which == playlist::Entry::Text::TvgLogo) {
            const qsizetype query = view.indexOf(QLatin1Char('?'));
            if (query >= 0)
                view = view.first(query);
        }
        add(view);
    }
    add(entry.groupTitle);
    hash.addData(QByteArrayView("\x1e", 1));
}

// What the parse task gives: the body read once, after it was inflated.
struct ReadM3u {
    playlist::Playlist parsed;
    playlist::EntryBatches entries;
    guide::InflateResult inflated{guide::InflateResult::Outcome::Ok, {}}; // Ok when there was nothing to inflate
    QByteArray digest;                                                    // of the entries, when asked for
};

// A body that stopped coming after the server had accepted the request: the
// connection broke mid-transfer. Limits and aborts say so in their own words.
bool cutMidTransfer(const net::FetchResult &result)
{
    return result.status >= 200 && result.status <= 299 && result.limitError.isEmpty()
           && result.error != QNetworkReply::OperationCanceledError;
}

} // namespace

// A body's end is known from the transfer when its framing marked it: a length
// (reached, or the network layer reports the cut), an HTTP/2 stream's end, or a
// compressed stream's trailer, which the inflating checks. Chunks ended by the
// last one mark it too, but Qt 6.4 now and then reports an HTTP/1.1 body cut by
// a connection reset as complete without saying whether that chunk came: such a
// body is trusted only where its text ends after a whole entry. A plain body
// that ended with an HTTP/1.x connection has no mark at all: a cut at any point,
// a line end among them, looks like a whole list there.
struct PlaylistSession::M3uTransfer {
    enum class End {
        Marked,
        Chunks,   // marked, unless the text ends inside an entry or a line
        Unmarked, // nothing but a second download tells
    };
    std::optional<guide::Compression> compression;
    End end = End::Unmarked;
    std::optional<M3uCopy> earlier;
};

void PlaylistSession::startM3uLoad()
{
    if (!decideSync(QStringLiteral("cache fresh skipping m3u download name=\"%1\"")))
        return;
    downloadM3u();
}

void PlaylistSession::downloadM3u(std::optional<M3uCopy> earlier)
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
    if (earlier) {
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u downloading again to confirm entries=%1 name=\"%2\"")
                   .arg(earlier->entries)
                   .arg(m_playlist.name);
        emit phaseTitleChanged(tr("Downloading playlist again to confirm it"));
    } else {
        qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("m3u downloading name=\"%1\"").arg(m_playlist.name);
        emit phaseTitleChanged(tr("Downloading playlist"));
        m_syncTimer.start();
    }
    emit progressIndeterminate();

    net::RequestOptions options = net::xtreamRequestOptions(m_playlist.public_id);
    options.maxBodyBytes = m_config.m3uMaxBodyBytes;
    options.deadlineMs = m_config.m3uDeadlineMs;
    options.allowHttp2Cleartext = m_config.m3uAllowHttp2Cleartext;
    options.acceptEncoding = kAcceptEncoding;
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
    util::thenOn(download.future(), this,
                 [this, download, generation, earlier](const QFuture<net::FetchResult> &finished) {
                     if (m_m3uDownload == download)
                         m_m3uDownload = net::FetchHandle();
                     onM3uDownloaded(finished, generation, earlier);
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

void PlaylistSession::onM3uDownloaded(const QFuture<net::FetchResult> &finished, Generation generation,
                                      std::optional<M3uCopy> earlier)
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
    // The network layer reports a length not reached as an error; a body shorter
    // than announced is never whole, whatever it said.
    if (result.announcedLength > body.size()) {
        failCutDownload(body.size(),
                        QStringLiteral("received %1 of %2 bytes").arg(body.size()).arg(result.announcedLength));
        return;
    }
    M3uTransfer transfer;
    QByteArray encoding;
    if (!readableCompression(result, &transfer.compression, &encoding)) {
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download failed reason=unsupported-encoding encoding=\"%1\" name=\"%2\"")
                   .arg(QString::fromLatin1(encoding), m_playlist.name);
        failLoad(tr("The server sent the playlist in a compressed form this program cannot read. Nothing was changed."),
                 QStringLiteral("Content-Encoding: %1").arg(QString::fromLatin1(encoding)));
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("m3u downloaded size=%1 name=\"%2\"").arg(human::bytes(body.size()), m_playlist.name);

    using End = M3uTransfer::End;
    if (transfer.compression || result.bodyEnd == net::BodyEnd::Length || result.bodyEnd == net::BodyEnd::Stream)
        transfer.end = End::Marked;
    else if (result.bodyEnd == net::BodyEnd::Chunks)
        transfer.end = End::Chunks;
    transfer.earlier = std::move(earlier);
    QTimer::singleShot(m_config.phasePauseMs, this,
                       [this, body = std::move(body), generation, transfer = std::move(transfer)]() mutable {
                           if (isCurrent(generation))
                               parseM3uBody(std::move(body), generation, std::move(transfer));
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

void PlaylistSession::parseM3uBody(QByteArray body, Generation generation, M3uTransfer transfer)
{
    emit phaseTitleChanged(tr("Parsing playlist"));
    m_parseBytes = body.size();
    m_parseTimer.start();
    emit progressIndeterminate(tr("Parsing %1  ·  0.0s").arg(human::bytes(m_parseBytes)));
    emit parseStarted(m_parseBytes);
    m_worker->attach(m_db->databasePath());

    auto *watcher = new QFutureWatcher<ReadM3u>(this);
    const qint64 maxText = m_config.m3uMaxBodyBytes;
    connect(watcher, &QFutureWatcher<ReadM3u>::finished, this, [this, watcher, generation, transfer, maxText] {
        watcher->deleteLater();
        // A parse that threw leaves no result; it is reported like unreadable text.
        ReadM3u read;
        if (watcher->future().resultCount() > 0) {
            read = watcher->future().takeResult();
        } else {
            read.parsed.ok = false;
        }
        const playlist::Playlist &parsed = read.parsed;
        if (!isCurrent(generation))
            return;
        emit parseFinished();

        const guide::InflateResult &inflated = read.inflated;
        if (inflated.outcome != guide::InflateResult::Outcome::Ok) {
            qCWarning(logger::lcNetwork()).noquote()
                << QStringLiteral("m3u inflate failed reason=\"%1\" name=\"%2\"").arg(inflated.error, m_playlist.name);
            if (inflated.outcome == guide::InflateResult::Outcome::TooLarge) {
                failLoad(
                    tr("The playlist is larger than the allowed %1 once decompressed.").arg(human::bytes(maxText)));
            } else if (inflated.truncated) {
                failCutDownload(m_parseBytes, inflated.error);
            } else {
                failLoad(tr("The playlist download arrived damaged. Nothing was changed; open the playlist again to "
                            "retry."),
                         inflated.error);
            }
            return;
        }
        if (!parsed.ok) {
            qCCritical(logger::lcPlaylists()).noquote()
                << QStringLiteral("m3u parse failed reason=\"%1\" name=\"%2\"")
                       .arg(parsed.error.isEmpty() ? QStringLiteral("invalid playlist") : parsed.error,
                            m_playlist.name);
            failLoad(parsed.error.isEmpty() ? tr("This URL does not appear to be a valid M3U playlist.")
                                            : parsed.error);
            return;
        }
        // Without a marked end, a body that stops inside an entry (an "#EXTINF:"
        // line still waiting for its URL, or part of one) was cut there.
        using End = M3uTransfer::End;
        if (transfer.end == End::Unmarked && parsed.endsInsideEntry) {
            failCutDownload(m_parseBytes, QString());
            return;
        }
        if (read.entries.size() == 0) {
            qCWarning(logger::lcPlaylists()).noquote()
                << QStringLiteral("m3u parse produced no entries name=\"%1\"").arg(m_playlist.name);
            failLoad(tr("Playlist downloaded but contains no entries."));
            return;
        }
        // Anywhere else, nothing in the text tells a cut list from a whole one: it
        // is taken only when a second download gives the same entries.
        const bool unconfirmed = transfer.end == End::Unmarked
                                 || (transfer.end == End::Chunks && (parsed.endsInsideEntry || parsed.endsMidLine));
        if (unconfirmed && !confirmM3uCopy({read.entries.size(), read.digest}, transfer.earlier))
            return;
        QTimer::singleShot(m_config.phasePauseMs, this,
                           [this, entries = std::move(read.entries), generation]() mutable {
                               if (isCurrent(generation))
                                   importM3uEntries(std::move(entries), generation);
                           });
    });
    // The parse reads the body once to judge it and count its entries, and
    // keeps the body instead of the entries: the import reads them again in
    // batches as it writes them, letting the body go as it goes, so that the
    // whole list of entries never stands in memory. The task holds the only
    // copy of the body and hands it on with the result. A compressed body is
    // inflated first, within the list's cap, and goes once it has been.
    const bool digest = transfer.end != M3uTransfer::End::Marked;
    watcher->setFuture(QtConcurrent::run(
        QThreadPool::globalInstance(),
        util::handOver([body = std::move(body), compression = transfer.compression, maxText, digest]() mutable {
            ReadM3u read;
            if (compression) {
                QByteArray text;
                read.inflated = guide::inflateBody(std::exchange(body, QByteArray()), *compression, maxText, {}, &text);
                if (read.inflated.outcome != guide::InflateResult::Outcome::Ok)
                    return read;
                body = std::move(text);
            }
            QCryptographicHash hash(QCryptographicHash::Sha1);
            playlist::EntryBatches::Sink seen;
            if (digest) {
                seen = [&hash](QList<playlist::Entry> &&batch) {
                    for (const playlist::Entry &entry : std::as_const(batch))
                        addToDigest(hash, entry);
                    return true;
                };
            }
            std::tie(read.parsed, read.entries) = playlist::EntryBatches::read(std::move(body), seen);
            if (digest)
                read.digest = hash.result();
            return read;
        })));
}

bool PlaylistSession::confirmM3uCopy(const M3uCopy &copy, const std::optional<M3uCopy> &earlier)
{
    if (!earlier) {
        qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("m3u download end unmarked entries=%1 name=\"%2\"")
                                                     .arg(copy.entries)
                                                     .arg(m_playlist.name);
        downloadM3u(copy);
        return false;
    }
    if (copy != *earlier) {
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download unconfirmed first=%1 second=%2 name=\"%3\"")
                   .arg(earlier->entries)
                   .arg(copy.entries)
                   .arg(m_playlist.name);
        failLoad(
            tr("The playlist download may have been cut off: two downloads of it differed. Nothing was "
               "changed; open the playlist again to retry."),
            QStringLiteral("no end marked by the server; entries %1 then %2").arg(earlier->entries).arg(copy.entries));
        return false;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("m3u download confirmed entries=%1 name=\"%2\"").arg(copy.entries).arg(m_playlist.name);
    return true;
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
