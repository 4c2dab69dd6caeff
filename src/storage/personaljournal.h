#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "storage/personalchange.h"

namespace storage {

// The person's changes that wait for one catalogue file, kept on disk beside it
// while they wait ("<file>.changes-<pid>-<token>"), so that a crash, a kill or
// a power cut loses none of what the window already showed as made. One line
// per change, in the order the changes were made, each with its number and a
// check of its own: a line the end of the process cut short is not read.
//
// A journal belongs to the process that made it, which holds an advisory lock
// (flock) on it while it lives; a journal whose lock can be taken was left by a
// process that ended, and the next start adopts it (CatalogueWriter::adoptLeft).
// The catalogue records, in the transaction of each change written from a
// journal, the number of that change under the journal's own meta key
// (markKey), so that a change read back from a journal is written exactly once.
//
// Made, adopted and appended to on the application's thread; the syncing to the
// disk runs on the work pool, and the removal of a written one on the catalogue
// writer's thread (it waits for a busy disk).
class PersonalJournal {
public:
    struct Entry {
        quint64 number = 0;
        qint64 at = 0; // ms since the epoch: when the change was handed over
        PersonalChange change;
    };

    // A new journal of this process for the catalogue at `cataloguePath`,
    // locked while it lives; null (and logged) when it cannot be made.
    static std::unique_ptr<PersonalJournal> create(const QString &cataloguePath);
    // The journal at `path` when the process that made it has ended: read, and
    // locked by this process from now on. Null while its process lives (or
    // another has adopted it), and for a file that cannot be read.
    static std::unique_ptr<PersonalJournal> adopt(const QString &path);
    // The journals in `folder`, oldest first. Leftovers of a journal that a
    // process began and never finished making are removed on the way.
    static QStringList findIn(const QString &folder);

    ~PersonalJournal(); // lets go of the lock; the file stays
    PersonalJournal(const PersonalJournal &) = delete;
    PersonalJournal &operator=(const PersonalJournal &) = delete;

    QString path() const { return m_path; }
    QString cataloguePath() const { return m_cataloguePath; }
    QString markKey() const { return m_markKey; }
    // Of an adopted journal: the changes it holds, in their order.
    const QList<Entry> &entries() const { return m_entries; }

    // Appends one change (a write() on the calling thread: a kill or a crash of
    // the process no longer loses it); false when the disk refused it.
    bool append(quint64 number, const PersonalChange &change);
    // Has what was appended so far reach the disk itself (a power cut), on the
    // work pool.
    void syncToDisk();
    // Removes the file: its changes are written, or told as failed.
    void remove();

private:
    struct Descriptor;
    PersonalJournal(QString path, std::shared_ptr<Descriptor> descriptor);

    QString m_path;
    QString m_cataloguePath;
    QString m_markKey;
    std::shared_ptr<Descriptor> m_descriptor;
    QList<Entry> m_entries;
    bool m_folderSynced = false;
};

} // namespace storage
