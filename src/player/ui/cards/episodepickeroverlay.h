#pragma once

#include <optional>

#include <QList>
#include <QPointer>

#include "player/ui/cards/episodelist.h"
#include "player/ui/cards/episoderow.h"
#include "player/ui/cards/overlaycard.h"
#include "xui/fadingstack.h"

class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace xui {
class IconButton;
}

namespace player {

// The tall panel that slides in from the right edge of the player while a
// series episode plays: the episodes of one season, a header that steps
// between seasons, and a page with all seasons behind the header's title. It
// also answers the player's questions about the list: the episode before or
// after the playing one (within its season), and the season of an episode.
// It has no inactivity close: it stays until it is dismissed.
class EpisodePickerOverlay : public OverlayCard {
    Q_OBJECT

public:
    explicit EpisodePickerOverlay(QWidget *parent = nullptr);

    // An empty list clears the picker.
    void setSeasons(const QList<player::EpisodeSeason> &seasons);
    // Marks the playing episode; while the panel is up it moves to its season.
    void setCurrentEpisode(int episodeId);
    // Slides the panel in on the playing episode's season; nothing without seasons.
    void open();
    // Slides the panel out; it hides (and emits closed) when the slide ends.
    void dismiss() override;

    // The entry offset places from the playing episode in its own season, or
    // none: the list never crosses a season's edge.
    std::optional<player::EpisodeEntry> adjacentEpisode(int offset) const;
    // Its identifier, 0 when there is none.
    int adjacentEpisodeId(int offset) const;
    // The first season that holds the episode, -1 when none does.
    int seasonIndexOf(int episodeId) const;

    QList<player::EpisodeSeason> seasons() const { return m_seasons; }
    int seasonCount() const { return int(m_seasons.size()); }
    int currentSeasonIndex() const { return m_currentSeasonIndex; }
    int currentEpisodeId() const { return m_currentEpisodeId; }
    bool isOpen() const { return m_isOpen; }
    bool seasonsPageShown() const { return m_seasonsPageShown; }
    int topMargin() const { return m_topMargin; }
    int shownX() const { return m_shownX; }
    EpisodeRow *currentEpisodeRow() const { return m_currentEpisodeRow; }
    QPropertyAnimation *fadeAnimation() const { return m_stack->fadeAnimation(); }

signals:
    // The user picked an episode other than the playing one.
    void episodeSelected(int episodeId);
    // The panel was hidden.
    void closed();

protected:
    void onHidden() override;
    void onMetricsChanged() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildHeader(QVBoxLayout *layout);
    void retranslate();
    void updateHeader();
    void setCurrentSeason(int index);
    void togglePages();
    void showEpisodePage(bool fade);
    void rebuildEpisodeRows();
    void rebuildSeasonRows();
    void chooseEpisode(int episodeId);
    void place();
    QPoint hiddenPos() const;

    QList<player::EpisodeSeason> m_seasons;
    int m_currentSeasonIndex = 0;
    int m_currentEpisodeId = 0;
    double m_rowScale = 1.0;
    bool m_seasonsPageShown = false;
    bool m_isOpen = false;
    int m_topMargin = 12;
    int m_shownX = 0;
    xui::IconButton *m_prevButton = nullptr;
    QPushButton *m_titleButton = nullptr;
    xui::IconButton *m_nextButton = nullptr;
    xui::IconButton *m_closeButton = nullptr;
    xui::FadingStack *m_stack = nullptr;
    QScrollArea *m_episodesArea = nullptr;
    QWidget *m_episodesList = nullptr;
    QVBoxLayout *m_episodesLayout = nullptr;
    QScrollArea *m_seasonsArea = nullptr;
    QWidget *m_seasonsList = nullptr;
    QVBoxLayout *m_seasonsLayout = nullptr;
    QPointer<EpisodeRow> m_currentEpisodeRow;
    QPropertyAnimation *m_slideAnimation = nullptr;
};

} // namespace player
