/*
 * Fixes glibc's mmap and trim thresholds through mallopt.
 */
#include "util/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace util {

namespace {

constexpr int kKeptFreeHeap = int(2 * kHeapBufferLimit);

} // namespace

void keepLargeBuffersInHeap()
{
#ifdef __GLIBC__
    // Setting either threshold stops glibc from adjusting both.
    mallopt(M_MMAP_THRESHOLD, int(kHeapBufferLimit));
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
#endif
}

} // namespace util
