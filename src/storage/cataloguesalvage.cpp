#include "storage/cataloguesalvage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <limits>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "logger/logger.h"
#include "storage/playlistdb.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Written into the replacement's meta with the last of its rows: a
// replacement without it was cut short and is dropped.
constexpr auto kCompleteKey = "salvaged_at"_L1;
constexpr auto kNewSuffix = ".new"_L1;
constexpr auto kAsideSuffix = ".broken"_L1;
// SQLITE_CORRUPT and SQLITE_NOTADB.
constexpr auto kCorruptCode = "11"_L1;
constexpr auto kNotADatabaseCode = "26"_L1;

// Replacements of this process under way, and the swaps, one at a time: an
// open on another thread must not take a replacement still being built for
// one cut short.
QMutex &swapMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString> &building()
{
    static QSet<QString> paths;
    return paths;
}

void reach(CatalogueSalvage::Step step)
{
    if (CatalogueSalvage::stepHook)
        CatalogueSalvage::stepHook(step);
}

// The folder's entries (a rename, a deleted journal) survive a power cut.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

const QLatin1StringView kSideSuffixes[] = {"-journal"_L1, "-wal"_L1, "-shm"_L1};

bool hasSideFiles(const QString &file)
{
    for (const QLatin1StringView suffix : kSideSuffixes) {
        if (QFileInfo::exists(file + suffix))
            return true;
    }
    return false;
}

void removeSideFiles(const QString &file)
{
    for (const QLatin1StringView suffix : kSideSuffixes)
        QFile::remove(file + suffix);
}

void removeWithSideFiles(const QString &file)
{
    QFile::remove(file);
    removeSideFiles(file);
}

// A connection of the calling thread of its own, closed and unregistered as
// it goes.
class Connection {
public:
    Connection(const QString &path, const QString &options)
    {
        static std::atomic<int> serial{0};
        m_name = u"iptv_salvage_%1"_s.arg(serial.fetch_add(1));
        m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        m_db.setConnectOptions(options);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~Connection()
    {
        if (m_db.isOpen())
            m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const QSqlDatabase &db() const { return m_db; }
    bool isOpen() const { return m_db.isOpen(); }

private:
    QString m_name;
    QSqlDatabase m_db;
};

bool isDamageError(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == kCorruptCode || code == kNotADatabaseCode;
}

// A replacement whose rows were all committed with the mark. One that still
// has a journal beside it was cut short inside its transaction.
bool isComplete(const QString &fresh)
{
    if (hasSideFiles(fresh))
        return false;
    const Connection connection(fresh, u"QSQLITE_OPEN_READONLY"_s);
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection.db());
    query.prepare(u"SELECT value FROM meta WHERE key = ?"_s);
    query.addBindValue(QString(kCompleteKey));
    const bool complete = query.exec() && query.next() && !query.value(0).toString().isEmpty();
    query.finish();
    return complete;
}

// Moves the file at `path` aside as "<file>.broken" (one kept copy per
// playlist: the newest damage is the one worth looking at). The journal files
// go first: one left at the file's place would be replayed into the file that
// takes it.
bool setAside(const QString &path)
{
    const QString aside = path + kAsideSuffix;
    removeWithSideFiles(aside);
    for (const QLatin1StringView suffix : kSideSuffixes) {
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix))
            QFile::remove(path + suffix);
    }
    if (!QFile::rename(path, aside)) {
        qCWarning(logger::lcDatabase).noquote()
            << u"unreadable cache file could not be moved aside path=\"%1\""_s.arg(path);
        return false;
    }
    qCWarning(logger::lcDatabase).noquote()
        << u"unreadable cache file set aside path=\"%1\" kept=\"%2\""_s.arg(path, aside);
    return true;
}

// The complete replacement takes the file's place. Nothing at the place yet
// (the old file went aside before a crash): only journal files left there
// that belong to no file, and they go.
bool putInPlace(const QString &fresh, const QString &path)
{
    removeSideFiles(path);
    if (!QFile::rename(fresh, path)) {
        qCWarning(logger::lcDatabase).noquote()
            << u"cache file replacement could not be moved in place path=\"%1\""_s.arg(path);
        return false;
    }
    syncFolderOf(path);
    return true;
}

// With swapMutex held.
void finishInterruptedLocked(const QString &path)
{
    const QString fresh = path + kNewSuffix;
    if (building().contains(path) || (!QFileInfo::exists(fresh) && !hasSideFiles(fresh)))
        return;
    if (!QFileInfo::exists(fresh) || !isComplete(fresh)) {
        // Cut short before it was complete: the file at the place was not touched.
        removeWithSideFiles(fresh);
        syncFolderOf(path);
        qCWarning(logger::lcDatabase).noquote()
            << u"incomplete cache file replacement dropped path=\"%1\""_s.arg(fresh);
        return;
    }
    if (QFileInfo::exists(path) && !setAside(path))
        return;
    if (putInPlace(fresh, path)) {
        qCWarning(logger::lcDatabase).noquote()
            << u"interrupted cache file replacement finished path=\"%1\""_s.arg(path);
    }
}

struct TableCopy {
    int rows = 0;
    bool broke = false;  // a read of the old table failed on the way
    bool failed = false; // a write of the new file failed: no replacement
};

// Copies the rows of `table` that the old file still lets be read into the
// same table of the new one, keeping their row ids: first from the lowest
// row id up to the first read that fails, then from the highest down to the
// first that fails or to where the first read got. Only the columns both
// tables have are copied; a row the new table's constraints refuse is left
// out, as is one `skip` names.
TableCopy copyTable(const QSqlDatabase &from, const QSqlDatabase &to, const QString &table,
                    const std::function<bool(const QSqlRecord &row)> &skip = {})
{
    TableCopy copy;
    QStringList freshColumns;
    {
        QSqlQuery info(to);
        if (!info.exec(u"PRAGMA table_info(%1)"_s.arg(table))) {
            copy.failed = true;
            return copy;
        }
        while (info.next())
            freshColumns << info.value(1).toString();
    }
    qint64 lastAscending = std::numeric_limits<qint64>::min();
    for (const bool ascending : {true, false}) {
        QSqlQuery read(from);
        read.setForwardOnly(true);
        // NOT INDEXED: the rows are read from the table itself, whatever
        // became of its indexes.
        if (!read.exec(u"SELECT rowid AS salvage_rowid, * FROM %1 NOT INDEXED ORDER BY rowid %2"_s.arg(
                table, ascending ? u"ASC"_s : u"DESC"_s))) {
            copy.broke = true;
            continue;
        }
        QStringList columns;
        const QSqlRecord shape = read.record();
        for (const QString &column : std::as_const(freshColumns)) {
            if (shape.indexOf(column) >= 0)
                columns << column;
        }
        QSqlQuery write(to);
        write.prepare(u"INSERT OR IGNORE INTO %1 (rowid, %2) VALUES (?%3)"_s.arg(table, columns.join(u", "_s),
                                                                                 u", ?"_s.repeated(columns.size())));
        while (read.next()) {
            const qint64 rowId = read.value(0).toLongLong();
            if (!ascending && rowId <= lastAscending)
                break;
            if (ascending)
                lastAscending = rowId;
            const QSqlRecord row = read.record();
            if (skip && skip(row))
                continue;
            write.bindValue(0, rowId);
            for (qsizetype i = 0; i < columns.size(); ++i)
                write.bindValue(int(i) + 1, row.value(columns.at(i)));
            if (!write.exec()) {
                qCWarning(logger::lcDatabase).noquote()
                    << u"cache file salvage write failed table=%1 error=\"%2\""_s.arg(table, write.lastError().text());
                copy.failed = true;
                return copy;
            }
            if (write.numRowsAffected() > 0)
                ++copy.rows;
        }
        if (read.lastError().type() == QSqlError::NoError)
            break; // read to its end
        copy.broke = true;
        qCWarning(logger::lcDatabase).noquote()
            << u"cache file salvage read broke off table=%1 error=\"%2\""_s.arg(table, read.lastError().text());
    }
    return copy;
}

} // namespace

bool CatalogueSalvage::isDamaged(const QString &path)
{
    if (path.isEmpty())
        return false;
    finishInterrupted(path);
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return false;
    if (PlaylistDb::isUnreadableFile(path))
        return true;
    const Connection connection(path, u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"_s);
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection.db());
    bool damaged = false;
    if (query.exec(u"PRAGMA quick_check(1)"_s) && query.next())
        damaged = query.value(0).toString() != "ok"_L1;
    else
        damaged = isDamageError(query.lastError()); // a busy file is not shown to be damaged
    query.finish();
    if (damaged)
        qCWarning(logger::lcDatabase).noquote() << u"cache file damaged path=\"%1\""_s.arg(path);
    return damaged;
}

void CatalogueSalvage::finishInterrupted(const QString &path)
{
    if (path.isEmpty())
        return;
    // The common case, one look at the folder: nothing was interrupted.
    if (!QFileInfo::exists(path + kNewSuffix) && !hasSideFiles(path + kNewSuffix))
        return;
    const QMutexLocker lock(&swapMutex());
    finishInterruptedLocked(path);
}

CatalogueSalvage::Report CatalogueSalvage::salvage(const QString &publicId, Keep keep)
{
    Report report;
    const QString path = PlaylistDb::databasePathFor(publicId);
    if (path.isEmpty() || !PlaylistDb::ensurePlaylistsDirectory())
        return report;
    const QString fresh = path + kNewSuffix;
    {
        const QMutexLocker lock(&swapMutex());
        finishInterruptedLocked(path);
        if (building().contains(path) || !QFileInfo::exists(path))
            return report;
        building().insert(path);
    }
    const auto done = qScopeGuard([&path] {
        const QMutexLocker lock(&swapMutex());
        building().remove(path);
    });
    removeWithSideFiles(fresh);

    const Kinds kept = keep.personal ? Kinds(Kind::Favourites | Kind::WatchProgress | Kind::PlaylistState)
                                     : Kinds(Kind::PlaylistState);
    bool built = false;
    {
        // The old file, read as far as it lets itself be read; over a
        // connection that may write so that its log is read with it, and that
        // writes nothing.
        const Connection old(path, u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        QSet<QString> tables;
        bool schemaRead = false;
        if (old.isOpen()) {
            QSqlQuery query(old.db());
            query.exec(u"PRAGMA query_only = ON"_s);
            if (query.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s)) {
                while (query.next())
                    tables.insert(query.value(0).toString());
                schemaRead = query.lastError().type() == QSqlError::NoError;
            }
            query.finish();
        }
        if (!schemaRead)
            report.unread = kept;

        PlaylistDb db;
        if (db.openAt(fresh, publicId)) {
            const QSqlDatabase &to = db.m_db;
            QSqlQuery setup(to);
            // One self-contained file, each commit on the disk before it counts:
            // nothing of a log to carry along when it moves.
            built = setup.exec(u"PRAGMA journal_mode = DELETE"_s) && setup.next()
                    && setup.value(0).toString().compare("delete"_L1, Qt::CaseInsensitive) == 0
                    && setup.exec(u"PRAGMA synchronous = FULL"_s) && db.m_db.transaction();
            setup.finish();
            const auto take = [&](const QString &table, Kind kind,
                                  const std::function<bool(const QSqlRecord &)> &skip = {}) -> int {
                if (!built || !schemaRead || !tables.contains(table))
                    return 0;
                const TableCopy copy = copyTable(old.db(), to, table, skip);
                built = !copy.failed;
                if (copy.broke)
                    (copy.rows > 0 ? report.partlyRead : report.unread) |= kind;
                return copy.rows;
            };
            if (keep.personal) {
                report.favourites = take(u"favorites"_s, Kind::Favourites);
                report.watchPlaces = take(u"watch_progress"_s, Kind::WatchProgress);
            }
            if (keep.guide && schemaRead && tables.contains(u"epg_programmes"_s)) {
                const TableCopy copy = built ? copyTable(old.db(), to, u"epg_programmes"_s) : TableCopy();
                built = built && !copy.failed;
                // A guide read in part would pass for the whole one: it is
                // fetched again instead.
                report.guideKept = built && !copy.broke;
                if (built && copy.broke)
                    built = QSqlQuery(to).exec(u"DELETE FROM epg_programmes"_s);
            }
            reach(Step::CopyingRows);
            // The playlist's state but what emptying the content resets (and the
            // guide's status, where its programmes were not kept).
            const QStringList reset = PlaylistDb::keysResetWithContent(!report.guideKept);
            take(u"meta"_s, Kind::PlaylistState,
                 [&reset](const QSqlRecord &row) { return reset.contains(row.value(u"key"_s).toString()); });
            if (built) {
                QSqlQuery mark(to);
                mark.prepare(u"INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"_s);
                mark.addBindValue(QString(kCompleteKey));
                mark.addBindValue(QString::number(QDateTime::currentMSecsSinceEpoch()));
                built = mark.exec();
            }
            if (built) {
                built = db.m_db.commit();
            } else {
                db.m_db.rollback();
            }
        }
        db.close();
    }
    if (!built) {
        removeWithSideFiles(fresh);
        qCWarning(logger::lcDatabase).noquote() << u"cache file salvage failed path=\"%1\""_s.arg(path);
        return Report();
    }
    syncFolderOf(path);
    reach(Step::Completed);

    {
        const QMutexLocker lock(&swapMutex());
        if (!setAside(path)) {
            // The old file stays in use as it is: its replacement is not
            // taken by a later open either.
            removeWithSideFiles(fresh);
            return Report();
        }
        reach(Step::OldSetAside);
        if (!putInPlace(fresh, path))
            return Report();
    }
    reach(Step::Swapped);
    report.replaced = true;
    qCInfo(logger::lcDatabase).noquote()
        << u"cache file salvaged path=\"%1\" favourites=%2 places=%3 guide=%4 notWhole=%5"_s.arg(path)
               .arg(report.favourites)
               .arg(report.watchPlaces)
               .arg(report.guideKept ? u"kept"_s : u"dropped"_s)
               .arg(int(report.notReadWhole()));
    return report;
}

} // namespace storage
