#pragma once

// Small helpers for building catalogues in tests: raw statements on a
// PlaylistDb's own connection, and write rows with only the fields a case needs.

#include <optional>

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QTest>

#include "storage/playlistdb.h"

namespace fixture {

inline QSqlDatabase connectionOf(const storage::PlaylistDb &db)
{
    return QSqlDatabase::database(db.connectionName(), false);
}

// Runs one statement with bound values; fails the test (by returning false) on error.
inline bool exec(const QSqlDatabase &connection, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(connection);
    if (!query.prepare(statement)) {
        qWarning("prepare failed: %s", qPrintable(query.lastError().text()));
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("exec failed: %s (%s)", qPrintable(query.lastError().text()), qPrintable(statement));
        return false;
    }
    return true;
}

inline QVariant scalar(const QSqlDatabase &connection, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(connection);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0);
}

// One value of a catalogue file as it stands on the disk, read through a
// connection of its own (not the one of the code under test).
inline QVariant fileScalar(const QString &path, const QString &statement, const QVariantList &values = {})
{
    const QString name = QStringLiteral("fixture_file_probe");
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            value = scalar(db, statement, values);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Inserts a category and returns its row id. A provider id of 0 is stored as
// NULL, as for the groups of an M3U playlist.
inline int addCategory(const storage::PlaylistDb &db, const QString &type, int xtreamId, const QString &name,
                       int sortIndex = 0)
{
    const QSqlDatabase connection = connectionOf(db);
    if (!exec(connection,
              QStringLiteral("INSERT INTO categories (xtream_id, type, name, sort_index) "
                             "VALUES (?, ?, ?, ?)"),
              {xtreamId == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(xtreamId), type, name, sortIndex}))
        return 0;
    return scalar(connection, QStringLiteral("SELECT last_insert_rowid()")).toInt();
}

inline storage::LiveStreamRow live(int streamId, int num, const QString &name, const QList<int> &categories = {})
{
    storage::LiveStreamRow row;
    row.stream_id = streamId;
    row.num = num;
    row.name = name;
    if (!categories.isEmpty())
        row.category_ids = categories;
    return row;
}

inline storage::VodStreamRow movie(int streamId, int num, const QString &name, const QList<int> &categories = {},
                                   std::optional<qint64> added = std::nullopt,
                                   std::optional<double> rating = std::nullopt)
{
    storage::VodStreamRow row;
    row.stream_id = streamId;
    row.num = num;
    row.name = name;
    row.added = added;
    row.rating = rating;
    if (!categories.isEmpty())
        row.category_ids = categories;
    return row;
}

inline storage::SeriesRow series(int seriesId, int num, const QString &name, const QList<int> &categories = {},
                                 std::optional<qint64> lastModified = std::nullopt,
                                 std::optional<qint64> releaseDate = std::nullopt,
                                 std::optional<double> rating = std::nullopt)
{
    storage::SeriesRow row;
    row.series_id = seriesId;
    row.num = num;
    row.name = name;
    row.last_modified = lastModified;
    row.release_date = releaseDate;
    row.rating = rating;
    if (!categories.isEmpty())
        row.category_ids = categories;
    return row;
}

inline storage::M3uChannelRow channel(int categoryRowId, int sortIndex, const QString &name,
                                      const QString &url = QString())
{
    storage::M3uChannelRow row;
    row.category_id = categoryRowId;
    row.sort_index = sortIndex;
    row.name = name;
    row.url = url.isEmpty() ? QStringLiteral("http://example.test/%1.ts").arg(sortIndex) : url;
    return row;
}

} // namespace fixture
