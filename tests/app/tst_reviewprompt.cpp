/*
 * Drives the signed-in window against a local account service double and checks when the rating
 * dialog appears by itself. A test stores its settings, opens a playlist page, emits
 * allTabsBrowsed and then runs the window's waiting timers out by hand instead of sitting through
 * them. Answers for dialogs are queued beforehand, so a layer that opens is checked and rejected
 * at once. What happened is read back from the count of presented layers, the stored decline
 * counter and the log.
 */
#include <memory>

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/pagestack.h"
#include "session/offlinemode.h"
#include "app/sidebar.h"
#include "appwindowfixture.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/sidedialogs/reportissuedialog.h"
#include "pages/sidedialogs/reviewdialog.h"
#include "pages/sidedialogs/speedtestdialog.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/unwritablesettings.h"
#include "support/waitbounds.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/layerwidget.h"

using testsupport::named;

using testsupport::AccountServiceDouble;
using testsupport::LayerAnswers;

namespace {

// Spelled out rather than taken from the app, so a change of the stored key makes these tests
// fail.
const QString kDeclines = QStringLiteral("review/auto_prompt_declines");
// When true, the prompt stays away even with no declines counted.
const QString kSubmitted = QStringLiteral("review/submitted");

} // namespace

// The automatic review prompt and the side dialogs of the signed-in window.
class TestReviewPrompt : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Has to outlive the window, whose client config is made from it.
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<AppWindow> m_window;
    // Queue of answers for layers that are about to open; it also counts the layers presented and
    // those left unanswered.
    std::unique_ptr<LayerAnswers> m_answers;

    // Signed in, with a playlist's page showing in the active window.
    bool openPlaylistPage()
    {
        // The token has to be stored before the window is built, because the window is expected to
        // come up signed in. The helper returns false instead of using QVERIFY, which expands to a
        // bare return and does not compile in a function returning bool; callers wrap the call in
        // QVERIFY.
        QSettings settings;
        settings.setValue(accountkeys::kAccessToken, m_service->issueToken());
        settings.sync();
        m_window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service));
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        // The entries arrive from the service after the window is shown, and first() on an empty
        // list is not allowed, so this wait must precede opening the playlist.
        if (!QTest::qWaitFor([dashboard] { return !dashboard->navEntries().isEmpty(); }, testsupport::workWaitMs()))
            return false;
        dashboard->openPlaylist(dashboard->navEntries().first().first);
        if (!QTest::qWaitFor(
                [this] {
                    return testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage")
                        ->isVisible();
                },
                testsupport::workWaitMs()))
            return false;
        QApplication::setActiveWindow(m_window.get());
        return QTest::qWaitForWindowActive(m_window.get());
    }

    // Finds a running timer by object name anywhere below the window. Stopped timers of the same
    // name are passed over, and the result is null when none is running, which the tests use as
    // proof that nothing is scheduled.
    QPointer<QTimer> activeTimer(const char *name) const
    {
        const QList<QTimer *> timers = m_window->findChildren<QTimer *>(QLatin1String(name));
        for (QTimer *timer : timers) {
            if (timer->isActive())
                return timer;
        }
        return nullptr;
    }

    // Lets the named waiting timer of the prompt run out now.
    void fire(const char *name)
    {
        // A QPointer, because the timeout handler may delete the timer. The final wait then
        // accepts either a vanished timer or a stopped one.
        QPointer<QTimer> timer;
        QTRY_VERIFY_WITH_TIMEOUT((timer = activeTimer(name)), testsupport::workWaitMs());
        // Restarting with 0 keeps the timer's connections and makes it time out on the next pass
        // of the event loop, so the real handler runs without the real delay.
        timer->start(0);
        QTRY_VERIFY(!timer || !timer->isActive());
    }

private slots:
    void initTestCase()
    {
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
        // Layers open and close without transitions, so the waits in the tests are not spent on
        // animation.
        xui::setAnimationsInstant(true);
        // Windows are closed between tests; with the default setting, closing the last one could
        // make the application quit in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        appwindowtest::installFakeEngine();
    }

    // Runs before each data row as well as before each plain test, so no row sees the counter, the
    // service or the answers of the one before.
    void init()
    {
        m_service = std::make_unique<AccountServiceDouble>();
        QVERIFY(m_service->listen());
        QJsonObject version{{QStringLiteral("platform"), QStringLiteral("linux")},
                            {QStringLiteral("enabled"), true},
                            {QStringLiteral("latest"), QStringLiteral("4.2.0")},
                            {QStringLiteral("force"), false},
                            {QStringLiteral("url"), QStringLiteral("https://downloads.invalid/x.run")},
                            {QStringLiteral("size_bytes"), 1},
                            {QStringLiteral("sha256"), QString(64, QLatin1Char('0'))}};
        m_service->setAppVersion(version);
        // openPlaylistPage() opens the first navigation entry, so at least one playlist has to
        // exist.
        m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Home")},
                                {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/home.m3u")},
                                {QStringLiteral("api_support"), false}});
        QSettings settings;
        settings.clear();
        // Has to follow clear(), which would wipe it.
        settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
        m_answers = std::make_unique<LayerAnswers>();
    }

    void cleanup()
    {
        // Offline mode is one instance for the whole process; left on by the offline row, it would
        // reach the tests after it.
        app::OfflineMode::instance()->setActive(false);
        // The window goes first, while the answers and the service it works with still exist;
        // draining at the end lets deferred deletions and queued calls finish before the next
        // test.
        m_window.reset();
        m_answers.reset();
        m_service.reset();
        testsupport::drainEvents();
    }

    // The limit is three declines: with 2 stored the prompt still shows and the count becomes 3,
    // with 3 stored it does not show. Rows in which nothing is shown expect the count to stay as
    // it was.
    void prompt_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("declines");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("declinesAfter");

        QTest::newRow("signed in at a good moment") << false << 0 << false << false << true << 1;
        QTest::newRow("the third decline is the last") << false << 2 << false << false << true << 3;
        QTest::newRow("offline") << true << 0 << false << false << false << 0;
        QTest::newRow("declined three times before") << false << 3 << false << false << false << 3;
        QTest::newRow("a review already sent") << false << 0 << true << false << false << 0;
        QTest::newRow("a dialog open the whole time") << false << 0 << false << true << false << 0;
    }

    void prompt()
    {
        QFETCH(bool, offline);
        QFETCH(int, declines);
        QFETCH(bool, submitted);
        QFETCH(bool, dialogOpen);
        QFETCH(bool, shown);
        QFETCH(int, declinesAfter);

        {
            // The block ends before the window is built, and the QSettings destructor writes out
            // both values.
            QSettings settings;
            settings.setValue(kDeclines, declines);
            settings.setValue(kSubmitted, submitted);
        }
        QVERIFY(openPlaylistPage());
        // Destroyed at the end of this function, so before cleanup() deletes the window that is
        // its parent; the parent therefore has no child left to delete a second time.
        std::unique_ptr<xui::LayerWidget> blocker;
        if (dialogOpen) {
            // The answer is queued before the layer is shown, and it leaves the layer open so that
            // it stands in the prompt's way.
            m_answers->next().stayOpen();
            blocker = std::make_unique<xui::LayerWidget>(m_window.get());
            blocker->resize(300, 200);
            blocker->show();
            QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        }
        app::OfflineMode::instance()->setActive(offline);
        // Taken after the blocker, which already counts as 1. That row therefore ends at 1 + 0,
        // while a row that shows the prompt goes from 0 to 1.
        const int presentedBefore = m_answers->presented();
        // The log grows over the whole run; searching from this index keeps lines of earlier rows
        // from satisfying the checks.
        const qsizetype logFrom = logger::entries().size();
        if (shown)
            m_answers->next().run([](QWidget *layer) { QVERIFY(qobject_cast<xui::ReviewDialog *>(layer)); }).reject();

        emit testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage")->allTabsBrowsed();
        // In these cases the signal does not even start the first wait, so there is no timer to
        // fire.
        if (offline || submitted || declines >= 3) {
            QVERIFY(!activeTimer("reviewPromptTimer"));
        } else {
            fire("reviewPromptTimer");
            // With a dialog in the way the first try is followed by two retries. After the third
            // failure the prompt gives up, logs it and leaves no retry timer running.
            if (dialogOpen) {
                fire("reviewPromptRetryTimer");
                fire("reviewPromptRetryTimer");
                QVERIFY(
                    appwindowtest::logged(QStringLiteral("auto review prompt skipped no suitable moment"), logFrom));
                QVERIFY(!activeTimer("reviewPromptRetryTimer"));
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), presentedBefore + (shown ? 1 : 0), testsupport::workWaitMs());
        // Rejecting the dialog is what counts as a decline: 0 becomes 1 and 2 becomes 3. Giving up
        // behind an open dialog costs nothing.
        QCOMPARE(QSettings().value(kDeclines).toInt(), declinesAfter);
        if (shown) {
            QVERIFY(appwindowtest::logged(QStringLiteral("auto review prompt showing"), logFrom));
            QVERIFY(appwindowtest::logged(QStringLiteral("auto review prompt dismissed declines=%1").arg(declinesAfter),
                                          logFrom));
            // Once per run: all tabs browsed again asks no more.
            emit testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage")
                ->allTabsBrowsed();
            // Either outcome is accepted here, a timer that was not started or one that was. A
            // started one is run out at once, so a second prompt would show up in the count below.
            if (QPointer<QTimer> again = activeTimer("reviewPromptTimer"))
                again->start(0);
            testsupport::drainEvents();
            QCOMPARE(m_answers->presented(), presentedBefore + 1);
        }
    }

    // The prompt opens under the pointer: a click or a key of the last few
    // seconds means the person is in the middle of something, and the prompt
    // would take what comes next. Such a try waits for the next one, which
    // opens it once the input has been quiet for the whole window.
    void recentInputPostponesThePrompt_data()
    {
        // Selects the kind of input: 0 is a mouse click, 1 a key press, anything else a wheel
        // turn.
        QTest::addColumn<int>("input");
        QTest::newRow("a click") << 0;
        QTest::newRow("a key") << 1;
        QTest::newRow("a turn of the wheel") << 2;
    }
    void recentInputPostponesThePrompt()
    {
        QFETCH(int, input);
        QVERIFY(openPlaylistPage());
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        m_answers->next().run([](QWidget *layer) { QVERIFY(qobject_cast<xui::ReviewDialog *>(layer)); }).reject();
        emit page->allTabsBrowsed();
        if (input == 0) {
            QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(4, 4));
        } else if (input == 1) {
            QTest::keyClick(page, Qt::Key_Down);
        } else {
            // One notch of the wheel, an angle delta of -120. It is marked spontaneous, as events
            // from the window system are, and delivered through notify() so that application event
            // filters see it too.
            QWheelEvent wheel(QPointF(4, 4), page->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(page, &wheel);
        }
        // The first try comes right after the input, so it opens nothing and schedules a retry
        // instead.
        fire("reviewPromptTimer");
        testsupport::drainEvents();
        QCOMPARE(m_answers->presented(), 0);
        QVERIFY(activeTimer("reviewPromptRetryTimer"));

        // The quiet window runs out before the next try.
        fire("reviewInputQuietTimer");
        // Fired before the quiet timer, this try would still find recent input and be postponed
        // again.
        fire("reviewPromptRetryTimer");
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        // Only the rejected dialog is counted; the postponed try left the counter alone.
        QCOMPARE(QSettings().value(kDeclines).toInt(), 1);
    }

    // A decline that cannot be stored (the settings file cannot be written) is
    // said in the log, and the count read afterwards is the one on disk, not one
    // that a later write would store behind the person's back.
    void declineThatCannotBeStored()
    {
        QVERIFY(openPlaylistPage());
        const qsizetype logFrom = logger::entries().size();
        m_answers->next().run([](QWidget *layer) { QVERIFY(qobject_cast<xui::ReviewDialog *>(layer)); }).reject();
        emit testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage")->allTabsBrowsed();
        {
            // Lives only around the prompt and its rejection, so the write of the decline happens
            // while the file cannot be written.
            testsupport::UnwritableSettings unwritable;
            fire("reviewPromptTimer");
            QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
            // The dismissal is logged with the new count of 1 although storing it fails; the
            // failure gets a log line of its own.
            QVERIFY(appwindowtest::logged(QStringLiteral("auto review prompt dismissed declines=1"), logFrom));
        }
        QVERIFY(appwindowtest::logged(
            QStringLiteral("settings write failed file=\"%1\" status=access").arg(QSettings().fileName()), logFrom));
        // QSettings objects on the same file share pending changes within a process, so reading 0
        // here shows that the failed 1 is gone from memory as well as absent from disk.
        QCOMPARE(QSettings().value(kDeclines, 0).toInt(), 0);
    }

    void sidebarDialogs()
    {
        QVERIFY(openPlaylistPage());
        xui::Sidebar *sidebar = named<xui::Sidebar>(m_window.get(), "Sidebar");
        // QPointers turn null when a dialog is deleted. Both entries being alive and equal after
        // two rejections shows that one speed test dialog is kept and opened again.
        QList<QPointer<QWidget>> speedTests;
        for (int i = 0; i < 2; ++i) {
            m_answers->next()
                .run([&speedTests](QWidget *layer) {
                    QVERIFY(qobject_cast<xui::SpeedTestDialog *>(layer));
                    speedTests.append(layer);
                })
                .reject();
            // The size check after the loop does not wait, so the dialog has to be presented and
            // answered by the time the emit returns.
            emit sidebar->speedTestTriggered();
        }
        QCOMPARE(speedTests.size(), 2);
        QVERIFY(speedTests.at(0));
        QCOMPARE(speedTests.at(0), speedTests.at(1));

        m_answers->next().run([](QWidget *layer) { QVERIFY(qobject_cast<xui::ReportIssueDialog *>(layer)); }).reject();
        emit sidebar->reportIssueTriggered();
        // The rate-the-app entry opens the review at any time and counts no decline.
        m_answers->next().run([](QWidget *layer) { QVERIFY(qobject_cast<xui::ReviewDialog *>(layer)); }).reject();
        emit sidebar->rateAppTriggered();
        // Two speed tests, one issue report and one review.
        QCOMPARE(m_answers->presented(), 4);
        QCOMPARE(m_answers->unanswered(), 0);
        QCOMPARE(QSettings().value(kDeclines, 0).toInt(), 0);
    }
};

QTEST_MAIN(TestReviewPrompt)
#include "tst_reviewprompt.moc"
