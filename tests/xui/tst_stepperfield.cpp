/*
 * Checks the number field with its minus and plus buttons: how it clamps, steps, formats, signals
 * and paints. Tests change a field from code or by mouse clicks, then compare the value, the label
 * text and the enabled state of the buttons, which have to agree after each change. Signal spies
 * separate silent changes, through setRange and setValue, from stepping, which reports each real
 * change. The painting tests grab the widget and compare pixels with the current theme, which is
 * global and so is put back after each test.
 */
#include <limits>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/stepperfield.h"

namespace {

// The ends of int serve both as a range that cuts no value and as starting points where plain int
// addition of a large step would overflow.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

using testsupport::c;

// The pixel farthest from the background: the colour a glyph is drawn in.
QColor glyphColour(const QImage &image, const QColor &background)
{
    QColor best = background;
    // Distances are 0 or more, so starting at -1 lets the first pixel count even in an image that
    // is all background.
    int bestDistance = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences, from 0 for the same colour
            // to 765 between black and white. Blended edge pixels lie nearer the background than
            // the solid middle of a stroke, so they lose.
            const int distance = qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
                                 + qAbs(pixel.blue() - background.blue());
            if (distance > bestDistance) {
                bestDistance = distance;
                best = pixel;
            }
        }
    }
    return best;
}

} // namespace

// The environment is a member, so it is set up before the first test runs and stays until the last
// one is done.
class TestStepperField : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after a failed test too, so a dark theme left by the colour or grab tests cannot reach
    // the next one.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void newField()
    {
        xui::StepperField field;
        QCOMPARE(field.objectName(), QStringLiteral("StepperField"));
        QVERIFY(field.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(field.valueLabel()->text(), QStringLiteral("0"));
        // A new field stands at the lower end of its range, so it can go up but not down.
        QVERIFY(!field.minusButton()->isEnabled());
        QVERIFY(field.plusButton()->isEnabled());
        QCOMPARE(field.minimumHeight(), 32);
        QCOMPARE(field.maximumHeight(), 32);
        QCOMPARE(field.minimumWidth(), 140);
        QCOMPARE(field.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(field.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(field.minusButton()->text(), QStringLiteral("-"));
        QCOMPARE(field.plusButton()->text(), QStringLiteral("+"));
        for (QPushButton *button : {field.minusButton(), field.plusButton()}) {
            QCOMPARE(button->size(), QSize(28, 28));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(button->font(), typography::subtitle());
        }
        QCOMPARE(field.valueLabel()->font(), typography::bodyStrong());
        QCOMPARE(field.valueLabel()->alignment(), Qt::AlignCenter);
        // Buttons at the ends, the label taking the rest.
        field.resize(200, 32);
        field.show();
        // Positions are read after the window is exposed, when the layout has placed the buttons
        // and the label.
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QCOMPARE(field.minusButton()->x(), 4);
        // QRect::right() is the last pixel inside, x + width - 1, hence the extra 1. With a margin
        // of 4 the button covers 168 to 195.
        QCOMPARE(field.plusButton()->geometry().right(), 200 - 4 - 1);
        // The 8 is both margins of 4 and the 56 is both buttons of 28, which leaves 136 for the
        // label and no gap between the three.
        QCOMPARE(field.valueLabel()->width(), 200 - 8 - 56);
    }

    // Setting the range or the value from code clamps silently.
    void clamping_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("minusEnabled");
        QTest::addColumn<bool>("plusEnabled");
        // The field's own 0 lies outside 10 to 20, so the value is lifted to 10 and the minus
        // button goes off.
        QTest::newRow("range above the value") << 10 << 20 << 0 << 10 << false << true;
        QTest::newRow("value above the maximum") << 0 << 100 << 500 << 100 << true << false;
        QTest::newRow("value below the minimum") << 0 << 100 << -7 << 0 << false << true;
        QTest::newRow("inside") << 0 << 100 << 40 << 40 << true << true;
        // With the ends crossed the minimum wins: 50 to 10 acts as the single value 50, so 0 and
        // 80 both end there and neither button can move it.
        QTest::newRow("minimum above maximum") << 50 << 10 << 0 << 50 << false << false;
        QTest::newRow("minimum above maximum, high value") << 50 << 10 << 80 << 50 << false << false;
        QTest::newRow("single value") << 5 << 5 << 9 << 5 << false << false;
        QTest::newRow("negative range") << -10 << -2 << 0 << -2 << true << false;
        QTest::newRow("int limits") << kMin << kMax << kMax << kMax << true << false;
    }
    void clamping()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, expected);
        QFETCH(bool, minusEnabled);
        QFETCH(bool, plusEnabled);

        // Both orders: the range then the value, and the value then the range.
        for (bool rangeFirst : {true, false}) {
            xui::StepperField field;
            QSignalSpy changed(&field, &xui::StepperField::valueChanged);
            if (rangeFirst) {
                field.setRange(minimum, maximum);
                field.setValue(value);
            } else {
                // The widest range first lets the value in uncut, so the second setRange has to do
                // the clamping. For 500 in 0 to 100, the field holds 500 until the range cuts it
                // to 100.
                field.setRange(kMin, kMax);
                field.setValue(value);
                field.setRange(minimum, maximum);
            }
            QCOMPARE(field.value(), expected);
            QCOMPARE(field.valueLabel()->text(), QString::number(expected));
            QCOMPARE(field.minusButton()->isEnabled(), minusEnabled);
            QCOMPARE(field.plusButton()->isEnabled(), plusEnabled);
            // The spy was there from the start, so this covers the setRange calls as well as
            // setValue, even where the value was moved.
            QCOMPARE(changed.count(), 0);
        }
    }

    void steppingByTheButtons_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("clicks"); // '+' or '-' each
        QTest::addColumn<QList<int>>("emitted");
        QTest::addColumn<int>("expected");
        // The first click aims at 15 and is cut to 12, which is emitted once. That turns the plus
        // button off, so the second click adds nothing to the list.
        QTest::newRow("step stops at the maximum")
            << 0 << 12 << 5 << 10 << QStringLiteral("++") << QList<int>{12} << 12;
        QTest::newRow("step stops at the minimum") << 0 << 12 << 5 << 3 << QStringLiteral("--") << QList<int>{0} << 0;
        QTest::newRow("up and down") << 0 << 100 << 1 << 50 << QStringLiteral("++-") << QList<int>{51, 52, 51} << 51;
        // A step below 1 is raised to 1, otherwise a click would do nothing for 0 and go the wrong
        // way for -3.
        QTest::newRow("step 0 counts as 1") << 0 << 100 << 0 << 50 << QStringLiteral("+") << QList<int>{51} << 51;
        QTest::newRow("negative step counts as 1")
            << 0 << 100 << -3 << 50 << QStringLiteral("-") << QList<int>{49} << 49;
        QTest::newRow("single value") << 5 << 5 << 1 << 5 << QStringLiteral("+-") << QList<int>{} << 5;
        // The sum of kMax - 1 and kMax does not fit in an int. The step has to stop at kMax rather
        // than wrap round to a negative number.
        QTest::newRow("near the int maximum")
            << kMin << kMax << kMax << kMax - 1 << QStringLiteral("++") << QList<int>{kMax} << kMax;
        // The same at the other end: kMin + 1 less kMax lies below the int range and has to stop
        // at kMin.
        QTest::newRow("near the int minimum")
            << kMin << kMax << kMax << kMin + 1 << QStringLiteral("--") << QList<int>{kMin} << kMin;
    }
    void steppingByTheButtons()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(int, start);
        QFETCH(QString, clicks);
        QFETCH(QList<int>, emitted);
        QFETCH(int, expected);

        xui::StepperField field;
        field.setRange(minimum, maximum);
        field.setStep(step);
        QCOMPARE(field.step(), qMax(step, 1));
        field.setValue(start);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // The spy is attached after the setup, so the list holds what the clicks emitted and
        // nothing else.
        QSignalSpy changed(&field, &xui::StepperField::valueChanged);
        for (QChar click : clicks) {
            QPushButton *button = click == QLatin1Char('+') ? field.plusButton() : field.minusButton();
            // A disabled button takes no click, as for the user.
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QList<int> got;
        for (const QList<QVariant> &arguments : changed)
            got << arguments.at(0).toInt();
        QCOMPARE(got, emitted);
        QCOMPARE(field.value(), expected);
        QCOMPARE(field.valueLabel()->text(), QString::number(expected));
        // A button is enabled exactly when there is room on its side. For 5 to 5 both comparisons
        // are false, so both are off.
        QCOMPARE(field.minusButton()->isEnabled(), minimum < expected);
        QCOMPARE(field.plusButton()->isEnabled(), expected < maximum);
    }

    void stepByFromCodeEmitsOnlyOnAChange()
    {
        xui::StepperField field;
        field.setRange(0, 10);
        QSignalSpy changed(&field, &xui::StepperField::valueChanged);
        // The field is at 0, so the step down is clamped back to 0 and, with nothing changed, no
        // signal goes out.
        field.stepBy(-1);
        QCOMPARE(changed.count(), 0);
        field.stepBy(3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 3);
        // From 3 the step aims at 103 and is cut to 10. This is still one change and so one
        // signal.
        field.stepBy(100);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(field.value(), 10);
    }

    void formatter()
    {
        xui::StepperField field;
        field.setRange(0, 60);
        field.setValue(5);
        field.setFormatter([](int value) { return QStringLiteral("%1 s").arg(value); });
        // Setting a formatter rewrites the label at once, without waiting for the next value.
        QCOMPARE(field.valueLabel()->text(), QStringLiteral("5 s"));
        field.stepBy(1);
        QCOMPARE(field.valueLabel()->text(), QStringLiteral("6 s"));
        // The formatter gets the clamped value, so 100 in a range up to 60 reads "60 s".
        field.setValue(100);
        QCOMPARE(field.valueLabel()->text(), QStringLiteral("60 s"));
        // An empty function brings back the plain number, again without a change of value.
        field.setFormatter({});
        QCOMPARE(field.valueLabel()->text(), QStringLiteral("60"));
    }

    void variants()
    {
        xui::StepperField field;
        const theme::Theme *t = theme::current();
        // The theme holds its colours as text, so each can be looked for as it stands in the style
        // sheet.
        QVERIFY(field.styleSheet().contains(QLatin1String(t->cardBg)));
        QVERIFY(field.minusButton()->styleSheet().contains(QLatin1String(t->textDisabled)));
        QVERIFY(field.valueLabel()->styleSheet().contains(QLatin1String(t->textPrimary)));

        field.setVariant(xui::StepperField::Overlay);
        QVERIFY(field.styleSheet().contains(QStringLiteral("background: transparent")));
        QVERIFY(field.styleSheet().contains(QLatin1String(t->overlayBorder)));
        QVERIFY(field.plusButton()->styleSheet().contains(QLatin1String(t->overlayText)));
        QVERIFY(field.plusButton()->styleSheet().contains(QLatin1String(t->overlayTextMuted)));
        QVERIFY(field.valueLabel()->styleSheet().contains(QLatin1String(t->overlayText)));
        const QString overlaySheet = field.styleSheet();
        // Choosing the variant already in use has to leave the sheet as it was.
        field.setVariant(xui::StepperField::Overlay);
        QCOMPARE(field.styleSheet(), overlaySheet);

        // Anything but the overlay is the normal look.
        field.setVariant(7);
        QVERIFY(field.styleSheet().contains(QLatin1String(t->cardBg)));
    }

    // The box, the value and the disabled "-" in each theme's colours.
    void paintsInTheThemeColours_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
    }
    void paintsInTheThemeColours()
    {
        QFETCH(QString, themeId);
        xui::StepperField field;
        field.resize(160, 32);
        // The theme is applied after the field is built, so the field has to restyle itself to
        // pass.
        theme::applyTheme(themeId);
        const theme::Theme *t = theme::current();
        const QImage image = field.grab().toImage();
        // Column 80 is the middle of the 160 px field. Row 4 is inside the box near its top, and
        // row 0 is the border line.
        QVERIFY(testsupport::nearColour(image.pixel(80, 4), c(t->cardBg)));
        QVERIFY(testsupport::nearColour(image.pixel(80, 0), c(t->border), 30));
        // Cutting out one child keeps the other glyphs from being picked as the farthest pixel.
        const QImage label = image.copy(field.valueLabel()->geometry());
        QVERIFY(testsupport::nearColour(glyphColour(label, c(t->cardBg)), c(t->textPrimary), 30));
        // The "-" of the field at 0 shows the limit in the disabled colour.
        const QImage minus = image.copy(field.minusButton()->geometry());
        QVERIFY(testsupport::nearColour(glyphColour(minus, c(t->cardBg)), c(t->textDisabled), 30));
        const QImage plus = image.copy(field.plusButton()->geometry());
        QVERIFY(testsupport::nearColour(glyphColour(plus, c(t->cardBg)), c(t->textPrimary), 30));
    }

    // Saves a picture of three fields side by side for looking at. The checks ask just that the
    // light picture exists and both have the same size.
    void grabs()
    {
        QWidget page;
        auto *row = new QHBoxLayout(&page);
        row->setContentsMargins(16, 16, 16, 16);
        row->setSpacing(16);
        auto *plain = new xui::StepperField(&page);
        plain->setRange(0, 10);
        row->addWidget(plain);
        auto *timeout = new xui::StepperField(&page);
        timeout->setRange(5, 120);
        timeout->setStep(5);
        timeout->setValue(30);
        timeout->setFormatter([](int value) { return QStringLiteral("%1 s").arg(value); });
        row->addWidget(timeout);
        // The overlay look sits over video.
        auto *video = new QWidget(&page);
        // The overlay look has a transparent background, so the parent fills itself with black to
        // stand in for the video.
        video->setAutoFillBackground(true);
        QPalette black = video->palette();
        black.setColor(QPalette::Window, Qt::black);
        video->setPalette(black);
        auto *videoRow = new QHBoxLayout(video);
        videoRow->setContentsMargins(12, 12, 12, 12);
        auto *delay = new xui::StepperField(video);
        delay->setVariant(xui::StepperField::Overlay);
        // The range comes before the value, because setValue clamps to the range in force. At 5000
        // the field is at its maximum, so the picture shows a disabled plus button.
        delay->setRange(-5000, 5000);
        delay->setStep(50);
        delay->setValue(5000);
        delay->setFormatter([](int value) { return QStringLiteral("%1 ms").arg(value); });
        videoRow->addWidget(delay);
        row->addWidget(video);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("steppers"));
        QVERIFY(!grabs.light.isNull());
        QCOMPARE(grabs.light.size(), grabs.dark.size());
    }
};

QTEST_MAIN(TestStepperField)

#include "tst_stepperfield.moc"
