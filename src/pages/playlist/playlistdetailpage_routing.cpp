// What the playlist page does with what the person chooses in the browser:
// movies and series open a detail page over the window's content, everything
// else plays in the browser's live pane, and Multi Screen and stream
// information play what the session's playback source builds for the chosen
// row. Time-shift, going live again and catch-up the live pane answers itself;
// the page learns afterwards which channel plays.

#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>

#include "logger/logger.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/detail/detailoverlays.h"
#include "pages/detail/detailpage.h"
#include "pages/detail/streamprobedialog.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "records/playbackcontext.h"
#include "player/ui/core/player.h"
#include "session/playbacksource.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kToastMs = 3000;

// Spells a bool as a word for the log, so that catchup reads as "dvr=true" or "dvr=false" in
// playContent's line.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// ---- The browser ------------------------------------------------------------

void PlaylistDetailPage::ensureBrowser()
{
    // A set m_browser means the work is done, so repeated calls neither build a second view nor
    // connect the signals twice. Without the column or the stack nothing is built, and a later
    // call can still succeed.
    if (m_browser || !m_contentColumn || !m_stack)
        return;
    m_browser = new CategoryBrowserView(m_session->database(), m_contentColumn);
    m_stack->addWidget(m_browser);

    using B = CategoryBrowserView;
    connect(m_browser, &B::contentSelected, this, &PlaylistDetailPage::routeContentSelection);
    connect(m_browser, &B::multiScreenRequested, this, &PlaylistDetailPage::sendToMultiScreen);
    connect(m_browser, &B::streamInfoRequested, this, &PlaylistDetailPage::showStreamInfo);
    connect(m_browser, &B::allContentTabsBrowsed, this, &PlaylistDetailPage::allTabsBrowsed);
    connect(m_browser, &B::accountEpgConfigChanged, this, &PlaylistDetailPage::onAccountEpgConfigChanged);
    // A channel activated in the live pane, and its time-shift, going live again
    // and catch-up, play there, with what the session's source builds; the pane
    // reports what it started or could not play.
    connect(m_browser, &B::liveChannelStarted, this, &PlaylistDetailPage::onLiveChannelStarted);
    connect(m_browser, &B::liveChannelUnplayable, this,
            [this](const storage::ContentRow &row) { warnNoUrl(row, "empty URL name=\"%1\""); });
    m_browser->setPlaybackSource(m_session->playbackSource());
    // setPlayerMoves may have run before there was a browser; the pointer it kept is handed over
    // here.
    m_browser->setPlayerMoves(m_playerMoves);
}

// Keeps the pointer for a browser that is built later and passes it at once to the one that
// exists. The overlays get it unchecked, so m_detailOverlays must exist before this is called.
void PlaylistDetailPage::setPlayerMoves(player::PlayerMoveRequests *moves)
{
    m_playerMoves = moves;
    if (m_browser)
        m_browser->setPlayerMoves(moves);
    m_detailOverlays->setPlayerMoves(moves);
}

void PlaylistDetailPage::prewarmPlayers()
{
    // Warming up does not build a browser: without one, only the overlays' player is warmed.
    if (m_browser)
        m_browser->warmupLivePlayer();
    m_detailOverlays->warmupPlayer();
}

void PlaylistDetailPage::onAccountEpgConfigChanged()
{
    // The manager rereads its settings first and the browser gets its new shift next, so the
    // refresh at the end runs with both in place. A session without a manager skips only the first
    // step.
    if (guide::EpgManager *manager = m_session->epgManager())
        manager->reloadSettings();
    if (m_browser) {
        m_browser->setEpgShiftHours(epgShiftHours());
        m_browser->refreshLiveEpg();
    }
}

// ---- Routing and playback ---------------------------------------------------

void PlaylistDetailPage::routeContentSelection(const storage::ContentRow &row)
{
    prepareViews();
    if (row.type == QLatin1String("movie")) {
        m_detailOverlays->openMovie(row);
    } else if (row.type == QLatin1String("series")) {
        m_detailOverlays->openSeries(row);
    } else {
        // Every type other than the exact words "movie" and "series", an empty one included, is
        // played as live.
        playContent(row);
    }
}

// logText needs one %1, which takes the row's name. It goes to the log untranslated, while the
// toast has its own translated text.
void PlaylistDetailPage::warnNoUrl(const storage::ContentRow &row, const char *logText)
{
    qCWarning(logger::lcPlayer()).noquote() << QString::fromLatin1(logText).arg(row.name);
    Toast::showMessage(toastHost(), tr("Could not build a URL for \"%1\".").arg(row.name), Toast::Warning, kToastMs);
}

void PlaylistDetailPage::playContent(const storage::ContentRow &row)
{
    // Without a context the method returns before it touches anything: the last live row stays as
    // it was and open detail pages stay open.
    const std::optional<player::PlaybackContext> context = m_session->playbackSource()->live(row);
    if (!context) {
        warnNoUrl(row, "empty URL name=\"%1\"");
        return;
    }
    m_lastLiveRow = row;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("play name=\"%1\" dvr=%2").arg(row.name, flag(row.catchup));
    // Detail pages lie over the browser, so they close before the pane starts to play.
    closeDetailOverlays();
    if (m_browser)
        m_browser->playInlinePreview(*context, row);
}

// Does the bookkeeping of playContent for a channel the pane started by itself. It must not start
// playback, as the channel is already playing.
void PlaylistDetailPage::onLiveChannelStarted(const storage::ContentRow &row)
{
    m_lastLiveRow = row;
    closeDetailOverlays();
}

void PlaylistDetailPage::sendToMultiScreen(const storage::ContentRow &row)
{
    const std::optional<player::PlaybackContext> context = m_session->playbackSource()->multiScreen(row);
    if (!context) {
        warnNoUrl(row, "multiscreen empty URL name=\"%1\"");
        return;
    }
    player::MultiScreenRequest request;
    request.url = context->url;
    // The window gets the context's title, while the toasts and the log below use the row's name.
    request.name = context->title;
    request.playlistName = m_session->playlist().name;
    request.settingsScope = context->settingsScope;
    request.mediaOptions = context->mediaOptions;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("multiscreen sending name=\"%1\"").arg(row.name);

    // Used only in the toast texts; whether a stream fits is decided by addStream. With two
    // streams running after the call, the first toast ends in "(2/4)".
    constexpr int kTiles = 4;
    // 0 means the stream was added, 1 that it already plays there and 2 that no place is free. Any
    // other result passes without a toast.
    switch (player::MultiScreenWindow::addStream(request)) {
    case 0:
        Toast::showMessage(toastHost(),
                           tr("Playing \"%1\" in Multi Screen (%2/%3).")
                               .arg(row.name)
                               .arg(player::MultiScreenWindow::streamCount())
                               .arg(kTiles),
                           Toast::Success, kToastMs);
        break;
    case 1:
        Toast::showMessage(toastHost(), tr("\"%1\" is already playing in Multi Screen.").arg(row.name), Toast::Info,
                           kToastMs);
        break;
    case 2:
        Toast::showMessage(toastHost(),
                           tr("Multi Screen is full (%n streams). Close one there first.", nullptr, kTiles),
                           Toast::Warning, kToastMs);
        break;
    default: break;
    }
}

void PlaylistDetailPage::showStreamInfo(const storage::ContentRow &row)
{
    // The address is asked of the session itself, always as a live stream, and failure shows as an
    // empty string rather than a missing context.
    const QString url = m_session->streamUrlFor(row, app::PlaylistSession::StreamKind::Live);
    if (url.isEmpty()) {
        warnNoUrl(row, "stream info empty URL name=\"%1\"");
        return;
    }
    // exec runs an event loop in which the page can be destroyed, taking its child dialog along.
    // The guard is then null and deleteLater is skipped; code after exec must not touch the page's
    // members.
    QPointer<StreamProbeDialog> dialog =
        new StreamProbeDialog(url, row.name, StreamProbeDialog::Subject::Channel, this);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

// ---- Detail overlays --------------------------------------------------------

QList<DetailPage *> PlaylistDetailPage::detailPages() const
{
    return m_detailOverlays->pages();
}

void PlaylistDetailPage::ensureDetailOverlay()
{
    // Does nothing until both the browser and the stack exist, so a call made too early has to be
    // repeated.
    if (m_browser && m_stack)
        m_detailOverlays->ensureFirst();
}

void PlaylistDetailPage::closeDetailOverlays()
{
    m_detailOverlays->closeAll();
}

void PlaylistDetailPage::setOverlayHost(QWidget *host)
{
    m_detailOverlays->setHost(host);
}

QWidget *PlaylistDetailPage::overlayHost() const
{
    return m_detailOverlays->host();
}

QWidget *PlaylistDetailPage::toastHost()
{
    // The detail pages cover the overlay host, chrome bar included: a toast
    // of the page's own would be drawn under them.
    QWidget *host = overlayHost();
    // Before a host is set, the page itself carries the toast.
    return host ? host : this;
}

// The overlays can signal while there is no browser, so each handler checks for one. Connections
// accumulate, so a second call would run every handler twice.
void PlaylistDetailPage::connectDetailOverlays()
{
    m_detailOverlays->setSession(m_session);
    connect(m_detailOverlays, &DetailOverlays::playingChanged, this, [this](bool series, bool playing) {
        // For example, series=false with playing=true marks the Movies tab as playing.
        if (m_browser)
            m_browser->setTabPlaying(series ? CategoryBrowserView::Series : CategoryBrowserView::Movies, playing);
    });
    connect(m_detailOverlays, &DetailOverlays::playbackStarting, this, [this] {
        if (m_browser)
            m_browser->stopLivePreview();
    });
    connect(m_detailOverlays, &DetailOverlays::favoritesChanged, this, [this] {
        if (m_browser)
            m_browser->refreshFavoriteState();
    });
}

void PlaylistDetailPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_detailOverlays->relayout();
}

} // namespace xui
