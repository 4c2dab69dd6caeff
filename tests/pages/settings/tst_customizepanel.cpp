// The customize panel: the three application-wide cards against the settings
// file (load, edit, pending, Save, Restore), clamped lead times, the lead-time
// box following the auto-next switch, language changes and the wheel guard.

#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "pages/settings/customizepanel.h"
#include "panelfixture.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/section.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"

using testsupport::named;

using xui::CustomizePanel;

namespace {

// Pending takes both signs together: the label not hidden and Save enabled. The label is asked
// isHidden(), not isVisible(), because Qt reports the children of a window that was never shown as
// not visible. Negated, this also accepts a footer that gives just one of the two signs.
bool customizepanelPending(const xui::account::CardSaveFooter &footer)
{
    return !footer.pending->isHidden() && footer.save->isEnabled();
}

// The sync() picks up what another QSettings object has written. A missing key comes back as an
// invalid QVariant, which reads as 0 or false, so a check for false means something only when the
// key is known to exist.
QVariant storedValue(const char *key)
{
    QSettings settings;
    settings.sync();
    return settings.value(QLatin1String(key));
}

// Rows are found by their data, not their position: 200 selects the row that stores 200. For a
// value without a row findData() returns -1, and the box is left with no selection.
void choose(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

} // namespace

// The tests drive the panel's named child widgets and its three card footers, then compare them
// with the settings file. The file is the one state the tests share, so init() empties the panel's
// group before each test and each data row, and a test that needs stored values writes them before
// it builds its panel.
class TstCustomizePanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // The tests read widget state straight after setCheckedAnimated(), with no wait in between, so
    // animations must not delay it.
    void initTestCase() { xui::setAnimationsInstant(true); }
    void init()
    {
        theme::applyTheme(QStringLiteral("light"));
        QSettings settings;
        // Removing the group removes the keys below it. Without this the limit of 500 that
        // restoreDefaults() stores would be the starting value of the next panel.
        settings.remove(QStringLiteral("customize"));
        settings.sync();
    }

    void defaults();
    void stored_data();
    void stored();
    void cardsSaveTheirOwnKeys_data();
    void cardsSaveTheirOwnKeys();
    void restoreDefaults();
    void autoNextDrivesLeadTime();
    void languageChangeKeepsChoices();
    void wheelLeavesBoxesAlone();
    void grabs();
};

void TstCustomizePanel::defaults()
{
    CustomizePanel panel;
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->count(), 5);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->currentText(), QStringLiteral("100 results"));
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->itemText(4), QStringLiteral("Unlimited"));
    // Unlimited is stored as 0, so 0 is a real choice here and must not be read as a missing
    // value.
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->itemData(4).toInt(), 0);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "leadCombo")->count(), 10);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "leadCombo")->currentText(), QStringLiteral("1 sec"));
    QVERIFY(named<xui::ToggleSwitch>(&panel, "confirmCloseSwitch")->isChecked());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "autoNextSwitch")->isChecked());
    // The lead time has no use while auto-next is off, so its box and title start disabled.
    QVERIFY(!named<xui::GappedComboBox>(&panel, "leadCombo")->isEnabled());
    QVERIFY(!named<xui::Text>(&panel, "leadTitle")->isEnabled());
    for (const auto *footer : {&panel.searchFooter(), &panel.dialogsFooter(), &panel.playbackFooter()})
        QVERIFY(!customizepanelPending(*footer));
    QCOMPARE(named<xui::Section>(&panel, "playbackSection")->title(), QStringLiteral("Playback"));
}

// Two ways of handling a stored value without a row. An unknown limit is shown as 50 results and
// leaves the search card pending, since screen and file differ. A lead time is clamped to 1 to 10
// while it is read, so 25 shows as 10 seconds and the playback card stays clean.
void TstCustomizePanel::stored_data()
{
    QTest::addColumn<QVariant>("limit");
    QTest::addColumn<QVariant>("lead");
    QTest::addColumn<QString>("limitShown");
    QTest::addColumn<QString>("leadShown");
    QTest::addColumn<bool>("searchPending");
    QTest::newRow("offered values") << QVariant(0) << QVariant(7) << "Unlimited"
                                    << "7 sec" << false;
    QTest::newRow("limit 75 is not offered") << QVariant(75) << QVariant(1) << "50 results"
                                             << "1 sec" << true;
    QTest::newRow("negative limit") << QVariant(-5) << QVariant(1) << "50 results"
                                    << "1 sec" << true;
    QTest::newRow("lead 0 reads as 1") << QVariant(200) << QVariant(0) << "200 results"
                                       << "1 sec" << false;
    QTest::newRow("lead 25 reads as 10") << QVariant(500) << QVariant(25) << "500 results"
                                         << "10 sec" << false;
}

void TstCustomizePanel::stored()
{
    QFETCH(QVariant, limit);
    QFETCH(QVariant, lead);
    QFETCH(QString, limitShown);
    QFETCH(QString, leadShown);
    QFETCH(bool, searchPending);
    {
        // The block destroys the QSettings object, which writes out its changes, before the panel
        // reads the file.
        QSettings settings;
        settings.setValue(QStringLiteral("customize/search_result_limit"), limit);
        settings.setValue(QStringLiteral("customize/auto_next_lead_secs"), lead);
        // Auto-next is on in all rows, which is what enables the lead-time box checked at the end.
        settings.setValue(QStringLiteral("customize/auto_play_next_episode"), true);
    }
    CustomizePanel panel;
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->currentText(), limitShown);
    QCOMPARE(named<xui::GappedComboBox>(&panel, "leadCombo")->currentText(), leadShown);
    QCOMPARE(customizepanelPending(panel.searchFooter()), searchPending);
    QVERIFY(!customizepanelPending(panel.playbackFooter()));
    QVERIFY(named<xui::GappedComboBox>(&panel, "leadCombo")->isEnabled());
}

void TstCustomizePanel::cardsSaveTheirOwnKeys_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QStringList>("written");
    // The number is the card's index in the footers array of the test. The keys must stand in
    // alphabetical order, because the test sorts what it finds before comparing.
    QTest::newRow("search") << 0 << QStringList{QStringLiteral("customize/search_result_limit")};
    QTest::newRow("dialogs") << 1 << QStringList{QStringLiteral("customize/confirm_close_player")};
    QTest::newRow("playback") << 2
                              << QStringList{QStringLiteral("customize/auto_next_lead_secs"),
                                             QStringLiteral("customize/auto_play_next_episode")};
}

// All three cards are edited away from their defaults, then one is saved. The key list shows that
// the other two wrote nothing, and the footers show that they kept their pending edits.
void TstCustomizePanel::cardsSaveTheirOwnKeys()
{
    QFETCH(int, card);
    QFETCH(QStringList, written);
    CustomizePanel panel;
    choose(named<xui::GappedComboBox>(&panel, "limitCombo"), 200);
    named<xui::ToggleSwitch>(&panel, "confirmCloseSwitch")->setCheckedAnimated(false);
    named<xui::ToggleSwitch>(&panel, "autoNextSwitch")->setCheckedAnimated(true);
    choose(named<xui::GappedComboBox>(&panel, "leadCombo"), 4);
    const xui::account::CardSaveFooter *footers[] = {&panel.searchFooter(), &panel.dialogsFooter(),
                                                     &panel.playbackFooter()};
    for (const auto *footer : footers)
        QVERIFY(customizepanelPending(*footer));

    footers[card]->save->click();
    QSettings settings;
    settings.sync();
    // init() emptied the group, so whatever is found here was written by the one Save click.
    QStringList keys = settings.allKeys().filter(QStringLiteral("customize/"));
    keys.sort();
    QCOMPARE(keys, written);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(customizepanelPending(*footers[i]), i != card);
    if (card == 0)
        QCOMPARE(storedValue("customize/search_result_limit").toInt(), 200);
    // A missing key would read as false too; the key list compared above is what proves that this
    // one was written.
    if (card == 1)
        QCOMPARE(storedValue("customize/confirm_close_player").toBool(), false);
    if (card == 2) {
        QCOMPARE(storedValue("customize/auto_play_next_episode").toBool(), true);
        QCOMPARE(storedValue("customize/auto_next_lead_secs").toInt(), 4);
    }

    // A fresh panel reads what was stored and is clean.
    CustomizePanel again;
    for (const auto *footer : {&again.searchFooter(), &again.dialogsFooter(), &again.playbackFooter()})
        QVERIFY(!customizepanelPending(*footer));
}

// The stored values all differ from the defaults, so each Restore has something to change. Restore
// works on the widgets alone: the cards turn pending and the file still holds 500 until Save.
void TstCustomizePanel::restoreDefaults()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("customize/search_result_limit"), 500);
        settings.setValue(QStringLiteral("customize/confirm_close_player"), false);
        settings.setValue(QStringLiteral("customize/auto_play_next_episode"), true);
        settings.setValue(QStringLiteral("customize/auto_next_lead_secs"), 6);
    }
    CustomizePanel panel;
    panel.searchFooter().restore->click();
    panel.dialogsFooter().restore->click();
    panel.playbackFooter().restore->click();
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->currentData().toInt(), 100);
    QVERIFY(named<xui::ToggleSwitch>(&panel, "confirmCloseSwitch")->isChecked());
    QVERIFY(!named<xui::ToggleSwitch>(&panel, "autoNextSwitch")->isChecked());
    QCOMPARE(named<xui::GappedComboBox>(&panel, "leadCombo")->currentData().toInt(), 1);
    QVERIFY(!named<xui::GappedComboBox>(&panel, "leadCombo")->isEnabled());
    QVERIFY(customizepanelPending(panel.searchFooter()) && customizepanelPending(panel.dialogsFooter())
            && customizepanelPending(panel.playbackFooter()));
    QCOMPARE(storedValue("customize/search_result_limit").toInt(), 500); // nothing stored yet

    // Back to what is stored: clean again without saving.
    choose(named<xui::GappedComboBox>(&panel, "limitCombo"), 500);
    // Pending is a comparison with the stored value, not a memory of edits: choosing the stored
    // 500 again clears it.
    QVERIFY(!customizepanelPending(panel.searchFooter()));
}

void TstCustomizePanel::autoNextDrivesLeadTime()
{
    CustomizePanel panel;
    named<xui::ToggleSwitch>(&panel, "autoNextSwitch")->setCheckedAnimated(true);
    QVERIFY(named<xui::GappedComboBox>(&panel, "leadCombo")->isEnabled());
    QVERIFY(named<xui::Text>(&panel, "leadDescription")->isEnabled());
    // The choice of 9 must survive switching auto-next off; the box is disabled, not reset.
    choose(named<xui::GappedComboBox>(&panel, "leadCombo"), 9);
    named<xui::ToggleSwitch>(&panel, "autoNextSwitch")->setCheckedAnimated(false);
    QVERIFY(!named<xui::GappedComboBox>(&panel, "leadCombo")->isEnabled());
    QVERIFY(!named<xui::Text>(&panel, "leadTitle")->isEnabled());
    QCOMPARE(named<xui::GappedComboBox>(&panel, "leadCombo")->currentData().toInt(), 9);
}

void TstCustomizePanel::languageChangeKeepsChoices()
{
    CustomizePanel panel;
    choose(named<xui::GappedComboBox>(&panel, "limitCombo"), 0);
    choose(named<xui::GappedComboBox>(&panel, "leadCombo"), 3);
    {
        // The translator marks the panel's texts with brackets, so a text without them was not
        // translated again. It lives for this block, and the check after it expects the plain
        // wording back.
        testsupport::MarkingTranslator translator("xui::CustomizePanel");
        translator.install();
        QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->currentText(), QStringLiteral("[Unlimited]"));
        QCOMPARE(named<xui::GappedComboBox>(&panel, "leadCombo")->currentText(), QStringLiteral("[3 sec]"));
        QCOMPARE(named<xui::Section>(&panel, "searchSection")->title(), QStringLiteral("[Search]"));
        // Filling the boxes with new texts must neither lose the unsaved choices nor make the
        // untouched dialogs card pending.
        QVERIFY(customizepanelPending(panel.searchFooter()));
        QVERIFY(customizepanelPending(panel.playbackFooter()));
        QVERIFY(!customizepanelPending(panel.dialogsFooter()));
    }
    QCOMPARE(named<xui::GappedComboBox>(&panel, "limitCombo")->currentText(), QStringLiteral("Unlimited"));
}

void TstCustomizePanel::wheelLeavesBoxesAlone()
{
    auto *panel = new CustomizePanel;
    panelfixture::ScrollPage page(panel);
    QVERIFY(page.activate());
    panelfixture::turnWheel(named<xui::GappedComboBox>(panel, "limitCombo"));
    QCOMPARE(named<xui::GappedComboBox>(panel, "limitCombo")->currentData().toInt(), 100);
    // A scrolled page proves that the wheel turn reached the page and was not swallowed by the
    // box, which has no focus here.
    QVERIFY(page.area.verticalScrollBar()->value() > 0);
    QVERIFY(!customizepanelPending(panel->searchFooter()));
}

void TstCustomizePanel::grabs()
{
    CustomizePanel panel;
    named<xui::ToggleSwitch>(&panel, "autoNextSwitch")->setCheckedAnimated(true);
    choose(named<xui::GappedComboBox>(&panel, "leadCombo"), 3);
    // The height comes from the size hint at a fixed width, so the picture holds the whole panel.
    panel.resize(630, panel.sizeHint().height());
    testsupport::saveGrabs(&panel, QStringLiteral("customize"));
    QVERIFY(testsupport::textsReadable(&panel));
}

// The class is declared in this source file, so the moc output has to be included here for its
// meta-object to be built.
QTEST_MAIN(TstCustomizePanel)
#include "tst_customizepanel.moc"
