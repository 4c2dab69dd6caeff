/*
 * These tests build xui::Text labels and compare their font and style sheet with what the
 * typography and theme modules give for the same role and tone. The theme is state shared by the
 * whole process, so the tests read theme::current() after a switch and cleanup() returns to light
 * between them. Setter tests compare strings and fonts directly, while the painting tests grab the
 * widget and look for the tone's colour in the pixels. The largest test sets two equal labels side
 * by side, one styled by its own sheet and one left to its owner, and requires equal images
 * through a theme switch and a tone change.
 */
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/stylechangecounter.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/text.h"

namespace {

// Builds the complete rule a label is expected to carry. The tests compare whole strings, so a
// changed space or an added property in the label's sheet fails them even if it looks the same.
// For the colour "#112233" the result is "QLabel { color: #112233; background: transparent; }".
QString sheetFor(const char *colour)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(QLatin1String(colour));
}

// Theme colours are stored as text, while the pixel checks need a QColor.
QColor themeColour(const char *text)
{
    return theme::parseColor(text);
}

} // namespace

class TestText : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase() { theme::applyTheme(QStringLiteral("light")); }
    // A test that switched the theme and failed leaves the next one in light.
    void cleanup() { theme::applyTheme(QStringLiteral("light")); }

    void defaults()
    {
        xui::Text text(QStringLiteral("Hello"));
        QCOMPARE(text.role(), xui::Text::Body);
        QCOMPARE(text.tone(), xui::Text::Primary);
        QCOMPARE(text.font(), typography::body());
        QCOMPARE(text.styleSheet(), sheetFor(theme::current()->textPrimary));
        QVERIFY(text.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(text.text(), QStringLiteral("Hello"));
    }

    void outOfRangeValues_data()
    {
        // The columns are plain ints because the values under test have no enumerator; the test
        // casts them to Role and Tone.
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("tone");
        // Every row breaks one value and keeps the other at its default: tone 0 is Primary and
        // role 10 is Body. Both kinds of row must therefore end at the body font and the primary
        // text colour.
        QTest::newRow("role 99") << 99 << 0;
        QTest::newRow("role -1") << -1 << 0;
        QTest::newRow("tone 12") << 10 << 12;
        QTest::newRow("tone -3") << 10 << -3;
    }
    void outOfRangeValues()
    {
        QFETCH(int, role);
        QFETCH(int, tone);
        xui::Text text(QStringLiteral("x"), xui::Text::Role(role), xui::Text::Tone(tone));
        QCOMPARE(text.font(), typography::body());
        QCOMPARE(text.styleSheet(), sheetFor(theme::current()->textPrimary));
    }

    void rolesAndTones()
    {
        // Neither starting value is a default, so this shows that the constructor arguments are
        // applied. The setters then change one aspect at a time: setRole() the font, setTone() the
        // sheet.
        xui::Text text(QStringLiteral("x"), xui::Text::H3, xui::Text::Error);
        QCOMPARE(text.font(), typography::h3());
        QCOMPARE(text.styleSheet(), sheetFor(theme::current()->error));
        text.setRole(xui::Text::Overline);
        QCOMPARE(text.font(), typography::overline());
        text.setTone(xui::Text::Inverse);
        QCOMPARE(text.styleSheet(), sheetFor(theme::current()->textInverse));
        text.setTone(xui::Text::OnAccent);
        QCOMPARE(text.styleSheet(), sheetFor(theme::current()->textOnAccent));
    }

    // Setting the role a label already has must not assign the role's font again, or a font set by
    // the caller would be lost. The display font stands out from the caption font, so a reset
    // would show in the comparison.
    void theCurrentRoleLeavesTheFontAlone()
    {
        xui::Text text(QStringLiteral("x"), xui::Text::Caption);
        const QFont mine = typography::display();
        text.setFont(mine);
        text.setRole(xui::Text::Caption);
        QCOMPARE(text.font(), mine);
    }

    void followsTheThemeAndTheAccent()
    {
        xui::Text primary(QStringLiteral("x"));
        xui::Text accent(QStringLiteral("x"), xui::Text::Body, xui::Text::Accent);
        theme::applyTheme(QStringLiteral("dark"));
        // The sheet is compared right after the switch, so a label in a fixed tone has to be
        // restyled before applyTheme() returns.
        QCOMPARE(primary.styleSheet(), sheetFor(theme::current()->textPrimary));

        theme::applyScheme(theme::scheme::Teal);
        // QTRY_COMPARE runs the event loop until the values match or time runs out, so the accent
        // sheet may arrive after applyScheme() has returned. Two schemes are applied in turn, so a
        // label that happened to hold the first colour already would still fail on the second.
        QTRY_COMPARE(accent.styleSheet(), sheetFor(theme::current()->accent(theme::scheme::Teal).base));
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(accent.styleSheet(), sheetFor(theme::current()->accent(theme::scheme::Coral).base));
        theme::applyTheme(QStringLiteral("light"));
    }

    void paintsInTheToneColour()
    {
        // The full block characters fill solid areas with the text colour. Thin letters alone
        // might leave mostly blended edge pixels, with little of the exact colour to find.
        xui::Text text(QStringLiteral("\u2588\u2588\u2588 Error"), xui::Text::H2, xui::Text::Error);
        const testsupport::Grabs grabs = testsupport::saveGrabs(&text, QStringLiteral("error-tone"));
        // The images are already taken; the theme is switched here just so that theme::current()
        // gives the colour belonging to the grab being checked.
        theme::applyTheme(QStringLiteral("light"));
        QVERIFY(testsupport::showsColour(grabs.light, themeColour(theme::current()->error)));
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(testsupport::showsColour(grabs.dark, themeColour(theme::current()->error)));
        theme::applyTheme(QStringLiteral("light"));
    }

    // A label left to its owner paints as the one that follows the theme with
    // its own sheet, in every theme and tone, while no switch or tone styles
    // it again: its owner's repaint (here the grab) is all it needs.
    void leftToItsOwner_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("tone");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        // Alignment flags travel through the int column and are turned back into Qt::Alignment in
        // the test.
        const int leftCentre = int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("one line") << QStringLiteral("45 min \u00b7 1080p") << int(xui::Text::Caption)
                                  << int(xui::Text::Tertiary) << false << leftCentre << 0;
        QTest::newRow("two lines, as a plot")
            << QStringLiteral("The first line whole\nand the rest of it\u2026") << int(xui::Text::Caption)
            << int(xui::Text::Tertiary) << false << leftCentre << 0;
        QTest::newRow("wrapped") << QStringLiteral("A channel with a very long name that wraps inside its row")
                                 << int(xui::Text::BodySmallStrong) << int(xui::Text::Primary) << true
                                 << int(Qt::AlignLeft | Qt::AlignTop) << 0;
        QTest::newRow("right, in the accent")
            << QStringLiteral("12 items") << int(xui::Text::Label) << int(xui::Text::Accent) << false
            << int(Qt::AlignRight | Qt::AlignVCenter) << 0;
        // Arabic letters followed by a digit mix two writing directions in one line, which the
        // owner-painted label must order and place as the styled one does.
        QTest::newRow("right to left") << QStringLiteral("\u0627\u0644\u062d\u0644\u0642\u0629 3")
                                       << int(xui::Text::Label) << int(xui::Text::Primary) << false << leftCentre << 0;
        // The tags and the ampersand must appear literally, since the test sets the plain text
        // format. The margin of 6 shifts the text, so it has to be respected in both ways of
        // painting.
        QTest::newRow("with a margin") << QStringLiteral("Markup <b>stays</b> & text") << int(xui::Text::Body)
                                       << int(xui::Text::Error) << false << leftCentre << 6;
    }
    void leftToItsOwner()
    {
        QFETCH(QString, text);
        QFETCH(int, role);
        QFETCH(int, tone);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QWidget page;
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        xui::Text *labels[2];
        // The loop variable is a reference to the array's pointer, so the assignment fills
        // labels[0] and labels[1]. The page owns both widgets.
        for (xui::Text *&label : labels) {
            label = new xui::Text(text, xui::Text::Role(role), xui::Text::Tone(tone), &page);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(wrap);
            label->setAlignment(Qt::Alignment(alignment));
            label->setMargin(margin);
            // Equal fixed sizes keep the two grabs the same size; QImage calls images of different
            // sizes unequal.
            label->setFixedSize(180, 48);
            column->addWidget(label);
        }
        xui::Text *painted = labels[1];
        // Handing over the appearance comes after the shared setup, and it must also drop the
        // sheet the constructor set. labels[0] keeps its own sheet as the reference.
        painted->leaveAppearanceToOwner();
        QVERIFY(painted->appearanceLeftToOwner());
        QVERIFY(painted->styleSheet().isEmpty());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Equality alone would also hold for two blank labels, so the second condition requires
        // the tone's colour in the image. The lambda captures tone by reference and looks the
        // colour up on each call, so it follows later theme and tone changes.
        const auto same = [&] {
            const QImage a = labels[0]->grab().toImage();
            const QImage b = painted->grab().toImage();
            return a == b
                   && testsupport::showsColour(
                       b, themeColour(xui::Text::colorFor(xui::Text::Tone(tone)).toLatin1().constData()), 24);
        };
        QVERIFY(same());

        // Counting starts after the page was shown and grabbed, so the styling done for the first
        // display is not included.
        testsupport::StyleChangeCounter restyled(painted);
        theme::applyTheme(QStringLiteral("dark"));
        QVERIFY(same());
        for (xui::Text *label : labels)
            label->setTone(xui::Text::Success);
        // The lambda reads this variable, so it has to follow the labels' new tone or the colour
        // check would still look for the old one.
        tone = xui::Text::Success;
        QVERIFY(same());
        QCOMPARE(restyled.count(), 0);
        QVERIFY(painted->styleSheet().isEmpty());
        theme::applyTheme(QStringLiteral("light"));
    }

    void gallery()
    {
        QWidget page;
        page.setAutoFillBackground(true);
        auto *column = new QVBoxLayout(&page);
        const char *names[] = {
            "Display",     "Heading 1",         "Heading 2",      "Heading 3",  "Heading 4", "Heading 5",
            "Heading 6",   "Subtitle",          "Label",          "Body large", "Body",      "Body small",
            "Body strong", "Body small strong", "Caption strong", "Caption",    "OVERLINE"};
        // The loop counter is both the index into names and the Role value, so the names must stay
        // in the enumeration's order. A role added after 16 needs a new name and a higher bound.
        for (int role = 0; role <= 16; ++role)
            column->addWidget(new xui::Text(QLatin1String(names[role]), xui::Text::Role(role), &page));
        const char *tones[] = {"Primary", "Secondary", "Tertiary", "Muted",   "Disabled", "On accent",
                               "Inverse", "Accent",    "Error",    "Success", "Warning",  "Grey"};
        // The same pairing holds for the twelve tones, numbered 0 to 11.
        for (int tone = 0; tone <= 11; ++tone)
            column->addWidget(
                new xui::Text(QLatin1String(tones[tone]), xui::Text::BodyStrong, xui::Text::Tone(tone), &page));
        const testsupport::Grabs grabs = testsupport::saveGrabs(&page, QStringLiteral("roles-and-tones"));
        QCOMPARE(grabs.light.size(), grabs.dark.size());
        // The pixel near the corner lies in the layout's margin, outside the labels, so it shows
        // the page background. Its lightness tells whether the two grabs were really taken in
        // different themes.
        QVERIFY(QColor(grabs.light.pixel(1, 1)).lightness() > QColor(grabs.dark.pixel(1, 1)).lightness());
    }
};

QTEST_MAIN(TestText)

#include "tst_text.moc"
