#include "storage/cataloguewriter.h"

#include <limits>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>
#include <QUrl>

#include "logger/logger.h"
#include "storage/connection.h"
#include "storage/playlistdb.h"
#include "util/handoff.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Between two attempts at a lock that SQLite refused without waiting for it.
constexpr unsigned long kRetryPauseMs = 5;

CatalogueWriter *g_writer = nullptr;

bool onApplicationThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The file as SQLite's URI with "mode=rw": a change that waited for a file
// that was deleted meanwhile (a cleared cache) does not make it again.
QString writeOnlyIfThere(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + u"?mode=rw"_s;
}

} // namespace

CatalogueWriter *CatalogueWriter::instance()
{
    if (!g_writer) {
        g_writer = new CatalogueWriter;
        qAddPostRoutine(stopAtExit);
    }
    return g_writer;
}

const QList<PersonalChange> &CatalogueWriter::waitingFor(const QString &path)
{
    static const QList<PersonalChange> none;
    if (!g_writer || path.isEmpty() || !onApplicationThread())
        return none;
    const auto found = g_writer->m_waiting.constFind(path);
    return found == g_writer->m_waiting.cend() ? none : found->changes;
}

CatalogueWriter::CatalogueWriter()
    : m_thread(util::makeOwnedThread(u"catalogueWriter"_s))
    , m_receiver(new QObject)
{
    util::moveToOwnedThread(m_receiver, m_thread);
    m_thread->start();
}

CatalogueWriter::~CatalogueWriter()
{
    m_thread.reset(); // quits the thread after what is queued and waits for it
}

void CatalogueWriter::stopAtExit()
{
    if (!g_writer)
        return;
    // The sync and the guide stopped their writes before this, so a change
    // still waiting for the lock waits for another process's (a second window
    // on the same home folder): the end does not wait for that one, its
    // journal keeps the change for the next start.
    g_writer->waitForWrites(kExitWaitMs);
    delete g_writer;
    g_writer = nullptr;
}

bool CatalogueWriter::isBusyWith(const QString &path) const
{
    const auto found = m_waiting.constFind(path);
    return found != m_waiting.cend() && (!found->changes.isEmpty() || found->jobs > 0);
}

void CatalogueWriter::hand(const QString &path, const PersonalChange &change)
{
    // On disk first, with a plain write: a kill of the process or a crash
    // after it loses nothing; the disk's own sync (a power cut) follows on the
    // work pool.
    const quint64 number = ++m_handed;
    JournalMark mark;
    QString journal;
    if (PersonalJournal *file = ownJournal(path)) {
        if (file->append(number, change)) {
            file->syncToDisk();
            mark = JournalMark{file->markKey(), number};
            journal = file->path();
        } else if (m_journals.value(file->path()).waiting == 0) {
            closeJournal(file->path()); // made for this change alone
        }
    }
    queue(path, change, number, journal, mark);
}

PersonalJournal *CatalogueWriter::ownJournal(const QString &path)
{
    if (const auto found = m_ownJournals.constFind(path); found != m_ownJournals.cend())
        return m_journals.value(*found).file.get();
    std::unique_ptr<PersonalJournal> file = PersonalJournal::create(path);
    if (!file)
        return nullptr;
    PersonalJournal *made = file.get();
    m_ownJournals.insert(path, made->path());
    Journal &journal = m_journals[made->path()];
    journal.file = std::move(file);
    return made;
}

void CatalogueWriter::queue(const QString &path, const PersonalChange &change, quint64 number, const QString &journal,
                            const JournalMark &mark)
{
    Waiting &waiting = m_waiting[path];
    waiting.changes.append(change);
    waiting.numbers.append(number);
    waiting.journals.append(journal);
    if (!journal.isEmpty())
        ++m_journals[journal].waiting;
    qCInfo(logger::lcDatabase).noquote() << QStringLiteral("change waits for the catalogue op=%1 waiting=%2")
                                                .arg(change.operation())
                                                .arg(waiting.changes.size());
    util::post(m_receiver, [this, path, change, number, mark] {
        const ChangeOutcome outcome = write(path, change, mark);
        util::post(this, [this, path, number, outcome] { finished(path, number, outcome); });
    });
}

int CatalogueWriter::adoptLeft()
{
    const QString folder = PlaylistDb::playlistsDirectory();
    if (folder.isEmpty() || !onApplicationThread())
        return 0;
    // By file, each file's journals merged by the time their changes were
    // made, each journal in its own order.
    QHash<QString, QList<PersonalJournal *>> byFile;
    QStringList files;
    for (const QString &path : PersonalJournal::findIn(folder)) {
        std::unique_ptr<PersonalJournal> file = PersonalJournal::adopt(path);
        if (!file)
            continue; // its process is still running
        if (!QFileInfo::exists(file->cataloguePath()) || file->entries().isEmpty()) {
            qCInfo(logger::lcDatabase).noquote()
                << QStringLiteral("changes journal dropped path=\"%1\" reason=%2 count=%3")
                       .arg(path, file->entries().isEmpty() ? u"empty"_s : u"file-gone"_s)
                       .arg(file->entries().size());
            file->remove();
            continue;
        }
        PersonalJournal *adopted = file.get();
        Journal &journal = m_journals[path];
        journal.file = std::move(file);
        journal.adopted = true;
        if (!byFile.contains(adopted->cataloguePath()))
            files << adopted->cataloguePath();
        byFile[adopted->cataloguePath()].append(adopted);
    }
    int taken = 0;
    for (const QString &catalogue : std::as_const(files)) {
        const QList<PersonalJournal *> &journals = byFile[catalogue];
        QList<qsizetype> next(journals.size(), 0);
        for (;;) {
            qsizetype from = -1;
            for (qsizetype j = 0; j < journals.size(); ++j) {
                if (next[j] >= journals[j]->entries().size())
                    continue;
                if (from < 0 || journals[j]->entries()[next[j]].at < journals[from]->entries()[next[from]].at)
                    from = j;
            }
            if (from < 0)
                break;
            const PersonalJournal::Entry &entry = journals[from]->entries()[next[from]++];
            queue(catalogue, entry.change, ++m_handed, journals[from]->path(),
                  JournalMark{journals[from]->markKey(), entry.number});
            ++taken;
        }
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("changes left by an earlier run taken path=\"%1\" journals=%2")
                   .arg(catalogue)
                   .arg(journals.size());
    }
    m_adoptedWaiting += taken;
    return taken;
}

void CatalogueWriter::runOnThread(const QString &path, std::function<void()> work)
{
    ++m_waiting[path].jobs;
    util::post(m_receiver, [this, path, work = std::move(work)] {
        work();
        util::post(this, [this, path] { jobFinished(path); });
    });
}

void CatalogueWriter::waitForWrites(int giveUpAfterMs)
{
    if (!onApplicationThread())
        return;
    if (giveUpAfterMs >= 0)
        m_giveUpAt.store(QDateTime::currentMSecsSinceEpoch() + giveUpAfterMs);
    // The thread runs what it is handed in order: this runs after all of it.
    util::postAndWait(m_receiver, [] {});
    m_giveUpAt.store(0);
    // Their answers are on their way to this thread: taken now, so that the
    // caller finds nothing waiting.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The marks of the journals those answers closed go too (they never wait).
    util::postAndWait(m_receiver, [] {});
}

bool CatalogueWriter::givingUp() const
{
    const qint64 at = m_giveUpAt.load();
    return at != 0 && QDateTime::currentMSecsSinceEpoch() >= at;
}

ChangeOutcome CatalogueWriter::write(const QString &path, const PersonalChange &change, const JournalMark &mark)
{
    if (!QFileInfo::exists(path)) {
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("waiting change dropped op=%1 reason=file-gone").arg(change.operation());
        return ChangeOutcome{ChangeOutcome::State::Written, {}};
    }
    const QString name = connectionName(kCatalogueWriterConnectionBase, QFileInfo(path).fileName(), this);
    ChangeOutcome outcome;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setConnectOptions(u"QSQLITE_OPEN_URI"_s);
        db.setDatabaseName(writeOnlyIfThere(path));
        if (!db.open()) {
            outcome.failure = WriteFailure::fromSqlError(db.lastError());
            qCWarning(logger::lcDatabase).noquote()
                << QStringLiteral("open failed path=\"%1\" error=\"%2\"").arg(path, db.lastError().text());
        } else if (applyConnectionPragmas(db)) {
            // Waits for the lock as long as the other writer holds it (a sync's
            // phase, the guide's replacement), until the application ends.
            StopCheck check;
            check.stopped = [this] { return givingUp(); };
            check.busyTimeoutMs = std::numeric_limits<int>::max();
            watchForStop(db, &check);
            // Marks of journals that went while the file was held, first.
            if (const QStringList forgotten = m_forgotten.take(path); !forgotten.isEmpty()) {
                if (forgetJournalMarks(db, forgotten).state != ChangeOutcome::State::Written)
                    m_forgotten.insert(path, forgotten);
            }
            for (;;) {
                outcome = writeChange(db, change, mark.key.isEmpty() ? nullptr : &mark);
                if (outcome.state != ChangeOutcome::State::Busy || givingUp())
                    break;
                QThread::msleep(kRetryPauseMs);
            }
            watchForStop(db, nullptr);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (outcome.state == ChangeOutcome::State::Written) {
        if (!outcome.alreadyWritten)
            qCInfo(logger::lcDatabase).noquote()
                << QStringLiteral("waiting change written op=%1").arg(change.operation());
    } else if (outcome.state == ChangeOutcome::State::Busy) {
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("waiting change left for the next start op=%1").arg(change.operation());
    } else {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("waiting change failed op=%1 cause=%2 error=\"%3\"")
                   .arg(change.operation(), WriteFailure::logKey(outcome.failure.cause), outcome.failure.technical);
    }
    return outcome;
}

void CatalogueWriter::forgetMark(const QString &path, const QString &key)
{
    QStringList &forgotten = m_forgotten[path];
    forgotten.append(key);
    if (!QFileInfo::exists(path)) {
        m_forgotten.remove(path);
        return;
    }
    const QString name = connectionName(kCatalogueWriterConnectionBase, QFileInfo(path).fileName(), this);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setConnectOptions(u"QSQLITE_OPEN_URI"_s);
        db.setDatabaseName(writeOnlyIfThere(path));
        // Never waits: held, they go with the file's next change.
        if (db.open() && applyConnectionPragmas(db)) {
            stopWaitingForLocks(db);
            if (forgetJournalMarks(db, forgotten).state == ChangeOutcome::State::Written)
                m_forgotten.remove(path);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void CatalogueWriter::finished(const QString &path, quint64 number, const ChangeOutcome &outcome)
{
    const auto found = m_waiting.find(path);
    if (found == m_waiting.end())
        return;
    const qsizetype at = found->numbers.indexOf(number);
    if (at < 0)
        return;
    const PersonalChange change = found->changes.takeAt(at);
    found->numbers.removeAt(at);
    const QString journalPath = found->journals.takeAt(at);
    if (found->changes.isEmpty() && found->jobs == 0)
        m_waiting.erase(found);
    // Busy: the wait for the lock was given up (the application ends).
    const bool left = outcome.state == ChangeOutcome::State::Busy && !journalPath.isEmpty();
    const auto journal = m_journals.find(journalPath);
    const bool adopted = journal != m_journals.end() && journal->adopted;
    if (journal != m_journals.end()) {
        journal->left = journal->left || left;
        if (--journal->waiting <= 0)
            closeJournal(journalPath);
    }
    if (!left && outcome.state != ChangeOutcome::State::Written) {
        if (outcome.state == ChangeOutcome::State::Busy) {
            qCWarning(logger::lcDatabase).noquote()
                << QStringLiteral("waiting change lost op=%1 reason=no-journal").arg(change.operation());
        }
        emit changeFailed(path, change, outcome.failure);
    }
    if (!adopted)
        return;
    if (outcome.state == ChangeOutcome::State::Written)
        ++m_adoptedWritten;
    else if (!left)
        ++m_adoptedFailed;
    if (--m_adoptedWaiting == 0 && (m_adoptedWritten > 0 || m_adoptedFailed > 0)) {
        const int written = std::exchange(m_adoptedWritten, 0);
        const int failed = std::exchange(m_adoptedFailed, 0);
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("changes left by an earlier run done written=%1 failed=%2").arg(written).arg(failed);
        emit adoptedChangesDone(written, failed);
    }
}

void CatalogueWriter::closeJournal(const QString &journalPath)
{
    Journal journal = m_journals.take(journalPath);
    if (!journal.file)
        return;
    const QString path = journal.file->cataloguePath();
    if (!journal.adopted)
        m_ownJournals.remove(path);
    if (journal.left) {
        // Closed, which lets go of its lock: the next start takes it.
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("changes left for the next start path=\"%1\"").arg(journal.file->path());
        return;
    }
    // Removed on the writer's thread: a removal waits for the disk's own journal,
    // which on a busy disk held the window for tens of milliseconds. The file's mark
    // of the journal is forgotten only after it, so that a crash in between never
    // leaves a journal whose written changes no mark tells apart.
    util::post(m_receiver, [this, path, file = std::move(journal.file)] {
        file->remove();
        forgetMark(path, file->markKey());
    });
}

void CatalogueWriter::jobFinished(const QString &path)
{
    const auto found = m_waiting.find(path);
    if (found == m_waiting.end())
        return;
    if (--found->jobs <= 0 && found->changes.isEmpty())
        m_waiting.erase(found);
}

} // namespace storage
