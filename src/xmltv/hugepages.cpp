/*
 * Rounds a memory range inward to 2 MiB boundaries and passes what remains to madvise, where the
 * platform defines that advice.
 */
#include "xmltv/hugepages.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace guide {

void adviseHugePages(const void *data, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr kHugePage = quintptr(2) << 20;
    const auto start = reinterpret_cast<quintptr>(data);
    // 6 MiB starting at 3 MiB gives 4 to 8 MiB; a range holding no whole page gives none.
    const quintptr begin = (start + kHugePage - 1) & ~(kHugePage - 1);
    const quintptr end = (start + bytes) & ~(kHugePage - 1);
    if (data && end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin,
                  MADV_HUGEPAGE); // advice only: a refusal changes nothing
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace guide
