// The guide worker's body processing: error checks, inflating, the content hash
// that recognises an unchanged guide, and the transaction that replaces the rows.

#include "guide/epgworker.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "guide/bodydecoder.h"
#include "guide/epgmanager.h"
#include "guide/epgworkersupport.h"
#include "guide/xmltvparseresult.h"
#include "logger/logger.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "util/human.h"

namespace guide {

using namespace epgworker;

namespace {

constexpr int kSaveProgressStep = 5000;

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
    if (!decodeBody(reply, &body))
        return;

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("hashing body to detect content changes");
    const std::optional<QByteArray> hash = contentHashHex(body, [this] { return isCancelRequested(); });
    if (!hash) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested while hashing");
        markCanceled();
        return;
    }
    const QString storedHash = readMeta(keys::contentHash());
    if (!storedHash.isEmpty() && storedHash == QLatin1String(*hash)) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("content hash matches cache, no parsing or db write needed");
        if (markComplete(QDateTime::currentSecsSinceEpoch())) {
            writeMeta(keys::sourceSignature(), sourceSignature);
            writeMeta(keys::contentLength(), QString::number(wireBytes));
            writeMeta(keys::lastError(), QString());
        }
        emit completed(false);
        return;
    }

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("content hash differs from cache, parsing new guide");
    if (isCancelRequested()) {
        markCanceled();
        return;
    }
    if (finalizeReplaceTransaction(body, *hash, sourceSignature, wireBytes))
        emit completed(true);
}

// Replaces a compressed body by its inflated text. False when processing ends
// here; the signal and the status are then written already.
bool EpgWorker::decodeBody(QNetworkReply *reply, QByteArray *body)
{
    Compression compression = Compression::Gzip;
    if (hasGzipMagic(*body)) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("body gzip-compressed, decompressing before parsing");
    } else if (reply->rawHeader("Content-Encoding").trimmed().toLower() == "deflate") {
        // Offered with gzip; taken as it came it would parse as nothing at all.
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("body deflate-compressed, decompressing before parsing");
        compression = Compression::Deflate;
    } else {
        return true;
    }

    QByteArray inflated;
    const InflateResult result = inflateBody(
        *body, compression,
        m_maxInflatedBytes > 0 ? m_maxInflatedBytes : net::epgRequestOptions(m_publicId).maxInflatedBytes,
        [this] { return isCancelRequested(); }, &inflated);
    if (result.outcome == InflateResult::Outcome::Cancelled) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested while decompressing");
        markCanceled();
        return false;
    }
    if (result.outcome != InflateResult::Outcome::Ok) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("gzip decompression failed error=\"%1\"").arg(result.error);
        failWith(result.error, failureText(result.error), Failure::Refused);
        return false;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("gzip decompressed wireKB=%1 inflatedKB=%2")
                                           .arg(body->size() / 1024)
                                           .arg(inflated.size() / 1024);
    *body = std::move(inflated);
    return true;
}

bool EpgWorker::finalizeReplaceTransaction(const QByteArray &body, const QByteArray &contentHashHex,
                                           const QString &sourceSignature, qint64 wireBytes)
{
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("parsing xmltv body sizeKB=%1").arg(body.size() / 1024);
    const qint64 parseStart = QDateTime::currentMSecsSinceEpoch();
    const XmltvParseResult parsed = parseXmltv(body, [this] { return isCancelRequested(); });
    const QList<storage::EpgProgrammeRow> &rows = parsed.programmes;
    const int total = static_cast<int>(rows.size());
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
        markCanceled();
        return false;
    }
    // A guide that could not be read to its end, or that yields nothing from a
    // non-empty body, never takes the place of the stored one.
    if (parsed.xmlError) {
        qCWarning(logger::lcEpg).noquote()
            << QStringLiteral("guide not readable, keeping stored guide error=\"%1\"").arg(parsed.xmlErrorText);
        const QString text =
            QStringLiteral("The program guide could not be read completely (%1).").arg(parsed.xmlErrorText);
        failWith(text, failureText(text), Failure::Refused);
        return false;
    }
    if (rows.isEmpty()) {
        qCWarning(logger::lcEpg).noquote() << QStringLiteral("parsed 0 programmes size=%1").arg(body.size());
        const QString text = QStringLiteral("The program guide contains no programmes.");
        failWith(text, failureText(text), Failure::Refused);
        return false;
    }

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("opening transaction to write new guide");
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.transaction()) {
        qCCritical(logger::lcEpg).noquote()
            << QStringLiteral("transaction begin failed error=\"%1\"").arg(db.lastError().text());
        const QString text = QStringLiteral("Database transaction failed to start.");
        failWith(text, failureText(text));
        return false;
    }
    // Every way out below the begin ends the transaction before the status is written.
    auto rollbackThen = [&db](QSqlQuery &query) {
        query.finish();
        db.rollback();
    };

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("clearing previous programmes");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM epg_programmes"))) {
        const QString text = query.lastError().text();
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("clear failed error=\"%1\"").arg(text);
        rollbackThen(query);
        failWith(text, text);
        return false;
    }

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("inserting programmes count=%1").arg(total);
    query.prepare(QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title, description)\n"
                                 "VALUES (?, ?, ?, ?, ?)"));
    emit saveProgress(0, total);
    for (int i = 0; i < total; ++i) {
        if (isCancelRequested()) {
            qCInfo(logger::lcEpg).noquote()
                << QStringLiteral("cancel requested during insert done=%1 total=%2 rolling back").arg(i).arg(total);
            rollbackThen(query);
            markCanceled();
            return false;
        }
        const storage::EpgProgrammeRow &row = rows.at(i);
        query.bindValue(0, row.channelId);
        query.bindValue(1, row.startUtc);
        query.bindValue(2, row.stopUtc ? QVariant(qlonglong(*row.stopUtc)) : nullInt64());
        query.bindValue(3, row.title.isEmpty() ? nullText() : QVariant(row.title));
        query.bindValue(4, row.description ? QVariant(*row.description) : nullText());
        if (!query.exec()) {
            const QString text = query.lastError().text();
            qCCritical(logger::lcEpg).noquote() << QStringLiteral("insert failed row=%1 error=\"%2\"").arg(i).arg(text);
            rollbackThen(query);
            failWith(text, text);
            return false;
        }
        if ((i + 1) % kSaveProgressStep == 0)
            emit saveProgress(i + 1, total);
    }
    emit saveProgress(total, total);
    query.finish();

    if (isCancelRequested()) {
        qCInfo(logger::lcEpg).noquote() << QStringLiteral("cancel requested just before commit, rolling back");
        rollbackThen(query);
        markCanceled();
        return false;
    }

    const bool written = writeMeta(keys::contentHash(), QString::fromLatin1(contentHashHex))
                         && writeMeta(keys::contentLength(), QString::number(wireBytes))
                         && writeMeta(keys::lastUpdatedAt(), QString::number(QDateTime::currentSecsSinceEpoch()))
                         && writeMeta(keys::sourceSignature(), sourceSignature)
                         && writeMeta(keys::status(), QStringLiteral("complete"))
                         && writeMeta(keys::lastError(), QString());
    if (!written) {
        rollbackThen(query);
        const QString text = QStringLiteral("Meta write failed.");
        failWith(text, failureText(text));
        return false;
    }

    qCDebug(logger::lcEpg).noquote() << QStringLiteral("committing transaction");
    if (!db.commit()) {
        const QString text = db.lastError().text();
        qCCritical(logger::lcEpg).noquote() << QStringLiteral("commit failed error=\"%1\"").arg(text);
        // A failed COMMIT can leave the transaction open with its write lock held;
        // the long-lived connection must not keep it.
        db.rollback();
        failWith(text, text);
        return false;
    }
    qCInfo(logger::lcEpg).noquote() << QStringLiteral("program guide saved programmes=%1").arg(total);
    return true;
}

} // namespace guide
