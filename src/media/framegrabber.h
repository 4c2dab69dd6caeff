#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace media {

// One still picture of a grab; image is RGBA8888 and null when ok is false.
struct GrabbedFrame {
    bool ok = false;
    QString error;
    QImage image;
};

// Decodes one picture of the best video stream for each position (ms counted
// from the stream's start), scaled down to maxWidth (0 or less: no limit).
// Returns one entry per position, in the order asked. Blocking, any thread.
QList<GrabbedFrame> grabFrames(const QString &url, const QList<qint64> &positionsMs, int maxWidth);
GrabbedFrame grabFrame(const QString &url, qint64 positionMs, int maxWidth);

} // namespace media
