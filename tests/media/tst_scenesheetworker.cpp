#include <QPointer>
#include <QTest>
#include <QThread>

#include "logger/logger.h"
#include "media/scenesheetworker.h"
#include "mediaclips.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "workerthread.h"

namespace {

// What a run told its owner, in arrival order.
struct Run {
    QStringList events;
    QList<qint64> positions;
    QList<QImage> images;
    QPointer<QThread> thread;
    QPointer<media::SceneSheetWorker> worker;

    bool done() const { return !events.isEmpty() && events.constLast().startsWith(QLatin1String("finished")); }
};

Qt::GlobalColor colourAt(qint64 positionMs)
{
    return positionMs < 2000 ? Qt::red : positionMs < 4000 ? Qt::green : Qt::blue;
}

} // namespace

class TestSceneSheetWorker : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    QString folder() const { return m_env.path(QStringLiteral("clips")); }

    // Runs the worker on a thread of its own, wired the way the scene preview wires it.
    void start(media::SceneSheetWorker *worker, Run &run)
    {
        QThread *thread = mediaclips::threadFor(worker, &media::SceneSheetWorker::finished);
        run.thread = thread;
        run.worker = worker;
        connect(worker, &media::SceneSheetWorker::started, this, [&run](int count, qlonglong durationMs) {
            run.events.append(QStringLiteral("started %1 %2").arg(count).arg(durationMs));
        });
        connect(worker, &media::SceneSheetWorker::frameReady, this,
                [&run](int index, qlonglong positionMs, const QImage &image) {
                    run.events.append(QStringLiteral("ready %1").arg(index));
                    run.positions.append(positionMs);
                    run.images.append(image);
                });
        connect(worker, &media::SceneSheetWorker::frameFailed, this, [&run](int index, qlonglong positionMs) {
            run.events.append(QStringLiteral("failed %1").arg(index));
            run.positions.append(positionMs);
        });
        connect(worker, &media::SceneSheetWorker::finished, this, [&run](int okCount, int total) {
            run.events.append(QStringLiteral("finished %1 %2").arg(okCount).arg(total));
        });
        thread->start();
    }

    static void waitForEnd(Run &run)
    {
        QTRY_VERIFY_WITH_TIMEOUT(run.done(), testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(run.thread.isNull() && run.worker.isNull(), testsupport::workWaitMs());
    }

private slots:
    void initTestCase() { logger::init(); }

    void deliversOnePicturePerSlice_data()
    {
        QTest::addColumn<bool>("offsetTransportStream");
        QTest::newRow("mp4 starting at zero") << false;
        QTest::newRow("transport stream starting at 10001 s") << true;
    }

    void deliversOnePicturePerSlice()
    {
        QFETCH(bool, offsetTransportStream);
        const QString clip = mediaclips::colourThirds(folder(), offsetTransportStream);
        QVERIFY(!clip.isEmpty());

        Run run;
        start(new media::SceneSheetWorker(clip, 3, 80), run);
        waitForEnd(run);
        QCOMPARE(run.events,
                 (QStringList{QStringLiteral("started 3 6000"), QStringLiteral("ready 0"), QStringLiteral("ready 1"),
                              QStringLiteral("ready 2"), QStringLiteral("finished 3 3")}));
        // Each slice of 2 s holds one colour; positions count from the stream's start.
        // Seeking in a transport stream may land one frame (40 ms) past the slice's end,
        // so the picture is checked against the position it reports.
        constexpr qint64 kFrameMs = 40;
        for (int i = 0; i < 3; ++i) {
            const qint64 position = run.positions[i];
            QVERIFY2(position >= i * 2000 && position <= (i + 1) * 2000 + kFrameMs,
                     qPrintable(QString::number(position)));
            QCOMPARE(mediaclips::dominantColour(run.images[i]), colourAt(position));
            QCOMPARE(run.images[i].size(), QSize(80, 60));
        }
    }

    void plannedPositions_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<qint64>>("positions");
        QTest::newRow("8 of 30 s") << qint64(30000) << 8
                                   << QList<qint64>{1000, 5000, 9000, 13000, 16000, 20000, 24000, 28000};
        QTest::newRow("3 of 6 s") << qint64(6000) << 3 << QList<qint64>{1000, 3000, 5000};
        QTest::newRow("8 of 8 s") << qint64(8000) << 8 << QList<qint64>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000};
        QTest::newRow("4 of 2 s: shorter than a second each")
            << qint64(2000) << 4 << QList<qint64>{250, 750, 1250, 1750};
        QTest::newRow("no duration: ten minutes") << qint64(600000) << 2 << QList<qint64>{150000, 450000};
        QTest::newRow("empty span") << qint64(0) << 2 << QList<qint64>{0, 0};
        QTest::newRow("count raised to one") << qint64(10000) << 0 << QList<qint64>{5000};
    }
    void plannedPositions()
    {
        QFETCH(qint64, span);
        QFETCH(int, count);
        QTEST(media::SceneSheetWorker::plannedPositions(span, count), "positions");
    }

    // Eight scenes of a 30 s clip whose key frames lie 10 s apart: each picture
    // is the one at its scene's planned second, not the key frame before it,
    // so the scenes lie a slice apart and no two share a second.
    void scenesLieEvenlyBetweenKeyFrames()
    {
        const QString clip = mediaclips::sparseKeyFrames(folder());
        QVERIFY(!clip.isEmpty());
        Run run;
        start(new media::SceneSheetWorker(clip, 8, 80), run);
        waitForEnd(run);
        QCOMPARE(run.events.constLast(), QStringLiteral("finished 8 8"));
        const qint64 duration = run.events.constFirst().section(QLatin1Char(' '), 2).toLongLong();
        QVERIFY2(duration >= 29900 && duration <= 30100, qPrintable(run.events.constFirst()));
        const QList<qint64> planned = media::SceneSheetWorker::plannedPositions(duration, 8);
        QCOMPARE(run.positions.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QVERIFY2(run.positions[i] >= planned[i] && run.positions[i] < planned[i] + 1000,
                     qPrintable(QStringLiteral("scene %1 at %2 ms").arg(i).arg(run.positions[i])));
        }
    }

    void liveStreamSpreadsOverTenMinutes()
    {
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeLiveStream(server, QStringLiteral("/live.ts"), mediaclips::fixedTs(folder()));

        Run run;
        start(new media::SceneSheetWorker(server.url(QStringLiteral("/live.ts")).toString(), 2, 0), run);
        waitForEnd(run);
        QCOMPARE(run.events.constFirst(), QStringLiteral("started 2 0"));
        QCOMPARE(run.events.constLast(), QStringLiteral("finished 2 2"));
    }

    void endsWithFinishedOnly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("finished");

        QTest::newRow("audio only") << mediaclips::audioOnly(folder()) << 4 << "finished 0 4";
        QTest::newRow("count raised to one") << mediaclips::audioOnly(folder()) << 0 << "finished 0 1";
        QTest::newRow("missing file") << m_env.path(QStringLiteral("absent.mp4")) << -3 << "finished 0 1";
    }

    void endsWithFinishedOnly()
    {
        QFETCH(QString, url);
        QFETCH(int, count);
        Run run;
        start(new media::SceneSheetWorker(url, count, 0), run);
        waitForEnd(run);
        QTEST(run.events.join(QLatin1Char('|')), "finished");
    }

    void cancelBeforeRun()
    {
        const QString clip = mediaclips::patternMp4(folder());
        auto *worker = new media::SceneSheetWorker(clip, 4, 0);
        worker->cancel();
        Run run;
        start(worker, run);
        waitForEnd(run);
        QCOMPARE(run.events, QStringList{QStringLiteral("finished 0 4")});
    }

    void cancelStopsAStalledOpen()
    {
        testsupport::LocalHttpServer server;
        QVERIFY(server.listen());
        mediaclips::routeSilence(server, QStringLiteral("/movie/ann/pw/5.mp4"));
        QUrl url = server.url(QStringLiteral("/movie/ann/pw/5.mp4"));
        url.setQuery(QStringLiteral("token=s3cret"));

        Run run;
        auto *worker = new media::SceneSheetWorker(url.toString(), 6, 480);
        // Once started, the worker is reached only through its flag, as the dialog
        // does: it deletes itself on its thread.
        const media::CancelToken cancel = worker->cancelToken();
        start(worker, run);
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(QStringLiteral("/movie/ann/pw/5.mp4")), 1,
                                  testsupport::workWaitMs());
        QTest::qWait(200);
        QVERIFY(run.events.isEmpty());
        cancel->store(1, std::memory_order_relaxed);
        QTRY_VERIFY_WITH_TIMEOUT(run.done(), testsupport::workWaitMs());
        QCOMPARE(run.events, QStringList{QStringLiteral("finished 0 6")});

        bool logged = false;
        const QList<logger::Entry> entries = logger::entries();
        for (const logger::Entry &entry : entries) {
            QVERIFY(!entry.message.contains(QLatin1String("s3cret")));
            QVERIFY(!entry.message.contains(QLatin1String("/ann/pw/")));
            logged |= entry.message.startsWith(
                QStringLiteral("scene sheet open failed url=http://127.0.0.1:%1/movie/***/***/5.mp4?token=*** err=\"")
                    .arg(url.port()));
        }
        QVERIFY(logged);
        waitForEnd(run);
    }
};

QTEST_GUILESS_MAIN(TestSceneSheetWorker)
#include "tst_scenesheetworker.moc"
