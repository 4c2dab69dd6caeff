#pragma once

// The test classes of one folder are linked into one program, which runs the one
// named by its first argument: the folder then builds one program instead of one
// per class. The build includes this header ahead of every source of such a
// program, so Qt Test's QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN
// register the class under its source file's name instead of defining main().
// The application object each class gets stays the one its own program would
// have made (the build keeps classes that need QApplication apart from those that
// do not).

#include <QString>
#include <QTest>

namespace testsupport {

using TestRunner = int (*)(int argc, char *argv[]);

// Registers the test whose main() would be `run`, under the base name of `sourceFile`.
bool registerTest(const char *sourceFile, TestRunner run);

// main() of a shared test program: runs the test named by argv[1] with the
// arguments after it; lists the tests when the name is missing or unknown.
int runRegisteredTest(int argc, char *argv[]);

// QTest::qExec, but for threads that their owners let end on their own (a
// guide worker after a leave): the test's logging ends only once they have,
// since a line such a thread logs while Qt Test takes its logger down
// reaches a logger already gone.
int runTestObject(QObject *testObject, int argc, char *argv[]);

} // namespace testsupport

#define OMBRIX_TEST_ENTRY_(TestObject, id, ...)                                                                        \
    static int ombrixRunTest##id(int argc, char *argv[])                                                               \
    {                                                                                                                  \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return testsupport::runTestObject(&tc, argc, argv);                                                            \
    }                                                                                                                  \
    [[maybe_unused]] static const bool ombrixTestRegistered##id =                                                      \
        testsupport::registerTest(__FILE__, &ombrixRunTest##id);
#define OMBRIX_TEST_ENTRY(TestObject, id, ...) OMBRIX_TEST_ENTRY_(TestObject, id, __VA_ARGS__)

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) OMBRIX_TEST_ENTRY(TestObject, __COUNTER__, __VA_ARGS__)
