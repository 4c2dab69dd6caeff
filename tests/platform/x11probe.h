#pragma once

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include <QByteArray>

namespace testsupport {

// Looks at windows from outside over an X connection of the test's own, as a
// window manager would. Header-only, so tests that link xcb can share it.
class X11Probe {
public:
    X11Probe()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~X11Probe() { xcb_disconnect(m_connection); }

    X11Probe(const X11Probe &) = delete;
    X11Probe &operator=(const X11Probe &) = delete;

    bool isValid() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    // The property's bytes; its type through type when given.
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

    // A UTF8_STRING property of format 8, as the title-bar variant is set; empty otherwise.
    QByteArray utf8Property(xcb_window_t window, const char *name) const
    {
        xcb_atom_t type = XCB_ATOM_NONE;
        const QByteArray value = property(window, name, &type);
        return type == atom("UTF8_STRING") ? value : QByteArray();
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

} // namespace testsupport
