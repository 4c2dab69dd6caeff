#include <QTest>

#include "xtreamcodes/streamurls.h"

using namespace xtreamcodes;

namespace {

const QString kPlaylist =
    QStringLiteral("http://panel.example.net:8080/get.php?username=alice&password=s3cret&type=m3u");

StreamEndpoint validEndpoint()
{
    return StreamEndpoint{QStringLiteral("http://panel.example.net:8080"), QStringLiteral("alice"),
                          QStringLiteral("s3cret"), true};
}

ServerInfo server(std::optional<QString> url, std::optional<int> port, std::optional<int> httpsPort)
{
    ServerInfo info;
    info.url = std::move(url);
    info.port = port;
    info.https_port = httpsPort;
    return info;
}

} // namespace

class TestStreamUrls : public QObject {
    Q_OBJECT

private slots:
    void parsePlaylistEndpoint_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("warning"); // regular expression, empty for none
        QTest::newRow("port 8080") << kPlaylist << QStringLiteral("http://panel.example.net:8080")
                                   << QStringLiteral("alice") << true << QString();
        QTest::newRow("http port 80") << QStringLiteral("http://panel.example.net:80/get.php?username=a&password=b")
                                      << QStringLiteral("http://panel.example.net") << QStringLiteral("a") << true
                                      << QString();
        QTest::newRow("https port 443") << QStringLiteral("HTTPS://Panel.example.net:443/get.php?username=a&password=b")
                                        << QStringLiteral("https://panel.example.net") << QStringLiteral("a") << true
                                        << QString();
        QTest::newRow("no password") << QStringLiteral("http://panel.example.net/get.php?username=alice")
                                     << QStringLiteral("http://panel.example.net") << QStringLiteral("alice") << false
                                     << QStringLiteral("^playlist endpoint invalid reason=\"missing password\" url=\"");
        QTest::newRow("no credentials") << QStringLiteral("http://panel.example.net/get.php")
                                        << QStringLiteral("http://panel.example.net") << QString() << false
                                        << QStringLiteral("reason=\"missing username\"");
        QTest::newRow("port out of range")
            << QStringLiteral("http://panel.example.net:70000/get.php?username=a&password=b") << QString() << QString()
            << false << QStringLiteral("^playlist endpoint invalid reason=malformed_url$");
        QTest::newRow("bare word") << QStringLiteral("panel") << QString() << QString() << false
                                   << QStringLiteral("^playlist endpoint invalid reason=missing_host$");
        QTest::newRow("no scheme") << QStringLiteral("//panel.example.net/get.php?username=a&password=b") << QString()
                                   << QStringLiteral("a") << false << QStringLiteral("reason=\"missing base host\"");
        // Credentials in the path are not read.
        QTest::newRow("path credentials") << QStringLiteral("http://panel.example.net/live/alice/s3cret/")
                                          << QStringLiteral("http://panel.example.net") << QString() << false
                                          << QStringLiteral("reason=\"missing username\"");
    }
    void parsePlaylistEndpoint()
    {
        QFETCH(QString, url);
        QFETCH(QString, base);
        QFETCH(QString, username);
        QFETCH(bool, valid);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const StreamEndpoint endpoint = xtreamcodes::parsePlaylistEndpoint(url);
        QCOMPARE(endpoint.base, base);
        QCOMPARE(endpoint.username, username);
        QCOMPARE(endpoint.valid, valid);
    }

    void warningHidesThePassword()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(?!.*s3cret).*missing username")));
        xtreamcodes::parsePlaylistEndpoint(QStringLiteral("http://u:s3cret@panel.example.net/get.php?password=s3cret"));
    }

    void liveStreamUrl_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("url");
        QTest::newRow("ts") << QStringLiteral("ts") << 42
                            << QStringLiteral("http://panel.example.net:8080/live/alice/s3cret/42.ts");
        QTest::newRow("m3u8") << QStringLiteral("m3u8") << 42
                              << QStringLiteral("http://panel.example.net:8080/live/alice/s3cret/42.m3u8");
        QTest::newRow("compat") << QStringLiteral("compat") << 42
                                << QStringLiteral("http://panel.example.net:8080/alice/s3cret/42");
        QTest::newRow("unknown format") << QStringLiteral("M3U8") << 42
                                        << QStringLiteral("http://panel.example.net:8080/live/alice/s3cret/42.ts");
        QTest::newRow("id zero") << QStringLiteral("ts") << 0 << QString();
        QTest::newRow("id negative") << QStringLiteral("compat") << -3 << QString();
    }
    void liveStreamUrl()
    {
        QFETCH(QString, format);
        QFETCH(int, id);
        QFETCH(QString, url);
        QCOMPARE(xtreamcodes::liveStreamUrl(validEndpoint(), format, id), url);
    }

    void movieAndEpisodeUrls()
    {
        const StreamEndpoint endpoint = validEndpoint();
        QCOMPARE(movieStreamUrl(endpoint, 2001, QStringLiteral("  .mkv ")),
                 QStringLiteral("http://panel.example.net:8080/movie/alice/s3cret/2001.mkv"));
        QCOMPARE(movieStreamUrl(endpoint, 2001, QString()),
                 QStringLiteral("http://panel.example.net:8080/movie/alice/s3cret/2001.mp4"));
        QCOMPARE(seriesStreamUrl(endpoint, 5001, QStringLiteral("mp4")),
                 QStringLiteral("http://panel.example.net:8080/series/alice/s3cret/5001.mp4"));
        QCOMPARE(movieStreamUrl(endpoint, 0, QStringLiteral("mkv")), QString());
        QCOMPARE(seriesStreamUrl(endpoint, -1, QStringLiteral("mkv")), QString());

        StreamEndpoint invalid = endpoint;
        invalid.valid = false;
        QCOMPARE(movieStreamUrl(invalid, 2001, QStringLiteral("mkv")), QString());
        QCOMPARE(seriesStreamUrl(invalid, 5001, QStringLiteral("mkv")), QString());
        QCOMPARE(xtreamcodes::liveStreamUrl(invalid, QStringLiteral("ts"), 42), QString());

        // Credentials are one path segment each: what a path cannot carry as it is
        // travels percent-encoded.
        const StreamEndpoint odd{QStringLiteral("http://h"), QStringLiteral("a b"), QStringLiteral("p@ss"), true};
        QCOMPARE(seriesStreamUrl(odd, 1, QStringLiteral("mkv")), QStringLiteral("http://h/series/a%20b/p%40ss/1.mkv"));
        // What a path segment holds as it is stays as it was: panels read those
        // accounts' addresses byte for byte.
        const StreamEndpoint kept{QStringLiteral("http://h"), QStringLiteral("u-1_x.y~z"),
                                  QStringLiteral("s3cr3t+pass!$&'()*,;=:"), true};
        QCOMPARE(movieStreamUrl(kept, 1, QStringLiteral("mkv")),
                 QStringLiteral("http://h/movie/u-1_x.y~z/s3cr3t+pass!$&'()*,;=:/1.mkv"));
    }

    void containerExtension_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << QStringLiteral("mkv") << QStringLiteral("mkv");
        QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("mp4");
        QTest::newRow("dot") << QStringLiteral(" .avi ") << QStringLiteral("avi");
        QTest::newRow("two dots") << QStringLiteral("..ts") << QStringLiteral(".ts");
    }
    void containerExtension()
    {
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QCOMPARE(xtreamcodes::containerExtension(text), extension);
    }

    void serverBaseUrl_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("base");
        QTest::newRow("no port") << QStringLiteral("HTTP") << QStringLiteral("Host.Example") << -1
                                 << QStringLiteral("http://Host.Example");
        QTest::newRow("zero port") << QStringLiteral("http") << QStringLiteral("h") << 0 << QStringLiteral("http://h");
        QTest::newRow("http 80") << QStringLiteral("http") << QStringLiteral("h") << 80 << QStringLiteral("http://h");
        QTest::newRow("https 80") << QStringLiteral("https") << QStringLiteral("h") << 80
                                  << QStringLiteral("https://h:80");
        QTest::newRow("https 443") << QStringLiteral("https") << QStringLiteral("h") << 443
                                   << QStringLiteral("https://h");
        QTest::newRow("other") << QStringLiteral("http") << QStringLiteral("h") << 25461
                               << QStringLiteral("http://h:25461");
        QTest::newRow("no scheme") << QString() << QStringLiteral("h") << 80 << QString();
        QTest::newRow("no host") << QStringLiteral("http") << QString() << 80 << QString();
    }
    void serverBaseUrl()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, base);
        QCOMPARE(xtreamcodes::serverBaseUrl(scheme, host, port), base);
    }

    void streamBaseForHost_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<ServerInfo>("server");
        QTest::addColumn<QString>("base");
        const ServerInfo full = server(QStringLiteral(" api.example.net "), 8000, 8443);
        const ServerInfo noHttps = server(QStringLiteral("api.example.net"), 8000, std::nullopt);
        const ServerInfo zeroHttps = server(QStringLiteral("api.example.net"), 8000, 0);
        const ServerInfo hostOnly = server(QStringLiteral("api.example.net"), std::nullopt, std::nullopt);
        QTest::newRow("input") << QStringLiteral("input") << kPlaylist << full
                               << QStringLiteral("http://panel.example.net:8080");
        QTest::newRow("unknown value") << QStringLiteral("API") << kPlaylist << full
                                       << QStringLiteral("http://panel.example.net:8080");
        QTest::newRow("input_https keeps port")
            << QStringLiteral("input_https") << kPlaylist << full << QStringLiteral("https://panel.example.net:8080");
        QTest::newRow("input_http") << QStringLiteral("input_http")
                                    << QStringLiteral("https://panel.example.net/get.php?username=a&password=b") << full
                                    << QStringLiteral("http://panel.example.net");
        QTest::newRow("api_https") << QStringLiteral("api_https") << kPlaylist << full
                                   << QStringLiteral("https://api.example.net:8443");
        QTest::newRow("api_https without port")
            << QStringLiteral("api_https") << kPlaylist << noHttps << QStringLiteral("http://panel.example.net:8080");
        QTest::newRow("api_https zero port")
            << QStringLiteral("api_https") << kPlaylist << zeroHttps << QStringLiteral("http://panel.example.net:8080");
        QTest::newRow("api_http") << QStringLiteral("api_http") << kPlaylist << full
                                  << QStringLiteral("http://api.example.net:8000");
        QTest::newRow("api without ports")
            << QStringLiteral("api") << kPlaylist << hostOnly << QStringLiteral("http://api.example.net");
        QTest::newRow("api without host")
            << QStringLiteral("api") << kPlaylist << ServerInfo() << QStringLiteral("http://panel.example.net:8080");
    }
    void streamBaseForHost()
    {
        QFETCH(QString, source);
        QFETCH(QString, playlist);
        QFETCH(ServerInfo, server);
        QFETCH(QString, base);
        QCOMPARE(xtreamcodes::streamBaseForHost(source, playlist, server), base);
    }

    void streamBaseFallsBackToPanelHosts()
    {
        const QString noScheme = QStringLiteral("//panel.example.net/get.php?username=a&password=b");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing base host")));
        QCOMPARE(xtreamcodes::streamBaseForHost(QStringLiteral("input"), noScheme,
                                                server(QStringLiteral("api.example.net"), 8000, 8443)),
                 QStringLiteral("http://api.example.net:8000"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing_host")));
        QCOMPARE(xtreamcodes::streamBaseForHost(QStringLiteral("input"), QStringLiteral("nothing"),
                                                server(QStringLiteral("api.example.net"), std::nullopt, 8443)),
                 QStringLiteral("http://api.example.net"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing_host")));
        QCOMPARE(xtreamcodes::streamBaseForHost(QStringLiteral("input"), QStringLiteral("nothing"), ServerInfo()),
                 QString());
    }

    void inputBases()
    {
        QCOMPARE(inputHttpBase(QStringLiteral("https://panel.example.net:443/x")),
                 QStringLiteral("http://panel.example.net:443"));
        QCOMPARE(inputHttpsBase(QStringLiteral("http://panel.example.net/x")),
                 QStringLiteral("https://panel.example.net"));
        QCOMPARE(inputHttpBase(QStringLiteral("no host")), QString());
        QCOMPARE(apiHttpBase(server(QStringLiteral("  "), 80, 443)), QString());
    }

    void urlScheme()
    {
        QCOMPARE(xtreamcodes::urlScheme(QStringLiteral("HTTPS://panel.example.net/")), QStringLiteral("https"));
        QCOMPARE(xtreamcodes::urlScheme(QStringLiteral("panel.example.net")), QString());
    }

    void sameOrigin_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("same origin, other paths") << QStringLiteral("http://Panel.example.net:8080/a")
                                                  << QStringLiteral("HTTP://panel.example.net:8080/b?x=1") << true;
        QTest::newRow("other port") << QStringLiteral("http://h:8080/") << QStringLiteral("http://h:8081/") << false;
        QTest::newRow("implicit and explicit port")
            << QStringLiteral("http://h/") << QStringLiteral("http://h:80/") << false;
        QTest::newRow("other scheme") << QStringLiteral("http://h/") << QStringLiteral("https://h/") << false;
        QTest::newRow("other host") << QStringLiteral("http://a/") << QStringLiteral("http://b/") << false;
        QTest::newRow("empty") << QString() << QStringLiteral("http://h/") << false;
        QTest::newRow("invalid") << QStringLiteral("http://h:99999/") << QStringLiteral("http://h:99999/") << false;
    }
    void sameOrigin()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(xtreamcodes::sameOrigin(first, second), same);
    }
};

QTEST_GUILESS_MAIN(TestStreamUrls)
#include "tst_streamurls.moc"
