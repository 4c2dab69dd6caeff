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
// - hearts: through the same sync, a series marked by the heart of its chip in
//   the search view, the favourite films cleared in the favourites tab and a
//   film marked by the heart of its detail page. Figure: the longest stall from
//   each click through the next 300 ms, worst of the three, held to 100 ms;
//   each is checked in the file once the sync is over.
// - leave: the page, its tab and category browsed, is left while a silent M3U
//   import of 100,000 entries runs over 80,000 stored, at a known step: among
//   the categories, among the channels, after the last channel, and in
//   "Finishing up". By a switch to another playlist (the page releases the
//   playlist and opens the other, as the window switches): the longest stall
//   from the leave through the next half second, worst of the steps, held to
//   100 ms. And in the program itself, run in a child process on an account
//   the serving child serves, by the window's close and by SIGTERM (the
//   program's own handler): the main thread's time from the leave to the end
//   of its process, less its waits for a processor, worst of the steps, held
//   to a second. The tab and category the page was left on are checked to be
//   in the file, and the stored catalogue whole.
//
// The lists are served by this program started with --serve, so that serving
// is no work of the measured thread.
//
// Usage: bench_pagewrites [film|hearts|leave]

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "../common/awaitfuture.h"
#include "../common/benchfigure.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "../common/leavingcatalogue.h"
#include "../common/servingchild.h"

#include "account/accountkeys.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/programmain.h"
#include "app/terminatesignal.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/browser/resultchip.h"
#include "pages/detail/detailpage.h"
#include "pages/playlist/playlistdetailpage.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/core/player.h"
#include "playlist/entry.h"
#include "session/playlistsession.h"
#include "settings/keys.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/fakevideoengine.h"
#include "support/accountservicedouble.h"
#include "support/layeranswers.h"
#include "support/localhttpserver.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "support/xtreampaneldouble.h"
#include "xui/animations.h"
#include "xui/favoritebutton.h"
#include "xui/layerhost.h"
#include "xui/segmentedcontrol.h"

using namespace Qt::StringLiterals;
using namespace leavingcatalogue;
using xui::PlaylistDetailPage;

namespace {

constexpr double kMaxGuiStallMs = 100.0;
// The program's quit, from the close or the signal to the end of its process:
// it read from 120 to 390 ms here (65 to 120 ms of it CPU), and from 1 to 5 s
// where the close waited for the writer before stopping the import.
constexpr double kMaxQuitMs = 1000.0;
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

// The stored catalogue of `playlist` put back as `storedFile` holds it, due for a
// silent update.
void restoreDue(const ApiClient::Playlist &playlist, const QString &storedFile)
{
    const QString path = storage::PlaylistDb::databasePathFor(playlist.public_id);
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    QFile::copy(storedFile, path);
    makeDue(playlist);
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

// ---- hearts ----------------------------------------------------------------------------

// The longest stall of the passes from `act` through the next `afterMs`.
double stallOf(const std::function<void()> &act, int afterMs = 300)
{
    benchprobe::StallProbe probe;
    probe.start();
    act();
    turnFor(afterMs);
    probe.stopMs();
    return probe.longestStallMs();
}

// A planted fault's write made where the program's click would make its own,
// from a filter on the widget: a press released on it.
class WriteOnRelease final : public QObject {
public:
    WriteOnRelease(QString publicId, QString statement, QObject *parent)
        : QObject(parent)
        , m_publicId(std::move(publicId))
        , m_statement(std::move(statement))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            writeDirectly(m_publicId, m_statement);
            closeDirectWrites();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_publicId;
    QString m_statement;
};

// While a silent Xtream Codes sync writes the catalogue: a series marked by the
// heart of its chip in the search view, the favourite films cleared in the
// favourites tab (its question answered "Clear"), and a film marked by the
// heart of its detail page. Figure: the longest stall from each click through
// the next 300 ms, worst of the three; each is checked in the file once the
// sync is over.
void hearts(const QString &panelUrl)
{
    const ApiClient::Playlist playlist = playlistAt(3, u"benchhearts"_s, panelUrl, true);
    benchfigure::check(loadToTheEnd(playlist, pageConfig()), u"the first Xtream Codes sync finishes"_s);
    makeDue(playlist);
    // Favourite films for the clearing, as a person marked them before.
    QList<storage::ContentRow> films;
    QList<storage::ContentRow> series;
    {
        storage::PlaylistDb db;
        if (db.open(playlist.id, playlist.public_id)) {
            films = db.contentFor(-1, u"movie"_s, 0, 0, 4);
            series = db.contentFor(-1, u"series"_s, 0, 0, 1);
            for (int i = 1; i < films.size(); ++i)
                db.addFavorite(films.at(i));
        }
        storage::CatalogueWriter::instance()->waitForWrites();
    }
    benchfigure::check(films.size() == 4 && series.size() == 1, u"films and a series are listed"_s);
    if (films.size() != 4 || series.size() != 1)
        return;

    auto page = shownPage();
    new xui::LayerHost(page.get());
    app::PlaylistSession *session = sessionOf(page.get());
    bool started = false;
    bool finished = false;
    QObject::connect(session, &app::PlaylistSession::silentSyncStarted, page.get(), [&] { started = true; });
    QObject::connect(session, &app::PlaylistSession::silentSyncFinished, page.get(), [&] { finished = true; });
    page->openPlaylist(playlist, true);
    benchfigure::check(turnUntil([&] { return page->state() == PlaylistDetailPage::State::Browsing; }),
                       u"the stored catalogue shows"_s);
    benchfigure::check(turnUntil([&] { return started; }, 120000), u"the silent sync starts"_s);
    // Into the sync's lists, the writer holding the file.
    turnFor(1000);
    const bool planted = benchplant::planted("pagewrites_direct_heart");
    const QString favourite = u"INSERT OR REPLACE INTO favorites (type, xtream_id, name, added_at) VALUES ('%1', %2, "
                              "'planted', 0)"_s;
    auto *browser = testsupport::named<xui::CategoryBrowserView>(page.get(), "CategoryBrowserView");
    auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
    QStringList notes;
    QList<double> stalls;

    // The search view's heart.
    emit rail->valueChanged(u"search"_s);
    turnFor(100);
    auto *field = testsupport::named<QLineEdit>(browser, "searchField");
    auto *debounce = testsupport::named<QTimer>(browser, "searchDebounceTimer");
    field->setText(series.first().name);
    if (debounce->isActive()) {
        debounce->stop();
        QMetaObject::invokeMethod(debounce, "timeout");
    }
    xui::ResultChip *chip = nullptr;
    turnUntil(
        [&] {
            // The favourites tab has a series column of its own: the one on screen.
            for (QWidget *column : browser->findChildren<QWidget *>(u"seriesColumn"_s)) {
                if (!column->isVisible())
                    continue;
                for (xui::ResultChip *each : column->findChildren<xui::ResultChip *>())
                    if (each->isVisible() && each->itemId() == series.first().xtreamId)
                        chip = each;
            }
            return chip != nullptr;
        },
        60000);
    benchfigure::check(chip != nullptr, u"the series' chip is found"_s);
    if (chip) {
        if (planted)
            chip->installEventFilter(
                new WriteOnRelease(playlist.public_id, favourite.arg(u"series"_s).arg(series.first().xtreamId), chip));
        const double stall =
            stallOf([chip] { QTest::mouseClick(chip, Qt::LeftButton, {}, chip->actionRect().center()); });
        stalls << stall;
        notes << u"search view's heart %1 ms"_s.arg(stall, 0, 'f', 1);
    }

    // The favourites tab's clearing of the films.
    emit rail->valueChanged(u"favorites"_s);
    turnFor(200);
    QWidget *movies = nullptr;
    for (QWidget *column : browser->findChildren<QWidget *>(u"moviesColumn"_s))
        if (column->isVisible())
            movies = column;
    auto *clear = movies ? movies->findChild<QAbstractButton *>(u"columnClearButton"_s) : nullptr;
    benchfigure::check(clear != nullptr, u"the favourite films' clear button is found"_s);
    if (clear) {
        if (planted)
            QObject::connect(clear, &QAbstractButton::clicked, page.get(), [&] {
                writeDirectly(playlist.public_id, u"DELETE FROM favorites WHERE type = 'movie'"_s);
                closeDirectWrites();
            });
        testsupport::LayerAnswers answers;
        answers.next().click(u"Clear"_s);
        const double stall = stallOf([clear] { clear->click(); });
        benchfigure::check(answers.presented() == 1, u"the clearing asked first"_s);
        stalls << stall;
        notes << u"clearing the favourite films %1 ms"_s.arg(stall, 0, 'f', 1);
    }

    // The detail page's heart.
    emit rail->valueChanged(u"movies"_s);
    emit browser->contentSelected(films.first());
    benchfigure::check(turnUntil([&] { return !page->detailPages().isEmpty(); }, 60000), u"the film's page opens"_s);
    if (!page->detailPages().isEmpty()) {
        xui::DetailPage *detail = page->detailPages().constFirst();
        auto *heart = testsupport::named<xui::FavoriteButton>(detail, "DetailFavoriteButton");
        turnUntil([heart] { return heart->isEnabled() && heart->isVisible(); }, 60000);
        if (planted)
            QObject::connect(heart, &xui::FavoriteButton::favoriteToggled, page.get(), [&] {
                writeDirectly(playlist.public_id, favourite.arg(u"movie"_s).arg(films.first().xtreamId));
                closeDirectWrites();
            });
        const double stall = stallOf([heart] { QTest::mouseClick(heart, Qt::LeftButton); });
        stalls << stall;
        notes << u"detail page's heart %1 ms"_s.arg(stall, 0, 'f', 1);
    }
    benchfigure::check(!finished, u"the clicks were made while the sync ran"_s);

    benchfigure::check(turnUntil([&] { return finished; }), u"the silent sync finishes"_s);
    storage::CatalogueWriter::instance()->waitForWrites();
    const auto count = [&playlist](const QString &where) {
        return stored(playlist.public_id, u"SELECT COUNT(*) FROM favorites WHERE "_s + where).toInt();
    };
    benchfigure::check(count(u"type = 'series' AND xtream_id = %1"_s.arg(series.first().xtreamId)) == 1,
                       u"the series marked in the search view is a favourite in the file"_s);
    benchfigure::check(count(u"type = 'movie'"_s) == 1
                           && count(u"type = 'movie' AND xtream_id = %1"_s.arg(films.first().xtreamId)) == 1,
                       u"the favourite films were cleared and the film marked on its page is the one left"_s);
    for (const QString &note : std::as_const(notes))
        std::printf("hearts: %s\n", qPrintable(note));
    benchfigure::emitTime(u"pagewrites.hearts_during_sync"_s,
                          QStringLiteral("the search view's heart, the clearing of the favourite films and the "
                                         "detail page's heart, each clicked while the playlist updates silently "
                                         "(%L1 channels, %L2 movies, %L3 series): the longest GUI-thread stall from "
                                         "a click through the next 300 ms, worst of the three")
                              .arg(kLive)
                              .arg(kMovies)
                              .arg(kSeries),
                          benchfigure::worst(stalls), {}, {}, kMaxGuiStallMs, notes.join(u"; "_s));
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
                     const Step &step)
{
    restoreDue(playlist, storedFile);

    LeaveOutcome outcome;
    auto page = shownPage();
    app::PlaylistSession *session = sessionOf(page.get());
    QObject context;
    benchprobe::StallProbe probe;
    QElapsedTimer wall;
    bool reached = false;
    bool done = false;
    static const bool writeFirst = benchplant::planted("pagewrites_write_before_stop");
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
            // As the window switches: the page lets go of the playlist, then opens the next.
            page->releaseResources();
            page->openPlaylist(other, false);
            done = true;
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

// ---- quit: the program's own close and SIGTERM to the end of its process ----------------

// The account the window signs in with, served by the serving child: its base
// URL, a session token and the keys its replies are signed with.
struct Account {
    QString baseUrl;
    QString token;
    QHash<QString, QByteArray> keyRing;
};

constexpr char kAccountVariable[] = "OMBRIX_BENCH_ACCOUNT";

QByteArray accountLine(const testsupport::AccountServiceDouble &service, const QString &token)
{
    QJsonObject keys;
    const QHash<QString, QByteArray> ring = service.keyRing();
    for (auto it = ring.constBegin(); it != ring.constEnd(); ++it)
        keys.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    return QJsonDocument(QJsonObject{{u"url"_s, service.baseUrl()}, {u"token"_s, token}, {u"keys"_s, keys}})
        .toJson(QJsonDocument::Compact);
}

Account accountFrom(const QByteArray &line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    Account account;
    account.baseUrl = object.value(u"url"_s).toString();
    account.token = object.value(u"token"_s).toString();
    const QJsonObject keys = object.value(u"keys"_s).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it)
        account.keyRing.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return account;
}

// The account client on the served account: its server as the fallback, its
// keys, and a failover whose name lookup finds nothing, so that no request
// leaves 127.0.0.1.
ApiClient::Config accountConfig(const Account &account)
{
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = account.baseUrl;
    config.keyRing = account.keyRing;
    config.endpoints.acceptBaseUrl = [](const QUrl &url) { return url.host() == u"127.0.0.1"_s; };
    config.endpoints.dohUrl = QUrl(account.baseUrl + u"/no-dns"_s);
    config.endpoints.txtLookup = [](const QString &, const QHostAddress &, QObject *owner,
                                    std::function<void(const net::EndpointResolver::TxtAnswer &)> done) {
        net::EndpointResolver::TxtAnswer answer;
        answer.error = u"no answer"_s;
        QTimer::singleShot(0, owner, [done, answer] { done(answer); });
    };
    return config;
}

// The serving child's account: the M3U playlist of the leave figures, its
// catalogue at /big.m3u, and a session for the window.
QList<QByteArray> serveAccount(QObject *owner, const QUrl &lists)
{
    auto *service = new testsupport::AccountServiceDouble(owner);
    if (!service->listen())
        return {};
    service->addPlaylist({{u"id"_s, 1},
                          {u"public_id"_s, u"benchleave"_s},
                          {u"name"_s, u"benchleave"_s},
                          {u"url"_s, lists.resolved(QUrl(u"/big.m3u"_s)).toString()},
                          {u"api_support"_s, false}});
    return {accountLine(*service, service->issueToken())};
}

// One reading of the calling thread's clocks, in ns.
struct Moment {
    qint64 wallNs = 0;
    qint64 queueNs = 0;
    qint64 cpuNs = 0;
};

Moment momentNow()
{
    return {benchprobe::detail::monotonicNs(), std::max<qint64>(benchprobe::detail::runQueueWaitNs(), 0),
            benchprobe::detail::threadCpuNs()};
}

// The window's process: when the leave began, on its main thread.
Moment g_left;
bool g_hasLeft = false;

// The last thing the window's process does on its main thread: after the
// program's own end (the window's close, the event loop's end, the media
// workers' and the logger's shutdown, the application's post-routines, the
// catalogue writer's and the guide's ends, every static object's end), it
// tells the benchmark when the leave began and when it got here.
void reportEnd()
{
    if (!g_hasLeft)
        return;
    const Moment end = momentNow();
    std::printf("@quit %lld %lld %lld %lld %lld %lld\n", (long long)g_left.wallNs, (long long)g_left.queueNs,
                (long long)g_left.cpuNs, (long long)end.wallNs, (long long)end.queueNs, (long long)end.cpuNs);
    std::fflush(stdout);
}

// A planted fault (benchplant.h): the window's close waits for the writer
// first, as a write of the last tab made directly on a connection of the GUI
// thread that waits up to 5 s for the writer's lock.
class CloseWaitsForWriter final : public QObject {
public:
    explicit CloseWaitsForWriter(QString publicId, QObject *parent)
        : QObject(parent)
        , m_publicId(std::move(publicId))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && !m_done) {
            m_done = true;
            writeDirectly(m_publicId, u"INSERT OR REPLACE INTO meta (key, value) VALUES ('last_tab', 'live')"_s);
            closeDirectWrites();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_publicId;
    bool m_done = false;
};

const QList<Step> &leaveSteps()
{
    static const QList<Step> steps = {onWorkerPhase("the categories", u"Saving categories"_s),
                                      onProgress("the channels", 30000), onProgress("the last channel", -1),
                                      onFinishingUp()};
    return steps;
}

// The window's process: bench_pagewrites --window close|sigterm STEP. The
// program itself (app::runProgram) on the served account; from its event loop
// a driver of the benchmark's opens the playlist from the dashboard, browses
// its tab and category, and at the step closes the window or sends the process
// SIGTERM. Nothing of the benchmark's runs after that but reportEnd().
int windowProcess(int argc, char **argv)
{
    const Leave leave = QByteArray(argv[2]) == "close" ? Leave::Close : Leave::Terminate;
    const int stepIndex = QByteArray(argv[3]).toInt();
    std::atexit(reportEnd);
    // The benchmark's private home, in the benchmark's test mode.
    QStandardPaths::setTestModeEnabled(true);
    return app::runProgram(argc, argv, [leave, stepIndex](QString *error) -> std::optional<ApiClient::Config> {
        const Account account = accountFrom(qgetenv(kAccountVariable));
        if (account.baseUrl.isEmpty() || stepIndex < 0 || stepIndex >= leaveSteps().size()) {
            *error = u"no account served"_s;
            return std::nullopt;
        }
        // Called once the application object exists: the driver starts with
        // the event loop.
        auto *driver = new QTimer(QCoreApplication::instance());
        driver->setObjectName(u"benchWindowDriver"_s);
        auto stage = std::make_shared<int>(0);
        QObject::connect(driver, &QTimer::timeout, driver, [driver, stage, leave, stepIndex] {
            AppWindow *window = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *found = qobject_cast<AppWindow *>(widget))
                    window = found;
            }
            if (!window)
                return;
            auto *dashboard = window->findChild<DashboardPage *>(u"DashboardPage"_s);
            auto *page = window->findChild<PlaylistDetailPage *>();
            if (*stage == 0) {
                if (!dashboard || dashboard->playlists().isEmpty())
                    return;
                const ApiClient::Playlist playlist = dashboard->playlists().constFirst();
                dashboard->openPlaylist(playlist.id);
                page = window->findChild<PlaylistDetailPage *>();
                app::PlaylistSession *session = page ? sessionOf(page) : nullptr;
                if (!session) {
                    std::fprintf(stderr, "window: the playlist page did not open\n");
                    QCoreApplication::exit(3);
                    return;
                }
                if (benchplant::planted("pagewrites_close_waits"))
                    window->installEventFilter(new CloseWaitsForWriter(playlist.public_id, window));
                auto reached = std::make_shared<bool>(false);
                leaveSteps().at(stepIndex).arm(session, driver, [driver, window, reached, leave] {
                    if (*reached)
                        return;
                    *reached = true;
                    driver->stop();
                    // From the event loop, as a click or the signal comes.
                    QTimer::singleShot(0, window, [window, leave] {
                        g_left = momentNow();
                        g_hasLeft = true;
                        if (leave == Leave::Close)
                            window->close();
                        else
                            ::kill(::getpid(), SIGTERM);
                    });
                });
                *stage = 1;
                return;
            }
            if (!page)
                return;
            auto *browser = page->findChild<xui::CategoryBrowserView *>(u"CategoryBrowserView"_s);
            if (*stage == 1) {
                if (page->state() != PlaylistDetailPage::State::Browsing || !browser)
                    return;
                // The person looks at the favourites, then at one group of channels.
                auto *rail = testsupport::named<xui::SegmentedControl>(browser, "browserTabRail");
                emit rail->valueChanged(u"favorites"_s);
                emit rail->valueChanged(u"live"_s);
                *stage = 2;
                return;
            }
            if (*stage == 2) {
                auto *groups = browser->findChild<QListWidget *>(u"browserCategoryList"_s);
                const QList<QListWidgetItem *> group =
                    groups ? groups->findItems(u"old group 7"_s, Qt::MatchExactly) : QList<QListWidgetItem *>();
                if (group.isEmpty())
                    return;
                groups->setCurrentItem(group.first());
                *stage = 3;
            }
        });
        driver->start(20);
        return accountConfig(account);
    });
}

struct QuitOutcome {
    bool ended = false;
    double stallMs = 0;
    double cpuMs = 0;
    double wallMs = 0;
    double reapedMs = 0;
};

// One round: the stored catalogue restored, the window's process started on
// it, left at `step`; its leave measured to the end of its process.
QuitOutcome quitAt(const ApiClient::Playlist &playlist, const QString &storedFile, int step, Leave leave,
                   const QByteArray &account)
{
    restoreDue(playlist, storedFile);

    QuitOutcome outcome;
    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kAccountVariable), QString::fromLatin1(account));
    window.setProcessEnvironment(environment);
    const QString errors = QDir::temp().filePath(u"bench_pagewrites_window.err"_s);
    window.setStandardErrorFile(errors);
    window.start(QCoreApplication::applicationFilePath(),
                 {u"--window"_s, QString::fromLatin1(nameOf(leave)), QString::number(step)});
    const bool finished = window.waitForFinished(kLoadBoundMs);
    const qint64 reapedNs = benchprobe::detail::monotonicNs();
    if (!finished) {
        window.kill();
        window.waitForFinished(10000);
    }
    const QList<QByteArray> lines = window.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("@quit "))
            continue;
        const QList<QByteArray> fields = line.mid(6).split(' ');
        if (fields.size() != 6)
            continue;
        const auto at = [&fields](int i) { return fields.at(i).toLongLong(); };
        outcome.wallMs = double(at(3) - at(0)) / 1e6;
        outcome.stallMs = double((at(3) - at(0)) - (at(4) - at(1))) / 1e6;
        outcome.cpuMs = double(at(5) - at(2)) / 1e6;
        outcome.reapedMs = double(reapedNs - at(0)) / 1e6;
        outcome.ended = finished && window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0;
    }
    if (!outcome.ended) {
        QFile log(errors);
        const QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll().right(4000) : QByteArray();
        std::fprintf(stderr, "the window's process at %s did not end cleanly (exit %d):\n%s\n",
                     leaveSteps().at(step).name, window.exitCode(), text.constData());
    }
    return outcome;
}

// The settings a person's window runs with here: signed in, past the first
// run's welcome, and no question before quitting (the question is a dialog of
// its own; what is measured is the quit once it is decided).
void prepareWindowSettings(const Account &account)
{
    QSettings settings;
    settings.setValue(accountkeys::kAccessToken, account.token);
    settings.setValue(QLatin1String(app::keys::kOnboardingDone), true);
    settings.setValue(QLatin1String(settings::keys::general::kConfirmBeforeQuit), false);
    settings.sync();
}

void leaving(const QUrl &listsUrl, const QByteArray &account)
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

    const QList<Step> &steps = leaveSteps();
    const Account signedIn = accountFrom(account);
    prepareWindowSettings(signedIn);
    for (const Leave leave : {Leave::Switch, Leave::Close, Leave::Terminate}) {
        QList<double> stalls;
        QStringList notes;
        for (int s = 0; s < steps.size(); ++s) {
            const Step &step = steps.at(s);
            double stallMs = 0;
            QString note;
            if (leave == Leave::Switch) {
                const LeaveOutcome outcome = leaveAt(m3u, other, storedFile, step);
                benchfigure::check(outcome.left, QStringLiteral("%1: the import reached %2")
                                                     .arg(QLatin1String(nameOf(leave)), QLatin1String(step.name)));
                stallMs = outcome.stallMs;
                note = QStringLiteral("%1 %2 ms (wall %3 ms)")
                           .arg(QLatin1String(step.name))
                           .arg(outcome.stallMs, 0, 'f', 1)
                           .arg(outcome.wallMs, 0, 'f', 1);
            } else {
                const QuitOutcome outcome = quitAt(m3u, storedFile, s, leave, account);
                benchfigure::check(outcome.ended,
                                   QStringLiteral("%1 at %2: the window's process ended by itself with exit code 0")
                                       .arg(QLatin1String(nameOf(leave)), QLatin1String(step.name)));
                stallMs = outcome.stallMs;
                note = QStringLiteral("%1 %2 ms (CPU %3 ms, wall %4 ms, reaped %5 ms)")
                           .arg(QLatin1String(step.name))
                           .arg(outcome.stallMs, 0, 'f', 1)
                           .arg(outcome.cpuMs, 0, 'f', 1)
                           .arg(outcome.wallMs, 0, 'f', 1)
                           .arg(outcome.reapedMs, 0, 'f', 1);
            }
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
            stalls << stallMs;
            notes << note;
            std::printf("%-8s at %s\n", nameOf(leave), qPrintable(note));
        }
        if (leave == Leave::Switch) {
            benchfigure::emitTime(u"pagewrites.leave_switch"_s,
                                  QStringLiteral("a switch to another playlist from a browsed playlist page during a "
                                                 "silent M3U import of %L1 entries over %L2: the longest GUI-thread "
                                                 "stall from the leave through the next half second, worst of the "
                                                 "steps")
                                      .arg(kServedEntries)
                                      .arg(kStoredEntries),
                                  benchfigure::worst(stalls), {}, {}, kMaxGuiStallMs, notes.join(u"; "_s));
            continue;
        }
        benchfigure::emitTime(
            QStringLiteral("pagewrites.quit_%1").arg(QLatin1String(nameOf(leave))),
            QStringLiteral("%1 in the program's window on a browsed playlist during a silent M3U import of %L2 "
                           "entries over %L3: the main thread's time from the leave to the end of the process, less "
                           "its waits for a processor, worst of the steps")
                .arg(leave == Leave::Close ? u"the window's close"_s : u"SIGTERM"_s)
                .arg(kServedEntries)
                .arg(kStoredEntries),
            benchfigure::worst(stalls), {}, {}, kMaxQuitMs, notes.join(u"; "_s));
    }
    QFile::remove(storedFile);
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 3 && QByteArray(argv[1]) == "--window")
        return windowProcess(argc, argv);
    testsupport::TestEnvironment environment;
    // The settings in the program's own format, which the window's process reads.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && QByteArray(argv[1]) == "--serve") {
        QCoreApplication app(argc, argv);
        return serve(app, serveAccount);
    }
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(u"*.debug=false\n*.info=false"_s);
    xui::setAnimationsInstant(true);
    player::VideoSurface::setEngineFactory([](QWidget *parent) { return new testsupport::FakeVideoEngine(parent); });
    const QByteArray part = argc > 1 ? QByteArray(argv[1]) : QByteArray();

    servingchild::Child server;
    const QList<QByteArray> urls = server.announced(3);
    if (urls.isEmpty()) {
        std::fprintf(stderr, "the lists are not served\n");
        return 1;
    }
    if (part.isEmpty() || part == "leave")
        leaving(QUrl::fromEncoded(urls.at(0)), urls.at(2));
    if (part.isEmpty() || part == "film")
        film(QString::fromUtf8(urls.at(1)));
    if (part.isEmpty() || part == "hearts")
        hearts(QString::fromUtf8(urls.at(1)));

    return benchfigure::exitStatus();
}
