#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "player/engine/tracktypes.h"

class QWidget;

namespace player {

// The one interface through which the player's video surface plays a stream. The surface
// constructs an engine, sets the flags, calls `initialize` once before the first `play`,
// and `shutdown` once at the end before deleting it later.
class IVideoEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IVideoEngine() override = default;

    // Both must be set before the first `initialize` to have an effect.
    void setCastDiscoveryEnabled(bool enabled) { m_castDiscoveryEnabled = enabled; }
    bool castDiscoveryEnabled() const { return m_castDiscoveryEnabled; }
    void setSecondaryFlag(bool enabled) { m_secondaryFlag = enabled; }
    bool secondaryFlag() const { return m_secondaryFlag; }

    virtual bool initialize() = 0;
    virtual void shutdown() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool capabilityA() const { return true; }
    virtual bool capabilityB() const { return true; }
    virtual bool supportsCasting() const { return false; }
    virtual void reloadColorSettings() {}
    virtual QWidget *videoWidget() const = 0;
    virtual void setVideoHidden(bool hidden) = 0;
    virtual void hideVideo() = 0;
    virtual void repaintVideo() = 0;
    virtual void play(const QString &url, const QStringList &mediaOptions) = 0;
    virtual void stop() = 0;
    virtual void stopForShutdown() = 0;
    // Stops playback for good, as `stopForShutdown`, and then runs `done` on the GUI thread
    // unless `context` is gone by then. An engine whose stop blocks does it off the GUI
    // thread and keeps its video widget alive until `done`; this one stops at once.
    virtual void stopInBackground(QObject *context, std::function<void()> done);
    virtual void togglePause() = 0;
    virtual void setVolume(int percent) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void toggleMute() = 0;
    virtual void setPosition(double seconds) = 0;
    // How far into the stream playback is, from 0 to 1: by time where the stream
    // knows its length, else by the bytes read of the size its server announced
    // (a transport stream over HTTP). -1 when the engine cannot tell.
    virtual double positionShare() const { return -1; }
    // Jumps to a share of the stream, as positionShare counts it: the seek that
    // works on a stream that knows no length of its own but has a known size.
    virtual void setPositionShare(double /*share*/) {}
    virtual void setRate(float /*rate*/) {}
    virtual void setAudioTrack(int id) = 0;
    virtual void setSubtitleTrack(int id) = 0;
    virtual void refreshStats() = 0;
    virtual void setAspectRatio(const QString &ratio) = 0;
    virtual void setVideoAdjustEnabled(bool enabled) = 0;
    virtual void setVideoAdjust(int option, double value) = 0;
    virtual void setDeinterlace(int state, const QString &mode) = 0;
    virtual bool prepareEqualizerQuery() = 0;
    virtual QStringList equalizerPresetNames() const = 0;
    virtual QList<int> equalizerBandFrequencies() const = 0;
    virtual float equalizerPreamp() const = 0;
    virtual float equalizerBandAmp(int band) const = 0;
    virtual void setEqualizerEnabled(bool enabled) = 0;
    virtual void applyEqualizerPreset(int presetIndex) = 0;
    virtual void setEqualizerPreamp(float value) = 0;
    virtual void setEqualizerBand(int band, float value) = 0;
    virtual void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) = 0;
    virtual void castToRenderer(const QString & /*deviceName*/) {}
    virtual void stopCasting() {}
    virtual void setLivePresentation(bool /*live*/) {}

signals:
    void framePresented();
    void errorMessage(const QString &message);
    void pausedChanged(bool paused);
    void volumeChanged(int percent);
    void mutedChanged(bool muted);
    void bufferingChanged(bool buffering);
    void positionChanged(double seconds);
    void durationChanged(double seconds);
    void streamEndReached();
    void streamStopped();
    void audioTracksChanged(const QList<player::AudioTrack> &tracks);
    void subtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void statsChanged(const player::StatsSnapshot &stats);
    void bufferingPercentChanged(float percent);
    void trackDetailsChanged(const player::StreamTracks &tracks);
    void playingStarted();
    void seekableChanged(bool seekable);
    void renderersChanged(const QStringList &deviceNames);
    void castingChanged(const QString &deviceName);

private:
    bool m_castDiscoveryEnabled = true;
    bool m_secondaryFlag = false;
};

// A new engine owned by `parent` (the video surface): the 2.x engine when the configured
// engine version starts with "2.", the 3.x engine otherwise.
IVideoEngine *createVideoEngine(QWidget *parent);

// All four picture adjustments, gamma included, are available.
bool gammaAdjustUnavailable();

} // namespace player
