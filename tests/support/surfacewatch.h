#pragma once

#include <QEvent>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>

namespace testsupport {

// Counts what happens to the native surface of one QWindow from its construction
// on. On X11 a surface destroyed and made again under a shown window is a stretch
// of black frames where the window was.
class SurfaceWatch : public QObject {
public:
    explicit SurfaceWatch(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    int created = 0;
    int destroyed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::PlatformSurface) {
            if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceCreated)
                ++created;
            else
                ++destroyed;
        }
        return false;
    }

private:
    QPointer<QWindow> m_window;
};

} // namespace testsupport
