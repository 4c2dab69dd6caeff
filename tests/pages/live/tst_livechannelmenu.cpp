// The live pane's channel menu on a real catalogue with the fake engine behind
// the player: which of its seven items show, how they read and which are
// enabled for the playing, paused and other channels, and what each one does,
// seen through the signals the browser relays to the playlist page.

#include <memory>

#include <QFontMetricsF>
#include <QPointer>
#include <QtMath>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "livefixture.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livepane.h"
#include "playerui/playertest.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/gutterlistwidget.h"
#include "xui/inlinepopupmenu.h"

using livetest::Catalogue;
using livetest::Channel;
using State = player::Player::PlaybackState;
using xui::LivePane;

namespace {

// Each test builds its own rig on the stack, so window, pane and drawer are gone before cleanup()
// runs. Only the database pointer is shared between rigs, and the catalogue in the test class must
// outlive them.
struct LivechannelmenuRig : livetest::PaneWindow {
    // The base class is constructed before the engine member, so lastEngine() is asked only once
    // this rig's pane exists. Asking earlier could not yield an engine created along with this
    // pane.
    explicit LivechannelmenuRig(storage::PlaylistDb *db)
        : PaneWindow(db, QSize(1300, 900))
        , engine(playertest::lastEngine())
    {
        drawer = new xui::EpgGuideDrawer(&window);
        drawer->setDatabase(db);
        pane->setGuideDrawer(drawer);
    }
    // Starts a preview of the row and returns once the fake engine has been told to report
    // playing. If the wait times out, the macro returns from here before announcePlaying().
    void play(const storage::ContentRow &row)
    {
        // The count is taken relative to what the engine has already logged, so the wait is for
        // exactly one new call: with 2 earlier plays it waits for 3.
        const int before = engine->count(QStringLiteral("play"));
        player::PlaybackContext ctx = playertest::context(player::PlaybackContext::Live);
        ctx.title = row.name;
        pane->playInlinePreview(ctx, row);
        QTRY_COMPARE_WITH_TIMEOUT(engine->count(QStringLiteral("play")), before + 1, livetest::kWaitMs);
        engine->announcePlaying();
    }
    // Finds a channel's list item by position: entry i of shownRows() must describe list item i,
    // and the list must not have more items than there are rows. Gives nullptr when the channel is
    // not shown, which openMenu() passes on.
    QListWidgetItem *itemFor(int xtreamId) const
    {
        for (int i = 0; i < testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")->count();
             ++i) {
            if (pane->shownRows().at(i).xtreamId == xtreamId)
                return testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")->item(i);
        }
        return nullptr;
    }
    // Opens the menu on a channel's row as the right click does.
    xui::InlinePopupMenu *openMenu(int xtreamId)
    {
        QListWidgetItem *item = itemFor(xtreamId);
        if (!item)
            return nullptr;
        // visualItemRect() is in viewport coordinates, so the row is scrolled into view first.
        // Otherwise the centre of an off-screen row would lie outside the viewport and hit no row.
        testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")->scrollToItem(item);
        pane->showChannelMenu(testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")
                                  ->visualItemRect(item)
                                  .center());
        // The menu is looked up by object name below the list rather than returned by the pane, so
        // the result is nullptr when no menu came up. Wait for an earlier menu to be deleted
        // before opening another, or this lookup may find the old one.
        return testsupport::named<xui::pane_chrome::GutterListWidget>(pane, "LiveChannelList")
            ->findChild<xui::InlinePopupMenu *>(QStringLiteral("LiveChannelMenu"));
    }
    // Returns the buttons in child order, which itemsFollowTheChannel() compares with the expected
    // texts position by position. Buttons nested deeper in the menu are not counted.
    static QList<QPushButton *> items(xui::InlinePopupMenu *menu)
    {
        return menu->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Matches the whole label exactly, so the text must be in the current language and in its
    // current state, such as "Resume" rather than "Pause" for a paused channel. Gives nullptr when
    // no item reads so.
    static QPushButton *item(xui::InlinePopupMenu *menu, const QString &text)
    {
        for (QPushButton *button : items(menu)) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // The rig does not own the engine; the guarded pointer turns null if the engine is deleted
    // first.
    QPointer<testsupport::FakeVideoEngine> engine;
    xui::EpgGuideDrawer *drawer = nullptr;
};

} // namespace

// The tests share one catalogue and change nothing in it but the favourite state of channel 102,
// which cleanup() resets. Everything else they need is built anew in a rig.
class TestLiveChannelMenu : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Filled in initTestCase(), not on construction. As it is declared after m_env, it is
    // destroyed before the environment.
    std::unique_ptr<Catalogue> m_catalogue;
    int m_news = 0;
    // Tests rely on the order: at(0) is channel 101, the one that gets played, and at(1) is
    // channel 102, the one made a favourite.
    QList<storage::ContentRow> m_rows;

private slots:
    void initTestCase();
    void cleanup();

    void itemsFollowTheChannel_data();
    void itemsFollowTheChannel();
    void noMenuOffARow();
    void actions_data();
    void actions();
    void streamInfoAfterTheMenuClosed();
    void menuChoiceStandsAgainstLaterChanges();
    void looks();
    void longestItemFits_data();
    void longestItemFits();
};

void TestLiveChannelMenu::initTestCase()
{
    theme::applyTheme(QStringLiteral("light"));
    xui::setAnimationsInstant(true);
    // The fake must be in place before the first rig is built, because the rig fetches it with
    // lastEngine() and reads its call log.
    playertest::installFakeEngine();
    m_catalogue = std::make_unique<Catalogue>();
    QVERIFY(m_catalogue->isOpen());
    m_news = m_catalogue->addCategory(10, QStringLiteral("News"));
    // The channels cover the cases for the guide item: 101 and 102 get a programme on air, 103 has
    // a guide id of blanks only, 104 has an id but no programme, and 105 gets only a coming
    // programme.
    QList<Channel> channels = {
        {101, QStringLiteral("Morning News"), {}, QStringLiteral("morning.tv"), true, {}},
        {102, QStringLiteral("Newsroom"), {}, QStringLiteral("newsroom.tv"), false, {}},
        {103, QStringLiteral("No Guide"), {}, QStringLiteral("  "), false, {}},
        {104, QStringLiteral("Silent"), {}, QStringLiteral("silent.tv"), false, {}},
        {105, QStringLiteral("Later On"), {}, QStringLiteral("later.tv"), false, {}},
    };
    QVERIFY(m_catalogue->addChannels(channels, 10));
    // One reading of the clock serves all programmes. Those from now - 600 to now + 1200 are on
    // air during the tests, while the one from now + 600 has yet to start.
    const qint64 now = livetest::nowUtc();
    QVERIFY(
        m_catalogue->addProgramme(QStringLiteral("morning.tv"), now - 600, now + 1200, QStringLiteral("Headlines")));
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("newsroom.tv"), now - 600, now + 1200, QStringLiteral("Desk")));
    // Nothing on air, but a next programme: the guide item shows.
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("later.tv"), now + 600, now + 1200, QStringLiteral("Soon")));
    m_rows = m_catalogue->db()->contentFor(m_news, QStringLiteral("live"), 0, 0, -1);
    // Guards the fixed indexes into m_rows that the tests use.
    QCOMPARE(m_rows.size(), 5);
}

// Runs after every data row, failed ones included, so a favourite left by one row cannot change
// the last item's label in the next.
void TestLiveChannelMenu::cleanup()
{
    m_catalogue->db()->removeFavorite(QStringLiteral("live"), 102);
    testsupport::drainEvents();
}

// The texts and enabled columns are parallel lists in menu order: entry i of one belongs to entry
// i of the other, so adding or hiding an item means editing both.
void TestLiveChannelMenu::itemsFollowTheChannel_data()
{
    QTest::addColumn<int>("xtreamId");
    QTest::addColumn<QString>("player"); // "idle", "playing" (101), "paused" (101)
    QTest::addColumn<bool>("favourite");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("enabled");

    const QString multi = QStringLiteral("Play in Multi Screen");
    const QString info = QStringLiteral("Stream info");
    const QString guide = QStringLiteral("Program guide");
    const QString add = QStringLiteral("Add to favorites");
    QTest::newRow("idle player")
        << 102 << QStringLiteral("idle") << false
        << QStringList{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"), multi, info, guide, add}
        << QList<bool>{true, false, false, true, true, true, true};
    // On the channel being played the first item reads "Restart" instead of "Play", and "Pause"
    // and "Stop" become enabled.
    QTest::newRow("the playing channel") << 101 << QStringLiteral("playing") << false
                                         << QStringList{QStringLiteral("Restart"),
                                                        QStringLiteral("Pause"),
                                                        QStringLiteral("Stop"),
                                                        multi,
                                                        info,
                                                        guide,
                                                        add}
                                         << QList<bool>{true, true, true, true, true, true, true};
    QTest::newRow("the paused channel") << 101 << QStringLiteral("paused") << false
                                        << QStringList{QStringLiteral("Restart"),
                                                       QStringLiteral("Resume"),
                                                       QStringLiteral("Stop"),
                                                       multi,
                                                       info,
                                                       guide,
                                                       add}
                                        << QList<bool>{true, true, true, true, true, true, true};
    // Pause and Stop act on the channel being played, so for 102 they stay visible but disabled
    // while 101 plays. This is also the row that checks the label for a channel that is already a
    // favourite.
    QTest::newRow("another channel while one plays") << 102 << QStringLiteral("playing") << true
                                                     << QStringList{QStringLiteral("Play"),
                                                                    QStringLiteral("Pause"),
                                                                    QStringLiteral("Stop"),
                                                                    multi,
                                                                    info,
                                                                    guide,
                                                                    QStringLiteral("Remove from favorites")}
                                                     << QList<bool>{true, false, false, true, true, true, true};
    // An id of two spaces counts as no id, so the guide item is left out rather than disabled and
    // six items remain.
    QTest::newRow("blank guide id")
        << 103 << QStringLiteral("idle") << false
        << QStringList{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"), multi, info, add}
        << QList<bool>{true, false, false, true, true, true};
    // A proper guide id is not enough: with no programme on air or to come, the guide item is
    // hidden just as for a blank id.
    QTest::newRow("no programme")
        << 104 << QStringLiteral("idle") << false
        << QStringList{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"), multi, info, add}
        << QList<bool>{true, false, false, true, true, true};
    QTest::newRow("only a next programme")
        << 105 << QStringLiteral("idle") << false
        << QStringList{QStringLiteral("Play"), QStringLiteral("Pause"), QStringLiteral("Stop"), multi, info, guide, add}
        << QList<bool>{true, false, false, true, true, true, true};
}

void TestLiveChannelMenu::itemsFollowTheChannel()
{
    QFETCH(int, xtreamId);
    QFETCH(QString, player);
    QFETCH(bool, favourite);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, enabled);

    // Always favourites channel 102, so a data row may set the flag only together with that id. It
    // is done before the rig exists, so the pane starts with the favourite already stored.
    if (favourite)
        QVERIFY(m_catalogue->db()->addFavorite(m_rows.at(1)));
    LivechannelmenuRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    // Channel 101 is played whichever channel the menu is opened on; that is how the row for 102
    // gets another channel playing.
    if (player != QStringLiteral("idle")) {
        rig.play(m_rows.at(0));
        QCOMPARE(rig.pane->player()->state(), State::Playing);
    }
    if (player == QStringLiteral("paused")) {
        rig.pane->player()->togglePause();
        // The test itself emits the engine's pause report, and only then waits for the player to
        // reach Paused.
        emit rig.engine->pausedChanged(true);
        QTRY_COMPARE_WITH_TIMEOUT(rig.pane->player()->state(), State::Paused, livetest::kWaitMs);
    }
    xui::InlinePopupMenu *menu = rig.openMenu(xtreamId);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Other tests depend on this attribute: they hold the menu in a QPointer and take its turning
    // null as proof that it closed.
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    QStringList shownTexts;
    QList<bool> shownEnabled;
    for (QPushButton *button : LivechannelmenuRig::items(menu)) {
        shownTexts << button->text();
        shownEnabled << button->isEnabled();
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(shownEnabled, enabled);
    menu->close();
}

// Five rows leave free space at the bottom of the list in a window 900 high, so a point 4 px above
// the viewport's lower edge hits no row. The lookup gives no object name, so a popup menu of any
// name would fail the check.
void TestLiveChannelMenu::noMenuOffARow()
{
    LivechannelmenuRig rig(m_catalogue->db());
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    // Below the last row.
    rig.pane->showChannelMenu(QPoint(
        20,
        testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")->viewport()->height() - 4));
    QVERIFY(!testsupport::named<xui::pane_chrome::GutterListWidget>(rig.pane, "LiveChannelList")
                 ->findChild<xui::InlinePopupMenu *>());
    // Nor without a catalogue.
    livetest::PaneWindow bare(nullptr, QSize(800, 600));
    bare.pane->showChannelMenu(QPoint(20, 20));
    QVERIFY(!testsupport::named<xui::pane_chrome::GutterListWidget>(bare.pane, "LiveChannelList")
                 ->findChild<xui::InlinePopupMenu *>());
}

// Restart, Pause and Stop use 101, the channel actions() plays, since click() does nothing on a
// disabled button. The others use 102. "Stream info" has a test of its own because its signal
// comes later.
void TestLiveChannelMenu::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("xtreamId");
    QTest::newRow("restart") << QStringLiteral("Restart") << 101;
    QTest::newRow("play") << QStringLiteral("Play") << 102;
    QTest::newRow("pause") << QStringLiteral("Pause") << 101;
    QTest::newRow("stop") << QStringLiteral("Stop") << 101;
    QTest::newRow("multi screen") << QStringLiteral("Play in Multi Screen") << 102;
    QTest::newRow("program guide") << QStringLiteral("Program guide") << 102;
    QTest::newRow("add favourite") << QStringLiteral("Add to favorites") << 102;
}

void TestLiveChannelMenu::actions()
{
    QFETCH(QString, text);
    QFETCH(int, xtreamId);

    LivechannelmenuRig rig(m_catalogue->db());
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    rig.play(m_rows.at(0));
    // The spies are attached after play(), so nothing emitted while the preview starts is counted.
    QSignalSpy selected(rig.pane, &LivePane::contentSelected);
    QSignalSpy multi(rig.pane, &LivePane::multiScreenRequested);
    QSignalSpy favourites(rig.pane, &LivePane::favoritesChanged);
    QSignalSpy info(rig.pane, &LivePane::streamInfoRequested);

    QPointer<xui::InlinePopupMenu> menu = rig.openMenu(xtreamId);
    QVERIFY(menu);
    QPushButton *button = LivechannelmenuRig::item(menu, text);
    QVERIFY(button);
    // Empties the log so that the counts below come from the click alone; the Pause case expects
    // exactly one call.
    rig.engine->clearLog();
    button->click();
    // Every action closes the menu.
    QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), livetest::kWaitMs);

    // Adding up all four spies shows that no other signal came along: a total of 1 with one
    // contentSelected means the other three stayed silent.
    const int signalsSeen = int(selected.size() + multi.size() + favourites.size() + info.size());
    // The pane does not restart or play by itself here; it hands the chosen row out through
    // contentSelected.
    if (text == QStringLiteral("Restart") || text == QStringLiteral("Play")) {
        QCOMPARE(signalsSeen, 1);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().value<storage::ContentRow>().xtreamId, xtreamId);
    } else if (text == QStringLiteral("Pause")) {
        QCOMPARE(signalsSeen, 0);
        QCOMPARE(rig.engine->count(QStringLiteral("togglePause")), 1);
    } else if (text == QStringLiteral("Stop")) {
        QCOMPARE(signalsSeen, 0);
        QVERIFY(rig.engine->count(QStringLiteral("hideVideo")) >= 1);
        QVERIFY(rig.engine->count(QStringLiteral("stop")) >= 1);
        QTRY_COMPARE_WITH_TIMEOUT(rig.pane->player()->state(), State::Stopped, livetest::kWaitMs);
        // Not the pane's own stop: the row follows the player.
        QVERIFY(!rig.pane->isPreviewStopped());
    } else if (text == QStringLiteral("Play in Multi Screen")) {
        QCOMPARE(signalsSeen, 1);
        QCOMPARE(multi.first().first().value<storage::ContentRow>().xtreamId, xtreamId);
    } else if (text == QStringLiteral("Program guide")) {
        // The guide opens directly in the drawer given to the pane, with no signal. The expected
        // guide id below belongs to 102, so this case works only with that channel.
        QCOMPARE(signalsSeen, 0);
        QVERIFY(rig.drawer->isOpen());
        QCOMPARE(rig.drawer->channel().xtreamId, xtreamId);
        QCOMPARE(rig.drawer->channel().epgChannelId, QStringLiteral("newsroom.tv"));
    } else {
        // This branch takes every text not named above, so a new data row needs its own branch or
        // it is checked as "Add to favorites".
        QCOMPARE(signalsSeen, 1);
        QCOMPARE(favourites.size(), 1);
        QVERIFY(m_catalogue->db()->isFavorite(QStringLiteral("live"), xtreamId));
        // The browser answers with refreshFavoriteState: the row shows its heart.
        rig.pane->refreshFavoriteState();
        QVERIFY(rig.itemFor(xtreamId)->data(xui::LiveChannelDelegate::FavoriteRole).toBool());
        // And the menu now offers the way back.
        menu = rig.openMenu(xtreamId);
        QVERIFY(menu);
        LivechannelmenuRig::item(menu, QStringLiteral("Remove from favorites"))->click();
        QVERIFY(!m_catalogue->db()->isFavorite(QStringLiteral("live"), xtreamId));
        QCOMPARE(favourites.size(), 2);
    }
}

void TestLiveChannelMenu::streamInfoAfterTheMenuClosed()
{
    LivechannelmenuRig rig(m_catalogue->db());
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    QPointer<xui::InlinePopupMenu> menu = rig.openMenu(104);
    QVERIFY(menu);
    // Both variables are written by the lambda below, which holds them by reference.
    bool menuGoneWhenAsked = false;
    int asked = 0;
    connect(rig.pane, &LivePane::streamInfoRequested, this, [&](const storage::ContentRow &row) {
        ++asked;
        // A closed menu is deleted only later, so either state counts as gone: already deleted, or
        // still there but hidden.
        menuGoneWhenAsked = menu.isNull() || !menu->isVisible();
        QCOMPARE(row.xtreamId, 104);
    });
    // The count is still 0 right after click() returns, which shows that the signal is deferred to
    // the event loop. A direct emit would reach the lambda while the menu was still handling the
    // click.
    LivechannelmenuRig::item(menu, QStringLiteral("Stream info"))->click();
    // Not from inside the click.
    QCOMPARE(asked, 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked, 1, livetest::kWaitMs);
    QVERIFY(menuGoneWhenAsked);
}

// The item does what its label said when the menu opened. An item that toggled the current state
// would remove 102 here, and the last check would fail.
void TestLiveChannelMenu::menuChoiceStandsAgainstLaterChanges()
{
    LivechannelmenuRig rig(m_catalogue->db());
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    QPointer<xui::InlinePopupMenu> menu = rig.openMenu(102);
    QVERIFY(menu);
    QPushButton *add = LivechannelmenuRig::item(menu, QStringLiteral("Add to favorites"));
    // Made a favourite elsewhere while the menu is open: adding still adds.
    QVERIFY(m_catalogue->db()->addFavorite(m_rows.at(1)));
    // Attached after the direct database change, so the single signal expected is the one from the
    // click.
    QSignalSpy favourites(rig.pane, &LivePane::favoritesChanged);
    add->click();
    QCOMPARE(favourites.size(), 1);
    QVERIFY(m_catalogue->db()->isFavorite(QStringLiteral("live"), 102));
}

// Saves pictures of the menu on the playing channel and compares them with nothing; the test fails
// only if the rows or the menu do not appear.
void TestLiveChannelMenu::looks()
{
    LivechannelmenuRig rig(m_catalogue->db());
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    rig.play(m_rows.at(0));
    xui::InlinePopupMenu *menu = rig.openMenu(101);
    QVERIFY(menu);
    // Pending layout and paint events are handled first, so the grab shows the menu in its final
    // size.
    testsupport::drainEvents();
    testsupport::saveGrabs(menu, QStringLiteral("channel-menu"));
    menu->close();
}

// In the languages with the longest words the menu grows to its longest item (German
// "In Mehrfachansicht abspielen") rather than cutting it.
void TestLiveChannelMenu::longestItemFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("german") << "de-DE";
    QTest::newRow("russian") << "ru-RU";
    QTest::newRow("french") << "fr-FR";
}

void TestLiveChannelMenu::longestItemFits()
{
    QFETCH(QString, language);
    i18n::setLanguage(language);
    // Restores English even when a check returns early, since the other tests find items by their
    // English labels. Being declared before the rig, it runs after the rig is destroyed.
    const auto english = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
    QCOMPARE(i18n::currentLanguage(), language);
    LivechannelmenuRig rig(m_catalogue->db());
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    xui::InlinePopupMenu *menu = rig.openMenu(102);
    QVERIFY(menu);
    testsupport::drainEvents();
    const QList<QPushButton *> buttons = LivechannelmenuRig::items(menu);
    // Channel 102 has a programme on air, so its menu shows the full set of items, the guide
    // included, and each label gets measured.
    QCOMPARE(buttons.size(), 7);
    QStringList cut;
    // The text width is rounded up before the margins are added. A label 150.2 px wide needs 28 +
    // 151 + 8 = 187 px: a button of 187 px passes, one of 186 px is noted as cut.
    for (QPushButton *button : buttons) {
        // An item paints its icon in the first 28 px and keeps 8 px after the label.
        const int needed = 28 + qCeil(QFontMetricsF(button->font()).horizontalAdvance(button->text())) + 8;
        if (needed > button->width())
            cut << QStringLiteral("\"%1\" needs %2 px, has %3").arg(button->text()).arg(needed).arg(button->width());
    }
    // The grab is saved before the verdict, so a failing run leaves a picture too. Collecting the
    // cut labels first lets one failure message list them all.
    testsupport::saveGrabs(menu, QStringLiteral("channel-menu-") + language);
    menu->close();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The Q_OBJECT class is defined in a .cpp file, so its generated moc code has to be included below
// for the test slots to be found and linked.
QTEST_MAIN(TestLiveChannelMenu)
#include "tst_livechannelmenu.moc"
