#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include "platform/platform.h"
#include "platform/x11probe.h"
#include "support/fakesettingsportal.h"
#include "support/privatesessionbus.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/titlebartheme.h"

class TestTitleBar : public QObject {
    Q_OBJECT

public:
    explicit TestTitleBar(testsupport::PrivateSessionBus *bus)
        : m_bus(*bus)
    {
    }

private:
    testsupport::TestEnvironment m_env;
    testsupport::PrivateSessionBus &m_bus;
    testsupport::FakeSettingsPortal *m_portal = nullptr;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_portal = new testsupport::FakeSettingsPortal;
        m_portal->setColorScheme(2);
        QVERIFY(m_bus.serve(m_portal, testsupport::FakeSettingsPortal::serviceName(),
                            testsupport::FakeSettingsPortal::objectPath()));
        QSettings().setValue(QStringLiteral("ui/theme"), QStringLiteral("system"));
        theme::init();
        QVERIFY(!theme::isDark());
    }

    // The bus outlives the application object here; what it serves goes while
    // there still is an event loop to delete it on.
    void cleanupTestCase() { m_bus.stopServing(); }

    void variantFollowsTheThemeMode()
    {
        testsupport::X11Probe reader;
        QVERIFY(reader.isValid());
        QWidget window;
        auto *child = new QLabel(&window);
        // The native window exists from here on, before the window is shown.
        theme::installTitleBarTheme(child);
        QVERIFY(window.testAttribute(Qt::WA_NativeWindow));
        // The reader has a connection of its own: the X server may take its request
        // before the program's, so the property is awaited, not read once.
        QTRY_COMPARE_WITH_TIMEOUT(reader.utf8Property(xcb_window_t(window.winId()), "_GTK_THEME_VARIANT"),
                                  QByteArray("light"), testsupport::workWaitMs());

        m_portal->announce(1);
        QTRY_COMPARE_WITH_TIMEOUT(reader.utf8Property(xcb_window_t(window.winId()), "_GTK_THEME_VARIANT"),
                                  QByteArray("dark"), testsupport::workWaitMs());
        m_portal->announce(2);
        QTRY_COMPARE_WITH_TIMEOUT(reader.utf8Property(xcb_window_t(window.winId()), "_GTK_THEME_VARIANT"),
                                  QByteArray("light"), testsupport::workWaitMs());
    }

    void applyTargetsTheTopLevelWindow()
    {
        testsupport::X11Probe reader;
        m_portal->announce(1);
        QTRY_VERIFY_WITH_TIMEOUT(theme::isDark(), testsupport::workWaitMs());
        QWidget window;
        auto *child = new QLabel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        theme::applyTitleBarTheme(child);
        QTRY_COMPARE_WITH_TIMEOUT(reader.utf8Property(xcb_window_t(window.winId()), "_GTK_THEME_VARIANT"),
                                  QByteArray("dark"), testsupport::workWaitMs());
        QVERIFY(!child->testAttribute(Qt::WA_NativeWindow));
    }
};

int main(int argc, char **argv)
{
    // The xcb platform talks to the session bus while the application object
    // is built, so the private bus must be in place before that.
    testsupport::PrivateSessionBus bus;
    if (!bus.start())
        return 1;
    QApplication app(argc, argv);
    TestTitleBar test(&bus);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titlebar.moc"
