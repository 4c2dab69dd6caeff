// Catalogue search by folded name or, for a quoted phrase, by stored name.
#include "storage/playlistdb.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "storage/searchindex.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Reading the index's candidates costs one visit of the table per candidate,
// each on a page of its own; walking the table in its order instead passes
// over entries of its order index (which holds the folded names), about
// table rows / candidates of them for each row read out. One visit costs
// about as much as kEntriesPerVisit entries of the walk, so the two cost the
// same at sqrt(rows read out * table rows / kEntriesPerVisit) candidates:
// up to there the candidates are read, beyond it the table is walked. Both
// then stay within that many visits for any text. Up to kLeastCandidates
// they are read whatever the table's size: that costs little, and the search
// counts its matches on the way.
constexpr double kEntriesPerVisit = 20.0;
constexpr qint64 kLeastCandidates = 1000;
constexpr qint64 kMostCandidates = 10000;
// Rows of one type kept beside its names read ahead: typing a text on shows
// many of the rows of the keystroke before, and reading those again took
// about as long as finding the matches among all the names.
constexpr qsizetype kMostKeptRows = 5000;

struct SearchTerm {
    QString column;
    QString pattern;
    // The substring query on the search index, empty when the text is too short
    // for it. Its candidates hold every row that the pattern matches; in folded
    // mode they are exactly those rows.
    QString match;
    bool matchIsExact = false;
    // The folded text itself, unescaped; empty for a phrase.
    QString folded;
};

// Phrase mode for a text in plain or typographic double quotes, else folded mode.
// Wildcards typed by the person match themselves.
SearchTerm makeSearchTerm(const QString &trimmed)
{
    QString unquoted = trimmed;
    unquoted.replace(QChar(0x201C), u'"').replace(QChar(0x201D), u'"');

    SearchTerm term;
    QString text;
    if (unquoted.size() > 1 && unquoted.startsWith(u'"') && unquoted.endsWith(u'"'))
        text = unquoted.mid(1, unquoted.size() - 2).trimmed();
    if (!text.isEmpty()) {
        term.column = u"t.name"_s;
        // Folding maps each character on its own, so a name that holds the
        // phrase has a folded name that holds the folded phrase.
        term.match = searchindex::matchQuery(PlaylistDb::foldName(text));
    } else {
        term.column = u"t.folded_name"_s;
        text = PlaylistDb::foldName(trimmed);
        term.match = searchindex::matchQuery(text);
        term.matchIsExact = true;
        term.folded = text;
    }
    text.replace(u"\\"_s, u"\\\\"_s).replace(u"%"_s, u"\\%"_s).replace(u"_"_s, u"\\_"_s);
    term.pattern = QStringLiteral("%%%1%%").arg(text);
    return term;
}

QString searchIdColumn(const QString &type)
{
    return type == "series"_L1 ? u"t.series_id"_s : u"t.stream_id"_s;
}

QString searchTable(const QString &type, bool m3u)
{
    if (m3u)
        return u"m3u_channels"_s;
    if (type == "series"_L1)
        return u"series"_s;
    return type == "movie"_L1 ? u"vod_streams"_s : u"live_streams"_s;
}

// The rows the index names for the term, as a JSON array of row ids, as long as
// they are at most `cap`; nothing when there are more or the index cannot be
// read. For a phrase, which is matched against the stored names, also the rows
// whose folded name is not written yet (the backfill at the next opening writes
// it), as the index knows nothing of them. One evaluation of the index answers
// both how many candidates there are and which, in one row: the array goes to
// the statement that checks them as it is.
QString fewCandidatesStatement(const QString &index, const QString &table, bool exact)
{
    QString inner = QStringLiteral("SELECT rowid AS id FROM %1 WHERE %1 MATCH ?").arg(index);
    if (!exact)
        inner += QStringLiteral(" UNION ALL SELECT id FROM %1 WHERE folded_name IS NULL").arg(table);
    return u"SELECT count(*), json_group_array(id) FROM ("_s + inner + u" LIMIT ?)"_s;
}

std::optional<QString> fewCandidates(QSqlQuery &query, const SearchTerm &term, int cap)
{
    query.bindValue(0, term.match);
    query.bindValue(1, cap + 1);
    std::optional<QString> ids;
    if (query.exec() && sql::nextRow("fewCandidates"_L1, query) && query.value(0).toInt() <= cap)
        ids = query.value(1).toString();
    query.finish();
    return ids;
}

// The rows the index names, as a condition on the table's ids; for a phrase
// also the rows whose folded name is not written yet.
QString candidateClause(const QString &index, const QString &table, bool exact)
{
    if (exact)
        return QStringLiteral(" AND t.id IN (SELECT rowid FROM %1 WHERE %1 MATCH ?)").arg(index);
    return QStringLiteral(" AND t.id IN (SELECT rowid FROM %1 WHERE %1 MATCH ? "
                          "UNION ALL SELECT id FROM %2 WHERE folded_name IS NULL)")
        .arg(index, table);
}

// How many candidates are worth reading for a page of `limit` rows of a table
// of about `rows` rows: see kEntriesPerVisit. The largest row id stands for the
// table's size; it is one step down the table's tree, where a count would read
// every row.
int candidateCap(qint64 rows, int limit)
{
    const double pageRows = limit < 0 ? double(rows) : double(limit);
    return int(
        qBound(kLeastCandidates, qint64(std::sqrt(pageRows * double(rows) / kEntriesPerVisit)), kMostCandidates));
}

// A JSON array of row ids, bound to json_each where a statement takes a list.
QString idArray(const QList<qint64> &ids)
{
    QString text;
    text.reserve(ids.size() * 7 + 2);
    text += u'[';
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i)
            text += u',';
        text += QString::number(ids.at(i));
    }
    text += u']';
    return text;
}

// A name as the kept names hold it: up to its first NUL, where LIKE stops
// reading, in UTF-8 with ASCII letters lower-cased, as LIKE compares them.
QByteArray likeKey(QString name)
{
    const qsizetype nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    QByteArray key = name.toUtf8();
    for (char &c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return key;
}

// The first place of `needle` (at least one byte) in [from, end), or null.
// Every keystroke looks for its text in all the names kept in memory, a few
// megabytes for a large catalogue: the C library's memmem goes through them a
// byte at a time at about a gigabyte a second, most of a frame. Sixteen places
// are tried at once here, by the needle's first and last byte, and only the
// places where both agree are compared in full.
const char *findBytes(const char *from, const char *end, const QByteArray &needle)
{
    const auto n = size_t(needle.size());
    const char *const bytes = needle.constData();
    if (from >= end || size_t(end - from) < n)
        return nullptr;
    if (n == 1)
        return static_cast<const char *>(std::memchr(from, bytes[0], size_t(end - from)));
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(bytes[0]);
    const __m128i last = _mm_set1_epi8(bytes[n - 1]);
    // Each block reads 16 bytes from `from` and from `from + n - 1`, all inside the range.
    for (; size_t(end - from) >= n - 1 + 16; from += 16) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + n - 1));
        auto mask =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atLast, last))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(from + bit + 1, bytes + 1, n - 2) == 0)
                return from + bit;
            mask &= mask - 1;
        }
    }
    if (size_t(end - from) < n)
        return nullptr;
#endif
    return static_cast<const char *>(memmem(from, size_t(end - from), bytes, n));
}

// The search's rows are chosen by id and then read in the order of `ids`.
const QString kIdsClause = u"t.id IN (SELECT value FROM json_each(?))"_s;

} // namespace

// An index the file holds right now: a writer whose refresh failed drops it while
// this connection is open, and searches then read the names again.
QString PlaylistDb::searchIndexOf(const QString &table) const
{
    if (!m_searchIndexes.contains(table))
        return {};
    const KeptStatement queryKept = keptStatement(searchindex::existsStatement());
    QSqlQuery &query = *queryKept;
    query.bindValue(0, searchindex::indexName(table));
    const bool exists = query.exec() && sql::nextRow("searchIndexOf"_L1, query);
    return exists ? searchindex::indexName(table) : QString();
}

KeptStatement PlaylistDb::keptStatement(const QString &statement) const
{
    // Statements differ only by the filter's ids and the table; a handful of
    // them is all a session uses, so the keeping is bounded for safety only.
    constexpr qsizetype kMostKept = 64;
    const auto found = m_keptStatements.constFind(statement);
    if (found != m_keptStatements.constEnd())
        return KeptStatement(*found);
    auto query = std::make_shared<QSqlQuery>(m_db);
    query->setForwardOnly(true);
    if (!query->prepare(statement))
        return KeptStatement(std::move(query));
    if (m_keptStatements.size() >= kMostKept)
        m_keptStatements.clear();
    m_keptStatements.insert(statement, query);
    return KeptStatement(std::move(query));
}

// The match on the name column and the browse filter; the term is the one bound value.
QString PlaylistDb::searchCondition(const QString &type, const QString &column, bool m3u) const
{
    // A pattern bound as it is would make SQLite prepare the statement again
    // for every new text, in case the text let an index answer the LIKE; the
    // pattern starts with a wildcard, so none can, and the unary plus (which
    // leaves the text as it is) keeps the prepared statement.
    QString condition = column + QStringLiteral(" LIKE +? ESCAPE '\\'");
    const QString clause =
        m3u ? categoryExclusionClause(u"t.category_id"_s) : linkExclusionClause(type, searchIdColumn(type));
    if (!clause.isEmpty())
        condition += u" AND "_s + clause;
    return condition;
}

PlaylistDb::CountQuery PlaylistDb::searchCountQuery(const QString &text, const QString &type) const
{
    CountQuery count;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !isOpen() || !sql::isLinkType(type))
        return count;
    const bool m3u = isM3uPlaylist();
    if (m3u && type != "live"_L1)
        return count;

    const SearchTerm term = makeSearchTerm(trimmed);
    const QString table = searchTable(type, m3u);
    const QString index = term.match.isEmpty() ? QString() : searchIndexOf(table);
    const bool filtered =
        !(m3u ? categoryExclusionClause(u"t.category_id"_s) : linkExclusionClause(type, searchIdColumn(type)))
             .isEmpty();
    if (!index.isEmpty() && term.matchIsExact && !filtered) {
        // The index alone counts: its candidates are exactly the matches.
        count.statement = QStringLiteral("SELECT count(*) FROM %1 WHERE %1 MATCH ?").arg(index);
        count.values << term.match;
        return count;
    }
    count.statement = QStringLiteral("SELECT count(*) FROM %1 t WHERE ").arg(table)
                      + searchCondition(type, term.column, m3u)
                      + (index.isEmpty() ? QString() : candidateClause(index, table, term.matchIsExact));
    count.values << term.pattern;
    if (!index.isEmpty())
        count.values << term.match;
    return count;
}

int PlaylistDb::runCountQuery(const QSqlDatabase &db, const CountQuery &count)
{
    if (count.statement.isEmpty())
        return 0;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(count.statement);
    for (const QVariant &value : count.values)
        query.addBindValue(value);
    if (!query.exec() || !sql::nextRow("runCountQuery"_L1, query)) {
        sql::warnFailed("searchContentCount"_L1, query);
        return -1;
    }
    return query.value(0).toInt();
}

int PlaylistDb::runCountQuery(const CountQuery &query) const
{
    return runCountQuery(m_db, query);
}

int PlaylistDb::searchContentCount(const QString &text, const QString &type) const
{
    return qMax(0, runCountQuery(m_db, searchCountQuery(text, type)));
}

QString PlaylistDb::channelNamesStatement() const
{
    // The order index holds the name and the row id: the walk reads no table row.
    QString statement;
    if (isM3uPlaylist()) {
        statement = u"SELECT name, id FROM m3u_channels"_s;
        const QString clause = categoryExclusionClause(u"category_id"_s);
        if (!clause.isEmpty())
            statement += u" WHERE "_s + clause;
        statement += u" ORDER BY sort_index, name"_s;
    } else {
        // In the page order of all channels, which the order index holds with
        // the identifier that breaks its ties: each step of a read goes on from
        // the key the last one ended at.
        statement = u"SELECT ls.name, ls.id, ls.num, ls.stream_id FROM live_streams ls"_s;
        const QString clause = linkExclusionClause(u"live"_s, u"ls.stream_id"_s);
        if (!clause.isEmpty())
            statement += u" WHERE "_s + clause;
        statement += u" ORDER BY ls.num, ls.name, ls.stream_id"_s;
    }
    return statement;
}

// This connection's writes and the file's version (which another connection's
// commit moves) tell whether the names read last still stand; false when they
// cannot be read.
bool PlaylistDb::channelNamesStamp(qint64 *changes, qint64 *dataVersion) const
{
    const KeptStatement stampKept =
        keptStatement(u"SELECT total_changes(), (SELECT data_version FROM pragma_data_version)"_s);
    QSqlQuery &stamp = *stampKept;
    const bool read = stamp.exec() && sql::nextRow("channelNamesStamp"_L1, stamp);
    if (read) {
        *changes = stamp.value(0).toLongLong();
        *dataVersion = stamp.value(1).toLongLong();
    }
    return read;
}

int PlaylistDb::readChannelNamesStep(ChannelNames &kept, int limit) const
{
    // Past the last key read where it has a number and a name (rows without
    // come first, and a NULL compares as nothing); else past as many rows, as
    // an M3U list, whose order has no such key, is read.
    QString step = kept.statement;
    const bool fromKey = kept.lastKey.size() == 3 && !kept.lastKey.at(0).isNull() && !kept.lastKey.at(1).isNull();
    if (fromKey) {
        const qsizetype order = step.lastIndexOf(u" ORDER BY "_s);
        step.insert(order, (step.contains(u" WHERE "_s) ? u" AND "_s : u" WHERE "_s)
                               + u"(ls.num, ls.name, ls.stream_id) > (?, ?, ?)"_s);
        step += u" LIMIT ?"_s;
    } else {
        step += u" LIMIT ? OFFSET ?"_s;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(step);
    if (fromKey) {
        for (const QVariant &value : std::as_const(kept.lastKey))
            query.addBindValue(value);
        query.addBindValue(limit);
    } else {
        query.addBindValue(limit);
        query.addBindValue(int(kept.names.size()));
    }
    if (!query.exec()) {
        sql::warnFailed("readChannelNames"_L1, query);
        return -1;
    }
    const bool keyed = !isM3uPlaylist();
    int read = 0;
    while (sql::nextRow("readChannelNamesStep"_L1, query)) {
        kept.names << query.value(0).toString();
        kept.rowIds.append(query.value(1).toInt());
        if (keyed)
            kept.lastKey = {query.value(2), query.value(0), query.value(3)};
        ++read;
    }
    return read;
}

QStringList PlaylistDb::allChannelNames(QList<int> *rowIds) const
{
    QStringList names;
    if (rowIds)
        rowIds->clear();
    if (!isOpen())
        return names;
    const QString statement = channelNamesStatement();
    qint64 changes = -1;
    qint64 dataVersion = -1;
    const bool stamped = channelNamesStamp(&changes, &dataVersion);
    ChannelNames &kept = m_channelNames;
    if (!stamped || kept.changes != changes || kept.dataVersion != dataVersion || kept.statement != statement)
        kept = {statement, changes, dataVersion, {}, {}, false, {}};
    if (!kept.complete) {
        // Names read in steps before stand: only the rest is read.
        if (readChannelNamesStep(kept, -1) < 0) {
            kept = ChannelNames();
            return names;
        }
        kept.complete = true;
    }
    names = kept.names;
    if (rowIds)
        *rowIds = kept.rowIds;
    // Without the file's stamp nothing tells when they go stale: not kept.
    if (!stamped)
        kept = ChannelNames();
    return names;
}

bool PlaylistDb::readChannelNamesAhead(int limit) const
{
    // Names that cannot be read leave no step to take; allChannelNames tries again.
    if (!isOpen())
        return true;
    const QString statement = channelNamesStatement();
    qint64 changes = -1;
    qint64 dataVersion = -1;
    if (!channelNamesStamp(&changes, &dataVersion))
        return true;
    ChannelNames &kept = m_channelNames;
    // Names read in earlier steps from another state of the file start over.
    if (kept.changes != changes || kept.dataVersion != dataVersion || kept.statement != statement)
        kept = {statement, changes, dataVersion, {}, {}, false, {}};
    if (kept.complete || limit <= 0)
        return kept.complete;
    const int read = readChannelNamesStep(kept, limit);
    if (read < 0) {
        kept = ChannelNames();
        return true;
    }
    kept.complete = read < limit;
    return kept.complete;
}

QString PlaylistDb::searchNamesStatement(const QString &type, bool m3u) const
{
    // The order index holds the folded name and the row id: the walk reads no
    // table row. A provider's table is walked in full order (its identifier
    // breaks the ties of number and name, as the index does), so that each
    // step goes on from the key the last one ended at.
    const QString table = searchTable(type, m3u);
    const QString clause =
        m3u ? categoryExclusionClause(u"t.category_id"_s) : linkExclusionClause(type, searchIdColumn(type));
    const QString where = clause.isEmpty() ? QString() : u" WHERE "_s + clause;
    if (m3u)
        return QStringLiteral("SELECT t.folded_name, t.id FROM %1 t%2 ORDER BY t.sort_index, t.name").arg(table, where);
    return QStringLiteral("SELECT t.folded_name, t.id, t.num, t.name, %3 FROM %1 t%2 ORDER BY t.num, t.name, %3")
        .arg(table, where, searchIdColumn(type));
}

bool PlaylistDb::readSearchNamesAhead(const QString &type, int limit) const
{
    // Names that cannot be read leave no step to take; the search asks the file.
    if (!isOpen() || !sql::isLinkType(type))
        return true;
    const bool m3u = isM3uPlaylist();
    if (m3u && type != "live"_L1)
        return true;
    const QString statement = searchNamesStatement(type, m3u);
    qint64 changes = -1;
    qint64 dataVersion = -1;
    if (!channelNamesStamp(&changes, &dataVersion))
        return true;
    SearchNames &kept = m_searchNames[searchTable(type, m3u)];
    if (kept.changes != changes || kept.dataVersion != dataVersion || kept.statement != statement) {
        kept = SearchNames();
        kept.statement = statement;
        kept.changes = changes;
        kept.dataVersion = dataVersion;
    }
    if (kept.complete || limit <= 0)
        return kept.complete;

    // Past the last key read where it has a number and a name (rows without
    // come first, and a NULL compares as nothing); else past as many rows.
    QString step = statement;
    const bool fromKey = kept.lastKey.size() == 3 && !kept.lastKey.at(0).isNull() && !kept.lastKey.at(1).isNull();
    if (fromKey) {
        const QString after = QStringLiteral("(t.num, t.name, %1) > (?, ?, ?)").arg(searchIdColumn(type));
        const qsizetype order = step.lastIndexOf(u" ORDER BY "_s);
        step.insert(order, (step.contains(u" WHERE "_s) ? u" AND "_s : u" WHERE "_s) + after);
        step += u" LIMIT ?"_s;
    } else {
        step += u" LIMIT ? OFFSET ?"_s;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(step);
    if (fromKey) {
        for (const QVariant &value : std::as_const(kept.lastKey))
            query.addBindValue(value);
        query.addBindValue(limit);
    } else {
        query.addBindValue(limit);
        query.addBindValue(int(kept.starts.size()));
    }
    if (!query.exec()) {
        sql::warnFailed("readSearchNamesAhead"_L1, query);
        m_searchNames.remove(searchTable(type, m3u));
        return true;
    }
    int read = 0;
    while (sql::nextRow("readSearchNamesAhead"_L1, query)) {
        kept.starts.append(int(kept.text.size()));
        kept.text += likeKey(query.value(0).toString());
        kept.text += '\0';
        kept.rowIds.append(query.value(1).toLongLong());
        if (!m3u)
            kept.lastKey = {query.value(2), query.value(3), query.value(4)};
        ++read;
    }
    kept.complete = read < limit;
    return kept.complete;
}

std::optional<QList<qint64>> PlaylistDb::keptNamesMatching(const QString &type, bool m3u, const QString &folded,
                                                           int limit, int *total) const
{
    const auto found = m_searchNames.constFind(searchTable(type, m3u));
    if (found == m_searchNames.constEnd() || !found->complete)
        return std::nullopt;
    // A text that folds to nothing matches every name LIKE can read, and one
    // that holds a NUL could match across two: the file answers those.
    const QByteArray needle = likeKey(folded);
    if (needle.isEmpty() || needle.size() != folded.toUtf8().size())
        return std::nullopt;
    qint64 changes = -1;
    qint64 dataVersion = -1;
    if (!channelNamesStamp(&changes, &dataVersion) || found->changes != changes || found->dataVersion != dataVersion
        || found->statement != searchNamesStatement(type, m3u))
        return std::nullopt;

    const SearchNames &names = *found;
    const char *const begin = names.text.constData();
    const char *const end = begin + names.text.size();
    QList<qint64> matches;
    int count = 0;
    for (const char *from = begin; from < end;) {
        const char *const hit = findBytes(from, end, needle);
        if (!hit)
            break;
        if (limit < 0 || count < limit) {
            const auto next = std::upper_bound(names.starts.cbegin(), names.starts.cend(), int(hit - begin));
            matches.append(names.rowIds.at(next - names.starts.cbegin() - 1));
            from = next == names.starts.cend() ? end : begin + *next;
        } else if (total) {
            // Counted only: on past the end of this name.
            const auto *nul = static_cast<const char *>(std::memchr(hit, 0, size_t(end - hit)));
            from = nul ? nul + 1 : end;
        } else {
            break;
        }
        ++count;
    }
    if (total)
        *total = count;
    return matches;
}

QList<ContentRow> PlaylistDb::searchContent(const QString &text, const QString &type, int limit) const
{
    return searchContent(text, type, limit, nullptr);
}

QList<ContentRow> PlaylistDb::searchContent(const QString &text, const QString &type, int limit, int *total) const
{
    QList<ContentRow> rows;
    if (total)
        *total = 0;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !isOpen() || !sql::isLinkType(type))
        return rows;
    const bool m3u = isM3uPlaylist();
    if (m3u && type != "live"_L1)
        return rows;

    const SearchTerm term = makeSearchTerm(trimmed);
    const QString table = searchTable(type, m3u);
    const QString order = m3u ? u" ORDER BY t.sort_index, t.name"_s : u" ORDER BY t.num, t.name"_s;
    const bool series = type == "series"_L1;
    const QString idColumn = searchIdColumn(type);
    // The select list and source of the rows; `t.id` last where the rows are
    // read by id and put back in their order.
    const auto selectRows = [&](bool withRowId) {
        const QString rowId = withRowId ? u", t.id"_s : QString();
        if (m3u) {
            return QStringLiteral("\n            SELECT t.id, t.category_id, t.name, t.url, "
                                  "t.tvg_logo, c.name%1\n"
                                  "            FROM m3u_channels t\n"
                                  "            LEFT JOIN categories c ON c.id = t.category_id\n"
                                  "            WHERE ")
                .arg(rowId);
        }
        const QString categoryType = type == "movie"_L1 ? u"vod"_s : type;
        const QString iconColumn = series ? u"t.cover"_s : u"t.stream_icon"_s;
        return QStringLiteral("\n            SELECT %4, t.name, %5,\n"
                              "                COALESCE(\n"
                              "                    (SELECT cat.name FROM content_categories cc\n"
                              "                        INNER JOIN categories cat\n"
                              "                            ON cat.xtream_id = cc.category_id AND cat.type = '%1'\n"
                              "                        WHERE cc.type = '%2' AND cc.xtream_id = %4\n"
                              "                        LIMIT 1),\n"
                              "                    (SELECT name FROM categories\n"
                              "                        WHERE xtream_id = t.category_id AND type = '%1'\n"
                              "                        LIMIT 1)\n"
                              "                ) AS cat_name%6\n"
                              "            FROM %3 t\n"
                              "            WHERE ")
            .arg(categoryType, type, table, idColumn, iconColumn, rowId);
    };
    const auto readRow = [&](const QSqlQuery &query) {
        ContentRow row;
        if (m3u) {
            row.id = query.value(0).toInt();
            row.xtreamId = row.id;
            row.categoryId = query.value(1).toInt();
            row.type = u"live"_s;
            row.name = query.value(2).toString();
            row.url = query.value(3).toString();
            row.iconUrl = query.value(4).toString();
            row.categoryName = query.value(5).toString();
            return row;
        }
        row.type = type;
        row.xtreamId = query.value(0).toInt();
        row.seriesId = series ? row.xtreamId : 0;
        row.name = query.value(1).toString();
        row.iconUrl = query.value(2).toString();
        row.categoryName = query.value(3).toString();
        return row;
    };
    const QLatin1StringView failure = m3u ? "searchContent(m3u)"_L1 : "searchContent"_L1;
    // The rows of `matches` (row ids in catalogue order), read out with their
    // category names and put back in that order.
    // With `kept`, the rows it holds are taken from it and those read are
    // added to it.
    const auto rowsByIds = [&](const QList<qint64> &matches, QHash<qint64, ContentRow> *kept = nullptr) {
        QList<ContentRow> found;
        if (matches.isEmpty())
            return found;
        // A listing longer than what is kept is read as it is.
        if (matches.size() > kMostKeptRows)
            kept = nullptr;
        QHash<qint64, ContentRow> read;
        QHash<qint64, ContentRow> &byId = kept ? *kept : read;
        QList<qint64> missing;
        for (const qint64 id : matches) {
            if (!byId.contains(id))
                missing << id;
        }
        if (kept && byId.size() + missing.size() > kMostKeptRows) {
            byId.clear();
            missing = matches;
        }
        if (!missing.isEmpty()) {
            const KeptStatement pageKept = keptStatement(selectRows(true) + kIdsClause);
            QSqlQuery &page = *pageKept;
            page.bindValue(0, idArray(missing));
            if (!page.exec()) {
                sql::warnFailed(failure, page);
                return found;
            }
            const int rowIdColumn = m3u ? 6 : 4;
            byId.reserve(byId.size() + missing.size());
            while (sql::nextRow("searchContent"_L1, page))
                byId.insert(page.value(rowIdColumn).toLongLong(), readRow(page));
        }
        found.reserve(matches.size());
        for (const qint64 id : matches) {
            const auto row = byId.constFind(id);
            if (row == byId.constEnd())
                continue;
            found << *row;
            if (!m3u)
                found.last().id = int(found.size());
        }
        return found;
    };

    // Names read ahead answer a plain text with one pass over memory.
    if (!term.folded.isEmpty()) {
        int counted = 0;
        if (const std::optional<QList<qint64>> kept =
                keptNamesMatching(type, m3u, term.folded, limit, total ? &counted : nullptr)) {
            if (total)
                *total = counted;
            // The rows read for earlier keystrokes stand as long as the names do.
            return rowsByIds(*kept, &m_searchNames[table].rows);
        }
    }

    // Few candidates: they are checked and put in catalogue order by id, which
    // also counts them, and only the page is read out with its category names.
    // Common matches are found sooner by walking the table in its order.
    const QString index = term.match.isEmpty() ? QString() : searchIndexOf(table);
    std::optional<QString> candidates;
    if (!index.isEmpty()) {
        const KeptStatement largestKept = keptStatement(QStringLiteral("SELECT max(id) FROM %1").arg(table));
        QSqlQuery &largest = *largestKept;
        const qint64 tableRows =
            largest.exec() && sql::nextRow("searchContent"_L1, largest) ? largest.value(0).toLongLong() : 0;
        largest.finish();
        candidates = fewCandidates(*keptStatement(fewCandidatesStatement(index, table, term.matchIsExact)), term,
                                   candidateCap(tableRows, limit));
    }
    if (candidates) {
        const KeptStatement checkKept =
            keptStatement(QStringLiteral("SELECT t.id FROM %1 t WHERE ").arg(table)
                          + searchCondition(type, term.column, m3u) + u" AND "_s + kIdsClause + order);
        QSqlQuery &check = *checkKept;
        check.bindValue(0, term.pattern);
        check.bindValue(1, *candidates);
        if (check.exec()) {
            QList<qint64> matches;
            while (sql::nextRow("searchContent"_L1, check))
                matches << check.value(0).toLongLong();
            check.finish();
            if (total)
                *total = int(matches.size());
            if (limit >= 0 && matches.size() > limit)
                matches.resize(limit);
            return rowsByIds(matches);
        }
        // A json_each the engine lacks, or an index dropped under the search:
        // the walk below answers all the same.
    }

    const KeptStatement walkKept =
        keptStatement(selectRows(false) + searchCondition(type, term.column, m3u) + order + u" LIMIT ?"_s);
    QSqlQuery &walk = *walkKept;
    walk.bindValue(0, term.pattern);
    walk.bindValue(1, limit);
    if (!walk.exec()) {
        sql::warnFailed(failure, walk);
        return rows;
    }
    while (sql::nextRow("searchContent"_L1, walk)) {
        rows << readRow(walk);
        if (!m3u)
            rows.last().id = int(rows.size());
    }
    if (total)
        *total = limit >= 0 && rows.size() == limit ? -1 : int(rows.size());
    return rows;
}

} // namespace storage
