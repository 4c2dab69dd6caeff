#pragma once

#include <QObject>

#include "util/handoff.h"

namespace util {

// The sender behind util::thenOn: continuations running on a worker thread emit
// fire(), and a queued connection to the context object carries the work to the
// context's thread. Qt's connection bookkeeping keeps this safe while the context
// is being destroyed on its own thread; a pointer check from the worker would not.
class ContinuationRelay : public QObject {
    Q_OBJECT
public:
    // Deleted later on its own thread; what its last holder did is visible here.
    ~ContinuationRelay() override { handoff::acquire(this); }

signals:
    void fire();
};

} // namespace util
