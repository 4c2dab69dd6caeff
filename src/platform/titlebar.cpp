/*
 * Tells an X11 window manager whether a window wants a dark or light title bar by writing a text
 * property on the native window. The widget is resolved to its top-level window, that window gets
 * a native id, and the two atoms are looked up before the property is replaced.
 */
#include "platform/platform.h"

#include <cstring>

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

namespace platform {

namespace {

constexpr char kVariantAtom[] = "_GTK_THEME_VARIANT";
constexpr char kUtf8Atom[] = "UTF8_STRING";

// Waits for the reply to a request already sent. xcb hands the reply over to the caller, so it is
// freed here once the atom is copied out.
xcb_atom_t internAtomReply(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

void markNative(QWidget *window)
{
    if (window && window->isWindow() && !window->parentWidget())
        window->setAttribute(Qt::WA_NativeWindow);
}

quintptr nativeWindowId(QWidget *window)
{
    if (!window)
        return 0;
    if (!window->parentWidget())
        return window->winId();
    // winId() would mark the window native; createWinId() makes the same window unmarked.
    if (!window->internalWinId())
        window->createWinId();
    return window->internalWinId();
}

void applyTitleBarTheme(QWidget *widget, bool dark)
{
    if (!widget)
        return;
    QWidget *window = widget->window();
    if (!window)
        return;
    markNative(window);
    // Marking the window native above applies on every platform; the rest needs an X11 connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;

    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return;
    const auto windowId = static_cast<xcb_window_t>(nativeWindowId(window));
    if (windowId == 0)
        return;

    // Both requests go out before either reply is awaited, so the two lookups cost one round trip
    // instead of two.
    const xcb_intern_atom_cookie_t variantCookie =
        xcb_intern_atom(connection, 0, std::strlen(kVariantAtom), kVariantAtom);
    const xcb_intern_atom_cookie_t utf8Cookie = xcb_intern_atom(connection, 0, std::strlen(kUtf8Atom), kUtf8Atom);
    const xcb_atom_t variant = internAtomReply(connection, variantCookie);
    const xcb_atom_t utf8 = internAtomReply(connection, utf8Cookie);
    if (variant == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;

    const char *value = dark ? "dark" : "light";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, windowId, variant, utf8, 8,
                        static_cast<uint32_t>(std::strlen(value)), value);
    // xcb buffers requests, so without the flush the change could wait until something else sends
    // the buffer.
    xcb_flush(connection);
}

} // namespace platform
