#pragma once

#include <QObject>

namespace theme {

// The one object that tells widgets about appearance changes. Created on first
// use without a parent; lives until the process ends. Every change ends with
// appearanceChanged, emitted after modeChanged or schemeChanged.
class ThemeNotifier : public QObject {
    Q_OBJECT

public:
    static ThemeNotifier *instance();

signals:
    // The theme was switched (light or dark may stay the same), or the desktop's
    // colour scheme changed while the theme follows the desktop.
    void modeChanged();
    // The accent scheme changed.
    void schemeChanged();
    // Anything visual changed.
    void appearanceChanged();

private:
    ThemeNotifier() = default;
};

ThemeNotifier *notifier();

} // namespace theme
