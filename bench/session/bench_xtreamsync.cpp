// A full blocking sync of a large Xtream Codes account through the playlist
// session: 20,000 channels, 100,000 movies and 30,000 series with their
// categories, served by the panel double from a thread of its own, with the
// pauses between phases set to 0. Prints the total, the time of each phase
// (request, mapping, conversion and write), the peak memory, and the longest
// stall of a 10 ms timer on the GUI thread, which must stay under 100 ms.
//
// Usage: bench_xtreamsync [live movies series]

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include "../common/benchfigure.h"

#include "app/session/playlistsession.h"
#include "support/testenvironment.h"
#include "support/xtreampaneldouble.h"

namespace {

constexpr double kMaxGuiStallMs = 100.0;
// Peak memory of the sync against its largest reply body.
constexpr double kMaxBodyMultiple = 4.0;

const QStringList kActions{QStringLiteral("get_live_categories"), QStringLiteral("get_live_streams"),
                           QStringLiteral("get_vod_categories"),  QStringLiteral("get_vod_streams"),
                           QStringLiteral("get_series_categories"), QStringLiteral("get_series")};

// Asks the double for every list once, so that its own JSON generation is not
// part of the measured sync. Answers the size of the largest reply body.
qint64 warmUp(const testsupport::XtreamPanelDouble &panel)
{
    qint64 largest = 0;
    QNetworkAccessManager manager;
    for (const QString &action : kActions) {
        QUrl url = panel.apiUrl();
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("action"), action);
        url.setQuery(query);
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        largest = std::max(largest, qint64(reply->readAll().size()));
        reply->deleteLater();
    }
    return largest;
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    const int live = argc > 3 ? QByteArray(argv[1]).toInt() : 20000;
    const int movies = argc > 3 ? QByteArray(argv[2]).toInt() : 100000;
    const int series = argc > 3 ? QByteArray(argv[3]).toInt() : 30000;

    QThread serverThread;
    auto *panel = new testsupport::XtreamPanelDouble;
    testsupport::PanelCatalogueSize size;
    size.categories = 60;
    size.live = live;
    size.movies = movies;
    size.series = series;
    panel->generateCatalogue(size);
    panel->moveToThread(&serverThread);
    serverThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(panel, [&] { listening = panel->listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) {
        std::fprintf(stderr, "panel did not start\n");
        return 1;
    }
    const qint64 largestBody = warmUp(*panel);

    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.public_id = QStringLiteral("bench");
    playlist.name = QStringLiteral("Bench");
    playlist.url = panel->playlistUrl().toString();

    app::PlaylistSession::Config config;
    config.phasePauseMs = 0;
    config.guideConfig.firstValidationMs = 3600000;
    config.guideConfig.periodicCheckMs = 3600000;
    app::PlaylistSession session(nullptr, config, nullptr);

    QElapsedTimer clock;
    QList<QPair<QString, qint64>> titles;
    QObject::connect(&session, &app::PlaylistSession::phaseTitleChanged, &app,
                     [&](const QString &title) { titles.append({title, clock.elapsed()}); });
    bool ok = false;
    storage::PlaylistDb::ContentCountsByType after;
    QObject::connect(&session, &app::PlaylistSession::finished, &app,
                     [&](storage::PlaylistDb::ContentCountsByType, storage::PlaylistDb::ContentCountsByType counts,
                         const storage::SyncContentDiff &, qlonglong, bool, const QString &) {
                         ok = true;
                         after = counts;
                         app.quit();
                     });
    QObject::connect(&session, &app::PlaylistSession::failed, &app, [&](const QString &message, const QString &technical) {
        std::fprintf(stderr, "failed: %s %s\n", qPrintable(message), qPrintable(technical));
        app.quit();
    });

    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        const qint64 stall = sinceTick.elapsed() - 10;
        longestStall = std::max(longestStall, stall);
        if (stall > 50) // where the time went: compare with the log's clock
            std::fprintf(stderr, "stall of %lld ms ending %lld ms after the open\n", stall, clock.elapsed());
        sinceTick.restart();
    });

    const double baseline = benchfigure::statusMiB("VmRSS");
    benchfigure::resetPeak();
    clock.start();
    sinceTick.start();
    probe.start();
    session.open(playlist, true);
    app.exec();
    const qint64 total = clock.elapsed();
    probe.stop();
    const double peak = benchfigure::statusMiB("VmHWM");

    std::printf("catalogue: %d channels, %d movies, %d series, %d categories per section\n", live, movies, series,
                size.categories);
    std::printf("synced: %s; stored %d channels, %d movies, %d series\n", ok ? "yes" : "no", after.liveStreams,
                after.vodStreams, after.series);
    std::printf("total from open to summary: %lld ms\n", total);
    QList<QPair<QString, double>> phases;
    for (int i = 0; i < titles.size(); ++i) {
        const qint64 end = i + 1 < titles.size() ? titles.at(i + 1).second : total;
        phases.append({titles.at(i).first, double(end - titles.at(i).second)});
        std::printf("  %-16s %6lld ms\n", qPrintable(titles.at(i).first), end - titles.at(i).second);
    }
    std::printf("largest reply body: %.1f MiB\n", largestBody / 1048576.0);
    std::printf("peak memory: %.0f MiB (%.0f MiB above the %.0f MiB before the sync)\n", peak, peak - baseline,
                baseline);
    std::printf("longest stall of the 10 ms timer on the GUI thread: %lld ms\n", longestStall);

    const QString what = QStringLiteral("%1 channels, %2 movies, %3 series").arg(live).arg(movies).arg(series);
    benchfigure::emitTime(QStringLiteral("xtreamsync.total"), QStringLiteral("blocking Xtream Codes sync, ") + what,
                          double(total), {}, {}, {}, ok ? QString() : QStringLiteral("the sync failed"));
    int index = 0;
    for (const auto &phase : phases) {
        benchfigure::emitTime(QStringLiteral("xtreamsync.phase%1").arg(++index),
                              QStringLiteral("phase \"%1\"").arg(phase.first), phase.second);
    }
    benchfigure::emitTime(QStringLiteral("xtreamsync.stall"), QStringLiteral("longest GUI-thread stall during the sync"),
                          double(longestStall), {}, {}, kMaxGuiStallMs);
    benchfigure::emitMemory(QStringLiteral("xtreamsync.peak"), QStringLiteral("peak memory above the start of the sync"),
                            peak - baseline, largestBody / 1048576.0, QStringLiteral("largest reply body"),
                            kMaxBodyMultiple);

    session.reset();
    QMetaObject::invokeMethod(panel, [panel] { delete panel; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    return ok && longestStall <= kMaxGuiStallMs ? 0 : 1;
}
