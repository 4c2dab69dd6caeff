#include "pages/sidedialogs/starratingwidget.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kStars = 5;
constexpr int kColumn = 38;
constexpr double kStarCentre = 15.0;
constexpr double kOuterRadius = 14.4;        // 0.48 of a 30 px star
constexpr double kInnerRadius = 14.4 * 0.42; // the inner corners
// How far a dark theme's empty star goes from the dialog surface towards its
// text colour.
constexpr float kDarkEmptyShare = 0.35f;

// The track colour of a dark theme lies within a shade of its dialog surface,
// where an empty star would vanish; there the stars take a blend of the
// surface and the text colour that stands out in every dark theme.
QColor emptyStarColour(const theme::Theme *t)
{
    if (t->mode != 1)
        return theme::parseColor(t->progressTrack);
    const QColor surface = theme::parseColor(t->dialogBg);
    const QColor text = theme::parseColor(t->textPrimary);
    return QColor::fromRgbF(surface.redF() + (text.redF() - surface.redF()) * kDarkEmptyShare,
                            surface.greenF() + (text.greenF() - surface.greenF()) * kDarkEmptyShare,
                            surface.blueF() + (text.blueF() - surface.blueF()) * kDarkEmptyShare);
}

} // namespace

StarRatingWidget::StarRatingWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::PointingHandCursor);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void StarRatingWidget::setRating(int rating)
{
    rating = std::clamp(rating, 0, kStars);
    if (rating == m_rating)
        return;
    m_rating = rating;
    update();
    emit ratingChanged(rating);
}

int StarRatingWidget::starAt(int x) const
{
    if (x > 189)
        return kStars;
    return std::max(0, x / kColumn) + 1;
}

QSize StarRatingWidget::sizeHint() const
{
    return QSize(182, 30);
}

void StarRatingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setRating(starAt(int(std::lround(event->position().x()))));
}

void StarRatingWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int hover = starAt(int(std::lround(event->position().x())));
    if (hover == m_hover)
        return;
    m_hover = hover;
    update();
}

void StarRatingWidget::leaveEvent(QEvent *)
{
    if (m_hover == 0)
        return;
    m_hover = 0;
    update();
}

void StarRatingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const int count = m_hover >= 1 ? m_hover : m_rating;
    const theme::Theme *t = theme::current();
    const QColor filled = theme::parseColor(t->accent(theme::currentScheme()).base);
    const QColor empty = emptyStarColour(t);
    for (int i = 0; i < kStars; ++i) {
        const QPointF centre(i * kColumn + kStarCentre, kStarCentre);
        QPainterPath star;
        for (int j = 0; j < 10; ++j) {
            const double angle = j * M_PI / 5 - M_PI / 2;
            const double radius = j % 2 == 0 ? kOuterRadius : kInnerRadius;
            const QPointF point = centre + radius * QPointF(std::cos(angle), std::sin(angle));
            if (j == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        painter.fillPath(star, i < count ? filled : empty);
    }
}

} // namespace xui
