#pragma once

#include <atomic>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include "media/workerthreads.h"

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
    // The flag cancel() sets. Whoever starts the worker keeps a copy and sets it
    // instead of touching the worker again, which deletes itself on its thread.
    CancelToken cancelToken() const { return m_token; }

    // Limits the protocols FFmpeg may open (FFmpeg's comma-separated
    // "protocol_whitelist", e.g. kNetworkProtocols); empty, the default, leaves
    // FFmpeg's own. Set before run().
    void setProtocolWhitelist(const QByteArray &protocols) { m_protocols = protocols; }
    QByteArray protocolWhitelist() const { return m_protocols; }

    // Where the scenes of a span are taken: one in the middle of each of
    // `count` equal slices, on a whole second when a slice is a second or
    // longer, so that no two scenes read the same time.
    static QList<qint64> plannedPositions(qint64 spanMs, int count);

public slots:
    // Virtual so that tests can stand in a worker of their own.
    virtual void run();

signals:
    void started(int count, qlonglong durationMs);
    void frameReady(int index, qlonglong positionMs, QImage image);
    void frameFailed(int index, qlonglong positionMs);
    void finished(int okCount, int total);

private:
    const QString m_url;
    const int m_count;
    const int m_maxWidth;
    QByteArray m_protocols;
    const CancelToken m_token = std::make_shared<std::atomic_int>(0);
    std::atomic_int &m_cancelled = *m_token;
};

} // namespace media
