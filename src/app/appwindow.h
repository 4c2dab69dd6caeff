#pragma once

#include <optional>

#include <QSize>
#include <QWidget>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "xtreamcodes/mapping/generalinformation.h"

class DashboardPage;
class LoginWindow;
class PageStack;
class QAction;
class QSystemTrayIcon;
class UpdateGatePage;

namespace app {
struct CacheCleared;
class InputQuietWatch;
class PlayerMoves;
} // namespace app

namespace player {
class Player;
}

namespace xui {
class AppChromeBar;
class LayerHost;
class PlaylistDetailPage;
class ScreenshotButton;
class SettingsDialog;
class Sidebar;
class SpeedTestDialog;
class TransitionOverlay;
} // namespace xui

// The program's only main window. It owns the account-service client, the page
// stack (sign-in page, dashboard, playlist page, update gate page), the chrome
// bar, the sidebar, the in-window layer host, the transition overlay, the
// screenshot button and the tray icon, and runs the start-up sequence: the
// account server is resolved and the version checked once per run; a saved
// session is restored or the sign-in page shown; once signed in, the dashboard
// shows its logo while the playlist page is built behind it, then the account
// and the playlists are requested, once per signed-in session.
//
// Dialogs run nested event loops while timers and replies keep arriving, so
// every step tests its marks again when it runs.
class AppWindow : public QWidget {
    Q_OBJECT

public:
    // The account client's endpoints and key ring come from the creator: the
    // program passes the production configuration, tests and the demo their
    // own service's.
    explicit AppWindow(const ApiClient::Config &accountConfig, QWidget *parent = nullptr);
    // The same with the playlist page's load pauses and time-outs given: tests
    // shorten the pauses between the steps of a load.
    AppWindow(const ApiClient::Config &accountConfig, const app::PlaylistSession::Config &sessionConfig,
              QWidget *parent = nullptr);

    // Shows the window normally when it is minimized or hidden, otherwise
    // shows it; then raises and activates it.
    void bringToFront();
    // The same for any top-level widget (the single-instance guard's target).
    static void bringToFront(QWidget *window);
    // Default size centred on the primary screen; forgets the saved geometry.
    void resetWindowGeometry();
    // Closes the window and quits without asking first or hiding to the tray: the
    // tray menu's Quit, and a request to end the process (SIGTERM).
    void quitWithoutAsking();

    // Whether the latest version announced is newer than the running one:
    // numeric per dot-separated part, the first three parts compared; a
    // missing or non-numeric part counts as 0.
    static bool isNewerVersion(const QString &latest, const QString &running);

    QSize minimumSizeHint() const override;
    QSize defaultWindowSize() const;
    QSize minimumWindowSize() const;

    // For tests.

private slots:
    void onSignedIn(ApiClient::UserFull user);
    void onLogoutRequested();
    void onSessionInvalidated();
    void onMeFetched(ApiClient::UserFull user);
    void onAppVersionFetched(ApiClient::AppUpdate update);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Construction and start-up.
    void buildSignedInShell();
    void showPage(QWidget *page);
    void updateChromeVisibility();
    void schedulePreWarm();
    void preWarm();
    void preWarmStep(int step);
    void finishPreWarm();
    void startNetwork();
    void resumeNetworkAfterVersionCheck();
    void requestPlaylists();
    void warmUpModalStackOnce();
    void showUpdateDialog();
    void onAppVersionFailed(const ApiClient::Error &err);
    void onBackendUnreachable();
    void onBackendMaintenance();
    void haltStartup(bool maintenance);
    void returnToLogin();
    void checkOnboarding();

    // Page flow.
    void onPlaylistOpened(const ApiClient::Playlist &playlist, bool apiSupport,
                          const xtreamcodes::GeneralInformation &session);
    void performPlaylistOpen(const ApiClient::Playlist &playlist, bool apiSupport,
                             const xtreamcodes::GeneralInformation &session);
    // The chrome bar's switcher names this playlist, among the dashboard's.
    void showPlaylistInChromeBar(int playlistId);
    // The dashboard's open of `playlistId` ended without opening it (its check
    // failed, its password was not given): a switcher that named it on its way
    // names the shown playlist again.
    void onPlaylistOpenAbandoned(int playlistId);
    // Where the switching veil lies: the window's content below the chrome bar,
    // which stays in reach while one playlist gives way to another.
    QRect veilGeometry() const;
    void ensurePlaylistDetailPage();
    void createPlaylistDetailPage();
    void connectPlaylistDetailPage();
    void showDashboard();
    void reloadPlaylistCache(int playlistId, const QString &publicId);
    void confirmDeleteCache(int playlistId, const QString &publicId);
    // Tells the person that a damaged cache file was moved aside and replaced,
    // and what of theirs could not be read from it.
    void showCacheSetAside(const app::CacheCleared &done);
    // Changes the person made in an earlier run that ended before they were
    // written (a crash, a quit while another window held the file): taken
    // over before any playlist opens, and told once they are written.
    void adoptEarlierChanges();
    void showEarlierChanges();
    void confirmDeleteSettings(int playlistId, const QString &publicId);
    void deleteOrphanedCache(const QString &publicId);
    void releaseCacheBindings(const QString &publicId);
    // Players come back to their page from fullscreen and picture-in-picture
    // (a fullscreen player that came from picture-in-picture too) before the
    // page they belong to goes.
    void leavePlayerModes();
    // Only fullscreen, for hiding to the tray: picture-in-picture stays.
    void leaveInlineFullscreen();
    void createPlayerMoves();

    // Side dialogs and prompts.
    // The one settings dialog, made at its first use and wired to the window.
    xui::SettingsDialog *ensureSettingsDialog();
    void openSettingsDialog(int pane);
    void openSpeedTestDialog();
    void openLogsViewer();
    void openMultiScreen();
    void openReportIssueDialog();
    void openReviewDialog();
    void scheduleReviewPrompt();
    void maybeShowReviewPrompt(int attempt);
    bool isGoodMomentForReview() const;
    void startReviewPromptTimer(const char *name, int delayMs, int attempt);
    void promptLegacyImport();

    // Geometry, tray, close and quit.
    void applyMinimumWindowSize();
    void resizeAndCenter(const QSize &size);
    QSize boundedDefaultSize() const;
    void restoreWindowGeometry();
    void fitWindowToScreen();
    void createTrayIcon();
    void retranslateUi();
    void suspendPlayersForTray();
    void resumePlayersAfterTray();
    void restoreShellAfterTray();
    void shutdownAllPlayers();
    bool hideToTray(QCloseEvent *event);

    ApiClient *m_api = nullptr;
    std::optional<app::PlaylistSession::Config> m_sessionConfig;
    PageStack *m_pageStack = nullptr;
    QWidget *m_shell = nullptr;
    xui::AppChromeBar *m_chromeBar = nullptr;
    xui::SettingsDialog *m_settingsDialog = nullptr;
    xui::SpeedTestDialog *m_speedTestDialog = nullptr;
    LoginWindow *m_loginPage = nullptr;
    DashboardPage *m_dashboard = nullptr;
    bool m_playlistsRequested = false;
    bool m_legacyImportChecked = false;
    bool m_reviewPromptShown = false;
    xui::PlaylistDetailPage *m_playlistPage = nullptr;
    xui::Sidebar *m_sidebar = nullptr;
    xui::LayerHost *m_layerHost = nullptr;
    xui::TransitionOverlay *m_transitionOverlay = nullptr;
    xui::ScreenshotButton *m_screenshotButton = nullptr;
    app::PlayerMoves *m_playerMoves = nullptr;
    // The person's last input: the automatic review prompt waits until it is
    // a few seconds old.
    app::InputQuietWatch *m_inputQuiet = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QAction *m_trayShowAction = nullptr;
    QAction *m_trayQuitAction = nullptr;
    bool m_quitRequested = false;
    bool m_trayMessageShown = false;
    bool m_hiddenToTray = false;
    bool m_geometryRestored = false;
    bool m_firstShowDone = false;
    bool m_onboardingChecked = false;
    // The changes of an earlier run, written (or failed) before the window
    // was shown: told at the first show.
    bool m_earlierChangesDone = false;
    int m_earlierChangesFailed = 0;
    QSize m_frameExtra = QSize(0, 0);
    bool m_firstPaintDone = false;
    bool m_startupPending = false;
    bool m_preWarmScheduled = false;
    bool m_networkStarted = false;
    bool m_newerVersionSeen = false;
    bool m_versionCheckPending = false;
    bool m_networkWaitingForVersion = false;
    bool m_connectionLost = false;
    bool m_updateForced = false;
    bool m_updateDialogPending = false;
    ApiClient::AppUpdate m_pendingUpdate;
    UpdateGatePage *m_updateGatePage = nullptr;
    bool m_modalStackWarmed = false;
    bool m_preWarmRunning = false;
    bool m_playlistPageConnected = false;
    // Raised by every sign-in and every return to the sign-in page: work
    // deferred in one signed-in session (a playlist open behind the transition
    // overlay) is dropped when it runs in another, or after a sign-out.
    quint64 m_sessionGeneration = 0;
    // Raised by every open behind the switching veil: of two playlists chosen
    // within the veil's moment only the later one opens, and the earlier one's
    // load never takes the veil away from it.
    quint64 m_switchGeneration = 0;
    // The playlist last chosen in the chrome bar's switcher, -1 once the
    // dashboard or the sign-in page shows: while a playlist is shown, a slower
    // answer for an earlier choice (a provider check that ends later) does not
    // replace the last one.
    int m_switchTarget = -1;
    // The playlist the page shows, or opens behind the switching veil; -1 once
    // the dashboard shows. The switcher comes back to it when a later choice
    // does not open.
    int m_shownPlaylistId = -1;
};
