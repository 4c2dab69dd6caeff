// Parsing speed of the M3U parser over a generated playlist, beside a bare line
// reader over the same text.
//
//   bench_m3u [entries=100000]

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include "../common/benchfigure.h"
#include "m3udocument.h"
#include "playlist/playlist.h"

namespace {

double peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("playlists.debug=false\nplaylists.info=false"));
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    const QString text = benchplaylist::makePlaylist(entries);
    const double mib = text.toUtf8().size() / 1048576.0;
    std::printf("playlist: %d entries, %.1f MiB as UTF-8, peak RSS after generating %.0f MiB\n", entries, mib,
                peakMiB());

    double best = 1e300;
    double walk = 1e300;
    qsizetype parsed = 0;
    qsizetype tags = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        tags = benchplaylist::readLines(text);
        walk = std::min(walk, timer.nsecsElapsed() / 1e9);
        timer.restart();
        const playlist::Playlist result = playlist::Playlist::fromText(text);
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        parsed = result.entries.size();
    }
    std::printf("bare line reader: %.3f s, %lld tag lines\n", walk, qint64(tags));
    std::printf("playlist::Playlist::fromText: %.3f s, %.1f MiB/s, %lld entries, peak RSS %.0f MiB\n", best, mib / best,
                qint64(parsed), peakMiB());
    benchfigure::emitTime(QStringLiteral("m3u.parse"),
                          QStringLiteral("M3U parse (Playlist::fromText), %1 entries, %2 MiB").arg(entries).arg(mib, 0, 'f', 1),
                          best * 1000, walk * 1000, QStringLiteral("bare line reader (one string per line)"), {},
                          QStringLiteral("%1 entries").arg(parsed));
    benchfigure::emitMemory(QStringLiteral("m3u.parse.peak"), QStringLiteral("peak resident size of the parse runs"),
                            peakMiB(), mib, QStringLiteral("playlist size"));
    return parsed == entries ? 0 : 1;
}
