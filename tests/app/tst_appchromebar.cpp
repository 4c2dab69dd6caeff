/*
 * Checks a chrome bar inside a bare window: its title button, playlist menu, update spinner and
 * tooltips, found through their object names. A new window and bar are built before each test
 * function and data row and destroyed after it; the bar is the window's child, so m_bar only
 * points at what m_window owns. The playlist menu is a top-level popup, so openMenu() looks for it
 * among the application's top-level widgets and cleanup() deletes it on its own. The usual path is
 * setPlaylists(), a click on the title button, then openMenu() and itemsOf() to reach the entries.
 */
#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/appchromebar.h"
#include "app/playlistnavmenu.h"
#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/iconbutton.h"
#include "xui/menuitembutton.h"
#include "xui/rotatingicon.h"

using testsupport::named;

using Playlists = QList<std::pair<int, QString>>;
using xui::AppChromeBar;
using xui::PlaylistNavMenu;

// Lets the list travel as a test data column. The alias matters here: the preprocessor would take
// the comma inside the written-out pair type for a second macro argument.
Q_DECLARE_METATYPE(Playlists)

namespace {

// Far wider than the 218 pixels longNamesAreElided() allows for the title text.
const QString kLongName = QStringLiteral(
    "My very long provider playlist name with sports, films, series and every regional channel there is");

// The ids 11 to 13 differ from the positions 0 to 2, so a mix-up of id and index shows. The
// ampersand in the second name exercises the button's shortcut escaping.
Playlists threePlaylists()
{
    return {{11, QStringLiteral("Home")}, {12, QStringLiteral("Sports & more")}, {13, QStringLiteral("Travel")}};
}

// A closed menu can stay in the top-level list until its deferred deletion runs, so visibility
// decides. Null means no menu is open.
PlaylistNavMenu *openMenu()
{
    const QWidgetList popups = QApplication::topLevelWidgets();
    for (QWidget *widget : popups) {
        if (auto *menu = qobject_cast<PlaylistNavMenu *>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Keeps the order of findChildren(), which the tests index: for threePlaylists(), 0 to 2 are the
// playlists and 3 is the exit entry.
QList<xui::MenuItemButton *> itemsOf(PlaylistNavMenu *menu)
{
    QList<xui::MenuItemButton *> items;
    const QList<QPushButton *> buttons = menu->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        if (auto *item = dynamic_cast<xui::MenuItemButton *>(button))
            items.append(item);
    return items;
}

} // namespace

class TestAppChromeBar : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QWidget> m_window;
    AppChromeBar *m_bar = nullptr;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    // The bare window has no layout, so the bar's geometry is set by hand. Waiting for exposure
    // matters because isVisible() and the mouse clicks need a window that is shown.
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(900, 120);
        m_bar = new AppChromeBar(m_window.get());
        m_bar->setGeometry(0, 0, 900, 60);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Deleted at once and not with deleteLater(), so the next test's openMenu() cannot find a
        // menu left over from this one.
        if (PlaylistNavMenu *menu = openMenu())
            delete menu;
        m_window.reset();
        m_bar = nullptr;
        theme::applyTheme(QStringLiteral("light"));
    }

    void buildsTheBar()
    {
        QCOMPARE(m_bar->objectName(), QStringLiteral("AppChromeBar"));
        QCOMPARE(named<xui::IconButton>(m_bar, "AppChromeMenuButton")->size(), QSize(32, 32));
        QCOMPARE(named<xui::IconButton>(m_bar, "AppChromeMenuButton")->chromeVariant(), int(xui::IconButton::Ghost));
        QCOMPARE(named<xui::IconButton>(m_bar, "AppChromeMenuButton")->toolTip(), QStringLiteral("Menu"));
        // isHidden() asks for the widget's own hidden state, so the check does not depend on
        // whether its parents are shown.
        QVERIFY(named<xui::Button>(m_bar, "AppChromeTitleButton")->isHidden());
        QVERIFY(named<xui::RotatingIcon>(m_bar, "AppChromeUpdatingIcon")->isHidden());
        QCOMPARE(named<xui::RotatingIcon>(m_bar, "AppChromeUpdatingIcon")->toolTip(),
                 QStringLiteral("Your playlist is updating"));
        QSignalSpy menu(m_bar, &AppChromeBar::menuRequested);
        QTest::mouseClick(named<xui::IconButton>(m_bar, "AppChromeMenuButton"), Qt::LeftButton);
        QCOMPARE(menu.count(), 1);
    }

    // The title needs both a listed id and a name: 12 is listed, 99 is not, and 5 is listed with a
    // null name, so just the first row shows the button.
    void titleFollowsTheOpenPlaylist_data()
    {
        QTest::addColumn<Playlists>("playlists");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("shown");
        QTest::newRow("listed") << threePlaylists() << 12 << true;
        QTest::newRow("not listed") << threePlaylists() << 99 << false;
        QTest::newRow("listed without a name") << Playlists{{5, QString()}} << 5 << false;
        QTest::newRow("none open") << Playlists{} << -1 << false;
    }
    void titleFollowsTheOpenPlaylist()
    {
        QFETCH(Playlists, playlists);
        QFETCH(int, current);
        QFETCH(bool, shown);
        m_bar->setPlaylists(playlists, current);
        QCOMPARE(named<xui::Button>(m_bar, "AppChromeTitleButton")->isVisible(), shown);
        // A later call that finds the playlist shows the button again.
        m_bar->setPlaylists(threePlaylists(), 13);
        QVERIFY(named<xui::Button>(m_bar, "AppChromeTitleButton")->isVisible());
        QCOMPARE(named<xui::Button>(m_bar, "AppChromeTitleButton")->text(), QStringLiteral(" Travel"));
        m_bar->setPlaylists(threePlaylists(), 12);
        // A Qt button reads a single ampersand as a shortcut mark; doubled, it is drawn as one.
        // The leading space is part of the button's text.
        QCOMPARE(named<xui::Button>(m_bar, "AppChromeTitleButton")->text(), QStringLiteral(" Sports && more"));
    }

    void longNamesAreElided()
    {
        m_bar->setPlaylists({{1, kLongName}}, 1);
        xui::Button *title = named<xui::Button>(m_bar, "AppChromeTitleButton");
        QVERIFY(title->text().startsWith(QLatin1Char(' ')));
        QVERIFY(title->text().endsWith(QChar(0x2026)));
        // mid(1) drops the leading space, so the 218 pixels limit the elided name alone; the 280
        // below limit the whole button.
        QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->text().mid(1)) <= 218);
        QVERIFY(title->toolTip().contains(kLongName));
        QVERIFY(title->width() <= 280);

        m_bar->setPlaylists({{1, QStringLiteral("<b>Bold</b> & Co")}}, 1);
        // Shown as typed: the ampersand is no shortcut mark.
        QCOMPARE(title->text(), QStringLiteral(" <b>Bold</b> && Co"));
        // Qt draws a tooltip that looks like rich text as such, so the name has to arrive with its
        // brackets and ampersand escaped.
        QVERIFY(title->toolTip().contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; Co")));
    }

    void emptyListOpensNoMenu()
    {
        m_bar->setPlaylists({}, -1);
        // The title button is hidden for an empty list, so a mouse click could not reach it;
        // invoking the slot runs the click handling all the same.
        QMetaObject::invokeMethod(named<xui::Button>(m_bar, "AppChromeTitleButton"), "click");
        QVERIFY(!openMenu());
    }

    void menuMarksTheOpenPlaylist()
    {
        m_bar->setPlaylists(threePlaylists(), 12);
        QTest::mouseClick(named<xui::Button>(m_bar, "AppChromeTitleButton"), Qt::LeftButton);
        PlaylistNavMenu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("PlaylistNavMenu"));
        QVERIFY(menu->width() >= 236);
        // Its top-right corner is at the title button's bottom-right corner.
        const QPoint corner = named<xui::Button>(m_bar, "AppChromeTitleButton")
                                  ->mapToGlobal(QPoint(named<xui::Button>(m_bar, "AppChromeTitleButton")->width(),
                                                       named<xui::Button>(m_bar, "AppChromeTitleButton")->height()));
        // QRect::topRight() names the last pixel inside the menu, one short of its edge: a menu at
        // x 500 that is 236 wide gives 735, while its edge is at 736.
        QCOMPARE(menu->geometry().topRight() + QPoint(1, 0), corner);

        const QList<xui::MenuItemButton *> items = itemsOf(menu);
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(1)->text(), QStringLiteral("Sports & more"));
        QCOMPARE(items.at(1)->kind(), xui::MenuItemButton::Accent);
        QCOMPARE(items.at(1)->iconPath(), QStringLiteral(":/icons/check.svg"));
        QCOMPARE(items.at(0)->kind(), xui::MenuItemButton::Normal);
        QCOMPARE(items.at(0)->iconPath(), QStringLiteral(":/icons/list-music.svg"));
        QCOMPARE(items.at(3)->text(), QStringLiteral("Exit playlist"));
        QCOMPARE(items.at(3)->iconPath(), QStringLiteral(":/icons/log-out.svg"));

        QSignalSpy switched(m_bar, &AppChromeBar::switchPlaylistRequested);
        // The menu is read once more after the click that closes it, so its deletion has to wait
        // for the event loop; the guard then shows that it does happen. Choosing the playlist
        // already open emits no switch.
        QPointer<PlaylistNavMenu> guard(menu);
        QTest::mouseClick(items.at(1), Qt::LeftButton);
        QVERIFY(!menu->isVisible());
        QCOMPARE(switched.count(), 0);
        QTRY_VERIFY(!guard);
    }

    // Playlist 12 is open, so its entry, index 1, is left out. A switchedTo of -1 means that no
    // switch signal is expected.
    void choicesEmitAfterTheMenuClosed_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("switchedTo");
        QTest::addColumn<bool>("exited");
        QTest::newRow("another playlist") << 2 << 13 << false;
        QTest::newRow("the first") << 0 << 11 << false;
        QTest::newRow("exit") << 3 << -1 << true;
    }
    void choicesEmitAfterTheMenuClosed()
    {
        QFETCH(int, item);
        QFETCH(int, switchedTo);
        QFETCH(bool, exited);
        m_bar->setPlaylists(threePlaylists(), 12);
        QTest::mouseClick(named<xui::Button>(m_bar, "AppChromeTitleButton"), Qt::LeftButton);
        PlaylistNavMenu *menu = openMenu();
        QVERIFY(menu);
        // The lambdas run inside the emission and record whether the menu was hidden by then. The
        // flag also stays false when neither signal comes, so one check covers both.
        bool closedBefore = false;
        QSignalSpy switched(m_bar, &AppChromeBar::switchPlaylistRequested);
        QSignalSpy exitedSpy(m_bar, &AppChromeBar::exitPlaylistRequested);
        connect(m_bar, &AppChromeBar::switchPlaylistRequested, this, [&] { closedBefore = !menu->isVisible(); });
        connect(m_bar, &AppChromeBar::exitPlaylistRequested, this, [&] { closedBefore = !menu->isVisible(); });
        QTest::mouseClick(itemsOf(menu).at(item), Qt::LeftButton);
        QVERIFY(closedBefore);
        QCOMPARE(switched.count(), switchedTo >= 0 ? 1 : 0);
        if (switchedTo >= 0)
            QCOMPARE(switched.constFirst().constFirst().toInt(), switchedTo);
        QCOMPARE(exitedSpy.count(), exited ? 1 : 0);
    }

    void spinnerTakesTheIconSlot()
    {
        m_bar->setPlaylists(threePlaylists(), 11);
        xui::Button *title = named<xui::Button>(m_bar, "AppChromeTitleButton");
        const QColor accent = testsupport::accentColour();
        QVERIFY(testsupport::nearColour(QColor(testsupport::ink(title->icon().pixmap(QSize(14, 14)))), accent));

        // Two starts against the single stop below: the updating state is a flag and not a count,
        // so one setUpdating(false) ends it.
        m_bar->setUpdating(true);
        m_bar->setUpdating(true);
        xui::RotatingIcon *spinner = named<xui::RotatingIcon>(m_bar, "AppChromeUpdatingIcon");
        QVERIFY(spinner->isVisible());
        QVERIFY(spinner->isRunning());
        // The list icon is gone: its slot is blank for the spinner.
        QCOMPARE(qAlpha(testsupport::ink(title->icon().pixmap(QSize(14, 14)))), 0);
        QCOMPARE(spinner->pos(), QPoint(14, (title->height() - 14) / 2));

        title->setFixedHeight(48);
        // The 14 pixel spinner is centred in the button's height: (48 - 14) / 2 = 17, and for 40
        // further down 13.
        QTRY_COMPARE(spinner->pos(), QPoint(14, 17));
        // Qt holds back the resize event of a hidden widget until it is shown, so the spinner must
        // also follow a height that changed meanwhile.
        title->hide();
        title->setFixedHeight(40);
        title->show();
        QTRY_COMPARE(spinner->pos(), QPoint(14, 13));

        m_bar->setUpdating(false);
        QVERIFY(spinner->isHidden());
        QVERIFY(!spinner->isRunning());
        QVERIFY(testsupport::nearColour(QColor(testsupport::ink(title->icon().pixmap(QSize(14, 14)))), accent));
    }

    // The bar exists before its translator is installed, so it must remake its texts on the
    // language change. The menu is built after its own translator and takes the marked text at
    // construction.
    void languageSwitch()
    {
        testsupport::MarkingTranslator bar("xui::AppChromeBar");
        bar.install();
        QCOMPARE(named<xui::IconButton>(m_bar, "AppChromeMenuButton")->toolTip(),
                 testsupport::MarkingTranslator::marked(QStringLiteral("Menu")));
        QCOMPARE(named<xui::RotatingIcon>(m_bar, "AppChromeUpdatingIcon")->toolTip(),
                 testsupport::MarkingTranslator::marked(QStringLiteral("Your playlist is updating")));
        QVERIFY(!named<xui::IconButton>(m_bar, "AppChromeMenuButton")->iconPixmap().isNull());

        testsupport::MarkingTranslator menuLanguage("xui::PlaylistNavMenu");
        menuLanguage.install();
        PlaylistNavMenu menu(threePlaylists(), 11);
        QCOMPARE(named<QPushButton>(&menu, "PlaylistNavExit")->text(),
                 testsupport::MarkingTranslator::marked(QStringLiteral("Exit playlist")));
    }

    void grabs()
    {
        m_bar->setPlaylists(threePlaylists(), 12);
        m_bar->setUpdating(true);
        // Stopped at a fixed angle, so the grab looks the same on each run.
        named<xui::RotatingIcon>(m_bar, "AppChromeUpdatingIcon")->stop();
        named<xui::RotatingIcon>(m_bar, "AppChromeUpdatingIcon")->setAngle(30);
        testsupport::saveGrabs(m_bar, QStringLiteral("chrome-bar-updating"));
        m_bar->setUpdating(false);
        m_bar->setPlaylists({{1, kLongName}}, 1);
        testsupport::saveGrabs(m_bar, QStringLiteral("chrome-bar-long-name"));

        PlaylistNavMenu menu(threePlaylists(), 12);
        menu.adjustSize();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        testsupport::saveGrabs(&menu, QStringLiteral("playlist-nav-menu"));
    }
};

QTEST_MAIN(TestAppChromeBar)
#include "tst_appchromebar.moc"
