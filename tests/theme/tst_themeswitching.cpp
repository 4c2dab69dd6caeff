/*
 * Drives the theme module inside a running widget application and watches what a switch of theme,
 * accent or desktop scheme does to signals, palette, icon cache, tooltips, style sheets and stored
 * settings. Theme state, settings and log are shared by the whole program and outlive a test, so
 * the first two tests depend on their place and later ones mostly choose a starting theme
 * themselves. Theme and desktop switches finish before the call returns, while an accent switch is
 * announced from the event loop and has to be waited for. The last group follows hidden widgets,
 * whose updates are put off until they are shown or asked for.
 */
#include <QApplication>
#include <QPalette>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include "colorschememetatype.h"
#include "logger/logger.h"
#include "support/grabwriter.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "theme/styleregistry.h"
#include "theme/icons.h"
#include "theme/repaintfreeze.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

using theme::ColorScheme;

using testsupport::ink;

namespace {

// The theme is stored as an id text. The integer under ui/theme_mode is an older form that counts
// when the text is absent or empty, as the rows of loadThemeSetting_data() show.
const QString kThemeKey = QStringLiteral("ui/theme");
const QString kThemeModeKey = QStringLiteral("ui/theme_mode");
const QString kSchemeKey = QStringLiteral("ui/color_scheme");

// Matches the whole message, not a part of it. Entries from earlier tests are still counted, so
// callers compare with a number taken beforehand or ask for at least one.
int loggedCount(const QString &message)
{
    const QList<logger::Entry> entries = logger::entries();
    return int(
        std::count_if(entries.begin(), entries.end(), [&](const logger::Entry &e) { return e.message == message; }));
}

// Reads the application palette at the moment of the call, so a slot that uses it sees the palette
// as it stands while a signal is being delivered.
QColor highlight()
{
    return QApplication::palette().color(QPalette::Highlight);
}

// The colour depends on the current theme as well as on the id, because light and dark themes take
// different accents.
QColor accentBase(theme::scheme::Id id)
{
    return QColor::fromString(QLatin1String(theme::current()->accent(id).base));
}

// Records the notifier's signals in the order they arrive.
class SignalOrder : public QObject {
public:
    // Each connection has this object as its context, so recording ends when the object goes out
    // of scope. Tests create it after their preparing switch, which keeps that switch's direct
    // signals out of the list.
    SignalOrder()
    {
        connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this,
                [this] { order << QStringLiteral("mode"); });
        connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this,
                [this] { order << QStringLiteral("scheme"); });
        connect(theme::notifier(), &theme::ThemeNotifier::appearanceChanged, this,
                [this] { order << QStringLiteral("appearance"); });
    }
    QStringList order;
};

// The three ways the appearance changes: a theme switch, an accent switch (from
// the event loop) and the desktop's scheme under "system".
enum SwitchKind {
    ThemeSwitch,
    AccentSwitch,
    DesktopSwitch
};

// Brings the three kinds to one starting point: the "light" record with the Coral accent. For
// DesktopSwitch that record is reached through "system", so the desktop scheme has to be Light as
// well.
void startFrom(SwitchKind kind)
{
    theme::setDesktopColorScheme(ColorScheme::Light);
    theme::applyTheme(kind == DesktopSwitch ? QStringLiteral("system") : QStringLiteral("light"));
    // Applying the current scheme again emits nothing, so without this condition the wait below
    // would run into its timeout.
    if (theme::currentScheme() != theme::scheme::Coral) {
        QSignalSpy told(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(theme::scheme::Coral);
        // Waiting lets the accent pass finish here; otherwise it would arrive in the middle of the
        // caller's own checks.
        QTRY_COMPARE(told.size(), 1);
    }
}

// The step'th switch of its kind away from where startFrom left it.
void switchOnce(SwitchKind kind, int step)
{
    // Starting from startFrom(), steps 0 and 1 go light, dark, midnight for the theme; Coral,
    // Teal, Amber for the accent; and Light, Dark, Light for the desktop. The desktop's second
    // step therefore ends at the colours it began with.
    switch (kind) {
    case ThemeSwitch: theme::applyTheme(step == 0 ? QStringLiteral("dark") : QStringLiteral("midnight")); break;
    case AccentSwitch: {
        // The spy exists before the switch and the wait runs the event loop, so an accent switch
        // is as complete on return as the other two kinds.
        QSignalSpy told(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
        theme::applyScheme(step == 0 ? theme::scheme::Teal : theme::scheme::Amber);
        QTRY_COMPARE(told.size(), 1);
        break;
    }
    case DesktopSwitch: theme::setDesktopColorScheme(step == 0 ? ColorScheme::Dark : ColorScheme::Light); break;
    }
}

// A surface in the window colour under a band of the accent: every kind of
// switch changes its text.
QString surfaceSheet()
{
    // The text is built from the theme and accent in force at the call, so calling it after a
    // switch gives the text an up-to-date widget should have. The QWidget selector also reaches
    // children that have no sheet of their own.
    const theme::Theme *t = theme::current();
    return QStringLiteral("QWidget { background: %1; border-top: 12px solid %2; }")
        .arg(QLatin1String(t->windowBg), QLatin1String(t->accent(theme::currentScheme()).base));
}

// Binds the surface sheet, noting each run of the builder under `name`.
void bindCounted(QWidget *widget, const QString &name, QStringList *runs)
{
    // Binding runs the builder at once, so a name is usually noted here already and tests clear
    // the list before the switch they watch. The list is held by pointer and must exist as long as
    // something can run the builder.
    theme::bindStyleSheet(widget, [name, runs] {
        *runs << name;
        return surfaceSheet();
    });
}

// Whether a picture of the surface shows the current window colour and accent.
bool showsSurface(const QImage &image, QPoint band, QPoint body)
{
    // The band point must fall within the top 12 pixels of the surface and the body point below
    // them; callers use heights 4 and 40. Both colours are looked up now, so a picture with
    // colours from before a switch fails.
    const theme::Theme *t = theme::current();
    return testsupport::nearColour(image.pixelColor(band),
                                   QColor::fromString(QLatin1String(t->accent(theme::currentScheme()).base)))
           && testsupport::nearColour(image.pixelColor(body), QColor::fromString(QLatin1String(t->windowBg)));
}

} // namespace

class TestThemeSwitching : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        // The desktop is whatever the tests say; no session bus is asked.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The log has to be running before the tests, because several of them count its entries.
        logger::init();
    }

    // Runs first: the state before init.
    void defaultsBeforeInit()
    {
        // The selection and the record in use are separate: "system" is selected, while the record
        // it resolves to at this point is "light".
        QCOMPARE(theme::currentThemeId(), QStringLiteral("system"));
        QCOMPARE(QLatin1String(theme::current()->id), QLatin1String("light"));
        QCOMPARE(theme::currentScheme(), theme::scheme::Coral);
        QCOMPARE(theme::mode(), 0);
    }

    void initIsSilent()
    {
        // The settings are written before init() reads them. The theme id is a known one and the
        // accent key is not, so one value must be taken over and the other must fall back to
        // Coral.
        QSettings().setValue(kThemeKey, QStringLiteral("midnight"));
        QSettings().setValue(kSchemeKey, QStringLiteral("no-such-accent"));
        SignalOrder signals_;
        theme::init();
        QCOMPARE(theme::currentThemeId(), QStringLiteral("midnight"));
        QCOMPARE(theme::currentScheme(), theme::scheme::Coral);
        QVERIFY(theme::isDark());
        // The palette is already set although no signal announces it, so code running after init()
        // has to read the state instead of waiting for a change.
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 QColor::fromString(QLatin1String(theme::current()->windowBg)));
        // Accent changes are announced from the event loop, so the loop must run once before an
        // empty list proves anything.
        QCoreApplication::processEvents();
        QVERIFY(signals_.order.isEmpty());
    }

    void loadThemeSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("legacyMode");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("storedAfter");
        // A null text is written here, while an invalid QVariant in the other rows leaves the key
        // out. Either way the old mode decides, and 1 becomes "dark", which is also written back
        // under the new key.
        QTest::newRow("legacy dark") << QVariant(QString()) << QVariant(1) << "dark"
                                     << "dark";
        QTest::newRow("legacy light") << QVariant() << QVariant(0) << "light"
                                      << "light";
        // A mode of 7 matches neither 0 nor 1 and gives "system".
        QTest::newRow("legacy other") << QVariant() << QVariant(7) << "system"
                                      << "system";
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "system"
                                        << "system";
        // A stored text that is not empty wins over the old mode, even when it is no known id.
        // "Dark" selects "system" instead of the mode's "dark", and the stored text stays as it
        // was.
        QTest::newRow("wrong case kept") << QVariant(QStringLiteral("Dark")) << QVariant(1) << "system"
                                         << "Dark";
        QTest::newRow("known id") << QVariant(QStringLiteral("fjord")) << QVariant() << "fjord"
                                  << "fjord";
    }
    void loadThemeSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, legacyMode);
        QFETCH(QString, selected);
        QFETCH(QString, storedAfter);
        {
            // Both keys are removed first so that nothing from the previous row remains. The block
            // ends the QSettings object before the theme module reads the values.
            QSettings settings;
            settings.remove(kThemeKey);
            settings.remove(kThemeModeKey);
            if (stored.isValid())
                settings.setValue(kThemeKey, stored);
            if (legacyMode.isValid())
                settings.setValue(kThemeModeKey, legacyMode);
        }
        theme::loadThemeSetting();
        QCOMPARE(theme::currentThemeId(), selected);
        QCOMPARE(QSettings().value(kThemeKey).toString(), storedAfter);
    }

    void nonsenseSelectsSystem()
    {
        // Starting from "dark" makes the fall back to "system" a visible change.
        theme::setTheme(QStringLiteral("dark"));
        theme::setTheme(QStringLiteral("nonsense"));
        QCOMPARE(theme::currentThemeId(), QStringLiteral("system"));
        // Here the replacement is what gets stored, unlike loading, which leaves an unknown text
        // in the settings untouched.
        QCOMPARE(QSettings().value(kThemeKey).toString(), QStringLiteral("system"));
    }

    void sameThemeChangesNothingButIsStored()
    {
        theme::setTheme(QStringLiteral("sage"));
        // With the key gone, finding it again below proves that the second call writes even though
        // the theme stays the same.
        QSettings().remove(kThemeKey);
        SignalOrder signals_;
        const int logged = loggedCount(QStringLiteral("theme changed name=\"Sage\""));
        theme::setTheme(QStringLiteral("sage"));
        QVERIFY(signals_.order.isEmpty());
        QCOMPARE(loggedCount(QStringLiteral("theme changed name=\"Sage\"")), logged);
        QCOMPARE(QSettings().value(kThemeKey).toString(), QStringLiteral("sage"));
    }

    // The settings file holds the access token: a theme or scheme write that
    // creates or rewrites it leaves it readable by its owner only.
    void writesKeepTheFilePrivate()
    {
        const QString path = QSettings().fileName();
        // Without the file, the next write has to create it, which covers the first of the two
        // cases.
        QFile::remove(path);
        theme::setTheme(QStringLiteral("dark"));
        // The mask holds the read and write bits of group and others. Owner and execute bits are
        // not part of the check.
        const auto others =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
        // The file is opened to others on purpose: the following write must narrow the permissions
        // again, not just leave those it finds.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther);
        theme::setScheme(theme::scheme::Blue);
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
    }

    void switchEmitsModeThenAppearance()
    {
        theme::applyTheme(QStringLiteral("light"));
        SignalOrder signals_;
        // "light" and "paper" are both light themes, yet modeChanged is emitted. It announces a
        // switch of theme, not a flip between light and dark, so a receiver that cares about the
        // flip has to ask isDark().
        theme::applyTheme(QStringLiteral("paper"));
        QCOMPARE(signals_.order, QStringList({QStringLiteral("mode"), QStringLiteral("appearance")}));
        QCOMPARE(QLatin1String(theme::current()->id), QLatin1String("paper"));
        // The exact count holds because no earlier test switches to "paper". A new test placed
        // above this one that does so would raise it.
        QCOMPARE(loggedCount(QStringLiteral("theme changed name=\"Paper\"")), 1);
        theme::applyTheme(QStringLiteral("system"));
        // The entry for "system" has no quotes round the name, and earlier tests may have logged
        // it already, hence at least one.
        QVERIFY(loggedCount(QStringLiteral("theme changed name=System")) >= 1);
    }

    void switchEmptiesTheIconCache()
    {
        theme::applyTheme(QStringLiteral("light"));
        const QPixmap before = icons::heartPixmap(QSize(16, 16));
        // The cache must hold something before the switch, or the zero checked after it would
        // prove nothing.
        QVERIFY(icons::cacheStats().entries > 0);
        QCOMPARE(QColor(ink(before)).rgb(), QColor::fromString(QLatin1String(theme::current()->textTertiary)).rgb());
        theme::applyTheme(QStringLiteral("dark"));
        // The switch itself empties the cache; it does not wait for the next request to drop the
        // old pictures.
        QCOMPARE(icons::cacheStats().entries, 0);
        const QPixmap after = icons::heartPixmap(QSize(16, 16));
        QCOMPARE(QColor(ink(after)).rgb(), QColor::fromString(QLatin1String(theme::current()->textTertiary)).rgb());
        // The two themes give different text colours, so this shows that the second picture was
        // drawn anew instead of being taken from before the switch.
        QVERIFY(ink(after) != ink(before));
    }

    void systemFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<ColorScheme>("desktop");
        QTest::addColumn<QString>("record");
        QTest::addColumn<ColorScheme>("override");
        // Under "system" the override stays Unknown, which leaves the decision to the desktop. A
        // fixed theme overrides with its own mode: "paper" on a dark desktop gives Light.
        QTest::newRow("system on dark") << "system" << ColorScheme::Dark << "dark" << ColorScheme::Unknown;
        QTest::newRow("system on light") << "system" << ColorScheme::Light << "light" << ColorScheme::Unknown;
        QTest::newRow("dark on light") << "dark" << ColorScheme::Light << "dark" << ColorScheme::Dark;
        QTest::newRow("paper on dark") << "paper" << ColorScheme::Dark << "paper" << ColorScheme::Light;
    }
    void systemFollowsTheDesktop()
    {
        QFETCH(QString, selected);
        QFETCH(ColorScheme, desktop);
        QFETCH(QString, record);
        QFETCH(ColorScheme, override);
        // No row selects "snow", so applying the row's theme is a real switch. While "snow" is
        // fixed, the desktop value set next is only remembered, and it takes effect when "system"
        // is selected.
        theme::applyTheme(QStringLiteral("snow"));
        theme::setDesktopColorScheme(desktop);
        theme::applyTheme(selected);
        QCOMPARE(QLatin1String(theme::current()->id), record);
        QCOMPARE(theme::colorSchemeOverride(), override);
    }

    void desktopChangeUnderSystem()
    {
        theme::setDesktopColorScheme(ColorScheme::Light);
        theme::applyTheme(QStringLiteral("system"));
        // Puts a picture into the icon cache so that the zero below is the work of the desktop
        // change.
        icons::heartPixmap(QSize(12, 12));
        SignalOrder signals_;
        const int logged = loggedCount(QStringLiteral("system color scheme changed"));
        theme::setDesktopColorScheme(ColorScheme::Dark);
        // A desktop change under "system" sends the same signals in the same order as a theme
        // switch, so receivers need not tell the two apart.
        QCOMPARE(signals_.order, QStringList({QStringLiteral("mode"), QStringLiteral("appearance")}));
        QVERIFY(theme::isDark());
        QCOMPARE(icons::cacheStats().entries, 0);
        QCOMPARE(loggedCount(QStringLiteral("system color scheme changed")), logged + 1);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 QColor::fromString(QLatin1String(theme::current()->windowBg)));
    }

    void desktopChangeUnderAFixedThemeIsIgnored()
    {
        theme::setDesktopColorScheme(ColorScheme::Dark);
        theme::applyTheme(QStringLiteral("midnight"));
        SignalOrder signals_;
        theme::setDesktopColorScheme(ColorScheme::Light);
        QVERIFY(signals_.order.isEmpty());
        QCOMPARE(QLatin1String(theme::current()->id), QLatin1String("midnight"));
        // The desktop's word is kept for a later switch to "system".
        theme::applyTheme(QStringLiteral("system"));
        QCOMPARE(QLatin1String(theme::current()->id), QLatin1String("light"));
    }

    void accentSwitchRunsFromTheEventLoop()
    {
        theme::applyTheme(QStringLiteral("light"));
        SignalOrder signals_;
        QList<QColor> highlights;
        connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, &signals_,
                [&highlights] { highlights << highlight(); });
        // Clearing the key makes sure that the value read back below was written by this call.
        QSettings().remove(kSchemeKey);
        theme::setScheme(theme::scheme::Blue);
        // Stored at once; nothing emitted before the event loop runs.
        QCOMPARE(QSettings().value(kSchemeKey).toString(), theme::scheme::key(theme::scheme::Blue));
        QCOMPARE(theme::currentScheme(), theme::scheme::Blue);
        QVERIFY(signals_.order.isEmpty());
        QVERIFY(loggedCount(QStringLiteral("accent changed name=\"Blue\"")) >= 1);

        QTRY_COMPARE(signals_.order, QStringList({QStringLiteral("scheme"), QStringLiteral("appearance")}));
        // The colour was read inside the slot, so the palette already carries the new accent when
        // schemeChanged arrives. One entry means one pass.
        QCOMPARE(highlights, QList<QColor>{accentBase(theme::scheme::Blue)});
        QCOMPARE(highlight(), accentBase(theme::scheme::Blue));
    }

    // The current scheme changes at the call, but the passes run later and are not merged. Both
    // therefore find Amber: the palette shows Amber twice and Teal does not appear in it.
    void twoAccentSwitchesMakeTwoPassesWithTheLastScheme()
    {
        SignalOrder signals_;
        QList<QColor> highlights;
        connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, &signals_,
                [&highlights] { highlights << highlight(); });
        theme::applyScheme(theme::scheme::Teal);
        theme::applyScheme(theme::scheme::Amber);
        // Two passes with two signals each make four entries.
        QTRY_COMPARE(signals_.order.size(), 4);
        QCOMPARE(signals_.order, QStringList({QStringLiteral("scheme"), QStringLiteral("appearance"),
                                              QStringLiteral("scheme"), QStringLiteral("appearance")}));
        QCOMPARE(highlights, QList<QColor>({accentBase(theme::scheme::Amber), accentBase(theme::scheme::Amber)}));
        // The same scheme again is no switch at all.
        theme::applyScheme(theme::scheme::Amber);
        // The loop runs so that a pass queued by mistake would still be counted.
        QCoreApplication::processEvents();
        QCOMPARE(signals_.order.size(), 4);
        // Puts the default accent back for the tests that follow. Waiting for entries five and six
        // keeps this pass from reaching them.
        theme::applyScheme(theme::scheme::Coral);
        QTRY_COMPARE(signals_.order.size(), 6);
    }

    void bindingTwiceKeepsTheSecondBuilder()
    {
        QWidget widget;
        int first = 0;
        int second = 0;
        theme::bindStyleSheet(&widget, [&first] {
            ++first;
            return QStringLiteral("QWidget { color: red; }");
        });
        theme::bindStyleSheet(&widget, [&second] {
            ++second;
            return QStringLiteral("QWidget { color: %1; }").arg(QLatin1String(theme::current()->textPrimary));
        });
        QCOMPARE(first, 1);
        QCOMPARE(second, 1);
        QCOMPARE(widget.styleSheet(),
                 QStringLiteral("QWidget { color: %1; }").arg(QLatin1String(theme::current()->textPrimary)));
        // The signal alone drives the registry, with no theme switch behind it. The replaced
        // builder stays at one call while the second reaches two, so the second binding did not
        // simply add to the first.
        emit theme::notifier()->appearanceChanged();
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
    }

    void sameTextIsNotAppliedAgain()
    {
        QWidget widget;
        theme::bindStyleSheet(&widget, [] { return QStringLiteral("QWidget { color: red; }"); });
        // Set by other means: the registry only compares with what it applied.
        widget.setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
        // Switching to the opposite mode makes this a real switch whichever theme the previous
        // test left.
        theme::applyTheme(theme::isDark() ? QStringLiteral("light") : QStringLiteral("dark"));
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
        // The builder gives red again, equal to the text last applied, so even a direct restyle
        // leaves the blue in place. Code that sets a bound widget's sheet by hand cannot count on
        // the registry to restore it.
        theme::restyle(&widget);
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: blue; }"));
    }

    void destroyedWidgetsLeaveTheRegistry()
    {
        int calls = 0;
        {
            QWidget widget;
            theme::bindStyleSheet(&widget, [&calls] {
                ++calls;
                return QString();
            });
        }
        QCOMPARE(calls, 1);
        // The builder refers to a widget that is gone, so a call count above one would mean that
        // its entry had survived.
        emit theme::notifier()->appearanceChanged();
        QCOMPARE(calls, 1);
        // A new widget, possibly at the same address, starts afresh.
        QWidget again;
        // Restyling a widget that was never bound does nothing; a leftover entry for a reused
        // address would raise the count.
        theme::restyle(&again);
        QCOMPARE(calls, 1);
    }

    void nullRegistrationsDoNothing()
    {
        theme::bindStyleSheet(nullptr, [] { return QString(); });
        QWidget widget;
        // An empty function has to be turned away at registration, because calling it at the next
        // switch would fail.
        theme::bindStyleSheet(&widget, {});
        theme::restyle(nullptr);
        int calls = 0;
        theme::onAppearanceChanged(nullptr, [&calls] { ++calls; });
        theme::onAppearanceChanged(&widget, {});
        {
            QObject receiver;
            theme::onAppearanceChanged(&receiver, [&calls] { ++calls; });
            // Unlike a bound style sheet, a hook does not run when it is registered. A caller that
            // needs the first state applied must do that itself.
            QCOMPARE(calls, 0); // not called at once
            emit theme::notifier()->appearanceChanged();
            QCOMPARE(calls, 1);
        }
        // The receiver has left its scope, so its hook is gone with it and the count stays at one.
        emit theme::notifier()->appearanceChanged();
        QCOMPARE(calls, 1);
    }

    void sharedColoursAndTexts()
    {
        // The hex pairs become decimal numbers, fa to 250, 2c to 44 and 07 to 7, and the alpha is
        // written with three decimals.
        QCOMPARE(theme::rgba("#fa2c07", 0.16), QStringLiteral("rgba(250, 44, 7, 0.160)"));
        // Alpha is clamped to 0 to 255 here: 300 becomes 255 and -5 becomes 0.
        QCOMPARE(theme::shadowColor(300).alpha(), 255);
        QCOMPARE(theme::shadowColor(-5).alpha(), 0);
        theme::applyTheme(QStringLiteral("light"));
        const theme::Theme *t = theme::current();
        QCOMPARE(theme::cardShadowColor().alpha(), t->cardShadowAlpha);
        QCOMPARE(theme::cardShadowHoverColor().alpha(), t->cardShadowHoverAlpha);
        QCOMPARE(theme::floatingShadowColor().alpha(), t->floatingShadowAlpha);
        QCOMPARE(theme::drawerShadowColor(), QColor::fromString(QLatin1String(t->drawerShadow)));
        // The comparison is on exact text, double blanks included, so reformatting the sheet
        // breaks it even if the look is unchanged. startsWith leaves the rest of the sheet open.
        QVERIFY(theme::comboBoxStyleSheet().startsWith(
            QStringLiteral(
                "QComboBox {  background: %1;  border: 1px solid %2;  border-radius: 8px;  padding: 8px 12px;")
                .arg(QLatin1String(t->controlBg), QLatin1String(t->border))));
        QVERIFY(theme::comboBoxStyleSheet().contains(
            QStringLiteral("QComboBox QAbstractItemView::item:selected {  background: %1;")
                .arg(QLatin1String(t->hoverOverlay))));
        QVERIFY(theme::subtleScrollBarStyleSheet().contains(
            QStringLiteral("QScrollBar::handle:vertical:pressed{ background: %1; }")
                .arg(QLatin1String(t->subtleScrollHandlePressed))));
        QVERIFY(theme::scrollBarStyleSheet().contains(
            QStringLiteral("background: %1;  border-radius: 4px;").arg(QLatin1String(t->subtleFill))));
        // The whole text is compared, with the argument as the radius. Hovering takes chromeBg and
        // pressing takes chromeHoverBg; chromePressedBg has no part in this sheet.
        QCOMPARE(theme::flatButtonStyleSheet(6),
                 QStringLiteral("QPushButton { background: transparent; border: none; border-radius: 6px; }"
                                "QPushButton:hover   { background: %1; }QPushButton:pressed { background: %2; }")
                     .arg(QLatin1String(t->chromeBg), QLatin1String(t->chromeHoverBg)));
    }

    void logoReadsOnTheBackground()
    {
        for (int i = 0; i < theme::themeCount(); ++i) {
            const theme::Theme *record = theme::themeAt(i);
            theme::applyTheme(QLatin1String(record->id));
            // The file name tells the colour of the logo, not of the theme: a dark record, mode 1,
            // takes logo-light.svg.
            QCOMPARE(theme::logoPath(), record->mode == 1 ? QStringLiteral(":/logos/logo-light.svg")
                                                          : QStringLiteral(":/logos/logo-dark.svg"));
            // The path points into the compiled resources, so this fails when the logo is not
            // built into the program.
            QVERIFY(QFile::exists(theme::logoPath()));
        }
    }

    // Tooltips are drawn on the theme's dialog surface in its text colour and
    // small body font, and follow every switch.
    void tooltipsFollowTheTheme_data()
    {
        QTest::addColumn<QString>("id");
        for (const char *id : {"light", "paper", "dark", "midnight"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    void tooltipsFollowTheTheme()
    {
        QFETCH(QString, id);
        // Starts from a theme other than the one under test, so the next call is a real switch and
        // not one that changes nothing.
        theme::applyTheme(id == QLatin1String("light") ? QStringLiteral("dark") : QStringLiteral("light"));
        theme::applyTheme(id);
        const theme::Theme *t = theme::current();
        const QColor surface = QColor::fromString(QLatin1String(t->dialogBg));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), surface);
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor::fromString(QLatin1String(t->textPrimary)));
        QCOMPARE(QToolTip::font(), typography::bodySmall());

        // Over a label whose own style sheet names other colours.
        QLabel owner(QStringLiteral("x"));
        owner.setStyleSheet(QStringLiteral("QLabel { color: #ff0000; background: transparent; }"));
        owner.resize(240, 120);
        owner.show();
        // Passing the label as the tip's widget gives its style sheet a chance to reach the tip,
        // which the check for red below rules out.
        QToolTip::showText(owner.mapToGlobal(QPoint(20, 20)), QStringLiteral("Capture window"), &owner);
        QWidget *tip = nullptr;
        // Qt keeps its tooltip class private, so the tip is found by class name among the visible
        // top-level widgets.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = widget;
        }
        QVERIFY(tip);
        const QImage shown = tip->grab().toImage();
        // The sample lies 3 pixels from the left edge at half height, to meet the surface and not
        // the text.
        QVERIFY(testsupport::nearColour(shown.pixelColor(3, shown.height() / 2), surface));
        QVERIFY(!testsupport::showsColour(shown, QColor(255, 0, 0), 60));
        // The pair a person meets in the two default themes.
        if (id == QLatin1String("light") || id == QLatin1String("dark"))
            QVERIFY(shown.save(testsupport::grabOutputDir() + QStringLiteral("/tooltip-%1.png").arg(id)));
        QToolTip::hideText();
    }

    // A switch brings what is on screen up to date at once and leaves a
    // hidden widget for its next show, where it takes the newest colours
    // before its first paint: a parent's sheet before its child's, a widget's
    // sheet before its hooks, each once however many switches passed while it
    // was away. A hook on an object that is no widget runs at once.
    void switchesLeaveHiddenWidgetsForTheirShow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("theme") << int(ThemeSwitch);
        QTest::newRow("accent") << int(AccentSwitch);
        QTest::newRow("desktop") << int(DesktopSwitch);
    }
    void switchesLeaveHiddenWidgetsForTheirShow()
    {
        QFETCH(int, kind);
        startFrom(SwitchKind(kind));
        QWidget window;
        window.resize(320, 120);
        QStringList runs;
        auto *onScreen = new QLabel(QStringLiteral("on screen"), &window);
        auto *page = new QWidget(&window);
        page->setGeometry(0, 40, 320, 80);
        // Only the page is hidden explicitly; the label inside it is off screen because its parent
        // is.
        page->hide();
        auto *inside = new QLabel(QStringLiteral("inside"), page);
        inside->setGeometry(0, 0, 320, 80);
        bindCounted(onScreen, QStringLiteral("onScreen"), &runs);
        bindCounted(page, QStringLiteral("page"), &runs);
        bindCounted(inside, QStringLiteral("inside"), &runs);
        QObject plain;
        // The three receivers are a visible widget, a hidden one and an object that is no widget,
        // one for each way a hook can be treated.
        for (auto [receiver, name] : {std::pair<QObject *, const char *>{onScreen, "onScreen hook"},
                                      {inside, "inside hook"},
                                      {&plain, "plain hook"}}) {
            theme::onAppearanceChanged(receiver, [&runs, label = QLatin1String(name)] { runs << label; });
        }
        window.show();
        // The window must really be exposed before the switch, since the test depends on one label
        // counting as on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        runs.clear();
        // Widgets outside this test may be waiting too, so the checks below compare with this
        // number and not with zero.
        const int waiting = theme::waitingForShow();

        switchOnce(SwitchKind(kind), 0);
        QCOMPARE(onScreen->styleSheet(), surfaceSheet());
        QCOMPARE(runs, (QStringList{QStringLiteral("onScreen"), QStringLiteral("onScreen hook"),
                                    QStringLiteral("plain hook")}));
        QVERIFY(inside->styleSheet() != surfaceSheet());
        // Two widgets wait, page and inside. The count is by widget: inside has both a sheet and a
        // hook but adds one.
        QCOMPARE(theme::waitingForShow(), waiting + 2);

        // Away across several switches: the newest one counts.
        switchOnce(SwitchKind(kind), 1);
        // Drops the runs that the visible label and the plain object made during the second
        // switch.
        runs.clear();
        page->show();
        // Each builder runs once although two switches passed. For the desktop kind the colours
        // are back where they began, and the builders still run.
        QCOMPARE(runs, (QStringList{QStringLiteral("page"), QStringLiteral("inside"), QStringLiteral("inside hook")}));
        QCOMPARE(page->styleSheet(), surfaceSheet());
        QCOMPARE(inside->styleSheet(), surfaceSheet());
        // The inner label covers the whole 320 by 80 page, so the picture shows the child's own
        // sheet: height 4 is in its band and height 40 in its body.
        QVERIFY(showsSurface(page->grab().toImage(), QPoint(160, 4), QPoint(160, 40)));
        QCOMPARE(theme::waitingForShow(), waiting);

        // Shown again with nothing switched: nothing runs.
        page->hide();
        runs.clear();
        page->show();
        QVERIFY(runs.isEmpty());
    }

    // A hook that binds a hidden widget again with the switch's colours (as a
    // label does on every switch) waits for the show like the others.
    void rebindingDuringASwitchWaitsForTheShow()
    {
        theme::applyTheme(QStringLiteral("light"));
        QWidget window;
        auto *label = new QLabel(QStringLiteral("x"), &window);
        label->hide();
        QStringList runs;
        bindCounted(label, QStringLiteral("label"), &runs);
        QObject context;
        // modeChanged comes before appearanceChanged, so this binding happens in the middle of the
        // switch.
        connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, &context,
                [&] { bindCounted(label, QStringLiteral("label"), &runs); });
        window.show();
        runs.clear();
        theme::applyTheme(QStringLiteral("dark"));
        // Binding normally runs the builder at once. During a switch, for a hidden widget, neither
        // the new binding nor the switch itself may run it.
        QVERIFY(runs.isEmpty());
        label->show();
        // Rebinding and the switch both concern this label, but they leave a single run for the
        // show.
        QCOMPARE(runs, QStringList{QStringLiteral("label")});
        QCOMPARE(label->styleSheet(), surfaceSheet());
    }

    // What a switch left behind runs at once where asked: restyling the
    // widget by name, or bringing a tree up to date for a picture of it while
    // it is off screen. A widget destroyed while it waits leaves nothing. A
    // window that is not on screen is brought up to date at once.
    void waitingWidgetsCatchUpWhenAsked()
    {
        theme::applyTheme(QStringLiteral("light"));
        QWidget window;
        auto *panel = new QWidget(&window);
        panel->hide();
        auto *child = new QLabel(QStringLiteral("child"), panel);
        auto *named = new QLabel(QStringLiteral("named"), panel);
        auto *gone = new QLabel(QStringLiteral("gone"), panel);
        QWidget offScreen;
        QStringList runs;
        bindCounted(panel, QStringLiteral("panel"), &runs);
        bindCounted(child, QStringLiteral("child"), &runs);
        bindCounted(named, QStringLiteral("named"), &runs);
        bindCounted(gone, QStringLiteral("gone"), &runs);
        bindCounted(&offScreen, QStringLiteral("offScreen"), &runs);
        theme::onAppearanceChanged(child, [&runs] { runs << QStringLiteral("child hook"); });
        // Showing the window leaves the panel hidden, because it was hidden explicitly, and its
        // three labels stay off screen with it.
        window.show();
        const int before = theme::waitingForShow();
        runs.clear();
        theme::applyTheme(QStringLiteral("dark"));
        QCOMPARE(runs, QStringList{QStringLiteral("offScreen")});
        QCOMPARE(offScreen.styleSheet(), surfaceSheet());
        // The four are the panel and its three labels; the child's hook adds nothing to the count.
        // The off-screen window has been updated already and does not wait.
        QCOMPARE(theme::waitingForShow(), before + 4);
        delete gone;
        QCOMPARE(theme::waitingForShow(), before + 3);
        runs.clear();
        // Restyling by name touches this widget alone: its parent panel is still waiting
        // afterwards.
        theme::restyle(named);
        QCOMPARE(named->styleSheet(), surfaceSheet());
        theme::catchUp(child);
        // Catching up a child starts with its waiting parent, then runs the child's sheet and its
        // hook. The label restyled before is not run a second time.
        QCOMPARE(runs, (QStringList{QStringLiteral("named"), QStringLiteral("panel"), QStringLiteral("child"),
                                    QStringLiteral("child hook")}));
        QCOMPARE(child->styleSheet(), surfaceSheet());
        QCOMPARE(panel->styleSheet(), surfaceSheet());
        QCOMPARE(theme::waitingForShow(), before);
        // The child is still hidden and no layout has sized it, so it gets a size by hand that
        // holds both sample points, heights 4 and 40 of 60.
        child->resize(200, 60);
        QVERIFY(showsSurface(child->grab().toImage(), QPoint(100, 4), QPoint(100, 40)));
    }

    void freezeHoldsVisibleWindowsOnly()
    {
        QWidget visible;
        visible.show();
        QWidget hidden;
        QWidget frozenElsewhere;
        frozenElsewhere.show();
        // This window is visible, but its updates were switched off before the freeze. The freeze
        // must leave it that way at the end, so it may release only what it stopped itself.
        frozenElsewhere.setUpdatesEnabled(false);
        {
            theme::RepaintFreeze freeze;
            QVERIFY(!visible.updatesEnabled());
            // A window that is not visible keeps its updates on, so one shown while the freeze
            // lasts is not held by it.
            QVERIFY(hidden.updatesEnabled());
            QVERIFY(!frozenElsewhere.updatesEnabled());
        }
        QVERIFY(visible.updatesEnabled());
        QVERIFY(hidden.updatesEnabled());
        QVERIFY(!frozenElsewhere.updatesEnabled());

        // A window gone before the freeze ends is skipped.
        auto *shortLived = new QWidget;
        shortLived->show();
        {
            theme::RepaintFreeze freeze;
            // The window is deleted while the freeze still exists, so the freeze's destructor must
            // notice that the window is gone before it switches updates back on.
            delete shortLived;
        }
    }
};

// Widgets, the palette and pixmaps need a full application object, which must exist before the
// first of them is created.
QTEST_MAIN(TestThemeSwitching)

#include "tst_themeswitching.moc"
