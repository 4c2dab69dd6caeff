#pragma once

#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "player/ui/core/player.h"
#include "player/ui/windows/playermoverequests.h"
#include "records/series.h"
#include "records/vod.h"
#include "storage/contentrow.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QStackedWidget;
class QTimer;
class QVariantAnimation;

namespace app {
class PlaylistSession;
}

namespace xtreamcodes {
class Client;
template <typename T>
struct ApiResult;
} // namespace xtreamcodes

namespace player {
class PlaybackBadgeRow;
}

namespace xui {

class Button;
class DetailContentPanel;
class DetailNowPlayingPanel;
class FavoriteButton;
class GradientDivider;
class IconButton;
class NowPlayingIndicator;
class ProgressBar;
class Text;

// One movie or one series of the open playlist over the browser: it asks the
// provider for the item's details, shows them beside an inline player, plays
// the movie or the series' episodes, keeps the person's watch progress in the
// playlist's catalogue, and shrinks to a floating pill while it plays so that
// browsing can go on. The hosting playlist page owns it, places it (full or
// pill geometry) and reacts to its eight signals.
class DetailPage : public QWidget {
    Q_OBJECT

public:
    // The fixed errors of the error face; Message is a free text.
    enum PageError : int {
        None = 0,
        MovieUnavailable = 1,
        NotConnected = 2,
        Message = 3,
        SeriesUnavailable = 4, // a series request that ended without an answer
    };
    Q_ENUM(PageError)

    // Object names of the timers tests reach.
    static constexpr char kProgressSaveTimerName[] = "detailProgressSaveTimer";
    static constexpr char kPillRefreshTimerName[] = "detailPillRefreshTimer";

    // Watch-progress thresholds, whole seconds.
    static constexpr qint64 kMinKeptPositionSec = 30;
    static constexpr qint64 kShortClipMaxSec = 59;
    // The loading face stays up at least this long; the content waits at most
    // this long for its cover.
    static constexpr int kMinimumLoadingMs = 500;
    static constexpr int kCoverWaitMs = 900;

    explicit DetailPage(QWidget *parent = nullptr);
    ~DetailPage() override;

    void setSession(app::PlaylistSession *session);
    // Where the player's fullscreen and picture-in-picture requests go; unset,
    // they go nowhere.
    void setPlayerMoves(player::PlayerMoveRequests *moves) { m_playerMoves = moves; }
    void openMovie(const storage::ContentRow &row);
    void openSeries(const storage::ContentRow &row);
    void setMinimized(bool minimized);
    void stopPlayback();
    void updatePlayerHostGeometry();

    // What the host and tests read.
    player::Player *player() const { return m_player; }
    bool isSeriesMode() const { return m_contentKind == 1; }
    bool isMinimized() const { return m_minimized; }
    PageError pageError() const { return m_pageError; }
    DetailContentPanel *contentPanel() const { return m_contentPanel; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QWidget *loadingPage() const { return m_loadingPage; }
    QWidget *errorPage() const { return m_errorPage; }
    QWidget *contentPage() const { return m_contentPage; }
    QString errorMessage() const;
    quint64 requestGeneration() const { return m_requestGeneration; }
    QString playingUrl() const { return m_playingUrl; }
    QString playingTitle() const { return m_playingTitle; }
    int playingEpisodeId() const { return m_playingEpisodeId; }
    const QHash<int, xtreamcodes::Episode> &episodesById() const { return m_episodesById; }
    const QHash<int, QString> &seasonTitleByEpisodeId() const { return m_seasonTitleByEpisodeId; }
    QImage backdropImage() const { return m_backdropImage; }
    QImage coverImage() const { return m_coverImage; }

    // The person's actions, also reached by the hosting page's tests.
    void playMovie(bool autoResume, double startSec);
    // `autoResume`: continue at the stored position without asking.
    // startSec, when 0 or more, is where the episode starts; otherwise fromStart
    // decides between its stored place and its beginning.
    void playEpisode(const xtreamcodes::Episode &episode, bool fromStart, bool autoResume = false,
                     double startSec = -1);
    void clearWatchHistory();
    // Runs the scene preview of the shown movie with that many scenes and
    // plays the movie from the scene the person chooses.
    void openScenePreview(int sceneCount);
    void openStreamInfo();

    // Builds the page's episode index and the player's episode list.
    void populateEpisodes(const xtreamcodes::SeriesInfo &info);
    // Shows the heart as the catalogue has it (after a change that showed as
    // made and then could not be written).
    void refreshFavoriteState();

signals:
    void backRequested();
    void minimizeRequested();
    void restoreRequested();
    void pillMoved();
    void playbackStarting();
    void favoritesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    using Generation = unsigned long long;

    // Chrome, faces and layout (detailpage.cpp).
    void buildChrome();
    void buildHeader();
    void buildCompactHeader();
    void buildPageStack();
    void toggleFullscreen();
    void buildPlayerHost();
    void buildActionButtons();
    void applyPageStyle();
    void showLoading();
    void showContent();
    void fadeInContent();
    void stopContentFade();
    void positionTrailerButton();
    void refreshSleepButton();
    void retranslate();
    void requestClose();
    bool playbackActive() const;
    void openTrailer();
    void showUrlBuildFailure(const char *logLine, const QString &name);

    // Opening (detailpage_open.cpp).
    void resetForItem(const storage::ContentRow &row, int kind);
    void runAfterMinimumLoading(Generation generation, std::function<void()> step);
    void showStaticError(PageError error);
    void showErrorState(const QString &message);
    void showErrorFace(const QString &text);
    // The sentence of a fixed error; empty for None and Message.
    static QString staticErrorText(PageError error);
    void applyMovieInfo(const xtreamcodes::VodInfo &info);
    void applySeriesInfo(const xtreamcodes::SeriesInfo &info);
    void revealWhenCoverReady(Generation generation, const QString &coverUrl);
    template <typename T>
    void watchDetailsRequest(xtreamcodes::Client *client, QFuture<xtreamcodes::ApiResult<T>> request,
                             Generation generation, PageError cancelledError, void (DetailPage::*apply)(const T &));

    // Artwork, favourite and stored progress (detailpage_open.cpp).
    void applyMovieBackdrop(const xtreamcodes::VodInfo &info);
    void applySeriesBackdrop(const xtreamcodes::SeriesInfo &info);
    void setPlayerBackdrop(const QString &url);
    void setCoverThumb(const QString &url);
    void renderCoverThumb();
    void toggleFavorite();
    void loadMovieProgress();
    void loadSeriesProgress();

    // Playback and watch progress (detailpage_playback.cpp).
    void beginPlayback(const player::PlaybackContext &context);
    void saveProgress();
    void saveProgressAt(qint64 positionSec, qint64 durationSec);
    // The length stored with a place: the stream's own, else the one stored
    // before (a stream that tells none keeps what an earlier play learnt).
    qint64 lengthToStore(qint64 durationSec) const;
    void forgetProgress();
    void showProgress(qint64 positionSec, qint64 durationSec);
    void showMovieProgress(qint64 positionSec, qint64 durationSec);
    void onUserSeeked(double positionSec);
    void onPlaybackStateChanged(player::Player::PlaybackState state);
    void onPlayRequested();
    void onRestartRequested();
    void onEpisodeSelected(int episodeId);
    void onSleepTimerFired();
    bool progressTrackable() const;
    double resumePositionFor(const QString &kind, int id) const;
    double retryStartSec() const;
    double keptPlaceFor(const QString &kind, int id, bool movedByPerson) const;
    double expectedLengthFor(const QString &kind, int id, qint64 catalogueSec) const;

    // The minimized pill (detailpage_pill.cpp).
    void refreshPill();
    void updatePillIndicator();
    void setMinimizeButtonVisible(bool visible);
    void hideMinimizeButton();
    void revealMinimizeButton();
    void replayMinimizeReveal();
    void refreshCoverThumb();
    bool handlePillMouse(QEvent *event);
    bool playerDocked() const;

    PageError m_pageError = None;
    QWidget *m_headerBar = nullptr;
    QWidget *m_minimizeSlot = nullptr;
    IconButton *m_minimizeButton = nullptr;
    IconButton *m_closeButton = nullptr;
    IconButton *m_backButton = nullptr;
    QWidget *m_compactHeader = nullptr;
    Text *m_compactTitle = nullptr;
    Text *m_compactSubtitle = nullptr;
    ProgressBar *m_compactProgress = nullptr;
    QTimer *m_pillRefreshTimer = nullptr;
    NowPlayingIndicator *m_pillIndicator = nullptr;
    QLabel *m_coverThumb = nullptr;
    QImage m_backdropImage;
    QImage m_coverImage;
    bool m_minimized = false;
    bool m_pillDragging = false;
    QPoint m_pillPressPos;
    QPoint m_pillPressGlobalPos;
    Text *m_loadingText = nullptr;
    std::optional<xtreamcodes::SeriesInfo> m_seriesInfo;
    app::PlaylistSession *m_playlistSession = nullptr;
    int m_contentKind = 0;
    QWidget *m_playerHost = nullptr;
    player::Player *m_player = nullptr;
    QPointer<player::PlayerMoveRequests> m_playerMoves;
    GradientDivider *m_actionsDivider = nullptr;
    player::PlaybackBadgeRow *m_badgeRow = nullptr;
    QString m_playingUrl;
    QString m_playingTitle;
    DetailNowPlayingPanel *m_nowPlayingPanel = nullptr;
    FavoriteButton *m_favoriteButton = nullptr;
    IconButton *m_clearHistoryButton = nullptr;
    IconButton *m_sleepButton = nullptr;
    IconButton *m_scenePreviewButton = nullptr;
    IconButton *m_streamInfoButton = nullptr;
    Button *m_trailerButton = nullptr;
    QString m_trailerUrl;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_loadingPage = nullptr;
    QWidget *m_errorPage = nullptr;
    Text *m_errorText = nullptr;
    DetailContentPanel *m_contentPanel = nullptr;
    QWidget *m_contentPage = nullptr;
    Generation m_requestGeneration = 0;
    QElapsedTimer m_loadingShownTimer;
    QMetaObject::Connection m_backdropConnection;
    QMetaObject::Connection m_coverConnection;
    int m_playingEpisodeId = 0;
    QHash<int, xtreamcodes::Episode> m_episodesById;
    QHash<int, QString> m_seasonTitleByEpisodeId;
    QTimer *m_progressSaveTimer = nullptr;
    QString m_progressKind;
    int m_progressId = 0;
    int m_progressSeriesId = 0;
    // The stored place of the item that plays: saves below it are skipped until
    // the person moves back (a seek, a start over), so that a stream that could
    // not go to it, or a resume not yet answered, does not move it back.
    double m_keptPlaceSec = 0;
    bool m_retrying = false; // Try again continues the failed stream
    player::Player::PlaybackState m_lastState = player::Player::PlaybackState::Idle;
    qint64 m_movieDurationFallback = 0;
    qint64 m_storedPosition = 0;
    qint64 m_storedDuration = 0;
    bool m_minimizeRevealed = false;
    QPropertyAnimation *m_minimizeFadeAnimation = nullptr;
    QVariantAnimation *m_minimizeSlideAnimation = nullptr;
    QGraphicsOpacityEffect *m_contentFadeEffect = nullptr;
    QPropertyAnimation *m_contentFadeAnimation = nullptr;
};

} // namespace xui
