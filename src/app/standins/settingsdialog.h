#pragma once

#include <QObject>
#include <QWidget>

namespace xui {

// Stand-in for the settings dialog until it is built: created and kept by the
// main window, it shows nothing and returns at once.
class SettingsDialog : public QObject {
public:
    explicit SettingsDialog(QWidget *parent)
        : QObject(parent)
    {
    }
    void openPane(int row) { Q_UNUSED(row); }
    int exec() { return 0; }
};

} // namespace xui
