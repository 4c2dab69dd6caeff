// The browser's Settings tab over a real catalogue: it comes back on its first
// page without showing the page it was left on, and its Categories panel takes
// a theme switch as one, on screen or away, in the page that holds it.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QTest>

#include "browserfixture.h"
#include "pages/browser/categorybrowserview.h"
#include "pages/settings/accountview.h"
#include "settings/prefs.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/stylechangecounter.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/layerhost.h"
#include "xui/segmentedcontrol.h"
#include "xui/tabbar.h"
#include "xui/toggleswitch.h"

using xui::AccountView;
using xui::CategoryBrowserView;

// Named: the browser's tests build as one unit.
namespace accounttab {

const QString kAccountPlaylist = QStringLiteral("pl_account");

// Counts the show events that reach a widget.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace accounttab

using accounttab::ShowCounter;

class TestAccountTab : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    storage::PlaylistDb m_db;
    browsertest::XtreamCatalogue m_catalogue;
    std::unique_ptr<QWidget> m_window;
    CategoryBrowserView *m_browser = nullptr;

    void chooseTab(const char *railValue)
    {
        auto *rail = testsupport::named<xui::SegmentedControl>(m_browser, "browserTabRail");
        rail->setValue(QString::fromLatin1(railValue));
        emit rail->valueChanged(QString::fromLatin1(railValue));
        testsupport::drainEvents();
    }
    AccountView *view() const { return qobject_cast<AccountView *>(m_browser->pane(CategoryBrowserView::Account)); }
    xui::TabBar *tabs() const { return view()->findChild<xui::TabBar *>(QStringLiteral("tabBar")); }
    int categoriesTab() const { return int(view()->tabKinds().indexOf(AccountView::CategoriesPage)); }
    QWidget *categoriesPanel() const { return view()->panelOfKind(AccountView::CategoriesPage); }
    // The Settings tab, ready, on its Categories page.
    bool openCategories()
    {
        chooseTab("account");
        if (!QTest::qWaitFor([this] { return view() && view()->isReady(); }, testsupport::workWaitMs()))
            return false;
        tabs()->setCurrentIndex(categoriesTab());
        testsupport::drainEvents();
        return categoriesPanel() && categoriesPanel()->isVisible();
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
        QVERIFY(m_db.open(3, accounttab::kAccountPlaylist));
        QVERIFY(m_catalogue.fill(m_db));
        prefs::setCategoryHidden(accounttab::kAccountPlaylist, true, QStringLiteral("live|x2"), true);
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        new xui::LayerHost(m_window.get());
        auto *layout = new QVBoxLayout(m_window.get());
        m_browser = new CategoryBrowserView(&m_db, m_window.get());
        layout->addWidget(m_browser);
        m_window->resize(1200, 800);
        m_window->show();
        m_browser->setXtreamKind(true);
        m_browser->setEpgManager(nullptr, &m_db);
        m_browser->setPlaylistInfo(accounttab::kAccountPlaylist, true, xtreamcodes::GeneralInformation(),
                                   QStringLiteral("http://panel.test"));
        m_browser->restoreLastTab(3);
        testsupport::drainEvents();
    }
    void cleanup()
    {
        m_window.reset();
        m_browser = nullptr;
        theme::applyTheme(QStringLiteral("light"));
    }

    // Left on its Categories page, the tab comes back on its first page, which
    // is chosen before the tab is shown: the Categories page and its rows are
    // not shown on the way, with or without a switch waiting for them.
    void opensOnItsFirstPage_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("theme switched while away") << true;
    }
    void opensOnItsFirstPage()
    {
        QFETCH(bool, switched);
        QVERIFY(openCategories());
        QWidget *categoriesPage = view()->pageOfKind(AccountView::CategoriesPage);
        chooseTab("favorites");
        QVERIFY(!view()->isVisible());
        if (switched)
            theme::applyTheme(QStringLiteral("dark"));

        ShowCounter shown(categoriesPage);
        chooseTab("account");
        QCOMPARE(shown.count, 0);
        QCOMPARE(tabs()->currentIndex(), 0);
        QWidget *firstPage = view()->pageOfKind(view()->tabKinds().constFirst());
        QVERIFY(firstPage->isVisible());
        QVERIFY(!categoriesPage->isVisible());
    }

    // The rows in the page that holds them follow a switch as one: nothing
    // restyles them, whether the panel was on screen or away and opened again
    // by the tab and its page; they paint in the new theme's colours.
    void categoriesFollowASwitch_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("on screen") << true;
        QTest::newRow("away, opened again") << false;
    }
    void categoriesFollowASwitch()
    {
        QFETCH(bool, onScreen);
        QVERIFY(openCategories());
        QWidget *panel = categoriesPanel();
        const QList<QWidget *> rows = panel->findChildren<QWidget *>(QStringLiteral("CategoryChip"));
        QCOMPARE(rows.size(), 9);
        QList<QPointer<QWidget>> watched;
        for (QWidget *row : rows)
            watched << row;
        testsupport::StyleChangeCounter restyled(watched);
        if (onScreen) {
            theme::applyTheme(QStringLiteral("dark"));
            testsupport::drainEvents();
        } else {
            chooseTab("favorites");
            theme::applyTheme(QStringLiteral("dark"));
            QVERIFY(openCategories());
        }
        QCOMPARE(restyled.count(), 0);

        const theme::Theme *dark = theme::current();
        const QImage shown = m_window->grab().toImage();
        for (QWidget *row : rows) {
            auto *name = row->findChild<QLabel *>(QStringLiteral("categoryName"));
            QVERIFY(name);
            const QRect area(name->mapTo(m_window.get(), QPoint(0, 0)), name->size());
            QVERIFY2(testsupport::showsColour(shown.copy(area), theme::parseColor(dark->textPrimary), 24),
                     qPrintable(name->text()));
            QVERIFY(testsupport::nearColour(shown.pixelColor(row->mapTo(m_window.get(), QPoint(row->width() / 2, 4))),
                                            theme::parseColor(dark->cardBg)));
            auto *toggle = row->findChild<xui::ToggleSwitch *>();
            const QColor track = toggle->isChecked() ? theme::parseColor(dark->accent(theme::currentScheme()).base)
                                                     : theme::parseColor(dark->toggleTrackOff);
            const QPoint onTrack = toggle->isChecked() ? QPoint(6, 10) : QPoint(30, 10);
            QVERIFY(testsupport::nearColour(shown.pixelColor(toggle->mapTo(m_window.get(), onTrack)), track));
        }
        QVERIFY(shown.save(testsupport::grabOutputDir()
                           + QStringLiteral("/categories-after-switch-%1-dark.png")
                                 .arg(onScreen ? QStringLiteral("on-screen") : QStringLiteral("opened-again"))));
    }
};

QTEST_MAIN(TestAccountTab)
#include "tst_accounttab.moc"
