// Timing of the catalogue reads over a generated large catalogue: 200,000 movies,
// 30,000 series, 20,000 live channels and 500,000 guide programmes. Prints the
// median of several runs per query in milliseconds. Searches stand beside the
// plain query of the same shape (every folded name compared with LIKE, the same
// rows in the same order read out, no category names, no filter) and are held
// to a frame's 16 ms; deep pages beside the first page of the
// same order, each read marked where it exceeds the GUI thread's 100 ms budget.

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "../common/benchcatalogue.h"
#include "../common/benchfigure.h"
#include "storage/playlistdb.h"

using storage::PlaylistDb;

namespace {

// The sizes are tied together in places: the guide rows are spread evenly over the channels,
// 500,000 / 20,000 = 25 each, so a programme count that is no multiple of the channels loses its
// remainder, and the final check compares against the full channel count.
constexpr int kMovies = 200000;
constexpr int kSeries = 30000;
constexpr int kChannels = 20000;
constexpr int kProgrammes = 500000;
constexpr int kVodCategories = 60;
// Odd, so that the sorted times have a true middle: index 5 / 2 = 2, with two runs on either side.
constexpr int kRuns = 5;
constexpr double kGuiBudgetMs = 100.0;
// What one search may take on the GUI thread: a frame.
constexpr double kSearchBudgetMs = 16.0;

// Runs fn kRuns times and times each run on its own. The median keeps one slow run, such as a
// first one with cold caches, from moving the figure. What fn returns is dropped, so callers that
// need a result assign it to a captured variable, which then holds the value of the last run.
template <typename Fn>
double medianMs(Fn fn)
{
    QList<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        fn();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // A private home: standard paths in test mode live under HOME. An optional
    // argument names a folder that keeps the generated catalogue.
    QTemporaryDir home;
    // Has to come before anything asks for a standard path, and so before the catalogue is opened
    // below. The temporary folder is removed when home is destroyed; db is declared after it and
    // is therefore destroyed first.
    qputenv("HOME", argc > 1 ? QByteArray(argv[1]) : home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Velmor Technology"_qs);
    QCoreApplication::setApplicationName(u"Ombrix Player Bench"_qs);
    QTextStream out(stdout);

    PlaylistDb db;
    if (!db.open(1, u"bench"_qs)) {
        out << "cannot open the catalogue\n";
        return 1;
    }
    // A fixed seed gives the same rows on every run, which keeps figures comparable. All rows draw
    // from this one sequence, so adding, removing or reordering a draw below changes every row
    // after it.
    QRandomGenerator random(42);
    QElapsedTimer build;
    build.start();
    // Takes the connection db already holds, by its name; false keeps Qt from opening it here. The
    // rows below draw their categories from 1 to 60.
    benchcatalogue::insertCategories(QSqlDatabase::database(db.connectionName(), false), kVodCategories);
    QList<storage::VodStreamRow> movies;
    movies.reserve(kMovies);
    for (int i = 1; i <= kMovies; ++i) {
        storage::VodStreamRow row;
        row.stream_id = i;
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        // Milliseconds, on whole seconds, from 1,500,000,000,000 to 1,699,999,999,000. The LL
        // matters: up to 199,999,999 * 1000 does not fit in a 32-bit int.
        row.added = 1500000000000LL + random.bounded(200000000) * 1000LL;
        // About one movie in ten keeps the row's default rating; the others get 0.0 to 9.9 in
        // steps of 0.1.
        if (random.bounded(10) != 0)
            row.rating = random.bounded(100) / 10.0;
        const int category = 1 + static_cast<int>(random.bounded(kVodCategories));
        row.category_id = category;
        // About one movie in four gets a second category. It is drawn without regard to the first,
        // so once in 60 such draws the list names the same category twice.
        row.category_ids = random.bounded(4) == 0
                               ? QList<int>{category, 1 + static_cast<int>(random.bounded(kVodCategories))}
                               : QList<int>{category};
        movies << row;
    }
    db.upsertVodStreams(movies);
    QList<storage::SeriesRow> series;
    for (int i = 1; i <= kSeries; ++i) {
        storage::SeriesRow row;
        row.series_id = i;
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        row.last_modified = 1500000000000LL + random.bounded(200000000) * 1000LL;
        row.rating = random.bounded(100) / 10.0;
        row.category_ids = QList<int>{1 + static_cast<int>(random.bounded(kVodCategories))};
        series << row;
    }
    db.upsertSeries(series);
    QList<storage::LiveStreamRow> channels;
    for (int i = 1; i <= kChannels; ++i) {
        storage::LiveStreamRow row;
        row.stream_id = i;
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        // The key to the guide: the programmes inserted below carry the same "ch1" to "ch20000" as
        // their channel_id.
        row.epg_channel_id = QStringLiteral("ch%1").arg(i);
        row.category_ids = QList<int>{1 + static_cast<int>(random.bounded(kVodCategories))};
        channels << row;
    }
    db.upsertLiveStreams(channels);
    {
        // The block ends the insert query and this connection handle before the reads are timed.
        // One transaction spans all 500,000 inserts; without it each would be committed on its
        // own, which makes the build far slower.
        QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
        connection.transaction();
        QSqlQuery insert(connection);
        insert.prepare(u"INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) VALUES (?, ?, ?, ?)"_qs);
        const int perChannel = kProgrammes / kChannels;
        const qint64 base = 1700000000;
        for (int c = 1; c <= kChannels; ++c) {
            const QString channel = QStringLiteral("ch%1").arg(c);
            // Half-hour programmes without gaps: number p runs from base + p * 1800 to base + (p +
            // 1) * 1800 seconds. With 25 of them each channel is covered for 45,000 seconds, or
            // 12.5 hours, from base.
            for (int p = 0; p < perChannel; ++p) {
                insert.bindValue(0, channel);
                insert.bindValue(1, base + p * 1800);
                insert.bindValue(2, base + (p + 1) * 1800);
                insert.bindValue(3, QStringLiteral("Programme %1").arg(p));
                insert.exec();
            }
        }
        connection.commit();
        // Gathers the statistics the query planner chooses indexes by. It has to follow the
        // inserts, since it describes the tables as they are at that moment.
        QSqlQuery(connection).exec(u"ANALYZE"_qs);
    }
    out << "catalogue built in " << build.elapsed() << " ms\n";

    const auto report = [&](const QString &label, double ms) {
        // A field width stays set on the stream until changed, so it goes back to 0 after the
        // label; otherwise the number and the unit would be padded to 52 characters too.
        out << qSetFieldWidth(52) << Qt::left << label << qSetFieldWidth(0) << QString::number(ms, 'f', 2) << " ms\n";
        out.flush();
    };

    // The search's query without the index and the extras: the first 100
    // matches of every folded name in catalogue order, read out.
    const auto plainQuery = [&](const char *table, const QString &pattern) {
        QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
        query.setForwardOnly(true);
        const bool series = qstrcmp(table, "series") == 0;
        // A table or column name cannot be a bound value, so those go in as text, from the fixed
        // names of kTables; only the pattern is bound. The statement is prepared once, outside the
        // timing, and each run executes it again.
        query.prepare(QStringLiteral("SELECT %2, name, %3 FROM %1 WHERE folded_name LIKE ? ESCAPE '\\' "
                                     "ORDER BY num, name LIMIT 100")
                          .arg(QLatin1String(table), series ? u"series_id"_qs : u"stream_id"_qs,
                               series ? u"cover"_qs : u"stream_icon"_qs));
        query.addBindValue(pattern);
        return medianMs([&] {
            query.exec();
            // The rows are built as in a real read, so the time includes fetching and converting
            // the columns and not just finding the matches.
            QList<storage::ContentRow> rows;
            while (query.next()) {
                storage::ContentRow row;
                row.xtreamId = query.value(0).toInt();
                row.name = query.value(1).toString();
                row.iconUrl = query.value(2).toString();
                rows << row;
            }
            query.finish();
        });
    };
    const auto emitQuery = [&](const QString &id, const QString &title, double ms, double baselineMs,
                               const QString &baselineTitle) {
        // No limit bounds these single reads; the note shows them against the
        // stall budget of the GUI thread.
        const QString note = ms > kGuiBudgetMs ? u"over the 100 ms GUI-thread budget"_qs : QString();
        benchfigure::emitTime(id, title, ms, baselineMs, baselineTitle, {}, note);
    };
    const auto emitSearch = [&](const QString &id, const QString &title, double ms, double baselineMs,
                                const QString &baselineTitle) {
        benchfigure::emitFigure({id, title, ms, u"ms"_qs, baselineMs, baselineTitle, kSearchBudgetMs, {}, true});
    };
    // The type is the name the catalogue's methods take, the table its name in SQL: "movie" is
    // read from vod_streams.
    const struct {
        const char *type;
        const char *table;
        int rows;
    } kTables[] = {
        {"live", "live_streams", kChannels}, {"movie", "vod_streams", kMovies}, {"series", "series", kSeries}};
    for (const auto &table : kTables) {
        const QString t = QString::fromLatin1(table.type);
        qsizetype hits = 0;
        qsizetype misses = 0;
        const double found = medianMs([&] { hits = db.searchContent(u"crème"_qs, t, 100).size(); });
        const double missed = medianMs([&] { misses = db.searchContent(u"zzz"_qs, t, 100).size(); });
        // Guards the timing: a search that wrongly found nothing would look fast. The counts come
        // from the last of the timed runs.
        benchfigure::check(hits == 100, QStringLiteral("\"crème\" in %1 finds 100, found %2").arg(t).arg(hits));
        benchfigure::check(misses == 0, QStringLiteral("\"zzz\" in %1 finds none, found %2").arg(t).arg(misses));
        report(QStringLiteral("search folded \"crème\" %1 (limit 100)").arg(t), found);
        report(QStringLiteral("search folded rare \"zzz\" %1 (no hit)").arg(t), missed);
        const QString what = QStringLiteral(" over %1 %2 rows").arg(table.rows).arg(t);
        // The plain query gets "%creme%" without the accent because it compares with folded_name
        // directly, while searchContent is handed the text as typed.
        emitSearch(QStringLiteral("catalogue.search.%1").arg(t), u"folded search \"crème\" (100 hits)"_qs + what, found,
                   plainQuery(table.table, u"%creme%"_qs), u"the plain LIKE query of the same shape"_qs);
        emitSearch(QStringLiteral("catalogue.search_miss.%1").arg(t), u"folded search without a hit"_qs + what, missed,
                   plainQuery(table.table, u"%zzz%"_qs), u"the plain LIKE query of the same shape"_qs);
        report(QStringLiteral("search phrase \"\\\"Star\\\"\" %1 (limit 100)").arg(t),
               medianMs([&] { db.searchContent(u"\"Star\""_qs, t, 100); }));
    }
    const auto pages = [&](const QString &type, int deepOffset) {
        // Every sort code is read at both offsets, since each order may be served differently. The
        // deep offset must leave at least 50 rows behind it or the check fails: 100,000 of 200,000
        // movies and 25,000 of 30,000 series do.
        for (int sort = 0; sort <= 6; ++sort) {
            qsizetype firstRows = 0;
            qsizetype deepRows = 0;
            const double first = medianMs([&] { firstRows = db.contentFor(-1, type, sort, 0, 50).size(); });
            const double deep = medianMs([&] { deepRows = db.contentFor(-1, type, sort, deepOffset, 50).size(); });
            benchfigure::check(firstRows == 50 && deepRows == 50,
                               QStringLiteral("%1 pages of 50, sort code %2: read %3 and %4")
                                   .arg(type)
                                   .arg(sort)
                                   .arg(firstRows)
                                   .arg(deepRows));
            report(QStringLiteral("%1 sort %2 first page (50)").arg(type).arg(sort), first);
            report(QStringLiteral("%1 sort %2 deep page (offset %3)").arg(type).arg(sort).arg(deepOffset), deep);
            emitQuery(QStringLiteral("catalogue.deep_page.%1.sort%2").arg(type).arg(sort),
                      QStringLiteral("%1 page of 50 at offset %2, sort code %3").arg(type).arg(deepOffset).arg(sort),
                      deep, first, u"first page of the same order"_qs);
        }
    };
    pages(u"movie"_qs, kMovies / 2);
    pages(u"series"_qs, kSeries - 5000);
    // The filters below take the row id of a category, so it is read from the list, here the sixth
    // entry. With fewer entries value() would give a default one instead of failing.
    const int categoryRow = db.categoriesFor(u"vod"_qs).value(5).id;
    report(u"movie category page through the join (50)"_qs,
           medianMs([&] { db.contentFor(categoryRow, u"movie"_qs, 0, 0, 50); }));
    report(u"movie category page, sort 1 (50)"_qs,
           medianMs([&] { db.contentFor(categoryRow, u"movie"_qs, 1, 0, 50); }));
    report(u"movie category count"_qs, medianMs([&] { db.contentCountFor(categoryRow, u"movie"_qs); }));
    report(u"all movies count"_qs, medianMs([&] { db.contentCountFor(-1, u"movie"_qs); }));
    report(u"category counts vod"_qs, medianMs([&] { db.categoryContentCountsFor(u"vod"_qs); }));
    PlaylistDb::CategoryFilter filter;
    filter.active = true;
    filter.hiddenVod = {3, 7, 11};
    // The filter stays in force on db for every later read, so each measurement that sets it
    // clears it again; the two "star" searches then differ in nothing but the filter.
    db.setCategoryFilter(filter);
    report(u"movies sort 0 first page, 3 hidden categories"_qs,
           medianMs([&] { db.contentFor(-1, u"movie"_qs, 0, 0, 50); }));
    db.setCategoryFilter({});
    report(u"search \"star\" movie, no filter"_qs, medianMs([&] { db.searchContent(u"star"_qs, u"movie"_qs, 100); }));
    db.setCategoryFilter(filter);
    report(u"search \"star\" movie, 3 hidden categories"_qs,
           medianMs([&] { db.searchContent(u"star"_qs, u"movie"_qs, 100); }));
    db.setCategoryFilter({});
    int running = 0;
    // The moment is 18,060 seconds after the start of the guide: 18,060 / 1800 gives programme 10,
    // one minute in. Every channel has programmes 0 to 24, so all 20,000 must show one running,
    // which the check below relies on.
    report(u"currentProgrammesForAllChannels (500,000 rows)"_qs,
           medianMs([&] { running = db.currentProgrammesForAllChannels(1700000000 + 3600 * 5 + 60).size(); }));
    report(u"currentProgramme one channel"_qs,
           medianMs([&] { db.currentProgramme(u"ch777"_qs, 1700000000 + 3600 * 5 + 60); }));
    // The day of 86,400 seconds reaches past the 45,000 that hold programmes, so the window spans
    // all 25 of the channel.
    report(u"programmesFor one channel, one day"_qs,
           medianMs([&] { db.programmesFor(u"ch777"_qs, 1700000000, 1700000000 + 86400); }));
    out << "channels with a running programme: " << running << "\n";
    benchfigure::check(running == kChannels,
                       QStringLiteral("every channel has a running programme, %1 of %2").arg(running).arg(kChannels));
    out.flush();
    // VmHWM is the highest resident size since the process started and is not reset here, so it
    // includes the build; the three row lists also live until main returns.
    benchfigure::emitMemory(u"catalogue.peak"_qs,
                            u"peak resident size of the catalogue reads (with the generated rows)"_qs,
                            benchfigure::statusMiB("VmHWM"));
    return benchfigure::exitStatus();
}
