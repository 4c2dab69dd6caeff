/*
 * Checks the typography functions against literal expectations: the bundled faces, the named text
 * roles, the limits on size and weight, and scaling. The larger tests are table driven, where a
 * slot ending in _data fills the rows and the slot of the same name fetches one row per run.
 * Results are read back through QFont, QRawFont and QFontInfo, so some tests look at what was
 * requested and others at the face Qt really picked. A change of a role's size, weight or spacing
 * in the typography code has to be repeated in the table here.
 */
#include <functional>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

#include "platform/platform.h"
#include "support/testenvironment.h"
#include "theme/typography.h"

using Getter = QFont (*)();
// Lets the function pointer be stored in a test table column and fetched again with QFETCH.
Q_DECLARE_METATYPE(Getter)

class TestTypography : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void theBundledFacesServeTheThreeWeights_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("cssWeight");
        QTest::newRow("regular") << int(typography::Regular) << "Regular" << 400;
        QTest::newRow("semibold") << int(typography::Semibold) << "Semibold" << 600;
        QTest::newRow("bold") << int(typography::Bold) << "Bold" << 700;
    }
    // QFont::weight() reports just the request. The raw font and QFontInfo report the face that
    // was matched, so a missing bundled file shows up as another family or style name.
    void theBundledFacesServeTheThreeWeights()
    {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QFETCH(int, cssWeight);
        const QFont font = typography::font(20, typography::Weight(weight), typography::Ui);
        QCOMPARE(font.weight(), cssWeight);
        QCOMPARE(typography::uiFamilies().value(0), QStringLiteral("Open Sans"));
        const QRawFont raw = QRawFont::fromFont(font);
        QCOMPARE(raw.familyName(), QStringLiteral("Open Sans"));
        QCOMPARE(raw.styleName(), style);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Open Sans"));
    }

    // The application font and body() must agree, 13 px regular in the UI families, so that
    // widgets without a font of their own match those using the role.
    void theBodyIsTheApplicationFont()
    {
        typography::ensureAppFont();
        QCOMPARE(QApplication::font().pixelSize(), 13);
        QCOMPARE(QApplication::font().families(), typography::uiFamilies());
        QCOMPARE(typography::body(), typography::font(13, typography::Regular, typography::Ui));
    }

    void roles_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<double>("spacing");
        // The spacing defaults to 0, so the rows without one also check that a plain role has no
        // letter spacing.
        const auto row = [](const char *name, Getter getter, int px, int weight, double spacing = 0) {
            QTest::newRow(name) << getter << px << weight << spacing;
        };
        row("display", &typography::display, 40, 700);
        row("h1", &typography::h1, 32, 700);
        row("h2", &typography::h2, 28, 700);
        row("h3", &typography::h3, 24, 600);
        row("h4", &typography::h4, 20, 600);
        row("h5", &typography::h5, 18, 600);
        row("h6", &typography::h6, 16, 600);
        row("subtitle", &typography::subtitle, 15, 600);
        row("label", &typography::label, 14, 600);
        row("bodyLarge", &typography::bodyLarge, 15, 400);
        row("body", &typography::body, 13, 400);
        row("bodySmall", &typography::bodySmall, 12, 400);
        row("bodyStrong", &typography::bodyStrong, 13, 600);
        row("bodySmallStrong", &typography::bodySmallStrong, 12, 600);
        row("captionStrong", &typography::captionStrong, 11, 600);
        row("captionBold", &typography::captionBold, 11, 700);
        row("caption", &typography::caption, 11, 400);
        row("overline", &typography::overline, 11, 700, 0.6);
        row("bold16", &typography::bold16, 16, 700);
        row("overlineLarge", &typography::overlineLarge, 12, 700, 0.2);
        row("micro", &typography::micro, 10, 400);
        row("microStrong", &typography::microStrong, 10, 600);
        row("tiny", &typography::tiny, 9, 400);
        row("mono13", &typography::mono13, 13, 400);
        row("mono12", &typography::mono12, 12, 400);
        row("numeric12", &typography::numeric12, 12, 600);
        row("numeric13", &typography::numeric13, 13, 600);
    }
    void roles()
    {
        QFETCH(Getter, getter);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(double, spacing);
        const QFont font = getter();
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.weight(), weight);
        // Qt keeps letter spacing in 1/64 px.
        QVERIFY(qAbs(font.letterSpacing() - spacing) <= 1.0 / 64);
        QVERIFY(font.styleStrategy() & QFont::PreferAntialias);
        QVERIFY(font.styleStrategy() & QFont::NoSubpixelAntialias);
    }

    // QFont::setPixelSize() rejects zero and negative sizes, so both requests have to be raised to
    // 1 before they reach it. Comparing the two fonts shows that they end up identical.
    void sizesBelowOneAreOnePixel()
    {
        const QFont zero = typography::font(0, typography::Regular, typography::Ui);
        const QFont negative = typography::font(-4, typography::Regular, typography::Ui);
        QCOMPARE(zero.pixelSize(), 1);
        QCOMPARE(zero, negative);
    }

    // The plain font is requested again after overlineLarge() was called: spacing that leaked into
    // a shared font would show up in that later request. captionBold() has the size and weight of
    // overline(), 11 px and 700, and must stay unspaced too.
    void letterSpacingStaysOnTheCopy()
    {
        const QFont plain = typography::font(12, typography::Bold, typography::Ui);
        const QFont spaced = typography::overlineLarge();
        QCOMPARE(spaced.letterSpacingType(), QFont::AbsoluteSpacing);
        // 0.2 px is 12.8 steps of 1/64, so the stored value cannot be exact and a plain comparison
        // would fail.
        QVERIFY(qAbs(spaced.letterSpacing() - 0.2) <= 1.0 / 64);
        QCOMPARE(spaced.pixelSize(), plain.pixelSize());
        QCOMPARE(spaced.weight(), plain.weight());
        QCOMPARE(spaced.families(), plain.families());
        QCOMPARE(typography::font(12, typography::Bold, typography::Ui).letterSpacing(), 0.0);
        QCOMPARE(typography::captionBold().letterSpacing(), 0.0);
    }

    // QFont() takes the application font's weight, so the expectation follows that font instead of
    // a fixed number.
    void anUnknownWeightKeepsTheDefault()
    {
        QCOMPARE(typography::font(14, typography::Weight(3), typography::Ui).weight(), QFont().weight());
    }

    void variants()
    {
        QVERIFY(typography::hasTabularFigures(typography::numeric12()));
        QVERIFY(typography::hasTabularFigures(typography::numeric13()));
        // This role shares 12 px and weight 600 with numeric12(), so the figure setting is what
        // tells them apart.
        QVERIFY(!typography::hasTabularFigures(typography::bodySmallStrong()));
        // Open Sans's own figures are of one width, so columns of numbers line up.
        const QFontMetricsF metrics(typography::numeric12());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("1111")), metrics.horizontalAdvance(QStringLiteral("8888")));

        const QStringList mono = typography::mono13().families();
        const QString monoFamily = platform::monoFontFamily();
        // The platform may name no mono family; then the list has no required first entry, but the
        // checks below still apply.
        if (!monoFamily.isEmpty())
            QCOMPARE(mono.value(0), monoFamily);
        // A set drops duplicates, so equal sizes mean that no family is listed twice, even if the
        // mono family is also a UI family.
        QCOMPARE(QSet<QString>(mono.begin(), mono.end()).size(), mono.size());
        for (const QString &family : typography::uiFamilies())
            QVERIFY(mono.contains(family));
    }

    void scaling_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<double>("spacing");
        // 11 px times 2 gives 22. The spacing is stored as 38/64, about 0.594, and doubles to
        // 1.1875, which is within 1/64 of 1.2.
        QTest::newRow("overline doubled") << typography::overline() << 2.0 << 22 << 1.2;
        QTest::newRow("factor one") << typography::overline() << 1.0 << 11 << 0.6;
        // 9 px times 0.01 is 0.09, which must come out as the minimum of 1 px.
        QTest::newRow("tiny to nothing") << typography::tiny() << 0.01 << 1 << 0.0;
        QTest::newRow("rounded half up") << typography::h6() << 1.25 << 20 << 0.0;
    }
    void scaling()
    {
        QFETCH(QFont, font);
        QFETCH(double, factor);
        QFETCH(int, pixelSize);
        QFETCH(double, spacing);
        const QFont result = typography::scaled(font, factor);
        QCOMPARE(result.pixelSize(), pixelSize);
        QVERIFY(qAbs(result.letterSpacing() - spacing) <= 1.0 / 64);
    }

    // A font set in points has a pixelSize() of -1, so there is no pixel size to multiply and it
    // must come back unchanged. Percentage spacing already grows with the glyphs; doubling 110 to
    // 220 would spread the text far apart.
    void pointSizedFontsAreNotScaled()
    {
        QFont points;
        points.setPointSize(10);
        QCOMPARE(typography::scaled(points, 2.0), points);

        QFont percent = typography::body();
        percent.setLetterSpacing(QFont::PercentageSpacing, 110);
        QCOMPARE(typography::scaled(percent, 2.0).letterSpacing(), 110.0);
    }
};

// Creates the application object that the font calls need, then runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTypography)

#include "tst_typography.moc"
