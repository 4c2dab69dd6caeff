#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace xui {

// Paints one programme of the guide drawer as a rounded card: start and stop
// times on the left (with the day under a time that falls on another day than
// the list's), the title and a wrapped description, and for catch-up
// programmes a round play button on the right. The drawer hit-tests clicks on
// that button with playButtonRect, the same rectangle the painter uses.
class EpgProgrammeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 90;

    explicit EpgProgrammeDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The row whose play button is under the mouse, -1 for none; the drawer
    // sets it and repaints the view.
    void setHoverRow(int row) { m_hoverRow = row; }
    int hoverRow() const { return m_hoverRow; }

    // How wide the name of a day under a time may be: the room left of the title.
    static constexpr int kDayMarkWidth = 66;

    // What the time column of a row reads: the start and the stop ("HH:mm"
    // after the hour shift; no stop when the row has none, or one at or before
    // its start), each with the day it falls on where that is not the list's
    // day (empty otherwise): the weekday's short name in the interface
    // language, or the date for a day more than a week away.
    struct TimeTexts {
        QString start;
        QString startDay;
        QString stop;
        QString stopDay;
    };
    static TimeTexts timeTexts(const QModelIndex &index);

    // The play button's 32 px square for a row rectangle.
    static QRect playButtonRect(const QRect &rowRect);
    // The description as the card draws it: white space simplified, wrapped at
    // spaces into lines no wider than width (a word too wide is cut), at most
    // maxLines lines, the last one elided when text remains.
    static QStringList wrapDescription(const QString &text, const QFontMetrics &metrics, int width, int maxLines);

private:
    int m_hoverRow = -1;
};

} // namespace xui
