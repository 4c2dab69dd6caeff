/*
 * Tells whether a compositing manager is running, unless an override is set. On Qt's xcb platform
 * it checks whether the X11 selection _NET_WM_CM_S plus the screen number has an owner; elsewhere,
 * or without a connection, it answers true.
 */
#include "platform/platform.h"

#include <cstdlib>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace platform {

namespace {

// An empty value means no override.
std::optional<bool> &compositorOverride()
{
    static std::optional<bool> value;
    return value;
}

// The screen number of the display name, "host:display.screen"; 0 without one.
int defaultScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // Searching from the colon skips dots in the host name: "a.b:0.1" gives 1, and ":0" gives 0.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (colon < 0 || dot < 0)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok && screen >= 0 ? screen : 0;
}

bool x11SelectionOwned(xcb_connection_t *connection)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
    // The argument 1 asks only for an existing atom, so the lookup creates none.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    // An atom nobody has made yet names a selection nobody owns.
    const xcb_atom_t selection = atom->atom;
    // The caller owns xcb replies, so the atom is copied out before the free.
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

} // namespace

bool compositorRunning()
{
    // Tests whether an override is set, not its value, so one holding false counts.
    if (compositorOverride())
        return *compositorOverride();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    return x11SelectionOwned(connection);
}

// Passing std::nullopt brings detection back.
void setCompositorOverride(std::optional<bool> running)
{
    compositorOverride() = running;
}

} // namespace platform
