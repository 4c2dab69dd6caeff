/*
 * Exercises the popup menu and its rows by reading properties back, sampling painted pixels and
 * sending pointer and key events. Anonymous helpers render a widget to an unpremultiplied image,
 * find columns of a given ink colour, lay out a hidden menu and fake enter or leave events; the
 * Menu fixture supplies four rows covering the kinds and a disabled one. Expected colours are
 * looked up in the current theme, so a test must switch theme or scheme before it reads them. The
 * theme and the compositor override are shared by the whole process, so they are put back after
 * use. The recurring numbers hang together: an 8 px shadow margin surrounds the panel, and 4 px of
 * padding lie inside it.
 */
#include <functional>

#include <QEnterEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/platform.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/popupmenubase.h"

using testsupport::ink;
using testsupport::nearColour;
using Kind = xui::MenuItemButton::Kind;

namespace {

using testsupport::c;

// Looks the accent up on every call, so the result matches the theme and scheme in force at that
// moment; a copy kept across a switch would be stale.
theme::Accent popupmenubaseAccent()
{
    return theme::current()->accent(theme::currentScheme());
}

// Yields null when the button is not a MenuItemButton. rows() checks for that; the other tests use
// the result directly and rely on addItem() and addAccentItem() returning menu rows.
xui::MenuItemButton *item(QPushButton *button)
{
    return dynamic_cast<xui::MenuItemButton *>(button);
}

// Paints a widget without a screen. The image starts out transparent, so the alpha of a pixel
// tells whether something was painted there.
QImage popupmenubaseRendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which would otherwise fill the
    // image first and hide the transparent places the tests look for.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() reads premultiplied data as it is stored: unpremultiply first.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Both members are set together: either both are -1, when no column matched, or first <= last.
struct Columns {
    int first = -1;
    int last = -1;
};

// The first and last columns holding ink of the colour, or -1.
Columns inkColumns(const QImage &image, const QColor &colour, int fromX = 0)
{
    Columns result;
    for (int x = fromX; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            // Antialiased glyph edges have partial alpha and slightly shifted colours. The alpha
            // limit drops the faint fringe, and the wide tolerance of 60 still accepts the rest.
            if (qAlpha(pixel) > 120 && nearColour(QColor(pixel), colour, 60)) {
                if (result.first < 0)
                    result.first = x;
                // Columns are visited from left to right, so the latest match is the rightmost
                // one. One matching pixel settles a column, hence the break.
                result.last = x;
                break;
            }
        }
    }
    return result;
}

// Lays the rows out as showing the menu would: rows span the content width.
void layOut(QWidget &menu)
{
    // The size must be settled first, because the rectangle given to the layout is taken from it.
    // The layout subtracts its own margins, so the full rect() is passed. Setting the geometry
    // directly places the rows although the menu has not been shown.
    menu.adjustSize();
    menu.layout()->setGeometry(menu.rect());
}

// Sends the event straight to the widget and returns once it has been handled, so neither a
// visible window nor the real pointer is involved. The position (5, 5) only has to lie inside the
// row.
void popupmenubaseEnter(QWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
}

// The counterpart of popupmenubaseEnter(). It acts on the widget it is given, whether or not that
// widget was entered before.
void popupmenubaseLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// A menu with one plain, one accent, one disabled and one destructive row, and a divider in the
// middle. The disabled row sits between two enabled ones, which lets the keyboard test see it
// being skipped.
class Menu : public xui::PopupMenuBase {
public:
    Menu()
        : PopupMenuBase(QStringLiteral("TestMenu"), 176)
    {
        open = addItem(QStringLiteral(":/icons/play.svg"), QStringLiteral("Open"));
        current = addAccentItem(QStringLiteral(":/icons/check.svg"), QStringLiteral("Current playlist"));
        addSpacing();
        addDivider();
        addSpacing();
        off = addItem(QStringLiteral(":/icons/pencil.svg"), QStringLiteral("Unavailable"));
        off->setEnabled(false);
        remove = addItem(QStringLiteral(":/icons/trash-2.svg"), QStringLiteral("Delete"), Kind::Destructive);
    }

    // The rows are children of the menu, as rows() verifies, so these pointers are valid only as
    // long as the menu lives and must not be deleted here.
    QPushButton *open;
    QPushButton *current;
    QPushButton *off;
    QPushButton *remove;
};

} // namespace

// Qt Test runs each private slot as a test of its own, apart from initTestCase(), cleanup() and
// the _data functions, which feed rows to the test of the same name. The environment member is
// constructed before the first of them runs and outlives the last.
class TestPopupMenuBase : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test and each data row, also after a failure. A failed check returns from
    // the test at once, so a window or a dark theme left behind has to be dealt with here.
    void cleanup()
    {
        QApplication::closeAllWindows();
        theme::applyTheme(QStringLiteral("light"));
    }

    void construction()
    {
        xui::PopupMenuBase menu(QStringLiteral("PlaylistNavMenu"), 176, nullptr);
        QCOMPARE(menu.objectName(), QStringLiteral("PlaylistNavMenu"));
        QVERIFY(menu.windowFlags().testFlag(Qt::Popup));
        QVERIFY(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(menu.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!menu.testAttribute(Qt::WA_DeleteOnClose));
        // The requested 176 px are the panel's width; the shadow margin adds 8 px on either side:
        // 176 + 2 * 8 = 192.
        QCOMPARE(menu.minimumWidth(), 192);
        auto *layout = qobject_cast<QVBoxLayout *>(menu.layout());
        QVERIFY(layout);
        // 8 px of shadow margin plus 4 px of padding inside the panel.
        QCOMPARE(layout->contentsMargins(), QMargins(12, 12, 12, 12));
        QCOMPARE(layout->spacing(), 2);
        menu.adjustSize();
        QVERIFY(menu.width() >= 192);
    }

    void rows()
    {
        Menu menu;
        for (QPushButton *button : {menu.open, menu.current, menu.off, menu.remove}) {
            QVERIFY(item(button));
            QCOMPARE(button->parent(), &menu);
            // The rows never take the focus, so moving among them by key has to be done by the
            // menu itself, through the highlight that keyboardNavigation() follows.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->minimumHeight(), 34);
            QCOMPARE(button->font(), typography::body());
            // Makes the layout place the row by its full widget rectangle. Without it, a style may
            // report a smaller item rectangle, and the rows would overlap or shift.
            QVERIFY(button->testAttribute(Qt::WA_LayoutUsesWidgetRect));
        }
        QCOMPARE(menu.open->cursor().shape(), Qt::PointingHandCursor);
        // The accent row marks the current choice and shows the plain arrow, unlike an ordinary
        // row with its pointing hand.
        QCOMPARE(menu.current->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(item(menu.current)->kind(), Kind::Accent);

        const QWidget *divider = menu.findChild<QWidget *>(QStringLiteral("PopupMenuDivider"));
        QVERIFY(divider);
        QCOMPARE(divider->height(), 1);
        QCOMPARE(divider->maximumHeight(), 1);
        QVERIFY(divider->testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(divider->styleSheet(), QStringLiteral("QWidget#PopupMenuDivider { background-color: %1; }")
                                            .arg(QLatin1String(theme::current()->border)));
        // The layout order: item, item, gap, divider, gap, item, item.
        QCOMPARE(menu.layout()->count(), 7);
        // Counting from 0, the rows are at 0, 1, 5 and 6, the gaps at 2 and 4, and the divider at
        // 3.
        QCOMPARE(menu.layout()->itemAt(3)->widget(), divider);
        QVERIFY(menu.layout()->itemAt(2)->spacerItem());
        QCOMPARE(menu.layout()->itemAt(2)->sizeHint().height(), 4);
    }

    // Background and ink of every kind in every state.
    void itemColours_data()
    {
        // Kind is passed as an int and turned back with Kind(kind) in the test, so 0, 1 and 2 in
        // the rows below depend on the order of the enumerators. Colours are passed by name and
        // resolved in the test against the theme then in force.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("background"); // empty: none
        QTest::addColumn<QString>("ink");
        const auto row = [](const char *name, int kind, const char *state, const char *background, const char *ink) {
            QTest::newRow(name) << kind << QString::fromLatin1(state) << QString::fromLatin1(background)
                                << QString::fromLatin1(ink);
        };
        row("normal", 0, "idle", "", "textPrimary");
        row("normal hovered", 0, "hovered", "hoverOverlay", "textPrimary");
        row("normal pressed", 0, "pressed", "pressedOverlay", "textPrimary");
        // Hover and press are still applied to a disabled row here; being disabled has to win over
        // both, leaving no background and the disabled ink.
        row("normal disabled, hovered", 0, "disabled hovered", "", "textDisabled");
        row("normal disabled, pressed", 0, "disabled pressed", "", "textDisabled");
        row("destructive", 1, "idle", "", "error");
        row("destructive hovered", 1, "hovered", "errorBg", "error");
        row("destructive pressed", 1, "pressed", "errorBg", "error");
        row("destructive disabled", 1, "disabled hovered", "", "textDisabled");
        // The accent row has the same background in all its states; only its ink changes when it
        // is disabled.
        row("accent", 2, "idle", "subtle", "base");
        row("accent hovered", 2, "hovered", "subtle", "base");
        row("accent disabled", 2, "disabled hovered", "subtle", "textDisabled");
    }
    void itemColours()
    {
        QFETCH(int, kind);
        QFETCH(QString, state);
        QFETCH(QString, background);
        QFETCH(QString, ink);
        const theme::Theme *t = theme::current();
        const theme::Accent a = popupmenubaseAccent();
        // Translates the names used in the data rows. A name missing here would give an invalid
        // QColor, so a new data row may need a new entry.
        const QHash<QString, QColor> colours = {
            {QStringLiteral("textPrimary"), c(t->textPrimary)},
            {QStringLiteral("textDisabled"), c(t->textDisabled)},
            {QStringLiteral("error"), c(t->error)},
            {QStringLiteral("errorBg"), c(t->errorBg)},
            {QStringLiteral("hoverOverlay"), c(t->hoverOverlay)},
            {QStringLiteral("pressedOverlay"), c(t->pressedOverlay)},
            {QStringLiteral("subtle"), c(a.subtle)},
            {QStringLiteral("base"), c(a.base)},
        };

        xui::PopupMenuBase menu(QStringLiteral("M"), 176, nullptr);
        QPushButton *button = menu.addItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Row"), Kind(kind));
        // The state is a list of words, so "disabled hovered" takes two of these branches.
        // Disabling comes first because QAbstractButton releases a pressed button when it becomes
        // disabled; the other way round, the "disabled pressed" row would test a button that is
        // not down.
        if (state.contains(QLatin1String("disabled")))
            button->setEnabled(false);
        if (state.contains(QLatin1String("hovered")))
            popupmenubaseEnter(button);
        if (state.contains(QLatin1String("pressed")))
            button->setDown(true);
        layOut(menu);
        // The menu is 192 px wide and the layout keeps 12 px on each side: 192 - 2 * 12 = 168.
        QCOMPARE(button->size(), QSize(168, 34));

        const QColor expectedBackground = background.isEmpty() ? QColor(Qt::transparent) : colours.value(background);
        QCOMPARE(item(button)->backgroundColor(), expectedBackground);
        QCOMPARE(item(button)->itemColor(), colours.value(ink));
        // rgb() discards the alpha on both sides, so only the hue of the icon's ink is compared,
        // not how opaque the sampled pixel is.
        QCOMPARE(QColor(testsupport::ink(item(button)->iconPixmap())).rgb(), colours.value(ink).rgb());

        const QImage image = popupmenubaseRendered(*button);
        // Right of the label, inside the rounded corners.
        const QRgb pixel = image.pixel(image.width() - 5, 17);
        // The row is painted alone on a transparent image, so an overlay keeps its own alpha
        // instead of being blended with the panel. That is why alpha is compared exactly, while
        // the colour gets a tolerance of 3 for the rounding lost in premultiplied storage.
        if (background.isEmpty()) {
            QCOMPARE(qAlpha(pixel), 0);
        } else {
            QCOMPARE(qAlpha(pixel), expectedBackground.alpha());
            QVERIFY(nearColour(QColor(pixel), expectedBackground, 3));
        }
        // The label is drawn in the ink colour, from x = 28.
        QVERIFY(inkColumns(image, colours.value(ink), 26).first >= 28);
    }

    void enablingAgainRestoresTheIcon()
    {
        xui::PopupMenuBase menu(QStringLiteral("M"), 176, nullptr);
        QPushButton *button = menu.addItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Row"));
        // The icon is a pixmap already drawn in one colour, so a change of the enabled state has
        // to produce a new one. Checking the disabled colour first proves that the later one is a
        // real change back.
        button->setEnabled(false);
        QCOMPARE(QColor(ink(item(button)->iconPixmap())).rgb(), c(theme::current()->textDisabled).rgb());
        button->setEnabled(true);
        QCOMPARE(QColor(ink(item(button)->iconPixmap())).rgb(), c(theme::current()->textPrimary).rgb());
    }

    void iconAndLabelPlaces()
    {
        xui::PopupMenuBase menu(QStringLiteral("M"), 176, nullptr);
        QPushButton *withIcon = menu.addItem(QStringLiteral(":/icons/tv.svg"), QStringLiteral("Live"));
        // An empty icon path gives a null pixmap, but the label keeps the place it has beside an
        // icon, so the texts of mixed rows line up.
        QPushButton *without = menu.addItem(QString(), QStringLiteral("Live"));
        layOut(menu);
        QVERIFY(item(without)->iconPixmap().isNull());
        const QColor primary = c(theme::current()->textPrimary);

        // Icon and label share one ink colour. Cropping to the first 26 columns keeps the label,
        // which starts at 28, out of the measurement.
        const auto iconInk = inkColumns(popupmenubaseRendered(*withIcon).copy(0, 0, 26, 34), primary);
        QVERIFY(iconInk.first >= 8 && iconInk.last <= 24);
        const auto label = inkColumns(popupmenubaseRendered(*without), primary);
        // The text starts at 28; the two extra columns allow for the blank space a font leaves
        // before the letter.
        QVERIFY2(label.first >= 28 && label.first <= 30, qPrintable(QString::number(label.first)));
        // Nothing where the icon would be.
        QCOMPARE(inkColumns(popupmenubaseRendered(*without).copy(0, 0, 27, 34), primary).first, -1);
    }

    void longLabelsAreElided()
    {
        xui::PopupMenuBase menu(QStringLiteral("M"), 176, nullptr);
        QPushButton *button =
            menu.addItem(QStringLiteral(":/icons/tv.svg"),
                         QStringLiteral("A provider's very long playlist name that cannot fit into the row"));
        // Pins the row to 192 - 24 = 168 px, however wide the text would like to be.
        menu.setFixedWidth(192);
        layOut(menu);
        const int w = button->width();
        const auto label = inkColumns(popupmenubaseRendered(*button), c(theme::current()->textPrimary), 26);
        // With w = 168, the last inked column must lie between 139 and 159: the text uses nearly
        // the whole row but stops short of its right end.
        QVERIFY(label.last > w - 30);
        QVERIFY2(label.last < w - 8, qPrintable(QString::number(label.last)));
        QVERIFY(button->text().startsWith(QLatin1String("A provider's")));
    }

    void painting_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void painting()
    {
        // This declares a local string called theme. A name before :: is looked up among
        // namespaces and types only, so theme::applyTheme(theme) still reaches the namespace.
        QFETCH(QString, theme);
        xui::PopupMenuBase menu(QStringLiteral("M"), 176, nullptr);
        // The comma expression adds the divider first and then looks it up by name, so the search
        // cannot run before the divider exists.
        auto *divider = (menu.addDivider(), menu.findChild<QWidget *>(QStringLiteral("PopupMenuDivider")));
        // With 8 px of margin, a 200 x 100 menu has its panel at columns 8 to 191 and rows 8 to
        // 91. The outline samples below lie on those borders, and (100, 9) is the first row
        // inside.
        menu.resize(200, 100);
        // Built in light, shown after a switch: everything takes the new colours.
        theme::applyTheme(theme);
        const theme::Theme *t = theme::current();
        const QImage image = popupmenubaseRendered(menu);
        QVERIFY(nearColour(QColor(image.pixel(100, 30)), c(t->cardBg), 2));
        QCOMPARE(qAlpha(image.pixel(100, 30)), 255);
        // A crisp 1 px outline along the panel's edges.
        QVERIFY(nearColour(QColor(image.pixel(100, 8)), c(t->border), 3));
        QVERIFY(nearColour(QColor(image.pixel(8, 50)), c(t->border), 3));
        QVERIFY(nearColour(QColor(image.pixel(100, 91)), c(t->border), 3));
        QVERIFY(nearColour(QColor(image.pixel(100, 9)), c(t->cardBg), 3));
        // The soft shadow in the margin, strongest next to the panel.
        const QRgb outer = image.pixel(2, 50);
        // The panel starts at column 8, so column 6 is close to it and column 2 is far out. Alpha
        // must grow from 2 to 6 yet stay below 60, and the corner pixel must be untouched.
        const QRgb inner = image.pixel(6, 50);
        QVERIFY(qAlpha(outer) > 0 && qAlpha(outer) < qAlpha(inner) && qAlpha(inner) < 60);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The shadow has to be dark in both themes, whatever the card colour is.
        QVERIFY(QColor(inner).lightness() < 90);
        QVERIFY(divider->styleSheet().contains(QLatin1String(t->border)));
        const QImage line = popupmenubaseRendered(*divider);
        QVERIFY(nearColour(QColor(line.pixel(line.width() / 2, 0)), c(t->border), 2));
    }

    void opensAtThePoint()
    {
        Menu menu;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint at = screen.topLeft() + QPoint(100, 80);
        menu.popupAt(at);
        QVERIFY(menu.isVisible());
        // The given point becomes the corner of the window, shadow margin included, so the visible
        // panel starts 8 px further right and down.
        QCOMPARE(menu.pos(), at);
        QVERIFY(menu.width() >= 192);
    }

    // Near an edge the menu moves so that its panel stays on the screen.
    void staysInsideTheScreen_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight");
        // Offsets from the bottom right corner of the available area. An offset of -400 leaves
        // room in that direction; -20 and -1 do not, so the menu has to move.
        QTest::newRow("right edge") << QPoint(-20, -400);
        QTest::newRow("bottom edge") << QPoint(-400, -20);
        QTest::newRow("corner") << QPoint(-1, -1);
    }
    void staysInsideTheScreen()
    {
        QFETCH(QPoint, fromBottomRight);
        Menu menu;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint at = screen.bottomRight() + fromBottomRight;
        menu.popupAt(at);
        // Takes off the shadow margin: only the panel must fit, and the margin may reach past the
        // edge.
        const QRect panel = menu.geometry().adjusted(8, 8, -8, -8);
        QVERIFY2(
            screen.contains(panel),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(panel.x()).arg(panel.y()).arg(panel.width()).arg(panel.height())));
        // The limit of -100 separates the rows at -20 and -1 from the one at -400. QRect::bottom()
        // is the last row inside the rectangle, so a menu opened at y = 779 ends at 778, directly
        // above the point.
        if (fromBottomRight.y() > -100) // opened above the point
            QCOMPARE(menu.geometry().bottom(), at.y() - 1);
        else
            QCOMPARE(menu.y(), at.y());
    }

    void closesOnEscape()
    {
        Menu menu;
        menu.popupAt(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::keyClick(&menu, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
    }

    void closesOnAClickOutside()
    {
        QWidget window;
        window.resize(400, 300);
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Allocated with new because WA_DeleteOnClose makes the menu delete itself; a menu on the
        // stack would be destroyed twice. The QPointer turns null when that happens, which is how
        // the test notices.
        auto *menu = new Menu;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<Menu> guard(menu);
        menu->popupAt(window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QSignalSpy clicked(menu->open, &QPushButton::clicked);
        // Through the window system, as a real click arrives.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(380, 280));
        // The deletion may need another pass of the event loop, so the check is repeated. The spy
        // stays readable after its button is gone, and it shows that the outside click did not
        // trigger a row.
        QTRY_VERIFY(!guard);
        QCOMPARE(clicked.count(), 0);
    }

    void keyboardNavigation()
    {
        Menu menu;
        menu.popupAt(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Returns the first highlighted row from top to bottom, or null when none is highlighted.
        const auto highlighted = [&menu]() -> QPushButton * {
            for (QPushButton *button : {menu.open, menu.current, menu.off, menu.remove})
                if (item(button)->isHighlighted())
                    return button;
            return nullptr;
        };
        QCOMPARE(highlighted(), nullptr);
        // With no highlight yet, Down starts at the first row.
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(highlighted(), menu.open);
        QVERIFY(nearColour(item(menu.open)->backgroundColor(), c(theme::current()->hoverOverlay), 0));
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(highlighted(), menu.current);
        // The disabled row is skipped.
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(highlighted(), menu.remove);
        // Down from the last row wraps to the first, and Up from the first wraps back to the last.
        QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(highlighted(), menu.open);
        QTest::keyClick(&menu, Qt::Key_Up);
        QCOMPARE(highlighted(), menu.remove);
        QTest::keyClick(&menu, Qt::Key_Home);
        QCOMPARE(highlighted(), menu.open);
        QTest::keyClick(&menu, Qt::Key_End);
        QCOMPARE(highlighted(), menu.remove);

        // The pointer takes the highlight; the keys go on from there.
        popupmenubaseEnter(menu.current);
        QCOMPARE(highlighted(), menu.current);
        // Up goes from the row the pointer entered to the one above it, so pointer and keys share
        // a single highlight rather than keeping one each.
        QTest::keyClick(&menu, Qt::Key_Up);
        QCOMPARE(highlighted(), menu.open);
        // Leaving the highlighted row clears the highlight, even though the keys had put it there.
        // Up then starts from the bottom.
        popupmenubaseLeave(menu.open);
        QCOMPARE(highlighted(), nullptr);
        QTest::keyClick(&menu, Qt::Key_Up);
        QCOMPARE(highlighted(), menu.remove);

        QSignalSpy removeClicked(menu.remove, &QPushButton::clicked);
        QTest::keyClick(&menu, Qt::Key_Return);
        QCOMPARE(removeClicked.count(), 1);
        // Return, Space and Enter each click the highlighted row, giving three clicks in total.
        // The menu stays open through them; closing after a choice is not done by the click
        // itself.
        QTest::keyClick(&menu, Qt::Key_Space);
        QTest::keyClick(&menu, Qt::Key_Enter);
        QCOMPARE(removeClicked.count(), 3);
        QVERIFY(menu.isVisible());

        // Opened again, the menu starts without a highlight.
        menu.close();
        menu.popupAt(QPoint(100, 100));
        QCOMPARE(highlighted(), nullptr);
        QSignalSpy openClicked(menu.open, &QPushButton::clicked);
        // Nothing is highlighted, so Return must not fall back to the first row.
        QTest::keyClick(&menu, Qt::Key_Return);
        QCOMPARE(openClicked.count(), 0);
    }

    // Keys typed while the menu is open reach it, whichever window has the focus.
    void keysReachTheOpenMenu()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Menu menu;
        // Keeps the menu from activating when it is shown, so the keys below are sent to some
        // other window and still have to end up in the menu.
        menu.setAttribute(Qt::WA_ShowWithoutActivating);
        menu.popupAt(window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QSignalSpy clicked(menu.open, &QPushButton::clicked);
        // A platform may report no focus window. The plain window's handle then takes its place;
        // it exists because the window has been shown.
        QWindow *focus = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window.windowHandle();
        QTest::keyClick(focus, Qt::Key_Down);
        QVERIFY(item(menu.open)->isHighlighted());
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!menu.isVisible());
    }

    void followsTheAccent()
    {
        Menu menu;
        theme::applyScheme(theme::scheme::Teal);
        // The icon may be redrawn only after applyScheme() has returned, so the comparison is
        // retried while events are processed.
        QTRY_COMPARE(QColor(ink(item(menu.current)->iconPixmap())).rgb(),
                     c(theme::current()->accent(theme::scheme::Teal).base).rgb());
        QCOMPARE(item(menu.current)->backgroundColor(), c(theme::current()->accent(theme::scheme::Teal).subtle));
        // A second switch shows that the row keeps following the scheme and does not react just
        // once.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(QColor(ink(item(menu.current)->iconPixmap())).rgb(),
                     c(theme::current()->accent(theme::scheme::Coral).base).rgb());
    }

    // The soft shadow lies in a translucent margin that only a compositor
    // blends with what is below. Without one the window is cut to its panel,
    // which is opaque to its corners with nothing painted around it; with one
    // the window is whole, with the shadow and the rounded corners. The panel
    // keeps its place either way.
    void shadowOnlyWithACompositor_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("compositor") << true;
        QTest::newRow("no compositor") << false;
    }
    void shadowOnlyWithACompositor()
    {
        QFETCH(bool, compositor);
        // The override is set before the menu is constructed, so the menu sees it from the start.
        // The guard restores detection on every way out, since a failed check returns early; being
        // declared before the menu, it acts after the menu is destroyed.
        platform::setCompositorOverride(compositor);
        const auto reset = qScopeGuard([] { platform::setCompositorOverride(std::nullopt); });
        Menu menu;
        const QPoint at = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(100, 80);
        menu.popupAt(at);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.pos(), at);
        const QRect panel = menu.rect().adjusted(8, 8, -8, -8);
        // An empty region means that no mask is set and the whole window shows.
        QCOMPARE(menu.mask(), compositor ? QRegion() : QRegion(panel));

        // The whole window as painted, the part the cut leaves off included.
        QImage image(menu.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        menu.render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QList<QPoint> corners{panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()};
        // With a compositor the rounded corners leave these four pixels less than opaque; without
        // one the panel is square and fills them.
        for (const QPoint &corner : corners)
            QCOMPARE(qAlpha(image.pixel(corner)) == 255, !compositor);
        // Two pixels left of the panel, which is column 6 and lies in the shadow margin.
        const QRgb margin = image.pixel(panel.left() - 2, panel.center().y());
        QCOMPARE(qAlpha(margin) > 0, compositor);
        const theme::Theme *t = theme::current();
        QVERIFY(nearColour(QColor(image.pixel(panel.center().x(), panel.top())), c(t->border), 3));
        // What the screen shows: the cut window.
        if (!compositor) {
            // Grabs just the bounding rectangle of the mask, which is the panel, so the saved
            // picture has no empty margin around it.
            testsupport::saveGrabs(&menu, QStringLiteral("menu-without-compositor"),
                                   [](QWidget *w) { return w->grab(w->mask().boundingRect()).toImage(); });
        }
    }

    void grabs()
    {
        Menu menu;
        // Puts the first row into its hovered state, so the pictures show a highlight too.
        popupmenubaseEnter(menu.open);
        menu.adjustSize();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&menu, QStringLiteral("menu"));
        // The labels whole and apart; each row's icon in its kind's colour.
        QVERIFY(testsupport::textsReadable(&menu));
        // Holds functions instead of colours: each looks up the theme when it is called, not when
        // this list is built, so one entry serves pictures taken in different themes.
        const QList<QPair<QPushButton *, std::function<QColor()>>> rows{
            {menu.open, [] { return c(theme::current()->textPrimary); }},
            {menu.current, [] { return c(theme::current()->accent(theme::currentScheme()).base); }},
            {menu.off, [] { return c(theme::current()->textDisabled); }},
            {menu.remove, [] { return c(theme::current()->error); }},
        };
        for (const auto &[button, colour] : rows) {
            // Covers the first 28 px of the row in menu coordinates. The label starts at 28, so
            // its ink cannot stand in for a missing icon.
            const QRect icon(button->mapTo(&menu, QPoint()), QSize(28, button->height()));
            QVERIFY2(testsupport::grabsShowIn(grabs, icon, colour), qPrintable(button->text()));
        }
    }
};

// Creates the QApplication before the test object, as the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPopupMenuBase)

#include "tst_popupmenubase.moc"
