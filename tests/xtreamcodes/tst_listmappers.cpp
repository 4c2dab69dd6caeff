/*
 * Checks how JSON list replies become typed records for categories, live streams, films and
 * series. The body is decoded, its root is brought into the shape of a list of objects, and a
 * mapper turns each object into a record whose absent fields stay unset. Problems are collected in
 * a ParseContext on the way, or thrown as a ParseError when strict options are set. A context
 * gathers issues for as long as it lives, so each parse gets a fresh one. There is also a route
 * that maps straight from the bytes, and the last test compares it with the document route, body
 * by body.
 */
#include <QTest>

#include "mappingtest.h"
#include "xtreamcodes/mapping/category.h"
#include "xtreamcodes/mapping/livestreamitem.h"
#include "xtreamcodes/mapping/parseerror.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

using namespace xtreamcodes;
using mappingtest::issues;
using mappingtest::summary;
using mappingtest::utcSeconds;
using mappingtest::utcText;

namespace {

// Lets a data row name the mapper to run, since the mappers return lists of different record types
// and cannot share one column.
enum class ListKind {
    Categories,
    Live,
    Vod,
    Series
};

// Maps a list reply of the given kind and returns only the issues.
QList<ParseIssue> listIssues(ListKind kind, const QByteArray &body, const ParseOptions &options = {})
{
    ParseContext context{options, {}};
    // There is no default branch, so a compiler can warn when a kind is added without its case.
    switch (kind) {
    case ListKind::Categories: mappingtest::parseList(body, context, &mapCategories); break;
    case ListKind::Live: mappingtest::parseList(body, context, &mapLiveStreamItems); break;
    case ListKind::Vod: mappingtest::parseList(body, context, &mapVodItems); break;
    case ListKind::Series: mappingtest::parseList(body, context, &mapSeriesItems); break;
    }
    // Reached only if nothing was thrown; with strict options an issue leaves through a ParseError
    // instead.
    return context.issues;
}

} // namespace

// Registers the enum for use as a QTest column. The macro has to stand outside any namespace and
// after the enum's definition.
Q_DECLARE_METATYPE(ListKind)

class TestListMappers : public QObject {
    Q_OBJECT

private slots:
    void categoriesReply()
    {
        ParseContext context;
        const QList<Category> categories =
            mappingtest::parseList(MAPPING_FIXTURE("categories.json"), context, &mapCategories);
        QCOMPARE(categories.size(), 3);
        // The third field is optional: 0 is a value that was sent, while the last category below
        // has none at all.
        QCOMPARE(categories[0], (Category{12, QStringLiteral("News"), 0}));
        QCOMPARE(categories[1], (Category{13, QStringLiteral("Sport"), 0}));
        QCOMPARE(categories[2], (Category{14, QStringLiteral("2024"), std::nullopt}));
        // The null element is left out silently; the text is reported at its JSON position.
        QCOMPARE(summary(context.issues), issues({"invalid_map $[4]"}));
    }

    // Covers root shapes other than a plain array of objects, together with the note that each
    // normalisation leaves behind.
    void categoryShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("issues");
        QTest::newRow("empty array") << QByteArray("[]") << 0 << QStringList();
        // A lone record in place of an array is wrapped into a list of one, and the change is
        // reported at the root.
        QTest::newRow("single object") << QByteArray(R"({"category_id":"1","category_name":"All"})") << 1
                                       << issues({"single_object_list_normalized $"});
        // When the root's values are themselves objects, those values become the records and the
        // keys 5 and 6 are dropped. The code differs from that of a lone record, so the two
        // repairs can be told apart.
        QTest::newRow("keyed by id") << QByteArray(R"({"5":{"category_id":5},"6":{"category_id":6}})") << 2
                                     << issues({"map_values_list_normalized $"});
        // A field of the wrong type costs only that field: both records are still counted, and the
        // issue points at the second one.
        QTest::newRow("name as object") << QByteArray(R"([{"category_id":1},{"category_name":{"en":"x"}}])") << 2
                                        << issues({"invalid_string $[1].category_name"});
    }
    void categoryShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        // This local list hides the helper function of the same name, so the comparison below uses
        // the fetched value directly.
        QFETCH(QStringList, issues);
        ParseContext context;
        QCOMPARE(mappingtest::parseList(body, context, &mapCategories).size(), count);
        QCOMPARE(summary(context.issues), issues);
    }

    void notJsonGivesEmptyListAndOneIssue()
    {
        ParseContext context;
        // Has to be announced before the parse. It also makes the warning compulsory, because
        // QTest fails the slot if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^json decode failed")));
        QVERIFY(mappingtest::parseList(QByteArray("<html>Forbidden</html>"), context, &mapCategories).isEmpty());
        QCOMPARE(summary(context.issues), issues({"invalid_json $"}));
    }

    void liveStreamsReply()
    {
        ParseContext context;
        const QList<LiveStreamItem> items =
            mappingtest::parseList(MAPPING_FIXTURE("live_streams.json"), context, &mapLiveStreamItems);
        QCOMPARE(items.size(), 3);

        // The whole expected record is built up so that one comparison also covers the fields not
        // set here, which must be unset in the mapped record.
        LiveStreamItem first;
        first.num = 1;
        first.name = QStringLiteral("News One HD");
        first.stream_type = QStringLiteral("live");
        first.stream_id = 1001;
        first.stream_icon = QStringLiteral("http://img.example/news.png");
        first.epg_channel_id = QStringLiteral("news.one");
        first.added = utcSeconds(1700000000);
        first.tv_archive = 1;
        // A null QString equals an empty one, so the comparison checks that the text is empty and
        // not which of the two it is.
        first.direct_source = QString(); // an empty text stays set
        first.tv_archive_duration = 7;
        first.category_id = 12;
        first.category_ids = QList<int>{12};
        first.custom_sid = QString(); // text, and an empty text stays set
        QCOMPARE(items[0], first);
        // An optional that holds an empty text differs from an unset one; this states outright
        // that the empty text counts as sent.
        QVERIFY(items[0].direct_source.has_value());
        QVERIFY(items[0].custom_sid.has_value());

        QCOMPARE(items[1].num, 2);
        QCOMPARE(items[1].stream_id, 1002);
        // Negating the optional tests whether it is unset, not whether the text is empty.
        QVERIFY(!items[1].stream_icon);
        QCOMPARE(items[1].custom_sid, QStringLiteral(":0:1:2"));
        QCOMPARE(items[1].added, utcSeconds(1700000100));
        QCOMPARE(items[1].category_ids, QList<int>({13, 14}));
        QCOMPARE(items[1].direct_source, QStringLiteral("http://direct.example/sport2.m3u8"));

        QCOMPARE(items[2].num, 3);
        QCOMPARE(items[2].name, QStringLiteral("404"));
        QCOMPARE(items[2].added, utcSeconds(1700000000));
        QVERIFY(!items[2].category_id);
        QCOMPARE(items[2].category_ids, QList<int>{15});
        QCOMPARE(items[2].tv_archive, 1);
        QVERIFY(!items[2].tv_archive_duration);

        // The two codes differ in their effect: after int_truncated the number is kept, as num is
        // 3 above, whereas invalid_int leaves the field unset.
        QCOMPARE(summary(context.issues), issues({"int_truncated $[2].num", "invalid_int $[2].tv_archive_duration"}));
    }

    // Panels put satellite service references, numbers or nothing there: the
    // value is kept as text, as for movies, and never fails a list.
    void liveCustomSidIsText_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The column holds an optional, so that a row can tell a text that was sent but empty from
        // no text at all.
        QTest::addColumn<std::optional<QString>>("sid");

        QTest::newRow("service reference")
            << QByteArray(R"([{"stream_id":1,"custom_sid":":0:1:12C4:7E9:2:11A0000:0:0:0:"}])")
            << std::optional<QString>(QStringLiteral(":0:1:12C4:7E9:2:11A0000:0:0:0:"));
        QTest::newRow("number") << QByteArray(R"([{"stream_id":1,"custom_sid":7}])")
                                << std::optional<QString>(QStringLiteral("7"));
        // Going through an integer would turn 0070 into 70, so this row proves that the characters
        // are taken over as they are.
        QTest::newRow("digits with leading zero")
            << QByteArray(R"([{"stream_id":1,"custom_sid":"0070"}])") << std::optional<QString>(QStringLiteral("0070"));
        QTest::newRow("empty text") << QByteArray(R"([{"stream_id":1,"custom_sid":""}])")
                                    << std::optional<QString>(QString());
        // A JSON null leaves the field unset, in contrast to the empty text in the row before.
        QTest::newRow("null") << QByteArray(R"([{"stream_id":1,"custom_sid":null}])") << std::optional<QString>();
    }
    void liveCustomSidIsText()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, sid);
        // Strict options throw on an issue, so passing under both settings shows that turning a
        // number into text is not treated as a problem.
        for (const ParseOptions &options : {ParseOptions(), mappingtest::strictOptions()}) {
            ParseContext context{options, {}};
            // Uses the route that maps directly from the body, where the other reply tests decode
            // the document first.
            const QList<LiveStreamItem> items = mapLiveStreamItemsJson(body, context, QStringLiteral("$"));
            QCOMPARE(items.size(), 1);
            QCOMPARE(items[0].custom_sid, sid);
            QCOMPARE(items[0].stream_id, 1);
            QVERIFY(context.issues.isEmpty());
        }
    }

    // One byte that is not UTF-8 in an 8,000-channel list costs one letter of
    // one name, not the list: the reply is read with U+FFFD in its place,
    // and the issue says where the first such byte stands.
    void liveListNotUtf8IsKept()
    {
        // Two hundred sound records come first, so the bad bytes stand deep in the body and the
        // test can tell whether the earlier records survive.
        QByteArray body = "[";
        for (int i = 1; i <= 200; ++i)
            body += "{\"stream_id\":" + QByteArray::number(i) + ",\"name\":\"Channel " + QByteArray::number(i) + "\"},";
        // The byte E9 is an accented e in Latin-1, but in UTF-8 it announces a longer sequence
        // that the following letter or blank does not continue.
        body += "{\"stream_id\":201,\"name\":\"T\xe9l\xe9 1\"}]";
        // Finds the first of the two bad bytes; the issue is expected to carry this offset.
        const qint64 offset = body.indexOf('\xe9');

        ParseContext context;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^json body not utf-8")));
        const QList<LiveStreamItem> items = mapLiveStreamItemsJson(body, context, QStringLiteral("$"));
        QCOMPARE(items.size(), 201);
        // Each bad byte is replaced by one U+FFFD, and the letters around it stay.
        QCOMPARE(items.last().name, QStringLiteral("T\uFFFDl\uFFFD 1"));
        QCOMPARE(items.first().name, QStringLiteral("Channel 1"));
        // Two bad bytes still give a single issue, reported for the body as a whole and not for
        // the field.
        QCOMPARE(summary(context.issues), issues({"invalid_utf8 $"}));
        // The variant holds a qint64, the byte position in the raw body before any replacement.
        QCOMPARE(context.issues[0].value, QVariant(offset));
    }

    void liveStreamEdgeCases()
    {
        ParseContext context;
        // Four objects that stretch the rules: number and text ids mixed, a fraction, a bare
        // number for a list, an empty object, and an unknown key beside a bad number.
        const QList<LiveStreamItem> items = mappingtest::parseList(
            R"([{"num":5,"name":"A","stream_id":"77","category_ids":[3,"4",null]},
                {"stream_id":12.5,"category_ids":9},{},{"unknown":1,"num":"x"}])",
            context, &mapLiveStreamItems);
        QCOMPARE(items.size(), 4);
        LiveStreamItem expected;
        expected.num = 5;
        expected.name = QStringLiteral("A");
        expected.stream_id = 77;
        // The text "4" is converted and the null is passed over without an issue.
        expected.category_ids = QList<int>{3, 4};
        QCOMPARE(items[0], expected);
        // The fraction is cut off, not rounded: 12.5 becomes 12, and the loss is reported as
        // int_truncated.
        QCOMPARE(items[1].stream_id, 12);
        // A single number where a list is expected becomes a list of one, without an issue.
        QCOMPARE(items[1].category_ids, QList<int>{9});
        // An empty object still yields a record, equal to a freshly made one with nothing set.
        QCOMPARE(items[2], LiveStreamItem());
        // The unknown key in the last object raises no issue; only its unreadable num does.
        QCOMPARE(summary(context.issues), issues({"int_truncated $[1].stream_id", "invalid_int $[3].num"}));
    }

    void vodStreamsReply()
    {
        ParseContext context;
        const QList<VodItem> items = mappingtest::parseList(MAPPING_FIXTURE("vod_streams.json"), context, &mapVodItems);
        QCOMPARE(items.size(), 3);

        VodItem first;
        first.stream_id = 2001;
        first.num = 1;
        first.name = QStringLiteral("The Long Road");
        first.title = QStringLiteral("The Long Road");
        first.year = QStringLiteral("2021");
        first.stream_type = QStringLiteral("movie");
        first.stream_icon = QStringLiteral("http://img.example/road.jpg");
        first.rating = 7.4;
        first.rating_5based = 3.7;
        first.added = utcSeconds(1700000000);
        first.category_id = 30;
        first.category_ids = QList<int>{30};
        first.container_extension = QStringLiteral("mkv");
        first.custom_sid = QStringLiteral("7"); // text in movie records
        first.direct_source = QString();
        QCOMPARE(items[0], first);

        QCOMPARE(items[1].year, QStringLiteral("2019"));
        // An unset rating and a rating of 0.0 are different results, so the two fields are tested
        // in different ways.
        QVERIFY(!items[1].rating);
        QCOMPARE(items[1].rating_5based, 0.0);
        QVERIFY(!items[1].added);
        QCOMPARE(items[1].category_ids, QList<int>());
        // The list was sent but holds nothing, which is kept apart from a list that was not sent.
        QVERIFY(items[1].category_ids.has_value());
        QCOMPARE(items[1].custom_sid, QString());
        QVERIFY(items[1].custom_sid.has_value());
        QVERIFY(!items[1].direct_source);

        // Kept although it has no id.
        QVERIFY(!items[2].stream_id);
        QCOMPARE(items[2].name, QStringLiteral("No Id Film"));
        // The second entry of the source array could not be read. It is left out and reported as
        // category_ids[1], while the other entry is kept.
        QCOMPARE(items[2].category_ids, QList<int>{31});

        QCOMPARE(summary(context.issues), issues({"invalid_double $[2].rating", "invalid_datetime $[2].added",
                                                  "invalid_int $[2].category_ids[1]"}));
    }

    void seriesListReply()
    {
        ParseContext context;
        const QList<SeriesItem> items =
            mappingtest::parseList(MAPPING_FIXTURE("series_list.json"), context, &mapSeriesItems);
        QCOMPARE(items.size(), 3);

        SeriesItem first;
        first.num = 1;
        first.name = QStringLiteral("Harbour Lights");
        first.title = QStringLiteral("Harbour Lights");
        first.year = QStringLiteral("2020");
        first.stream_type = QStringLiteral("series");
        first.series_id = 301;
        first.cover = QStringLiteral("http://img.example/hl.jpg");
        first.plot = QStringLiteral("A town by the sea.");
        first.cast = QStringLiteral("A. Actor, B. Actor");
        first.director = QStringLiteral("C. Director");
        first.genre = QStringLiteral("Drama");
        first.releaseDate = utcText("2020-05-01T00:00:00");
        first.last_modified = utcSeconds(1700000000);
        first.rating = 8.1;
        first.rating_5based = 4.05;
        first.backdrop_path = QStringList{QStringLiteral("http://img.example/hl1.jpg")};
        first.youtube_trailer = QStringLiteral("abc123");
        first.episode_run_time = 45;
        first.category_id = 40;
        first.category_ids = QList<int>{40, 41};
        // One comparison checks all fields at once, so a field added to the record and filled by
        // this fixture has to be added above as well.
        QCOMPARE(items[0], first);

        QCOMPARE(items[1].series_id, 302);
        QCOMPARE(items[1].releaseDate, utcText("2019-01-15T00:00:00"));
        QCOMPARE(items[1].last_modified, utcSeconds(1690000000));
        QCOMPARE(items[1].rating, 7.0);
        QCOMPARE(items[1].backdrop_path, QStringList{QStringLiteral("http://img.example/ns.jpg")});
        QVERIFY(!items[1].episode_run_time);

        QVERIFY(!items[2].series_id);
        QCOMPARE(items[2].releaseDate, utcText("2018-02-02T00:00:00"));
        QCOMPARE(items[2].backdrop_path, QStringList());
        // The value is kept after its fraction was cut off, which is why int_truncated is expected
        // for this field below.
        QCOMPARE(items[2].episode_run_time, 42);

        // The path of an alias conflict names the key that lost, here releasedate; the winning key
        // appears only in the message checked next.
        QCOMPARE(summary(context.issues),
                 issues({"alias_conflict $[2].releasedate", "int_truncated $[2].episode_run_time"}));
        QCOMPARE(context.issues[0].message,
                 QStringLiteral("Conflicting alias values detected. \"release_date\" was chosen."));
    }

    // The release date may arrive under several spellings of its key. The rows fix which one wins,
    // what counts as a conflict and where a problem is reported.
    void seriesReleaseDate_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Held as a variant so that an invalid variant can stand for a date that is unset.
        QTest::addColumn<QVariant>("released"); // ms since the epoch
        QTest::addColumn<QStringList>("issues");
        // release_date wins over releaseDate. The conflict is listed before the issue for num
        // although num comes first in the JSON, so the order of issues does not follow the order
        // of the keys.
        QTest::newRow("conflict comes first")
            << QByteArray(R"([{"num":"x","release_date":"2020-01-01","releaseDate":"2021-01-01"}])")
            << QVariant::fromValue(utcText("2020-01-01T00:00:00").toMSecsSinceEpoch())
            << issues({"alias_conflict $[0].releaseDate", "invalid_int $[0].num"});
        // The text came in as release_date, yet the issue names releaseDate: bad dates are
        // reported under the field's name, not under the key that was used.
        QTest::newRow("unreadable under releaseDate") << QByteArray(R"([{"release_date":"someday"}])") << QVariant()
                                                      << issues({"invalid_datetime $[0].releaseDate"});
        // A text of digits is read as seconds since the epoch, hence the factor 1000 to reach the
        // column's milliseconds.
        QTest::newRow("lower-case key") << QByteArray(R"([{"releasedate":"1700000000"}])")
                                        << QVariant::fromValue(qint64(1700000000) * 1000) << QStringList();
        // A null under the preferred key does not count as a value, so the next spelling is used
        // and no conflict is reported.
        QTest::newRow("null first alias")
            << QByteArray(R"([{"release_date":null,"releaseDate":"2019-01-15"}])")
            << QVariant::fromValue(utcText("2019-01-15T00:00:00").toMSecsSinceEpoch()) << QStringList();
        QTest::newRow("none") << QByteArray(R"([{"name":"x"}])") << QVariant() << QStringList();
    }
    void seriesReleaseDate()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVariant, released);
        QFETCH(QStringList, issues);
        ParseContext context;
        const QList<SeriesItem> items = mappingtest::parseList(body, context, &mapSeriesItems);
        QCOMPARE(items.size(), 1);
        // The helper brings the optional date into the column's form, with an unset date as an
        // invalid variant.
        QCOMPARE(mappingtest::asVariant(items[0].releaseDate), released);
        QCOMPARE(summary(context.issues), issues);
    }

    // Element paths count the objects handed over, after non-objects were dropped.
    void elementPathsCountObjects()
    {
        ParseContext context;
        // Three source elements, one object: the null is dropped silently, 5 is reported at its
        // source position 1, and the object at source position 2 is reported as $[0] because it is
        // the first one handed over.
        mappingtest::parseList(R"([null, 5, {"num":"a"}])", context, &mapVodItems);
        QCOMPARE(summary(context.issues), issues({"invalid_map $[1]", "invalid_int $[0].num"}));
    }

    // Every body holds exactly one problem, which the test relies on when it compares the strict
    // failure with the lenient issue.
    void strictListFailsAsAWhole_data()
    {
        QTest::addColumn<ListKind>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        // The bad number is in the second record; the sound first record does not save the list in
        // strict mode.
        QTest::newRow("series num") << ListKind::Series << QByteArray(R"([{"num":1},{"num":"two"}])")
                                    << QStringLiteral("invalid_int") << QStringLiteral("$[1].num");
        QTest::newRow("live archive") << ListKind::Live << QByteArray(R"([{"tv_archive":"many"}])")
                                      << QStringLiteral("invalid_int") << QStringLiteral("$[0].tv_archive");
        QTest::newRow("byte not utf-8") << ListKind::Live << QByteArray("[{\"name\":\"Caf\xe9\"}]")
                                        << QStringLiteral("invalid_utf8") << QStringLiteral("$");
        // Strict mode rejects a mere change of shape too, although no value would be lost.
        QTest::newRow("keyed categories") << ListKind::Categories << QByteArray(R"({"1":{"category_id":1}})")
                                          << QStringLiteral("map_values_list_normalized") << QStringLiteral("$");
        QTest::newRow("vod rating") << ListKind::Vod << QByteArray(R"([{"rating":"N/A"}])")
                                    << QStringLiteral("invalid_double") << QStringLiteral("$[0].rating");
    }
    void strictListFailsAsAWhole()
    {
        QFETCH(ListKind, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, path);
        // The lenient run comes first and supplies the reference issue that the strict run has to
        // throw.
        const QList<ParseIssue> lenient = listIssues(kind, body);
        QCOMPARE(lenient.size(), 1);
        try {
            listIssues(kind, body, mappingtest::strictOptions());
            // Gets here only if the strict parse returned, which would mean that the issue was not
            // raised.
            QFAIL("strict parse did not throw");
        } catch (const ParseError &error) {
            QCOMPARE(error.issue.code, code);
            QCOMPARE(error.issue.path, path);
            // Compares the issue as a whole, so the remaining fields also have to match those of
            // the lenient run.
            QCOMPARE(error.issue, lenient[0]);
        }
    }

    // Values that repeat across a large list (types, years, extensions,
    // category lists) are held once, however the list was decoded.
    void repeatedValuesShareOneCopy()
    {
        // Records 1 and 3 agree in every repeated field and record 2 differs in all but the stream
        // type, so both sharing and not sharing can be seen.
        const QByteArray body = R"([
            {"stream_id":1,"year":"2020","stream_type":"movie","container_extension":"mkv","category_ids":[3,4]},
            {"stream_id":2,"year":"2021","stream_type":"movie","container_extension":"mp4","category_ids":[5]},
            {"stream_id":3,"year":"2020","stream_type":"movie","container_extension":"mkv","category_ids":[3,4]}])";
        // The two routes get separate contexts, and sharing is examined inside each resulting
        // list, not between the two.
        ParseContext streamed;
        const QList<VodItem> items = mapVodItemsJson(body, streamed, QStringLiteral("$"));
        ParseContext whole;
        const QList<VodItem> fromDocument = mappingtest::parseList(body, whole, &mapVodItems);
        QCOMPARE(items, fromDocument);
        // The braces copy the lists, but Qt containers share their data on copying, so the strings
        // inside are still the ones the mapper made.
        for (const QList<VodItem> &list : {items, fromDocument}) {
            QCOMPARE(list.size(), 3);
            QCOMPARE(*list[1].year, QStringLiteral("2021"));
            // Equal contents would not prove anything here; isSharedWith tells whether both
            // strings point at the same data.
            QVERIFY(list[0].year->isSharedWith(*list[2].year));
            QVERIFY(list[0].stream_type->isSharedWith(*list[1].stream_type));
            QVERIFY(list[0].container_extension->isSharedWith(*list[2].container_extension));
            // The counter-check: different extensions must not end up in the same storage.
            QVERIFY(!list[0].container_extension->isSharedWith(*list[1].container_extension));
            // Compares the addresses of the list data, not the numbers. constData does not detach,
            // so asking for the address does not itself make a copy.
            QCOMPARE(list[0].category_ids->constData(), list[2].category_ids->constData());
        }
    }

    // List replies are mapped one element at a time; every body must come out
    // exactly as from the whole document: records, issues and strict failures.
    void bodyMappingMatchesWholeDocument_data()
    {
        // Rows need no expected result, since the document route supplies it. A new body can
        // therefore be added as a single line.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("objects") << QByteArray(R"([{"num":1,"name":"A"},{"num":"2","name":"B","rating":"N/A"}])");
        QTest::newRow("blanks everywhere") << QByteArray(" \r\n[ \t{\"num\":1} ,\n{\"num\":2}\n] \n");
        QTest::newRow("empty array") << QByteArray("[]");
        QTest::newRow("empty array with blanks") << QByteArray(" [ \n ] ");
        // The nested array is one element that is not an object; the object inside it must not be
        // picked up as a record.
        QTest::newRow("non-objects among objects")
            << QByteArray(R"([null, 5, "x", [1,{"a":2}], true, {"num":"a"}, {}, null])");
        QTest::newRow("only non-objects") << QByteArray(R"([1, 2])");
        // The first name ends in an escaped backslash directly before its closing quote. Taking
        // that quote for an escaped one would run past the end of the string, and the brackets
        // inside would then be misread as structure.
        QTest::newRow("brackets and quotes in strings")
            << QByteArray("[{\"name\":\"a],[}{\\\"b\\\\\",\"num\":1},{\"name\":\"\\\\\",\"num\":\"x\"}]");
        // Mixes escaped and raw characters, including a surrogate pair that has to be joined into
        // one character.
        QTest::newRow("unicode escapes and utf-8")
            << QByteArray("[{\"name\":\"\\u00e9t\\u00e9 \xc3\xa9\\ud83d\\ude00\"}]");
        QTest::newRow("keyed by id") << QByteArray(R"({"5":{"num":5},"6":{"num":"x"}})");
        QTest::newRow("single object") << QByteArray(R"({"num":"x"})");
        QTest::newRow("scalar root") << QByteArray("42");
        QTest::newRow("not json") << QByteArray("<html>Forbidden</html>");
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[{\"num\":1}]");
        QTest::newRow("byte not utf-8 in a name") << QByteArray("[{\"num\":1,\"name\":\"Caf\xe9\"},{\"num\":\"x\"}]");
        // Two problems in one body: a bad byte early and broken syntax later. Both routes must
        // report the same issues in the same order.
        QTest::newRow("byte not utf-8 and broken") << QByteArray("[{\"num\":1,\"name\":\"\xff\"},{\"num\":]");
        QTest::newRow("truncated") << QByteArray(R"([{"num":1},{"num":2)");
        QTest::newRow("missing closing bracket") << QByteArray(R"([{"num":1})");
        // Not a raw string: an odd number of quotes in one confuses moc.
        QTest::newRow("unterminated string") << QByteArray("[{\"num\":1,\"name\":\"abc]");
        QTest::newRow("text after the array") << QByteArray(R"([{"num":1}] x)");
        QTest::newRow("second array") << QByteArray(R"([{"num":1}][])");
        QTest::newRow("trailing comma") << QByteArray(R"([{"num":1},])");
        QTest::newRow("empty element") << QByteArray(R"([{"num":1},,{"num":2}])");
        QTest::newRow("two values in an element") << QByteArray(R"([{"num":1} {"num":2}])");
        // The first object alone would give an issue for num. The document route decodes
        // everything before it maps anything, so the element route must not let that issue through
        // when the syntax breaks later.
        QTest::newRow("broken later object") << QByteArray(R"([{"num":"a"},{"num":1,}])");
        QTest::newRow("broken later scalar") << QByteArray(R"([{"num":"a"},tru])");
        // Adds a dropped element in front, whose invalid_map issue likewise must not appear unless
        // the document route reports it.
        QTest::newRow("non-object before broken object") << QByteArray(R"([5,{"num":"a"},{"num":]])");
        // Counting depth without regard to the kind of bracket would accept the first element: its
        // two openings are followed by two closings, but in the wrong order.
        QTest::newRow("mismatched brackets") << QByteArray(R"([{"num":[1}],{"num":2}])");
        // The surplus brace closes more than the element opened, and what follows looks like
        // another sound record.
        QTest::newRow("closing too much") << QByteArray(R"([{"num":1}}],{"num":2}])");
        QTest::newRow("deep nesting") << (QByteArray("[{\"num\":1,\"x\":") + QByteArray(600, '[') + QByteArray(600, ']')
                                          + "}]");
        // With the outer array and the object around them, the 1021 arrays make 1023 levels. The
        // element taken by itself is one level shallower, so a depth limit could strike the two
        // routes differently.
        QTest::newRow("nesting at the parser's limit")
            << (QByteArray("[{\"num\":1,\"x\":") + QByteArray(1021, '[') + QByteArray(1021, ']') + "}]");
    }
    void bodyMappingMatchesWholeDocument()
    {
        QFETCH(QByteArray, body);
        // The reference route in three steps: decode the whole body, reduce the root to a list of
        // objects, then map the list. All three write to the same context, so its issues come in
        // that order.
        const auto whole = [&](ParseContext &context) {
            return mapVodItems(
                expectObjectList(decodeJsonBody(body, context, QStringLiteral("$")), context, QStringLiteral("$")),
                context, QStringLiteral("$"));
        };

        ParseContext expectedContext;
        const QList<VodItem> expected = whole(expectedContext);
        ParseContext context;
        const QList<VodItem> items = mapVodItemsJson(body, context, QStringLiteral("$"));
        QCOMPARE(items, expected);
        // Compares the issues in full and in order, not just their codes and paths.
        QCOMPARE(context.issues, expectedContext.issues);

        // Stays unset if the strict run succeeds, so that success can be compared between the
        // routes like any failure.
        std::optional<ParseIssue> expectedFailure;
        try {
            ParseContext strict{mappingtest::strictOptions(), {}};
            // The records are of no interest here; the call is made for the exception it may
            // throw.
            whole(strict);
        } catch (const ParseError &error) {
            expectedFailure = error.issue;
        }
        std::optional<ParseIssue> failure;
        try {
            ParseContext strict{mappingtest::strictOptions(), {}};
            mapVodItemsJson(body, strict, QStringLiteral("$"));
        } catch (const ParseError &error) {
            failure = error.issue;
        }
        // Checks first that both routes failed or neither did. QCOMPARE leaves the slot on a
        // mismatch, so the reads below never touch an unset optional.
        QCOMPARE(failure.has_value(), expectedFailure.has_value());
        if (failure)
            QCOMPARE(*failure, *expectedFailure);
    }
};

QTEST_GUILESS_MAIN(TestListMappers)
#include "tst_listmappers.moc"
