#pragma once

#include <QList>
#include <QPointer>

#include "player/engine/tracktypes.h"
#include "player/ui/cards/overlaycard.h"

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace xui {
class IconButton;
class TabBar;
} // namespace xui

namespace player {

class TrackRow;

// The card in which the user picks the audio and the subtitle track of the
// stream that plays: a header "Tracks", a tab per kind of track that the
// stream has, and one scrolling list of rows per tab, the subtitle list led by
// a "Disable" row. A click selects at once and the card stays open; it closes
// on its close button, Escape, a press outside it, or 10 s without activity.
class PlayerTrackOverlay : public OverlayCard {
    Q_OBJECT

public:
    static constexpr const char *kIdleTimerName = "idleTimer";

    explicit PlayerTrackOverlay(QWidget *parent = nullptr);

    // Rebuild the rows at once; while the card is up the tabs follow too.
    void setAudioTracks(const QList<player::AudioTrack> &tracks);
    void setSubtitleTracks(const QList<player::SubtitleTrack> &tracks);
    // Opens on page 0 (audio) or 1 (subtitles), or on the other page when the
    // stream has no tracks of the asked kind.
    void open(int page);
    void showPage(int page);
    void fitToSize(const QSize &available) override;

    QList<player::AudioTrack> audioTracks() const { return m_audioTracks; }
    QList<player::SubtitleTrack> subtitleTracks() const { return m_subtitleTracks; }
    int currentPage() const { return m_currentPage; }
    QList<int> pages() const { return m_pages; }
    TrackRow *selectedAudioRow() const { return m_selectedAudioRow; }
    TrackRow *selectedSubtitleRow() const { return m_selectedSubtitleRow; }

signals:
    void audioTrackSelected(int id);
    // -1 switches subtitles off.
    void subtitleTrackSelected(int id);

protected:
    void onShown() override;
    void onHidden() override;
    void onUserActivity() override;
    void onMetricsChanged() override;

    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    void retranslate();
    void rebuildTabs();
    // The rows of the audio list (true) or of the subtitle list.
    void rebuildRows(bool isAudio);
    QString trackLabel(const QString &name, const QString &title, int position) const;
    void selectTrack(int trackId, bool isAudio);
    void syncPageHeight(int page);
    void scrollToCurrentRow();
    void restartIdleTimer();
    TrackRow *addRow(QWidget *list, QVBoxLayout *layout, int trackId, bool isAudio, const QString &label,
                     bool selected);

    QList<player::AudioTrack> m_audioTracks;
    QList<player::SubtitleTrack> m_subtitleTracks;
    int m_currentPage = 0;
    QList<int> m_pages;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    xui::TabBar *m_tabBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_audioArea = nullptr;
    QScrollArea *m_subtitleArea = nullptr;
    QWidget *m_audioList = nullptr;
    QWidget *m_subtitleList = nullptr;
    QVBoxLayout *m_audioListLayout = nullptr;
    QVBoxLayout *m_subtitleListLayout = nullptr;
    QLabel *m_noAudioLabel = nullptr;
    QLabel *m_noSubtitlesLabel = nullptr;
    QPointer<TrackRow> m_selectedAudioRow;
    QPointer<TrackRow> m_selectedSubtitleRow;
    QTimer *m_idleTimer = nullptr;
};

} // namespace player
