#include "util/ownedthread.h"

namespace util {

void ThreadStopper::operator()(QThread *thread) const
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    delete thread;
}

OwnedThread makeOwnedThread(const QString &objectName)
{
    OwnedThread thread(new QThread);
    thread->setObjectName(objectName);
    return thread;
}

} // namespace util
