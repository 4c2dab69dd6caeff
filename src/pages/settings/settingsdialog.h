#pragma once

#include <functional>

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

#include "account/apiclient.h"
#include "xui/layerwidget.h"

class QComboBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class QVBoxLayout;

namespace xui {

class Button;
class ColorSchemePicker;
class DialogHeader;
class IconButton;
class KeyValueEditor;
class Section;
class Text;
class TextField;
class ToggleSwitch;

// The common font and height of a settings combo box; a null box is ignored.
void styleSettingsCombo(QComboBox *box);

// The application-wide settings: a sidebar of five panes (general, appearance,
// image cache, playback, parental control) over a footer with Cancel and Apply.
// Opening it loads every control from the stored settings (being shown again under
// a closed layer or after the window was minimised keeps the edits); Apply stores
// them all and pushes them to the services that use them. The parental actions store at
// once. The main window owns one instance and connects the two links upwards: the
// account client (for the parental e-mail) and the window-size reset.
class SettingsDialog : public LayerWidget {
    Q_OBJECT
public:
    // Seams for tests; the program passes the defaults.
    struct Options {
        // The folder holding the "vlc-<version>" engine folders; empty: the one
        // beside the program.
        QString engineRoot;
        // Starts a new instance of the program; empty: platform::restartApp.
        std::function<bool()> restart;
    };

    explicit SettingsDialog(QWidget *parent = nullptr);
    SettingsDialog(QWidget *parent, const Options &options);
    ~SettingsDialog() override;

    // Makes row current in the sidebar (0 general, 1 appearance, 2 cache,
    // 3 playback, 4 parental control); any other value does nothing.
    void openPane(int row);
    int currentPane() const;

    // The signed-in user's account client; null while nobody is signed in.
    void setAccountClient(ApiClient *client);

    // Apply with the controls as they stand (what the Apply button does).
    void applySettings();

signals:
    // After every Apply, once everything is stored, before the restart question;
    // also after an Apply whose writes failed: the services hold the values for
    // this session, and the dialog keeps them pending.
    void settingsApplied();
    // Apply after "Restore defaults" of the appearance pane: the window returns to
    // its default size. The stored geometry is removed before this is emitted.
    void windowGeometryResetRequested();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

public:
    // The untranslated label of a fixed choice, so a language switch can word it again.
    static constexpr int kChoiceSourceRole = Qt::UserRole + 120;

private:
    // What addRow keeps per row so that a language change can translate it again.
    struct RowTexts {
        QLabel *title = nullptr;
        QLabel *description = nullptr;
        IconButton *info = nullptr;
        const char *titleSource = nullptr;
        const char *descriptionSource = nullptr;
        const char *infoSource = nullptr;
    };

    void buildFrame();
    void addNavItem(const char *name, const QString &iconPath);
    void renderNavIcons();
    void addRow(QVBoxLayout *layout, const char *title, const char *description, QWidget *control, bool divider,
                const char *info = nullptr);
    QWidget *makeScrollPane(QWidget *content);
    QComboBox *makeCombo(const char *objectName);
    void markDirty();
    void connectChangeTracking();
    void updateEngineDependentControls();
    void loadSettings();
    void retranslateUi();

    // The panes, in sidebar order.
    QWidget *buildGeneralPane();
    QWidget *buildAppearancePane();
    QWidget *buildCachePane();
    QWidget *buildPlaybackPane();
    QWidget *buildParentalPane();

    // Appearance.
    void populateThemeBox(QComboBox *box);
    void populateLanguageBox();
    void selectLanguage(const QString &code);
    void selectCurrentLanguage();
    void restoreAppearanceDefaults();

    // Playback.
    void restoreEngineDefaults();
    void askForRestart();

    // Parental control.
    void showParentalSummary();
    void showParentalEditor();
    void saveParentalPassword();
    void emailParentalPassword();
    void removeParentalPassword();
    void onParentalEmailAnswered(quint64 request, bool sent, const ApiClient::Error &error);

    Options m_options;
    QList<RowTexts> m_rowTexts;
    QListWidget *m_navList = nullptr;
    QStackedWidget *m_paneStack = nullptr;
    QComboBox *m_ramCombo = nullptr;
    QComboBox *m_diskCombo = nullptr;
    QComboBox *m_languageCombo = nullptr;
    Section *m_generalSection = nullptr;
    Section *m_appearanceSection = nullptr;
    Section *m_cacheSection = nullptr;
    Section *m_playbackSection = nullptr;
    Section *m_parentalSection = nullptr;
    Text *m_themeLabel = nullptr;
    Text *m_accentLabel = nullptr;
    Text *m_languageLabel = nullptr;
    Text *m_globalParamsTitle = nullptr;
    Text *m_globalParamsHint = nullptr;
    Text *m_rendererValue = nullptr;
    Button *m_restoreEngineDefaultsButton = nullptr;
    Button *m_restoreAppearanceDefaultsButton = nullptr;
    QComboBox *m_engineCombo = nullptr;
    QComboBox *m_colorSpaceCombo = nullptr;
    QComboBox *m_colorRangeCombo = nullptr;
    QComboBox *m_logLevelCombo = nullptr;
    Text *m_colorFormatValue = nullptr;
    KeyValueEditor *m_globalParamsEditor = nullptr;
    QString m_loadedEngineVersion;
    QString m_loadedColorSpace;
    QString m_loadedColorRange;
    QString m_loadedLogLevel;
    QList<QPair<QString, QString>> m_loadedGlobalParams;
    ToggleSwitch *m_closeToTrayToggle = nullptr;
    ToggleSwitch *m_confirmQuitToggle = nullptr;
    ToggleSwitch *m_singleInstanceToggle = nullptr;
    ToggleSwitch *m_screenshotToggle = nullptr;
    ToggleSwitch *m_castToggle = nullptr;
    QWidget *m_confirmQuitRow = nullptr;
    QWidget *m_castRow = nullptr;
    bool m_loadedCastEnabled = false;
    QComboBox *m_themeCombo = nullptr;
    ColorSchemePicker *m_accentPicker = nullptr;
    bool m_resetWindowGeometryPending = false;
    QWidget *m_parentalSummary = nullptr;
    QWidget *m_parentalExtraRows = nullptr;
    QWidget *m_parentalEditor = nullptr;
    Button *m_parentalPasswordButton = nullptr;
    TextField *m_currentPasswordField = nullptr;
    TextField *m_newPasswordField = nullptr;
    TextField *m_confirmPasswordField = nullptr;
    Button *m_parentalSaveButton = nullptr;
    Button *m_parentalCancelButton = nullptr;
    Button *m_parentalEmailButton = nullptr;
    Button *m_parentalRemoveButton = nullptr;
    Button *m_applyButton = nullptr;
    Button *m_cancelButton = nullptr;
    DialogHeader *m_dialogHeader = nullptr;
    bool m_dirty = false;
    // The last Apply could not write the file: the next writes every choice.
    bool m_applyFailed = false;
    bool m_loading = false;
    // Set when the dialog closes (hidden off its host's stack) or moves to another
    // host, so that the next show, the one that opens it, loads the stored values;
    // a show under a layer that closed or after a restore from minimised keeps
    // what was edited.
    bool m_loadOnShow = true;
    // The account client and the e-mail requests this dialog is waiting for: only
    // their own answers show a notice.
    QPointer<ApiClient> m_accountClient;
    QSet<quint64> m_pendingParentalEmails;
};

} // namespace xui
