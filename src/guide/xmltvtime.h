#pragma once

#include <optional>

#include <QStringView>
#include <QtGlobal>

namespace guide {

// One XMLTV time converted for the guide table.
struct XmltvTime
{
    enum class Status : int {
        Ok = 0,
        NoTimezone = 1, // date and clock time readable, zone missing or unreadable
        Unparseable = 2,
    };

    std::optional<qint64> utcSeconds; // present only when status is Ok
    Status status = Status::Unparseable;
};

// "yyyyMMddHHmmss t" (an offset such as "+0100", UTC, or the name of a real
// time zone), converted to UTC seconds. A time without a usable zone is never
// guessed: a missing zone, or a name that is no time zone, gives NoTimezone.
XmltvTime parseXmltvTime(QStringView text);

namespace xmltvtime {

// Texts that begin with fourteen digits, read directly: a date and clock time
// out of range (Unparseable), fourteen digits alone (NoTimezone), and the
// shapes "yyyyMMddHHmmss +hhmm" and "yyyyMMddHHmmss+hhmm" with values in
// range; nothing for any other text. Gives the same answer as generalRule for
// every text it accepts.
std::optional<XmltvTime> fastPath(QStringView text);

// The complete rule through Qt's date-time parser; a zone name is looked up
// in the time-zone database.
XmltvTime generalRule(QStringView text);

} // namespace xmltvtime

} // namespace guide
