/*
 * Fixes the height of a series' head block from its content and decides which picture its poster
 * shows. setRow starts a series with the placeholder; setSeriesInfo later stores the details,
 * fills the text sections and refits the height. showSeasonPoster takes its fallback from those
 * details, or from the row's icon until they exist. loadPoster tries the picture, then one
 * fallback, then the placeholder, with a generation number telling current answers from outdated
 * ones.
 */
#include "pages/detail/detailseriesinfopanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "xui/favoritebutton.h"
#include "xui/ratingbadge.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kDetailSeriesInfoPanelPosterHeight = 222;
// The poster and the gap beside it: what the info column does not get.
constexpr int kColumnReserve = 164;
constexpr int kTitleGap = 8;
constexpr int kSectionGap = 12;

} // namespace

DetailSeriesInfoPanel::DetailSeriesInfoPanel(QWidget *parent)
    : DetailInfoPanelBase(QStringLiteral("Series"), parent)
{
    buildLayout();
}

void DetailSeriesInfoPanel::buildLayout()
{
    // The owning panel calls retranslate on a language change as well, so it must stay repeatable.
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void DetailSeriesInfoPanel::dropPosterRequest()
{
    DetailInfoPanelBase::dropPosterRequest();
    if (m_failedConnection)
        disconnect(m_failedConnection);
    m_failedConnection = QMetaObject::Connection();
}

void DetailSeriesInfoPanel::setRow(const storage::ContentRow &row)
{
    ++m_generation;
    dropPosterRequest();
    m_details.reset();
    resetToRow(row);
    m_plotHeight = 0;
    // The first real picture comes with the season's poster.
    showPosterPlaceholder();
    fitHeight();
}

void DetailSeriesInfoPanel::showPosterPlaceholder()
{
    showPlaceholderPoster();
}

void DetailSeriesInfoPanel::setSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    m_details = info;
    const xtreamcodes::SeriesDetails &details = info.info;
    setTitleText(details.name ? *details.name : details.title ? *details.title : m_row.name);
    applyMeta(info);
    setCredits(details.cast, details.director);
    applyCredits();
    // The plot height must be stored and the sections shown or hidden before fitHeight, which
    // reads both.
    m_plotHeight = setPlotText(details.plot);
    updateSections();
    fitHeight();
}

void DetailSeriesInfoPanel::applyMeta(const xtreamcodes::SeriesInfo &info)
{
    const xtreamcodes::SeriesDetails &details = info.info;
    clearMeta();
    m_ratingBadge->setRating(details.rating.value_or(0.0), details.rating_5based.value_or(0.0));
    applyYear(details.releaseDate, details.year);
    if (details.episode_run_time && *details.episode_run_time > 0)
        applyDuration(tr("%1 min/ep").arg(*details.episode_run_time));
    applyGenre(details.genre);
    updateSections();
}

void DetailSeriesInfoPanel::applyCredits()
{
    DetailInfoPanelBase::applyCredits(tr("Cast: %1"), tr("Director: %1"));
}

void DetailSeriesInfoPanel::updateSections()
{
    updateSectionsWith(false);
}

void DetailSeriesInfoPanel::layoutSeriesPlot()
{
    m_plotHeight = 0;
    m_plotHeight = layoutPlot();
}

int DetailSeriesInfoPanel::heightForColumnWidth(int w) const
{
    if (w < 1)
        return kDetailSeriesInfoPanelPosterHeight;
    // The favourite button counts while hidden: the owner may show it.
    const int button = qMax(m_favoriteButton->sizeHint().height(), m_favoriteButton->minimumSize().height());
    // The title wraps in what the button leaves, the button being taken as wide as it is high:
    // with w 400 and a button of 36 it gets 400 - 36 - 8 = 356.
    const int titleRow = button > 0 ? qMax(button, m_title->heightForWidth(qMax(w - button - kTitleGap, 0)))
                                    : m_title->heightForWidth(w);
    if (m_detailsBox->isHidden())
        return qMax(titleRow, kDetailSeriesInfoPanelPosterHeight);

    int sections = 0;
    int count = 0;
    const auto add = [&sections, &count](int height) {
        if (height <= 0)
            return;
        // The gap goes between sections, not before the first: heights 20, 0 and 60 give 20 + 12 +
        // 60 = 92, the 0 adding neither height nor gap.
        sections += (count > 0 ? kSectionGap : 0) + height;
        ++count;
    };
    if (!m_metaRow->isHidden())
        add(m_metaRow->sizeHint().height());
    if (!m_genreRow->isHidden())
        add(m_genreRow->sizeHint().height());
    if (!m_plotLabel->isHidden())
        add(m_plotHeight);
    if (!m_creditsBox->isHidden()) {
        const bool director = !m_directorLabel->isHidden();
        const bool cast = !m_castLabel->isHidden();
        int credits = 0;
        if (director && cast)
            credits = m_directorLabel->heightForWidth(w) + kSectionGap + m_castLabel->heightForWidth(w);
        else if (director)
            credits = m_directorLabel->heightForWidth(w);
        else if (cast)
            credits = m_castLabel->heightForWidth(w);
        add(credits);
    }
    if (sections == 0)
        return qMax(titleRow, kDetailSeriesInfoPanelPosterHeight);
    // With a title row of 40 and sections of 92 the text needs 40 + 12 + 92 = 144, so the poster's
    // 222 wins.
    return qMax(titleRow + kSectionGap + sections, kDetailSeriesInfoPanelPosterHeight);
}

void DetailSeriesInfoPanel::fitHeight()
{
    if (width() <= 0)
        return;
    const int h = heightForColumnWidth(qMax(width() - kColumnReserve, 0));
    // setFixedHeight also sets the maximum, so a matching height alone does not mean that it is
    // already fixed. Returning here keeps resizeEvent from asking for the same height again.
    if (h == height() && h == maximumHeight())
        return;
    setFixedHeight(h);
}

void DetailSeriesInfoPanel::showSeasonPoster(const QString &url)
{
    QString fallback = m_row.iconUrl;
    if (m_details) {
        const QString cover = m_details->info.cover.value_or(QString()).trimmed();
        if (!cover.isEmpty())
            fallback = cover;
    }
    loadPoster(url.trimmed(), fallback);
}

void DetailSeriesInfoPanel::loadPoster(const QString &url, const QString &fallbackUrl)
{
    // Raised for each load, so a failure still on its way for the previous picture carries an
    // older number.
    ++m_generation;
    dropPosterRequest();
    const QString fallback = fallbackUrl.trimmed();
    if (url.isEmpty()) {
        if (!fallback.isEmpty()) {
            // The empty fallback means that this picture, should it fail, leads to the placeholder
            // and not to another try.
            loadPoster(fallback, QString());
            return;
        }
        m_posterUrl.clear();
        showPlaceholderPoster();
        return;
    }
    m_posterUrl = url;
    if (showCachedPoster(url))
        return;
    const quint64 generation = m_generation;
    // Connected before the fetch so that an early failure is not missed. Queued, so a failure
    // raised inside fetchPoster is handled after loadPoster has returned. Disconnecting does not
    // recall a call already queued, which is why the generation travels along.
    m_failedConnection = connect(
        imagecache::Service::instance(), &imagecache::Service::imageFailed, this,
        [this, url, generation, fallback](const QString &failedUrl) {
            onImageFailed(url, generation, fallback, failedUrl);
        },
        Qt::QueuedConnection);
    fetchPoster(url);
}

void DetailSeriesInfoPanel::onImageFailed(const QString &requestedUrl, quint64 generation, const QString &fallbackUrl,
                                          const QString &url)
{
    if (!posterAnswerCounts(requestedUrl, generation, url))
        return;
    // The fallback once; when it is empty or fails too, the placeholder.
    loadPoster(fallbackUrl, QString());
}

void DetailSeriesInfoPanel::retranslate()
{
    // The texts translated here are built from the details, so without them there is nothing to
    // redo.
    if (!m_details)
        return;
    applyMeta(*m_details);
    applyCredits();
    layoutSeriesPlot();
    layoutGenre();
    updateSections();
    fitHeight();
}

void DetailSeriesInfoPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Genre and plot depend on the new width, and the plot's new height must be known before
    // fitHeight uses it.
    layoutGenre();
    layoutSeriesPlot();
    fitHeight();
}

} // namespace xui
