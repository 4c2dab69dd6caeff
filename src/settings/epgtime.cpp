/*
 * Converts guide instants in UTC seconds to display dates and clock texts and back, and remembers
 * which playlist is open. epgDateTime does the forward step, which formatEpgClock and epgDate
 * reuse, and epgDayStart reverses it for midnight. Shift and offset come in as arguments;
 * currentEpgTzOffsetMinutes looks up the offset of the remembered playlist.
 */
#include "settings/epgtime.h"

#include <QTime>
#include <QTimeZone>

#include "settings/playlistsettings.h"

namespace settings {

namespace {

constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerMinute = 60;

// The open playlist; set, cleared and read on the GUI thread only.
QString &currentId()
{
    static QString id;
    return id;
}

} // namespace

void setCurrentPlaylistId(const QString &publicId)
{
    currentId() = publicId;
}

void clearCurrentPlaylistId()
{
    currentId().clear();
}

QString currentPlaylistId()
{
    return currentId();
}

int currentEpgTzOffsetMinutes()
{
    const QString id = currentId();
    if (id.isEmpty())
        return kEpgOffsetUnset;
    return loadEpg(id).tzOffsetMinutes;
}

QDateTime epgDateTime(qint64 utcSeconds, int shiftHours, int tzOffsetMinutes)
{
    const qint64 t = utcSeconds + qint64(shiftHours) * kSecondsPerHour;
    if (tzOffsetMinutes == kEpgOffsetUnset)
        return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    // The offset goes into the seconds and UTC is only the label: the date and clock fields are
    // the display time, but toSecsSinceEpoch gives the moved value, not utcSeconds.
    return QDateTime::fromSecsSinceEpoch(t + qint64(tzOffsetMinutes) * kSecondsPerMinute, Qt::UTC);
}

QString formatEpgClock(qint64 utcSeconds, int shiftHours, int tzOffsetMinutes)
{
    if (utcSeconds <= 0)
        return QString();
    return epgDateTime(utcSeconds, shiftHours, tzOffsetMinutes).toString(QStringLiteral("HH:mm"));
}

QDate epgDate(qint64 utcSeconds, int shiftHours, int tzOffsetMinutes)
{
    return epgDateTime(utcSeconds, shiftHours, tzOffsetMinutes).date();
}

qint64 epgDayStart(const QDate &date, int shiftHours, int tzOffsetMinutes)
{
    const qint64 shift = qint64(shiftHours) * kSecondsPerHour;
    if (tzOffsetMinutes == kEpgOffsetUnset)
        return QDateTime(date, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() - shift;
    // With shift 1 and offset 120, midnight loses 7200 and 3600 seconds and becomes 21:00 UTC of
    // the day before.
    return QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - qint64(tzOffsetMinutes) * kSecondsPerMinute
           - shift;
}

} // namespace settings
