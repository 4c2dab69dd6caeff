#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

#include "platform/platform.h"
#include "support/testenvironment.h"

namespace {

// A stand-in compositor on a connection of the test's own: it announces
// itself as compositing managers do, by owning "_NET_WM_CM_S<screen>".
class CompositorStandIn {
public:
    CompositorStandIn()
        : m_connection(xcb_connect(nullptr, &m_screen))
    {
    }
    ~CompositorStandIn()
    {
        stop();
        xcb_disconnect(m_connection);
    }
    CompositorStandIn(const CompositorStandIn &) = delete;
    CompositorStandIn &operator=(const CompositorStandIn &) = delete;

    bool isValid() const { return xcb_connection_has_error(m_connection) == 0; }

    // Takes the selection; true once the server has done so.
    bool start()
    {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < m_screen && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, m_window, selection(), XCB_CURRENT_TIME);
        return owner() == m_window;
    }
    // Lets the selection go with its window; true once the server has done so.
    bool stop()
    {
        if (m_window == XCB_WINDOW_NONE)
            return true;
        xcb_destroy_window(m_connection, m_window);
        m_window = XCB_WINDOW_NONE;
        return owner() == XCB_WINDOW_NONE;
    }

private:
    xcb_atom_t selection() const
    {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(m_screen);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    // A round trip: the requests before it have been carried out when it returns.
    xcb_window_t owner() const
    {
        xcb_get_selection_owner_reply_t *reply =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection()), nullptr);
        const xcb_window_t window = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return window;
    }

    int m_screen = 0;
    xcb_connection_t *m_connection;
    xcb_window_t m_window = XCB_WINDOW_NONE;
};

} // namespace

// Whether a compositor runs, as the X server tells it, and the tests' own answer.
class TestCompositor : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
    }

    // A bare X server has none; a compositor that starts and stops while the
    // program runs is seen at the next question.
    void followsTheSelectionOwner()
    {
        QVERIFY(!platform::compositorRunning());
        CompositorStandIn compositor;
        QVERIFY(compositor.isValid());
        QVERIFY(compositor.start());
        QVERIFY(platform::compositorRunning());
        QVERIFY(compositor.stop());
        QVERIFY(!platform::compositorRunning());
    }

    // The tests' answer wins until it is taken back.
    void overrideWins()
    {
        const auto reset = qScopeGuard([] { platform::setCompositorOverride(std::nullopt); });
        platform::setCompositorOverride(true);
        QVERIFY(platform::compositorRunning());
        CompositorStandIn compositor;
        QVERIFY(compositor.start());
        platform::setCompositorOverride(false);
        QVERIFY(!platform::compositorRunning());
        platform::setCompositorOverride(std::nullopt);
        QVERIFY(platform::compositorRunning());
    }
};

QTEST_MAIN(TestCompositor)
#include "tst_compositor.moc"
