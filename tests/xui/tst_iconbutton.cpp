/*
 * Exercises xui::IconButton and xui::ThemeToggleButton against the live theme: style sheets, icon
 * colours, rotation, spinning, painting and the walk through the themes. A typical slot sets up a
 * button, switches the theme or sends an event, and then reads back the sheet, the pixmap or
 * rendered pixels. The current theme is shared by the whole process, so slots may leave the dark
 * theme applied and rely on cleanup to return to light. Expected colours come from the theme
 * itself, which means they must be read while the right theme is current.
 */
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/paintcounter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/iconbutton.h"
#include "xui/themetogglebutton.h"

using testsupport::ink;
using testsupport::nearColour;

namespace {

const QString kIconbuttonIcon = QStringLiteral(":/icons/x.svg");

using testsupport::c;

// Finds the animation among the button's child objects. The result is null until the first
// startSpin, and afterwards the same object stays in use.
QPropertyAnimation *spinOf(xui::IconButton &button)
{
    return button.findChild<QPropertyAnimation *>();
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row.
class TestIconButton : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after each slot and each data row, failed ones included, so a test that stops early in
    // dark does not change the colours the next one expects.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void aNewButtonIsFlatAndUnstyled()
    {
        xui::IconButton button;
        QVERIFY(button.isFlat());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QVERIFY(button.styleSheet().isEmpty());
        QVERIFY(button.iconPixmap().isNull());
        // A new button reports variant 0 and still has an empty sheet, so the number alone does
        // not mean that the plain look has been applied.
        QCOMPARE(button.chromeVariant(), 0);
    }

    // The radius is half the side in integer division, so 27 gives 13. A side of 0 has no usable
    // half and a fixed radius appears instead: 16 for variant 4, 8 for the other variants in the
    // table.
    void cornerRadius_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("radius");
        QTest::newRow("ghost 32") << 1 << 32 << 16;
        QTest::newRow("bordered 32") << 2 << 32 << 16;
        QTest::newRow("tint 40") << 3 << 40 << 20;
        QTest::newRow("flat 36") << 4 << 36 << 18;
        QTest::newRow("overlay 27") << 5 << 27 << 13;
        QTest::newRow("ghost 0") << 1 << 0 << 8;
        QTest::newRow("bordered 0") << 2 << 0 << 8;
        QTest::newRow("tint 0") << 3 << 0 << 8;
        QTest::newRow("flat 0") << 4 << 0 << 16;
        QTest::newRow("overlay 0") << 5 << 0 << 8;
    }
    void cornerRadius()
    {
        QFETCH(int, variant);
        QFETCH(int, side);
        QFETCH(int, radius);
        xui::IconButton button;
        button.setChromeVariant(variant);
        // The size comes after the variant here, so the radius in the sheet has to follow
        // setButtonSize. variantColours sets the two in the opposite order.
        button.setButtonSize(side);
        QCOMPARE(button.size(), QSize(side, side));
        QVERIFY2(button.styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(radius)),
                 qPrintable(button.styleSheet()));
        // For these two the whole sheet is compared, not the radius alone: it must equal what the
        // theme's shared flat builder returns for that radius.
        if (variant == xui::IconButton::Flat || variant == xui::IconButton::Ghost)
            QCOMPARE(button.styleSheet(), theme::flatButtonStyleSheet(radius));
    }

    // Variant 4 has no row here, since cornerRadius already compares its complete sheet.
    void variantColours_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("expected");
        // The rows keep the colours of the theme that is current while the table is filled. They
        // match later only because the same theme is applied when the rows run.
        const theme::Theme *t = theme::current();
        const theme::Accent a = t->accent(theme::currentScheme());
        // The theme holds its colours as C strings, and this wraps them for QString::arg.
        const auto l = [](const char *s) { return QLatin1String(s); };
        QTest::newRow("plain") << 0
                               << QStringLiteral("QPushButton { background: transparent; border: none; padding: 0; }");
        // Transparent with the chrome washes on hover and press: the flat look.
        QTest::newRow("ghost") << 1 << theme::flatButtonStyleSheet(16);
        // The disabled rule uses %1 again: a disabled button keeps its normal fill and takes
        // another border colour.
        QTest::newRow("bordered") << 2
                                  << QStringLiteral(
                                         "QPushButton { background: %1; border: 1px solid %2; border-radius: 16px; }"
                                         "QPushButton:hover { background: %3; border-color: %4; }"
                                         "QPushButton:pressed { background: %5; }"
                                         "QPushButton:disabled { background: %1; border-color: %6; }")
                                         .arg(l(t->windowBg), l(t->border), l(t->chromeBg), l(t->borderStrong),
                                              l(t->chromeHoverBg), l(t->subtleFill));
        // Hover and pressed share one colour, so pressing a hovered tint button makes no further
        // change.
        QTest::newRow("accent tint") << 3
                                     << QStringLiteral(
                                            "QPushButton { background: %1; border: none; border-radius: 16px; }"
                                            "QPushButton:hover { background: %2; }"
                                            "QPushButton:pressed { background: %2; }")
                                            .arg(l(a.subtle), l(a.subtleHover));
        QTest::newRow("overlay") << 5
                                 << QStringLiteral(
                                        "QPushButton { background: transparent; border: none; border-radius: 16px; }"
                                        "QPushButton:hover { background: %1; }"
                                        "QPushButton:pressed { background: %2; }")
                                        .arg(l(t->overlayHover), l(t->overlayPressed));
    }
    void variantColours()
    {
        QFETCH(int, variant);
        QFETCH(QString, expected);
        xui::IconButton button;
        // Half of 32 is the 16px radius written into the expected sheets.
        button.setButtonSize(32);
        button.setChromeVariant(variant);
        button.applyChromeStyle(); // variant 0 is the start value, so set it explicitly
        QCOMPARE(button.styleSheet(), expected);
    }

    void theSameOrAnUnknownVariantKeepsTheLook()
    {
        xui::IconButton button;
        button.setButtonSize(32);
        button.setChromeVariant(2);
        const QString bordered = button.styleSheet();
        // The same variant binds nothing again: a sheet set by hand stays.
        button.setStyleSheet(QStringLiteral("QPushButton { background: red; }"));
        button.setChromeVariant(2);
        QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton { background: red; }"));

        // These numbers are stored and reported back, but no sheet is built for them. The red
        // sheet serves as a marker here, because any rebuild would overwrite it.
        for (int variant : {6, -1, 42}) {
            button.setChromeVariant(variant);
            QCOMPARE(button.chromeVariant(), variant);
            QCOMPARE(button.styleSheet(), QStringLiteral("QPushButton { background: red; }"));
        }
        // The bordered builder is still the one registered.
        theme::applyTheme(QStringLiteral("dark"));
        // The switch runs the builder again and replaces the red sheet with the bordered one in
        // dark colours, although chromeVariant reports 42 by now.
        QVERIFY(button.styleSheet() != bordered);
        QVERIFY(button.styleSheet().startsWith(QStringLiteral("QPushButton { background: %1; border: 1px solid")
                                                   .arg(QLatin1String(theme::current()->windowBg))));
    }

    void followsTheThemeAndTheAccent()
    {
        xui::IconButton button;
        button.setButtonSize(32);
        button.setChromeVariant(3);
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(button.styleSheet().contains(QLatin1String(theme::current()->accent(theme::currentScheme()).subtle)));
        // The spy is created after the switch to dark, so its count begins with the accent change.
        QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Teal);
        // The signal may arrive after applyScheme has returned. QTRY_COMPARE keeps the event loop
        // running until the count is reached or the time is up.
        QTRY_COMPARE(appearance.count(), 1);
        QVERIFY(button.styleSheet().contains(QLatin1String(theme::current()->accent(theme::scheme::Teal).subtle)));
        // cleanup names a theme but no accent scheme, so this slot sets the scheme it ends with
        // and waits for that signal too.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(appearance.count(), 2);
    }

    void svgIconRendersInItsColour()
    {
        xui::IconButton button;
        // The colour is given as a function and not as a value, so the button can ask for it again
        // when the theme changes.
        button.setSvgIcon(kIconbuttonIcon, 18, [] { return QColor(200, 30, 40); });
        QCOMPARE(button.svgPath(), kIconbuttonIcon);
        QCOMPARE(button.svgIconSize(), 18);
        QVERIFY(!button.iconPixmap().isNull());
        // Compared in device-independent units, so the check does not depend on the pixel ratio of
        // the screen.
        QCOMPARE(button.iconPixmap().deviceIndependentSize().toSize(), QSize(18, 18));
        QVERIFY(nearColour(ink(button.iconPixmap()), QColor(200, 30, 40)));
    }

    void theDefaultColourIsTertiaryAndFollowsTheTheme()
    {
        xui::IconButton button;
        // With no colour function the icon takes the theme's textTertiary. The expected value is
        // read afresh after the switch, as it belongs to the current theme.
        button.setSvgIcon(kIconbuttonIcon, 18);
        QVERIFY(nearColour(ink(button.iconPixmap()), c(theme::current()->textTertiary)));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(nearColour(ink(button.iconPixmap()), c(theme::current()->textTertiary)));
    }

    void nothingToRenderKeepsThePixmap_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::newRow("empty path") << QString() << 18;
        QTest::newRow("size 0") << kIconbuttonIcon << 0;
        QTest::newRow("negative size") << kIconbuttonIcon << -4;
    }
    void nothingToRenderKeepsThePixmap()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        xui::IconButton button;
        button.setSvgIcon(kIconbuttonIcon, 12, [] { return QColor(Qt::blue); });
        // The cache key identifies the pixmap's contents. An equal key shows that nothing was
        // rendered again, which comparing the size or the look could not prove.
        const qint64 before = button.iconPixmap().cacheKey();
        button.setSvgIcon(path, size, [] { return QColor(Qt::red); });
        QCOMPARE(button.iconPixmap().cacheKey(), before);
    }

    void oneAppearanceHookHoweverOftenTheIconChanges()
    {
        xui::IconButton button;
        int renders = 0;
        for (int i = 0; i < 10; ++i)
            button.setSvgIcon(kIconbuttonIcon, 16, [&renders] {
                ++renders;
                return QColor(Qt::black);
            });
        // Setting an icon asks for the colour as well, so the counter restarts here and counts the
        // theme switch alone.
        renders = 0;
        theme::applyTheme(QStringLiteral("dark"));
        // If every setSvgIcon call added a hook of its own, the ten calls above would make this
        // 10.
        QCOMPARE(renders, 1);
    }

    void aPixmapIconSurvivesThemeSwitches()
    {
        xui::IconButton button;
        button.setSvgIcon(kIconbuttonIcon, 16);
        QPixmap mine(10, 10);
        mine.fill(Qt::green);
        // Setting a pixmap clears the svg path and size. A theme switch then has nothing to render
        // and must leave the caller's pixmap in place, which the equal cache key confirms.
        button.setPixmapIcon(mine);
        QVERIFY(button.svgPath().isEmpty());
        QCOMPARE(button.svgIconSize(), 0);
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(button.iconPixmap().cacheKey(), mine.cacheKey());
    }

    void spinContinuesFromWhereItStopped()
    {
        xui::IconButton button;
        QVERIFY(!spinOf(button));
        button.startSpin(900);
        QPropertyAnimation *spin = spinOf(button);
        QVERIFY(spin);
        QVERIFY(button.isSpinning());
        // A loop count of -1 repeats until the animation is stopped, and the linear curve keeps
        // the speed even where one turn meets the next.
        QCOMPARE(spin->loopCount(), -1);
        QCOMPARE(spin->easingCurve().type(), QEasingCurve::Linear);
        // One turn takes 900 ms, so 450 ms is half of it, or 180 degrees. Setting the time by hand
        // gives an exact angle without waiting for the clock.
        spin->setCurrentTime(450);
        QCOMPARE(button.iconRotation(), 180.0);

        // A running spin keeps its period and its angle.
        button.startSpin(300);
        QCOMPARE(spin->duration(), 900);
        QCOMPARE(button.iconRotation(), 180.0);

        button.stopSpin();
        QVERIFY(!button.isSpinning());
        QCOMPARE(button.iconRotation(), 180.0);
        button.startSpin(900);
        // The animation is reused, so the pointer taken after the first start is still good.
        QCOMPARE(spinOf(button), spin);
        QCOMPARE(button.iconRotation(), 180.0);
        // The second run starts at the angle where the first one stopped and goes from 180 to 540.
        // Half the period gives 360, and 899 ms gives 180 + 360 x 899 / 900 = 539.6.
        spin->setCurrentTime(450);
        QCOMPARE(button.iconRotation(), 360.0);
        spin->setCurrentTime(899);
        QVERIFY(button.iconRotation() > 539.0 && button.iconRotation() < 540.0);
        button.stopSpin();
    }

    void anEqualRotationDoesNotRepaint()
    {
        xui::IconButton button;
        button.setButtonSize(32);
        button.setIconRotation(30);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Whatever showing the window left to paint is painted now.
        button.repaint();
        QCoreApplication::processEvents();
        // Counting has to begin after the pending paints are done, or a paint caused by showing
        // the window would be taken for one caused by the rotation.
        testsupport::PaintCounter paints(&button);
        button.setProperty("iconRotation", 30.0);
        // This value is off by about 3e-13. It must count as equal to 30, which an exact
        // comparison would not allow. The property and the setter are both tried.
        button.setIconRotation(30.0 * (1 + 1e-14));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        QCOMPARE(button.iconRotation(), 30.0);
        button.setProperty("iconRotation", 45.0);
        // A real change does repaint, once. The wait lets the event loop deliver a paint that has
        // only been scheduled.
        QTRY_COMPARE(paints.count, 1);
        QCOMPARE(button.iconRotation(), 45.0);
    }

    void theIconTurnsAboutTheCentre()
    {
        // An arrow-like mark: only the upper half of the pixmap is inked.
        QPixmap mark(16, 16);
        mark.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is handed to the button.
            QPainter p(&mark);
            p.fillRect(0, 0, 16, 8, Qt::red);
        }
        xui::IconButton button;
        button.setButtonSize(32);
        button.setPixmapIcon(mark);
        // Renders onto a clear image and leaves out the window background, so alpha 0 means that
        // nothing was painted at that point. Each call renders anew and sees the current rotation.
        const auto at = [&button](int x, int y) {
            QImage image(button.size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return QColor::fromRgba(image.pixel(x, y));
        };
        // The 16 px mark is centred in 32 px and covers 8 to 23 on both axes, with ink in rows 8
        // to 15. Row 10 is therefore red and row 20 empty, and half a turn swaps them.
        QCOMPARE(at(16, 10), QColor(Qt::red));
        QCOMPARE(at(16, 20).alpha(), 0);
        button.setIconRotation(180);
        QCOMPARE(at(16, 20), QColor(Qt::red));
        QCOMPARE(at(16, 10).alpha(), 0);
        button.setIconRotation(90); // the upper half turns to the right
        QCOMPARE(at(20, 16), QColor(Qt::red));
        QCOMPARE(at(12, 16).alpha(), 0);
    }

    void borderedLookOnScreen()
    {
        xui::IconButton button;
        button.setButtonSize(32);
        button.setChromeVariant(2);
        button.setSvgIcon(kIconbuttonIcon, 18);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&button, QStringLiteral("bordered"));
        // The grabs are finished images. The theme is applied again so that theme::current()
        // returns the colours that belong to the grab being checked.
        theme::applyTheme(QStringLiteral("light"));
        // The 18 px icon begins at (32 - 18) / 2 = 7, so x = 4 at mid height lies between the
        // border and the icon and shows the bare fill.
        QVERIFY(nearColour(grabs.light.pixel(4, 16), c(theme::current()->windowBg)));
        QVERIFY(testsupport::showsColour(grabs.light, c(theme::current()->textTertiary), 40));
        // A circle: the corner stays clear of the fill.
        QVERIFY(!nearColour(grabs.light.pixel(0, 0), c(theme::current()->border), 3));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(nearColour(grabs.dark.pixel(4, 16), c(theme::current()->windowBg)));
        // The circle touches the left side at mid height, so this strip, two pixels wide and four
        // high, must contain the border colour.
        QVERIFY(testsupport::showsColour(grabs.dark.copy(0, 14, 2, 4), c(theme::current()->border), 40));
    }

    void gallery()
    {
        QWidget row;
        row.setAutoFillBackground(true);
        auto *layout = new QHBoxLayout(&row);
        const QStringList paths = {QStringLiteral(":/icons/x.svg"),   QStringLiteral(":/icons/refresh-cw.svg"),
                                   QStringLiteral(":/icons/sun.svg"), QStringLiteral(":/icons/moon.svg"),
                                   QStringLiteral(":/icons/eye.svg"), QStringLiteral(":/icons/check.svg")};
        // paths has one entry for each variant from 0 to 5, and at() needs a valid index: a
        // further variant needs a further path.
        for (int variant = 0; variant <= 5; ++variant) {
            auto *button = new xui::IconButton(&row);
            button->setButtonSize(36);
            button->setChromeVariant(variant);
            button->setSvgIcon(paths.at(variant), 18);
            layout->addWidget(button);
        }
        auto *disabled = new xui::IconButton(&row);
        disabled->setButtonSize(36);
        disabled->setChromeVariant(2);
        disabled->setSvgIcon(QStringLiteral(":/icons/x.svg"), 18);
        disabled->setEnabled(false);
        layout->addWidget(disabled);
        layout->addWidget(new xui::ThemeToggleButton(&row, 36, 22));
        const testsupport::Grabs grabs = testsupport::saveGrabs(&row, QStringLiteral("variants"));
        // Only the sizes are compared here. Colours are checked in variantColours and
        // borderedLookOnScreen.
        QCOMPARE(grabs.light.size(), grabs.dark.size());
    }

    // ---- Theme toggle -------------------------------------------------

    void toggleLooksAndNames()
    {
        xui::ThemeToggleButton toggle;
        QCOMPARE(toggle.objectName(), QStringLiteral("ThemeToggleButton"));
        QCOMPARE(toggle.size(), QSize(32, 32));
        QCOMPARE(toggle.focusPolicy(), Qt::NoFocus);
        QCOMPARE(toggle.svgIconSize(), 18);
        const theme::Theme *t = theme::current();
        QCOMPARE(
            toggle.styleSheet(),
            QStringLiteral("QPushButton { background: %1; border: none; border-radius: 16px; }"
                           "QPushButton:hover { background: %2; }"
                           "QPushButton:pressed { background: %3; }")
                .arg(QLatin1String(t->chromeBg), QLatin1String(t->chromeHoverBg), QLatin1String(t->chromePressedBg)));
        // Icon and tooltip show the theme a click leads to, not the one in use.
        const xui::ThemeToggleButton::Next next = xui::ThemeToggleButton::nextTheme();
        QCOMPARE(toggle.svgPath(), QString::fromLatin1(next.record->icon));
        QCOMPARE(toggle.toolTip(), QStringLiteral("%1 mode").arg(QString::fromLatin1(next.record->name)));
    }

    void nextThemeWalksTheRegistry()
    {
        const int count = theme::themeCount();
        for (int i = 0; i < count; ++i) {
            theme::applyTheme(QString::fromLatin1(theme::themeAt(i)->id));
            const xui::ThemeToggleButton::Next next = xui::ThemeToggleButton::nextTheme();
            // The modulo leads from the last theme back to the first: with two themes, 0 goes to 1
            // and 1 goes to 0.
            QCOMPARE(next.index, (i + 1) % count);
            QCOMPARE(next.record, theme::themeAt((i + 1) % count));
        }
    }

    void theTooltipNamesWhatAClickSelects()
    {
        xui::ThemeToggleButton toggle(nullptr, 36, 22);
        const int last = theme::themeCount() - 1;
        // From the last theme the next one is the first, which tests the wrap in the button as
        // well. The toggle exists before the switch, so it has to update its tooltip and icon by
        // itself.
        theme::applyTheme(QString::fromLatin1(theme::themeAt(last)->id));
        QCOMPARE(toggle.toolTip(), QStringLiteral("%1 mode").arg(QString::fromLatin1(theme::themeAt(0)->name)));
        QCOMPARE(toggle.svgPath(), QString::fromLatin1(theme::themeAt(0)->icon));
        QCOMPARE(toggle.svgIconSize(), 22);
    }

    // The tooltip names the next theme in the interface's language, and follows a switch.
    void theTooltipFollowsTheLanguage()
    {
        xui::ThemeToggleButton toggle;
        const xui::ThemeToggleButton::Next next = xui::ThemeToggleButton::nextTheme();
        const QString name = QString::fromLatin1(next.record->name);
        QCOMPARE(toggle.toolTip(), QStringLiteral("%1 mode").arg(name));
        {
            testsupport::MarkingTranslator marking({"xui::ThemeToggleButton", "SettingsDialog"});
            marking.install();
            // The inner brackets belong to the theme's name and the outer ones to the pattern
            // around it, so both strings must have gone through the translator.
            QCOMPARE(toggle.toolTip(), QStringLiteral("[[%1] mode]").arg(name));
        }
        // The translator is destroyed at the end of the block, and the existing toggle has to
        // return to the plain text.
        QCOMPARE(toggle.toolTip(), QStringLiteral("%1 mode").arg(name));
    }

    void aClickSwitchesAndStoresTheNextTheme()
    {
        xui::ThemeToggleButton toggle;
        // Taken before the click, because the click changes what nextTheme returns.
        const xui::ThemeToggleButton::Next next = xui::ThemeToggleButton::nextTheme();
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QCOMPARE(theme::currentThemeId(), QString::fromLatin1(next.record->id));
        QCOMPARE(QSettings().value(QStringLiteral("ui/theme")).toString(), QString::fromLatin1(next.record->id));
        const xui::ThemeToggleButton::Next after = xui::ThemeToggleButton::nextTheme();
        QCOMPARE(toggle.toolTip(), QStringLiteral("%1 mode").arg(QString::fromLatin1(after.record->name)));
    }

    void hoverBrightensTheIcon()
    {
        xui::ThemeToggleButton toggle;
        const theme::Theme *t = theme::current();
        QVERIFY(nearColour(ink(toggle.iconPixmap()), c(t->textTertiary)));
        // The events are sent straight to the widget, so the real position of the pointer plays no
        // part.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&toggle, &enter);
        QVERIFY(nearColour(ink(toggle.iconPixmap()), c(t->textPrimary)));
        // A theme switch while hovered keeps the hovered colour.
        theme::applyTheme(QStringLiteral("dark"));
        // The earlier pointer belongs to the light theme, so it is fetched again before the dark
        // colours are compared.
        t = theme::current();
        QVERIFY(nearColour(ink(toggle.iconPixmap()), c(t->textPrimary)));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&toggle, &leave);
        QVERIFY(nearColour(ink(toggle.iconPixmap()), c(t->textTertiary)));
    }
};

QTEST_MAIN(TestIconButton)

#include "tst_iconbutton.moc"
