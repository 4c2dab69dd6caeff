// Player moves on a 1920 x 1080 X screen with the real engine: a player
// playing an ffmpeg-made clip moves into fullscreen and picture-in-picture and
// back, keeping its playback, its place in its page's layout and its size,
// and leaves no placeholder behind. A plain host widget stands in for the
// main window, a page widget with a box layout for the page.

#include <memory>

#include <QBoxLayout>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/playermoves.h"
#include "player/silentoutputs.h"
#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/pipplaceholder.h"
#include "player/ui/windows/pipwindow.h"
#include "player/ui/core/player.h"
#include "support/clipmaker.h"
#include "support/eventdrain.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using app::PlayerMoves;
using player::Player;
using State = player::Player::PlaybackState;

namespace {

// The limits are picked around the sizes a moved player gets: the 320 x 180 minimum fits inside
// the 480 x 270 picture-in-picture window, while the 1600 x 900 maximum is smaller than the 1920 x
// 1080 screen. A player can fill the screen only if its maximum is lifted for the move, and the
// tests then expect both limits back.
const QSize kMin(320, 180);
const QSize kMax(1600, 900);

// Records every parent a widget is given.
class ParentTrail : public QObject {
public:
    // Starts recording at construction, so a test creates it just before the move it wants to
    // trace. The watched widget is not owned.
    explicit ParentTrail(QWidget *watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    QList<QObject *> parents;

protected:
    // Qt sends ParentChange after the new parent is set, so parent() already gives the
    // destination. Returning false lets the event go on to the widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == QEvent::ParentChange)
            parents << m_watched->parent();
        return false;
    }

private:
    QWidget *m_watched;
};

// Counts hidden widgets too, and those waiting for a deferred delete, so callers drain events
// before they expect 0. Subclasses of T are counted as well.
template <typename T>
int countOf()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        n += qobject_cast<T *>(w) ? 1 : 0;
    return n;
}

// Goes by object name, not by type, so the literal has to match the name the placeholder is given.
int inlinePlaceholders()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        n += w->objectName() == QLatin1String("InlinePlayerPlaceholder") ? 1 : 0;
    return n;
}

// Returns null when no cover exists, which the cover test reads as "not covered". Only top-level
// widgets are searched, since the cover lies over the host as a window of its own.
QWidget *cover()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(PlayerMoves::kCoverName))
            return w;
    return nullptr;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and each
// data row. So the clip and the server are shared by all tests, while the host, page, layout and
// moves are built anew for every row.
class TestPlayerMoves : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullscreenAndBackKeepsPlaybackAndPlace();
    void pipAndBackKeepsPlaybackAndPlace();
    void pipToFullscreenReturnsToPip();
    void pipRequestForTheFullscreenPlayerSkipsThePage();
    void requests_data();
    void requests();
    void escapeOverPip_data();
    void escapeOverPip();
    void coverOverTheReturningPlace_data();
    void coverOverTheReturningPlace();
    void playerDestroyedWhileAway_data();
    void playerDestroyedWhileAway();
    void pageDestroyedWhileAway();

private:
    // The host with its page: [label, player, label] in a horizontal box.
    Player *addPlayer(int index = 1, Qt::Alignment alignment = {});
    void playOn(Player *player);
    void makeMoves(PlayerMoves::Hooks hooks = {});
    // Frames keep coming and the state stays Playing.
    void verifyStillPlaying(Player *player);
    // The same playback went on: nothing was opened again.
    static void verifyNotRestarted(const QSignalSpy &states);

    // Declared first and so destroyed last: the clip file lies under its path, and the server and
    // host are gone before it.
    testsupport::TestEnvironment m_env;
    QByteArray m_clip;
    std::unique_ptr<testsupport::LocalHttpServer> m_server;
    // Owns the page, which in turn owns the layout and the players placed in it; the raw pointers
    // below are just views into that tree.
    std::unique_ptr<QWidget> m_host;
    QWidget *m_page = nullptr;
    QHBoxLayout *m_layout = nullptr;
    // Deleted by hand in makeMoves() and cleanup(), each time while the host still exists.
    PlayerMoves *m_moves = nullptr;
    // Raised by the default bringToFront hook, so a test can tell a return to the page (1) from a
    // return to picture-in-picture (0).
    int m_broughtToFront = 0;
};

// The clip runs 600 seconds at 5 frames a second, 3000 frames, so playback does not reach its end
// during a test. It is read into memory once and served with range support over a local HTTP
// server.
void TestPlayerMoves::initTestCase()
{
    useSilentOutputs(VideoOutput::Widget);
    QString error;
    const QString path = testsupport::makeClip(
        m_env.path(QStringLiteral("clips")), QStringLiteral("long.mp4"),
        QString::fromLatin1("-f lavfi -i testsrc=size=160x120:rate=5:duration=600 -c:v libx264 -preset ultrafast "
                            "-pix_fmt yuv420p -an")
            .split(QLatin1Char(' ')),
        &error);
    QVERIFY2(!path.isEmpty(), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_clip = file.readAll();
    m_server = std::make_unique<testsupport::LocalHttpServer>();
    QVERIFY(m_server->listen());
    // A local copy, so that the handler captures the bytes by value and does not depend on the
    // fixture. QByteArray shares its data, so this costs no second clip.
    const QByteArray clip = m_clip;
    m_server->route("GET", QStringLiteral("/movie/1.mp4"), [clip](const testsupport::HttpRequest &request) {
        return testsupport::HttpResponse::ranged(request, clip, "video/mp4");
    });
    // The geometry checks below use fixed pixel numbers that hold only on a screen of this size at
    // the origin.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

// Clears the settings first, so nothing stored by one test reaches the next. The row starts as
// [left, right]; a player inserted at index 1 lands between them, and a second one at index 3
// comes after "right".
void TestPlayerMoves::init()
{
    QSettings().clear();
    m_host = std::make_unique<QWidget>();
    m_host->setObjectName(QStringLiteral("host"));
    m_host->setGeometry(100, 100, 1280, 800);
    auto *outer = new QVBoxLayout(m_host.get());
    m_page = new QWidget(m_host.get());
    m_page->setObjectName(QStringLiteral("page"));
    outer->addWidget(m_page);
    m_layout = new QHBoxLayout(m_page);
    // Narrow fixed labels, so the player takes the rest of the row.
    for (const char *text : {"left", "right"}) {
        auto *label = new QLabel(QLatin1String(text), m_page);
        label->setFixedWidth(100);
        m_layout->addWidget(label);
    }
    m_broughtToFront = 0;
    makeMoves();
}

// Replaces any earlier instance, so a test can call it again with its own hooks before it adds a
// player. An empty bringToFront is filled with the counter, which keeps m_broughtToFront valid for
// custom hooks too.
void TestPlayerMoves::makeMoves(PlayerMoves::Hooks hooks)
{
    delete m_moves;
    if (!hooks.bringToFront)
        hooks.bringToFront = [this] { ++m_broughtToFront; };
    m_moves = new PlayerMoves(m_host.get(), std::move(hooks));
}

// The order matters: the moves go first, then the host with its page, then pending deletions are
// run, and only then are the windows counted. A window left over from any test fails that test
// here, not a later one.
void TestPlayerMoves::cleanup()
{
    delete m_moves;
    m_moves = nullptr;
    m_host.reset();
    m_page = nullptr;
    testsupport::drainEvents();
    QCOMPARE(countOf<player::PipWindow>(), 0);
    QCOMPARE(countOf<player::FullscreenWindow>(), 0);
}

// The page owns the player. Size limits and alignment are set here so that the tests can check
// that they survive a move out of the layout and back.
Player *TestPlayerMoves::addPlayer(int index, Qt::Alignment alignment)
{
    auto *p = new Player(Player::livePaneConfig(), m_page);
    p->setMinimumSize(kMin);
    p->setMaximumSize(kMax);
    p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_layout->insertWidget(index, p, 0, alignment);
    return p;
}

// Shows the host if needed and returns once the player has reached Playing. A failed check leaves
// this helper only; the calling test goes on with its next line.
void TestPlayerMoves::playOn(Player *player)
{
    if (!m_host->isVisible()) {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }
    player::PlaybackContext ctx;
    ctx.url = m_server->url(QStringLiteral("/movie/1.mp4")).toString();
    ctx.title = QStringLiteral("Test pattern");
    ctx.kind = player::PlaybackContext::Movie;
    player->play(ctx);
    QTRY_VERIFY_WITH_TIMEOUT(player->state() == State::Playing, testsupport::workWaitMs());
}

void TestPlayerMoves::verifyStillPlaying(Player *player)
{
    // The spy is created here, so frames shown before the call do not count. Three new frames of a
    // 5 fps clip mean about 0.6 seconds of playback after the move.
    QSignalSpy frames(player, &Player::framePresented);
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 3, testsupport::workWaitMs());
    QCOMPARE(player->state(), State::Playing);
}

// The spy must be created after playOn(), otherwise the states of the first opening would be in
// it. Buffering is allowed because it can occur within one playback; an empty spy passes as well.
void TestPlayerMoves::verifyNotRestarted(const QSignalSpy &states)
{
    for (const QList<QVariant> &args : states) {
        const auto state = args.at(0).value<State>();
        QVERIFY2(state == State::Playing || state == State::Buffering, qPrintable(Player::stateName(int(state))));
    }
}

void TestPlayerMoves::fullscreenAndBackKeepsPlaybackAndPlace()
{
    Player *p = addPlayer(1, Qt::AlignVCenter);
    playOn(p);
    // Until the layout has run, the player is no wider than its minimum. Without this wait,
    // "before" could hold 320 x 180 and the size check after the return would compare with the
    // wrong value.
    QTRY_VERIFY_WITH_TIMEOUT(p->size().width() > kMin.width(), testsupport::workWaitMs());
    const QSize before = p->size();
    const int items = m_layout->count();
    QSignalSpy states(p, &Player::playbackStateChanged);

    m_moves->onInlinePlayerFullscreenToggleRequested(p);
    QVERIFY(m_moves->isInlineFullscreenActive());
    // A QPointer turns null when the window is destroyed, which is how the test sees below that it
    // is gone.
    QPointer<player::FullscreenWindow> window = m_moves->fullscreenWindow();
    QVERIFY(window);
    QCOMPARE(p->parentWidget(), window.data());
    QCOMPARE(window->geometry(), QRect(0, 0, 1920, 1080));
    // Larger than the player's 1600 x 900 maximum, so this also shows that the limit is lifted
    // while it is away.
    QCOMPARE(p->geometry(), QRect(0, 0, 1920, 1080));
    QVERIFY(p->isFullscreenAppearance());
    QCOMPARE(p->focusPolicy(), Qt::StrongFocus);
    QWidget *placeholder = m_moves->inlinePlaceholder();
    QVERIFY(placeholder);
    QCOMPARE(m_layout->indexOf(placeholder), 1);
    // The placeholder takes over the player's slot instead of being added to the row: three items
    // before, three during the move. With the same size limits as the player, it keeps the
    // neighbours in place.
    QCOMPARE(m_layout->count(), items);
    QCOMPARE(placeholder->minimumSize(), kMin);
    QCOMPARE(placeholder->maximumSize(), kMax);
    verifyStillPlaying(p);

    // The window system's close request is the way back.
    QVERIFY(!window->close());
    // close() returns false because the window refuses the close event, yet the mode has already
    // ended by the time it returns. The window object itself is checked after the events are
    // drained.
    QVERIFY(!m_moves->isInlineFullscreenActive());
    testsupport::drainEvents();
    QVERIFY(!window);
    QCOMPARE(p->parentWidget(), m_page);
    QCOMPARE(m_layout->indexOf(p), 1);
    // The alignment belongs to the layout item, not to the player, so it has to be carried over
    // when the player is put back.
    QCOMPARE(m_layout->itemAt(1)->alignment(), Qt::AlignVCenter);
    QCOMPARE(m_layout->count(), items);
    QCOMPARE(p->minimumSize(), kMin);
    QCOMPARE(p->maximumSize(), kMax);
    QTRY_COMPARE_WITH_TIMEOUT(p->size(), before, testsupport::workWaitMs());
    QVERIFY(!p->isFullscreenAppearance());
    QCOMPARE(p->focusPolicy(), Qt::NoFocus);
    QCOMPARE(inlinePlaceholders(), 0);
    QCOMPARE(countOf<player::PipPlaceholder>(), 0);
    verifyStillPlaying(p);
    verifyNotRestarted(states);
}

void TestPlayerMoves::pipAndBackKeepsPlaybackAndPlace()
{
    Player *p = addPlayer(1);
    playOn(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->size().width() > kMin.width(), testsupport::workWaitMs());
    const QSize before = p->size();
    QSignalSpy states(p, &Player::playbackStateChanged);

    m_moves->onPipRequested(p);
    QVERIFY(m_moves->isPipActive());
    QPointer<player::PipWindow> window = m_moves->pipWindow();
    QVERIFY(window);
    // The right edge is at 1407 + 480 = 1887 and the bottom edge at 777 + 270 = 1047, so the
    // window stands 33 pixels from both the right and the bottom of the screen.
    QCOMPARE(window->geometry(), QRect(1407, 777, 480, 270));
    QCOMPARE(p->parentWidget(), window.data());
    QCOMPARE(p->geometry(), QRect(0, 0, 480, 270));
    QVERIFY(p->isPipMode());
    auto *placeholder = qobject_cast<player::PipPlaceholder *>(m_moves->pipPlaceholder());
    QVERIFY(placeholder);
    QCOMPARE(m_layout->indexOf(placeholder), 1);
    QCOMPARE(placeholder->minimumSize(), kMin);
    verifyStillPlaying(p);

    // Esc in the window is the way back; the main window comes to the front.
    QTest::keyClick(window.data(), Qt::Key_Escape);
    QVERIFY(!m_moves->isPipActive());
    // Exactly one call: leaving must not raise the main window twice.
    QCOMPARE(m_broughtToFront, 1);
    testsupport::drainEvents();
    QVERIFY(!window);
    QCOMPARE(p->parentWidget(), m_page);
    QCOMPARE(m_layout->indexOf(p), 1);
    QCOMPARE(p->minimumSize(), kMin);
    QCOMPARE(p->maximumSize(), kMax);
    QTRY_COMPARE_WITH_TIMEOUT(p->size(), before, testsupport::workWaitMs());
    QVERIFY(!p->isPipMode());
    QCOMPARE(countOf<player::PipPlaceholder>(), 0);
    verifyStillPlaying(p);
    verifyNotRestarted(states);
}

void TestPlayerMoves::pipToFullscreenReturnsToPip()
{
    Player *p = addPlayer(1);
    playOn(p);
    m_moves->onPipRequested(p);
    QPointer<player::PipWindow> firstPip = m_moves->pipWindow();
    // Tracked through the whole trip: the same widget keeps the place in the page during
    // fullscreen, and is replaced by a new one on the way back to picture-in-picture.
    QPointer<QWidget> firstPlaceholder = m_moves->pipPlaceholder();

    // A double-click on the video asks the window for fullscreen.
    const QPoint at(240, 135);
    // The point is the centre of the 480 x 270 player. sendEvent() delivers at once, so the modes
    // can be checked on the next line without waiting.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, p->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(p, &dbl);
    QVERIFY(m_moves->isInlineFullscreenActive());
    QVERIFY(!m_moves->isPipActive());
    QVERIFY(m_moves->returnToPipOnExit());
    // The place in the page is handed over, not made again: the picture-in-picture placeholder now
    // serves as the inline one.
    QCOMPARE(m_moves->inlinePlaceholder(), firstPlaceholder.data());
    QCOMPARE(p->parentWidget(), m_moves->fullscreenWindow());
    QVERIFY(!p->isPipMode());
    QVERIFY(p->isFullscreenAppearance());
    testsupport::drainEvents();
    QVERIFY(!firstPip);
    verifyStillPlaying(p);

    // Closing fullscreen goes back to picture-in-picture, not to the page.
    ParentTrail trail(p);
    QVERIFY(!m_moves->fullscreenWindow()->close());
    QVERIFY(m_moves->isPipActive());
    QVERIFY(!m_moves->isInlineFullscreenActive());
    QVERIFY(!m_moves->returnToPipOnExit());
    QCOMPARE(p->parentWidget(), m_moves->pipWindow());
    // A detour through the page would show up here even if it lasted for a moment within the call.
    QVERIFY(!trail.parents.contains(m_page));
    QCOMPARE(m_broughtToFront, 0);
    testsupport::drainEvents();
    QVERIFY(!firstPlaceholder);
    // Counts widgets over the whole application, so a second placeholder left beside the new one
    // would be found.
    QCOMPARE(countOf<player::PipPlaceholder>(), 1);
    QCOMPARE(m_layout->indexOf(m_moves->pipPlaceholder()), 1);
    verifyStillPlaying(p);

    m_moves->exitPip();
    testsupport::drainEvents();
    QCOMPARE(m_layout->indexOf(p), 1);
    QCOMPARE(countOf<player::PipPlaceholder>(), 0);
    QCOMPARE(m_broughtToFront, 1);
    verifyStillPlaying(p);
}

void TestPlayerMoves::pipRequestForTheFullscreenPlayerSkipsThePage()
{
    Player *p = addPlayer(1);
    playOn(p);
    m_moves->onInlinePlayerFullscreenToggleRequested(p);
    ParentTrail trail(p);
    m_moves->onPipRequested(p);
    QVERIFY(m_moves->isPipActive());
    QVERIFY(!m_moves->isInlineFullscreenActive());
    // The list must hold this one entry: the player goes straight from the fullscreen window to
    // the new one, with neither the page nor a null parent in between.
    QCOMPARE(trail.parents, QList<QObject *>{m_moves->pipWindow()});
    testsupport::drainEvents();
    QCOMPARE(inlinePlaceholders(), 0);
    QCOMPARE(countOf<player::PipPlaceholder>(), 1);
    QCOMPARE(countOf<player::FullscreenWindow>(), 0);
    QCOMPARE(m_layout->indexOf(m_moves->pipPlaceholder()), 1);
    verifyStillPlaying(p);
}

void TestPlayerMoves::requests_data()
{
    // Mode before: 0 page, 1 fullscreen, 2 picture-in-picture; the request
    // (f fullscreen toggle, p picture-in-picture, d dismiss, x dismiss-except)
    // with the moved player (a), another one (b) or none (-).
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("request");
    // Uses the same codes as mode. For example, mode 2 with "pa" expects 0, since a repeated
    // request ends picture-in-picture, while mode 2 with "pb" stays 2.
    QTest::addColumn<int>("expected");

    QTest::newRow("page: fullscreen") << 0 << "fa" << 1;
    QTest::newRow("page: pip") << 0 << "pa" << 2;
    QTest::newRow("page: null fullscreen") << 0 << "f-" << 0;
    QTest::newRow("page: null pip") << 0 << "p-" << 0;
    QTest::newRow("fullscreen: toggle") << 1 << "fa" << 0;
    QTest::newRow("fullscreen: other toggles") << 1 << "fb" << 1;
    QTest::newRow("fullscreen: pip for it") << 1 << "pa" << 2;
    QTest::newRow("fullscreen: pip for other") << 1 << "pb" << 1;
    QTest::newRow("pip: repeated") << 2 << "pa" << 0;
    QTest::newRow("pip: other wants pip") << 2 << "pb" << 2;
    QTest::newRow("pip: other wants fullscreen") << 2 << "fb" << 2;
    QTest::newRow("pip: its fullscreen toggle") << 2 << "fa" << 2;
    QTest::newRow("pip: dismissed") << 2 << "da" << 0;
    QTest::newRow("pip: other dismissed") << 2 << "db" << 2;
    QTest::newRow("pip: all but it") << 2 << "xa" << 2;
    // The player named in a dismiss-except request is the one spared: naming b sends a back to the
    // page, naming a in the row above changes nothing.
    QTest::newRow("pip: all but other") << 2 << "xb" << 0;
}

// The players are not started, as the choice of mode does not depend on playback. The row becomes
// [left, a, right, b], so b must still be at index 3 after each request, whether a or its
// placeholder holds index 1.
void TestPlayerMoves::requests()
{
    QFETCH(int, mode);
    QFETCH(QString, request);
    QFETCH(int, expected);
    Player *a = addPlayer(1);
    Player *b = addPlayer(3);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    if (mode == 1)
        m_moves->enterInlineFullscreen(a);
    else if (mode == 2)
        m_moves->enterPip(a);

    // A '-' falls through to null, which the handlers have to accept without changing the mode.
    Player *target = request.at(1) == QLatin1Char('a') ? a : request.at(1) == QLatin1Char('b') ? b : nullptr;
    switch (request.at(0).toLatin1()) {
    case 'f': m_moves->onInlinePlayerFullscreenToggleRequested(target); break;
    case 'p': m_moves->onPipRequested(target); break;
    case 'd': m_moves->onPipDismissRequested(target); break;
    default: m_moves->onPipDismissExceptRequested(target); break;
    }
    // Fullscreen is tested first, so both modes being active at once would read as 1; the separate
    // check below rules that case out.
    const int now = m_moves->isInlineFullscreenActive() ? 1 : m_moves->isPipActive() ? 2 : 0;
    QCOMPARE(now, expected);
    QVERIFY(!(m_moves->isInlineFullscreenActive() && m_moves->isPipActive()));
    QCOMPARE(b->parentWidget(), m_page);
    QCOMPARE(m_layout->indexOf(b), 3);
    // Only here is a expected back in its slot; in the other two modes a placeholder stands at
    // index 1.
    if (expected == 0) {
        testsupport::drainEvents();
        QCOMPARE(a->parentWidget(), m_page);
        QCOMPARE(m_layout->indexOf(a), 1);
        QCOMPARE(inlinePlaceholders() + countOf<player::PipPlaceholder>(), 0);
    }
}

void TestPlayerMoves::escapeOverPip_data()
{
    QTest::addColumn<bool>("overPip");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("cursor over the window") << true << true;
    QTest::newRow("cursor elsewhere") << false << false;
}

void TestPlayerMoves::escapeOverPip()
{
    QFETCH(bool, overPip);
    QFETCH(bool, leaves);
    Player *p = addPlayer(1);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_moves->enterPip(p);
    // The window must be in its final place before the cursor is set, or the point below could
    // miss it.
    QTRY_COMPARE_WITH_TIMEOUT(m_moves->pipWindow()->geometry(), QRect(1407, 777, 480, 270), testsupport::workWaitMs());
    // (1600, 900) lies inside the window, which spans x 1407 to 1886 and y 777 to 1046. (300, 300)
    // is outside it but still over the host, so the rows differ only in where the cursor is.
    const QPoint cursor = overPip ? QPoint(1600, 900) : QPoint(300, 300);
    QCursor::setPos(cursor);
    // The X server moves the cursor asynchronously, so the key is sent once the new position is
    // reported.
    QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), cursor, testsupport::workWaitMs());

    // Esc pressed in the main window, not in the picture-in-picture window.
    QTest::keyClick(m_host.get(), Qt::Key_Escape);
    QCOMPARE(!m_moves->isPipActive(), leaves);
}

void TestPlayerMoves::coverOverTheReturningPlace_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<bool>("covered");
    QTest::newRow("normal return") << 0 << true;
    QTest::newRow("hidden to the tray") << 1 << false;
    QTest::newRow("quit from the tray") << 2 << false;
}

void TestPlayerMoves::coverOverTheReturningPlace()
{
    QFETCH(int, why);
    QFETCH(bool, covered);
    // Has to come before the player is added and moved, because it replaces the PlayerMoves object
    // that keeps the state of a move.
    if (why == 2)
        makeMoves({.bringToFront = {}, .quitRequestedFromTray = [] { return true; }, .relayoutPlayerHost = {}});
    Player *p = addPlayer(1);
    playOn(p);
    m_moves->enterInlineFullscreen(p);
    // Taken in global coordinates while the placeholder still exists; the cover is a top-level
    // window, so its geometry can be compared directly.
    const QRect place(m_moves->inlinePlaceholder()->mapToGlobal(QPoint(0, 0)), m_moves->inlinePlaceholder()->size());
    if (why == 1)
        m_host->setProperty("xui/trayHide", true);

    m_moves->exitInlineFullscreen();
    // Looked up straight after the exit, with no events run in between, so a cover has to be there
    // by the time the call returns.
    QPointer<QWidget> shown = cover();
    QCOMPARE(bool(shown), covered);
    // The rows without a cover end here, as there is nothing left to compare.
    if (!shown)
        return;
    QCOMPARE(shown->geometry(), place);
    QVERIFY(shown->isVisible());
    // The next frame (or the fallback timer) takes it away.
    QTRY_VERIFY_WITH_TIMEOUT(!shown, testsupport::workWaitMs());
}

void TestPlayerMoves::playerDestroyedWhileAway_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("fullscreen") << 1;
    QTest::newRow("picture-in-picture") << 2;
    // Reached by way of picture-in-picture, so the wish to return there is pending when the player
    // dies and must be dropped with it.
    QTest::newRow("fullscreen from picture-in-picture") << 3;
}

void TestPlayerMoves::playerDestroyedWhileAway()
{
    QFETCH(int, mode);
    Player *p = addPlayer(1);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    if (mode == 1) {
        m_moves->enterInlineFullscreen(p);
    } else {
        m_moves->enterPip(p);
        if (mode == 3)
            m_moves->pipToFullscreen(p);
    }
    // Counted while the placeholder holds the player's slot: three items now, two once the
    // placeholder is gone as well.
    const int items = m_layout->count();
    delete p;

    // The modes must already be clear when delete returns; the windows and placeholders are
    // counted after the events are drained.
    QVERIFY(!m_moves->isInlineFullscreenActive());
    QVERIFY(!m_moves->isPipActive());
    QVERIFY(!m_moves->returnToPipOnExit());
    testsupport::drainEvents();
    QCOMPARE(countOf<player::PipWindow>(), 0);
    QCOMPARE(countOf<player::FullscreenWindow>(), 0);
    QCOMPARE(inlinePlaceholders() + countOf<player::PipPlaceholder>(), 0);
    QCOMPARE(m_layout->count(), items - 1);

    // Escape no longer reaches the moves: nothing is left to act on, and a
    // new player moves as the first one did.
    Player *next = addPlayer(1);
    // The row is [left, right] again before the new player comes in, so index 1 is the middle once
    // more.
    m_moves->onPipRequested(next);
    QVERIFY(m_moves->isPipActive());
    QCOMPARE(m_layout->indexOf(m_moves->pipPlaceholder()), 1);
    m_moves->exitPip();
    testsupport::drainEvents();
    QCOMPARE(m_layout->indexOf(next), 1);
}

void TestPlayerMoves::pageDestroyedWhileAway()
{
    Player *p = addPlayer(1);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_moves->enterPip(p);
    QPointer<Player> guard(p);
    // Takes the layout and the placeholder along, since both belong to the page. The player
    // survives because its parent is now the window. From here on m_layout must not be used until
    // init() builds a new one.
    delete m_page;
    m_page = nullptr;
    QVERIFY(guard); // still in its window

    // Nothing to go back to: the player goes with its window.
    m_moves->exitPip();
    QVERIFY(!m_moves->isPipActive());
    testsupport::drainEvents();
    // Checked after the drain, so that a deletion left to the event loop has been carried out.
    QVERIFY(!guard);
    QCOMPARE(countOf<player::PipWindow>(), 0);
}

QTEST_MAIN(TestPlayerMoves)
#include "tst_playermoves.moc"
