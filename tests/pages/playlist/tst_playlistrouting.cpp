// What the playlist page does with a chosen item: movies and series open a
// detail page over the host, anything else plays; a channel of the live pane
// plays in place; the players' moves; Multi Screen, stream information and the
// overlay geometry.

#include <memory>

#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include "pages/browser/categorybrowserview.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/detail/detailoverlays.h"
#include "pages/detail/detailpage.h"
#include "pages/detail/streamprobedialog.h"
#include "pages/live/epgguidedrawer.h"
#include "playlistpagefixture.h"
#include "player/ui/core/player.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "support/eventdrain.h"
#include "support/layeranswers.h"
#include "support/named.h"
#include "support/recordingplayermoves.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "xui/animations.h"
#include "xui/layerhost.h"

using playlistpagetest::engineOf;
using playlistpagetest::livePlayerOf;
using playlistpagetest::toastTexts;
using testsupport::FakeVideoEngine;
using Moves = testsupport::RecordingPlayerMoves;
using xui::PlaylistDetailPage;

namespace {

// Builds a bare catalogue row for the signals the tests emit. With no url and an xtreamId of 0,
// the page has nothing to build an address from, which is how the tests reach the "Could not build
// a URL" warning.
storage::ContentRow rowOf(const QString &type, const QString &name, const QString &url = QString())
{
    storage::ContentRow row;
    row.type = type;
    row.name = name;
    row.url = url;
    row.xtreamId = 0;
    return row;
}

// Counts the play calls the fake engine has recorded since it was made. The number is a running
// total, so a second playback in the same test is awaited as 2, not as another 1. The engine must
// not be null.
int playsOf(const FakeVideoEngine *engine)
{
    return engine->count(QStringLiteral("play"));
}

} // namespace

// Each test gets a new window, page and recorder from init(). The tests drive the page by emitting
// the signals of its browser, players and detail pages by hand, then read the page's state, the
// fake engine's calls, the recorded moves and the toasts.
class TestPlaylistRouting : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;
    // Owns the page and the layer host as their parent, so deleting it takes both along. A test
    // that deletes it early must null this and m_page, or cleanup() would delete it twice.
    QWidget *m_window = nullptr;
    PlaylistDetailPage *m_page = nullptr;
    // The page holds only a raw pointer to this, so it has to outlive the page.
    std::unique_ptr<Moves> m_moves;

private slots:
    void initTestCase()
    {
        // Without animations, geometry and visibility are final as soon as a signal returns, and
        // the tests compare them without waiting.
        xui::setAnimationsInstant(true);
        // Has to come before init() builds the first page, because the tests look for a
        // FakeVideoEngine behind every player they ask engineOf() about.
        playlistpagetest::installFakeEngine();
    }

    void init()
    {
        m_window = new QWidget;
        m_window->resize(1000, 600);
        // Not kept in a member: the window owns it as its child.
        new xui::LayerHost(m_window);
        m_page = new PlaylistDetailPage(nullptr, m_window);
        // Detail pages are laid over this window, so the rectangles the tests expect are in its
        // coordinates.
        m_page->setOverlayHost(m_window);
        m_moves = std::make_unique<Moves>();
        m_page->setPlayerMoves(m_moves.get());
        // No layout sizes the page, so it is given the window's size by hand. The expected
        // rectangles, such as 952 by 552, follow from this 1000 by 600.
        m_page->setGeometry(0, 0, 1000, 600);
        m_page->prepareViews();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Multi Screen is shut down through a static call and does not belong to m_window, so
        // streams left by an earlier test would still be counted. multiScreen() expects its first
        // stream to be (1/4).
        player::MultiScreenWindow::shutdown();
    }

    void cleanup()
    {
        // Deleted before m_moves is reset, because the page may still use its moves while it
        // closes its players. After a test that has already deleted the window this is a delete of
        // null, which does nothing.
        delete m_window;
        m_window = nullptr;
        m_page = nullptr;
        m_moves.reset();
    }

    // init() has already called prepareViews() once, so the call here is the second: it must find
    // the views built and add no further overlay.
    void prepareViewsBuildsBrowserAndOneOverlay()
    {
        QVERIFY(m_page->isPrepared());
        QCOMPARE(m_page->detailPages().size(), 1);
        QVERIFY(m_page->detailPages().first()->isHidden());
        m_page->prepareViews();
        QCOMPARE(m_page->detailPages().size(), 1);
    }

    // Exact types only: anything else than "movie" or "series" is played.
    void routing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("overlay"); // -1 played, 0 movie, 1 series
        QTest::newRow("movie") << QStringLiteral("movie") << 0;
        QTest::newRow("series") << QStringLiteral("series") << 1;
        QTest::newRow("live") << QStringLiteral("live") << -1;
        QTest::newRow("Movie") << QStringLiteral("Movie") << -1;
        QTest::newRow("movies") << QStringLiteral("movies") << -1;
    }

    // The signal is handled before emit returns, so the outcome is read straight away. A played
    // row is recognised by lastLiveRow(), which takes any type that is not routed to a detail
    // page, even "movies".
    void routing()
    {
        QFETCH(QString, type);
        QFETCH(int, overlay);
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(type, QStringLiteral("Item"), QStringLiteral("http://127.0.0.1:9/a.ts")));
        xui::DetailPage *detail = m_page->detailPages().first();
        if (overlay < 0) {
            QVERIFY(detail->isHidden());
            QCOMPARE(m_page->lastLiveRow().name, QStringLiteral("Item"));
            return;
        }
        QVERIFY(detail->isVisible());
        QCOMPARE(detail->isSeriesMode(), overlay == 1);
        // The host less a margin of 24 on each side: 1000 - 48 = 952 wide and 600 - 48 = 552 high.
        QCOMPARE(detail->geometry(), QRect(24, 24, 952, 552));
        // A film or series must not replace the row that going live would replay.
        QVERIFY(m_page->lastLiveRow().name.isEmpty());
    }

    // A minimized detail page is still in use, so the next choice may not take it over and a
    // second page is made. Once both are closed they are reused, and the number of pages stays at
    // 2.
    void aSecondChoiceWhileMinimizedTakesAnotherOverlay()
    {
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("First")));
        xui::DetailPage *first = m_page->detailPages().at(0);
        emit first->minimizeRequested();
        QVERIFY(first->isMinimized());
        // The pill: min(1000 - 100, 340) wide, 51 px from the right, its top 140 px
        // above the bottom, clear of the live pane's row of buttons.
        QCOMPARE(first->geometry(), QRect(1000 - 340 - 51, 600 - 140, 340, 64));

        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("series"), QStringLiteral("Second")));
        QCOMPARE(m_page->detailPages().size(), 2);
        xui::DetailPage *second = m_page->detailPages().at(1);
        QVERIFY(second->isVisible() && second->isSeriesMode());

        // Drops whatever the steps above recorded, so that the positions and counts below start
        // from zero.
        m_moves->requests.clear();
        // When the second page starts playing, the minimized first one is closed. The order of the
        // moves matters: first every picture-in-picture except the second player's is dismissed,
        // then the first player's own as its page closes.
        emit second->playbackStarting();
        QVERIFY(first->isHidden());
        QCOMPARE(m_moves->requests.size(), 2);
        QCOMPARE(m_moves->requests.at(0).kind, Moves::PipDismissExcept);
        QCOMPARE(m_moves->requests.at(0).player, second->player());
        QCOMPARE(m_moves->requests.at(1).kind, Moves::PipDismiss);
        QCOMPARE(m_moves->requests.at(1).player, first->player());

        emit second->backRequested();
        QVERIFY(second->isHidden());
        // One dismissal came from closing the first page and one from closing the second.
        // PipDismissExcept is a kind of its own and is not counted here.
        QCOMPARE(m_moves->count(Moves::PipDismiss), 2);
        QCOMPARE(m_moves->requests.last().player, second->player());
        // Both records are free again and reused before any new one.
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Third")));
        QCOMPARE(m_page->detailPages().size(), 2);
    }

    // A channel plays in the browser's live player with the live context the
    // page builds; the player's go-live request replays it.
    void aChannelPlaysInTheLivePlayer()
    {
        player::Player *live =
            livePlayerOf(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView"));
        QVERIFY(live);
        FakeVideoEngine *engine = engineOf(live);
        QVERIFY(engine);
        storage::ContentRow row =
            rowOf(QStringLiteral("live"), QStringLiteral("News"), QStringLiteral("http://127.0.0.1:9/news.ts"));
        // These two fields are what the page turns into dvrAvailable and archiveDays in the
        // playback context checked below.
        row.catchup = true;
        row.catchupDays = 3;
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")->contentSelected(row);

        // The engine's play call may come after the signal has returned, so it is waited for. The
        // context is read only after that.
        QTRY_COMPARE_WITH_TIMEOUT(playsOf(engine), 1, testsupport::workWaitMs());
        QCOMPARE(engine->url, row.url);
        const player::PlaybackContext &context = live->currentContext();
        QCOMPARE(context.url, row.url);
        QCOMPARE(context.title, QStringLiteral("News"));
        QCOMPARE(context.kind, int(player::PlaybackContext::Live));
        QVERIFY(context.m3uSource); // no Xtream Codes playlist is open
        QVERIFY(context.dvrAvailable);
        QCOMPARE(context.archiveDays, 3);
        // Zero marks live playback: the context carries no start time in the archive.
        QCOMPARE(context.timeshiftStartUtc, 0);
        QCOMPARE(live->state(), player::Player::PlaybackState::Connecting);

        // The request carries no row. The page replays the one it remembered, so the play count
        // goes from 1 to 2 with the same address.
        emit live->goLiveRequested();
        QTRY_COMPARE_WITH_TIMEOUT(playsOf(engine), 2, testsupport::workWaitMs());
        QCOMPARE(engine->url, row.url);
        QCOMPARE(m_page->lastLiveRow().name, QStringLiteral("News"));
    }

    // Full-screen and picture-in-picture requests of the live player and of a
    // detail page's inline player reach the window with that player.
    void playerRequestsAreRelayed_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("pip");
        QTest::newRow("live pip") << false << true;
        QTest::newRow("live fullscreen") << false << false;
        QTest::newRow("detail pip") << true << true;
        QTest::newRow("detail fullscreen") << true << false;
    }

    // Runs the same check on two differently built players: the live one inside the browser and
    // the inline one of the first detail page. Exactly one request must arrive, naming the player
    // that asked.
    void playerRequestsAreRelayed()
    {
        QFETCH(bool, detail);
        QFETCH(bool, pip);
        player::Player *source =
            detail ? m_page->detailPages().first()->player()
                   : livePlayerOf(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView"));
        QVERIFY(source);
        if (pip)
            emit source->pipRequested();
        else
            emit source->fullscreenToggleRequested();
        QCOMPARE(m_moves->requests.size(), 1);
        QCOMPARE(m_moves->requests.first().kind, pip ? Moves::Pip : Moves::Fullscreen);
        QCOMPARE(m_moves->requests.first().player, source);

        // Moves handed over later reach the players built before; cleared, nothing does.
        Moves later;
        // Replaces the moves after the players were built. The next request must go to the new
        // object alone, so the page has to look up its current moves at the time of the request.
        m_page->setPlayerMoves(&later);
        emit source->pipRequested();
        QCOMPARE(later.count(Moves::Pip), 1);
        // Needed for lifetime as well as for the check: later is a local that ends with this
        // function, while the page lives on until cleanup().
        m_page->setPlayerMoves(nullptr);
        emit source->pipRequested();
        // Both totals are unchanged, so the request made with no moves set reached neither the new
        // object nor the old one.
        QCOMPARE(later.requests.size(), 1);
        QCOMPARE(m_moves->requests.size(), 1);
    }

    // A channel the live pane plays again (its restart) plays in place with the
    // context the page makes of it: the browser hands nothing up, detail pages
    // close, and the page remembers the channel for going live again.
    void aLiveChannelPlaysInPlace_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("stored address") << QStringLiteral("http://127.0.0.1:9/news.ts");
        QTest::newRow("no address") << QString();
    }
    // The restart has two outcomes. With an address, the row plays again, the detail page closes
    // and the row is remembered. Without one, a warning is shown and everything else stays as it
    // was.
    void aLiveChannelPlaysInPlace()
    {
        QFETCH(QString, url);
        player::Player *live =
            livePlayerOf(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView"));
        QVERIFY(live);
        FakeVideoEngine *engine = engineOf(live);
        storage::ContentRow row = rowOf(QStringLiteral("live"), QStringLiteral("News"), url);
        // The id makes the remembered row recognisable at the end. It does not help the "no
        // address" case: no Xtream Codes playlist is open, so an id alone gives no address.
        row.xtreamId = 7;
        row.catchup = true;
        // What the pane shows first, played as the browser would.
        player::PlaybackContext shown;
        // Differs from the row's own address on purpose: when the engine later reports the row's
        // address, the page has made a new context instead of repeating this one.
        shown.url = QStringLiteral("http://127.0.0.1:9/shown.ts");
        shown.kind = player::PlaybackContext::Live;
        testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")->playInlinePreview(shown, row);
        QTRY_COMPARE_WITH_TIMEOUT(playsOf(engine), 1, testsupport::workWaitMs());
        // Opens a detail page over the live pane, so that the restart has something to close, or
        // to leave open when it fails.
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Film")));
        QVERIFY(m_page->detailPages().first()->isVisible());

        // Made after the film was chosen, since that emission would otherwise be counted as handed
        // up.
        QSignalSpy handedUp(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView"),
                            &xui::CategoryBrowserView::contentSelected);
        emit live->restartRequested();
        // A count of zero proves something only once queued events have run and had their chance
        // to hand the row up or start playback.
        testsupport::drainEvents();
        QCOMPARE(handedUp.count(), 0);
        if (url.isEmpty()) {
            // Still the one playback from playInlinePreview(). That call went straight to the
            // browser, so the page has remembered no row either.
            QCOMPARE(playsOf(engine), 1);
            QVERIFY(m_page->detailPages().first()->isVisible());
            QVERIFY(m_page->lastLiveRow().name.isEmpty());
            QCOMPARE(toastTexts(m_page), QStringList{QStringLiteral("Could not build a URL for \"News\".")});
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(playsOf(engine), 2, testsupport::workWaitMs());
        QCOMPARE(engine->url, url);
        QVERIFY(live->currentContext().dvrAvailable);
        QVERIFY(live->currentContext().m3uSource);
        QVERIFY(m_page->detailPages().first()->isHidden());
        // The restart went through the page, which now holds the row for going live again.
        QCOMPARE(m_page->lastLiveRow().xtreamId, 7);
    }

    // Warming reaches the live player and the first detail player only.
    void prewarmWarmsTheLiveAndTheFirstDetailPlayer()
    {
        // Two detail pages are needed to tell the first from the rest, and a second is made only
        // while the first is in use. Minimizing the first keeps it so.
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("First")));
        emit m_page->detailPages().at(0)->minimizeRequested();
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Second")));
        QCOMPARE(m_page->detailPages().size(), 2);
        m_page->prewarmPlayers();
        QVERIFY(engineOf(livePlayerOf(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")))
                    ->initialized);
        QVERIFY(engineOf(m_page->detailPages().at(0)->player())->initialized);
        // Choosing a film only opens its page. Without warming or playback, the second player's
        // engine stays uninitialized.
        QVERIFY(!engineOf(m_page->detailPages().at(1)->player())->initialized);
    }

    // A detail page that starts playing stops the live preview; closing it
    // stops its own player.
    void detailPlaybackStopsTheLivePreview()
    {
        player::Player *live =
            livePlayerOf(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView"));
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(
                rowOf(QStringLiteral("live"), QStringLiteral("News"), QStringLiteral("http://127.0.0.1:9/news.ts")));
        QTRY_COMPARE_WITH_TIMEOUT(playsOf(engineOf(live)), 1, testsupport::workWaitMs());

        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Film")));
        xui::DetailPage *detail = m_page->detailPages().first();
        player::PlaybackContext movie;
        movie.url = QStringLiteral("http://127.0.0.1:9/film.mp4");
        movie.title = QStringLiteral("Film");
        movie.kind = player::PlaybackContext::Movie;
        // Emitted by hand because the test calls the player directly. This signal is what tells
        // the page to stop the live preview before the film starts.
        emit detail->playbackStarting();
        detail->player()->play(movie);
        QTRY_COMPARE_WITH_TIMEOUT(playsOf(engineOf(detail->player())), 1, testsupport::workWaitMs());
        // The preview ends as Stopped, whereas the player of a closed detail page goes back to
        // Idle, as checked below.
        QCOMPARE(live->state(), player::Player::PlaybackState::Stopped);
        QVERIFY(engineOf(live)->count(QStringLiteral("stop")) >= 1);

        // Starting the film may itself have stopped the engine, so the stops so far are noted and
        // closing the page has to add at least one more.
        const int detailStops = engineOf(detail->player())->count(QStringLiteral("stop"));
        emit detail->backRequested();
        QVERIFY(detail->isHidden());
        QCOMPARE(detail->player()->state(), player::Player::PlaybackState::Idle);
        QVERIFY(engineOf(detail->player())->count(QStringLiteral("stop")) > detailStops);
    }

    // Closing the window under a minimized detail page closes that page as the
    // playlist page goes; its docked player is not re-attached to a window that
    // is being destroyed.
    void aWindowClosedOverAMinimizedPageGoesQuietly()
    {
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Film")));
        // A QPointer becomes null when its object is destroyed, so the detail page can be checked
        // after the window has gone.
        QPointer<xui::DetailPage> detail = m_page->detailPages().first();
        emit detail->minimizeRequested();
        QVERIFY(detail->isMinimized());
        // The destruction is the test itself: it has to get through with the page still minimized.
        // Both members are then nulled so that cleanup() finds nothing left to delete.
        delete m_window;
        m_window = nullptr;
        m_page = nullptr;
        QVERIFY(!detail);
    }

    void aDraggedPillComesBackToItsPlace()
    {
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Film")));
        xui::DetailPage *detail = m_page->detailPages().first();
        emit detail->minimizeRequested();
        // Stands in for a drag. move() only changes the widget's place; pillMoved is what makes
        // the page remember it for the next time it is minimized.
        detail->move(100, 120);
        emit detail->pillMoved();
        emit detail->restoreRequested();
        QCOMPARE(detail->geometry(), QRect(24, 24, 952, 552));
        emit detail->minimizeRequested();
        // Without the remembered place the pill would be back in its default corner, at 609, 460
        // in a window of this size.
        QCOMPARE(detail->pos(), QPoint(100, 120));
        // A smaller window keeps it inside.
        m_window->resize(300, 150);
        // The remembered top of 120 no longer fits: a pill 64 high would end at 184 in a host 150
        // high, so it must move up to 86 or less. A pill wider than the host may stick out on the
        // right, but then it has to start at x 0.
        m_page->setGeometry(0, 0, 300, 150);
        QVERIFY(detail->x() + detail->width() <= 300 || detail->x() == 0);
        QVERIFY(detail->y() + detail->height() <= 150);
    }

    // The detail page lies over the live pane, so a channel played beneath it would be hidden. The
    // page closes the overlay and the browser shows its Live tab.
    void playingLiveClosesOverlays()
    {
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("movie"), QStringLiteral("Film")));
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(
                rowOf(QStringLiteral("live"), QStringLiteral("News"), QStringLiteral("http://127.0.0.1:9/n.ts")));
        QVERIFY(m_page->detailPages().first()->isHidden());
        QCOMPARE(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")->currentTab(),
                 xui::CategoryBrowserView::Live);
    }

    // Playing, Multi Screen and stream information each need an address and give the same warning
    // without one. The address is settled before the row is remembered, so a failed choice leaves
    // "Kept" in place. Three equal toasts are expected: repeats are not merged.
    void noUrlWarnsAndKeepsTheLastRow()
    {
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(
                rowOf(QStringLiteral("live"), QStringLiteral("Kept"), QStringLiteral("http://127.0.0.1:9/k.ts")));
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->contentSelected(rowOf(QStringLiteral("live"), QStringLiteral("<No URL>")));
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->multiScreenRequested(rowOf(QStringLiteral("live"), QStringLiteral("<No URL>")));
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->streamInfoRequested(rowOf(QStringLiteral("live"), QStringLiteral("<No URL>")));
        QCOMPARE(m_page->lastLiveRow().name, QStringLiteral("Kept"));
        const QString warning = QStringLiteral("Could not build a URL for \"<No URL>\".");
        QCOMPARE(toastTexts(m_page), (QStringList{warning, warning, warning}));
    }

    void goLiveWithoutAnythingPlayedDoesNothing()
    {
        player::Player *live =
            livePlayerOf(testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView"));
        QVERIFY(live);
        // Searched for from the window, which is the overlay host, and not from the page.
        auto *drawer = m_window->findChild<xui::EpgGuideDrawer *>();
        QVERIFY(drawer);
        emit live->goLiveRequested();
        // This row has neither an id nor an address, so there is no archive to ask for. The
        // request is dropped without a toast, unlike a channel chosen without an address.
        emit drawer->catchupRequested(rowOf(QStringLiteral("live"), QStringLiteral("No id")), 100);
        emit live->timeshiftSeekRequested(100);
        // Lets queued work run first, so that the zero plays and the empty toast list below are
        // not simply read too early.
        testsupport::drainEvents();
        QCOMPARE(playsOf(engineOf(live)), 0);
        QVERIFY(m_page->lastLiveRow().name.isEmpty());
        QCOMPARE(toastTexts(m_page), QStringList());
    }

    // Multi Screen holds four streams. The repeated "One" is refused without taking a place, so
    // "Two" is still (2/4), and "Five" finds it full. The toasts are compared as one list, which
    // fixes their order too.
    void multiScreen()
    {
        const auto send = [this](const QString &name) {
            emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
                ->multiScreenRequested(
                    rowOf(QStringLiteral("live"), name, QStringLiteral("http://127.0.0.1:9/%1.ts").arg(name)));
        };
        send(QStringLiteral("One"));
        send(QStringLiteral("One"));
        send(QStringLiteral("Two"));
        send(QStringLiteral("Three"));
        send(QStringLiteral("Four"));
        send(QStringLiteral("Five"));
        QCOMPARE(toastTexts(m_page),
                 (QStringList{QStringLiteral("Playing \"One\" in Multi Screen (1/4)."),
                              QStringLiteral("\"One\" is already playing in Multi Screen."),
                              QStringLiteral("Playing \"Two\" in Multi Screen (2/4)."),
                              QStringLiteral("Playing \"Three\" in Multi Screen (3/4)."),
                              QStringLiteral("Playing \"Four\" in Multi Screen (4/4)."),
                              QStringLiteral("Multi Screen is full (4 streams). Close one there first.")}));
    }

    void streamInfoRunsTheProbeDialog()
    {
        // The answer has to be queued before the request: the dialog is presented and rejected
        // before emit returns, which is why presented() can be read right after it.
        testsupport::LayerAnswers answers;
        answers.next()
            .run([](QWidget *layer) {
                auto *dialog = qobject_cast<xui::StreamProbeDialog *>(layer);
                // Inside a lambda a failed QVERIFY returns from the lambda only. The failure is
                // recorded, and the dialog is still rejected.
                QVERIFY(dialog);
                QCOMPARE(dialog->subject(), xui::StreamProbeDialog::Subject::Channel);
            })
            .reject();
        emit testsupport::named<xui::CategoryBrowserView>(m_page, "CategoryBrowserView")
            ->streamInfoRequested(
                rowOf(QStringLiteral("live"), QStringLiteral("News"), QStringLiteral("http://127.0.0.1:9/n.ts")));
        QCOMPARE(answers.presented(), 1);
        // The closed dialog may be deleted through the event queue, so the page is searched only
        // after that has run.
        testsupport::drainEvents();
        QVERIFY(m_page->findChildren<QWidget *>(QStringLiteral("StreamProbeDialog")).isEmpty());
    }

    // Small hosts keep a margin of 24 on each side. The large one shows the limit of 1280 by 720,
    // centred: (2000 - 1280) / 2 = 360 and (1200 - 720) / 2 = 240. In the odd case the extra pixel
    // goes to the size: 1001 - 48 = 953.
    void detailRect_data()
    {
        QTest::addColumn<QSize>("host");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("small") << QSize(1000, 600) << QRect(24, 24, 952, 552);
        QTest::newRow("large") << QSize(2000, 1200) << QRect(360, 240, 1280, 720);
        QTest::newRow("odd") << QSize(1001, 601) << QRect(24, 24, 953, 553);
    }

    // Checks the calculation on its own, from a host size alone. routing() and
    // aDraggedPillComesBackToItsPlace() check that real detail pages are placed by the same
    // numbers.
    void detailRect()
    {
        QFETCH(QSize, host);
        QFETCH(QRect, rect);
        QCOMPARE(xui::DetailOverlays::pageRectFor(host), rect);
    }
};

// Creates the application object before the test object, which the widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestPlaylistRouting)
#include "tst_playlistrouting.moc"
