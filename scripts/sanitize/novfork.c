/* Preloaded into the tests under ThreadSanitizer (scripts/sanitize.sh --thread).
 *
 * QProcess starts its child with clone(CLONE_VM | CLONE_VFORK): the child runs in
 * the parent's memory, on the stopped thread's own thread-local storage, until its
 * exec. Each call the child makes into an intercepted function (a close, a dup2,
 * the exec itself) runs ThreadSanitizer's bookkeeping on that thread's state, in
 * the parent's memory, and the parent goes on with the state the child left:
 * after one QProcess a thread's later hand-overs (a queued call's functor, a
 * database descriptor that SQLite passes from a closed connection to a new one
 * under its own mutex) are reported as races, while without the child they never
 * are. ThreadSanitizer turns vfork() into fork() for this reason, but it does not
 * see clone().
 *
 * So a vfork-like clone is made a fork() here: ThreadSanitizer prepares for it,
 * the child gets a copy of the memory, and the parent's state stays the parent's.
 * The parent no longer waits for the child's exec; QProcess does not rely on it (it
 * forks so itself when it is given a child-process modifier), and it hears of a
 * failed exec through its pipe. A pidfd asked for with CLONE_PIDFD is made with
 * pidfd_open() before the child can be reaped: only the pidfd's holder reaps it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sched.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef CLONE_PIDFD
#define CLONE_PIDFD 0x00001000
#endif
#ifndef SYS_pidfd_open
#define SYS_pidfd_open 434
#endif

typedef int (*CloneFunction)(int (*fn)(void *), void *stack, int flags, void *arg, ...);

static CloneFunction realClone(void)
{
    static CloneFunction real;
    CloneFunction found = __atomic_load_n(&real, __ATOMIC_ACQUIRE);
    if (!found) {
        found = (CloneFunction)dlsym(RTLD_NEXT, "clone");
        if (!found) {
            fprintf(stderr, "novfork: clone() not found\n");
            abort();
        }
        __atomic_store_n(&real, found, __ATOMIC_RELEASE);
    }
    return found;
}

int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list list;
    va_start(list, arg);
    pid_t *parentTid = va_arg(list, pid_t *);
    void *tls = va_arg(list, void *);
    pid_t *childTid = va_arg(list, pid_t *);
    va_end(list);

    const int vforkLike = CLONE_VM | CLONE_VFORK;
    const int handled = vforkLike | CLONE_PIDFD | CSIGNAL;
    if ((flags & vforkLike) != vforkLike || (flags & ~handled) != 0 || (flags & CSIGNAL) != SIGCHLD)
        return realClone()(fn, stack, flags, arg, parentTid, tls, childTid);

    const pid_t child = fork();
    if (child == 0)
        _exit(fn(arg));
    if (child > 0 && (flags & CLONE_PIDFD)) {
        const int pidfd = (int)syscall(SYS_pidfd_open, child, 0);
        if (pidfd < 0) {
            // The caller waits through the pidfd it asked for; without one the
            // child could not be waited for, so it does not start at all.
            kill(child, SIGKILL);
            waitpid(child, NULL, 0);
            return -1;
        }
        *(int *)parentTid = pidfd;
    }
    return child;
}
