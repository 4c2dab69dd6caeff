// The live pane's inline preview: playing, stopping and releasing it, mirroring
// its state on the channel rows, sizing it, the latency badge, the sleep timer
// and the now and next strip under it.
#include "pages/live/livepane.h"
#include "pages/live/livepane_p.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include "logger/logger.h"
#include "pages/live/epgnownextstrip.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livechanneloverlay.h"
#include "player/engine/sleeptimer.h"
#include "player/ui/pagecontrols/playbackbadgerow.h"
#include "player/ui/pagecontrols/sleeptimermenu.h"
#include "session/playbacksource.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/favoritebutton.h"
#include "xui/gradientdivider.h"
#include "xui/gradientlineedit.h"
#include "xui/iconbutton.h"
#include "xui/text.h"

namespace xui {

namespace {

using State = player::Player::PlaybackState;

constexpr int kPlayerMinWidth = 320;
constexpr int kPlayerMinHeight = 280;
// Also serves as the height limit in relayoutPlayer while the host has no height yet.
constexpr int kPlayerMaxHeight = 640;
constexpr int kBadgeWidth = 90;
constexpr int kBadgeGap = 4;

// Paused counts as active, so pausing keeps playbackActiveChanged at true and the sleep timer
// still stops a paused stream.
bool isActiveState(State state)
{
    return state == State::Connecting || state == State::Playing || state == State::Paused || state == State::Buffering;
}

// Maps a player state to the mark on the channel row. Stopped and Ended share one mark. Idle
// leaves the switch and yields None, which syncRowState takes as a reason to clear the mark.
int rowStateFor(State state)
{
    switch (state) {
    case State::Connecting: return LiveChannelDelegate::Connecting;
    case State::Playing: return LiveChannelDelegate::Playing;
    case State::Paused: return LiveChannelDelegate::Paused;
    case State::Buffering: return LiveChannelDelegate::Buffering;
    case State::Stopped:
    case State::Ended: return LiveChannelDelegate::Stopped;
    case State::Error: return LiveChannelDelegate::Error;
    case State::Idle: break;
    }
    return LiveChannelDelegate::None;
}

// Used for the log line. The row state is the index into the names, so their order has to follow
// the numeric values of the LiveChannelDelegate states. A value outside 0 to 6 is printed as a
// number, for example "9".
QString rowStateName(int rowState)
{
    static const char *const kNames[] = {"none", "connecting", "playing", "paused", "buffering", "stopped", "error"};
    return rowState >= 0 && rowState < 7 ? QString::fromLatin1(kNames[rowState]) : QString::number(rowState);
}

} // namespace

// ---- Latency badge ---------------------------------------------------------------

LatencyBadge::LatencyBadge(QWidget *parent, QWidget *followed)
    : QWidget(parent)
    , m_followed(followed)
{
    setObjectName(QStringLiteral("LiveLatencyBadge"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(typography::captionStrong());
    // The filter reports the player's moves and resizes, which is how the badge keeps its place
    // without a layout.
    if (followed)
        followed->installEventFilter(this);
    // Colours are read from the theme while painting, so a repaint is enough to pick up a new
    // appearance.
    theme::onAppearanceChanged(this, [this] { update(); });
    hide();
}

// The cast cuts off the fraction, so 37.9 reads "37%".
QString LatencyBadge::text() const
{
    return m_bufferingMode ? QStringLiteral("%1%").arg(int(m_percent)) : QStringLiteral("%1 ms").arg(m_latency);
}

// Right-aligns the badge with the player and sets it above the top edge. The player's geometry is
// in its parent's coordinates, so the two line up when they share a parent. With the player at x
// 100 and 640 wide, the 90 wide badge lands at x 650 and both end at 740.
void LatencyBadge::place()
{
    if (!m_followed)
        return;
    const QRect player = m_followed->geometry();
    move(player.x() + player.width() - width(), player.y() - height() - kBadgeGap);
}

// Sizes, places and shows the badge. The size has to come first because place() works from width()
// and height(). The 5 pixels beyond the text height hold the 3 pixel track and a gap of 2 above
// it.
void LatencyBadge::present()
{
    setFixedSize(kBadgeWidth, fontMetrics().height() + 5);
    place();
    update();
    show();
    raise();
}

// Picks between the two readouts by player state. Connecting forgets the last opening time, while
// Buffering keeps it, so that it can be shown again once the stream goes on.
void LatencyBadge::onPlaybackStateChanged(State state)
{
    switch (state) {
    case State::Connecting:
        m_bufferingMode = true;
        m_latency = -1;
        m_percent = 0;
        present();
        break;
    case State::Playing:
    case State::Paused:
        // Without a known opening time the badge stays as it is, and onOpenLatency switches it
        // over when the time arrives. After a rebuffer the kept value returns, for example "742
        // ms" again.
        if (m_latency >= 0) {
            m_bufferingMode = false;
            m_percent = 100;
            present();
        }
        break;
    case State::Buffering:
        m_bufferingMode = true;
        m_percent = 0;
        present();
        break;
    case State::Idle:
    case State::Stopped:
    case State::Ended:
    case State::Error:
        m_bufferingMode = false;
        m_latency = -1;
        m_percent = 0;
        hide();
        break;
    }
}

// Takes a fill report in buffering mode and drops it otherwise, so a late one cannot shorten the
// full track that goes with the opening time.
void LatencyBadge::onBufferingPercent(float percent)
{
    if (!m_bufferingMode)
        return;
    m_percent = std::clamp(percent, 0.0f, 100.0f);
    update();
}

// Ends buffering mode whether the time arrives before or after the Playing state. The full track
// belongs to the opening time.
void LatencyBadge::onOpenLatency(qint64 ms)
{
    m_latency = ms;
    m_bufferingMode = false;
    m_percent = 100;
    present();
}

// Follows the player's geometry and passes the event on to the base class, so the player still
// receives it.
bool LatencyBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_followed && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return QWidget::eventFilter(watched, event);
}

void LatencyBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    const int w = width();
    const int h = height();

    painter.setFont(font());
    painter.setPen(theme::parseColor(t->textMuted));
    painter.drawText(QRect(0, 0, w, fontMetrics().height()), Qt::AlignRight | Qt::AlignVCenter, text());

    // A track that fades in from the left, and the fill over it in the accent.
    const auto fade = [w](QColor c) {
        // The gradient spans the whole badge, not just the shape it fills, so track and fill fade
        // alike at the same x. A 37% fill ends at about 33 of 90 pixels, just before the point at
        // 36 where the colour reaches full strength.
        QLinearGradient gradient(0, 0, w, 0);
        // Read once up front, since the loop overwrites the alpha of c. Each stop scales this
        // base: the accent at 0.65 gets an alpha of about 91 at the 0.55 stop.
        const double base = c.alphaF();
        const double stops[][2] = {{0.0, 0.0}, {0.12, 0.18}, {0.25, 0.55}, {0.40, 1.0}, {1.0, 1.0}};
        for (const auto &stop : stops) {
            c.setAlpha(int(std::lround(base * 255.0 * stop[1])));
            gradient.setColorAt(stop[0], c);
        }
        return gradient;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade(theme::parseColor(t->progressTrack)));
    painter.drawRoundedRect(QRectF(0, h - 3, w, 3), 1.5, 1.5);
    // Half a percent of 90 pixels is less than half a pixel, so a smaller fill is not drawn.
    if (m_percent > 0.5f) {
        QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
        accent.setAlphaF(0.65f);
        painter.setBrush(fade(accent));
        painter.drawRoundedRect(QRectF(0, h - 3, w * m_percent / 100.0, 3), 1.5, 1.5);
    }
}

// ---- The player's signals ----------------------------------------------------------

void LivePane::connectPlayer()
{
    player::Player *p = m_player;
    connect(p, &player::Player::fullscreenToggleRequested, this, [this] { toggleFullscreen(); });
    connect(p, &player::Player::pipRequested, this, [this] {
        if (m_player && m_playerMoves)
            m_playerMoves->onPipRequested(m_player);
    });
    // Both requests are passed on as the pane's own signals and also handled here. Qt calls slots
    // in the order they were connected, so direct listeners of the pane hear of the request before
    // the pane acts on it.
    connect(p, &player::Player::timeshiftSeekRequested, this, &LivePane::timeshiftSeekRequested);
    connect(p, &player::Player::goLiveRequested, this, &LivePane::goLiveRequested);
    connect(p, &player::Player::timeshiftSeekRequested, this, &LivePane::timeshiftSeek);
    connect(p, &player::Player::goLiveRequested, this, &LivePane::goLive);
    connect(p, &player::Player::restartRequested, this, [this] { restartPreview(); });
    connect(p, &player::Player::playbackStateChanged, this,
            [this](player::Player::PlaybackState state) { onPlaybackStateChanged(state); });
    connect(p, &player::Player::channelListRequested, this, [this] { toggleChannelOverlay(); });
    connect(p, &player::Player::auxiliaryOverlaysShouldClose, this, [this] {
        if (m_channelOverlay && m_channelOverlay->isOpen())
            m_channelOverlay->dismiss();
    });
}

// ---- Playing, stopping, releasing ---------------------------------------------------

void LivePane::playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    // Remembers the row that plays, apart from the selected channel. goLive, playArchive and the
    // retry after a failure start from it.
    m_liveRow = row;
    if (!m_player)
        return;
    // Has to be cleared before play(), because onPlaybackStateChanged leaves the row alone while
    // this flag is set.
    m_previewStopped = false;
    if (row.xtreamId > 0) {
        if (row.xtreamId != m_selectedChannel.xtreamId)
            selectChannel(row);
        // Set before play(), so that a state reported during that call already finds its row.
        // onPlaybackStateChanged ignores row states while the id is below 1.
        m_nowPlayingId = row.xtreamId;
        m_rowDelegate->setActiveStream(m_nowPlayingId, LiveChannelDelegate::Connecting);
    }
    m_player->play(ctx);
    // Catch-up and back to live on the same channel: the strip follows what plays.
    refreshNowNext();
    // So that F reaches the pane, unless the user is typing a search.
    if (!m_searchField->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

// Starts the live stream of a row. A resumeSec above 0 makes it continue at that second, with
// lengthSec as the expected duration; continueFailedStream uses this for films. When the source
// builds no context, what plays now is left running and channelUnplayable goes out.
void LivePane::playChannel(const storage::ContentRow &row, double resumeSec, double lengthSec)
{
    // Live playback has no programme end, and one left from an earlier catch-up must not reach the
    // next archive.
    m_catchupStopUtc = 0;
    if (!m_playbackSource) {
        // With no playback source the pane cannot play by itself and hands the row to its
        // listeners.
        emit contentSelected(row);
        return;
    }
    if (std::optional<player::PlaybackContext> context = m_playbackSource->live(row)) {
        qCInfo(logger::lcPlayer()).noquote()
            << QStringLiteral("play name=\"%1\" dvr=%2")
                   .arg(row.name, row.catchup ? QStringLiteral("true") : QStringLiteral("false"));
        if (resumeSec > 0) {
            context->resumePositionSec = resumeSec;
            context->autoResume = true;
            context->expectedDurationSec = lengthSec;
        }
        playInlinePreview(*context, row);
        emit channelPlaybackStarted(row);
    } else {
        emit channelUnplayable(row);
    }
}

// The player's replay. After a failure part-way through a film of an M3U list
// or a catch-up programme, the person tries again and the stream continues
// where it had got to; after an end, a stop or the failure of a live channel,
// the selected channel plays again from its start.
void LivePane::restartPreview()
{
    // Returns true once it has taken over the replay, so the stream is not started a second time
    // from the beginning.
    if (continueFailedStream())
        return;
    if (m_selectedChannel.xtreamId > 0)
        playChannel(m_selectedChannel);
}

// Continues a failed stream at the position it had reached, and returns false when the caller
// should start over. Any state but Error is refused, so an ended or stopped stream begins anew.
bool LivePane::continueFailedStream()
{
    if (!m_player || !m_playbackSource || m_player->state() != State::Error)
        return false;
    const player::PlaybackContext &failed = m_player->currentContext();
    const player::PlaybackController::StopPoint &stop = m_player->stopPoint();
    const double reached = stop.positionSec;
    // Less than a second played is not worth continuing.
    if (reached < 1.0)
        return false;
    if (failed.kind == player::PlaybackContext::Timeshift && failed.timeshiftStartUtc > 0) {
        // The position is added to the start of the archive in whole seconds: a start of
        // 1700000000 with 754.6 seconds played asks for 1700000754. With a programme end of
        // 1700003600, playArchive then expects the remaining 2846 seconds.
        const qlonglong from = failed.timeshiftStartUtc + qlonglong(reached);
        qCInfo(logger::lcPlayer()).noquote()
            << QStringLiteral("retry catchup from its last position name=\"%1\" startUtc=%2")
                   .arg(m_liveRow.name)
                   .arg(from);
        playArchive(from); // the programme's end stays
        return true;
    }
    // An M3U entry whose stream told a length of its own, or could seek (a
    // file with a size, such as a transport stream), was a film.
    if (failed.kind == player::PlaybackContext::Live && failed.m3uSource && (stop.durationSec > 1.0 || stop.seekable)) {
        qCInfo(logger::lcPlayer()).noquote()
            << QStringLiteral("retry film from its last position name=\"%1\" seconds=%2")
                   .arg(m_liveRow.name)
                   .arg(qlonglong(reached));
        // The row is copied because playInlinePreview assigns to m_liveRow, which the parameter
        // would otherwise refer to. The length is passed as 0 when the stream told its own, and as
        // the stop point's lengthSec when it did not.
        playChannel(storage::ContentRow(m_liveRow), reached, stop.durationSec > 1.0 ? 0.0 : stop.lengthSec);
        return true;
    }
    return false;
}

// Returns to the live stream of the row that last played, even if another channel is selected by
// now. A row without an id will do as long as it has a URL.
void LivePane::goLive()
{
    if (!m_playbackSource || (m_liveRow.xtreamId <= 0 && m_liveRow.url.isEmpty()))
        return;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("go live name=\"%1\"").arg(m_liveRow.name);
    playChannel(storage::ContentRow(m_liveRow));
}

// Plays a programme from the archive, beginning at startUtc. The row and the programme's end are
// stored in members first, because playArchive takes both from there.
void LivePane::playCatchup(const storage::ContentRow &channel, qlonglong startUtc)
{
    if (!m_playbackSource || channel.xtreamId <= 0)
        return;
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("catchup name=\"%1\" startUtc=%2").arg(channel.name).arg(startUtc);
    m_liveRow = channel;
    // The guide's programme gives the archive its length.
    m_catchupStopUtc = 0;
    if (m_db && !channel.epgChannelId.isEmpty()) {
        const std::optional<storage::EpgProgrammeRow> programme =
            m_db->currentProgramme(channel.epgChannelId, startUtc);
        // The programme found must begin exactly at startUtc. One that merely covers that moment
        // belongs to another start, so its end is not used. An absent end, or one not after the
        // start, leaves 0, meaning no known end.
        if (programme && programme->startUtc == startUtc && programme->stopUtc && *programme->stopUtc > startUtc)
            m_catchupStopUtc = *programme->stopUtc;
    }
    playArchive(startUtc);
}

// A seek back into the live window: the archive runs on to now, with no end of its own.
void LivePane::timeshiftSeek(qlonglong targetUtcSec)
{
    // Cleared before playArchive, which would otherwise cut the expected duration to the end of an
    // earlier programme.
    m_catchupStopUtc = 0;
    playArchive(targetUtcSec);
}

// Shared last step of catch-up, seeking and retry: builds the archive context for m_liveRow from
// the given second and plays it.
void LivePane::playArchive(qlonglong targetUtcSec)
{
    if (!m_playbackSource)
        return;
    // A copy, since playInlinePreview assigns its row argument to m_liveRow.
    const storage::ContentRow row = m_liveRow;
    // The source says why when it builds nothing; the live playback goes on.
    if (std::optional<player::PlaybackContext> context = m_playbackSource->catchup(row, targetUtcSec)) {
        // Gives the length from the target to the programme's end, for example 1800 seconds for a
        // target halfway through an hour. With no end stored, or a target at or past it, the
        // context keeps its own value.
        if (m_catchupStopUtc > targetUtcSec)
            context->expectedDurationSec = double(m_catchupStopUtc - targetUtcSec);
        playInlinePreview(*context, row);
        emit channelPlaybackStarted(row);
    }
}

// Mirrors the player's state on the channel row and in the channel overlay.
void LivePane::onPlaybackStateChanged(player::Player::PlaybackState state)
{
    // Sent ahead of the check below, so listeners hear of the change even when no row is marked.
    emit playbackActiveChanged(isActiveState(state));
    // After stopPreview the row keeps its Stopped mark, whatever the player reports while it winds
    // down.
    if (m_nowPlayingId < 1 || m_previewStopped)
        return;
    const int rowState = rowStateFor(state);
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("row state xtreamId=%1 state=%2").arg(m_nowPlayingId).arg(rowStateName(rowState));
    if (state == State::Error) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("inline preview failed name=\"%1\"").arg(m_selectedChannel.name);
        m_rowDelegate->setActiveStream(m_nowPlayingId, LiveChannelDelegate::Error);
    } else if (state != State::Idle) {
        m_rowDelegate->setActiveStream(m_nowPlayingId, rowState);
    } else {
        m_rowDelegate->clearActiveStream();
        // Later states are ignored until the next playInlinePreview sets an id again.
        m_nowPlayingId = -1;
        // The preview went back to idle: nothing is on air under it any more.
        m_nowNextStrip->clear();
    }
    if (m_channelOverlay)
        m_channelOverlay->setPlaybackState(rowState);
}

// Puts the mark back in line with the player for the rows now listed. If the playing channel is
// not among them the mark is cleared, but m_nowPlayingId stays, so a later call can mark the row
// again.
void LivePane::syncRowState()
{
    if (!m_player || m_nowPlayingId <= 0)
        return;
    // Looks through the rows of the open category, or the shown rows when no category is open or
    // its list is empty.
    const QList<storage::ContentRow> &rows =
        (m_currentCategory.id != -1 && !m_categoryRows.isEmpty()) ? m_categoryRows : m_shownRows;
    const int id = m_nowPlayingId;
    const bool found =
        std::any_of(rows.cbegin(), rows.cend(), [id](const storage::ContentRow &row) { return row.xtreamId == id; });
    // The stop made by the pane outranks the player's own state, which may be Idle by now and
    // would clear the mark.
    if (found && m_previewStopped) {
        m_rowDelegate->setActiveStream(id, LiveChannelDelegate::Stopped);
        return;
    }
    const int rowState = rowStateFor(m_player->state());
    if (found && rowState != LiveChannelDelegate::None)
        m_rowDelegate->setActiveStream(id, rowState);
    else
        m_rowDelegate->clearActiveStream();
}

// Stops playback but keeps the row marked as Stopped, unlike releasePreview, which forgets it.
// onSleepTimerFired stops the stream through here too.
void LivePane::stopPreview()
{
    emit playbackActiveChanged(false);
    // Pending rows wait until the list is filled again or a channel is revealed.
    m_flushTimer->stop();
    if (m_player && m_player->state() != State::Idle) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("parental gate stopping inline preview");
        m_player->hideVideo();
        m_player->stop();
    }
    if (m_nowPlayingId > 0) {
        // From here on onPlaybackStateChanged leaves the row alone, until the next
        // playInlinePreview clears the flag.
        m_previewStopped = true;
        m_rowDelegate->setActiveStream(m_nowPlayingId, LiveChannelDelegate::Stopped);
    }
}

// Lets go of the preview altogether: timers, pending logos, row mark and player.
void LivePane::releasePreview()
{
    emit playbackActiveChanged(false);
    m_flushTimer->stop();
    m_guideTickTimer->stop();
    clearPendingLogos();
    m_rowDelegate->clearActiveStream();
    // Forgotten before resetToIdle(), so that states reported during the reset no longer touch the
    // rows.
    m_nowPlayingId = -1;
    if (m_player) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("teardown releasing inline preview");
        m_player->resetToIdle();
    }
}

void LivePane::warmupPlayer()
{
    if (m_player)
        m_player->warmup();
}

void LivePane::toggleFullscreen()
{
    if (m_player && m_playerMoves)
        m_playerMoves->onInlinePlayerFullscreenToggleRequested(m_player);
}

void LivePane::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is left out because a held F would flip fullscreen back and forth. Keys not
    // handled here go to the base class.
    if (event->key() == Qt::Key_F && !event->isAutoRepeat() && m_player && m_player->presentationMode() != 0
        && !m_player->isInactive()) {
        toggleFullscreen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Channel overlay -------------------------------------------------------------

void LivePane::ensureChannelOverlay()
{
    // The overlay is built on first use and then kept. Without a player there is nothing to attach
    // it to.
    if (m_channelOverlay || !m_player)
        return;
    m_channelOverlay = new LiveChannelOverlay(m_db, m_player);
    if (m_lockedCategoryCheck)
        m_channelOverlay->setLockedCategoryCheck(m_lockedCategoryCheck);
    connect(m_channelOverlay, &LiveChannelOverlay::channelActivated, this, [this](const storage::ContentRow &row) {
        selectChannel(row);
        emitSelectedLater(row);
    });
    // Undoes the setChromeSuppressed(true) of toggleChannelOverlay. Tying it to the closed signal
    // means the branch that dismisses the overlay need not restore the controls itself.
    connect(m_channelOverlay, &LiveChannelOverlay::closed, m_player, [this] { m_player->setChromeSuppressed(false); });
}

void LivePane::toggleChannelOverlay()
{
    if (!m_player)
        return;
    ensureChannelOverlay();
    if (m_channelOverlay->isOpen()) {
        m_channelOverlay->dismiss();
        return;
    }
    // Done while the channel overlay is still closed, so an auxiliaryOverlaysShouldClose sent
    // meanwhile finds nothing to dismiss.
    m_player->closeOverlays();
    m_player->setChromeSuppressed(true);
    m_channelOverlay->open(m_nowPlayingId, m_selectedChannel.categoryId, m_selectedChannel.categoryName);
}

// ---- Sizing ------------------------------------------------------------------------

void LivePane::relayoutPlayer()
{
    if (!m_player || !m_playerHost)
        return;
    const int w = m_playerHost->width();
    // A width of 0 means the host has not been laid out yet, and the player keeps its size.
    if (w <= 0)
        return;
    const int h = m_playerHost->height();
    int limit = kPlayerMaxHeight;
    if (h > 0) {
        // Adds up the height needed by everything around the player. Widgets that do not exist
        // count as 0.
        int chrome = (m_title ? m_title->sizeHint().height() : 0) + 24;
        chrome += EpgNowNextStrip::maxHeight();
        chrome += m_badgeRow ? m_badgeRow->minimumHeight() : 0;
        chrome += m_divider ? m_divider->minimumHeight() : 0;
        chrome += std::max(m_favoriteButton ? m_favoriteButton->sizeHint().height() : 0,
                           m_guideButton ? m_guideButton->minimumHeight() : 0);
        chrome += 48;
        // What remains of the host's height is the limit, kept between 280 and 640. With 300 of
        // chrome, a host of 900 leaves 576, one of 500 leaves 176 and is raised to 280, and one of
        // 1100 is cut from 776 to 640.
        limit = std::clamp(h - 24 - chrome, kPlayerMinHeight, kPlayerMaxHeight);
    }
    QSize size(kPlayerMinWidth, kPlayerMinHeight);
    if (w > kPlayerMinWidth) {
        // The height follows 16:9 once that gives more than the minimum, which starts at a width
        // of 500 (4500 / 16 = 281). A width of 1000 gives 562. At 1600 the 900 is cut to the limit
        // while the full width stays, so the player is then wider than 16:9.
        const int height = 9 * w > 4495 ? std::min(9 * w / 16, limit) : kPlayerMinHeight;
        size = QSize(w, height);
    }
    // Setting the fixed size only on a change avoids needless layout passes.
    if (m_player->size() != size)
        m_player->setFixedSize(size);
}

// ---- Sleep timer ---------------------------------------------------------------------

void LivePane::refreshSleepButton()
{
    if (!m_sleepButton)
        return;
    player::SleepTimer *timer = player::SleepTimer::instance();
    const bool armed = timer->isActive();
    // The lambda holds armed as it is now, so the icon colour follows the timer only when this
    // method runs again. The remaining time in the tooltip is a snapshot too.
    m_sleepButton->setSvgIcon(QStringLiteral(":/icons/moon.svg"), 22, [armed] {
        const theme::Theme *t = theme::current();
        return theme::parseColor(armed ? t->accent(theme::currentScheme()).base : t->textTertiary);
    });
    m_sleepButton->setToolTip(
        armed ? tr("Sleep timer · stops in %1").arg(player::SleepTimer::formatRemaining(timer->remainingSeconds()))
              : tr("Sleep timer"));
}

void LivePane::openSleepTimerMenu()
{
    qCInfo(logger::lcUi).noquote() << QStringLiteral("sleep timer menu opened");
    SleepTimerMenu::popupAbove(m_sleepButton);
}

void LivePane::onSleepTimerFired()
{
    // The timer is no longer running, so the button changes even when there is nothing to stop.
    refreshSleepButton();
    if (!m_player || !isActiveState(m_player->state()))
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("sleep timer stopping playback");
    stopPreview();
    // Shown after stopPreview, which leaves the player in place to carry the notice.
    m_player->showNotice(QStringLiteral(":/icons/moon.svg"), tr("Stream stopped"),
                         tr("Your stream was stopped by the sleep timer."), QColor());
}

// ---- Now and next ----------------------------------------------------------------------

void LivePane::refreshNowNext()
{
    const QString channel = m_selectedChannel.epgChannelId;
    if (!m_db || m_selectedChannel.id == 0 || channel.isEmpty()) {
        m_nowNextStrip->clear();
        return;
    }
    // The programme of what plays: during catch-up on this channel that is the archive's
    // moment, the start asked for and as far as the player has got since, not the live one.
    const qint64 clock = QDateTime::currentSecsSinceEpoch();
    qint64 now = clock;
    // The archive's moment counts only if the selected channel is the one playing. For any other
    // selection the strip shows the live programme.
    if (m_player && m_selectedChannel.xtreamId > 0 && m_liveRow.xtreamId == m_selectedChannel.xtreamId) {
        const player::PlaybackContext &playing = m_player->currentContext();
        // A start of 1700000000 with 90.7 seconds played gives 1700000090. A negative position
        // counts as 0, and the result never passes the present.
        if (playing.kind == player::PlaybackContext::Timeshift && playing.timeshiftStartUtc > 0)
            now = std::min(clock, playing.timeshiftStartUtc + qint64(std::max(0.0, m_player->positionSecs())));
    }
    const std::optional<storage::EpgProgrammeRow> current = m_db->currentProgramme(channel, now);
    // In a gap of the guide the strip is emptied, even if a later programme is known.
    if (!current) {
        m_nowNextStrip->clear();
        return;
    }
    EpgNowNextStrip::Slot nowSlot;
    nowSlot.valid = true;
    nowSlot.title = current->title;
    nowSlot.startUtc = current->startUtc;
    // A programme without a known end is passed on with 0.
    nowSlot.stopUtc = current->stopUtc.value_or(0);
    EpgNowNextStrip::Slot nextSlot;
    if (const std::optional<storage::EpgProgrammeRow> next = m_db->nextProgramme(channel, now)) {
        nextSlot.valid = true;
        nextSlot.title = next->title;
        nextSlot.startUtc = next->startUtc;
        nextSlot.stopUtc = next->stopUtc.value_or(0);
    }
    // The last value tells how far the shown moment lies behind the clock: 0 for live, and 3510
    // with the clock at 1700003600 and the archive at 1700000090.
    m_nowNextStrip->setProgrammes(nowSlot, nextSlot, clock - now);
}

} // namespace xui
