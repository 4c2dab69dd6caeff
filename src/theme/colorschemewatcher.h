#pragma once

#include <QObject>
#include <QVariant>

class QDBusMessage;

namespace theme {

enum class ColorScheme {
    Unknown,
    Light,
    Dark
};

// The desktop's light or dark preference. Qt 6.4 offers no colour-scheme hint,
// so this reads "color-scheme" of "org.freedesktop.appearance" from the
// freedesktop settings portal on the session bus and follows its changes. When
// the portal is missing or has no preference, the lightness of the application
// palette at construction time decides.
class ColorSchemeWatcher : public QObject {
    Q_OBJECT

public:
    explicit ColorSchemeWatcher(QObject *parent = nullptr);

    // Light or Dark; never Unknown.
    ColorScheme colorScheme() const;

    // The portal's value: 1 prefers dark, 2 prefers light, anything else has no preference.
    static ColorScheme fromPortalValue(const QVariant &value);

signals:
    void colorSchemeChanged(theme::ColorScheme scheme);

private slots:
    // Takes the whole message: a typed slot can fail to hook up while QtDBus
    // is still registering its own types on the bus thread.
    void onSettingChanged(const QDBusMessage &message);

private:
    ColorScheme m_portalScheme = ColorScheme::Unknown;
    ColorScheme m_paletteScheme = ColorScheme::Light;
};

} // namespace theme
