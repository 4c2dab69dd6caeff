#pragma once

#include <string>

#include <vlc/vlc.h>

#include "player/engine/libvlcentrypoints.h"

namespace player {

// Some entries are marked deprecated in libVLC 3's headers; naming their types is not a use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// Every libVLC call of the program goes through this table; libVLC is never linked.
// A value-initialised table (`LibVlcApi{}`) has every field empty. After a successful
// load it is only read, so any thread may call through it without a lock.
struct LibVlcApi {
    void *coreHandle = nullptr; // libvlccore.so.9 (may stay empty)
    void *mainHandle = nullptr; // libvlc.so.5

#define OMBRIX_LIBVLC_FIELD(name, kind) decltype(&::name) name = nullptr;
    OMBRIX_LIBVLC_ENTRY_POINTS(OMBRIX_LIBVLC_FIELD)
#undef OMBRIX_LIBVLC_FIELD
};

#pragma GCC diagnostic pop

inline constexpr int kLibVlcEntryPointCount = 91;
inline constexpr int kLibVlcRequiredEntryPointCount = 16;

static_assert(sizeof(LibVlcApi) == (2 + kLibVlcEntryPointCount) * sizeof(void *),
              "the table is two handles and one pointer per entry point");

// Fills `api` from the libVLC libraries in `engineDir` (UTF-8, no trailing separator;
// empty: the bare library names through the dynamic loader's search path). True when the
// main library opened and every required entry point was found. Writes nothing but the
// table, logs nothing, never closes a library.
bool loadLibVlc(LibVlcApi &api, const std::string &engineDir);

} // namespace player
