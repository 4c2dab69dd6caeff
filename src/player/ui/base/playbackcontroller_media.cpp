// The playback record's media side: the seek presentation with position,
// duration and seeks, the rate, casting and volume.

#include <algorithm>

#include <QDateTime>
#include <QSettings>
#include <QTimer>

#include "logger/logger.h"
#include "player/engine/ivideoengine.h"
#include "player/ui/base/playbackcontroller.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/base/seekfollower.h"
#include "settings/settingsfile.h"

namespace player {

namespace {

constexpr double kAdvancedSec = 0.05;
// Playback this far past where a place was asked for, on a stream that never
// became seekable: the place is given up.
constexpr double kSeekSettleSec = 3.0;

// The shortest decimal form: 1.5 stays 1.5, 2.0 becomes 2.
QString shortNumber(double value)
{
    return QString::number(value, 'g', 15);
}

// The device the last cast went to, shared by every player of the process.
QString &rememberedCastDevice()
{
    static QString device;
    return device;
}

} // namespace

// ---- Seek presentation ---------------------------------------------------------------------

void PlaybackController::resetSeekPresentation()
{
    m_seekPresentationSet = false;
    m_finitePresentation = false;
    m_dvrWindowActive = false;
    m_seekable = false;
    m_positionSec = 0;
    m_durationSec = 0;
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    emit timelineReset();
    switch (m_context.kind) {
    case PlaybackContext::Movie:
    case PlaybackContext::Episode: presentFiniteSeek(); break;
    case PlaybackContext::Timeshift: presentLiveSeek(); break;
    default:
        m_presentationFallbackTimer->start();
        emit seekPresentationChanged();
        break;
    }
}

void PlaybackController::presentFiniteSeek()
{
    if (m_seekPresentationSet && m_finitePresentation)
        return;
    m_dvrWindowActive = false;
    m_seekPresentationSet = true;
    m_finitePresentation = true;
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    emit seekPresentationChanged();
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("seek presentation finite duration=%1").arg(shortNumber(m_durationSec));
}

void PlaybackController::presentLiveSeek()
{
    if (m_seekPresentationSet && !m_finitePresentation)
        return;
    m_seekPresentationSet = true;
    m_finitePresentation = false;
    m_presentationFallbackTimer->stop();
    m_livePresentationStartMs = QDateTime::currentMSecsSinceEpoch();
    m_dvrWindowActive = m_context.dvrAvailable;
    if (m_dvrWindowActive) {
        // One day whatever the archive's length.
        m_dvrWindowSec = m_context.archiveDays > 0 ? std::min(m_context.archiveDays * 86400.0, 86400.0) : 86400.0;
    }
    emit seekPresentationChanged();
    m_liveTick->start();
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("seek presentation kind=%1").arg(QLatin1String(m_dvrWindowActive ? "live-dvr" : "live"));
}

void PlaybackController::onPositionChanged(double seconds)
{
    // libVLC's reports are queued to this thread and a stop does not drop
    // them: one that arrives after the person stopped is of no stream that
    // plays, and must not become the place of a player at rest.
    if (m_dispatchPending || m_stopRequested)
        return;
    const bool advanced = seconds > kAdvancedSec;
    if (m_awaitingFirstFrame && advanced)
        onFirstFramePresented();
    if (!m_playbackProgressed && advanced) {
        m_playbackProgressed = true;
        completeOpeningPhase();
    }
    const double previous = m_positionSec;
    m_positionSec = seconds;
    if (IVideoEngine *engine = live())
        m_seeks->noteShare(engine->positionShare());
    // A place that waits: by share once the stream's clock runs (a seek by share
    // before it does loses the time base), or given up where the stream plays on
    // without ever becoming seekable.
    if (m_pendingSeekSec >= 0 && advanced && live()) {
        const double target = m_pendingSeekSec;
        if (m_seekable) {
            m_pendingSeekSec = -1;
            qCInfo(logger::lcPlayer).noquote()
                << QStringLiteral("scene jump seeking seconds=%1").arg(shortNumber(target));
            issueSeek(target, true);
        } else if (seconds > kSeekSettleSec) {
            giveUpPlace(target);
        }
    }
    m_seeks->follow(previous, seconds);
    emit positionUpdated(seconds);
}

void PlaybackController::onDurationChanged(double seconds)
{
    if (m_dispatchPending || m_stopRequested)
        return;
    m_durationSec = seconds;
    // An M3U channel that turns out to have a duration becomes finite, even
    // after it was presented as live.
    if (seconds > 1.0 && (!isLivePresentation() || m_context.m3uSource))
        presentFiniteSeek();
    emit durationUpdated(seconds);
}

void PlaybackController::onSeekableChanged(bool seekable)
{
    if (m_dispatchPending)
        return;
    m_seekable = seekable;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seekable changed seekable=%1 duration=%2")
                                               .arg(QLatin1String(seekable ? "true" : "false"),
                                                    shortNumber(m_durationSec));
    if (!seekable)
        return;
    // So does a file of a list played again at its place with the length it
    // showed before: its timeline shows where the film is, not how long it played.
    const bool listFile = m_context.m3uSource && m_context.expectedDurationSec > 0;
    if ((m_durationSec > 1.0 || listFile) && (!isLivePresentation() || m_context.m3uSource))
        presentFiniteSeek();
    m_seenSeekable = true;
    if (m_pendingSeekSec >= 0 && live()) {
        // Without a length of its own the stream goes by share, once its clock runs.
        if (m_durationSec <= 1.0 && knownLengthSec() > 0 && !(m_positionSec > kAdvancedSec))
            return;
        const double target = m_pendingSeekSec;
        m_pendingSeekSec = -1;
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("scene jump seeking seconds=%1").arg(shortNumber(target));
        issueSeek(target, true);
    }
}

void PlaybackController::issueSeek(double target, bool place)
{
    m_seeks->seek(target, place, m_positionSec);
}

// The stream plays on from where it is. A reconnect that was to go on from its
// place fails instead: playing a film of a list again from its start, again
// and again, is what the reconnect must not do.
void PlaybackController::giveUpPlace(double target)
{
    qCWarning(logger::lcPlayer).noquote()
        << QStringLiteral("place unreachable seconds=%1 position=%2 seekable=%3")
               .arg(shortNumber(target), shortNumber(m_positionSec), QLatin1String(m_seekable ? "true" : "false"));
    m_seeks->clear();
    if (m_reconnectOpen) {
        // The place it did not reach is the one to continue from.
        m_pendingSeekSec = target;
        failInterrupted(target);
        return;
    }
    m_pendingSeekSec = -1;
    emit placeUnreachable(target);
}

void PlaybackController::seekTo(double seconds)
{
    issueSeek(seconds, false);
}

void PlaybackController::skipTo(double seconds)
{
    m_positionSec = seconds;
    // Quick skips add up from the target; one by time needs no following.
    if (m_durationSec > 1.0) {
        if (IVideoEngine *engine = live())
            engine->setPosition(seconds);
        return;
    }
    seekTo(seconds);
}

void PlaybackController::seekOrDefer(double seconds)
{
    const bool waitsForClock = m_durationSec <= 1.0 && knownLengthSec() > 0 && !(m_positionSec > kAdvancedSec);
    if (m_seekable && !waitsForClock) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume seeking to seconds=%1").arg(shortNumber(seconds));
        issueSeek(seconds, true);
    } else {
        qCInfo(logger::lcPlayer).noquote()
            << QStringLiteral("resume deferred until seekable seconds=%1").arg(shortNumber(seconds));
        m_pendingSeekSec = seconds;
    }
}

void PlaybackController::setPlaybackRate(float rate)
{
    m_playbackRate = rate;
    if (IVideoEngine *engine = live())
        engine->setRate(rate);
    emit playbackRateChanged(rate);
}

// ---- Casting -----------------------------------------------------------------------------

void PlaybackController::beginCastTransition()
{
    m_castTransitionPending = true;
    m_castTransitionTimer->start();
}

void PlaybackController::endCastTransition()
{
    m_castTransitionPending = false;
    m_castTransitionTimer->stop();
}

void PlaybackController::castTo(const QString &deviceName)
{
    if (!isLivePresentation() && m_positionSec > 0)
        m_pendingSeekSec = m_positionSec;
    beginCastTransition();
    if (IVideoEngine *engine = live())
        engine->castToRenderer(deviceName);
}

void PlaybackController::stopCasting()
{
    rememberedCastDevice().clear();
    beginCastTransition();
    if (IVideoEngine *engine = live())
        engine->stopCasting();
}

void PlaybackController::onRenderersChanged(const QStringList &deviceNames)
{
    m_rendererNames = deviceNames;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("cast devices count=%1 names=\"%2\"")
                                               .arg(deviceNames.size())
                                               .arg(deviceNames.join(QStringLiteral(", ")));
    emit renderersUpdated(deviceNames);
    autoResumeCasting();
}

void PlaybackController::autoResumeCasting()
{
    if (m_shutDown)
        return;
    const QString device = rememberedCastDevice();
    if (device.isEmpty() || device == m_castingDevice || !m_rendererNames.contains(device) || isInactive())
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("auto-resuming cast device=\"%1\"").arg(device);
    beginCastTransition();
    if (IVideoEngine *engine = live())
        engine->castToRenderer(device);
}

void PlaybackController::onCastingChanged(const QString &deviceName)
{
    m_castingDevice = deviceName;
    if (deviceName.isEmpty()) {
        // The engine reloads the stream locally; the transition ends when it plays.
        beginCastTransition();
        if (!isLivePresentation() && m_positionSec > 0)
            m_pendingSeekSec = m_positionSec;
    } else {
        rememberedCastDevice() = deviceName;
    }
    emit castingUpdated(deviceName);
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("casting target=\"%1\"").arg(deviceName.isEmpty() ? QStringLiteral("local") : deviceName);
}

void PlaybackController::onCastTransitionTimeout()
{
    if (!m_castTransitionPending)
        return;
    qCWarning(logger::lcPlayer).noquote() << QStringLiteral("cast transition timed out; reverting to local");
    endCastTransition();
    if (IVideoEngine *engine = live())
        engine->stopCasting();
    emit castFailed();
}

// ---- Volume and mute ---------------------------------------------------------------------

void PlaybackController::restoreVolume()
{
    // A value that is no number reads as 0: muted, with full volume to restore.
    const int stored = QSettings().value(QLatin1String(playerkeys::kVolume), 100).toInt();
    m_volumePercent = qBound(0, stored, 125);
    m_rememberedVolume = stored > 0 ? m_volumePercent : 100;
    m_muted = stored <= 0;
    emit volumeStateChanged();
}

void PlaybackController::applyVolumeToEngine()
{
    if (m_shutDown)
        return;
    emit volumeStateChanged();
    if (IVideoEngine *engine = live()) {
        engine->setVolume(m_volumePercent);
        engine->setMuted(m_muted);
    }
}

void PlaybackController::setVolumeLevel(int percent)
{
    percent = std::min(percent, 125);
    if (percent < 1) {
        // Muting keeps the last audible level stored and remembered.
        m_volumePercent = 0;
        m_muted = true;
    } else {
        m_volumePercent = percent;
        m_rememberedVolume = percent;
        settings::writeValue(QLatin1String(playerkeys::kVolume), percent);
        m_muted = false;
    }
    emit volumeStateChanged();
    if (IVideoEngine *engine = live()) {
        engine->setVolume(m_volumePercent);
        engine->setMuted(m_muted);
    }
}

void PlaybackController::toggleMute()
{
    if (m_shutDown)
        return;
    if (m_muted || m_volumePercent == 0) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("unmute restoring volume=%1").arg(m_rememberedVolume);
        setVolumeLevel(m_rememberedVolume < 1 ? 100 : m_rememberedVolume);
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("mute remembering volume=%1").arg(m_volumePercent);
    m_rememberedVolume = m_volumePercent;
    setVolumeLevel(0);
}

} // namespace player
