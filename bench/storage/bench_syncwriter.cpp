// Timing of the sync writer over a large generated catalogue: replacing 100,000
// movies (with category links), 30,000 series and 20,000 live channels, each as
// a first sync into empty tables and as a second sync over the stored ones. The
// sqlite3 command-line tool imports the same rows into the same schema in one
// transaction (.import: one prepared insert) as the reference, its rounds
// alternating with the writer's. Also: the latency of a page query on the main
// thread while a job runs, as a stall of that thread (its wall time less its
// waits for a processor, bench/common/stallprobe.h: a wait on the writer's locks
// counts, a busy machine does not), and the cost of the change lists for 100,000
// items.
// Prints wall times in milliseconds and peak memory in MiB.

#include <algorithm>
#include <functional>

#include <malloc.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "storage/playlistdb.h"
#include "storage/syncchanges.h"
#include "storage/syncworker.h"

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;

namespace {

// The sizes are also spelled out in the labels that main and changeListCosts print, so a new value
// needs new texts there. kMovies / 10 is the id shift of the second sync for series and channels
// too, not only for movies.
constexpr int kMovies = 100000;
constexpr int kSeries = 30000;
constexpr int kChannels = 20000;
constexpr int kCategories = 60;
// A job of 2000 ms gives at most about 100 samples at this interval, fewer when a query or an
// event pass runs late.
constexpr int kPageQueryIntervalMs = 20;
// A replacement job may take at most this many times the sqlite3 tool's time.
constexpr double kMaxCliRatio = 3.0;
// No read on the GUI thread may stall it longer than this.
constexpr double kMaxGuiStallMs = 100.0;

QTextStream &out()
{
    // Built on the first call and shared from then on. Output is buffered, so text shows up at a
    // flush() or when the stream is destroyed at exit.
    static QTextStream stream(stdout);
    return stream;
}

const QStringList kWords = {
    u"Star"_s,   u"Crème"_s,  u"Night"_s,  u"Çağrı"_s,   u"River"_s, u"Łódź"_s,
    u"Ghost"_s,  u"Summer"_s, u"Straße"_s, u"Empire"_s,  u"Blue"_s,  u"Ørsted"_s,
    u"Shadow"_s, u"Garden"_s, u"Island"_s, u"Königin"_s, u"Storm"_s, u"Harbour"_s,
};

// Joins two to four random words and appends n. Since n is the item's index, names within one list
// are distinct even when the words repeat: "Star River 0" and "Star River 1".
QString makeName(QRandomGenerator &random, int n)
{
    QString name;
    const int words = 2 + static_cast<int>(random.bounded(3));
    for (int i = 0; i < words; ++i) {
        if (i)
            name += u' ';
        name += kWords.at(static_cast<int>(random.bounded(kWords.size())));
    }
    return name + u' ' + QString::number(n);
}

// Gives an item one category from 1 to kCategories, and about one item in three a second one. The
// second draw may repeat the first, as in [12, 12], which is why writeLinks and linksOf count
// distinct ids only.
QList<int> makeCategories(QRandomGenerator &random)
{
    QList<int> ids{1 + static_cast<int>(random.bounded(kCategories))};
    if (random.bounded(3) == 0)
        ids << 1 + static_cast<int>(random.bounded(kCategories));
    return ids;
}

QString idsJson(const QList<int> &ids)
{
    QStringList parts;
    for (const int id : ids)
        parts << QString::number(id);
    return u'[' + parts.join(u',') + u']';
}

// firstId moves the id range, so that a second sync adds and removes items.
QList<storage::VodStreamRow> makeMovies(int firstId)
{
    // The fixed seed makes runs comparable, and it gives index i the same random values whatever
    // firstId is. A kept id therefore changes its content between the two lists: id 10001 is index
    // 10000 in the list from 1 but index 0 in the list from 10001, so its name and num differ.
    // Adding, removing or reordering random calls changes the data from there on.
    QRandomGenerator random(7);
    QList<storage::VodStreamRow> rows;
    rows.reserve(kMovies);
    for (int i = 0; i < kMovies; ++i) {
        storage::VodStreamRow row;
        row.stream_id = firstId + i;
        row.num = i + 1;
        row.name = makeName(random, i);
        row.title = *row.name;
        row.year = QString::number(1950 + static_cast<int>(random.bounded(75)));
        row.stream_type = u"movie"_s;
        row.stream_icon = QStringLiteral("http://img.example.test/movies/%1.jpg").arg(row.stream_id);
        // Draws 0.0 to 9.9 in steps of 0.1; the next field is half of it, so at most 4.95.
        row.rating = random.bounded(100) / 10.0;
        row.rating_5based = *row.rating / 2.0;
        row.added = 1600000000000LL + i * 1000LL;
        row.category_ids = makeCategories(random);
        row.category_id = row.category_ids->first();
        row.category_ids_json = idsJson(*row.category_ids);
        row.container_extension = u"mkv"_s;
        rows << row;
    }
    return rows;
}

QList<storage::SeriesRow> makeSeries(int firstId)
{
    QRandomGenerator random(11);
    QList<storage::SeriesRow> rows;
    rows.reserve(kSeries);
    // 42 characters repeated five times, 210 in all. QString shares its data implicitly, so the
    // rows refer to one buffer and the row list stays small despite the long text.
    const QString plot = QStringLiteral("A long plot text that tells what happens. ").repeated(5);
    for (int i = 0; i < kSeries; ++i) {
        storage::SeriesRow row;
        row.series_id = firstId + i;
        row.num = i + 1;
        row.name = makeName(random, i);
        row.title = *row.name;
        row.year = QString::number(1990 + static_cast<int>(random.bounded(35)));
        row.cover = QStringLiteral("http://img.example.test/series/%1.jpg").arg(row.series_id);
        row.plot = plot;
        row.cast = u"First Actor, Second Actor, Third Actor"_s;
        row.director = u"Some Director"_s;
        row.genre = u"Drama / Crime"_s;
        // One day per row in milliseconds. The LL suffix is required: in 32-bit int the product
        // would overflow from i = 25 on (2,160,000,000).
        row.release_date = 1300000000000LL + i * 86400000LL;
        row.last_modified = 1600000000000LL + i * 1000LL;
        row.rating = random.bounded(100) / 10.0;
        row.rating_5based = *row.rating / 2.0;
        row.backdrop_paths_json = QStringLiteral("[\"http://img.example.test/b/%1.jpg\"]").arg(row.series_id);
        row.episode_run_time = 45;
        row.category_ids = makeCategories(random);
        row.category_id = row.category_ids->first();
        rows << row;
    }
    return rows;
}

// Works like makeMovies with a seed of its own. The epg_channel_id follows the index and not the
// stream id, so a channel kept by the second sync gets a different one.
QList<storage::LiveStreamRow> makeChannels(int firstId)
{
    QRandomGenerator random(13);
    QList<storage::LiveStreamRow> rows;
    rows.reserve(kChannels);
    for (int i = 0; i < kChannels; ++i) {
        storage::LiveStreamRow row;
        row.stream_id = firstId + i;
        row.num = i + 1;
        row.name = makeName(random, i) + u" HD"_s;
        row.stream_type = u"live"_s;
        row.stream_icon = QStringLiteral("http://img.example.test/live/%1.png").arg(row.stream_id);
        row.epg_channel_id = QStringLiteral("channel%1.test").arg(i);
        row.added = 1600000000000LL + i * 1000LL;
        row.category_ids = makeCategories(random);
        row.category_id = row.category_ids->first();
        row.category_ids_json = idsJson(*row.category_ids);
        row.tv_archive = static_cast<int>(random.bounded(2));
        row.tv_archive_duration = 7;
        rows << row;
    }
    return rows;
}

// ---- rows for the command-line reference ------------------------------------------
//
// The sqlite3 tool takes the rows through .import, one prepared insert bound per
// row, from files in its ASCII mode (unit separator between fields, record
// separator after each row). The files hold every column of the table in order;
// .import binds text, so a missing value is an empty text there, and the row ids
// are given as the writer's AUTOINCREMENT would give them.

class ImportFile {
public:
    // Truncates an existing file, so the same names can be used again for the next table. A failed
    // open is only recorded; the caller has to ask ok() before it relies on the contents.
    explicit ImportFile(const QString &path)
        : m_file(path)
    {
        m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_stream.setDevice(&m_file);
    }

    bool ok() const { return m_ok; }
    QString path() const { return m_file.fileName(); }

    // Writes one record by folding over the arguments from left to right: row("movie", 5, 12)
    // gives movie, 0x1F, 5, 0x1F, 12, 0x1E. Nothing is escaped, so a field must not contain either
    // separator. The fields are positional and must match the column order of the target table.
    template <typename... Fields>
    void row(const Fields &...fields)
    {
        bool first = true;
        ((m_stream << (first ? "" : "\x1F") << text(fields), first = false), ...);
        m_stream << '\x1E';
    }

private:
    static QString text(const QString &value) { return value; }
    static QString text(const char *value) { return QString::fromUtf8(value); }
    static QString text(int value) { return QString::number(value); }
    static QString text(qint64 value) { return QString::number(value); }
    // A plain overload wins over the template below for optional strings, which QString::number
    // could not convert. In both, a missing value becomes an empty field, so the number of fields
    // per record stays constant.
    static QString text(const std::optional<QString> &value) { return value.value_or(QString()); }
    template <typename T>
    static QString text(const std::optional<T> &value)
    {
        return value ? QString::number(*value) : QString();
    }

    // The file must be declared before the stream. Members are destroyed in reverse order, so the
    // stream flushes its last buffer while the file is still open; until then the file on disk may
    // be incomplete.
    QFile m_file;
    QTextStream m_stream;
    bool m_ok = false;
};

QString folded(const std::optional<QString> &name)
{
    return PlaylistDb::foldName(name.value_or(QString()));
}

// Writes one (type, item id, category) record per distinct category: [12, 12] gives one record,
// and an item without a list gives none. The linear search is cheap because the generated lists
// hold at most two ids.
void writeLinks(ImportFile &links, const char *type, int id, const std::optional<QList<int>> &ids)
{
    if (!ids)
        return;
    // The writer stores each link once.
    QList<int> seen;
    for (const int category : *ids) {
        if (seen.contains(category))
            continue;
        seen << category;
        links.row(type, id, category);
    }
}

// Writes the rows of one table and, in the same pass, their links. The argument order is the
// column order, starting with the row id and ending with the folded name. A schema change has to
// be repeated here, because .import matches fields by position. The overloads for series and
// channels follow the same pattern.
void writeRows(ImportFile &rows, ImportFile &links, qint64 firstRowId, const QList<storage::VodStreamRow> &list)
{
    qint64 rowId = firstRowId;
    for (const auto &r : list) {
        rows.row(rowId++, r.stream_id, r.num, r.name, r.title, r.year, r.stream_type, r.stream_icon, r.rating,
                 r.rating_5based, r.added, r.category_id, r.category_ids_json, r.container_extension, r.custom_sid,
                 r.direct_source, folded(r.name));
        writeLinks(links, "movie", r.stream_id, r.category_ids);
    }
}

void writeRows(ImportFile &rows, ImportFile &links, qint64 firstRowId, const QList<storage::SeriesRow> &list)
{
    qint64 rowId = firstRowId;
    for (const auto &r : list) {
        rows.row(rowId++, r.series_id, r.num, r.name, r.title, r.year, r.stream_type, r.cover, r.plot, r.cast,
                 r.director, r.genre, r.release_date, r.last_modified, r.rating, r.rating_5based, r.backdrop_paths_json,
                 r.youtube_trailer, r.episode_run_time, r.category_id, folded(r.name));
        writeLinks(links, "series", r.series_id, r.category_ids);
    }
}

void writeRows(ImportFile &rows, ImportFile &links, qint64 firstRowId, const QList<storage::LiveStreamRow> &list)
{
    qint64 rowId = firstRowId;
    for (const auto &r : list) {
        rows.row(rowId++, r.stream_id, r.num, r.name, r.stream_type, r.stream_icon, r.epg_channel_id, r.added,
                 r.category_id, r.category_ids_json, r.custom_sid, r.tv_archive, r.direct_source, r.tv_archive_duration,
                 folded(r.name));
        writeLinks(links, "live", r.stream_id, r.category_ids);
    }
}

// ---- measuring ---------------------------------------------------------------------

qint64 statusKiB(const char *field)
{
    QFile file(u"/proc/self/status"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The field must include its colon, as in "VmRSS:". A line such as "VmRSS:   51200 kB" is
        // cut after the colon, trimmed and split at the space, giving 51200. A missing field or
        // unreadable file gives 0.
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Resets the peak resident size, so that the next reading is the peak of one job.
void resetPeak()
{
    QFile file(u"/proc/self/clear_refs"_s);
    // A failed open is ignored; the next VmHWM reading is then the peak since the last successful
    // reset or since the start of the process.
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

double mib(qint64 kib)
{
    return kib / 1024.0;
}

// Waits for a job without blocking this thread's event loop. The page timer of runJob fires inside
// processEvents, so a blocking wait here would collect no latency samples. The end of a job is
// noticed only between passes, so a measured time can include the short sleep or a page query
// still running.
template <typename T>
T await(QFuture<T> future)
{
    while (!future.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return future.result();
}

// Figures of one writer job. The two counts are the sizes of the lists in the job's own result;
// main compares them with what the id shift must produce.
struct JobFigures {
    double ms = 0;
    double peakMiB = 0;   // peak resident size of the process during the job
    double beforeMiB = 0; // resident size before it (the row lists included)
    qsizetype added = 0;
    qsizetype removed = 0;
};

// Both lists get one entry per query, in the same order.
struct PageLatency {
    QList<double> ms;     // as a stall of the GUI thread
    QList<double> wallMs; // in wall time
};

// Runs one job and measures it. post is called only after the clock has started, so handing over
// the rows counts as part of the job. With a null latency no timer is started, and pageDb and
// pageType are not used.
template <typename Post>
JobFigures runJob(Post post, PlaylistDb *pageDb, const QString &pageType, PageLatency *latency)
{
    QTimer pages;
    if (latency) {
        // Runs on the calling thread, from within await. The captured references stay valid
        // because the timer is local to this call and its connection ends with it.
        QObject::connect(&pages, &QTimer::timeout, &pages, [&] {
            QElapsedTimer clock;
            clock.start();
            const double stall = benchprobe::stallClockMs();
            const QList<storage::ContentRow> page = pageDb->contentFor(-1, pageType, 0, 0, 50);
            latency->ms << benchprobe::stallClockMs() - stall;
            latency->wallMs << clock.nsecsElapsed() / 1e6;
            Q_UNUSED(page);
        });
        pages.start(kPageQueryIntervalMs);
    }
    malloc_trim(0); // memory freed by earlier jobs must not hide this one's
    resetPeak();
    // Read after the trim and the reset, so it is the baseline that emitJob subtracts. The row
    // lists already exist here and are not charged to the job.
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const storage::SyncWriteResult result = await(post());
    JobFigures figures;
    figures.ms = clock.nsecsElapsed() / 1e6;
    figures.peakMiB = mib(statusKiB("VmHWM:"));
    figures.beforeMiB = mib(before);
    figures.added = result.added.size();
    figures.removed = result.removed.size();
    benchfigure::check(result.success, QStringLiteral("the sync job succeeds"));
    return figures;
}

// Counts through the connection of db rather than taking the writer's word for it. A table name
// cannot be bound as a parameter, so it is put into the text; callers pass literals. A failure
// gives -1, which equals no list size and so fails the comparison.
qsizetype rowCount(PlaylistDb &db, const char *table)
{
    QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1StringView(table))) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

qsizetype linkCount(PlaylistDb &db, const char *linkType)
{
    QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM content_categories WHERE type = ?"));
    query.addBindValue(QLatin1StringView(linkType));
    return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
}

// The category links of a list: each category of an item once.
template <typename Rows>
qsizetype linksOf(const Rows &rows)
{
    // Counts distinct categories per row on a sorted copy: [12, 5, 12] becomes [5, 12, 12], and
    // unique leaves 2. This is the number that linkCount must find after a sync.
    qsizetype links = 0;
    for (const auto &row : rows) {
        QList<int> ids = row.category_ids.value_or(QList<int>());
        std::sort(ids.begin(), ids.end());
        links += std::unique(ids.begin(), ids.end()) - ids.begin();
    }
    return links;
}

// The defaults stand for no usable run: ok stays false and emitJob then gives no reference.
struct CliFigures {
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Feeds the script to the sqlite3 tool on standard input. The wall time includes starting the
// processes and opening the database. A tool that cannot be started, or that needs more than ten
// minutes, returns with ok still false.
CliFigures runCli(const QString &database, const QString &sqlFile)
{
    CliFigures figures;
    QProcess process;
    process.setStandardInputFile(sqlFile);
    QElapsedTimer clock;
    clock.start();
    process.start(u"/usr/bin/time"_s, {u"-f"_s, u"%M"_s, u"sqlite3"_s, database});
    if (!process.waitForFinished(600000))
        return figures;
    figures.ms = clock.nsecsElapsed() / 1e6;
    const QByteArray errors = process.readAllStandardError().trimmed();
    // time writes the peak in KiB after the tool's own messages, so the last line of standard
    // error is the one to parse: 51200 gives 50 MiB.
    figures.peakMiB = mib(errors.split('\n').last().toLongLong());
    // .import reports a row it could not insert and goes on.
    figures.ok = process.exitCode() == 0 && !errors.contains("INSERT failed") && !errors.contains("expected");
    if (!figures.ok)
        out() << "sqlite3 failed: " << QString::fromUtf8(errors.left(300)) << "\n";
    return figures;
}

// The script for the sqlite3 tool: the connection's pragmas, then in one
// transaction the wipe, the .import of the rows and of their category links and
// the refresh of the table's search index, as the writer does.
template <typename Rows>
QString writeImportScript(const QString &dir, const QString &name, const char *table, qint64 firstRowId,
                          const Rows &rows, const QString &wipe)
{
    // Returns an empty path if a file cannot be opened. The two data files are complete only once
    // these objects are destroyed on return, so the script must not be run from inside this
    // function.
    ImportFile rowFile(dir + u'/' + name + u"-rows.txt"_s);
    ImportFile linkFile(dir + u'/' + name + u"-links.txt"_s);
    const QString path = dir + u'/' + name + u".sql"_s;
    QFile file(path);
    if (!rowFile.ok() || !linkFile.ok() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    writeRows(rowFile, linkFile, firstRowId, rows);
    QTextStream sql(&file);
    sql << "PRAGMA foreign_keys = ON;\nPRAGMA journal_mode = WAL;\nPRAGMA synchronous = NORMAL;\n"
           "PRAGMA temp_store = MEMORY;\nBEGIN;\n"
        << wipe << ".import --ascii \"" << rowFile.path() << "\" " << table << '\n'
        << ".import --ascii \"" << linkFile.path()
        << "\" content_categories\n"
        // The writer refreshes the table's search index in its transaction too,
        // and merges it into one segment.
        << "INSERT INTO " << table << "_search(" << table << "_search) VALUES('rebuild');\n"
        << "INSERT INTO " << table << "_search(" << table << "_search) VALUES('optimize');\n"
        << "COMMIT;\n";
    return path;
}

// Lets PlaylistDb create the database, so the tool imports into the writer's own schema. The
// object is local and gone before the tool opens the file. Each table uses its own publicId and
// thus starts without rows from another benchmark.
QString emptyCatalogue(const QString &publicId)
{
    PlaylistDb db;
    if (!db.open(1, publicId))
        return {};
    return db.databasePath();
}

// A missing reference has a time of 0 and gives 0 here instead of a division by zero; 2400 ms
// against 1200 ms gives 2.
double ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

void emitJob(const QString &id, const QString &title, const JobFigures &job, const CliFigures &cli)
{
    // Both stay empty after a failed or skipped tool run, so that its zeros are not reported as
    // measurements.
    std::optional<double> cliMs;
    std::optional<double> cliPeak;
    if (cli.ok) {
        cliMs = cli.ms;
        cliPeak = cli.peakMiB;
    }
    benchfigure::emitTime(id, title, job.ms, cliMs,
                          u"sqlite3 tool .import (one prepared insert): same rows, same schema, one transaction"_s,
                          kMaxCliRatio, QStringLiteral("%1 added, %2 removed").arg(job.added).arg(job.removed));
    // The writer's figure is the growth over the baseline: a peak of 350 MiB with 210 before gives
    // 140. The tool's figure is its whole process, since it reads the rows from files and holds no
    // row lists.
    benchfigure::emitMemory(id + u".peak"_s, u"peak memory above the row lists, "_s + title,
                            job.peakMiB - job.beforeMiB, cliPeak, u"sqlite3 tool peak resident size"_s, {},
                            QStringLiteral("process peak %1 MiB").arg(job.peakMiB, 0, 'f', 1));
}

void printJob(const QString &label, const JobFigures &first, const JobFigures &second, const CliFigures &cliFirst,
              const CliFigures &cliSecond)
{
    out() << label << "\n";
    // arg() fills the lowest remaining marker, so the calls follow the marker numbers and not the
    // order in the text. The size before the job is %7 and comes last although it is printed
    // early; the line for the second sync does the same with %8.
    out() << QStringLiteral("  first sync   writer %1 ms (peak RSS %2 MiB, %7 MiB before, %3 "
                            "added)   sqlite3 %4 ms (peak RSS %5 MiB)   ratio %6\n")
                 .arg(first.ms, 0, 'f', 0)
                 .arg(first.peakMiB, 0, 'f', 1)
                 .arg(first.added)
                 .arg(cliFirst.ms, 0, 'f', 0)
                 .arg(cliFirst.peakMiB, 0, 'f', 1)
                 .arg(ratio(first.ms, cliFirst.ms), 0, 'f', 2)
                 .arg(first.beforeMiB, 0, 'f', 1);
    out() << QStringLiteral("  second sync  writer %1 ms (peak RSS %2 MiB, %8 MiB before, %3 "
                            "added, %4 removed)   sqlite3 %5 ms (peak RSS %6 MiB)   ratio %7\n")
                 .arg(second.ms, 0, 'f', 0)
                 .arg(second.peakMiB, 0, 'f', 1)
                 .arg(second.added)
                 .arg(second.removed)
                 .arg(cliSecond.ms, 0, 'f', 0)
                 .arg(cliSecond.peakMiB, 0, 'f', 1)
                 .arg(ratio(second.ms, cliSecond.ms), 0, 'f', 2)
                 .arg(second.beforeMiB, 0, 'f', 1);
    out().flush();
}

void printLatency(const QString &when, const PageLatency &latency, const QString &id = {})
{
    // Sorted in a copy, so that median, p95 and maximum are plain index reads. For 30 samples
    // these are the indexes 15, 28 and 29; the integer division keeps the p95 index below the size
    // for any non-empty list.
    QList<double> ms = latency.ms;
    if (ms.isEmpty()) {
        out() << "page query " << when << ": no samples\n";
        return;
    }
    std::sort(ms.begin(), ms.end());
    // Only a call with an id is held to kMaxGuiStallMs; without one the figures are just printed.
    if (!id.isEmpty()) {
        benchfigure::emitTime(id,
                              u"longest page query (50 movies) on the GUI thread "_s + when + u", GUI-thread stall"_s,
                              ms.last(), {}, {}, kMaxGuiStallMs,
                              QStringLiteral("%1 samples, median %2 ms; longest in wall time %3 ms")
                                  .arg(ms.size())
                                  .arg(ms.at(ms.size() / 2), 0, 'f', 2)
                                  .arg(benchfigure::worst(latency.wallMs), 0, 'f', 2));
    }
    out() << QStringLiteral("page query (50 movies) on the main thread %1, as a stall: %2 samples, median %3 "
                            "ms, p95 %4 ms, max %5 ms\n")
                 .arg(when)
                 .arg(ms.size())
                 .arg(ms.at(ms.size() / 2), 0, 'f', 2)
                 .arg(ms.at(ms.size() * 95 / 100), 0, 'f', 2)
                 .arg(ms.last(), 0, 'f', 2);
}

QHash<int, QString> labels(int firstId, int count)
{
    // The name depends on the index alone, so an id found in two maps with different starts has
    // different names: 50001 ends in 50000 in the first map and in 0 in the shifted one.
    QRandomGenerator random(17);
    QHash<int, QString> map;
    map.reserve(count);
    for (int i = 0; i < count; ++i)
        map.insert(firstId + i, makeName(random, i));
    return map;
}

void changeListCosts()
{
    // Ids 1 to 100,000. The shifted map holds 50,001 to 150,000 and so shares half of them; the
    // disjoint one starts at 100,001 and shares none.
    const QHash<int, QString> stored = labels(1, kMovies);
    const QHash<int, QString> shifted = labels(kMovies / 2 + 1, kMovies);
    const QHash<int, QString> disjoint = labels(kMovies + 1, kMovies);
    // Holds references, so no map is copied for a case. The maps, the empty one included, must
    // outlive the array.
    struct Case {
        const char *label;
        const QHash<int, QString> &before;
        const QHash<int, QString> &after;
    };
    const QHash<int, QString> none;
    const Case cases[] = {
        {"100,000 unchanged", stored, stored},
        {"first sync, 100,000 added", none, stored},
        {"half replaced, 50,000 added + 50,000 removed", stored, shifted},
        {"all replaced, 100,000 added + 100,000 removed", stored, disjoint},
    };
    out() << "change lists by id:\n";
    for (const Case &c : cases) {
        malloc_trim(0);
        resetPeak();
        const qint64 before = statusKiB("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        // The result is kept until the line is printed because its sizes are part of it. The maps
        // were built before the baseline was read and do not count towards the peak.
        const storage::SyncTypeDiff diff = storage::buildChangeEntries(c.before, c.after);
        out() << QStringLiteral("  %1: %2 ms (peak +%3 MiB, %4 entries)\n")
                     .arg(QString::fromLatin1(c.label))
                     .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1)
                     .arg(mib(statusKiB("VmHWM:") - before), 0, 'f', 1)
                     .arg(diff.added.size() + diff.removed.size());
    }
    out().flush();
}

} // namespace

int main(int argc, char **argv)
{
    // A private home: standard paths in test mode live under HOME.
    QTemporaryDir home;
    // Must be set before the first standard path is looked up, or the databases would land in the
    // user's real home. The temporary directory is declared first and therefore removed last,
    // after the objects that use files in it.
    qputenv("HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u"Velmor Technology"_s);
    QCoreApplication::setApplicationName(u"Ombrix Player bench"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // execute() returns a negative value if the tool cannot be started, so only a tool that really
    // ran counts as present.
    const bool haveCli = QProcess::execute(u"sqlite3"_s, {u"-version"_s}) == 0;
    if (!haveCli)
        out() << "the sqlite3 command-line tool is not installed: no reference times\n";

    PlaylistDb db;
    if (!db.open(1, u"benchsync"_s)) {
        out() << "cannot open the catalogue\n";
        return 1;
    }
    QTemporaryDir sqlDir;
    // Attached to the same database file that db has open, so page queries and row counts through
    // db see what the jobs wrote. db must be opened first, since it supplies the path.
    auto worker = std::make_unique<SyncWorker>();
    worker->attach(db.databasePath());

    // Runs both syncs of one table in a fixed order: writer first sync, tool first sync, idle page
    // queries if wanted, writer second sync, tool second sync. Each second sync needs the rows its
    // first one left behind.
    auto benchTable = [&](const QString &id, const QString &label, auto makeRows, auto post, const char *table,
                          const char *linkType, const QString &pageType, bool measurePages) {
        const auto firstRows = makeRows(1);
        // Starts at id 10001. Movies go from 1..100000 to 10001..110000, so 10,000 ids leave,
        // 10,000 arrive and 90,000 stay. Channels have only 20,000 rows, so half of them are
        // replaced.
        const auto secondRows = makeRows(1 + kMovies / 10); // shifts: adds and removes items
        // The tool's scripts are written first; then its rounds alternate with
        // the writer's, so that a change in the machine's load meets both.
        QString cliDb;
        QString firstScript;
        QString secondScript;
        if (haveCli) {
            cliDb = emptyCatalogue(QStringLiteral("cli_%1").arg(QLatin1StringView(table)));
            // content_categories holds the links of several types, so only those of this type are
            // deleted.
            const QString wipe = QStringLiteral("DELETE FROM %1;\nDELETE FROM content_categories "
                                                "WHERE type = '%2';\n")
                                     .arg(QLatin1StringView(table), QLatin1StringView(linkType));
            firstScript = writeImportScript(sqlDir.path(), u"first"_s, table, 1, firstRows, QString());
            // The row ids go on after the first list, 100001 for movies, because AUTOINCREMENT
            // does not reuse the ids of deleted rows. The script and data files of both rounds are
            // overwritten for the next table, which is fine because this table's runs are over by
            // then.
            secondScript = writeImportScript(sqlDir.path(), u"second"_s, table, 1 + firstRows.size(), secondRows, wipe);
        }
        CliFigures cliFirst;
        CliFigures cliSecond;
        const JobFigures first = runJob([&] { return post(firstRows); }, &db, pageType, nullptr);
        // Every category link of the list is stored with its item: a writer
        // that leaves them out does less than the tool it is held to.
        benchfigure::check(linkCount(db, linkType) == linksOf(firstRows),
                           QStringLiteral("%1: first sync stores %2 category links (%3 stored)")
                               .arg(label)
                               .arg(linksOf(firstRows))
                               .arg(linkCount(db, linkType)));
        if (haveCli)
            cliFirst = runCli(cliDb, firstScript);
        PageLatency latency;
        if (measurePages) {
            // The baseline is taken between the two syncs, when the table holds the full first
            // list, so it reads a table of the same size as the later samples do. It has no id and
            // thus no limit.
            PageLatency idle;
            for (int i = 0; i < 30; ++i) {
                QElapsedTimer clock;
                clock.start();
                const double stall = benchprobe::stallClockMs();
                const QList<storage::ContentRow> page = db.contentFor(-1, pageType, 0, 0, 50);
                idle.ms << benchprobe::stallClockMs() - stall;
                idle.wallMs << clock.nsecsElapsed() / 1e6;
            }
            printLatency(u"with no job running"_s, idle);
        }
        const JobFigures second =
            runJob([&] { return post(secondRows); }, &db, pageType, measurePages ? &latency : nullptr);
        // The second list shifts the ids: what left the first is removed, what is
        // new is added, and the table holds the second list alone.
        const qsizetype shift = std::min<qsizetype>(kMovies / 10, firstRows.size());
        benchfigure::check(first.added == firstRows.size() && first.removed == 0,
                           QStringLiteral("%1: first sync adds %2 (added %3, removed %4)")
                               .arg(label)
                               .arg(firstRows.size())
                               .arg(first.added)
                               .arg(first.removed));
        benchfigure::check(second.added == shift && second.removed == shift,
                           QStringLiteral("%1: second sync adds and removes %2 (added %3, removed %4)")
                               .arg(label)
                               .arg(shift)
                               .arg(second.added)
                               .arg(second.removed));
        // Rows left over from the first list would show up here: a movie table that kept them
        // would hold 110,000 rows instead of 100,000.
        benchfigure::check(
            rowCount(db, table) == secondRows.size(),
            QStringLiteral("%1: the table holds the second list's %2 rows").arg(label).arg(secondRows.size()));
        benchfigure::check(linkCount(db, linkType) == linksOf(secondRows),
                           QStringLiteral("%1: the second sync leaves the second list's %2 category links (%3 stored)")
                               .arg(label)
                               .arg(linksOf(secondRows))
                               .arg(linkCount(db, linkType)));
        if (haveCli)
            cliSecond = runCli(cliDb, secondScript);
        printJob(label, first, second, cliFirst, cliSecond);
        out().flush();
        emitJob(id + u".first"_s, u"replace "_s + label + u", first sync into empty tables"_s, first, cliFirst);
        emitJob(id + u".second"_s, u"replace "_s + label + u", second sync over the stored ones"_s, second, cliSecond);
        // The text and the id name the movie sync, so measurePages should be true for that table
        // only; a second one would report under the same id.
        if (measurePages)
            printLatency(u"during the second movie sync"_s, latency, u"syncwriter.page_query_during_sync"_s);
    };

    benchTable(
        u"syncwriter.movies"_s, u"100,000 movies"_s, makeMovies,
        [&](const QList<storage::VodStreamRow> &rows) { return worker->insertVodStreams(rows); }, "vod_streams",
        "movie", u"movie"_s, true);
    benchTable(
        u"syncwriter.series"_s, u"30,000 series"_s, makeSeries,
        [&](const QList<storage::SeriesRow> &rows) { return worker->insertSeries(rows); }, "series", "series",
        u"series"_s, false);
    benchTable(
        u"syncwriter.live"_s, u"20,000 live channels"_s, makeChannels,
        [&](const QList<storage::LiveStreamRow> &rows) { return worker->insertLiveStreams(rows); }, "live_streams",
        "live", u"live"_s, false);

    QElapsedTimer clock;
    clock.start();
    // Waits for the release to finish before the worker is destroyed, so its cost is measured on
    // its own and no job is still running when the change lists are timed.
    await(worker->release());
    out() << QStringLiteral("release (checkpoint and close): %1 ms\n").arg(clock.nsecsElapsed() / 1e6, 0, 'f', 0);
    worker.reset();
    changeListCosts();
    return benchfigure::exitStatus();
}
