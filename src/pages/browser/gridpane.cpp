/*
 * Fills and sorts a poster grid of movies or series, and switches between its loading, grid and
 * empty pages. Rows enter the model in applyContentToModel() and reach the view through a sorting
 * proxy, so view positions differ from model positions. A caller sets the category first and then
 * calls setRows(), which reloads, sorts and lays out the grid; a change in the search field
 * follows the same steps. A sort picked while a category is set only emits reloadRequested() and
 * leaves the reload to the listener.
 */
#include "pages/browser/gridpane.h"

#include <memory>

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/contentpager.h"
#include "pages/browser/posterdelegate.h"
#include "pages/browser/postergridview.h"
#include "storage/playlistdb.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/emptystate.h"
#include "xui/gradientlineedit.h"
#include "xui/inlinepopupmenu.h"
#include "xui/spinner.h"

namespace xui {

namespace {

constexpr int kSpacing = 12;
constexpr int kSearchPaddingV = 6;
constexpr int kSearchPaddingH = 4;
constexpr int kSearchIcon = 14;
constexpr int kSortIcon = 14;
constexpr int kSpinnerDiameter = 36;
constexpr int kSpinnerBox = 40;
constexpr int kEmptyMargin = 16;
constexpr int kGridPaneMenuWidth = 188;
constexpr int kMenuGap = 4;
constexpr int kMinimumLoadingMs = 500;
// Upper bound handed to the database for a search over all categories; a search inside one
// category has no such limit.
constexpr int kAllCategoriesSearchLimit = 500;
// The page numbers follow the order in which the constructor adds pages to m_stack, so the two
// have to change together.
constexpr int kPageLoading = 0;
constexpr int kPageGrid = 1;
constexpr int kPageEmpty = 2;

struct SortEntry {
    const char *label;
    int role;
    Qt::SortOrder order;
    bool caseInsensitive;
    int databaseSort;
};

// The row index is the sort index used everywhere, so kDefaultSort has to move along with
// "Recently added". Role and order drive the proxy, while databaseSort goes to the catalogue and
// has to describe the same order: index 4 sorts AddedRole descending and sends code 1. If they
// disagreed, later pages would land among rows already on screen.
const SortEntry kSorts[GridPane::kSortCount] = {
    {QT_TRANSLATE_NOOP("xui::GridPane", "A-Z"), ContentModel::NameRole, Qt::AscendingOrder, true, 5},
    {QT_TRANSLATE_NOOP("xui::GridPane", "Z-A"), ContentModel::NameRole, Qt::DescendingOrder, true, 6},
    {QT_TRANSLATE_NOOP("xui::GridPane", "Rating: high"), ContentModel::RatingRole, Qt::DescendingOrder, false, 3},
    {QT_TRANSLATE_NOOP("xui::GridPane", "Rating: low"), ContentModel::RatingRole, Qt::AscendingOrder, false, 4},
    {QT_TRANSLATE_NOOP("xui::GridPane", "Recently added"), ContentModel::AddedRole, Qt::DescendingOrder, false, 1},
    {QT_TRANSLATE_NOOP("xui::GridPane", "Oldest added"), ContentModel::AddedRole, Qt::AscendingOrder, false, 2},
};

// Guards the array access into kSorts: 0 to 5 pass, -1 and 6 do not.
bool validSort(int index)
{
    return index >= 0 && index < GridPane::kSortCount;
}

} // namespace

GridPane::GridPane(storage::PlaylistDb *db, CategoryBrowserView::Type type, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_type(type)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);

    m_searchEdit = new GradientLineEdit(this);
    m_searchEdit->setFocusPolicy(Qt::ClickFocus);
    m_searchEdit->setLeadingSearchIcon(kSearchIcon);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setFont(typography::body());
    // Each arg() fills the lowest numbered placeholder left, not the next one in the text: the
    // colour goes to %1 at the end, then 6 and 4 give "padding: 6px 4px".
    theme::bindStyleSheet(m_searchEdit, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  background: "
                              "transparent;  color: %1;}")
            .arg(QLatin1String(theme::current()->textPrimary))
            .arg(kSearchPaddingV)
            .arg(kSearchPaddingH);
    });
    row->addWidget(m_searchEdit, 1);

    m_sortButton = new Button(QString(), Button::Outline, Button::Small, this);
    // The button carries the current sort index as a property; openSortMenu() and retranslate()
    // read it from there, so it has to stay equal to m_sortIndex.
    m_sortButton->setProperty("sortValue", kDefaultSort);
    m_sortButton->setFont(typography::bodySmall());
    m_sortButton->setIconSize(QSize(kSortIcon, kSortIcon));
    renderSortIcon();
    theme::onAppearanceChanged(m_sortButton, [this] { renderSortIcon(); });
    connect(m_sortButton, &QPushButton::clicked, this, &GridPane::openSortMenu);
    row->addWidget(m_sortButton, 0);
    layout->addLayout(row);

    m_stack = new QStackedWidget(this);

    auto *loadingPage = new QWidget(m_stack);
    auto *loadingLayout = new QVBoxLayout(loadingPage);
    loadingLayout->setContentsMargins(0, 0, 0, 0);
    loadingLayout->addStretch(1);
    auto *spinnerRow = new QHBoxLayout;
    spinnerRow->addStretch(1);
    m_spinner = new Spinner(loadingPage, kSpinnerDiameter);
    m_spinner->setFixedSize(kSpinnerBox, kSpinnerBox);
    spinnerRow->addWidget(m_spinner);
    spinnerRow->addStretch(1);
    loadingLayout->addLayout(spinnerRow);
    loadingLayout->addStretch(1);
    m_stack->addWidget(loadingPage);

    m_model = new ContentModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterRole(ContentModel::NameRole);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Matches kDefaultSort, so the proxy already agrees with m_sortIndex before applySort() first
    // runs.
    m_proxy->setSortRole(ContentModel::AddedRole);
    m_proxy->sort(0, Qt::DescendingOrder);
    m_delegate = new PosterDelegate(this);
    m_gridView = new PosterGridView(m_stack);
    m_gridView->setPosterDelegate(m_delegate);
    m_gridView->setModel(m_proxy);
    // The cache has to be emptied before the repaint, or the delegate could draw from entries made
    // under the previous appearance.
    theme::onAppearanceChanged(this, [this] {
        m_delegate->clearCache();
        m_gridView->viewport()->update();
    });
    m_stack->addWidget(m_gridView);

    auto *emptyPage = new QWidget(m_stack);
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(kEmptyMargin, kEmptyMargin, kEmptyMargin, kEmptyMargin);
    emptyLayout->setSpacing(kSpacing);
    emptyLayout->addStretch(1);
    const bool movies = m_type == CategoryBrowserView::Movies;
    m_emptyState =
        new EmptyState(movies ? QStringLiteral(":/icons/film.svg") : QStringLiteral(":/icons/clapperboard.svg"),
                       movies ? tr("No movies") : tr("No series"),
                       movies ? tr("This playlist has no movies.") : tr("This playlist has no series."),
                       EmptyState::Medium, emptyPage);
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    m_stack->addWidget(emptyPage);

    m_stack->setCurrentIndex(kPageGrid);
    layout->addWidget(m_stack, 1);

    connect(m_gridView, &PosterGridView::itemActivated, this, &GridPane::onItemActivated);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &GridPane::onSearchChanged);
    m_spinnerHideTimer = new QTimer(this);
    m_spinnerHideTimer->setObjectName(QStringLiteral("spinnerHideTimer"));
    m_spinnerHideTimer->setSingleShot(true);
    connect(m_spinnerHideTimer, &QTimer::timeout, this, &GridPane::finishLoadingHide);

    // Must come after the search field, sort button, model and empty state exist, since it touches
    // them all. It also gives the sort button its first text.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Untranslated key for the catalogue queries; the visible name comes from title().
QString GridPane::typeKey() const
{
    return m_type == CategoryBrowserView::Movies ? QStringLiteral("movie") : QStringLiteral("series");
}

int GridPane::databaseSortFor(int sortIndex)
{
    return validSort(sortIndex) ? kSorts[sortIndex].databaseSort : 0;
}

// An index outside the table falls back to the default label, whereas databaseSortFor() returns 0:
// index 9 gives "Recently added" here and code 0 there.
QString GridPane::sortLabel(int sortIndex)
{
    return tr(kSorts[validSort(sortIndex) ? sortIndex : kDefaultSort].label);
}

// The accent colour is baked into the pixmap, so the icon has to be rendered again whenever the
// appearance changes.
void GridPane::renderSortIcon()
{
    const QColor accent = theme::parseColor(theme::current()->accent(theme::currentScheme()).base);
    m_sortButton->setIcon(
        icons::pixmap(QStringLiteral(":/icons/list-filter.svg"), accent, QSize(kSortIcon, kSortIcon)));
}

void GridPane::setCategory(int categoryId)
{
    m_categoryId = categoryId;
}

void GridPane::setRows(QList<storage::ContentRow> rows)
{
    m_cachedRows = std::move(rows);
    // Zero marks the cache as belonging to no category, so the next search inside a chosen
    // category reads its rows again. The rows passed in are themselves filtered only by a search
    // made while the category is 0.
    m_cachedCategoryId = 0;
    applyContentToModel();
    applySort();
    relayoutGrid();
    updateSearchPlaceholder();
}

// Picks the source of the rows from the search text and category, replaces the model's content,
// then restores the favourite marks. It does not sort the proxy; callers run applySort()
// afterwards.
void GridPane::applyContentToModel()
{
    if (!m_model)
        return;
    // A search of spaces only counts as no search and brings the paged list back.
    const QString text = m_searchText.trimmed();
    const QString type = typeKey();
    const int sort = databaseSortFor(m_sortIndex);
    // No sort code goes with this query, so the proxy alone orders the matches that come back.
    if (!text.isEmpty() && m_categoryId == -1) {
        m_model->setRows(m_db ? m_db->searchContent(text, type, kAllCategoriesSearchLimit)
                              : QList<storage::ContentRow>());
    } else if (!text.isEmpty()) {
        // The category is read once and then filtered in memory, so typing further letters needs
        // no new query. The cache lasts until the category changes, setRows() replaces it or
        // clear() empties it.
        if (m_categoryId != m_cachedCategoryId) {
            m_cachedRows = m_db && m_categoryId != 0 ? m_db->contentFor(m_categoryId, type, sort, 0, -1)
                                                     : QList<storage::ContentRow>();
            m_cachedCategoryId = m_categoryId;
        }
        QList<storage::ContentRow> matches;
        for (const storage::ContentRow &row : std::as_const(m_cachedRows)) {
            if (row.name.contains(text, Qt::CaseInsensitive))
                matches << row;
        }
        m_model->setRows(std::move(matches));
    } else if (m_categoryId == 0 || !m_db) {
        // No category chosen: nothing to page through (the database reads 0 as "all").
        m_model->setRows({});
    } else {
        // The full count goes in with the pager, so the model can know the total before every page
        // has been fetched.
        const int total = m_db->contentCountFor(m_categoryId, type);
        m_model->setFetcher(ContentPager(m_db, m_categoryId, type, sort), total);
    }
    // The reset dropped every mark.
    m_markedFavorites.clear();
    // The mark set was just emptied, so there is nothing to take away and only current favourites
    // need setting.
    markFavorites(false);
    m_gridView->verticalScrollBar()->setValue(0);
}

void GridPane::applySort()
{
    if (!m_proxy || !validSort(m_sortIndex))
        return;
    const SortEntry &entry = kSorts[m_sortIndex];
    m_proxy->setSortRole(entry.role);
    // Without this "Zoo" would sort before "apple", because capitals compare lower than small
    // letters.
    if (entry.caseInsensitive)
        m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->sort(0, entry.order);
}

void GridPane::relayoutGrid()
{
    if (m_gridView)
        m_gridView->updateGridSize();
}

void GridPane::updateSearchPlaceholder()
{
    if (!m_searchEdit)
        return;
    // Reads the model's total, so it has to run after the model was filled. A total of 1200 gives
    // "Search in 1200 movies"; 0 drops the number.
    const int total = m_model ? m_model->total() : 0;
    if (m_type == CategoryBrowserView::Movies)
        m_searchEdit->setPlaceholderText(total > 0 ? tr("Search in %n movies", nullptr, total)
                                                   : tr("Search in movies"));
    else
        m_searchEdit->setPlaceholderText(total > 0 ? tr("Search in %n series", nullptr, total)
                                                   : tr("Search in series"));
}

void GridPane::setLoading(bool on)
{
    if (!m_stack || !m_spinner)
        return;
    if (on) {
        // A new load cancels a hide still waiting from the previous one, which would otherwise
        // uncover the grid in the middle of this load.
        m_spinnerHideTimer->stop();
        // The clock starts only when the page first appears; repeated calls while it is up do not
        // extend the minimum time.
        if (!m_loadingVisible) {
            m_loadingVisible = true;
            m_loadingShownAt.start();
        }
        m_spinner->start();
        m_stack->setCurrentIndex(kPageLoading);
        return;
    }
    if (!m_loadingVisible)
        return;
    // A load that ends after 120 ms leaves 380 ms on the timer; one that ends after 700 ms gives
    // -200 and hides at once.
    const qint64 remaining = m_loadingShownAt.isValid() ? kMinimumLoadingMs - m_loadingShownAt.elapsed() : 0;
    if (remaining > 0)
        m_spinnerHideTimer->start(int(remaining));
    else
        finishLoadingHide();
}

// Reached directly from setLoading() or later from the timer. It ends on the grid page, so a
// caller that wants the empty page has to show it after this has run.
void GridPane::finishLoadingHide()
{
    if (!m_loadingVisible || !m_stack || !m_spinner)
        return;
    m_loadingVisible = false;
    m_spinner->stop();
    m_stack->setCurrentIndex(kPageGrid);
}

// Forgets the category and both sets of rows, and stops a pending hide. The search text and chosen
// sort are kept.
void GridPane::clear()
{
    m_spinnerHideTimer->stop();
    m_loadingVisible = false;
    m_categoryId = 0;
    m_cachedRows.clear();
    m_cachedCategoryId = 0;
    if (m_model)
        m_model->clear();
}

void GridPane::clearSearch()
{
    if (!m_searchText.isEmpty())
        m_searchText.clear();
    // Blocking the signal keeps onSearchChanged() from reloading the model, which is why
    // m_searchText is emptied separately above.
    const QSignalBlocker blocker(m_searchEdit);
    m_searchEdit->clear();
}

void GridPane::setControlsEnabled(bool enabled)
{
    m_searchEdit->setEnabled(enabled);
    m_sortButton->setEnabled(enabled);
}

QLineEdit *GridPane::searchField() const
{
    return m_searchEdit;
}

void GridPane::showEmptyState()
{
    updateSearchPlaceholder();
    m_stack->setCurrentIndex(kPageEmpty);
}

// Updates the hearts in place, without resetting the model or moving the scroll position.
void GridPane::refreshFavoriteState()
{
    markFavorites(true);
}

// Marks are kept by key, so rows that later pages bring in show their heart too;
// a refresh also takes the mark from items that are no longer favourites.
void GridPane::markFavorites(bool clearOthers)
{
    if (!m_model || !m_db || m_model->rowCount() == 0)
        return;
    // The first row's type stands for the whole model, since each load asks for a single type.
    const QString type = m_model->rowAt(0).type;
    QSet<int> favourites = m_db->favoriteKeys(type);
    favourites.remove(0);
    // With 3 and 7 marked before and 7 and 9 saved now, 3 loses its mark, 7 and 9 are set, and {7,
    // 9} is remembered for the next refresh.
    if (clearOthers) {
        for (const int id : std::as_const(m_markedFavorites)) {
            if (!favourites.contains(id))
                m_model->setFavorite(type, id, false);
        }
    }
    for (const int id : std::as_const(favourites)) {
        if (id > 0)
            m_model->setFavorite(type, id, true);
    }
    m_markedFavorites = favourites;
}

void GridPane::retranslate()
{
    const bool movies = m_type == CategoryBrowserView::Movies;
    m_emptyState->setTitle(movies ? tr("No movies") : tr("No series"));
    m_emptyState->setSubtitle(movies ? tr("This playlist has no movies.") : tr("This playlist has no series."));
    m_sortButton->setText(QStringLiteral(" %1").arg(sortLabel(m_sortButton->property("sortValue").toInt())));
    updateSearchPlaceholder();
}

QString GridPane::title() const
{
    return m_type == CategoryBrowserView::Movies ? tr("Movies") : tr("Series");
}

// Keeps the text as typed; trimming happens when the rows are chosen.
void GridPane::onSearchChanged(const QString &text)
{
    m_searchText = text;
    applyContentToModel();
    applySort();
    relayoutGrid();
    updateSearchPlaceholder();
}

void GridPane::openSortMenu()
{
    auto *menu = new InlinePopupMenu(QStringLiteral("GridSortMenu"), kGridPaneMenuWidth, m_sortButton);
    // A new menu is built on each click, so its labels and check mark are current, and it deletes
    // itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int current = m_sortButton->property("sortValue").toInt();
    for (int i = 0; i < kSortCount; ++i) {
        QPushButton *item = menu->addItem(i == current ? QStringLiteral(":/icons/check.svg")
                                                       : QStringLiteral(":/icons/list-filter.svg"),
                                          sortLabel(i));
        connect(item, &QPushButton::clicked, this, [this, menu, i] {
            chooseSort(i);
            menu->close();
        });
    }
    // The size has to be settled before the move below, which uses the menu's width.
    menu->adjustSize();
    // The anchor is the button's lower right corner plus the gap, and the menu's right edge is
    // aligned to it. For a button 120 wide, a menu 188 wide starts 68 to the left of the button.
    const QPoint anchor = m_sortButton->mapToGlobal(QPoint(m_sortButton->width(), m_sortButton->height() + kMenuGap));
    menu->move(anchor - QPoint(menu->width(), 0));
    menu->show();
    menu->raise();
}

// Updates the index, label and property together, so the menu and a later language change show the
// same sort.
void GridPane::chooseSort(int sortIndex)
{
    m_sortIndex = sortIndex;
    m_sortButton->setText(QStringLiteral(" %1").arg(sortLabel(sortIndex)));
    m_sortButton->setProperty("sortValue", sortIndex);
    // With a category set the rows must be fetched in the new order, so nothing is re-sorted here.
    // Without one, the content is applied again directly.
    if (m_categoryId != 0) {
        emit reloadRequested();
        return;
    }
    applyContentToModel();
    applySort();
    updateSearchPlaceholder();
}

void GridPane::onItemActivated(const QModelIndex &index)
{
    if (!index.isValid() || !m_proxy || !m_model)
        return;
    // The view's index counts in sorted order; using its row on the model directly would open a
    // different item.
    const QModelIndex source = m_proxy->mapToSource(index);
    if (!source.isValid())
        return;
    const storage::ContentRow row = m_model->rowAt(source.row());
    // Rows without a positive id are not reported as a selection.
    if (row.id > 0)
        emit contentSelected(row);
}

} // namespace xui
