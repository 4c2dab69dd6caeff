#include "player/engine/mediasettings.h"

#include <algorithm>
#include <cmath>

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

// More than any equalizer libVLC offers (it has ten bands).
constexpr int kMaxEqualizerBands = 32;
constexpr double kMaxEqualizerGainDb = 20.0;

// A gain in dB as written (a plain number); anything else, or a value that is not
// finite, is 0 dB, and a gain is held to libVLC's range.
float equalizerGain(const QVariant &stored)
{
    bool ok = false;
    const double db = stored.toString().toDouble(&ok);
    if (!ok || !std::isfinite(db))
        return 0.0f;
    return static_cast<float>(std::clamp(db, -kMaxEqualizerGainDb, kMaxEqualizerGainDb));
}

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
    record.equalizerPreamp = equalizerGain(s.value(mediaSettingsKey(scope, kEqPreamp)));

    s.beginGroup(mediaSettingsKey(scope, kAdjustGroup));
    const QStringList options = s.childKeys();
    for (const QString &option : options) {
        // A name that is no int counts as option 0, as toInt gives it.
        record.adjust.insert(option.toInt(nullptr, 10), s.value(option).toDouble());
    }
    s.endGroup();

    // The stored count comes from a file anyone may have edited: it is bounded
    // before anything is sized by it, and bands beyond the bound are dropped.
    int bands = s.beginReadArray(mediaSettingsKey(scope, kEqBandsArray));
    if (bands > kMaxEqualizerBands) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("video settings equalizer bands dropped publicId=\"%1\" stored=%2 kept=%3")
                   .arg(scope)
                   .arg(bands)
                   .arg(kMaxEqualizerBands);
        bands = kMaxEqualizerBands;
    }
    record.equalizerBands.reserve(qMax(bands, 0));
    for (int i = 0; i < bands; ++i) {
        s.setArrayIndex(i);
        record.equalizerBands.append(equalizerGain(s.value(QString::fromLatin1(kBandValue))));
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
