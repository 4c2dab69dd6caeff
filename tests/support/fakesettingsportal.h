#pragma once

#include <atomic>

#include <QDBusVariant>
#include <QObject>

namespace testsupport {

// The freedesktop settings portal's appearance part, served on a
// PrivateSessionBus as "org.freedesktop.portal.Desktop" at
// "/org/freedesktop/portal/desktop". Read() answers the colour scheme wrapped in
// two variants, as the portal does; announce() sends SettingChanged.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    static QString serviceName();
    static QString objectPath();

    // 0 no preference, 1 dark, 2 light.
    void setColorScheme(uint value) { m_colorScheme = value; }
    // Sets the value and sends the change signal from the serving thread.
    void announce(uint value);
    // Sends a change signal for some other setting.
    void announceOther();

public slots:
    QDBusVariant Read(const QString &group, const QString &key);

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    std::atomic<uint> m_colorScheme{0};
};

} // namespace testsupport
