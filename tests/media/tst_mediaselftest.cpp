/*
 * Runs the ombrix-player program as a child process and judges its media self-test from outside,
 * by exit code, report file, PNG files and log. Each test passes NAME=value settings to
 * runProgram, which sets up a fresh home folder, starts the program with those settings in its
 * environment and gathers what it left behind in a SelfTestRun. reportsAClip covers a good clip,
 * and reportsFailures covers inputs that can't be opened. The report is checked line by line, so
 * its wording and line count are part of what these tests fix.
 */
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "mediaclips.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace {

// The exit code stays -1 unless the program ends normally, so a crash or a timeout can't pass a
// comparison with 0.
struct SelfTestRun {
    int exitCode = -1;
    QString tempFolder;
    QString report;
    QString log;
};

// A missing file reads as empty text. An absent report then splits into one empty line and fails
// the line count in the tests.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Yields a port on which nothing should be listening: the local server gets one, the number is
// read while the server exists, and the server is destroyed on return. Connections there are then
// expected to be refused at once instead of timing out.
quint16 closedPort()
{
    testsupport::LocalHttpServer server;
    server.listen();
    return quint16(server.url(QStringLiteral("/")).port());
}

} // namespace

// Runs the built program in its windowless media self-test mode, as a user would.
class TestMediaSelfTest : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Numbers the home folders run1, run2 and so on, so that no run picks up the report, pictures
    // or log of an earlier one.
    int m_runs = 0;

    // The order of the environment steps matters: inherited values are removed first, the folders
    // are redirected next, and the caller's settings come last so that they win.
    SelfTestRun runProgram(const QStringList &settings)
    {
        const QString home = m_env.path(QStringLiteral("run%1").arg(++m_runs));
        SelfTestRun run;
        run.tempFolder = home + QStringLiteral("/tmp");
        QDir().mkpath(run.tempFolder);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Values inherited from the shell would change the result of rows that leave a setting
        // out, such as the one that expects the default width of 640.
        for (const char *name : {"OMBRIX_FFMPEG_URL", "OMBRIX_FFMPEG_COUNT", "OMBRIX_FFMPEG_WIDTH"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Home, settings, data and cache folders all lie below this run's folder, which keeps the
        // user's own files out of the test and lets the log search below find app.log.
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("TMPDIR"), run.tempFolder);
        environment.insert(QStringLiteral("OMBRIX_FFMPEG_SELFTEST"), QString()); // present, empty
        // Only the first equals sign separates name and value. A URL ending in "?password=abc"
        // therefore keeps its own equals sign, because the second section runs to the end of the
        // string.
        for (const QString &setting : settings)
            environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

        QProcess program;
        program.setProcessEnvironment(environment);
        // The program's error output goes straight to that of the test, where it helps to explain
        // a failed run.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ombrix-player"), {});
        // False means that the program ran too long or never started. The second wait lets the
        // killed process end before its QProcess is destroyed, and the run returns with exit code
        // -1 and no report.
        if (!program.waitForFinished(testsupport::workWaitMs())) {
            program.kill();
            program.waitForFinished();
            return run;
        }
        // After a crash exitCode() has no valid meaning, so -1 is used instead.
        run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.report = readText(QDir(run.tempFolder).filePath(QStringLiteral("ombrix_ffmpeg_selftest.txt")));
        // The search covers the whole home folder. The Hidden flag is needed to enter folders such
        // as .local and .cache; if several logs turn up, their texts are joined.
        QDirIterator logs(home, {QStringLiteral("app.log")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (logs.hasNext())
            run.log += readText(logs.next());
        return run;
    }

private slots:
    void reportsAClip()
    {
        const QString clip = mediaclips::colourThirds(m_env.path(QStringLiteral("clips")), false);
        QVERIFY(!clip.isEmpty());
        const SelfTestRun run =
            runProgram({QStringLiteral("OMBRIX_FFMPEG_URL=") + clip, QStringLiteral("OMBRIX_FFMPEG_COUNT=3"),
                        QStringLiteral("OMBRIX_FFMPEG_WIDTH=80")});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.report.split(QLatin1Char('\n'));
        // One url line, one probe line, three frame lines and the total make six. A newline at the
        // end of the report would add an empty seventh.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("url=%1 count=3 maxWidth=80").arg(clip));
        // Times and bit rate vary between runs and encoders, so they match any digits. The
        // duration is fixed at three times 2000 ms, and the clip has no sound, hence the empty
        // audio name with 0 channels and 0 Hz.
        QVERIFY2(
            QRegularExpression(QStringLiteral(R"(^probe OK \d+ms container="QuickTime / MOV" durMs=6000 bitrate=\d+ )"
                                              R"(video=h264 160x120 fps=25\.000 pix=yuv420p audio= 0ch/0Hz )"
                                              R"(vStreams=1 aStreams=0 subs=0$)"))
                .match(lines[1])
                .hasMatch(),
            qPrintable(lines[1]));
        for (int i = 0; i < 3; ++i) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral(R"(^frame %1 posMs=(\d+) OK 80x60$)").arg(i)).match(lines[2 + i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[2 + i]));
            const qint64 position = match.captured(1).toLongLong();
            // Frame i has to come from the i-th third of the clip: 0 to 1999, 2000 to 3999 or 4000
            // to 5999 ms. That is why the pictures must be red, green and blue in turn. At width
            // 80 the height is 120 * 80 / 160 = 60.
            QVERIFY(position >= i * 2000 && position < (i + 1) * 2000);
            const QImage png(QDir(run.tempFolder).filePath(QStringLiteral("ombrix_ffmpeg_selftest_0%1.png").arg(i)));
            QCOMPARE(png.size(), QSize(80, 60));
            QCOMPARE(mediaclips::dominantColour(png), (QList<Qt::GlobalColor>{Qt::red, Qt::green, Qt::blue}[i]));
        }
        // The folder is escaped because characters such as dots in its path would otherwise act as
        // pattern syntax.
        QVERIFY2(
            QRegularExpression(QStringLiteral(R"(^TOTAL grab 3 frames in \d+ms \(\d+\.\dms/frame\) ok=3/3 dir="%1"$)")
                                   .arg(QRegularExpression::escape(run.tempFolder)))
                .match(lines[5])
                .hasMatch(),
            qPrintable(lines[5]));
        // Every report line must also appear in the log, behind this prefix.
        for (const QString &line : lines)
            QVERIFY2(run.log.contains(QStringLiteral("ffmpeg selftest ") + line), qPrintable(line));
    }

    void reportsFailures_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("patterns"); // one per report line

        const QString port = QString::number(closedPort());
        // The user name and password before the host must vanish from the printed URL, while the
        // password parameter keeps its name and shows only asterisks. The frame patterns accept 0
        // to 299999 ms for frame 0 and 300000 to 599999 ms for frame 1, two equal halves of 600000
        // ms, as no duration can be read from a refused connection.
        QTest::newRow("unreachable url with credentials")
            << QStringList{QStringLiteral("OMBRIX_FFMPEG_URL=http://ann:pw@127.0.0.1:%1/x?password=abc").arg(port),
                           QStringLiteral("OMBRIX_FFMPEG_COUNT=2")}
            << QStringList{
                   QStringLiteral(R"(^url=http://127\.0\.0\.1:%1/x\?password=\*\*\* count=2 maxWidth=640$)").arg(port),
                   QStringLiteral(R"(^probe FAILED \d+ms err="Connection refused"$)"),
                   QStringLiteral(R"(^frame 0 posMs=([0-9]|[1-9]\d{1,4}|[12]\d{5}) FAILED err="Connection refused"$)"),
                   QStringLiteral(R"(^frame 1 posMs=(3\d{5}|[45]\d{5}) FAILED err="Connection refused"$)"),
                   QStringLiteral(R"(^TOTAL grab 2 frames in \d+ms \(0\.0ms/frame\) ok=0/2 dir=".*"$)")};
        // Text that isn't a number counts as 0. With a count of 0 there are no frame lines, so the
        // report has three lines, and the average must still print as 0.0 although there is
        // nothing to divide by.
        QTest::newRow("count not a number")
            << QStringList{QStringLiteral("OMBRIX_FFMPEG_URL=/nowhere/clip.mp4"),
                           QStringLiteral("OMBRIX_FFMPEG_COUNT=many"), QStringLiteral("OMBRIX_FFMPEG_WIDTH=wide")}
            << QStringList{QStringLiteral(R"(^url=/nowhere/clip\.mp4 count=0 maxWidth=0$)"),
                           QStringLiteral(R"(^probe FAILED \d+ms err="No such file or directory"$)"),
                           QStringLiteral(R"(^TOTAL grab 0 frames in \d+ms \(0\.0ms/frame\) ok=0/0 dir=".*"$)")};
    }

    void reportsFailures()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, patterns);
        const SelfTestRun run = runProgram(settings);
        // Failed probes and grabs are results to report, not errors of the program, so it still
        // exits with 0.
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.report.split(QLatin1Char('\n'));
        // The sizes must agree before the loop, which uses the same index for both lists.
        QCOMPARE(lines.size(), patterns.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(QRegularExpression(patterns[i]).match(lines[i]).hasMatch(), qPrintable(lines[i]));
        // Secrets must stay out of the log as well as the report. The log is searched for the
        // value together with its equals sign, the report for the bare value.
        QVERIFY(!run.report.contains(QLatin1String("ann:pw")) && !run.report.contains(QLatin1String("abc")));
        QVERIFY(!run.log.contains(QLatin1String("ann:pw")) && !run.log.contains(QLatin1String("=abc")));
        QVERIFY(run.log.contains(QStringLiteral("ffmpeg selftest ") + lines.constLast()));
        // A failed frame must not leave a picture behind.
        QVERIFY(QDir(run.tempFolder).entryList({QStringLiteral("*.png")}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMediaSelfTest)
#include "tst_mediaselftest.moc"
