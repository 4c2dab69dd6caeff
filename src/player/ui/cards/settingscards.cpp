/*
 * Keeps one live set of picture, deinterlacing and equalizer values in step with the settings
 * card, the video surface and the store. A control's signal changes the live copy and then the
 * surface; a new scope replaces the live copy from the store, and toggleVideoSettings() fills the
 * card from it before showing it. Changes reach the store only on a save or restore signal.
 * connectCards() has to run before the card can be toggled. The equalizer preset is 0 for a flat
 * curve, positive for a preset of the engine and negative for the user's own curve.
 */
#include "player/ui/cards/settingscards.h"

#include <QCoreApplication>

#include "logger/logger.h"
#include "player/engine/mediasettings.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerframe.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/cards/playeroverlayhost.h"
#include "player/ui/cards/videosettingsoverlay.h"

namespace player {

SettingsCards::SettingsCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback,
                             VideoSurface *surface, QObject *parent)
    : CardFamily(host, frame, playback, surface, parent)
{
}

void SettingsCards::connectCards()
{
    // Call this once: a second call would connect the signals again and run their handlers twice
    // for one change.
    m_videoSettings = m_host->videoSettingsCard();
    VideoSettingsOverlay *vs = m_videoSettings;
    connect(vs, &VideoSettingsOverlay::aspectRatioSelected, this, [this](const QString &ratio) {
        m_aspectRatio = ratio;
        m_surface->setAspectRatio(ratio);
    });
    connect(vs, &VideoSettingsOverlay::adjustEnabledRequested, this, [this] {
        // This handler only switches the adjustment on; a false value comes in through
        // setLiveMediaSettings().
        if (m_videoAdjustEnabled)
            return;
        m_videoAdjustEnabled = true;
        m_surface->setVideoAdjustEnabled(true);
    });
    connect(vs, &VideoSettingsOverlay::videoAdjustChanged, this, [this](int option, double value) {
        m_videoAdjust.insert(option, value);
        m_surface->setVideoAdjust(option, value);
    });
    connect(vs, &VideoSettingsOverlay::deinterlaceChanged, this, [this](int state, const QString &mode) {
        m_deinterlaceState = state;
        m_deinterlaceMode = mode;
        m_surface->setDeinterlace(state, mode);
    });
    connect(vs, &VideoSettingsOverlay::equalizerEnabledToggled, this, [this](bool on) {
        m_equalizerEnabled = on;
        applyEqualizerToEngine();
    });
    connect(vs, &VideoSettingsOverlay::equalizerPresetSelected, this, &SettingsCards::onEqualizerPresetSelected);
    connect(vs, &VideoSettingsOverlay::equalizerPreampChanged, this, &SettingsCards::onEqualizerPreampChanged);
    connect(vs, &VideoSettingsOverlay::equalizerBandChanged, this, &SettingsCards::onEqualizerBandChanged);
    connect(vs, &VideoSettingsOverlay::saveRequested, this, &SettingsCards::onSaveMediaSettings);
    connect(vs, &VideoSettingsOverlay::restoreDefaultsRequested, this, &SettingsCards::onRestoreMediaDefaults);
}

// ---- The scope and its live copy -------------------------------------------------------------

void SettingsCards::setSettingsScope(const QString &scope)
{
    // Setting the same scope again must not reload, as that would overwrite changes the user has
    // made but not saved.
    if (scope == m_settingsScope)
        return;
    m_settingsScope = scope;
    // Replaces the live copy only. The new values reach the surface through
    // applyMediaSettingsToEngine(), which the owner calls separately.
    loadMediaSettings();
    if (m_videoSettings && m_videoSettings->isVisible())
        syncVideoSettingsCard();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings scope set scope=\"%1\"").arg(scope);
}

void SettingsCards::loadMediaSettings()
{
    // The qualifier selects the free function that reads the store; the bare name would find this
    // member, which takes no argument.
    setLiveMediaSettings(player::loadMediaSettings(m_settingsScope));
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings loaded scope=\"%1\"").arg(m_settingsScope);
}

// Counterpart of currentMediaSettings(): a setting added to one has to be added to the other, or
// it is lost on loading or on saving.
void SettingsCards::setLiveMediaSettings(const MediaSettings &settings)
{
    m_aspectRatio = settings.aspectRatio;
    m_videoAdjustEnabled = settings.adjustEnabled;
    m_videoAdjust = settings.adjust;
    m_deinterlaceMode = settings.deinterlaceMode;
    m_deinterlaceState = settings.deinterlaceState;
    m_equalizerEnabled = settings.equalizerEnabled;
    m_equalizerPreset = settings.equalizerPreset;
    m_equalizerPreamp = settings.equalizerPreamp;
    m_equalizerBands = settings.equalizerBands;
}

MediaSettings SettingsCards::currentMediaSettings() const
{
    MediaSettings current;
    current.aspectRatio = m_aspectRatio;
    current.adjustEnabled = m_videoAdjustEnabled;
    current.adjust = m_videoAdjust;
    current.deinterlaceMode = m_deinterlaceMode;
    current.deinterlaceState = m_deinterlaceState;
    current.equalizerEnabled = m_equalizerEnabled;
    current.equalizerPreset = m_equalizerPreset;
    current.equalizerPreamp = m_equalizerPreamp;
    current.equalizerBands = m_equalizerBands;
    return current;
}

QStringList SettingsCards::deinterlaceMediaOptions() const
{
    // Gives the deinterlacing as media options, so it can be passed along with a medium. With the
    // initial values, state -1 and no mode, the result is ":deinterlace=-1" and
    // ":deinterlace-mode=auto".
    return {QStringLiteral(":deinterlace=%1").arg(m_deinterlaceState),
            QStringLiteral(":deinterlace-mode=%1")
                .arg(m_deinterlaceMode.isEmpty() ? QStringLiteral("auto") : m_deinterlaceMode)};
}

void SettingsCards::applyMediaSettingsToEngine()
{
    if (!m_surface)
        return;
    // The rate belongs to the playback controller and is not part of the stored settings; it is
    // sent again here together with them.
    m_surface->setRate(m_playback->playbackRate());
    m_surface->setAspectRatio(m_aspectRatio);
    m_surface->setVideoAdjustEnabled(m_videoAdjustEnabled);
    // An option without a stored value is sent as 1.0 rather than skipped, so that a value from
    // earlier settings does not stay on the surface.
    for (const int option : {2, 1, 4, 5})
        m_surface->setVideoAdjust(option, m_videoAdjust.value(option, 1.0));
    m_surface->setDeinterlace(m_deinterlaceState, m_deinterlaceMode);
    applyEqualizerToEngine();
    // With an engine preset, the curve is read back so that the live copy holds the values the
    // surface reports. A flat or own curve needs no reading back.
    if (m_equalizerEnabled && m_equalizerPreset > 0)
        syncEqualizerFromEngine();
}

// ---- The card ----------------------------------------------------------------------------------

void SettingsCards::toggleVideoSettings()
{
    if (!m_videoSettings)
        return;
    if (m_videoSettings->isVisible()) {
        m_videoSettings->dismiss();
        return;
    }
    m_host->closeCardsExcept(m_videoSettings);
    // setSettingsScope() syncs only a visible card, so a card that was hidden during a scope
    // change is brought up to date here, before it is shown.
    syncVideoSettingsCard();
    m_host->place(m_videoSettings);
    m_videoSettings->show();
    m_videoSettings->raise();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("settings overlay shown");
    m_frame->hideChrome();
}

void SettingsCards::syncVideoSettingsCard()
{
    if (!m_videoSettings)
        return;
    m_videoSettings->setAspectRatio(m_aspectRatio);
    m_videoSettings->setVideoAdjust(m_videoAdjust);
    m_videoSettings->setDeinterlace(m_deinterlaceState, m_deinterlaceMode);
    refreshEqualizerPanel();
}

void SettingsCards::refreshEqualizerPanel()
{
    if (!m_videoSettings)
        return;
    // Without a surface both lists stay empty, and the card is still given the live state.
    QStringList names;
    QList<int> frequencies;
    if (m_surface) {
        m_surface->prepareEqualizerQuery();
        names = m_surface->equalizerPresetNames();
        frequencies = m_surface->equalizerBandFrequencies();
        // Entry 0 gets a translated name because index 0 stands for the flat curve here and is not
        // passed to the engine as a preset. The text is looked up in the "player::Player" context,
        // not in this class's own.
        if (!names.isEmpty())
            names[0] = QCoreApplication::translate("player::Player", "Default");
    }
    // The names and bands go in first, since the state and the preset index below refer to them.
    m_videoSettings->setEqualizerPresets(names);
    m_videoSettings->setEqualizerBands(frequencies);
    m_videoSettings->setEqualizerState(m_equalizerEnabled, m_equalizerBands, m_equalizerPreamp);
    m_videoSettings->setEqualizerPreset(m_equalizerPreset);
}

void SettingsCards::onSaveMediaSettings()
{
    // Without a scope there is no key to save under, so the card shows no hint either.
    if (m_settingsScope.isEmpty())
        return;
    saveMediaSettings(m_settingsScope, currentMediaSettings());
    m_videoSettings->showAppliedHint();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("media settings saved scope=\"%1\"").arg(m_settingsScope);
}

void SettingsCards::onRestoreMediaDefaults()
{
    // Defaults take effect on the surface and in the card even without a scope; only storing them
    // needs one.
    const MediaSettings defaults;
    setLiveMediaSettings(defaults);
    applyMediaSettingsToEngine();
    syncVideoSettingsCard();
    if (!m_settingsScope.isEmpty()) {
        saveMediaSettings(m_settingsScope, defaults);
        m_videoSettings->showAppliedHint();
    }
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("media settings restored to defaults scope=\"%1\"").arg(m_settingsScope);
}

// ---- The live equalizer -----------------------------------------------------------------------

void SettingsCards::applyEqualizerToEngine()
{
    // Chooses what the surface gets from the enabled flag and the preset. A preset argument of -1
    // goes along whenever the curve comes from the given values and not from an engine preset.
    if (!m_surface)
        return;
    if (!m_equalizerEnabled) {
        m_surface->applyEqualizerState(false, -1, m_equalizerPreamp, m_equalizerBands);
    } else if (m_equalizerPreset == 0) {
        // The flat curve is built with one zero for each band the surface reports and does not
        // touch m_equalizerBands.
        const QList<float> flat(m_surface->equalizerBandFrequencies().size(), 0.0f);
        m_surface->applyEqualizerState(true, -1, 0.0f, flat);
    } else if (m_equalizerPreset > 0) {
        // The preset index goes along with the live values; onEqualizerPresetSelected() and
        // applyMediaSettingsToEngine() afterwards read the resulting curve back.
        m_surface->applyEqualizerState(true, m_equalizerPreset, m_equalizerPreamp, m_equalizerBands);
    } else {
        m_surface->applyEqualizerState(true, -1, m_equalizerPreamp, m_equalizerBands);
    }
}

void SettingsCards::syncEqualizerFromEngine()
{
    if (!m_surface)
        return;
    const int bands = int(m_surface->equalizerBandFrequencies().size());
    // If the surface reports no bands, the live curve is kept instead of being emptied.
    if (bands < 1)
        return;
    m_equalizerPreamp = m_surface->equalizerPreamp();
    m_equalizerBands.clear();
    for (int i = 0; i < bands; ++i)
        m_equalizerBands.append(m_surface->equalizerBandAmp(i));
}

void SettingsCards::onEqualizerPresetSelected(int index)
{
    if (!m_videoSettings)
        return;
    m_equalizerPreset = index;
    m_equalizerEnabled = true;
    // The preset has to be applied before the curve is read back, otherwise the bands of the
    // previous setting would end up in the live copy.
    if (index != 0) {
        applyEqualizerToEngine();
        if (m_surface && !m_surface->equalizerBandFrequencies().isEmpty())
            syncEqualizerFromEngine();
    } else {
        m_equalizerPreamp = 0.0f;
        // Without a surface to ask, the number of bands already held is kept, and only their
        // values go to zero.
        const qsizetype count = m_surface ? m_surface->equalizerBandFrequencies().size() : m_equalizerBands.size();
        m_equalizerBands = QList<float>(count, 0.0f);
        applyEqualizerToEngine();
    }
    // The card is updated last, because the steps above may have replaced the preamp and the
    // bands. Choosing a preset also switches the equalizer on, which the card has to show.
    m_videoSettings->setEqualizerState(m_equalizerEnabled, m_equalizerBands, m_equalizerPreamp);
    m_videoSettings->setEqualizerPreset(m_equalizerPreset);
    m_videoSettings->setEqualizerEnabled(m_equalizerEnabled);
}

// Turns a single edit into the user's own curve. The caller stores the new value first, then the
// preset becomes -1 so that applyEqualizerToEngine() sends the live bands. If the preset stayed at
// 0, a flat curve would be sent and the edit would not be heard.
void SettingsCards::switchEqualizerOnForEdit()
{
    m_equalizerPreset = -1;
    if (!m_equalizerEnabled) {
        m_equalizerEnabled = true;
        m_videoSettings->setEqualizerEnabled(true);
    }
    applyEqualizerToEngine();
    m_videoSettings->setEqualizerPreset(-1);
}

void SettingsCards::onEqualizerPreampChanged(float db)
{
    if (!m_videoSettings)
        return;
    m_equalizerPreamp = db;
    switchEqualizerOnForEdit();
}

void SettingsCards::onEqualizerBandChanged(int band, float db)
{
    if (!m_videoSettings || band < 0)
        return;
    // Bands not yet held are filled with zeros: an edit of band 4 on an empty list gives five
    // entries, the last of which then takes the new value.
    while (m_equalizerBands.size() <= band)
        m_equalizerBands.append(0.0f);
    m_equalizerBands[band] = db;
    switchEqualizerOnForEdit();
}

} // namespace player
