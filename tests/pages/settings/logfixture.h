/*
 * Builds log entries as plain values for tests: entry() fills one record from fixed defaults, and
 * numbered() calls it in a loop, so equal arguments give equal lists.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "logger/logger.h"

namespace logtest {

inline logger::Entry entry(int level, const QString &message, const QString &category = QStringLiteral("app"),
                           const QDateTime &time = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589)))
{
    logger::Entry e;
    e.timestamp = time;
    e.level = level;
    e.category = category;
    e.message = message;
    return e;
}

// count records "<prefix> <n>" with levels cycling 0..3.
inline QList<logger::Entry> numbered(int count, const QString &prefix = QStringLiteral("record"), int first = 0)
{
    QList<logger::Entry> list;
    list.reserve(count);
    // Number and level both follow i, so first = 5 starts at level 1.
    for (int i = first; i < first + count; ++i)
        list.append(entry(i % 4, QStringLiteral("%1 %2").arg(prefix).arg(i)));
    return list;
}

} // namespace logtest
