/*
 * Draws a message card over a host widget and runs its whole life. showMessage() creates the
 * toast, whose constructor loads the tinted pixmaps, lays out the card, slides it in and starts a
 * single-shot timer; the timer or a left click leads to dismiss(), which fades it and then
 * schedules its deletion. updateLayout() fixes the size and the rectangles that painting and hover
 * testing share, and reposition() depends on that size, so it runs second. Host resizes, seen
 * through an event filter, repeat that pair.
 */
#include "xui/toast.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themenotifier.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/statuslook.h"

namespace xui {

namespace {

constexpr int kToastMaxWidth = 480;
constexpr int kHostMargin = 48;
constexpr int kChrome = 86; // icon, gaps, close mark and side paddings around the text
// One less than kChrome, so the text box is 1 px wider than the measured text: 200 px of text make
// a 286 px card and a 201 px box.
constexpr int kTextOverhang = 85;
constexpr int kMinTextHeight = 18;
constexpr int kToastVerticalPadding = 24;
constexpr int kBottomGap = 40;
constexpr int kToastIconSize = 18;
constexpr int kCloseSize = 16;
constexpr int kToastRadius = 12;
constexpr int kToastSlideMs = 200;
constexpr int kFadeMs = 150;

constexpr auto kTextFlags = Qt::AlignLeft | Qt::TextWordWrap;

} // namespace

void Toast::showMessage(QWidget *host, const QString &text, Kind kind, int durationMs)
{
    const QString trimmed = text.trimmed();
    if (!host || trimmed.isEmpty())
        return;
    // Nothing keeps the pointer: the host owns the toast as its parent, and the toast deletes
    // itself after fading.
    auto *toast = new Toast(host, trimmed, kind, durationMs);
    toast->raise();
}

Toast::Toast(QWidget *host, const QString &text, Kind kind, int durationMs)
    : QWidget(host)
    , m_text(text)
    , m_kind(kind)
    , m_host(host)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves arrive only while a button is down, and the close mark would not
    // react to hover.
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::PointingHandCursor);
    if (host)
        host->installEventFilter(this);

    // The pixmaps carry their colours baked in, so a repaint alone would show the old theme's
    // icons.
    const auto refresh = [this] {
        reloadIcons();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, refresh);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, refresh);

    reloadIcons();
    updateLayout();

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("toastTimer"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &Toast::dismiss);

    slideIn();
    // Counted from the start of the slide, so the sliding time is part of the duration.
    m_timer->start(durationMs);
}

Toast::~Toast()
{
    if (m_host)
        m_host->removeEventFilter(this);
}

void Toast::reloadIcons()
{
    const StatusLook look = statusLook(m_kind);
    m_iconPixmap = icons::pixmap(QString::fromLatin1(look.icon), theme::parseColor(look.colour),
                                 QSize(kToastIconSize, kToastIconSize));
    m_closePixmap =
        icons::pixmap(QStringLiteral(":/icons/x.svg"), theme::parseColor(look.text), QSize(kCloseSize, kCloseSize));
}

void Toast::updateLayout()
{
    const int hostWidth = m_host ? m_host->width() : 0;
    // A 1000 px host allows the full 480; a 400 px host allows 352, which leaves 352 - 86 = 266
    // for the wrapped text.
    const int maxWidth = qMin(kToastMaxWidth, hostWidth - kHostMargin);
    // Must be the font paintEvent() draws with, or the wrapped lines might not fit the measured
    // height.
    const QFontMetrics metrics(typography::body());
    const QRect measured = metrics.boundingRect(QRect(0, 0, qMax(maxWidth - kChrome, 0), 10000), kTextFlags, m_text);
    const int textHeight = qMax(measured.height(), kMinTextHeight);
    // A host narrower than the margins still gets a toast, never a negative size.
    const int w = qMax(0, qMin(measured.width() + kChrome, maxWidth));
    const int h = textHeight + kToastVerticalPadding;
    setFixedSize(w, h);

    // Comes to 12 whatever the text height, so with several lines the icon stays beside the first
    // one.
    const int top = (h - textHeight) / 2;
    m_iconRect = QRect(16, top, kToastIconSize, kToastIconSize);
    m_textRect = QRect(41, top, w - kTextOverhang, textHeight);
    m_closeRect = QRect(w - 32, (h - kCloseSize) / 2, kCloseSize, kCloseSize);
}

void Toast::reposition()
{
    if (!m_host)
        return;
    // A 300 x 42 toast in an 800 x 600 host goes to x = 250, y = 600 - 42 - 40 = 518.
    move((m_host->width() - width()) / 2, m_host->height() - height() - kBottomGap);
}

void Toast::slideIn()
{
    updateLayout();
    reposition();
    const QPoint target = pos();
    // Starts below the host's bottom edge, where the host clips it. Showing
    // delivers the pending resize, which places the toast again, so the start
    // is given explicitly.
    const QPoint start(target.x(), target.y() + height() + 24);
    move(start);
    show();
    m_slideAnimation = new QPropertyAnimation(this, "pos", this);
    m_slideAnimation->setDuration(kToastSlideMs);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_slideAnimation->setStartValue(start);
    m_slideAnimation->setEndValue(target);
    startAnimation(m_slideAnimation);
}

void Toast::dismiss()
{
    if (m_dismissed)
        return;
    // A click and the timer can both get here. A second effect would replace and delete the first,
    // which the running fade still animates.
    m_dismissed = true;
    m_timer->stop();
    // A slide cut short leaves the card where it is, and it fades there.
    if (m_slideAnimation && m_slideAnimation->state() == QAbstractAnimation::Running)
        m_slideAnimation->stop();

    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    m_fadeAnimation = new QPropertyAnimation(effect, "opacity", this);
    m_fadeAnimation->setDuration(kFadeMs);
    m_fadeAnimation->setEasingCurve(QEasingCurve::InCubic);
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    // Deferred deletion, because the signal comes from an animation that is the toast's own child.
    connect(m_fadeAnimation, &QAbstractAnimation::finished, this, &QObject::deleteLater);
    startAnimation(m_fadeAnimation);
}

bool Toast::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize) {
        updateLayout();
        reposition();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void Toast::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dismiss();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Toast::setCloseHovered(bool hovered)
{
    if (hovered == m_closeHovered)
        return;
    m_closeHovered = hovered;
    update(m_closeRect.adjusted(-2, -2, 2, 2));
}

void Toast::mouseMoveEvent(QMouseEvent *event)
{
    setCloseHovered(m_closeRect.contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void Toast::leaveEvent(QEvent *event)
{
    setCloseHovered(false);
    QWidget::leaveEvent(event);
}

void Toast::paintEvent(QPaintEvent *)
{
    const StatusLook look = statusLook(m_kind);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // Half a pixel in, so the 1 px outline lands whole on the pixel grid.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Dark themes give the kinds translucent tints; laid over the window's own
    // background they look as meant and stay readable over posters and video.
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(theme::current()->windowBg));
    painter.drawRoundedRect(card, kToastRadius, kToastRadius);
    painter.setBrush(theme::parseColor(look.background));
    painter.setPen(QPen(theme::parseColor(look.border), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(card, kToastRadius, kToastRadius);

    if (!m_iconPixmap.isNull())
        painter.drawPixmap(m_iconRect, m_iconPixmap);

    painter.setPen(theme::parseColor(look.text));
    painter.setFont(typography::body());
    painter.drawText(m_textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_text);

    if (!m_closePixmap.isNull()) {
        painter.setOpacity(m_closeHovered ? 1.0 : 0.65);
        painter.drawPixmap(m_closeRect, m_closePixmap);
        painter.setOpacity(1.0);
    }
}

void Toast::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Setting the same fixed size again causes no new resize event, so this does not loop.
    updateLayout();
    reposition();
    raise();
}

} // namespace xui
