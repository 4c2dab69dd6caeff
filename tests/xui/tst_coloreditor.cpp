/*
 * Tests the colour editor through its child widgets: keys typed into the value and hex fields, and
 * mouse presses on the saturation/brightness square and the hue bar. Each test makes a fresh
 * Editor, sets a starting colour without a signal, performs an edit, then checks the colour, the
 * number of colorChanged signals and what the other controls show. The recurring rule is that the
 * controls describe one colour however it was entered, and that rounding in the percentage fields
 * must not feed back into it.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/coloreditor.h"
#include "xui/coloreditor_p.h"
#include "xui/coloreditorcontrols_p.h"

using testsupport::named;

using testsupport::nearColour;
using Impl = xui::ColorEditor::Impl;

namespace {

// Bundles an editor with its inner Impl and a signal spy. The member order matters: editor must be
// built before the two that refer to it, and it is destroyed after them.
struct Editor {
    xui::ColorEditor editor;
    // Null if the editor has no such child; construction() checks this before using it.
    Impl *impl = editor.findChild<Impl *>();
    QSignalSpy changed{&editor, &xui::ColorEditor::colorChanged};

    // The order is hue, saturation, brightness, red, green, blue, hex. grey() compares texts()
    // with a list in this order, so changing it here means changing it there.
    QList<QLineEdit *> fields() const
    {
        return {named<xui::ColorValueField>(impl, "ColorEditorHue"),
                named<xui::ColorValueField>(impl, "ColorEditorSaturation"),
                named<xui::ColorValueField>(impl, "ColorEditorBrightness"),
                named<xui::ColorValueField>(impl, "ColorEditorRed"),
                named<xui::ColorValueField>(impl, "ColorEditorGreen"),
                named<xui::ColorValueField>(impl, "ColorEditorBlue"),
                named<xui::HexField>(impl, "ColorEditorHex")};
    }
    QStringList texts() const
    {
        QStringList result;
        for (QLineEdit *field : fields())
            result << field->text();
        return result;
    }
    // Replaces a field's text as a person would and presses Return.
    void type(QLineEdit *field, const QString &text)
    {
        // With the old text selected, the first key replaces it; otherwise the new digits would be
        // added to the old ones.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Returns an invalid colour when nothing was emitted, so comparing it with a real colour also
    // proves that a signal came.
    QColor lastEmitted() const { return changed.isEmpty() ? QColor() : changed.last().at(0).value<QColor>(); }
};

// Sends a left press and release straight to the widget, without going through the window system.
// sendEvent() returns after delivery, so the events can live on the stack.
void press(QWidget *widget, const QPoint &at)
{
    QMouseEvent down(QEvent::MouseButtonPress, at, widget->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    // The last two button arguments are the one that changed and those still held, hence NoButton
    // on release.
    QMouseEvent up(QEvent::MouseButtonRelease, at, widget->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
}

} // namespace

class TestColorEditor : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each test function and data row, so they all start from the light theme.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void construction()
    {
        Editor e;
        QVERIFY(e.impl);
        QCOMPARE(e.impl->parentWidget(), &e.editor);
        QCOMPARE(e.editor.size(), QSize(339, 268));
        // Equal limits mean the editor has a fixed size.
        QCOMPARE(e.editor.minimumSize(), e.editor.maximumSize());
        QCOMPARE(e.impl->size(), QSize(339, 268));
        // The editor reports white before a colour is set, although its fields are still blank.
        QCOMPARE(e.editor.color(), QColor(Qt::white));
        // The fields stay empty until the first colour arrives.
        for (const QString &text : e.texts())
            QVERIFY(text.isEmpty());
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->maximum(), 360);
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation")->maximum(), 100);
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorBrightness")->maximum(), 100);
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorRed")->maximum(), 255);
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorBlue")->maximum(), 255);
    }

    void geometry()
    {
        Editor e;
        e.editor.show();
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->geometry(), QRect(10, 10, 220, 220));
        // The bar reaches 8 px beyond the square at top and bottom: it starts at y 2 instead of 10
        // and is 236 high instead of 220. Its 220 rows of hue thus line up with the square, and
        // hueBar() adds the same 8.
        QCOMPARE(named<xui::HueSlider>(e.impl, "ColorEditorHueBar")->geometry(), QRect(232, 2, 35, 236));
        QCOMPARE(e.impl->previewRect(), QRect(268, 10, 60, 34));
        // The fields stand 28 px apart in two groups: hue, saturation and brightness from 56 to
        // 140, then, after a gap of 13, red, green and blue from 153 to 237.
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->geometry(), QRect(268, 56, 60, 28));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation")->geometry(), QRect(268, 84, 60, 28));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorBrightness")->geometry(), QRect(268, 112, 60, 28));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorRed")->geometry(), QRect(268, 153, 60, 28));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorGreen")->geometry(), QRect(268, 181, 60, 28));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorBlue")->geometry(), QRect(268, 209, 60, 28));
        // Ends at 240 + 28 = 268, the editor's full height.
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->geometry(), QRect(10, 240, 220, 28));
    }

    void setColorIsSilentAndOpaque_data()
    {
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("stored");
        QTest::newRow("half transparent") << QColor(10, 200, 30, 128) << QColor(10, 200, 30);
        QTest::newRow("invalid") << QColor() << QColor(Qt::white);
        // QColor equality also compares the colour model, so an HSV colour does not equal its RGB
        // twin. The expected value goes through rgb() because setColor() stores RGB.
        QTest::newRow("held as hsv") << QColor::fromHsv(200, 100, 150) << QColor(QColor::fromHsv(200, 100, 150).rgb());
    }
    void setColorIsSilentAndOpaque()
    {
        QFETCH(QColor, given);
        QFETCH(QColor, stored);
        Editor e;
        // Moves the editor off its initial white, so that the invalid row, which must end at
        // white, cannot pass by doing nothing.
        e.editor.setColor(Qt::black);
        e.editor.setColor(given);
        QCOMPARE(e.editor.color(), stored);
        QCOMPARE(e.editor.color().alpha(), 255);
        QCOMPARE(e.changed.count(), 0);
        // name() gives "#rrggbb"; the field shows the digits in upper case without the "#".
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(), stored.name().mid(1).toUpper());
    }

    void grey()
    {
        Editor e;
        e.editor.setColor(QColor(128, 128, 128));
        // QColor reports hue -1 for a grey, which must show as 0. Brightness is 128 * 100 / 255 =
        // 50.2, shown as 50.
        QCOMPARE(e.texts(),
                 (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("128"),
                              QStringLiteral("128"), QStringLiteral("128"), QStringLiteral("808080")}));
        QCOMPARE(named<xui::HueSlider>(e.impl, "ColorEditorHueBar")->huePosition(), 0.0);
        // With no hue of its own, a grey makes the square use hue 0, which is red.
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->hueColor(), QColor(Qt::red));
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->saturation(), 0.0);
        // Darkness runs the other way from brightness and keeps the 8-bit value: 1 - 128 / 255,
        // about 0.498, not the 0.5 that the rounded percentage would give.
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->darkness(), 1.0 - 128 / 255.0);
        QVERIFY(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->isStale());
    }

    void saturationField()
    {
        Editor e;
        e.editor.setColor(QColor(40, 90, 200));
        e.type(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation"), QStringLiteral("80"));
        QCOMPARE(e.changed.count(), 1);
        // 80 percent of 255 is 204, and 204 * 100 / 255 is 80 again, so the field still reads what
        // was typed.
        QCOMPARE(e.lastEmitted().hsvSaturation(), 204);
        QCOMPARE(e.lastEmitted(), e.editor.color());
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation")->text(), QStringLiteral("80"));
        // The other channels of the colour stay; RGB follows.
        QCOMPARE(e.editor.color().toHsv().hsvHue(), QColor(40, 90, 200).toHsv().hsvHue());
        // Brightness is the largest channel, here the 200 of blue, and a saturation edit must not
        // move it.
        QCOMPARE(e.editor.color().value(), 200);
        const QColor rgb = e.editor.color().toRgb();
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorRed")->text(), QString::number(rgb.red()));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorGreen")->text(), QString::number(rgb.green()));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorBlue")->text(), QString::number(rgb.blue()));
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(), rgb.name().mid(1).toUpper());
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->saturation(), 204 / 255.0);
    }

    void rgbField()
    {
        Editor e;
        e.editor.setColor(QColor(10, 20, 30));
        e.type(named<xui::ColorValueField>(e.impl, "ColorEditorGreen"), QStringLiteral("250"));
        QCOMPARE(e.changed.count(), 1);
        QCOMPARE(e.editor.color(), QColor(10, 250, 30));
        // 10, 250 and 30 are 0A, FA and 1E.
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(), QStringLiteral("0AFA1E"));
        const QColor hsv = QColor(10, 250, 30).toHsv();
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->text(), QString::number(hsv.hsvHue()));
        // The hue is 60 * (2 + (30 - 10) / 240) = 125, so the marker sits at 125 / 360, about 0.35
        // of the way down.
        QCOMPARE(named<xui::HueSlider>(e.impl, "ColorEditorHueBar")->huePosition(), hsv.hsvHue() / 360.0);
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->hueColor(),
                 QColor::fromHsv(hsv.hsvHue(), 255, 255).toRgb());
    }

    void hexField()
    {
        Editor e;
        e.editor.setColor(QColor(1, 2, 3));
        e.type(named<xui::HexField>(e.impl, "ColorEditorHex"), QStringLiteral("ff0000"));
        // returnPressed and then editingFinished: the same colour twice.
        QCOMPARE(e.changed.count(), 2);
        QCOMPARE(e.changed.at(0).at(0).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(e.changed.at(1).at(0).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(), QStringLiteral("FF0000"));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorRed")->text(), QStringLiteral("255"));

        // Three digits are not taken as a colour: no signal comes, the editor keeps its red, and
        // the text stays as typed for the user to finish, not even turned to upper case.
        e.type(named<xui::HexField>(e.impl, "ColorEditorHex"), QStringLiteral("fff"));
        QCOMPARE(e.changed.count(), 2);
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(), QStringLiteral("fff"));
        QCOMPARE(e.editor.color(), QColor(255, 0, 0));
    }

    void arrowsEmitEvenAtTheLimit()
    {
        Editor e;
        e.editor.setColor(QColor(255, 0, 0));
        // Red is already at 255, so the step is clamped and the colour stays, yet colorChanged is
        // still emitted. Listeners must cope with a repeat of the same colour.
        QTest::keyClick(named<xui::ColorValueField>(e.impl, "ColorEditorRed"), Qt::Key_Up);
        QCOMPARE(e.changed.count(), 1);
        QCOMPARE(e.editor.color(), QColor(255, 0, 0));
        QTest::keyClick(named<xui::ColorValueField>(e.impl, "ColorEditorRed"), Qt::Key_Down);
        QCOMPARE(e.changed.count(), 2);
        QCOMPARE(e.editor.color(), QColor(254, 0, 0));
    }

    // Hue 360 is the red of hue 0: the colour stays valid, the field reads 0
    // and the bar goes to the top, where that red is.
    void hue360WrapsToZero_data()
    {
        QTest::addColumn<bool>("byArrow");
        QTest::newRow("typed") << false;
        QTest::newRow("stepped up from 359") << true;
    }
    void hue360WrapsToZero()
    {
        QFETCH(bool, byArrow);
        Editor e;
        // One step below the wrap, so that a single Up key reaches 360.
        e.editor.setColor(QColor::fromHsv(359, 255, 255));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->text(), QStringLiteral("359"));
        if (byArrow)
            QTest::keyClick(named<xui::ColorValueField>(e.impl, "ColorEditorHue"), Qt::Key_Up);
        else
            e.type(named<xui::ColorValueField>(e.impl, "ColorEditorHue"), QStringLiteral("360"));
        // The wrap counts as one edit; rewriting the field from 360 to 0 must not emit a second
        // time.
        QCOMPARE(e.changed.count(), 1);
        // QColor accepts hues up to 359, so passing 360 on unwrapped would give an invalid colour.
        QVERIFY(e.lastEmitted().isValid());
        QCOMPARE(e.lastEmitted().rgb(), qRgb(255, 0, 0));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->text(), QStringLiteral("0"));
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(), QStringLiteral("FF0000"));
        QCOMPARE(named<xui::HueSlider>(e.impl, "ColorEditorHueBar")->huePosition(), 0.0);
    }

    // Confirming any field without changing it leaves the colour and every
    // field exactly as they were, whichever way the colour came in.
    void noDriftThroughTheFields_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("via");
        const QList<QColor> colours = {QColor(18, 52, 86),    QColor(1, 2, 3),     QColor(255, 254, 253),
                                       QColor(128, 128, 128), QColor(0, 0, 0),     QColor(255, 255, 255),
                                       QColor(201, 13, 77),   QColor(7, 199, 141), QColor(250, 128, 114)};
        for (const QColor &colour : colours) {
            // Nine colours by four ways of entering them give 36 rows, each named like "#123456
            // via hex".
            for (const char *via : {"setColor", "hex", "rgb", "saturation"}) {
                QTest::addRow("%s via %s", qPrintable(colour.name()), via) << colour << QString::fromLatin1(via);
            }
        }
    }
    void noDriftThroughTheFields()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, via);
        Editor e;
        // The typed routes start from black, so the fields have known contents before the colour
        // is entered through them.
        e.editor.setColor(via == QLatin1String("setColor") ? colour : QColor(Qt::black));
        if (via == QLatin1String("hex")) {
            e.type(named<xui::HexField>(e.impl, "ColorEditorHex"), colour.name().mid(1));
        } else if (via == QLatin1String("rgb")) {
            // Each entry must leave the two other channels alone, or the finished colour would not
            // match.
            e.type(named<xui::ColorValueField>(e.impl, "ColorEditorRed"), QString::number(colour.red()));
            e.type(named<xui::ColorValueField>(e.impl, "ColorEditorGreen"), QString::number(colour.green()));
            e.type(named<xui::ColorValueField>(e.impl, "ColorEditorBlue"), QString::number(colour.blue()));
        } else if (via == QLatin1String("saturation")) {
            e.editor.setColor(colour);
            // An HSV edit: the colour then holds exactly the entered saturation.
            e.type(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation"), QStringLiteral("37"));
        }
        // The saturation route changes the colour on purpose, so there is nothing to compare with
        // the given one.
        if (via != QLatin1String("saturation"))
            QCOMPARE(e.editor.color().rgb(), colour.rgb());

        const QColor before = e.editor.color();
        const QStringList texts = e.texts();
        // The percentages are coarser than the 8-bit values behind them. For #123456 the
        // brightness 86 shows as 34, and 34 percent is 86.7, which rounds to 87, so a field that
        // wrote its shown value back would shift the colour. Further rounds catch errors that
        // build up.
        for (int round = 0; round < 3; ++round) {
            for (QLineEdit *field : e.fields()) {
                QTest::keyClick(field, Qt::Key_Return);
                // Checked after each key press, so a failure points at the first field that
                // disturbed something.
                QCOMPARE(e.texts(), texts);
                QCOMPARE(e.editor.color(), before);
            }
        }
        // Confirming still emits. On the setColor route nothing was emitted before the loop, so an
        // empty spy would give an invalid colour and fail here.
        QCOMPARE(e.lastEmitted(), before);
    }

    // Whatever the fields show, the hex, RGB and HSV fields describe one colour.
    void fieldsAgree_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("hue") << QStringLiteral("hue") << QStringLiteral("200");
        QTest::newRow("saturation") << QStringLiteral("saturation") << QStringLiteral("33");
        QTest::newRow("brightness") << QStringLiteral("brightness") << QStringLiteral("71");
        QTest::newRow("blue") << QStringLiteral("blue") << QStringLiteral("3");
        QTest::newRow("hex") << QStringLiteral("hex") << QStringLiteral("3c9a5f");
    }
    void fieldsAgree()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        Editor e;
        // A colour with a clear hue, so a change to saturation or brightness has a hue to keep.
        e.editor.setColor(QColor(120, 60, 200));
        // The cast in the last branch gives the conditional a common type; ColorValueField and
        // HexField pointers do not convert to each other.
        QLineEdit *target =
            field == QLatin1String("hue")          ? named<xui::ColorValueField>(e.impl, "ColorEditorHue")
            : field == QLatin1String("saturation") ? named<xui::ColorValueField>(e.impl, "ColorEditorSaturation")
            : field == QLatin1String("brightness") ? named<xui::ColorValueField>(e.impl, "ColorEditorBrightness")
            : field == QLatin1String("blue")       ? named<xui::ColorValueField>(e.impl, "ColorEditorBlue")
                                             : static_cast<QLineEdit *>(named<xui::HexField>(e.impl, "ColorEditorHex"));
        e.type(target, text);
        // Rebuilds the colour from the three RGB fields alone, to compare with the stored colour
        // and with the hex field.
        const QColor shown(named<xui::ColorValueField>(e.impl, "ColorEditorRed")->text().toInt(),
                           named<xui::ColorValueField>(e.impl, "ColorEditorGreen")->text().toInt(),
                           named<xui::ColorValueField>(e.impl, "ColorEditorBlue")->text().toInt());
        QCOMPARE(shown.rgb(), e.editor.color().rgb());
        // The field leaves out the "#" that fromString() needs to read hex digits.
        QCOMPARE(QColor::fromString(QLatin1Char('#') + named<xui::HexField>(e.impl, "ColorEditorHex")->text()).rgb(),
                 shown.rgb());
        const QColor hsv = e.editor.color().toHsv();
        // Turns the -1 that QColor reports for greys into the 0 shown in the field.
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->text().toInt(), qMax(hsv.hsvHue(), 0));
        // The same rounding as the fields use. A typed brightness of 71, for example, is 181 of
        // 255, and 181 * 100 / 255 = 70.98 reads 71 again.
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation")->text().toInt(),
                 qRound(hsv.hsvSaturation() * 100 / 255.0));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorBrightness")->text().toInt(),
                 qRound(hsv.value() * 100 / 255.0));
    }

    void square()
    {
        Editor e;
        e.editor.setColor(QColor::fromHsv(240, 255, 255));
        // 132 of 220 across, 44 of 220 down.
        press(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare"), QPoint(132, 44));
        QCOMPARE(e.changed.count(), 1);
        // 132 / 220 is 0.6, giving s = 153. Down the square brightness falls, so 44 / 220 = 0.2
        // leaves 0.8 and v = 204.
        const int s = qRound(255 * 132 / 220.0);
        const int v = qRound((1 - 44 / 220.0) * 255);
        QCOMPARE(e.editor.color(), QColor::fromHsv(240, s, v));
        // The markers snap to whole 8-bit steps and the square is drawn afresh.
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->saturation(), s / 255.0);
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->darkness(), 1 - v / 255.0);
        QVERIFY(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->isStale());
        // 153 * 100 / 255 = 60.
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorSaturation")->text(),
                 QString::number(qRound(s * 100 / 255.0)));
        QCOMPARE(named<xui::HexField>(e.impl, "ColorEditorHex")->text(),
                 QColor::fromHsv(240, s, v).toRgb().name().mid(1).toUpper());
    }

    void hueBar()
    {
        Editor e;
        // Starts at hue 0 with full saturation and brightness; the press should change the hue and
        // leave those two at 255.
        e.editor.setColor(QColor(255, 0, 0));
        // 55 of 220 rows down the bar: a quarter of the way, 90 degrees.
        press(named<xui::HueSlider>(e.impl, "ColorEditorHueBar"), QPoint(17, 8 + 55));
        // One signal for press and release together: the release at the same spot adds none.
        QCOMPARE(e.changed.count(), 1);
        QCOMPARE(e.editor.color(), QColor::fromHsv(90, 255, 255));
        QCOMPARE(named<xui::ColorValueField>(e.impl, "ColorEditorHue")->text(), QStringLiteral("90"));
        QCOMPARE(named<xui::HueSlider>(e.impl, "ColorEditorHueBar")->huePosition(), 0.25);
        QCOMPARE(named<xui::SatBrightPicker>(e.impl, "ColorEditorSquare")->hueColor(),
                 QColor::fromHsv(90, 255, 255).toRgb());
        // The same place again changes nothing.
        press(named<xui::HueSlider>(e.impl, "ColorEditorHueBar"), QPoint(17, 8 + 55));
        QCOMPARE(e.changed.count(), 1);
    }

    void onScreen()
    {
        xui::ColorEditor editor;
        editor.setColor(QColor(46, 139, 87));
        const testsupport::Grabs grabs = testsupport::saveGrabs(&editor, QStringLiteral("editor"));
        // The preview and the square show the chosen colour itself, so the same values must appear
        // under both themes.
        for (const QImage *image : {&grabs.light, &grabs.dark}) {
            // The middle of the 60 by 34 preview at (268, 10).
            QVERIFY(nearColour(image->pixel(268 + 30, 10 + 17), QColor(46, 139, 87), 3));
            // The square's top right corner shows the pure hue.
            QVERIFY(nearColour(image->pixel(10 + 219, 10 + 1),
                               QColor::fromHsv(QColor(46, 139, 87).toHsv().hsvHue(), 255, 255), 12));
        }
        // This point lies right of the hex field, which ends at x 229, and below the blue field,
        // which ends at y 236. It therefore shows bare background, which must differ between the
        // themes.
        QVERIFY(grabs.light.pixel(300, 260) != grabs.dark.pixel(300, 260));
    }
};

// Supplies main() and runs the slots above; the moc include must follow the class because Q_OBJECT
// is used inside this .cpp file.
QTEST_MAIN(TestColorEditor)
#include "tst_coloreditor.moc"
