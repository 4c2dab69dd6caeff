// The M3U road of a playlist session: download on the network thread, inflate
// and parse on the work pool, import on the sync worker, then the common
// finish. Every step carries the load generation it belongs to and does nothing
// once that has moved on. Whether a downloaded list came whole is decided in one place,
// M3uEvidence::judge; this file gathers what it needs and acts on its answer.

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
#include "logger/logger.h"
#include "net/bodydecoder.h"
#include "net/networkthread.h"
#include "playlist/playlist.h"
#include "util/futures.h"
#include "util/human.h"
#include "util/workpool.h"

namespace app {

namespace {

const QString kUsername = QStringLiteral("username");
const QString kType = QStringLiteral("type");
const QString kOutput = QStringLiteral("output");
// The copy that waits for a later download to confirm it: one that no second
// download could confirm, or one taken without confirmation.
const QString kUnconfirmedCopyKey = QStringLiteral("m3u_unconfirmed_copy");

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

// What a cut changes of a list: how many entries it has, and their names and
// groups. The addresses are left out, since many providers put a token of each
// download into them (in the query or the path).
void addToDigest(QCryptographicHash &hash, const playlist::Entry &entry)
{
    const auto add = [&hash](QStringView text) {
        hash.addData(
            QByteArrayView(reinterpret_cast<const char *>(text.data()), text.size() * qsizetype(sizeof(QChar))));
        hash.addData(QByteArrayView("\x1f", 1));
    };
    add(entry.textView(playlist::Entry::Text::Name));
    add(entry.groupTitle);
    hash.addData(QByteArrayView("\x1e", 1));
}

// The same of one entry, to find how many entries two copies of a load begin
// with alike. Both copies are read by this process, so Qt's hash does.
size_t entryHash(const playlist::Entry &entry)
{
    return qHashMulti(0, entry.textView(playlist::Entry::Text::Name), entry.groupTitle);
}

// A body that stopped coming after the server had accepted the request: the
// connection broke mid-transfer. Limits and aborts say so in their own words.
bool cutMidTransfer(const net::FetchResult &result)
{
    return result.status >= 200 && result.status <= 299 && result.limitError.isEmpty()
           && result.error != QNetworkReply::OperationCanceledError;
}

// How two copies of a load that were taken as a list that changed differed, for the log.
QString changeWords(M3uEvidence::Reason reason)
{
    switch (reason) {
    case M3uEvidence::Reason::WentOn: return QStringLiteral("second-went-on");
    case M3uEvidence::Reason::StoppedShort: return QStringLiteral("second-stopped-short");
    default: return QStringLiteral("rearranged");
    }
}

// Why a list was not taken without a second copy, for the log and the detail.
QString unconfirmedWhy(M3uEvidence::Reason reason)
{
    return reason == M3uEvidence::Reason::EndsOddly
               ? QStringLiteral("the last chunk came, but the text ends inside an entry or a line")
               : QStringLiteral("no end marked by the server");
}

} // namespace

// What the parse task gives: the playlist's verdict, its entries still to be
// read, the copy they make, and how that stands to the load's first copy and
// to the one that waits for confirmation.
struct PlaylistSession::M3uRead {
    playlist::Playlist parsed;
    playlist::EntryBatches entries;
    M3uCopy copy;
    // Of a load's first copy: each entry's hash, for its second copy to compare.
    QList<size_t> entryHashes;
    M3uEvidence::Copies toFirst = M3uEvidence::Copies::None;
    std::optional<M3uCopy> waiting;
    M3uEvidence::Copies toWaiting = M3uEvidence::Copies::None;
};

// What is kept of a first copy while a second one downloads to confirm it. Its
// entries are what a confirmed load imports, and what a load takes where the
// two copies show a list that changed and this one is the longer.
struct PlaylistSession::M3uFirstCopy {
    M3uCopy copy;
    M3uEvidence evidence;
    playlist::EntryBatches entries;
    QList<size_t> entryHashes;
};

void PlaylistSession::startM3uLoad()
{
    if (!decideSync(QStringLiteral("cache fresh skipping m3u download name=\"%1\"")))
        return;
    downloadM3u();
}

void PlaylistSession::downloadM3u(std::shared_ptr<M3uFirstCopy> first)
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
    if (first) {
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u downloading again to confirm entries=%1 name=\"%2\"")
                   .arg(first->copy.entries)
                   .arg(m_playlist.name);
        emit phaseTitleChanged(tr("Downloading playlist again to confirm it"));
    } else {
        qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("m3u downloading name=\"%1\"").arg(m_playlist.name);
        emit phaseTitleChanged(tr("Downloading playlist"));
        m_load.syncTimer.start();
    }
    emit progressIndeterminate();

    net::RequestOptions options = net::xtreamRequestOptions(m_playlist.public_id);
    options.maxBodyBytes = m_config.m3uMaxBodyBytes;
    options.deadlineMs = m_config.m3uDeadlineMs;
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
                 [this, download, generation, first](const QFuture<net::FetchResult> &finished) {
                     if (m_m3uDownload == download)
                         m_m3uDownload = net::FetchHandle();
                     onM3uDownloaded(finished, generation, first);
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
                                      std::shared_ptr<M3uFirstCopy> first)
{
    if (!isCurrent(generation)) {
        qCDebug(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u download finished ignoring reason=stale-generation");
        return;
    }
    if (finished.resultCount() == 0) { // the network thread stopped first
        qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("m3u download failed reason=\"network stopped\"");
        failM3uDownload(first, human::networkErrorMessage(nullptr));
        return;
    }
    net::FetchResult result = finished.result();
    M3uEvidence evidence;
    evidence.framing = result.bodyEnd;
    evidence.check = first != nullptr;
    evidence.catalogueStored = m_load.countsBefore.m3uChannels + m_load.countsBefore.liveStreams
                                   + m_load.countsBefore.vodStreams + m_load.countsBefore.series
                               > 0;
    evidence.storedChannels = m_load.countsBefore.m3uChannels;

    if (result.error != QNetworkReply::NoError) {
        QString detail = result.errorString;
        const qsizetype dash = detail.indexOf(QLatin1String(" - "));
        if (dash > 0)
            detail = detail.mid(dash + 3).trimmed();
        if (cutMidTransfer(result)) {
            evidence.brokeOff = true;
            const M3uEvidence::Judgement judgement = evidence.judge();
            settleWaitingCopy(judgement, first ? &first->copy : nullptr);
            refuseCut(first, judgement, result.body.size(), detail);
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
        failM3uDownload(first, reason, detail);
        return;
    }

    QByteArray body = std::move(result.body);
    if (body.isEmpty()) {
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download failed reason=empty-response name=\"%1\"").arg(m_playlist.name);
        failM3uDownload(first, tr("The server returned an empty playlist."));
        return;
    }
    // The network layer reports a length not reached as an error; a body shorter
    // than announced is never whole, whatever it said.
    if (result.announcedLength > body.size()) {
        evidence.brokeOff = true;
        const M3uEvidence::Judgement judgement = evidence.judge();
        settleWaitingCopy(judgement, first ? &first->copy : nullptr);
        refuseCut(first, judgement, body.size(),
                  QStringLiteral("received %1 of %2 bytes").arg(body.size()).arg(result.announcedLength));
        return;
    }
    const net::BodyCoding coding = net::BodyCoding::of(result.headers, body);
    if (coding.form == net::BodyCoding::Form::Unreadable) {
        const QString label = QString::fromLatin1(coding.label);
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download failed reason=unsupported-encoding encoding=\"%1\" name=\"%2\"")
                   .arg(label, m_playlist.name);
        failM3uDownload(first,
                        tr("The server sent the playlist compressed in a form this program cannot read. Nothing was "
                           "changed; ask your provider for a plain or gzip-compressed playlist."),
                        QStringLiteral("Content-Encoding: %1").arg(label));
        return;
    }
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("m3u downloaded size=%1 name=\"%2\"").arg(human::bytes(body.size()), m_playlist.name);

    const std::optional<net::Compression> compression = coding.compression();
    evidence.compressed = compression.has_value();
    if (compression) {
        inflateM3uBody(std::move(body), *compression, generation, evidence, std::move(first));
        return;
    }
    QTimer::singleShot(m_config.phasePauseMs, this,
                       [this, body = std::move(body), generation, evidence, first = std::move(first)]() mutable {
                           if (isCurrent(generation))
                               parseM3uBody(std::move(body), generation, evidence, std::move(first));
                       });
}

void PlaylistSession::failM3uDownload(const std::shared_ptr<M3uFirstCopy> &first, const QString &message,
                                      const QString &technical)
{
    if (first)
        m3uCheckFailed(first, m_generation, technical.isEmpty() ? message : technical);
    else
        failUpdate(message, technical);
}

void PlaylistSession::refuseCut(const std::shared_ptr<M3uFirstCopy> &first, const M3uEvidence::Judgement &judgement,
                                qint64 received, const QString &detail)
{
    using Reason = M3uEvidence::Reason;
    const Reason reason = judgement.reason;
    QString why = detail;
    if (why.isEmpty() && reason == Reason::InsideEntry)
        why = QStringLiteral("the text ends inside an entry, and nothing marked the end");
    else if (why.isEmpty() && reason == Reason::PartialAddress)
        why = QStringLiteral("the text ends inside an address");
    qCWarning(logger::lcNetwork()).noquote()
        << QStringLiteral("m3u download cut received=%1 detail=\"%2\" second=%3 name=\"%4\"")
               .arg(human::bytes(received), why, first ? QStringLiteral("true") : QStringLiteral("false"),
                    m_playlist.name);
    const QString message = tr("The playlist download was cut off before the end. Nothing was changed; open the "
                               "playlist again to retry.");
    if (first)
        m3uCheckRefuted(first, Outcome::KeptSecondCut, message,
                        QStringLiteral("the second download was cut: %1").arg(why));
    else
        failUpdate(message, why);
}

void PlaylistSession::inflateM3uBody(QByteArray body, net::Compression compression, Generation generation,
                                     M3uEvidence evidence, std::shared_ptr<M3uFirstCopy> first)
{
    struct Inflated {
        QByteArray text;
        net::InflateResult result;
        qint64 wireBytes = 0;
    };
    auto *watcher = new QFutureWatcher<Inflated>(this);
    const qint64 maxText = m_config.m3uMaxBodyBytes;
    connect(watcher, &QFutureWatcher<Inflated>::finished, this,
            [this, watcher, generation, evidence, first = std::move(first), maxText]() mutable {
                watcher->deleteLater();
                if (!isCurrent(generation))
                    return;
                Inflated inflated;
                if (watcher->future().resultCount() > 0)
                    inflated = watcher->future().takeResult();
                const net::InflateResult &result = inflated.result;
                using Inflation = net::InflateResult::Outcome;
                if (result.outcome == Inflation::TooLarge) {
                    qCWarning(logger::lcNetwork()).noquote()
                        << QStringLiteral("m3u inflate failed reason=too-large limit=%1 name=\"%2\"")
                               .arg(human::bytes(maxText), m_playlist.name);
                    failM3uDownload(first, tr("The playlist is larger than the allowed %1 once decompressed. "
                                              "Nothing was changed; ask your provider for a smaller playlist, for "
                                              "example one with live channels only.")
                                               .arg(human::bytes(maxText)));
                    return;
                }
                if (result.outcome != Inflation::Ok && result.truncated) {
                    evidence.trailerCame = false;
                    const M3uEvidence::Judgement judgement = evidence.judge();
                    settleWaitingCopy(judgement, first ? &first->copy : nullptr);
                    refuseCut(first, judgement, inflated.wireBytes, result.error);
                    return;
                }
                if (result.outcome != Inflation::Ok) {
                    qCWarning(logger::lcNetwork()).noquote()
                        << QStringLiteral("m3u inflate failed reason=damaged error=\"%1\" name=\"%2\"")
                               .arg(result.error, m_playlist.name);
                    failM3uDownload(first,
                                    tr("The playlist download arrived damaged. Nothing was changed; open the "
                                       "playlist again to retry."),
                                    result.error);
                    return;
                }
                qCInfo(logger::lcPlaylists()).noquote()
                    << QStringLiteral("m3u inflated size=%1 from=%2 name=\"%3\"")
                           .arg(human::bytes(inflated.text.size()), human::bytes(inflated.wireBytes), m_playlist.name);
                QTimer::singleShot(
                    m_config.phasePauseMs, this,
                    [this, text = std::move(inflated.text), generation, evidence, first = std::move(first)]() mutable {
                        if (isCurrent(generation))
                            parseM3uBody(std::move(text), generation, evidence, std::move(first));
                    });
            });
    // The compressed body goes as soon as it has been inflated; the text grows
    // in place within the list's cap.
    watcher->setFuture(
        QtConcurrent::run(util::workPool(), util::handOver([body = std::move(body), compression, maxText]() mutable {
                              Inflated inflated;
                              inflated.wireBytes = body.size();
                              inflated.result = net::inflateBody(std::exchange(body, QByteArray()), compression,
                                                                 maxText, {}, &inflated.text);
                              return inflated;
                          })));
}

void PlaylistSession::parseM3uBody(QByteArray body, Generation generation, M3uEvidence evidence,
                                   std::shared_ptr<M3uFirstCopy> first)
{
    emit phaseTitleChanged(tr("Parsing playlist"));
    m_parseBytes = body.size();
    m_parseTimer.start();
    emit progressIndeterminate(tr("Parsing %1  ·  0.0s").arg(human::bytes(m_parseBytes)));
    emit parseStarted(m_parseBytes);
    m_worker->attach(m_db->databasePath());
    // The copies this one is compared with: the load's first, and the one that
    // waits for confirmation.
    const std::optional<M3uCopy> firstCopy = first ? std::optional<M3uCopy>(first->copy) : std::nullopt;
    const QList<size_t> firstHashes = first ? first->entryHashes : QList<size_t>();
    const std::optional<M3uCopy> waiting = M3uCopy::fromText(m_db->meta(kUnconfirmedCopyKey));

    auto *watcher = new QFutureWatcher<M3uRead>(this);
    connect(watcher, &QFutureWatcher<M3uRead>::finished, this,
            [this, watcher, generation, evidence, first = std::move(first)]() mutable {
                watcher->deleteLater();
                // A parse that threw leaves no result; it is reported like unreadable text.
                M3uRead read;
                if (watcher->future().resultCount() > 0)
                    read = watcher->future().takeResult();
                else
                    read.parsed.ok = false;
                if (isCurrent(generation))
                    onM3uParsed(std::move(read), generation, evidence, std::move(first));
            });
    // The parse reads the body once to judge it and count its entries, and
    // keeps the body instead of the entries: the import reads them again in
    // batches as it writes them, letting the body go as it goes, so that the
    // whole list of entries never stands in memory. The task holds the only
    // copy of the body and hands it on with the result.
    watcher->setFuture(QtConcurrent::run(
        util::workPool(), util::handOver([body = std::move(body), firstCopy, firstHashes, waiting]() mutable {
            M3uRead read;
            QCryptographicHash hash(QCryptographicHash::Sha1);
            // The digest of as many entries as the waiting copy has, to tell
            // whether this one begins with them; where this is a load's second
            // copy, how many entries it begins with alike with the first (whose
            // entries' hashes are at hand), else those hashes for a second copy.
            QCryptographicHash lead(QCryptographicHash::Sha1);
            const qsizetype leadEntries = waiting ? waiting->entries : 0;
            qsizetype seenEntries = 0;
            qsizetype common = 0;
            const playlist::EntryBatches::Sink seen = [&](QList<playlist::Entry> &&batch) {
                for (const playlist::Entry &entry : std::as_const(batch)) {
                    addToDigest(hash, entry);
                    if (seenEntries < leadEntries)
                        addToDigest(lead, entry);
                    if (!firstCopy)
                        read.entryHashes.append(entryHash(entry));
                    else if (common == seenEntries && common < firstHashes.size()
                             && firstHashes.at(common) == entryHash(entry))
                        ++common;
                    ++seenEntries;
                }
                return true;
            };
            std::tie(read.parsed, read.entries) = playlist::EntryBatches::read(std::move(body), seen);
            read.copy.entries = read.entries.size();
            read.copy.digest = hash.result();
            const QString &unended = read.parsed.unendedAddress;
            if (!unended.isEmpty())
                read.copy.unendedShape = M3uCopy::shapeOf(unended);
            if (firstCopy)
                read.toFirst = read.copy.against(*firstCopy, QByteArray(), common);
            if (waiting) {
                read.toWaiting = read.copy.against(*waiting, seenEntries >= leadEntries ? lead.result() : QByteArray());
                read.waiting = waiting;
            }
            return read;
        })));
}

void PlaylistSession::onM3uParsed(M3uRead read, Generation generation, M3uEvidence evidence,
                                  std::shared_ptr<M3uFirstCopy> first)
{
    emit parseFinished();
    const playlist::Playlist &parsed = read.parsed;
    if (!parsed.ok) {
        qCCritical(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u parse failed reason=\"%1\" name=\"%2\"")
                   .arg(parsed.error.isEmpty() ? QStringLiteral("invalid playlist") : parsed.error, m_playlist.name);
        failM3uDownload(first, parsed.error.isEmpty() ? tr("This URL does not appear to be a valid M3U playlist.")
                                                      : parsed.error);
        return;
    }
    evidence.endsInsideEntry = parsed.endsInsideEntry;
    evidence.endsMidLine = parsed.endsMidLine;
    evidence.endsInPartialAddress = parsed.endsInPartialAddress();
    evidence.entries = read.copy.entries;
    evidence.rememberedCopyAgrees = read.toWaiting == M3uEvidence::Copies::Same;
    evidence.wentPastRemembered = read.toWaiting == M3uEvidence::Copies::Extends;
    if (first) {
        evidence.copies = read.toFirst;
        evidence.firstEntries = first->copy.entries;
        evidence.firstEndsInsideEntry = first->evidence.endsInsideEntry;
    }

    const M3uEvidence::Judgement judgement = evidence.judge();
    using Verdict = M3uEvidence::Verdict;
    using Reason = M3uEvidence::Reason;
    const qsizetype entries = read.entries.size();
    if (entries == 0 && (judgement.verdict == Verdict::Whole || judgement.verdict == Verdict::DownloadAgain)) {
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u parse produced no entries name=\"%1\"").arg(m_playlist.name);
        failM3uDownload(first, tr("Playlist downloaded but contains no entries."));
        return;
    }
    settleWaitingCopy(judgement, first ? &first->copy : nullptr, &read.copy, read.waiting);
    const bool takesFirst = judgement.taken == M3uEvidence::Copy::First && first;
    const bool settles = judgement.waiting == M3uEvidence::Waiting::Settled;
    switch (judgement.verdict) {
    case Verdict::Whole:
        if (judgement.reason == Reason::Confirmed || judgement.reason == Reason::ConfirmedEarlier) {
            qCInfo(logger::lcPlaylists()).noquote()
                << QStringLiteral("m3u download confirmed entries=%1 by=%2 name=\"%3\"")
                       .arg(takesFirst ? first->copy.entries : entries)
                       .arg(judgement.reason == Reason::Confirmed ? QStringLiteral("second-download")
                                                                  : QStringLiteral("earlier-download"))
                       .arg(m_playlist.name);
        }
        // A second copy equal to the first only confirms it: the first is what
        // is imported. One equal to the copy that waited is that copy.
        if (takesFirst)
            importM3uCopy(std::move(first->entries), first->copy, generation, settles);
        else
            importM3uCopy(std::move(read.entries), read.copy, generation, settles);
        return;
    case Verdict::Cut: refuseCut(first, judgement, m_parseBytes, QString()); return;
    case Verdict::DownloadAgain: {
        qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("m3u download unconfirmed reason=\"%1\" entries=%2 "
                                                                "name=\"%3\"")
                                                     .arg(unconfirmedWhy(judgement.reason))
                                                     .arg(entries)
                                                     .arg(m_playlist.name);
        auto kept = std::make_shared<M3uFirstCopy>();
        kept->copy = read.copy;
        kept->evidence = evidence;
        kept->entries = std::move(read.entries);
        kept->entryHashes = std::move(read.entryHashes);
        downloadM3u(std::move(kept));
        return;
    }
    case Verdict::TakeChanged: {
        const M3uCopy &taken = takesFirst ? first->copy : read.copy;
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u download changed between copies taking=%1 first=%2 second=%3 how=%4 name=\"%5\"")
                   .arg(takesFirst ? QStringLiteral("first") : QStringLiteral("second"))
                   .arg(first->copy.entries)
                   .arg(read.copy.entries)
                   .arg(changeWords(judgement.reason), m_playlist.name);
        m_load.outcome = Outcome::TakenChanged;
        if (takesFirst)
            importM3uCopy(std::move(first->entries), taken, generation, settles);
        else
            importM3uCopy(std::move(read.entries), taken, generation, settles);
        return;
    }
    case Verdict::Differed:
    case Verdict::FirstCut: {
        const M3uCopy &earlier = first->copy;
        QString detail = QStringLiteral("%1; entries %2 then %3")
                             .arg(unconfirmedWhy(first->evidence.judge().reason))
                             .arg(earlier.entries)
                             .arg(read.copy.entries);
        const bool firstCut = judgement.verdict == Verdict::FirstCut;
        if (firstCut)
            detail += QStringLiteral(", the second going on past the first's end and cut itself");
        else if (judgement.reason == Reason::StoredLonger)
            detail += QStringLiteral(", %1 channels stored").arg(m_load.countsBefore.m3uChannels);
        else if (earlier.entries == read.copy.entries && earlier.unendedShape != read.copy.unendedShape)
            detail += QStringLiteral(", the last address shaped \"%1\" then \"%2\"")
                          .arg(earlier.unendedShape, read.copy.unendedShape);
        else if (earlier.entries == read.copy.entries)
            detail += QStringLiteral(", named differently");
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download unconfirmed first=%1 second=%2 first-cut=%3 name=\"%4\"")
                   .arg(earlier.entries)
                   .arg(read.copy.entries)
                   .arg(firstCut ? QStringLiteral("true") : QStringLiteral("false"), m_playlist.name);
        m3uCheckRefuted(first, Outcome::KeptCopiesDiffered,
                        tr("The playlist download may have been cut off: two downloads of it differed. Nothing was "
                           "changed; open the playlist again to retry."),
                        detail);
        return;
    }
    case Verdict::TakeUnconfirmed:
    case Verdict::KeepStored: break; // only when a second download failed: m3uCheckFailed
    }
}

void PlaylistSession::m3uCheckFailed(const std::shared_ptr<M3uFirstCopy> &first, Generation generation,
                                     const QString &why)
{
    M3uEvidence evidence = first->evidence;
    evidence.checkFailed = true;
    const M3uEvidence::Judgement judgement = evidence.judge();
    settleWaitingCopy(judgement, &first->copy, &first->copy);
    if (judgement.verdict == M3uEvidence::Verdict::TakeUnconfirmed) {
        qCInfo(logger::lcNetwork()).noquote()
            << QStringLiteral("m3u download unconfirmed taking first copy check=\"%1\" entries=%2 name=\"%3\"")
                   .arg(why)
                   .arg(first->copy.entries)
                   .arg(m_playlist.name);
        m_load.outcome = Outcome::TakenUnconfirmed;
        importM3uCopy(std::move(first->entries), first->copy, generation,
                      judgement.waiting == M3uEvidence::Waiting::Settled);
        return;
    }
    keepStoredCatalogue(first, Outcome::KeptRefusedCheck,
                        tr("The provider refused a second download, which is needed to confirm that the playlist "
                           "arrived whole. Your stored channels were kept; open the playlist again later and the new "
                           "list will be confirmed."),
                        why);
}

void PlaylistSession::m3uCheckRefuted(const std::shared_ptr<M3uFirstCopy> &first, Outcome outcome,
                                      const QString &message, const QString &why)
{
    if (first->evidence.catalogueStored) {
        keepStoredCatalogue(first, outcome, message, why);
        return;
    }
    // Nothing stored to keep, and the first copy may be cut: nothing opens. A
    // provider that never answers a second download alike still gets its list in
    // when a later load's first copy agrees with the one that waits.
    qCWarning(logger::lcNetwork()).noquote()
        << QStringLiteral("m3u download unconfirmed refusing first copy check=\"%1\" entries=%2 name=\"%3\"")
               .arg(why)
               .arg(first->copy.entries)
               .arg(m_playlist.name);
    failLoad(message, why);
}

void PlaylistSession::keepStoredCatalogue(const std::shared_ptr<M3uFirstCopy> &first, Outcome outcome,
                                          const QString &message, const QString &why)
{
    qCWarning(logger::lcNetwork()).noquote()
        << QStringLiteral("m3u download unconfirmed keeping stored catalogue check=\"%1\" entries=%2 name=\"%3\"")
               .arg(why)
               .arg(first->copy.entries)
               .arg(m_playlist.name);
    // Behind the browser, which already shows the stored catalogue, it ends as
    // quietly as every other failure of a background sync.
    if (m_silent) {
        failLoad(message, why);
        return;
    }
    // The stored catalogue opens as after a sync, and the page says why it was
    // not updated. Nothing was written: the last full sync stays, so the next
    // open downloads again.
    m_load.outcome = outcome;
    m_load.reason = message;
    m_load.detail = why;
    reportSyncSummary();
}

void PlaylistSession::settleWaitingCopy(const M3uEvidence::Judgement &judgement, const M3uCopy *first,
                                        const M3uCopy *self, const std::optional<M3uCopy> &waiting)
{
    using Waiting = M3uEvidence::Waiting;
    switch (judgement.waiting) {
    case Waiting::Stays:
    case Waiting::Settled: // once the copy taken is imported
        return;
    case Waiting::Forgotten:
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u unconfirmed copy forgotten reason=gone-past entries=%1 downloaded=%2 name=\"%3\"")
                   .arg(waiting ? waiting->entries : 0)
                   .arg(self ? self->entries : 0)
                   .arg(m_playlist.name);
        m_db->setMeta(kUnconfirmedCopyKey, QString());
        return;
    case Waiting::First:
    case Waiting::This: {
        const M3uCopy *copy = judgement.waiting == Waiting::First ? first : self;
        if (!copy)
            return;
        qCInfo(logger::lcPlaylists()).noquote()
            << QStringLiteral("m3u copy waits for confirmation entries=%1 name=\"%2\"")
                   .arg(copy->entries)
                   .arg(m_playlist.name);
        m_db->setMeta(kUnconfirmedCopyKey, copy->toText());
        return;
    }
    }
}

void PlaylistSession::importM3uCopy(playlist::EntryBatches entries, const M3uCopy &copy, Generation generation,
                                    bool settlesWaiting)
{
    QTimer::singleShot(m_config.phasePauseMs, this,
                       [this, entries = std::move(entries), copy, generation, settlesWaiting]() mutable {
                           if (isCurrent(generation))
                               importM3uEntries(std::move(entries), copy, generation, settlesWaiting);
                       });
}

void PlaylistSession::importM3uEntries(playlist::EntryBatches entries, const M3uCopy &copy, Generation generation,
                                       bool settlesWaiting)
{
    const auto importFailed = [this, generation](const storage::WriteFailure &failure) {
        if (!isCurrent(generation))
            return;
        qCCritical(logger::lcDatabase()).noquote()
            << QStringLiteral("m3u import failed name=\"%1\"").arg(m_playlist.name);
        failWrite(generation, tr("Couldn't save the playlist to the cache"),
                  tr("Couldn't import the playlist. The cache file may be locked or the disk may be full."), failure);
    };
    // An import job that never ran (worker gone, future cancelled) ends the load
    // like a failed one, so a blocking load never waits for a summary that
    // cannot come.
    sessionsteps::whenDone(
        m_worker->importM3uBatches(std::move(entries)), this,
        [this, copy, generation, settlesWaiting, importFailed](storage::M3uImportResult result) {
            if (!isCurrent(generation))
                return;
            if (!result.success) {
                importFailed(result.failure);
                return;
            }
            m_load.listsStored = true;
            // A copy that waited for confirmation is settled where it is the one
            // taken. Another one taken meanwhile leaves it waiting: a provider's
            // short answer (a "limit reached" list) cannot be told from a list
            // that shrank, and the load that brings the list back then takes
            // it with one download. (One that a copy of this load went on past
            // was forgotten when that copy was read; one taken unconfirmed waits
            // itself.)
            const QString waiting = m_db->meta(kUnconfirmedCopyKey);
            if (!waiting.isEmpty()) {
                const std::optional<M3uCopy> remembered = M3uCopy::fromText(waiting);
                if (settlesWaiting || !remembered)
                    m_db->setMeta(kUnconfirmedCopyKey, QString());
                else if (*remembered != copy)
                    qCInfo(logger::lcPlaylists()).noquote()
                        << QStringLiteral("m3u unconfirmed copy kept entries=%1 imported=%2 name=\"%3\"")
                               .arg(remembered->entries)
                               .arg(copy.entries)
                               .arg(m_playlist.name);
            }
            m_load.diff.m3uChannels.added = std::move(result.channelsAdded);
            m_load.diff.m3uChannels.removed = std::move(result.channelsRemoved);
            m_load.diff.m3uCategories.added = std::move(result.categoriesAdded);
            m_load.diff.m3uCategories.removed = std::move(result.categoriesRemoved);
            pauseThen(generation, &PlaylistSession::syncFinish);
        },
        [importFailed](const std::exception &) { importFailed(storage::WriteFailure()); });
}

} // namespace app
