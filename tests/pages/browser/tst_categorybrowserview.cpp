/*
 * Drives the category browser through its public calls, its named child widgets and the stored
 * preferences, then checks what the column, the panes and the database report. One catalogue is
 * opened once and shared by the tests, while each test gets a browser and window of its own, with
 * stored positions, locks and hidden categories reset before it. A test usually writes preferences
 * or a remembered tab first, then opens the playlist, because opening is what installs the
 * category filter and fills the first tab. Large M3U lists run on a separate database and window,
 * and tests that write preferences under another playlist's id take them back themselves.
 */
#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QTest>

#include "browserfixture.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/browser/contentmodel.h"
#include "pages/browser/gridpane.h"
#include "pages/browser/parentalgate.h"
#include "pages/live/epgguidedrawer.h"
#include "pages/live/livepane.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "settings/prefs.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/logcapture.h"
#include "support/pixels.h"
#include "support/stylechangecounter.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/gradientlineedit.h"
#include "xui/gutterlistwidget.h"
#include "xui/inlinepopupmenu.h"
#include "xui/layerhost.h"
#include "xui/menuitembutton.h"
#include "xui/playerview.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toggleswitch.h"
#include "support/named.h"

using storage::CategoryRow;
using xui::CategoryBrowserView;

namespace {

// The roles under which a column row keeps its item count and its lock mark (1 or 0). Qt::UserRole
// itself carries the category's database id, with -1 on the "All" row. They repeat numbers the
// browser uses for its rows, so both sides have to change together.
constexpr int kCountRole = Qt::UserRole + 2;
constexpr int kLockRole = Qt::UserRole + 3;

// Most tests store hidden and locked categories under this id, and init() clears the hidden ones
// for this id alone.
const QString kPublicId = QStringLiteral("pl_main");
const QString kPassword = QStringLiteral("1234");

// Reads the rows the column holds now, top to bottom, with the "All" row included. While a long
// list is still filling, this is just the part that has arrived.
QStringList listTexts(const CategoryBrowserView &browser)
{
    QStringList texts;
    for (int i = 0; i < testsupport::named<QListWidget>(&browser, "browserCategoryList")->count(); ++i)
        texts << testsupport::named<QListWidget>(&browser, "browserCategoryList")->item(i)->text();
    return texts;
}

// Gives nullptr when no row has exactly this text, which the tests use as proof that a category is
// hidden or filtered out. The match is on the whole text, so "Drama" does not find a longer name
// that contains it.
QListWidgetItem *listItem(const CategoryBrowserView &browser, const QString &text)
{
    const auto found =
        testsupport::named<QListWidget>(&browser, "browserCategoryList")->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The tab keys in the order the rail shows them, so a comparison checks both which tabs exist and
// how they are arranged.
QStringList railValues(const CategoryBrowserView &browser)
{
    QStringList values;
    for (const auto &segment : testsupport::named<xui::SegmentedControl>(&browser, "browserTabRail")->segments())
        values << segment.value.toString();
    return values;
}

// A video playing in the page, as loud as it gets: the drawer stacks active
// players above its scrim, so nothing dims it.
class LoudPlayer : public QWidget, public xui::PlayerView {
public:
    // Fills itself with plain green through the palette, a colour that stands out in a grab if the
    // drawer lets anything through.
    explicit LoudPlayer(QWidget *parent)
        : QWidget(parent)
    {
        setAutoFillBackground(true);
        QPalette loud = palette();
        loud.setColor(QPalette::Window, QColor(0, 255, 0));
        setPalette(loud);
    }
    // Constant, so that the drawer treats this widget as a playing video from the moment it is
    // shown.
    bool isPlaybackActive() const override { return true; }
    void repaintVideo() override { update(); }
};

// The pixels of a drawer's grab that are neither one of its parts named here
// nor inside a programme card, and differ from the colour.
int strayPixels(const QImage &grab, const QList<QRect> &parts, const QColor &colour, QPoint *first)
{
    // Counts the strays and notes where the scan, row by row from the top left, met the first one.
    // `first` is written when the count leaves zero and stays untouched if nothing strays, so a
    // caller may read it after a result above zero.
    int stray = 0;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            const QPoint at(x, y);
            if (std::any_of(parts.begin(), parts.end(), [at](const QRect &part) { return part.contains(at); }))
                continue;
            // A channel may differ slightly from the colour, within the tolerance of 6, before the
            // pixel counts as a stray.
            if (!testsupport::nearColour(grab.pixelColor(at), colour, 6)) {
                if (stray++ == 0)
                    *first = at;
            }
        }
    }
    return stray;
}

} // namespace

// The browsing shell on a real catalogue: tabs, remembered positions, the
// category column with its counts and filter, locks through the parental
// gate, hidden categories, and the catalogue's category filter.
class TestCategoryBrowserView : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Declared before the window, so it is destroyed after it: the browser inside the window holds
    // a pointer to this database.
    storage::PlaylistDb m_db;
    // Its id() takes "section/Name", such as "vod/Drama", and gives the category's database id.
    // That is a different number from the provider id used in preference keys: Drama's key is
    // "vod|x11".
    browsertest::XtreamCatalogue m_catalogue;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through Qt's parent and child tree; valid from init() to cleanup().
    CategoryBrowserView *m_browser = nullptr;

    // Looks the category up by name among those of the current tab, so the tab has to be open
    // first. A name that is not there gives a default row, not a failure.
    CategoryRow row(const QString &name) const
    {
        for (const CategoryRow &r : m_browser->categories()) {
            if (r.name == name)
                return r;
        }
        return {};
    }
    // The order matters: kind and playlist details go in first, because restoreLastTab() fills the
    // tab using them. `playlistId` tells the browser whether this is the playlist it had before;
    // the data comes from m_db whatever the number, which is how positionsPerTab() can open
    // "another" playlist on the same catalogue.
    void open(int playlistId, bool isXtream = true, const QString &publicId = kPublicId)
    {
        m_browser->setXtreamKind(isXtream);
        m_browser->setPlaylistInfo(publicId, true, xtreamcodes::GeneralInformation(),
                                   QStringLiteral("http://panel.test"));
        m_browser->restoreLastTab(playlistId);
    }
    // A click on a list row, as a person picks a category.
    void pick(const QString &name)
    {
        // The row must be in the column now, so a filter that removes it has to be cleared first.
        QListWidgetItem *item = listItem(*m_browser, name);
        QVERIFY2(item, qPrintable(name));
        // Making a row current is what selects the category. Picking the row that is already
        // current changes nothing, so a test that wants a category opened anew goes to another row
        // in between.
        testsupport::named<QListWidget>(m_browser, "browserCategoryList")->setCurrentItem(item);
    }
    void chooseTab(const char *railValue)
    {
        // Sends the rail's signal without touching the rail's own value, so the browser reacts as
        // it would to a person's choice. A test that reads the rail's value afterwards sees what
        // the browser has set there.
        emit testsupport::named<xui::SegmentedControl>(m_browser, "browserTabRail")
            ->valueChanged(QString::fromLatin1(railValue));
    }
    // Needs the "All Movies" row in the column, so call it with the movies tab open.
    int allMoviesCount() const { return listItem(*m_browser, QStringLiteral("All Movies"))->data(kCountRole).toInt(); }
    int allChannelsCount() const
    {
        const QListWidgetItem *all = listItem(*m_browser, QStringLiteral("All Channels"));
        // -1 stands for a missing row, which no real count can equal.
        return all ? all->data(kCountRole).toInt() : -1;
    }
    // The channels of the categories the live list shows, each counted once.
    int visibleChannels() const
    {
        // The set keeps a channel that sits in two shown categories from being counted twice, as
        // "All Channels" counts it once. The result is reached from the rows, independently of the
        // number the browser wrote, so the two can be compared.
        QSet<int> channels;
        for (int i = 0; i < testsupport::named<QListWidget>(m_browser, "browserCategoryList")->count(); ++i) {
            const int id =
                testsupport::named<QListWidget>(m_browser, "browserCategoryList")->item(i)->data(Qt::UserRole).toInt();
            // The "All" row is no category; reading it as well would bring in the very listing
            // this count is meant to check.
            if (id == -1)
                continue;
            for (const storage::ContentRow &channel : m_db.contentFor(id, QStringLiteral("live"), 0, 0, -1))
                channels.insert(channel.xtreamId);
        }
        return int(channels.size());
    }
    QString liveFieldText() const
    {
        return testsupport::named<xui::LivePane>(m_browser, "LivePane")->searchField()->placeholderText();
    }
    // The switch of a category's chip in the Categories panel.
    static xui::ToggleSwitch *chipSwitch(const QWidget &panel, const QString &name)
    {
        for (xui::ToggleSwitch *toggle : panel.findChildren<xui::ToggleSwitch *>()) {
            // The switch carries no name of its own, so it is recognised by the label beside it
            // under the same parent.
            const auto *label = toggle->parentWidget()->findChild<QLabel *>(QStringLiteral("categoryName"));
            if (label && label->text() == name)
                return toggle;
        }
        return nullptr;
    }

    // An M3U playlist of `groups` groups named "Group <n>" (n padded to
    // `digits`), one channel in the group at `remembered`, which was used
    // last, and a browser over it in a window of its own.
    struct GroupsRig {
        // Declared ahead of the window so that it outlives the browser, which is a child of the
        // window and reads from this database.
        storage::PlaylistDb db;
        // Database ids by group number: ids.at(4567) belongs to "Group 4567".
        QList<int> ids;
        QWidget window;
        CategoryBrowserView *browser = nullptr;
        QListWidget *column = nullptr;
    };
    // Returns nullptr when a database step fails, as the QVERIFY macros cannot be used in a
    // function that returns a value; the caller verifies the pointer. The tab is not opened here:
    // the caller calls restoreLastTab() itself, so that it can look at the column right after that
    // call.
    static std::unique_ptr<GroupsRig> groupsRig(int playlistId, const QString &publicId, int groups, int digits,
                                                int remembered)
    {
        auto rig = std::make_unique<GroupsRig>();
        if (!rig->db.open(playlistId, publicId) || !rig->db.setMeta(QStringLiteral("kind"), QStringLiteral("m3u")))
            return nullptr;
        QSqlDatabase connection = fixture::connectionOf(rig->db);
        // One transaction around the loop, as thousands of separate inserts would each be
        // committed on their own and take far longer.
        connection.transaction();
        // The loop index is both the number in the name and the sort position, so the column's
        // order is the order of the numbers. The provider id is 0, as M3U groups are known by
        // name.
        for (int i = 0; i < groups; ++i)
            rig->ids << fixture::addCategory(rig->db, QStringLiteral("live"), 0,
                                             QStringLiteral("Group %1").arg(i, digits, 10, QLatin1Char('0')), i);
        // The steps run left to right and stop at the first failure: the groups are committed
        // before a channel refers to one of them, and the remembered group is stored last.
        if (!connection.commit()
            || !rig->db.insertM3uChannels(
                {fixture::channel(rig->ids.at(remembered), 1, QStringLiteral("Deep channel"))})
            || !rig->db.setLastCategory(QStringLiteral("live"), rig->ids.at(remembered)))
            return nullptr;
        // The window owns the layer host, the layout and the browser, so deleting the rig deletes
        // them too.
        new xui::LayerHost(&rig->window);
        auto *layout = new QVBoxLayout(&rig->window);
        rig->browser = new CategoryBrowserView(&rig->db, &rig->window);
        layout->addWidget(rig->browser);
        rig->window.resize(1000, 700);
        rig->window.show();
        rig->column = testsupport::named<QListWidget>(rig->browser, "browserCategoryList");
        rig->browser->setXtreamKind(false);
        rig->browser->setPlaylistInfo(publicId, false, xtreamcodes::GeneralInformation(), QString());
        return rig;
    }

private slots:
    void initTestCase()
    {
        // Theme and animation setting hold for the whole process. Instant animations let the tests
        // check a state right after the call that causes it.
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        // Opened and filled once for all tests, so a test that adds rows leaves them for those
        // that run after it.
        QVERIFY(m_db.open(7, kPublicId));
        QVERIFY(m_catalogue.fill(m_db));
    }

    void init()
    {
        // Set again before each test because lockingNeedsAParentalPassword() removes it, and the
        // lock tests need one.
        prefs::setParentalPassword(kPassword);
        prefs::clearAllParentalLocks();
        // The kind is part of how hidden categories are stored, so this clears the Xtream entries
        // of this playlist. Tests that hide groups of an M3U playlist or of "pl_other" undo that
        // at their end.
        for (const QString &key : prefs::hiddenCategories(kPublicId, true))
            prefs::setCategoryHidden(kPublicId, true, key, false);
        // An empty tab and a category id of 0 mean that nothing is remembered, so a test starts on
        // the live tab unless it stores another one before open().
        QVERIFY(m_db.setLastTab(QString()));
        for (const char *section : {"live", "vod", "series"})
            QVERIFY(m_db.setLastCategory(QString::fromLatin1(section), 0));
        m_window = std::make_unique<QWidget>();
        new xui::LayerHost(m_window.get()); // the main window's, for the warning dialog
        auto *layout = new QVBoxLayout(m_window.get());
        m_browser = new CategoryBrowserView(&m_db, m_window.get());
        layout->addWidget(m_browser);
        m_window->resize(1200, 800);
        m_window->show();
        // Delivers the events posted while the window was built, so the layout is in place before
        // the test begins.
        QCoreApplication::sendPostedEvents();
    }
    void cleanup()
    {
        // Deletes the browser with the window; the pointer is cleared afterwards so that nothing
        // of the last test can be reached through it.
        m_window.reset();
        m_browser = nullptr;
    }

    void railByPlaylistKind_data()
    {
        // An M3U playlist has neither movies, series nor search, so its rail is the Xtream one
        // without those three.
        QTest::addColumn<bool>("isXtream");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("xtream") << true << QStringList{QStringLiteral("live"),   QStringLiteral("vod"),
                                                       QStringLiteral("series"), QStringLiteral("favorites"),
                                                       QStringLiteral("search"), QStringLiteral("account")};
        QTest::newRow("m3u") << false
                             << QStringList{QStringLiteral("live"), QStringLiteral("favorites"),
                                            QStringLiteral("account")};
    }
    void railByPlaylistKind()
    {
        QFETCH(bool, isXtream);
        QFETCH(QStringList, values);
        // The kind alone decides the rail: no playlist is opened here.
        m_browser->setXtreamKind(isXtream);
        QCOMPARE(railValues(*m_browser), values);
        QCOMPARE(testsupport::named<xui::SegmentedControl>(m_browser, "browserTabRail")->segments().first().label,
                 isXtream ? QStringLiteral("Live") : QStringLiteral("Channels"));
    }

    void restoreLastTab_data()
    {
        QTest::addColumn<bool>("isXtream");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tab");
        QTest::newRow("nothing stored") << true << QString() << int(CategoryBrowserView::Live);
        QTest::newRow("vod") << true << QStringLiteral("vod") << int(CategoryBrowserView::Movies);
        QTest::newRow("series") << true << QStringLiteral("series") << int(CategoryBrowserView::Series);
        QTest::newRow("favorites") << true << QStringLiteral("favorites") << int(CategoryBrowserView::Favorites);
        QTest::newRow("search") << true << QStringLiteral("search") << int(CategoryBrowserView::Search);
        // The account tab is not one to return to, and a stored "vod" means nothing for an M3U
        // playlist; both fall back to live.
        QTest::newRow("account opens live") << true << QStringLiteral("account") << int(CategoryBrowserView::Live);
        QTest::newRow("m3u vod opens live") << false << QStringLiteral("vod") << int(CategoryBrowserView::Live);
        QTest::newRow("m3u favorites") << false << QStringLiteral("favorites") << int(CategoryBrowserView::Favorites);
    }
    void restoreLastTab()
    {
        QFETCH(bool, isXtream);
        QFETCH(QString, stored);
        QFETCH(int, tab);
        // Has to come before open(), which reads the stored tab.
        QVERIFY(m_db.setLastTab(stored));
        open(1, isXtream);
        QCOMPARE(int(m_browser->currentTab()), tab);
        // The category column belongs to the content tabs. On the others it is hidden, and the
        // pane shown must still be the one registered for that tab.
        QCOMPARE(m_browser->column()->isVisible(), CategoryBrowserView::isContentTab(CategoryBrowserView::Type(tab)));
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 m_browser->pane(CategoryBrowserView::Type(tab)));
    }

    // With nothing remembered a tab opens on its first real category; the
    // category picked on each tab comes back when the tab does.
    void positionsPerTab()
    {
        open(1);
        // The "All" row stands first in the column but is not what a fresh tab opens on.
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("News"));
        chooseTab("vod");
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Movies);
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Action"));
        QCOMPARE(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model()->total(), 2);
        pick(QStringLiteral("Drama"));
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Drama"));
        chooseTab("series");
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Crime"));
        pick(QStringLiteral("Empty"));
        chooseTab("account");
        // While the account tab is shown the key reads "live", so a detour through it does not
        // become a remembered tab. Going back to movies then has to bring back "Drama", not the
        // first category.
        QCOMPARE(m_browser->currentTabKey(), QStringLiteral("live"));
        chooseTab("vod");
        QCOMPARE(m_browser->currentTabKey(), QStringLiteral("vod"));
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Drama"));
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("Drama"));

        // The same tab again does nothing.
        QSignalSpy resets(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model(),
                          &QAbstractItemModel::modelReset);
        // Choosing the open tab must not read the list again. A model reset would show that it
        // did.
        chooseTab("vod");
        QCOMPARE(resets.size(), 0);

        m_browser->flushPositions();
        // The flush writes the tab and one category for each section visited. "News" is written
        // too, though nobody picked it: the category a tab opened on by itself counts as its
        // position.
        QCOMPARE(m_db.lastTab(), QStringLiteral("vod"));
        QCOMPARE(m_db.lastCategory(QStringLiteral("vod")), m_catalogue.id(QStringLiteral("vod/Drama")));
        QCOMPARE(m_db.lastCategory(QStringLiteral("series")), m_catalogue.id(QStringLiteral("series/Empty")));
        QCOMPARE(m_db.lastCategory(QStringLiteral("live")), m_catalogue.id(QStringLiteral("live/News")));

        // Reopening the same playlist keeps the memory; it wins over the database.
        QVERIFY(m_db.setLastCategory(QStringLiteral("vod"), m_catalogue.id(QStringLiteral("vod/Adult"))));
        // Takes the content down without a flush after the database was changed, so the memory
        // says "Drama" and the database "Adult". Which name appears next tells which of the two
        // was used.
        m_browser->releaseLivePreview();
        m_browser->clearContent();
        open(1);
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Movies);
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Drama"));
        // Another playlist forgets it: the database decides.
        m_browser->clearContent();
        // The new playlist id makes the browser drop what it remembered, so the "Adult" stored
        // above comes through.
        open(2);
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Adult"));
        QVERIFY(m_browser->rememberedCategories().isEmpty());
    }

    void flushWithNothingWritesNothing()
    {
        // ignoreMessage() also requires the message: the test fails if the line is not logged. It
        // must be announced before the call that logs it.
        QTest::ignoreMessage(QtInfoMsg, "position flush tab=(none) categories=0");
        m_browser->flushPositions();
        QVERIFY(m_db.lastTab().isEmpty());
    }

    // Every row shows its count, "0" included; the filter keeps "All" and the
    // selection, and reloads nothing.
    void countsAndFilter()
    {
        // The tab is stored before opening, so the column fills with movies straight away.
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        QCOMPARE(listTexts(*m_browser),
                 (QStringList{QStringLiteral("All Movies"), QStringLiteral("Action"), QStringLiteral("Drama"),
                              QStringLiteral("Kids"), QStringLiteral("Adult")}));
        // Each movie counts once in "All", even if it is listed in more than one category: Action
        // 2, Drama 2, Kids 1 and at least one in Adult add up to more than the 5 shown here.
        QCOMPARE(allMoviesCount(), 5);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Drama"))->data(kCountRole).toInt(), 2);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Kids"))->data(kCountRole).toInt(), 1);
        // The number is that of the categories on offer, so the "All" row is not in it: 5 rows, 4
        // categories.
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->placeholderText(),
                 QStringLiteral("Search in 4 categories"));
        chooseTab("series");
        QCOMPARE(listItem(*m_browser, QStringLiteral("Empty"))->data(kCountRole).toInt(), 0);
        chooseTab("vod");

        QSignalSpy resets(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model(),
                          &QAbstractItemModel::modelReset);
        // The filter ignores case, so "ACT" leaves "Action", which is also the current category
        // and therefore stays selected.
        QTest::keyClicks(testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField"),
                         QStringLiteral("ACT"));
        QCOMPARE(listTexts(*m_browser), (QStringList{QStringLiteral("All Movies"), QStringLiteral("Action")}));
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("Action"));
        testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->setText(QStringLiteral("zzz"));
        // "Action" is still the category shown in the pane although its row is gone from the
        // column, which is why no reset may happen here either.
        QCOMPARE(listTexts(*m_browser), QStringList{QStringLiteral("All Movies")});
        QCOMPARE(resets.size(), 0);
        testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->clear();
        QCOMPARE(listTexts(*m_browser).size(), 5);
    }

    // Locking keeps the row with its mark, takes its items out of "All" and,
    // for the current category, shows the gate at once; the password opens it
    // for this visit only.
    void lockUnlockThroughTheGate()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        pick(QStringLiteral("Drama"));
        // Drama is the open category, so this one call has to update the stored lock, the row's
        // mark, the count of "All" and the pane.
        m_browser->toggleCategoryLock(row(QStringLiteral("Drama")), false);
        // The key is the section, a bar, then "x" and the provider id. Categories without a
        // provider id use "n" and their name, as categoryWithoutProviderId() shows.
        QVERIFY(prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|x11")));
        QCOMPARE(listItem(*m_browser, QStringLiteral("Drama"))->data(kLockRole).toInt(), 1);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Action"))->data(kLockRole).toInt(), 0);
        // 5 movies less Drama's 2.
        QCOMPARE(allMoviesCount(), 3); // Brazil and Casablanca are gone
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"));
        QCOMPARE(testsupport::named<xui::ParentalGate>(m_browser, "parentalGate")->categoryName(),
                 QStringLiteral("Drama"));
        testsupport::saveGrabs(m_window.get(), QStringLiteral("browser-gate"));

        xui::TextField *field = testsupport::named<xui::TextField>(
            testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"), "parentalGatePassword");
        // A wrong password must leave the gate in place with an error in the field. The expected
        // warning is announced just before Return, the key that submits the password.
        QTest::keyClicks(field->lineEdit(), QStringLiteral("nope"));
        QTest::ignoreMessage(QtWarningMsg, "parental unlock failed category=\"Drama\"");
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QCOMPARE(field->errorText(), QStringLiteral("Incorrect password"));
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"));
        field->lineEdit()->setText(kPassword);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::GridPane>(m_browser, "moviesPane"));
        // The browser remembers one opened category by its database id. The stored lock is
        // untouched, which is why leaving the row closes it again.
        QCOMPARE(m_browser->unlockedCategoryId(), m_catalogue.id(QStringLiteral("vod/Drama")));
        QCOMPARE(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model()->total(), 2);

        // Now the menu offers the unlock; picking another row and coming back asks again.
        const QRect rect = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                               ->visualItemRect(listItem(*m_browser, QStringLiteral("Drama")));
        // The point is in the coordinates of the list's viewport. The same rectangle serves for
        // all three menus in this test because locking and unlocking leave Drama's row where it
        // is.
        m_browser->showCategoryMenu(rect.center());
        auto *menu = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                         ->findChild<xui::InlinePopupMenu *>(QStringLiteral("CategoryMenu"));
        QVERIFY(menu);
        QStringList texts;
        for (auto *item : menu->findChildren<xui::MenuItemButton *>())
            texts << item->text().trimmed();
        // The order matters further down, where the first button is clicked as the unlock.
        QCOMPARE(texts, (QStringList{QStringLiteral("Unlock category"), QStringLiteral("Hide category")}));
        menu->close();
        // Lets the closed menu finish before the list is searched for a menu by the same object
        // name again.
        testsupport::drainEvents();

        // Moving to another row ends the visit, so Drama asks for its password once more. Action
        // was never locked and shows its movies at once.
        pick(QStringLiteral("Action"));
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::GridPane>(m_browser, "moviesPane"));
        pick(QStringLiteral("Drama"));
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"));
        // A locked category that was not opened offers no lock item at all.
        m_browser->showCategoryMenu(rect.center());
        menu = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                   ->findChild<xui::InlinePopupMenu *>(QStringLiteral("CategoryMenu"));
        texts.clear();
        for (auto *item : menu->findChildren<xui::MenuItemButton *>())
            texts << item->text().trimmed();
        // Otherwise the menu would be a way round the gate: the lock can be lifted only after the
        // password has been given.
        QCOMPARE(texts, QStringList{QStringLiteral("Hide category")});
        menu->close();
        testsupport::drainEvents();

        // The menu's unlock runs after the menu closed.
        field->lineEdit()->setText(kPassword);
        // Opens Drama for this visit, so that the menu's first entry is "Unlock category" again.
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        m_browser->showCategoryMenu(rect.center());
        menu = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                   ->findChild<xui::InlinePopupMenu *>(QStringLiteral("CategoryMenu"));
        QTest::mouseClick(menu->findChildren<xui::MenuItemButton *>().first(), Qt::LeftButton);
        // Waits, because the click merely closes the menu at first. The count and the mark are
        // read after the stored lock is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|x11")),
                                 testsupport::workWaitMs());
        QCOMPARE(allMoviesCount(), 5);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Drama"))->data(kLockRole).toInt(), 0);
    }

    // Locking a category logs it once, whether the gate then covers it (it is
    // the one open) or not; meeting the gate later logs the gate's own line.
    void lockingLogsOnce_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("gate");
        // In the first case locking also brings up the gate, a second place that could write the
        // line; in the other nothing but the lock itself can.
        QTest::newRow("the open category") << QStringLiteral("Drama") << true;
        QTest::newRow("another category") << QStringLiteral("Action") << false;
    }
    void lockingLogsOnce()
    {
        QFETCH(QString, opened);
        QFETCH(bool, gate);
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        pick(opened);
        const QString line = QStringLiteral("parental category locked name=\"Drama\"");
        testsupport::LogCapture log("ui");
        // The capture starts before this call, so a line written by the lock and another by the
        // gate would both be counted.
        m_browser->toggleCategoryLock(row(QStringLiteral("Drama")), false);
        QCOMPARE(log.messages().count(line), 1);
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget()
                     == testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"),
                 gate);

        // Cleared so that the count below belongs to the gate alone. Adult is picked first because
        // Drama may be the current row already, and picking it again would not bring the gate up.
        log.clear();
        pick(QStringLiteral("Adult"));
        pick(QStringLiteral("Drama"));
        QCOMPARE(log.messages().count(line), 1);
    }

    void lockingNeedsAParentalPassword()
    {
        // Undoes what init() set. Without a password a lock could never be opened, so the browser
        // has to refuse it.
        prefs::clearParentalPassword();
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        testsupport::LayerAnswers answers;
        // The answer is queued beforehand, as the dialog is presented from within the lock call.
        answers.next().accept();
        m_browser->toggleCategoryLock(row(QStringLiteral("Adult")), false);
        QCOMPARE(answers.presented(), 1);
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Parental password required")});
        // Accepting the dialog does not lock the category afterwards: neither the preference nor
        // the row's mark has changed.
        QVERIFY(!prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|x12")));
        QCOMPARE(listItem(*m_browser, QStringLiteral("Adult"))->data(kLockRole).toInt(), 0);
    }

    // A category of an Xtream Codes playlist without a provider id is keyed
    // by its name; its lock holds in "All" too.
    void categoryWithoutProviderId()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        // States the precondition: with a provider id the key would take the "x" form and the test
        // would check nothing new.
        QVERIFY(row(QStringLiteral("Kids")).xtreamId <= 0);
        m_browser->toggleCategoryLock(row(QStringLiteral("Kids")), false);
        QVERIFY(prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|nKids")));
        QCOMPARE(listItem(*m_browser, QStringLiteral("Kids"))->data(kLockRole).toInt(), 1);
        // 5 movies less the one in Kids. The search below shows that the same filter applies to
        // search results.
        QCOMPARE(allMoviesCount(), 4);
        QVERIFY(m_db.searchContent(QStringLiteral("bambi"), QStringLiteral("movie"), 10).isEmpty());
        pick(QStringLiteral("Kids"));
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"));
    }

    // Hiding the current category moves on to the next visible one that
    // matches the filter, or to "All".
    void hidingMovesTheSelection()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        pick(QStringLiteral("Drama"));
        m_browser->hideCategory(row(QStringLiteral("Drama")));
        QVERIFY(!listItem(*m_browser, QStringLiteral("Drama")));
        // The filter field counts the categories offered, the hidden one no more.
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->placeholderText(),
                 QStringLiteral("Search in 3 categories"));
        // The order is Action, Drama, Kids, Adult, so the category after Drama takes over. The
        // pane follows with Kids' single movie.
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Kids"));
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("Kids"));
        // 5 movies less Drama's 2: a hidden category's items leave "All" just as a locked one's
        // do.
        QCOMPARE(allMoviesCount(), 3);
        QCOMPARE(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model()->total(), 1);

        // With "a" typed, Action and Adult match and Kids does not. Adult is the last of them, so
        // hiding it finds no later match and the selection falls to "All" instead of going back up
        // to Action.
        testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->setText(QStringLiteral("a"));
        pick(QStringLiteral("Adult"));
        m_browser->hideCategory(row(QStringLiteral("Adult")));
        QCOMPARE(m_browser->currentCategory().id, -1);
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("All Movies"));
    }

    // The Account tab's Categories panel writes the hidden list; back on the
    // live tab, "All Channels" and the live search field count the channels of
    // the visible categories, after a hide and after the unhide alike.
    void allCountFollowsThePanel()
    {
        open(1);
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Live);
        // "All" is picked because it has to stay current through all four steps, while the rows
        // around it come and go.
        pick(QStringLiteral("All Channels"));
        QCOMPARE(allChannelsCount(), 4);
        QCOMPARE(liveFieldText(), QStringLiteral("Search in 4 live channels"));

        // Keys are collected now, while all the live categories are listed, so a hidden one can
        // still be checked by name in the steps below.
        QHash<QString, QString> keys;
        for (const CategoryRow &category : m_browser->categories())
            keys.insert(category.name,
                        prefs::categoryKey(QStringLiteral("live"), category.xtreamId, category.name, true));
        // A panel of its own, outside the browser. The two share nothing but the stored
        // preferences and the database, so the browser must read the hidden list again when its
        // tab comes back.
        xui::HiddenCategoriesPanel panel;
        panel.loadPlaylist(&m_db, kPublicId, true);
        struct Step {
            const char *category;
            bool shown;
            int channels;
        };
        // The steps build on each other. From 4 channels, hiding News takes 2 and leaves 2, hiding
        // Local takes 1 and leaves 1, News returning gives 3 and Local returning gives 4.
        for (const Step step :
             {Step{"News", false, 2}, Step{"Local", false, 1}, Step{"News", true, 3}, Step{"Local", true, 4}}) {
            const QString name = QString::fromLatin1(step.category);
            // The change is made with the live tab put away, so returning to it is what has to
            // bring the numbers up to date.
            chooseTab("account");
            testsupport::drainEvents();
            xui::ToggleSwitch *toggle = chipSwitch(panel, name);
            QVERIFY2(toggle, step.category);
            toggle->setCheckedAnimated(step.shown);
            QCOMPARE(prefs::isCategoryHidden(kPublicId, true, keys.value(name)), !step.shown);
            chooseTab("live");
            QCOMPARE(listItem(*m_browser, name) != nullptr, step.shown);
            QCOMPARE(m_browser->currentCategory().id, -1);
            // First the rows themselves are counted, then the number on the "All" row and the one
            // in the search field, so a failure tells which of them fell behind.
            QCOMPARE(visibleChannels(), step.channels);
            QCOMPARE(allChannelsCount(), step.channels);
            QCOMPARE(liveFieldText(), QStringLiteral("Search in %1 live channels").arg(step.channels));
            // The rows less the "All" row are the categories offered.
            QCOMPARE(testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->placeholderText(),
                     QStringLiteral("Search in %1 categories").arg(listTexts(*m_browser).size() - 1));
        }
    }

    // Hiding a category from its menu while "All" is shown takes its items out
    // of the count and of the shown list at once.
    void hidingUnderAllRecounts()
    {
        open(1);
        pick(QStringLiteral("All Channels"));
        // News has 2 of the 4 channels. No tab is changed here, so the recount has to come from
        // the hiding itself.
        m_browser->hideCategory(row(QStringLiteral("News")));
        QCOMPARE(m_browser->currentCategory().id, -1);
        QCOMPARE(allChannelsCount(), 2);
        QCOMPARE(liveFieldText(), QStringLiteral("Search in 2 live channels"));
    }

    // A hidden key of the tab's section that no category's key can be leaves
    // when its tab is filled. One of a category the catalogue lacks stays, for
    // when the provider lists the category again.
    void pruningHiddenKeys()
    {
        // Well formed but absent from this catalogue, so it must survive. The next key cannot
        // belong to a category, as a provider id is written without leading zeros: 7 gives "x7",
        // never "x007".
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("vod|x999"), true);
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("vod|x007"), true);
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("series|x999"), true);
        // Adult, which the catalogue does have. Its key has to stay, and the category must be
        // missing from the column.
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("vod|x12"), true);
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        const QStringList hidden = prefs::hiddenCategories(kPublicId, true);
        QVERIFY(!hidden.contains(QStringLiteral("vod|x007")));
        QVERIFY(hidden.contains(QStringLiteral("vod|x999")));
        QVERIFY(hidden.contains(QStringLiteral("series|x999")));
        QVERIFY(hidden.contains(QStringLiteral("vod|x12")));
        QVERIFY(!listItem(*m_browser, QStringLiteral("Adult")));
    }

    // The filter holds before any pane reads, whatever the first tab, and goes
    // with the content, so it never reaches the next playlist.
    void filterInstalledFirstAndClearedWithContent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("live") << QString();
        QTest::newRow("favorites") << QStringLiteral("favorites");
        QTest::newRow("search") << QStringLiteral("search");
    }
    void filterInstalledFirstAndClearedWithContent()
    {
        QFETCH(QString, stored);
        // Preferences go in before open(), and the checks then ask the database directly. That
        // shows the filter is in force even if the tab opened first lists no movies or channels.
        prefs::setCategoryLocked(kPublicId, true, QStringLiteral("vod|x12"), true);
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("live|x2"), true);
        QVERIFY(m_db.setLastTab(stored));
        open(1);
        // 5 movies less the one in the locked Adult, and below it 4 channels less the one in the
        // hidden category.
        QCOMPARE(m_db.contentCountFor(-1, QStringLiteral("movie")), 4);
        QCOMPARE(m_db.contentCountFor(-1, QStringLiteral("live")), 3);
        QVERIFY(m_db.searchContent(QStringLiteral("dirty"), QStringLiteral("movie"), 10).isEmpty());

        m_browser->releaseLivePreview();
        m_browser->flushPositions();
        m_browser->clearContent();
        // The same database answers with all 5 again, so the filter was removed along with the
        // content.
        QCOMPARE(m_db.contentCountFor(-1, QStringLiteral("movie")), 5);
        // The next playlist has no locks.
        open(2, true, QStringLiteral("pl_other"));
        QCOMPARE(m_db.contentCountFor(-1, QStringLiteral("movie")), 5);
        QCOMPARE(m_db.searchContent(QStringLiteral("dirty"), QStringLiteral("movie"), 10).size(), 1);
    }

    // Handing over the next playlist before the column is emptied never
    // prunes its hidden list against the previous playlist's categories.
    void nextPlaylistsHiddenListSurvives()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        // No category of the open catalogue has this id, so pruning that looked at the wrong
        // playlist would have reason to drop the key.
        prefs::setCategoryHidden(QStringLiteral("pl_other"), true, QStringLiteral("vod|x55"), true);
        // Called on purpose while the first playlist's categories are still in the column.
        m_browser->setPlaylistInfo(QStringLiteral("pl_other"), true, xtreamcodes::GeneralInformation(), QString());
        QVERIFY(prefs::isCategoryHidden(QStringLiteral("pl_other"), true, QStringLiteral("vod|x55")));
        // init() clears hidden categories of kPublicId alone, so this one is taken back here.
        prefs::setCategoryHidden(QStringLiteral("pl_other"), true, QStringLiteral("vod|x55"), false);
    }

    // An M3U playlist keys its groups by name; a locked group leaves "All".
    void m3uGroupLock()
    {
        // Created before the window, so that it is still there when the window deletes the
        // browser.
        storage::PlaylistDb m3u;
        QVERIFY(m3u.open(8, QStringLiteral("pl_m3u")));
        QVERIFY(m3u.setMeta(QStringLiteral("kind"), QStringLiteral("m3u")));
        const int news = fixture::addCategory(m3u, QStringLiteral("live"), 0, QStringLiteral("News"));
        const int kids = fixture::addCategory(m3u, QStringLiteral("live"), 0, QStringLiteral("Kids"), 1);
        QVERIFY(m3u.insertM3uChannels({fixture::channel(news, 1, QStringLiteral("BBC")),
                                       fixture::channel(kids, 2, QStringLiteral("Cartoons")),
                                       fixture::channel(kids, 3, QStringLiteral("Toons"))}));
        QWidget window;
        new xui::LayerHost(&window);
        auto *layout = new QVBoxLayout(&window);
        auto *browser = new CategoryBrowserView(&m3u, &window);
        layout->addWidget(browser);
        window.resize(1000, 700);
        window.show();
        browser->setXtreamKind(false);
        browser->setPlaylistInfo(QStringLiteral("pl_m3u"), false, xtreamcodes::GeneralInformation(), QString());
        browser->restoreLastTab(8);
        QCOMPARE(listTexts(*browser),
                 (QStringList{QStringLiteral("All Channels"), QStringLiteral("News"), QStringLiteral("Kids")}));
        QCOMPARE(listItem(*browser, QStringLiteral("All Channels"))->data(kCountRole).toInt(), 3);
        CategoryRow kidsRow;
        for (const CategoryRow &r : browser->categories()) {
            if (r.name == QStringLiteral("Kids"))
                kidsRow = r;
        }
        // Kids holds 2 of the 3 channels, so "All Channels" drops to 1. The column's count and the
        // database's own count must agree on it.
        browser->toggleCategoryLock(kidsRow, false);
        QVERIFY(prefs::isCategoryLocked(QStringLiteral("pl_m3u"), false, QStringLiteral("live|nKids")));
        QCOMPARE(listItem(*browser, QStringLiteral("All Channels"))->data(kCountRole).toInt(), 1);
        QCOMPARE(m3u.contentCountFor(-1, QStringLiteral("live")), 1);
        // Removes the filter from the database, and all 3 channels are counted again although the
        // lock is still stored.
        browser->clearContent();
        QCOMPARE(m3u.contentCountFor(-1, QStringLiteral("live")), 3);
        prefs::removeParentalLocks(QStringLiteral("pl_m3u"));
    }

    // Thousands of groups go into the column over several passes of the event
    // loop: the first rows at once, the group used last selected and shown as
    // soon as its row is in, hidden groups left out, and a filter typed while
    // the column fills leaves only its own rows.
    void manyGroupsFillTheColumnInPasses()
    {
        constexpr int kGroups = 5000;
        constexpr int kRemembered = 4567;
        const QString publicId = QStringLiteral("pl_groups");
        // Groups 0, 100, 200 and so on to 4900: 50 hidden, which leaves 4950 to show. Group 4567
        // is not among them, so it can be the remembered one.
        QStringList hidden;
        for (int i = 0; i < kGroups; i += 100)
            hidden << QStringLiteral("live|nGroup %1").arg(i, 4, 10, QLatin1Char('0'));
        prefs::setCategoriesHidden(publicId, false, hidden, true);
        const int shown = kGroups - int(hidden.size());
        const std::unique_ptr<GroupsRig> rig = groupsRig(9, publicId, kGroups, 4, kRemembered);
        QVERIFY(rig);
        CategoryBrowserView *browser = rig->browser;
        QListWidget *column = rig->column;
        browser->restoreLastTab(9);
        // The first rows, not all of them, in the pass of the call.
        QVERIFY(column->count() > 1);
        // With the "All" row the full column has 4951 rows. Fewer than that, but more than one,
        // means the fill has begun and goes on in later passes.
        QVERIFY2(column->count() < shown + 1, qPrintable(QString::number(column->count())));
        // The remembered group is current, and its channel is in the pane, before the fill is
        // complete: nobody has to wait for row 4567 to see the channels.
        QCOMPARE(browser->currentCategory().id, rig->ids.at(kRemembered));
        auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
        QCOMPARE(channels->count(), 1);
        QCOMPARE(channels->item(0)->text(), QStringLiteral("Deep channel"));

        QTRY_COMPARE_WITH_TIMEOUT(column->count(), shown + 1, testsupport::workWaitMs());
        QVERIFY(column->currentItem());
        QCOMPARE(column->currentItem()->text(), QStringLiteral("Group %1").arg(kRemembered));
        QVERIFY(!listItem(*browser, QStringLiteral("Group 4400")));
        QVERIFY(listItem(*browser, QStringLiteral("Group 4401")));
        // The last row is checked as well, since a fill that loses or repeats a batch could still
        // put the rows in the wrong order.
        QCOMPARE(column->item(column->count() - 1)->text(), QStringLiteral("Group 4999"));

        // A filter typed while a long fill is under way.
        browser->restoreLastTab(9);
        // Confirms that the fill is unfinished, otherwise the filter below would meet a complete
        // column.
        QVERIFY(column->count() < shown + 1);
        testsupport::named<QLineEdit>(browser, "categoryFilterField")->setText(QStringLiteral("Group 45"));
        testsupport::drainEvents();
        // Names are padded to four digits, so "Group 45" matches 4500 to 4599 and not 0045. With
        // 4500 hidden that is 99 groups, plus "All". The remembered 4567 is among them and stays
        // selected.
        QStringList expected{QStringLiteral("All Channels")};
        for (int i = 4501; i < 4600; ++i) // Group 4500 is hidden
            expected << QStringLiteral("Group %1").arg(i);
        QCOMPARE(listTexts(*browser), expected);
        QCOMPARE(column->currentItem()->text(), QStringLiteral("Group %1").arg(kRemembered));
        // Preferences outlive the rig, and init() does not clear this playlist's.
        prefs::setCategoriesHidden(publicId, false, hidden, false);
    }

    // A list longer than the browser reads in the pass that shows the tab is
    // read on the thread pool: the call returns with the column still empty,
    // and the column then fills with the shown groups, the group used last
    // current and in its pane; a newer tab's read drops an older one. The
    // hidden groups are left out of every listing from the call on, while
    // their rows are still being read.
    void longListIsReadOffTheCall()
    {
        // Just past the browser's own limit, so that the read leaves the calling thread whatever
        // that limit is set to.
        const int groups = CategoryBrowserView::kCategoriesReadHere + 500;
        const int remembered = groups - 7;
        const QString publicId = QStringLiteral("pl_long");
        const QStringList hidden{QStringLiteral("live|nGroup 00001"), QStringLiteral("live|nGroup 00002")};
        prefs::setCategoriesHidden(publicId, false, hidden, true);
        const std::unique_ptr<GroupsRig> rig = groupsRig(10, publicId, groups, 5, remembered);
        QVERIFY(rig);
        // A second channel, in a hidden group. It gives the count below something to leave out: 1
        // channel is reported though 2 are stored.
        QVERIFY(rig->db.insertM3uChannels({fixture::channel(rig->ids.at(1), 2, QStringLiteral("Hidden channel"))}));
        CategoryBrowserView *browser = rig->browser;
        QListWidget *column = rig->column;
        browser->restoreLastTab(10);
        browser->restoreLastTab(10); // the first read is dropped
        // Checked before the event loop runs again, so a read that has already finished in the
        // background cannot have delivered its rows yet.
        QCOMPARE(column->count(), 0);
        // The count is already right with no row in the column: the filter for the hidden groups
        // is set during the call and does not wait for the read.
        QCOMPARE(rig->db.contentCountFor(-1, QStringLiteral("live")), 1);

        // The two hidden groups are missing from the column and the "All" row is added. If the
        // dropped read delivered too, the rows would not come to this number.
        QTRY_COMPARE_WITH_TIMEOUT(column->count(), groups - 2 + 1, testsupport::workWaitMs());
        // Unlike the column, this list keeps the hidden groups, so it is longer by two.
        QCOMPARE(browser->categories().size(), groups + 1);
        QCOMPARE(listItem(*browser, QStringLiteral("Group 00000"))->data(kCountRole).toInt(), 0);
        QVERIFY(!listItem(*browser, QStringLiteral("Group 00001")));
        const QString deep = QStringLiteral("Group %1").arg(remembered, 5, 10, QLatin1Char('0'));
        QCOMPARE(listItem(*browser, deep)->data(kCountRole).toInt(), 1);
        QCOMPARE(listItem(*browser, QStringLiteral("All Channels"))->data(kCountRole).toInt(), 1);
        QVERIFY(column->currentItem());
        QCOMPARE(column->currentItem()->text(), deep);
        auto *channels = testsupport::named<QListWidget>(browser, "LiveChannelList");
        QCOMPARE(channels->count(), 1);
        QCOMPARE(channels->item(0)->text(), QStringLiteral("Deep channel"));
        // The hidden names have been turned into database ids. Groups 1 and 2 are exactly the ones
        // stored as hidden.
        QCOMPARE(rig->db.categoryFilter().hiddenM3u, (QSet<int>{rig->ids.at(1), rig->ids.at(2)}));

        // Every group hidden while the list is read again: the column offers
        // "All" alone, chosen and empty, and the hidden list stays whole.
        browser->restoreLastTab(10);
        // Names all the groups, the two hidden earlier included; hiding those again must not store
        // them twice, as the count at the end shows.
        QStringList everyGroup;
        for (int i = 0; i < groups; ++i)
            everyGroup << QStringLiteral("live|nGroup %1").arg(i, 5, 10, QLatin1Char('0'));
        // Stored after the read has been started, so the browser must use the hidden list as it
        // stands when the rows arrive.
        prefs::setCategoriesHidden(publicId, false, everyGroup, true);
        QTRY_COMPARE_WITH_TIMEOUT(browser->categories().size(), groups + 1, testsupport::workWaitMs());
        testsupport::drainEvents();
        QCOMPARE(listTexts(*browser), QStringList{QStringLiteral("All Channels")});
        QCOMPARE(column->currentItem()->text(), QStringLiteral("All Channels"));
        QCOMPARE(listItem(*browser, QStringLiteral("All Channels"))->data(kCountRole).toInt(), 0);
        // The remembered group is hidden now, so "All" takes its place.
        QCOMPARE(browser->currentCategory().id, -1);
        QCOMPARE(channels->count(), 0);
        // With no category on offer the field drops the number instead of showing a zero.
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(browser, "categoryFilterField")->placeholderText(),
                 QStringLiteral("Search in category"));
        // The size is unchanged, so filling the tab pruned nothing although no group was shown.
        QCOMPARE(prefs::hiddenCategories(publicId, false).size(), groups);
        prefs::setCategoriesHidden(publicId, false, everyGroup, false);
    }

    void allContentTabsBrowsedOnce()
    {
        // The spy is connected before the playlist is opened, as opening already counts as the
        // visit to the live tab.
        QSignalSpy browsed(m_browser, &CategoryBrowserView::allContentTabsBrowsed);
        open(1);
        chooseTab("series");
        QCOMPARE(browsed.size(), 0);
        // Live came with open(), then series; movies is the third and last of the content tabs, in
        // whatever order they are visited.
        chooseTab("vod");
        QCOMPARE(browsed.size(), 1);
        chooseTab("live");
        m_browser->clearContent();
        open(2);
        // The signal is given once in the browser's life: neither further visits nor another
        // playlist repeat it.
        QCOMPARE(browsed.size(), 1);
    }

    // An M3U playlist never asks; its visits count once the kind turns.
    void m3uBrowsedTabsComeWithTheKind()
    {
        QSignalSpy browsed(m_browser, &CategoryBrowserView::allContentTabsBrowsed);
        open(1, false);
        // Calls the browser directly, since the rail of an M3U playlist has no movies or series to
        // choose.
        m_browser->switchTab(CategoryBrowserView::Movies);
        m_browser->switchTab(CategoryBrowserView::Series);
        QCOMPARE(browsed.size(), 0);
        // The visits were recorded all along, so the change of kind alone completes the condition.
        // A second call with the same kind must not signal again.
        m_browser->setXtreamKind(true);
        QCOMPARE(browsed.size(), 1);
        m_browser->setXtreamKind(true);
        QCOMPARE(browsed.size(), 1);
    }

    void playingFromAnotherTabJumpsToLive()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        storage::ContentRow channel;
        channel.type = QStringLiteral("live");
        channel.xtreamId = 3;
        channel.name = QStringLiteral("Sky");
        // Moves away from the tab that opened, so the jump starts from a tab the person chose.
        chooseTab("series");
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Series);
        // The live pane here takes the context without reading it; the type
        // is not defined in this build, so any storage stands in for it.
        alignas(16) char storage[256] = {};
        m_browser->playInlinePreview(*reinterpret_cast<const player::PlaybackContext *>(storage), channel);
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Live);
        // The rail has to follow the jump, or it would go on marking series while live is shown.
        QCOMPARE(testsupport::named<xui::SegmentedControl>(m_browser, "browserTabRail")->value().toString(),
                 QStringLiteral("live"));
        // With a category name on the channel, the jump also selects that category in the live
        // column.
        channel.categoryName = QStringLiteral("Sports");
        chooseTab("vod");
        m_browser->playInlinePreview(*reinterpret_cast<const player::PlaybackContext *>(storage), channel);
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Sports"));
    }

    void clicksOutsideTakeTheFocus()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        m_window->activateWindow();
        // Keyboard focus needs an active window; without one the checks below would fail for a
        // reason that has nothing to do with the browser.
        if (!QTest::qWaitForWindowActive(m_window.get()))
            QSKIP("The platform does not activate windows");
        xui::GradientLineEdit *field = testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField");
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        // A click near the field's edge is still inside it and must not be taken for one outside.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(field->hasFocus());
        // Sent to the viewport, which is the widget that receives mouse events in an item view.
        QTest::mouseClick(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->viewport(), Qt::LeftButton,
                          {}, QPoint(20, 20));
        QVERIFY(!field->hasFocus());
    }

    // The guide drawer as the browser hosts it, over a page and a playing video
    // in loud colours: around and between its programme cards it shows the
    // theme's window background, never what lies under it, and its close button
    // keeps to the right end of the header, clear of the titles.
    void guideDrawerCoversThePage()
    {
        // Three programmes of half an hour around the present: one that has just ended, one now on
        // and the next. They follow without a gap, so the list has several cards with background
        // between them.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(fixture::exec(
                fixture::connectionOf(m_db),
                QStringLiteral("INSERT INTO epg_programmes (channel_id, start_utc, stop_utc, title) "
                               "VALUES (?, ?, ?, ?)"),
                {QStringLiteral("bbc.uk"), now - 1800 + i * 1800, now + i * 1800, QStringLiteral("Show %1").arg(i)}));
        }
        open(1);
        auto *page = new QWidget(m_browser);
        page->setAutoFillBackground(true);
        QPalette loud = page->palette();
        loud.setColor(QPalette::Window, QColor(255, 0, 255));
        page->setPalette(loud);
        page->setGeometry(m_browser->rect());
        page->show();
        // Placed after the page, so it lies above it, and in the middle of the browser, where the
        // drawer may reach it.
        auto *video = new LoudPlayer(m_browser);
        video->setGeometry(m_browser->width() / 3, 100, m_browser->width() / 2, 400);
        video->show();

        auto *drawer = m_window->findChild<xui::EpgGuideDrawer *>();
        QVERIFY(drawer);
        storage::ContentRow channel;
        channel.type = QStringLiteral("live");
        channel.xtreamId = 1;
        channel.name = QStringLiteral("BBC");
        // The same id as in the programmes inserted above, which is how the guide finds them for
        // this channel.
        channel.epgChannelId = QStringLiteral("bbc.uk");
        drawer->openForChannel(channel);
        // Three waits in a row: the content page replaces the loading state, then the list has
        // rows, then its fade ends. A grab taken during the fade would show blended colours and
        // count them as strays.
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<QStackedWidget>(drawer, "GuideOuterStack")->currentWidget()
                                     == testsupport::named<QWidget>(drawer, "GuideContentPage"),
                                 testsupport::workWaitMs());
        auto *list = testsupport::named<QListView>(drawer, "GuideProgrammeList");
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible() && list->model()->rowCount() > 0, testsupport::workWaitMs());
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::named<QGraphicsOpacityEffect>(drawer, "guideListOpacity")->opacity()
                                     > 0.99,
                                 testsupport::workWaitMs());

        // Brings a part's rectangle into the drawer's coordinates, which are those of the grab.
        const auto inDrawer = [drawer](const QWidget *part) {
            return QRect(part->mapTo(drawer, QPoint(0, 0)), part->size());
        };
        const QRect close = inDrawer(testsupport::named<QWidget>(drawer, "GuideCloseButton"));
        const QRect overline = inDrawer(testsupport::named<QWidget>(drawer, "GuideOverline"));
        const QRect title = inDrawer(testsupport::named<QWidget>(drawer, "GuideTitle"));
        // QRect::right() is the last pixel inside, left + width - 1. With a margin of 20 a drawer
        // 400 wide would have the button end at pixel 379.
        QCOMPARE(close.right(), drawer->width() - 20 - 1);
        QCOMPARE(close.top(), 16);
        QVERIFY(!close.intersects(overline) && !close.intersects(title));

        // The carousel draws colours of its own, so it is left out of the scan like the header's
        // parts.
        QList<QRect> parts{close, overline, title, inDrawer(testsupport::named<QWidget>(drawer, "GuideDayCarousel"))};
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            // visualRect() answers in the viewport's coordinates, so the position is mapped to the
            // drawer before it joins the other parts.
            const QRect item = list->visualRect(list->model()->index(row, 0));
            // The card: the row less 8 px at each side and 10 at the bottom,
            // with a pixel of its antialiased edge.
            parts << QRect(list->viewport()->mapTo(drawer, item.topLeft()), item.size()).adjusted(7, -1, -7, -9);
        }
        // Strays are collected as text and verified after the grabs, because a QVERIFY cannot
        // leave a function that has to return an image. This way one failure lists all the themes
        // concerned.
        QStringList strays;
        testsupport::saveGrabs(drawer, QStringLiteral("guide-drawer-over-a-loud-page"), [&](QWidget *widget) {
            const QImage image = testsupport::paintedAfresh(*widget);
            QPoint first;
            // The expected colour is read at the time of the grab, as it depends on the theme then
            // in force.
            const int stray = strayPixels(image, parts, theme::parseColor(theme::current()->windowBg), &first);
            if (stray > 0) {
                strays << QStringLiteral("%1: %2 pixels, the first at %3,%4 is %5")
                              .arg(theme::currentThemeId())
                              .arg(stray)
                              .arg(first.x())
                              .arg(first.y())
                              .arg(image.pixelColor(first).name());
            }
            return image;
        });
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral("; "))));
        drawer->closeDrawer();
    }

    // A theme switch styles nothing of the tabs put away, not even through the
    // browser's own background; each takes the theme as it comes back.
    void aSwitchLeavesHiddenTabsForTheirShow()
    {
        open(1);
        // Movies is opened once and put away again, so that its pane has been built and styled
        // before the counting starts.
        chooseTab("vod");
        QWidget *movies = m_browser->pane(CategoryBrowserView::Movies);
        QTRY_VERIFY_WITH_TIMEOUT(movies->isVisible(), testsupport::workWaitMs());
        chooseTab("live");
        QTRY_VERIFY_WITH_TIMEOUT(!movies->isVisible(), testsupport::workWaitMs());
        // Style changes still waiting from the tab changes must be over before the counter is
        // attached, or they would be taken for the theme switch's.
        testsupport::drainEvents();
        testsupport::StyleChangeCounter styled(movies);
        theme::applyTheme(QStringLiteral("dark"));
        // Checked twice: right after the switch, and again once the event loop has carried the
        // browser's new palette to its children.
        QCOMPARE(styled.count(), 0);
        // The browser's own background: the palette's window colour, which
        // reaches the widgets through the event loop.
        testsupport::drainEvents();
        QVERIFY(m_browser->autoFillBackground());
        QCOMPARE(m_browser->palette().color(QPalette::Window), theme::parseColor(theme::current()->windowBg));
        QCOMPARE(styled.count(), 0);
        chooseTab("vod");
        QTRY_VERIFY_WITH_TIMEOUT(movies->isVisible(), testsupport::workWaitMs());
        // The pane catches up when it is shown; a count still at zero would mean that it came back
        // in the old theme.
        QVERIFY(styled.count() > 0);
        testsupport::drainEvents();
        QVERIFY(m_window->grab().save(testsupport::grabOutputDir() + QStringLiteral("/movies-after-switch-dark.png")));
        // The theme holds for the process and is set just once for all tests, so the light one is
        // put back.
        theme::applyTheme(QStringLiteral("light"));
    }

    void grabs()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        // Adult is locked so that the picture shows a row with its lock mark.
        prefs::setCategoryLocked(kPublicId, true, QStringLiteral("vod|x12"), true);
        open(1);
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->stack()->currentIndex(),
                                  1, testsupport::workWaitMs()); // the loading page's 500 ms
        testsupport::saveGrabs(m_window.get(), QStringLiteral("browser-movies"));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestCategoryBrowserView)
#include "tst_categorybrowserview.moc"
