/*
 * Keeps changes as checked lines in a file beside the catalogue, with an flock on it to tell a
 * live owner from an ended one. create() makes and locks such a file, append() adds lines and
 * syncToDisk() flushes them on the work pool; after a restart findIn() lists the files and adopt()
 * locks one and parses its lines into entries(). The file name ties these together: the
 * constructor cuts the catalogue's path and the mark key out of it. The open descriptor carries
 * the lock and is shared with syncs under way; after remove() drops it, append() returns false and
 * syncToDisk() does nothing.
 */
#include "storage/personaljournal.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include "logger/logger.h"
#include "util/handoff.h"
#include "util/workpool.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// The opening prefix holds "-changes-" and not this text, so findIn's pattern for finished
// journals does not match a file still being made.
constexpr auto kJournalInfix = ".changes-"_L1;
// A journal being made carries this name until it is locked: a process that
// looks for journals left behind never finds one whose maker has not locked it yet.
constexpr auto kOpeningPrefix = ".opening-changes-"_L1;
constexpr auto kMarkKeyPrefix = "changes_written:"_L1;
// The check of a line: the first bytes of its text's SHA-1, in hexadecimal.
constexpr int kCheckBytes = 8;

// Eight bytes give 16 hexadecimal characters, the width entryOf expects before the space.
QByteArray checkOf(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).left(kCheckBytes).toHex();
}

// Compact JSON escapes line ends inside strings, so the only '\n' is the one added here and
// adopt() can split on it. The number and the time go in as strings because a JSON number read as
// a double is exact only up to 2^53. Both are inserted after toJson(), so "n" and "at" would
// replace fields of the same name: a change must not use those two.
QByteArray lineOf(quint64 number, qint64 at, const PersonalChange &change)
{
    QJsonObject record = change.toJson();
    record.insert(u"n"_s, QString::number(number));
    record.insert(u"at"_s, QString::number(at));
    const QByteArray text = QJsonDocument(record).toJson(QJsonDocument::Compact);
    return checkOf(text) + ' ' + text + '\n';
}

std::optional<PersonalJournal::Entry> entryOf(const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    // A line without a space gives -1 and is refused here too.
    if (space != kCheckBytes * 2)
        return std::nullopt;
    const QByteArray text = line.mid(space + 1);
    if (checkOf(text) != line.left(space))
        return std::nullopt;
    // Text that does not parse becomes an empty object, which has no "n" and is refused below. A
    // missing or unreadable "at" only leaves the time at 0.
    const QJsonObject record = QJsonDocument::fromJson(text).object();
    std::optional<PersonalChange> change = PersonalChange::fromJson(record);
    bool numbered = false;
    PersonalJournal::Entry entry;
    entry.number = record.value(u"n"_s).toString().toULongLong(&numbered);
    entry.at = record.value(u"at"_s).toString().toLongLong();
    if (!change || !numbered)
        return std::nullopt;
    entry.change = std::move(*change);
    return entry;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    // write() may take fewer bytes than it was given, so the rest is offered again from `done`; a
    // signal before any byte was taken (EINTR) is no failure. On false, errno still holds the
    // reason for the caller's log line.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += written;
    }
    return true;
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Locks `fd` for this process when no other holds it; the file at `path`
// must still be the one opened (its maker may have removed it meanwhile).
bool lockIfLeft(int fd, const QString &path)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // A removed file can still be locked through a descriptor opened earlier, so the lock alone
    // proves nothing about the name. Equal device and inode numbers show that `path` still leads
    // to the opened file. When they differ the lock is already held, and the caller gives it up by
    // closing `fd`.
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::stat(native(path).constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

} // namespace

// Closing the descriptor is what releases the flock, so the lock lasts as long as the last
// shared_ptr to this.
struct PersonalJournal::Descriptor {
    int fd = -1;
    explicit Descriptor(int f)
        : fd(f)
    {
    }
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

PersonalJournal::PersonalJournal(QString path, std::shared_ptr<Descriptor> descriptor)
    : m_path(std::move(path))
    , m_descriptor(std::move(descriptor))
{
    // As strings: the catalogue's path is the one its readers name it by.
    const qsizetype infix = m_path.lastIndexOf(kJournalInfix);
    // "/data/a.db.changes-42-0000beef" gives the catalogue "/data/a.db" and the key suffix
    // "42-0000beef". The last infix counts, since the catalogue's own name may contain the same
    // text while the suffix cannot.
    m_cataloguePath = m_path.left(infix);
    m_markKey = kMarkKeyPrefix + m_path.mid(infix + kJournalInfix.size());
}

PersonalJournal::~PersonalJournal() = default;

std::unique_ptr<PersonalJournal> PersonalJournal::create(const QString &cataloguePath)
{
    const QString suffix = QStringLiteral("%1-%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    // In the catalogue's own folder, so that the rename stays within one file system and swaps the
    // name in one step.
    const QString opening = QFileInfo(cataloguePath).path() + u'/' + kOpeningPrefix + suffix;
    const QString path = cataloguePath + kJournalInfix + suffix;
    // Readable by its owner only, as the catalogue: favourites carry stream
    // addresses with their credentials.
    const int fd = ::open(native(opening).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("changes journal not made path=\"%1\" error=\"%2\"").arg(path, qt_error_string(errno));
        return nullptr;
    }
    auto descriptor = std::make_shared<Descriptor>(fd);
    // Lock first, then rename: the lock belongs to the open file and not to its name, so the
    // journal is already locked when it appears under its final name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(native(opening).constData(), native(path).constData()) != 0) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("changes journal not made path=\"%1\" error=\"%2\"").arg(path, qt_error_string(errno));
        ::unlink(native(opening).constData());
        return nullptr;
    }
    return std::unique_ptr<PersonalJournal>(new PersonalJournal(path, std::move(descriptor)));
}

std::unique_ptr<PersonalJournal> PersonalJournal::adopt(const QString &path)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto descriptor = std::make_shared<Descriptor>(fd);
    // An flock also conflicts between two opens in one process, so a journal this process already
    // holds gives null here as well.
    if (!lockIfLeft(fd, path))
        return nullptr;
    std::unique_ptr<PersonalJournal> journal(new PersonalJournal(path, std::move(descriptor)));
    const QList<QByteArray> lines = readAll(fd).split('\n');
    // After the last line end: nothing, or a line the end of its process cut short.
    int unread = 0;
    // "a\nb\ncu" splits into "a", "b" and "cu", and the loop stops before "cu"; a file that ends
    // in '\n' has an empty last piece, skipped the same way.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (std::optional<Entry> entry = entryOf(lines.at(i)))
            journal->m_entries.append(std::move(*entry));
        else
            ++unread;
    }
    if (unread > 0) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("changes journal lines unreadable path=\"%1\" count=%2").arg(path).arg(unread);
    }
    return journal;
}

QStringList PersonalJournal::findIn(const QString &folder)
{
    const QDir dir(folder);
    const QStringList opening = dir.entryList({kOpeningPrefix + u'*'}, QDir::Files | QDir::Hidden);
    for (const QString &name : opening) {
        const QString path = dir.filePath(name);
        const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A maker still at work holds the lock, and one that has renamed its file leaves nothing
        // under this name, so neither loses its journal here.
        if (lockIfLeft(fd, path))
            ::unlink(native(path).constData());
        ::close(fd);
    }
    QStringList paths;
    // QDir::Time puts the newest first and Reversed turns that round; the time is that of the last
    // modification, not of the making.
    const QStringList found = dir.entryList({u"*"_s + kJournalInfix + u'*'}, QDir::Files, QDir::Time | QDir::Reversed);
    // Joined to `folder` as the caller spelled it, because the constructor takes the catalogue's
    // path from this very text.
    for (const QString &name : found)
        paths << folder + u'/' + name;
    return paths;
}

bool PersonalJournal::append(quint64 number, const PersonalChange &change)
{
    if (!m_descriptor)
        return false;
    if (writeAll(m_descriptor->fd, lineOf(number, QDateTime::currentMSecsSinceEpoch(), change)))
        return true;
    qCWarning(logger::lcDatabase).noquote()
        << QStringLiteral("changes journal write failed path=\"%1\" error=\"%2\"").arg(m_path, qt_error_string(errno));
    return false;
}

void PersonalJournal::syncToDisk()
{
    if (!m_descriptor)
        return;
    // The folder's entry of a new journal too, once.
    const QString folder = std::exchange(m_folderSynced, true) ? QString() : QFileInfo(m_path).path();
    // The lambda holds its own share of the descriptor: remove() or the destructor may run
    // meanwhile without closing the file under fdatasync, or letting its number pass to another
    // file. `folder` is filled on the first call only and empty afterwards.
    [[maybe_unused]] const QFuture<void> synced =
        QtConcurrent::run(util::workPool(), util::handOver([descriptor = m_descriptor, folder] {
                              ::fdatasync(descriptor->fd);
                              if (folder.isEmpty())
                                  return;
                              // Syncing a file does not make its name durable; that is an entry of
                              // the folder, which needs an fsync of its own after create() renamed
                              // the journal.
                              const int dir = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                              if (dir >= 0) {
                                  ::fsync(dir);
                                  ::close(dir);
                              }
                          }));
}

void PersonalJournal::remove()
{
    // Removed while still locked, so that no other process takes it for left.
    ::unlink(native(m_path).constData());
    m_descriptor.reset(); // closed once a sync under way has let go of it
}

} // namespace storage
