#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "player/engine/tracktypes.h"

namespace player {

class IVideoEngine;

// The player's picture area and the one owner of its playback engine. It
// creates the engine, initialises it once (on warm-up or the first play),
// attaches the engine's video widget as its bottom-most child and forwards
// every playback call. The engine's signals are followed where they are needed
// (the player's PlaybackController connects to engine() directly).
// After forceShutdown every operation does nothing and every query answers
// false, null, empty or 0.
class VideoSurface : public QWidget {
    Q_OBJECT

public:
    // Makes the engine of a new surface. Tests put a fake engine in; null
    // restores the libVLC engines (createVideoEngine).
    using EngineFactory = std::function<IVideoEngine *(QWidget *parent)>;
    static void setEngineFactory(EngineFactory factory);

    explicit VideoSurface(QWidget *parent = nullptr);
    ~VideoSurface() override;

    void ensureEngineInitialized();
    void reattachRender();
    void forceShutdown();
    void setCastDiscoveryEnabled(bool enabled);
    void setLiveHint(bool live);

    bool isShutDown() const { return m_shutDown; }
    bool isRenderAttached() const { return m_renderAttached; }
    IVideoEngine *engine() const { return m_engine; }

    bool isPlaying() const;
    bool supportsCasting() const;
    QWidget *videoWidget() const;
    void setVideoHidden(bool hidden);
    void hideVideo();
    void repaintVideo();
    void stopForShutdown();
    // See IVideoEngine::stopInBackground; `done` also runs (later) without a live engine.
    void stopInBackground(QObject *context, std::function<void()> done);
    void prepareEqualizerQuery();
    QStringList equalizerPresetNames() const;
    QList<int> equalizerBandFrequencies() const;
    float equalizerPreamp() const;
    float equalizerBandAmp(int band) const;

public slots:
    void play(const QString &url, const QString &title = QString(), const QStringList &mediaOptions = QStringList());
    void warmup();
    void stop();
    void togglePause();
    void setVolume(int percent);
    void setMuted(bool muted);
    void toggleMute();
    void setPosition(double seconds);
    void setRate(float rate);
    void setAudioTrack(int id);
    void setSubtitleTrack(int id);
    void refreshStreamStats();
    void setAspectRatio(const QString &ratio);
    void setVideoAdjustEnabled(bool enabled);
    void setVideoAdjust(int option, double value);
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerEnabled(bool enabled);
    void applyEqualizerPreset(int presetIndex);
    void setEqualizerPreamp(float value);
    void setEqualizerBand(int band, float value);
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands);
    void castToRenderer(const QString &deviceName);
    void stopCasting();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The engine while it may still be called: null without one or after the shutdown.
    IVideoEngine *live() const;

    IVideoEngine *m_engine = nullptr;
    bool m_shutDown = false;
    bool m_initAttempted = false;
    bool m_renderAttached = false;
};

} // namespace player
