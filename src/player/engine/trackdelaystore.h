#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace player {

// The audio and subtitle delays the user chose per stream, for this run of the program
// only. A stream is keyed by its URL exactly as played. GUI thread only.
class TrackDelayStore : public QObject {
    Q_OBJECT
public:
    static TrackDelayStore *instance();

    int audioDelayMs(const QString &key) const;
    int subtitleDelayMs(const QString &key) const;
    void setAudioDelayMs(const QString &key, int ms);
    void setSubtitleDelayMs(const QString &key, int ms);
    // Forgets both delays of one stream.
    void clear(const QString &key);
    // Forgets every stream's delays, silently.
    void clearAll();

signals:
    void changed(const QString &key);

private:
    struct Delays {
        int audioMs = 0;
        int subtitleMs = 0;
    };

    TrackDelayStore() = default;
    void setDelay(const QString &key, int Delays::*field, int ms);

    QHash<QString, Delays> m_delays;
};

} // namespace player
