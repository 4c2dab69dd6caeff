#pragma once

// The libVLC entry points, in table order, each with its kind. Required entries must all
// be present for a load to succeed; Log and Optional entries stay empty when a library
// lacks them. The list follows libVLC 3's C interface; a 2.x library fills fewer of them.
// It needs no libVLC header of its own.
// clang-format off
#define OMBRIX_LIBVLC_ENTRY_POINTS(X) \
    /* instance */ \
    X(libvlc_new, Required) \
    X(libvlc_release, Required) \
    X(libvlc_get_version, Optional) \
    X(libvlc_set_user_agent, Optional) \
    X(libvlc_set_app_id, Optional) \
    /* media */ \
    X(libvlc_media_new_location, Required) \
    X(libvlc_media_new_path, Required) \
    X(libvlc_media_add_option, Required) \
    X(libvlc_media_release, Required) \
    X(libvlc_media_retain, Optional) \
    X(libvlc_media_get_meta, Optional) \
    X(libvlc_media_get_stats, Optional) \
    X(libvlc_media_tracks_get, Optional) \
    X(libvlc_media_tracks_release, Optional) \
    X(libvlc_media_get_codec_description, Optional) \
    /* media player */ \
    X(libvlc_media_player_new, Required) \
    X(libvlc_media_player_set_media, Required) \
    X(libvlc_media_player_release, Required) \
    X(libvlc_media_player_play, Required) \
    X(libvlc_media_player_stop, Required) \
    X(libvlc_media_player_set_pause, Optional) \
    X(libvlc_media_player_pause, Optional) \
    X(libvlc_media_player_is_playing, Optional) \
    X(libvlc_media_player_get_position, Optional) \
    X(libvlc_media_player_set_position, Optional) \
    X(libvlc_media_player_get_time, Optional) \
    X(libvlc_media_player_set_time, Optional) \
    X(libvlc_media_player_get_length, Optional) \
    X(libvlc_media_player_get_state, Optional) \
    X(libvlc_media_player_get_rate, Optional) \
    X(libvlc_media_player_set_rate, Optional) \
    X(libvlc_media_player_add_slave, Optional) \
    X(libvlc_media_player_event_manager, Required) \
    /* video */ \
    X(libvlc_video_set_callbacks, Required) \
    X(libvlc_video_set_format_callbacks, Required) \
    X(libvlc_video_get_size, Optional) \
    X(libvlc_video_take_snapshot, Optional) \
    X(libvlc_video_set_aspect_ratio, Optional) \
    X(libvlc_video_set_deinterlace, Optional) \
    X(libvlc_video_set_adjust_int, Optional) \
    X(libvlc_video_set_adjust_float, Optional) \
    X(libvlc_video_get_spu, Optional) \
    X(libvlc_video_get_spu_count, Optional) \
    X(libvlc_video_get_spu_description, Optional) \
    X(libvlc_video_set_spu, Optional) \
    X(libvlc_video_get_spu_delay, Optional) \
    X(libvlc_video_set_spu_delay, Optional) \
    X(libvlc_video_get_track_count, Optional) \
    X(libvlc_video_get_track, Optional) \
    X(libvlc_video_set_track, Optional) \
    X(libvlc_video_get_track_description, Optional) \
    /* audio */ \
    X(libvlc_audio_get_track_count, Optional) \
    X(libvlc_audio_get_track, Optional) \
    X(libvlc_audio_set_track, Optional) \
    X(libvlc_audio_get_track_description, Optional) \
    X(libvlc_audio_get_volume, Optional) \
    X(libvlc_audio_set_volume, Optional) \
    X(libvlc_audio_set_delay, Optional) \
    X(libvlc_audio_get_mute, Optional) \
    X(libvlc_audio_set_mute, Optional) \
    /* equalizer and track lists */ \
    X(libvlc_audio_equalizer_get_preset_count, Optional) \
    X(libvlc_audio_equalizer_get_preset_name, Optional) \
    X(libvlc_audio_equalizer_get_band_count, Optional) \
    X(libvlc_audio_equalizer_get_band_frequency, Optional) \
    X(libvlc_audio_equalizer_new, Optional) \
    X(libvlc_audio_equalizer_new_from_preset, Optional) \
    X(libvlc_audio_equalizer_release, Optional) \
    X(libvlc_audio_equalizer_set_preamp, Optional) \
    X(libvlc_audio_equalizer_get_preamp, Optional) \
    X(libvlc_audio_equalizer_set_amp_at_index, Optional) \
    X(libvlc_audio_equalizer_get_amp_at_index, Optional) \
    X(libvlc_media_player_set_equalizer, Optional) \
    X(libvlc_track_description_list_release, Optional) \
    /* events and log */ \
    X(libvlc_event_attach, Required) \
    X(libvlc_event_detach, Required) \
    X(libvlc_log_set, Log) \
    X(libvlc_log_unset, Log) \
    X(libvlc_log_get_context, Log) \
    /* renderers */ \
    X(libvlc_renderer_discoverer_new, Optional) \
    X(libvlc_renderer_discoverer_list_get, Optional) \
    X(libvlc_renderer_discoverer_list_release, Optional) \
    X(libvlc_renderer_discoverer_release, Optional) \
    X(libvlc_renderer_discoverer_start, Optional) \
    X(libvlc_renderer_discoverer_stop, Optional) \
    X(libvlc_renderer_discoverer_event_manager, Optional) \
    X(libvlc_renderer_item_name, Optional) \
    X(libvlc_renderer_item_type, Optional) \
    X(libvlc_renderer_item_flags, Optional) \
    X(libvlc_renderer_item_hold, Optional) \
    X(libvlc_renderer_item_release, Optional) \
    X(libvlc_media_player_set_renderer, Optional)
// clang-format on
