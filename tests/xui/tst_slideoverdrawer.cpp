/*
 * Drives a SlideOverDrawer inside a real, shown host window and checks its geometry, signals,
 * stacking, input handling and colours. makeDrawer() puts the host in m_host with the drawer as
 * its child; the scrim and the edge shadow are siblings of the drawer, so tests look them up by
 * object name from the host. init() makes animations instant, so openDrawer() and closeDrawer()
 * have finished and sent their signals when they return; the test of closing during the slide
 * turns that off again. cleanup() destroys the host, and the drawer with it, and puts the light
 * theme back for the next test.
 */
#include <memory>

#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/playerview.h"
#include "xui/slideoverdrawer.h"
#include "xui/text.h"

using testsupport::named;

using xui::SlideOverDrawer;

// The drawer knows players only as xui::PlayerView; this stand-in has the
// player's states and counts as active in the same ones.
namespace player {
// Being a QWidget lets it sit in the host as a sibling of the scrim, which is what makes their
// stacking order comparable; the PlayerView side answers whether it is active and counts repaint
// requests.
class Player : public QWidget, public xui::PlayerView {
public:
    enum class PlaybackState {
        Idle,
        Connecting,
        Playing,
        Paused,
        Buffering,
        Stopped,
        Ended,
        Error
    };

    explicit Player(QWidget *parent)
        : QWidget(parent)
    {
    }

    void setPlaybackState(PlaybackState state) { m_state = state; }
    int repaints() const { return m_repaints; }

    // Active is defined by exclusion: Idle, Stopped, Ended and Error are not, which leaves
    // Connecting, Playing, Paused and Buffering. A state added to the enum would count as active
    // until it is listed here.
    bool isPlaybackActive() const override
    {
        return m_state != PlaybackState::Idle && m_state != PlaybackState::Stopped && m_state != PlaybackState::Ended
               && m_state != PlaybackState::Error;
    }
    // Draws nothing and just counts, so a test can tell how many times the drawer asked.
    void repaintVideo() override { ++m_repaints; }

private:
    PlaybackState m_state = PlaybackState::Idle;
    int m_repaints = 0;
};
} // namespace player

namespace {

// Stacked above the other: a later child of their common parent.
bool stackedAbove(QWidget *upper, QWidget *lower)
{
    // Qt keeps sibling widgets in children() in stacking order, with the topmost last, and raise()
    // moves a widget to the end. Both widgets must share the parent: indexOf() gives -1 for a
    // stranger, which would make any real child look stacked above it.
    const QObjectList &children = upper->parentWidget()->children();
    return children.indexOf(upper) > children.indexOf(lower);
}

// Clicks at a position in window coordinates. The event goes to the native window and not to a
// chosen widget, so Qt finds the receiver by its own hit test; a click sent straight to a button
// would bypass a scrim lying over it. The window must have been shown, since windowHandle() is
// null before the native window exists.
void clickWindowAt(QWidget *window, QPoint pos)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}

} // namespace

class TestSlideOverDrawer : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owns the drawer and the test's buttons and players indirectly, as children of the host. Raw
    // pointers to them are valid until cleanup() resets this.
    std::unique_ptr<QWidget> m_host;

    // Builds a fresh host of the given size with a closed drawer in it and waits until the window
    // is on screen, which the clicks and visibility checks need. Returns null when the window is
    // not exposed in time. QVERIFY can't be used here because it leaves with a plain return, which
    // a function with a result doesn't allow, so callers check the pointer themselves.
    SlideOverDrawer *makeDrawer(QSize hostSize = QSize(600, 400))
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(hostSize);
        auto *drawer = new SlideOverDrawer(m_host.get());
        m_host->show();
        if (!QTest::qWaitForWindowExposed(m_host.get()))
            return nullptr;
        return drawer;
    }

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    // Runs before each test, so a test that turned instant animations off doesn't affect the next
    // one.
    void init() { xui::setAnimationsInstant(true); }

    void cleanup()
    {
        // The host goes first, so no widget is left to repaint when the theme changes back.
        m_host.reset();
        theme::applyTheme(QStringLiteral("light"));
    }

    void startsClosedAndHidden()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        QCOMPARE(drawer->objectName(), QStringLiteral("SlideOverDrawer"));
        QVERIFY(!drawer->isOpen());
        QVERIFY(drawer->isHidden());
        QVERIFY(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->isHidden());
        QVERIFY(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->isHidden());
        // Scrim and shadow belong to the host and not to the drawer: the scrim has to cover the
        // whole host, and the shadow falls outside the drawer's own rectangle.
        QCOMPARE(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->parentWidget(), m_host.get());
        QCOMPARE(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->parentWidget(), m_host.get());
        const QMargins margins = drawer->contentLayout()->contentsMargins();
        QCOMPARE(margins, QMargins(20, 16, 20, 16));
        QCOMPARE(drawer->contentLayout()->spacing(), 12);
    }

    // Width is half the host, cut to whole pixels, but at least 360. A host of 600 would give 300,
    // so 360 is used and a right-hand drawer starts at 600 - 360 = 240. A host of 1001 gives
    // 500.5, which becomes 500. Edge 0 is the right side and 1 the left, where x is 0.
    void widthRule_data()
    {
        QTest::addColumn<int>("hostWidth");
        QTest::addColumn<int>("edge");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("half below the minimum, right") << 600 << 0 << QRect(240, 0, 360, 400);
        QTest::newRow("half of 1000, right") << 1000 << 0 << QRect(500, 0, 500, 400);
        QTest::newRow("half below the minimum, left") << 600 << 1 << QRect(0, 0, 360, 400);
        QTest::newRow("half of 1001 truncated, left") << 1001 << 1 << QRect(0, 0, 500, 400);
    }
    void widthRule()
    {
        QFETCH(int, hostWidth);
        QFETCH(int, edge);
        QFETCH(QRect, geometry);
        SlideOverDrawer *drawer = makeDrawer(QSize(hostWidth, 400));
        QVERIFY(drawer);
        drawer->setEdge(edge);
        // The spy is attached before opening, because with instant animations the signal is sent
        // inside openDrawer().
        QSignalSpy opened(drawer, &SlideOverDrawer::opened);
        drawer->openDrawer();
        QVERIFY(drawer->isOpen());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(drawer->geometry(), geometry);
        QVERIFY(drawer->isVisible());
    }

    // Out-of-range values are pulled to the nearest limit and not rejected: a fraction stays
    // between 0.1 and 1.0, so 0.05 becomes 0.1 and 2 becomes 1.0, while a negative minimum width
    // or duration becomes 0.
    void settersClamp()
    {
        SlideOverDrawer drawer(nullptr);
        drawer.setWidthFraction(0.05);
        QCOMPARE(drawer.widthFraction(), 0.1);
        drawer.setWidthFraction(2);
        QCOMPARE(drawer.widthFraction(), 1.0);
        drawer.setMinimumDrawerWidth(-10);
        QCOMPARE(drawer.minimumDrawerWidth(), 0);
        drawer.setOpenDuration(-5);
        QCOMPARE(drawer.openDuration(), 0);
        // Without a host nothing opens.
        drawer.openDrawer();
        QVERIFY(!drawer.isOpen());
    }

    // Repeated calls are harmless: closing a closed drawer sends neither signal, and a second open
    // or close adds none. The counts would be 2 if either call acted without looking at the
    // current state.
    void openAndCloseOnlyOnce()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        QSignalSpy opened(drawer, &SlideOverDrawer::opened);
        QSignalSpy aboutToClose(drawer, &SlideOverDrawer::aboutToClose);
        QSignalSpy closed(drawer, &SlideOverDrawer::closed);
        drawer->closeDrawer();
        QCOMPARE(aboutToClose.count(), 0);
        QCOMPARE(closed.count(), 0);
        drawer->openDrawer();
        drawer->openDrawer();
        QCOMPARE(opened.count(), 1);
        drawer->closeDrawer();
        drawer->closeDrawer();
        QCOMPARE(aboutToClose.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(drawer->isHidden());
    }

    // A close in the middle of the opening slide must end the slide, hide all three widgets and
    // report the close once, without ever sending opened().
    void closingDuringTheSlide()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        // Comes after makeDrawer() and before openDrawer(), because a slide has to be really
        // running to be interrupted.
        xui::setAnimationsInstant(false);
        drawer->setScrimEnabled(true);
        QSignalSpy opened(drawer, &SlideOverDrawer::opened);
        QSignalSpy aboutToClose(drawer, &SlideOverDrawer::aboutToClose);
        QSignalSpy closed(drawer, &SlideOverDrawer::closed);
        drawer->openDrawer();
        // Setting the animation's time by hand puts the drawer part-way in without waiting for the
        // clock, so the result doesn't depend on the machine's speed.
        QCOMPARE(drawer->slideAnimation()->state(), QAbstractAnimation::Running);
        // Half-way the scrim is as dim as the drawer is in.
        drawer->slideAnimation()->setCurrentTime(60);
        // The share of the drawer that is inside the 600 px host. With its width of 360, an x of
        // 420 would mean 180 / 360 = 0.5. One pixel is worth about 0.0028, so the tolerance of
        // 0.002 below allows for x being a whole number but not for a full pixel of lag.
        const double in = double(600 - drawer->x()) / drawer->width();
        QVERIFY(in > 0.0 && in < 1.0);
        QVERIFY(qAbs(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->opacity() - in) < 0.002);

        drawer->closeDrawer();
        QCOMPARE(aboutToClose.count(), 1);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(drawer->slideAnimation()->state(), QAbstractAnimation::Stopped);
        // The interrupted slide never arrived, so opened() must stay silent although closed() was
        // sent.
        QCOMPARE(opened.count(), 0);
        QVERIFY(drawer->isHidden());
        QVERIFY(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->isHidden());
        QVERIFY(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->isHidden());
    }

    // With the scrim on, a click outside closes the drawer and goes no further: the button beneath
    // the scrim must not react.
    void scrimReleaseClosesAndIsConsumed()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        auto *under = new QPushButton(QStringLiteral("Under"), m_host.get());
        // Covers x 20 to 139 and y 20 to 59. The drawer begins at x 240, so the later click at
        // (40, 40) lands on this button's area with just the scrim in between.
        under->setGeometry(20, 20, 120, 40);
        under->show();
        auto *inside = new QPushButton(QStringLiteral("Inside"), drawer->contentWidget());
        drawer->contentLayout()->addWidget(inside);
        QSignalSpy underClicked(under, &QPushButton::clicked);
        QSignalSpy insideClicked(inside, &QPushButton::clicked);
        drawer->setScrimEnabled(true);
        drawer->openDrawer();
        QVERIFY(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->isVisible());
        QCOMPARE(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->geometry(),
                 QRect(0, 0, 600, 400));

        // A click inside the drawer acts there and keeps it open.
        clickWindowAt(m_host.get(), inside->mapTo(m_host.get(), inside->rect().center()));
        QCOMPARE(insideClicked.count(), 1);
        QVERIFY(drawer->isOpen());

        // Attached after the inside click, so the count of 1 belongs to the scrim click alone.
        QSignalSpy closed(drawer, &SlideOverDrawer::closed);
        clickWindowAt(m_host.get(), QPoint(40, 40));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(underClicked.count(), 0);
    }

    // Without a scrim the drawer has to notice presses elsewhere in the application by itself and
    // close, while letting them through to the widget they were meant for.
    void outsidePressWithoutScrim()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        auto *outside = new QPushButton(QStringLiteral("Outside"), m_host.get());
        outside->setGeometry(20, 20, 120, 40);
        outside->show();
        auto *inside = new QPushButton(QStringLiteral("Inside"), drawer->contentWidget());
        drawer->contentLayout()->addWidget(inside);
        QSignalSpy outsideClicked(outside, &QPushButton::clicked);
        drawer->openDrawer();
        QVERIFY(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->isHidden());

        // A press on the drawer or a child of it leaves it open.
        clickWindowAt(m_host.get(), inside->mapTo(m_host.get(), inside->rect().center()));
        // With the drawer at x 240 to 599 and y 0 to 399 this is (595, 395), inside the 20 and 16
        // px content margins. The press therefore misses the button and tests the drawer's own
        // surface.
        clickWindowAt(m_host.get(), drawer->geometry().bottomRight() - QPoint(4, 4));
        QVERIFY(drawer->isOpen());

        QSignalSpy closed(drawer, &SlideOverDrawer::closed);
        clickWindowAt(m_host.get(), QPoint(40, 40));
        QCOMPARE(closed.count(), 1);
        // The press was not swallowed: the button took the click.
        QCOMPARE(outsideClicked.count(), 1);

        // Closed, the drawer no longer watches the application.
        clickWindowAt(m_host.get(), QPoint(40, 40));
        QCOMPARE(outsideClicked.count(), 2);
        QCOMPARE(closed.count(), 1);
    }

    // Geometry follows the host while the drawer is open, and a change of edge or shadow takes
    // effect at once, without closing and reopening.
    void followsHostResize()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        drawer->setEdgeShadowEnabled(true);
        drawer->openDrawer();
        m_host->resize(1200, 700);
        // Half of 1200 is 600, now above the minimum width, so the drawer fills the right half.
        // The check is retried, so it also holds if the resize is handled a little later.
        QTRY_COMPARE(drawer->geometry(), QRect(600, 0, 600, 700));
        QCOMPARE(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->geometry(),
                 QRect(0, 0, 1200, 700));
        // The shadow is an 18 px strip just outside the drawer's inner side: 600 - 18 = 582 for a
        // right-hand drawer. On the left edge it moves to the other side and starts at 600, where
        // the drawer ends.
        QCOMPARE(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->geometry(),
                 QRect(582, 0, 18, 700));
        QVERIFY(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->isVisible());

        drawer->setEdge(1);
        QCOMPARE(drawer->geometry(), QRect(0, 0, 600, 700));
        QCOMPARE(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->geometry(),
                 QRect(600, 0, 18, 700));
        drawer->setEdgeShadowEnabled(false);
        QVERIFY(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->isHidden());
    }

    // Events are sent straight to the drawer, so keyboard focus plays no part. A QKeyEvent starts
    // out accepted, so finding it not accepted proves that a handler refused it, and a closed
    // drawer leaves Escape to others.
    void escapeClosesOnlyWhileOpen()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        QSignalSpy closed(drawer, &SlideOverDrawer::closed);
        QKeyEvent early(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(drawer, &early);
        QVERIFY(!early.isAccepted());

        drawer->openDrawer();
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(drawer, &other);
        QVERIFY(drawer->isOpen());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(drawer, &escape);
        QVERIFY(escape.isAccepted());
        QVERIFY(!drawer->isOpen());
        QCOMPARE(closed.count(), 1);
    }

    // Active, visible players are raised over the scrim so that they aren't dimmed. A hidden one
    // is left out even while playing, as the last row checks. The state travels through the table
    // as an int and is cast back in the test.
    void playingPlayersStayAboveTheScrim_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("above");
        using S = player::Player::PlaybackState;
        QTest::newRow("idle") << int(S::Idle) << true << false;
        QTest::newRow("connecting") << int(S::Connecting) << true << true;
        QTest::newRow("playing") << int(S::Playing) << true << true;
        QTest::newRow("paused") << int(S::Paused) << true << true;
        QTest::newRow("buffering") << int(S::Buffering) << true << true;
        QTest::newRow("stopped") << int(S::Stopped) << true << false;
        QTest::newRow("ended") << int(S::Ended) << true << false;
        QTest::newRow("failed") << int(S::Error) << true << false;
        QTest::newRow("playing but hidden") << int(S::Playing) << false << false;
    }
    void playingPlayersStayAboveTheScrim()
    {
        QFETCH(int, state);
        QFETCH(bool, visible);
        QFETCH(bool, above);
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        // The variable has the same name as the namespace. This compiles because a name in front
        // of :: is looked up among namespaces and types, not variables.
        auto *player = new player::Player(m_host.get());
        player->setGeometry(10, 10, 200, 120);
        // State and visibility are set before opening, as the drawer picks the players to raise
        // when it opens.
        player->setPlaybackState(player::Player::PlaybackState(state));
        player->setVisible(visible);
        drawer->setScrimEnabled(true);
        drawer->openDrawer();

        QCOMPARE(SlideOverDrawer::activePlayers(m_host.get()).contains(player), above);
        QCOMPARE(stackedAbove(player, named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")), above);
        // The slide's end and the close ask the playing ones to repaint.
        QCOMPARE(player->repaints(), above ? 1 : 0);
        drawer->closeDrawer();
        QCOMPARE(player->repaints(), above ? 2 : 0);
    }

    // An open drawer must take on the new theme without being reopened. The scrim is judged by its
    // painted pixels, the shadow by the pixmap in its label.
    void themeSwitchRecolours()
    {
        SlideOverDrawer *drawer = makeDrawer();
        QVERIFY(drawer);
        drawer->setScrimEnabled(true);
        drawer->openDrawer();
        QCOMPARE(named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim")->opacity(), 1.0);
        const QColor lightShadow = theme::drawerShadowColor();
        // Kept from before the switch: a different cacheKey() afterwards shows that the pixmap was
        // really replaced and not just left as it was.
        const qint64 lightKey = named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->pixmap().cacheKey();
        // The mask drops the alpha byte, so the comparison is about the hue of the shadow and not
        // its strength.
        QCOMPARE(
            QColor(testsupport::ink(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->pixmap())).rgb()
                & 0xffffff,
            lightShadow.rgb() & 0xffffff);

        theme::applyTheme(QStringLiteral("dark"));
        const QColor scrim = theme::parseColor(theme::current()->scrim);
        // The scrim colour may be translucent, so it is painted on white and compared with the
        // same colour blended over white.
        const QImage painted = testsupport::paintedAlone(
            *named<xui::DrawerScrim>(drawer->parentWidget(), "SlideOverDrawerScrim"), Qt::white);
        QVERIFY(testsupport::nearColour(painted.pixelColor(5, 5), testsupport::over(Qt::white, scrim)));
        QVERIFY(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->pixmap().cacheKey() != lightKey);
        QCOMPARE(
            QColor(testsupport::ink(named<QLabel>(drawer->parentWidget(), "SlideOverDrawerEdgeShadow")->pixmap())).rgb()
                & 0xffffff,
            theme::drawerShadowColor().rgb() & 0xffffff);
    }

    void grabs()
    {
        SlideOverDrawer *drawer = makeDrawer(QSize(900, 520));
        QVERIFY(drawer);
        // The layout is installed on the host while the drawer is already its child. The drawer
        // isn't added to it, so it keeps placing itself.
        auto *page = new QVBoxLayout(m_host.get());
        page->addWidget(new xui::Text(QStringLiteral("The page under the drawer"), xui::Text::H4, m_host.get()));
        page->addStretch();
        // addWidget() moves the text to the widget that owns the content layout, so the parent
        // given here is just a starting point.
        drawer->contentLayout()->addWidget(new xui::Text(QStringLiteral("Guide"), xui::Text::H5, drawer));
        drawer->contentLayout()->addWidget(
            new xui::Text(QStringLiteral("Programmes of the channel appear here."), xui::Text::Body, drawer));
        drawer->contentLayout()->addStretch();
        drawer->setScrimEnabled(true);
        drawer->openDrawer();
        const testsupport::Grabs grabs =
            testsupport::saveGrabs(m_host.get(), QStringLiteral("drawer-right-scrim-shadow"));
        // The drawer's texts whole, the drawer at the right over the dimmed page.
        QVERIFY(testsupport::textsReadable(drawer));
        // QRect::right() is the last column inside, one less than left plus width. A 450 px drawer
        // in the 900 px host ends at 899.
        QCOMPARE(drawer->geometry().right(), m_host->width() - 1);
        // Two sample points, one in the lower part of the drawer and one near the left border of
        // the page at two thirds of its height, away from the headings at the top of each.
        QVERIFY(testsupport::showsOpenDrawer(grabs, m_host.get(),
                                             drawer->geometry().center() + QPoint(0, drawer->height() / 3),
                                             QPoint(4, m_host->height() * 2 / 3)));
    }
};

// The test class has Q_OBJECT but is declared in a .cpp file, so its moc output has to be included
// after it.
QTEST_MAIN(TestSlideOverDrawer)
#include "tst_slideoverdrawer.moc"
