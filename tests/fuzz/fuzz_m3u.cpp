// The M3U reader on any text: it never crashes, keeps its warning cap, and an
// input that is no playlist says why.

#include <cstddef>
#include <cstdint>

#include <QString>

#include "fuzzsupport.h"
#include "playlist/playlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::ensureApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const playlist::Playlist parsed = playlist::Playlist::fromText(text);
    if (parsed.warnings.size() > playlist::Playlist::kMaxWarnings)
        fuzzsupport::fail("more warnings kept than the cap");
    if (!parsed.ok && parsed.error.isEmpty())
        fuzzsupport::fail("a refused playlist without an error text");
    return 0;
}
