// The browser's shell: construction, tabs, panes, relays and remembered positions.
#include "pages/browser/categorybrowserview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/browser/favoritesview.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/parentalgate.h"
#include "pages/browser/searchview.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/livepane.h"
#include "pages/settings/accountview.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/gradientlineedit.h"
#include "xui/gutterlistwidget.h"
#include "xui/segmentedcontrol.h"

namespace xui {

namespace {

constexpr int kRootSpacing = 24;
constexpr int kRailSpacing = 12;
constexpr int kBodySpacing = 16;
// Stretch is relative, so this number matters only against the factor buildColumn gives the
// category column in the same row.
constexpr int kStackStretch = 4;

// The untranslated tab word of the log lines.
QString tabWord(CategoryBrowserView::Type tab)
{
    // There is no default case, so a compiler that checks switches can point out a tab added
    // without a word here. The empty string below answers for a value that no case matches.
    switch (tab) {
    case CategoryBrowserView::Live: return QStringLiteral("Live TV");
    case CategoryBrowserView::Movies: return QStringLiteral("Movies");
    case CategoryBrowserView::Series: return QStringLiteral("Series");
    case CategoryBrowserView::Favorites: return QStringLiteral("Favorites");
    case CategoryBrowserView::Search: return QStringLiteral("Search");
    case CategoryBrowserView::Account: return QStringLiteral("Account");
    }
    return QString();
}

// The key of a tab on the rail.
QString railKey(CategoryBrowserView::Type tab)
{
    // Only the tabs without a section key are spelled out; Movies, for example, falls through to
    // sectionKeyFor and gives "vod". These strings must match the values rebuildTabRail puts on
    // the segments and the ones the rail's handler compares, or setValue would select nothing.
    switch (tab) {
    case CategoryBrowserView::Favorites: return QStringLiteral("favorites");
    case CategoryBrowserView::Search: return QStringLiteral("search");
    case CategoryBrowserView::Account: return QStringLiteral("account");
    default: return CategoryBrowserView::sectionKeyFor(tab);
    }
}

} // namespace

// The build order matters. The column and panes come before the guide drawer, which is handed to
// m_livePane, and before the connection to m_categoryList. The retranslation comes last because it
// writes into the rail, the filter field and the list.
CategoryBrowserView::CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("CategoryBrowserView"));
    // The window colour of the palette, which every switch changes, rather
    // than a style sheet of the theme's: a new sheet here would style again
    // every page and panel inside, hidden or not.
    setAutoFillBackground(true);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(kRootSpacing);

    auto *railRow = new QHBoxLayout;
    railRow->setContentsMargins(0, 0, 0, 0);
    railRow->setSpacing(kRailSpacing);
    railRow->addStretch(1);
    m_tabRail = new SegmentedControl(this);
    m_tabRail->setObjectName(QStringLiteral("browserTabRail"));
    railRow->addWidget(m_tabRail, 0, Qt::AlignVCenter);
    railRow->addStretch(1);
    // The rail reports keys, not tab numbers, because its segments differ with the kind of
    // playlist; a key not listed here ends at Search. Code that sets the rail after changing
    // m_currentTab can reach this handler without harm, since switchTab returns at once for the
    // current tab.
    connect(m_tabRail, &SegmentedControl::valueChanged, this, [this](const QVariant &value) {
        const QString key = value.toString();
        if (key == QLatin1String("live"))
            switchTab(Live);
        else if (key == QLatin1String("vod"))
            switchTab(Movies);
        else if (key == QLatin1String("series"))
            switchTab(Series);
        else if (key == QLatin1String("favorites"))
            switchTab(Favorites);
        else if (key == QLatin1String("account"))
            switchTab(Account);
        else
            switchTab(Search);
    });
    root->addLayout(railRow);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(kBodySpacing);
    buildColumn(body);
    buildPanes(body);
    root->addLayout(body, 1);

    buildGuideDrawer();

    connect(m_categoryList, &QListWidget::currentRowChanged, this, &CategoryBrowserView::onCategoryRowChanged);
    // The filter sits on the application because a press on any widget, inside the browser or not,
    // has to reach eventFilter for a search field to give up its focus.
    qApp->installEventFilter(this);
    // On the list: while another tab hides it, the switch leaves it for its
    // next show.
    theme::onAppearanceChanged(m_categoryList, [this] {
        // Filled rows are built anew for the new appearance; an empty list has nothing to rebuild
        // and only needs its background painted again.
        if (m_categoryList->count() > 0)
            rebuildCategoryList();
        else
            m_categoryList->viewport()->update();
    });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

CategoryBrowserView::~CategoryBrowserView()
{
    // qApp is null once the application object is gone, so a view destroyed after it skips the
    // removal.
    if (qApp)
        qApp->removeEventFilter(this);
}

void CategoryBrowserView::buildPanes(QHBoxLayout *body)
{
    // Each pane that belongs to a tab goes into both the stack and m_panes, and showPane finds it
    // through the map. The parental gate is added to the stack alone, so no tab value leads to it.
    // The account view is absent here and joins both in ensureAccountView.
    m_contentStack = new QStackedWidget(this);
    m_contentStack->setObjectName(QStringLiteral("browserContentStack"));

    m_livePane = new LivePane(m_db, m_contentStack);
    // The live pane asks back through this callback, so the rule for locked categories stays in
    // isCategoryLocked and is evaluated at the time of each question.
    m_livePane->setLockedCategoryCheck([this](const storage::CategoryRow &row) { return isCategoryLocked(row); });
    connect(m_livePane, &LivePane::contentSelected, this, &CategoryBrowserView::contentSelected);
    connect(m_livePane, &LivePane::multiScreenRequested, this, &CategoryBrowserView::multiScreenRequested);
    connect(m_livePane, &LivePane::streamInfoRequested, this, &CategoryBrowserView::streamInfoRequested);
    connect(m_livePane, &LivePane::timeshiftSeekRequested, this, &CategoryBrowserView::timeshiftSeekRequested);
    connect(m_livePane, &LivePane::goLiveRequested, this, &CategoryBrowserView::goLiveRequested);
    connect(m_livePane, &LivePane::channelPlaybackStarted, this, &CategoryBrowserView::liveChannelStarted);
    connect(m_livePane, &LivePane::channelUnplayable, this, &CategoryBrowserView::liveChannelUnplayable);
    connect(m_livePane, &LivePane::favoritesChanged, this, &CategoryBrowserView::refreshFavoriteState);
    connect(m_livePane, &LivePane::playbackActiveChanged, this, [this](bool active) { setTabPlaying(Live, active); });
    m_contentStack->addWidget(m_livePane);
    m_panes.insert(Live, m_livePane);

    for (const Type tab : {Movies, Series}) {
        auto *pane = new GridPane(m_db, tab, m_contentStack);
        pane->setObjectName(tab == Movies ? QStringLiteral("moviesPane") : QStringLiteral("seriesPane"));
        connect(pane, &GridPane::contentSelected, this, &CategoryBrowserView::contentSelected);
        // The category is read when the signal arrives, not when the connection is made, so a
        // reload shows whichever category is current by then.
        connect(pane, &GridPane::reloadRequested, this, [this] { showCategory(m_currentCategory); });
        m_contentStack->addWidget(pane);
        m_panes.insert(tab, pane);
        (tab == Movies ? m_moviesPane : m_seriesPane) = pane;
    }

    m_favoritesView = new FavoritesView(m_db, m_contentStack);
    connect(m_favoritesView, &FavoritesView::contentSelected, this, &CategoryBrowserView::contentSelected);
    m_contentStack->addWidget(m_favoritesView);
    m_panes.insert(Favorites, m_favoritesView);

    m_searchView = new SearchView(m_db, m_contentStack);
    connect(m_searchView, &SearchView::contentSelected, this, &CategoryBrowserView::contentSelected);
    m_contentStack->addWidget(m_searchView);
    m_panes.insert(Search, m_searchView);

    m_parentalGate = new ParentalGate(m_contentStack);
    m_parentalGate->setObjectName(QStringLiteral("parentalGate"));
    connect(m_parentalGate, &ParentalGate::submitted, this, &CategoryBrowserView::onGateSubmitted);
    m_contentStack->addWidget(m_parentalGate);

    body->addWidget(m_contentStack, kStackStretch);
}

void CategoryBrowserView::buildGuideDrawer()
{
    // The drawer slides over the window's content, not only over the browser.
    QWidget *top = window();
    // The host is the first widget directly in the window's layout, or the window itself if there
    // is none. Nested layouts and spacers give a null widget and are passed over. If the view has
    // no parent, window() is the view, whose own layout holds only the rail row and the body row,
    // so the host stays the view. The search runs once, so the view has to be constructed inside
    // its final window.
    QWidget *host = top;
    if (QLayout *layout = top->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *widget = layout->itemAt(i)->widget()) {
                host = widget;
                break;
            }
        }
    }
    // The drawer keeps the object name its background style sheet selects.
    m_guideDrawer = new EpgGuideDrawer(host);
    m_guideDrawer->setDatabase(m_db);
    connect(m_guideDrawer, &EpgGuideDrawer::catchupRequested, this, &CategoryBrowserView::catchupRequested);
    m_livePane->setGuideDrawer(m_guideDrawer);
    m_livePane->setShowEpg(m_showEpgOnRows);
}

void CategoryBrowserView::retranslate()
{
    rebuildTabRail();
    updateFilterPlaceholder();
    retranslateAllRow();
}

void CategoryBrowserView::rebuildTabRail()
{
    if (!m_tabRail)
        return;
    // The selection is read before setSegments replaces the segments and is put back afterwards.
    // The blocker keeps both steps from reaching the valueChanged handler, which would otherwise
    // switch tabs during a mere change of language or playlist kind.
    const QVariant saved = m_tabRail->value();
    const QSignalBlocker blocker(m_tabRail);
    QStringList labels;
    QList<QVariant> values;
    QStringList icons;
    // One call appends to all three lists, which keeps label, value and icon of a segment at the
    // same index for setSegments.
    const auto add = [&](const QString &label, const char *value, const char *icon) {
        labels << label;
        values << QString::fromLatin1(value);
        icons << QString::fromLatin1(icon);
    };
    // Other playlists get no Movies, Series or Search segment. Their "Channels" and "Settings"
    // reuse the keys "live" and "account", so the handler and the stored positions work alike for
    // both kinds.
    if (m_isXtream) {
        add(tr("Live"), "live", ":/icons/tv.svg");
        add(tr("Movies"), "vod", ":/icons/film.svg");
        add(tr("Series"), "series", ":/icons/clapperboard.svg");
        add(tr("Favorites"), "favorites", ":/icons/heart.svg");
        add(tr("Search"), "search", ":/icons/search.svg");
        add(tr("Account"), "account", ":/icons/user-round.svg");
    } else {
        add(tr("Channels"), "live", ":/icons/tv.svg");
        add(tr("Favorites"), "favorites", ":/icons/heart.svg");
        add(tr("Settings"), "account", ":/icons/settings.svg");
    }
    m_tabRail->setSegments(labels, values, icons);
    m_tabRail->setIconOffset(QStringLiteral("live"), -1);
    if (saved.isValid())
        m_tabRail->setValue(saved);
}

QString CategoryBrowserView::sectionKeyFor(Type tab)
{
    // An empty key marks a tab without categories. The keys index m_rememberedCategories and are
    // passed to setLastCategory, so changing one would orphan the positions already stored under
    // it.
    switch (tab) {
    case Live: return QStringLiteral("live");
    case Movies: return QStringLiteral("vod");
    case Series: return QStringLiteral("series");
    default: return QString();
    }
}

bool CategoryBrowserView::isContentTab(Type tab)
{
    return tab == Live || tab == Movies || tab == Series;
}

QString CategoryBrowserView::sectionKey() const
{
    return sectionKeyFor(m_currentTab);
}

QString CategoryBrowserView::contentTypeKey() const
{
    // These keys are not interchangeable with those of sectionKeyFor: for Movies this gives
    // "movie" where the other gives "vod".
    switch (m_currentTab) {
    case Live: return QStringLiteral("live");
    case Movies: return QStringLiteral("movie");
    case Series: return QStringLiteral("series");
    default: return QString();
    }
}

GridPane *CategoryBrowserView::gridPaneFor(Type tab) const
{
    if (tab == Movies)
        return m_moviesPane;
    if (tab == Series)
        return m_seriesPane;
    return nullptr;
}

// ---- operations for the playlist page ------------------------------------------------

void CategoryBrowserView::setXtreamClient(xtreamcodes::Client *client)
{
    m_xtreamClient = client;
}

void CategoryBrowserView::setXtreamKind(bool isXtream)
{
    m_isXtream = isXtream;
    if (m_favoritesView)
        m_favoritesView->setXtreamKind(isXtream);
    // The tabs may have been browsed before the kind was known, and the check passes only for an
    // Xtream playlist, so it is repeated here.
    checkAllTabsBrowsed();
    rebuildTabRail();
    m_tabRail->show();
}

void CategoryBrowserView::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    // Both pointers are kept even when the account view does not exist yet; ensureAccountView
    // hands them over when it builds it.
    m_epgManager = manager;
    m_accountDb = db;
    if (m_accountView)
        m_accountView->setEpgManager(manager, db);
}

void CategoryBrowserView::setPlaylistInfo(const QString &publicId, bool apiSupport,
                                          const xtreamcodes::GeneralInformation &info, const QString &url)
{
    m_publicId = publicId;
    // Without a public id there are no settings to look up, and the guide is shown on the rows.
    m_showEpgOnRows = publicId.isEmpty() ? true : settings::loadEpg(publicId).showOnCards;
    if (m_livePane)
        m_livePane->setShowEpg(m_showEpgOnRows);
    m_apiSupport = apiSupport;
    m_serverInfo = info;
    m_playlistUrl = url;
    // This flag, rather than an empty id or address, tells ensureAccountView that there is
    // playlist information to pass to a view built later.
    m_playlistInfoSet = true;
    if (m_accountView)
        m_accountView->setPlaylist(publicId, apiSupport, info, url);
    // The panes may read as soon as the playlist is known: its locks and hidden
    // categories hold from here on. No pruning here: the column may still hold
    // another playlist's categories, against which this one's hidden list
    // would look stale. Nor are its rows this playlist's to resolve names from.
    m_categoriesSection.clear();
    installDeferredFilter();
}

void CategoryBrowserView::setEpgShiftHours(int hours)
{
    if (m_guideDrawer)
        m_guideDrawer->setEpgShiftHours(hours);
}

void CategoryBrowserView::setSettingsScope(const QString &scope)
{
    if (m_livePane)
        m_livePane->setSettingsScope(scope);
}

void CategoryBrowserView::reloadCurrentTab()
{
    if (m_playlistId <= 0)
        return;
    // A content tab goes through the whole activation: rows are cleared, the unlocked category is
    // locked again and the categories are loaded anew. The playlist id is unchanged, so the
    // remembered categories survive. Search and Account have nothing to reload here.
    if (isContentTab(m_currentTab)) {
        activateTab(m_playlistId, m_currentTab);
    } else if (m_currentTab == Favorites) {
        m_favoritesView->reload();
        refreshFavoriteState();
    }
}

void CategoryBrowserView::setTabPlaying(Type tab, bool playing)
{
    if (!m_tabRail || !isContentTab(tab))
        return;
    m_tabRail->setNowPlaying(sectionKeyFor(tab), playing);
}

void CategoryBrowserView::warmupLivePlayer()
{
    if (m_livePane)
        m_livePane->warmupPlayer();
}

void CategoryBrowserView::setPlaybackSource(const app::PlaybackSource *source)
{
    m_livePane->setPlaybackSource(source);
}

void CategoryBrowserView::setPlayerMoves(player::PlayerMoveRequests *moves)
{
    m_livePane->setPlayerMoves(moves);
}

void CategoryBrowserView::stopLivePreview()
{
    if (m_livePane)
        m_livePane->stopPreview();
}

void CategoryBrowserView::releaseLivePreview()
{
    if (m_livePane)
        m_livePane->releasePreview();
}

void CategoryBrowserView::clearContent()
{
    // This is the thorough clearing, used by activateTab; clearBrowse is the lighter one for a
    // change of tab, which leaves the database's category filter in place because the playlist
    // stays the same.
    if (m_livePane)
        m_livePane->clearSelection();
    clearColumn();
    // The catalogue object serves the next playlist too: none of this one's
    // locks or hidden categories may follow it there.
    if (m_db)
        m_db->setCategoryFilter(storage::PlaylistDb::CategoryFilter());
}

void CategoryBrowserView::clearBrowse()
{
    if (m_livePane)
        m_livePane->clearBrowse();
    clearColumn();
}

void CategoryBrowserView::clearColumn()
{
    ++m_categoryLoads;
    forgetListedRows();
    m_categoryList->clear();
    for (GridPane *pane : {m_moviesPane, m_seriesPane}) {
        pane->clear();
        pane->clearSearch();
    }
    m_categories.clear();
    m_categoriesSection.clear();
    m_categoryCounts.clear();
    m_allCount = 0;
    // An id of 0 stands for no category, which is what switchTab and flushPositions test before
    // they remember a position. A position worth keeping must therefore be saved before this runs.
    m_currentCategory = storage::CategoryRow();
    {
        // With its signals blocked, clearing the field does not set off filtering on a column that
        // is being emptied. m_filterText then has to be reset by hand below.
        const QSignalBlocker blocker(m_filterField);
        m_filterField->clear();
    }
    m_filterText.clear();
}

// ---- slots -----------------------------------------------------------------------------

void CategoryBrowserView::refreshFavoriteState()
{
    // A favourite changed in one pane can be on show in the others, so all are brought up to date.
    // The favourites view reloads because its set of rows changes, while the rest refresh the
    // state of the rows they have.
    if (m_moviesPane)
        m_moviesPane->refreshFavoriteState();
    if (m_seriesPane)
        m_seriesPane->refreshFavoriteState();
    if (m_favoritesView)
        m_favoritesView->reload();
    if (m_livePane)
        m_livePane->refreshFavoriteState();
    if (m_searchView)
        m_searchView->refreshFavoriteState();
}

void CategoryBrowserView::refreshLiveEpg()
{
    if (m_livePane)
        m_livePane->refreshEpg();
}

void CategoryBrowserView::playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    if (m_currentTab == Live) {
        m_livePane->playInlinePreview(ctx, row);
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("play jumping to live tab name=\"%1\"").arg(row.name);
    // A name of blanks counts as no name: selectCategoryByName returns early for it without
    // switching, and the preview would then start on a hidden tab.
    if (!row.categoryName.trimmed().isEmpty()) {
        selectCategoryByName(Live, row.categoryName);
    } else {
        // Setting the rail may already switch the tab through its handler. The direct call covers
        // the case where the rail reports no change, and returns at once if the switch is done.
        m_tabRail->setValue(QStringLiteral("live"));
        switchTab(Live);
    }
    m_livePane->playInlinePreview(ctx, row);
    LivePane *pane = m_livePane;
    const int channel = row.xtreamId;
    // The reveal waits for the next pass of the event loop, after the switch and the preview have
    // been handled. Only the channel number is captured, since row is a reference that may be gone
    // by then, and with the pane as context the call is dropped if the pane is destroyed.
    QTimer::singleShot(0, pane, [pane, channel] { pane->revealChannel(channel); });
}

// ---- tabs ------------------------------------------------------------------------------

void CategoryBrowserView::showPane(Type tab)
{
    // A tab whose pane is not built, such as Account before ensureAccountView, gives null and
    // leaves the stack as it is.
    if (QWidget *pane = m_panes.value(tab))
        m_contentStack->setCurrentWidget(pane);
}

void CategoryBrowserView::switchTab(Type tab)
{
    if (tab == m_currentTab)
        return;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("tab switched tab=\"%1\"").arg(tabWord(tab));
    if (m_currentTab == Search && m_searchView)
        m_searchView->clearFieldFocus();
    // The category is remembered under the tab being left, so this must come before m_currentTab
    // changes and before clearBrowse resets m_currentCategory.
    if (m_currentCategory.id != 0 && isContentTab(m_currentTab)) {
        m_rememberedCategories.insert(sectionKey(), m_currentCategory.id);
        qCDebug(logger::lcUi).noquote() << QStringLiteral("position remember type=%1 category=%2 src=leave")
                                               .arg(sectionKey())
                                               .arg(m_currentCategory.id);
    }
    m_currentTab = tab;
    markTabBrowsed(tab);
    // Account is stored as "live", so a later restore opens Live instead of the account page.
    m_currentTabKey = tab == Account ? QStringLiteral("live") : railKey(tab);
    qCDebug(logger::lcUi).noquote() << QStringLiteral("position remember tab=%1").arg(m_currentTabKey);
    m_column->setVisible(isContentTab(tab));
    if (tab == Account) {
        if (!m_accountView) {
            // The old pane and its rows stay in view for now; the scheduled call clears them and
            // shows the account view once it is built.
            scheduleAccountView();
            return;
        }
        // Back on its first page while still hidden: the page it was left on
        // (a Categories panel of many rows) is not shown on the way.
        m_accountView->showFirstTab();
        showPane(Account);
        clearBrowse();
        return;
    }
    showPane(tab);
    clearBrowse();
    if (tab == Favorites)
        m_favoritesView->reload();
    else if (isContentTab(tab))
        loadCategories();
}

void CategoryBrowserView::activateTab(int playlistId, Type tab)
{
    // Remembered categories are keyed by section only, so those of another playlist would be taken
    // for this one's and must go first.
    if (playlistId != m_playlistId) {
        m_rememberedCategories.clear();
        m_currentTabKey.clear();
    }
    m_playlistId = playlistId;
    m_currentTab = tab;
    markTabBrowsed(tab);
    // clearContent puts an empty category filter into the database, so installDeferredFilter has
    // to follow it; in the other order the new playlist's locks and hidden categories would be
    // wiped. The unlocked category is reset in between, so an unlock does not carry over into the
    // new activation.
    clearContent();
    m_unlockedCategoryId = 0;
    // Before any pane reads, whichever tab this is.
    installDeferredFilter();
    // m_currentTab already holds the new tab, so if the rail reports this change, switchTab
    // returns without clearing or loading a second time.
    if (m_tabRail)
        m_tabRail->setValue(railKey(tab));
    m_column->setVisible(isContentTab(tab));
    if (tab == Account && !m_accountView)
        scheduleAccountView();
    else
        showPane(tab);
    if (isContentTab(tab))
        loadCategories();
    else if (tab == Favorites)
        m_favoritesView->reload();
}

void CategoryBrowserView::restoreLastTab(int playlistId)
{
    const QString stored = m_db ? m_db->lastTab() : QString();
    // Live is the answer for a missing or unknown key. It is also the answer for a key the
    // playlist kind does not offer: "vod" or "search" opens Live on a playlist that is not Xtream,
    // because its rail has no such segment.
    Type tab = Live;
    if (m_isXtream) {
        if (stored == QLatin1String("vod"))
            tab = Movies;
        else if (stored == QLatin1String("series"))
            tab = Series;
        else if (stored == QLatin1String("favorites"))
            tab = Favorites;
        else if (stored == QLatin1String("search"))
            tab = Search;
    } else if (stored == QLatin1String("favorites")) {
        tab = Favorites;
    }
    qCInfo(logger::lcUi).noquote() << QStringLiteral("position restore tab=%1")
                                          .arg(stored.isEmpty() ? QStringLiteral("(none, default live)") : stored);
    activateTab(playlistId, tab);
}

void CategoryBrowserView::flushPositions()
{
    if (!m_db)
        return;
    // switchTab records a category only on leaving a tab, so the open one has to be added here. If
    // Live was left at category 5 and Movies is open at 12, the map holds live=5 and vod=12, and
    // two positions are written.
    if (m_currentCategory.id != 0 && isContentTab(m_currentTab))
        m_rememberedCategories.insert(sectionKey(), m_currentCategory.id);
    int written = 0;
    for (auto it = m_rememberedCategories.cbegin(); it != m_rememberedCategories.cend(); ++it) {
        if (it.key().isEmpty() || it.value() == 0)
            continue;
        m_db->setLastCategory(it.key(), it.value());
        ++written;
    }
    // activateTab empties the key when the playlist changes. Until a tab switch sets it again, the
    // stored tab is left untouched.
    if (!m_currentTabKey.isEmpty())
        m_db->setLastTab(m_currentTabKey);
    qCInfo(logger::lcUi).noquote() << QStringLiteral("position flush tab=%1 categories=%2")
                                          .arg(m_currentTabKey.isEmpty() ? QStringLiteral("(none)") : m_currentTabKey)
                                          .arg(written);
}

void CategoryBrowserView::markTabBrowsed(Type tab)
{
    if (tab == Live)
        m_liveBrowsed = true;
    else if (tab == Movies)
        m_moviesBrowsed = true;
    else if (tab == Series)
        m_seriesBrowsed = true;
    else
        return;
    checkAllTabsBrowsed();
}

void CategoryBrowserView::checkAllTabsBrowsed()
{
    // The signal needs all three content tabs and an Xtream playlist, and goes out once.
    // activateTab does not reset the flags, so tabs browsed in different playlists add up.
    if (m_allTabsBrowsedSent || !m_isXtream || !m_liveBrowsed || !m_moviesBrowsed || !m_seriesBrowsed)
        return;
    // The flag is set before the signal is sent, so a slot that leads back here cannot send it
    // twice.
    m_allTabsBrowsedSent = true;
    qCInfo(logger::lcUi).noquote() << QStringLiteral("review trigger all content tabs browsed");
    emit allContentTabsBrowsed();
}

void CategoryBrowserView::selectCategoryByName(Type tab, const QString &name)
{
    const QString wanted = name.trimmed();
    if (!isContentTab(tab) || wanted.isEmpty())
        return;
    // The switch comes first because it clears the column and calls loadCategories; the search
    // below must not run over the previous tab's rows. The rail follows, and by then its handler
    // finds the tab already current.
    if (tab != m_currentTab) {
        switchTab(tab);
        m_tabRail->setValue(sectionKeyFor(tab));
    }
    // Among the rows the list shows, placed or still to come.
    for (const int index : std::as_const(m_listedRows)) {
        // m_listedRows holds indexes into m_categories, not rows, so the two must be changed
        // together. The comparison uses the shown form of the name, and with duplicates the first
        // listed one wins.
        const storage::CategoryRow &row = m_categories.at(index);
        if (row.id == -1 || storage::shownCategoryName(row.name) != wanted)
            continue;
        // A category that is already current is not picked again, which would reload it; it is
        // only selected and scrolled to the centre.
        if (row.id != m_currentCategory.id) {
            m_selectWhenListed = 0;
            pickCategory(index);
        }
        selectListed(row.id, QAbstractItemView::PositionAtCenter);
        return;
    }
}

// ---- account tab -----------------------------------------------------------------------

void CategoryBrowserView::ensureAccountView()
{
    if (m_accountView)
        return;
    m_accountView = new AccountView(m_contentStack);
    connect(m_accountView, &AccountView::epgConfigChanged, this, [this] {
        // The setting is read again because the account view has just changed it. Without a public
        // id the previous value stays.
        if (!m_publicId.isEmpty())
            m_showEpgOnRows = settings::loadEpg(m_publicId).showOnCards;
        if (m_livePane)
            m_livePane->setShowEpg(m_showEpgOnRows);
        emit accountEpgConfigChanged();
    });
    // setEpgManager and setPlaylistInfo may have run long before this view existed, so what they
    // stored is handed over now. Later calls reach the view directly.
    if (m_epgManager || m_accountDb)
        m_accountView->setEpgManager(m_epgManager, m_accountDb);
    if (m_playlistInfoSet)
        m_accountView->setPlaylist(m_publicId, m_apiSupport, m_serverInfo, m_playlistUrl);
    m_contentStack->addWidget(m_accountView);
    m_panes.insert(Account, m_accountView);
}

void CategoryBrowserView::scheduleAccountView()
{
    if (m_accountView)
        return;
    // Construction waits for the event loop, so the switch that asked for it returns first.
    // Several calls can be pending before the first one runs, which is why the check is repeated
    // inside.
    QTimer::singleShot(0, this, [this] {
        if (m_accountView)
            return;
        clearBrowse();
        ensureAccountView();
        // The user may have moved to another tab in the meantime. The view is then kept ready but
        // not brought to the front.
        if (m_currentTab == Account) {
            m_accountView->showFirstTab();
            showPane(Account);
        }
    });
}

// ---- focus of the search fields ----------------------------------------------------------

bool CategoryBrowserView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && isVisible()) {
        // The watched object can be any widget, so its local coordinates mean nothing to the
        // fields; both sides are compared in global coordinates. A field at (100, 50) of size 200
        // by 30 covers x 100 to 299 and y 50 to 79, so a press at (300, 60) takes its focus away.
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const QList<QWidget *> fields = {m_filterField, m_moviesPane ? m_moviesPane->searchField() : nullptr,
                                         m_seriesPane ? m_seriesPane->searchField() : nullptr,
                                         m_livePane ? m_livePane->searchField() : nullptr};
        for (QWidget *field : fields) {
            if (field && field->hasFocus() && !QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(at))
                field->clearFocus();
        }
    }
    // The press is not consumed here, so the widget under the pointer still receives the click
    // that ended the typing.
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
