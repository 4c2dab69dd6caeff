/*
 * Holds the window helpers that do work on Linux, among them immediate repainting and the modal
 * warm-up, beside hooks with empty bodies that let callers stay free of platform checks.
 */
#include "platform/platform.h"

#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPalette>
#include <QWidget>

#include "logger/logger.h"
#include "platform/autoacceptdialog.h"

namespace platform {

namespace {

constexpr int kOffScreen = -32000;

} // namespace

void initProcess() {}

QSize windowSize(QWidget *widget)
{
    if (!widget)
        return QSize(-1, -1);
    return widget->window()->geometry().size();
}

void repaintNow(QWidget *widget)
{
    if (!widget)
        return;
    widget->repaint();
    // Runs other pending handlers before returning, so callers must expect state to change here;
    // mouse and key events stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void warmUpModalStack(QWidget *window)
{
    // Null is allowed and gives a dialog without a parent.
    AutoAcceptDialog dialog(window ? window->window() : nullptr, Qt::Tool | Qt::FramelessWindowHint);
    dialog.setAttribute(Qt::WA_ShowWithoutActivating);
    dialog.setWindowOpacity(0.0);
    dialog.setFixedSize(1, 1);
    dialog.move(kOffScreen, kOffScreen);
    // Native, with the title-bar variant its palette suggests: the dialog is never seen,
    // but the first real dialog finds the native machinery set up.
    applyTitleBarTheme(&dialog, dialog.palette().color(QPalette::Window).lightness() < 128);
    // Blocks in a nested event loop until the dialog accepts itself; transparency, the 1x1 size
    // and the off-screen position keep it out of sight.
    dialog.exec();
    qCDebug(logger::lcSystem).noquote() << QStringLiteral("modal stack warmup complete");
}

void setTitleBarColor(QWidget *, const QColor &) {}
void setTitleBarDimmed(QWidget *, bool) {}
void setStayOnTop(QWidget *, bool) {}
void allowForegroundActivation() {}
void forceForeground(QWidget *) {}
void flushCompositor() {}
void setFullscreenActive(QWidget *, bool) {}

} // namespace platform
