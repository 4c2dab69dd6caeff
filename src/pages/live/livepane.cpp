/*
 * Builds the live TV pane and keeps its widgets in step with the chosen channel. The left column
 * holds the search field above a stack of channel list and empty page; the right side holds the
 * player with its title, badges, now/next strip and buttons. m_selectedChannel links the two:
 * selectChannel() stores a row there, and the favourite, guide and title code reads it back.
 * Favourite changes from the heart button and from the context menu both pass through
 * writeFavorite(), which writes to the catalogue first and then refreshes the hearts. Clearing the
 * list and clearing the selection are separate steps, so a channel can stay on show while another
 * list is loaded.
 */
#include "pages/live/livepane.h"

#include <algorithm>
#include <functional>

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/epgnownextstrip.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livechanneloverlay.h"
#include "pages/live/livepane_p.h"
#include "player/engine/sleeptimer.h"
#include "player/ui/pagecontrols/playbackbadgerow.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/badge.h"
#include "xui/emptystate.h"
#include "xui/favoritebutton.h"
#include "xui/gradientdivider.h"
#include "xui/gradientlineedit.h"
#include "xui/gutterlistwidget.h"
#include "xui/iconbutton.h"
#include "xui/inlinepopupmenu.h"
#include "xui/text.h"
#include "xui/toast.h"

namespace xui {

namespace {

// The least width of the left column, in pixels; resizeEvent() adds up to 50 on wide windows.
constexpr int kLeftColumnWidth = 308;
constexpr int kControlSize = 36;
constexpr int kControlIconSize = 22;
constexpr int kChannelMenuWidth = 208;
constexpr int kToastMs = 3000;

} // namespace

// Both build methods run before any signal is connected to m_guideButton or m_favoriteButton,
// since they create these buttons. The two timers are only set up here and not started.
LivePane::LivePane(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("LivePane"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    buildLeftColumn(column);
    buildPlayerHost();

    // The column's widgets were created with the pane as parent; setLayout() moves them under
    // m_leftColumn, so fixing the width of this one widget sizes the whole column.
    m_leftColumn = new QWidget(this);
    m_leftColumn->setObjectName(QStringLiteral("LiveLeftColumn"));
    m_leftColumn->setFixedWidth(kLeftColumnWidth);
    m_leftColumn->setLayout(column);
    outer->addWidget(m_leftColumn);
    outer->addSpacing(16);
    outer->addWidget(m_playerHost, 4);

    connect(m_guideButton, &QPushButton::clicked, this, [this] { openGuide(); });
    refreshGuideButton();
    connect(m_favoriteButton, &FavoriteButton::favoriteToggled, this, [this] { toggleFavorite(); });

    m_flushTimer = new QTimer(this);
    m_flushTimer->setObjectName(QStringLiteral("liveFlushTimer"));
    m_flushTimer->setInterval(kFlushIntervalMs);
    connect(m_flushTimer, &QTimer::timeout, this, [this] { flushPendingRows(); });
    m_guideTickTimer = new QTimer(this);
    m_guideTickTimer->setObjectName(QStringLiteral("liveGuideTickTimer"));
    m_guideTickTimer->setInterval(kGuideTickMs);
    connect(m_guideTickTimer, &QTimer::timeout, this, [this] { onGuideTick(); });
    // The image service is a single shared instance, so its signal can also report images that
    // other widgets asked for; the URL is passed on so that the handler can tell them apart.
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &image) { onImageReady(url, image); });

    // Queued, so it runs once control is back in the event loop and the constructor has finished;
    // a direct call would come before any layout had given the pane its size. With the pane as
    // context, the call is dropped if the pane is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { relayoutPlayer(); }, Qt::QueuedConnection);
    // Has to follow both build methods: it writes to the empty state, the title, the badge and the
    // buttons without null checks, and it fills in the texts that buildPlayerHost() left blank.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Fills the given layout with the search field and a two-page stack. The order of the pages
// matters: index 0 is the channel list and index 1 the empty state, and showChannelList() and
// showEmptyState() switch by these numbers.
void LivePane::buildLeftColumn(QVBoxLayout *column)
{
    m_searchField = new GradientLineEdit(this);
    m_searchField->setObjectName(QStringLiteral("LiveSearchField"));
    // Takes the focus on a click but not through Tab, so the keyboard stays with the pane until a
    // person chooses to type.
    m_searchField->setFocusPolicy(Qt::ClickFocus);
    m_searchField->setPlaceholderText(tr("Search live channels"));
    m_searchField->setLeadingSearchIcon(14);
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setFont(typography::body());
    theme::bindStyleSheet(m_searchField, [] {
        // Each arg() call replaces the lowest-numbered marker left, so the colour goes to %1, 6 to
        // %2 and 4 to %3, although %1 stands last in the text. The padding becomes "6px 4px";
        // swapping the calls would put the colour into the padding.
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  background: "
                              "transparent;  color: %1;}")
            .arg(QString::fromLatin1(theme::current()->textPrimary))
            .arg(6)
            .arg(4);
    });
    column->addWidget(m_searchField);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) { onSearchChanged(text); });

    m_channelList = new pane_chrome::GutterListWidget(this);
    m_channelList->setObjectName(QStringLiteral("LiveChannelList"));
    // Keeps 8 pixels free to the right of the rows, between them and the scroll bar. The left and
    // top margins stay 0, which showChannelMenu() relies on when it places the menu.
    m_channelList->setViewportMargins(0, 0, 8, 0);
    m_channelList->setFrameShape(QFrame::NoFrame);
    // The view measures one row and uses that size for the rest, which keeps long lists quick to
    // lay out. The delegate must therefore give every row the same size.
    m_channelList->setUniformItemSizes(true);
    m_channelList->setMouseTracking(true);
    // Clicking a row leaves the keyboard focus where it was, so key presses go on reaching the
    // pane, which has StrongFocus, rather than the list's own key handling.
    m_channelList->setFocusPolicy(Qt::NoFocus);
    m_channelList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_channelList->setSpacing(2);
    m_channelList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_channelList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setItemDelegate() does not take ownership; having the list as parent is what deletes the
    // delegate along with it.
    m_rowDelegate = new LiveChannelDelegate(m_channelList);
    m_rowDelegate->setObjectName(QStringLiteral("LiveRowDelegate"));
    m_rowDelegate->setView(m_channelList);
    m_channelList->setItemDelegate(m_rowDelegate);
    m_channelList->viewport()->setAutoFillBackground(false);
    // Mouse and resize events of an item view arrive at its viewport, not at the list itself, so
    // the filter has to sit there for eventFilter() to see them.
    m_channelList->viewport()->installEventFilter(this);
    theme::bindStyleSheet(m_channelList, []() -> QString {
        return theme::faintScrollBarStyleSheet()
               + QStringLiteral("QListWidget { background: transparent; border: none; outline: none; }"
                                "QListWidget::item { background: transparent; }"
                                "QListWidget::item:selected { background: transparent; }");
    });
    // The delegate paints the rows itself, so a change of theme shows only after the viewport has
    // been repainted.
    theme::onAppearanceChanged(m_channelList, [this] { m_channelList->viewport()->update(); });
    m_channelList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_channelList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showChannelMenu(pos); });
    // Whether one click or two activate a row is decided by the platform's style, so code behind
    // this signal must not count on either.
    connect(m_channelList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { onItemActivated(item); });
    connect(m_channelList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { onScrolled(value); });

    m_listStack = new QStackedWidget(this);
    m_listStack->setObjectName(QStringLiteral("LiveListStack"));
    m_listStack->setAttribute(Qt::WA_TranslucentBackground);
    m_listStack->addWidget(m_channelList);
    auto *emptyPage = new QWidget(m_listStack);
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    emptyLayout->setSpacing(12);
    emptyLayout->addStretch();
    m_emptyState = new EmptyState(QStringLiteral(":/icons/tv.svg"), tr("No live channels"),
                                  tr("This playlist has no live channels."), EmptyState::Medium, emptyPage);
    m_emptyState->setObjectName(QStringLiteral("LiveEmptyState"));
    emptyLayout->addWidget(m_emptyState, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_listStack->addWidget(emptyPage);
    m_listStack->setCurrentIndex(0);
    column->addWidget(m_listStack, 1);
}

// Creates the right side from top to bottom. The player comes first because the latency badge and
// the badge row are both handed a pointer to it. The stretch added after the strip takes up spare
// height, which keeps the badge row, divider and buttons at the bottom edge.
void LivePane::buildPlayerHost()
{
    m_playerHost = new QWidget(this);
    m_playerHost->setObjectName(QStringLiteral("LivePlayerHost"));
    m_playerHost->setAttribute(Qt::WA_TranslucentBackground);
    m_playerHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_playerHost->setMinimumWidth(320);
    m_playerHost->installEventFilter(this);
    auto *host = new QVBoxLayout(m_playerHost);
    host->setContentsMargins(0, 30, 0, 0);
    host->setSpacing(12);
    host->setAlignment(Qt::AlignTop);

    m_player = new player::Player(player::Player::livePaneConfig(), m_playerHost);
    m_player->setObjectName(QStringLiteral("LivePreviewPlayer"));
    // Fixed in both directions, so the layout does not stretch the player; relayoutPlayer() is
    // called whenever the host or the pane changes size.
    m_player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    host->addWidget(m_player, 0, Qt::AlignTop);
    connectPlayer();

    m_title = new Text(QString(), Text::H6, m_playerHost);
    m_title->setObjectName(QStringLiteral("LiveChannelTitle"));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setWordWrap(false);
    // Channel names come from the provider.
    m_title->setTextFormat(Qt::PlainText);

    m_latencyBadge = new LatencyBadge(m_playerHost, m_player);
    // The badge is the context object of these three connections, so they end when the badge is
    // destroyed and the lambdas cannot run on a deleted badge.
    connect(m_player, &player::Player::playbackStateChanged, m_latencyBadge,
            [this](player::Player::PlaybackState state) { m_latencyBadge->onPlaybackStateChanged(state); });
    connect(m_player, &player::Player::bufferingPercentChanged, m_latencyBadge,
            [this](float percent) { m_latencyBadge->onBufferingPercent(percent); });
    connect(m_player, &player::Player::openLatencyMeasured, m_latencyBadge, [this](qlonglong ms) {
        qCInfo(logger::lcPlayer).noquote()
            << QStringLiteral("open latency name=\"%1\" latency=%2ms").arg(m_selectedChannel.name).arg(ms);
        m_latencyBadge->onOpenLatency(ms);
    });

    m_catchupBadge = new Badge(QString(), Badge::AccentSoft, m_playerHost);
    m_catchupBadge->setObjectName(QStringLiteral("LiveCatchupBadge"));
    m_catchupBadge->setIcon(QStringLiteral(":/icons/history.svg"));
    // Hidden until selectChannel() is given a row whose catchup flag is set.
    m_catchupBadge->hide();

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    titleRow->addWidget(m_title, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    titleRow->addWidget(m_catchupBadge, 0, Qt::AlignVCenter);
    host->addLayout(titleRow);

    m_nowNextStrip = new EpgNowNextStrip(m_playerHost);
    host->addWidget(m_nowNextStrip);

    m_favoriteButton = new FavoriteButton(m_playerHost);
    m_favoriteButton->setObjectName(QStringLiteral("LiveFavoriteButton"));
    m_favoriteButton->setIconOnly(true, kControlSize, kControlIconSize);
    // There is nothing to favour until selectChannel() receives a row with a positive xtreamId.
    m_favoriteButton->setEnabled(false);

    m_guideButton = new IconButton(m_playerHost);
    m_guideButton->setObjectName(QStringLiteral("LiveGuideButton"));
    m_guideButton->setChromeVariant(IconButton::Plain);
    m_guideButton->setButtonSize(kControlSize);
    m_guideButton->setSvgIcon(QStringLiteral(":/icons/calendar-days.svg"), kControlIconSize,
                              [] { return theme::parseColor(theme::current()->textTertiary); });

    m_sleepButton = new IconButton(m_playerHost);
    m_sleepButton->setObjectName(QStringLiteral("LiveSleepButton"));
    m_sleepButton->setChromeVariant(IconButton::Plain);
    m_sleepButton->setButtonSize(kControlSize);
    connect(m_sleepButton, &QPushButton::clicked, this, [this] { openSleepTimerMenu(); });
    // The sleep timer is one shared instance and may be changed from elsewhere, so the button
    // follows the changed signal instead of its own click.
    player::SleepTimer *sleepTimer = player::SleepTimer::instance();
    connect(sleepTimer, &player::SleepTimer::changed, this, [this] { refreshSleepButton(); });
    connect(sleepTimer, &player::SleepTimer::fired, this, [this] { onSleepTimerFired(); });
    refreshSleepButton();

    m_divider = new GradientDivider(m_playerHost);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    buttonRow->addStretch();
    buttonRow->addWidget(m_favoriteButton);
    buttonRow->addWidget(m_guideButton);
    buttonRow->addWidget(m_sleepButton);
    buttonRow->addStretch();

    host->addStretch(1);
    m_badgeRow = new player::PlaybackBadgeRow(m_playerHost);
    m_badgeRow->setPlayer(m_player);
    host->addWidget(m_badgeRow);
    host->addWidget(m_divider);
    host->addLayout(buttonRow);
}

// Runs at the end of construction and again after each language change, so it must give the same
// result however often it is called.
void LivePane::retranslate()
{
    m_emptyState->setTitle(tr("No live channels"));
    m_emptyState->setSubtitle(tr("This playlist has no live channels."));
    m_guideButton->setToolTip(tr("Program guide"));
    m_catchupBadge->setText(tr("Catch-up"));
    refreshSleepButton();
    // Once a channel is selected the title holds its name, which is not translated; only the
    // prompt shown without a channel is replaced.
    if (m_selectedChannel.xtreamId < 1)
        m_title->setText(tr("Select a channel"));
    // Passes the last count in again, so that the placeholder is rebuilt in the new language with
    // the same number.
    setSearchPlaceholderCount(m_placeholderCount);
}

// ---- Operations of the browser ----------------------------------------------------

QLineEdit *LivePane::searchField() const
{
    return m_searchField;
}

// Brings everything that shows programme data up to date. The remembered programmes are dropped
// first, or the rows could be filled from the old ones. The drawer is reloaded only if it is
// already open, so a refresh in the background does not make it appear.
void LivePane::refreshEpg()
{
    forgetProgrammesNow();
    refreshRowsEpg();
    refreshNowNext();
    refreshGuideButton();
    if (m_selectedChannel.id != 0 && m_guideDrawer && m_guideDrawer->isOpen())
        m_guideDrawer->openForChannel(m_selectedChannel);
}

// Does nothing if the value is unchanged, which spares a pass over the rows. The flag is set
// before refreshRowsEpg(), so that the rows are redone under the new setting.
void LivePane::setShowEpg(bool show)
{
    if (show == m_showGuideData)
        return;
    m_showGuideData = show;
    forgetProgrammesNow();
    refreshRowsEpg();
}

void LivePane::setSettingsScope(const QString &scope)
{
    if (m_player)
        m_player->setSettingsScope(scope);
}

// The check is kept in a member because the overlay may not exist yet when it is set. The overlay
// is given the member and not the parameter, whose content has been moved away by then.
void LivePane::setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)> check)
{
    m_lockedCategoryCheck = std::move(check);
    if (m_channelOverlay)
        m_channelOverlay->setLockedCategoryCheck(m_lockedCategoryCheck);
}

// Accepts null to detach the drawer; the methods that use m_guideDrawer test it first. The old
// drawer is disconnected before the switch, otherwise it could still start playback here, and
// setting the same drawer twice would play each request twice.
void LivePane::setGuideDrawer(EpgGuideDrawer *drawer)
{
    if (m_guideDrawer)
        disconnect(m_guideDrawer, nullptr, this, nullptr);
    m_guideDrawer = drawer;
    // A past programme chosen in the drawer plays here, as the channel's archive.
    if (drawer)
        connect(drawer, &EpgGuideDrawer::catchupRequested, this, &LivePane::playCatchup);
}

void LivePane::showChannelList(bool searchEnabled)
{
    m_listStack->setCurrentIndex(0);
    m_playerHost->show();
    m_searchField->setEnabled(searchEnabled);
}

// The counterpart of showChannelList(): the whole player side is hidden as well, and the search is
// disabled because there is nothing to search.
void LivePane::showEmptyState()
{
    m_listStack->setCurrentIndex(1);
    m_playerHost->hide();
    m_searchField->setEnabled(false);
    setSearchPlaceholderCount(0);
}

// clear() deletes the list's items, so the logos still awaited for them are dropped in the same
// call, before another event can be handled.
void LivePane::clearChannels()
{
    m_channelList->clear();
    clearPendingLogos();
}

// Empties the list, the search and the paging state but leaves m_selectedChannel, the title and
// the player alone, so the current channel goes on while another list is loaded. The timers stop
// first, so that no later tick works on rows of the old list. clearSelection() is the fuller
// reset.
void LivePane::clearBrowse()
{
    m_flushTimer->stop();
    m_guideTickTimer->stop();
    m_pendingRows.clear();
    clearPendingLogos();
    m_channelList->clear();
    m_categoryRows.clear();
    // With nothing listed there is nothing left to read, hence complete with a total of 0.
    m_categoryComplete = true;
    m_categoryTotal = 0;
    m_shownRows.clear();
    // Paging belongs to the list it filled.
    m_paging = false;
    m_matchingNames.clear();
    m_matchingRows.clear();
    m_matchingIds.clear();
    forgetProgrammesNow();
    {
        // Without the blocker, clear() would emit textChanged and run onSearchChanged() in the
        // middle of the reset. As that handler is skipped, m_searchText has to be cleared by hand
        // below.
        const QSignalBlocker blocker(m_searchField);
        m_searchField->clear();
    }
    m_searchText.clear();
    if (m_selectedChannel.xtreamId > 0)
        qCDebug(logger::lcUi).noquote()
            << QStringLiteral("browse cleared keeping now-playing name=\"%1\"").arg(m_selectedChannel.name);
}

// Forgets the channel as well as the list. m_selectedChannel is reset first because later steps
// read it: clearBrowse() then has no channel to report as kept, and refreshGuideButton() finds an
// empty epgChannelId and hides the button. The player is not stopped here.
void LivePane::clearSelection()
{
    m_selectedChannel = storage::ContentRow();
    m_previewStopped = false;
    m_rowDelegate->clearActiveStream();
    m_nowPlayingId = -1;
    clearBrowse();
    m_title->setText(tr("Select a channel"));
    m_catchupBadge->hide();
    m_latencyBadge->hide();
    m_nowNextStrip->clear();
    m_favoriteButton->setFavorite(false);
    m_favoriteButton->setEnabled(false);
    refreshGuideButton();
}

// ---- Selection, favourites and the guide button -----------------------------------

void LivePane::selectChannel(const storage::ContentRow &row)
{
    // Shows the row's details without starting playback. It is stored before anything else because
    // refreshGuideButton() takes the channel from m_selectedChannel, not from an argument; called
    // earlier, it would judge the previous channel.
    m_selectedChannel = row;
    if (m_db && row.xtreamId > 0) {
        m_favoriteButton->setEnabled(true);
        m_favoriteButton->setFavorite(m_db->isFavorite(row.type, row.xtreamId));
    }
    m_title->setText(row.name);
    m_catchupBadge->setVisible(row.catchup);
    refreshGuideButton();
    refreshNowNext();
    // An open drawer follows the selection; a closed one stays closed.
    if (m_guideDrawer && m_guideDrawer->isOpen())
        m_guideDrawer->openForChannel(row);
}

// The row is captured by value, so the call stays valid even if the list is rebuilt before the
// timer fires. If the pane is destroyed first, the call is dropped.
void LivePane::emitSelectedLater(const storage::ContentRow &row)
{
    // After the click that chose the row has been handled in full.
    QTimer::singleShot(0, this, [this, row] { playChannel(row); });
}

void LivePane::refreshFavoriteState()
{
    if (!m_db)
        return;
    // Reads all live favourites at once and then marks each row from that set, instead of querying
    // the catalogue for every row. Rows are matched by stream id, not by their database id.
    m_favoriteIds = m_db->favoriteKeys(QStringLiteral("live"));
    for (int i = 0; i < m_channelList->count(); ++i) {
        QListWidgetItem *item = m_channelList->item(i);
        item->setData(LiveChannelDelegate::FavoriteRole,
                      m_favoriteIds.contains(item->data(LiveChannelDelegate::StreamIdRole).toInt()));
    }
    m_channelList->viewport()->update();
    // Asked separately because the selected channel need not be in the list: clearBrowse() keeps
    // it while the rows go.
    if (m_selectedChannel.xtreamId > 0)
        m_favoriteButton->setFavorite(m_db->isFavorite(m_selectedChannel.type, m_selectedChannel.xtreamId));
}

// The heart follows the catalogue: it changes only when the write went through.
void LivePane::toggleFavorite()
{
    if (!m_db || m_selectedChannel.xtreamId <= 0)
        return;
    // The catalogue decides the direction, not what the button last showed.
    writeFavorite(m_selectedChannel, m_db->isFavorite(m_selectedChannel.type, m_selectedChannel.xtreamId));
}

// Adds or removes the row, as the caller decides. Callers must have checked m_db, which is used
// here without a test. If the write fails, a toast is shown and the method returns early, so the
// hearts keep their state and favoritesChanged is not emitted.
void LivePane::writeFavorite(const storage::ContentRow &row, bool remove)
{
    const bool written = remove ? m_db->removeFavorite(row.type, row.xtreamId) : m_db->addFavorite(row);
    if (!written) {
        const QString message = remove ? tr("Could not remove \"%1\" from your favorites.").arg(row.name)
                                       : tr("Could not add \"%1\" to your favorites.").arg(row.name);
        Toast::showMessage(window(), message, Toast::Error, kToastMs);
        return;
    }
    const QString line =
        remove ? QStringLiteral("favorite removed name=\"%1\"") : QStringLiteral("favorite added name=\"%1\"");
    qCInfo(logger::lcDatabase).noquote() << line.arg(row.name);
    // The pane's own hearts are updated before the signal, so whoever receives it finds the pane
    // already in its new state.
    refreshFavoriteState();
    emit favoritesChanged();
}

// Offers the guide only if the channel has a programme now or later. In a gap between two
// programmes the next one is enough to keep the button; a channel whose data ended yesterday has
// neither, and the button is hidden. An id made up of blanks counts as none.
void LivePane::refreshGuideButton()
{
    bool hasGuide = false;
    const QString channel = m_selectedChannel.epgChannelId.trimmed();
    if (m_db && m_selectedChannel.id != 0 && !channel.isEmpty()) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        hasGuide = m_db->currentProgramme(channel, now).has_value() || m_db->nextProgramme(channel, now).has_value();
    }
    m_guideButton->setVisible(hasGuide);
    m_guideButton->setEnabled(hasGuide);
}

void LivePane::openGuide()
{
    if (!m_guideDrawer || m_selectedChannel.id == 0)
        return;
    qCDebug(logger::lcEpg).noquote() << QStringLiteral("guide opened name=\"%1\"").arg(m_selectedChannel.name);
    m_guideDrawer->openForChannel(m_selectedChannel);
}

// Builds a menu for the row under the pointer, which need not be the selected or playing channel.
// Empty space, a row no longer in m_shownRows and a row without a positive stream id get no menu.
void LivePane::showChannelMenu(const QPoint &pos)
{
    if (!m_channelList || !m_db)
        return;
    const QListWidgetItem *item = m_channelList->itemAt(pos);
    if (!item)
        return;
    // This role is compared with the row's database id, not with its position in the list, so the
    // lookup still works if the two orders differ.
    const int number = item->data(LiveChannelDelegate::RowNumberRole).toInt();
    const auto found = std::find_if(m_shownRows.cbegin(), m_shownRows.cend(),
                                    [number](const storage::ContentRow &row) { return row.id == number; });
    if (found == m_shownRows.cend() || found->xtreamId <= 0)
        return;
    // A copy, because the iterator would dangle once m_shownRows is changed or cleared while the
    // menu is open. The actions below capture this copy.
    const storage::ContentRow row = *found;

    using State = player::Player::PlaybackState;
    const bool favourite = m_db->isFavorite(row.type, row.xtreamId);
    const State state = m_player ? m_player->state() : State::Idle;
    const bool nowPlaying = row.xtreamId == m_nowPlayingId;
    // Being the last channel played is not enough: the player must also be busy with it. For that
    // channel in state Idle, active is false, so the menu says Play rather than Restart, and Pause
    // and Stop are greyed out.
    const bool active = nowPlaying
                        && (state == State::Connecting || state == State::Playing || state == State::Paused
                            || state == State::Buffering);
    bool hasGuide = false;
    const QString guideChannel = row.epgChannelId.trimmed();
    if (!guideChannel.isEmpty()) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        hasGuide =
            m_db->currentProgramme(guideChannel, now).has_value() || m_db->nextProgramme(guideChannel, now).has_value();
    }

    auto *menu = new InlinePopupMenu(QStringLiteral("LiveChannelMenu"), kChannelMenuWidth, m_channelList);
    // The menu is a child of the list, so without this each closed menu would stay in memory until
    // the list is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each action works on the row as it was when the menu opened, and closes the menu.
    const auto add = [this, menu](const QString &icon, const QString &text, bool enabled,
                                  std::function<void()> action) {
        QPushButton *entry = menu->addItem(icon, text);
        entry->setEnabled(enabled);
        connect(entry, &QPushButton::clicked, menu, [menu, action = std::move(action)] {
            action();
            menu->close();
        });
    };
    add(active ? QStringLiteral(":/icons/refresh-cw.svg") : QStringLiteral(":/icons/play.svg"),
        active ? tr("Restart") : tr("Play"), m_player != nullptr, [this, row] { playChannel(row); });
    const bool paused = nowPlaying && state == State::Paused;
    add(paused ? QStringLiteral(":/icons/play.svg") : QStringLiteral(":/icons/pause.svg"),
        paused ? tr("Resume") : tr("Pause"), active, [this] {
            if (m_player)
                m_player->togglePause();
        });
    add(QStringLiteral(":/icons/circle-stop.svg"), tr("Stop"), active, [this] {
        if (m_player) {
            m_player->hideVideo();
            m_player->stop();
        }
    });
    add(QStringLiteral(":/icons/monitor-play.svg"), tr("Play in Multi Screen"), true, [this, row] {
        qCInfo(logger::lcUi).noquote() << QStringLiteral("menu multiscreen name=\"%1\"").arg(row.name);
        emit multiScreenRequested(row);
    });
    menu->addSpacing();
    menu->addDivider();
    menu->addSpacing();
    {
        // Closes the menu before the dialog it leads to opens.
        QPushButton *entry = menu->addItem(QStringLiteral(":/icons/file-text.svg"), tr("Stream info"));
        connect(entry, &QPushButton::clicked, menu, [this, menu, row] {
            menu->close();
            QTimer::singleShot(0, this, [this, row] { emit streamInfoRequested(row); });
        });
    }
    // The guide entry is left out altogether when there is no programme, while Play, Pause and
    // Stop stay in place and are only greyed out.
    if (hasGuide) {
        add(QStringLiteral(":/icons/calendar-days.svg"), tr("Program guide"), true, [this, row] {
            if (m_guideDrawer)
                m_guideDrawer->openForChannel(row);
        });
    }
    add(QStringLiteral(":/icons/heart.svg"), favourite ? tr("Remove from favorites") : tr("Add to favorites"), true,
        [this, row, favourite] {
            if (!m_db)
                return;
            // The choice the menu offered stands, whatever changed since it opened.
            writeFavorite(row, favourite);
        });
    // The position is in viewport coordinates but is mapped from the list. The two agree because
    // the list has no frame and its left and top viewport margins are 0; a margin there would
    // shift the menu.
    menu->move(m_channelList->mapToGlobal(pos));
    menu->show();
    menu->raise();
}

// ---- Events ----------------------------------------------------------------------

bool LivePane::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: each event is passed on to the base class at the end, so the host and the list
    // still handle it themselves.
    if (watched == m_playerHost && event->type() == QEvent::Resize) {
        relayoutPlayer();
    } else if (m_channelList && m_rowDelegate && watched == m_channelList->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QModelIndex index = m_channelList->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // A row of -1 means that none is pressed; a press on the empty space below the last
            // row ends up here too.
            m_rowDelegate->setPressedRow(index.isValid() ? index.row() : -1);
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Leave: m_rowDelegate->setPressedRow(-1); break;
        case QEvent::Resize:
            // A taller list may show every row of a filtered page: read on until it scrolls.
            fillUntilScrollable();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LivePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayoutPlayer();
    // One extra pixel for every 10 of pane width above 880, from 0 up to 50. At 880 or less the
    // column is 308 wide, at 1180 it is 308 + 30 = 338, and from 1380 on it stays at 358. If this
    // changes the host's width, eventFilter() sees the resize and lays out the player again.
    m_leftColumn->setFixedWidth(kLeftColumnWidth + std::min(50, std::max(0, (width() - 880) / 10)));
}

} // namespace xui
