#include <QTest>
#include <QUrlQuery>

#include "xtreamcodes/playlistclient.h"

using xtreamcodes::Client;

namespace {

AccountPlaylist playlistAt(const QString &url)
{
    AccountPlaylist playlist;
    playlist.url = url;
    playlist.public_id = QStringLiteral("pl_1");
    return playlist;
}

} // namespace

// The one reading of a playlist's URL into the provider client, for the
// dashboard's account check and the session alike.
class TestPlaylistClient : public QObject {
    Q_OBJECT

private slots:
    void readsTheServerAndCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::newRow("credentials in query")
            << "http://panel.example.net:8080/get.php?username=alice&password=s3cret&type=m3u_plus&output=ts"
            << "http://panel.example.net"
            << "8080"
            << "alice"
            << "s3cret";
        QTest::newRow("https, no port") << "HTTPS://Panel.Example.NET/get.php?username=a&password=b"
                                        << "https://panel.example.net"
                                        << ""
                                        << "a"
                                        << "b";
        QTest::newRow("https on 443") << "https://panel.example.net:443/get.php?username=a&password=b"
                                      << "https://panel.example.net"
                                      << "443"
                                      << "a"
                                      << "b";
        QTest::newRow("port 0") << "http://panel.example.net:0/get.php?username=a&password=b"
                                << "http://panel.example.net"
                                << ""
                                << "a"
                                << "b";
        QTest::newRow("port out of range") << "http://panel.example.net:70000/get.php?username=a&password=b"
                                           << "http://panel.example.net"
                                           << ""
                                           << "a"
                                           << "b";
        QTest::newRow("percent-encoded") << "http://tv.example/get.php?username=us%26er%20one&password=p%23ss%2Bx%25"
                                         << "http://tv.example"
                                         << ""
                                         << "us&er one"
                                         << "p#ss+x%";
        QTest::newRow("plus stays a plus") << "http://tv.example/get.php?username=a+b&password=c+d"
                                           << "http://tv.example"
                                           << ""
                                           << "a+b"
                                           << "c+d";
        QTest::newRow("non-ASCII") << QStringLiteral(
            "http://tv.example/get.php?username=j%C3%BCrgen&password=%E2%82%AC")
                                   << "http://tv.example"
                                   << "" << QStringLiteral("jürgen") << QStringLiteral("€");
        QTest::newRow("credentials in path") << "http://panel.example.net/live/alice/s3cret/"
                                             << "http://panel.example.net"
                                             << ""
                                             << ""
                                             << "";
        QTest::newRow("credentials as user info") << "http://alice:s3cret@panel.example.net:25461/get.php"
                                                  << "http://panel.example.net"
                                                  << "25461"
                                                  << ""
                                                  << "";
        QTest::newRow("keys in capitals") << "http://tv.example/get.php?USERNAME=a&Password=b"
                                          << "http://tv.example"
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("repeated key") << "http://tv.example/get.php?username=a&username=b&password=c"
                                      << "http://tv.example"
                                      << ""
                                      << "a"
                                      << "c";
        QTest::newRow("empty") << ""
                               << "://"
                               << ""
                               << ""
                               << "";
    }
    void readsTheServerAndCredentials()
    {
        QFETCH(QString, url);
        QFETCH(QString, baseUrl);
        QFETCH(QString, port);
        QFETCH(QString, username);
        QFETCH(QString, password);
        const Client::Config config = xtreamcodes::clientConfigFor(playlistAt(url));
        QCOMPARE(config.baseUrl, baseUrl);
        QCOMPARE(config.port, port);
        QCOMPARE(config.username, username);
        QCOMPARE(config.password, password);
        QCOMPARE(config.playlistId, QStringLiteral("pl_1"));
    }

    // What the dashboard's check always asked for: lenient parses, large ones on
    // the pool, and the panel's usual scripts.
    void defaultParsingAndScripts()
    {
        const Client::Config config =
            xtreamcodes::clientConfigFor(playlistAt(QStringLiteral("http://tv.example/get.php?username=a&password=b")));
        QCOMPARE(config.parseOptions.mode, xtreamcodes::ParseMode::Lenient);
        QCOMPARE(config.parseOptions.dispatch, xtreamcodes::ParseDispatch::BySize);
        QCOMPARE(config.parseOptions.jsonInlineLimit, 131072);
        QCOMPARE(config.parseOptions.xmlInlineLimit, 98304);
        QCOMPARE(config.endpoints.apiPath, QStringLiteral("player_api.php"));
        QCOMPARE(config.endpoints.xmltvPath, QStringLiteral("xmltv.php"));
        QCOMPARE(config.endpoints.m3uPath, QStringLiteral("get.php"));
        QVERIFY(config.endpoints.extraQuery.isEmpty());
    }

    void clientAsksThePanelWithTheCredentials()
    {
        QObject owner;
        Client *client = xtreamcodes::clientFor(
            playlistAt(QStringLiteral("https://panel.example.net:8443/get.php?username=al%26ice&password=s3cret")),
            &owner);
        QCOMPARE(client->parent(), &owner);
        const QUrl api(client->apiUrl());
        QCOMPARE(api.scheme(), QStringLiteral("https"));
        QCOMPARE(api.host(), QStringLiteral("panel.example.net"));
        QCOMPARE(api.port(), 8443);
        QCOMPARE(api.path(), QStringLiteral("/player_api.php"));
        const QUrlQuery query(api);
        QCOMPARE(query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded), QStringLiteral("al&ice"));
        QCOMPARE(query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), QStringLiteral("s3cret"));
    }
};

QTEST_GUILESS_MAIN(TestPlaylistClient)
#include "tst_playlistclient.moc"
