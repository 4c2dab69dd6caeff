#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "player/ui/cards/cardfamily.h"

namespace player {

struct MediaSettings;
class VideoSettingsOverlay;

// What the video settings card does, with its equalizer: the live copy of the
// scope's stored settings (aspect, picture, deinterlacing, equalizer), what
// the card's controls change on the surface, and saving or restoring them.
class SettingsCards : public CardFamily {
    Q_OBJECT

public:
    SettingsCards(PlayerOverlayHost *host, PlayerFrame *frame, PlaybackController *playback, VideoSurface *surface,
                  QObject *parent = nullptr);

    // Wires the host's video settings card (once it is built).
    void connectCards();

    void setSettingsScope(const QString &scope);
    QString settingsScope() const { return m_settingsScope; }
    void applyMediaSettingsToEngine();
    QStringList deinterlaceMediaOptions() const;
    // Opens or closes the video settings card.
    void toggleVideoSettings();

private:
    void loadMediaSettings();
    void setLiveMediaSettings(const MediaSettings &settings);
    MediaSettings currentMediaSettings() const;
    void syncVideoSettingsCard();
    void refreshEqualizerPanel();
    void syncEqualizerFromEngine();
    void applyEqualizerToEngine();
    void switchEqualizerOnForEdit();
    void onEqualizerPresetSelected(int index);
    void onEqualizerPreampChanged(float db);
    void onEqualizerBandChanged(int band, float db);
    void onSaveMediaSettings();
    void onRestoreMediaDefaults();

    VideoSettingsOverlay *m_videoSettings = nullptr;

    // The live copy of the scope's stored video settings.
    QString m_settingsScope;
    QString m_aspectRatio;
    bool m_videoAdjustEnabled = false;
    QHash<int, double> m_videoAdjust;
    QString m_deinterlaceMode;
    int m_deinterlaceState = -1;
    bool m_equalizerEnabled = false;
    int m_equalizerPreset = 0;
    float m_equalizerPreamp = 0.0f;
    QList<float> m_equalizerBands;
};

} // namespace player
