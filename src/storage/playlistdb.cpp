#include "storage/playlistdb.h"

#include <atomic>
#include <mutex>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

#include "logger/logger.h"
#include "settings/playlistid.h"
#include "storage/cataloguesalvage.h"
#include "storage/connection.h"
#include "storage/schema.h"
#include "storage/searchindex.h"
#include "storage/sqlsupport.h"
#include "util/handoff.h"

namespace storage {

using namespace Qt::StringLiterals;

namespace {

// Together these bound the wait for one file: 20 attempts with a pause of 50 ms after each make
// about one second, spent sleeping on the calling thread.
constexpr int kDeleteAttempts = 20;
constexpr int kDeletePauseMs = 50;

// Answers whether the file is gone, not whether this call removed it: a path that never existed
// counts as success, and so does a file that something else removes between two attempts.
bool removeWithRetries(const QString &path)
{
    if (!QFile::exists(path))
        return true;
    for (int attempt = 0; attempt < kDeleteAttempts; ++attempt) {
        if (QFile::remove(path) || !QFile::exists(path))
            return true;
        // A file that another handle still holds open cannot be removed on Windows; the pause
        // gives the holder time to let go.
        QThread::msleep(kDeletePauseMs);
    }
    return false;
}

// The catalogues that listen for damage a read finds, whichever thread reads.
struct DamageListeners {
    // Guards `listening`, which is changed by setDamageNotice() and the destructor and read by
    // tellDamage's posted work.
    std::mutex mutex;
    // Not owned. An object leaves the list in its destructor, so a pointer found here under the
    // lock is still alive at that moment.
    QList<PlaylistDb *> listening;
};

// A function-local static is made on first use, and C++ lets only one thread make it, so no
// start-up order has to be kept.
DamageListeners &damageListeners()
{
    static DamageListeners listeners;
    return listeners;
}

// The table of the person's data or of the browser's frame that a failed read
// of `operation` concerns; empty for the content tables and their links.
QString tableOfRead(QLatin1StringView operation)
{
    // The keys are the operation names the readers pass with their queries, such as
    // "storedGuideCounts" further down. An operation that is renamed or added without an entry
    // here is reported as damage to the content tables.
    struct Read {
        const char *operation;
        const char *table;
    };
    static constexpr Read kReads[] = {
        {"categoriesFor", "categories"},
        {"selectCategories", "categories"},
        {"storedCategories", "categories"},
        {"categoryCount", "categories"},
        {"categoriesNamed", "categories"},
        {"categoryCountFor", "categories"},
        {"favoritesFor", "favorites"},
        {"favoriteKeys", "favorites"},
        {"isFavorite", "favorites"},
        {"removeFavorite", "favorites"},
        {"watchProgress", "watch_progress"},
        {"watchProgressForSeries", "watch_progress"},
        {"setMeta", "meta"},
        {"meta", "meta"},
        {"isM3uPlaylist", "meta"},
        {"storedLastFullSyncAt", "meta"},
        {"currentProgrammesForAllChannels", "epg_programmes"},
        {"currentProgrammesFor", "epg_programmes"},
        {"nextProgrammeStart", "epg_programmes"},
        {"programmesFor", "epg_programmes"},
        {"chooseFromOrdered", "epg_programmes"},
        {"storedGuideCounts", "epg_programmes"},
        {"epgProgrammeCount", "epg_programmes"},
        {"epgChannelCount", "epg_programmes"},
    };
    for (const Read &read : kReads) {
        if (operation == QLatin1StringView(read.operation))
            return QString::fromLatin1(read.table);
    }
    return QString();
}

// canonicalFilePath() is empty for a file that does not exist; the path as given then stands in,
// so that two equal spellings still compare equal.
QString canonicalOrSame(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

namespace sql {

// Turns the query's last error into a cause and passes on damage alone; a busy file or a full
// disk, for instance, goes no further here. It has to run before the query is used again, as that
// would replace the error.
void tellIfDamaged(QLatin1StringView operation, const QSqlQuery &query)
{
    const WriteFailure failure = WriteFailure::fromSqlError(query.lastError());
    if (failure.cause == WriteFailure::Cause::Damaged)
        PlaylistDb::tellDamage(fileOf(query), tableOfRead(operation), failure);
}

} // namespace sql

PlaylistDb::PlaylistDb(QObject *parent)
    : QObject(parent)
{
    // Both travel by value in queued signals of the interface.
    static const bool registered = [] {
        qRegisterMetaType<ContentRow>();
        qRegisterMetaType<ContentCountsByType>();
        return true;
    }();
    Q_UNUSED(registered);
}

PlaylistDb::~PlaylistDb()
{
    // The object leaves the list before anything else of it goes: a notice already posted looks
    // for it there again before calling it, and then passes it over.
    if (m_damageNotice) {
        DamageListeners &listeners = damageListeners();
        const std::lock_guard lock(listeners.mutex);
        listeners.listening.removeAll(this);
    }
    close();
}

void PlaylistDb::setDamageNotice(DamageNotice notice)
{
    m_damageNotice = std::move(notice);
    DamageListeners &listeners = damageListeners();
    const std::lock_guard lock(listeners.mutex);
    // Taken out before it is put back, so that replacing one notice by another leaves a single
    // entry, and an empty notice ends the listening.
    listeners.listening.removeAll(this);
    if (m_damageNotice)
        listeners.listening.append(this);
}

void PlaylistDb::tellDamage(const QString &path, const QString &table, const WriteFailure &failure)
{
    // Without an application object there is no thread to post to, and without a path no catalogue
    // to match: the report is dropped.
    QObject *app = QCoreApplication::instance();
    if (path.isEmpty() || !app)
        return;
    // Told on the window's thread, where the listening catalogues live, and
    // after the read that found it: its caller goes on with an empty answer
    // before anyone changes the screen.
    util::post(app, [file = canonicalOrSame(path), table, failure] {
        DamageListeners &listeners = damageListeners();
        QList<PlaylistDb *> listening;
        {
            // The list is copied and the lock let go before a notice runs. A notice may close,
            // delete or re-register a catalogue, which takes this same mutex; std::mutex cannot be
            // locked twice by one thread.
            const std::lock_guard lock(listeners.mutex);
            listening = listeners.listening;
        }
        for (PlaylistDb *db : listening) {
            // Asked again for each entry, since the notice of an earlier one may have destroyed
            // this one. The pointer is only compared until it is found in the list, and used after
            // that.
            bool stillListening = false;
            {
                const std::lock_guard lock(listeners.mutex);
                stillListening = listeners.listening.contains(db);
            }
            // Both sides are canonical, so a path through a symbolic link matches the file it
            // leads to. A catalogue that has closed or moved to another file since the read is
            // passed over.
            if (stillListening && db->isOpen() && canonicalOrSame(db->m_path) == file)
                db->noticeDamage(table, failure);
        }
    });
}

void PlaylistDb::noticeDamage(const QString &table, const WriteFailure &failure)
{
    if (!m_damageNotice || m_damageTold.contains(table))
        return;
    // Marked before the notice is called: a read made inside the notice that meets the same damage
    // then tells nothing more. close() empties the set, so a reopened file is reported anew.
    m_damageTold.insert(table);
    qCWarning(logger::lcDatabase).noquote()
        << QStringLiteral("damage found by a read table=%1 error=\"%2\" path=%3")
               .arg(table.isEmpty() ? QStringLiteral("content") : table, failure.technical, m_path);
    m_damageNotice(table, failure);
}

QStringList PlaylistDb::damagedSmallTables() const
{
    QStringList damaged;
    if (!isOpen())
        return damaged;
    for (const char *table : {"meta", "favorites", "watch_progress", "categories"}) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        const bool ran = query.exec(QStringLiteral("PRAGMA quick_check(%1)").arg(QLatin1StringView(table)));
        // quick_check gives the single row "ok" for a sound table, and otherwise rows that
        // describe the problems; the first of them is enough for the answer and the log.
        const QString first = ran && query.next() ? query.value(0).toString() : QString();
        if (ran && first == QLatin1StringView("ok"))
            continue;
        // A check that could not run for another cause (another connection
        // held the file) shows no damage.
        const WriteFailure failure = WriteFailure::fromSqlError(query.lastError());
        // Damage can also keep the check itself from running; that counts as a finding, and
        // SQLite's error then takes the place of the check's row in the log.
        if (!ran && failure.cause != WriteFailure::Cause::Damaged) {
            qCWarning(logger::lcDatabase).noquote() << QStringLiteral("table check failed table=%1 error=\"%2\"")
                                                           .arg(QLatin1StringView(table), query.lastError().text());
            continue;
        }
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("table damaged table=%1 check=\"%2\" path=%3")
                   .arg(QLatin1StringView(table), ran ? first : failure.technical, m_path);
        damaged.append(QString::fromLatin1(table));
    }
    return damaged;
}

QString PlaylistDb::playlistsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/playlists");
}

QString PlaylistDb::databasePathFor(const QString &publicId)
{
    // The identifier becomes a file name: only [A-Za-z0-9_-]+ may reach it.
    if (!settings::isValidPlaylistId(publicId))
        return {};
    return playlistsDirectory() + QStringLiteral("/%1.sqlite").arg(publicId);
}

bool PlaylistDb::ensurePlaylistsDirectory()
{
    // An empty location would turn playlistsDirectory() into "/playlists", a folder at the root of
    // the file system, so it is refused before mkpath.
    if (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).isEmpty()) {
        qCCritical(logger::lcDatabase).noquote() << QStringLiteral("open failed reason=AppDataLocation empty");
        return false;
    }
    const QString dir = playlistsDirectory();
    if (!QDir().mkpath(dir)) {
        qCCritical(logger::lcDatabase).noquote()
            << QStringLiteral("open failed reason=cannot create directory dir=\"%1\"").arg(dir);
        return false;
    }
    return true;
}

// The answer tells of the main file alone; the side files are tried as well, but a failure there
// is not reported. An identifier that databasePathFor() refuses deletes nothing.
bool PlaylistDb::deleteCacheFile(const QString &publicId)
{
    const QString path = databasePathFor(publicId);
    if (path.isEmpty())
        return false;
    const bool result = removeWithRetries(path);
    // The write-ahead log and its shared-memory index belong to the deleted content and must not
    // be left beside a new catalogue that later takes the same name.
    removeWithRetries(path + QStringLiteral("-wal"));
    removeWithRetries(path + QStringLiteral("-shm"));
    // A replacement that a crash left beside the file goes with it.
    for (const char *suffix : {".new", ".new-journal", ".new-wal", ".new-shm"})
        removeWithRetries(path + QLatin1String(suffix));
    if (result) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("cache file deleted path=\"%1\"").arg(path);
    } else {
        qCWarning(logger::lcDatabase).noquote() << QStringLiteral("cache file delete failed path=\"%1\"").arg(path);
    }
    return result;
}

// Two tests, the cheap one first: the opening bytes, then a query through SQLite. Whatever keeps
// the file from being looked at (no permission, a lock, a failed open) answers false, so that true
// means shown to be unreadable.
bool PlaylistDb::isUnreadableFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.exists() || file.size() == 0)
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return false; // unreachable, not shown to be damaged
    // sizeof counts the terminating NUL, which is part of SQLite's signature: 15 characters and
    // the NUL make 16 bytes. A file of, say, 10 bytes gives a shorter read, differs, and is
    // unreadable.
    static constexpr char kHeader[] = "SQLite format 3";
    if (file.read(sizeof kHeader) != QByteArray(kHeader, sizeof kHeader))
        return true;
    file.close();

    // The header can be right on a damaged file: reading the schema shows it.
    static std::atomic<int> serial{0};
    // Connection names are shared by the whole process; the atomic counter gives each probe its
    // own, so that probes on several threads do not replace each other's connection.
    const QString name = QStringLiteral("iptv_unreadable_probe_%1").arg(serial.fetch_add(1));
    bool unreadable = false;
    {
        // The handle and its query live in this inner block because removeDatabase() below expects
        // that nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
                // SQLITE_CORRUPT and SQLITE_NOTADB; a busy or locked file is not damaged.
                const QString code = query.lastError().nativeErrorCode();
                unreadable = code == QLatin1String("11") || code == QLatin1String("26");
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return unreadable;
}

// `use` runs before this returns, so it may capture the caller's locals by reference, but it must
// not keep the handle: the connection is closed and removed right after it. When the file cannot
// be opened `use` is not called, and the caller keeps the defaults it started with.
void PlaylistDb::withReadOnlyConnection(const QString &path, const QString &base,
                                        const std::function<void(const QSqlDatabase &db)> &use, int busyTimeoutMs)
{
    static std::atomic<int> serial{0};
    // With the base "iptv_epg_counts" and a counter at 7 the name is "iptv_epg_counts_7", so that
    // calls on several threads stay apart.
    const QString name = QStringLiteral("%1_%2").arg(base).arg(serial.fetch_add(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // As the window reads it: a file it could only open for reading (a
        // full disk, a read-only folder) is read here the same way.
        if (openToRead(db, path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs))) {
            use(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

qint64 PlaylistDb::storedLastFullSyncAt(const QString &publicId)
{
    const QString path = databasePathFor(publicId);
    if (path.isEmpty() || !QFile::exists(path))
        return 0;
    qint64 syncedAt = 0;
    withReadOnlyConnection(
        path, QStringLiteral("iptv_last_sync_probe"),
        [&syncedAt](const QSqlDatabase &db) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'last_full_sync_at'"))
                && sql::nextRow("storedLastFullSyncAt"_L1, query))
                syncedAt = query.value(0).toLongLong();
        },
        1000);
    // A missing row, a failed read and text that is no number all end as 0, and a stored negative
    // time is raised to 0, so the caller has one value for "never".
    return qMax<qint64>(0, syncedAt);
}

PlaylistDb::GuideCounts PlaylistDb::storedGuideCounts(const QString &path)
{
    GuideCounts counts;
    withReadOnlyConnection(path, QStringLiteral("iptv_epg_counts"), [&counts](const QSqlDatabase &db) {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT COUNT(*) FROM epg_programmes"))
            && sql::nextRow("storedGuideCounts"_L1, query))
            counts.programmes = query.value(0).toInt();
        // The DISTINCT count walks the programmes again, so it is left out for an empty guide. If
        // it fails, the programme count found before it is still returned, with 0 channels.
        if (counts.programmes > 0 && query.exec(QStringLiteral("SELECT COUNT(DISTINCT channel_id) FROM epg_programmes"))
            && sql::nextRow("storedGuideCounts"_L1, query))
            counts.channels = query.value(0).toInt();
    });
    return counts;
}

bool PlaylistDb::prepareFile(int playlistId, const QString &publicId, StopCheck *stop, QStringList *damagedTables)
{
    // Made and closed within this call, as a Qt SQL connection may be used only on the thread that
    // made it. It goes through openFile() and not open(), whose log line and checkpoint setting
    // are for a catalogue that stays open.
    PlaylistDb db;
    const bool prepared = db.openFile(playlistId, publicId, stop);
    if (prepared) {
        qCDebug(logger::lcDatabase).noquote()
            << QStringLiteral("prepared path=%1 schema=v%2").arg(db.m_path).arg(db.schemaVersion());
        if (damagedTables)
            *damagedTables = db.damagedSmallTables();
    } else if (stop && stop->stopped && stop->stopped()) {
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("prepare stopped publicId=%1").arg(publicId);
    }
    db.close();
    return prepared;
}

// Reads the folder from m_path, so callers must ask before close() clears it. Causes that SQLite's
// error already names plainly are returned unchanged.
WriteFailure PlaylistDb::failureOfOpen(const QSqlError &error) const
{
    WriteFailure failure = WriteFailure::fromSqlError(error);
    if (failure.cause == WriteFailure::Cause::Unknown || failure.cause == WriteFailure::Cause::DiskError) {
        // SQLite says "disk I/O error" or "unable to open database file" where
        // it could not make its journal files: the folder tells why.
        const QFileInfo folder(QFileInfo(m_path).absolutePath());
        const QStorageInfo disk(folder.absoluteFilePath());
        constexpr qint64 kRoomForJournalFiles = 1024 * 1024;
        // Read-only is tested before the room left: a read-only disk with no free space is
        // reported as read-only. On a writable disk, 512 KiB free is under the 1 MiB limit and
        // gives DiskFull.
        if (!folder.isWritable() || disk.isReadOnly())
            failure.cause = WriteFailure::Cause::ReadOnly;
        else if (disk.isValid() && disk.bytesAvailable() < kRoomForJournalFiles)
            failure.cause = WriteFailure::Cause::DiskFull;
    }
    return failure;
}

// Succeeds only with a catalogue at exactly the current schema, since nothing can be migrated
// here. An m_openFailure left by an earlier open() outlasts both outcomes, so openFailure() still
// tells why writing was not possible.
bool PlaylistDb::openReadOnly(int playlistId, const QString &publicId)
{
    close();
    const QString path = databasePathFor(publicId);
    if (playlistId < 1 || path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    m_playlistId = playlistId;
    m_publicId = publicId;
    m_path = path;
    m_connectionName = storage::connectionName(kPlaylistConnectionBase, publicId, this);
    // What the last write folded into the file is what the person sees, where
    // its journal files cannot be made (openToRead); the pool's reads of the
    // file (storedCategories, storedGuideCounts) open it the same way.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    bool asImmutable = false;
    if (openToRead(m_db, path, QString(), &asImmutable)) {
        QSqlQuery query(m_db);
        query.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        query.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        // SQLite puts off reading the file until the first statement, so a successful open proves
        // little; counting a real table shows that the content can be read.
        if (query.exec(QStringLiteral("SELECT COUNT(*) FROM meta")) && query.next()
            && schemaVersion() == schema::kCurrentVersion) {
            // Finished before returning, so that the probe leaves no read open on the connection.
            query.finish();
            m_readOnly = true;
            qCWarning(logger::lcDatabase).noquote()
                << QStringLiteral("opened read-only path=%1 mode=%2")
                       .arg(m_path, asImmutable ? QStringLiteral("immutable") : QStringLiteral("read-only"));
            return true;
        }
        query.finish();
        m_db.close();
    }
    // Drops this object's handle first, so that close() can remove the connection by its name.
    m_db = QSqlDatabase();
    const WriteFailure failure = m_openFailure;
    close();
    m_openFailure = failure;
    return false;
}

// False as well when there is no application object, so that a process without one counts as being
// off its thread.
bool PlaylistDb::onApplicationThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Asking again for the playlist that is already open leaves the connection and its kept reads
// untouched. Another identifier closes the current catalogue, and a failure then leaves none open.
bool PlaylistDb::open(int playlistId, const QString &publicId)
{
    if (isOpen() && publicId == m_publicId)
        return true;
    if (!openFile(playlistId, publicId))
        return false;
    if (onApplicationThread())
        leaveCheckpointsToOthers(m_db);
    qCInfo(logger::lcDatabase).noquote()
        << QStringLiteral("opened path=%1 schema=v%2").arg(m_path).arg(schemaVersion());
    return true;
}

// Settles everything around the file before SQLite sees it: the identifier, the folder, and a
// replacement that was interrupted. Where it refuses an argument the cause stays Unknown, as no
// database error stands behind it.
bool PlaylistDb::openFile(int playlistId, const QString &publicId, StopCheck *stop)
{
    close();
    m_openFailure = WriteFailure();
    if (playlistId < 1 || publicId.isEmpty())
        return false;
    // An identifier that cannot be a file name behaves like an empty one.
    const QString path = databasePathFor(publicId);
    if (path.isEmpty() || !ensurePlaylistsDirectory())
        return false;
    // Before SQLite reads the file: a crash may have left its replacement
    // complete beside it, or half made.
    CatalogueSalvage::finishInterrupted(path);
    return openAt(path, publicId, playlistId, stop);
}

bool PlaylistDb::openAt(const QString &path, const QString &publicId, int playlistId, StopCheck *stop)
{
    close();
    m_openFailure = WriteFailure();
    m_playlistId = playlistId;
    m_publicId = publicId;
    m_path = path;
    m_connectionName = storage::connectionName(kPlaylistConnectionBase, publicId, this);
    // A connection still registered under this name is removed first, as addDatabase() would
    // otherwise replace it beneath its users.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);

    preparePrivateDatabaseFile(m_path);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) {
        m_openFailure = failureOfOpen(m_db.lastError());
        qCCritical(logger::lcDatabase).noquote()
            << QStringLiteral("open failed path=\"%1\" error=\"%2\"").arg(m_path, m_db.lastError().text());
        return false;
    }
    // Each step below commits whole or not at all, or is one an open makes
    // again: a stop between or inside them leaves a file the next open takes.
    // Watched from the pragmas on, which may wait for another writer's lock;
    // their busy time-out then takes the place of the watch's lock wait.
    if (stop)
        watchForStop(m_db, stop);
    QSqlError pragmaError;
    if (!applyPragmas(&pragmaError)) {
        // Worked out before close(), which clears the path that failureOfOpen() looks at.
        const WriteFailure failure = failureOfOpen(pragmaError);
        close();
        m_openFailure = failure;
        return false;
    }
    // SQLite keeps one busy handler per connection, and setting a busy time-out replaces it, hence
    // the watch is installed a second time.
    if (stop)
        watchForStop(m_db, stop);
    const auto stopped = [stop] { return stop && stop->stopped && stop->stopped(); };
    // The cause of a failed migration is already in m_openFailure and outlasts close(). A stop
    // that arrives after a successful migration leaves the migrated schema in the file, and the
    // next open goes on from there.
    if (!migrate() || stopped()) {
        close();
        return false;
    }
    // migrate() also accepts a file whose version is above the current one; the test for equality
    // keeps this version's indexes out of such a file.
    if (schemaVersion() == schema::kCurrentVersion)
        addOrderIndexes();
    if (!backfillFoldedNames() && !stopped()) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("folded_name backfill incomplete path=%1").arg(m_path);
    }
    if (!stopped() && schemaVersion() == schema::kCurrentVersion)
        addSearchIndexes();
    if (stopped()) {
        close();
        return false;
    }
    // Ends the watch, so that later statements on the connection no longer depend on the caller's
    // `stop`.
    if (stop)
        watchForStop(m_db, nullptr);
    return true;
}

// May be called while closed. Everything tied to the file or the connection is reset; the damage
// notice, the category filter and m_openFailure stay for the next open.
void PlaylistDb::close()
{
    m_damageTold.clear();
    m_channelNames = ChannelNames();
    m_searchNames.clear();
    // Kept statements belong to the connection and have to go before it closes.
    m_keptStatements.clear();
    if (m_db.isOpen())
        m_db.close();
    const QString name = m_connectionName;
    // The member's handle is replaced by an empty one before removeDatabase(), which complains
    // about a connection that is still in use.
    m_db = QSqlDatabase();
    if (!name.isEmpty() && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    m_path.clear();
    m_readOnly = false;
    m_searchIndexes.clear();
    m_connectionName.clear();
    m_publicId.clear();
    m_playlistId = 0;
}

bool PlaylistDb::isOpen() const
{
    return m_db.isOpen();
}

void PlaylistDb::setCategoryFilter(const CategoryFilter &filter)
{
    m_categoryFilter = filter;
}

bool PlaylistDb::applyPragmas(QSqlError *failed)
{
    if (!applyConnectionPragmas(m_db, failed))
        return false;
    // Searches and pages read scattered rows of tables of 200,000 items; with
    // SQLite's default 2 MiB page cache most of those reads go to the file.
    // 32 MiB holds the pages a large catalogue's reads keep coming back to.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA cache_size = -32768"));
    return true;
}

// Answers 0 for a new file without the table, for a table without rows (MAX is then NULL, which
// reads as 0) and for a read that fails. migrate() takes 0 as the start of the schema.
int PlaylistDb::schemaVersion() const
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='schema_version'"))
        || !query.next()) {
        return 0;
    }
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

// All missing steps run in one transaction, so the file ends at the current version or stays at
// the one it had. After a false answer openAt() closes the connection, and with it goes the
// foreign key setting, which SQLite holds per connection.
bool PlaylistDb::migrate()
{
    const int from = schemaVersion();
    if (from >= schema::kCurrentVersion)
        return true;
    qCDebug(logger::lcDatabase).noquote()
        << QStringLiteral("migrating schema from=%1 to=%2").arg(from).arg(schema::kCurrentVersion);

    // Foreign keys cannot be switched inside a transaction; the categories
    // rebuild drops the table that m3u_channels refers to.
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // A failure here fails the open: its cause is kept as the open's, so that
    // a first import on a disk with no room says so.
    if (!m_db.transaction()) {
        m_openFailure = failureOfOpen(m_db.lastError());
        sql::logUnlessStopped(QtCriticalMsg,
                              QStringLiteral("migration begin failed error=\"%1\"").arg(m_db.lastError().text()),
                              wasStopped(m_db));
        return false;
    }
    const QList<QStringList> &steps = schema::migrationSteps();
    // steps.at(0) is version 1. A file at version 2 starts here with version 3 and runs
    // steps.at(2), so the list needs an entry for every version up to the current one, in order.
    for (int version = qMax(from, 0) + 1; version <= schema::kCurrentVersion; ++version) {
        if (!applyMigrationStep(steps.at(version - 1), version)) {
            m_db.rollback();
            return false;
        }
    }
    if (!m_db.commit()) {
        m_openFailure = failureOfOpen(m_db.lastError());
        sql::logUnlessStopped(QtCriticalMsg,
                              QStringLiteral("migration commit failed error=\"%1\"").arg(m_db.lastError().text()),
                              wasStopped(m_db));
        // A commit that fails, on a busy file for instance, can leave the transaction open; the
        // rollback ends it.
        m_db.rollback();
        return false;
    }
    QSqlQuery(m_db).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

// Runs at every open of a file at the current schema, so its statements must bear being repeated.
// The first failure ends the loop, and the next open tries again.
void PlaylistDb::addOrderIndexes()
{
    for (const QString &statement : schema::orderIndexes()) {
        QSqlQuery query(m_db);
        if (!query.exec(statement)) {
            // Reads stay correct without them, only slower.
            sql::logWarning(QStringLiteral("order index failed error=\"%1\"").arg(query.lastError().text()), query);
            return;
        }
    }
}

// Records just the tables whose index is in place, starting from an empty list, so that
// m_searchIndexes speaks for the file now open.
void PlaylistDb::addSearchIndexes()
{
    m_searchIndexes.clear();
    for (const char *table : schema::kFoldedTables) {
        const QString name = QString::fromLatin1(table);
        if (searchindex::ensure(m_db, name))
            m_searchIndexes << name;
    }
}

bool PlaylistDb::applyMigrationStep(const QStringList &statements, int version)
{
    for (const QString &statement : statements) {
        QSqlQuery query(m_db);
        if (!query.exec(statement)) {
            // The cause is taken here, where the failing query still holds its error, and before
            // migrate() rolls back.
            m_openFailure = failureOfOpen(query.lastError());
            sql::logUnlessStopped(QtCriticalMsg,
                                  QStringLiteral("migration failed version=v%1 error=\"%2\" sql=\"%3\"")
                                      .arg(QString::number(version), query.lastError().text(), statement),
                                  wasStopped(query));
            return false;
        }
    }
    // The version's row is written in the same transaction as its statements, so the recorded
    // version and the tables cannot drift apart.
    return insertSchemaVersion(version);
}

// Adds a row for each version and replaces none; schemaVersion() reads the highest. A file brought
// from version 2 to 4 gains rows 3 and 4, each with its time in milliseconds since the epoch.
bool PlaylistDb::insertSchemaVersion(int version)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO schema_version (version, applied_at) VALUES (?, ?)"));
    query.addBindValue(version);
    query.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!query.exec()) {
        m_openFailure = failureOfOpen(query.lastError());
        sql::logUnlessStopped(QtCriticalMsg,
                              QStringLiteral("schema version insert failed error=\"%1\"").arg(query.lastError().text()),
                              wasStopped(query));
        return false;
    }
    return true;
}

} // namespace storage
