// The guide worker's body processing: error checks, inflating, the content hash
// that recognises an unchanged guide, and the transaction that replaces the rows.

#include "guide/epgworker.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <QCryptographicHash>
#include <QDateTime>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "guide/contenthash.h"
#include "guide/epgmanager.h"
#include "guide/epgworkersupport.h"
#include "guide/xmltvparseresult.h"
#include "logger/logger.h"
#include "net/bodydecoder.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "util/human.h"

namespace guide {

using namespace epgworker;
using net::Compression;
using net::InflateResult;
using net::InflatingDevice;

namespace {

constexpr int kSaveProgressStep = 5000;
// Rows parsed before they are written: a few megabytes, whatever the guide.
constexpr int kBatchRows = 5000;
constexpr qsizetype kReadBlock = 64 * 1024;

// The stored hash of the body as it came, tied to the text's hash it stands
// for: when anything else replaces or clears the text's hash, it no longer
// matches and the body is looked at again.
QString wireHashValue(const QByteArray &wireHash, const QString &contentHash)
{
    return QString::fromLatin1(wireHash) + u':' + contentHash;
}

QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

QVariant nullInt64()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

void replaceAll(QString &text, const QString &needle, const QString &replacement)
{
    if (!needle.isEmpty() && needle != replacement)
        text.replace(needle, replacement);
}

} // namespace

namespace epgworker {

QString replyErrorText(const QNetworkReply *reply)
{
    const QString limit = net::limitError(reply);
    QString text = limit.isEmpty() ? reply->errorString() : limit;
    // Qt names the URL in some of its texts ("Error transferring <url> - ...").
    for (const QUrl &url : {reply->url(), reply->request().url()}) {
        if (url.isEmpty())
            continue;
        const QString safe = logger::redactUrl(url);
        replaceAll(text, url.toString(QUrl::FullyEncoded), safe);
        replaceAll(text, url.toString(), safe);
        replaceAll(text, url.toDisplayString(), safe);
    }
    return human::redactCredentials(text);
}

} // namespace epgworker

void EpgWorker::processDownload(QNetworkReply *reply, const QString &sourceSignature)
{
    runAtDownloadProcessing();
    if (isCancelRequested()) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("download cancelled before it finished");
        markCanceled();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QString text = replyErrorText(reply);
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("download failed error=\"%1\" status=\"%2\"")
                   .arg(text, status.isValid() ? QString::number(status.toInt()) : QStringLiteral("none"));
        // Over the size cap: the same guide would be refused again at the same cost.
        const bool tooLarge = reply->error() == QNetworkReply::UnknownContentError && !net::limitError(reply).isEmpty();
        failWith(text, text, tooLarge ? Failure::Refused : Failure::Transient);
        return;
    }

    QByteArray body = m_received ? m_received->take(reply) : QByteArray();
    m_received.reset();
    const qint64 wireBytes = body.size();
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("downloaded size=%1 KB elapsed=%2 ms")
                                           .arg(wireBytes / 1024)
                                           .arg(QDateTime::currentMSecsSinceEpoch() - m_downloadStartedMs);
    if (body.isEmpty()) {
        qCWarning(logger::lcEpg).noquote() << QStringLiteral("server returned empty body");
        const QString text = QStringLiteral("Empty EPG response.");
        failWith(text, failureText(text));
        return;
    }
    const net::BodyCoding coding = net::BodyCoding::of(reply->rawHeaderPairs(), body);
    if (coding.form == net::BodyCoding::Form::Unreadable) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("body compressed in a form that is not read encoding=\"%1\"")
                   .arg(QString::fromLatin1(coding.label));
        const QString text =
            QStringLiteral("The program guide came compressed in a form this program cannot read (%1).")
                .arg(QString::fromLatin1(coding.label));
        // The same guide would come so again.
        failWith(text, failureText(text), Failure::Refused);
        return;
    }
    const std::optional<Compression> compression = coding.compression();
    if (compression == Compression::Gzip)
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("body gzip-compressed, decompressing before parsing");
    else if (compression == Compression::Deflate)
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("body deflate-compressed, decompressing before parsing");

    // The body as it came is hashed first: bytes equal to those of the stored
    // guide need no inflating at all. The stored hash stays that of the text,
    // so the same guide sent in another encoding is still recognised.
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("hashing body to detect content changes");
    const std::optional<QByteArray> wireHash = contentHashHex(body, [this] { return isCancelRequested(); });
    if (!wireHash) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested while hashing");
        markCanceled();
        return;
    }
    const QString storedHash = readMeta(keys::contentHash());
    std::optional<QByteArray> hash; // of the text; found while parsing when unknown here
    if (!compression) {
        hash = wireHash;
    } else if (!storedHash.isEmpty() && readMeta(keys::wireHash()) == wireHashValue(*wireHash, storedHash)) {
        hash = storedHash.toLatin1();
    } else if (!storedHash.isEmpty()) {
        // Whether the text changed decides whether it is parsed at all; it is
        // inflated once to tell, a block at a time.
        hash = hashInflatedText(body, *compression);
        if (!hash)
            return;
    }
    if (hash && !storedHash.isEmpty() && storedHash == QLatin1String(*hash)) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("content hash matches cache, no parsing or db write needed");
        if (markComplete(QDateTime::currentSecsSinceEpoch())) {
            writeMeta(keys::sourceSignature(), sourceSignature);
            writeMeta(keys::contentLength(), QString::number(wireBytes));
            writeMeta(keys::lastError(), QString());
            writeMeta(keys::wireHash(), wireHashValue(*wireHash, storedHash));
        }
        emit completed(false);
        return;
    }

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("content hash differs from cache, parsing new guide");
    if (isCancelRequested()) {
        markCanceled();
        return;
    }
    if (finalizeReplaceTransaction(body, compression, hash, *wireHash, sourceSignature, wireBytes))
        emit completed(true);
}

qint64 EpgWorker::maxInflatedBytes() const
{
    return m_maxInflatedBytes > 0 ? m_maxInflatedBytes : net::epgRequestOptions(m_publicId).maxInflatedBytes;
}

std::optional<QByteArray> EpgWorker::hashInflatedText(const QByteArray &body, Compression compression)
{
    InflatingDevice text(body, compression, maxInflatedBytes(), [this] { return isCancelRequested(); });
    QCryptographicHash hash(QCryptographicHash::Sha256);
    text.hashInto(&hash);
    QByteArray block(kReadBlock, Qt::Uninitialized);
    while (text.read(block.data(), block.size()) > 0) {
    }
    if (!inflatingEndedWell(text, body.size()))
        return std::nullopt;
    return hash.result().toHex();
}

// After the whole stream was read: true when it inflated to its end; otherwise
// the cancel or the failure is recorded and signalled.
bool EpgWorker::inflatingEndedWell(const InflatingDevice &text, qint64 wireBytes)
{
    const InflateResult &result = text.result();
    if (result.outcome == InflateResult::Outcome::Cancelled) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested while decompressing");
        markCanceled();
        return false;
    }
    if (result.outcome != InflateResult::Outcome::Ok) {
        // Over the cap the guide's own sentence, which the settings show translated.
        const QString error = result.outcome == InflateResult::Outcome::TooLarge
                                  ? QStringLiteral("The program guide is larger than the allowed %1 once decompressed.")
                                        .arg(human::bytes(maxInflatedBytes()))
                                  : result.error;
        qCWarning(logger::lcEpg).noquote() << QStringLiteral("gzip decompression failed error=\"%1\"").arg(error);
        failWith(error, failureText(error), Failure::Refused);
        return false;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("gzip decompressed wireKB=%1 inflatedKB=%2")
                                           .arg(wireBytes / 1024)
                                           .arg(text.inflatedBytes() / 1024);
    return true;
}

// Parses the guide as it is inflated and replaces the stored one with it, in
// batches: no more than a batch of rows, and a block of the text, is held at a
// time. The transaction begins with the first full batch (or, for a small
// guide, once it is read whole), so a guide that turns out unreadable or
// empty before that writes nothing at all; one that fails later is rolled back.
bool EpgWorker::finalizeReplaceTransaction(const QByteArray &body, std::optional<Compression> compression,
                                           const std::optional<QByteArray> &knownHash, const QByteArray &wireHash,
                                           const QString &sourceSignature, qint64 wireBytes)
{
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("parsing xmltv body sizeKB=%1").arg(body.size() / 1024);
    const qint64 parseStart = QDateTime::currentMSecsSinceEpoch();
    const auto cancelTest = [this] { return isCancelRequested(); };

    std::unique_ptr<InflatingDevice> inflating;
    QCryptographicHash textHash(QCryptographicHash::Sha256);
    if (compression) {
        inflating = std::make_unique<InflatingDevice>(body, *compression, maxInflatedBytes(), cancelTest);
        if (!knownHash)
            inflating->hashInto(&textHash);
    }

    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    bool began = false;
    int done = 0;
    // Why the inserts stopped; the stored text is reported once the read has ended.
    enum class Stop {
        None,
        Cancelled,
        Failed,
        Reported
    };
    Stop stop = Stop::None;
    storage::WriteFailure stopFailure;
    auto rollback = [&] {
        query.finish();
        if (began)
            db.rollback();
    };
    // The number of rows the guide will likely give: counted on the text when it
    // is at hand, else projected from how much of the body was read.
    auto expected = [&](qsizetype tags, qint64 rowsSoFar) -> int {
        qint64 total = tags;
        if (total <= 0 && inflating && inflating->consumedInput() > 0)
            total = qint64(double(rowsSoFar) * double(body.size()) / double(inflating->consumedInput()));
        return int(std::clamp<qint64>(total, rowsSoFar, std::numeric_limits<int>::max()));
    };
    auto begin = [&]() -> bool {
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("opening transaction to write new guide");
        if (!db.transaction()) {
            qCCritical(logger::lcEpg).noquote()
                << QStringLiteral("transaction begin failed error=\"%1\"").arg(db.lastError().text());
            failUnstored(storage::WriteFailure::fromSqlError(db.lastError()),
                         QStringLiteral("Database transaction failed to start."), Failure::Unstored);
            stop = Stop::Reported;
            return false;
        }
        began = true;
        qCDebug(logger::lcEpg).noquote() << QStringLiteral("clearing previous programmes");
        if (!query.exec(QStringLiteral("DELETE FROM epg_programmes"))) {
            stopFailure = storage::WriteFailure::fromSqlError(query.lastError());
            qCCritical(logger::lcEpg).noquote()
                << QStringLiteral("clear failed error=\"%1\"").arg(query.lastError().text());
            stop = Stop::Failed;
            return false;
        }
        query.prepare(
            QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description)\n"
                           "VALUES (?, ?, ?, ?, ?)"));
        return true;
    };
    auto insert = [&](const QList<storage::EpgProgrammeRow> &rows, int total) -> bool {
        if (!began) {
            if (!begin())
                return false;
            qCDebug(logger::lcEpg).noquote() << QStringLiteral("inserting programmes");
            emit saveProgress(0, total);
        }
        for (const storage::EpgProgrammeRow &row : rows) {
            if (isCancelRequested()) {
                qCInfo(logger::lcEpg).noquote()
                    << QStringLiteral("cancel requested during insert done=%1 total=%2 rolling back")
                           .arg(done)
                           .arg(total);
                stop = Stop::Cancelled;
                return false;
            }
            query.bindValue(0, row.channelId);
            query.bindValue(1, row.startUtc);
            query.bindValue(2, row.stopUtc ? QVariant(qlonglong(*row.stopUtc)) : nullInt64());
            query.bindValue(3, row.title.isEmpty() ? nullText() : QVariant(row.title));
            query.bindValue(4, row.description ? QVariant(*row.description) : nullText());
            if (!query.exec()) {
                stopFailure = storage::WriteFailure::fromSqlError(query.lastError());
                qCCritical(logger::lcEpg).noquote()
                    << QStringLiteral("insert failed row=%1 error=\"%2\"").arg(done).arg(query.lastError().text());
                stop = Stop::Failed;
                return false;
            }
            ++done;
            if (done % kSaveProgressStep == 0)
                emit saveProgress(done, std::max(total, done));
        }
        return true;
    };
    // Ends the run after a stop; always false. A guide that could not be
    // written is not downloaded again at the next check to fail the same way.
    auto ended = [&]() -> bool {
        rollback();
        if (stop == Stop::Cancelled)
            markCanceled();
        else if (stop == Stop::Failed)
            failUnstored(stopFailure, QStringLiteral("Could not update local cache."), Failure::Unstored);
        return false;
    };

    const XmltvRowSink takeBatch = [&](QList<storage::EpgProgrammeRow> &rows, qsizetype tags) {
        return insert(rows, expected(tags, done + rows.size()));
    };
    XmltvParseResult parsed = inflating ? parseXmltv(inflating.get(), cancelTest, kBatchRows, takeBatch, m_longestToken)
                                        : parseXmltv(body, cancelTest, kBatchRows, takeBatch, m_longestToken);
    if (stop != Stop::None)
        return ended();
    // Whatever follows the end of the document is inflated too: a damaged or
    // cut-off stream after it still fails, and the hash covers the whole text.
    if (inflating && !parsed.xmlError) {
        QByteArray block(kReadBlock, Qt::Uninitialized);
        while (inflating->read(block.data(), block.size()) > 0) {
        }
    }
    const int total = done + static_cast<int>(parsed.programmes.size());
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("parsed programmes=%1 elapsed=%2 ms")
                                           .arg(total)
                                           .arg(QDateTime::currentMSecsSinceEpoch() - parseStart);
    if (parsed.skippedNoTimezone > 0) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("skipped programmes with timezone-less timestamps count=%1")
                   .arg(parsed.skippedNoTimezone);
    }
    if (parsed.skippedUnparseable > 0) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("skipped programmes with unparseable timestamps count=%1").arg(parsed.skippedUnparseable);
    }
    if (isCancelRequested()) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested right after parsing, rolling back");
        stop = Stop::Cancelled;
        return ended();
    }
    // A stream that could not be inflated to its end cut the text short.
    // The rows written so far go before the failure is recorded.
    if (inflating && inflating->atEnd()) {
        if (!inflating->finishedWell())
            rollback();
        if (!inflatingEndedWell(*inflating, wireBytes))
            return false;
    }
    // A guide that could not be read to its end, or that yields nothing from a
    // non-empty body, never takes the place of the stored one.
    if (parsed.xmlError) {
        rollback();
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("guide not readable, keeping stored guide error=\"%1\"").arg(parsed.xmlErrorText);
        const QString text =
            QStringLiteral("The program guide could not be read completely (%1).").arg(parsed.xmlErrorText);
        failWith(text, failureText(text), Failure::Refused);
        return false;
    }
    if (total == 0) {
        rollback();
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("parsed 0 programmes size=%1").arg(inflating ? inflating->inflatedBytes() : body.size());
        const QString text = QStringLiteral("The program guide contains no programmes.");
        failWith(text, failureText(text), Failure::Refused);
        return false;
    }

    if (!insert(parsed.programmes, total))
        return ended();
    parsed.programmes = {};
    emit saveProgress(total, total);
    query.finish();

    if (isCancelRequested()) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested just before commit, rolling back");
        stop = Stop::Cancelled;
        return ended();
    }

    const QString contentHash = QString::fromLatin1(knownHash ? *knownHash : textHash.result().toHex());
    const bool written =
        writeMeta(keys::contentHash(), contentHash) && writeMeta(keys::contentLength(), QString::number(wireBytes))
        && writeMeta(keys::lastUpdatedAt(), QString::number(QDateTime::currentSecsSinceEpoch()))
        && writeMeta(keys::sourceSignature(), sourceSignature) && writeMeta(keys::status(), QStringLiteral("complete"))
        && writeMeta(keys::lastError(), QString()) && writeMeta(keys::wireHash(), wireHashValue(wireHash, contentHash));
    if (!written) {
        rollback();
        failUnstored(m_lastWriteFailure, QStringLiteral("Meta write failed."), Failure::Unstored);
        return false;
    }

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("committing transaction");
    if (!db.commit()) {
        const storage::WriteFailure failure = storage::WriteFailure::fromSqlError(db.lastError());
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("commit failed error=\"%1\"").arg(db.lastError().text());
        // A failed COMMIT can leave the transaction open with its write lock held;
        // the long-lived connection must not keep it.
        db.rollback();
        failUnstored(failure, QStringLiteral("Could not update local cache."), Failure::Unstored);
        return false;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("program guide saved programmes=%1").arg(total);
    return true;
}

} // namespace guide
