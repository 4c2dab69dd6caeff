/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread),
 * and named in tsan.supp as a library whose calls it leaves out, as it leaves out
 * those of libQt6Core.
 *
 * ThreadSanitizer knows which library makes a call by the call's return address.
 * QReadWriteLock::unlock() of Debian's Qt 6.4.2 ends with a tail call: the unlock
 * of the mutex in the lock's private part (there once the lock was contended) is
 * a jump, so it returns straight to unlock()'s caller, the program or libQt6Sql
 * (QSqlDatabase's list of connections). The mutex was locked from inside
 * libQt6Core, which ThreadSanitizer does not watch, so it saw an unlock of a
 * mutex that nobody had locked and reported "unlock of an unlocked mutex", now
 * and then, wherever two threads met on such a lock (opening and closing database
 * connections on the pool while the window opened its own).
 *
 * This takes the callers' calls to QReadWriteLock::unlock() over and makes them
 * to Qt's own as a plain call: its tail call returns here, into a library left
 * out like libQt6Core, and the lock and the unlock of that mutex are both Qt's. A
 * lock of the program's own, std::mutex or pthread, stays watched. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef void (*UnlockFunction)(void *lock);

static UnlockFunction qtUnlock(void)
{
    static UnlockFunction real;
    UnlockFunction found = __atomic_load_n(&real, __ATOMIC_ACQUIRE);
    if (!found) {
        found = (UnlockFunction)dlsym(RTLD_NEXT, "_ZN14QReadWriteLock6unlockEv");
        if (!found) {
            fprintf(stderr, "qtlockcalls: QReadWriteLock::unlock() not found\n");
            abort();
        }
        __atomic_store_n(&real, found, __ATOMIC_RELEASE);
    }
    return found;
}

/* QReadWriteLock::unlock(). Not a tail call itself: the real one must return here. */
__attribute__((optimize("no-optimize-sibling-calls"))) void _ZN14QReadWriteLock6unlockEv(void *lock)
{
    qtUnlock()(lock);
    __asm__ volatile("" ::: "memory");
}
