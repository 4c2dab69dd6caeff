// The person's changes to a catalogue while another connection writes it (a
// sync's writer, the guide's): every change is taken at once and read back as
// made, waits for the file somewhere other than the window, and is in the file
// once the other writer lets go, whether it committed or rolled back. A change
// that cannot be written for another cause says so. A change made before the
// application ends is in the file after it, or after the next start. A change
// shown as made survives a crash of its process: the next start writes it,
// once, whatever the crash cut short; a change written at once keeps nothing
// on disk beside the file.
//
// The other writer holds the file's write lock on the test's own thread: a
// change that waited for the lock there could only fail, so a change taken and
// read back while the lock is held is one the window did not wait for.

#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

// The worker's progress as the test's thread sees it: the worker reports on
// its own thread while the test reads, so the report is queued here (a
// QSignalSpy would record on the worker's thread).
class ProgressSeen : public QObject {
public:
    explicit ProgressSeen(storage::SyncWorker *worker)
    {
        connect(
            worker, &storage::SyncWorker::progress, this,
            [this](const QString &phase, int current, int total) {
                m_seen.append({phase, current, total});
            },
            Qt::QueuedConnection);
    }
    bool contains(const QVariantList &report) const { return m_seen.contains(report); }

private:
    QList<QVariantList> m_seen;
};

const char kChildVariable[] = "OMBRIX_PERSONAL_WRITES_CHILD";
// The catalogue a crashing child writes: the parent's, by its public identifier.
const char kCatalogueVariable[] = "OMBRIX_PERSONAL_WRITES_CATALOGUE";
// Which of two children taking turns a child is: "first" or "second".
const char kTurnVariable[] = "OMBRIX_PERSONAL_WRITES_TURN";
const QString kQuitId = QStringLiteral("quitting");

// The journals of waiting changes beside the catalogues.
QStringList journalsLeft()
{
    return QDir(storage::PlaylistDb::playlistsDirectory()).entryList({QStringLiteral("*.changes-*")}, QDir::Files);
}

// A file in the private home that one process makes for the other to see.
QString markerPath(const QString &name)
{
    return qEnvironmentVariable("HOME") + u'/' + name;
}

// A second connection to the file that holds its write lock until it ends its
// transaction, as a sync's phase or the guide's replacement does.
class LockingWriter {
public:
    explicit LockingWriter(const QString &path)
        : m_name(QStringLiteral("other_writer_%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_holding = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))
                    && QSqlQuery(db).exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('other', '1') "
                                                         "ON CONFLICT(key) DO UPDATE SET value = '2'"));
    }
    ~LockingWriter()
    {
        end(false);
        QSqlDatabase::removeDatabase(m_name);
    }
    bool holding() const { return m_holding; }
    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }
    void end(bool commit)
    {
        if (!m_holding)
            return;
        QSqlQuery(connection()).exec(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        connection().close();
        m_holding = false;
    }

private:
    static inline int s_count = 0;
    QString m_name;
    bool m_holding = false;
};

storage::ContentRow personalFavourite(const QString &type, int id, const QString &url = QString())
{
    storage::ContentRow row;
    row.type = type;
    row.xtreamId = id;
    row.name = QStringLiteral("Item %1").arg(id);
    row.url = url;
    row.categoryName = QStringLiteral("News");
    return row;
}

// What the person does, and what the catalogue then answers and the file holds.
struct PersonalAction {
    std::function<bool(storage::PlaylistDb &)> act;
    std::function<bool(const storage::PlaylistDb &)> reads;
    QString fileStatement; // one value that says the change is in the file
    QVariant fileValue;
};

} // namespace

Q_DECLARE_METATYPE(PersonalAction)

namespace {

// Each kind of change the person makes, as the catalogue then answers and the
// file then holds, from what storeWhatThePersonHad() stored.
std::vector<std::pair<const char *, PersonalAction>> personalActions()
{
    return {
        {"favourite added",
         {[](storage::PlaylistDb &db) { return db.addFavorite(personalFavourite(QStringLiteral("live"), 7)); },
          [](const storage::PlaylistDb &db) {
              const QList<storage::ContentRow> rows = db.favoritesFor(QStringLiteral("live"));
              return db.isFavorite(QStringLiteral("live"), 7) && db.favoriteKeys(QStringLiteral("live")).contains(7)
                     && rows.size() == 2 && rows.first().xtreamId == 7;
          },
          QStringLiteral("SELECT COUNT(*) FROM favorites WHERE type = 'live' AND xtream_id = 7"), 1}},
        {"favourite removed",
         {[](storage::PlaylistDb &db) { return db.removeFavorite(QStringLiteral("live"), 3); },
          [](const storage::PlaylistDb &db) {
              return !db.isFavorite(QStringLiteral("live"), 3) && db.favoritesFor(QStringLiteral("live")).isEmpty()
                     && db.favoriteKeys(QStringLiteral("live")).isEmpty();
          },
          QStringLiteral("SELECT COUNT(*) FROM favorites"), 0}},
        {"favourites cleared",
         {[](storage::PlaylistDb &db) { return db.clearFavorites(); },
          [](const storage::PlaylistDb &db) { return db.favoritesFor(QStringLiteral("live")).isEmpty(); },
          QStringLiteral("SELECT COUNT(*) FROM favorites"), 0}},
        {"watch place saved",
         {[](storage::PlaylistDb &db) { return db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 1234, 6000); },
          [](const storage::PlaylistDb &db) {
              const auto place = db.watchProgress(QStringLiteral("movie"), 9);
              return place && place->positionSecs == 1234 && place->durationSecs == 6000;
          },
          QStringLiteral("SELECT position_secs FROM watch_progress WHERE type = 'movie' AND xtream_id = 9"), 1234}},
        {"watch place cleared",
         {[](storage::PlaylistDb &db) { return db.clearWatchProgress(QStringLiteral("episode"), 41); },
          [](const storage::PlaylistDb &db) {
              return !db.watchProgress(QStringLiteral("episode"), 41) && db.watchProgressForSeries(4).size() == 1;
          },
          QStringLiteral("SELECT COUNT(*) FROM watch_progress WHERE xtream_id = 41"), 0}},
        {"series places cleared",
         {[](storage::PlaylistDb &db) { return db.clearWatchProgressForSeries(4); },
          [](const storage::PlaylistDb &db) {
              return db.watchProgressForSeries(4).isEmpty() && !db.watchProgress(QStringLiteral("episode"), 42);
          },
          QStringLiteral("SELECT COUNT(*) FROM watch_progress WHERE series_id = 4"), 0}},
        {"watch history cleared",
         {[](storage::PlaylistDb &db) { return db.clearAllWatchProgress(); },
          [](const storage::PlaylistDb &db) { return !db.watchProgress(QStringLiteral("movie"), 5); },
          QStringLiteral("SELECT COUNT(*) FROM watch_progress"), 0}},
        {"tab and category remembered",
         {[](storage::PlaylistDb &db) {
              return db.setLastTab(QStringLiteral("series")) && db.setLastCategory(QStringLiteral("series"), 12);
          },
          [](const storage::PlaylistDb &db) {
              return db.lastTab() == u"series" && db.lastCategory(QStringLiteral("series")) == 12;
          },
          QStringLiteral("SELECT value FROM meta WHERE key = 'last_category:series'"), QStringLiteral("12")}},
    };
}

using namespace Qt::StringLiterals;
using Kind = storage::PersonalChange::Kind;
using Act = std::function<bool(storage::PlaylistDb &)>;

storage::ContentRow markedRow(const QString &type, int id)
{
    storage::ContentRow row = personalFavourite(type, id);
    // The row the person marked it from may say no category (a search hit),
    // or another one than the file links it to.
    row.categoryName = id % 2 ? QString() : QStringLiteral("From the row");
    return row;
}

// What the person does of `kind`, in each of the ways it reads differently,
// from what storeWhatThePersonHad() stored; nothing for a number past the kinds.
std::vector<std::pair<const char *, Act>> actsOf(Kind kind)
{
    switch (kind) {
    case Kind::SetMeta:
        return {{"tab remembered", [](storage::PlaylistDb &db) { return db.setLastTab(QStringLiteral("series")); }},
                {"category remembered",
                 [](storage::PlaylistDb &db) { return db.setLastCategory(QStringLiteral("live"), 10); }}};
    case Kind::AddFavorite:
        return {
            {"favourite added", [](storage::PlaylistDb &db) { return db.addFavorite(markedRow(u"live"_s, 7)); }},
            {"favourite of a hidden category added",
             [](storage::PlaylistDb &db) { return db.addFavorite(markedRow(u"live"_s, 8)); }},
            {"favourite of a locked category added",
             [](storage::PlaylistDb &db) { return db.addFavorite(markedRow(u"movie"_s, 21)); }},
            {"favourite without a category added",
             [](storage::PlaylistDb &db) { return db.addFavorite(markedRow(u"series"_s, 30)); }},
            {"favourite added again", [](storage::PlaylistDb &db) { return db.addFavorite(markedRow(u"live"_s, 3)); }}};
    case Kind::RemoveFavorite:
        return {{"favourite removed", [](storage::PlaylistDb &db) { return db.removeFavorite(u"live"_s, 3); }},
                {"favourite added and removed", [](storage::PlaylistDb &db) {
                     return db.addFavorite(markedRow(u"movie"_s, 20)) && db.removeFavorite(u"movie"_s, 20);
                 }}};
    case Kind::ClearFavorites:
        return {{"favourites cleared", [](storage::PlaylistDb &db) {
                     return db.clearFavorites() && db.addFavorite(markedRow(u"movie"_s, 20));
                 }}};
    case Kind::SaveProgress:
        return {{"episode place saved",
                 [](storage::PlaylistDb &db) { return db.saveWatchProgress(u"episode"_s, 43, 4, 90, 900); }},
                {"episode moved to another series",
                 [](storage::PlaylistDb &db) { return db.saveWatchProgress(u"episode"_s, 41, 5, 10, 700); }},
                {"film place saved again",
                 [](storage::PlaylistDb &db) { return db.saveWatchProgress(u"movie"_s, 5, 0, 65, 600); }}};
    case Kind::ClearProgress:
        return {
            {"episode place cleared", [](storage::PlaylistDb &db) { return db.clearWatchProgress(u"episode"_s, 41); }},
            {"film place cleared", [](storage::PlaylistDb &db) { return db.clearWatchProgress(u"movie"_s, 5); }}};
    case Kind::ClearSeriesProgress:
        return {{"series places cleared", [](storage::PlaylistDb &db) { return db.clearWatchProgressForSeries(4); }},
                {"places of a series saved and cleared", [](storage::PlaylistDb &db) {
                     return db.saveWatchProgress(u"episode"_s, 43, 4, 90, 900) && db.clearWatchProgressForSeries(4)
                            && db.saveWatchProgress(u"episode"_s, 44, 4, 5, 900);
                 }}};
    case Kind::ClearAllProgress:
        return {{"watch history cleared", [](storage::PlaylistDb &db) {
                     return db.clearAllWatchProgress() && db.saveWatchProgress(u"movie"_s, 6, 0, 1, 600);
                 }}};
    }
    return {};
}

// The answer of every read that lays the waiting changes over the file, as text.
QStringList everyRead(const storage::PlaylistDb &db)
{
    QStringList answers;
    answers << u"last tab "_s + db.lastTab() << u"last live category "_s + QString::number(db.lastCategory(u"live"_s));
    for (const QString &type : {u"live"_s, u"movie"_s, u"series"_s}) {
        QList<int> keys = db.favoriteKeys(type).values();
        std::sort(keys.begin(), keys.end());
        QStringList ids;
        for (const int key : keys)
            ids << QString::number(key);
        answers << u"favourite keys %1: %2"_s.arg(type, ids.join(u' '));
        for (const storage::ContentRow &row : db.favoritesFor(type)) {
            answers << u"favourite %1: %2 %3 %4 name=%5 url=%6 category=%7 added=%8"_s.arg(
                           type, QString::number(row.id), row.type, QString::number(row.xtreamId), row.name, row.url,
                           row.categoryName, QString::number(row.added))
                           + u" series=%1"_s.arg(row.seriesId);
        }
        for (const int id : {3, 7, 8, 20, 21, 30})
            answers << u"is favourite %1 %2: %3"_s.arg(type).arg(id).arg(db.isFavorite(type, id));
    }
    const std::pair<const char *, int> places[] = {{"movie", 5},    {"movie", 6},    {"episode", 41},
                                                   {"episode", 42}, {"episode", 43}, {"episode", 44}};
    for (const auto &[type, id] : places) {
        const auto place = db.watchProgress(QString::fromLatin1(type), id);
        answers << u"place %1 %2: %3"_s.arg(QString::fromLatin1(type))
                       .arg(id)
                       .arg(place ? u"%1/%2"_s.arg(place->positionSecs).arg(place->durationSecs) : u"none"_s);
    }
    for (const int series : {4, 5}) {
        const QHash<int, storage::PlaylistDb::WatchProgress> episodes = db.watchProgressForSeries(series);
        QList<int> ids = episodes.keys();
        std::sort(ids.begin(), ids.end());
        for (const int id : ids) {
            answers << u"series %1 episode %2: %3/%4"_s.arg(series)
                           .arg(id)
                           .arg(episodes[id].positionSecs)
                           .arg(episodes[id].durationSecs);
        }
    }
    return answers;
}

} // namespace

Q_DECLARE_METATYPE(Act)

class TstPersonalWrites : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void takenWhileAnotherWriterHoldsTheFile_data();
    void takenWhileAnotherWriterHoldsTheFile();
    void changesKeepTheirOrder();
    void aFavouriteFollowsItsChannelPastAnImport();
    void changesWaitForAStoppedImport_data();
    void changesWaitForAStoppedImport();
    void aChangeThatCannotBeWrittenSaysSo();
    void aChangeMadeBeforeTheEndIsWrittenAtTheEnd();
    void aChangeShownAsMadeSurvivesACrash_data();
    void aChangeShownAsMadeSurvivesACrash();
    void aChangeOfEveryKindSurvivesACrash_data();
    void aChangeOfEveryKindSurvivesACrash();
    void aChangeWrittenAtOnceKeepsNothingBesideTheFile();
    void journalsOfOneFileKeepTheOrderOfTheirChanges();
    void aJournalOfAGoneFileIsDropped();
    void aDamagedLastLineIsNotRead_data();
    void aDamagedLastLineIsNotRead();
    void everyReadAnswersAsTheFileWill_data();
    void everyReadAnswersAsTheFileWill();

private:
    // What the person had before the actions of personalActions().
    bool storeWhatThePersonHad();
    // Runs the crash test's child that is killed while its place and its
    // favourite wait, and returns the journal it left; empty on failure.
    QString journalOfAKilledRun();
    // Starts this program as a child that runs `function` against the
    // catalogue of this test, sharing its private home.
    void startChild(QProcess &child, const QString &function, const QString &turn = QString());
    testsupport::TestEnvironment m_env;
    storage::PlaylistDb m_db;
    int m_next = 0;
};

void TstPersonalWrites::init()
{
    QVERIFY(m_db.open(1, QStringLiteral("person%1").arg(++m_next)));
}

void TstPersonalWrites::cleanup()
{
    storage::CatalogueWriter::instance()->waitForWrites();
    m_db.close();
}

bool TstPersonalWrites::storeWhatThePersonHad()
{
    return m_db.addFavorite(personalFavourite(QStringLiteral("live"), 3))
           && m_db.saveWatchProgress(QStringLiteral("movie"), 5, 0, 60, 600)
           && m_db.saveWatchProgress(QStringLiteral("episode"), 41, 4, 70, 700)
           && m_db.saveWatchProgress(QStringLiteral("episode"), 42, 4, 80, 800);
}

void TstPersonalWrites::takenWhileAnotherWriterHoldsTheFile_data()
{
    QTest::addColumn<PersonalAction>("action");
    QTest::addColumn<bool>("commit"); // how the other writer ends: committed, or rolled back as a stopped sync

    for (const auto &[name, action] : personalActions()) {
        QTest::addRow("%s, other writer commits", name) << action << true;
        QTest::addRow("%s, other writer rolls back", name) << action << false;
    }
}

void TstPersonalWrites::takenWhileAnotherWriterHoldsTheFile()
{
    QFETCH(PersonalAction, action);
    QFETCH(bool, commit);

    QVERIFY(storeWhatThePersonHad());
    const QString path = m_db.databasePath();
    const QVariant before = fixture::fileScalar(path, action.fileStatement);

    LockingWriter other(path);
    QVERIFY(other.holding());
    QVERIFY(action.act(m_db));
    QVERIFY(action.reads(m_db));
    // Not yet in the file: it waits for the lock, elsewhere.
    QCOMPARE(fixture::fileScalar(path, action.fileStatement), before);

    other.end(commit);
    storage::CatalogueWriter::instance()->waitForWrites();
    QCOMPARE(fixture::fileScalar(path, action.fileStatement), action.fileValue);
    QVERIFY(action.reads(m_db));
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'other'")),
             commit ? QVariant(QStringLiteral("1")) : QVariant());
}

void TstPersonalWrites::changesKeepTheirOrder()
{
    const QString path = m_db.databasePath();
    LockingWriter other(path);
    QVERIFY(other.holding());
    // Each later change of the same thing wins, in the reads and in the file.
    QVERIFY(m_db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 10, 600));
    QVERIFY(m_db.addFavorite(personalFavourite(QStringLiteral("movie"), 9)));
    QVERIFY(m_db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 20, 600));
    QVERIFY(m_db.removeFavorite(QStringLiteral("movie"), 9));
    QVERIFY(m_db.addFavorite(personalFavourite(QStringLiteral("series"), 2)));
    QVERIFY(m_db.setLastTab(QStringLiteral("movies")));
    QVERIFY(m_db.setLastTab(QStringLiteral("search")));
    QCOMPARE(m_db.watchProgress(QStringLiteral("movie"), 9)->positionSecs, 20);
    QVERIFY(!m_db.isFavorite(QStringLiteral("movie"), 9));
    QVERIFY(m_db.isFavorite(QStringLiteral("series"), 2));
    QCOMPARE(m_db.lastTab(), QStringLiteral("search"));

    other.end(false);
    storage::CatalogueWriter::instance()->waitForWrites();
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             20);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites WHERE type = 'movie'")), 0);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites WHERE type = 'series'")), 1);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'")),
             QStringLiteral("search"));
    // Nothing waits any more: the next change is written at once.
    QVERIFY(m_db.setLastTab(QStringLiteral("live")));
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'")),
             QStringLiteral("live"));
}

void TstPersonalWrites::aFavouriteFollowsItsChannelPastAnImport()
{
    // An M3U catalogue: channel row 1 is "a", row 2 "b".
    const QString path = m_db.databasePath();
    const int group = fixture::addCategory(m_db, QStringLiteral("live"), 0, QStringLiteral("News"));
    QVERIFY(m_db.insertM3uChannels({fixture::channel(group, 1, QStringLiteral("A"), QStringLiteral("http://s/a")),
                                    fixture::channel(group, 2, QStringLiteral("B"), QStringLiteral("http://s/b"))}));
    QVERIFY(m_db.addFavorite(personalFavourite(QStringLiteral("live"), 1, QStringLiteral("http://s/a"))));

    // An import numbers the rows afresh while the person marks "b" and
    // unmarks "a" under the numbers they saw.
    LockingWriter other(path);
    QVERIFY(other.holding());
    QVERIFY(m_db.addFavorite(personalFavourite(QStringLiteral("live"), 2, QStringLiteral("http://s/b"))));
    QVERIFY(m_db.removeFavorite(QStringLiteral("live"), 1));
    const QSqlDatabase import = other.connection();
    QVERIFY(fixture::exec(import, QStringLiteral("DELETE FROM m3u_channels")));
    QVERIFY(fixture::exec(import,
                          QStringLiteral("INSERT INTO m3u_channels (id, category_id, sort_index, name, url) "
                                         "VALUES (10, ?, 1, 'B', 'http://s/b'), (11, ?, 2, 'A', 'http://s/a')"),
                          {group, group}));
    QVERIFY(fixture::exec(import, QStringLiteral("UPDATE favorites SET xtream_id = 11 WHERE url = 'http://s/a'")));
    other.end(true);
    storage::CatalogueWriter::instance()->waitForWrites();

    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT group_concat(xtream_id || ' ' || url) FROM favorites")),
             QStringLiteral("10 http://s/b"));
    QCOMPARE(m_db.favoriteKeys(QStringLiteral("live")), QSet<int>{10});
}

void TstPersonalWrites::changesWaitForAStoppedImport_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::newRow("import stopped half-way") << true;
    QTest::newRow("import runs to its end") << false;
}

void TstPersonalWrites::changesWaitForAStoppedImport()
{
    QFETCH(bool, stopped);

    const QString path = m_db.databasePath();
    storage::SyncWorker::Timing timing;
    timing.clearPauseMs = 0;
    timing.categoryPauseBudgetMs = stopped ? 120000 : 300;
    storage::SyncWorker worker(timing);
    worker.attach(path);
    ProgressSeen progress(&worker);
    QList<playlist::Entry> entries;
    for (int i = 0; i < 50; ++i) {
        playlist::Entry entry;
        entry.setName(QStringLiteral("Channel %1").arg(i));
        entry.setUrl(QStringLiteral("http://s/%1").arg(i));
        entry.kind = playlist::Entry::Kind::Live;
        entries << entry;
    }
    const QFuture<storage::M3uImportResult> imported = worker.importM3uPlaylist(entries);
    // After the old catalogue went and its one group came, in the pause
    // behind it: the import holds the file.
    QTRY_VERIFY_WITH_TIMEOUT(progress.contains(QVariantList{QStringLiteral("cats"), 1, 1}), testsupport::workWaitMs());

    QVERIFY(m_db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 300, 600));
    QVERIFY(m_db.setLastCategory(QStringLiteral("live"), 5));
    QCOMPARE(m_db.watchProgress(QStringLiteral("movie"), 9)->positionSecs, 300);
    if (stopped) // waiting, while the window goes on
        QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(path));
    if (stopped)
        worker.stopPostedJobs();
    QTRY_VERIFY_WITH_TIMEOUT(imported.isFinished(), testsupport::workWaitMs());
    QCOMPARE(imported.result().success, !stopped);
    storage::CatalogueWriter::instance()->waitForWrites();
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             300);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'last_category:live'")),
             QStringLiteral("5"));
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM m3u_channels")), stopped ? 0 : 50);
}

void TstPersonalWrites::aChangeThatCannotBeWrittenSaysSo()
{
    const QString path = m_db.databasePath();
    QSignalSpy failed(storage::CatalogueWriter::instance(), &storage::CatalogueWriter::changeFailed);
    LockingWriter other(path);
    QVERIFY(other.holding());
    {
        // The writer's connection, opened for the waiting change, finds the
        // file read-only; the window's was opened before.
        testsupport::SqliteFaults faults(path, testsupport::SqliteFaults::Fault::ReadOnly);
        QVERIFY(m_db.addFavorite(personalFavourite(QStringLiteral("movie"), 4)));
        QVERIFY(m_db.isFavorite(QStringLiteral("movie"), 4));
        other.end(false);
        storage::CatalogueWriter::instance()->waitForWrites();
    }
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(1).value<storage::PersonalChange>().kind, storage::PersonalChange::Kind::AddFavorite);
    QCOMPARE(failed.first().at(2).value<storage::WriteFailure>().cause, storage::WriteFailure::Cause::ReadOnly);
    // It no longer shows as made, and the file never had it.
    QVERIFY(!m_db.isFavorite(QStringLiteral("movie"), 4));
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);
}

void TstPersonalWrites::aChangeMadeBeforeTheEndIsWrittenAtTheEnd()
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The child: a sync holds the file when the person saves the place, and
        // the application ends right after it stopped the sync, as a quit does.
        // Its catalogue is in the parent's private home.
        qputenv("HOME", qgetenv(kChildVariable));
        storage::PlaylistDb db;
        QVERIFY(db.open(1, kQuitId));
        storage::SyncWorker::Timing timing;
        timing.clearPauseMs = 0;
        timing.categoryPauseBudgetMs = 120000;
        storage::SyncWorker worker(timing);
        worker.attach(db.databasePath());
        ProgressSeen progress(&worker);
        playlist::Entry entry;
        entry.setName(QStringLiteral("Channel"));
        entry.setUrl(QStringLiteral("http://s/1"));
        entry.kind = playlist::Entry::Kind::Live;
        [[maybe_unused]] const auto imported = worker.importM3uPlaylist({entry});
        QTRY_VERIFY_WITH_TIMEOUT(progress.contains(QVariantList{QStringLiteral("cats"), 1, 1}),
                                 testsupport::workWaitMs());
        QVERIFY(db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 4321, 6000));
        QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(db.databasePath()));
        worker.stopPostedJobs();
        return; // the application's end writes it
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), qEnvironmentVariable("HOME"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_personalwrites"), QStringLiteral("aChangeMadeBeforeTheEndIsWrittenAtTheEnd")});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Written at the end, or, where the stopped sync let go of the file later
    // than the end waits, kept for the next start, which writes it.
    storage::CatalogueWriter::instance()->adoptLeft();
    storage::CatalogueWriter::instance()->waitForWrites();
    QCOMPARE(fixture::fileScalar(storage::PlaylistDb::databasePathFor(kQuitId),
                                 QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             4321);
    QVERIFY(journalsLeft().isEmpty());
}

void TstPersonalWrites::aChangeShownAsMadeSurvivesACrash_data()
{
    QTest::addColumn<bool>("unmarkAgain"); // the favourite is unmarked after it was marked
    QTest::addColumn<bool>("cutInside");   // killed inside the unmarking's write, else while all wait

    // The place and the mark wait for the file; the process is killed.
    QTest::newRow("killed while the changes wait") << false << false;
    // The place and the mark were written, the unmarking was being written
    // when the process was killed: the next start writes the unmarking alone.
    QTest::newRow("killed inside a later change's write") << true << true;
}

void TstPersonalWrites::aChangeShownAsMadeSurvivesACrash()
{
    QFETCH(bool, unmarkAgain);
    QFETCH(bool, cutInside);
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The child: another connection holds the file while the person saves
        // a place and marks a favourite (and unmarks it again).
        qputenv("HOME", qgetenv(kChildVariable));
        const QString readyMarker = markerPath(QStringLiteral("changes-made"));
        // Inside the unmarking's write, where the parent's trigger calls it.
        testsupport::SqliteHooks hooks({[] { ::raise(SIGKILL); }, {}});
        storage::PlaylistDb db;
        QVERIFY(db.open(1, qEnvironmentVariable(kCatalogueVariable)));
        QVERIFY(db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 50, 6000));
        QVERIFY(db.addFavorite(personalFavourite(QStringLiteral("live"), 7)));
        if (unmarkAgain)
            QVERIFY(db.removeFavorite(QStringLiteral("live"), 7));
        QCOMPARE(db.watchProgress(QStringLiteral("movie"), 9)->positionSecs, 50);
        QCOMPARE(db.isFavorite(QStringLiteral("live"), 7), !unmarkAgain);
        QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(db.databasePath()));
        QFile ready(readyMarker);
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.close();
        // Killed by the parent, or by the hook once the parent lets go.
        QTest::qWait(testsupport::workWaitMs());
        QFAIL("the child was not killed");
    }

    const QString readyMarker = markerPath(QStringLiteral("changes-made"));
    QFile::remove(readyMarker);
    const QString path = m_db.databasePath();
    QVERIFY(m_db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 45, 6000));
    // How many times a favourite was written: once for the one mark.
    const QSqlDatabase connection = fixture::connectionOf(m_db);
    QVERIFY(fixture::exec(connection, QStringLiteral("INSERT INTO meta (key, value) VALUES ('marks', '0')")));
    QVERIFY(fixture::exec(connection, QStringLiteral("CREATE TRIGGER count_marks AFTER INSERT ON favorites BEGIN "
                                                     "UPDATE meta SET value = value + 1 WHERE key = 'marks'; END")));
    if (cutInside) {
        QVERIFY(fixture::exec(connection, QStringLiteral("CREATE TRIGGER cut_unmarking BEFORE DELETE ON favorites "
                                                         "BEGIN SELECT test_hook(); END")));
    }

    auto other = std::make_unique<LockingWriter>(path);
    QVERIFY(other->holding());
    QProcess child;
    startChild(child,
               QStringLiteral("aChangeShownAsMadeSurvivesACrash:") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(readyMarker) || child.state() == QProcess::NotRunning; },
                            testsupport::workWaitMs()));
    QVERIFY(QFile::exists(readyMarker));
    if (cutInside) {
        other.reset(); // the child's writer goes on and is killed inside the unmarking
        QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
    } else {
        child.kill();
        QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
        other.reset();
    }
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(journalsLeft().size(), 1);
    // This process knows no test_hook().
    QVERIFY(fixture::exec(connection, QStringLiteral("DROP TRIGGER IF EXISTS cut_unmarking")));

    // The next start.
    storage::CatalogueWriter *writer = storage::CatalogueWriter::instance();
    QSignalSpy done(writer, &storage::CatalogueWriter::adoptedChangesDone);
    QCOMPARE(writer->adoptLeft(), unmarkAgain ? 3 : 2);
    QCOMPARE(m_db.watchProgress(QStringLiteral("movie"), 9)->positionSecs, 50);
    QCOMPARE(m_db.isFavorite(QStringLiteral("live"), 7), !unmarkAgain);
    writer->waitForWrites();
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             50);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites WHERE xtream_id = 7")),
             unmarkAgain ? 0 : 1);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'marks'")).toInt(), 1);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first(), QVariantList({unmarkAgain ? 3 : 2, 0}));
    QVERIFY(journalsLeft().isEmpty());
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM meta WHERE key LIKE 'changes_written:%'")),
             0);
    // Nothing is left to take.
    QCOMPARE(writer->adoptLeft(), 0);
}

void TstPersonalWrites::startChild(QProcess &child, const QString &function, const QString &turn)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), qEnvironmentVariable("HOME"));
    environment.insert(QString::fromLatin1(kCatalogueVariable), QStringLiteral("person%1").arg(m_next));
    environment.insert(QString::fromLatin1(kTurnVariable), turn);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_personalwrites"), function});
}

void TstPersonalWrites::journalsOfOneFileKeepTheOrderOfTheirChanges()
{
    // Two runs on the same home folder take turns while a third holds the
    // file: the first remembers a tab, the second another tab and a
    // category, the first another category. Both are killed.
    const auto step = [](const QString &name) { return markerPath(QStringLiteral("turn-") + name); };
    const auto await = [](const QString &marker) {
        return QTest::qWaitFor([&marker] { return QFile::exists(marker); }, testsupport::workWaitMs());
    };
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        qputenv("HOME", qgetenv(kChildVariable));
        storage::PlaylistDb db;
        QVERIFY(db.open(1, qEnvironmentVariable(kCatalogueVariable)));
        const auto mark = [](const QString &marker) { QFile(marker).open(QIODevice::WriteOnly); };
        if (qEnvironmentVariable(kTurnVariable) == QLatin1String("first")) {
            QVERIFY(db.setLastTab(QStringLiteral("series")));
            mark(step(QStringLiteral("1")));
            QVERIFY(await(step(QStringLiteral("2"))));
            QVERIFY(db.setLastCategory(QStringLiteral("live"), 1));
            mark(step(QStringLiteral("3")));
        } else {
            QVERIFY(await(step(QStringLiteral("1"))));
            QVERIFY(db.setLastTab(QStringLiteral("vod")));
            QVERIFY(db.setLastCategory(QStringLiteral("live"), 2));
            mark(step(QStringLiteral("2")));
        }
        QTest::qWait(testsupport::workWaitMs());
        QFAIL("the child was not killed");
    }

    for (const QString &name : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        QFile::remove(step(name));
    const QString path = m_db.databasePath();
    LockingWriter other(path);
    QVERIFY(other.holding());
    QProcess first;
    QProcess second;
    const QString function = QStringLiteral("journalsOfOneFileKeepTheOrderOfTheirChanges");
    startChild(first, function, QStringLiteral("first"));
    startChild(second, function, QStringLiteral("second"));
    QVERIFY(await(step(QStringLiteral("3"))));
    for (QProcess *child : {&first, &second}) {
        child->kill();
        QVERIFY(child->waitForFinished(testsupport::workWaitMs()));
    }
    other.end(false);
    QCOMPARE(journalsLeft().size(), 2);

    storage::CatalogueWriter *writer = storage::CatalogueWriter::instance();
    QCOMPARE(writer->adoptLeft(), 4);
    QCOMPARE(m_db.lastTab(), QStringLiteral("vod"));
    QCOMPARE(m_db.lastCategory(QStringLiteral("live")), 1);
    writer->waitForWrites();
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'last_tab'")),
             QStringLiteral("vod"));
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT value FROM meta WHERE key = 'last_category:live'")),
             QStringLiteral("1"));
    QVERIFY(journalsLeft().isEmpty());
}

QString TstPersonalWrites::journalOfAKilledRun()
{
    const QString readyMarker = markerPath(QStringLiteral("changes-made"));
    QFile::remove(readyMarker);
    LockingWriter other(m_db.databasePath());
    if (!other.holding())
        return {};
    QProcess child;
    startChild(child, QStringLiteral("aChangeShownAsMadeSurvivesACrash:killed while the changes wait"));
    const bool ready = QTest::qWaitFor(
        [&] { return QFile::exists(readyMarker) || child.state() == QProcess::NotRunning; }, testsupport::workWaitMs());
    child.kill();
    child.waitForFinished(testsupport::workWaitMs());
    const QStringList left = journalsLeft();
    if (!ready || !QFile::exists(readyMarker) || left.size() != 1)
        return {};
    return QDir(storage::PlaylistDb::playlistsDirectory()).filePath(left.first());
}

void TstPersonalWrites::aJournalOfAGoneFileIsDropped()
{
    // A run killed while its changes waited, whose playlist's cache was then
    // deleted.
    const QString path = m_db.databasePath();
    QVERIFY(!journalOfAKilledRun().isEmpty());
    m_db.close();
    QVERIFY(storage::PlaylistDb::deleteCacheFile(QStringLiteral("person%1").arg(m_next)));

    QCOMPARE(storage::CatalogueWriter::instance()->adoptLeft(), 0);
    storage::CatalogueWriter::instance()->waitForWrites();
    QVERIFY(journalsLeft().isEmpty());
    QVERIFY(!QFileInfo::exists(path));
}

void TstPersonalWrites::aDamagedLastLineIsNotRead_data()
{
    QTest::addColumn<bool>("cut"); // the line's end is missing, else one of its letters changed
    QTest::newRow("cut short") << true;
    QTest::newRow("a letter changed") << false;
}

void TstPersonalWrites::aDamagedLastLineIsNotRead()
{
    QFETCH(bool, cut);
    // The killed run's place, then its favourite "Item 7": the favourite's
    // line as the end of a process or a failing disk leaves it.
    const QString journal = journalOfAKilledRun();
    QVERIFY(!journal.isEmpty());
    QFile file(journal);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (cut) {
        bytes.chop(5);
    } else {
        QVERIFY(bytes.contains("Item 7"));
        bytes.replace("Item 7", "Item 8");
    }
    QVERIFY(file.resize(0));
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QCOMPARE(storage::CatalogueWriter::instance()->adoptLeft(), 1);
    storage::CatalogueWriter::instance()->waitForWrites();
    const QString path = m_db.databasePath();
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             50);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);
    QVERIFY(journalsLeft().isEmpty());
}

void TstPersonalWrites::aChangeOfEveryKindSurvivesACrash_data()
{
    QTest::addColumn<PersonalAction>("action");
    for (const auto &[name, action] : personalActions())
        QTest::addRow("%s", name) << action;
}

void TstPersonalWrites::aChangeOfEveryKindSurvivesACrash()
{
    QFETCH(PersonalAction, action);
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        // The child: another connection holds the file while the person acts.
        qputenv("HOME", qgetenv(kChildVariable));
        storage::PlaylistDb db;
        QVERIFY(db.open(1, qEnvironmentVariable(kCatalogueVariable)));
        QVERIFY(action.act(db));
        QVERIFY(action.reads(db));
        QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(db.databasePath()));
        QFile(markerPath(QStringLiteral("changes-made"))).open(QIODevice::WriteOnly);
        QTest::qWait(testsupport::workWaitMs());
        QFAIL("the child was not killed");
    }

    const QString readyMarker = markerPath(QStringLiteral("changes-made"));
    QFile::remove(readyMarker);
    QVERIFY(storeWhatThePersonHad());
    const QString path = m_db.databasePath();
    const QVariant before = fixture::fileScalar(path, action.fileStatement);
    {
        LockingWriter other(path);
        QVERIFY(other.holding());
        QProcess child;
        startChild(child,
                   QStringLiteral("aChangeOfEveryKindSurvivesACrash:") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(readyMarker) || child.state() == QProcess::NotRunning; },
                                testsupport::workWaitMs()));
        QVERIFY(QFile::exists(readyMarker));
        child.kill();
        QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
    }
    QCOMPARE(fixture::fileScalar(path, action.fileStatement), before);

    // The next start shows the change at once and writes it.
    QVERIFY(storage::CatalogueWriter::instance()->adoptLeft() > 0);
    QVERIFY(action.reads(m_db));
    storage::CatalogueWriter::instance()->waitForWrites();
    QCOMPARE(fixture::fileScalar(path, action.fileStatement), action.fileValue);
    QVERIFY(action.reads(m_db));
    QVERIFY(journalsLeft().isEmpty());
}

void TstPersonalWrites::aChangeWrittenAtOnceKeepsNothingBesideTheFile()
{
    const QString path = m_db.databasePath();
    QVERIFY(m_db.addFavorite(personalFavourite(QStringLiteral("live"), 7)));
    QVERIFY(m_db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 45, 6000));
    QVERIFY(journalsLeft().isEmpty());

    // A change that waits is kept on disk while it waits, and no longer.
    LockingWriter other(path);
    QVERIFY(other.holding());
    QVERIFY(m_db.saveWatchProgress(QStringLiteral("movie"), 9, 0, 50, 6000));
    QCOMPARE(journalsLeft().size(), 1);
    other.end(true);
    storage::CatalogueWriter::instance()->waitForWrites();
    QVERIFY(journalsLeft().isEmpty());
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT position_secs FROM watch_progress WHERE xtream_id = 9")),
             50);
    QCOMPARE(fixture::fileScalar(path, QStringLiteral("SELECT COUNT(*) FROM meta WHERE key LIKE 'changes_written:%'")),
             0);
}

void TstPersonalWrites::everyReadAnswersAsTheFileWill_data()
{
    QTest::addColumn<Act>("act");
    for (int kind = 0;; ++kind) {
        const auto acts = actsOf(Kind(kind));
        if (acts.empty())
            break;
        for (const auto &[name, act] : acts)
            QTest::newRow(name) << act;
    }
}

void TstPersonalWrites::everyReadAnswersAsTheFileWill()
{
    QFETCH(Act, act);

    // An Xtream Codes catalogue whose "Adults" live category is hidden and
    // whose "Late" film category is locked.
    const int news = 10;
    const int adults = 11;
    const int late = 12;
    QVERIFY(fixture::addCategory(m_db, u"live"_s, news, u"News"_s));
    QVERIFY(fixture::addCategory(m_db, u"live"_s, adults, u"Adults"_s));
    QVERIFY(fixture::addCategory(m_db, u"vod"_s, late, u"Late"_s));
    QVERIFY(fixture::addCategory(m_db, u"vod"_s, 13, u"Films"_s));
    QVERIFY(m_db.upsertLiveStreams({fixture::live(3, 1, u"Three"_s, {news}), fixture::live(7, 2, u"Seven"_s, {news}),
                                    fixture::live(8, 3, u"Eight"_s, {adults})}));
    QVERIFY(
        m_db.upsertVodStreams({fixture::movie(20, 1, u"Twenty"_s, {13}), fixture::movie(21, 2, u"Late"_s, {late})}));
    storage::PlaylistDb::CategoryFilter filter;
    filter.active = true;
    filter.hiddenLive = {adults};
    filter.lockedVod = {late};
    m_db.setCategoryFilter(filter);
    QVERIFY(storeWhatThePersonHad());
    const QString path = m_db.databasePath();

    LockingWriter other(path);
    QVERIFY(other.holding());
    QVERIFY(act(m_db));
    QVERIFY(storage::CatalogueWriter::instance()->isBusyWith(path));
    const QStringList laidOver = everyRead(m_db);

    other.end(false);
    storage::CatalogueWriter::instance()->waitForWrites();
    QVERIFY(!storage::CatalogueWriter::instance()->isBusyWith(path));
    const QStringList written = everyRead(m_db);
    QCOMPARE(laidOver.join(u'\n'), written.join(u'\n'));
}

QTEST_GUILESS_MAIN(TstPersonalWrites)
#include "tst_personalwrites.moc"
