// The playlist data and watch history cards: load, edit, pending, Save and
// Restore against the settings file; the background-sync rule; clearing the
// watch history with its questions and its outcome as reported by the database.

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include "pages/settings/playlistsettingspanel.h"
#include "panelfixture.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/layerwindow.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/unwritablesettings.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "toastrecorder.h"
#include "theme/theme.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/toast.h"
#include "xui/toggleswitch.h"

using testsupport::named;

// Lets CacheSettings travel as a QVariant, which is how QTest::addColumn and QFETCH carry the
// "after" column of loadEditSave(). The macro has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(settings::CacheSettings)

using panelfixture::stored;
using settings::CacheSettings;
using xui::PlaylistSettingsPanel;

namespace {

// Both signs of a pending card have to agree: the label is not hidden and Save can be pressed. The
// label is asked with isHidden() because many panels here are never shown, and isVisible() is
// false for a child of a window that is not on screen.
bool playlistsettingspanelPending(const PlaylistSettingsPanel &panel)
{
    const bool shown = !panel.dataFooter().pending->isHidden();
    return shown && panel.dataFooter().save->isEnabled();
}

// Stricter than the negation of playlistsettingspanelPending(): a footer with the label shown but
// Save disabled, or the reverse, fails both checks, so a half-updated footer cannot pass as clean.
bool playlistsettingspanelClean(const PlaylistSettingsPanel &panel)
{
    return panel.dataFooter().pending->isHidden() && !panel.dataFooter().save->isEnabled();
}

// Picks the interval by its item data, not by its row, so the tests do not depend on the order of
// the list. The value -1 stands for "never". A value the box does not hold makes findData() return
// -1, which leaves the box without a selection.
void chooseHours(PlaylistSettingsPanel &panel, int hours)
{
    named<xui::GappedComboBox>(&panel, "refreshCombo")
        ->setCurrentIndex(named<xui::GappedComboBox>(&panel, "refreshCombo")->findData(hours));
}

// A click on a switch, as the person makes it.
void flip(xui::ToggleSwitch *toggle)
{
    toggle->setCheckedAnimated(!toggle->isChecked());
}

} // namespace

// Each test function, and each row of a data-driven one, works on a playlist of its own: init()
// takes a new identifier and opens a database under it, so settings stored by one run cannot show
// up in the next.
class TstPlaylistSettingsPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Grows by one with each init() call and is never set back. It is both the number given to
    // PlaylistDb::open() and the suffix of m_id.
    int m_counter = 0;
    QString m_id;
    // Owned by the test: made in init() and deleted in cleanup(). Panels are handed the bare
    // pointer, so they must not use it after the test function has returned.
    storage::PlaylistDb *m_db = nullptr;

private slots:
    void init();
    void cleanup();

    void freshPanel();
    void loadEditSave_data();
    void loadEditSave();
    void restoreDefaults();
    void saveToAFileThatCannotBeWritten();
    void everyOpenDisablesBackgroundUpdate();
    void emptyIdentifierDisablesAndStoresNothing();
    void m3uHidesWatchHistory();
    void clearWatchHistory_data();
    void clearWatchHistory();
    void continueWatchingSwitch_data();
    void continueWatchingSwitch();
    void continueWatchingOnAFileThatCannotBeWritten();
    void wheelLeavesIntervalAlone();
    void languageChangeKeepsChoice();
    void grabs();

private:
    // Stores two positions, a movie and an episode. The expected count of 2 in the data tables
    // below rests on this.
    void addPositions();
    // Returns the number of stored positions, or -1 when the table cannot be read.
    int positions() const;
};

void TstPlaylistSettingsPanel::init()
{
    theme::applyTheme(QStringLiteral("light"));
    // The counter is raised before it is used, so the first run gets "pl1" and the number 1, the
    // second "pl2" and 2.
    m_id = QStringLiteral("pl%1").arg(++m_counter);
    m_db = new storage::PlaylistDb;
    // A failed check in init() makes QTest skip the test function, so the tests can take an open
    // database for granted.
    QVERIFY(m_db->open(m_counter, m_id));
}

void TstPlaylistSettingsPanel::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

void TstPlaylistSettingsPanel::addPositions()
{
    // A failing QVERIFY returns from this helper and not from the test that called it, though the
    // test is still marked as failed.
    QVERIFY(m_db->saveWatchProgress(QStringLiteral("movie"), 11, 0, 600, 5400));
    QVERIFY(m_db->saveWatchProgress(QStringLiteral("episode"), 12, 3, 60, 2400));
}

int TstPlaylistSettingsPanel::positions() const
{
    // Asks the table directly over the database's own connection instead of through PlaylistDb, so
    // the count does not depend on the class that did the clearing. The false argument keeps Qt
    // from opening the connection if it is closed.
    QSqlQuery query(QSqlDatabase::database(m_db->connectionName(), false));
    // After exec() the query stands before its first record, so next() has to succeed before a
    // value can be read. Once a test has dropped the table, exec() fails and the result is -1,
    // which those rows expect.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM watch_progress")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Pins what the panel shows when loadPlaylist() was not called: default choices, a clean footer
// and no way to clear a history that belongs to no playlist yet.
void TstPlaylistSettingsPanel::freshPanel()
{
    PlaylistSettingsPanel panel;
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->count(), 7);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentText(), QStringLiteral("24 hours"));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->width(), 220);
    // StrongFocus takes the focus by Tab and by click but not by the wheel, so scrolling the page
    // over the box cannot make it the focused control.
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "refreshOnOpenSwitch")->isChecked());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isChecked());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "continueWatchingSwitch")->isChecked());
    QVERIFY(!named<xui::Button>(&panel, "clearHistoryButton")->isEnabled());
    QVERIFY(playlistsettingspanelClean(panel));
    QCOMPARE(named<xui::Section>(&panel, "dataSection")->title(), QStringLiteral("Playlist data"));
    QCOMPARE(named<xui::Section>(&panel, "historySection")->title(), QStringLiteral("Watch history"));
    QCOMPARE(named<xui::Button>(&panel, "clearHistoryButton")->text(), QStringLiteral("Clear watch history"));
}

// Each row runs in a fixed order: the "before" keys are stored, the panel loads, the intervals are
// chosen, "every open" is flipped, then background update. Only a row that ends pending goes on to
// Save and compares "after".
void TstPlaylistSettingsPanel::loadEditSave_data()
{
    QTest::addColumn<QVariantMap>("before"); // cache keys stored before the load
    QTest::addColumn<QString>("shown");      // the interval shown after the load
    QTest::addColumn<bool>("pendingAtLoad");
    QTest::addColumn<QList<int>>("hoursEdits"); // intervals chosen in turn
    QTest::addColumn<bool>("flipEveryOpen");
    QTest::addColumn<bool>("flipBackground");
    QTest::addColumn<bool>("pendingAfterEdits");
    QTest::addColumn<CacheSettings>("after"); // what Save stores

    // Builds the three cache keys without their "cache/" prefix, which loadEditSave() adds when it
    // stores them.
    const auto keys = [](int hours, bool open, bool silent) {
        return QVariantMap{{QStringLiteral("refresh_hours"), hours},
                           {QStringLiteral("refresh_on_every_open"), open},
                           {QStringLiteral("silent_sync"), silent}};
    };
    // An empty map stores no key, so the panel falls back to 24 hours and counts that as saved.
    // Choosing 72 then differs and makes the card pending.
    QTest::newRow("nothing stored, another interval") << QVariantMap() << "24 hours" << false << QList<int>{72} << false
                                                      << false << true << CacheSettings{72, false, false};
    // The box has no entry for 48, so it stands on its first one, 6 hours. That differs from the
    // stored 48, so the card is pending without an edit and Save writes 6.
    QTest::newRow("stored 48 is no choice: first choice, pending at once")
        << keys(48, false, false) << "6 hours" << true << QList<int>{} << false << false << true
        << CacheSettings{6, false, false};
    // 168 hours are 7 days. Choosing 6 departs from the stored value and 168 returns to it, so
    // pending has to come from comparing with the saved values and not from remembering that
    // something was touched. The row stops before Save, so its "after" is not compared.
    QTest::newRow("back to the stored interval is clean")
        << keys(168, false, true) << "7 days" << false << QList<int>{6, 168} << false << false << false
        << CacheSettings{168, false, true};
    QTest::newRow("never, background update on") << QVariantMap() << "24 hours" << false << QList<int>{-1} << false
                                                 << true << true << CacheSettings{-1, false, true};
    // Background update is stored as on, and the row flips only "every open". The expected {12,
    // true, false} shows that this flip also turns background update off in what is saved.
    QTest::newRow("every open stores no background update")
        << keys(12, false, true) << "12 hours" << false << QList<int>{} << true << false << true
        << CacheSettings{12, true, false};
}

void TstPlaylistSettingsPanel::loadEditSave()
{
    QFETCH(QVariantMap, before);
    QFETCH(QString, shown);
    QFETCH(bool, pendingAtLoad);
    QFETCH(QList<int>, hoursEdits);
    QFETCH(bool, flipEveryOpen);
    QFETCH(bool, flipBackground);
    QFETCH(bool, pendingAfterEdits);
    QFETCH(CacheSettings, after);
    // The keys are written raw, before the panel loads, so that values the panel itself would not
    // store, such as 48, can be tried.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        panelfixture::store(m_id, QStringLiteral("cache/") + it.key(), it.value());

    PlaylistSettingsPanel panel;
    panel.loadPlaylist(m_id, m_db, true);
    QVERIFY(panel.isEnabled());
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentText(), shown);
    QCOMPARE(playlistsettingspanelPending(panel), pendingAtLoad);

    for (int hours : hoursEdits)
        chooseHours(panel, hours);
    if (flipEveryOpen)
        flip(named<xui::ToggleSwitch>(&panel, "refreshOnOpenSwitch"));
    if (flipBackground)
        flip(named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch"));
    QCOMPARE(playlistsettingspanelPending(panel), pendingAfterEdits);
    // A clean card has Save disabled, so there is nothing further to press in such a row.
    if (!pendingAfterEdits)
        return;

    // The capture starts after the load and the edits, because the messages are compared as a
    // whole list: Save has to log exactly one line in this category.
    panelfixture::LogCapture log("playlists");
    panel.dataFooter().save->click();
    QCOMPARE(settings::loadCache(m_id), after);
    // Read once more by its raw key: loadCache() alone would not notice a key name that changed on
    // both the reading and the writing side.
    QCOMPARE(stored(m_id, QStringLiteral("cache/refresh_hours")).toInt(), after.refreshHours);
    QVERIFY(playlistsettingspanelClean(panel));
    // saved() is the state later edits are compared with, so it has to move along with the file.
    QCOMPARE(panel.saved(), after);
    QCOMPARE(log.messages(),
             QStringList{QStringLiteral("playlist data saved publicId=%1 refreshHours=%2 refreshOnEveryOpen=%3 "
                                        "silentSync=%4")
                             .arg(m_id, QString::number(after.refreshHours),
                                  after.refreshOnEveryOpen ? QStringLiteral("true") : QStringLiteral("false"),
                                  after.silentSync ? QStringLiteral("true") : QStringLiteral("false"))});
}

void TstPlaylistSettingsPanel::restoreDefaults()
{
    // Hours and "every open" are stored away from their defaults of 24 and false, so Restore has
    // something to change and the card turns pending.
    settings::saveCache(m_id, {72, true, false});
    PlaylistSettingsPanel panel;
    panel.loadPlaylist(m_id, m_db, true);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentText(), QStringLiteral("3 days"));
    QVERIFY(playlistsettingspanelClean(panel));
    // A picture of the stored keys, compared again after Restore: the button changes the controls
    // only, and the file stays as it was until Save.
    const QVariantMap before = panelfixture::playlistKeys(m_id);

    panelfixture::LogCapture log("playlists");
    panel.dataFooter().restore->click();
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentData().toInt(), 24);
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "refreshOnOpenSwitch")->isChecked());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isChecked());
    QVERIFY(playlistsettingspanelPending(panel));
    QCOMPARE(log.messages(), QStringList{QStringLiteral("playlist data reset pending save")});
    QCOMPARE(panelfixture::playlistKeys(m_id), before);

    panel.dataFooter().save->click();
    // The extra parentheses keep the preprocessor from taking the commas inside the braces for
    // separators of macro arguments.
    QCOMPARE(settings::loadCache(m_id), (CacheSettings{24, false, false}));
    QVERIFY(playlistsettingspanelClean(panel));
}

// Save with a settings file that cannot be written says so in words, and the card
// stays pending with the choice, so that Save can store it once it can be written.
void TstPlaylistSettingsPanel::saveToAFileThatCannotBeWritten()
{
    PlaylistSettingsPanel panel;
    panel.loadPlaylist(m_id, m_db, true);
    const CacheSettings before = settings::loadCache(m_id);
    chooseHours(panel, 6);
    QVERIFY(playlistsettingspanelPending(panel));
    // The recorder is attached before the click, so that a toast raised during it is not missed.
    ToastRecorder toasts(&panel);
    {
        // The file is unwritable only within this block. The second Save further down runs after
        // the guard has gone and can succeed.
        testsupport::UnwritableSettings unwritable;
        panel.dataFooter().save->click();
    }
    QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Error),
                              QStringList(QStringLiteral("Could not save: the settings file cannot be written.")),
                              testsupport::workWaitMs());
    QVERIFY(playlistsettingspanelPending(panel));
    // The saved state must not advance on a failed write. If it did, the choice of 6 would compare
    // as equal, the card would turn clean and the edit would be lost.
    QCOMPARE(panel.saved(), before);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentData().toInt(), 6);

    panel.dataFooter().save->click();
    QVERIFY(playlistsettingspanelClean(panel));
    QCOMPARE(settings::loadCache(m_id).refreshHours, 6);
    // Still the one error from the first attempt: the second Save added none.
    QCOMPARE(toasts.shown(xui::Toast::Error).size(), 1);
}

void TstPlaylistSettingsPanel::everyOpenDisablesBackgroundUpdate()
{
    settings::saveCache(m_id, {24, false, true});
    PlaylistSettingsPanel panel;
    panel.loadPlaylist(m_id, m_db, true);
    QVERIFY(named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isChecked());
    QVERIFY(named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isEnabled());

    flip(named<xui::ToggleSwitch>(&panel, "refreshOnOpenSwitch"));
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isChecked());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isEnabled());
    auto *card = named<xui::Section>(&panel, "dataSection")->card();
    // The list is taken once and searched again after the second flip, so the test also counts on
    // the panel keeping the same text objects.
    const QList<xui::Text *> texts = card->findChildren<xui::Text *>();
    const auto textOf = [&](const QString &title) -> xui::Text * {
        for (xui::Text *text : texts) {
            if (text->text() == title)
                return text;
        }
        return nullptr;
    };
    QVERIFY(!textOf(QStringLiteral("Update in the background"))->isEnabled());
    QVERIFY(!textOf(QStringLiteral("Open instantly from cache, then refresh quietly."))->isEnabled());

    // Turning "every open" off again frees the background switch but does not bring back its
    // earlier value. The controls now stand at {24, false, false} against the stored {24, false,
    // true}, so the card is pending.
    flip(named<xui::ToggleSwitch>(&panel, "refreshOnOpenSwitch"));
    QVERIFY(named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isEnabled());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "backgroundSyncSwitch")->isChecked());
    QVERIFY(textOf(QStringLiteral("Update in the background"))->isEnabled());
    QVERIFY(playlistsettingspanelPending(panel)); // background update went off
}

void TstPlaylistSettingsPanel::emptyIdentifierDisablesAndStoresNothing()
{
    PlaylistSettingsPanel panel;
    // The database is valid here; the empty identifier alone has to disable the panel.
    panel.loadPlaylist(QString(), m_db, true);
    QVERIFY(!panel.isEnabled());
    chooseHours(panel, 6);
    panel.dataFooter().save->click();                              // disabled: nothing
    // click() does nothing on a disabled button, while invoking the signal reaches the connected
    // handler regardless. The handler therefore has to refuse an empty identifier itself.
    QMetaObject::invokeMethod(panel.dataFooter().save, "clicked"); // even when reached: nothing
    QVERIFY(panelfixture::playlistKeys(m_id).isEmpty());
}

void TstPlaylistSettingsPanel::m3uHidesWatchHistory()
{
    PlaylistSettingsPanel panel;
    // The false argument hides the history card, and the data card goes on loading and saving as
    // usual.
    panel.loadPlaylist(m_id, m_db, false);
    QVERIFY(named<xui::Section>(&panel, "historySection")->isHidden());
    QVERIFY(!named<xui::Section>(&panel, "dataSection")->isHidden());
    chooseHours(panel, 12);
    panel.dataFooter().save->click();
    QCOMPARE(settings::loadCache(m_id).refreshHours, 12);

    // The same panel is loaded a second time, so each load has to set the card's visibility both
    // ways and not just hide it.
    panel.loadPlaylist(m_id, m_db, true);
    QVERIFY(!named<xui::Section>(&panel, "historySection")->isHidden());
}

// A toastKind of -1 goes with an empty text and means that no toast may appear. The -1 under
// positionsAfter is what positions() returns once the table is gone.
void TstPlaylistSettingsPanel::clearWatchHistory_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("databaseFails");
    QTest::addColumn<int>("positionsAfter");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("toastKind");
    QTest::newRow("declined") << false << false << 2 << QString() << -1;
    QTest::newRow("cleared") << true << false << 0 << QStringLiteral("Watch history cleared.")
                             << int(xui::Toast::Success);
    QTest::newRow("database refuses") << true << true << -1
                                      << QStringLiteral("Could not clear the watch history. Please try again.")
                                      << int(xui::Toast::Error);
}

void TstPlaylistSettingsPanel::clearWatchHistory()
{
    QFETCH(bool, confirm);
    QFETCH(bool, databaseFails);
    QFETCH(int, positionsAfter);
    QFETCH(QString, toast);
    QFETCH(int, toastKind);
    addPositions();
    // The question appears as a layer, so the panel needs a layer window around it. The window
    // owns the panel, and the unique_ptr deletes both at the end of the function, before cleanup()
    // deletes the database.
    std::unique_ptr<QWidget> window(testsupport::showLayerWindow(QSize(900, 700)));
    QVERIFY(window);
    auto *panel = new PlaylistSettingsPanel(window.get());
    panel->resize(700, 600);
    panel->show();
    panel->loadPlaylist(m_id, m_db, true);
    QVERIFY(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch")->isChecked());
    QVERIFY(named<xui::Button>(panel, "clearHistoryButton")->isEnabled());
    // The table is dropped only after the load, so the panel has its button enabled and the
    // failure comes from the clearing itself.
    if (databaseFails) {
        QSqlQuery query(QSqlDatabase::database(m_db->connectionName(), false));
        QVERIFY(query.exec(QStringLiteral("DROP TABLE watch_progress")));
    }

    panelfixture::LogCapture log("database");
    testsupport::LayerAnswers answers;
    // The answer is queued before the click, because the checks right after click() expect the
    // question to have been asked and answered by then.
    answers.next().click(confirm ? QStringLiteral("Clear") : QStringLiteral("Cancel"));
    named<xui::Button>(panel, "clearHistoryButton")->click();
    QCOMPARE(answers.presented(), 1);
    QCOMPARE(answers.titles().value(0), QStringLiteral("Clear watch history"));
    QCOMPARE(positions(), positionsAfter);

    const auto shown = panelfixture::toasts(panel);
    if (toast.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        QCOMPARE(shown, (QList<QPair<QString, int>>{{toast, toastKind}}));
        // The success line has to be logged exactly when the clearing worked, never beside the
        // error toast.
        QCOMPARE(log.messages().contains(QStringLiteral("watch history cleared publicId=%1").arg(m_id)),
                 !databaseFails);
    }
    QVERIFY(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch")->isChecked()); // the switch is left alone
}

void TstPlaylistSettingsPanel::continueWatchingSwitch_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("databaseFails");
    // An invalid QVariant means that the key was never written, which is different from a stored
    // false: declining must leave no trace in the file.
    QTest::addColumn<QVariant>("storedAfter");
    QTest::addColumn<int>("positionsAfter");
    QTest::addColumn<int>("toastKind");
    QTest::newRow("declined") << false << false << QVariant() << 2 << -1;
    QTest::newRow("turned off") << true << false << QVariant(false) << 0 << int(xui::Toast::Success);
    // The setting is stored even though the positions could not be deleted: the switch stays off
    // and the error toast reports the part that failed.
    QTest::newRow("turned off, positions stay") << true << true << QVariant(false) << -1 << int(xui::Toast::Error);
}

void TstPlaylistSettingsPanel::continueWatchingSwitch()
{
    QFETCH(bool, confirm);
    QFETCH(bool, databaseFails);
    QFETCH(QVariant, storedAfter);
    QFETCH(int, positionsAfter);
    QFETCH(int, toastKind);
    addPositions();
    std::unique_ptr<QWidget> window(testsupport::showLayerWindow(QSize(900, 700)));
    QVERIFY(window);
    auto *panel = new PlaylistSettingsPanel(window.get());
    panel->show();
    panel->loadPlaylist(m_id, m_db, true);
    if (databaseFails) {
        QSqlQuery query(QSqlDatabase::database(m_db->connectionName(), false));
        QVERIFY(query.exec(QStringLiteral("DROP TABLE watch_progress")));
    }
    const QString key = QStringLiteral("watch/resume_enabled");

    testsupport::LayerAnswers answers;
    answers.next().click(confirm ? QStringLiteral("Turn off") : QStringLiteral("Cancel"));
    flip(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch"));
    // Runs what the flip has left in the event queue, so that the checks see the final state.
    testsupport::drainEvents();
    QCOMPARE(answers.presented(), 1);
    QCOMPARE(answers.titles().value(0), QStringLiteral("Turn off continue watching"));
    QCOMPARE(stored(m_id, key), storedAfter);
    QCOMPARE(positions(), positionsAfter);
    // Declining puts the switch back on, and the clear button follows the switch, so both are
    // expected at !confirm.
    QCOMPARE(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch")->isChecked(), !confirm);
    QCOMPARE(named<xui::Button>(panel, "clearHistoryButton")->isEnabled(), !confirm);
    const auto shown = panelfixture::toasts(panel);
    QCOMPARE(shown.size(), toastKind < 0 ? 0 : 1);
    if (toastKind >= 0)
        QCOMPARE(shown.constFirst().second, toastKind);

    // On again: stored at once, no question.
    if (confirm) {
        flip(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch"));
        // The count stays at the one question from turning it off.
        QCOMPARE(answers.presented(), 1);
        QCOMPARE(stored(m_id, key), QVariant(true));
        QVERIFY(named<xui::Button>(panel, "clearHistoryButton")->isEnabled());
    }
}

// Turning continue watching off with a settings file that cannot be written says
// so, leaves the switch on as stored, and clears no saved position.
void TstPlaylistSettingsPanel::continueWatchingOnAFileThatCannotBeWritten()
{
    addPositions();
    const int before = positions();
    // Guards the comparison at the end: with no position, or with a failed query returning -1,
    // "unchanged" would prove nothing.
    QVERIFY(before > 0);
    std::unique_ptr<QWidget> window(testsupport::showLayerWindow(QSize(900, 700)));
    QVERIFY(window);
    auto *panel = new PlaylistSettingsPanel(window.get());
    panel->show();
    panel->loadPlaylist(m_id, m_db, true);
    ToastRecorder toasts(panel);
    testsupport::LayerAnswers answers;
    answers.next().click(QStringLiteral("Turn off"));
    {
        testsupport::UnwritableSettings unwritable;
        flip(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch"));
        testsupport::drainEvents();
    }
    QCOMPARE(answers.presented(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Error),
                              QStringList(QStringLiteral("Could not save: the settings file cannot be written.")),
                              testsupport::workWaitMs());
    QVERIFY(toasts.shown(xui::Toast::Success).isEmpty());
    QVERIFY(named<xui::ToggleSwitch>(panel, "continueWatchingSwitch")->isChecked());
    // Positions that survive a failed write show that clearing depends on the setting having been
    // stored first.
    QCOMPARE(positions(), before);
    QVERIFY(settings::watchResumeEnabled(m_id));
}

void TstPlaylistSettingsPanel::wheelLeavesIntervalAlone()
{
    auto *panel = new PlaylistSettingsPanel;
    panelfixture::ScrollPage page(panel);
    QVERIFY(page.activate());
    panel->loadPlaylist(m_id, m_db, true);
    panelfixture::turnWheel(named<xui::GappedComboBox>(panel, "refreshCombo"));
    QCOMPARE(named<xui::GappedComboBox>(panel, "refreshCombo")->currentData().toInt(), 24);
    // The page has moved, so the wheel turn was passed on to the scroll area and not merely
    // swallowed by the box.
    QVERIFY(page.area.verticalScrollBar()->value() > 0);
    QVERIFY(playlistsettingspanelClean(*panel));
}

void TstPlaylistSettingsPanel::languageChangeKeepsChoice()
{
    PlaylistSettingsPanel panel;
    panel.loadPlaylist(m_id, m_db, true);
    chooseHours(panel, 168);
    {
        // The marking translator puts brackets around texts of the named contexts, so a text
        // without them was not translated again. The edit to 168 stays unsaved throughout, to show
        // that new item texts reset neither the selection nor the pending state.
        testsupport::MarkingTranslator translator({"xui::PlaylistSettingsPanel", "xui::account"});
        translator.install();
        QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentText(), QStringLiteral("[7 days]"));
        QCOMPARE(named<xui::Section>(&panel, "dataSection")->title(), QStringLiteral("[Playlist data]"));
        QCOMPARE(named<xui::Button>(&panel, "clearHistoryButton")->text(), QStringLiteral("[Clear watch history]"));
        QCOMPARE(panel.dataFooter().save->text(), QStringLiteral("[Save]"));
        QVERIFY(playlistsettingspanelPending(panel));
    }
    QCOMPARE(named<xui::GappedComboBox>(&panel, "refreshCombo")->currentText(), QStringLiteral("7 days"));
    // 24 hours is the saved value, so returning to it has to end clean. That shows the saved
    // state, too, came through both language switches.
    chooseHours(panel, 24);
    QVERIFY(playlistsettingspanelClean(panel));
}

void TstPlaylistSettingsPanel::grabs()
{
    // "Every open" on disables the background row, and the edit to 72 makes the footer pending, so
    // one picture covers both states.
    settings::saveCache(m_id, {24, true, false});
    PlaylistSettingsPanel panel;
    panel.loadPlaylist(m_id, m_db, true);
    chooseHours(panel, 72);
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("playlist-settings"));
    QVERIFY(testsupport::textsReadable(&panel));
}

QTEST_MAIN(TstPlaylistSettingsPanel)
#include "tst_playlistsettingspanel.moc"
