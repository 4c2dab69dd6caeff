#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "player/ui/cards/overlaycard.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace xui {
class GappedComboBox;
class IconButton;
class TabBar;
} // namespace xui

namespace player {

class EqualizerPanel;
class VlcSeekBar;

// The card in which the user adjusts the picture and the sound of the stream
// that plays: aspect ratio, picture adjustment, deinterlacing and the audio
// equalizer, on four tabs. It applies nothing itself: every choice leaves as a
// signal, and the player fills it through silent setters each time it opens it.
// Its header saves the choices for the playlist or restores the defaults. It
// closes after 10 s without activity over it (the timer "inactivityTimer"); the
// "Saved" hint goes 1100 ms after the last showAppliedHint ("appliedHintTimer").
class VideoSettingsOverlay : public OverlayCard {
    Q_OBJECT

public:
    explicit VideoSettingsOverlay(QWidget *parent = nullptr);

    // Silent setters: no signal, no restart of the inactivity timer.
    // A ratio outside the nine buttons checks "Default".
    void setAspectRatio(const QString &ratio);
    // Sliders at 100 × the factor, 100 for an option not in the table.
    void setVideoAdjust(const QHash<int, double> &values);
    // A state or filter not offered selects "Auto".
    void setDeinterlace(int state, const QString &mode);
    void setEqualizerPresets(const QStringList &names);
    // The engine's band centre frequencies in Hz.
    void setEqualizerBands(const QList<int> &frequenciesHz);
    void setEqualizerState(bool enabled, const QList<float> &bandsDb, float preampDb);
    void setEqualizerEnabled(bool enabled);
    // A negative index shows "Custom".
    void setEqualizerPreset(int index);

    // Shows "Saved" until 1100 ms after the last call.
    void showAppliedHint();

    // 500 × 260 up to 600 × 320 (times the scale) as the player grows, never
    // larger than the area.
    void fitToSize(const QSize &available) override;

    // The ratio each aspect button sends, in button order ("" for "Default").
    QStringList aspectRatios() const { return m_aspectRatios; }
    QList<QPushButton *> aspectButtons() const { return m_aspectButtons; }
    VlcSeekBar *adjustSlider(int option) const { return m_adjustSliders.value(option); }
    QLabel *adjustLabel(int option) const { return m_adjustLabels.value(option); }
    QLabel *appliedHint() const { return m_appliedHint; }

signals:
    void aspectRatioSelected(const QString &ratio);
    void videoAdjustChanged(int option, double value);
    void adjustEnabledRequested();
    void deinterlaceChanged(int state, const QString &mode);
    void equalizerEnabledToggled(bool on);
    void equalizerPresetSelected(int index);
    void equalizerPreampChanged(float db);
    void equalizerBandChanged(int band, float db);
    void saveRequested();
    void restoreDefaultsRequested();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void onShown() override;
    void onHidden() override;
    void onMetricsChanged() override;

private:
    QWidget *buildAspectPage();
    QWidget *buildPicturePage();
    QWidget *buildDeinterlacePage();
    QWidget *buildEqualizerPage();
    void addAdjustRow(QVBoxLayout *page, int option, int maximum, int start);
    void emitDeinterlace();
    void applyAspectStyle();
    void applyComboStyle();
    void retranslateUi();
    void restartInactivity();

    QVBoxLayout *m_cardLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    xui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    QButtonGroup *m_aspectGroup = nullptr;
    QList<QPushButton *> m_aspectButtons;
    xui::GappedComboBox *m_deinterlaceStateCombo = nullptr;
    xui::GappedComboBox *m_deinterlaceModeCombo = nullptr;
    QLabel *m_deinterlaceLabel = nullptr;
    QLabel *m_filterLabel = nullptr;
    QStringList m_aspectRatios;
    EqualizerPanel *m_equalizerPanel = nullptr;
    xui::IconButton *m_resetButton = nullptr;
    xui::IconButton *m_saveButton = nullptr;
    QLabel *m_appliedHint = nullptr;
    QTimer *m_appliedHintTimer = nullptr;
    QTimer *m_inactivityTimer = nullptr;
    QHash<int, VlcSeekBar *> m_adjustSliders;
    QHash<int, QLabel *> m_adjustLabels;
};

} // namespace player
