/*
 * Supplies the SQL text that builds a catalogue file and brings an older one up to the current
 * format; nothing here touches a database. Each migration step is a function returning its
 * statements in the order they must run, and a step may rely on the tables, columns and index
 * names that earlier steps left behind. The steps are gathered into one list whose position gives
 * the version. A second list holds indexes that only speed up reads; some of them cover
 * folded_name, so they belong on a file that has been through all the steps. Both lists are
 * function-local statics, built on first use and handed out by reference.
 */
#include "storage/schema.h"

#include <utility>

#include "storage/playlistdb.h"

namespace storage::schema {
namespace {

// Shared by steps 1 and 6, which differ only in the table's name and its unique key, so a column
// changed here changes both steps at once. Step 6 also copies the columns by name, and its lists
// must match this one.
QString categoriesTable(const QString &name, const QString &uniqueColumns)
{
    // Both arguments go into the statement as text, because SQLite cannot bind a table or column
    // name. Step 1's "type, name" ends the statement with UNIQUE (type, name).
    return QStringLiteral("CREATE TABLE %1 ("
                          "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                          "xtream_id INTEGER, "
                          "type TEXT NOT NULL CHECK (type IN ('live', 'vod', 'series')), "
                          "name TEXT NOT NULL, "
                          "parent_id INTEGER NOT NULL DEFAULT 0, "
                          "sort_index INTEGER NOT NULL DEFAULT 0, "
                          "UNIQUE (%2))")
        .arg(name, uniqueColumns);
}

// The first format. Its statements create without IF NOT EXISTS, so running the step on a file
// that already has these tables fails instead of passing silently. The type words differ by table:
// categories say 'vod' where content_categories says 'movie', and the CHECK constraints refuse the
// wrong one.
QStringList step1()
{
    // Keys that are not integers spell out NOT NULL because SQLite otherwise lets NULL into such a
    // primary key. Only m3u_channels refers to categories(id), the file's own row number; the
    // other category_id columns carry no foreign key, so SQLite accepts a value with no matching
    // category row. The primary key of content_categories starts with the item and finds its
    // categories, while idx_content_categories_lookup goes the other way, from a category to its
    // items.
    return {
        QStringLiteral("CREATE TABLE schema_version ("
                       "version INTEGER NOT NULL PRIMARY KEY, "
                       "applied_at INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE meta ("
                       "key TEXT NOT NULL PRIMARY KEY, "
                       "value TEXT)"),
        categoriesTable(QStringLiteral("categories"), QStringLiteral("type, name")),
        QStringLiteral("CREATE INDEX idx_categories_type ON categories(type)"),
        QStringLiteral("CREATE TABLE live_streams ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "stream_id INTEGER NOT NULL UNIQUE, "
                       "num INTEGER, "
                       "name TEXT, "
                       "stream_type TEXT, "
                       "stream_icon TEXT, "
                       "epg_channel_id TEXT, "
                       "added INTEGER, "
                       "category_id INTEGER, "
                       "category_ids_json TEXT, "
                       "custom_sid INTEGER, "
                       "tv_archive INTEGER, "
                       "direct_source TEXT, "
                       "tv_archive_duration INTEGER)"),
        QStringLiteral("CREATE INDEX idx_live_streams_name ON live_streams(name)"),
        QStringLiteral("CREATE TABLE vod_streams ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "stream_id INTEGER NOT NULL UNIQUE, "
                       "num INTEGER, "
                       "name TEXT, "
                       "title TEXT, "
                       "year TEXT, "
                       "stream_type TEXT, "
                       "stream_icon TEXT, "
                       "rating REAL, "
                       "rating_5based REAL, "
                       "added INTEGER, "
                       "category_id INTEGER, "
                       "category_ids_json TEXT, "
                       "container_extension TEXT, "
                       "custom_sid TEXT, "
                       "direct_source TEXT)"),
        QStringLiteral("CREATE INDEX idx_vod_streams_name ON vod_streams(name)"),
        QStringLiteral("CREATE TABLE series ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "series_id INTEGER NOT NULL UNIQUE, "
                       "num INTEGER, "
                       "name TEXT, "
                       "title TEXT, "
                       "year TEXT, "
                       "stream_type TEXT, "
                       "cover TEXT, "
                       "plot TEXT, "
                       "cast TEXT, "
                       "director TEXT, "
                       "genre TEXT, "
                       "release_date INTEGER, "
                       "last_modified INTEGER, "
                       "rating REAL, "
                       "rating_5based REAL, "
                       "backdrop_paths_json TEXT, "
                       "youtube_trailer TEXT, "
                       "episode_run_time INTEGER, "
                       "category_id INTEGER)"),
        QStringLiteral("CREATE INDEX idx_series_name ON series(name)"),
        QStringLiteral("CREATE TABLE m3u_channels ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "category_id INTEGER REFERENCES categories(id) ON DELETE SET NULL, "
                       "sort_index INTEGER NOT NULL DEFAULT 0, "
                       "duration REAL, "
                       "name TEXT, "
                       "url TEXT, "
                       "kind TEXT, "
                       "season_number INTEGER, "
                       "episode_number INTEGER, "
                       "tvg_id TEXT, "
                       "tvg_name TEXT, "
                       "tvg_logo TEXT, "
                       "tvg_chno TEXT, "
                       "tvg_shift TEXT, "
                       "tvg_language TEXT, "
                       "tvg_country TEXT, "
                       "tvg_url TEXT, "
                       "group_title TEXT, "
                       "ext_grp TEXT, "
                       "extras_json TEXT, "
                       "http_user_agent TEXT, "
                       "http_referrer TEXT, "
                       "http_cookie TEXT, "
                       "http_headers_json TEXT, "
                       "kodi_props_json TEXT)"),
        QStringLiteral("CREATE INDEX idx_m3u_channels_category ON m3u_channels(category_id)"),
        QStringLiteral("CREATE INDEX idx_m3u_channels_name ON m3u_channels(name)"),
        QStringLiteral("CREATE TABLE content_categories ("
                       "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'series')), "
                       "xtream_id INTEGER NOT NULL, "
                       "category_id INTEGER NOT NULL, "
                       "PRIMARY KEY (type, xtream_id, category_id))"),
        QStringLiteral("CREATE INDEX idx_content_categories_lookup "
                       "ON content_categories(type, category_id)"),
    };
}

// Favourites have no foreign key to the content tables and hold their own name and icon_url, so
// deleting a stream or series row leaves the favourite in place.
QStringList step2()
{
    // One item can be a favourite once per type: ('live', 5) and ('movie', 5) may both exist, but
    // a second ('live', 5) breaks the unique key.
    return {
        QStringLiteral("CREATE TABLE favorites ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "type TEXT NOT NULL CHECK (type IN ('live', 'movie', 'series')), "
                       "xtream_id INTEGER NOT NULL, "
                       "name TEXT NOT NULL DEFAULT '', "
                       "icon_url TEXT NOT NULL DEFAULT '', "
                       "added_at INTEGER NOT NULL DEFAULT 0, "
                       "UNIQUE (type, xtream_id))"),
        QStringLiteral("CREATE INDEX idx_favorites_type ON favorites(type)"),
        QStringLiteral("CREATE INDEX idx_favorites_added ON favorites(added_at DESC)"),
    };
}

// Adds the folded name that searches compare with, first as a column computed from
// legacyFoldExpression(). Step 8 replaces it, but files older than version 3 still pass through
// this form, and step 8 expects to find both the column and its index.
QStringList step3()
{
    QStringList statements;
    const QString expression = legacyFoldExpression();
    // The column comes before its index in each pair, since the index cannot be made on a column
    // that does not exist yet.
    for (const char *table : kFoldedTables) {
        statements << PlaylistDb::foldedColumnSql(expression, table) << PlaylistDb::foldedIndexSql(table);
    }
    return statements;
}

// Programmes are tied to a channel only by the text channel_id, with no foreign key. stop_utc may
// be NULL, so a reader must cope with a programme that has no known end.
QStringList step4()
{
    // The first index serves one channel's programmes in time order, the second a span of time
    // across all channels.
    return {
        QStringLiteral("CREATE TABLE epg_programmes ("
                       "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "channel_id TEXT NOT NULL, "
                       "start_utc INTEGER NOT NULL, "
                       "stop_utc INTEGER, "
                       "title TEXT, "
                       "description TEXT)"),
        QStringLiteral("CREATE INDEX idx_epg_programmes_channel_start "
                       "ON epg_programmes(channel_id, start_utc)"),
        QStringLiteral("CREATE INDEX idx_epg_programmes_start ON epg_programmes(start_utc)"),
    };
}

// Puts stop_utc into the channel index, so a condition on a programme's end can be tested from the
// index without reading the table row.
QStringList step5()
{
    // The old index covers just the leading two columns of the new one and would only cost time on
    // each write, so it goes first.
    return {
        QStringLiteral("DROP INDEX IF EXISTS idx_epg_programmes_channel_start"),
        QStringLiteral("CREATE INDEX idx_epg_programmes_channel_start_stop "
                       "ON epg_programmes(channel_id, start_utc, stop_utc)"),
    };
}

// Moves the categories' unique key from (type, name) to (type, xtream_id), so two provider
// categories of one type may share a name: 'vod' ids 7 and 12 can both be called "Action". SQLite
// cannot alter a table's UNIQUE constraint, so the table is built anew and the rows copied.
QStringList step6()
{
    // Ids are copied as they are, because m3u_channels.category_id points at them. OR IGNORE keeps
    // one row where several share type and xtream_id, instead of failing the step; rows whose
    // xtream_id is NULL do not collide, as SQLite counts NULLs as distinct. The new table takes
    // the old name last, so the reference in m3u_channels, which names "categories", fits it
    // again. Dropping the old table also drops idx_categories_type, which is why it is made again.
    return {
        categoriesTable(QStringLiteral("categories_v6"), QStringLiteral("type, xtream_id")),
        QStringLiteral("INSERT OR IGNORE INTO categories_v6 "
                       "(id, xtream_id, type, name, parent_id, sort_index) "
                       "SELECT id, xtream_id, type, name, parent_id, sort_index FROM categories"),
        QStringLiteral("DROP TABLE categories"),
        QStringLiteral("ALTER TABLE categories_v6 RENAME TO categories"),
        QStringLiteral("CREATE INDEX idx_categories_type ON categories(type)"),
    };
}

// Holds one playback position per movie or episode; the primary key makes a second row for the
// same item impossible, so a writer has to replace or update. Here the types are 'movie' and
// 'episode', unlike the words used for favourites and category links.
QStringList step7()
{
    // series_id falls back to 0 when the writer gives none, and its index finds all saved rows of
    // one series.
    return {
        QStringLiteral("CREATE TABLE watch_progress ("
                       "type TEXT NOT NULL CHECK (type IN ('movie', 'episode')), "
                       "xtream_id INTEGER NOT NULL, "
                       "series_id INTEGER NOT NULL DEFAULT 0, "
                       "position_secs INTEGER NOT NULL DEFAULT 0, "
                       "duration_secs INTEGER NOT NULL DEFAULT 0, "
                       "updated_at INTEGER NOT NULL DEFAULT 0, "
                       "PRIMARY KEY (type, xtream_id))"),
        QStringLiteral("CREATE INDEX idx_watch_progress_series ON watch_progress(series_id)"),
    };
}

QStringList step8()
{
    // The generated column folded too few letters; from now on the program
    // stores the folded name itself and the backfill fills the emptied column.
    QStringList statements;
    // The order within a table is fixed: SQLite refuses to drop a column that an index still uses,
    // and the new column can take the name folded_name only once the old one is gone. The added
    // column is NULL in every existing row until it is filled. Four statements for each of four
    // tables make sixteen.
    for (const char *table : kFoldedTables) {
        const QString name = QString::fromUtf8(table);
        statements << QStringLiteral("DROP INDEX idx_%1_folded").arg(name)
                   << QStringLiteral("ALTER TABLE %1 DROP COLUMN folded_name").arg(name)
                   << QStringLiteral("ALTER TABLE %1 ADD COLUMN folded_name TEXT").arg(name)
                   << PlaylistDb::foldedIndexSql(table);
    }
    return statements;
}

// Existing favourites read the default for the new column; SQLite refuses to add a NOT NULL column
// without a default that is not NULL.
QStringList step9()
{
    return {QStringLiteral("ALTER TABLE favorites ADD COLUMN url TEXT NOT NULL DEFAULT ''")};
}

} // namespace

// SQLite's built-in lower() changes only the letters A to Z, so the Turkish letters, capital and
// small, are first replaced by plain ones and lower() does the rest: "İZMİR" becomes "iZMiR", then
// "izmir". Other accented letters pass through unchanged.
QString legacyFoldExpression()
{
    static const std::pair<char16_t, char> kPairs[] = {
        {u'\u015E', 's'}, {u'\u015F', 's'}, {u'\u011E', 'g'}, {u'\u011F', 'g'}, {u'\u0130', 'i'}, {u'\u0131', 'i'},
        {u'\u00C7', 'c'}, {u'\u00E7', 'c'}, {u'\u00D6', 'o'}, {u'\u00F6', 'o'}, {u'\u00DC', 'u'}, {u'\u00FC', 'u'},
    };
    // Starts from the bare column name, which all the tables in kFoldedTables have.
    QString expression = QStringLiteral("name");
    // Each round wraps the expression so far: after two rounds it reads
    // REPLACE(REPLACE(name,'Ş','s'),'ş','s'). The order of the pairs does not affect the result,
    // as no replacement letter is itself replaced later.
    for (const auto &[from, to] : kPairs) {
        expression =
            QStringLiteral("REPLACE(%1,'%2','%3')").arg(expression, QString(QChar(from)), QString(QLatin1Char(to)));
    }
    return QStringLiteral("lower(%1)").arg(expression);
}

// IF EXISTS and IF NOT EXISTS let the whole list run again on a file that already has the indexes.
// IF NOT EXISTS looks only at the name, so an index whose columns change needs a new name and a
// DROP of the old one, as the first three statements do for the _order indexes. The m3u_channels
// index names no id because SQLite ends each index entry with the rowid, which is that table's id.
const QStringList &orderIndexes()
{
    // Search and browse list a table in its catalogue order. With the folded
    // name beside that order, a search walks this index in order and stops at
    // its limit, reading only the rows it returns, where it would otherwise
    // read every row of the table and sort the matches.
    // The id follows the name, as it does in the listing's order: without it the
    // engine reads every row before a deep page to sort equal names by id.
    static const QStringList statements = {
        QStringLiteral("DROP INDEX IF EXISTS idx_live_streams_order"),
        QStringLiteral("DROP INDEX IF EXISTS idx_vod_streams_order"),
        QStringLiteral("DROP INDEX IF EXISTS idx_series_order"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_live_streams_order_id ON live_streams(num, name, stream_id, "
                       "folded_name)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_vod_streams_order_id ON vod_streams(num, name, stream_id, folded_name)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_order_id ON series(num, name, series_id, folded_name)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_m3u_channels_order ON m3u_channels(sort_index, name, folded_name)"),
        // A tab's categories in their order, read without sorting them (an M3U
        // playlist may hold groups by the hundred thousand), and the few of
        // them that the hidden and locked lists name, found by name.
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_categories_order ON categories(type, sort_index, name)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_categories_type_name ON categories(type, name)"),
        // A row's category name, looked up by the provider's category id for
        // every search hit and favourite read out; without it each lookup
        // reads every category of the type.
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_categories_type_xtream ON categories(type, xtream_id)"),
        // The other orders of the movie and series pages, each with the id the
        // category links are looked up by: the first page of a large category
        // walks one of them and stops at the page's end instead of sorting the
        // whole category.
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vod_streams_added ON vod_streams(COALESCE(added, 0), num, name, "
                       "stream_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vod_streams_added_desc ON vod_streams(COALESCE(added, 0) DESC, "
                       "num, name, stream_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vod_streams_rating ON vod_streams(COALESCE(rating, 0), num, "
                       "name, stream_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vod_streams_rating_desc ON vod_streams(COALESCE(rating, 0) "
                       "DESC, num, name, stream_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_modified ON series(COALESCE(last_modified, release_date, "
                       "0), num, name, series_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_modified_desc ON series(COALESCE(last_modified, "
                       "release_date, 0) DESC, num, name, series_id)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_series_rating ON series(COALESCE(rating, 0), num, name, series_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_rating_desc ON series(COALESCE(rating, 0) DESC, num, "
                       "name, series_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_vod_streams_name_order ON vod_streams(name, num, stream_id)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_vod_streams_name_desc ON vod_streams(name DESC, num, stream_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_name_order ON series(name, num, series_id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_series_name_desc ON series(name DESC, num, series_id)"),
        // A category's links side by side: the walk above asks for each row
        // whether it is in the category, and finds the answer among the
        // category's own links rather than anywhere in the table.
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_content_categories_members "
                       "ON content_categories(type, category_id, xtream_id)"),
    };
    // An index on an expression helps only a query that uses the same expression, so a listing
    // must sort by COALESCE(added, 0) and not by added alone. The descending orders have their own
    // indexes because only the first column turns round: reading the ascending index backwards
    // would also reverse num, name and id among equal values.
    return statements;
}

// Element i holds step i + 1, so a file at version 6 still needs elements 6, 7 and 8. A new step
// goes at the end, together with a raised kCurrentVersion; a change to an earlier step does not
// reach files that are already past it.
const QList<QStringList> &migrationSteps()
{
    static const QList<QStringList> steps = {step1(), step2(), step3(), step4(), step5(),
                                             step6(), step7(), step8(), step9()};
    return steps;
}

} // namespace storage::schema
