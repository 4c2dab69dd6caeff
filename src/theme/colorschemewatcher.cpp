/*
 * Decides between light and dark from two sources: the portal's answer, and the palette as a
 * fallback. The constructor records the palette's verdict, subscribes to portal changes and then
 * reads the current value once. Later signals replace the portal's value, and colorSchemeChanged
 * goes out only when the combined result differs.
 */
#include "theme/colorschemewatcher.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace theme {

namespace {

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kSettingsInterface[] = "org.freedesktop.portal.Settings";
constexpr char kAppearanceGroup[] = "org.freedesktop.appearance";
constexpr char kPortalColorSchemeKey[] = "color-scheme";
// The first read blocks start-up; a portal that does not answer quickly is
// treated as absent, and its later change signals are still followed.
constexpr int kReadTimeoutMs = 1000;

// Read() answers a variant that older portals wrap in a second variant.
QVariant unwrap(QVariant value)
{
    // Each pass takes off one layer and a plain value ends the loop. A number wrapped twice needs
    // two passes; the bound stops deeper nesting.
    for (int depth = 0; depth < 3; ++depth) {
        if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.userType() == qMetaTypeId<QDBusArgument>())
            value = qdbus_cast<QVariant>(value.value<QDBusArgument>());
        else
            break;
    }
    return value;
}

// Text lighter than its background means dark: window 30 with text 240 gives Dark. Equal lightness
// counts as Light, so the result is never Unknown.
ColorScheme paletteScheme()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
               ? ColorScheme::Dark
               : ColorScheme::Light;
}

} // namespace

ColorSchemeWatcher::ColorSchemeWatcher(QObject *parent)
    : QObject(parent)
    , m_paletteScheme(paletteScheme())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing comes before the read, so a change made while the read is under way is not lost.
    bus.connect(QLatin1String(kPortalService), QLatin1String(kPortalPath), QLatin1String(kSettingsInterface),
                QStringLiteral("SettingChanged"), this, SLOT(onSettingChanged(QDBusMessage)));

    QDBusMessage read = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                       QLatin1String(kSettingsInterface), QStringLiteral("Read"));
    read << QLatin1String(kAppearanceGroup) << QLatin1String(kPortalColorSchemeKey);
    const QDBusMessage reply = bus.call(read, QDBus::Block, kReadTimeoutMs);
    // On an error, a timeout or an empty reply the portal scheme stays Unknown and the palette
    // decides.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_portalScheme = fromPortalValue(reply.arguments().constFirst());
}

ColorScheme ColorSchemeWatcher::colorScheme() const
{
    return m_portalScheme != ColorScheme::Unknown ? m_portalScheme : m_paletteScheme;
}

ColorScheme ColorSchemeWatcher::fromPortalValue(const QVariant &value)
{
    bool ok = false;
    const uint number = unwrap(value).toUInt(&ok);
    // A value that is not a number counts as no preference, not as an error.
    if (!ok)
        return ColorScheme::Unknown;
    if (number == 1)
        return ColorScheme::Dark;
    if (number == 2)
        return ColorScheme::Light;
    return ColorScheme::Unknown;
}

void ColorSchemeWatcher::onSettingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 3 || arguments.at(0).toString() != QLatin1String(kAppearanceGroup)
        || arguments.at(1).toString() != QLatin1String(kPortalColorSchemeKey))
        return;
    // Compares the effective scheme, not the raw portal value. If the portal goes from 1 to 0 over
    // a light palette, Dark becomes Light and the signal fires; over a dark palette nothing
    // visible changes and it stays silent.
    const ColorScheme before = colorScheme();
    m_portalScheme = fromPortalValue(arguments.at(2));
    const ColorScheme after = colorScheme();
    if (after != before)
        emit colorSchemeChanged(after);
}

} // namespace theme
