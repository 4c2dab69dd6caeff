#include "support/testprogram.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>

#include "support/testname.h"
#include "util/ownedthread.h"

namespace testsupport {

namespace {

// Bounds the wait for threads let end at a test's end: they end in
// milliseconds once their owner let them go.
constexpr int kLetGoThreadsWaitMs = 30000;

// Filled by the static initialisers of the test sources, before main() runs.
std::map<std::string, TestRunner> &registry()
{
    static std::map<std::string, TestRunner> tests;
    return tests;
}

std::string g_selected;

QtMessageHandler g_testLog = nullptr;

// Qt Test names each message after the test function and data row that run now,
// which it reads without a lock while it moves on to the next: a thread let end
// on its own logs its shutdown after its row has ended, and once met a function
// half set up (a crash between two functions). Its lines go to the error output
// as they are, named after no test; a fatal one still ends the program.
void logMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!util::onThreadLetEnd()) {
        g_testLog(type, context, message);
        return;
    }
    const char *kind = "QDEBUG";
    switch (type) {
    case QtDebugMsg: break;
    case QtInfoMsg: kind = "QINFO"; break;
    case QtWarningMsg: kind = "QWARN"; break;
    case QtCriticalMsg: kind = "QCRITICAL"; break;
    case QtFatalMsg: kind = "QFATAL"; break;
    }
    std::fprintf(stderr, "%s : (a thread let end) %s\n", kind, message.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

std::string baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    std::string name = slash ? slash + 1 : path;
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int listTests(const char *program, const char *problem)
{
    std::fprintf(stderr, "%s\nUsage: %s TEST [Qt Test options]\nTests:\n", problem, program);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

} // namespace

bool registerTest(const char *sourceFile, TestRunner run)
{
    const bool fresh = registry().emplace(baseName(sourceFile), run).second;
    if (!fresh) {
        std::fprintf(stderr, "Two tests named %s in one program\n", baseName(sourceFile).c_str());
        std::abort();
    }
    return true;
}

int runRegisteredTest(int argc, char *argv[])
{
    if (argc < 2)
        return listTests(argv[0], "No test named.");
    const auto found = registry().find(argv[1]);
    if (found == registry().end())
        return listTests(argv[0], "No such test in this program.");
    g_selected = argv[1];
    // The test sees the arguments after its name, and its own name as the program's:
    // QCoreApplication names the application after argv[0], as the test's own
    // program would have been named.
    std::string directory = argv[0];
    const std::string::size_type slash = directory.rfind('/');
    directory = slash == std::string::npos ? std::string() : directory.substr(0, slash + 1);
    std::string program = directory + g_selected;
    std::vector<char *> arguments;
    arguments.push_back(program.data());
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return found->second(argc - 1, arguments.data());
}

int runTestObject(QObject *testObject, int argc, char *argv[])
{
    QTest::qInit(testObject, argc, argv);
    // Qt Test's own handler is in place once qInit() has run.
    g_testLog = qInstallMessageHandler(logMessage);
    const int result = QTest::qRun();
    if (QCoreApplication::instance()
        && !QTest::qWaitFor([] { return util::endingThreads() == 0; }, kLetGoThreadsWaitMs))
        std::fprintf(stderr, "Threads let end on their own were still running at the test's end\n");
    QTest::qCleanup();
    return result;
}

QString testName()
{
    if (!g_selected.empty())
        return QString::fromStdString(g_selected);
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace testsupport
