#include "storage/personalwriter.h"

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
#include "util/handoff.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// How long the application's end waits for a change that finds the file still
// held: the sync and the guide stop their writes before it, so the wait is
// normally for one small transaction.
constexpr int kExitWaitMs = 10000;
// Between two attempts at a lock that SQLite refused without waiting for it.
constexpr unsigned long kRetryPauseMs = 5;

PersonalWriter *g_writer = nullptr;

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

PersonalWriter *PersonalWriter::instance()
{
    if (!g_writer) {
        g_writer = new PersonalWriter;
        qAddPostRoutine(stopAtExit);
    }
    return g_writer;
}

const QList<PersonalChange> &PersonalWriter::waitingFor(const QString &path)
{
    static const QList<PersonalChange> none;
    if (!g_writer || path.isEmpty() || !onApplicationThread())
        return none;
    const auto found = g_writer->m_waiting.constFind(path);
    return found == g_writer->m_waiting.cend() ? none : found->changes;
}

PersonalWriter::PersonalWriter()
    : m_thread(util::makeOwnedThread(u"catalogueWriter"_s))
    , m_receiver(new QObject)
{
    util::moveToOwnedThread(m_receiver, m_thread);
    m_thread->start();
}

PersonalWriter::~PersonalWriter()
{
    m_thread.reset(); // quits the thread after what is queued and waits for it
}

void PersonalWriter::stopAtExit()
{
    if (!g_writer)
        return;
    g_writer->waitForWrites(kExitWaitMs);
    delete g_writer;
    g_writer = nullptr;
}

bool PersonalWriter::isBusyWith(const QString &path) const
{
    const auto found = m_waiting.constFind(path);
    return found != m_waiting.cend() && (!found->changes.isEmpty() || found->jobs > 0);
}

void PersonalWriter::hand(const QString &path, const PersonalChange &change)
{
    const quint64 number = ++m_handed;
    Waiting &waiting = m_waiting[path];
    waiting.changes.append(change);
    waiting.numbers.append(number);
    qCInfo(logger::lcDatabase).noquote() << QStringLiteral("change waits for the catalogue op=%1 waiting=%2")
                                                .arg(change.operation())
                                                .arg(waiting.changes.size());
    util::post(m_receiver, [this, path, change, number] {
        const ChangeOutcome outcome = write(path, change);
        util::post(this, [this, path, number, outcome] { finished(path, number, outcome); });
    });
}

void PersonalWriter::runOnThread(const QString &path, std::function<void()> work)
{
    ++m_waiting[path].jobs;
    util::post(m_receiver, [this, path, work = std::move(work)] {
        work();
        util::post(this, [this, path] { jobFinished(path); });
    });
}

void PersonalWriter::waitForWrites(int giveUpAfterMs)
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
}

bool PersonalWriter::givingUp() const
{
    const qint64 at = m_giveUpAt.load();
    return at != 0 && QDateTime::currentMSecsSinceEpoch() >= at;
}

ChangeOutcome PersonalWriter::write(const QString &path, const PersonalChange &change)
{
    if (!QFileInfo::exists(path)) {
        qCInfo(logger::lcDatabase).noquote()
            << QStringLiteral("waiting change dropped op=%1 reason=file-gone").arg(change.operation());
        return ChangeOutcome{ChangeOutcome::State::Written, {}};
    }
    const QString name = connectionName(kPersonalWriterConnectionBase, QFileInfo(path).fileName(), this);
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
            for (;;) {
                outcome = writeChange(db, change, true);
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
        qCInfo(logger::lcDatabase).noquote() << QStringLiteral("waiting change written op=%1").arg(change.operation());
    } else {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("waiting change failed op=%1 cause=%2 error=\"%3\"")
                   .arg(change.operation(), WriteFailure::logKey(outcome.failure.cause), outcome.failure.technical);
    }
    return outcome;
}

void PersonalWriter::finished(const QString &path, quint64 number, const ChangeOutcome &outcome)
{
    const auto found = m_waiting.find(path);
    if (found == m_waiting.end())
        return;
    const qsizetype at = found->numbers.indexOf(number);
    if (at < 0)
        return;
    const PersonalChange change = found->changes.takeAt(at);
    found->numbers.removeAt(at);
    if (found->changes.isEmpty() && found->jobs == 0)
        m_waiting.erase(found);
    if (outcome.state != ChangeOutcome::State::Written)
        emit changeFailed(path, change, outcome.failure);
}

void PersonalWriter::jobFinished(const QString &path)
{
    const auto found = m_waiting.find(path);
    if (found == m_waiting.end())
        return;
    if (--found->jobs <= 0 && found->changes.isEmpty())
        m_waiting.erase(found);
}

} // namespace storage
