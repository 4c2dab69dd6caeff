/*
 * Checks the theme table, the accent schemes and the colour text parser as constant data, apart
 * from any theme being in use. The table tests walk the indices from 0 up to themeCount() and
 * compare a record's C strings by content. parseColor links the groups: the scheme round trip, the
 * parse check and the lightness steps turn texts into colours through it, while the last pair of
 * methods tests its accepted forms one by one. The test class holds no state, so no test relies on
 * another having run.
 */
#include <QColor>
#include <QSet>
#include <QTest>

#include "theme/accent.h"
#include "theme/themerecord.h"

using namespace theme;

namespace {

// Compares the texts by content, so two accents with equal strings at different addresses are the
// same. A field added to Accent has to be added here too, or a difference in it goes unnoticed.
bool sameAccent(const Accent &a, const Accent &b)
{
    return qstrcmp(a.base, b.base) == 0 && qstrcmp(a.hover, b.hover) == 0 && qstrcmp(a.pressed, b.pressed) == 0
           && qstrcmp(a.subtle, b.subtle) == 0 && qstrcmp(a.subtleHover, b.subtleHover) == 0
           && qstrcmp(a.soft, b.soft) == 0 && qstrcmp(a.faded, b.faded) == 0;
}

// Every colour text of a record, for checks that hold across the whole table.
QList<const char *> colourTexts(const Theme &t)
{
    // The list is kept by hand and holds the record's own pointers, not copies of the text. A
    // colour field missing from it is skipped by everyColourTextParses().
    return {t.windowBg,
            t.heroBg,
            t.cardBg,
            t.dialogBg,
            t.insetBg,
            t.mutedBg,
            t.popoverBg,
            t.sidebarBg,
            t.controlBg,
            t.neutralBadgeBg,
            t.cardBgAlt,
            t.textPrimary,
            t.textSecondary,
            t.textTertiary,
            t.textMuted,
            t.textDisabled,
            t.textInverse,
            t.textOnAccent,
            t.subtleFill,
            t.border,
            t.borderStrong,
            t.cardBorder,
            t.divider,
            t.ghostHoverBg,
            t.ghostPressedBg,
            t.chromeBg,
            t.chromeHoverBg,
            t.chromePressedBg,
            t.toggleTrackOff,
            t.successBg,
            t.warningBg,
            t.errorBg,
            t.infoBg,
            t.scrim,
            t.hoverOverlay,
            t.textTint,
            t.posterPlaceholderTint,
            t.progressTrack,
            t.videoBg,
            t.shadow,
            t.drawerShadow,
            t.overlayCardBg,
            t.stateIdle};
}

double lightness(const char *text)
{
    // This is HSL lightness from 0 to 1, and alpha has no part in it: "#0A000000" gives 0.0 just
    // like opaque black.
    return parseColor(text).lightnessF();
}

} // namespace

class TestThemeRecord : public QObject {
    Q_OBJECT

private slots:
    void schemeKeysRoundTrip();
    void schemeLookupsFallBackToCoral_data();
    void schemeLookupsFallBackToCoral();
    void swatchIsTheDarkBase();

    void tableHoldsTwentyRecordsInOrder();
    void outOfRangeIndexGivesLight_data();
    void outOfRangeIndexGivesLight();
    void findThemeIsExact();
    void recordsFollowTheirMode();
    void everyColourTextParses();
    void openColoursKeepTheContrastSteps();

    void parseColorForms_data();
    void parseColorForms();
};

void TestThemeRecord::schemeKeysRoundTrip()
{
    QSet<QString> keys;
    // The cast relies on the ids running without gaps from 0 to kSchemeCount - 1.
    for (int i = 0; i < scheme::kSchemeCount; ++i) {
        const auto id = scheme::Id(i);
        QCOMPARE(scheme::fromKey(scheme::key(id)), id);
        keys.insert(scheme::key(id));
        QVERIFY(parseColor(scheme::lightColors(id).base).isValid());
        QVERIFY(parseColor(scheme::darkColors(id).faded).isValid());
    }
    // Two schemes with the same key would collapse into one entry and leave the set too small.
    QCOMPARE(keys.size(), scheme::kSchemeCount);
    QCOMPARE(scheme::fromKey(QStringLiteral("teal")), scheme::Teal);
    QCOMPARE(scheme::displayName(scheme::Fuchsia), QStringLiteral("Fuchsia"));
}

void TestThemeRecord::schemeLookupsFallBackToCoral_data()
{
    QTest::addColumn<QString>("key");
    // Key matching is exact, with no case folding and no trimming: "teal " differs from the valid
    // "teal" by one blank and still ends at Coral.
    QTest::newRow("capitalised") << QStringLiteral("Coral");
    QTest::newRow("trailing blank") << QStringLiteral("teal ");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << QStringLiteral("mauve");
}

void TestThemeRecord::schemeLookupsFallBackToCoral()
{
    QFETCH(QString, key);
    QCOMPARE(scheme::fromKey(key), scheme::Coral);
    // The value has to lie past the last scheme. If the list grows to include 16, this number must
    // move up with it.
    const auto outside = scheme::Id(16);
    QCOMPARE(scheme::key(outside), QStringLiteral("coral"));
    QCOMPARE(scheme::displayName(outside), QStringLiteral("Coral"));
    QVERIFY(sameAccent(scheme::lightColors(outside), scheme::lightColors(scheme::Coral)));
    // A negative id checks the lower bound, which a test against the count alone would let
    // through.
    QVERIFY(sameAccent(scheme::darkColors(scheme::Id(-1)), scheme::darkColors(scheme::Coral)));
}

void TestThemeRecord::swatchIsTheDarkBase()
{
    // The expected text is a literal instead of a lookup in the scheme table, so an edit to that
    // table shows up here.
    QCOMPARE(scheme::swatchColor(scheme::Blue), QStringLiteral("#3B82F6"));
    // Coral's dark companion is saffron's base, not a lighter coral.
    QCOMPARE(QLatin1String(scheme::darkColors(scheme::Coral).soft), QLatin1String("#F89E18"));
}

void TestThemeRecord::tableHoldsTwentyRecordsInOrder()
{
    // The count is checked first because a failed QCOMPARE leaves the function: a longer table
    // then cannot make the loop read past the end of ids.
    QCOMPARE(themeCount(), 20);
    const char *const ids[] = {"light",   "paper",         "mist",          "sage",    "iris",        "solarized-light",
                               "latte",   "dawn",          "gruvbox-light", "snow",    "dark",        "midnight",
                               "fjord",   "mocha",         "abyss",         "dracula", "tokyo-night", "catppuccin",
                               "gruvbox", "solarized-dark"};
    QSet<QString> seen;
    for (int i = 0; i < themeCount(); ++i) {
        QCOMPARE(QLatin1String(themeAt(i)->id), QLatin1String(ids[i]));
        // The order carries meaning: indices 0 to 9 are the light records and 10 to 19 the dark
        // ones. Inserting a record also shifts the fixed positions 12, 16 and 19 used in this
        // class.
        QCOMPARE(themeAt(i)->mode, i < 10 ? 0 : 1);
        seen.insert(QLatin1String(themeAt(i)->id));
    }
    QCOMPARE(seen.size(), 20);
    QCOMPARE(QLatin1String(themeAt(19)->windowBg), QLatin1String("#002B36"));
    QCOMPARE(QLatin1String(themeAt(12)->icon), QLatin1String(":/icons/snowflake.svg"));
}

void TestThemeRecord::outOfRangeIndexGivesLight_data()
{
    QTest::addColumn<int>("index");
    // With 20 records the last valid index is 19, so 20 is the first one outside.
    QTest::newRow("past the end") << 20;
    QTest::newRow("negative") << -1;
}

void TestThemeRecord::outOfRangeIndexGivesLight()
{
    QFETCH(int, index);
    // The pointer is checked before the next line reads through it; a null would end the test
    // here.
    QVERIFY(themeAt(index));
    QCOMPARE(QLatin1String(themeAt(index)->id), QLatin1String("light"));
}

void TestThemeRecord::findThemeIsExact()
{
    // This compares addresses: a lookup by id gives the table's own record, the same one that its
    // index gives.
    QCOMPARE(findTheme(QStringLiteral("tokyo-night")), themeAt(16));
    QCOMPARE(findTheme(QStringLiteral("Tokyo-Night")), nullptr);
    // "system" is a choice a user can make but not a record, so code that looks up a selection
    // must be ready for null.
    QCOMPARE(findTheme(QStringLiteral("system")), nullptr);
}

void TestThemeRecord::recordsFollowTheirMode()
{
    for (int i = 0; i < themeCount(); ++i) {
        const Theme *t = themeAt(i);
        for (int s = 0; s < scheme::kSchemeCount; ++s) {
            const auto id = scheme::Id(s);
            // A record's accent depends on its mode alone. "dark" and "dracula", both mode 1, must
            // give the same texts for one scheme.
            QVERIFY(sameAccent(t->accent(id), t->mode == 0 ? scheme::lightColors(id) : scheme::darkColors(id)));
        }
        // Values shared by mode and by all records.
        QCOMPARE(QLatin1String(t->neutralBadgeBg), QLatin1String(t->mode == 0 ? "#0A000000" : "#0FFFFFFF"));
        QCOMPARE(QLatin1String(t->videoBg), QLatin1String("#000000"));
        QCOMPARE(QLatin1String(t->overlayCardBg), QLatin1String("rgba(8,10,14,0.94)"));
        if (t->mode == 0) {
            QCOMPARE(t->accentTintAlpha, 0);
            QCOMPARE(QLatin1String(t->scrim), QLatin1String("rgba(0, 0, 0, 0.45)"));
        } else {
            QCOMPARE(QLatin1String(t->shadow), QLatin1String("#000000"));
        }
    }
}

void TestThemeRecord::everyColourTextParses()
{
    for (int i = 0; i < themeCount(); ++i) {
        // One test covers the whole table, so the failure message carries the theme id and the
        // text to show which entry was rejected.
        for (const char *text : colourTexts(*themeAt(i)))
            QVERIFY2(parseColor(text).isValid(),
                     qPrintable(QLatin1String(themeAt(i)->id) + QLatin1Char(' ') + QLatin1String(text)));
    }
}

// The values chosen for the other eighteen themes keep the order of the two given records:
// text stands out from the window, secondary steps stay between primary and the border.
void TestThemeRecord::openColoursKeepTheContrastSteps()
{
    for (int i = 0; i < themeCount(); ++i) {
        const Theme *t = themeAt(i);
        const double window = lightness(t->windowBg);
        const double primary = lightness(t->textPrimary);
        const double muted = lightness(t->textMuted);
        const double disabled = lightness(t->textDisabled);
        // The direction of each comparison below turns with the mode: light themes put dark text
        // on a light window, dark themes the reverse.
        const bool light = t->mode == 0;
        QVERIFY2(light ? primary < window : primary > window, t->id);
        // Neighbouring text steps may be equal, but disabled text must still differ from the
        // window.
        QVERIFY2(light ? primary <= muted && muted <= disabled && disabled < window
                       : primary >= muted && muted >= disabled && disabled > window,
                 t->id);
        // The fill may lie as far from the window as the border, but no further. The 1e-6 lets
        // equal distances pass: 0.1 against 0.1 becomes 0.1 < 0.100001.
        QVERIFY2(qAbs(lightness(t->subtleFill) - window) < qAbs(lightness(t->border) - window) + 1e-6, t->id);
    }
}

void TestThemeRecord::parseColorForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("expected");
    auto alpha = [](QColor c, double a) {
        c.setAlphaF(float(a));
        return c;
    };
    QTest::newRow("rgba with blanks") << QByteArray("rgba(0, 0, 0, 0.45)") << true << alpha(Qt::black, 0.45);
    QTest::newRow("rgba tight") << QByteArray("rgba(255,255,255,0.10)") << true << alpha(Qt::white, 0.10);
    QTest::newRow("rgb three parts") << QByteArray("rgb(22, 179, 100)") << true << QColor(22, 179, 100);
    // A component outside 0 to 255 makes the colour invalid; it is not clamped to the nearest
    // limit.
    QTest::newRow("component too big") << QByteArray("rgb(256, 0, 0)") << false << QColor();
    QTest::newRow("negative component") << QByteArray("rgb(-1, 0, 0)") << false << QColor();
    // A part that is no number counts as 0, so this text gives red 1, green 0 and blue 3, and
    // stays valid.
    QTest::newRow("unreadable part is zero") << QByteArray("rgba(1, x, 3, 0.5)") << true << alpha(QColor(1, 0, 3), 0.5);
    QTest::newRow("two parts go to the name parser") << QByteArray("rgb(10, 20)") << false << QColor();
    // Eight hex digits put alpha first, unlike CSS: 0A is an alpha of 10 and the remaining six
    // digits are black.
    QTest::newRow("alpha-first hex") << QByteArray("#0A000000") << true << QColor(0, 0, 0, 10);
    QTest::newRow("hex") << QByteArray("#ffffff") << true << QColor(Qt::white);
    QTest::newRow("svg name") << QByteArray("transparent") << true << QColor(Qt::transparent);
    QTest::newRow("empty") << QByteArray("") << false << QColor();
}

void TestThemeRecord::parseColorForms()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(QColor, expected);
    const QColor colour = theme::parseColor(text.constData());
    QCOMPARE(colour.isValid(), valid);
    if (valid) {
        // rgb() reports full opacity whatever the alpha is, so alpha needs its own comparison. At
        // 8 bits, 0.45 becomes 115.
        QCOMPARE(colour.rgb(), expected.rgb());
        QCOMPARE(colour.alpha(), expected.alpha());
    }
}

// QColor needs no GUI application. A test that used a pixmap or a widget could not run under this
// main function.
QTEST_GUILESS_MAIN(TestThemeRecord)
#include "tst_themerecord.moc"
