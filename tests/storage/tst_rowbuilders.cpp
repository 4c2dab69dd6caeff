// Turning mapped provider records and parsed M3U entries into write rows.

#include <QDateTime>
#include <QTest>

#include "playlist/entry.h"
#include "storage/rowbuilders.h"
#include "xtreamcodes/mapping/livestreamitem.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

using namespace Qt::StringLiterals;

// Each group of checks fills an item or map in memory, hands it to a builder from storage and
// compares the resulting fields; no database is opened. The recurring question is whether a value
// that was not set stays absent instead of turning into 0 or an empty text. Slots with a _data
// partner run once for each of its rows. The tests share no state, so they can run in any order.
class TstRowBuilders : public QObject {
    Q_OBJECT

private slots:
    void liveItemKeepsPresenceAndConvertsTimes();
    void categoryIdsJson_data();
    void categoryIdsJson();
    void movieAndSeriesRows();
    void stringMapJsonIsOrderIndependent();
    void m3uRowFromEntry_data();
    void m3uRowFromEntry();
    void m3uRowsInARowKeepEachEntrysMaps();
    void oversizedTextsAreCut_data();
    void oversizedTextsAreCut();
};

void TstRowBuilders::liveItemKeepsPresenceAndConvertsTimes()
{
    // Four fields are set and the others left alone on purpose: the unset ones are checked for
    // absence further down.
    xtreamcodes::LiveStreamItem item;
    item.stream_id = 42;
    item.name = u"  News "_s;
    item.added = QDateTime::fromSecsSinceEpoch(1, Qt::UTC);
    item.category_ids = QList<int>{3, 5};
    const storage::LiveStreamRow row = storage::toLiveStreamRow(item);
    QCOMPARE(row.stream_id, 42);
    QCOMPARE(row.name, std::optional<QString>(u"  News "_s)); // not trimmed
    // The row counts in milliseconds, so one second after the epoch becomes 1000; a builder that
    // passed seconds through would give 1.
    QCOMPARE(row.added, std::optional<qint64>(1000));
    QCOMPARE(row.category_ids_json, std::optional<QString>(u"[3,5]"_s));
    QCOMPARE(row.category_ids, std::optional<QList<int>>(QList<int>{3, 5}));
    // These are optionals, so the negation asks whether a value is present, not whether it is
    // zero. A num of 0 would count as present and fail here, which keeps "not sent" apart from
    // "sent as 0".
    QVERIFY(!row.num && !row.stream_type && !row.stream_icon && !row.epg_channel_id);
    QVERIFY(!row.category_id && !row.custom_sid && !row.tv_archive && !row.direct_source);
    QVERIFY(!row.tv_archive_duration);

    // The id of a row is a plain int without an absent state, so an item without one gives 0,
    // while the time and both forms of the category list stay absent.
    const storage::LiveStreamRow noId = storage::toLiveStreamRow(xtreamcodes::LiveStreamItem{});
    QCOMPARE(noId.stream_id, 0);
    QVERIFY(!noId.added && !noId.category_ids && !noId.category_ids_json);
}

void TstRowBuilders::categoryIdsJson_data()
{
    QTest::addColumn<std::optional<QList<int>>>("ids");
    QTest::addColumn<std::optional<QString>>("json");
    QTest::newRow("absent") << std::optional<QList<int>>() << std::optional<QString>();
    // An empty list gives no JSON at all rather than "[]", the same result as a missing list.
    QTest::newRow("empty") << std::optional<QList<int>>(QList<int>{}) << std::optional<QString>();
    QTest::newRow("order kept") << std::optional<QList<int>>(QList<int>{12, 7}) << std::optional<QString>(u"[12,7]"_s);
    // The builder neither sorts, drops duplicates nor filters: 7, 7, -1 comes out as "[7,7,-1]".
    QTest::newRow("duplicates and non-positive")
        << std::optional<QList<int>>(QList<int>{7, 7, -1}) << std::optional<QString>(u"[7,7,-1]"_s);
}

void TstRowBuilders::categoryIdsJson()
{
    QFETCH(std::optional<QList<int>>, ids);
    QFETCH(std::optional<QString>, json);
    // Comparing optionals keeps "no value" and "an empty text" apart, so a builder returning an
    // empty string for the first two rows would fail.
    QCOMPARE(storage::categoryIdsJson(ids), json);
    // The links keep the list exactly as given, present-but-empty included.
    xtreamcodes::VodItem item;
    item.category_ids = ids;
    QCOMPARE(storage::toVodStreamRow(item).category_ids, ids);
}

void TstRowBuilders::movieAndSeriesRows()
{
    xtreamcodes::VodItem movie;
    movie.stream_id = 9;
    movie.name = QString(u""_s);
    movie.title = u"Heat"_s;
    movie.rating = 7.5;
    movie.custom_sid = u"x1"_s;
    const storage::VodStreamRow vod = storage::toVodStreamRow(movie);
    QCOMPARE(vod.stream_id, 9);
    // A name that was set stays present even when it is empty; absence is kept for fields that
    // were never set, such as year and added below.
    QVERIFY(vod.name.has_value() && vod.name->isEmpty());
    QCOMPARE(vod.title, std::optional<QString>(u"Heat"_s));
    QCOMPARE(vod.rating, std::optional<double>(7.5));
    QCOMPARE(vod.custom_sid, std::optional<QString>(u"x1"_s));
    QVERIFY(!vod.year && !vod.added);

    xtreamcodes::SeriesItem item;
    item.series_id = 4;
    item.backdrop_path = QStringList{u"a.jpg"_s, u"b.jpg"_s};
    item.releaseDate = QDateTime::fromMSecsSinceEpoch(5000, Qt::UTC);
    item.last_modified = QDateTime::fromMSecsSinceEpoch(6000, Qt::UTC);
    item.category_id = 3;
    // Both dates were set in milliseconds and must arrive unchanged as 5000 and 6000, in the same
    // unit as the added time of a live row.
    storage::SeriesRow series = storage::toSeriesRow(item);
    QCOMPARE(series.series_id, 4);
    // The comparison is on the exact text, so the JSON has to be compact, without spaces, and keep
    // the order of the list.
    QCOMPARE(series.backdrop_paths_json, std::optional<QString>(uR"(["a.jpg","b.jpg"])"_s));
    QCOMPARE(series.release_date, std::optional<qint64>(5000));
    QCOMPARE(series.last_modified, std::optional<qint64>(6000));
    QCOMPARE(series.category_id, std::optional<int>(3));
    // A single category_id is not turned into a one-element list here. Choosing between the two
    // fields is left to SyncWorker::linkedCategoryIds.
    QVERIFY(!series.category_ids);

    // The same item is used again with a present but empty list, which must leave the field out
    // instead of storing "[]".
    item.backdrop_path = QStringList{};
    QVERIFY(!storage::toSeriesRow(item).backdrop_paths_json);
}

void TstRowBuilders::stringMapJsonIsOrderIndependent()
{
    // Both hashes hold the same pairs, inserted in opposite order. The iteration order of a QHash
    // is unspecified, so the text may not follow it: equal maps must give equal JSON, here with
    // the keys sorted.
    QHash<QString, QString> first;
    first.insert(u"b"_s, u"1"_s);
    first.insert(u"a"_s, u"x"_s);
    QHash<QString, QString> second;
    second.insert(u"a"_s, u"x"_s);
    second.insert(u"b"_s, u"1"_s);
    QCOMPARE(storage::stringMapJson(first), uR"({"a":"x","b":"1"})"_s);
    QCOMPARE(storage::stringMapJson(second), storage::stringMapJson(first));
    // An empty map gives a null string, not "{}". isNull() is stricter than isEmpty(), which would
    // accept an empty non-null string too.
    QVERIFY(storage::stringMapJson({}).isNull());
}

void TstRowBuilders::m3uRowFromEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // The numbers are cast to Entry::Kind in the test, so this table ties the enumerator values to
    // the stored words; reordering the enum would make a row fail.
    QTest::newRow("unknown") << 0 << u"unknown"_s;
    QTest::newRow("live") << 1 << u"live"_s;
    QTest::newRow("movie") << 2 << u"movie"_s;
    QTest::newRow("series") << 3 << u"series"_s;
    QTest::newRow("radio") << 4 << u"radio"_s;
    // 9 matches none of the kinds above and must fall back to "unknown" rather than give an empty
    // text.
    QTest::newRow("out of range") << 9 << u"unknown"_s;
}

void TstRowBuilders::m3uRowFromEntry()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    playlist::Entry entry;
    entry.kind = static_cast<playlist::Entry::Kind>(kind);
    entry.duration = 12.5;
    entry.setName(u"One");
    entry.setUrl(u"http://h/1.ts");
    entry.setTvgId(u"one.tv");
    entry.groupTitle = u"News"_s;
    entry.seasonNumber = 2;
    entry.editDetails().httpHeaders.insert(u"X-A"_s, u"1"_s);
    // The first two arguments are the category id and the sort index; they differ (5 and 3) so
    // that swapping them would show.
    const storage::M3uChannelRow row = storage::toM3uChannelRow(5, 3, entry);
    QCOMPARE(row.kind, text);
    // The builder does not assign a row id, so it stays 0.
    QCOMPARE(row.id, 0);
    QCOMPARE(row.category_id, 5);
    QCOMPARE(row.sort_index, 3);
    QCOMPARE(row.duration, 12.5);
    QCOMPARE(row.tvg_id, u"one.tv"_s);
    QCOMPARE(row.group_title, u"News"_s);
    QCOMPARE(row.season_number, 2);
    QCOMPARE(row.http_headers_json, uR"({"X-A":"1"})"_s);
    // Only the header map was filled. The two other maps are empty, and their fields must be null
    // instead of "{}".
    QVERIFY(row.extras_json.isNull());
    QVERIFY(row.kodi_props_json.isNull());
}

void TstRowBuilders::m3uRowsInARowKeepEachEntrysMaps()
{
    // The builder makes a map's JSON again only when it differs from the
    // previous entry's: each row still carries its own entry's maps.
    const auto entryWith = [](const QString &extra, const QString &header, const QString &prop) {
        // An empty argument skips its insert, so an entry made without header and prop never calls
        // editDetails() and is tested in that untouched state.
        playlist::Entry entry;
        entry.setUrl(u"http://h/1.ts");
        if (!extra.isEmpty())
            entry.extras.insert(u"catchup"_s, extra);
        if (!header.isEmpty())
            entry.editDetails().httpHeaders.insert(u"x-a"_s, header);
        if (!prop.isEmpty())
            entry.editDetails().kodiProps.insert(u"p"_s, prop);
        return entry;
    };
    const playlist::Entry shared = entryWith(u"default"_s, u"1"_s, u"a"_s);
    // The order matters, as each step is a different transition: the same maps again, new extras
    // and no props while the header stays, no maps at all, and then the first maps once more.
    const QList<playlist::Entry> entries = {shared, shared, entryWith(u"shift"_s, u"1"_s, {}), entryWith({}, {}, {}),
                                            shared};
    storage::M3uChannelRowBuilder builder;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const storage::M3uChannelRow built = builder.build(1, int(i), entries.at(i));
        // A row built on its own has no previous entry to reuse text from, so it serves as the
        // reference for the row from the shared builder.
        const storage::M3uChannelRow alone = storage::toM3uChannelRow(1, int(i), entries.at(i));
        QCOMPARE(built.extras_json, alone.extras_json);
        // QString treats a null and an empty string as equal, so the line above would not notice a
        // "" in place of null; this one does.
        QCOMPARE(built.extras_json.isNull(), alone.extras_json.isNull());
        QCOMPARE(built.http_headers_json, alone.http_headers_json);
        QCOMPARE(built.kodi_props_json, alone.kodi_props_json);
    }
    // The loop ended on the shared entry, so this is one more change of maps. It checks the
    // literal text, where the loop only checks that two builds agree.
    QCOMPARE(builder.build(1, 0, entries.at(2)).extras_json, uR"({"catchup":"shift"})"_s);
}

namespace {

// Names the field that receives the long text, so that one data table can drive all the builders
// through storedAfterBuild().
enum class Oversized {
    LiveName,
    LiveIcon,
    MovieTitle,
    SeriesPlot,
    SeriesBackdrops,
    M3uName,
    M3uUrl,
    M3uGroup,
    M3uHeaders
};

// The stored text of the field after a row is built from an item holding text
// there; nothing when the row leaves the field out.
std::optional<QString> storedAfterBuild(Oversized field, const QString &text)
{
    // All four items start out default-made and the chosen case fills a single field of one of
    // them, so nothing else can influence the result.
    xtreamcodes::LiveStreamItem live;
    xtreamcodes::VodItem movie;
    xtreamcodes::SeriesItem series;
    playlist::Entry entry;
    switch (field) {
    case Oversized::LiveName: live.name = text; return storage::toLiveStreamRow(live).name;
    case Oversized::LiveIcon: live.stream_icon = text; return storage::toLiveStreamRow(live).stream_icon;
    case Oversized::MovieTitle: movie.title = text; return storage::toVodStreamRow(movie).title;
    case Oversized::SeriesPlot: series.plot = text; return storage::toSeriesRow(series).plot;
    // The text becomes the one element of a JSON array. JSON cut in the middle could no longer be
    // parsed, so an oversized array is left out as a whole instead of shortened.
    case Oversized::SeriesBackdrops:
        series.backdrop_path = QStringList{text};
        return storage::toSeriesRow(series).backdrop_paths_json;
    case Oversized::M3uName: entry.setName(text); return storage::toM3uChannelRow(1, 0, entry).name;
    case Oversized::M3uUrl: entry.setUrl(text); return storage::toM3uChannelRow(1, 0, entry).url;
    case Oversized::M3uGroup: entry.groupTitle = text; return storage::toM3uChannelRow(1, 0, entry).group_title;
    case Oversized::M3uHeaders: {
        entry.editDetails().httpHeaders.insert(u"X-Long"_s, text);
        const QString json = storage::toM3uChannelRow(1, 0, entry).http_headers_json;
        // The header field is a plain QString, so its empty state is translated to "no value" to
        // read like the optional fields of the other rows.
        return json.isEmpty() ? std::nullopt : std::optional<QString>(json);
    }
    }
    // Each enumerator returns inside the switch; this line is reached only by a value outside the
    // enum.
    return std::nullopt;
}

} // namespace

// The macro specialises a Qt template, which cannot be done inside the anonymous namespace, so it
// stands after it.
Q_DECLARE_METATYPE(Oversized)

void TstRowBuilders::oversizedTextsAreCut_data()
{
    QTest::addColumn<Oversized>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored"); // -1: left out

    // Two million characters must stay above the three limits below. They are read from storage,
    // so changing one needs no change here as long as it remains smaller than this.
    const QString huge(2'000'000, u'n');
    const int name = storage::kMaxNameChars;
    const int url = storage::kMaxUrlChars;
    const int longText = storage::kMaxLongTextChars;
    QTest::newRow("channel name") << Oversized::LiveName << huge << name;
    // A text of exactly the limit must pass whole; a cut that is off by one would store one
    // character less.
    QTest::newRow("channel name at the limit") << Oversized::LiveName << QString(name, u'n') << name;
    QTest::newRow("channel logo") << Oversized::LiveIcon << huge << url;
    QTest::newRow("movie title") << Oversized::MovieTitle << huge << name;
    QTest::newRow("series plot") << Oversized::SeriesPlot << huge << longText;
    QTest::newRow("series backdrops") << Oversized::SeriesBackdrops << huge << -1;
    QTest::newRow("m3u name") << Oversized::M3uName << huge << name;
    QTest::newRow("m3u url") << Oversized::M3uUrl << huge << url;
    QTest::newRow("m3u group") << Oversized::M3uGroup << huge << name;
    QTest::newRow("m3u headers") << Oversized::M3uHeaders << huge << -1;
    // The cut never splits a character outside the basic plane in two.
    QTest::newRow("pair across the limit") << Oversized::LiveName << QString(name - 1, u'n') + u"😀😀"_s << name - 1;
}

void TstRowBuilders::oversizedTextsAreCut()
{
    QFETCH(Oversized, field);
    QFETCH(QString, text);
    QFETCH(int, stored);

    const std::optional<QString> result = storedAfterBuild(field, text);
    // A negative size stands for a field that is left out, so there is no text to measure and the
    // checks below are skipped.
    if (stored < 0) {
        QVERIFY(!result);
        return;
    }
    // QVERIFY returns from the test when it fails, so the optional is not dereferenced below
    // without a value.
    QVERIFY(result);
    QCOMPARE(result->size(), stored);
    QVERIFY(text.startsWith(*result));
    // The last data row has limit - 1 letters and then two emoji of two UTF-16 units each. Cutting
    // at the limit would keep the first half of an emoji, so the cut steps back and limit - 1
    // units are stored.
    QVERIFY(!result->back().isHighSurrogate());
}

QTEST_GUILESS_MAIN(TstRowBuilders)
#include "tst_rowbuilders.moc"
