// libVLC's events and log on the controller. Both arrive on libVLC's own threads: events
// are posted to the GUI thread, log lines are written where they arrive.
#include "player/engine/vlccontroller.h"

#include <vlc/vlc.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/engineconfig.h"
#include "player/engine/libvlcapi.h"
#include "player/engine/vlclogtext.h"
#include "util/handoff.h"

namespace player {

namespace {

// The media-player events the controller follows, in the order they are attached.
constexpr libvlc_event_type_t kPlayerEvents[] = {
    libvlc_MediaPlayerOpening,          libvlc_MediaPlayerBuffering,   libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,           libvlc_MediaPlayerStopped,     libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerSeekableChanged,  libvlc_MediaPlayerAudioVolume, libvlc_MediaPlayerMuted,
    libvlc_MediaPlayerUnmuted,          libvlc_MediaPlayerESAdded,     libvlc_MediaPlayerESDeleted,
};

} // namespace

// Registers `onVlcEvent` for each type in `kPlayerEvents`, with `this` as user data.
// `m_eventsAttached` turns true only once the loop is through, and `detachEvents` relies on it.
void VlcController::attachEvents()
{
    if (!m_api || !m_player || !m_api->libvlc_media_player_event_manager || !m_api->libvlc_event_attach)
        return;
    libvlc_event_manager_t *manager = m_api->libvlc_media_player_event_manager(m_player);
    if (!manager)
        return;
    for (const libvlc_event_type_t type : kPlayerEvents)
        m_api->libvlc_event_attach(manager, type, &VlcController::onVlcEvent, this);
    m_eventsAttached = true;
}

// Walks the same table with the same callback and user data, because libVLC finds a registration
// by all three together. A second call returns early on the cleared flag.
void VlcController::detachEvents()
{
    if (!m_eventsAttached || !m_api || !m_player || !m_api->libvlc_media_player_event_manager
        || !m_api->libvlc_event_detach)
        return;
    m_eventsAttached = false;
    libvlc_event_manager_t *manager = m_api->libvlc_media_player_event_manager(m_player);
    if (!manager)
        return;
    for (const libvlc_event_type_t type : kPlayerEvents)
        m_api->libvlc_event_detach(manager, type, &VlcController::onVlcEvent, this);
}

// Runs on a libVLC thread, so it copies what it needs out of `event`, which is valid only during
// the call, and posts a handler to the application object. Stream events go through `post` and can
// be dropped as outdated; device events go through `postAlways`. State changes and signals are
// left to the handlers, because calling back into the player from inside a libVLC callback can
// deadlock.
void VlcController::onVlcEvent(const libvlc_event_t *event, void *data)
{
    auto *self = static_cast<VlcController *>(data);
    if (!self || !event || self->m_destroying.load())
        return;
    // Turns null when the controller is deleted, so a handler still queued at that point is
    // skipped.
    const QPointer<VlcController> guard(self);
    // The media the event belongs to, as the player holds it now; by the time the
    // handler runs a newer stream may have been asked for, and the event is then of a
    // stream that no longer counts (a late picture time would end the next opening).
    const quint64 generation = self->m_playerGeneration.load();
    // The posted lambda copies `guard` and `generation` because it outlives this call. An event
    // tagged 7 that runs after `m_generation` has become 8 is dropped; one tagged 8 runs.
    const auto post = [&guard, generation](auto handler) {
        util::post(QCoreApplication::instance(), [guard, generation, handler] {
            if (guard && generation == guard->m_generation.load())
                handler(guard.data());
        });
    };
    // Casting devices belong to no stream.
    const auto postAlways = [&guard](auto handler) {
        util::post(QCoreApplication::instance(), [guard, handler] {
            if (guard)
                handler(guard.data());
        });
    };

    switch (event->type) {
    // Opening counts as buffering from 0, but `false` keeps that assumed figure out of
    // `bufferingPercentChanged`.
    case libvlc_MediaPlayerOpening: post([](VlcController *c) { c->handleBuffering(0.0f, false); }); break;
    case libvlc_MediaPlayerBuffering: {
        const float percent = event->u.media_player_buffering.new_cache;
        post([percent](VlcController *c) { c->handleBuffering(percent, true); });
        break;
    }
    case libvlc_MediaPlayerPlaying: post([](VlcController *c) { c->handlePlaying(); }); break;
    case libvlc_MediaPlayerPaused: post([](VlcController *c) { c->handlePaused(); }); break;
    case libvlc_MediaPlayerStopped: post([](VlcController *c) { c->handleStopped(); }); break;
    case libvlc_MediaPlayerEndReached: post([](VlcController *c) { c->handleEndReached(); }); break;
    case libvlc_MediaPlayerEncounteredError: post([](VlcController *c) { c->handleError(); }); break;
    case libvlc_MediaPlayerTimeChanged: {
        // libVLC counts in milliseconds: 90500 becomes 90.5 seconds.
        const double seconds = double(event->u.media_player_time_changed.new_time) / 1000.0;
        post([seconds](VlcController *c) { emit c->positionChanged(seconds); });
        break;
    }
    case libvlc_MediaPlayerLengthChanged: {
        const double seconds = double(event->u.media_player_length_changed.new_length) / 1000.0;
        post([seconds](VlcController *c) { emit c->durationChanged(seconds); });
        break;
    }
    case libvlc_MediaPlayerSeekableChanged: {
        const bool seekable = event->u.media_player_seekable_changed.new_seekable != 0;
        post([seekable](VlcController *c) { emit c->seekableChanged(seekable); });
        break;
    }
    case libvlc_MediaPlayerMuted: post([](VlcController *c) { c->handleMuted(true); }); break;
    case libvlc_MediaPlayerUnmuted: post([](VlcController *c) { c->handleMuted(false); }); break;
    case libvlc_MediaPlayerESAdded:
    case libvlc_MediaPlayerESDeleted: post([](VlcController *c) { c->handleElementaryStreamsChanged(); }); break;
    case libvlc_RendererDiscovererItemAdded: {
        libvlc_renderer_item_t *item = event->u.renderer_discoverer_item_added.item;
        const LibVlcApi *api = self->m_api.get();
        // Without the hold function the item could not be kept beyond this callback, so the device
        // is passed over.
        if (!item || !api || !api->libvlc_renderer_item_hold)
            break;
        const char *rawName = api->libvlc_renderer_item_name ? api->libvlc_renderer_item_name(item) : nullptr;
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        const int flags = api->libvlc_renderer_item_flags ? api->libvlc_renderer_item_flags(item) : 0;
        const bool canVideo = (flags & LIBVLC_RENDERER_CAN_VIDEO) != 0;
        qCInfo(logger::lcPlayer).noquote()
            << QStringLiteral("renderer discovered name=\"%1\" flags=%2 canVideo=%3")
                   .arg(name, QString::number(flags), canVideo ? QStringLiteral("true") : QStringLiteral("false"));
        if (!canVideo)
            break;
        // The reference taken here travels with the posted call to `onRendererAdded`, which takes
        // it over.
        libvlc_renderer_item_t *held = api->libvlc_renderer_item_hold(item);
        postAlways([held, name, flags](VlcController *c) { c->onRendererAdded(held, name, flags); });
        break;
    }
    case libvlc_RendererDiscovererItemDeleted: {
        libvlc_renderer_item_t *item = event->u.renderer_discoverer_item_deleted.item;
        // No reference is taken, as the handler first only compares the pointer with the stored
        // ones.
        postAlways([item](VlcController *c) { c->onRendererRemoved(item); });
        break;
    }
    default:
        // The audio-volume event is followed but carries nothing the controller uses.
        break;
    }
}

// Emits `bufferingChanged` only on a change, but passes on each reported percentage. Starting from
// not buffering, 0 on opening gives true, 40 then gives just the percentage, and 100 gives false.
void VlcController::handleBuffering(float percent, bool report)
{
    // Not-a-number compares false, so it ends buffering like 100 does.
    const bool buffering = percent < 100.0f;
    if (buffering != m_buffering) {
        m_buffering = buffering;
        emit bufferingChanged(buffering);
    }
    if (report) {
        m_bufferingPercent = percent;
        emit bufferingPercentChanged(percent);
    }
}

// Playing ends buffering even if 100 percent was never reported. The signals go out whatever the
// earlier state was, so listeners can receive the same value twice.
void VlcController::handlePlaying()
{
    m_paused = false;
    emit pausedChanged(false);
    m_buffering = false;
    emit bufferingChanged(false);
    emit playingStarted();
    // libVLC resets both delays when the media changes, so they are applied again on each start.
    // The tracks are read here too, since they become known only once the input runs.
    applySubtitleDelayFromSettings();
    applyAudioDelayFromSettings();
    refreshAudioTracks();
    refreshSubtitleTracks();
    refreshTrackDetails();
    refreshStats();
    // Stopped, end reached and error each stop this timer; `handlePaused` leaves it running.
    m_statsTimer->start();
}

void VlcController::handlePaused()
{
    m_paused = true;
    emit pausedChanged(true);
}

void VlcController::handleStopped()
{
    m_statsTimer->stop();
    // The forwarder collapses repeated lines, so it is flushed here rather than carrying anything
    // over into the next stream's log.
    m_log.flush();
    emit streamStopped();
}

void VlcController::handleEndReached()
{
    m_statsTimer->stop();
    emit streamEndReached();
}

void VlcController::handleError()
{
    m_statsTimer->stop();
    emit errorMessage(tr("VLC playback error"));
}

void VlcController::handleMuted(bool muted)
{
    // Follows what libVLC reports, so the field also tracks mute changes that did not come from
    // `setMuted`.
    m_muted = muted;
    emit mutedChanged(muted);
}

void VlcController::handleElementaryStreamsChanged()
{
    // Starting a running QTimer begins its interval anew, so a burst of added and deleted streams
    // does not refresh the tracks once for each event.
    m_trackRefreshTimer->start();
}

void VlcController::onVlcLog(void *data, int level, const vlc_log_t *context, const char *format, va_list args)
{
    auto *self = static_cast<VlcController *>(data);
    // Checked before any formatting, so that messages below the threshold cost next to nothing on
    // libVLC's threads.
    if (!self || level < vlcLogThreshold())
        return;

    QString module = QStringLiteral("?");
    const LibVlcApi *api = self->m_api.get();
    // The module stays "?" when the function is not available, there is no context, or libVLC
    // names no module.
    if (api && api->libvlc_log_get_context && context) {
        const char *moduleName = nullptr;
        const char *file = nullptr;
        unsigned line = 0;
        api->libvlc_log_get_context(context, &moduleName, &file, &line);
        if (moduleName)
            module = QString::fromUtf8(moduleName);
    }

    // libVLC names the stream it opens, credentials and all; the forwarder masks them.
    self->m_log.forward(level, module, formatVlcLogMessage(format, args));
}

} // namespace player
