#pragma once

#include <optional>

#include "pages/detail/detailinfopanelbase.h"
#include "records/vod.h"

namespace xui {

class WatchProgressChip;

// The head block of a movie's detail page: poster, title, meta badges (rating,
// year, running time, watch progress), genre, plot, director and cast. It
// fills in two stages: setRow shows what the catalogue row knows at once,
// setMovieInfo completes the block from the provider's details.
class DetailMovieInfoPanel : public DetailInfoPanelBase {
    Q_OBJECT

public:
    explicit DetailMovieInfoPanel(QWidget *parent = nullptr);

    // A newly opened movie: its name and, when the memory cache holds it, the
    // row's poster. Drops the details, the texts, a pending poster and the chip.
    void setRow(const storage::ContentRow &row);
    // Completes the block and loads the details' poster (cover_big, else the row's).
    void setMovieInfo(const xtreamcodes::VodInfo &info);
    // Shows the chip while progress display is enabled and both are above 0.
    void setWatchProgress(qint64 positionSecs, qint64 durationSecs);
    // Off hides the chip; on lets the next setWatchProgress show it.
    void setWatchProgressEnabled(bool enabled);
    // The row's poster from the memory cache, or the placeholder.
    void refreshPoster();
    // Shows the URL's picture, from memory at once or when it arrives; the
    // placeholder for an empty URL.
    void loadPoster(const QString &url);
    void retranslate();

    WatchProgressChip *progressChip() const { return m_progressChip; }
    bool isWatchProgressEnabled() const { return m_progressEnabled; }
    const std::optional<xtreamcodes::VodInfo> &details() const { return m_details; }

private:
    void buildLayout();
    void applyMeta(const xtreamcodes::VodInfo &info);
    void applyCredits();
    void updateSections();

    WatchProgressChip *m_progressChip = nullptr;
    std::optional<xtreamcodes::VodInfo> m_details;
    bool m_progressEnabled = true;
};

} // namespace xui
