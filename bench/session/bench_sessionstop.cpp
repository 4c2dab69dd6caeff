// Leaving a playlist while its catalogue is being written, through the playlist
// session as the window runs it: a switch to another playlist (reset, then the
// other playlist's open) and a quit (reset, then the session's end, as the
// window's close and its destruction run them), each started from the event
// loop at a known step of a large write. Figure: the longest stall of a GUI-thread
// event-loop pass from the switch or quit until it has run
// (bench/common/stallprobe.h), the worst over the steps, held to 100 ms. The
// window waits for the writer in none of it, so nothing of the machine's load
// on the writer is taken off. The same leaves on the playlist page's road are
// bench_pagewrites'.
//
// - M3U: 100,000 entries downloaded over a stored catalogue of 80,000 others
//   (every address new, so both change lists are full), with the writer's own
//   pauses; left while the file is prepared (its search index being made again),
//   while the import computes its change lists, in its clearing pause, among the
//   categories, among the channels and right after the last channel (the search
//   index and the commit).
// - Xtream Codes: 20,000 channels, 100,000 movies and 30,000 series synced over
//   the same stored catalogue; left when the movies are handed to the writer
//   (their change lists), among them, and after the last of them.
//
// Each left load must leave the stored catalogue as it was; the last load of
// each kind runs to its end and must store what was served.
// The lists are served by this program started with --serve, so that serving
// is no work of the measured thread.
//
// Usage: bench_sessionstop

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "../common/leavingcatalogue.h"
#include "../common/servingchild.h"

#include "playlist/entry.h"
#include "session/playlistsession.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/xtreampaneldouble.h"

using namespace Qt::StringLiterals;
using namespace leavingcatalogue;

namespace {

constexpr double kMaxGuiStallMs = 100.0;
constexpr int kStoredEntries = 80000;

app::PlaylistSession::Config sessionConfig()
{
    app::PlaylistSession::Config config;
    // The session's own pauses between steps are no part of the figure; the
    // writer keeps its own.
    config.phasePauseMs = 0;
    config.guideConfig.firstValidationMs = 3600000;
    config.guideConfig.periodicCheckMs = 3600000;
    return config;
}

// The stored counts and names of a playlist's file, over a connection of its own.
QString storedState(const QString &publicId)
{
    const QString name = u"bench_stop_probe"_s;
    QString state;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        if (db.open()) {
            for (const char *statement :
                 {"SELECT COUNT(*) FROM m3u_channels", "SELECT MAX(name) FROM m3u_channels",
                  "SELECT COUNT(*) FROM live_streams", "SELECT COUNT(*) FROM vod_streams",
                  "SELECT MAX(name) FROM vod_streams", "SELECT COUNT(*) FROM series",
                  "SELECT COUNT(*) FROM content_categories", "SELECT COUNT(*) FROM favorites"}) {
                QSqlQuery query(db);
                state +=
                    (query.exec(QString::fromLatin1(statement)) && query.next() ? query.value(0).toString() : u"?"_s)
                    + u'|';
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return state;
}

bool addFavourites(const QString &publicId)
{
    const QString name = u"bench_stop_writer"_s;
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        done = db.open()
               && QSqlQuery(db).exec(u"INSERT INTO favorites (type, xtream_id, name, url, added_at) SELECT 'live', "
                                     "id, name, url, 1 FROM m3u_channels WHERE sort_index < 20"_s);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

bool dropSearchIndex(const QString &publicId, const char *table)
{
    const QString name = u"bench_stop_index"_s;
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        done =
            db.open() && QSqlQuery(db).exec(QStringLiteral("DROP TABLE IF EXISTS %1_search").arg(QLatin1String(table)));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// Where a load is left: the session's signal that the step has come (through
// `arm`, which connects it and calls `reached` once), and a name.
struct Step {
    const char *name;
    std::function<void(app::PlaylistSession *, QObject *, std::function<void()>)> arm;
};

struct Outcome {
    double stallMs = 0;
    double wallMs = 0;
    bool left = false;
};

// Runs one load of `playlist` on a new session and leaves it at `step`: a switch
// (reset, then the other playlist opens) or a quit (reset, then the session's
// end). The stall is the longest event-loop pass from the leave to its end.
Outcome leaveAt(const ApiClient::Playlist &playlist, const ApiClient::Playlist &other, const Step &step, bool quit)
{
    auto session = std::make_unique<app::PlaylistSession>(nullptr, sessionConfig(), nullptr);
    Outcome outcome;
    QEventLoop loop;
    QObject context;
    benchprobe::StallProbe probe;
    QElapsedTimer wall;
    const auto leave = [&] {
        // From the event loop, as a click or the window's close comes.
        QTimer::singleShot(0, &context, [&] {
            if (outcome.left)
                return;
            outcome.left = true;
            probe.start();
            wall.start();
            session->reset();
            if (quit)
                session.reset();
            else
                session->open(other, false);
            outcome.wallMs = double(wall.nsecsElapsed()) / 1e6;
            probe.stopMs();
            // The leave is one pass of the loop, the longest: the window waits
            // for the writer in none of it.
            outcome.stallMs = probe.longestStallMs();
            loop.quit();
        });
    };
    step.arm(session.get(), &context, leave);
    QObject::connect(session.get(), &app::PlaylistSession::failed, &context, [&](const QString &message) {
        std::fprintf(stderr, "load failed before the step %s: %s\n", step.name, qPrintable(message));
        loop.quit();
    });
    QObject::connect(session.get(), &app::PlaylistSession::finished, &context, [&] {
        std::fprintf(stderr, "load finished before the step %s\n", step.name);
        loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(kLoadBoundMs);
    session->open(playlist, playlist.api_support);
    loop.exec();
    if (session)
        session->reset();
    return outcome;
}

Step onWorkerPhase(const char *name, const QString &title)
{
    return {name, [title](app::PlaylistSession *session, QObject *context, std::function<void()> reached) {
                QObject::connect(session, &app::PlaylistSession::workerPhaseChanged, context,
                                 [title, reached](const QString &phase) {
                                     if (phase == title)
                                         reached();
                                 });
            }};
}

Step onProgress(const char *name, const QString &key, int at)
{
    return {name, [key, at](app::PlaylistSession *session, QObject *context, std::function<void()> reached) {
                QObject::connect(session, &app::PlaylistSession::syncProgress, context,
                                 [key, at, reached](const QString &phase, int current, int total) {
                                     if (phase == key && current >= (at < 0 ? total : at) && total > 0)
                                         reached();
                                 });
            }};
}

// Runs the figure's steps, a switch and a quit at each, and emits the two
// figures: the worst stall over the steps.
void measure(const char *kind, const QString &what, const ApiClient::Playlist &playlist,
             const ApiClient::Playlist &other, const QList<Step> &steps, const QString &storedBefore)
{
    for (const bool quit : {false, true}) {
        QList<double> stalls;
        QStringList notes;
        for (const Step &step : steps) {
            const Outcome outcome = leaveAt(playlist, other, step, quit);
            benchfigure::check(outcome.left, QStringLiteral("%1: the load reached the step \"%2\"")
                                                 .arg(QLatin1String(kind), QLatin1String(step.name)));
            const QString state = storedState(playlist.public_id);
            benchfigure::check(state == storedBefore,
                               QStringLiteral("%1, left %2 %3: the stored catalogue as before (%4, was %5)")
                                   .arg(QLatin1String(kind), quit ? u"by a quit"_s : u"by a switch"_s,
                                        QLatin1String(step.name), state, storedBefore));
            stalls << outcome.stallMs;
            notes << QStringLiteral("%1 %2 ms (wall %3 ms)")
                         .arg(QLatin1String(step.name))
                         .arg(outcome.stallMs, 0, 'f', 1)
                         .arg(outcome.wallMs, 0, 'f', 1);
            std::printf("%s %s at %-24s stall %7.1f ms, wall %7.1f ms\n", kind, quit ? "quit  " : "switch", step.name,
                        outcome.stallMs, outcome.wallMs);
        }
        const double worst = benchfigure::worst(stalls);
        benchfigure::emitTime(
            QStringLiteral("sessionstop.%1.%2").arg(QLatin1String(kind), quit ? u"quit"_s : u"switch"_s),
            QStringLiteral("%1 during %2: the longest GUI-thread stall from the %1 until its wait "
                           "ends, worst of the steps")
                .arg(quit ? u"quit"_s : u"switch to another playlist"_s, what),
            worst, {}, {}, kMaxGuiStallMs, notes.join(u"; "_s));
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    testsupport::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--serve")
        return serve(app);
    QLoggingCategory::setFilterRules(u"*.debug=false\n*.info=false"_s);

    servingchild::Child server;
    const QList<QByteArray> urls = server.announced(2);
    if (urls.isEmpty()) {
        std::fprintf(stderr, "the lists are not served\n");
        return 1;
    }
    const QUrl listsUrl = QUrl::fromEncoded(urls.at(0));
    const QString panelUrl = QString::fromUtf8(urls.at(1));

    const ApiClient::Playlist other =
        playlistAt(9, u"benchstopother"_s, listsUrl.resolved(QUrl(u"/small.m3u"_s)).toString(), false);

    // M3U: a stored catalogue of 80,000 entries with live favourites.
    const ApiClient::Playlist m3u =
        playlistAt(1, u"benchstopm3u"_s, listsUrl.resolved(QUrl(u"/big.m3u"_s)).toString(), false);
    {
        storage::PlaylistDb db;
        storage::SyncWorker::Timing timing;
        timing.clearPauseMs = 0;
        timing.categoryPauseBudgetMs = 0;
        storage::SyncWorker worker(timing);
        QList<playlist::Entry> entries;
        for (int i = 0; i < kStoredEntries; ++i) {
            playlist::Entry entry;
            entry.setName(QStringLiteral("old channel %1").arg(i));
            entry.setUrl(QStringLiteral("http://streams.example/old/%1.ts").arg(i));
            entry.groupTitle = QStringLiteral("old group %1").arg(i % 300);
            entry.kind = playlist::Entry::Kind::Live;
            entries << entry;
        }
        bool stored = false;
        if (db.open(m3u.id, m3u.public_id)) {
            worker.attach(db.databasePath());
            stored = benchfuture::await(worker.importM3uPlaylist(entries)).success && db.setLastFullSyncAt(1);
            benchfuture::await(worker.release());
        }
        benchfigure::check(stored, u"the stored M3U catalogue was written"_s);
    }
    benchfigure::check(addFavourites(m3u.public_id), u"favourites were added"_s);
    settings::CacheSettings cache;
    cache.refreshOnEveryOpen = true;
    settings::saveCache(m3u.public_id, cache);
    // The identity the session stores on its first open.
    {
        app::PlaylistSession session(nullptr, sessionConfig(), nullptr);
        QEventLoop loop;
        QObject::connect(&session, &app::PlaylistSession::loadStarted, &loop, &QEventLoop::quit);
        session.open(m3u, false);
        loop.exec();
        session.reset();
    }
    const QString m3uBefore = storedState(m3u.public_id);
    std::printf("stored M3U catalogue: %s\n", qPrintable(m3uBefore));

    // Left while the file is prepared: its search index is made again there.
    const Step preparing{"the file preparation",
                         [&](app::PlaylistSession *, QObject *context, std::function<void()> reached) {
                             dropSearchIndex(m3u.public_id, "m3u_channels");
                             // The preparation of 80,000 names takes longer than this.
                             QTimer::singleShot(30, context, reached);
                         }};
    // Left once the import was handed to the writer, as it computes its change lists.
    const Step diffing{
        "the change lists", [](app::PlaylistSession *session, QObject *context, std::function<void()> reached) {
            QObject::connect(session, &app::PlaylistSession::parseFinished, context, [context, reached] {
                // The import is posted by a timer started after this signal.
                QTimer::singleShot(0, context, [context, reached] { QTimer::singleShot(0, context, reached); });
            });
        }};
    measure("m3u", QStringLiteral("an M3U import of %L1 entries over %L2").arg(kServedEntries).arg(kStoredEntries), m3u,
            other,
            {preparing, diffing, onWorkerPhase("the clearing pause", u"Clearing old cache"_s),
             onWorkerPhase("the categories", u"Saving categories"_s), onProgress("the channels", u"m3u"_s, 30000),
             onProgress("the last channel", u"m3u"_s, -1)},
            m3uBefore);
    benchfigure::check(loadToTheEnd(m3u, sessionConfig()), u"an M3U load left alone finishes"_s);
    const QString m3uAfter = storedState(m3u.public_id);
    benchfigure::check(m3uAfter.startsWith(QString::number(kServedEntries) + u'|'),
                       QStringLiteral("the M3U load left alone stored every entry (%1)").arg(m3uAfter));

    // Xtream Codes: the same catalogue synced once, then again.
    const ApiClient::Playlist xtream = playlistAt(2, u"benchstopxtream"_s, panelUrl, true);
    benchfigure::check(loadToTheEnd(xtream, sessionConfig()), u"the first Xtream Codes sync finishes"_s);
    settings::saveCache(xtream.public_id, cache);
    const QString xtreamBefore = storedState(xtream.public_id);
    std::printf("stored Xtream Codes catalogue: %s\n", qPrintable(xtreamBefore));
    const Step handed{
        "the movies handed over", [](app::PlaylistSession *session, QObject *context, std::function<void()> reached) {
            QObject::connect(session, &app::PlaylistSession::progressDeterminate, context, [reached](int, int total) {
                if (total == kMovies)
                    reached();
            });
        }};
    measure("xtream",
            QStringLiteral("an Xtream Codes sync of %L1 channels, %L2 movies and %L3 series")
                .arg(kLive)
                .arg(kMovies)
                .arg(kSeries),
            xtream, other,
            {handed, onProgress("the movies", u"vod"_s, 30000), onProgress("the last movie", u"vod"_s, -1)},
            xtreamBefore);
    benchfigure::check(loadToTheEnd(xtream, sessionConfig()), u"an Xtream Codes sync left alone finishes"_s);

    return benchfigure::exitStatus();
}
