/*
 * Feeds JSON reply bodies to the detail mappers and checks two results for each: the mapped struct
 * and the list of issues noted on the way. Fixture tests compare a realistic reply member by
 * member, while tests with a matching _data function run small odd bodies, one per row. Each parse
 * gets its own ParseContext, which carries the options in and collects the issues, so a context
 * must not be reused between parses whose issues are compared. The last test repeats some bodies
 * with strict options and expects the first lenient issue to be thrown instead of collected.
 */
#include <QTest>

#include "mappingtest.h"
#include "xtreamcodes/mapping/channelepg.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xtreamcodes/mapping/parseerror.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

using namespace xtreamcodes;
using mappingtest::issues;
using mappingtest::summary;
using mappingtest::utcSeconds;
using mappingtest::utcText;

namespace {

// Names a mapper in a test row. The mappers return different struct types, so one column could not
// hold them directly; objectIssues turns the kind back into a call.
enum class ObjectKind {
    Account,
    VodInfo,
    SeriesInfo,
    ShortEpg,
    EpgTable
};

// Discards the mapped struct and returns only the issues. With strict options the mapper may throw
// ParseError, which passes straight through, and then no list is returned.
QList<ParseIssue> objectIssues(ObjectKind kind, const QByteArray &body, const ParseOptions &options = {})
{
    // Built afresh on each call with an empty issue list, so a lenient and a strict run of the
    // same body do not see each other's issues.
    ParseContext context{options, {}};
    // There is no default branch. A new kind without a case would leave the issue list empty, and
    // the strict test would fail on its check that the lenient run found something.
    switch (kind) {
    case ObjectKind::Account: mappingtest::parseObject(body, context, &mapGeneralInformation); break;
    case ObjectKind::VodInfo: mappingtest::parseObject(body, context, &mapVodInfo); break;
    case ObjectKind::SeriesInfo: mappingtest::parseObject(body, context, &mapSeriesInfo); break;
    case ObjectKind::ShortEpg: mappingtest::parseObject(body, context, &mapChannelEpg); break;
    case ObjectKind::EpgTable: mappingtest::parseObject(body, context, &mapChannelEpgTable); break;
    }
    return context.issues;
}

// 2024-03-01 at hh:mm UTC.
QDateTime march1(int hour, int minute = 0)
{
    // The base is midnight, so march1(7, 15) is 1709251200 + 25200 + 900 = 1709277300. The hour is
    // not limited to 23: march1(24) gives midnight at the start of 2 March.
    return utcSeconds(1709251200 + hour * 3600 + minute * 60);
}

} // namespace

// Lets the enum be used as a test data column. The macro has to stand outside any namespace and
// ahead of the first addColumn<ObjectKind>.
Q_DECLARE_METATYPE(ObjectKind)

class TestDetailMappers : public QObject {
    Q_OBJECT

private slots:
    // Maps a complete account reply and expects no issues at all, then compares its two parts
    // separately so that a failure shows which one is wrong.
    void accountReply()
    {
        ParseContext context;
        const GeneralInformation info =
            mappingtest::parseObject(MAPPING_FIXTURE("account.json"), context, &mapGeneralInformation);
        // Checked before the values, so that a key that could not be read is reported with its
        // path and not just as an unequal struct.
        QVERIFY2(context.issues.isEmpty(), qPrintable(summary(context.issues).join(u',')));

        UserInfo user;
        user.username = QStringLiteral("alice");
        user.password = QStringLiteral("secret");
        user.message = QStringLiteral("Welcome");
        user.auth = true;
        user.status = QStringLiteral("Active");
        user.exp_date = utcSeconds(1735689600);
        user.is_trial = false;
        user.active_cons = 1;
        user.created_at = utcSeconds(1600000000);
        user.max_connections = 2;
        user.allowed_output_formats = QStringList{QStringLiteral("m3u8"), QStringLiteral("ts")};
        // The expected struct starts from its defaults, so a member not assigned above is expected
        // to keep its default as far as operator== compares it.
        QCOMPARE(info.user_info, user);

        ServerInfo server;
        server.xui = true;
        server.version = QStringLiteral("1.5.12");
        server.revision = 2;
        server.url = QStringLiteral("panel.example.net");
        server.port = 8080;
        server.https_port = 0;
        server.server_protocol = QStringLiteral("http");
        server.rtmp_port = 8880;
        // The two times are one hour apart, which is the winter offset of Europe/Paris. The
        // timezone member is therefore only stored, not applied to time_now.
        server.timestamp_now = march1(12);
        server.time_now = march1(13); // the server's wall clock, read as UTC
        server.timezone = QStringLiteral("Europe/Paris");
        QCOMPARE(info.server_info, server);

        // Pins the name with its namespace, as the meta-type system reports it. Code that looks
        // types up by name would break if it changed.
        QCOMPARE(QByteArray(QMetaType::fromType<GeneralInformation>().name()),
                 QByteArray("xtreamcodes::GeneralInformation"));
    }

    // Qt Test runs accountShapes once per row. The two flags say whether each part should differ
    // from a default-constructed one, which shows that trouble in one part leaves the other
    // mapped.
    void accountShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<bool>("serverSet");
        // The unknown root key "extra" is ignored without an issue; only the absent server_info is
        // reported.
        QTest::newRow("no server_info") << QByteArray(R"({"user_info":{"auth":1},"extra":{"a":1}})")
                                        << issues({"missing_object_field $.server_info"}) << true << false;
        // A null object counts as absent and gives missing_object_field. The empty array in the
        // next row is a value of the wrong type and gives invalid_map instead.
        QTest::newRow("null user_info") << QByteArray(R"({"user_info":null,"server_info":{"port":80}})")
                                        << issues({"missing_object_field $.user_info"}) << false << true;
        QTest::newRow("array user_info") << QByteArray(R"({"user_info":[],"server_info":{"port":80}})")
                                         << issues({"invalid_map $.user_info"}) << false << true;
        QTest::newRow("neither") << QByteArray(R"({"error":"denied"})")
                                 << issues({"missing_object_field $.user_info", "missing_object_field $.server_info"})
                                 << false << false;
        // After the wrong root type is reported, mapping goes on as if the root were an empty
        // object, so both parts are reported missing as well.
        QTest::newRow("root array") << QByteArray(
            "[]") << issues({"invalid_map $", "missing_object_field $.user_info", "missing_object_field $.server_info"})
                                    << false << false;
        // A bad member does not spoil its neighbours. "443" is accepted as a number written as
        // text, so server_info still differs from its default although port is unreadable. A
        // fraction such as 1.5 has its own issue, int_truncated, and the unknown key passes
        // silently.
        QTest::newRow("odd members")
            << QByteArray(R"({"user_info":{"auth":"yes","exp_date":"null-ish","max_connections":1.5,"unknown":[]},
                              "server_info":{"port":"eighty","https_port":"443"}})")
            << issues({"invalid_bool $.user_info.auth", "invalid_datetime $.user_info.exp_date",
                       "int_truncated $.user_info.max_connections", "invalid_int $.server_info.port"})
            << true << true;
    }
    void accountShapes()
    {
        QFETCH(QByteArray, body);
        // QFETCH declares a local with the column's name, which hides the imported issues() helper
        // in this function. The rows have already built their lists with that helper.
        QFETCH(QStringList, issues);
        QFETCH(bool, userSet);
        QFETCH(bool, serverSet);
        ParseContext context;
        const GeneralInformation info = mappingtest::parseObject(body, context, &mapGeneralInformation);
        QCOMPARE(summary(context.issues), issues);
        // Compares against a default-constructed struct, so the flag tells whether anything was
        // mapped, not whether the key was present in the body.
        QCOMPARE(info.user_info != UserInfo(), userSet);
        QCOMPARE(info.server_info != ServerInfo(), serverSet);
    }

    // A bare string where a list is expected is wrapped without an issue: "ts" becomes a list
    // holding "ts". The empty server_info is also accepted, because an object without members
    // still counts as present.
    void singleOutputFormatBecomesList()
    {
        ParseContext context;
        const GeneralInformation info = mappingtest::parseObject(
            R"({"user_info":{"allowed_output_formats":"ts"},"server_info":{}})", context, &mapGeneralInformation);
        QCOMPARE(info.user_info.allowed_output_formats, QStringList{QStringLiteral("ts")});
        QVERIFY(context.issues.isEmpty());
    }

    void vodInfoReply()
    {
        ParseContext context;
        const VodInfo info = mappingtest::parseObject(MAPPING_FIXTURE("vod_info.json"), context, &mapVodInfo);
        QVERIFY2(context.issues.isEmpty(), qPrintable(summary(context.issues).join(u',')));

        VodDetails details;
        details.kinopoisk_url = QString();
        details.tmdb_id = 550;
        details.name = QStringLiteral("The Long Road");
        details.o_name = QStringLiteral("The Long Road");
        details.cover_big = QStringLiteral("http://img.example/road_big.jpg");
        details.movie_image = QStringLiteral("http://img.example/road.jpg");
        details.releaseDate = utcText("2021-06-18T00:00:00");
        // The three length members expect the same running time in their own forms: 118 minutes
        // here, 118 * 60 = 7080 in duration_secs and 01:58:00 in duration. A mix-up of units
        // between them would fail the comparison.
        details.episode_run_time = 118;
        details.youtube_trailer = QStringLiteral("xyz");
        details.director = QStringLiteral("D. Director");
        details.actors = QStringLiteral("E. Actor");
        details.cast = QStringLiteral("E. Actor, F. Actor");
        details.description = QStringLiteral("A long road.");
        details.plot = QStringLiteral("A longer road.");
        details.age = QStringLiteral("16+");
        details.mpaa_rating = QStringLiteral("PG-13");
        details.rating_count_kinopoisk = 0;
        details.country = QStringLiteral("France");
        details.genre = QStringLiteral("Drama");
        details.backdrop_path = QStringList{QStringLiteral("http://img.example/b1.jpg")};
        details.duration_secs = 7080;
        details.duration = QStringLiteral("01:58:00");
        details.bitrate = 5200;
        details.rating = 7.4;
        details.subtitles = QStringList{QStringLiteral("en")};
        QCOMPARE(info.info, details);

        VodMovieData movie;
        movie.stream_id = 2001;
        movie.name = QStringLiteral("The Long Road");
        movie.title = QStringLiteral("The Long Road");
        movie.year = QStringLiteral("2021");
        movie.added = utcSeconds(1700000000);
        movie.category_id = 30;
        movie.category_ids = QList<int>{30};
        movie.container_extension = QStringLiteral("mkv");
        movie.custom_sid = QString();
        movie.direct_source = QString();
        QCOMPARE(info.movie_data, movie);
    }

    // There is no column for the info part, because in these rows it must stay at its defaults;
    // vodInfoShapes checks that directly.
    void vodInfoShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<bool>("movieSet");
        // An empty array is not taken as an empty object. It is reported, and movie_data is still
        // mapped afterwards.
        QTest::newRow("info empty array")
            << QByteArray(R"({"info":[],"movie_data":{"stream_id":1}})") << issues({"invalid_map $.info"}) << true;
        QTest::newRow("neither") << QByteArray("{}")
                                 << issues({"missing_object_field $.info", "missing_object_field $.movie_data"})
                                 << false;
        // The null release_date is passed over and "soon" is read from releasedate. The issue path
        // names the member, releaseDate, and not the key that was found in the body. With
        // stream_id unreadable too, the movie part stays at its defaults, hence false.
        QTest::newRow("bad release date")
            << QByteArray(R"({"info":{"releasedate":"soon","release_date":null},"movie_data":{"stream_id":"x"}})")
            << issues({"invalid_datetime $.info.releaseDate", "invalid_int $.movie_data.stream_id"}) << false;
    }
    void vodInfoShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, issues);
        QFETCH(bool, movieSet);
        ParseContext context;
        const VodInfo info = mappingtest::parseObject(body, context, &mapVodInfo);
        QCOMPARE(summary(context.issues), issues);
        QCOMPARE(info.info, VodDetails());
        QCOMPARE(info.movie_data != VodMovieData(), movieSet);
    }

    void seriesInfoReply()
    {
        ParseContext context;
        const SeriesInfo info = mappingtest::parseObject(MAPPING_FIXTURE("series_info.json"), context, &mapSeriesInfo);
        // This fixture contains faults on purpose, and the lenient parse must get past all of
        // them. In these paths the part after episodes is the season key and the bracket is a
        // position from zero, so 1[1] is the second episode of season "1".
        QCOMPARE(
            summary(context.issues),
            issues({"invalid_map $.episodes.1[1].info", "map_values_list_normalized $.episodes.2",
                    "int_truncated $.episodes.2[0].info.duration_secs", "invalid_map $.episodes.2[0].info.video"}));

        // QVERIFY leaves the test function on failure, so the optional is known to hold a list
        // before it is dereferenced below.
        QVERIFY(info.seasons);
        QCOMPARE(info.seasons->size(), 2);
        Season first;
        first.air_date = utcText("2020-05-01T00:00:00");
        first.episode_count = 2;
        first.id = 11;
        first.name = QStringLiteral("Season 1");
        first.overview = QString();
        first.season_number = 1;
        first.vote_average = 7.5;
        first.cover = QStringLiteral("http://img.example/s1.jpg");
        first.cover_big = QStringLiteral("http://img.example/s1b.jpg");
        QCOMPARE(info.seasons->at(0), first);
        QVERIFY(!info.seasons->at(1).air_date);
        QCOMPARE(info.seasons->at(1).id, 12);
        QCOMPARE(info.seasons->at(1).season_number, 2);
        QCOMPARE(info.seasons->at(1).vote_average, 0.0);

        QCOMPARE(info.info.name, QStringLiteral("Harbour Lights"));
        QCOMPARE(info.info.releaseDate, utcText("2020-05-01T00:00:00"));
        QCOMPARE(info.info.rating, 8.0);
        QCOMPARE(info.info.backdrop_path->size(), 2);
        QCOMPARE(info.info.category_ids, QList<int>{40});

        QVERIFY(info.episodes);
        const QHash<QString, QList<Episode>> &episodes = *info.episodes;
        QCOMPARE(episodes.size(), 3);
        QCOMPARE(episodes.value(QStringLiteral("1")).size(), 2);
        QCOMPARE(episodes.value(QStringLiteral("2")).size(), 1);
        // The key has to be checked first. QHash::value returns an empty list for an unknown key
        // too, so the isEmpty check alone would pass if season "3" had been dropped.
        QVERIFY(episodes.contains(QStringLiteral("3")));
        QVERIFY(episodes.value(QStringLiteral("3")).isEmpty());

        Episode pilot;
        pilot.id = 5001;
        pilot.episode_num = 1;
        pilot.title = QStringLiteral("Pilot");
        pilot.container_extension = QStringLiteral("mkv");
        pilot.info.tmdb_id = 123;
        pilot.info.releaseDate = utcText("2020-05-01T00:00:00");
        pilot.info.plot = QStringLiteral("It begins.");
        pilot.info.duration_secs = 2700;
        pilot.info.duration = QStringLiteral("00:45:00");
        pilot.info.movie_image = QStringLiteral("http://img.example/e1.jpg");
        pilot.info.bitrate = 4500;
        pilot.info.rating = 7.9;
        pilot.info.season = 1;
        pilot.info.video = {1920, 1080};
        pilot.subtitles = QStringList(); // its own, not those of its info
        pilot.custom_sid = QString();
        pilot.added = utcSeconds(1700000000);
        pilot.season = 1;
        pilot.direct_source = QString();
        QCOMPARE(episodes.value(QStringLiteral("1")).at(0), pilot);

        // This is the episode whose info was reported as invalid_map. Its details fall back to
        // defaults while the members beside info are still read.
        const Episode second = episodes.value(QStringLiteral("1")).at(1);
        QCOMPARE(second.id, 5002);
        QCOMPARE(second.title, QStringLiteral("Second"));
        QCOMPARE(second.info, EpisodeDetails());
        QCOMPARE(second.custom_sid, QStringLiteral("12"));
        QCOMPARE(second.season, 1);

        // Season "2" arrived as an object whose values are the episodes, and was turned into a
        // list. Within its info, the truncated duration is kept as 1800 and only the unreadable
        // video part is reset.
        const Episode back = episodes.value(QStringLiteral("2")).at(0);
        QCOMPARE(back.id, 5003);
        QCOMPARE(back.container_extension, QStringLiteral(".mkv"));
        QCOMPARE(back.info.duration_secs, 1800);
        QCOMPARE(back.info.video, EpisodeDetails::Video());

        QCOMPARE(QByteArray(QMetaType::fromType<Episode>().name()), QByteArray("xtreamcodes::Episode"));
    }

    // seasonKeys and episodeCounts run in parallel: the first count belongs to the first key in
    // sorted order, and so on.
    void seriesInfoShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<QStringList>("seasonKeys");
        QTest::addColumn<QList<int>>("episodeCounts"); // per sorted season key
        // Seasons and episodes may be absent without an issue, unlike info, whose absence is
        // reported in a later row.
        QTest::newRow("only info") << QByteArray(R"({"info":{}})") << QStringList() << QStringList() << QList<int>();
        // The episodes container must be an object keyed by season, so an array is refused as a
        // whole and its episode is lost. A single season is more lenient, as the rows below show.
        QTest::newRow("episodes as array") << QByteArray(R"({"info":{},"seasons":[{"id":1}],"episodes":[{"id":1}]})")
                                           << issues({"invalid_map $.episodes"}) << QStringList() << QList<int>();
        QTest::newRow("seasons scalar") << QByteArray(R"({"info":{},"seasons":"none"})")
                                        << issues({"invalid_list $.seasons"}) << QStringList() << QList<int>();
        QTest::newRow("info missing") << QByteArray(R"({"episodes":{"1":[{"id":1}]}})")
                                      << issues({"missing_object_field $.info"}) << QStringList{QStringLiteral("1")}
                                      << QList<int>{1};
        QTest::newRow("info text") << QByteArray(R"({"info":"n/a"})") << issues({"invalid_map $.info"}) << QStringList()
                                   << QList<int>();
        // A season with an empty list keeps its key and a count of 0, and is no reason for an
        // issue.
        QTest::newRow("second season empty")
            << QByteArray(R"({"info":{},"episodes":{"1":[{"id":1},{"id":2}],"2":[]}})") << QStringList()
            << QStringList{QStringLiteral("1"), QStringLiteral("2")} << QList<int>{2, 0};
        // An object with plain values is taken as one episode and wrapped in a list. That differs
        // from an object whose values are themselves episodes, which is reported as
        // map_values_list_normalized.
        QTest::newRow("season single object") << QByteArray(R"({"info":{},"episodes":{"1":{"id":1,"title":"Only"}}})")
                                              << issues({"single_object_list_normalized $.episodes.1"})
                                              << QStringList{QStringLiteral("1")} << QList<int>{1};
        // An empty object also counts as one element, so the season holds one episode and not
        // zero.
        QTest::newRow("season empty object") << QByteArray(R"({"info":{},"episodes":{"4":{}}})")
                                             << issues({"single_object_list_normalized $.episodes.4"})
                                             << QStringList{QStringLiteral("4")} << QList<int>{1};
        // A number is reported and a null is not, but both seasons stay in the hash with no
        // episodes.
        QTest::newRow("season scalar") << QByteArray(R"({"info":{},"episodes":{"1":5,"2":null}})")
                                       << issues({"invalid_list $.episodes.1"})
                                       << QStringList{QStringLiteral("1"), QStringLiteral("2")} << QList<int>{0, 0};
        // The two empty episodes before it still count, so the third one is addressed as K[2], and
        // nested members extend that same path.
        QTest::newRow("third episode path")
            << QByteArray(R"({"info":{},"episodes":{"K":[{},{},{"id":"x","info":{"bitrate":"y","video":5}}]}})")
            << issues({"invalid_int $.episodes.K[2].id", "invalid_int $.episodes.K[2].info.bitrate",
                       "invalid_map $.episodes.K[2].info.video"})
            << QStringList{QStringLiteral("K")} << QList<int>{3};
        // Issues follow the mapper's order of members and not that of the body: "added" comes
        // first in the JSON but is reported last. The two release date keys hold different dates,
        // which gives the alias conflict.
        QTest::newRow("episode issue order")
            << QByteArray(R"({"info":{},"episodes":{"1":[{"added":"x","title":[],"info":
                  {"release_date":"2020-01-01","releaseDate":"2020-02-02","tmdb_id":"t","video":{"width":"w"}}}]}})")
            << issues({"invalid_string $.episodes.1[0].title", "alias_conflict $.episodes.1[0].info.releaseDate",
                       "invalid_int $.episodes.1[0].info.tmdb_id", "invalid_int $.episodes.1[0].info.video.width",
                       "invalid_datetime $.episodes.1[0].added"})
            << QStringList{QStringLiteral("1")} << QList<int>{1};
    }
    void seriesInfoShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, issues);
        QFETCH(QStringList, seasonKeys);
        QFETCH(QList<int>, episodeCounts);
        ParseContext context;
        const SeriesInfo info = mappingtest::parseObject(body, context, &mapSeriesInfo);
        QCOMPARE(summary(context.issues), issues);
        // Both containers must hold a value even when their key is absent or unusable, so a caller
        // sees an empty container and not an empty optional.
        QVERIFY(info.seasons.has_value());
        QVERIFY(info.episodes.has_value());
        // QHash gives its keys in no fixed order. Sorting them makes the comparison repeatable and
        // also sets the order in which the counts are gathered.
        QStringList keys = info.episodes->keys();
        keys.sort();
        QCOMPARE(keys, seasonKeys);
        QList<int> counts;
        for (const QString &key : keys)
            counts.append(int(info.episodes->value(key).size()));
        QCOMPARE(counts, episodeCounts);
    }

    void shortEpgReply()
    {
        ParseContext context;
        const ChannelEpg epg = mappingtest::parseObject(MAPPING_FIXTURE("short_epg.json"), context, &mapChannelEpg);
        QCOMPARE(summary(context.issues),
                 issues({"alias_conflict $.epg_listings[0].stop_timestamp", "alias_conflict $.epg_listings[2].stop"}));
        // The comparison above leaves the function if the list differs, so index 0 exists here.
        // The message names the key whose value won.
        QCOMPARE(context.issues[0].message, QStringLiteral("Conflicting alias values detected. \"end\" was chosen."));
        QVERIFY(epg.epg_listings);
        QCOMPARE(epg.epg_listings->size(), 3);

        EpgListing first;
        first.id = 9001;
        first.epg_id = 77;
        first.title = QStringLiteral("TW9ybmluZyBOZXdz"); // kept as the panel sent it
        first.lang = QStringLiteral("en");
        first.start = march1(6);
        first.end = march1(7);
        first.description = QStringLiteral("SGVhZGxpbmVzLg==");
        first.channel_id = QStringLiteral("news.one");
        first.start_timestamp = march1(6);
        first.stop_timestamp = march1(7);
        first.stop = march1(7);
        QCOMPARE(epg.epg_listings->at(0), first);

        // The end of this listing must appear alike in all three end members, without a conflict.
        const EpgListing &second = epg.epg_listings->at(1);
        QCOMPARE(second.end, march1(7, 15));
        QCOMPARE(second.stop, march1(7, 15));
        QCOMPARE(second.stop_timestamp, march1(7, 15));
        QCOMPARE(second.lang, QString());

        // Here end and stop really differ, midnight against 23:55. Each member keeps its own
        // value, and the disagreement is reported on stop.
        const EpgListing &third = epg.epg_listings->at(2);
        QCOMPARE(third.end, march1(24));
        QCOMPARE(third.stop, march1(23, 55));
        QVERIFY(!third.stop_timestamp);
        QVERIFY(!third.epg_id);
    }

    // Each row is the JSON of one listing; epgEnds wraps it in a guide. The expected times are
    // QVariants so that an empty one can stand for a time that was not set.
    void epgEnds_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QVariant>("end");
        QTest::addColumn<QVariant>("stop");
        QTest::addColumn<QStringList>("issues");
        // Times are compared as milliseconds since the epoch, so march1(7) becomes 1709276400000,
        // the same instant as the 1709276400 seconds used in the rows.
        const QVariant seven = QVariant::fromValue(march1(7).toMSecsSinceEpoch());
        const QVariant eight = QVariant::fromValue(march1(8).toMSecsSinceEpoch());
        // With a single end key present, both end and stop take their value from it.
        QTest::newRow("only stop_timestamp")
            << QByteArray(R"({"stop_timestamp":1709276400})") << seven << seven << QStringList();
        // Each member prefers the key of its own name, so both values survive and one conflict is
        // reported, on stop.
        QTest::newRow("end and stop differ")
            << QByteArray(R"({"end":"2024-03-01 07:00:00","stop":"2024-03-01 08:00:00"})") << seven << eight
            << issues({"alias_conflict $.epg_listings[0].stop"});
        // An unreadable end does not fall back to the readable stop: the first key with a value is
        // chosen before it is parsed. The two texts differ, so the conflict is reported as well,
        // ahead of the date error.
        QTest::newRow("unreadable end") << QByteArray(R"({"end":"later","stop":"2024-03-01 08:00:00"})") << QVariant()
                                        << eight
                                        << issues({"alias_conflict $.epg_listings[0].stop",
                                                   "invalid_datetime $.epg_listings[0].end"});
        // Both members read the same text, so one bad value gives two issues, one for each member.
        QTest::newRow("unreadable stop only")
            << QByteArray(R"({"stop":"later"})") << QVariant() << QVariant()
            << issues({"invalid_datetime $.epg_listings[0].end", "invalid_datetime $.epg_listings[0].stop"});
        // A null is skipped when a key is chosen, so end takes the value of stop and there is no
        // conflict. Epoch seconds are accepted as text too.
        QTest::newRow("null end") << QByteArray(R"({"end":null,"stop":"1709276400"})") << seven << seven
                                  << QStringList();
    }
    void epgEnds()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QVariant, end);
        QFETCH(QVariant, stop);
        QFETCH(QStringList, issues);
        ParseContext context;
        // Wrapping the row as the only element is what makes the expected paths start with
        // $.epg_listings[0].
        const ChannelEpg epg =
            mappingtest::parseObject("{\"epg_listings\":[" + listing + "]}", context, &mapChannelEpg);
        QCOMPARE(epg.epg_listings->size(), 1);
        QCOMPARE(mappingtest::asVariant(epg.epg_listings->at(0).end), end);
        QCOMPARE(mappingtest::asVariant(epg.epg_listings->at(0).stop), stop);
        QCOMPARE(summary(context.issues), issues);
    }

    void epgTableReply()
    {
        ParseContext context;
        const ChannelEpgTable table =
            mappingtest::parseObject(MAPPING_FIXTURE("epg_table.json"), context, &mapChannelEpgTable);
        // One unreadable flag costs only that flag; now_playing of the same listing is still
        // checked below.
        QCOMPARE(summary(context.issues), issues({"invalid_bool $.epg_listings[2].has_archive"}));
        QCOMPARE(table.epg_listings->size(), 3);

        EpgTableListing first;
        first.id = 9101;
        first.epg_id = 77;
        first.title = QStringLiteral("TW9ybmluZyBOZXdz");
        first.lang = QStringLiteral("en");
        first.start = march1(6);
        first.end = march1(7); // from stop_timestamp, the only end key
        first.description = QStringLiteral("SGVhZGxpbmVzLg==");
        first.channel_id = QStringLiteral("news.one");
        first.start_timestamp = march1(6);
        first.stop_timestamp = march1(7);
        first.now_playing = false;
        first.has_archive = true;
        QCOMPARE(table.epg_listings->at(0), first);

        QCOMPARE(table.epg_listings->at(1).end, march1(7, 15));
        QCOMPARE(table.epg_listings->at(1).now_playing, true);
        QCOMPARE(table.epg_listings->at(1).has_archive, false);
        QCOMPARE(table.epg_listings->at(2).now_playing, true);
        QVERIFY(!table.epg_listings->at(2).has_archive);
    }

    // The rows serve both guide mappers, which must agree on the number of listings and on the
    // issues for the same body.
    void guideShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("issues");
        QTest::newRow("no listings") << QByteArray("{}") << 0 << QStringList();
        QTest::newRow("null listings") << QByteArray(R"({"epg_listings":null})") << 0 << QStringList();
        QTest::newRow("text listings") << QByteArray(R"({"epg_listings":"none"})") << 0
                                       << issues({"invalid_list $.epg_listings"});
        // Only the wrong root type is reported. Absent listings are no issue, so nothing follows
        // it, unlike the account reply with an array as its root.
        QTest::newRow("root array") << QByteArray("[]") << 0 << issues({"invalid_map $"});
        QTest::newRow("keyed listings") << QByteArray(R"({"epg_listings":{"a":{"id":1},"b":{"id":2}}})") << 2
                                        << issues({"map_values_list_normalized $.epg_listings"});
        // An element that is not an object is left out of the list and not replaced by a default
        // listing, so the count is 1. The path still uses its position in the body.
        QTest::newRow("bad element") << QByteArray(R"({"epg_listings":[1,{"id":1}]})") << 1
                                     << issues({"invalid_map $.epg_listings[0]"});
    }
    void guideShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(QStringList, issues);
        // Each mapper has its own context; with a shared one the second list would also contain
        // the issues of the first.
        ParseContext shortContext;
        const ChannelEpg epg = mappingtest::parseObject(body, shortContext, &mapChannelEpg);
        QVERIFY(epg.epg_listings.has_value());
        QCOMPARE(epg.epg_listings->size(), count);
        QCOMPARE(summary(shortContext.issues), issues);
        ParseContext tableContext;
        const ChannelEpgTable table = mappingtest::parseObject(body, tableContext, &mapChannelEpgTable);
        QVERIFY(table.epg_listings.has_value());
        QCOMPARE(table.epg_listings->size(), count);
        QCOMPARE(summary(tableContext.issues), issues);
    }

    // Several bodies have more than one fault or part, and path names the place where a strict
    // parse must stop.
    void strictObjectFailsAtFirstIssue_data()
    {
        QTest::addColumn<ObjectKind>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::newRow("account without objects")
            << ObjectKind::Account << QByteArray("{}") << QStringLiteral("$.user_info");
        // The missing info is reported ahead of anything in movie_data, even though movie_data is
        // the part present in the body.
        QTest::newRow("vod info without info")
            << ObjectKind::VodInfo << QByteArray(R"({"movie_data":{"name":1}})") << QStringLiteral("$.info");
        QTest::newRow("series episode") << ObjectKind::SeriesInfo
                                        << QByteArray(R"({"info":{},"episodes":{"1":[{"id":"x"}]}})")
                                        << QStringLiteral("$.episodes.1[0].id");
        QTest::newRow("guide table flag")
            << ObjectKind::EpgTable << QByteArray(R"({"epg_listings":[{"has_archive":2}]})")
            << QStringLiteral("$.epg_listings[0].has_archive");
        QTest::newRow("short guide conflict")
            << ObjectKind::ShortEpg << QByteArray(R"({"epg_listings":[{"end":"1","stop":"2"}]})")
            << QStringLiteral("$.epg_listings[0].stop");
    }
    void strictObjectFailsAtFirstIssue()
    {
        QFETCH(ObjectKind, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        // The lenient run supplies the expected error: its first issue must be the very one that
        // the strict run throws.
        const QList<ParseIssue> lenient = objectIssues(kind, body);
        QVERIFY(!lenient.isEmpty());
        try {
            objectIssues(kind, body, mappingtest::strictOptions());
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and does not pass as a ParseError.
            QFAIL("strict parse did not throw");
        } catch (const ParseError &error) {
            QCOMPARE(error.issue.path, path);
            QCOMPARE(error.issue, lenient[0]);
            // The exception's text is the issue message encoded as UTF-8, so it has to be decoded
            // that way before comparing.
            QCOMPARE(QString::fromUtf8(error.what()), lenient[0].message);
        }
    }
};

// Provides a main() with a QCoreApplication, so no display is needed. The moc file included after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDetailMappers)
#include "tst_detailmappers.moc"
