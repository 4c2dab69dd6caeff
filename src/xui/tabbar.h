#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

class QPropertyAnimation;

namespace xui {

// A painted strip of text tabs with a thin accent indicator under the current
// tab, which slides to a newly chosen tab. Users switch their pages on
// currentChanged. Mouse only: the bar takes no keyboard focus.
class TabBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QRect indicatorRect READ indicatorRect WRITE setIndicatorRect)

public:
    // Any other value paints like ThemeColours.
    enum Variant : int {
        ThemeColours = 0,
        PlayerColours = 1, // on the player's overlay cards
    };
    // Any other value sizes like ContentSized.
    enum SizingMode : int {
        ContentSized = 0,
        EqualWidths = 1,
    };

    explicit TabBar(QWidget *parent = nullptr);

    QStringList tabs() const { return m_tabs; }
    int count() const { return int(m_tabs.size()); }
    // Selects the first tab (none for an empty list) without a signal.
    void setTabs(const QStringList &tabs);
    int currentIndex() const { return m_currentIndex; }
    // Emits currentChanged for a valid index other than the current one.
    void setCurrentIndex(int index, bool animate = true);
    int hoveredIndex() const { return m_hoveredIndex; }
    int variant() const { return m_variant; }
    void setVariant(int variant);
    int sizingMode() const { return m_sizingMode; }
    void setSizingMode(int mode);
    int tabHeight() const { return m_tabHeight; }
    void setTabHeight(int px);

    // Null for an index out of range.
    QRect tabRect(int index) const;
    // -1 when no tab holds the point.
    int tabAt(const QPoint &point) const;
    // Places the indicator under the current tab, sliding when asked.
    void updateIndicator(bool animate);

    QRect indicatorRect() const { return m_indicatorRect; }
    void setIndicatorRect(const QRect &rect);

    QSize sizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect indicatorFor(int index) const;
    void setHoveredIndex(int index);

    QStringList m_tabs;
    int m_variant = ThemeColours;
    int m_sizingMode = ContentSized;
    int m_currentIndex = 0;
    int m_hoveredIndex = -1;
    int m_tabHeight = 36;
    QRect m_indicatorRect;
    QPropertyAnimation *m_indicatorAnimation = nullptr;
};

} // namespace xui
