// Clearing one playlist's cache or settings on real catalogue files and a real
// settings file: exactly the rows and groups meant go, a second playlist keeps
// everything, and identifiers that name no playlist touch nothing.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QFuture>

#include "session/clearplaylist.h"
#include "player/engine/mediasettings.h"
#include "logger/logger.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "storage/cataloguefixture.h"
#include "storage/cataloguewriter.h"
#include "storage/playlistdb.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

using storage::PlaylistDb;

namespace {

// Numbers start at 1 because databaseThatCannotBeOpened passes 0 to mean "no playlist number".
// Each number goes with one public id throughout: 1 with alpha, 2 with beta, 3 with the large
// playlist.
constexpr int kAlphaNumber = 1;
constexpr int kBetaNumber = 2;
// Must not be 0: clearing the cache resets the sync time to 0, so only a non-zero mark shows that
// the reset took place, or that a playlist was left alone. The large catalogue also counts up from
// it to give each favourite its own time.
constexpr qint64 kSyncedAt = 1'700'000'000'000;

QString alpha()
{
    return QStringLiteral("alpha");
}

QString beta()
{
    return QStringLiteral("beta");
}

// Runs raw SQL over the connection the PlaylistDb already holds, found by its name; the false
// stops Qt from opening a closed connection behind the caller's back. Failures are logged with
// their statement and returned, so callers can chain calls with && and stop at the first one.
bool exec(const PlaylistDb &db, const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
    if (!query.exec(statement)) {
        qWarning("exec failed: %s", qPrintable(statement));
        return false;
    }
    return true;
}

// What a playlist's catalogue holds, as read through a fresh connection.
struct Catalogue {
    // The -1 defaults keep "could not be opened" apart from "opened and empty", which reads as 0.
    // Without them a clearing that made the file unusable could pass for one that emptied it.
    int channels = -1;
    int categories = -1;
    qint64 lastFullSyncAt = -1;
    int guideProgrammes = -1;
    QString guideStatus;
    int favourites = -1;
    bool watchProgress = false;
    QString name;

    // Compares every field, so one QCOMPARE checks both what had to go and what had to stay. A new
    // field must also be filled in readCatalogue and filledCatalogue and printed by toString, or
    // the comparisons break or fail without showing why.
    friend bool operator==(const Catalogue &, const Catalogue &) = default;
};

// QCOMPARE finds this overload through the argument's namespace and prints both sides with it on a
// mismatch. Qt Test frees the returned array with delete[], which is why the text goes through
// QTest::toString instead of pointing into a temporary.
char *toString(const Catalogue &c)
{
    return QTest::toString(QStringLiteral("channels=%1 categories=%2 synced=%3 programmes=%4 "
                                          "guide=%5 favourites=%6 progress=%7 name=%8")
                               .arg(c.channels)
                               .arg(c.categories)
                               .arg(c.lastFullSyncAt)
                               .arg(c.guideProgrammes)
                               .arg(c.guideStatus)
                               .arg(c.favourites)
                               .arg(c.watchProgress)
                               .arg(c.name));
}

// Opens its own PlaylistDb on each call and lets it go on return, so no connection from here is
// still open when a test clears the file next. If the open fails the -1 defaults come back, which
// no expected catalogue equals.
Catalogue readCatalogue(int number, const QString &publicId)
{
    Catalogue c;
    PlaylistDb db;
    if (!db.open(number, publicId))
        return c;
    const PlaylistDb::ContentCountsByType counts = db.contentCounts();
    c.channels = counts.liveStreams;
    c.categories = counts.liveCategories;
    c.lastFullSyncAt = db.lastFullSyncAt();
    c.guideProgrammes = db.epgProgrammeCount();
    c.guideStatus = db.epgStatus().status;
    // Counts favourites of type live only, which is enough because fillCatalogue adds a single one
    // of that type. A query on a dropped table counts as 0 here, and
    // failedFavouritesStillClearHistory relies on that.
    c.favourites = int(db.favoriteKeys(QStringLiteral("live")).size());
    // Type movie and id 7 are the key fillCatalogue saves under. Only the presence of the place is
    // recorded, not its position.
    c.watchProgress = db.watchProgress(QStringLiteral("movie"), 7).has_value();
    c.name = db.playlistMeta().name;
    return c;
}

// The expected mirror of fillCatalogue: two channels (11 and 12), one category, one programme, one
// favourite, one watch place, and the id in capitals as the name, so "alpha" gives "ALPHA". Tests
// copy it and alter only the fields their clearing should change. Keep the two functions in step,
// or init fails before any test body runs.
Catalogue filledCatalogue(const QString &publicId)
{
    Catalogue c;
    c.channels = 2;
    c.categories = 1;
    c.lastFullSyncAt = kSyncedAt;
    c.guideProgrammes = 1;
    c.guideStatus = QStringLiteral("complete");
    c.favourites = 1;
    c.watchProgress = true;
    c.name = publicId.toUpper();
    return c;
}

// Writes one item of each kind that the clearings treat differently: provider content, guide,
// favourites, watch progress and playlist identity. The && chain stops at the first failure, so
// false can mean a partly filled file.
bool fillCatalogue(int number, const QString &publicId)
{
    PlaylistDb db;
    if (!db.open(number, publicId))
        return false;
    PlaylistDb::PlaylistMeta identity;
    identity.name = publicId.toUpper();
    identity.url = QStringLiteral("http://example.invalid/%1.m3u").arg(publicId);
    identity.kind = QStringLiteral("xtream");
    storage::LiveStreamRow first;
    first.stream_id = 11;
    first.name = QStringLiteral("News");
    storage::LiveStreamRow second;
    second.stream_id = 12;
    second.name = QStringLiteral("Sport");
    storage::ContentRow favourite;
    favourite.type = QStringLiteral("live");
    favourite.xtreamId = 11;
    favourite.name = QStringLiteral("News");
    return db.setPlaylistMeta(identity) && db.setLastFullSyncAt(kSyncedAt) && db.upsertLiveStreams({first, second})
           && exec(db, QStringLiteral("INSERT INTO categories (xtream_id, type, name) VALUES (3, 'live', 'News')"))
           && exec(db, QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, title) "
                                      "VALUES ('news.uk', 1700000000, 'Headlines')"))
           && db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete")) && db.addFavorite(favourite)
           && db.saveWatchProgress(QStringLiteral("movie"), 7, 0, 600, 5400);
}

// Each value must differ from its default. The tests compare reloaded settings with
// default-constructed ones, so a default saved here would match even if nothing had been cleared.
void fillSettings(const QString &publicId)
{
    settings::CacheSettings cache;
    cache.refreshHours = 48;
    cache.silentSync = true;
    settings::saveCache(publicId, cache);
    settings::ConnectionSettings connection;
    connection.streamFormat = QStringLiteral("m3u8");
    connection.uaPlayer = QStringLiteral("Custom/1.0");
    settings::saveConnection(publicId, connection);
    settings::EpgSettings epg;
    epg.refreshHours = 12;
    epg.url = QStringLiteral("http://example.invalid/guide.xml");
    settings::saveEpg(publicId, epg);
    player::MediaSettings video;
    video.aspectRatio = QStringLiteral("4:3");
    player::saveMediaSettings(publicId, video);
    // Locks and hidden categories are kept apart by isApi, and presentGroups wants both kinds. The
    // two keys carry the type, id and name of the category that fillCatalogue inserts: live, 3,
    // News.
    for (const bool isApi : {true, false}) {
        prefs::setCategoryLocked(publicId, isApi, QStringLiteral("live|x3"), true);
        prefs::setCategoryHidden(publicId, isApi, QStringLiteral("live|nNews"), true);
    }
}

// The settings groups of one playlist, by the name the user would give them.
QStringList presentGroups(const QString &publicId)
{
    // The paths are spelled out so that leftover keys are seen in the settings file itself, not
    // through a loader that may answer with defaults. They must match where the save functions
    // write, or the group counts as absent and init fails. The order here is the order of the
    // result, and the expected lists have to follow it because QStringList comparison is ordered.
    const QList<std::pair<QString, QString>> groups = {
        {QStringLiteral("cache"), QStringLiteral("ombrix/playlist/%1/cache")},
        {QStringLiteral("connection"), QStringLiteral("ombrix/playlist/%1/connection")},
        {QStringLiteral("epg"), QStringLiteral("ombrix/playlist/%1/epg")},
        {QStringLiteral("video"), QStringLiteral("ombrix/playlist/%1/videosettings")},
        {QStringLiteral("locks"), QStringLiteral("parental/locks/%1")},
        {QStringLiteral("hidden"), QStringLiteral("category_hide/list/%1")},
    };
    QStringList present;
    QSettings s;
    for (const auto &[label, path] : groups) {
        s.beginGroup(path.arg(publicId));
        // allKeys also descends into subgroups, so a single key left at any depth still reports
        // the group as present.
        if (!s.allKeys().isEmpty())
            present << label;
        // Has to balance beginGroup on each pass; otherwise the next path would be looked up
        // inside this one and found empty.
        s.endGroup();
    }
    // Both kinds of list must be there for the group to count as whole.
    for (const bool isApi : {true, false}) {
        if (!prefs::isCategoryLocked(publicId, isApi, QStringLiteral("live|x3")))
            present.removeAll(QStringLiteral("locks"));
        if (!prefs::isCategoryHidden(publicId, isApi, QStringLiteral("live|nNews")))
            present.removeAll(QStringLiteral("hidden"));
    }
    return present;
}

// Same labels in the same order as the table in presentGroups; a label added there belongs here
// too.
QStringList allGroups()
{
    return {QStringLiteral("cache"), QStringLiteral("connection"), QStringLiteral("epg"),
            QStringLiteral("video"), QStringLiteral("locks"),      QStringLiteral("hidden")};
}

// Raw bytes of the file that default-constructed QSettings use, so any rewrite shows, even one
// that leaves every value equal. A file that cannot be opened gives an empty array.
QByteArray settingsBytes()
{
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines of the "database" category written since the mark, as "level message".
QStringList databaseLinesSince(qsizetype mark)
{
    // The mark is the entry count taken just before the action under test. It is used as an index,
    // so it holds only while entries are appended and none are dropped from the front.
    QStringList lines;
    const QList<logger::Entry> entries = logger::entries().mid(mark);
    for (const logger::Entry &entry : entries) {
        // The level becomes a leading digit: a successful clearing is expected as "1 cache cleared
        // ..." and a failed one as "2 cache clear failed ...". Checking the text therefore checks
        // the severity as well.
        if (entry.category == QLatin1String("database"))
            lines << QString::number(entry.level) + u' ' + entry.message;
    }
    return lines;
}

// Lets a data row name the operation it runs, so one test body can serve several clearings through
// runClearing.
enum class Clearing {
    CacheKeepingGuide,
    CacheWithGuide,
    Settings
};

// The bool passed to clearPlaylistCache is keepEpg. With no default case a compiler can warn about
// an enumerator left out; the return after the switch is reached only for a value outside the
// enum.
bool runClearing(Clearing clearing, int number, const QString &publicId)
{
    switch (clearing) {
    case Clearing::CacheKeepingGuide: return app::clearPlaylistCache(number, publicId, true);
    case Clearing::CacheWithGuide: return app::clearPlaylistCache(number, publicId, false);
    case Clearing::Settings: return app::clearPlaylistSettings(number, publicId);
    }
    return false;
}

// A playlist with enough of what the person keeps that each table spans
// several pages: 300 favourites, 200 watch places, 300 categories, a guide.
constexpr int kLargeNumber = 3;
// Keep this divisible by 3: favourites are dealt out evenly over three types, and
// damagedCatalogueKeepsWhatCanBeRead expects exactly a third, 100, to be live.
constexpr int kLargeFavourites = 300;
constexpr int kLargePlaces = 200;
constexpr int kLargeProgrammes = 100;

QString large()
{
    return QStringLiteral("gamma");
}

// Uses plain INSERTs with fixed ids and clears nothing first, so it counts on init having removed
// the playlists directory before each data row.
bool fillLargeCatalogueOnce()
{
    PlaylistDb db;
    if (!db.open(kLargeNumber, large()))
        return false;
    PlaylistDb::PlaylistMeta identity;
    identity.name = QStringLiteral("GAMMA");
    identity.url = QStringLiteral("http://example.invalid/gamma");
    identity.kind = QStringLiteral("xtream");
    // The name and the last tab are the playlist state that the damage tests read back afterwards.
    // The sync time is set so that its later return to 0 means something.
    bool filled = db.setPlaylistMeta(identity) && db.setLastFullSyncAt(kSyncedAt)
                  && db.setMeta(QStringLiteral("epg_status"), QStringLiteral("complete"))
                  && db.setLastTab(QStringLiteral("movie"));
    QList<storage::LiveStreamRow> channels;
    for (int i = 1; i <= 50; ++i) {
        storage::LiveStreamRow row;
        row.stream_id = i;
        row.name = QStringLiteral("Channel %1").arg(i);
        channels << row;
    }
    // One transaction spans the roughly 1200 single-row inserts below; committing each alone would
    // be very slow. It begins after upsertLiveStreams because SQLite does not nest BEGIN, so a
    // call that starts its own transaction would fail inside this one.
    filled = filled && db.upsertLiveStreams(channels) && exec(db, QStringLiteral("BEGIN"));
    // arg replaces every occurrence of %1, so i = 7 gives category 7 named "Category number 7 of
    // the provider" and links live item 7 to it. The long names help the table spread over several
    // pages.
    for (int i = 1; i <= 300; ++i) {
        filled = filled
                 && exec(db, QStringLiteral("INSERT INTO categories (xtream_id, type, name) "
                                            "VALUES (%1, 'live', 'Category number %1 of the provider')")
                                 .arg(i))
                 && exec(db, QStringLiteral("INSERT INTO content_categories (type, xtream_id, category_id) "
                                            "VALUES ('live', %1, %1)")
                                 .arg(i));
    }
    // Start times step by 1800, so programme 1 starts at 1700001800 and programme 100 at
    // 1700180000. All rows share one channel and are told apart by start time; the sums still fit
    // a 32-bit int.
    for (int i = 1; i <= kLargeProgrammes; ++i) {
        filled = filled
                 && exec(db, QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, title) "
                                            "VALUES ('news.uk', %1, 'Headlines')")
                                 .arg(1700000000 + i * 1800));
    }
    const char *types[] = {"live", "movie", "series"};
    for (int i = 1; i <= kLargeFavourites; ++i) {
        // i % 3 picks the type: 1 gives movie, 2 gives series, 3 gives live, and so on up to 300,
        // which is live. The padded names and icon addresses make the rows big enough to fill more
        // than a few pages.
        filled = filled
                 && exec(db, QStringLiteral("INSERT INTO favorites (type, xtream_id, name, icon_url, added_at) "
                                            "VALUES ('%1', %2, 'Favourite number %2 with a name of some length', "
                                            "'http://example.invalid/icons/%2.png', %3)")
                                 .arg(QLatin1String(types[i % 3]))
                                 .arg(i)
                                 .arg(kSyncedAt + i));
    }
    // Odd ids are movies with series 0, even ids are episodes of series 9. The position is 60 + i,
    // so movie 1 stands at 61 seconds, the value checked after a clearing that loses nothing.
    for (int i = 1; i <= kLargePlaces; ++i) {
        filled = filled
                 && exec(db, QStringLiteral("INSERT INTO watch_progress (type, xtream_id, series_id, position_secs, "
                                            "duration_secs) VALUES ('%1', %2, %3, %4, 5400)")
                                 .arg(i % 2 ? QStringLiteral("movie") : QStringLiteral("episode"))
                                 .arg(i)
                                 .arg(i % 2 ? 0 : 9)
                                 .arg(60 + i));
    }
    // COMMIT runs only if every insert worked. Otherwise the transaction stays open and SQLite
    // discards it when the connection closes, while the result is false and stops the test.
    return filled && exec(db, QStringLiteral("COMMIT"));
}

bool fillLargeCatalogue()
{
    // A clearing that just answered may still count as the writer's work for
    // a moment, and the changes made meanwhile wait in it: all of them are in
    // the file, and folded into it, before its pages are damaged.
    const bool filled = fillLargeCatalogueOnce();
    storage::CatalogueWriter::instance()->waitForWrites();
    return filled;
}

// Gives -1 when the query yields no value, so an unreadable table or file cannot pass for a count
// of 0.
qint64 fileNumber(const QString &path, const QString &statement)
{
    const QVariant value = fixture::fileScalar(path, statement);
    return value.isValid() ? value.toLongLong() : -1;
}

// SQLite answers "ok" for a sound file. If the check cannot run at all the result is an empty
// string, so comparing with "ok" covers both kinds of damage.
QString integrityOf(const QString &path)
{
    return fixture::fileScalar(path, QStringLiteral("PRAGMA integrity_check")).toString();
}

// The leaf pages of a table and the rows each holds, in page order.
QList<std::pair<int, int>> leavesOf(const QString &path, const QString &table)
{
    // dbstat is an optional SQLite table that lists the pages of a file; on a leaf page ncell is
    // the number of rows, or of entries for an index. If the query fails the list stays empty, and
    // damageTable then turns to sqlitePagesOf.
    QList<std::pair<int, int>> leaves;
    const QString name = QStringLiteral("clear_leaves");
    {
        // The inner scope ends the query and the database handle before removeDatabase is called;
        // Qt warns that a connection is still in use if either outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = '%1' AND pagetype = 'leaf' "
                                         "ORDER BY pageno")
                              .arg(table))) {
            while (query.next())
                leaves.append({query.value(0).toInt(), query.value(1).toInt()});
        }
    }
    QSqlDatabase::removeDatabase(name);
    return leaves;
}

// Noise over the middle third of a table's leaves (all of its pages for a
// table of one or two leaves; page 1 for "page 1"), as a failing disk leaves
// it. The rows on the leaves left intact, or -1 when the file was not changed.
int damageTable(const QString &path, const QString &table)
{
    // Page 1 carries the file header and the start of the schema, without which no table can be
    // found. Hence 0 rows count as intact.
    if (table == QLatin1String("page 1"))
        return testsupport::damageSqlitePage(path, 1) ? 0 : -1;
    // Page numbers and row counts are gathered before anything is overwritten, since the damaged
    // table may no longer be listed.
    const QList<std::pair<int, int>> leaves = leavesOf(path, table);
    QList<int> damaged;
    if (leaves.size() < 3) {
        damaged = testsupport::sqlitePagesOf(path, table);
    } else {
        // Integer division picks the middle: 10 leaves give indexes 3, 4 and 5, and 3 leaves give
        // index 1 alone. A single leaf would give an empty range, hence the separate branch for
        // small tables. Rows survive on both sides of the gap.
        for (qsizetype i = leaves.size() / 3; i < 2 * leaves.size() / 3; ++i)
            damaged << leaves.at(i).first;
    }
    // This sum is the least that a rescue must bring back: the rows on leaves that were not
    // touched. When all pages of a small table are damaged it is 0.
    int intact = 0;
    for (const auto &[page, rows] : leaves) {
        if (!damaged.contains(page))
            intact += rows;
    }
    // A failure partway returns -1 although earlier pages are already overwritten, so the file is
    // of no further use to the caller. as_const keeps the loop from detaching the list.
    for (const int page : std::as_const(damaged)) {
        if (!testsupport::damageSqlitePage(path, page))
            return -1;
    }
    return damaged.isEmpty() ? -1 : intact;
}

} // namespace

// Lets Clearing travel through QVariant, as addColumn and QFETCH need. The macro has to stand at
// global scope, outside the namespace that holds the enum.
Q_DECLARE_METATYPE(Clearing)

class TstClearPlaylist : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once and init before every data row. A slot ending in _data
    // supplies the rows for the test of the same name.
    void initTestCase();
    void init();

    void clearCache_data();
    void clearCache();
    void clearSettings();
    void databaseThatCannotBeOpened_data();
    void databaseThatCannotBeOpened();
    void unreadableCacheFileIsSetAside_data();
    void unreadableCacheFileIsSetAside();
    void failedFavouritesStillClearHistory();
    void damagedCatalogueKeepsWhatCanBeRead_data();
    void damagedCatalogueKeepsWhatCanBeRead();
    void damagedCatalogueStillLosesTheSettings_data();
    void damagedCatalogueStillLosesTheSettings();
    void identifierThatNamesNoPlaylist_data();
    void identifierThatNamesNoPlaylist();
    void clearingWaitsBesideTheCaller_data();
    void clearingWaitsBesideTheCaller();

private:
    // Constructed with the test object, before initTestCase runs, and destroyed with it, so its
    // setup spans the whole run.
    testsupport::TestEnvironment m_env;
};

void TstClearPlaylist::initTestCase()
{
    logger::init();
}

void TstClearPlaylist::init()
{
    {
        // The scope and the sync write the emptied settings out before anything new is stored, so
        // no row starts with groups left by the one before.
        QSettings s;
        s.clear();
        s.sync();
    }
    // Takes away every catalogue, including the large one and any ".broken" copy from an earlier
    // row. The damage tests check whether such a copy exists, so a leftover would mislead them.
    QDir(PlaylistDb::playlistsDirectory()).removeRecursively();
    // Reads everything back before the test body starts. A mistake in the fixture then fails here,
    // and Qt Test skips the body, instead of looking like a fault in the clearing.
    for (const auto &[number, id] : {std::pair{kAlphaNumber, alpha()}, std::pair{kBetaNumber, beta()}}) {
        QVERIFY(fillCatalogue(number, id));
        fillSettings(id);
        QCOMPARE(readCatalogue(number, id), filledCatalogue(id));
        QCOMPARE(presentGroups(id), allGroups());
    }
}

void TstClearPlaylist::clearCache_data()
{
    QTest::addColumn<bool>("keepEpg");

    QTest::newRow("guide kept") << true;
    QTest::newRow("guide removed") << false;
}

// Clears only alpha, then compares whole snapshots of both playlists. Favourites, watch progress
// and the name must survive in alpha, and beta must match its filled state entirely.
void TstClearPlaylist::clearCache()
{
    QFETCH(bool, keepEpg);
    const qsizetype mark = logger::entries().size();

    QVERIFY(app::clearPlaylistCache(kAlphaNumber, alpha(), keepEpg));

    Catalogue expected = filledCatalogue(alpha());
    expected.channels = 0;
    expected.categories = 0;
    expected.lastFullSyncAt = 0;
    // Removing the guide also resets its status to "none"; rows gone with the status still
    // "complete" would describe a guide that is not there.
    if (!keepEpg) {
        expected.guideProgrammes = 0;
        expected.guideStatus = QStringLiteral("none");
    }
    QCOMPARE(readCatalogue(kAlphaNumber, alpha()), expected);
    // Checked from two sides: the loader must return defaults, and the group comparison below must
    // find no stored cache key. Either alone could miss a leftover.
    QCOMPARE(settings::loadCache(alpha()), settings::CacheSettings());
    QStringList groups = allGroups();
    groups.removeAll(QStringLiteral("cache"));
    QCOMPARE(presentGroups(alpha()), groups);

    QCOMPARE(readCatalogue(kBetaNumber, beta()), filledCatalogue(beta()));
    QCOMPARE(presentGroups(beta()), allGroups());

    const QString line = QStringLiteral("1 cache cleared publicId=\"alpha\" keepEpg=%1")
                             .arg(keepEpg ? QStringLiteral("true") : QStringLiteral("false"));
    QVERIFY2(databaseLinesSince(mark).contains(line), qPrintable(databaseLinesSince(mark).join(u'\n')));
}

// The mirror image of clearCache: favourites and watch progress go from the catalogue while
// channels, guide and sync time stay, and of the settings groups only cache remains.
void TstClearPlaylist::clearSettings()
{
    const qsizetype mark = logger::entries().size();

    QVERIFY(app::clearPlaylistSettings(kAlphaNumber, alpha()));

    Catalogue expected = filledCatalogue(alpha());
    expected.favourites = 0;
    expected.watchProgress = false;
    QCOMPARE(readCatalogue(kAlphaNumber, alpha()), expected);
    QCOMPARE(presentGroups(alpha()), QStringList{QStringLiteral("cache")});
    QCOMPARE(settings::loadConnection(alpha()), settings::ConnectionSettings());
    QCOMPARE(settings::loadEpg(alpha()), settings::EpgSettings());
    QCOMPARE(player::loadMediaSettings(alpha()), player::MediaSettings());

    QCOMPARE(readCatalogue(kBetaNumber, beta()), filledCatalogue(beta()));
    QCOMPARE(presentGroups(beta()), allGroups());

    QVERIFY(databaseLinesSince(mark).contains(QStringLiteral("1 settings cleared publicId=\"alpha\"")));
}

void TstClearPlaylist::databaseThatCannotBeOpened_data()
{
    QTest::addColumn<Clearing>("clearing");
    QTest::addColumn<bool>("garbageFile"); // else: no playlist number
    QTest::addColumn<QStringList>("groupsLeft");
    QTest::addColumn<QString>("warning");

    // These lists say what must be left after a clearing that reports failure. The groups it was
    // meant to remove are gone all the same, in the order presentGroups reports them.
    const QStringList noCache = {QStringLiteral("connection"), QStringLiteral("epg"), QStringLiteral("video"),
                                 QStringLiteral("locks"), QStringLiteral("hidden")};
    const QStringList onlyCache = {QStringLiteral("cache")};
    const QString cacheWarning = QStringLiteral("2 cache clear failed publicId=\"alpha\" keepEpg=true");
    const QString settingsWarning = QStringLiteral("2 settings clear failed publicId=\"alpha\"");

    // Clearing the cache of a file that is no database replaces it: see
    // unreadableCacheFileIsSetAside.
    QTest::newRow("cache, no playlist number") << Clearing::CacheKeepingGuide << false << noCache << cacheWarning;
    QTest::newRow("settings, file is no database") << Clearing::Settings << true << onlyCache << settingsWarning;
    QTest::newRow("settings, no playlist number") << Clearing::Settings << false << onlyCache << settingsWarning;
}

// A catalogue that cannot be opened makes the clearing return false and log a warning, yet the
// settings part is still carried out. The file itself must stay byte for byte the same, and beta
// must keep everything.
void TstClearPlaylist::databaseThatCannotBeOpened()
{
    QFETCH(Clearing, clearing);
    QFETCH(bool, garbageFile);
    QFETCH(QStringList, groupsLeft);
    QFETCH(QString, warning);

    const QString path = PlaylistDb::databasePathFor(alpha());
    if (garbageFile) {
        // The -wal and -shm companions go too; SQLite could otherwise combine a leftover log with
        // the new content.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    }
    // Taken after the garbage is written and before the clearing. For the rows without a playlist
    // number it holds alpha's real catalogue, so those rows show that number 0 does not reach the
    // file through the public id.
    const QByteArray fileBefore = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const qsizetype mark = logger::entries().size();

    QVERIFY(!runClearing(clearing, garbageFile ? kAlphaNumber : 0, alpha()));

    QCOMPARE(presentGroups(alpha()), groupsLeft);
    QVERIFY(databaseLinesSince(mark).contains(warning));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fileBefore);
    QCOMPARE(presentGroups(beta()), allGroups());
    QCOMPARE(readCatalogue(kBetaNumber, beta()), filledCatalogue(beta()));
}

void TstClearPlaylist::unreadableCacheFileIsSetAside_data()
{
    QTest::addColumn<Clearing>("clearing");
    QTest::addColumn<bool>("damagedDatabase"); // else: a file of another kind

    QTest::newRow("reload, file is no database") << Clearing::CacheKeepingGuide << false;
    QTest::newRow("delete, file is no database") << Clearing::CacheWithGuide << false;
    QTest::newRow("reload, damaged database") << Clearing::CacheKeepingGuide << true;
    QTest::newRow("delete, damaged database") << Clearing::CacheWithGuide << true;
}

// A catalogue file SQLite cannot read is no dead end: clearing moves it aside,
// kept whole for inspection, and starts a fresh catalogue in its place.
void TstClearPlaylist::unreadableCacheFileIsSetAside()
{
    QFETCH(Clearing, clearing);
    QFETCH(bool, damagedDatabase);

    const QString path = PlaylistDb::databasePathFor(alpha());
    QByteArray broken;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        broken = file.readAll();
    }
    if (damagedDatabase) {
        // The header stays; the schema page after it does not.
        QVERIFY(broken.size() > 4096);
        // A SQLite header is the first 100 bytes, and 100 + 3996 = 4096, so everything from there
        // to byte 4096 becomes noise while the length stays the same. The file still looks like
        // SQLite by its opening bytes but its schema cannot be read.
        broken.replace(100, 3996, QByteArray(3996, 'x'));
    } else {
        // Text of about 8 KB, so the file is long enough to hold a header and is rejected for its
        // content, not for being short.
        broken = QByteArray("<html><body>not a database</body></html>\n").repeated(200);
    }
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(broken), broken.size());
    }
    // Makes sure the prepared file counts as unreadable; otherwise the test would exercise an
    // ordinary clearing without saying so.
    QVERIFY(PlaylistDb::isUnreadableFile(path));
    const qsizetype mark = logger::entries().size();

    // Starts false so that true can only come from the call. The argument is optional; the other
    // tests leave it out.
    bool setAside = false;
    const bool keepEpg = clearing == Clearing::CacheKeepingGuide;
    QVERIFY(app::clearPlaylistCache(kAlphaNumber, alpha(), keepEpg, &setAside));
    QVERIFY(setAside);

    QFile kept(path + QStringLiteral(".broken"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), broken);
    QVERIFY(!PlaylistDb::isUnreadableFile(path));
    // Favourites are not compared because nothing could be read from the old file to carry over. A
    // sync time of 0 shows that the new catalogue still waits for its first sync.
    const Catalogue fresh = readCatalogue(kAlphaNumber, alpha());
    QCOMPARE(fresh.channels, 0);
    QCOMPARE(fresh.lastFullSyncAt, 0);
    QCOMPARE(fresh.guideProgrammes, 0);
    const QStringList lines = databaseLinesSince(mark);
    // Exactly one such line: a missing one would hide the replacement, and a second would mean the
    // file was set aside twice.
    QVERIFY2(lines.filter(QStringLiteral("unreadable cache file set aside")).size() == 1,
             qPrintable(lines.join(u'\n')));
    QCOMPARE(readCatalogue(kBetaNumber, beta()), filledCatalogue(beta()));

    // The fresh file is an ordinary catalogue: the next clearing sets nothing aside.
    QVERIFY(app::clearPlaylistCache(kAlphaNumber, alpha(), keepEpg, &setAside));
    // The flag was still true from the first call, so this also shows that the call writes false
    // itself and does not leave the old answer standing.
    QVERIFY(!setAside);
}

// One failing step must not stop the others. With the favourites table dropped the clearing
// returns false, but the watch progress and the settings groups still go.
void TstClearPlaylist::failedFavouritesStillClearHistory()
{
    {
        PlaylistDb db;
        QVERIFY(db.open(kAlphaNumber, alpha()));
        QVERIFY(exec(db, QStringLiteral("DROP TABLE favorites")));
    }
    const qsizetype mark = logger::entries().size();

    QVERIFY(!app::clearPlaylistSettings(kAlphaNumber, alpha()));

    Catalogue expected = filledCatalogue(alpha());
    expected.favourites = 0; // the table is gone, so none can be read
    expected.watchProgress = false;
    QCOMPARE(readCatalogue(kAlphaNumber, alpha()), expected);
    QCOMPARE(presentGroups(alpha()), QStringList{QStringLiteral("cache")});
    QVERIFY(databaseLinesSince(mark).contains(QStringLiteral("2 settings clear failed publicId=\"alpha\"")));
}

void TstClearPlaylist::damagedCatalogueKeepsWhatCanBeRead_data()
{
    QTest::addColumn<QString>("damaged"); // a table, "page 1", or nothing
    QTest::addColumn<bool>("keepEpg");
    QTest::addColumn<bool>("favouritesLost");
    QTest::addColumn<bool>("placesLost");
    QTest::addColumn<bool>("stateLost");

    // Only loss of the person's own data is flagged. Categories and guide can be fetched again,
    // and an index can be rebuilt from its table, so damage there loses nothing. Damage to the
    // first page loses all three, since no table can be found without it.
    const struct {
        const char *label;
        QString damaged;
        bool favourites;
        bool places;
        bool state;
    } cases[] = {
        {"healthy", QString(), false, false, false},
        {"favourites", QStringLiteral("favorites"), true, false, false},
        {"categories", QStringLiteral("categories"), false, false, false},
        {"favourites' index", QStringLiteral("idx_favorites_added"), false, false, false},
        {"guide", QStringLiteral("epg_programmes"), false, false, false},
        {"watch progress", QStringLiteral("watch_progress"), false, true, false},
        {"meta", QStringLiteral("meta"), false, false, true},
        {"first page", QStringLiteral("page 1"), true, true, true},
    };
    // Each case runs with the guide kept and with it removed, giving 16 rows. The expected losses
    // are the same for both, since keepEpg concerns the guide alone.
    for (const auto &c : cases) {
        QTest::addRow("reload, %s", c.label) << c.damaged << true << c.favourites << c.places << c.state;
        QTest::addRow("delete, %s", c.label) << c.damaged << false << c.favourites << c.places << c.state;
    }
}

// A damaged catalogue is replaced by a sound file that holds everything of
// the person's that could still be read, and the answer names what could not.
void TstClearPlaylist::damagedCatalogueKeepsWhatCanBeRead()
{
    QFETCH(QString, damaged);
    QFETCH(bool, keepEpg);
    QFETCH(bool, favouritesLost);
    QFETCH(bool, placesLost);
    QFETCH(bool, stateLost);

    QVERIFY(fillLargeCatalogue());
    const QString path = PlaylistDb::databasePathFor(large());
    // Shows the file was sound to begin with, so the failed check after damageTable comes from the
    // damage alone.
    QCOMPARE(integrityOf(path), QStringLiteral("ok"));
    int intact = 0;
    if (!damaged.isEmpty()) {
        intact = damageTable(path, damaged);
        QVERIFY2(intact >= 0, qPrintable(damaged));
        QVERIFY(integrityOf(path) != QLatin1String("ok"));
    }

    const QFuture<app::CacheCleared> cleared = app::clearPlaylistCacheLater(kLargeNumber, large(), keepEpg);
    // Keeps processing events while it waits. By the time result() is called the future has
    // finished, so that call does not block.
    QTRY_VERIFY_WITH_TIMEOUT(cleared.isFinished(), testsupport::workWaitMs());
    const app::CacheCleared done = cleared.result();

    QVERIFY(done.cleared);
    // Setting aside must happen exactly when there was damage: the healthy row is cleared in place
    // and leaves no ".broken" copy.
    QCOMPARE(done.setAside, !damaged.isEmpty());
    QCOMPARE(QFileInfo::exists(path + QStringLiteral(".broken")), !damaged.isEmpty());
    QCOMPARE(done.favouritesLost, favouritesLost);
    QCOMPARE(done.watchProgressLost, placesLost);
    QCOMPARE(done.playlistStateLost, stateLost);
    QCOMPARE(integrityOf(path), QStringLiteral("ok"));

    const qint64 favourites = fileNumber(path, QStringLiteral("SELECT COUNT(*) FROM favorites"));
    const qint64 places = fileNumber(path, QStringLiteral("SELECT COUNT(*) FROM watch_progress"));
    if (damaged == QLatin1String("page 1")) {
        QCOMPARE(favourites, 0);
        QCOMPARE(places, 0);
    } else {
        // A lossy rescue has two bounds. It must bring back at least the rows on the untouched
        // leaves, and it must have fewer than the full number, or reporting a loss would be false.
        // Tables that were not damaged must be complete.
        if (favouritesLost)
            QVERIFY2(favourites >= intact && favourites < kLargeFavourites, qPrintable(QString::number(favourites)));
        else
            QCOMPARE(favourites, kLargeFavourites);
        if (placesLost)
            QVERIFY2(places >= intact && places < kLargePlaces, qPrintable(QString::number(places)));
        else
            QCOMPARE(places, kLargePlaces);
    }
    // A guide that does not read whole is fetched again, as after Delete cache.
    const bool guideKept = keepEpg && damaged != QLatin1String("page 1") && damaged != QLatin1String("epg_programmes");
    const qint64 programmes = fileNumber(path, QStringLiteral("SELECT COUNT(*) FROM epg_programmes"));
    // Either all 100 programmes or none: a partly rescued guide would count as a failure here.
    QCOMPARE(programmes, guideKept ? kLargeProgrammes : 0);

    // Opened as the window opens it: no content, a sync due, what was kept
    // there to read.
    PlaylistDb db;
    QVERIFY(db.open(kLargeNumber, large()));
    QCOMPARE(db.totalContentCount(), 0);
    QCOMPARE(db.categoryCountFor(QStringLiteral("live")), 0);
    QCOMPARE(db.lastFullSyncAt(), 0);
    QCOMPARE(db.playlistMeta().name, stateLost ? QString() : QStringLiteral("GAMMA"));
    QCOMPARE(db.lastTab(), stateLost ? QString() : QStringLiteral("movie"));
    // With the meta table damaged the guide rows can survive while their status is lost with the
    // rest of the state, so that combination is left unchecked.
    if (!guideKept)
        QCOMPARE(db.epgStatus().status, QStringLiteral("none"));
    else if (!stateLost)
        QCOMPARE(db.epgStatus().status, QStringLiteral("complete"));
    if (!favouritesLost && !placesLost && !stateLost) {
        // 300 favourites over three types leave 100 live ones. Reading them through PlaylistDb
        // shows the replacement is usable by type and not just right in its totals.
        QCOMPARE(db.favoritesFor(QStringLiteral("live")).size(), kLargeFavourites / 3);
        const auto place = db.watchProgress(QStringLiteral("movie"), 1);
        QVERIFY(place.has_value());
        QCOMPARE(place->positionSecs, 61);
    }
}

void TstClearPlaylist::damagedCatalogueStillLosesTheSettings_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::newRow("favourites") << QStringLiteral("favorites");
    QTest::newRow("watch progress") << QStringLiteral("watch_progress");
}

// Deleting the settings of a file whose favourites or watch places cannot be
// cleared in place still removes them: a fresh file without them takes its place.
void TstClearPlaylist::damagedCatalogueStillLosesTheSettings()
{
    // Unlike the cache test, nothing from the damaged tables may be rescued: the settings clearing
    // was asked to delete those rows, so both counts must be 0 even for the table that was intact.
    QFETCH(QString, damaged);
    QVERIFY(fillLargeCatalogue());
    const QString path = PlaylistDb::databasePathFor(large());
    QVERIFY(damageTable(path, damaged) >= 0);

    QVERIFY(app::clearPlaylistSettings(kLargeNumber, large()));

    QCOMPARE(integrityOf(path), QStringLiteral("ok"));
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".broken")));
    QCOMPARE(fileNumber(path, QStringLiteral("SELECT COUNT(*) FROM favorites")), 0);
    QCOMPARE(fileNumber(path, QStringLiteral("SELECT COUNT(*) FROM watch_progress")), 0);
    PlaylistDb db;
    QVERIFY(db.open(kLargeNumber, large()));
    // The name is carried into the fresh file but the content is not, so the total is 0 and the
    // sync time is 0, which leaves a full sync due.
    QCOMPARE(db.playlistMeta().name, QStringLiteral("GAMMA"));
    QCOMPARE(db.totalContentCount(), 0);
    QCOMPARE(db.lastFullSyncAt(), 0);
}

void TstClearPlaylist::identifierThatNamesNoPlaylist_data()
{
    QTest::addColumn<Clearing>("clearing");
    QTest::addColumn<QString>("publicId");

    // Settings paths collapse doubled and edge slashes, so the first two would
    // reach "alpha"'s own groups if they were used as they stand.
    const QList<std::pair<const char *, QString>> ids = {
        {"trailing slash", QStringLiteral("alpha/")},
        {"leading slash", QStringLiteral("/alpha")},
        {"empty", QString()},
        {"parent path", QStringLiteral("../beta")},
        {"space", QStringLiteral("al pha")},
        {"non-ASCII letter", QStringLiteral("alph\u0430")},
    };
    // Six ids times three clearings give 18 rows. The last id ends in a Cyrillic letter that looks
    // just like a Latin "a", so it is a different string from "alpha" although it reads the same.
    for (const auto &[label, id] : ids) {
        QTest::addRow("cache keeping guide, %s", label) << Clearing::CacheKeepingGuide << id;
        QTest::addRow("cache with guide, %s", label) << Clearing::CacheWithGuide << id;
        QTest::addRow("settings, %s", label) << Clearing::Settings << id;
    }
}

void TstClearPlaylist::identifierThatNamesNoPlaylist()
{
    QFETCH(Clearing, clearing);
    QFETCH(QString, publicId);
    // Settings bytes, file names and the log mark are all taken before the call, because the test
    // is about nothing having changed, not about values being right.
    const QByteArray settingsBefore = settingsBytes();
    const QStringList filesBefore = QDir(PlaylistDb::playlistsDirectory()).entryList(QDir::Files);
    const qsizetype mark = logger::entries().size();

    // The number is alpha's real one, so the refusal can only come from the public id.
    QVERIFY(!runClearing(clearing, kAlphaNumber, publicId));

    QCOMPARE(settingsBytes(), settingsBefore);
    QCOMPARE(QDir(PlaylistDb::playlistsDirectory()).entryList(QDir::Files), filesBefore);
    // A rejected id logs nothing in this category, unlike a clearing of a real playlist that
    // fails, which leaves a warning.
    QCOMPARE(databaseLinesSince(mark), QStringList());
    QCOMPARE(readCatalogue(kAlphaNumber, alpha()), filledCatalogue(alpha()));
    QCOMPARE(readCatalogue(kBetaNumber, beta()), filledCatalogue(beta()));
}

// Runs on QCoreApplication, so no display is needed, while the event loop that the waits on
// futures use is still there.
QTEST_GUILESS_MAIN(TstClearPlaylist)
// The window's clearing of a large catalogue takes seconds that the window
// does not wait for: it runs beside the caller. The caller holds the file's
// write lock while it asks, so a clearing done on its thread could only fail.
void TstClearPlaylist::clearingWaitsBesideTheCaller_data()
{
    QTest::addColumn<Clearing>("clearing");
    QTest::newRow("cache") << Clearing::CacheKeepingGuide;
    QTest::newRow("settings") << Clearing::Settings;
}

void TstClearPlaylist::clearingWaitsBesideTheCaller()
{
    QFETCH(Clearing, clearing);

    const QString name = QStringLiteral("clear_holder");
    bool cleared = false;
    {
        // A second connection to alpha's file, independent of PlaylistDb, plays the part of the
        // busy caller. Its scope ends before removeDatabase, which needs the handle to be gone.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        holder.setDatabaseName(PlaylistDb::databasePathFor(alpha()));
        QVERIFY(holder.open());
        // IMMEDIATE takes the write lock at once. A plain BEGIN would wait until the first write,
        // and the lock would not be held while the clearing is requested.
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN IMMEDIATE")));
        if (clearing == Clearing::Settings) {
            const QFuture<bool> done = app::clearPlaylistSettingsLater(kAlphaNumber, alpha());
            // The lock is released only after the request has returned, and before the wait.
            // Waiting first would leave the clearing blocked by a lock this same thread holds.
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
            QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), testsupport::workWaitMs());
            cleared = done.result();
        } else {
            const QFuture<app::CacheCleared> done = app::clearPlaylistCacheLater(kAlphaNumber, alpha(), true);
            QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
            QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), testsupport::workWaitMs());
            // A locked file must not be mistaken for an unreadable one, so success here also
            // requires that nothing was set aside.
            cleared = done.result().cleared && !done.result().setAside;
        }
        holder.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Checked only after the connection has been removed, so a failed clearing does not leave the
    // named connection behind for the next row.
    QVERIFY(cleared);
    Catalogue expected = filledCatalogue(alpha());
    if (clearing == Clearing::Settings) {
        expected.favourites = 0;
        expected.watchProgress = false;
    } else {
        expected.channels = 0;
        expected.categories = 0;
        expected.lastFullSyncAt = 0;
    }
    // The end state is the same as for the direct calls. The guide stays in the cache row because
    // keepEpg was passed as true.
    QCOMPARE(readCatalogue(kAlphaNumber, alpha()), expected);
}

#include "tst_clearplaylist.moc"
