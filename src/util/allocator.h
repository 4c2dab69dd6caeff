#pragma once

#include <cstddef>

namespace util {

// The largest block the heap keeps once keepLargeBuffersInHeap has run; larger ones
// are mappings of their own, handed back to the system when freed.
inline constexpr std::size_t kHeapBufferLimit = 32u * 1024u * 1024u;

// Sets glibc's allocator to keep buffers of up to 32 MiB in its heap and up to
// 64 MiB of freed heap in the process: the limits its own adaptive thresholds
// reach after the first large free anyway, taken from the start. Without them
// every window-sized image (a window composed through OpenGL copies its whole
// backing store on each repaint) is a fresh mapping whose pages fault in one by
// one, tens of milliseconds on a virtual machine. Call before any thread starts;
// does nothing on other C libraries.
void keepLargeBuffersInHeap();

} // namespace util
