#pragma once

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

#include "xui/layerhost.h"

namespace testsupport {

// A plain top-level window of the given size with the layer host that dialogs
// are presented on, shown and made active. Null (and nothing left behind) when
// the window never became active. The caller owns the window.
inline QWidget *showLayerWindow(const QSize &size, xui::LayerHost **host = nullptr)
{
    auto *window = new QWidget;
    window->resize(size);
    auto *layers = new xui::LayerHost(window);
    if (host)
        *host = layers;
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window)) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace testsupport
