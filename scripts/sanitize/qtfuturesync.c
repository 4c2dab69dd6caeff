/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread).
 * Debian's Qt is not built for ThreadSanitizer: the atomics and futex-based locks
 * with which libQt6Core orders a future's shared state, or a sender's connections,
 * between threads are invisible to it. This shows it four of them, each as what it
 * is, on the one future, connection or object concerned, and each on an address of
 * its own: a future's finish on the state's mutex (which Qt's own inline locking of
 * the results already uses), its results and its holders each on its own count.
 * Never on anything shared between futures or connections (as Qt's own locks are
 * shared between many objects), nor between two of these orders: a key common to
 * two of them would order whatever a thread did before the one with whatever
 * another thread does after the other, and hide real races of the program (a
 * holder's let-go on the mutex, say, would order everything its thread did before
 * it with every later lock of the mutex: a worker's writes after its promise's
 * finish with the window's reading of the result). Nothing is suppressed: the
 * program's accesses stay checked.
 * (What it cannot show, and so no planted race may lean on, is in README.md here.)
 *
 * - The finish. What the finishing thread did before reportFinished() (or the
 *   cancel that finishes a dropped promise) is visible to whoever learns of the
 *   finish: a release on the state's mutex here, and an acquire where the program
 *   takes the finished future over (util/futures.h) or locks the mutex to read a
 *   result. What the thread does after the finish is not: Qt orders nothing more.
 * - The results. They are freed by whichever holder lets go of them last, counted
 *   with an atomic (derefT): a release by each holder letting go and an acquire by
 *   the last one, on that count.
 * - The state itself. It goes with the last QFutureInterfaceBase that lets go of
 *   it, counted with another atomic. The order is the free's, on that count: each
 *   holder releases just before its decrement, and the last one acquires before it
 *   frees the state, so every holder's use of the state happens before the free,
 *   on whichever thread and however late after its release the last decrement
 *   comes. The decrement is inside QFutureInterfaceBase's destructor, which Qt
 *   calls from within libQt6Core too (the assignment of a QFuture<void>), so its
 *   first instructions are replaced with a jump here, which counts the holder off
 *   itself.
 * - A connection, its callable and its two objects. A slot object (a callable of
 *   the program's, with what it captured) is made on the thread that connects,
 *   handed to Qt, and destroyed by whichever thread ends the connection: a
 *   disconnect, the end of its sender or of its receiver (whose destructor takes
 *   the callable off and destroys it on its own thread), or the thread that next
 *   cleans up the sender's orphans, taken off earlier on any thread (as when Qt's
 *   HTTP thread ends a request's delegate, a receiver of the reply's signals,
 *   just as the reply goes on the thread that owns it). A receiver's destructor
 *   also tells each sender of the connection it drops (disconnectNotify, with the
 *   sender's meta-object), on its own thread, while the sender may be ending on
 *   another. Qt orders all of these under the sender's and receiver's signal-slot
 *   locks, and an object's destructor takes the object's own lock. Here each step
 *   orders the next, on the callable, the connection and the two objects
 *   concerned: a release on the callable, the sender and the receiver as the
 *   program connects (QObject::connectImpl); an acquire on the callable and the
 *   receiver and a release on the connection, its sender and its receiver as
 *   the connection is taken off (QObjectPrivate::ConnectionData::removeConnection);
 *   a release on a receiver as its destructor tells a sender (QObject::
 *   disconnectNotify, called there under the receiver's lock); an acquire on
 *   each connection of the orphans and its callable as they are destroyed
 *   (ConnectionData::deleteOrphaned); and an acquire on an object where its
 *   destructor first takes the object's lock and once it is through
 *   (QObject::~QObject). The handlers of the object's destroyed(), which the
 *   destructor calls before it takes the lock, come after the making of their
 *   own connections only: a release on the object's key of them as the program
 *   connects one, and an acquire on it as the signal goes out
 *   (QObject::destroyed). The removal, the orphans' clean-up, the destructor and
 *   the signal are called from within libQt6Core too, not only through a table
 *   this preload could take over: their
 *   first instructions are replaced with a jump here, where they are byte for
 *   byte those of Debian's Qt 6.4.2, and the rest of each runs from there (the
 *   signal's from the shim, which does all it does). disconnectNotify is taken
 *   over through the tables of the program's classes only. */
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

/* QMutex &QFutureInterfaceBase::mutex() const: the key of a future's finish, which
 * the program acquires on (util::acquireFinished) and Qt's inline locking of the
 * results locks. */
typedef void *(*Mutex)(const void *self);

static void *finishKey(const void *self)
{
    static Mutex mutex;
    if (!mutex)
        mutex = (Mutex)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase5mutexEv");
    return mutex(self);
}

/* The state of a QFutureInterfaceBase, its only data member, which follows the
 * virtual table's; a moved-from one has none. */
static void *stateOf(const void *self)
{
    return ((void *const *)self)[1];
}

static bool hasState(const void *self)
{
    return stateOf(self) != 0;
}

/* Where the state counts its holders and the holders of its results
 * (QFutureInterfaceBasePrivate::refCount.m_refCount and m_refCountT): each count
 * is the key of its own order. */
enum {
    kHoldersOffset = 0xb4,
    kResultsOffset = 0xb8
};

/* void QFutureInterfaceBase::reportFinished() */
typedef void (*ReportFinished)(void *self);

void _ZN20QFutureInterfaceBase14reportFinishedEv(void *self)
{
    static ReportFinished real;
    if (!real)
        real = (ReportFinished)dlsym(RTLD_NEXT, "_ZN20QFutureInterfaceBase14reportFinishedEv");
    if (hasState(self))
        __tsan_release(finishKey(self));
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
        __tsan_release(finishKey(self));
    real(self, mode);
}

/* bool QFutureInterfaceBase::derefT() const: the holders of the results let go of
 * them, the last one to free them. Its code, that of Debian's Qt 6.4.2, up to the
 * decrement of the count at 0xb8; the results stay unordered in any other Qt. */
static const unsigned char kDerefResultsStart[] = {0x48, 0x8b, 0x47, 0x08, 0xba, 0x01, 0x00, 0x00, 0x00, 0x48, 0x85,
                                                   0xc0, 0x74, 0x0b, 0xf0, 0x83, 0xa8, 0xb8, 0x00, 0x00, 0x00, 0x01};
typedef bool (*DerefT)(const void *self);

static DerefT g_derefResults;
static bool g_orderingResults;

bool _ZNK20QFutureInterfaceBase6derefTEv(const void *self)
{
    if (!g_derefResults)
        g_derefResults = (DerefT)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase6derefTEv");
    if (!g_orderingResults || !hasState(self))
        return g_derefResults(self);
    void *results = (char *)stateOf(self) + kResultsOffset;
    __tsan_release(results);
    const bool others = g_derefResults(self);
    if (!others)
        __tsan_acquire(results);
    return others;
}

/* The holders of a state. QFutureInterfaceBase::~QFutureInterfaceBase() (D1 and D2
 * are one function) is the one place in Qt that lets go of one: the program's
 * futures and promises call it, and so do Qt's own assignment of a future (the
 * copy assignment of a QFuture<void>) and deleting destructor, from within
 * libQt6Core. Its first instructions are replaced with a jump to destroyHolder(),
 * which counts the holder off itself after a release on the count. A holder that
 * is not the last one is done then: it touches the state no more, and takes
 * nothing from the holders gone before it (the count happens to order their
 * let-goes, but no thread may lean on that: taking it would order whatever a
 * thread did before dropping its copy with whatever another does after dropping
 * one of its own). The last one, alone with the state, acquires on the count and
 * lets Qt's own code from the load of the state on take the count to zero and
 * free it. So the free comes after every other holder's decrement, whichever
 * thread made it and however late after its release. */
static const char kDestroyHolder[] = "_ZN20QFutureInterfaceBaseD2Ev";
/* Up to the jump after the decrement: the store of the virtual table (7 + 4 + 3
 * bytes, the first of them relative, the same for every load of this build), the
 * load and test of the state, and the decrement of its count at 0xb4. */
static const unsigned char kDestroyHolderStart[] = {0x48, 0x8d, 0x05, 0xa1, 0x45, 0x28, 0x00, 0x48, 0x83, 0xc0, 0x10,
                                                    0x48, 0x89, 0x07, 0x48, 0x8b, 0x47, 0x08, 0x48, 0x85, 0xc0, 0x0f,
                                                    0x84, 0xbd, 0x00, 0x00, 0x00, 0xf0, 0x83, 0xa8, 0xb4, 0x00, 0x00,
                                                    0x00, 0x01, 0x0f, 0x85, 0xaf, 0x00, 0x00, 0x00};
enum {
    kLoadState = 14 /* mov 0x8(%rdi),%rax, after the store of the virtual table */
};

static void (*g_destroyLastHolder)(void *self);

static void destroyHolder(void *self)
{
    void *state = stateOf(self);
    if (!state)
        return;
    int *holders = (int *)((char *)state + kHoldersOffset);
    __tsan_release(holders);
    int count = __atomic_load_n(holders, __ATOMIC_RELAXED);
    while (count > 1) {
        if (__atomic_compare_exchange_n(holders, &count, count - 1, true, __ATOMIC_ACQ_REL, __ATOMIC_RELAXED))
            return;
    }
    /* The last holder: no other is left to change the count. */
    __tsan_acquire(holders);
    g_destroyLastHolder(self);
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

/* Where a Connection keeps its sender, its receiver (which the removal clears) and
 * its callable (QtPrivate::QSlotObjectBase *slotObj, in a union with the function
 * of a connection by name, a pointer into code, which no thread releases):
 * QObject's destructor reads the callable there just before it takes the
 * connection off and destroys the callable itself. */
enum {
    kSenderOffset = 0x20,
    kReceiverOffset = 0x28,
    kCallableOffset = 0x38
};

static void removeConnection(void *self, void *connection)
{
    const char *fields = (const char *)connection;
    void *callable = *(void *const *)(fields + kCallableOffset);
    if (callable)
        __tsan_acquire(callable);
    __tsan_release(connection);
    void *sender = *(void *const *)(fields + kSenderOffset);
    void *receiver = *(void *const *)(fields + kReceiverOffset);
    if (sender)
        __tsan_release(sender);
    if (receiver) {
        /* Under the receiver's lock, like every release on it. */
        __tsan_acquire(receiver);
        __tsan_release(receiver);
    }
    g_removeConnection(self, connection);
}

/* The orphans are a list linked through each node's first word; a node whose
 * address has its lowest bit set is a signal vector, which Qt frees itself. */
static void deleteOrphaned(void *orphans)
{
    if (!orphans)
        return;
    for (void *node = orphans; node; node = *(void *const *)((uintptr_t)node & ~(uintptr_t)1)) {
        if ((uintptr_t)node & 1)
            continue;
        __tsan_acquire(node);
        /* The last count on a callable may be let go here, after a queued call of it
         * ended on another thread (deleteMetaCallEvent() below releases on it), and
         * after the removal above had acquired on it. */
        void *callable = *(void *const *)((const char *)node + kCallableOffset);
        if (callable)
            __tsan_acquire(callable);
    }
    g_deleteOrphaned(orphans);
}

/* static QMetaObject::Connection QObject::connectImpl(const QObject *sender, void
 * **signal, const QObject *receiver, void **slot, QtPrivate::QSlotObjectBase
 * *slotObj, Qt::ConnectionType type, const int *types, const QMetaObject
 * *senderMetaObject): how the program's QObject::connect() hands Qt a callable.
 * The result, a class with a destructor, is returned through a hidden first
 * argument. Exported and called through the program's table, so taken over here. */
typedef void *(*ConnectImpl)(void *result, const void *sender, void **signal, const void *receiver, void **slot,
                             void *slotObj, int type, const int *types, const void *senderMetaObject);

static bool g_ordering;

/* QObject::destroyed(QObject *), the signal, as the program names it in a connect. */
static const void *g_destroyedSignal;

/* The key of the handlers of an object's destroyed(): the object's private part,
 * its own like the object's address and keyed on by nothing else. */
static void *destroyedKey(const void *object)
{
    return ((void *const *)object)[1];
}

void *_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject(
    void *result, const void *sender, void **signal, const void *receiver, void **slot, void *slotObj, int type,
    const int *types, const void *senderMetaObject)
{
    static ConnectImpl real;
    if (!real)
        real =
            (ConnectImpl)dlsym(RTLD_NEXT, "_ZN7QObject11connectImplEPKS_PPvS1_S3_PN9QtPrivate15QSlotObjectBaseEN2Qt14"
                                          "ConnectionTypeEPKiPK11QMetaObject");
    if (g_ordering) {
        if (slotObj)
            __tsan_release(slotObj);
        if (sender)
            __tsan_release((void *)sender);
        if (receiver)
            __tsan_release((void *)receiver);
        if (sender && signal && g_destroyedSignal && signal[0] == g_destroyedSignal)
            __tsan_release(destroyedKey(sender));
    }
    return real(result, sender, signal, receiver, slot, slotObj, type, types, senderMetaObject);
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

/* QObject::~QObject() (D1 and D2 are one function; the deleting destructor calls it
 * from within libQt6Core). Its first instructions: six pushes and the stack frame
 * (17 bytes, none relative to where they stand), run from a copy. */
static const char kDestroyObject[] = "_ZN7QObjectD2Ev";
enum {
    kDestroyObjectCopied = 17
};
static const unsigned char kDestroyObjectStart[] = {0x41, 0x57, 0x41, 0x56, 0x41, 0x55, 0x41, 0x54, 0x55,
                                                    0x53, 0x48, 0x81, 0xec, 0x88, 0x00, 0x00, 0x00};

/* Where ~QObject() tells whether it emits destroyed(): it loads the object's private
 * part (16 bytes on), tests its flag wasWidget (a widget emitted it already), and
 * else asks QObjectPrivate::isSignalConnected(0, true), the code at 0x608. */
enum {
    kEmitsTestAt = 0x65,
    kEmitsAskAt = 0x608,
    kWasWidgetByte = 0x31,
    kWasWidgetBit = 0x04
};
static const unsigned char kEmitsTest[] = {0x41, 0xf6, 0x47, 0x31, 0x04, 0x0f, 0x84, 0x98, 0x05, 0x00, 0x00};
static const unsigned char kEmitsAsk[] = {0x31, 0xf6, 0xba, 0x01, 0x00, 0x00, 0x00, 0x4c, 0x89, 0xff, 0xe8};

typedef bool (*IsSignalConnected)(const void *d, unsigned signal, bool checkDeclarative);

static void (*g_destroyObject)(void *self);
static IsSignalConnected g_isSignalConnected;

/* Whether ~QObject() will emit destroyed(), by Qt's own test. */
static bool emitsDestroyed(const void *self)
{
    const unsigned char *d = ((const unsigned char *const *)self)[1];
    if (!g_isSignalConnected || (d[kWasWidgetByte] & kWasWidgetBit))
        return false;
    return g_isSignalConnected(d, 0, true);
}

/* An object's end comes after every making and removal of one of its connections:
 * its destructor takes the object's signal-slot lock, which each of those held,
 * once it has emitted destroyed() (to take its connections off, reading each sender
 * as it tells it), and again for each connection taken off meanwhile by a thread
 * that held the lock first. Hence an acquire on the object where it first takes the
 * lock, and one once it is through, before the object's memory goes. The first
 * comes as the destructor starts when it emits no destroyed(); else just after the
 * emission (signalDestroyed() below), since the handlers of destroyed() run before
 * the lock, ordered only after the making of their own connections, not after
 * whatever another thread did before it connected to the object or dropped a
 * connection of it. (Should another thread drop the last handler of destroyed()
 * between the test here and Qt's, the object's clean-up would go unordered: a
 * program that disconnects from an object in its end has a race of its own.) */
enum {
    kEndingDepth = 64
};
static __thread void *t_ending[kEndingDepth];
static __thread int t_endingDepth;

static void destroyObject(void *self)
{
    if (!emitsDestroyed(self))
        __tsan_acquire(self);
    if (t_endingDepth < kEndingDepth)
        t_ending[t_endingDepth] = self;
    ++t_endingDepth;
    g_destroyObject(self);
    --t_endingDepth;
    __tsan_acquire(self);
}

/* QObject::destroyed(QObject *), the signal, called from within libQt6Core (~QObject()
 * and ~QWidget()): its first instructions are replaced with a jump here, which does
 * all that the signal does, QMetaObject::activate(this, &QObject::staticMetaObject,
 * 0, arguments), between an acquire on the key of its handlers' connections and one
 * on the object. Its code, that of Debian's Qt 6.4.2, up to the call of activate. */
static const char kDestroyedSignal[] = "_ZN7QObject9destroyedEPS_";
static const unsigned char kDestroyedSignalStart[] = {
    0x48, 0x83, 0xec, 0x38, 0x31, 0xd2, 0x48, 0x89, 0x74, 0x24, 0x08, 0x48, 0x8d, 0x35, 0xce,
    0xe2, 0x36, 0x00, 0x48, 0x8d, 0x4c, 0x24, 0x10, 0x64, 0x48, 0x8b, 0x04, 0x25, 0x28, 0x00,
    0x00, 0x00, 0x48, 0x89, 0x44, 0x24, 0x28, 0x31, 0xc0, 0x48, 0x8d, 0x44, 0x24, 0x08, 0x48,
    0xc7, 0x44, 0x24, 0x10, 0x00, 0x00, 0x00, 0x00, 0x48, 0x89, 0x44, 0x24, 0x18, 0xe8};

typedef void (*Activate)(void *sender, const void *metaObject, int localSignalIndex, void **argv);

static Activate g_activate;
static const void *g_objectMetaObject;

static void signalDestroyed(void *self, void *object)
{
    __tsan_acquire(destroyedKey(self));
    void *arguments[] = {NULL, &object};
    g_activate(self, g_objectMetaObject, 0, arguments);
    __tsan_acquire(self);
}

/* A queued call of a callable: its event holds a count on the callable, which the
 * thread that ran the call lets go of in the event's destructor; the connection's
 * removal may then, on another thread, let go of the last count and free the
 * callable. Qt orders the two with that count, inside libQt6Core; removeConnection()
 * above acquires on the callable, so the event's end releases on it. The deleting
 * destructor of QMetaCallEvent (what a posted event's delete calls, from within
 * libQt6Core) is replaced with a jump here, which does all that it does: the
 * destructor, then the sized delete of its 0x78 bytes. Its code, that of Debian's
 * Qt 6.4.2, with the callable at 0x28 into the event. */
static const char kDeleteMetaCallEvent[] = "_ZN14QMetaCallEventD0Ev";
static const char kMetaCallEventDestructor[] = "_ZN14QMetaCallEventD1Ev";
static const unsigned char kDeleteMetaCallEventStart[] = {0x53, 0x48, 0x89, 0xfb, 0xe8, 0x47, 0xff, 0xff,
                                                          0xff, 0x48, 0x89, 0xdf, 0xbe, 0x78, 0x00, 0x00};
enum {
    kMetaCallEventSize = 0x78,
    kMetaCallEventCallable = 0x28
};

void _ZdlPvm(void *memory, unsigned long size); /* operator delete(void *, std::size_t) */

static void (*g_metaCallEventDestructor)(void *self);

static void deleteMetaCallEvent(void *self)
{
    void *callable = *(void *const *)((const char *)self + kMetaCallEventCallable);
    if (callable)
        __tsan_release(callable);
    g_metaCallEventDestructor(self);
    _ZdlPvm(self, kMetaCallEventSize);
}

/* void QObject::disconnectNotify(const QMetaMethod &), virtual and empty in Qt: a
 * receiver's destructor, holding its own signal-slot lock, reads each sender's
 * meta-object (and with it the sender's private part) and tells it through this
 * of the connection it drops, then takes the sender's lock, giving up its own for
 * a moment when the locks' order asks for it. The sender's end on another thread
 * may take the connection off in that moment, under the receiver's lock, and
 * then frees the sender's private part and the sender: Qt orders the receiver's
 * reading before those frees by the receiver's lock. Hence a release on the
 * receiver (the object ending on this thread, innermost) as its destructor tells
 * the sender, which the removal of the connection acquires on (removeConnection()
 * above); from that one call only (the code after it, `call *%rbp` in
 * ~QObject()), not where the program's own disconnect() tells a sender after it
 * has let go of every lock. Taken over through the tables of the program's
 * classes; a class of Qt's own, or one that overrides it, goes unordered here. */
static const char kDisconnectNotify[] = "_ZN7QObject16disconnectNotifyERK11QMetaMethod";
enum {
    kNotifyCallAt = 0x29b
};
static const unsigned char kNotifyCall[] = {0xff, 0xd5};

static const unsigned char *g_notifiedFromEnd;

void _ZN7QObject16disconnectNotifyERK11QMetaMethod(void *self, const void *signal)
{
    static void (*real)(void *self, const void *signal);
    if (!real)
        real = (void (*)(void *, const void *))dlsym(RTLD_NEXT, kDisconnectNotify);
    if (g_notifiedFromEnd && __builtin_return_address(0) == g_notifiedFromEnd && t_endingDepth > 0
        && t_endingDepth <= kEndingDepth)
        __tsan_release(t_ending[t_endingDepth - 1]);
    real(self, signal);
}

/* Makes the bytes from `from` to `to` writable (and back), page by page. */
static bool writable(unsigned char *from, unsigned char *to, bool write)
{
    const long page = sysconf(_SC_PAGESIZE);
    unsigned char *first = (unsigned char *)((uintptr_t)from & ~(uintptr_t)(page - 1));
    const int access = PROT_READ | PROT_EXEC | (write ? PROT_WRITE : 0);
    return mprotect(first, (size_t)(to - first), access) == 0;
}

static void orderResults(void)
{
    /* Qt's, not the one above. */
    const unsigned char *deref = (const unsigned char *)dlsym(RTLD_NEXT, "_ZNK20QFutureInterfaceBase6derefTEv");
    if (!deref || memcmp(deref, kDerefResultsStart, sizeof kDerefResultsStart) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; the holders of a future's results "
                        "stay unordered\n");
        return;
    }
    g_derefResults = (DerefT)deref;
    g_orderingResults = true;
}

static void orderHolders(void)
{
    unsigned char *destroy = (unsigned char *)dlsym(RTLD_DEFAULT, kDestroyHolder);
    if (!destroy || memcmp(destroy, kDestroyHolderStart, sizeof kDestroyHolderStart) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; the holders of a future's state "
                        "stay unordered\n");
        return;
    }
    g_destroyLastHolder = (void (*)(void *))(destroy + kLoadState);
    if (!writable(destroy, destroy + kPatch, true))
        return;
    jumpTo(destroy, (const void *)destroyHolder);
    writable(destroy, destroy + kPatch, false);
}

static void orderConnections(void)
{
    unsigned char *remove = (unsigned char *)dlsym(RTLD_DEFAULT, kRemoveConnection);
    unsigned char *orphans = remove ? remove + kDeleteOrphanedOffset : NULL;
    if (!remove || memcmp(remove, kRemoveConnectionStart, kPatch) != 0
        || memcmp(orphans, kDeleteOrphanedStart, kPatch) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; the clean-up of its connections "
                        "stays unordered\n");
        return;
    }
    unsigned char *destroy = (unsigned char *)dlsym(RTLD_DEFAULT, kDestroyObject);
    if (!destroy || memcmp(destroy, kDestroyObjectStart, sizeof kDestroyObjectStart) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; the end of an object stays "
                        "unordered with its connections\n");
        return;
    }
    unsigned char *signal = (unsigned char *)dlsym(RTLD_DEFAULT, kDestroyedSignal);
    g_activate = (Activate)dlsym(RTLD_DEFAULT, "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    g_objectMetaObject = dlsym(RTLD_DEFAULT, "_ZN7QObject16staticMetaObjectE");
    IsSignalConnected isSignalConnected =
        (IsSignalConnected)dlsym(RTLD_DEFAULT, "_ZNK14QObjectPrivate17isSignalConnectedEjb");
    if (!signal || !g_activate || !g_objectMetaObject || !isSignalConnected
        || memcmp(signal, kDestroyedSignalStart, sizeof kDestroyedSignalStart) != 0
        || memcmp(destroy + kEmitsTestAt, kEmitsTest, sizeof kEmitsTest) != 0
        || memcmp(destroy + kEmitsAskAt, kEmitsAsk, sizeof kEmitsAsk) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; the end of an object stays "
                        "unordered with its connections\n");
        return;
    }
    const long page = sysconf(_SC_PAGESIZE);
    unsigned char *rest = mmap(NULL, (size_t)page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (rest == MAP_FAILED)
        return;
    g_removeConnection = (void (*)(void *, void *))rest;
    unsigned char *next = withJumpBack(rest, kRemoveConnectionStart, kPatch, remove + kPatch);
    g_deleteOrphaned = (void (*)(void *))next;
    next =
        withJumpBack(next, kDeleteOrphanedStart + kDeleteOrphanedTest, kPatch - kDeleteOrphanedTest, orphans + kPatch);
    g_destroyObject = (void (*)(void *))next;
    withJumpBack(next, kDestroyObjectStart, kDestroyObjectCopied, destroy + kDestroyObjectCopied);
    if (mprotect(rest, (size_t)page, PROT_READ | PROT_EXEC) != 0)
        return;
    if (!writable(remove, orphans + kPatch, true) || !writable(destroy, destroy + kPatch, true)
        || !writable(signal, signal + kPatch, true))
        return;
    g_isSignalConnected = isSignalConnected;
    g_destroyedSignal = signal;
    if (memcmp(destroy + kNotifyCallAt, kNotifyCall, sizeof kNotifyCall) == 0)
        g_notifiedFromEnd = destroy + kNotifyCallAt + sizeof kNotifyCall;
    else
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; a sender told by a receiver's "
                        "end stays unordered with its own end\n");
    jumpTo(remove, (const void *)removeConnection);
    jumpTo(orphans, (const void *)deleteOrphaned);
    jumpTo(destroy, (const void *)destroyObject);
    jumpTo(signal, (const void *)signalDestroyed);
    writable(remove, orphans + kPatch, false);
    writable(destroy, destroy + kPatch, false);
    writable(signal, signal + kPatch, false);
    g_ordering = true;
}

static void orderQueuedCalls(void)
{
    unsigned char *remove = (unsigned char *)dlsym(RTLD_DEFAULT, kDeleteMetaCallEvent);
    void *destructor = dlsym(RTLD_DEFAULT, kMetaCallEventDestructor);
    if (!remove || !destructor || memcmp(remove, kDeleteMetaCallEventStart, sizeof kDeleteMetaCallEventStart) != 0) {
        fprintf(stderr, "qtfuturesync: libQt6Core is not the Qt 6.4.2 this knows; a queued call's callable "
                        "stays unordered with its free\n");
        return;
    }
    g_metaCallEventDestructor = (void (*)(void *))destructor;
    if (!writable(remove, remove + kPatch, true))
        return;
    jumpTo(remove, (const void *)deleteMetaCallEvent);
    writable(remove, remove + kPatch, false);
}

__attribute__((constructor)) static void orderQt(void)
{
    /* Only in a process with Qt and ThreadSanitizer. */
    if (!dlsym(RTLD_DEFAULT, kRemoveConnection) || !dlsym(RTLD_DEFAULT, "__tsan_acquire"))
        return;
    orderResults();
    orderHolders();
    orderConnections();
    orderQueuedCalls();
}
