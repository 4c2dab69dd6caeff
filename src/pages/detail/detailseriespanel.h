#pragma once

#include <optional>

#include <QHash>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "storage/contentrow.h"
#include "records/series.h"

class QVBoxLayout;

namespace xui {

class DetailEpisodeCard;
class DetailSeriesInfoPanel;
class FavoriteButton;
class HCarousel;
class SegmentedControl;
class Text;

// The series side of a detail page: the series' head block, then a count
// line, the seasons as a row of chips and the chosen season's episodes as a
// column of cards. A click on a card leaves as playEpisodeRequested. The panel
// marks the playing episode, shows each episode's watch progress and hands the
// page the first episode of the season on show.
//
// Inside its scroll area (setScrollArea) the season chips stay within reach:
// once the seasons row has scrolled above the viewport's top, the chips move
// into a bar pinned there ("DetailSeasonsStickyBar") and come back when the
// row does.
class DetailSeriesPanel : public QWidget {
    Q_OBJECT

public:
    // One season key of the provider's "episodes" object.
    struct SeasonEntry {
        int number = 0;       // 0 when the provider gave none
        QString name;         // trimmed; empty when the provider gave none
        QString cover;        // trimmed; may be empty
        int episodeCount = 0; // as the count line shows it
    };
    // Episode id -> (position, duration) in seconds.
    using ProgressMap = QHash<int, QPair<qint64, qint64>>;

    explicit DetailSeriesPanel(QWidget *parent = nullptr);
    ~DetailSeriesPanel() override;

    // Resets the panel for a newly opened series; keeps the playing mark.
    void setRow(const storage::ContentRow &row);
    // Builds the seasons, the chips and the first season's page.
    void setSeriesInfo(const xtreamcodes::SeriesInfo &info);
    // Shows a season; also what a pick among the chips does.
    void selectSeason(const QString &key);
    // Builds (once) and shows the season's page of cards.
    void rebuildEpisodes(const QString &key);
    // Marks the episode as playing (moving while active) on every card of it
    // and on no other; an episode of another season shows that season and
    // scrolls its card into view. 0 removes the mark.
    void setCurrentEpisode(int episodeId, bool active);
    // Every card shows its episode's entry; cards not in the map lose their chip.
    void setWatchProgress(const ProgressMap &progress);
    // Records (or, when a value is not above 0, forgets) one episode's progress.
    void setEpisodeProgress(int episodeId, qint64 positionSecs, qint64 durationSecs);
    // The first episode of the season on show (or of the first season).
    std::optional<xtreamcodes::Episode> firstEpisode() const;
    void retranslate();

    FavoriteButton *favoriteButton() const;
    QString posterUrl() const;
    void showPosterPlaceholder();
    // Shows the poster of the season on show again (from memory when it is there).
    void refreshCover();

    // The area whose widget this panel is: the panel follows its vertical
    // scroll bar and its viewport's size for the sticky seasons bar.
    void setScrollArea(QScrollArea *area);
    // Moves the chips into the sticky bar or back, as the scroll position asks.
    void updateStickyState();

    const storage::ContentRow &row() const { return m_row; }
    DetailSeriesInfoPanel *infoPanel() const { return m_infoPanel; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QWidget *stickyBar() const { return m_stickyBar; }
    bool isStuck() const { return m_stuck; }
    QWidget *currentPage() const { return m_currentPage; }
    QStringList seasonKeys() const { return m_seasonKeys; }
    QString currentKey() const { return m_currentKey; }
    SeasonEntry seasonEntry(const QString &key) const { return m_seasonEntries.value(key); }
    QString fallbackArt() const { return m_fallbackArt; }
    const ProgressMap &progress() const { return m_progress; }
    int currentEpisodeId() const { return m_currentEpisodeId; }
    bool isCurrentEpisodeActive() const { return m_currentEpisodeActive; }
    // The cards of the page on show, top to bottom.
    QList<DetailEpisodeCard *> currentCards() const;
    // The season pages built so far, by key.
    int pageCount() const { return int(m_pages.size()); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize minimumSizeHint() const override;

signals:
    void playEpisodeRequested(xtreamcodes::Episode ep);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void updateEpisodeCountLabel(const QString &key);
    void refreshSeasonChips();
    void seasonSegments(QStringList *labels, QList<QVariant> *values) const;
    void clearEpisodes();
    void applyNowPlaying(DetailEpisodeCard *card);
    void applyNowPlayingToAll();
    void applyCardWidths();
    int episodesWidth() const;
    QString seasonKeyOfEpisode(int episodeId) const;
    void scrollToCurrentEpisode();
    void retranslateCards();
    void prefetchEpisodeImages();
    QList<DetailEpisodeCard *> allCards() const;
    void ensureStickyHost();
    void positionStickyBar();
    void unstick();

    storage::ContentRow m_row;
    DetailSeriesInfoPanel *m_infoPanel = nullptr;
    QWidget *m_episodesSection = nullptr;
    SegmentedControl *m_seasonChips = nullptr;
    HCarousel *m_seasonCarousel = nullptr;
    QPointer<QScrollArea> m_scrollArea;
    // The filtered viewport, kept apart: its events still arrive while the area is
    // being destroyed, when the area must no longer be called.
    QPointer<QWidget> m_viewport;
    QWidget *m_seasonsRow = nullptr;
    QVBoxLayout *m_seasonsRowLayout = nullptr;
    QPointer<QWidget> m_stickyBar;
    QVBoxLayout *m_stickyLayout = nullptr;
    bool m_stuck = false;
    Text *m_episodeCountLabel = nullptr;
    QWidget *m_episodesHost = nullptr;
    QVBoxLayout *m_episodesHostLayout = nullptr;
    QWidget *m_currentPage = nullptr;
    QHash<QString, QList<xtreamcodes::Episode>> m_episodesBySeason;
    ProgressMap m_progress;
    QHash<QString, SeasonEntry> m_seasonEntries;
    QHash<QString, QWidget *> m_pages;
    QStringList m_seasonKeys;
    QString m_currentKey;
    QString m_currentPageKey;
    QString m_fallbackArt;
    int m_currentEpisodeId = 0;
    bool m_currentEpisodeActive = false;
    QMetaObject::Connection m_scrollConnection;
};

} // namespace xui
