#include <QHash>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QUrl>

#include "logger/logger.h"
#include "media/streaminfoworker.h"
#include "media/protocols.h"
#include "mediaclips.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "workerthread.h"

namespace {

struct StreaminfoworkerRun {
    QList<QPair<QString, bool>> results;
    QPointer<QThread> thread;
    QPointer<media::StreamInfoWorker> worker;
};

// The report of the bit-exact transport stream clip; %1 is its path.
const char kTransportStreamReport[] = R"(Stream information
==================
URL:           %1
Container:     MPEG-TS (MPEG-2 Transport Stream) (mpegts)
Duration:      00:00:02.010
Start time:    1.430 s
Overall rate:  854 kb/s
Streams:       2

---- Stream #0 : VIDEO  (id 0x100) ----
Codec:         mpeg2video [MPEG-2 video] (profile Main)
Level:         8
Resolution:    320x240
Aspect ratio:  4:3  (SAR 1:1)
Pixel format:  yuv420p
Frame rate:    25.000 fps
Color:         unknown / unknown / unknown (tv)
Disposition:   none

---- Stream #1 : AUDIO  (id 0x101) ----
Codec:         mp2 [MP2 (MPEG audio layer 2)]
Channels:      2 (stereo)
Sample rate:   48000 Hz
Sample format: fltp
Bitrate:       384 kb/s
Language:      eng
Disposition:   none
Metadata:
  language: eng
)";

} // namespace

class TestStreamInfoWorker : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    QString folder() const { return m_env.path(QStringLiteral("clips")); }

    // Runs the worker on a thread of its own, wired the way the dialog wires it.
    void start(media::StreamInfoWorker *worker, StreaminfoworkerRun &run)
    {
        QThread *thread = mediaclips::threadFor(worker, &media::StreamInfoWorker::ready);
        run.thread = thread;
        run.worker = worker;
        connect(worker, &media::StreamInfoWorker::ready, this, [&run](const QString &report, bool ok) {
            run.results.append({report, ok});
        });
        thread->start();
    }

    static void waitForEnd(StreaminfoworkerRun &run, int timeoutMs = testsupport::workWaitMs())
    {
        QTRY_COMPARE_WITH_TIMEOUT(run.results.size(), 1, timeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(run.thread.isNull() && run.worker.isNull(), testsupport::workWaitMs());
        QCOMPARE(run.results.size(), 1);
    }

private slots:
    void initTestCase() { logger::init(); }

    void transportStreamReport()
    {
        const QString clip = mediaclips::fixedTs(folder());
        QVERIFY(!clip.isEmpty());
        StreaminfoworkerRun run;
        start(new media::StreamInfoWorker(clip), run);
        waitForEnd(run);
        QVERIFY(run.results[0].second);
        QCOMPARE(run.results[0].first, QString::fromLatin1(kTransportStreamReport).arg(clip));
    }

    void reportParts_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QStringList>("parts");

        QTest::newRow("format metadata, dispositions, titles, attachment")
            << "two"
            << QStringList{
                   QStringLiteral("Streams:       4\n\nFormat metadata:\n  title: Sampler\n"),
                   QStringLiteral("\n---- Stream #0 : VIDEO ----\nCodec:         mpeg4 [MPEG-4 part 2]"),
                   QStringLiteral("Resolution:    160x120\n"),
                   QStringLiteral("Frame rate:    10.000 fps\n"),
                   QStringLiteral("Disposition:   hearing impaired, comment\n"),
                   QStringLiteral("\n---- Stream #2 : SUBTITLE ----\nCodec:         subrip [SubRip subtitle]\n"
                                  "Language:      fre\nTitle:         Signs\nDisposition:   default, forced\n"
                                  "Metadata:\n  language: fre\n  title: Signs\n"),
                   QStringLiteral("\n---- Stream #3 : ATTACHMENT ----\nCodec:         none\nDisposition:   none\n"
                                  "Metadata:\n  filename: two.srt\n  mimetype: text/plain\n")};
        QTest::newRow("audio only")
            << "audio"
            << QStringList{QStringLiteral("Streams:       1\n\nFormat metadata:\n"),
                           QStringLiteral("\n---- Stream #0 : AUDIO  (id 0x1) ----\nCodec:         aac [AAC (Advanced "
                                          "Audio Coding)] (profile LC)\n"),
                           QStringLiteral("Channels:      1 (mono)\nSample rate:   44100 Hz\nSample format: fltp\n"),
                           QStringLiteral("Disposition:   default\n")};
    }

    void reportParts()
    {
        QFETCH(QString, clip);
        QFETCH(QStringList, parts);
        const QString path =
            clip == QLatin1String("two") ? mediaclips::twoVideos(folder()) : mediaclips::audioOnly(folder());
        QVERIFY(!path.isEmpty());
        StreaminfoworkerRun run;
        start(new media::StreamInfoWorker(path), run);
        waitForEnd(run);
        QVERIFY(run.results[0].second);
        const QString report = run.results[0].first;
        for (const QString &part : std::as_const(parts))
            QVERIFY2(report.contains(part), qPrintable(QStringLiteral("missing:\n%1\nin:\n%2").arg(part, report)));
    }

    void liveStreamWithCredentials()
    {
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeLiveStream(server, QStringLiteral("/live/ann/pw/9.ts"), mediaclips::fixedTs(folder()));
        QUrl url = server.url(QStringLiteral("/live/ann/pw/9.ts"));
        url.setUserInfo(QStringLiteral("ann:pw"));
        url.setQuery(QStringLiteral("token=s3cret"));

        StreaminfoworkerRun run;
        start(new media::StreamInfoWorker(url.toString()), run);
        waitForEnd(run);
        QVERIFY(run.results[0].second);
        const QString report = run.results[0].first;
        QVERIFY2(
            report.contains(
                QStringLiteral("\nURL:           http://127.0.0.1:%1/live/***/***/9.ts?token=***\n").arg(url.port())),
            qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("\nDuration:      live / unknown\n")));
        QVERIFY(!report.contains(QLatin1String("s3cret")) && !report.contains(QLatin1String("/ann/pw/")));
    }

    // With the network list, a provider's address can never make FFmpeg read a
    // local file, directly or wrapped in another protocol; network streams open.
    void networkProtocolsOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("local path") << "path" << false;
        QTest::newRow("file:") << "file" << false;
        QTest::newRow("concat:") << "concat" << false;
        QTest::newRow("subfile:") << "subfile" << false;
        QTest::newRow("http") << "http" << true;
    }

    void networkProtocolsOnly()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ok);
        const QString clip = mediaclips::fixedTs(folder());
        QVERIFY(!clip.isEmpty());
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeLiveStream(server, QStringLiteral("/live/u/p/1.ts"), clip);
        const QHash<QString, QString> urls{
            {QStringLiteral("path"), clip},
            {QStringLiteral("file"), QUrl::fromLocalFile(clip).toString()},
            {QStringLiteral("concat"), QStringLiteral("concat:%1|%1").arg(clip)},
            {QStringLiteral("subfile"), QStringLiteral("subfile,,start,0,end,0,,:%1").arg(clip)},
            {QStringLiteral("http"), server.url(QStringLiteral("/live/u/p/1.ts")).toString()},
        };
        auto *worker = new media::StreamInfoWorker(urls.value(kind));
        worker->setProtocolWhitelist(QByteArray(media::kNetworkProtocols));
        StreaminfoworkerRun run;
        start(worker, run);
        waitForEnd(run);
        QCOMPARE(run.results[0].second, ok);
    }

    void failedOpenIsLoggedRedacted()
    {
        const QString missing = m_env.path(QStringLiteral("absent.ts"));
        StreaminfoworkerRun run;
        start(new media::StreamInfoWorker(missing), run);
        waitForEnd(run);
        QCOMPARE(run.results[0], qMakePair(QString(), false));
        QCOMPARE(logger::entries().constLast().message,
                 QStringLiteral("stream info open failed url=%1 err=\"No such file or directory\"").arg(missing));
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("beforeRun");
        QTest::newRow("before run") << true;
        QTest::newRow("during a stalled open") << false;
    }

    void cancel()
    {
        QFETCH(bool, beforeRun);
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeSilence(server, QStringLiteral("/stall.ts"));

        auto *worker = new media::StreamInfoWorker(server.url(QStringLiteral("/stall.ts")).toString());
        if (beforeRun)
            worker->cancel();
        // Once started, the worker is reached only through its flag, as the dialog
        // does: it deletes itself on its thread.
        const media::CancelToken cancel = worker->cancelToken();
        StreaminfoworkerRun run;
        start(worker, run);
        if (!beforeRun) {
            QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(QStringLiteral("/stall.ts")), 1, testsupport::workWaitMs());
            QTest::qWait(200);
            QVERIFY(run.results.isEmpty());
            cancel->store(1, std::memory_order_relaxed);
        }
        waitForEnd(run);
        QCOMPARE(run.results[0], qMakePair(QString(), false));
    }
};

QTEST_GUILESS_MAIN(TestStreamInfoWorker)
#include "tst_streaminfoworker.moc"
