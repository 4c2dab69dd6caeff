#pragma once

#include "xui/badge.h"

namespace xui {

// A star rating pill in the theme's rating colours, whatever its variant. The
// static painters serve delegates that draw the pill without a widget.
class RatingBadge : public Badge {
    Q_OBJECT

public:
    explicit RatingBadge(QWidget *parent = nullptr);

    // "★ 7.3": one decimal.
    static QString ratingText(double rating);
    // Shows `rating` when above 0, else `fallback` when above 0; hides otherwise.
    void setRating(double rating, double fallback);

    // (-1, -1) for a rating not above 0.
    static QSizeF sizeFor(const QFont &font, double rating);
    static void paintPill(QPainter *painter, const QRectF &rect, const QString &text, const QFont &font);
    // The pill of a rating above 0 at topLeft, in the caption-strong font.
    static void paintAt(QPainter *painter, const QPointF &topLeft, double rating);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace xui
