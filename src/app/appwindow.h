#pragma once

#include <QMainWindow>

// The program's main window.
class AppWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit AppWindow(QWidget *parent = nullptr);

    // Shows the window normally when it is minimized or hidden, otherwise shows
    // it; then raises and activates it.
    static void bringToFront(QWidget *window);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shown = false;
    bool m_painted = false;
};
