// The settings dialog as a person meets it: opening it (every control loaded from
// the stored settings) and Apply with nothing changed, each timed on the GUI thread
// from the call until the screen has caught up, as a stall: the GUI thread's time
// outside the event loop's wait for events, less its waits for a processor
// (bench/common/stallprobe.h). The dialog itself is built ahead,
// as the main window's pre-warm does; its construction is reported beside.
#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include "../common/benchfigure.h"
#include "../common/stallprobe.h"
#include "pages/settings/settingsdialog.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/layerhost.h"

namespace {

constexpr int kRounds = 15;
constexpr double kLimitMs = 50;

// Runs until the event queue is empty twice in a row (layouts, polish, paints).
void drain()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

template <typename Fn>
double timed(Fn step)
{
    const double start = benchprobe::stallClockMs();
    step();
    drain();
    return benchprobe::stallClockMs() - start;
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    theme::init();
    xui::setAnimationsInstant(true);

    QWidget window;
    window.resize(1280, 800);
    new xui::LayerHost(&window);
    window.show();
    drain();

    xui::SettingsDialog *dialog = nullptr;
    const double built = timed([&] { dialog = new xui::SettingsDialog(&window); });

    QList<double> opening;
    QList<double> applying;
    for (int round = 0; round < kRounds; ++round) {
        opening << timed([dialog] { dialog->setVisible(true); });
        applying << timed([dialog] { dialog->applySettings(); });
        dialog->reject();
        drain();
    }

    std::printf("settings dialog: built in %.1f ms; opening %.1f ms (worst %.1f ms), Apply with nothing changed "
                "%.1f ms (worst %.1f ms) (GUI-thread stall, median of %d)\n",
                built, benchfigure::median(opening), benchfigure::worst(opening), benchfigure::median(applying),
                benchfigure::worst(applying), kRounds);
    benchfigure::emitTime(QStringLiteral("settingsdialog.build"),
                          QStringLiteral("Settings dialog construction with its five panes (GUI-thread stall)"), built);
    // Each opening and each Apply is held to the limit: the worst of the rounds.
    benchfigure::emitFigure(benchfigure::worstOf(
        QStringLiteral("settingsdialog.open"),
        QStringLiteral("Opening the settings dialog, every control loaded (GUI-thread stall, worst of %1)")
            .arg(kRounds),
        opening, QStringLiteral("ms"), kLimitMs));
    benchfigure::emitFigure(
        benchfigure::worstOf(QStringLiteral("settingsdialog.apply"),
                             QStringLiteral("Apply with nothing changed (GUI-thread stall, worst of %1)").arg(kRounds),
                             applying, QStringLiteral("ms"), kLimitMs));
    delete dialog;
    return benchfigure::exitStatus();
}
