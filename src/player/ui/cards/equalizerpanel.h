#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace xui {
class ToggleSwitch;
}

namespace player {

class EqBandSlider;

// The equalizer page of the video settings card: an on/off switch, a preset
// stepper (previous, name, next) and a row of vertical dB sliders, the preamp
// first ("Pre") and then one per band labelled with its centre frequency. It
// knows nothing of the audio engine: the card hands it the engine's preset
// names, band frequencies and current state through silent setters, and only
// the user's own actions emit.
class EqualizerPanel : public QWidget {
    Q_OBJECT

public:
    explicit EqualizerPanel(QWidget *parent = nullptr);

    // Keeps the current index when it still names a preset, else goes to 0;
    // with names a negative index becomes 0 too, so set the index afterwards.
    void setPresetNames(const QStringList &names);
    // A negative index means hand-set bands and shows "Custom".
    void setPresetIndex(int index);
    // Rebuilds the sliders, all at 0 dB, unless the list is empty or is the
    // one already shown.
    void setBandFrequencies(const QList<int> &frequenciesHz);
    // Missing band values show 0 dB; values past the last band are ignored.
    void applyState(bool enabled, const QList<float> &bandsDb, float preampDb);
    void setEnabledState(bool enabled);

    int presetIndex() const { return m_presetIndex; }
    QStringList presetNames() const { return m_presetNames; }
    QList<int> bandFrequencies() const { return m_bandFrequencies; }
    // Null until the first band list.
    QList<EqBandSlider *> bandSliders() const { return m_bandSliders; }
    QLabel *presetLabel() const { return m_presetLabel; }

    void retranslateUi();

signals:
    void enabledToggled(bool on);
    void presetSelected(int index);
    void preampChanged(float db);
    void bandChanged(int band, float db);

private:
    void selectPreset(int index, bool notify);
    void clearBands();
    void applyButtonStyle();
    // A slider over its caption, added to the row; captionOut receives the caption.
    EqBandSlider *addColumn(const QString &caption, QLabel **captionOut = nullptr);
    QString preampCaption() const;

    xui::ToggleSwitch *m_enabledSwitch = nullptr;
    QLabel *m_enabledLabel = nullptr;
    QPushButton *m_prevButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QLabel *m_presetLabel = nullptr;
    QHBoxLayout *m_bandsLayout = nullptr;
    EqBandSlider *m_preampSlider = nullptr;
    QLabel *m_preampCaption = nullptr;
    QList<EqBandSlider *> m_bandSliders;
    QList<int> m_bandFrequencies;
    QStringList m_presetNames;
    int m_presetIndex = 0;
};

} // namespace player
