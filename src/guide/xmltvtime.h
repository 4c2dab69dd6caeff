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

// "yyyyMMddHHmmss t" (an offset such as "+0100" or a zone name), converted to
// UTC seconds. A time without a usable zone is never guessed.
XmltvTime parseXmltvTime(QStringView text);

namespace xmltvtime {

// The digit-only shapes "yyyyMMddHHmmss +hhmm" and "yyyyMMddHHmmss+hhmm" with
// values in range; nothing for any other text. Gives the same answer as
// generalRule for every text it accepts.
std::optional<XmltvTime> fastPath(QStringView text);

// The complete rule through Qt's date-time parser.
XmltvTime generalRule(QStringView text);

} // namespace xmltvtime

} // namespace guide
