// The main window's frame: its size and place on the screen, the tray icon,
// hiding to the tray, the question before quitting and the orderly shutdown of
// every player before the window goes.

#include "app/appwindow.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/appsettings.h"
#include "app/pagestack.h"
#include "pages/playlist/playlistdetailpage.h"
#include "pages/settings/logsdialog.h"
#include "player/ui/windows/multiscreenwindow.h"
#include "logger/logger.h"
#include "pages/dashboard/dashboardpage.h"
#include "platform/platform.h"
#include "player/ui/core/player.h"
#include "settings/settingsfile.h"
#include "theme/titlebartheme.h"
#include "xui/messagedialog.h"
#include "xui/transitionoverlay.h"

namespace {

constexpr char kTrayIcon[] = ":/icons/app.ico";
// Set on the window by hideToTray() just before it hides.
constexpr char kAppWindowFrameTrayHideProperty[] = "xui/trayHide";
constexpr int kTrayMessageMs = 4000;
constexpr int kScreenMargin = 24;
// Client sizes, without the window frame. The first is both the lower bound of the default size
// and the largest minimum ever imposed; on a small screen minimumWindowSize() goes below it.
constexpr QSize kSmallestWindow(1200, 680);
constexpr QSize kLargestDefault(1680, 960);
constexpr QSize kNoScreenLimit(1366, 768);
constexpr double kDefaultWidthShare = 0.778;
constexpr double kDefaultHeightShare = 0.82;
constexpr int kShutdownSettleRounds = 12;

const char *appWindowFrameBoolText(bool value)
{
    return value ? "true" : "false";
}

// A player counts as active from play() until close().
bool isActivePlayer(const player::Player *p)
{
    // A null player counts as inactive, so callers may pass a guarded pointer that has already
    // been cleared.
    return p && p->presentationMode() != 0;
}

// Each round handles the events pending at that moment. Clicks and keys are held back, not
// dropped, so the person cannot start anything halfway through a shutdown.
void settle(int rounds)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// ---- Geometry -------------------------------------------------------------------

void AppWindow::bringToFront()
{
    bringToFront(this);
}

void AppWindow::bringToFront(QWidget *window)
{
    if (!window)
        return;
    // show() does nothing for a minimised window, which Qt still counts as visible, so that case
    // needs showNormal().
    if (window->isMinimized() || !window->isVisible())
        window->showNormal();
    else
        window->show();
    // Raising changes only the stacking order; the keyboard focus has to be asked for separately.
    window->raise();
    window->activateWindow();
}

// Takes a share of the primary screen less the margin on both sides, then clamps it. An available
// area of 1920x1040 leaves 1872x992, which gives 1456x813. The lower bound can exceed a small
// screen, so callers that need a size that fits use boundedDefaultSize().
QSize AppWindow::defaultWindowSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kSmallestWindow;
    const QRect available = screen->availableGeometry();
    const int width = std::max(0, available.width() - 2 * kScreenMargin);
    const int height = std::max(0, available.height() - 2 * kScreenMargin);
    return {std::clamp(int(width * kDefaultWidthShare), kSmallestWindow.width(), kLargestDefault.width()),
            std::clamp(int(height * kDefaultHeightShare), kSmallestWindow.height(), kLargestDefault.height())};
}

// The usual floor is 1200x680, lowered where the screen cannot hold that plus the frame. With
// 1280x700 available and a frame of 16x39 the result is 1200x661. It depends on m_frameExtra, so
// it changes once fitWindowToScreen() has measured the frame.
QSize AppWindow::minimumWindowSize() const
{
    const QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kSmallestWindow;
    const QRect available = screen->availableGeometry();
    return {std::min(available.width() - m_frameExtra.width(), kSmallestWindow.width()),
            std::min(available.height() - m_frameExtra.height(), kSmallestWindow.height())};
}

// Replaces the hint Qt would derive from the layout, so wide page contents cannot raise the
// window's minimum through it.
QSize AppWindow::minimumSizeHint() const
{
    return minimumWindowSize();
}

// The minimum is a stored value, not a live one: call this again whenever m_frameExtra changes.
void AppWindow::applyMinimumWindowSize()
{
    setMinimumSize(minimumWindowSize());
}

// The size is that of the client area, while move() places the outer frame, so the frame is
// subtracted before halving the free space. With 1920x1040 available at the origin, a 1456x813
// window and a 16x39 frame land at 224, 94. Without a screen the window is resized but not moved.
void AppWindow::resizeAndCenter(const QSize &size)
{
    resize(size);
    const QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    move(available.left() + (available.width() - size.width() - m_frameExtra.width()) / 2,
         available.top() + (available.height() - size.height() - m_frameExtra.height()) / 2);
}

// The default size, never larger than the primary screen less a margin.
QSize AppWindow::boundedDefaultSize() const
{
    // Used only without a primary screen, where the default is 1200x680 and passes this limit
    // unchanged.
    QSize limit = kNoScreenLimit;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        limit = QSize(std::max(0, available.width() - 2 * kScreenMargin),
                      std::max(0, available.height() - 2 * kScreenMargin));
    }
    // Each side is cut on its own: with 1280x720 available the default is 1200x680 and the limit
    // 1232x672, which gives 1200x672.
    return defaultWindowSize().boundedTo(limit);
}

void AppWindow::restoreWindowGeometry()
{
    QSettings settings;
    const QByteArray geometry = settings.value(QLatin1String(app::keys::kWindowGeometry)).toByteArray();
    const bool maximized = settings.value(QLatin1String(app::keys::kWindowMaximized), false).toBool();
    // Missing or unreadable geometry falls through to the centred default and leaves
    // m_geometryRestored alone, so fitWindowToScreen() still knows that it may centre the window.
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        m_geometryRestored = true;
        if (const QScreen *screen = this->screen()) {
            const QRect available = screen->availableGeometry();
            // Only the frame's top left corner is tested. A window saved on a screen that is gone
            // is centred; one that merely reaches past the right or bottom edge keeps its place.
            if (!available.contains(pos()))
                move((available.left() + available.right()) / 2 - width() / 2,
                     (available.top() + available.bottom()) / 2 - height() / 2);
        }
        // Queued, so the window is maximised from the event loop, after the restored normal
        // geometry is in place.
        if (maximized)
            QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
        return;
    }
    resizeAndCenter(boundedDefaultSize());
}

// Call this once the window has its native frame: before that frameGeometry() equals geometry()
// and the measured frame is zero.
void AppWindow::fitWindowToScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    m_frameExtra = QSize(std::max(0, frame.width()), std::max(0, frame.height()));
    // Must follow the measurement, which the minimum is computed from, and precede the resize
    // below, which an older, larger minimum would hold back.
    applyMinimumWindowSize();
    const QRect available = screen->availableGeometry();
    qCDebug(logger::lcUi).nospace().noquote()
        << "window fit probe screen=" << available << " frame=" << m_frameExtra << " min=" << minimumWindowSize()
        << " restored=" << appWindowFrameBoolText(m_geometryRestored)
        << " maximized=" << appWindowFrameBoolText(isMaximized());
    if (isMaximized())
        return;
    // Only ever shrinks. With 1280x700 available and a 16x39 frame, a client area of 1280x680
    // becomes 1264x661.
    const QSize fitted(std::min(width(), available.width() - m_frameExtra.width()),
                       std::min(height(), available.height() - m_frameExtra.height()));
    if (fitted != size())
        resize(fitted);
    // A restored window keeps the position the person gave it; only a default one is centred
    // again, now with the real frame counted.
    if (m_geometryRestored)
        return;
    resizeAndCenter(fitted);
    qCDebug(logger::lcUi).nospace().noquote()
        << "window fit applied client=" << fitted << " frameGeom=" << frameGeometry();
}

void AppWindow::resetWindowGeometry()
{
    if (isMaximized())
        showNormal();
    // From here the window counts as default again, so a later fitWindowToScreen() may centre it.
    m_geometryRestored = false;
    resizeAndCenter(boundedDefaultSize());
    applyMinimumWindowSize();
    QSettings settings;
    // Without these keys the next start takes the default size, unless a completed closeEvent()
    // stores the window's state again first.
    settings.remove(QLatin1String(app::keys::kWindowGeometry));
    settings.remove(QLatin1String(app::keys::kWindowMaximized));
    settings::commit(settings);
    raise();
    activateWindow();
}

void AppWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        theme::applyTitleBarTheme(this);
}

// ---- Tray -------------------------------------------------------------------------

void AppWindow::createTrayIcon()
{
    // Without a system tray no icon is made, and hideToTray() then declines, so closing the window
    // leads to quitting. A second call changes nothing.
    if (m_trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon = new QSystemTrayIcon(QIcon(QLatin1String(kTrayIcon)), this);
    m_trayIcon->setObjectName(QStringLiteral("AppTrayIcon"));
    m_trayIcon->setToolTip(QStringLiteral("Ombrix Player"));
    auto *menu = new QMenu(this);
    // Both actions start without a label; retranslateUi() fills them in and so has to run after
    // this method.
    m_trayShowAction = menu->addAction(QString());
    menu->addSeparator();
    m_trayQuitAction = menu->addAction(QString());
    m_trayIcon->setContextMenu(menu);
    connect(m_trayShowAction, &QAction::triggered, this, [this] { bringToFront(); });
    connect(m_trayQuitAction, &QAction::triggered, this, [this] {
        qCInfo(logger::lcUi).noquote() << QStringLiteral("tray quit requested");
        quitWithoutAsking();
    });
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A right click arrives with another reason and only opens the menu. A double click may
        // report both reasons, and bringing the window forward twice does no harm.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            bringToFront();
    });
    m_trayIcon->show();
}

void AppWindow::retranslateUi()
{
    if (m_trayIcon)
        m_trayIcon->setToolTip(QStringLiteral("Ombrix Player"));
    if (m_trayShowAction)
        m_trayShowAction->setText(tr("Show Ombrix Player"));
    if (m_trayQuitAction)
        m_trayQuitAction->setText(tr("Quit"));
    if (m_transitionOverlay)
        m_transitionOverlay->setText(tr("Switching"));
}

void AppWindow::quitWithoutAsking()
{
    // Set before close(), because closeEvent() reads it to skip the tray and the question, and to
    // leave the final quit() to this method. close() runs closeEvent() before it returns, even for
    // a hidden window, so the players are shut down before the application is told to quit.
    m_quitRequested = true;
    close();
    QCoreApplication::quit();
}

void AppWindow::suspendPlayersForTray()
{
    int count = 0;
    const QList<player::Player *> players = findChildren<player::Player *>();
    for (player::Player *p : players) {
        // Players that are shut down or idle are passed over. The others only have their video
        // hidden; nothing here pauses or stops them.
        if (p->isShutDown() || !isActivePlayer(p))
            continue;
        p->setVideoHidden(true);
        ++count;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("suspend for tray count=%1").arg(count);
    platform::flushCompositor();
}

void AppWindow::resumePlayersAfterTray()
{
    int count = 0;
    const QList<player::Player *> players = findChildren<player::Player *>();
    for (player::Player *p : players) {
        // The choice is made afresh, not remembered from the suspend: a player closed meanwhile is
        // skipped, and one that became active meanwhile is shown as well.
        if (p->isShutDown() || !isActivePlayer(p))
            continue;
        p->setVideoHidden(false);
        p->repaintVideo();
        ++count;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("resume after tray count=%1").arg(count);
    platform::flushCompositor();
}

void AppWindow::restoreShellAfterTray()
{
    theme::applyTitleBarTheme(this);
    platform::repaintNow(this);
    if (QWidget *page = m_pageStack->currentWidget())
        platform::repaintNow(page);
    platform::flushCompositor();
    qCInfo(logger::lcUi).noquote() << QStringLiteral("tray restore shell complete");
}

// ---- Close and quit -----------------------------------------------------------------

bool AppWindow::hideToTray(QCloseEvent *event)
{
    QSettings settings;
    const bool closeToTray = app::readGeneralBool(settings, app::keys::kCloseToTray, app::keys::kCloseToTrayDefault);
    const bool restarting = qApp->property("ombrix/restarting").toBool();
    const bool updating = qApp->property("ombrix/updating").toBool();
    // A restart or an update needs the process to end, and without a visible icon the person would
    // have no way back to a hidden window. An application property that was never set reads as
    // false.
    if (restarting || m_quitRequested || updating || !closeToTray || !m_trayIcon || !m_trayIcon->isVisible())
        return false;
    event->ignore();
    qCInfo(logger::lcUi).noquote() << QStringLiteral("tray hiding window");
    m_hiddenToTray = true;
    setProperty(kAppWindowFrameTrayHideProperty, true);
    // Only inline fullscreen ends here; closeEvent() uses leavePlayerModes(), which ends
    // picture-in-picture too.
    leaveInlineFullscreen();
    suspendPlayersForTray();
    hide();
    if (!m_trayMessageShown) {
        m_trayIcon->showMessage(tr("Still running in the notification area"), tr("Right-click the tray icon to quit."),
                                QSystemTrayIcon::NoIcon, kTrayMessageMs);
        m_trayMessageShown = true;
    }
    return true;
}

// Ends in one of three ways: hidden to the tray, refused by the person, or a full shutdown. The
// first two ignore the event and return before any player or setting is touched.
void AppWindow::closeEvent(QCloseEvent *event)
{
    if (hideToTray(event))
        return;

    const bool restartingOrUpdating =
        qApp->property("ombrix/restarting").toBool() || qApp->property("ombrix/updating").toBool();
    QSettings settings;
    const bool confirm =
        app::readGeneralBool(settings, app::keys::kConfirmBeforeQuit, app::keys::kConfirmBeforeQuitDefault);
    QWidget *current = m_pageStack->currentWidget();
    // The question is asked only on the dashboard or the playlist page; any other page closes at
    // once.
    const bool working = current && (current == m_dashboard || current == m_playlistPage);
    if (!m_quitRequested && !restartingOrUpdating && confirm && working
        && !xui::MessageDialog::confirm(this, tr("Quit Ombrix Player"), tr("Are you sure you want to quit?"),
                                        xui::MessageDialog::Warning, tr("Quit"), tr("Stay"))) {
        event->ignore();
        return;
    }

    // The playlist's writes stop first: what the players and the page store
    // on their way out then finds the catalogue free.
    if (m_playlistPage)
        m_playlistPage->stopWrites();
    settings.setValue(QLatin1String(app::keys::kWindowMaximized), isMaximized());
    // A maximised window leaves the last stored normal geometry as it is and records only the
    // flag, so the next start has a normal size to return to.
    if (!isMaximized())
        settings.setValue(QLatin1String(app::keys::kWindowGeometry), saveGeometry());
    settings::commit(settings);

    // Fullscreen and picture-in-picture end while the moves are still attached to the page; only
    // then is its pointer to them cleared.
    leavePlayerModes();
    player::MultiScreenWindow::shutdown();
    if (m_playlistPage) {
        // Signals the page emits during the shutdown, such as a finished load or a request for the
        // dashboard, no longer reach this window. This is final: m_playlistPageConnected stays
        // set, so connectPlaylistDetailPage() would not connect them again.
        disconnect(m_playlistPage, nullptr, this, nullptr);
        m_playlistPage->setPlayerMoves(nullptr);
    }
    shutdownAllPlayers();
    if (m_playlistPage) {
        qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("quit releasing playlist session");
        m_playlistPage->releaseResources();
    }

    QWidget::closeEvent(event);
    // With m_quitRequested set, quitWithoutAsking() makes this call itself once close() returns.
    if (!m_quitRequested && event->isAccepted())
        QCoreApplication::quit();
}

// Takes all players through each stage together: prepare, stop, then shut down the engine, with
// the first active player leading every stage. With no active player primary stays null, the
// onPrimary() calls do nothing and onOthers() covers everyone.
void AppWindow::shutdownAllPlayers()
{
    // Guarded: the event processing between the steps may delete a player.
    QList<QPointer<player::Player>> players;
    const QList<player::Player *> found = findChildren<player::Player *>();
    for (player::Player *p : found)
        players.append(p);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("shutdown all count=%1").arg(players.size());

    QPointer<player::Player> primary;
    for (const QPointer<player::Player> &p : std::as_const(players)) {
        if (isActivePlayer(p) && !p->isShutDown()) {
            primary = p;
            break;
        }
    }
    // Both helpers check again at every stage, since a player may have been deleted or shut down
    // since the previous one.
    const auto onPrimary = [&](void (player::Player::*step)()) {
        if (primary && !primary->isShutDown())
            (primary.data()->*step)();
    };
    const auto onOthers = [&](void (player::Player::*step)()) {
        for (const QPointer<player::Player> &p : std::as_const(players)) {
            if (p && p != primary && !p->isShutDown())
                (p.data()->*step)();
        }
    };

    onPrimary(&player::Player::prepareForShutdown);
    platform::flushCompositor();
    settle(2);
    onOthers(&player::Player::prepareForShutdown);
    platform::flushCompositor();
    settle(2);
    // No events are processed from here until every engine is down; keep settle() out of this
    // group.
    onPrimary(&player::Player::stopForShutdown);
    onOthers(&player::Player::stopForShutdown);
    onPrimary(&player::Player::shutdownEngine);
    onOthers(&player::Player::shutdownEngine);
    // Lets events queued by the stopped engines run before closeEvent() goes on to release the
    // playlist page's resources.
    settle(kShutdownSettleRounds);
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("shutdown all complete");
}
