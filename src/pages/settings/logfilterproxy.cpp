/*
 * Decides for each log record whether the list shows it: the bit of its level must be set in the
 * mask, and its message must contain the search text when there is one. The setters store a
 * changed value and call invalidateFilter, after which the proxy judges the source rows again
 * through filterAcceptsRow.
 */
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
    if (!sourceModel() || sourceParent.isValid())
        return false;
    const auto accepts = [this](int level, const QString &message) {
        // The range check comes first so that no level outside 0..3 is ever shifted. With mask 12,
        // level 2 gives 1 << 2 = 4 and passes, level 0 gives 1 and is hidden.
        if (level < 0 || level > 3 || (m_levelMask & (1 << level)) == 0)
            return false;
        return m_searchText.isEmpty() || message.contains(m_searchText, Qt::CaseInsensitive);
    };
    // Thousands of rows pass here with every batch: read the log model's
    // records directly rather than through variants.
    if (const auto *logs = qobject_cast<const LogModel *>(sourceModel())) {
        const logger::Entry *entry = logs->entryAt(sourceRow);
        return entry && accepts(entry->level, entry->message);
    }
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    return accepts(index.data(LogModel::LevelRole).toInt(), index.data(LogModel::MessageRole).toString());
}

} // namespace xui
