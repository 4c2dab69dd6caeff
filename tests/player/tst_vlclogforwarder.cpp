// libVLC's log on its way into the program's log, fed with lines libVLC really wrote:
// the flood of a machine without a sound device stays a handful of lines, and the
// lines of a credentialed stream's opening keep no credential, however libVLC
// names the stream.

#include <QFile>
#include <QSet>
#include <QTest>

#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "logger/logger.h"
#include "player/engine/vlclogtext.h"

using testsupport::LogCapture;

namespace {

struct RecordedLine {
    qint64 ms = 0;
    int level = 0;
    QString module;
    QString message;
};

struct Recording {
    QString url; // from a "# url=" line, when the recording has one
    QList<RecordedLine> lines;
};

// The recordings are tab-separated: milliseconds, level, module, message with its
// line breaks written as \n; lines starting with "#" describe the recording.
Recording readRecording(const QString &path)
{
    Recording recording;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recording;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(QLatin1String("# url="))) {
            recording.url = line.mid(6);
            continue;
        }
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 4)
            continue;
        QString message;
        const QString escaped = fields.mid(3).join(QLatin1Char('\t'));
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            if (escaped.at(i) == QLatin1Char('\\') && i + 1 < escaped.size()) {
                const QChar next = escaped.at(++i);
                message += next == QLatin1Char('n')   ? QLatin1Char('\n')
                           : next == QLatin1Char('t') ? QLatin1Char('\t')
                                                      : next;
            } else {
                message += escaped.at(i);
            }
        }
        recording.lines.append({fields.at(0).toLongLong(), fields.at(1).toInt(), fields.at(2), message});
    }
    return recording;
}

// The clock the forwarder reads: moved by the test, so hours of replay take no time.
qint64 g_nowMs = 0;

QStringList playerLines(const LogCapture &log)
{
    return log.texts(QStringLiteral("player"));
}

} // namespace

class TestVlcLogForwarder : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void init() { g_nowMs = 0; }
    void linesCollapseWithinTheWindow_data();
    void linesCollapseWithinTheWindow();
    void tenMinutesWithoutSoundDeviceStayShort();
    void openingLinesKeepNoCredential_data();
    void openingLinesKeepNoCredential();
    void credentialsAreMaskedAsWholeWords_data();
    void credentialsAreMaskedAsWholeWords();
    void messageOverSeveralLinesIsOneRecord();
};

// Each input entry is "ms:line"; every line at warning level.
void TestVlcLogForwarder::linesCollapseWithinTheWindow_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("alternating lines collapse")
        << QStringList{QStringLiteral("0:A"), QStringLiteral("1:B"), QStringLiteral("2:A"),
                       QStringLiteral("3:B"), QStringLiteral("4:A"), QStringLiteral("5:B")}
        << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A repeated 2 times"),
                       QStringLiteral("B repeated 2 times")};
    QTest::newRow("the tenth repeat is counted at once, whatever stands between")
        << QStringList{QStringLiteral("0:A"), QStringLiteral("0:B"), QStringLiteral("1:A"), QStringLiteral("1:A"),
                       QStringLiteral("1:A"), QStringLiteral("2:C"), QStringLiteral("2:A"), QStringLiteral("2:A"),
                       QStringLiteral("2:A"), QStringLiteral("3:A"), QStringLiteral("3:A"), QStringLiteral("3:A"),
                       QStringLiteral("3:A"), QStringLiteral("4:B")}
        << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                       QStringLiteral("A repeated 10 times"), QStringLiteral("B")};
    // A run ends once its line stays away for the window; its count comes before
    // the next line.
    QTest::newRow("a line back after the window starts a new run")
        << QStringList{QStringLiteral("0:A"), QStringLiteral("4000:A"), QStringLiteral("8000:A"),
                       QStringLiteral("18001:B"), QStringLiteral("18002:A")}
        << QStringList{QStringLiteral("A"), QStringLiteral("A repeated 2 times"), QStringLiteral("B"),
                       QStringLiteral("A")};
    QTest::newRow("repeats spaced within the window keep one run")
        << QStringList{QStringLiteral("0:A"), QStringLiteral("9000:A"), QStringLiteral("18000:A"),
                       QStringLiteral("27000:A")}
        << QStringList{QStringLiteral("A"), QStringLiteral("A repeated 3 times")};
}

void TestVlcLogForwarder::linesCollapseWithinTheWindow()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, lines);
    LogCapture log;
    {
        player::VlcLogRepeats repeats(&player::writeVlcLogLine, [] { return g_nowMs; });
        for (const QString &entry : input) {
            g_nowMs = entry.section(QLatin1Char(':'), 0, 0).toLongLong();
            repeats.write(3, entry.section(QLatin1Char(':'), 1));
        }
        repeats.flush();
    }
    QCOMPARE(playerLines(log), lines);
}

// A movie of ten minutes on a machine without a sound device: libVLC retries the
// audio output about fifty times a second, five different lines each time. The
// recorded first second is replayed until ten minutes have passed on the clock.
void TestVlcLogForwarder::tenMinutesWithoutSoundDeviceStayShort()
{
    const Recording recording = readRecording(QFINDTESTDATA("data/vlclog-no-audio-device.tsv"));
    QVERIFY(recording.lines.size() > 100);
    constexpr qint64 kMovieMs = 10 * 60 * 1000;
    const qint64 period = recording.lines.last().ms + 1;
    QHash<QString, qint64> fed;
    qint64 total = 0;
    LogCapture log;
    {
        player::VlcLogForwarder forwarder(&player::writeVlcLogLine, [] { return g_nowMs; });
        forwarder.setStreamUrl(QStringLiteral("http://provider.example:8080/movie/U/P/7.mp4"));
        for (qint64 start = 0; start < kMovieMs; start += period) {
            for (const RecordedLine &line : recording.lines) {
                g_nowMs = start + line.ms;
                forwarder.forward(line.level, line.module, line.message);
                ++fed[line.message];
                ++total;
            }
        }
        forwarder.flush();
    }
    const QStringList lines = playerLines(log);
    QVERIFY2(total > 100000, qPrintable(QString::number(total)));
    QVERIFY2(lines.size() < 200, qPrintable(QStringLiteral("%1 lines").arg(lines.size())));

    // Nothing is lost: every message is written once, and its last count adds up to
    // what libVLC wrote.
    const QString failed = QStringLiteral("Audio output failed");
    QVERIFY(fed.value(failed) > 10000);
    for (auto it = fed.cbegin(); it != fed.cend(); ++it) {
        // A message over two lines is written as one.
        const QString written = QString(it.key()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString first = lines.value(
            lines.indexOf(QRegularExpression(QStringLiteral("^vlc lvl=\\d module=\\S+ msg=\"")
                                             + QRegularExpression::escape(written) + QStringLiteral("\"$"))));
        QVERIFY2(!first.isEmpty(), qPrintable(it.key()));
        if (it.value() > 1) {
            const QString count = QStringLiteral("%1 repeated %2 times").arg(first).arg(it.value() - 1);
            QVERIFY2(lines.contains(count), qPrintable(count));
        }
    }
}

void TestVlcLogForwarder::openingLinesKeepNoCredential_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QStringList>("credentials");
    QTest::addColumn<QString>("kept");
    // The short live form names the stream as "host:port/U/P/1.ts" and by its
    // request line; the reserved characters are written percent-encoded.
    QTest::newRow("short live form") << QStringLiteral("data/vlclog-open-short.tsv")
                                     << QStringList{QStringLiteral("ombrixuser"), QStringLiteral("hunter2pass")}
                                     << QStringLiteral("GET /***/***/1.ts HTTP/1.1");
    QTest::newRow("reserved characters") << QStringLiteral("data/vlclog-open-reserved.tsv")
                                         << QStringList{QStringLiteral("Z%20K"), QStringLiteral("Z K"),
                                                        QStringLiteral("KJ%2FQZ"), QStringLiteral("KJ/QZ")}
                                         << QStringLiteral("GET /live/***/***/1.ts HTTP/1.1");
}

void TestVlcLogForwarder::openingLinesKeepNoCredential()
{
    QFETCH(QString, recording);
    QFETCH(QStringList, credentials);
    QFETCH(QString, kept);
    const Recording opened = readRecording(QFINDTESTDATA(recording));
    QVERIFY(!opened.url.isEmpty());
    QVERIFY(opened.lines.size() > 20);
    // The recording does name the stream: what is masked below was there.
    int naming = 0;
    for (const RecordedLine &line : opened.lines)
        naming += line.message.contains(credentials.first()) ? 1 : 0;
    QVERIFY(naming >= 5);

    LogCapture log;
    {
        player::VlcLogForwarder forwarder(&player::writeVlcLogLine, [] { return g_nowMs; });
        forwarder.setStreamUrl(opened.url);
        for (const RecordedLine &line : opened.lines) {
            g_nowMs = line.ms;
            forwarder.forward(line.level, line.module, line.message);
        }
        forwarder.flush();
    }
    const QStringList lines = playerLines(log);
    QVERIFY(lines.size() >= opened.lines.size() / 2);
    for (const QString &line : lines) {
        for (const QString &credential : credentials)
            QVERIFY2(!line.contains(credential, Qt::CaseInsensitive), qPrintable(line));
    }
    // The rest of each line stays readable: the server and the request path are there.
    const QString joined = lines.join(QLatin1Char('\n'));
    QVERIFY2(joined.contains(kept), qPrintable(kept));
    QVERIFY(joined.contains(QStringLiteral("127.0.0.1:18431")));
}

void TestVlcLogForwarder::credentialsAreMaskedAsWholeWords_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("credentials");
    QTest::addColumn<QString>("masked");
    QTest::newRow("word inside a longer word stays")
        << QStringLiteral("tvg user tvguser usertv user.") << QStringList{QStringLiteral("user")}
        << QStringLiteral("tvg *** tvguser usertv ***.");
    QTest::newRow("any letter case") << QStringLiteral("path 'host/USER/Pass/1'")
                                     << QStringList{QStringLiteral("user"), QStringLiteral("pass")}
                                     << QStringLiteral("path 'host/***/***/1'");
    QTest::newRow("credential holding another is masked whole")
        << QStringLiteral("file='/KJ/QZ/KJ/1.ts'") << QStringList{QStringLiteral("KJ"), QStringLiteral("KJ/QZ")}
        << QStringLiteral("file='/***/***/1.ts'");
    QTest::newRow("edges of non-word characters match anywhere")
        << QStringLiteral("a@@b x@@") << QStringList{QStringLiteral("@@")} << QStringLiteral("a***b x***");
    QTest::newRow("nothing known, nothing masked")
        << QStringLiteral("GET /u/p/1.ts") << QStringList{} << QStringLiteral("GET /u/p/1.ts");
}

void TestVlcLogForwarder::credentialsAreMaskedAsWholeWords()
{
    QFETCH(QString, message);
    QFETCH(QStringList, credentials);
    QFETCH(QString, masked);
    QCOMPARE(player::VlcLogForwarder::maskCredentials(message, credentials), masked);
}

// libVLC writes some messages over two lines (a sound device that cannot be used
// names the reason on the second): in the log file the message stays one record,
// so no line goes without its time stamp, level and tag.
void TestVlcLogForwarder::messageOverSeveralLinesIsOneRecord()
{
    logger::init();
    QString message;
    for (const RecordedLine &line : readRecording(QFINDTESTDATA("data/vlclog-no-audio-device.tsv")).lines) {
        if (line.message.contains(QLatin1Char('\n'))) {
            message = line.message;
            break;
        }
    }
    QVERIFY(!message.isEmpty());
    {
        player::VlcLogForwarder forwarder;
        forwarder.forward(4, QStringLiteral("main"), message);
        forwarder.forward(3, QStringLiteral("main"), QStringLiteral("closing\r\n  decoder"));
        forwarder.flush();
    }
    logger::flush();
    QFile file(logger::logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    logger::shutdown();
    static const QRegularExpression record(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  (?:DEBUG|INFO |WARN |ERROR)  [A-Z ]{8}  (.*)$"));
    QStringList vlc;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('=')) || line.startsWith(QChar(0xfeff)))
            continue; // the session banner
        const QRegularExpressionMatch match = record.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        if (match.captured(1).startsWith(QLatin1String("vlc ")))
            vlc << match.captured(1);
    }
    QCOMPARE(vlc, (QStringList{
                      QStringLiteral("vlc lvl=4 module=main msg=\"%1\"").arg(message.replace(QLatin1Char('\n'), u' ')),
                      QStringLiteral("vlc lvl=3 module=main msg=\"closing decoder\""),
                  }));
}

QTEST_GUILESS_MAIN(TestVlcLogForwarder)
#include "tst_vlclogforwarder.moc"
