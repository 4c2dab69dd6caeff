// The live pane's inline preview on the fake engine: the playing row's states,
// stopping and releasing, the F key, the latency badge, the sleep timer, the
// player's size in its host, the now and next strip and the player's requests;
// a guide whose programmes overlap shows one programme on now in the channel
// row, the channel card, the strip and the guide drawer.

#include <memory>
#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "guide/xmltvparseresult.h"
#include "livefixture.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/epgnownextstrip.h"
#include "pages/live/epgprogrammemodel.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livechanneloverlay.h"
#include "pages/live/livepane.h"
#include "pages/live/livepane_p.h"
#include "player/engine/sleeptimer.h"
#include "player/ui/cards/playernoticeoverlay.h"
#include "player/ui/pagecontrols/sleeptimermenu.h"
#include "playerui/playertest.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/recordingplayermoves.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/gutterlistwidget.h"
#include "xui/iconbutton.h"
#include "xui/inlinepopupmenu.h"

using livetest::Catalogue;
using livetest::Channel;
using player::Player;
using RowState = xui::LiveChannelDelegate::RowState;
using State = player::Player::PlaybackState;
using xui::LivePane;

namespace {

// Each test builds a rig of its own, so pane, engine and spy start fresh, while the catalogue
// behind db is shared. The PaneWindow base is built first: lastEngine() is asked only after the
// pane exists, and the spy needs that pane to listen to. Taking the engine any earlier would leave
// the rig without this pane's engine.
struct LivepanepreviewRig : livetest::PaneWindow {
    explicit LivepanepreviewRig(storage::PlaylistDb *db, QSize size = QSize(1300, 900))
        : PaneWindow(db, size)
        , engine(playertest::lastEngine())
        , active(std::make_unique<QSignalSpy>(pane, &LivePane::playbackActiveChanged))
    {
    }
    // Found by object name at each call, so renaming "LiveRowDelegate" in the pane means changing
    // it here as well.
    xui::LiveChannelDelegate *delegate() const
    {
        return testsupport::named<xui::LiveChannelDelegate>(pane, "LiveRowDelegate");
    }
    Player *player() const { return pane->player(); }

    // Plays a row as the browser does and waits until the engine has it.
    void play(const storage::ContentRow &row)
    {
        // The count before the call makes the helper usable several times in one test: a second
        // play waits for 2, not for 1. The helper returns once the engine was told to play, not
        // once it plays. Tests call announcePlaying() themselves, which is why the row still
        // stands at Connecting after play(). A timeout here leaves only this helper; the calling
        // test goes on with its failure noted.
        const int before = engine->count(QStringLiteral("play"));
        player::PlaybackContext ctx;
        ctx.url = QStringLiteral("http://127.0.0.1:1/live/u/p/%1.ts").arg(row.xtreamId);
        ctx.title = row.name;
        ctx.kind = player::PlaybackContext::Live;
        pane->playInlinePreview(ctx, row);
        QTRY_COMPARE_WITH_TIMEOUT(engine->count(QStringLiteral("play")), before + 1, livetest::kWaitMs);
    }
    QList<bool> activeTrail() const
    {
        // Turns the recorded signals into plain values, oldest first. last() is then the newest
        // report, and first() after active->clear() is the first report since the clear. Both need
        // a trail that is not empty, so a test reads them only after a step that must have
        // signalled.
        QList<bool> trail;
        for (const QList<QVariant> &args : *active)
            trail << args.first().toBool();
        return trail;
    }

    // Not owned by the rig; a QPointer turns null by itself if the engine is deleted before the
    // rig is.
    QPointer<testsupport::FakeVideoEngine> engine;
    // Members of the rig are destroyed before its PaneWindow base, so the spy is gone before the
    // base is torn down.
    std::unique_ptr<QSignalSpy> active;
};

storage::CategoryRow livepanepreviewCategory(int id)
{
    return livetest::liveCategory(id);
}

// A guide time as XMLTV writes it, in UTC.
QByteArray xmltvTime(qint64 utc)
{
    // The digits must be taken in UTC because the offset behind them is fixed at +0000; local
    // digits would shift each programme by the machine's time zone. 86400, for example, gives
    // "19700102000000 +0000".
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toUtf8() + " +0000";
}

// A playback source for the retries: the channel as an Xtream Codes or an M3U
// playlist gives it, and its archive from the start asked for, each noted.
class RetrySource : public app::PlaybackSource {
public:
    // m3u only changes what live() returns, through m3uSource. catchup() gives the same kind of
    // context either way.
    explicit RetrySource(bool m3u)
        : app::PlaybackSource(nullptr)
        , m_m3u(m3u)
    {
    }
    // Gives the same address for the same channel at each call, so a test can compare the replayed
    // address with a fresh call of live().
    std::optional<player::PlaybackContext> live(const storage::ContentRow &channel) const override
    {
        player::PlaybackContext context;
        context.url = QStringLiteral("http://127.0.0.1:1/source/%1.ts").arg(channel.xtreamId);
        context.title = channel.name;
        context.kind = player::PlaybackContext::Live;
        context.m3uSource = m_m3u;
        return context;
    }
    std::optional<player::PlaybackContext> catchup(const storage::ContentRow &channel, qint64 startUtc) const override
    {
        // Every call is noted, the test's own calls too. The test therefore clears the list after
        // it has built its first context, so that only the pane's questions are left in it.
        catchupStarts << startUtc;
        player::PlaybackContext context;
        context.url = QStringLiteral("http://127.0.0.1:1/timeshift/%1/%2.ts").arg(channel.xtreamId).arg(startUtc);
        context.title = channel.name;
        context.kind = player::PlaybackContext::Timeshift;
        context.dvrAvailable = true;
        // The start travels twice, in the address and in the context. The second is what the test
        // compares after a replay, to see from which moment the archive was opened.
        context.timeshiftStartUtc = startUtc;
        return context;
    }
    // Mutable because the interface's methods are const and the test holds the source as a const
    // object, yet each question has to be written down.
    mutable QList<qint64> catchupStarts;

private:
    bool m_m3u = false;
};

// How a stream in the preview comes to an end.
enum class Ending {
    // The three differ in what the engine says before its final streamStopped: EndReached sends
    // streamEndReached first, EngineError sends errorMessage first, and StopsByItself sends
    // nothing, so the player has only the stop to judge by.
    EndReached,
    StopsByItself,
    EngineError
};

void pressF(QWidget *target, bool autoRepeat = false)
{
    // Built by hand to be able to set the auto-repeat flag. sendEvent() delivers straight to the
    // target, whether or not it has the focus, and returns after the handling, so the caller can
    // check the outcome at once. It does not take the event over, so the event may live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"), autoRepeat);
    QApplication::sendEvent(target, &press);
}

} // namespace

// Lets a test data column hold an Ending. The macro has to stand at global scope, hence after the
// unnamed namespace has closed.
Q_DECLARE_METATYPE(Ending)

class TestLivePanePreview : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // One catalogue serves all tests, and programmes added by a test stay for the later ones.
    // Tests that add a guide therefore do it on a channel that no other test expects guide titles
    // from: ch103 for catch-up, ch105 for the overlaps. nowAndNext() in turn needs the channel at
    // index 5 to stay without a guide.
    std::unique_ptr<Catalogue> m_catalogue;
    int m_news = 0;
    // The category's rows as read once in initTestCase(). Index and stream id run in step: at(0)
    // is 101, at(4) is 105. Tests that need a changed row change a copy.
    QList<storage::ContentRow> m_rows;

private slots:
    // QTest calls this once before the first test, and cleanup() after each test function and each
    // data row. A slot whose name ends in _data fills the table for the test of the same name and
    // is not run as a test.
    void initTestCase();
    void cleanup();

    void playMarksTheRowThroughItsStates();
    void channelWithoutIdentifierPlaysUnmarked();
    void errorMarksTheRow();
    void stopFreezesTheRowUntilTheNextPlay();
    void releaseForgetsThePlayingChannel();
    void rowStateSurvivesACategoryReload();
    void fullscreenKey_data();
    void fullscreenKey();
    void playerRequestsAreRelayed();
    void tryAgainContinuesAFailedFilm_data();
    void tryAgainContinuesAFailedFilm();
    void channelPlaysInPlace_data();
    void channelPlaysInPlace();
    void latencyBadge();
    void sleepTimer();
    void sleepTimerFiresWhileStopped();
    void playerSize_data();
    void playerSize();
    void nowAndNext();
    void nowAndNextFollowCatchup();
    void overlappingGuideAgreesEverywhere();
};

void TestLivePanePreview::initTestCase()
{
    theme::applyTheme(QStringLiteral("light"));
    // Has to come before the first rig, because the rig takes its engine from
    // playertest::lastEngine() when its pane is built.
    playertest::installFakeEngine();
    m_catalogue = std::make_unique<Catalogue>();
    QVERIFY(m_catalogue->isOpen());
    m_news = m_catalogue->addCategory(10, QStringLiteral("News"));
    QList<Channel> channels = Catalogue::numbered(12, 101, QStringLiteral("News"));
    // The name and the catch-up mark go in before addChannels(), so that the rows read back below
    // carry them.
    channels[0].name = QStringLiteral("Morning News");
    channels[0].catchup = true;
    QVERIFY(m_catalogue->addChannels(channels, 10));
    const qint64 now = livetest::nowUtc();
    // Headlines runs from ten minutes ago until twenty minutes ahead and Weather follows without a
    // gap, so which one is on now cannot change while the tests run, short of a run of twenty
    // minutes.
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("ch101.tv"), now - 600, now + 1200, QStringLiteral("Headlines")));
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("ch101.tv"), now + 1200, now + 3000, QStringLiteral("Weather")));
    // A stop of 0 stands for a programme without a known end. It is on now, and nothing comes
    // after it.
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("ch102.tv"), now - 600, 0, QStringLiteral("Open end")));
    m_rows = m_catalogue->db()->contentFor(m_news, QStringLiteral("live"), 0, 0, -1);
    // The tests pick rows by index, so a short list is caught here and not as an index out of
    // range later.
    QCOMPARE(m_rows.size(), 12);
}

void TestLivePanePreview::cleanup()
{
    // The sleep timer is one object for the whole process. Left armed by a test, failed or not, it
    // would show in the next pane's tooltip or stop that pane's preview.
    player::SleepTimer::instance()->cancel();
    // Lets what the finished test still has queued run out before the next test builds its pane.
    testsupport::drainEvents();
}

void TestLivePanePreview::playMarksTheRowThroughItsStates()
{
    // Walks one channel through Connecting, Playing and Paused, and checks at each step that the
    // row's mark follows the player.
    LivepanepreviewRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    rig.play(m_rows.at(0));
    QCOMPARE(rig.pane->selectedChannel().xtreamId, 101);
    QCOMPARE(rig.pane->nowPlayingId(), 101);
    QCOMPARE(rig.delegate()->activeStreamId(), 101);
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Connecting));
    // A window the platform has not made active cannot hold the focus, so the focus is demanded
    // only when the window is active.
    QVERIFY(rig.pane->hasFocus() || !rig.window.isActiveWindow());

    rig.engine->announcePlaying();
    QCOMPARE(rig.player()->state(), State::Playing);
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Playing));
    rig.player()->togglePause();
    // The test gives the engine's answer to the pause itself; the row turns to Paused on that
    // report.
    emit rig.engine->pausedChanged(true);
    QTRY_COMPARE_WITH_TIMEOUT(rig.delegate()->activeState(), int(RowState::Paused), livetest::kWaitMs);
    QVERIFY(rig.activeTrail().contains(true));
    // A paused preview still counts as active: the pause must not have added a false at the end of
    // the trail.
    QCOMPARE(rig.activeTrail().last(), true);
    testsupport::saveGrabs(rig.pane, QStringLiteral("playing"));
}

void TestLivePanePreview::channelWithoutIdentifierPlaysUnmarked()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    storage::ContentRow m3u = m_rows.at(3);
    // A copy of channel 104 without its stream id. Its database id stays, so the 0 read from
    // selectedChannel() below shows that the pane has not taken this row as its selection.
    m3u.xtreamId = 0;
    rig.play(m3u);
    QCOMPARE(rig.pane->selectedChannel().id, 0);
    // -1 is the value for no channel, in the pane as in the delegate. A stream id of 0 must not
    // reach the delegate as an id, or rows without one could be marked as playing.
    QCOMPARE(rig.pane->nowPlayingId(), -1);
    QCOMPARE(rig.delegate()->activeStreamId(), -1);
    rig.engine->announcePlaying();
    QCOMPARE(rig.delegate()->activeStreamId(), -1);
    // The stream itself plays, so the pane reports activity although no row is marked.
    QCOMPARE(rig.activeTrail().last(), true);
}

void TestLivePanePreview::errorMarksTheRow()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    rig.play(m_rows.at(1));
    emit rig.engine->errorMessage(QStringLiteral("no such stream"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.player()->state(), State::Error, livetest::kWaitMs);
    // The mark stays on the failed channel, so the list shows which one failed, while the playback
    // counts as over.
    QCOMPARE(rig.delegate()->activeStreamId(), 102);
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Error));
    QCOMPARE(rig.activeTrail().last(), false);
}

void TestLivePanePreview::stopFreezesTheRowUntilTheNextPlay()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    rig.play(m_rows.at(0));
    rig.engine->announcePlaying();
    // Drops the reports from the start of playback, so that first() below is the first thing said
    // about the stop.
    rig.active->clear();
    rig.pane->stopPreview();
    QCOMPARE(rig.activeTrail().first(), false);
    // At least one, because the count covers the engine's whole life, and stops sent around the
    // start of playback would be in it too.
    QVERIFY(rig.engine->count(QStringLiteral("stop")) >= 1);
    QVERIFY(rig.pane->isPreviewStopped());
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Stopped));
    // Later reports of the player, Idle included, leave the row alone.
    rig.player()->resetToIdle();
    QCOMPARE(rig.player()->state(), State::Idle);
    testsupport::drainEvents();
    QCOMPARE(rig.delegate()->activeStreamId(), 101);
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Stopped));
    // Stopping keeps the channel as the one now playing, unlike releasePreview(), which sets it
    // back to -1.
    QCOMPARE(rig.pane->nowPlayingId(), 101);

    rig.play(m_rows.at(2));
    // The next play ends the freeze: the mark moves from 101 to 103 and follows the player again,
    // beginning at Connecting.
    QVERIFY(!rig.pane->isPreviewStopped());
    QCOMPARE(rig.delegate()->activeStreamId(), 103);
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Connecting));
}

void TestLivePanePreview::releaseForgetsThePlayingChannel()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    rig.play(m_rows.at(0));
    rig.engine->announcePlaying();
    rig.active->clear();
    // Release goes further than stop: the player is idle, no channel is playing, no row is marked
    // and the guide's tick is off. Only the selection stays, so the pane still knows which channel
    // was chosen.
    rig.pane->releasePreview();
    QCOMPARE(rig.activeTrail().first(), false);
    QCOMPARE(rig.player()->state(), State::Idle);
    QCOMPARE(rig.pane->nowPlayingId(), -1);
    QCOMPARE(rig.delegate()->activeStreamId(), -1);
    QVERIFY(!testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer")->isActive());
    QCOMPARE(rig.pane->selectedChannel().xtreamId, 101);
}

void TestLivePanePreview::rowStateSurvivesACategoryReload()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    rig.play(m_rows.at(4));
    rig.engine->announcePlaying();
    // Empties the list and fills it again while the stream runs on. The mark has to come back from
    // what the pane knows about its playback, since the list's rows were made anew.
    rig.pane->clearBrowse();
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    QCOMPARE(rig.delegate()->activeStreamId(), 105);
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Playing));
    rig.pane->stopPreview();
    // The frozen Stopped mark must also survive showing the category again; a reload that asked
    // the player for its state would lose it.
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Stopped));
}

void TestLivePanePreview::fullscreenKey_data()
{
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("requests");
    // Before a first play there is nothing to show in fullscreen, so F makes no request. An
    // auto-repeated F makes none either, or a key held down would switch back and forth.
    QTest::newRow("never presented") << false << false << 0;
    QTest::newRow("playing") << true << false << 1;
    QTest::newRow("auto-repeat") << true << true << 0;
}

void TestLivePanePreview::fullscreenKey()
{
    QFETCH(bool, play);
    QFETCH(bool, autoRepeat);
    QFETCH(int, requests);
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    if (play) {
        rig.play(m_rows.at(0));
        rig.engine->announcePlaying();
    }
    testsupport::RecordingPlayerMoves moves;
    rig.pane->setPlayerMoves(&moves);
    pressF(rig.pane, autoRepeat);
    QCOMPARE(moves.requests.size(), requests);
    if (requests > 0) {
        QCOMPARE(moves.requests.first().kind, testsupport::RecordingPlayerMoves::Fullscreen);
        QCOMPARE(moves.requests.first().player, rig.player());
        // Once the preview is idle again, F goes to the default handling.
        rig.pane->releasePreview();
        pressF(rig.pane);
        // The list of requests is not cleared in between, so the number staying at 1 means that
        // the second F added nothing.
        QCOMPARE(moves.requests.size(), requests);
    }
}

void TestLivePanePreview::playerRequestsAreRelayed()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    // Without the window's moves, the player's moves go nowhere.
    emit rig.player()->fullscreenToggleRequested();
    emit rig.player()->pipRequested();
    testsupport::RecordingPlayerMoves moves;
    // Set only after the first two signals, so the two requests counted below can come only from
    // the signals sent after this.
    rig.pane->setPlayerMoves(&moves);
    QSignalSpy seek(rig.pane, &LivePane::timeshiftSeekRequested);
    QSignalSpy live(rig.pane, &LivePane::goLiveRequested);
    QSignalSpy selected(rig.pane, &LivePane::contentSelected);
    emit rig.player()->fullscreenToggleRequested();
    emit rig.player()->pipRequested();
    emit rig.player()->timeshiftSeekRequested(1234);
    emit rig.player()->goLiveRequested();
    using Moves = testsupport::RecordingPlayerMoves;
    QCOMPARE(moves.requests.size(), 2);
    QCOMPARE(moves.requests.at(0).kind, Moves::Fullscreen);
    QCOMPARE(moves.requests.at(0).player, rig.player());
    QCOMPARE(moves.requests.at(1).kind, Moves::Pip);
    QCOMPARE(moves.requests.at(1).player, rig.player());
    QCOMPARE(seek.first().first().toLongLong(), 1234);
    QCOMPARE(live.size(), 1);
    // A restart without a selected channel asks for nothing; with one it asks again.
    emit rig.player()->restartRequested();
    QCOMPARE(selected.size(), 0);
    rig.play(m_rows.at(0));
    emit rig.player()->restartRequested();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().value<storage::ContentRow>().xtreamId, 101);
    // The channel-list button makes the overlay once and keeps it.
    emit rig.player()->channelListRequested();
    QVERIFY(testsupport::named<xui::LiveChannelOverlay>(rig.pane, "LiveChannelOverlay"));
    // Being the player's child, the overlay lies over the picture and is deleted along with the
    // player.
    QCOMPARE(testsupport::named<xui::LiveChannelOverlay>(rig.pane, "LiveChannelOverlay")->parent(), rig.player());
    auto *overlay = testsupport::named<xui::LiveChannelOverlay>(rig.pane, "LiveChannelOverlay");
    emit rig.player()->channelListRequested();
    // The same pointer means that the second request found the first overlay again and built no
    // other.
    QCOMPARE(testsupport::named<xui::LiveChannelOverlay>(rig.pane, "LiveChannelOverlay"), overlay);
}

void TestLivePanePreview::tryAgainContinuesAFailedFilm_data()
{
    QTest::addColumn<int>("kind");       // what plays: PlaybackContext::Live or Timeshift
    QTest::addColumn<bool>("m3u");       // from an M3U playlist
    QTest::addColumn<double>("length");  // what the engine reports, 0 for none
    QTest::addColumn<double>("reached"); // where the stream stands when it ends
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<State>("state");
    QTest::addColumn<double>("resume");      // where the replay continues, 0 for its start
    QTest::addColumn<qint64>("catchupFrom"); // seconds after the catch-up's start it asks for, -1 for none
    const int live = player::PlaybackContext::Live;
    const int catchup = player::PlaybackContext::Timeshift;
    // The engine reports an end, but 600 of 7200 seconds is far from one, so the state is Error
    // and the film resumes at 600.
    QTest::newRow("M3U film, ends ten minutes into two hours")
        << live << true << 7200.0 << 600.0 << Ending::EndReached << State::Error << 600.0 << qint64(-1);
    // A stop without any error or end report is judged in the same way: part-way through a known
    // length it is a failure.
    QTest::newRow("M3U film, stops by itself ten minutes in")
        << live << true << 7200.0 << 600.0 << Ending::StopsByItself << State::Error << 600.0 << qint64(-1);
    QTest::newRow("M3U film, an engine error ten minutes in")
        << live << true << 7200.0 << 600.0 << Ending::EngineError << State::Error << 600.0 << qint64(-1);
    // 7199.6 of 7200 is 0.4 seconds short and still counts as the real end, so the replay begins
    // at the start.
    QTest::newRow("M3U film at its end") << live << true << 7200.0 << 7199.6 << Ending::EndReached << State::Ended
                                         << 0.0 << qint64(-1);
    // Without a length the entry cannot be told from a live channel, so the 600 seconds reached
    // are not carried over, although the source is M3U.
    QTest::newRow("M3U channel without a length, an engine error")
        << live << true << 0.0 << 600.0 << Ending::EngineError << State::Error << 0.0 << qint64(-1);
    QTest::newRow("live channel, an engine error")
        << live << false << 0.0 << 600.0 << Ending::EngineError << State::Error << 0.0 << qint64(-1);
    // A catch-up does not resume by a seek: resume stays 0 and the 600 seconds go into the start
    // that is asked from the archive.
    QTest::newRow("catch-up, ends ten minutes into an hour")
        << catchup << false << 3600.0 << 600.0 << Ending::EndReached << State::Error << 0.0 << qint64(600);
    QTest::newRow("catch-up at its end") << catchup << false << 3600.0 << 3599.6 << Ending::EndReached << State::Ended
                                         << 0.0 << qint64(-1);
}

// Try again after a film of an M3U list, or a catch-up programme, failed
// part-way continues where it had got to: the person who watched an hour of
// it keeps the hour. A replay after a real end, and the restart of a live
// channel, play the selected channel again from its start.
void TestLivePanePreview::tryAgainContinuesAFailedFilm()
{
    QFETCH(int, kind);
    QFETCH(bool, m3u);
    QFETCH(double, length);
    QFETCH(double, reached);
    QFETCH(Ending, ending);
    QFETCH(State, state);
    QFETCH(double, resume);
    QFETCH(qint64, catchupFrom);
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    const RetrySource source(m3u);
    rig.pane->setPlaybackSource(&source);
    const storage::ContentRow row = m_rows.at(0);
    const qint64 archiveStart = livetest::nowUtc() - 7200;
    std::optional<player::PlaybackContext> context =
        kind == player::PlaybackContext::Timeshift ? source.catchup(row, archiveStart) : source.live(row);
    QVERIFY(context);
    // Building the context above has already noted archiveStart; without this clear it would look
    // like a question from the pane.
    source.catchupStarts.clear();
    int plays = rig.engine->count(QStringLiteral("play"));
    // Called directly because rig.play() builds live contexts only, and this test also needs
    // catch-up and M3U ones.
    rig.pane->playInlinePreview(*context, row);
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), plays + 1, livetest::kWaitMs);

    rig.engine->announcePlaying();
    emit rig.engine->framePresented();
    // The rows with length 0 send no duration at all, so the player never learns of one.
    if (length > 0)
        emit rig.engine->durationChanged(length);
    emit rig.engine->positionChanged(reached);
    // Set before the closing signals, so that a slot asking the engine already finds it no longer
    // playing.
    rig.engine->playing = false;
    if (ending == Ending::EngineError)
        emit rig.engine->errorMessage(QStringLiteral("read error"));
    if (ending == Ending::EndReached)
        emit rig.engine->streamEndReached();
    // Comes last in all three endings. The state is compared right after it without waiting, so
    // the player has to decide between Error and Ended within these signals.
    emit rig.engine->streamStopped();
    QCOMPARE(rig.player()->state(), state);

    plays = rig.engine->count(QStringLiteral("play"));
    // Starts the engine's log afresh: the wait below then expects exactly one play, and the
    // setPosition calls counted at the end belong to the replay alone.
    rig.engine->clearLog();
    emit rig.player()->restartRequested();
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), 1, livetest::kWaitMs);
    const player::PlaybackContext &again = rig.player()->currentContext();
    QCOMPARE(rig.pane->nowPlayingId(), row.xtreamId);
    if (catchupFrom >= 0) {
        // The archive again, from where the programme had got to.
        QCOMPARE(source.catchupStarts, QList<qint64>{archiveStart + catchupFrom});
        QCOMPARE(again.kind, int(player::PlaybackContext::Timeshift));
        QCOMPARE(again.timeshiftStartUtc, archiveStart + catchupFrom);
    } else {
        // A live channel or a film must not lead to a question for the archive.
        QVERIFY(source.catchupStarts.isEmpty());
        QCOMPARE(again.kind, int(player::PlaybackContext::Live));
        QCOMPARE(again.url, source.live(row)->url);
    }
    // For a catch-up this is 0, because the new start already holds the progress. Seeking 600 as
    // well would land twenty minutes into the programme instead of ten.
    QCOMPARE(again.resumePositionSec, resume);
    // Try again is itself the answer, so the viewer is not asked whether to resume. The place
    // waits as a pending seek, with -1 for none.
    QVERIFY(!rig.player()->resumeOfferPending());
    QCOMPARE(rig.player()->pendingSeekSec(), resume > 0 ? resume : -1.0);

    // The stream opens again: a film continues at its place as soon as it can.
    rig.engine->announcePlaying();
    emit rig.engine->durationChanged(length);
    // The seek is checked once the stream plays, has its length and can be seeked. Exactly one
    // goes out for a resumed film, to 600, and none for the others: a second one would make the
    // picture jump again.
    emit rig.engine->seekableChanged(true);
    const QList<testsupport::FakeVideoEngine::Call> seeks = rig.engine->calls(QStringLiteral("setPosition"));
    QCOMPARE(seeks.size(), resume > 0 ? 1 : 0);
    if (resume > 0)
        QCOMPARE(seeks.first().args.first().toDouble(), resume);
}

void TestLivePanePreview::channelPlaysInPlace_data()
{
    QTest::addColumn<int>("route");
    // Whether the source can build a context for the channel. With false it answers with an empty
    // optional, and the pane must report the channel as unplayable.
    QTest::addColumn<bool>("known");
    // 0: the row activated in the list; 1: the player's restart; 2: the row menu's Play.
    QTest::newRow("activated") << 0 << true;
    QTest::newRow("activated, no address") << 0 << false;
    QTest::newRow("restart") << 1 << true;
    QTest::newRow("restart, no address") << 1 << false;
    QTest::newRow("menu play") << 2 << true;
}

// With a playback source the pane asks it once and plays the channel itself;
// nothing is handed out for a page above to answer.
void TestLivePanePreview::channelPlaysInPlace()
{
    QFETCH(int, route);
    QFETCH(bool, known);
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    // The routes below take the second item of the list, which exists only when the rows have been
    // loaded.
    QTRY_COMPARE_WITH_TIMEOUT(
        testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")->count(), 12,
        livetest::kWaitMs);
    // A restart needs a channel to restart. It is played before the source is set and before the
    // spies exist, so this first play does not show in asked, selected or started.
    if (route == 1)
        rig.play(m_rows.at(1));
    QList<int> asked;
    // asked is taken by reference and so is declared before the source that writes to it; known
    // cannot change and is copied.
    const livetest::FunctionSource source([&asked, known](const storage::ContentRow &row) {
        asked << row.xtreamId;
        std::optional<player::PlaybackContext> context;
        if (known) {
            context.emplace();
            context->url = QStringLiteral("http://127.0.0.1:1/source/%1.ts").arg(row.xtreamId);
            context->title = row.name;
            context->kind = player::PlaybackContext::Live;
        }
        return context;
    });
    rig.pane->setPlaybackSource(&source);
    QSignalSpy selected(rig.pane, &LivePane::contentSelected);
    QSignalSpy started(rig.pane, &LivePane::channelPlaybackStarted);
    QSignalSpy unplayable(rig.pane, &LivePane::channelUnplayable);
    // Taken after the extra play of the restart route, so the same difference holds for all three
    // routes.
    const int plays = rig.engine->count(QStringLiteral("play"));

    if (route == 0) {
        emit testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")
            ->itemActivated(
                testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")->item(1));
    } else if (route == 1) {
        emit rig.player()->restartRequested();
    } else {
        QListWidget *list = testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList");
        // visualItemRect() gives the item's place within the list's viewport, so its centre points
        // the menu at channel 102.
        rig.pane->showChannelMenu(list->visualItemRect(list->item(1)).center());
        auto *menu = list->findChild<xui::InlinePopupMenu *>(QStringLiteral("LiveChannelMenu"));
        QVERIFY(menu);
        QPushButton *play = nullptr;
        // The menu's entry is found by its visible text; a changed label fails at the check below
        // and not at a null pointer.
        for (QPushButton *button : menu->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Play"))
                play = button;
        QVERIFY(play);
        play->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, livetest::kWaitMs);
    QCOMPARE(asked.first(), 102);
    if (known) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), plays + 1, livetest::kWaitMs);
        QCOMPARE(rig.engine->url, QStringLiteral("http://127.0.0.1:1/source/102.ts"));
        QCOMPARE(rig.pane->nowPlayingId(), 102);
        QCOMPARE(rig.delegate()->activeStreamId(), 102);
    }
    // Gives a second question or a second play the time to show up, so that the exact counts after
    // it mean once and not once so far.
    testsupport::drainEvents();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(selected.size(), 0);
    QCOMPARE(rig.engine->count(QStringLiteral("play")), plays + (known ? 1 : 0));
    // A failed start leaves the playing channel as it was: 102 from the earlier play on the
    // restart route, none on the others.
    if (!known)
        QCOMPARE(rig.pane->nowPlayingId(), route == 1 ? 102 : -1);
    // What the page must learn comes after the fact: the channel in play, or
    // that nothing could be built for it.
    QCOMPARE(started.size(), known ? 1 : 0);
    QCOMPARE(unplayable.size(), known ? 0 : 1);
    // Both sides are spies of the same type, so the reference binds to the one that fired without
    // copying it, which a QSignalSpy does not allow.
    const QSignalSpy &told = known ? started : unplayable;
    QCOMPARE(told.first().first().value<storage::ContentRow>().xtreamId, 102);
}

void TestLivePanePreview::latencyBadge()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    xui::LatencyBadge *badge = testsupport::named<xui::LatencyBadge>(rig.pane, "LiveLatencyBadge");
    QVERIFY(badge->isHidden());
    rig.play(m_rows.at(0));
    // The badge appears with the play, before any report of the engine, and begins at 0% in
    // buffering mode.
    QVERIFY(badge->isVisible());
    QVERIFY(badge->isBufferingMode());
    QCOMPARE(badge->text(), QStringLiteral("0%"));
    // Just above the player's top right corner.
    const QRect player = rig.player()->geometry();
    // QRect's right() and bottom() name the last pixel inside. Equal right edges therefore line up
    // exactly, and a bottom at top() - 5 leaves four free pixels between badge and player.
    QCOMPARE(badge->geometry().right(), player.right());
    QCOMPARE(badge->geometry().bottom(), player.top() - 5);
    QCOMPARE(badge->width(), 90);

    // The percentage is cut, not rounded: 37.9 shows as 37%. Values above the range are held at
    // 100, as 150 shows below.
    emit rig.player()->bufferingPercentChanged(37.9f);
    QCOMPARE(badge->text(), QStringLiteral("37%"));
    emit rig.player()->bufferingPercentChanged(150);
    QCOMPARE(badge->text(), QStringLiteral("100%"));
    // Playing before the latency is known keeps the buffering mode.
    rig.engine->announcePlaying();
    QVERIFY(badge->isBufferingMode());
    emit rig.player()->openLatencyMeasured(742);
    QVERIFY(!badge->isBufferingMode());
    QCOMPARE(badge->text(), QStringLiteral("742 ms"));
    QCOMPARE(badge->percent(), 100.0f);
    // Once the latency is shown, late buffering reports are ignored; 10 must not pull the full bar
    // back.
    emit rig.player()->bufferingPercentChanged(10);
    QCOMPARE(badge->percent(), 100.0f);
    testsupport::saveGrabs(testsupport::named<QWidget>(rig.pane, "LivePlayerHost"), QStringLiteral("latency"));

    rig.pane->stopPreview();
    QVERIFY(badge->isHidden());
    // -1 means not measured. Stopping forgets the 742, so the next channel cannot show the latency
    // of this one.
    QCOMPARE(badge->latency(), qint64(-1));
}

void TestLivePanePreview::sleepTimer()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    QCOMPARE(testsupport::named<xui::IconButton>(rig.pane, "LiveSleepButton")->toolTip(),
             QStringLiteral("Sleep timer"));
    // Armed while nothing plays: the tooltip follows the timer itself, not the playback.
    player::SleepTimer::instance()->arm(45);
    QCOMPARE(testsupport::named<xui::IconButton>(rig.pane, "LiveSleepButton")->toolTip(),
             QStringLiteral("Sleep timer · stops in 45m"));

    // The button opens the sleep-timer menu above itself.
    QTest::mouseClick(testsupport::named<xui::IconButton>(rig.pane, "LiveSleepButton"), Qt::LeftButton);
    QPointer<xui::SleepTimerMenu> menu;
    // The search is repeated at each try and its result kept in menu. The QPointer matters because
    // a closed menu may delete itself.
    QTRY_VERIFY_WITH_TIMEOUT((menu = rig.window.findChild<xui::SleepTimerMenu *>()) != nullptr, livetest::kWaitMs);
    menu->close();

    rig.play(m_rows.at(0));
    rig.engine->announcePlaying();
    // Sent by hand in place of waiting 45 minutes. The preview must end as with stopPreview(),
    // with the row frozen at Stopped, and the player must show its notice as well.
    emit player::SleepTimer::instance()->fired();
    QVERIFY(rig.pane->isPreviewStopped());
    QCOMPARE(rig.delegate()->activeState(), int(RowState::Stopped));
    QVERIFY(rig.engine->count(QStringLiteral("stop")) >= 1);
    auto *notice = rig.player()->findChild<player::PlayerNoticeOverlay *>();
    QVERIFY(notice);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), livetest::kWaitMs);
    QCOMPARE(rig.activeTrail().last(), false);
}

void TestLivePanePreview::sleepTimerFiresWhileStopped()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    rig.play(m_rows.at(0));
    rig.engine->announcePlaying();
    rig.pane->stopPreview();
    // The stop has to be through before the count is taken, or a late stop would look like one
    // caused by the timer.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player()->isInactive(), livetest::kWaitMs);
    const int stops = rig.engine->count(QStringLiteral("stop"));
    player::SleepTimer::instance()->arm(5);
    rig.active->clear();
    // Ends the real countdown and brings the tooltip back to its plain text; the signal sent next
    // then stands for a timer that fires with nothing playing.
    player::SleepTimer::instance()->cancel();
    emit player::SleepTimer::instance()->fired();
    QCOMPARE(rig.engine->count(QStringLiteral("stop")), stops);
    // An empty trail: a preview already stopped does not report its end a second time.
    QVERIFY(rig.active->isEmpty());
    QCOMPARE(testsupport::named<xui::IconButton>(rig.pane, "LiveSleepButton")->toolTip(),
             QStringLiteral("Sleep timer"));
}

void TestLivePanePreview::playerSize_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("expectedHeight"); // -1: 9/16 of the host's width
    // Both rows that expect 280 lack room in one direction, the first in width and the last in
    // height. Only the middle one has enough of both for the height to follow the width.
    QTest::newRow("narrow host") << QSize(740, 900) << 280;
    QTest::newRow("wide and tall") << QSize(1380, 1400) << -1;
    QTest::newRow("wide and low") << QSize(1380, 480) << 280;
}

void TestLivePanePreview::playerSize()
{
    QFETCH(QSize, window);
    QFETCH(int, expectedHeight);
    LivepanepreviewRig rig(m_catalogue->db(), window);
    QVERIFY(rig.exposed);
    const int hostWidth = testsupport::named<QWidget>(rig.pane, "LivePlayerHost")->width();
    QVERIFY(hostWidth >= 320);
    // Whole-number arithmetic, capped at 640: a host 1000 wide gives 562, while one 1200 wide
    // would give 675 and is held to 640.
    const int height = expectedHeight < 0 ? std::min(9 * hostWidth / 16, 640) : expectedHeight;
    QTRY_COMPARE_WITH_TIMEOUT(rig.player()->size(), QSize(hostWidth, height), livetest::kWaitMs);
    if (expectedHeight < 0) {
        // Back from another window, the player is sized again.
        rig.player()->setFixedSize(100, 100);
        rig.pane->relayoutPlayer();
        QCOMPARE(rig.player()->size(), QSize(hostWidth, height));
    }
}

void TestLivePanePreview::nowAndNext()
{
    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    xui::EpgNowNextStrip *strip = testsupport::named<xui::EpgNowNextStrip>(rig.pane, "EpgNowNextStrip");
    QVERIFY(strip->isHidden());
    // The strip is checked straight after the activation, so selecting a channel has to fill it
    // within the signal.
    emit testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")
        ->itemActivated(testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")->item(0));
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->nowSlot().title, QStringLiteral("Headlines"));
    QCOMPARE(strip->nextSlot().title, QStringLiteral("Weather"));
    emit testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")
        ->itemActivated(testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")->item(1));
    QCOMPARE(strip->nowSlot().title, QStringLiteral("Open end"));
    // The open end is handed on as 0, and without a stop there is no next programme, so the next
    // slot is marked as not valid.
    QCOMPARE(strip->nowSlot().stopUtc, qint64(0));
    QVERIFY(!strip->nextSlot().valid);
    // The sixth channel has no guide. The strip must hide and not keep the titles of the channel
    // before.
    emit testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")
        ->itemActivated(testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")->item(5));
    QVERIFY(strip->isHidden());
    rig.pane->clearSelection();
    QVERIFY(strip->isHidden());
}

// During catch-up the strip names what plays from the archive and the programme
// after it there, as far as the player has got; back on live, the live ones.
void TestLivePanePreview::nowAndNextFollowCatchup()
{
    const QString channel = QStringLiteral("ch103.tv");
    const qint64 now = livetest::nowUtc();
    // The programmes join without gaps: Headlines from three hours ago for half an hour, Markets
    // for the next half hour, Documentary until ten minutes ago, then the two of the live guide.
    // At any moment from then until Late News ends exactly one is on.
    const qint64 headlines = now - 3 * 3600;
    QVERIFY(m_catalogue->addProgramme(channel, headlines, headlines + 1800, QStringLiteral("Headlines")));
    QVERIFY(m_catalogue->addProgramme(channel, headlines + 1800, headlines + 3600, QStringLiteral("Markets")));
    QVERIFY(m_catalogue->addProgramme(channel, headlines + 3600, now - 600, QStringLiteral("Documentary")));
    QVERIFY(m_catalogue->addProgramme(channel, now - 600, now + 1200, QStringLiteral("World Report")));
    QVERIFY(m_catalogue->addProgramme(channel, now + 1200, now + 3000, QStringLiteral("Late News")));
    const storage::ContentRow row = m_rows.at(2);
    // Makes sure that the row picked by index is the channel whose guide was just written.
    QCOMPARE(row.epgChannelId, channel);

    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    auto *strip = testsupport::named<xui::EpgNowNextStrip>(rig.pane, "EpgNowNextStrip");
    const auto shown = [strip] { return QStringList{strip->nowSlot().title, strip->nextSlot().title}; };
    rig.play(row);
    QCOMPARE(shown(), (QStringList{QStringLiteral("World Report"), QStringLiteral("Late News")}));

    // The archive from a minute into the headlines, as the guide drawer asks for it.
    player::PlaybackContext catchup;
    catchup.url = QStringLiteral("http://127.0.0.1:1/timeshift/u/p/30/archive/103.ts");
    catchup.title = row.name;
    catchup.kind = player::PlaybackContext::Timeshift;
    catchup.dvrAvailable = true;
    catchup.timeshiftStartUtc = headlines + 60;
    const int plays = rig.engine->count(QStringLiteral("play"));
    rig.pane->playInlinePreview(catchup, row);
    QTRY_COMPARE_WITH_TIMEOUT(rig.engine->count(QStringLiteral("play")), plays + 1, livetest::kWaitMs);
    QCOMPARE(shown(), (QStringList{QStringLiteral("Headlines"), QStringLiteral("Markets")}));
    // The slot begins with the programme itself, not with the moment a minute later at which the
    // archive was opened.
    QCOMPARE(strip->nowSlot().startUtc, headlines);
    testsupport::saveGrabs(&rig.window, QStringLiteral("catchup"));

    // Half an hour on in the archive, the next tick of the guide names the next one.
    rig.engine->announcePlaying();
    // The archive began 60 seconds into Headlines, so position 1800 is 1860 seconds after its
    // start. Headlines lasts 1800, which puts the player one minute into Markets.
    emit rig.engine->positionChanged(1800.0);
    auto *tick = testsupport::named<QTimer>(rig.pane, "liveGuideTickTimer");
    // Sets off the tick without waiting for its interval. timeout is a private signal of QTimer
    // and cannot be emitted from here, so it is invoked by name; the direct connection runs the
    // slots before the call returns.
    QMetaObject::invokeMethod(tick, "timeout", Qt::DirectConnection);
    QCOMPARE(shown(), (QStringList{QStringLiteral("Markets"), QStringLiteral("Documentary")}));

    // Live again.
    rig.play(row);
    QCOMPARE(shown(), (QStringList{QStringLiteral("World Report"), QStringLiteral("Late News")}));
}

void TestLivePanePreview::overlappingGuideAgreesEverywhere()
{
    // A provider's guide for one channel: a filler of thirteen years under
    // everything, a film, news laid over the film, a programme that ends
    // before it begins and the one after them. Read as the guide worker reads
    // it, and stored; beside it a programme that ends before it begins, as a
    // guide stored before the reader left those out still holds it.
    const QString channel = QStringLiteral("ch105.tv");
    const qint64 now = livetest::nowUtc();
    const qint64 year = 365 * 86400;
    // Three of these contain now: the filler, the film and the news. The one expected on air is
    // the one that began last, the news, five minutes ago.
    const QList<std::tuple<qint64, qint64, const char *>> programmes = {
        {now - 5 * year, now + 8 * year, "Thirteen years"},
        {now - 1200, now + 1800, "Evening film"},
        {now - 300, now + 600, "Breaking news"},
        {now + 900, now + 300, "Runs backwards"},
        {now + 1200, now + 3000, "Late show"},
    };
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    // The titles go into the XML as they are, so a new one must not contain characters that XML
    // reserves, such as an ampersand.
    for (const auto &[start, stop, title] : programmes)
        xml += "<programme channel=\"" + channel.toUtf8() + "\" start=\"" + xmltvTime(start) + "\" stop=\""
               + xmltvTime(stop) + "\"><title>" + title + "</title></programme>\n";
    xml += "</tv>\n";
    // A programme without a stop is stored with 0, the catalogue's value for an open end.
    for (const storage::EpgProgrammeRow &row : guide::parseXmltv(xml, {}).programmes)
        QVERIFY(m_catalogue->addProgramme(row.channelId, row.startUtc, row.stopUtc.value_or(0), row.title));
    QVERIFY(m_catalogue->addProgramme(channel, now + 900, now + 300, QStringLiteral("Stored backwards")));
    const storage::ContentRow row = m_rows.at(4);
    QCOMPARE(row.epgChannelId, channel);
    const QString onNow = QStringLiteral("Breaking news");

    LivepanepreviewRig rig(m_catalogue->db());
    rig.pane->showCategory(livepanepreviewCategory(m_news));
    auto *list = testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList");
    // The row in the list already names the programme when the category is shown, before any
    // channel is chosen or played.
    QCOMPARE(list->item(4)->data(xui::LiveChannelDelegate::NowTitleRole).toString(), onNow);

    // The strip under the player: the same programme on now, and next the one
    // that begins after it, never one that ends before it begins.
    emit list->itemActivated(list->item(4));
    auto *strip = testsupport::named<xui::EpgNowNextStrip>(rig.pane, "EpgNowNextStrip");
    QCOMPARE(strip->nowSlot().title, onNow);
    QVERIFY(strip->nextSlot().valid);
    // The backwards programme begins at now + 900, ahead of Late show at now + 1200. A plain
    // choice of the earliest start after now would pick the wrong one.
    QCOMPARE(strip->nextSlot().title, QStringLiteral("Late show"));
    QVERIFY(strip->nextSlot().stopUtc > strip->nextSlot().startUtc);

    // The channel card over the player.
    rig.play(row);
    emit rig.player()->channelListRequested();
    auto *card = testsupport::named<xui::LiveChannelOverlay>(rig.pane, "LiveChannelOverlay");
    // Looks the row up by stream id and not by its place in the card. While the row is not there
    // yet it returns an empty text, so the wait below simply tries again.
    const auto cardTitle = [card] {
        QListWidget *cardList = card->channelList();
        for (int i = 0; i < cardList->count(); ++i) {
            if (cardList->item(i)->data(xui::LiveChannelDelegate::StreamIdRole).toInt() == 105)
                return cardList->item(i)->data(xui::LiveChannelDelegate::NowTitleRole).toString();
        }
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(cardTitle(), onNow, livetest::kWaitMs);

    // The guide drawer: of the programmes of the day that overlap now, only
    // that one is marked on air.
    auto *drawer = new xui::EpgGuideDrawer(&rig.window);
    drawer->setDatabase(m_catalogue->db());
    drawer->openForChannel(row);
    xui::EpgProgrammeModel *model = drawer->model();
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0, livetest::kWaitMs);
    // Collects all marked titles and not just the first, so a second programme marked on air fails
    // the comparison as surely as a wrong one.
    QStringList onAir;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i).data(xui::EpgProgrammeModel::OnAirRole).toBool())
            onAir << model->index(i).data(xui::EpgProgrammeModel::TitleRole).toString();
    }
    QCOMPARE(onAir, QStringList{onNow});
}

// Provides main() with an application object, which the widgets need. The class with Q_OBJECT is
// defined in this source file, so its moc output has to be included after it, or the test slots
// would have no meta-object to be found by.
QTEST_MAIN(TestLivePanePreview)
#include "tst_livepanepreview.moc"
