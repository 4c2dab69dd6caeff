#pragma once

#include <optional>

#include <QString>
#include <QWidget>

#include "pages/detail/detailseriespanel.h"
#include "storage/contentrow.h"
#include "records/series.h"
#include "records/vod.h"

class QScrollArea;
class QStackedWidget;

namespace xui {

class DetailMoviePanel;
class FavoriteButton;

// The scrolling left-hand column of the detail page: a movie's head block, or
// a series' head block with its seasons and episode cards. It keeps one side
// of each kind for the page's life and switches between them. The page never
// reaches the blocks inside: this panel is its one handle on the item shown.
class DetailContentPanel : public QWidget {
    Q_OBJECT

public:
    enum Mode : int {
        MovieMode = 0,
        SeriesMode = 1,
    };

    explicit DetailContentPanel(QWidget *parent = nullptr);

    // 0 while a movie is shown, 1 for a series.
    int mode() const { return m_mode; }

    // A newly opened item, before its details are asked for. Announces an
    // empty trailer first, so no trailer of the previous item survives.
    void showItem(bool isSeries, const storage::ContentRow &row);
    // The movie's details; then trailerChanged with their youtube_trailer.
    void setVodInfo(const xtreamcodes::VodInfo &info);
    // The series' details (seasons and episode cards); then trailerChanged.
    void setSeriesInfo(const xtreamcodes::SeriesInfo &info);

    // The item shown: the side's own copy of its row, which the next showItem
    // replaces; an empty row when there is no side.
    const storage::ContentRow &currentRow() const;
    QString movieCoverUrl() const;
    QString seriesCoverUrl() const;
    FavoriteButton *movieFavoriteButton() const;
    FavoriteButton *seriesFavoriteButton() const;
    // The first episode of the season on show; none for a movie.
    std::optional<xtreamcodes::Episode> firstEpisodeOfShownSeason() const;

    QScrollArea *currentScrollArea() const;
    void showView(bool series);
    void scrollToTop();

    void setMovieWatchProgress(qint64 positionSecs, qint64 durationSecs);
    void setWatchProgressEnabled(bool enabled);
    void setEpisodeWatchProgress(const DetailSeriesPanel::ProgressMap &progress);
    void updateEpisodeWatchProgress(int episodeId, qint64 positionSecs, qint64 durationSecs);
    void setPlayingEpisode(int episodeId, bool active);

    void refreshCover();
    void retranslate();

    QStackedWidget *stack() const { return m_stack; }
    QScrollArea *movieScroll() const { return m_movieScroll; }
    QScrollArea *seriesScroll() const { return m_seriesScroll; }
    DetailMoviePanel *moviePanel() const { return m_moviePanel; }
    DetailSeriesPanel *seriesPanel() const { return m_seriesPanel; }

signals:
    void playEpisodeRequested(xtreamcodes::Episode ep);
    void trailerChanged(QString url);

private:
    void buildLayout();

    int m_mode = MovieMode;
    QStackedWidget *m_stack = nullptr;
    QScrollArea *m_movieScroll = nullptr;
    QScrollArea *m_seriesScroll = nullptr;
    DetailMoviePanel *m_moviePanel = nullptr;
    DetailSeriesPanel *m_seriesPanel = nullptr;
};

} // namespace xui
