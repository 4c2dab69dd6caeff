/*
 * Redirects the process to a temporary folder by rewriting its environment variables, then sets
 * Qt's test mode and the application identity. If the suite asks for it and an application object
 * already exists, a translator also records looked-up texts until the environment is destroyed,
 * when they are written out under the test's name.
 */
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "support/recordingtranslator.h"
#include "support/testname.h"

namespace testsupport {

namespace {

// Paired by index with the folders in the constructor, so both lists must keep the same order and
// length.
const char *const kVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                  "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};

// Set for the whole suite by CTest: the folder where each test program leaves the
// texts it looked up for translation.
constexpr char kLookupsVariable[] = "OMBRIX_TRANSLATION_LOOKUPS";

RecordingTranslator *g_recorder = nullptr;

void startRecording()
{
    // Without an application object there is nothing to install a translator on, so nothing is
    // recorded.
    if (g_recorder || qEnvironmentVariableIsEmpty(kLookupsVariable) || !QCoreApplication::instance())
        return;
    g_recorder = new RecordingTranslator;
    QCoreApplication::installTranslator(g_recorder);
}

void stopRecording()
{
    if (!g_recorder)
        return;
    // Taken out of the application before it is deleted, so that no later lookup reaches a dead
    // translator.
    QCoreApplication::removeTranslator(g_recorder);
    const QString program = testName();
    g_recorder->writeTo(qEnvironmentVariable(kLookupsVariable) + QLatin1Char('/')
                        + (program.isEmpty() ? QStringLiteral("unnamed") : program) + QStringLiteral(".txt"));
    delete g_recorder;
    g_recorder = nullptr;
}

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
    // The XDG rules require the runtime folder to be accessible to its owner alone (mode 0700).
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.0"));
    startRecording();
}

TestEnvironment::~TestEnvironment()
{
    stopRecording();
}

QString TestEnvironment::tempPath() const
{
    return m_dir.filePath(QStringLiteral("tmp"));
}

QStringList TestEnvironment::processEnvironment() const
{
    // Read from the live environment, so it includes the variables the constructor set.
    QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
    return env;
}

} // namespace testsupport
