/*
 * Serves a flat list of guide programmes through roles. setRows replaces the rows together with
 * the time, shift, day and on-air row, so that data never answers from a mixture of old and new;
 * setCatchup changes its settings separately and announces just the role they affect.
 */
#include "pages/live/epgprogrammemodel.h"

#include "storage/guidechoice.h"

namespace xui {

EpgProgrammeModel::EpgProgrammeModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void EpgProgrammeModel::setRows(const QList<storage::EpgProgrammeRow> &rows, qint64 nowUtc, int shiftHours)
{
    int onAir = -1;
    for (int i = 0; i < rows.size(); ++i) {
        // Each row is judged against the one that holds the slot so far (null while none does),
        // and the last to take it wins.
        if (storage::takesGuideSlot(storage::GuideSlot::Now, rows.at(i), onAir < 0 ? nullptr : &rows.at(onAir), nowUtc))
            onAir = i;
    }
    setRows(rows, nowUtc, shiftHours, onAir);
}

void EpgProgrammeModel::setRows(const QList<storage::EpgProgrammeRow> &rows, qint64 nowUtc, int shiftHours,
                                int onAirRow, const QDate &day)
{
    beginResetModel();
    m_rows = rows;
    m_nowUtc = nowUtc;
    m_shiftHours = shiftHours;
    m_day = day;
    // A row number past the end, say 5 in a list of 5, becomes -1.
    m_onAirRow = onAirRow >= 0 && onAirRow < rows.size() ? onAirRow : -1;
    endResetModel();
}

void EpgProgrammeModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_onAirRow = -1;
    endResetModel();
}

void EpgProgrammeModel::setCatchup(bool enabled, qint64 windowSecs)
{
    if (enabled == m_catchupEnabled && windowSecs == m_catchupWindowSecs)
        return;
    m_catchupEnabled = enabled;
    m_catchupWindowSecs = windowSecs;
    // An empty list has no valid index(0) to announce.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {CatchupRole});
}

int EpgProgrammeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EpgProgrammeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const storage::EpgProgrammeRow &row = m_rows.at(index.row());
    switch (role) {
    case StartUtcRole: return qlonglong(row.startUtc);
    case StopUtcRole: return row.stopUtc ? QVariant(qlonglong(*row.stopUtc)) : QVariant();
    case TitleRole: return row.title;
    case DescriptionRole: return row.description.value_or(QString());
    case OnAirRole: return index.row() == m_onAirRow;
    case CatchupRole:
        // Both ends count: at 10000 with a window of 3600, starts from 6400 to 10000 offer
        // catch-up.
        return m_catchupEnabled && row.startUtc <= m_nowUtc && row.startUtc >= m_nowUtc - m_catchupWindowSecs;
    default: return {};
    }
}

} // namespace xui
