/*
 * Runs a dialog from opening to result and draws its card. exec() and show() hand the layer to the
 * host, which stacks it; accept(), reject() and Escape lead to done(), which goes through the
 * host's dismiss() if the layer is stacked and ends in finish(), where the signals are sent and a
 * waiting exec() is released. m_closing stays set from done() to the end of finish(), so a second
 * close in between has no effect. The ring around the card belongs to the host, so moves, resizes
 * and opacity changes ask the host to repaint.
 */
#include "xui/layerwidget.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/layerhost.h"

namespace xui {

struct LayerWidget::ExecState {
    QEventLoop loop;
    // Set when the layer ended before or while the loop ran; the loop's own
    // exit code is lost when exit() comes before exec().
    bool ended = false;
    int result = 0;
};

namespace {

constexpr int kCardRadius = 12;
// Has to cover the ring growth used by the host's painting; with less, a dragged layer would leave
// traces of its ring behind.
constexpr int kLayerWidgetRingGrowth = 2;

} // namespace

LayerWidget::LayerWidget(QWidget *anchor)
    : QWidget(nullptr)
    , m_anchor(anchor)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    theme::onAppearanceChanged(this, [this] {
        repaintHost();
        update();
    });
}

LayerWidget::~LayerWidget()
{
    abandonExec();
    // A layer must never leave its scrim behind: one destroyed while stacked
    // closes like a dismissal, without its signals.
    if (LayerHost *stackedOn = m_host.data(); stackedOn && stackedOn->m_layers.contains(this))
        stackedOn->forgetLayer(this);
}

int LayerWidget::exec()
{
    if (m_exec) {
        qWarning("LayerWidget::exec: the layer is already running");
        return 0;
    }
    LayerHost *layerHost = host();
    if (!layerHost)
        return 0;
    m_result = 0;
    m_closing = false;

    ExecState state;
    // Points into this call's stack frame, so finish() and abandonExec() clear it when they end
    // the loop. It is set before present(), so that a done() during the presentation already finds
    // it.
    m_exec = &state;
    // A layer already open through show() is not presented again, only waited for.
    if (!isStacked())
        layerHost->present(this);
    // The layer may be deleted while the loop runs. After that only locals are used, and m_exec is
    // cleared only if the layer still exists.
    QPointer<LayerWidget> self(this);
    const int code = state.ended ? state.result : state.loop.exec(QEventLoop::DialogExec);
    if (self)
        m_exec = nullptr;
    return code;
}

// If a finished() slot deletes the layer after done(1), m_closing is still set and exec() returns
// 1; deleted without any done(), it returns 0.
void LayerWidget::abandonExec()
{
    if (!m_exec)
        return;
    ExecState *state = m_exec;
    m_exec = nullptr;
    state->ended = true;
    state->result = m_closing ? m_result : 0;
    state->loop.exit(state->result);
}

// Showing an unstacked layer goes through present(), which calls QWidget::setVisible() itself.
// Hiding is not redirected: a hidden layer stays on the stack until done().
void LayerWidget::setVisible(bool visible)
{
    if (visible) {
        LayerHost *layerHost = host();
        if (layerHost && !isStacked()) {
            layerHost->present(this);
            return;
        }
    }
    QWidget::setVisible(visible);
}

void LayerWidget::setBackgroundToken(const char *(*token)())
{
    m_backgroundToken = token;
    update();
}

void LayerWidget::setDimsBackground(bool dims)
{
    if (dims == m_dimsBackground)
        return;
    m_dimsBackground = dims;
    repaintHost();
}

// m_host turns null when the host is destroyed, and the next call searches again, from the anchor
// if it still exists, otherwise from the parent.
LayerHost *LayerWidget::host()
{
    if (m_host)
        return m_host;
    QWidget *from = m_anchor ? m_anchor.data() : parentWidget();
    if (LayerHost *found = LayerHost::hostFor(from))
        m_host = found;
    return m_host;
}

bool LayerWidget::isStacked() const
{
    return m_host && m_host->m_layers.contains(const_cast<LayerWidget *>(this));
}

// Any slot may delete the layer, so the result is copied first and self is checked after the
// signals. exec() is released last, so it returns after the slots have run.
void LayerWidget::finish()
{
    const QPointer<LayerWidget> self(this);
    const int result = m_result;
    emit finished(result);
    if (!self)
        return;
    // Only 1 counts as accepted: done(2) sends finished(2) and then rejected().
    if (result == 1)
        emit accepted();
    else
        emit rejected();
    if (!self)
        return;
    if (m_exec) {
        ExecState *state = m_exec;
        m_exec = nullptr;
        state->ended = true;
        state->result = result;
        state->loop.exit(result);
    }
    // Cleared only now, so that a done() called from one of the slots above is ignored.
    m_closing = false;
}

void LayerWidget::setLayerOpacity(double opacity)
{
    m_opacity = opacity;
    repaintHost();
}

bool LayerWidget::dismissOnScrimClick() const
{
    return false;
}

void LayerWidget::done(int result)
{
    if (m_closing)
        return;
    // Stored before dismiss(), because finish() reads it from there.
    m_result = result;
    m_closing = true;
    if (isStacked()) {
        m_host->dismiss(this);
        return;
    }
    QWidget::setVisible(false);
    finish();
}

void LayerWidget::accept()
{
    done(1);
}

void LayerWidget::reject()
{
    done(0);
}

void LayerWidget::repaintHost()
{
    if (m_host)
        m_host->update();
}

void LayerWidget::repaintHostAround(const QRect &rect)
{
    if (m_host)
        m_host->update(rect.adjusted(-kLayerWidgetRingGrowth, -kLayerWidgetRingGrowth, kLayerWidgetRingGrowth,
                                     kLayerWidgetRingGrowth));
}

void LayerWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragHandle
        && m_dragHandle->geometry().contains(event->position().toPoint())) {
        m_dragging = true;
        // Global coordinates, because positions relative to the layer would shift as the layer
        // follows the mouse.
        m_pressPosition = event->globalPosition().toPoint();
        m_startPosition = pos();
        repaintHostAround(geometry());
    }
    // A press on a layer never counts as a press on the scrim behind it.
    event->accept();
}

void LayerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        m_dragging = false;
        repaintHostAround(geometry());
    }
    QWidget::mouseReleaseEvent(event);
}

void LayerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // Computed from the start of the drag, so rounding and clamping do not add up. A layer at
        // (100, 80), pressed at (500, 300) and dragged to (530, 290), goes to (130, 70), then is
        // held inside the parent.
        QPoint target = m_startPosition + (event->globalPosition().toPoint() - m_pressPosition);
        if (const QWidget *parent = parentWidget()) {
            target.setX(qBound(0, target.x(), qMax(0, parent->width() - width())));
            target.setY(qBound(0, target.y(), qMax(0, parent->height() - height())));
        }
        move(target);
        // Tells placeLayer() to keep this position instead of centring the layer again.
        m_userMoved = true;
    }
    QWidget::mouseMoveEvent(event);
}

void LayerWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        done(0);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QList<QPushButton *> buttons = findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                // The click may close or even delete this layer, so no member is used after it.
                button->click();
                event->accept();
                return;
            }
        }
        break;
    }
    default: break;
    }
    QWidget::keyPressEvent(event);
}

void LayerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const char *colour = m_backgroundToken ? m_backgroundToken() : theme::current()->windowBg;
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(colour));
    painter.drawRoundedRect(QRectF(rect()), kCardRadius, kCardRadius);
}

void LayerWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_host)
        return;
    // The host must repaint both places: the old one to erase the ring, the new one to draw it.
    repaintHostAround(QRect(event->oldPos(), size()));
    repaintHostAround(geometry());
}

void LayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    repaintHost();
}

bool LayerWidget::focusNextPrevChild(bool next)
{
    QWidget *start = focusWidget();
    if (!start)
        start = this;
    QWidget *candidate = start;
    // The focus chain is a ring through the whole window, so the walk passes widgets outside the
    // layer, which are skipped, and stops at the latest when it is back at its start.
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == start)
            break;
        if (candidate != this && isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // Tab never leaves the layer for the widgets behind the scrim.
    return true;
}

} // namespace xui
