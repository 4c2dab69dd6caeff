/*
 * Slides a panel over its parent widget by animating the panel's pos property, and hides it
 * without a slide on closing. Animated positions reach onSlideValue(), which turns them into scrim
 * opacity, while the resulting move events keep the shadow strip beside the drawer. Scrim, strip
 * and drawer are siblings under the host, so the order of the raise() calls decides what covers
 * what. openDrawer() sets m_open before any geometry work because relayout() and placeEdgeShadow()
 * read it. One event filter serves host resizes, scrim clicks and, without a scrim, presses
 * anywhere in the application.
 */
#include "xui/slideoverdrawer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "theme/shadow.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/playerview.h"

namespace xui {

namespace {

constexpr int kShadowWidth = 18;
constexpr int kShadowBoxWidth = 36;
constexpr int kShadowBlur = 14;
constexpr double kOpacityEpsilon = 0.001;

} // namespace

DrawerScrim::DrawerScrim(QWidget *host)
    : QWidget(host)
{
}

void DrawerScrim::paintEvent(QPaintEvent *)
{
    if (m_opacity <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor colour = theme::parseColor(theme::current()->scrim);
    // The theme colour can carry its own alpha, so the opacity multiplies it: alpha 0.4 at opacity
    // 0.5 paints at 0.2.
    colour.setAlphaF(float(colour.alphaF() * m_opacity));
    painter.fillRect(rect(), colour);
}

SlideOverDrawer::SlideOverDrawer(QWidget *host)
    : QFrame(host)
{
    setObjectName(QStringLiteral("SlideOverDrawer"));
    setAttribute(Qt::WA_StyledBackground);
    // A press on the drawer that nothing in it takes must not travel on to the
    // host, where it would count as a press outside.
    setAttribute(Qt::WA_NoMousePropagation);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QFrame#SlideOverDrawer { background: %1; }")
            .arg(QLatin1String(theme::current()->windowBg));
    });
    hide();

    m_scrim = new DrawerScrim(host);
    m_scrim->setObjectName(QStringLiteral("SlideOverDrawerScrim"));
    m_scrim->setAttribute(Qt::WA_NoSystemBackground);
    // A press on the dim area must not reach the host either.
    m_scrim->setAttribute(Qt::WA_NoMousePropagation);
    m_scrim->hide();
    m_scrim->installEventFilter(this);
    if (host)
        host->installEventFilter(this);

    m_edgeShadow = new QLabel(host);
    m_edgeShadow->setObjectName(QStringLiteral("SlideOverDrawerEdgeShadow"));
    m_edgeShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_edgeShadow->setAttribute(Qt::WA_TranslucentBackground);
    m_edgeShadow->setScaledContents(false);
    m_edgeShadow->hide();

    // The strip takes the new theme's colour: render it again at its height.
    auto rerenderShadow = [this] {
        // A height of 0 matches no real one, which gets renderEdgeShadow() past its early return.
        m_shadowHeight = 0;
        if (m_edgeShadow && m_edgeShadow->height() > 0)
            renderEdgeShadow(m_edgeShadow->height());
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, rerenderShadow);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, rerenderShadow);

    m_content = new QWidget(this);
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(20, 16, 20, 16);
    m_contentLayout->setSpacing(12);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_content);

    m_slide = new QPropertyAnimation(this, "pos", this);
    m_slide->setDuration(m_openDuration);
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    connect(m_slide, &QPropertyAnimation::finished, this, [this] { onSlideFinished(); });
    connect(m_slide, &QPropertyAnimation::valueChanged, this, [this](const QVariant &value) { onSlideValue(value); });
}

void SlideOverDrawer::setEdge(int edge)
{
    m_edge = edge == LeftEdge ? LeftEdge : RightEdge;
    relayout();
}

void SlideOverDrawer::setMinimumDrawerWidth(int px)
{
    // Only stored: the width changes at the next openDrawer() or relayout().
    m_minimumWidth = qMax(0, px);
}

void SlideOverDrawer::setWidthFraction(double fraction)
{
    m_widthFraction = qBound(0.1, fraction, 1.0);
}

void SlideOverDrawer::setOpenDuration(int ms)
{
    m_openDuration = qMax(0, ms);
}

void SlideOverDrawer::setScrimEnabled(bool enabled)
{
    m_scrimEnabled = enabled;
}

void SlideOverDrawer::setEdgeShadowEnabled(bool enabled)
{
    m_edgeShadowEnabled = enabled;
    if (!enabled && m_edgeShadow)
        m_edgeShadow->hide();
}

int SlideOverDrawer::drawerWidthFor(int hostWidth) const
{
    // With the defaults 0.5 and 360, a host 1000 wide gives 500, while one 600 wide gives 360
    // because half of it is below the minimum.
    return qMax(m_minimumWidth, int(hostWidth * m_widthFraction));
}

QList<QWidget *> SlideOverDrawer::activePlayers(QWidget *host)
{
    QList<QWidget *> players;
    if (!host)
        return players;
    const QList<QWidget *> descendants = host->findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        const auto *player = dynamic_cast<const PlayerView *>(widget);
        if (player && widget->isVisible() && player->isPlaybackActive())
            players.append(widget);
    }
    return players;
}

void SlideOverDrawer::raisePlayersAboveScrim(QWidget *host, QWidget *scrim)
{
    if (!host || !scrim)
        return;
    const QList<QWidget *> players = activePlayers(host);
    for (QWidget *player : players) {
        // stackUnder acts only between siblings.
        scrim->stackUnder(player);
        // raise() works only among the player's own siblings, so a nested player rises within its
        // parent. It also lifts a player that is a sibling of the drawer over it, which is why
        // openDrawer() and onSlideFinished() raise the drawer afterwards.
        player->raise();
    }
}

void SlideOverDrawer::repaintActivePlayers(QWidget *host)
{
    const QList<QWidget *> players = activePlayers(host);
    // No null check is needed: activePlayers() lists only widgets that passed this same cast.
    for (QWidget *player : players)
        dynamic_cast<PlayerView *>(player)->repaintVideo();
}

void SlideOverDrawer::openDrawer()
{
    QWidget *h = host();
    if (m_open || !h)
        return;
    m_open = true;
    const int hostWidth = h->width();
    const int hostHeight = h->height();
    const int w = drawerWidthFor(hostWidth);
    // The drawer starts just outside the host. For a host 1000 wide and a drawer of 500, the right
    // edge slides from 1000 to 500 and the left edge from -500 to 0.
    const int startX = m_edge == LeftEdge ? -w : hostWidth;
    const int endX = m_edge == LeftEdge ? 0 : hostWidth - w;

    m_scrim->setGeometry(0, 0, hostWidth, hostHeight);
    if (m_scrimEnabled) {
        // An earlier slide may have left the scrim at full opacity; without the reset it would
        // show dark before the fade begins.
        if (qAbs(m_scrim->opacity()) >= kOpacityEpsilon) {
            m_scrim->setOpacity(0.0);
            m_scrim->update();
        }
        m_scrim->show();
        m_scrim->raise();
    } else {
        m_scrim->hide();
        // Without a scrim nothing covers the host, so presses outside are watched through a filter
        // on the whole application. The flag pairs one installation with one removal.
        if (!m_outsideFilterInstalled) {
            QCoreApplication::instance()->installEventFilter(this);
            m_outsideFilterInstalled = true;
        }
    }
    raisePlayersAboveScrim(h, m_scrim);

    // m_open is already true, so a resize event handled from here on runs relayout(), which moves
    // the drawer to its final place. The slide does not rely on the current position: it gets
    // explicit start and end values below.
    resize(w, hostHeight);
    move(startX, 0);
    show();
    raise();
    placeEdgeShadow();
    raise();

    m_slide->stop();
    m_slide->setEasingCurve(QEasingCurve::OutCirc);
    m_slide->setDuration(m_openDuration);
    m_slide->setStartValue(QPoint(startX, 0));
    m_slide->setEndValue(QPoint(endX, 0));
    startAnimation(m_slide);

    // Escape reaches keyPressEvent() only while the drawer or a widget inside it has the focus.
    setFocus(Qt::OtherFocusReason);
}

void SlideOverDrawer::onSlideValue(const QVariant &value)
{
    QWidget *h = host();
    if (!m_scrimEnabled || !m_scrim || !h)
        return;
    const double dw = width();
    if (dw <= 0)
        return;
    const double x = value.toPoint().x();
    // The share of the drawer already inside the host. At the right edge of a host 1000 wide, a
    // drawer of 500 at x 750 gives 250 / 500 = 0.5; at the left edge x -250 gives the same.
    const double progress = qBound(0.0, m_edge == LeftEdge ? (x + dw) / dw : (h->width() - x) / dw, 1.0);
    if (qAbs(progress - m_scrim->opacity()) >= kOpacityEpsilon) {
        m_scrim->setOpacity(progress);
        m_scrim->update();
    }
}

void SlideOverDrawer::onSlideFinished()
{
    if (!m_open)
        return;
    // Players may have started during the slide, so the stacking is built again: players over the
    // scrim, the drawer over them, the strip last.
    raisePlayersAboveScrim(host(), m_scrim);
    repaintActivePlayers(host());
    placeEdgeShadow();
    raise();
    if (m_edgeShadowEnabled && m_edgeShadow)
        m_edgeShadow->raise();
    emit opened();
}

void SlideOverDrawer::closeDrawer()
{
    if (!m_open)
        return;
    // Cleared first, so that a slot of aboutToClose() calling closeDrawer() again returns at once.
    // The drawer is still visible when that signal goes out.
    m_open = false;
    emit aboutToClose();
    if (host())
        repaintActivePlayers(host());
    // stop() does not emit finished(), so closing in mid-slide leaves opened() unsent.
    m_slide->stop();
    removeOutsideFilter();
    hide();
    m_scrim->hide();
    m_edgeShadow->hide();
    emit closed();
}

void SlideOverDrawer::removeOutsideFilter()
{
    if (!m_outsideFilterInstalled)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_outsideFilterInstalled = false;
}

void SlideOverDrawer::keyPressEvent(QKeyEvent *event)
{
    if (m_open && event->key() == Qt::Key_Escape) {
        closeDrawer();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SlideOverDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrim && event->type() == QEvent::MouseButtonRelease) {
        closeDrawer();
        return true;
    }
    if (m_outsideFilterInstalled && !m_scrimEnabled && event->type() == QEvent::MouseButtonPress
        && dynamic_cast<QMouseEvent *>(event)) {
        // The application filter also sees presses sent to objects that are not widgets, such as a
        // QWindow; the cast drops those. Presses on the drawer or its children do not close it.
        auto *widget = qobject_cast<QWidget *>(watched);
        // The press is not consumed: it also reaches what it was aimed at.
        if (m_open && widget && widget != this && !isAncestorOf(widget))
            closeDrawer();
    }
    if (watched == host() && event->type() == QEvent::Resize)
        relayout();
    return QFrame::eventFilter(watched, event);
}

void SlideOverDrawer::moveEvent(QMoveEvent *event)
{
    QFrame::moveEvent(event);
    placeEdgeShadow();
}

void SlideOverDrawer::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    relayout();
}

void SlideOverDrawer::relayout()
{
    QWidget *h = host();
    if (!h || !m_scrim)
        return;
    const int hostWidth = h->width();
    const int hostHeight = h->height();
    m_scrim->setGeometry(0, 0, hostWidth, hostHeight);
    const int w = drawerWidthFor(hostWidth);
    if (m_open) {
        move(m_edge == LeftEdge ? 0 : hostWidth - w, 0);
        raisePlayersAboveScrim(h, m_scrim);
    }
    // A changed size comes back here through resizeEvent(); the second pass asks for the same
    // size, which sends no further event, so the recursion ends.
    resize(w, hostHeight);
    placeEdgeShadow();
}

void SlideOverDrawer::placeEdgeShadow()
{
    if (!m_edgeShadow)
        return;
    // Moves and resizes of a closed drawer also arrive here and must not show the strip.
    if (!m_edgeShadowEnabled || !m_open || !host()) {
        m_edgeShadow->hide();
        return;
    }
    const int hostHeight = host()->height();
    m_edgeShadow->resize(kShadowWidth, hostHeight);
    renderEdgeShadow(hostHeight);
    m_edgeShadow->move(m_edge == LeftEdge ? x() + width() : x() - kShadowWidth, 0);
    m_edgeShadow->show();
    m_edgeShadow->raise();
}

void SlideOverDrawer::renderEdgeShadow(int height)
{
    // A slide calls this on each move with an unchanged height, so the pixmap is rendered only
    // when the height differs from the last one.
    if (!m_edgeShadow || height == m_shadowHeight || height <= 0)
        return;
    // The box lies just outside the strip on the drawer's side: only its blur
    // spills in, darkest against the drawer.
    const QRect box = m_edge == LeftEdge ? QRect(-kShadowBoxWidth, 0, kShadowBoxWidth, height)
                                         : QRect(kShadowWidth, 0, kShadowBoxWidth, height);
    m_edgeShadow->setPixmap(
        shadow::renderShadow(QSize(kShadowWidth, height), box, 0, kShadowBlur, 0, theme::drawerShadowColor()));
    m_shadowHeight = height;
}

} // namespace xui
