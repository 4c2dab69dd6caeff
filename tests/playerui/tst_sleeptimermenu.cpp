/*
 * Drives the sleep timer menu through its widgets and checks what the user sees and what happens
 * to the timer. Most tests pass the menu a timer whose clock is a plain variable, so hours go by
 * without waiting; popupAbove takes no timer, which is why cleanup also cancels the shared
 * instance. Widgets are looked up by object name, clicked, and then compared by text, state or
 * geometry. Menus opened as popups delete themselves on close, and that deletion is deferred, so a
 * test must flush the pending deletions before it can check that the menu is gone.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "player/engine/sleeptimer.h"
#include "player/ui/pagecontrols/sleeptimermenu.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/toast.h"

using testsupport::nearColour;
using xui::SleepTimerMenu;

namespace {

// Start of the test clock, in milliseconds. It is fixed so that tests using Clocked do not depend
// on the time of day.
constexpr qint64 kStart = 1'700'000'000'000;

QColor c(const char *text)
{
    return theme::parseColor(text);
}

QRect screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A sleep timer on a clock the test sets.
struct Clocked {
    // Declared before the timer because members are initialised in this order, and the timer's
    // clock function reads it.
    qint64 now = kStart;
    // The clock function captures this and reads now at each call, so a test moves time by
    // changing now. A copied or moved Clocked would leave the function pointing at the old object;
    // keep it in place.
    player::SleepTimer timer{nullptr, player::SleepTimer::Config{[this] { return now; }}};

    // Armed with `seconds` left.
    void armWithLeft(int seconds)
    {
        // Arms for 480 minutes and then moves the clock close to the end. For 61 seconds left, the
        // clock advances 28,800,000 - 61,000 = 28,739,000 ms. The argument can therefore go up to
        // 28,800 seconds, where the clock does not move at all.
        timer.arm(480);
        now += 480 * 60'000 - qint64(seconds) * 1000;
    }
};

// Lists the button texts in the menu's own order. Other tests pick presets by index, so that order
// matters to them too.
QStringList presetTexts(const SleepTimerMenu &menu)
{
    QStringList texts;
    for (QPushButton *button : menu.presetButtons())
        texts << button->text();
    return texts;
}

// A menu on the window, shown as a popup and deleted when it closes.
SleepTimerMenu *openMenu(QWidget *window, player::SleepTimer *timer)
{
    // The window is only a parent and is not shown here. Once the menu has closed and deferred
    // deletions have run, the returned pointer dangles, so callers track it with a QPointer.
    window->resize(640, 400);
    auto *menu = new SleepTimerMenu(window, timer);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popupAt(screen().topLeft() + QPoint(100, 100));
    return menu;
}

// Gives null for no toast and also for two or more, so one QVERIFY on the result checks both that
// a toast appeared and that it was not doubled. Only direct children of the host count.
xui::Toast *onlyToast(QWidget *host)
{
    const QList<xui::Toast *> toasts = host->findChildren<xui::Toast *>(Qt::FindDirectChildrenOnly);
    return toasts.size() == 1 ? toasts.first() : nullptr;
}

} // namespace

class TestSleepTimerMenu : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        // Without running animations, the checks can read the final state straight after a click.
        xui::setAnimationsInstant(true);
        theme::applyTheme(QStringLiteral("light"));
    }
    // Qt Test calls this after every test function and every data row. Closing a window with
    // delete-on-close only posts its deletion, and no event loop runs in between, so the deletions
    // are sent by hand. The theme is put back because onScreen leaves the dark one applied.
    void cleanup()
    {
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        player::SleepTimer::instance()->cancel();
        theme::applyTheme(QStringLiteral("light"));
    }

    // The menu is built but not shown, so isVisible would be false for every child. isHidden tells
    // an explicitly hidden child from one that merely waits for its parent to be shown.
    void idle()
    {
        Clocked clock;
        QWidget window;
        SleepTimerMenu menu(&window, &clock.timer);
        QCOMPARE(menu.objectName(), QStringLiteral("SleepTimerMenu"));
        QCOMPARE(menu.minimumWidth(), 264);
        QCOMPARE(menu.parentWidget(), &window);
        QVERIFY(testsupport::named<QLabel>(&menu, "SleepTimerStatus")->isHidden());
        QVERIFY(testsupport::named<xui::Button>(&menu, "SleepTimerTurnOff")->isHidden());
        QVERIFY(!testsupport::named<xui::Button>(&menu, "SleepTimerApply")->isHidden());
        // With no timer running, the stepper starts at 60 minutes, which the value label writes as
        // "1h".
        QCOMPARE(menu.minutes(), 60);
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerValue")->text(), QStringLiteral("1h"));
        QCOMPARE(presetTexts(menu), (QStringList{QStringLiteral("30m"), QStringLiteral("45m"), QStringLiteral("1h"),
                                                 QStringLiteral("2h"), QStringLiteral("3h")}));
        QVERIFY(menu.findChild<QLabel *>() != nullptr);
        QVERIFY(menu.findChild<QWidget *>(QStringLiteral("SleepTimerStepper")));
        QCOMPARE(testsupport::named<xui::Button>(&menu, "SleepTimerApply")->text(), QStringLiteral("Apply"));
        QCOMPARE(testsupport::named<xui::Button>(&menu, "SleepTimerTurnOff")->text(), QStringLiteral("Turn off"));
        QCOMPARE(testsupport::named<xui::Button>(&menu, "SleepTimerApply")->variant(), xui::Button::Primary);
        QCOMPARE(testsupport::named<xui::Button>(&menu, "SleepTimerTurnOff")->variant(), xui::Button::Ghost);
        QCOMPARE(testsupport::named<xui::Button>(&menu, "SleepTimerApply")->buttonSize(), xui::Button::Small);
        QVERIFY(menu.findChild<QWidget *>(QStringLiteral("PopupMenuDivider")));
        // The hint is searched for by its text among all labels, and the same label must also wrap
        // its words.
        bool hint = false;
        for (QLabel *label : menu.findChildren<QLabel *>())
            hint =
                hint || (label->text() == QStringLiteral("Playback stops when the timer ends.") && label->wordWrap());
        QVERIFY(hint);
    }

    // Opened on a running timer: the time left, and the stepper on the next
    // step of 5 minutes at or above it.
    void armed_data()
    {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("minutes");
        // 52 min 10 s is rounded up to whole minutes for the status, giving 53, and the stepper
        // goes on to the next multiple of 5, giving 55.
        QTest::newRow("52 min 10 s") << 52 * 60 + 10 << QStringLiteral("Stops in 53m") << 55;
        QTest::newRow("61 s") << 61 << QStringLiteral("Stops in 2m") << 5;
        QTest::newRow("7 min 10 s") << 7 * 60 + 10 << QStringLiteral("Stops in 8m") << 10;
        QTest::newRow("exactly 20 min") << 20 * 60 << QStringLiteral("Stops in 20m") << 20;
        // Even 3 seconds read as a full minute, and the stepper stands at 5, its lowest value.
        QTest::newRow("a few seconds") << 3 << QStringLiteral("Stops in 1m") << 5;
        // The upper end: 480 minutes is both the full time left and the stepper's highest value.
        QTest::newRow("8 hours") << 480 * 60 << QStringLiteral("Stops in 8h") << 480;
    }
    void armed()
    {
        QFETCH(int, secondsLeft);
        QFETCH(QString, status);
        QFETCH(int, minutes);
        Clocked clock;
        clock.armWithLeft(secondsLeft);
        // Checks the set-up itself, so that a wrong clock is not mistaken for a wrong menu.
        QCOMPARE(clock.timer.remainingSeconds(), secondsLeft);
        QWidget window;
        SleepTimerMenu menu(&window, &clock.timer);
        QVERIFY(!testsupport::named<QLabel>(&menu, "SleepTimerStatus")->isHidden());
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerStatus")->text(), status);
        QVERIFY(!testsupport::named<xui::Button>(&menu, "SleepTimerTurnOff")->isHidden());
        QCOMPARE(menu.minutes(), minutes);
        // The expected text comes from the timer's own formatter, which ties the label to that
        // format instead of repeating it here.
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerValue")->text(),
                 player::SleepTimer::formatRemaining(minutes * 60));
        // A snapshot: it does not count down.
        clock.now += 60'000;
        // The signal is emitted by hand after a minute has passed on the clock. In the 3 second
        // row the end time is already behind, and the status must still read "Stops in 1m".
        emit clock.timer.changed();
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerStatus")->text(), status);
    }

    // Walks the stepper to both ends of its range, 5 and 480 minutes, and checks that a button is
    // disabled at its own end and enabled again once the value moves away.
    void stepper()
    {
        Clocked clock;
        QWidget window;
        SleepTimerMenu menu(&window, &clock.timer);
        QVERIFY(testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->isEnabled());
        QVERIFY(testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->isEnabled());
        QCOMPARE(testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->text(), QStringLiteral("-"));
        QCOMPARE(testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->text(), QStringLiteral("+"));
        QCOMPARE(testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->size(), QSize(28, 28));
        QCOMPARE(testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->focusPolicy(), Qt::NoFocus);
        testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->click();
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerValue")->text(), QStringLiteral("1h 5m"));
        // From 65 minutes, twelve clicks of 5 reach the minimum. The other eight land on a
        // disabled button and must not take the value lower.
        for (int i = 0; i < 20; ++i)
            testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->click();
        QCOMPARE(menu.minutes(), 5);
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerValue")->text(), QStringLiteral("5m"));
        QVERIFY(!testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->isEnabled());
        QVERIFY(testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->isEnabled());

        menu.presetButtons().at(4)->click(); // 3h
        QCOMPARE(menu.minutes(), 180);
        QVERIFY(testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->isEnabled());
        // From 180 minutes, 60 clicks reach 480; the last ten must change nothing.
        for (int i = 0; i < 70; ++i)
            testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->click();
        QCOMPARE(menu.minutes(), 480);
        QCOMPARE(testsupport::named<QLabel>(&menu, "SleepTimerValue")->text(), QStringLiteral("8h"));
        QVERIFY(!testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->isEnabled());
        // A preset chosen at the upper end must also enable the plus button again, not just set
        // the value.
        menu.presetButtons().at(0)->click();
        QCOMPARE(menu.minutes(), 30);
        QVERIFY(testsupport::named<QPushButton>(&menu, "SleepTimerMinus")->isEnabled());
        QVERIFY(testsupport::named<QPushButton>(&menu, "SleepTimerPlus")->isEnabled());
        // Presets and the stepper arm nothing.
        QVERIFY(!clock.timer.isActive());
    }

    void applyArmsAndConfirms()
    {
        Clocked clock;
        QWidget window;
        SleepTimerMenu *menu = openMenu(&window, &clock.timer);
        // Becomes null when the menu is destroyed, which is how the test sees the deletion without
        // touching a dead pointer.
        QPointer<SleepTimerMenu> alive(menu);
        testsupport::named<QPushButton>(menu, "SleepTimerPlus")->click();
        // Attached after the stepper click and before Apply, so the count of one belongs to Apply
        // alone.
        QSignalSpy changed(&clock.timer, &player::SleepTimer::changed);
        testsupport::named<xui::Button>(menu, "SleepTimerApply")->click();
        QVERIFY(clock.timer.isActive());
        // The default 60 plus one step of 5. The clock stands still, so the remaining time is
        // exactly 65 * 60 seconds.
        QCOMPARE(clock.timer.minutes(), 65);
        QCOMPARE(clock.timer.remainingSeconds(), 65 * 60);
        QCOMPARE(changed.count(), 1);
        xui::Toast *toast = onlyToast(&window);
        QVERIFY(toast);
        QCOMPARE(toast->text(), QStringLiteral("Playback will stop in 1h 5m."));
        QCOMPARE(toast->kind(), xui::Toast::Info);
        QCOMPARE(toast->findChild<QTimer *>(QStringLiteral("toastTimer"))->interval(), 3000);
        // Apply closes the menu, but its deletion is still waiting as a posted event; without this
        // line the QPointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    void turnOffCancelsAndConfirms()
    {
        Clocked clock;
        // The timer must be running before the menu is built, because the menu shows Turn off only
        // if it finds an active timer.
        clock.armWithLeft(600);
        QWidget window;
        SleepTimerMenu *menu = openMenu(&window, &clock.timer);
        QPointer<SleepTimerMenu> alive(menu);
        testsupport::named<xui::Button>(menu, "SleepTimerTurnOff")->click();
        QVERIFY(!clock.timer.isActive());
        // The toast is looked for under the window and not under the menu, since the menu is about
        // to be deleted.
        xui::Toast *toast = onlyToast(&window);
        QVERIFY(toast);
        QCOMPARE(toast->text(), QStringLiteral("Sleep timer turned off."));
        QCOMPARE(toast->kind(), xui::Toast::Info);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    // Closing any other way changes nothing.
    void escapeChangesNothing()
    {
        Clocked clock;
        QWidget window;
        SleepTimerMenu *menu = openMenu(&window, &clock.timer);
        QPointer<SleepTimerMenu> alive(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Picks 2h without applying it, so there is a pending choice that Escape has to drop.
        menu->presetButtons().at(3)->click();
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        QVERIFY(!clock.timer.isActive());
        // Searches the whole tree under the window, not just direct children, so a toast placed
        // deeper would also be noticed.
        QVERIFY(window.findChildren<xui::Toast *>().isEmpty());
    }

    void popupAbove_data()
    {
        QTest::addColumn<QPoint>("at"); // negative: from the right of the available area
        QTest::addColumn<QString>("where");
        // The rows put the anchor in the middle of the available area and then against its top,
        // right and left edges, where the menu no longer fits above or centred. The row name is
        // for the log; the column "where" selects the expected geometry.
        QTest::newRow("middle") << QPoint(400, 450) << QStringLiteral("above");
        QTest::newRow("top of the screen") << QPoint(400, 0) << QStringLiteral("pushed down");
        QTest::newRow("right edge") << QPoint(-36, 450) << QStringLiteral("shifted left");
        QTest::newRow("left edge") << QPoint(0, 450) << QStringLiteral("shifted right");
    }
    void popupAbove()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, where);
        // Without an anchor there is nothing to place the menu above, so the result is null.
        QCOMPARE(SleepTimerMenu::popupAbove(nullptr), nullptr);

        const QRect area = screen();
        QWidget window;
        // Without a frame, the position given to move is also the position of the window's
        // content, and the 36 x 36 anchor filling it lands exactly at the wanted point.
        window.setWindowFlag(Qt::FramelessWindowHint);
        auto *anchor = new QPushButton(&window);
        anchor->setGeometry(0, 0, 36, 36);
        window.resize(36, 36);
        // QRect::right() is the last column inside the area, hence the + 1. With an area from 0 to
        // 1919, an x of -36 gives 1884, and the 36 pixel window ends flush at 1919.
        window.move(at.x() >= 0 ? area.left() + at.x() : area.right() + 1 + at.x(), area.top() + at.y());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SleepTimerMenu *menu = SleepTimerMenu::popupAbove(anchor);
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(menu->parentWidget(), &window);
        const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        const QRect geometry = menu->geometry();
        // With no room above, the menu starts at the top of the area. Otherwise it ends 4 pixels
        // above the anchor; bottom() is the last row inside the rectangle, so 1 is added to get
        // the edge.
        if (where == QLatin1String("pushed down"))
            QCOMPARE(geometry.top(), area.top());
        else
            QCOMPARE(geometry.bottom() + 1, anchorRect.top() - 4);
        // At the right edge the menu stops one pixel short, as right() is the last column inside:
        // for an area from 0 to 1919 and a width of 264, left is 1655 and the last column 1918.
        // Away from the side edges the menu is centred on the anchor, 18 being half of its 36
        // pixels.
        if (where == QLatin1String("shifted left"))
            QCOMPARE(geometry.left(), area.right() - geometry.width());
        else if (where == QLatin1String("shifted right"))
            QCOMPARE(geometry.left(), area.left());
        else
            QCOMPARE(geometry.left(), anchorRect.left() + 18 - geometry.width() / 2);
    }

    void onScreen()
    {
        Clocked clock;
        QWidget window;
        SleepTimerMenu idle(&window, &clock.timer);
        // The idle menu is built and grabbed before the clock is armed. A menu takes its state
        // from the timer when it is built, so the same clock serves both.
        const testsupport::Grabs idleGrabs = testsupport::saveGrabs(&idle, QStringLiteral("idle"));
        clock.armWithLeft(52 * 60 + 10);
        SleepTimerMenu armed(&window, &clock.timer);
        const testsupport::Grabs armedGrabs = testsupport::saveGrabs(&armed, QStringLiteral("armed"));
        // The images for both themes already exist. The theme is applied again so that the
        // expected colours are read from the theme the image was drawn in.
        for (bool dark : {false, true}) {
            theme::applyTheme(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const theme::Theme *t = theme::current();
            const QImage image = (dark ? armedGrabs.dark : armedGrabs.light).convertToFormat(QImage::Format_ARGB32);
            // The panel in cardBg, the status line in the accent, the stepper's inset.
            QVERIFY(nearColour(image.pixel(image.width() / 2, 10), c(t->cardBg), 6));
            // The label's rectangle is mapped into the menu's coordinates, which are then used
            // directly as image pixels.
            const QRect status(testsupport::named<QLabel>(&armed, "SleepTimerStatus")->mapTo(&armed, QPoint(0, 0)),
                               testsupport::named<QLabel>(&armed, "SleepTimerStatus")->size());
            QVERIFY(testsupport::showsColour(image.copy(status), testsupport::accentColour(), 60));
            QWidget *box = armed.findChild<QWidget *>(QStringLiteral("SleepTimerStepper"));
            const QPoint inside = box->mapTo(&armed, QPoint(40, 4));
            QVERIFY(nearColour(image.pixel(inside), c(t->insetBg), 6));
            // The idle menu hides its status line and Turn off button, so it must come out shorter
            // than the armed one.
            QVERIFY((dark ? idleGrabs.dark : idleGrabs.light).height() < image.height());
        }
    }
};

// Supplies main with a QApplication. The test class is declared in this source, so the moc output
// has to be included after it.
QTEST_MAIN(TestSleepTimerMenu)
#include "tst_sleeptimermenu.moc"
