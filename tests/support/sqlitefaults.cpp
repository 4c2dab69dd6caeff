/*
 * Steers SQLite connections through one automatic extension, registered for the whole process on
 * first use and left in place. The fault and hook objects only fill or clear two shared records,
 * which a connection reads as it opens and test_hook() reads when a statement calls it. Either may
 * happen on another thread, hence the mutexes and atomic counters. The two page functions work
 * apart from this: one lists the pages of a table or index, the other overwrites a page given by
 * number.
 */
#include "support/sqlitefaults.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace testsupport {
namespace {

struct Armed {
    std::mutex mutex;
    QString path; // canonical; empty: nothing armed
    SqliteFaults::Fault fault = SqliteFaults::Fault::None;
    std::atomic<int> faulted{0};
};

Armed &armed()
{
    static Armed state;
    return state;
}

struct Hooks {
    std::mutex mutex;
    SqliteHooks::Calls calls;
    std::atomic<int> called{0};
};

Hooks &hooks()
{
    static Hooks state;
    return state;
}

void callHook(sqlite3_context *context, int, sqlite3_value **)
{
    Hooks &state = hooks();
    std::function<void()> called;
    {
        const std::lock_guard lock(state.mutex);
        // Copied under the lock but run after its release: a callback that opens a connection
        // comes back through addHooks(), which takes this same mutex and would deadlock.
        called = state.calls.called;
    }
    ++state.called;
    if (called)
        called();
    sqlite3_result_null(context);
}

void addHooks(sqlite3 *db, const QString &path)
{
    sqlite3_create_function(db, "test_hook", 0, SQLITE_UTF8, nullptr, &callHook, nullptr, nullptr);
    Hooks &state = hooks();
    std::function<void(const QString &)> opened;
    {
        const std::lock_guard lock(state.mutex);
        opened = state.calls.opened;
    }
    if (opened)
        opened(path);
}

// Runs in every connection SQLite opens in this process, on the opening thread:
// the hooks, then the armed fault.
int onConnectionOpened(sqlite3 *db, const char **, const void *)
{
    const char *file = sqlite3_db_filename(db, "main");
    // An in-memory or temporary database has no file name, so its path stays empty: it still gets
    // the hooks, but no fault.
    const QString path = file && *file ? QFileInfo(QString::fromUtf8(file)).canonicalFilePath() : QString();
    addHooks(db, path);
    if (path.isEmpty())
        return SQLITE_OK;
    Armed &state = armed();
    SqliteFaults::Fault fault = SqliteFaults::Fault::None;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.path.isEmpty() && path == state.path)
            fault = state.fault;
    }
    const char *pragma = nullptr;
    switch (fault) {
    case SqliteFaults::Fault::None: return SQLITE_OK;
    // Asked for fewer pages than the file has, SQLite keeps it at its size.
    case SqliteFaults::Fault::DiskFull: pragma = "PRAGMA max_page_count = 1"; break;
    case SqliteFaults::Fault::ReadOnly: pragma = "PRAGMA query_only = 1"; break;
    }
    if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) == SQLITE_OK)
        ++state.faulted;
    return SQLITE_OK;
}

void registerOnce()
{
    static const bool registered = [] {
        // SQLite declares the entry point without arguments and calls it with three.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&onConnectionOpened));
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

SqliteFaults::SqliteFaults(const QString &databasePath, Fault fault)
{
    registerOnce();
    Armed &state = armed();
    const std::lock_guard lock(state.mutex);
    // The canonical form lets a relative path or a symbolic link match the name SQLite reports. It
    // is empty for a file that does not exist, which arms nothing, so the file must be there
    // first.
    state.path = QFileInfo(databasePath).canonicalFilePath();
    state.fault = fault;
    state.faulted = 0;
}

SqliteFaults::~SqliteFaults()
{
    Armed &state = armed();
    const std::lock_guard lock(state.mutex);
    state.path.clear();
    state.fault = Fault::None;
}

int SqliteFaults::connectionsFaulted() const
{
    return armed().faulted;
}

SqliteHooks::SqliteHooks(Calls calls)
{
    registerOnce();
    Hooks &state = hooks();
    const std::lock_guard lock(state.mutex);
    state.calls = std::move(calls);
    state.called = 0;
}

SqliteHooks::~SqliteHooks()
{
    Hooks &state = hooks();
    const std::lock_guard lock(state.mutex);
    state.calls = {};
}

int SqliteHooks::timesCalled() const
{
    return hooks().called;
}

QList<int> sqlitePagesOf(const QString &path, const QString &name)
{
    QList<int> pages;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        // dbstat exists only in SQLite builds that enable it; elsewhere the prepare fails and the
        // list stays empty.
        if (sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ?1 ORDER BY pageno", -1, &statement, nullptr)
            == SQLITE_OK) {
            const QByteArray utf8 = name.toUtf8();
            sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(statement) == SQLITE_ROW)
                pages.append(sqlite3_column_int(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return pages;
}

bool damageSqlitePage(const QString &path, int page)
{
    QFile file(path);
    if (page < 1 || !file.open(QIODevice::ReadWrite))
        return false;
    // The page size is the big-endian 16-bit number at offset 16 of the header.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    // Bytes 0x10 0x00 give 4096. The field cannot hold 65536, so the format stores that size as 1.
    int pageSize = (quint8(header.at(16)) << 8) | quint8(header.at(17));
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 offset = qint64(page - 1) * pageSize;
    // With 4096-byte pages, page 3 covers bytes 8192 to 12287, so the file must hold at least
    // 12288. Page 1 includes the header read above: damage it last, or later calls take the page
    // size from garbage.
    if (pageSize < 512 || offset + pageSize > file.size() || !file.seek(offset))
        return false;
    QByteArray garbage(pageSize, '\0');
    // The pattern is the same on every run: 89, 240, 135 and so on.
    for (int i = 0; i < pageSize; ++i)
        garbage[i] = char((i * 151 + 89) & 0xff);
    return file.write(garbage) == pageSize;
}

} // namespace testsupport
