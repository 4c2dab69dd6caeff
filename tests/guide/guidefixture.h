/*
 * Builds guide bodies, compresses and hashes them, and reads back what a guide run left behind. A
 * test makes a body with guideXml, may pass it through deflateData, hands it to the code under
 * test, and then compares the titles stored in the database or the answers a Recorder gathered.
 * The functions keep no state between calls. A Recorder must be connected before the worker
 * starts, or early answers are missed.
 */
#pragma once

// Shared pieces of the guide worker and manager tests: XMLTV bodies, compressed
// forms of them, and a record of the worker's answers taken on the test thread.

#include <zlib.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "storage/playlistdb.h"

namespace guidefixture {

// count programmes on channel "ch1", one per minute from 2025-01-01 00:00 UTC,
// titled "<prefix> <n>".
inline QByteArray guideXml(int count, const QString &prefix)
{
    // The prefix goes into the titles unescaped, so it must hold no markup characters such as & or
    // <.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                     "<channel id=\"ch1\"><display-name>One</display-name></channel>\n";
    const qint64 base = 1735689600;
    for (int i = 0; i < count; ++i) {
        // Programme 0 runs from 20250101000000 to 20250101000100, and each stop equals the next
        // start, so the programmes neither overlap nor leave gaps.
        const QByteArray start =
            QDateTime::fromSecsSinceEpoch(base + i * 60, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        const QByteArray stop = QDateTime::fromSecsSinceEpoch(base + i * 60 + 60, Qt::UTC)
                                    .toString(QStringLiteral("yyyyMMddHHmmss"))
                                    .toLatin1();
        xml += "<programme start=\"" + start + " +0000\" stop=\"" + stop + " +0000\" channel=\"ch1\"><title>"
               + prefix.toUtf8() + ' ' + QByteArray::number(i) + "</title><desc>About " + QByteArray::number(i)
               + "</desc></programme>\n";
    }
    xml += "</tv>\n";
    return xml;
}

inline QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// A zlib stream (windowBits 15) or raw deflate data (-15).
inline QByteArray deflateData(const QByteArray &data, bool raw)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, raw ? -15 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the output can take with these settings, so one deflate
    // call with Z_FINISH completes the stream. It has to follow deflateInit2, whose settings it
    // reads.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), Qt::Uninitialized);
    // zlib declares its input pointer without const by default; deflate only reads from it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the upper bound down to the bytes really written.
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// The false keeps Qt from opening a closed connection, so a test sees the connection as the
// database object left it.
inline QSqlDatabase connectionOf(const storage::PlaylistDb &db)
{
    return QSqlDatabase::database(db.connectionName(), false);
}

// Sorted by id, so that a test can compare against a fixed list. A query that fails gives an empty
// list.
inline QStringList titles(const storage::PlaylistDb &db)
{
    QStringList out;
    QSqlQuery query(connectionOf(db));
    query.exec(QStringLiteral("SELECT title FROM epg_programmes ORDER BY id"));
    while (query.next())
        out << query.value(0).toString();
    return out;
}

// What the worker answered, in order, as seen on the test thread.
class Recorder : public QObject {
public:
    // Takes any worker type with these signals. Passing this as the context makes the lambdas run
    // on the recorder's thread: answers from a worker on another thread are queued and arrive only
    // while the test's event loop runs, so the lists need no lock.
    template <typename Worker>
    explicit Recorder(Worker *worker)
    {
        connect(worker, &Worker::started, this, [this] { events << QStringLiteral("started"); });
        connect(worker, &Worker::completed, this, [this](bool changed) {
            events << (changed ? QStringLiteral("completed:true") : QStringLiteral("completed:false"));
        });
        connect(worker, &Worker::failed, this, [this](const QString &text) {
            events << QStringLiteral("failed");
            errors << text;
        });
        connect(worker, &Worker::canceled, this, [this] { events << QStringLiteral("canceled"); });
        connect(worker, &Worker::saveProgress, this, [this](int done, int total) { saves << qMakePair(done, total); });
        connect(worker, &Worker::progress, this, [this](qlonglong received, qlonglong total) {
            ++progressReports;
            lastProgress = qMakePair(received, total);
        });
    }

    // The answers that end a fetch (or a probe that ends it).
    QStringList endings() const
    {
        QStringList out;
        for (const QString &e : events) {
            if (e != QLatin1String("started"))
                out << e;
        }
        return out;
    }

    // Progress and save reports stay out of this list, so its order does not depend on how many of
    // them arrive.
    QStringList events;
    // One text for each "failed" in events, in the same order.
    QStringList errors;
    QList<QPair<int, int>> saves;
    int progressReports = 0;
    // Only the newest report (received, total) is kept; both numbers are 0 until one arrives.
    QPair<qlonglong, qlonglong> lastProgress;
};

} // namespace guidefixture
