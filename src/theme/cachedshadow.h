#pragma once

#include <QGraphicsEffect>
#include <QPixmap>

namespace shadow {

// A drop shadow that costs no blur per repaint: it draws two prebuilt pixmaps
// (laid out as boxShadow makes them) behind its widget and cross-fades from the
// rest one to the hover one as hoverProgress goes from 0 to 1.
class CachedShadow : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)

public:
    explicit CachedShadow(QObject *parent = nullptr);

    // `margin`: how far each pixmap reaches beyond the widget on every side.
    void setPixmaps(const QPixmap &rest, const QPixmap &hover, int margin);

    double hoverProgress() const { return m_hoverProgress; }
    // Not clamped; a value fuzzily equal to the stored one changes nothing.
    void setHoverProgress(double progress);

    QPixmap restPixmap() const { return m_restPixmap; }
    QPixmap hoverPixmap() const { return m_hoverPixmap; }
    int margin() const { return m_margin; }

    QRectF boundingRectFor(const QRectF &sourceRect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QPixmap m_restPixmap;
    QPixmap m_hoverPixmap;
    int m_margin = 0;
    double m_hoverProgress = 0.0;
};

} // namespace shadow
