/*
 * Holds the viewer's records in a list and serves them to views by role, and to direct callers by
 * pointer. Each change goes through the begin and end calls of the item model, keeps the per-level
 * counts in step with the list, and ends with countsChanged.
 */
#include "pages/settings/logmodel.h"

namespace xui {

LogModel::LogModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant LogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return {};
    const logger::Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case MessageRole: return entry.message;
    case EntryRole: return QVariant::fromValue(entry);
    case LevelRole: return entry.level;
    default: return {};
    }
}

void LogModel::setEntries(const QList<logger::Entry> &all)
{
    beginResetModel();
    // The newest records are at the end: of 5200 records, mid(200) keeps the last 5000.
    m_entries = all.size() > kCapacity ? all.mid(all.size() - kCapacity) : all;
    m_levelCounts.fill(0);
    for (const logger::Entry &entry : std::as_const(m_entries))
        count(entry, 1);
    endResetModel();
    emit countsChanged();
}

void LogModel::appendEntries(const QList<logger::Entry> &batch)
{
    if (batch.isEmpty())
        return;
    const int held = int(m_entries.size());
    beginInsertRows(QModelIndex(), held, held + int(batch.size()) - 1);
    m_entries.append(batch);
    for (const logger::Entry &entry : batch)
        count(entry, 1);
    endInsertRows();

    // With 4990 rows held and a batch of 30, the list reaches 5020 and rows 0 to 19 go.
    const int excess = int(m_entries.size()) - kCapacity;
    if (excess > 0) {
        beginRemoveRows(QModelIndex(), 0, excess - 1);
        // Taken out of the counts while the records are still in the list, since the removal below
        // destroys them.
        for (int i = 0; i < excess; ++i)
            count(m_entries.at(i), -1);
        m_entries.remove(0, excess);
        endRemoveRows();
    }
    emit countsChanged();
}

void LogModel::clear()
{
    beginResetModel();
    m_entries.clear();
    m_levelCounts.fill(0);
    endResetModel();
    emit countsChanged();
}

int LogModel::countFor(int level) const
{
    return level >= 0 && level < int(m_levelCounts.size()) ? m_levelCounts[size_t(level)] : 0;
}

const logger::Entry *LogModel::entryAt(int row) const
{
    // The pointer leads into m_entries, so it must not be kept across a change of the model.
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

void LogModel::count(const logger::Entry &entry, int delta)
{
    if (entry.level >= 0 && entry.level < int(m_levelCounts.size()))
        m_levelCounts[size_t(entry.level)] += delta;
}

} // namespace xui
