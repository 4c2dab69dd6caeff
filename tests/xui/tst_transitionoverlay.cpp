/*
 * Drives the overlay that covers a window during a switch, checking its showing, immediate and
 * delayed fades, override cursor, scrim and spinner. QtTest runs init() before each test to build
 * a fresh window with a hidden overlay as its child, and cleanup() afterwards to destroy both and
 * reset the cursor stack and theme. Animations are instant by default, so a fade ends without
 * waiting. Tests that look at a fade midway turn that off and move the animation's clock by hand.
 */
#include <memory>

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/spinner.h"
#include "xui/text.h"
#include "xui/transitionoverlay.h"

using testsupport::named;

using xui::TransitionOverlay;

namespace {

// How many override cursors are stacked on the application.
int overrideDepth()
{
    // Qt offers no count of stacked cursors, so this pops until overrideCursor() returns null and
    // counts the pops.
    int depth = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    // The same number goes back on the stack, so measuring changes no depth and the overlay still
    // has its entry to pop when it hides.
    for (int i = 0; i < depth; ++i)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    return depth;
}

} // namespace

class TestTransitionOverlay : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owns the overlay too, through QObject parentage; m_overlay only borrows it and must be
    // nulled once either of them is gone.
    std::unique_ptr<QWidget> m_window;
    TransitionOverlay *m_overlay = nullptr;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }

    void init()
    {
        // Set before every test because some tests switch it off and do not switch it back.
        xui::setAnimationsInstant(true);
        m_window = std::make_unique<QWidget>();
        m_window->resize(640, 420);
        m_overlay = new TransitionOverlay(QStringLiteral("Switching"), m_window.get());
        // No layout manages the overlay, so its size is given by hand. The window must really be
        // on screen, as isVisible() on a child is false while its parent is hidden.
        m_overlay->setGeometry(m_window->rect());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Deletes the overlay as well, so any cursor it still holds is released before the loop
        // below.
        m_window.reset();
        m_overlay = nullptr;
        // A failing check returns from its test early and may leave cursors behind; draining them
        // lets the next test count from zero.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        theme::applyTheme(QStringLiteral("light"));
    }

    void startsHidden()
    {
        // Showing a window also shows children that were not explicitly hidden, so this holds only
        // if the overlay hid itself before init() showed the window.
        QVERIFY(m_overlay->isHidden());
        QCOMPARE(m_overlay->opacity(), 0.0);
        QCOMPARE(m_overlay->text(), QStringLiteral("Switching"));
        QCOMPARE(m_overlay->spinner()->width(), 40);
        QCOMPARE(m_overlay->spinner()->lineWidth(), 3.0);
        QCOMPARE(m_overlay->fadeAnimation()->duration(), 150);
        QCOMPARE(overrideDepth(), 0);
    }

    void showCoversWithTheArrow()
    {
        // Created after the overlay, this sibling starts above it in the stacking order.
        // showOverlay() has to raise the overlay, which moves it to the end of the parent's child
        // list, as checked further down.
        auto *below = new QWidget(m_window.get());
        below->setGeometry(10, 10, 50, 50);
        below->show();
        m_overlay->showOverlay();
        QVERIFY(m_overlay->isVisible());
        QCOMPARE(m_overlay->opacity(), 1.0);
        QVERIFY(m_overlay->spinner()->isVisible());
        QVERIFY(m_overlay->spinner()->isRunning());
        QVERIFY(m_overlay->isTitleBarDimmed());
        QCOMPARE(m_window->children().last(), m_overlay);
        QCOMPARE(overrideDepth(), 1);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    }

    void cursorStaysBalanced()
    {
        m_overlay->showOverlay();
        // A second show while already up must not push a second cursor, since one hide gives back
        // only one.
        m_overlay->showOverlay();
        QCOMPARE(overrideDepth(), 1);
        m_overlay->fadeOutNow();
        QVERIFY(m_overlay->isHidden());
        QVERIFY(!m_overlay->isTitleBarDimmed());
        QVERIFY(!m_overlay->isCursorOverridden());
        QCOMPARE(overrideDepth(), 0);
        // Shown again, the same one cursor is pushed again and given back again.
        m_overlay->showOverlay();
        QCOMPARE(overrideDepth(), 1);
        m_overlay->fadeOut();
        QCOMPARE(overrideDepth(), 0);
    }

    void destroyedWhileShownGivesTheCursorBack()
    {
        m_overlay->showOverlay();
        QCOMPARE(overrideDepth(), 1);
        // Skips every fade, so the destructor has to restore the cursor. Deleting a child also
        // detaches it from its parent, so the window will not delete it again in cleanup().
        delete m_overlay;
        m_overlay = nullptr;
        QCOMPARE(overrideDepth(), 0);
    }

    void hiddenOverlayIgnoresFades()
    {
        // A request made while hidden must leave no timer running, or it could fire during a later
        // show and take down a veil nobody asked to remove.
        m_overlay->fadeOutLater();
        QVERIFY(!m_overlay->isFadeScheduled());
        QVERIFY(!named<QTimer>(m_overlay, "fadeDelayTimer")->isActive());
        m_overlay->fadeOutNow();
        QCOMPARE(m_overlay->fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(m_overlay->isHidden());
        QCOMPARE(overrideDepth(), 0);
    }

    void delayedFadeIsScheduledOnce()
    {
        m_overlay->showOverlay();
        m_overlay->fadeOutLater();
        QTimer *delay = named<QTimer>(m_overlay, "fadeDelayTimer");
        QVERIFY(delay->isActive());
        QCOMPARE(delay->interval(), 500);
        // Taken before the repeated requests: a restarted timer would climb back towards 500 ms,
        // while an untouched one can only count down.
        const int remaining = delay->remainingTime();
        m_overlay->fadeOutLater();
        m_overlay->fadeOutLater();
        QVERIFY(m_overlay->isFadeScheduled());
        // Not restarted by the later calls.
        QVERIFY(delay->remainingTime() <= remaining);
        QVERIFY(m_overlay->isVisible());

        // Restarting with a zero interval saves the half-second wait. The timeout still needs a
        // turn of the event loop, hence the polling check that follows.
        delay->start(0);
        QTRY_VERIFY(m_overlay->isHidden());
        QVERIFY(!m_overlay->isFadeScheduled());
        QCOMPARE(overrideDepth(), 0);
    }

    // A veil shown for the next switch stays until that switch asks it to go:
    // the delayed fade the previous load asked for is dropped.
    void showAgainDropsAnEarlierDelayedFade()
    {
        m_overlay->showOverlay();
        m_overlay->fadeOutLater();
        QTimer *delay = named<QTimer>(m_overlay, "fadeDelayTimer");
        QVERIFY(delay->isActive());
        m_overlay->showOverlay();
        // The timer and the scheduled flag must be cleared together; a flag left set would make
        // the next fadeOutLater() look like a repeat.
        QVERIFY(!delay->isActive());
        QVERIFY(!m_overlay->isFadeScheduled());
        // The new switch's own request still works.
        m_overlay->fadeOutLater();
        QVERIFY(delay->isActive());
        delay->start(0);
        QTRY_VERIFY(m_overlay->isHidden());
        QCOMPARE(overrideDepth(), 0);
    }

    void showDuringTheFadeStaysUp()
    {
        // With instant animations the fade would be over before its running state could be seen.
        xui::setAnimationsInstant(false);
        m_overlay->showOverlay();
        m_overlay->fadeOutNow();
        QVariantAnimation *fade = m_overlay->fadeAnimation();
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
        // The spinner goes as soon as the fade starts; only the veil fades gradually.
        QVERIFY(m_overlay->spinner()->isHidden());
        // 100 ms of the 150 ms fade, so the opacity lies strictly between its two ends.
        fade->setCurrentTime(100);
        QVERIFY(m_overlay->opacity() > 0.0 && m_overlay->opacity() < 1.0);

        m_overlay->showOverlay();
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(m_overlay->opacity(), 1.0);
        QVERIFY(m_overlay->spinner()->isVisible());
        // A later fade runs from full opacity and is the one that hides it.
        m_overlay->fadeOutNow();
        // Starting at 1.0 shows that the partial opacity of the interrupted fade was not carried
        // over.
        QCOMPARE(fade->startValue().toDouble(), 1.0);
        // Jumping to the full duration finishes the animation within this call, so the hiding and
        // the cursor's return can be checked at once.
        fade->setCurrentTime(150);
        QVERIFY(m_overlay->isHidden());
        QCOMPARE(overrideDepth(), 0);
        // After an interrupted and a completed fade, one more show must again hold exactly one
        // cursor.
        m_overlay->showOverlay();
        QCOMPARE(overrideDepth(), 1);
    }

    void veilFollowsTheScrimAlpha()
    {
        m_overlay->showOverlay();
        const QColor scrim = theme::parseColor(theme::current()->scrim);
        QImage painted = testsupport::paintedAlone(*m_overlay);
        // Over nothing, the veil is the scrim colour itself: the theme's alpha at full opacity.
        const QColor veil = painted.pixelColor(4, 4);
        // Image alpha may be stored in 8 bits, in steps of about 0.004, so a tolerance of 0.01
        // allows for rounding.
        QVERIFY(qAbs(veil.alphaF() - scrim.alphaF()) < 0.01);

        xui::setAnimationsInstant(false);
        m_overlay->fadeOutNow();
        // Half of the 150 ms. The check below only asks for an alpha between nothing and the
        // scrim's own, so it does not depend on the easing curve.
        m_overlay->fadeAnimation()->setCurrentTime(75);
        painted = testsupport::paintedAlone(*m_overlay);
        const double alpha = painted.pixelColor(4, 4).alphaF();
        QVERIFY(alpha > 0.0 && alpha < scrim.alphaF());
        m_overlay->fadeAnimation()->setCurrentTime(150);
        QCOMPARE(m_overlay->opacity(), 0.0);
        QVERIFY(m_overlay->isHidden());
    }

    // Switched while the overlay is away, the spinner has the accent as the
    // overlay shows; switched while it shows, at once.
    void spinnerFollowsTheAccent()
    {
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(10)); }));
        m_overlay->showOverlay();
        // The expected accent is read after each switch, so the test holds no colour values of its
        // own.
        QCOMPARE(m_overlay->spinner()->color(), testsupport::accentColour());
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Id(0)); }));
        QCOMPARE(m_overlay->spinner()->color(), testsupport::accentColour());
    }

    void grabs()
    {
        // The overlay is left out of this layout and keeps the whole-window geometry from init().
        // The text is created later and would otherwise lie above it, so the overlay has to be
        // raised.
        auto *layout = new QVBoxLayout(m_window.get());
        layout->addWidget(new xui::Text(QStringLiteral("The playlist page being left"), xui::Text::H4, m_window.get()));
        layout->addStretch();
        m_overlay->showOverlay();
        m_overlay->raise();
        // A stopped spinner at a fixed angle makes the saved pictures repeatable.
        m_overlay->spinner()->stop();
        m_overlay->spinner()->setAngle(120);
        const testsupport::Grabs grabs = testsupport::saveGrabs(m_window.get(), QStringLiteral("transition-overlay"));
        // The page's text whole under the theme's scrim, laid over the whole window.
        QVERIFY(testsupport::textsReadable(m_window.get()));
        // A callable rather than a fixed colour, because the window colour and the scrim both
        // depend on the theme in force when it is called.
        const auto veiled = [this] {
            return testsupport::over(m_window->palette().color(QPalette::Window),
                                     theme::parseColor(theme::current()->scrim));
        };
        // Opposite corners, (4, 4) and (636, 416) in a 640 by 420 window, show that the veil
        // reaches across the whole window.
        for (const QPoint &at : {QPoint(4, 4), QPoint(m_window->width() - 4, m_window->height() - 4)})
            QVERIFY(testsupport::grabsShowAt(grabs, at, veiled));
    }
};

QTEST_MAIN(TestTransitionOverlay)
#include "tst_transitionoverlay.moc"
