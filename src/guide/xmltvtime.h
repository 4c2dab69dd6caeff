#pragma once

#include <optional>

#include <QStringView>
#include <QtGlobal>

namespace guide {

// One XMLTV time converted for the guide table.
struct XmltvTime {
    enum class Status : int {
        Ok = 0,
        NoTimezone = 1, // date and clock time readable, zone unknown
        Unparseable = 2,
    };

    std::optional<qint64> utcSeconds; // present only when status is Ok
    Status status = Status::Unparseable;
};

// A guide time as guide::readGuideTime reads it (the compact form
// "yyyyMMddhhmm[ss] zone", else ISO 8601; blanks around the text are passed
// over), as UTC seconds. A time without a zone is UTC, as the format defines;
// a zone that is neither an offset, UTC, a real time zone nor a known
// abbreviation is never guessed: NoTimezone.
XmltvTime parseXmltvTime(QStringView text);

} // namespace guide
