// A stand-in for libvlc.so.5 that exports the entry points its link script lets through.
// Nothing ever calls them; the loader only looks them up.
#include "player/engine/libvlcentrypoints.h"

#define FAKE_ENTRY_POINT(name, kind)                                                                                   \
    extern "C" __attribute__((visibility("default"))) void name() {}
OMBRIX_LIBVLC_ENTRY_POINTS(FAKE_ENTRY_POINT)
#undef FAKE_ENTRY_POINT
