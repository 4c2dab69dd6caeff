#include "app/terminatesignal.h"

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>

namespace app {
namespace {

// Written by the SIGTERM handler, read by the context's thread.
int g_terminatePipe[2] = {-1, -1};

void onTerminateSignal(int)
{
    // The interrupted code may be about to read errno.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_terminatePipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

void quitOnTerminateSignal(QObject *context, std::function<void()> quit)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_terminatePipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_terminatePipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [quit = std::move(quit)] {
        char bytes[16];
        while (::read(g_terminatePipe[1], bytes, sizeof bytes) > 0) {
        }
        quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminateSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the handler is taken once and the default action restored on
    // entry, so a second SIGTERM ends a process whose event loop hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace app
