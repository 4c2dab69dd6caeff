#pragma once

#include <QObject>

#include "logger/logger.h"

namespace logger {

// Process-wide announcer of log activity, for the log viewer and issue reports.
// entryAdded is emitted on the logging thread: connect with a queued connection.
class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier *instance();

signals:
    void entryAdded(const logger::Entry &entry);
    void cleared();

private:
    Notifier() = default;
};

} // namespace logger
