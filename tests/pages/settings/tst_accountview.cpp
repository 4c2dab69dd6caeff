// The playlist's settings view: nothing built before a playlist and a show, the
// warm-up (one page per pass of the event loop after the first delay, counted by
// steps, never timed), tabs per playlist kind, edits that survive tab and
// language switches, a playlist change while ready, and saved guide settings
// reaching the catalogue browser.

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "pages/browser/categorybrowserview.h"
#include "pages/settings/accountview.h"
#include "pages/settings/customizepanel.h"
#include "pages/settings/epgsettingspanel.h"
#include "pages/settings/generalinfopanel.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "pages/settings/playersettingspanel.h"
#include "panelfixture.h"
#include "settings/playlistsettings.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/gutterlistwidget.h"
#include "xui/layerhost.h"
#include "xui/segmentedcontrol.h"
#include "xui/tabbar.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"
#include "support/named.h"
#include "support/waitbounds.h"

using testsupport::named;

using xui::AccountView;

namespace {

// The two ids are used twice over: to open the playlist's database and as the playlist id given to
// the view. They must stay the same in both places, or the settings and categories checked would
// belong to different playlists.
const QString kXtreamId = QStringLiteral("pl_xtream");
const QString kM3uId = QStringLiteral("pl_m3u");

// The order is part of the expectation, since whole tab lists are compared with it. The M3U tabs
// are this list without its first entry, so six names instead of seven, and index 1 is the tab
// looked up again under the marking translator.
const QStringList kXtreamTabs{QStringLiteral("General info"),      QStringLiteral("EPG settings"),
                              QStringLiteral("Playlist settings"), QStringLiteral("Player settings"),
                              QStringLiteral("Connections"),       QStringLiteral("Categories"),
                              QStringLiteral("Customize")};

// tabPages() holds a null entry for a tab whose page is not registered yet. The non-null entries
// are counted because the length of the list alone does not tell how far the warm-up has come.
int registered(const AccountView &view)
{
    int n = 0;
    for (QWidget *page : view.tabPages())
        n += page ? 1 : 0;
    return n;
}

// Both signs have to agree: the label is not hidden and Save can be pressed. isHidden() is used
// rather than isVisible() because it stays false for a label on a tab that is not the current one,
// and several checks look at such footers.
bool pending(const xui::account::CardSaveFooter &footer)
{
    return !footer.pending->isHidden() && footer.save->isEnabled();
}

// Found by object name among the view's children. The result is null if the name does not match,
// and the callers use it without a check, so the constant and the timer's name have to stay in
// step.
QTimer *warmUpTimer(const AccountView &view)
{
    return view.findChild<QTimer *>(QLatin1String(AccountView::kWarmUpTimerName));
}

// A page kind is not a tab index: the guide page is at index 1 for an Xtream playlist and at index
// 0 for an M3U one. A kind the playlist does not have gives -1, so callers must pick a kind that
// is present.
void select(AccountView &view, int kind)
{
    named<xui::TabBar>(&view, "tabBar")->setCurrentIndex(int(view.tabKinds().indexOf(kind)));
}

} // namespace

// The databases are opened once and shared, while each test builds its own view. Stored settings
// are not cleared between the tests, and Qt Test runs the slots in the order declared, so a test
// that saves something can affect those after it.
class TstAccountView : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared after the test environment, so the databases are constructed after it and destroyed
    // before it.
    storage::PlaylistDb m_xtreamDb;
    storage::PlaylistDb m_m3uDb;

    static xtreamcodes::GeneralInformation info()
    {
        xtreamcodes::GeneralInformation general;
        general.user_info.username = QStringLiteral("demo");
        return general;
    }
    // The database is handed over before the playlist, the order the other tests keep too. No
    // guide manager is needed here, so null is passed for it.
    void openXtream(AccountView &view)
    {
        view.setEpgManager(nullptr, &m_xtreamDb);
        view.setPlaylist(kXtreamId, true, info(), QStringLiteral("http://panel.test"));
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // With instant animations a switch can be flipped and its new state checked in the next
        // statement, without waiting.
        xui::setAnimationsInstant(true);
        QVERIFY(m_xtreamDb.open(1, kXtreamId));
        QVERIFY(m_m3uDb.open(2, kM3uId));
        // The Xtream playlist gets a live and a movie category, the M3U one a live category alone.
        // A result that is not above zero stops the run here, before a test can fail for want of
        // data.
        QVERIFY(fixture::addCategory(m_xtreamDb, QStringLiteral("live"), 1, QStringLiteral("News")) > 0);
        QVERIFY(fixture::addCategory(m_xtreamDb, QStringLiteral("vod"), 0, QStringLiteral("Action")) > 0);
        QVERIFY(fixture::addCategory(m_m3uDb, QStringLiteral("live"), 0, QStringLiteral("Sport")) > 0);
    }

    void nothingBeforeAPlaylist();
    void warmUp_data();
    void warmUp();
    void editsSurviveTabAndLanguageSwitches();
    void anotherPlaylistWhileReady();
    void savedGuideSettingsReachTheBrowser();
    void grabs();
};

// The view is shown and pending events are processed first, so work started by showing it would
// have had its chance to run before the checks.
void TstAccountView::nothingBeforeAPlaylist()
{
    AccountView view;
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), named<QWidget>(&view, "waitPage"));
    QCOMPARE(named<xui::Text>(&view, "waitLabel")->text(), QStringLiteral("Please wait..."));
    QVERIFY(!named<xui::TabBar>(&view, "tabBar")->isEnabled());
    // With no playlist known yet, the strip already carries the Xtream set of tabs, though
    // disabled.
    QCOMPARE(named<xui::TabBar>(&view, "tabBar")->tabs(), kXtreamTabs);
    // The timer exists from the start and is merely idle; the lookup would otherwise return null
    // here.
    QVERIFY(!warmUpTimer(view)->isActive());
    for (int kind = 0; kind < AccountView::PageKindCount; ++kind)
        QVERIFY(!view.panelOfKind(kind));
    // A click on a tab is ignored while the pages are not ready.
    named<xui::TabBar>(&view, "tabBar")->setCurrentIndex(3);
    // The index was set from code, so the request did not depend on a mouse event getting through
    // the disabled strip. The wait page must stay and no panel may be built for kind 3.
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), named<QWidget>(&view, "waitPage"));
    QVERIFY(!view.panelOfKind(3));
}

// Both kinds run through the same steps; what differs is the number of tabs, seven against six,
// and with it the number of steps expected.
void TstAccountView::warmUp_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("xtream") << true << kXtreamTabs;
    QTest::newRow("m3u") << false << kXtreamTabs.mid(1);
}

// The first step waits for the delay; each later one builds or registers one
// page and hands the next to the following pass; the last enables the strip.
void TstAccountView::warmUp()
{
    QFETCH(bool, xtream);
    QFETCH(QStringList, tabs);
    AccountView view;
    view.resize(1000, 700);
    view.show();
    view.setEpgManager(nullptr, xtream ? &m_xtreamDb : &m_m3uDb);
    view.setPlaylist(xtream ? kXtreamId : kM3uId, xtream, info(), QStringLiteral("http://panel.test/list.m3u"));
    // The tabs follow the playlist kind at once, before the first warm-up step has run.
    QCOMPARE(named<xui::TabBar>(&view, "tabBar")->tabs(), tabs);
    QTimer *timer = warmUpTimer(view);
    // State between setPlaylist() and the first step: the timer is armed with the full delay, no
    // page is registered and the wait page is showing. The event loop has not run since, so the
    // step cannot have slipped in.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), AccountView::kWarmUpDelayMs);
    QCOMPARE(registered(view), 0);
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), named<QWidget>(&view, "waitPage"));

    QList<int> pages;
    QList<int> nextDelays; // -1: no step armed
    // Qt calls slots in the order they were connected, so this one runs after the view's own step
    // and records what that step left behind: the pages registered so far and whether another step
    // was armed. That is why the first count expected is 1 and not 0.
    connect(timer, &QTimer::timeout, this, [&] {
        pages << registered(view);
        nextDelays << (timer->isActive() ? timer->interval() : -1);
    });
    // The time-out is an upper bound for slow machines. The order of the steps is judged from the
    // two lists, not from elapsed time.
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), testsupport::workWaitMs());

    // One step per tab, then a closing step that registers nothing and arms nothing. For seven
    // tabs the pages read 1 to 7 and then 7 again, the delays seven times 0 and then -1; for six
    // tabs there are seven entries in each list.
    QList<int> expectedPages;
    QList<int> expectedDelays;
    for (int i = 1; i <= tabs.size(); ++i) {
        expectedPages << i;
        expectedDelays << 0;
    }
    expectedPages << int(tabs.size());
    expectedDelays << -1;
    QCOMPARE(pages, expectedPages);
    QCOMPARE(nextDelays, expectedDelays);
    QVERIFY(named<xui::TabBar>(&view, "tabBar")->isEnabled());
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), view.tabPages().at(0));
    // Tab 0 is kind 0 for Xtream and kind 1, the guide page, for M3U.
    QCOMPARE(view.tabPages().at(0), view.pageOfKind(xtream ? 0 : 1));
    if (xtream)
        QVERIFY(named<xui::GeneralInfoPanel>(&view, "generalInfoPanel")->isVisible());
    // An M3U playlist has no choice of guide source: the row is hidden and the panel holds
    // "external". For Xtream the panel must show what the settings give for this playlist.
    QCOMPARE(named<QWidget>(named<xui::EpgSettingsPanel>(&view, "epgPanel"), "sourceRow")->isHidden(), !xtream);
    QCOMPARE(named<xui::EpgSettingsPanel>(&view, "epgPanel")->saved().source,
             xtream ? settings::loadEpg(kXtreamId).source : QStringLiteral("external"));

    // The categories were laid out off screen; on screen the divider stands
    // between the live and movie columns where both are shown.
    select(view, AccountView::CategoriesPage);
    QCOMPARE(named<xui::HiddenCategoriesPanel>(&view, "categoriesPanel")->leftDivider()->isVisible(), xtream);
}

// Unsaved edits stay through tab switches and a language switch: the strip and
// the panels are translated again, nothing is reloaded from the stored settings.
void TstAccountView::editsSurviveTabAndLanguageSwitches()
{
    // Three pages are edited and left unsaved, so that both the page on screen and the ones behind
    // it are covered by the later checks.
    AccountView view;
    view.resize(1000, 700);
    view.show();
    openXtream(view);
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), testsupport::workWaitMs());

    select(view, AccountView::EpgPage);
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), view.pageOfKind(AccountView::EpgPage));
    xui::EpgSettingsPanel *epg = named<xui::EpgSettingsPanel>(&view, "epgPanel");
    // The present state is read and inverted, so the edit is a real change whatever the default
    // is. The same is done for the reconnect switch below.
    const bool enabled = named<xui::ToggleSwitch>(epg, "enableSwitch")->isChecked();
    named<xui::ToggleSwitch>(epg, "enableSwitch")->setCheckedAnimated(!enabled);
    QVERIFY(pending(epg->epgFooter()));

    select(view, AccountView::PlayerPage);
    xui::PlayerSettingsPanel *player = named<xui::PlayerSettingsPanel>(&view, "playerPanel");
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), view.pageOfKind(AccountView::PlayerPage));
    const bool reconnect = named<xui::ToggleSwitch>(player, "reconnectSwitch")->isChecked();
    named<xui::ToggleSwitch>(player, "reconnectSwitch")->setCheckedAnimated(!reconnect);
    QVERIFY(pending(player->reconnectFooter()));

    select(view, AccountView::CustomizePage);
    xui::CustomizePanel *customize = named<xui::CustomizePanel>(&view, "customizePanel");
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), view.pageOfKind(AccountView::CustomizePage));
    QComboBox *limit = named<xui::GappedComboBox>(customize, "limitCombo");
    // Picks an index other than the current one: 1 when 0 is selected, otherwise 0. Selecting the
    // same entry again would leave the card clean.
    const int chosen = limit->currentIndex() == 0 ? 1 : 0;
    limit->setCurrentIndex(chosen);
    QVERIFY(pending(customize->searchFooter()));

    select(view, AccountView::EpgPage);
    select(view, AccountView::CustomizePage);
    QCOMPARE(limit->currentIndex(), chosen);
    QCOMPARE(named<xui::ToggleSwitch>(epg, "enableSwitch")->isChecked(), !enabled);

    {
        // The translator lives for this block alone. Marked texts come back in square brackets,
        // which shows that they were looked up again, and the checks after the block cover the
        // switch back.
        testsupport::MarkingTranslator translator(
            {"xui::AccountView", "xui::CustomizePanel", "xui::EpgSettingsPanel", "xui::PlayerSettingsPanel"});
        translator.install();
        QCOMPARE(named<xui::TabBar>(&view, "tabBar")->tabs().at(1), QStringLiteral("[EPG settings]"));
        QCOMPARE(named<xui::Text>(&view, "waitLabel")->text(), QStringLiteral("[Please wait...]"));
        // The index is mapped through tabKinds(), so this checks that the same page is still
        // selected after the labels were replaced.
        QCOMPARE(view.tabKinds().at(named<xui::TabBar>(&view, "tabBar")->currentIndex()),
                 int(AccountView::CustomizePage));
        QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(),
                 view.pageOfKind(AccountView::CustomizePage));
        // All seven pages are still registered and no warm-up is waiting, so the language switch
        // did not send the view through setting up its pages again.
        QCOMPARE(registered(view), int(kXtreamTabs.size()));
        QVERIFY(!view.isWarmUpPending());
        QCOMPARE(limit->currentIndex(), chosen);
        QVERIFY(pending(customize->searchFooter()));
        QCOMPARE(named<xui::ToggleSwitch>(epg, "enableSwitch")->isChecked(), !enabled);
        QVERIFY(pending(epg->epgFooter()));
        QCOMPARE(named<xui::ToggleSwitch>(player, "reconnectSwitch")->isChecked(), !reconnect);
        QVERIFY(pending(player->reconnectFooter()));
    }
    QCOMPARE(named<xui::TabBar>(&view, "tabBar")->tabs(), kXtreamTabs);
    QCOMPARE(limit->currentIndex(), chosen);
    QCOMPARE(named<xui::ToggleSwitch>(epg, "enableSwitch")->isChecked(), !enabled);
}

// A new playlist while ready: the first tab is registered and loaded at once,
// the others again through the warm-up.
void TstAccountView::anotherPlaylistWhileReady()
{
    AccountView view;
    view.resize(1000, 700);
    view.show();
    openXtream(view);
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), testsupport::workWaitMs());
    // Leaves the first tab, so that the return to index 0 after the playlist change is a result
    // and not the starting state.
    select(view, AccountView::CategoriesPage);
    xui::EpgSettingsPanel *epg = named<xui::EpgSettingsPanel>(&view, "epgPanel");
    QVERIFY(!named<QWidget>(epg, "sourceRow")->isHidden());

    view.setEpgManager(nullptr, &m_m3uDb);
    view.setPlaylist(kM3uId, false, xtreamcodes::GeneralInformation(), QStringLiteral("http://panel.test/list.m3u"));
    QCOMPARE(named<xui::TabBar>(&view, "tabBar")->currentIndex(), 0);
    // Checked without a pass of the event loop in between, so this one page must have been
    // registered inside setPlaylist(). It is the guide page, the first tab of an M3U playlist.
    QCOMPARE(registered(view), 1);
    QCOMPARE(named<QStackedWidget>(&view, "pageStack")->currentWidget(), view.pageOfKind(AccountView::EpgPage));
    // The same panel object as before now hides its source row, so it was loaded again for the new
    // playlist.
    QVERIFY(named<QWidget>(epg, "sourceRow")->isHidden());
    QVERIFY(view.isWarmUpPending());
    // Seven Xtream tabs less the general information page leaves six.
    QTRY_COMPARE_WITH_TIMEOUT(registered(view), int(kXtreamTabs.size()) - 1, testsupport::workWaitMs());
    QCOMPARE(named<xui::EpgSettingsPanel>(&view, "epgPanel"), epg); // panels are kept for the view's lifetime
    QCOMPARE(named<xui::HiddenCategoriesPanel>(&view, "categoriesPanel")->column(0).titleLabel->text(),
             QStringLiteral("CATEGORIES"));
}

// The browser's account tab: a saved display card of the guide panel reaches
// the browser, which reads the guide settings again.
void TstAccountView::savedGuideSettingsReachTheBrowser()
{
    // The window is the parent of the layer host and the browser, so both are deleted with it at
    // the end of the test.
    QWidget window;
    new xui::LayerHost(&window);
    auto *layout = new QVBoxLayout(&window);
    auto *browser = new xui::CategoryBrowserView(&m_xtreamDb, &window);
    layout->addWidget(browser);
    window.resize(1200, 800);
    window.show();
    browser->setXtreamKind(true);
    browser->setEpgManager(nullptr, &m_xtreamDb);
    browser->setPlaylistInfo(kXtreamId, true, info(), QStringLiteral("http://panel.test"));
    browser->restoreLastTab(1);
    // Starting point for the last check. It relies on the guide being shown by default, which
    // holds because no earlier test saves the display card of this playlist.
    QVERIFY(browser->showEpgOnRows());

    // The rail's signal is emitted directly to stand for choosing the tab. The account view may
    // not exist until later, so the wait uses the lookup that may return null and the strict one
    // follows.
    emit testsupport::named<xui::SegmentedControl>(browser, "browserTabRail")->valueChanged(QStringLiteral("account"));
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::namedOrNull<xui::AccountView>(browser, "AccountViewRoot"),
                             testsupport::workWaitMs());
    AccountView *view = testsupport::named<xui::AccountView>(browser, "AccountViewRoot");
    QTRY_VERIFY_WITH_TIMEOUT(view->isReady() && view->isVisible(), testsupport::workWaitMs());
    // Both spies start after the view is ready, so signals sent while loading would not be
    // counted.
    QSignalSpy viewSaved(view, &AccountView::epgConfigChanged);
    QSignalSpy browserSaved(browser, &xui::CategoryBrowserView::accountEpgConfigChanged);

    select(*view, AccountView::EpgPage);
    xui::EpgSettingsPanel *epg = named<xui::EpgSettingsPanel>(view, "epgPanel");
    named<xui::ToggleSwitch>(epg, "showOnCardsSwitch")->setCheckedAnimated(false);
    QVERIFY(pending(epg->displayFooter()));
    // A real mouse click, so the button has to be enabled and reachable. One save must give one
    // signal from the view and one from the browser, the stored value must be off, and the browser
    // must have read it again.
    QTest::mouseClick(epg->displayFooter().save, Qt::LeftButton);
    QCOMPARE(viewSaved.size(), 1);
    QCOMPARE(browserSaved.size(), 1);
    QVERIFY(!settings::loadEpg(kXtreamId).showOnCards);
    QVERIFY(!browser->showEpgOnRows());
}

// Writes pictures of the pages for both playlist kinds and compares nothing. The general
// information page is taken for Xtream alone, since an M3U playlist has no such tab to select.
void TstAccountView::grabs()
{
    for (const bool xtream : {true, false}) {
        AccountView view;
        view.resize(1100, 760);
        view.show();
        view.setEpgManager(nullptr, xtream ? &m_xtreamDb : &m_m3uDb);
        view.setPlaylist(xtream ? kXtreamId : kM3uId, xtream, info(), QStringLiteral("http://panel.test/list.m3u"));
        QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), testsupport::workWaitMs());
        const QString kind = xtream ? QStringLiteral("xtream") : QStringLiteral("m3u");
        select(view, AccountView::EpgPage);
        testsupport::saveGrabs(&view, QStringLiteral("account-%1-guide").arg(kind));
        select(view, AccountView::CategoriesPage);
        testsupport::saveGrabs(&view, QStringLiteral("account-%1-categories").arg(kind));
        select(view, AccountView::PlayerPage);
        testsupport::saveGrabs(&view, QStringLiteral("account-%1-player").arg(kind));
        if (xtream) {
            select(view, AccountView::GeneralInfoPage);
            testsupport::saveGrabs(&view, QStringLiteral("account-%1-general").arg(kind));
        }
    }
    // Without a playlist the view stays on its wait page, which is what this picture shows.
    AccountView waiting;
    waiting.resize(1100, 500);
    waiting.show();
    testsupport::saveGrabs(&waiting, QStringLiteral("account-waiting"));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TstAccountView)
#include "tst_accountview.moc"
