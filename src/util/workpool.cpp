#include "util/workpool.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace util {

namespace {

class WorkPool : public QThreadPool {
public:
    // Named, so that its threads say whose they are.
    WorkPool() { setObjectName(QStringLiteral("ombrix-work")); }
};

void waitForWork()
{
    workPool()->waitForDone();
}

} // namespace

QThreadPool *workPool()
{
    static WorkPool *const pool = [] {
        static WorkPool made;
        if (QCoreApplication::instance())
            qAddPostRoutine(waitForWork);
        return &made;
    }();
    return pool;
}

} // namespace util
