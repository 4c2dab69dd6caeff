#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QRectF;
class QScrollArea;
class QVBoxLayout;

namespace player {

// What the clickable rows of the player's cards share: a plain widget with a
// pointing-hand cursor, no focus and hover tracking, that remembers whether
// the mouse is over it and whether the left button went down on it, and
// counts a left-button release inside it as a click. It has no meta-object:
// each row declares the signals it reports its click with.
class PressableRow : public QWidget {
public:
    explicit PressableRow(QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }

protected:
    // A left-button release inside the row.
    virtual void onClicked() = 0;
    // The mouse entered the row or the left button went down on it.
    virtual void onActivity();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_hovered = false;
    bool m_pressed = false;
};

// The look and the lists the rows share.
namespace rows {

// The fill of a row: the accent (stronger while hovered or pressed) for the
// marked row, the overlay's pressed or hover wash for the others; an invalid
// colour when the row stands plain.
QColor fill(bool marked, bool hovered, bool pressed);

// Fills the row's rounded shape (radius 8) with its fill, when it has one.
void paintBackground(QPainter &painter, const QRectF &shape, bool marked, bool hovered, bool pressed);

// Makes `area` a scrolling page for `list`: no frame, resizable, no horizontal
// scroll bar, a transparent viewport, the cards' scroll bar; the list gets a
// vertical layout with margins 0, 4, 0, 0 and the spacing, returned.
QVBoxLayout *setUpListPage(QScrollArea *area, QWidget *list, int spacing);

// Takes every item out of the layout. The item widgets other than `keep` are
// hidden and deleted on the next event-loop pass, so that a row whose click
// started the rebuild is not deleted under its own signal.
void takeRows(QVBoxLayout *layout, QWidget *keep = nullptr);

} // namespace rows

} // namespace player
