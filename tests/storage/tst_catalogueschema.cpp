// The catalogue file: where it lives, which identifiers may name it, its schema
// and the migration of older files, and the folding of names for search.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/schema.h"
#include "support/testenvironment.h"

using storage::PlaylistDb;

namespace {

// The one connection name shared by buildFileAtVersion(), dropBuilder() and the tests that look at
// an old file directly. The name can stand for only one connection at a time, so dropBuilder() has
// to run before it is added again.
const QString kBuilder = QStringLiteral("schema_builder");

// QFile::permissions() also reports the rights of the current user in separate User bits. Masking
// with the owner, group and other bits removes them; otherwise a file with mode 0600 would not
// compare equal to kPrivateMode.
constexpr QFileDevice::Permissions kModeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kPrivateMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kReadableByAll =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Everything that defines a file's format and content, in a comparable form.
QStringList describeSchema(const QSqlDatabase &connection)
{
    QStringList lines;
    QSqlQuery tables(connection);
    // Tables are taken in name order, so two files compare equal whatever order their tables were
    // created in. SQLite's own bookkeeping tables are left out.
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                               "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString &table : std::as_const(names)) {
        QSqlQuery columns(connection);
        // table_xinfo, unlike table_info, also lists generated columns and tells them apart in its
        // last field: hidden=0 is a plain column. The position comes first in each line, so a
        // column that moved counts as a difference even when its definition is the same.
        columns.exec(QStringLiteral("PRAGMA table_xinfo(%1)").arg(table));
        while (columns.next()) {
            lines << QStringLiteral("%1 col %2 %3 %4 notnull=%5 default=%6 pk=%7 hidden=%8")
                         .arg(table, columns.value(0).toString(), columns.value(1).toString(),
                              columns.value(2).toString(), columns.value(3).toString(), columns.value(4).toString(),
                              columns.value(5).toString(), columns.value(6).toString());
        }
        QSqlQuery indexes(connection);
        // Each index_list row holds a sequence number, the name, the unique flag and the origin:
        // 'c' for CREATE INDEX, 'u' for a UNIQUE constraint, 'pk' for a primary key.
        indexes.exec(QStringLiteral("PRAGMA index_list(%1)").arg(table));
        QStringList indexLines;
        while (indexes.next()) {
            const QString index = indexes.value(1).toString();
            QSqlQuery info(connection);
            info.exec(QStringLiteral("PRAGMA index_xinfo('%1')").arg(index));
            QStringList keyColumns;
            while (info.next()) {
                // Field 5 marks the key columns. SQLite appends the row id to an ordinary index as
                // an auxiliary column with 0 there, which is not part of the declared key. Field 3
                // is set for a descending column.
                if (info.value(5).toInt() == 1)
                    keyColumns << info.value(2).toString() + (info.value(3).toInt() ? u" desc"_qs : QString());
            }
            // Automatic indexes are named after the table that first had them.
            const QString shownName = index.startsWith(u"sqlite_autoindex") ? u"auto"_qs : index;
            indexLines << QStringLiteral("%1 index %2 unique=%3 origin=%4 (%5)")
                              .arg(table, shownName, indexes.value(2).toString(), indexes.value(3).toString(),
                                   keyColumns.join(u','));
        }
        // The order in which SQLite lists indexes depends on when they were created, which differs
        // between a migrated file and a new one. Sorting removes that difference.
        indexLines.sort();
        lines << indexLines;
    }
    return lines;
}

// Turns a result into one text per row, with NULL kept apart from an empty text: the values 5,
// NULL and '' become "5|NULL|". A statement that returns no rows gives an empty list.
QStringList dumpTable(const QSqlDatabase &connection, const QString &statement)
{
    QStringList rows;
    QSqlQuery query(connection);
    query.exec(statement);
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.value(i).isNull() ? u"NULL"_qs : query.value(i).toString());
        rows << values.join(u'|');
    }
    return rows;
}

// A file at an older schema version, written step by step as the program of that
// time would have left it, with a little content in every table of that version.
void buildFileAtVersion(const QString &path, int version)
{
    // The QVERIFYs here leave only this function, and the ones in the lambda below leave only the
    // lambda. Callers therefore check QTest::currentTestFailed() before they go on. On return the
    // connection is still open under kBuilder, so that a test can read the old file before calling
    // dropBuilder().
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBuilder);
    connection.setDatabaseName(path);
    QVERIFY(connection.open());
    QVERIFY(fixture::exec(connection, u"PRAGMA synchronous = OFF"_qs)); // speed only
    const QList<QStringList> &steps = storage::schema::migrationSteps();
    // Versions count from 1 and the list from 0: version 5 runs steps.at(0) to steps.at(4). The
    // version row goes in after the step's own statements because step 1 has to create
    // schema_version first. The made-up times, 1000 for step 1 and 5000 for step 5, let a test
    // tell these rows from the ones a migration adds with the real time.
    for (int step = 1; step <= version; ++step) {
        for (const QString &statement : steps.at(step - 1))
            QVERIFY2(fixture::exec(connection, statement), qPrintable(statement));
        QVERIFY(fixture::exec(connection, u"INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"_qs,
                              {step, step * 1000}));
    }
    if (version >= 1) {
        // The provider id is passed as a QVariant so that a null one can be bound as SQL NULL.
        const auto addCategory = [&](const QVariant &xtreamId, const QString &type, const QString &name) {
            QVERIFY(fixture::exec(connection, u"INSERT INTO categories (xtream_id, type, name) VALUES (?, ?, ?)"_qs,
                                  {xtreamId, type, name}));
        };
        addCategory(5, u"vod"_qs, u"Action"_qs);
        // A second 'vod' row with provider id 5. From version 6 on the key is unique over type and
        // provider id, so this insert would fail there; in older files it gives the migration a
        // duplicate to resolve.
        if (version < 6)
            addCategory(5, u"vod"_qs, u"Action HD"_qs); // allowed before the key changed
        // Two live categories without a provider id. SQL treats NULLs as distinct in a unique key,
        // so both are accepted at every version, and both have to survive the migration.
        addCategory(QVariant(QMetaType::fromType<int>()), u"live"_qs, u"Misc A"_qs);
        addCategory(QVariant(QMetaType::fromType<int>()), u"live"_qs, u"Misc B"_qs);
        // Only the name is given. Whatever folded_name holds later comes from the file's own
        // schema or from PlaylistDb::open(), not from this insert.
        QVERIFY(fixture::exec(connection, u"INSERT INTO live_streams (stream_id, name) VALUES (1, ?)"_qs,
                              {QStringLiteral("Çağrı Ñews")}));
        // The channel refers to its category by row id, so a migration that rebuilds the
        // categories with new ids would break the link. This pair of rows makes that visible.
        const int miscA = fixture::scalar(connection, u"SELECT id FROM categories WHERE name = 'Misc A'"_qs).toInt();
        QVERIFY(
            fixture::exec(connection, u"INSERT INTO m3u_channels (category_id, name) VALUES (?, 'One')"_qs, {miscA}));
    }
    if (version >= 2) {
        // No url is given; after the migration the favourite must show an empty one instead of
        // NULL.
        QVERIFY(fixture::exec(connection, u"INSERT INTO favorites (type, xtream_id, name, added_at) "
                                          "VALUES ('movie', 7, 'Kept', 123)"_qs));
    }
    if (version >= 4) {
        QVERIFY(fixture::exec(connection, u"INSERT INTO epg_programmes (channel_id, start_utc, title) "
                                          "VALUES ('c1', 100, 'Show')"_qs));
    }
    if (version >= 7) {
        QVERIFY(fixture::exec(connection, u"INSERT INTO watch_progress (type, xtream_id, position_secs) "
                                          "VALUES ('movie', 7, 60)"_qs));
    }
}

// Closes and unregisters the builder connection. The inner block ends the life of the handle
// first, because Qt warns that a connection is still in use when it is removed while a handle to
// it exists. If the name is not registered this does nothing, so a test may call it and cleanup()
// may call it again.
void dropBuilder()
{
    {
        QSqlDatabase connection = QSqlDatabase::database(kBuilder, false);
        connection.close();
    }
    QSqlDatabase::removeDatabase(kBuilder);
}

} // namespace

// Qt Test uses one object for all tests and calls init() and cleanup() around each test and each
// data row. What carries over between them is the environment, the reference schema and the id
// counter; each catalogue file gets its own identifier, so no test depends on the files of
// another.
class TstCatalogueSchema : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFileRunsEveryStepOnce();
    void migratesOlderFiles_data();
    void migratesOlderFiles();
    void newerFileIsLeftAlone();
    void currentFileGainsOrderIndexesWithoutNewVersion();
    void failedStepLeavesFileAsItWas();

    void openKeepsAndReplacesConnections();
    void unsafeIdentifiersNeverReachTheFileSystem_data();
    void unsafeIdentifiersNeverReachTheFileSystem();
    void deleteCacheFileRemovesSideFiles();
    void catalogueFilesArePrivate();

    void foldName_data();
    void foldName();
    void backfillFillsMissingFoldedNames();

private:
    testsupport::TestEnvironment m_env;
    // The schema of a newly created catalogue as describeSchema() gives it: the expected result
    // for every migrated or completed file.
    QStringList m_fresh;
    // Raised before use, so the first identifier is "pl1". It is not reset between tests or data
    // rows, which keeps their files apart.
    int m_counter = 0;
    QString nextId() { return QStringLiteral("pl%1").arg(++m_counter); }
};

void TstCatalogueSchema::init()
{
    // The reference is built once, by the first test that runs. If opening it fails, m_fresh stays
    // empty and the next init() tries again.
    if (m_fresh.isEmpty()) {
        PlaylistDb db;
        QVERIFY(db.open(1, QStringLiteral("reference")));
        m_fresh = describeSchema(fixture::connectionOf(db));
    }
}

void TstCatalogueSchema::cleanup()
{
    // Also runs after a test that stopped early at a failed check, when the builder may still be
    // registered. Without this the next buildFileAtVersion() would find its connection name taken.
    dropBuilder();
}

void TstCatalogueSchema::newFileRunsEveryStepOnce()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    PlaylistDb db;
    const QString id = nextId();
    QVERIFY(db.open(3, id));
    QVERIFY(db.isOpen());
    QCOMPARE(db.databasePath(), PlaylistDb::playlistsDirectory() + u"/"_qs + id + u".sqlite"_qs);
    QVERIFY(QFile::exists(db.databasePath()));
    const QSqlDatabase connection = fixture::connectionOf(db);

    QSqlQuery versions(connection);
    QVERIFY(versions.exec(u"SELECT version, applied_at FROM schema_version ORDER BY version"_qs));
    // Counts along with the rows, so a gap, a repeated step or a wrong start fails at once. It
    // ends one past the last version: with versions 1 to 9 it stops at 10.
    int expected = 1;
    while (versions.next()) {
        QCOMPARE(versions.value(0).toInt(), expected++);
        QVERIFY(versions.value(1).toLongLong() >= before);
        QVERIFY(versions.value(1).toLongLong() <= QDateTime::currentMSecsSinceEpoch());
    }
    QCOMPARE(expected, storage::schema::kCurrentVersion + 1);

    // The WAL mode is stored in the file, but the busy timeout and foreign key enforcement belong
    // to a connection. They can only be checked on the connection that PlaylistDb itself opened.
    QCOMPARE(fixture::scalar(connection, u"PRAGMA journal_mode"_qs).toString(), u"wal"_qs);
    QCOMPARE(fixture::scalar(connection, u"PRAGMA busy_timeout"_qs).toInt(), 5000);
    QCOMPARE(fixture::scalar(connection, u"PRAGMA foreign_keys"_qs).toInt(), 1);

    // The final format: folded names are plain, last columns; favourites end with url.
    for (const char *table : storage::schema::kFoldedTables) {
        // The pattern is anchored and includes " col ", so "series" matches its own column lines
        // and not those of a table whose name merely begins with it. The lines are in column
        // order, so the last one describes the last column.
        const QString last =
            m_fresh.filter(QRegularExpression(QStringLiteral("^%1 col ").arg(QString::fromUtf8(table)))).constLast();
        QVERIFY2(last.contains(u" folded_name TEXT ") && last.endsWith(u"hidden=0"), qPrintable(last));
    }
    // The default is shown as the SQL text from the table definition, which is why two quote
    // characters are expected and not an empty value.
    QVERIFY(m_fresh.filter(QRegularExpression(u"^favorites col "_qs))
                .constLast()
                .contains(u" url TEXT notnull=1 default=''"));
    // The space after the name matters: this index name is also the beginning of
    // idx_epg_programmes_channel_start_stop, which must exist. Without the space the filter would
    // match that one too.
    QVERIFY(m_fresh.filter(u"idx_epg_programmes_channel_start "_qs).isEmpty());
    QCOMPARE(m_fresh.filter(u"idx_epg_programmes_channel_start_stop"_qs).size(), 1);
    // Each content table is indexed in its catalogue order (the id after the
    // name, as the listing orders), with the folded name.
    for (const char *order :
         {"idx_live_streams_order_id", "idx_vod_streams_order_id", "idx_series_order_id", "idx_m3u_channels_order"})
        QCOMPARE(m_fresh.filter(QString::fromLatin1(order)).size(), 1);
    // Again the trailing space keeps idx_vod_streams_order_id from matching.
    QVERIFY(m_fresh.filter(u"idx_vod_streams_order "_qs).isEmpty());
    // ... and has a substring index over its folded names for search.
    for (const char *table : storage::schema::kFoldedTables)
        QVERIFY(!m_fresh.filter(QStringLiteral("%1_search").arg(QString::fromLatin1(table))).isEmpty());
    // origin=u shows that the key comes from a UNIQUE constraint in the table definition and not
    // from a separate CREATE INDEX.
    QCOMPARE(m_fresh.filter(u"categories index auto unique=1 origin=u (type,xtream_id)"_qs).size(), 1);
}

void TstCatalogueSchema::migratesOlderFiles_data()
{
    QTest::addColumn<int>("version");
    // Every version before the current one, each with a row of its own. When the schema gains a
    // version, the one that was current until then belongs in this list.
    for (const int version : {1, 2, 3, 4, 5, 6, 7, 8})
        QTest::addRow("v%d", version) << version;
}

// Builds a file at the given version, notes what must survive, then lets PlaylistDb::open()
// migrate it and compares schema, version rows and content. The expected content depends on the
// version, since older files lack some of the tables.
void TstCatalogueSchema::migratesOlderFiles()
{
    QFETCH(int, version);
    const QString id = nextId();
    // SQLite creates a missing file but not a missing folder, and the builder opens the path
    // without going through PlaylistDb.
    QVERIFY(PlaylistDb::ensurePlaylistsDirectory());
    buildFileAtVersion(PlaylistDb::databasePathFor(id), version);
    if (QTest::currentTestFailed())
        return;
    // Read before the migration, as the row id that the category and its channel must still have
    // afterwards.
    int miscA = 0;
    {
        const QSqlDatabase builder = QSqlDatabase::database(kBuilder, false);
        if (version >= 3 && version <= 7) {
            // The generated column of those versions folded only a few letters.
            QCOMPARE(fixture::scalar(builder, u"SELECT folded_name FROM live_streams"_qs).toString(),
                     QStringLiteral("cagri Ñews"));
        }
        miscA = fixture::scalar(builder, u"SELECT id FROM categories WHERE name = 'Misc A'"_qs).toInt();
    }
    // The old file is released before PlaylistDb opens it. The block above has ended by now, so no
    // handle to the builder is left.
    dropBuilder();

    // Taken after the old file is written, so only steps applied by the open below can carry a
    // time this late.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    PlaylistDb db;
    QVERIFY(db.open(1, id));
    const QSqlDatabase connection = fixture::connectionOf(db);

    // The whole description has to match, so a leftover index, a column in another place or a
    // folded_name that is still generated fails here.
    QCOMPARE(describeSchema(connection), m_fresh);

    QSqlQuery versions(connection);
    QVERIFY(versions.exec(u"SELECT version, applied_at FROM schema_version ORDER BY version"_qs));
    for (int step = 1; step <= storage::schema::kCurrentVersion; ++step) {
        QVERIFY(versions.next());
        QCOMPARE(versions.value(0).toInt(), step);
        // For a file at version 5, rows 1 to 5 keep 1000 to 5000 and the later rows carry the time
        // of this run. A migration that repeated old steps or rewrote their rows would change the
        // small numbers.
        if (step <= version)
            QCOMPARE(versions.value(1).toLongLong(), qint64(step) * 1000);
        else
            QVERIFY(versions.value(1).toLongLong() >= before);
    }

    // Categories: one row per (type, provider id), the first one kept with its row
    // id; categories without a provider id all survive.
    QCOMPARE(fixture::scalar(connection, u"SELECT COUNT(*) FROM categories WHERE type = 'vod'"_qs).toInt(), 1);
    QCOMPARE(fixture::scalar(connection, u"SELECT name FROM categories WHERE type = 'vod'"_qs).toString(),
             u"Action"_qs);
    QCOMPARE(fixture::scalar(connection, u"SELECT COUNT(*) FROM categories WHERE xtream_id IS NULL"_qs).toInt(), 2);
    // The channel's link and the category's own id are compared separately with the id noted
    // earlier. Comparing them only with each other would miss both being renumbered together.
    QCOMPARE(fixture::scalar(connection, u"SELECT category_id FROM m3u_channels"_qs).toInt(), miscA);
    QCOMPARE(fixture::scalar(connection, u"SELECT id FROM categories WHERE name = 'Misc A'"_qs).toInt(), miscA);

    // Content kept and folded with the program's folding.
    QCOMPARE(fixture::scalar(connection, u"SELECT folded_name FROM live_streams WHERE stream_id = 1"_qs).toString(),
             u"cagri news"_qs);
    QCOMPARE(fixture::scalar(connection, u"SELECT folded_name FROM m3u_channels"_qs).toString(), u"one"_qs);
    if (version >= 2) {
        // In SQL, joining with NULL gives NULL, so this one text also proves that url is not NULL:
        // "Kept", an empty url and 123 make "Kept||123".
        QCOMPARE(
            fixture::scalar(connection, u"SELECT name || '|' || url || '|' || added_at FROM favorites"_qs).toString(),
            u"Kept||123"_qs);
    }
    if (version >= 4)
        QCOMPARE(db.epgProgrammeCount(), 1);
    if (version >= 7)
        QCOMPARE(db.watchProgress(u"movie"_qs, 7)->positionSecs, 60);
    // foreign_key_check returns one row for each broken reference, so an empty list means that
    // every link still has its target.
    QCOMPARE(dumpTable(connection, u"PRAGMA foreign_key_check"_qs), QStringList());
    QCOMPARE(fixture::scalar(connection, u"PRAGMA foreign_keys"_qs).toInt(), 1);
}

// Adds a row for version 12, beyond what the program knows, and opens the file again. The open
// must succeed and leave the version rows alone: nine of its own and the added one make ten.
void TstCatalogueSchema::newerFileIsLeftAlone()
{
    const QString id = nextId();
    {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        QVERIFY(fixture::exec(fixture::connectionOf(db),
                              u"INSERT INTO schema_version (version, applied_at) VALUES (12, 5)"_qs));
    }
    PlaylistDb db;
    QVERIFY(db.open(1, id));
    QCOMPARE(fixture::scalar(fixture::connectionOf(db), u"SELECT COUNT(*) FROM schema_version"_qs).toInt(),
             storage::schema::kCurrentVersion + 1);
}

void TstCatalogueSchema::currentFileGainsOrderIndexesWithoutNewVersion()
{
    // A file written before the order and search indexes existed has the
    // current version but not the indexes: opening adds them and leaves the version as it is,
    // so programs that do not know them still open the file.
    const QString id = nextId();
    {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        for (const char *order :
             {"idx_live_streams_order_id", "idx_vod_streams_order_id", "idx_series_order_id", "idx_m3u_channels_order"})
            QVERIFY(fixture::exec(fixture::connectionOf(db), u"DROP INDEX "_qs + QLatin1String(order)));
        // The order indexes of earlier files, without the id: opening replaces them.
        for (const char *table : {"live_streams", "vod_streams", "series"})
            QVERIFY(
                fixture::exec(fixture::connectionOf(db),
                              u"CREATE INDEX idx_%1_order ON %1(num, name, folded_name)"_qs.arg(QLatin1String(table))));
        for (const char *table : storage::schema::kFoldedTables)
            QVERIFY(fixture::exec(fixture::connectionOf(db), u"DROP TABLE %1_search"_qs.arg(QLatin1String(table))));
    }
    // A second object, after the first has closed its connection: the missing indexes are added by
    // opening, so the file has to be opened anew to see them appear.
    PlaylistDb db;
    QVERIFY(db.open(1, id));
    const QSqlDatabase connection = fixture::connectionOf(db);
    // Covers both directions: the dropped indexes and search tables are back, and the three older
    // order indexes are gone, as each would show up as an extra line.
    QCOMPARE(describeSchema(connection), m_fresh);
    // The version is written as a number here, so this line has to change together with the
    // schema's current version.
    QCOMPARE(fixture::scalar(connection, u"SELECT MAX(version) FROM schema_version"_qs).toInt(), 9);
}

void TstCatalogueSchema::failedStepLeavesFileAsItWas()
{
    const QString id = nextId();
    const QString path = PlaylistDb::databasePathFor(id);
    QVERIFY(PlaylistDb::ensurePlaylistsDirectory());
    // Version 5 leaves both step 6, which changes the categories, and step 7, which is made to
    // fail, still to be run.
    buildFileAtVersion(path, 5);
    if (QTest::currentTestFailed())
        return;
    // A table in the way of step 7 makes the run fail after step 6 has already
    // rebuilt the categories in the same transaction: all of it must come back.
    QStringList schemaBefore;
    QStringList versionsBefore;
    QStringList categoriesBefore;
    {
        const QSqlDatabase builder = QSqlDatabase::database(kBuilder, false);
        // Takes the name that step 7 wants to create. It is added before the snapshots below, so
        // it belongs to the state that must come back.
        QVERIFY(fixture::exec(builder, u"CREATE TABLE watch_progress (x INTEGER)"_qs));
        schemaBefore = describeSchema(builder);
        versionsBefore = dumpTable(builder, u"SELECT * FROM schema_version"_qs);
        categoriesBefore = dumpTable(builder, u"SELECT * FROM categories ORDER BY id"_qs);
    }
    dropBuilder();

    // Must be announced before the open that logs it. It also acts as a check: the test fails if
    // the message does not come, and the pattern ties the failure to version 7 and its CREATE
    // TABLE statement.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^migration failed version=v7 error=\".+\" "
                                                           "sql=\"CREATE TABLE watch_progress \\(.*\"$"_qs));
    PlaylistDb db;
    QVERIFY(!db.open(1, id));
    // After a failed open the object must be in its closed state, with no connection name or path
    // left behind, and a query on it answers with zeros.
    QVERIFY(!db.isOpen());
    QVERIFY(db.connectionName().isEmpty());
    QVERIFY(db.databasePath().isEmpty());
    QCOMPARE(db.contentCounts().liveStreams, 0);

    // The file is read through a plain connection, because PlaylistDb would start the migration
    // again. cleanup() drops this connection.
    QSqlDatabase builder = QSqlDatabase::addDatabase(u"QSQLITE"_qs, kBuilder);
    builder.setDatabaseName(path);
    QVERIFY(builder.open());
    // Step 6 makes the categories unique over type and provider id, so a partial rollback would
    // show in the schema. The category rows, compared below, must again include "Action HD", the
    // duplicate that step 6 removes.
    QCOMPARE(describeSchema(builder), schemaBefore);
    QCOMPARE(dumpTable(builder, u"SELECT * FROM schema_version"_qs), versionsBefore);
    QCOMPARE(dumpTable(builder, u"SELECT * FROM categories ORDER BY id"_qs), categoriesBefore);
}

void TstCatalogueSchema::openKeepsAndReplacesConnections()
{
    PlaylistDb db;
    QVERIFY(db.open(4, u"keep-me"_qs));
    const QString name = db.connectionName();
    // The object's address is part of the connection name. That is what lets two objects open the
    // same playlist side by side, as checked further down.
    QCOMPARE(name, QStringLiteral("iptv_playlist_keep-me_%1").arg(reinterpret_cast<quintptr>(&db)));
    QVERIFY(QSqlDatabase::contains(name));

    // The same identifier again keeps the connection and the first playlist id.
    QVERIFY(db.open(9, u"keep-me"_qs));
    // The second call returns true without reopening: the name is unchanged, and the playlist id
    // is still 4 although 9 was passed.
    QCOMPARE(db.connectionName(), name);
    QCOMPARE(db.playlistId(), 4);

    // A second object for the same playlist holds a connection of its own.
    PlaylistDb other;
    QVERIFY(other.open(4, u"keep-me"_qs));
    QVERIFY(other.connectionName() != name);
    QVERIFY(db.isOpen() && other.isOpen());

    // A refused open still closes what was open.
    QVERIFY(!db.open(0, u"another"_qs));
    QVERIFY(!db.isOpen());
    QVERIFY(!QSqlDatabase::contains(name));
    QVERIFY(other.isOpen());

    QVERIFY(db.open(4, u"keep-me"_qs));
    // Here the playlist id is valid and the identifier is empty. The refusal also resets the ids,
    // so the object does not go on naming the playlist it had before.
    QVERIFY(!db.open(4, QString()));
    QVERIFY(!db.isOpen());
    QCOMPARE(db.playlistId(), 0);
    QVERIFY(db.publicId().isEmpty());
}

void TstCatalogueSchema::unsafeIdentifiersNeverReachTheFileSystem_data()
{
    QTest::addColumn<QString>("publicId");
    QTest::newRow("empty") << QString();
    QTest::newRow("parent folder") << u"../victim"_qs;
    QTest::newRow("dot dot") << u".."_qs;
    QTest::newRow("sub folder") << u"a/b"_qs;
    QTest::newRow("absolute") << u"/tmp/victim"_qs;
    QTest::newRow("dot") << u"a.b"_qs;
    QTest::newRow("space") << u"a b"_qs;
    // A regular expression ending in "$" also matches just before a final line break, so a check
    // written that way would let this one through.
    QTest::newRow("line break") << u"abc\n"_qs;
    // A letter by Unicode's rules but not an ASCII one: a test for letters in general would accept
    // it.
    QTest::newRow("non-ASCII letter") << u"caf\u00e9"_qs;
}

void TstCatalogueSchema::unsafeIdentifiersNeverReachTheFileSystem()
{
    QFETCH(QString, publicId);
    QVERIFY(PlaylistDb::ensurePlaylistsDirectory());
    // A file one level up that "../victim" would name.
    const QString victim = PlaylistDb::playlistsDirectory() + u"/../victim.sqlite"_qs;
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    // Refused identifiers give a null string, not a path, so there is nothing that a caller could
    // open by mistake.
    QVERIFY(PlaylistDb::databasePathFor(publicId).isNull());

    PlaylistDb db;
    QVERIFY(!db.open(1, publicId));
    QVERIFY(!db.isOpen());
    QVERIFY(!PlaylistDb::deleteCacheFile(publicId));
    QVERIFY(QFile::exists(victim));
    // The exact list also rules out side files: opening the victim as a database could have left a
    // "-wal" or "-shm" file beside it.
    QCOMPARE(QDir(PlaylistDb::playlistsDirectory() + u"/.."_qs).entryList({u"victim*"_qs}, QDir::Files),
             QStringList{u"victim.sqlite"_qs});
    // Removed so that each data row starts with a victim it has written itself.
    QVERIFY(QFile::remove(victim));
}

void TstCatalogueSchema::deleteCacheFileRemovesSideFiles()
{
    const QString id = nextId();
    const QString path = PlaylistDb::databasePathFor(id);
    {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        QVERIFY(db.setMeta(u"name"_qs, u"x"_qs));
        // The write puts the catalogue into its write-ahead file while the connection is open.
        // SQLite normally removes that file when the last connection closes, so the loop below
        // creates empty side files by hand.
        QVERIFY(QFile::exists(path + u"-wal"_qs));
    }
    // Side files left by a crash go with the main file.
    for (const QString &side : {u"-wal"_qs, u"-shm"_qs}) {
        QFile file(path + side);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(PlaylistDb::deleteCacheFile(id));
    // The empty suffix stands for the main file.
    for (const QString &suffix : {QString(), u"-wal"_qs, u"-shm"_qs})
        QVERIFY2(!QFile::exists(path + suffix), qPrintable(suffix));
    // Nothing to delete is not a failure.
    QVERIFY(PlaylistDb::deleteCacheFile(id));
}

// The catalogue holds the playlist URL and M3U stream URLs with their credentials:
// the file and its write-ahead files are readable by their owner only, also when
// an older version left them readable by others.
void TstCatalogueSchema::catalogueFilesArePrivate()
{
    const QString id = nextId();
    const QString path = PlaylistDb::databasePathFor(id);
    const QStringList files = {path, path + u"-wal"_qs, path + u"-shm"_qs};
    {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        // A write makes sure that the "-wal" and "-shm" files exist, so that their modes can be
        // checked while the catalogue is open.
        QVERIFY(db.setMeta(u"name"_qs, u"x"_qs));
        for (const QString &file : files) {
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QCOMPARE(QFile::permissions(file) & kModeBits, kPrivateMode);
        }
    }

    // Another connection keeps the write-ahead files while all three are widened.
    const QString holder = u"mode_holder"_qs;
    {
        // This connection has to stay open through the checks below: closing the last one would
        // make SQLite remove the write-ahead files, and there would be no widened ones left for
        // PlaylistDb to meet.
        QSqlDatabase raw = QSqlDatabase::addDatabase(u"QSQLITE"_qs, holder);
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery query(raw);
        QVERIFY(query.exec(u"PRAGMA journal_mode = WAL"_qs));
        QVERIFY(query.exec(u"INSERT OR REPLACE INTO meta (key, value) VALUES ('note', 'older')"_qs));
        for (const QString &file : files) {
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QVERIFY(QFile::setPermissions(file, kReadableByAll));
        }
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        for (const QString &file : files)
            QCOMPARE(QFile::permissions(file) & kModeBits, kPrivateMode);
        // The note was written by the other connection and may still be only in the write-ahead
        // file. Reading it shows that narrowing the modes did not cost any data.
        QCOMPARE(db.meta(u"note"_qs), u"older"_qs);
        raw.close();
    }
    // Done after the block, when the handle and its query no longer exist; Qt would otherwise
    // report the connection as still in use.
    QSqlDatabase::removeDatabase(holder);
}

void TstCatalogueSchema::foldName_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("folded");
    // The dotless ı has no Unicode decomposition, so removing accents alone would leave it as it
    // is; it needs a replacement of its own. The same holds for the Ł in the Polish case.
    QTest::newRow("turkish") << u"Çağrı"_qs << u"cagri"_qs;
    QTest::newRow("dotted capital I") << u"İstanbul"_qs << u"istanbul"_qs;
    QTest::newRow("sharp s") << u"Straße"_qs << u"strasse"_qs;
    QTest::newRow("ae") << u"Æther"_qs << u"aether"_qs;
    QTest::newRow("oe") << u"Œuvre"_qs << u"oeuvre"_qs;
    QTest::newRow("polish") << u"Łódź"_qs << u"lodz"_qs;
    QTest::newRow("french") << u"Crème Brûlée"_qs << u"creme brulee"_qs;
    // Ё splits into Е and a diaeresis. The mark is dropped, so the result is the Cyrillic е and
    // not the Latin letter that looks like it.
    QTest::newRow("yo") << u"Ёлка"_qs << u"елка"_qs;
    QTest::newRow("ring by decomposition") << u"ÅSA"_qs << u"asa"_qs;
    // The capital ẞ becomes ß and not "ss", because lowercasing comes after the replacement of ß.
    // "Straße" and "STRAẞE" therefore fold to different texts.
    QTest::newRow("capital sharp s lowered last") << u"STRAẞE"_qs << u"straße"_qs;
    // This vowel sign is a spacing mark, so marks of that kind are removed as well as the ones
    // drawn over or under a letter.
    QTest::newRow("indic vowel sign") << u"\u0915\u093F"_qs << u"\u0915"_qs;
    // One syllable becomes its three parts: the folded text stays decomposed and is not composed
    // again at the end.
    QTest::newRow("hangul decomposed") << u"\uD55C"_qs << u"\u1112\u1161\u11AB"_qs;
    QTest::newRow("emoji unchanged") << u"Go \U0001F600"_qs << u"go \U0001F600"_qs;
    QTest::newRow("spaces kept") << u"  A  B "_qs << u"  a  b "_qs;
    // The LIKE wildcards % and _ and the backslash come through unchanged.
    QTest::newRow("punctuation and digits") << u"50% _off_\\"_qs << u"50% _off_\\"_qs;
}

void TstCatalogueSchema::foldName()
{
    QFETCH(QString, input);
    QFETCH(QString, folded);
    QCOMPARE(PlaylistDb::foldName(input), folded);
}

void TstCatalogueSchema::backfillFillsMissingFoldedNames()
{
    // An empty name folds to '' (not NULL), so its row is not selected again.
    QVERIFY(!PlaylistDb::foldName(QString()).isNull());
    QVERIFY(PlaylistDb::foldName(QString()).isEmpty());

    const QString id = nextId();
    {
        PlaylistDb db;
        QVERIFY(db.open(1, id));
        const QSqlDatabase connection = fixture::connectionOf(db);
        // Leaves folded_name out, as a writer that does not know the column would.
        QVERIFY(fixture::exec(connection, u"INSERT INTO vod_streams (stream_id, name) VALUES (1, 'Crème')"_qs));
        QVERIFY(fixture::exec(connection, u"INSERT INTO series (series_id, name) VALUES (2, NULL)"_qs));
        // 'X' would fold to 'x', so the value 'kept' shows later whether the open overwrote a
        // folded name that was already there.
        QVERIFY(fixture::exec(connection,
                              u"INSERT INTO vod_streams (stream_id, name, folded_name) VALUES (3, 'X', 'kept')"_qs));
    }
    // The first object is gone, so this open meets the rows as a stored file and has to fill in
    // what is missing.
    PlaylistDb db;
    QVERIFY(db.open(1, id));
    const QSqlDatabase connection = fixture::connectionOf(db);
    QCOMPARE(fixture::scalar(connection, u"SELECT folded_name FROM vod_streams WHERE stream_id = 1"_qs).toString(),
             u"creme"_qs);
    // The series has a NULL name, which must still give an empty text. A NULL here would make the
    // row count as missing again at the next open.
    const QVariant empty = fixture::scalar(connection, u"SELECT folded_name FROM series"_qs);
    QVERIFY(!empty.isNull());
    QCOMPARE(empty.toString(), QString());
    QCOMPARE(fixture::scalar(connection, u"SELECT folded_name FROM vod_streams WHERE stream_id = 3"_qs).toString(),
             u"kept"_qs);
}

QTEST_GUILESS_MAIN(TstCatalogueSchema)
#include "tst_catalogueschema.moc"
