#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

#include "logger/logger.h"

namespace xui {

// Paints one log record per row in four fixed columns: time, level word in the
// level's colour, category tag and the message, cut with an ellipsis at the
// right. A cut message is shown whole in a tooltip, as plain text.
class LogDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit LogDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The colour of a level (also the viewer's level buttons), and its word.
    static QColor levelColour(int level);
    static QString levelWord(int level);
    // The row's record; a default record when the row holds none.
    static logger::Entry entryAt(const QModelIndex &index);
    // Rich text that a tooltip shows as exactly the given plain text.
    static QString plainToolTip(const QString &text);
};

} // namespace xui
