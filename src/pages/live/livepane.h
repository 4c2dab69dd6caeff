#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "pages/live/playerforward.h"
#include "player/ui/windows/playermoverequests.h"
#include "storage/categoryrow.h"
#include "storage/contentrow.h"
#include "storage/epgprogrammerow.h"

class QLineEdit;
class QListWidgetItem;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace storage {
class PlaylistDb;
}

namespace player {
class PlaybackBadgeRow;
}

namespace app {
class PlaybackSource;
}

namespace xui {

class Badge;
class EmptyState;
class EpgGuideDrawer;
class EpgNowNextStrip;
class FavoriteButton;
class GradientDivider;
class GradientLineEdit;
class IconButton;
class LatencyBadge;
class LiveChannelDelegate;
class LiveChannelOverlay;
class Text;
namespace pane_chrome {
class GutterListWidget;
}

// The Live TV tab of the category browser: on the left a search field over the
// channels of the chosen category (or of all categories, paged), on the right
// the inline preview player with the channel's title, latency, now and next,
// playback badges and the favourite, guide and sleep-timer buttons. Activating
// a channel plays it in place, with what the playback source the playlist page
// gives the pane builds for it; so do the player's time-shift and go-live
// requests and a catch-up chosen in the guide drawer, from the row in play. The
// player's moves (fullscreen, picture-in-picture) go straight to the window's
// player moves. GUI thread only.
class LivePane : public QWidget {
    Q_OBJECT

public:
    // Rows built at once when a category opens, and per flush tick afterwards.
    static constexpr int kFirstBatch = 50;
    static constexpr int kFlushBatch = 30;
    static constexpr int kFlushIntervalMs = 16;
    static constexpr int kGuideTickMs = 60000;
    // All channels are read from the catalogue in pages of this size.
    static constexpr int kPageSize = 1000;
    // Rows of a category read at a time while its list fills.
    static constexpr int kCategoryChunk = 200;

    explicit LivePane(storage::PlaylistDb *db, QWidget *parent = nullptr);

    // With a source, an activated channel plays here, with what the source
    // builds for it; without one (a pane shown alone) the pane hands the row
    // out with contentSelected. The source outlives the pane's use of it.
    void setPlaybackSource(const app::PlaybackSource *source) { m_playbackSource = source; }
    // Where the player's fullscreen and picture-in-picture requests go; unset,
    // they go nowhere.
    void setPlayerMoves(player::PlayerMoveRequests *moves) { m_playerMoves = moves; }

    // ---- What the browser calls -------------------------------------------
    void showCategory(const storage::CategoryRow &category);
    void playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row);
    void revealChannel(int xtreamId);
    void clearSelection();
    void clearBrowse();
    void clearChannels();
    void showChannelList(bool searchEnabled);
    void showEmptyState();
    void refreshEpg();
    void refreshFavoriteState();
    void setShowEpg(bool show);
    void setSettingsScope(const QString &scope);
    void setGuideDrawer(EpgGuideDrawer *drawer);
    QLineEdit *searchField() const;
    void setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)> check);
    void warmupPlayer();
    void stopPreview();
    void releasePreview();
    // Sizes the player in its host; also after the player returns from fullscreen.
    void relayoutPlayer();

    // ---- Playback and guide views -----------------------------------------
    void refreshSleepButton();
    void refreshNowNext();
    void syncRowState();
    void refreshGuideButton();
    void toggleFavorite();
    void openGuide();
    // The context menu of the channel row at pos (channel list coordinates).
    void showChannelMenu(const QPoint &pos);

    // ---- Read access (the browser, the main window and tests) -------------
    // Parts are found by their object names (LiveChannelList, LivePlayerHost ...).
    player::Player *player() const { return m_player; }
    FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    const storage::ContentRow &selectedChannel() const { return m_selectedChannel; }
    int nowPlayingId() const { return m_nowPlayingId; }
    bool isPreviewStopped() const { return m_previewStopped; }
    const QList<storage::ContentRow> &shownRows() const { return m_shownRows; }
    int pendingRowCount() const { return int(m_pendingRows.size()); }
    int loadedCount() const { return m_loadedCount; }
    int totalCount() const { return m_totalCount; }
    bool isPaging() const { return m_paging; }
    int placeholderCount() const { return m_placeholderCount; }
    int pendingLogoUrlCount() const { return int(m_pendingLogos.size()); }

signals:
    void contentSelected(storage::ContentRow row);
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    // The player's requests, passed on as they come; with a playback source the
    // pane answers them itself as well.
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void favoritesChanged();
    void playbackActiveChanged(bool active);
    // A channel activated here (its list, its menu, the player's restart or
    // channel list), going live again, a time-shift or a catch-up started to
    // play with what the playback source built for the row.
    void channelPlaybackStarted(storage::ContentRow row);
    // The playback source built nothing for an activated channel; nothing plays.
    void channelUnplayable(storage::ContentRow row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Construction (livepane.cpp).
    void buildLeftColumn(QVBoxLayout *column);
    // Adds or removes the channel's favourite; a refused write shows an error toast.
    void writeFavorite(const storage::ContentRow &row, bool remove);
    void buildPlayerHost();
    void connectPlayer();
    void retranslate();

    // The channel list (livepane_list.cpp).
    void setCategoryRows(const QList<storage::ContentRow> &rows);
    void flushPendingRows();
    void showAllChannels();
    void loadNextPage(int count);
    std::optional<QList<storage::ContentRow>> readMatchesOfPage(int size) const;
    void fillUntilScrollable();
    bool listCanScroll() const;
    void onScrolled(int value);
    void resetList();
    void appendChannelRow(const storage::ContentRow &row);
    void applyGuideData(QListWidgetItem *item, const QHash<QString, storage::EpgProgrammeRow> &programmes) const;
    void clearPendingLogos();
    void onImageReady(const QString &url, const QImage &image);
    void readMoreCategoryRows(int limit);
    void completeCategoryRows();
    void refreshEpgNow();
    void refreshEpgNowFor(const QList<storage::ContentRow> &rows);
    bool programmesNowCurrent(qint64 now) const;
    void forgetProgrammesNow();
    void markMatchingRows();
    void markMatchingRowsUpTo(int end);
    void refreshRowsEpg();
    void onGuideTick();
    void refreshFavoriteKeys();
    void onSearchChanged(const QString &text);
    void setSearchPlaceholderCount(int count);
    bool matchesSearch(const storage::ContentRow &row) const;
    bool scrollToChannel(int xtreamId);
    void onItemActivated(QListWidgetItem *item);
    void selectChannel(const storage::ContentRow &row);
    void emitSelectedLater(const storage::ContentRow &row);
    // Plays the channel with what the playback source builds for it, or hands
    // it out without a source (livepane_playback.cpp).
    // `resumeSec` above 0: the stream continues there without an offer, in a
    // stream of `lengthSec` (0 when it tells its own).
    void playChannel(const storage::ContentRow &row, double resumeSec = 0, double lengthSec = 0);
    // The player's replay, and the part of it that continues a film of an M3U
    // list or a catch-up programme that failed part-way (livepane_playback.cpp).
    void restartPreview();
    bool continueFailedStream();
    // Going live again, time-shift and catch-up of the row in play, with what
    // the playback source builds; without a source they do nothing here
    // (livepane_playback.cpp).
    void goLive();
    void timeshiftSeek(qlonglong targetUtcSec);
    void playCatchup(const storage::ContentRow &channel, qlonglong startUtc);
    void playArchive(qlonglong targetUtcSec);
    void toggleFullscreen();

    // The inline player (livepane_playback.cpp).
    void onPlaybackStateChanged(player::Player::PlaybackState state);
    void onSleepTimerFired();
    void openSleepTimerMenu();
    void ensureChannelOverlay();
    void toggleChannelOverlay();

    storage::PlaylistDb *m_db = nullptr;
    EpgGuideDrawer *m_guideDrawer = nullptr;
    QStackedWidget *m_listStack = nullptr;
    QWidget *m_playerHost = nullptr;
    pane_chrome::GutterListWidget *m_channelList = nullptr;
    LiveChannelDelegate *m_rowDelegate = nullptr;
    QTimer *m_flushTimer = nullptr;
    QList<storage::ContentRow> m_pendingRows;
    FavoriteButton *m_favoriteButton = nullptr;
    Text *m_title = nullptr;
    Badge *m_catchupBadge = nullptr;
    LatencyBadge *m_latencyBadge = nullptr;
    EpgNowNextStrip *m_nowNextStrip = nullptr;
    GradientDivider *m_divider = nullptr;
    player::PlaybackBadgeRow *m_badgeRow = nullptr;
    storage::ContentRow m_selectedChannel;
    // The row last played here (or chosen for catch-up): what going live and
    // time-shift play. Kept when the preview is released.
    storage::ContentRow m_liveRow;
    // The end of the guide's programme that plays as catch-up (UTC seconds), 0
    // for none: the archive's length, by which an early stop is told from its end.
    qlonglong m_catchupStopUtc = 0;
    int m_nowPlayingId = -1;
    bool m_previewStopped = false;
    storage::CategoryRow m_currentCategory;
    // A category's rows as read so far, in its order: a large one is read a
    // chunk at a time while its list fills; complete once every row is here.
    QList<storage::ContentRow> m_categoryRows;
    int m_categoryTotal = 0;
    bool m_categoryComplete = true;
    QList<storage::ContentRow> m_shownRows;
    int m_loadedCount = 0;
    int m_totalCount = 0;
    bool m_paging = false;
    bool m_showGuideData = true;
    QTimer *m_guideTickTimer = nullptr;
    IconButton *m_guideButton = nullptr;
    IconButton *m_sleepButton = nullptr;
    GradientLineEdit *m_searchField = nullptr;
    QString m_searchText;
    EmptyState *m_emptyState = nullptr;
    int m_placeholderCount = 0;
    player::Player *m_player = nullptr;
    const app::PlaybackSource *m_playbackSource = nullptr;
    QPointer<player::PlayerMoveRequests> m_playerMoves;
    LiveChannelOverlay *m_channelOverlay = nullptr;
    std::function<bool(const storage::CategoryRow &)> m_lockedCategoryCheck;
    QHash<QString, QList<QListWidgetItem *>> m_pendingLogos;
    QHash<QString, storage::EpgProgrammeRow> m_programmesNow;
    // UTC seconds between which m_programmesNow is still what is on air (no
    // programme ended or began); m_programmesNowUntil 0: read it again.
    qint64 m_programmesNowAt = 0;
    qint64 m_programmesNowUntil = 0;
    // Whether m_programmesNow holds every channel's programme (read for the whole
    // guide), or only those of the channels looked up in the current round.
    bool m_programmesNowWhole = false;
    // The round of lookups each channel was last looked up in; a new round
    // begins whenever what was read is no longer what is on air.
    QHash<QString, quint64> m_programmesLookedUp;
    quint64 m_programmesRound = 0;
    // All-channels search: the name of each row of the full list, in its order;
    // empty while not read.
    QStringList m_matchingNames;
    // Per row from the first, whether its name holds the search text, as far as
    // the pages read needed to know. Pages without a match are passed over unread.
    std::vector<bool> m_matchingRows;
    // The id of each of those rows, for reading the matches of a page alone.
    QList<int> m_matchingIds;
    // Those names with each character case-folded, as a search compares them,
    // made once for the names they were made from (kept while the catalogue
    // answers with the same list): each keystroke then looks for the folded
    // text with a plain comparison instead of folding every name again.
    QStringList m_foldedNames;
    QStringList m_foldedFrom;
    QSet<int> m_favoriteIds;
    QWidget *m_leftColumn = nullptr;
};

} // namespace xui
