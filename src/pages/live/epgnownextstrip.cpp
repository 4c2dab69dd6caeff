/*
 * Paints the programme on air with a progress bar and, below it, the start time and title of the
 * next one. setProgrammes() and clear() store the slots and set visibility and size; paintEvent()
 * then draws from that stored state alone. Progress is worked out from the system clock while
 * painting, so the bar moves on only when the widget is repainted.
 */
#include "pages/live/epgnownextstrip.h"

#include <algorithm>

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include "i18n/i18n.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace xui {

namespace {

constexpr int kBarExtra = 50;
// The parts are stacked by fixed offsets: title from 0 to 20, bar from 27 to 30, next line from 38
// to 54. The heights returned by sizeHint() have to match them.
constexpr int kBarTop = 27;
constexpr int kNextTop = 38;

} // namespace

EpgNowNextStrip::EpgNowNextStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EpgNowNextStrip"));
    // Clicks fall through to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until setProgrammes() brings a valid current programme.
    hide();
    theme::onAppearanceChanged(this, [this] { update(); });
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void EpgNowNextStrip::retranslate()
{
    // The second argument tells translators which sense of the word is meant; it is not displayed.
    m_nextLabel = tr("Next", "the programme that follows the one on air, not a button to go on");
    update();
}

void EpgNowNextStrip::setProgrammes(const Slot &now, const Slot &next, qint64 behindSec)
{
    m_now = now;
    m_next = next;
    // A negative delay would put the bar ahead of the clock, so it counts as zero.
    m_behindSec = std::max<qint64>(0, behindSec);
    // The current programme decides alone: without it the strip is hidden, even if a next one is
    // known.
    setVisible(m_now.valid);
    updateGeometry();
    update();
}

void EpgNowNextStrip::clear()
{
    m_now = Slot();
    m_next = Slot();
    m_behindSec = 0;
    hide();
    updateGeometry();
    update();
}

// The width hint is zero because the strip makes no claim on width; it elides its text to whatever
// it gets.
QSize EpgNowNextStrip::sizeHint() const
{
    if (!m_now.valid)
        return QSize(0, 0);
    return QSize(0, m_next.valid ? kTwoLineHeight : kOneLineHeight);
}

// The bar follows the title's length: a title of 200 pixels gives 250, but only 180 in a strip 180
// wide.
int EpgNowNextStrip::barWidth(int width) const
{
    const QFontMetrics metrics(typography::body());
    return std::max(0, std::min(metrics.horizontalAdvance(m_now.title) + kBarExtra, width));
}

void EpgNowNextStrip::paintEvent(QPaintEvent *)
{
    if (!m_now.valid)
        return;
    QPainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    const theme::Theme *t = theme::current();
    const QColor accent = theme::parseColor(t->accent(theme::currentScheme()).base);
    const int w = width();

    const QFont body = typography::body();
    const QFontMetrics bodyMetrics(body);
    painter.setFont(body);
    painter.setPen(theme::parseColor(t->textPrimary));
    painter.drawText(QRect(0, 0, w, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     bodyMetrics.elidedText(m_now.title, Qt::ElideRight, w));

    const int bar = barWidth(w);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(t->progressTrack));
    painter.drawRoundedRect(QRectF(0, kBarTop, bar, 3), 1.5, 1.5);
    // A programme whose stop is not after its start shows just the empty track, which also avoids
    // dividing by zero.
    if (m_now.stopUtc > m_now.startUtc && bar > 0) {
        const double now = double(QDateTime::currentSecsSinceEpoch() - m_behindSec);
        // For an hour-long programme that began 20 minutes ago, watched 10 minutes behind, this is
        // 600 / 3600, so a bar of 240 pixels is filled for 40. Past the end it stays at 1, and
        // before the start nothing is filled.
        const double fraction = std::min(1.0, (now - double(m_now.startUtc)) / double(m_now.stopUtc - m_now.startUtc));
        if (fraction > 0) {
            painter.setBrush(accent);
            painter.drawRoundedRect(QRectF(0, kBarTop, fraction * bar, 3), 1.5, 1.5);
        }
    }

    if (m_next.valid) {
        const QFont small = typography::bodySmall();
        const QFontMetrics smallMetrics(small);
        painter.setFont(small);
        const int labelWidth = smallMetrics.horizontalAdvance(m_nextLabel);
        painter.setPen(accent);
        painter.drawText(QRect(0, kNextTop, labelWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, m_nextLabel);
        const int x = labelWidth + smallMetrics.horizontalAdvance(QStringLiteral("  "));
        // In a very narrow strip the label can use up the whole width; the rest is then zero, not
        // negative.
        const int rest = std::max(0, w - x);
        const QString time =
            QDateTime::fromSecsSinceEpoch(m_next.startUtc).toLocalTime().toString(QStringLiteral("HH:mm"));
        const QString text = time + QStringLiteral("  ") + m_next.title;
        painter.setPen(theme::parseColor(t->textTertiary));
        painter.drawText(QRect(x, kNextTop, rest, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         smallMetrics.elidedText(text, Qt::ElideRight, rest));
    }
    painter.setRenderHints(hints);
}

} // namespace xui
