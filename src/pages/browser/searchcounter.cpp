/*
 * Counts search matches on a separate thread over its own SQLite connection, so a slow count
 * doesn't block the caller. count() records the run number and queues the queries to the worker,
 * which skips them if a newer run has been recorded by then. Otherwise it opens or reuses the
 * connection for that path, and the totals return through the counted signal, in query order, with
 * their run number.
 */
#include "pages/browser/searchcounter.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

namespace xui {

using namespace Qt::StringLiterals;

// Lives in the counter's thread; owns the connection, which only that thread uses.
class SearchCounter::Worker : public QObject {
public:
    ~Worker() override { closeConnection(); }

    QList<int> count(const QString &path, const QList<storage::PlaylistDb::CountQuery> &queries)
    {
        QList<int> totals;
        if (!useFile(path)) {
            // One -1 per query keeps totals matched to queries by position; SearchView::onCounted
            // makes a negative count itself.
            totals.fill(-1, queries.size());
            return totals;
        }
        const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        for (const storage::PlaylistDb::CountQuery &query : queries)
            totals << storage::PlaylistDb::runCountQuery(db, query);
        return totals;
    }

private:
    bool useFile(const QString &path)
    {
        // A failed open leaves both members empty, so the next call tries again.
        if (path == m_path && !m_connection.isEmpty())
            return true;
        closeConnection();
        m_connection = u"search-count-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=5000"_s);
        if (!db.open()) {
            // Qt requires every handle to be gone before removeDatabase, so this one is dropped
            // first.
            db = QSqlDatabase();
            closeConnection();
            return false;
        }
        // It reads only; the same page cache as the catalogue's own connection.
        QSqlQuery(db).exec(u"PRAGMA query_only = ON"_s);
        // A negative size is in KiB: 32768 KiB is 32 MiB.
        QSqlQuery(db).exec(u"PRAGMA cache_size = -32768"_s);
        m_path = path;
        return true;
    }

    void closeConnection()
    {
        if (m_connection.isEmpty())
            return;
        {
            // The inner scope destroys this handle before the connection is removed.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
        m_path.clear();
    }

    QString m_path;
    QString m_connection;
};

SearchCounter::SearchCounter(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(new Worker)
    , m_latestRun(std::make_shared<std::atomic<int>>(0))
{
    m_thread->setObjectName(u"searchCounter"_s);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SearchCounter::~SearchCounter()
{
    // A count in progress ends first; the worker goes with its thread.
    m_thread->quit();
    // A running count still uses this object to post its totals, so destruction must wait for it.
    m_thread->wait();
    delete m_thread;
}

void SearchCounter::count(int run, const QString &path, const QList<storage::PlaylistDb::CountQuery> &queries)
{
    // Stored before queueing: if run 5 arrives while run 4 is still queued, run 4 returns without
    // counting.
    m_latestRun->store(run);
    Worker *worker = m_worker;
    const std::shared_ptr<std::atomic<int>> latest = m_latestRun;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker, latest, run, path, queries] {
            if (latest->load() != run)
                return;
            const QList<int> totals = worker->count(path, queries);
            // Delivered in the view's thread, and dropped with the counter.
            QMetaObject::invokeMethod(
                this, [this, run, totals] { emit counted(run, totals); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace xui
