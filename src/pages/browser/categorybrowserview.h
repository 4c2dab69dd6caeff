#pragma once

#include <functional>
#include <optional>

#include <QAbstractItemView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "pages/browser/categorymarks.h"
#include "storage/categoryrow.h"
#include "records/playbackcontext.h"
#include "player/ui/core/player.h"
#include "storage/contentrow.h"
#include "xtreamcodes/mapping/generalinformation.h"

class QHBoxLayout;
class QLineEdit;
class QListWidgetItem;
class QStackedWidget;

namespace app {
class PlaybackSource;
}

namespace guide {
class EpgManager;
}

namespace player {
class PlayerMoveRequests;
}

namespace storage {
class PlaylistDb;
}

namespace xtreamcodes {
class Client;
}

namespace xui {

class AccountView;
class EpgGuideDrawer;
class FavoritesView;
class GradientLineEdit;
class GridPane;
class LivePane;
class ParentalGate;
class SearchView;
class SegmentedControl;
namespace pane_chrome {
class GutterListWidget;
}

// The browsing shell of one opened playlist: a tab rail over a category column
// and a stack of panes (live, movies, series, favourites, search, the parental
// gate and, made on first use, the playlist's account view). It switches panes
// by tab, relays their signals, remembers the last tab and the last category of
// each content tab, and turns the playlist's parental locks and hidden
// categories into the catalogue's category filter.
//
// The filter is installed whenever a playlist's tab is activated, before any
// pane reads, and reset with the content, so a locked item never shows and one
// playlist's filter never reaches another's catalogue.
class CategoryBrowserView : public QWidget {
    Q_OBJECT

public:
    enum Type : int {
        Live = 0,
        Movies = 1,
        Series = 2,
        Favorites = 3,
        Search = 4,
        Account = 5,
    };
    Q_ENUM(Type)

    // Longer category lists, and lists of locks and hidden categories longer
    // together, are read and marked on the thread pool, not in the pass of
    // the call that shows the tab.
    static constexpr int kCategoriesReadHere = 10000;

    explicit CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent = nullptr);
    ~CategoryBrowserView() override;

    // "live", "vod" or "series" on a content tab, else empty.
    QString sectionKey() const;
    // "live", "movie" or "series" on a content tab, else empty.
    QString contentTypeKey() const;
    static QString sectionKeyFor(Type tab);
    static bool isContentTab(Type tab);

    // What the playlist page hands over, in this order, when a session is ready.
    void setXtreamClient(xtreamcodes::Client *client);
    void setXtreamKind(bool isXtream);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylistInfo(const QString &publicId, bool apiSupport, const xtreamcodes::GeneralInformation &info,
                         const QString &url);
    void setEpgShiftHours(int hours);
    void setSettingsScope(const QString &scope);
    void restoreLastTab(int playlistId);

    void reloadCurrentTab();
    // Writes the remembered tab and categories into the playlist's catalogue.
    void flushPositions();
    void ensureAccountView();
    void setTabPlaying(Type tab, bool playing);
    void warmupLivePlayer();
    // Handed on to the live pane: what a channel there plays with (see
    // LivePane::setPlaybackSource), and where its player's moves go.
    void setPlaybackSource(const app::PlaybackSource *source);
    void setPlayerMoves(player::PlayerMoveRequests *moves);
    void stopLivePreview();
    void releaseLivePreview();
    // Empties the column and the grids, forgets the live selection and resets the
    // catalogue's category filter.
    void clearContent();
    void clearBrowse();

    // State, for the page and for tests.
    Type currentTab() const { return m_currentTab; }
    int playlistId() const { return m_playlistId; }
    bool isXtream() const { return m_isXtream; }
    QString publicId() const { return m_publicId; }
    const QList<storage::CategoryRow> &categories() const { return m_categories; }
    storage::CategoryRow currentCategory() const { return m_currentCategory; }
    QHash<QString, int> rememberedCategories() const { return m_rememberedCategories; }
    QString currentTabKey() const { return m_currentTabKey; }
    QHash<int, int> categoryCounts() const { return m_categoryCounts; }
    int allCount() const { return m_allCount; }
    int unlockedCategoryId() const { return m_unlockedCategoryId; }
    bool showEpgOnRows() const { return m_showEpgOnRows; }
    QWidget *column() const { return m_column; }
    QWidget *pane(Type tab) const { return m_panes.value(tab); }

    // The category column's work, reachable for the page and for tests.
    void loadCategories();
    void setCategories(QList<storage::CategoryRow> list);
    void rebuildCategoryList();
    void showCategory(const storage::CategoryRow &row);
    bool isCategoryLocked(const storage::CategoryRow &row) const;
    bool isCategoryHidden(const storage::CategoryRow &row) const;
    void toggleCategoryLock(const storage::CategoryRow &row, bool locked);
    void hideCategory(const storage::CategoryRow &row);
    void applyCategoryFilter();
    void showCategoryMenu(const QPoint &pos);
    void switchTab(Type tab);
    void selectCategoryByName(Type tab, const QString &name);

public slots:
    void refreshFavoriteState();
    void refreshLiveEpg();
    void playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row);

signals:
    void contentSelected(storage::ContentRow row);
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    // Relayed from the live pane's player and the guide drawer; with a playback
    // source the live pane answers them itself.
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);
    void accountEpgConfigChanged();
    void allContentTabsBrowsed();
    // Relayed from the live pane (LivePane::channelPlaybackStarted, channelUnplayable).
    void liveChannelStarted(storage::ContentRow channel);
    void liveChannelUnplayable(storage::ContentRow channel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildColumn(QHBoxLayout *body);
    void buildPanes(QHBoxLayout *body);
    void buildGuideDrawer();
    void retranslate();
    void rebuildTabRail();
    void showPane(Type tab);
    void activateTab(int playlistId, Type tab);
    void markTabBrowsed(Type tab);
    void checkAllTabsBrowsed();
    void scheduleAccountView();
    void clearColumn();
    GridPane *gridPaneFor(Type tab) const;

    void onCategoryRowChanged(int row);
    void onGateSubmitted(const QString &password);
    void showParentalGate(const storage::CategoryRow &row);
    // The playlist's lock and hidden lists as stored (empty without a public id).
    QStringList storedLocks() const;
    QStringList storedHidden() const;
    // Installs the list's marks: their filter goes to the catalogue, and the
    // hidden keys of categories no longer listed leave the store.
    void installMarks(CategoryMarks marks);
    // The marks of the listed categories, made again when the stored lists
    // changed since.
    const CategoryMarks &currentMarks();
    // The filter before the tab's categories are in: worked out by the first
    // read that needs it.
    void installDeferredFilter();
    void fillCategories(QList<storage::CategoryRow> list, std::optional<CategoryMarks> marks);
    void updateFilterPlaceholder();
    void retranslateAllRow();
    storage::CategoryRow allRow() const;
    QString categoryKeyOf(const storage::CategoryRow &row) const;
    int categoryIndexOf(int id) const;
    // The position of a category among the rows the list shows (placed or
    // still to come), -1 when it shows none with that id.
    int listedPositionOf(int id) const;
    // Makes the category's row current (the list's signals blocked) and
    // scrolls to it, now or as soon as its row is placed.
    void selectListed(int id, QAbstractItemView::ScrollHint hint);
    void placeListedRows(int count);
    void forgetListedRows();
    void schedulePlacing();
    void pickCategory(int index);

    storage::PlaylistDb *m_db = nullptr;
    xtreamcodes::Client *m_xtreamClient = nullptr;
    int m_playlistId = 0;
    Type m_currentTab = Live;
    QList<storage::CategoryRow> m_categories;
    // The section whose categories m_categories holds whole, if any.
    QString m_categoriesSection;
    storage::CategoryRow m_currentCategory;
    QHash<QString, int> m_rememberedCategories;
    QString m_currentTabKey;
    QHash<int, int> m_categoryCounts;
    int m_allCount = 0;
    SegmentedControl *m_tabRail = nullptr;
    QWidget *m_column = nullptr;
    GradientLineEdit *m_filterField = nullptr;
    QString m_filterText;
    pane_chrome::GutterListWidget *m_categoryList = nullptr;
    // The rows of categories the list shows, in order; a long list is placed
    // over several passes of the event loop, the first rows at once.
    QList<int> m_listedRows;
    // Reads of a tab's categories, counted: a read on the thread pool whose
    // count is no longer the latest is dropped.
    int m_categoryLoads = 0;
    // Which rows of categories are hidden and locked.
    CategoryMarks m_marks;
    int m_listGeneration = 0;
    bool m_placingScheduled = false;
    int m_selectWhenListed = 0;
    QAbstractItemView::ScrollHint m_selectHint = QAbstractItemView::EnsureVisible;
    QStackedWidget *m_contentStack = nullptr;
    QHash<int, QWidget *> m_panes;
    LivePane *m_livePane = nullptr;
    SearchView *m_searchView = nullptr;
    FavoritesView *m_favoritesView = nullptr;
    ParentalGate *m_parentalGate = nullptr;
    bool m_isXtream = false;
    int m_unlockedCategoryId = 0;
    // While a lock just logged shows its category again: the gate does not
    // log the lock a second time.
    bool m_lockJustLogged = false;
    bool m_liveBrowsed = false;
    bool m_moviesBrowsed = false;
    bool m_seriesBrowsed = false;
    bool m_allTabsBrowsedSent = false;
    QString m_publicId;
    bool m_showEpgOnRows = true;
    EpgGuideDrawer *m_guideDrawer = nullptr;
    GridPane *m_moviesPane = nullptr;
    GridPane *m_seriesPane = nullptr;
    AccountView *m_accountView = nullptr;
    bool m_playlistInfoSet = false;
    bool m_apiSupport = false;
    guide::EpgManager *m_epgManager = nullptr;
    storage::PlaylistDb *m_accountDb = nullptr;
    xtreamcodes::GeneralInformation m_serverInfo;
    QString m_playlistUrl;
};

} // namespace xui
