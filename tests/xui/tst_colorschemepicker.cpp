/*
 * Checks the colour scheme picker as a grid of swatches: its order and geometry, its selection,
 * the signal a click sends and the pixels it paints. A new picker is built in each test, but theme
 * and scheme are shared by the whole application, so cleanup puts back light and Coral and the
 * tests count on starting there. Scheme changes go through switchScheme, which waits for the new
 * appearance before the test looks at the picker. Hover is driven by hand-made events, and paint
 * is read at fixed positions inside a 48 by 48 swatch.
 */
#include <QEnterEvent>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/colorschemepicker.h"

using testsupport::nearColour;
using theme::scheme::Id;
using Swatch = xui::ColorSchemePicker::Swatch;

namespace {

using testsupport::c;

// Records the presses that reach it.
class ColorschemepickerPressRecorder : public QWidget {
public:
    // Rises only for presses that a child ignored, since Qt then offers the event to the parent.
    // Zero means the child kept the press.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Delivers the event directly and synchronously, so hovering depends neither on the real pointer
// nor on the widget being on screen.
void colorschemepickerEnter(QWidget *widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
}

void colorschemepickerLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Paints the widget and converts to a fixed, non-premultiplied format, so that pixel() gives plain
// colour values whatever format the grab had.
QImage colorschemepickerPainted(QWidget *widget)
{
    return testsupport::paintedAlone(*widget).convertToFormat(QImage::Format_ARGB32);
}

// Finds a swatch by scheme id, so tests need not know its place in the grid. An id without a
// swatch gives null.
Swatch *swatchOf(const xui::ColorSchemePicker &picker, Id id)
{
    for (Swatch *swatch : picker.swatches())
        if (swatch->id() == id)
            return swatch;
    return nullptr;
}

// The scheme is applied inside the wait, so the change it sets off cannot be missed. The result
// has to be checked before relying on the new scheme.
bool switchScheme(Id id)
{
    return testsupport::awaitAppearance([id] { theme::applyScheme(id); });
}

} // namespace

class TestColorSchemePicker : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test, even a failed one. With Coral already current there is no change to
    // wait for, so the switch is skipped.
    void cleanup()
    {
        theme::applyTheme(QStringLiteral("light"));
        if (theme::currentScheme() != theme::scheme::Coral)
            QVERIFY(switchScheme(theme::scheme::Coral));
    }

    void grid()
    {
        xui::ColorSchemePicker picker;
        auto *grid = qobject_cast<QGridLayout *>(picker.layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->spacing(), 8);
        // Display order, row by row, which is not the numeric order of the ids. The tips run in
        // parallel: index 8 pairs id 12 with Sky.
        const QList<Id> order = {Id(0),  Id(6),  Id(7),  Id(8), Id(9),  Id(4),  Id(5), Id(3),
                                 Id(12), Id(11), Id(10), Id(2), Id(13), Id(14), Id(1), Id(15)};
        const QStringList tips = {
            QStringLiteral("Coral"),   QStringLiteral("Crimson"), QStringLiteral("Rose"),    QStringLiteral("Pink"),
            QStringLiteral("Fuchsia"), QStringLiteral("Purple"),  QStringLiteral("Indigo"),  QStringLiteral("Blue"),
            QStringLiteral("Sky"),     QStringLiteral("Cyan"),    QStringLiteral("Teal"),    QStringLiteral("Green"),
            QStringLiteral("Lime"),    QStringLiteral("Amber"),   QStringLiteral("Saffron"), QStringLiteral("Slate")};
        // Guards the at(i) calls below, which need 16 entries.
        QCOMPARE(picker.swatches().size(), 16);
        for (int i = 0; i < 16; ++i) {
            Swatch *swatch = picker.swatches().at(i);
            QCOMPARE(swatch->id(), order.at(i));
            QCOMPARE(swatch->toolTip(), tips.at(i));
            QCOMPARE(swatch->parentWidget(), &picker);
            QCOMPARE(swatch->size(), QSize(48, 48));
            // Equal minimum and maximum sizes mean that the layout cannot stretch or squeeze a
            // swatch.
            QCOMPARE(swatch->minimumSize(), swatch->maximumSize());
            QCOMPARE(swatch->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(swatch->testAttribute(Qt::WA_Hover));
            // A swatch missing from the layout leaves these values untouched, and row -1 then
            // fails the comparison.
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(swatch), &row, &column, &rows, &columns);
            // Eight swatches to a row: index 11 belongs at row 1, column 3.
            QCOMPARE(row, i / 8);
            QCOMPARE(column, i % 8);
        }
        QCOMPARE(picker.value(), theme::scheme::Coral);
        QVERIFY(picker.swatches().first()->isSelected());
    }

    void startsOnTheCurrentScheme()
    {
        // The switch comes before the picker is built, so this tests what the constructor reads,
        // not how it reacts to a change.
        QVERIFY(switchScheme(theme::scheme::Teal));
        xui::ColorSchemePicker picker;
        QCOMPARE(picker.value(), theme::scheme::Teal);
        QVERIFY(swatchOf(picker, theme::scheme::Teal)->isSelected());
        QVERIFY(!swatchOf(picker, theme::scheme::Coral)->isSelected());
    }

    void setValueIsSilent()
    {
        xui::ColorSchemePicker picker;
        QSignalSpy changed(&picker, &xui::ColorSchemePicker::valueChanged);
        // Sets the value it already has, then a new one; neither may emit.
        picker.setValue(theme::scheme::Coral);
        picker.setValue(theme::scheme::Lime);
        QCOMPARE(picker.value(), theme::scheme::Lime);
        // Counting over the whole grid shows that the previously selected swatch has let go.
        int selected = 0;
        for (Swatch *swatch : picker.swatches())
            selected += swatch->isSelected() ? 1 : 0;
        QCOMPARE(selected, 1);
        QVERIFY(swatchOf(picker, theme::scheme::Lime)->isSelected());
        QCOMPARE(changed.count(), 0);
    }

    // Every left click emits, also on the selected swatch.
    void clicks()
    {
        // A press the swatch and picker both ignore travels up to this parent, which also owns the
        // picker.
        ColorschemepickerPressRecorder parent;
        auto *picker = new xui::ColorSchemePicker(&parent);
        QSignalSpy changed(picker, &xui::ColorSchemePicker::valueChanged);
        Swatch *pink = swatchOf(*picker, theme::scheme::Pink);
        QTest::mouseClick(pink, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).value<Id>(), theme::scheme::Pink);
        QCOMPARE(picker->value(), theme::scheme::Pink);
        QVERIFY(pink->isSelected());
        QTest::mouseClick(pink, Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).value<Id>(), theme::scheme::Pink);
        // Both left presses were consumed before they could reach the parent.
        QCOMPARE(parent.presses, 0);

        // A right click selects nothing and is passed on.
        QTest::mouseClick(swatchOf(*picker, theme::scheme::Slate), Qt::RightButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(picker->value(), theme::scheme::Pink);
        QCOMPARE(parent.presses, 1);
        // Applying is the owner's business.
        QCOMPARE(theme::currentScheme(), theme::scheme::Coral);
    }

    // A scheme applied elsewhere moves and recolours the ring, silently.
    void followsTheScheme()
    {
        // Built before the switch, so it has to pick up the change while alive.
        xui::ColorSchemePicker picker;
        QSignalSpy changed(&picker, &xui::ColorSchemePicker::valueChanged);
        QVERIFY(switchScheme(theme::scheme::Indigo));
        QCOMPARE(picker.value(), theme::scheme::Indigo);
        QVERIFY(swatchOf(picker, theme::scheme::Indigo)->isSelected());
        QVERIFY(!swatchOf(picker, theme::scheme::Coral)->isSelected());
        QCOMPARE(changed.count(), 0);
        // Position (24, 1) is the middle of the top edge, where the ring runs. The tolerance is
        // 60, against 3 for the flat tile.
        const QImage image = colorschemepickerPainted(swatchOf(picker, theme::scheme::Indigo));
        QVERIFY(nearColour(image.pixel(24, 1), testsupport::accentColour(), 60));
    }

    void hover()
    {
        xui::ColorSchemePicker picker;
        Swatch *sky = swatchOf(picker, theme::scheme::Sky);
        Swatch *coral = swatchOf(picker, theme::scheme::Coral);
        const theme::Theme *t = theme::current();
        // Position (6, 24) lies on the tile, left of the dot and inside the ring.
        QVERIFY(nearColour(colorschemepickerPainted(sky).pixel(6, 24), c(t->mutedBg), 3));
        colorschemepickerEnter(sky);
        QVERIFY(sky->isHovered());
        QVERIFY(nearColour(colorschemepickerPainted(sky).pixel(6, 24), c(t->ghostPressedBg), 3));
        colorschemepickerLeave(sky);
        QVERIFY(!sky->isHovered());
        QVERIFY(nearColour(colorschemepickerPainted(sky).pixel(6, 24), c(t->mutedBg), 3));
        // The selected swatch keeps its tile under the ring.
        colorschemepickerEnter(coral);
        QVERIFY(nearColour(colorschemepickerPainted(coral).pixel(6, 24), c(t->mutedBg), 3));
    }

    // Tiles and ring follow the theme; the dots are the same everywhere.
    void painting()
    {
        xui::ColorSchemePicker picker;
        // Green differs from the applied scheme, so the ring must follow the picker's own value.
        picker.setValue(theme::scheme::Green);
        picker.adjustSize();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&picker, QStringLiteral("picker"));
        // Both grabs exist already. The theme is applied again only so that the expected colours
        // come from the matching record.
        for (bool dark : {false, true}) {
            theme::applyTheme(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const theme::Theme *t = theme::current();
            const QImage image = (dark ? grabs.dark : grabs.light).convertToFormat(QImage::Format_ARGB32);
            for (Swatch *swatch : picker.swatches()) {
                // Places each sample in the picker's image: the centre for the dot, the left side
                // for the tile and the top edge for the ring.
                const QPoint origin = swatch->pos();
                QVERIFY(nearColour(image.pixel(origin + QPoint(24, 24)),
                                   QColor::fromString(theme::scheme::swatchColor(swatch->id())), 3));
                QVERIFY(nearColour(image.pixel(origin + QPoint(6, 24)), c(t->mutedBg), 3));
                const bool ring = nearColour(image.pixel(origin + QPoint(24, 1)), testsupport::accentColour(), 90);
                // Works both ways: Green must have the ring and the other 15 must not.
                QCOMPARE(ring, swatch->id() == theme::scheme::Green);
            }
        }
        // Without margins the first swatch starts at (0, 0), so this compares the same tile in
        // both themes.
        QVERIFY(grabs.light.pixel(6, 24) != grabs.dark.pixel(6, 24));
    }
};

QTEST_MAIN(TestColorSchemePicker)
#include "tst_colorschemepicker.moc"
