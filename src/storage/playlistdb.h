#pragma once

#include <functional>

#include <memory>
#include <optional>
#include <utility>

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include "storage/categoryrow.h"
#include "storage/contentrow.h"
#include "storage/epgprogrammerow.h"
#include "storage/writefailure.h"
#include "storage/writerows.h"

namespace storage {

struct PersonalChange;
struct StopCheck;

// A statement kept prepared on a connection (PlaylistDb::keptStatement), in use
// until this handle goes. It is finished then, on every way out of its user, so
// that the next user finds it reset and the read it held ends.
class KeptStatement {
public:
    explicit KeptStatement(std::shared_ptr<QSqlQuery> query)
        : m_query(std::move(query))
    {
    }
    ~KeptStatement()
    {
        if (m_query)
            m_query->finish();
    }
    KeptStatement(KeptStatement &&) noexcept = default;
    KeptStatement(const KeptStatement &) = delete;
    KeptStatement &operator=(const KeptStatement &) = delete;
    KeptStatement &operator=(KeptStatement &&) = delete;

    QSqlQuery &operator*() const { return *m_query; }
    QSqlQuery *operator->() const { return m_query.get(); }

private:
    std::shared_ptr<QSqlQuery> m_query;
};

// One playlist's catalogue file, on the GUI thread's own connection. It creates
// and migrates the schema, and serves every read the browser, the favourites,
// watch progress and the guide need. Every query returns its empty result while
// the object is closed.
class PlaylistDb : public QObject {
    Q_OBJECT
    // Builds a fresh file with this class's schema, over its connection.
    friend class CatalogueSalvage;

public:
    // Locked and hidden categories that the listings of all categories, the
    // favourites and the search leave out.
    struct CategoryFilter {
        bool active = false;
        bool isXtreamKind = true;
        QSet<int> lockedLive; // provider category ids
        QSet<int> lockedVod;
        QSet<int> lockedSeries;
        QSet<int> lockedM3u; // category row ids (M3U groups, and categories
                             // without a provider id in Xtream Codes playlists)
        QSet<int> hiddenLive;
        QSet<int> hiddenVod;
        QSet<int> hiddenSeries;
        QSet<int> hiddenM3u;
        // Looks up the categories the filter names but does not yet hold as row
        // ids, and adds them to it. Run once, by the first listing that applies
        // the filter: an owner that installs the filter before it holds the
        // categories leaves their look-up to a read that needs it, if any comes
        // before it can install the ids from the rows it has read.
        std::function<void(const PlaylistDb &, CategoryFilter &)> resolveNames;
    };

    struct PlaylistMeta {
        QString name;
        QString url;
        QString kind;
        qint64 lastFullSyncAt = 0; // ms since the epoch, 0 = never
        QString serverInfoJson;
    };

    struct WatchProgress {
        qint64 positionSecs = 0;
        qint64 durationSecs = 0;
    };

    struct EpgStatus {
        QString status;
        QString contentHash;
        qint64 lastUpdatedAt = 0; // seconds since the epoch
        QString lastError;
        QString sourceSignature;
        // When the stored failure was a guide refused for what it is (seconds
        // since the epoch); such a guide is tried again after the refresh
        // interval only. 0 for any other failure.
        qint64 refusedAt = 0;
    };

    struct ContentCountsByType {
        int liveStreams = 0;
        int vodStreams = 0;
        int series = 0;
        int m3uChannels = 0;
        int liveCategories = 0;
        int vodCategories = 0;
        int seriesCategories = 0;
    };

    explicit PlaylistDb(QObject *parent = nullptr);
    ~PlaylistDb() override;

    // File and connection.
    bool open(int playlistId, const QString &publicId);
    // Why the last open() failed, as a write's failure names it: a full disk
    // or a folder SQLite cannot write its journal files to are the common
    // causes. Unknown after an open that succeeded.
    WriteFailure openFailure() const { return m_openFailure; }
    // Opens the playlist's stored catalogue for reading only, where open()
    // cannot make it ready for writing (no room or no permission for SQLite's
    // -wal and -shm files): the stored channels stay reachable. Every write
    // then fails as the file's being read-only. False where there is no
    // catalogue of the current schema at the place, or it cannot be read.
    bool openReadOnly(int playlistId, const QString &publicId);
    bool isReadOnly() const { return m_readOnly; }
    void close();
    bool isOpen() const;
    QString databasePath() const { return m_path; }
    QString publicId() const { return m_publicId; }
    int playlistId() const { return m_playlistId; }
    QString connectionName() const { return m_connectionName; }

    void setCategoryFilter(const CategoryFilter &filter);
    CategoryFilter categoryFilter() const { return resolvedCategoryFilter(); }

    static QString playlistsDirectory();
    // Null for an empty identifier and for one that is not [A-Za-z0-9_-]+, so that
    // no identifier can name a file outside the playlists folder.
    static QString databasePathFor(const QString &publicId);
    static bool ensurePlaylistsDirectory();
    static bool deleteCacheFile(const QString &publicId);
    // Makes the playlist's file, or brings an older one to the current schema,
    // with the indexes and folded names an open adds, over a connection of the
    // calling thread that is closed again: a pool thread migrates a new file
    // while the window goes on, and the open that follows finds nothing left to
    // do. False where open() would fail, with its log lines. A `stop` that
    // answers true ends the work at its next step, each step rolled back or
    // left for the next open to do again, and answers false.
    // With `damagedTables`, the prepared file's small tables are checked too
    // (damagedSmallTables), and those found damaged are named there.
    static bool prepareFile(int playlistId, const QString &publicId, StopCheck *stop = nullptr,
                            QStringList *damagedTables = nullptr);
    // The small tables that hold the person's data and the browser's frame
    // (meta, favorites, watch_progress, categories), as SQLite's quick check of
    // each finds them: the names of those that are damaged, in that order. The
    // large content tables are left out: their check would cost every open a
    // pass over the whole file. Empty while closed.
    QStringList damagedSmallTables() const;
    // Damage a read finds later (SQLITE_CORRUPT, SQLITE_NOTADB) is told to
    // `notice` with the table it concerns ("" for the content tables: channels,
    // movies, series and their links) and SQLite's error, once per table while
    // the file stays open, on this object's thread and never inside the read.
    // Whoever reads the file (this object, another connection of the window,
    // a pool thread's read-only one) tells through tellDamage.
    using DamageNotice = std::function<void(const QString &table, const WriteFailure &failure)>;
    void setDamageNotice(DamageNotice notice);
    // From any thread: a read of the file at `path` found `table` damaged.
    // The objects open on that file with a notice are told.
    static void tellDamage(const QString &path, const QString &table, const WriteFailure &failure);
    // True when the file at path exists and is not a database SQLite can read
    // (another kind of file, or a damaged one). A missing or empty file is not
    // unreadable: it becomes a new catalogue.
    static bool isUnreadableFile(const QString &path);
    // The last full sync of the playlist's stored catalogue, in ms since the
    // epoch, read without opening the catalogue for use; 0 when there is no
    // catalogue, it was never fully synced, or it cannot be read.
    static qint64 storedLastFullSyncAt(const QString &publicId);
    // How many guide programmes the catalogue file at `path` holds, and on how
    // many channels (counted only when there are programmes), read over a
    // read-only connection of the calling thread that is closed again: a pool
    // thread counts a large guide without holding up the window. Zeros when the
    // file cannot be read.
    struct GuideCounts {
        int programmes = 0;
        int channels = 0;
    };
    static GuideCounts storedGuideCounts(const QString &path);
    // The categories of a type in the file at `path`, with their item counts,
    // as categoriesFor and categoryContentCountsFor give them, read in the same
    // way: a pool thread reads a long list without holding up the window.
    // `read` is false when the file cannot be read. Without `withCounts` the
    // counts stay empty.
    struct CategoryList {
        QList<CategoryRow> rows;
        QHash<int, int> counts;
        bool read = false;
    };
    static CategoryList storedCategories(const QString &path, const QString &type, bool withCounts = true);

    // Name folding for search.
    static QString foldName(const QString &text);
    static QString foldedColumnSql(const QString &expression, const char *table);
    static QString foldedIndexSql(const char *table);

    // Meta.
    QString meta(const QString &key) const;
    bool setMeta(const QString &key, const QString &value);
    QString lastTab() const;
    bool setLastTab(const QString &tab);
    int lastCategory(const QString &type) const;
    bool setLastCategory(const QString &type, int categoryId);
    PlaylistMeta playlistMeta() const;
    bool setPlaylistMeta(const PlaylistMeta &record);
    bool setLastFullSyncAt(qint64 msSinceEpoch);
    qint64 lastFullSyncAt() const;
    // A sync writes its lists one committed step at a time; the mark stands from
    // before its first write until the worker records the full sync, so a
    // catalogue that a failed or killed sync left half old, half new is never
    // taken for a fresh one.
    // (SyncWorker::markSyncStarted writes it, in the order of the sync's jobs.)
    static constexpr char kSyncUnfinishedKey[] = "sync_unfinished";
    bool isSyncUnfinished() const;

    // Favourites ("live", "movie", "series").
    bool isFavorite(const QString &type, int xtreamId) const;
    bool addFavorite(const ContentRow &row);
    bool removeFavorite(const QString &type, int xtreamId);
    bool clearFavorites();
    QSet<int> favoriteKeys(const QString &type) const;

    // Watch progress ("movie", "episode").
    std::optional<WatchProgress> watchProgress(const QString &type, int xtreamId) const;
    bool saveWatchProgress(const QString &type, int xtreamId, int seriesId, qint64 positionSecs, qint64 durationSecs);
    bool clearWatchProgress(const QString &type, int xtreamId);
    bool clearWatchProgressForSeries(int seriesId);
    QHash<int, WatchProgress> watchProgressForSeries(int seriesId) const;
    bool clearAllWatchProgress();

    // Guide status and counts.
    EpgStatus epgStatus() const;
    int epgProgrammeCount() const;
    int epgChannelCount() const;
    ContentCountsByType contentCounts() const;
    int totalContentCount() const;

    // Bulk writes, one transaction per list.
    bool upsertLiveStreams(const QList<LiveStreamRow> &rows);
    bool upsertVodStreams(const QList<VodStreamRow> &rows);
    bool upsertSeries(const QList<SeriesRow> &rows);
    bool insertM3uChannels(const QList<M3uChannelRow> &rows);

    // Browsing. Category ids are row ids of `categories`; 0 or below means all.
    QList<CategoryRow> categoriesFor(const QString &type) const;
    // Those of them whose names are among `names`, in the same order: a few
    // named categories of a long list, found without reading it all.
    QList<CategoryRow> categoriesNamed(const QString &type, const QStringList &names) const;
    // How many categories of the type there are, counted on the type's index;
    // with atMost above 0, counted no further than that (whether a list is
    // long is told without walking all of a long one).
    int categoryCountFor(const QString &type, int atMost = 0) const;
    QList<LiveStreamRow> liveStreamsFor(int categoryId, int offset, int limit) const;
    QList<VodStreamRow> vodStreamsFor(int categoryId, int sort, int offset, int limit) const;
    QList<SeriesRow> seriesFor(int categoryId, int sort, int offset, int limit) const;
    QList<M3uChannelRow> m3uChannelsFor(int categoryId, int offset, int limit) const;
    QList<ContentRow> contentFor(int categoryId, const QString &type, int sort, int offset, int limit) const;
    // The ids of the items contentFor would list, in its order and unpaged:
    // provider ids, or channel row ids in an M3U playlist.
    QList<int> contentOrderFor(int categoryId, const QString &type, int sort) const;
    // contentFor's rows for those ids, in the order given, numbered from
    // firstNumber; ids no longer in the catalogue are left out.
    QList<ContentRow> contentForIds(int categoryId, const QString &type, const QList<int> &ids, int firstNumber) const;
    // The rows contentFor lists right after the item `afterId` (the xtreamId of
    // a row it gave), up to `limit`, numbered from firstNumber: the next page of
    // a listing, read from where the last one ended, at the same cost at the
    // end of a large category as at its start. Nothing when that item has left
    // the catalogue or the read failed; the caller then reads by offset.
    std::optional<QList<ContentRow>> contentAfter(int categoryId, const QString &type, int sort, int afterId, int limit,
                                                  int firstNumber) const;
    QList<ContentRow> favoritesFor(const QString &type) const;
    int contentCountFor(int categoryId, const QString &type) const;
    QHash<int, int> categoryContentCountsFor(const QString &type) const;
    bool clearContent(bool includeGuide);
    // The meta keys clearContent resets: the last full sync, and with the guide
    // the guide's status.
    static QStringList keysResetWithContent(bool includeGuide);

    // Search by folded name, or by stored name for a text in double quotes.
    QList<ContentRow> searchContent(const QString &text, const QString &type, int limit) const;
    // The same, and in `total` how many rows it finds without a limit where the
    // search learns it on the way (its rows fall short of the limit, or it read
    // few candidates and counted them); -1 where only a count can tell.
    QList<ContentRow> searchContent(const QString &text, const QString &type, int limit, int *total) const;
    // How many rows searchContent finds without a limit, counted without reading them.
    int searchContentCount(const QString &text, const QString &type) const;
    // searchContentCount's statement with its bound values, under the filter in
    // force now, for a connection of another thread to the same file; an empty
    // statement where nothing is counted (the count is 0).
    struct CountQuery {
        QString statement;
        QVariantList values;
    };
    CountQuery searchCountQuery(const QString &text, const QString &type) const;
    // Runs such a query on `db`; -1 when it fails.
    static int runCountQuery(const QSqlDatabase &db, const CountQuery &query);
    // Runs it on this catalogue's own connection, for a catalogue without a
    // file that no other connection can open; -1 when it fails.
    int runCountQuery(const CountQuery &query) const;
    // The names of the rows contentFor(-1, "live", …) pages through, in that
    // order: what a filter on the names of all channels needs, read at once.
    // With `rowIds`, also the row id of each of them, read from the same index
    // walk: what channelsForRowIds takes.
    QStringList allChannelNames(QList<int> *rowIds = nullptr) const;
    // Reads up to `limit` more of those names (and row ids) into what
    // allChannelNames answers from, for a caller that cuts the read into steps;
    // false while steps are left, true once all of them are in and still stand
    // (or cannot be read). A write to the file between steps starts over. With
    // a limit of 0 it reads nothing and tells whether they are in.
    bool readChannelNamesAhead(int limit) const;
    // Reads up to `limit` more of the folded names of one content type ("live",
    // "movie", "series") in catalogue order, under the filter in force, into
    // what searchContent answers a plain (unquoted) text from without asking
    // the file; false while steps are left, true once all of them are in and
    // still stand, or where there is nothing to read. A write to the file or
    // another filter between steps starts over. With a limit of 0 it reads
    // nothing and tells whether they are in.
    bool readSearchNamesAhead(const QString &type, int limit) const;
    // contentForIds(-1, "live", …) for channels named by row id, in the order
    // given, numbered from firstNumber; rows no longer in the catalogue are left out.
    QList<ContentRow> channelsForRowIds(const QList<int> &rowIds, int firstNumber) const;
    // The same for channels that stand apart in the list: each numbered with
    // its own entry of `numbers`, read at once.
    QList<ContentRow> channelsForRowIds(const QList<int> &rowIds, const QList<int> &numbers) const;

    // Guide programmes; times are UTC seconds. What is on now and what comes
    // next are chosen by storage::takesGuideSlot, alike in every read.
    std::optional<EpgProgrammeRow> currentProgramme(const QString &channelId, qint64 t) const;
    std::optional<EpgProgrammeRow> nextProgramme(const QString &channelId, qint64 t) const;
    QHash<QString, EpgProgrammeRow> currentProgrammesForAllChannels(qint64 t) const;
    // The same for the named channels alone, one index seek each: cheaper than
    // the whole guide for a screenful of channels. Channels with nothing on air
    // are not in the result.
    QHash<QString, EpgProgrammeRow> currentProgrammesFor(const QStringList &channelIds, qint64 t) const;
    // The earliest start of a programme after t, if there is one.
    std::optional<qint64> nextProgrammeStart(qint64 t) const;
    QList<EpgProgrammeRow> programmesFor(const QString &channelId, qint64 windowStart, qint64 windowEnd) const;

private:
    // Every change the person makes goes through here: written at once where
    // no other connection holds the file, else handed to the CatalogueWriter,
    // which writes it once the lock is free; the window never waits for a
    // lock. False only for a closed catalogue, a change it refuses, or a write
    // that failed for another cause (a full disk, a read-only file).
    bool write(const PersonalChange &change);
    static bool onApplicationThread();
    // The file's answer of a read with the person's waiting changes laid over
    // it (nothing to do for nearly every read).
    const QList<PersonalChange> &waitingChanges() const;
    // One meta value written on the connection as it stands, inside the
    // caller's transaction; logged on failure.
    bool storeMeta(const QString &key, const QString &value);

    // Runs `use` on a read-only connection of the calling thread to the file
    // at `path`, named from `base`, and closes it again; not at all when the
    // file cannot be opened.
    static void withReadOnlyConnection(const QString &path, const QString &base,
                                       const std::function<void(const QSqlDatabase &db)> &use,
                                       int busyTimeoutMs = 5000);
    // open() but for its closing log line; see prepareFile for `stop`. A
    // replacement of the file that a crash interrupted is finished or dropped
    // first (CatalogueSalvage::finishInterrupted).
    bool openFile(int playlistId, const QString &publicId, StopCheck *stop = nullptr);
    // The same on the file at `path`, which openFile and a salvage's fresh
    // file give.
    bool openAt(const QString &path, const QString &publicId, int playlistId = 0, StopCheck *stop = nullptr);
    // The cause of a failed open: SQLite's error, told more closely by the
    // folder (not writable) and the disk (no room left) where SQLite names
    // neither.
    WriteFailure failureOfOpen(const QSqlError &error) const;
    bool applyPragmas(QSqlError *failed = nullptr);
    int schemaVersion() const;
    bool migrate();
    void addOrderIndexes();
    void addSearchIndexes();
    bool applyMigrationStep(const QStringList &statements, int version);
    bool insertSchemaVersion(int version);
    bool backfillFoldedNames();

    bool isM3uPlaylist() const;
    int rowCount(const QString &table) const;
    int categoryCount(const QString &type) const;
    QString linkExclusionClause(const QString &linkType, const QString &idColumn) const;
    QString categoryExclusionClause(const QString &categoryColumn) const;
    // The filter with the names it left to look up resolved.
    const CategoryFilter &resolvedCategoryFilter() const;
    QString searchCondition(const QString &type, const QString &column, bool m3u) const;
    QString searchIndexOf(const QString &table) const;
    // The prepared statement of `statement` on this connection, kept for the
    // next call (the search's, the playlist kind, the file's stamp, a grid's
    // next page); a statement that does not prepare is returned unkept, with
    // its error. The handle finishes it when it goes.
    KeptStatement keptStatement(const QString &statement) const;
    QString channelNamesStatement() const;
    bool channelNamesStamp(qint64 *changes, qint64 *dataVersion) const;
    QString searchNamesStatement(const QString &type, bool m3u) const;
    // The ids of the rows whose kept folded name holds `folded`, in catalogue
    // order, at most `limit` of them (-1: all), and in `total` (if given) how
    // many there are; nothing while the names are not all read or no longer stand.
    std::optional<QList<qint64>> keptNamesMatching(const QString &type, bool m3u, const QString &folded, int limit,
                                                   int *total) const;
    bool walksCategory(const char *linkType, const QString &table, int categoryId, int offset, int limit) const;
    // The executed query of a page of one of the provider's content tables
    // (live, movies, series) in the given ORDER BY; none while closed, or when
    // the query fails (with a warning).
    struct TypedPage;
    std::optional<QSqlQuery> typedPage(const TypedPage &page, const QString &order, int categoryId, int offset,
                                       int limit) const;
    // The ids of a listing in its order, as one statement (the category's id
    // bound first); empty for an unknown type.
    QString contentOrderStatement(int categoryId, const QString &type, int sort, bool walk) const;
    static QString joinIds(const QSet<int> &ids);

    // Tells the notice of `table`'s damage, once per table while open.
    void noticeDamage(const QString &table, const WriteFailure &failure);

    QSqlDatabase m_db;
    DamageNotice m_damageNotice;
    QSet<QString> m_damageTold; // tables whose damage was told since the file opened
    bool m_readOnly = false;
    WriteFailure m_openFailure;
    QString m_path;
    QString m_connectionName;
    int m_playlistId = 0;
    QString m_publicId;
    // Mutable: the names the filter leaves to look up resolve on first use.
    mutable CategoryFilter m_categoryFilter;
    QStringList m_searchIndexes; // content tables whose search index this file holds
    // allChannelNames' last answer, for as long as no connection has written
    // to the file and the filter is the same: a search over all channels asks
    // for every name on each keystroke. Incomplete while read in steps.
    struct ChannelNames {
        QString statement;
        qint64 changes = -1;
        qint64 dataVersion = -1;
        QStringList names;
        QList<int> rowIds;
        bool complete = false;
        QVariantList lastKey; // number, name and identifier of the last channel read
    };
    mutable ChannelNames m_channelNames;
    // Reads up to `limit` (-1: all) more channel names into `kept`, on from
    // the last read; the number read, or -1 when the read failed.
    int readChannelNamesStep(ChannelNames &kept, int limit) const;
    // The folded names of a content table in catalogue order, read in steps
    // while the search is on screen, so that a keystroke finds its rows with
    // one pass over memory instead of the trigram index and the table. Each
    // name is ASCII lower-cased and ends with a NUL: a text that holds no NUL
    // matches within one name, as LIKE (ASCII case-insensitive, reading up to
    // a NUL) would match it.
    struct SearchNames {
        QString statement;
        qint64 changes = -1;
        qint64 dataVersion = -1;
        QByteArray text;
        QList<int> starts; // where each name begins in `text`
        QList<qint64> rowIds;
        QVariantList lastKey; // number, name and identifier of the last row read
        bool complete = false;
        // Rows searches read by row id since, with their category names.
        QHash<qint64, ContentRow> rows;
    };
    mutable QHash<QString, SearchNames> m_searchNames; // by table
    // Statements prepared once per connection: each search keystroke and each
    // page a grid reads on runs the same few of them, and preparing them anew
    // took about as long as running them. Emptied before the connection closes.
    mutable QHash<QString, std::shared_ptr<QSqlQuery>> m_keptStatements;
};

} // namespace storage

Q_DECLARE_METATYPE(storage::PlaylistDb::ContentCountsByType)
