#pragma once

#include <functional>

#include <QFrame>
#include <QMetaObject>
#include <QString>

#include "records/series.h"

class QLabel;
class QTimer;

namespace xui {

class Badge;
class NowPlayingIndicator;
class Text;
class WatchProgressChip;

// One episode of a series as a clickable card: a 160 × 90 still with the
// episode code, then the title, a line of facts and two lines of plot. It
// shows the record and reports clicks; the owner marks the playing episode
// and hands it the stored watch progress.
class DetailEpisodeCard : public QFrame {
    Q_OBJECT

public:
    // The still is the episode's movie_image, else fallbackImageUrl, from the
    // image cache as a thumb; a placeholder stands in until it arrives.
    DetailEpisodeCard(const xtreamcodes::Episode &episode, const QString &fallbackImageUrl, QWidget *parent = nullptr);
    ~DetailEpisodeCard() override;

    // The episode's id, 0 when the record has none.
    int episodeId() const { return m_episodeId; }
    const xtreamcodes::Episode &episode() const { return m_episode; }

    // Runs on a left click inside the card; a second click within a second of
    // a delivered one is swallowed. Replaces an earlier action.
    void setOnClicked(std::function<void()> handler);
    // Shows the equaliser bars (moving while active) and the accent look.
    void setPlaying(bool playing, bool active);
    // Shows the progress chip at the top-right corner when both are above 0.
    void setWatchProgress(qint64 positionSecs, qint64 durationSecs);
    // Elides the texts for the width; 0 or less means the card's own width.
    void relayoutText(int width);
    void retranslate();

    bool isPlaying() const { return m_playing; }
    bool isPlayingActive() const { return m_playingActive; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    QString thumbnailUrl() const { return m_thumbnailUrl; }
    bool thumbnailLoaded() const { return m_thumbnailLoaded; }
    QString titleText() const { return m_titleText; }
    QString metaText() const { return m_metaText; }
    QString plotText() const { return m_plotText; }

    QLabel *thumbnail() const { return m_thumbnail; }
    Badge *codeBadge() const { return m_codeBadge; }
    NowPlayingIndicator *playingIndicator() const { return m_playingIndicator; }
    WatchProgressChip *progressChip() const { return m_progressChip; }
    Text *titleLabel() const { return m_titleLabel; }
    Text *metaLabel() const { return m_metaLabel; }
    Text *plotLabel() const { return m_plotLabel; }
    // Single shot, one second; while it runs clicks are swallowed.

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTexts();
    void elideTexts(int width);
    void elideTitle(int width);
    void elidePlot(int width);
    void elideMeta(int width);
    void placeProgressChip();
    void showPlaceholderThumbnail();
    void applyThumbnail(const QImage &image);
    void onImageReady(const QString &requestedUrl, const QString &url);

    QLabel *m_thumbnail = nullptr;
    Badge *m_codeBadge = nullptr;
    NowPlayingIndicator *m_playingIndicator = nullptr;
    WatchProgressChip *m_progressChip = nullptr;
    Text *m_titleLabel = nullptr;
    Text *m_metaLabel = nullptr;
    Text *m_plotLabel = nullptr;
    int m_episodeId = 0;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_clickGuard = false;
    bool m_playing = false;
    bool m_playingActive = false;
    QString m_thumbnailUrl;
    QString m_titleText;
    QString m_metaText;
    QString m_plotText;
    std::function<void()> m_onClicked;
    xtreamcodes::Episode m_episode;
    QMetaObject::Connection m_imageConnection;
    bool m_thumbnailLoaded = false;
    QTimer *m_clickGuardTimer = nullptr;
};

} // namespace xui
