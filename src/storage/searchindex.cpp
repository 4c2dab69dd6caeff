#include "storage/searchindex.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "logger/logger.h"
#include "storage/connection.h"
#include "storage/sqlsupport.h"
#include "storage/writefailure.h"

namespace storage::searchindex {

using namespace Qt::StringLiterals;

namespace {

// A rebuild writes the index in as many segments as its memory buffer fills,
// and a query then merges every term's rows across all of them: on 200,000
// names a search took four to five times as long as on one merged segment.
bool merge(QSqlQuery &query, const QString &name)
{
    return query.exec(QStringLiteral("INSERT INTO %1(%1) VALUES('optimize')").arg(name));
}

} // namespace

QString indexName(const QString &table)
{
    return table + u"_search"_s;
}

QString existsStatement()
{
    return u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"_s;
}

bool exists(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(existsStatement());
    query.addBindValue(indexName(table));
    return query.exec() && query.next();
}

bool ensure(QSqlDatabase &db, const QString &table)
{
    if (exists(db, table))
        return true;
    const QString name = indexName(table);
    // The folded names are lower case already; a case-sensitive index matches
    // them exactly as the search's LIKE does. columnsize=0: no ranking is done.
    const QString create = QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(folded_name, content='%2', "
                                          "content_rowid='id', columnsize=0, "
                                          "tokenize='trigram case_sensitive 1')")
                               .arg(name, table);
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    if (!query.exec(create) || !query.exec(QStringLiteral("INSERT INTO %1(%1) VALUES('rebuild')").arg(name))
        || !merge(query, name)) {
        sql::logWarning(
            QStringLiteral("search index failed table=%1 error=\"%2\"").arg(table, query.lastError().text()), query);
        query.finish();
        db.rollback();
        return false;
    }
    query.finish();
    if (!db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

bool refresh(QSqlDatabase &db, const QString &table)
{
    if (!exists(db, table))
        return true;
    const QString name = indexName(table);
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("INSERT INTO %1(%1) VALUES('rebuild')").arg(name)) && merge(query, name))
        return true;
    // A stopped job's rebuild took its whole transaction back with it: the
    // index stands as it was, and the job runs nothing more.
    if (wasStopped(query)) {
        sql::logStoppedStep(QStringLiteral("search index refresh table=%1").arg(table));
        return false;
    }
    // An index out of step would hide rows from search; without it searches
    // read the names. The next opening of the file makes it again.
    const QSqlError refreshError = query.lastError();
    qCWarning(logger::lcDatabase).noquote()
        << QStringLiteral("search index refresh failed table=%1 error=\"%2\"").arg(table, refreshError.text());
    if (query.exec(QStringLiteral("DROP TABLE %1").arg(name)))
        return true;
    // The refresh's error is the cause of the failed write, not the drop's.
    if (!sql::logUnlessStopped(
            QtCriticalMsg,
            QStringLiteral("search index drop failed table=%1 error=\"%2\"").arg(table, query.lastError().text()),
            wasStopped(query)))
        WriteFailure::note(refreshError);
    return false;
}

QString matchQuery(const QString &text)
{
    // The trigram index finds nothing for fewer than three characters (code
    // points, not UTF-16 units).
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate())
            ++characters;
    }
    if (characters < 3)
        return {};
    // One quoted phrase: every character literal, an inner quote doubled.
    QString phrase = text;
    phrase.replace(u'"', u"\"\""_s);
    return u'"' + phrase + u'"';
}

} // namespace storage::searchindex
