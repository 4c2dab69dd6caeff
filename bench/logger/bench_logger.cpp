// Throughput of the log handler from eight threads, and how long the logger's
// lock can keep another thread waiting while warnings (flushed at once) pour in.
#include <atomic>
#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "logger/logger.h"

namespace {

// Runs two bursts of log messages, info and then warnings, through one initialised logger and
// prints a table row for each. In a burst, worker threads log as fast as they can while a separate
// probe thread keeps calling into the logger and holds on to its slowest call. The workers' total
// time gives the throughput, the probe's maximum the lock wait.
struct Burst {
    double messagesPerSecond = 0;
    qint64 longestWaitUs = 0;
};

Burst run(int threads, int perThread, bool warnings)
{
    std::atomic<bool> done{false};
    qint64 longestWaitNs = 0;
    // Captures by reference, so the probe must be joined before run() returns; longestWaitNs is a
    // plain integer, read only after that join.
    QThread *probe = QThread::create([&] {
        QElapsedTimer t;
        while (!done.load()) {
            t.start();
            (void)logger::entries().size(); // takes the same lock as the handler
            longestWaitNs = qMax(longestWaitNs, t.nsecsElapsed());
        }
    });
    probe->start();

    QList<QThread *> workers;
    for (int i = 0; i < threads; ++i) {
        // Captures by value because i changes before the threads start.
        workers.append(QThread::create([=] {
            for (int n = 0; n < perThread; ++n) {
                if (warnings)
                    qCWarning(logger::lcNetwork).noquote()
                        << QStringLiteral("bench warning thread=%1 n=%2").arg(i).arg(n);
                else
                    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("bench info thread=%1 n=%2").arg(i).arg(n);
            }
        }));
    }
    QElapsedTimer clock;
    clock.start();
    for (QThread *w : workers)
        w->start();
    for (QThread *w : workers) {
        w->wait();
        delete w;
    }
    // Read before the probe is stopped, so its last call does not count against the throughput.
    const qint64 elapsedNs = clock.nsecsElapsed();
    done = true;
    probe->wait();
    delete probe;
    // With 8 threads of 50000 messages, 2 s elapsed would give 200000 messages/s; the wait is cut
    // to whole microseconds.
    return {double(threads) * perThread / (double(elapsedNs) / 1e9), longestWaitNs / 1000};
}

} // namespace

int main(int argc, char **argv)
{
    // Declared first so that the directory is removed last, after logger::shutdown().
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
    QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
    QStandardPaths::setTestModeEnabled(true);
    // Chain to a silent handler: measure the logger, not Qt's terminal output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    logger::init();

    const Burst info = run(8, 50000, false);
    const Burst warn = run(8, 20000, true);
    std::printf("| case | messages/s | longest lock wait (us) |\n|---|---|---|\n");
    std::printf("| info, 8 threads | %.0f | %lld |\n", info.messagesPerSecond,
                static_cast<long long>(info.longestWaitUs));
    std::printf("| warning (flush each), 8 threads | %.0f | %lld |\n", warn.messagesPerSecond,
                static_cast<long long>(warn.longestWaitUs));
    logger::shutdown();
    return 0;
}
