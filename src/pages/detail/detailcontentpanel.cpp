/*
 * Holds a movie side and a series side, each in its own scroll area, inside a stack that shows one
 * of them. showItem stores the mode and fills the matching side; currentRow, scrollToTop and
 * refreshCover then follow that mode. The details come in a second step through setVodInfo or
 * setSeriesInfo, which fill their own side whatever the mode is and announce the trailer. Calls
 * that name a movie or an episode likewise go straight to their side.
 */
#include "pages/detail/detailcontentpanel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/detail/detailmoviepanel.h"
#include "theme/theme.h"
#include "xui/listcolumn.h"

namespace xui {

namespace {

QScrollArea *makeScrollArea(QWidget *parent, const char *name)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    // Lets the content follow the viewport's width. With the horizontal bar switched off below,
    // there would be no bar to reach anything wider.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Transparent over the page's background, with the theme's bars. The
    // bars take the theme's colours themselves: a series holds its episode
    // cards by the hundred, and a sheet on the area that changed with the
    // theme would style every card again on each switch.
    theme::bindStyleSheet(area, &list_column::transparentAreaStyle);
    theme::bindScrollBarStyleSheet(area, &theme::scrollBarStyleSheet);
    // Otherwise the viewport could fill itself with its palette colour and cover the page's
    // background.
    area->viewport()->setAutoFillBackground(false);
    return area;
}

} // namespace

DetailContentPanel::DetailContentPanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

void DetailContentPanel::buildLayout()
{
    setObjectName(QStringLiteral("DetailContentPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Both panels start without a parent; setWidget below hands each to its scroll area, which
    // owns it from then on.
    m_moviePanel = new DetailMoviePanel;
    m_seriesPanel = new DetailSeriesPanel;
    m_movieScroll = makeScrollArea(this, "DetailMovieScroll");
    m_movieScroll->setWidget(m_moviePanel);
    m_seriesScroll = makeScrollArea(this, "DetailSeriesScroll");
    m_seriesScroll->setWidget(m_seriesPanel);
    m_seriesPanel->setScrollArea(m_seriesScroll);
    connect(m_seriesPanel, &DetailSeriesPanel::playEpisodeRequested, this, &DetailContentPanel::playEpisodeRequested);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("DetailViewStack"));
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->addWidget(m_movieScroll);
    m_stack->addWidget(m_seriesScroll);
    layout->addWidget(m_stack, 1);
}

void DetailContentPanel::showItem(bool isSeries, const storage::ContentRow &row)
{
    // Set before the rest, because scrollToTop at the end finds its area through the mode.
    m_mode = isSeries ? SeriesMode : MovieMode;
    // A directly connected receiver that asks for currentRow at this moment gets the new side but
    // still that side's former row, as setRow runs afterwards.
    emit trailerChanged(QString());
    if (isSeries)
        m_seriesPanel->setRow(row);
    else
        m_moviePanel->setRow(row);
    showView(isSeries);
    // The scroll areas outlive the items, so the position of the previous item would otherwise
    // carry over.
    scrollToTop();
}

void DetailContentPanel::setVodInfo(const xtreamcodes::VodInfo &info)
{
    if (m_moviePanel)
        m_moviePanel->setVodInfo(info);
    // A missing trailer goes out as an empty string, the same value showItem sends, so receivers
    // have one form of "no trailer" to handle.
    emit trailerChanged(info.info.youtube_trailer.value_or(QString()));
}

void DetailContentPanel::setSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    if (m_seriesPanel)
        m_seriesPanel->setSeriesInfo(info);
    emit trailerChanged(info.info.youtube_trailer.value_or(QString()));
}

const storage::ContentRow &DetailContentPanel::currentRow() const
{
    // Static because the method returns a reference, which has to stay valid after the call.
    static const storage::ContentRow empty;
    if (m_mode == SeriesMode && m_seriesPanel)
        return m_seriesPanel->row();
    if (m_moviePanel)
        return m_moviePanel->row();
    return empty;
}

QString DetailContentPanel::movieCoverUrl() const
{
    return m_moviePanel ? m_moviePanel->coverUrl() : QString();
}

QString DetailContentPanel::seriesCoverUrl() const
{
    return m_seriesPanel ? m_seriesPanel->posterUrl() : QString();
}

FavoriteButton *DetailContentPanel::movieFavoriteButton() const
{
    return m_moviePanel ? m_moviePanel->favoriteButton() : nullptr;
}

FavoriteButton *DetailContentPanel::seriesFavoriteButton() const
{
    return m_seriesPanel ? m_seriesPanel->favoriteButton() : nullptr;
}

std::optional<xtreamcodes::Episode> DetailContentPanel::firstEpisodeOfShownSeason() const
{
    if (m_mode == SeriesMode && m_seriesPanel)
        return m_seriesPanel->firstEpisode();
    return std::nullopt;
}

QScrollArea *DetailContentPanel::currentScrollArea() const
{
    // Decided by the mode and not by the page the stack has in front.
    return m_mode != MovieMode ? m_seriesScroll : m_movieScroll;
}

// Switches the stack only and leaves m_mode alone. showItem changes both together, which keeps
// currentRow and currentScrollArea in step with the page on show.
void DetailContentPanel::showView(bool series)
{
    QScrollArea *area = series ? m_seriesScroll : m_movieScroll;
    if (m_stack && area && m_stack->currentWidget() != area)
        m_stack->setCurrentWidget(area);
}

void DetailContentPanel::scrollToTop()
{
    QScrollArea *area = currentScrollArea();
    if (area && area->verticalScrollBar())
        area->verticalScrollBar()->setValue(0);
}

// Reaches the movie side even while a series is on show, since the mode is not consulted.
void DetailContentPanel::setMovieWatchProgress(qint64 positionSecs, qint64 durationSecs)
{
    if (m_moviePanel)
        m_moviePanel->setWatchProgress(positionSecs, durationSecs);
}

void DetailContentPanel::setWatchProgressEnabled(bool enabled)
{
    if (m_moviePanel)
        m_moviePanel->setWatchProgressEnabled(enabled);
}

// Passes on a whole map of progress, whereas updateEpisodeWatchProgress passes the values of a
// single episode.
void DetailContentPanel::setEpisodeWatchProgress(const DetailSeriesPanel::ProgressMap &progress)
{
    if (m_seriesPanel)
        m_seriesPanel->setWatchProgress(progress);
}

void DetailContentPanel::updateEpisodeWatchProgress(int episodeId, qint64 positionSecs, qint64 durationSecs)
{
    if (m_seriesPanel)
        m_seriesPanel->setEpisodeProgress(episodeId, positionSecs, durationSecs);
}

void DetailContentPanel::setPlayingEpisode(int episodeId, bool active)
{
    if (m_seriesPanel)
        m_seriesPanel->setCurrentEpisode(episodeId, active);
}

// Only the side on show is refreshed.
void DetailContentPanel::refreshCover()
{
    if (m_mode == MovieMode && m_moviePanel)
        m_moviePanel->refreshCover();
    else if (m_seriesPanel)
        m_seriesPanel->refreshCover();
}

// Both sides are translated, the one out of sight too: it lives on and may come back with the next
// item without being built again.
void DetailContentPanel::retranslate()
{
    if (m_moviePanel)
        m_moviePanel->retranslate();
    if (m_seriesPanel)
        m_seriesPanel->retranslate();
}

} // namespace xui
