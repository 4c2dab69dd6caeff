#pragma once

#include <dlfcn.h>

#include <vlc/vlc.h>

#include <QByteArray>
#include <QString>

#include "player/engine/engineconfig.h"

namespace benchengine {

// The entry points of libVLC that a bare player of the benchmarks needs, looked up in
// the library the engine loads (else the system's): the program is measured against
// libVLC on its own, with its own outputs, which the program's table of entry points
// has no use for. `loaded` is false when the library or any entry is missing. The
// library is never closed: libVLC is not made to be unloaded.
struct BareLibVlc {
    BareLibVlc()
    {
        const QByteArray library = (player::currentEngineDir() + QStringLiteral("/libvlc.so.5")).toUtf8();
        void *handle = dlopen(library.constData(), RTLD_NOW | RTLD_GLOBAL);
        if (!handle)
            handle = dlopen("libvlc.so.5", RTLD_NOW | RTLD_GLOBAL);
        if (!handle)
            return;
        loaded = true;
#define OMBRIX_BARE_VLC(name)                                                                                          \
    name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                                  \
    loaded = loaded && name != nullptr
        OMBRIX_BARE_VLC(libvlc_new);
        OMBRIX_BARE_VLC(libvlc_release);
        OMBRIX_BARE_VLC(libvlc_media_new_path);
        OMBRIX_BARE_VLC(libvlc_media_new_location);
        OMBRIX_BARE_VLC(libvlc_media_release);
        OMBRIX_BARE_VLC(libvlc_media_get_stats);
        OMBRIX_BARE_VLC(libvlc_media_player_new_from_media);
        OMBRIX_BARE_VLC(libvlc_media_player_set_xwindow);
        OMBRIX_BARE_VLC(libvlc_media_player_play);
        OMBRIX_BARE_VLC(libvlc_media_player_stop);
        OMBRIX_BARE_VLC(libvlc_media_player_release);
        OMBRIX_BARE_VLC(libvlc_media_player_get_state);
#undef OMBRIX_BARE_VLC
    }

    bool loaded = false;
    decltype(&::libvlc_new) libvlc_new = nullptr;
    decltype(&::libvlc_release) libvlc_release = nullptr;
    decltype(&::libvlc_media_new_path) libvlc_media_new_path = nullptr;
    decltype(&::libvlc_media_new_location) libvlc_media_new_location = nullptr;
    decltype(&::libvlc_media_release) libvlc_media_release = nullptr;
    decltype(&::libvlc_media_get_stats) libvlc_media_get_stats = nullptr;
    decltype(&::libvlc_media_player_new_from_media) libvlc_media_player_new_from_media = nullptr;
    decltype(&::libvlc_media_player_set_xwindow) libvlc_media_player_set_xwindow = nullptr;
    decltype(&::libvlc_media_player_play) libvlc_media_player_play = nullptr;
    decltype(&::libvlc_media_player_stop) libvlc_media_player_stop = nullptr;
    decltype(&::libvlc_media_player_release) libvlc_media_player_release = nullptr;
    decltype(&::libvlc_media_player_get_state) libvlc_media_player_get_state = nullptr;
};

} // namespace benchengine
