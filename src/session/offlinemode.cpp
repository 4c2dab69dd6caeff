/*
 * Keeps one process-wide flag: setActive stores a real change before it emits changed, so slots
 * already see the new state, and repeated values emit nothing.
 */
#include "session/offlinemode.h"

#include "logger/logger.h"

namespace app {

OfflineMode *OfflineMode::instance()
{
    static OfflineMode mode;
    return &mode;
}

void OfflineMode::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    qCInfo(logger::lcApp()).noquote() << (active ? QStringLiteral("offline mode enabled")
                                                 : QStringLiteral("offline mode disabled"));
    emit changed(active);
}

} // namespace app
