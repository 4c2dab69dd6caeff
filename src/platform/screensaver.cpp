/*
 * Keeps the desktop's screen saver off while at least one hold is open. Inhibit returns a cookie
 * over the session bus, and the same cookie must be handed back to UnInhibit, so the hold count,
 * the cookie and its held flag change together.
 */
#include "platform/platform.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {

namespace {

constexpr char kService[] = "org.freedesktop.ScreenSaver";
constexpr char kPath[] = "/org/freedesktop/ScreenSaver";
constexpr char kInterface[] = "org.freedesktop.ScreenSaver";
constexpr char kApplicationName[] = "Ombrix Player";
constexpr char kReason[] = "Video playback";

// Touched only on the GUI thread.
int g_holdCount = 0;
quint32 g_cookie = 0;
bool g_cookieHeld = false;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                                          method);
}

} // namespace

void inhibitScreenSaver()
{
    // Counted even if the call below fails, so each release still matches its hold; a failed call
    // is not retried by nested holds.
    if (g_holdCount++ != 0)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QLatin1String(kApplicationName) << QLatin1String(kReason);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::AutoDetect);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    g_cookie = reply.arguments().constFirst().toUInt();
    g_cookieHeld = true;
}

void releaseScreenSaver()
{
    // A release without a hold is ignored, which keeps the count from going negative.
    if (g_holdCount <= 0)
        return;
    if (--g_holdCount != 0 || !g_cookieHeld)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << g_cookie;
    QDBusConnection::sessionBus().call(call, QDBus::AutoDetect);
    g_cookie = 0;
    g_cookieHeld = false;
}

} // namespace platform
