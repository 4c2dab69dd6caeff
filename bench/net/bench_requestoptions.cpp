// Request options built per second for one playlist, with settings files of
// different sizes. Every build reads the forced user agents and the playlist's
// connection settings from the file afresh.
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>

#include "net/requestoptions.h"
#include "settings/playlistsettings.h"
#include "support/testenvironment.h"

namespace {

// Fills the file with about `keys` keys: playlist groups of ten keys each, the
// measured playlist among them.
void fillSettings(int keys)
{
    QSettings s;
    s.clear();
    const int playlists = qMax(1, keys / 10);
    for (int p = 0; p < playlists; ++p) {
        const QString id = QStringLiteral("playlist-%1").arg(p);
        for (const char *name :
             {"source", "url", "refresh_hours", "shift_hours", "enabled", "show_on_cards", "tz_offset_minutes"})
            s.setValue(settings::epgKey(id, QLatin1String(name)), QStringLiteral("value-%1").arg(p));
        s.setValue(settings::cacheKey(id, QStringLiteral("refresh_hours")), 24);
        s.setValue(settings::connectionKey(id, QStringLiteral("stream_format")), QStringLiteral("ts"));
        s.setValue(settings::connectionKey(id, QStringLiteral("ua_xtream")), QStringLiteral("Agent/%1").arg(p));
    }
    s.sync();
}

double buildsPerSecond(const QString &playlistId, int minimumMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 builds = 0;
    qsizetype sink = 0;
    while (clock.elapsed() < minimumMs) {
        for (int i = 0; i < 50; ++i) {
            sink += net::xtreamRequestOptions(playlistId).userAgent.size();
            ++builds;
        }
    }
    if (sink == 0)
        std::fprintf(stderr, "unexpected empty user agents\n");
    return double(builds) * 1000.0 / double(clock.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testsupport::TestEnvironment env;
    QSettings::setDefaultFormat(QSettings::IniFormat);

    for (int keys : {100, 3000}) {
        fillSettings(keys);
        const qint64 size = QFileInfo(QSettings().fileName()).size();
        const double rate = buildsPerSecond(QStringLiteral("playlist-3"), 1500);
        std::printf("settings keys=%d file=%lld bytes: %.0f request options/s (%.1f us each)\n", keys,
                    static_cast<long long>(size), rate, 1e6 / rate);
    }
    return 0;
}
