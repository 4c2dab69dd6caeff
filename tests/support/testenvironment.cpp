#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace testsupport {

namespace {

const char *const kVariables[] = {"HOME",          "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                  "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};

} // namespace

TestEnvironment::TestEnvironment()
{
    const QString base = m_dir.path();
    const QStringList folders = {QStringLiteral("home"),  QStringLiteral("config"), QStringLiteral("data"),
                                 QStringLiteral("cache"), QStringLiteral("state"),  QStringLiteral("runtime"),
                                 QStringLiteral("tmp")};
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString folder = base + QLatin1Char('/') + folders.at(i);
        QDir().mkpath(folder);
        qputenv(kVariables[i], QFile::encodeName(folder));
    }
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.0"));
}

TestEnvironment::~TestEnvironment() = default;

QString TestEnvironment::tempPath() const
{
    return m_dir.filePath(QStringLiteral("tmp"));
}

QStringList TestEnvironment::processEnvironment() const
{
    QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
    return env;
}

} // namespace testsupport
