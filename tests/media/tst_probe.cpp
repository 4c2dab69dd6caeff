extern "C" {
#include <libavutil/log.h>
}

#include <QElapsedTimer>
#include <QFuture>
#include <QTest>
#include <QtConcurrent>

#include "logger/logger.h"
#include "media/ffmpeginit.h"
#include "media/probe.h"
#include "mediaclips.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

QString lastPlayerWarning()
{
    const QList<logger::Entry> entries = logger::entries();
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->category == QLatin1String("player") && it->level == 2)
            return it->message;
    }
    return {};
}

// A port nothing listens on: bound once and released again.
quint16 probeClosedPort()
{
    testsupport::LocalHttpServer server;
    server.listen();
    return quint16(server.url(QStringLiteral("/")).port());
}

} // namespace

class TestProbe : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    QString clip(const QString &name)
    {
        const QString folder = m_env.path(QStringLiteral("clips"));
        if (name == QLatin1String("mp4"))
            return mediaclips::patternMp4(folder);
        if (name == QLatin1String("ts"))
            return mediaclips::fixedTs(folder);
        if (name == QLatin1String("audio"))
            return mediaclips::audioOnly(folder);
        return mediaclips::twoVideos(folder);
    }

private slots:
    void initTestCase() { logger::init(); }

    void ffmpegMessagesReachTheLog_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // empty: nothing logged

        QTest::newRow("warning") << int(AV_LOG_WARNING) << QByteArray("  stream 1 looks odd \n")
                                 << "ffmpeg stream 1 looks odd";
        QTest::newRow("error naming a stream url")
            << int(AV_LOG_ERROR)
            << QByteArray("keepalive request failed for 'http://h.example/live/joe/hunter2/9.ts?token=s3cret' "
                          "and http://ann:pw@h.example/x\n")
            << "ffmpeg keepalive request failed for 'http://h.example/live/***/***/9.ts?token=***' "
               "and http://h.example/x";
        QTest::newRow("info is below the threshold") << int(AV_LOG_INFO) << QByteArray("opening\n") << "";
        QTest::newRow("blank") << int(AV_LOG_WARNING) << QByteArray(" \n") << "";
    }

    void ffmpegMessagesReachTheLog()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        media::ensureFfmpegInitialized();
        const qsizetype before = logger::entries().size();
        av_log(nullptr, level, "%s", text.constData());
        const QList<logger::Entry> entries = logger::entries();
        if (expected.isEmpty()) {
            QCOMPARE(entries.size(), before);
            return;
        }
        QCOMPARE(entries.size(), before + 1);
        QCOMPARE(entries.constLast().category, QStringLiteral("player"));
        QCOMPARE(entries.constLast().level, 2);
        QCOMPARE(entries.constLast().message, expected);
    }

    void readsClip_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("pixelFormat");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<QList<int>>("counts"); // video, audio, subtitle

        QTest::newRow("h264/aac mp4") << "mp4"
                                      << "QuickTime / MOV"
                                      << "h264" << 320 << 240 << 25.0 << "yuv420p"
                                      << "aac" << 1 << 44100 << QList<int>{1, 1, 0};
        QTest::newRow("mpeg-ts") << "ts"
                                 << "MPEG-TS (MPEG-2 Transport Stream)"
                                 << "mpeg2video" << 320 << 240 << 25.0 << "yuv420p"
                                 << "mp2" << 2 << 48000 << QList<int>{1, 1, 0};
        QTest::newRow("audio only") << "audio"
                                    << "QuickTime / MOV"
                                    << "" << 0 << 0 << 0.0 << ""
                                    << "aac" << 1 << 44100 << QList<int>{0, 1, 0};
        // The attachment is counted nowhere; the first video stream gives the picture fields.
        QTest::newRow("two videos, subtitle, attachment") << "two"
                                                          << "Matroska / WebM"
                                                          << "mpeg4" << 320 << 240 << 25.0 << "yuv420p"
                                                          << "" << 0 << 0 << QList<int>{2, 0, 1};
    }

    void readsClip()
    {
        QFETCH(QString, clip);
        const QString path = this->clip(clip);
        QVERIFY(!path.isEmpty());

        const media::ProbeResult result = media::probe(path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY(result.error.isEmpty());
        QTEST(result.container, "container");
        QVERIFY2(result.durationMs >= 1900 && result.durationMs <= 2200,
                 qPrintable(QString::number(result.durationMs)));
        QVERIFY(result.bitrate > 0);
        QFETCH(QString, videoCodec);
        QCOMPARE(result.hasVideo, !videoCodec.isEmpty());
        QCOMPARE(result.videoCodec, videoCodec);
        QTEST(result.width, "width");
        QTEST(result.height, "height");
        QTEST(result.fps, "fps");
        QTEST(result.pixelFormat, "pixelFormat");
        QFETCH(QString, audioCodec);
        QCOMPARE(result.hasAudio, !audioCodec.isEmpty());
        QCOMPARE(result.audioCodec, audioCodec);
        QTEST(result.channels, "channels");
        QTEST(result.sampleRate, "sampleRate");
        QFETCH(QList<int>, counts);
        QCOMPARE((QList<int>{result.videoStreams, result.audioStreams, result.subtitleStreams}), counts);
    }

    void failedOpenLeavesInitialValuesAndLogsRedactedUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("loggedUrl");

        QTest::newRow("missing file") << m_env.path(QStringLiteral("absent.mp4")) << "No such file or directory"
                                      << m_env.path(QStringLiteral("absent.mp4"));
        const QString port = QString::number(probeClosedPort());
        QTest::newRow("refused, credentials in url")
            << QStringLiteral("http://joe:hunter2@127.0.0.1:%1/live/joe/hunter2/7.ts?token=s3cret").arg(port)
            << "Connection refused" << QStringLiteral("http://127.0.0.1:%1/live/***/***/7.ts?token=***").arg(port);
    }

    void failedOpenLeavesInitialValuesAndLogsRedactedUrl()
    {
        QFETCH(QString, url);
        const media::ProbeResult result = media::probe(url);
        QVERIFY(!result.ok);
        QTEST(result.error, "error");
        QCOMPARE(result.durationMs, -1);
        QCOMPARE(result.bitrate, 0);
        QVERIFY(result.container.isEmpty());
        QVERIFY(!result.hasVideo && !result.hasAudio);
        QCOMPARE(result.videoStreams + result.audioStreams + result.subtitleStreams, 0);

        QFETCH(QString, error);
        QFETCH(QString, loggedUrl);
        QCOMPARE(lastPlayerWarning(),
                 QStringLiteral("media probe open failed url=%1 err=\"%2\"").arg(loggedUrl, error));
        QVERIFY(!lastPlayerWarning().contains(QLatin1String("hunter2")));
        QVERIFY(!lastPlayerWarning().contains(QLatin1String("s3cret")));
    }

    void silentServerEndsAtTheDeadline()
    {
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeSilence(server, QStringLiteral("/stall.ts"));
        const QString url = server.url(QStringLiteral("/stall.ts")).toString();

        constexpr int kDeadlineMs = 800;
        QElapsedTimer clock;
        clock.start();
        QFuture<media::ProbeResult> future = QtConcurrent::run([url] { return media::probe(url, kDeadlineMs); });
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), testsupport::workWaitMs());
        const qint64 elapsed = clock.elapsed();

        QCOMPARE(server.requestCount(QStringLiteral("/stall.ts")), 1);
        const media::ProbeResult result = future.result();
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Immediate exit requested"));
        // Ended by this deadline, not by the default one, however loaded the machine.
        QVERIFY2(elapsed >= kDeadlineMs && elapsed < media::kProbeTimeoutMs, qPrintable(QString::number(elapsed)));
        QVERIFY(lastPlayerWarning().startsWith(QStringLiteral("media probe open failed url=%1").arg(url)));
    }

    void liveStreamHasNoDuration()
    {
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeLiveStream(server, QStringLiteral("/live.ts"), clip(QStringLiteral("ts")));
        const QString url = server.url(QStringLiteral("/live.ts")).toString();

        QFuture<media::ProbeResult> future = QtConcurrent::run([url] { return media::probe(url); });
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), testsupport::workWaitMs());
        const media::ProbeResult result = future.result();
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.durationMs, -1);
        QCOMPARE(result.bitrate, 0);
        QCOMPARE(result.videoCodec, QStringLiteral("mpeg2video"));
    }
};

QTEST_GUILESS_MAIN(TestProbe)
#include "tst_probe.moc"
