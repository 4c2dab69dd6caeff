// ombrix-player-demo: the program itself, pointed at a running demo service instead
// of the maker's account service. It reads the service's connection file (base URL
// and the public key the service made when it started) and hands both to the window
// through the account client's configuration; nothing of the demo is in the shipped
// program, which keeps its production endpoints and key. On its first start it also
// gives the demo's M3U playlist the service's guide (see seedDemoM3uGuide).

#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include "account/apiclient.h"
#include "app/programmain.h"
#include "tools/demo/democlientconfig.h"
#include "tools/demo/democonnection.h"
#include "tools/demo/demoguideseed.h"

namespace {

constexpr int kWaitForServiceMs = 120000;

QString defaultConnectionFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("ombrix-demo-service.json"));
}

// The service writes its file once its servers listen; a program started beside it
// waits for the file rather than failing on a service that is still making media.
std::optional<testsupport::DemoConnection> waitForConnection(const QString &path, QString *error)
{
    const QDeadlineTimer deadline(kWaitForServiceMs);
    while (true) {
        if (QFileInfo::exists(path))
            return testsupport::DemoConnection::read(path, error);
        if (deadline.hasExpired()) {
            *error =
                QStringLiteral("No demo service: %1 did not appear. Start it with scripts/demo-service.sh.").arg(path);
            return std::nullopt;
        }
        QThread::msleep(100);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    return app::runProgram(argc, argv, [](QString *error) -> std::optional<ApiClient::Config> {
        QCommandLineParser parser;
        parser.setApplicationDescription(
            QStringLiteral("Ombrix Player against the local demo service (see scripts/demo-service.sh)."));
        parser.addHelpOption();
        const QCommandLineOption connectionOption(
            QStringLiteral("connection-file"),
            QStringLiteral("The demo service's connection file (default: %1).").arg(defaultConnectionFile()),
            QStringLiteral("path"), defaultConnectionFile());
        parser.addOption(connectionOption);
        parser.process(*QCoreApplication::instance());

        const std::optional<testsupport::DemoConnection> connection =
            waitForConnection(parser.value(connectionOption), error);
        if (!connection)
            return std::nullopt;
        QTextStream(stdout) << "Demo account: " << connection->email << "  password " << connection->password
                            << Qt::endl;
        if (testsupport::seedDemoM3uGuide(*connection))
            QTextStream(stdout) << "Demo World's guide: " << connection->m3uGuideUrl << Qt::endl;
        return testsupport::demoClientConfig(*connection);
    });
}
