// The Xtream Codes reply mappers on any body, each reached as the client reaches
// it: the list replies by their streaming mappers, the object replies through
// the body decoder. The first byte picks the mapper. Built twice: lenient (every
// irregularity is an issue, never an exception) and strict (the first one throws
// ParseError, and nothing else may be thrown).

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "fuzzsupport.h"
#include "xtreamcodes/mapping/category.h"
#include "xtreamcodes/mapping/channelepg.h"
#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xtreamcodes/mapping/livestreamitem.h"
#include "xtreamcodes/mapping/parsecontext.h"
#include "xtreamcodes/mapping/parseerror.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

#ifndef OMBRIX_FUZZ_STRICT
#define OMBRIX_FUZZ_STRICT 0
#endif

namespace {

using namespace xtreamcodes;

template <typename MapFn>
void mapObject(MapFn map, const QByteArray &body, ParseContext &context, const QString &root)
{
    (void)map(expectObject(decodeJsonBody(body, context, root), context, root), context, root);
}

void mapBody(std::uint8_t which, const QByteArray &body, ParseContext &context)
{
    const QString root = QStringLiteral("$");
    switch (which % 9) {
    case 0: (void)mapCategoriesJson(body, context, root); break;
    case 1: (void)mapLiveStreamItemsJson(body, context, root); break;
    case 2: (void)mapVodItemsJson(body, context, root); break;
    case 3: (void)mapSeriesItemsJson(body, context, root); break;
    case 4: mapObject(&mapGeneralInformation, body, context, root); break;
    case 5: mapObject(&mapVodInfo, body, context, root); break;
    case 6: mapObject(&mapSeriesInfo, body, context, root); break;
    case 7: mapObject(&mapChannelEpg, body, context, root); break;
    default: mapObject(&mapChannelEpgTable, body, context, root); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::ensureApplication();
    fuzzsupport::Input input(data, size);
    const std::uint8_t which = input.byte();
    const QByteArray body = input.rest();
    ParseContext context;
    context.options.mode = OMBRIX_FUZZ_STRICT ? ParseMode::Strict : ParseMode::Lenient;
    try {
        mapBody(which, body, context);
    } catch (const ParseError &) {
        if (!OMBRIX_FUZZ_STRICT)
            fuzzsupport::fail("a lenient parse threw");
        if (!context.issues.isEmpty())
            fuzzsupport::fail("a strict parse kept issues");
    }
    return 0;
}
