#include <QApplication>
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
#include "pages/live/livepane.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "settings/prefs.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/gradientlineedit.h"
#include "xui/gutterlistwidget.h"
#include "xui/inlinepopupmenu.h"
#include "xui/layerhost.h"
#include "xui/menuitembutton.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toggleswitch.h"
#include "support/named.h"

using storage::CategoryRow;
using xui::CategoryBrowserView;

namespace {

constexpr int kCountRole = Qt::UserRole + 2;
constexpr int kLockRole = Qt::UserRole + 3;

const QString kPublicId = QStringLiteral("pl_main");
const QString kPassword = QStringLiteral("1234");

QStringList listTexts(const CategoryBrowserView &browser)
{
    QStringList texts;
    for (int i = 0; i < testsupport::named<QListWidget>(&browser, "browserCategoryList")->count(); ++i)
        texts << testsupport::named<QListWidget>(&browser, "browserCategoryList")->item(i)->text();
    return texts;
}

QListWidgetItem *listItem(const CategoryBrowserView &browser, const QString &text)
{
    const auto found =
        testsupport::named<QListWidget>(&browser, "browserCategoryList")->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QStringList railValues(const CategoryBrowserView &browser)
{
    QStringList values;
    for (const auto &segment : testsupport::named<xui::SegmentedControl>(&browser, "browserTabRail")->segments())
        values << segment.value.toString();
    return values;
}

} // namespace

// The browsing shell on a real catalogue: tabs, remembered positions, the
// category column with its counts and filter, locks through the parental
// gate, hidden categories, and the catalogue's category filter.
class TestCategoryBrowserView : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    storage::PlaylistDb m_db;
    browsertest::XtreamCatalogue m_catalogue;
    std::unique_ptr<QWidget> m_window;
    CategoryBrowserView *m_browser = nullptr;

    CategoryRow row(const QString &name) const
    {
        for (const CategoryRow &r : m_browser->categories()) {
            if (r.name == name)
                return r;
        }
        return {};
    }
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
        QListWidgetItem *item = listItem(*m_browser, name);
        QVERIFY2(item, qPrintable(name));
        testsupport::named<QListWidget>(m_browser, "browserCategoryList")->setCurrentItem(item);
    }
    void chooseTab(const char *railValue)
    {
        emit testsupport::named<xui::SegmentedControl>(m_browser, "browserTabRail")
            ->valueChanged(QString::fromLatin1(railValue));
    }
    int allMoviesCount() const { return listItem(*m_browser, QStringLiteral("All Movies"))->data(kCountRole).toInt(); }
    int allChannelsCount() const
    {
        const QListWidgetItem *all = listItem(*m_browser, QStringLiteral("All Channels"));
        return all ? all->data(kCountRole).toInt() : -1;
    }
    // The channels of the categories the live list shows, each counted once.
    int visibleChannels() const
    {
        QSet<int> channels;
        for (int i = 0; i < testsupport::named<QListWidget>(m_browser, "browserCategoryList")->count(); ++i) {
            const int id =
                testsupport::named<QListWidget>(m_browser, "browserCategoryList")->item(i)->data(Qt::UserRole).toInt();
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
            const auto *label = toggle->parentWidget()->findChild<xui::Text *>();
            if (label && label->text() == name)
                return toggle;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QVERIFY(m_db.open(7, kPublicId));
        QVERIFY(m_catalogue.fill(m_db));
    }

    void init()
    {
        prefs::setParentalPassword(kPassword);
        prefs::clearAllParentalLocks();
        for (const QString &key : prefs::hiddenCategories(kPublicId, true))
            prefs::setCategoryHidden(kPublicId, true, key, false);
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
        QCoreApplication::sendPostedEvents();
    }
    void cleanup()
    {
        m_window.reset();
        m_browser = nullptr;
    }

    void railByPlaylistKind_data()
    {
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
        QTest::newRow("account opens live") << true << QStringLiteral("account") << int(CategoryBrowserView::Live);
        QTest::newRow("m3u vod opens live") << false << QStringLiteral("vod") << int(CategoryBrowserView::Live);
        QTest::newRow("m3u favorites") << false << QStringLiteral("favorites") << int(CategoryBrowserView::Favorites);
    }
    void restoreLastTab()
    {
        QFETCH(bool, isXtream);
        QFETCH(QString, stored);
        QFETCH(int, tab);
        QVERIFY(m_db.setLastTab(stored));
        open(1, isXtream);
        QCOMPARE(int(m_browser->currentTab()), tab);
        QCOMPARE(m_browser->column()->isVisible(), CategoryBrowserView::isContentTab(CategoryBrowserView::Type(tab)));
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 m_browser->pane(CategoryBrowserView::Type(tab)));
    }

    // With nothing remembered a tab opens on its first real category; the
    // category picked on each tab comes back when the tab does.
    void positionsPerTab()
    {
        open(1);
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
        QCOMPARE(m_browser->currentTabKey(), QStringLiteral("live"));
        chooseTab("vod");
        QCOMPARE(m_browser->currentTabKey(), QStringLiteral("vod"));
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Drama"));
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("Drama"));

        // The same tab again does nothing.
        QSignalSpy resets(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model(),
                          &QAbstractItemModel::modelReset);
        chooseTab("vod");
        QCOMPARE(resets.size(), 0);

        m_browser->flushPositions();
        QCOMPARE(m_db.lastTab(), QStringLiteral("vod"));
        QCOMPARE(m_db.lastCategory(QStringLiteral("vod")), m_catalogue.id(QStringLiteral("vod/Drama")));
        QCOMPARE(m_db.lastCategory(QStringLiteral("series")), m_catalogue.id(QStringLiteral("series/Empty")));
        QCOMPARE(m_db.lastCategory(QStringLiteral("live")), m_catalogue.id(QStringLiteral("live/News")));

        // Reopening the same playlist keeps the memory; it wins over the database.
        QVERIFY(m_db.setLastCategory(QStringLiteral("vod"), m_catalogue.id(QStringLiteral("vod/Adult"))));
        m_browser->releaseLivePreview();
        m_browser->clearContent();
        open(1);
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Movies);
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Drama"));
        // Another playlist forgets it: the database decides.
        m_browser->clearContent();
        open(2);
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Adult"));
        QVERIFY(m_browser->rememberedCategories().isEmpty());
    }

    void flushWithNothingWritesNothing()
    {
        QTest::ignoreMessage(QtInfoMsg, "position flush tab=(none) categories=0");
        m_browser->flushPositions();
        QVERIFY(m_db.lastTab().isEmpty());
    }

    // Every row shows its count, "0" included; the filter keeps "All" and the
    // selection, and reloads nothing.
    void countsAndFilter()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        QCOMPARE(listTexts(*m_browser),
                 (QStringList{QStringLiteral("All Movies"), QStringLiteral("Action"), QStringLiteral("Drama"),
                              QStringLiteral("Kids"), QStringLiteral("Adult")}));
        QCOMPARE(allMoviesCount(), 5);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Drama"))->data(kCountRole).toInt(), 2);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Kids"))->data(kCountRole).toInt(), 1);
        QCOMPARE(testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->placeholderText(),
                 QStringLiteral("Search in 4 categories"));
        chooseTab("series");
        QCOMPARE(listItem(*m_browser, QStringLiteral("Empty"))->data(kCountRole).toInt(), 0);
        chooseTab("vod");

        QSignalSpy resets(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model(),
                          &QAbstractItemModel::modelReset);
        QTest::keyClicks(testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField"),
                         QStringLiteral("ACT"));
        QCOMPARE(listTexts(*m_browser), (QStringList{QStringLiteral("All Movies"), QStringLiteral("Action")}));
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("Action"));
        testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField")->setText(QStringLiteral("zzz"));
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
        m_browser->toggleCategoryLock(row(QStringLiteral("Drama")), false);
        QVERIFY(prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|x11")));
        QCOMPARE(listItem(*m_browser, QStringLiteral("Drama"))->data(kLockRole).toInt(), 1);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Action"))->data(kLockRole).toInt(), 0);
        QCOMPARE(allMoviesCount(), 3); // Brazil and Casablanca are gone
        QCOMPARE(testsupport::named<QStackedWidget>(m_browser, "browserContentStack")->currentWidget(),
                 testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"));
        QCOMPARE(testsupport::named<xui::ParentalGate>(m_browser, "parentalGate")->categoryName(),
                 QStringLiteral("Drama"));
        testsupport::saveGrabs(m_window.get(), QStringLiteral("browser-gate"));

        xui::TextField *field = testsupport::named<xui::TextField>(
            testsupport::named<xui::ParentalGate>(m_browser, "parentalGate"), "parentalGatePassword");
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
        QCOMPARE(m_browser->unlockedCategoryId(), m_catalogue.id(QStringLiteral("vod/Drama")));
        QCOMPARE(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model()->total(), 2);

        // Now the menu offers the unlock; picking another row and coming back asks again.
        const QRect rect = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                               ->visualItemRect(listItem(*m_browser, QStringLiteral("Drama")));
        m_browser->showCategoryMenu(rect.center());
        auto *menu = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                         ->findChild<xui::InlinePopupMenu *>(QStringLiteral("CategoryMenu"));
        QVERIFY(menu);
        QStringList texts;
        for (auto *item : menu->findChildren<xui::MenuItemButton *>())
            texts << item->text().trimmed();
        QCOMPARE(texts, (QStringList{QStringLiteral("Unlock category"), QStringLiteral("Hide category")}));
        menu->close();
        testsupport::drainEvents();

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
        QCOMPARE(texts, QStringList{QStringLiteral("Hide category")});
        menu->close();
        testsupport::drainEvents();

        // The menu's unlock runs after the menu closed.
        field->lineEdit()->setText(kPassword);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        m_browser->showCategoryMenu(rect.center());
        menu = testsupport::named<QListWidget>(m_browser, "browserCategoryList")
                   ->findChild<xui::InlinePopupMenu *>(QStringLiteral("CategoryMenu"));
        QTest::mouseClick(menu->findChildren<xui::MenuItemButton *>().first(), Qt::LeftButton);
        QTRY_VERIFY(!prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|x11")));
        QCOMPARE(allMoviesCount(), 5);
        QCOMPARE(listItem(*m_browser, QStringLiteral("Drama"))->data(kLockRole).toInt(), 0);
    }

    void lockingNeedsAParentalPassword()
    {
        prefs::clearParentalPassword();
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        testsupport::LayerAnswers answers;
        answers.next().accept();
        m_browser->toggleCategoryLock(row(QStringLiteral("Adult")), false);
        QCOMPARE(answers.presented(), 1);
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Parental password required")});
        QVERIFY(!prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|x12")));
        QCOMPARE(listItem(*m_browser, QStringLiteral("Adult"))->data(kLockRole).toInt(), 0);
    }

    // A category of an Xtream Codes playlist without a provider id is keyed
    // by its name; its lock holds in "All" too.
    void categoryWithoutProviderId()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        QVERIFY(row(QStringLiteral("Kids")).xtreamId <= 0);
        m_browser->toggleCategoryLock(row(QStringLiteral("Kids")), false);
        QVERIFY(prefs::isCategoryLocked(kPublicId, true, QStringLiteral("vod|nKids")));
        QCOMPARE(listItem(*m_browser, QStringLiteral("Kids"))->data(kLockRole).toInt(), 1);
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
        QCOMPARE(m_browser->currentCategory().name, QStringLiteral("Kids"));
        QCOMPARE(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->currentItem()->text(),
                 QStringLiteral("Kids"));
        QCOMPARE(allMoviesCount(), 3);
        QCOMPARE(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->model()->total(), 1);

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
        pick(QStringLiteral("All Channels"));
        QCOMPARE(allChannelsCount(), 4);
        QCOMPARE(liveFieldText(), QStringLiteral("Search in 4 live channels"));

        QHash<QString, QString> keys;
        for (const CategoryRow &category : m_browser->categories())
            keys.insert(category.name,
                        prefs::categoryKey(QStringLiteral("live"), category.xtreamId, category.name, true));
        xui::HiddenCategoriesPanel panel;
        panel.loadPlaylist(&m_db, kPublicId, true);
        struct Step {
            const char *category;
            bool shown;
            int channels;
        };
        for (const Step step :
             {Step{"News", false, 2}, Step{"Local", false, 1}, Step{"News", true, 3}, Step{"Local", true, 4}}) {
            const QString name = QString::fromLatin1(step.category);
            chooseTab("account");
            testsupport::drainEvents();
            xui::ToggleSwitch *toggle = chipSwitch(panel, name);
            QVERIFY2(toggle, step.category);
            toggle->setCheckedAnimated(step.shown);
            QCOMPARE(prefs::isCategoryHidden(kPublicId, true, keys.value(name)), !step.shown);
            chooseTab("live");
            QCOMPARE(listItem(*m_browser, name) != nullptr, step.shown);
            QCOMPARE(m_browser->currentCategory().id, -1);
            QCOMPARE(visibleChannels(), step.channels);
            QCOMPARE(allChannelsCount(), step.channels);
            QCOMPARE(liveFieldText(), QStringLiteral("Search in %1 live channels").arg(step.channels));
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
        m_browser->hideCategory(row(QStringLiteral("News")));
        QCOMPARE(m_browser->currentCategory().id, -1);
        QCOMPARE(allChannelsCount(), 2);
        QCOMPARE(liveFieldText(), QStringLiteral("Search in 2 live channels"));
    }

    // A hidden key of a category no longer listed leaves when its tab is filled.
    void pruningHiddenKeys()
    {
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("vod|x999"), true);
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("series|x999"), true);
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("vod|x12"), true);
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        open(1);
        const QStringList hidden = prefs::hiddenCategories(kPublicId, true);
        QVERIFY(!hidden.contains(QStringLiteral("vod|x999")));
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
        prefs::setCategoryLocked(kPublicId, true, QStringLiteral("vod|x12"), true);
        prefs::setCategoryHidden(kPublicId, true, QStringLiteral("live|x2"), true);
        QVERIFY(m_db.setLastTab(stored));
        open(1);
        QCOMPARE(m_db.contentCountFor(-1, QStringLiteral("movie")), 4);
        QCOMPARE(m_db.contentCountFor(-1, QStringLiteral("live")), 3);
        QVERIFY(m_db.searchContent(QStringLiteral("dirty"), QStringLiteral("movie"), 10).isEmpty());

        m_browser->releaseLivePreview();
        m_browser->flushPositions();
        m_browser->clearContent();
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
        prefs::setCategoryHidden(QStringLiteral("pl_other"), true, QStringLiteral("vod|x55"), true);
        m_browser->setPlaylistInfo(QStringLiteral("pl_other"), true, xtreamcodes::GeneralInformation(), QString());
        QVERIFY(prefs::isCategoryHidden(QStringLiteral("pl_other"), true, QStringLiteral("vod|x55")));
        prefs::setCategoryHidden(QStringLiteral("pl_other"), true, QStringLiteral("vod|x55"), false);
    }

    // An M3U playlist keys its groups by name; a locked group leaves "All".
    void m3uGroupLock()
    {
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
        browser->toggleCategoryLock(kidsRow, false);
        QVERIFY(prefs::isCategoryLocked(QStringLiteral("pl_m3u"), false, QStringLiteral("live|nKids")));
        QCOMPARE(listItem(*browser, QStringLiteral("All Channels"))->data(kCountRole).toInt(), 1);
        QCOMPARE(m3u.contentCountFor(-1, QStringLiteral("live")), 1);
        browser->clearContent();
        QCOMPARE(m3u.contentCountFor(-1, QStringLiteral("live")), 3);
        prefs::removeParentalLocks(QStringLiteral("pl_m3u"));
    }

    void allContentTabsBrowsedOnce()
    {
        QSignalSpy browsed(m_browser, &CategoryBrowserView::allContentTabsBrowsed);
        open(1);
        chooseTab("series");
        QCOMPARE(browsed.size(), 0);
        chooseTab("vod");
        QCOMPARE(browsed.size(), 1);
        chooseTab("live");
        m_browser->clearContent();
        open(2);
        QCOMPARE(browsed.size(), 1);
    }

    // An M3U playlist never asks; its visits count once the kind turns.
    void m3uBrowsedTabsComeWithTheKind()
    {
        QSignalSpy browsed(m_browser, &CategoryBrowserView::allContentTabsBrowsed);
        open(1, false);
        m_browser->switchTab(CategoryBrowserView::Movies);
        m_browser->switchTab(CategoryBrowserView::Series);
        QCOMPARE(browsed.size(), 0);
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
        chooseTab("series");
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Series);
        // The live pane here takes the context without reading it; the type
        // is not defined in this build, so any storage stands in for it.
        alignas(16) char storage[256] = {};
        m_browser->playInlinePreview(*reinterpret_cast<const player::PlaybackContext *>(storage), channel);
        QCOMPARE(m_browser->currentTab(), CategoryBrowserView::Live);
        QCOMPARE(testsupport::named<xui::SegmentedControl>(m_browser, "browserTabRail")->value().toString(),
                 QStringLiteral("live"));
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
        if (!QTest::qWaitForWindowActive(m_window.get()))
            QSKIP("The platform does not activate windows");
        xui::GradientLineEdit *field = testsupport::named<xui::GradientLineEdit>(m_browser, "categoryFilterField");
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(field->hasFocus());
        QTest::mouseClick(testsupport::named<QListWidget>(m_browser, "browserCategoryList")->viewport(), Qt::LeftButton,
                          {}, QPoint(20, 20));
        QVERIFY(!field->hasFocus());
    }

    void grabs()
    {
        QVERIFY(m_db.setLastTab(QStringLiteral("vod")));
        prefs::setCategoryLocked(kPublicId, true, QStringLiteral("vod|x12"), true);
        open(1);
        QTRY_COMPARE(testsupport::named<xui::GridPane>(m_browser, "moviesPane")->stack()->currentIndex(),
                     1); // the loading page's 500 ms
        testsupport::saveGrabs(m_window.get(), QStringLiteral("browser-movies"));
    }
};

QTEST_MAIN(TestCategoryBrowserView)
#include "tst_categorybrowserview.moc"
