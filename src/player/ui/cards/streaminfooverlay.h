#pragma once

#include <QString>

#include "player/engine/tracktypes.h"
#include "player/ui/cards/overlaycard.h"

class QLabel;
class QLineEdit;
class QGridLayout;
class QScrollArea;

namespace xui {
class IconButton;
}

namespace player {

// The card with the technical details of what plays: the kind of stream, its
// title and source URL, the formats of its first video and first audio track
// and the input statistics, with the playback state in a coloured label. The
// player feeds it snapshots while it is open; missing data shows "-". It has
// no timer of its own and stays until dismissed. When its content does not
// fit the card, it covers the whole area the player gives it and scrolls.
class StreamInfoOverlay : public OverlayCard {
    Q_OBJECT

public:
    // The eighteen rows: the left column, then the right one.
    enum Row : int {
        StreamType,
        Title,
        Resolution,
        AspectRatio,
        FrameRate,
        VideoCodec,
        AudioCodec,
        Channels,
        SampleRate,
        InputBitrate,
        DemuxBitrate,
        Buffer,
        DroppedFrames,
        DisplayedFrames,
        LostAudioBuffers,
        StreamHealth,
        Decoded,
        DataRead,
        RowCount
    };

    explicit StreamInfoOverlay(QWidget *parent = nullptr);

    // kind: 0 live, 1 movie, 2 episode, 3 timeshift. Drops the tracks and
    // statistics of the stream before.
    void setStream(int kind, const QString &title, const QString &url);
    // A player::Player::PlaybackState value; 0 for none.
    void setPlaybackState(int state);
    void setBufferingPercent(float percent);
    void setTrackDetails(const player::StreamTracks &tracks);
    void setStats(const player::StatsSnapshot &stats);
    // Back to no stream; the title, URL and state texts stay as they are.
    void reset();
    // Drops tracks and statistics; the stream type, title and URL stay.
    void clearDetails();
    void open();

    // 520 to 600 wide (times the scale), 294 to 320 high; the whole area when
    // the content is taller than that.
    void fitToSize(const QSize &available) override;

    int streamKind() const { return m_kind; }
    int playbackState() const { return m_state; }
    float bufferingPercent() const { return m_bufferingPercent; }
    bool coversWholeArea() const { return m_fullArea; }
    QLabel *captionLabel(Row row) const;
    QLabel *valueLabel(Row row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void onMetricsChanged() override;

private:
    void refreshStateLabel();
    void syncContentWidth();
    void setValueText(QLabel *label, const QString &text);
    void addRow(QGridLayout *grid, int row, QLabel **caption);
    void clearValues();
    void applyUrlStyle();
    void retranslateUi();
    void showUrl();

    QString streamKindName(int kind) const;
    QString playbackStateName(int state) const;
    QString stateText(int state, float percent) const;
    QString channelLayoutText(int channels) const;
    static QString formatBitrate(float value);
    static QString formatByteCount(qint64 bytes);

    int m_kind = 4;
    QString m_title;
    QString m_url;
    player::StreamTracks m_tracks;
    player::StatsSnapshot m_stats;
    bool m_fullArea = false;
    int m_state = 0;
    float m_bufferingPercent = 100.0f;
    QString m_stateColour;

    QWidget *m_content = nullptr;
    QWidget *m_leftColumn = nullptr;
    QWidget *m_rightColumn = nullptr;
    QScrollArea *m_scroll = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    QLineEdit *m_urlField = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_footerCaption = nullptr;
    QLabel *m_captions[RowCount] = {};
    QLabel *m_values[RowCount] = {};
};

} // namespace player
