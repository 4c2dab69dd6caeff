/*
 * Checks media::grabFrames and media::grabFrame on clips made by ffmpeg: the order of results,
 * scaling, continued decoding and failures. Each test makes its clip under folder(), or names a
 * file that is absent, and then compares the returned entries one by one. Where a function ending
 * in _data exists, Qt Test calls it first and runs the test once for each row it adds. The tests
 * expect one entry per requested position, with ok, error and image telling how that position
 * went.
 */
#include <QTest>

#include "media/framegrabber.h"
#include "mediaclips.h"
#include "support/clipmaker.h"
#include "support/testenvironment.h"

Q_DECLARE_METATYPE(Qt::GlobalColor)

class TestFrameGrabber : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    QString folder() const { return m_env.path(QStringLiteral("clips")); }

private slots:
    void resultsFollowTheRequestOrder_data()
    {
        QTest::addColumn<bool>("offsetTransportStream");
        QTest::newRow("mp4 starting at zero") << false;
        // The transport stream's clock starts at 10001.4 s; positions still count from its start.
        QTest::newRow("transport stream starting at 10001 s") << true;
    }

    void resultsFollowTheRequestOrder()
    {
        QFETCH(bool, offsetTransportStream);
        const QString clip = mediaclips::colourThirds(folder(), offsetTransportStream);
        QVERIFY(!clip.isEmpty());

        // The positions jump back twice, from 4500 to 500 and from 2500 to 1000, so the grabber
        // can't simply decode forwards. With colour changes at 2000 and 4000 ms they give blue,
        // red, green, red; results sorted by time would start with red. A width limit of 0 keeps
        // the full 160x120.
        const QList<media::GrabbedFrame> frames = media::grabFrames(clip, {4500, 500, 2500, 1000}, 0);
        QCOMPARE(frames.size(), 4);
        const QList<Qt::GlobalColor> expected = {Qt::blue, Qt::red, Qt::green, Qt::red};
        for (qsizetype i = 0; i < frames.size(); ++i) {
            QVERIFY2(frames[i].ok, qPrintable(frames[i].error));
            QVERIFY(frames[i].error.isEmpty());
            QCOMPARE(frames[i].image.format(), QImage::Format_RGBA8888);
            QCOMPARE(frames[i].image.size(), QSize(160, 120));
            QCOMPARE(mediaclips::dominantColour(frames[i].image), expected[i]);
        }
    }

    void scalesDownOnly_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QSize>("expected");

        // The height follows the width: 360 * 480 / 640 = 270.
        QTest::newRow("narrower") << "640x360" << 480 << QSize(480, 270);
        QTest::newRow("no limit") << "640x360" << 0 << QSize(640, 360);
        // A negative limit counts as no limit, just like 0.
        QTest::newRow("negative") << "640x360" << -5 << QSize(640, 360);
        QTest::newRow("equal width") << "640x360" << 640 << QSize(640, 360);
        QTest::newRow("never enlarged") << "640x360" << 2000 << QSize(640, 360);
        // In proportion the height would be 2 * 100 / 1920, about 0.1, which rounds to 0 and would
        // leave no picture; it has to be held at 1.
        QTest::newRow("height at least one") << "1920x2" << 100 << QSize(100, 1);
    }

    void scalesDownOnly()
    {
        QFETCH(QString, size);
        QFETCH(int, maxWidth);
        // The size goes into the file name as well as the filter, so clips of different sizes
        // don't share a file. Raw video keeps the odd 1920x2 size free of an encoder's limits on
        // picture size.
        const QString clip =
            testsupport::makeClip(folder(), QStringLiteral("grey-%1.nut").arg(size),
                                  {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                   QStringLiteral("color=c=gray:s=%1:r=25:d=0.2").arg(size), QStringLiteral("-c:v"),
                                   QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")});
        QVERIFY(!clip.isEmpty());

        const media::GrabbedFrame frame = media::grabFrame(clip, 0, maxWidth);
        QVERIFY2(frame.ok, qPrintable(frame.error));
        // QTEST compares with the "expected" column of the current row, so that column needs no
        // QFETCH.
        QTEST(frame.image.size(), "expected");
    }

    void unseekedPositionsContinueDecoding()
    {
        // Positions of 0 continue where decoding stands; past the last frame the
        // drain is tried and only that entry fails.
        const QString clip = mediaclips::threeFrames(folder());
        QVERIFY(!clip.isEmpty());
        // All four entries ask for 0, yet each takes the next frame: red, green, blue, then none
        // left. The limit of 32 halves the 64x48 picture to 32x24.
        const QList<media::GrabbedFrame> frames = media::grabFrames(clip, {0, 0, 0, 0}, 32);
        QCOMPARE(frames.size(), 4);
        QCOMPARE(mediaclips::dominantColour(frames[0].image), Qt::red);
        QCOMPARE(mediaclips::dominantColour(frames[1].image), Qt::green);
        QCOMPARE(mediaclips::dominantColour(frames[2].image), Qt::blue);
        QCOMPARE(frames[2].image.size(), QSize(32, 24));
        QVERIFY(!frames[3].ok);
        // The message is compared word for word, so a new wording in the grabber has to be matched
        // here.
        QCOMPARE(frames[3].error, QStringLiteral("no frame decoded"));
        QVERIFY(frames[3].image.isNull());
    }

    // The two rows fail at different stages: the first file can't be opened at all, while the
    // second opens but offers nothing to decode as video.
    void failuresMarkEveryEntry_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");

        QTest::newRow("missing file") << m_env.path(QStringLiteral("absent.mp4")) << "No such file or directory";
        QTest::newRow("audio only") << mediaclips::audioOnly(folder()) << "no video stream";
    }

    void failuresMarkEveryEntry()
    {
        QFETCH(QString, url);
        QFETCH(QString, error);
        // A failure that concerns the whole input must still give three entries, each with the
        // same error and a null image, so that callers can match results to positions by index.
        const QList<media::GrabbedFrame> frames = media::grabFrames(url, {0, 1000, 500}, 320);
        QCOMPARE(frames.size(), 3);
        for (const media::GrabbedFrame &frame : frames) {
            QVERIFY(!frame.ok);
            QCOMPARE(frame.error, error);
            QVERIFY(frame.image.isNull());
        }
    }

    void noPositionsOpenNothing()
    {
        // The file is absent, so an attempt to open it could only fail; with no positions the
        // result has to be an empty list, not a failed entry.
        QVERIFY(media::grabFrames(m_env.path(QStringLiteral("absent.mp4")), {}, 0).isEmpty());
    }
};

// No GUI application is needed, since QImage and QColor work without one.
QTEST_GUILESS_MAIN(TestFrameGrabber)
#include "tst_framegrabber.moc"
