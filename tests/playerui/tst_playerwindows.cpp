// The fullscreen and picture-in-picture windows and the placeholder, on a
// 1920 x 1080 X screen whose available area is the whole screen. Drags and
// resizes are driven with mouse events carrying global positions, on windows
// shown without a native window (Qt::WA_DontShowOnScreen), so they get their
// resize events while the window system's replies never race the checks.

#include <memory>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/pipplaceholder.h"
#include "player/ui/windows/pipwindow.h"
#include "player/ui/windows/playerwindowkeys.h"
#include "support/logcapture.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "xui/text.h"

using testsupport::LogCapture;

using player::FullscreenWindow;
using player::PipPlaceholder;
using player::PipWindow;

namespace {

// Counts the mouse events that reach it.
class Content : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;
    int doubleClicks = 0;

protected:
    // Not calling the base handler leaves the event accepted, so Qt does not pass it up to the
    // parent window. A press counted here therefore cannot also reach the window by propagation
    // and start a drag there.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

// Builds one synthetic mouse event and delivers it synchronously. The local position is derived
// from the global one at send time, so it stays right even after an earlier event has moved or
// resized the receiver.
void sendMouse(QWidget *receiver, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt's convention is that buttons() holds the state after the event, so a release no longer
    // lists its button, while a move lists the held one and reports NoButton as its cause.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, receiver->mapFromGlobal(global), global, type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
    // sendEvent does not take ownership, so an event on the stack is fine here.
    QApplication::sendEvent(receiver, &event);
}

// A hidden window at `geometry` hosting a counting content widget.
struct PipRig {
    explicit PipRig(const QRect &geometry)
    {
        window = std::make_unique<PipWindow>();
        // The window is the parent and so the owner: destroying the rig deletes the content too,
        // and no test may delete it separately.
        content = new Content(window.get());
        // Must be set before show(), which is where Qt decides whether to put a native window on
        // screen.
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->setGeometry(geometry);
        window->setContent(content);
        window->show();
    }
    // Press on the content at a window point, move by delta, release.
    void drag(const QPoint &windowPoint, const QPoint &delta, QRect *beforeRelease = nullptr)
    {
        // Taken once, before anything moves: both later events are offsets from this fixed screen
        // point, not from the moving window.
        const QPoint start = window->mapToGlobal(windowPoint);
        sendMouse(content, QEvent::MouseButtonPress, start);
        sendMouse(window.get(), QEvent::MouseMove, start + delta);
        if (beforeRelease)
            *beforeRelease = window->geometry();
        sendMouse(window.get(), QEvent::MouseButtonRelease, start + delta);
    }
    std::unique_ptr<PipWindow> window;
    Content *content = nullptr;
};

// A 16:9 start well away from all screen edges: 700 px free on the left, 740 on the right, 400
// above and 410 below. An unmoved window therefore never falls within snapping distance.
const QRect kStart(700, 400, 480, 270);

} // namespace

class TestPlayerWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this before every test function and every data row, so a geometry saved by one
    // drag cannot leak into the next row or into the checks that nothing was saved.
    void init() { QSettings().clear(); }

    void screenIsFullHd();
    void restoreSavedGeometry_data();
    void restoreSavedGeometry();
    void hitTestAndCursor_data();
    void hitTestAndCursor();
    void hoverAnnouncesEachCursorChangeOnce();
    void dragMovesAndResizes_data();
    void dragMovesAndResizes();
    void releaseSnapsToEdges_data();
    void releaseSnapsToEdges();
    void rightButtonNeitherDragsNorResizes();
    void doubleClickAsksForFullscreen();
    void escapeIsConsumed();
    void closeRequestsLeaveTheWindowsOpen();
    void replacedContentIsNoLongerFollowed();
    void redockIsLoggedOnlyWithoutClose();
    void fullscreenWindowKeepsContentSized();
    void grabs();

private:
    // As a member it is built with the test object, before initTestCase() runs, and lasts until
    // all tests are done.
    testsupport::TestEnvironment m_env;
};

void TestPlayerWindows::initTestCase()
{
    // Applies only to QSettings objects constructed afterwards without an explicit format, so it
    // has to come before the first test touches settings.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

// The expected rectangles in the tables below are worked out for exactly this screen. If this
// check fails, failures in the placement, drag and snap tests say little about the window itself.
void TestPlayerWindows::screenIsFullHd()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(screen->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1920, 1080));
}

void TestPlayerWindows::restoreSavedGeometry_data()
{
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QVariant>("pos");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<double>("aspect");

    // An invalid QVariant stands for a key that is not written at all, as opposed to one holding
    // an unusable value.
    const QVariant none;
    // The default place leaves 32 px to the last screen column and row: 1919 - 480 - 32 = 1407 and
    // 1079 - 270 - 32 = 777.
    QTest::newRow("nothing saved") << none << none << QRect(1407, 777, 480, 270) << 16.0 / 9.0;
    // A saved size below the minimum is replaced by 448 x 252, and its 3:1 shape is dropped as
    // well. The corner placement uses the new size: 1919 - 448 - 32 = 1439.
    QTest::newRow("too small") << QVariant(QSize(300, 100)) << none << QRect(1439, 795, 448, 252) << 448.0 / 252.0;
    QTest::newRow("saved place") << QVariant(QSize(640, 360)) << QVariant(QPoint(100, 200)) << QRect(100, 200, 640, 360)
                                 << 16.0 / 9.0;
    // Only a 20 x 20 px corner is visible, yet the position is kept; it is discarded when no part
    // is on a screen, as in the next row.
    QTest::newRow("partly on screen") << none << QVariant(QPoint(1900, 1060)) << QRect(1900, 1060, 480, 270)
                                      << 16.0 / 9.0;
    QTest::newRow("detached screen") << none << QVariant(QPoint(5000, 200)) << QRect(1407, 777, 480, 270) << 16.0 / 9.0;
    QTest::newRow("not a point") << none << QVariant(QStringLiteral("left")) << QRect(1407, 777, 480, 270)
                                 << 16.0 / 9.0;
    // A size that is large enough also sets the aspect ratio, here 800 / 400 = 2.0, instead of
    // being forced back to 16:9.
    QTest::newRow("wider aspect") << QVariant(QSize(800, 400)) << none << QRect(1087, 647, 800, 400) << 2.0;
}

void TestPlayerWindows::restoreSavedGeometry()
{
    QFETCH(QVariant, size);
    QFETCH(QVariant, pos);
    QFETCH(QRect, expected);
    QFETCH(double, aspect);
    QSettings settings;
    if (size.isValid())
        settings.setValue(player::windowkeys::kPipSize, size);
    if (pos.isValid())
        settings.setValue(player::windowkeys::kPipPos, pos);

    PipWindow window;
    window.restoreSavedGeometry();
    QCOMPARE(window.geometry(), expected);
    QCOMPARE(window.aspectRatio(), aspect);
    // The minimum stays the same for every row, including the 2:1 one; it does not follow the
    // restored aspect ratio.
    QCOMPARE(window.minimumSize(), QSize(448, 252));
}

// The flags are bits: 1 left, 2 right, 4 top, 8 bottom, and 16 for the interior. Corners are sums,
// such as top-left 1 + 4 = 5. In the 480 x 270 window the left band covers x 0 to 8, the right
// band starts at 480 - 8 = 472 and the bottom band at 270 - 8 = 262.
void TestPlayerWindows::hitTestAndCursor_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("cursor");

    QTest::newRow("left at 8") << QPoint(8, 100) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("not left at 9") << QPoint(9, 100) << 16 << int(Qt::ArrowCursor);
    QTest::newRow("right at 472") << QPoint(472, 100) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("not right at 471") << QPoint(471, 100) << 16 << int(Qt::ArrowCursor);
    QTest::newRow("top") << QPoint(200, 0) << 4 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom at 262") << QPoint(200, 262) << 8 << int(Qt::SizeVerCursor);
    QTest::newRow("not bottom at 261") << QPoint(200, 261) << 16 << int(Qt::ArrowCursor);
    QTest::newRow("top-left") << QPoint(3, 3) << 5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(479, 269) << 10 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(476, 2) << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(0, 269) << 9 << int(Qt::SizeBDiagCursor);
}

void TestPlayerWindows::hitTestAndCursor()
{
    QFETCH(QPoint, point);
    QFETCH(int, flags);
    QFETCH(int, cursor);
    PipWindow window;
    window.setGeometry(kStart);
    QCOMPARE(window.hitTest(point), flags);
    QCOMPARE(int(PipWindow::cursorForEdges(flags)), cursor);
}

void TestPlayerWindows::hoverAnnouncesEachCursorChangeOnce()
{
    PipRig rig(kStart);
    QSignalSpy cursors(rig.window.get(), &PipWindow::edgeCursorChanged);
    // The path goes interior, left edge, left edge again, top-left corner, interior. The second
    // left-edge point changes nothing, so five moves give three signals. The moves go to the
    // content, which covers the window, so the window has to watch them there.
    for (const QPoint &p : {QPoint(100, 100), QPoint(2, 100), QPoint(3, 120), QPoint(2, 2), QPoint(200, 130)})
        sendMouse(rig.content, QEvent::MouseMove, rig.window->mapToGlobal(p));
    QList<Qt::CursorShape> shapes;
    for (const QList<QVariant> &args : cursors)
        shapes << args.at(0).value<Qt::CursorShape>();
    // The first interior move repeats the arrow already announced: no signal.
    QCOMPARE(shapes, (QList<Qt::CursorShape>{Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::ArrowCursor}));
}

void TestPlayerWindows::dragMovesAndResizes_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // Resizing keeps 16:9 and holds the opposite side still. Here the height becomes 270 + 90 =
    // 360, so the width follows as 360 * 16 / 9 = 640.
    QTest::newRow("bottom edge +90") << QPoint(200, 269) << QPoint(0, 90) << QRect(700, 400, 640, 360);
    // The bottom stays at 400 + 270 = 670, so the top moves to 670 - 360 = 310.
    QTest::newRow("top edge up 90") << QPoint(200, 0) << QPoint(0, -90) << QRect(700, 310, 640, 360);
    QTest::newRow("right edge +160") << QPoint(479, 100) << QPoint(160, 0) << QRect(700, 400, 640, 360);
    // A width of 480 - 200 = 280 is below the minimum, so it stops at 448. The right side is held
    // at 1180, which puts the left at 1180 - 448 = 732 rather than at the pointer.
    QTest::newRow("left edge to the right") << QPoint(0, 100) << QPoint(200, 0) << QRect(732, 400, 448, 252);
    QTest::newRow("corner follows x only") << QPoint(479, 269) << QPoint(160, 500) << QRect(700, 400, 640, 360);
    // Only x counts: the width grows to 640 and the height to 360, so the top goes up to 310
    // although the pointer moved down by 40.
    QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(-160, 40) << QRect(540, 310, 640, 360);
    QTest::newRow("move") << QPoint(240, 135) << QPoint(-100, 50) << QRect(600, 450, 480, 270);
    // The limit keeps part of the window reachable: 480 - 384 = 96 px remain. On the right the
    // limit is 1919 - 96 = 1823, and at the bottom 1079 - 48 = 1031.
    QTest::newRow("far left keeps 96 px") << QPoint(240, 135) << QPoint(-3000, 0) << QRect(-384, 400, 480, 270);
    QTest::newRow("far right keeps 96 px") << QPoint(240, 135) << QPoint(3000, 0) << QRect(1823, 400, 480, 270);
    QTest::newRow("up stops at the top") << QPoint(240, 135) << QPoint(0, -1000) << QRect(700, 0, 480, 270);
    QTest::newRow("down keeps 48 px") << QPoint(240, 135) << QPoint(0, 1000) << QRect(700, 1031, 480, 270);
}

void TestPlayerWindows::dragMovesAndResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    PipRig rig(kStart);
    QRect during;
    rig.drag(press, delta, &during);
    // Compared before the release, so snapping cannot blur the result of the drag itself.
    QCOMPARE(during, expected);
    QVERIFY(!rig.window->isDragging());
    QCOMPARE(rig.content->presses, 0); // the window took the press
    QCOMPARE(rig.content->geometry(), QRect(QPoint(0, 0), expected.size()));
    QSettings settings;
    // Saved values are checked against the window's final geometry, not the expected one, because
    // the release may have changed the position.
    QCOMPARE(settings.value(player::windowkeys::kPipSize).toSize(), rig.window->size());
    QCOMPARE(settings.value(player::windowkeys::kPipPos).toPoint(), rig.window->pos());
}

void TestPlayerWindows::releaseSnapsToEdges_data()
{
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expected");

    // Deltas are written as target minus start, so 15 - 700 puts the left side at x = 15. The rows
    // place the limit between 19 px, which snaps, and 20 px, which does not.
    QTest::newRow("15 px from the left snaps") << QPoint(15 - 700, 0) << QPoint(0, 400);
    QTest::newRow("20 px from the left stays") << QPoint(20 - 700, 0) << QPoint(20, 400);
    // The right side ends at 1425 + 480 = 1905, 15 px short of 1920, so x becomes 1920 - 480 =
    // 1440.
    QTest::newRow("15 px from the right snaps") << QPoint(1425 - 700, 0) << QPoint(1440, 400);
    QTest::newRow("19 px from the top snaps") << QPoint(0, 19 - 400) << QPoint(700, 0);
    QTest::newRow("19 px from the bottom snaps") << QPoint(0, 791 - 400) << QPoint(700, 810);
    // Each axis snaps on its own: 10 px from the left gives x = 0, and 800 + 270 = 1070, 10 px
    // from the bottom, gives y = 810.
    QTest::newRow("corner snaps both ways") << QPoint(10 - 700, 800 - 400) << QPoint(0, 810);
}

void TestPlayerWindows::releaseSnapsToEdges()
{
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expected);
    PipRig rig(kStart);
    rig.drag(QPoint(240, 135), delta);
    QCOMPARE(rig.window->geometry(), QRect(expected, QSize(480, 270)));
    // The position after snapping is what must be stored, or a restored window would reappear
    // slightly off the edge.
    QCOMPARE(QSettings().value(player::windowkeys::kPipPos).toPoint(), expected);
}

void TestPlayerWindows::rightButtonNeitherDragsNorResizes()
{
    PipRig rig(kStart);
    // One interior point and one on the left edge, where a left press would start a move and a
    // resize respectively.
    for (const QPoint &p : {QPoint(240, 135), QPoint(0, 100)}) {
        const QPoint start = rig.window->mapToGlobal(p);
        sendMouse(rig.content, QEvent::MouseButtonPress, start, Qt::RightButton);
        QVERIFY(!rig.window->isDragging());
        sendMouse(rig.window.get(), QEvent::MouseMove, start + QPoint(200, 200), Qt::RightButton);
        sendMouse(rig.window.get(), QEvent::MouseButtonRelease, start + QPoint(200, 200), Qt::RightButton);
    }
    QCOMPARE(rig.window->geometry(), kStart);
    QCOMPARE(rig.content->presses, 2); // passed on to the content
    QVERIFY(!QSettings().contains(player::windowkeys::kPipPos));
}

void TestPlayerWindows::doubleClickAsksForFullscreen()
{
    PipRig rig(kStart);
    QSignalSpy fullscreen(rig.window.get(), &PipWindow::fullscreenRequested);
    const QPoint at = rig.window->mapToGlobal(QPoint(240, 135));
    // This is the order Qt delivers for a real double click: the second press is replaced by the
    // double-click event. The first press begins a drag that must end without moving the window.
    sendMouse(rig.content, QEvent::MouseButtonPress, at);
    sendMouse(rig.window.get(), QEvent::MouseButtonRelease, at);
    sendMouse(rig.content, QEvent::MouseButtonDblClick, at);
    sendMouse(rig.window.get(), QEvent::MouseButtonRelease, at);
    QCOMPARE(fullscreen.size(), 1);
    QCOMPARE(rig.content->doubleClicks, 0);
    QCOMPARE(rig.window->geometry(), kStart);
}

void TestPlayerWindows::escapeIsConsumed()
{
    PipWindow window;
    QSignalSpy escapes(&window, &PipWindow::escapePressed);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // New events start out accepted, so this is cleared first; the later isAccepted() can then
    // only be true because the window accepted the key.
    escape.ignore();
    QApplication::sendEvent(&window, &escape);
    QCOMPARE(escapes.size(), 1);
    QVERIFY(escape.isAccepted());

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&window, &other);
    QCOMPARE(escapes.size(), 1);
    // This event was left accepted on creation, so a false value here shows the window let the key
    // pass.
    QVERIFY(!other.isAccepted());
}

void TestPlayerWindows::closeRequestsLeaveTheWindowsOpen()
{
    PipWindow pip;
    FullscreenWindow fullscreen;
    QCOMPARE(pip.objectName(), QStringLiteral("PipWindow"));
    QCOMPARE(pip.windowTitle(), QStringLiteral("Picture in Picture"));
    QCOMPARE(fullscreen.objectName(), QStringLiteral("FullscreenWindow"));
    QVERIFY(fullscreen.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(pip.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!pip.testAttribute(Qt::WA_QuitOnClose) && !fullscreen.testAttribute(Qt::WA_QuitOnClose));

    // The casts give the list one element type. Unlike in the rig, these windows are really shown,
    // and the test waits until they are exposed before asking them to close.
    for (QWidget *window : {static_cast<QWidget *>(&pip), static_cast<QWidget *>(&fullscreen)}) {
        window->resize(480, 270);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QSignalSpy pipClose(&pip, &PipWindow::closeRequested);
    QSignalSpy fullscreenClose(&fullscreen, &FullscreenWindow::closeRequested);
    // QWidget::close() returns false when the close event is ignored, so the request turns into a
    // signal and the owner decides what happens.
    QVERIFY(!pip.close());
    QVERIFY(!fullscreen.close());
    QCOMPARE(pipClose.size(), 1);
    QCOMPARE(fullscreenClose.size(), 1);
    QVERIFY(pip.isVisible());
    QVERIFY(fullscreen.isVisible());
}

void TestPlayerWindows::replacedContentIsNoLongerFollowed()
{
    PipRig rig(kStart);
    auto *second = new Content(rig.window.get());
    rig.window->setContent(second);
    QCOMPARE(second->geometry(), QRect(0, 0, 480, 270));
    // Without mouse tracking Qt delivers moves only while a button is down, and hovering an edge
    // would not change the cursor.
    QVERIFY(second->hasMouseTracking());
    const QPoint at = rig.window->mapToGlobal(QPoint(240, 135));
    // The replaced widget is still alive as a child of the window. The press is at a point that
    // would start a drag if the window still watched it; instead the widget counts it itself.
    sendMouse(rig.content, QEvent::MouseButtonPress, at);
    QVERIFY(!rig.window->isDragging());
    QCOMPARE(rig.content->presses, 1);

    rig.window->setContent(nullptr);
    sendMouse(second, QEvent::MouseButtonPress, at);
    QVERIFY(!rig.window->isDragging());
    QCOMPARE(second->presses, 1);
}

void TestPlayerWindows::redockIsLoggedOnlyWithoutClose()
{
    LogCapture log;
    {
        PipRig rig(kStart);
    }
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("pip redock")).size(), 1);
    log.clear();
    {
        PipRig rig(kStart);
        // The close request is logged at once and leaves the window open. Its destruction at the
        // end of the block must then not add a redock message, although content is still hosted.
        rig.window->close();
    }
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("pip close")).size(), 1);
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("pip redock")).size(), 0);
    log.clear();
    {
        PipWindow window; // nothing hosted: nothing to redock
    }
    QCOMPARE(log.texts(QStringLiteral("player"), QStringLiteral("pip redock")).size(), 0);
}

void TestPlayerWindows::fullscreenWindowKeepsContentSized()
{
    FullscreenWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(800, 450);
    window.show();
    auto *content = new QWidget(&window);
    // Deliberately wrong geometry, so the next check passes only if setContent() sizes the content
    // itself, without waiting for a resize.
    content->setGeometry(10, 10, 50, 50);
    window.setContent(content);
    QCOMPARE(content->geometry(), QRect(0, 0, 800, 450));
    window.resize(1024, 576);
    QCOMPARE(content->geometry(), QRect(0, 0, 1024, 576));

    // Detaching neither moves nor hides it; resizing then leaves it alone.
    content->show();
    window.setContent(nullptr);
    window.resize(640, 360);
    QCOMPARE(content->geometry(), QRect(0, 0, 1024, 576));
    QVERIFY(!content->isHidden());

    window.setContent(content);
    // The content is deleted behind the window's back while hosted. content() must turn null,
    // since a stale pointer would be used by the next resize.
    delete content;
    QVERIFY(!window.content());
    window.resize(800, 450); // nothing left to size
    QCOMPARE(window.size(), QSize(800, 450));
}

void TestPlayerWindows::grabs()
{
    PipPlaceholder placeholder;
    QCOMPARE(placeholder.objectName(), QStringLiteral("PipPlaceholder"));
    placeholder.resize(640, 360);
    // findChild() searches the whole child tree, so the text may sit inside a nested layout
    // widget.
    auto *text = placeholder.findChild<xui::Text *>();
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("Playing in picture-in-picture"));
    const testsupport::Grabs grabs = testsupport::saveGrabs(&placeholder, QStringLiteral("pip-placeholder"));
    QVERIFY(!grabs.light.isNull() && !grabs.dark.isNull());
    // The panel is filled, not left transparent, and differs between the themes.
    QVERIFY(grabs.light.pixelColor(320, 40) != grabs.dark.pixelColor(320, 40));
}

// Creates the application object before the test object, which widgets need. The moc include below
// is required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPlayerWindows)
#include "tst_playerwindows.moc"
