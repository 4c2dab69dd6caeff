#pragma once

#include <array>

#include <QAbstractListModel>
#include <QList>

#include "logger/logger.h"

namespace xui {

// The log viewer's own copy of the most recent log records, oldest at row 0,
// never more than kCapacity of them, with a running count per level. It is fed
// by its owner (a snapshot, then batches) and never asks the logger itself.
class LogModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role : int {
        EntryRole = Qt::UserRole + 1,   // logger::Entry
        LevelRole = Qt::UserRole + 2,   // int
        MessageRole = Qt::UserRole + 3, // QString
    };

    // As many records as the logger's own ring holds.
    static constexpr int kCapacity = 5000;

    explicit LogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces everything; of a longer list the newest kCapacity records stay.
    void setEntries(const QList<logger::Entry> &all);
    // Appends a batch in one insertion, then drops the oldest rows above the
    // capacity in one removal.
    void appendEntries(const QList<logger::Entry> &batch);
    void clear();

    // Held records of a level 0..3; 0 for any other level.
    int countFor(int level) const;
    // The record of a row, null outside the rows: the filter reads it directly.
    const logger::Entry *entryAt(int row) const;

signals:
    // After every setEntries, clear and non-empty appendEntries.
    void countsChanged();

private:
    void count(const logger::Entry &entry, int delta);

    QList<logger::Entry> m_entries;
    std::array<int, 4> m_levelCounts{};
};

} // namespace xui
