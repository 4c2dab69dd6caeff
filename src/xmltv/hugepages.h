#pragma once

#include <cstddef>

#include <QList>

namespace guide {

// Asks the kernel to back the whole 2 MiB pages inside [data, data + bytes)
// with huge pages, where it offers them on request (Linux, transparent huge
// pages in "madvise" or "always" mode); elsewhere nothing happens. Untouched
// pages still take no memory.
void adviseHugePages(const void *data, std::size_t bytes);

// Sizes a list for `count` records once, in huge pages where the kernel
// offers them. A large guide's records fill tens or hundreds of megabytes of
// fresh memory, and on a virtual machine the first touch of every 4 KiB page
// is a costly trap: in 2 MiB pages it is one trap in 512.
template <typename T>
void reserveInHugePages(QList<T> &list, qsizetype count)
{
    list.reserve(count);
    adviseHugePages(list.constData(), std::size_t(list.capacity()) * sizeof(T));
}

} // namespace guide
