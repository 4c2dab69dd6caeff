// What the playlist page does with what the person chooses in the browser:
// movies and series open a detail page over the window's content, everything
// else plays in the browser's live pane, and time-shift, catch-up, Multi Screen
// and stream information are built from the chosen row.

#include <algorithm>
#include <exception>

#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimeZone>

#include "logger/logger.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/detail/detailpage.h"
#include "pages/detail/streamprobedialog.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "player/ui/playbackcontext.h"
#include "player/ui/core/player.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xtreamcodes/client.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kToastMs = 3000;
constexpr qint64 kTimeshiftExtraMinutes = 240;
constexpr int kDetailMaxWidth = 1280;
constexpr int kDetailMaxHeight = 720;
constexpr int kDetailMargin = 48;
constexpr int kPillMaxWidth = 340;
constexpr int kPillMinWidth = 240;
constexpr int kPillHeight = 64;
constexpr int kPillStep = 76;

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void setBackdropOpacity(QWidget *backdrop, double opacity)
{
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(backdrop->graphicsEffect()))
        effect->setOpacity(opacity);
}

} // namespace

// ---- The browser ------------------------------------------------------------

void PlaylistDetailPage::ensureBrowser()
{
    if (m_browser || !m_contentColumn || !m_stack)
        return;
    m_browser = new CategoryBrowserView(m_session->database(), m_contentColumn);
    m_stack->addWidget(m_browser);

    using B = CategoryBrowserView;
    connect(m_browser, &B::contentSelected, this, &PlaylistDetailPage::routeContentSelection);
    connect(m_browser, &B::multiScreenRequested, this, &PlaylistDetailPage::sendToMultiScreen);
    connect(m_browser, &B::streamInfoRequested, this, &PlaylistDetailPage::showStreamInfo);
    connect(m_browser, &B::allContentTabsBrowsed, this, &PlaylistDetailPage::allTabsBrowsed);
    connect(m_browser, &B::timeshiftSeekRequested, this, &PlaylistDetailPage::timeshiftSeek);
    connect(m_browser, &B::goLiveRequested, this, &PlaylistDetailPage::goLive);
    connect(m_browser, &B::catchupRequested, this, &PlaylistDetailPage::playCatchup);
    connect(m_browser, &B::accountEpgConfigChanged, this, &PlaylistDetailPage::onAccountEpgConfigChanged);
    // A channel activated in the live pane plays there, with what the session makes of it.
    m_browser->setLiveStreamSource([this](const storage::ContentRow &row) { return liveContextFor(row); });
    m_browser->setPlayerMoves(m_playerMoves);
}

void PlaylistDetailPage::setPlayerMoves(player::PlayerMoveRequests *moves)
{
    m_playerMoves = moves;
    if (m_browser)
        m_browser->setPlayerMoves(moves);
    for (const auto &overlay : m_detailOverlays)
        if (overlay->page)
            overlay->page->setPlayerMoves(moves);
}

void PlaylistDetailPage::prewarmPlayers()
{
    if (m_browser)
        m_browser->warmupLivePlayer();
    for (const auto &overlay : m_detailOverlays) {
        if (overlay->page && overlay->page->player()) {
            overlay->page->player()->warmup();
            break;
        }
    }
}

void PlaylistDetailPage::onAccountEpgConfigChanged()
{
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
        DetailOverlay &overlay = acquireDetailOverlay();
        overlay.page->openMovie(row);
        showDetailOverlay(overlay);
    } else if (row.type == QLatin1String("series")) {
        DetailOverlay &overlay = acquireDetailOverlay();
        overlay.page->openSeries(row);
        showDetailOverlay(overlay);
    } else {
        playContent(row);
    }
}

void PlaylistDetailPage::warnNoUrl(const storage::ContentRow &row, const char *logText)
{
    qCWarning(logger::lcPlayer()).noquote() << QString::fromLatin1(logText).arg(row.name);
    Toast::showMessage(this, tr("Could not build a URL for \"%1\".").arg(row.name), Toast::Warning, kToastMs);
}

void PlaylistDetailPage::playContent(const storage::ContentRow &row)
{
    const std::optional<player::PlaybackContext> context = liveContextFor(row);
    if (context && m_browser)
        m_browser->playInlinePreview(*context, row);
}

std::optional<player::PlaybackContext> PlaylistDetailPage::liveContextFor(const storage::ContentRow &row)
{
    const QString url = m_session->streamUrlFor(row, 0);
    if (url.isEmpty()) {
        warnNoUrl(row, "empty URL name=\"%1\"");
        return std::nullopt;
    }
    m_lastLiveRow = row;

    player::PlaybackContext context;
    context.url = url;
    context.title = row.name;
    context.kind = player::PlaybackContext::Live;
    context.m3uSource = !m_session->isXtreamKind();
    context.dvrAvailable = row.catchup;
    context.archiveDays = row.catchupDays;
    context.settingsScope = m_session->playlist().public_id;
    context.mediaOptions = m_session->playerMediaOptions();

    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("play name=\"%1\" dvr=%2").arg(row.name, flag(row.catchup));
    closeDetailOverlays();
    return context;
}

void PlaylistDetailPage::goLive()
{
    if (m_lastLiveRow.xtreamId <= 0 && m_lastLiveRow.url.isEmpty())
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("go live name=\"%1\"").arg(m_lastLiveRow.name);
    playContent(m_lastLiveRow);
}

void PlaylistDetailPage::playCatchup(const storage::ContentRow &channel, qlonglong startUtc)
{
    if (channel.xtreamId <= 0)
        return;
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("catchup name=\"%1\" startUtc=%2").arg(channel.name).arg(startUtc);
    m_lastLiveRow = channel;
    timeshiftSeek(startUtc);
}

qint64 PlaylistDetailPage::timeshiftDurationMinutes(qint64 nowUtcSec, qint64 targetUtcSec)
{
    return std::max<qint64>(nowUtcSec - targetUtcSec, 0) / 60 + kTimeshiftExtraMinutes;
}

qint64 PlaylistDetailPage::serverOffsetSeconds(const xtreamcodes::GeneralInformation &info, const QDateTime &nowUtc)
{
    const auto &server = info.server_info;
    if (server.timestamp_now && server.time_now && server.timestamp_now->isValid() && server.time_now->isValid())
        return server.timestamp_now->secsTo(*server.time_now);
    if (server.timezone && !server.timezone->isEmpty()) {
        const QTimeZone zone(server.timezone->toUtf8());
        if (zone.isValid())
            return zone.offsetFromUtc(nowUtc);
    }
    return 0;
}

void PlaylistDetailPage::timeshiftSeek(qlonglong targetUtcSec)
{
    xtreamcodes::Client *client = m_session->client();
    if (m_lastLiveRow.xtreamId <= 0 || !client)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 duration = timeshiftDurationMinutes(now.toSecsSinceEpoch(), targetUtcSec);
    const qint64 offset = serverOffsetSeconds(m_session->serverInfo(), now);
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("timeshift server offset serverOffsetSec=%1").arg(offset);

    QString url;
    try {
        url = client->timeshiftUrl(m_lastLiveRow.xtreamId, QDateTime::fromSecsSinceEpoch(targetUtcSec, Qt::UTC),
                                   duration, QStringLiteral("ts"), offset);
    } catch (const std::exception &) {
        qCWarning(logger::lcPlayer()).noquote()
            << QStringLiteral("URL build failed kind=timeshift name=\"%1\"").arg(m_lastLiveRow.name);
        return;
    }
    if (url.isEmpty())
        return;

    player::PlaybackContext context;
    context.url = url;
    context.title = m_lastLiveRow.name;
    context.kind = player::PlaybackContext::Timeshift;
    context.m3uSource = false;
    context.dvrAvailable = true;
    context.archiveDays = m_lastLiveRow.catchupDays;
    context.timeshiftStartUtc = targetUtcSec;
    context.settingsScope = m_session->playlist().public_id;
    context.mediaOptions = m_session->playerMediaOptions();

    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("timeshift seek name=\"%1\" startUtc=%2 serverOffsetSec=%3")
                                                .arg(m_lastLiveRow.name)
                                                .arg(targetUtcSec)
                                                .arg(offset);
    closeDetailOverlays();
    if (m_browser)
        m_browser->playInlinePreview(context, m_lastLiveRow);
}

void PlaylistDetailPage::sendToMultiScreen(const storage::ContentRow &row)
{
    const QString url = m_session->streamUrlFor(row, 0);
    if (url.isEmpty()) {
        warnNoUrl(row, "multiscreen empty URL name=\"%1\"");
        return;
    }
    player::MultiScreenRequest request;
    request.url = url;
    request.name = row.name;
    request.playlistName = m_session->playlist().name;
    request.settingsScope = m_session->playlist().public_id;
    request.mediaOptions = m_session->playerMediaOptions();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("multiscreen sending name=\"%1\"").arg(row.name);

    constexpr int kTiles = 4;
    switch (player::MultiScreenWindow::addStream(request)) {
    case 0:
        Toast::showMessage(this,
                           tr("Playing \"%1\" in Multi Screen (%2/%3).")
                               .arg(row.name)
                               .arg(player::MultiScreenWindow::streamCount())
                               .arg(kTiles),
                           Toast::Success, kToastMs);
        break;
    case 1:
        Toast::showMessage(this, tr("\"%1\" is already playing in Multi Screen.").arg(row.name), Toast::Info, kToastMs);
        break;
    case 2:
        Toast::showMessage(this, tr("Multi Screen is full (%n streams). Close one there first.", nullptr, kTiles),
                           Toast::Warning, kToastMs);
        break;
    default: break;
    }
}

void PlaylistDetailPage::showStreamInfo(const storage::ContentRow &row)
{
    const QString url = m_session->streamUrlFor(row, 0);
    if (url.isEmpty()) {
        warnNoUrl(row, "stream info empty URL name=\"%1\"");
        return;
    }
    QPointer<StreamProbeDialog> dialog = new StreamProbeDialog(url, row.name, this);
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

// ---- Detail overlays --------------------------------------------------------

QList<DetailPage *> PlaylistDetailPage::detailPages() const
{
    QList<DetailPage *> pages;
    for (const auto &overlay : m_detailOverlays)
        if (overlay->page)
            pages.append(overlay->page);
    return pages;
}

void PlaylistDetailPage::ensureDetailOverlay()
{
    if (m_detailOverlays.empty() && m_browser && m_stack)
        acquireDetailOverlay();
}

PlaylistDetailPage::DetailOverlay &PlaylistDetailPage::acquireDetailOverlay()
{
    for (const auto &overlay : m_detailOverlays)
        if (overlay->state == DetailOverlay::Free)
            return *overlay;
    m_detailOverlays.push_back(std::make_unique<DetailOverlay>());
    DetailOverlay &overlay = *m_detailOverlays.back();
    buildOverlay(overlay);
    return overlay;
}

QWidget *PlaylistDetailPage::hostWidget() const
{
    return m_overlayHost ? m_overlayHost : const_cast<PlaylistDetailPage *>(this);
}

void PlaylistDetailPage::buildOverlay(DetailOverlay &overlay)
{
    QWidget *host = hostWidget();
    overlay.backdrop = new QWidget(host);
    overlay.backdrop->setObjectName(QStringLiteral("DetailBackdrop"));
    overlay.backdrop->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(overlay.backdrop, [] {
        return QStringLiteral("QWidget#DetailBackdrop { background: %1; }").arg(QLatin1String(theme::current()->scrim));
    });
    auto *effect = new QGraphicsOpacityEffect(overlay.backdrop);
    effect->setOpacity(0);
    overlay.backdrop->setGraphicsEffect(effect);
    overlay.backdrop->hide();

    overlay.page = new DetailPage(host);
    overlay.page->setSession(m_session);
    overlay.page->setPlayerMoves(m_playerMoves);
    overlay.page->hide();

    DetailOverlay *record = &overlay; // records never move: they are held by pointer
    DetailPage *page = overlay.page;
    connect(page, &DetailPage::backRequested, this, [this, record] { closeDetailOverlay(*record); });
    connect(page, &DetailPage::minimizeRequested, this, [this, record] { minimizeDetailOverlay(*record); });
    connect(page, &DetailPage::restoreRequested, this, [this, record] { restoreDetailOverlay(*record); });
    connect(page, &DetailPage::pillMoved, this, [record] {
        record->pillMoved = true;
        record->pillPos = record->page->pos();
    });
    connect(page, &DetailPage::playbackStarting, this, [this, record] { onDetailPlaybackStarting(*record); });
    if (player::Player *inline_ = page->player()) {
        connect(inline_, &player::Player::playbackStateChanged, this,
                [this, page](player::Player::PlaybackState state) {
                    if (!m_browser)
                        return;
                    using P = player::Player::PlaybackState;
                    const bool playing =
                        state == P::Connecting || state == P::Playing || state == P::Paused || state == P::Buffering;
                    m_browser->setTabPlaying(
                        page->isSeriesMode() ? CategoryBrowserView::Series : CategoryBrowserView::Movies, playing);
                });
    }
    connect(page, &DetailPage::favoritesChanged, this, [this] {
        if (m_browser)
            m_browser->refreshFavoriteState();
    });
}

void PlaylistDetailPage::showDetailOverlay(DetailOverlay &overlay)
{
    QWidget *host = hostWidget();
    overlay.page->setMinimized(false);
    overlay.state = DetailOverlay::Open;
    overlay.backdrop->setGeometry(0, 0, host->width(), host->height());
    overlay.backdrop->show();
    overlay.backdrop->raise();
    setBackdropOpacity(overlay.backdrop, 1.0);
    overlay.page->setGeometry(detailPageRect());
    overlay.page->show();
    overlay.page->raise();
}

int PlaylistDetailPage::minimizedBefore(const DetailOverlay &overlay) const
{
    int count = 0;
    for (const auto &other : m_detailOverlays) {
        if (other.get() == &overlay)
            break;
        if (other->state == DetailOverlay::Minimized)
            ++count;
    }
    return count;
}

void PlaylistDetailPage::minimizeDetailOverlay(DetailOverlay &overlay)
{
    if (!overlay.page || overlay.state != DetailOverlay::Open)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("detail minimized");
    QRect rect = pillRect(minimizedBefore(overlay));
    if (overlay.pillPos.x() >= 0 && overlay.pillPos.y() >= 0) {
        rect.moveTopLeft(overlay.pillPos);
        overlay.pillMoved = true;
    } else {
        overlay.pillMoved = false;
    }
    overlay.page->setMinimized(true);
    setBackdropOpacity(overlay.backdrop, 0.0);
    overlay.backdrop->hide();
    overlay.page->setGeometry(rect);
    overlay.state = DetailOverlay::Minimized;
    overlay.page->raise();
    relayoutDetailOverlays();
}

void PlaylistDetailPage::restoreDetailOverlay(DetailOverlay &overlay)
{
    if (!overlay.page || overlay.state != DetailOverlay::Minimized)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("detail restored");
    QWidget *host = hostWidget();
    overlay.page->setMinimized(false);
    overlay.backdrop->setGeometry(0, 0, host->width(), host->height());
    overlay.backdrop->show();
    setBackdropOpacity(overlay.backdrop, 1.0);
    overlay.page->setGeometry(detailPageRect());
    overlay.state = DetailOverlay::Open;
    overlay.backdrop->raise();
    overlay.page->raise();
    relayoutDetailOverlays();
}

void PlaylistDetailPage::onDetailPlaybackStarting(DetailOverlay &overlay)
{
    if (!overlay.page)
        return;
    if (m_playerMoves)
        m_playerMoves->onPipDismissExceptRequested(overlay.page->player());
    for (const auto &other : m_detailOverlays)
        if (other.get() != &overlay && other->page && other->state != DetailOverlay::Free)
            closeDetailOverlay(*other);
    if (m_browser)
        m_browser->stopLivePreview();
}

void PlaylistDetailPage::closeDetailOverlay(DetailOverlay &overlay)
{
    if (overlay.state == DetailOverlay::Free)
        return;
    if (m_browser && overlay.page)
        m_browser->setTabPlaying(
            overlay.page->isSeriesMode() ? CategoryBrowserView::Series : CategoryBrowserView::Movies, false);
    if (overlay.page) {
        if (m_playerMoves)
            m_playerMoves->onPipDismissRequested(overlay.page->player());
        overlay.page->stopPlayback();
        overlay.page->setMinimized(false);
        overlay.page->hide();
    }
    overlay.state = DetailOverlay::Free;
    if (overlay.backdrop)
        overlay.backdrop->hide();
    relayoutDetailOverlays();
}

void PlaylistDetailPage::closeDetailOverlays()
{
    for (const auto &overlay : m_detailOverlays)
        closeDetailOverlay(*overlay);
}

QRect PlaylistDetailPage::detailPageRectFor(const QSize &host)
{
    const int w = std::min(host.width() - kDetailMargin, kDetailMaxWidth);
    const int h = std::min(host.height() - kDetailMargin, kDetailMaxHeight);
    const int left = (host.width() - 1) / 2 - (w - 1) / 2;
    const int top = (host.height() - 1) / 2 - (h - 1) / 2;
    return QRect(left, top, w, h);
}

QRect PlaylistDetailPage::detailPageRect() const
{
    return detailPageRectFor(hostWidget()->size());
}

QRect PlaylistDetailPage::pillRect(int slot) const
{
    const QPoint origin = m_overlayHost ? mapTo(m_overlayHost, QPoint(0, 0)) : QPoint(0, 0);
    const int pageWidth = width();
    const int pageHeight = height();
    const int pillWidth = std::max(std::min(pageWidth - 100, kPillMaxWidth), kPillMinWidth);
    const int left = std::max(origin.x() + pageWidth - pillWidth - 51, origin.x());
    const int top = std::max(origin.y() + pageHeight - 95 - kPillStep * slot, origin.y());
    return QRect(left, top, pillWidth, kPillHeight);
}

void PlaylistDetailPage::relayoutDetailOverlays()
{
    QWidget *host = hostWidget();
    const int hostWidth = host->width();
    const int hostHeight = host->height();
    int minimized = 0;
    for (const auto &overlay : m_detailOverlays) {
        if (!overlay->page)
            continue;
        switch (overlay->state) {
        case DetailOverlay::Open:
            overlay->backdrop->setGeometry(0, 0, hostWidth, hostHeight);
            overlay->page->setGeometry(detailPageRect());
            break;
        case DetailOverlay::Minimized:
            if (overlay->pillMoved) {
                const QPoint at = overlay->page->pos();
                const int x = std::clamp(at.x(), 0, std::max(hostWidth - overlay->page->width(), 0));
                const int y = std::clamp(at.y(), 0, std::max(hostHeight - overlay->page->height(), 0));
                overlay->page->move(x, y);
            } else {
                overlay->page->setGeometry(pillRect(minimized));
            }
            ++minimized;
            break;
        default: break;
        }
    }
}

void PlaylistDetailPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayoutDetailOverlays();
}

} // namespace xui
