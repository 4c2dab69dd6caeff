#pragma once

#include <QObject>

namespace theme {

// The one object that tells widgets about appearance changes. Created on first
// use without a parent; lives until the process ends.
class ThemeNotifier : public QObject {
    Q_OBJECT

public:
    static ThemeNotifier *instance();

signals:
    // The theme was applied again, or the desktop's colour scheme changed while
    // the theme follows the desktop.
    void modeChanged();

private:
    ThemeNotifier() = default;
};

ThemeNotifier *notifier();

} // namespace theme
