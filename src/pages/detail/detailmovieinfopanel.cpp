#include "pages/detail/detailmovieinfopanel.h"

#include <QHBoxLayout>

#include "i18n/i18n.h"
#include "imagecache/service.h"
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
    metaLayout()->insertWidget(kChipIndex, m_progressChip);
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void DetailMovieInfoPanel::setRow(const storage::ContentRow &row)
{
    ++m_generation;
    if (m_imageConnection) {
        disconnect(m_imageConnection);
        m_imageConnection = QMetaObject::Connection();
    }
    setWatchProgress(0, 0);
    m_details.reset();
    resetToRow(row);
    refreshPoster();
}

void DetailMovieInfoPanel::refreshPoster()
{
    QImage image;
    if (!m_row.iconUrl.isEmpty())
        image = imagecache::Service::instance()->cachedImage(m_row.iconUrl, imagecache::Kind::Poster);
    if (image.isNull())
        image = placeholderImage();
    else
        m_posterUrl = m_row.iconUrl;
    applyPosterImage(image);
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
    updateSections();
    loadPoster(details.cover_big ? *details.cover_big : m_row.iconUrl);
}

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
    DetailInfoPanelBase::applyCredits(tr("Cast: %1"), tr("Director: %1"));
}

void DetailMovieInfoPanel::updateSections()
{
    updateSectionsWith(!m_progressChip->isHidden());
}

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
    if (m_imageConnection) {
        disconnect(m_imageConnection);
        m_imageConnection = QMetaObject::Connection();
    }
    m_posterUrl = url;
    if (url.isEmpty()) {
        applyPosterImage(placeholderImage());
        return;
    }
    imagecache::Service *service = imagecache::Service::instance();
    const QImage cached = service->cachedImage(url, imagecache::Kind::Poster);
    if (!cached.isNull()) {
        applyPosterImage(cached);
        return;
    }
    // The current picture (the row's poster or the placeholder) stays until
    // this one arrives; a failed load leaves it for good.
    const quint64 generation = m_generation;
    m_imageConnection = connect(
        service, &imagecache::Service::imageReady, this,
        [this, url, generation](const QString &readyUrl, const QImage &) { onImageReady(url, generation, readyUrl); },
        Qt::QueuedConnection);
    service->fetch(url, imagecache::Kind::Poster);
}

void DetailMovieInfoPanel::onImageReady(const QString &requestedUrl, quint64 generation, const QString &url)
{
    if (generation != m_generation || url != requestedUrl || requestedUrl != m_posterUrl)
        return;
    const QImage image = imagecache::Service::instance()->cachedImage(requestedUrl, imagecache::Kind::Poster);
    if (image.isNull())
        return;
    applyPosterImage(image);
    disconnect(m_imageConnection);
    m_imageConnection = QMetaObject::Connection();
}

void DetailMovieInfoPanel::retranslate()
{
    if (m_details)
        applyMeta(*m_details);
    applyCredits();
    layoutPlot();
    layoutGenre();
}

} // namespace xui
