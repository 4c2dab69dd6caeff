// The engine interface: choice of engine, relays, frame holding around a play, and the
// behaviour after shutdown.
#include <memory>

#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "support/logcapture.h"
#include "silentoutputs.h"
#include "player/engine/engineconfig.h"
#include "player/engine/ivideoengine.h"
#include "player/engine/vlc2engine.h"
#include "player/engine/vlc3engine.h"
#include "player/engine/vlccontroller.h"
#include "player/engine/vlcvideowidget.h"
#include "support/clipmaker.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::LogCapture;

using player::IVideoEngine;

namespace {

// An upper bound, not a fixed delay: the waits below return as soon as their condition holds.
const int kPlaybackTimeoutMs = testsupport::workWaitMs();

} // namespace

class TestVideoEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void engineFollowsTheVersion_data();
    void engineFollowsTheVersion();
    void failedInitializationReachesErrorMessage();
    void aspectRatioReachesTheWidgetBeforeInitialize();
    void framesAreHeldUntilPlaybackStarts();
    void shutdownIsFinal();

private:
    testsupport::TestEnvironment m_env;
    QString m_clip;
};

void TestVideoEngine::initTestCase()
{
    // Comes before any engine is created, so the choice of outputs already applies to the first
    // one.
    useSilentOutputs(VideoOutput::Widget);
    m_clip = testsupport::makeTestPatternClip(m_env.path(QString()), QStringLiteral("pattern.mp4"), 3,
                                              QStringLiteral("160x120"));
    // When initTestCase() fails, Qt Test skips the remaining tests, so none of them plays an empty
    // path.
    QVERIFY(!m_clip.isEmpty());
}

void TestVideoEngine::cleanup()
{
    // The version is global to the process. It is put back after each test and row, failed ones
    // included, so that the missing version used below does not reach a later test.
    player::setEngineVersion(QStringLiteral(OMBRIX_DEFAULT_ENGINE_VERSION));
}

void TestVideoEngine::engineFollowsTheVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("twoX");
    QTest::newRow("2.2.8") << QStringLiteral("2.2.8") << true;
    QTest::newRow("3.0.23") << QStringLiteral("3.0.23") << false;
    QTest::newRow("3.0.9") << QStringLiteral("3.0.9") << false;
    // Begins with a 2 but is not a 2.x version, so looking at the first character alone would
    // choose the wrong engine.
    QTest::newRow("20") << QStringLiteral("20") << false;
}

void TestVideoEngine::engineFollowsTheVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, twoX);
    player::setEngineVersion(version);
    QWidget surface;
    // The surface owns the engine and deletes it at the end of the test, so there is no delete
    // here.
    IVideoEngine *engine = player::createVideoEngine(&surface);
    QCOMPARE(engine->parent(), &surface);
    QCOMPARE(qobject_cast<player::Vlc2Engine *>(engine) != nullptr, twoX);
    QCOMPARE(qobject_cast<player::Vlc3Engine *>(engine) != nullptr, !twoX);
    QCOMPARE(engine->supportsCasting(), !twoX);
    QVERIFY(engine->capabilityA());
    QVERIFY(!engine->capabilityB());
    QCOMPARE(engine->videoWidget()->parentWidget(), &surface);
    QVERIFY(!player::gammaAdjustUnavailable());
}

void TestVideoEngine::failedInitializationReachesErrorMessage()
{
    player::setEngineVersion(QStringLiteral("0.0.0-missing"));
    QWidget surface;
    // The engine also has the surface as its parent. Being declared later, this pointer goes
    // first, and the deleted engine removes itself from its parent, so it is not deleted twice.
    std::unique_ptr<IVideoEngine> engine(player::createVideoEngine(&surface));
    QSignalSpy errors(engine.get(), &IVideoEngine::errorMessage);
    LogCapture log;
    QVERIFY(!engine->initialize());
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("Could not load libvlc from ")));
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("engine vlc3x")),
             QStringList{QStringLiteral("engine vlc3x init failed")});
    QVERIFY(!engine->isPlaying());

    // Ordinary playback errors travel the same road.
    auto *base = static_cast<player::Vlc3xEngineBase *>(engine.get());
    emit base->controller()->errorMessage(QStringLiteral("VLC playback error"));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("VLC playback error"));
}

void TestVideoEngine::aspectRatioReachesTheWidgetBeforeInitialize()
{
    QWidget surface;
    player::Vlc3Engine engine(&surface);
    // The video widget exists from construction on, so settings made before initialize() take
    // effect there without being queued.
    engine.setAspectRatio(QStringLiteral("2.35:1"));
    QVERIFY(qAbs(engine.vlcVideoWidget()->effectiveAspect() - 2.35f) < 1e-4f);
    engine.setVideoAdjustEnabled(true);
    engine.setVideoAdjust(2, 1.5);
    QCOMPARE(engine.vlcVideoWidget()->uniforms().bcs[0], 1.5f);
    QCOMPARE(engine.vlcVideoWidget()->uniforms().bcs[3], 1.0f);
}

void TestVideoEngine::framesAreHeldUntilPlaybackStarts()
{
    QWidget surface;
    player::Vlc3Engine engine(&surface);
    engine.setCastDiscoveryEnabled(false);
    QVERIFY(engine.initialize());
    QVERIFY(engine.initialize()); // a second call creates nothing new
    QVERIFY(engine.vlcVideoWidget()->callbacksInstalled());

    QSignalSpy presented(&engine, &IVideoEngine::framePresented);
    QSignalSpy stats(&engine, &IVideoEngine::statsChanged);
    QSignalSpy details(&engine, &IVideoEngine::trackDetailsChanged);
    QSignalSpy audio(&engine, &IVideoEngine::audioTracksChanged);
    // Both start with values that would fail the checks: -1 marks that playingStarted has not come
    // yet, and true is the opposite of what the handler should find.
    int presentedAtStart = -1;
    bool readyAtStart = true;
    // The state is captured inside the handler because by the time the wait below returns, frames
    // may already have been let through.
    connect(&engine, &IVideoEngine::playingStarted, this, [&] {
        presentedAtStart = int(presented.count());
        readyAtStart = engine.vlcVideoWidget()->frameReady();
    });
    engine.play(QUrl::fromLocalFile(m_clip).toString(), {});
    QTRY_VERIFY_WITH_TIMEOUT(presentedAtStart >= 0, kPlaybackTimeoutMs);
    // Listeners of playingStarted run while frames are still held.
    QCOMPARE(presentedAtStart, 0);
    QVERIFY(!readyAtStart);
    // wait() returns on the next framePresented after this point, so one that arrived earlier does
    // not count.
    QVERIFY(presented.wait(kPlaybackTimeoutMs));
    QVERIFY(engine.vlcVideoWidget()->frameReady());
    QCOMPARE(engine.vlcVideoWidget()->frameSize(), QSize(160, 120));
    QVERIFY(engine.isPlaying());
    QVERIFY(!stats.isEmpty());
    QVERIFY(!details.isEmpty());
    QVERIFY(!audio.isEmpty());

    // A new play drops the picture at once and holds frames again.
    engine.play(QUrl::fromLocalFile(m_clip).toString(), {});
    // Checked before the event loop runs again, so play() itself must have dropped the old
    // picture; otherwise the last frame of the previous stream would stay visible.
    QVERIFY(!engine.vlcVideoWidget()->frameReady());
    QSignalSpy started(&engine, &IVideoEngine::playingStarted);
    QVERIFY(started.wait(kPlaybackTimeoutMs));
    engine.shutdown();
}

void TestVideoEngine::shutdownIsFinal()
{
    QWidget surface;
    player::Vlc3Engine engine(&surface);
    engine.setCastDiscoveryEnabled(false);
    QVERIFY(engine.initialize());
    // A QPointer becomes null when its object is destroyed. The getters returning null show only
    // that the engine let go; these show that the objects are really deleted.
    QPointer<QWidget> widget = engine.videoWidget();
    QPointer<player::VlcController> controller = engine.controller();

    engine.shutdown();
    // A second shutdown must do nothing, since the first has already given up the widget and the
    // controller.
    engine.shutdown();
    QVERIFY(!engine.videoWidget());
    QVERIFY(!engine.controller());
    QVERIFY(!engine.initialize());
    // The objects are released with a deferred delete, which waits for the event loop. None runs
    // here, so the pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!widget);
    QVERIFY(!controller);

    // Every forwarder is a no-op; the queries answer empty.
    engine.play(QUrl::fromLocalFile(m_clip).toString(), {});
    engine.setAspectRatio(QStringLiteral("4:3"));
    engine.setVideoHidden(true);
    engine.repaintVideo();
    engine.applyEqualizerState(true, -1, 3.0f, {1.0f});
    engine.castToRenderer(QStringLiteral("TV"));
    QVERIFY(!engine.isPlaying());
    QVERIFY(!engine.prepareEqualizerQuery());
    QVERIFY(engine.equalizerPresetNames().isEmpty());
    QVERIFY(engine.equalizerBandFrequencies().isEmpty());
    QCOMPARE(engine.equalizerPreamp(), 0.0f);
    // Casting support belongs to the kind of engine and not to its state, so the answer is still
    // true after shutdown.
    QVERIFY(engine.supportsCasting());
}

// The tests create widgets, which need a QApplication, so the variant without a GUI will not do
// here.
QTEST_MAIN(TestVideoEngine)
#include "tst_videoengine.moc"
