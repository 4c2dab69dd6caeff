// Playing the movie or an episode in the inline player, the watch progress kept
// in the playlist's catalogue, and the series' episode index.

#include "pages/detail/detailpage.h"

#include <algorithm>
#include <cmath>

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include "session/playbacksource.h"
#include "session/playlistsession.h"
#include "logger/logger.h"
#include "pages/detail/detailcontentpanel.h"
#include "pages/detail/detailnowplayingpanel.h"
#include "pages/detail/detailtext.h"
#include "pages/detail/scenepreviewdialog.h"
#include "player/engine/trackdelaystore.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "xui/messagedialog.h"
#include "xui/toast.h"

namespace xui {

namespace {

// Starts films and episodes in the inline player and keeps their watch positions in the playlist's
// database. playMovie and playEpisode first save the place of the outgoing item, then switch the
// m_progress fields to the new one, work out start, floor and length, and end in beginPlayback.
// The player's state changes arrive in onPlaybackStateChanged, which saves or forgets the place
// and brings the panel, the pill and the Minimize button up to date. Playback saves pass through
// saveProgressAt, which refuses places below m_keptPlaceSec, while a seek by the person lifts that
// floor. populateEpisodes must have filled the episode index before an episode can be selected or
// restarted.
constexpr int kDetailPagePlaybackToastMs = 3000;

using State = player::Player::PlaybackState;

// A paused stream counts as active: its Minimize button stays, the sleep timer stops it and a stop
// after it saves its place. Idle, Stopped, Ended and Error do not count.
bool isActive(State state)
{
    return state == State::Connecting || state == State::Playing || state == State::Paused || state == State::Buffering;
}

// The first second at which an item of this duration counts as finished.
qint64 finishedFrom(qint64 durationSec)
{
    // Rounds down, so 5400 seconds finish from 5130 and 5430 seconds from 5158, not 5158.5.
    return qint64(std::floor(0.95 * double(durationSec)));
}

bool isShortClip(qint64 durationSec)
{
    // An unknown duration of 0 is not a short clip, so the place in such a stream can still be
    // saved.
    return durationSec >= 1 && durationSec <= DetailPage::kShortClipMaxSec;
}

// Whether a position is worth keeping (and so worth resuming) for the
// duration. A position past the duration shows that the duration is not the
// item's length (a catalogue's that is too short): it finishes nothing.
bool worthKeeping(qint64 positionSec, qint64 durationSec)
{
    // For 5400 seconds, 5129 is kept, 5130 to 5400 count as finished, and 5401 is kept again
    // because the duration cannot be right. With no duration only the minimum position applies.
    return positionSec >= DetailPage::kMinKeptPositionSec
           && (durationSec <= 0 || positionSec > durationSec || positionSec < finishedFrom(durationSec));
}

QString episodeName(const xtreamcodes::Episode &episode)
{
    // Only a missing title falls back to the label, which uses 0 when the number is missing too.
    return episode.title ? *episode.title : detail::episodeLabel(episode.episode_num.value_or(0));
}

} // namespace

bool DetailPage::playerDocked() const
{
    return m_player && m_player->parentWidget() == m_playerHost;
}

double DetailPage::resumePositionFor(const QString &kind, int id) const
{
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    if (!db)
        return 0;
    const std::optional<storage::PlaylistDb::WatchProgress> stored = db->watchProgress(kind, id);
    // The rule for saving is applied again on reading, against the stored duration, so a record
    // that fails it starts the item from the beginning.
    if (!stored || !worthKeeping(stored->positionSecs, stored->durationSecs))
        return 0;
    return double(stored->positionSecs);
}

// Where Try again continues a failed film or episode: the place this play got
// to (or was on its way to), which the error card promises, whether or not a
// watch history keeps it; the stored place where that lies further on and the
// person did not move back from it (a seek, a start over).
double DetailPage::retryStartSec() const
{
    if (!m_player)
        return 0;
    const double reached = m_player->stopPoint().positionSec;
    // Less than a second reached counts as nowhere. With 300 seconds reached and a floor of 1200,
    // the retry starts at 1200; once the person has seeked, the floor is 0 and it starts at 300.
    return std::max(reached >= 1.0 ? reached : 0.0, m_keptPlaceSec);
}

// The place saves must not go below during a play: the stored one, unless the
// person chose where to start (from the start, a scene). Try again goes on
// with the floor of the play it continues, which the person may have left.
double DetailPage::keptPlaceFor(const QString &kind, int id, bool movedByPerson) const
{
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    if (movedByPerson || !db)
        return 0;
    const std::optional<storage::PlaylistDb::WatchProgress> stored = db->watchProgress(kind, id);
    // Unlike resumePositionFor, this takes the stored seconds without the worthKeeping test.
    return stored ? double(stored->positionSecs) : 0.0;
}

// The length a film or an episode should play for: the catalogue's duration,
// else the one stored with its watch position (the stream's own, from an
// earlier play); 0 when neither is known.
double DetailPage::expectedLengthFor(const QString &kind, int id, qint64 catalogueSec) const
{
    if (catalogueSec > 0)
        return double(catalogueSec);
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    const std::optional<storage::PlaylistDb::WatchProgress> stored = db ? db->watchProgress(kind, id) : std::nullopt;
    return stored && stored->durationSecs > 0 ? double(stored->durationSecs) : 0.0;
}

// A negative startSec means that no start was chosen and the stored place applies; 0 means the
// very beginning.
void DetailPage::playMovie(bool autoResume, double startSec)
{
    if (!m_playlistSession || !m_contentPanel)
        return;
    stopContentFade();
    const storage::ContentRow row = m_contentPanel->currentRow();
    std::optional<player::PlaybackContext> context = m_playlistSession->playbackSource()->movie(row);
    if (!context) {
        // Returns before the m_progress fields change, so a failed build leaves the item that
        // plays now with its own kind and id.
        showUrlBuildFailure("movie play url build failed name=\"%1\"", row.name);
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("movie play name=\"%1\" url=%2")
                                              .arg(row.name, logger::redactUrl(QUrl(context->url, QUrl::TolerantMode)));
    // Has to run while the m_progress fields still name the outgoing item; after the lines below,
    // its position would be stored under the new id.
    saveProgress();
    context->autoResume = autoResume;
    // No episode plays: 0 is also what onPlaybackStateChanged hands the panel when nothing is to
    // be marked.
    m_playingEpisodeId = 0;
    m_progressKind = QStringLiteral("movie");
    m_progressSeriesId = 0;
    m_progressId = row.xtreamId;
    // Read after the progress above was saved: playing the same movie again resumes where it is.
    context->resumePositionSec = startSec >= 0 ? startSec : resumePositionFor(m_progressKind, m_progressId);
    // A retry passes a start as well, and without the m_retrying test that would look like the
    // person's choice and drop the floor to 0.
    m_keptPlaceSec = m_retrying ? m_keptPlaceSec : keptPlaceFor(m_progressKind, m_progressId, startSec >= 0);
    context->expectedDurationSec = expectedLengthFor(m_progressKind, m_progressId, m_movieDurationFallback);
    beginPlayback(*context);
}

void DetailPage::openScenePreview(int sceneCount)
{
    if (!m_playlistSession || !m_contentPanel)
        return;
    const storage::ContentRow row = m_contentPanel->currentRow();
    const QString url = m_playlistSession->streamUrlFor(row, app::PlaylistSession::StreamKind::Movie);
    if (url.isEmpty()) {
        showUrlBuildFailure("scene preview url build failed name=\"%1\"", row.name);
        return;
    }
    // exec() runs an event loop of its own, in which the page, and the dialog as its child, may be
    // destroyed. The QPointer turns null then, and the check below returns without touching
    // either.
    QPointer<ScenePreviewDialog> dialog = new ScenePreviewDialog(url, row.name, sceneCount, this);
    const int result = dialog->exec();
    if (!dialog)
        return;
    const qint64 positionMs = dialog->selectedPositionMs();
    dialog->deleteLater();
    // A negative position means that no scene was picked. The player takes seconds, so 83500 ms
    // becomes 83.5.
    if (result == 1 && positionMs >= 0)
        playMovie(true, double(positionMs) / 1000.0);
}

void DetailPage::playEpisode(const xtreamcodes::Episode &episode, bool fromStart, bool autoResume, double startSec)
{
    if (!m_playlistSession || !m_contentPanel)
        return;
    stopContentFade();
    const storage::ContentRow &series = m_contentPanel->currentRow();
    storage::ContentRow row;
    row.type = QStringLiteral("episode");
    // An episode without an id gets 0, which progressTrackable rejects: it can play, but its place
    // is not saved.
    row.xtreamId = episode.id.value_or(0);
    // The series' own seriesId comes first, and the row's xtreamId stands in when there is none.
    // clearWatchHistory makes the same choice, so it finds the records saved under this id.
    row.seriesId = series.seriesId >= 1 ? series.seriesId : series.xtreamId;
    row.name = episodeName(episode);
    row.containerExtension = episode.container_extension.value_or(QStringLiteral("mkv"));
    if (episode.info.movie_image)
        row.iconUrl = *episode.info.movie_image;
    std::optional<player::PlaybackContext> context = m_playlistSession->playbackSource()->episode(row);
    if (!context) {
        showUrlBuildFailure("episode play url build failed name=\"%1\"", row.name);
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("episode play series=\"%1\" season=%2 episode=%3 name=\"%4\"")
                                              .arg(series.name)
                                              .arg(episode.season.value_or(0))
                                              .arg(episode.episode_num.value_or(0))
                                              .arg(row.name);
    // As in playMovie, the outgoing item's place is saved before the fields below change, and
    // before resumePositionFor reads the database.
    saveProgress();
    m_playingEpisodeId = episode.id.value_or(0);
    m_progressKind = QStringLiteral("episode");
    m_progressId = row.xtreamId;
    m_progressSeriesId = row.seriesId;
    if (m_player)
        m_player->setCurrentEpisode(m_playingEpisodeId);
    if (m_nowPlayingPanel) {
        m_nowPlayingPanel->setEpisode(episode, m_seasonTitleByEpisodeId.value(m_playingEpisodeId));
        updatePlayerHostGeometry();
    }
    // A given start wins over fromStart. With fromStart alone, the position stays as the playback
    // source set it in the context.
    if (startSec >= 0)
        context->resumePositionSec = startSec;
    else if (!fromStart)
        context->resumePositionSec = resumePositionFor(m_progressKind, m_progressId);
    context->autoResume = autoResume;
    // Starting over or at a chosen place drops the floor, so early positions can replace a later
    // stored one. A retry keeps the floor it had.
    m_keptPlaceSec =
        m_retrying ? m_keptPlaceSec : keptPlaceFor(m_progressKind, m_progressId, fromStart || startSec >= 0);
    context->expectedDurationSec =
        expectedLengthFor(m_progressKind, m_progressId, episode.info.duration_secs.value_or(0));
    beginPlayback(*context);
}

void DetailPage::beginPlayback(const player::PlaybackContext &context)
{
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("begin playback stopping live preview name=\"%1\"").arg(context.title);
    // Compared before m_playingUrl is overwritten. Playing the same URL again, as a retry may do,
    // leaves its track delays in place; a different one drops those of the old URL.
    if (context.url != m_playingUrl)
        player::TrackDelayStore::instance()->clear(m_playingUrl);
    m_playingUrl = context.url;
    m_playingTitle = context.title;
    // Emitted once the new URL and title are set but before the player starts, so directly
    // connected slots run ahead of play().
    emit playbackStarting();
    if (m_player)
        m_player->play(context);
    // Starting a timer that already runs begins its interval anew, so the first timed save of the
    // new item is a full interval away.
    m_progressSaveTimer->start();
}

// A true result also promises that the session, its database and the player exist; the save and
// seek methods use them afterwards without checks of their own.
bool DetailPage::progressTrackable() const
{
    return !m_progressKind.isEmpty() && m_progressId > 0 && m_playlistSession && m_player
           && m_playlistSession->database() && settings::watchResumeEnabled(m_playlistSession->playlist().public_id);
}

// The place of the stream that plays. A player at rest has none: its place
// was kept as it stopped, ended or failed (onPlaybackStateChanged), and what
// it reports now may be a late word of the stream it stopped.
void DetailPage::saveProgress()
{
    if (!progressTrackable() || m_player->isInactive())
        return;
    saveProgressAt(qint64(m_player->positionSecs()), qint64(m_player->durationSecs()));
}

void DetailPage::saveProgressAt(qint64 position, qint64 duration)
{
    if (!progressTrackable())
        return;
    // Too early a position or too short a clip leaves a stored record untouched; it does not clear
    // it.
    if (position < kMinKeptPositionSec || isShortClip(duration))
        return;
    // With a floor of 1200, a play that stands at 40 seconds cannot overwrite the later place. A
    // position equal to the floor passes.
    if (double(position) < m_keptPlaceSec) {
        qCDebug(logger::lcDatabase).noquote()
            << QStringLiteral("watch progress kept type=%1 id=%2 place=%3 position=%4")
                   .arg(m_progressKind)
                   .arg(m_progressId)
                   .arg(qint64(m_keptPlaceSec))
                   .arg(position);
        return;
    }
    storage::PlaylistDb *db = m_playlistSession->database();
    if (worthKeeping(position, duration)) {
        db->saveWatchProgress(m_progressKind, m_progressId, m_progressSeriesId, position, lengthToStore(duration));
        showProgress(position, duration);
        return;
    }
    qCDebug(logger::lcDatabase).noquote()
        << QStringLiteral("watch progress finished type=%1 id=%2").arg(m_progressKind).arg(m_progressId);
    // The minimum position was checked above, so worthKeeping can only have failed because the
    // item is in its last part. It is finished and needs no resume place.
    db->clearWatchProgress(m_progressKind, m_progressId);
    showProgress(0, 0);
}

// Keeps a length learned earlier from being overwritten with 0 when the player does not know the
// duration. It reads the database unchecked, so it may be called only after progressTrackable()
// returned true.
qint64 DetailPage::lengthToStore(qint64 durationSec) const
{
    if (durationSec > 0)
        return durationSec;
    const std::optional<storage::PlaylistDb::WatchProgress> stored =
        m_playlistSession->database()->watchProgress(m_progressKind, m_progressId);
    return stored ? qMax<qint64>(0, stored->durationSecs) : 0;
}

void DetailPage::onUserSeeked(double positionSec)
{
    if (!progressTrackable())
        return;
    // Dropped even for a short clip, which returns below without saving. Otherwise a person who
    // went back from 1200 to 300 would have later saves refused until 1200 was reached again.
    m_keptPlaceSec = 0; // the person moved
    const auto duration = qint64(m_player->durationSecs());
    if (isShortClip(duration))
        return;
    // The target of the seek is stored, not the player's position, which may not have got there
    // yet.
    const auto target = qint64(positionSec);
    storage::PlaylistDb *db = m_playlistSession->database();
    if (worthKeeping(target, duration)) {
        db->saveWatchProgress(m_progressKind, m_progressId, m_progressSeriesId, target, lengthToStore(duration));
        showProgress(target, duration);
        return;
    }
    // Reached for a target in the finished part and also for one below the minimum, so seeking
    // back to the first seconds forgets the stored place, where saveProgressAt would have left it.
    db->clearWatchProgress(m_progressKind, m_progressId);
    showProgress(0, 0);
}

void DetailPage::forgetProgress()
{
    // Does not ask progressTrackable, so a record can be cleared while the resume setting is off
    // or without a player.
    if (m_progressKind.isEmpty() || m_progressId <= 0 || !m_playlistSession || !m_playlistSession->database())
        return;
    m_keptPlaceSec = 0;
    qCDebug(logger::lcDatabase).noquote()
        << QStringLiteral("watch progress forgotten type=%1 id=%2").arg(m_progressKind).arg(m_progressId);
    m_playlistSession->database()->clearWatchProgress(m_progressKind, m_progressId);
    showProgress(0, 0);
}

void DetailPage::showProgress(qint64 positionSec, qint64 durationSec)
{
    // Works on the current m_progress fields, so it must run before they are switched to another
    // item.
    if (m_progressKind == QLatin1String("movie"))
        showMovieProgress(positionSec, durationSec);
    else if (m_contentPanel)
        m_contentPanel->updateEpisodeWatchProgress(m_progressId, positionSec, durationSec);
}

void DetailPage::showMovieProgress(qint64 positionSec, qint64 durationSec)
{
    // An unknown length is replaced by the catalogue's, so a movie whose progress was cleared with
    // (0, 0) is shown at 0 of that length.
    if (durationSec <= 0)
        durationSec = m_movieDurationFallback;
    if (m_contentPanel)
        m_contentPanel->setMovieWatchProgress(positionSec, durationSec);
}

void DetailPage::onPlaybackStateChanged(player::Player::PlaybackState state)
{
    // The panel gets an id with true while the stream runs, the same id with false while it is
    // paused, and 0 in the states that leave nothing to mark.
    int episodeId = 0;
    bool episodeActive = false;
    switch (state) {
    case State::Connecting:
    case State::Playing:
    case State::Buffering:
        // A stream that switches between Playing and Buffering would restart the interval each
        // time and could put off its timed save again and again.
        if (!m_progressSaveTimer->isActive())
            m_progressSaveTimer->start();
        episodeId = m_playingEpisodeId;
        episodeActive = true;
        break;
    case State::Paused:
        // A pause, a stop or a close keeps the place as it is, not as the last
        // timer left it.
        saveProgress();
        m_progressSaveTimer->stop();
        episodeId = m_playingEpisodeId;
        break;
    case State::Ended:
        m_progressSaveTimer->stop();
        // An end that the player does not confirm with reachedEnd() leaves the stored place alone.
        if (m_player && m_player->reachedEnd())
            forgetProgress();
        break;
    case State::Error:
        m_progressSaveTimer->stop();
        // A stream that failed keeps the place it got to, which Try again
        // continues from, with the length its end was judged by.
        if (m_player)
            saveProgressAt(qint64(m_player->stopPoint().positionSec), qint64(m_player->stopPoint().lengthSec));
        break;
    case State::Stopped:
        m_progressSaveTimer->stop();
        // The record is cleared by now: the stop point holds where it stood. A
        // stop after an end or a failure saves nothing more.
        if (m_player && isActive(m_lastState))
            saveProgressAt(qint64(m_player->stopPoint().positionSec), qint64(m_player->stopPoint().durationSec));
        break;
    case State::Idle: m_progressSaveTimer->stop(); break;
    }
    // Set after the switch, because the Stopped case needs the state before this one to tell a
    // stop during play from a stop after an end or a failure.
    m_lastState = state;
    setMinimizeButtonVisible(isActive(state));
    if (m_contentPanel)
        m_contentPanel->setPlayingEpisode(episodeId, episodeActive);
    // Both read the player's current state and hide their widgets when the page is not minimized,
    // so they can be called on each change.
    updatePillIndicator();
    refreshPill();
}

void DetailPage::onPlayRequested()
{
    if (!m_contentPanel || m_contentPanel->mode() != DetailContentPanel::SeriesMode) {
        // The -1 says that no start was chosen, so a stored place is resumed.
        playMovie(false, -1);
        return;
    }
    const std::optional<xtreamcodes::Episode> first = m_contentPanel->firstEpisodeOfShownSeason();
    if (!first) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("series play no episodes");
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("series play first episode");
    playEpisode(*first, false);
}

void DetailPage::onRestartRequested()
{
    // After a failure the person tries again: the stream continues where it
    // had got to. After an end, or while it plays, it starts over.
    const bool retry = m_player && m_player->state() == State::Error;
    m_retrying = retry;
    // Clears the flag on each way out, including the early returns inside playMovie and
    // playEpisode. If it stayed set, the next item played would inherit this one's floor.
    const auto notRetrying = qScopeGuard([this] { m_retrying = false; });
    if (retry && m_progressKind == QLatin1String("movie")) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("retry current movie from its last position");
        // retryStartSec() is evaluated before playMovie runs, so it still sees the stop point and
        // the floor of the failed play.
        playMovie(true, retryStartSec());
        return;
    }
    if (m_progressKind == QLatin1String("movie")) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("replay current movie from start");
        // A start of 0 skips the stored place and, without a retry, also drops the floor.
        playMovie(false, 0);
        return;
    }
    if (m_progressKind == QLatin1String("episode")) {
        const auto found = m_episodesById.constFind(m_playingEpisodeId);
        // The index holds the series that was loaded last, so the playing episode may be missing
        // from it.
        if (found == m_episodesById.cend()) {
            qCWarning(logger::lcPlayer).noquote()
                << QStringLiteral("replay current episode not found id=%1").arg(m_playingEpisodeId);
            return;
        }
        if (retry) {
            qCInfo(logger::lcPlayer).noquote()
                << QStringLiteral("retry current episode from its last position id=%1").arg(m_playingEpisodeId);
            playEpisode(*found, false, true, retryStartSec());
            return;
        }
        qCInfo(logger::lcPlayer).noquote()
            << QStringLiteral("replay current episode from start id=%1").arg(m_playingEpisodeId);
        playEpisode(*found, true);
        return;
    }
    qCWarning(logger::lcPlayer).noquote() << QStringLiteral("replay current with no active content");
}

void DetailPage::onEpisodeSelected(int episodeId)
{
    const auto found = m_episodesById.constFind(episodeId);
    if (found == m_episodesById.cend()) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("unknown episode id=%1").arg(episodeId);
        return;
    }
    playEpisode(*found, false);
}

void DetailPage::clearWatchHistory()
{
    storage::PlaylistDb *db = m_playlistSession ? m_playlistSession->database() : nullptr;
    if (!db || !m_contentPanel)
        return;
    // Copied before the question is asked, so the text and the clearing below concern the same
    // item even if the panel's row changes meanwhile.
    const storage::ContentRow row = m_contentPanel->currentRow();
    if (row.xtreamId <= 0)
        return;
    const bool series = m_contentPanel->mode() == DetailContentPanel::SeriesMode;
    const QString text =
        series ? tr("Forget your resume positions for every episode of \"%1\"? This cannot be undone.").arg(row.name)
               : tr("Forget your resume position for \"%1\"? This cannot be undone.").arg(row.name);
    if (!MessageDialog::confirm(this, tr("Clear watch history"), text, MessageDialog::Warning, tr("Clear"),
                                tr("Cancel")))
        return;
    if (series) {
        db->clearWatchProgressForSeries(row.seriesId > 0 ? row.seriesId : row.xtreamId);
        m_contentPanel->setEpisodeWatchProgress({});
        qCDebug(logger::lcDatabase).noquote()
            << QStringLiteral("watch history cleared series name=\"%1\"").arg(row.name);
    } else {
        db->clearWatchProgress(QStringLiteral("movie"), row.xtreamId);
        showMovieProgress(0, 0);
        qCDebug(logger::lcDatabase).noquote()
            << QStringLiteral("watch history cleared movie name=\"%1\"").arg(row.name);
    }
    Toast::showMessage(this, tr("Watch history cleared."), Toast::Success, kDetailPagePlaybackToastMs);
}

void DetailPage::onSleepTimerFired()
{
    // Refreshed ahead of the check, so the button is brought up to date even when nothing is
    // playing.
    refreshSleepButton();
    if (!m_player || !isActive(m_player->state()))
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("sleep timer stopping playback");
    // Saved while the player still counts as active; once it rests, saveProgress() returns without
    // storing anything.
    saveProgress();
    m_progressSaveTimer->stop();
    m_player->hideVideo();
    m_player->stop();
    m_player->showNotice(QStringLiteral(":/icons/moon.svg"), tr("Playback stopped"),
                         tr("Your stream was stopped by the sleep timer."), QColor());
}

void DetailPage::stopPlayback()
{
    if (!m_player || !m_contentPanel)
        return;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("stop playback name=\"%1\"").arg(m_contentPanel->currentRow().name);
    // The place is taken before resetToIdle(), since the Idle case of onPlaybackStateChanged saves
    // nothing.
    saveProgress();
    m_progressSaveTimer->stop();
    // The delays are looked up by URL, so they go before it is cleared. With the URL empty,
    // beginPlayback treats the next play as a new one, even of the same stream.
    player::TrackDelayStore::instance()->clear(m_playingUrl);
    m_playingUrl.clear();
    m_player->resetToIdle();
}

// ---- Episodes ----------------------------------------------------------------

void DetailPage::populateEpisodes(const xtreamcodes::SeriesInfo &info)
{
    // Both maps are rebuilt together, so ids of the series shown before are no longer found.
    m_episodesById.clear();
    m_seasonTitleByEpisodeId.clear();
    QList<player::EpisodeSeason> seasons;
    if (info.episodes) {
        QList<QString> keys = info.episodes->keys();
        // The keys are text, and text order would put "10" before "2"; sorting by number keeps the
        // seasons in sequence.
        std::sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
            return detail::seasonKeyNumber(a) < detail::seasonKeyNumber(b);
        });
        QHash<int, QString> providerNames;
        if (info.seasons) {
            for (const xtreamcodes::Season &season : *info.seasons) {
                const QString name = season.name.value_or(QString()).trimmed();
                // Only a season with both a number and a name that is not blank is recorded; for
                // the others the lookup below yields an empty name.
                if (season.season_number && !name.isEmpty())
                    providerNames.insert(*season.season_number, name);
            }
        }
        for (const QString &key : keys) {
            const QList<xtreamcodes::Episode> episodes = info.episodes->value(key);
            if (episodes.isEmpty())
                continue;
            const int number = detail::seasonKeyNumber(key);
            const QString providerName = providerNames.value(number);
            player::EpisodeSeason season;
            season.title = detail::seasonLabel(number, providerName);
            for (const xtreamcodes::Episode &episode : episodes) {
                // The id is the key for selecting an episode and for its progress, and 0 stands
                // for no episode, so entries without a positive id are left out.
                if (!episode.id || *episode.id <= 0)
                    continue;
                player::EpisodeEntry entry;
                entry.episodeId = *episode.id;
                entry.episodeNumber = episode.episode_num.value_or(0);
                entry.title = episodeName(episode);
                season.episodes.append(entry);
                // If an id occurs twice, the later episode replaces the earlier one here, while
                // the player's list keeps both entries.
                m_episodesById.insert(*episode.id, episode);
                // Holds the provider's own name, not the label built for the player, so it is
                // empty for an unnamed season.
                m_seasonTitleByEpisodeId.insert(*episode.id, providerName);
            }
            // A season whose episodes were all left out does not appear in the player's list.
            if (!season.episodes.isEmpty())
                seasons.append(season);
        }
    }
    // Also called without any episodes, with an empty list, so the player is not left with the
    // previous series.
    if (m_player)
        m_player->setEpisodePlaylist(seasons);
}

} // namespace xui
