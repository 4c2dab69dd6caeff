// Catalogue reads handed to a pool thread: they come back whatever work Qt's
// global pool is busy with. Qt's raster painting splits large fills over that
// pool and waits for them on the window's thread, so a read queued there
// behind other work, or holding its only thread (a machine with one core),
// would hold the window's painting with it.

#include <QCoreApplication>
#include <QFuture>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <functional>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/poolreads.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "util/futures.h"

using storage::CategoryRow;
using storage::PlaylistDb;

namespace {

// What a read came back with, reduced to text a table can name.
using Read = std::function<QFuture<QString>(const QString &path)>;

QString namesOf(const QList<CategoryRow> &rows)
{
    QStringList names;
    for (const CategoryRow &row : rows)
        names << row.name;
    return names.join(u',');
}

} // namespace

Q_DECLARE_METATYPE(Read)

class TstPoolReads : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsWhileTheGlobalPoolIsTaken_data();
    void readsWhileTheGlobalPoolIsTaken();

private:
    testsupport::TestEnvironment m_env;
    PlaylistDb m_db;
};

void TstPoolReads::initTestCase()
{
    QVERIFY(m_db.open(1, QStringLiteral("pool_reads")));
    QVERIFY(fixture::addCategory(m_db, QStringLiteral("live"), 0, QStringLiteral("News"), 0) > 0);
    QVERIFY(fixture::addCategory(m_db, QStringLiteral("live"), 0, QStringLiteral("Sport"), 1) > 0);
    QVERIFY(fixture::addCategory(m_db, QStringLiteral("vod"), 0, QStringLiteral("Drama"), 0) > 0);
}

void TstPoolReads::readsWhileTheGlobalPoolIsTaken_data()
{
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("expected");

    QTest::newRow("categories") << Read([](const QString &path) {
        return util::thenOn(storage::storedCategoriesInPool(path, QStringLiteral("live")), QCoreApplication::instance(),
                            [](const PlaylistDb::CategoryList &list) { return namesOf(list.rows); });
    }) << QStringLiteral("News,Sport");
    QTest::newRow("categories led and shaped") << Read([](const QString &path) {
        CategoryRow all;
        all.id = -1;
        all.name = QStringLiteral("All");
        return storage::storedCategoriesInPool(path, QStringLiteral("live"), all,
                                               [](const PlaylistDb::CategoryList &list) { return namesOf(list.rows); });
    }) << QStringLiteral("All,News,Sport");
    QTest::newRow("category rows of each type") << Read([](const QString &path) {
        return util::thenOn(
            storage::categoryRowsInPool(path, {QStringLiteral("live"), QStringLiteral("vod")},
                                        [](const QString &, const QList<CategoryRow> &rows) { return namesOf(rows); }),
            QCoreApplication::instance(), [](const QList<QString> &shaped) { return shaped.join(u'|'); });
    }) << QStringLiteral("News,Sport|Drama");
    QTest::newRow("guide counts") << Read([](const QString &path) {
        return util::thenOn(storage::storedGuideCountsInPool(path), QCoreApplication::instance(),
                            [](const PlaylistDb::GuideCounts &counts) {
                                return QStringLiteral("%1/%2").arg(counts.programmes).arg(counts.channels);
                            });
    }) << QStringLiteral("0/0");
}

// Every thread the global pool may run is held by other work while the read
// runs: it still comes back, with what the catalogue holds.
void TstPoolReads::readsWhileTheGlobalPoolIsTaken()
{
    QFETCH(Read, read);
    QFETCH(QString, expected);

    QThreadPool *global = QThreadPool::globalInstance();
    const int threads = global->maxThreadCount();
    global->setMaxThreadCount(1);
    QSemaphore taken;
    QSemaphore released;
    global->start([&] {
        taken.release();
        released.acquire();
    });
    const auto giveBack = qScopeGuard([&] {
        released.release();
        global->waitForDone();
        global->setMaxThreadCount(threads);
    });
    taken.acquire();

    QFuture<QString> result = read(m_db.databasePath());
    QTRY_VERIFY_WITH_TIMEOUT(result.isFinished(), testsupport::workWaitMs());
    QCOMPARE(result.result(), expected);
}

QTEST_GUILESS_MAIN(TstPoolReads)
#include "tst_poolreads.moc"
