/*
 * Paints a pill-shaped chip whose fill slides towards the share set last. setProgress() is the
 * entry point: it stores the label and the target share, starts the slide and resizes the chip to
 * its new label. Each animation step writes m_shownProgress and asks for a repaint, and
 * paintEvent() draws from that value, so m_progress can be ahead of what is on screen while the
 * slide runs.
 */
#include "xui/watchprogresschip.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "util/human.h"
#include "xui/animations.h"

namespace xui {

namespace {

constexpr int kWatchProgressChipSlideMs = 320;
constexpr int kWatchProgressChipHorizontalPadding = 36; // eye, gaps and ends around the label
constexpr int kWatchProgressChipMinTextHeight = 12;
constexpr int kShortHeight = 20;
constexpr int kWatchProgressChipVerticalPadding = 8;
constexpr double kWatchProgressChipFillAlpha = 0.14;
constexpr double kWatchProgressChipOutlineAlpha = 0.28;
constexpr int kWatchProgressChipIconSide = 12;
constexpr int kWatchProgressChipIconLeft = 10;
// The eye covers 10 to 22 px from the left, so text at 26 leaves a 4 px gap. Change these offsets
// together with the horizontal padding, which sizeHint() adds to the label's width.
constexpr int kTextLeft = 26;
constexpr int kTextRight = 9;

QColor withAlphaF(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

WatchProgressChip::WatchProgressChip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(typography::caption());
    m_progressAnimation = new QVariantAnimation(this);
    m_progressAnimation->setDuration(kWatchProgressChipSlideMs);
    m_progressAnimation->setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(m_progressAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shownProgress = value.toDouble();
        update();
    });
    // A repaint is enough after a theme change, because paintEvent() looks its colours up afresh.
    theme::onAppearanceChanged(this, [this] { update(); });
}

void WatchProgressChip::setProgress(qint64 positionSeconds, qint64 durationSeconds)
{
    m_label = human::duration(positionSeconds);
    // A position past the end is held at 1 and a negative one at 0; 1800 of 3600 seconds gives
    // 0.5.
    const double fraction =
        durationSeconds < 1 ? 0.0 : qBound(0.0, double(positionSeconds) / double(durationSeconds), 1.0);
    // An unchanged share leaves a running slide alone instead of restarting its 320 ms.
    if (!qFuzzyCompare(fraction, m_progress)) {
        m_progress = fraction;
        m_progressAnimation->stop();
        // Starting from the share on screen lets a change in mid-slide carry on without a jump.
        m_progressAnimation->setStartValue(m_shownProgress);
        m_progressAnimation->setEndValue(fraction);
        startAnimation(m_progressAnimation);
    }
    // Done even when the share is unchanged, since the label may have a new width.
    updateGeometry();
    resize(sizeHint());
    update();
}

QSize WatchProgressChip::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int textHeight = metrics.ascent() + metrics.descent();
    // A text height of 11 gives 20 px, 12 also gives 20, and 15 gives 23, so the two cases meet
    // without a step.
    const int height =
        textHeight < kWatchProgressChipMinTextHeight ? kShortHeight : textHeight + kWatchProgressChipVerticalPadding;
    return QSize(metrics.horizontalAdvance(m_label) + kWatchProgressChipHorizontalPadding, height);
}

QSize WatchProgressChip::minimumSizeHint() const
{
    return sizeHint();
}

void WatchProgressChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
    // The half-pixel inset centres the 1 px outline on whole pixels and keeps it inside the
    // widget.
    const QRectF r(0.5, 0.5, width() - 1, height() - 1);
    QPainterPath pill;
    pill.addRoundedRect(r, r.height() / 2, r.height() / 2);

    // The clip rounds the fill's ends. It is dropped again before the outline, whose outer half it
    // would cut off.
    painter.save();
    painter.setClipPath(pill);
    painter.fillRect(QRectF(0.5, 0.5, m_shownProgress * r.width(), r.height()),
                     withAlphaF(accent, kWatchProgressChipFillAlpha));
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlphaF(accent, kWatchProgressChipOutlineAlpha), 1));
    painter.drawPath(pill);

    const int x0 = qRound(r.x());
    const QPixmap eye = icons::pixmap(QStringLiteral(":/icons/eye.svg"), accent,
                                      QSize(kWatchProgressChipIconSide, kWatchProgressChipIconSide));
    painter.drawPixmap(QRect(x0 + kWatchProgressChipIconLeft,
                             qRound(r.height() / 2 + r.y() - kWatchProgressChipIconSide / 2.0),
                             kWatchProgressChipIconSide, kWatchProgressChipIconSide),
                       eye);

    painter.setPen(theme::parseColor(t->textPrimary));
    const QRectF textBox(x0 + kTextLeft, r.y(), r.right() - kTextRight - (x0 + kTextLeft), r.height());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, m_label);
}

} // namespace xui
