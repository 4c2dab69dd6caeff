#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "player/ui/core/player.h"
#include "player/ui/windows/playermoverequests.h"
#include "storage/contentrow.h"
#include "storage/playlistdb.h"
#include "storage/syncchanges.h"
#include "xtreamcodes/mapping/generalinformation.h"

class QHideEvent;
class QLabel;
class QLocale;
class QResizeEvent;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace xui {

class BackButton;
class Button;
class CategoryBrowserView;
class DetailOverlays;
class DetailPage;
class Link;
class ProgressBar;
class Text;

// The page of one opened playlist. It owns the playlist session and shows what
// the session does: a loading pane while the catalogue is fetched, an error
// pane with a retry, the summary of a foreground sync, then the catalogue
// browser. It follows silent syncs without leaving the browser, routes a
// chosen movie or series to a detail page laid over the window's content (its
// DetailOverlays) and plays everything else with what the session's playback
// source builds, and releases the playlist when the person leaves.
//
// The main window makes one page and reuses it for every playlist; a test can
// host the page alone.
class PlaylistDetailPage : public QWidget {
    Q_OBJECT

public:
    enum class State : int {
        Loading,
        Error,
        Browsing,
        Summary
    };

    PlaylistDetailPage(ApiClient *api, QWidget *parent = nullptr);
    // The same with the session's pauses and limits; tests shorten them.
    PlaylistDetailPage(ApiClient *api, const app::PlaylistSession::Config &config, QWidget *parent = nullptr);
    ~PlaylistDetailPage() override;

    // The widget whose rectangle the detail overlays cover (null: the page).
    // The window sets it right after constructing the page.
    void setOverlayHost(QWidget *host);
    QWidget *overlayHost() const;
    // Where the players of the live pane and of the detail pages send their
    // fullscreen and picture-in-picture requests, and where the page closes the
    // picture-in-picture window of a player it stops. The window sets it right
    // after constructing the page, and clears it when it closes.
    void setPlayerMoves(player::PlayerMoveRequests *moves);
    player::PlayerMoveRequests *playerMoves() const { return m_playerMoves; }

    void prepareViews();
    void prewarmPlayers();
    void setPrevalidatedServerInfo(const xtreamcodes::GeneralInformation &info);
    void openPlaylist(const ApiClient::Playlist &playlist, bool isXtreamKind);
    void releaseResources();
    // Stops the writes of the playlist's load (its sync and its guide), as the
    // first step of a quit; releaseResources() does it too.
    void stopWrites();
    void releaseCacheBindings(const QString &publicId);
    void ensureBrowser();
    void ensureDetailOverlay();
    void closeDetailOverlays();

    bool isPrepared() const;
    void ensureAccountView();
    const xtreamcodes::GeneralInformation &serverInfo() const;

    // State, for the window and for tests.
    State state() const { return m_state; }
    bool isSilentSyncActive() const { return m_silentSyncActive; }
    const storage::ContentRow &lastLiveRow() const { return m_lastLiveRow; }
    QTimer *parseTicker() const { return m_parseTicker; }
    // Detail pages built so far, in order; open and minimized ones are visible.
    QList<DetailPage *> detailPages() const;

    // The rule of the summary sentence, open to tests.
    struct SummaryPart {
        int count = 0;
        QString noun;
    };
    static QString buildSummarySentence(const storage::SyncContentDiff &diff);
    static QString joinSummaryParts(const QLocale &locale, const QList<SummaryPart> &parts, const char *colour);

signals:
    void backToListRequested();
    void allTabsBrowsed();
    void loadSettled();
    void syncStarted();
    void silentSyncActiveChanged(bool active);
    void logoutRequested();
    // The person asked for a fresh catalogue of a damaged one (the window clears
    // it, as the dashboard's Reload cache does, and opens the playlist again).
    void reloadCacheRequested(int playlistId, const QString &publicId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void construct();
    // Where the page's toasts are shown: above the detail pages.
    QWidget *toastHost();
    void requestCacheReload();
    bool isCurrentInPageStack() const;
    void releaseOnLeave();
    QWidget *buildLoadingPane();
    QWidget *buildErrorPane();
    QWidget *buildSummaryPane();
    QWidget *buildSummaryRow(const QString &iconPath, const QString &title, const QString &totalText,
                             const storage::SyncTypeDiff &diff);
    void connectSession();
    void retranslate();
    void retranslateSummary();

    void setState(State state);
    void emitLoadSettledOnce();
    void emitSyncStartedOnce();
    void setPhaseTitle(const QString &title);
    void showIndeterminateProgress(const QString &subtitle);
    void showDeterminateProgress(int current, int total, const QString &subtitle);
    // A new load may settle the page again; a background sync of the last one is over.
    void armNewLoad();
    void onLoadStarted();
    void onSyncProgress(const QString &phase, int current, int total);
    void onWorkerPhaseChanged(const QString &title);
    void onParseTick();
    void onSilentSyncStarted();
    void onSilentSyncFinished(const storage::SyncContentDiff &diff);
    void onSessionFailed(const QString &message, const QString &technical);
    void onEpgChanged(bool changed);
    // The open catalogue's file was found damaged after its load ended: once
    // per load the summary pane says what is damaged and offers Reload cache,
    // and Continue goes back to the browser as it was.
    void onCatalogueDamaged(const QString &message, const QString &technical);
    void continueFromSummary();
    void showError(const QString &message, const QString &technical);
    void retryOpen();
    void showBrowser();
    int epgShiftHours() const;

    void showSyncSummary(const storage::SyncContentDiff &diff, qlonglong elapsedMs, bool isXtreamKind,
                         storage::PlaylistDb::ContentCountsByType before,
                         storage::PlaylistDb::ContentCountsByType after);
    void fillSummary();
    // The summary's heading, its icon and the note that says why the catalogue
    // is not simply updated, by the session's outcome.
    QString summaryTitle() const;
    QString outcomeNote() const;
    void renderSummaryIcon();
    void openSyncChanges();

    void routeContentSelection(const storage::ContentRow &row);
    // Plays a live channel chosen elsewhere (favourites, search) in the
    // browser's live pane: remembered, detail pages closed.
    void playContent(const storage::ContentRow &row);
    // A channel the live pane started by itself (a click, going live again,
    // time-shift, catch-up): remembered; the detail pages close.
    void onLiveChannelStarted(const storage::ContentRow &row);
    void sendToMultiScreen(const storage::ContentRow &row);
    void showStreamInfo(const storage::ContentRow &row);
    void onAccountEpgConfigChanged();
    void warnNoUrl(const storage::ContentRow &row, const char *logText);
    void connectDetailOverlays();

    State m_state = State::Loading;
    QPointer<player::PlayerMoveRequests> m_playerMoves;
    DetailOverlays *m_detailOverlays = nullptr;
    ApiClient *m_api = nullptr;
    // The channel last played in the live pane, as the page chose it or the pane
    // reported it.
    storage::ContentRow m_lastLiveRow;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_loadingPane = nullptr;
    QWidget *m_errorPane = nullptr;
    QWidget *m_summaryPane = nullptr;

    // Summary.
    QLabel *m_summaryIcon = nullptr;
    Text *m_summaryTitle = nullptr;
    Text *m_summaryElapsed = nullptr;
    QVBoxLayout *m_summaryRows = nullptr;
    QLabel *m_summarySentence = nullptr;
    Link *m_detailsLink = nullptr;
    Text *m_summaryNote = nullptr;
    QLabel *m_summaryDetail = nullptr; // the technical text of an update that failed
    Button *m_continueButton = nullptr;
    Button *m_summaryReloadButton = nullptr;
    storage::SyncContentDiff m_lastDiff;
    bool m_hasSummary = false;
    storage::PlaylistDb::ContentCountsByType m_countsBefore;
    storage::PlaylistDb::ContentCountsByType m_countsAfter;
    qlonglong m_elapsedMs = 0;
    bool m_summaryXtream = false;
    app::PlaylistSession::Outcome m_summaryOutcome = app::PlaylistSession::Outcome::Updated;
    QString m_summaryReason; // the session's words for an update that failed
    QString m_summaryTechnical;

    Text *m_errorMessage = nullptr;
    Text *m_errorTitle = nullptr;
    QLabel *m_errorDetail = nullptr;
    Button *m_retryButton = nullptr;
    Button *m_reloadCacheButton = nullptr;
    BackButton *m_backButton = nullptr;
    Link *m_logsLink = nullptr;
    CategoryBrowserView *m_browser = nullptr;
    QWidget *m_contentColumn = nullptr;
    QLabel *m_loadingFootnote = nullptr;
    Text *m_loadingTitle = nullptr;
    bool m_settled = false;
    bool m_damageShown = false;  // this load's damage words were shown
    bool m_browserReady = false; // the browser was set up for this load
    bool m_silentSyncActive = false;
    ProgressBar *m_progress = nullptr;
    QLabel *m_loadingSubtitle = nullptr;
    Button *m_cancelButton = nullptr;
    QTimer *m_parseTicker = nullptr;
    app::PlaylistSession *m_session = nullptr;
};

} // namespace xui
