#include "pages/browser/contentmodel.h"

#include <utility>

#include <QScopedValueRollback>

#include "imagecache/service.h"
#include "logger/logger.h"

namespace xui {

namespace {

constexpr int kFirstBatch = 40;
constexpr int kBatchBase = 50;
constexpr int kBatchStep = 10;
constexpr int kBatchMax = 100;
// Rows reserved up front at most, whatever the count says.
constexpr int kMostReservedRows = 1 << 20;

} // namespace

ContentModel::ContentModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(imagecache::Service::instance(), &imagecache::Service::imageReady, this,
            [this](const QString &url, const QImage &) { onImageReady(url); });
}

void ContentModel::setRows(QList<storage::ContentRow> rows)
{
    const int total = int(rows.size());
    setFetcher([rows = std::move(rows)](int offset, int limit) { return rows.mid(offset, limit); }, total);
}

void ContentModel::setFetcher(Fetcher fetcher, int total)
{
    {
        // A view that asks for more while it takes the reset would load rows
        // before the first batch; the first batch comes right after it.
        const QScopedValueRollback fetching(m_fetching, true);
        beginResetModel();
        m_rows.clear();
        m_favorites.clear();
        m_imageIndex.clear();
        m_fetcher = std::move(fetcher);
        m_batches = 0;
        m_total = qMax(total, 0);
        // Room for every row at once: the system backs it page by page as
        // batches fill it, where growing the list step by step would copy a
        // large category's rows into fresh memory, one long frame each time.
        m_rows.reserve(qMin(m_total, kMostReservedRows));
        endResetModel();
    }
    fetchBatch(kFirstBatch);
}

void ContentModel::clear()
{
    if (m_rows.isEmpty() && m_total == 0)
        return;
    beginResetModel();
    m_rows.clear();
    m_favorites.clear();
    m_imageIndex.clear();
    m_fetcher = Fetcher();
    m_total = 0;
    m_batches = 0;
    endResetModel();
}

storage::ContentRow ContentModel::rowAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row);
}

int ContentModel::indexOf(const QString &type, int id) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const storage::ContentRow &row = m_rows.at(i);
        if (row.xtreamId == id && row.type == type)
            return i;
    }
    return -1;
}

QString ContentModel::favoriteKey(const QString &type, int id)
{
    return type + QLatin1Char('|') + QString::number(id);
}

void ContentModel::setFavorite(const QString &type, int id, bool on)
{
    m_favorites.insert(favoriteKey(type, id), on);
    const int row = indexOf(type, id);
    if (row >= 0) {
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at, {FavoriteRole});
    }
}

int ContentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const storage::ContentRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return row.name;
    case IdRole: return row.id;
    case ProviderIdRole: return row.xtreamId;
    case TypeRole: return row.type;
    case ImageRole: return row.iconUrl;
    case RatingRole: return row.rating;
    case FavoriteRole: return m_favorites.value(favoriteKey(row.type, row.xtreamId), false);
    case AddedRole: return qlonglong(row.added);
    default: return {};
    }
}

bool ContentModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_total > m_rows.size();
}

void ContentModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    fetchBatch(qMin(m_batches * kBatchStep + kBatchBase, kBatchMax));
}

void ContentModel::fetchBatch(int count)
{
    // Views and proxies may ask for more from inside the insertion's own
    // notifications; the rows being inserted are not counted yet, so such a
    // nested request would load them a second time.
    if (!m_fetcher || m_fetching)
        return;
    const QScopedValueRollback fetching(m_fetching, true);
    const int loaded = int(m_rows.size());
    const int remaining = m_total - loaded;
    if (remaining <= 0)
        return;
    const int limit = remaining > count ? count : remaining;
    QList<storage::ContentRow> batch = m_fetcher(loaded, limit);
    if (batch.isEmpty()) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("fetchMore empty batch offset=%1 wanted=%2").arg(loaded).arg(limit);
        return;
    }
    const int n = int(batch.size());
    beginInsertRows(QModelIndex(), loaded, loaded + n - 1);
    for (int i = 0; i < n; ++i) {
        const QString &url = batch.at(i).iconUrl;
        if (!url.isEmpty())
            m_imageIndex.insert(url, loaded + i);
    }
    m_rows.append(std::move(batch));
    ++m_batches;
    endInsertRows();
}

void ContentModel::onImageReady(const QString &url)
{
    if (url.isEmpty() || m_imageIndex.isEmpty())
        return;
    const auto range = m_imageIndex.equal_range(url);
    for (auto it = range.first; it != range.second; ++it) {
        if (*it < m_rows.size()) {
            const QModelIndex at = index(*it, 0);
            emit dataChanged(at, at, {ImageRole});
        }
    }
}

} // namespace xui
