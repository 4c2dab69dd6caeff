/*
 * Paints a message card for a playback failure and searches for a size at which its texts fit.
 * showError masks, logs, clips and sets the texts and then fits the height, while fitToSize and
 * fitWithin fix the width first, because the height of wrapped text depends on it. fitHeight
 * measures at m_cardWidth, so that member has to change together with the fixed width. A new scale
 * reaches fonts and icon through applyMetrics, at once or at the next show.
 */
#include "player/ui/cards/playererroroverlay.h"

#include <algorithm>

#include <QLabel>
#include <QMargins>
#include <QPainter>
#include <QVBoxLayout>

#include "logger/logger.h"
#include "player/ui/cards/messagecard.h"
#include "player/ui/cards/overlaycard.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"

namespace player {

namespace {

constexpr int kIconSide = 36;
constexpr int kTitleLimit = 120;
constexpr int kDetailLimit = 240;
constexpr int kRadius = 14;
// A card too tall for its space grows in these steps, keeping this much of the
// space free at each side.
constexpr int kWidenStep = 24;
constexpr int kWidenMargin = 16;

// The text, or its first limit − 3 characters and "..." when it is longer.
QString clipped(const QString &text, int limit)
{
    // With a limit of 120, a text of 120 characters stays whole and one of 121 becomes 117
    // characters plus the dots, again 120.
    if (text.size() <= limit)
        return text;
    return text.left(limit - 3) + QStringLiteral("...");
}

} // namespace

PlayerErrorOverlay::PlayerErrorOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerErrorOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    const messagecard::Parts parts = messagecard::build(this);
    m_layout = parts.layout;
    m_iconLabel = parts.icon;
    m_iconLabel->setObjectName(QStringLiteral("PlayerErrorIcon"));
    m_iconGap = parts.iconGap;
    m_titleLabel = parts.title;
    m_titleLabel->setObjectName(QStringLiteral("PlayerErrorTitle"));
    m_detailLabel = parts.text;
    m_detailLabel->setObjectName(QStringLiteral("PlayerErrorDetail"));
    setFixedWidth(m_cardWidth);
    renderIcon();

    messagecard::followTheme(this, parts, [this] { renderIcon(); });
    hide();
}

void PlayerErrorOverlay::showError(const QString &title, const QString &detail)
{
    // The engine's detail may carry the stream's URL, whose credentials stay
    // out of the log and off the screen (screenshots go into issue reports).
    const QString safeTitle = logger::redactUrlsInText(title);
    const QString safeDetail = logger::redactUrlsInText(detail);
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("error title=\"%1\" detail=\"%2\"").arg(safeTitle, safeDetail);
    m_titleLabel->setText(clipped(safeTitle, kTitleLimit));
    m_detailLabel->setText(clipped(safeDetail, kDetailLimit));
    // A hidden label takes no room in the layout, so an empty detail leaves no blank line under
    // the title.
    m_detailLabel->setVisible(!m_detailLabel->text().isEmpty());
    fitHeight();
    show();
    raise();
}

void PlayerErrorOverlay::clearError()
{
    hide();
    m_titleLabel->clear();
    m_detailLabel->clear();
}

void PlayerErrorOverlay::fitToSize(const QSize &available)
{
    m_cardWidth = messagecard::widthFor(available.width(), m_scale);
    setFixedWidth(m_cardWidth);
    fitHeight();
    updateGeometry();
}

void PlayerErrorOverlay::fitWithin(const QSize &available, int maxHeight)
{
    // An earlier fit in a smaller window may have left the icon out, so each fit starts with it
    // back in place.
    setIconShown(true);
    fitToSize(available);
    // With 600 available at scale 1 the card may grow to 600 − 32 = 568. The max covers a card
    // that is already wider than that: it keeps its width and the loop does not run.
    const int widest = std::max(m_cardWidth, available.width() - 2 * qRound(kWidenMargin * m_scale));
    // Wider lines wrap less, so each step can lower the height. The min stops the last step at the
    // limit, where the second condition ends the loop.
    while (height() > maxHeight && m_cardWidth < widest) {
        m_cardWidth = std::min(widest, m_cardWidth + kWidenStep);
        setFixedWidth(m_cardWidth);
        fitHeight();
    }
    // Still too tall (a small window): the words matter more than the icon.
    if (height() > maxHeight) {
        setIconShown(false);
        fitHeight();
    }
    updateGeometry();
}

void PlayerErrorOverlay::setIconShown(bool shown)
{
    // Hidden and shown differ exactly when the icon is already in the wanted state. isHidden reads
    // the label's own flag, so the test also holds while the whole card is hidden.
    if (m_iconLabel->isHidden() != shown)
        return;
    m_iconLabel->setVisible(shown);
    // The gap is a spacer that stays in the layout without its label, so it is collapsed by hand;
    // the layout takes up the new size only once it is invalidated.
    m_iconGap->changeSize(0, shown ? messagecard::kIconGap : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_layout->invalidate();
}

void PlayerErrorOverlay::fitHeight()
{
    messagecard::Parts parts;
    parts.layout = m_layout;
    parts.title = m_titleLabel;
    parts.text = m_detailLabel;
    messagecard::fitHeight(this, parts, m_cardWidth);
}

void PlayerErrorOverlay::setUiScale(const double &factor)
{
    if (qFuzzyCompare(factor, m_scale))
        return;
    m_scale = factor;
    // isVisible is also false while a parent is hidden, so a card on a hidden page waits for
    // showEvent as well.
    if (isVisible())
        applyMetrics();
    else
        m_metricsDirty = true;
}

void PlayerErrorOverlay::renderIcon()
{
    const int side = qRound(kIconSide * m_scale);
    m_iconLabel->setFixedSize(side, side);
    m_iconLabel->setPixmap(icons::pixmap(QStringLiteral(":/icons/circle-alert.svg"),
                                         theme::parseColor(theme::current()->errorText), QSize(side, side)));
}

void PlayerErrorOverlay::applyMetrics()
{
    m_titleLabel->setFont(typography::scaled(typography::subtitle(), m_scale));
    m_detailLabel->setFont(typography::scaled(typography::body(), m_scale));
    renderIcon();
    fitHeight();
    update();
}

void PlayerErrorOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The show event comes before the first paint, so a scale set in the meantime is in force by
    // then.
    if (m_metricsDirty) {
        m_metricsDirty = false;
        applyMetrics();
    }
}

void PlayerErrorOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    OverlayCard::paintCardShape(&painter, rect(), 224, 58, qRound(kRadius * m_scale));
}

} // namespace player
