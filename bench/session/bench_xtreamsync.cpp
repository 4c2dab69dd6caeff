// A full blocking sync of a large Xtream Codes account through the playlist
// session: 20,000 channels, 100,000 movies and 30,000 series with their
// categories, served by the panel double from a process of its own, with the
// pauses between phases set to 0. Prints the total, the time of each phase
// (request, mapping, conversion and write), the peak memory, and the longest
// stall of the GUI thread's event loop (bench/common/stallprobe.h), which must
// stay under 100 ms.
// The double is this program started with --serve, so the peak memory is the
// program's own and not the server's.
//
// Usage: bench_xtreamsync [live movies series]

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUrlQuery>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "../common/servingchild.h"

#include "session/playlistsession.h"
#include "support/testenvironment.h"
#include "support/xtreampaneldouble.h"
#include "util/allocator.h"

namespace {

constexpr double kMaxGuiStallMs = 100.0;
// Peak memory of the sync against its largest reply body.
constexpr double kMaxBodyMultiple = 4.0;

const QStringList kActions{QStringLiteral("get_live_categories"),   QStringLiteral("get_live_streams"),
                           QStringLiteral("get_vod_categories"),    QStringLiteral("get_vod_streams"),
                           QStringLiteral("get_series_categories"), QStringLiteral("get_series")};

// What the double serves: the largest reply body, the items of each list and
// their category links (each category above 0 of an item once, from its
// category_ids or else its category_id).
struct Served {
    qint64 largestBody = 0;
    QHash<QString, int> items; // by action
    QHash<QString, int> links; // by action
};

int categoryLinks(const QJsonArray &items)
{
    int links = 0;
    for (const QJsonValue &item : items) {
        QSet<int> ids;
        for (const QJsonValue &id : item[QStringLiteral("category_ids")].toArray()) {
            if (id.toVariant().toInt() > 0)
                ids.insert(id.toVariant().toInt());
        }
        if (ids.isEmpty() && item[QStringLiteral("category_id")].toVariant().toInt() > 0)
            ids.insert(item[QStringLiteral("category_id")].toVariant().toInt());
        links += int(ids.size());
    }
    return links;
}

// Asks the double for every list once, so that its own JSON generation is not
// part of the measured sync, and counts what each list holds.
Served warmUp(const QUrl &apiUrl)
{
    Served served;
    QNetworkAccessManager manager;
    for (const QString &action : kActions) {
        QUrl url = apiUrl;
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("action"), action);
        url.setQuery(query);
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->readAll();
        served.largestBody = std::max(served.largestBody, qint64(body.size()));
        const QJsonArray items = QJsonDocument::fromJson(body).array();
        served.items.insert(action, int(items.size()));
        served.links.insert(action, categoryLinks(items));
        reply->deleteLater();
    }
    return served;
}

constexpr int kCategories = 60;

// The child: serves the catalogue, prints the panel's API and playlist URLs on
// one line each, and ends when its standard input closes.
int serve(QCoreApplication &app, int live, int movies, int series)
{
    testsupport::XtreamPanelDouble panel;
    testsupport::PanelCatalogueSize size;
    size.categories = kCategories;
    size.live = live;
    size.movies = movies;
    size.series = series;
    panel.generateCatalogue(size);
    if (!panel.listen())
        return 1;
    return servingchild::serveUntilInputCloses(app, {panel.apiUrl().toEncoded(), panel.playlistUrl().toEncoded()});
}

} // namespace

int main(int argc, char **argv)
{
    testsupport::TestEnvironment environment;
    // The heap as the program sets it up: its thresholds decide how much of a
    // freed reply body is reused rather than taken fresh.
    util::keepLargeBuffersInHeap();
    QCoreApplication app(argc, argv);
    const bool serving = argc > 1 && QByteArray(argv[1]) == "--serve";
    const int first = serving ? 2 : 1;
    const bool sized = argc > first + 2;
    const int live = sized ? QByteArray(argv[first]).toInt() : 20000;
    const int movies = sized ? QByteArray(argv[first + 1]).toInt() : 100000;
    const int series = sized ? QByteArray(argv[first + 2]).toInt() : 30000;
    if (serving)
        return serve(app, live, movies, series);

    servingchild::Child server({QString::number(live), QString::number(movies), QString::number(series)});
    const QList<QByteArray> urls = server.announced(2);
    if (urls.isEmpty()) {
        std::fprintf(stderr, "panel did not start\n");
        return 1;
    }
    const QUrl apiUrl = QUrl::fromEncoded(urls.at(0));
    const QUrl playlistUrl = QUrl::fromEncoded(urls.at(1));
    const Served served = warmUp(apiUrl);
    const qint64 largestBody = served.largestBody;

    ApiClient::Playlist playlist;
    playlist.id = 1;
    playlist.public_id = QStringLiteral("bench");
    playlist.name = QStringLiteral("Bench");
    playlist.url = playlistUrl.toString();

    app::PlaylistSession::Config config;
    config.phasePauseMs = 0;
    config.guideConfig.firstValidationMs = 3600000;
    config.guideConfig.periodicCheckMs = 3600000;
    app::PlaylistSession session(nullptr, config, nullptr);

    QElapsedTimer clock;
    QList<QPair<QString, qint64>> titles;
    QObject::connect(&session, &app::PlaylistSession::phaseTitleChanged, &app, [&](const QString &title) {
        titles.append({title, clock.elapsed()});
    });
    bool ok = false;
    storage::PlaylistDb::ContentCountsByType before;
    storage::PlaylistDb::ContentCountsByType after;
    storage::SyncContentDiff diff;
    QObject::connect(&session, &app::PlaylistSession::finished, &app,
                     [&](storage::PlaylistDb::ContentCountsByType previous,
                         storage::PlaylistDb::ContentCountsByType counts, const storage::SyncContentDiff &changes,
                         qlonglong, bool, const QString &) {
                         ok = true;
                         before = previous;
                         after = counts;
                         diff = changes;
                         app.quit();
                     });
    QObject::connect(&session, &app::PlaylistSession::failed, &app,
                     [&](const QString &message, const QString &technical) {
                         std::fprintf(stderr, "failed: %s %s\n", qPrintable(message), qPrintable(technical));
                         app.quit();
                     });

    // Every pass of the event loop from the open to the summary, as a stall:
    // its wall time less the GUI thread's waits for a processor.
    benchprobe::StallProbe probe;

    const double baseline = benchfigure::statusMiB("VmRSS");
    benchfigure::resetPeak();
    clock.start();
    probe.start();
    session.open(playlist, true);
    app.exec();
    const qint64 total = clock.elapsed();
    probe.stopMs();
    // Where the time of the long passes went: compare with the log's clock.
    for (const benchprobe::StallProbe::Pass &pass : probe.passes()) {
        if (pass.stallMs > 50)
            std::fprintf(stderr,
                         "stall of %.1f ms (%.1f ms GUI-thread CPU, %.1f ms wall) ending %.0f ms after the open\n",
                         pass.stallMs, pass.cpuMs, pass.wallMs, pass.endMs);
    }
    const double peak = benchfigure::statusMiB("VmHWM");

    std::printf("catalogue: %d channels, %d movies, %d series, %d categories per section\n", live, movies, series,
                kCategories);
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
    std::printf("longest GUI-thread stall: %.1f ms (%lld passes of the event loop; the longest in CPU %.1f ms, "
                "in wall time %.1f ms)\n",
                probe.longestStallMs(), qlonglong(probe.passes().size()), probe.longestCpuMs(), probe.longestWallMs());

    const QString what = QStringLiteral("%1 channels, %2 movies, %3 series").arg(live).arg(movies).arg(series);
    benchfigure::emitTime(QStringLiteral("xtreamsync.total"), QStringLiteral("blocking Xtream Codes sync, ") + what,
                          double(total), {}, {}, {}, ok ? QString() : QStringLiteral("the sync failed"));
    int index = 0;
    for (const auto &phase : phases) {
        benchfigure::emitTime(QStringLiteral("xtreamsync.phase%1").arg(++index),
                              QStringLiteral("phase \"%1\"").arg(phase.first), phase.second);
    }
    benchfigure::emitTime(QStringLiteral("xtreamsync.stall"),
                          QStringLiteral("longest GUI-thread stall during the sync: the longest pass of the event "
                                         "loop, wall time less the thread's waits for a processor"),
                          probe.longestStallMs(), {}, {}, kMaxGuiStallMs, probe.summary());
    benchfigure::emitMemory(QStringLiteral("xtreamsync.peak"),
                            QStringLiteral("peak memory above the start of the sync"), peak - baseline,
                            largestBody / 1048576.0, QStringLiteral("largest reply body"), kMaxBodyMultiple);

    // The sync stored what the double served, every item of it new.
    benchfigure::check(ok, QStringLiteral("the sync finished"));
    const auto stored = [&](const char *kind, const char *action, int count, int added) {
        const int listed = served.items.value(QLatin1String(action));
        benchfigure::check(listed > 0 && count == listed && (added < 0 || added == listed),
                           QStringLiteral("%1: %2 served, %3 stored, %4 reported added")
                               .arg(QLatin1String(kind))
                               .arg(listed)
                               .arg(count)
                               .arg(added));
    };
    stored("channels", "get_live_streams", after.liveStreams, int(diff.live.added.size()));
    stored("movies", "get_vod_streams", after.vodStreams, int(diff.movies.added.size()));
    stored("series", "get_series", after.series, int(diff.series.added.size()));
    stored("channel categories", "get_live_categories", after.liveCategories, -1);
    stored("movie categories", "get_vod_categories", after.vodCategories, -1);
    stored("series categories", "get_series_categories", after.seriesCategories, -1);
    benchfigure::check(before.liveStreams == 0 && before.vodStreams == 0 && before.series == 0,
                       QStringLiteral("the catalogue was empty before the sync"));
    // Each item's category links, as served: the categories' lists show an item
    // through them.
    const auto linked = [&](const char *type, const char *action) {
        const int listed = served.links.value(QLatin1String(action));
        int count = -1;
        if (storage::PlaylistDb *db = session.database()) {
            QSqlQuery query(QSqlDatabase::database(db->connectionName(), false));
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM content_categories WHERE type = ?"));
            query.addBindValue(QLatin1String(type));
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
        benchfigure::check(
            listed > 0 && count == listed,
            QStringLiteral("%1 category links: %2 served, %3 stored").arg(QLatin1String(type)).arg(listed).arg(count));
    };
    linked("live", "get_live_streams");
    linked("movie", "get_vod_streams");
    linked("series", "get_series");

    session.reset();
    return benchfigure::exitStatus();
}
