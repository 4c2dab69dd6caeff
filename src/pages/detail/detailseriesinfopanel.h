#pragma once

#include <optional>

#include <QMetaObject>

#include "pages/detail/detailinfopanelbase.h"
#include "records/series.h"

namespace xui {

// The head block of a series' detail page: the movie block's twin without the
// watch-progress chip. Its poster prefers the chosen season's picture, falls
// back to the series' artwork when that is missing or fails, and to the
// placeholder after that. It fixes its own height from its content.
class DetailSeriesInfoPanel : public DetailInfoPanelBase {
    Q_OBJECT

public:
    explicit DetailSeriesInfoPanel(QWidget *parent = nullptr);

    // A newly opened series: its name and the placeholder poster.
    void setRow(const storage::ContentRow &row);
    // Completes the block from the details; leaves the poster alone.
    void setSeriesInfo(const xtreamcodes::SeriesInfo &info);
    // The season's picture, with the series' cover (else the row's poster) as
    // fallback.
    void showSeasonPoster(const QString &url);
    // The picture of url, or of the fallback when url is empty or fails, or
    // the placeholder when both are empty or fail.
    void loadPoster(const QString &url, const QString &fallbackUrl);
    void showPosterPlaceholder();
    void retranslate();

    const std::optional<xtreamcodes::SeriesInfo> &details() const { return m_details; }
    // The plot label's height from the last layout, 0 when not laid out.
    int plotHeight() const { return m_plotHeight; }
    // The height the block needs for an info column of width w (at least 222).
    int heightForColumnWidth(int w) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    void applyMeta(const xtreamcodes::SeriesInfo &info);
    void applyCredits();
    void layoutSeriesPlot();
    void updateSections();
    void fitHeight();
    void dropPosterRequest() override;
    void onImageFailed(const QString &requestedUrl, quint64 generation, const QString &fallbackUrl, const QString &url);

    std::optional<xtreamcodes::SeriesInfo> m_details;
    int m_plotHeight = 0;
    QMetaObject::Connection m_failedConnection;
};

} // namespace xui
