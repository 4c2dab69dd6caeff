// The five panes of the settings dialog and the parental password's actions.
#include "pages/settings/settingsdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/settings/settingsdialog_p.h"
#include "player/engine/engineconfig.h"
#include "player/engine/vlcvideowidget.h"
#include "settings/prefs.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/colorschemepicker.h"
#include "xui/divider.h"
#include "xui/gappedcombobox.h"
#include "xui/keyvalueeditor.h"
#include "xui/messagedialog.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

// Builds the widget trees of the five panes and handles the buttons that belong to them. Each
// builder makes a content widget with one section, fills its card mostly through addRow, keeps the
// controls in members for the rest of the dialog, and returns the content wrapped by
// makeScrollPane. Choice boxes carry the value to be stored as item data beside the visible label.
// The two restore actions change controls and mark the dialog dirty, leaving the storing to Apply,
// while the parental actions write through prefs at once. The parental pane switches between a
// summary and an editor, and decides what to show by asking prefs anew.
constexpr int kPaneMargin = 24;
constexpr int kPaneSpacing = 20;
// Shared by the blocks built by hand and the dividers above them, so that both keep the same
// distance from the card's edges.
constexpr int kSettingsDialogPanesRowInset = 20;
// Every toast of this file gets this display time; in milliseconds, so 3000 is three seconds.
constexpr int kSettingsDialogPanesToastMs = 3000;
constexpr int kMaxGlobalParams = 20;

// The item data of the entry that populateThemeBox adds after the theme records.
// restoreAppearanceDefaults finds the entry by this same string, so both must keep using the
// constant.
const QString kSystemTheme = QStringLiteral("system");

// One choice of a box: the label, the value kept in the item data.
struct Choice {
    // The untranslated source text. It is marked with QT_TRANSLATE_NOOP in the tables and
    // translated only when addChoices puts it in a box.
    const char *label;
    // Goes into the box as a QString decoded from Latin-1, so a lookup with findData has to pass
    // text, also where the value looks like a number.
    const char *value;
};

// The image-cache sizes; their labels are shown as they stand.
struct SizeChoice {
    const char *label;
    // Goes into the box as an int, unlike the text values of Choice, so a lookup by size has to
    // pass a number.
    int megabytes;
};

// Nothing ties a label to its number, so a new entry must state both in agreement, counting 1024
// MB to the GB: "1 GB" goes with 1024, and "5 GB" in the disk table with 5 * 1024 = 5120.
constexpr SizeChoice kRamChoices[] = {{"128 MB", 128}, {"256 MB", 256}, {"512 MB", 512}, {"1 GB", 1024}};
constexpr SizeChoice kDiskChoices[] = {
    {"512 MB", 512}, {"1 GB", 1024}, {"2 GB", 2048}, {"5 GB", 5120}, {"10 GB", 10240}};

// These tables are constants, built before a translator can be installed, so the macro only marks
// the texts for extraction and tr() looks them up later. The context given to the macro must stay
// "xui::SettingsDialog", the one SettingsDialog::tr searches; under another context the labels
// would stay in English.
constexpr Choice kLogLevelChoices[] = {
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Off"), "0"},
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Errors only"), "1"},
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Errors and warnings"), "2"},
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Verbose"), "3"},
};
constexpr Choice kColorSpaceChoices[] = {
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Rec. 709"), "709"},
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Rec. 601"), "601"},
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Rec. 2020"), "2020"},
};
constexpr Choice kColorRangeChoices[] = {
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Limited"), "limited"},
    {QT_TRANSLATE_NOOP("xui::SettingsDialog", "Full"), "full"},
};

// The content widget of a pane with its section.
QVBoxLayout *paneLayout(QWidget *content)
{
    // Passing the widget to the constructor installs the layout on it and gives the widget
    // ownership, so callers only add to the returned pointer and never delete it.
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);
    layout->setSpacing(kPaneSpacing);
    return layout;
}

// Gives access to addSvgItem and addImageItem, which a plain QComboBox lacks. The cast is not
// checked at run time: the box must really be a GappedComboBox, otherwise the behaviour is
// undefined. The builders below pass boxes that come from makeCombo.
GappedComboBox *gapped(QComboBox *box)
{
    return static_cast<GappedComboBox *>(box);
}

// Fills a box from a fixed table. N is deduced from the array, so an entry added to the table is
// picked up without a count to maintain. Each item ends up with three things: the translated
// label, the value in the default data role, and the source label under kChoiceSourceRole.
template <size_t N>
void addChoices(QComboBox *box, const QString &icon, const Choice (&choices)[N])
{
    for (const Choice &choice : choices) {
        gapped(box)->addSvgItem(icon, SettingsDialog::tr(choice.label), QString::fromLatin1(choice.value));
        // The entry just added is the last one, so its index is count() - 1: after the first add
        // the count is 1 and the index 0. Without the source text a later language switch would
        // have only the already translated label to work from.
        box->setItemData(box->count() - 1, QString::fromUtf8(choice.label), SettingsDialog::kChoiceSourceRole);
    }
}

// The counterpart of addChoices for sizes. It keeps no source text under kChoiceSourceRole,
// because these labels stay the same in every language.
template <size_t N>
void addSizes(QComboBox *box, const QString &icon, const SizeChoice (&choices)[N])
{
    for (const SizeChoice &choice : choices)
        gapped(box)->addSvgItem(icon, QString::fromLatin1(choice.label), choice.megabytes);
}

} // namespace

// ---- General ------------------------------------------------------------------------

QWidget *SettingsDialog::buildGeneralPane()
{
    auto *content = new QWidget;
    QVBoxLayout *layout = paneLayout(content);
    m_generalSection = new Section(tr("Application"), QStringLiteral(":/icons/app-window.svg"), content);
    layout->addWidget(m_generalSection);
    QVBoxLayout *body = m_generalSection->cardLayout();

    // The switch is made without a parent; addRow places it in a row widget, which from then on
    // owns it. The other controls that are handed to addRow follow the same pattern.
    m_singleInstanceToggle = new ToggleSwitch;
    m_singleInstanceToggle->setObjectName(QStringLiteral("singleInstanceToggle"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Single instance"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Only allow one Ombrix Player window at a time."),
           m_singleInstanceToggle, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "When enabled, launching the app again brings the existing window "
                                                    "to the front instead of opening a second copy."));

    m_closeToTrayToggle = new ToggleSwitch;
    m_closeToTrayToggle->setObjectName(QStringLiteral("closeToTrayToggle"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Close to tray"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Hide to the notification area instead of quitting."),
           m_closeToTrayToggle, true,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "When enabled, pressing the X button minimises Ombrix Player to "
                                                    "the system tray. Use the tray icon menu to quit fully."));

    m_confirmQuitToggle = new ToggleSwitch;
    m_confirmQuitToggle->setObjectName(QStringLiteral("confirmQuitToggle"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Confirm before quit"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Ask before closing the app from the dashboard or playlist."),
           m_confirmQuitToggle, true,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Disabled automatically when 'Close to tray' is on, since the X "
                                                    "button won't actually quit and confirmation is unnecessary."));
    // Must come after addRow: until then the switch has no parent and this would store null, which
    // the lambda below would dereference. Keeping the row rather than the switch lets the title,
    // description and info button be greyed out together with it.
    m_confirmQuitRow = m_confirmQuitToggle->parentWidget();
    // Close to tray on means the confirmation row is disabled, off means it is enabled. Only the
    // row's enabled state changes; the confirmation switch keeps its value, so the user's choice
    // is back when close to tray is turned off again. The row follows the toggled signal alone, so
    // a change of the switch that emitted nothing would leave the row as it was.
    connect(m_closeToTrayToggle, &ToggleSwitch::toggled, this, [this](bool on) { m_confirmQuitRow->setEnabled(!on); });

    m_screenshotToggle = new ToggleSwitch;
    m_screenshotToggle->setObjectName(QStringLiteral("screenshotToggle"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Screenshot button"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Show a small capture button in the bottom-right corner."),
           m_screenshotToggle, true,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Clicking it hides the button, saves a PNG of the window to "
                                                    "Pictures/OmbrixPlayer, then restores the button."));

    // The stretch takes the spare height, so a short pane keeps its section at the top instead of
    // spreading it over the full height.
    layout->addStretch();
    return makeScrollPane(content);
}

// ---- Appearance ---------------------------------------------------------------------

QWidget *SettingsDialog::buildAppearancePane()
{
    auto *content = new QWidget;
    QVBoxLayout *layout = paneLayout(content);
    m_appearanceSection = new Section(tr("Appearance"), QStringLiteral(":/icons/palette.svg"), content);
    layout->addWidget(m_appearanceSection);
    QVBoxLayout *body = m_appearanceSection->cardLayout();
    QWidget *card = m_appearanceSection->card();

    m_themeCombo = makeCombo("themeCombo");
    populateThemeBox(m_themeCombo);
    // An id that is not in the box gives -1, and the last entry is taken instead, which
    // populateThemeBox makes the System one. With four themes the box has five entries, so -1
    // becomes index 4. The box has to be filled before this lookup.
    const int themeIndex = m_themeCombo->findData(theme::currentThemeId());
    m_themeCombo->setCurrentIndex(themeIndex >= 0 ? themeIndex : m_themeCombo->count() - 1);

    m_languageCombo = makeCombo("languageCombo");
    // Works on m_languageCombo and returns at once while that is null, so the box must have been
    // created first.
    populateLanguageBox();

    auto *boxesRow = new QWidget(card);
    auto *boxesLayout = new QHBoxLayout(boxesRow);
    boxesLayout->setContentsMargins(kSettingsDialogPanesRowInset, 12, kSettingsDialogPanesRowInset, 12);
    boxesLayout->setSpacing(24);
    // Stacks a caption over its box in a column of its own. Both columns are added with the same
    // stretch factor of 1, so theme and language share the width evenly.
    const auto addColumn = [boxesRow, boxesLayout](Text *caption, QComboBox *box) {
        auto *column = new QWidget(boxesRow);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(12);
        // The captions are created without a parent and the boxes come from makeCombo; from here
        // on the column owns both and deletes them with the pane.
        caption->setParent(column);
        box->setParent(column);
        columnLayout->addWidget(caption);
        // The alignment keeps the box at its own width; without it the layout would be free to
        // stretch the box across the column.
        columnLayout->addWidget(box, 0, Qt::AlignLeft);
        boxesLayout->addWidget(column, 1);
    };
    m_themeLabel = new Text(tr("Theme"), Text::BodyStrong);
    m_languageLabel = new Text(tr("Language"), Text::BodyStrong);
    addColumn(m_themeLabel, m_themeCombo);
    addColumn(m_languageLabel, m_languageCombo);
    body->addWidget(boxesRow);

    // The accent block is laid out by hand, with its picker under the caption, so the divider that
    // addRow can draw for a row has to be added separately here.
    auto *line = new Divider(card);
    line->setInset(kSettingsDialogPanesRowInset);
    body->addWidget(line);
    auto *accentBlock = new QWidget(card);
    auto *accentLayout = new QVBoxLayout(accentBlock);
    accentLayout->setContentsMargins(kSettingsDialogPanesRowInset, 12, kSettingsDialogPanesRowInset, 12);
    accentLayout->setSpacing(12);
    m_accentLabel = new Text(tr("Accent color"), Text::BodyStrong, accentBlock);
    m_accentPicker = new ColorSchemePicker(accentBlock);
    accentLayout->addWidget(m_accentLabel);
    accentLayout->addWidget(m_accentPicker, 0, Qt::AlignLeft);
    body->addWidget(accentBlock);

    // Connected after the boxes were filled and selected above, so building the pane does not run
    // these handlers. currentIndexChanged fires for changes made by code as well as by the user,
    // which is why populateLanguageBox and restoreAppearanceDefaults raise m_loading while they
    // move a selection.
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, [this] { markDirty(); });
    connect(m_accentPicker, &ColorSchemePicker::valueChanged, this, [this] { markDirty(); });
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, [this] { markDirty(); });

    m_restoreAppearanceDefaultsButton = new Button(tr("Restore defaults"), Button::Outline, Button::Small);
    m_restoreAppearanceDefaultsButton->setObjectName(QStringLiteral("restoreAppearanceDefaultsButton"));
    connect(m_restoreAppearanceDefaultsButton, &QPushButton::clicked, this, &SettingsDialog::restoreAppearanceDefaults);
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Customization"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "System theme, recommended window size, and Coral accent color."),
           m_restoreAppearanceDefaultsButton, true,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Sets theme to System, accent to Coral, and clears saved window "
                                                    "size. Changes apply when you press Apply."));

    layout->addStretch();
    return makeScrollPane(content);
}

// Refills the box with the theme records in their own order, then the System entry, each with its
// id as item data. Clearing loses the selection, so a caller has to select an entry again
// afterwards, as buildAppearancePane does.
void SettingsDialog::populateThemeBox(QComboBox *box)
{
    box->clear();
    for (int i = 0; i < theme::themeCount(); ++i) {
        const theme::Theme *record = theme::themeAt(i);
        // The names are looked up in the context "SettingsDialog", not in "xui::SettingsDialog"
        // that tr() uses in this class. A translation filed under the other context would not be
        // found here.
        gapped(box)->addSvgItem(QString::fromLatin1(record->icon),
                                QCoreApplication::translate("SettingsDialog", record->name),
                                QString::fromLatin1(record->id));
    }
    // Has to stay the last entry: both fallbacks for an id that is not found, in
    // buildAppearancePane and restoreAppearanceDefaults, select count() - 1 and mean this one.
    gapped(box)->addSvgItem(QStringLiteral(":/icons/monitor.svg"),
                            QCoreApplication::translate("SettingsDialog", "System"), kSystemTheme);
}

// Rebuilds the language list and selects the language in use. A selection that was made in the box
// but not applied is dropped, because the language is read from i18n and not from the box.
void SettingsDialog::populateLanguageBox()
{
    if (!m_languageCombo)
        return;
    // Refilling moves the selection; that is no change of the user's.
    const bool wasLoading = m_loading;
    // The earlier value is put back at the end rather than a plain false, so that a refill in the
    // middle of a load does not end the loading state too early.
    m_loading = true;
    const QString current = i18n::currentLanguage();
    m_languageCombo->clear();
    const QList<i18n::Language> languages = i18n::availableLanguages();
    for (const i18n::Language &language : languages) {
        // The languages' own English names, never translated.
        gapped(m_languageCombo)->addImageItem(language.flagIcon, language.englishName, language.code);
        // An unavailable language stays visible but cannot be picked by the user. The item flags
        // can only be changed on a QStandardItemModel; if the box had another kind of model the
        // cast would give null and the entry would stay enabled.
        if (!language.available) {
            if (auto *model = qobject_cast<QStandardItemModel *>(m_languageCombo->model())) {
                if (QStandardItem *item = model->item(m_languageCombo->count() - 1))
                    item->setEnabled(false);
            }
        }
    }
    // Needed after every refill, since clear() lost the selection. It runs while m_loading is
    // still raised, so the change it causes belongs to the refill.
    selectLanguage(current);
    m_loading = wasLoading;
}

// Selects the entry whose data is exactly this code, or the first entry if there is none, so that
// a non-empty box does not end up without a selection. It does not touch m_loading: a caller that
// does not want the move to count as an edit has to raise the flag itself.
void SettingsDialog::selectLanguage(const QString &code)
{
    if (!m_languageCombo)
        return;
    // The whole code has to match, including its case: "en" finds an entry with the data "en", but
    // neither "EN" nor "en_GB". No match gives -1, which the next line turns into 0.
    const int index = m_languageCombo->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_languageCombo->setCurrentIndex(index >= 0 ? index : 0);
}

// Puts the box back to the language in use, dropping a choice that was not applied. If that moves
// the selection, the change handler runs, because m_loading is left as it is.
void SettingsDialog::selectCurrentLanguage()
{
    selectLanguage(i18n::currentLanguage());
}

// Puts the defaults into the controls without storing anything; closing the dialog without Apply
// leaves the stored theme, accent and window size alone.
void SettingsDialog::restoreAppearanceDefaults()
{
    // Moving the theme and the accent can each trigger a change handler. With the flag raised they
    // count as one step, which the markDirty at the end reports once.
    m_loading = true;
    if (m_themeCombo) {
        // The same fallback as in buildAppearancePane: if the id were not found, the last entry
        // would be taken, which is the System one as well.
        const int index = m_themeCombo->findData(kSystemTheme);
        m_themeCombo->setCurrentIndex(index >= 0 ? index : m_themeCombo->count() - 1);
    }
    // Scheme 0 is what "Restore defaults" means for the accent, and the description of the row
    // calls it Coral. Reordering the schemes would make that text and this value disagree.
    if (m_accentPicker)
        m_accentPicker->setValue(theme::scheme::Id(0));
    // The window size has no control in the pane, so this flag carries the request until Apply.
    m_resetWindowGeometryPending = true;
    m_loading = false;
    // Called explicitly because the controls may already show the defaults, in which case they
    // emit no change while the window size reset is still waiting for Apply. m_loading is lowered
    // first, so this counts as an edit of the user's.
    markDirty();
}

// ---- Image cache --------------------------------------------------------------------

QWidget *SettingsDialog::buildCachePane()
{
    auto *content = new QWidget;
    QVBoxLayout *layout = paneLayout(content);
    m_cacheSection = new Section(tr("Image Cache"), QStringLiteral(":/icons/database.svg"), content);
    layout->addWidget(m_cacheSection);
    QVBoxLayout *body = m_cacheSection->cardLayout();

    m_ramCombo = makeCombo("ramCombo");
    // Only fills the box; which size is selected is decided when the stored settings are loaded
    // into the controls. The same goes for the disk box below.
    addSizes(m_ramCombo, QStringLiteral(":/icons/memory-stick.svg"), kRamChoices);
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Image cache size"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "RAM for images."), m_ramCombo, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "How much RAM to keep images in memory for instant display. "
                                                    "Higher = fewer disk reads when revisiting categories."));

    m_diskCombo = makeCombo("diskCombo");
    addSizes(m_diskCombo, QStringLiteral(":/icons/hard-drive.svg"), kDiskChoices);
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Disk cache limit"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Max disk space for images."), m_diskCombo, true,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Maximum disk space for downloaded images. Oldest files are "
                                                    "removed when the limit is reached."));

    layout->addStretch();
    return makeScrollPane(content);
}

// ---- Playback -----------------------------------------------------------------------

QWidget *SettingsDialog::buildPlaybackPane()
{
    auto *content = new QWidget;
    QVBoxLayout *layout = paneLayout(content);
    m_playbackSection = new Section(tr("Playback engine"), QStringLiteral(":/icons/monitor-play.svg"), content);
    layout->addWidget(m_playbackSection);
    QVBoxLayout *body = m_playbackSection->cardLayout();

    m_engineCombo = makeCombo("engineCombo");
    // An empty engineRoot asks for the engines in the default place; a test can name a folder of
    // its own instead. If no version is found, the box simply stays empty.
    const QStringList versions = m_options.engineRoot.isEmpty() ? player::installedEngineVersions()
                                                                : player::installedEngineVersions(m_options.engineRoot);
    for (const QString &version : versions) {
        // A 4.x engine is not offered.
        if (version.startsWith(QLatin1Char('4')))
            continue;
        // The label gets the "vlc-" prefix while the data keeps the bare version: "3.0.20" is
        // shown as "vlc-3.0.20" and looked up as "3.0.20". Code that reads the choice has to use
        // the item data, not the text.
        gapped(m_engineCombo)
            ->addSvgItem(QStringLiteral(":/icons/airplay.svg"), QStringLiteral("vlc-") + version, version);
    }
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Video engine"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Which libVLC generation decodes and renders video."),
           m_engineCombo, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Choose the engine that decodes and renders video. The default "
                                                    "suits most setups. Takes effect after the app restarts."));

    m_castToggle = new ToggleSwitch;
    m_castToggle->setObjectName(QStringLiteral("castToggle"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Chromecast"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Discover and stream to Chromecast devices on your network. "
                                                    "Subtitles are not supported while casting; audio tracks are."),
           m_castToggle, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog",
                             "Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is "
                             "turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, "
                             "not the app; VLC 4.0 support will return with its stable release. Disabled by default "
                             "and takes effect after the app restarts."));
    // Like the quit confirmation row, this has to follow addRow, which gives the switch its
    // parent. The row then stands for the switch together with its texts.
    m_castRow = m_castToggle->parentWidget();

    m_logLevelCombo = makeCombo("logLevelCombo");
    addChoices(m_logLevelCombo, QStringLiteral(":/icons/bug.svg"), kLogLevelChoices);
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Log level"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "How much detail the player writes to the diagnostics log."),
           m_logLevelCombo, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Errors and warnings is the default. Verbose captures the full VLC "
                                                    "trace for troubleshooting; Off disables player logging. Takes "
                                                    "effect on the next channel."));

    // Read once while the pane is built. The row is purely informative: it holds a text, not a
    // control, so it adds nothing to what Apply stores.
    m_rendererValue = new Text(player::VlcVideoWidget::backendName(), Text::BodyStrong, Text::Tertiary);
    m_rendererValue->setObjectName(QStringLiteral("rendererValue"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Renderer"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "GPU API used to present decoded video frames."), m_rendererValue,
           true);

    m_colorFormatValue =
        new Text(detail::inLanguageDirection(tr("NV12 (8-bit, 4:2:0)")), Text::BodyStrong, Text::Tertiary);
    m_colorFormatValue->setObjectName(QStringLiteral("colorFormatValue"));
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Color format"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Pixel format the decoder delivers frames in."), m_colorFormatValue,
           true,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit "
                                                    "display and pipeline."));

    m_colorSpaceCombo = makeCombo("colorSpaceCombo");
    // The values are text such as "709", kept as item data, so the translated label can change
    // with the language without affecting what is looked up.
    addChoices(m_colorSpaceCombo, QStringLiteral(":/icons/palette.svg"), kColorSpaceChoices);
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Color space"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "YUV to RGB conversion matrix used by the renderer."),
           m_colorSpaceCombo, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog",
                             "Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply "
                             "this; 4.0 lets the GPU decide. Takes effect on the next channel."));

    m_colorRangeCombo = makeCombo("colorRangeCombo");
    addChoices(m_colorRangeCombo, QStringLiteral(":/icons/palette.svg"), kColorRangeChoices);
    addRow(body, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Color range"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "How luma and chroma levels map to display values."),
           m_colorRangeCombo, false,
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 "
                                                    "engines apply this; 4.0 lets the GPU decide. Takes effect on the "
                                                    "next channel."));

    QWidget *card = m_playbackSection->card();
    // The parameter editor needs the full width below its title and hint, so this block is built
    // by hand instead of through addRow and brings its own divider and margins.
    auto *line = new Divider(card);
    line->setInset(kSettingsDialogPanesRowInset);
    body->addWidget(line);
    auto *block = new QWidget(card);
    auto *blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(kSettingsDialogPanesRowInset, 12, kSettingsDialogPanesRowInset, 12);
    blockLayout->setSpacing(12);
    m_globalParamsTitle = new Text(tr("Global parameters"), Text::BodyStrong, block);
    m_globalParamsHint = new Text(QString(), Text::BodySmall, Text::Tertiary, block);
    m_globalParamsHint->setWordWrap(true);
    m_globalParamsEditor = new KeyValueEditor(kMaxGlobalParams, block);
    m_globalParamsEditor->setObjectName(QStringLiteral("globalParamsEditor"));
    m_restoreEngineDefaultsButton = new Button(tr("Restore defaults"), Button::Outline, Button::Small);
    m_restoreEngineDefaultsButton->setObjectName(QStringLiteral("restoreEngineDefaultsButton"));
    m_restoreEngineDefaultsButton->setCursor(Qt::PointingHandCursor);
    // The button never takes keyboard focus itself, neither by Tab nor by a click.
    m_restoreEngineDefaultsButton->setFocusPolicy(Qt::NoFocus);
    // The button was created without a parent and is handed to the editor here, so it sits in the
    // editor's footer rather than in a row of its own.
    m_globalParamsEditor->addFooterWidget(m_restoreEngineDefaultsButton);
    blockLayout->addWidget(m_globalParamsTitle);
    blockLayout->addWidget(m_globalParamsHint);
    blockLayout->addWidget(m_globalParamsEditor);
    body->addWidget(block);
    connect(m_restoreEngineDefaultsButton, &QPushButton::clicked, this, &SettingsDialog::restoreEngineDefaults);

    layout->addStretch();
    return makeScrollPane(content);
}

// Puts the engine's default instance parameters into the editor, in the order in which the engine
// lists them. Despite the broad name it leaves the engine version, casting, log level and colour
// choices as they are, and nothing is stored before Apply.
void SettingsDialog::restoreEngineDefaults()
{
    QList<QPair<QString, QString>> pairs;
    const player::VlcParamList defaults = player::defaultInstanceParams();
    for (const player::VlcParam &param : defaults)
        pairs.append({param.key, param.value});
    m_globalParamsEditor->setEntries(pairs);
    qCInfo(logger::lcUi).noquote() << QStringLiteral("vlc global params reset pending save");
    // Marked here directly, so the dialog counts as changed whether or not the editor announces
    // entries that are set by code.
    markDirty();
}

// ---- Parental control ---------------------------------------------------------------

QWidget *SettingsDialog::buildParentalPane()
{
    auto *content = new QWidget;
    QVBoxLayout *layout = paneLayout(content);
    m_parentalSection = new Section(tr("Parental control"), QStringLiteral(":/icons/lock.svg"), content);
    layout->addWidget(m_parentalSection);
    QVBoxLayout *body = m_parentalSection->cardLayout();
    QWidget *card = m_parentalSection->card();

    // The summary and the editor are siblings in the same card, and one of them is visible at a
    // time. Rows that belong to the summary must go into summaryLayout, not body; otherwise they
    // would stay on screen while the editor is open.
    m_parentalSummary = new QWidget(card);
    auto *summaryLayout = new QVBoxLayout(m_parentalSummary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLayout->setSpacing(0);
    m_parentalPasswordButton = new Button(tr("Set password"), Button::Outline, Button::Small);
    m_parentalPasswordButton->setObjectName(QStringLiteral("parentalPasswordButton"));
    addRow(summaryLayout, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Parental password"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Lock categories behind a password. It is kept only on this device "
                                                    "and applies to every playlist."),
           m_parentalPasswordButton, false);

    // Groups the e-mail and remove rows, which make sense only while a password exists, so that
    // showParentalSummary can hide both with one call. As a child of the summary the group also
    // disappears when the editor opens.
    m_parentalExtraRows = new QWidget(m_parentalSummary);
    auto *extraLayout = new QVBoxLayout(m_parentalExtraRows);
    extraLayout->setContentsMargins(0, 0, 0, 0);
    extraLayout->setSpacing(0);
    m_parentalEmailButton = new Button(tr("Send"), Button::Outline, Button::Small);
    m_parentalEmailButton->setObjectName(QStringLiteral("parentalEmailButton"));
    addRow(extraLayout, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Email my password"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Send the password to your account email if you forget it."),
           m_parentalEmailButton, true);
    m_parentalRemoveButton = new Button(tr("Remove"), Button::Ghost, Button::Small);
    m_parentalRemoveButton->setObjectName(QStringLiteral("parentalRemoveButton"));
    addRow(extraLayout, QT_TRANSLATE_NOOP("xui::SettingsDialog", "Remove protection"),
           QT_TRANSLATE_NOOP("xui::SettingsDialog", "Clear the password and unlock every category."),
           m_parentalRemoveButton, true);
    summaryLayout->addWidget(m_parentalExtraRows);
    body->addWidget(m_parentalSummary);

    m_parentalEditor = new QWidget(card);
    m_parentalEditor->setObjectName(QStringLiteral("parentalEditor"));
    auto *editorLayout = new QVBoxLayout(m_parentalEditor);
    editorLayout->setContentsMargins(kSettingsDialogPanesRowInset, 12, kSettingsDialogPanesRowInset, 12);
    editorLayout->setSpacing(12);
    // Makes one masked field and appends it to the editor, so the order of the calls below is the
    // order from top to bottom. It uses m_parentalEditor as the parent, which therefore has to
    // exist before the first call.
    const auto makeField = [this, editorLayout](const QString &label, const char *name) {
        auto *field = new TextField(label, m_parentalEditor);
        field->setObjectName(QLatin1String(name));
        field->setEchoMode(QLineEdit::Password);
        editorLayout->addWidget(field);
        return field;
    };
    m_currentPasswordField = makeField(tr("Current password"), "currentPasswordField");
    m_newPasswordField = makeField(tr("New password"), "newPasswordField");
    m_confirmPasswordField = makeField(tr("Confirm new password"), "confirmPasswordField");
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch();
    m_parentalCancelButton = new Button(tr("Cancel"), Button::Ghost, Button::Small, m_parentalEditor);
    m_parentalCancelButton->setObjectName(QStringLiteral("parentalCancelButton"));
    m_parentalSaveButton = new Button(tr("Save"), Button::Primary, Button::Small, m_parentalEditor);
    m_parentalSaveButton->setObjectName(QStringLiteral("parentalSaveButton"));
    buttons->addWidget(m_parentalCancelButton);
    buttons->addWidget(m_parentalSaveButton);
    editorLayout->addLayout(buttons);
    body->addWidget(m_parentalEditor);

    // These buttons act directly and do not go through the dialog's Apply. Cancel needs no handler
    // of its own: showing the summary already empties the fields and hides the editor.
    connect(m_parentalPasswordButton, &QPushButton::clicked, this, &SettingsDialog::showParentalEditor);
    connect(m_parentalSaveButton, &QPushButton::clicked, this, &SettingsDialog::saveParentalPassword);
    connect(m_parentalCancelButton, &QPushButton::clicked, this, &SettingsDialog::showParentalSummary);
    connect(m_parentalEmailButton, &QPushButton::clicked, this, &SettingsDialog::emailParentalPassword);
    connect(m_parentalRemoveButton, &QPushButton::clicked, this, &SettingsDialog::removeParentalPassword);

    // Sets the initial state, and has to come after the widgets are created: the check at its top
    // covers only the summary and the editor, while it also uses the password button, the extra
    // rows and the three fields.
    showParentalSummary();
    layout->addStretch();
    return makeScrollPane(content);
}

// Shows the resting state of the pane and brings it in line with prefs. Saving, removing and
// cancelling all end here, so they need not update buttons or rows themselves. It does nothing
// until the pane has been built.
void SettingsDialog::showParentalSummary()
{
    if (!m_parentalSummary || !m_parentalEditor)
        return;
    // Asked anew on each call instead of being remembered, so a password that was just set or
    // removed shows up at once: with one, the button reads "Change" and the extra rows are
    // visible; without one, it reads "Set password" and they are hidden.
    const bool exists = prefs::hasParentalPassword();
    m_parentalPasswordButton->setText(exists ? tr("Change") : tr("Set password"));
    m_parentalExtraRows->setVisible(exists);
    // Passwords that were typed must not linger in the hidden editor, and an old error must not
    // greet the user when it is opened again.
    for (TextField *field : {m_currentPasswordField, m_newPasswordField, m_confirmPasswordField}) {
        field->setText(QString());
        field->setError(QString());
    }
    m_parentalEditor->setVisible(false);
    m_parentalSummary->setVisible(true);
}

// Opens the editor for a first password or for a change, starting from empty fields without
// errors. Nothing is stored until Save.
void SettingsDialog::showParentalEditor()
{
    const bool exists = prefs::hasParentalPassword();
    // The current password is asked for only if there is one. The focus at the end follows the
    // same choice, so typing starts in the topmost visible field: the current password for a
    // change, the new one for a first password.
    m_currentPasswordField->setVisible(exists);
    for (TextField *field : {m_currentPasswordField, m_newPasswordField, m_confirmPasswordField}) {
        field->setText(QString());
        field->setError(QString());
    }
    m_parentalSummary->setVisible(false);
    m_parentalEditor->setVisible(true);
    (exists ? m_currentPasswordField : m_newPasswordField)->lineEdit()->setFocus();
}

// Checks in a fixed order and stops at the first failure: the current password, then an empty new
// one, then the confirmation, then the write. Each failure leaves the editor open, and only a
// successful write returns to the summary.
void SettingsDialog::saveParentalPassword()
{
    // Remembered before the write, because afterwards prefs reports a password in either case and
    // the log and the toast could no longer tell "updated" from "set".
    const bool existed = prefs::hasParentalPassword();
    // Without an earlier password the second half is not evaluated, so a first password can be set
    // although the current field is hidden and empty.
    if (existed && !prefs::checkParentalPassword(m_currentPasswordField->text())) {
        m_currentPasswordField->setError(tr("Incorrect current password"));
        return;
    }
    const QString password = m_newPasswordField->text();
    const QString confirmation = m_confirmPasswordField->text();
    // Clears what an earlier attempt left behind. Otherwise a "Passwords do not match" from the
    // first try would still stand beside an "Enter a password" from the second.
    m_newPasswordField->setError(QString());
    m_confirmPasswordField->setError(QString());
    if (password.isEmpty()) {
        m_newPasswordField->setError(tr("Enter a password"));
        return;
    }
    // The comparison is exact, including upper and lower case, so "Abc" and "abc" do not match.
    if (confirmation != password) {
        m_confirmPasswordField->setError(tr("Passwords do not match"));
        return;
    }
    if (!prefs::setParentalPassword(password)) {
        // The editor keeps what was typed, so that Save can be pressed again.
        Toast::showMessage(this, tr("Could not save the parental password: the settings file cannot be written."),
                           Toast::Error, kSettingsDialogPanesToastMs);
        return;
    }
    qCInfo(logger::lcUi).noquote()
        << QStringLiteral("parental password %1").arg(existed ? QStringLiteral("updated") : QStringLiteral("set"));
    // Runs after the write has succeeded, so prefs already reports the password and the e-mail and
    // remove rows appear.
    showParentalSummary();
    Toast::showMessage(this, existed ? tr("Parental password updated") : tr("Parental password set"), Toast::Success,
                       kSettingsDialogPanesToastMs);
}

// Starts the request and returns without waiting for the outcome, which onParentalEmailAnswered
// reports later. The toast shown here therefore says that sending is under way, not that it
// worked.
void SettingsDialog::emailParentalPassword()
{
    if (!prefs::hasParentalPassword())
        return;
    // A QPointer turns null by itself when the client is destroyed, so this covers both a user who
    // is not signed in and a client that has gone away in the meantime.
    if (!m_accountClient) {
        Toast::showMessage(this, tr("You need to be signed in to do that."), Toast::Error, kSettingsDialogPanesToastMs);
        return;
    }
    // The returned request number is what links the later answer to this dialog. It is stored only
    // after the call returns, so an answer delivered during the call would not be recognised.
    // Several requests can wait at the same time, each under its own number.
    m_pendingParentalEmails.insert(m_accountClient->sendParentalPasswordEmail(prefs::parentalPassword()));
    Toast::showMessage(this, tr("Sending your parental password to your email..."), Toast::Info,
                       kSettingsDialogPanesToastMs);
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("parental password email requested");
}

// Shows the outcome of an e-mail request. Taking the number out of the set is also the test: with
// 7 pending, the first answer for 7 empties the set and shows a toast, while a second answer for
// 7, or one for 8, finds nothing and is ignored. The error is used only when sent is false.
void SettingsDialog::onParentalEmailAnswered(quint64 request, bool sent, const ApiClient::Error &error)
{
    // Only the answers to this dialog's own requests, each once.
    if (!m_pendingParentalEmails.remove(request))
        return;
    if (sent)
        Toast::showMessage(this, tr("Sent. Check your email for your parental password."), Toast::Success,
                           kSettingsDialogPanesToastMs);
    else
        Toast::showMessage(this, ApiClient::errorMessage(error), Toast::Error, kSettingsDialogPanesToastMs);
}

// Asks for the password and, if it is right, removes it together with the category locks. Every
// early return before the removal leaves the password and the locks as they were.
void SettingsDialog::removeParentalPassword()
{
    if (!prefs::hasParentalPassword())
        return;
    MessageDialog::PromptOptions options;
    options.label = tr("Parental password");
    options.password = true;
    options.confirmText = tr("Remove");
    const std::optional<QString> entered = MessageDialog::prompt(
        this, tr("Remove parental protection"),
        tr("Enter your parental password to remove it and unlock every category."), MessageDialog::Warning, options);
    // No value means that the prompt was not confirmed, which ends the action without a message.
    // An empty entry that was confirmed is a value and goes on to the password check.
    if (!entered)
        return;
    if (!prefs::checkParentalPassword(*entered)) {
        MessageDialog::error(this, tr("Wrong password"), tr("The password is incorrect."));
        return;
    }
    // The password goes first and the locks only after that has succeeded. If the write fails, the
    // locks are still in place along with the password; in the reverse order a failure would leave
    // a password with nothing locked behind it.
    if (!prefs::clearParentalPassword()) {
        Toast::showMessage(this, tr("Could not remove the parental password: the settings file cannot be written."),
                           Toast::Error, kSettingsDialogPanesToastMs);
        return;
    }
    // Without this step categories would stay marked as locked although there is no longer a
    // password to open them.
    prefs::clearAllParentalLocks();
    qCInfo(logger::lcUi).noquote() << QStringLiteral("parental password removed");
    // prefs no longer has a password at this point, so the button returns to "Set password" and
    // the e-mail and remove rows disappear.
    showParentalSummary();
    Toast::showMessage(this, tr("Parental protection removed"), Toast::Success, kSettingsDialogPanesToastMs);
}

} // namespace xui
