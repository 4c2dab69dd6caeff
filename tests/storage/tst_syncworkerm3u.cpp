// M3U import: the catalogue replaced with group categories, change lists by URL
// and group, favourites re-pointed by URL (also when two share one URL), a
// failed channel rolled back, progress and phases, and the plain channel append.

#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>
#include <QTranslator>

#include "cataloguefixture.h"
#include "playlist/entry.h"
#include "playlist/playlist.h"
#include "storage/playlistdb.h"
#include "storage/rowbuilders.h"
#include "storage/syncworker.h"
#include "support/testenvironment.h"
#include "syncfixture.h"

using namespace Qt::StringLiterals;
using storage::PlaylistDb;
using storage::SyncWorker;
using syncfixture::await;
using syncfixture::count;
using syncfixture::names;
using syncfixture::Report;
using syncfixture::reportsOf;

namespace {

// Builds a live channel. The group is null unless given, which is how tests make an ungrouped
// channel; the import files such a channel under "Uncategorized".
playlist::Entry entry(const QString &name, const QString &url, const QString &group = QString())
{
    playlist::Entry e;
    e.setName(name);
    e.setUrl(url);
    e.groupTitle = group;
    e.kind = playlist::Entry::Kind::Live;
    return e;
}

// Equal numbers give equal addresses. Tests rely on this: the import recognises a channel by its
// address, so reusing a number under another name or group means the same channel again.
QString url(int n)
{
    return QStringLiteral("http://h.test/%1.ts").arg(n);
}

} // namespace

// Each test fills a fresh catalogue through the worker, waits for the outcome with await(), and
// then checks two things: the result the worker returned, and the rows actually stored, read with
// plain SQL on the same database. Where a failure is needed, a trigger in the database refuses a
// chosen channel name, so the write breaks at a known row.
class TstSyncWorkerM3u : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importReplacesTheCatalogue();
    void secondImportReportsChanges();
    void favouritesFollowTheirUrl();
    void failedChannelRollsBack();
    void emptyPlaylist();
    void progressAndPhases_data();
    void progressAndPhases();
    void insertM3uChannels();
    void theUngroupedKeepTheirStoredName();
    void oversizedNameAndGroupAreCut();
    void failedWriteLeavesNoLog_data();
    void failedWriteLeavesNoLog();
    void batchesImportAsTheirList_data();
    void batchesImportAsTheirList();

private:
    // Runs a statement on the test's own database and returns its single value. SQL NULL comes
    // back as a null variant, which lets tests tell a missing value from an empty text or a zero.
    QVariant value(const QString &statement, const QVariantList &values = {}) const
    {
        return fixture::scalar(fixture::connectionOf(*m_db), statement, values);
    }
    bool addLiveFavourite(int xtreamId, const QString &favouriteUrl, qint64 addedAt);

    // Declared before m_catalogue, so it is constructed first and destroyed last.
    testsupport::TestEnvironment m_env;
    syncfixture::Catalogue m_catalogue;
    // Borrowed from m_catalogue, like m_worker. Both are valid between init() and cleanup() and
    // are set anew for the next test.
    PlaylistDb *m_db = nullptr;
    SyncWorker *m_worker = nullptr;
    // Qt Test uses one object for the whole run, so the counter goes on from test to test and
    // gives each catalogue a name of its own.
    int m_counter = 0;
};

// Runs before each test function and again before each of its data rows, so no row sees what an
// earlier one stored.
void TstSyncWorkerM3u::init()
{
    QVERIFY(m_catalogue.open(QStringLiteral("m3u%1").arg(++m_counter)));
    m_db = m_catalogue.db;
    m_worker = m_catalogue.worker;
}

void TstSyncWorkerM3u::cleanup()
{
    m_catalogue.close();
}

// Writes the favourite straight into the table, past the worker, so a test can pick ids and
// addresses that match no stored channel. A null address is stored as an empty text. The name is
// the same for each row; tests tell favourites apart by id and added_at.
bool TstSyncWorkerM3u::addLiveFavourite(int xtreamId, const QString &favouriteUrl, qint64 addedAt)
{
    return fixture::exec(fixture::connectionOf(*m_db),
                         u"INSERT INTO favorites (type, xtream_id, name, url, added_at) "
                         "VALUES ('live', ?, 'fav', ?, ?)"_s,
                         {xtreamId, favouriteUrl.isNull() ? u""_s : favouriteUrl, addedAt});
}

// Six entries give six rows but only three added channels: the change list works by address,
// leaves out the two entries without one, and counts the shared second address once.
void TstSyncWorkerM3u::importReplacesTheCatalogue()
{
    // Xtream content of an earlier kind of the playlist goes away entirely.
    QVERIFY(await(m_worker->insertLiveStreams({fixture::live(1, 1, u"Old"_s, {3})})).success);

    // An address of spaces counts as none. This is the only entry of "Hidden", so that group must
    // not become a category.
    playlist::Entry blank = entry(u"No address"_s, u"  "_s, u"Hidden"_s);
    // Also without an address, but its group gets a category through another entry. The row is
    // then filed under "News" like any other.
    playlist::Entry empty = entry(u"Empty address"_s, QString(), u"News"_s);
    playlist::Entry detailed = entry(u"Two"_s, url(2), u"News"_s);
    detailed.setTvgId(u"two.tv");
    detailed.duration = -1;
    detailed.extras.insert(u"catchup"_s, u"default"_s);
    const QList<playlist::Entry> entries{
        entry(u"One"_s, url(1), u"Sport"_s),     detailed, entry(u"Loose"_s, url(3)), blank, empty,
        entry(u"Two again"_s, url(2), u"Kids"_s)};
    const storage::M3uImportResult result = await(m_worker->importM3uPlaylist(entries));
    QVERIFY(result.success);
    // Sorted by name. Of the two entries with the second address the later one speaks for the
    // channel, so "Two again" with "Kids" is listed and "Two" is not.
    QCOMPARE(names(result.channelsAdded), (QStringList{u"Loose"_s, u"One"_s, u"Two again"_s}));
    QCOMPARE(result.channelsAdded.at(2).detail, u"Kids"_s);
    QCOMPARE(result.channelsAdded.at(0).detail, u"Uncategorized"_s);
    QVERIFY(result.channelsRemoved.isEmpty());
    // The change list is sorted by name, whereas the stored categories checked below keep the
    // order of the playlist.
    QCOMPARE(names(result.categoriesAdded), (QStringList{u"Kids"_s, u"News"_s, u"Sport"_s, u"Uncategorized"_s}));

    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM live_streams"_s), 0);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM content_categories"_s), 0);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 6);
    // Categories in order of first appearance, only for groups with an address.
    const QList<storage::CategoryRow> categories = m_db->categoriesFor(u"live"_s);
    QStringList order;
    for (const storage::CategoryRow &category : categories)
        order << category.name;
    QCOMPARE(order, (QStringList{u"Sport"_s, u"News"_s, u"Uncategorized"_s, u"Kids"_s}));
    // Categories made from groups carry no Xtream id. Four matching rows also mean that nothing
    // else was left in the table.
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM categories WHERE xtream_id IS NULL"_s), 4);

    // sort_index counts from 1 in playlist order, so 4 is the entry with the blank address, 5 the
    // one with the empty address and 3 the one without a group.
    const int news = value(u"SELECT id FROM categories WHERE name = 'News'"_s).toInt();
    QCOMPARE(value(u"SELECT category_id FROM m3u_channels WHERE sort_index = 5"_s).toInt(), news);
    QVERIFY(value(u"SELECT category_id FROM m3u_channels WHERE sort_index = 4"_s).isNull());
    QVERIFY(value(u"SELECT url FROM m3u_channels WHERE sort_index = 5"_s).isNull());
    // The row keeps the fact that no group was given, although its category is "Uncategorized".
    QVERIFY(value(u"SELECT group_title FROM m3u_channels WHERE sort_index = 3"_s).isNull());
    QCOMPARE(value(u"SELECT kind FROM m3u_channels WHERE sort_index = 1"_s).toString(), u"live"_s);
    QCOMPARE(value(u"SELECT tvg_id FROM m3u_channels WHERE sort_index = 2"_s).toString(), u"two.tv"_s);
    QCOMPARE(value(u"SELECT extras_json FROM m3u_channels WHERE sort_index = 2"_s).toString(),
             uR"({"catchup":"default"})"_s);
    // A text the entry does not have is stored as NULL, while a duration of -1 is a value and is
    // kept as it is.
    QVERIFY(value(u"SELECT tvg_name FROM m3u_channels WHERE sort_index = 2"_s).isNull());
    QCOMPARE(value(u"SELECT duration FROM m3u_channels WHERE sort_index = 2"_s).toDouble(), -1.0);
    QCOMPARE(value(u"SELECT folded_name FROM m3u_channels WHERE sort_index = 1"_s).toString(),
             PlaylistDb::foldName(u"One"_s));
}

// The first channel changes its name and group but keeps its address, so it is neither added nor
// removed. Categories are compared by their exact name: "News" to "NEWS" is one removed and one
// added.
void TstSyncWorkerM3u::secondImportReportsChanges()
{
    QVERIFY(await(m_worker->importM3uPlaylist({entry(u"One"_s, url(1), u"News"_s), entry(u"Two"_s, url(2), u"News"_s),
                                               entry(u"Three"_s, url(3), u"Kids"_s)}))
                .success);
    const storage::M3uImportResult result =
        await(m_worker->importM3uPlaylist({entry(u"One renamed"_s, url(1), u"NEWS"_s),
                                           entry(u"Three"_s, url(3), u"Kids"_s), entry(u"Four"_s, url(4), u"Kids"_s)}));
    QVERIFY(result.success);
    QCOMPARE(names(result.channelsAdded), QStringList{u"Four"_s});
    QCOMPARE(names(result.channelsRemoved), QStringList{u"Two"_s});
    // A removed channel is described by the group it had in the earlier import.
    QCOMPARE(result.channelsRemoved.first().detail, u"News"_s);
    QCOMPARE(names(result.categoriesAdded), QStringList{u"NEWS"_s});
    QCOMPARE(names(result.categoriesRemoved), QStringList{u"News"_s});
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 3);
    // Search finds the channels of the last import only.
    QVERIFY(m_db->setMeta(u"kind"_s, u"m3u"_s));
    QCOMPARE(m_db->searchContentCount(u"Two"_s, u"live"_s), 0);
    QCOMPARE(m_db->searchContentCount(u"renamed"_s, u"live"_s), 1);
    // "our" is found inside "Four", so a match need not start at the beginning of a name.
    QCOMPARE(m_db->searchContent(u"our"_s, u"live"_s, -1).size(), 1);
}

// A new import gives channels new row ids, so a favourite can only be carried over by its address.
// The cases are a kept channel, a vanished one, a favourite without an address, two favourites of
// one address, and a film, which the import must leave alone.
void TstSyncWorkerM3u::favouritesFollowTheirUrl()
{
    QVERIFY(
        await(m_worker->importM3uPlaylist({entry(u"One"_s, url(1)), entry(u"Two"_s, url(2)), entry(u"Gone"_s, url(3))}))
            .success);
    // The last channel of the first import, and so its highest id; the check for fresh ids below
    // compares against it.
    const int gone = value(u"SELECT id FROM m3u_channels WHERE url = ?"_s, {url(3)}).toInt();
    QVERIFY(addLiveFavourite(1001, url(1), 10));
    // Uses the real row id, unlike the others, because this favourite is expected to keep its id
    // after its channel is gone.
    QVERIFY(addLiveFavourite(gone, url(3), 10));
    QVERIFY(addLiveFavourite(1003, QString(), 10)); // stored without an address
    // Two favourites of one address: the newer one stays and follows the channel.
    QVERIFY(addLiveFavourite(1004, url(2), 10));
    QVERIFY(addLiveFavourite(1005, url(2), 20));
    QVERIFY(fixture::exec(fixture::connectionOf(*m_db), u"INSERT INTO favorites (type, xtream_id, name, url) "
                                                        "VALUES ('movie', 7, 'Film', '')"_s));

    // The two channels swap places, so a favourite re-pointed by position instead of by address
    // would end up on the wrong one.
    QVERIFY(await(m_worker->importM3uPlaylist({entry(u"Two"_s, url(2)), entry(u"One"_s, url(1))})).success);
    const int one = value(u"SELECT id FROM m3u_channels WHERE url = ?"_s, {url(1)}).toInt();
    const int two = value(u"SELECT id FROM m3u_channels WHERE url = ?"_s, {url(2)}).toInt();
    QVERIFY(one > gone && two > gone); // row ids are never reused
    // Five live favourites become three: 1003 is dropped for want of an address, and 1004 and 1005
    // merge into one. The vanished channel's favourite stays under its old id. Since ids are not
    // reused, that id cannot come to mean another channel.
    QCOMPARE(m_db->favoriteKeys(u"live"_s), (QSet<int>{one, two, gone}));
    // The time tells which of the two was kept: 20 belongs to 1005, the newer one.
    QCOMPARE(value(u"SELECT added_at FROM favorites WHERE type = 'live' AND xtream_id = ?"_s, {two}).toInt(), 20);
    // The film has an empty address too, yet it stays: the clean-up concerns live favourites only.
    QCOMPARE(m_db->favoriteKeys(u"movie"_s), QSet<int>{7});
}

// By the time "Bad" is refused, the old catalogue has been cleared and "Two" written. The checks
// show that all of this is undone together, favourites included.
void TstSyncWorkerM3u::failedChannelRollsBack()
{
    QVERIFY(await(m_worker->importM3uPlaylist({entry(u"One"_s, url(1), u"News"_s)})).success);
    const int one = value(u"SELECT id FROM m3u_channels"_s).toInt();
    QVERIFY(addLiveFavourite(one, url(1), 10));
    // A successful import would drop this favourite, as it has no address. It must still be there
    // after the failed one.
    QVERIFY(addLiveFavourite(555, QString(), 10));
    QVERIFY(fixture::exec(fixture::connectionOf(*m_db),
                          u"CREATE TRIGGER fail_channel BEFORE INSERT ON m3u_channels "
                          "WHEN NEW.name = 'Bad' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));

    const storage::M3uImportResult result = await(m_worker->importM3uPlaylist(
        {entry(u"Two"_s, url(2), u"Kids"_s), entry(u"Bad"_s, url(3), u"Kids"_s), entry(u"One"_s, url(1), u"News"_s)}));
    QVERIFY(!result.success);
    // The change lists are filled in even though the import failed. They tell what the playlist
    // would have changed, not what was stored, so success has to be looked at first.
    QCOMPARE(names(result.channelsAdded), (QStringList{u"Bad"_s, u"Two"_s}));
    QCOMPARE(names(result.categoriesAdded), QStringList{u"Kids"_s});

    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 1);
    // The same row id, not just the same number of rows: the favourite of this channel still
    // points at it.
    QCOMPARE(count(*m_db, u"SELECT id FROM m3u_channels"_s), one);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM categories"_s), 1);
    QCOMPARE(m_db->favoriteKeys(u"live"_s), (QSet<int>{one, 555}));
}

// An empty playlist is a valid import that clears the catalogue, not an error.
void TstSyncWorkerM3u::emptyPlaylist()
{
    QVERIFY(
        await(m_worker->importM3uPlaylist({entry(u"One"_s, url(1), u"News"_s), entry(u"Blank"_s, QString())})).success);
    QVERIFY(addLiveFavourite(999, QString(), 10));
    QSignalSpy spy(m_worker, &SyncWorker::progress);
    const storage::M3uImportResult result = await(m_worker->importM3uPlaylist({}));
    QVERIFY(result.success);
    QVERIFY(result.channelsAdded.isEmpty() && result.categoriesAdded.isEmpty());
    // "Blank" was stored but has no address, so its removal is not reported. It had not created an
    // "Uncategorized" category either.
    QCOMPARE(names(result.channelsRemoved), QStringList{u"One"_s});
    QCOMPARE(names(result.categoriesRemoved), QStringList{u"News"_s});
    // With nothing to write, the channels still send both their opening and their final report,
    // which look the same here. The categories send one.
    QCOMPARE(reportsOf(spy), (QList<Report>{{u"cats"_s, 0, 0}, {u"m3u"_s, 0, 0}, {u"m3u"_s, 0, 0}}));
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 0);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM categories"_s), 0);
    QVERIFY(m_db->favoriteKeys(u"live"_s).isEmpty());
}

// The counts follow from the step between reports. Categories: 79 groups report one by one, 1 + 79
// = 80; 80 groups report every second one, 1 + 40 = 41. Channels: 100 of them give 0, 50, 100 and
// a closing 100, so 4; 5100 move in steps of 51, giving 1 + 100 + 1 = 102.
void TstSyncWorkerM3u::progressAndPhases_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("channelReports"); // including the opening and the final one
    QTest::addColumn<int>("categoryReports");
    QTest::newRow("100 channels, one group") << 100 << 1 << 4 << 2;
    QTest::newRow("79 groups") << 79 << 79 << 3 << 80;
    QTest::newRow("80 groups") << 80 << 80 << 3 << 41;
    QTest::newRow("5100 channels") << 5100 << 3 << 102 << 4;
}

void TstSyncWorkerM3u::progressAndPhases()
{
    QFETCH(int, channels);
    QFETCH(int, groups);
    QFETCH(int, channelReports);
    QFETCH(int, categoryReports);
    QList<playlist::Entry> entries;
    // The groups are dealt out in turn, so each one appears as long as there are at least as many
    // channels as groups. The totals checked below need that.
    for (int i = 0; i < channels; ++i)
        entries << entry(QStringLiteral("C%1").arg(i), url(i), QStringLiteral("G%1").arg(i % groups));
    QSignalSpy progress(m_worker, &SyncWorker::progress);
    QSignalSpy phases(m_worker, &SyncWorker::phaseChanged);
    QVERIFY(await(m_worker->importM3uPlaylist(entries)).success);

    // An exact count, so a phase announced twice fails the test as well.
    QCOMPARE(phases.size(), 3);
    QCOMPARE(phases.at(0).at(0).toString(), u"Clearing old cache"_s);
    QCOMPARE(phases.at(1).at(0).toString(), u"Saving categories"_s);
    QCOMPARE(phases.at(2).at(0).toString(), u"Saving channels"_s);
    const QList<Report> reports = reportsOf(progress);
    QList<Report> cats;
    QList<Report> m3u;
    for (const Report &report : reports)
        (std::get<0>(report) == u"cats"_s ? cats : m3u).append(report);
    QCOMPARE(cats.size(), categoryReports);
    QCOMPARE(cats.first(), Report(u"cats"_s, 0, groups));
    QCOMPARE(cats.last(), Report(u"cats"_s, groups, groups));
    QCOMPARE(m3u.size(), channelReports);
    QCOMPARE(m3u.first(), Report(u"m3u"_s, 0, channels));
    QCOMPARE(m3u.last(), Report(u"m3u"_s, channels, channels));
    // The first step shows the interval itself: 50 for a short list, and one hundredth of the list
    // once that is larger, as with 5100 / 100 = 51.
    if (channels == 100)
        QCOMPARE(std::get<1>(m3u.at(1)), 50);
    if (channels == 5100)
        QCOMPARE(std::get<1>(m3u.at(1)), 51);
    // Every report of categories comes before the first channel report.
    QCOMPARE(reports.indexOf(cats.last()) + 1, reports.indexOf(m3u.first()));
}

// Unlike the import, this adds rows to what is stored: "Kept" and its category stay, and no
// category is created for the new row.
void TstSyncWorkerM3u::insertM3uChannels()
{
    QSignalSpy spy(m_worker, &SyncWorker::progress);
    QVERIFY(await(m_worker->insertM3uChannels({})));
    // An empty list succeeds and still sends a report, so a listener is not left waiting for one.
    QCOMPARE(reportsOf(spy), QList<Report>{Report(u"m3u"_s, 0, 0)});

    QVERIFY(await(m_worker->importM3uPlaylist({entry(u"Kept"_s, url(1), u"News"_s)})).success);
    storage::M3uChannelRow row = fixture::channel(0, 7, u"Added"_s, url(9));
    row.kind = u"radio"_s;
    row.episode_number = 3;
    QVERIFY(await(m_worker->insertM3uChannels({row})));
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 2);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM categories"_s), 1);
    // Fields the row leaves unset are stored as NULL rather than as 0 or an empty text; those that
    // were set, such as the episode number, arrive unchanged.
    QVERIFY(value(u"SELECT category_id FROM m3u_channels WHERE name = 'Added'"_s).isNull());
    QVERIFY(value(u"SELECT season_number FROM m3u_channels WHERE name = 'Added'"_s).isNull());
    QVERIFY(value(u"SELECT tvg_id FROM m3u_channels WHERE name = 'Added'"_s).isNull());
    QCOMPARE(count(*m_db, u"SELECT episode_number FROM m3u_channels WHERE name = 'Added'"_s), 3);
    // The given position is kept, although the table held just one row before.
    QCOMPARE(count(*m_db, u"SELECT sort_index FROM m3u_channels WHERE name = 'Added'"_s), 7);
}

// Answers every text of the storage context in brackets, as a stand-in language.
class StorageMarking : public QTranslator {
public:
    // Qt refuses to install a translator that calls itself empty, and one without a loaded file
    // does so by default.
    bool isEmpty() const override { return false; }
    // A null string means "no translation", so Qt falls back to the source text for the other
    // contexts.
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "storage") == 0 ? QStringLiteral("[%1]").arg(QString::fromUtf8(source)) : QString();
    }
};

// Entries without a group are stored under the English name whatever the language,
// so keys and locks made of it hold; screens show the name translated.
void TstSyncWorkerM3u::theUngroupedKeepTheirStoredName()
{
    // A translator removes itself from the application when destroyed, so the marking ends with
    // this test even if a check returns early.
    StorageMarking marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    QVERIFY(
        await(m_worker->importM3uPlaylist({entry(u"Loose"_s, url(1)), entry(u"One"_s, url(2), u"Sport"_s)})).success);
    QStringList stored;
    QStringList shown;
    for (const storage::CategoryRow &category : m_db->categoriesFor(u"live"_s)) {
        stored << category.name;
        shown << storage::shownCategoryName(category.name);
    }
    // Read while the translator is installed, so a name translated before storing would show up
    // here in brackets.
    QCOMPARE(stored, (QStringList{u"Uncategorized"_s, u"Sport"_s}));
    // Only the name for the ungrouped is translated. "Sport" comes from the playlist and is shown
    // as it is.
    QCOMPARE(shown, (QStringList{u"[Uncategorized]"_s, u"Sport"_s}));
}

// One line of a playlist with a name and a group of megabytes: the stored row,
// its category and the change list all hold the cut texts, and the channel
// beside it is stored as it came.
void TstSyncWorkerM3u::oversizedNameAndGroupAreCut()
{
    const QString hugeName = QString(3'000'000, u'N');
    const QString hugeGroup = QString(1'000'000, u'G');
    const storage::M3uImportResult result =
        await(m_worker->importM3uPlaylist({entry(hugeName, url(1), hugeGroup), entry(u"Plain"_s, url(2), u"News"_s)}));
    QVERIFY(result.success);
    QCOMPARE(count(*m_db, u"SELECT COUNT(*) FROM m3u_channels"_s), 2);
    // Exactly the limit, not merely below it, so a text cut too short fails as well.
    QCOMPARE(value(u"SELECT length(name) FROM m3u_channels WHERE url = ?"_s, {url(1)}).toInt(), storage::kMaxNameChars);
    QCOMPARE(value(u"SELECT length(group_title) FROM m3u_channels WHERE url = ?"_s, {url(1)}).toInt(),
             storage::kMaxNameChars);
    QCOMPARE(value(u"SELECT MAX(length(name)) FROM categories"_s).toInt(), storage::kMaxNameChars);
    QCOMPARE(value(u"SELECT name FROM m3u_channels WHERE url = ?"_s, {url(2)}).toString(), u"Plain"_s);
    for (const storage::SyncChangeEntry &added : result.channelsAdded) {
        QVERIFY(added.name.size() <= storage::kMaxNameChars);
        QVERIFY(added.detail.size() <= storage::kMaxNameChars);
    }
    // The category of the cut group holds its channel.
    const int category = value(u"SELECT category_id FROM m3u_channels WHERE url = ?"_s, {url(1)}).toInt();
    // The channel and its category must be matched by the same cut text. Cutting only one of them
    // would leave the channel without its category.
    QCOMPARE(value(u"SELECT length(name) FROM categories WHERE id = ?"_s, {category}).toInt(), storage::kMaxNameChars);
}

void TstSyncWorkerM3u::failedWriteLeavesNoLog_data()
{
    QTest::addColumn<bool>("m3u"); // else: a live channel list
    QTest::newRow("m3u import") << true;
    QTest::newRow("live channels") << false;
}

// A large write that fails (on a full disk, say) must not leave its pages in
// the write-ahead log until the playlist closes: the log is emptied at once.
void TstSyncWorkerM3u::failedWriteLeavesNoLog()
{
    QFETCH(bool, m3u);
    constexpr int kRows = 5000;
    // Both lists are filled for either data row, and the flag picks the one that is written. The
    // padding of 200 characters makes the write large enough to fill many pages of the log.
    QList<playlist::Entry> entries;
    QList<storage::LiveStreamRow> rows;
    for (int i = 1; i <= kRows; ++i) {
        entries << entry(QStringLiteral("Channel %1 ").arg(i) + QString(200, u'x'), url(i), u"News"_s);
        rows << fixture::live(i, i, QStringLiteral("Channel %1 ").arg(i) + QString(200, u'x'), {3});
    }
    QVERIFY(m3u ? await(m_worker->importM3uPlaylist(entries)).success
                : await(m_worker->insertLiveStreams(rows)).success);
    const QString log = m_db->databasePath() + u"-wal"_s;
    // Shows that the log exists at this path and holds data. Without this, the size of 0 checked
    // later could simply mean a wrong file name.
    QVERIFY(QFileInfo(log).size() > 0);

    // The last row is refused, after every other one was written.
    QVERIFY(fixture::exec(fixture::connectionOf(*m_db),
                          m3u ? u"CREATE TRIGGER fail_last BEFORE INSERT ON m3u_channels WHEN NEW.name = 'Last' "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s
                              : u"CREATE TRIGGER fail_last BEFORE INSERT ON live_streams WHEN NEW.name = 'Last' "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s));
    entries << entry(u"Last"_s, url(kRows + 1), u"News"_s);
    rows << fixture::live(kRows + 1, kRows + 1, u"Last"_s, {3});
    QVERIFY(m3u ? !await(m_worker->importM3uPlaylist(entries)).success
                : !await(m_worker->insertLiveStreams(rows)).success);
    // A new QFileInfo is made for this check, because an existing object may answer with a size it
    // has cached.
    QCOMPARE(QFileInfo(log).size(), 0);
    // The catalogue before the failed write is whole.
    QCOMPARE(count(*m_db, m3u ? u"SELECT COUNT(*) FROM m3u_channels"_s : u"SELECT COUNT(*) FROM live_streams"_s),
             kRows);
}

void TstSyncWorkerM3u::batchesImportAsTheirList_data()
{
    QTest::addColumn<bool>("storedBefore"); // channels stored beside, some kept, some gone
    QTest::addColumn<QString>("refused");   // a channel name the catalogue refuses; empty: none

    QTest::newRow("into an empty catalogue") << false << QString();
    QTest::newRow("beside stored channels") << true << QString();
    QTest::newRow("a write that fails in a later batch") << true << u"Channel 2500"_s;
}

// A playlist kept as its bytes is read in batches of about a thousand
// entries. With URLs repeated across batch boundaries, equal names, entries
// without a URL and one oversized name, it imports exactly as its whole list
// of entries: the same rows, categories and change lists, also when the
// write fails after a batch has gone.
void TstSyncWorkerM3u::batchesImportAsTheirList()
{
    // Two catalogues get the same preparation. One then imports the parsed list, the other the
    // batches, and the results and stored rows are compared.
    QFETCH(bool, storedBefore);
    QFETCH(QString, refused);

    QByteArray bytes = "#EXTM3U\n";
    for (int i = 0; i < 3000; ++i) {
        // The remainder of 2900 gives the last hundred channels the names of the first hundred.
        // Entry 1200 has the oversized name, which places it beyond the first batch.
        const QByteArray name = i == 1200 ? QByteArray(2000, 'N') : "Channel " + QByteArray::number(i % 2900);
        bytes += "#EXTINF:-1 tvg-id=\"t" + QByteArray::number(i) + "\" group-title=\"G" + QByteArray::number(i % 7)
                 + "\"," + name + "\n";
        // At 3, 503, 1003 and so on, a line of spaces follows the channel's info line, and a
        // second info line named "Lost" comes before the address.
        bytes += i % 500 == 3 ? QByteArray("  \n#EXTINF:-1,Lost\n") : QByteArray();
        // Addresses repeat after 1700 entries, farther apart than one batch is long. A repeat can
        // therefore only be noticed by what is remembered from an earlier batch.
        bytes += url(i % 1700).toUtf8() + "\n";
    }
    const QList<playlist::Entry> entries = playlist::Playlist::fromBytes(bytes).entries;

    syncfixture::Catalogue other;
    QVERIFY(other.open(u"m3ubatches"_s));
    // A failed check returns from the function at once, so the guard closes the second catalogue
    // on that path too. The first one is closed by cleanup().
    const auto cleanup = qScopeGuard([&] { other.close(); });
    const QList<syncfixture::Catalogue *> catalogues{&m_catalogue, &other};
    for (syncfixture::Catalogue *catalogue : catalogues) {
        if (storedBefore) {
            QList<playlist::Entry> stored;
            // Of these 500 addresses, 1500 to 1699 also occur in the playlist and are kept; 1700
            // to 1999 do not and are removed.
            for (int i = 1500; i < 2000; ++i)
                stored << entry(QStringLiteral("Stored %1").arg(i), url(i), u"Old"_s);
            QVERIFY(await(catalogue->worker->importM3uPlaylist(stored)).success);
        }
        if (!refused.isEmpty()) {
            QVERIFY(fixture::exec(fixture::connectionOf(*catalogue->db),
                                  u"CREATE TRIGGER refuse BEFORE INSERT ON m3u_channels WHEN NEW.name = '"_s + refused
                                      + u"' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
        }
    }

    auto [outcome, batches] = playlist::EntryBatches::read(bytes);
    QVERIFY(outcome.ok);
    // Has to be checked here, as the batches are moved into the worker below.
    QCOMPARE(batches.size(), entries.size());
    const storage::M3uImportResult fromList = await(m_worker->importM3uPlaylist(entries));
    const storage::M3uImportResult fromBatches = await(other.worker->importM3uBatches(std::move(batches)));

    QCOMPARE(fromBatches.success, refused.isEmpty());
    QCOMPARE(fromList.success, fromBatches.success);
    // Turns the changes into lines of name and group, so comparing two lists also compares their
    // order.
    const auto texts = [](const QList<storage::SyncChangeEntry> &changes) {
        QStringList lines;
        for (const storage::SyncChangeEntry &change : changes)
            lines << change.name + u" | "_s + change.detail;
        return lines;
    };
    // The playlist has 1700 different addresses. With channels stored before, 200 of them are
    // known already, which leaves 1500. The same number is expected when the write is refused, so
    // the change lists must be complete even then.
    QCOMPARE(fromBatches.channelsAdded.size(), storedBefore ? 1500 : 1700);
    QCOMPARE(texts(fromBatches.channelsAdded), texts(fromList.channelsAdded));
    QCOMPARE(texts(fromBatches.channelsRemoved), texts(fromList.channelsRemoved));
    QCOMPARE(texts(fromBatches.categoriesAdded), texts(fromList.categoriesAdded));
    QCOMPARE(texts(fromBatches.categoriesRemoved), texts(fromList.categoriesRemoved));

    // Writes the table out as one text. The category is given by name, so the comparison does not
    // depend on its id. Ordering by row id compares the order of insertion too. The ifnull calls
    // are needed because joining with NULL gives NULL, and group_concat skips such rows, which
    // would hide them from the comparison.
    const QString rows = u"SELECT group_concat(c.sort_index || '|' || c.name || '|' || ifnull(c.url, '') || '|' || "
                         "ifnull(k.name, '') || '|' || ifnull(c.tvg_id, ''), ';') "
                         "FROM (SELECT * FROM m3u_channels ORDER BY id) c LEFT JOIN categories k "
                         "ON k.id = c.category_id"_s;
    const QVariant listRows = fixture::scalar(fixture::connectionOf(*m_db), rows, {});
    // Two empty results would be equal as well, so there must be something to compare. After a
    // refused write these are the channels stored before.
    QVERIFY(!listRows.toString().isEmpty());
    QCOMPARE(fixture::scalar(fixture::connectionOf(*other.db), rows, {}).toString(), listRows.toString());
}

QTEST_GUILESS_MAIN(TstSyncWorkerM3u)
#include "tst_syncworkerm3u.moc"
