// ombrix-demo-service: the demo service on 127.0.0.1 until it is stopped (Ctrl+C,
// SIGTERM). It prints the demo account and writes the connection file that a
// client reads to reach it (see DemoConnection); the file goes when it stops. Its
// key and account are kept in a folder of its own under the user's data folder,
// so a program's saved session is still good on the next run; --reset forgets them.

#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>

#include "tools/demo/demoservice.h"

namespace {

// Joins the signal handler to the event loop: onStopSignal() writes to end 0 and the notifier set
// up in quitOnStopSignals() reads end 1. It is global because a signal handler receives no pointer
// of ours.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, where few calls are allowed; write() is one of them, quitting a Qt
// application is not. What the byte holds does not matter, only that it arrives.
void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

// SIGINT and SIGTERM end the event loop, so the connection file is removed.
void quitOnStopSignals(QCoreApplication &app)
{
    // Without the pair no handler is installed, so both signals keep their default action and end
    // the process at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    // The slot runs from the event loop, where calling quit() is allowed. A signal that comes
    // while no loop is running leaves its byte in the socket until one does.
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        // Takes the byte out of the socket; left there, it would keep the end readable and
        // activate the notifier again.
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[1], &byte, 1);
        app.quit();
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are resumed where possible, instead of failing with
    // EINTR in code that does not expect it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

QString defaultConnectionFile()
{
    // The runtime location can be empty when the session defines none, hence the temporary folder
    // as a second choice.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("ombrix-demo-service.json"));
}

// "ombrix-demo-service" under the user's data folder: the application's own folder.
QString defaultStateFolder()
{
    // The path ends in the application name, so main() has to set that name before calling this.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

int main(int argc, char *argv[])
{
    // The service draws pictures but never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    // A value given from outside is left alone.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ombrix-demo-service"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OMBRIX_VERSION));

    const QString connectionDefault = defaultConnectionFile();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A local account service and two providers (Xtream Codes and M3U) with a demo account, for trying "
        "Ombrix Player without outside services. Everything listens on 127.0.0.1 until Ctrl+C.\n\n"
        "The connection file is one JSON object: \"format\" 1, \"account_service\" (base URL), \"keys\" "
        "({\"k1\": base64 Ed25519 public key}), \"email\", \"password\", \"provider\" (base URL), \"pid\", "
        "\"m3u_public_id\" and \"m3u_guide\" (the M3U playlist and its guide address).\n\n"
        "The signing key, the demo account with its sessions, and the ports are kept between runs in the state "
        "folder, so a program signed in once stays signed in; --reset forgets them."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption connectionOption(
        QStringLiteral("connection-file"),
        QStringLiteral("Where to write the connection file (default: %1).").arg(connectionDefault),
        QStringLiteral("path"), connectionDefault);
    const QCommandLineOption mediaOption(
        QStringLiteral("media-dir"),
        QStringLiteral("Where the media clips are made and kept (default: the cache folder)."), QStringLiteral("path"));
    const QString stateDefault = defaultStateFolder();
    const QCommandLineOption stateOption(
        QStringLiteral("state-dir"),
        QStringLiteral("Where the key, the account and the ports are kept between runs (default: %1).")
            .arg(stateDefault),
        QStringLiteral("path"), stateDefault);
    const QCommandLineOption resetOption(
        QStringLiteral("reset"), QStringLiteral("Forget what earlier runs kept and start afresh: a new key, the "
                                                "account as new, every saved session refused."));
    parser.addOption(connectionOption);
    parser.addOption(mediaOption);
    parser.addOption(stateOption);
    parser.addOption(resetOption);
    // Exits by itself for --help, --version and unknown options, so in those cases no server
    // starts and no file is touched.
    parser.process(app);

    // Installed before the slow start, so that a Ctrl+C while the media is being made is not lost.
    quitOnStopSignals(app);
    QTextStream out(stdout);
    testsupport::DemoService::Options options;
    // This option has no default value: when it is not given the string is empty, and the service
    // picks its cache folder.
    options.mediaFolder = parser.value(mediaOption);
    options.stateFolder = QFileInfo(parser.value(stateOption)).absoluteFilePath();
    // The reset has to come before start(), which reads the kept key and account.
    if (parser.isSet(resetOption)) {
        QString error;
        if (!testsupport::DemoService::resetState(options.stateFolder, &error)) {
            QTextStream(stderr) << error << Qt::endl;
            return 1;
        }
        out << "Ombrix demo service: forgot the kept key and account in " << options.stateFolder << Qt::endl;
    }
    // Declared after app, so it is destroyed before it when main() returns.
    testsupport::DemoService service(options);
    out << "Ombrix demo service: starting (the media is made once, which takes a few seconds)..." << Qt::endl;
    // Leaving here, before the connection file is written, keeps clients from finding a file for a
    // service that never ran.
    if (!service.start()) {
        QTextStream(stderr) << "The demo service did not start: " << service.errorString() << Qt::endl;
        return 1;
    }

    const QString connectionFile = QFileInfo(parser.value(connectionOption)).absoluteFilePath();
    QString error;
    // Written only once both servers listen, since it holds the addresses they ended up with.
    if (!service.connection().write(connectionFile, &error)) {
        QTextStream(stderr) << error << Qt::endl;
        return 1;
    }
    // The catalogue pointer is null until start(), so this line depends on the success checked
    // above.
    const testsupport::DemoCatalogue::Counts counts = service.catalogue()->counts();
    out << "  account service  " << service.accountServiceUrl() << '\n'
        << "  sign in with     " << service.options().email << "  password " << service.options().password << '\n'
        << "  playlists        \"" << testsupport::DemoService::kXtreamPlaylistName
        << "\" (Xtream Codes: " << counts.live << " channels, " << counts.movies << " movies, " << counts.series
        << " series)\n"
        << "                   \"" << testsupport::DemoService::kM3uPlaylistName << "\" (M3U: " << counts.m3uEntries()
        << " entries)\n"
        << "  provider         " << service.providerUrl() << '\n'
        << "  media            " << service.options().mediaFolder << '\n'
        << "  kept state       " << service.options().stateFolder
        << (service.restoredState() ? " (restored; --reset starts afresh)" : " (new)") << '\n'
        << "  connection file  " << connectionFile << '\n'
        << "Running; Ctrl+C stops it." << Qt::endl;

    const int status = app.exec();
    // Reached when quit() ends the loop. The service object still exists here, so the file goes
    // before the servers do.
    QFile::remove(connectionFile);
    out << "Ombrix demo service stopped." << Qt::endl;
    return status;
}
