/*
 * Shows a short notice that puts itself away when nobody touches it. showNotice fills the card and
 * shows it; onShown takes the focus and starts the single-shot timer, which presses, moves and
 * reported activity restart and onHidden stops. The timeout goes through dismiss and so ends in
 * clearNotice, which keeps hiding and emptying the texts together.
 */
#include "player/ui/cards/playernoticeoverlay.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "logger/logger.h"
#include "player/ui/cards/messagecard.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/iconbutton.h"

namespace player {

namespace {

constexpr int kIdleMs = 10000;
constexpr int kIconSide = 36;
constexpr int kCloseSize = 24;
constexpr int kCloseInset = 10;

} // namespace

PlayerNoticeOverlay::PlayerNoticeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerNoticeOverlay"));
    // Without tracking, moves arrive only while a button is held, and a pointer passing over the
    // card would not restart the timer.
    setMouseTracking(true);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setObjectName(QLatin1String(kHideTimerName));
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kIdleMs);
    connect(m_hideTimer, &QTimer::timeout, this, [this] { dismiss(); });

    const messagecard::Parts parts = messagecard::build(this);
    m_layout = parts.layout;
    m_iconLabel = parts.icon;
    m_iconLabel->setObjectName(QStringLiteral("PlayerNoticeIcon"));
    m_titleLabel = parts.title;
    m_titleLabel->setObjectName(QStringLiteral("PlayerNoticeTitle"));
    m_messageLabel = parts.text;
    m_messageLabel->setObjectName(QStringLiteral("PlayerNoticeMessage"));
    setFixedWidth(m_cardWidth);

    m_closeButton = makeCloseButton(kCloseSize);
    m_closeButton->setObjectName(QStringLiteral("PlayerNoticeClose"));
    // resizeEvent places the button in the corner, over the area of the texts, so it has to stay
    // on top of them.
    m_closeButton->raise();

    messagecard::followTheme(this, parts, [this] { renderIcon(); });
    hide();
}

void PlayerNoticeOverlay::showNotice(const QString &iconPath, const QString &title, const QString &message,
                                     const QColor &iconColor)
{
    m_iconPath = iconPath;
    m_iconColor = iconColor;
    renderIcon();
    m_titleLabel->setText(title);
    m_messageLabel->setText(message);
    m_messageLabel->setVisible(!message.isEmpty());
    fitHeight();
    show();
    raise();
    m_closeButton->raise();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("notice shown title=\"%1\"").arg(title);
}

void PlayerNoticeOverlay::clearNotice()
{
    // Hiding comes first, so the card is not seen without its texts.
    hide();
    m_titleLabel->clear();
    m_messageLabel->clear();
}

void PlayerNoticeOverlay::fitToSize(const QSize &available)
{
    m_cardWidth = messagecard::widthFor(available.width(), uiScale());
    setFixedWidth(m_cardWidth);
    fitHeight();
    updateGeometry();
}

void PlayerNoticeOverlay::dismiss()
{
    // Also while the player is out of sight (see OverlayCard::dismiss).
    if (!isHidden())
        clearNotice();
}

void PlayerNoticeOverlay::onShown()
{
    setFocus(Qt::OtherFocusReason);
    m_hideTimer->start();
}

void PlayerNoticeOverlay::onHidden()
{
    m_hideTimer->stop();
}

void PlayerNoticeOverlay::onUserActivity()
{
    m_hideTimer->start();
}

void PlayerNoticeOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_iconLabel->setFixedSize(scaled(kIconSide), scaled(kIconSide));
    renderIcon();
    // The fonts have to be set before fitHeight measures the texts with them.
    m_titleLabel->setFont(scaledFont(typography::subtitle()));
    m_messageLabel->setFont(scaledFont(typography::body()));
    fitHeight();
}

void PlayerNoticeOverlay::fitHeight()
{
    messagecard::Parts parts;
    parts.layout = m_layout;
    parts.title = m_titleLabel;
    parts.text = m_messageLabel;
    messagecard::fitHeight(this, parts, m_cardWidth);
}

void PlayerNoticeOverlay::renderIcon()
{
    // Theme and scale changes can come before the first notice, when there is no icon to draw yet.
    if (m_iconPath.isEmpty())
        return;
    // The fallback colour is looked up at each rendering and not stored in m_iconColor, so the
    // icon follows a later theme change.
    const QColor colour = m_iconColor.isValid() ? m_iconColor : theme::parseColor(theme::current()->infoText);
    const int side = scaled(kIconSide);
    m_iconLabel->setPixmap(icons::pixmap(m_iconPath, colour, QSize(side, side)));
}

void PlayerNoticeOverlay::mousePressEvent(QMouseEvent *event)
{
    // An accepted press does not travel on to the parent widget.
    event->accept();
    m_hideTimer->start();
}

void PlayerNoticeOverlay::mouseMoveEvent(QMouseEvent *event)
{
    m_hideTimer->start();
    QWidget::mouseMoveEvent(event);
}

void PlayerNoticeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

void PlayerNoticeOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the button in the top right corner at any width: 24 wide on a card of 320 it sits at x
    // = 320 − 24 − 10 = 286.
    m_closeButton->move(width() - m_closeButton->width() - kCloseInset, kCloseInset);
}

} // namespace player
