// Playlist state kept beside the catalogue: meta keys, favourites, watch
// progress, guide status, counts and the bulk writes with their category links.

#include <QDateTime>
#include <QSqlDatabase>
#include <QTest>

#include "cataloguefixture.h"
#include "storage/playlistdb.h"
#include "support/testenvironment.h"

using storage::PlaylistDb;

// Checks the state a playlist database keeps besides its guide, mostly by writing through one call
// and reading back through another or through SQL on the same connection. A new database object is
// opened before each test function and each data row and deleted afterwards, so counts start from
// zero and tests may leave rows behind. The closed-object test uses a local object of its own
// instead. Later tests provoke failures with a broken foreign key and with triggers, to show which
// writes are undone together and which stand alone.
class TstPlaylistDbMeta : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closedObjectAnswersEmpty();
    void lastCategoryReadsOnlyIntegers_data();
    void lastCategoryReadsOnlyIntegers();
    void playlistMetaAndLastFullSync();
    void favourites();
    void watchProgress();
    void epgStatusAndCounts();
    void upsertsWriteValuesAndLinks();
    void m3uInsertStoresEmptyAsNull();
    void failedRowRollsBackTheWholeList();
    void failedMetaWritesAreReported();

private:
    testsupport::TestEnvironment m_env;
    PlaylistDb *m_db = nullptr;
    // Outlives the single tests, since the test object is shared by them, and so gives each run
    // another name.
    int m_counter = 0;
};

// Runs before each data row too, so the five rows of the last-category table get five databases.
// The counter is raised first, which makes the names meta1, meta2 and so on.
void TstPlaylistDbMeta::init()
{
    m_db = new PlaylistDb;
    QVERIFY(m_db->open(1, QStringLiteral("meta%1").arg(++m_counter)));
}

// Also runs after a failed test. Clearing the pointer leaves nothing dangling until init sets it
// again.
void TstPlaylistDbMeta::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

// Without open, reads answer with empty values or zeros and writes return false. Callers can tell
// a refused write, but not an empty answer from a closed database.
void TstPlaylistDbMeta::closedObjectAnswersEmpty()
{
    PlaylistDb db;
    QVERIFY(!db.isOpen());
    QVERIFY(db.meta(u"name"_qs).isNull());
    QVERIFY(!db.setMeta(u"name"_qs, u"x"_qs));
    QCOMPARE(db.lastCategory(u"live"_qs), 0);
    QCOMPARE(db.lastFullSyncAt(), 0);
    QVERIFY(!db.addFavorite(storage::ContentRow{}));
    QVERIFY(db.favoriteKeys(u"movie"_qs).isEmpty());
    QVERIFY(!db.watchProgress(u"movie"_qs, 1));
    QVERIFY(!db.saveWatchProgress(u"movie"_qs, 1, 0, 1, 2));
    // The status is the word "none" and not an empty string, the same as for an open database
    // without guide state.
    QCOMPARE(db.epgStatus().status, u"none"_qs);
    const PlaylistDb::ContentCountsByType counts = db.contentCounts();
    // Row counts cannot be negative, so one zero sum covers all seven.
    QCOMPARE(counts.liveStreams + counts.vodStreams + counts.series + counts.m3uChannels + counts.liveCategories
                 + counts.vodCategories + counts.seriesCategories,
             0);
    QCOMPARE(db.totalContentCount(), 0);
    QVERIFY(db.upsertLiveStreams({})); // nothing to write is done, open or not
    QVERIFY(!db.upsertLiveStreams({fixture::live(1, 1, u"A"_qs)}));
    QVERIFY(db.categoriesFor(u"live"_qs).isEmpty());
    QVERIFY(db.contentFor(-1, u"live"_qs, 0, 0, 10).isEmpty());
    QCOMPARE(db.contentCountFor(-1, u"live"_qs), 0);
    QVERIFY(db.searchContent(u"a"_qs, u"live"_qs, 10).isEmpty());
    QVERIFY(!db.clearContent(true));
    QVERIFY(!db.currentProgramme(u"c"_qs, 1));
    QVERIFY(db.programmesFor(u"c"_qs, 0, 10).isEmpty());
    QVERIFY(db.currentProgrammesForAllChannels(1).isEmpty());
}

// Values are stored as text, so the table feeds in what an integer parse may meet. Whatever does
// not parse as an int reads as 0.
void TstPlaylistDbMeta::lastCategoryReadsOnlyIntegers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << u"12"_qs << 12;
    QTest::newRow("negative") << u"-3"_qs << -3;
    QTest::newRow("text") << u"abc"_qs << 0;
    QTest::newRow("empty") << u""_qs << 0;
    // 4294967296 is 2 to the power of 32, a valid number but outside int.
    QTest::newRow("beyond int") << u"4294967296"_qs << 0;
}

void TstPlaylistDbMeta::lastCategoryReadsOnlyIntegers()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // Writes the raw key, "last_category:" followed by the type, to put in text that
    // setLastCategory, which takes an int, could not.
    QVERIFY(m_db->setMeta(u"last_category:live"_qs, stored));
    QCOMPARE(m_db->lastCategory(u"live"_qs), expected);
    QVERIFY(m_db->setLastCategory(u"vod"_qs, 44));
    QCOMPARE(m_db->meta(u"last_category:vod"_qs), u"44"_qs);
    // An empty type is refused, as the key would have nothing after its colon.
    QVERIFY(!m_db->setLastCategory(QString(), 1));
}

// Two rules meet here: setPlaylistMeta keeps the stored server info when given an empty one, and
// it leaves the sync time to setLastFullSyncAt.
void TstPlaylistDbMeta::playlistMetaAndLastFullSync()
{
    PlaylistDb::PlaylistMeta record;
    record.name = u"Home"_qs;
    record.url = u"http://panel.test"_qs;
    record.kind = u"xtream"_qs;
    record.serverInfoJson = u"{\"a\":1}"_qs;
    record.lastFullSyncAt = 99; // not written by setPlaylistMeta
    QVERIFY(m_db->setPlaylistMeta(record));
    record.serverInfoJson.clear();
    record.name = u"Renamed"_qs;
    QVERIFY(m_db->setPlaylistMeta(record));

    PlaylistDb::PlaylistMeta stored = m_db->playlistMeta();
    QCOMPARE(stored.name, u"Renamed"_qs);
    QCOMPARE(stored.kind, u"xtream"_qs);
    QCOMPARE(stored.serverInfoJson, u"{\"a\":1}"_qs); // an empty text leaves it alone
    // Still 0 although the record carried 99 in both writes.
    QCOMPARE(stored.lastFullSyncAt, 0);

    // Taken before the call, so the time stored for -1 can only be equal or later.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(m_db->setLastFullSyncAt(-1));
    QVERIFY(m_db->lastFullSyncAt() >= before);
    QCOMPARE(m_db->playlistMeta().lastFullSyncAt, m_db->lastFullSyncAt());
    // 0 is stored as it is and means never synced; only the negative value above was turned into
    // the current time.
    QVERIFY(m_db->setLastFullSyncAt(0));
    QCOMPARE(m_db->meta(u"last_full_sync_at"_qs), u"0"_qs);
    QCOMPARE(m_db->lastFullSyncAt(), 0);

    QVERIFY(m_db->setLastTab(u"series"_qs));
    QCOMPARE(m_db->lastTab(), u"series"_qs);
    QVERIFY(m_db->setMeta(u"k"_qs, QString()));
    // Looks in the table itself: a null QString is written as NULL, not as an empty text.
    QVERIFY(fixture::scalar(fixture::connectionOf(*m_db), u"SELECT value FROM meta WHERE key = 'k'"_qs).isNull());
}

// A favourite is identified by type and id together. Adding the same pair again overwrites its
// name, icon and address and makes no second row.
void TstPlaylistDbMeta::favourites()
{
    storage::ContentRow row;
    row.type = u"movie"_qs;
    row.xtreamId = 7;
    row.name = u"First"_qs;
    QVERIFY(m_db->addFavorite(row));
    QTest::qWait(2);
    row.name = u"Second"_qs;
    row.iconUrl = u"http://img.test/7.jpg"_qs;
    row.url = u"http://panel.test/movie/7.mkv"_qs;
    QVERIFY(m_db->addFavorite(row));

    const QSqlDatabase connection = fixture::connectionOf(*m_db);
    QCOMPARE(fixture::scalar(connection, u"SELECT COUNT(*) FROM favorites"_qs).toInt(), 1);
    // In SQL, joining with a NULL gives NULL, so this text also proves that none of the three
    // columns is NULL.
    QCOMPARE(fixture::scalar(connection, u"SELECT name || '|' || icon_url || '|' || url FROM favorites"_qs).toString(),
             u"Second|http://img.test/7.jpg|http://panel.test/movie/7.mkv"_qs);
    QVERIFY(m_db->isFavorite(u"movie"_qs, 7));
    QVERIFY(!m_db->isFavorite(u"series"_qs, 7));
    QCOMPARE(m_db->favoriteKeys(u"movie"_qs), QSet<int>{7});

    row.xtreamId = 0;
    QVERIFY(!m_db->addFavorite(row));
    // The id is valid again, so the empty type alone causes the next refusal.
    row.xtreamId = 8;
    row.type.clear();
    QVERIFY(!m_db->addFavorite(row));

    QVERIFY(m_db->removeFavorite(u"movie"_qs, 0)); // runs, removes nothing
    QVERIFY(m_db->isFavorite(u"movie"_qs, 7));
    QVERIFY(m_db->removeFavorite(u"movie"_qs, 7));
    QVERIFY(!m_db->isFavorite(u"movie"_qs, 7));
    // The table is empty by now, as 7 was removed and the other two adds were refused; clearing
    // nothing still succeeds.
    QVERIFY(m_db->clearFavorites());
}

// The arguments after the type are the item's id, its series id, the position and the duration.
// Saving the same type and id again replaces the entry, so 101 ends at 45 seconds and not 30.
void TstPlaylistDbMeta::watchProgress()
{
    QVERIFY(m_db->saveWatchProgress(u"episode"_qs, 101, 10, 30, 1200));
    QVERIFY(m_db->saveWatchProgress(u"episode"_qs, 102, 10, 60, 1300));
    QVERIFY(m_db->saveWatchProgress(u"movie"_qs, 103, 10, 90, 5000));   // not an episode
    QVERIFY(m_db->saveWatchProgress(u"episode"_qs, 101, 10, 45, 1200)); // replaces

    const QHash<int, PlaylistDb::WatchProgress> series = m_db->watchProgressForSeries(10);
    // Entries 101 and 102; movie 103 carries series id 10 as well, but this read takes episodes
    // only.
    QCOMPARE(series.size(), 2);
    QCOMPARE(series.value(101).positionSecs, 45);
    QCOMPARE(series.value(102).durationSecs, 1300);
    QCOMPARE(m_db->watchProgress(u"movie"_qs, 103)->positionSecs, 90);
    QVERIFY(!m_db->watchProgress(u"movie"_qs, 0));
    // Id 0 is refused on saving, and looking it up finds nothing.
    QVERIFY(!m_db->saveWatchProgress(u"movie"_qs, 0, 0, 1, 1));

    QVERIFY(m_db->clearWatchProgress(u"episode"_qs, 102));
    QVERIFY(!m_db->watchProgress(u"episode"_qs, 102));
    // Clearing is wider than reading: it goes by series id without regard to type, so it takes
    // movie 103 along with episode 101.
    QVERIFY(m_db->clearWatchProgressForSeries(10));
    QVERIFY(!m_db->watchProgress(u"movie"_qs, 103)); // the series id matched
    // Everything else is gone, so a new entry gives the clearing below something to remove.
    QVERIFY(m_db->saveWatchProgress(u"movie"_qs, 104, 0, 1, 2));
    QVERIFY(m_db->clearAllWatchProgress());
    QVERIFY(!m_db->watchProgress(u"movie"_qs, 104));
}

// The status is put together from single meta keys, with defaults for those not set; the counts
// come from the tables.
void TstPlaylistDbMeta::epgStatusAndCounts()
{
    PlaylistDb::EpgStatus status = m_db->epgStatus();
    QCOMPARE(status.status, u"none"_qs);
    QVERIFY(status.contentHash.isEmpty() && status.lastError.isEmpty());
    QCOMPARE(status.lastUpdatedAt, 0);

    QVERIFY(m_db->setMeta(u"epg_status"_qs, u"complete"_qs));
    QVERIFY(m_db->setMeta(u"epg_last_updated_at"_qs, u"1700000000"_qs));
    QVERIFY(m_db->setMeta(u"epg_source_signature"_qs, u"internal|"_qs));
    status = m_db->epgStatus();
    QCOMPARE(status.status, u"complete"_qs);
    QCOMPARE(status.lastUpdatedAt, 1700000000);
    QCOMPARE(status.sourceSignature, u"internal|"_qs);

    const QSqlDatabase connection = fixture::connectionOf(*m_db);
    QVERIFY(fixture::exec(
        connection, u"INSERT INTO epg_programmes (channel_id, start_utc) VALUES ('a', 1), ('a', 2), ('b', 1)"_qs));
    // Three programme rows, but two distinct channel ids, a and b.
    QCOMPARE(m_db->epgProgrammeCount(), 3);
    QCOMPARE(m_db->epgChannelCount(), 2);

    fixture::addCategory(*m_db, u"vod"_qs, 1, u"Action"_qs);
    fixture::addCategory(*m_db, u"vod"_qs, 2, u"Drama"_qs);
    fixture::addCategory(*m_db, u"live"_qs, 3, u"News"_qs);
    QVERIFY(m_db->upsertVodStreams({fixture::movie(1, 1, u"M1"_qs), fixture::movie(2, 2, u"M2"_qs)}));
    QVERIFY(m_db->upsertSeries({fixture::series(5, 1, u"S"_qs)}));
    // Category 0 means none and is stored as NULL, so the row passes the foreign key without a
    // matching category.
    QVERIFY(m_db->insertM3uChannels({fixture::channel(0, 1, u"C"_qs)}));
    const PlaylistDb::ContentCountsByType counts = m_db->contentCounts();
    QCOMPARE(counts.liveStreams, 0);
    QCOMPARE(counts.vodStreams, 2);
    QCOMPARE(counts.series, 1);
    QCOMPARE(counts.m3uChannels, 1);
    QCOMPARE(counts.liveCategories, 1);
    QCOMPARE(counts.vodCategories, 2);
    QCOMPARE(counts.seriesCategories, 0);
    // Two films, one series and one channel make 4; the three categories are not content and stay
    // out.
    QCOMPARE(m_db->totalContentCount(), 4);
    // The lookup by text works only if the type is registered under its fully qualified name,
    // which code that refers to it by string relies on.
    QCOMPARE(QMetaType::fromName("storage::PlaylistDb::ContentCountsByType"),
             QMetaType::fromType<PlaylistDb::ContentCountsByType>());
    QCOMPARE(QMetaType::fromName("storage::ContentRow"), QMetaType::fromType<storage::ContentRow>());
}

// A row's links come from its category list when that holds ids, otherwise from its single
// category id, and a 0 there gives no link. A field that is present but empty is stored as '', an
// absent one as NULL.
void TstPlaylistDbMeta::upsertsWriteValuesAndLinks()
{
    storage::LiveStreamRow primaryOnly = fixture::live(1, 1, u"News"_qs);
    primaryOnly.category_id = 7;
    // An empty list must not hide the primary category: the row is still linked to 7.
    primaryOnly.category_ids = QList<int>(); // present but empty
    storage::LiveStreamRow noCategory = fixture::live(2, 2, u" Spaced "_qs);
    noCategory.category_id = 0;
    // Expected links are 4 and 9: the second 4 is merged, -1 is dropped, and 7 is ignored because
    // the list has ids of its own.
    storage::LiveStreamRow listed = fixture::live(3, 3, QString(), {4, 4, -1, 9});
    listed.category_id = 7;
    listed.stream_icon = QString(); // present and empty: stored as ''
    QVERIFY(m_db->upsertLiveStreams({primaryOnly, noCategory, listed}));

    const QSqlDatabase connection = fixture::connectionOf(*m_db);
    // Reads the link table directly. ORDER BY 1 sorts by the selected column, so the result can be
    // compared as a list.
    const auto links = [&](int id) {
        QSqlQuery q(connection);
        q.prepare(u"SELECT category_id FROM content_categories WHERE type = 'live' AND xtream_id = ? ORDER BY 1"_qs);
        q.addBindValue(id);
        q.exec();
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    };
    QCOMPARE(links(1), QList<int>{7});
    QCOMPARE(links(2), QList<int>());
    QCOMPARE(links(3), (QList<int>{4, 9}));
    QCOMPARE(fixture::scalar(connection, u"SELECT name FROM live_streams WHERE stream_id = 2"_qs).toString(),
             u" Spaced "_qs);
    // Folding changes case but does not trim, so the outer spaces stay in both columns.
    QCOMPARE(fixture::scalar(connection, u"SELECT folded_name FROM live_streams WHERE stream_id = 2"_qs).toString(),
             u" spaced "_qs);
    QVERIFY(fixture::scalar(connection, u"SELECT epg_channel_id FROM live_streams WHERE stream_id = 1"_qs).isNull());
    const QVariant icon = fixture::scalar(connection, u"SELECT stream_icon FROM live_streams WHERE stream_id = 3"_qs);
    QVERIFY(!icon.isNull() && icon.toString().isEmpty());

    // An upsert updates in place and replaces the links.
    storage::LiveStreamRow moved = fixture::live(3, 3, u"Çanal"_qs, {5});
    QVERIFY(m_db->upsertLiveStreams({moved}));
    // The old links 4 and 9 are gone; had they been merged, the list would be 4, 5, 9.
    QCOMPARE(links(3), QList<int>{5});
    // Folding removes the cedilla as well as the capital.
    QCOMPARE(fixture::scalar(connection, u"SELECT folded_name FROM live_streams WHERE stream_id = 3"_qs).toString(),
             u"canal"_qs);
    // Still three rows: stream 3 was updated, and the two streams not in the list were left alone.
    QCOMPARE(fixture::scalar(connection, u"SELECT COUNT(*) FROM live_streams"_qs).toInt(), 3);
}

// For these channels an empty text and a 0 category or season mean unknown and are stored as NULL,
// unlike the present but empty icon of a live stream.
void TstPlaylistDbMeta::m3uInsertStoresEmptyAsNull()
{
    storage::M3uChannelRow row = fixture::channel(0, 4, u"Öne"_qs);
    row.tvg_id = u"one.tv"_qs;
    QVERIFY(m_db->insertM3uChannels({row}));
    const QSqlDatabase connection = fixture::connectionOf(*m_db);
    // An IS NULL test yields 1 when true, so the three tests give 111 and the sort index 4
    // follows, which makes 1114. The remaining parts are set apart by bars.
    QCOMPARE(
        fixture::scalar(connection,
                        u"SELECT (category_id IS NULL) || (tvg_name IS NULL) || (season_number IS NULL) "
                        "|| sort_index || '|' || duration || '|' || tvg_id || '|' || folded_name FROM m3u_channels"_qs)
            .toString(),
        u"1114|-1.0|one.tv|one"_qs);
    const QList<storage::M3uChannelRow> back = m_db->m3uChannelsFor(-1, 0, -1);
    QCOMPARE(back.size(), 1);
    QVERIFY(back.first().id > 0);
    // The NULL category comes back as 0, so the round trip gives the value that went in.
    QCOMPARE(back.first().category_id, 0);
    QCOMPARE(back.first().duration, -1.0);
    QCOMPARE(back.first().tvg_id, u"one.tv"_qs);
}

// The list is written as one unit: the first row is valid by itself, yet it must not remain once
// the second one fails.
void TstPlaylistDbMeta::failedRowRollsBackTheWholeList()
{
    // A category id that names no category breaks the only foreign key.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"^insert m3u_channels failed error=\".*\"$"_qs));
    // ignoreMessage has to come before this call, and the test also fails if the announced message
    // never arrives.
    QVERIFY(!m_db->insertM3uChannels({fixture::channel(0, 1, u"Good"_qs), fixture::channel(999, 2, u"Bad"_qs)}));
    QCOMPARE(m_db->contentCounts().m3uChannels, 0);
}

// Triggers stand in for a file that rejects writes. Writing the playlist's meta is not all or
// nothing, whereas clearing content is.
void TstPlaylistDbMeta::failedMetaWritesAreReported()
{
    const QSqlDatabase connection = fixture::connectionOf(*m_db);
    // Stored before the triggers exist, so there is a time and a series to keep, and the later
    // reset must update an existing key.
    QVERIFY(m_db->setLastFullSyncAt(1234));
    QVERIFY(m_db->upsertSeries({fixture::series(1, 1, u"S"_qs)}));
    // A file that refuses one meta key.
    QVERIFY(fixture::exec(connection, u"CREATE TRIGGER refuse_meta BEFORE UPDATE ON meta "
                                      "WHEN NEW.key IN ('url', 'last_full_sync_at') "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));
    // The url has not been written here yet, so its first write is an insert, which the update
    // trigger alone would not stop.
    QVERIFY(fixture::exec(connection, u"CREATE TRIGGER refuse_meta_insert BEFORE INSERT ON meta "
                                      "WHEN NEW.key = 'url' BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs));

    // One call covers one message, so exactly one refused key is expected here, and the clearing
    // below needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^setMeta failed error=\".*refused.*\"$"_qs));
    PlaylistDb::PlaylistMeta record;
    record.name = u"Name"_qs;
    record.url = u"http://panel.test"_qs;
    record.kind = u"xtream"_qs;
    QVERIFY(!m_db->setPlaylistMeta(record));
    QCOMPARE(m_db->meta(u"kind"_qs), u"xtream"_qs); // the other keys were still written

    // Clearing content whose sync time cannot be reset keeps everything.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^setMeta failed error=\".*refused.*\"$"_qs));
    QVERIFY(!m_db->clearContent(false));
    QCOMPARE(m_db->contentCounts().series, 1);
    // The old time survives together with the series; content removed under an unchanged sync time
    // would look freshly synced while empty.
    QCOMPARE(m_db->lastFullSyncAt(), 1234);
}

QTEST_GUILESS_MAIN(TstPlaylistDbMeta)
#include "tst_playlistdbmeta.moc"
