#pragma once

#include <optional>

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "account/apiclient.h"
#include "xtreamcodes/mapping/generalinformation.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QVariantAnimation;

namespace xui {
class AttentionBeacon;
class Button;
class EmptyState;
class GuidanceArrow;
class IconButton;
class PlaylistCarousel;
class Spinner;
class Text;
} // namespace xui

// The signed-in person's home page: the account's playlists as cards in a
// carousel, with the screens for loading, an empty account and a failed list,
// the floating add button, the refresh buttons and the way into offline mode.
// It opens a playlist (after its lock password and, for a provider-API
// playlist while online, a check of the provider account), adds, edits and
// deletes playlists, and relays a card's cache and settings requests to the
// main window. It asks the account service for nothing by itself until the
// window has listed the playlists once.
class DashboardPage : public QWidget {
    Q_OBJECT

public:
    // The shortest time a card shows its busy state while the provider is checked.
    static constexpr int kMinimumCheckMs = 500;

    DashboardPage(ApiClient *api, QWidget *parent = nullptr);

    void showStartupLogo();
    void fadeOutStartupLogo();
    void showBackendUnreachable();
    void showBackendMaintenance();
    // The same path as a click on the playlist's card.
    void openPlaylist(int playlistId);
    // (id, name) of every listed playlist, in list order.
    QList<QPair<int, QString>> navEntries() const;
    static xui::IconButton *createRefreshButton(QWidget *parent, int side);

    // For the main window and tests.
    const QList<ApiClient::Playlist> &playlists() const { return m_playlists; }
    double fabRotation() const { return m_fabRotation; }

signals:
    void loadingStarted();
    void startupLogoFadedOut();
    void logoutRequested();
    // apiSupport is the playlist's kind as resolved on this machine; session
    // holds the provider's account answer when it was checked just now, and is
    // empty otherwise (offline, or a plain M3U playlist).
    void playlistOpened(ApiClient::Playlist playlist, bool apiSupport, xtreamcodes::GeneralInformation session);
    // An open asked for through openPlaylist() that ends without playlistOpened:
    // the playlist is gone from the list, its password was not given, or its
    // provider check failed or refused the account. Emitted before the dialog
    // that says why.
    void playlistOpenAbandoned(int playlistId);
    void reloadCacheRequested(int playlistId, QString publicId);
    void deleteCacheRequested(int playlistId, QString publicId);
    // Only after the parental password, when one is set: the main window's
    // confirmation then removes the playlist's settings and locks.
    void deleteSettingsRequested(int playlistId, QString publicId);
    void playlistCacheOrphaned(QString publicId);
    void playlistListEmptyDetected();
    void firstPlaylistsShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onPlaylistsListed(QList<ApiClient::Playlist> playlists);
    void onPlaylistsFailed(ApiClient::Error err);
    void onAddPlaylist();
    void onEditRequested(int playlistId);
    void onDeleteRequested(int playlistId);
    void onCardClicked(int playlistId);
    void onPlaylistCreated(ApiClient::Playlist playlist);
    void onPlaylistUpdated(ApiClient::Playlist playlist);
    void onPlaylistDeleted(int playlistId);
    void onPlaylistDeleteFailed(int playlistId, ApiClient::Error err);

private:
    void buildContent();
    QWidget *buildLoadingPane();
    QWidget *buildListPane();
    QWidget *buildEmptyPane();
    QWidget *buildErrorPane();
    void buildStartupLogo();
    void buildFloatingControls();

    void showLoading();
    void startLoading();
    void showList();
    void showEmpty();
    // The empty state's words: no playlists, or a saved list that could not be read.
    void applyEmptyStateText();
    void showError(const QString &title, const QString &body, bool retry);
    void hideStartupLogo();
    void layoutStartupLogo();
    void hideFirstRunHint();
    void positionFloatingControls();
    void applyFabIcon();
    void renderFabPixmap();
    void animateFabRotation(double target);
    void setRefreshing(bool on);
    void updateCountText(int count);
    void applyHeaderText();
    void retranslateUi();
    void retranslateError();
    void applyOfflineAppearance();
    void showPendingPlaylists();
    void refreshPlaylists();
    void retryAfterFailure();
    void onFailoverFinished(bool ok);
    void continueOffline();
    void resolveApiSupport();
    std::optional<ApiClient::Playlist> findPlaylist(int playlistId) const;

    // Opening.
    void validateAndOpenApiPlaylist(const ApiClient::Playlist &playlist);
    // What the person is about to do with a locked playlist: each has its own prompt sentence.
    enum class UnlockPurpose {
        Open,
        Edit,
        Delete
    };
    bool unlockPlaylist(QWidget *parent, const ApiClient::Playlist &playlist, UnlockPurpose purpose);
    void finishValidation(const ApiClient::Playlist &playlist, int playlistId,
                          const xtreamcodes::GeneralInformation &info);
    void showAccountRefusal(const ApiClient::Playlist &playlist, const xtreamcodes::GeneralInformation &info);
    void showValidationUnreachable(int playlistId, const QString &detail);
    void setCardLoading(int playlistId, bool loading);

    // Changes.
    void onDeleteSettingsRequested(int playlistId, const QString &publicId);
    bool unlockParentalPassword();

    ApiClient *m_api = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_startupLogo = nullptr;
    QLabel *m_startupLogoLabel = nullptr;
    QGraphicsOpacityEffect *m_startupLogoEffect = nullptr;
    QPushButton *m_fab = nullptr;
    QPixmap m_fabPixmap;
    double m_fabRotation = 0.0;
    QVariantAnimation *m_fabRotationAnimation = nullptr;
    bool m_fabHeldOpen = false;
    xui::AttentionBeacon *m_beacon = nullptr;
    xui::GuidanceArrow *m_arrow = nullptr;
    xui::Text *m_loadingText = nullptr;
    xui::Text *m_subtitle = nullptr;
    xui::Spinner *m_loadingSpinner = nullptr;
    xui::Button *m_tryAgainButton = nullptr;
    xui::Button *m_continueOfflineButton = nullptr;
    QWidget *m_loadingPane = nullptr;
    QWidget *m_emptyPane = nullptr;
    xui::EmptyState *m_emptyState = nullptr;
    QWidget *m_errorPane = nullptr;
    QLabel *m_errorIcon = nullptr;
    xui::Text *m_errorTitle = nullptr;
    xui::Text *m_errorBody = nullptr;
    QWidget *m_listPane = nullptr;
    QLabel *m_header = nullptr;
    xui::Text *m_countText = nullptr;
    xui::IconButton *m_listRefreshButton = nullptr;
    xui::IconButton *m_emptyRefreshButton = nullptr;
    xui::PlaylistCarousel *m_carousel = nullptr;
    QList<ApiClient::Playlist> m_playlists;
    QList<ApiClient::Playlist> m_pendingPlaylists;
    bool m_showPending = false;
    bool m_scrollToEndOnShow = false;
    bool m_firstShownEmitted = false;
    bool m_offlineListUnreadable = false; // the saved list of offline mode could not be read
    int m_lastFailureKind = 2;
    // Kept whole, so a language switch words it again.
    ApiClient::Error m_lastFailure;
    bool m_lastFailureRetryable = false;
    int m_backendScreen = 0;
    // The error screen came from showBackendUnreachable or showBackendMaintenance,
    // not from a failed listing; a language switch re-renders it from backendScreen.
    bool m_backendScreenShown = false;
};
