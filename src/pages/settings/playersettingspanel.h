#pragma once

#include <functional>

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include "pages/settings/accountrows.h"
#include "player/engine/engineconfig.h"
#include "player/engine/subtitlestyle.h"

class QAbstractButton;
class QLabel;
class QLayout;

namespace xui {

class ColorPickerField;
class GappedComboBox;
class IconButton;
class KeyValueEditor;
class Section;
class StepperField;
class SubtitlePreview;
class Text;
class ToggleSwitch;

// The "Player settings" tab: the custom subtitle look (application-wide, applied
// when the engine starts, so saving it offers a restart), the libVLC options every
// stream of the playlist receives, and live reconnect (application-wide, read
// again at every interruption). Each card stores its own values on its own Save.
class PlayerSettingsPanel : public QWidget {
    Q_OBJECT

public:
    struct ComboOption {
        int value;
        const char *text; // English source text, translated when shown
    };
    static const ComboOption sizeOptions[5];
    static const ComboOption outlineOptions[4];
    static const ComboOption backgroundOptions[4];

    // The timer on the application object that quits 200 ms after a restart began.
    static constexpr char kQuitTimerName[] = "playerSettingsRestartQuitTimer";

    // Starts a new instance of the program; true when it started. Tests put their
    // own in; the program uses platform::restartApp.
    using Restarter = std::function<bool()>;

    using Entries = QList<QPair<QString, QString>>;

    explicit PlayerSettingsPanel(QWidget *parent = nullptr);

    void loadPlaylist(const QString &publicId);
    void updatePerStreamPending();
    void retranslateUi();
    void setRestarter(Restarter restarter);

    static void retranslateFooter(QAbstractButton *save, QAbstractButton *restore, QLabel *pendingLabel);

    // For tests and the settings view.
    QString publicId() const { return m_publicId; }
    const account::CardSaveFooter &appearanceFooter() const { return m_appearanceFooter; }
    const account::CardSaveFooter &perStreamFooter() const { return m_perStreamFooter; }
    const account::CardSaveFooter &reconnectFooter() const { return m_reconnectFooter; }
    player::SubtitleStyle savedStyle() const { return m_savedStyle; }
    Entries savedPerStreamOptions() const { return m_savedPerStreamOptions; }
    player::LiveReconnectSettings savedReconnect() const { return m_savedReconnect; }
    bool fontFamiliesLoaded() const { return m_fontFamiliesLoaded; }
    player::SubtitleStyle styleFromForm() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RowTexts {
        Text *title = nullptr;
        Text *description = nullptr;
        IconButton *info = nullptr;
    };

    void buildAppearanceForm();
    GappedComboBox *makeCombo(QWidget *parent, bool smallIcons);
    void applyStyleToForm(const player::SubtitleStyle &style);
    void updatePreview();
    void updateAppearancePending();
    void updateLiveReconnectPending();
    void onAppearanceEdited();
    void setAppearanceFormEnabled(bool enabled);
    void setReconnectStepsEnabled(bool enabled);
    void saveAppearance();
    void restoreAppearanceDefaults();
    // Whether a write failed since the count failedBefore; if so, says so in a toast.
    bool reportFailedSave(int failedBefore);
    void askForRestart();
    void savePerStreamOptions();
    void restorePerStreamDefaults();
    void saveLiveReconnect();
    void restoreLiveReconnectDefaults();
    player::LiveReconnectSettings reconnectFromForm() const;
    void ensureFontFamiliesLoaded();
    void populateFontCombo();
    void populateSizeCombo();
    void populateOutlineCombo();
    void populateBackgroundCombo();

    QString m_publicId;
    Section *m_appearanceSection = nullptr;
    Section *m_playbackSection = nullptr;
    RowTexts m_customStylingRow;
    RowTexts m_fontRow;
    RowTexts m_sizeRow;
    RowTexts m_textColorRow;
    RowTexts m_outlineRow;
    RowTexts m_outlineColorRow;
    RowTexts m_backgroundRow;
    RowTexts m_backgroundColorRow;
    Text *m_previewLabel = nullptr;
    RowTexts m_perStreamRow;
    QLayout *m_appearanceBodyLayout = nullptr;
    QWidget *m_appearanceBody = nullptr;
    bool m_appearanceFormBuilt = false;
    bool m_fontFamiliesLoaded = false;
    QWidget *m_appearanceForm = nullptr;
    ToggleSwitch *m_customStylingSwitch = nullptr;
    SubtitlePreview *m_preview = nullptr;
    GappedComboBox *m_fontCombo = nullptr;
    GappedComboBox *m_sizeCombo = nullptr;
    ColorPickerField *m_textColorPicker = nullptr;
    GappedComboBox *m_outlineCombo = nullptr;
    ColorPickerField *m_outlineColorPicker = nullptr;
    GappedComboBox *m_backgroundCombo = nullptr;
    ColorPickerField *m_backgroundColorPicker = nullptr;
    KeyValueEditor *m_perStreamEditor = nullptr;
    account::CardSaveFooter m_appearanceFooter;
    account::CardSaveFooter m_perStreamFooter;
    Section *m_reconnectSection = nullptr;
    RowTexts m_reconnectRow;
    StepperField *m_attemptsStepper = nullptr;
    RowTexts m_attemptsRow;
    StepperField *m_delayStepper = nullptr;
    RowTexts m_delayRow;
    ToggleSwitch *m_reconnectSwitch = nullptr;
    account::CardSaveFooter m_reconnectFooter;
    player::SubtitleStyle m_savedStyle;
    Entries m_savedPerStreamOptions;
    player::LiveReconnectSettings m_savedReconnect;
    Restarter m_restarter;
};

} // namespace xui
