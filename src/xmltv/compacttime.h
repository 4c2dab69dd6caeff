#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace guide {

// A time in XMLTV's own form: "yyyyMMddhhmm", seconds when given, then a zone,
// the blank before it optional. The three guide readers read it alike:
//
// - no zone, "Z" or "z": UTC, as the format defines;
// - a numeric offset "+hhmm", "+hh:mm" or "+hh" (or "-"), up to 14 hours;
// - what Qt's date-time parser reads as a zone ("UTC", "UTC+01:00", ...) and
//   the names the time-zone database knows ("Europe/London", "GMT", "EST",
//   "US/Eastern"), with that zone's offset at that time;
// - the summer-time abbreviations the database lacks as names but guides
//   write ("BST", "CEST", "EEST", "WEST", "EDT", ...), at their fixed offsets.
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

namespace compacttime {

// The times that need no look-up: a zone that is absent, "Z" or numeric, and
// texts that are no date and clock time whatever their zone. Nothing for a
// zone name. Answers exactly as readCompactTime does.
std::optional<CompactTime> readDirect(QStringView text);

// The same rule with every zone, numeric ones included, read by Qt's parser
// and the time-zone database, nothing remembered: the reference the direct
// reading is checked against, and the cost of reading without it.
CompactTime readThroughQt(QStringView text);

// The fixed offset of a summer-time abbreviation the time-zone database does
// not know; nothing for any other text.
std::optional<int> summerTimeOffset(QStringView name);

} // namespace compacttime

} // namespace guide
