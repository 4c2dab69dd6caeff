/*
 * Builds the main window and drives it from the first paint through sign-in, start-up and
 * sign-out. Start-up is a chain of timers and signals: the first paint or a sign-in schedules the
 * pre-warm, its end fades the dashboard's logo, and the faded logo leads to startNetwork. The
 * version check runs beside that chain, and startNetwork waits for its answer before it asks for
 * the account and playlists. The steps share marks such as m_startupPending, m_versionCheckPending
 * and m_connectionLost, which each one tests when it runs, because a sign-out, a forced update or
 * a lost backend can come in between. returnToLogin clears the marks of one session so that the
 * next sign-in can run the chain again.
 */
#include "app/appwindow.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPalette>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "account/accountkeys.h"
#include "app/appchromebar.h"
#include "app/inputquietwatch.h"
#include "app/loginwindow.h"
#include "app/pagestack.h"
#include "app/screenshotbutton.h"
#include "app/sidebar.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/settings/logsdialog.h"
#include "pages/settings/settingsdialog.h"
#include "player/engine/vlcvideowidget.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "app/updatedialog.h"
#include "app/updategatepage.h"
#include "app/welcomedialog.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "net/requestoptions.h"
#include "pages/dashboard/dashboardpage.h"
#include "platform/platform.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/titlebartheme.h"
#include "util/startupdiagnostics.h"
#include "xui/layerhost.h"
#include "xui/transitionoverlay.h"

namespace {

constexpr char kWindowIcon[] = ":/logos/app-icon.png";
constexpr char kTrayHideProperty[] = "xui/trayHide";
// With a saved session the pre-warm begins 100 ms after the first paint is handled. Its steps then
// run about 0, 50, 100 and 150 ms later plus their own work, and the logo starts to fade 50 ms
// after the last.
constexpr int kPreWarmDelayMs = 100;
constexpr int kPreWarmStepMs = 50;
constexpr int kLogoFadeDelayMs = 50;
constexpr int kSoftUpdateDelayMs = 600;

// Sets both Window and Base, so children that fill themselves with either role take the theme's
// colour. It has to run again on each appearance change because the palette holds a fixed colour.
void applyWindowBackground(QWidget *window)
{
    const QColor colour = theme::parseColor(theme::current()->windowBg);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    palette.setBrush(QPalette::All, QPalette::Base, colour);
    window->setPalette(palette);
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

AppWindow::AppWindow(const ApiClient::Config &accountConfig, const app::PlaylistSession::Config &sessionConfig,
                     QWidget *parent)
    : AppWindow(accountConfig, parent)
{
    // The constructor delegated to has finished by now, so nothing it does sees this value. That
    // is early enough for the pre-warm, which builds the playlist page from timers started by a
    // later paint.
    m_sessionConfig = sessionConfig;
}

AppWindow::AppWindow(const ApiClient::Config &accountConfig, QWidget *parent)
    : QWidget(parent)
    , m_api(new ApiClient(accountConfig, this))
{
    setObjectName(QStringLiteral("AppWindow"));
    m_api->setObjectName(QStringLiteral("AccountApi"));
    setWindowTitle(QStringLiteral("Ombrix Player"));
    setWindowIcon(QIcon(QLatin1String(kWindowIcon)));

    setMinimumSize(minimumWindowSize());
    setAttribute(Qt::WA_StyledBackground);
    applyWindowBackground(this);
    setAutoFillBackground(true);
    theme::onAppearanceChanged(this, [this] { applyWindowBackground(this); });

    // Raised to 1 by the first paint, so the window appears with its content.
    setWindowOpacity(0.0);
    // Before anything makes the native window (the title-bar theme does): the players
    // built behind the start-up logo would otherwise have it re-created under the logo.
    player::VlcVideoWidget::prepareWindowSurface(this);
    theme::installTitleBarTheme(this);
    // The surface keeper's OpenGL probe is the first OpenGL of the process.
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("window surface prepared");

    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    m_shell = new QWidget(this);
    m_shell->setObjectName(QStringLiteral("AppShell"));
    windowLayout->addWidget(m_shell, 0);
    auto *shellLayout = new QVBoxLayout(m_shell);
    shellLayout->setContentsMargins(0, 0, 0, 0);
    shellLayout->setSpacing(0);
    m_chromeBar = new xui::AppChromeBar(m_shell);
    m_chromeBar->hide();
    shellLayout->addWidget(m_chromeBar, 0);
    m_pageStack = new PageStack(m_shell);
    m_pageStack->setObjectName(QStringLiteral("AppPageStack"));
    shellLayout->addWidget(m_pageStack, 1);

    m_loginPage = new LoginWindow(m_api, m_pageStack);
    m_pageStack->addWidget(m_loginPage);

    // The layer host and the overlay are children of the shell but have no place in its layout, so
    // they can lie over the bar and the pages. The screenshot button belongs to the window itself
    // and is raised above the shell.
    m_layerHost = new xui::LayerHost(m_shell);
    m_transitionOverlay = new xui::TransitionOverlay(QString(), m_shell);
    m_transitionOverlay->setObjectName(QStringLiteral("AppTransitionOverlay"));
    m_transitionOverlay->hide();
    m_screenshotButton = new xui::ScreenshotButton(this);
    m_screenshotButton->raise();
    createPlayerMoves();
    m_inputQuiet =
        new app::InputQuietWatch(QStringLiteral("reviewInputQuietTimer"), app::InputQuietWatch::kDefaultQuietMs, this);

    connect(m_loginPage, &LoginWindow::signedIn, this, &AppWindow::onSignedIn);
    connect(m_api, &ApiClient::sessionInvalidated, this, &AppWindow::onSessionInvalidated);
    connect(m_api, &ApiClient::meFetched, this, &AppWindow::onMeFetched);
    connect(m_api, &ApiClient::googleSignInBrowserCompleted, this, [this] {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth browser step complete raising app");
        // Only the minimized flag is removed, so a window that was maximized before comes back
        // maximized.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    });
    connect(m_api, &ApiClient::appVersionFetched, this, &AppWindow::onAppVersionFetched);
    connect(m_api, &ApiClient::appVersionFailed, this, &AppWindow::onAppVersionFailed);
    connect(m_api, &ApiClient::backendUnreachable, this, &AppWindow::onBackendUnreachable);
    connect(m_api, &ApiClient::backendMaintenance, this, &AppWindow::onBackendMaintenance);
    connect(m_api, &ApiClient::backendReachable, this, [this] { m_connectionLost = false; });
    // A soft update is offered only once the playlists have been listed, 600 ms later, so the
    // dialog does not cut into start-up. A later listing does nothing, as showUpdateDialog clears
    // the pending mark.
    connect(m_api, &ApiClient::playlistsListed, this, [this] {
        if (m_updateDialogPending && !m_pendingUpdate.force)
            QTimer::singleShot(kSoftUpdateDelayMs, this, [this] { showUpdateDialog(); });
    });

    // Set before the server is resolved, so a logo that fades early finds the check pending and
    // waits. The connection is made before resolveStartupServer so that no answer is missed, and
    // it fires once: a later ready signal fetches no second version.
    m_versionCheckPending = true;
    connect(
        m_api, &ApiClient::startupServerReady, this, [this] { m_api->fetchAppVersion(); }, Qt::SingleShotConnection);
    m_api->resolveStartupServer();

    // The client's own token comes first; the settings entry is read only when the client has
    // none. With no token from either, the sign-in page shows and start-up waits for onSignedIn.
    QString token = m_api->accessToken();
    if (token.isEmpty())
        token = QSettings().value(accountkeys::kAccessToken).toString();
    if (!token.isEmpty()) {
        m_api->setAccessToken(token);
        buildSignedInShell();
        showPage(m_dashboard);
        m_dashboard->showStartupLogo();
        // Makes the first paint schedule the pre-warm. A restored session counts as a sign-in, so
        // it raises the generation as onSignedIn does.
        m_startupPending = true;
        ++m_sessionGeneration;
    } else {
        showPage(m_loginPage);
    }

    adoptEarlierChanges();
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("window pages built");
    restoreWindowGeometry();

    createTrayIcon();
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("window tray set up");
    applyMinimumWindowSize();
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void AppWindow::buildSignedInShell()
{
    // The dashboard and sidebar outlive a sign-out. Returning here for a later sign-in keeps the
    // connections below from being made twice, which would run each slot twice per signal.
    if (m_dashboard)
        return;
    m_dashboard = new DashboardPage(m_api, m_pageStack);
    m_pageStack->addWidget(m_dashboard);
    m_sidebar = new xui::Sidebar(m_shell);
    m_sidebar->setPlaylistsItemVisible(false);

    connect(m_sidebar, &xui::Sidebar::playlistsTriggered, this, &AppWindow::showDashboard);
    connect(m_sidebar, &xui::Sidebar::multiScreenTriggered, this, &AppWindow::openMultiScreen);
    connect(m_sidebar, &xui::Sidebar::speedTestTriggered, this, &AppWindow::openSpeedTestDialog);
    connect(m_sidebar, &xui::Sidebar::settingsTriggered, this, [this] { openSettingsDialog(-1); });
    connect(m_sidebar, &xui::Sidebar::appearanceTriggered, this, [this] { openSettingsDialog(1); });
    connect(m_sidebar, &xui::Sidebar::logsTriggered, this, &AppWindow::openLogsViewer);
    connect(m_sidebar, &xui::Sidebar::logoutTriggered, this, &AppWindow::onLogoutRequested);
    connect(m_sidebar, &xui::Sidebar::reportIssueTriggered, this, &AppWindow::openReportIssueDialog);
    connect(m_sidebar, &xui::Sidebar::rateAppTriggered, this, &AppWindow::openReviewDialog);
    connect(m_dashboard, &DashboardPage::startupLogoFadedOut, this, &AppWindow::startNetwork);
    connect(m_chromeBar, &xui::AppChromeBar::menuRequested, m_sidebar, &xui::SlideOverDrawer::openDrawer);
    connect(m_chromeBar, &xui::AppChromeBar::exitPlaylistRequested, this, &AppWindow::showDashboard);
    connect(m_chromeBar, &xui::AppChromeBar::switchPlaylistRequested, this, [this](int playlistId) {
        if (!m_dashboard)
            return;
        m_switchTarget = playlistId;
        // The switcher names the chosen playlist from the click on, while its
        // open goes on (a provider check takes a moment): a menu opened
        // meanwhile marks it and stays open when the open lands.
        if (m_playlistPage && m_pageStack->currentWidget() == m_playlistPage)
            showPlaylistInChromeBar(playlistId);
        m_dashboard->openPlaylist(playlistId);
    });
    connect(m_dashboard, &DashboardPage::playlistOpenAbandoned, this, &AppWindow::onPlaylistOpenAbandoned);
    connect(m_dashboard, &DashboardPage::logoutRequested, this, &AppWindow::onLogoutRequested);
    connect(m_dashboard, &DashboardPage::reloadCacheRequested, this, &AppWindow::reloadPlaylistCache);
    connect(m_dashboard, &DashboardPage::deleteCacheRequested, this, &AppWindow::confirmDeleteCache);
    connect(m_dashboard, &DashboardPage::deleteSettingsRequested, this, &AppWindow::confirmDeleteSettings);
    connect(m_dashboard, &DashboardPage::playlistCacheOrphaned, this, &AppWindow::deleteOrphanedCache);
    connect(m_dashboard, &DashboardPage::playlistListEmptyDetected, this, &AppWindow::promptLegacyImport);
    connect(m_dashboard, &DashboardPage::playlistOpened, this, &AppWindow::onPlaylistOpened);

    // An id of 0 means there is no saved user. Otherwise the sidebar shows the saved account at
    // once, until fetchMe's reply replaces it.
    const ApiClient::UserFull saved = m_api->savedUser();
    if (saved.id != 0)
        m_sidebar->setAccount(saved);
}

void AppWindow::showPage(QWidget *page)
{
    if (!m_pageStack || !page)
        return;
    // The page changes first because the chrome bar's visibility is worked out from the current
    // page. A page switched without this method would leave the bar in its former state.
    m_pageStack->setCurrentWidget(page);
    updateChromeVisibility();
}

void AppWindow::updateChromeVisibility()
{
    // The sign-in page is the one page without the bar; the update gate page keeps it.
    if (m_chromeBar)
        m_chromeBar->setVisible(m_pageStack->currentWidget() != m_loginPage);
}

void AppWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_firstPaintDone)
        return;
    // The rest runs once, after the first paint. The zero timers let this paint end before the
    // opacity rises and the diagnostics are logged.
    m_firstPaintDone = true;
    QTimer::singleShot(0, this, [this] { setWindowOpacity(1.0); });
    QTimer::singleShot(0, this, [this] { util::logStartupDiagnostics(this); });
    // True here for a restored session. After a sign-in at the sign-in page this paint is long
    // past, so onSignedIn schedules the pre-warm itself.
    if (m_startupPending)
        schedulePreWarm();
}

void AppWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        // Done at the first show only, so showing the window again from the tray does not move or
        // resize it.
        fitWindowToScreen();
        QTimer::singleShot(0, this, [this] { showEarlierChanges(); });
    }
    // A forced update that arrived while the window was hidden is still pending, since
    // showUpdateDialog refuses an invisible window. The zero timer keeps the dialog's nested event
    // loop out of this event handler.
    if (m_updateDialogPending && m_pendingUpdate.force)
        QTimer::singleShot(0, this, [this] { showUpdateDialog(); });
    if (!m_onboardingChecked) {
        // Marked before the timer is set, so a second show event before it fires does not queue a
        // second welcome dialog.
        m_onboardingChecked = true;
        QTimer::singleShot(0, this, [this] { checkOnboarding(); });
    }
    if (m_hiddenToTray) {
        // Cleared first, so the players are resumed once for each hide. The shell is restored at
        // once, the players only when the event loop runs again.
        m_hiddenToTray = false;
        setProperty(kTrayHideProperty, false);
        restoreShellAfterTray();
        QTimer::singleShot(0, this, [this] { resumePlayersAfterTray(); });
    }
}

void AppWindow::checkOnboarding()
{
    if (xui::WelcomeDialog::onboardingDone())
        return;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("onboarding showing welcome dialog");
    auto *dialog = new xui::WelcomeDialog(this);
    dialog->exec();
    dialog->deleteLater();
}

// ---- Pre-warm -------------------------------------------------------------

void AppWindow::schedulePreWarm()
{
    // Scheduled at most once per signed-in session; returnToLogin clears the mark for the next
    // one.
    if (!m_startupPending || m_preWarmScheduled)
        return;
    m_preWarmScheduled = true;
    QTimer::singleShot(kPreWarmDelayMs, this, [this] {
        qCInfo(logger::lcSystem).noquote() << QStringLiteral("startup masked pre-warm playlist detail");
        preWarm();
    });
}

void AppWindow::preWarm()
{
    // A chain still running from before a sign-out also serves the next sign-in: its finishPreWarm
    // finds m_startupPending set again and fades the new logo.
    if (m_preWarmRunning)
        return;
    // The page is kept from an earlier session or was built by other means, so the stepped build
    // is skipped and only its views are prepared.
    if (m_playlistPage) {
        m_playlistPage->prepareViews();
        connectPlaylistDetailPage();
        finishPreWarm();
        return;
    }
    m_preWarmRunning = true;
    QTimer::singleShot(0, this, [this] { preWarmStep(0); });
}

// Builds the playlist page in small steps, each on its own timer, so the
// start-up logo keeps turning while the work runs.
void AppWindow::preWarmStep(int step)
{
    // Steps 0 to 2 build the page, its browser, then its overlay and players; step 3 falls to
    // default, makes the settings dialog and ends the chain.
    switch (step) {
    case 0:
        if (m_playlistPage) {
            finishPreWarm();
            return;
        }
        createPlaylistDetailPage();
        connectPlaylistDetailPage();
        break;
    case 1:
        // The event loop runs between steps, so the page is tested again in each. Every early way
        // out still calls finishPreWarm; without it m_preWarmRunning would stay set and the logo
        // would never fade.
        if (!m_playlistPage) {
            finishPreWarm();
            return;
        }
        m_playlistPage->ensureBrowser();
        break;
    case 2:
        if (!m_playlistPage) {
            finishPreWarm();
            return;
        }
        m_playlistPage->ensureDetailOverlay();
        m_playlistPage->prewarmPlayers();
        break;
    default:
        if (m_playlistPage)
            ensureSettingsDialog();
        finishPreWarm();
        return;
    }
    QTimer::singleShot(kPreWarmStepMs, this, [this, step] { preWarmStep(step + 1); });
}

void AppWindow::finishPreWarm()
{
    // Cleared even when start-up has ended meanwhile, or the next session's preWarm would return
    // at once.
    m_preWarmRunning = false;
    qCDebug(logger::lcSystem).noquote() << QStringLiteral("pre-warm complete");
    if (!m_startupPending)
        return;
    QTimer::singleShot(kLogoFadeDelayMs, this, [this] {
        // Tested again because a sign-out or a lost backend may fall within the 50 ms, and the
        // logo then must not lead on to the network start.
        if (m_startupPending && m_dashboard)
            m_dashboard->fadeOutStartupLogo();
    });
}

// ---- Network start and version check -------------------------------------------

void AppWindow::startNetwork()
{
    // Reached when the logo has faded, or again from resumeNetworkAfterVersionCheck. The tests run
    // from lasting obstacles to passing ones: a lost connection or a forced update ends the
    // attempt, while a pending version check only parks it.
    if (m_connectionLost) {
        qCInfo(logger::lcSystem).noquote() << QStringLiteral("startup connection lost network start skipped");
        return;
    }
    if (!m_startupPending || m_networkStarted)
        return;
    if (m_updateForced) {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("startup network blocked forced update");
        return;
    }
    if (m_versionCheckPending) {
        // Remembers that the logo is already gone, so the answer to the version check calls this
        // method again.
        m_networkWaitingForVersion = true;
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("startup waiting version check pending");
        return;
    }
    // Both marks change before any request goes out, so a second fade signal or a resume during
    // these calls cannot fetch everything twice.
    m_startupPending = false;
    m_networkStarted = true;
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("startup fetching account and playlists");
    m_api->fetchMe();
    requestPlaylists();
    warmUpModalStackOnce();
}

void AppWindow::requestPlaylists()
{
    // Cleared by returnToLogin, so each signed-in session makes its own request here.
    if (m_playlistsRequested)
        return;
    m_playlistsRequested = true;
    m_api->listPlaylists();
}

void AppWindow::warmUpModalStackOnce()
{
    if (m_modalStackWarmed)
        return;
    // returnToLogin leaves this mark alone, so a second sign-in in the same run does not warm up
    // again.
    m_modalStackWarmed = true;
    platform::warmUpModalStack(this);
}

void AppWindow::resumeNetworkAfterVersionCheck()
{
    if (m_connectionLost) {
        qCInfo(logger::lcSystem).noquote() << QStringLiteral("startup connection lost not resuming network");
        return;
    }
    // If the logo has not faded yet, nothing waits and nothing happens here: startNetwork will
    // find the check settled when its turn comes. A forced update leaves the start parked.
    if (!m_updateForced && m_networkWaitingForVersion) {
        m_networkWaitingForVersion = false;
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("version check settled resuming network");
        startNetwork();
    }
}

bool AppWindow::isNewerVersion(const QString &latest, const QString &running)
{
    const QStringList a = latest.split(QLatin1Char('.'));
    const QStringList b = running.split(QLatin1Char('.'));
    const auto part = [](const QStringList &parts, int index) {
        if (index >= parts.size())
            return 0;
        bool ok = false;
        const int value = parts.at(index).toInt(&ok);
        return ok ? value : 0;
    };
    for (int i = 0; i < 3; ++i) {
        const int x = part(a, i);
        const int y = part(b, i);
        if (x != y)
            return y < x;
    }
    return false;
}

void AppWindow::onAppVersionFetched(ApiClient::AppUpdate update)
{
    // Must be cleared before any resume below. Otherwise startNetwork would see the check still
    // pending and park itself again, with no further answer due to wake it.
    m_versionCheckPending = false;
    if (!update.enabled) {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("version check updater disabled skipping");
        resumeNetworkAfterVersionCheck();
        return;
    }
    const QString running = QLatin1String(net::appVersion());
    if (!isNewerVersion(update.latest, running)) {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("version check up to date version=%1").arg(running);
        resumeNetworkAfterVersionCheck();
        return;
    }
    // A newer version is taken up once per run; a repeated answer only lets the network go on.
    if (m_newerVersionSeen) {
        resumeNetworkAfterVersionCheck();
        return;
    }
    m_newerVersionSeen = true;
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("version check newer current=%1 latest=%2 force=%3")
                                              .arg(running, update.latest, QLatin1String(boolText(update.force)));
    m_pendingUpdate = update;
    m_updateDialogPending = true;
    // The network is not resumed on this path, and m_updateForced holds back any later attempt.
    // The gate page is made once and shown before the dialog, so it is what remains when the
    // dialog closes. With a hidden window the dialog waits for showEvent.
    if (update.force) {
        m_updateForced = true;
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("version check force gating all activity");
        if (!m_updateGatePage) {
            m_updateGatePage = new UpdateGatePage(m_shell);
            m_pageStack->addWidget(m_updateGatePage);
        }
        showPage(m_updateGatePage);
        showUpdateDialog();
        return;
    }
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("version check soft update deferring dialog");
    resumeNetworkAfterVersionCheck();
}

void AppWindow::onAppVersionFailed(const ApiClient::Error &err)
{
    qCWarning(logger::lcUpdate).noquote()
        << QStringLiteral("version check failed resuming startup error=\"%1\"").arg(ApiClient::errorMessage(err));
    // A failed check counts as settled, so an error there does not hold up the account and
    // playlists.
    m_versionCheckPending = false;
    resumeNetworkAfterVersionCheck();
}

void AppWindow::showUpdateDialog()
{
    if (!m_updateDialogPending || !isVisible())
        return;
    // Cleared before exec, whose nested event loop can deliver another timer or show event that
    // calls this method; a second dialog would then open over the first.
    m_updateDialogPending = false;
    auto *dialog = new xui::UpdateDialog(m_pendingUpdate, this);
    dialog->exec();
    dialog->deleteLater();
}

void AppWindow::onBackendUnreachable()
{
    haltStartup(false);
}

void AppWindow::onBackendMaintenance()
{
    haltStartup(true);
}

void AppWindow::haltStartup(bool maintenance)
{
    // Only an outage during start-up is handled here. Later reports, and a second one for the same
    // outage, return at once.
    if (!m_startupPending || m_connectionLost)
        return;
    // With these marks a pre-warm still running ends without fading the logo, and neither the fade
    // signal nor a late version answer starts the network. backendReachable clears
    // m_connectionLost but does not restart this chain.
    m_startupPending = false;
    m_versionCheckPending = false;
    m_networkWaitingForVersion = false;
    m_networkStarted = true;
    m_connectionLost = true;
    qCWarning(logger::lcSystem).noquote()
        << (maintenance ? QStringLiteral("startup backend maintenance halting cascade")
                        : QStringLiteral("startup backend unreachable halting cascade"));
    buildSignedInShell();
    showPage(m_dashboard);
    if (maintenance)
        m_dashboard->showBackendMaintenance();
    else
        m_dashboard->showBackendUnreachable();
}

// ---- Sign-in and sign-out ---------------------------------------------------------

void AppWindow::onSignedIn(ApiClient::UserFull user)
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("signed in email=%1").arg(user.email);
    ++m_sessionGeneration;
    // Has to come before the sidebar and dashboard are used, as neither exists until the first
    // sign-in of a run that began without a token.
    buildSignedInShell();
    m_sidebar->setAccount(user);
    showPage(m_dashboard);
    applyMinimumWindowSize();
    // Set before schedulePreWarm, which does nothing without it.
    m_startupPending = true;
    m_dashboard->showStartupLogo();
    schedulePreWarm();
}

void AppWindow::onMeFetched(ApiClient::UserFull user)
{
    // The sidebar is made with the signed-in shell, so there may be none yet.
    if (m_sidebar)
        m_sidebar->setAccount(user);
}

void AppWindow::onLogoutRequested()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("signing out");
    m_api->logout();
    returnToLogin();
}

void AppWindow::onSessionInvalidated()
{
    qCWarning(logger::lcAuth).noquote() << QStringLiteral("session expired");
    // The token and saved user are cleared here directly, without the logout() call that a
    // sign-out chosen by the person makes.
    m_api->clearAccessToken();
    m_api->clearSavedUser();
    returnToLogin();
}

void AppWindow::returnToLogin()
{
    // Raised first, so work deferred by the session now ending no longer matches when it runs. The
    // two playlist ids go back to -1, meaning none chosen and none shown.
    ++m_sessionGeneration;
    m_switchTarget = -1;
    m_shownPlaylistId = -1;
    // Players leave their modes while their page is still the current one; the sign-in page
    // replaces it only at the end.
    leavePlayerModes();
    player::MultiScreenWindow::shutdown();
    m_chromeBar->setUpdating(false);
    // The next person at the sign-in page sees nothing of this session: no
    // playlist switcher, no "Playlists" entry, no veil left from a switch.
    m_chromeBar->setPlaylists({}, -1);
    if (m_sidebar) {
        m_sidebar->setPlaylistsItemVisible(false);
        m_sidebar->closeDrawer();
    }
    if (m_transitionOverlay->isVisible())
        m_transitionOverlay->fadeOutNow();
    // Back to the state before a sign-in, so that onSignedIn can run the whole chain again. The
    // version and forced-update marks are left as they are, since the check belongs to the run and
    // not to the session.
    m_startupPending = false;
    m_playlistsRequested = false;
    m_preWarmScheduled = false;
    m_networkStarted = false;
    showPage(m_loginPage);
    applyMinimumWindowSize();
}
