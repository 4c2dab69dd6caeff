#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace xui {

class LayerHost;

// The base of every dialog: a card shown inside its window, above a scrim, by
// the window's LayerHost instead of as a window of its own. Run it modally with
// exec() (a nested event loop, result 1 accepted, 0 rejected) or show it
// non-modally with show(); either way done() ends it, emitting finished(result)
// and then accepted() or rejected().
//
// Layers are built without a parent and belong to their creator, often as a
// local object around exec(). While presented the host is their parent; it
// never deletes them. A layer whose window has no host is not shown by exec(),
// which returns 0 at once.
class LayerWidget : public QWidget {
    Q_OBJECT

public:
    // The anchor's window decides the host; without an anchor, the parent's.
    explicit LayerWidget(QWidget *anchor = nullptr);
    ~LayerWidget() override;

    // Presents the layer and waits in a nested event loop until it is done.
    // Returns 0 at once without a host. A layer deleted while its exec() runs
    // ends the loop: exec() then returns the result already given to done(),
    // or 0 when there was none.
    int exec();

    void setVisible(bool visible) override;

    // The theme colour of the card; null gives the theme's windowBg.
    void setBackgroundToken(const char *(*token)());
    // Whether the window is dimmed while this layer is on top.
    void setDimsBackground(bool dims);
    bool dimsBackground() const { return m_dimsBackground; }

    // The host of the anchor's window, looked up until one is found.
    LayerHost *host();
    // Whether the layer is on its host's stack: open, shown or covered by a
    // later layer. A closed layer stays a hidden child of the host.
    bool isStacked() const;

    // Emits finished(result), then accepted() or rejected(), then ends a
    // running exec() with the result.
    void finish();

    void setLayerOpacity(double opacity);
    double layerOpacity() const { return m_opacity; }

    int result() const { return m_result; }
    bool userMoved() const { return m_userMoved; }

    // Whether a press on the scrim rejects this layer while it is on top.
    virtual bool dismissOnScrimClick() const;

public slots:
    virtual void done(int result);
    void accept();
    void reject();

signals:
    void finished(int result);
    void accepted();
    void rejected();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    // A direct child (as a rule the dialog's header) by which the user drags the layer.
    QWidget *m_dragHandle = nullptr;

private:
    friend class LayerHost;

    // The state of a running exec(), on that call's stack.
    struct ExecState;

    void repaintHost();
    void repaintHostAround(const QRect &rect);
    // Ends a running exec() without signals: the layer is going away or has
    // lost its host. The result is the one given to done(), else 0.
    void abandonExec();

    // Guarded: a host destroyed before its layers must not leave them pointing at it.
    QPointer<LayerHost> m_host;
    QPointer<QWidget> m_anchor;
    ExecState *m_exec = nullptr;
    int m_result = 0;
    bool m_dimsBackground = true;
    bool m_closing = false;
    double m_opacity = 0.0;
    const char *(*m_backgroundToken)() = nullptr;
    bool m_dragging = false;
    bool m_userMoved = false;
    QPoint m_pressPosition;
    QPoint m_startPosition;
};

} // namespace xui
