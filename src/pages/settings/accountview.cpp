/*
 * Shows one playlist's settings as tabs and feeds each page its data. setPlaylist stores the
 * playlist and empties the tab slots; a timer then walks those slots through ensurePage, which
 * builds or reuses a page, registers it and loads it. Two tables drive this: m_pages holds pages
 * by kind for good, while m_tabPages holds, by tab index, those loaded for the current playlist,
 * so a null slot means work left to do. Until the first walk ends (m_ready) the wait page stays up
 * and the tab bar is disabled; a later playlist shows its first page at once and the other pages
 * follow in the background.
 */
#include "pages/settings/accountview.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "guide/epgmanager.h"
#include "i18n/i18n.h"
#include "pages/settings/connectionspanel.h"
#include "pages/settings/customizepanel.h"
#include "pages/settings/epgsettingspanel.h"
#include "pages/settings/generalinfopanel.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "pages/settings/playersettingspanel.h"
#include "pages/settings/playlistsettingspanel.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/tabbar.h"
#include "xui/text.h"

namespace xui {

namespace {

// Width limits of the centred column that holds a panel: the Categories page may grow wider than
// the others, and the minimum is the same for every page.
constexpr int kPageWidth = 630;
constexpr int kCategoriesPageWidth = 1000;
constexpr int kMinPageWidth = 420;

} // namespace

AccountView::AccountView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountViewRoot"));
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] { return QStringLiteral("QWidget#AccountViewRoot { background: transparent; }"); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto *header = new QWidget(this);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    m_tabBar = new TabBar(header);
    m_tabBar->setObjectName(QStringLiteral("tabBar"));
    // Off until finishWarmUp, because onTabChanged ignores a tab change made before m_ready.
    m_tabBar->setEnabled(false);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_tabBar);
    headerLayout->addStretch(1);
    layout->addWidget(header, 0);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setObjectName(QStringLiteral("pageStack"));
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pageStack, 1);

    m_waitPage = new QWidget(m_pageStack);
    m_waitPage->setObjectName(QStringLiteral("waitPage"));
    auto *waitLayout = new QVBoxLayout(m_waitPage);
    waitLayout->setContentsMargins(0, 0, 0, 0);
    waitLayout->addStretch(1);
    m_waitLabel = new Text(QString(), Text::BodyLarge, Text::Tertiary, m_waitPage);
    m_waitLabel->setObjectName(QStringLiteral("waitLabel"));
    m_waitLabel->setAlignment(Qt::AlignHCenter);
    waitLayout->addWidget(m_waitLabel);
    // Twice the stretch of the one above: with 300 px to spare the label has 100 px over it and
    // 200 px under it.
    waitLayout->addStretch(2);
    m_pageStack->addWidget(m_waitPage);
    m_pageStack->setCurrentWidget(m_waitPage);

    m_warmUpTimer = new QTimer(this);
    m_warmUpTimer->setObjectName(QLatin1String(kWarmUpTimerName));
    m_warmUpTimer->setSingleShot(true);
    connect(m_warmUpTimer, &QTimer::timeout, this, &AccountView::warmUpStep);

    connect(m_tabBar, &TabBar::currentChanged, this, &AccountView::onTabChanged);

    // Both calls use the tab bar and the wait label unchecked, so they come after the widgets. The
    // view is not shown and has no playlist yet, so the warm-up that rebuildTabs asks for does not
    // start here.
    rebuildTabs(true);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Null for a kind out of range and also for a page that is not built yet.
QWidget *AccountView::pageOfKind(int kind) const
{
    return kind >= 0 && kind < PageKindCount ? m_pages[kind] : nullptr;
}

QWidget *AccountView::panelOfKind(int kind) const
{
    switch (kind) {
    case GeneralInfoPage: return m_generalInfoPanel;
    case EpgPage: return m_epgPanel;
    case PlaylistPage: return m_playlistPanel;
    case PlayerPage: return m_playerPanel;
    case ConnectionsPage: return m_connectionsPanel;
    case CategoriesPage: return m_categoriesPanel;
    case CustomizePage: return m_customizePanel;
    default: return nullptr;
    }
}

// Keeps both pointers for panels built later and passes them on to an EPG panel that exists
// already. The Playlist and Categories panels get the database in loadPage instead, so a database
// set after they were loaded reaches them at their next load.
void AccountView::setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db)
{
    m_epgManager = manager;
    m_playlistDb = db;
    if (m_epgPanel)
        m_epgPanel->setEpgManager(manager, db);
}

// The fields are stored first because loadPage reads them, and m_hasPlaylist has to be true before
// rebuildTabs, or its scheduleWarmUp would return without starting the timer. Rebuilding the tabs
// forgets which pages are loaded, so each one is loaded again for the new playlist, even when the
// id is the same as before.
void AccountView::setPlaylist(const QString &publicId, bool isXtreamKind, const xtreamcodes::GeneralInformation &info,
                              const QString &playlistUrl)
{
    m_publicId = publicId;
    m_isXtreamKind = isXtreamKind;
    m_serverInfo = info;
    m_playlistUrl = playlistUrl;
    m_hasPlaylist = true;
    rebuildTabs(isXtreamKind);
    {
        // The signal is held back because the first page is loaded and shown explicitly below.
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(0, true);
    }
    // After the first warm-up the view goes straight to the new playlist's first page, without the
    // wait page; the timer or a click on a tab loads the others. Before that, finishWarmUp does
    // the showing.
    if (m_ready) {
        ensurePage(0);
        showRegisteredPage(0);
    }
    scrollCurrentPageToTop();
}

void AccountView::showFirstTab()
{
    if (!m_tabBar) {
        ensurePage(0);
        showRegisteredPage(0);
        scrollCurrentPageToTop();
        return;
    }
    // The page switch runs through the signal into onTabChanged. The scroll is asked for
    // separately, so it also happens when the first tab was the current one already.
    m_tabBar->setCurrentIndex(0, true);
    scrollCurrentPageToTop();
}

void AccountView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Not reset when the view is hidden: after the first showing, a new playlist warms up even
    // while another view is in front.
    m_shown = true;
    if (!m_ready)
        m_pageStack->setCurrentWidget(m_waitPage);
    scheduleWarmUp();
}

// Wraps a panel in a scroll area with a centred column of limited width. The page is returned
// without a parent; ensurePage puts it into the stack, which then owns it.
QWidget *AccountView::buildTabPage(QWidget *panel, int maxWidth)
{
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    auto *area = new QScrollArea(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    // The scroll bars' colours on the bars: a sheet that changes with the theme
    // on the area would restyle the whole page (a Categories panel of many rows
    // included) on every switch.
    theme::bindStyleSheet(area,
                          [] { return QStringLiteral("QScrollArea { background: transparent; border: none; }"); });
    theme::bindScrollBarStyleSheet(area, &theme::subtleScrollBarStyleSheet);

    auto *content = new QWidget;
    content->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(content, [] { return QStringLiteral("QWidget { background: transparent; }"); });
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 8, 0, 20);
    contentLayout->setSpacing(0);

    auto *column = new QWidget(content);
    column->setMaximumWidth(maxWidth);
    // The horizontal scroll bar is off, so in a viewport narrower than this the column is cut off
    // rather than squeezed further.
    column->setMinimumWidth(kMinPageWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(panel, 0);

    // The column takes nearly all the width through its stretch of 100 until it reaches its
    // maximum, and the side stretches share the rest: with a limit of 630 in a 1030 px viewport,
    // 200 px stay free on each side.
    contentLayout->addStretch(1);
    contentLayout->addWidget(column, 100);
    contentLayout->addStretch(1);

    area->setWidget(content);
    pageLayout->addWidget(area, 1);
    return page;
}

// Follows m_tabKinds, so label i belongs to tab i. A new page kind needs a case of its own here,
// or it is labelled "Customize".
QStringList AccountView::tabLabels() const
{
    QStringList labels;
    for (int kind : m_tabKinds) {
        switch (kind) {
        case GeneralInfoPage: labels << tr("General info"); break;
        case EpgPage: labels << tr("EPG settings"); break;
        case PlaylistPage: labels << tr("Playlist settings"); break;
        case PlayerPage: labels << tr("Player settings"); break;
        case ConnectionsPage: labels << tr("Connections"); break;
        case CategoriesPage: labels << tr("Categories"); break;
        default: labels << tr("Customize"); break;
        }
    }
    return labels;
}

// Tab indexes and page kinds differ when the general info tab is left out: there are then six tabs
// and index 0 is EpgPage, kind 1. Code that starts from an index therefore has to go through
// m_tabKinds. The slots are set to null but the pages in m_pages stay, so that ensurePage can
// register them again.
void AccountView::rebuildTabs(bool withGeneralInfo)
{
    m_tabKinds.clear();
    m_tabPages.clear();
    for (int kind = withGeneralInfo ? GeneralInfoPage : EpgPage; kind < PageKindCount; ++kind)
        m_tabKinds << kind;
    for (qsizetype i = 0; i < m_tabKinds.size(); ++i)
        m_tabPages << nullptr;
    m_tabBar->setTabs(tabLabels());
    scheduleWarmUp();
}

// Makes the tab's page ready for the current playlist, once per tab list: a filled slot returns
// early, which keeps a return to a tab from reloading the panel over unsaved edits.
void AccountView::ensurePage(int index)
{
    if (index < 0 || index >= m_tabKinds.size() || m_tabPages.at(index))
        return;
    const int kind = m_tabKinds.at(index);
    QWidget *page = buildPage(kind);
    if (!page || !m_pageStack)
        return;
    // A page kept from an earlier playlist is in the stack already.
    if (m_pageStack->indexOf(page) < 0)
        m_pageStack->addWidget(page);
    m_tabPages[index] = page;
    loadPage(kind);
}

// Creates the panel and its page on first use and returns the kept page afterwards. Nothing is
// loaded here, so the panel shows no playlist until loadPage has run.
QWidget *AccountView::buildPage(int kind)
{
    if (kind < 0 || kind >= PageKindCount)
        return nullptr;
    QWidget *panel = panelOfKind(kind);
    if (!panel) {
        switch (kind) {
        case GeneralInfoPage:
            m_generalInfoPanel = new GeneralInfoPanel;
            m_generalInfoPanel->setObjectName(QStringLiteral("generalInfoPanel"));
            panel = m_generalInfoPanel;
            break;
        case EpgPage:
            m_epgPanel = new EpgSettingsPanel;
            m_epgPanel->setObjectName(QStringLiteral("epgPanel"));
            panel = m_epgPanel;
            // Reads m_epgPanel, so it has to follow the assignment.
            connectEpgPanel();
            break;
        case PlaylistPage:
            m_playlistPanel = new PlaylistSettingsPanel;
            m_playlistPanel->setObjectName(QStringLiteral("playlistPanel"));
            panel = m_playlistPanel;
            break;
        case PlayerPage:
            m_playerPanel = new PlayerSettingsPanel;
            m_playerPanel->setObjectName(QStringLiteral("playerPanel"));
            panel = m_playerPanel;
            break;
        case ConnectionsPage:
            m_connectionsPanel = new ConnectionsPanel;
            m_connectionsPanel->setObjectName(QStringLiteral("connectionsPanel"));
            panel = m_connectionsPanel;
            break;
        case CategoriesPage:
            m_categoriesPanel = new HiddenCategoriesPanel;
            m_categoriesPanel->setObjectName(QStringLiteral("categoriesPanel"));
            panel = m_categoriesPanel;
            break;
        default:
            m_customizePanel = new CustomizePanel;
            m_customizePanel->setObjectName(QStringLiteral("customizePanel"));
            panel = m_customizePanel;
            break;
        }
    }
    if (!m_pages[kind])
        m_pages[kind] = buildTabPage(panel, kind == CategoriesPage ? kCategoriesPageWidth : kPageWidth);
    return m_pages[kind];
}

// Hands the stored playlist to one panel. Each panel takes its own selection of the fields; the
// Customize panel takes none and just reloads.
void AccountView::loadPage(int kind)
{
    if (!m_hasPlaylist)
        return;
    switch (kind) {
    case GeneralInfoPage:
        if (m_generalInfoPanel)
            m_generalInfoPanel->loadPlaylist(m_isXtreamKind, m_serverInfo);
        break;
    case EpgPage:
        if (m_epgPanel)
            m_epgPanel->loadPlaylist(m_publicId, m_isXtreamKind);
        break;
    case PlaylistPage:
        if (m_playlistPanel)
            m_playlistPanel->loadPlaylist(m_publicId, m_playlistDb, m_isXtreamKind);
        break;
    case PlayerPage:
        if (m_playerPanel)
            m_playerPanel->loadPlaylist(m_publicId);
        break;
    case ConnectionsPage:
        if (m_connectionsPanel)
            m_connectionsPanel->loadPlaylist(m_publicId, m_isXtreamKind, m_playlistUrl, m_serverInfo);
        break;
    case CategoriesPage:
        if (m_categoriesPanel)
            m_categoriesPanel->loadPlaylist(m_playlistDb, m_publicId, m_isXtreamKind);
        break;
    case CustomizePage:
        if (m_customizePanel)
            m_customizePanel->reload();
        break;
    default: break;
    }
}

// Called both when the tabs are rebuilt and when the view is shown, so the two may come in either
// order and the later one starts the timer. While a step is pending nothing is restarted: that
// step reads the new tab list when it runs.
void AccountView::scheduleWarmUp()
{
    if (!m_shown || !m_hasPlaylist || m_warmUpPending)
        return;
    m_warmUpPending = true;
    m_warmUpTimer->start(kWarmUpDelayMs);
}

// One page per pass of the event loop, in tab order.
void AccountView::warmUpStep()
{
    m_warmUpPending = false;
    if (!m_hasPlaylist)
        return;
    // The first empty slot, so pages that a click has loaded in the meantime are passed over.
    const int next = int(m_tabPages.indexOf(nullptr));
    if (next < 0) {
        finishWarmUp();
        return;
    }
    ensurePage(next);
    m_warmUpPending = true;
    // A zero delay returns to the event loop between pages, so input and painting get their turn.
    // The step after the last page finds no empty slot and finishes: seven tabs take eight steps.
    m_warmUpTimer->start(0);
}

// Takes effect once in the view's lifetime. Warm-ups for later playlists also end here, but return
// at once and leave the page being looked at and its scroll position alone.
void AccountView::finishWarmUp()
{
    if (m_ready)
        return;
    m_ready = true;
    m_tabBar->setEnabled(true);
    showRegisteredPage(m_tabBar->currentIndex());
    scrollCurrentPageToTop();
}

void AccountView::onTabChanged(int index)
{
    if (index < 0 || index >= m_tabKinds.size() || !m_ready)
        return;
    // The tab may be clicked before the background loading gets to it; its page is then built and
    // loaded on the spot.
    ensurePage(index);
    showRegisteredPage(index);
    scrollCurrentPageToTop();
}

void AccountView::showRegisteredPage(int index)
{
    if (index >= 0 && index < m_tabPages.size() && m_tabPages.at(index))
        m_pageStack->setCurrentWidget(m_tabPages.at(index));
}

void AccountView::scrollCurrentPageToTop()
{
    const int index = m_tabBar ? m_tabBar->currentIndex() : 0;
    if (index < 0 || index >= m_tabPages.size() || !m_tabPages.at(index))
        return;
    // The page's own scroll area is its direct child, so findChild returns it ahead of a scroll
    // area nested inside a panel.
    if (auto *area = m_tabPages.at(index)->findChild<QScrollArea *>()) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
}

// Dropping the old connection first keeps the signal from being forwarded twice if this runs again
// for the same panel. The manager and database may have been set before the panel existed, so they
// are handed over here.
void AccountView::connectEpgPanel()
{
    disconnect(m_epgPanel, &EpgSettingsPanel::configChanged, this, nullptr);
    connect(m_epgPanel, &EpgSettingsPanel::configChanged, this, &AccountView::epgConfigChanged);
    if (m_epgManager || m_playlistDb)
        m_epgPanel->setEpgManager(m_epgManager, m_playlistDb);
}

// A language switch renames the tabs and lets every panel translate its own
// texts; pages stay registered, so nothing is reloaded from the stored settings
// and edits not saved yet survive it.
void AccountView::retranslateUi()
{
    m_waitLabel->setText(tr("Please wait..."));
    const int current = m_tabBar->currentIndex();
    {
        // Renaming the tabs is not a tab change, so onTabChanged must not run: it would scroll the
        // page to the top. The tab that was current is selected again by its index, which still
        // fits because the list of kinds is unchanged.
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setTabs(tabLabels());
        if (current > 0 && current < m_tabBar->count())
            m_tabBar->setCurrentIndex(current, false);
    }
    // Panels not built yet are null.
    if (m_generalInfoPanel)
        m_generalInfoPanel->retranslateUi();
    if (m_epgPanel)
        m_epgPanel->retranslateUi();
    if (m_playlistPanel)
        m_playlistPanel->retranslateUi();
    if (m_playerPanel)
        m_playerPanel->retranslateUi();
    if (m_connectionsPanel)
        m_connectionsPanel->retranslateUi();
    if (m_categoriesPanel)
        m_categoriesPanel->retranslateUi();
    if (m_customizePanel)
        m_customizePanel->retranslateUi();
}

} // namespace xui
