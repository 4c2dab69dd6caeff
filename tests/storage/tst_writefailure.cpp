// Why a job of the catalogue writer failed, told from SQLite's own error: a full
// disk, a read-only file, a damaged file and another writer's lock, each made
// for real on a catalogue file; and the codes and texts each cause comes with.

#include <optional>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "storage/writefailure.h"
#include "support/sqlitefaults.h"
#include "support/testenvironment.h"
#include "syncfixture.h"

using storage::WriteFailure;
using syncfixture::await;
using testsupport::SqliteFaults;

namespace {

// Numbers and names follow from the position alone, so a longer list starts with the same rows as
// a shorter one: the 600 rows of the failing write repeat the 20 stored before it and add 580.
QList<storage::LiveStreamRow> failureLiveRows(int count)
{
    QList<storage::LiveStreamRow> rows;
    for (int i = 1; i <= count; ++i)
        rows << fixture::live(i, i, QStringLiteral("Channel %1 with a name of some length").arg(i));
    return rows;
}

// DiskFull and ReadOnly are handed on to SqliteFaults; Damaged and Locked are set up by the test
// itself. The values travel through the data table as int and are cast back in the switch.
enum class Fault {
    DiskFull,
    ReadOnly,
    Damaged,
    Locked
};

} // namespace

// One test provokes real failures through the worker, the other feeds made-up QSqlError objects
// straight into the classifier, which also covers codes that are hard to provoke on a file.
class TstWriteFailure : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;

private slots:
    // A channel list that the writer could not store: its result names the
    // cause, and only its own.
    void causeOfAFailedJob_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("technical");
        QTest::newRow("disk full") << int(Fault::DiskFull) << int(WriteFailure::Cause::DiskFull)
                                   << QStringLiteral("database or disk is full");
        QTest::newRow("read-only file") << int(Fault::ReadOnly) << int(WriteFailure::Cause::ReadOnly)
                                        << QStringLiteral("attempt to write a readonly database");
        QTest::newRow("damaged file") << int(Fault::Damaged) << int(WriteFailure::Cause::Damaged)
                                      << QStringLiteral("database disk image is malformed");
        QTest::newRow("locked by another writer")
            << int(Fault::Locked) << int(WriteFailure::Cause::Busy) << QStringLiteral("database is locked");
    }

    void causeOfAFailedJob()
    {
        QFETCH(int, fault);
        QFETCH(int, cause);
        QFETCH(QString, technical);
        // The fault's number gives each row a catalogue of its own, from write_failure_0 to
        // write_failure_3, so the file that stays damaged can't disturb another row.
        const QString publicId = QStringLiteral("write_failure_%1").arg(fault);
        QString path;
        {
            // The 20 rows are stored while the file is still sound; they are the baseline that the
            // last check counts. The scope ends the use of the file by this worker and this
            // PlaylistDb before the fault is made.
            storage::PlaylistDb db;
            QVERIFY(db.open(1, publicId));
            path = db.databasePath();
            storage::SyncWorker worker(syncfixture::fastTiming());
            worker.attach(path);
            QVERIFY(await(worker.insertLiveStreams(failureLiveRows(20))).success);
            QVERIFY(await(worker.release()));
        }

        // Both live outside the switch because the fault, or the lock, has to last through the
        // whole block of the failing write. In the rows that don't need them they stay empty.
        std::optional<SqliteFaults> faults;
        QSqlDatabase locker;
        switch (Fault(fault)) {
        case Fault::DiskFull: faults.emplace(path, SqliteFaults::Fault::DiskFull); break;
        case Fault::ReadOnly: faults.emplace(path, SqliteFaults::Fault::ReadOnly); break;
        case Fault::Damaged: {
            const QList<int> pages = testsupport::sqlitePagesOf(path, QStringLiteral("idx_live_streams_name"));
            // first() needs a list that isn't empty, and a renamed index would otherwise leave the
            // file undamaged.
            QVERIFY(!pages.isEmpty());
            QVERIFY(testsupport::damageSqlitePage(path, pages.first()));
            break;
        }
        case Fault::Locked:
            locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("write_failure_locker"));
            locker.setDatabaseName(path);
            QVERIFY(locker.open());
            // EXCLUSIVE takes the lock at once, not at the first write, so the worker meets it
            // although this connection changes nothing.
            QVERIFY(QSqlQuery(locker).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            break;
        }

        {
            storage::SyncWorker worker(syncfixture::fastTiming(20));
            worker.attach(path);
            const storage::SyncWriteResult written = await(worker.insertLiveStreams(failureLiveRows(600)));
            QVERIFY(!written.success);
            QCOMPARE(int(written.failure.cause), cause);
            // The text has to be SQLite's own sentence and nothing more; a prefix from the driver
            // would fail the comparison.
            QCOMPARE(written.failure.technical, technical);
            // A job answers for itself: one that fails without an error of
            // SQLite's (no file attached) names no cause of an earlier one.
            QVERIFY(await(worker.release()));
            worker.attach(QString());
            const storage::SyncWriteResult unattached = await(worker.insertLiveStreams(failureLiveRows(1)));
            QVERIFY(!unattached.success);
            QCOMPARE(int(unattached.failure.cause), int(WriteFailure::Cause::Unknown));
            QVERIFY(unattached.failure.technical.isEmpty());
        }
        // Only the Locked row has opened this connection. The transaction ends here so that the
        // catalogue can be opened again below.
        if (locker.isOpen()) {
            QSqlQuery(locker).exec(QStringLiteral("ROLLBACK"));
            locker.close();
        }
        // Qt wants no QSqlDatabase object to refer to a connection that is being removed, so the
        // handle is emptied first. For the rows that never added the connection, the removal does
        // nothing.
        locker = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("write_failure_locker"));
        // The fault is lifted before the catalogue is opened again, as the count below is meant to
        // read a working file.
        faults.reset();
        if (Fault(fault) != Fault::Damaged) {
            storage::PlaylistDb db;
            QVERIFY(db.open(1, publicId));
            // Still 20, not 600 or a number in between: a failed job must leave none of its rows
            // behind. The damaged file is left out because its page is still overwritten.
            QCOMPARE(db.contentCounts().liveStreams, 20);
        }
    }

    // The driver passes SQLite's code with a failed statement (primary or
    // extended), but not with a failed COMMIT: then SQLite's fixed text tells.
    void causeOfAnError_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cause");
        using Cause = WriteFailure::Cause;
        QTest::newRow("full") << QStringLiteral("13") << QStringLiteral("database or disk is full")
                              << int(Cause::DiskFull);
        // An extended code keeps the primary one in its low byte: 1032 is 4 * 256 + 8, and 8 is
        // SQLITE_READONLY.
        QTest::newRow("read-only, extended")
            << QStringLiteral("1032") // SQLITE_READONLY_DBMOVED
            << QStringLiteral("attempt to write a readonly database") << int(Cause::ReadOnly);
        QTest::newRow("permission") << QStringLiteral("3") << QStringLiteral("access permission denied")
                                    << int(Cause::ReadOnly);
        QTest::newRow("corrupt") << QStringLiteral("11") << QStringLiteral("database disk image is malformed")
                                 << int(Cause::Damaged);
        QTest::newRow("not a database") << QStringLiteral("26") << QStringLiteral("file is not a database")
                                        << int(Cause::Damaged);
        // 778 is 3 * 256 + 10, so the primary code is 10, SQLITE_IOERR.
        QTest::newRow("write error, extended") << QStringLiteral("778") // SQLITE_IOERR_WRITE
                                               << QStringLiteral("disk I/O error") << int(Cause::DiskError);
        QTest::newRow("busy") << QStringLiteral("5") << QStringLiteral("database is locked") << int(Cause::Busy);
        QTest::newRow("table locked") << QStringLiteral("6") << QStringLiteral("database table is locked")
                                      << int(Cause::Busy);
        // A code that is present but stands for none of the causes gives Unknown, and the text is
        // still kept.
        QTest::newRow("constraint") << QStringLiteral("19") << QStringLiteral("UNIQUE constraint failed: x.y")
                                    << int(Cause::Unknown);
        QTest::newRow("commit without a code, full")
            << QString() << QStringLiteral("database or disk is full") << int(Cause::DiskFull);
        QTest::newRow("commit without a code, damaged")
            << QString() << QStringLiteral("database disk image is malformed") << int(Cause::Damaged);
        QTest::newRow("no code, no known text") << QString() << QStringLiteral("out of memory") << int(Cause::Unknown);
    }

    void causeOfAnError()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(int, cause);
        // The driver's text and the database's text differ on purpose: the comparison with the
        // second one shows that the driver's sentence doesn't get into the technical text.
        const QSqlError error(QStringLiteral("Unable to commit transaction"), text, QSqlError::TransactionError, code);
        const WriteFailure failure = WriteFailure::fromSqlError(error);
        QCOMPARE(int(failure.cause), cause);
        QCOMPARE(failure.technical, text);
    }
};

// The guiless main gives the test a QCoreApplication, and so an event loop, without needing a
// display.
QTEST_GUILESS_MAIN(TstWriteFailure)
#include "tst_writefailure.moc"
