// Searching while typing on a large catalogue: 200,000 movies, 30,000 series and
// 20,000 live channels in a real playlist database. For each keystroke of a
// typed query the typing pause is ended by hand and two times are taken on the
// GUI thread: from the end of the pause until the view holds its results (the
// three database searches, the counts beyond the shown rows, the favourites and
// the placement list; a count of every match of a common text is made on a
// thread of its own, and the GUI thread's stall in the event-loop pass that takes
// the answer is counted), and until the last chip is placed and painted. Each time
// is a stall of the GUI thread: its wall time outside the event loop's wait for
// events, less its waits for a processor (bench/common/stallprobe.h). Two texts
// are typed: one that matches all along and one that stops matching halfway.
// The bound holds for every keystroke of three or more characters, so the
// slowest of them, each at its median over the rounds, is the figure; beside its GUI-thread stall the plain
// query of the same shape as the view's (the same rows read and materialised,
// the count where the GUI thread counts, every name compared with LIKE, no
// category names, no filter), and beside its wall time to the screen the same
// query with its count. Keystrokes that start no search are left out. Also the
// longest single event-loop pass while the chips go in, which is what typing in
// the field has to wait for, and the memory a two-letter search takes with the
// "Unlimited" result limit next to the default limit of 100.
#include <algorithm>
#include <ctime>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include "../common/benchcatalogue.h"
#include "../common/benchfigure.h"
#include "../common/benchplant.h"
#include "../common/stallprobe.h"
#include "pages/browser/resultchip.h"
#include "pages/browser/searchview.h"
#include "settings/keys.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/gradientlineedit.h"
#include "support/named.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMovies = 200000;
constexpr int kSeries = 30000;
constexpr int kChannels = 20000;
constexpr int kCategories = 60;
constexpr int kRounds = 5;
// The compass for one keystroke's database and model work.
constexpr double kModelBudgetMs = 16.0;
// The "Unlimited" keystroke against the plain query of the same shape.
constexpr double kUnlimitedRatioLimit = 2.0;
// From the end of the typing pause to the results on screen.
constexpr double kScreenBudgetMs = 100.0;
// One keystroke's database and model work the first time its text is searched,
// as a person types each text once: its caches are cold, and a single search
// decides it, so that it has three frames where the median of repeats has one.
constexpr double kFirstModelBudgetMs = 48.0;
// Texts shorter than this have no substring index to answer them.
constexpr int kIndexedLength = 3;

// Writer rows of one kind: numbered names in random categories; `setId` sets
// the identifier column, named differently per kind.
template <typename Row, typename SetId>
QList<Row> generatedRows(QRandomGenerator &random, int count, SetId setId)
{
    QList<Row> rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i) {
        Row row;
        setId(row, i);
        row.num = i;
        row.name = benchcatalogue::makeName(random, i);
        const int category = 1 + int(random.bounded(kCategories));
        row.category_id = category;
        row.category_ids = QList<int>{category};
        rows << row;
    }
    return rows;
}

bool buildCatalogue(storage::PlaylistDb &db)
{
    QRandomGenerator random(42);
    benchcatalogue::insertCategories(QSqlDatabase::database(db.connectionName(), false), kCategories);
    const auto movies =
        generatedRows<storage::VodStreamRow>(random, kMovies, [](auto &row, int id) { row.stream_id = id; });
    const auto series =
        generatedRows<storage::SeriesRow>(random, kSeries, [](auto &row, int id) { row.series_id = id; });
    const auto channels =
        generatedRows<storage::LiveStreamRow>(random, kChannels, [](auto &row, int id) { row.stream_id = id; });
    const bool written = db.upsertVodStreams(movies) && db.upsertSeries(series) && db.upsertLiveStreams(channels);
    QSqlQuery(QSqlDatabase::database(db.connectionName(), false)).exec(u"ANALYZE"_s);
    return written;
}

// Counts the paints of every widget, to know when the screen has caught up.
class PaintCounter : public QObject {
public:
    qint64 paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The GUI thread's stall clock: its work, sleeps and blocks, not its waits for
// events or for a processor.
double stallMs()
{
    return benchprobe::stallClockMs();
}

struct Run {
    bool searched = false;        // the keystroke started a search (a trailing space does not)
    bool countedOnThread = false; // its count of every match ran on the counting thread
    double modelStallMs = 0;      // the same as a stall of the GUI thread
    double modelMs = 0;           // end of the pause until the view holds its results
    double screenMs = 0;          // end of the pause until the last chip is painted
    double screenStallMs = 0;     // the same as a stall of the GUI thread
    double longestPassMs = 0;
    int chips = 0;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

class Bench {
public:
    explicit Bench(storage::PlaylistDb *db)
        : m_view(db)
    {
        auto *layout = new QVBoxLayout(&m_stage);
        layout->addWidget(&m_view);
        m_stage.resize(1280, 800);
        m_stage.show();
        if (!QTest::qWaitForWindowExposed(&m_stage))
            std::printf("the window was not exposed\n");
        qApp->installEventFilter(&m_paints);
        m_debounce = m_view.findChild<QTimer *>(u"searchDebounceTimer"_s);
        // A planted fault (benchplant.h): the first search of each text, with
        // each result limit, freezes the GUI thread for 150 ms.
        // Another: the same on the first search of each two-letter text only.
        const bool everyFirst = benchplant::planted("search_first_freeze");
        const bool twoLetterFirst = benchplant::planted("search_two_letter_freeze");
        if (m_debounce && (everyFirst || twoLetterFirst)) {
            QObject::connect(m_debounce, &QTimer::timeout, &m_stage, [this, everyFirst] {
                const QString typed = testsupport::named<xui::GradientLineEdit>(&m_view, "searchField")->text();
                const QString text =
                    typed + u'\n'
                    + QSettings().value(QLatin1String(settings::keys::customize::kSearchResultLimit)).toString();
                if (!m_searched.contains(text) && (everyFirst || typed.trimmed().size() == 2)) {
                    m_searched.insert(text);
                    benchplant::burnCpuMs(150);
                }
            });
        }
        settle();
    }

    ~Bench() { qApp->removeEventFilter(&m_paints); }

    bool ready() const { return m_debounce != nullptr; }

    // One keystroke: the text changes, the pause ends at once.
    Run type(const QString &text)
    {
        Run run;
        testsupport::named<xui::GradientLineEdit>(&m_view, "searchField")->setText(text);
        if (!m_debounce->isActive())
            return run;
        run.searched = true;
        m_debounce->stop();
        QElapsedTimer clock;
        clock.start();
        const double start = stallMs();
        QMetaObject::invokeMethod(m_debounce, "timeout");
        run.modelStallMs = stallMs() - start;
        run.countedOnThread = m_view.isCounting();
        // A count of every match is made on the counter's thread; the GUI
        // thread's share is the pass of the event loop that takes the answer
        // and puts the results in the view (the passes before it only wait,
        // which the stall clock leaves out).
        while (m_view.isCounting()) {
            const double waiting = stallMs();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!m_view.isCounting())
                run.modelStallMs += stallMs() - waiting;
        }
        run.modelMs = clock.nsecsElapsed() / 1e6;
        while (m_view.isPlacing()) {
            const double pass = stallMs();
            passOfTheEventLoop();
            run.longestPassMs = std::max(run.longestPassMs, stallMs() - pass);
        }
        drainPaints();
        run.screenMs = clock.nsecsElapsed() / 1e6;
        run.screenStallMs = stallMs() - start;
        run.chips = int(m_view.findChildren<xui::ResultChip *>().size());
        return run;
    }

    // Back to the idle view, the chips of the last search deleted.
    void clear()
    {
        testsupport::named<xui::GradientLineEdit>(&m_view, "searchField")->setText(QString());
        settle();
    }

    xui::SearchView &view() { return m_view; }

private:
    // One pass as the application's running event loop makes it: without a
    // running loop the chips a new search takes away would never be deleted.
    static void passOfTheEventLoop()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void drainPaints()
    {
        for (int idle = 0; idle < 3;) {
            const qint64 before = m_paints.paints;
            QCoreApplication::sendPostedEvents();
            passOfTheEventLoop();
            idle = m_paints.paints == before ? idle + 1 : 0;
        }
    }

    void settle()
    {
        for (int i = 0; i < 4; ++i)
            passOfTheEventLoop();
        drainPaints();
    }

    QWidget m_stage;
    xui::SearchView m_view;
    PaintCounter m_paints;
    QTimer *m_debounce = nullptr;
    QSet<QString> m_searched;
};

// The LIKE pattern of a typed text: its folded form anywhere in the name.
QString likePattern(const QString &text)
{
    QString folded = storage::PlaylistDb::foldName(text.trimmed());
    folded.replace(u"\\"_s, u"\\\\"_s).replace(u"%"_s, u"\\%"_s).replace(u"_"_s, u"\\_"_s);
    return u"%"_s + folded + u"%"_s;
}

// The plain query of the view's shape for one type: the first `fetch` matches
// in catalogue order, materialised as rows, and their count where the view
// counts, with every folded name compared by LIKE.
// The baseline runs on a connection of its own with the view's cache size: its
// full scans between keystrokes would otherwise push the view's pages out of the
// view's cache, which nothing does while a person types.
// `withCount` false leaves the count out, as the view's GUI thread does when the
// count runs on the counting thread.
// Returns the rows read, in order.
QList<storage::ContentRow> plainSearch(const QSqlDatabase &connection, const QString &text, const QString &table,
                                       int limitSetting, bool withCount = true)
{
    const bool unlimited = limitSetting <= 0;
    const int fetch =
        unlimited ? xui::SearchView::kMaxChipsPerColumn : qMin(limitSetting, xui::SearchView::kMaxChipsPerColumn);
    const QString pattern = likePattern(text);
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    query.prepare(
        u"SELECT %1, name, %2 FROM %3 t WHERE folded_name LIKE ? ESCAPE '\\' ORDER BY num, name LIMIT ?"_s.arg(
            table == "series"_L1 ? u"series_id"_s : u"stream_id"_s,
            table == "series"_L1 ? u"cover"_s : u"stream_icon"_s, table));
    query.addBindValue(pattern);
    query.addBindValue(fetch);
    query.exec();
    QList<storage::ContentRow> rows;
    while (query.next()) {
        storage::ContentRow row;
        row.xtreamId = query.value(0).toInt();
        row.name = query.value(1).toString();
        row.iconUrl = query.value(2).toString();
        rows << row;
    }
    if (withCount && rows.size() == fetch && (unlimited || limitSetting > fetch)) {
        QSqlQuery count(connection);
        count.prepare(u"SELECT count(*) FROM %1 WHERE folded_name LIKE ? ESCAPE '\\'"_s.arg(table));
        count.addBindValue(pattern);
        if (count.exec())
            count.next();
    }
    return rows;
}

// Every folded name of `table` that holds the text, counted with LIKE: what
// the view's count line must say (up to its limit), whatever path it took.
int likeCount(const QSqlDatabase &connection, const QString &text, const QString &table)
{
    QSqlQuery count(connection);
    count.prepare(u"SELECT count(*) FROM %1 WHERE folded_name LIKE ? ESCAPE '\\'"_s.arg(table));
    count.addBindValue(likePattern(text));
    return count.exec() && count.next() ? count.value(0).toInt() : -1;
}

// The view's answer to a keystroke against the plain count: each column's
// count (all matches with "Unlimited", at most the limit otherwise) and its
// chips (the first kMaxChipsPerColumn of them at most). A search that found
// nothing, or the wrong things, measured nothing.
void checkAnswer(const QSqlDatabase &connection, xui::SearchView &view, const QString &text, int limit, int chips)
{
    const int shown[3] = {view.liveCount(), view.movieCount(), view.seriesCount()};
    const char *const tables[3] = {"live_streams", "vod_streams", "series"};
    int expectedChips = 0;
    QStringList wrong;
    for (int i = 0; i < 3; ++i) {
        const int total = likeCount(connection, text, QString::fromLatin1(tables[i]));
        const int expected = limit <= 0 ? total : std::min(total, limit);
        expectedChips += std::min(expected, xui::SearchView::kMaxChipsPerColumn);
        if (total < 0 || shown[i] != expected)
            wrong << u"%1: %2 counted, %3 expected"_s.arg(QLatin1String(tables[i])).arg(shown[i]).arg(expected);
    }
    if (chips != expectedChips)
        wrong << u"%1 chips, %2 expected"_s.arg(chips).arg(expectedChips);
    benchfigure::check(wrong.isEmpty(),
                       u"search for \"%1\" with limit %2: %3"_s.arg(text).arg(limit).arg(wrong.join(u"; "_s)));
}

// The names the chips of one column show, top to bottom.
QStringList shownNames(xui::SearchView &view, const char *column)
{
    QStringList names;
    auto *area = testsupport::named<QWidget>(&view, column)->findChild<QScrollArea *>();
    QLayout *list = area && area->widget() ? area->widget()->layout() : nullptr;
    for (int i = 0; list && i < list->count(); ++i) {
        if (auto *chip = qobject_cast<xui::ResultChip *>(list->itemAt(i)->widget()))
            names << chip->name();
    }
    return names;
}

// The rows the view shows for a keystroke against the plain query's rows for
// the same text, column by column, in order: counts and chips right in number
// can still show another text's rows.
void checkRows(const QSqlDatabase &connection, xui::SearchView &view, const QString &text, int limit, int round,
               const QList<QList<storage::ContentRow>> &plainRows = {})
{
    const char *const tables[3] = {"live_streams", "vod_streams", "series"};
    const char *const columns[3] = {"liveColumn", "moviesColumn", "seriesColumn"};
    QStringList wrong;
    for (int i = 0; i < 3; ++i) {
        QStringList want;
        for (const storage::ContentRow &row :
             plainRows.size() == 3 ? plainRows.at(i)
                                   : plainSearch(connection, text, QString::fromLatin1(tables[i]), limit, false))
            want << row.name;
        const QStringList shown = shownNames(view, columns[i]);
        if (shown == want)
            continue;
        qsizetype at = 0;
        while (at < shown.size() && at < want.size() && shown.at(at) == want.at(at))
            ++at;
        wrong << u"%1: %2 rows shown, %3 expected, first difference at row %4 (\"%5\" shown, \"%6\" expected)"_s
                     .arg(QLatin1String(tables[i]))
                     .arg(shown.size())
                     .arg(want.size())
                     .arg(at)
                     .arg(shown.value(at), want.value(at));
    }
    benchfigure::check(
        wrong.isEmpty(),
        u"search for \"%1\" with limit %2 in round %3: %4"_s.arg(text).arg(limit).arg(round).arg(wrong.join(u"; "_s)));
}

double residentMiB()
{
    malloc_trim(0);
    return benchfigure::statusMiB("VmRSS");
}

void setLimit(int limit)
{
    QSettings().setValue(QLatin1String(settings::keys::customize::kSearchResultLimit), limit);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Velmor Technology"_s);
    QCoreApplication::setApplicationName(u"Ombrix Player Bench"_s);
    QTextStream out(stdout);
    theme::applyTheme(u"light"_s);

    storage::PlaylistDb db;
    if (!db.open(1, u"bench"_s)) {
        out << "cannot open the catalogue\n";
        return 1;
    }
    QElapsedTimer build;
    build.start();
    if (!buildCatalogue(db)) {
        out << "cannot write the catalogue\n";
        return 1;
    }
    out << "catalogue of " << kMovies << " movies, " << kSeries << " series and " << kChannels << " channels built in "
        << build.elapsed() << " ms\n";

    QSqlDatabase baseline = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"baseline"_s);
    baseline.setDatabaseName(db.databasePath());
    if (!baseline.open()) {
        out << "cannot open the baseline's connection\n";
        return 1;
    }
    QSqlQuery(baseline).exec(u"PRAGMA cache_size = -32768"_s);

    Bench bench(&db);
    if (!bench.ready()) {
        out << "the search view has no typing pause timer\n";
        return 1;
    }

    // A person opens the tab and looks at it before typing; meanwhile the view
    // reads the folded names a keystroke is answered from, a step per pass of
    // the event loop. Read once as the view was shown; a write to the file
    // makes them stale, and they are read again from the start as they would
    // be after a sync, each step timed, in three rounds: each step is held at
    // its median over the rounds, as one that a busy machine stretched in one
    // round only is not a slow step (the single longest pass stands beside).
    {
        while (!bench.view().hasNamesReadAhead())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        auto *namesTimer = bench.view().findChild<QTimer *>(u"searchNamesTimer"_s);
        benchfigure::check(namesTimer != nullptr, u"the search view reads the names ahead on a timer"_s);
        constexpr int kReadAheadRounds = 3;
        QList<QList<double>> stepStalls;
        double longestStall = 0;
        double longestCpu = 0;
        double longestWall = 0;
        double readMs = 0;
        int steps = 0;
        for (int round = 0; round < kReadAheadRounds && namesTimer; ++round) {
            QSqlQuery(QSqlDatabase::database(db.connectionName(), false))
                .exec(u"INSERT OR REPLACE INTO meta (key, value) VALUES ('bench', '%1')"_s.arg(round));
            benchfigure::check(!bench.view().hasNamesReadAhead(), u"a write makes the names read ahead stale"_s);
            benchprobe::StallProbe probe;
            QElapsedTimer wall;
            wall.start();
            probe.start();
            namesTimer->start();
            while (!bench.view().hasNamesReadAhead())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            longestWall = std::max(longestWall, probe.stopMs());
            readMs = std::max(readMs, wall.nsecsElapsed() / 1e6);
            stepStalls << probe.passStallMs();
            longestStall = std::max(longestStall, probe.longestStallMs());
            longestCpu = std::max(longestCpu, probe.longestCpuMs());
            steps = std::max(steps, int(probe.passes().size()));
        }
        out << "names read ahead in " << kReadAheadRounds << " rounds: up to " << readMs << " ms, longest pass "
            << longestStall << " ms stall, " << longestCpu << " ms GUI-thread CPU, " << longestWall
            << " ms wall time\n";
        // Each pass within a frame as a stall: a busy machine stretches the wall
        // time of a pass, its waits for a processor are left out.
        benchfigure::emitFigure(benchfigure::worstOf(
            u"search.names.read_ahead_stall"_s,
            u"longest event-loop pass while the folded names of 250,000 items are read ahead, GUI-thread stall, "
            "each pass at its median over %1 rounds"_s.arg(kReadAheadRounds),
            benchfigure::stepMedians(stepStalls), u"ms"_s, kModelBudgetMs,
            u"%1 passes a round; the longest of any round %2 ms stall, %3 ms GUI-thread CPU, %4 ms wall time"_s
                .arg(steps)
                .arg(longestStall, 0, 'f', 1)
                .arg(longestCpu, 0, 'f', 1)
                .arg(longestWall, 0, 'f', 1)));
        benchfigure::emitTime(u"search.names.read_ahead_wall"_s,
                              u"folded names of 250,000 items read ahead, wall time on an idle event loop, the "
                              "longest round"_s,
                              readMs);
    }

    // Typing, one search per keystroke from the second letter on, with the
    // default limit and then with "Unlimited": a text that matches all along,
    // and one whose matches run out at "harbour q".
    const QStringList texts{u"storm garden"_s, u"harbour queen"_s};
    for (const int limit : {100, 0}) {
        setLimit(limit);
        const QString label = limit > 0 ? u"limit %1"_s.arg(limit) : u"unlimited"_s;
        const QString key = limit > 0 ? u"limit100"_s : u"unlimited"_s;
        // Every keystroke of three or more characters counts: the limit is on
        // each of them, so the slowest is what is held to it, each keystroke at
        // its median over the rounds. A busy machine that blocks the GUI thread
        // in one round's keystroke only (a page of the file read from disk, a
        // lock's holder waiting for a processor) does not make that keystroke
        // slow, where one slow in most rounds is; the single worst stands beside.
        // Beside the GUI thread's stall stands the plain query without the count
        // when the view counts on its counting thread (as the GUI thread does),
        // and the wall time to the screen stands beside the plain query with its
        // count, each at its median for that keystroke.
        struct Samples {
            QList<double> model;
            QList<double> modelBaseline;
            QList<double> screen;
            QList<double> screenBaseline;
            QList<double> wall;
            QList<double> baselineWall;
        };
        QStringList keystrokes;
        QHash<QString, Samples> samples;
        double worstSingleModel = -1;
        // The first round: each text's first search, as a person types it.
        double firstModel = -1;
        QString firstText;
        double worstSingleScreen = -1;
        QList<double> model;
        QList<double> shortStall; // the two-letter keystrokes, which no index answers
        QList<double> screen;
        double longestPass = 0;
        double worstModel = 0;
        int idleKeystrokes = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (const QString &typed : texts) {
                bench.clear();
                for (int length = 2; length <= typed.size(); ++length) {
                    const QString text = typed.left(length);
                    const Run run = bench.type(text);
                    if (!run.searched) {
                        // Nothing to measure: the shown results already answer it.
                        ++idleKeystrokes;
                        continue;
                    }
                    model << run.modelMs;
                    screen << run.screenMs;
                    worstModel = std::max(worstModel, run.modelMs);
                    longestPass = std::max(longestPass, run.longestPassMs);
                    // The plain query's rows, for the rows the view shows.
                    QList<QList<storage::ContentRow>> plainRows;
                    // Each text's first search is held whatever its length: a
                    // person types the first two letters of every text once.
                    if (round == 0 && run.modelStallMs > firstModel) {
                        firstModel = run.modelStallMs;
                        firstText = text;
                    }
                    if (text.trimmed().size() < kIndexedLength) {
                        shortStall << run.modelStallMs;
                    } else {
                        const double plainStart = stallMs();
                        for (const char *table : {"live_streams", "vod_streams", "series"})
                            plainRows << plainSearch(baseline, text, QString::fromLatin1(table), limit,
                                                     !run.countedOnThread);
                        const double plainStall = stallMs() - plainStart;
                        QElapsedTimer wall;
                        wall.start();
                        const double counted = stallMs();
                        for (const char *table : {"live_streams", "vod_streams", "series"})
                            plainSearch(baseline, text, QString::fromLatin1(table), limit, true);
                        const double plainCountedStall = stallMs() - counted;
                        const double plainWall = wall.nsecsElapsed() / 1e6;
                        if (!samples.contains(text))
                            keystrokes << text;
                        Samples &each = samples[text];
                        each.model << run.modelStallMs;
                        each.modelBaseline << plainStall;
                        each.screen << run.screenStallMs;
                        each.screenBaseline << plainCountedStall;
                        each.wall << run.screenMs;
                        each.baselineWall << plainWall;
                        worstSingleModel = std::max(worstSingleModel, run.modelStallMs);
                        worstSingleScreen = std::max(worstSingleScreen, run.screenStallMs);
                    }
                    checkRows(baseline, bench.view(), text, limit, round + 1, plainRows);
                    if (round == 0) {
                        checkAnswer(baseline, bench.view(), text, limit, run.chips);
                        out << label << " \"" << text << "\": " << QString::number(run.modelMs, 'f', 2)
                            << " ms to the results (" << QString::number(run.modelStallMs, 'f', 2) << " ms stall), "
                            << QString::number(run.screenMs, 'f', 2) << " ms on screen, " << run.chips << " chips, "
                            << bench.view().movieCount() << " movies counted\n";
                        out.flush();
                    }
                }
            }
        }
        if (idleKeystrokes > 0)
            out << label << ": " << idleKeystrokes / kRounds
                << " keystrokes per round started no search and are left out\n";
        benchfigure::check(!keystrokes.isEmpty(),
                           u"a keystroke of three or more characters searched (%1)"_s.arg(label));
        // The keystroke whose median is the slowest, and that median with its
        // baseline's.
        struct Slowest {
            QString text;
            double ms = 0;
            double baseline = 0;
            double wallMs = 0;
            double baselineWallMs = 0;
        };
        const auto slowest = [&keystrokes, &samples](QList<double> Samples::*value, QList<double> Samples::*reference) {
            Slowest found;
            for (const QString &text : std::as_const(keystrokes)) {
                const Samples &each = samples[text];
                const double ms = benchfigure::median(each.*value);
                if (found.text.isEmpty() || ms > found.ms)
                    found = {text, ms, benchfigure::median(each.*reference), benchfigure::median(each.wall),
                             benchfigure::median(each.baselineWall)};
            }
            return found;
        };
        const Slowest worstModelStall = slowest(&Samples::model, &Samples::modelBaseline);
        const Slowest worstScreen = slowest(&Samples::screen, &Samples::screenBaseline);
        benchfigure::Figure modelFigure{
            u"search.%1.keystroke_model_stall"_s.arg(key),
            u"database and model work of the slowest keystroke of three or more characters, GUI-thread stall, "
            "each keystroke at its median over %1 rounds (%2, \"%3\")"_s.arg(kRounds)
                .arg(label, worstModelStall.text),
            worstModelStall.ms,
            u"ms"_s,
            worstModelStall.baseline,
            u"the plain LIKE query of the same shape for that keystroke, with its count where the GUI thread "
            "counts, median"_s,
            kModelBudgetMs,
            u"the worst single keystroke of any round %1 ms"_s.arg(worstSingleModel, 0, 'f', 1),
            true};
        // "Unlimited" does the plain query's work and more in memory: it is held
        // to a multiple of it too. With the limit of 100 the plain query reads a
        // hundred rows a column and builds nothing, too little to compare with.
        if (limit == 0)
            modelFigure.ratioLimit = kUnlimitedRatioLimit;
        benchfigure::emitFigure(modelFigure);
        // The median of repeats measures a warm cache, and hides a cost that
        // only a text's first search pays: the first round is held as well.
        benchfigure::emitTime(
            u"search.%1.keystroke_first_model_stall"_s.arg(key),
            u"database and model work of the slowest keystroke of two or more characters in the "
            "first round, each text's first search, GUI-thread stall (%1, \"%2\")"_s.arg(label, firstText),
            firstModel, {}, {}, kFirstModelBudgetMs);
        benchfigure::Figure screenFigure{
            u"search.%1.keystroke_screen_worst"_s.arg(key),
            u"end of the typing pause to the results painted, count included, GUI-thread stall, slowest keystroke "
            "of three or more characters, each at its median over %1 rounds (%2, \"%3\")"_s.arg(kRounds)
                .arg(label, worstScreen.text),
            worstScreen.ms,
            u"ms"_s,
            worstScreen.baseline,
            u"the plain LIKE query of the same shape with its count, GUI-thread stall, median"_s,
            kScreenBudgetMs,
            u"wall time of that keystroke %1 ms, of its plain query %2 ms (medians); the worst single keystroke of "
            "any round %3 ms"_s.arg(worstScreen.wallMs, 0, 'f', 1)
                .arg(worstScreen.baselineWallMs, 0, 'f', 1)
                .arg(worstSingleScreen, 0, 'f', 1),
            true};
        benchfigure::emitFigure(screenFigure);
        benchfigure::emitTime(
            u"search.%1.keystroke_model_short"_s.arg(key),
            u"database and model work of a two-letter keystroke, GUI-thread stall, median (%1)"_s.arg(label),
            median(shortStall));
        benchfigure::emitTime(u"search.%1.keystroke_model"_s.arg(key),
                              u"database and model work per keystroke, wall time, median (%1)"_s.arg(label),
                              median(model));
        benchfigure::emitTime(u"search.%1.keystroke_model_worst"_s.arg(key),
                              u"database and model work per keystroke, worst (%1)"_s.arg(label), worstModel);
        benchfigure::emitTime(u"search.%1.keystroke_screen"_s.arg(key),
                              u"end of the typing pause to the results painted, median (%1)"_s.arg(label),
                              median(screen));
        benchfigure::emitTime(u"search.%1.longest_pass"_s.arg(key),
                              u"longest event-loop pass while the chips go in, GUI-thread stall (%1)"_s.arg(label),
                              longestPass);
    }

    // Memory of a two-letter search, measured after the search settled, against
    // the idle view.
    bench.clear();
    const double idle = residentMiB();
    setLimit(100);
    const Run limited = bench.type(u"st"_s);
    const double limitedMiB = residentMiB() - idle;
    bench.clear();
    setLimit(0);
    const Run unlimited = bench.type(u"st"_s);
    const double unlimitedMiB = residentMiB() - idle;
    const int matches = bench.view().liveCount() + bench.view().movieCount() + bench.view().seriesCount();
    checkAnswer(baseline, bench.view(), u"st"_s, 0, unlimited.chips);
    checkRows(baseline, bench.view(), u"st"_s, 0, 1);
    out << "\"st\": " << matches << " matches; " << limited.chips << " chips with limit 100 ("
        << QString::number(limitedMiB, 'f', 1) << " MiB), " << unlimited.chips << " chips unlimited ("
        << QString::number(unlimitedMiB, 'f', 1) << " MiB)\n";
    benchfigure::emitMemory(
        u"search.unlimited.two_letters_memory"_s,
        u"resident growth of a two-letter search with \"Unlimited\" (%1 matches, %2 chips)"_s.arg(matches).arg(
            unlimited.chips),
        unlimitedMiB, std::max(limitedMiB, 0.1),
        u"the same search with the default limit of 100 (%1 chips)"_s.arg(limited.chips));
    // Not one chip per match: each column builds its first kMaxChipsPerColumn
    // and counts the rest, which checkAnswer holds it to.
    benchfigure::emitFigure({u"search.unlimited.two_letters_chips"_s,
                             u"chips built for a two-letter search with \"Unlimited\" (%1 matches; checked against "
                             "the first %2 matches of each column)"_s.arg(matches)
                                 .arg(xui::SearchView::kMaxChipsPerColumn),
                             double(unlimited.chips), u"chips"_s});
    return benchfigure::exitStatus();
}
