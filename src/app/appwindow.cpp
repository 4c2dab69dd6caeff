#include "app/appwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include "theme/titlebartheme.h"
#include "util/startupdiagnostics.h"

AppWindow::AppWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QCoreApplication::applicationName());
    resize(1280, 800);
    theme::installTitleBarTheme(this);
}

void AppWindow::bringToFront(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized() || !window->isVisible())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void AppWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        theme::applyTitleBarTheme(this);
}

void AppWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    theme::applyTitleBarTheme(this);
}

void AppWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    QTimer::singleShot(0, this, [this] { util::logStartupDiagnostics(this); });
}

void AppWindow::closeEvent(QCloseEvent *event)
{
    // Without a tray icon to live on, closing the window ends the program.
    event->accept();
    QCoreApplication::quit();
}
