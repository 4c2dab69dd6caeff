/*
 * Opens the two libVLC libraries at run time and fills the table of function pointers from the
 * main one. Required entries are looked up one by one and alone decide the result once that
 * library is open. Log and Optional entries are then filled from the entry point list and may stay
 * null without failing the load.
 */
#include "player/engine/libvlcapi.h"

#include <bit>

#include <dlfcn.h>

namespace player {

namespace {

// Matched by name with the second column of OMBRIX_LIBVLC_ENTRY_POINTS, so a kind used there must
// exist here.
enum class EntryKind {
    Required,
    Log,
    Optional
};

constexpr int kOpenAttempts = 3;
constexpr char kCoreLibrary[] = "libvlccore.so.9";
constexpr char kMainLibrary[] = "libvlc.so.5";

template <typename Fn>
bool resolve(void *handle, const char *name, Fn &field)
{
    // The cast compiles only while a function pointer is as large as the `void *` from dlsym. A
    // missing symbol leaves the field null.
    field = std::bit_cast<Fn>(dlsym(handle, name));
    return field != nullptr;
}

std::string libraryPath(const std::string &folder, const char *name)
{
    // "/opt/vlc" gives "/opt/vlc/libvlc.so.5"; an empty folder gives a name without a slash, which
    // makes dlopen search for it.
    return folder.empty() ? std::string(name) : folder + '/' + name;
}

} // namespace

bool loadLibVlc(LibVlcApi &api, const std::string &engineDir)
{
    const std::string corePath = libraryPath(engineDir, kCoreLibrary);
    const std::string mainPath = libraryPath(engineDir, kMainLibrary);

    // The core library is opened first so that the main library finds it in the engine
    // folder; a failed core open is not an error as long as the main library opens.
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        // RTLD_GLOBAL offers the core's symbols to libraries loaded later; RTLD_NOW makes an
        // unresolved symbol fail here, not at a later call.
        api.coreHandle = dlopen(corePath.c_str(), RTLD_NOW | RTLD_GLOBAL);
        api.mainHandle = dlopen(mainPath.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (api.mainHandle)
            break;
    }
    if (!api.mainHandle)
        return false;

    void *const handle = api.mainHandle;
    bool complete = true;
    // `&=` does not short-circuit, so the entries after a missing one are still resolved.
    complete &= resolve(handle, "libvlc_new", api.libvlc_new);
    complete &= resolve(handle, "libvlc_release", api.libvlc_release);
    complete &= resolve(handle, "libvlc_media_new_location", api.libvlc_media_new_location);
    complete &= resolve(handle, "libvlc_media_new_path", api.libvlc_media_new_path);
    complete &= resolve(handle, "libvlc_media_add_option", api.libvlc_media_add_option);
    complete &= resolve(handle, "libvlc_media_release", api.libvlc_media_release);
    complete &= resolve(handle, "libvlc_media_player_new", api.libvlc_media_player_new);
    complete &= resolve(handle, "libvlc_media_player_set_media", api.libvlc_media_player_set_media);
    complete &= resolve(handle, "libvlc_media_player_release", api.libvlc_media_player_release);
    complete &= resolve(handle, "libvlc_media_player_play", api.libvlc_media_player_play);
    complete &= resolve(handle, "libvlc_media_player_stop", api.libvlc_media_player_stop);
    complete &= resolve(handle, "libvlc_video_set_callbacks", api.libvlc_video_set_callbacks);
    complete &= resolve(handle, "libvlc_video_set_format_callbacks", api.libvlc_video_set_format_callbacks);
    complete &= resolve(handle, "libvlc_media_player_event_manager", api.libvlc_media_player_event_manager);
    complete &= resolve(handle, "libvlc_event_attach", api.libvlc_event_attach);
    complete &= resolve(handle, "libvlc_event_detach", api.libvlc_event_detach);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// The kinds are compared at compile time, so each pass over the list looks up only the entries of
// its wanted kind.
#define OMBRIX_RESOLVE_KIND(name, kind, wanted)                                                                        \
    if constexpr (EntryKind::kind == EntryKind::wanted)                                                                \
        resolve(handle, #name, api.name);
#define OMBRIX_RESOLVE_LOG(name, kind) OMBRIX_RESOLVE_KIND(name, kind, Log)
#define OMBRIX_RESOLVE_OPTIONAL(name, kind) OMBRIX_RESOLVE_KIND(name, kind, Optional)
    // The results are dropped here, so callers must test these fields for null before use.
    OMBRIX_LIBVLC_ENTRY_POINTS(OMBRIX_RESOLVE_LOG)
    OMBRIX_LIBVLC_ENTRY_POINTS(OMBRIX_RESOLVE_OPTIONAL)
#undef OMBRIX_RESOLVE_OPTIONAL
#undef OMBRIX_RESOLVE_LOG
#undef OMBRIX_RESOLVE_KIND
#pragma GCC diagnostic pop

    return complete;
}

} // namespace player
