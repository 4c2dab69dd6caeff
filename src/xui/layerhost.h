#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace xui {

class LayerWidget;

// The per-window stack of layers: a transparent cover over the whole window
// that dims it, swallows clicks outside the top layer, keeps it centred and
// fitted, and gives the focus back when the last layer closes. Only the top
// layer is visible. The host never owns its layers. A closed layer stays a
// hidden child of the host, so that opening it again does not restyle and
// re-lay out its whole tree (costly for a dialog with hundreds of widgets);
// every layer is let go, unowned, when the host itself goes away.
class LayerHost : public QWidget {
    Q_OBJECT

public:
    // A child of the window, registered as that top-level window's host.
    explicit LayerHost(QWidget *window);
    ~LayerHost() override;

    // The host registered for the widget's top-level window, or null.
    static LayerHost *hostFor(QWidget *widget);

    // Puts the layer on top and shows it; a layer already stacked is raised.
    void present(LayerWidget *layer);
    // Takes the layer off the stack and finishes it.
    void dismiss(LayerWidget *layer);
    // Makes a layer that is built ahead of its first opening a hidden child of the host
    // at once, as a closed layer is: built here, its tree is styled once, and the first
    // opening does not restyle it.
    void park(LayerWidget *layer);
    // Places a stacked layer again, for dialogs that change their size while shown.
    void repositionLayer(LayerWidget *layer);

    QList<LayerWidget *> layers() const { return m_layers; }
    LayerWidget *topLayer() const { return m_layers.isEmpty() ? nullptr : m_layers.last(); }
    double scrimOpacity() const { return m_scrimOpacity; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class LayerWidget;

    void placeLayer(LayerWidget *layer);
    void fitLayer(LayerWidget *layer);
    void updateScrim();
    void fitToWindow();
    // Hides the layer and takes it off the stack and out of the host's event filter.
    void detach(LayerWidget *layer);
    // Shows and focuses the new top layer, or gives the saved focus back.
    void restoreBelow();
    void hideWhenIdle();
    // A stacked layer is being destroyed without having been dismissed.
    void forgetLayer(LayerWidget *layer);

    QList<LayerWidget *> m_layers;
    QVariantAnimation *m_scrimAnimation = nullptr;
    double m_scrimOpacity = 0.0;
    double m_scrimTarget = 0.0;
    bool m_titleBarDimmed = false;
    QPointer<QWidget> m_savedFocus;
    QPointer<QWidget> m_window;
    // The registry key, kept apart from m_window so that the entry can be
    // removed even after the window object has gone.
    QWidget *m_registeredWindow = nullptr;
};

} // namespace xui
