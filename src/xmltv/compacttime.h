#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

namespace guide {

// A time in XMLTV's own form: "yyyyMMddhhmm", seconds when given, then a zone,
// the blank before it optional. The three guide readers read it alike:
//
// - no zone, "Z" or "z": UTC, as the format defines;
// - a numeric offset "+hhmm", "+hh:mm" or "+hh" (or "-"), up to 14 hours;
// - the abbreviations of standard and summer time that guides write ("GMT",
//   "BST", "CET", "CEST", "EST", "EDT", "PST", "AEST", "MSK", ...), each at
//   its fixed offset, whatever the date;
// - what Qt's date-time parser reads as a zone ("UTC", "UTC+01:00", ...) and
//   the other names the time-zone database knows ("Europe/London",
//   "US/Eastern"), with that zone's offset at that time.
//
// Any other zone text is unknown: the date and clock time are there, but no
// instant can be told from them.
struct CompactTime {
    enum class Status : int {
        Ok = 0,
        UnknownZone = 1, // date and clock time readable, zone not
        Unreadable = 2,  // not this form, or no date and clock time
    };

    Status status = Status::Unreadable;
    qint64 utcSeconds = 0; // Ok: seconds since 1970-01-01 00:00:00 UTC
    int offsetSeconds = 0; // Ok: the zone's offset from UTC at that time
};

// The whole rule. `text` is taken as it is: callers trim it first.
CompactTime readCompactTime(QStringView text);

// ISO 8601 as Qt reads it (Qt::ISODate), except that a text without a zone is
// UTC, as in the compact form, rather than the local time of this machine.
// An invalid QDateTime when Qt cannot read it.
QDateTime readIsoTime(const QString &text);

// A programme's time as the three guide readers all take it, so that they
// keep the same programmes at the same instants: blanks around the text are
// passed over; a text of the compact form is read by readCompactTime (an
// unknown zone stays UnknownZone), any other text as ISO 8601 by readIsoTime,
// which is Ok or else Unreadable.
CompactTime readGuideTime(QStringView text);

namespace compacttime {

// The times that need no look-up: a zone that is absent, "Z" or numeric, and
// texts that are no date and clock time whatever their zone. Nothing for a
// zone name. Answers exactly as readCompactTime does.
std::optional<CompactTime> readDirect(QStringView text);

// The same rule with every zone, numeric ones included, read from the table
// of abbreviations, Qt's parser and the time-zone database, nothing remembered: the reference the direct
// reading is checked against, and the cost of reading without it.
CompactTime readThroughQt(QStringView text);

// The fixed offset of a zone abbreviation ("CET", "PDT"); nothing for any
// other text. Abbreviations are matched exactly, in capitals.
std::optional<int> namedOffset(QStringView name);

// Every abbreviation namedOffset knows.
QStringList namedOffsetNames();

} // namespace compacttime

} // namespace guide
