/*
 * Lets the user pick language, theme and accent colour at first start, and applies each choice at
 * once instead of on Continue. The boxes and the picker call handlers that change the running
 * program; m_syncing silences these while code, not the user, moves a selection. syncFromCurrent()
 * copies the active settings into the controls, and retranslate() refills the theme box whenever
 * the language changes. finishOnboarding() stores the flag that onboardingDone() reads.
 */
#include "app/welcomedialog.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>

#include "app/appsettings.h"
#include "i18n/i18n.h"
#include "settings/settingsfile.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/colorschemepicker.h"
#include "xui/dialogheader.h"
#include "xui/gappedcombobox.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kWelcomeDialogMinimumWidth = 460;
constexpr int kWelcomeDialogMaximumWidth = 520;
constexpr int kComboWidth = 220;
constexpr int kComboHeight = 36;
constexpr int kComboIconSide = 14;
constexpr int kComboPopupGap = 6;

const QString kSystemTheme = QStringLiteral("system");

void styleCombo(GappedComboBox *box)
{
    box->setCursor(Qt::PointingHandCursor);
    box->setFixedWidth(kComboWidth);
    box->setIconSize(QSize(kComboIconSide, kComboIconSide));
    theme::bindStyleSheet(box, [] { return theme::comboBoxStyleSheet(); });
    // The popup list is a view of its own, so it is given the font separately.
    const auto applyFont = [box] {
        box->setFont(typography::body());
        box->view()->setFont(typography::body());
    };
    applyFont();
    theme::onAppearanceChanged(box, applyFont);
    box->setMinimumHeight(kComboHeight);
    box->setPopupGap(kComboPopupGap);
}

// Selects the item whose data is the value; nothing changes when there is none.
bool selectData(GappedComboBox *box, const QString &value)
{
    // findData() gives -1 for an unknown value. The selection then stays as it was and the caller
    // decides on a fallback.
    const int index = box->findData(value);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

} // namespace

WelcomeDialog::WelcomeDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("WelcomeDialog"));
    setMinimumWidth(kWelcomeDialogMinimumWidth);
    setMaximumWidth(kWelcomeDialogMaximumWidth);
    buildUi();

    // Filling an empty box changes its current index; that must apply nothing.
    m_syncing = true;
    populateLanguages();
    populateThemes();
    m_syncing = false;

    // Filling the boxes left an arbitrary item selected, so the active settings are chosen now.
    // retranslate() fills the theme box a second time and carries that choice over.
    syncFromCurrent();
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// A missing entry counts as false, so a fresh installation is reported as not yet done.
bool WelcomeDialog::onboardingDone()
{
    settings::holdParsedFile();
    return QSettings().value(QLatin1String(app::keys::kOnboardingDone), false).toBool();
}

void WelcomeDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/palette.svg"));
    // Without a close button, the header offers no way past Continue.
    m_header->setCloseVisible(false);
    m_dragHandle = m_header;
    layout->addWidget(m_header);

    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(24, 8, 24, 20);
    contentLayout->setSpacing(16);
    m_subtitle = new Text(QString(), Text::Body, Text::Tertiary, content);
    m_subtitle->setWordWrap(true);
    contentLayout->addWidget(m_subtitle);

    m_languageLabel = new Text(QString(), Text::BodyStrong, content);
    m_languageBox = new GappedComboBox(content);
    styleCombo(m_languageBox);
    contentLayout->addWidget(m_languageLabel);
    contentLayout->addWidget(m_languageBox, 0, Qt::AlignLeft);

    m_themeLabel = new Text(QString(), Text::BodyStrong, content);
    m_themeBox = new GappedComboBox(content);
    styleCombo(m_themeBox);
    contentLayout->addWidget(m_themeLabel);
    contentLayout->addWidget(m_themeBox, 0, Qt::AlignLeft);

    m_accentLabel = new Text(QString(), Text::BodyStrong, content);
    m_accentPicker = new ColorSchemePicker(content);
    contentLayout->addWidget(m_accentLabel);
    contentLayout->addWidget(m_accentPicker, 0, Qt::AlignLeft);
    layout->addWidget(content);

    auto *footer = new QWidget(this);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 0, 24, 20);
    footerLayout->setSpacing(8);
    m_resetButton = new Button(QString(), Button::Ghost, Button::Small, footer);
    m_continueButton = new Button(QString(), Button::Primary, Button::Small, footer);
    m_continueButton->setDefault(true);
    footerLayout->addWidget(m_resetButton);
    footerLayout->addStretch();
    footerLayout->addWidget(m_continueButton);
    layout->addWidget(footer);

    connect(m_languageBox, &QComboBox::currentIndexChanged, this, &WelcomeDialog::onLanguageChosen);
    connect(m_themeBox, &QComboBox::currentIndexChanged, this, &WelcomeDialog::onThemeChosen);
    // The picker reports changes made through setValue() to the same handler, so the flag is
    // checked here as in the two box handlers.
    connect(m_accentPicker, &ColorSchemePicker::valueChanged, this, [this](theme::scheme::Id id) {
        if (!m_syncing)
            theme::setScheme(id);
    });
    connect(m_resetButton, &QPushButton::clicked, this, &WelcomeDialog::resetToDefaults);
    connect(m_continueButton, &QPushButton::clicked, this, &WelcomeDialog::finishOnboarding);
}

// Needed only once: the names do not depend on the interface language, so retranslate() leaves
// this box alone. Each item carries its language code as data, which selectData() searches for.
void WelcomeDialog::populateLanguages()
{
    m_languageBox->clear();
    // The languages' own English names, never translated.
    const QList<i18n::Language> languages = i18n::availableLanguages();
    for (const i18n::Language &language : languages)
        m_languageBox->addImageItem(language.flagIcon, language.englishName, language.code);
}

// Adds one item per theme record with its id as data, then "System" as the last one. Other methods
// rely on that position when they fall back to count() - 1. The labels use the "SettingsDialog"
// translation context, so they need no entries under this class.
void WelcomeDialog::populateThemes()
{
    m_themeBox->clear();
    // The names as the settings dialog shows them.
    for (int i = 0; i < theme::themeCount(); ++i) {
        const theme::Theme *record = theme::themeAt(i);
        m_themeBox->addSvgItem(QString::fromLatin1(record->icon),
                               QCoreApplication::translate("SettingsDialog", record->name),
                               QString::fromLatin1(record->id));
    }
    m_themeBox->addSvgItem(QStringLiteral(":/icons/monitor.svg"),
                           QCoreApplication::translate("SettingsDialog", "System"), kSystemTheme);
}

// Brings the controls in line with the active settings without applying anything. A language that
// is not in the box leaves its selection alone, while an unknown theme falls back to "System".
void WelcomeDialog::syncFromCurrent()
{
    m_syncing = true;
    selectData(m_languageBox, i18n::currentLanguage());
    if (!selectData(m_themeBox, theme::currentThemeId()))
        m_themeBox->setCurrentIndex(m_themeBox->count() - 1);
    m_accentPicker->setValue(theme::currentScheme());
    m_syncing = false;
}

void WelcomeDialog::retranslate()
{
    m_header->setTitle(tr("Welcome to Ombrix Player"));
    m_subtitle->setText(tr("Choose your language and appearance. You can change these anytime in Settings."));
    m_languageLabel->setText(tr("Language"));
    m_themeLabel->setText(tr("Theme"));
    m_accentLabel->setText(tr("Accent color"));
    m_resetButton->setText(tr("Reset to defaults"));
    m_continueButton->setText(tr("Continue"));

    // The theme names follow the language; the selection stays.
    m_syncing = true;
    // Read before populateThemes() clears the box, or the choice would be lost. The id is kept
    // rather than the label, because the label changes with the language.
    const QString selected = m_themeBox->currentData().toString();
    populateThemes();
    if (!selectData(m_themeBox, selected))
        m_themeBox->setCurrentIndex(m_themeBox->count() - 1);
    m_syncing = false;
}

void WelcomeDialog::onLanguageChosen()
{
    if (m_syncing)
        return;
    applyLanguage(m_languageBox->currentData().toString());
}

void WelcomeDialog::onThemeChosen()
{
    if (m_syncing)
        return;
    theme::setTheme(m_themeBox->currentData().toString());
}

// Stores the code before switching. The switch leads back into retranslate(), which refills the
// theme box but not the language box whose signal may be running.
void WelcomeDialog::applyLanguage(const QString &code)
{
    settings::writeValue(QLatin1String(app::keys::kLanguage), code);
    // Retranslates the whole interface, this dialog included.
    i18n::setLanguage(code);
}

// Moves all controls silently first and then applies each default once. Without the flag, every
// moved control would apply its value too.
void WelcomeDialog::resetToDefaults()
{
    const QString code = i18n::systemLanguage();
    m_syncing = true;
    selectData(m_languageBox, code);
    selectData(m_themeBox, kSystemTheme);
    m_accentPicker->setValue(theme::scheme::Id(0));
    // The flag is a plain bool that retranslate() also clears, so applyLanguage() has to come
    // after this block, not inside it.
    m_syncing = false;

    applyLanguage(code);
    theme::setTheme(kSystemTheme);
    theme::setScheme(theme::scheme::Id(0));
}

void WelcomeDialog::finishOnboarding()
{
    // Written before the dialog ends, so code that continues after done(1) already finds the flag
    // set.
    settings::writeValue(QLatin1String(app::keys::kOnboardingDone), true);
    done(1);
}

} // namespace xui
