#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace xui {

class IconButton;

// A small round camera button floating 16 px from the right and 120 px from
// the bottom of its window. A click saves the whole window, without the
// button, as a PNG under the pictures folder and names the file in a tooltip.
// Shown only while ScreenshotBus::isEnabled().
class ScreenshotButton : public QWidget {
    Q_OBJECT

public:
    // The parent is the window whose corner the button sits in.
    explicit ScreenshotButton(QWidget *parent);

    IconButton *button() const { return m_button; }
    // The file the last capture wrote; empty when none did.
    QString lastSavedPath() const { return m_lastSavedPath; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyEnabled();
    void reposition();
    void startCapture();
    void captureWindow();

    IconButton *m_button = nullptr;
    // The 110 ms single shot between a click and the grab ("captureDelayTimer"),
    // so that the hidden button is no longer painted.
    QTimer *m_captureDelay = nullptr;
    QString m_lastSavedPath;
};

} // namespace xui
