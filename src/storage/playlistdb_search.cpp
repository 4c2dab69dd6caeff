// Catalogue search by folded name or, for a quoted phrase, by stored name.
#include "storage/playlistdb.h"

#include <QSqlQuery>
#include <QVariant>

#include "storage/searchindex.h"
#include "storage/sqlsupport.h"

namespace storage {
namespace {

using namespace Qt::StringLiterals;

// Below this many index candidates a search reads just the candidates and
// sorts them; from it on, matches are common enough that walking the table in
// its order finds the first page sooner than reading every candidate.
constexpr int kFewCandidates = 2000;

struct SearchTerm
{
    QString column;
    QString pattern;
    // The substring query on the search index, empty when the text is too short
    // for it. Its candidates hold every row that the pattern matches; in folded
    // mode they are exactly those rows.
    QString match;
    bool matchIsExact = false;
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

// Whether the index holds fewer than `count` candidates for the match.
bool fewerCandidates(const QSqlDatabase &db, const QString &index, const QString &match, int count)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT count(*) FROM (SELECT rowid FROM %1 WHERE %1 MATCH ? LIMIT ?)").arg(index));
    query.addBindValue(match);
    query.addBindValue(count);
    if (!query.exec() || !query.next())
        return false;
    return query.value(0).toInt() < count;
}

// The rows the index names; for a phrase, which is matched against the stored
// names, also the rows whose folded name is not written yet (the backfill at
// the next opening writes it), as the index knows nothing of them.
QString candidateClause(const QString &index, const QString &table, bool exact)
{
    if (exact)
        return QStringLiteral(" AND t.id IN (SELECT rowid FROM %1 WHERE %1 MATCH ?)").arg(index);
    return QStringLiteral(" AND t.id IN (SELECT rowid FROM %1 WHERE %1 MATCH ? "
                          "UNION ALL SELECT id FROM %2 WHERE folded_name IS NULL)")
        .arg(index, table);
}

} // namespace

QString PlaylistDb::searchIndexOf(const QString &table) const
{
    return m_searchIndexes.contains(table) ? searchindex::indexName(table) : QString();
}

// The match on the name column and the browse filter; the term is the one bound value.
QString PlaylistDb::searchCondition(const QString &type, const QString &column, bool m3u) const
{
    QString condition = column + QStringLiteral(" LIKE ? ESCAPE '\\'");
    const QString clause = m3u ? categoryExclusionClause(u"t.category_id"_s)
                                           : linkExclusionClause(type, searchIdColumn(type));
    if (!clause.isEmpty())
        condition += u" AND "_s + clause;
    return condition;
}

int PlaylistDb::searchContentCount(const QString &text, const QString &type) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !isOpen() || !sql::isLinkType(type))
        return 0;
    const bool m3u = isM3uPlaylist();
    if (m3u && type != "live"_L1)
        return 0;

    const SearchTerm term = makeSearchTerm(trimmed);
    const QString table = searchTable(type, m3u);
    const QString index = term.match.isEmpty() ? QString() : searchIndexOf(table);
    const bool filtered = !(m3u ? categoryExclusionClause(u"t.category_id"_s)
                                : linkExclusionClause(type, searchIdColumn(type)))
                               .isEmpty();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!index.isEmpty() && term.matchIsExact && !filtered) {
        // The index alone counts: its candidates are exactly the matches.
        query.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %1 MATCH ?").arg(index));
        query.addBindValue(term.match);
    } else {
        query.prepare(QStringLiteral("SELECT count(*) FROM %1 t WHERE ").arg(table)
                      + searchCondition(type, term.column, m3u)
                      + (index.isEmpty() ? QString() : candidateClause(index, table, term.matchIsExact)));
        query.addBindValue(term.pattern);
        if (!index.isEmpty())
            query.addBindValue(term.match);
    }
    if (!query.exec() || !query.next()) {
        sql::warnFailed("searchContentCount"_L1, query);
        return 0;
    }
    return query.value(0).toInt();
}

QList<ContentRow> PlaylistDb::searchContent(const QString &text, const QString &type,
                                            int limit) const
{
    QList<ContentRow> rows;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !isOpen() || !sql::isLinkType(type))
        return rows;
    const bool m3u = isM3uPlaylist();
    if (m3u && type != "live"_L1)
        return rows;

    const SearchTerm term = makeSearchTerm(trimmed);
    // Through the index when the matches are few (or all are wanted); common
    // matches are found sooner by walking the table in its order to the limit.
    const QString table = searchTable(type, m3u);
    QString index = term.match.isEmpty() ? QString() : searchIndexOf(table);
    if (!index.isEmpty() && limit >= 0 && !fewerCandidates(m_db, index, term.match, qMax(kFewCandidates, limit)))
        index.clear();
    const QString candidates = index.isEmpty() ? QString() : candidateClause(index, table, term.matchIsExact);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);

    if (m3u) {
        QString statement = QStringLiteral(
                                "\n            SELECT t.id, t.category_id, t.name, t.url, "
                                "t.tvg_logo, c.name\n"
                                "            FROM m3u_channels t\n"
                                "            LEFT JOIN categories c ON c.id = t.category_id\n"
                                "            WHERE ")
                            + searchCondition(type, term.column, true) + candidates;
        statement += QStringLiteral(" ORDER BY t.sort_index, t.name LIMIT ?");
        query.prepare(statement);
        query.addBindValue(term.pattern);
        if (!index.isEmpty())
            query.addBindValue(term.match);
        query.addBindValue(limit);
        if (!query.exec()) {
            sql::warnFailed("searchContent(m3u)"_L1, query);
            return rows;
        }
        while (query.next()) {
            ContentRow row;
            row.id = query.value(0).toInt();
            row.xtreamId = row.id;
            row.categoryId = query.value(1).toInt();
            row.type = u"live"_s;
            row.name = query.value(2).toString();
            row.url = query.value(3).toString();
            row.iconUrl = query.value(4).toString();
            row.categoryName = query.value(5).toString();
            rows << row;
        }
        return rows;
    }

    const bool series = type == "series"_L1;
    const QString categoryType = type == "movie"_L1 ? u"vod"_s : type;
    const QString idColumn = searchIdColumn(type);
    const QString iconColumn = series ? u"t.cover"_s : u"t.stream_icon"_s;

    QString statement =
        QStringLiteral(
            "\n            SELECT %4, t.name, %5,\n"
            "                COALESCE(\n"
            "                    (SELECT cat.name FROM content_categories cc\n"
            "                        INNER JOIN categories cat\n"
            "                            ON cat.xtream_id = cc.category_id AND cat.type = '%1'\n"
            "                        WHERE cc.type = '%2' AND cc.xtream_id = %4\n"
            "                        LIMIT 1),\n"
            "                    (SELECT name FROM categories\n"
            "                        WHERE xtream_id = t.category_id AND type = '%1'\n"
            "                        LIMIT 1)\n"
            "                ) AS cat_name\n"
            "            FROM %3 t\n"
            "            WHERE ")
            .arg(categoryType, type, table, idColumn, iconColumn);
    const QString condition = searchCondition(type, term.column, false) + candidates;
    if (index.isEmpty()) {
        statement += condition + QStringLiteral(" ORDER BY t.num, t.name LIMIT ?");
    } else {
        // The candidates are sorted before the limit: the page is chosen first
        // and only its rows look up their category's name.
        statement += QStringLiteral("t.id IN (SELECT t.id FROM %1 t WHERE ").arg(table) + condition
                     + QStringLiteral(" ORDER BY t.num, t.name LIMIT ?) ORDER BY t.num, t.name");
    }

    query.prepare(statement);
    query.addBindValue(term.pattern);
    if (!index.isEmpty())
        query.addBindValue(term.match);
    query.addBindValue(limit);
    if (!query.exec()) {
        sql::warnFailed("searchContent"_L1, query);
        return rows;
    }
    while (query.next()) {
        ContentRow row;
        row.id = static_cast<int>(rows.size()) + 1;
        row.type = type;
        row.xtreamId = query.value(0).toInt();
        row.seriesId = series ? row.xtreamId : 0;
        row.name = query.value(1).toString();
        row.iconUrl = query.value(2).toString();
        row.categoryName = query.value(3).toString();
        rows << row;
    }
    return rows;
}

} // namespace storage
