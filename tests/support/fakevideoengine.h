#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include "player/engine/ivideoengine.h"

namespace testsupport {

// A playback engine for player tests: no libVLC, no thread, no picture. Every
// operation is recorded by name with its arguments, and the queries answer from
// public fields the test fills. Tests script the engine's side by emitting its
// signals (they are public) or through the helpers below, which do what the
// real engine would announce. A cast to a device is confirmed with
// castingChanged at once unless `confirmCasting` is cleared, as the libVLC 3
// engine does after a cast or stop request.
class FakeVideoEngine : public player::IVideoEngine {
    Q_OBJECT

public:
    struct Call {
        QString name;
        QVariantList args;
    };

    explicit FakeVideoEngine(QObject *parent = nullptr);
    ~FakeVideoEngine() override;

    // What the queries answer. Hand-set values (setEqualizerPreamp,
    // setEqualizerBand, applyEqualizerState without a preset) change them; a
    // preset's values are the test's to fill in.
    bool initializeResult = true;
    bool casting = true;        // supportsCasting
    bool confirmCasting = true; // castToRenderer/stopCasting emit castingChanged
    QStringList presetNames;
    QList<int> bandFrequencies;
    float preamp = 0.0f;
    QList<float> bandAmps; // equalizerBandAmp(i); 0 past the end
    double share = -1;     // positionShare(); setPositionShare sets it too
    // libVLC's events reach the GUI thread queued, and a stop drops none of
    // them: from 0 on, each stop is followed by a position report of these
    // seconds, queued as such a late event is.
    double lateReportSec = -1;

    // The state the operations leave behind.
    bool initialized = false;
    bool shutDown = false;
    bool playing = false;
    bool paused = false;
    bool videoHidden = false;
    int volume = 100;
    bool muted = false;
    QString url;
    QStringList mediaOptions;
    QString castTarget;

    // Every call in order, queries included; `calls(name)` only those of one operation.
    mutable QList<Call> log;
    QList<Call> calls(const QString &name) const;
    int count(const QString &name) const { return int(calls(name).size()); }
    void clearLog() { log.clear(); }

    // The engine's own announcements, in the order libVLC's engine makes them.
    void announcePlaying();                           // pausedChanged(false), bufferingChanged(false), playingStarted()
    void announceRenderers(const QStringList &names); // renderersChanged

    bool initialize() override;
    void shutdown() override;
    bool isPlaying() const override { return playing; }
    bool supportsCasting() const override { return casting; }
    // A plain widget stands in for the video widget, made on first use as a
    // child of the engine's parent when that is a widget, as the real one is.
    QWidget *videoWidget() const override;
    void setVideoHidden(bool hidden) override;
    void hideVideo() override;
    void repaintVideo() override;
    void play(const QString &url, const QStringList &mediaOptions) override;
    void stop() override;
    void stopForShutdown() override;
    void togglePause() override;
    void setVolume(int percent) override;
    void setMuted(bool muted) override;
    void toggleMute() override;
    void setPosition(double seconds) override;
    double positionShare() const override { return share; }
    void setPositionShare(double value) override;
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
    void setLivePresentation(bool live) override;

private:
    void record(const QString &name, const QVariantList &args = {}) const;

    mutable QPointer<QWidget> m_videoWidget;
};

} // namespace testsupport
