// Inflating gzip and deflate bodies under a cap: whatever the input, the output
// never passes the cap, an inflate that would is reported as too large, and a
// failure always says why.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "fuzzsupport.h"
#include "guide/bodydecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const guide::Compression compression = (mode & 1) ? guide::Compression::Deflate : guide::Compression::Gzip;
    // Caps from one byte to a few megabytes, so that small caps are met often.
    const qint64 cap = (mode & 2) ? qint64(input.byte()) + 1 : (qint64(input.byte()) + 1) * 16 * 1024;
    // Cancelled after a number of output blocks, or never.
    const int cancelAfter = (mode & 4) ? int(input.byte() % 8) : -1;
    int asked = 0;
    const auto isCancelled = [&] { return cancelAfter >= 0 && asked++ >= cancelAfter; };
    const QByteArray body = input.rest();

    QByteArray out;
    const guide::InflateResult result = guide::inflateBody(body, compression, cap, isCancelled, &out);
    using Outcome = guide::InflateResult::Outcome;
    if (out.size() > cap)
        fuzzsupport::fail("more output than the cap");
    if ((result.outcome == Outcome::Failed || result.outcome == Outcome::TooLarge) && result.error.isEmpty())
        fuzzsupport::fail("a failure without its text");
    if (result.outcome == Outcome::Cancelled && cancelAfter < 0)
        fuzzsupport::fail("cancelled without being asked to");
    return 0;
}
