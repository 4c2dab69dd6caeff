/*
 * Narrows the result of readGuideTime to the guide's own type. Unknown zones and unreadable texts
 * keep separate statuses because readProgrammes counts them separately; both leave utcSeconds
 * empty.
 */
#include "guide/xmltvtime.h"

#include "xmltv/compacttime.h"

namespace guide {

XmltvTime parseXmltvTime(QStringView text)
{
    const CompactTime time = readGuideTime(text);
    switch (time.status) {
    case CompactTime::Status::Ok: return XmltvTime{time.utcSeconds, XmltvTime::Status::Ok};
    case CompactTime::Status::UnknownZone: return XmltvTime{std::nullopt, XmltvTime::Status::NoTimezone};
    case CompactTime::Status::Unreadable: break;
    }
    return XmltvTime{std::nullopt, XmltvTime::Status::Unparseable};
}

} // namespace guide
