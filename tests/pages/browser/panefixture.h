#pragma once

// A real catalogue for the browser's panes: a playlist database in the test's
// private home, written through the catalogue's own writer thread, as a sync
// writes it. Rows carry only the fields the panes show.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>
#include <QFuture>
#include <QList>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QTest>

#include "storage/categoryrow.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "storage/syncworker.h"
#include "storage/writerows.h"
#include "support/logcapture.h"

namespace panetest {

// Waits for a writer job while the test thread keeps delivering queued calls;
// the bound only ends a hung job, it paces nothing.
template <typename T>
T await(QFuture<T> future)
{
    QDeadlineTimer deadline(60000);
    while (!future.isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::yieldCurrentThread();
    }
    if (!future.isFinished()) {
        qWarning("writer job did not finish");
        return T{};
    }
    return future.result();
}

struct Item {
    int id = 0;
    QString name;
    int category = 0; // provider category id
    QString icon;
};

inline storage::CategoryRow category(int xtreamId, const QString &type, const QString &name)
{
    storage::CategoryRow row;
    row.xtreamId = xtreamId;
    row.type = type;
    row.name = name;
    row.sortIndex = xtreamId;
    return row;
}

// Writer rows for the items: what every kind shares, then what `fill` sets
// (the identifier and picture columns, named differently per kind).
template <typename Row, typename Fill>
QList<Row> rowsOf(const QList<Item> &items, Fill fill)
{
    QList<Row> rows;
    for (const Item &item : items) {
        Row row;
        row.num = item.id;
        row.name = item.name;
        row.category_id = item.category;
        row.category_ids = QList<int>{item.category};
        fill(row, item);
        rows << row;
    }
    return rows;
}

// One Xtream Codes playlist's catalogue, open on the test thread.
class Catalogue {
public:
    Catalogue() = default;
    ~Catalogue() { close(); }
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;

    bool open(const QString &publicId)
    {
        m_db = new storage::PlaylistDb;
        if (!m_db->open(1, publicId))
            return false;
        storage::SyncWorker::Timing timing;
        timing.clearPauseMs = 0;
        timing.categoryPauseBudgetMs = 0;
        m_worker = new storage::SyncWorker(timing);
        m_worker->attach(m_db->databasePath());
        return true;
    }

    void close()
    {
        if (m_worker)
            await(m_worker->release());
        delete m_worker;
        m_worker = nullptr;
        delete m_db;
        m_db = nullptr;
    }

    storage::PlaylistDb *db() const { return m_db; }

    bool writeCategories(const QString &type, const QList<storage::CategoryRow> &rows)
    {
        return await(m_worker->replaceCategoriesForType(type, rows)).success;
    }

    bool writeLive(const QList<Item> &items)
    {
        return await(m_worker->insertLiveStreams(rowsOf<storage::LiveStreamRow>(items,
                                                                                [](auto &row, const Item &item) {
                                                                                    row.stream_id = item.id;
                                                                                    if (!item.icon.isEmpty())
                                                                                        row.stream_icon = item.icon;
                                                                                })))
            .success;
    }

    bool writeMovies(const QList<Item> &items)
    {
        return await(m_worker->insertVodStreams(rowsOf<storage::VodStreamRow>(items,
                                                                              [](auto &row, const Item &item) {
                                                                                  row.stream_id = item.id;
                                                                                  if (!item.icon.isEmpty())
                                                                                      row.stream_icon = item.icon;
                                                                              })))
            .success;
    }

    bool writeSeries(const QList<Item> &items)
    {
        return await(m_worker->insertSeries(rowsOf<storage::SeriesRow>(items,
                                                                       [](auto &row, const Item &item) {
                                                                           row.series_id = item.id;
                                                                           if (!item.icon.isEmpty())
                                                                               row.cover = item.icon;
                                                                       })))
            .success;
    }

    // A statement on the catalogue's own connection (for what no interface writes:
    // the time a favourite was added, a trigger that makes writes fail).
    bool exec(const QString &statement, const QVariantList &values = {}) const
    {
        return fixture::exec(fixture::connectionOf(*m_db), statement, values);
    }

    // Every later insert into or delete from the favourites fails, as a full
    // disk or a read-only file would make it.
    bool breakFavoriteWrites() const
    {
        return exec(QStringLiteral("CREATE TRIGGER fail_favorite_insert BEFORE INSERT ON favorites "
                                   "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"))
               && exec(QStringLiteral("CREATE TRIGGER fail_favorite_delete BEFORE DELETE ON favorites "
                                      "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    }

    bool mendFavoriteWrites() const
    {
        return exec(QStringLiteral("DROP TRIGGER IF EXISTS fail_favorite_insert"))
               && exec(QStringLiteral("DROP TRIGGER IF EXISTS fail_favorite_delete"));
    }

    // A favourite added at a known time, so that "newest first" has one answer.
    bool addFavorite(const QString &type, int id, const QString &name, qint64 addedAt)
    {
        storage::ContentRow row;
        row.type = type;
        row.xtreamId = id;
        row.name = name;
        return m_db->addFavorite(row)
               && exec(QStringLiteral("UPDATE favorites SET added_at = ? WHERE type = ? AND xtream_id = ?"),
                       {addedAt, type, id});
    }

private:
    storage::PlaylistDb *m_db = nullptr;
    storage::SyncWorker *m_worker = nullptr;
};

using testsupport::LogCapture;

} // namespace panetest
