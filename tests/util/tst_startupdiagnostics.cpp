/*
 * Checks the lines logged about the system at startup, in two ways. The formatting functions for
 * displays, network interfaces and run mode get made-up values, so their results do not depend on
 * the machine. The whole sequence is then run for real and read back from the logger: each such
 * test notes the entry count first, starts the diagnostics, lets the event loop deliver the
 * results and looks only at what was added since. The last slot pins the answers expected on
 * Linux.
 */
#include <QGuiApplication>
#include <QHostAddress>
#include <QScreen>
#include <QTest>
#include <QThreadPool>

#include "logger/logger.h"
#include "support/eventdrain.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "util/startupdiagnostics.h"
#include "util/workpool.h"

namespace {

QNetworkAddressEntry address(const char *ip)
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QLatin1String(ip)));
    return entry;
}

// Takes the entry count noted before the action under test, so lines from earlier tests stay out.
// The category and level filter drops other messages logged meanwhile.
QStringList messagesSince(qsizetype from)
{
    QStringList messages;
    const QList<logger::Entry> entries = logger::entries().mid(from);
    for (const logger::Entry &entry : entries) {
        if (entry.category == QLatin1String("system") && entry.level == 1)
            messages.append(entry.message);
    }
    return messages;
}

} // namespace

using Flags = QNetworkInterface::InterfaceFlags;
using Addresses = QList<QNetworkAddressEntry>;

class TestStartupDiagnostics : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // m_env is a member, so it is already constructed when the logger starts here.
    void initTestCase() { logger::init(); }

    void displayEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "HDMI-1" << QRect(0, 0, 1920, 1080) << 1.0 << 60.0 << "HDMI-1 1920x1080 dpr=1 hz=60";
        // The rate is rounded to a whole number, 59.94 to 60 and 143.5 to 144 below, while the
        // ratio keeps its fraction. The screen's position, here x = 1920, is not printed.
        QTest::newRow("unnamed, fractional")
            << "" << QRect(1920, 0, 1280, 720) << 1.5 << 59.94 << "display 1280x720 dpr=1.5 hz=60";
        QTest::newRow("two, half rounds up")
            << "DP-2" << QRect(0, 0, 2560, 1440) << 2.0 << 143.5 << "DP-2 2560x1440 dpr=2 hz=144";
        // 1.3333 is cut to 1.33, whereas whole ratios such as 2.0 print without decimals.
        QTest::newRow("three digits") << "eDP-1" << QRect(0, 0, 1536, 864) << 1.3333 << 0.0
                                      << "eDP-1 1536x864 dpr=1.33 hz=0";
    }
    void displayEntry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(double, ratio);
        QFETCH(double, rate);
        QFETCH(QString, expected);
        QCOMPARE(util::diagnostics::displayEntry(name, geometry, ratio, rate), expected);
    }

    void networkEntry_data()
    {
        const Flags up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
        QTest::addColumn<Flags>("flags");
        QTest::addColumn<Addresses>("addresses");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two IPv4") << up << Addresses{address("192.0.2.7"), address("198.51.100.3")}
                                  << "eth0 ip=192.0.2.7,198.51.100.3";
        // Only the IPv6 address is left out, not the interface, which still has an IPv4 address to
        // show.
        QTest::newRow("IPv6 skipped") << up << Addresses{address("2001:db8::1"), address("192.0.2.7")}
                                      << "eth0 ip=192.0.2.7";
        QTest::newRow("only IPv6") << up << Addresses{address("2001:db8::1")} << "";
        QTest::newRow("loopback") << (up | QNetworkInterface::IsLoopBack) << Addresses{address("127.0.0.1")} << "";
        QTest::newRow("down") << Flags(QNetworkInterface::CanBroadcast) << Addresses{address("192.0.2.7")} << "";
        QTest::newRow("no address") << up << Addresses{} << "";
    }
    void networkEntry()
    {
        QFETCH(Flags, flags);
        QFETCH(Addresses, addresses);
        QFETCH(QString, expected);
        QCOMPARE(util::diagnostics::networkEntry(QStringLiteral("eth0"), flags, addresses), expected);
    }

    void runMode_data()
    {
        QTest::addColumn<QString>("programFiles");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << ""
                               << "/opt/ombrix"
                               << "portable";
        // The folder is compared without regard to case, as Windows paths are.
        QTest::newRow("prefix in another case") << "C:\\Program Files"
                                                << "c:\\program files\\Ombrix Player"
                                                << "installed";
        QTest::newRow("elsewhere") << "C:\\Program Files"
                                   << "D:\\Apps\\Ombrix"
                                   << "portable";
    }
    void runMode()
    {
        QFETCH(QString, programFiles);
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(util::diagnostics::runMode(programFiles, folder), expected);
    }

    void linesInOrder()
    {
        // Makes the test's own folder count as lying under ProgramFiles, hence "installed" below;
        // upper case exercises the comparison that ignores case. It must be set before the
        // diagnostics start.
        qputenv("ProgramFiles", QCoreApplication::applicationDirPath().toUpper().toLocal8Bit());
        const qsizetype before = logger::entries().size();
        util::logStartupDiagnostics(nullptr);
        // The lines arrive later through the event loop. Six is the least to expect: four fixed
        // lines, one display and the run mode, with network lines on top.
        QTRY_VERIFY_WITH_TIMEOUT(messagesSince(before).size() >= 6, testsupport::workWaitMs());
        // Cleared only after the lines have arrived, but before the comparisons, since a failing
        // one leaves the function.
        qunsetenv("ProgramFiles");
        const QStringList lines = messagesSince(before);
        QCOMPARE(lines.at(0), QStringLiteral("app version=4.2.0 config=release"));
        QCOMPARE(
            lines.at(1),
            QStringLiteral("os=%1 arch=%2").arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture()));
        // gpuName() is empty on Linux, as linuxAnswers() checks, and the line says unknown
        // instead.
        QCOMPARE(lines.at(2), QStringLiteral("gpu=unknown"));
        QCOMPARE(lines.at(3), QStringLiteral("antivirus=none"));
        qsizetype i = 4;
        // The number of network lines depends on the machine, so they are skipped by prefix. With
        // two of them and one screen, the display is at 6, the run mode at 7 and the size is 8.
        while (lines.at(i).startsWith(QStringLiteral("network ")))
            ++i;
        for (qsizetype screen = 0; screen < QGuiApplication::screens().size(); ++screen, ++i)
            QVERIFY2(lines.at(i).startsWith(QStringLiteral("display ")), qPrintable(lines.at(i)));
        QCOMPARE(lines.at(i), QStringLiteral("run mode=installed elevated=false"));
        QCOMPARE(lines.size(), i + 1);
    }

    void nothingAfterTheContextIsGone()
    {
        const qsizetype before = logger::entries().size();
        auto *context = new QObject;
        util::logStartupDiagnostics(context);
        delete context;
        // Waiting for the pool matters: a task still running could post its result after the check
        // and go unnoticed.
        QVERIFY(util::workPool()->waitForDone(120000));
        // The task has ended; what it posted back is delivered now and finds no context.
        testsupport::drainEvents();
        // Being empty also shows that the call itself logs nothing before it returns.
        QVERIFY(messagesSince(before).isEmpty());
    }

    void linuxAnswers()
    {
        QVERIFY(util::isCastFirewallRuleInstalled());
        QCOMPARE(util::installCastFirewallRule(), 3);
        QVERIFY(util::cpuName().isEmpty());
        QVERIFY(util::gpuName().isEmpty());
        QCOMPARE(util::diagnosticsFlags(), 0);
    }
};

// QGuiApplication::screens() needs a GUI application, so the guiless main would not do.
QTEST_MAIN(TestStartupDiagnostics)

#include "tst_startupdiagnostics.moc"
