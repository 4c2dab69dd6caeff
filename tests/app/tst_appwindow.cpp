/*
 * Runs the application window against a local double of the account service and takes it through
 * start-up, sign-in, update checks, playlist switching, cache repair and closing. init() gives
 * each test a new service with two plain lists, cleared settings and a queue of dialog answers;
 * the test builds the window itself, because token, settings and faults must be in place before
 * construction. Results are read from widgets found by object name, from request counts on the
 * double and from log lines after a remembered index. An answer to a dialog is queued before the
 * step that opens it, since the dialog may run inside that step.
 */
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QPointer>
#include <QTemporaryDir>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "account/accountkeys.h"
#include "app/appchromebar.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/loginwindow.h"
#include "app/pagestack.h"
#include "app/playlistnavmenu.h"
#include "app/playermoves.h"
#include "app/sidebar.h"
#include "pages/playlist/playlistdetailpage.h"
#include "app/updatedialog.h"
#include "app/updategatepage.h"
#include "app/welcomedialog.h"
#include "appwindowfixture.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/dashboard/legacyimportdialog.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/dashboard/playlistmenu.h"
#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/pipwindow.h"
#include "player/ui/core/player.h"
#include "session/sessionfixture.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/localhttpserver.h"
#include "support/sqlitefaults.h"
#include "support/xtreampaneldouble.h"
#include "support/named.h"
#include "support/personclick.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/backbutton.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/menuitembutton.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/transitionoverlay.h"

using testsupport::clickAsAPerson;
using testsupport::named;

using testsupport::AccountServiceDouble;
using testsupport::LayerAnswers;
using testsupport::ReplyFault;

namespace {

// The same strings select a route for fault injection and for request counts, so a count of 0
// means that the client did not ask for that path.
const QString kVersionPath = QStringLiteral("/v1/app/version");
const QString kMePath = QStringLiteral("/v1/account/me");
const QString kPlaylistsPath = QStringLiteral("/v1/playlists");
const QString kLogoutPath = QStringLiteral("/v1/auth/logout");

// Lists the toasts that still exist under the host, not just the newest. Tests that compare the
// whole list therefore rely on no earlier toast being left, and
// unreadableCacheIsSetAsideWithWords() counts the same text twice on purpose.
QStringList toastTexts(QWidget *host)
{
    QStringList texts;
    const QList<xui::Toast *> toasts = host->findChildren<xui::Toast *>();
    for (const xui::Toast *toast : toasts)
        texts << toast->text();
    return texts;
}

// An update answer that passes the client's checks.
QJsonObject versionAnswer(bool enabled, const QString &latest, bool force)
{
    // The digest is 64 hexadecimal digits, the length of a SHA-256 value. The three parameters are
    // what the tests vary: whether the updater is on, which version is latest, and whether the
    // update is forced.
    return {{QStringLiteral("platform"), QStringLiteral("linux")},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("latest"), latest},
            {QStringLiteral("force"), force},
            {QStringLiteral("url"), QStringLiteral("https://downloads.example.com/ombrix-setup.run")},
            {QStringLiteral("size_bytes"), 1024},
            {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}};
}

// Reads the dashboard's loaded list, so the playlists must have been listed first. A name that is
// not there gives a default playlist with an empty public_id; of two with the same name the first
// is taken.
ApiClient::Playlist findPlaylist(DashboardPage *dashboard, const QString &name)
{
    for (const ApiClient::Playlist &playlist : dashboard->playlists()) {
        if (playlist.name == name)
            return playlist;
    }
    return {};
}

} // namespace

// The tests share one process and one QSettings store, so whatever a test writes there lasts until
// the next init() clears it. Helpers that use QCOMPARE or QTRY macros return void: a failed check
// leaves the helper alone, and the calling test runs on, already marked as failed.
class TestAppWindow : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared before the window, so it also outlives the window when the members are destroyed in
    // reverse order. cleanup() keeps to the same order.
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<AppWindow> m_window;
    // Holds the queued answers for dialogs. presented() counts from init() on, so tests compare it
    // with absolute numbers: a second dialog in the same test is expected as 2, and an unwanted
    // one shows as a count too high.
    std::unique_ptr<LayerAnswers> m_answers;

    // A window on the double; a saved session when signedIn.
    AppWindow *makeWindow(bool signedIn)
    {
        // The token has to be stored before the window is constructed: the constructor already
        // picks the sign-in page or the dashboard, and tests read currentPage() before show(). The
        // token comes from the double, which has to recognise it when the client sends it.
        QSettings settings;
        if (signedIn)
            settings.setValue(accountkeys::kAccessToken, m_service->issueToken());
        else
            settings.remove(accountkeys::kAccessToken);
        settings.sync();
        // Assigning here destroys a window made earlier in the same test, but only after the new
        // one has been constructed.
        m_window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service));
        return m_window.get();
    }

    // Showing a window does not by itself make it the active one on each platform, so it is
    // activated explicitly. The result is false when the window is not exposed within Qt's default
    // wait.
    bool showWindow()
    {
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    // Shown with a saved session, through the logo and the network start, with
    // the playlists listed on the dashboard.
    bool startSignedIn()
    {
        makeWindow(true);
        if (!showWindow())
            return false;
        // The list pane becomes visible once the playlists answer has arrived, so true also means
        // that dashboard->playlists() is filled and findPlaylist() can be used. The page is looked
        // up again on each poll.
        return QTest::qWaitFor(
            [this] {
                return named<QWidget>(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                                      "DashboardListPane")
                    ->isVisible();
            },
            testsupport::workWaitMs());
    }

    // Signs in through the API object and not through the form's fields; the sign-in page reacts
    // to the client's answer and emits signedIn. The spy is set up before the request, so the
    // signal cannot be missed. By the time this returns, the window has left the sign-in page,
    // unless a forced update holds it.
    void signIn()
    {
        LoginWindow *login = named<LoginWindow>(m_window.get(), "LoginWindow");
        QSignalSpy signedIn(login, &LoginWindow::signedIn);
        named<ApiClient>(m_window.get(), "AccountApi")
            ->login(QStringLiteral("viewer@example.com"), QStringLiteral("secret"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(signedIn.size(), 1, testsupport::workWaitMs());
    }

    // For plain M3U lists, which are reported as opened within the call. A list with api_support
    // is first checked with its provider, so playlistOpened would come later and the count of 1
    // would not hold yet.
    void openFromDashboard(const QString &name)
    {
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QSignalSpy opened(dashboard, &DashboardPage::playlistOpened);
        // The id is looked up at each call because the service double hands it out when the
        // playlist is added.
        dashboard->openPlaylist(findPlaylist(dashboard, name).id);
        QCOMPARE(opened.size(), 1);
    }

    // Signed in, with Home (a list nobody serves) open on the playlist page's
    // error pane; nullptr where it does not get there.
    xui::PlaylistDetailPage *showHomeOnThePage()
    {
        if (!startSignedIn())
            return nullptr;
        auto *page = testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        dashboard->openPlaylist(findPlaylist(dashboard, QStringLiteral("Home")).id);
        // Waiting for the error state lets Home's own load finish. Log lines, veil changes and
        // signals that a test records afterwards then belong to the step it takes next.
        if (!page
            || !QTest::qWaitFor([page] { return page->state() == xui::PlaylistDetailPage::State::Error; },
                                testsupport::workWaitMs()))
            return nullptr;
        return page;
    }

    // Closes the window as its close button does, from the event loop, which the
    // close must end: exec()'s answer, 7 when the loop still ran a minute later.
    int closeAndRunTheEventLoop()
    {
        // The close is posted and not called directly, so that it happens after exec() has
        // started. A quit requested before the loop runs would have no loop to end, and exec()
        // would then wait for the guard.
        QTimer::singleShot(0, m_window.get(), [this] { m_window->close(); });
        QTimer guard;
        guard.setSingleShot(true);
        // 7 is unlike the 0 of an ordinary quit, so a caller that compares with 0 can tell a loop
        // that was forced to end. The timer lives on this function's stack and is stopped when the
        // function returns, so it cannot end the loop of a later test.
        connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(7); });
        guard.start(60000);
        return QApplication::exec();
    }

    // An entry of the chrome bar's open playlist menu.
    static QPushButton *navMenuEntry(const QString &text)
    {
        // A menu that was closed but not yet deleted is still listed as a top-level widget, so
        // hidden ones are passed over. Null means that no menu is open or that no entry has
        // exactly this text.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<xui::PlaylistNavMenu *>(widget); menu && menu->isVisible()) {
                for (QPushButton *entry : menu->findChildren<QPushButton *>())
                    if (entry->text() == text)
                        return entry;
            }
        }
        return nullptr;
    }

    // The marked entry of the chrome bar's open playlist menu; empty when no
    // menu is open or none is marked.
    static QString markedNavMenuEntry()
    {
        // The Accent kind is the mark of the open playlist. Because a closed menu also gives an
        // empty string, tests use this both to read the mark and to see that the menu has gone.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *menu = qobject_cast<xui::PlaylistNavMenu *>(widget); menu && menu->isVisible()) {
                for (auto *entry : menu->findChildren<xui::MenuItemButton *>())
                    if (entry->kind() == xui::MenuItemButton::Accent)
                        return entry->text();
            }
        }
        return QString();
    }

    // The page chosen in the stack, whether or not the window is shown or the veil covers it. It
    // can therefore be compared right after makeWindow(), before anything is visible.
    QWidget *currentPage() const { return named<PageStack>(m_window.get(), "AppPageStack")->currentWidget(); }

    // Empty when the title button is hidden. isVisibleTo() asks relative to the bar, so a bar that
    // is itself hidden on the sign-in page does not change the answer. trimmed() removes the space
    // the button puts before the name; doubled ampersands and an elided end would stay, so the
    // tests use short plain names.
    QString chromeTitle() const
    {
        xui::Button *title =
            named<xui::Button>(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar"), "AppChromeTitleButton");
        return title->isVisibleTo(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")) ? title->text().trimmed()
                                                                                            : QString();
    }

private slots:
    void initTestCase()
    {
        // Comes first because the tests read logger::entries() and wait for messages in it.
        logger::init();
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        // With Qt's own rule switched off, closing the last window does not end the event loop by
        // itself. closeAndRunTheEventLoop() therefore gets its 0 because the application window
        // asked to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        // Makes the type known by name, so that signals with a UserFull argument can be recorded
        // by a spy or delivered through a queued connection.
        qRegisterMetaType<ApiClient::UserFull>();
        // Must precede the first window: the playlist page brings its players with it, and these
        // tests find them without anything being played.
        appwindowtest::installFakeEngine();
    }

    // Leaves a state in which a window starts without a dialog: the version offered is not newer
    // and the welcome is marked as done. Tests for the update or welcome dialog override just that
    // part before they build the window.
    void init()
    {
        m_service = std::make_unique<AccountServiceDouble>();
        QVERIFY(m_service->listen());
        // 4.2.0 without force is the "up to date" case of versionCheck(). A test that wants an
        // update dialog replaces this answer before its window asks.
        m_service->setAppVersion(versionAnswer(true, QStringLiteral("4.2.0"), false));
        // Plain M3U lists open without a provider check.
        m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Home")},
                                {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/home.m3u")},
                                {QStringLiteral("api_support"), false}});
        m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Sports")},
                                {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/sports.m3u")},
                                {QStringLiteral("api_support"), false}});
        // Clearing removes the token, the flags and the per-playlist settings that an earlier test
        // stored.
        QSettings settings;
        settings.clear();
        // Without this the welcome dialog would appear on the first show and add one to
        // presented() in tests that count dialogs.
        settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
        m_answers = std::make_unique<LayerAnswers>();
    }

    // The window goes first, while the service and the dialog answers it may still use exist.
    // Draining afterwards runs deferred deletions and late answers now, so that they do not reach
    // into the next test.
    void cleanup()
    {
        m_window.reset();
        m_answers.reset();
        m_service.reset();
        testsupport::drainEvents();
    }

    void withoutTokenTheSignInPageShows()
    {
        makeWindow(false);
        // Compared before show(), so this is the choice made by the constructor. The dashboard
        // does not exist yet; signInSignOutAndInAgain() finds it after the first sign-in.
        QCOMPARE(currentPage(), named<LoginWindow>(m_window.get(), "LoginWindow"));
        QVERIFY(!testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"));
        // The window starts fully transparent and reaches full opacity some time after it is
        // shown, so the end value is waited for, even with instant animations.
        QCOMPARE(m_window->windowOpacity(), 0.0);
        QVERIFY(showWindow());
        QVERIFY(!named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_window->windowOpacity(), 1.0, testsupport::workWaitMs());
        // The version is checked once per run, signed in or not; the account is not asked.
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kVersionPath), 1, testsupport::workWaitMs());
        // A request sent by mistake would still be on its way. Draining lets it arrive, so the
        // zero counts below say something.
        testsupport::drainEvents();
        QCOMPARE(m_service->requestCount(kMePath), 0);
        QCOMPARE(m_service->requestCount(kPlaylistsPath), 0);
    }

    void savedSessionShowsTheDashboardThenAsksOnce()
    {
        makeWindow(true);
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QVERIFY(dashboard);
        QCOMPARE(currentPage(), dashboard);
        // The window is not shown yet, so isVisible() would be false for any child; isVisibleTo()
        // asks whether the logo would show with its page.
        QVERIFY(named<QWidget>(dashboard, "DashboardStartupLogo")->isVisibleTo(dashboard));
        QVERIFY(showWindow());
        QVERIFY(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isVisible());

        // The playlist page is built behind the logo, then the account and the
        // playlists are asked for, together and once.
        QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(dashboard, "DashboardListPane")->isVisible(),
                                 testsupport::workWaitMs());
        QVERIFY(testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage"));
        // indexOf() gives -1 for a widget that is not in the stack, so this tells a page that was
        // merely created from one that can be switched to.
        QVERIFY(named<PageStack>(m_window.get(), "AppPageStack")
                    ->indexOf(testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage"))
                >= 0);
        QCOMPARE(dashboard->playlists().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kMePath), 1, testsupport::workWaitMs());
        // The list pane is visible by now, so the playlists request has been answered and its
        // count can be compared directly. The account answer has no such sign and is waited for
        // above.
        QCOMPARE(m_service->requestCount(kPlaylistsPath), 1);
        QCOMPARE(m_service->requestCount(kVersionPath), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            named<xui::Text>(named<xui::Sidebar>(m_window.get(), "Sidebar"), "SidebarEmail")->text(),
            QStringLiteral("viewer@example.com"), testsupport::workWaitMs());
        QCOMPARE(m_answers->presented(), 0);
    }

    // A dialog needs an enabled updater and a newer version; the gate needs force as well. The row
    // "older" is forced and still shows nothing, and "updater disabled" offers 9.0.0 with force
    // and shows nothing either. 4.10.0 counts as newer because its parts are compared as numbers.
    // In the row "failing" the answer column is unused.
    void versionCheck_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("gated");
        const auto version = versionAnswer;
        QTest::newRow("up to date") << version(true, QStringLiteral("4.2.0"), false) << false << 0 << false;
        QTest::newRow("older") << version(true, QStringLiteral("4.1.9"), true) << false << 0 << false;
        QTest::newRow("soft newer") << version(true, QStringLiteral("4.10.0"), false) << false << 1 << false;
        QTest::newRow("forced") << version(true, QStringLiteral("5.0.0"), true) << false << 1 << true;
        QTest::newRow("updater disabled") << version(false, QStringLiteral("9.0.0"), true) << false << 0 << false;
        QTest::newRow("failing") << QJsonObject() << true << 0 << false;
    }
    void versionCheck()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, failing);
        QFETCH(int, dialogs);
        QFETCH(bool, gated);
        // Fault or answer must be set before the window exists, because the version is asked for
        // once per run and a later change would not be seen.
        if (failing)
            m_service->injectFault("GET", kVersionPath, ReplyFault::error(500, QStringLiteral("server_error")));
        else
            m_service->setAppVersion(answer);
        bool sawUpdateDialog = false;
        // Queued just for the rows that expect a dialog. The cast tells the update dialog from
        // some other layer that would raise the count just as well.
        if (dialogs > 0)
            m_answers->next().run([&](QWidget *layer) { sawUpdateDialog = qobject_cast<xui::UpdateDialog *>(layer); });

        makeWindow(true);
        QVERIFY(showWindow());
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), dialogs, testsupport::workWaitMs());
        QCOMPARE(sawUpdateDialog, dialogs > 0);
        // A forced update replaces the dashboard with the gate page, even though a saved session
        // exists.
        if (gated) {
            QVERIFY(testsupport::namedOrNull<UpdateGatePage>(m_window.get(), "UpdateGatePage"));
            QCOMPARE(currentPage(), testsupport::namedOrNull<UpdateGatePage>(m_window.get(), "UpdateGatePage"));
            // The logo fades, and still nothing is asked for the rest of the run.
            QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("startup network blocked forced update")),
                                     testsupport::workWaitMs());
            QCOMPARE(m_service->requestCount(kMePath), 0);
            QCOMPARE(m_service->requestCount(kPlaylistsPath), 0);
        } else {
            // Counterpart of the gated branch: with the check answered, skipped or failed,
            // start-up goes on to the playlists and the account. A version request that fails with
            // status 500 does not hold it back.
            QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kPlaylistsPath), 1, testsupport::workWaitMs());
            QCOMPARE(m_service->requestCount(kMePath), 1);
            QCOMPARE(currentPage(), testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"));
        }
        QCOMPARE(m_service->requestCount(kVersionPath), 1);
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch") << QStringLiteral("4.2.1") << true;
        QTest::newRow("minor as a number") << QStringLiteral("4.10.0") << true;
        QTest::newRow("major") << QStringLiteral("10.0.0") << true;
        QTest::newRow("same") << QStringLiteral("4.2.0") << false;
        QTest::newRow("older minor") << QStringLiteral("4.1.9") << false;
        QTest::newRow("older major") << QStringLiteral("3.99.99") << false;
        QTest::newRow("fourth part ignored") << QStringLiteral("4.2.0.7") << false;
        // The rows from here on cannot be read as three integers: a part is missing, is no number,
        // or does not fit an int. They count as not newer, so a malformed answer offers no update,
        // even where, as in 4.2.99999999999, the text looks higher.
        QTest::newRow("short") << QStringLiteral("4.2") << false;
        QTest::newRow("not a number") << QStringLiteral("4.x.1") << false;
        QTest::newRow("beyond int") << QStringLiteral("4.2.99999999999") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void versionComparison()
    {
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        QCOMPARE(AppWindow::isNewerVersion(latest, QStringLiteral("4.2.0")), newer);
    }

    void softUpdateDialogShowsOncePerRun()
    {
        // Newer than the running version but not forced: one dialog, and the start-up continues
        // behind it, so startSignedIn() still reaches the list.
        m_service->setAppVersion(versionAnswer(true, QStringLiteral("4.3.0"), false));
        QVERIFY(startSignedIn());
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        // A second listing (after a refresh) shows nothing more.
        named<ApiClient>(m_window.get(), "AccountApi")->listPlaylists();
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kPlaylistsPath), 2, testsupport::workWaitMs());
        // The second answer has to be handled before the count means anything: the request count
        // rises when the service is asked, not when the window has dealt with the reply.
        testsupport::drainEvents();
        QCOMPARE(m_answers->presented(), 1);
    }

    // The gate holds for the whole run, not just for the page on which the version answer arrived.
    // Here the answer comes on the sign-in page, and the sign-in that follows must not get past
    // it.
    void forcedUpdateGatesTheSignInPageAndLaterSignIns()
    {
        m_service->setAppVersion(versionAnswer(true, QStringLiteral("5.0.0"), true));
        makeWindow(false);
        QVERIFY(showWindow());
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        QCOMPARE(currentPage(), testsupport::namedOrNull<UpdateGatePage>(m_window.get(), "UpdateGatePage"));

        // Remembers where the log stands. logged() with this index looks at later entries alone,
        // so a matching line from an earlier test or step cannot satisfy the wait.
        const qsizetype from = logger::entries().size();
        // Signing in itself still succeeds, since the login request is not part of the start-up
        // that the gate blocks. The log line shows that the start-up was tried and stopped, which
        // gives the zero counts their meaning.
        signIn();
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("startup network blocked forced update"), from),
                                 testsupport::workWaitMs());
        QCOMPARE(m_service->requestCount(kMePath), 0);
        QCOMPARE(m_service->requestCount(kPlaylistsPath), 0);
    }

    // Two ways of losing the service that the window tells apart in its log: no usable connection
    // at all, and a 503 from in front of the service. Both must end in the same halted state.
    void lostServiceHaltsTheStartup_data()
    {
        QTest::addColumn<ReplyFault>("fault");
        QTest::addColumn<QString>("log");
        QTest::newRow("unreachable") << ReplyFault::unverified()
                                     << QStringLiteral("startup backend unreachable halting cascade");
        QTest::newRow("maintenance") << ReplyFault::edgeOnly(503)
                                     << QStringLiteral("startup backend maintenance halting cascade");
    }
    void lostServiceHaltsTheStartup()
    {
        QFETCH(ReplyFault, fault);
        QFETCH(QString, log);
        // The pattern covers the service's paths as a whole, so the version request fails as well,
        // and it is the first sign of trouble. The account and the playlists must then not be
        // tried.
        m_service->injectFault("*", QStringLiteral("/v1/"), fault);
        const qsizetype from = logger::entries().size();
        makeWindow(true);
        QVERIFY(showWindow());
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(log, from), testsupport::workWaitMs());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        QCOMPARE(currentPage(), dashboard);
        // The dashboard stays the current page and shows its error pane; a lost service does not
        // send the person back to the sign-in page.
        QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(dashboard, "DashboardErrorPane")->isVisible(),
                                 testsupport::workWaitMs());
        // The cascade stays halted: the logo's end starts nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!named<QWidget>(dashboard, "DashboardStartupLogo")->isVisible(),
                                 testsupport::workWaitMs());
        testsupport::drainEvents();
        QCOMPARE(m_service->requestCount(kMePath), 0);
        QCOMPARE(m_service->requestCount(kPlaylistsPath), 0);
    }

    // Follows one window through two sessions. The request counts are never reset, so the second
    // round expects totals of 2 for the account and the playlists, while the version stays at 1
    // because it is asked once per run.
    void signInSignOutAndInAgain()
    {
        makeWindow(false);
        QVERIFY(showWindow());
        signIn();
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        xui::Sidebar *sidebar = named<xui::Sidebar>(m_window.get(), "Sidebar");
        QVERIFY(dashboard && sidebar);
        QCOMPARE(currentPage(), dashboard);
        QVERIFY(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kPlaylistsPath), 1, testsupport::workWaitMs());
        QCOMPARE(m_service->requestCount(kMePath), 1);
        QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(dashboard, "DashboardListPane")->isVisible(),
                                 testsupport::workWaitMs());
        // Sign-out starts from an open playlist, so that there is a title, a sidebar entry and a
        // page to be cleared away, not just an idle dashboard.
        openFromDashboard(QStringLiteral("Home"));
        QCOMPARE(currentPage(),
                 testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage"));

        emit sidebar->logoutTriggered();
        // Page, chrome bar and sidebar are compared right after the signal: the window leaves the
        // session at once and does not wait for the service's answer to the logout request.
        QCOMPARE(currentPage(), named<LoginWindow>(m_window.get(), "LoginWindow"));
        QVERIFY(!named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isVisible());
        QCOMPARE(chromeTitle(), QString());
        QVERIFY(!named<QPushButton>(sidebar, "SidebarPlaylists")->isVisibleTo(sidebar));
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kLogoutPath), 1, testsupport::workWaitMs());
        QVERIFY(QSettings().value(accountkeys::kAccessToken).toString().isEmpty());

        // The same shell comes back and the start-up runs again.
        signIn();
        // The pointers are compared with those from the first session: dashboard and sidebar are
        // kept across a sign-out and reused, so connections made to them stay valid and must not
        // be made twice.
        QCOMPARE(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"), dashboard);
        QCOMPARE(named<xui::Sidebar>(m_window.get(), "Sidebar"), sidebar);
        QCOMPARE(currentPage(), dashboard);
        QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(kPlaylistsPath), 2, testsupport::workWaitMs());
        QCOMPARE(m_service->requestCount(kMePath), 2);
        QCOMPARE(m_service->requestCount(kVersionPath), 1);
    }

    // The token is withdrawn at the service alone. The client learns of it with its next request,
    // here a playlists request, and the refused answer leads to the same end as a sign-out:
    // sign-in page, no chrome bar, no title, and neither token nor user id left in the settings.
    void invalidatedSessionReturnsToSignIn()
    {
        QVERIFY(startSignedIn());
        openFromDashboard(QStringLiteral("Sports"));
        QCOMPARE(chromeTitle(), QStringLiteral("Sports"));
        const QString token = QSettings().value(accountkeys::kAccessToken).toString();
        QVERIFY(!token.isEmpty());
        m_service->revokeToken(token);

        named<ApiClient>(m_window.get(), "AccountApi")->listPlaylists();
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), named<LoginWindow>(m_window.get(), "LoginWindow"),
                                  testsupport::workWaitMs());
        QVERIFY(!named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isVisible());
        QCOMPARE(chromeTitle(), QString());
        QSettings settings;
        QVERIFY(settings.value(accountkeys::kAccessToken).toString().isEmpty());
        QVERIFY(!settings.contains(accountkeys::kUserId));
        // The client holds a copy of the token in memory besides the stored one; both have to be
        // gone, or its next request would still carry the old session.
        QCOMPARE(named<ApiClient>(m_window.get(), "AccountApi")->accessToken(), QString());
    }

    // The playlist page's requests reach the window's player moves, and a
    // player away from its page comes back to it before the page is left or
    // reused, also a fullscreen player that came from picture-in-picture.
    void playersComeBackBeforeThePageChanges_data()
    {
        // The modes and changes are paired so that both modes out of the page meet a leaving and a
        // reusing or sign-out case, and the mode that starts in picture-in-picture meets another
        // playlist and a sign-out.
        QTest::addColumn<int>("mode");   // 0 picture-in-picture, 1 fullscreen, 2 fullscreen from picture-in-picture
        QTest::addColumn<int>("change"); // 0 back to the dashboard, 1 another playlist, 2 sign-out
        QTest::newRow("pip, dashboard") << 0 << 0;
        QTest::newRow("pip, another playlist") << 0 << 1;
        QTest::newRow("fullscreen, dashboard") << 1 << 0;
        QTest::newRow("fullscreen, sign-out") << 1 << 2;
        QTest::newRow("fullscreen from pip, another playlist") << 2 << 1;
        QTest::newRow("fullscreen from pip, sign-out") << 2 << 2;
    }
    void playersComeBackBeforeThePageChanges()
    {
        QFETCH(int, mode);
        QFETCH(int, change);
        QVERIFY(startSignedIn());
        openFromDashboard(QStringLiteral("Home"));
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        // The players belong to the browser view and exist even though Home's list cannot be
        // loaded and the page ends on its error pane.
        const QList<player::Player *> players =
            testsupport::named<xui::CategoryBrowserView>(page, "CategoryBrowserView")->findChildren<player::Player *>();
        QVERIFY(!players.isEmpty());
        player::Player *live = players.first();
        // The parent before the move. Coming back means returning to this very widget, which is
        // checked at the end along with the top-level window.
        QWidget *home = live->parentWidget();
        app::PlayerMoves *moves = named<app::PlayerMoves>(m_window.get(), "PlayerMoves");

        if (mode == 1) {
            emit live->fullscreenToggleRequested();
            QVERIFY(moves->isInlineFullscreenActive());
            QCOMPARE(live->window(), moves->fullscreenWindow());
        } else {
            emit live->pipRequested();
            QVERIFY(moves->isPipActive());
            QCOMPARE(live->window(), moves->pipWindow());
            if (mode == 2) {
                emit moves->pipWindow()->fullscreenRequested();
                QVERIFY(moves->isInlineFullscreenActive());
                // With this flag set, leaving fullscreen would normally put the player back into
                // picture-in-picture. A page change has to undo both stages, which is why the wait
                // below asks for both to be inactive.
                QVERIFY(moves->returnToPipOnExit());
            }
        }

        // The three ways away from the page use different signals: the page's own Back, opening
        // another playlist, and signing out. Another playlist keeps the page as it is and reuses
        // it, so the player has to be home before the new content arrives.
        if (change == 0) {
            emit page->backToListRequested();
        } else if (change == 1) {
            openFromDashboard(QStringLiteral("Sports"));
        } else {
            emit named<xui::Sidebar>(m_window.get(), "Sidebar")->logoutTriggered();
        }
        // Leaving fullscreen hands the pending moves one turn of the loop.
        QTRY_VERIFY_WITH_TIMEOUT(!moves->isInlineFullscreenActive() && !moves->isPipActive(),
                                 testsupport::workWaitMs());
        QCOMPARE(live->parentWidget(), home);
        QCOMPARE(live->window(), m_window.get());
        // The two extra windows are removed by deferred deletion. After draining, the accessors
        // must give null, so a later move builds a fresh window and does not meet one that is
        // about to go.
        testsupport::drainEvents();
        QVERIFY(!moves->fullscreenWindow());
        QVERIFY(!moves->pipWindow());
    }

    // A picture-in-picture dismissal for another player leaves the one in it alone.
    void dismissRequestsLeavePipForTheirPlayerOnly()
    {
        QVERIFY(startSignedIn());
        openFromDashboard(QStringLiteral("Home"));
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        player::Player *live = testsupport::named<xui::CategoryBrowserView>(page, "CategoryBrowserView")
                                   ->findChildren<player::Player *>()
                                   .first();
        app::PlayerMoves *moves = named<app::PlayerMoves>(m_window.get(), "PlayerMoves");
        // The page reaches the window's moves directly.
        QCOMPARE(page->playerMoves(), moves);
        emit live->pipRequested();
        QVERIFY(moves->isPipActive());
        // Three requests with different matches. "Dismiss except live" spares the player shown, so
        // nothing changes. "Dismiss null" names no player that is in the window, so nothing
        // changes either. "Dismiss except null" spares nobody, so the live player returns to the
        // main window.
        page->playerMoves()->onPipDismissExceptRequested(live);
        QVERIFY(moves->isPipActive());
        page->playerMoves()->onPipDismissRequested(nullptr);
        QVERIFY(moves->isPipActive());
        page->playerMoves()->onPipDismissExceptRequested(nullptr);
        QVERIFY(!moves->isPipActive());
        QCOMPARE(live->window(), m_window.get());
    }

    void openAndReturnToTheDashboard()
    {
        QVERIFY(startSignedIn());
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        openFromDashboard(QStringLiteral("Home"));
        // From the dashboard at once, without the veil.
        QCOMPARE(currentPage(), page);
        QVERIFY(!named<xui::TransitionOverlay>(m_window.get(), "AppTransitionOverlay")->isVisible());
        QVERIFY(named<QPushButton>(named<xui::Sidebar>(m_window.get(), "Sidebar"), "SidebarPlaylists")
                    ->isVisibleTo(named<xui::Sidebar>(m_window.get(), "Sidebar")));
        QCOMPARE(chromeTitle(), QStringLiteral("Home"));
        // The page's signal is emitted by hand, as if a silent update were running, and no
        // matching false follows. The indicator must still be off after Back, so leaving the page
        // has to clear it by itself.
        emit page->silentSyncActiveChanged(true);
        QVERIFY(named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isUpdating());

        emit page->backToListRequested();
        // Back takes effect within the emission, so the page, the title and the sidebar entry can
        // be compared without a wait.
        QCOMPARE(currentPage(), testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"));
        QVERIFY(!named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->isUpdating());
        QCOMPARE(chromeTitle(), QString());
        QVERIFY(!named<QPushButton>(named<xui::Sidebar>(m_window.get(), "Sidebar"), "SidebarPlaylists")
                     ->isVisibleTo(named<xui::Sidebar>(m_window.get(), "Sidebar")));
    }

    void switchingPlaylistsBehindTheVeil()
    {
        QVERIFY(startSignedIn());
        openFromDashboard(QStringLiteral("Home"));
        xui::TransitionOverlay *overlay = named<xui::TransitionOverlay>(m_window.get(), "AppTransitionOverlay");
        QCOMPARE(overlay->text(), QStringLiteral("Switching"));

        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        // Home's own load settles first (nothing answers it), so that only
        // the next playlist's first word is counted.
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), xui::PlaylistDetailPage::State::Error, testsupport::workWaitMs());
        testsupport::drainEvents();
        const qsizetype from = logger::entries().size();
        // Set up before the switch is requested and after Home has settled, so the sum at the end
        // counts signals of the new playlist alone.
        QSignalSpy syncStarted(page, &xui::PlaylistDetailPage::syncStarted);
        QSignalSpy settled(page, &xui::PlaylistDetailPage::loadSettled);
        // Emits what the chrome bar sends when a menu entry is chosen, with the playlist's id.
        // From an open playlist the page is not replaced at once but behind the veil, unlike the
        // first opening from the dashboard.
        emit named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")
            ->switchPlaylistRequested(
                findPlaylist(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                             QStringLiteral("Sports"))
                    .id);
        QVERIFY(overlay->isVisible());
        // The veil covers the page; the chrome bar above it names the playlist
        // on its way.
        auto *chrome = named<xui::AppChromeBar>(m_window.get(), "AppChromeBar");
        // QRect::bottom() is the last row inside the bar, so one is added to start below it: a bar
        // at y 0 with a height of 60 has bottom() 59, and the veil begins at 60 and runs to the
        // shell's lower edge.
        QCOMPARE(overlay->geometry(),
                 named<QWidget>(m_window.get(), "AppShell")->rect().adjusted(0, chrome->geometry().bottom() + 1, 0, 0));
        QVERIFY(overlay->geometry().contains(named<QWidget>(m_window.get(), "AppPageStack")->geometry()));
        // The title changes with the request, while the page still holds Home; the log line that
        // reports the opening comes later.
        QCOMPARE(chromeTitle(), QStringLiteral("Sports"));
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Sports\""), from),
                                 testsupport::workWaitMs());
        QVERIFY(appwindowtest::logged(QStringLiteral("playlist opened name=\"Sports\""), from));
        QCOMPARE(currentPage(), page);
        // The new playlist's first word takes the veil away: a sync that starts at
        // once, or the page settling (here on its error pane: nothing answers).
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), testsupport::workWaitMs());
        // Exactly one of the two signals has come by the time the veil is gone: the veil falls on
        // the first word and does not wait for a sync to end.
        QCOMPARE(syncStarted.size() + settled.size(), 1);
    }

    // A playlist whose cache file cannot be read, picked in the switcher while
    // another one is shown and settled, ends on the same error pane as from its
    // card: the veil goes, and a person reaches Back and the card's Delete cache.
    void switchingToAnUnreadableCacheEndsOnTheErrorPane()
    {
        QVERIFY(startSignedIn());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        const ApiClient::Playlist sports = findPlaylist(dashboard, QStringLiteral("Sports"));
        // Done while Sports is not open, so no connection is using the file and its first opening
        // meets the damage.
        QVERIFY(sessiontest::spoilCacheFile(sports.public_id));
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        xui::TransitionOverlay *overlay = named<xui::TransitionOverlay>(m_window.get(), "AppTransitionOverlay");
        openFromDashboard(QStringLiteral("Home"));
        // Nothing answers for Home: its load settles on the error pane.
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), xui::PlaylistDetailPage::State::Error, testsupport::workWaitMs());

        // The title and the entry are clicked in turn because the entries exist only while the
        // menu is open. clickAsAPerson() returns whether the click could be made, so it must stay
        // inside QVERIFY.
        QVERIFY(clickAsAPerson(named<xui::Button>(m_window.get(), "AppChromeTitleButton")));
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Sports"))));
        QVERIFY(overlay->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(chromeTitle(), QStringLiteral("Sports"), testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), testsupport::workWaitMs());
        // A switch that ends in an error must also take down a busy cursor set for the wait; left
        // in place, it would stay over the whole application.
        QVERIFY(!QApplication::overrideCursor());
        // The veil is gone and the title already names Sports, so this state belongs to the new
        // playlist and is not Home's earlier error.
        QCOMPARE(page->state(), xui::PlaylistDetailPage::State::Error);
        QCOMPARE(named<xui::Text>(page, "playlistErrorMessage")->text(),
                 QStringLiteral("The local cache for this playlist could not be read. Use Reload cache or Delete "
                                "cache to start a fresh one."));
        testsupport::saveGrabs(m_window.get(), QStringLiteral("unreadable-cache"));

        QVERIFY(clickAsAPerson(named<xui::BackButton>(page, "playlistBackButton")));
        QCOMPARE(currentPage(), dashboard);
        xui::PlaylistCard *card = named<xui::PlaylistCarousel>(dashboard, "PlaylistCarousel")->cardFor(sports.id);
        QVERIFY(card);
        // Queued before the menu is opened, since the question appears as soon as Delete cache is
        // clicked.
        m_answers->next().click(QStringLiteral("Yes"));
        QVERIFY(clickAsAPerson(named<xui::IconButton>(card, "PlaylistCardMenuButton")));
        QPushButton *deleteCache = nullptr;
        // The entry is found by its text. If it is missing, the pointer stays null and the next
        // check is the one that concerns it.
        for (QPushButton *entry : named<xui::PlaylistMenu>(card, "PlaylistMenu")->findChildren<QPushButton *>())
            if (entry->text() == QStringLiteral("Delete cache"))
                deleteCache = entry;
        QVERIFY(clickAsAPerson(deleteCache));
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(
            toastTexts(m_window.get())
                .contains(QStringLiteral("The cache file for this playlist was damaged. A fresh cache was started "
                                         "and the damaged file was kept aside. Some of your favorites and watch "
                                         "progress could not be read from it. The tab and categories you last "
                                         "opened were not kept.")),
            testsupport::workWaitMs());
        // The path is the same as before; what lies there now is a new cache, so the next opening
        // does not end on the error pane again.
        QVERIFY(!storage::PlaylistDb::isUnreadableFile(storage::PlaylistDb::databasePathFor(sports.public_id)));
    }

    // The switcher while a playlist opens: the veil covers the page, not the
    // chrome bar, whose title and menu mark name the playlist on its way; a
    // later choice is the one that opens, and its load does not take the veil
    // away early; a menu left open across a switch does not go on offering the
    // list and mark from before it.
    void switcherAnswersWhileAPlaylistOpens()
    {
        // A third list, so that there are two choices besides the one shown. It must be added
        // before the window starts and asks for the playlists.
        m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Kids")},
                                {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/kids.m3u")},
                                {QStringLiteral("api_support"), false}});
        QVERIFY(startSignedIn());
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        xui::TransitionOverlay *overlay = named<xui::TransitionOverlay>(m_window.get(), "AppTransitionOverlay");
        auto *title = named<xui::Button>(m_window.get(), "AppChromeTitleButton");
        openFromDashboard(QStringLiteral("Home"));
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), xui::PlaylistDetailPage::State::Error, testsupport::workWaitMs());
        const qsizetype from = logger::entries().size();

        QVERIFY(clickAsAPerson(title));
        QCOMPARE(markedNavMenuEntry(), QStringLiteral("Home"));
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Sports"))));
        QVERIFY(overlay->isVisible());
        QCOMPARE(chromeTitle(), QStringLiteral("Sports"));
        // The veil's moment is held while the test grabs and clicks, which a
        // loaded machine can make longer than the moment itself.
        QPointer<QTimer> sportsDelay = named<QTimer>(m_window.get(), "AppPlaylistSwitchDelay");
        QVERIFY(sportsDelay->isActive());
        sportsDelay->stop();
        testsupport::saveGrabs(m_window.get(), QStringLiteral("switching-veil"));
        // Within the veil's half second the switcher still answers, and the
        // person's second thought wins.
        QVERIFY(clickAsAPerson(title));
        QCOMPARE(markedNavMenuEntry(), QStringLiteral("Sports"));
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Kids"))));
        QCOMPARE(chromeTitle(), QStringLiteral("Kids"));
        // The second choice must leave the first one's timer in existence. Restarted with 0, it
        // fires in the next turn of the loop, so the overtaken opening of Sports really runs and
        // has to notice that Kids was chosen after it.
        QVERIFY(sportsDelay);
        sportsDelay->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Kids\""), from),
                                 testsupport::workWaitMs());
        QVERIFY(appwindowtest::logged(QStringLiteral("deferred playlist open superseded name=\"Sports\""), from));
        // The superseded line alone would not prove enough: Sports must not have been opened
        // either, before or after Kids.
        QVERIFY(!appwindowtest::logged(QStringLiteral("playlist opened name=\"Sports\""), from));
        QCOMPARE(currentPage(), page);
        QCOMPARE(chromeTitle(), QStringLiteral("Kids"));

        // While Kids loads, veiled or not, the next choice goes through too.
        QVERIFY(clickAsAPerson(title));
        QCOMPARE(markedNavMenuEntry(), QStringLiteral("Kids"));
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Home"))));
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Home\""), from),
                                 testsupport::workWaitMs());
        // The veil is waited for after the opening is logged, because it stays until the
        // playlist's first word, here the error pane, as nothing answers for Home.
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), testsupport::workWaitMs());
        QCOMPARE(chromeTitle(), QStringLiteral("Home"));
        QVERIFY(!QApplication::overrideCursor());

        // A switch that lands while the menu is open closes the menu.
        QVERIFY(clickAsAPerson(title));
        QCOMPARE(markedNavMenuEntry(), QStringLiteral("Home"));
        // The signal is emitted directly because choosing an entry would close the menu anyway.
        // This way the switch arrives from elsewhere while the menu is open.
        emit named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")
            ->switchPlaylistRequested(
                findPlaylist(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                             QStringLiteral("Sports"))
                    .id);
        QCOMPARE(markedNavMenuEntry(), QString());
        QCOMPARE(chromeTitle(), QStringLiteral("Sports"));
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Sports\""), from),
                                 testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), testsupport::workWaitMs());
    }

    // A provider playlist is checked with its provider before it opens; a
    // choice made in the switcher meanwhile is the one that stays, whichever
    // answer comes last.
    void laterSwitcherChoiceOutlastsASlowCheck()
    {
        // Local to the test, so it is destroyed before cleanup() runs, while the window still
        // exists. The panel's address goes into the playlist entry, so it has to listen before
        // addPlaylist().
        testsupport::XtreamPanelDouble panel;
        QVERIFY(panel.listen());
        m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Panel")},
                                {QStringLiteral("url"), panel.playlistUrl().toString()},
                                {QStringLiteral("api_support"), true}});
        // Home has to be on the page first: the switcher is offered over an open playlist, and a
        // settled Home adds nothing to the log from here on.
        xui::PlaylistDetailPage *page = showHomeOnThePage();
        QVERIFY(page);
        auto *title = named<xui::Button>(m_window.get(), "AppChromeTitleButton");
        const qsizetype from = logger::entries().size();

        // The check answers only after the event loop runs again, so Sports is
        // chosen while it is under way.
        QVERIFY(clickAsAPerson(title));
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Panel"))));
        QVERIFY(clickAsAPerson(title));
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Sports"))));
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Sports\""), from),
                                 testsupport::workWaitMs());
        // Waits until the answer for Panel has come and been set aside. Before that point, the
        // missing "opened" line for Panel would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(
            appwindowtest::logged(QStringLiteral("playlist open superseded by a later choice name=\"Panel\""), from),
            testsupport::workWaitMs());
        testsupport::drainEvents();
        QVERIFY(!appwindowtest::logged(QStringLiteral("playlist opened name=\"Panel\""), from));
        QCOMPARE(chromeTitle(), QStringLiteral("Sports"));
        // One request in all: the check of the dropped choice ran once, and choosing Sports
        // neither repeated it nor asked the panel for something of its own.
        QCOMPARE(panel.requestCount(testsupport::XtreamPanelDouble::kAccountRoute), 1);
    }

    // A provider playlist chosen in the switcher is named from the click on,
    // while its provider check runs: a menu opened meanwhile marks it and
    // stays open when the playlist opens. A check that fails, or a password
    // not given, brings the switcher back to the playlist shown.
    void switcherNamesAProviderPlaylistWhileItIsChecked_data()
    {
        QTest::addColumn<QString>("answer"); // "accepted", "refused", "unreachable", "no password"
        // The row's name is also its value, so a failing row is reported by the answer it played.
        for (const char *answer : {"accepted", "refused", "unreachable", "no password"})
            QTest::newRow(answer) << QString::fromLatin1(answer);
    }
    void switcherNamesAProviderPlaylistWhileItIsChecked()
    {
        QFETCH(QString, answer);
        testsupport::XtreamPanelDouble panel;
        QVERIFY(panel.listen());
        // The check waits for the test: the clicks all fall within it.
        auto gate = std::make_shared<testsupport::AnswerGate>();
        // "refused" is a normal reply whose body says that the login does not count, "unreachable"
        // a 503. The other two rows take the default, which leaves the answer as it is and merely
        // carries the gate.
        testsupport::PanelFault held =
            answer == QLatin1String("refused")       ? testsupport::PanelFault::withBody(R"({"user_info":{"auth":0}})")
            : answer == QLatin1String("unreachable") ? testsupport::PanelFault::httpStatus(503)
                                                     : testsupport::PanelFault();
        held.adjust = [gate](testsupport::HttpResponse &response) { response.gate = gate; };
        panel.setFault(testsupport::XtreamPanelDouble::kAccountRoute, held);
        QJsonObject entry{{QStringLiteral("name"), QStringLiteral("Panel")},
                          {QStringLiteral("url"), panel.playlistUrl().toString()},
                          {QStringLiteral("api_support"), true}};
        const bool locked = answer == QLatin1String("no password");
        // The lock goes into the entry before it is added, as the window reads it from the
        // playlists answer.
        if (locked)
            entry.insert(QStringLiteral("lock_password"), QStringLiteral("1234"));
        m_service->addPlaylist(entry);
        xui::PlaylistDetailPage *page = showHomeOnThePage();
        QVERIFY(page);
        auto *title = named<xui::Button>(m_window.get(), "AppChromeTitleButton");
        const qsizetype from = logger::entries().size();

        QVERIFY(clickAsAPerson(title));
        if (locked) {
            // The password prompt, asked while Panel is named, is cancelled.
            m_answers->next().run([this](QWidget *) { QCOMPARE(chromeTitle(), QStringLiteral("Panel")); }).reject();
            // The run step of the queued answer reads the title while the prompt is up, then
            // rejects the prompt. The title has to be Panel's during the question and Home's after
            // it.
            QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Panel"))));
            QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
            QCOMPARE(chromeTitle(), QStringLiteral("Home"));
            QVERIFY(clickAsAPerson(title));
            QCOMPARE(markedNavMenuEntry(), QStringLiteral("Home"));
            QCOMPARE(currentPage(), page);
            // No opening follows a rejected prompt, so the gate is left closed and the steps
            // below, which wait for the provider's answer, do not apply to this row.
            return;
        }
        QVERIFY(clickAsAPerson(navMenuEntry(QStringLiteral("Panel"))));
        // The request has reached the panel and its answer is held, so the title and the mark are
        // read while the check is certainly under way.
        QTRY_COMPARE_WITH_TIMEOUT(panel.requestCount(testsupport::XtreamPanelDouble::kAccountRoute), 1,
                                  testsupport::workWaitMs());
        QCOMPARE(chromeTitle(), QStringLiteral("Panel"));
        QVERIFY(clickAsAPerson(title));
        // The menu is left open on purpose. In the accepted row it has to be there still after the
        // opening, with the same mark, because the playlist it names has not changed.
        QCOMPARE(markedNavMenuEntry(), QStringLiteral("Panel"));

        if (answer == QLatin1String("accepted")) {
            gate->open();
            QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Panel\""), from),
                                     testsupport::workWaitMs());
            testsupport::drainEvents();
            QCOMPARE(markedNavMenuEntry(), QStringLiteral("Panel"));
            QCOMPARE(chromeTitle(), QStringLiteral("Panel"));
            return;
        }
        // The dialog that says why shows over the playlist still shown.
        QString shownUnderTheDialog;
        // The title is captured at the moment the dialog appears. Reading it after the dialog has
        // closed could not tell whether the switcher went back before or after the person was
        // told.
        m_answers->next().run([&](QWidget *) { shownUnderTheDialog = chromeTitle(); }).accept();
        gate->open();
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        QCOMPARE(shownUnderTheDialog, QStringLiteral("Home"));
        QCOMPARE(chromeTitle(), QStringLiteral("Home"));
        QVERIFY(clickAsAPerson(title));
        QCOMPARE(markedNavMenuEntry(), QStringLiteral("Home"));
        QCOMPARE(currentPage(), page);
        // A refused check must leave the page alone: it is still the current one, with Home on it,
        // and no opening of Panel was logged.
        QVERIFY(!appwindowtest::logged(QStringLiteral("playlist opened name=\"Panel\""), from));
    }

    // A deferred open never brings the playlist page back over the page the
    // person moved to meanwhile.
    void deferredOpenIsDroppedWhenThePageChanged_data()
    {
        QTest::addColumn<int>("move");
        QTest::newRow("sign-out") << 0;
        QTest::newRow("session expired") << 1;
        QTest::newRow("back to the dashboard") << 2;
    }
    void deferredOpenIsDroppedWhenThePageChanged()
    {
        QFETCH(int, move);
        QVERIFY(startSignedIn());
        // The first opening goes straight to the page; only the second, made while a playlist is
        // shown, is deferred behind the veil. Without Home on the page there would be nothing to
        // drop.
        openFromDashboard(QStringLiteral("Home"));
        const qsizetype from = logger::entries().size();
        openFromDashboard(QStringLiteral("Sports"));
        QVERIFY(named<xui::TransitionOverlay>(m_window.get(), "AppTransitionOverlay")->isVisible());
        QWidget *expected = nullptr;
        if (move == 0) {
            emit named<xui::Sidebar>(m_window.get(), "Sidebar")->logoutTriggered();
            expected = named<LoginWindow>(m_window.get(), "LoginWindow");
        } else if (move == 1) {
            // Emits the client's signal itself, without a refused request, so the page changes
            // while the deferred opening is still pending.
            emit named<ApiClient>(m_window.get(), "AccountApi")->sessionInvalidated();
            expected = named<LoginWindow>(m_window.get(), "LoginWindow");
        } else {
            emit named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->exitPlaylistRequested();
            expected = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        }
        // The drop is logged when the deferred opening comes due, later than the page change.
        // Waiting for it makes the following checks run after the moment at which the page could
        // have been brought back.
        QTRY_VERIFY_WITH_TIMEOUT(
            appwindowtest::logged(QStringLiteral("deferred playlist open dropped name=\"Sports\""), from),
            testsupport::workWaitMs());
        QCOMPARE(currentPage(), expected);
        QVERIFY(!appwindowtest::logged(QStringLiteral("playlist opened name=\"Sports\""), from));
        // Dropping the opening also has to remove the veil, since no playlist follows whose first
        // word would take it away.
        QTRY_VERIFY_WITH_TIMEOUT(!named<xui::TransitionOverlay>(m_window.get(), "AppTransitionOverlay")->isVisible(),
                                 testsupport::workWaitMs());
        QCOMPARE(chromeTitle(), QString());
    }

    void cacheAndSettingsMaintenance_data()
    {
        // The rows "fails" use an identifier with a space, which the clearing does not accept, so
        // they reach the error toast without a locked file. "pl7" belongs to no listed playlist,
        // and clearing it still succeeds. An empty toast column means that no toast may appear.
        QTest::addColumn<int>("kind"); // 0 cache, 1 settings
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("publicId");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cache, yes") << 0 << true << QStringLiteral("pl7")
                                    << QStringLiteral("The cache for this playlist has been cleared. Open it to "
                                                      "fetch fresh data from the server.");
        QTest::newRow("cache, no") << 0 << false << QStringLiteral("pl7") << QString();
        QTest::newRow("cache, fails") << 0 << true << QStringLiteral("bad id")
                                      << QStringLiteral("Could not clear the cache. It may still be in use. Try "
                                                        "again in a moment.");
        QTest::newRow("settings, yes") << 1 << true << QStringLiteral("pl7")
                                       << QStringLiteral("Your settings for this playlist have been removed.");
        QTest::newRow("settings, no") << 1 << false << QStringLiteral("pl7") << QString();
        QTest::newRow("settings, fails") << 1 << true << QStringLiteral("bad id")
                                         << QStringLiteral("Could not remove the settings. The cache may still be "
                                                           "in use. Try again in a moment.");
    }
    void cacheAndSettingsMaintenance()
    {
        QFETCH(int, kind);
        QFETCH(bool, confirm);
        QFETCH(QString, publicId);
        QFETCH(QString, toast);
        QVERIFY(startSignedIn());
        const QString userAgentKey = QStringLiteral("ombrix/playlist/pl7/connection/user_agent");
        // A stored setting of pl7 that acts as a witness: clearing the cache must leave it,
        // deleting the settings must remove it.
        QSettings().setValue(userAgentKey, QStringLiteral("Agent/1"));

        QString title;
        m_answers->next()
            .run([&](QWidget *layer) { title = layer->windowTitle(); })
            .click(confirm ? QStringLiteral("Yes") : QStringLiteral("No"));
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        if (kind == 0)
            emit dashboard->deleteCacheRequested(7, publicId);
        else
            emit dashboard->deleteSettingsRequested(7, publicId);
        // The question is shown and answered within the emission above, so the count and the title
        // can be read at once, while the toast has to be waited for.
        QCOMPARE(m_answers->presented(), 1);
        QCOMPARE(title, kind == 0 ? QStringLiteral("Delete cache") : QStringLiteral("Delete settings"));
        // The clearing runs beside the window; its answer comes back.
        QTRY_COMPARE_WITH_TIMEOUT(toastTexts(m_window.get()), toast.isEmpty() ? QStringList() : QStringList{toast},
                                  testsupport::workWaitMs());
        // The settings go in one row out of six: kind 1, confirmed, with the valid identifier.
        // "cache, yes" has kind 0 and keeps them, "settings, no" is not confirmed, and "settings,
        // fails" names an identifier under which this key does not lie.
        const bool settingsGone = kind == 1 && confirm && publicId == QStringLiteral("pl7");
        QCOMPARE(QSettings().contains(userAgentKey), !settingsGone);

        // An empty identifier asks nothing.
        emit dashboard->deleteCacheRequested(7, QString());
        emit dashboard->deleteSettingsRequested(7, QString());
        // Still 1, the question from above: for an empty identifier the window returns before it
        // asks, so no queued answer is needed.
        QCOMPARE(m_answers->presented(), 1);
    }

    void reloadReopensThroughTheDashboard()
    {
        QVERIFY(startSignedIn());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        const ApiClient::Playlist home = findPlaylist(dashboard, QStringLiteral("Home"));
        QSignalSpy opened(dashboard, &DashboardPage::playlistOpened);
        // No answer is queued: Reload cache asks no question. The opening is counted at the
        // dashboard, which shows that it takes the same way as a click on a card.
        emit dashboard->reloadCacheRequested(home.id, home.public_id);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, testsupport::workWaitMs());
        QCOMPARE(currentPage(),
                 testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage"));

        // A clearing that fails does not reopen, and says so.
        emit testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage")
            ->backToListRequested();
        emit dashboard->reloadCacheRequested(home.id, QStringLiteral("bad id"));
        QTRY_COMPARE_WITH_TIMEOUT(
            toastTexts(m_window.get()),
            QStringList{QStringLiteral("Could not clear the cache. It may still be in use. Try again in a moment.")},
            testsupport::workWaitMs());
        // opened still holds the one signal from the successful reload, and the person stays on
        // the dashboard with the toast as explanation.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(currentPage(), dashboard);
    }

    // The playlist page's own Reload cache, offered where a content table of
    // the catalogue is damaged (on the error pane, or on the summary of the
    // stored channels kept): the window clears the file and opens the
    // playlist again, as the card's Reload cache does, and the favourites stay.
    void pageReloadCacheClearsTheFileAndReopens_data()
    {
        // The button column tells the two panes apart: a damaged table still leaves a summary,
        // while an unreadable file ends on the error pane. The favourite survives just where the
        // file can still be read, hence 1, 1 and 0.
        QTest::addColumn<bool>("xtream");
        QTest::addColumn<bool>("unreadable"); // the whole file is no database, else a table is damaged
        QTest::addColumn<QString>("button");  // the pane's Reload cache
        QTest::addColumn<int>("favourites");  // kept through the clearing
        QTest::newRow("m3u, damaged table")
            << false << false << QStringLiteral("playlistSummaryReloadCacheButton") << 1;
        QTest::newRow("xtream, damaged table")
            << true << false << QStringLiteral("playlistSummaryReloadCacheButton") << 1;
        QTest::newRow("m3u, unreadable file") << false << true << QStringLiteral("playlistReloadCacheButton") << 0;
    }
    void pageReloadCacheClearsTheFileAndReopens()
    {
        QFETCH(bool, xtream);
        QFETCH(bool, unreadable);
        QFETCH(QString, button);
        QFETCH(int, favourites);
        testsupport::XtreamPanelDouble panel;
        testsupport::LocalHttpServer lists;
        QVERIFY(panel.listen());
        QVERIFY(lists.listen());
        // Both kinds of list need enough channels for the table to spread over several database
        // pages, since the damage below goes into the middle of it. 600 live channels or 1000 list
        // entries with longish names give that.
        if (xtream) {
            testsupport::PanelCatalogueSize size;
            size.categories = 1;
            size.live = 600;
            size.movies = 2;
            size.series = 1;
            panel.generateCatalogue(size);
        } else {
            QByteArray body = "#EXTM3U\n";
            for (int i = 0; i < 1000; ++i)
                body += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i % 2) + "\",Channel number "
                        + QByteArray::number(i) + " with a name of some length\nhttp://127.0.0.1:9/live/"
                        + QByteArray::number(i) + ".ts\n";
            lists.route("GET", QStringLiteral("/served.m3u"), testsupport::HttpResponse::text(body, "audio/x-mpegurl"));
        }
        // api_support follows the kind of list: true sends the opening through the provider check,
        // false lets the plain list open directly.
        m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Served")},
                                {QStringLiteral("url"), xtream ? panel.playlistUrl().toString()
                                                               : lists.url(QStringLiteral("/served.m3u")).toString()},
                                {QStringLiteral("api_support"), xtream}});
        QVERIFY(startSignedIn());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        auto *page = testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        auto *session = named<app::PlaylistSession>(page, "playlistSession");
        const ApiClient::Playlist served = findPlaylist(dashboard, QStringLiteral("Served"));
        const QString path = storage::PlaylistDb::databasePathFor(served.public_id);

        // The first load stores the catalogue; a channel is made a favourite.
        // (A provider's playlist is checked with it before it opens.)
        dashboard->openPlaylist(served.id);
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), xui::PlaylistDetailPage::State::Summary, testsupport::workWaitMs());
        const QList<storage::ContentRow> channels =
            session->database()->contentFor(-1, QStringLiteral("live"), 0, 0, 1);
        QCOMPARE(channels.size(), 1);
        // The favourite is what the test follows through the clearing: the catalogue can be
        // fetched again, a person's own mark cannot.
        QVERIFY(session->database()->addFavorite(channels.first()));
        settings::CacheSettings cache;
        // Makes the opening after the damage, and the one after the reload, fetch the list again,
        // so they do not rest on the age of the stored copy.
        cache.refreshOnEveryOpen = true;
        settings::saveCache(served.public_id, cache);
        QVERIFY(clickAsAPerson(named<xui::Button>(page, "playlistContinueButton")));
        // Leaving the playlist releases its database. The damage has to wait for that, for queued
        // writes and for the sync and guide workers' connections, which the next steps see to.
        emit named<xui::AppChromeBar>(m_window.get(), "AppChromeBar")->exitPlaylistRequested();
        QCOMPARE(currentPage(), dashboard);
        storage::CatalogueWriter::instance()->waitForWrites();
        // The last connection to close folds the write-ahead log into the
        // file: pages damaged before then would be written over.
        QTRY_VERIFY_WITH_TIMEOUT(
            QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_sync_worker")).isEmpty()
                && QSqlDatabase::connectionNames().filter(QStringLiteral("iptv_epg_worker")).isEmpty(),
            testsupport::workWaitMs());

        if (unreadable) {
            QVERIFY(sessiontest::spoilCacheFile(served.public_id));
        } else {
            // A run of noise in the middle of the table, as a failing disk leaves it.
            const QList<int> pages = testsupport::sqlitePagesOf(path, xtream ? QStringLiteral("live_streams")
                                                                             : QStringLiteral("m3u_channels"));
            // The middle third is damaged: 9 pages give indexes 3 to 5, and 3 pages give index 1
            // alone. More than two pages keep the first and last out of it, so the table is hurt
            // but not gone.
            QVERIFY(pages.size() > 2);
            for (int i = pages.size() / 3; i < 2 * pages.size() / 3; ++i)
                QVERIFY(testsupport::damageSqlitePage(path, pages.at(i)));
        }

        dashboard->openPlaylist(served.id);
        // Either end is accepted here because the rows differ: damaged tables lead to the summary,
        // the unreadable file to the error pane. The button clicked below exists on just one of
        // them and so checks which.
        QTRY_VERIFY_WITH_TIMEOUT(currentPage() == page
                                     && (page->state() == xui::PlaylistDetailPage::State::Summary
                                         || page->state() == xui::PlaylistDetailPage::State::Error),
                                 testsupport::workWaitMs());
        testsupport::saveGrabs(m_window.get(), QStringLiteral("page-reload-cache-%1").arg(served.public_id));
        const qsizetype from = logger::entries().size();
        QSignalSpy opened(dashboard, &DashboardPage::playlistOpened);
        QVERIFY(clickAsAPerson(named<xui::Button>(page, button.toLatin1().constData())));

        // The file is cleared, not refused ...
        const QString cleared = QStringLiteral("cache cleared publicId=\"%1\" keepEpg=true").arg(served.public_id);
        const QString refused =
            QStringLiteral("Could not clear the cache. It may still be in use. Try again in a moment.");
        // Waits for either outcome, so a refused clearing is reported at once by the next check
        // and does not use up the whole wait.
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(cleared, from) || toastTexts(m_window.get()).contains(refused),
                                 testsupport::workWaitMs());
        QVERIFY(!toastTexts(m_window.get()).contains(refused));
        QVERIFY(appwindowtest::logged(cleared, from));
        // ... and the playlist opens again through the dashboard, fresh from
        // the provider.
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(appwindowtest::logged(QStringLiteral("playlist opened name=\"Served\""), from),
                                 testsupport::workWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(page->state(), xui::PlaylistDetailPage::State::Summary, testsupport::workWaitMs());
        // The outcome must be a real update from the provider; a summary drawn from kept rows
        // would show the same page state.
        QCOMPARE(session->outcome(), app::PlaylistSession::Outcome::Updated);
        QCOMPARE(session->database()->favoritesFor(QStringLiteral("live")).size(), favourites);
        QCOMPARE(currentPage(), page);
    }

    // A cache file that is no database is no dead end: deleting or reloading
    // it sets it aside, starts a fresh cache, and says so.
    void unreadableCacheIsSetAsideWithWords()
    {
        QVERIFY(startSignedIn());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        const ApiClient::Playlist home = findPlaylist(dashboard, QStringLiteral("Home"));
        const QString path = storage::PlaylistDb::databasePathFor(home.public_id);
        // Nothing of a file of another kind can be read.
        const QString setAside =
            QStringLiteral("The cache file for this playlist was damaged. A fresh cache was started and the damaged "
                           "file was kept aside. Some of your favorites and watch progress could not be read from it. "
                           "The tab and categories you last opened were not kept.");
        // The spoiled file is put there while no playlist is open, so the clearing meets it first.
        QVERIFY(sessiontest::spoilCacheFile(home.public_id));
        m_answers->next().click(QStringLiteral("Yes"));
        emit dashboard->deleteCacheRequested(home.id, home.public_id);
        QTRY_COMPARE_WITH_TIMEOUT(toastTexts(m_window.get()), QStringList{setAside}, testsupport::workWaitMs());
        // The damaged file is renamed and not thrown away, and a readable cache stands at its old
        // path.
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".broken")));
        QVERIFY(!storage::PlaylistDb::isUnreadableFile(path));

        // Spoiled a second time, with a .broken file already lying there from the first round. The
        // reload must cope with that, open the playlist, and give the same words again, which
        // makes the count 2 as the first toast is still up.
        QVERIFY(sessiontest::spoilCacheFile(home.public_id));
        QSignalSpy opened(dashboard, &DashboardPage::playlistOpened);
        emit dashboard->reloadCacheRequested(home.id, home.public_id);
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, testsupport::workWaitMs());
        QCOMPARE(toastTexts(m_window.get()).count(setAside), 2);
    }

    void damagedCacheNamesWhatCouldNotBeRead_data()
    {
        // The loss text depends on what the damaged table holds. Favourites belong to the person,
        // so their loss is named; categories are catalogue data that a sync brings back, so the
        // text says that nothing personal was lost.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("loss");
        QTest::newRow("favourites") << QStringLiteral("favorites")
                                    << QStringLiteral("Some of your favorites could not be read from it. Your watch "
                                                      "progress was kept.");
        QTest::newRow("categories") << QStringLiteral("categories")
                                    << QStringLiteral("Your favorites and watch progress were kept.");
    }
    // A cache whose pages are damaged is replaced by one that keeps what
    // could be read of it, and the words say what could not.
    void damagedCacheNamesWhatCouldNotBeRead()
    {
        QFETCH(QString, table);
        QFETCH(QString, loss);
        QVERIFY(startSignedIn());
        DashboardPage *dashboard = testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage");
        const ApiClient::Playlist home = findPlaylist(dashboard, QStringLiteral("Home"));
        const QString path = storage::PlaylistDb::databasePathFor(home.public_id);
        {
            // The scope closes the database before its file is damaged. The query is declared
            // after it and so goes first, as it must not outlive the connection it uses.
            storage::PlaylistDb db;
            QVERIFY(db.open(home.id, home.public_id));
            // The false keeps QSqlDatabase::database() from opening the connection itself; it is
            // already open through db, and this merely borrows it by name.
            QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
            // One transaction around the 600 inserts of the loop: without it each insert would be
            // committed on its own, which is far slower.
            QVERIFY(query.exec(QStringLiteral("BEGIN")));
            // 300 rows with long names make both tables large enough for the three pages demanded
            // below. arg() replaces each %1 in the statement, so the number fills the id and the
            // name alike.
            for (int i = 1; i <= 300; ++i) {
                QVERIFY(query.exec(QStringLiteral("INSERT INTO categories (xtream_id, type, name) "
                                                  "VALUES (%1, 'live', 'A category of a long list, number %1')")
                                       .arg(i)));
                QVERIFY(query.exec(QStringLiteral("INSERT INTO favorites (type, xtream_id, name, added_at) "
                                                  "VALUES ('live', %1, 'A favourite channel, number %1', %1)")
                                       .arg(i)));
            }
            QVERIFY(query.exec(QStringLiteral("INSERT INTO watch_progress (type, xtream_id, position_secs) "
                                              "VALUES ('movie', 7, 600)")));
            QVERIFY(query.exec(QStringLiteral("COMMIT")));
            // Into the file itself, where the damage goes, whoever else reads it.
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) && query.next());
            QCOMPARE(query.value(0).toInt(), 0);
        }
        const QList<int> pages = testsupport::sqlitePagesOf(path, table);
        QVERIFY2(pages.size() >= 3, qPrintable(table));
        // The middle third again, so that rows before and after the damage remain readable: what
        // is lost is "some" of the favourites, as the expected words say.
        for (qsizetype i = pages.size() / 3; i < 2 * pages.size() / 3; ++i)
            QVERIFY(testsupport::damageSqlitePage(path, pages.at(i)));

        m_answers->next().click(QStringLiteral("Yes"));
        emit dashboard->deleteCacheRequested(home.id, home.public_id);
        const QString words = QStringLiteral("The cache file for this playlist was damaged. A fresh cache was "
                                             "started and the damaged file was kept aside. ")
                              + loss;
        // Comparing the whole list also shows that the damage brings one toast and not a second
        // one about the clearing itself.
        QTRY_COMPARE_WITH_TIMEOUT(toastTexts(m_window.get()), QStringList{words}, testsupport::workWaitMs());
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".broken")));
        testsupport::saveGrabs(m_window.get(), QStringLiteral("damaged-cache-") + table);
    }

    void orphanedCacheIsDeletedSilently()
    {
        QVERIFY(startSignedIn());
        // An identifier that no listed playlist has, as is the case after a playlist was deleted
        // elsewhere. Plain text as content is enough, since the file is to be removed and not
        // read.
        const QString path = storage::PlaylistDb::databasePathFor(QStringLiteral("gone1"));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("catalogue");
        file.close();
        emit testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage")
            ->playlistCacheOrphaned(QStringLiteral("gone1"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), testsupport::workWaitMs());
        // Nobody asked for this clearing, so there is neither a question nor a toast. The file's
        // disappearance is the one visible effect.
        QCOMPARE(m_answers->presented(), 0);
        QCOMPARE(toastTexts(m_window.get()), QStringList());
    }

    // An empty account with a previous application's accounts on disk is
    // offered the import once, ever.
    void legacyImportIsOfferedOnce()
    {
        QTemporaryDir appData;
        QVERIFY(appData.isValid());
        QVERIFY(QDir().mkpath(appData.filePath(QStringLiteral("Korvix/Accounts"))));
        QFile account(appData.filePath(QStringLiteral("Korvix/Accounts/one.json")));
        QVERIFY(account.open(QIODevice::WriteOnly));
        account.write("{\"Account\": \"Old\", \"Server\": \"http://127.0.0.1:9\", \"Username\": \"u\", "
                      "\"Password\": \"p\"}");
        account.close();
        // Set before the window is built, so the import looks into this temporary directory. The
        // scope guard removes the variable again even when a check ends the test early, so later
        // tests do not find these accounts.
        qputenv("APPDATA", QFile::encodeName(appData.path()));
        const auto restore = qScopeGuard([] { qunsetenv("APPDATA"); });

        QVERIFY(startSignedIn());
        bool importDialog = false;
        m_answers->next().run([&](QWidget *layer) { importDialog = qobject_cast<xui::LegacyImportDialog *>(layer); });
        // The signal is emitted by hand, as the account in this test does have two playlists. What
        // is tested is the window's reaction to it.
        emit testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage")->playlistListEmptyDetected();
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        QVERIFY(importDialog);
        // The flag is stored in the settings, which is what makes the offer hold beyond this run.
        QVERIFY(QSettings().value(QLatin1String(app::keys::kLegacyPrompted)).toBool());

        emit testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage")->playlistListEmptyDetected();
        // The first offer needed a wait, so the second emission gets its turns of the loop too
        // before the count is compared.
        testsupport::drainEvents();
        QCOMPARE(m_answers->presented(), 1);
        // Nothing was imported, so the list is not asked for again.
        QCOMPARE(m_service->requestCount(kPlaylistsPath), 1);
    }

    void closing_data()
    {
        // The question needs both a session and the setting: the sign-in page does not ask
        // although the setting is on, and the dashboard does not ask when it is off.
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("confirmSetting");
        QTest::addColumn<int>("answer"); // -1 none expected, 0 stay, 1 quit
        QTest::newRow("sign-in page quits without a question") << false << true << -1;
        QTest::newRow("dashboard asks, quit") << true << true << 1;
        QTest::newRow("dashboard asks, stay") << true << true << 0;
        QTest::newRow("dashboard, question off") << true << false << -1;
    }
    // Offscreen there is no tray: closing quits (after the question, where asked).
    void closing()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, confirmSetting);
        QFETCH(int, answer);
        // Written before the window is used, since the close decides by it whether to ask.
        QSettings().setValue(QLatin1String(app::keys::kConfirmBeforeQuit), confirmSetting);
        if (signedIn)
            QVERIFY(startSignedIn());
        else {
            makeWindow(false);
            QVERIFY(showWindow());
        }
        // Checked first because the expectations below rest on it: where a tray icon exists,
        // closing need not mean quitting.
        QVERIFY(!testsupport::namedOrNull<QSystemTrayIcon>(m_window.get(), "AppTrayIcon"));
        QString question;
        if (answer >= 0)
            m_answers->next()
                .run([&](QWidget *layer) { question = layer->windowTitle(); })
                .click(answer == 1 ? QStringLiteral("Quit") : QStringLiteral("Stay"));

        if (answer == 0) {
            // close() returns false when the window refuses the close event. The question runs
            // inside the call, so no event loop is started here, and the saved geometry must be
            // absent: it is written on quitting, not on asking.
            QVERIFY(!m_window->close());
            QVERIFY(m_window->isVisible());
            QCOMPARE(question, QStringLiteral("Quit Ombrix Player"));
            QVERIFY(!QSettings().contains(QLatin1String(app::keys::kWindowGeometry)));
            return;
        }
        // 0 shows that the close itself ended the loop; the guard would have given 7.
        QCOMPARE(closeAndRunTheEventLoop(), 0);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_answers->presented(), answer >= 0 ? 1 : 0);
        QSettings settings;
        QVERIFY(!settings.value(QLatin1String(app::keys::kWindowGeometry)).toByteArray().isEmpty());
        QCOMPARE(settings.value(QLatin1String(app::keys::kWindowMaximized)).toBool(), false);
    }

    // Quitting while a playlist's import is under way (the first, blocking
    // one, or a silent one behind the browser) stops its writes: a stop, not
    // a failure, so nothing of the load is logged as failed or warned about.
    // The import pauses after each group it stored, holding the file, until
    // the close stops it.
    void quittingDuringAnImportIsNoFailure_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("first import") << false;
        QTest::newRow("silent import") << true;
    }
    void quittingDuringAnImportIsNoFailure()
    {
        QFETCH(bool, silent);
        testsupport::LocalHttpServer lists;
        QVERIFY(lists.listen());
        QByteArray list = "#EXTM3U\n";
        // i % 4 spreads 40 channels over four groups of ten. After the first stored group there
        // are three more to write, so the import is truly in the middle when the window closes.
        for (int i = 0; i < 40; ++i)
            list += "#EXTINF:-1 group-title=\"Group " + QByteArray::number(i % 4) + "\",Channel "
                    + QByteArray::number(i) + "\nhttp://127.0.0.1:9/" + QByteArray::number(i) + ".ts\n";
        lists.route("GET", QStringLiteral("/imported.m3u"), testsupport::HttpResponse::text(list, "audio/x-mpegurl"));
        const QJsonObject entry =
            m_service->addPlaylist({{QStringLiteral("name"), QStringLiteral("Imported")},
                                    {QStringLiteral("url"), lists.url(QStringLiteral("/imported.m3u")).toString()},
                                    {QStringLiteral("api_support"), false}});
        // Without the question the close goes straight on to quitting, and no answer has to be
        // queued.
        QSettings().setValue(QLatin1String(app::keys::kConfirmBeforeQuit), false);
        if (silent) {
            // Stored a while ago, with a silent update due at the next open.
            ApiClient::Playlist stored;
            stored.id = entry.value(QStringLiteral("id")).toInt();
            stored.public_id = entry.value(QStringLiteral("public_id")).toString();
            stored.name = QStringLiteral("Imported");
            stored.url = lists.url(QStringLiteral("/imported.m3u")).toString();
            QVERIFY(!stored.public_id.isEmpty());
            {
                // A session of its own stores the list before the window exists. It is reset at
                // the end of the scope, so its hold on the cache has ended before the file is
                // opened again below.
                app::PlaylistSession first(nullptr, sessiontest::fastConfig(), nullptr);
                QSignalSpy finished(&first, &app::PlaylistSession::finished);
                first.open(stored, false);
                QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), testsupport::workWaitMs());
                first.reset();
            }
            settings::CacheSettings cache;
            cache.silentSync = true;
            settings::saveCache(stored.public_id, cache);
            storage::PlaylistDb db;
            QVERIFY(db.open(stored.id, stored.public_id));
            // 48 * 3600 * 1000 ms is two days back, old enough for the silent update to be due
            // when the window opens the playlist.
            QVERIFY(db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48 * 3600 * 1000LL));
        }

        app::PlaylistSession::Config config = sessiontest::fastConfig();
        // Ten minutes per pause, longer than the guard in closeAndRunTheEventLoop(). An import
        // that ignored the close would still be waiting when the guard ends the loop with 7.
        config.workerTiming.categoryPauseBudgetMs = 600000;
        QSettings().setValue(accountkeys::kAccessToken, m_service->issueToken());
        // Built here and not with makeWindow(), which takes no session settings; the token is
        // therefore stored by hand just before.
        m_window = std::make_unique<AppWindow>(appwindowtest::clientConfig(*m_service), config);
        QVERIFY(showWindow());
        QTRY_VERIFY_WITH_TIMEOUT(
            named<QWidget>(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                           "DashboardListPane")
                ->isVisible(),
            testsupport::workWaitMs());
        xui::PlaylistDetailPage *page =
            testsupport::namedOrNull<xui::PlaylistDetailPage>(m_window.get(), "PlaylistDetailPage");
        auto *session = named<app::PlaylistSession>(page, "playlistSession");
        QSignalSpy phases(session, &app::PlaylistSession::workerPhaseChanged);
        openFromDashboard(QStringLiteral("Imported"));
        // The phase says that the import has begun to store. Closing earlier would merely stop a
        // download and leave the interrupted write untested.
        QTRY_VERIFY_WITH_TIMEOUT(phases.contains(QVariantList{QStringLiteral("Saving categories")}),
                                 testsupport::workWaitMs());
        // Tells the rows apart: a first import blocks the page in its loading state, a silent one
        // runs behind the browser on the stored copy.
        QCOMPARE(page->state(),
                 silent ? xui::PlaylistDetailPage::State::Browsing : xui::PlaylistDetailPage::State::Loading);
        // Taken after the import began, so the entries inspected below are those of the close and
        // of what follows it.
        const qsizetype from = logger::entries().size();

        QCOMPARE(closeAndRunTheEventLoop(), 0);
        QVERIFY(!m_window->isVisible());
        // What the stopped import still answers comes after the close.
        testsupport::drainEvents();
        QVERIFY(appwindowtest::logged(QStringLiteral("quit releasing playlist session"), from));
        QStringList complaints;
        const QList<logger::Entry> entries = logger::entries();
        // Entries of the two categories a stopped import would write to are collected at level 2
        // and above. They are gathered before the check, so a failure prints the whole list and
        // not just the first line.
        for (qsizetype i = from; i < entries.size(); ++i) {
            const logger::Entry &logged = entries.at(i);
            if (logged.level >= 2
                && (logged.category == QLatin1String("database") || logged.category == QLatin1String("playlists")))
                complaints << logged.category + QLatin1Char(' ') + logged.message;
        }
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
    }

    void welcomeDialogOnFirstShow()
    {
        // Overrides the true that init() stored, and has to come before the window is built.
        QSettings().setValue(QLatin1String(app::keys::kOnboardingDone), false);
        bool welcome = false;
        m_answers->next().run([&](QWidget *layer) { welcome = qobject_cast<xui::WelcomeDialog *>(layer); });
        const qsizetype from = logger::entries().size();
        makeWindow(false);
        QVERIFY(showWindow());
        QTRY_COMPARE_WITH_TIMEOUT(m_answers->presented(), 1, testsupport::workWaitMs());
        QVERIFY(welcome);
        QVERIFY(appwindowtest::logged(QStringLiteral("onboarding showing welcome dialog"), from));
        // Shown once per run, not on every show.
        m_window->hide();
        QVERIFY(showWindow());
        testsupport::drainEvents();
        QCOMPARE(m_answers->presented(), 1);
    }

    void grabs()
    {
        makeWindow(false);
        QVERIFY(showWindow());
        // A grab taken during the fade-in would show a window that is still partly transparent.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->windowOpacity(), 1.0, testsupport::workWaitMs());
        // The offscreen screen is 800 x 800, which the window fits itself to;
        // the grabs show it at a common desktop size.
        m_window->setMinimumSize(0, 0);
        m_window->resize(1280, 800);
        testsupport::saveGrabs(m_window.get(), QStringLiteral("sign-in"));
        signIn();
        QTRY_VERIFY_WITH_TIMEOUT(
            named<QWidget>(testsupport::namedOrNull<DashboardPage>(m_window.get(), "DashboardPage"),
                           "DashboardListPane")
                ->isVisible(),
            testsupport::workWaitMs());
        // Lets pending layout and paint events run, so the dashboard is grabbed in its settled
        // form.
        testsupport::drainEvents();
        testsupport::saveGrabs(m_window.get(), QStringLiteral("dashboard"));
    }
};

QTEST_MAIN(TestAppWindow)

#include "tst_appwindow.moc"
