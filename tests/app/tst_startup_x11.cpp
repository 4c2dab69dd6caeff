#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "programrun.h"
#include "support/testenvironment.h"

namespace {

// Looks at the program's windows from outside, as a window manager would.
class XDisplay {
public:
    XDisplay() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XDisplay() { xcb_disconnect(m_connection); }

    bool isValid() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, const char *name, xcb_atom_t *type = nullptr) const
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(m_connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        if (!reply)
            return {};
        const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply) * (reply->format / 8));
        if (type)
            *type = reply->type;
        std::free(reply);
        return value;
    }

    // The top-level window with this title, or 0.
    xcb_window_t findWindow(const QByteArray &title) const
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, screen->root), nullptr);
        if (!tree)
            return 0;
        xcb_window_t found = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            if (property(children[i], "_NET_WM_NAME") == title || property(children[i], "WM_NAME") == title)
                found = children[i];
        }
        std::free(tree);
        return found;
    }

    // What the close button of a window manager sends.
    void requestClose(xcb_window_t window) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t *m_connection;
};

} // namespace

class TestStartupX11 : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void runsOnXAndClosesInOrder()
    {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            QSKIP("needs an X server");
        XDisplay display;
        QVERIFY(display.isValid());

        QProcessEnvironment environment = ProgramRun::baseEnvironment();
        // Unset, the program picks X11 first by itself.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        {
            QSettings settings(ProgramRun::settingsPath(environment), QSettings::IniFormat);
            settings.setValue(QStringLiteral("ui/theme"), QStringLiteral("dark"));
        }
        ProgramRun run(environment);
        QVERIFY2(run.waitForOutput(QStringLiteral("ready")), qPrintable(run.output()));

        xcb_window_t window = 0;
        QTRY_VERIFY((window = display.findWindow("Ombrix Player")) != 0);
        xcb_atom_t type = XCB_ATOM_NONE;
        QTRY_COMPARE(display.property(window, "_GTK_THEME_VARIANT", &type), QByteArray("dark"));
        QCOMPARE(type, display.atom("UTF8_STRING"));

        display.requestClose(window);
        QVERIFY(run.waitForExit());
        QCOMPARE(run.exitCode(), 0);

        QFile log(ProgramRun::logPath(environment));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        const qsizetype starting = text.indexOf("  starting\n");
        const qsizetype ready = text.indexOf("  ready\n");
        const qsizetype shuttingDown = text.indexOf("  shutting down\n");
        QVERIFY(starting > 0);
        QVERIFY(ready > starting);
        QVERIFY(shuttingDown > ready);
        QVERIFY(text.endsWith("  shutting down\n"));
    }
};

QTEST_GUILESS_MAIN(TestStartupX11)

#include "tst_startup_x11.moc"
