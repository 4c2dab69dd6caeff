#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The open playlist and the guide's display times. Guide instants are UTC seconds;
// the display adds the playlist's shift hours and shows the result either in the
// system time zone (offset unset) or at a fixed offset in minutes east of UTC.
namespace settings {

// The open playlist's public identifier; GUI thread only.
void setCurrentPlaylistId(const QString &publicId);
void clearCurrentPlaylistId();
QString currentPlaylistId();

// The open playlist's display offset, read from the settings file on every call;
// kEpgOffsetUnset when no playlist is open.
int currentEpgTzOffsetMinutes();

QDateTime epgDateTime(qint64 utcSeconds, int shiftHours, int tzOffsetMinutes);
// "HH:mm" of the display time; empty for instants at or before the epoch.
QString formatEpgClock(qint64 utcSeconds, int shiftHours, int tzOffsetMinutes);
QDate epgDate(qint64 utcSeconds, int shiftHours, int tzOffsetMinutes);
// The instant whose display time is 00:00 of date: epgDate(epgDayStart(d, s, z), s, z) == d.
qint64 epgDayStart(const QDate &date, int shiftHours, int tzOffsetMinutes);

} // namespace settings
