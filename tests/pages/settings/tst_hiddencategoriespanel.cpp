// The hidden-categories tab against a real catalogue and the preference store:
// keys per playlist kind, columns and counters, single switches (two rows under
// one key included), the bulk action (an M3U playlist of 5,000 groups
// included), the fingerprint that spares rebuilds, clicks on a row, provider
// names as plain text; and every change as the catalogue browser's category
// list shows it.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolTip>
#include <QTextDocument>
#include <QHelpEvent>
#include <QVBoxLayout>

#include "pages/browser/categorybrowserview.h"
#include "pages/settings/hiddencategoriespanel.h"
#include "panelfixture.h"
#include "settings/prefs.h"
#include "settings/settingsfile.h"
#include "storage/cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/stylechangecounter.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/styleregistry.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/emptystate.h"
#include "xui/gutterlistwidget.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"
#include "support/named.h"
#include "support/waitbounds.h"

using testsupport::named;

using xui::HiddenCategoriesPanel;

namespace {

constexpr int kManyGroups = 5000;

struct Category {
    QString type;
    int xtreamId;
    QString name;
};

// An Xtream Codes catalogue: one live category without a provider id, twelve movie
// categories, no series.
QList<Category> xtreamCategories()
{
    QList<Category> out{{QStringLiteral("live"), 1, QStringLiteral("News")},
                        {QStringLiteral("live"), 0, QStringLiteral("Local")}};
    for (int i = 0; i < 12; ++i)
        out.append({QStringLiteral("vod"), 10 + i, QStringLiteral("Movies %1").arg(i)});
    return out;
}

QString groupName(int i)
{
    return QStringLiteral("Group %1").arg(i, 4, 10, QLatin1Char('0'));
}

bool fill(storage::PlaylistDb &db, const QList<Category> &categories)
{
    int sort = 0;
    for (const Category &c : categories) {
        if (fixture::addCategory(db, c.type, c.xtreamId, c.name, sort++) <= 0)
            return false;
    }
    return true;
}

// M3U groups as the import writes them: live categories without a provider id.
bool fillGroups(storage::PlaylistDb &db, int count)
{
    QSqlDatabase connection = fixture::connectionOf(db);
    connection.transaction();
    for (int i = 0; i < count; ++i) {
        if (!fixture::exec(connection,
                           QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) "
                                          "VALUES (NULL, 'live', ?, ?)"),
                           {groupName(i), i}))
            return false;
    }
    return connection.commit();
}

QList<QWidget *> chips(HiddenCategoriesPanel &panel, int column)
{
    // Rows sit in blocks, the blocks in the column's list, both in query order.
    QList<QWidget *> out;
    QVBoxLayout *layout = panel.column(column).listLayout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *block = layout->itemAt(i)->widget())
            out << block->findChildren<QWidget *>(QStringLiteral("CategoryChip"), Qt::FindDirectChildrenOnly);
    }
    return out;
}

QStringList keysOf(const QList<QWidget *> &list)
{
    QStringList out;
    for (QWidget *chip : list)
        out << chip->property("categoryKey").toString();
    return out;
}

xui::ToggleSwitch *switchOf(QWidget *chip)
{
    return chip->findChild<xui::ToggleSwitch *>();
}

QWidget *chipNamed(HiddenCategoriesPanel &panel, int column, const QString &key)
{
    for (QWidget *chip : chips(panel, column)) {
        if (chip->property("categoryKey").toString() == key)
            return chip;
    }
    return nullptr;
}

// Scrolls the column to its end until every row is in: the rows below the
// first screens come as the column nears its end.
void scrollToTheEnd(HiddenCategoriesPanel &panel, int column)
{
    QScrollBar *bar = panel.column(column).scrollArea->verticalScrollBar();
    for (int pending = -1; panel.pendingRows() > 0 && panel.pendingRows() != pending;) {
        pending = panel.pendingRows();
        bar->setValue(bar->maximum());
        testsupport::drainEvents();
    }
}

QString countText(HiddenCategoriesPanel &panel, int column)
{
    return panel.column(column).countLabel->text();
}

} // namespace

class TstHiddenCategoriesPanel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    int m_serial = 0;

    // A catalogue of its own per test, opened under a fresh public identifier.
    struct Playlist {
        storage::PlaylistDb db;
        QString publicId;
    };
    std::unique_ptr<Playlist> openPlaylist()
    {
        auto playlist = std::make_unique<Playlist>();
        playlist->publicId = QStringLiteral("pl_%1").arg(++m_serial);
        if (!playlist->db.open(m_serial, playlist->publicId))
            return {};
        return playlist;
    }

    // The browser of the same playlist, as a person would look at it next.
    struct Browser {
        QWidget window;
        xui::CategoryBrowserView *view = nullptr;

        Browser(storage::PlaylistDb *db, const QString &publicId, bool isXtream, int playlistId)
        {
            new xui::LayerHost(&window);
            auto *layout = new QVBoxLayout(&window);
            view = new xui::CategoryBrowserView(db, &window);
            layout->addWidget(view);
            window.resize(1200, 800);
            window.show();
            view->setXtreamKind(isXtream);
            view->setPlaylistInfo(publicId, isXtream, xtreamcodes::GeneralInformation(),
                                  QStringLiteral("http://panel.test"));
            view->restoreLastTab(playlistId);
        }
        // The category list of a tab, read afresh as a visit of the tab does.
        QStringList list(const char *rail)
        {
            emit testsupport::named<xui::SegmentedControl>(view, "browserTabRail")
                ->valueChanged(QStringLiteral("favorites"));
            emit testsupport::named<xui::SegmentedControl>(view, "browserTabRail")
                ->valueChanged(QString::fromLatin1(rail));
            // A long column fills over several passes of the event loop.
            auto *column = testsupport::named<QListWidget>(view, "browserCategoryList");
            for (int placed = -1; placed != column->count();) {
                placed = column->count();
                testsupport::drainEvents();
            }
            QStringList texts;
            for (int i = 0; i < column->count(); ++i)
                texts << column->item(i)->text();
            return texts;
        }
    };

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }
    // A test that switched the theme and failed leaves the next one in light.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void columnsAndKeys_data();
    void columnsAndKeys();
    void singleSwitch();
    void oneKeyTwoRows();
    void bulkAction();
    void manyGroups();
    void quickChangesReachTheFile();
    void longCatalogueReadOffTheWindow();
    void rebuildOnlyWhenSomethingChanged();
    void clicksOnTheRow();
    void namesArePlainText();
    void emptyStates();
    void switchReachesTheRowsAsOne_data();
    void switchReachesTheRowsAsOne();
    void tooltipsFollowTheTheme_data();
    void tooltipsFollowTheTheme();
    void grabs();
};

void TstHiddenCategoriesPanel::columnsAndKeys_data()
{
    QTest::addColumn<bool>("xtream");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QStringList>("liveKeys");
    QTest::addColumn<QStringList>("visible"); // live, movies, series
    QTest::addColumn<QString>("hiddenKey");   // turned off, then looked for in the store

    QTest::newRow("xtream: a category without provider id is keyed by its name")
        << true << "LIVE" << QStringList{QStringLiteral("live|x1"), QStringLiteral("live|nLocal")}
        << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")} << QStringLiteral("live|nLocal");
    QTest::newRow("m3u: every group keyed by its name, listed under CATEGORIES")
        << false << "CATEGORIES" << QStringList{QStringLiteral("live|nGroup 0000"), QStringLiteral("live|nGroup 0001")}
        << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}
        << QStringLiteral("live|nGroup 0001");
}

void TstHiddenCategoriesPanel::columnsAndKeys()
{
    QFETCH(bool, xtream);
    QFETCH(QString, firstTitle);
    QFETCH(QStringList, liveKeys);
    QFETCH(QStringList, visible);
    QFETCH(QString, hiddenKey);
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(xtream ? fill(playlist->db, xtreamCategories()) : fillGroups(playlist->db, 2));

    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, xtream);
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 1);
    QCOMPARE(panel.column(0).titleLabel->text(), firstTitle);
    QCOMPARE(keysOf(chips(panel, 0)), liveKeys);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(panel.column(i).root->isVisible(), visible.at(i) == QLatin1String("1"));
    QCOMPARE(panel.leftDivider()->isVisible(), visible.at(1) == QLatin1String("1"));
    QVERIFY(!panel.rightDivider()->isVisible());

    switchOf(chipNamed(panel, 0, hiddenKey))->setCheckedAnimated(false);
    QCOMPARE(prefs::hiddenCategories(playlist->publicId, xtream), QStringList{hiddenKey});
    QCOMPARE(prefs::hiddenCategoriesKey(playlist->publicId, xtream).section(QLatin1Char('/'), -1),
             xtream ? QStringLiteral("api") : QStringLiteral("m3u"));
    QVERIFY(prefs::hiddenCategories(playlist->publicId, !xtream).isEmpty());
}

// One switch: stored at once, the counter and the action follow, nothing is
// rebuilt, and the browser no longer lists the category.
void TstHiddenCategoriesPanel::singleSwitch()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, xtreamCategories()));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    const int movies = HiddenCategoriesPanel::MoviesColumn;
    QCOMPARE(countText(panel, movies), QStringLiteral("12/12 categories"));
    QCOMPARE(panel.column(movies).extraButton->toolTip(), QStringLiteral("Hide all"));
    const int rebuilds = panel.rebuildCount();

    QWidget *chip = chipNamed(panel, movies, QStringLiteral("vod|x13"));
    switchOf(chip)->setCheckedAnimated(false);
    QVERIFY(prefs::isCategoryHidden(playlist->publicId, true, QStringLiteral("vod|x13")));
    QCOMPARE(countText(panel, movies), QStringLiteral("11/12 categories"));
    QCOMPARE(panel.column(movies).extraButton->toolTip(), QStringLiteral("Show all"));
    QCOMPARE(panel.rebuildCount(), rebuilds);
    QCOMPARE(chipNamed(panel, movies, QStringLiteral("vod|x13")), chip);
    panel.reload();
    QCOMPARE(panel.rebuildCount(), rebuilds);

    Browser browser(&playlist->db, playlist->publicId, true, m_serial);
    const QStringList listed = browser.list("vod");
    QVERIFY(!listed.contains(QStringLiteral("Movies 3")));
    QVERIFY(listed.contains(QStringLiteral("Movies 2")));
    QVERIFY(browser.list("live").contains(QStringLiteral("Local")));
}

// Two categories without a provider id under one name share a key, one entry
// of the hidden list: a switch of either hides both for the counter and for
// the column's action.
void TstHiddenCategoriesPanel::oneKeyTwoRows()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, {{QStringLiteral("live"), 0, QStringLiteral("Local")},
                                {QStringLiteral("live"), 1, QStringLiteral("News")},
                                {QStringLiteral("live"), 0, QStringLiteral("Local")}}));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    const int live = HiddenCategoriesPanel::LiveColumn;
    const QString local = QStringLiteral("live|nLocal");
    QCOMPARE(keysOf(chips(panel, live)), (QStringList{local, QStringLiteral("live|x1"), local}));

    switchOf(chips(panel, live).constLast())->setCheckedAnimated(false);
    QCOMPARE(prefs::hiddenCategories(playlist->publicId, true), QStringList{local});
    QCOMPARE(countText(panel, live), QStringLiteral("1/3 categories"));
    QCOMPARE(panel.column(live).extraButton->toolTip(), QStringLiteral("Show all"));

    QTest::mouseClick(panel.column(live).extraButton, Qt::LeftButton);
    QVERIFY(prefs::hiddenCategories(playlist->publicId, true).isEmpty());
    QCOMPARE(countText(panel, live), QStringLiteral("3/3 categories"));
    for (QWidget *chip : chips(panel, live))
        QVERIFY(switchOf(chip)->isChecked());
}

// The column's action hides every category when all are shown and shows them
// all when any is hidden; one log line each; the browser's list follows.
void TstHiddenCategoriesPanel::bulkAction()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, xtreamCategories()));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    const int movies = HiddenCategoriesPanel::MoviesColumn;
    Browser browser(&playlist->db, playlist->publicId, true, m_serial);
    const int rebuilds = panel.rebuildCount();

    panelfixture::LogCapture log("ui");
    QTest::mouseClick(panel.column(movies).extraButton, Qt::LeftButton);
    QCOMPARE(prefs::hiddenCategories(playlist->publicId, true).size(), 12);
    for (QWidget *chip : chips(panel, movies))
        QVERIFY(!switchOf(chip)->isChecked());
    QCOMPARE(countText(panel, movies), QStringLiteral("0/12 categories"));
    QCOMPARE(panel.column(movies).extraButton->toolTip(), QStringLiteral("Show all"));
    QCOMPARE(browser.list("vod"), QStringList{QStringLiteral("All Movies")});

    // One shown again: the action now shows the whole column.
    switchOf(chipNamed(panel, movies, QStringLiteral("vod|x10")))->setCheckedAnimated(true);
    QCOMPARE(prefs::hiddenCategories(playlist->publicId, true).size(), 11);
    QTest::mouseClick(panel.column(movies).extraButton, Qt::LeftButton);
    QVERIFY(prefs::hiddenCategories(playlist->publicId, true).isEmpty());
    for (QWidget *chip : chips(panel, movies))
        QVERIFY(switchOf(chip)->isChecked());
    QCOMPARE(browser.list("vod").size(), 13);
    QCOMPARE(log.messages().filter(QStringLiteral("category bulk")),
             (QStringList{QStringLiteral("category bulk hidden type=vod count=12"),
                          QStringLiteral("category bulk shown type=vod count=12")}));
    QCOMPARE(panel.rebuildCount(), rebuilds);
}

// An M3U playlist of 5,000 groups: the first rows at once, the rest in later
// passes as the column is scrolled towards its end; a reload with nothing changed keeps every row; the bulk action
// covers the groups not placed yet too; the browser lists none, then all again.
void TstHiddenCategoriesPanel::manyGroups()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fillGroups(playlist->db, kManyGroups));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, false);
    const int live = HiddenCategoriesPanel::LiveColumn;
    QCOMPARE(countText(panel, live), QStringLiteral("5000/5000 categories"));
    QVERIFY(!chips(panel, live).isEmpty());
    QVERIFY(panel.pendingRows() > 0);

    // The bulk action before the last rows are in: those come in switched off.
    QTest::mouseClick(panel.column(live).extraButton, Qt::LeftButton);
    QCOMPARE(prefs::hiddenCategories(playlist->publicId, false).size(), kManyGroups);
    // Rows far below what is in view wait for the scrolling.
    for (int placed = -1; placed != chips(panel, live).size();) {
        placed = int(chips(panel, live).size());
        testsupport::drainEvents();
    }
    QVERIFY(panel.pendingRows() > 0);
    QCOMPARE(chips(panel, live).size() + panel.pendingRows(), kManyGroups);
    scrollToTheEnd(panel, live);
    QCOMPARE(panel.pendingRows(), 0);
    const QList<QWidget *> all = chips(panel, live);
    QCOMPARE(all.size(), kManyGroups);
    QCOMPARE(all.constLast()->property("categoryKey").toString(), QStringLiteral("live|nGroup 4999"));
    for (QWidget *chip : all)
        QVERIFY(!switchOf(chip)->isChecked());
    QCOMPARE(countText(panel, live), QStringLiteral("0/5000 categories"));

    Browser browser(&playlist->db, playlist->publicId, false, m_serial);
    QCOMPARE(browser.list("live").size(), 1); // the "all channels" row alone

    const int rebuilds = panel.rebuildCount();
    panel.reload();
    QCOMPARE(panel.rebuildCount(), rebuilds);
    QCOMPARE(chips(panel, live).constFirst(), all.constFirst());

    QTest::mouseClick(panel.column(live).extraButton, Qt::LeftButton);
    QVERIFY(prefs::hiddenCategories(playlist->publicId, false).isEmpty());
    QCOMPARE(countText(panel, live), QStringLiteral("5000/5000 categories"));
    QCOMPARE(browser.list("live").size(), kManyGroups + 1);
    QCOMPARE(panel.rebuildCount(), rebuilds);
}

// Switches flipped and flipped back at once, a bulk action both ways, and the
// panel closed before the file is written: the file, read as the next start
// reads it, holds what the switches show last.
void TstHiddenCategoriesPanel::quickChangesReachTheFile()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, xtreamCategories()));
    const QString listKey = prefs::hiddenCategoriesKey(playlist->publicId, true);
    {
        auto *panel = new HiddenCategoriesPanel;
        panel->resize(1000, 700);
        panel->show();
        panel->loadPlaylist(&playlist->db, playlist->publicId, true);
        const int movies = HiddenCategoriesPanel::MoviesColumn;
        xui::ToggleSwitch *x13 = switchOf(chipNamed(*panel, movies, QStringLiteral("vod|x13")));
        xui::ToggleSwitch *x10 = switchOf(chipNamed(*panel, movies, QStringLiteral("vod|x10")));
        for (bool on : {false, true, false})
            x13->setCheckedAnimated(on);
        QTest::mouseClick(panel->column(movies).extraButton, Qt::LeftButton); // shows all again
        QTest::mouseClick(panel->column(movies).extraButton, Qt::LeftButton); // hides all
        for (bool on : {true, false, true})
            x10->setCheckedAnimated(on);
        QCOMPARE(countText(*panel, movies), QStringLiteral("1/12 categories"));
        delete panel;
    }
    QStringList expected;
    for (int id = 10; id < 22; ++id) {
        if (id != 10)
            expected << QStringLiteral("vod|x%1").arg(id);
    }
    QStringList inMemory = prefs::hiddenCategories(playlist->publicId, true);
    inMemory.sort();
    expected.sort();
    QCOMPARE(inMemory, expected);

    settings::waitForWrites();
    const QString copy = m_env.path(QStringLiteral("restart.ini"));
    QFile::remove(copy);
    QVERIFY(QFile::copy(QSettings().fileName(), copy));
    QStringList stored = QSettings(copy, QSettings::IniFormat).value(listKey).toStringList();
    stored.sort();
    QCOMPARE(stored, expected);
}

// A catalogue too long to read on the GUI thread: the columns fill when the
// pool's answer is in, with the hidden list as it is then.
void TstHiddenCategoriesPanel::longCatalogueReadOffTheWindow()
{
    const int groups = HiddenCategoriesPanel::kCategoriesReadHere + 1;
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fillGroups(playlist->db, groups));
    prefs::setCategoryHidden(playlist->publicId, false, QStringLiteral("live|nGroup 0001"), true);
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, false);
    const int live = HiddenCategoriesPanel::LiveColumn;
    prefs::setCategoryHidden(playlist->publicId, false, QStringLiteral("live|nGroup 0002"), true);
    QTRY_COMPARE_WITH_TIMEOUT(countText(panel, live), QStringLiteral("%1/%2 categories").arg(groups - 2).arg(groups),
                              testsupport::workWaitMs());
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 1);
    const QList<QWidget *> placed = chips(panel, live);
    QVERIFY(placed.size() > 2);
    QCOMPARE(keysOf(placed.mid(0, 3)),
             (QStringList{QStringLiteral("live|nGroup 0000"), QStringLiteral("live|nGroup 0001"),
                          QStringLiteral("live|nGroup 0002")}));
    QVERIFY(switchOf(placed.at(0))->isChecked());
    QVERIFY(!switchOf(placed.at(1))->isChecked());
    QVERIFY(!switchOf(placed.at(2))->isChecked());
    QCOMPARE(placed.size() + panel.pendingRows(), groups);
}

// Shows and appearance changes rebuild only when the catalogue or the hidden
// list changed elsewhere, as when the browser hides a category.
void TstHiddenCategoriesPanel::rebuildOnlyWhenSomethingChanged()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, xtreamCategories()));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    int rebuilds = panel.rebuildCount();
    panel.hide();
    panel.show();
    theme::applyTheme(QStringLiteral("dark"));
    theme::applyTheme(QStringLiteral("light"));
    QCOMPARE(panel.rebuildCount(), rebuilds);

    panel.hide();
    {
        Browser browser(&playlist->db, playlist->publicId, true, m_serial);
        emit testsupport::named<xui::SegmentedControl>(browser.view, "browserTabRail")
            ->valueChanged(QStringLiteral("live"));
        storage::CategoryRow local;
        for (const storage::CategoryRow &row : browser.view->categories()) {
            if (row.name == QLatin1String("Local"))
                local = row;
        }
        QVERIFY(local.id > 0);
        browser.view->hideCategory(local);
    }
    panel.show();
    QCOMPARE(panel.rebuildCount(), ++rebuilds);
    QVERIFY(!switchOf(chipNamed(panel, 0, QStringLiteral("live|nLocal")))->isChecked());

    QVERIFY(fixture::addCategory(playlist->db, QStringLiteral("series"), 30, QStringLiteral("Crime"), 99) > 0);
    panel.reload();
    QCOMPARE(panel.rebuildCount(), ++rebuilds);
    QVERIFY(panel.column(HiddenCategoriesPanel::SeriesColumn).root->isVisible());
    QVERIFY(panel.rightDivider()->isVisible());
}

void TstHiddenCategoriesPanel::clicksOnTheRow()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, xtreamCategories()));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    QWidget *chip = chipNamed(panel, 0, QStringLiteral("live|x1"));
    QVERIFY(chip);
    auto *name = chip->findChild<QLabel *>(QStringLiteral("categoryName"));

    // Pressed on the row, released outside it: nothing.
    QTest::mousePress(chip, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(chip, Qt::LeftButton, {}, QPoint(5, chip->height() + 20));
    QVERIFY(switchOf(chip)->isChecked());
    QVERIFY(!prefs::isCategoryHidden(playlist->publicId, true, QStringLiteral("live|x1")));

    // Pressed and released on the name: the click reaches the row and flips it.
    const QPoint onName = name->mapTo(chip, name->rect().center());
    QTest::mousePress(chip, Qt::LeftButton, {}, onName);
    QTest::mouseRelease(chip, Qt::LeftButton, {}, onName);
    QVERIFY(!switchOf(chip)->isChecked());
    QVERIFY(prefs::isCategoryHidden(playlist->publicId, true, QStringLiteral("live|x1")));
}

// A provider's category name is shown as it is, never read as markup.
void TstHiddenCategoriesPanel::namesArePlainText()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    const QString markup = QStringLiteral("<b>Bold</b> & <img src=x>");
    QVERIFY(fill(playlist->db, {{QStringLiteral("live"), 5, markup}}));
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    QWidget *chip = chipNamed(panel, 0, QStringLiteral("live|x5"));
    QVERIFY(chip);
    auto *name = chip->findChild<QLabel *>(QStringLiteral("categoryName"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QVERIFY(markup.startsWith(name->text().chopped(name->text().endsWith(QChar(0x2026)) ? 1 : 0)));

    // The pointer resting on the name shows the whole name, as written.
    const QPoint at = name->mapTo(chip, name->rect().center());
    QWidget *target = chip->childAt(at);
    if (!target)
        target = chip;
    QHelpEvent help(QEvent::ToolTip, target->mapFrom(chip, at), chip->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // Read as the tooltip's label reads it: markup when it looks like markup.
    const QString text = QToolTip::text();
    QTextDocument document;
    document.setHtml(text);
    QCOMPARE(Qt::mightBeRichText(text) ? document.toPlainText() : text, markup);
    QToolTip::hideText();
}

void TstHiddenCategoriesPanel::emptyStates()
{
    HiddenCategoriesPanel panel;
    panel.show();
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 0);
    QCOMPARE(named<xui::EmptyState>(&panel, "categoryEmptyState")->titleLabel()->text(),
             QStringLiteral("No categories"));

    auto playlist = openPlaylist();
    QVERIFY(playlist);
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 0); // no category at all

    QVERIFY(fill(playlist->db, xtreamCategories()));
    panel.loadPlaylist(&playlist->db, QString(), true);
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 0); // no playlist identifier
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 1);
    panel.loadPlaylist(nullptr, playlist->publicId, true);
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 0);

    // The session closes its database while the tab lives on: a later
    // appearance change finds no database instead of a dangling one.
    {
        storage::PlaylistDb gone;
        QVERIFY(gone.open(++m_serial, QStringLiteral("pl_gone")));
        QVERIFY(fill(gone, xtreamCategories()));
        panel.loadPlaylist(&gone, QStringLiteral("pl_gone"), true);
        QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 1);
    }
    theme::applyTheme(QStringLiteral("dark"));
    theme::applyTheme(QStringLiteral("light"));
    QCOMPARE(named<QStackedWidget>(&panel, "categoryPages")->currentIndex(), 0);
}

// A theme switch reaches the rows as one: nothing restyles them, and what a
// switch leaves for the panel's next show does not grow with its rows; they
// paint in the new theme's colours all the same, whether the panel was on
// screen or hidden and shown afterwards.
void TstHiddenCategoriesPanel::switchReachesTheRowsAsOne_data()
{
    QTest::addColumn<bool>("onScreen");
    QTest::newRow("on screen") << true;
    QTest::newRow("hidden, shown afterwards") << false;
}

void TstHiddenCategoriesPanel::switchReachesTheRowsAsOne()
{
    QFETCH(bool, onScreen);
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QList<Category> categories;
    for (int i = 0; i < 60; ++i)
        categories.append({QStringLiteral("vod"), 10 + i, QStringLiteral("Movies %1").arg(i)});
    QVERIFY(fill(playlist->db, categories));
    prefs::setCategoryHidden(playlist->publicId, true, QStringLiteral("vod|x11"), true);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new HiddenCategoriesPanel(&window);
    layout->addWidget(panel);
    window.resize(1000, 700);
    window.show();
    panel->loadPlaylist(&playlist->db, playlist->publicId, true);
    testsupport::drainEvents();
    const int firstRows = int(chips(*panel, HiddenCategoriesPanel::MoviesColumn).size());
    QVERIFY(firstRows < 60);
    // A switch while the panel is hidden, what it leaves for the show counted.
    const auto switchHidden = [&](const char *id) {
        panel->hide();
        const int before = theme::waitingForShow();
        theme::applyTheme(QString::fromLatin1(id));
        const int left = theme::waitingForShow() - before;
        panel->show();
        testsupport::drainEvents();
        return left;
    };
    // Widgets that are never shown (an empty state) wait from the first switch
    // on: the counts are compared from the second.
    int leftByFewRows = 0;
    if (!onScreen) {
        switchHidden("dark");
        leftByFewRows = switchHidden("light");
        scrollToTheEnd(*panel, HiddenCategoriesPanel::MoviesColumn);
        QCOMPARE(chips(*panel, HiddenCategoriesPanel::MoviesColumn).size(), 60);
        panel->column(HiddenCategoriesPanel::MoviesColumn).scrollArea->verticalScrollBar()->setValue(0);
        testsupport::drainEvents();
    }
    const QList<QWidget *> rows = chips(*panel, HiddenCategoriesPanel::MoviesColumn);
    QList<QPointer<QWidget>> watched;
    for (QWidget *row : rows)
        watched << row;
    testsupport::StyleChangeCounter restyled(watched);
    if (onScreen) {
        theme::applyTheme(QStringLiteral("dark"));
        testsupport::drainEvents();
    } else {
        QCOMPARE(switchHidden("dark"), leftByFewRows);
    }
    QCOMPARE(restyled.count(), 0);

    // As painted: the names in view, the card, and the track of a switch off
    // (the hidden category) and of one on.
    const theme::Theme *dark = theme::current();
    const QImage shown = window.grab().toImage();
    const auto pixel = [&](QWidget *widget, QPoint at) { return shown.pixelColor(widget->mapTo(&window, at)); };
    QWidget *viewport = panel->column(HiddenCategoriesPanel::MoviesColumn).scrollArea->viewport();
    int namesInView = 0;
    for (QWidget *row : rows) {
        auto *name = row->findChild<QLabel *>(QStringLiteral("categoryName"));
        QVERIFY(name);
        if (!viewport->rect().contains(QRect(name->mapTo(viewport, QPoint(0, 0)), name->size())))
            continue;
        ++namesInView;
        const QRect area(name->mapTo(&window, QPoint(0, 0)), name->size());
        QVERIFY2(testsupport::showsColour(shown.copy(area), theme::parseColor(dark->textPrimary), 24),
                 qPrintable(name->text()));
    }
    QVERIFY(namesInView >= 5);
    QWidget *hiddenRow = rows.at(1);
    QWidget *offSwitch = switchOf(hiddenRow);
    QWidget *onSwitch = switchOf(rows.at(0));
    QVERIFY(!switchOf(hiddenRow)->isChecked());
    QVERIFY(testsupport::nearColour(pixel(hiddenRow, QPoint(offSwitch->x() - 6, 6)), theme::parseColor(dark->cardBg)));
    QVERIFY(testsupport::nearColour(pixel(offSwitch, QPoint(30, 10)), theme::parseColor(dark->toggleTrackOff)));
    QVERIFY(testsupport::nearColour(pixel(onSwitch, QPoint(6, 10)),
                                    theme::parseColor(dark->accent(theme::currentScheme()).base)));
    QVERIFY(window.grab().save(testsupport::grabOutputDir()
                               + QStringLiteral("/rows-after-switch-%1-dark.png")
                                     .arg(onScreen ? QStringLiteral("on-screen") : QStringLiteral("shown-later"))));
}

void TstHiddenCategoriesPanel::tooltipsFollowTheTheme_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("light to dracula") << QStringLiteral("light") << QStringLiteral("dracula");
    QTest::newRow("dracula to light") << QStringLiteral("dracula") << QStringLiteral("light");
    QTest::newRow("light to dark") << QStringLiteral("light") << QStringLiteral("dark");
}

// A row's tooltip is drawn on the theme's surface in its text colour, also when
// the theme changed while a tooltip was still up (the pointer went from a row
// to a widget elsewhere and the tooltip followed it there).
void TstHiddenCategoriesPanel::tooltipsFollowTheTheme()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QVERIFY(fill(playlist->db, {{QStringLiteral("live"), 5, QStringLiteral("News and weather")},
                                {QStringLiteral("live"), 6, QStringLiteral("Sport")}}));
    theme::applyTheme(from);
    HiddenCategoriesPanel panel;
    panel.resize(1000, 700);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    QWidget elsewhere;
    elsewhere.setToolTip(QStringLiteral("Elsewhere"));
    elsewhere.resize(120, 60);
    elsewhere.show();
    QWidget *chip = chipNamed(panel, 0, QStringLiteral("live|x5"));
    QVERIFY(chip);
    // The tooltip the pointer shows: its picture, once it is up.
    const auto tipOver = [](QWidget *widget) -> QImage {
        const QPoint at = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
            return {};
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible())
                return top->grab().toImage();
        }
        return {};
    };
    QVERIFY(!tipOver(chip).isNull());
    QVERIFY(!tipOver(&elsewhere).isNull());
    theme::applyTheme(to);
    const QImage shown = tipOver(chip);
    QVERIFY(!shown.isNull());
    const theme::Theme *t = theme::current();
    const QColor surface = theme::parseColor(t->dialogBg);
    QVERIFY2(testsupport::nearColour(shown.pixelColor(3, shown.height() / 2), surface),
             qPrintable(shown.pixelColor(3, shown.height() / 2).name()));
    QVERIFY(testsupport::showsColour(shown, theme::parseColor(t->textPrimary), 60));
    QVERIFY(shown.save(testsupport::grabOutputDir() + QStringLiteral("/category-row-tooltip-%1.png").arg(to)));
    QToolTip::hideText();
}

void TstHiddenCategoriesPanel::grabs()
{
    auto playlist = openPlaylist();
    QVERIFY(playlist);
    QList<Category> categories = xtreamCategories();
    categories.append({QStringLiteral("series"), 40, QStringLiteral("Crime and investigation documentaries")});
    categories.append({QStringLiteral("series"), 41, QStringLiteral("Kids")});
    QVERIFY(fill(playlist->db, categories));
    prefs::setCategoryHidden(playlist->publicId, true, QStringLiteral("vod|x12"), true);
    HiddenCategoriesPanel panel;
    panel.resize(1000, 640);
    panel.show();
    panel.loadPlaylist(&playlist->db, playlist->publicId, true);
    testsupport::saveGrabs(&panel, QStringLiteral("hidden-categories"));

    HiddenCategoriesPanel empty;
    empty.resize(1000, 400);
    empty.show();
    testsupport::saveGrabs(&empty, QStringLiteral("hidden-categories-empty"));
}

QTEST_MAIN(TstHiddenCategoriesPanel)
#include "tst_hiddencategoriespanel.moc"
