/*
 * Builds the settings page of one playlist: a card of catalog refresh options that is written on
 * Save, and a watch history card whose switch and button act without a Save. loadPlaylist puts the
 * stored refresh options into m_saved and into the controls, while m_loading holds back the
 * pending check until they are all set. Later edits are compared with m_saved to decide whether
 * Save is enabled, and a successful Save makes the form the new m_saved. The history card writes
 * its setting through setResumeEnabled and clears positions through m_playlistDb. Texts are filled
 * in by retranslateUi, at the end of the constructor and again when the language changes.
 */
#include "pages/settings/playlistsettingspanel.h"

#include <iterator>

#include <QCoreApplication>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "settings/playlistid.h"
#include "settings/settingsfile.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/messagedialog.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

constexpr int kComboWidth = 220;
constexpr int kToastMs = 3000;
// Shared by the first fill of the combo and by Restore defaults, so both follow the default kept
// with the settings keys.
constexpr int kDefaultRefreshHours = settings::keys::cache::kDefaultRefreshHours;

// Indexes into kRows. The order here, in kRows and in the rows array of retranslateUi must stay
// the same, or a row gets the texts of another one.
enum Row {
    RefreshRow,
    RefreshOnOpenRow,
    BackgroundSyncRow,
    ContinueWatchingRow,
    ResumePositionsRow
};

// Title, description and explanation of each row, in row order.
const account::RowText kRows[] = {
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Refresh interval"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "How long the local catalog is considered fresh."),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "Live channels, movies, and series stay cached on this device for the chosen window. After "
                       "it elapses, the next playlist open re-fetches from the server.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Refresh on every open"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Always re-fetch when entering this playlist."),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "Bypasses the cache window. Use it for small playlists where freshness matters more than "
                       "load time.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Update in the background"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Open instantly from cache, then refresh quietly."),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "When a cache already exists, the playlist opens right away and the catalog updates in the "
                       "background. A small spinner in the header shows while it runs. Unavailable when \"Refresh "
                       "on every open\" is on.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Continue watching"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "Remember where you left off in movies and episodes and offer to resume."),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "When on, this playlist tracks your position in movies and episodes, shows progress bars, and "
                       "offers to continue. Turning it off clears the saved positions for this playlist.")},
    {QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel", "Resume positions"),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "Forget where you left off on every movie and episode in this playlist. Progress bars and the "
                       "resume prompt reset."),
     QT_TRANSLATE_NOOP("xui::PlaylistSettingsPanel",
                       "Clears stored watch progress for this playlist only. Movies and episodes forget where you "
                       "stopped; the continue prompt and progress bars reset. Does not affect catalog cache or "
                       "favorites.")},
};

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Chooses the entry that carries this value. findData gives -1 for a value that is not in the
// list, and then the first entry is chosen, so a filled combo does not end up with a blank
// selection.
void selectData(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

PlaylistSettingsPanel::PlaylistSettingsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    // Playlist data: one card with its own Save.
    m_dataSection = new Section(QString(), QStringLiteral(":/icons/database.svg"), this);
    m_dataSection->setObjectName(QStringLiteral("dataSection"));
    layout->addWidget(m_dataSection);
    QVBoxLayout *body = m_dataSection->cardLayout();
    QWidget *frame = m_dataSection->card();

    m_refreshCombo = new GappedComboBox(frame);
    m_refreshCombo->setObjectName(QStringLiteral("refreshCombo"));
    m_refreshCombo->setFixedWidth(kComboWidth);
    m_refreshCombo->setIconSize(QSize(14, 14));
    // StrongFocus leaves out focus by wheel, which a combo box accepts by default. Without it,
    // scrolling the page over the combo would focus it, and the check for an unfocused combo in
    // eventFilter would no longer apply.
    m_refreshCombo->setFocusPolicy(Qt::StrongFocus);
    m_refreshCombo->installEventFilter(this);
    theme::bindStyleSheet(m_refreshCombo, [] { return theme::comboBoxStyleSheet(); });
    // The title starts empty because retranslateUi fills it in. The addresses passed last receive
    // the row's widgets, which is how retranslateUi and updateBackgroundSyncAvailability reach
    // them later.
    account::makeControlRow(body, frame, QString(), tr(kRows[RefreshRow].description), m_refreshCombo, false, QString(),
                            &m_refreshRow.title, &m_refreshRow.description, &m_refreshRow.info);

    m_refreshOnOpenSwitch = new ToggleSwitch(frame);
    m_refreshOnOpenSwitch->setObjectName(QStringLiteral("refreshOnOpenSwitch"));
    account::makeControlRow(body, frame, QString(), tr(kRows[RefreshOnOpenRow].description), m_refreshOnOpenSwitch,
                            true, QString(), &m_refreshOnOpenRow.title, &m_refreshOnOpenRow.description,
                            &m_refreshOnOpenRow.info);

    m_backgroundSyncSwitch = new ToggleSwitch(frame);
    m_backgroundSyncSwitch->setObjectName(QStringLiteral("backgroundSyncSwitch"));
    account::makeControlRow(body, frame, QString(), tr(kRows[BackgroundSyncRow].description), m_backgroundSyncSwitch,
                            true, QString(), &m_backgroundSyncRow.title, &m_backgroundSyncRow.description,
                            &m_backgroundSyncRow.info);

    // Has to exist before the signals below are connected: updatePlaylistDataPending uses the
    // footer without a null check, and filling the combo at the end of the constructor already
    // triggers it.
    m_dataFooter = account::addCardSaveFooter(body, frame);

    connect(m_dataFooter.restore, &QAbstractButton::clicked, this, [this] { restorePlaylistDataDefaults(); });
    connect(m_dataFooter.save, &QAbstractButton::clicked, this, [this] { savePlaylistData(); });
    // While loadPlaylist sets the controls one after another, a comparison with m_saved would see
    // a half-filled form, so these handlers skip it and loadPlaylist makes it once at the end.
    connect(m_refreshCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            updatePlaylistDataPending();
    });
    connect(m_refreshOnOpenSwitch, &ToggleSwitch::toggled, this, [this] {
        // Runs during loading too, and before the pending check, since it may switch background
        // sync off and that change has to be part of the comparison.
        updateBackgroundSyncAvailability();
        if (!m_loading)
            updatePlaylistDataPending();
    });
    connect(m_backgroundSyncSwitch, &ToggleSwitch::toggled, this, [this] {
        if (!m_loading)
            updatePlaylistDataPending();
    });

    // Watch history: acts at once, no footer.
    m_historySection = new Section(QString(), QStringLiteral(":/icons/history.svg"), this);
    m_historySection->setObjectName(QStringLiteral("historySection"));
    layout->addWidget(m_historySection);
    // From here on body and frame mean the history card, so the rows below land there and not in
    // the data card.
    body = m_historySection->cardLayout();
    frame = m_historySection->card();

    m_continueWatchingSwitch = new ToggleSwitch(frame);
    m_continueWatchingSwitch->setObjectName(QStringLiteral("continueWatchingSwitch"));
    account::makeControlRow(body, frame, QString(), tr(kRows[ContinueWatchingRow].description),
                            m_continueWatchingSwitch, false, QString(), &m_continueWatchingRow.title,
                            &m_continueWatchingRow.description, &m_continueWatchingRow.info);

    m_clearHistoryButton = new Button(QString(), Button::Outline, Button::Small, frame);
    m_clearHistoryButton->setObjectName(QStringLiteral("clearHistoryButton"));
    m_clearHistoryButton->setCursor(Qt::PointingHandCursor);
    // Stays off until loadPlaylist brings a database; updateClearButton decides from then on.
    m_clearHistoryButton->setEnabled(false);
    account::makeControlRow(body, frame, QString(), tr(kRows[ResumePositionsRow].description), m_clearHistoryButton,
                            true, QString(), &m_resumePositionsRow.title, &m_resumePositionsRow.description,
                            &m_resumePositionsRow.info);

    connect(m_clearHistoryButton, &QAbstractButton::clicked, this, [this] { clearWatchHistory(); });
    connect(m_continueWatchingSwitch, &ToggleSwitch::toggled, this, [this](bool on) { onContinueWatchingToggled(on); });

    layout->addStretch(1);

    // Comes last because it needs the widgets made above: it sets the section, row and button
    // texts and puts the first entries into the combo.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Can run at any time after construction. It replaces texts and refills the combo but keeps the
// chosen hours, so an unsaved choice survives a change of language.
void PlaylistSettingsPanel::retranslateUi()
{
    if (m_dataSection)
        m_dataSection->setTitle(tr("Playlist data"));
    if (m_historySection)
        m_historySection->setTitle(tr("Watch history"));

    const RowTexts *rows[] = {&m_refreshRow, &m_refreshOnOpenRow, &m_backgroundSyncRow, &m_continueWatchingRow,
                              &m_resumePositionsRow};
    // The class name serves as the translation context and has to equal the context string written
    // in kRows. Renaming the class or its namespace without changing those strings would leave the
    // rows untranslated.
    const account::RowTranslator translateRow(staticMetaObject.className(), tr("Show info"));
    for (int i = 0; i < int(std::size(rows)); ++i)
        translateRow(kRows[i], rows[i]->title, rows[i]->description, rows[i]->info);
    if (m_clearHistoryButton)
        m_clearHistoryButton->setText(tr("Clear watch history"));
    if (m_dataFooter.save) {
        m_dataFooter.save->setText(tr("Save"));
        m_dataFooter.restore->setText(tr("Restore defaults"));
        m_dataFooter.restore->setToolTip(tr("Reset these fields to their defaults, then Save to apply"));
        m_dataFooter.pendingLabel->setText(tr("Pending changes · click Save to apply"));
    }

    if (m_refreshCombo) {
        // Refilling emits index changes; the same hours are chosen again, so the
        // card's pending state does not move.
        const QVariant current = m_refreshCombo->currentData();
        // Clearing also drops the data of the current entry, which is why the chosen hours were
        // read beforehand.
        m_refreshCombo->clear();
        for (const account::RefreshOption &option : account::cacheRefreshOptions)
            m_refreshCombo->addSvgItem(QString::fromLatin1(option.icon), account::cacheRefreshLabel(option.hours),
                                       option.hours);
        // On the first call, from the constructor, the combo was still empty, so current is
        // invalid and the default hours are chosen.
        selectData(m_refreshCombo, current.isValid() ? current.toInt() : kDefaultRefreshHours);
    }
}

// Returning true stops the event before the combo sees it, so its value does not change by
// accident while the page is scrolled.
bool PlaylistSettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (account::swallowUnfocusedComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Switches the panel to another playlist and drops unsaved edits of the data card by overwriting
// them. The database pointer is kept for later clears; it may be null, and the clear button is
// then disabled. An empty id disables the whole panel and leaves the old values in the controls.
void PlaylistSettingsPanel::loadPlaylist(const QString &publicId, storage::PlaylistDb *db, bool isXtreamKind)
{
    m_playlistDb = db;
    // Needed for an empty id, where the later call is not reached and the button would still
    // reflect the previous database.
    updateClearButton();
    m_publicId = publicId;
    if (m_publicId.isEmpty()) {
        setEnabled(false);
    } else {
        setEnabled(true);
        m_loading = true;
        m_saved = settings::loadCache(m_publicId);
        selectData(m_refreshCombo, m_saved.refreshHours);
        m_refreshOnOpenSwitch->setChecked(m_saved.refreshOnEveryOpen);
        m_backgroundSyncSwitch->setChecked(m_saved.silentSync);
        m_continueWatchingSwitch->setChecked(settings::watchResumeEnabled(m_publicId));
        // Repeated because the switch now shows this playlist's value; the first call still saw
        // the one before.
        updateClearButton();
        // Called directly because a switch that already had the right value may report no change.
        // If both options were stored as on, background sync is switched off here and the card
        // opens as pending, since the form then differs from m_saved.
        updateBackgroundSyncAvailability();
        m_loading = false;
        updatePlaylistDataPending();
    }
    // Applies to both branches, so the history card follows the playlist kind even when the panel
    // is disabled.
    m_historySection->setVisible(isXtreamKind);
}

void PlaylistSettingsPanel::updateClearButton()
{
    if (m_clearHistoryButton)
        m_clearHistoryButton->setEnabled(m_playlistDb && m_continueWatchingSwitch->isChecked());
}

// Keeps the rule that background sync cannot be on together with refresh on every open. The
// earlier choice is not remembered: with sync saved as on, switching refresh on every open on and
// off again leaves sync off, and the card stays pending.
void PlaylistSettingsPanel::updateBackgroundSyncAvailability()
{
    if (!m_refreshOnOpenSwitch || !m_backgroundSyncSwitch)
        return;
    const bool everyOpen = m_refreshOnOpenSwitch->isChecked();
    if (everyOpen && m_backgroundSyncSwitch->isChecked())
        m_backgroundSyncSwitch->setChecked(false);
    m_backgroundSyncSwitch->setEnabled(!everyOpen);
    account::setTextEnabled(m_backgroundSyncRow.title, !everyOpen);
    account::setTextEnabled(m_backgroundSyncRow.description, !everyOpen);
}

// Compares the form with m_saved instead of noting that something was touched. If 24 hours are
// saved, choosing 12 enables Save, and going back to 24 disables it again.
void PlaylistSettingsPanel::updatePlaylistDataPending()
{
    bool pending = false;
    if (m_refreshCombo && m_refreshOnOpenSwitch) {
        pending = m_refreshCombo->currentData().toInt() != m_saved.refreshHours
                  || m_refreshOnOpenSwitch->isChecked() != m_saved.refreshOnEveryOpen
                  || (m_backgroundSyncSwitch && m_backgroundSyncSwitch->isChecked() != m_saved.silentSync);
    }
    m_dataFooter.save->setEnabled(pending);
    m_dataFooter.pending->setVisible(pending);
}

// Changes only the form; nothing is stored until Save. If the default hours are not in the list,
// the combo keeps its choice, unlike selectData, which would take the first entry.
void PlaylistSettingsPanel::restorePlaylistDataDefaults()
{
    const int index = m_refreshCombo->findData(kDefaultRefreshHours);
    if (index >= 0)
        m_refreshCombo->setCurrentIndex(index);
    m_refreshOnOpenSwitch->setChecked(false);
    m_backgroundSyncSwitch->setChecked(false);
    // Enables the background sync row again. The direct call also covers the case where refresh on
    // every open was already off and reported no change.
    updateBackgroundSyncAvailability();
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("playlist data reset pending save");
    if (!m_loading)
        updatePlaylistDataPending();
}

void PlaylistSettingsPanel::savePlaylistData()
{
    if (m_publicId.isEmpty())
        return;
    settings::CacheSettings cache;
    cache.refreshHours = m_refreshCombo->currentData().toInt();
    cache.refreshOnEveryOpen = m_refreshOnOpenSwitch->isChecked();
    // Applies the same rule to the stored values, so the two options are not written as on
    // together whatever the switch shows.
    cache.silentSync = cache.refreshOnEveryOpen ? false : m_backgroundSyncSwitch->isChecked();
    if (!settings::saveCache(m_publicId, cache)) {
        // The card stays pending with what was chosen, so that Save can be pressed again.
        Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error, kToastMs);
        return;
    }
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("playlist data saved publicId=%1 refreshHours=%2 refreshOnEveryOpen=%3 silentSync=%4")
               .arg(m_publicId, QString::number(cache.refreshHours), boolText(cache.refreshOnEveryOpen),
                    boolText(cache.silentSync));
    // Only after a successful write does the form become the new reference. The check below then
    // finds no difference, disables Save and hides the pending note.
    m_saved = cache;
    if (!m_loading)
        updatePlaylistDataPending();
}

// Asks first, then deletes the positions of the loaded playlist. The continue watching setting is
// left alone, so new positions can be recorded afterwards.
void PlaylistSettingsPanel::clearWatchHistory()
{
    if (!m_playlistDb)
        return;
    if (!MessageDialog::confirm(
            this, tr("Clear watch history"),
            tr("Forget your resume positions for every movie and episode in this playlist? This cannot be undone."),
            MessageDialog::Warning, tr("Clear"), tr("Cancel")))
        return;
    // The database may refuse (closed, locked, damaged): only a cleared history is
    // reported as cleared.
    if (!m_playlistDb->clearAllWatchProgress()) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("watch history clear failed publicId=%1").arg(m_publicId);
        Toast::showMessage(this, tr("Could not clear the watch history. Please try again."), Toast::Error, kToastMs);
        return;
    }
    qCInfo(logger::lcDatabase).noquote() << QStringLiteral("watch history cleared publicId=%1").arg(m_publicId);
    Toast::showMessage(this, tr("Watch history cleared."), Toast::Success, kToastMs);
}

// Turning on loses nothing and is stored without a question. Turning off asks first, then stores
// the setting, then clears the positions. In this order a failed write leaves the positions
// untouched, while a failed clear leaves tracking off and is reported separately.
void PlaylistSettingsPanel::onContinueWatchingToggled(bool on)
{
    if (m_publicId.isEmpty())
        return;
    if (on) {
        if (!setResumeEnabled(true))
            return;
        qCInfo(logger::lcPlaylists).noquote()
            << QStringLiteral("continue watching enabled publicId=%1").arg(m_publicId);
    } else {
        if (!MessageDialog::confirm(this, tr("Turn off continue watching"),
                                    tr("Stop remembering where you left off and clear the saved positions for every "
                                       "movie and episode in this playlist? This cannot be undone."),
                                    MessageDialog::Warning, tr("Turn off"), tr("Cancel"))) {
            // Nothing has been written yet, so declining only has to put the switch back.
            m_continueWatchingSwitch->setChecked(true);
            return;
        }
        if (!setResumeEnabled(false))
            return; // still on: the positions stay
        if (m_playlistDb && !m_playlistDb->clearAllWatchProgress()) {
            // Tracking is off, but the old positions are still there: say so.
            qCWarning(logger::lcDatabase).noquote()
                << QStringLiteral("continue watching disabled, history clear failed publicId=%1").arg(m_publicId);
            Toast::showMessage(this, tr("Continue watching turned off, but the saved positions could not be cleared."),
                               Toast::Error, kToastMs);
        } else {
            qCInfo(logger::lcDatabase).noquote()
                << QStringLiteral("continue watching disabled, history cleared publicId=%1").arg(m_publicId);
            Toast::showMessage(this, tr("Continue watching turned off."), Toast::Success, kToastMs);
        }
    }
    // The clear button depends on the switch, so it is brought into line once the new setting is
    // stored.
    updateClearButton();
}

// Returns true only when the setting was written, and the caller goes on to clear positions only
// then.
bool PlaylistSettingsPanel::setResumeEnabled(bool on)
{
    // The id becomes part of the settings key, so it is checked before the key is built.
    if (!settings::isValidPlaylistId(m_publicId))
        return false;
    if (settings::writeValue(QString::fromLatin1(settings::keys::kWatchResumeKeyFormat).arg(m_publicId), on))
        return true;
    // The switch goes back to what is stored, and the person learns why.
    const QSignalBlocker blocker(m_continueWatchingSwitch);
    // A failed write of on means off is still in force, and the reverse. The blocker keeps this
    // correction from being taken for a click: after a failed turn-on, a toggled(false) would
    // reach onContinueWatchingToggled and ask whether to turn tracking off.
    m_continueWatchingSwitch->setChecked(!on);
    Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error, kToastMs);
    return false;
}

} // namespace xui
