/*
 * Stacks cards over one top-level window and paints the scrim and ring behind them. present() puts
 * a layer at the end of m_layers, hides the one before it, then fits, shows and focuses it;
 * dismiss() and forgetLayer() take a layer off and hand view and focus to what lies below. After
 * every such change updateScrim() derives the dimming from the new top layer and its animation
 * drives m_scrimOpacity, which paintEvent() reads. The host hides itself once the stack is empty
 * and that opacity is back at zero.
 */
#include "xui/layerhost.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include "platform/platform.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/layerwidget.h"

namespace xui {

namespace {

// Both sides together: in a host 800 wide the width worked out for a layer is at most 768.
constexpr int kWindowMargin = 32;
constexpr int kEdgeInset = 16;
// The card's corner radius of 12 plus the growth of 2, so that the two curves run in parallel.
constexpr int kRingRadius = 14;
constexpr int kRingGrowth = 2;

// One host per top-level window.
QHash<QWidget *, LayerHost *> &registry()
{
    static QHash<QWidget *, LayerHost *> hosts;
    return hosts;
}

// isAncestorOf() is false for the widget itself, hence the separate comparison; the focus is often
// on a field deep inside the layer.
bool holdsFocus(const QWidget *layer)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == layer || layer->isAncestorOf(focus));
}

// A layer that was covered remembers its last focused child and gets it back; with none, the layer
// itself takes the focus so that its key handling works.
void focusInto(QWidget *layer)
{
    QWidget *target = layer->focusWidget();
    (target ? target : layer)->setFocus(Qt::OtherFocusReason);
}

} // namespace

LayerHost::LayerHost(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("LayerHost"));
    setAttribute(Qt::WA_NoSystemBackground);
    // The host must be able to take the focus itself: dismiss() and forgetLayer() move it here
    // before they hide a focused layer.
    setFocusPolicy(Qt::StrongFocus);
    hide();
    if (window) {
        window->installEventFilter(this);
        setGeometry(window->rect());
        // hostFor() searches by top-level window, so the entry uses that one even when the parent
        // given is a widget further down.
        m_window = window->window();
        m_registeredWindow = m_window;
        registry().insert(m_registeredWindow, this);
    }
    theme::onAppearanceChanged(this, [this] { update(); });
}

LayerHost::~LayerHost()
{
    // Removes only its own entry: a host registered later for the same window has replaced it and
    // must stay. The key is only compared here, so it may point to a window already gone.
    if (m_registeredWindow && registry().value(m_registeredWindow) == this)
        registry().remove(m_registeredWindow);
    // The layers belong to their creators, often as locals around exec(): they
    // leave with the host instead of being deleted as its children, and a
    // running exec() returns, since nothing could answer it any more.
    // Closed layers still parked here go the same way.
    QList<LayerWidget *> layers = m_layers;
    for (LayerWidget *parked : findChildren<LayerWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!layers.contains(parked))
            layers.append(parked);
    }
    m_layers.clear();
    for (LayerWidget *layer : layers) {
        layer->removeEventFilter(this);
        layer->QWidget::setVisible(false);
        // QWidget's destructor deletes the children it still has, so each layer must be without a
        // parent before this destructor ends.
        layer->setParent(nullptr);
        layer->m_opacity = 0.0;
        layer->m_host = nullptr;
        // abandonExec() reads m_closing to choose between the result given to done() and 0, so the
        // flag is reset only afterwards.
        layer->abandonExec();
        layer->m_closing = false;
    }
}

LayerHost *LayerHost::hostFor(QWidget *widget)
{
    if (!widget)
        return nullptr;
    return registry().value(widget->window());
}

void LayerHost::present(LayerWidget *layer)
{
    if (!layer)
        return;
    if (m_layers.contains(layer)) {
        layer->raise();
        return;
    }
    // Only the first layer saves the focus. For a later one the focus lies within the stack, and
    // restoreBelow() finds it through the layer below.
    if (m_layers.isEmpty())
        m_savedFocus = QApplication::focusWidget();
    // Reparenting clears a hidden layer's focus child, which its builder may
    // have chosen (the field of a prompt): keep it for step 10 below.
    const QPointer<QWidget> chosenFocus = layer->focusWidget();
    // The layer must know where it is stacked, whoever presented it, or its
    // done() could not take it off this stack.
    layer->m_host = this;
    if (layer->parentWidget() != this)
        layer->setParent(this);
    // From here on a change in the layer's own size places it again through eventFilter();
    // detach() ends this.
    layer->installEventFilter(this);
    // Must come before the append, while last() is still the layer being covered. That layer stays
    // on the stack.
    if (!m_layers.isEmpty())
        m_layers.last()->QWidget::setVisible(false);
    m_layers.append(layer);
    layer->m_userMoved = false;

    // The host takes the window's size first, because fitLayer() measures against the host's width
    // and height.
    fitToWindow();
    fitLayer(layer);
    raise();
    show();
    layer->QWidget::setVisible(true);
    layer->raise();
    updateScrim();
    layer->setLayerOpacity(1.0);
    if (chosenFocus && chosenFocus != layer && layer->isAncestorOf(chosenFocus))
        chosenFocus->setFocus(Qt::OtherFocusReason);
    else
        focusInto(layer);
}

// finish() comes last because its slots may open another layer or delete this one: by then stack,
// focus and scrim are settled, and the layer is not touched again.
void LayerHost::dismiss(LayerWidget *layer)
{
    if (!layer)
        return;
    if (!m_layers.contains(layer)) {
        layer->finish();
        return;
    }
    // Hiding a widget that has the focus makes Qt look for another to take it, so the host takes
    // it beforehand.
    if (holdsFocus(layer))
        setFocus(Qt::OtherFocusReason);
    layer->setLayerOpacity(0.0);
    detach(layer);
    restoreBelow();
    updateScrim();
    hideWhenIdle();
    layer->finish();
}

// Leaves stack, focus and scrim alone, so it can be called while other layers are open.
void LayerHost::park(LayerWidget *layer)
{
    if (!layer || layer->parentWidget() == this || m_layers.contains(layer))
        return;
    layer->setParent(this);
    layer->QWidget::setVisible(false);
}

// Called from the layer's destructor, so unlike dismiss() it does not call finish() and sends no
// signals. If the layer was covered, the top one stays as it is.
void LayerHost::forgetLayer(LayerWidget *layer)
{
    // Read before detach(), which changes what topLayer() returns.
    const bool wasTop = topLayer() == layer;
    if (holdsFocus(layer))
        setFocus(Qt::OtherFocusReason);
    layer->m_opacity = 0.0;
    detach(layer);
    if (wasTop)
        restoreBelow();
    updateScrim();
    hideWhenIdle();
}

void LayerHost::detach(LayerWidget *layer)
{
    m_layers.removeAll(layer);
    layer->QWidget::setVisible(false);
    layer->removeEventFilter(this);
}

void LayerHost::restoreBelow()
{
    if (LayerWidget *top = topLayer()) {
        top->QWidget::setVisible(true);
        top->raise();
        focusInto(top);
        return;
    }
    // The pointer is null if the widget was destroyed while layers were open; then no focus is
    // given back.
    if (m_savedFocus)
        m_savedFocus->setFocus(Qt::OtherFocusReason);
}

// Needed for a layer that does not dim: updateScrim() then returns without starting the animation,
// so its finished handler never gets to hide the host.
void LayerHost::hideWhenIdle()
{
    if (m_layers.isEmpty() && m_scrimOpacity <= 0.0)
        hide();
}

void LayerHost::repositionLayer(LayerWidget *layer)
{
    if (layer && m_layers.contains(layer))
        placeLayer(layer);
}

void LayerHost::fitToWindow()
{
    if (QWidget *parent = parentWidget())
        setGeometry(parent->rect());
}

// Width is settled first, since the height of wrapped text depends on it. With a hint of 600 by
// 300 in a host of 500 by 400, the width becomes 468; if the text needs 360 at that width, the
// height becomes 360, within the limit of 368.
void LayerHost::fitLayer(LayerWidget *layer)
{
    if (!layer)
        return;
    const QSize hint = layer->sizeHint();
    int w = hint.width();
    const int maxWidth = layer->maximumWidth();
    if (maxWidth > 0 && maxWidth < QWIDGETSIZE_MAX)
        w = qMin(w, maxWidth);
    w = qMax(w, layer->minimumWidth());
    w = qMin(w, qMax(0, width() - kWindowMargin));
    int h = qMax(hint.height(), layer->minimumHeight());
    // Wrapped text needs more height at the width chosen than the plain hint says.
    if (layer->hasHeightForWidth())
        h = qMax(h, layer->heightForWidth(w));
    h = qMin(h, qMax(0, height() - kWindowMargin));
    layer->resize(w, h);
    placeLayer(layer);
}

// Centres a layer until the user drags it: 400 wide in a host of 800, it gets x = 200. With little
// or negative free space it starts at 16, so its top left corner stays in view. A dragged layer
// keeps its place but is held inside the host: at x = 450 it moves back to 400. The qMax keeps the
// upper bound from falling below the lower one.
void LayerHost::placeLayer(LayerWidget *layer)
{
    if (!layer)
        return;
    const int freeWidth = width() - layer->width();
    const int freeHeight = height() - layer->height();
    QPoint target;
    if (!layer->m_userMoved) {
        target.setX(freeWidth > kWindowMargin + 1 ? freeWidth / 2 : kEdgeInset);
        target.setY(freeHeight > kWindowMargin + 1 ? freeHeight / 2 : kEdgeInset);
    } else {
        target.setX(qBound(0, layer->x(), qMax(freeWidth, 0)));
        target.setY(qBound(0, layer->y(), qMax(freeHeight, 0)));
    }
    layer->move(target);
}

void LayerHost::updateScrim()
{
    const LayerWidget *top = topLayer();
    const double target = top && top->m_dimsBackground ? 1.0 : 0.0;
    // The title bar darkens at once, but brightens only in the finished handler, when the stack is
    // empty and the scrim has gone.
    if (target > 0.0 && !m_titleBarDimmed) {
        m_titleBarDimmed = true;
        if (QWidget *w = window())
            platform::setTitleBarDimmed(w, true);
    }
    if (!m_scrimAnimation) {
        m_scrimAnimation = new QVariantAnimation(this);
        connect(m_scrimAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_scrimOpacity = value.toReal();
            update();
        });
        connect(m_scrimAnimation, &QAbstractAnimation::finished, this, [this] {
            // The animation also finishes after dimming, or at zero under a layer that does not
            // dim; in both cases the host has to stay.
            if (!m_layers.isEmpty() || m_scrimOpacity > 0.0)
                return;
            if (m_titleBarDimmed) {
                m_titleBarDimmed = false;
                if (QWidget *w = window())
                    platform::setTitleBarDimmed(w, false);
            }
            hide();
        });
    }
    // qFuzzyCompare() is unreliable against zero, so 1.0 is added to both sides and 0 and 1 are
    // compared as 1 and 2.
    if (qFuzzyCompare(1.0 + m_scrimTarget, 1.0 + target) && m_scrimAnimation->state() != QAbstractAnimation::Running)
        return;
    m_scrimTarget = target;
    m_scrimAnimation->stop();
    m_scrimAnimation->setStartValue(m_scrimOpacity);
    m_scrimAnimation->setEndValue(target);
    // No fade: the scrim comes and goes within this call.
    m_scrimAnimation->setDuration(0);
    m_scrimAnimation->setEasingCurve(target > 0.0 ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    startAnimation(m_scrimAnimation);
}

// Only observes; the resize still reaches its target. A new window size resizes the host, whose
// resizeEvent() refits the layers, while a layer's own resize just places it, as fitting would
// override the size it chose.
bool LayerHost::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == parentWidget())
            fitToWindow();
        else if (auto *layer = qobject_cast<LayerWidget *>(watched))
            placeLayer(layer);
    }
    return QWidget::eventFilter(watched, event);
}

void LayerHost::mousePressEvent(QMouseEvent *event)
{
    // The scrim swallows every press, whether or not it dismisses the layer.
    event->accept();
    LayerWidget *top = topLayer();
    // Deferred so that the layer closes after this handler has returned. With top as the context,
    // the call is dropped if the layer is destroyed first.
    if (top && top->dismissOnScrimClick())
        QTimer::singleShot(0, top, [top] { top->done(0); });
}

// A layer handles Escape itself; this covers the time when the host has the focus.
void LayerHost::keyPressEvent(QKeyEvent *event)
{
    LayerWidget *top = topLayer();
    if (event->key() == Qt::Key_Escape && top) {
        QTimer::singleShot(0, top, [top] { top->done(0); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LayerHost::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (m_scrimOpacity > 0.0) {
        QColor scrim = theme::parseColor(theme::current()->scrim);
        // Scales the theme's own alpha: 0.5 at an opacity of 0.4 gives 0.2.
        scrim.setAlphaF(scrim.alphaF() * m_scrimOpacity);
        painter.fillRect(event->rect(), scrim);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(theme::current()->border));
    for (const LayerWidget *layer : std::as_const(m_layers)) {
        if (layer->isHidden())
            continue;
        painter.setOpacity(layer->m_opacity);
        // The host draws the ring because a widget cannot paint outside its own rectangle. A layer
        // of 100 by 50 at (10, 10) gets a shape of 104 by 54 at (8, 8), and the card covers all
        // but its rim.
        const QRect ring = layer->geometry().adjusted(-kRingGrowth, -kRingGrowth, kRingGrowth, kRingGrowth);
        painter.drawRoundedRect(QRectF(ring), kRingRadius, kRingRadius);
    }
    painter.setOpacity(1.0);
}

void LayerHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Covered layers are refitted too, since restoreBelow() shows them again without measuring.
    for (LayerWidget *layer : std::as_const(m_layers))
        fitLayer(layer);
}

} // namespace xui
