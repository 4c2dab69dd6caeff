#include "pages/settings/logfilterproxy.h"

#include "pages/settings/logmodel.h"

namespace xui {

LogFilterProxy::LogFilterProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void LogFilterProxy::setLevelMask(int mask)
{
    if (mask == m_levelMask)
        return;
    m_levelMask = mask;
    invalidateFilter();
}

void LogFilterProxy::setSearchText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_searchText)
        return;
    m_searchText = trimmed;
    invalidateFilter();
}

bool LogFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const int level = index.data(LogModel::LevelRole).toInt();
    if (level < 0 || level > 3 || (m_levelMask & (1 << level)) == 0)
        return false;
    if (m_searchText.isEmpty())
        return true;
    return index.data(LogModel::MessageRole).toString().contains(m_searchText, Qt::CaseInsensitive);
}

} // namespace xui
