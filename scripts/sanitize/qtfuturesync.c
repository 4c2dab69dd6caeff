/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread).
 * Debian's Qt is not built for ThreadSanitizer: the atomics and futex-based locks
 * with which libQt6Core orders a future's shared state between threads are
 * invisible to it. This shows it three of them, each as what it is, on the state of
 * the one future concerned (the address of its mutex, which Qt's own inline locking
 * of the results already uses), never on anything shared between futures: a lock
 * or key common to all futures would order whatever any thread did before letting
 * go of any future with whatever another thread does after letting go of another,
 * and hide real races of the program. Nothing is suppressed: the program's accesses
 * to the results stay checked.
 *
 * - The finish. What the finishing thread did before reportFinished() (or the
 *   cancel that finishes a dropped promise) is visible to whoever learns of the
 *   finish: a release on the state here, and an acquire where the program takes
 *   the finished future over (util/futures.h).
 * - The results. They are freed by whichever holder lets go of them last, counted
 *   with an atomic (derefT): a release by each holder letting go and an acquire by
 *   the last one.
 * - The state itself. It goes with the last QFutureInterfaceBase that lets go of
 *   it, counted with another atomic; Qt frees it with a tail call, so the free
 *   seems to come from the program's code that destroyed the future or promise.
 *   Each holder releases and acquires on the state as it lets go (Qt's count is an
 *   ordered read-modify-write), so every earlier holder's use of the state happens
 *   before its free. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdbool.h>

void __tsan_acquire(void *addr);
void __tsan_release(void *addr);

/* QMutex &QFutureInterfaceBase::mutex() const: the key of a future's state. */
typedef void *(*Mutex)(const void *self);

static void *stateKey(const void *self)
{
    static Mutex mutex;
    if (!mutex)
        mutex = (Mutex)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase5mutexEv");
    return mutex(self);
}

/* Whether a QFutureInterfaceBase still has a state: a moved-from one has none. Its
 * only data member, the state's pointer, follows the virtual table's. */
static bool hasState(const void *self)
{
    return ((void *const *)self)[1] != 0;
}

/* void QFutureInterfaceBase::reportFinished() */
typedef void (*ReportFinished)(void *self);

void _ZN20QFutureInterfaceBase14reportFinishedEv(void *self)
{
    static ReportFinished real;
    if (!real)
        real = (ReportFinished)dlsym(RTLD_NEXT, "_ZN20QFutureInterfaceBase14reportFinishedEv");
    if (hasState(self))
        __tsan_release(stateKey(self));
    real(self);
}

/* void QFutureInterfaceBase::cancel(QFutureInterfaceBase::CancelMode): a promise
 * dropped unfinished is cancelled and finished by it. */
typedef void (*Cancel)(void *self, int mode);

void _ZN20QFutureInterfaceBase6cancelENS_10CancelModeE(void *self, int mode)
{
    static Cancel real;
    if (!real)
        real = (Cancel)dlsym(RTLD_NEXT, "_ZN20QFutureInterfaceBase6cancelENS_10CancelModeE");
    if (hasState(self))
        __tsan_release(stateKey(self));
    real(self, mode);
}

/* bool QFutureInterfaceBase::derefT() const */
typedef bool (*DerefT)(const void *self);

bool _ZNK20QFutureInterfaceBase6derefTEv(const void *self)
{
    static DerefT real;
    if (!real)
        real = (DerefT)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase6derefTEv");
    void *state = stateKey(self);
    __tsan_release(state);
    const bool others = real(self);
    if (!others)
        __tsan_acquire(state);
    return others;
}

/* QFutureInterfaceBase::~QFutureInterfaceBase() (D1 and D2 are one function in Qt) */
typedef void (*Dtor)(void *self);

static void destroy(void *self, Dtor *real, const char *name)
{
    if (!*real)
        *real = (Dtor)dlsym(RTLD_NEXT, name);
    if (hasState(self)) {
        void *state = stateKey(self);
        __tsan_release(state);
        __tsan_acquire(state);
    }
    (*real)(self);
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
