// The peak memory of a gzip bomb: 1 MiB of gzip that inflates to 1 GiB of line
// feeds, refused at a cap of 512 MiB on the inflated text. It runs through the
// M3U download (a playlist session against a local server) and through the
// guide's refresh (its worker against the same server), each in a fresh process
// of its own, so that the figure is that run's own peak above the process's
// resident size before the run. Growing the text by doubling it with a copy
// held it twice near the cap; growing it in place holds it once.
//
// The guide's refresh of a playlist that has a guide stored inflates the body
// once to tell whether it changed, before anything is parsed. A first guide is
// parsed as it is inflated: the XML reader holds the token it reads (here the
// line feeds between two tags) whole, in UTF-16, so it is stopped at a single
// token past its bound, long before the cap. Both runs are held to the limit.
//
//   bench_inflate                          every run, one figure each
//   bench_inflate --m3u URL                the M3U run alone, in this process
//   bench_inflate --guide URL [stored]     a guide's run alone, in this process

#include <cstdio>

#include <zlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QThread>

#include "../common/benchfigure.h"

#include "guide/epgworker.h"
#include "xmltv/xmldocumentreader.h"
#include "session/playlistsession.h"
#include "storage/playlistdb.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "util/handoff.h"

namespace {

using benchfigure::statusMiB;

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kCapBytes = 512 * kMiB;
constexpr qint64 kInflatedBytes = 1024 * kMiB;
// The peak above the resident size before the run, as a multiple of the cap.
constexpr double kLimitRatio = 1.3;

// gzip of head, kInflatedBytes of line feeds, then tail.
QByteArray bomb(const QByteArray &head, const QByteArray &tail)
{
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    const QByteArray lines(kMiB, '\n');
    const auto put = [&](const QByteArray &data, int flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        zs.avail_in = uInt(data.size());
        char block[65536];
        do {
            zs.next_out = reinterpret_cast<Bytef *>(block);
            zs.avail_out = sizeof block;
            deflate(&zs, flush);
            out.append(block, qsizetype(sizeof block - zs.avail_out));
        } while (zs.avail_out == 0);
    };
    put(head, Z_NO_FLUSH);
    for (qint64 written = 0; written < kInflatedBytes; written += lines.size())
        put(lines, Z_NO_FLUSH);
    put(tail, Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// What a child prints: "run ok=1 idle=I peak=P ms=T" (I and P in MiB, P the
// highest resident size during the run).
void report(bool ok, double idle, double peak, qint64 ms)
{
    std::printf("run ok=%d idle=%.1f peak=%.1f ms=%lld\n", ok ? 1 : 0, idle, peak, ms);
    std::fflush(stdout);
}

// The M3U download of the bomb through a playlist session, refused at the cap.
int m3uChild(QCoreApplication &app, const QString &url)
{
    app::PlaylistSession::Config config;
    config.phasePauseMs = 0;
    config.m3uMaxBodyBytes = kCapBytes;
    config.guideConfig.firstValidationMs = 3600000;
    config.guideConfig.periodicCheckMs = 3600000;
    app::PlaylistSession session(nullptr, config, nullptr);
    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.public_id = QStringLiteral("benchbomb");
    playlist.name = QStringLiteral("Bomb");
    playlist.url = url;
    playlist.api_support = false;

    QString outcome;
    QObject::connect(&session, &app::PlaylistSession::failed, &app, [&](const QString &message) {
        outcome = message;
        app.quit();
    });
    QObject::connect(&session, &app::PlaylistSession::finished, &app, [&] {
        outcome = QStringLiteral("imported");
        app.quit();
    });
    const double idle = statusMiB("VmRSS");
    benchfigure::resetPeak();
    QElapsedTimer clock;
    clock.start();
    session.open(playlist, false);
    app.exec();
    const double peak = statusMiB("VmHWM");
    std::fprintf(stderr, "m3u: %s\n", qPrintable(outcome));
    report(outcome.contains(QLatin1String("larger than the allowed")), idle, peak, clock.elapsed());
    session.reset();
    return 0;
}

// The guide's refresh of the bomb through its worker; with `stored`, over a
// guide stored before (its hash and status only), refused at the cap, else
// refused at the run of line feeds, the one token too long.
int guideChild(QCoreApplication &app, const QString &url, bool stored)
{
    storage::PlaylistDb db;
    if (!db.open(1, QStringLiteral("benchbomb")))
        return 1;
    if (stored) {
        db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete"));
        db.setMeta(QStringLiteral("epg_content_hash"), QString(64, u'0'));
    }
    QThread thread;
    thread.setObjectName(QStringLiteral("EpgWorker"));
    auto *worker = new guide::EpgWorker;
    worker->setDatabasePath(db.databasePath());
    worker->setPublicId(QStringLiteral("benchbomb"));
    worker->setCancelFlag(std::make_shared<std::atomic<bool>>(false));
    worker->setMaxInflatedBytes(kCapBytes);
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    QString outcome;
    QObject::connect(worker, &guide::EpgWorker::failed, &app, [&](const QString &error) {
        outcome = error;
        app.quit();
    });
    QObject::connect(worker, &guide::EpgWorker::completed, &app, [&] {
        outcome = QStringLiteral("stored");
        app.quit();
    });
    thread.start();
    const double idle = statusMiB("VmRSS");
    benchfigure::resetPeak();
    QElapsedTimer clock;
    clock.start();
    util::post(worker, [worker, url] { worker->forceFetch(url, QStringLiteral("bench")); });
    app.exec();
    const double peak = statusMiB("VmHWM");
    std::fprintf(stderr, "guide: %s\n", qPrintable(outcome));
    const QString refusal =
        stored ? QStringLiteral("larger than the allowed")
               : QStringLiteral("longer than %1 MiB").arg(guide::XmlDocumentReader::kLongestToken >> 20);
    report(outcome.contains(refusal), idle, peak, clock.elapsed());
    util::postAndWait(worker, [worker] { worker->shutdown(); });
    thread.quit();
    thread.wait();
    return 0;
}

// Runs one child against url and emits its figure, held to the limit; `what`
// names the run and how it is refused.
void measure(const QString &id, const QStringList &arguments, const QString &what)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    const QString line = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    std::printf("%s: %s\n", qPrintable(id), qPrintable(line));
    QHash<QString, QString> values;
    for (const QString &pair : line.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq > 0)
            values.insert(pair.left(eq), pair.mid(eq + 1));
    }
    benchfigure::check(values.value(QStringLiteral("ok")) == QLatin1String("1"),
                       QStringLiteral("the %1 run did not refuse the bomb as it should: %2").arg(id, line));
    const double growth =
        values.value(QStringLiteral("peak")).toDouble() - values.value(QStringLiteral("idle")).toDouble();
    benchfigure::emitMemory(
        QStringLiteral("inflate.%1.peak").arg(id),
        QStringLiteral("peak memory above idle, %1 (%2 ms)").arg(what, values.value(QStringLiteral("ms"))), growth,
        double(kCapBytes / kMiB), QStringLiteral("the cap on the inflated text"), kLimitRatio);
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--m3u") == 0)
        return m3uChild(app, QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && qstrcmp(argv[1], "--guide") == 0)
        return guideChild(app, QString::fromLocal8Bit(argv[2]), argc > 3 && qstrcmp(argv[3], "stored") == 0);

    QElapsedTimer clock;
    clock.start();
    const QByteArray playlist = bomb("#EXTM3U\n#EXTINF:-1,Bomb\n", "http://bomb.example/1.ts\n");
    const QByteArray guide = bomb("<?xml version=\"1.0\"?>\n<tv>\n", "</tv>\n");
    std::printf("bombs of %.2f and %.2f MiB gzip, made in %lld ms\n", playlist.size() / double(kMiB),
                guide.size() / double(kMiB), clock.elapsed());

    QThread serverThread;
    auto *server = new testsupport::LocalHttpServer;
    testsupport::HttpResponse m3u = testsupport::HttpResponse::text(playlist, "audio/x-mpegurl");
    m3u.addHeader("Content-Encoding", "gzip");
    server->route("GET", QStringLiteral("/bomb.m3u"), m3u);
    testsupport::HttpResponse xml = testsupport::HttpResponse::text(guide, "application/xml");
    xml.addHeader("Content-Encoding", "gzip");
    server->route("GET", QStringLiteral("/bomb.xml"), xml);
    server->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server, [&] { listening = server->listen(); }, Qt::BlockingQueuedConnection);
    if (benchfigure::check(listening, QStringLiteral("the server did not start"))) {
        // The server answers on its own thread while this one waits.
        const QString m3uUrl = server->url(QStringLiteral("/bomb.m3u")).toString();
        const QString guideUrl = server->url(QStringLiteral("/bomb.xml")).toString();
        const QString bombText = QStringLiteral("1 MiB of gzip inflating to 1 GiB");
        const QString atCap = QStringLiteral("refused at the 512 MiB cap");
        measure(QStringLiteral("m3u"), {QStringLiteral("--m3u"), m3uUrl},
                QStringLiteral("M3U download: %1, %2").arg(bombText, atCap));
        measure(QStringLiteral("guide"), {QStringLiteral("--guide"), guideUrl, QStringLiteral("stored")},
                QStringLiteral("guide refresh over a stored guide: %1, %2").arg(bombText, atCap));
        measure(QStringLiteral("guide_first"), {QStringLiteral("--guide"), guideUrl},
                QStringLiteral("first guide, parsed as it is inflated: %1 of line feeds between two tags, "
                               "refused at the token past %2 MiB")
                    .arg(bombText)
                    .arg(guide::XmlDocumentReader::kLongestToken >> 20));
    }
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return benchfigure::exitStatus();
}
