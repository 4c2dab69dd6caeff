#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include "platform/platform.h"
#include "support/fakesettingsportal.h"
#include "support/privatesessionbus.h"
#include "support/testenvironment.h"
#include "theme/theme.h"

namespace {

// Reads a window's "_GTK_THEME_VARIANT" over a connection of the test's own,
// as a window manager would. Empty when the property is missing or not a
// UTF8_STRING of format 8.
class PropertyReader {
public:
    PropertyReader() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~PropertyReader() { xcb_disconnect(m_connection); }

    bool isValid() const { return xcb_connection_has_error(m_connection) == 0; }

    QByteArray variant(WId window) const
    {
        const xcb_atom_t property = atom("_GTK_THEME_VARIANT");
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            m_connection, 0, static_cast<xcb_window_t>(window), property, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        if (!reply)
            return {};
        QByteArray value;
        if (reply->type == utf8 && reply->format == 8)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_connection_t *m_connection;
};

} // namespace

class TestTitleBar : public QObject {
    Q_OBJECT

public:
    explicit TestTitleBar(testsupport::PrivateSessionBus *bus) : m_bus(*bus) {}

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

    void variantFollowsTheThemeMode()
    {
        PropertyReader reader;
        QVERIFY(reader.isValid());
        QWidget window;
        auto *child = new QLabel(&window);
        // The native window exists from here on, before the window is shown.
        platform::installTitleBarTheme(child);
        QVERIFY(window.testAttribute(Qt::WA_NativeWindow));
        QCOMPARE(reader.variant(window.winId()), QByteArray("light"));

        m_portal->announce(1);
        QTRY_COMPARE(reader.variant(window.winId()), QByteArray("dark"));
        m_portal->announce(2);
        QTRY_COMPARE(reader.variant(window.winId()), QByteArray("light"));
    }

    void applyTargetsTheTopLevelWindow()
    {
        PropertyReader reader;
        m_portal->announce(1);
        QTRY_VERIFY(theme::isDark());
        QWidget window;
        auto *child = new QLabel(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        platform::applyTitleBarTheme(child);
        QCOMPARE(reader.variant(window.winId()), QByteArray("dark"));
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
