/*
 * Fills the shared head block with a movie's data and adds a watch progress chip to its meta row.
 * setRow has to come first, because setMovieInfo falls back on the stored row for a missing name
 * or cover. The details are kept so that a language change can rebuild the badges and credits
 * without asking for them again. Each new row or poster load raises the generation, which outdates
 * answers still on their way.
 */
#include "pages/detail/detailmovieinfopanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "pages/detail/chiprowlayout.h"
#include "pages/detail/detailtext.h"
#include "xui/ratingbadge.h"
#include "xui/watchprogresschip.h"

namespace xui {

namespace {

// The chip stands after the rating, year and duration badges.
constexpr int kChipIndex = 3;

} // namespace

DetailMovieInfoPanel::DetailMovieInfoPanel(QWidget *parent)
    : DetailInfoPanelBase(QStringLiteral("Movie"), parent)
{
    buildLayout();
}

void DetailMovieInfoPanel::buildLayout()
{
    m_progressChip = new WatchProgressChip(m_metaRow);
    m_progressChip->hide();
    // The base constructor has already put its three badges at 0 to 2, so the chip lands at the
    // end.
    metaLayout()->insertWidget(kChipIndex, m_progressChip);
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// The chip and m_details are unknown to resetToRow and are cleared here; otherwise a language
// change would bring back the previous movie's badges. The poster comes last because it reads the
// new m_row.
void DetailMovieInfoPanel::setRow(const storage::ContentRow &row)
{
    ++m_generation;
    dropPosterRequest();
    setWatchProgress(0, 0);
    m_details.reset();
    resetToRow(row);
    refreshPoster();
}

void DetailMovieInfoPanel::refreshPoster()
{
    // Only the memory cache: the row's poster is never fetched here.
    if (!m_row.iconUrl.isEmpty() && showCachedPoster(m_row.iconUrl))
        m_posterUrl = m_row.iconUrl;
    else
        showPlaceholderPoster();
}

void DetailMovieInfoPanel::setMovieInfo(const xtreamcodes::VodInfo &info)
{
    m_details = info;
    const xtreamcodes::VodDetails &details = info.info;
    setTitleText(details.name ? *details.name : m_row.name);
    applyMeta(info);
    setPlotText(details.plot ? details.plot : details.description);
    setCredits(details.cast ? details.cast : details.actors, details.director);
    applyCredits();
    // applyMeta has already updated the sections, but before the plot and credits were set.
    updateSections();
    loadPoster(details.cover_big ? *details.cover_big : m_row.iconUrl);
}

// clearMeta hides the meta and genre rows, so the method ends by updating the sections itself;
// retranslate relies on that.
void DetailMovieInfoPanel::applyMeta(const xtreamcodes::VodInfo &info)
{
    const xtreamcodes::VodDetails &details = info.info;
    clearMeta();
    m_ratingBadge->setRating(details.rating.value_or(0.0), 0.0);
    applyYear(details.releaseDate, info.movie_data.year);
    const QString duration = details.duration && !details.duration->isEmpty()
                                 ? *details.duration
                                 : detail::formatRuntime(details.duration_secs.value_or(0));
    applyDuration(duration);
    applyGenre(details.genre);
    updateSections();
}

void DetailMovieInfoPanel::applyCredits()
{
    // The qualified name is needed, as this overload hides the base's.
    DetailInfoPanelBase::applyCredits(tr("Cast: %1"), tr("Director: %1"));
}

void DetailMovieInfoPanel::updateSections()
{
    updateSectionsWith(!m_progressChip->isHidden());
}

// 600 of 5400 seconds shows the chip, 0 of 5400 hides it. Values passed while the display is off
// are not kept.
void DetailMovieInfoPanel::setWatchProgress(qint64 positionSecs, qint64 durationSecs)
{
    if (m_progressEnabled && positionSecs > 0 && durationSecs > 0) {
        m_progressChip->show();
        m_progressChip->setProgress(positionSecs, durationSecs);
    } else {
        m_progressChip->hide();
    }
    updateSections();
}

void DetailMovieInfoPanel::setWatchProgressEnabled(bool enabled)
{
    if (enabled == m_progressEnabled)
        return;
    m_progressEnabled = enabled;
    if (!enabled)
        m_progressChip->hide();
    updateSections();
}

void DetailMovieInfoPanel::loadPoster(const QString &url)
{
    ++m_generation;
    dropPosterRequest();
    // Set before the fetch, since an answer counts only if it matches m_posterUrl.
    m_posterUrl = url;
    if (url.isEmpty()) {
        showPlaceholderPoster();
        return;
    }
    // Otherwise the current picture (the row's poster or the placeholder)
    // stays until this one arrives; a failed load leaves it for good.
    if (!showCachedPoster(url))
        fetchPoster(url);
}

// Before the details arrive the credit texts are empty and their labels stay hidden.
void DetailMovieInfoPanel::retranslate()
{
    if (m_details)
        applyMeta(*m_details);
    applyCredits();
    layoutPlot();
    layoutGenre();
}

} // namespace xui
