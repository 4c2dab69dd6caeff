/*
 * Runs a frameless floating window that its hosted widget fills, while the window itself does the
 * moving and resizing. An event filter on the content catches the left press, and beginPress()
 * records the start state and grabs the mouse. From then on mouseMoveEvent() passes moves to
 * moveTo() or resizeTo(), until the release snaps the window and saves its place. Closing,
 * fullscreen and Escape are only signalled, so the owner has to act on them.
 */
#include "player/ui/windows/pipwindow.h"

#include <algorithm>
#include <cstdlib>

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "player/ui/base/playerstyles.h"
#include "player/ui/windows/playerwindowkeys.h"
#include "settings/settingsfile.h"
#include "theme/theme.h"

namespace player {

namespace {

// The area a window placed without any screen falls back to (1280 x 720).
constexpr QRect kFallbackArea(QPoint(0, 0), QPoint(1279, 719));

} // namespace

PipWindow::PipWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PipWindow"));
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // Showing the window does not activate it; a left press on the content takes the focus later,
    // so that Escape arrives in keyPressEvent().
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    styles::fillWithVideoBackground(this);
    theme::onAppearanceChanged(this, [this] { styles::fillWithVideoBackground(this); });
    setFocusPolicy(Qt::StrongFocus);
    // At the default 16:9 ratio the minimum is 448 x 252.
    setMinimumSize(kMinimumWidth, qRound(kMinimumWidth / m_aspectRatio));
}

// Logs a redock only when content is still held and no close event came before. A hosted widget
// that was deleted first reads as null through the QPointer and is not touched.
PipWindow::~PipWindow()
{
    if (m_content) {
        if (!m_closing)
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("pip redock");
        m_content->removeEventFilter(this);
    }
}

void PipWindow::retranslate()
{
    setWindowTitle(tr("Picture in Picture"));
}

void PipWindow::setContent(QWidget *widget)
{
    if (m_content && m_content != widget)
        m_content->removeEventFilter(this);
    m_content = widget;
    if (!m_content)
        return;
    // The rectangle is in the window's own coordinates, so the widget has to be a child of this
    // window for it to fit.
    m_content->setGeometry(rect());
    // Without tracking, moves with no button held would not arrive, and the edge cursor could not
    // follow the mouse.
    m_content->setMouseTracking(true);
    m_content->installEventFilter(this);
}

void PipWindow::restoreSavedGeometry()
{
    QSettings settings;
    const QSize saved = settings.value(windowkeys::kPipSize, windowkeys::kPipDefaultSize).toSize();
    const int width = std::max(saved.width(), kMinimumWidth);
    // The size is settled before the position, which depends on it. A saved 300 x 200 becomes 448
    // x 252 while the ratio is 16:9, and the ratio is then taken from the result.
    const int height = std::max(saved.height(), qRound(kMinimumWidth / m_aspectRatio));
    resize(width, height);
    if (height > 0)
        m_aspectRatio = double(width) / double(height);

    const QVariant savedPos = settings.value(windowkeys::kPipPos);
    // The type is checked because toPoint() gives (0, 0) for a missing value, which would look
    // like a real position.
    if (savedPos.typeId() == QMetaType::QPoint) {
        const QRect wanted(savedPos.toPoint(), size());
        const QList<QScreen *> screens = QGuiApplication::screens();
        // Any overlap with a screen is enough; a place saved on a screen that is gone falls
        // through to the corner.
        const bool onScreen = std::any_of(screens.cbegin(), screens.cend(), [&wanted](const QScreen *screen) {
            return screen->availableGeometry().intersects(wanted);
        });
        if (onScreen) {
            move(wanted.topLeft());
            return;
        }
    }

    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : kFallbackArea;
    // In the fallback area a 480 x 270 window lands at x = 1279 - 480 - 32 = 767 and y = 719 - 270
    // - 32 = 417.
    move(area.right() - this->width() - kCornerGap, area.bottom() - this->height() - kCornerGap);
}

// One horizontal and one vertical flag may combine into a corner. In a 480 x 270 window (3, 268)
// gives LeftEdge | BottomEdge, or 9, and (240, 100) gives Interior. The result is never 0.
int PipWindow::hitTest(const QPoint &pos) const
{
    int flags = 0;
    if (pos.x() <= kEdgeGrab)
        flags |= LeftEdge;
    else if (pos.x() >= width() - kEdgeGrab)
        flags |= RightEdge;
    if (pos.y() <= kEdgeGrab)
        flags |= TopEdge;
    else if (pos.y() >= height() - kEdgeGrab)
        flags |= BottomEdge;
    return flags == 0 ? int(Interior) : flags;
}

Qt::CursorShape PipWindow::cursorForEdges(int flags)
{
    switch (flags) {
    case LeftEdge:
    case RightEdge: return Qt::SizeHorCursor;
    case TopEdge:
    case BottomEdge: return Qt::SizeVerCursor;
    case LeftEdge | TopEdge:
    case RightEdge | BottomEdge: return Qt::SizeFDiagCursor;
    case RightEdge | TopEdge:
    case LeftEdge | BottomEdge: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

void PipWindow::updateEdgeCursor(const QPoint &pos)
{
    const Qt::CursorShape shape = cursorForEdges(hitTest(pos));
    if (shape == m_edgeCursor)
        return;
    m_edgeCursor = shape;
    // Sent only when the shape changes; the window does not set the cursor itself.
    emit edgeCursorChanged(shape);
}

bool PipWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_content || watched != m_content)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        setFocus(Qt::OtherFocusReason);
        beginPress(mouse->globalPosition().toPoint());
        // Consumed, so the content does not get the press that starts a drag.
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        emit fullscreenRequested();
        return true;
    }
    case QEvent::MouseMove:
        if (!m_dragging)
            updateEdgeCursor(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()));
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// Every later move is measured from the point and geometry kept here, so rounding does not build
// up during a drag. The ratio is taken afresh from the current size. With the mouse grabbed, moves
// and the release come to the window instead of the content, even outside its bounds.
void PipWindow::beginPress(const QPoint &globalPos)
{
    m_pressPoint = globalPos;
    m_edgeFlags = hitTest(mapFromGlobal(globalPos));
    m_startGeometry = geometry();
    if (m_startGeometry.height() > 0)
        m_aspectRatio = double(m_startGeometry.width()) / double(m_startGeometry.height());
    m_dragging = true;
    grabMouse();
}

void PipWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->globalPosition().toPoint();
    if (m_edgeFlags == Interior)
        moveTo(pos);
    else
        resizeTo(pos);
    event->accept();
}

void PipWindow::moveTo(const QPoint &globalPos)
{
    QRect target = m_startGeometry.translated(globalPos - m_pressPoint);
    if (const QScreen *current = screen()) {
        // Enough of the window stays on the screen to grab it again.
        const QRect area = current->availableGeometry();
        // On an area from 0 to 1919 a window 480 wide may go from x = -384 to 1823, which leaves
        // about 96 pixels visible on either side. The top may not leave the area, and at least
        // about 48 pixels stay above its bottom.
        const int x = std::max(area.left() + kVisibleSideways - target.width(),
                               std::min(target.x(), area.right() - kVisibleSideways));
        const int y = std::max(area.top(), std::min(target.y(), area.bottom() - kVisibleAtBottom));
        target.moveTo(x, y);
    }
    setGeometry(target);
}

// Starting at 480 x 270, dragging the bottom edge down by 27 gives height 297 and so width 528;
// dragging the right edge by 48 gives the same size.
void PipWindow::resizeTo(const QPoint &globalPos)
{
    const QPoint delta = globalPos - m_pressPoint;
    const QRect &start = m_startGeometry;
    // The width drives; a corner follows the horizontal delta only.
    int width = 0;
    if (m_edgeFlags & (LeftEdge | RightEdge)) {
        width = (m_edgeFlags & RightEdge) ? start.width() + delta.x() : start.width() - delta.x();
    } else {
        const int height = (m_edgeFlags & BottomEdge) ? start.height() + delta.y() : start.height() - delta.y();
        width = qRound(height * m_aspectRatio);
    }
    width = std::max(width, kMinimumWidth);
    const int height = qRound(width / m_aspectRatio);
    // The edge opposite the dragged one stays put, so x and y are worked out after the width is
    // clamped. Growing from x = 100 and width 480 to 528 by the left edge gives x = 52.
    const int x = (m_edgeFlags & LeftEdge) ? start.x() + start.width() - width : start.x();
    const int y = (m_edgeFlags & TopEdge) ? start.y() + start.height() - height : start.y();
    setGeometry(x, y, width, height);
}

void PipWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_edgeFlags = 0;
    releaseMouse();
    // Snapping comes before saving, so the stored position is the snapped one.
    snapToScreenEdges();
    saveGeometryToSettings();
    event->accept();
}

// Moves the window without changing its size. A gap of 19 pixels on either side of an edge snaps,
// one of 20 does not. The right and bottom checks come last and win when opposite edges are both
// near.
void PipWindow::snapToScreenEdges()
{
    const QScreen *current = screen();
    if (!current)
        return;
    const QRect area = current->availableGeometry();
    QRect target = geometry();
    if (std::abs(target.left() - area.left()) < kSnapDistance)
        target.moveLeft(area.left());
    if (std::abs(target.right() - area.right()) < kSnapDistance)
        target.moveRight(area.right());
    if (std::abs(target.top() - area.top()) < kSnapDistance)
        target.moveTop(area.top());
    if (std::abs(target.bottom() - area.bottom()) < kSnapDistance)
        target.moveBottom(area.bottom());
    if (target != geometry())
        setGeometry(target);
}

void PipWindow::saveGeometryToSettings() const
{
    settings::holdParsedFile();
    QSettings settings;
    settings.setValue(windowkeys::kPipPos, pos());
    settings.setValue(windowkeys::kPipSize, size());
    settings::commit(settings);
}

void PipWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PipWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

void PipWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("pip close");
    // Ignoring the event keeps the window open until the owner answers closeRequested().
    event->ignore();
    emit closeRequested();
}

void PipWindow::showEvent(QShowEvent *event)
{
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("pip open");
    QWidget::showEvent(event);
}

} // namespace player
