// Playback on the detail page with the player on a fake engine and a real
// catalogue file: when a watch position is stored, replaced or cleared, when
// it is offered again, the next episode across a season boundary, and the
// minimized pill.

#include <algorithm>

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "detailpagefixture.h"
#include "media/scenesheetworker.h"
#include "pages/detail/detailoverlays.h"
#include "pages/detail/scenecell.h"
#include "pages/detail/scenecountmenu.h"
#include "pages/detail/scenepreviewdialog.h"
#include "pages/detail/streamprobedialog.h"
#include "settings/keys.h"
#include "player/ui/cards/episodepickeroverlay.h"
#include "player/ui/cards/episoderow.h"
#include "support/named.h"
#include "player/ui/chrome/playercontrolbar.h"
#include "player/ui/cards/playererroroverlay.h"
#include "support/browsercatcher.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"

using namespace detailpagetest;
using xui::DetailPage;

namespace {

struct Stored {
    bool present = false;
    qint64 position = 0;
    qint64 duration = 0;
};

Stored storedOf(storage::PlaylistDb *db, const QString &type, int id)
{
    const auto progress = db->watchProgress(type, id);
    return progress ? Stored{true, progress->positionSecs, progress->durationSecs} : Stored{};
}

// Has the engine report a position and a duration, as libVLC does while playing.
void report(testsupport::FakeVideoEngine *engine, double position, double duration)
{
    emit engine->durationChanged(duration);
    emit engine->positionChanged(position);
}

// A movie's details with a trailer link.
QJsonObject withTrailer(QJsonObject details, const QString &link)
{
    QJsonObject info = details.value(QStringLiteral("info")).toObject();
    info.insert(QStringLiteral("youtube_trailer"), link);
    details.insert(QStringLiteral("info"), info);
    return details;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent event(type, local, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

Q_DECLARE_METATYPE(Stored)

class TestDetailPagePlayback : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    Backend m_backend;

    // Opens the movie and waits for its content.
    void openMovie(PageRig &rig, int id, const QString &name)
    {
        rig.page->openMovie(movieRow(id, name));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
    }

    // Play pressed on the idle player; waits until the stream reached the engine.
    void pressPlay(PageRig &rig)
    {
        const int before = rig.engine->count(QStringLiteral("play"));
        emit rig.page->player()->playRequested();
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), before + 1, testsupport::workWaitMs());
    }

    // One timeout of the page's save timer, now.
    void fireSaveTimer(PageRig &rig)
    {
        QTimer *timer = rig.timer(DetailPage::kProgressSaveTimerName);
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QSignalSpy fired(timer, &QTimer::timeout);
        timer->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(fired.count() >= 1, testsupport::workWaitMs());
        timer->start(5000);
    }

    void clearProgress()
    {
        for (int id : {kAlpha, kBravo, kCharlie})
            m_backend.db()->clearWatchProgress(QStringLiteral("movie"), id);
        m_backend.db()->clearWatchProgressForSeries(kDelta);
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        installFakeEngine();
        QVERIFY(m_backend.start(QStringLiteral("detailplay")));
    }

    void init() { clearProgress(); }
    void cleanupTestCase() { m_backend.stop(); }

    // The save timer stores a position from 30 s on, never for a 1 to 59 s
    // clip, and deletes it once the item is 95 % through.
    void savedProgress_data()
    {
        QTest::addColumn<Stored>("before");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<Stored>("after");
        const Stored none;
        QTest::newRow("29.9 s: nothing") << none << 29.9 << 100.0 << none;
        QTest::newRow("30.0 s of 100: stored") << none << 30.0 << 100.0 << Stored{true, 30, 100};
        QTest::newRow("94 of 100: stored") << none << 94.0 << 100.0 << Stored{true, 94, 100};
        QTest::newRow("95 of 100: finished, cleared") << Stored{true, 50, 100} << 95.0 << 100.0 << none;
        QTest::newRow("3419.7 of 3600: replaces, truncated")
            << Stored{true, 200, 3600} << 3419.7 << 3600.0 << Stored{true, 3419, 3600};
        QTest::newRow("3420 of 3600: finished, cleared") << Stored{true, 200, 3600} << 3420.0 << 3600.0 << none;
        QTest::newRow("45 s clip: nothing") << none << 40.0 << 45.0 << none;
        QTest::newRow("45 s clip: earlier entry kept")
            << Stored{true, 100, 3600} << 40.0 << 45.0 << Stored{true, 100, 3600};
        QTest::newRow("no duration: stored with 0") << none << 300.0 << 0.0 << Stored{true, 300, 0};
        QTest::newRow("below 30 s: earlier entry kept")
            << Stored{true, 200, 3600} << 10.0 << 3600.0 << Stored{true, 200, 3600};
    }
    void savedProgress()
    {
        QFETCH(Stored, before);
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(Stored, after);
        if (before.present)
            m_backend.db()->saveWatchProgress(QStringLiteral("movie"), kBravo, 0, before.position, before.duration);
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        // A zero start skips any offer, so the engine's numbers are the position.
        rig.page->playMovie(false, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 1, testsupport::workWaitMs());
        rig.engine->announcePlaying();
        report(rig.engine, position, duration);
        fireSaveTimer(rig);
        const Stored stored = storedOf(m_backend.db(), QStringLiteral("movie"), kBravo);
        QCOMPARE(stored.present, after.present);
        QCOMPARE(stored.position, after.position);
        QCOMPARE(stored.duration, after.duration);
    }

    // A seek by the person stores at once, or deletes at once below 30 s and in the finished zone.
    void seekStoresOrClears_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<Stored>("after");
        QTest::newRow("to 200 s of 3600") << 200.0 << Stored{true, 200, 3600};
        QTest::newRow("back to 10 s") << 10.0 << Stored{};
        QTest::newRow("to 3500 s of 3600") << 3500.0 << Stored{};
    }
    void seekStoresOrClears()
    {
        QFETCH(double, target);
        QFETCH(Stored, after);
        m_backend.db()->saveWatchProgress(QStringLiteral("movie"), kBravo, 0, 900, 3600);
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        rig.page->playMovie(false, 0);
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 1, testsupport::workWaitMs());
        rig.engine->announcePlaying();
        report(rig.engine, 900, 3600);
        emit rig.page->player()->userSeeked(target);
        const Stored stored = storedOf(m_backend.db(), QStringLiteral("movie"), kBravo);
        QCOMPARE(stored.present, after.present);
        QCOMPARE(stored.position, after.position);
        QCOMPARE(stored.duration, after.duration);
    }

    // Which stored positions are offered when play is pressed.
    void resumeOffered_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<double>("offered");
        QTest::newRow("5700 of 6000: finished, not offered") << qint64(5700) << qint64(6000) << 0.0;
        QTest::newRow("5699 of 6000: offered") << qint64(5699) << qint64(6000) << 5699.0;
        QTest::newRow("29 without duration: not offered") << qint64(29) << qint64(0) << 0.0;
        QTest::newRow("30 without duration: offered") << qint64(30) << qint64(0) << 30.0;
    }
    void resumeOffered()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(double, offered);
        m_backend.db()->saveWatchProgress(QStringLiteral("movie"), kAlpha, 0, position, duration);
        PageRig rig(m_backend.session.get());
        openMovie(rig, kAlpha, QStringLiteral("Alpha"));
        pressPlay(rig);
        QCOMPARE(rig.page->player()->currentContext().resumePositionSec, offered);
        QCOMPARE(rig.page->player()->resumeOfferPending(), offered > 0);
        QVERIFY(!rig.page->player()->currentContext().autoResume);
    }

    // Stop, open something else, come back: the position is offered, and
    // declining the offer forgets it.
    void stopReopenResume()
    {
        PageRig rig(m_backend.session.get());
        QSignalSpy starting(rig.page, &DetailPage::playbackStarting);
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        pressPlay(rig);
        rig.engine->announcePlaying();
        QCOMPARE(starting.count(), 1);
        QVERIFY(rig.engine->url.contains(QStringLiteral("/movie/user1/pw1/%1.mp4").arg(kBravo)));
        QCOMPARE(rig.page->player()->currentContext().settingsScope, QStringLiteral("detailplay"));
        report(rig.engine, 1234.5, 3600);
        rig.page->stopPlayback();
        QCOMPARE(rig.page->player()->state(), State::Idle);
        QCOMPARE(storedOf(m_backend.db(), QStringLiteral("movie"), kBravo).position, qint64(1234));

        openMovie(rig, kCharlie, QStringLiteral("Charlie"));
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        pressPlay(rig);
        QCOMPARE(rig.page->player()->currentContext().resumePositionSec, 1234.0);
        QVERIFY(rig.page->player()->resumeOfferPending());
        rig.engine->announcePlaying();
        testsupport::saveGrabs(rig.page, QStringLiteral("resume-offer"));

        emit rig.page->player()->resumeDeclined();
        QVERIFY(!storedOf(m_backend.db(), QStringLiteral("movie"), kBravo).present);

        // Replay starts from 0 s without an offer.
        report(rig.engine, 400, 3600);
        fireSaveTimer(rig);
        emit rig.page->player()->restartRequested();
        QTRY_COMPARE_WITH_TIMEOUT(rig.page->player()->currentContext().resumePositionSec, 0.0,
                                  testsupport::workWaitMs());
        QVERIFY(!rig.page->player()->resumeOfferPending());
    }

    // A film or an episode whose stream ends well before its length (its own,
    // else the catalogue's: 6000 s for Alpha, 2700 s for the episodes) fails,
    // as one whose engine fails half-way does: the place it got to is kept (a
    // place under 30 s leaves the stored one), and Try again continues there
    // at once. One that got to its end, or whose length nobody knows, ends and
    // is forgotten, and Replay starts over.
    void anEarlyEndKeepsThePlace_data()
    {
        QTest::addColumn<QString>("ending"); // "end", "stop" or "error" of the engine
        QTest::addColumn<bool>("episode");
        QTest::addColumn<int>("movie");
        QTest::addColumn<double>("ownLength"); // what the engine reports, 0 for none
        QTest::addColumn<double>("endsAt");
        QTest::addColumn<State>("state");
        QTest::addColumn<Stored>("after");
        QTest::addColumn<double>("nextStart"); // where Try again or Replay starts
        QTest::newRow("film, ten minutes of its own two hours")
            << QStringLiteral("end") << false << kAlpha << 7200.0 << 600.0 << State::Error << Stored{true, 600, 7200}
            << 600.0;
        QTest::newRow("film, its first picture, the catalogue's length")
            << QStringLiteral("end") << false << kAlpha << 0.0 << 0.0 << State::Error << Stored{true, 98, 6000} << 98.0;
        QTest::newRow("film, ten minutes, the catalogue's length")
            << QStringLiteral("end") << false << kAlpha << 0.0 << 600.9 << State::Error << Stored{true, 600, 6000}
            << 600.0;
        QTest::newRow("film at its end") << QStringLiteral("end") << false << kAlpha << 6000.0 << 5999.6 << State::Ended
                                         << Stored{} << 0.0;
        QTest::newRow("film without any length")
            << QStringLiteral("end") << false << kCharlie << 0.0 << 600.0 << State::Ended << Stored{} << 0.0;
        QTest::newRow("episode, ten minutes, the catalogue's length")
            << QStringLiteral("end") << true << 0 << 0.0 << 600.0 << State::Error << Stored{true, 600, 2700} << 600.0;
        QTest::newRow("episode at its end")
            << QStringLiteral("end") << true << 0 << 2700.0 << 2699.6 << State::Ended << Stored{} << 0.0;
        QTest::newRow("film, the engine stops ten minutes in")
            << QStringLiteral("stop") << false << kAlpha << 7200.0 << 600.0 << State::Error << Stored{true, 600, 7200}
            << 600.0;
        QTest::newRow("film, an engine error ten minutes in")
            << QStringLiteral("error") << false << kAlpha << 7200.0 << 600.0 << State::Error << Stored{true, 600, 7200}
            << 600.0;
    }
    void anEarlyEndKeepsThePlace()
    {
        QFETCH(QString, ending);
        QFETCH(bool, episode);
        QFETCH(int, movie);
        QFETCH(double, ownLength);
        QFETCH(double, endsAt);
        QFETCH(State, state);
        QFETCH(Stored, after);
        QFETCH(double, nextStart);
        const QString kind = episode ? QStringLiteral("episode") : QStringLiteral("movie");
        const int id = episode ? 2101 : movie;
        const qint64 storedLength = episode ? 2700 : (movie == kCharlie ? 0 : 6000);
        m_backend.db()->saveWatchProgress(kind, id, episode ? kDelta : 0, 98, storedLength);
        // The next episode is due at an end, not at a failure: one that ends
        // at its end would move on before its end came.
        QSettings().setValue(QStringLiteral("customize/auto_play_next_episode"), state == State::Error);
        const auto autoNextOff =
            qScopeGuard([] { QSettings().remove(QStringLiteral("customize/auto_play_next_episode")); });

        PageRig rig(m_backend.session.get());
        if (episode) {
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
            QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        } else {
            openMovie(rig, movie, movie == kCharlie ? QStringLiteral("Charlie") : QStringLiteral("Alpha"));
        }
        pressPlay(rig);
        player::Player *player = rig.page->player();
        QCOMPARE(rig.page->playingEpisodeId(), episode ? 2101 : 0);
        QCOMPARE(player->currentContext().resumePositionSec, 98.0);
        QCOMPARE(player->currentContext().expectedDurationSec, double(storedLength));
        QSignalSpy selected(player, &player::Player::episodeSelected);
        rig.engine->announcePlaying();
        emit rig.engine->framePresented();
        report(rig.engine, endsAt, ownLength);
        rig.engine->playing = false;
        if (ending == QLatin1String("error"))
            emit rig.engine->errorMessage(QStringLiteral("read error"));
        if (ending == QLatin1String("end"))
            emit rig.engine->streamEndReached();
        emit rig.engine->streamStopped();

        QCOMPARE(player->state(), state);
        QCOMPARE(selected.size(), 0);
        const Stored stored = storedOf(m_backend.db(), kind, id);
        QCOMPARE(stored.present, after.present);
        QCOMPARE(stored.position, after.position);
        QCOMPARE(stored.duration, after.duration);

        emit player->restartRequested();
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 2, testsupport::workWaitMs());
        QCOMPARE(rig.page->playingEpisodeId(), episode ? 2101 : 0);
        // Where it got to, to the second the stream had reached.
        QCOMPARE(qint64(player->currentContext().resumePositionSec), qint64(nextStart));
        // Trying again continues without asking; a replay asks nothing either.
        QVERIFY(!player->resumeOfferPending());
        QCOMPARE(qint64(player->pendingSeekSec()), nextStart > 0 ? qint64(nextStart) : qint64(-1));
    }

    // With Continue watching off nothing is stored, yet the error card says that
    // Try again continues: it does, from the place the stream got to.
    void tryAgainContinuesWithoutWatchHistory_data()
    {
        QTest::addColumn<bool>("episode");
        QTest::newRow("film") << false;
        QTest::newRow("episode") << true;
    }
    void tryAgainContinuesWithoutWatchHistory()
    {
        QFETCH(bool, episode);
        const QString key =
            QString::fromLatin1(settings::keys::kWatchResumeKeyFormat).arg(m_backend.session->playlist().public_id);
        QSettings().setValue(key, false);
        const auto historyBack = qScopeGuard([key] { QSettings().remove(key); });

        PageRig rig(m_backend.session.get());
        if (episode) {
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
            QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        } else {
            openMovie(rig, kAlpha, QStringLiteral("Alpha"));
        }
        pressPlay(rig);
        player::Player *player = rig.page->player();
        rig.engine->announcePlaying();
        emit rig.engine->framePresented();
        report(rig.engine, 600.0, 7200.0);
        rig.engine->playing = false;
        emit rig.engine->streamEndReached();
        emit rig.engine->streamStopped();
        QCOMPARE(player->state(), State::Error);
        QVERIFY(!storedOf(m_backend.db(), episode ? QStringLiteral("episode") : QStringLiteral("movie"),
                          episode ? 2101 : kAlpha)
                     .present);

        emit player->restartRequested();
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 2, testsupport::workWaitMs());
        QCOMPARE(rig.page->playingEpisodeId(), episode ? 2101 : 0);
        QCOMPARE(player->currentContext().resumePositionSec, 600.0);
        QVERIFY(!player->resumeOfferPending());
        QCOMPARE(player->pendingSeekSec(), 600.0);
    }

    // Play on an idle series page starts the first episode of the season on
    // show; Next steps within the season (the player stops at a season's
    // end), the episode picker crosses into the next season, and each
    // episode's progress is stored under the series.
    void nextEpisodeAcrossSeasons()
    {
        PageRig rig(m_backend.session.get());
        rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
        QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        pressPlay(rig);
        rig.engine->announcePlaying();
        QCOMPARE(rig.page->playingEpisodeId(), 2101);
        QVERIFY(rig.engine->url.endsWith(QStringLiteral("/series/user1/pw1/2101.mkv")));

        auto *next = rig.page->player()->findChild<QPushButton *>(QStringLiteral("NextEpisode"));
        QVERIFY(next);
        next->click();
        QTRY_COMPARE_WITH_TIMEOUT(rig.page->playingEpisodeId(), 2102, testsupport::workWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 2, testsupport::workWaitMs());
        rig.engine->announcePlaying();
        report(rig.engine, 600, 2700);
        next->click();
        QCOMPARE(rig.page->playingEpisodeId(), 2102);
        auto *picker = rig.page->player()->findChild<player::EpisodePickerOverlay *>();
        QVERIFY(picker);
        emit picker->episodeSelected(2201);
        QTRY_COMPARE_WITH_TIMEOUT(rig.page->playingEpisodeId(), 2201, testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->url.endsWith(QStringLiteral("/series/user1/pw1/2201.mkv")),
                                 testsupport::workWaitMs());
        QCOMPARE(rig.page->player()->currentContext().kind, int(player::PlaybackContext::Episode));
        QCOMPARE(rig.page->player()->currentContext().title, QStringLiteral("S2E1"));

        // Leaving 2102 for 2201 kept its position, under the series.
        const auto progress = m_backend.db()->watchProgressForSeries(kDelta);
        QCOMPARE(progress.value(2102).positionSecs, qint64(600));
        QCOMPARE(progress.value(2102).durationSecs, qint64(2700));
        testsupport::saveGrabs(rig.page, QStringLiteral("series-playing"));

        // Going back to 2102 offers its position.
        emit rig.page->player()->episodeSelected(2102);
        QTRY_COMPARE_WITH_TIMEOUT(rig.page->playingEpisodeId(), 2102, testsupport::workWaitMs());
        QCOMPARE(rig.page->player()->currentContext().resumePositionSec, 600.0);
    }

    // The pill: title of the stream, picture hidden while minimized and back on restore.
    void minimizeAndRestore()
    {
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        pressPlay(rig);
        rig.engine->announcePlaying();
        report(rig.engine, 90, 3600);
        QTRY_VERIFY_WITH_TIMEOUT(rig.page->findChild<QWidget *>(QStringLiteral("DetailPlayerHost")),
                                 testsupport::workWaitMs());
        rig.page->setMinimized(true);
        QVERIFY(rig.page->isMinimized());
        QVERIFY(rig.engine->videoHidden);
        auto *header = rig.page->findChild<QWidget *>(QStringLiteral("DetailCompactHeader"));
        QVERIFY(header && header->isVisible());
        QVERIFY(!rig.page->pageStack()->isVisible());
        rig.page->setGeometry(QRect(900, 700, 320, 64));
        detailtest::settle();
        testsupport::saveGrabs(rig.page, QStringLiteral("pill"));
        QVERIFY(rig.timer(DetailPage::kPillRefreshTimerName)->isActive());

        rig.page->setMinimized(false);
        QVERIFY(!rig.engine->videoHidden);
        QVERIFY(!header->isVisible());
        QVERIFY(!rig.timer(DetailPage::kPillRefreshTimerName)->isActive());
    }

    // Played, minimized to the pill and restored, as the playlist page does it:
    // the page comes back with its trailer button where it was, as when it was
    // opened from the grid.
    void theTrailerButtonComesBackFromThePill()
    {
        m_backend.panel.setVodInfo(
            kBravo, withTrailer(vodInfo(QStringLiteral("Bravo"), QString(), 3600), QStringLiteral("xyz_123")));
        QWidget window;
        window.resize(1280, 800);
        new xui::LayerHost(&window);
        xui::DetailOverlays overlays(&window);
        overlays.setSession(m_backend.session.get());
        window.show();
        overlays.openMovie(movieRow(kBravo, QStringLiteral("Bravo")));
        DetailPage *page = overlays.pages().first();
        QTRY_VERIFY_WITH_TIMEOUT(page->pageStack()->currentWidget() == page->contentPage(), testsupport::workWaitMs());
        auto *trailer = page->findChild<QPushButton *>(QStringLiteral("DetailTrailerButton"));
        QTRY_VERIFY_WITH_TIMEOUT(trailer->isVisible(), testsupport::workWaitMs());
        detailtest::settle();
        const QRect opened = trailer->geometry();
        QVERIFY(page->contentPage()->rect().contains(opened));

        testsupport::FakeVideoEngine *engine = lastEngine();
        const int before = engine->count(QStringLiteral("play"));
        emit page->player()->playRequested();
        QTRY_COMPARE_WITH_TIMEOUT(engine->count(QStringLiteral("play")), before + 1, testsupport::workWaitMs());
        engine->announcePlaying();
        report(engine, 90, 3600);
        emit page->minimizeRequested();
        QVERIFY(page->isMinimized());
        detailtest::settle();
        emit page->restoreRequested();
        QVERIFY(!page->isMinimized());
        detailtest::settle();

        QVERIFY(trailer->isVisible());
        QCOMPARE(trailer->geometry(), opened);
        // Nothing of the page lies over it.
        const QPoint centre = trailer->rect().center();
        QCOMPARE(page->contentPage()->childAt(trailer->mapTo(page->contentPage(), centre)), trailer);
        testsupport::saveGrabs(page, QStringLiteral("restored-from-pill"));
        overlays.closeAll();
        m_backend.panel.setVodInfo(kBravo, vodInfo(QStringLiteral("Bravo"), QString(), 3600));
    }

    // A press and release moved by at most 6 px restores; 7 px drags the pill,
    // which stays inside its parent.
    void pillClickOrDrag_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<bool>("restores");
        QTest::addColumn<QPoint>("landing");
        QTest::newRow("3 and 3: a click") << QPoint(3, 3) << true << QPoint(600, 400);
        QTest::newRow("4 and 3: a drag") << QPoint(4, 3) << false << QPoint(604, 403);
        QTest::newRow("far right and up: clamped") << QPoint(5000, -5000) << false << QPoint(1280 - 320, 0);
    }
    void pillClickOrDrag()
    {
        QFETCH(QPoint, move);
        QFETCH(bool, restores);
        QFETCH(QPoint, landing);
        PageRig rig(m_backend.session.get());
        rig.page->setMinimized(true);
        rig.page->setGeometry(QRect(600, 400, 320, 64));
        detailtest::settle();
        auto *header = rig.page->findChild<QWidget *>(QStringLiteral("DetailCompactHeader"));
        QSignalSpy restore(rig.page, &DetailPage::restoreRequested);
        QSignalSpy moved(rig.page, &DetailPage::pillMoved);
        const QPoint start = header->mapToGlobal(QPoint(100, 30));
        sendMouse(header, QEvent::MouseButtonPress, start, Qt::LeftButton);
        sendMouse(header, QEvent::MouseMove, start + move, Qt::LeftButton);
        sendMouse(header, QEvent::MouseButtonRelease, start + move, Qt::NoButton);
        QCOMPARE(restore.count(), restores ? 1 : 0);
        QCOMPARE(moved.isEmpty(), restores);
        QCOMPARE(rig.page->pos(), landing);
    }

    // A scene chosen in the preview plays the movie from its time without an offer.
    void chosenScenePlaysFromItsTime()
    {
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        auto *button = rig.page->findChild<QPushButton *>(QStringLiteral("DetailScenePreviewButton"));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<xui::SceneCountMenu> menu = rig.window->findChild<xui::SceneCountMenu *>();
        QVERIFY(menu);
        testsupport::LayerAnswers answers;
        answers.next().run([](QWidget *layer) {
            auto *dialog = qobject_cast<xui::ScenePreviewDialog *>(layer);
            QVERIFY(dialog);
            QCOMPARE(dialog->requestedCount(), 24);
            QVERIFY(dialog->worker());
            emit dialog->worker()->frameReady(2, 754300, QImage(16, 9, QImage::Format_RGBA8888));
            QTRY_VERIFY_WITH_TIMEOUT(dialog->cells().at(2)->hasFrame(), testsupport::workWaitMs());
            QTest::mouseClick(dialog->cells().at(2), Qt::LeftButton);
        });
        const int before = rig.engine->count(QStringLiteral("play"));
        QTest::mouseClick(menu->findChildren<QPushButton *>().at(2), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, testsupport::workWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), before + 1, testsupport::workWaitMs());
        const player::PlaybackContext &context = rig.page->player()->currentContext();
        QCOMPARE(context.resumePositionSec, 754.3);
        QVERIFY(context.autoResume);
        QCOMPARE(context.kind, int(player::PlaybackContext::Movie));
    }

    // The stream-information button probes the movie's stream; the trailer
    // button hands the provider's link to the browser as the watch page.
    void streamInfoAndTrailerButtons()
    {
        m_backend.panel.setVodInfo(
            kCharlie, withTrailer(vodInfo(QStringLiteral("Charlie"), QString(), 0), QStringLiteral(" xyz_123 ")));
        PageRig rig(m_backend.session.get());
        openMovie(rig, kCharlie, QStringLiteral("Charlie"));

        testsupport::LayerAnswers answers;
        answers.next()
            .run([](QWidget *layer) {
                auto *dialog = qobject_cast<xui::StreamProbeDialog *>(layer);
                QVERIFY(dialog);
                QCOMPARE(dialog->title(), QStringLiteral("Charlie"));
                QCOMPARE(dialog->subject(), xui::StreamProbeDialog::Subject::Movie);
                QVERIFY(dialog->url().contains(QStringLiteral("/movie/user1/pw1/%1.mp4").arg(kCharlie)));
            })
            .reject();
        QTest::mouseClick(rig.page->findChild<QPushButton *>(QStringLiteral("DetailStreamInfoButton")), Qt::LeftButton);
        QCOMPARE(answers.presented(), 1);
        testsupport::drainEvents();
        QVERIFY(!answers.layers().first());

        testsupport::BrowserCatcher browser;
        auto *trailer = rig.page->findChild<QPushButton *>(QStringLiteral("DetailTrailerButton"));
        QTRY_VERIFY_WITH_TIMEOUT(trailer->isVisible(), testsupport::workWaitMs());
        QTest::mouseClick(trailer, Qt::LeftButton);
        QCOMPARE(browser.opened(), QList<QUrl>{QUrl(QStringLiteral("https://www.youtube.com/watch?v=xyz_123"))});
        m_backend.panel.setVodInfo(kCharlie, vodInfo(QStringLiteral("Charlie"), QString(), 0));
    }
    // A pause, a stop, a close of the player and a leave of the page keep the
    // place as it is, not as the last save left it.
    void pauseStopAndCloseSaveThePlace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pause") << QStringLiteral("pause");
        QTest::newRow("stop") << QStringLiteral("stop");
        QTest::newRow("close of the player") << QStringLiteral("close");
        QTest::newRow("leave of the page") << QStringLiteral("leave");
    }
    void pauseStopAndCloseSaveThePlace()
    {
        QFETCH(QString, how);
        m_backend.db()->clearWatchProgress(QStringLiteral("movie"), kBravo);
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        rig.page->playMovie(false, 0);
        QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), 1);
        rig.engine->announcePlaying();
        report(rig.engine, 100.0, 3600.0);
        fireSaveTimer(rig);
        report(rig.engine, 104.0, 3600.0);
        player::Player *player = rig.page->player();
        if (how == QLatin1String("pause"))
            emit rig.engine->pausedChanged(true);
        else if (how == QLatin1String("stop"))
            player->stop();
        else if (how == QLatin1String("close"))
            player->close();
        else
            rig.page->stopPlayback();
        QCOMPARE(storedOf(m_backend.db(), QStringLiteral("movie"), kBravo).position, qint64(104));
    }

    // A stream that tells no length of its own (MPEG-TS over byte ranges)
    // keeps the length an earlier play stored with its place.
    void aPlaceKeepsItsLengthWhereTheStreamTellsNone()
    {
        QVERIFY(m_backend.db()->saveWatchProgress(QStringLiteral("movie"), kBravo, 0, 50, 3600));
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        rig.page->playMovie(false, 0);
        QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), 1);
        rig.engine->announcePlaying();
        emit rig.engine->positionChanged(120.0);
        fireSaveTimer(rig);
        QCOMPARE(storedOf(m_backend.db(), QStringLiteral("movie"), kBravo).duration, qint64(3600));
        emit rig.engine->positionChanged(130.0);
        emit rig.engine->pausedChanged(true);
        const Stored stored = storedOf(m_backend.db(), QStringLiteral("movie"), kBravo);
        QCOMPARE(stored.position, qint64(130));
        QCOMPARE(stored.duration, qint64(3600));
    }

    // The engine's last position report arrives after the close, as libVLC's
    // do. Opening another item writes nothing from it: a film closed at its
    // end stays forgotten, one closed part-way keeps the place and the length
    // it was closed at, and the player at rest shows no place.
    void aLateReportAfterTheCloseWritesNothing_data()
    {
        QTest::addColumn<double>("closedAt"); // of Bravo's 3600 s
        QTest::addColumn<bool>("series");     // the item opened next
        QTest::addColumn<Stored>("after");
        QTest::newRow("closed at its end, a film opened") << 3474.0 << false << Stored{};
        QTest::newRow("closed at its end, a series opened") << 3474.0 << true << Stored{};
        QTest::newRow("closed part-way, a film opened") << 600.0 << false << Stored{true, 600, 3600};
    }
    void aLateReportAfterTheCloseWritesNothing()
    {
        QFETCH(double, closedAt);
        QFETCH(bool, series);
        QFETCH(Stored, after);
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        pressPlay(rig);
        rig.engine->announcePlaying();
        report(rig.engine, closedAt, 3600);
        rig.engine->lateReportSec = closedAt;
        rig.page->stopPlayback(); // as the host does when the page closes
        testsupport::drainEvents();

        if (series) {
            rig.page->openSeries(seriesRow(kDelta, QStringLiteral("Delta"), kDelta));
            QTRY_VERIFY_WITH_TIMEOUT(rig.showsContent(), testsupport::workWaitMs());
        } else {
            openMovie(rig, kAlpha, QStringLiteral("Alpha"));
        }
        const Stored stored = storedOf(m_backend.db(), QStringLiteral("movie"), kBravo);
        QCOMPARE(stored.present, after.present);
        QCOMPARE(stored.position, after.position);
        QCOMPARE(stored.duration, after.duration);
        QCOMPARE(rig.page->player()->positionSecs(), 0.0);
    }

    // Try again continues from the place this play reached: within its first
    // 30 s (nothing stored yet), after the person started over from a stored
    // place, or at the place a resume was on its way to. The card, the button
    // and the timeline say so.
    void tryAgainContinuesThisPlay_data()
    {
        QTest::addColumn<int>("storedAt");   // 0: nothing stored
        QTest::addColumn<bool>("startOver"); // played from the start, else with the resume
        QTest::addColumn<double>("stopsAt");
        QTest::addColumn<double>("continuesAt");
        QTest::addColumn<QString>("detail"); // the start of the card's detail
        QTest::newRow("early stop in the first 30 s")
            << 0 << true << 12.0 << 12.0 << QStringLiteral("The stream stopped at 00:00:12 of 01:00:00");
        QTest::newRow("started over from a stored place")
            << 2400 << true << 10.0 << 10.0 << QStringLiteral("The stream stopped at 00:00:10 of 01:00:00");
        QTest::newRow("resumed, stopped before reaching the place")
            << 2400 << false << 0.5 << 2400.0
            << QStringLiteral("The stream stopped before it reached 00:40:00 of 01:00:00");
    }
    void tryAgainContinuesThisPlay()
    {
        QFETCH(int, storedAt);
        QFETCH(bool, startOver);
        QFETCH(double, stopsAt);
        QFETCH(double, continuesAt);
        QFETCH(QString, detail);
        storage::PlaylistDb *db = m_backend.db();
        db->clearWatchProgress(QStringLiteral("movie"), kBravo);
        if (storedAt > 0)
            db->saveWatchProgress(QStringLiteral("movie"), kBravo, 0, storedAt, 3600);
        PageRig rig(m_backend.session.get());
        openMovie(rig, kBravo, QStringLiteral("Bravo"));
        player::Player *player = rig.page->player();
        rig.page->playMovie(!startOver, startOver ? 0 : -1);
        QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), 1);
        QCOMPARE(player->currentContext().expectedDurationSec, 3600.0);
        // A stream that tells no length of its own, as a transport stream does.
        rig.engine->announcePlaying();
        emit rig.engine->framePresented();
        emit rig.engine->seekableChanged(true);
        report(rig.engine, stopsAt, 0.0);
        rig.engine->playing = false;
        emit rig.engine->streamEndReached();
        emit rig.engine->streamStopped();
        QCOMPARE(player->state(), State::Error);
        auto *error = player->findChild<player::PlayerErrorOverlay *>();
        QVERIFY(error && error->isVisible());
        const QString shown = testsupport::named<QLabel>(error, "PlayerErrorDetail")->text();
        QVERIFY2(shown.startsWith(detail), qPrintable(shown));
        auto *bar = player->findChild<player::PlayerControlBar *>();
        const QList<QLabel *> labels = bar->findChildren<QLabel *>();
        const auto shows = [&labels](double seconds) {
            const QString text = player::PlayerControlBar::formatTime(seconds);
            return std::any_of(labels.cbegin(), labels.cend(), [&text](const QLabel *l) { return l->text() == text; });
        };
        QVERIFY(shows(3600));
        QVERIFY(shows(continuesAt));
        const QList<QAbstractButton *> buttons = bar->findChildren<QAbstractButton *>();
        QVERIFY(std::any_of(buttons.cbegin(), buttons.cend(),
                            [](const QAbstractButton *b) { return b->toolTip() == QStringLiteral("Try again"); }));

        emit player->restartRequested();
        QTRY_COMPARE(rig.engine->count(QStringLiteral("play")), 2);
        QCOMPARE(qint64(player->currentContext().resumePositionSec), qint64(continuesAt));
        QVERIFY(player->currentContext().autoResume);
    }
};

QTEST_MAIN(TestDetailPagePlayback)
#include "tst_detailpageplayback.moc"
