#pragma once

#include <QWidget>

namespace xui {

// Five stars in a row: the pointer previews a rating, a left click sets it.
// Each star owns a 38 px column; a rating once chosen cannot return to 0 by clicking.
class StarRatingWidget : public QWidget {
    Q_OBJECT

public:
    explicit StarRatingWidget(QWidget *parent = nullptr);

    int rating() const { return m_rating; }
    // Clamped to 0..5; a change repaints and emits ratingChanged.
    void setRating(int rating);
    int maxRating() const { return 5; }
    // The stars for a horizontal position: 1 to 5.
    int starAt(int x) const;
    int hoverRating() const { return m_hover; }

    QSize sizeHint() const override;

signals:
    void ratingChanged(int rating);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rating = 0;
    int m_hover = 0;
};

} // namespace xui
