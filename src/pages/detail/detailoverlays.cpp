/*
 * Manages a pool of overlay records, each pairing a detail page with its backdrop, and moves them
 * between the states Free, Open and Minimized. Opening an item takes a free record or builds one,
 * loads the row into its page and shows it; the page's own signals then drive minimizing,
 * restoring and closing. Closing only hides the widgets and marks the record Free, so pages are
 * kept for the next item. Geometry is derived from the host for open pages and from the area's
 * lower right corner for pills, and relayout applies it again after changes. The order of the
 * records in the vector decides the stacking order of the pills.
 */
#include "pages/detail/detailoverlays.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "logger/logger.h"
#include "pages/detail/detailpage.h"
#include "player/ui/core/player.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

namespace {

constexpr int kDetailMaxWidth = 1280;
constexpr int kDetailMaxHeight = 720;
constexpr int kDetailMargin = 48;
constexpr int kPillMaxWidth = 340;
constexpr int kPillMinWidth = 240;
constexpr int kPillHeight = 64;
// The 64 px pill plus a 12 px gap to the next one in the stack.
constexpr int kPillStep = 76;
constexpr int kPillRightGap = 51;
// The first pill's top edge above the area's bottom. The live pane keeps a row of
// buttons (favourite, guide, sleep timer) under its player at the bottom of the
// area, 56 px high with the playlist page's margin, and a divider above them: the
// pill floats 6 px above that divider instead of on the buttons.
constexpr int kPillBottomOffset = 140;

void setBackdropOpacity(QWidget *backdrop, double opacity)
{
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(backdrop->graphicsEffect()))
        effect->setOpacity(opacity);
}

} // namespace

DetailOverlays::DetailOverlays(QWidget *area)
    : QObject(area)
    , m_area(area)
{
}

DetailOverlays::~DetailOverlays() = default;

// Pages built later receive the same object in buildOverlay, so the pointer is stored as well as
// passed on.
void DetailOverlays::setPlayerMoves(player::PlayerMoveRequests *moves)
{
    m_playerMoves = moves;
    for (const auto &overlay : m_overlays)
        if (overlay->page)
            overlay->page->setPlayerMoves(moves);
}

void DetailOverlays::warmupPlayer()
{
    for (const auto &overlay : m_overlays) {
        if (overlay->page && overlay->page->player()) {
            overlay->page->player()->warmup();
            break;
        }
    }
}

QList<DetailPage *> DetailOverlays::pages() const
{
    QList<DetailPage *> pages;
    for (const auto &overlay : m_overlays)
        if (overlay->page)
            pages.append(overlay->page);
    return pages;
}

void DetailOverlays::refreshFavoriteState()
{
    for (const auto &overlay : m_overlays)
        if (overlay->page && overlay->state != DetailOverlay::Free)
            overlay->page->refreshFavoriteState();
}

// The record stays Free after building, so the first openMovie or openSeries picks it up instead
// of building its own.
void DetailOverlays::ensureFirst()
{
    if (m_overlays.empty())
        acquireDetailOverlay();
}

void DetailOverlays::openMovie(const storage::ContentRow &row)
{
    DetailOverlay &overlay = acquireDetailOverlay();
    overlay.page->openMovie(row);
    showDetailOverlay(overlay);
}

void DetailOverlays::openSeries(const storage::ContentRow &row)
{
    DetailOverlay &overlay = acquireDetailOverlay();
    overlay.page->openSeries(row);
    showDetailOverlay(overlay);
}

// The returned record is still marked Free; showDetailOverlay is what claims it. A second call
// before that would return the same record. The reference stays valid when the vector grows,
// because the vector holds pointers.
DetailOverlays::DetailOverlay &DetailOverlays::acquireDetailOverlay()
{
    for (const auto &overlay : m_overlays)
        if (overlay->state == DetailOverlay::Free)
            return *overlay;
    m_overlays.push_back(std::make_unique<DetailOverlay>());
    DetailOverlay &overlay = *m_overlays.back();
    buildOverlay(overlay);
    return overlay;
}

QWidget *DetailOverlays::hostWidget() const
{
    return m_host ? m_host : m_area;
}

// Builds the widgets hidden and wires the page's signals to this record. The host is read once,
// here, and becomes the parent of both widgets, so setHost has to come before the first record is
// built if its page is to cover that host.
void DetailOverlays::buildOverlay(DetailOverlay &overlay)
{
    QWidget *host = hostWidget();
    overlay.backdrop = new QWidget(host);
    overlay.backdrop->setObjectName(QStringLiteral("DetailBackdrop"));
    overlay.backdrop->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(overlay.backdrop, [] {
        return QStringLiteral("QWidget#DetailBackdrop { background: %1; }").arg(QLatin1String(theme::current()->scrim));
    });
    auto *effect = new QGraphicsOpacityEffect(overlay.backdrop);
    effect->setOpacity(0);
    overlay.backdrop->setGraphicsEffect(effect);
    overlay.backdrop->hide();

    overlay.page = new DetailPage(host);
    overlay.page->setSession(m_session);
    overlay.page->setPlayerMoves(m_playerMoves);
    overlay.page->hide();

    DetailOverlay *record = &overlay; // records never move: they are held by pointer
    DetailPage *page = overlay.page;
    connect(page, &DetailPage::backRequested, this, [this, record] { closeDetailOverlay(*record); });
    connect(page, &DetailPage::minimizeRequested, this, [this, record] { minimizeDetailOverlay(*record); });
    connect(page, &DetailPage::restoreRequested, this, [this, record] { restoreDetailOverlay(*record); });
    // Remembers where the user dragged the pill. The flag makes relayout keep it there instead of
    // returning it to the stack, and the position lets a later minimize go back to the same spot.
    connect(page, &DetailPage::pillMoved, this, [record] {
        record->pillMoved = true;
        record->pillPos = record->page->pos();
    });
    connect(page, &DetailPage::playbackStarting, this, [this, record] { onDetailPlaybackStarting(*record); });
    if (player::Player *inline_ = page->player()) {
        connect(inline_, &player::Player::playbackStateChanged, this,
                [this, page](player::Player::PlaybackState state) {
                    using P = player::Player::PlaybackState;
                    // Connecting, paused and buffering count as playing too, so a short stall or a
                    // pause is not reported as the end of playback.
                    const bool playing =
                        state == P::Connecting || state == P::Playing || state == P::Paused || state == P::Buffering;
                    emit playingChanged(page->isSeriesMode(), playing);
                });
    }
    connect(page, &DetailPage::favoritesChanged, this, &DetailOverlays::favoritesChanged);
}

// The backdrop is raised before the page; in the other order it would cover the page it belongs
// behind.
void DetailOverlays::showDetailOverlay(DetailOverlay &overlay)
{
    QWidget *host = hostWidget();
    overlay.page->setMinimized(false);
    overlay.state = DetailOverlay::Open;
    overlay.backdrop->setGeometry(0, 0, host->width(), host->height());
    overlay.backdrop->show();
    overlay.backdrop->raise();
    setBackdropOpacity(overlay.backdrop, 1.0);
    overlay.page->setGeometry(detailPageRect());
    overlay.page->show();
    overlay.page->raise();
}

// Gives the stack slot for a pill by counting the minimized records ahead of it. With records that
// are minimized, open and minimized, the third gets slot 1.
int DetailOverlays::minimizedBefore(const DetailOverlay &overlay) const
{
    int count = 0;
    for (const auto &other : m_overlays) {
        if (other.get() == &overlay)
            break;
        if (other->state == DetailOverlay::Minimized)
            ++count;
    }
    return count;
}

void DetailOverlays::minimizeDetailOverlay(DetailOverlay &overlay)
{
    if (!overlay.page || overlay.state != DetailOverlay::Open)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("detail minimized");
    QRect rect = pillRect(minimizedBefore(overlay));
    // The initial (-1, -1) means that the pill was never dragged. Otherwise the remembered spot
    // replaces the stack slot, while the pill's size still comes from pillRect; the relayout at
    // the end pulls it back inside the host if that has shrunk.
    if (overlay.pillPos.x() >= 0 && overlay.pillPos.y() >= 0) {
        rect.moveTopLeft(overlay.pillPos);
        overlay.pillMoved = true;
    } else {
        overlay.pillMoved = false;
    }
    overlay.page->setMinimized(true);
    setBackdropOpacity(overlay.backdrop, 0.0);
    overlay.backdrop->hide();
    overlay.page->setGeometry(rect);
    overlay.state = DetailOverlay::Minimized;
    overlay.page->raise();
    relayout();
}

// Does nothing unless the record is minimized. The final relayout lets the remaining undragged
// pills close the gap this one leaves.
void DetailOverlays::restoreDetailOverlay(DetailOverlay &overlay)
{
    if (!overlay.page || overlay.state != DetailOverlay::Minimized)
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("detail restored");
    QWidget *host = hostWidget();
    overlay.page->setMinimized(false);
    overlay.backdrop->setGeometry(0, 0, host->width(), host->height());
    overlay.backdrop->show();
    setBackdropOpacity(overlay.backdrop, 1.0);
    overlay.page->setGeometry(detailPageRect());
    overlay.state = DetailOverlay::Open;
    overlay.backdrop->raise();
    overlay.page->raise();
    relayout();
}

// Closes every other record in use, minimized ones included, before playbackStarting goes out, so
// listeners hear of the new playback after the others have reported that they stopped.
void DetailOverlays::onDetailPlaybackStarting(DetailOverlay &overlay)
{
    if (!overlay.page)
        return;
    if (m_playerMoves)
        m_playerMoves->onPipDismissExceptRequested(overlay.page->player());
    for (const auto &other : m_overlays)
        if (other.get() != &overlay && other->page && other->state != DetailOverlay::Free)
            closeDetailOverlay(*other);
    emit playbackStarting();
}

// Calling this on a free record is harmless and emits nothing. The picture-in-picture dismissal is
// requested before playback stops and the page hides. The dragged pill position survives, so a
// reused record minimizes to that same spot.
void DetailOverlays::closeDetailOverlay(DetailOverlay &overlay)
{
    if (overlay.state == DetailOverlay::Free)
        return;
    if (overlay.page) {
        emit playingChanged(overlay.page->isSeriesMode(), false);
        if (m_playerMoves)
            m_playerMoves->onPipDismissRequested(overlay.page->player());
        overlay.page->stopPlayback();
        overlay.page->setMinimized(false);
        overlay.page->hide();
    }
    overlay.state = DetailOverlay::Free;
    if (overlay.backdrop)
        overlay.backdrop->hide();
    relayout();
}

void DetailOverlays::closeAll()
{
    for (const auto &overlay : m_overlays)
        closeDetailOverlay(*overlay);
}

// Leaves 24 px free on each side until the maximum size is reached, then centres the page. A
// 1000x700 host gives 952x652 at (24, 24); a 1600x900 host gives 1280x720 at (160, 90).
QRect DetailOverlays::pageRectFor(const QSize &host)
{
    const int w = std::min(host.width() - kDetailMargin, kDetailMaxWidth);
    const int h = std::min(host.height() - kDetailMargin, kDetailMaxHeight);
    const int left = (host.width() - 1) / 2 - (w - 1) / 2;
    const int top = (host.height() - 1) / 2 - (h - 1) / 2;
    return QRect(left, top, w, h);
}

QRect DetailOverlays::detailPageRect() const
{
    return pageRectFor(hostWidget()->size());
}

// Slots count upwards from the bottom. In a 1000x700 area at the origin the pill is 340 wide at x
// 609, with its top at 560 for slot 0 and 484 for slot 1. The outer max calls keep it from leaving
// the area at the left or top. mapTo needs the host to be an ancestor of the area.
QRect DetailOverlays::pillRect(int slot) const
{
    const QPoint origin = m_host ? m_area->mapTo(m_host, QPoint(0, 0)) : QPoint(0, 0);
    const int areaWidth = m_area->width();
    const int areaHeight = m_area->height();
    const int pillWidth = std::max(std::min(areaWidth - 100, kPillMaxWidth), kPillMinWidth);
    const int left = std::max(origin.x() + areaWidth - pillWidth - kPillRightGap, origin.x());
    const int top = std::max(origin.y() + areaHeight - kPillBottomOffset - kPillStep * slot, origin.y());
    return QRect(left, top, pillWidth, kPillHeight);
}

void DetailOverlays::relayout()
{
    QWidget *host = hostWidget();
    const int hostWidth = host->width();
    const int hostHeight = host->height();
    int minimized = 0;
    for (const auto &overlay : m_overlays) {
        if (!overlay->page)
            continue;
        switch (overlay->state) {
        case DetailOverlay::Open:
            overlay->backdrop->setGeometry(0, 0, hostWidth, hostHeight);
            overlay->page->setGeometry(detailPageRect());
            break;
        case DetailOverlay::Minimized:
            // A dragged pill keeps its place and is only pulled back inside the host: in a host
            // 800 px wide, a 340 px pill may have x from 0 to 460. The inner max keeps the upper
            // bound at 0 or more, as std::clamp requires when the host is smaller than the pill.
            if (overlay->pillMoved) {
                const QPoint at = overlay->page->pos();
                const int x = std::clamp(at.x(), 0, std::max(hostWidth - overlay->page->width(), 0));
                const int y = std::clamp(at.y(), 0, std::max(hostHeight - overlay->page->height(), 0));
                overlay->page->move(x, y);
            } else {
                overlay->page->setGeometry(pillRect(minimized));
            }
            // Dragged pills use up a slot as well, which matches the count in minimizedBefore, so
            // a pill does not jump between the two calculations.
            ++minimized;
            break;
        default: break;
        }
    }
}

} // namespace xui
