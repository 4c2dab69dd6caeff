#pragma once

#include <QObject>

namespace xui {

// Carries the setting "ui/screenshot_button" (default false): the settings
// dialog reads it and writes it through the bus, and every screenshot button
// shows or hides itself on enabledChanged. One instance for the process, made
// on first use; GUI thread only.
class ScreenshotBus : public QObject {
    Q_OBJECT

public:
    static constexpr char kSettingKey[] = "ui/screenshot_button";
    static constexpr bool kDefaultEnabled = false;

    static ScreenshotBus *instance();
    static bool isEnabled();
    // Writes the setting, then emits enabledChanged(on), also when it did not change.
    static void setEnabled(bool on);

signals:
    void enabledChanged(bool on);

private:
    explicit ScreenshotBus(QObject *parent);
};

} // namespace xui
