// Tracks, statistics, picture and sound settings and casting on a controller that plays
// real clips through libVLC.
#include <memory>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "support/logcapture.h"
#include "silentoutputs.h"
#include "player/engine/engineconfig.h"
#include "player/engine/vlccontroller.h"
#include "support/clipmaker.h"
#include "support/eventdrain.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using testsupport::LogCapture;

using player::VlcController;

namespace {

// Gathers the ids of the marked tracks in list order, so the result shows both which tracks are
// selected and how many: one id for a normal choice, an empty list when nothing is selected. It
// reads only id and selected, which is why it serves audio and subtitle tracks alike.
template <typename Track>
QList<int> selectedIds(const QList<Track> &tracks)
{
    QList<int> ids;
    for (const Track &track : tracks) {
        if (track.selected)
            ids << track.id;
    }
    return ids;
}

} // namespace

// Qt Test runs initTestCase() first and then the other private slots in declaration order; a slot
// ending in _data supplies the rows for the slot of the same name. Each test creates its own
// controllers, so no playback or equalizer state passes from one to the next. What they share is
// the clip at m_multi, which must exist before the playback tests run.
class TestVlcControllerFeatures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void tracksAreListedAndSelected();
    void statisticsAndDetailsWhilePlaying();
    void statisticsWithoutMedia();

    void aspectRatioAndDeinterlace_data();
    void aspectRatioAndDeinterlace();
    void equalizerQueriesWorkBeforePlayback();
    void equalizerStates();

    void deviceNamesStayUnique_data();
    void deviceNamesStayUnique();
    void castingWithoutDevices();
    void discoveryFollowsTheSetting();

private:
    // Gives an initialised controller with cast discovery off, or null when initialize() fails, so
    // callers check the pointer before using it.
    std::unique_ptr<VlcController> readyController();
    // True once playback of the file has started within the wait limit.
    bool playClip(VlcController *controller, const QString &path);

    testsupport::TestEnvironment m_env;
    QString m_multi; // two audio tracks and one subtitle track
};

void TestVlcControllerFeatures::initTestCase()
{
    // Comes first so that it is in place before any test creates a controller.
    useSilentOutputs(VideoOutput::Dummy);

    const QString folder = m_env.path(QStringLiteral("clips"));
    // QFile::open() does not create directories, so the folder has to exist before the subtitle
    // file is opened. mkpath() also succeeds when it is already there.
    QVERIFY(QDir().mkpath(folder));
    QFile subtitles(folder + QStringLiteral("/subs.srt"));
    QVERIFY(subtitles.open(QIODevice::WriteOnly));
    // One SRT cue: its number, its time range, its text and the blank line that ends it.
    subtitles.write("1\n00:00:00,000 --> 00:00:05,000\nHello\n\n");
    // Closing writes out the buffered text, so the cue is on disk before the file is read as an
    // input of the clip.
    subtitles.close();
    QString error;
    // Inputs are numbered in the order given: 0 is the gray picture, 1 and 2 are the two tones, 3
    // is the subtitle file. Each is mapped explicitly because ffmpeg would otherwise keep just one
    // audio stream. The result has four streams, and the tests rely on that count, on the 160x120
    // picture and on the two audio tracks. Sixty seconds leaves room for the checks to run while
    // the clip is still playing.
    m_multi = testsupport::makeClip(folder, QStringLiteral("multi.mkv"),
                                    {QStringLiteral("-f"),
                                     QStringLiteral("lavfi"),
                                     QStringLiteral("-i"),
                                     QStringLiteral("color=c=gray:s=160x120:r=25:d=60"),
                                     QStringLiteral("-f"),
                                     QStringLiteral("lavfi"),
                                     QStringLiteral("-i"),
                                     QStringLiteral("sine=frequency=440:duration=60"),
                                     QStringLiteral("-f"),
                                     QStringLiteral("lavfi"),
                                     QStringLiteral("-i"),
                                     QStringLiteral("sine=frequency=880:duration=60"),
                                     QStringLiteral("-i"),
                                     subtitles.fileName(),
                                     QStringLiteral("-map"),
                                     QStringLiteral("0"),
                                     QStringLiteral("-map"),
                                     QStringLiteral("1"),
                                     QStringLiteral("-map"),
                                     QStringLiteral("2"),
                                     QStringLiteral("-map"),
                                     QStringLiteral("3"),
                                     QStringLiteral("-c:v"),
                                     QStringLiteral("libx264"),
                                     QStringLiteral("-c:a"),
                                     QStringLiteral("aac"),
                                     QStringLiteral("-c:s"),
                                     QStringLiteral("srt"),
                                     QStringLiteral("-metadata:s:a:0"),
                                     QStringLiteral("language=eng"),
                                     QStringLiteral("-metadata:s:a:1"),
                                     QStringLiteral("language=fra")},
                                    &error);
    QVERIFY2(!m_multi.isEmpty(), qPrintable(error));
}

std::unique_ptr<VlcController> TestVlcControllerFeatures::readyController()
{
    auto controller = std::make_unique<VlcController>();
    // Has to come before initialize(), because that is the call during which discovery starts, as
    // discoveryFollowsTheSetting() checks.
    controller->setCastDiscoveryEnabled(false);
    // The failure is handed back as null because QVERIFY returns without a value and so cannot be
    // used in a function that returns one.
    if (!controller->initialize())
        return {};
    return controller;
}

bool TestVlcControllerFeatures::playClip(VlcController *controller, const QString &path)
{
    QSignalSpy playing(controller, &VlcController::playingStarted);
    controller->openUrl(QUrl::fromLocalFile(path).toString());
    // wait() runs the event loop and counts just the signals that arrive during the wait, so this
    // depends on playingStarted being delivered from the event loop and not from inside openUrl().
    return playing.wait(testsupport::workWaitMs());
}

void TestVlcControllerFeatures::tracksAreListedAndSelected()
{
    auto controller = readyController();
    QVERIFY(controller);
    // Both spies are attached before playback starts, so lists announced while the clip is opening
    // are recorded too.
    QSignalSpy audio(controller.get(), &VlcController::audioTracksChanged);
    QSignalSpy subtitles(controller.get(), &VlcController::subtitleTracksChanged);
    QVERIFY(playClip(controller.get(), m_multi));

    // The lists settle once every elementary stream is known.
    QList<player::AudioTrack> audioTracks;
    // Each attempt reads the newest announcement, or an empty list while there is none, and stores
    // it in audioTracks. When the condition holds, the list of two is therefore already in place
    // for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT((audioTracks = audio.isEmpty() ? QList<player::AudioTrack>()
                                                            : audio.last().at(0).value<QList<player::AudioTrack>>())
                                     .size()
                                 == 2,
                             testsupport::workWaitMs());
    QVERIFY(!audio.last().at(0).value<QList<player::AudioTrack>>().isEmpty());
    for (const player::AudioTrack &track : std::as_const(audioTracks)) {
        QVERIFY(track.id >= 0); // libVLC's "Disable" entry is left out
        QVERIFY(!track.title.isEmpty());
        // The controller fills both fields with the same text.
        QCOMPARE(track.language, track.title);
    }
    QCOMPARE(selectedIds(audioTracks).size(), 1);

    // Choosing the other track moves the mark.
    const int other = audioTracks.at(0).selected ? audioTracks.at(1).id : audioTracks.at(0).id;
    // Drops the earlier announcements so that the count below covers just this call. It is
    // compared without waiting, which requires setAudioTrack() to emit the new list before it
    // returns.
    audio.clear();
    controller->setAudioTrack(other);
    QCOMPARE(audio.count(), 1);
    QCOMPARE(selectedIds(audio.last().at(0).value<QList<player::AudioTrack>>()), QList<int>{other});

    // Subtitles: one track; -1 switches them off and leaves none selected.
    QTRY_VERIFY_WITH_TIMEOUT(!subtitles.isEmpty()
                                 && subtitles.last().at(0).value<QList<player::SubtitleTrack>>().size() == 1,
                             testsupport::workWaitMs());
    const int subtitleId = subtitles.last().at(0).value<QList<player::SubtitleTrack>>().at(0).id;
    controller->setSubtitleTrack(subtitleId);
    // Polled, unlike the audio case, so the mark may arrive later. The spy is not cleared, which
    // keeps last() valid on every attempt.
    QTRY_COMPARE_WITH_TIMEOUT(selectedIds(subtitles.last().at(0).value<QList<player::SubtitleTrack>>()),
                              QList<int>{subtitleId}, testsupport::workWaitMs());
    controller->setSubtitleTrack(-1);
    QTRY_VERIFY_WITH_TIMEOUT(selectedIds(subtitles.last().at(0).value<QList<player::SubtitleTrack>>()).isEmpty(),
                             testsupport::workWaitMs());
}

void TestVlcControllerFeatures::statisticsAndDetailsWhilePlaying()
{
    auto controller = readyController();
    QVERIFY(controller);
    QSignalSpy stats(controller.get(), &VlcController::statsChanged);
    QSignalSpy details(controller.get(), &VlcController::trackDetailsChanged);
    QVERIFY(playClip(controller.get(), m_multi));

    // One snapshot at the playing event, then one a second, until libVLC has
    // decoded a picture (on a busy machine its decoder may not have run yet).
    QTRY_VERIFY_WITH_TIMEOUT(stats.count() >= 3 && stats.last().at(0).value<player::StatsSnapshot>().decodedVideo > 0,
                             testsupport::workWaitMs());
    const auto last = stats.last().at(0).value<player::StatsSnapshot>();
    QVERIFY(last.valid);
    QVERIFY(last.readBytes > 0);
    QVERIFY(last.decodedVideo > 0);

    const auto tracks = details.last().at(0).value<player::StreamTracks>();
    // One video, two audio and one subtitle stream.
    QCOMPARE(tracks.size(), 4);
    int videoTracks = 0;
    int audioTracks = 0;
    // Type 1 is video and type 0 is audio. The subtitle stream matches neither branch, so the two
    // counters add up to three of the four entries. Fields that do not apply to a type stay 0:
    // channels for video, width for audio.
    for (const player::TrackInfo &info : tracks) {
        if (info.type == 1) {
            ++videoTracks;
            QCOMPARE(info.width, 160);
            QCOMPARE(info.height, 120);
            QVERIFY(!info.codec.isEmpty());
            QCOMPARE(info.channels, 0);
        } else if (info.type == 0) {
            ++audioTracks;
            QVERIFY(info.channels > 0);
            // The clip is made without a sample rate option, so the default rate of ffmpeg's sine
            // source carries through to the encoded tracks.
            QCOMPARE(info.rate, 44100);
            QCOMPARE(info.width, 0);
        }
    }
    QCOMPARE(videoTracks, 1);
    QCOMPARE(audioTracks, 2);

    // Stopped: the one-second readings end.
    QSignalSpy stopped(controller.get(), &VlcController::streamStopped);
    controller->stop();
    QVERIFY(stopped.wait(testsupport::workWaitMs()));
    // Looked up by object name, so the timer must stay a child of the controller and keep this
    // name.
    auto *readings = controller->findChild<QTimer *>(QStringLiteral("vlcStatsTimer"));
    QVERIFY(readings);
    QVERIFY(!readings->isActive());
    // With the timer known to be inactive, handling the events still pending is enough to show
    // that no further snapshot comes; there is no need to sit out another second.
    const int count = stats.count();
    testsupport::drainEvents();
    QCOMPARE(stats.count(), count);
}

void TestVlcControllerFeatures::statisticsWithoutMedia()
{
    auto controller = readyController();
    QVERIFY(controller);
    QSignalSpy stats(controller.get(), &VlcController::statsChanged);
    QSignalSpy details(controller.get(), &VlcController::trackDetailsChanged);
    // Initialised but with nothing opened. The call still emits one snapshot before it returns,
    // marked as not valid, with no bytes read and buffering at 100 percent, and it announces no
    // track details.
    controller->refreshStats();
    QCOMPARE(stats.count(), 1);
    const auto snapshot = stats.at(0).at(0).value<player::StatsSnapshot>();
    QVERIFY(!snapshot.valid);
    QCOMPARE(snapshot.bufferingPercent, 100.0f);
    QCOMPARE(snapshot.readBytes, 0);
    QCOMPARE(details.count(), 0);

    // Also before libVLC is loaded at all.
    VlcController bare;
    QSignalSpy bareStats(&bare, &VlcController::statsChanged);
    bare.refreshStats();
    QCOMPARE(bareStats.count(), 1);
    QVERIFY(!bareStats.at(0).at(0).value<player::StatsSnapshot>().valid);
}

// The logged column is the complete line expected. For the aspect rows the state is unused and set
// to 0.
void TestVlcControllerFeatures::aspectRatioAndDeinterlace_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("logged");
    QTest::newRow("aspect default") << QStringLiteral("aspect") << 0 << QString()
                                    << QStringLiteral("aspect ratio=\"default\"");
    QTest::newRow("aspect 16:9") << QStringLiteral("aspect") << 0 << QStringLiteral("16:9")
                                 << QStringLiteral("aspect ratio=\"16:9\"");
    // An empty mode with state 1 falls back to "x".
    QTest::newRow("deinterlace default mode")
        << QStringLiteral("deinterlace") << 1 << QString() << QStringLiteral("deinterlace state=1 mode=\"x\"");
    QTest::newRow("deinterlace yadif") << QStringLiteral("deinterlace") << 1 << QStringLiteral("yadif")
                                       << QStringLiteral("deinterlace state=1 mode=\"yadif\"");
    // State 0 ignores the mode passed with it: "yadif" goes in and "off" is logged.
    QTest::newRow("deinterlace off") << QStringLiteral("deinterlace") << 0 << QStringLiteral("yadif")
                                     << QStringLiteral("deinterlace state=0 mode=\"off\"");
    // State -1 means automatic, which is set through a media option, so the live call changes
    // nothing and the line says so.
    QTest::newRow("deinterlace auto") << QStringLiteral("deinterlace") << -1 << QStringLiteral("yadif")
                                      << QStringLiteral(
                                             "deinterlace state=auto (applied via media option, live no-op)");
}

void TestVlcControllerFeatures::aspectRatioAndDeinterlace()
{
    QFETCH(QString, call);
    QFETCH(int, state);
    QFETCH(QString, value);
    QFETCH(QString, logged);
    auto controller = readyController();
    QVERIFY(controller);
    // Created after the controller is ready, so start-up lines are not captured.
    LogCapture log;
    if (call == QLatin1String("aspect"))
        controller->setAspectRatio(value);
    else
        controller->setDeinterlace(state, value);
    const QStringList lines =
        log.texts(QStringLiteral("player"),
                  call == QLatin1String("aspect") ? QStringLiteral("aspect") : QStringLiteral("deinterlace"));
    // Comparing whole lists also proves that the call logged one matching line and no second one.
    QCOMPARE(lines, QStringList{logged});

    // Without a player nothing is called and nothing logged.
    VlcController bare;
    // Cleared after bare is constructed, so the final check covers just the two calls that follow.
    log.clear();
    bare.setAspectRatio(value);
    bare.setDeinterlace(state, value);
    QVERIFY(log.texts(QStringLiteral("player")).isEmpty());
}

void TestVlcControllerFeatures::equalizerQueriesWorkBeforePlayback()
{
    VlcController controller;
    QVERIFY(controller.equalizerPresetNames().isEmpty());
    QCOMPARE(controller.equalizerPreamp(), 0.0f);
    // Makes the preset and band queries usable without creating a media player, which the next
    // check confirms. Before this call the names are empty and the preamp is 0.
    QVERIFY(controller.loadApiForIdleQuery());
    QVERIFY(!controller.mediaPlayer());

    const QStringList presets = controller.equalizerPresetNames();
    // equalizerStates() applies preset 2, which needs at least three presets, since indexes start
    // at 0.
    QVERIFY(presets.size() > 2);
    QVERIFY(!presets.contains(QString()));
    const QList<int> bands = controller.equalizerBandFrequencies();
    QCOMPARE(bands.size(), 10);
    // Frequencies are rounded to the nearest whole number, not cut off: 62.5 becomes 63, where
    // truncating would give 62.
    QCOMPARE(bands.first(), 31); // 31.25 Hz
    QCOMPARE(bands.at(1), 63);   // 62.5 Hz
    QCOMPARE(controller.equalizerBandAmp(0), 0.0f);
}

void TestVlcControllerFeatures::equalizerStates()
{
    auto controller = readyController();
    QVERIFY(controller);
    LogCapture log;

    // Custom values: the preamp and every band given.
    const QList<float> bands{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // A preset of -1 selects the custom values.
    controller->applyEqualizerState(true, -1, 5.0f, bands);
    QCOMPARE(controller->equalizerPreamp(), 5.0f);
    for (int i = 0; i < bands.size(); ++i)
        QCOMPARE(controller->equalizerBandAmp(i), bands.at(i));

    // A preset wins over the preamp and bands given with it.
    controller->applyEqualizerState(true, 2, 5.0f, bands);
    QVERIFY(log.texts(QStringLiteral("player"), QStringLiteral("equalizer preset=2")).size() == 1);
    // One difference is enough, because a preset might happen to share either the preamp of 5 or
    // the first band's 1.
    QVERIFY(controller->equalizerPreamp() != 5.0f || controller->equalizerBandAmp(0) != 1.0f);

    // Off keeps the object and its values for the next time it is switched on.
    const float preamp = controller->equalizerPreamp();
    // The preamp of 0 and the empty band list passed here must not overwrite the stored values.
    controller->applyEqualizerState(false, -1, 0.0f, {});
    QCOMPARE(controller->equalizerPreamp(), preamp);

    // A band changed while off is kept and applied when switched on.
    controller->setEqualizerBand(3, 6.0f);
    QCOMPARE(controller->equalizerBandAmp(3), 6.0f);
    log.clear();
    controller->setEqualizerEnabled(true);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("equalizer=")),
             QStringList{QStringLiteral("equalizer=\"on\"")});
    QCOMPARE(controller->equalizerBandAmp(3), 6.0f);

    // An index libVLC does not know leaves no object.
    controller->applyEqualizerPreset(999);
    QCOMPARE(controller->equalizerPreamp(), 0.0f);
}

// The suffix starts at 2 and goes up to the first name not taken: with "TV" and "TV (2)" in use,
// the result is "TV (3)". A device that already carries a suffix does not reserve the plain name.
void TestVlcControllerFeatures::deviceNamesStayUnique_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringLiteral("TV") << QStringList{QStringLiteral("Radio")} << QStringLiteral("TV");
    QTest::newRow("second") << QStringLiteral("TV") << QStringList{QStringLiteral("TV")} << QStringLiteral("TV (2)");
    QTest::newRow("third") << QStringLiteral("TV") << QStringList{QStringLiteral("TV"), QStringLiteral("TV (2)")}
                           << QStringLiteral("TV (3)");
    // After the first TV left, its name is free again.
    QTest::newRow("freed") << QStringLiteral("TV") << QStringList{QStringLiteral("TV (2)")} << QStringLiteral("TV");
}

void TestVlcControllerFeatures::deviceNamesStayUnique()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    QCOMPARE(VlcController::uniqueDeviceName(name, taken), expected);
}

void TestVlcControllerFeatures::castingWithoutDevices()
{
    LogCapture log;
    VlcController bare;
    // Without initialize() the call ends at the missing function and never reports on the device
    // name.
    bare.castToRenderer(QStringLiteral("TV"));
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("cast")),
             QStringList{QStringLiteral("cast set_renderer unavailable")});

    auto controller = readyController();
    QVERIFY(controller);
    QSignalSpy casting(controller.get(), &VlcController::castingChanged);
    log.clear();
    // Discovery is off in this controller, so no device is known and the lookup by name fails.
    controller->castToRenderer(QStringLiteral("Living room"));
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("cast")),
             QStringList{QStringLiteral("cast device not found name=\"Living room\"")});
    // Stopping while playing locally does nothing and says nothing.
    log.clear();
    controller->stopCasting();
    QVERIFY(log.texts(QStringLiteral("player"), QStringLiteral("cast")).isEmpty());
    // Covers both calls: neither the failed cast nor the needless stop may announce a change.
    QCOMPARE(casting.count(), 0);
}

void TestVlcControllerFeatures::discoveryFollowsTheSetting()
{
    // One capture spans all three blocks and is never cleared. The first two must leave no
    // discovery line, so the lines counted in the third belong to its controller alone.
    LogCapture log;
    {
        // Off by default: no discovery.
        VlcController controller;
        QVERIFY(controller.initialize());
        QVERIFY(log.texts(QStringLiteral("player"), QStringLiteral("renderer discovery")).isEmpty());
    }
    // Written between the blocks, so the controllers created from here on find casting enabled. In
    // the next block the owner's switch still overrides it.
    QSettings().setValue(QStringLiteral("player/cast_enabled"), true);
    {
        // Allowed by the engine but not by its owner: still none.
        VlcController controller;
        controller.setCastDiscoveryEnabled(false);
        QVERIFY(controller.initialize());
        QVERIFY(log.texts(QStringLiteral("player"), QStringLiteral("renderer discovery")).isEmpty());
    }
    {
        VlcController controller;
        QVERIFY(controller.initialize());
        // Without a discovery daemon here, libVLC's service usually fails to start; each
        // outcome is logged once.
        const QStringList started = log.texts(QStringLiteral("player"), QStringLiteral("renderer discovery started"));
        // The three messages exclude one another, so their sum is 1 whichever way the start goes,
        // with or without a working discovery service.
        const int outcomes =
            int(started.size())
            + int(log.texts(QStringLiteral("player"), QStringLiteral("renderer discovery start failed rc=")).size())
            + int(log.texts(QStringLiteral("player"), QStringLiteral("renderer discovery create failed")).size());
        QCOMPARE(outcomes, 1);
        // Called explicitly so that the stop is logged before the comparison. The counts match
        // either way: 1 and 1 after a successful start, 0 and 0 after a failed one.
        controller.prepareDestroy();
        // A discoverer that started is stopped with the controller.
        QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("renderer discovery stopped")).size(),
                 started.size());
    }
    // Puts the setting back to its default, which is off.
    QSettings().remove(QStringLiteral("player/cast_enabled"));
}

// Runs the tests under a QCoreApplication: no display is needed, but there is still an event loop
// for the timers and signal waits.
QTEST_GUILESS_MAIN(TestVlcControllerFeatures)
#include "tst_vlccontrollerfeatures.moc"
