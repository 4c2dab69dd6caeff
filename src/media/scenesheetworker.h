#pragma once

#include <atomic>

#include <QImage>
#include <QObject>
#include <QString>

namespace media {

// Decodes `count` stills spread over a movie or episode, one signal per picture
// as soon as it is ready. Meant to be moved to a thread of its own; run() is
// called once there, and finished() is always its last signal.
class SceneSheetWorker : public QObject {
    Q_OBJECT

public:
    SceneSheetWorker(const QString &url, int count, int maxWidth, QObject *parent = nullptr);

    // Any thread, any time: blocking FFmpeg input gives up soon after.
    void cancel();

public slots:
    void run();

signals:
    void started(int count, qlonglong durationMs);
    void frameReady(int index, qlonglong positionMs, QImage image);
    void frameFailed(int index, qlonglong positionMs);
    void finished(int okCount, int total);

private:
    const QString m_url;
    const int m_count;
    const int m_maxWidth;
    std::atomic_int m_cancelled{0};
};

} // namespace media
