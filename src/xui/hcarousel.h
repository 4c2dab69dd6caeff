#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;
class QScrollArea;
class QScrollBar;

namespace xui {

class IconButton;

// A horizontal strip of widgets that may be wider than its room. It scrolls by
// its two chevron buttons in animated steps, by dragging (the strip follows
// the pointer and stops where it is released), and under program control.
class HCarousel : public QWidget {
    Q_OBJECT

public:
    explicit HCarousel(QWidget *parent = nullptr);

    // The scroll position: 0 up to the track's width less the viewport's.
    QScrollBar *scrollBar() const;
    int scrollStep() const { return m_scrollStep; }

    // Pixels per arrow click.
    void setScrollStep(int px);
    void setRightMargin(int px);
    // Appends an item at the end of the strip; null is ignored.
    void addItem(QWidget *item);
    // Removes every item (deleted from the event loop) and returns to the start.
    void clear();
    // An animated step from where a running step will end, within the range.
    void scrollBy(int delta);
    // Scrolls, animated, until `widget` (inside the strip) is fully in view
    // with an 8 px margin; other widgets are ignored.
    void ensureVisible(QWidget *widget);
    void scrollToStart();
    // The arrows stay shown; each is enabled while there is room to scroll its way.
    void updateArrows();
    void retranslate();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IconButton *makeArrowButton(const QString &iconPath);
    void animateTo(int target);

    IconButton *m_leftArrow = nullptr;
    IconButton *m_rightArrow = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_track = nullptr;
    QHBoxLayout *m_trackLayout = nullptr;
    QPropertyAnimation *m_scrollAnimation = nullptr;
    int m_scrollStep = 240;
};

} // namespace xui
