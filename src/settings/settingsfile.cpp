#include "settings/settingsfile.h"

#include <atomic>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "logger/logger.h"

namespace settings {

namespace {

constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::atomic<int> g_failedWrites{0};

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

bool writeValue(const QString &key, const QVariant &value)
{
    holdParsedFile();
    QSettings settings;
    const QVariant before = settings.value(key);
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

int failedWrites()
{
    return g_failedWrites.load(std::memory_order_relaxed);
}

} // namespace settings
