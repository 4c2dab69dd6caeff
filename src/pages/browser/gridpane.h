#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include "pages/browser/categorybrowserview.h"
#include "storage/contentrow.h"

class QLineEdit;
class QSortFilterProxyModel;
class QStackedWidget;
class QTimer;

namespace storage {
class PlaylistDb;
}

namespace xui {

class Button;
class ContentModel;
class EmptyState;
class GradientLineEdit;
class PosterDelegate;
class PosterGridView;
class Spinner;

// The content page of the Movies and Series tabs: the chosen category's items as
// a poster grid, with a search field and a sort button above it, a loading page
// and an empty page. Without a search the grid pages through the catalogue as
// the person scrolls; a search inside one category filters that category in
// memory, a search over all categories asks the database.
class GridPane : public QWidget {
    Q_OBJECT

public:
    // The six sorts of the sort menu, in menu order.
    static constexpr int kSortCount = 6;
    static constexpr int kDefaultSort = 4; // "Recently added"

    GridPane(storage::PlaylistDb *db, CategoryBrowserView::Type type, QWidget *parent = nullptr);

    // Stores the category (-1 all of the type, 0 none); loads nothing.
    void setCategory(int categoryId);
    // Replaces the preset rows and reloads the model for the current category.
    void setRows(QList<storage::ContentRow> rows);
    void applyContentToModel();
    void applySort();
    void relayoutGrid();
    void updateSearchPlaceholder();
    // The loading page stays up for at least 500 ms once shown.
    void setLoading(bool on);
    void clear();
    // Empties the search text and field without a reload.
    void clearSearch();
    void setControlsEnabled(bool enabled);
    QLineEdit *searchField() const;
    void showEmptyState();
    void refreshFavoriteState();
    void retranslate();
    QString title() const;

    // The database sort code of a menu sort (0 outside the table).
    static int databaseSortFor(int sortIndex);
    // The menu label of a sort, translated.
    static QString sortLabel(int sortIndex);
    // Picks a sort as the menu does.
    void chooseSort(int sortIndex);

    CategoryBrowserView::Type type() const { return m_type; }
    int categoryId() const { return m_categoryId; }
    int cachedCategoryId() const { return m_cachedCategoryId; }
    QString searchText() const { return m_searchText; }
    int sortIndex() const { return m_sortIndex; }
    bool isLoadingVisible() const { return m_loadingVisible; }
    GradientLineEdit *searchEdit() const { return m_searchEdit; }
    Button *sortButton() const { return m_sortButton; }
    QStackedWidget *stack() const { return m_stack; }
    Spinner *spinner() const { return m_spinner; }
    PosterGridView *gridView() const { return m_gridView; }
    ContentModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    PosterDelegate *delegate() const { return m_delegate; }
    QTimer *spinnerHideTimer() const { return m_spinnerHideTimer; }
    EmptyState *emptyState() const { return m_emptyState; }

signals:
    void contentSelected(storage::ContentRow row);
    void reloadRequested();

private:
    QString typeKey() const;
    void openSortMenu();
    void onSearchChanged(const QString &text);
    void finishLoadingHide();
    void markFavorites(bool clearOthers);
    void onItemActivated(const QModelIndex &index);
    void renderSortIcon();

    storage::PlaylistDb *m_db = nullptr;
    CategoryBrowserView::Type m_type = CategoryBrowserView::Movies;
    int m_categoryId = 0;
    QList<storage::ContentRow> m_cachedRows;
    int m_cachedCategoryId = 0;
    QString m_searchText;
    int m_sortIndex = kDefaultSort;
    GradientLineEdit *m_searchEdit = nullptr;
    Button *m_sortButton = nullptr;
    QStackedWidget *m_stack = nullptr;
    Spinner *m_spinner = nullptr;
    PosterGridView *m_gridView = nullptr;
    ContentModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    PosterDelegate *m_delegate = nullptr;
    QTimer *m_spinnerHideTimer = nullptr;
    QElapsedTimer m_loadingShownAt;
    bool m_loadingVisible = false;
    EmptyState *m_emptyState = nullptr;
    QSet<int> m_markedFavorites;
};

} // namespace xui
