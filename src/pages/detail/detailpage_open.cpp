// Opening an item: the details request with its generation, the loading,
// error and content faces, the artwork, the favourite and the stored progress.

#include "pages/detail/detailpage.h"

#include <exception>
#include <memory>
#include <utility>

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include "session/playlistsession.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "pages/detail/detailcontentpanel.h"
#include "pages/detail/detailnowplayingpanel.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "util/futures.h"
#include "xtreamcodes/apiresult.h"
#include "xtreamcodes/client.h"
#include "xui/favoritebutton.h"
#include "xui/iconbutton.h"
#include "xui/text.h"
#include "xui/toast.h"

namespace xui {

namespace {

// Takes a catalogue row from the first click to a filled page. openMovie and openSeries advance
// m_requestGeneration, wipe the former item through resetForItem and pass the client's future to
// watchDetailsRequest, which ends in applyMovieInfo, applySeriesInfo or an error face. Deferred
// steps carry the generation they began with and do nothing once a newer open has advanced it.
// Artwork comes from the shared image cache first and is downloaded through awaitImage when
// missing. The content panel's current row feeds the favourite, the stored progress and the
// artwork fallbacks, so resetForItem must set it before any of them run.
constexpr int kDetailPageOpenThumbWidth = 38;
constexpr int kDetailPageOpenThumbHeight = 52;
constexpr int kDetailPageOpenThumbRadius = 6;
constexpr int kDetailPageOpenToastMs = 3000;

// Provider URLs go through the logger's redaction before they reach a log line; an empty one is
// written as "none".
QString urlForLog(const QString &url)
{
    return url.isEmpty() ? QStringLiteral("none") : logger::redactUrl(QUrl(url, QUrl::TolerantMode));
}

// The series identifier a request and the progress table use: the row's own
// series identifier, else its Xtream Codes identifier.
int seriesIdOf(const storage::ContentRow &row)
{
    // With seriesId 0 and xtreamId 42 the result is 42. openSeries and loadSeriesProgress both go
    // through here, so the request and the progress lookup use the same number.
    return row.seriesId > 0 ? row.seriesId : row.xtreamId;
}

// Waits for the image of url to land in the memory cache, then hands it to
// apply and cuts the subscription held in holder. A signal of an older open,
// or for another URL, changes nothing. Starts the download.
void awaitImage(DetailPage *page, const QString &url, imagecache::Kind kind, QMetaObject::Connection *holder,
                std::function<void(const QImage &)> apply)
{
    imagecache::Service *images = imagecache::Service::instance();
    // Captured now and compared when the signal arrives, so an image that lands after another item
    // was opened is dropped.
    const quint64 generation = page->requestGeneration();
    *holder = QObject::connect(
        images, &imagecache::Service::imageReady, page,
        [page, url, kind, holder, generation, apply = std::move(apply)](const QString &readyUrl, const QImage &) {
            if (generation != page->requestGeneration() || readyUrl != url)
                return;
            // The signal names only the URL, not the kind, so the image is read back from the
            // cache for the kind wanted here. A null result means that kind has not landed yet,
            // and the subscription stays in place for a later signal.
            const QImage ready = imagecache::Service::instance()->cachedImage(url, kind);
            if (ready.isNull())
                return;
            // The holder is a connection member of the page. Emptying it after the disconnect lets
            // the next reset see that nothing is subscribed.
            apply(ready);
            QObject::disconnect(*holder);
            *holder = {};
        },
        Qt::QueuedConnection);
    // Comes after the connect, so that a signal sent as soon as the fetch starts is not missed.
    images->fetch(url, kind);
}

} // namespace

QString DetailPage::staticErrorText(PageError error)
{
    switch (error) {
    case MovieUnavailable: return tr("Movie details cannot be loaded right now.");
    case NotConnected: return tr("Not connected.");
    case SeriesUnavailable: return tr("Series details cannot be loaded right now.");
    default: return QString();
    }
}

void DetailPage::openMovie(const storage::ContentRow &row)
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("open movie name=\"%1\"").arg(row.name);
    // Advanced before anything else, so that answers, images and delayed steps of the former item
    // are already stale while the page is being reset.
    const Generation generation = ++m_requestGeneration;
    resetForItem(row, 0);
    // Has to follow resetForItem, which zeroes the stored place and gives the panel the row whose
    // identifier is looked up here.
    loadMovieProgress();
    xtreamcodes::Client *client = m_playlistSession ? m_playlistSession->client() : nullptr;
    // Without a client or an identifier there is nothing to ask for, so no request starts and the
    // page goes to the fixed error.
    if (!client || row.xtreamId == 0) {
        showStaticError(MovieUnavailable);
        return;
    }
    xtreamcodes::VodItem item;
    item.stream_id = row.xtreamId;
    item.name = row.name;
    item.container_extension = row.containerExtension;
    // Catches only what is thrown while the request is being started. A failure that arrives later
    // through the future is handled inside watchDetailsRequest.
    try {
        watchDetailsRequest(client, client->vodInfo(item), generation, MovieUnavailable, &DetailPage::applyMovieInfo);
    } catch (const std::exception &error) {
        qCWarning(logger::lcPlaylists).noquote()
            << QStringLiteral("detail fetch failed: %1").arg(QString::fromUtf8(error.what()));
        showErrorState(QString::fromUtf8(error.what()));
    }
}

void DetailPage::openSeries(const storage::ContentRow &row)
{
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("open series name=\"%1\"").arg(row.name);
    const Generation generation = ++m_requestGeneration;
    // Unlike a movie, a series loads no progress here: applySeriesInfo does it once the episodes
    // are known.
    resetForItem(row, 1);
    xtreamcodes::Client *client = m_playlistSession ? m_playlistSession->client() : nullptr;
    if (!client) {
        showStaticError(NotConnected);
        return;
    }
    xtreamcodes::SeriesItem item;
    item.series_id = seriesIdOf(row);
    item.name = row.name;
    try {
        watchDetailsRequest(client, client->seriesInfo(item), generation, SeriesUnavailable,
                            &DetailPage::applySeriesInfo);
    } catch (const std::exception &error) {
        qCWarning(logger::lcPlaylists).noquote()
            << QStringLiteral("detail fetch failed: %1").arg(QString::fromUtf8(error.what()));
        showErrorState(QString::fromUtf8(error.what()));
    }
}

// One handler for every outcome: an answer, a failure and a request that
// ended without either (cancelled, or its client went away with the playlist)
// all leave the loading face, so the page never waits for an answer that
// cannot come.
template <typename T>
void DetailPage::watchDetailsRequest(xtreamcodes::Client *client, QFuture<xtreamcodes::ApiResult<T>> request,
                                     Generation generation, PageError cancelledError,
                                     void (DetailPage::*apply)(const T &))
{
    // Shared by the two ways a request can end, the future finishing and the client being
    // destroyed. Whichever comes first sets it, and the other then does nothing.
    auto settled = std::make_shared<bool>(false);
    const auto endedWithoutAnswer = [this, generation, cancelledError] {
        if (generation != m_requestGeneration)
            return;
        qCWarning(logger::lcPlaylists).noquote() << QStringLiteral("detail fetch ended without an answer");
        showStaticError(cancelledError);
    };
    // Kept on the heap because the continuation below needs the handle to cut the connection,
    // after this function has returned.
    auto clientGone = std::make_shared<QMetaObject::Connection>();
    *clientGone = connect(client, &QObject::destroyed, this, [settled, endedWithoutAnswer] {
        // std::exchange sets the flag and returns its former value in one step, so true here means
        // the outcome was already handled.
        if (std::exchange(*settled, true))
            return;
        endedWithoutAnswer();
    });
    util::thenOn(request, this,
                 [this, generation, apply, settled, clientGone,
                  endedWithoutAnswer](QFuture<xtreamcodes::ApiResult<T>> finished) {
                     // The request is over, so a client destroyed later no longer matters to it.
                     disconnect(*clientGone);
                     // The exchange stands first so that the request is marked as settled even
                     // when its generation is stale.
                     if (std::exchange(*settled, true) || generation != m_requestGeneration)
                         return;
                     // The apply call is inside the try as well, so an exception thrown while the
                     // page is being filled also ends on the error face instead of leaving the
                     // loading face up.
                     try {
                         finished.waitForFinished(); // rethrows the request's failure
                         // A cancelled future without an exception does not throw above, and
                         // result() must not be called on a future that holds no result, so both
                         // cases leave before it.
                         if (finished.isCanceled() || finished.resultCount() == 0) {
                             endedWithoutAnswer();
                             return;
                         }
                         (this->*apply)(finished.result().data);
                     } catch (const std::exception &error) {
                         const QString message = QString::fromUtf8(error.what());
                         qCWarning(logger::lcPlaylists).noquote()
                             << QStringLiteral("detail fetch failed: %1").arg(message);
                         showErrorState(message);
                     }
                 });
}

// Brings the page back to a blank state for a new row; kind is 0 for a movie and 1 for a series.
// The caller must have advanced the generation already.
void DetailPage::resetForItem(const storage::ContentRow &row, int kind)
{
    // The former item's artwork subscriptions are cut first, so that no late image is drawn over
    // the cleared page.
    if (m_backdropConnection)
        disconnect(m_backdropConnection);
    m_backdropConnection = {};
    if (m_coverConnection)
        disconnect(m_coverConnection);
    m_coverConnection = {};
    hideMinimizeButton();
    // Playback is ended only while the player sits in this page. When it is not docked, it keeps
    // playing and its progress identifiers stay as they are.
    if (m_player && playerDocked()) {
        // The save must come before the identifiers are cleared and the player is reset, while
        // kind, identifier and position still belong to the item that was playing.
        saveProgress();
        m_progressSaveTimer->stop();
        m_progressKind.clear();
        m_progressId = 0;
        m_progressSeriesId = 0;
        m_playingEpisodeId = 0;
        m_player->resetToIdle();
        m_player->hidePoster();
        m_player->setEpisodePlaylist({});
        if (m_nowPlayingPanel)
            m_nowPlayingPanel->clear();
    }
    m_backdropImage = QImage();
    m_coverImage = QImage();
    // With the cover just cleared, this draws the bundled placeholder, so the former item's cover
    // does not linger.
    renderCoverThumb();
    m_episodesById.clear();
    m_seasonTitleByEpisodeId.clear();
    m_playingTitle.clear();
    m_seriesInfo.reset();
    m_pageError = None;
    updatePlayerHostGeometry();
    m_storedDuration = 0;
    m_movieDurationFallback = 0;
    m_storedPosition = 0;
    showMovieProgress(0, 0);
    m_contentKind = kind;
    // The panel must hold the new row before refreshFavoriteState, which reads its mode and
    // identifier from there.
    if (m_contentPanel)
        m_contentPanel->showItem(kind == 1, row);
    refreshFavoriteState();
    showLoading();
}

// Runs step once the loading face has been up for kMinimumLoadingMs. After 120 ms it waits another
// 380; after 500 ms or more, or when the timer was never started, step runs before this call
// returns. Callers must therefore be ready for both.
void DetailPage::runAfterMinimumLoading(Generation generation, std::function<void()> step)
{
    if (m_loadingShownTimer.isValid()) {
        const int remaining = kMinimumLoadingMs - int(m_loadingShownTimer.elapsed());
        if (remaining > 0) {
            // The page is the timer's context object, so the pending step is dropped if the page
            // is destroyed. The generation is checked again when the timer fires, since another
            // item may have been opened meanwhile.
            QTimer::singleShot(remaining, this, [this, generation, step = std::move(step)] {
                if (generation == m_requestGeneration)
                    step();
            });
            return;
        }
    }
    if (generation == m_requestGeneration)
        step();
}

void DetailPage::showErrorFace(const QString &text)
{
    if (m_errorText)
        m_errorText->setText(text);
    if (m_pageStack && m_errorPage)
        m_pageStack->setCurrentWidget(m_errorPage);
}

// Records the error at once but shows its face only after the minimum loading time, so pageError()
// can report it while the loading face is still up. It uses the current generation, so a caller
// reacting to a late event must check its own generation first. None and Message have no fixed
// text and leave the face unchanged.
void DetailPage::showStaticError(PageError error)
{
    m_pageError = error;
    const QString text = staticErrorText(error);
    if (text.isEmpty())
        return;
    runAfterMinimumLoading(m_requestGeneration, [this, text] { showErrorFace(text); });
}

// Same timing as showStaticError, but with a free text: pageError() then says only Message, and
// the wording lives in the error label.
void DetailPage::showErrorState(const QString &message)
{
    m_pageError = Message;
    runAfterMinimumLoading(m_requestGeneration, [this, message] { showErrorFace(message); });
}

void DetailPage::applyMovieInfo(const xtreamcodes::VodInfo &info)
{
    // The panel gets the details first because the cover URL is read back from it below.
    if (m_contentPanel)
        m_contentPanel->setVodInfo(info);
    // An answer without a length leaves 0. The stored place loaded by openMovie is then shown
    // again, now that this fallback is set.
    m_movieDurationFallback = info.info.duration_secs.value_or(0);
    showMovieProgress(m_storedPosition, m_storedDuration);
    applyMovieBackdrop(info);
    refreshFavoriteState();
    const Generation generation = m_requestGeneration;
    const QString cover = m_contentPanel ? m_contentPanel->movieCoverUrl() : QString();
    // Must precede revealWhenCoverReady, which only listens: the download of a cover that is not
    // cached starts here.
    setCoverThumb(cover);
    revealWhenCoverReady(generation, cover);
}

void DetailPage::applySeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    // A copy is kept because info belongs to the finished request and does not outlive this call.
    m_seriesInfo = info;
    if (m_contentPanel)
        m_contentPanel->setSeriesInfo(info);
    applySeriesBackdrop(info);
    // Builds the episode index before the stored progress is read and handed to the panel.
    populateEpisodes(info);
    loadSeriesProgress();
    refreshFavoriteState();
    const Generation generation = m_requestGeneration;
    const QString cover = m_contentPanel ? m_contentPanel->seriesCoverUrl() : QString();
    setCoverThumb(cover);
    revealWhenCoverReady(generation, cover);
}

// Shows the content when the cover lands, when it fails, or after kCoverWaitMs, whichever is
// first, and never before the minimum loading time. If the details arrive 300 ms after loading
// began and the cover 100 ms later, the content appears at 500 ms. If the cover never comes, it
// appears at 1200 ms.
void DetailPage::revealWhenCoverReady(Generation generation, const QString &coverUrl)
{
    const auto show = [this, generation] {
        if (generation == m_requestGeneration)
            showContent();
    };
    imagecache::Service *images = imagecache::Service::instance();
    // Nothing to wait for: there is no cover, or it is already in the cache.
    if (coverUrl.isEmpty() || !images->cachedImage(coverUrl, imagecache::Kind::Poster).isNull()) {
        runAfterMinimumLoading(generation, show);
        return;
    }
    struct Wait {
        bool revealed = false;
        QMetaObject::Connection ready;
        QMetaObject::Connection failed;
    };
    // Shared by both signal handlers and the timer, and released once the last of them is gone.
    auto wait = std::make_shared<Wait>();
    const auto reveal = [this, wait, generation, show] {
        // The timer is not cancelled when a signal wins, so it still fires later; this flag makes
        // that call do nothing.
        if (wait->revealed)
            return;
        wait->revealed = true;
        disconnect(wait->ready);
        disconnect(wait->failed);
        runAfterMinimumLoading(generation, show);
    };
    wait->ready = connect(
        images, &imagecache::Service::imageReady, this,
        [coverUrl, reveal](const QString &url, const QImage &) {
            if (url == coverUrl)
                reveal();
        },
        Qt::QueuedConnection);
    wait->failed = connect(
        images, &imagecache::Service::imageFailed, this,
        [coverUrl, reveal](const QString &url) {
            if (url == coverUrl)
                reveal();
        },
        Qt::QueuedConnection);
    // Also covers a cover signal that was sent before the two connections above were made.
    QTimer::singleShot(kCoverWaitMs, this, reveal);
}

// ---- Artwork -----------------------------------------------------------------

void DetailPage::applyMovieBackdrop(const xtreamcodes::VodInfo &info)
{
    QString url;
    // Only the first backdrop is considered. If it is empty, the choice moves on to the covers,
    // even when a later entry is filled.
    if (info.info.backdrop_path && !info.info.backdrop_path->isEmpty())
        url = info.info.backdrop_path->first();
    if (url.isEmpty()) {
        // A present but empty cover_big still wins over movie_image.
        if (info.info.cover_big)
            url = *info.info.cover_big;
        else if (info.info.movie_image)
            url = *info.info.movie_image;
    }
    // Last resort is the icon from the catalogue row, also reached when cover_big is present but
    // empty.
    if (url.isEmpty() && m_contentPanel)
        url = m_contentPanel->currentRow().iconUrl;
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("movie backdrop url=%1").arg(urlForLog(url));
    setPlayerBackdrop(url);
}

void DetailPage::applySeriesBackdrop(const xtreamcodes::SeriesInfo &info)
{
    QString url;
    // Trimming makes an entry of nothing but blanks count as empty, so the series cover is tried
    // next.
    if (info.info.backdrop_path && !info.info.backdrop_path->isEmpty())
        url = info.info.backdrop_path->first().trimmed();
    if (url.isEmpty() && info.info.cover)
        url = *info.info.cover;
    if (url.isEmpty() && m_contentPanel)
        url = m_contentPanel->currentRow().iconUrl;
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("series backdrop url=%1").arg(urlForLog(url));
    setPlayerBackdrop(url);
}

void DetailPage::setPlayerBackdrop(const QString &url)
{
    if (!m_player)
        return;
    // Cut before the new image is set, so that a late image for the former URL cannot replace it.
    if (m_backdropConnection)
        disconnect(m_backdropConnection);
    m_backdropConnection = {};
    imagecache::Service *images = imagecache::Service::instance();
    // An empty URL gives a null image, which is still passed on and so replaces the former item's
    // poster.
    const QImage image = url.isEmpty() ? QImage() : images->cachedImage(url, imagecache::Kind::Backdrop);
    m_player->setPosterImage(image);
    m_backdropImage = image;
    if (!image.isNull() || url.isEmpty())
        return;
    // Until the download lands the poster stays null. The handler then updates both the player and
    // m_backdropImage, which backdropImage() returns.
    awaitImage(this, url, imagecache::Kind::Backdrop, &m_backdropConnection, [this](const QImage &ready) {
        if (m_player)
            m_player->setPosterImage(ready);
        m_backdropImage = ready;
    });
}

void DetailPage::setCoverThumb(const QString &url)
{
    if (m_coverConnection)
        disconnect(m_coverConnection);
    m_coverConnection = {};
    imagecache::Service *images = imagecache::Service::instance();
    const QImage image = url.isEmpty() ? QImage() : images->cachedImage(url, imagecache::Kind::Poster);
    m_coverImage = image;
    // Draws the cached cover, or the placeholder while the download is under way.
    renderCoverThumb();
    if (!image.isNull() || url.isEmpty())
        return;
    awaitImage(this, url, imagecache::Kind::Poster, &m_coverConnection, [this](const QImage &ready) {
        m_coverImage = ready;
        renderCoverThumb();
    });
}

// Draws the cover, cropped to fill and with rounded corners, into the label of the minimized
// header. A null m_coverImage gives the bundled preview picture, and if that cannot be loaded
// either, a transparent pixmap.
void DetailPage::renderCoverThumb()
{
    if (!m_coverThumb)
        return;
    QImage source = m_coverImage;
    if (source.isNull())
        source = QImage(QStringLiteral(":/images/preview.png"));
    QPixmap pixmap(kDetailPageOpenThumbWidth, kDetailPageOpenThumbHeight);
    pixmap.fill(Qt::transparent);
    if (!source.isNull()) {
        // The painter lives only in this block: it must be finished with the pixmap before the
        // label takes it below.
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, kDetailPageOpenThumbWidth, kDetailPageOpenThumbHeight),
                            kDetailPageOpenThumbRadius, kDetailPageOpenThumbRadius);
        painter.setClipPath(clip);
        // Expanding scales until both sides cover the target, and the overhang is cut evenly. A
        // 200x300 poster becomes 38x57 and loses 2 rows at the top and 3 at the bottom; a 160x90
        // picture becomes 92x52 and is read from x = 27.
        const QImage scaled = source.scaled(kDetailPageOpenThumbWidth, kDetailPageOpenThumbHeight,
                                            Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(QRect(0, 0, kDetailPageOpenThumbWidth, kDetailPageOpenThumbHeight), scaled,
                          QRect((scaled.width() - kDetailPageOpenThumbWidth) / 2,
                                (scaled.height() - kDetailPageOpenThumbHeight) / 2, kDetailPageOpenThumbWidth,
                                kDetailPageOpenThumbHeight));
    }
    m_coverThumb->setPixmap(pixmap);
    m_coverThumb->show();
}

// ---- Favourite ---------------------------------------------------------------

void DetailPage::refreshFavoriteState()
{
    if (!m_contentPanel)
        return;
    const storage::ContentRow &row = m_contentPanel->currentRow();
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    const bool series = m_contentPanel->mode() == DetailContentPanel::SeriesMode;
    // A series is looked up under the fixed type "series", whatever the row says. toggleFavorite
    // writes with the same type, and the two must stay alike or the heart would not find its own
    // entry.
    const QString type = series ? QStringLiteral("series") : row.type;
    // Favourites use xtreamId for series too, whereas series progress goes by seriesIdOf.
    const int id = row.xtreamId;
    const bool favourite = db && id > 0 && db->isFavorite(type, id);
    m_favoriteButton->setEnabled(id > 0);
    m_favoriteButton->setFavorite(favourite);
    m_clearHistoryButton->setEnabled(id > 0);
    // Scene preview and stream information are offered for movies only; an item without a positive
    // identifier keeps them visible but disabled.
    m_scenePreviewButton->setVisible(!series);
    m_scenePreviewButton->setEnabled(!series && id > 0);
    m_streamInfoButton->setVisible(!series);
    m_streamInfoButton->setEnabled(!series && id > 0);
}

void DetailPage::toggleFavorite()
{
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    if (!db || !m_contentPanel || m_contentPanel->currentRow().xtreamId <= 0)
        return;
    // A copy, because the type is changed for series and the panel's own row must stay as it is.
    storage::ContentRow entry = m_contentPanel->currentRow();
    if (m_contentPanel->mode() == DetailContentPanel::SeriesMode)
        entry.type = QStringLiteral("series");
    // The direction of the toggle comes from the database, not from the heart on screen, which may
    // be out of date.
    const bool wasFavourite = db->isFavorite(entry.type, entry.xtreamId);
    const bool written = wasFavourite ? db->removeFavorite(entry.type, entry.xtreamId) : db->addFavorite(entry);
    // The heart shows what the database holds, so a failed write leaves it as it was.
    refreshFavoriteState();
    if (!written) {
        qCWarning(logger::lcDatabase).noquote()
            << QStringLiteral("favorite toggle failed type=%1 id=%2").arg(entry.type).arg(entry.xtreamId);
        Toast::showMessage(this,
                           wasFavourite ? tr("Could not remove \"%1\" from your favorites.").arg(entry.name)
                                        : tr("Could not add \"%1\" to your favorites.").arg(entry.name),
                           Toast::Error, kDetailPageOpenToastMs);
    }
    // Sent after a failed write as well, so a receiver has to read the database to learn the
    // outcome.
    emit favoritesChanged();
}

// ---- Stored progress -----------------------------------------------------------

void DetailPage::loadMovieProgress()
{
    if (!m_playlistSession || !m_contentPanel)
        return;
    // Resuming is a setting of each playlist, found by its public identifier. The panel is told
    // about it even when it is off or there is no database.
    const bool enabled = settings::watchResumeEnabled(m_playlistSession->playlist().public_id);
    m_contentPanel->setWatchProgressEnabled(enabled);
    storage::PlaylistDb *db = m_playlistSession->database();
    // Leaves the zeros set by resetForItem, so the movie counts as not started.
    if (!enabled || !db)
        return;
    const std::optional<storage::PlaylistDb::WatchProgress> stored =
        db->watchProgress(QStringLiteral("movie"), m_contentPanel->currentRow().xtreamId);
    m_storedPosition = stored ? stored->positionSecs : 0;
    m_storedDuration = stored ? stored->durationSecs : 0;
    showMovieProgress(m_storedPosition, m_storedDuration);
}

void DetailPage::loadSeriesProgress()
{
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    if (!db || !m_contentPanel)
        return;
    const int seriesId = seriesIdOf(m_contentPanel->currentRow());
    DetailSeriesPanel::ProgressMap progress;
    // With resuming switched off the map stays empty but is still handed to the panel, so no
    // episode gets a stored place.
    if (settings::watchResumeEnabled(m_playlistSession->playlist().public_id)) {
        const QHash<int, storage::PlaylistDb::WatchProgress> stored = db->watchProgressForSeries(seriesId);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            progress.insert(it.key(), qMakePair(it->positionSecs, it->durationSecs));
    }
    m_contentPanel->setEpisodeWatchProgress(progress);
    qCDebug(logger::lcDatabase).noquote()
        << QStringLiteral("watch progress loaded series=%1 episodes=%2").arg(seriesId).arg(progress.size());
}

} // namespace xui
