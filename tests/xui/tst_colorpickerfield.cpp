/*
 * Tests the colour swatch field and the popup it opens, through real presses on the screen. A Host
 * window puts a field at a chosen point, leftPress() opens the popup, and openPopup() finds it
 * among the top-level widgets, since it has no parent. Edits are then made in the popup's inner
 * controls and checked on the field, which must report a colour only when its RGB value differs.
 * Popups delete themselves after closing, so cleanup() closes leftovers and runs the pending
 * deletions before the next test starts.
 */
#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "i18n/i18n.h"
#include "platform/platform.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/coloreditor.h"
#include "xui/coloreditor_p.h"
#include "xui/coloreditorcontrols_p.h"
#include "xui/colorpickerfield.h"

using testsupport::named;

using testsupport::nearColour;

namespace {

using testsupport::c;

// The area without taskbars and panels. Placement is measured against this rectangle, not the full
// screen.
QRect screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Returns the popup only when exactly one is visible, and null for none or several. Hidden ones
// are skipped because a closed popup can stay in the list until its deferred deletion has run.
xui::ColorPickerPopup *openPopup()
{
    const QList<xui::ColorPickerPopup *> popups = [] {
        QList<xui::ColorPickerPopup *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *popup = qobject_cast<xui::ColorPickerPopup *>(widget); popup && popup->isVisible())
                found << popup;
        return found;
    }();
    return popups.size() == 1 ? popups.first() : nullptr;
}

// The point (18, 18) is the centre of the 36 px swatch. The release completes the click, so no
// button is left pressed for the steps that follow.
void leftPress(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(18, 18));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(18, 18));
}

// Records the presses that reach it.
class ColorpickerfieldPressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// A frameless window holding a field, placed on the screen.
struct Host {
    // Members are initialised in the order of declaration, so the window must stay ahead of the
    // field that takes it as parent. The window also owns the field and deletes it.
    QWidget window;
    xui::ColorPickerField *field = new xui::ColorPickerField(&window);

    // Without a frame the window's position is that of its content. The field sits at the window's
    // origin, so the swatch's screen position is the point given here.
    explicit Host(QPoint topLeft)
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.resize(36, 36);
        window.move(topLeft);
    }
    // False when the window was not exposed in time. Callers check it, since the popup's position
    // is derived from where the window is on the screen.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

class TestColorPickerField : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // A popup is no child of the Host, so destroying the Host's window does not delete it as one.
    // One left open would make openPopup() find two in the next test and return null.
    void cleanup()
    {
        QApplication::closeAllWindows();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<xui::ColorPickerPopup *>(widget))
                widget->close();
        // Closing a popup merely posts its deletion, and deferred deletions are not run by
        // ordinary event processing here, so they are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        theme::applyTheme(QStringLiteral("light"));
    }

    void construction()
    {
        xui::ColorPickerField field;
        QCOMPARE(field.size(), QSize(36, 36));
        QCOMPARE(field.minimumSize(), field.maximumSize());
        QCOMPARE(field.color(), QColor(Qt::white));
        QWidget *swatch = field.swatch();
        QCOMPARE(swatch->parentWidget(), &field);
        QCOMPARE(swatch->size(), QSize(36, 36));
        QCOMPARE(swatch->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(swatch->toolTip(), QStringLiteral("Pick a color"));
        // With no margins and no spacing the swatch fills the field, so a press at any point of
        // the field lands on it.
        QCOMPARE(field.layout()->contentsMargins(), QMargins());
        QCOMPARE(field.layout()->spacing(), 0);
    }

    void setColorIsSilent_data()
    {
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("stored");
        QTest::newRow("alpha 128") << QColor(200, 100, 50, 128) << QColor(200, 100, 50);
        QTest::newRow("invalid") << QColor() << QColor(Qt::white);
        // QColor's comparison includes the colour model, so the expected value is rebuilt from
        // rgb(); the HSV original would not compare equal to the stored RGB colour.
        QTest::newRow("hsv") << QColor::fromHsv(120, 255, 128) << QColor(QColor::fromHsv(120, 255, 128).rgb());
    }
    void setColorIsSilent()
    {
        QFETCH(QColor, given);
        QFETCH(QColor, stored);
        xui::ColorPickerField field;
        QSignalSpy changed(&field, &xui::ColorPickerField::changed);
        // Black first, because a new field is already white: the row "invalid" would otherwise
        // pass even if setColor() ignored its argument.
        field.setColor(Qt::black);
        field.setColor(given);
        QCOMPARE(field.color(), stored);
        QCOMPARE(field.color().spec(), QColor::Rgb);
        QCOMPARE(changed.count(), 0);
    }

    // Only a different RGB value is news.
    void editorReports()
    {
        xui::ColorPickerField field;
        field.setColor(QColor(10, 20, 30));
        QSignalSpy changed(&field, &xui::ColorPickerField::changed);
        field.onEditorColorChanged(QColor(10, 20, 30));
        // The same RGB with another alpha is not a change, as the field stores opaque colours.
        field.onEditorColorChanged(QColor(10, 20, 30, 40));
        QCOMPARE(changed.count(), 0);
        // Full red given as HSV. It is reported once and stored as (255, 0, 0) in the RGB model.
        field.onEditorColorChanged(QColor::fromHsv(0, 255, 255));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(field.color(), QColor(255, 0, 0));
        QCOMPARE(field.color().spec(), QColor::Rgb);
    }

    // Without a compositor the popup is cut to its panel, whose corners turn
    // square so that no translucent pixel is left in the window.
    void cutToThePanelWithoutACompositor()
    {
        platform::setCompositorOverride(false);
        // The guard clears the override on each way out, including the early return of a failed
        // check, so later tests do not run as if there were no compositor.
        const auto reset = qScopeGuard([] { platform::setCompositorOverride(std::nullopt); });
        Host host(screen().topLeft() + QPoint(100, 100));
        QVERIFY(host.show());
        leftPress(host.field->swatch());
        xui::ColorPickerPopup *popup = openPopup();
        QVERIFY(popup);
        // The panel is the popup less the 10 px band that is kept transparent around it.
        const QRect panel = popup->rect().adjusted(10, 10, -10, -10);
        QCOMPARE(popup->mask(), QRegion(panel));
        QImage image(popup->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The window's own background is left out and the mask ignored, so the alpha in the image
        // comes from the children alone and the mask cannot hide a corner that was left rounded.
        popup->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        image = image.convertToFormat(QImage::Format_ARGB32);
        // QRect's corner points are the last pixels inside the rectangle, so each of them must be
        // fully covered by the panel.
        for (const QPoint &corner : {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()})
            QCOMPARE(qAlpha(image.pixel(corner)), 255);
        testsupport::saveGrabs(popup, QStringLiteral("color-picker-without-compositor"),
                               [](QWidget *w) { return w->grab(w->mask().boundingRect()).toImage(); });
        popup->close();
    }

    void pressOpensASeededPopup()
    {
        Host host(screen().topLeft() + QPoint(100, 100));
        QVERIFY(host.show());
        host.field->setColor(QColor(46, 139, 87));
        leftPress(host.field->swatch());
        xui::ColorPickerPopup *popup = openPopup();
        QVERIFY(popup);
        // Qt::Popup makes a press outside close the window. With deletion on close and no parent,
        // the popup manages its own lifetime, and the test must not keep a plain pointer to it
        // past close().
        QVERIFY(popup->windowFlags().testFlag(Qt::Popup));
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!popup->parentWidget());
        QCOMPARE(popup->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
        auto *panel = popup->findChild<QFrame *>(QStringLiteral("ColorPickerPopupPanel"));
        QVERIFY(panel);
        QCOMPARE(panel->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
        QCOMPARE(named<xui::ColorEditor>(popup, "ColorPickerEditor")->parentWidget(), panel);
        QCOMPARE(named<xui::ColorEditor>(popup, "ColorPickerEditor")->color(), QColor(46, 139, 87));
        // Editor, panel padding and border, and the transparent band.
        QCOMPARE(popup->size(), QSize(339 + 24 + 2 + 20, 268 + 24 + 2 + 20));
        // Its top-left corner 6 px under the swatch, flush with its left edge.
        const QPoint swatch = host.field->swatch()->mapToGlobal(QPoint(0, 0));
        // This is the corner of the window, not of the visible panel: 42 px below the swatch's
        // top. The panel begins 10 px further in, after the transparent band.
        QCOMPARE(popup->pos(), swatch + QPoint(0, 36 + 6));

        // Every edit applies at once; closing keeps the last colour.
        QSignalSpy changed(host.field, &xui::ColorPickerField::changed);
        // The edit fields are looked up below the editor's private implementation object, which is
        // why the test includes the private header.
        auto *impl = named<xui::ColorEditor>(popup, "ColorPickerEditor")->findChild<xui::ColorEditor::Impl *>();
        named<xui::ColorValueField>(impl, "ColorEditorRed")->setText(QStringLiteral("200"));
        QTest::keyClick(named<xui::ColorValueField>(impl, "ColorEditorRed"), Qt::Key_Return);
        // Red goes from 46 to 200 while green and blue keep their values, so one edit gives one
        // report.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(host.field->color(), QColor(200, 139, 87));
        // Return in the hex field reports one colour twice: one change.
        named<xui::HexField>(impl, "ColorEditorHex")->setText(QStringLiteral("102030"));
        QTest::keyClick(named<xui::HexField>(impl, "ColorEditorHex"), Qt::Key_Return);
        QCOMPARE(changed.count(), 2);
        // The hex pairs 10, 20 and 30 are 16, 32 and 48 in decimal.
        QCOMPARE(host.field->color(), QColor(16, 32, 48));
        // ... and none at all when it is the field's colour already.
        QTest::keyClick(named<xui::HexField>(impl, "ColorEditorHex"), Qt::Key_Return);
        QCOMPARE(changed.count(), 2);

        // A QPointer turns null when its object is destroyed, which is how the deletion can be
        // observed without touching freed memory.
        QPointer<xui::ColorPickerPopup> closing(popup);
        popup->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closing);
        QCOMPARE(host.field->color(), QColor(16, 32, 48));

        // A fresh popup starts from the current colour.
        leftPress(host.field->swatch());
        QVERIFY(openPopup());
        QCOMPARE(named<xui::ColorEditor>(openPopup(), "ColorPickerEditor")->color(), QColor(16, 32, 48));
    }

    // A drag in the square reports each distinct colour once.
    void dragInTheSquare()
    {
        // Of the five events two bring a new colour: the press at (100, 100) and the first move to
        // (150, 60). The move to (100.3, 100.2) rounds to the pressed pixel, and the repeated move
        // and the release change nothing.
        Host host(screen().topLeft() + QPoint(100, 100));
        QVERIFY(host.show());
        host.field->setColor(QColor(0, 0, 255));
        leftPress(host.field->swatch());
        QVERIFY(openPopup());
        auto *square = named<xui::ColorEditor>(openPopup(), "ColorPickerEditor")->findChild<xui::SatBrightPicker *>();
        QSignalSpy changed(host.field, &xui::ColorPickerField::changed);
        // Events are built by hand because the positions have fractions, which QTest's mouse
        // functions, taking a QPoint, cannot express.
        const auto send = [square](QEvent::Type type, QPointF at) {
            QMouseEvent event(type, at, square->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(square, &event);
        };
        send(QEvent::MouseButtonPress, QPointF(100, 100));
        send(QEvent::MouseMove, QPointF(100.3, 100.2)); // the same pixel
        send(QEvent::MouseMove, QPointF(150, 60));
        send(QEvent::MouseMove, QPointF(150, 60));
        send(QEvent::MouseButtonRelease, QPointF(150, 60));
        QCOMPARE(changed.count(), 2);
    }

    void disabledOrOtherButtonsOpenNothing()
    {
        ColorpickerfieldPressRecorder parent;
        auto *field = new xui::ColorPickerField(&parent);
        parent.show();
        QTest::mousePress(field->swatch(), Qt::RightButton, {}, QPoint(18, 18));
        QVERIFY(!openPopup());
        // Disabling the field disables the swatch inside it too. Qt does not run the press handler
        // of a disabled widget, so the press moves up to the recorder, which makes the second of
        // the two counted.
        field->setEnabled(false);
        QTest::mousePress(field->swatch(), Qt::LeftButton, {}, QPoint(18, 18));
        QVERIFY(!openPopup());
        // Passed on: through the field to its parent.
        QCOMPARE(parent.presses, 2);
    }

    // The popup is 385 by 314 px. At 60 px from the right edge it does not fit to the right, and
    // at 60 px from the bottom there are 24 px left under the swatch, so it has to move left or
    // open above.
    void placement_data()
    {
        QTest::addColumn<QPoint>("at"); // negative: from the right or bottom of the available area
        QTest::addColumn<QString>("where");
        QTest::newRow("below") << QPoint(200, 50) << QStringLiteral("below");
        QTest::newRow("right edge") << QPoint(-60, 50) << QStringLiteral("shifted left");
        QTest::newRow("bottom edge") << QPoint(200, -60) << QStringLiteral("above");
        QTest::newRow("left edge") << QPoint(2, 50) << QStringLiteral("shifted right");
    }
    void placement()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, where);
        const QRect area = screen();
        // QRect's right() and bottom() are the last pixels inside, so the edge itself is one
        // further. With an area from 0 to 1919, -60 gives 1860.
        const QPoint topLeft(at.x() >= 0 ? area.left() + at.x() : area.right() + 1 + at.x(),
                             at.y() >= 0 ? area.top() + at.y() : area.bottom() + 1 + at.y());
        Host host(topLeft);
        QVERIFY(host.show());
        leftPress(host.field->swatch());
        xui::ColorPickerPopup *popup = openPopup();
        QVERIFY(popup);
        const QRect swatch(host.field->swatch()->mapToGlobal(QPoint(0, 0)), QSize(36, 36));
        const QRect geometry = popup->frameGeometry();
        // bottom() is inclusive as well, hence the 1 added before comparing it with the swatch's
        // top less the gap of 6 px.
        if (where == QLatin1String("above"))
            QCOMPARE(geometry.bottom() + 1, swatch.top() - 6);
        else
            QCOMPARE(geometry.top(), swatch.bottom() + 1 + 6);
        // For an area from 0 to 1919 and a width of 385 the left edge is 1919 - 8 - 385 = 1526. On
        // the other side the popup starts 8 px from the area's left edge.
        if (where == QLatin1String("shifted left"))
            QCOMPARE(geometry.left(), area.right() - 8 - geometry.width());
        else if (where == QLatin1String("shifted right"))
            QCOMPARE(geometry.left(), area.left() + 8);
        else
            QCOMPARE(geometry.left(), swatch.left());
    }

    void followsLanguageAndTheme()
    {
        Host host(screen().topLeft() + QPoint(100, 100));
        QVERIFY(host.show());
        // The tooltip is overwritten first, since the English text is what the field has from the
        // start; finding it again proves that setLanguage() made the field set its text anew.
        host.field->swatch()->setToolTip(QStringLiteral("stale"));
        i18n::setLanguage(QStringLiteral("en-US"));
        QCOMPARE(host.field->swatch()->toolTip(), QStringLiteral("Pick a color"));

        leftPress(host.field->swatch());
        auto *panel = openPopup()->findChild<QFrame *>(QStringLiteral("ColorPickerPopupPanel"));
        // A lambda rather than a fixed string, so the second comparison picks up the dark theme's
        // colours. The popup stays open during the switch, which shows that it restyles itself.
        const auto sheet = [] {
            const theme::Theme *t = theme::current();
            return QStringLiteral("QFrame#ColorPickerPopupPanel {  background: %1;  border: 1px solid %2;  "
                                  "border-radius: 12px;}")
                .arg(QLatin1String(t->cardBg), QLatin1String(t->subtleFill));
        };
        QCOMPARE(panel->styleSheet(), sheet());
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(panel->styleSheet(), sheet());
    }

    void onScreen()
    {
        for (const char *id : {"light", "dark"}) {
            theme::applyTheme(QString::fromLatin1(id));
            xui::ColorPickerField field;
            field.setColor(QColor(220, 40, 60));
            const QImage image = testsupport::paintedAlone(field).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(QColor(image.pixel(18, 18)), QColor(220, 40, 60));
            // Row 1 lies in the border, where antialiasing mixes it with its surroundings, hence
            // the wide tolerance. The pixel at (1, 1) is outside the rounded corner and must stay
            // clear.
            QVERIFY(nearColour(image.pixel(18, 1), c(theme::current()->border), 60));
            QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
        }

        Host host(screen().topLeft() + QPoint(60, 60));
        QVERIFY(host.show());
        host.field->setColor(QColor(46, 139, 87));
        leftPress(host.field->swatch());
        xui::ColorPickerPopup *popup = openPopup();
        const testsupport::Grabs grabs = testsupport::saveGrabs(popup, QStringLiteral("popup"));
        // The two images already exist; the theme is applied again so that theme::current() gives
        // the colours that belong to the image being checked.
        for (bool dark : {false, true}) {
            theme::applyTheme(dark ? QStringLiteral("dark") : QStringLiteral("light"));
            const QImage image = (dark ? grabs.dark : grabs.light).convertToFormat(QImage::Format_ARGB32);
            // Transparent band, then the panel in cardBg.
            QCOMPARE(qAlpha(image.pixel(3, 150)), 0);
            // Column 14 is past the 10 px band and the 1 px border but still within the panel's
            // padding, so it shows the plain background. The offset of 22 used for the swatch is
            // the band plus the 12 px padding.
            QVERIFY(nearColour(image.pixel(14, 150), c(theme::current()->cardBg), 6));
            // The preview swatch.
            QVERIFY(nearColour(image.pixel(22 + 298, 22 + 27), QColor(46, 139, 87), 3));
        }
        testsupport::saveGrabs(host.field, QStringLiteral("field"));
    }
};

// The generated main() creates a QApplication, which the widgets, the screen geometry and the
// popups all depend on.
QTEST_MAIN(TestColorPickerField)
#include "tst_colorpickerfield.moc"
