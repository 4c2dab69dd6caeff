/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread).
 * A future's results are freed by whichever holder lets go of them last: Qt counts
 * the holders with an atomic inside libQt6Core, which ThreadSanitizer does not
 * see, so the free looked unordered with a holder's earlier read on another
 * thread. This models that count as what it is, a release by each holder letting
 * go and an acquire by the last one, on the future's shared state (the address of
 * its mutex, which Qt's own inline locking of the results already uses). Nothing
 * is suppressed: the program's accesses to the results stay checked.
 *
 * The shared state itself goes with the last QFutureInterfaceBase that lets go
 * of it, counted likewise; Qt frees it with a tail call, so the free seems to
 * come from the program's code that destroyed the future or promise, unordered
 * with another holder's earlier use of the state's mutex. Holders let go of it
 * here one at a time under a lock that ThreadSanitizer sees (recursive: freeing
 * the state may destroy what a continuation held, other futures among them), so
 * every holder's use of the state happens before its free. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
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

/* QFutureInterfaceBase::~QFutureInterfaceBase() (D1 and D2 are one function in Qt) */
typedef void (*Dtor)(void *self);

static pthread_mutex_t g_release = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;

static void destroy(void *self, Dtor *real, const char *name)
{
    if (!*real)
        *real = (Dtor)dlsym(RTLD_NEXT, name);
    pthread_mutex_lock(&g_release);
    (*real)(self);
    pthread_mutex_unlock(&g_release);
}

void _ZN20QFutureInterfaceBaseD2Ev(void *self)
{
    static Dtor real;
    destroy(self, &real, "_ZN20QFutureInterfaceBaseD2Ev");
}

void _ZN20QFutureInterfaceBaseD1Ev(void *self)
{
    static Dtor real;
    destroy(self, &real, "_ZN20QFutureInterfaceBaseD1Ev");
}
