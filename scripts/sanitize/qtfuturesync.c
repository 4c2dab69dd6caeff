/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread).
 * A future's results are freed by whichever holder lets go of them last: Qt counts
 * the holders with an atomic inside libQt6Core, which ThreadSanitizer does not
 * see, so the free looked unordered with a holder's earlier read on another
 * thread. This models that count as what it is, a release by each holder letting
 * go and an acquire by the last one, on the future's shared state (the address of
 * its mutex, which Qt's own inline locking of the results already uses). Nothing
 * is suppressed: the program's accesses to the results stay checked. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdbool.h>

void __tsan_acquire(void *addr);
void __tsan_release(void *addr);

/* bool QFutureInterfaceBase::derefT() const, QMutex &QFutureInterfaceBase::mutex() const */
typedef bool (*DerefT)(const void *self);
typedef void *(*Mutex)(const void *self);

bool _ZNK20QFutureInterfaceBase6derefTEv(const void *self)
{
    static DerefT real;
    static Mutex mutex;
    if (!real) {
        real = (DerefT)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase6derefTEv");
        mutex = (Mutex)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase5mutexEv");
    }
    void *state = mutex(self);
    __tsan_release(state);
    const bool others = real(self);
    if (!others)
        __tsan_acquire(state);
    return others;
}
