#pragma once

#include <algorithm>

#include <QByteArray>
#include <QtGlobal>

namespace net {

// Makes room in `bytes` for `needed` bytes in all, for a body that grows a block
// at a time up to `cap` (0 or less: none). QByteArray::append grows an array by
// copying it into one twice its size, so each doubling holds the body twice.
// Reserving reallocates instead, which moves a large block's pages without
// copying them. Past the first megabyte the next block is a mapping of its own
// from the start (larger than the heap keeps, util::kHeapBufferLimit), so what
// a heap block held is copied once, while it is still small; and no block is
// asked for beyond the cap.
inline void reserveFor(QByteArray &bytes, qsizetype needed, qint64 cap)
{
    constexpr qsizetype kSmallBodyBytes = 1024 * 1024;
    constexpr qsizetype kFirstLargeBlockBytes = 64 * 1024 * 1024;
    if (needed <= bytes.capacity())
        return;
    qsizetype next = std::max(needed, 2 * bytes.capacity());
    if (next > kSmallBodyBytes)
        next = std::max(next, kFirstLargeBlockBytes);
    if (cap > 0)
        next = std::max(needed, std::min(next, qsizetype(cap)));
    bytes.reserve(next);
}

} // namespace net
