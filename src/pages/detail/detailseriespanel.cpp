/*
 * Shows a series' head block above a row of season chips and the chosen season's episode cards.
 * setRow empties the panel; setSeriesInfo fills the season tables and opens the first season;
 * later choices, from the chips or the playing episode, meet in selectSeason. Season pages are
 * built on first use and kept hidden afterwards, so progress, playing marks and language must
 * reach hidden cards too. Once the view scrolls past the chips' row, their carousel moves into a
 * bar at the viewport's top, and m_stuck records which place holds it.
 */
#include "pages/detail/detailseriespanel.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/detail/detailepisodecard.h"
#include "pages/detail/detailseriesinfopanel.h"
#include "pages/detail/detailtext.h"
#include "pages/detail/detailwash.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/divider.h"
#include "xui/hcarousel.h"
#include "xui/segmentedcontrol.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kDetailSeriesPanelRightMargin = 8;
constexpr int kDetailSeriesPanelBottomMargin = 32;
constexpr int kBlockGap = 16;
constexpr int kSectionSpacing = 16;
constexpr int kSeasonsRowHeight = 44;
constexpr int kCarouselStep = 180;
constexpr int kCarouselRightMargin = 8;
constexpr int kCardSpacing = 12;
// The room kept above a card scrolled into view: the sticky bar covers the top.
constexpr int kScrollMargin = 44;
constexpr int kStickyPadding = 8;

} // namespace

DetailSeriesPanel::DetailSeriesPanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

DetailSeriesPanel::~DetailSeriesPanel()
{
    // The bar lives in the scroll area's viewport, not in the panel; while the
    // chips are stuck it holds them too.
    delete m_stickyBar;
}

void DetailSeriesPanel::buildLayout()
{
    setObjectName(QStringLiteral("DetailSeriesPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, kDetailSeriesPanelRightMargin, kDetailSeriesPanelBottomMargin);
    layout->setSpacing(0);

    m_infoPanel = new DetailSeriesInfoPanel(this);
    layout->addWidget(m_infoPanel);
    layout->addSpacing(kBlockGap);
    auto *divider = new Divider(this);
    divider->setTone(Divider::SubtleTone);
    layout->addWidget(divider);
    layout->addSpacing(kBlockGap);

    m_episodesSection = new QWidget(this);
    m_episodesSection->setObjectName(QStringLiteral("DetailSeriesEpisodes"));
    m_episodesSection->setAttribute(Qt::WA_TranslucentBackground);
    m_episodesSection->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *sectionLayout = new QVBoxLayout(m_episodesSection);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    sectionLayout->setSpacing(kSectionSpacing);

    m_episodeCountLabel = new Text(QString(), Text::Label, m_episodesSection);

    m_episodeCountLabel->setObjectName(QStringLiteral("DetailEpisodeCount"));
    m_episodeCountLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_episodeCountLabel->hide();
    sectionLayout->addWidget(m_episodeCountLabel);

    m_seasonsRow = new QWidget(m_episodesSection);

    m_seasonsRow->setObjectName(QStringLiteral("DetailSeasonsRow"));
    m_seasonsRow->setAttribute(Qt::WA_TranslucentBackground);
    // The fixed height keeps the row's space while the carousel sits in the sticky bar. Without it
    // the row would collapse, the cards would jump up and the scroll position at which the bar
    // appears would shift.
    m_seasonsRow->setFixedHeight(kSeasonsRowHeight);
    m_seasonsRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_seasonsRowLayout = new QVBoxLayout(m_seasonsRow);
    m_seasonsRowLayout->setContentsMargins(0, 0, 0, 0);
    m_seasonsRowLayout->setSpacing(0);
    m_seasonCarousel = new HCarousel(m_seasonsRow);
    m_seasonCarousel->setObjectName(QStringLiteral("DetailSeasonCarousel"));
    m_seasonCarousel->setScrollStep(kCarouselStep);
    m_seasonCarousel->setFixedHeight(kSeasonsRowHeight);
    m_seasonCarousel->setRightMargin(kCarouselRightMargin);
    m_seasonChips = new SegmentedControl;
    m_seasonChips->setObjectName(QStringLiteral("DetailSeasonChips"));
    // The chips live inside the carousel, so moving the carousel to the sticky bar and back takes
    // them along.
    m_seasonCarousel->addItem(m_seasonChips);
    m_seasonsRowLayout->addWidget(m_seasonCarousel);
    sectionLayout->addWidget(m_seasonsRow);

    m_episodesHost = new QWidget(m_episodesSection);
    m_episodesHost->setObjectName(QStringLiteral("DetailEpisodesHost"));
    m_episodesHost->setMinimumWidth(0);
    m_episodesHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_episodesHostLayout = new QVBoxLayout(m_episodesHost);
    m_episodesHostLayout->setContentsMargins(0, 0, 0, 0);
    m_episodesHostLayout->setSpacing(0);
    m_episodesHostLayout->setAlignment(Qt::AlignTop);
    sectionLayout->addWidget(m_episodesHost);

    layout->addWidget(m_episodesSection);
    layout->addStretch(1);

    connect(m_seasonChips, &SegmentedControl::valueChanged, this,
            [this](const QVariant &value) { selectSeason(value.toString()); });
    // The background wash is drawn in paintEvent, so a theme change needs a repaint.
    theme::onAppearanceChanged(this, [this] { update(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Must run before setSeriesInfo, which relies on the info panel having the new row. The playing
// episode's id is kept, so cards built later for that episode still get their mark.
void DetailSeriesPanel::setRow(const storage::ContentRow &row)
{
    m_row = row;
    m_episodesBySeason.clear();
    // Cleared here but not in setSeriesInfo: progress that arrives between the two calls is kept
    // and applied when the cards are built.
    m_progress.clear();
    m_seasonEntries.clear();
    m_seasonKeys.clear();
    m_currentKey.clear();
    m_currentPageKey.clear();
    m_infoPanel->setRow(row);
    m_episodeCountLabel->clear();
    m_episodeCountLabel->hide();
    m_seasonCarousel->scrollToStart();
    // The chips of the series shown before must not stand under the new one's
    // title while its details load (or when they never come).
    m_seasonChips->setSegments(QStringList(), QList<QVariant>());
    clearEpisodes();
    // With no season keys left this brings the carousel home if it was in the sticky bar.
    updateStickyState();
}

void DetailSeriesPanel::seasonSegments(QStringList *labels, QList<QVariant> *values) const
{
    // m_seasonKeys gives the display order. The value behind a chip is the season key itself,
    // which comes back through valueChanged to selectSeason.
    for (const QString &key : m_seasonKeys) {
        const SeasonEntry entry = m_seasonEntries.value(key);
        labels->append(detail::seasonLabel(entry.number, entry.name));
        values->append(QVariant(key));
    }
}

void DetailSeriesPanel::setSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    // The info panel needs the details first, because showSeasonPoster further down takes the
    // series' cover from them as its fallback.
    m_infoPanel->setSeriesInfo(info);
    m_episodesBySeason.clear();
    m_seasonEntries.clear();
    m_seasonKeys.clear();
    m_currentKey.clear();
    m_currentPageKey.clear();
    clearEpisodes();

    // Cards receive this picture when they are constructed, so it has to be settled before
    // rebuildEpisodes. The series' cover comes first, then the first backdrop that is not blank.
    m_fallbackArt = info.info.cover.value_or(QString()).trimmed();
    if (m_fallbackArt.isEmpty() && info.info.backdrop_path) {
        for (const QString &backdrop : *info.info.backdrop_path) {
            const QString trimmed = backdrop.trimmed();
            if (!trimmed.isEmpty()) {
                m_fallbackArt = trimmed;
                break;
            }
        }
    }

    if (info.episodes) {
        for (const QString &key : detail::orderedSeasonKeys(info.episodes->keys())) {
            const QList<xtreamcodes::Episode> episodes = info.episodes->value(key);
            // Seasons without episodes get no chip, so a key in m_seasonKeys stands for at least
            // one episode.
            if (episodes.isEmpty())
                continue;
            m_seasonKeys.append(key);
            m_episodesBySeason.insert(key, episodes);
        }
    }
    if (info.seasons) {
        for (const xtreamcodes::Season &season : *info.seasons) {
            // The number written as text links a season record to its episode list: 2 looks for
            // the key "2", and a missing number counts as 0 and looks for "0". Records without a
            // matching list are dropped.
            const int number = season.season_number.value_or(0);
            const QString key = QString::number(number);
            const auto episodes = m_episodesBySeason.constFind(key);
            if (episodes == m_episodesBySeason.constEnd())
                continue;
            SeasonEntry entry;
            entry.number = number;
            entry.name = season.name.value_or(QString()).trimmed();
            entry.cover = (season.cover ? *season.cover : season.cover_big.value_or(QString())).trimmed();
            // The count given by the record wins over the length of the list, so the label may
            // show a number other than that of the cards.
            entry.episodeCount = season.episode_count ? *season.episode_count : int(episodes->size());
            m_seasonEntries.insert(key, entry);
        }
    }
    // Episode lists without a season record get a plain entry with no name or cover. After this
    // loop each key in m_seasonKeys has an entry, which the chips and the count label rely on.
    for (const QString &key : std::as_const(m_seasonKeys)) {
        if (m_seasonEntries.contains(key))
            continue;
        SeasonEntry entry;
        entry.number = detail::seasonKeyNumber(key);
        entry.episodeCount = int(m_episodesBySeason.value(key).size());
        m_seasonEntries.insert(key, entry);
    }

    QStringList labels;
    QList<QVariant> values;
    seasonSegments(&labels, &values);
    m_seasonCarousel->scrollToStart();
    m_seasonChips->setSegments(labels, values);

    if (!m_seasonKeys.isEmpty()) {
        // Set before the chip is selected, so that a valueChanged raised by setValue stops at
        // selectSeason's first check instead of building the page early.
        m_currentKey = m_seasonKeys.first();
        m_seasonChips->setValue(QVariant(m_currentKey));
        prefetchEpisodeImages();
        updateEpisodeCountLabel(m_currentKey);
        m_infoPanel->showSeasonPoster(m_seasonEntries.value(m_currentKey).cover);
        rebuildEpisodes(m_currentKey);
    } else {
        // The empty url sends the poster straight to the series' own artwork.
        m_infoPanel->showSeasonPoster(QString());
        m_episodeCountLabel->clear();
        m_episodeCountLabel->hide();
    }
    updateStickyState();
}

void DetailSeriesPanel::selectSeason(const QString &key)
{
    // Choosing the current season again is a no-op, so the poster is not reloaded and the page is
    // left as it is.
    if (key.isEmpty() || key == m_currentKey)
        return;
    // The call may come from setCurrentEpisode and not from a click, in which case the chips still
    // show the old season and the new chip may be scrolled out of sight.
    m_seasonChips->setValue(QVariant(key));
    if (QWidget *anchor = m_seasonChips->segmentAnchor(QVariant(key)))
        m_seasonCarousel->ensureVisible(anchor);
    m_currentKey = key;
    qCDebug(logger::lcUi).noquote() << QStringLiteral("season selected key=\"%1\"").arg(key);
    m_infoPanel->showSeasonPoster(m_seasonEntries.value(key).cover);
    // Painting is held back while the count and the page are swapped, so no half-changed state
    // shows in between.
    m_episodesSection->setUpdatesEnabled(false);
    updateEpisodeCountLabel(key);
    rebuildEpisodes(key);
    m_episodesSection->setUpdatesEnabled(true);
}

void DetailSeriesPanel::updateEpisodeCountLabel(const QString &key)
{
    const auto entry = m_seasonEntries.constFind(key);
    if (entry != m_seasonEntries.constEnd() && entry->episodeCount > 0) {
        m_episodeCountLabel->setText(tr("Episode · %1").arg(entry->episodeCount));
        m_episodeCountLabel->show();
    } else {
        m_episodeCountLabel->clear();
        m_episodeCountLabel->hide();
    }
}

void DetailSeriesPanel::refreshSeasonChips()
{
    if (m_seasonKeys.isEmpty())
        return;
    QStringList labels;
    QList<QVariant> values;
    seasonSegments(&labels, &values);
    // The selection is read before the segments are replaced and put back afterwards, since only
    // the labels are meant to change.
    const QVariant selected = m_seasonChips->value();
    m_seasonChips->setSegments(labels, values);
    if (selected.isValid())
        m_seasonChips->setValue(selected);
}

void DetailSeriesPanel::clearEpisodes()
{
    // The current page is taken out of the layout and forgotten before the pages are deleted, and
    // m_pages is emptied first too, so neither is left pointing at a dead widget.
    if (m_currentPage) {
        m_episodesHostLayout->removeWidget(m_currentPage);
        m_currentPage->hide();
        m_currentPage = nullptr;
    }
    const QList<QWidget *> pages = m_pages.values();
    m_pages.clear();
    m_currentPageKey.clear();
    qDeleteAll(pages);
}

// Makes the season's page the visible one, building it if this is its first use. A page already
// built is reused with its cards, so changes to state must be sent to existing cards and not left
// to a rebuild.
void DetailSeriesPanel::rebuildEpisodes(const QString &key)
{
    if (!m_episodesHostLayout || key.isEmpty())
        return;
    const int w = episodesWidth();
    QWidget *page = m_pages.value(key);
    if (page) {
        if (key == m_currentPageKey && page == m_currentPage)
            return;
    } else {
        page = new QWidget(m_episodesHost);
        page->setAttribute(Qt::WA_TranslucentBackground);
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->setSpacing(kCardSpacing);
        pageLayout->setAlignment(Qt::AlignTop);
        // Ties the page's minimum and maximum size to its layout, so the page follows its cards'
        // heights when their text wraps anew.
        pageLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
        const QList<xtreamcodes::Episode> episodes = m_episodesBySeason.value(key);
        for (const xtreamcodes::Episode &episode : episodes) {
            auto *card = new DetailEpisodeCard(episode, m_fallbackArt, page);
            // The episode is captured by value, so the click handler does not depend on
            // m_episodesBySeason keeping its contents.
            card->setOnClicked([this, episode] { emit playEpisodeRequested(episode); });
            // A new card catches up with the playing mark and the progress that were set before it
            // existed.
            applyNowPlaying(card);
            const auto progress = m_progress.constFind(card->episodeId());
            if (progress != m_progress.constEnd())
                card->setWatchProgress(progress->first, progress->second);
            // Before the first layout no width is known; the text is then laid out by
            // applyCardWidths from a later resize or show.
            if (w > 0)
                card->relayoutText(w);
            pageLayout->addWidget(card);
        }
        m_pages.insert(key, page);
    }

    // The old page is hidden but stays in m_pages as a child of the host, ready for the next
    // visit.
    if (m_currentPage && m_currentPage != page) {
        m_episodesHostLayout->removeWidget(m_currentPage);
        m_currentPage->hide();
    }
    if (m_episodesHostLayout->indexOf(page) < 0)
        m_episodesHostLayout->addWidget(page);
    page->show();
    m_currentPage = page;
    m_currentPageKey = key;
    // A reused page may have been laid out for another width, because applyCardWidths skips hidden
    // pages.
    if (w > 0)
        applyCardWidths();
}

int DetailSeriesPanel::episodesWidth() const
{
    // Until the host has been given a width, the panel's own width stands in for it.
    const int host = m_episodesHost ? m_episodesHost->width() : 0;
    return host > 0 ? host : qMax(width(), 0);
}

QList<DetailEpisodeCard *> DetailSeriesPanel::currentCards() const
{
    QList<DetailEpisodeCard *> cards;
    if (!m_currentPage)
        return cards;
    if (auto *layout = qobject_cast<QVBoxLayout *>(m_currentPage->layout())) {
        for (int i = 0; i < layout->count(); ++i) {
            if (auto *card = qobject_cast<DetailEpisodeCard *>(layout->itemAt(i)->widget()))
                cards.append(card);
        }
    }
    return cards;
}

QList<DetailEpisodeCard *> DetailSeriesPanel::allCards() const
{
    QList<DetailEpisodeCard *> cards;
    // Covers the hidden pages as well, unlike currentCards. Cards are direct children of their
    // page, so the search need not go deeper.
    for (const QWidget *page : m_pages)
        cards += page->findChildren<DetailEpisodeCard *>(Qt::FindDirectChildrenOnly);
    return cards;
}

void DetailSeriesPanel::applyCardWidths()
{
    const int w = episodesWidth();
    if (w <= 0)
        return;
    const QList<DetailEpisodeCard *> cards = currentCards();
    for (DetailEpisodeCard *card : cards)
        card->relayoutText(w);
}

void DetailSeriesPanel::applyNowPlaying(DetailEpisodeCard *card)
{
    // An id of 0 means that nothing is playing; without that check a card whose id is 0 would be
    // marked.
    if (m_currentEpisodeId != 0 && card->episodeId() == m_currentEpisodeId)
        card->setPlaying(true, m_currentEpisodeActive);
    else
        card->setPlaying(false, false);
}

void DetailSeriesPanel::applyNowPlayingToAll()
{
    const QList<DetailEpisodeCard *> cards = allCards();
    for (DetailEpisodeCard *card : cards)
        applyNowPlaying(card);
}

QString DetailSeriesPanel::seasonKeyOfEpisode(int episodeId) const
{
    // Ids of 0 or less are treated as no episode. The empty result tells setCurrentEpisode to
    // leave the season alone.
    if (episodeId <= 0)
        return QString();
    for (const QString &key : m_seasonKeys) {
        const QList<xtreamcodes::Episode> episodes = m_episodesBySeason.value(key);
        for (const xtreamcodes::Episode &episode : episodes) {
            if (episode.id && *episode.id == episodeId)
                return key;
        }
    }
    return QString();
}

void DetailSeriesPanel::setCurrentEpisode(int episodeId, bool active)
{
    // Only a change to another episode switches season and scrolls. Calls with (7, true) and then
    // (7, false) just update the mark, so a season the user has opened meanwhile stays open. After
    // a call with 0, episode 7 counts as new again.
    const bool moved = episodeId != 0 && episodeId != m_currentEpisodeId;
    m_currentEpisodeId = episodeId;
    m_currentEpisodeActive = active;
    if (moved) {
        const QString key = seasonKeyOfEpisode(episodeId);
        if (!key.isEmpty())
            selectSeason(key);
    }
    // Goes to hidden pages too, because the episode that was playing before may be in another
    // season and must lose its mark.
    applyNowPlayingToAll();
    // After this turn of the event loop, when the new page has its geometry.
    if (moved)
        QTimer::singleShot(0, this, [this] { scrollToCurrentEpisode(); });
}

void DetailSeriesPanel::scrollToCurrentEpisode()
{
    if (!m_scrollArea || m_currentEpisodeId == 0)
        return;
    // Searches the visible page alone. If the user has switched season before the timer fires, or
    // the episode is unknown, the view does not move.
    const QList<DetailEpisodeCard *> cards = currentCards();
    for (DetailEpisodeCard *card : cards) {
        if (card->episodeId() == m_currentEpisodeId) {
            m_scrollArea->ensureWidgetVisible(card, 0, kScrollMargin);
            return;
        }
    }
}

void DetailSeriesPanel::setWatchProgress(const ProgressMap &progress)
{
    m_progress = progress;
    const QList<DetailEpisodeCard *> cards = allCards();
    for (DetailEpisodeCard *card : cards) {
        const auto entry = m_progress.constFind(card->episodeId());
        // The map replaces the old one as a whole, so cards missing from it are set back to 0.
        if (entry != m_progress.constEnd())
            card->setWatchProgress(entry->first, entry->second);
        else
            card->setWatchProgress(0, 0);
    }
}

void DetailSeriesPanel::setEpisodeProgress(int episodeId, qint64 positionSecs, qint64 durationSecs)
{
    if (episodeId <= 0)
        return;
    // Entries are kept only when both numbers are positive: (120, 3000) is stored, while (0, 3000)
    // or (120, 0) removes what was there. A page built later then starts without progress.
    if (positionSecs > 0 && durationSecs > 0)
        m_progress.insert(episodeId, qMakePair(positionSecs, durationSecs));
    else
        m_progress.remove(episodeId);
    const QList<DetailEpisodeCard *> cards = allCards();
    for (DetailEpisodeCard *card : cards) {
        if (card->episodeId() == episodeId)
            card->setWatchProgress(positionSecs, durationSecs);
    }
}

std::optional<xtreamcodes::Episode> DetailSeriesPanel::firstEpisode() const
{
    // The chosen season comes first, then the first one in order. With no seasons the key is
    // empty, the lookup finds nothing and the result is nullopt.
    const QString key = !m_currentKey.isEmpty()  ? m_currentKey
                        : m_seasonKeys.isEmpty() ? QString()
                                                 : m_seasonKeys.first();
    const auto episodes = m_episodesBySeason.constFind(key);
    if (episodes == m_episodesBySeason.constEnd() || episodes->isEmpty())
        return std::nullopt;
    return episodes->first();
}

void DetailSeriesPanel::retranslate()
{
    m_infoPanel->retranslate();
    refreshSeasonChips();
    if (!m_currentKey.isEmpty())
        updateEpisodeCountLabel(m_currentKey);
    retranslateCards();
}

void DetailSeriesPanel::retranslateCards()
{
    // Includes hidden pages, which are not rebuilt when their season is opened again and would
    // otherwise keep the old language.
    const QList<DetailEpisodeCard *> cards = allCards();
    for (DetailEpisodeCard *card : cards)
        card->retranslate();
}

void DetailSeriesPanel::prefetchEpisodeImages()
{
    imagecache::Service *service = imagecache::Service::instance();
    // Episodes may share a picture, so each address is handled once. The loop covers the other
    // seasons as well, so their pictures are requested before their chips are chosen.
    QSet<QString> seen;
    for (const QString &key : std::as_const(m_seasonKeys)) {
        const QList<xtreamcodes::Episode> episodes = m_episodesBySeason.value(key);
        for (const xtreamcodes::Episode &episode : episodes) {
            const QString url = episode.info.movie_image.value_or(QString());
            if (url.isEmpty() || seen.contains(url))
                continue;
            seen.insert(url);
            if (service->cachedImage(url, imagecache::Kind::Thumb).isNull())
                service->fetch(url, imagecache::Kind::Thumb);
        }
    }
}

FavoriteButton *DetailSeriesPanel::favoriteButton() const
{
    return m_infoPanel ? m_infoPanel->favoriteButton() : nullptr;
}

QString DetailSeriesPanel::posterUrl() const
{
    return m_infoPanel ? m_infoPanel->posterUrl() : QString();
}

void DetailSeriesPanel::showPosterPlaceholder()
{
    if (m_infoPanel)
        m_infoPanel->showPosterPlaceholder();
}

// With no season chosen the lookup gives an empty entry, and its empty cover leads to the series'
// artwork.
void DetailSeriesPanel::refreshCover()
{
    if (!m_infoPanel)
        return;
    // Before the details there is no season picture to show.
    if (m_infoPanel->details())
        m_infoPanel->showSeasonPoster(m_seasonEntries.value(m_currentKey).cover);
    else
        m_infoPanel->showPosterPlaceholder();
}

void DetailSeriesPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The wash is sized by the distance from the panel's top to the chips' row. Before the layout
    // has run that distance is 0, and the fixed height is used.
    int band = m_seasonsRow ? m_seasonsRow->mapTo(this, QPoint(0, 0)).y() : 0;
    if (band <= 0)
        band = detail::kWashFallbackHeight;
    detail::paintDotWash(this, band);
}

QSize DetailSeriesPanel::minimumSizeHint() const
{
    // Width 0: the resizable scroll area may narrow the panel to its viewport.
    return QSize(0, QWidget::minimumSizeHint().height());
}

void DetailSeriesPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The new width can change the height of the cards and the place of the chips' row, so the
    // sticky state is checked after the text has been laid out.
    applyCardWidths();
    updateStickyState();
}

void DetailSeriesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Cards may have missed a width change while the panel was hidden, so they are laid out again;
    // a chosen season that has no page gets one here.
    if (!m_currentKey.isEmpty() && !m_pages.contains(m_currentKey))
        rebuildEpisodes(m_currentKey);
    else
        applyCardWidths();
    updateStickyState();
}

// ---- The sticky seasons bar ----------------------------------------------

void DetailSeriesPanel::setScrollArea(QScrollArea *area)
{
    if (area == m_scrollArea)
        return;
    // A different area: the chips come home and the old area lets go of us.
    if (m_scrollArea) {
        // The carousel must go back to its row before the bar is deleted, because while stuck it
        // is the bar's child and would be destroyed with it.
        if (m_stuck) {
            m_stuck = false;
            unstick();
        }
        disconnect(m_scrollConnection);
        if (m_viewport)
            m_viewport->removeEventFilter(this);
        m_viewport = nullptr;
        delete m_stickyBar;
        // The layout belonged to the bar just deleted, so its pointer must go as well.
        m_stickyLayout = nullptr;
    }
    m_scrollArea = area;
    if (!area)
        return;
    m_scrollConnection =
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateStickyState(); });
    m_viewport = area->viewport();
    // A viewport resize can change the bar's width without moving the scroll bar, so it is watched
    // separately.
    m_viewport->installEventFilter(this);
}

bool DetailSeriesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_viewport && watched == m_viewport && m_scrollArea)
        updateStickyState();
    // The resize is only observed; passing it on lets the viewport handle it as usual.
    return QWidget::eventFilter(watched, event);
}

// Decides where the carousel belongs and moves it only when that changes. Scrolling, resizing,
// showing and new series data come through here, so it must be cheap and repeatable.
void DetailSeriesPanel::updateStickyState()
{
    if (!m_scrollArea || !m_seasonsRow || !m_seasonCarousel)
        return;
    if (isVisible() && !m_seasonKeys.isEmpty()) {
        const int value = m_scrollArea->verticalScrollBar()->value();
        // Measured on the row, which stays in the panel, and not on the carousel, which may be in
        // the bar. The comparison expects the panel to start at the top of the scrolled content:
        // with the row at 300, a scroll value of 300 leaves the chips in place and 301 moves them.
        const int rowTop = m_seasonsRow->mapTo(this, QPoint(0, 0)).y();
        const bool shouldStick = value > rowTop;
        if (shouldStick == m_stuck) {
            // Nothing has to move, but the row's width may have changed and the bar has to match
            // it.
            if (m_stuck)
                positionStickyBar();
            return;
        }
        m_stuck = shouldStick;
        if (shouldStick) {
            ensureStickyHost();
            // Adding the carousel to this layout makes it a child of the bar and takes it out of
            // the row's layout. Changing the parent hides a widget, hence the explicit show.
            m_stickyLayout->addWidget(m_seasonCarousel);
            m_seasonCarousel->show();
            positionStickyBar();
            m_stickyBar->show();
            // The bar and the scrolled content share the viewport, so the bar has to be lifted
            // above the cards.
            m_stickyBar->raise();
        } else {
            unstick();
        }
    } else if (m_stuck) {
        // A hidden panel or one without seasons must not leave its chips hanging in a viewport
        // that may be showing something else.
        m_stuck = false;
        unstick();
    }
}

// Moves the carousel back into its row and hides the bar, which is kept for the next time. m_stuck
// is left to the callers, which clear it before calling.
void DetailSeriesPanel::unstick()
{
    if (m_stickyBar)
        m_stickyBar->hide();
    m_seasonsRowLayout->addWidget(m_seasonCarousel);
    m_seasonCarousel->show();
}

void DetailSeriesPanel::positionStickyBar()
{
    if (!m_stickyBar || !m_seasonsRow)
        return;
    // The panel never scrolls sideways, so the row's x in the panel is its x
    // in the viewport too.
    const QPoint origin = m_seasonsRow->mapTo(this, QPoint(0, 0));
    // The y of 0 pins the bar to the viewport's top. Its height is the row plus padding on both
    // sides: 44 + 2 * 8 = 60.
    m_stickyBar->setGeometry(origin.x(), 0, m_seasonsRow->width(), m_seasonsRow->height() + 2 * kStickyPadding);
}

void DetailSeriesPanel::ensureStickyHost()
{
    // Built when first needed and then reused, so repeated sticking does not add bars to the
    // viewport.
    if (m_stickyBar || !m_scrollArea)
        return;
    auto *bar = new QWidget(m_scrollArea->viewport());
    bar->setObjectName(QStringLiteral("DetailSeasonsStickyBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The style sheet is given as a function that reads the current theme when it runs, so the
    // colour is not fixed at creation. The bar needs a background because the cards scroll beneath
    // it.
    theme::bindStyleSheet(bar, [] {
        return QStringLiteral("QWidget#DetailSeasonsStickyBar { background: %1; }")
            .arg(QLatin1String(theme::current()->windowBg));
    });
    m_stickyLayout = new QVBoxLayout(bar);
    m_stickyLayout->setContentsMargins(0, kStickyPadding, 0, kStickyPadding);
    m_stickyLayout->setSpacing(0);
    bar->hide();
    m_stickyBar = bar;
}

} // namespace xui
