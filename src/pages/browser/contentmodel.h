#pragma once

#include <functional>

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>

#include "storage/contentrow.h"

namespace xui {

// The list model behind the poster grids. It never reads the catalogue itself:
// its owner hands it a complete list or a fetcher that returns one slice at a
// time, and the model loads 40 rows at once and then batches that grow by 10 up
// to 100 as the view asks for more. Besides the rows it keeps the favourite marks
// its owner sets and an index from poster URLs to rows, so that a poster that
// arrives in the image cache repaints exactly the rows that show it.
class ContentModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Up to `limit` rows of the source from position `offset`.
    using Fetcher = std::function<QList<storage::ContentRow>(int offset, int limit)>;

    enum Role : int {
        IdRole = Qt::UserRole + 1, // the running number
        ProviderIdRole,
        TypeRole,
        NameRole,
        ImageRole,
        RatingRole,
        FavoriteRole,
        AddedRole,
    };

    explicit ContentModel(QObject *parent = nullptr);

    // A complete list, served in the same batches as any other source.
    void setRows(QList<storage::ContentRow> rows);
    // Replaces the content with a new source holding `total` rows (a negative
    // total counts as 0) and loads the first batch.
    void setFetcher(Fetcher fetcher, int total);
    // Empties the model and drops its fetcher; nothing happens when already empty.
    void clear();

    // A copy of the loaded row; an empty row out of range.
    storage::ContentRow rowAt(int row) const;
    // The first loaded row of that type and provider id, or -1.
    int indexOf(const QString &type, int id) const;
    // "movie|1234".
    static QString favoriteKey(const QString &type, int id);
    // Kept by key, also for rows not loaded yet; signals the first loaded row.
    void setFavorite(const QString &type, int id, bool on);

    int total() const { return m_total; }
    int batchCount() const { return m_batches; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;

private:
    void fetchBatch(int count);
    void onImageReady(const QString &url);

    Fetcher m_fetcher;
    int m_total = 0;
    QList<storage::ContentRow> m_rows;
    QHash<QString, bool> m_favorites;
    QMultiHash<QString, int> m_imageIndex;
    int m_batches = 0;
    bool m_fetching = false;
};

} // namespace xui
