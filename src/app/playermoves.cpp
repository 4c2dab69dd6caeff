/*
 * Moves a player from its page into a parentless fullscreen or picture-in-picture window and back.
 * Before leaving, placeOf() records the parent, layout slot and size limits in a Place, and a
 * placeholder holds the slot if the layout is a box; the way back reads that Place. The video is
 * hidden and the player's layout suspended while it changes parents. A direct hop between the
 * windows hands the Place over without visiting the page. One mode at most is active, and
 * m_returnToPipOnExit decides where leaving fullscreen leads. A player destroyed while away ends
 * its mode through onPlayerDestroyed().
 */
#include "app/playermoves.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLayoutItem>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/appwindow.h"
#include "logger/logger.h"
#include "platform/platform.h"
#include "player/ui/base/playerstyles.h"
#include "player/ui/core/player.h"
#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/pipplaceholder.h"
#include "player/ui/windows/pipwindow.h"

namespace app {

namespace {

// Marks a player's place in its page while the player is in fullscreen.
class InlinePlayerPlaceholder : public QWidget {
public:
    explicit InlinePlayerPlaceholder(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("InlinePlayerPlaceholder"));
    }
    ~InlinePlayerPlaceholder() override = default;
};

void logMove(const char *text)
{
    qCInfo(logger::lcPlayer).noquote() << QLatin1String(text);
}

// The size limits a widget had, with a fixed size when both are the same.
void applySizeLimits(QWidget *widget, const QSize &minSize, const QSize &maxSize)
{
    widget->setMinimumSize(minSize);
    widget->setMaximumSize(maxSize);
    if (minSize.isValid() && maxSize.isValid() && minSize == maxSize)
        widget->setFixedSize(minSize);
}

// Limits set for the page would keep the player from filling its new window. They are saved in the
// Place first and put back by applySizeLimits() on return.
void liftSizeLimits(QWidget *widget)
{
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Takes the placeholder out of its layout and deletes it.
void dropPlaceholder(QPointer<QWidget> &placeholder, QLayout *layout)
{
    // The placeholder leaves the layout at once, because deleteLater() alone would let it take up
    // space until the event loop runs. The caller's pointer is cleared through the reference.
    if (placeholder) {
        if (layout)
            layout->removeWidget(placeholder);
        placeholder->hide();
        placeholder->deleteLater();
    }
    placeholder = nullptr;
}

// Puts the widget into the page layout where the player stood.
void insertAtPlace(QBoxLayout *layout, int index, QWidget *widget, int alignment)
{
    layout->insertWidget(index, widget, 0, Qt::Alignment(alignment));
}

} // namespace

PlayerMoves::PlayerMoves(QWidget *window, Hooks hooks)
    : player::PlayerMoveRequests(window)
    , m_window(window)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("PlayerMoves"));
}

PlayerMoves::~PlayerMoves()
{
    if (m_filterInstalled)
        qApp->removeEventFilter(this);
    // The windows have no parent; without their owner nothing would ever close them.
    for (QWidget *window :
         {static_cast<QWidget *>(m_fullscreenWindow.data()), static_cast<QWidget *>(m_pipWindow.data())}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
}

player::Player *PlayerMoves::fullscreenPlayer() const
{
    return m_fullscreenPlayer;
}

player::Player *PlayerMoves::pipPlayer() const
{
    return m_pipPlayer;
}

player::FullscreenWindow *PlayerMoves::fullscreenWindow() const
{
    return m_fullscreenWindow;
}

player::PipWindow *PlayerMoves::pipWindow() const
{
    return m_pipWindow;
}

// ---- Requests ---------------------------------------------------------------------

void PlayerMoves::onInlinePlayerFullscreenToggleRequested(player::Player *player)
{
    if (!player)
        return;
    // The player that is in fullscreen leaves it; a request from another player meanwhile is
    // ignored.
    if (m_inlineFullscreenActive) {
        if (m_fullscreenPlayer == player)
            exitInlineFullscreen();
        return;
    }
    // From picture-in-picture the way to fullscreen is the window's own fullscreenRequested
    // signal, not this toggle.
    if (m_pipActive)
        return;
    enterInlineFullscreen(player);
}

void PlayerMoves::onPipRequested(player::Player *player)
{
    if (!player)
        return;
    // The same request enters and leaves: a second one from the player in picture-in-picture
    // brings it home. Another player's request is ignored while one is away.
    if (m_pipActive && m_pipPlayer == player) {
        exitPip();
        return;
    }
    if (!m_inlineFullscreenActive) {
        if (!m_pipActive)
            enterPip(player);
        return;
    }
    if (m_fullscreenPlayer == player) {
        // Must be set before the call, since exitInlineFullscreen() reads it to go to
        // picture-in-picture instead of the page.
        m_returnToPipOnExit = true;
        exitInlineFullscreen();
    }
}

void PlayerMoves::onPipDismissRequested(player::Player *player)
{
    if (m_pipActive && m_pipPlayer == player)
        exitPip();
}

// Only a picture-in-picture player other than the given one is sent home; with null, whichever
// player is there goes.
void PlayerMoves::onPipDismissExceptRequested(player::Player *keep)
{
    if (m_pipActive && m_pipPlayer != keep)
        exitPip();
}

// ---- Fullscreen -------------------------------------------------------------------

PlayerMoves::Place PlayerMoves::placeOf(player::Player *player)
{
    // Must run before the player changes parents, because parent, slot and limits are read from
    // where it stands now.
    Place place;
    place.parent = player->parentWidget();
    place.layout = place.parent ? place.parent->layout() : nullptr;
    // Only the parent's top layout is searched, not layouts nested in it. A player not found there
    // gets index -1, and then no placeholder is used.
    place.index = place.layout ? place.layout->indexOf(player) : -1;
    QLayoutItem *item = (place.layout && place.index >= 0) ? place.layout->itemAt(place.index) : nullptr;
    place.alignment = item ? int(item->alignment()) : 0;
    place.minSize = player->minimumSize();
    place.maxSize = player->maximumSize();
    return place;
}

// Null when the player had no slot, when the layout has been destroyed, or when it isn't a box
// layout; only a box can insert at an index.
QBoxLayout *PlayerMoves::boxOf(const Place &place)
{
    return place.index >= 0 ? qobject_cast<QBoxLayout *>(place.layout.data()) : nullptr;
}

// The caller must have checked that boxOf() isn't null. On entry the player is still in the
// layout: with the player at index 2, the placeholder goes in at 2 and the player shifts to 3,
// then leaves when it is re-parented. The size policy and limits are copied so that the page keeps
// its shape.
void PlayerMoves::holdPlace(Place &place, QWidget *placeholder, player::Player *player)
{
    placeholder->setSizePolicy(player->sizePolicy());
    applySizeLimits(placeholder, place.minSize, place.maxSize);
    insertAtPlace(boxOf(place), place.index, placeholder, place.alignment);
    place.placeholder = placeholder;
}

// Prefers the screen the main window is on, so fullscreen opens where the user is looking; then
// the primary screen, then the window's own rectangle.
QRect PlayerMoves::fullscreenScreenGeometry() const
{
    QScreen *screen = m_window ? m_window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        return screen->geometry();
    return m_window ? m_window->geometry() : QRect();
}

void PlayerMoves::enterInlineFullscreen(player::Player *player)
{
    if (m_inlineFullscreenActive || !player)
        return;
    logMove("fullscreen enter inline player");
    m_fullscreenPlayer = player;
    m_fullscreenPlace = placeOf(player);
    player->setLayoutSuspended(true);
    player->setVideoHidden(true);

    // In any other layout the slot isn't held, and the player is simply added again on return.
    if (boxOf(m_fullscreenPlace)) {
        auto *placeholder = new InlinePlayerPlaceholder(m_fullscreenPlace.parent);
        placeholder->setAttribute(Qt::WA_OpaquePaintEvent);
        player::styles::fillWithVideoBackground(placeholder);
        holdPlace(m_fullscreenPlace, placeholder, player);
    }
    attachToFullscreenWindow(player, false);
}

void PlayerMoves::attachToFullscreenWindow(player::Player *player, bool fromPip)
{
    auto *window = new player::FullscreenWindow(nullptr);
    m_fullscreenWindow = window;
    watchWindow(window);
    watchPlayer(player);
    connect(window, &player::FullscreenWindow::closeRequested, this, &PlayerMoves::exitInlineFullscreen);
    window->setGeometry(fullscreenScreenGeometry());

    // Re-parenting takes the player out of the page's layout and hides it, which is why show() is
    // called on it further down.
    player->setParent(window);
    liftSizeLimits(player);
    if (fromPip)
        player->setPipMode(false);
    player->setFullscreenAppearance(true);
    window->setContent(player);
    player->setGeometry(window->rect());
    player->setLayoutSuspended(false);

    window->show();
    window->raise();
    window->activateWindow();
    player->show();
    player->raise();
    player->setFocusPolicy(Qt::StrongFocus);
    player->setFocus(Qt::OtherFocusReason);

    // The video comes back only once the player has its final size inside a visible window.
    player->setVideoHidden(false);
    player->reattachVideo();
    player->repaintVideo();
    player->refreshLayout();
    // Set last: until then exitInlineFullscreen() returns at once, so a close request can't undo a
    // half-finished move.
    m_inlineFullscreenActive = true;
}

// The hook is optional; without it the answer is no.
bool PlayerMoves::quitRequestedFromTray() const
{
    return m_hooks.quitRequestedFromTray && m_hooks.quitRequestedFromTray();
}

void PlayerMoves::exitInlineFullscreen()
{
    if (!m_inlineFullscreenActive || !m_fullscreenPlayer)
        return;
    player::Player *player = m_fullscreenPlayer;
    // The flag is used up here, so it steers one exit only. It is set when the player came from
    // picture-in-picture or asked for it while in fullscreen.
    if (m_returnToPipOnExit) {
        m_returnToPipOnExit = false;
        fullscreenToPip(player);
        return;
    }
    logMove("fullscreen exit inline player");

    // A cover over the place the player returns to, so that no stale or
    // empty frame flashes there while the page re-lays itself.
    QPointer<QWidget> cover;
    const bool trayHidden = m_window && m_window->property("xui/trayHide").toBool();
    const QWidget *place = m_fullscreenPlace.placeholder;
    // No cover when the program is quitting or the window is hidden in the tray, since it would be
    // a topmost window over a page nobody sees. Without a placeholder there is no known place to
    // cover.
    if (place && !quitRequestedFromTray() && !trayHidden) {
        const QRect target(place->mapToGlobal(QPoint(0, 0)), place->size());
        if (target.isValid()) {
            cover = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
            cover->setObjectName(QLatin1String(kCoverName));
            cover->setAttribute(Qt::WA_ShowWithoutActivating);
            cover->setAttribute(Qt::WA_OpaquePaintEvent);
            // Keeps the cover from counting among the windows whose closing ends the program.
            cover->setAttribute(Qt::WA_QuitOnClose, false);
            player::styles::fillWithVideoBackground(cover);
            cover->setFocusPolicy(Qt::NoFocus);
            cover->setGeometry(target);
            cover->show();
            platform::setFullscreenActive(cover, true);
            platform::repaintNow(cover);
            cover->raise();
        }
    }

    if (m_fullscreenWindow) {
        // The window must let go of the player before the player is given to another parent.
        m_fullscreenWindow->setContent(nullptr);
        m_fullscreenWindow->hide();
    }
    player->hideVideo();
    player->setLayoutSuspended(true);
    player->setVideoHidden(true);
    player->setFullscreenAppearance(false);

    // A reference, not a copy: dropping the placeholder below also clears it in the member.
    Place &home = m_fullscreenPlace;
    if (home.parent) {
        player->setParent(home.parent);
        if (QBoxLayout *box = boxOf(home)) {
            // The player goes in before the placeholder leaves, so the gap never closes. With
            // index 2, the player takes 2, the placeholder moves to 3 and is then removed.
            insertAtPlace(box, home.index, player, home.alignment);
            dropPlaceholder(home.placeholder, box);
        } else if (home.layout) {
            home.layout->addWidget(player);
        }
        applySizeLimits(player, home.minSize, home.maxSize);
    }
    player->setLayoutSuspended(false);
    // Runs the layout now instead of on a later event, so the player has its page size before the
    // video returns.
    if (home.parent && home.parent->layout())
        home.parent->layout()->activate();
    relayoutAncestors(player);

    player->updateGeometry();
    // Handling events may destroy the player, so the raw pointer can't be relied on after the next
    // line.
    const QPointer<player::Player> guard(player);
    // Lets pending layout and paint work finish while holding back clicks and keys that could
    // start another move. m_inlineFullscreenActive is still true here; onPlayerDestroyed() needs
    // that to tidy up if the player dies.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!guard) {
        // Destroyed meanwhile; onPlayerDestroyed has tidied up the rest.
        if (cover) {
            cover->hide();
            cover->deleteLater();
        }
        return;
    }
    player->setVideoHidden(false);
    player->reattachVideo();
    player->repaintVideo();
    player->refreshLayout();
    player->show();
    player->raise();
    player->update();
    player->repaint();
    if (home.parent) {
        home.parent->update();
        home.parent->repaint();
    }

    if (cover) {
        QWidget *coverWidget = cover;
        const auto dismiss = [coverWidget] {
            coverWidget->hide();
            coverWidget->deleteLater();
        };
        // The cover goes at the first presented frame or, if none comes, at the timeout. It is the
        // context of both connections and the timer's parent, so neither can call the lambda with
        // a cover that is gone.
        connect(player, &player::Player::framePresented, cover, dismiss);
        auto *timer = new QTimer(cover);
        timer->setObjectName(QLatin1String(kCoverTimerName));
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, cover, dismiss);
        timer->start(kCoverTimeoutMs);
    }

    // Undoes the strong focus policy that attachToFullscreenWindow() set, for a player that takes
    // no keyboard focus in its page.
    if (!player->acceptsKeyboardFocus())
        player->setFocusPolicy(Qt::NoFocus);
    if (m_fullscreenWindow)
        m_fullscreenWindow->deleteLater();
    m_fullscreenWindow = nullptr;

    m_inlineFullscreenActive = false;
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
    }
    nudgeCursor();
}

// Asks the hook about each ancestor from the nearest outwards and stops at the first one it
// accepts.
void PlayerMoves::relayoutAncestors(player::Player *player) const
{
    if (!m_hooks.relayoutPlayerHost)
        return;
    for (QWidget *ancestor = player->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (m_hooks.relayoutPlayerHost(ancestor))
            return;
    }
}

// Moves the pointer one pixel and back, so it ends where it began. On a screen from 0 to 1919, a
// pointer at 1919 steps left to 1918, because a step right would leave the screen or be blocked by
// its edge.
void PlayerMoves::nudgeCursor()
{
    const QPoint pos = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(pos);
    const int step = (screen && pos.x() >= screen->geometry().right()) ? -1 : 1;
    QCursor::setPos(pos + QPoint(step, 0));
    QCursor::setPos(pos);
}

// ---- Picture-in-picture -------------------------------------------------------------

void PlayerMoves::enterPip(player::Player *player)
{
    // A player already in fullscreen doesn't come this way; fullscreenToPip() moves it.
    if (m_pipActive || m_inlineFullscreenActive || !player)
        return;
    logMove("pip enter");
    m_pipPlayer = player;
    m_pipPlace = placeOf(player);
    player->setLayoutSuspended(true);
    player->setVideoHidden(true);
    if (boxOf(m_pipPlace))
        holdPlace(m_pipPlace, new player::PipPlaceholder(m_pipPlace.parent), player);
    attachToPipWindow(player);
}

void PlayerMoves::attachToPipWindow(player::Player *player)
{
    auto *window = new player::PipWindow(nullptr);
    m_pipWindow = window;
    watchWindow(window);
    watchPlayer(player);
    connect(window, &player::PipWindow::closeRequested, this, &PlayerMoves::exitPip);
    connect(window, &player::PipWindow::escapePressed, this, [this] {
        if (m_pipActive && m_pipPlayer)
            exitPip();
    });
    connect(window, &player::PipWindow::fullscreenRequested, this, [this] {
        if (m_pipActive && m_pipPlayer)
            pipToFullscreen(m_pipPlayer);
    });
    // The player is the context object, so the connection ends with it and the captured pointer
    // isn't used afterwards.
    connect(window, &player::PipWindow::edgeCursorChanged, player,
            [player](Qt::CursorShape shape) { player->setEdgeCursor(int(shape)); });
    // Comes before the player is sized, since the player takes its geometry from the window's
    // rectangle.
    window->restoreSavedGeometry();

    player->setParent(window);
    liftSizeLimits(player);
    window->setContent(player);
    player->setGeometry(window->rect());
    player->setLayoutSuspended(false);
    player->setPipMode(true);

    window->show();
    platform::setFullscreenActive(window, true);
    window->raise();
    player->show();
    player->raise();
    player->setVideoHidden(false);
    player->reattachVideo();
    player->repaintVideo();
    player->refreshLayout();

    m_pipActive = true;
    // The filter sits on the application, so Escape is seen even when another of the program's
    // windows has the focus.
    setEscapeFilterInstalled(true);
}

// The flag keeps installing and removing in step, so repeated calls with the same value do nothing
// and the destructor knows whether a filter is left.
void PlayerMoves::setEscapeFilterInstalled(bool on)
{
    if (on == m_filterInstalled)
        return;
    m_filterInstalled = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void PlayerMoves::exitPip()
{
    if (!m_pipActive || !m_pipPlayer)
        return;
    // A copy, because m_pipPlayer is cleared before the end.
    player::Player *player = m_pipPlayer;
    logMove("pip exit");
    setEscapeFilterInstalled(false);
    player->setLayoutSuspended(true);
    player->setVideoHidden(true);

    Place &home = m_pipPlace;
    if (home.parent) {
        player->setParent(home.parent);
        if (home.layout && home.index >= 0) {
            // The same swap as on leaving fullscreen: the player is back in the layout before the
            // placeholder is taken out.
            if (QBoxLayout *box = boxOf(home))
                insertAtPlace(box, home.index, player, home.alignment);
            else
                home.layout->addWidget(player);
            dropPlaceholder(home.placeholder, home.layout);
        } else {
            // With no slot in a layout nothing would size the player, so it is placed at the
            // parent's origin with the main window's size.
            player->setGeometry(QRect(QPoint(0, 0), platform::windowSize(m_window)));
        }
        applySizeLimits(player, home.minSize, home.maxSize);
    }
    player->setLayoutSuspended(false);
    player->setPipMode(false);
    player->show();
    player->raise();
    player->setVideoHidden(false);
    player->reattachVideo();
    player->repaintVideo();
    player->refreshLayout();

    // The state is cleared before the window is hidden, so a signal the window might send then
    // finds no picture-in-picture to leave.
    m_pipActive = false;
    m_pipPlayer = nullptr;
    m_pipPlace = {};
    if (m_pipWindow) {
        m_pipWindow->setContent(nullptr);
        m_pipWindow->hide();
        m_pipWindow->deleteLater();
    }
    m_pipWindow = nullptr;
    if (!m_returnToPipOnExit) {
        // The hook, when given, replaces the default way of raising the main window.
        if (m_hooks.bringToFront)
            m_hooks.bringToFront();
        else
            AppWindow::bringToFront(m_window);
    }
}

bool PlayerMoves::eventFilter(QObject *watched, QEvent *event)
{
    // Escape counts only while the pointer is over the picture-in-picture window; elsewhere it
    // reaches its usual receiver. When it does count it is swallowed, so the focused widget
    // doesn't act on it too.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_pipActive
        && m_pipWindow && m_pipWindow->geometry().contains(QCursor::pos())) {
        exitPip();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- Between the two windows -----------------------------------------------------------

void PlayerMoves::pipToFullscreen(player::Player *player)
{
    if (!player)
        return;
    logMove("pip to fullscreen direct");
    // The picture-in-picture placeholder now stands for the fullscreen player's place.
    m_fullscreenPlayer = player;
    // The copy carries the placeholder pointer along, so clearing m_pipPlace below forgets the
    // pointer but leaves the widget in the page.
    m_fullscreenPlace = m_pipPlace;
    // Leaving this fullscreen leads back to picture-in-picture, not to the page.
    m_returnToPipOnExit = true;
    setEscapeFilterInstalled(false);
    player->setLayoutSuspended(true);
    player->setVideoHidden(true);

    // Kept locally because the member is about to be reused. The old window may be deleted only
    // after the player has moved out, since a window deletes its children; hiding it last also
    // means the new window is already up.
    const QPointer<player::PipWindow> oldWindow(m_pipWindow.data());
    if (oldWindow)
        oldWindow->setContent(nullptr); // its drag handling must not follow the player
    m_pipActive = false;
    m_pipPlayer = nullptr;
    m_pipPlace = {};
    m_pipWindow = nullptr;

    attachToFullscreenWindow(player, true);
    if (oldWindow) {
        oldWindow->hide();
        oldWindow->deleteLater();
    }
}

void PlayerMoves::fullscreenToPip(player::Player *player)
{
    if (!player)
        return;
    logMove("fullscreen to pip direct");
    m_pipPlayer = player;
    m_pipPlace = m_fullscreenPlace;
    // The copied Place must not share the old placeholder, which is dropped below; holdPlace()
    // fills in the new one.
    m_pipPlace.placeholder = nullptr;
    if (QBoxLayout *box = boxOf(m_pipPlace)) {
        // The new placeholder goes in before the old one leaves, so the page
        // never closes the gap.
        holdPlace(m_pipPlace, new player::PipPlaceholder(m_pipPlace.parent), player);
        dropPlaceholder(m_fullscreenPlace.placeholder, box);
    }

    player->setLayoutSuspended(true);
    player->setVideoHidden(true);
    player->setFullscreenAppearance(false);
    if (m_fullscreenWindow) {
        m_fullscreenWindow->setContent(nullptr);
        m_fullscreenWindow->hide();
    }

    // Fullscreen state is given up before the attach, but the window pointer stays for the
    // deletion afterwards.
    m_inlineFullscreenActive = false;
    m_fullscreenPlayer = nullptr;
    m_fullscreenPlace = {};

    attachToPipWindow(player);
    // Only now has the player left this window; deleted earlier, the window would take the player
    // with it.
    if (m_fullscreenWindow)
        m_fullscreenWindow->deleteLater();
    m_fullscreenWindow = nullptr;
}

// ---- A player or window destroyed while away -------------------------------------------

void PlayerMoves::watchPlayer(player::Player *player)
{
    // The player drops every connection of its own in its destructor, its
    // destroyed() signal included; a child object of ours still goes with it.
    for (const QPointer<QObject> &watch : std::as_const(m_playerWatches)) {
        // One watch per player is enough for its whole life. Going from picture-in-picture to
        // fullscreen and back calls this three times but makes one watch and one connection, so
        // its end is reported once.
        if (watch && watch->parent() == player)
            return;
    }
    // Drops the entries whose watch went with its player, so the list doesn't grow.
    m_playerWatches.removeAll(nullptr);
    auto *watch = new QObject(player);
    watch->setObjectName(QStringLiteral("PlayerMovesWatch"));
    m_playerWatches.append(watch);
    QObject *const dying = player; // compared, never used
    connect(watch, &QObject::destroyed, this, [this, dying] { onPlayerDestroyed(dying); });
}

void PlayerMoves::watchWindow(QWidget *window)
{
    // A widget announces its destruction before it deletes its children, so a
    // dying window is forgotten before a player dying with it is reported.
    connect(window, &QObject::destroyed, this, [this](QObject *object) {
        // Compares addresses only, so a newer window already stored in the member isn't cleared
        // when an older one finally dies.
        if (m_fullscreenWindow.holds(object))
            m_fullscreenWindow = nullptr;
        if (m_pipWindow.holds(object))
            m_pipWindow = nullptr;
    });
}

void PlayerMoves::onPlayerDestroyed(QObject *player)
{
    // The guarded pointers may already read null here; the player is only a
    // QWidget by now and is compared by address.
    if (m_inlineFullscreenActive && (m_fullscreenPlayer.isNull() || m_fullscreenPlayer.holds(player)))
        dropFullscreen();
    // A watch stays with a player that has gone back to its page, so the active flags decide
    // whether its end matters here.
    if (m_pipActive && (m_pipPlayer.isNull() || m_pipPlayer.holds(player)))
        dropPip();
}

void PlayerMoves::dropFullscreen()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("fullscreen player destroyed");
    // The dying player is still the window's child: the window goes with the
    // next turn of the event loop, hiding as it goes.
    if (m_fullscreenWindow) {
        m_fullscreenWindow->setContent(nullptr);
        m_fullscreenWindow->deleteLater();
    }
    m_fullscreenWindow = nullptr;
    // The player won't come back, so the page may close the gap.
    dropPlaceholder(m_fullscreenPlace.placeholder, m_fullscreenPlace.layout);
    m_inlineFullscreenActive = false;
    // Left set, it would send the next player leaving fullscreen to picture-in-picture instead of
    // its page.
    m_returnToPipOnExit = false;
    m_fullscreenPlayer = nullptr;
    m_fullscreenPlace = {};
}

void PlayerMoves::dropPip()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("pip player destroyed");
    // Only picture-in-picture needs the application-wide filter, so it goes with the mode.
    setEscapeFilterInstalled(false);
    if (m_pipWindow) {
        m_pipWindow->setContent(nullptr);
        // Deferred, because the player being destroyed may still be this window's child.
        m_pipWindow->deleteLater();
    }
    m_pipWindow = nullptr;
    dropPlaceholder(m_pipPlace.placeholder, m_pipPlace.layout);
    m_pipActive = false;
    m_pipPlayer = nullptr;
    m_pipPlace = {};
}

} // namespace app
