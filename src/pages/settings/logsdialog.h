#pragma once

// STAND-IN: the log viewer is built with the settings interface. The real class
// replaces this file when it lands.

#include <QWidget>

namespace xui {

class LogsDialog : public QWidget {
    Q_OBJECT

public:
    // Shows the single application-log window, raising an existing one.
    static void showInstance();
    // How many times it was asked for (the stand-in shows nothing).
    static int shownCount();
};

} // namespace xui
