#pragma once

#include <QString>

#include "xui/layerwidget.h"

namespace xui {

class Button;
class ColorSchemePicker;
class DialogHeader;
class GappedComboBox;
class Text;

// The first-run dialog: a greeting and the three choices a person makes before
// anything else, the interface language, the theme and the accent colour. Each
// choice is applied and saved the moment it is made, so the window changes
// under the dialog; only Continue marks onboarding as finished. Escape closes it
// without that mark.
class WelcomeDialog : public LayerWidget {
    Q_OBJECT

public:
    explicit WelcomeDialog(QWidget *parent = nullptr);

    // "app/onboarding_done"; false when absent.
    static bool onboardingDone();

private:
    void buildUi();
    void populateLanguages();
    void populateThemes();
    void syncFromCurrent();
    void retranslate();
    void resetToDefaults();
    void applyLanguage(const QString &code);

    void onLanguageChosen();
    void onThemeChosen();
    void finishOnboarding();

    DialogHeader *m_header = nullptr;
    Text *m_subtitle = nullptr;
    Text *m_languageLabel = nullptr;
    Text *m_themeLabel = nullptr;
    Text *m_accentLabel = nullptr;
    GappedComboBox *m_languageBox = nullptr;
    GappedComboBox *m_themeBox = nullptr;
    ColorSchemePicker *m_accentPicker = nullptr;
    Button *m_resetButton = nullptr;
    Button *m_continueButton = nullptr;
    // While the dialog fills or selects items itself, the change handlers do nothing.
    bool m_syncing = false;
};

} // namespace xui
