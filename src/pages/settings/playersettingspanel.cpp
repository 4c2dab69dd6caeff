/*
 * Runs the player settings form with three cards: subtitle styling, libVLC options for one
 * playlist, and live reconnect. Each card holds the last stored values next to its controls; an
 * edit compares the two, and a difference enables Save and shows the pending note. Saving writes
 * through the player functions, detects failure by a change in the settings file's failed-write
 * count, and moves the stored copy forward on success. Restoring defaults fills the controls and
 * leaves storing to Save. Styling and reconnect values are read in the constructor, while the
 * playlist options wait for loadPlaylist. A language change refills texts and choice boxes around
 * the values already chosen.
 */
#include "pages/settings/playersettingspanel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/settings/subtitlepreview.h"
#include "platform/platform.h"
#include "settings/settingsfile.h"
#include "settings/playlistid.h"
#include "theme/theme.h"
#include "xui/button.h"
#include "xui/colorpickerfield.h"
#include "xui/divider.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/keyvalueeditor.h"
#include "xui/messagedialog.h"
#include "xui/section.h"
#include "xui/stepperfield.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

namespace xui {

// The number is the relative font size kept as the item's data, and it runs against the label: 20
// is "Smaller" and 8 is "Larger". The texts are marked here and translated when refill builds the
// items. If loading gives a size outside the table, say 17, selectValue shows the default's entry
// instead, and the card then counts as pending.
const PlayerSettingsPanel::ComboOption PlayerSettingsPanel::sizeOptions[5] = {
    {20, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Smaller")},
    {18, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Small")},
    {16, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Normal")},
    {12, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Large")},
    {8, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Larger")},
};
// Outline thickness by label. The 0 entry also matters to refill, which uses 0 as the remembered
// value of a box that has no items yet.
const PlayerSettingsPanel::ComboOption PlayerSettingsPanel::outlineOptions[4] = {
    {0, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "None")},
    {2, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Thin")},
    {4, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Normal")},
    {6, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Thick")}};
// Background opacity by label, with 0 for no box. The colour pickers hold the colour separately,
// so choosing "None" keeps the chosen background colour.
const PlayerSettingsPanel::ComboOption PlayerSettingsPanel::backgroundOptions[4] = {
    {0, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "None")},
    {80, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Light")},
    {140, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Medium")},
    {220, QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Strong")}};

namespace {

constexpr int kComboWidth = 220;
constexpr int kMaxPerStreamRows = 20;
constexpr int kToastMs = 3000;
// Wait between a successful start of the new process and the quit of this one.
constexpr int kQuitDelayMs = 200;
constexpr int kMinAttempts = 1;
constexpr int kMaxAttempts = 10;
constexpr int kMinDelayMs = 500;
constexpr int kMaxDelayMs = 10000;
// The step divides the range evenly: from 500 to 10000 ms it gives 20 settings, 0.5 s to 10 s, so
// the single decimal in delayText is enough to show each one.
constexpr int kDelayStepMs = 500;

// Row texts are a title, a description and the text behind the info button, with nullptr for rows
// that have no such button. They stay in the source language here, and retranslateUi translates
// them each time it runs.
const account::RowText kCustomStyling{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Use custom styling"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                      "Override VLC defaults with font, size, color, outline, and background."),
    QT_TRANSLATE_NOOP(
        "xui::PlayerSettingsPanel",
        "Off keeps VLC's built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, "
        "ASS, etc.). Saved styling applies the next time you start the app.")};
const account::RowText kFont{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Font"),
                             QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Typeface used for text-based subtitles."),
                             nullptr};
const account::RowText kSize{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Size"),
                             QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Relative subtitle size on the video."),
                             nullptr};
const account::RowText kTextColor{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Text color"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Foreground color for rendered subtitle text."), nullptr};
const account::RowText kOutline{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Text outline"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Border around letters for readability on bright scenes."), nullptr};
const account::RowText kOutlineColor{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Outline color"),
                                     QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Color of the letter border."),
                                     nullptr};
const account::RowText kBackground{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Background box"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Semi-transparent box behind the subtitle line."), nullptr};
const account::RowText kBackgroundColor{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Background color"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Fill color when a background box is enabled."), nullptr};
const account::RowText kPerStream{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Per-stream options"),
    QT_TRANSLATE_NOOP(
        "xui::PlayerSettingsPanel",
        "libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value "
        "empty for a flag). Takes effect the next time you open a stream, no restart needed."),
    QT_TRANSLATE_NOOP(
        "xui::PlayerSettingsPanel",
        "Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per "
        "line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.")};
const account::RowText kReconnect{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Auto-reconnect live streams"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                      "When a live stream is interrupted, try to reopen it automatically before showing an error."),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel",
                      "If the provider drops a live stream, the player reopens the same channel a few times instead of "
                      "freezing the picture. If every attempt fails, an error is shown so you are not left waiting.")};
const account::RowText kAttempts{
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Reconnect attempts"),
    QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "How many times to retry before giving up."), nullptr};
const account::RowText kDelay{QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "Delay between attempts"),
                              QT_TRANSLATE_NOOP("xui::PlayerSettingsPanel", "How long to wait before each retry."),
                              nullptr};

// Keeps the button and the note in step for all three cards: Save can be pressed exactly while the
// pending note is shown.
void showPending(const account::CardSaveFooter &footer, bool pending)
{
    footer.save->setEnabled(pending);
    footer.pending->setVisible(pending);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Compares field by field. A field added to SubtitleStyle has to be added here too; otherwise
// editing it would not mark the card pending, and saveAppearance would return before storing it.
bool sameStyle(const player::SubtitleStyle &a, const player::SubtitleStyle &b)
{
    return a.customEnabled == b.customEnabled && a.fontFamily == b.fontFamily && a.relFontSize == b.relFontSize
           && a.textColor == b.textColor && a.outlineThickness == b.outlineThickness && a.outlineColor == b.outlineColor
           && a.backgroundOpacity == b.backgroundOpacity && a.backgroundColor == b.backgroundColor;
}

// Decides both the pending state and whether saveLiveReconnect writes at all, so it must cover
// each field the card edits.
bool sameReconnect(const player::LiveReconnectSettings &a, const player::LiveReconnectSettings &b)
{
    return a.enabled == b.enabled && a.maxAttempts == b.maxAttempts && a.delayMs == b.delayMs;
}

// Turns the player's parameters into the key and value pairs the editor works with, in the same
// order. The stored copy is kept in this form so that it can be compared directly with the
// editor's entries.
PlayerSettingsPanel::Entries entriesOf(const player::VlcParamList &params)
{
    PlayerSettingsPanel::Entries entries;
    entries.reserve(params.size());
    for (const player::VlcParam &param : params)
        entries.append({param.key, param.value});
    return entries;
}

// "%n attempt(s)" through the translation; English has no catalogue, so its
// plural is written here rather than shown with the "(s)".
QString attemptsText(int attempts)
{
    // Without a catalogue the call merely puts the number in, so 3 gives "3 attempt(s)". That
    // equals the comparison text below and falls through to the English plural, "3 attempts", or
    // "1 attempt" for 1. A result that differs came from a catalogue and is used as it is.
    const QString translated =
        QCoreApplication::translate("xui::PlayerSettingsPanel", "%n attempt(s)", nullptr, attempts);
    if (translated != QStringLiteral("%1 attempt(s)").arg(attempts))
        return translated;
    return attempts == 1 ? QStringLiteral("1 attempt") : QStringLiteral("%1 attempts").arg(attempts);
}

QString delayText(int ms)
{
    // Whole seconds have no decimals: 2000 becomes "2". Others get one decimal in the default
    // locale's notation, so 1500 becomes "1.5", or "1,5" where the comma is the decimal sign.
    const QString seconds = ms % 1000 == 0 ? QString::number(ms / 1000) : QLocale().toString(ms / 1000.0, 'f', 1);
    return QCoreApplication::translate("xui::PlayerSettingsPanel", "%1 s").arg(seconds);
}

// Selects the first item holding the value, else the one holding the fallback,
// else the first item.
void selectValue(QComboBox *combo, int value, int fallback)
{
    int index = combo->findData(value);
    if (index < 0)
        index = combo->findData(fallback);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

// Builds the cards, connects the controls, loads the stored values and then sets the enabled and
// pending states, in that order. The per-stream card has no playlist yet, so it cannot become
// pending until loadPlaylist gives it one.
PlayerSettingsPanel::PlayerSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    // Section and row titles start empty; retranslateUi fills them at the end of the constructor
    // and again after a language change.
    m_appearanceSection = new Section(QString(), QStringLiteral(":/icons/captions.svg"), this);
    m_appearanceSection->setObjectName(QStringLiteral("appearanceSection"));
    layout->addWidget(m_appearanceSection);
    m_appearanceBodyLayout = m_appearanceSection->cardLayout();
    m_appearanceBody = m_appearanceSection->card();
    m_customStylingSwitch = new ToggleSwitch(m_appearanceBody);
    m_customStylingSwitch->setObjectName(QStringLiteral("customStylingSwitch"));
    account::makeControlRow(m_appearanceSection->cardLayout(), m_appearanceBody, QString(),
                            tr(kCustomStyling.description), m_customStylingSwitch, false, QString(),
                            &m_customStylingRow.title, &m_customStylingRow.description, &m_customStylingRow.info);
    m_customStylingRow.info->setObjectName(QStringLiteral("customStylingInfo"));
    // The switch above must exist first: filling the size box calls onAppearanceEdited, which
    // reads the switch without a null check.
    buildAppearanceForm();

    m_playbackSection = new Section(QString(), QStringLiteral(":/icons/monitor-play.svg"), this);
    m_playbackSection->setObjectName(QStringLiteral("playbackSection"));
    layout->addWidget(m_playbackSection);
    QVBoxLayout *playbackBody = m_playbackSection->cardLayout();
    QWidget *playbackFrame = m_playbackSection->card();
    m_perStreamEditor = new KeyValueEditor(kMaxPerStreamRows, playbackFrame);
    m_perStreamEditor->setObjectName(QStringLiteral("perStreamEditor"));
    account::makeStackedRow(playbackBody, playbackFrame, QString(), tr(kPerStream.description), m_perStreamEditor,
                            false, &m_perStreamRow.title, &m_perStreamRow.description, &m_perStreamRow.info);
    m_perStreamRow.title->setObjectName(QStringLiteral("perStreamTitle"));
    m_perStreamFooter = account::addCardSaveFooter(playbackBody, playbackFrame);
    // Restore changes just the editor's rows; the stored options stay as they are until Save is
    // pressed.
    connect(m_perStreamFooter.restore, &QAbstractButton::clicked, this, [this] { restorePerStreamDefaults(); });

    m_reconnectSection = new Section(QString(), QStringLiteral(":/icons/refresh-cw.svg"), this);
    m_reconnectSection->setObjectName(QStringLiteral("reconnectSection"));
    layout->addWidget(m_reconnectSection);
    QVBoxLayout *reconnectBody = m_reconnectSection->cardLayout();
    QWidget *reconnectFrame = m_reconnectSection->card();
    m_reconnectSwitch = new ToggleSwitch(reconnectFrame);
    m_reconnectSwitch->setObjectName(QStringLiteral("reconnectSwitch"));
    account::makeControlRow(reconnectBody, reconnectFrame, QString(), tr(kReconnect.description), m_reconnectSwitch,
                            false, QString(), &m_reconnectRow.title, &m_reconnectRow.description, &m_reconnectRow.info);
    m_attemptsStepper = new StepperField(reconnectFrame);
    m_attemptsStepper->setRange(kMinAttempts, kMaxAttempts);
    m_attemptsStepper->setStep(1);
    m_attemptsStepper->setFormatter(attemptsText);
    connect(m_attemptsStepper, &StepperField::valueChanged, this, [this] { updateLiveReconnectPending(); });
    QWidget *attemptsRow =
        account::makeControlRow(reconnectBody, reconnectFrame, QString(), tr(kAttempts.description), m_attemptsStepper,
                                true, QString(), &m_attemptsRow.title, &m_attemptsRow.description);
    attemptsRow->setObjectName(QStringLiteral("attemptsRow"));
    m_delayStepper = new StepperField(reconnectFrame);
    m_delayStepper->setRange(kMinDelayMs, kMaxDelayMs);
    m_delayStepper->setStep(kDelayStepMs);
    m_delayStepper->setFormatter(delayText);
    connect(m_delayStepper, &StepperField::valueChanged, this, [this] { updateLiveReconnectPending(); });
    QWidget *delayRow =
        account::makeControlRow(reconnectBody, reconnectFrame, QString(), tr(kDelay.description), m_delayStepper, true,
                                QString(), &m_delayRow.title, &m_delayRow.description);
    delayRow->setObjectName(QStringLiteral("delayRow"));
    m_reconnectFooter = account::addCardSaveFooter(reconnectBody, reconnectFrame);
    connect(m_reconnectFooter.restore, &QAbstractButton::clicked, this, [this] { restoreLiveReconnectDefaults(); });

    connect(m_customStylingSwitch, &ToggleSwitch::toggled, this, [this] { onAppearanceEdited(); });
    connect(m_perStreamEditor, &KeyValueEditor::changed, this, [this] { updatePerStreamPending(); });
    connect(m_perStreamFooter.save, &QAbstractButton::clicked, this, [this] { savePerStreamOptions(); });
    // The two steppers follow the switch at once, before the card is compared with what is stored.
    connect(m_reconnectSwitch, &ToggleSwitch::toggled, this, [this] {
        setReconnectStepsEnabled(m_reconnectSwitch->isChecked());
        updateLiveReconnectPending();
    });
    connect(m_reconnectFooter.save, &QAbstractButton::clicked, this, [this] { saveLiveReconnect(); });

    // The stored copy is set before the controls, because moving a control can run the edit
    // handlers, which compare the form with this copy.
    m_savedStyle = player::loadSubtitleStyle();
    m_customStylingSwitch->setChecked(m_savedStyle.customEnabled);
    applyStyleToForm(m_savedStyle);
    updatePreview();

    // Same order as for the style: first the stored copy, then the controls whose signals compare
    // against it.
    m_savedReconnect = player::loadLiveReconnectSettings();
    m_reconnectSwitch->setChecked(m_savedReconnect.enabled);
    m_attemptsStepper->setValue(m_savedReconnect.maxAttempts);
    m_delayStepper->setValue(m_savedReconnect.delayMs);

    // Set explicitly rather than left to the signals, since a control that already held the loaded
    // value may report no change.
    setAppearanceFormEnabled(m_customStylingSwitch->isChecked());
    setReconnectStepsEnabled(m_reconnectSwitch->isChecked());

    // Comparisons made while the controls were being filled saw a half-loaded form; these settle
    // the three cards on the final values.
    updateAppearancePending();
    updatePerStreamPending();
    updateLiveReconnectPending();

    layout->addStretch(1);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Replaces the platform's restart in askForRestart. The function returns whether the new process
// started: true leads to this one quitting, false to a message asking for a manual restart. An
// empty one brings the platform's restart back.
void PlayerSettingsPanel::setRestarter(Restarter restarter)
{
    m_restarter = std::move(restarter);
}

// Makes the choice boxes of the appearance card. A change of index, by the user or by code, runs
// onAppearanceEdited, which is why the functions that refill a box block its signals meanwhile.
GappedComboBox *PlayerSettingsPanel::makeCombo(QWidget *parent, bool smallIcons)
{
    auto *combo = new GappedComboBox(parent);
    combo->setFixedWidth(kComboWidth);
    if (smallIcons)
        combo->setIconSize(QSize(14, 14));
    // Strong focus accepts Tab and click but not the wheel, so turning the wheel over the box does
    // not focus it. The event filter depends on this to tell a box in use from one merely under
    // the pointer.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { onAppearanceEdited(); });
    return combo;
}

// Builds the styling controls, the preview and the footer once; the flag set at the end turns a
// later call into a no-op.
void PlayerSettingsPanel::buildAppearanceForm()
{
    if (m_appearanceFormBuilt || !m_appearanceBodyLayout || !m_appearanceBody)
        return;
    // The cast holds because the constructor takes this layout from the section's cardLayout(),
    // which is a QVBoxLayout. Assigning another kind of layout to the member would make it
    // invalid.
    auto *body = static_cast<QVBoxLayout *>(m_appearanceBodyLayout);

    m_appearanceForm = new QWidget(m_appearanceBody);
    m_appearanceForm->setObjectName(QStringLiteral("appearanceForm"));
    auto *form = new QVBoxLayout(m_appearanceForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);

    // Keeps the title and description labels in the row's RowTexts, where retranslateUi finds them
    // to change the language and setAppearanceFormEnabled to dim them.
    const auto addRow = [&](const account::RowText &text, QWidget *control, RowTexts &row) {
        account::makeControlRow(form, m_appearanceBody, QString(), tr(text.description), control, true, QString(),
                                &row.title, &row.description);
    };
    m_fontCombo = makeCombo(m_appearanceForm, false);
    m_fontCombo->setObjectName(QStringLiteral("fontCombo"));
    addRow(kFont, m_fontCombo, m_fontRow);
    m_sizeCombo = makeCombo(m_appearanceForm, true);
    m_sizeCombo->setObjectName(QStringLiteral("sizeCombo"));
    addRow(kSize, m_sizeCombo, m_sizeRow);
    m_textColorPicker = new ColorPickerField(m_appearanceForm);
    m_textColorPicker->setObjectName(QStringLiteral("textColorPicker"));
    addRow(kTextColor, m_textColorPicker, m_textColorRow);
    m_outlineCombo = makeCombo(m_appearanceForm, true);
    m_outlineCombo->setObjectName(QStringLiteral("outlineCombo"));
    addRow(kOutline, m_outlineCombo, m_outlineRow);
    m_outlineColorPicker = new ColorPickerField(m_appearanceForm);
    m_outlineColorPicker->setObjectName(QStringLiteral("outlineColorPicker"));
    addRow(kOutlineColor, m_outlineColorPicker, m_outlineColorRow);
    m_backgroundCombo = makeCombo(m_appearanceForm, true);
    m_backgroundCombo->setObjectName(QStringLiteral("backgroundCombo"));
    addRow(kBackground, m_backgroundCombo, m_backgroundRow);
    m_backgroundColorPicker = new ColorPickerField(m_appearanceForm);
    m_backgroundColorPicker->setObjectName(QStringLiteral("backgroundColorPicker"));
    addRow(kBackgroundColor, m_backgroundColorPicker, m_backgroundColorRow);
    form->addWidget(account::makeDivider(m_appearanceForm));

    auto *block = new QWidget(m_appearanceForm);
    auto *blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(14, 10, 14, 0);
    blockLayout->setSpacing(8);
    m_previewLabel = new Text(QString(), Text::BodyStrong, block);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    blockLayout->addWidget(m_previewLabel);
    auto *inner = new QWidget(block);
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 8, 0, 8);
    innerLayout->setSpacing(0);
    m_preview = new SubtitlePreview(inner);
    m_preview->setObjectName(QStringLiteral("preview"));
    innerLayout->addWidget(m_preview);
    blockLayout->addWidget(inner);
    form->addWidget(block);

    // The form joins the card as its own rows, under the switch row: wrapped in a
    // row of its own it would sit indented, under an empty title line.
    body->addWidget(m_appearanceForm);

    // The footer goes into the card, not into the form, so it stays usable while the form is
    // disabled. Otherwise turning custom styling off would disable the very Save button needed to
    // store that change.
    m_appearanceFooter = account::addCardSaveFooter(body, m_appearanceBody);
    connect(m_appearanceFooter.restore, &QAbstractButton::clicked, this, [this] { restoreAppearanceDefaults(); });
    // A colour change cannot affect whether the form is enabled, so the pickers skip that part of
    // onAppearanceEdited.
    for (ColorPickerField *picker : {m_textColorPicker, m_outlineColorPicker, m_backgroundColorPicker}) {
        connect(picker, &ColorPickerField::changed, this, [this] {
            updatePreview();
            updateAppearancePending();
        });
    }
    connect(m_appearanceFooter.save, &QAbstractButton::clicked, this, [this] { saveAppearance(); });

    // Filled last, when the preview and footer that a fill may update are in place. The first size
    // fill does run onAppearanceEdited, against a style not yet loaded; the constructor replaces
    // that interim state when it applies the stored style.
    populateFontCombo();
    populateSizeCombo();
    populateOutlineCombo();
    populateBackgroundCombo();

    m_appearanceFormBuilt = true;
    setAppearanceFormEnabled(m_customStylingSwitch && m_customStylingSwitch->isChecked());
}

// Common path for the switch and the choice boxes, and for refills that lost the chosen value. It
// works out everything from the present state of the controls, so running it more often than
// needed does no harm.
void PlayerSettingsPanel::onAppearanceEdited()
{
    setAppearanceFormEnabled(m_customStylingSwitch->isChecked());
    updatePreview();
    updateAppearancePending();
}

// The row texts follow too: a text keeps its tone's colour whatever its state.
void PlayerSettingsPanel::setAppearanceFormEnabled(bool enabled)
{
    if (!m_appearanceForm)
        return;
    // Disabling the form widget disables the controls inside it as well, but their values stay,
    // and styleFromForm still reads them.
    m_appearanceForm->setEnabled(enabled);
    for (const RowTexts *row : {&m_fontRow, &m_sizeRow, &m_textColorRow, &m_outlineRow, &m_outlineColorRow,
                                &m_backgroundRow, &m_backgroundColorRow}) {
        account::setTextEnabled(row->title, enabled);
        account::setTextEnabled(row->description, enabled);
    }
    account::setTextEnabled(m_previewLabel, enabled);
}

// Turning reconnect off disables the steppers but keeps their numbers. reconnectFromForm still
// reads them, so a change of attempts made before switching off is saved along with the switch.
void PlayerSettingsPanel::setReconnectStepsEnabled(bool enabled)
{
    m_attemptsStepper->setEnabled(enabled);
    m_delayStepper->setEnabled(enabled);
    for (const RowTexts *row : {&m_attemptsRow, &m_delayRow}) {
        account::setTextEnabled(row->title, enabled);
        account::setTextEnabled(row->description, enabled);
    }
}

// Reads the controls into a style that starts from the struct's defaults, so a control that does
// not exist leaves its default in place. The preview, the pending check and Save all use this
// result.
player::SubtitleStyle PlayerSettingsPanel::styleFromForm() const
{
    player::SubtitleStyle style;
    if (m_customStylingSwitch)
        style.customEnabled = m_customStylingSwitch->isChecked();
    if (m_fontCombo)
        style.fontFamily = m_fontCombo->currentData().toString();
    if (m_sizeCombo)
        style.relFontSize = m_sizeCombo->currentData().toInt();
    // A picker without a valid colour counts as white for the text and, below, black for the
    // outline and the background, so an invalid colour does not reach the preview or the settings.
    if (m_textColorPicker)
        style.textColor = m_textColorPicker->color().isValid() ? m_textColorPicker->color() : QColor(Qt::white);
    if (m_outlineCombo)
        style.outlineThickness = m_outlineCombo->currentData().toInt();
    if (m_outlineColorPicker)
        style.outlineColor =
            m_outlineColorPicker->color().isValid() ? m_outlineColorPicker->color() : QColor(Qt::black);
    if (m_backgroundCombo)
        style.backgroundOpacity = m_backgroundCombo->currentData().toInt();
    if (m_backgroundColorPicker)
        style.backgroundColor =
            m_backgroundColorPicker->color().isValid() ? m_backgroundColorPicker->color() : QColor(Qt::black);
    return style;
}

// Puts a style into the controls, except for the custom styling switch, which callers set
// themselves. Each box it moves may run onAppearanceEdited on a half-applied style, so callers
// refresh the preview and the pending state afterwards.
void PlayerSettingsPanel::applyStyleToForm(const player::SubtitleStyle &style)
{
    // The box starts with just "System default", so a named family can be found only after the
    // list is loaded. An empty name is that first item and needs no loading.
    if (!style.fontFamily.isEmpty())
        ensureFontFamiliesLoaded();
    if (m_fontCombo) {
        // A family that is not in the list falls back to item 0, "System default". Its value is
        // empty and differs from the stored name, so the card then shows as pending.
        const int index =
            m_fontCombo->findData(style.fontFamily, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_fontCombo->setCurrentIndex(index >= 0 ? index : 0);
    }
    // Gives selectValue the fallback for a stored number that none of the box's entries holds.
    const player::SubtitleStyle defaults;
    if (m_sizeCombo)
        selectValue(m_sizeCombo, style.relFontSize, defaults.relFontSize);
    if (m_textColorPicker)
        m_textColorPicker->setColor(style.textColor);
    if (m_outlineCombo)
        selectValue(m_outlineCombo, style.outlineThickness, defaults.outlineThickness);
    if (m_outlineColorPicker)
        m_outlineColorPicker->setColor(style.outlineColor);
    if (m_backgroundCombo)
        selectValue(m_backgroundCombo, style.backgroundOpacity, defaults.backgroundOpacity);
    if (m_backgroundColorPicker)
        m_backgroundColorPicker->setColor(style.backgroundColor);
}

// Redraws the sample from the controls, before anything is saved.
void PlayerSettingsPanel::updatePreview()
{
    if (!m_preview)
        return;
    player::SubtitleStyle style = styleFromForm();
    // Forced on in this copy so that the sample shows the chosen styling even with the switch off.
    // The pending check and Save read the form again and are not affected.
    style.customEnabled = true;
    m_preview->setStyle(style);
}

void PlayerSettingsPanel::updateAppearancePending()
{
    if (m_appearanceFooter.save)
        showPending(m_appearanceFooter, !sameStyle(styleFromForm(), m_savedStyle));
}

// Without a playlist there is nowhere to store the rows, so the card is not pending whatever the
// editor holds. With one, the entries are compared as a list, so their order counts as well.
void PlayerSettingsPanel::updatePerStreamPending()
{
    if (!m_perStreamFooter.save)
        return;
    const bool pending =
        !m_publicId.isEmpty() && m_perStreamEditor && m_perStreamEditor->entries() != m_savedPerStreamOptions;
    showPending(m_perStreamFooter, pending);
}

// The numbers 3 and 1500 stand in only if a stepper does not exist; otherwise the steppers' own
// values are used.
player::LiveReconnectSettings PlayerSettingsPanel::reconnectFromForm() const
{
    player::LiveReconnectSettings settings;
    settings.enabled = m_reconnectSwitch && m_reconnectSwitch->isChecked();
    settings.maxAttempts = m_attemptsStepper ? m_attemptsStepper->value() : 3;
    settings.delayMs = m_delayStepper ? m_delayStepper->value() : 1500;
    return settings;
}

void PlayerSettingsPanel::updateLiveReconnectPending()
{
    // Does nothing until the footer exists, so a stepper signal during construction is harmless.
    if (m_reconnectFooter.save)
        showPending(m_reconnectFooter, !sameReconnect(reconnectFromForm(), m_savedReconnect));
}

// Points the per-stream card at a playlist and reads its options. Rows edited for the previous
// playlist and not saved are replaced by the new playlist's.
void PlayerSettingsPanel::loadPlaylist(const QString &publicId)
{
    // An identifier that cannot name a settings group reads and stores nothing, so
    // the card treats it as no playlist rather than offering a Save that is lost.
    m_publicId = settings::isValidPlaylistId(publicId) ? publicId : QString();
    // With no usable playlist the whole card is disabled; the rows from before stay in the editor
    // but cannot be changed or saved.
    m_playbackSection->setEnabled(!m_publicId.isEmpty());
    if (!m_publicId.isEmpty()) {
        // The stored copy comes first so that a change signal from setEntries compares the new
        // rows with the new playlist's options, not with those of the one before.
        m_savedPerStreamOptions = entriesOf(player::playlistVlcParams(m_publicId));
        m_perStreamEditor->setEntries(m_savedPerStreamOptions);
    }
    updatePerStreamPending();
}

// Stores the style if it differs from the stored one, then offers a restart. A failed write leaves
// m_savedStyle alone and skips the restart question.
void PlayerSettingsPanel::saveAppearance()
{
    const player::SubtitleStyle style = styleFromForm();
    if (sameStyle(style, m_savedStyle))
        return;
    // Read before the write, since the save call's outcome is judged by this count alone: 4 before
    // and 5 after means failure, 4 and 4 means success.
    const int failedBefore = settings::failedWrites();
    player::saveSubtitleStyle(style);
    if (reportFailedSave(failedBefore))
        return;
    m_savedStyle = style;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("subtitle appearance saved enabled=%1").arg(boolText(style.customEnabled));
    updateAppearancePending();
    askForRestart();
}

// Returns true when the count of failed writes has moved since failedBefore, after showing an
// error. Callers then return before updating their stored copy.
bool PlayerSettingsPanel::reportFailedSave(int failedBefore)
{
    if (settings::failedWrites() == failedBefore)
        return false;
    // The card stays pending with what was chosen, so that Save can be pressed again.
    Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error, kToastMs);
    return true;
}

// Runs after the style has been stored, so "Later" loses nothing: the saved styling waits for the
// next start.
void PlayerSettingsPanel::askForRestart()
{
    const bool now = MessageDialog::confirm(
        this, tr("Restart required"),
        tr("Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?"),
        MessageDialog::Information, tr("Restart now"), tr("Later"));
    if (!now)
        return;
    // Starts the new process first and quits this one only if that worked. When it fails, the app
    // keeps running and the user is asked to restart by hand.
    const bool started = m_restarter ? m_restarter() : platform::restartApp(nullptr);
    if (!started) {
        Toast::showMessage(this, tr("Please close and reopen the app manually."), Toast::Warning, kToastMs);
        return;
    }
    qCInfo(logger::lcSystem).noquote() << QStringLiteral("restarting app for subtitle styling");
    QCoreApplication *app = QCoreApplication::instance();
    // Marks the application as restarting before the quit is scheduled, so that code running
    // during shutdown can read the property.
    app->setProperty("ombrix/restarting", true);
    // The timer belongs to the application, and so does the connection's context, so the quit
    // still happens if this panel is destroyed during the 200 ms wait. The object name lets it be
    // found among the application's children.
    auto *quit = new QTimer(app);
    quit->setObjectName(QLatin1String(kQuitTimerName));
    quit->setSingleShot(true);
    quit->setInterval(kQuitDelayMs);
    connect(quit, &QTimer::timeout, app, [quit] {
        quit->deleteLater();
        QCoreApplication::quit();
    });
    quit->start();
}

// Puts the defaults into the form without storing them. If the stored style already equals them,
// the card ends up not pending, and any unsaved edits are simply gone.
void PlayerSettingsPanel::restoreAppearanceDefaults()
{
    const player::SubtitleStyle defaults;
    m_customStylingSwitch->setChecked(false);
    applyStyleToForm(defaults);
    // Called directly because a switch that was already off may send no toggled signal.
    setAppearanceFormEnabled(m_customStylingSwitch->isChecked());
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("subtitle appearance reset pending save");
    updatePreview();
    updateAppearancePending();
}

// Stores the editor's rows for the current playlist. There is no restart question here, as the
// options are applied when a stream is next opened.
void PlayerSettingsPanel::savePerStreamOptions()
{
    if (m_publicId.isEmpty() || !m_perStreamEditor)
        return;
    // Taken once, so the list that is compared and written is the same one that becomes the stored
    // copy.
    const Entries entries = m_perStreamEditor->entries();
    if (entries == m_savedPerStreamOptions)
        return;
    player::VlcParamList params;
    params.reserve(entries.size());
    for (const auto &[key, value] : entries)
        params.append({key, value});
    const int failedBefore = settings::failedWrites();
    player::savePlaylistVlcParams(m_publicId, params);
    if (reportFailedSave(failedBefore))
        return;
    m_savedPerStreamOptions = entries;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("per-stream vlc params saved publicId=%1 count=%2")
                                              .arg(m_publicId, QString::number(entries.size()));
    updatePerStreamPending();
}

// Fills the editor with the player's default media options, not with an empty list. Pending
// follows from the comparison, so a playlist that already stores exactly these defaults shows no
// change.
void PlayerSettingsPanel::restorePerStreamDefaults()
{
    if (!m_perStreamEditor)
        return;
    m_perStreamEditor->setEntries(entriesOf(player::defaultMediaParams()));
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("per-stream vlc params reset pending save");
    updatePerStreamPending();
}

void PlayerSettingsPanel::saveLiveReconnect()
{
    const player::LiveReconnectSettings settings = reconnectFromForm();
    if (sameReconnect(settings, m_savedReconnect))
        return;
    // The local variable named settings does not hide the namespace here: a name in front of :: is
    // looked up among namespaces and types, not variables.
    const int failedBefore = settings::failedWrites();
    player::saveLiveReconnectSettings(settings);
    if (reportFailedSave(failedBefore))
        return;
    m_savedReconnect = settings;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("live reconnect saved enabled=%1 maxAttempts=%2 delay=%3ms")
                                              .arg(boolText(settings.enabled), QString::number(settings.maxAttempts),
                                                   QString::number(settings.delayMs));
    updateLiveReconnectPending();
    // The other two saves show no success message; here it is the confirmation besides the pending
    // note going away.
    Toast::showMessage(this, tr("Live reconnect settings saved."), Toast::Success, kToastMs);
}

// Sets the switch and both steppers from a default-constructed settings struct. Their signals may
// compare a partly reset form along the way, so the last call settles the pending state.
void PlayerSettingsPanel::restoreLiveReconnectDefaults()
{
    const player::LiveReconnectSettings defaults;
    m_reconnectSwitch->setChecked(defaults.enabled);
    m_attemptsStepper->setValue(defaults.maxAttempts);
    m_delayStepper->setValue(defaults.delayMs);
    setReconnectStepsEnabled(m_reconnectSwitch->isChecked());
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("live reconnect reset pending save");
    updateLiveReconnectPending();
}

// Adds the font families once, the first time they are needed: when a style names one, or when the
// user reaches for the box. They go after the existing "System default" item, so the current
// choice does not move.
void PlayerSettingsPanel::ensureFontFamiliesLoaded()
{
    if (m_fontFamiliesLoaded || !m_fontCombo)
        return;
    const QString icon = QStringLiteral(":/icons/languages.svg");
    for (const QString &family : player::subtitleFontFamilies())
        m_fontCombo->addSvgItem(icon, family, family);
    m_fontFamiliesLoaded = true;
}

// Rebuilds the font list in the current language and keeps the chosen family by its name. Families
// are put back only if they had been loaded before, so a language change does not load them early.
void PlayerSettingsPanel::populateFontCombo()
{
    if (!m_fontCombo)
        return;
    const QString remembered = m_fontCombo->currentData().toString();
    {
        // Clearing and refilling would otherwise report several index changes and run
        // onAppearanceEdited on a half-filled box. The block ends before the check below, which
        // reports a lost choice once.
        const QSignalBlocker blocker(m_fontCombo);
        const QString icon = QStringLiteral(":/icons/languages.svg");
        m_fontCombo->clear();
        m_fontCombo->addSvgItem(icon, tr("System default"), QString());
        if (m_fontFamiliesLoaded) {
            for (const QString &family : player::subtitleFontFamilies())
                m_fontCombo->addSvgItem(icon, family, family);
        }
        const int index = m_fontCombo->findData(remembered, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_fontCombo->setCurrentIndex(index >= 0 ? index : 0);
    }
    if (m_fontCombo->currentData().toString() != remembered)
        onAppearanceEdited();
}

namespace {

// Refills a choice box from its table with the texts in the current language and
// keeps the chosen value; true when the choice changed (the value is gone).
bool refill(GappedComboBox *combo, const PlayerSettingsPanel::ComboOption *options, int count, const char *icon)
{
    // A box with no items yet remembers 0. The size table has no 0, so its first fill selects 20
    // and returns true, while the outline and background tables find 0, "None", and return false.
    // On a later refill a chosen 16 is found again and nothing is reported.
    const int remembered = combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (int i = 0; i < count; ++i)
        combo->addSvgItem(QLatin1String(icon), PlayerSettingsPanel::tr(options[i].text), options[i].value);
    const int index = combo->findData(remembered);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    return combo->currentData().toInt() != remembered;
}

} // namespace

// refill blocks the box's signals, so a choice that could not be kept is reported by calling
// onAppearanceEdited here. The outline and background versions below work the same way.
void PlayerSettingsPanel::populateSizeCombo()
{
    if (m_sizeCombo && refill(m_sizeCombo, sizeOptions, int(std::size(sizeOptions)), ":/icons/captions.svg"))
        onAppearanceEdited();
}

void PlayerSettingsPanel::populateOutlineCombo()
{
    if (m_outlineCombo && refill(m_outlineCombo, outlineOptions, int(std::size(outlineOptions)), ":/icons/pencil.svg"))
        onAppearanceEdited();
}

void PlayerSettingsPanel::populateBackgroundCombo()
{
    if (m_backgroundCombo
        && refill(m_backgroundCombo, backgroundOptions, int(std::size(backgroundOptions)), ":/icons/app-window.svg"))
        onAppearanceEdited();
}

// Gives the three cards the same footer wording; parts that are null are skipped.
void PlayerSettingsPanel::retranslateFooter(QAbstractButton *save, QAbstractButton *restore, QLabel *pendingLabel)
{
    if (save)
        save->setText(tr("Save"));
    if (restore) {
        restore->setText(tr("Restore defaults"));
        restore->setToolTip(tr("Reset these fields to their defaults, then Save to apply"));
    }
    if (pendingLabel)
        pendingLabel->setText(tr("Pending changes · click Save to apply"));
}

// Sets each visible text again from the current language. It runs at the end of the constructor
// and after each language change, and is safe to repeat because the chosen values are kept.
void PlayerSettingsPanel::retranslateUi()
{
    m_appearanceSection->setTitle(tr("Custom subtitle appearance"));
    m_playbackSection->setTitle(tr("Playback parameters"));
    m_reconnectSection->setTitle(tr("Live reconnect"));

    // The class name serves as the translation context and must match the one in the
    // QT_TRANSLATE_NOOP marks above, "xui::PlayerSettingsPanel"; under another name the row texts
    // would not be found.
    const account::RowTranslator translateRow(staticMetaObject.className(), tr("Show info"));
    translateRow(kCustomStyling, m_customStylingRow.title, m_customStylingRow.description, m_customStylingRow.info);
    translateRow(kFont, m_fontRow.title, m_fontRow.description, nullptr);
    translateRow(kSize, m_sizeRow.title, m_sizeRow.description, nullptr);
    translateRow(kTextColor, m_textColorRow.title, m_textColorRow.description, nullptr);
    translateRow(kOutline, m_outlineRow.title, m_outlineRow.description, nullptr);
    translateRow(kOutlineColor, m_outlineColorRow.title, m_outlineColorRow.description, nullptr);
    translateRow(kBackground, m_backgroundRow.title, m_backgroundRow.description, nullptr);
    translateRow(kBackgroundColor, m_backgroundColorRow.title, m_backgroundColorRow.description, nullptr);
    if (m_previewLabel)
        m_previewLabel->setText(tr("Preview"));
    translateRow(kPerStream, m_perStreamRow.title, m_perStreamRow.description, m_perStreamRow.info);
    translateRow(kReconnect, m_reconnectRow.title, m_reconnectRow.description, m_reconnectRow.info);
    translateRow(kAttempts, m_attemptsRow.title, m_attemptsRow.description, nullptr);
    translateRow(kDelay, m_delayRow.title, m_delayRow.description, nullptr);

    for (const account::CardSaveFooter *footer : {&m_appearanceFooter, &m_perStreamFooter, &m_reconnectFooter})
        retranslateFooter(footer->save, footer->restore, footer->pendingLabel);

    // Setting the formatter again renders the label through it in the new language.
    m_attemptsStepper->setFormatter(attemptsText);
    m_delayStepper->setFormatter(delayText);

    // Item texts are fixed when items are added, so the boxes are refilled. The choice is found
    // again by its value, not its text, and so a language change alone does not make the card
    // pending.
    populateFontCombo();
    populateSizeCombo();
    populateOutlineCombo();
    populateBackgroundCombo();
    if (m_preview)
        m_preview->update();
}

// Watches the choice boxes made by makeCombo and sees their events before they do.
bool PlayerSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Loads the families on focus or a mouse press, before the box handles the event, so the list
    // that opens is already complete. The event itself is passed on.
    if (watched == m_fontCombo && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        ensureFontFamiliesLoaded();
    // Returning true keeps the event from the box, so a wheel turn meant for scrolling the page
    // does not change a setting.
    if (account::swallowUnfocusedComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
