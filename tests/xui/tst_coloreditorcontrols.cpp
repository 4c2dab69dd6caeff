/*
 * Drives the colour editor's controls one at a time: the soft shadow, the saturation and darkness
 * square, the hue bar, and the number and hex fields. Mouse tests build their own events and
 * deliver them straight to a widget, so they need no shown window, while the focus tests wait for
 * an active one. Painting tests render a widget to an image and compare pixels with the current
 * theme. Signal spies count reports: the mouse controls stay quiet when nothing changes, but a
 * number field reports a finished edit even with the same text. Tests that switch theme rely on
 * cleanup() to restore the light one.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/coloreditorcontrols_p.h"

using testsupport::nearColour;

namespace {

using testsupport::c;

// Delivery is synchronous and skips hit testing, so the event reaches a hidden widget and may
// carry a position outside its rectangle. For a move, pass the button that is held down;
// Qt::NoButton makes it a plain hover.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, const QPointF &position)
{
    // Qt's buttons() is the state after the event, so a release no longer contains the button that
    // was let go, while a press or a drag does.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Records the presses that reach it, so a test sees what a child passed on.
class PressRecorder : public QWidget {
public:
    // Qt offers a mouse press to the parent when the child ignores it, so this stays 0 as long as
    // the child accepts the press.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// ARGB32 holds straight rather than premultiplied alpha, which lets callers compare colour
// channels and alpha separately.
QImage coloreditorcontrolsPainted(QWidget &widget)
{
    return testsupport::paintedAlone(widget).convertToFormat(QImage::Format_ARGB32);
}

// Built from the theme in force at the time of the call, so calling it again after applyTheme()
// gives the new theme's sheet. The comparison is on the whole string: spacing and the order of the
// rules have to match the control's own sheet exactly.
QString expectedFieldSheet()
{
    const theme::Theme *t = theme::current();
    return QStringLiteral("QLineEdit {  border: 1px solid %1;  border-radius: 8px;  padding: 0 8px;  background: %2;"
                          "  color: %3;}QLineEdit:focus    { border: 2px solid %4; }QLineEdit:disabled { background: "
                          "%5; color: %6; }")
        .arg(QLatin1String(t->border), QLatin1String(t->controlBg), QLatin1String(t->textPrimary),
             QLatin1String(t->accent(theme::currentScheme()).base), QLatin1String(t->insetBg),
             QLatin1String(t->textMuted));
}

// setText() puts the raw text in place in one go, without simulated typing, and the Return key
// then ends the edit and triggers the cleaning. The field's maxLength still applies to the text
// set here.
void finishEditing(QLineEdit *field, const QString &text)
{
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for its
// namesake, which then runs once per row.
class TestColorEditorControls : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test and each data row, also when a failed check has returned early, so a
    // test that ends in the dark theme does not affect the next one.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // Six rings of black outside the rectangle, fading outwards; nothing
    // beyond the sixth pixel.
    void softShadow()
    {
        // The shape covers pixels 15 to 44 both ways, so the six rings to its left are columns 9
        // to 14. On a transparent image the alpha read there comes from the shadow alone, and row
        // 30 is half-way down, far from the corners.
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner scope destroys the painter, and so finishes the painting, before the
            // pixels are read.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            xui::drawSoftShadow(painter, QRectF(15, 15, 30, 30), 0);
        }
        // Starting at -1 lets the clear pixel at x = 8 count as an increase. Column 9 is clear as
        // well and needs the exception in the check; from column 10 on the alpha has to grow
        // strictly.
        int previous = -1;
        for (int x = 8; x < 15; ++x) {
            const QRgb pixel = image.pixel(x, 30);
            QCOMPARE(qRed(pixel) + qGreen(pixel) + qBlue(pixel), 0);
            QVERIFY2(qAlpha(pixel) > previous || (x == 9 && qAlpha(pixel) == 0),
                     qPrintable(QStringLiteral("x=%1 alpha=%2").arg(x).arg(qAlpha(pixel))));
            previous = qAlpha(pixel);
        }
        // Stacked fills do not simply add up: each one covers part of what still shows through.
        // Alphas 3, 6, 9, 12 and 15 leave about 0.835 of the background, which is an alpha near 42
        // and not their sum of 45.
        QCOMPARE(qAlpha(image.pixel(8, 30)), 0);
        QCOMPARE(qAlpha(image.pixel(9, 30)), 0); // the outermost ring has alpha 0
        // The innermost ring: five overlapping fills of alpha 3, 6, 9, 12 and 15.
        QVERIFY(qAbs(qAlpha(image.pixel(14, 30)) - 42) <= 3);
    }

    void squareConstruction()
    {
        // The equal minimum and maximum size further down mean that a layout cannot stretch the
        // square, which the fixed pixel positions in the other tests depend on.
        xui::SatBrightPicker square;
        QCOMPARE(square.size(), QSize(220, 220));
        QCOMPARE(square.minimumSize(), square.maximumSize());
        QCOMPARE(square.hueColor(), QColor(Qt::red));
        QCOMPARE(square.saturation(), 0.0);
        QCOMPARE(square.darkness(), 0.0);
        // Nothing has been painted yet, so the gradient still has to be built; the first paint
        // clears the flag, as gradient() checks.
        QVERIFY(square.isStale());
        const QCursor cursor = square.cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        // The hot spot is the middle of the 32 px pixmap, so the point picked is the one seen
        // through the clear centre of the ring.
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
        const QImage ring = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ring.size(), QSize(32, 32));
        QCOMPARE(qAlpha(ring.pixel(16, 16)), 0); // the centre stays clear
        // A black ring on a white one.
        QCOMPARE(qAlpha(ring.pixel(16, 8)), 255);
        QVERIFY(qRed(ring.pixel(16, 8)) < 160);
        // Going up from the centre, row 8 is in the black ring, row 6 in the white one and row 3
        // outside both. The limits on red are loose because antialiasing mixes the two rings where
        // they meet.
        QVERIFY(qAlpha(ring.pixel(16, 6)) > 0);
        QVERIFY(qRed(ring.pixel(16, 6)) > 200);
        QCOMPARE(qAlpha(ring.pixel(16, 3)), 0);
    }

    // White to the hue across the top, every column fading to black.
    void gradient()
    {
        xui::SatBrightPicker square;
        square.setHueColor(QColor(0, 128, 255));
        // Half and half puts the marker near pixel (110, 110), clear of the corners and of the
        // sample at (73, 146), so the checks below see the bare gradient.
        square.setSaturation(0.5);
        square.setDarkness(0.5);
        const QImage image = coloreditorcontrolsPainted(square);
        QVERIFY(!square.isStale());
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        // The last column is 219, and the blend is measured against 219 rather than 220, so the
        // pure hue is reached exactly at the edge.
        QCOMPARE(image.pixel(219, 0), qRgb(0, 128, 255));
        QCOMPARE(image.pixel(0, 219), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(219, 219), qRgb(0, 0, 0));
        // Column 73, row 146: t = 1/3 and 2/3 of 219.
        const QColor top(255 + int(std::lround((0 - 255) / 3.0)), 255 + int(std::lround((128 - 255) / 3.0)), 255);
        // The colour at the top of the column is rounded to whole channels before it is faded, and
        // the result is rounded again. Here the top is (170, 213, 255), and a third of that gives
        // (57, 71, 85).
        const QColor expected(int(std::lround(top.red() / 3.0)), int(std::lround(top.green() / 3.0)),
                              int(std::lround(top.blue() / 3.0)));
        QCOMPARE(QColor(image.pixel(73, 146)), expected);

        // A new hue shows only once the square is stale.
        square.setHueColor(Qt::green);
        // The corner keeps the old blue although the hue is already green, because the paint
        // reuses the gradient it has until markStale() asks for a new one.
        QCOMPARE(coloreditorcontrolsPainted(square).pixel(219, 0), qRgb(0, 128, 255));
        square.markStale();
        QCOMPARE(coloreditorcontrolsPainted(square).pixel(219, 0), qRgb(0, 255, 0));
    }

    // The hue is left at its default red. Light colours get a black marker and darker ones a white
    // marker; full red already counts as dark, although none of it is faded.
    void markerColour_data()
    {
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("darkness");
        QTest::addColumn<QColor>("marker");
        QTest::newRow("white corner") << 0.0 << 0.0 << QColor(Qt::black);
        QTest::newRow("pale") << 0.3 << 0.1 << QColor(Qt::black);
        QTest::newRow("pure red") << 1.0 << 0.0 << QColor(Qt::white);
        QTest::newRow("dark") << 0.2 << 0.8 << QColor(Qt::white);
        QTest::newRow("black") << 1.0 << 1.0 << QColor(Qt::white);
    }
    void markerColour()
    {
        QFETCH(double, saturation);
        QFETCH(double, darkness);
        QFETCH(QColor, marker);
        xui::SatBrightPicker square;
        square.setSaturation(saturation);
        square.setDarkness(darkness);
        QCOMPARE(square.markerColor(), marker);
        // The ring, 6 px from the marker's centre, pulls the square's colour
        // there towards the marker's.
        const QImage image = coloreditorcontrolsPainted(square);
        // Painting maps 0 to 1 onto pixels 0 to 219. For the row "pale", 0.3 and 0.1 give 65.7 and
        // 21.9, so the marker's centre is at (66, 22).
        const int bx = int(std::lround(219 * saturation));
        const int by = int(std::lround(219 * darkness));
        // Sampling on the side that faces the middle keeps the point inside the image: a centre at
        // 219 is sampled at 213, a centre at 0 at 6.
        const int ringX = bx >= 110 ? bx - 6 : bx + 6;
        // The sum of the three channel differences, from 0 for equal colours to 765 between black
        // and white.
        const auto distance = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        };
        // The colour the square would have at that point without a marker. The painted pixel must
        // be closer to the marker's colour than this one by more than 60.
        const QColor under = square.colorAt(ringX / 219.0, by / 219.0);
        QVERIFY2(distance(QColor(image.pixel(ringX, by)), marker) + 60 < distance(under, marker),
                 qPrintable(QColor(image.pixel(ringX, by)).name()));
    }

    // Presses at or beyond the edges store exactly 0 or 1; a press at the
    // stored position emits nothing.
    void squarePresses_data()
    {
        // A press is rounded to a whole pixel, clamped, and divided by the full 220, unlike
        // painting, which uses 219. So (109.6, 54.4) becomes pixel (110, 54) and stores 0.5 and 54
        // / 220.
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("darkness");
        QTest::newRow("top left") << QPointF(0, 0) << 0.0 << 0.0;
        QTest::newRow("beyond the top left") << QPointF(-30, -4) << 0.0 << 0.0;
        QTest::newRow("bottom right edge") << QPointF(220, 220) << 1.0 << 1.0;
        QTest::newRow("beyond the bottom right") << QPointF(400, 260) << 1.0 << 1.0;
        QTest::newRow("middle, rounded") << QPointF(109.6, 54.4) << 110 / 220.0 << 54 / 220.0;
    }
    void squarePresses()
    {
        QFETCH(QPointF, at);
        QFETCH(double, saturation);
        QFETCH(double, darkness);
        xui::SatBrightPicker square;
        // The start of 0.3 corresponds to pixel 66, which no row presses, so the first press is a
        // change in each row and must be reported once.
        square.setSaturation(0.3);
        square.setDarkness(0.3);
        QSignalSpy changed(&square, &xui::SatBrightPicker::changed);
        sendMouse(&square, QEvent::MouseButtonPress, Qt::LeftButton, at);
        QCOMPARE(changed.count(), 1);
        // QCOMPARE on doubles allows a tiny relative error, but that margin vanishes at zero, so
        // the rows that expect 0.0 pass with an exact zero alone.
        QCOMPARE(square.saturation(), saturation);
        QCOMPARE(square.darkness(), darkness);
        QVERIFY(square.isDragging());
        sendMouse(&square, QEvent::MouseButtonRelease, Qt::LeftButton, at);
        QVERIFY(!square.isDragging());
        sendMouse(&square, QEvent::MouseButtonPress, Qt::LeftButton, at);
        QCOMPARE(changed.count(), 1);
    }

    // The expected count is 1 after the press at (10, 10) and 2 after the move to (20, 30). The
    // move to (20.2, 29.8) rounds back to that pixel and adds nothing. The move to (40, 40) makes
    // 3, and the one after the release is ignored.
    void squareDrag()
    {
        xui::SatBrightPicker square;
        QSignalSpy changed(&square, &xui::SatBrightPicker::changed);
        sendMouse(&square, QEvent::MouseMove, Qt::NoButton, QPointF(50, 50));
        QCOMPARE(changed.count(), 0); // not pressed
        sendMouse(&square, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 10));
        sendMouse(&square, QEvent::MouseMove, Qt::LeftButton, QPointF(20, 30));
        sendMouse(&square, QEvent::MouseMove, Qt::LeftButton, QPointF(20.2, 29.8)); // the same pixel
        QCOMPARE(changed.count(), 2);
        QCOMPARE(square.saturation(), 20 / 220.0);
        QCOMPARE(square.darkness(), 30 / 220.0);
        // Stale only when the hue changes, never from the mouse.
        square.markStale();
        // The image is thrown away; the paint is needed for its side effect of clearing the stale
        // flag, so that a flag set by the next move would show.
        coloreditorcontrolsPainted(square);
        sendMouse(&square, QEvent::MouseMove, Qt::LeftButton, QPointF(40, 40));
        QVERIFY(!square.isStale());
        sendMouse(&square, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(40, 40));
        sendMouse(&square, QEvent::MouseMove, Qt::NoButton, QPointF(90, 90));
        QCOMPARE(changed.count(), 3);
    }

    // Other buttons do nothing and are not passed on.
    void otherButtonsAreSwallowed()
    {
        // The controls belong to this parent and are deleted with it. The spies are declared
        // later, so they are destroyed before the objects they watch.
        PressRecorder parent;
        auto *square = new xui::SatBrightPicker(&parent);
        auto *bar = new xui::HueSlider(&parent);
        bar->resize(35, 236);
        QSignalSpy squareChanged(square, &xui::SatBrightPicker::changed);
        QSignalSpy barChanged(bar, &xui::HueSlider::changed);
        for (QWidget *control : {static_cast<QWidget *>(square), static_cast<QWidget *>(bar)}) {
            sendMouse(control, QEvent::MouseButtonPress, Qt::RightButton, QPointF(100, 100));
            sendMouse(control, QEvent::MouseButtonPress, Qt::MiddleButton, QPointF(100, 100));
            // A move with the right button held must not start or continue a drag either.
            sendMouse(control, QEvent::MouseMove, Qt::RightButton, QPointF(20, 20));
        }
        QCOMPARE(parent.presses, 0);
        QCOMPARE(squareChanged.count(), 0);
        QCOMPARE(barChanged.count(), 0);
        QVERIFY(!square->isDragging());
        QVERIFY(!bar->isDragging());
    }

    // The strip has 220 rows in a bar 236 px high, which leaves 8 px above and below. Other tests
    // use the same height, so that one row is 1 / 220 of the range.
    void hueBar()
    {
        xui::HueSlider bar;
        QCOMPARE(bar.minimumWidth(), 35);
        QCOMPARE(bar.maximumWidth(), 35);
        bar.resize(35, 236);
        bar.show(); // a hidden widget gets its resize event when shown
        const QImage strip = bar.barPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(strip.size(), QSize(19, 220));
        // Hue 0 and hue 360 are the same red, so the first and last rows agree; the 220 rows span
        // the circle in 219 steps.
        QCOMPARE(QColor(strip.pixel(9, 0)), QColor(Qt::red));
        QCOMPARE(QColor(strip.pixel(9, 219)), QColor(Qt::red));
        // Row 73 of 219 steps: hue 73 x 360 / 219 = 120, green.
        QCOMPARE(QColor(strip.pixel(9, 73)), QColor(Qt::green));
        // A short bar still has 32 rows.
        bar.resize(35, 30);
        // With 8 px off at each end a height of 30 would leave 14 rows, well under the minimum of
        // 32.
        QCoreApplication::processEvents();
        QCOMPARE(bar.barPixmap().height(), 32);
    }

    // The position is the rounded distance from the bar's top at y = 8, held between 0 and 219 and
    // divided by 220. So 117.5 gives 110 / 220, and the largest result is 219 / 220: unlike the
    // square, the bar does not reach 1.
    void hueBarPresses_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("position");
        QTest::newRow("above the bar") << -20.0 << 0.0;
        QTest::newRow("bar top") << 8.0 << 0.0;
        QTest::newRow("one down") << 9.0 << 1 / 220.0;
        QTest::newRow("rounded") << 117.5 << 110 / 220.0;
        QTest::newRow("bar bottom") << 227.0 << 219 / 220.0;
        QTest::newRow("below the bar") << 400.0 << 219 / 220.0;
    }
    void hueBarPresses()
    {
        QFETCH(double, y);
        QFETCH(double, position);
        xui::HueSlider bar;
        bar.resize(35, 236);
        bar.setHuePosition(0.5);
        QSignalSpy changed(&bar, &xui::HueSlider::changed);
        sendMouse(&bar, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(17, y));
        QCOMPARE(bar.huePosition(), position);
        // The bar starts at 0.5, and the row "rounded" lands on exactly that position, so it is
        // the one press that must not be reported.
        QCOMPARE(changed.count(), qFuzzyCompare(position, 0.5) ? 0 : 1);
        // Row 50 is 42 px below the bar's top. The move after the release, at y = 90, has to leave
        // that value alone.
        sendMouse(&bar, QEvent::MouseMove, Qt::LeftButton, QPointF(17, 50));
        QCOMPARE(bar.huePosition(), 42 / 220.0);
        sendMouse(&bar, QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(17, 50));
        sendMouse(&bar, QEvent::MouseMove, Qt::NoButton, QPointF(17, 90));
        QCOMPARE(bar.huePosition(), 42 / 220.0);
    }

    // The two pointers sit at the position, in textTertiary, beside the bar.
    void hueBarPainting()
    {
        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QString::fromLatin1(id));
            xui::HueSlider bar;
            bar.resize(35, 236);
            bar.setHuePosition(0.5);
            const QImage image = coloreditorcontrolsPainted(bar);
            const QColor pointer = c(theme::current()->textTertiary);
            // A position of 0.5 is 110 rows down a strip of 220. The bar starts 8 px lower in the
            // widget, so the rows sampled beside it are around 117 and 118.
            const int f = 110;
            QVERIFY(nearColour(image.pixel(3, f + 7), pointer, 30));
            QVERIFY(nearColour(image.pixel(29, f + 7), pointer, 30));
            QCOMPARE(qAlpha(image.pixel(0, 40)), 0); // no pointer elsewhere
            QCOMPARE(qAlpha(image.pixel(34, 40)), 0);
            // The bar itself: red at its top, cyan half-way.
            QCOMPARE(QColor(image.pixel(17, 8)), QColor(Qt::red));
            // Row 110 of 219 steps has hue 180.8, slightly past cyan, hence a tolerance instead of
            // an exact match.
            QVERIFY(nearColour(image.pixel(17, 8 + 110), QColor(Qt::cyan), 12));
        }
    }

    void numericFieldShape()
    {
        xui::ColorValueField field(255);
        QCOMPARE(field.size(), QSize(60, 28));
        QCOMPARE(field.minimumSize(), field.maximumSize());
        QCOMPARE(field.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(field.font(), typography::bodySmall());
        QCOMPARE(field.maximumDigits(), 3);
        // This is Qt's default length, and there is no validator either: typing is not restricted,
        // and the text is put right once the edit ends. A validator would also keep QLineEdit from
        // reporting Return on text it rejects.
        QCOMPARE(field.maxLength(), 32767);
        QVERIFY(!field.validator());
        QCOMPARE(field.styleSheet(), expectedFieldSheet());
        // The field already exists when the theme changes, so this checks that it restyles itself.
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(field.styleSheet(), expectedFieldSheet());
        // The digit limit is the number of digits in the maximum: 3 for 100 and 255, 1 for 9.
        QCOMPARE(xui::ColorValueField(100).maximumDigits(), 3);
        QCOMPARE(xui::ColorValueField(9).maximumDigits(), 1);
    }

    // Characters that are not digits are dropped, the rest is cut to the digit limit, and the
    // number is then held to the maximum. The row "letters inside" fixes that order: 1234 is cut
    // to 123, whereas limiting it first would give 255. Text without digits becomes 0.
    void numericCleaning_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("letters inside") << 255 << QStringLiteral("12a34") << QStringLiteral("123");
        QTest::newRow("over the maximum") << 255 << QStringLiteral("999") << QStringLiteral("255");
        QTest::newRow("empty") << 255 << QString() << QStringLiteral("0");
        QTest::newRow("lone minus") << 255 << QStringLiteral("-") << QStringLiteral("0");
        // The minus sign is dropped like a letter, so the result is 12 and not a negative number
        // raised to 0.
        QTest::newRow("negative") << 255 << QStringLiteral("-12") << QStringLiteral("12");
        QTest::newRow("leading zeros") << 255 << QStringLiteral("007") << QStringLiteral("7");
        QTest::newRow("spaces") << 100 << QStringLiteral(" 4 2 ") << QStringLiteral("42");
        QTest::newRow("three digits only") << 100 << QStringLiteral("1000") << QStringLiteral("100");
        QTest::newRow("hue 360") << 360 << QStringLiteral("360") << QStringLiteral("360");
        QTest::newRow("hue 361") << 360 << QStringLiteral("361") << QStringLiteral("360");
        // Arabic-Indic digits count as digits and are written back as ASCII ones.
        QTest::newRow("other script") << 255 << QStringLiteral(u"\u0661\u0662\u0663") << QStringLiteral("123");
        QTest::newRow("no digits") << 255 << QStringLiteral("red") << QStringLiteral("0");
    }
    void numericCleaning()
    {
        QFETCH(int, maximum);
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        xui::ColorValueField field(maximum);
        QSignalSpy edited(&field, &xui::ColorValueField::valueEdited);
        finishEditing(&field, typed);
        QCOMPARE(field.text(), cleaned);
        // QLineEdit answers Return with two signals of its own, returnPressed and editingFinished,
        // yet the edit must be reported once.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(field.value(), cleaned.toInt());

        // Unchanged text still reports the edit.
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(edited.count(), 2);
    }

    // An arrow key works on the number the text stands for, then keeps the result between 0 and
    // the maximum. So "abc" counts as 0 and goes up to 1, an empty text stays at 0, and 900 ends
    // at 255.
    void numericArrows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << QStringLiteral("41") << int(Qt::Key_Up) << QStringLiteral("42");
        QTest::newRow("down") << QStringLiteral("41") << int(Qt::Key_Down) << QStringLiteral("40");
        QTest::newRow("up at the maximum") << QStringLiteral("255") << int(Qt::Key_Up) << QStringLiteral("255");
        QTest::newRow("down at zero") << QStringLiteral("0") << int(Qt::Key_Down) << QStringLiteral("0");
        QTest::newRow("up on text") << QStringLiteral("abc") << int(Qt::Key_Up) << QStringLiteral("1");
        QTest::newRow("down on empty") << QString() << int(Qt::Key_Down) << QStringLiteral("0");
        QTest::newRow("up above the maximum") << QStringLiteral("900") << int(Qt::Key_Up) << QStringLiteral("255");
    }
    void numericArrows()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, result);
        xui::ColorValueField field(255);
        field.setText(text);
        // Both spies come after setText(), so the starting text is not counted. The edit is
        // reported once even at a limit, where the number does not move.
        QSignalSpy edited(&field, &xui::ColorValueField::valueEdited);
        QSignalSpy textChanged(&field, &QLineEdit::textChanged);
        QTest::keyClick(&field, Qt::Key(key));
        QCOMPARE(field.text(), result);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(textChanged.count(), 0); // written with the signals blocked
    }

    // Losing the focus cleans the text and passes the event on.
    void numericFocusOut()
    {
        QWidget window;
        auto *field = new xui::ColorValueField(100, &window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        // Qt gives a widget the keyboard focus only in an active window, so moving the focus
        // before this point would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        // The letter gets into the field because typing is unrestricted. On leaving, "x150" loses
        // it, and 150 is lowered to the maximum of 100.
        QTest::keyClicks(field, QStringLiteral("x150"));
        QSignalSpy edited(field, &xui::ColorValueField::valueEdited);
        other->setFocus();
        QCOMPARE(field->text(), QStringLiteral("100"));
        QVERIFY(!field->hasFocus());
        // Leaving the field may report the edit or not; what must not happen is a second report
        // for the same loss of focus.
        QVERIFY(edited.count() <= 1);
    }

    void hexField()
    {
        xui::HexField field;
        QCOMPARE(field.placeholderText(), QStringLiteral("RRGGBB"));
        QCOMPARE(field.maxLength(), 6);
        QCOMPARE(field.font(), typography::bodySmall());
        QCOMPARE(field.styleSheet(), expectedFieldSheet());
        field.setText(QStringLiteral("12345678"));
        // QLineEdit cuts text set from code to maxLength as well, so the first six characters
        // remain.
        QCOMPARE(field.text(), QStringLiteral("123456"));
    }

    // The samples have at most six characters, because the field would cut longer ones before
    // cleaning them. A number sign uses up one of the six, which is why its row holds five hex
    // digits.
    void hexCleaning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("number sign") << QStringLiteral("#1A2B3") << QStringLiteral("1A2B3");
        QTest::newRow("space inside") << QStringLiteral("1a 2b3") << QStringLiteral("1a2b3");
        // Without a hex digit the result is empty, where a number field would fall back to 0.
        QTest::newRow("not hex") << QStringLiteral("ghijkl") << QString();
        QTest::newRow("case kept") << QStringLiteral("aBcDeF") << QStringLiteral("aBcDeF");
        // Only ASCII hex digits are kept: the Arabic-Indic one is dropped, not translated as in a
        // number field.
        QTest::newRow("other script digits") << QStringLiteral(u"\u0661ff00") << QStringLiteral("ff00");
    }
    void hexCleaning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QCOMPARE(xui::HexField::cleaned(typed), cleaned);
        xui::HexField field;
        QSignalSpy edited(&field, &xui::HexField::valueEdited);
        finishEditing(&field, typed);
        QCOMPARE(field.text(), cleaned);
        QCOMPARE(edited.count(), 1);
        // The function limits the length by itself, so text that never went through a field also
        // comes out with at most six digits.
        QCOMPARE(xui::HexField::cleaned(QStringLiteral("1a2b3c4d")), QStringLiteral("1a2b3c"));
    }

    void hexFocusOutCleansSilently()
    {
        QWidget window;
        auto *field = new xui::HexField(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("#ff00z"));
        // Nothing is cleaned while the user types; the number sign and the z stay until the focus
        // leaves.
        QCOMPARE(field->text(), QStringLiteral("#ff00z"));
        other->setFocus();
        QCOMPARE(field->text(), QStringLiteral("ff00"));
    }

    // Disabled: insetBg and textMuted; focused: a 2 px accent border; the
    // channel letter in textMuted at the right end.
    void fieldLooks()
    {
        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QString::fromLatin1(id));
            const theme::Theme *t = theme::current();
            QWidget window;
            // This field stays at the window's origin and is 28 px high; the disabled one starts
            // at y = 40. Both thus show in a single grab without overlapping.
            auto *focused = new xui::ColorValueField(255, &window);
            focused->setText(QStringLiteral("128"));
            focused->setCaption(QStringLiteral("R"));
            auto *disabled = new xui::ColorValueField(255, &window);
            disabled->setText(QStringLiteral("12"));
            disabled->move(0, 40);
            disabled->setEnabled(false);
            window.resize(80, 80);
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            focused->setFocus();
            QCoreApplication::processEvents();
            const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Row 1 is the second pixel of the top edge, so it has the accent colour only if the
            // border is 2 px wide. The id passed as the message names the theme that failed.
            QVERIFY2(nearColour(image.pixel(30, 1), testsupport::accentColour(), 30), id);
            QVERIFY2(nearColour(image.pixel(45, 40 + 5), c(t->insetBg), 6), id);
            // Rows 48 to 59 of the window are rows 8 to 19 of the disabled field. Antialiased text
            // has few pure pixels, so the area is searched for the colour rather than one pixel
            // compared.
            const QImage digits = image.copy(10, 48, 25, 12);
            QVERIFY2(testsupport::showsColour(digits, c(t->textMuted), 40), id);
            const QImage letter = image.copy(40, 8, 14, 12);
            QVERIFY2(testsupport::showsColour(letter, c(t->textMuted), 40), id);
        }
    }
};

// Supplies a main() that creates the QApplication widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestColorEditorControls)
#include "tst_coloreditorcontrols.moc"
