// The player settings panel: the subtitle look, the playlist's per-stream
// options and live reconnect against the settings file (load, fallbacks, edit,
// pending, Save, Restore), the restart question through the restart seam, the
// font list loaded on demand, the wheel guard, language changes and grabs.

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "pages/settings/playersettingspanel.h"
#include "pages/settings/subtitlepreview.h"
#include "panelfixture.h"
#include "player/engine/engineconfig.h"
#include "player/engine/subtitlestyle.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/layerwindow.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "toastrecorder.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/colorpickerfield.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/keyvalueeditor.h"
#include "xui/section.h"
#include "xui/stepperfield.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toggleswitch.h"

using testsupport::named;

using xui::PlayerSettingsPanel;
using Entries = PlayerSettingsPanel::Entries;

namespace {

// The same id is spelled out in the expected log lines ("publicId=pl-42") and, slightly altered,
// in the bad ids of playlistIdentity_data, so changing it here means changing those literals too.
const QString kId = QStringLiteral("pl-42");

// The marker and the Save button have to agree before a card counts as waiting. The marker is
// tested with isHidden() because most panels in these tests are not shown: isVisible() would be
// false for a child of an unshown window, while isHidden() reports just the widget's own explicit
// state.
bool playersettingspanelPending(const xui::account::CardSaveFooter &footer)
{
    return !footer.pending->isHidden() && footer.save->isEnabled();
}

// Reads through a fresh, synced QSettings rather than anything the panel holds, so the answer is
// what was really stored. A key that does not exist comes back as an invalid QVariant, which
// defaults() compares against to show that nothing was written.
QVariant playersettingspanelStoredValue(const QString &key)
{
    QSettings settings;
    settings.sync();
    return settings.value(key);
}

// The panel reads the subtitle and reconnect settings while it is being constructed, so a test has
// to call this before creating the panel that should show the value.
void store(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

// Picks the entry by the value it carries, not by its row or its translated text. The value has to
// be one the combo offers: findData() gives -1 otherwise, and setCurrentIndex(-1) would empty the
// combo instead of failing.
void playersettingspanelChoose(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

// Types into a field as the person does (the editor hears textEdited).
void typeInto(xui::TextField *field, const QString &text)
{
    QLineEdit *edit = field->lineEdit();
    // With the old text selected, the first key replaces it. Real key events are needed because
    // QLineEdit::setText() does not emit textEdited.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Built from the player's own defaults, in their order, so comparisons with the editor also cover
// the row order. The literal counts of 3 in perStreamOptions() and perStreamRestoreDefaults() do
// not follow by themselves if that list changes length.
Entries defaultEntries()
{
    Entries out;
    for (const player::VlcParam &param : player::defaultMediaParams())
        out.append({param.key, param.value});
    return out;
}

// Goes through the player's reader instead of looking at raw keys, so a comparison covers the
// options as playback code would receive them.
Entries storedEntries(const QString &id)
{
    Entries out;
    for (const player::VlcParam &param : player::playlistVlcParams(id))
        out.append({param.key, param.value});
    return out;
}

// Inside the group allKeys() returns names without the "player/subtitles/" prefix. They are sorted
// so that the comparison in saveAppearance() does not depend on the order of the settings backend.
QStringList subtitleKeys()
{
    QSettings settings;
    settings.sync();
    settings.beginGroup(QStringLiteral("player/subtitles"));
    QStringList keys = settings.allKeys();
    keys.sort();
    return keys;
}

} // namespace

// The slots share the settings file and the application object, and init() brings both back to a
// known state. A test then stores what it needs, builds a panel, drives its controls by object
// name and checks the form, the card footers and the file. The environment is a member, so it
// exists before the first slot runs and outlives the last one.
class TstPlayerSettingsPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // With instant animations a switch or a footer has its final state when the call returns, so
    // the tests can check right after a click without waiting.
    void initTestCase() { xui::setAnimationsInstant(true); }
    // Qt Test calls this before each test function and, for data-driven ones, before each data
    // row, so no row sees what an earlier one saved.
    void init()
    {
        theme::applyTheme(QStringLiteral("light"));
        QSettings settings;
        settings.clear();
        settings.sync();
        // The flag lives on the application object and would outlast the row that set it: after
        // "restart now" the next row would read true. Setting an invalid QVariant removes a
        // dynamic property.
        qApp->setProperty("ombrix/restarting", QVariant());
    }

    void defaults();
    void storedValues_data();
    void storedValues();
    void appearanceEditsAndBack();
    void saveAppearance_data();
    void saveAppearance();
    void restoreAppearanceDefaults();
    void liveReconnect();
    void stepperLabels_data();
    void stepperLabels();
    void perStreamOptions();
    void perStreamRestoreDefaults();
    void playlistIdentity_data();
    void playlistIdentity();
    void reloadKeepsApplicationWideEdits();
    void fontFamiliesOnDemand();
    void wheelLeavesCombosAlone();
    void languageChange();
    void grabs();
};

// Runs on the empty file left by init(), so each value checked here is a built-in default.
void TstPlayerSettingsPanel::defaults()
{
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    QCOMPARE(named<xui::Section>(&panel, "appearanceSection")->title(), QStringLiteral("Custom subtitle appearance"));
    QCOMPARE(named<xui::Section>(&panel, "playbackSection")->title(), QStringLiteral("Playback parameters"));
    QCOMPARE(named<xui::Section>(&panel, "reconnectSection")->title(), QStringLiteral("Live reconnect"));
    // Restore is available even when the form already shows the defaults; it does not depend on a
    // pending change, unlike Save.
    for (const auto *footer : {&panel.appearanceFooter(), &panel.perStreamFooter(), &panel.reconnectFooter()}) {
        QVERIFY(!playersettingspanelPending(*footer));
        QVERIFY(footer->restore->isEnabled());
    }
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "customStylingSwitch")->isChecked());
    QVERIFY(!named<QWidget>(&panel, "appearanceForm")->isEnabled());
    // One entry, since the installed families are not listed until the combo gets the focus or a
    // stored family needs them; fontFamiliesOnDemand() covers both.
    QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->count(), 1);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->currentText(), QStringLiteral("System default"));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->currentText(), QStringLiteral("Normal"));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "outlineCombo")->currentText(), QStringLiteral("Normal"));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "backgroundCombo")->currentText(), QStringLiteral("None"));
    QCOMPARE(named<xui::ColorPickerField>(&panel, "textColorPicker")->color(), QColor(Qt::white));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->iconSize(), QSize(14, 14));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->width(), 220);
    QVERIFY(named<xui::ToggleSwitch>(&panel, "reconnectSwitch")->isChecked());
    // The two steppers have the same object name, so the row is looked up first and the stepper
    // inside it. Searching the panel directly could return the wrong one.
    QVERIFY(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->isEnabled());
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->value(), 3);
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "delayRow"), "StepperField")->value(), 1500);
    QCOMPARE(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->entries(), defaultEntries());
    QVERIFY(named<xui::Section>(&panel, "playbackSection")->isEnabled());
    // The preview shows the form's style, painted as custom.
    QVERIFY(named<xui::SubtitlePreview>(&panel, "preview")->subtitleStyle().customEnabled);
    // 16 is the value behind the "Normal" size. The preview has it although the styling switch is
    // off, so a person can see the look before turning it on.
    QCOMPARE(named<xui::SubtitlePreview>(&panel, "preview")->subtitleStyle().relFontSize, 16);
    // Opening the page writes nothing.
    QCOMPARE(playersettingspanelStoredValue(QStringLiteral("player/subtitles/custom_enabled")), QVariant());
    // The editor shows the three default options, yet none of them has been written for this
    // playlist.
    QVERIFY(panelfixture::playlistKeys(kId).isEmpty());
}

// What the settings file holds, and what the page shows for it: values the page
// does not offer show its fallback and leave the card waiting for Save, while
// live reconnect values out of range are clamped as the player reads them.
void TstPlayerSettingsPanel::storedValues_data()
{
    // The keys cover two cards, but the pending column speaks of the subtitle card alone; the
    // reconnect card is expected to stay clean in each row.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown"); // the text of the control the key feeds
    QTest::addColumn<bool>("appearancePending");

    QTest::newRow("offered size") << "player/subtitles/rel_font_size" << QVariant(12) << "Large" << false;
    // The form falls back to "Normal", which stands for 16, while the file still says 14. The two
    // differ, so the card waits for Save.
    QTest::newRow("size 14 is not offered") << "player/subtitles/rel_font_size" << QVariant(14) << "Normal" << true;
    // Same rule for the outline: 5 is shown as "Normal" (4), and 4 differs from the stored 5.
    QTest::newRow("outline 5") << "player/subtitles/outline_thickness" << QVariant(5) << "Normal" << true;
    QTest::newRow("offered outline") << "player/subtitles/outline_thickness" << QVariant(6) << "Thick" << false;
    // The fallback for the box is "None", which stands for 0 and not for the nearest offered
    // value, so 100 against 0 leaves the card pending.
    QTest::newRow("box 100") << "player/subtitles/background_opacity" << QVariant(100) << "None" << true;
    QTest::newRow("offered box") << "player/subtitles/background_opacity" << QVariant(140) << "Medium" << false;
    QTest::newRow("font not installed") << "player/subtitles/font_family" << QVariant(QStringLiteral("No Such Face"))
                                        << "System default" << true;
    // 0 is raised to 1 as it is read. The form is compared with the value after clamping, 1
    // against 1, so nothing is pending here, unlike the fallback rows above.
    QTest::newRow("attempts 0") << "player/livereconnect/max_attempts" << QVariant(0) << "1 attempt" << false;
    // 60000 ms is cut to the upper limit of 10000 ms and labelled "10 s".
    QTest::newRow("delay 60 s") << "player/livereconnect/delay_ms" << QVariant(60000) << "10 s" << false;
}

void TstPlayerSettingsPanel::storedValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(bool, appearancePending);
    // Has to come before the panel is built. No loadPlaylist() follows, because the subtitle and
    // reconnect cards do not depend on a playlist.
    store(key, value);
    PlayerSettingsPanel panel;
    QString text;
    // The end of the key decides which control is read. The last branch takes whatever is left as
    // the delay, so a row for a further key needs a branch of its own above it.
    if (key.endsWith(QLatin1String("rel_font_size")))
        text = named<xui::GappedComboBox>(&panel, "sizeCombo")->currentText();
    else if (key.endsWith(QLatin1String("outline_thickness")))
        text = named<xui::GappedComboBox>(&panel, "outlineCombo")->currentText();
    else if (key.endsWith(QLatin1String("background_opacity")))
        text = named<xui::GappedComboBox>(&panel, "backgroundCombo")->currentText();
    else if (key.endsWith(QLatin1String("font_family")))
        text = named<xui::GappedComboBox>(&panel, "fontCombo")->currentText();
    else if (key.endsWith(QLatin1String("max_attempts")))
        text = named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->valueLabel()->text();
    else
        text = named<xui::StepperField>(named<QWidget>(&panel, "delayRow"), "StepperField")->valueLabel()->text();
    QCOMPARE(text, shown);
    QCOMPARE(playersettingspanelPending(panel.appearanceFooter()), appearancePending);
    QVERIFY(!playersettingspanelPending(panel.reconnectFooter()));
}

// Pending is a comparison of the form with the stored style, not a record that something was
// touched: edits that are taken back one by one make the card clean again.
void TstPlayerSettingsPanel::appearanceEditsAndBack()
{
    PlayerSettingsPanel panel;
    named<xui::ToggleSwitch>(&panel, "customStylingSwitch")->setCheckedAnimated(true);
    QVERIFY(named<QWidget>(&panel, "appearanceForm")->isEnabled());
    QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
    playersettingspanelChoose(named<xui::GappedComboBox>(&panel, "sizeCombo"), 12);
    QCOMPARE(named<xui::SubtitlePreview>(&panel, "preview")->subtitleStyle().relFontSize, 12);
    named<xui::ToggleSwitch>(&panel, "customStylingSwitch")->setCheckedAnimated(false);
    QVERIFY(!named<QWidget>(&panel, "appearanceForm")->isEnabled());
    QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->currentData().toInt(), 12); // kept while off
    // The switch is back at its stored state, but the size is 12 against the stored default of 16,
    // so a difference remains although the form is greyed out.
    QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
    // A disabled combo can still be set from code. With 16 the last difference is gone and the
    // card turns clean.
    playersettingspanelChoose(named<xui::GappedComboBox>(&panel, "sizeCombo"), 16);
    QVERIFY(!playersettingspanelPending(panel.appearanceFooter()));

    // A colour picked by the person counts as an edit too.
    named<xui::ColorPickerField>(&panel, "outlineColorPicker")->onEditorColorChanged(QColor(200, 30, 30));
    QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
    QCOMPARE(named<xui::SubtitlePreview>(&panel, "preview")->subtitleStyle().outlineColor, QColor(200, 30, 30));
    // Black is the default outline colour, so picking it again matches the stored style even
    // though it went through the same edit path as the red.
    named<xui::ColorPickerField>(&panel, "outlineColorPicker")->onEditorColorChanged(QColor(Qt::black));
    QVERIFY(!playersettingspanelPending(panel.appearanceFooter()));
}

// Save stores the eight keys and asks about the restart; the answer and the
// restart's outcome decide what follows. The restart goes through the seam.
void TstPlayerSettingsPanel::saveAppearance_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("storedOn"); // custom styling on before the edit, and switched off by it
    // The second column has no effect for "Later", because the restarter is not called then.
    QTest::newRow("later") << "Later" << true << false;
    QTest::newRow("restart now") << "Restart now" << true << false;
    QTest::newRow("restart that fails") << "Restart now" << false << false;
    // Starts from styling on and a thick outline, so it shows that saving with the switch off
    // keeps the other values rather than resetting them.
    QTest::newRow("switched off, later") << "Later" << true << true;
}

void TstPlayerSettingsPanel::saveAppearance()
{
    QFETCH(QString, answer);
    QFETCH(bool, starts);
    QFETCH(bool, storedOn);
    if (storedOn) {
        store(QStringLiteral("player/subtitles/custom_enabled"), true);
        store(QStringLiteral("player/subtitles/outline_thickness"), 6);
    }
    // The panel sits in a real, shown window because Save brings up a question in a layer. The
    // window owns the panel, and deleting it at the end removes both.
    QWidget *window = testsupport::showLayerWindow(QSize(900, 700));
    QVERIFY(window);
    auto *panel = new PlayerSettingsPanel(window);
    int restarts = 0;
    // Replaces the real restart, so no second process is launched. It counts the calls and returns
    // the outcome that the data row asks for.
    panel->setRestarter([&restarts, starts] {
        ++restarts;
        return starts;
    });
    ToastRecorder toasts(panel);

    // Moves the switch away from its stored state in either case: on when the file has nothing,
    // off when the file says on.
    named<xui::ToggleSwitch>(panel, "customStylingSwitch")->setCheckedAnimated(!storedOn);
    playersettingspanelChoose(named<xui::GappedComboBox>(panel, "sizeCombo"), 8);
    playersettingspanelChoose(named<xui::GappedComboBox>(panel, "backgroundCombo"), 220);
    named<xui::ColorPickerField>(panel, "textColorPicker")->onEditorColorChanged(QColor(255, 235, 59));
    QVERIFY(playersettingspanelPending(panel->appearanceFooter()));

    panelfixture::LogCapture log("player");
    testsupport::LayerAnswers answers;
    // The answer is queued before the click, since the checks directly after the click already
    // expect the question to have been shown and answered.
    answers.next().click(answer);
    panel->appearanceFooter().save->click();
    QCOMPARE(answers.presented(), 1);
    QCOMPARE(answers.titles(), QStringList(QStringLiteral("Restart required")));
    QCOMPARE(answers.unanswered(), 0);

    // Four settings were edited, but the whole set of eight is written, including the font and the
    // outline colour that nobody touched. The names are listed alphabetically to match the sorted
    // result of subtitleKeys().
    QCOMPARE(subtitleKeys(), QStringLiteral("background_color background_opacity custom_enabled font_family "
                                            "outline_color outline_thickness rel_font_size text_color")
                                 .split(QLatin1Char(' ')));
    const player::SubtitleStyle stored = player::loadSubtitleStyle();
    QCOMPARE(stored.customEnabled, !storedOn);
    QCOMPARE(stored.relFontSize, 8);
    QCOMPARE(stored.backgroundOpacity, 220);
    QCOMPARE(stored.textColor, QColor(255, 235, 59));
    // The outline was not edited, so Save must carry over what the form had loaded: 6 from the
    // file in the last row, the default 4 in the others.
    QCOMPARE(stored.outlineThickness, storedOn ? 6 : 4);
    QVERIFY(!playersettingspanelPending(panel->appearanceFooter()));
    QVERIFY(log.messages().contains(
        QStringLiteral("subtitle appearance saved enabled=%1").arg(QLatin1String(storedOn ? "false" : "true"))));

    // The timer is searched for among the direct children of the application, so it has to be
    // parented there and not to the panel. No timer may exist when the restart was declined or
    // failed.
    auto *quit =
        qApp->findChild<QTimer *>(QLatin1String(PlayerSettingsPanel::kQuitTimerName), Qt::FindDirectChildrenOnly);
    const bool restarted = answer == QLatin1String("Restart now") && starts;
    // The restarter runs once when asked for, whether or not it succeeds, and not at all for
    // "Later". The flag and the timer below depend on its result as well.
    QCOMPARE(restarts, answer == QLatin1String("Restart now") ? 1 : 0);
    QCOMPARE(qApp->property("ombrix/restarting").toBool(), restarted);
    QCOMPARE(quit != nullptr, restarted);
    if (quit) {
        // The quit is armed; the test stops it rather than end its own process.
        QVERIFY(quit->isActive());
        QVERIFY(quit->isSingleShot());
        QCOMPARE(quit->interval(), 200);
        // Besides stopping the quit, this keeps the application object free of a leftover timer
        // that the search in a later row would find.
        delete quit;
    }
    // A failed restart leaves the app running with the style already saved, so the person gets a
    // warning. The toast may arrive after the click has returned, hence the waiting compare; in
    // the other cases there must be no toast.
    const bool failed = answer == QLatin1String("Restart now") && !starts;
    if (failed)
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Warning),
                                  QStringList(QStringLiteral("Please close and reopen the app manually.")),
                                  testsupport::workWaitMs());
    else
        QCOMPARE(toasts.count(), 0);
    delete window;
}

// Restore fills the form with defaults and stops there. The file still holds on, 12 and 140 while
// the form shows off, 16 and 0, and that difference is what makes the card pending.
void TstPlayerSettingsPanel::restoreAppearanceDefaults()
{
    store(QStringLiteral("player/subtitles/custom_enabled"), true);
    store(QStringLiteral("player/subtitles/rel_font_size"), 12);
    store(QStringLiteral("player/subtitles/background_opacity"), 140);
    PlayerSettingsPanel panel;
    QVERIFY(named<QWidget>(&panel, "appearanceForm")->isEnabled());
    QVERIFY(!playersettingspanelPending(panel.appearanceFooter()));
    panelfixture::LogCapture log("player");
    panel.appearanceFooter().restore->click();
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "customStylingSwitch")->isChecked());
    QVERIFY(!named<QWidget>(&panel, "appearanceForm")->isEnabled());
    QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->currentData().toInt(), 16);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "backgroundCombo")->currentData().toInt(), 0);
    QCOMPARE(named<xui::SubtitlePreview>(&panel, "preview")->subtitleStyle().relFontSize, 16);
    QCOMPARE(named<xui::SubtitlePreview>(&panel, "preview")->subtitleStyle().backgroundOpacity, 0);
    QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
    // The whole list is compared, so a "saved" message caused by Restore would fail the test as
    // well.
    QCOMPARE(log.messages(), QStringList(QStringLiteral("subtitle appearance reset pending save")));
    QCOMPARE(player::loadSubtitleStyle().relFontSize, 12); // nothing stored
}

void TstPlayerSettingsPanel::liveReconnect()
{
    PlayerSettingsPanel panel;
    ToastRecorder toasts(&panel);
    panelfixture::LogCapture log("player");
    // Two clicks with a step of one take the default 3 to 5.
    named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->plusButton()->click();
    named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->plusButton()->click();
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->value(), 5);
    QVERIFY(playersettingspanelPending(panel.reconnectFooter()));
    // The cards track their changes separately: a reconnect edit must not ask for a Save of the
    // subtitle look.
    QVERIFY(!playersettingspanelPending(panel.appearanceFooter()));

    panel.reconnectFooter().save->click();
    // The attempts alone were changed, but Save writes the switch and the delay too, so the file
    // holds a complete set.
    QCOMPARE(playersettingspanelStoredValue(QStringLiteral("player/livereconnect/enabled")).toBool(), true);
    QCOMPARE(playersettingspanelStoredValue(QStringLiteral("player/livereconnect/max_attempts")).toInt(), 5);
    QCOMPARE(playersettingspanelStoredValue(QStringLiteral("player/livereconnect/delay_ms")).toInt(), 1500);
    QVERIFY(!playersettingspanelPending(panel.reconnectFooter()));
    QCOMPARE(log.messages(),
             QStringList(QStringLiteral("live reconnect saved enabled=true maxAttempts=5 delay=1500ms")));
    QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Success),
                              QStringList(QStringLiteral("Live reconnect settings saved.")), testsupport::workWaitMs());

    // Off greys the steppers; Restore brings the defaults back without storing.
    named<xui::ToggleSwitch>(&panel, "reconnectSwitch")->setCheckedAnimated(false);
    QVERIFY(!named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->isEnabled());
    QVERIFY(!named<xui::StepperField>(named<QWidget>(&panel, "delayRow"), "StepperField")->isEnabled());
    // Restore also turns the switch back on, and that re-enables the steppers. The form now has 3
    // attempts against the 5 saved above, so the card is pending.
    panel.reconnectFooter().restore->click();
    QVERIFY(named<xui::ToggleSwitch>(&panel, "reconnectSwitch")->isChecked());
    QVERIFY(named<xui::StepperField>(named<QWidget>(&panel, "delayRow"), "StepperField")->isEnabled());
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->value(), 3);
    QVERIFY(playersettingspanelPending(panel.reconnectFooter()));
    QCOMPARE(playersettingspanelStoredValue(QStringLiteral("player/livereconnect/max_attempts")).toInt(), 5);
    // The capture still holds the earlier "saved" message, so this looks for one entry instead of
    // comparing the list.
    QVERIFY(log.messages().contains(QStringLiteral("live reconnect reset pending save")));
    QCOMPARE(player::loadLiveReconnectSettings().maxAttempts, 5);
}

void TstPlayerSettingsPanel::stepperLabels_data()
{
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("attemptsText");
    QTest::addColumn<QString>("delayText");
    // One attempt needs the singular, and the delay is shown in seconds from milliseconds: 500
    // becomes "0.5 s".
    QTest::newRow("least") << 1 << 500 << "1 attempt"
                           << "0.5 s";
    // A whole number of seconds loses its decimal: 1000 ms reads "1 s", not "1.0 s", while 1500 ms
    // below keeps it as "1.5 s".
    QTest::newRow("whole second") << 2 << 1000 << "2 attempts"
                                  << "1 s";
    QTest::newRow("default") << 3 << 1500 << "3 attempts"
                             << "1.5 s";
    QTest::newRow("most") << 10 << 10000 << "10 attempts"
                          << "10 s";
}

void TstPlayerSettingsPanel::stepperLabels()
{
    QFETCH(int, attempts);
    QFETCH(int, delayMs);
    QFETCH(QString, attemptsText);
    QFETCH(QString, delayText);
    // Both values lie within the accepted range, so the labels show them as stored, with no
    // clamping in between.
    store(QStringLiteral("player/livereconnect/max_attempts"), attempts);
    store(QStringLiteral("player/livereconnect/delay_ms"), delayMs);
    PlayerSettingsPanel panel;
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->valueLabel()->text(),
             attemptsText);
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "delayRow"), "StepperField")->valueLabel()->text(),
             delayText);
}

void TstPlayerSettingsPanel::perStreamOptions()
{
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    xui::KeyValueEditor *editor = named<xui::KeyValueEditor>(&panel, "perStreamEditor");
    QCOMPARE(editor->rowCount(), 3);
    QCOMPARE(editor->maxRows(), 20);

    // Rows without a key are no entries, and spaces around a value are not kept.
    named<xui::Button>(editor, "KeyValueEditorAdd")->click();
    QCOMPARE(editor->rowCount(), 4);
    // The editor has four rows but still three entries, because the new row has no key, so nothing
    // differs from what was loaded.
    QVERIFY(!playersettingspanelPending(panel.perStreamFooter()));
    // The first default option has the value 1500. With the spaces trimmed the typed text equals
    // it, and the card stays clean.
    typeInto(editor->valueField(0), QStringLiteral(" 1500  "));
    QVERIFY(!playersettingspanelPending(panel.perStreamFooter()));
    typeInto(editor->valueField(0), QStringLiteral("3000"));
    QVERIFY(playersettingspanelPending(panel.perStreamFooter()));

    panelfixture::LogCapture log("player");
    panel.perStreamFooter().save->click();
    QVERIFY(!playersettingspanelPending(panel.perStreamFooter()));
    // Just the first value changes. The empty fourth row is dropped on Save, which is why the log
    // below counts 3 and not 4.
    Entries expected = defaultEntries();
    expected[0].second = QStringLiteral("3000");
    QCOMPARE(storedEntries(kId), expected);
    QCOMPARE(log.messages(), QStringList(QStringLiteral("per-stream vlc params saved publicId=pl-42 count=3")));

    // Every row removed and saved: an empty list, which a later load shows as such.
    while (editor->rowCount() > 0)
        editor->removeButton(0)->click();
    // No rows against three stored options is a change like any other, so the card can be saved in
    // this state.
    QVERIFY(playersettingspanelPending(panel.perStreamFooter()));
    panel.perStreamFooter().save->click();
    // An empty saved list has to stay distinct from a playlist with nothing saved: the latter
    // shows the default options, as defaults() checks, and a person who removed them must not get
    // them back.
    QCOMPARE(storedEntries(kId), Entries());
    // A second panel has no memory of the edits above, so its empty editor can come from the file
    // alone.
    PlayerSettingsPanel later;
    later.loadPlaylist(kId);
    QCOMPARE(named<xui::KeyValueEditor>(&later, "perStreamEditor")->rowCount(), 0);
    QVERIFY(!playersettingspanelPending(later.perStreamFooter()));
}

void TstPlayerSettingsPanel::perStreamRestoreDefaults()
{
    // An option with a key and no value is a valid entry; it is the missing key that makes a row
    // count as nothing.
    player::savePlaylistVlcParams(kId, {{QStringLiteral("no-audio"), QString()}});
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    QCOMPARE(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->entries(),
             (Entries{{QStringLiteral("no-audio"), QString()}}));
    panelfixture::LogCapture log("player");
    panel.perStreamFooter().restore->click();
    QCOMPARE(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->entries(), defaultEntries());
    QVERIFY(playersettingspanelPending(panel.perStreamFooter()));
    // The file still has the single "no-audio" option while the editor already shows the three
    // defaults.
    QCOMPARE(storedEntries(kId).size(), 1); // nothing stored yet
    panel.perStreamFooter().save->click();
    QCOMPARE(storedEntries(kId), defaultEntries());
    QCOMPARE(log.messages(), (QStringList{QStringLiteral("per-stream vlc params reset pending save"),
                                          QStringLiteral("per-stream vlc params saved publicId=pl-42 count=3")}));
}

// Without a playlist the card is disabled and keeps the rows it shows; an
// identifier that cannot name a settings group is no playlist either, so that
// no Save seems to store what is then lost.
void TstPlayerSettingsPanel::playlistIdentity_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << QString();
    QTest::newRow("path") << QStringLiteral("../pl-42");
    QTest::newRow("group separator") << QStringLiteral("pl/42");
}

void TstPlayerSettingsPanel::playlistIdentity()
{
    QFETCH(QString, id);
    player::savePlaylistVlcParams(kId, {{QStringLiteral("network-caching"), QStringLiteral("900")}});
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    QVERIFY(named<xui::Section>(&panel, "playbackSection")->isEnabled());
    // Three states can now be told apart: 900 in the file, 1200 as an unsaved edit, and the
    // defaults.
    typeInto(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->valueField(0), QStringLiteral("1200"));
    QVERIFY(playersettingspanelPending(panel.perStreamFooter()));

    panel.loadPlaylist(id);
    QVERIFY(!named<xui::Section>(&panel, "playbackSection")->isEnabled());
    // The rejected id is not kept: the panel reports having no playlist, although the rows on
    // screen still come from the previous one.
    QCOMPARE(panel.publicId(), QString());
    QCOMPARE(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->entries(),
             (Entries{{QStringLiteral("network-caching"), QStringLiteral("1200")}}));
    // The typed 1200 stays visible but is no longer offered for saving, as there is no playlist it
    // could be stored under.
    QVERIFY(!playersettingspanelPending(panel.perStreamFooter()));

    QSettings settings;
    settings.sync();
    // Compares the key names before and after the click, so a store under some other group would
    // show up as an added key.
    const QStringList before = settings.allKeys();
    panel.perStreamFooter().save->click();
    settings.sync();
    QCOMPARE(settings.allKeys(), before);

    panel.loadPlaylist(kId);
    QVERIFY(named<xui::Section>(&panel, "playbackSection")->isEnabled());
    // Coming back reads the file again and shows 900, so the 1200 was neither written nor kept in
    // memory.
    QCOMPARE(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->entries(),
             (Entries{{QStringLiteral("network-caching"), QStringLiteral("900")}}));
}

// A later load (another playlist, or the same again) replaces the unsaved rows
// with that playlist's options; the application-wide cards keep their edits.
void TstPlayerSettingsPanel::reloadKeepsApplicationWideEdits()
{
    // This playlist has a single option that is not among the defaults of the other one, so rows
    // left over from the first load would be noticed.
    player::savePlaylistVlcParams(QStringLiteral("other"), {{QStringLiteral("deinterlace"), QStringLiteral("1")}});
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    named<xui::Button>(named<xui::KeyValueEditor>(&panel, "perStreamEditor"), "KeyValueEditorAdd")->click();
    // The three default options take rows 0 to 2, so the row just added is number 3.
    typeInto(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->keyField(3), QStringLiteral("clock-jitter"));
    playersettingspanelChoose(named<xui::GappedComboBox>(&panel, "outlineCombo"), 2);
    named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->plusButton()->click();

    panel.loadPlaylist(QStringLiteral("other"));
    QCOMPARE(named<xui::KeyValueEditor>(&panel, "perStreamEditor")->entries(),
             (Entries{{QStringLiteral("deinterlace"), QStringLiteral("1")}}));
    QVERIFY(!playersettingspanelPending(panel.perStreamFooter()));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "outlineCombo")->currentData().toInt(), 2);
    // The default 3 plus the one click made before the load.
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->value(), 4);
    QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
    QVERIFY(playersettingspanelPending(panel.reconnectFooter()));

    // Loading the id that is already shown must not reset the subtitle card either.
    panel.loadPlaylist(QStringLiteral("other"));
    QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
}

void TstPlayerSettingsPanel::fontFamiliesOnDemand()
{
    const QStringList families = player::subtitleFontFamilies();
    // Without any installed family there is neither a first nor a last one to test with.
    if (families.isEmpty())
        QSKIP("no font families installed");
    {
        PlayerSettingsPanel panel;
        QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->count(), 1);
        QVERIFY(!panel.fontFamiliesLoaded());
        // The focus event is sent straight to the combo, so the panel needs neither to be shown
        // nor to have an active window.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(named<xui::GappedComboBox>(&panel, "fontCombo"), &focus);
        QVERIFY(panel.fontFamiliesLoaded());
        // The installed families plus the "System default" entry, which stays first.
        QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->count(), families.size() + 1);
        QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->currentIndex(), 0); // the choice stays
        QVERIFY(!playersettingspanelPending(panel.appearanceFooter()));

        // A language change keeps the loaded list and the choice.
        named<xui::GappedComboBox>(&panel, "fontCombo")->setCurrentIndex(1);
        // The translator puts brackets around texts of the panel's translation context. Family
        // names are data and not translated, so the chosen family must read unchanged below while
        // entry 0 gains brackets. It goes out of scope before the second panel is built.
        testsupport::MarkingTranslator translator("xui::PlayerSettingsPanel");
        translator.install();
        QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->count(), families.size() + 1);
        QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->currentText(), families.first());
        QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->itemText(0), QStringLiteral("[System default]"));
    }
    // A stored family is shown at once.
    store(QStringLiteral("player/subtitles/font_family"), families.last());
    PlayerSettingsPanel panel;
    // No focus is needed here: the list has to be filled during construction, or the stored family
    // could not be selected and the card would look changed.
    QVERIFY(panel.fontFamiliesLoaded());
    QCOMPARE(named<xui::GappedComboBox>(&panel, "fontCombo")->currentData().toString(), families.last());
    QVERIFY(!playersettingspanelPending(panel.appearanceFooter()));
}

void TstPlayerSettingsPanel::wheelLeavesCombosAlone()
{
    // Turns the form on, since a disabled combo would not react to the wheel anyway and the test
    // would prove nothing.
    store(QStringLiteral("player/subtitles/custom_enabled"), true);
    auto *panel = new PlayerSettingsPanel;
    panelfixture::ScrollPage page(panel);
    QVERIFY(page.activate());
    for (QComboBox *combo : {static_cast<QComboBox *>(named<xui::GappedComboBox>(panel, "sizeCombo")),
                             static_cast<QComboBox *>(named<xui::GappedComboBox>(panel, "outlineCombo")),
                             static_cast<QComboBox *>(named<xui::GappedComboBox>(panel, "backgroundCombo"))}) {
        const int before = combo->currentIndex();
        // Back to the top for each combo. The previous turn has scrolled the page, and without
        // this the check for a position above 0 would pass even if the current turn did nothing.
        page.area.verticalScrollBar()->setValue(0);
        panelfixture::turnWheel(combo);
        QCOMPARE(combo->currentIndex(), before);
        // The wheel must not merely be swallowed by the combo; it has to reach the page and scroll
        // it.
        QVERIFY(page.area.verticalScrollBar()->value() > 0);
    }
    QVERIFY(!playersettingspanelPending(panel->appearanceFooter()));
}

void TstPlayerSettingsPanel::languageChange()
{
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    // Both picks differ from the defaults, so refilling the combos for a new language without
    // restoring the choice would be seen.
    playersettingspanelChoose(named<xui::GappedComboBox>(&panel, "sizeCombo"), 12);
    playersettingspanelChoose(named<xui::GappedComboBox>(&panel, "backgroundCombo"), 80);
    {
        testsupport::MarkingTranslator translator("xui::PlayerSettingsPanel");
        translator.install();
        QCOMPARE(named<xui::Section>(&panel, "appearanceSection")->title(),
                 QStringLiteral("[Custom subtitle appearance]"));
        QCOMPARE(named<xui::Text>(&panel, "perStreamTitle")->text(), QStringLiteral("[Per-stream options]"));
        QCOMPARE(named<xui::Text>(&panel, "previewLabel")->text(), QStringLiteral("[Preview]"));
        QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->currentText(), QStringLiteral("[Large]"));
        QCOMPARE(named<xui::GappedComboBox>(&panel, "backgroundCombo")->currentText(), QStringLiteral("[Light]"));
        QCOMPARE(named<xui::GappedComboBox>(&panel, "outlineCombo")->currentText(), QStringLiteral("[Normal]"));
        // The marked text is the source string with its number filled in, so the plural is still
        // spelled "attempt(s)". With the translator gone the label reads "3 attempts" again.
        QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->valueLabel()->text(),
                 QStringLiteral("[3 attempt(s)]"));
        QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "delayRow"), "StepperField")->valueLabel()->text(),
                 QStringLiteral("[1.5 s]"));
        QCOMPARE(panel.appearanceFooter().save->text(), QStringLiteral("[Save]"));
        // The reconnect card has nothing pending, yet its hidden label must follow the language,
        // or it would appear in the old one after the next edit.
        QCOMPARE(panel.reconnectFooter().pendingLabel->text(),
                 QStringLiteral("[Pending changes · click Save to apply]"));
        QCOMPARE(named<xui::IconButton>(&panel, "customStylingInfo")->toolTip(), QStringLiteral("[Show info]"));
        // Retranslating is not an edit and not a reset: the subtitle card keeps its pending state
        // and the per-stream card stays clean.
        QVERIFY(playersettingspanelPending(panel.appearanceFooter()));
        QVERIFY(!playersettingspanelPending(panel.perStreamFooter()));
    }
    // The translator is removed at the end of the block, which is a second language change; the
    // pick of 12 survives that as well.
    QCOMPARE(named<xui::GappedComboBox>(&panel, "sizeCombo")->currentText(), QStringLiteral("Large"));
    QCOMPARE(named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->valueLabel()->text(),
             QStringLiteral("3 attempts"));
}

void TstPlayerSettingsPanel::grabs()
{
    store(QStringLiteral("player/subtitles/custom_enabled"), true);
    store(QStringLiteral("player/subtitles/outline_thickness"), 4);
    store(QStringLiteral("player/subtitles/background_opacity"), 140);
    PlayerSettingsPanel panel;
    panel.loadPlaylist(kId);
    // These two edits leave the subtitle and reconnect cards pending, so the grab includes their
    // pending footers beside the clean per-stream one.
    playersettingspanelChoose(named<xui::GappedComboBox>(&panel, "sizeCombo"), 12);
    named<xui::StepperField>(named<QWidget>(&panel, "attemptsRow"), "StepperField")->plusButton()->click();
    // The width is fixed and the height comes from the size hint, so the unshown panel is laid out
    // in full for the grab.
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("player-settings"));
    QVERIFY(testsupport::textsReadable(&panel));

    // The first panel has already read its settings, so this affects just the new one. The outline
    // and box values stay stored, and the second grab shows them in a disabled form.
    store(QStringLiteral("player/subtitles/custom_enabled"), false);
    PlayerSettingsPanel styleOff;
    styleOff.loadPlaylist(kId);
    styleOff.resize(630, styleOff.sizeHint().height());
    testsupport::saveGrabs(&styleOff, QStringLiteral("player-settings-off"));
    QVERIFY(testsupport::textsReadable(&styleOff));
}

// Creates the QApplication that the widgets need and runs the slots. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TstPlayerSettingsPanel)
#include "tst_playersettingspanel.moc"
