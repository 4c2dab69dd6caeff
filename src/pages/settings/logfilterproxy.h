#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace xui {

// Between the log model and its list: hides rows by level (bit i of the mask
// lets level i through) and by a text searched in the message only, trimmed
// and in any letter case. Never sorts, so the newest record stays last.
class LogFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    static constexpr int kAllLevels = 0xF;

    explicit LogFilterProxy(QObject *parent = nullptr);

    // Each re-filters only when the value really changes.
    void setLevelMask(int mask);
    void setSearchText(const QString &text);

    int levelMask() const { return m_levelMask; }
    QString searchText() const { return m_searchText; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_levelMask = kAllLevels;
    QString m_searchText;
};

} // namespace xui
