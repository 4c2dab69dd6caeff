#include "settings/generalgroup.h"

#include <QList>
#include <QPair>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace settings {

namespace {

// "General/..." for "general/...": the spelling a file written by Qt reads back as.
QString storedSpelling(const QString &key)
{
    QString stored = key;
    if (!stored.isEmpty())
        stored[0] = stored.at(0).toUpper();
    return stored;
}

} // namespace

bool readGeneralBool(QSettings &settings, const char *key, bool defaultValue)
{
    const QString name = QLatin1String(key);
    // The lower-case spelling exists only when code of this process wrote it after
    // the file was read, so it is the newer value.
    if (settings.contains(name))
        return settings.value(name).toBool();
    return settings.value(storedSpelling(name), defaultValue).toBool();
}

void writeGeneralBool(QSettings &settings, const char *key, bool value, bool force)
{
    // Reading with the other value as the default tells a stored value from none.
    if (!force && readGeneralBool(settings, key, !value) == value)
        return;
    const QString name = QLatin1String(key);
    const QString stored = storedSpelling(name);
    const QString group = name.section(QLatin1Char('/'), 0, 0);
    const QString storedGroup = stored.section(QLatin1Char('/'), 0, 0);
    if (group != storedGroup) {
        // Keys this process wrote under the other spelling move over, being the newer
        // values, so that the file keeps one section for the group.
        settings.beginGroup(group);
        const QStringList keys = settings.childKeys();
        QList<QPair<QString, QVariant>> moved;
        for (const QString &child : keys)
            moved.append({child, settings.value(child)});
        settings.endGroup();
        if (!moved.isEmpty()) {
            settings.remove(group);
            for (const auto &[child, movedValue] : std::as_const(moved))
                settings.setValue(storedGroup + QLatin1Char('/') + child, movedValue);
        }
    }
    settings.setValue(stored, value);
}

} // namespace settings
