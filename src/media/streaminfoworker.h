#pragma once

#include <atomic>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "media/workerthreads.h"

struct AVFormatContext;

namespace media {

// Opens a stream with FFmpeg and writes what it learns into a plain-text report
// for the stream-information dialog. Meant to be moved to a thread of its own;
// run() is called once there and emits ready() exactly once.
class StreamInfoWorker : public QObject {
    Q_OBJECT

public:
    explicit StreamInfoWorker(const QString &url, QObject *parent = nullptr);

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

    // The report of an opened input; url is shown only in its redacted form.
    static QString buildReport(const AVFormatContext *context, const QString &url);

public slots:
    // Virtual so that tests can stand in a worker of their own.
    virtual void run();

signals:
    void ready(const QString &report, bool ok);

private:
    const QString m_url;
    QByteArray m_protocols;
    const CancelToken m_token = std::make_shared<std::atomic_int>(0);
    std::atomic_int &m_cancelled = *m_token;
};

} // namespace media
