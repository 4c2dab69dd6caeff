#include "player/engine/mediasettings.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "logger/logger.h"
#include "settings/playlistid.h"
#include "settings/settingsfile.h"

namespace player {

namespace {

// The playlist's group; %1 is the public identifier.
constexpr char kGroupFormat[] = "ombrix/playlist/%1/videosettings";

// Keys inside the group.
constexpr char kSeeded[] = "seeded";
constexpr char kAspect[] = "aspect";
constexpr char kAdjustOn[] = "adjustOn";
constexpr char kDeinterlace[] = "deinterlace";
constexpr char kDeinterlaceState[] = "deinterlaceState";
constexpr char kEqEnabled[] = "eq/enabled";
constexpr char kEqPreset[] = "eq/preset";
constexpr char kEqPreamp[] = "eq/preamp";
constexpr char kAdjustGroup[] = "adjust";
constexpr char kEqBandsArray[] = "eqBands";
constexpr char kBandValue[] = "v";

QString groupOf(const QString &scope)
{
    return QString::fromLatin1(kGroupFormat).arg(scope);
}

void warnOnStatus(const QSettings &s, const char *what, const QString &scope)
{
    if (s.status() == QSettings::NoError)
        return;
    qCWarning(logger::lcDatabase).noquote() << QStringLiteral("video settings %1 failed publicId=\"%2\" status=%3")
                                                   .arg(QString::fromLatin1(what), scope)
                                                   .arg(static_cast<int>(s.status()));
}

} // namespace

QString mediaSettingsKey(const QString &scope, const char *key)
{
    return groupOf(scope) + u'/' + QString::fromLatin1(key);
}

MediaSettings loadMediaSettings(const QString &scope)
{
    MediaSettings record;
    if (!settings::isValidPlaylistId(scope))
        return record;
    settings::holdParsedFile();
    QSettings s;
    if (!s.value(mediaSettingsKey(scope, kSeeded), false).toBool())
        return record;

    record.aspectRatio = s.value(mediaSettingsKey(scope, kAspect)).toString();
    record.adjustEnabled = s.value(mediaSettingsKey(scope, kAdjustOn), false).toBool();
    record.deinterlaceMode = s.value(mediaSettingsKey(scope, kDeinterlace)).toString();
    // Groups written before the state existed: a chosen filter meant "on".
    const QString stateKey = mediaSettingsKey(scope, kDeinterlaceState);
    if (s.contains(stateKey))
        record.deinterlaceState = s.value(stateKey, -1).toInt();
    else
        record.deinterlaceState = record.deinterlaceMode.isEmpty() ? -1 : 1;
    record.equalizerEnabled = s.value(mediaSettingsKey(scope, kEqEnabled), false).toBool();
    record.equalizerPreset = s.value(mediaSettingsKey(scope, kEqPreset), 0).toInt();
    record.equalizerPreamp = static_cast<float>(s.value(mediaSettingsKey(scope, kEqPreamp), 0.0).toDouble());

    s.beginGroup(mediaSettingsKey(scope, kAdjustGroup));
    const QStringList options = s.childKeys();
    for (const QString &option : options) {
        // A name that is no int counts as option 0, as toInt gives it.
        record.adjust.insert(option.toInt(nullptr, 10), s.value(option).toDouble());
    }
    s.endGroup();

    const int bands = s.beginReadArray(mediaSettingsKey(scope, kEqBandsArray));
    record.equalizerBands.reserve(qMax(bands, 0));
    for (int i = 0; i < bands; ++i) {
        s.setArrayIndex(i);
        record.equalizerBands.append(s.value(QString::fromLatin1(kBandValue), 0.0f).toFloat());
    }
    s.endArray();

    warnOnStatus(s, "load", scope);
    return record;
}

void saveMediaSettings(const QString &scope, const MediaSettings &settings)
{
    if (!settings::isValidPlaylistId(scope))
        return;
    settings::holdParsedFile();
    QSettings s;
    s.setValue(mediaSettingsKey(scope, kAspect), settings.aspectRatio);
    s.setValue(mediaSettingsKey(scope, kAdjustOn), settings.adjustEnabled);
    s.setValue(mediaSettingsKey(scope, kDeinterlace), settings.deinterlaceMode);
    s.setValue(mediaSettingsKey(scope, kDeinterlaceState), settings.deinterlaceState);
    s.setValue(mediaSettingsKey(scope, kEqEnabled), settings.equalizerEnabled);
    s.setValue(mediaSettingsKey(scope, kEqPreset), settings.equalizerPreset);
    s.setValue(mediaSettingsKey(scope, kEqPreamp), static_cast<double>(settings.equalizerPreamp));

    // Rewritten whole, so options and bands that are gone leave the file too.
    const QString adjustGroup = mediaSettingsKey(scope, kAdjustGroup);
    s.remove(adjustGroup);
    s.beginGroup(adjustGroup);
    for (auto it = settings.adjust.cbegin(); it != settings.adjust.cend(); ++it)
        s.setValue(QString::number(it.key()), it.value());
    s.endGroup();

    const QString bandsArray = mediaSettingsKey(scope, kEqBandsArray);
    s.remove(bandsArray);
    s.beginWriteArray(bandsArray);
    for (int i = 0; i < settings.equalizerBands.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QString::fromLatin1(kBandValue), settings.equalizerBands.at(i));
    }
    s.endArray();

    // Written last: a group is only taken as saved once everything else is in.
    s.setValue(mediaSettingsKey(scope, kSeeded), true);
    settings::commit(s);
    warnOnStatus(s, "save", scope);
}

void removeMediaSettings(const QString &playlistId)
{
    if (!settings::isValidPlaylistId(playlistId))
        return;
    settings::holdParsedFile();
    QSettings s;
    s.remove(groupOf(playlistId));
    settings::commit(s);
}

} // namespace player
