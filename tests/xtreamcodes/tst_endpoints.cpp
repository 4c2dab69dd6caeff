/*
 * Checks the addresses built for a streaming panel, and the masking of credentials in them,
 * against literal expected strings. Endpoint builders make the API, playlist, guide and stream
 * bases, either from a base address or from ready-made URLs; Client methods and free functions
 * then add a stream id to form playable addresses. Addresses with awkward credentials go on to the
 * logger's redactors, and a later test holds the logger and xtreamcodes to the same verdict on
 * query keys. Slots with a partner ending in _data run once per row of it, and Client settings are
 * made afresh inside each slot that needs them.
 */
#include <QDateTime>
#include <QTest>
#include <QUrlQuery>

#include "logger/logger.h"
#include "support/testenvironment.h"
#include "xtreamcodes/client.h"
#include "xtreamcodes/endpoints.h"
#include "xtreamcodes/streamurls.h"

using namespace xtreamcodes;

// QTest runs the private slots in declaration order and uses a slot ending in _data as the row
// source for the slot named without that ending. The environment member is built with the object,
// so it is in place before the first slot runs.
class TestEndpoints : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // Each row pairs a base and port as a user might type them with the root that all six
    // addresses must start with.
    void buildEndpoints_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("root");
        QTest::newRow("no port") << QStringLiteral("http://panel.example") << QString()
                                 << QStringLiteral("http://panel.example");
        // The port arrives as text and may be empty; when it is set, it is joined to the host with
        // a colon.
        QTest::newRow("port") << QStringLiteral("http://panel.example") << QStringLiteral("8080")
                              << QStringLiteral("http://panel.example:8080");
        // Outer blanks and trailing slashes have to go before the port is attached, otherwise the
        // port would land in the path instead of behind the host.
        QTest::newRow("blanks and slashes") << QStringLiteral("  http://panel.example/// ") << QStringLiteral("8080")
                                            << QStringLiteral("http://panel.example:8080");
        QTest::newRow("sub-directory") << QStringLiteral("http://panel.example/iptv/") << QString()
                                       << QStringLiteral("http://panel.example/iptv");
    }

    void buildEndpoints()
    {
        QFETCH(QString, base);
        QFETCH(QString, port);
        QFETCH(QString, root);
        // The namespace must be written out: inside this slot the plain name finds the slot
        // itself, which hides the function.
        const Endpoints e = xtreamcodes::buildEndpoints(base, port, QStringLiteral("U"), QStringLiteral("P"), {});
        // The comparison is on text, so the order of the query keys is part of the contract:
        // password comes before username.
        QCOMPARE(e.api.toString(), root + QStringLiteral("/player_api.php?password=P&username=U"));
        QCOMPARE(e.xmltv.toString(), root + QStringLiteral("/xmltv.php?password=P&username=U"));
        QCOMPARE(e.m3u.toString(), root + QStringLiteral("/get.php?password=P&username=U"));
        // The live base has no folder in front of the credentials, whereas the movie and series
        // bases start with one.
        QCOMPARE(e.live.toString(), root + QStringLiteral("/U/P"));
        QCOMPARE(e.movie.toString(), root + QStringLiteral("/movie/U/P"));
        QCOMPARE(e.series.toString(), root + QStringLiteral("/series/U/P"));
    }

    void buildEndpointsKeepsOddCredentials()
    {
        EndpointPaths paths;
        // Extra pairs are sorted in with the credentials and reach the derived address too, here
        // as zone=eu after username.
        paths.extraQuery.insert(QStringLiteral("zone"), QStringLiteral("eu"));
        const Endpoints e = xtreamcodes::buildEndpoints(QStringLiteral("http://p.example"), QString(),
                                                        QStringLiteral("user name"), QStringLiteral("a+b&c%d"), paths);
        // The panel reads "+" as a blank, so it must travel encoded.
        QCOMPARE(e.api.toString(QUrl::FullyEncoded),
                 QStringLiteral("http://p.example/player_api.php?password=a%2Bb%26c%25d&username=user%20name&zone=eu"));
        // Reading the value back proves the round trip: a%2Bb%26c%25d decodes to a+b&c%d. A bare
        // ampersand would have ended the password after "a+b".
        QCOMPARE(QUrlQuery(e.api).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded),
                 QStringLiteral("a+b&c%d"));

        const Endpoints empty = xtreamcodes::buildEndpoints(QStringLiteral("http://p.example"), QString(),
                                                            QStringLiteral("U"), QString(), {});
        // An empty password keeps its key with an empty value; the pair is not dropped from the
        // query.
        QCOMPARE(empty.api.query(), QStringLiteral("password=&username=U"));
    }

    // Starts from a complete API address instead of a base. The xmltv and m3u addresses are made
    // by swapping the script name in the same folder, here /api/, and the stream bases are passed
    // in ready-made.
    void buildEndpointsFromUrl()
    {
        const Endpoints e = xtreamcodes::buildEndpointsFromUrl(
            QStringLiteral("http://p.example/api/player_api.php?username=U&password=P"),
            QStringLiteral("http://p.example/live/U/P"), QStringLiteral("http://p.example/movie/U/P"),
            QStringLiteral("http://p.example/series/U/P"), {});
        // The given address keeps its own key order, username first, while the derived ones below
        // are rebuilt with password first.
        QCOMPARE(e.api.toString(), QStringLiteral("http://p.example/api/player_api.php?username=U&password=P"));
        QCOMPARE(e.xmltv.toString(), QStringLiteral("http://p.example/api/xmltv.php?password=P&username=U"));
        QCOMPARE(e.m3u.toString(), QStringLiteral("http://p.example/api/get.php?password=P&username=U"));
        QCOMPARE(e.live.toString(), QStringLiteral("http://p.example/live/U/P"));

        // Half the credentials in the query: both come from the live base.
        const Endpoints fromPath =
            xtreamcodes::buildEndpointsFromUrl(QStringLiteral("http://p.example/player_api.php?username=X"),
                                               QStringLiteral("http://p.example/L1/L2"), QString(), QString(), {});
        // The lone username X is given up as well, because joining it to the password L2 from the
        // path would mix two different accounts.
        QCOMPARE(fromPath.xmltv.query(), QStringLiteral("password=L2&username=L1"));

        // The live path has the single segment "one", which cannot supply both a user name and a
        // password, so the derived address must carry no credentials.
        const Endpoints none =
            xtreamcodes::buildEndpointsFromUrl(QStringLiteral("http://p.example/player_api.php"),
                                               QStringLiteral("http://p.example/one"), QString(), QString(), {});
        // QUrl tells a missing query from an empty one, as after a bare question mark; both forms
        // are accepted.
        QVERIFY(!none.xmltv.hasQuery() || none.xmltv.query().isEmpty());
    }

    void actionUrlOrdersAndReplaces()
    {
        // The address already has an action, which the call must replace; a second one beside it
        // would leave the choice to the server.
        const QUrl api(QStringLiteral("http://p.example/player_api.php?password=P&username=U&action=old"));
        QCOMPARE(
            actionUrl(api, QStringLiteral("get_live_streams"), {{QStringLiteral("category_id"), QStringLiteral("12")}})
                .query(),
            QStringLiteral("action=get_live_streams&category_id=12&password=P&username=U"));
        // With vod_id the parameter sorts behind username, which shows that parameters and
        // credentials are ordered together and not in two blocks.
        QCOMPARE(
            actionUrl(api, QStringLiteral("get_vod_info"), {{QStringLiteral("vod_id"), QStringLiteral("5")}}).query(),
            QStringLiteral("action=get_vod_info&password=P&username=U&vod_id=5"));
    }

    // The expected path reads user, password, minutes, start time, then stream id with extension.
    // The offset is in seconds and shifts the start time, not the length.
    void timeshiftPath_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("expected");
        // The explicit qint64 is needed because QTest checks the type of each value against its
        // column, and a plain 60 would be an int.
        QTest::newRow("plain") << qint64(60) << qint64(0)
                               << QStringLiteral("http://p.example:8080/timeshift/U/P/60/2024-01-02:03-04/7.ts");
        // An offset of 3600 seconds moves the start from 03-04 to 04-04, and the 60 minutes stay
        // as they are.
        QTest::newRow("offset") << qint64(60) << qint64(3600)
                                << QStringLiteral("http://p.example:8080/timeshift/U/P/60/2024-01-02:04-04/7.ts");
        // A length of zero is raised to one minute, so the path holds 1 where the row passes 0.
        QTest::newRow("zero minutes") << qint64(0) << qint64(0)
                                      << QStringLiteral("http://p.example:8080/timeshift/U/P/1/2024-01-02:03-04/7.ts");
    }

    void timeshiftPath()
    {
        QFETCH(qint64, minutes);
        QFETCH(qint64, offset);
        QFETCH(QString, expected);
        Client::Config config;
        config.baseUrl = QStringLiteral("http://p.example");
        config.port = QStringLiteral("8080");
        config.username = QStringLiteral("U");
        config.password = QStringLiteral("P");
        Client client(config);
        // The start is 03:04 UTC and is printed as 2024-01-02:03-04, with a dash between hour and
        // minute.
        const QDateTime start(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);
        // The call after this one passes the same instant written as 05:04 at two hours east of
        // UTC. Formatting those local fields directly would give 05-04 and fail.
        QCOMPARE(client.timeshiftUrl(7, start, minutes, QStringLiteral("ts"), offset), expected);
        // A start given in another zone is converted first.
        QCOMPARE(client.timeshiftUrl(7, start.toOffsetFromUtc(7200), minutes, QStringLiteral("ts"), offset), expected);
    }

    // The live base has only the segment "live", so no pair can be read from it. The free function
    // answers with an empty string, and the Client turns the same situation into a RequestError.
    // The pair in the API query is not used as a substitute.
    void timeshiftWithoutCredentialsThrows()
    {
        Client::UrlConfig config;
        config.apiUrl = QStringLiteral("http://p.example/player_api.php?username=U&password=P");
        config.liveBase = QStringLiteral("http://p.example/live");
        std::unique_ptr<Client> client(Client::fromUrl(config));
        QVERIFY(xtreamcodes::timeshiftPath(QUrl(config.liveBase), 1, QDateTime::currentDateTimeUtc(), 5,
                                           QStringLiteral("ts"), 0)
                    .isEmpty());
        try {
            client->timeshiftUrl(1, QDateTime::currentDateTimeUtc(), 5, QStringLiteral("ts"), 0);
            // Reached only when the call returns normally, so a silent empty result fails here.
            QFAIL("expected RequestError");
        } catch (const RequestError &error) {
            // The whole message is compared, so any rewording of it has to be repeated here.
            QCOMPARE(error.message, QStringLiteral("Unable to infer stream credentials for timeshift URL generation."));
        }
    }

    void streamUrls()
    {
        Client::Config config;
        config.baseUrl = QStringLiteral("http://p.example");
        config.username = QStringLiteral("U");
        config.password = QStringLiteral("P");
        Client client(config);
        // The order of the allowed formats does not decide: ts is taken although m3u8 is listed
        // first.
        QCOMPARE(client.liveUrl(5, {QStringLiteral("m3u8"), QStringLiteral("ts")}),
                 QStringLiteral("http://p.example/U/P/5.ts"));
        // Without ts in the list, the format that is offered gets used.
        QCOMPARE(client.liveUrl(5, {QStringLiteral("m3u8")}), QStringLiteral("http://p.example/U/P/5.m3u8"));
        // An empty list falls back to ts.
        QCOMPARE(client.liveUrl(5, {}), QStringLiteral("http://p.example/U/P/5.ts"));
        QCOMPARE(client.movieUrl(6, QStringLiteral("mkv")), QStringLiteral("http://p.example/movie/U/P/6.mkv"));
        QCOMPARE(client.seriesUrl(7, QStringLiteral("mp4")), QStringLiteral("http://p.example/series/U/P/7.mp4"));
        QCOMPARE(client.apiUrl(), QStringLiteral("http://p.example/player_api.php?password=P&username=U"));
        // Here type and output follow the credentials unsorted, unlike the parameters of
        // actionUrl, which are sorted in among them.
        QCOMPARE(client.m3uUrlString(QStringLiteral("m3u_plus"), QStringLiteral("ts")),
                 QStringLiteral("http://p.example/get.php?password=P&username=U&type=m3u_plus&output=ts"));
        // An extra parameter whose key is already present is added and does not replace the first
        // one.
        const QUrl twice = client.m3uUrl(QStringLiteral("m3u_plus"), QStringLiteral("ts"),
                                         {{QStringLiteral("output"), QStringLiteral("m3u8")}});
        // Asks for all values under the key, because queryItemValue returns just the first and
        // would hide the second.
        QCOMPARE(QUrlQuery(twice).allQueryItemValues(QStringLiteral("output")),
                 QStringList({QStringLiteral("ts"), QStringLiteral("m3u8")}));
    }

    // Every builder of a stream address, with credentials that hold what a path
    // cannot carry as it is: the address stays one valid URL whose two credential
    // segments decode to the user name and password, and the log's mask hides them.
    void reservedCredentialsStayWholeAndMasked_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        // A bare slash would split the password into two segments and shift everything behind it.
        QTest::newRow("slash") << QStringLiteral("ZQJK") << QStringLiteral("KJ/QZ");
        QTest::newRow("blank") << QStringLiteral("Z K") << QStringLiteral("p4ss word");
        QTest::newRow("at sign") << QStringLiteral("me@mail.example") << QStringLiteral("p@ss");
        // The user name holds the literal characters %2F. Its percent sign has to be encoded
        // itself, or decoding would turn the name into u/x.
        QTest::newRow("percent") << QStringLiteral("u%2Fx") << QStringLiteral("100%");
        // Left bare, these characters would end the path and start a query or a fragment.
        QTest::newRow("query and fragment marks") << QStringLiteral("who?") << QStringLiteral("a#b&c=d");
        QTest::newRow("plus, colon, semicolon") << QStringLiteral("a+b") << QStringLiteral("x:y;z");
        QTest::newRow("non-ASCII") << QStringLiteral("J\u00fcrgen")
                                   << QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c");
        // The password contains the folder names live and movie, so code that looks for those
        // words must not mistake it for a folder.
        QTest::newRow("section names inside") << QStringLiteral("alice") << QStringLiteral("live/movie");
    }

    void reservedCredentialsStayWholeAndMasked()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        const StreamEndpoint endpoint{QStringLiteral("http://panel.example:8080"), username, password, true};
        Client::Config config;
        config.baseUrl = QStringLiteral("http://panel.example");
        config.port = QStringLiteral("8080");
        config.username = username;
        config.password = password;
        Client client(config);
        const QDateTime start(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);

        // Besides the address, each entry describes its layout, so that one loop can find the
        // credential pair in every kind of path.
        struct Built {
            const char *builder;
            QString url;
            QString section;    // the folder before the pair; empty: the pair starts the path
            qsizetype trailing; // segments after the pair
        };
        const QList<Built> built = {
            {"liveStreamUrl ts", liveStreamUrl(endpoint, QStringLiteral("ts"), 42), QStringLiteral("live"), 1},
            {"liveStreamUrl m3u8", liveStreamUrl(endpoint, QStringLiteral("m3u8"), 42), QStringLiteral("live"), 1},
            {"liveStreamUrl compat", liveStreamUrl(endpoint, QStringLiteral("compat"), 42), QString(), 1},
            {"movieStreamUrl", movieStreamUrl(endpoint, 7, QStringLiteral("mkv")), QStringLiteral("movie"), 1},
            {"seriesStreamUrl", seriesStreamUrl(endpoint, 8, QStringLiteral("mp4")), QStringLiteral("series"), 1},
            {"Client::liveUrl", client.liveUrl(42, {}), QString(), 1},
            {"Client::movieUrl", client.movieUrl(7, QStringLiteral("mkv")), QStringLiteral("movie"), 1},
            {"Client::seriesUrl", client.seriesUrl(8, QStringLiteral("mp4")), QStringLiteral("series"), 1},
            {"Client::timeshiftUrl", client.timeshiftUrl(42, start, 60, QStringLiteral("ts"), 0),
             QStringLiteral("timeshift"), 3},
        };
        // Both spellings are searched for, because masking could miss the plain text or its
        // encoded form.
        const QStringList secrets = {username, password, credentialSegment(username), credentialSegment(password)};
        for (const Built &b : built) {
            // The checks run in a loop, so the message has to name the builder and the address for
            // a failure to be traced.
            const QString which = QLatin1String(b.builder) + QStringLiteral(": ") + b.url;
            // Tolerant parsing would repair a stray percent sign and so hide a builder that forgot
            // to encode it; strict mode rejects it.
            const QUrl url(b.url, QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(which));
            // The text is the URL as it stands: nothing in it is read differently.
            QVERIFY2(url.toString(QUrl::FullyEncoded) == b.url, qPrintable(which));
            QCOMPARE(url.host(), QStringLiteral("panel.example"));
            QCOMPARE(url.port(), 8080);
            QVERIFY2(!url.hasQuery() && !url.hasFragment(), qPrintable(which));

            // The path is split while still encoded. Decoding first would turn KJ%2FQZ back into
            // two pieces.
            QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            // Index of the user name. For /movie/U/P/7.mkv the folder is at 0, so this gives 1,
            // and the next check expects 1 + 2 + 1 = 4 segments; a timeshift path has three
            // trailing segments and needs 6.
            const qsizetype at = b.section.isEmpty() ? 0 : segments.indexOf(b.section) + 1;
            QVERIFY2(at >= 0 && segments.size() == at + 2 + b.trailing, qPrintable(which));
            QCOMPARE(QUrl::fromPercentEncoding(segments.at(at).toUtf8()), username);
            QCOMPARE(QUrl::fromPercentEncoding(segments.at(at + 1).toUtf8()), password);

            // Masked: the pair's segments read "***", and no credential is left in the
            // address or in a log line naming it (unless the rest of the address holds
            // the same text, as "live" does).
            segments[at] = segments[at + 1] = QStringLiteral("***");
            // The address path as it should look after masking: folder, stream id and the rest
            // stay readable, only the pair is replaced.
            const QString skeleton = QStringLiteral("/") + segments.join(QLatin1Char('/'));
            const QString masked = logger::redactUrl(url);
            QVERIFY2(QUrl(masked).path(QUrl::FullyEncoded) == skeleton,
                     qPrintable(which + QStringLiteral(" -> ") + masked));
            // The second redactor has to find the address by itself inside running text, with
            // other words directly before and after it.
            const QString line = logger::redactUrlsInText(QStringLiteral("stream open failed url=") + b.url
                                                          + QStringLiteral(" status=404"));
            for (const QString &secret : secrets) {
                if (skeleton.contains(secret) || QStringLiteral("panel.example:8080").contains(secret))
                    continue;
                QVERIFY2(!masked.contains(secret), qPrintable(which + QStringLiteral(" -> ") + masked));
                QVERIFY2(!line.contains(secret), qPrintable(which + QStringLiteral(" -> ") + line));
            }
        }
    }

    void redactUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        // The user info before the host is replaced as one unit, so not even the presence of a
        // password shows. Harmless parameters such as action stay readable.
        QTest::newRow("player api")
            << QStringLiteral("http://a:b@p.example/player_api.php?username=U&password=P&action=x")
            << QStringLiteral("http://***@p.example/player_api.php?username=***&password=***&action=x");
        // Keys match in any case but keep their own spelling in the output; only the value is
        // replaced.
        QTest::newRow("keys in any case")
            << QStringLiteral("http://p.example/x?PassWord=1&Access_Token=2&client_secret=3&type=m3u")
            << QStringLiteral("http://p.example/x?PassWord=***&Access_Token=***&client_secret=***&type=m3u");
        // The pair stands both in the path and in the query, and both places must be masked while
        // the folder and file name remain.
        QTest::newRow("path pieces") << QStringLiteral("http://p.example/live/U/P/1.ts?username=U&password=P")
                                     << QStringLiteral("http://p.example/live/***/***/1.ts?username=***&password=***");
    }

    void redactUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        // Qualified for the same reason as in buildEndpoints: the slot has the function's name and
        // hides it.
        QCOMPARE(xtreamcodes::redactUrl(QUrl(url)).toString(), expected);
    }

    void sensitiveKeys()
    {
        // The key is kept as a plain C string so that it can double as the failure message.
        // "my_token" and "ClientSecret" show that a sensitive word at the end of a longer key
        // counts too.
        for (const char *key : {"password", "PASSWORD", "user", "pwd", "apikey", "my_token", "ClientSecret"})
            QVERIFY2(isSensitiveQueryKey(QString::fromLatin1(key)), key);
        for (const char *key : {"action", "category_id", "type", "output"})
            QVERIFY2(!isSensitiveQueryKey(QString::fromLatin1(key)), key);
    }

    // The log sanitiser and the panel client's error texts mask the same keys.
    void oneListOfSensitiveKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("sensitive");
        // Keys starting with "amp;" arise when an address was HTML-escaped: splitting
        // "a=1&amp;password=x" at the ampersand leaves "amp;password" as the key. The prefix may
        // occur more than once.
        for (const char *key : {"username", "PASSWORD", "user", "pass", "pwd", "auth", "Authorization", "apikey",
                                "api_key", "key", "sig", "token", "access_token", "refresh_token", "id_token",
                                "client_secret", "new_password", "amp;password", "amp;amp;username"})
            QTest::newRow(key) << QString::fromLatin1(key) << true;
        // "keyword" contains "key" yet must stay readable, so a simple substring search for the
        // sensitive words would not do.
        for (const char *key : {"action", "category_id", "type", "output", "page", "stream_id", "keyword", "lang"})
            QTest::newRow(key) << QString::fromLatin1(key) << false;
    }
    void oneListOfSensitiveKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, sensitive);
        QCOMPARE(logger::isSensitiveQueryKey(key), sensitive);
        QCOMPARE(xtreamcodes::isSensitiveQueryKey(key), sensitive);
        // The text v4lue occurs in none of the keys nor elsewhere in the address, so finding it in
        // the output means that the value was left unmasked.
        const QUrl url(QStringLiteral("http://h.example/x?%1=v4lue").arg(key));
        QCOMPARE(logger::redactUrl(url).contains(QLatin1String("v4lue")), !sensitive);
        QCOMPARE(xtreamcodes::redactUrl(url).toString().contains(QLatin1String("v4lue")), !sensitive);
    }

    void appendPathSplitsPieces()
    {
        const QUrl base(QStringLiteral("http://p.example/a?x=1"));
        // Outer blanks and empty pieces are dropped, so " //b//c/ " adds just b and c, and the
        // base's query stays behind the longer path.
        QCOMPARE(appendPath(base, QStringLiteral(" //b//c/ ")).toString(),
                 QStringLiteral("http://p.example/a/b/c?x=1"));
        // Appending nothing to an address without a path still yields the root slash.
        QCOMPARE(appendPath(QUrl(QStringLiteral("http://p.example")), QString()).toString(),
                 QStringLiteral("http://p.example/"));
    }
};

// Supplies a main function without a GUI application, so no display is needed. The include below
// it brings in the meta-object code, which a Q_OBJECT class declared in a source file requires.
QTEST_GUILESS_MAIN(TestEndpoints)
#include "tst_endpoints.moc"
