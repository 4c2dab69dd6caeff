#pragma once

#include <functional>

#include <QList>
#include <QString>

namespace testsupport {

// Makes a catalogue file fail its writes the way SQLite fails them on a full
// disk or a read-only file, for whoever opens it in this process: the sync
// worker, the window's connection. It needs no root (which ignores file
// modes) and no seam in the program: SQLite runs an automatic extension in
// every connection it opens, and on the armed file that extension sets a
// pragma of the connection itself.
//   DiskFull: "max_page_count" pins the file at its size; a write that needs a
//             page more fails with SQLITE_FULL ("database or disk is full").
//   ReadOnly: "query_only"; every write fails with SQLITE_READONLY ("attempt to
//             write a readonly database").
// Connections opened before arm() keep writing; the fault holds for the
// connections opened until disarm(), one file at a time.
class SqliteFaults {
public:
    enum class Fault {
        None,
        DiskFull,
        ReadOnly
    };

    explicit SqliteFaults(const QString &databasePath, Fault fault);
    ~SqliteFaults();
    SqliteFaults(const SqliteFaults &) = delete;
    SqliteFaults &operator=(const SqliteFaults &) = delete;

    // Connections opened on the file since arming.
    int connectionsFaulted() const;
};

// Runs test code inside SQLite, on the thread of the connection concerned,
// for the connections SQLite opens in this process while it lives:
//   `called` from the SQL function test_hook(), which a trigger the test makes
//   calls in the middle of a statement of the program, at the row it names;
//   `opened` as a connection to a file opens, before any statement of it.
// A connection opened before it knows no test_hook(): statements that would
// fire such a trigger fail there. One at a time.
class SqliteHooks {
public:
    struct Calls {
        std::function<void()> called;
        std::function<void(const QString &path)> opened;
    };

    explicit SqliteHooks(Calls calls);
    ~SqliteHooks();
    SqliteHooks(const SqliteHooks &) = delete;
    SqliteHooks &operator=(const SqliteHooks &) = delete;

    // Calls of test_hook() so far.
    int timesCalled() const;
};

// Overwrites page `page` (counted from 1) of a closed SQLite file with garbage,
// as a failing disk or a crash in the middle of a write leaves it. False when
// the file has no such page or cannot be written.
bool damageSqlitePage(const QString &path, int page);

// The pages of a table or index in a SQLite file (from its dbstat), in order;
// empty when the file or the name is unknown.
QList<int> sqlitePagesOf(const QString &path, const QString &name);

} // namespace testsupport
