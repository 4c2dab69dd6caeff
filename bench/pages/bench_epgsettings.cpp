// The guide settings panel's cache rows over a catalogue with 500,000 guide
// programmes on 20,000 channels: the GUI-thread time of the panel's first load
// (the row counts of a guide not counted yet go to the thread pool), the time
// until the counts are back, and the GUI-thread time of refreshCacheInfo, which
// the panel runs after every download, save and language change. GUI-thread
// times are stalls: wall time less the thread's waits for a processor
// (bench/common/stallprobe.h).

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "../common/benchhome.h"
#include "pages/settings/epgsettingspanel.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/text.h"

namespace {

constexpr int kChannels = 20000;
constexpr int kProgrammes = 500000;
constexpr int kRuns = 15;
constexpr double kLimitMs = 50.0;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool buildGuide(storage::PlaylistDb &db)
{
    QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
    QSqlQuery query(connection);
    const qint64 first = QDateTime::currentSecsSinceEpoch() - 6 * 3600;
    const int perChannel = kProgrammes / kChannels;
    connection.transaction();
    query.prepare(
        QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"));
    for (int c = 1; c <= kChannels; ++c) {
        const QString channel = QStringLiteral("ch%1.tv").arg(c);
        for (int p = 0; p < perChannel; ++p) {
            query.addBindValue(channel);
            query.addBindValue(first + p * 1800);
            query.addBindValue(first + (p + 1) * 1800);
            query.addBindValue(QStringLiteral("Programme %1").arg(p));
            if (!query.exec())
                return false;
        }
    }
    if (!connection.commit())
        return false;
    return db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete"))
           && db.setMeta(QStringLiteral("epg_last_updated_at"), QString::number(first + 3600));
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    benchhome::isolate(home);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c()); // as the program starts: no digit grouping
    QApplication::setOrganizationName(QStringLiteral("OmbrixBench"));
    QApplication::setApplicationName(QStringLiteral("bench_epgsettings"));
    theme::applyTheme(QStringLiteral("dark"));

    storage::PlaylistDb db;
    QElapsedTimer build;
    build.start();
    if (!db.open(1, QStringLiteral("benchepg")) || !buildGuide(db)) {
        out() << "could not build the guide\n";
        return 1;
    }
    out() << "guide: " << kChannels << " channels, " << kProgrammes << " programmes in " << build.elapsed() << " ms\n";

    xui::EpgSettingsPanel panel;
    panel.resize(630, 1200);
    panel.show();
    QApplication::processEvents();
    const QString expected = QStringLiteral("%1 ch  /  %2 pg").arg(kChannels).arg(kProgrammes);
    const auto *cached = panel.findChild<xui::Text *>(QStringLiteral("cachedValue"));
    if (!cached) {
        out() << "no cache row\n";
        return 1;
    }

    // Cold: the guide was never counted; the counts go to the thread pool.
    const double cold = benchprobe::stallClockMs();
    panel.setEpgManager(nullptr, &db);
    panel.loadPlaylist(QStringLiteral("benchepg"), true);
    const double coldMs = benchprobe::stallClockMs() - cold;
    QElapsedTimer counted;
    counted.start();
    while (cached->text() != expected && counted.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double countMs = counted.nsecsElapsed() / 1e6;
    if (cached->text() != expected) {
        out() << "unexpected cache row: " << cached->text() << "\n";
        return 1;
    }

    // Warm: the stored guide is unchanged, as after a save or a language change.
    QList<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        const double start = benchprobe::stallClockMs();
        panel.refreshCacheInfo();
        runs << benchprobe::stallClockMs() - start;
        QApplication::processEvents();
    }
    std::sort(runs.begin(), runs.end());
    const double median = runs.at(runs.size() / 2);
    out() << "first load (setEpgManager + loadPlaylist, counts sent away): " << coldMs << " ms\n"
          << "counts back from the thread pool after " << countMs << " ms\n"
          << "refreshCacheInfo: median " << median << " ms, worst " << runs.constLast() << " ms over " << kRuns
          << " runs\n";
    out().flush();
    benchfigure::emitTime(QStringLiteral("epgsettings.first_load"),
                          QStringLiteral("Guide panel load over 500,000 guide rows, GUI-thread stall (counts not "
                                         "known yet)"),
                          coldMs, {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("epgsettings.refresh_cache_info"),
                          QStringLiteral("refreshCacheInfo over 500,000 guide rows, GUI-thread stall (median of 15)"),
                          median, {}, {}, kLimitMs);
    benchfigure::emitTime(QStringLiteral("epgsettings.background_count"),
                          QStringLiteral("Guide row counts on the thread pool, until the row shows them (wall)"),
                          countMs);
    return 0;
}
