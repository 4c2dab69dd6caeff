// The channel-list card over the live pane's player on a real catalogue: it
// opens over a playing channel, leaves locked categories out, steps through
// categories and its category page, lists a big category in batches, fetches a
// shared logo once, switches channel, follows the player's size and closes.

#include <memory>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QListWidget>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "livefixture.h"
#include "pages/live/livechanneldelegate.h"
#include "pages/live/livechanneloverlay.h"
#include "pages/live/livepane.h"
#include "playerui/playertest.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/gutterlistwidget.h"
#include "xui/iconbutton.h"

using livetest::Catalogue;
using livetest::Channel;
using Delegate = xui::LiveChannelDelegate;
using xui::LiveChannelOverlay;

namespace {

// The check handed to the card or the pane: true keeps a category out of what is offered. The
// match is on the start of the name and case-sensitive, so of the four categories added below it
// catches "Locked adults" and leaves News, Big and Sports. It holds no state; the test that locks
// categories while the card is open wraps it in a lambda of its own.
bool lockedByName(const storage::CategoryRow &row)
{
    return row.name.startsWith(QStringLiteral("Locked"));
}

// The overlay alone over a stand-in for the player.
struct CardRig {
    // The check is installed before any test can call open(), so no rig ever lists a locked
    // category by accident. The card starts unopened; each test opens it with the channel and
    // category it needs. A null db is allowed and gives a card without categories.
    explicit CardRig(storage::PlaylistDb *db, QSize size = QSize(1000, 600))
    {
        host.resize(size);
        overlay = new LiveChannelOverlay(db, &host);
        overlay->setLockedCategoryCheck(lockedByName);
        host.show();
        // Kept for the caller to verify: a QVERIFY here would leave the constructor, not the test
        // function.
        exposed = QTest::qWaitForWindowExposed(&host);
    }
    // Reads the items present now. A category larger than the first batch gives a shorter list
    // until the fill timer has stopped.
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < overlay->channelList()->count(); ++i)
            out << overlay->channelList()->item(i)->text();
        return out;
    }
    // Linear search by stream id, returning the first match, or null when the channel is not
    // listed or its batch has not arrived yet. An item without the role reads as 0, so 0 is no
    // useful id to look for.
    QListWidgetItem *itemFor(int streamId) const
    {
        QListWidget *list = overlay->channelList();
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Delegate::StreamIdRole).toInt() == streamId)
                return list->item(i);
        }
        return nullptr;
    }
    // Sends a press alone, without a release, and delivers it before returning, so the caller can
    // check the card on the next line. The position is in the target's coordinates. The event goes
    // straight to the target even where a child covers that point, which lets a test press the
    // host underneath the card.
    void press(QWidget *target, const QPoint &pos, Qt::MouseButton button) const
    {
        QMouseEvent event(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    QWidget host;
    // A child of host, which deletes it; the rig must not delete it itself.
    LiveChannelOverlay *overlay = nullptr;
    bool exposed = false;
};

} // namespace

// All test functions share the catalogue, its category ids and the logo server that initTestCase()
// sets up once, and add nothing to them afterwards. Each test builds its own window, so an open
// card does not carry over to the next. The animation switch is global: tests that need to see a
// slide or a fade turn instant animations off, and cleanup() turns them on again.
class TestLiveChannelOverlay : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Null until initTestCase() has run. Declared after m_env, so it is destroyed before the test
    // environment goes away.
    std::unique_ptr<Catalogue> m_catalogue;
    livetest::LogoServer m_logos;
    // Ids returned by addCategory(), which are what the card is opened with. They are separate
    // from the numbers 10 to 40 passed to that call, by which addChannels() finds the category.
    int m_news = 0;
    int m_locked = 0;
    int m_big = 0;
    int m_sports = 0;
    // The addresses the server returned for its two logos, kept so that requests for each can be
    // counted later.
    QString m_sharedLogo;
    QString m_otherLogo;

private slots:
    void initTestCase();
    void cleanupTestCase() { m_logos.stop(); }
    void cleanup();

    void opensOverThePlayingChannelAndSwitches();
    void opensOnTheRightCategory_data();
    void opensOnTheRightCategory();
    void stepsAndBrowsesCategories();
    void bigCategoryFillsInBatches();
    void sharedLogoIsFetchedOnce();
    void closing_data();
    void closing();
    void followsThePlayersSize();
    void withoutCatalogueOrCategories();
    void lockingWhileOpenLeavesNoRowToPlay_data();
    void lockingWhileOpenLeavesNoRowToPlay();
    void anAncestorsHideLeavesItOpen();
    void looks();
};

// Builds the data every test reads. The logo addresses have to exist before the news list, which
// copies them into its channels. A failed QVERIFY here makes Qt Test skip the test functions, so
// they need not check the set-up again.
void TestLiveChannelOverlay::initTestCase()
{
    theme::applyTheme(QStringLiteral("dark"));
    xui::setAnimationsInstant(true);
    playertest::installFakeEngine();
    QVERIFY(m_logos.start());
    m_sharedLogo = m_logos.logo(QStringLiteral("shared"), QColor(200, 40, 40));
    m_otherLogo = m_logos.logo(QStringLiteral("other"), QColor(40, 40, 200));

    m_catalogue = std::make_unique<Catalogue>();
    QVERIFY(m_catalogue->isOpen());
    // Added in an order that is not alphabetical, since the card sorts by name. With "Locked
    // adults" left out, Big has index 0, News 1 and Sports 2; the index checks below rely on this.
    m_news = m_catalogue->addCategory(10, QStringLiteral("News"));
    m_locked = m_catalogue->addCategory(20, QStringLiteral("Locked adults"));
    m_big = m_catalogue->addCategory(30, QStringLiteral("Big"));
    m_sports = m_catalogue->addCategory(40, QStringLiteral("Sports"));
    QVERIFY(m_news > 0 && m_locked > 0 && m_big > 0 && m_sports > 0);

    // Each channel covers a case: 101 has markup in its name, 102 a direct source with blanks
    // around it, 101 to 103 share one logo, 104 has another, and 105 has none. The tests address
    // them by position, so a new channel belongs at the end and changes every expected count of 5.
    QList<Channel> news = {
        {101, QStringLiteral("Morning <b>News</b>"), m_sharedLogo, QStringLiteral("morning.tv"), true, {}},
        {102, QStringLiteral("Newsroom 24"), m_sharedLogo, QStringLiteral("newsroom.tv"), false,
         QStringLiteral(" http://d/1 ")},
        {103, QStringLiteral("Weather Now"), m_sharedLogo, {}, false, {}},
        {104, QStringLiteral("City Talk"), m_otherLogo, {}, false, {}},
        {105, QStringLiteral("Late Show"), {}, QStringLiteral("late.tv"), false, {}},
    };
    QVERIFY(m_catalogue->addChannels(news, 10));
    QVERIFY(m_catalogue->addChannels(Catalogue::numbered(3, 201, QStringLiteral("Hidden")), 20));
    // Stream ids run from 1001 to 1200, so channel 1180 sits at index 179, well past the first
    // batch.
    QVERIFY(m_catalogue->addChannels(Catalogue::numbered(200, 1001, QStringLiteral("Big")), 30));
    QVERIFY(m_catalogue->addChannels(Catalogue::numbered(3, 301, QStringLiteral("Sport")), 40));
    // One reading of the clock serves all programmes. Headlines began ten minutes ago and has
    // twenty left, "Open end" has stop 0 and still counts as on air, and Later starts in ten
    // minutes, so Late Show has nothing on air as long as the run takes less than that.
    const qint64 now = livetest::nowUtc();
    QVERIFY(
        m_catalogue->addProgramme(QStringLiteral("morning.tv"), now - 600, now + 1200, QStringLiteral("Headlines")));
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("newsroom.tv"), now - 60, 0, QStringLiteral("Open end")));
    QVERIFY(m_catalogue->addProgramme(QStringLiteral("late.tv"), now + 600, now + 1200, QStringLiteral("Later")));
}

// Runs after every test function and every data row, also when a check failed and returned early.
// That is why instant animations are restored here and not at the end of the tests that turn them
// off. Draining the queue keeps leftover events of one test out of the next.
void TestLiveChannelOverlay::cleanup()
{
    xui::setAnimationsInstant(true);
    testsupport::drainEvents();
}

// The one test here that goes through the whole pane instead of the bare card. A signal from the
// player opens the card, a click on a row makes the card emit channelActivated, and the pane turns
// that into its own selection and contentSelected.
void TestLiveChannelOverlay::opensOverThePlayingChannelAndSwitches()
{
    livetest::PaneWindow rig(m_catalogue->db(), QSize(1300, 900));
    QVERIFY(rig.exposed);
    rig.pane->setLockedCategoryCheck(lockedByName);
    rig.pane->showCategory(livetest::liveCategory(m_news));
    QTRY_COMPARE_WITH_TIMEOUT(rig.pane->shownRows().size(), 5, livetest::kWaitMs);
    // Index 1 is channel 102. It has to be playing before the card is asked for, as the card takes
    // its active channel from the pane when it opens.
    const storage::ContentRow playing = rig.pane->shownRows().at(1);
    player::PlaybackContext ctx = playertest::context(player::PlaybackContext::Live);
    rig.pane->playInlinePreview(ctx, playing);

    // The player's channel-list button opens the card over the video.
    emit rig.pane->player()->channelListRequested();
    LiveChannelOverlay *overlay = testsupport::named<xui::LiveChannelOverlay>(rig.pane, "LiveChannelOverlay");
    QVERIFY(overlay);
    QVERIFY(overlay->isOpen());
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->parentWidget(), rig.pane->player());
    QCOMPARE(overlay->titleButton()->text(), QStringLiteral("News"));
    QCOMPARE(overlay->activeStreamId(), 102);
    // The card itself knows the active channel at once, while the delegate that paints the mark is
    // given time to receive it.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->channelDelegate()->activeStreamId(), 102, livetest::kWaitMs);
    // Locked categories are not offered.
    QStringList categories;
    for (const storage::CategoryRow &row : overlay->categories())
        categories << row.name;
    QCOMPARE(categories, (QStringList{QStringLiteral("Big"), QStringLiteral("News"), QStringLiteral("Sports")}));

    // The items carry what the row painter reads.
    QListWidget *list = overlay->channelList();
    QCOMPARE(list->count(), 5);
    QListWidgetItem *morning = list->item(0);
    QCOMPARE(morning->text(), QStringLiteral("Morning <b>News</b>"));
    QCOMPARE(morning->data(Delegate::NowTitleRole).toString(), QStringLiteral("Headlines"));
    QVERIFY(morning->data(Delegate::HasNowRole).toBool());
    // A stop of 0 reaches the item unchanged, meaning the programme has no known end.
    QCOMPARE(list->item(1)->data(Delegate::NowStopRole).toLongLong(), 0);
    QVERIFY(list->item(1)->data(Delegate::DirectSourceRole).toBool());
    // Late Show has a guide id, but its programme has not begun.
    QVERIFY(!list->item(4)->data(Delegate::HasNowRole).toBool());
    QVERIFY(!list->item(0)->data(Delegate::FavoriteRole).toBool());

    // The playing channel's states reach the card.
    emit rig.pane->player()->playbackStateChanged(player::Player::PlaybackState::Buffering);
    QCOMPARE(overlay->channelDelegate()->activeState(), int(Delegate::Buffering));

    // A click on the playing channel does nothing; another one switches.
    QSignalSpy activated(overlay, &LiveChannelOverlay::channelActivated);
    // Watches the pane as well as the card, to tell the click itself from what the pane makes of
    // it.
    QSignalSpy selected(rig.pane, &xui::LivePane::contentSelected);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(activated.size(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated.first().first().value<storage::ContentRow>().xtreamId, 104);
    // The mark moves to 104 and shows Connecting straight from the click, before the player has
    // reported anything about the new channel. The earlier Buffering state must not stick to it.
    QCOMPARE(overlay->channelDelegate()->activeStreamId(), 104);
    QCOMPARE(overlay->channelDelegate()->activeState(), int(Delegate::Connecting));
    QVERIFY(overlay->isOpen());
    // The pane announces the choice later than the click, hence the wait here and the direct
    // comparisons above.
    QTRY_COMPARE_WITH_TIMEOUT(selected.size(), 1, livetest::kWaitMs);
    QCOMPARE(selected.first().first().value<storage::ContentRow>().xtreamId, 104);
    QCOMPARE(rig.pane->selectedChannel().xtreamId, 104);

    // The button again closes it, and the player's chrome comes back.
    QSignalSpy closed(overlay, &LiveChannelOverlay::closed);
    emit rig.pane->player()->channelListRequested();
    // isOpen() turns false as soon as closing starts; hiding the widget and emitting closed
    // follow, so those are waited for.
    QVERIFY(!overlay->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, livetest::kWaitMs);
    QVERIFY(overlay->isHidden());
}

// The rows pin the order in which a category is chosen: a known id that is not locked, then the
// name, then the first category offered. An empty idOf is passed on as -1.
void TestLiveChannelOverlay::opensOnTheRightCategory_data()
{
    QTest::addColumn<QString>("idOf"); // the category whose id is passed, or "" for an unknown id
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("by id") << QStringLiteral("Sports") << QString() << QStringLiteral("Sports");
    QTest::newRow("id wins over name") << QStringLiteral("Sports") << QStringLiteral("Big") << QStringLiteral("Sports");
    QTest::newRow("unknown id, by name") << QString() << QStringLiteral("Big") << QStringLiteral("Big");
    // The catalogue lists categories by name: Big comes first.
    QTest::newRow("unknown id and name") << QString() << QStringLiteral("Nowhere") << QStringLiteral("Big");
    QTest::newRow("all channels") << QString() << QString() << QStringLiteral("Big");
    // Both the id and the name point at a category that is not offered, so neither helps and the
    // choice falls through to Big. In the next row the name is an offered one and wins over that
    // fallback.
    QTest::newRow("locked category") << QStringLiteral("Locked adults") << QStringLiteral("Locked adults")
                                     << QStringLiteral("Big");
    QTest::newRow("locked category, named")
        << QStringLiteral("Locked adults") << QStringLiteral("Sports") << QStringLiteral("Sports");
}

void TestLiveChannelOverlay::opensOnTheRightCategory()
{
    QFETCH(QString, idOf);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // A name in idOf that is missing from this table would give id 0 and quietly test an unknown
    // id instead.
    const QHash<QString, int> ids = {{QStringLiteral("News"), m_news},
                                     {QStringLiteral("Locked adults"), m_locked},
                                     {QStringLiteral("Big"), m_big},
                                     {QStringLiteral("Sports"), m_sports}};
    CardRig rig(m_catalogue->db());
    rig.overlay->open(-1, idOf.isEmpty() ? -1 : ids.value(idOf), name);
    QCOMPARE(rig.overlay->titleButton()->text(), expected);
    // The index counts the offered categories, without the locked one, so it may be used with
    // categories() but not with the catalogue's full list.
    QCOMPARE(rig.overlay->categories().at(rig.overlay->currentCategoryIndex()).name, expected);
    QCOMPARE(rig.overlay->pages()->currentWidget(), rig.overlay->channelList());
    // The opacity effect is off whenever no fade is running; opening the card must not leave it
    // on.
    QVERIFY(!rig.overlay->pageFade()->isEnabled());
}

void TestLiveChannelOverlay::stepsAndBrowsesCategories()
{
    CardRig rig(m_catalogue->db());
    LiveChannelOverlay *overlay = rig.overlay;
    // Channel 301 belongs to Sports while Big is asked for: the playing channel does not decide
    // which category is listed.
    overlay->open(301, m_big, QStringLiteral("Big"));
    QVERIFY(overlay->prevButton()->isVisible());
    QVERIFY(!overlay->prevButton()->isEnabled());
    QVERIFY(overlay->nextButton()->isEnabled());
    // Past the first category: nothing.
    overlay->stepCategory(-1);
    QCOMPARE(overlay->currentCategoryIndex(), 0);

    QTest::mouseClick(overlay->nextButton(), Qt::LeftButton);
    QCOMPARE(overlay->titleButton()->text(), QStringLiteral("News"));
    QTest::mouseClick(overlay->nextButton(), Qt::LeftButton);
    QCOMPARE(overlay->titleButton()->text(), QStringLiteral("Sports"));
    QCOMPARE(rig.names(),
             (QStringList{QStringLiteral("Sport 0001"), QStringLiteral("Sport 0002"), QStringLiteral("Sport 0003")}));
    // Sports is the last of three, so there is nothing after index 2. Stepping on must stay there
    // and not wrap round to Big.
    QVERIFY(!overlay->nextButton()->isEnabled());
    overlay->stepCategory(+1);
    QCOMPARE(overlay->currentCategoryIndex(), 2);

    // The title opens the category page: names, counts, the listed one marked.
    xui::setAnimationsInstant(false);
    // With real animations the fade is still running when the click returns, which is what the
    // checks on the effect and on its 180 ms need.
    QTest::mouseClick(overlay->titleButton(), Qt::LeftButton);
    QVERIFY(overlay->isShowingCategories());
    QCOMPARE(overlay->titleButton()->text(), QStringLiteral("Categories"));
    QVERIFY(overlay->prevButton()->isHidden());
    QVERIFY(overlay->nextButton()->isHidden());
    QCOMPARE(overlay->pages()->currentWidget(), overlay->categoryList());
    QVERIFY(overlay->pageFade()->isEnabled());
    QCOMPARE(overlay->pageFadeAnimation()->duration(), 180);
    QListWidget *categories = overlay->categoryList();
    QCOMPARE(categories->count(), 3);
    QCOMPARE(categories->item(0)->text(), QStringLiteral("Big"));
    QCOMPARE(categories->item(0)->data(LiveChannelOverlay::CategoryCountRole).toString(), QStringLiteral("200"));
    QCOMPARE(categories->item(1)->data(LiveChannelOverlay::CategoryCountRole).toString(), QStringLiteral("5"));
    // The mark follows the category stepped to, Sports, and not Big, which the card was opened on.
    QVERIFY(categories->item(2)->data(LiveChannelOverlay::CategoryCurrentRole).toBool());
    QVERIFY(!categories->item(0)->data(LiveChannelOverlay::CategoryCurrentRole).toBool());
    // The effect switches itself off once the fade has ended. Waiting for that here makes the next
    // check that it is enabled prove a new fade.
    QTRY_VERIFY_WITH_TIMEOUT(!overlay->pageFade()->isEnabled(), livetest::kWaitMs);

    // A category row lists it and fades the channels back in.
    QTest::mouseClick(categories->viewport(), Qt::LeftButton, {},
                      categories->visualItemRect(categories->item(1)).center());
    QVERIFY(!overlay->isShowingCategories());
    QCOMPARE(overlay->titleButton()->text(), QStringLiteral("News"));
    QCOMPARE(overlay->pages()->currentWidget(), overlay->channelList());
    QVERIFY(overlay->pageFade()->isEnabled());
    QCOMPARE(rig.names().size(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!overlay->pageFade()->isEnabled(), livetest::kWaitMs);
    // And the title from the category page goes back without choosing.
    QTest::mouseClick(overlay->titleButton(), Qt::LeftButton);
    // On the category page the title button works as a way back: the first click opens the page,
    // this one leaves it with News still listed.
    QTest::mouseClick(overlay->titleButton(), Qt::LeftButton);
    QCOMPARE(overlay->titleButton()->text(), QStringLiteral("News"));
}

void TestLiveChannelOverlay::bigCategoryFillsInBatches()
{
    CardRig rig(m_catalogue->db());
    // Connected before open(), as the fill starts there and an early timeout would otherwise go
    // uncounted.
    QSignalSpy ticks(rig.overlay->fillTimer(), &QTimer::timeout);
    rig.overlay->open(1180, m_big, QStringLiteral("Big"));
    QCOMPARE(rig.overlay->channelList()->count(), LiveChannelOverlay::kFirstBatch);
    QVERIFY(rig.overlay->fillTimer()->isActive());
    QVERIFY(rig.overlay->guideTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.overlay->fillTimer()->isActive(), livetest::kWaitMs);
    QCOMPARE(rig.overlay->pendingRowCount(), 0);
    QVERIFY(!rig.overlay->hasMorePages());
    // Pins the batch size: the rows beyond the first batch must arrive in exactly five timeouts,
    // the last of which also stops the timer.
    QCOMPARE(ticks.size(), 5);
    QCOMPARE(rig.overlay->channelList()->count(), 200);
    QCOMPARE(rig.overlay->shownRows().size(), 200);
    // In the catalogue's order, numbered as it numbers them.
    QCOMPARE(rig.overlay->shownRows().at(199).name, QStringLiteral("Big 0200"));
    // The row's id is its one-based place in the list, 200 for the last. Its stream id is a
    // different number, 1001 + 199 = 1200.
    QCOMPARE(rig.overlay->shownRows().at(199).id, 200);
    // The playing channel, in the last batch, is centred once it is there.
    QListWidget *list = rig.overlay->channelList();
    QListWidgetItem *active = rig.itemFor(1180);
    QVERIFY(active);
    QTRY_VERIFY_WITH_TIMEOUT(list->viewport()->rect().contains(list->visualItemRect(active).center()),
                             livetest::kWaitMs);
    // Item views scroll in steps, so the row is allowed to lie up to 40 pixels off the exact
    // middle.
    QVERIFY(qAbs(list->visualItemRect(active).center().y() - list->viewport()->rect().center().y()) <= 40);
    // The playing channel is shown by the delegate's mark; it must not be selected as well.
    QVERIFY(list->selectedItems().isEmpty());

    // Closing mid-fill stops the batches.
    rig.overlay->stepCategory(+1);
    // Going to News and back starts Big from its first batch again, so the timer is running when
    // the card is dismissed.
    rig.overlay->stepCategory(-1);
    QCOMPARE(rig.overlay->titleButton()->text(), QStringLiteral("Big"));
    QVERIFY(rig.overlay->fillTimer()->isActive());
    rig.overlay->dismiss();
    QVERIFY(!rig.overlay->fillTimer()->isActive());
    QVERIFY(!rig.overlay->guideTimer()->isActive());
}

// Nothing in this class resets the server's counts, and earlier tests have listed News too. A
// count of 1 therefore means one request for the whole run, not just for this card.
void TestLiveChannelOverlay::sharedLogoIsFetchedOnce()
{
    CardRig rig(m_catalogue->db());
    rig.overlay->open(-1, m_news, QString());
    QListWidget *list = rig.overlay->channelList();
    QTRY_VERIFY_WITH_TIMEOUT(!list->item(0)->data(Delegate::LogoImageRole).isNull()
                                 && !list->item(1)->data(Delegate::LogoImageRole).isNull()
                                 && !list->item(2)->data(Delegate::LogoImageRole).isNull()
                                 && !list->item(3)->data(Delegate::LogoImageRole).isNull(),
                             livetest::kWaitMs);
    // Logos still awaited are counted by address, so three channels with one logo add a single
    // entry; it must be gone once they are painted.
    QCOMPARE(rig.overlay->pendingLogoUrlCount(), 0);
    QCOMPARE(m_logos.requestsFor(m_sharedLogo), 1);
    QCOMPARE(m_logos.requestsFor(m_otherLogo), 1);
    QCOMPARE(list->item(0)->data(Delegate::LogoImageRole).value<QImage>().pixelColor(10, 10), QColor(200, 40, 40));
    QVERIFY(list->item(4)->data(Delegate::LogoImageRole).isNull());
    // Listed again, the logos come from memory.
    rig.overlay->stepCategory(+1);
    rig.overlay->stepCategory(-1);
    // Checked without waiting: a logo taken from memory is on the item as soon as the row is
    // built.
    QVERIFY(!rig.overlay->channelList()->item(1)->data(Delegate::LogoImageRole).isNull());
    QCOMPARE(m_logos.requestsFor(m_sharedLogo), 1);
}

void TestLiveChannelOverlay::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("close button") << QStringLiteral("button") << true;
    QTest::newRow("escape") << QStringLiteral("escape") << true;
    QTest::newRow("escape on the player") << QStringLiteral("escape-parent") << true;
    QTest::newRow("left click outside") << QStringLiteral("left") << true;
    QTest::newRow("right click outside") << QStringLiteral("right") << false;
    QTest::newRow("click inside") << QStringLiteral("inside") << false;
    // "twice" has no branch of its own in closing() and lands in the final else, as would any
    // mistyped value.
    QTest::newRow("dismiss twice") << QStringLiteral("twice") << true;
}

// Each row tries one way to close an open card. Those that close it must emit closed exactly once
// and leave the card hidden beyond the right edge; the others must leave it in place.
void TestLiveChannelOverlay::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    CardRig rig(m_catalogue->db());
    LiveChannelOverlay *overlay = rig.overlay;
    QSignalSpy closed(overlay, &LiveChannelOverlay::closed);
    xui::setAnimationsInstant(false);
    overlay->open(101, m_news, QString());
    QCOMPARE(overlay->slideAnimation()->duration(), LiveChannelOverlay::kSlideInMs);
    // The card has to be at rest first. During the slide its geometry is still moving, and the
    // press meant for its inside could miss it.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->pos(), QPoint(overlay->cardX(), overlay->cardY()), livetest::kWaitMs);

    if (how == QStringLiteral("button")) {
        QTest::mouseClick(overlay->closeButton(), Qt::LeftButton);
    } else if (how == QStringLiteral("escape")) {
        QTest::keyClick(overlay, Qt::Key_Escape);
    } else if (how == QStringLiteral("escape-parent")) {
        QTest::keyClick(&rig.host, Qt::Key_Escape);
    } else if (how == QStringLiteral("left")) {
        // In a host 1000 wide the card starts at x = 1000 - 360 - 12 = 628, so (20, 20) is well
        // outside it.
        rig.press(&rig.host, QPoint(20, 20), Qt::LeftButton);
    } else if (how == QStringLiteral("right")) {
        rig.press(&rig.host, QPoint(20, 20), Qt::RightButton);
    } else if (how == QStringLiteral("inside")) {
        // Sent to the host although the card covers this point, so the card has to judge by
        // position and not by which widget got the press.
        rig.press(&rig.host, overlay->geometry().center(), Qt::LeftButton);
    } else {
        overlay->dismiss();
        // The card is still sliding out when the second call comes. It must neither restart the
        // slide nor lead to a second closed.
        overlay->dismiss();
    }
    QCOMPARE(overlay->isOpen(), !closes);
    if (!closes) {
        // Gives a close that was merely put off the chance to happen before the card is declared
        // still open.
        testsupport::drainEvents();
        QVERIFY(overlay->isVisible());
        QCOMPARE(closed.size(), 0);
        return;
    }
    QCOMPARE(overlay->slideAnimation()->duration(), LiveChannelOverlay::kSlideOutMs);
    QTRY_VERIFY_WITH_TIMEOUT(overlay->isHidden(), livetest::kWaitMs);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(overlay->pos(), QPoint(rig.host.width(), overlay->cardY()));
    QVERIFY(!overlay->guideTimer()->isActive());
}

// Compares exact geometry after each resize. For 1000 x 600, 30 % would be 300, so the lower limit
// of 360 applies; x is 628 and the height 600 - 24 = 576.
void TestLiveChannelOverlay::followsThePlayersSize()
{
    CardRig rig(m_catalogue->db(), QSize(1000, 600));
    LiveChannelOverlay *overlay = rig.overlay;
    overlay->open(-1, m_news, QString());
    // 30 % of the width, between 360 and 460; the height less 12 above and below.
    QCOMPARE(overlay->geometry(), QRect(1000 - 360 - 12, 12, 360, 576));
    rig.host.resize(1400, 900);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->geometry(), QRect(1400 - 420 - 12, 12, 420, 876), livetest::kWaitMs);
    // Both limits at once: 30 % of 2000 is 600, cut to 460, and 150 - 24 = 126 is raised to a
    // minimum height of 160, even though the card then reaches past the bottom of the host.
    rig.host.resize(2000, 150);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->geometry(), QRect(2000 - 460 - 12, 12, 460, 160), livetest::kWaitMs);

    // While it slides, only the size follows at once.
    overlay->dismiss();
    // Turned off after dismiss(), so that the card is closed at once and the slide that follows is
    // that of the new opening.
    xui::setAnimationsInstant(false);
    overlay->open(-1, m_news, QString());
    QVERIFY(overlay->slideAnimation()->state() == QAbstractAnimation::Running);
    // Resized in the middle of the slide. The animation started out for the old place, x = 2000 -
    // 460 - 12 = 1528, and has to be led to the new one, 828.
    rig.host.resize(1200, 700);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->size(), QSize(360, 676), livetest::kWaitMs);
    // And the card lands where the new size puts it.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->pos(), QPoint(1200 - 360 - 12, 12), livetest::kWaitMs);
    QVERIFY(overlay->slideAnimation()->state() == QAbstractAnimation::Stopped);
}

void TestLiveChannelOverlay::withoutCatalogueOrCategories()
{
    CardRig rig(nullptr);
    // The category asked for cannot be found without a catalogue. The card still opens, with a
    // neutral title and no step buttons, instead of refusing.
    rig.overlay->open(5, 1, QStringLiteral("News"));
    QVERIFY(rig.overlay->isOpen());
    QCOMPARE(rig.overlay->titleButton()->text(), QStringLiteral("Channels"));
    QVERIFY(rig.overlay->prevButton()->isHidden());
    QVERIFY(rig.overlay->nextButton()->isHidden());
    QCOMPARE(rig.overlay->channelList()->count(), 0);

    // Every category locked: nothing is listed, and the rows of the last opening
    // are gone with it, so none of them plays past the lock.
    CardRig locked(m_catalogue->db());
    locked.overlay->open(-1, m_news, QString());
    QCOMPARE(locked.overlay->channelList()->count(), 5);
    locked.overlay->dismiss();
    locked.overlay->setLockedCategoryCheck([](const storage::CategoryRow &) { return true; });
    locked.overlay->open(-1, m_news, QString());
    // The index is -1 when no category is listed, so it must be checked before it is used with
    // categories().
    QCOMPARE(locked.overlay->currentCategoryIndex(), -1);
    QCOMPARE(locked.overlay->titleButton()->text(), QStringLiteral("Channels"));
    QCOMPARE(locked.overlay->channelList()->count(), 0);
    QVERIFY(locked.overlay->shownRows().isEmpty());
}

// Categories locked while the card is open: the rows of a category that is locked
// now never play, whether the card was handed the check again or only clicked.
void TestLiveChannelOverlay::lockingWhileOpenLeavesNoRowToPlay_data()
{
    // "locks" names what gets locked while the card is open, "told" says whether the check is then
    // handed over again, and "left" holds the categories still offered, in the card's order by
    // name.
    QTest::addColumn<QStringList>("locks");
    QTest::addColumn<bool>("told");
    QTest::addColumn<QStringList>("left");
    const QStringList all{QStringLiteral("News"), QStringLiteral("Big"), QStringLiteral("Sports")};
    const QStringList others{QStringLiteral("Big"), QStringLiteral("Sports")};
    QTest::newRow("every category, told") << all << true << QStringList();
    QTest::newRow("every category, clicked") << all << false << QStringList();
    QTest::newRow("the listed one, told") << QStringList{QStringLiteral("News")} << true << others;
    QTest::newRow("the listed one, clicked") << QStringList{QStringLiteral("News")} << false << others;
}

void TestLiveChannelOverlay::lockingWhileOpenLeavesNoRowToPlay()
{
    QFETCH(QStringList, locks);
    QFETCH(bool, told);
    QFETCH(QStringList, left);
    CardRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    // Shared with the lambda, so the copy of the check that the card holds sees names added later.
    // A list captured by value would stay empty.
    auto locked = std::make_shared<QStringList>();
    const auto check = [locked](const storage::CategoryRow &row) {
        return lockedByName(row) || locked->contains(row.name);
    };
    rig.overlay->setLockedCategoryCheck(check);
    rig.overlay->open(101, m_news, QString());
    QListWidget *list = rig.overlay->channelList();
    QCOMPARE(list->count(), 5);
    QSignalSpy activated(rig.overlay, &LiveChannelOverlay::channelActivated);

    *locked = locks;
    // Handing the check over again must empty the list by itself. Without that, the card still
    // shows News and has to find out at the click on City Talk that the category is locked.
    if (told)
        rig.overlay->setLockedCategoryCheck(check);
    if (list->count() > 0)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    QCOMPARE(activated.size(), 0);
    QCOMPARE(list->count(), 0);
    QVERIFY(rig.overlay->shownRows().isEmpty());
    QCOMPARE(rig.overlay->currentCategoryIndex(), -1);
    QCOMPARE(rig.overlay->titleButton()->text(), QStringLiteral("Channels"));
    QStringList offered;
    for (const storage::CategoryRow &row : rig.overlay->categories())
        offered << row.name;
    QCOMPARE(offered, left);
    QVERIFY(rig.overlay->isOpen());
    if (qstrcmp(QTest::currentDataTag(), "the listed one, told") == 0)
        testsupport::saveGrabs(&rig.host, QStringLiteral("overlay-locked"));

    // An unlocked category chosen again lists and plays as before.
    if (left.isEmpty())
        return;
    // With index -1, one step forward leads to index 0, so the first category left, Big, is
    // listed.
    rig.overlay->stepCategory(1);
    QCOMPARE(rig.overlay->titleButton()->text(), left.first());
    QVERIFY(list->count() > 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(activated.size(), 1);
}

// The card goes out of sight with the player (a tab switch, the player on its way
// to fullscreen) and comes back with it open: it has not closed, and its programme
// lines still tick.
void TestLiveChannelOverlay::anAncestorsHideLeavesItOpen()
{
    CardRig rig(m_catalogue->db());
    QVERIFY(rig.exposed);
    QSignalSpy closed(rig.overlay, &LiveChannelOverlay::closed);
    rig.overlay->open(101, m_news, QString());
    QVERIFY(rig.overlay->guideTimer()->isActive());
    // Hiding the window sends the card a hide event too, though nobody hid the card itself. It
    // must not take that for its own closing and stop the guide timer.
    rig.host.hide();
    testsupport::drainEvents();
    rig.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.host));
    testsupport::drainEvents();
    QCOMPARE(closed.size(), 0);
    QVERIFY(rig.overlay->isOpen());
    QVERIFY(rig.overlay->isVisible());
    QVERIFY(rig.overlay->guideTimer()->isActive());
    QCOMPARE(rig.overlay->channelList()->count(), 5);
    // It closes as ever afterwards.
    rig.overlay->dismiss();
    // isHidden() is true for a widget hidden itself, not for one out of sight with its parent, so
    // it tells a closed card from a covered one.
    QTRY_VERIFY_WITH_TIMEOUT(rig.overlay->isHidden(), livetest::kWaitMs);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!rig.overlay->guideTimer()->isActive());
}

// Saves pictures of both pages and compares them with nothing; it fails only if the logos do not
// arrive.
void TestLiveChannelOverlay::looks()
{
    CardRig rig(m_catalogue->db(), QSize(900, 560));
    // A dim picture behind the card, as a video frame would be.
    QPalette palette = rig.host.palette();
    palette.setColor(QPalette::Window, QColor(32, 64, 96));
    rig.host.setPalette(palette);
    rig.host.setAutoFillBackground(true);
    rig.overlay->open(102, m_news, QString());
    // A grab taken earlier would show rows without their logos.
    QTRY_VERIFY_WITH_TIMEOUT(rig.overlay->pendingLogoUrlCount() == 0, livetest::kWaitMs);
    testsupport::drainEvents();
    testsupport::saveGrabs(&rig.host, QStringLiteral("overlay-channels"));
    rig.overlay->showCategories();
    testsupport::drainEvents();
    testsupport::saveGrabs(&rig.host, QStringLiteral("overlay-categories"));
}

QTEST_MAIN(TestLiveChannelOverlay)
#include "tst_livechanneloverlay.moc"
