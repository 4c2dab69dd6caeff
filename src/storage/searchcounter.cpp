#include "storage/searchcounter.h"

#include "storage/countreader.h"
#include "util/handoff.h"

namespace storage {

using namespace Qt::StringLiterals;

// Lives in the counter's thread; its reader's connection is used by that thread only.
class SearchCounter::Worker : public QObject {
public:
    CountReader reader;
};

SearchCounter::SearchCounter(QObject *parent)
    : QObject(parent)
    , m_thread(util::makeOwnedThread(u"searchCounter"_s))
    , m_worker(new Worker)
    , m_latestRun(std::make_shared<std::atomic<int>>(0))
{
    util::moveToOwnedThread(m_worker, m_thread);
    m_thread->start();
}

// A count in progress ends first, as the thread stops; the worker goes with it.
SearchCounter::~SearchCounter() = default;

void SearchCounter::count(int run, const QString &path, const QList<PlaylistDb::CountQuery> &queries)
{
    m_latestRun->store(run);
    Worker *worker = m_worker;
    const std::shared_ptr<std::atomic<int>> latest = m_latestRun;
    util::post(m_worker, [this, worker, latest, run, path, queries] {
        if (latest->load() != run)
            return;
        const QList<int> totals = worker->reader.count(path, queries);
        // Delivered in the view's thread, and dropped with the counter.
        util::post(this, [this, run, totals] { emit counted(run, totals); });
    });
}

} // namespace storage
