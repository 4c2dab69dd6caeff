/*
 * Implements the video engine interface without decoding anything. Calls made on it are logged by
 * name with their arguments, and some also update plain fields, so a test can check both the
 * requests and the resulting state. Fields such as initializeResult, lateReportSec and
 * confirmCasting choose how the engine responds. Playback does not start by itself: the test calls
 * announcePlaying() when the engine should report it.
 */
#include "support/fakevideoengine.h"

#include <algorithm>
#include <iterator>

namespace testsupport {

FakeVideoEngine::FakeVideoEngine(QObject *parent)
    : player::IVideoEngine(parent)
{
}

FakeVideoEngine::~FakeVideoEngine()
{
    // A widget of its own (no widget parent) goes with the engine.
    if (m_videoWidget && !m_videoWidget->parent())
        delete m_videoWidget;
}

// Const because the const equalizer getters are logged too; the log therefore has to be mutable.
void FakeVideoEngine::record(const QString &name, const QVariantList &args) const
{
    log.append({name, args});
}

// Returns copies in call order; an empty list means the method was not called under that name.
QList<FakeVideoEngine::Call> FakeVideoEngine::calls(const QString &name) const
{
    QList<Call> matching;
    std::copy_if(log.cbegin(), log.cend(), std::back_inserter(matching),
                 [&name](const Call &call) { return call.name == name; });
    return matching;
}

// The fields change before the signals, so a slot that reads them sees the playing state.
// playingStarted comes last, after pause and buffering have been reported as over.
void FakeVideoEngine::announcePlaying()
{
    playing = true;
    paused = false;
    emit pausedChanged(false);
    emit bufferingChanged(false);
    emit playingStarted();
}

void FakeVideoEngine::announceRenderers(const QStringList &names)
{
    emit renderersChanged(names);
}

bool FakeVideoEngine::initialize()
{
    record(QStringLiteral("initialize"));
    // A test that sets initializeResult to false beforehand gets a failed start, with initialized
    // left false as well.
    initialized = initializeResult;
    return initializeResult;
}

void FakeVideoEngine::shutdown()
{
    record(QStringLiteral("shutdown"));
    shutDown = true;
    playing = false;
}

QWidget *FakeVideoEngine::videoWidget() const
{
    // Created on first request and then reused. If the engine's parent is a widget it becomes the
    // owner; otherwise the widget has no parent and the destructor deletes it.
    if (!m_videoWidget)
        m_videoWidget = new QWidget(qobject_cast<QWidget *>(parent()));
    return m_videoWidget;
}

void FakeVideoEngine::setVideoHidden(bool hidden)
{
    record(QStringLiteral("setVideoHidden"), {hidden});
    videoHidden = hidden;
}

void FakeVideoEngine::hideVideo()
{
    record(QStringLiteral("hideVideo"));
    videoHidden = true;
}

void FakeVideoEngine::repaintVideo()
{
    record(QStringLiteral("repaintVideo"));
}

// Leaves playing as it was: a requested stream counts as playing only after announcePlaying().
void FakeVideoEngine::play(const QString &streamUrl, const QStringList &options)
{
    record(QStringLiteral("play"), {streamUrl, options});
    url = streamUrl;
    mediaOptions = options;
    videoHidden = false;
}

void FakeVideoEngine::stop()
{
    record(QStringLiteral("stop"));
    playing = false;
    // Imitates a position report that arrives after the stop. With lateReportSec at 12, stop()
    // returns first and positionChanged(12) follows from the event loop; a negative value sends
    // none. The seconds are captured now, so changing the field later does not alter a queued
    // report.
    if (lateReportSec >= 0) {
        QMetaObject::invokeMethod(
            this, [this, seconds = lateReportSec] { emit positionChanged(seconds); }, Qt::QueuedConnection);
    }
}

// Unlike stop(), this never queues a late position report.
void FakeVideoEngine::stopForShutdown()
{
    record(QStringLiteral("stopForShutdown"));
    playing = false;
}

// Flips the field without emitting pausedChanged.
void FakeVideoEngine::togglePause()
{
    record(QStringLiteral("togglePause"));
    paused = !paused;
}

void FakeVideoEngine::setVolume(int percent)
{
    record(QStringLiteral("setVolume"), {percent});
    volume = percent;
}

void FakeVideoEngine::setMuted(bool on)
{
    record(QStringLiteral("setMuted"), {on});
    muted = on;
}

void FakeVideoEngine::toggleMute()
{
    record(QStringLiteral("toggleMute"));
    muted = !muted;
}

// Only logged: no positionChanged follows a seek.
void FakeVideoEngine::setPosition(double seconds)
{
    record(QStringLiteral("setPosition"), {seconds});
}

void FakeVideoEngine::setPositionShare(double value)
{
    share = value;
    record(QStringLiteral("setPositionShare"), {value});
}

void FakeVideoEngine::setRate(float rate)
{
    record(QStringLiteral("setRate"), {rate});
}

void FakeVideoEngine::setAudioTrack(int id)
{
    record(QStringLiteral("setAudioTrack"), {id});
}

void FakeVideoEngine::setSubtitleTrack(int id)
{
    record(QStringLiteral("setSubtitleTrack"), {id});
}

void FakeVideoEngine::refreshStats()
{
    record(QStringLiteral("refreshStats"));
}

void FakeVideoEngine::setAspectRatio(const QString &ratio)
{
    record(QStringLiteral("setAspectRatio"), {ratio});
}

void FakeVideoEngine::setVideoAdjustEnabled(bool enabled)
{
    record(QStringLiteral("setVideoAdjustEnabled"), {enabled});
}

void FakeVideoEngine::setVideoAdjust(int option, double value)
{
    record(QStringLiteral("setVideoAdjust"), {option, value});
}

void FakeVideoEngine::setDeinterlace(int state, const QString &mode)
{
    record(QStringLiteral("setDeinterlace"), {state, mode});
}

bool FakeVideoEngine::prepareEqualizerQuery()
{
    record(QStringLiteral("prepareEqualizerQuery"));
    return true;
}

QStringList FakeVideoEngine::equalizerPresetNames() const
{
    record(QStringLiteral("equalizerPresetNames"));
    return presetNames;
}

QList<int> FakeVideoEngine::equalizerBandFrequencies() const
{
    record(QStringLiteral("equalizerBandFrequencies"));
    return bandFrequencies;
}

float FakeVideoEngine::equalizerPreamp() const
{
    record(QStringLiteral("equalizerPreamp"));
    return preamp;
}

float FakeVideoEngine::equalizerBandAmp(int band) const
{
    record(QStringLiteral("equalizerBandAmp"), {band});
    // A band outside the list reads as 0 dB instead of failing; with two stored bands, index 2
    // gives 0.
    return band >= 0 && band < bandAmps.size() ? bandAmps.at(band) : 0.0f;
}

void FakeVideoEngine::setEqualizerEnabled(bool enabled)
{
    record(QStringLiteral("setEqualizerEnabled"), {enabled});
}

// Leaves preamp and bandAmps untouched, so the getters do not reflect the chosen preset.
void FakeVideoEngine::applyEqualizerPreset(int presetIndex)
{
    record(QStringLiteral("applyEqualizerPreset"), {presetIndex});
}

void FakeVideoEngine::setEqualizerPreamp(float value)
{
    record(QStringLiteral("setEqualizerPreamp"), {value});
    preamp = value;
}

void FakeVideoEngine::setEqualizerBand(int band, float value)
{
    record(QStringLiteral("setEqualizerBand"), {band, value});
    // A negative band stays in the log but changes no state.
    if (band < 0)
        return;
    // Fills the gap with zeros so that the index exists: setting band 3 on an empty list gives
    // four entries, the first three 0.
    while (bandAmps.size() <= band)
        bandAmps.append(0.0f);
    bandAmps[band] = value;
}

void FakeVideoEngine::applyEqualizerState(bool enabled, int presetIndex, float preampDb, const QList<float> &bands)
{
    record(QStringLiteral("applyEqualizerState"), {enabled, presetIndex, preampDb, QVariant::fromValue(bands)});
    // A preset index of 0 or more leaves the stored preamp and bands alone; only a negative one,
    // meaning custom values, takes them over.
    if (presetIndex >= 0)
        return;
    preamp = preampDb;
    bandAmps = bands;
}

void FakeVideoEngine::castToRenderer(const QString &deviceName)
{
    record(QStringLiteral("castToRenderer"), {deviceName});
    // With confirmCasting off the request is logged but never confirmed: castTarget keeps its
    // value and no signal is sent.
    if (!confirmCasting)
        return;
    castTarget = deviceName;
    emit castingChanged(deviceName);
}

void FakeVideoEngine::stopCasting()
{
    record(QStringLiteral("stopCasting"));
    if (!confirmCasting)
        return;
    // Cleared before the signal, whose empty name tells listeners that casting has ended.
    castTarget.clear();
    emit castingChanged(QString());
}

void FakeVideoEngine::setLivePresentation(bool live)
{
    record(QStringLiteral("setLivePresentation"), {live});
}

} // namespace testsupport
