/*
 * Splits the engine interface between two objects: playback, audio and tracks go to the
 * controller, and the picture goes to the video widget. Results travel the other way, as the
 * controller's signals are re-emitted under the interface's names. The expected order is
 * construction, initialize, play and finally shutdown, which the destructor also runs. Both
 * pointers are tested before use because shutdown clears them, and the widget can also vanish with
 * its parent.
 */
#include "player/engine/vlc3xenginebase.h"

#include <QWidget>

#include "logger/logger.h"
#include "player/engine/vlccontroller.h"
#include "player/engine/vlcvideowidget.h"

namespace player {

Vlc3xEngineBase::Vlc3xEngineBase(QWidget *parent)
    : IVideoEngine(parent)
{
    m_controller = new VlcController(this);
    VlcController *c = m_controller;
    connect(c, &VlcController::errorMessage, this, &IVideoEngine::errorMessage);
    // Start-up failures share the signal of playback errors, so a listener needs only one
    // connection and sees the text before initialize returns false.
    connect(c, &VlcController::initializationFailed, this, &IVideoEngine::errorMessage);
    connect(c, &VlcController::pausedChanged, this, &IVideoEngine::pausedChanged);
    connect(c, &VlcController::volumeChanged, this, &IVideoEngine::volumeChanged);
    connect(c, &VlcController::mutedChanged, this, &IVideoEngine::mutedChanged);
    connect(c, &VlcController::bufferingChanged, this, &IVideoEngine::bufferingChanged);
    connect(c, &VlcController::positionChanged, this, &IVideoEngine::positionChanged);
    connect(c, &VlcController::durationChanged, this, &IVideoEngine::durationChanged);
    connect(c, &VlcController::streamEndReached, this, &IVideoEngine::streamEndReached);
    connect(c, &VlcController::streamStopped, this, &IVideoEngine::streamStopped);
    connect(c, &VlcController::audioTracksChanged, this, &IVideoEngine::audioTracksChanged);
    connect(c, &VlcController::subtitleTracksChanged, this, &IVideoEngine::subtitleTracksChanged);
    connect(c, &VlcController::statsChanged, this, &IVideoEngine::statsChanged);
    connect(c, &VlcController::bufferingPercentChanged, this, &IVideoEngine::bufferingPercentChanged);
    connect(c, &VlcController::trackDetailsChanged, this, &IVideoEngine::trackDetailsChanged);
    connect(c, &VlcController::playingStarted, this, &IVideoEngine::playingStarted);
    connect(c, &VlcController::seekableChanged, this, &IVideoEngine::seekableChanged);
    connect(c, &VlcController::renderersChanged, this, &IVideoEngine::renderersChanged);
    connect(c, &VlcController::castingChanged, this, &IVideoEngine::castingChanged);

    // The parent is the caller's widget, not this engine, so the window may delete the video
    // widget first.
    m_videoWidget = new VlcVideoWidget(parent);
    connect(m_videoWidget, &VlcVideoWidget::framePresented, this, &IVideoEngine::framePresented);

    // Connected after the relay, so listeners of playingStarted run while frames are held.
    VlcVideoWidget *widget = m_videoWidget;
    // The widget is the context object, so Qt drops this connection when the widget dies and the
    // captured raw pointer is not used afterwards.
    connect(c, &VlcController::playingStarted, widget, [widget] { widget->setHoldFrames(false); });
}

Vlc3xEngineBase::~Vlc3xEngineBase()
{
    // Inside a destructor this call resolves to this class's own shutdown, even for a derived
    // engine.
    shutdown();
}

bool Vlc3xEngineBase::initialize()
{
    if (!m_controller)
        return false;
    // Has to come before the controller's initialize, which reads this flag once when it decides
    // whether to start looking for renderers.
    m_controller->setCastDiscoveryEnabled(castDiscoveryEnabled());
    if (!m_controller->initialize()) {
        qCCritical(logger::lcPlayer).noquote() << QStringLiteral("engine vlc3x init failed");
        return false;
    }
    // Reached only after success, when the controller already has its libVLC instance and player.
    if (m_videoWidget)
        m_videoWidget->attachController(m_controller);
    return true;
}

void Vlc3xEngineBase::shutdown()
{
    // An explicit shutdown is followed by the destructor's, which must find nothing left to do.
    if (m_shutDown)
        return;
    m_shutDown = true;
    // Waits for a media swap under way and stops the player while the widget is still attached;
    // the widget lets go of the controller only afterwards.
    if (m_controller)
        m_controller->prepareDestroy();
    if (m_videoWidget) {
        m_videoWidget->detachController();
        m_videoWidget->deleteLater();
        // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared
        // now to keep later calls from reaching a widget on its way out.
        m_videoWidget.clear();
    }
    if (m_controller) {
        // The controller's destructor releases the player and the instance. It runs from the event
        // loop, or sooner if this engine is destroyed first, since the controller is its child.
        m_controller->deleteLater();
        m_controller = nullptr;
    }
}

bool Vlc3xEngineBase::isPlaying() const
{
    return m_controller && m_controller->isPlaying();
}

void Vlc3xEngineBase::reloadColorSettings()
{
    if (m_videoWidget)
        m_videoWidget->reloadColorSettings();
}

QWidget *Vlc3xEngineBase::videoWidget() const
{
    return m_videoWidget.data();
}

void Vlc3xEngineBase::setVideoHidden(bool hidden)
{
    if (m_videoWidget)
        m_videoWidget->setVideoHidden(hidden);
}

void Vlc3xEngineBase::hideVideo()
{
    setVideoHidden(true);
}

void Vlc3xEngineBase::repaintVideo()
{
    if (m_videoWidget)
        m_videoWidget->updateVideo();
}

void Vlc3xEngineBase::play(const QString &url, const QStringList &mediaOptions)
{
    // The previous stream's picture goes, and nothing of the new one shows before libVLC
    // reports that it plays.
    if (m_videoWidget) {
        // Undoes an earlier hideVideo, which would otherwise keep the new stream invisible.
        m_videoWidget->setVideoHidden(false);
        m_videoWidget->clearFrame();
        // Must be set before openUrl, because playingStarted is what lifts it: set afterwards, it
        // could arrive behind that signal and keep the new picture held back.
        m_videoWidget->setHoldFrames(true);
        // Asked anew for each stream, since its media options are weighed together with the choice
        // made for the whole instance.
        m_videoWidget->setHardwareDecoding(!m_controller || m_controller->hardwareDecodingPossible(mediaOptions));
    }
    // Only queues the work on the controller's swap thread, so a failure to create the media shows
    // up later as errorMessage. Before initialize has succeeded, nothing is opened.
    if (m_controller)
        m_controller->openUrl(url, mediaOptions);
}

void Vlc3xEngineBase::stop()
{
    if (m_controller)
        m_controller->stop();
}

void Vlc3xEngineBase::stopForShutdown()
{
    // The ordinary stop, which holds the calling thread until libVLC's stop call returns;
    // stopInBackground is the variant that does not.
    stop();
}

void Vlc3xEngineBase::stopInBackground(QObject *context, std::function<void()> done)
{
    // The controller gives up its player here and ignores later openUrl calls, so this engine
    // cannot play again. `done` runs later on the GUI thread, and only if `context` still exists.
    if (m_controller)
        m_controller->stopInBackground(context, std::move(done));
    else
        IVideoEngine::stopInBackground(context, std::move(done));
}

void Vlc3xEngineBase::togglePause()
{
    if (m_controller)
        m_controller->togglePause();
}

void Vlc3xEngineBase::setVolume(int percent)
{
    // libVLC receives the value clamped to 0 to 150, so 200 is played as 150. Without a player the
    // call is dropped and not remembered.
    if (m_controller)
        m_controller->setVolume(percent);
}

void Vlc3xEngineBase::setMuted(bool muted)
{
    // Unlike the volume, this is remembered even without a player and applied once a stream has
    // been loaded.
    if (m_controller)
        m_controller->setMuted(muted);
}

void Vlc3xEngineBase::toggleMute()
{
    if (m_controller)
        m_controller->toggleMute();
}

void Vlc3xEngineBase::setPosition(double seconds)
{
    // Converted to milliseconds, so 12.5 becomes 12500; negative and non-finite values are
    // ignored.
    if (m_controller)
        m_controller->setPosition(seconds);
}

double Vlc3xEngineBase::positionShare() const
{
    // -1.0 means that the position is unknown, which the controller also reports when it has no
    // player.
    return m_controller ? m_controller->positionShare() : -1.0;
}

void Vlc3xEngineBase::setPositionShare(double share)
{
    // A share outside 0 to 1 is dropped, not clamped: 1.2 leaves the position as it is.
    if (m_controller)
        m_controller->setPositionShare(share);
}

void Vlc3xEngineBase::setRate(float rate)
{
    if (m_controller)
        m_controller->setRate(rate);
}

void Vlc3xEngineBase::setAudioTrack(int id)
{
    if (m_controller)
        m_controller->setAudioTrack(id);
}

void Vlc3xEngineBase::setSubtitleTrack(int id)
{
    if (m_controller)
        m_controller->setSubtitleTrack(id);
}

void Vlc3xEngineBase::refreshStats()
{
    if (m_controller)
        m_controller->refreshStats();
}

void Vlc3xEngineBase::setAspectRatio(const QString &ratio)
{
    if (m_videoWidget)
        m_videoWidget->setAspectRatio(ratio);
    if (m_controller)
        m_controller->setAspectRatio(ratio);
}

void Vlc3xEngineBase::setVideoAdjustEnabled(bool enabled)
{
    // Picture adjustments stop at the widget; the controller is not told of them.
    if (m_videoWidget)
        m_videoWidget->setAdjustEnabled(enabled);
}

void Vlc3xEngineBase::setVideoAdjust(int option, double value)
{
    if (m_videoWidget)
        m_videoWidget->setAdjustValue(option, value);
}

void Vlc3xEngineBase::setDeinterlace(int state, const QString &mode)
{
    if (m_controller)
        m_controller->setDeinterlace(state, mode);
}

bool Vlc3xEngineBase::prepareEqualizerQuery()
{
    // Works before initialize: it loads the library without creating an instance, and a later
    // initialize reuses what was loaded.
    return m_controller && m_controller->loadApiForIdleQuery();
}

QStringList Vlc3xEngineBase::equalizerPresetNames() const
{
    return m_controller ? m_controller->equalizerPresetNames() : QStringList();
}

QList<int> Vlc3xEngineBase::equalizerBandFrequencies() const
{
    return m_controller ? m_controller->equalizerBandFrequencies() : QList<int>();
}

float Vlc3xEngineBase::equalizerPreamp() const
{
    // The 0.0 fallback looks the same as a real gain of zero, so it does not tell a caller that
    // the controller is gone.
    return m_controller ? m_controller->equalizerPreamp() : 0.0f;
}

float Vlc3xEngineBase::equalizerBandAmp(int band) const
{
    return m_controller ? m_controller->equalizerBandAmp(band) : 0.0f;
}

void Vlc3xEngineBase::setEqualizerEnabled(bool enabled)
{
    if (m_controller)
        m_controller->setEqualizerEnabled(enabled);
}

void Vlc3xEngineBase::applyEqualizerPreset(int presetIndex)
{
    if (m_controller)
        m_controller->applyEqualizerPreset(presetIndex);
}

void Vlc3xEngineBase::setEqualizerPreamp(float value)
{
    if (m_controller)
        m_controller->setEqualizerPreamp(value);
}

void Vlc3xEngineBase::setEqualizerBand(int band, float value)
{
    if (m_controller)
        m_controller->setEqualizerBand(band, value);
}

void Vlc3xEngineBase::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    if (m_controller)
        m_controller->applyEqualizerState(enabled, presetIndex, preamp, bands);
}

void Vlc3xEngineBase::castToRenderer(const QString &deviceName)
{
    if (m_controller)
        m_controller->castToRenderer(deviceName);
}

void Vlc3xEngineBase::stopCasting()
{
    if (m_controller)
        m_controller->stopCasting();
}

} // namespace player
