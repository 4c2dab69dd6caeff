/*
 * Tests the push button: its metrics, its style sheet, the fills that reach the screen, and the
 * loading state with its spinner. Colours are checked both in the style sheet text and in grabbed
 * pixels, against the theme in force at that moment, so theme::current() has to be read again
 * after each switch. Loading disables the button, shows a spinner and later restores the earlier
 * state; several tests cover the ways in which that restoring could go wrong. The light theme is
 * applied again after each test, so a test may end in the dark one.
 */
#include <QGridLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/spinner.h"

using testsupport::nearColour;
using Button = xui::Button;

namespace {

using testsupport::c;

// Looks the accent up at each call, so that it fits the theme and scheme in force after a switch.
theme::Accent buttonAccent()
{
    return theme::current()->accent(theme::currentScheme());
}

// Leaves the given theme applied, so the caller can read the matching colours from
// theme::current() afterwards. Pending events are handled first, so that posted style and layout
// changes have taken effect when the widget is grabbed.
QImage grabIn(QWidget &widget, const char *themeId)
{
    theme::applyTheme(QLatin1String(themeId));
    QCoreApplication::processEvents();
    return widget.grab().toImage();
}

} // namespace

class TestButton : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // Runs after a failed test too. It puts back the theme but not the accent scheme; the tests
    // that switch the scheme apply Coral themselves as their last switch.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    // The pill radius is half the minimum height: 32, 36 and 44 give 16, 18 and 22, which makes
    // the ends full half circles.
    void metrics_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("pillRadius");
        QTest::addColumn<QFont>("font");
        QTest::newRow("small") << 0 << QSize(72, 32) << 14 << 16 << typography::bodySmallStrong();
        QTest::newRow("medium") << 1 << QSize(96, 36) << 18 << 18 << typography::bodyStrong();
        QTest::newRow("large") << 2 << QSize(120, 44) << 22 << 22 << typography::label();
        // An unknown size gets the medium measures but keeps the font of a plain QPushButton, as
        // no typography font is set for it.
        QTest::newRow("out of range") << 9 << QSize(96, 36) << 18 << 18 << QPushButton().font();
    }
    void metrics()
    {
        QFETCH(int, size);
        QFETCH(QSize, minimum);
        QFETCH(int, padding);
        QFETCH(int, pillRadius);
        QFETCH(QFont, font);
        Button button(QStringLiteral("Save"), Button::Outline, Button::Size(size));
        QCOMPARE(button.minimumSize(), minimum);
        QCOMPARE(button.horizontalPadding(), padding);
        QCOMPARE(button.cornerRadius(), 8);
        QCOMPARE(button.font(), font);
        // The padding and radius in the sheet must agree with what the getters report, since the
        // spinner is placed by the same padding.
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: 8px; padding: 0 %1px;").arg(padding)));
        button.setPill(true);
        QVERIFY(button.isPill());
        QCOMPARE(button.cornerRadius(), pillRadius);
        QVERIFY(button.styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(pillRadius)));
        // Leaving the pill shape must bring back the normal radius, so setPill() may not overwrite
        // it for good.
        button.setPill(false);
        QCOMPARE(button.cornerRadius(), 8);
    }

    void construction()
    {
        Button primary(QStringLiteral("Play"), Button::Primary, Button::Medium);
        QCOMPARE(primary.text(), QStringLiteral("Play"));
        QCOMPARE(primary.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!primary.isFlat());
        QVERIFY(!primary.isLoading());
        // The spinner is created by the first setLoading(true); until then spinner() is null and
        // callers have to allow for that.
        QVERIFY(!primary.spinner());
        // Only Primary is not flat. The 7 stands for an unknown variant, which counts as flat
        // although such a variant gets Primary's colours.
        for (int variant : {1, 2, 3, 7})
            QVERIFY(Button(QStringLiteral("x"), Button::Variant(variant), Button::Small).isFlat());
    }

    void sheets_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("colours"); // normal, hover, pressed and disabled parts
        // Qt Test runs initTestCase() before the data functions, so these are the light theme's
        // colours, the same ones the buttons in sheets() will use.
        const theme::Theme *t = theme::current();
        const theme::Accent a = buttonAccent();
        const auto l = [](const char *s) { return QString::fromLatin1(s); };
        const QStringList primary = {l(a.base), l(t->textOnAccent), l(a.hover), l(a.pressed), l(a.faded)};
        QTest::newRow("primary") << 0 << primary;
        QTest::newRow("outline") << 1 << QStringList{l(t->border),         l(t->textPrimary),  l(t->ghostHoverBg),
                                                     l(t->ghostPressedBg), l(t->textDisabled), l(t->subtleFill)};
        QTest::newRow("ghost") << 2
                               << QStringList{l(t->textPrimary), l(t->ghostHoverBg), l(t->ghostPressedBg),
                                              l(t->textDisabled)};
        QTest::newRow("tonal") << 3 << QStringList{l(a.subtle), l(a.base), l(a.subtleHover), l(t->textDisabled)};
        // An unknown variant falls back to Primary's sheet.
        QTest::newRow("out of range") << 5 << primary;
    }
    void sheets()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, colours);
        Button button(QStringLiteral("x"), Button::Variant(variant), Button::Medium);
        const QString sheet = button.styleSheet();
        // Shows that each colour occurs somewhere in the sheet, not which state uses it; the
        // message prints the whole sheet when one is absent.
        for (const QString &colour : colours)
            QVERIFY2(sheet.contains(colour), qPrintable(colour + QStringLiteral(" in ") + sheet));
        QVERIFY(sheet.contains(QStringLiteral("outline: none;")));
        QVERIFY(sheet.contains(QStringLiteral("QPushButton:hover")));
        QVERIFY(sheet.contains(QStringLiteral("QPushButton:pressed")));
        QVERIFY(sheet.contains(QStringLiteral("QPushButton:disabled")));
        // Ghost and tonal are the two without a border. For the unknown variant 5 the expected
        // value is false, as for Primary.
        QCOMPARE(sheet.contains(QStringLiteral("border: none;")), variant == 2 || variant == 3);
    }

    void fillsOnScreen_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("primary") << 0;
        QTest::newRow("outline") << 1;
        QTest::newRow("tonal") << 3;
    }
    void fillsOnScreen()
    {
        QFETCH(int, variant);
        QWidget backdrop;
        backdrop.setAutoFillBackground(true);
        // The empty text keeps the centre free of glyphs, so the pixel there shows the fill alone.
        auto *button = new Button(QString(), Button::Variant(variant), Button::Medium, &backdrop);
        button->setGeometry(0, 0, 120, 36);
        backdrop.resize(120, 36);
        // The same button goes through both themes, so a fill left over from the first would show
        // up in the second round.
        for (const char *id : {"light", "dark"}) {
            const QImage image = grabIn(backdrop, id);
            const theme::Theme *t = theme::current();
            const theme::Accent a = buttonAccent();
            // The centre of the 120 x 36 button, and the middle of its top row, well away from the
            // rounded corners.
            const QColor inside = image.pixel(60, 18);
            const QColor edge = image.pixel(60, 0);
            switch (variant) {
            case 0:
                QVERIFY(nearColour(inside, c(a.base)));
                QVERIFY(nearColour(edge, c(a.base)));
                break;
            case 1:
                // An outline button has no fill of its own at rest, so the backdrop shows through.
                QVERIFY(nearColour(inside, c(t->windowBg)));
                // The thin border line may blend with what lies around it, hence a wider tolerance
                // than for the fills.
                QVERIFY(nearColour(edge, c(t->border), 24));
                break;
            default:
                // The subtle accent is laid over the window background before comparing, so that a
                // translucent accent matches what is seen on screen.
                QVERIFY2(nearColour(inside, testsupport::over(c(t->windowBg), c(a.subtle))),
                         qPrintable(inside.name() + QLatin1Char(' ')
                                    + testsupport::over(c(t->windowBg), c(a.subtle)).name()));
                break;
            }
        }
    }

    void themeAndAccentSwitchesRecolour()
    {
        Button primary(QStringLiteral("Go"), Button::Primary, Button::Medium);
        Button outline(QStringLiteral("Go"), Button::Outline, Button::Medium);
        // The sheets are read straight after this call, without processing events, so they have to
        // be rebuilt by the time it returns. The scheme switches below are waited for instead.
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(outline.styleSheet().contains(QLatin1String(theme::current()->textPrimary)));
        QVERIFY(primary.styleSheet().contains(QLatin1String(buttonAccent().base)));
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Teal); }));
        QVERIFY(primary.styleSheet().contains(QLatin1String(theme::current()->accent(theme::scheme::Teal).base)));
        // A second switch shows that the sheet follows the scheme repeatedly and does not just
        // change once.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Coral); }));
        QVERIFY(primary.styleSheet().contains(QLatin1String(theme::current()->accent(theme::scheme::Coral).base)));
    }

    void loadingRestoresTheEnabledState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void loadingRestoresTheEnabledState()
    {
        QFETCH(bool, enabled);
        Button button(QStringLiteral("Sign in"), Button::Primary, Button::Medium);
        // Set before loading begins, because this is the state that has to come back; a button
        // that was disabled must not end up enabled.
        button.setEnabled(enabled);
        button.setLoading(true);
        QVERIFY(button.isLoading());
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
        button.setLoading(false);
        QVERIFY(!button.isLoading());
        QCOMPARE(button.isEnabled(), enabled);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    void aDisabledParentDoesNotCount()
    {
        QWidget parent;
        auto *button = new Button(QStringLiteral("Save"), Button::Primary, Button::Medium, &parent);
        // Under a disabled parent isEnabled() is false even if the button itself was never
        // disabled. If setLoading() remembered that value, the button would stay disabled once the
        // parent is enabled again, so it has to remember the button's own setting.
        parent.setEnabled(false);
        button->setLoading(true);
        button->setLoading(false);
        parent.setEnabled(true);
        QVERIFY(button->isEnabled());
    }

    void loadingTwiceLeavesOnce()
    {
        Button button(QStringLiteral("Save"), Button::Outline, Button::Small);
        button.setLoading(true);
        // By now the button is disabled by the first call. Saving the state again here would
        // record "disabled" and lose the real one, so a repeated call must change nothing, and a
        // single setLoading(false) ends the loading.
        button.setLoading(true);
        button.setLoading(false);
        QVERIFY(!button.isLoading());
        QVERIFY(button.isEnabled());
        QVERIFY(button.spinner());
        QVERIFY(button.spinner()->isHidden());
        QVERIFY(!button.spinner()->isRunning());
        // The spinner is made once and kept.
        xui::Spinner *first = button.spinner();
        button.setLoading(true);
        QCOMPARE(button.spinner(), first);
        // The button was never shown, so isVisible() would be false; isVisibleTo() asks whether
        // the spinner would appear along with the button.
        QVERIFY(button.spinner()->isVisibleTo(&button));
        QVERIFY(button.spinner()->isRunning());
        // Loading again must reuse the spinner instead of adding another child.
        QCOMPARE(button.findChildren<xui::Spinner *>().size(), 1);
    }

    void noClickWhileLoading_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void noClickWhileLoading()
    {
        QFETCH(int, key);
        Button button(QStringLiteral("Save"), Button::Primary, Button::Medium);
        button.resize(120, 36);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::keyClick(&button, Qt::Key(key));
        QTest::mouseClick(&button, Qt::LeftButton);
        // How a key acts on a button outside a dialog can differ, so the number of clicks is
        // recorded rather than assumed; the mouse click accounts for at least one.
        const int idleClicks = clicked.count();
        QVERIFY(idleClicks >= 1);

        button.setLoading(true);
        QTest::keyClick(&button, Qt::Key(key));
        QTest::mouseClick(&button, Qt::LeftButton);
        // Even a caller that enables the button during loading gets no click.
        button.setEnabled(true);
        // Now the events do reach the button, so being disabled is not enough: it has to swallow
        // clicks for as long as it is loading.
        QTest::keyClick(&button, Qt::Key(key));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), idleClicks);

        button.setLoading(false);
        // Exactly one more click shows that the block is lifted and that nothing held back during
        // loading is delivered late.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicked.count(), idleClicks + 1);
    }

    void spinnerPlacement_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("x");
        // The x position equals the horizontal padding of the size: 14, 18 and 22. An unknown size
        // is treated as medium.
        QTest::newRow("small") << 0 << 14 << 14;
        QTest::newRow("medium") << 1 << 16 << 18;
        QTest::newRow("large") << 2 << 18 << 22;
        QTest::newRow("out of range") << -1 << 16 << 18;
    }
    void spinnerPlacement()
    {
        QFETCH(int, size);
        QFETCH(int, diameter);
        QFETCH(int, x);
        Button button(QStringLiteral("Loading"), Button::Primary, Button::Size(size));
        button.resize(160, 44);
        button.show();
        // On a shown window the resize events are delivered, which the placement check after the
        // second resize relies on.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setLoading(true);
        xui::Spinner *spinner = button.spinner();
        QCOMPARE(spinner->size(), QSize(diameter, diameter));
        QCOMPARE(spinner->lineWidth(), 2.0);
        // Clicks on the spinner pass through to the button beneath, which decides what to do with
        // them.
        QVERIFY(spinner->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Centred vertically: a diameter of 14 in a height of 44 gives 15, 16 gives 14 and 18
        // gives 13.
        QCOMPARE(spinner->pos(), QPoint(x, (44 - diameter) / 2));
        // It stays centred when the button grows.
        button.resize(200, 61);
        // An odd remainder is rounded down: (61 - 14) / 2 gives 23 and (61 - 18) / 2 gives 21.
        QCOMPARE(spinner->pos(), QPoint(x, (61 - diameter) / 2));
    }

    void spinnerColours()
    {
        Button primary(QStringLiteral("a"), Button::Primary, Button::Medium);
        Button tonal(QStringLiteral("b"), Button::Tonal, Button::Medium);
        Button odd(QStringLiteral("c"), Button::Variant(11), Button::Medium);
        primary.setLoading(true);
        tonal.setLoading(true);
        odd.setLoading(true);
        QCOMPARE(primary.spinner()->color(), c(theme::current()->textOnAccent));
        QCOMPARE(tonal.spinner()->color(), c(buttonAccent().base));
        // A variant that looks like Primary keeps its spinner visible on the accent fill.
        QCOMPARE(odd.spinner()->color(), c(theme::current()->textOnAccent));

        // The spinners are already running here, so a switch has to recolour existing ones and not
        // only those made later.
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Purple); }));
        QCOMPARE(tonal.spinner()->color(), c(theme::current()->accent(theme::scheme::Purple).base));
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(primary.spinner()->color(), c(theme::current()->textOnAccent));
        QVERIFY(testsupport::awaitAppearance([] { theme::applyScheme(theme::scheme::Coral); }));
    }

    void spinnerOnScreen()
    {
        Button button(QStringLiteral("Signing in"), Button::Primary, Button::Large);
        button.resize(180, 44);
        button.setLoading(true);
        // A fixed angle gives the picture a known arc instead of whatever the animation has
        // reached.
        button.spinner()->setAngle(45);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&button, QStringLiteral("loading"));
        // The grabs are already taken; applying a theme here only decides which colours
        // theme::current() returns for the comparison. The box at (22, 13) is the large button's
        // padding and (44 - 18) / 2.
        theme::applyTheme(QStringLiteral("light"));
        // The spinner is drawn in the on-accent colour inside its box at the left.
        QVERIFY(testsupport::showsColour(grabs.light.copy(22, 13, 18, 18), c(theme::current()->textOnAccent)));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark.copy(22, 13, 18, 18), c(theme::current()->textOnAccent)));
    }

    void gallery()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *grid = new QGridLayout(&page);
        const char *names[] = {"Primary", "Outline", "Ghost", "Tonal"};
        for (int variant = 0; variant <= 3; ++variant) {
            // Columns 0 to 2 hold the sizes; pill, disabled and loading follow in columns 3 to 5,
            // with one row per variant.
            for (int size = 0; size <= 2; ++size)
                grid->addWidget(
                    new Button(QLatin1String(names[variant]), Button::Variant(variant), Button::Size(size), &page),
                    variant, size);
            auto *pill = new Button(QStringLiteral("Pill"), Button::Variant(variant), Button::Medium, &page);
            pill->setPill(true);
            grid->addWidget(pill, variant, 3);
            auto *disabled = new Button(QStringLiteral("Disabled"), Button::Variant(variant), Button::Medium, &page);
            disabled->setEnabled(false);
            grid->addWidget(disabled, variant, 4);
            auto *loading = new Button(QStringLiteral("Loading"), Button::Variant(variant), Button::Medium, &page);
            loading->setLoading(true);
            // Has to come after setLoading(true), which creates and starts the spinner. Stopped at
            // a fixed angle, it looks the same in both grabs.
            loading->spinner()->stop();
            loading->spinner()->setAngle(30);
            grid->addWidget(loading, variant, 5);
        }
        // Laid out as on screen, with the hints the style sheets give.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Taken after the page is exposed, when the hints include the padding and minimum sizes
        // from the style sheets; an earlier hint could be too small.
        page.resize(page.sizeHint());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("variants-and-sizes"));
        // A button narrower than its hint would have its text cut off.
        for (const Button *button : page.findChildren<Button *>())
            QVERIFY(button->width() >= button->sizeHint().width());
        // A theme may change colours but not measures, so both pictures must have the same size.
        QCOMPARE(grabs.light.size(), grabs.dark.size());
    }
};

QTEST_MAIN(TestButton)

#include "tst_button.moc"
