/*
 * Starts the real program against an X server and follows it from launch to exit. The theme goes
 * into the settings file before the launch, the window is then read and closed from outside
 * through X11, and last the log file is read for the order of its messages.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "platform/x11probe.h"
#include "programrun.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

class TestStartupX11 : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void runsOnXAndClosesInOrder()
    {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            QSKIP("needs an X server");
        testsupport::X11Probe display;
        QVERIFY(display.isValid());

        QProcessEnvironment environment = ProgramRun::baseEnvironment();
        // Unset, the program picks X11 first by itself.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        {
            // The block ends the life of the QSettings, whose destructor writes the pending value
            // to disk before the program starts and reads it.
            QSettings settings(ProgramRun::settingsPath(environment), QSettings::IniFormat);
            settings.setValue(QStringLiteral("ui/theme"), QStringLiteral("dark"));
        }
        ProgramRun run(environment);
        QVERIFY2(run.waitForOutput(QStringLiteral("ready")), qPrintable(run.output()));

        xcb_window_t window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = display.findWindow("Ombrix Player")) != 0, testsupport::workWaitMs());
        xcb_atom_t type = XCB_ATOM_NONE;
        QTRY_COMPARE_WITH_TIMEOUT(display.property(window, "_GTK_THEME_VARIANT", &type), QByteArray("dark"),
                                  testsupport::workWaitMs());
        QCOMPARE(type, display.atom("UTF8_STRING"));

        display.requestClose(window);
        QVERIFY(run.waitForExit());
        QCOMPARE(run.exitCode(), 0);

        QFile log(ProgramRun::logPath(environment));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        const qsizetype starting = text.indexOf("  starting\n");
        const qsizetype ready = text.indexOf("  ready\n");
        const qsizetype shuttingDown = text.indexOf("  shutting down\n");
        // indexOf() gives -1 for a missing message, and 0 would mean that nothing stands before it
        // on the line.
        QVERIFY(starting > 0);
        QVERIFY(ready > starting);
        QVERIFY(shuttingDown > ready);
        QVERIFY(text.endsWith("  shutting down\n"));
    }
};

// No widget is made in this process, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestStartupX11)

#include "tst_startup_x11.moc"
