// The three XMLTV readers (the full and the light record of the Xtream Codes
// client, the guide's rows) on any body, gzip bodies inflated first under a cap
// as the guide does. A reader may refuse a document whose entities expand too
// far, or one with a token past the reader's bound (std::runtime_error);
// anything else is a finding.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <QByteArray>

#include "fuzzsupport.h"
#include "net/bodydecoder.h"
#include "guide/xmltvparseresult.h"
#include "xmltv/epg.h"
#include "xmltv/epglite.h"

namespace {

constexpr qint64 kMaxInflated = 8 * 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::ensureApplication();
    QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    if (net::hasGzipMagic(body)) {
        QByteArray inflated;
        const net::InflateResult result = net::inflateBody(body, net::Compression::Gzip, kMaxInflated, {}, &inflated);
        if (result.outcome != net::InflateResult::Outcome::Ok)
            return 0;
        body = inflated;
    }
    try {
        const xtreamcodes::EPG epg = xtreamcodes::parseEpg(body);
        if (epg.xmlError && epg.xmlErrorText.isEmpty())
            fuzzsupport::fail("a full record with an XML error without its text");
    } catch (const std::runtime_error &) {
    }
    try {
        // Every programme of the light record has its place in time.
        for (const xtreamcodes::EpgLite::Programme &programme : xtreamcodes::parseEpgLite(body).programmes) {
            if (!programme.start || programme.start->timeSpec() != Qt::UTC)
                fuzzsupport::fail("a light programme without a start in UTC");
        }
    } catch (const std::runtime_error &) {
    }
    const guide::XmltvParseResult rows = guide::parseXmltv(body, {});
    if (rows.xmlError && rows.xmlErrorText.isEmpty())
        fuzzsupport::fail("an XML error without its text");
    return 0;
}
