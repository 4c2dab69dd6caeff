/*
 * Checks how a second start of the program reaches the first one over a local socket, and how the
 * single-instance setting is read. The listener belongs to a window: startSingletonListener()
 * makes a server as the window's child, and whatever forwardActivation() or another client sends
 * raises that window. Both sides derive the socket path from XDG_RUNTIME_DIR, so tests that change
 * the variable do it through a guard that puts it back. Sockets are served by the event loop of
 * this same process, which is why the results are polled.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include "app/appsettings.h"
#include "app/singleinstance.h"
#include "logger/logger.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

// Restores an environment variable when the test ends.
class ScopedVariable {
public:
    // A null value removes the variable, while a pointer to an empty array sets it to empty. The
    // old state is saved before the body changes anything.
    ScopedVariable(const char *name, const QByteArray *value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        // qgetenv() gives an empty array both for an unset and for an empty variable, so the
        // separate flag decides which of the two is restored.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept, not the text, so the name has to outlive the guard. String literals do.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// A socket file that nobody listens on, as a crashed instance leaves it.
bool makeStaleSocket(const QString &path)
{
    // Uses plain socket calls because QLocalServer removes its file when it closes. Closing a
    // bound descriptor leaves the file behind, which is the state wanted here.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // Cuts a path that is too long and always ends it with a null. The file would then have
    // another name, and the existence check at the end reports failure.
    qstrncpy(address.sun_path, encoded.constData(), sizeof(address.sun_path));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

// QLocalServer makes its accepted sockets its own children, so counting them gives the open
// connections. Without a server the result is -1, which no test can confuse with an idle server's
// 0.
int openConnections(const QWidget &window)
{
    const QLocalServer *server = window.findChild<QLocalServer *>();
    return server ? int(server->findChildren<QLocalSocket *>().size()) : -1;
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // listenFailureLeavesNoGuard() reads the log entries, so logging has to run before the tests.
    void initTestCase() { logger::init(); }

    void nameIsPerUser()
    {
        const QString runtime = m_env.path(QStringLiteral("runtime"));
        QCOMPARE(app::singletonServerName(), runtime + QStringLiteral("/OmbrixPlayer.Singleton"));
        // The shared temporary folder needs the user id in the name to keep users apart. For user
        // 1000 it ends in "Singleton-1000". The runtime folder belongs to one user and needs no
        // suffix.
        const QString fallback =
            QDir::tempPath() + QStringLiteral("/OmbrixPlayer.Singleton-") + QString::number(::getuid());
        {
            ScopedVariable unset("XDG_RUNTIME_DIR", nullptr);
            QCOMPARE(app::singletonServerName(), fallback);
        }
        {
            // A variable that names a folder which does not exist counts the same as no variable
            // at all.
            const QByteArray missing = QFile::encodeName(m_env.path(QStringLiteral("no-such-folder")));
            ScopedVariable gone("XDG_RUNTIME_DIR", &missing);
            QCOMPARE(app::singletonServerName(), fallback);
        }
    }

    // QSettings writes a group named General as [%General], because [General] is its section for
    // keys without a group. A missing key means that single instance is on.
    void singleInstanceSettingSurvivesTheIniFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("expected");
        QTest::newRow("as the file stores it") << QByteArray("[%General]\nsingle_instance=false\n") << false;
        QTest::newRow("switched on") << QByteArray("[%General]\nsingle_instance=true\n") << true;
        QTest::newRow("missing") << QByteArray("[ui]\nlanguage=de-DE\n") << true;
    }
    void singleInstanceSettingSurvivesTheIniFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, expected);
        // A fresh file name per row: QSettings caches files it has read.
        const QString path =
            m_env.path(QStringLiteral("settings-%1.ini").arg(QString::fromLatin1(QTest::currentDataTag())));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(app::readSingleInstance(settings), expected);

        // Written by this process, the key reads back the same.
        settings.setValue(QLatin1String(app::keys::kSingleInstance), !expected);
        QCOMPARE(app::readSingleInstance(settings), !expected);
    }

    // The timer covers both calls. Neither may block when no instance is there, or a normal first
    // start would be slow.
    void nobodyListening()
    {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!app::forwardActivation());
        app::waitForSingletonRelease();
        // Returns after the first refused attempt: forty rounds would sleep 4 s at least.
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
    }

    void anyDataRaisesTheWindow_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("hidden, show") << false << QByteArray("show");
        QTest::newRow("minimized, show") << true << QByteArray("show");
        // The explicit length covers the control byte and the eight characters after it. This row
        // shows that the content does not matter, only that data arrives.
        QTest::newRow("hidden, other bytes") << false << QByteArray("\x01raise me", 9);
    }
    void anyDataRaisesTheWindow()
    {
        QFETCH(bool, minimized);
        QFETCH(QByteArray, payload);
        QWidget window;
        if (minimized) {
            window.showMinimized();
            // Minimizing goes through the window system and takes effect later. Without the wait
            // the window might not be minimized yet when the message comes.
            QTRY_VERIFY_WITH_TIMEOUT(window.isMinimized(), testsupport::workWaitMs());
        }
        app::startSingletonListener(&window);
        QVERIFY(QFileInfo::exists(app::singletonServerName()));
        // The "show" rows use the program's own sender. Other bytes need a raw client, since
        // forwardActivation() takes no payload.
        if (payload == "show") {
            QVERIFY(app::forwardActivation());
        } else {
            QLocalSocket client;
            client.connectToServer(app::singletonServerName());
            QVERIFY(client.waitForConnected(testsupport::workWaitMs()));
            client.write(payload);
            // The client is destroyed at the end of this block, so the bytes have to be out before
            // that.
            QVERIFY(client.waitForBytesWritten(testsupport::workWaitMs()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !window.isMinimized(), testsupport::workWaitMs());
        // The finished connection removes itself.
        QTRY_COMPARE_WITH_TIMEOUT(openConnections(window), 0, testsupport::workWaitMs());
    }

    void silentClientLeavesNoTrace()
    {
        QWidget window;
        app::startSingletonListener(&window);
        QLocalSocket client;
        client.connectToServer(app::singletonServerName());
        QVERIFY(client.waitForConnected(testsupport::workWaitMs()));
        // Waits until the server has accepted the client. Otherwise the following wait for 0 could
        // pass before the connection was ever noticed.
        QTRY_COMPARE_WITH_TIMEOUT(openConnections(window), 1, testsupport::workWaitMs());
        client.disconnectFromServer();
        QTRY_COMPARE_WITH_TIMEOUT(openConnections(window), 0, testsupport::workWaitMs());
        // Connecting without sending anything, as a mere probe does, must not bring up the window.
        QVERIFY(!window.isVisible());
    }

    void staleSocketIsTakenOver()
    {
        const QString name = app::singletonServerName();
        // bind() fails when the path already exists, so anything left there goes first.
        QFile::remove(name);
        QVERIFY(makeStaleSocket(name));
        // The file exists but nobody answers, so forwarding has to report failure. After the
        // takeover the same call succeeds.
        QVERIFY(!app::forwardActivation());
        QWidget window;
        app::startSingletonListener(&window);
        QVERIFY(window.findChild<QLocalServer *>());
        QVERIFY(app::forwardActivation());
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), testsupport::workWaitMs());
    }

    void listenFailureLeavesNoGuard()
    {
        // A runtime folder whose socket path is too long for a Unix socket.
        const QString deep = m_env.path(QStringLiteral("runtime-") + QString(120, QLatin1Char('x')));
        // The folder really exists, so the fallback for a missing folder does not apply and the
        // length of the path is what makes listening fail.
        QVERIFY(QDir().mkpath(deep));
        const QByteArray encoded = QFile::encodeName(deep);
        ScopedVariable runtime("XDG_RUNTIME_DIR", &encoded);
        // Remembers the size of the log, so that only entries written by this attempt are
        // examined.
        const qsizetype before = logger::entries().size();
        QWidget window;
        app::startSingletonListener(&window);
        const QList<logger::Entry> entries = logger::entries().mid(before);
        QVERIFY(!entries.isEmpty());
        QVERIFY2(entries.constLast().message.startsWith(QStringLiteral("singleton listen failed error=\"")),
                 qPrintable(entries.constLast().message));
        QVERIFY(entries.constLast().message.endsWith(QLatin1Char('"')));
        QCOMPARE(entries.constLast().level, 2);
        // Polled so that a server object deleted later through the event loop also counts as gone.
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<QLocalServer *>(), testsupport::workWaitMs());
    }
};

QTEST_MAIN(TestSingleInstance)

#include "tst_singleinstance.moc"
