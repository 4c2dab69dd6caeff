#pragma once

#include <atomic>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>

#include "storage/playlistdb.h"
#include "util/ownedthread.h"

namespace storage {

// Counts the matches of a search on a thread of its own, over a connection of
// its own to the catalogue file (a CountReader), so that typing in the search
// view never waits for a count of many rows. Counts are asked by run number; a
// count asked before a newer one is skipped when its turn comes, and the view
// ignores any answer but the latest run's.
class SearchCounter : public QObject {
    Q_OBJECT

public:
    explicit SearchCounter(QObject *parent = nullptr);
    ~SearchCounter() override;

    // Counts each query on the file at `path`; counted() follows with one total
    // per query (-1 for one that failed), unless a newer run was asked first.
    void count(int run, const QString &path, const QList<PlaylistDb::CountQuery> &queries);

signals:
    void counted(int run, const QList<int> &totals);

private:
    class Worker;
    util::OwnedThread m_thread;
    Worker *m_worker = nullptr;
    std::shared_ptr<std::atomic<int>> m_latestRun;
};

} // namespace storage
