// Keeping the disk cache under its limit: the copies written longest ago go first.
// One prune runs at a time on the thread pool; requests meanwhile fold into one rerun.

#include "imagecache/service.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "imagecache/servicelog.h"
#include "logger/logger.h"
#include "util/futures.h"
#include "util/workpool.h"

namespace imagecache {

namespace {

struct CachedFile {
    QString path;
    qint64 size = 0;
    QDateTime written;
};

} // namespace

void Service::prune()
{
    schedulePrune();
}

void Service::schedulePrune()
{
    if (m_diskRoot.isEmpty() || m_diskLimitBytes <= 0)
        return;
    // The exchange returns the old value, so only the request that turns the flag from false to
    // true starts a task; the others fall through and leave a mark for a rerun.
    if (!m_pruneRunning.exchange(true)) {
        qCDebug(logger::lcNetwork).noquote() << QStringLiteral("prune scheduled");
        runPruneAsync();
        return;
    }
    // A flag and not a count: five requests during one run still give a single rerun.
    m_pruneAgain.exchange(true);
    qCDebug(logger::lcNetwork).noquote() << QStringLiteral("prune coalesced state=running");
}

void Service::runPruneAsync()
{
    // Root and limit are copied into the task, so the pool thread reads no members; a limit
    // changed during a run counts from the next one.
    QFuture<void> task = QtConcurrent::run(
        util::workPool(), util::handOver([root = m_diskRoot, limit = m_diskLimitBytes] { pruneDisk(root, limit); }));
    util::thenOn(task, this, [this] { onPruneFinished(); });
}

void Service::onPruneFinished()
{
    // m_pruneRunning stays true across a rerun, so requests arriving then still fold instead of
    // starting a second task beside it.
    if (m_pruneAgain.exchange(false)) {
        qCDebug(logger::lcNetwork).noquote() << QStringLiteral("prune rerun reason=coalesced");
        runPruneAsync();
        return;
    }
    m_pruneRunning.exchange(false);
}

void Service::pruneDisk(const QString &root, qint64 limitBytes)
{
    if (limitBytes <= 0 || root.isEmpty())
        return;

    QList<CachedFile> files;
    qint64 total = 0;
    QDirIterator it(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        files.append({info.absoluteFilePath(), info.size(), info.fileTime(QFileDevice::FileModificationTime)});
        total += info.size();
    }
    if (total <= limitBytes)
        return;

    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("disk over limit used=%1MB target=%2MB")
                                               .arg(total / detail::kBytesPerMb)
                                               .arg(limitBytes / detail::kBytesPerMb);

    // Oldest first; files with equal times keep the order in which the iterator found them.
    std::stable_sort(files.begin(), files.end(),
                     [](const CachedFile &a, const CachedFile &b) { return a.written < b.written; });
    qint64 freed = 0;
    int removed = 0;
    // With a limit of 100 and files of 50, 40 and 30, oldest first, removing the 50 leaves 70 and
    // ends the loop. A file that cannot be removed still counts in total, so the next newer one
    // goes instead: without the 50, removing the 40 leaves 80.
    for (const CachedFile &file : std::as_const(files)) {
        if (QFile::remove(file.path)) {
            freed += file.size;
            total -= file.size;
            ++removed;
        }
        if (total <= limitBytes)
            break;
    }
    qCInfo(logger::lcNetwork).noquote()
        << QStringLiteral("pruned files=%1 freed=%2MB").arg(removed).arg(freed / detail::kBytesPerMb);
}

} // namespace imagecache
