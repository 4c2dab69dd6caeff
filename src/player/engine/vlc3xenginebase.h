/*
 * Declares the shared base of the version-specific libVLC engines, which inherit its constructor
 * and differ in whether they can cast.
 */
#pragma once

#include <QPointer>

#include "player/engine/ivideoengine.h"
#include "player/engine/vlcvideowidget.h"

namespace player {

// A forward declaration is enough for a plain pointer, whereas the inline accessor below converts
// a QPointer and so needs the widget's full type.
class VlcController;

// The libVLC engine: forwards to a VlcController and a VlcVideoWidget it creates and
// wires together. After `shutdown` every operation does nothing.
class Vlc3xEngineBase : public IVideoEngine {
    Q_OBJECT
public:
    // `parent` becomes the parent of both this engine and the video widget.
    explicit Vlc3xEngineBase(QWidget *parent);
    ~Vlc3xEngineBase() override;

    // Returns false if libVLC cannot be loaded or started, and also after shutdown.
    bool initialize() override;
    // Final: nothing recreates the controller or the widget, so playing again takes a new engine.
    void shutdown() override;
    bool isPlaying() const override;
    bool capabilityB() const override { return false; }
    // The default for derived engines; the one for libVLC 2.x overrides it.
    bool supportsCasting() const override { return true; }
    void reloadColorSettings() override;
    QWidget *videoWidget() const override;
    void setVideoHidden(bool hidden) override;
    void hideVideo() override;
    void repaintVideo() override;
    void play(const QString &url, const QStringList &mediaOptions) override;
    void stop() override;
    void stopForShutdown() override;
    void stopInBackground(QObject *context, std::function<void()> done) override;
    void togglePause() override;
    void setVolume(int percent) override;
    void setMuted(bool muted) override;
    void toggleMute() override;
    void setPosition(double seconds) override;
    // From 0 to 1 through the stream, or -1 when unknown.
    double positionShare() const override;
    void setPositionShare(double share) override;
    void setRate(float rate) override;
    void setAudioTrack(int id) override;
    void setSubtitleTrack(int id) override;
    void refreshStats() override;
    void setAspectRatio(const QString &ratio) override;
    void setVideoAdjustEnabled(bool enabled) override;
    void setVideoAdjust(int option, double value) override;
    void setDeinterlace(int state, const QString &mode) override;
    bool prepareEqualizerQuery() override;
    QStringList equalizerPresetNames() const override;
    QList<int> equalizerBandFrequencies() const override;
    float equalizerPreamp() const override;
    float equalizerBandAmp(int band) const override;
    void setEqualizerEnabled(bool enabled) override;
    void applyEqualizerPreset(int presetIndex) override;
    void setEqualizerPreamp(float value) override;
    void setEqualizerBand(int band, float value) override;
    void applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands) override;
    void castToRenderer(const QString &deviceName) override;
    void stopCasting() override;

    // For diagnostics and tests; empty after shutdown.
    VlcController *controller() const { return m_controller; }
    // Also null once the parent widget has deleted the video widget.
    VlcVideoWidget *vlcVideoWidget() const { return m_videoWidget.data(); }

private:
    // Owned as a QObject child and set from construction until shutdown.
    VlcController *m_controller = nullptr;
    // Owned by the parent widget, so a QPointer is needed to notice when it is deleted from
    // outside.
    QPointer<VlcVideoWidget> m_videoWidget;
    // Set once and not reset, which makes repeated shutdown calls harmless.
    bool m_shutDown = false;
};

} // namespace player
