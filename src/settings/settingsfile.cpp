#include "settings/settingsfile.h"

#include <atomic>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "logger/logger.h"
#include "util/handoff.h"
#include "util/ownedthread.h"

namespace settings {

namespace {

constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::atomic<int> g_failedWrites{0};

// The thread that writes the settings file for commitInBackground(), made on
// first use and stopped, after its last write, as the application object goes.
// Only the application's thread starts, uses and stops it.
struct Writer {
    util::OwnedThread thread;
    QObject *receiver = nullptr; // lives on the thread
};

Writer *&writerSlot()
{
    static Writer *writer = nullptr;
    return writer;
}

void stopWriter()
{
    Writer *writer = writerSlot();
    if (!writer)
        return;
    waitForWrites();
    writerSlot() = nullptr;
    delete writer; // quits the thread and waits for it
}

Writer *writer()
{
    Writer *&slot = writerSlot();
    if (!slot) {
        auto *made = new Writer;
        made->thread = util::makeOwnedThread(QStringLiteral("settingsWriter"));
        made->receiver = new QObject;
        util::moveToOwnedThread(made->receiver, made->thread);
        made->thread->start();
        slot = made;
        qAddPostRoutine(stopWriter);
    }
    return slot;
}

bool onApplicationThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

bool ensurePrivateFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists()) {
        const QFileDevice::Permissions mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther
                                              | QFileDevice::ExeOther;
        const QFileDevice::Permissions current = QFile::permissions(path) & mask;
        // Only narrowed: a file its owner made read-only stays read-only, so a
        // failed write is not followed by one that silently succeeds.
        const QFileDevice::Permissions narrowed = current & kPrivate;
        if (current == narrowed && narrowed != QFileDevice::Permissions())
            return true;
        return QFile::setPermissions(path, narrowed != QFileDevice::Permissions() ? narrowed : kPrivate);
    }
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // Created with the final mode from the start, so no other user can open it in
    // between; the settings writer keeps the mode of the file it replaces.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPrivate))
        return QFileInfo::exists(path) && ensurePrivateFile(path);
    return true;
}

QString setAsideUnreadableFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QSettings::Status status = QSettings::NoError;
    {
        const QSettings probe(path, QSettings::IniFormat);
        // Qt reads the keys of a section only when asked for them, and only
        // then finds lines that are not settings.
        probe.allKeys();
        status = probe.status();
    }
    if (status != QSettings::FormatError)
        return {};
    const QString aside = path + QStringLiteral(".broken");
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        return {};
    // The kept copy holds the same secrets as the file it was.
    QFile::setPermissions(aside, kPrivate);
    return aside;
}

namespace {
QString &setAsidePath()
{
    static QString path;
    return path;
}
} // namespace

QString settingsFileSetAside()
{
    return setAsidePath();
}

void holdParsedFile()
{
    // Deliberately never destroyed: it only pins Qt's parsed copy, and the program
    // exits without a settings object to tear down after Qt's own globals.
    // The first use in a process also creates a missing file with mode 0600, so
    // that Qt's writer, which keeps the mode of the file it replaces, never makes
    // it readable by others, whichever settings object writes first; and it narrows
    // a file that an older version or another writer left readable by others.
    static QSettings *const anchor = [] {
        setAsidePath() = setAsideUnreadableFile(QSettings().fileName());
        auto *s = new QSettings;
        ensurePrivateFile(s->fileName());
        return s;
    }();
    // A file removed while the program runs comes back with mode 0600 as well.
    static const QString path = anchor->fileName();
    if (!QFileInfo::exists(path))
        ensurePrivateFile(path);
}

bool commit(QSettings &settings)
{
    holdParsedFile();
    const QString path = settings.fileName();
    if (!QFileInfo::exists(path))
        ensurePrivateFile(path);
    settings.sync();
    ensurePrivateFile(path);
    if (settings.status() != QSettings::AccessError)
        return true;
    // A format error only says the file read back was damaged; the write itself
    // may still have gone through. An access error is a write that did not.
    g_failedWrites.fetch_add(1, std::memory_order_relaxed);
    qCWarning(logger::lcSystem).noquote()
        << QStringLiteral("settings write failed file=\"%1\" status=access").arg(path);
    return false;
}

bool storesTheSame(const QVariant &stored, const QVariant &value)
{
    if (!stored.isValid() || !value.isValid())
        return false;
    if (stored.metaType() == value.metaType())
        return stored == value;
    if (stored.typeId() != QMetaType::QString)
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return stored.toString() == value.toString();
    default: return false;
    }
}

bool setChanged(QSettings &settings, const QString &key, const QVariant &value, bool force)
{
    if (!force && storesTheSame(settings.value(key), value))
        return false;
    settings.setValue(key, value);
    return true;
}

bool writeValue(const QString &key, const QVariant &value)
{
    holdParsedFile();
    QSettings settings;
    const QVariant before = settings.value(key);
    // A failed write puts the value before back, so what this process holds for
    // the key is what the disk holds.
    if (storesTheSame(before, value))
        return true;
    settings.setValue(key, value);
    if (commit(settings))
        return true;
    // A failed write leaves the change in this process's copy of the file, where
    // later reads would see it and the next successful write of any key would
    // store it: the value before is put back, so that memory matches the disk.
    if (before.isValid())
        settings.setValue(key, before);
    else
        settings.remove(key);
    return false;
}

bool removeKey(const QString &key)
{
    holdParsedFile();
    QSettings settings;
    // The key and everything under it, as they are before the removal.
    QList<std::pair<QString, QVariant>> before;
    if (settings.contains(key))
        before.append({key, settings.value(key)});
    settings.beginGroup(key);
    const QStringList children = settings.allKeys();
    settings.endGroup();
    for (const QString &child : children) {
        const QString full = key + QLatin1Char('/') + child;
        before.append({full, settings.value(full)});
    }
    settings.remove(key);
    if (commit(settings))
        return true;
    for (const auto &[name, value] : std::as_const(before))
        settings.setValue(name, value);
    return false;
}

void commitInBackground(QSettings *settings)
{
    if (!settings)
        return;
    if (!onApplicationThread() || QCoreApplication::closingDown()) {
        commit(*settings);
        delete settings;
        return;
    }
    Writer *w = writer();
    // The changes are in Qt's shared copy of the file already; the object only
    // carries them to the disk, from the writer's thread.
    settings->moveToThread(w->thread.get());
    util::post(w->receiver, [settings] {
        commit(*settings);
        delete settings;
    });
}

void waitForWrites()
{
    Writer *w = writerSlot();
    if (!w || !onApplicationThread())
        return;
    // Calls run on the writer in the order they were posted.
    util::postAndWait(w->receiver, [] {});
}

int failedWrites()
{
    return g_failedWrites.load(std::memory_order_relaxed);
}

} // namespace settings
