#pragma once

#include <QLayout>
#include <QList>

namespace xui {

// A row of chips that keep their natural width. From the left, each shown
// item gets its size hint, vertically centred, with the layout's spacing
// between; from the first item that does not fit, that item and every one
// after it are left out: placed past the right edge, where the parent clips
// them whole. A chip is thus seen complete or not at all, never squeezed to a
// cut text. Hidden widgets take no room; the row asks for no minimum width.
class ChipRowLayout : public QLayout {
    Q_OBJECT

public:
    explicit ChipRowLayout(QWidget *parent = nullptr);
    ~ChipRowLayout() override;

    // Puts the widget at that position among the items (at the end when out of range).
    void insertWidget(int index, QWidget *widget);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;

    // How many shown items the last geometry had room for.
    int fittingCount() const { return m_fitting; }

private:
    int gap() const;

    QList<QLayoutItem *> m_items;
    int m_fitting = 0;
};

} // namespace xui
