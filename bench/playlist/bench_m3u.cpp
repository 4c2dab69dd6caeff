// Parsing speed of the M3U parser over a generated playlist.
//
//   bench_m3u [entries=100000]

#include <sys/resource.h>

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include "playlist/playlist.h"

namespace {

double peakMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QString makePlaylist(int entries)
{
    QString text;
    text.reserve(qsizetype(entries) * 260);
    text += QStringLiteral("#EXTM3U url-tvg=\"http://epg.example.invalid/guide.xml.gz\"\n");
    for (int i = 0; i < entries; ++i) {
        const QString n = QString::number(i);
        switch (i % 4) {
        case 0:
        case 1:
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"ch%1.example\" tvg-name=\"Channel %1 HD\" tvg-logo=\"http://logo."
                                   "example.invalid/%1.png\" group-title=\"News, Sports & More\" catchup=\"default\","
                                   "Channel %1 HD\n#EXTVLCOPT:http-user-agent=Player/1.0\n"
                                   "http://live.example.invalid/live/user/pass/%1.ts\n")
                        .arg(n);
            break;
        case 2:
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"\" tvg-logo=\"http://img.example.invalid/m%1.jpg\" "
                                   "group-title=\"Movies\",A Movie Title %1 (2020)\n"
                                   "http://vod.example.invalid/movie/user/pass/%1.mkv\n")
                        .arg(n);
            break;
        default:
            text += QStringLiteral("#EXTINF:-1 tvg-logo=\"http://img.example.invalid/s%1.jpg\" group-title=\"Series\","
                                   "Some Show S0%2 E%3\n"
                                   "http://vod.example.invalid/series/user/pass/%1.mp4|User-Agent=Mozilla%2F5.0\n")
                        .arg(n)
                        .arg(1 + i % 9)
                        .arg(1 + i % 30);
            break;
        }
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("playlists.debug=false\nplaylists.info=false"));
    const int entries = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    const QString text = makePlaylist(entries);
    const double mib = text.toUtf8().size() / 1048576.0;
    std::printf("playlist: %d entries, %.1f MiB as UTF-8, peak RSS after generating %.0f MiB\n", entries, mib,
                peakMiB());

    double best = 1e300;
    qsizetype parsed = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const playlist::Playlist result = playlist::Playlist::fromText(text);
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        parsed = result.entries.size();
    }
    std::printf("playlist::Playlist::fromText: %.3f s, %.1f MiB/s, %lld entries, peak RSS %.0f MiB\n", best, mib / best,
                qint64(parsed), peakMiB());
    return parsed == entries && best < 1.0 ? 0 : 1;
}
