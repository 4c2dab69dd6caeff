// The window's own writes to a catalogue that a sync is writing, on the road a
// person takes, through the playlist page (its session, browser and detail page):
//
// - film: a film plays in the detail page (its player on an engine that plays
//   nothing and reports a growing position, its place saved every 5 s by the
//   page's own timer) while the playlist updates behind the browser, a silent
//   Xtream Codes sync of 20,000 channels, 100,000 movies and 30,000 series over
//   the same stored catalogue. Figure: the longest GUI-thread stall of an
//   event-loop pass from the sync's start to its end (bench/common/stallprobe.h),
//   held to 100 ms; the places saved meanwhile are checked to be in the file.
// - leave: the page, its tab and category browsed, is left while a silent M3U
//   import of 100,000 entries runs over 80,000 stored: by a switch to another
//   playlist (the page releases the playlist and opens the other, as the window
//   switches), by the window's close (its writes stopped, the page released and
//   destroyed) and by SIGTERM (the program's handler, from the event loop, then
//   the close), each at a known step: among the categories, among the channels,
//   after the last channel, and in "Finishing up" (the full sync marked, the
//   writer's connection released). Figure per kind of leave: the longest stall
//   from the leave (the signal, for SIGTERM) through the next half second, worst
//   of the steps, held to 100 ms; the tab and category the page was left on are
//   checked to be in the file, and the stored catalogue whole.
//
// The lists are served by this program started with --serve, so that serving
// is no work of the measured thread.
//
// Usage: bench_pagewrites [film|leave]

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "../common/leavingcatalogue.h"
#include "../common/servingchild.h"

#include "app/terminatesignal.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/detail/detailpage.h"
#include "pages/playlist/playlistdetailpage.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/core/player.h"
#include "playlist/entry.h"
#include "session/playlistsession.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/fakevideoengine.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/xtreampaneldouble.h"
#include "xui/animations.h"
#include "xui/segmentedcontrol.h"

using namespace Qt::StringLiterals;
using namespace leavingcatalogue;
using xui::PlaylistDetailPage;

namespace {

constexpr double kMaxGuiStallMs = 100.0;
constexpr int kStoredEntries = 80000;
// After a leave, what it left behind (a deferred release, the answers of
// waiting writes) runs within this.
constexpr int kAfterLeaveMs = 500;

// The production session, but the guide never checks within the benchmark.
app::PlaylistSession::Config pageConfig()
{
    app::PlaylistSession::Config config;
    config.guideConfig.firstValidationMs = 3600000;
    config.guideConfig.periodicCheckMs = 3600000;
    return config;
}

// One value of a playlist's file, over a connection of its own.
QString stored(const QString &publicId, const QString &statement)
{
    const QString name = u"bench_page_writes_probe"_s;
    QString value = u"?"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        QSqlQuery query(db);
        if (db.open() && query.exec(statement) && query.next())
            value = query.value(0).toString();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Turns the event loop until `done` answers true, or the bound passes.
bool turnUntil(const std::function<bool()> &done, int boundMs = kLoadBoundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(1);
    }
    return true;
}

void turnFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// A stored catalogue that is due for a silent update: last synced two days ago.
void makeDue(const ApiClient::Playlist &playlist)
{
    settings::CacheSettings cache;
    cache.silentSync = true;
    settings::saveCache(playlist.public_id, cache);
    storage::PlaylistDb db;
    if (db.open(playlist.id, playlist.public_id))
        db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - 48 * 3600 * 1000LL);
    storage::CatalogueWriter::instance()->waitForWrites();
}

std::unique_ptr<PlaylistDetailPage> shownPage()
{
    auto page = std::make_unique<PlaylistDetailPage>(nullptr, pageConfig());
    page->resize(1280, 800);
    page->show();
    return page;
}

app::PlaylistSession *sessionOf(PlaylistDetailPage *page)
{
    return testsupport::named<app::PlaylistSession>(page, "playlistSession");
}

// ---- film ------------------------------------------------------------------------------

// A planted fault (benchplant.h): a write of the window's made the way it once
// was, directly on a connection of the GUI thread that waits up to 5 s for the
// writer's lock.
void writeDirectly(const QString &publicId, const QString &statement)
{
    const QString name = u"bench_planted_direct_write"_s;
    QSqlDatabase db =
        QSqlDatabase::contains(name) ? QSqlDatabase::database(name) : QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
    if (!db.isOpen()) {
        db.setDatabaseName(storage::PlaylistDb::databasePathFor(publicId));
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        db.open();
    }
    QSqlQuery query(db);
    if (!query.exec(statement))
        std::printf("planted write failed: %s\n", qPrintable(query.lastError().text()));
}

void closeDirectWrites()
{
    const QString name = u"bench_planted_direct_write"_s;
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
}

void film(const QString &panelUrl)
{
    const ApiClient::Playlist playlist = playlistAt(2, u"benchfilm"_s, panelUrl, true);
    benchfigure::check(loadToTheEnd(playlist, pageConfig()), u"the first Xtream Codes sync finishes"_s);
    makeDue(playlist);

    auto page = shownPage();
    app::PlaylistSession *session = sessionOf(page.get());
    bool started = false;
    bool finished = false;
    benchprobe::StallProbe probe;
    QObject::connect(session, &app::PlaylistSession::silentSyncStarted, page.get(), [&] { started = true; });
    QObject::connect(session, &app::PlaylistSession::silentSyncFinished, page.get(), [&] {
        finished = true;
        probe.stopMs();
    });
    page->openPlaylist(playlist, true);
    benchfigure::check(turnUntil([&] { return page->state() == PlaylistDetailPage::State::Browsing; }),
                       u"the stored catalogue shows"_s);

    // A film of the catalogue, opened and played.
    storage::PlaylistDb *db = session->database();
    const QList<storage::ContentRow> films = db->contentFor(-1, u"movie"_s, 0, 0, 1);
    benchfigure::check(films.size() == 1, u"a film is listed"_s);
    if (films.isEmpty())
        return;
    auto *browser = testsupport::named<xui::CategoryBrowserView>(page.get(), "CategoryBrowserView");
    emit browser->contentSelected(films.first());
    benchfigure::check(turnUntil([&] { return !page->detailPages().isEmpty(); }, 60000), u"the film's page opens"_s);
    if (page->detailPages().isEmpty())
        return;
    xui::DetailPage *detail = page->detailPages().constFirst();
    auto *engine = qobject_cast<testsupport::FakeVideoEngine *>(
        testsupport::named<player::VideoSurface>(detail->player(), "VideoSurface")->engine());
    emit detail->player()->playRequested();
    benchfigure::check(turnUntil([&] { return engine->count(u"play"_s) > 0; }, 60000), u"the film plays"_s);
    engine->announcePlaying();
    emit engine->durationChanged(7200.0);
    double position = 600.0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, page.get(), [&] {
        position += 0.25;
        emit engine->positionChanged(position);
    });
    clock.start(250);
    QTimer planted;
    if (benchplant::planted("pagewrites_direct_write")) {
        QObject::connect(&planted, &QTimer::timeout, page.get(), [&] {
            writeDirectly(playlist.public_id,
                          QStringLiteral("INSERT OR REPLACE INTO watch_progress (type, xtream_id, series_id, "
                                         "position_secs, duration_secs, updated_at) VALUES ('movie', %1, 0, %2, "
                                         "7200, %3)")
                              .arg(films.first().xtreamId)
                              .arg(int(position))
                              .arg(QDateTime::currentSecsSinceEpoch()));
        });
        planted.start(5000);
    }

    benchfigure::check(turnUntil([&] { return started; }, 120000), u"the silent sync starts"_s);
    probe.start();
    benchfigure::check(turnUntil([&] { return finished; }), u"the silent sync finishes"_s);
    clock.stop();
    planted.stop();
    closeDirectWrites();
    const double wall = double(probe.passes().isEmpty() ? 0 : probe.passes().constLast().endMs);
    const int placeBefore = int(position);
    detail->player()->stop();
    turnFor(200);
    storage::CatalogueWriter::instance()->waitForWrites();
    const int kept =
        stored(playlist.public_id, QStringLiteral("SELECT position_secs FROM watch_progress WHERE type = 'movie' AND "
                                                  "xtream_id = %1")
                                       .arg(films.first().xtreamId))
            .toInt();
    benchfigure::check(kept >= 600 && kept <= placeBefore + 1,
                       QStringLiteral("the place saved while the sync ran is in the file (%1)").arg(kept));
    std::printf("film: sync %.0f ms, longest stall %.1f ms (cpu %.1f ms, wall %.1f ms), place stored %d s\n", wall,
                probe.longestStallMs(), probe.longestCpuMs(), probe.longestWallMs(), kept);
    benchfigure::emitTime(u"pagewrites.film_during_sync"_s,
                          QStringLiteral("a film playing in the detail page, its place saved every 5 s, while the "
                                         "playlist updates silently (%L1 channels, %L2 movies, %L3 series): the "
                                         "longest GUI-thread stall from the sync's start to its end")
                              .arg(kLive)
                              .arg(kMovies)
                              .arg(kSeries),
                          probe.longestStallMs(), {}, {}, kMaxGuiStallMs,
                          QStringLiteral("its wall time %1 ms, CPU %2 ms; sync %3 ms")
                              .arg(probe.longestWallMs(), 0, 'f', 1)
                              .arg(probe.longestCpuMs(), 0, 'f', 1)
                              .arg(wall, 0, 'f', 0));
    page.reset();
}

// ---- leave -----------------------------------------------------------------------------

enum class Leave {
    Switch,
    Close,
    Terminate
};

const char *nameOf(Leave leave)
{
    switch (leave) {
    case Leave::Switch: return "switch";
    case Leave::Close: return "close";
    case Leave::Terminate: return "sigterm";
    }
    return "?";
}

// Where the import is left: the session's signal that the step has come.
struct Step {
    const char *name;
    std::function<void(app::PlaylistSession *, QObject *, std::function<void()>)> arm;
};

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

Step onProgress(const char *name, int at)
{
    return {name, [at](app::PlaylistSession *session, QObject *context, std::function<void()> reached) {
                QObject::connect(session, &app::PlaylistSession::syncProgress, context,
                                 [at, reached](const QString &phase, int current, int total) {
                                     if (phase == u"m3u"_s && current >= (at < 0 ? total : at) && total > 0)
                                         reached();
                                 });
            }};
}

Step onFinishingUp()
{
    return {"finishing up", [](app::PlaylistSession *session, QObject *context, std::function<void()> reached) {
                QObject::connect(session, &app::PlaylistSession::phaseTitleChanged, context,
                                 [reached](const QString &title) {
                                     if (title == u"Finishing up"_s)
                                         reached();
                                 });
            }};
}

struct LeaveOutcome {
    double stallMs = 0;
    double wallMs = 0;
    bool left = false;
};

// One round: the stored catalogue (a copy of `storedFile`) opened on a new page,
// its tab and category browsed while the silent import runs, left at `step`.
LeaveOutcome leaveAt(const ApiClient::Playlist &playlist, const ApiClient::Playlist &other, const QString &storedFile,
                     const Step &step, Leave leave)
{
    const QString path = storage::PlaylistDb::databasePathFor(playlist.public_id);
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    QFile::copy(storedFile, path);
    makeDue(playlist);

    LeaveOutcome outcome;
    auto page = shownPage();
    app::PlaylistSession *session = sessionOf(page.get());
    QObject context;
    benchprobe::StallProbe probe;
    QElapsedTimer wall;
    bool reached = false;
    bool done = false;
    static const bool writeFirst = benchplant::planted("pagewrites_write_before_stop");
    const auto closeWindow = [&] {
        // As the window's close and its destruction run them.
        page->stopWrites();
        page->releaseResources();
        page.reset();
        done = true;
    };
    step.arm(session, &context, [&] {
        if (reached)
            return;
        reached = true;
        // From the event loop, as a click or the signal comes.
        QTimer::singleShot(0, &context, [&] {
            outcome.left = true;
            probe.start();
            wall.start();
            if (writeFirst) {
                // The page's last tab written before the import is stopped.
                writeDirectly(playlist.public_id,
                              u"INSERT OR REPLACE INTO meta (key, value) VALUES ('bench_planted', 'live')"_s);
                closeDirectWrites();
            }
            switch (leave) {
            case Leave::Switch:
                page->releaseResources();
                page->openPlaylist(other, false);
                done = true;
                break;
            case Leave::Close: closeWindow(); break;
            case Leave::Terminate:
                app::quitOnTerminateSignal(&context, closeWindow);
                ::kill(::getpid(), SIGTERM);
                break;
            }
        });
    });
    page->openPlaylist(playlist, false);
    benchfigure::check(turnUntil([&] { return page->state() == PlaylistDetailPage::State::Browsing; }),
                       u"the stored catalogue shows"_s);
    // The person looks at the favourites, then at one group of channels.
    auto *browser = testsupport::named<xui::CategoryBrowserView>(page.get(), "CategoryBrowserView");
    auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
    emit rail->valueChanged(u"favorites"_s);
    emit rail->valueChanged(u"live"_s);
    auto *groups = testsupport::named<QListWidget>(browser, "browserCategoryList");
    turnUntil([&] { return !groups->findItems(u"old group 7"_s, Qt::MatchExactly).isEmpty(); }, 60000);
    const QList<QListWidgetItem *> group = groups->findItems(u"old group 7"_s, Qt::MatchExactly);
    if (!group.isEmpty())
        groups->setCurrentItem(group.first());

    benchfigure::check(turnUntil([&] { return done; }),
                       QStringLiteral("the import reached %1").arg(QLatin1String(step.name)));
    turnFor(kAfterLeaveMs);
    outcome.wallMs = double(wall.nsecsElapsed()) / 1e6;
    probe.stopMs();
    outcome.stallMs = probe.longestStallMs();
    page.reset();
    storage::CatalogueWriter::instance()->waitForWrites();
    return outcome;
}

void leaving(const QUrl &listsUrl)
{
    const ApiClient::Playlist other =
        playlistAt(9, u"benchleaveother"_s, listsUrl.resolved(QUrl(u"/small.m3u"_s)).toString(), false);
    const ApiClient::Playlist m3u =
        playlistAt(1, u"benchleave"_s, listsUrl.resolved(QUrl(u"/big.m3u"_s)).toString(), false);
    // The stored catalogue, kept aside as a file, with its identity and favourites.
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
        bool written = false;
        if (db.open(m3u.id, m3u.public_id)) {
            worker.attach(db.databasePath());
            written = benchfuture::await(worker.importM3uPlaylist(entries)).success;
            storage::PlaylistDb::PlaylistMeta identity;
            identity.name = m3u.name;
            identity.url = m3u.url;
            identity.kind = u"m3u"_s;
            written = written && db.setPlaylistMeta(identity);
            benchfuture::await(worker.release());
        }
        benchfigure::check(written, u"the stored M3U catalogue was written"_s);
    }
    storage::CatalogueWriter::instance()->waitForWrites();
    const QString storedFile = QDir::temp().filePath(u"bench_pagewrites_stored.sqlite"_s);
    QFile::remove(storedFile);
    benchfigure::check(QFile::copy(storage::PlaylistDb::databasePathFor(m3u.public_id), storedFile),
                       u"the stored catalogue is kept aside"_s);

    const QList<Step> steps = {onWorkerPhase("the categories", u"Saving categories"_s),
                               onProgress("the channels", 30000), onProgress("the last channel", -1), onFinishingUp()};
    for (const Leave leave : {Leave::Switch, Leave::Close, Leave::Terminate}) {
        QList<double> stalls;
        QStringList notes;
        for (const Step &step : steps) {
            const LeaveOutcome outcome = leaveAt(m3u, other, storedFile, step, leave);
            benchfigure::check(outcome.left, QStringLiteral("%1: the import reached %2")
                                                 .arg(QLatin1String(nameOf(leave)), QLatin1String(step.name)));
            const QString tab = stored(m3u.public_id, u"SELECT value FROM meta WHERE key = 'last_tab'"_s);
            const QString category =
                stored(m3u.public_id, u"SELECT c.name FROM meta m JOIN categories c ON c.id = CAST(m.value AS "
                                      "INTEGER) WHERE m.key = 'last_category:live'"_s);
            const QString channels = stored(m3u.public_id, u"SELECT COUNT(*) FROM m3u_channels"_s);
            const bool finishing = QLatin1String(step.name) == QLatin1String("finishing up");
            benchfigure::check(tab == u"live"_s && (finishing || category == u"old group 7"_s),
                               QStringLiteral("%1 at %2: the tab and category left on are stored (%3, %4)")
                                   .arg(QLatin1String(nameOf(leave)), QLatin1String(step.name), tab, category));
            benchfigure::check(channels == QString::number(finishing ? kServedEntries : kStoredEntries),
                               QStringLiteral("%1 at %2: the stored catalogue is whole (%3 channels)")
                                   .arg(QLatin1String(nameOf(leave)), QLatin1String(step.name), channels));
            stalls << outcome.stallMs;
            notes << QStringLiteral("%1 %2 ms (wall %3 ms)")
                         .arg(QLatin1String(step.name))
                         .arg(outcome.stallMs, 0, 'f', 1)
                         .arg(outcome.wallMs, 0, 'f', 1);
            std::printf("%-8s at %-18s stall %7.1f ms, wall %7.1f ms\n", nameOf(leave), step.name, outcome.stallMs,
                        outcome.wallMs);
        }
        const QString how = leave == Leave::Switch  ? u"a switch to another playlist"_s
                            : leave == Leave::Close ? u"the window's close"_s
                                                    : u"SIGTERM"_s;
        benchfigure::emitTime(QStringLiteral("pagewrites.leave_%1").arg(QLatin1String(nameOf(leave))),
                              QStringLiteral("%1 from a browsed playlist page during a silent M3U import of %L2 "
                                             "entries over %L3: the longest GUI-thread stall from the leave through "
                                             "the next half second, worst of the steps")
                                  .arg(how)
                                  .arg(kServedEntries)
                                  .arg(kStoredEntries),
                              benchfigure::worst(stalls), {}, {}, kMaxGuiStallMs, notes.join(u"; "_s));
    }
    QFile::remove(storedFile);
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    testsupport::TestEnvironment environment;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--serve") {
        QCoreApplication app(argc, argv);
        return serve(app);
    }
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(u"*.debug=false\n*.info=false"_s);
    xui::setAnimationsInstant(true);
    player::VideoSurface::setEngineFactory([](QWidget *parent) { return new testsupport::FakeVideoEngine(parent); });
    const QByteArray part = argc > 1 ? QByteArray(argv[1]) : QByteArray();

    servingchild::Child server;
    const QList<QByteArray> urls = server.announced(2);
    if (urls.isEmpty()) {
        std::fprintf(stderr, "the lists are not served\n");
        return 1;
    }
    if (part.isEmpty() || part == "leave")
        leaving(QUrl::fromEncoded(urls.at(0)));
    if (part.isEmpty() || part == "film")
        film(QString::fromUtf8(urls.at(1)));

    return benchfigure::exitStatus();
}
