/*
 * Draws a star and a one-decimal rating as a pill, as a widget or straight onto a delegate's
 * painter. Both routes end in paintPill, and ratingText makes the string for measuring as well as
 * for drawing. setRating hides the widget when neither number is above 0.
 */
#include "xui/ratingbadge.h"

#include <QPainter>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr double kTextInset = 10;
constexpr char16_t kStar = u'\u2605';

} // namespace

RatingBadge::RatingBadge(QWidget *parent)
    : Badge(QString(), Neutral, parent)
{
}

QString RatingBadge::ratingText(double rating)
{
    return QString(QChar(kStar)) + QLatin1Char(' ') + QString::number(rating, 'f', 1);
}

void RatingBadge::setRating(double rating, double fallback)
{
    const double shown = rating > 0 ? rating : fallback;
    // Written so that NaN hides the badge too.
    if (!(shown > 0)) {
        hide();
        return;
    }
    setText(ratingText(shown));
    show();
}

QSizeF RatingBadge::sizeFor(const QFont &font, double rating)
{
    // QSizeF(-1, -1) is invalid, so isValid() tells a caller there is no pill to lay out.
    if (!(rating > 0))
        return QSizeF(-1, -1);
    return measure(ratingText(rating), font, false);
}

void RatingBadge::paintPill(QPainter *painter, const QRectF &rect, const QString &text, const QFont &font)
{
    const theme::Theme *t = theme::current();
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::parseColor(t->ratingBadgeBg));
    // Half the height rounds each end to a semicircle: 10 for a 20 px high pill.
    const double radius = rect.height() / 2;
    painter->drawRoundedRect(rect, radius, radius);
    painter->setPen(theme::parseColor(t->ratingBadgeText));
    painter->drawText(rect.adjusted(kTextInset, 0, -kTextInset, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

void RatingBadge::paintAt(QPainter *painter, const QPointF &topLeft, double rating)
{
    if (!(rating > 0))
        return;
    // No render hints are set on this route, so the caller's painter decides whether the edges are
    // smooth.
    const QFont font = typography::captionStrong();
    const QString text = ratingText(rating);
    paintPill(painter, QRectF(topLeft, measure(text, font, false)), text, font);
}

void RatingBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintPill(&painter, QRectF(0, 0, width(), height()), text(), font());
}

} // namespace xui
