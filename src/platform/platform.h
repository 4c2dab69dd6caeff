#pragma once

#include <optional>

#include <QSize>
#include <QString>
#include <QStringList>

class QColor;
class QWidget;

// Every place where the program touches the desktop it runs on. Several hooks
// are empty on Linux; callers still call them at their moments.
namespace platform {

// Process set-up before anything else runs; nothing to do on Linux.
void initProcess();

// Title bar colour scheme: makes the widget's top-level window native and, on
// X11, sets its "_GTK_THEME_VARIANT" property to "dark" or "light". The platform
// knows no theme: theme::applyTitleBarTheme and theme::installTitleBarTheme pass
// the current mode and follow its changes.
void applyTitleBarTheme(QWidget *widget, bool dark);
// Marks a top-level widget native (Qt::WA_NativeWindow), but only one without a
// parent: on a window that has one (a dialog over the main window) Qt takes the
// mark as a reason to turn every child of that parent native, and such a child
// shown later (the main window's screenshot button) is never painted. A window is
// native anyway once it exists.
void markNative(QWidget *window);
// The native id of a top-level widget, its native window made now when there is
// none yet; a window with a parent is not marked on the way (see markNative).
quintptr nativeWindowId(QWidget *window);

// Size of the widget's top-level window; QSize(-1, -1) for null.
QSize windowSize(QWidget *widget);
// Repaints the widget at once and processes pending events except user input.
void repaintNow(QWidget *widget);
// Runs one invisible, self-accepting modal dialog so that the first real
// modal dialog does not pay for setting up the modal machinery.
void warmUpModalStack(QWidget *window);

// Empty on Linux.
void setTitleBarColor(QWidget *window, const QColor &colour);
void setTitleBarDimmed(QWidget *window, bool dimmed);
void setStayOnTop(QWidget *window, bool on);
void allowForegroundActivation();
void forceForeground(QWidget *window);
void flushCompositor();
void setFullscreenActive(QWidget *window, bool active);

// Whether a compositing manager blends translucent windows with what lies
// below them. Without one, the clear pixels of a translucent window show as
// black. On X11 the owner of the "_NET_WM_CM_S<screen>" selection tells, asked
// at every call since a compositor may start or stop while the program runs;
// other platforms always compose. A fixed answer set with
// setCompositorOverride (tests) wins until it is reset with std::nullopt.
bool compositorRunning();
void setCompositorOverride(std::optional<bool> running);

// Font families.
QString uiFontFamily();
QStringList uiFallbackFamilies();
QString monoFontFamily();
bool isMonospaceFamily(const QString &family);
bool isSymbolFontFamily(const QString &family);
// The families offered by the subtitle font picker; built once per process.
QStringList pickerFontFamilies();

// Starts a new copy of the program with "--restart"; the new process id is
// written through pid when given (0 after a failure).
bool restartApp(qint64 *pid);

// Counted screen-saver hold: the first hold inhibits the screen saver over
// D-Bus, the last release lets it go again.
void inhibitScreenSaver();
void releaseScreenSaver();

} // namespace platform
