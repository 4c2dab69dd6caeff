/*
 * Draws one episode line and reports a click with the episode's id. Badge and title are painted by
 * hand, while the now-playing indicator is a child widget shown only while the row is current. The
 * layout holds just that indicator, so titleRect() has to leave room for it by the same right
 * inset. Colours are looked up at each paint; only the indicator keeps its own and needs a push
 * after an appearance change.
 */
#include "player/ui/cards/episoderow.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/nowplayingindicator.h"

namespace player {

namespace {

constexpr int kRowHeight = 42;
constexpr int kBadgeHeight = 18;
constexpr int kBadgeLeft = 8;
constexpr int kBadgePadding = 12; // both sides together
constexpr int kBadgeTextLeft = 14;
// The badge ends at the text width + 20 (8 left, 12 padding), so 28 leaves 8 px before the title:
// a 22 px text gives a badge from 8 to 42 and a title from 50. These widths do not grow with the
// scale.
constexpr int kTitleGap = 28; // from the badge text's width to the title
constexpr int kRightInset = 10;
constexpr int kIndicatorGap = 8;

QColor playerIconColour()
{
    return theme::parseColor(theme::current()->playerIcon);
}

} // namespace

EpisodeRow::EpisodeRow(int episodeId, const QString &numberText, const QString &title, double scale, QWidget *parent)
    : PressableRow(parent)
    , m_episodeId(episodeId)
    , m_numberText(numberText)
    , m_title(title)
    , m_scale(scale)
{
    setMinimumHeight(qRound(kRowHeight * scale));
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, kRightInset, 0);
    m_layout->addStretch(1);
    theme::onAppearanceChanged(this, [this] {
        if (m_indicator)
            m_indicator->setColor(playerIconColour());
        update();
    });
}

QSize EpisodeRow::sizeHint() const
{
    return {0, qRound(kRowHeight * m_scale)};
}

void EpisodeRow::setCurrent(bool current)
{
    // Without this check a repeated true would add a second indicator and lose the pointer to the
    // first.
    if (current == m_current)
        return;
    m_current = current;
    if (current) {
        m_indicator = new xui::NowPlayingIndicator(this);
        m_indicator->setColor(playerIconColour());
        m_indicator->setFixedSize(m_indicator->sizeHint());
        m_layout->addWidget(m_indicator, 0, Qt::AlignVCenter);
    } else if (m_indicator) {
        m_layout->removeWidget(m_indicator);
        // Deletion waits for the event loop, so the widget is hidden now, and the cleared pointer
        // keeps titleRect() and the appearance callback off it.
        m_indicator->hide();
        m_indicator->deleteLater();
        m_indicator = nullptr;
    }
    update();
}

int EpisodeRow::badgeTextWidth() const
{
    return QFontMetrics(typography::scaled(typography::microStrong(), m_scale)).horizontalAdvance(m_numberText);
}

QRect EpisodeRow::badgeRect() const
{
    const int b = qRound(kBadgeHeight * m_scale);
    return {kBadgeLeft, (height() - b) / 2, badgeTextWidth() + kBadgePadding, b};
}

QRect EpisodeRow::titleRect() const
{
    const int left = badgeTextWidth() + kTitleGap;
    int right = width() - kRightInset;
    if (m_current && m_indicator)
        right -= m_indicator->width() + kIndicatorGap;
    return {left, 0, std::max(right - left, 0), height()};
}

void EpisodeRow::onClicked()
{
    emit clicked(m_episodeId);
}

void EpisodeRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const theme::Theme *t = theme::current();

    rows::paintBackground(painter, QRectF(0.5, 0.5, width() - 1, height() - 1), m_current, isHovered(), isPressed());

    const QFont badgeFont = typography::scaled(typography::microStrong(), m_scale);
    const QRect badge = badgeRect();
    const double radius = badge.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(t->accent(theme::currentScheme()).base));
    painter.drawRoundedRect(badge, radius, radius);
    painter.setFont(badgeFont);
    painter.setPen(theme::parseColor(t->textOnAccent));
    const QFontMetrics badgeMetrics(badgeFont);
    // Centres the text by its ascent and descent: a badge at 12, 18 high, with ascent 11 and
    // descent 3 puts the baseline at 12 + 26 / 2 = 25.
    const int baseline = badge.top() + (badge.height() + badgeMetrics.ascent() - badgeMetrics.descent()) / 2;
    painter.drawText(QPoint(kBadgeTextLeft, baseline), m_numberText);

    const QRect title = titleRect();
    painter.setFont(typography::scaled(typography::captionStrong(), m_scale));
    painter.setPen(theme::parseColor(m_current ? t->overlayText : t->overlayTextSecondary));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_title, Qt::ElideRight, title.width()));
}

} // namespace player
