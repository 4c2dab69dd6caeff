#include "util/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace util {

namespace {

constexpr int kHeapBufferLimit = 32 * 1024 * 1024;
constexpr int kKeptFreeHeap = 64 * 1024 * 1024;

} // namespace

void keepLargeBuffersInHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kHeapBufferLimit);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
#endif
}

} // namespace util
