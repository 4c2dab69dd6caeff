#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace settings {

namespace {

constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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
        if ((QFile::permissions(path) & mask) == kPrivate)
            return true;
        return QFile::setPermissions(path, kPrivate);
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

void commit(QSettings &settings)
{
    holdParsedFile();
    const QString path = settings.fileName();
    if (!QFileInfo::exists(path))
        ensurePrivateFile(path);
    settings.sync();
    ensurePrivateFile(path);
}

void writeValue(const QString &key, const QVariant &value)
{
    holdParsedFile();
    QSettings settings;
    settings.setValue(key, value);
    commit(settings);
}

void removeKey(const QString &key)
{
    holdParsedFile();
    QSettings settings;
    settings.remove(key);
    commit(settings);
}

} // namespace settings
