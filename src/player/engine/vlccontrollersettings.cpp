// Picture and sound settings of the controller: aspect ratio, deinterlacing and the
// equalizer. GUI thread only.
#include "player/engine/vlccontroller.h"

#include <vlc/vlc.h>

#include "logger/logger.h"
#include "player/engine/libvlcapi.h"

namespace player {

namespace {

// setDeinterlace falls back to this mode when the caller turns deinterlacing on without naming
// one.
constexpr char kDefaultDeinterlaceMode[] = "x";

} // namespace

// An empty ratio reaches libVLC as a null pointer, which restores the default aspect ratio. Other
// text, such as "16:9", is passed on as written; its form is not checked here.
void VlcController::setAspectRatio(const QString &ratio)
{
    if (!m_api || !m_player || m_destroying.load() || !m_api->libvlc_video_set_aspect_ratio)
        return;
    // A named copy, because constData() points into it and the bytes must live until the call has
    // returned.
    const QByteArray text = ratio.toUtf8();
    m_api->libvlc_video_set_aspect_ratio(m_player, ratio.isEmpty() ? nullptr : text.constData());
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("aspect ratio=\"%1\"").arg(ratio.isEmpty() ? QStringLiteral("default") : ratio);
}

// A state of -1 leaves the running player alone, 0 turns the filter off whatever the mode says,
// and other values turn it on. For example, state 1 with an empty mode passes
// kDefaultDeinterlaceMode.
void VlcController::setDeinterlace(int state, const QString &mode)
{
    if (!m_api || !m_player || m_destroying.load() || !m_api->libvlc_video_set_deinterlace)
        return;
    if (state == -1) {
        // Automatic deinterlacing comes from the media options the stream was opened with.
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("deinterlace state=auto (applied via media option, live no-op)");
        return;
    }
    if (state == 0) {
        m_api->libvlc_video_set_deinterlace(m_player, nullptr);
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("deinterlace state=%1 mode=\"%2\"").arg(0).arg(QStringLiteral("off"));
        return;
    }
    const QString used = mode.isEmpty() ? QString::fromLatin1(kDefaultDeinterlaceMode) : mode;
    m_api->libvlc_video_set_deinterlace(m_player, used.toUtf8().constData());
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("deinterlace state=%1 mode=\"%2\"").arg(state).arg(used);
}

// Creates the equalizer on first use; later calls keep the existing one and its values.
// m_equalizer can still be null afterwards, so callers must test it.
void VlcController::ensureEqualizer()
{
    if (!m_equalizer && m_api && m_api->libvlc_audio_equalizer_new)
        m_equalizer = m_api->libvlc_audio_equalizer_new();
}

// libVLC copies the settings, so every change is pushed again.
void VlcController::pushEqualizer()
{
    if (m_destroying.load() || !m_api || !m_player || !m_api->libvlc_media_player_set_equalizer)
        return;
    // Null switches the equalizer off in the player, while m_equalizer keeps its values for the
    // next time it is enabled.
    m_api->libvlc_media_player_set_equalizer(m_player, m_equalizerEnabled ? m_equalizer : nullptr);
}

void VlcController::setEqualizerEnabled(bool enabled)
{
    if (m_destroying.load())
        return;
    m_equalizerEnabled = enabled;
    // The equalizer has to exist before the push, or the push would hand over null and nothing
    // would be switched on.
    if (enabled)
        ensureEqualizer();
    pushEqualizer();
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("equalizer=\"%1\"").arg(enabled ? QStringLiteral("on") : QStringLiteral("off"));
}

void VlcController::applyEqualizerPreset(int presetIndex)
{
    if (m_destroying.load() || !m_api || !m_api->libvlc_audio_equalizer_new_from_preset)
        return;
    // The old equalizer is released before its pointer is overwritten, or it would leak. The
    // player is unaffected, since it works on its own copy.
    if (m_equalizer && m_api->libvlc_audio_equalizer_release)
        m_api->libvlc_audio_equalizer_release(m_equalizer);
    m_equalizer = m_api->libvlc_audio_equalizer_new_from_preset(unsigned(presetIndex));
    // After a failure m_equalizer is null, and the next ensureEqualizer() starts again with a new
    // one.
    if (!m_equalizer)
        return;
    // Choosing a preset also switches the equalizer on, even if it was off before.
    m_equalizerEnabled = true;
    pushEqualizer();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("equalizer preset=%1").arg(presetIndex);
}

void VlcController::setEqualizerPreamp(float value)
{
    if (m_destroying.load())
        return;
    ensureEqualizer();
    if (!m_equalizer || !m_api->libvlc_audio_equalizer_set_preamp)
        return;
    m_api->libvlc_audio_equalizer_set_preamp(m_equalizer, value);
    // While the equalizer is off, the value is only stored in m_equalizer; the next
    // setEqualizerEnabled(true) pushes it.
    if (m_equalizerEnabled)
        pushEqualizer();
}

void VlcController::setEqualizerBand(int band, float value)
{
    if (m_destroying.load())
        return;
    ensureEqualizer();
    if (!m_equalizer || !m_api->libvlc_audio_equalizer_set_amp_at_index)
        return;
    // Bands count from zero, so band 3 is the fourth entry of equalizerBandFrequencies().
    m_api->libvlc_audio_equalizer_set_amp_at_index(m_equalizer, value, unsigned(band));
    if (m_equalizerEnabled)
        pushEqualizer();
}

// Restores a whole equalizer state in one call. When disabled, the other arguments are ignored and
// not stored.
void VlcController::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    if (m_destroying.load())
        return;
    m_equalizerEnabled = enabled;
    if (!enabled) {
        pushEqualizer();
        return;
    }
    if (!m_api)
        return;
    // A preset index of 0 or more wins over preamp and bands, which are then ignored; a negative
    // index selects the custom values.
    if (presetIndex >= 0) {
        applyEqualizerPreset(presetIndex);
        return;
    }
    ensureEqualizer();
    if (!m_equalizer)
        return;
    if (m_api->libvlc_audio_equalizer_set_preamp)
        m_api->libvlc_audio_equalizer_set_preamp(m_equalizer, preamp);
    if (m_api->libvlc_audio_equalizer_set_amp_at_index) {
        // Entry i of the list sets band i. A list shorter than the number of bands leaves the
        // remaining bands as they were.
        for (qsizetype i = 0; i < bands.size(); ++i)
            m_api->libvlc_audio_equalizer_set_amp_at_index(m_equalizer, bands.at(i), unsigned(i));
    }
    // One push after all the values are set, so the player never receives a half-restored
    // equalizer.
    pushEqualizer();
}

QStringList VlcController::equalizerPresetNames() const
{
    QStringList names;
    if (!m_api || !m_api->libvlc_audio_equalizer_get_preset_count || !m_api->libvlc_audio_equalizer_get_preset_name)
        return names;
    const unsigned count = m_api->libvlc_audio_equalizer_get_preset_count();
    for (unsigned i = 0; i < count; ++i) {
        const char *name = m_api->libvlc_audio_equalizer_get_preset_name(i);
        // A missing name still adds an empty entry, so that a position in the list stays the index
        // applyEqualizerPreset expects.
        names << (name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

QList<int> VlcController::equalizerBandFrequencies() const
{
    QList<int> frequencies;
    if (!m_api || !m_api->libvlc_audio_equalizer_get_band_count || !m_api->libvlc_audio_equalizer_get_band_frequency)
        return frequencies;
    const unsigned count = m_api->libvlc_audio_equalizer_get_band_count();
    // Adding 0.5 before the cut to int rounds to the nearest hertz: 62.5 becomes 63, and 31.25
    // becomes 31.
    for (unsigned i = 0; i < count; ++i)
        frequencies << int(m_api->libvlc_audio_equalizer_get_band_frequency(i) + 0.5f);
    return frequencies;
}

// Reads m_equalizer rather than the player, so the stored value is returned even while the
// equalizer is off; without an equalizer the result is 0.
float VlcController::equalizerPreamp() const
{
    if (!m_api || !m_equalizer || !m_api->libvlc_audio_equalizer_get_preamp)
        return 0.0f;
    return m_api->libvlc_audio_equalizer_get_preamp(m_equalizer);
}

float VlcController::equalizerBandAmp(int band) const
{
    if (!m_api || !m_equalizer || !m_api->libvlc_audio_equalizer_get_amp_at_index)
        return 0.0f;
    return m_api->libvlc_audio_equalizer_get_amp_at_index(m_equalizer, unsigned(band));
}

} // namespace player
