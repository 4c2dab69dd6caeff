#include "logger/notifier.h"

namespace logger {

Notifier *Notifier::instance()
{
    // Never destroyed: messages logged by destructors at exit still find it.
    static Notifier *const notifier = new Notifier;
    return notifier;
}

} // namespace logger
