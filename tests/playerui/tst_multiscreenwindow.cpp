// The multi-screen window on the real libVLC engine, on a 1920 x 1080 X screen:
// live transport streams made by ffmpeg and served on 127.0.0.1 play in up to
// four tiles; a tile goes to fullscreen and back; closing shows the standby,
// hides the window and starts shutting one player down per turn of the event
// loop, libVLC's stop off the GUI thread; shutdown() ends everything at once.

#include <algorithm>
#include <atomic>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "support/logcapture.h"
#include "player/silentoutputs.h"
#include "player/engine/vlccontroller.h"
#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/multiscreentile.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "player/ui/core/player.h"
#include "player/ui/windows/playerwindowkeys.h"
#include "i18n/i18n.h"
#include "support/clipmaker.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/heldwatchdogs.h"
#include "support/localhttpserver.h"
#include "support/stylechangecounter.h"
#include "support/surfacewatch.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/transportstreamloop.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

using testsupport::LogCapture;

using player::MultiScreenRequest;
using player::MultiScreenTile;
using player::MultiScreenWindow;
using player::Player;
using State = player::Player::PlaybackState;

namespace {

constexpr int kChannels = 6;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every live player widget of the process.
int playerCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<Player *>(widget) != nullptr;
    return count;
}

QTimer *standbyTimer(MultiScreenWindow *window)
{
    return window->findChild<QTimer *>(QLatin1String(MultiScreenWindow::kStandbyTimerName));
}

// Ends the standby now, as its timer would.
void fireStandbyTimer(MultiScreenWindow *window)
{
    QTimer *timer = standbyTimer(window);
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// One turn of the event loop for queued calls: what was queued before runs,
// what those calls queue waits for the next turn.
void oneTurn()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

int shutDownCount(const QList<QPointer<MultiScreenTile>> &tiles)
{
    int count = 0;
    for (const QPointer<MultiScreenTile> &tile : tiles)
        count += tile && tile->isShutDown();
    return count;
}

// Where a tile sits in the grid; (-1, -1) when it is in none.
QPoint cellOf(MultiScreenWindow *window, MultiScreenTile *tile)
{
    const int index = window->grid()->indexOf(tile);
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    window->grid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QPoint(column, row);
}

} // namespace

class TestMultiScreenWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void noWindowBeforeFirstUse();
    void firstStreamOpensTheWindowCentred();
    void addRules();
    void gridFollowsTheTiles_data();
    void gridFollowsTheTiles();
    void fourTilesPlayAndAFifthIsRefused();
    void tileGoesFullscreenAndBack();
    void tileClosedFromItsOwnPlayer();
    void standbyCloseDrainsOnePlayerPerTurn();
    void shutdownDuringStandbyLeavesNothingRunning();
    void drainGoesOnWhileThePlayersStop();
    void shutdownWaitsForTheStopsUnderWay();
    void shutdownFlushesTheDrain();
    void parkingTheTilesRestylesNoWidget();
    void windowBackgroundIsTheVideoBackground();
    void emptyStateShowsItsWholeText_data();
    void emptyStateShowsItsWholeText();
    void emptyCloseHidesAtOnceAndRaisesTheMainWindow();
    void grabs();
    void emptyWindowKeepsItsSurfaceForItsFirstTile();

private:
    MultiScreenRequest request(int channel, const QString &name = QString()) const;
    // Adds channels 1..n to an emptied window and returns its tiles.
    QList<QPointer<MultiScreenTile>> openTiles(int n);
    // The same, once they play, after the window's close and its standby: the tiles
    // wait in the drain. None when they do not all play.
    QList<QPointer<MultiScreenTile>> drainPlayingTiles(int n);

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    testsupport::HeldConnectWatchdogs m_watchdogs;
};

void TestMultiScreenWindow::initTestCase()
{
    useSilentOutputs(VideoOutput::Widget);
    QString error;
    const QString path = testsupport::makeLiveTransportStreamClip(m_env.path(QStringLiteral("clips")),
                                                                  QStringLiteral("live.ts"), &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    const QByteArray clip = readFile(path);
    QVERIFY(testsupport::TransportStreamLoop::isTransportStream(clip));
    QVERIFY(m_server.listen());
    for (int channel = 1; channel <= kChannels; ++channel) {
        m_server.route("GET", QStringLiteral("/live/u/p/%1.ts").arg(channel), [clip](const testsupport::HttpRequest &) {
            auto loop = std::make_shared<testsupport::TransportStreamLoop>(
                clip, 3 * testsupport::TransportStreamLoop::kClockHz);
            testsupport::HttpResponse response;
            response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("video/mp2t")));
            response.endless = true;
            response.noContentLength = true;
            response.endlessSource = [loop] { return loop->next(); };
            return response;
        });
    }
}

void TestMultiScreenWindow::cleanup()
{
    MultiScreenWindow::shutdown();
    testsupport::drainEvents();
}

void TestMultiScreenWindow::cleanupTestCase()
{
    MultiScreenWindow::shutdown();
    testsupport::drainEvents();
    delete MultiScreenWindow::existing();
}

MultiScreenRequest TestMultiScreenWindow::request(int channel, const QString &name) const
{
    MultiScreenRequest r;
    r.url = m_server.url(QStringLiteral("/live/u/p/%1.ts").arg(channel)).toString();
    r.name = name.isEmpty() ? QStringLiteral("Channel %1").arg(channel) : name;
    r.playlistName = QStringLiteral("Home");
    r.settingsScope = QStringLiteral("home1");
    return r;
}

QList<QPointer<MultiScreenTile>> TestMultiScreenWindow::openTiles(int n)
{
    MultiScreenWindow::shutdown();
    QList<QPointer<MultiScreenTile>> tiles;
    for (int channel = 1; channel <= n; ++channel) {
        if (MultiScreenWindow::addStream(request(channel)) != MultiScreenWindow::Added)
            return {};
        tiles.append(MultiScreenWindow::existing()->tiles().constLast());
    }
    return tiles;
}

QList<QPointer<MultiScreenTile>> TestMultiScreenWindow::drainPlayingTiles(int n)
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(n);
    const bool playing = QTest::qWaitFor(
        [&tiles] {
            return std::all_of(tiles.cbegin(), tiles.cend(), [](const QPointer<MultiScreenTile> &tile) {
                return tile && tile->player()->state() == State::Playing;
            });
        },
        testsupport::workWaitMs());
    if (tiles.size() != n || !playing)
        return {};
    MultiScreenWindow *window = MultiScreenWindow::existing();
    window->close();
    fireStandbyTimer(window);
    return tiles;
}

void TestMultiScreenWindow::noWindowBeforeFirstUse()
{
    QCOMPARE(MultiScreenWindow::streamCount(), 0);
    QVERIFY(!MultiScreenWindow::existing());
    MultiScreenWindow::shutdown(); // nothing to shut down
    QVERIFY(!MultiScreenWindow::existing());
}

void TestMultiScreenWindow::firstStreamOpensTheWindowCentred()
{
    LogCapture log;
    QCOMPARE(MultiScreenWindow::addStream(request(1)), int(MultiScreenWindow::Added));
    MultiScreenWindow *window = MultiScreenWindow::existing();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Multi Screen"));
    // 72 % of 1920 x 1080, centred.
    QCOMPARE(window->size(), QSize(1382, 778));
    QCOMPARE(window->pos(), QPoint(269, 151));
    QCOMPARE(MultiScreenWindow::streamCount(), 1);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("window created")).size(), 1);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("tile added")),
             QStringList{QStringLiteral("tile added name=\"Channel 1\" count=1 limit=4")});
    Player *p = window->tiles().first()->player();
    QCOMPARE(p->currentContext().kind, int(player::PlaybackContext::Live));
    QCOMPARE(p->currentContext().settingsScope, QStringLiteral("home1"));
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Playing, testsupport::workWaitMs());
}

void TestMultiScreenWindow::addRules()
{
    MultiScreenWindow::shutdown();
    struct Step {
        int channel;
        const char *name;
        int result;
        const char *logLine;
    };
    // The same URL counts as the same stream, whatever its name; the same name
    // with another URL is another stream. A duplicate is reported as such even
    // when the window is full.
    const Step steps[] = {
        {1, "News", 0, "tile added name=\"News\" count=1 limit=4"},
        {1, "News HD", 1, "add rejected reason=duplicate name=\"News HD\""},
        {2, "News", 0, "tile added name=\"News\" count=2 limit=4"},
        {3, "Sport", 0, "tile added name=\"Sport\" count=3 limit=4"},
        {4, "Music", 0, "tile added name=\"Music\" count=4 limit=4"},
        {5, "Film", 2, "add rejected reason=full name=\"Film\""},
        {4, "Music again", 1, "add rejected reason=duplicate name=\"Music again\""},
    };
    for (const Step &step : steps) {
        LogCapture log;
        QCOMPARE(MultiScreenWindow::addStream(request(step.channel, QLatin1String(step.name))), step.result);
        QVERIFY2(log.texts(QStringLiteral("player")).contains(QLatin1String(step.logLine)), step.logLine);
    }
    QCOMPARE(MultiScreenWindow::streamCount(), 4);
}

void TestMultiScreenWindow::gridFollowsTheTiles_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row) of each tile in order
    QTest::addColumn<QSize>("minimum");

    QTest::newRow("none") << 0 << QList<QPoint>{} << QSize(640, 420);
    QTest::newRow("one") << 1 << QList<QPoint>{{0, 0}} << QSize(640, 420);
    QTest::newRow("two side by side") << 2 << QList<QPoint>{{0, 0}, {1, 0}} << QSize(1164, 420);
    QTest::newRow("three, bottom right empty") << 3 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}} << QSize(1164, 660);
    QTest::newRow("four") << 4 << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}} << QSize(1164, 660);
}

void TestMultiScreenWindow::gridFollowsTheTiles()
{
    QFETCH(int, tiles);
    QFETCH(QList<QPoint>, cells);
    QFETCH(QSize, minimum);
    const QList<QPointer<MultiScreenTile>> opened = openTiles(tiles);
    QCOMPARE(opened.size(), tiles);
    MultiScreenWindow *window = MultiScreenWindow::instance();
    QCOMPARE(window->currentPage(), tiles == 0 ? 0 : 1);
    QCOMPARE(window->minimumSize(), minimum);
    for (int i = 0; i < tiles; ++i)
        QCOMPARE(cellOf(window, opened.at(i)), cells.at(i));
}

void TestMultiScreenWindow::fourTilesPlayAndAFifthIsRefused()
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(4);
    QCOMPARE(tiles.size(), 4);
    for (const QPointer<MultiScreenTile> &tile : tiles)
        QTRY_VERIFY_WITH_TIMEOUT(tile->player()->state() == State::Playing, testsupport::workWaitMs());

    // A refused add never presents the window.
    MultiScreenWindow *window = MultiScreenWindow::existing();
    window->hide();
    LogCapture log;
    QCOMPARE(MultiScreenWindow::addStream(request(5)), int(MultiScreenWindow::Rejected));
    QVERIFY(!window->isVisible());
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("add rejected")),
             QStringList{QStringLiteral("add rejected reason=full name=\"Channel 5\"")});
    QCOMPARE(MultiScreenWindow::streamCount(), 4);
    MultiScreenWindow::showInstance();
    QVERIFY(window->isVisible());
}

void TestMultiScreenWindow::tileGoesFullscreenAndBack()
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(3);
    QCOMPARE(tiles.size(), 3);
    MultiScreenWindow *window = MultiScreenWindow::existing();
    MultiScreenTile *tile = tiles.at(1);
    Player *p = tile->player();
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Playing, testsupport::workWaitMs());

    const auto enter = [&] {
        emit p->fullscreenToggleRequested();
        QCOMPARE(window->fullscreenTile(), tile);
        QVERIFY(window->tileFullscreenWindow());
        QCOMPARE(p->parentWidget(), window->tileFullscreenWindow());
        QCOMPARE(window->tileFullscreenWindow()->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(p->geometry(), QRect(0, 0, 1920, 1080));
        QVERIFY(p->isFullscreenAppearance());
        QVERIFY(window->tileFullscreenWindow()->isVisible());
    };
    const auto checkBack = [&](const QPointer<player::FullscreenWindow> &fullscreen) {
        QVERIFY(!window->fullscreenTile());
        QCOMPARE(p->parentWidget(), tile);
        QVERIFY(!p->isFullscreenAppearance());
        QVERIFY(p->isVisible());
        QCOMPARE(p->focusPolicy(), Qt::NoFocus);
        testsupport::drainEvents();
        QVERIFY(!fullscreen);
    };

    // A request from another tile only ends the fullscreen.
    enter();
    QPointer<player::FullscreenWindow> fullscreen = window->tileFullscreenWindow();
    emit tiles.at(0)->player()->fullscreenToggleRequested();
    checkBack(fullscreen);

    // The window system closing the fullscreen window brings the player back, and it goes on playing.
    enter();
    fullscreen = window->tileFullscreenWindow();
    fullscreen->close();
    checkBack(fullscreen);
    QSignalSpy frames(p, &Player::framePresented);
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() > 0, testsupport::workWaitMs());
    QCOMPARE(p->state(), State::Playing);

    // Removing the tile in fullscreen closes the fullscreen window first.
    enter();
    fullscreen = window->tileFullscreenWindow();
    emit p->closeRequested();
    QVERIFY(!window->fullscreenTile());
    QVERIFY(!window->tiles().contains(tile));
    testsupport::drainEvents();
    QVERIFY(!fullscreen);
    QVERIFY(!tiles.at(1));
}

void TestMultiScreenWindow::tileClosedFromItsOwnPlayer()
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(3);
    QCOMPARE(tiles.size(), 3);
    MultiScreenWindow *window = MultiScreenWindow::existing();
    QTRY_VERIFY_WITH_TIMEOUT(tiles.at(0)->player()->state() == State::Playing, testsupport::workWaitMs());

    // The player asks to close while it plays; its tile is shut down inside
    // that request and must survive until the request has returned.
    LogCapture log;
    emit tiles.at(0)->player()->closeRequested();
    QVERIFY(tiles.at(0));
    QVERIFY(tiles.at(0)->isShutDown());
    QVERIFY(tiles.at(0)->player()->isShutDown());
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("tile removed")),
             QStringList{QStringLiteral("tile removed name=\"Channel 1\" count=2 limit=4")});
    // The others move up in their order: one row of two.
    QCOMPARE(cellOf(window, tiles.at(1)), QPoint(0, 0));
    QCOMPARE(cellOf(window, tiles.at(2)), QPoint(1, 0));
    QCOMPARE(window->minimumSize(), QSize(1164, 420));
    testsupport::drainEvents();
    QVERIFY(!tiles.at(0));
    QCOMPARE(MultiScreenWindow::streamCount(), 2);

    // The others play on.
    QTRY_VERIFY_WITH_TIMEOUT(tiles.at(1)->player()->state() == State::Playing, testsupport::workWaitMs());
}

void TestMultiScreenWindow::standbyCloseDrainsOnePlayerPerTurn()
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(3);
    QCOMPARE(tiles.size(), 3);
    MultiScreenWindow *window = MultiScreenWindow::existing();
    for (const QPointer<MultiScreenTile> &tile : tiles)
        QTRY_VERIFY_WITH_TIMEOUT(tile->player()->state() == State::Playing, testsupport::workWaitMs());

    LogCapture log;
    QVERIFY(!window->close()); // ignored: the window hides itself
    QVERIFY(window->isClosing());
    QVERIFY(window->isVisible());
    QVERIFY(window->standbyOverlay()->isVisible());
    QCOMPARE(window->standbyOverlay()->geometry(), window->rect());
    QTimer *timer = standbyTimer(window);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    for (const QPointer<MultiScreenTile> &tile : tiles)
        QVERIFY(!tile->player()->isVisible());

    // During the standby a second close is ignored and adds are refused.
    window->close();
    QCOMPARE(MultiScreenWindow::addStream(request(4)), int(MultiScreenWindow::Rejected));
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("standby close streams=")),
             QStringList{QStringLiteral("standby close streams=3")});
    QVERIFY(
        log.texts(QStringLiteral("player")).contains(QStringLiteral("add rejected reason=closing name=\"Channel 4\"")));

    fireStandbyTimer(window);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->isClosing());
    QVERIFY(!window->standbyOverlay()->isVisible());
    QCOMPARE(window->currentPage(), 0);
    QCOMPARE(MultiScreenWindow::streamCount(), 0);
    QVERIFY(log.texts(QStringLiteral("player")).contains(QStringLiteral("background drain queued count=3")));
    QCOMPARE(MultiScreenWindow::drainingTiles().size(), 3);
    QCOMPARE(shutDownCount(tiles), 0);

    // A parked tile deleted by other means is skipped without a word.
    delete tiles.at(1).data();
    log.clear();
    oneTurn();
    QCOMPARE(shutDownCount(tiles), 1);
    QVERIFY(tiles.at(0)->isShutDown());
    oneTurn();
    QCOMPARE(shutDownCount(tiles), 2);
    QVERIFY(tiles.at(2)->isShutDown());
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("background drain name=")),
             (QStringList{QStringLiteral("background drain name=\"Channel 1\" remaining=2"),
                          QStringLiteral("background drain name=\"Channel 3\" remaining=0")}));
    // libVLC's stops run off the GUI thread; the tiles wait for them, then go.
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("player stop in background")).size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(MultiScreenWindow::drainingTiles().isEmpty(), testsupport::workWaitMs());

    // Opened again, the window is empty.
    MultiScreenWindow::showInstance();
    QVERIFY(window->isVisible());
    QCOMPARE(window->currentPage(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!tiles.at(0) && !tiles.at(2), testsupport::workWaitMs());
    QCOMPARE(playerCount(), 0);
}

void TestMultiScreenWindow::drainGoesOnWhileThePlayersStop()
{
    // Each player's thread is held after its background stop, as a slow end of the
    // stop would hold it. The drain's turns go on meanwhile, and no tile is taken
    // down while its player's thread runs: the GUI thread never waits for one.
    struct HeldStops {
        QSemaphore held;
        QSemaphore release;
        std::atomic<int> gaveUp = 0;
    };
    const auto stops = std::make_shared<HeldStops>();
    player::VlcController::setAfterBackgroundStop([stops] {
        stops->held.release();
        if (!stops->release.tryAcquire(1, testsupport::workWaitMs()))
            ++stops->gaveUp;
    });
    const auto unhold = qScopeGuard([stops] {
        player::VlcController::setAfterBackgroundStop({});
        stops->release.release(2);
    });
    const QList<QPointer<MultiScreenTile>> tiles = drainPlayingTiles(2);
    QCOMPARE(tiles.size(), 2);

    QTRY_VERIFY_WITH_TIMEOUT(stops->held.available() == 2, testsupport::workWaitMs());
    testsupport::drainEvents();
    QCOMPARE(MultiScreenWindow::drainingTiles().size(), 2);
    QCOMPARE(shutDownCount(tiles), 2);

    stops->release.release(2);
    QTRY_VERIFY_WITH_TIMEOUT(!tiles.at(0) && !tiles.at(1), testsupport::workWaitMs());
    QVERIFY(MultiScreenWindow::drainingTiles().isEmpty());
    QCOMPARE(stops->gaveUp.load(), 0);
    QCOMPARE(playerCount(), 0);
}

void TestMultiScreenWindow::shutdownWaitsForTheStopsUnderWay()
{
    const QList<QPointer<MultiScreenTile>> tiles = drainPlayingTiles(2);
    QCOMPARE(tiles.size(), 2);
    LogCapture log;
    oneTurn(); // the first tile's player starts stopping in the background
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("player stop in background")).size(), 1);
    QCOMPARE(MultiScreenWindow::drainingTiles().size(), 2);

    // The application quits meanwhile: every engine is down when shutdown returns,
    // the one whose stop was under way included.
    MultiScreenWindow::shutdown();
    QVERIFY(MultiScreenWindow::drainingTiles().isEmpty());
    for (const QPointer<MultiScreenTile> &tile : tiles) {
        QVERIFY(tile);
        QVERIFY(tile->player()->isShutDown());
    }
    QVERIFY(log.texts(QStringLiteral("player")).contains(QStringLiteral("background drain flush count=2")));
    testsupport::drainEvents();
    QVERIFY(!tiles.at(0) && !tiles.at(1));
    QCOMPARE(playerCount(), 0);
}

void TestMultiScreenWindow::shutdownDuringStandbyLeavesNothingRunning()
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(2);
    QCOMPARE(tiles.size(), 2);
    MultiScreenWindow *window = MultiScreenWindow::existing();
    QTRY_VERIFY_WITH_TIMEOUT(tiles.at(0)->player()->state() == State::Playing, testsupport::workWaitMs());
    window->close();
    QVERIFY(window->isClosing());

    LogCapture log;
    MultiScreenWindow::shutdown();
    QCOMPARE(shutDownCount(tiles), 2);
    QVERIFY(!window->isClosing());
    QVERIFY(!window->isVisible());
    QVERIFY(MultiScreenWindow::drainingTiles().isEmpty());
    QVERIFY(log.texts(QStringLiteral("player")).contains(QStringLiteral("immediate close streams=2")));

    // The standby's end finds nothing left to do.
    fireStandbyTimer(window);
    QVERIFY(log.texts(QStringLiteral("player"), QStringLiteral("standby close finishing")).isEmpty());
    testsupport::drainEvents();
    QVERIFY(!tiles.at(0) && !tiles.at(1));
    QCOMPARE(playerCount(), 0);
}

void TestMultiScreenWindow::shutdownFlushesTheDrain()
{
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(2);
    QCOMPARE(tiles.size(), 2);
    MultiScreenWindow *window = MultiScreenWindow::existing();
    window->close();
    fireStandbyTimer(window);
    QCOMPARE(MultiScreenWindow::drainingTiles().size(), 2);

    LogCapture log;
    MultiScreenWindow::shutdown();
    QCOMPARE(shutDownCount(tiles), 2);
    QVERIFY(MultiScreenWindow::drainingTiles().isEmpty());
    QVERIFY(log.texts(QStringLiteral("player")).contains(QStringLiteral("background drain flush count=2")));
    testsupport::drainEvents();
    QCOMPARE(playerCount(), 0);
}

void TestMultiScreenWindow::emptyCloseHidesAtOnceAndRaisesTheMainWindow()
{
    QWidget main;
    main.setObjectName(QStringLiteral("AppWindow"));
    main.resize(400, 300);
    main.showMinimized();

    MultiScreenWindow::shutdown();
    MultiScreenWindow *window = MultiScreenWindow::instance();
    MultiScreenWindow::showInstance();
    window->move(120, 80);
    window->resize(900, 600);
    LogCapture log;
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(log.texts(QStringLiteral("player")).contains(QStringLiteral("window hide (empty)")));
    QSettings settings;
    QCOMPARE(settings.value(player::windowkeys::kMultiScreenSize).toSize(), QSize(900, 600));
    QCOMPARE(settings.value(player::windowkeys::kMultiScreenPos).toPoint(), window->pos());
    QVERIFY(main.isVisible());
    QVERIFY(!main.isMinimized());
}

void TestMultiScreenWindow::parkingTheTilesRestylesNoWidget()
{
    // A player has a couple of hundred widgets; styling them all again as the
    // tiles move to the drain host would cost tens of milliseconds a tile, all
    // in the pass that ends the standby.
    const QList<QPointer<MultiScreenTile>> tiles = openTiles(2);
    QCOMPARE(tiles.size(), 2);
    MultiScreenWindow *window = MultiScreenWindow::existing();
    window->close();
    testsupport::StyleChangeCounter styleChanges(tiles);
    fireStandbyTimer(window);
    QCOMPARE(MultiScreenWindow::drainingTiles().size(), 2);
    for (const QPointer<MultiScreenTile> &tile : tiles) {
        QVERIFY(tile->parentWidget());
        QCOMPARE(tile->parentWidget()->objectName(), QStringLiteral("MultiScreenDrainHost"));
        QVERIFY(tile->isHidden());
    }
    QCOMPARE(styleChanges.count(), 0);
}

void TestMultiScreenWindow::windowBackgroundIsTheVideoBackground()
{
    MultiScreenWindow::shutdown();
    MultiScreenWindow *window = MultiScreenWindow::instance();
    window->resize(1164, 660);
    const QImage picture = window->grab().toImage();
    const QColor videoBg = theme::parseColor(theme::current()->videoBg);
    // Corners of the empty page, away from its empty state.
    for (const QPoint &at : {QPoint(2, 2), QPoint(picture.width() - 3, picture.height() - 3)})
        QCOMPARE(picture.pixelColor(at).rgb(), videoBg.rgb());
}

void TestMultiScreenWindow::emptyStateShowsItsWholeText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char *language : {"en-US", "de-DE", "ru-RU", "ar-SA"}) {
        for (const QSize size : {QSize(640, 420), QSize(900, 560), QSize(1164, 660)})
            QTest::addRow("%s %dx%d", language, size.width(), size.height()) << QString::fromLatin1(language) << size;
    }
}

// The empty page's title and sentence, in every size the window takes: the
// sentence wraps at the width its block is given and its box has room for
// every line of it (Arabic's lines, laid out at a centred block's own width,
// were once cut to the lines that the whole page's width would take).
void TestMultiScreenWindow::emptyStateShowsItsWholeText()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    MultiScreenWindow::shutdown();
    i18n::setLanguage(language);
    MultiScreenWindow *window = MultiScreenWindow::instance();
    window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    testsupport::drainEvents();
    QCOMPARE(window->size(), size);
    const QStringList found = testsupport::clippedTexts(window) + testsupport::cutWrappedTexts(window)
                              + testsupport::overlappingTexts(window);
    if (language == QLatin1String("ar-SA") && size.width() == 640)
        testsupport::saveGrabs(window, QStringLiteral("empty-ar-SA"));
    window->hide();
    i18n::setLanguage(QStringLiteral("en-US"));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestMultiScreenWindow::grabs()
{
    MultiScreenWindow::shutdown();
    MultiScreenWindow *window = MultiScreenWindow::instance();
    window->resize(1164, 660);
    testsupport::saveGrabs(window, QStringLiteral("empty"));

    const QList<QPointer<MultiScreenTile>> tiles = openTiles(3);
    QCOMPARE(tiles.size(), 3);
    for (const QPointer<MultiScreenTile> &tile : tiles)
        QTRY_VERIFY_WITH_TIMEOUT(tile->player()->state() == State::Playing, testsupport::workWaitMs());
    window->close();
    testsupport::saveGrabs(window->standbyOverlay(), QStringLiteral("standby"));
}

// Opened from the menu with no stream yet, the window shows its empty page; the
// first tile's video canvas must not make it replace its native window then,
// which shows as black frames where the window was.
void TestMultiScreenWindow::emptyWindowKeepsItsSurfaceForItsFirstTile()
{
    MultiScreenWindow::shutdown();
    testsupport::drainEvents();
    delete MultiScreenWindow::existing();
    MultiScreenWindow::showInstance();
    MultiScreenWindow *window = MultiScreenWindow::existing();
    QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::workWaitMs()));
    QCOMPARE(window->currentPage(), 0);
    QWindow *shown = window->windowHandle();
    const WId shownId = window->winId();
    testsupport::SurfaceWatch watch(shown);

    QCOMPARE(MultiScreenWindow::addStream(request(1)), int(MultiScreenWindow::Added));
    Player *p = window->tiles().first()->player();
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == State::Playing, testsupport::workWaitMs());
    QCOMPARE(watch.destroyed, 0);
    QCOMPARE(watch.created, 0);
    QCOMPARE(window->windowHandle(), shown);
    QCOMPARE(window->winId(), shownId);
}

QTEST_MAIN(TestMultiScreenWindow)
#include "tst_multiscreenwindow.moc"
