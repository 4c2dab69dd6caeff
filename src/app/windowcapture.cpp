/*
 * Takes a picture of a window and works out where to save it. The ordinary grab comes first, then
 * the frame of each visible video is painted over it, clipped to the part that nothing else
 * covers, which is why overlays survive. The two path helpers only build strings: they create no
 * folder and write no file.
 */
#include "app/windowcapture.h"

#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include "player/engine/vlcvideowidget.h"

namespace app {

namespace {

constexpr char kFolderName[] = "/OmbrixPlayer";
constexpr char kFilePrefix[] = "/OmbrixPlayer_";
constexpr char kStampFormat[] = "yyyyMMdd_HHmmss";

QRect rectInWindow(const QWidget *widget, QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

QRegion uncoveredRegion(QWidget *widget, QWidget *window)
{
    // mapTo() needs the window to be an ancestor of the widget, so an unrelated pair ends here
    // with an empty region.
    if (!widget || !window || (widget != window && !window->isAncestorOf(widget)))
        return QRegion();
    QRegion region(rectInWindow(widget, window));
    // What the widget draws over itself, other than its own GL canvas.
    const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Hidden children cover nothing, and a child that is a window of its own is not stacked
        // inside this one.
        if (!child->isWindow() && child->isVisible() && !child->inherits("QOpenGLWidget"))
            region -= rectInWindow(child, window);
    }
    // Up the tree: each ancestor cuts the region to its own rectangle, and its
    // later children (stacked higher) cover what lies under them.
    for (QWidget *below = widget; below != window && below->parentWidget(); below = below->parentWidget()) {
        QWidget *parent = below->parentWidget();
        region &= rectInWindow(parent, window);
        const QObjectList &siblings = parent->children();
        // children() lists siblings from bottom to top, so only those after below can cover it: an
        // 800x600 video with a later bar 100 pixels high along its bottom keeps 800x500.
        for (qsizetype i = siblings.indexOf(below) + 1; i < siblings.size(); ++i) {
            auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
            if (sibling && !sibling->isWindow() && sibling->isVisible())
                region -= rectInWindow(sibling, window);
        }
    }
    return region;
}

QPixmap grabWindowWithVideo(QWidget *window)
{
    if (!window)
        return QPixmap();
    QPixmap picture = window->grab();
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        auto *video = dynamic_cast<player::VlcVideoWidget *>(widget);
        if (!video || !video->isVisible() || !video->hasOpenGl() || video->window() != window)
            continue;
        const QRegion uncovered = uncoveredRegion(video, window);
        if (uncovered.isEmpty())
            continue;
        const QImage frame = video->grabFrame();
        if (frame.isNull())
            continue;
        // Each clip replaces the one before. The frame is scaled to the widget's whole rectangle,
        // and the clip lets only the uncovered part through.
        painter.setClipRegion(uncovered);
        painter.drawImage(rectInWindow(video, window), frame);
    }
    return picture;
}

QString screenshotFolder(const QString &picturesLocation, const QString &desktopLocation)
{
    return (picturesLocation.isEmpty() ? desktopLocation : picturesLocation) + QLatin1String(kFolderName);
}

QString screenshotPath(const QString &folder, const QDateTime &moment)
{
    const QString stem = folder + QLatin1String(kFilePrefix) + moment.toString(QLatin1String(kStampFormat));
    QString path = stem + QLatin1String(".png");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.png").arg(n);
    return path;
}

} // namespace app
