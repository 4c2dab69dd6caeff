#include "storage/countreader.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "storage/connection.h"

namespace storage {

using namespace Qt::StringLiterals;

namespace {

constexpr char kCountConnectionBase[] = "iptv_search_count";

} // namespace

CountReader::~CountReader()
{
    closeConnection();
}

QList<int> CountReader::count(const QString &path, const QList<PlaylistDb::CountQuery> &queries)
{
    QList<int> totals;
    if (!useFile(path)) {
        totals.fill(-1, queries.size());
        return totals;
    }
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    for (const PlaylistDb::CountQuery &query : queries)
        totals << PlaylistDb::runCountQuery(db, query);
    return totals;
}

bool CountReader::useFile(const QString &path)
{
    if (path == m_path && !m_connection.isEmpty())
        return true;
    closeConnection();
    m_connection = connectionName(kCountConnectionBase, QFileInfo(path).completeBaseName(), this);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    // As the window reads the file: one it could only open for reading (a
    // full disk, a read-only folder) is read here the same way, where a
    // connection that may write could not read it at all.
    if (!openToRead(db, path, u"QSQLITE_BUSY_TIMEOUT=5000"_s)) {
        db = QSqlDatabase();
        closeConnection();
        return false;
    }
    // The same page cache as the catalogue's own connection.
    QSqlQuery(db).exec(u"PRAGMA cache_size = -32768"_s);
    m_path = path;
    return true;
}

void CountReader::closeConnection()
{
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_path.clear();
}

} // namespace storage
