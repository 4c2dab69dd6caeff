#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace xui {

// Paints one programme of the guide drawer as a rounded card: start and stop
// times on the left, the title and a wrapped description, and for catch-up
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
