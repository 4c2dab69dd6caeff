#include "player/ui/windows/multiscreenwindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEasingCurve>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPauseAnimation>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QSettings>
#include <QShowEvent>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "platform/platform.h"
#include "player/engine/vlcvideowidget.h"
#include "player/ui/base/playerstyles.h"
#include "player/ui/core/player.h"
#include "player/ui/windows/fullscreenwindow.h"
#include "player/ui/windows/multiscreentile.h"
#include "player/ui/windows/playerwindowkeys.h"
#include "settings/settingsfile.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "util/allocator.h"
#include "xui/emptystate.h"

namespace player {

namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 420;
constexpr int kTileMinWidth = 576;
constexpr int kTileMinHeight = 324;
constexpr int kGridMargin = 4;
constexpr int kGridSpacing = 4;
constexpr double kDefaultShare = 0.72;
constexpr int kPresentSettleMs = 140;
const QColor kTitleBarColour(40, 44, 52);
const QRect kFallbackAvailable(QPoint(0, 0), QPoint(1279, 719));
const QRect kFallbackScreen(0, 0, 1280, 720);

QPointer<MultiScreenWindow> &theWindow()
{
    static QPointer<MultiScreenWindow> window;
    return window;
}

void logInfo(const QString &message)
{
    qCInfo(logger::lcPlayer).noquote() << message;
}

// The application's logo on a scrim, shown while a closed window's streams go
// down: it settles from a larger size, holds, then fades.
class StandbyOverlay : public QWidget {
public:
    explicit StandbyOverlay(QWidget *parent)
        : QWidget(parent)
        , m_logo(QStringLiteral(":/logos/logo-light.svg"))
    {
        setObjectName(QStringLiteral("MultiScreenStandby"));
        setAttribute(Qt::WA_NoSystemBackground, true);
    }
    ~StandbyOverlay() override = default;

    double opacity() const { return m_opacity; }
    double scale() const { return m_scale; }
    // Only the logo's area is repainted as it changes: the scrim around it
    // stays as it is, and a whole-window repaint per animation frame costs
    // tens of milliseconds where the window is composed in software.
    void setOpacity(double opacity)
    {
        m_opacity = opacity;
        update(dirtyLogoRect());
    }
    void setScale(double scale)
    {
        const QRect before = dirtyLogoRect();
        m_scale = scale;
        update(before.united(dirtyLogoRect()));
    }

    // Settles the logo, holds it and fades it out; the animation belongs to
    // the overlay and goes when it stops.
    void run()
    {
        auto *group = new QSequentialAnimationGroup(this);
        auto *settle = new QVariantAnimation(group);
        settle->setStartValue(kStandbyStartScale);
        settle->setEndValue(1.0);
        settle->setDuration(kSettleMs);
        settle->setEasingCurve(QEasingCurve::OutCubic);
        connect(settle, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setScale(v.toDouble()); });
        group->addAnimation(settle);
        group->addPause(kHoldMs);
        auto *fade = new QVariantAnimation(group);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(kFadeMs);
        fade->setEasingCurve(QEasingCurve::InCubic);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setOpacity(v.toDouble()); });
        group->addAnimation(fade);
        group->start(QAbstractAnimation::DeleteWhenStopped);
    }

    static constexpr double kStandbyStartScale = 1.28;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(rect(), theme::parseColor(theme::current()->scrim));
        const QSizeF logo = m_logo.defaultSize();
        if (!m_logo.isValid() || m_opacity <= 0.0 || logo.width() <= 0 || logo.height() <= 0)
            return;
        painter.setOpacity(m_opacity);
        m_logo.render(&painter, logoRect());
    }

private:
    // Where the logo is drawn at the current scale; empty without a logo.
    QRectF logoRect() const
    {
        const QSizeF logo = m_logo.defaultSize();
        if (!m_logo.isValid() || logo.width() <= 0 || logo.height() <= 0)
            return {};
        const double k = std::min(0.18 * width() / logo.width(), 0.11 * height() / logo.height());
        const QSizeF drawn = logo * (m_scale * k);
        return {QPointF((width() - drawn.width()) / 2.0, (height() - drawn.height()) / 2.0), drawn};
    }
    // The logo's area in whole pixels, with a pixel to spare for its antialiased edge.
    QRect dirtyLogoRect() const { return logoRect().toAlignedRect().adjusted(-1, -1, 1, 1); }

    static constexpr int kSettleMs = 500;
    static constexpr int kHoldMs = 700;
    static constexpr int kFadeMs = 300;

    QSvgRenderer m_logo;
    double m_opacity = 0.0;
    double m_scale = 1.0;
};

QWidget *makeStandbyOverlay(QWidget *parent)
{
    return new StandbyOverlay(parent);
}

// Closed windows' tiles wait here, parked on a widget that is never shown,
// until their players have been shut down, a step per turn of the event loop.
QWidget *drainHost()
{
    static QPointer<QWidget> host;
    if (!host) {
        host = new QWidget;
        host->setObjectName(QStringLiteral("MultiScreenDrainHost"));
        host->setAttribute(Qt::WA_DontShowOnScreen, true);
    }
    return host;
}

QList<QPointer<MultiScreenTile>> &drainQueue()
{
    static QList<QPointer<MultiScreenTile>> queue;
    return queue;
}

// Drained tiles whose players are stopping off the GUI thread, then those whose stop
// has ended and that wait for their turn to go.
QList<QPointer<MultiScreenTile>> &stoppingTiles()
{
    static QList<QPointer<MultiScreenTile>> tiles;
    return tiles;
}

QList<QPointer<MultiScreenTile>> &stoppedTiles()
{
    static QList<QPointer<MultiScreenTile>> tiles;
    return tiles;
}

// The first tile of the list that still exists, taken off it; null when none is left.
MultiScreenTile *takeFirstLeft(QList<QPointer<MultiScreenTile>> &tiles)
{
    MultiScreenTile *tile = nullptr;
    while (!tiles.isEmpty() && !tile)
        tile = tiles.takeFirst();
    return tile;
}

void drainOne();

bool &drainScheduled()
{
    static bool scheduled = false;
    return scheduled;
}

void scheduleDrain()
{
    const auto anyLeft = [](const QList<QPointer<MultiScreenTile>> &tiles) {
        return std::any_of(tiles.cbegin(), tiles.cend(),
                           [](const QPointer<MultiScreenTile> &tile) { return !tile.isNull(); });
    };
    if (drainScheduled() || !(anyLeft(drainQueue()) || anyLeft(stoppedTiles())))
        return;
    drainScheduled() = true;
    QTimer::singleShot(0, drainHost(), [] {
        drainScheduled() = false;
        drainOne();
    });
}

// One step per turn of the event loop: the next queued tile's player starts stopping,
// else a tile whose stop has ended goes (its engine down, its widgets deleted), so that
// no turn holds more than one tile's work.
void drainOne()
{
    QList<QPointer<MultiScreenTile>> &queue = drainQueue();
    if (MultiScreenTile *tile = takeFirstLeft(queue)) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("background drain name=\"%1\" remaining=%2").arg(tile->name()).arg(queue.size());
        // libVLC's stop waits for the stream's threads to end; it runs on the player's own
        // thread, and the next tile starts in the next turn without waiting for it.
        stoppingTiles().append(tile);
        tile->shutdownPlayerInBackground([tile] {
            stoppingTiles().removeAll(tile);
            stoppedTiles().append(tile);
            scheduleDrain();
        });
    } else if (MultiScreenTile *stopped = takeFirstLeft(stoppedTiles())) {
        stopped->shutdownPlayer();
        delete stopped;
    }
    scheduleDrain();
}

} // namespace

// Memory for the standby's first repaints. Once its players have drawn, the window is
// composed through OpenGL, and every repaint copies the whole backing store; the first
// repaint of the standby makes two such copies. Pages the process has never written
// fault in one by one as the copies fill them: tens of milliseconds a window-sized
// image on a virtual machine, all in the pass of the close. While tiles play, the
// window holds a block of two screen-sized images, written a slice per turn of the
// event loop, and frees it as the standby starts, so that the copies land on pages
// already in place (the heap keeps blocks of this size: util::keepLargeBuffersInHeap).
class RepaintReserve {
public:
    explicit RepaintReserve(QObject *context)
    {
        m_writer.setInterval(0);
        QObject::connect(&m_writer, &QTimer::timeout, context, [this] { writeSlice(); });
    }
    ~RepaintReserve() { release(); }
    RepaintReserve(const RepaintReserve &) = delete;
    RepaintReserve &operator=(const RepaintReserve &) = delete;

    void hold(qsizetype bytes)
    {
        if (m_block || bytes <= 0)
            return;
        m_block = static_cast<char *>(std::malloc(size_t(bytes)));
        if (!m_block)
            return;
        m_size = bytes;
        m_written = 0;
        m_writer.start();
    }
    void release()
    {
        m_writer.stop();
        std::free(m_block);
        m_block = nullptr;
        m_size = 0;
        m_written = 0;
    }

private:
    // A few hundred pages: a few milliseconds where each page faults slowly.
    static constexpr qsizetype kSlice = 512 * 1024;

    void writeSlice()
    {
        const qsizetype slice = std::min(kSlice, m_size - m_written);
        if (!m_block || slice <= 0) {
            m_writer.stop();
            return;
        }
        std::memset(m_block + m_written, 0, size_t(slice));
        m_written += slice;
    }

    QTimer m_writer;
    char *m_block = nullptr;
    qsizetype m_size = 0;
    qsizetype m_written = 0;
};

// ---- Statics -------------------------------------------------------------------------

MultiScreenWindow *MultiScreenWindow::instance()
{
    if (!theWindow())
        theWindow() = new MultiScreenWindow;
    return theWindow();
}

MultiScreenWindow *MultiScreenWindow::existing()
{
    return theWindow();
}

void MultiScreenWindow::showInstance()
{
    instance()->present();
}

int MultiScreenWindow::addStream(const MultiScreenRequest &request)
{
    MultiScreenWindow *window = instance();
    const int result = window->addTile(request);
    if (result != Rejected && !window->isVisible())
        window->present();
    return result;
}

QList<MultiScreenTile *> MultiScreenWindow::drainingTiles()
{
    QList<MultiScreenTile *> tiles;
    for (const QPointer<MultiScreenTile> &tile : std::as_const(stoppingTiles()))
        if (tile)
            tiles.append(tile);
    for (const QPointer<MultiScreenTile> &tile : std::as_const(stoppedTiles()))
        if (tile)
            tiles.append(tile);
    for (const QPointer<MultiScreenTile> &tile : std::as_const(drainQueue()))
        if (tile)
            tiles.append(tile);
    return tiles;
}

int MultiScreenWindow::streamCount()
{
    return theWindow() ? int(theWindow()->m_tiles.size()) : 0;
}

// ---- Construction --------------------------------------------------------------------

MultiScreenWindow::MultiScreenWindow()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("MultiScreenWindow"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Opened from the menu it shows its empty page first; its first tile's video must
    // not have the shown window re-created then.
    VlcVideoWidget::prepareWindowSurface(this);
    // The background comes from the palette alone, never from a style sheet: a
    // sheet on the window would put every widget of every tile under style-sheet
    // styling, and parking a closed window's tiles on the drain host would then
    // style each of their couple of hundred widgets again, tens of milliseconds a
    // tile, all in the pass that ends the standby.
    styles::fillWithVideoBackground(this);
    theme::onAppearanceChanged(this, [this] { styles::fillWithVideoBackground(this); });
    platform::setTitleBarColor(this, kTitleBarColour);
    setMinimumSize(kMinWidth, kMinHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pageStack = new QStackedWidget(this);
    layout->addWidget(m_pageStack, 1);

    auto *emptyPage = new QWidget(m_pageStack);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(24, 24, 24, 24);
    m_emptyState = new xui::EmptyState(QStringLiteral(":/icons/layout-grid.svg"), QString(), QStringLiteral(" "),
                                       xui::EmptyState::Large, emptyPage);
    m_emptyState->setGreyTone();
    // Centred between stretches, not by alignment: a column laid out by alignment
    // gets its height for the page's whole width but only its own width, so a
    // sentence that wraps into more lines there is cut off at the bottom.
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    centred->addWidget(m_emptyState);
    centred->addStretch(1);
    emptyLayout->addStretch(1);
    emptyLayout->addLayout(centred);
    emptyLayout->addStretch(1);
    m_pageStack->addWidget(emptyPage);

    m_gridHost = new QWidget(m_pageStack);
    styles::fillWithVideoBackground(m_gridHost);
    theme::onAppearanceChanged(m_gridHost, [host = m_gridHost] { styles::fillWithVideoBackground(host); });
    m_grid = new QGridLayout(m_gridHost);
    m_grid->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    m_grid->setSpacing(kGridSpacing);
    m_pageStack->addWidget(m_gridHost);

    m_standbyOverlay = makeStandbyOverlay(this);
    m_standbyOverlay->hide();
    m_repaintReserve = std::make_unique<RepaintReserve>(this);
    m_standbyTimer = new QTimer(this);
    m_standbyTimer->setObjectName(QLatin1String(kStandbyTimerName));
    m_standbyTimer->setSingleShot(true);
    m_standbyTimer->setInterval(kStandbyMs);
    connect(m_standbyTimer, &QTimer::timeout, this, [this] {
        if (m_closing)
            finishStandbyClose();
    });

    m_pageStack->setCurrentIndex(0);
    restoreGeometry();
    logInfo(QStringLiteral("window created"));

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

MultiScreenWindow::~MultiScreenWindow() = default;

void MultiScreenWindow::retranslate()
{
    setWindowTitle(tr("Multi Screen"));
    m_emptyState->setTitle(tr("No Streams Yet"));
    m_emptyState->setSubtitle(tr("Right-click a live channel and choose Play in Multi Screen. "
                                 "Up to %n streams can play at once.",
                                 nullptr, kMaxTiles));
}

MultiScreenTile *MultiScreenWindow::fullscreenTile() const
{
    return m_fullscreenTile;
}

FullscreenWindow *MultiScreenWindow::tileFullscreenWindow() const
{
    return m_tileFullscreenWindow;
}

int MultiScreenWindow::currentPage() const
{
    return m_pageStack->currentIndex();
}

// ---- Geometry ------------------------------------------------------------------------

void MultiScreenWindow::restoreGeometry()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : kFallbackAvailable;

    QSettings settings;
    QSize size = settings.value(windowkeys::kMultiScreenSize).toSize();
    if (!settings.contains(windowkeys::kMultiScreenSize) || size.width() < 0 || size.height() < 0)
        size = QSize(qRound(kDefaultShare * available.width()), qRound(kDefaultShare * available.height()));
    size = size.expandedTo(minimumSize());
    resize(size);

    const QVariant savedPos = settings.value(windowkeys::kMultiScreenPos);
    if (savedPos.isValid() && savedPos.canConvert<QPoint>() && savedPos.typeId() == QMetaType::QPoint) {
        const QRect wanted(savedPos.toPoint(), size);
        const QList<QScreen *> screens = QGuiApplication::screens();
        const bool visible = std::any_of(screens.cbegin(), screens.cend(), [&wanted](const QScreen *s) {
            return s->availableGeometry().intersects(wanted);
        });
        if (visible) {
            move(wanted.topLeft());
            return;
        }
    }
    move(available.left() + (available.width() - size.width()) / 2,
         available.top() + (available.height() - size.height()) / 2);
}

// The file reaches the disk on the settings writer's thread: the write and its
// sync would otherwise hold the pass that ends the standby for tens of milliseconds.
void MultiScreenWindow::saveGeometry()
{
    settings::holdParsedFile();
    auto settings = std::make_unique<QSettings>();
    settings->setValue(windowkeys::kMultiScreenPos, pos());
    settings->setValue(windowkeys::kMultiScreenSize, size());
    settings::commitInBackground(settings.release());
}

// ---- Presenting ----------------------------------------------------------------------

void MultiScreenWindow::present()
{
    if (isVisible()) {
        showNormal();
        raise();
        activateWindow();
        return;
    }
    platform::allowForegroundActivation();
    platform::setStayOnTop(this, true);
    showNormal();
    raise();
    activateWindow();
    platform::setTitleBarColor(this, kTitleBarColour);
    QTimer::singleShot(kPresentSettleMs, this, [this] {
        platform::setTitleBarColor(this, kTitleBarColour);
        platform::flushCompositor();
        platform::setStayOnTop(this, false);
        platform::forceForeground(this);
    });
}

void MultiScreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::setTitleBarColor(this, kTitleBarColour);
    if (!m_shownOnce) {
        m_shownOnce = true;
        QTimer::singleShot(0, this, [this] { platform::setTitleBarColor(this, kTitleBarColour); });
    }
}

void MultiScreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_standbyOverlay->isHidden())
        m_standbyOverlay->setGeometry(rect());
}

// ---- Tiles ---------------------------------------------------------------------------

int MultiScreenWindow::addTile(const MultiScreenRequest &request)
{
    if (m_closing) {
        logInfo(QStringLiteral("add rejected reason=closing name=\"%1\"").arg(request.name));
        return Rejected;
    }
    const bool duplicate = std::any_of(m_tiles.cbegin(), m_tiles.cend(),
                                       [&request](const MultiScreenTile *tile) { return tile->url() == request.url; });
    if (duplicate) {
        logInfo(QStringLiteral("add rejected reason=duplicate name=\"%1\"").arg(request.name));
        return AlreadyPlaying;
    }
    if (m_tiles.size() >= kMaxTiles) {
        logInfo(QStringLiteral("add rejected reason=full name=\"%1\"").arg(request.name));
        return Rejected;
    }
    auto *tile = new MultiScreenTile(request, m_gridHost);
    connect(tile, &MultiScreenTile::removeRequested, this, &MultiScreenWindow::removeTile);
    connect(tile, &MultiScreenTile::fullscreenRequested, this, &MultiScreenWindow::toggleFullscreen);
    m_tiles.append(tile);
    relayoutTiles();
    holdRepaintReserve();
    logInfo(QStringLiteral("tile added name=\"%1\" count=%2 limit=%3")
                .arg(request.name)
                .arg(m_tiles.size())
                .arg(kMaxTiles));
    tile->play();
    return Added;
}

void MultiScreenWindow::holdRepaintReserve()
{
    const QScreen *shown = screen();
    const QSize pixels = (shown ? shown->geometry().size() : kFallbackScreen.size()) * devicePixelRatio();
    constexpr qsizetype kBytesPerPixel = 4;
    constexpr qsizetype kImages = 2;
    // A larger block would be a mapping of its own, gone from the heap when freed.
    m_repaintReserve->hold(
        std::min(kImages * kBytesPerPixel * pixels.width() * pixels.height(), qsizetype(util::kHeapBufferLimit)));
}

void MultiScreenWindow::takeOutOfGrid(MultiScreenTile *tile)
{
    m_grid->removeWidget(tile);
    tile->hide();
}

void MultiScreenWindow::relayoutTiles()
{
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    for (int i = 0; i < 2; ++i) {
        m_grid->setColumnStretch(i, 0);
        m_grid->setRowStretch(i, 0);
    }
    if (m_tiles.isEmpty()) {
        m_pageStack->setCurrentIndex(0);
        setMinimumSize(kMinWidth, kMinHeight);
        return;
    }
    m_pageStack->setCurrentIndex(1);
    const int n = int(m_tiles.size());
    const int columns = n == 1 ? 1 : 2;
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        MultiScreenTile *tile = m_tiles.at(i);
        tile->setVisible(true);
        m_grid->addWidget(tile, i / columns, i % columns);
    }
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 1);
    for (int r = 0; r < rows; ++r)
        m_grid->setRowStretch(r, 1);
    const QMargins margins = m_grid->contentsMargins();
    const int spacing = m_grid->spacing();
    const int width = columns * kTileMinWidth + (columns - 1) * spacing + margins.left() + margins.right();
    const int height = rows * kTileMinHeight + (rows - 1) * spacing + margins.top() + margins.bottom();
    setMinimumSize(std::max(kMinWidth, width), std::max(kMinHeight, height));
}

void MultiScreenWindow::removeTile(MultiScreenTile *tile)
{
    if (!tile || !m_tiles.contains(tile))
        return;
    if (tile == m_fullscreenTile)
        exitTileFullscreen();
    m_tiles.removeAll(tile);
    // The tile is only deleted later: this often runs inside its player's own
    // close request, which must be allowed to return first.
    tile->shutdownPlayer();
    takeOutOfGrid(tile);
    tile->deleteLater();
    relayoutTiles();
    if (m_tiles.isEmpty())
        m_repaintReserve->release();
    logInfo(QStringLiteral("tile removed name=\"%1\" count=%2 limit=%3")
                .arg(tile->name())
                .arg(m_tiles.size())
                .arg(kMaxTiles));
}

// ---- Fullscreen ----------------------------------------------------------------------

void MultiScreenWindow::toggleFullscreen(MultiScreenTile *tile)
{
    if (m_fullscreenTile) {
        exitTileFullscreen();
        return;
    }
    if (!tile || !m_tiles.contains(tile))
        return;
    logInfo(QStringLiteral("enter fullscreen name=\"%1\"").arg(tile->name()));
    m_fullscreenTile = tile;
    Player *p = tile->player();
    p->setLayoutSuspended(true);
    p->setVideoHidden(true);

    auto *window = new FullscreenWindow;
    m_tileFullscreenWindow = window;
    connect(window, &FullscreenWindow::closeRequested, this, &MultiScreenWindow::exitTileFullscreen);
    QRect geometry = kFallbackScreen;
    if (QScreen *s = screen())
        geometry = s->geometry();
    else
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("no screen, using fallback geometry");
    window->setGeometry(geometry);

    p->setParent(window);
    p->setFullscreenAppearance(true);
    window->setContent(p);
    p->setGeometry(window->rect());
    p->setLayoutSuspended(false);

    window->show();
    window->raise();
    window->activateWindow();
    p->show();
    p->raise();
    p->setFocusPolicy(Qt::StrongFocus);
    p->setFocus(Qt::OtherFocusReason);

    p->setVideoHidden(false);
    p->reattachVideo();
    p->repaintVideo();
}

void MultiScreenWindow::exitTileFullscreen()
{
    if (MultiScreenTile *tile = m_fullscreenTile) {
        logInfo(QStringLiteral("exit fullscreen name=\"%1\"").arg(tile->name()));
        Player *p = tile->player();
        p->setLayoutSuspended(true);
        p->setVideoHidden(true);
        p->setFullscreenAppearance(false);
        if (m_tileFullscreenWindow)
            m_tileFullscreenWindow->setContent(nullptr);
        p->setParent(tile);
        tile->layout()->addWidget(p);
        p->setLayoutSuspended(false);
        p->show();
        p->setVideoHidden(false);
        p->reattachVideo();
        p->repaintVideo();
        p->setFocusPolicy(Qt::NoFocus);
        if (m_tileFullscreenWindow) {
            m_tileFullscreenWindow->hide();
            m_tileFullscreenWindow->deleteLater();
        }
        m_tileFullscreenWindow = nullptr;
        m_fullscreenTile = nullptr;
        raise();
        activateWindow();
        return;
    }
    if (m_tileFullscreenWindow) {
        m_tileFullscreenWindow->hide();
        m_tileFullscreenWindow->deleteLater();
        m_tileFullscreenWindow = nullptr;
    }
}

// ---- Closing ------------------------------------------------------------------------

void MultiScreenWindow::closeEvent(QCloseEvent *event)
{
    // The window is never closed: it hides, and opens again empty.
    event->ignore();
    if (m_closing)
        return;
    if (!m_tiles.isEmpty()) {
        m_closing = true;
        logInfo(QStringLiteral("standby close streams=%1").arg(m_tiles.size()));
        startStandbyClose();
        return;
    }
    logInfo(QStringLiteral("window hide (empty)"));
    exitTileFullscreen();
    hideToMainWindow();
}

void MultiScreenWindow::startStandbyClose()
{
    // Before the overlay's first repaint: its copies of the window take this memory.
    m_repaintReserve->release();
    exitTileFullscreen();
    for (MultiScreenTile *tile : std::as_const(m_tiles)) {
        if (Player *p = tile->player()) {
            p->hideVideo();
            p->hide();
        }
    }
    m_pageStack->hide();
    auto *overlay = static_cast<StandbyOverlay *>(m_standbyOverlay);
    overlay->setGeometry(rect());
    overlay->setOpacity(1.0);
    overlay->setScale(StandbyOverlay::kStandbyStartScale);
    overlay->show();
    overlay->raise();
    overlay->run();
    m_standbyTimer->start();
}

void MultiScreenWindow::finishStandbyClose()
{
    logInfo(QStringLiteral("standby close finishing streams=%1").arg(m_tiles.size()));
    const QList<MultiScreenTile *> taken = std::exchange(m_tiles, {});
    relayoutTiles();
    m_closing = false;
    if (!taken.isEmpty()) {
        logInfo(QStringLiteral("background drain queued count=%1").arg(taken.size()));
        for (MultiScreenTile *tile : taken) {
            tile->setParent(drainHost());
            tile->hide();
            drainQueue().append(tile);
        }
        scheduleDrain();
    }
    hideToMainWindow();
}

void MultiScreenWindow::hideToMainWindow()
{
    if (!isMaximized())
        saveGeometry();
    m_standbyOverlay->hide();
    m_pageStack->show();
    hide();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() != QLatin1String("AppWindow"))
            continue;
        if (window->isMinimized() || !window->isVisible())
            window->showNormal();
        else
            window->show();
        window->raise();
        window->activateWindow();
        break;
    }
}

void MultiScreenWindow::shutdown()
{
    QList<QPointer<MultiScreenTile>> &queue = drainQueue();
    // The tiles whose players are stopping first: their shutdown waits for the stop.
    queue = stoppingTiles() + stoppedTiles() + queue;
    stoppingTiles().clear();
    stoppedTiles().clear();
    queue.removeIf([](const QPointer<MultiScreenTile> &tile) { return tile.isNull(); });
    if (!queue.isEmpty()) {
        logInfo(QStringLiteral("background drain flush count=%1").arg(queue.size()));
        const QList<QPointer<MultiScreenTile>> pending = std::exchange(queue, {});
        for (const QPointer<MultiScreenTile> &tile : pending) {
            if (tile) {
                tile->shutdownPlayer();
                tile->deleteLater();
            }
        }
    }
    MultiScreenWindow *window = theWindow();
    if (!window)
        return;
    logInfo(QStringLiteral("immediate close streams=%1").arg(window->m_tiles.size()));
    window->m_closing = false;
    window->m_standbyTimer->stop();
    window->m_repaintReserve->release();
    window->exitTileFullscreen();
    const QList<MultiScreenTile *> tiles = std::exchange(window->m_tiles, {});
    for (MultiScreenTile *tile : tiles) {
        tile->shutdownPlayer();
        window->takeOutOfGrid(tile);
        tile->deleteLater();
    }
    window->relayoutTiles();
    window->hideToMainWindow();
}

} // namespace player
