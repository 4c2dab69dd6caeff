/*
 * Paints a vector logo into a share of the widget and keeps its proportions. paintEvent asks
 * logoRect for the target at each paint, so a resize needs no stored state, and an empty rectangle
 * means that nothing is drawn.
 */
#include "player/ui/cards/playeridlelogo.h"

#include <algorithm>

#include <QPainter>
#include <QSvgRenderer>

namespace player {

namespace {

constexpr double kShare = 0.32;   // of the widget's width and height
constexpr double kCentreY = 0.43; // slightly above the middle
constexpr double kOpacity = 0.95;

} // namespace

PlayerIdleLogo::PlayerIdleLogo(QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(QStringLiteral(":/logos/logo-light.svg"), this))
{
    setObjectName(QStringLiteral("PlayerIdleLogo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF PlayerIdleLogo::logoRect(const QSizeF &widget) const
{
    if (!m_renderer->isValid())
        return {};
    const QSize logo = m_renderer->defaultSize();
    // Guards the divisions below.
    if (logo.width() <= 0 || logo.height() <= 0)
        return {};
    // The smaller factor wins, so neither side passes its share. A 200 × 100 logo in a 1000 × 600
    // widget gets min(1.6, 1.92) = 1.6 and is drawn 320 × 160 around (500, 258).
    const double factor = std::min(widget.width() * kShare / logo.width(), widget.height() * kShare / logo.height());
    const QSizeF drawn(factor * logo.width(), factor * logo.height());
    const QPointF centre(widget.width() * 0.5, widget.height() * kCentreY);
    return {centre - QPointF(drawn.width() / 2, drawn.height() / 2), drawn};
}

void PlayerIdleLogo::paintEvent(QPaintEvent *)
{
    const QRectF target = logoRect(size());
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(kOpacity);
    m_renderer->render(&painter, target);
}

} // namespace player
