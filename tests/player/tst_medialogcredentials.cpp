// The lines libVLC and FFmpeg write about a stream whose credentials hold a character
// that ends a URL in free text (a quote, a bracket, a space) or that a URL writes
// percent-encoded: nothing of the credentials reaches the log, whichever engine
// wrote the line and however it names the stream (whole, in quotes, without its
// scheme, by its request path, decoded).

extern "C" {
#include <libavutil/log.h>
}

#include <QTest>
#include <QUrl>

#include "support/logcapture.h"
#include "media/ffmpeginit.h"
#include "player/engine/vlclogtext.h"
#include "xtreamcodes/streamurls.h"

using testsupport::LogCapture;

namespace {

// The halves of the credentials: no log line holds one by chance, so any of them in
// the log is a piece of a credential.
const QStringList kHalves{QStringLiteral("Ux7q"), QStringLiteral("Wy4v"), QStringLiteral("Pk9z"),
                          QStringLiteral("Rm3j")};
const QString kServer = QStringLiteral("127.0.0.1:18431");

// The stream as each engine names it in its lines.
QStringList linesNaming(const QString &url)
{
    const QString withoutScheme = url.mid(url.indexOf(QLatin1String("://")) + 3);
    const QString requestPath = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyEncoded);
    const QString decoded = QUrl::fromPercentEncoding(url.toUtf8());
    return {
        QStringLiteral("VLC is unable to open the MRL '%1'. Check the log for details.").arg(url),
        QStringLiteral("`%1' gives access `http' demux `any' path `%2'").arg(url, withoutScheme),
        QStringLiteral("creating demux: access='http' demux='any' location='%1' file='(null)'").arg(withoutScheme),
        QStringLiteral("outgoing request:\nGET %1 HTTP/1.1\nHost: %2").arg(requestPath, kServer),
        QStringLiteral("keepalive request failed for '%1' with error: 'End of file' when opening url, retrying "
                       "with new connection")
            .arg(url),
        QStringLiteral("Opening \"%1\" for reading (%2)").arg(decoded, url),
    };
}

} // namespace

class TestMediaLogCredentials : public QObject {
    Q_OBJECT

private slots:
    void credentialsNeverReachTheLog_data();
    void credentialsNeverReachTheLog();
};

void TestMediaLogCredentials::credentialsNeverReachTheLog_data()
{
    QTest::addColumn<bool>("ffmpeg");
    QTest::addColumn<QChar>("character");
    const QString characters = QStringLiteral("'\"`<>();, %@/#?\\");
    for (const bool ffmpeg : {false, true}) {
        for (const QChar c : characters) {
            QTest::addRow("%s %s", ffmpeg ? "FFmpeg" : "libVLC",
                          c == QLatin1Char(' ') ? "space" : qPrintable(QString(c)))
                << ffmpeg << c;
        }
    }
}

void TestMediaLogCredentials::credentialsNeverReachTheLog()
{
    QFETCH(bool, ffmpeg);
    QFETCH(QChar, character);
    xtreamcodes::StreamEndpoint endpoint;
    endpoint.base = QStringLiteral("http://") + kServer;
    endpoint.username = kHalves.at(0) + character + kHalves.at(1);
    endpoint.password = kHalves.at(2) + character + kHalves.at(3);
    endpoint.valid = true;
    const QString url = xtreamcodes::liveStreamUrl(endpoint, QStringLiteral("ts"), 1);
    QVERIFY(!url.isEmpty());
    const QStringList lines = linesNaming(url);

    LogCapture log("player");
    if (ffmpeg) {
        media::ensureFfmpegInitialized();
        media::maskInFfmpegLog(url);
        for (const QString &line : lines)
            av_log(nullptr, AV_LOG_WARNING, "%s\n", line.toUtf8().constData());
    } else {
        player::VlcLogForwarder forwarder;
        forwarder.setStreamUrl(url);
        for (const QString &line : lines)
            forwarder.forward(4, QStringLiteral("main"), line);
        forwarder.flush();
    }

    const QStringList written = log.messages();
    QCOMPARE(written.size(), lines.size());
    for (const QString &line : written) {
        for (const QString &half : kHalves)
            QVERIFY2(!line.contains(half, Qt::CaseInsensitive), qPrintable(line));
        // The rest of the line stays readable.
        QVERIFY2(line.contains(kServer), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestMediaLogCredentials)
#include "tst_medialogcredentials.moc"
