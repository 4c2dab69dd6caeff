/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread).
 * Debian's Qt is not built for ThreadSanitizer: the atomics and futex-based locks
 * with which libQt6Core orders a future's shared state, or a sender's connections,
 * between threads are invisible to it. This shows it four of them, each as what it
 * is, on the one future or the one connection concerned (for a future the address
 * of its mutex, which Qt's own inline locking of the results already uses), never
 * on anything shared between futures or connections: a lock or key common to all
 * of them would order whatever any thread did before letting go of any one with
 * whatever another thread does after letting go of another, and hide real races
 * of the program. Nothing is suppressed: the program's accesses stay checked.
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
 *   before its free.
 * - A connection that goes out of use. Taken off its sender's lists (a
 *   disconnect, or the end of its sender or its receiver), it joins the sender's
 *   orphans, and the slot object it carries (a callable of the program's, with
 *   what it captured) is destroyed by whichever thread next takes the sender's
 *   orphans: often another than the one that made, called and dropped it, as when
 *   Qt's HTTP thread ends a request's delegate, a receiver of the reply's signals,
 *   just as the reply goes on the thread that owns it. Qt orders the two under the
 *   sender's signal-slot lock: here a release on the connection as it is taken off
 *   (QObjectPrivate::ConnectionData::removeConnection) and an acquire on each
 *   connection of the orphans as they are destroyed (ConnectionData::
 *   deleteOrphaned). Both are called from within libQt6Core, not through a table
 *   this preload could take over: their first instructions are replaced with a
 *   jump here, where they are byte for byte those of Debian's Qt 6.4.2, and the
 *   rest of each runs from there. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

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

/* The connections. */

/* void QObjectPrivate::ConnectionData::removeConnection(Connection *c), exported;
 * its first five instructions (14 bytes, none relative to where they stand). */
static const char kRemoveConnection[] = "_ZN14QObjectPrivate14ConnectionData16removeConnectionEPNS_10ConnectionE";
static const unsigned char kRemoveConnectionStart[] = {0x41, 0x54, 0x49, 0x89, 0xfc, 0x55, 0x48,
                                                       0x83, 0xec, 0x18, 0x48, 0x8b, 0x6f, 0x08};

/* static void ConnectionData::deleteOrphaned(ConnectionOrSignalVector *o), without a
 * symbol of its own, 256 bytes on from removeConnection: a test of its argument
 * and a jump to its end when there is none (which the hook takes over), then
 * three instructions that it runs from the copy. */
enum {
    kDeleteOrphanedOffset = 0x100,
    kDeleteOrphanedTest = 9
};
static const unsigned char kDeleteOrphanedStart[] = {0x48, 0x85, 0xff, 0x0f, 0x84, 0xdf, 0x00,
                                                     0x00, 0x00, 0x55, 0x53, 0x48, 0x89, 0xfb};

enum {
    kPatch = 14
};

static void (*g_removeConnection)(void *self, void *connection);
static void (*g_deleteOrphaned)(void *orphans);

static void removeConnection(void *self, void *connection)
{
    __tsan_release(connection);
    g_removeConnection(self, connection);
}

/* The orphans are a list linked through each node's first word; a node whose
 * address has its lowest bit set is a signal vector, which Qt frees itself. */
static void deleteOrphaned(void *orphans)
{
    if (!orphans)
        return;
    for (void *node = orphans; node; node = *(void *const *)((uintptr_t)node & ~(uintptr_t)1)) {
        if (!((uintptr_t)node & 1))
            __tsan_acquire(node);
    }
    g_deleteOrphaned(orphans);
}

/* Writes `count` bytes of `code` and an absolute jump to `back` at `at`; the end of
 * what was written. */
static unsigned char *withJumpBack(unsigned char *at, const unsigned char *code, size_t count, const void *back)
{
    static const unsigned char jump[] = {0xff, 0x25, 0x00, 0x00, 0x00, 0x00}; /* jmp *0(%rip) */
    memcpy(at, code, count);
    memcpy(at + count, jump, sizeof jump);
    memcpy(at + count + sizeof jump, &back, sizeof back);
    return at + count + sizeof jump + sizeof back;
}

/* Replaces the first kPatch bytes at `at` with a jump to `hook` (through %rax, which
 * neither function takes an argument in). */
static void jumpTo(unsigned char *at, const void *hook)
{
    unsigned char code[kPatch] = {0x48, 0xb8}; /* movabs $hook, %rax */
    memcpy(code + 2, &hook, sizeof hook);
    code[10] = 0xff; /* jmp *%rax */
    code[11] = 0xe0;
    memset(code + 12, 0x90, kPatch - 12);
    memcpy(at, code, kPatch);
}

__attribute__((constructor)) static void orderOrphanedConnections(void)
{
    unsigned char *remove = (unsigned char *)dlsym(RTLD_DEFAULT, kRemoveConnection);
    /* Only in a process with Qt and ThreadSanitizer. */
    if (!remove || !dlsym(RTLD_DEFAULT, "__tsan_acquire"))
        return;
    unsigned char *orphans = remove + kDeleteOrphanedOffset;
    if (memcmp(remove, kRemoveConnectionStart, kPatch) != 0 || memcmp(orphans, kDeleteOrphanedStart, kPatch) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; the clean-up of its connections "
                        "stays unordered\n");
        return;
    }
    const long page = sysconf(_SC_PAGESIZE);
    unsigned char *rest = mmap(NULL, (size_t)page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (rest == MAP_FAILED)
        return;
    g_removeConnection = (void (*)(void *, void *))rest;
    unsigned char *next = withJumpBack(rest, kRemoveConnectionStart, kPatch, remove + kPatch);
    g_deleteOrphaned = (void (*)(void *))next;
    withJumpBack(next, kDeleteOrphanedStart + kDeleteOrphanedTest, kPatch - kDeleteOrphanedTest, orphans + kPatch);
    if (mprotect(rest, (size_t)page, PROT_READ | PROT_EXEC) != 0)
        return;

    unsigned char *first = (unsigned char *)((uintptr_t)remove & ~(uintptr_t)(page - 1));
    const size_t length = (size_t)(orphans + kPatch - first);
    if (mprotect(first, length, PROT_READ | PROT_WRITE | PROT_EXEC) != 0)
        return;
    jumpTo(remove, (const void *)removeConnection);
    jumpTo(orphans, (const void *)deleteOrphaned);
    mprotect(first, length, PROT_READ | PROT_EXEC);
}
