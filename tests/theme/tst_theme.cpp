/*
 * Tests how the desktop's colour preference is read and followed, and how the chosen theme is
 * loaded, applied and announced. Preferences come from a fake settings portal on a private session
 * bus. The functions build on each other in their declared order: the bus starts first, the portal
 * joins in portalPreferenceWins(), and theme::init() runs in initMigratesTheLegacyMode().
 * Application palette and settings are shared as well, so each theme test first writes the key it
 * depends on.
 */
#include <QApplication>
#include <QDBusVariant>
#include <QPalette>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "colorschememetatype.h"
#include "logger/logger.h"
#include "support/fakesettingsportal.h"
#include "support/privatesessionbus.h"
#include "support/testenvironment.h"
#include "theme/colorschemewatcher.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"

using theme::ColorScheme;
using theme::ColorSchemeWatcher;

namespace {

// Sets just the window and its text, light on dark, which is enough for the watcher to find the
// palette dark.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(20, 20, 20));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return palette;
}

// Looks for the exact message in the whole log so far, so one logged by an earlier test counts
// too.
bool logged(const QString &message)
{
    const QList<logger::Entry> entries = logger::entries();
    return std::any_of(entries.begin(), entries.end(), [&](const logger::Entry &e) { return e.message == message; });
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    testsupport::PrivateSessionBus m_bus;
    // Null until portalPreferenceWins() creates it. The functions after that use it without a
    // check, so they need that one to have run.
    testsupport::FakeSettingsPortal *m_portal = nullptr;

private slots:
    void initTestCase()
    {
        // Has to come before the first watcher, so that it finds the private bus.
        QVERIFY(m_bus.start());
        logger::init();
    }

    void portalValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<ColorScheme>("expected");
        QTest::newRow("dark") << QVariant(uint(1)) << ColorScheme::Dark;
        QTest::newRow("light") << QVariant(uint(2)) << ColorScheme::Light;
        QTest::newRow("no preference") << QVariant(uint(0)) << ColorScheme::Unknown;
        QTest::newRow("unknown number") << QVariant(uint(7)) << ColorScheme::Unknown;
        // The number may sit inside several D-Bus variants, so unwrapping must go on until the
        // value itself is reached.
        QTest::newRow("wrapped twice") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(uint(1)))))
                                       << ColorScheme::Dark;
        // Text is not interpreted, even if it reads like a scheme.
        QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << ColorScheme::Unknown;
    }
    void portalValues()
    {
        QFETCH(QVariant, value);
        QFETCH(ColorScheme, expected);
        QCOMPARE(ColorSchemeWatcher::fromPortalValue(value), expected);
    }

    void withoutPortalThePaletteDecides()
    {
        const QPalette original = QApplication::palette();
        QCOMPARE(ColorSchemeWatcher().colorScheme(), ColorScheme::Light);
        // Each check builds a new watcher, which takes the scheme that holds at that moment.
        QApplication::setPalette(darkPalette());
        QCOMPARE(ColorSchemeWatcher().colorScheme(), ColorScheme::Dark);
        // The palette belongs to the application, so later tests would otherwise start dark.
        QApplication::setPalette(original);
    }

    void portalPreferenceWins()
    {
        m_portal = new testsupport::FakeSettingsPortal;
        QVERIFY(m_bus.serve(m_portal, testsupport::FakeSettingsPortal::serviceName(),
                            testsupport::FakeSettingsPortal::objectPath()));
        m_portal->setColorScheme(1);
        QCOMPARE(ColorSchemeWatcher().colorScheme(), ColorScheme::Dark);
        m_portal->setColorScheme(2);
        // The palette now contradicts the portal, so Light can come from the portal alone. With 0
        // the portal has no opinion and the same palette decides.
        QApplication::setPalette(darkPalette());
        QCOMPARE(ColorSchemeWatcher().colorScheme(), ColorScheme::Light);
        m_portal->setColorScheme(0);
        QCOMPARE(ColorSchemeWatcher().colorScheme(), ColorScheme::Dark);
        QApplication::setPalette(QPalette());
        QCOMPARE(ColorSchemeWatcher().colorScheme(), ColorScheme::Light);
    }

    void changesAreFollowed()
    {
        // Fixes the starting point as light before the watcher reads it, so that 1 is a real
        // change.
        m_portal->setColorScheme(2);
        ColorSchemeWatcher watcher;
        QSignalSpy changed(&watcher, &ColorSchemeWatcher::colorSchemeChanged);
        // A change of another setting must not be taken for a scheme. It is sent first, so a
        // signal caused by it would be counted or seen as the first one below.
        m_portal->announceOther();
        m_portal->announce(1);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<ColorScheme>(), ColorScheme::Dark);
        QCOMPARE(watcher.colorScheme(), ColorScheme::Dark);
        // The same preference again is no change; "no preference" falls back to the light palette.
        m_portal->announce(1);
        m_portal->announce(0);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().value<ColorScheme>(), ColorScheme::Light);
    }

    void initMigratesTheLegacyMode()
    {
        // The desktop asks for light, so a dark result can come from the stored mode alone.
        m_portal->setColorScheme(2);
        {
            QSettings settings;
            // Leaves the old key as the only stored choice.
            settings.remove(QStringLiteral("ui/theme"));
            settings.setValue(QStringLiteral("ui/theme_mode"), 1);
        }
        QSignalSpy modeChanged(theme::notifier(), &theme::ThemeNotifier::modeChanged);
        theme::init();
        QCOMPARE(theme::currentThemeId(), QStringLiteral("dark"));
        QVERIFY(theme::isDark());
        QCOMPARE(QSettings().value(QStringLiteral("ui/theme")).toString(), QStringLiteral("dark"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(QStringLiteral("#21252B")));
        QCOMPARE(QApplication::palette().color(QPalette::Text), QColor(QStringLiteral("#DFE3E8")));
        // Setting up the first theme is not announced as a change, even though it turns out dark.
        QCOMPARE(modeChanged.count(), 0);
    }

    void unknownIdFollowsTheDesktop()
    {
        QSettings().setValue(QStringLiteral("ui/theme"), QStringLiteral("sepia-unknown"));
        theme::loadThemeSetting();
        QCOMPARE(theme::currentThemeId(), QStringLiteral("system"));
        // The fallback applies to the running program; the stored text is left as it was.
        QCOMPARE(QSettings().value(QStringLiteral("ui/theme")).toString(), QStringLiteral("sepia-unknown"));
        theme::applyPalette();
        // Light, as the portal still prefers it.
        QVERIFY(!theme::isDark());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(QStringLiteral("#FDFEFF")));
    }

    void everyBuiltInThemeCanBeSelected()
    {
        for (int i = 0; i < theme::themeCount(); ++i) {
            const theme::Theme *record = theme::themeAt(i);
            QSettings().setValue(QStringLiteral("ui/theme"), QLatin1String(record->id));
            theme::loadThemeSetting();
            theme::applyPalette();
            QCOMPARE(theme::currentThemeId(), QLatin1String(record->id));
            // Compares pointers: current() must return the built-in record itself, not a copy.
            QCOMPARE(theme::current(), record);
            QCOMPARE(theme::isDark(), record->mode == 1);
            QCOMPARE(QApplication::palette().color(QPalette::Window),
                     QColor::fromString(QLatin1String(record->windowBg)));
            // No accent is chosen in these tests, so Coral is expected as the default.
            QCOMPARE(QApplication::palette().color(QPalette::Highlight),
                     QColor::fromString(QLatin1String(record->accent(theme::scheme::Coral).base)));
        }
    }

    void desktopChangeReachesTheNotifierUnderSystem()
    {
        QSettings().setValue(QStringLiteral("ui/theme"), QStringLiteral("system"));
        theme::loadThemeSetting();
        theme::applyPalette();
        QVERIFY(!theme::isDark());
        QSignalSpy modeChanged(theme::notifier(), &theme::ThemeNotifier::modeChanged);
        // Travels from the portal through the watcher to the notifier, hence the wait below.
        m_portal->announce(1);
        QTRY_COMPARE(modeChanged.count(), 1);
        QVERIFY(theme::isDark());
        QVERIFY(logged(QStringLiteral("system color scheme changed")));

        // A fixed theme ignores the desktop.
        QSettings().setValue(QStringLiteral("ui/theme"), QStringLiteral("dark"));
        theme::loadThemeSetting();
        // A second watcher shows when the announcement has arrived. Without waiting for it, the
        // unchanged count below could simply mean that nothing had been delivered yet.
        ColorSchemeWatcher witness;
        QSignalSpy witnessed(&witness, &ColorSchemeWatcher::colorSchemeChanged);
        m_portal->announce(2);
        QTRY_COMPARE(witnessed.count(), 1);
        QCOMPARE(modeChanged.count(), 1);
        QVERIFY(theme::isDark());
    }
};

QTEST_MAIN(TestTheme)

#include "tst_theme.moc"
