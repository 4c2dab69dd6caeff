/*
 * Runs a settings tab of three cards whose choices are stored application-wide through QSettings.
 * The constructor builds the cards, then fills the combos and texts, and only then reads the
 * stored values, since a value can be selected only once its combo has entries. What was last read
 * or written is kept as a baseline, and each card's footer shows pending changes while its
 * controls differ from it. Saving writes the card's own keys and moves its baseline only on
 * success; restoring defaults changes the controls but writes nothing. A loading flag keeps the
 * footers still while code, not the user, moves the controls.
 */
#include "pages/settings/customizepanel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "settings/keys.h"
#include "settings/settingsfile.h"
#include "theme/theme.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

constexpr int kComboWidth = 220;
constexpr int kCustomizeToastMs = 3000;
// The fixed choices of the search limit, in menu order. Unlimited is not among them:
// retranslateUi() appends it with the value 0.
constexpr int kLimits[] = {50, 100, 200, 500};
namespace keys = settings::keys::customize;

// These texts are only marked for translation here and are looked up at run time, so the language
// can change while the panel is open. The context given to the macro has to match the class name
// that retranslateUi() passes to the translator, or the lookup finds nothing.
const account::RowText kLimitText{
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "Search result limit"),
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "How many matches each category shows for a search."),
    QT_TRANSLATE_NOOP("xui::CustomizePanel",
                      "Caps how many results appear per category (Live, Movies, Series) when you search. Higher "
                      "values or Unlimited can slow searches on very large playlists. Takes effect on your next "
                      "search.")};
const account::RowText kConfirmCloseText{
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "Confirm before closing the player"),
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "Ask before stopping a stream you are watching."),
    QT_TRANSLATE_NOOP("xui::CustomizePanel",
                      "When on, closing a movie or series while it is playing asks for confirmation first. Turn it "
                      "off to close right away.")};
const account::RowText kAutoNextText{
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "Auto play next episode"),
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "Jump to the next episode automatically as the current one ends."),
    QT_TRANSLATE_NOOP("xui::CustomizePanel",
                      "When on, the next episode starts on its own shortly before the current one finishes. Applies "
                      "to series, not movies or live.")};
const account::RowText kLeadText{
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "Switch before the end"),
    QT_TRANSLATE_NOOP("xui::CustomizePanel", "How many seconds before the end the next episode takes over."),
    QT_TRANSLATE_NOOP("xui::CustomizePanel",
                      "The next episode takes over this many seconds before the current one ends, so there is no "
                      "gap between them.")};

// A free function has no tr() of the class, so the context is spelled out in each call.
void translateFooter(const account::CardSaveFooter &footer)
{
    footer.save->setText(QCoreApplication::translate("xui::CustomizePanel", "Save"));
    footer.restore->setText(QCoreApplication::translate("xui::CustomizePanel", "Restore defaults"));
    footer.restore->setToolTip(
        QCoreApplication::translate("xui::CustomizePanel", "Reset these fields to their defaults, then Save to apply"));
    footer.pendingLabel->setText(
        QCoreApplication::translate("xui::CustomizePanel", "Pending changes · click Save to apply"));
}

// Save can be pressed only while there is something to store, so its enabled state and the pending
// notice always change together.
void showPending(const account::CardSaveFooter &footer, bool pending)
{
    footer.save->setEnabled(pending);
    footer.pending->setVisible(pending);
}

// Selects the entry by its stored value, not by its text, which varies with the language. A value
// that is not offered falls back to the first entry: a limit of 300 is not found, so 50 is shown.
void selectData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Keeps the lead within the same bounds that the lead combo is filled from, one entry per second,
// so a clamped value is always found there.
int clampLead(int seconds)
{
    return qBound(keys::kMinAutoNextLeadSecs, seconds, keys::kMaxAutoNextLeadSecs);
}

bool write(const char *key, const QVariant &value)
{
    return settings::writeValue(QLatin1String(key), value);
}

} // namespace

// Titles are passed empty to the rows because retranslateUi() sets them at the end, through the
// label pointers the rows hand back. Each footer has to be created before its buttons are
// connected below.
CustomizePanel::CustomizePanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_searchSection = new Section(QString(), QStringLiteral(":/icons/search.svg"), this);
    m_searchSection->setObjectName(QStringLiteral("searchSection"));
    layout->addWidget(m_searchSection);
    m_limitCombo = makeCombo(m_searchSection->card());
    m_limitCombo->setObjectName(QStringLiteral("limitCombo"));
    account::makeControlRow(m_searchSection->cardLayout(), m_searchSection->card(), QString(),
                            tr(kLimitText.description), m_limitCombo, false, QString(), &m_limitRow.title,
                            &m_limitRow.description, &m_limitRow.info);
    m_searchFooter = account::addCardSaveFooter(m_searchSection->cardLayout(), m_searchSection->card());

    m_dialogsSection = new Section(QString(), QStringLiteral(":/icons/shield-check.svg"), this);
    m_dialogsSection->setObjectName(QStringLiteral("dialogsSection"));
    layout->addWidget(m_dialogsSection);
    m_confirmCloseSwitch = new ToggleSwitch(m_dialogsSection->card());
    m_confirmCloseSwitch->setObjectName(QStringLiteral("confirmCloseSwitch"));
    account::makeControlRow(m_dialogsSection->cardLayout(), m_dialogsSection->card(), QString(),
                            tr(kConfirmCloseText.description), m_confirmCloseSwitch, false, QString(),
                            &m_confirmCloseRow.title, &m_confirmCloseRow.description, &m_confirmCloseRow.info);
    m_dialogsFooter = account::addCardSaveFooter(m_dialogsSection->cardLayout(), m_dialogsSection->card());

    m_playbackSection = new Section(QString(), QStringLiteral(":/icons/skip-forward.svg"), this);
    m_playbackSection->setObjectName(QStringLiteral("playbackSection"));
    layout->addWidget(m_playbackSection);
    m_autoNextSwitch = new ToggleSwitch(m_playbackSection->card());
    m_autoNextSwitch->setObjectName(QStringLiteral("autoNextSwitch"));
    account::makeControlRow(m_playbackSection->cardLayout(), m_playbackSection->card(), QString(),
                            tr(kAutoNextText.description), m_autoNextSwitch, false, QString(), &m_autoNextRow.title,
                            &m_autoNextRow.description, &m_autoNextRow.info);
    m_leadCombo = makeCombo(m_playbackSection->card());
    m_leadCombo->setObjectName(QStringLiteral("leadCombo"));
    account::makeControlRow(m_playbackSection->cardLayout(), m_playbackSection->card(), QString(),
                            tr(kLeadText.description), m_leadCombo, true, QString(), &m_leadRow.title,
                            &m_leadRow.description, &m_leadRow.info);
    m_leadRow.title->setObjectName(QStringLiteral("leadTitle"));
    m_leadRow.description->setObjectName(QStringLiteral("leadDescription"));
    m_playbackFooter = account::addCardSaveFooter(m_playbackSection->cardLayout(), m_playbackSection->card());

    connect(m_searchFooter.restore, &QAbstractButton::clicked, this, [this] { restoreSearchDefaults(); });
    connect(m_searchFooter.save, &QAbstractButton::clicked, this, [this] { saveSearch(); });
    connect(m_dialogsFooter.restore, &QAbstractButton::clicked, this, [this] { restoreDialogsDefaults(); });
    connect(m_dialogsFooter.save, &QAbstractButton::clicked, this, [this] { saveDialogs(); });
    connect(m_playbackFooter.restore, &QAbstractButton::clicked, this, [this] { restorePlaybackDefaults(); });
    connect(m_playbackFooter.save, &QAbstractButton::clicked, this, [this] { savePlayback(); });
    connect(m_limitCombo, &QComboBox::currentIndexChanged, this, [this] { updateSearchPending(); });
    connect(m_confirmCloseSwitch, &ToggleSwitch::toggled, this, [this] { updateDialogsPending(); });
    // The lead only matters while the automatic next episode is on, so its row follows the switch
    // at once, before anything is saved.
    connect(m_autoNextSwitch, &ToggleSwitch::toggled, this, [this](bool on) {
        setLeadEnabled(on);
        updatePlaybackPending();
    });
    connect(m_leadCombo, &QComboBox::currentIndexChanged, this, [this] { updatePlaybackPending(); });

    layout->addStretch(1);
    // Must come before reload(): it fills both combos, and reload() then looks up the stored
    // values among their entries.
    retranslateUi();
    reload();
    // A language change only rebuilds the texts and does not reload, so choices not yet saved
    // survive it.
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Strong focus leaves out focus by wheel, so scrolling over a combo does not focus it. The event
// filter installed here is what brings the combo's events to eventFilter().
GappedComboBox *CustomizePanel::makeCombo(QWidget *parent)
{
    auto *combo = new GappedComboBox(parent);
    combo->setFixedWidth(kComboWidth);
    combo->setIconSize(QSize(14, 14));
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    return combo;
}

// Replaces the baseline and the controls with what is stored, dropping unsaved choices. The
// footers are held back until all the controls are set, then updated once each. A stored limit
// that is not offered stays in the baseline as read: with 300 stored, the combo shows 50 and the
// card is pending from the start.
void CustomizePanel::reload()
{
    m_loading = true;
    settings::holdParsedFile();
    const QSettings s;
    m_savedLimit = s.value(QLatin1String(keys::kSearchResultLimit), keys::kDefaultSearchResultLimit).toInt();
    m_savedConfirmClose = s.value(QLatin1String(keys::kConfirmClosePlayer), keys::kDefaultConfirmClosePlayer).toBool();
    m_savedAutoNext = s.value(QLatin1String(keys::kAutoPlayNextEpisode), keys::kDefaultAutoPlayNextEpisode).toBool();
    // The baseline takes the clamped lead, so an out-of-range stored value is shown as the nearest
    // bound without making the card pending. The stored value itself changes only on Save.
    m_savedLeadSecs =
        clampLead(s.value(QLatin1String(keys::kAutoNextLeadSecs), keys::kDefaultAutoNextLeadSecs).toInt());
    selectData(m_limitCombo, m_savedLimit);
    m_confirmCloseSwitch->setChecked(m_savedConfirmClose);
    m_autoNextSwitch->setChecked(m_savedAutoNext);
    selectData(m_leadCombo, m_savedLeadSecs);
    // Set directly, so that the row is right even if the switch already had this state and
    // reported no change.
    setLeadEnabled(m_savedAutoNext);
    m_loading = false;
    updateSearchPending();
    updateDialogsPending();
    updatePlaybackPending();
}

void CustomizePanel::retranslateUi()
{
    m_searchSection->setTitle(tr("Search"));
    m_dialogsSection->setTitle(tr("Dialogs"));
    m_playbackSection->setTitle(tr("Playback"));
    // The class name from the meta object is "xui::CustomizePanel", the context under which the
    // row texts are marked.
    const account::RowTranslator translateRow(staticMetaObject.className(), tr("Show info"));
    translateRow(kLimitText, m_limitRow.title, m_limitRow.description, m_limitRow.info);
    translateRow(kConfirmCloseText, m_confirmCloseRow.title, m_confirmCloseRow.description, m_confirmCloseRow.info);
    translateRow(kAutoNextText, m_autoNextRow.title, m_autoNextRow.description, m_autoNextRow.info);
    translateRow(kLeadText, m_leadRow.title, m_leadRow.description, m_leadRow.info);
    translateFooter(m_searchFooter);
    translateFooter(m_dialogsFooter);
    translateFooter(m_playbackFooter);

    // Clearing and refilling a combo changes its index several times, which would make the footer
    // flicker through wrong states. The former flag is put back at the end instead of false, so a
    // call made during loading does not end the loading early.
    const bool wasLoading = m_loading;
    m_loading = true;
    // The choice has to be read before clear(), so that an unsaved one is kept: 200 is read, the
    // entries are rebuilt, and 200 is found again at index 2. On the first call the combo is empty
    // and 0 stands in until reload() sets the stored value.
    const int limit = m_limitCombo->count() > 0 ? m_limitCombo->currentData().toInt() : 0;
    m_limitCombo->clear();
    for (int value : kLimits)
        m_limitCombo->addSvgItem(QStringLiteral(":/icons/list-filter.svg"),
                                 QCoreApplication::translate("xui::CustomizePanel", "%n results", nullptr, value),
                                 value);
    m_limitCombo->addSvgItem(QStringLiteral(":/icons/infinity.svg"), tr("Unlimited"), 0);
    selectData(m_limitCombo, limit);

    const int lead = m_leadCombo->count() > 0 ? m_leadCombo->currentData().toInt() : 0;
    m_leadCombo->clear();
    // Both bounds are included, so every value clampLead() can return has an entry.
    for (int seconds = keys::kMinAutoNextLeadSecs; seconds <= keys::kMaxAutoNextLeadSecs; ++seconds)
        m_leadCombo->addSvgItem(QStringLiteral(":/icons/timer.svg"), tr("%1 sec").arg(seconds), seconds);
    selectData(m_leadCombo, lead);
    m_loading = wasLoading;
}

void CustomizePanel::setLeadEnabled(bool enabled)
{
    m_leadCombo->setEnabled(enabled);
    account::setTextEnabled(m_leadRow.title, enabled);
    account::setTextEnabled(m_leadRow.description, enabled);
}

// Compares with the baseline instead of remembering that something was touched: with 100 saved,
// choosing 200 makes the card pending and going back to 100 clears it.
void CustomizePanel::updateSearchPending()
{
    if (!m_loading)
        showPending(m_searchFooter, m_limitCombo->currentData().toInt() != m_savedLimit);
}

void CustomizePanel::updateDialogsPending()
{
    if (!m_loading)
        showPending(m_dialogsFooter, m_confirmCloseSwitch->isChecked() != m_savedConfirmClose);
}

// Either control alone makes the card pending. The lead counts even while its row is disabled, so
// a lead changed before the switch was turned off is still offered for saving.
void CustomizePanel::updatePlaybackPending()
{
    if (!m_loading)
        showPending(m_playbackFooter, m_autoNextSwitch->isChecked() != m_savedAutoNext
                                          || m_leadCombo->currentData().toInt() != m_savedLeadSecs);
}

// Only moves the combo; the stored limit stays until Save. If the default is not among the
// entries, the current choice is kept.
void CustomizePanel::restoreSearchDefaults()
{
    const int index = m_limitCombo->findData(keys::kDefaultSearchResultLimit);
    if (index >= 0)
        m_limitCombo->setCurrentIndex(index);
    // Needed for the case where the index did not change, as the combo then emits no signal.
    updateSearchPending();
}

void CustomizePanel::saveSearch()
{
    const int limit = m_limitCombo->currentData().toInt();
    if (!write(keys::kSearchResultLimit, limit)) {
        reportFailedSave();
        return;
    }
    // The baseline moves only after the write succeeded. After a failure it keeps the old value,
    // which is what leaves the card pending.
    m_savedLimit = limit;
    updateSearchPending();
}

void CustomizePanel::restoreDialogsDefaults()
{
    m_confirmCloseSwitch->setChecked(keys::kDefaultConfirmClosePlayer);
    updateDialogsPending();
}

void CustomizePanel::saveDialogs()
{
    const bool confirmClose = m_confirmCloseSwitch->isChecked();
    if (!write(keys::kConfirmClosePlayer, confirmClose)) {
        reportFailedSave();
        return;
    }
    m_savedConfirmClose = confirmClose;
    updateDialogsPending();
}

void CustomizePanel::restorePlaybackDefaults()
{
    m_autoNextSwitch->setChecked(keys::kDefaultAutoPlayNextEpisode);
    const int index = m_leadCombo->findData(keys::kDefaultAutoNextLeadSecs);
    if (index >= 0)
        m_leadCombo->setCurrentIndex(index);
    setLeadEnabled(false);
    updatePlaybackPending();
}

// Both keys count as saved only if both writes succeed. The second is not tried when the first
// fails, and after any failure the baseline stays as it was, so pressing Save again writes both.
void CustomizePanel::savePlayback()
{
    const bool autoNext = m_autoNextSwitch->isChecked();
    const int leadSecs = clampLead(m_leadCombo->currentData().toInt());
    if (!write(keys::kAutoPlayNextEpisode, autoNext) || !write(keys::kAutoNextLeadSecs, leadSecs)) {
        reportFailedSave();
        return;
    }
    m_savedAutoNext = autoNext;
    m_savedLeadSecs = leadSecs;
    updatePlaybackPending();
}

void CustomizePanel::reportFailedSave()
{
    // The card stays pending with what was chosen, so that Save can be pressed again.
    Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error,
                       kCustomizeToastMs);
}

// Returning true stops the event before the combo sees it, so the wheel does not change a setting
// by accident while the page is scrolled. Everything else goes on to the base class.
bool CustomizePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (account::swallowUnfocusedComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
