#pragma once

#include <QPointer>
#include <QWidget>

#include "pages/live/playerforward.h"

namespace xui {

// The small readout just above the preview player's top right corner: while the
// stream connects or buffers, the buffer fill in percent; once it opened, the
// time it took to open. A thin gradient track under the text shows the fill.
class LatencyBadge : public QWidget {
    Q_OBJECT

public:
    LatencyBadge(QWidget *parent, QWidget *followed);

    bool isBufferingMode() const { return m_bufferingMode; }
    float percent() const { return m_percent; }
    qint64 latency() const { return m_latency; }
    // The text the badge paints: "37%" or "742 ms".
    QString text() const;

    void onPlaybackStateChanged(player::Player::PlaybackState state);
    void onBufferingPercent(float percent);
    void onOpenLatency(qint64 ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void present();
    void place();

    QPointer<QWidget> m_followed;
    bool m_bufferingMode = false;
    float m_percent = 0.0f;
    qint64 m_latency = -1;
};

} // namespace xui
