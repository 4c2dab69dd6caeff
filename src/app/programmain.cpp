#include <QApplication>
#include <QSettings>

#include "account/apiclient.h"
#include "app/appsettings.h"
#include "app/appwindow.h"
#include "app/programmain.h"
#include "app/mediaselftest.h"
#include "app/processsetup.h"
#include "app/singleinstance.h"
#include "app/terminatesignal.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "media/workerthreads.h"
#include "settings/settingsfile.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "xui/textinputmenu.h"

namespace {

// How long quitting waits for media workers that closed dialogs let go; FFmpeg
// notices their cancel flag within its next read, well inside this.
constexpr int kWorkerShutdownMs = 3000;

bool readSingleInstanceSetting()
{
    QSettings settings;
    return app::readSingleInstance(settings);
}

QString readLanguageSetting()
{
    QSettings settings;
    return settings.value(QLatin1String(app::keys::kLanguage), i18n::systemLanguage()).toString();
}

void logSystem(const char *phrase)
{
    qCInfo(logger::lcSystem).noquote() << QLatin1String(phrase);
}

} // namespace

int app::runProgram(int argc, char *argv[], const AccountConfigSource &accountConfig)
{
    app::prepareProcess();
    QApplication application(argc, argv);
    app::setUpApplication();

    logger::init();
    logSystem("starting");
    if (const QString kept = settings::settingsFileSetAside(); !kept.isEmpty()) {
        qCWarning(logger::lcSystem).noquote()
            << QStringLiteral("settings file unreadable, started with a new one kept=\"%1\"").arg(kept);
    }

    if (qEnvironmentVariableIsSet("OMBRIX_FFMPEG_SELFTEST")) {
        return app::runMediaSelfTest();
    }

    const bool restart = QCoreApplication::arguments().contains(QStringLiteral("--restart"));
    const bool singleInstance = readSingleInstanceSetting();
    if (restart) {
        logSystem("restart waiting for singleton release");
        app::waitForSingletonRelease();
    } else if (singleInstance && app::forwardActivation()) {
        logSystem("existing instance found forwarding activation");
        logger::shutdown();
        return 0;
    }

    QString configError;
    const std::optional<ApiClient::Config> config = accountConfig(&configError);
    if (!config) {
        qCCritical(logger::lcSystem).noquote() << configError;
        logger::shutdown();
        return 1;
    }

    theme::init();
    i18n::setLanguage(readLanguageSetting());
    // One line after each step up to the window: a start that takes long shows
    // in the log's clock which step took it.
    typography::ensureAppFont();
    logSystem("app font loaded");
    xui::installTextInputMenu();
    logSystem("text menu installed");

    AppWindow window{*config};
    logSystem("window built");
    if (singleInstance)
        app::startSingletonListener(&window);
    window.show();
    // A request to end the process quits the way the tray's Quit does: the
    // window's state and the last settings are written, the players and workers
    // stop, and the process ends through its own exit.
    app::quitOnTerminateSignal(&window, [&window] { window.quitWithoutAsking(); });
    logSystem("ready");

    const int code = QApplication::exec();
    logSystem("shutting down");
    // Media dialogs let their FFmpeg workers run on when they close; none of them
    // may still be inside FFmpeg while the process takes its libraries down.
    media::WorkerThreads::shutdown(QDeadlineTimer(kWorkerShutdownMs));
    logger::shutdown();
    return code;
}
