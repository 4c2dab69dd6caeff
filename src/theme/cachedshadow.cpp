/*
 * Paints a widget's shadow from two ready pixmaps, then the widget itself on top. setPixmaps
 * stores the images and the margin that widens the effect's area, and setHoverProgress moves the
 * blend and asks for a repaint.
 */
#include "theme/cachedshadow.h"

#include <QPainter>

namespace shadow {

CachedShadow::CachedShadow(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CachedShadow::setPixmaps(const QPixmap &rest, const QPixmap &hover, int margin)
{
    m_restPixmap = rest;
    m_hoverPixmap = hover;
    m_margin = margin;
    // The margin feeds boundingRectFor, so Qt must be told that the area changed; otherwise a
    // wider shadow would be clipped to the old one.
    updateBoundingRect();
    update();
}

void CachedShadow::setHoverProgress(double progress)
{
    if (qFuzzyCompare(progress, m_hoverProgress))
        return;
    m_hoverProgress = progress;
    update();
}

QRectF CachedShadow::boundingRectFor(const QRectF &sourceRect) const
{
    return sourceRect.adjusted(-m_margin, -m_margin, m_margin, m_margin);
}

void CachedShadow::draw(QPainter *painter)
{
    const QPointF origin(-m_margin, -m_margin);
    // At progress 0.25 the rest pixmap is drawn at opacity 0.75 and the hover one at 0.25. At
    // either end only one is drawn.
    if (!m_restPixmap.isNull() && m_hoverProgress < 1.0) {
        painter->setOpacity(1.0 - m_hoverProgress);
        painter->drawPixmap(origin, m_restPixmap);
    }
    if (!m_hoverPixmap.isNull() && m_hoverProgress > 0.0) {
        painter->setOpacity(m_hoverProgress);
        painter->drawPixmap(origin, m_hoverPixmap);
    }
    // Restores full opacity, or the widget would fade along with the last shadow drawn.
    painter->setOpacity(1.0);
    drawSource(painter);
}

} // namespace shadow
