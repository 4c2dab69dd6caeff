/*
 * Answers and announces the desktop colour scheme under the settings portal's names. The value is
 * atomic because a test may set it on one thread while Read() runs on another; change signals are
 * emitted through invokeMethod() on the thread the object lives in.
 */
#include "support/fakesettingsportal.h"

#include <QMetaObject>

namespace testsupport {

namespace {

constexpr char kAppearance[] = "org.freedesktop.appearance";
constexpr char kColorScheme[] = "color-scheme";

} // namespace

QString FakeSettingsPortal::serviceName()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
}

QString FakeSettingsPortal::objectPath()
{
    return QStringLiteral("/org/freedesktop/portal/desktop");
}

void FakeSettingsPortal::announce(uint value)
{
    // Stored before the signal goes out, so a client that calls Read() in response already gets
    // the new value.
    m_colorScheme = value;
    QMetaObject::invokeMethod(this, [this, value] {
        emit SettingChanged(QLatin1String(kAppearance), QLatin1String(kColorScheme), QDBusVariant(QVariant(value)));
    });
}

void FakeSettingsPortal::announceOther()
{
    QMetaObject::invokeMethod(this, [this] {
        emit SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("font-name"),
                            QDBusVariant(QVariant(QStringLiteral("Cantarell 11"))));
    });
}

QDBusVariant FakeSettingsPortal::Read(const QString &group, const QString &key)
{
    // The uint() cast loads the atomic into a plain unsigned integer, which is what the inner
    // variant carries.
    if (group == QLatin1String(kAppearance) && key == QLatin1String(kColorScheme))
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(uint(m_colorScheme)))));
    return QDBusVariant(QVariant(QString()));
}

} // namespace testsupport
