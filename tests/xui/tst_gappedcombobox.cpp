/*
 * Checks a combo box that opens its list at a chosen distance, tints SVG icons from the theme and
 * can be painted in custom colours. Most checks render the box into an image and look for expected
 * colours at known points; the placement tests need a real window and compare the popup's screen
 * position with that of the box. Theme and colour scheme are shared by the whole process, so
 * cleanup puts both back after each test. A scheme change is waited for rather than assumed to be
 * complete when applyScheme returns.
 */
#include <QAbstractItemView>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/gappedcombobox.h"

using testsupport::ink;
using testsupport::nearColour;

namespace {

using testsupport::c;

// Looks up theme and scheme on each call, so after a switch it gives the new accent. Call it again
// instead of keeping the result.
QColor accentBase()
{
    return c(theme::current()->accent(theme::currentScheme()).base);
}

// The size is fixed at 16 x 16 so that two renderings of one icon can be compared as whole images.
// The mode picks the variant a view would use for a normal, selected or active row.
QImage iconImage(const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(16, 16), mode).toImage();
}

// Passing only DrawChildren leaves out the window background, so whatever the widget does not
// paint stays clear; the rounded corner check depends on this. The image has a pixel ratio of 1,
// so image coordinates equal widget coordinates.
QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() reads premultiplied data as it is stored: unpremultiply first.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// QComboBox puts its view inside a container widget, and that container is the popup window. Its
// geometry is therefore in screen coordinates.
QWidget *popupContainer(xui::GappedComboBox &box)
{
    return box.view()->parentWidget();
}

void fill(xui::GappedComboBox &box, int count)
{
    for (int i = 0; i < count; ++i)
        box.addItem(QStringLiteral("Entry %1").arg(i + 1));
}

// A window with the box at its top, placed on the screen at `y` (negative:
// from the bottom of the available area).
struct GappedcomboboxHost {
    // Owns the box through the parent relation; the pointer below is only a shortcut and is valid
    // as long as this struct.
    QWidget window;
    xui::GappedComboBox *box = nullptr;

    explicit GappedcomboboxHost(int y)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        box = new xui::GappedComboBox(&window);
        box->setFixedSize(200, 32);
        layout->addWidget(box);
        layout->addStretch();
        // Without a frame or title bar the box starts exactly at the window's top edge, so `y` is
        // also the position of the box.
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.resize(200, 32);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::bottom() is the last row inside the area, hence the + 1. In an area with top 0
        // and height 1000, y = -60 gives 999 + 1 - 60 = 940.
        window.move(screen.left() + 100, y >= 0 ? screen.top() + y : screen.bottom() + 1 + y);
    }
    // Returns false if the window does not appear in time. Callers must check this before they
    // open the popup, because its position depends on where the box is on the screen.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

class TestGappedComboBox : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    void cleanup()
    {
        QApplication::closeAllWindows();
        if (theme::currentScheme() != theme::scheme::Coral) {
            theme::applyScheme(theme::scheme::Coral);
            // Polls while the event loop runs, so a scheme change that lands a little later is
            // still seen before the next test begins.
            QTRY_COMPARE(theme::currentScheme(), theme::scheme::Coral);
            QCoreApplication::processEvents();
        }
        theme::applyTheme(QStringLiteral("light"));
    }

    void plainListPopupStyle()
    {
        xui::GappedComboBox box;
        auto *proxy = qobject_cast<QProxyStyle *>(box.style());
        QVERIFY(proxy);
        // QWidget::setStyle does not take ownership, so this parent relation is what deletes the
        // proxy together with the box.
        QCOMPARE(proxy->parent(), &box);
        QStyleOptionComboBox option;
        // Zero asks for a drop-down list beside the box instead of a menu laid over it, which the
        // gap relies on. The mouse tracking hint below must still match the application style: the
        // proxy passes it through.
        QCOMPARE(box.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &box), 0);
        QCOMPARE(box.style()->styleHint(QStyle::SH_ComboBox_UseNativePopup, &option, &box), 0);
        QCOMPARE(box.style()->styleHint(QStyle::SH_ComboBox_ListMouseTracking, &option, &box),
                 QApplication::style()->styleHint(QStyle::SH_ComboBox_ListMouseTracking, &option, &box));
        QCOMPARE(box.popupGap(), 0);
    }

    void items()
    {
        xui::GappedComboBox box;
        box.addSvgItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Live"), 7);
        // An empty path still adds the row with its text and data, only without an icon.
        box.addSvgItem(QString(), QStringLiteral("No icon"), 8);
        box.addImageItem(QStringLiteral(":/icons/flags/de.svg"), QStringLiteral("Deutsch"), QStringLiteral("de"));
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemData(0).toInt(), 7);
        // itemData() without a role reads the caller's own value from Qt::UserRole. The icon path
        // has a separate role, so the two do not overwrite each other.
        QCOMPARE(box.itemData(0, xui::GappedComboBox::SvgIconRole).toString(), QStringLiteral(":/icons/tv.svg"));
        QVERIFY(box.itemIcon(1).isNull());
        QCOMPARE(box.itemData(2).toString(), QStringLiteral("de"));
        QCOMPARE(box.itemData(2, xui::GappedComboBox::ImageIconRole).toString(),
                 QStringLiteral(":/icons/flags/de.svg"));
        QVERIFY(!box.itemIcon(2).isNull());
        // The list shows SVG icons in the tertiary text colour, selected rows too.
        const QColor tertiary = c(theme::current()->textTertiary);
        QCOMPARE(QColor(ink(iconImage(box.itemIcon(0)))).rgb(), tertiary.rgb());
        // When an icon has no pixmap for the selected mode, the style may derive one tinted with
        // the highlight colour. Equal colours show that this does not happen here.
        QCOMPARE(QColor(ink(iconImage(box.itemIcon(0), QIcon::Selected))).rgb(), tertiary.rgb());
        QCOMPARE(QColor(ink(iconImage(box.itemIcon(0), QIcon::Active))).rgb(), tertiary.rgb());
    }

    void iconsFollowTheTheme()
    {
        xui::GappedComboBox box;
        box.addSvgItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Live"));
        box.addImageItem(QStringLiteral(":/icons/flags/fr.svg"), QStringLiteral("Français"));
        // Taken before the switch, to compare pixel by pixel afterwards: images keep their own
        // colours and only SVG items are tinted.
        const QImage flag = iconImage(box.itemIcon(1));
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(QColor(ink(iconImage(box.itemIcon(0)))).rgb(), c(theme::current()->textTertiary).rgb());
        // Two themes with the same tertiary colour could not show whether an icon was tinted
        // again, so the colours have to differ.
        QVERIFY(c(theme::current()->textTertiary) != c(theme::themeAt(0)->textTertiary));
        QCOMPARE(iconImage(box.itemIcon(1)), flag);
    }

    void closedBoxShowsTheChoiceInTheAccent()
    {
        xui::GappedComboBox box;
        box.addSvgItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Live TV"));
        box.addSvgItem(QStringLiteral(":/icons/film.svg"), QStringLiteral("Movies"));
        box.resize(200, 32);
        box.setCurrentIndex(1);
        // The same item has two looks: accent while shown in the closed box, tertiary as the icon
        // stored for the list.
        QVERIFY(testsupport::showsColour(rendered(box), accentBase(), 12));
        theme::applyScheme(theme::scheme::Teal);
        QTRY_COMPARE(theme::currentScheme(), theme::scheme::Teal);
        QVERIFY(testsupport::showsColour(rendered(box), accentBase(), 12));
        // The list keeps the tertiary colour.
        QCOMPARE(QColor(ink(iconImage(box.itemIcon(1)))).rgb(), c(theme::current()->textTertiary).rgb());
    }

    void placement_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("below");
        QTest::newRow("near the top, gap 4") << 40 << 4 << true;
        QTest::newRow("near the top, gap 0") << 40 << 0 << true;
        // The box is 32 high, so 60 - 32 = 28 pixels remain below it. Six entries do not fit there
        // and the list has to open above.
        QTest::newRow("near the bottom, gap 4") << -60 << 4 << false;
        QTest::newRow("near the bottom, gap 0") << -60 << 0 << false;
    }
    void placement()
    {
        QFETCH(int, y);
        QFETCH(int, gap);
        QFETCH(bool, below);
        GappedcomboboxHost host(y);
        fill(*host.box, 6);
        host.box->setPopupGap(gap);
        QVERIFY(host.show());
        host.box->showPopup();
        QWidget *container = popupContainer(*host.box);
        QVERIFY(container->isVisible());
        const QRect box(host.box->mapToGlobal(QPoint(0, 0)), host.box->size());
        const QRect list = container->geometry();
        QCOMPARE(list.left(), box.left());
        // Bottom edges need + 1, as QRect::bottom() is the last row inside. A box at top 40 with
        // height 32 ends at row 71, so with gap 4 the list starts at 71 + 1 + 4 = 76. Above a box
        // at top 940 the list's last row is 935, and 935 + 1 = 940 - 4.
        if (below)
            QCOMPARE(list.top(), box.bottom() + 1 + gap);
        else
            QCOMPARE(list.bottom() + 1, box.top() - gap);
        host.box->hidePopup();
    }

    // A list with no room below and too little above opens above, but keeps
    // its first entries on the screen.
    void aTallListKeepsItsTopOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        GappedcomboboxHost host(screen.height() / 3);
        fill(*host.box, 200);
        // QComboBox shows ten rows by default and scrolls the rest; the limit is raised so that
        // the popup really becomes too tall.
        host.box->setMaxVisibleItems(200);
        host.box->setPopupGap(4);
        QVERIFY(host.show());
        host.box->showPopup();
        QWidget *container = popupContainer(*host.box);
        const QRect box(host.box->mapToGlobal(QPoint(0, 0)), host.box->size());
        // Room neither below nor above.
        QVERIFY(container->height() > box.top() - 4 - screen.top());
        QVERIFY(container->height() > screen.bottom() - box.bottom() - 4);
        // Placed by the gap alone, the list would start above the screen, at box.top() - 4 -
        // height. It is held at the screen's top instead and may then cover the box.
        QCOMPARE(container->y(), screen.top());
        QCOMPARE(container->x(), box.left());
        host.box->hidePopup();
    }

    void customColours()
    {
        GappedcomboboxHost host(40);
        host.box->addItem(QStringLiteral("Auto"));
        const QColor background(20, 24, 30), hover(60, 66, 80), border(90, 90, 90), open(240, 120, 60),
            text(250, 250, 250);
        // The order is background, hover background, border, border while open, text, then the
        // corner radius.
        host.box->setCustomColors(background, hover, border, open, text, 6);
        QVERIFY(host.box->testAttribute(Qt::WA_Hover));
        QVERIFY(host.show());

        QImage image = rendered(*host.box);
        // In the 200 x 32 box, (12, 16) lies on the background near the left edge at half height,
        // and (100, 0) in the middle of the top border.
        QVERIFY(nearColour(QColor(image.pixel(12, 16)), background, 2));
        QVERIFY(nearColour(QColor(image.pixel(100, 0)), border, 30));
        QVERIFY(testsupport::showsColour(image, text, 12));
        QCOMPARE(qAlpha(image.pixel(0, 0)) < 255, true); // rounded corner

        // Stands in for a real pointer: styles take the hover state from this attribute.
        host.box->setAttribute(Qt::WA_UnderMouse, true);
        image = rendered(*host.box);
        QVERIFY(nearColour(QColor(image.pixel(12, 16)), hover, 2));

        // While the list is open: the open border, and no hover background.
        host.box->showPopup();
        QVERIFY(popupContainer(*host.box)->isVisible());
        image = rendered(*host.box);
        // The hover attribute was set above and the test does not clear it, so the plain
        // background shows that the open state wins over hover.
        QVERIFY(nearColour(QColor(image.pixel(12, 16)), background, 2));
        QVERIFY(nearColour(QColor(image.pixel(100, 0)), open, 60));
        host.box->hidePopup();
    }

    void arrowIcon_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::newRow("styled box") << false;
        QTest::newRow("custom colours") << true;
    }
    void arrowIcon()
    {
        QFETCH(bool, custom);
        xui::GappedComboBox box;
        box.addItem(QStringLiteral("1080p"));
        box.resize(160, 32);
        if (custom)
            box.setCustomColors(Qt::black, Qt::black, Qt::black, Qt::black, Qt::black, 6);
        const QColor arrow(0, 200, 90);
        // Takes a bare file name, unlike addSvgItem, which is given the full resource path.
        box.setArrowIcon(QStringLiteral("chevron-down.svg"), arrow);
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.rect = box.rect();
        const QRect area = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
        // Centres a 16 x 16 square in the arrow area reported by the style: centre minus 8 on both
        // axes.
        const QRect icon(area.center() - QPoint(8, 8), QSize(16, 16));
        const QImage image = rendered(box);
        QVERIFY(testsupport::showsColour(image.copy(icon), arrow, 20));
        // The strip from the left edge up to the icon must not contain the arrow colour, so an
        // arrow drawn in the wrong place fails too.
        QVERIFY(!testsupport::showsColour(image.copy(0, 0, icon.left(), 32), arrow, 20));
    }

    void grabs()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);
        auto *plain = new xui::GappedComboBox(&page);
        plain->addSvgItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Live TV"));
        plain->addSvgItem(QStringLiteral(":/icons/film.svg"), QStringLiteral("Movies"));
        // Passes a function instead of a finished string, so the sheet can be built again from the
        // theme then in force.
        theme::bindStyleSheet(plain, [] { return theme::comboBoxStyleSheet(); });
        column->addWidget(plain);
        auto *languages = new xui::GappedComboBox(&page);
        languages->addImageItem(QStringLiteral(":/icons/flags/de.svg"), QStringLiteral("Deutsch"));
        languages->addImageItem(QStringLiteral(":/icons/flags/fr.svg"), QStringLiteral("Français"));
        theme::bindStyleSheet(languages, [] { return theme::comboBoxStyleSheet(); });
        column->addWidget(languages);
        auto *overlay = new xui::GappedComboBox(&page);
        overlay->addItem(QStringLiteral("Original aspect"));
        overlay->setCustomColors(QColor(30, 30, 34), QColor(52, 52, 58), QColor(70, 70, 78), QColor(232, 93, 58),
                                 QColor(240, 240, 240), 8);
        overlay->setArrowIcon(QStringLiteral("chevron-down.svg"), QColor(240, 240, 240));
        overlay->setMinimumHeight(34);
        column->addWidget(overlay);
        page.resize(260, page.sizeHint().height());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("combo-boxes"));
        QVERIFY(!grabs.light.isNull());

        page.show();
        // The popup is positioned from the box's place on the screen, so the page must be visible
        // before showPopup().
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        plain->setPopupGap(4);
        plain->showPopup();
        // The popup is a window of its own and would not appear in a grab of the page, so its
        // container is grabbed instead.
        const testsupport::Grabs list = testsupport::saveGrabs(popupContainer(*plain), QStringLiteral("combo-list"));
        QVERIFY(!list.dark.isNull());
        plain->hidePopup();
    }
};

QTEST_MAIN(TestGappedComboBox)

#include "tst_gappedcombobox.moc"
