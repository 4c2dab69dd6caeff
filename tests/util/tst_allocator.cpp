// The allocator's thresholds: a buffer of window size and more comes from the
// heap, and stays there once freed, so the next one finds its pages in place.

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QTest>

#include "util/allocator.h"

class TestAllocator : public QObject {
    Q_OBJECT

private slots:
    void largeBuffersStayInTheHeap();
};

void TestAllocator::largeBuffersStayInTheHeap()
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("glibc's own allocator only");
#else
    util::keepLargeBuffersInHeap();
    // Beyond any threshold glibc adapts to by itself after smaller frees.
    constexpr std::size_t kSize = 30u * 1024u * 1024u;
    const struct mallinfo2 before = mallinfo2();
    char *volatile buffer = static_cast<char *>(std::malloc(kSize));
    QVERIFY(buffer);
    buffer[kSize - 1] = 1;
    const struct mallinfo2 held = mallinfo2();
    std::free(buffer);
    const struct mallinfo2 after = mallinfo2();
    // No mapping of its own that the free would hand back to the system...
    QCOMPARE(held.hblkhd, before.hblkhd);
    // ...and the heap keeps the freed block instead of trimming it.
    QCOMPARE(after.arena, held.arena);
    QVERIFY2(after.fordblks >= kSize, qPrintable(QStringLiteral("free heap %1").arg(after.fordblks)));
#endif
}

QTEST_GUILESS_MAIN(TestAllocator)
#include "tst_allocator.moc"
