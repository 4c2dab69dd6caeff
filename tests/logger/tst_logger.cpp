/*
 * Exercises a logger through its public calls and reads back what reaches the log file, the
 * in-memory ring of entries, the notifier's signals and standard error. Logger state lasts for the
 * whole process, so the tests build on one another: the first run before init(), a later one
 * starts the log, and the last shuts it down. Cases that need a process of their own start this
 * same program again with an environment variable set, and main() then plays that role instead of
 * running tests. Table-driven tests pin down how credentials are masked in addresses and free
 * text.
 */
#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QUrl>

#include "logger/logger.h"
#include "logger/notifier.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

// Guards the list below, since Qt calls a message handler on whichever thread logs.
QMutex g_previousMutex;
QStringList g_previousHandlerMessages;

// Stands in for the handler that was installed before the logger. It keeps only texts beginning
// with "chained", so the thousands of other messages neither pile up nor take the lock.
void previousHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith(QLatin1String("chained")))
        return;
    QMutexLocker lock(&g_previousMutex);
    g_previousHandlerMessages.append(message);
}

// Flushes first, because debug and info lines may still be waiting in memory. A file that cannot
// be opened reads as empty.
QByteArray readLog()
{
    logger::flush();
    QFile file(logger::logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Turns the category names of the data tables into the logger's categories. The table holds the
// accessor functions and calls just the one asked for.
const QLoggingCategory &categoryByName(const QString &name)
{
    static const QHash<QString, const QLoggingCategory &(*)()> table = {
        {QStringLiteral("playlists"), &logger::lcPlaylists},
        {QStringLiteral("epg"), &logger::lcEpg},
        {QStringLiteral("network"), &logger::lcNetwork},
        {QStringLiteral("app"), &logger::lcApp},
        {QStringLiteral("player"), &logger::lcPlayer},
        {QStringLiteral("auth"), &logger::lcAuth},
        {QStringLiteral("ui"), &logger::lcUi},
        {QStringLiteral("database"), &logger::lcDatabase},
        {QStringLiteral("update"), &logger::lcUpdate},
        {QStringLiteral("system"), &logger::lcSystem},
    };
    // A name missing from the table yields a null function pointer, and calling that crashes. A
    // new category row in lineFormat_data() therefore needs its entry here too.
    return table.value(name)();
}

// This test program run again as a short-lived child in a home of its own, in the
// mode its environment variable names: its exit code (-1 when it did not end) and
// what it said on standard error.
struct ChildRun {
    int exitCode = -1;
    QByteArray errors;
};

// The temporary home keeps the child's log apart from this process's own. main() looks only at
// whether the mode variable is set, not at its value.
ChildRun runChild(const char *mode, const QTemporaryDir &home)
{
    QProcess child;
    // Starts from a copy of the current environment, so the child keeps whatever this program
    // itself needs to run.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(mode), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // On a timeout the default result is returned, with exit code -1, and the QProcess destructor
    // kills the child.
    if (!child.waitForFinished(testsupport::workWaitMs()))
        return {};
    return {child.exitCode(), child.readAllStandardError()};
}

} // namespace

// Qt Test runs the slots in the order they are declared, and here that order is part of the tests.
// clearWithoutFileReportsFalse() needs a profile with no log file yet, and after
// shutdownKeepsTheRing() nothing is written to the file any more, so a new test belongs between
// them.
class TestLogger : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void clearWithoutFileReportsFalse()
    {
        QSignalSpy cleared(logger::Notifier::instance(), &logger::Notifier::cleared);
        // With no log file there is nothing to empty: the call reports false and listeners are not
        // told.
        QVERIFY(!logger::clear());
        QCOMPARE(cleared.count(), 0);
    }

    void traceSwitchIsReadOnce()
    {
        {
            QSettings settings;
            settings.setValue(QStringLiteral("diagnostics/backend_trace"), true);
        }
        // The first call fixes the answer for the process. The setting is then turned off, and the
        // second call must still say true, so nothing may ask for the switch earlier than this.
        QVERIFY(logger::backendTraceEnabled());
        {
            QSettings settings;
            settings.setValue(QStringLiteral("diagnostics/backend_trace"), false);
        }
        QVERIFY(logger::backendTraceEnabled());
    }

    void startWritesBannerAndChainsHandler()
    {
        // Has to come before init(), which takes over as handler and passes messages on to the one
        // it found. Installed afterwards, this handler would replace the logger's.
        qInstallMessageHandler(previousHandler);
        // A log left readable by others (as older versions wrote it) is narrowed.
        QVERIFY(QDir().mkpath(logger::logDirectory()));
        {
            // Makes a log file that group and others may read, to see that init() takes those
            // rights away from a file that already exists.
            QFile old(logger::logFilePath());
            QVERIFY(old.open(QIODevice::WriteOnly));
            QVERIFY(old.setPermissions(old.permissions() | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        logger::init();
        QVERIFY(QFile::exists(logger::logFilePath()));
        const auto others =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        // Only the four group and other bits are compared; the owner's rights are left out.
        QCOMPARE(QFile::permissions(logger::logFilePath()) & others, QFileDevice::Permissions());
        QVERIFY(logger::logFilePath().endsWith(QStringLiteral("/logs/app.log")));
        const QByteArray log = readLog();
        // The file opens with the three bytes of the UTF-8 byte order mark, which mid(3) skips so
        // that the first line compares cleanly.
        QVERIFY(log.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = log.mid(3).split('\n');
        QCOMPARE(lines.value(0), QByteArray(80, '='));
        QVERIFY(QRegularExpression(
                    QStringLiteral("^===== Session started at \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d =====$"))
                    .match(QString::fromUtf8(lines.value(1)))
                    .hasMatch());
        QCOMPARE(lines.value(2), QByteArray(80, '='));

        // The previous handler gets the bare text, without the time, level and tag that go into
        // the file.
        qCInfo(logger::lcApp).noquote() << QStringLiteral("chained message");
        QVERIFY(g_previousHandlerMessages.contains(QStringLiteral("chained message")));
    }

    // Debug and info lines wait for the flush timer, but not without bound: a
    // thread that logs much of them and no warning writes them itself, since the
    // timer's turn does not wait for the lock that logging threads hold.
    void manyQuietLinesAreWrittenWithoutTheTimer()
    {
        // Empties the buffer so that the size taken next is a true starting point.
        logger::flush();
        const qint64 before = QFileInfo(logger::logFilePath()).size();
        // The event loop does not turn here: the timer's turn does not come.
        const QString text(200, QLatin1Char('q'));
        // Each line is about 42 bytes of prefix, 201 of text and space, the number and a newline.
        // 400 of them make roughly 98000 bytes, well past 64 KiB, so the check below holds even if
        // the last part is still buffered.
        for (int i = 0; i < 400; ++i) {
            if (i % 2)
                qCDebug(logger::lcApp).noquote() << text << i;
            else
                qCInfo(logger::lcUi).noquote() << text << i;
        }
        // Taken without a flush, as a flush would hide whether the logging thread wrote anything
        // by itself.
        const qint64 written = QFileInfo(logger::logFilePath()).size() - before;
        QVERIFY2(written >= 64 * 1024, qPrintable(QStringLiteral("%1 bytes written").arg(written)));
        // readLog() flushes, so the very last line must be there now.
        QVERIFY(readLog().contains(QByteArray("qqq 399")));
    }

    // The expected text is the level padded to five characters and the tag padded to eight, each
    // followed by two spaces. UI is thus followed by 6 + 2 = 8 spaces, while DATABASE fills its
    // field and gets just the two.
    void lineFormat_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        QTest::newRow("playlists debug") << "playlists" << 0 << "DEBUG  PLAYLIST  ";
        QTest::newRow("epg info") << "epg" << 1 << "INFO   EPG       ";
        QTest::newRow("network warning") << "network" << 2 << "WARN   NETWORK   ";
        QTest::newRow("app critical") << "app" << 3 << "ERROR  APP       ";
        QTest::newRow("player") << "player" << 1 << "INFO   PLAYER    ";
        QTest::newRow("auth") << "auth" << 1 << "INFO   AUTH      ";
        QTest::newRow("ui pads to eight") << "ui" << 1 << "INFO   UI        ";
        QTest::newRow("database fills width") << "database" << 1 << "INFO   DATABASE  ";
        QTest::newRow("update") << "update" << 1 << "INFO   UPDATE    ";
        QTest::newRow("system") << "system" << 1 << "INFO   SYSTEM    ";
    }
    void lineFormat()
    {
        QFETCH(QString, category);
        QFETCH(int, level);
        QFETCH(QString, expected);
        // Names the row, so the search below cannot match another row's line, and carries
        // non-ASCII letters to show that the text survives as UTF-8.
        const QString marker = QStringLiteral("format probe %1 %2 ünï").arg(category).arg(level);
        const QLoggingCategory &cat = categoryByName(category);
        // These are the logger's own levels, rising with severity. They differ from QtMsgType,
        // where a warning is 1, a critical message 2 and an info message 4.
        switch (level) {
        case 0: qCDebug(cat).noquote() << marker; break;
        case 1: qCInfo(cat).noquote() << marker; break;
        case 2: qCWarning(cat).noquote() << marker; break;
        default: qCCritical(cat).noquote() << marker; break;
        }
        const QString log = QString::fromUtf8(readLog());
        // With the multiline option ^ and $ match at every line, so the record must fill one whole
        // line of the file. The expected text is escaped to be taken literally.
        const QRegularExpression line(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  ")
                                          + QRegularExpression::escape(expected + marker) + QStringLiteral("$"),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(line.match(log).hasMatch(), qPrintable(log.right(400)));
        const logger::Entry last = logger::entries().constLast();
        // The entry keeps the category's own name, such as playlists, while the file shows the tag
        // PLAYLIST.
        QCOMPARE(last.category, category);
        QCOMPARE(last.level, level);
        QCOMPARE(last.message, marker);
    }

    void filterRulesPassOnlyCriticalForOtherCategories()
    {
        // Comparing sizes shows something only while the ring has room. Once it holds 5000 entries
        // its size stays the same whatever is logged, so this test has to run before
        // ringKeepsTheNewest5000().
        const qsizetype before = logger::entries().size();
        // Created after init(), so the filter rules must also apply to categories that appear
        // later.
        QLoggingCategory foreign("qt.foreign.test");
        qCDebug(foreign) << "hidden debug";
        qCWarning(foreign) << "hidden warning";
        qWarning("hidden default warning");
        QCOMPARE(logger::entries().size(), before);

        qCCritical(foreign).noquote() << QStringLiteral("foreign critical");
        const logger::Entry foreignEntry = logger::entries().constLast();
        QCOMPARE(foreignEntry.category, QStringLiteral("qt.foreign.test"));
        QCOMPARE(foreignEntry.level, 3);

        // A message logged without a category carries Qt's name "default", and like other foreign
        // names it is tagged SYSTEM in the file.
        qCritical("default critical");
        const logger::Entry defaultEntry = logger::entries().constLast();
        QCOMPARE(defaultEntry.category, QStringLiteral("default"));
        const QByteArray log = readLog();
        QVERIFY(log.contains("  ERROR  SYSTEM    foreign critical\n"));
        QVERIFY(log.contains("  ERROR  SYSTEM    default critical\n"));
    }

    void ringKeepsTheNewest5000()
    {
        // Logs numbers 0 to 5000, one more than the ring holds. That pushes out "ring 0" along
        // with all that earlier tests logged, and leaves "ring 1" as the oldest.
        for (int i = 0; i < 5001; ++i)
            qCDebug(logger::lcDatabase).noquote() << QStringLiteral("ring %1").arg(i);
        const QList<logger::Entry> entries = logger::entries();
        QCOMPARE(entries.size(), 5000);
        QCOMPARE(entries.first().message, QStringLiteral("ring 1"));
        QCOMPARE(entries.last().message, QStringLiteral("ring 5000"));
    }

    void notifierAnnouncesEntries()
    {
        QSignalSpy added(logger::Notifier::instance(), &logger::Notifier::entryAdded);
        qCInfo(logger::lcUi).noquote() << QStringLiteral("announced");
        // The signal arrives before the log call returns: the count is checked with no event loop
        // turn in between.
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().value<logger::Entry>().message, QStringLiteral("announced"));
    }

    void eightThreadsAtOnce()
    {
        // Starts from an empty file, so that the lines read back can be counted exactly.
        logger::clear();
        constexpr int kThreads = 8;
        constexpr int kPerThread = 1500;
        QList<QThread *> threads;
        for (int t = 0; t < kThreads; ++t) {
            // The thread number is captured by value, because the loop variable changes while the
            // threads are being made.
            threads.append(QThread::create([t] {
                for (int i = 0; i < kPerThread; ++i)
                    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("thread=%1 seq=%2").arg(t).arg(i);
            }));
        }
        // Started in a second loop, once all are created, so that their work overlaps as much as
        // possible.
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            // A QThread must have finished before it is deleted; deleting a running one aborts the
            // program.
            QVERIFY(thread->wait(testsupport::workWaitMs()));
            delete thread;
        }
        // The ring stops at 5000 while the file must hold all 8 * 1500 = 12000 lines.
        QCOMPARE(logger::entries().size(), 5000);
        const QList<QByteArray> lines = readLog().split('\n');
        // A single digit is captured for the thread, which is enough up to ten threads.
        const QRegularExpression shape(QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  INFO   NETWORK   thread=(\\d) seq=(\\d+)$"));
        // The sequence number expected next from each thread. A lost, doubled or swapped line
        // breaks the comparison at that point.
        QList<int> nextSeq(kThreads, 0);
        int count = 0;
        for (const QByteArray &raw : lines) {
            const QString text = QString::fromUtf8(raw);
            if (text.isEmpty())
                continue;
            // Every non-empty line has to fit, so torn or mixed lines fail here, and so would a
            // session banner left over or written anew by clear().
            const auto match = shape.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            const int t = match.captured(1).toInt();
            // Each thread's lines appear whole and in its own order.
            QCOMPARE(match.captured(2).toInt(), nextSeq[t]);
            ++nextSeq[t];
            ++count;
        }
        // Catches lines missing from the end of a thread's sequence, which the order check alone
        // would not notice.
        QCOMPARE(count, kThreads * kPerThread);
    }

    void clearEmptiesFileAndListenerMayLog()
    {
        qCInfo(logger::lcApp).noquote() << QStringLiteral("before clear");
        bool loggedFromListener = false;
        // Logging from inside this signal would hang if clear() announced it while still holding a
        // lock that log calls need.
        QMetaObject::Connection c = connect(logger::Notifier::instance(), &logger::Notifier::cleared, this, [&] {
            qCInfo(logger::lcUi).noquote() << QStringLiteral("log viewer cleared");
            loggedFromListener = true;
        });
        QVERIFY(logger::clear());
        // The lambda refers to a local variable, so it must not stay connected beyond this test.
        disconnect(c);
        QVERIFY(loggedFromListener);
        const QByteArray log = readLog();
        QVERIFY(!log.contains("before clear"));
        QVERIFY(log.contains("log viewer cleared"));
        // If writing went on at the old offset after the file was cut to nothing, the gap would
        // read back as zero bytes.
        QVERIFY(!log.contains('\0'));
        // clear() emptied the ring before it announced itself, so the listener's own line is the
        // one entry left.
        QCOMPARE(logger::entries().size(), 1);
    }

    void secondProcessLeavesTheLogAlone()
    {
        qCInfo(logger::lcApp).noquote() << QStringLiteral("first process line one");
        const QByteArray before = readLog();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Unlike runChild(), no new home is set here: the child is meant to meet the same log file
        // as this process.
        env.insert(QStringLiteral("OMBRIX_LOGGER_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(testsupport::workWaitMs()));
        QCOMPARE(child.exitCode(), 0);
        qCWarning(logger::lcApp).noquote() << QStringLiteral("first process line two");
        const QByteArray after = readLog();
        // Everything written before the child ran must still be there byte for byte, so the child
        // may not cut, rotate or rewrite the file.
        QVERIFY(after.startsWith(before));
        // Zero bytes would show that the file had been shortened under this process, which then
        // wrote on at its old position.
        QVERIFY(!after.contains('\0'));
        QVERIFY(!after.contains("child process line"));
        QVERIFY(after.contains("first process line two"));
    }

    void redactUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        // User name and password before the host are dropped altogether, while a secret query
        // value is replaced and its key kept. Keys are matched in any case and come out in the
        // case they had.
        QTest::newRow("provider token key in any case") << "http://user:pw@provider.example/path/x?Token=abc&page=2"
                                                        << "http://provider.example/path/x?Token=***&page=2";
        QTest::newRow("empty value is masked too") << "http://p.example/a?api_key=&x=1"
                                                   << "http://p.example/a?api_key=***&x=1";
        QTest::newRow("player api credentials")
            << "http://p.example:8080/player_api.php?username=bob&PASSWORD=s3cret&action=get_live_streams"
            << "http://p.example:8080/player_api.php?username=***&PASSWORD=***&action=get_live_streams";
        QTest::newRow("nothing to mask") << "http://p.example/list.m3u?type=m3u"
                                         << "http://p.example/list.m3u?type=m3u";
        QTest::newRow("live stream path") << "http://p.example:80/live/bob/s3cret/123.ts"
                                          << "http://p.example:80/live/***/***/123.ts";
        QTest::newRow("movie stream path") << "http://p.example/movie/bob/s3cret/9.mkv"
                                           << "http://p.example/movie/***/***/9.mkv";
        QTest::newRow("series stream path") << "https://p.example/series/bob/s3cret/77.mp4"
                                            << "https://p.example/series/***/***/77.mp4";
        QTest::newRow("timeshift path") << "http://p.example/timeshift/bob/s3cret/60/2024-03-07:10-05/5.ts"
                                        << "http://p.example/timeshift/***/***/60/2024-03-07:10-05/5.ts";
        // A trailing slash survives: what follows the two masked segments is passed through, even
        // if it is empty.
        QTest::newRow("live base") << "http://p.example/live/bob/s3cret/"
                                   << "http://p.example/live/***/***/";
        // For the service's own hosts the whole path shrinks to one mask and every query value is
        // masked, whether or not its key is known as secret. The row after this shows that a bare
        // root path stays.
        QTest::newRow("service host masks all") << "https://api.ombrixplayer.com/v1/account/me?lang=fr&x=1#frag"
                                                << "https://api.ombrixplayer.com/***?lang=***&x=***#frag";
        QTest::newRow("service host root path kept") << "https://ombrixplayer.com/"
                                                     << "https://ombrixplayer.com/";
        // The host only ends in the same letters, with no dot before them, so the ordinary rules
        // apply and just the token is masked.
        QTest::newRow("look-alike host is a provider") << "https://evilombrixplayer.com/v1/x?token=1"
                                                       << "https://evilombrixplayer.com/v1/x?token=***";
        // Credentials in the forms panels and players actually use.
        QTest::newRow("short live form") << "http://h.example:8080/bob/s3cret/123"
                                         << "http://h.example:8080/***/***/123";
        QTest::newRow("short live form with extension") << "http://h.example:8080/bob/s3cret/123.m3u8"
                                                        << "http://h.example:8080/***/***/123.m3u8";
        QTest::newRow("upper-case live") << "http://h.example/LIVE/bob/s3cret/1.ts"
                                         << "http://h.example/LIVE/***/***/1.ts";
        QTest::newRow("mixed-case movie") << "http://h.example/Movie/bob/s3cret/9.mkv"
                                          << "http://h.example/Movie/***/***/9.mkv";
        QTest::newRow("hls path") << "http://h.example/hls/bob/s3cret/77/index.m3u8"
                                  << "http://h.example/hls/***/***/77/index.m3u8";
        QTest::newRow("playlist path") << "http://h.example/playlist/bob/s3cret/m3u_plus"
                                       << "http://h.example/playlist/***/***/m3u_plus";
        // The separators stay written as &amp; in the result, and the key after one is still
        // recognised.
        QTest::newRow("html-escaped separators")
            << "http://h.example/get.php?username=bob&amp;password=s3cret&amp;type=m3u_plus"
            << "http://h.example/get.php?username=***&amp;password=***&amp;type=m3u_plus";
        // A fragment made of key and value pairs is treated like a query; one without pairs, as in
        // the next row, is kept.
        QTest::newRow("credentials after #") << "http://h.example/play#username=bob&password=s3cret&t=5"
                                             << "http://h.example/play#username=***&password=***&t=5";
        QTest::newRow("plain fragment kept") << "http://h.example/help#section-2"
                                             << "http://h.example/help#section-2";
        QTest::newRow("more secret keys")
            << "http://h.example/x?refresh_token=r1&apikey=a1&key=k1&sig=s1&Signature=s2&page=2"
            << "http://h.example/x?refresh_token=***&apikey=***&key=***&sig=***&Signature=***&page=2";
        QTest::newRow("panel key list")
            << "http://h.example/x?user=u1&pass=p1&pwd=p2&auth=a1&client_secret=c1&type=m3u"
            << "http://h.example/x?user=***&pass=***&pwd=***&auth=***&client_secret=***&type=m3u";
        // Has the same three segments ending in digits as the short live form, but the image
        // extension marks it as artwork, so it must not be masked.
        QTest::newRow("artwork path kept") << "http://img.example/posters/w500/123.jpg"
                                           << "http://img.example/posters/w500/123.jpg";
        QTest::newRow("two segments kept") << "http://epg.example/guide/all.xml"
                                           << "http://epg.example/guide/all.xml";
        // Here "live" stands where a user name would, yet is a section name itself. The pair after
        // hls is live and usern, the pair after live is usern and passw, and together they mask
        // three segments.
        QTest::newRow("section repeated") << "http://h/hls/live/usern/passw/1.ts"
                                          << "http://h/hls/***/***/***/1.ts";
        // The segments after liVe are an empty one, live, user and an empty one. The first section
        // covers the empty one and live, the second covers user and the last empty one, so all
        // four are masked.
        QTest::newRow("section after an empty pair") << "t://n/liVe//live/user/"
                                                     << "t://n/liVe/***/***/***/***";
        QTest::newRow("two credential pairs") << "http://h.example/live/bob/s3cret/x/movie/ann/pw2/9.mkv"
                                              << "http://h.example/live/***/***/x/movie/***/***/9.mkv";
        // One segment after the section name is enough to be masked; no second mask is invented
        // for it.
        QTest::newRow("user name without password") << "http://h.example/live/bob"
                                                    << "http://h.example/live/***";
        // When both segments of a pair are empty there is nothing to hide and the address stays as
        // it is. In the row with the empty pair above, the partner was not empty.
        QTest::newRow("empty pair kept") << "http://h.example/live//"
                                         << "http://h.example/live//";
        QTest::newRow("named last segment kept") << "http://h.example/a/b/logo.png"
                                                 << "http://h.example/a/b/logo.png";
        // Credentials percent-encoded as the stream addresses write them.
        QTest::newRow("encoded credentials") << "http://h.example:8080/live/ZQJK/KJ%2FQZ/1.ts"
                                             << "http://h.example:8080/live/***/***/1.ts";
        // In the row above, %2F has to count as part of the password. Decoded first, the path
        // would read live/ZQJK/KJ/QZ/1.ts, and QZ would stay in sight.
        QTest::newRow("encoded short live form") << "http://h.example/Z%20K/p%40ss/4.ts"
                                                 << "http://h.example/***/***/4.ts";
    }
    void redactUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(logger::redactUrl(QUrl(url)), expected);
    }

    // What the engine's log masks wherever it stands: the credentials where
    // redactUrl finds them, as written, decoded and fully encoded.
    void urlCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");
        // A form equal to one already listed is left out. Z%20K decodes to "Z K", and encoding
        // that gives Z%20K again, so two entries remain.
        QTest::newRow("encoded stream credentials") << "http://h.example/live/Z%20K/KJ%2FQZ/1.ts"
                                                    << QStringList{QStringLiteral("Z%20K"), QStringLiteral("Z K"),
                                                                   QStringLiteral("KJ%2FQZ"), QStringLiteral("KJ/QZ")};
        QTest::newRow("short live form") << "http://h.example:8080/bob/s3cret/1.ts"
                                         << QStringList{QStringLiteral("bob"), QStringLiteral("s3cret")};
        // The order is part of the result: user information comes first, then the query values in
        // the order they stand.
        QTest::newRow("user information and query")
            << "http://ann:pw@h.example/get.php?username=bob&password=a%2Bb&type=m3u"
            << QStringList{QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("bob"), QStringLiteral("a%2Bb"),
                           QStringLiteral("a+b")};
        // The two parts differ in which form adds something. us'er is already decoded, so its
        // encoded form us%27er is added; p%22w is already encoded, so its decoded form is.
        QTest::newRow("quote written as it is, encoded as a client may send it")
            << "http://h.example/live/us'er/p%22w/1.ts"
            << QStringList{QStringLiteral("us'er"), QStringLiteral("us%27er"), QStringLiteral("p%22w"),
                           QStringLiteral("p\"w")};
        QTest::newRow("nothing secret") << "http://h.example/guide/all.xml?type=m3u" << QStringList{};
    }
    void urlCredentials()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        QCOMPARE(logger::urlCredentials(QUrl(url)), expected);
    }

    // Free text such as libVLC's and FFmpeg's lines and network error texts.
    void redactUrlsInText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user info without scheme") << "connect bob:s3cret@h.example:8080/live/bob/s3cret/1.ts failed"
                                                  << "connect h.example:8080/live/***/***/1.ts failed";
        QTest::newRow("user info, host only") << "proxy (bob:s3cret@proxy.example:3128) down"
                                              << "proxy (proxy.example:3128) down";
        // The user information reaches to the last @ before the host. Ending it at the first one
        // would leave "ss" of the password in the text.
        QTest::newRow("password holding @") << "via bob:p@ss@h.example/x now"
                                            << "via h.example/x now";
        // The masks go in between separators that stay percent-encoded, so the line keeps the form
        // in which it was logged.
        QTest::newRow("percent-encoded url") << "open http%3A%2F%2Fh.example%2Flive%2Fbob%2Fs3cret%2F1.ts done"
                                             << "open http%3A%2F%2Fh.example%2Flive%2F***%2F***%2F1.ts done";
        // Lower-case escapes such as %3a come back as %3A when something in the address was
        // masked.
        QTest::newRow("percent-encoded query")
            << "input http%3a%2f%2fh.example%2fget.php%3fusername%3dbob%26password%3ds3cret"
            << "input http%3A%2F%2Fh.example%2Fget.php%3Fusername%3D***%26password%3D***";
        // A bare path with neither scheme nor host, as in an HTTP request line, is masked too, and
        // the words around it are untouched.
        QTest::newRow("short live form in a request line") << "GET /bob/s3cret/123 HTTP/1.1"
                                                           << "GET /***/***/123 HTTP/1.1";
        QTest::newRow("credentials after #") << "link http://h.example/p#password=s3cret"
                                             << "link http://h.example/p#password=***";
        // An apostrophe does not end the address, so the secrets behind it are masked. The blank
        // does end it, and status=404 stays.
        QTest::newRow("query after a quote")
            << "stream open failed url=http://h.example/get.php?name=O'Brien&username=bob&password=s3cret status=404"
            << "stream open failed url=http://h.example/get.php?name=O'Brien&username=***&password=*** status=404";
        QTest::newRow("plain pairs kept") << "state a=1&b=2 done"
                                          << "state a=1&b=2 done";
        // This row and the next come close to user information without being it: the address has
        // no colon before its @, and the clock has blanks around it.
        QTest::newRow("e-mail address kept") << "sent to viewer@example.org"
                                             << "sent to viewer@example.org";
        QTest::newRow("clock kept") << "at 12:30 @ 25 fps"
                                    << "at 12:30 @ 25 fps";
        // An encoded address with nothing to mask comes back unchanged, and the lone % at the end,
        // which is no escape, must survive as well.
        QTest::newRow("harmless encoding kept") << "see http%3A%2F%2Fexample.org%2Fhelp 50%"
                                                << "see http%3A%2F%2Fexample.org%2Fhelp 50%";
    }
    void redactUrlsInText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(logger::redactUrlsInText(text), expected);
    }

    void isServiceHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("expected");
        QTest::newRow("domain") << "ombrixplayer.com" << true;
        // Blanks around the name and its case do not matter.
        QTest::newRow("subdomain any case, spaces") << "  API.OmbrixPlayer.com " << true;
        QTest::newRow("deep subdomain") << "a.b.ombrixplayer.com" << true;
        // The name must be the domain itself or end in a dot followed by it; a plain comparison of
        // endings would let this one through.
        QTest::newRow("suffix without dot") << "xombrixplayer.com" << false;
        QTest::newRow("other") << "example.com" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isServiceHost()
    {
        QFETCH(QString, host);
        QFETCH(bool, expected);
        QCOMPARE(logger::isServiceHost(host), expected);
    }

    // A write that fails (here: the file may not grow, as on a full disk) loses
    // those lines but not the log: later lines are written once writing works
    // again, after a line that counts what was lost, and the loss is said once on
    // standard error.
    void writesAgainAfterAFailedWrite()
    {
        // Shows that writing works before it is made to fail, and gives the order checks below a
        // place to measure from.
        qCWarning(logger::lcApp).noquote() << QStringLiteral("before the failure");
        QVERIFY(readLog().contains("before the failure"));

        QTemporaryFile errors;
        QVERIFY(errors.open());
        // Keeps a copy of the real standard error, so that it can be put back after a temporary
        // file has stood in for it.
        const int savedStderr = ::dup(STDERR_FILENO);
        QVERIFY(savedStderr >= 0);
        QCOMPARE(::dup2(errors.handle(), STDERR_FILENO), STDERR_FILENO);
        // Writing past the size limit raises SIGXFSZ, which ends the process by default. When it
        // is ignored, the write fails with EFBIG instead.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Sets the limit to the file's present size, so the next byte does not fit. Only the soft
        // limit is lowered; the hard limit stays, which is what allows the soft one to be raised
        // again.
        const auto failWrites = [&limit] {
            rlimit full = limit;
            full.rlim_cur = rlim_t(QFileInfo(logger::logFilePath()).size());
            return ::setrlimit(RLIMIT_FSIZE, &full) == 0;
        };
        // The result is kept and verified later: a failed check returns at once, and would leave
        // the limit and standard error changed for the tests that follow.
        bool limited = failWrites();
        qCWarning(logger::lcApp).noquote() << QStringLiteral("lost one");
        qCInfo(logger::lcApp).noquote() << QStringLiteral("lost two");
        // The info line may still be waiting in memory. Flushing while the limit holds makes it
        // fail too, which brings the count to 2.
        logger::flush();
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The first write that succeeds again, so the note about the two lost lines must come just
        // ahead of it.
        qCWarning(logger::lcApp).noquote() << QStringLiteral("after the failure");
        // A second loss is not said again on standard error.
        limited = failWrites() && limited;
        // A single line is lost this time, so the next note has to say count=1: the counter starts
        // over once a loss has been reported.
        qCWarning(logger::lcApp).noquote() << QStringLiteral("lost three");
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousSignal);
        // Text still buffered for standard error has to reach the temporary file before the
        // descriptor is switched back.
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
        QVERIFY(limited);

        qCWarning(logger::lcApp).noquote() << QStringLiteral("writing again");
        const QByteArray log = readLog();
        QVERIFY(!log.contains("lost one"));
        QVERIFY(!log.contains("lost two"));
        QVERIFY(!log.contains("lost three"));
        // indexOf() gives -1 for a note that is missing, and the first comparison then fails, as
        // "before the failure" is known to be in the file.
        const qsizetype note = log.indexOf("log lines lost count=2");
        QVERIFY(note > log.indexOf("before the failure"));
        QVERIFY(note < log.indexOf("after the failure"));
        const qsizetype secondNote = log.indexOf("log lines lost count=1");
        QVERIFY(secondNote > log.indexOf("after the failure"));
        QVERIFY(secondNote < log.indexOf("writing again"));
        // Only the log's own lines: the ring and listeners still had every message.
        QVERIFY(logger::entries().size() > 0);
        QCOMPARE(logger::entries().constLast().message, QStringLiteral("writing again"));

        // The redirected output moved the offset that both descriptors share, so reading has to
        // start again from the beginning.
        QVERIFY(errors.seek(0));
        const QByteArray said = errors.readAll();
        // There were two losses, but only the first may be announced.
        QCOMPARE(said.count("lines could not be written to the log file"), 1);
        QVERIFY(said.contains(logger::logFilePath().toUtf8()));
    }

    // A log folder that cannot be made (a file stands in its place) is said on
    // standard error; the program runs on.
    void aLogThatCannotBeWrittenIsSaid()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // In this mode main() puts a plain file where the log folder should be before it calls
        // init().
        const ChildRun run = runChild("OMBRIX_LOGGER_BLOCKED_CHILD", home);
        // 0 means the child ran to its end without a log; 2 would mean that it could not set up
        // the obstacle.
        QCOMPARE(run.exitCode, 0);
        const QByteArray said = run.errors;
        QVERIFY2(said.contains("cannot be written"), said.constData());
        QVERIFY(said.contains("/logs/app.log"));
    }

    // A disk that fills up in the middle of a line: the error is said in words
    // and the cut line ends there, so the records after it stay whole. Its own
    // process, as the loss is said on standard error once per process.
    void aDiskFullInMidLineKeepsTheNextRecordWhole()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const ChildRun run = runChild("OMBRIX_LOGGER_FULL_DISK_CHILD", home);
        // The child returns 2 or 3 when it could not read or lower the size limit, so a setup
        // problem is not mistaken for a logger problem.
        QCOMPARE(run.exitCode, 0);
        const QString said = QString::fromLocal8Bit(run.errors);
        QVERIFY2(said.contains(QStringLiteral("lines could not be written")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Unknown error")), qPrintable(said));
        // The message has to carry the system's own text for the error that stopped the write,
        // here EFBIG.
        QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(said));

        QString path;
        // The data folder below the home depends on the platform, so the file is searched for,
        // hidden folders included. If none is found the path stays empty and the open below fails.
        for (QDirIterator it(home.path(), {QStringLiteral("app.log")}, QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            path = it.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QList<QByteArray> lines = file.readAll().split('\n');
        static const QRegularExpression record(QStringLiteral(
            "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  (INFO |WARN )  (APP     |SYSTEM  )  "));
        QStringList records;
        // Skips the three banner lines. Each remaining line must begin with a full prefix, so the
        // rest of a cut record may not spill onto a line of its own.
        for (const QByteArray &line : lines.mid(3)) {
            if (line.isEmpty())
                continue;
            const QString text = QString::fromUtf8(line);
            QVERIFY2(record.match(text).hasMatch(), qPrintable(text));
            // Keeps only the message, as the time in the prefix differs from run to run.
            records << text.mid(record.match(text).capturedLength());
        }
        // The first line, the cut one, the note and the last one. If the cut line had not been
        // ended, the note would be stuck to it and only three would be found.
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(0), QStringLiteral("before the full disk"));
        QVERIFY2(records.at(1).startsWith(QStringLiteral("cut")), qPrintable(records.at(1)));
        // The message was 203 characters long. The child leaves room for 60 bytes and the prefix
        // takes 42, so at most 18 characters fit: "cut" and 15 x.
        QVERIFY(records.at(1).size() < 200);
        QCOMPARE(records.at(2), QStringLiteral("log lines lost count=1"));
        QCOMPARE(records.at(3), QStringLiteral("after the full disk"));
    }

    void categoryTagDefaultsToSystem()
    {
        QCOMPARE(logger::categoryTag(QStringLiteral("playlists")), QStringLiteral("PLAYLIST"));
        // Category names are matched exactly, unlike hosts and query keys, so a capital letter is
        // enough to fall back to SYSTEM.
        QCOMPARE(logger::categoryTag(QStringLiteral("Playlists")), QStringLiteral("SYSTEM"));
        QCOMPARE(logger::categoryTag(QStringLiteral("default")), QStringLiteral("SYSTEM"));
    }

    void shutdownKeepsTheRing()
    {
        logger::shutdown();
        // Messages still go through the handler after shutdown and land in the ring; only the file
        // is no longer written.
        qCInfo(logger::lcApp).noquote() << QStringLiteral("after shutdown");
        QCOMPARE(logger::entries().constLast().message, QStringLiteral("after shutdown"));
        // Read directly rather than through readLog(), which would call flush() on a logger that
        // has been shut down.
        QFile file(logger::logFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("after shutdown"));
    }
};

// Written by hand instead of with QTEST_MAIN, because the child roles must be picked before any
// test runs. Each role creates its own application object, sets the names and test mode that
// decide where the profile lies, and only then calls init().
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("OMBRIX_LOGGER_CHILD")) {
        // A short-lived second process sharing the profile, such as an activation hand-over.
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        QStandardPaths::setTestModeEnabled(true);
        logger::init();
        // Warnings, so they would be written without waiting for a timer.
        // secondProcessLeavesTheLogAlone() checks that none of them turns up in the first
        // process's file.
        for (int i = 0; i < 50; ++i)
            qCWarning(logger::lcApp).noquote() << QStringLiteral("child process line %1").arg(i);
        logger::shutdown();
        return 0;
    }
    if (qEnvironmentVariableIsSet("OMBRIX_LOGGER_BLOCKED_CHILD")) {
        // A profile whose log folder cannot be made: a file has its name.
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        QStandardPaths::setTestModeEnabled(true);
        // Creates the parent only, so that the last part of the path is free for the blocking
        // file. A folder cannot be made where a file of that name stands.
        QDir().mkpath(QFileInfo(logger::logDirectory()).absolutePath());
        QFile blocker(logger::logDirectory());
        if (!blocker.open(QIODevice::WriteOnly))
            return 2;
        blocker.close();
        logger::init();
        logger::shutdown();
        return 0;
    }
    if (qEnvironmentVariableIsSet("OMBRIX_LOGGER_FULL_DISK_CHILD")) {
        // The file may grow only a little past its banner and first line, as a
        // disk that is nearly full: the next line is cut in its middle.
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Velmor Technology"));
        QCoreApplication::setApplicationName(QStringLiteral("Ombrix Player"));
        QStandardPaths::setTestModeEnabled(true);
        logger::init();
        qCWarning(logger::lcApp).noquote() << QStringLiteral("before the full disk");
        // Without this the signal would end the child at the cut line, before it could report
        // anything.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        rlimit nearlyFull = limit;
        // The record takes 42 bytes of prefix and 203 of message, so 60 bytes of room end it in
        // the middle of the message.
        nearlyFull.rlim_cur = rlim_t(QFileInfo(logger::logFilePath()).size() + 60);
        if (::setrlimit(RLIMIT_FSIZE, &nearlyFull) != 0)
            return 3;
        // Written while the limit holds, so only its beginning reaches the file. It counts as the
        // one lost line.
        qCWarning(logger::lcApp).noquote() << QStringLiteral("cut") + QString(200, QLatin1Char('x'));
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The limit is lifted again, so this write must first end the cut line and then add the
        // note before its own record.
        qCWarning(logger::lcApp).noquote() << QStringLiteral("after the full disk");
        logger::shutdown();
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestLogger test;
    // qExec() returns the number of failed tests, so the exit code is 0 only when all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logger.moc"
