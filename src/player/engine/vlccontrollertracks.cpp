// Track lists, track selection, stream details and input statistics of the controller.
// Everything here runs on the GUI thread, apart from currentVideoGeometry.
#include "player/engine/vlccontroller.h"

#include <vlc/vlc.h>

#include "logger/logger.h"
#include "player/engine/libvlcapi.h"

namespace player {

namespace {

// Walks one libVLC description list; the "Disable" entry (-1) is left out.
template <typename Track>
QList<Track> tracksFrom(const LibVlcApi &api, libvlc_track_description_t *list, int current)
{
    // Takes over the list: it is released here, so the caller must not use it afterwards.
    QList<Track> tracks;
    for (libvlc_track_description_t *entry = list; entry; entry = entry->p_next) {
        if (entry->i_id < 0)
            continue;
        Track track;
        track.id = entry->i_id;
        // fromUtf8 makes a copy, which the track needs because the name goes away with the list.
        track.language = entry->psz_name ? QString::fromUtf8(entry->psz_name) : QString();
        // The description carries a single text, so language and title both get it.
        track.title = track.language;
        // A current id of -1 marks no track as selected, since entries with negative ids were
        // skipped above.
        track.selected = entry->i_id == current;
        tracks << track;
    }
    // Releasing the head frees the whole chain, so this has to wait until the loop has read the
    // last entry.
    if (list && api.libvlc_track_description_list_release)
        api.libvlc_track_description_list_release(list);
    return tracks;
}

} // namespace

// Registers the types under their qualified names, so that Qt can look them up by name and copy
// them as arguments of queued signals.
void registerTrackMetaTypes()
{
    qRegisterMetaType<player::AudioTrack>("player::AudioTrack");
    qRegisterMetaType<QList<player::AudioTrack>>("QList<player::AudioTrack>");
    qRegisterMetaType<player::SubtitleTrack>("player::SubtitleTrack");
    qRegisterMetaType<QList<player::SubtitleTrack>>("QList<player::SubtitleTrack>");
    qRegisterMetaType<player::StatsSnapshot>("player::StatsSnapshot");
    qRegisterMetaType<player::TrackInfo>("player::TrackInfo");
    qRegisterMetaType<player::StreamTracks>("player::StreamTracks");
}

void VlcController::refreshAudioTracks()
{
    if (!m_api || !m_player || !m_api->libvlc_audio_get_track_description) {
        // An empty list is sent rather than nothing, so listeners do not go on showing the tracks
        // of an earlier stream.
        emit audioTracksChanged({});
        return;
    }
    // Without the getter, -1 stands for an unknown selection, and the list goes out with no track
    // selected.
    const int current = m_api->libvlc_audio_get_track ? m_api->libvlc_audio_get_track(m_player) : -1;
    libvlc_track_description_t *list = m_api->libvlc_audio_get_track_description(m_player);
    emit audioTracksChanged(list ? tracksFrom<AudioTrack>(*m_api, list, current) : QList<AudioTrack>());
}

void VlcController::refreshSubtitleTracks()
{
    if (!m_api || !m_player || !m_api->libvlc_video_get_spu_description) {
        emit subtitleTracksChanged({});
        return;
    }
    const int current = m_api->libvlc_video_get_spu ? m_api->libvlc_video_get_spu(m_player) : -1;
    // Ownership of the list passes to tracksFrom, which releases it; a null list becomes an empty
    // one.
    libvlc_track_description_t *list = m_api->libvlc_video_get_spu_description(m_player);
    emit subtitleTracksChanged(list ? tracksFrom<SubtitleTrack>(*m_api, list, current) : QList<SubtitleTrack>());
}

void VlcController::setAudioTrack(int id)
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    if (m_api->libvlc_audio_set_track)
        m_api->libvlc_audio_set_track(m_player, id);
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("audio track id=%1").arg(id);
    // Reads the list back from the player, so the selected mark shows what the player reports and
    // not merely the id that was asked for.
    refreshAudioTracks();
}

void VlcController::setSubtitleTrack(int id)
{
    if (!m_api || !m_player || m_destroying.load())
        return;
    // libVLC takes -1 as "no subtitles". The refreshed list then has no selected entry, because
    // tracksFrom leaves the -1 entry out.
    if (m_api->libvlc_video_set_spu)
        m_api->libvlc_video_set_spu(m_player, id);
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("subtitle track id=%1").arg(id);
    refreshSubtitleTracks();
}

// Works in two steps: the track data is copied out of the media under the lock, then the player is
// asked for missing sizes once the lock is released. Listeners get one list at the end, empty when
// there is no media.
void VlcController::refreshTrackDetails()
{
    if (!m_api || m_destroying.load() || !m_api->libvlc_media_tracks_get || !m_api->libvlc_media_tracks_release) {
        emit trackDetailsChanged({});
        return;
    }
    StreamTracks details;
    {
        // The swap thread replaces the media; it is read under the lock, and libVLC's
        // player is asked nothing meanwhile (its video output may wait for the lock).
        const std::lock_guard lock(m_mediaMutex);
        if (m_media) {
            libvlc_media_track_t **tracks = nullptr;
            const unsigned count = m_api->libvlc_media_tracks_get(m_media, &tracks);
            for (unsigned i = 0; tracks && i < count; ++i) {
                const libvlc_media_track_t *track = tracks[i];
                if (!track)
                    continue;
                TrackInfo info;
                info.type = int(track->i_type);
                info.bitrate = int(track->i_bitrate);
                info.language = track->psz_language ? QString::fromUtf8(track->psz_language) : QString();
                if (m_api->libvlc_media_get_codec_description) {
                    const char *codec = m_api->libvlc_media_get_codec_description(track->i_type, track->i_codec);
                    info.codec = codec ? QString::fromUtf8(codec) : QString();
                }
                // Video and audio details share a union in libVLC's track structure, so the type
                // has to be checked before either pointer is used.
                if (track->i_type == libvlc_track_video && track->video) {
                    info.width = int(track->video->i_width);
                    info.height = int(track->video->i_height);
                    info.sarNum = int(track->video->i_sar_num);
                    info.sarDen = int(track->video->i_sar_den);
                    info.frameRateNum = int(track->video->i_frame_rate_num);
                    info.frameRateDen = int(track->video->i_frame_rate_den);
                } else if (track->i_type == libvlc_track_audio && track->audio) {
                    info.channels = int(track->audio->i_channels);
                    info.rate = int(track->audio->i_rate);
                }
                details << info;
            }
            // The array is released with the same count it was delivered with, and only after its
            // strings and numbers have been copied into details.
            if (tracks)
                m_api->libvlc_media_tracks_release(tracks, count);
        }
    }
    // A video track whose demultiplexer knows no size yet takes the one the output shows.
    for (TrackInfo &info : details) {
        // Only video tracks lacking a width or a height go on; a size the media already gave is
        // kept.
        if (info.type != int(libvlc_track_video) || (info.width > 0 && info.height > 0) || !m_api->libvlc_video_get_size
            || !m_player)
            continue;
        unsigned w = 0;
        unsigned h = 0;
        // Zero means success here. Both sides are replaced together, so a track of 0×0 with an
        // output of 1280×720 is reported as 1280×720. The size comes from the first video output,
        // whichever track is being filled in.
        if (m_api->libvlc_video_get_size(m_player, 0, &w, &h) == 0 && w != 0 && h != 0) {
            info.width = int(w);
            info.height = int(h);
        }
    }
    emit trackDetailsChanged(details);
}

// Sends exactly one snapshot on every path. Its valid flag is set only after the counters have
// been read, so listeners can tell real zeros from missing statistics.
void VlcController::refreshStats()
{
    StatsSnapshot snapshot;
    // A unique_lock, because it must be released before each emit: directly connected slots run
    // inside the emit and would otherwise run with the media locked.
    std::unique_lock lock(m_mediaMutex);
    if (!m_api || !m_player || !m_media || m_destroying.load() || !m_api->libvlc_media_get_stats) {
        lock.unlock();
        // With no stream to measure, buffering is reported as complete.
        snapshot.bufferingPercent = 100.0f;
        emit statsChanged(snapshot);
        return;
    }
    libvlc_media_stats_t stats{};
    snapshot.bufferingPercent = m_bufferingPercent;
    const bool read = m_api->libvlc_media_get_stats(m_media, &stats);
    lock.unlock();
    // The media had no statistics to give; the buffering percentage is still sent.
    if (!read) {
        emit statsChanged(snapshot);
        return;
    }
    snapshot.valid = true;
    snapshot.inputBitrate = stats.f_input_bitrate;
    snapshot.demuxBitrate = stats.f_demux_bitrate;
    snapshot.readBytes = qint64(stats.i_read_bytes);
    snapshot.demuxReadBytes = qint64(stats.i_demux_read_bytes);
    snapshot.decodedVideo = stats.i_decoded_video;
    snapshot.decodedAudio = stats.i_decoded_audio;
    snapshot.displayedPictures = stats.i_displayed_pictures;
    snapshot.lostPictures = stats.i_lost_pictures;
    snapshot.playedAudioBuffers = stats.i_played_abuffers;
    snapshot.lostAudioBuffers = stats.i_lost_abuffers;
    snapshot.demuxCorrupted = stats.i_demux_corrupted;
    snapshot.demuxDiscontinuity = stats.i_demux_discontinuity;
    emit statsChanged(snapshot);
    // Track details are read again with each successful reading, so sizes and tracks that become
    // known during playback reach the listeners. The call takes m_mediaMutex itself and so has to
    // come after the unlock above.
    refreshTrackDetails();
}

// VlcVideoWidget::formatSetup calls this while libVLC sets up the picture format, so it reads only
// the media and asks the player nothing. When it returns false, geometry is left untouched.
bool VlcController::currentVideoGeometry(VideoGeometry &geometry) const
{
    const LibVlcApi *api = m_api.get();
    if (!api || !api->libvlc_media_tracks_get || !api->libvlc_media_tracks_release)
        return false;
    const std::lock_guard lock(m_mediaMutex);
    if (!m_media)
        return false;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = api->libvlc_media_tracks_get(m_media, &tracks);
    bool found = false;
    // Stops at the first video track with a known size; later video tracks are not considered.
    for (unsigned i = 0; tracks && i < count && !found; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        if (!track || track->i_type != libvlc_track_video || !track->video)
            continue;
        if (track->video->i_width == 0 || track->video->i_height == 0)
            continue;
        // The values are copied before the tracks are released. The sample aspect ratio may be 0,
        // which the widget treats as unknown and skips when it works out the picture's shape.
        geometry.width = track->video->i_width;
        geometry.height = track->video->i_height;
        geometry.sarNum = track->video->i_sar_num;
        geometry.sarDen = track->video->i_sar_den;
        found = true;
    }
    if (tracks)
        api->libvlc_media_tracks_release(tracks, count);
    return found;
}

} // namespace player
