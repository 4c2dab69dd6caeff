#include "player/ui/base/playbackcontroller.h"

#include <algorithm>

#include <QDateTime>
#include <QMetaEnum>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "logger/logger.h"
#include "platform/platform.h"
#include "player/engine/engineconfig.h"
#include "player/engine/ivideoengine.h"
#include "player/ui/base/playerparts.h"
#include "player/ui/base/seekfollower.h"

namespace player {

namespace {

constexpr int kDispatchDelayMs = 50;
constexpr int kConnectWatchdogMs = 12000;
constexpr int kCastTransitionMs = 10000;
constexpr int kPresentationFallbackMs = 1500;
constexpr int kLiveTickMs = 1000;
constexpr double kAdvancedSec = 0.05;
constexpr int kProgressCheckMs = 350;
constexpr qint64 kStablePlaybackMs = 10000;
// A film or an episode counts as played to its end once no more than its last
// minute, or its last twentieth where that is longer, was left: the credits
// and the rounding of a catalogue's duration fit in that.
constexpr double kEndMarginSec = 60.0;
constexpr double kEndMarginFraction = 0.05;
// A stream without a length of its own whose engine read this share of the
// size its server announced played to its end.
constexpr double kWholeShare = 0.99;

bool inactiveState(PlaybackController::State state)
{
    using State = PlaybackController::State;
    return state == State::Idle || state == State::Stopped || state == State::Ended || state == State::Error;
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

PlaybackController::PlaybackController(IVideoEngine *engine, bool followCasting, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("PlaybackController"));
    m_castTransitionTimer = makeTimer(playertimers::kCastTransition, kCastTransitionMs, true);
    connect(m_castTransitionTimer, &QTimer::timeout, this, &PlaybackController::onCastTransitionTimeout);
    m_presentationFallbackTimer = makeTimer(playertimers::kPresentationFallback, kPresentationFallbackMs, true);
    connect(m_presentationFallbackTimer, &QTimer::timeout, this, [this] {
        if (!m_seekPresentationSet)
            presentLiveSeek();
    });
    m_liveTick = makeTimer(playertimers::kLiveTick, kLiveTickMs, false);
    connect(m_liveTick, &QTimer::timeout, this, &PlaybackController::onLiveTick);
    m_connectWatchdog = makeTimer(playertimers::kConnectWatchdog, kConnectWatchdogMs, true);
    connect(m_connectWatchdog, &QTimer::timeout, this, &PlaybackController::onConnectWatchdog);
    m_reconnectTimer = makeTimer(playertimers::kReconnect, 0, true);
    connect(m_reconnectTimer, &QTimer::timeout, this, &PlaybackController::reconnect);
    m_seeks = new SeekFollower(
        [this] {
            return SeekFollower::Stream{live(), m_durationSec, knownLengthSec(), m_seekable};
        },
        this);
    connect(m_seeks, &SeekFollower::seekIssued, this, &PlaybackController::seekIssued);
    connect(m_seeks, &SeekFollower::placeUnreachable, this, &PlaybackController::giveUpPlace);
    connectEngine(followCasting);
}

PlaybackController::~PlaybackController()
{
    if (m_screenSaverHeld) {
        platform::releaseScreenSaver();
        m_screenSaverHeld = false;
    }
    shutdown();
}

QTimer *PlaybackController::makeTimer(const char *name, int intervalMs, bool singleShot)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    return timer;
}

void PlaybackController::connectEngine(bool followCasting)
{
    IVideoEngine *e = m_engine;
    if (!e)
        return;
    connect(e, &IVideoEngine::framePresented, this, &PlaybackController::onFramePresented);
    connect(e, &IVideoEngine::errorMessage, this, &PlaybackController::onEngineError);
    connect(e, &IVideoEngine::streamEndReached, this, &PlaybackController::onStreamEndReached);
    connect(e, &IVideoEngine::streamStopped, this, &PlaybackController::onStreamStopped);
    connect(e, &IVideoEngine::pausedChanged, this, &PlaybackController::onPausedChanged);
    connect(e, &IVideoEngine::mutedChanged, this, &PlaybackController::engineMutedChanged);
    connect(e, &IVideoEngine::bufferingChanged, this, &PlaybackController::onBufferingChanged);
    connect(e, &IVideoEngine::bufferingPercentChanged, this, &PlaybackController::onBufferingPercentChanged);
    connect(e, &IVideoEngine::playingStarted, this, &PlaybackController::onPlayingStarted);
    connect(e, &IVideoEngine::seekableChanged, this, &PlaybackController::onSeekableChanged);
    if (followCasting) {
        connect(e, &IVideoEngine::renderersChanged, this, &PlaybackController::onRenderersChanged);
        connect(e, &IVideoEngine::castingChanged, this, &PlaybackController::onCastingChanged);
    }
    connect(e, &IVideoEngine::positionChanged, this, &PlaybackController::onPositionChanged);
    connect(e, &IVideoEngine::durationChanged, this, &PlaybackController::onDurationChanged);
    connect(e, &IVideoEngine::audioTracksChanged, this, [this](const QList<AudioTrack> &tracks) {
        if (isInactive())
            return;
        m_audioTracks = tracks;
        emit audioTracksChanged(tracks);
    });
    connect(e, &IVideoEngine::subtitleTracksChanged, this, [this](const QList<SubtitleTrack> &tracks) {
        if (isInactive())
            return;
        m_subtitleTracks = tracks;
        emit subtitleTracksChanged(tracks);
    });
    connect(e, &IVideoEngine::statsChanged, this, [this](const StatsSnapshot &stats) {
        if (isInactive())
            return;
        m_lastStats = stats;
        m_bufferingPercent = stats.bufferingPercent;
        emit statsChanged(stats);
    });
    connect(e, &IVideoEngine::trackDetailsChanged, this, [this](const StreamTracks &tracks) {
        if (isInactive())
            return;
        m_trackDetails = tracks;
        emit trackDetailsChanged(tracks);
    });
}

IVideoEngine *PlaybackController::live() const
{
    return m_shutDown ? nullptr : m_engine.data();
}

// ---- Queries ------------------------------------------------------------

bool PlaybackController::isInactive() const
{
    return inactiveState(m_state);
}

QString PlaybackController::stateName(int state)
{
    const QMetaEnum meta = QMetaEnum::fromType<State>();
    if (const char *key = meta.valueToKey(state))
        return QLatin1String(key);
    return QStringLiteral("state%1").arg(state);
}

bool PlaybackController::isLivePresentation() const
{
    if (m_context.m3uSource) {
        if (m_seekPresentationSet)
            return !m_finitePresentation;
        if (m_durationSec > 1.0)
            return false;
    }
    return m_context.kind == PlaybackContext::Live;
}

double PlaybackController::dvrBehindSec() const
{
    if (m_context.kind != PlaybackContext::Timeshift || m_context.timeshiftStartUtc <= 0)
        return 0;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const double behind = double(nowMs / 1000) - (double(m_context.timeshiftStartUtc) + m_positionSec);
    return qBound(0.0, behind, m_dvrWindowSec);
}

double PlaybackController::liveElapsedSec() const
{
    return double(QDateTime::currentMSecsSinceEpoch() - m_livePresentationStartMs) / 1000.0;
}

QString PlaybackController::statsSummary() const
{
    const StatsSnapshot &s = m_lastStats;
    return QStringLiteral("readBytes=%1 inBitrate=%2 decodedV=%3 decodedA=%4 lostV=%5 corrupted=%6 discont=%7")
        .arg(s.readBytes)
        .arg(double(s.inputBitrate), 0, 'f', 1)
        .arg(s.decodedVideo)
        .arg(s.decodedAudio)
        .arg(s.lostPictures)
        .arg(s.demuxCorrupted)
        .arg(s.demuxDiscontinuity);
}

// ---- Play ---------------------------------------------------------------

void PlaybackController::setContext(const PlaybackContext &context)
{
    if (m_shutDown)
        return;
    endCastTransition();
    const bool sameUrl = context.url == m_context.url;
    m_context = context;
    if (!sameUrl) {
        m_playbackRate = 1.0f;
        emit playbackRateChanged(1.0f);
        emit streamKeyChanged(context.url);
    }
    m_reconnectAttempts = 0;
    m_seeks->forgetLength();
    m_seenSeekable = false;
    m_interruptedAtSec = -1;
    m_reconnectPlaceSec = -1;

    const bool finiteKind = context.kind == PlaybackContext::Movie || context.kind == PlaybackContext::Episode;
    // An entry of an M3U list plays as live until its engine tells a length; a
    // film among them that failed part-way is played again at the place it
    // got to, without an offer.
    const bool m3uEntry = context.kind == PlaybackContext::Live && context.m3uSource && context.autoResume;
    const bool resumable = context.resumePositionSec > 0 && (finiteKind || m3uEntry);
    if (resumable && context.autoResume) {
        m_pendingSeekSec = context.resumePositionSec;
        m_resumeOfferPending = false;
    } else {
        m_pendingSeekSec = -1;
        m_resumeOfferPending = resumable;
    }
}

void PlaybackController::open(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    if (m_shutDown)
        return;
    m_stopRequested = false;
    m_endReached = false;
    m_reconnectPending = false;
    m_reconnectOpen = false;
    m_awaitingFirstFrame = true;
    m_engineBuffering = false;
    m_enginePaused = false;
    m_openingPhase = true;
    m_playbackProgressed = false;
    m_framesFlowing = false;
    m_seeks->restart();
    clearTrackData();
    resetSeekPresentation();
    m_errorKind = NoError;
    m_errorDetail.clear();
    m_stopPoint = StopPoint();

    emit bufferingIndicatorChanged();
    setState(State::Connecting);
    m_connectWatchdog->start();

    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("play title=\"%1\" url=%2").arg(title, logger::redactUrl(QUrl(url, QUrl::TolerantMode)));

    ++m_dispatchGeneration;
    m_dispatchPending = true;
    const quint64 token = m_dispatchGeneration;
    // A precise timer: a coarse one may come several milliseconds late, and every one of
    // them is added to the wait for the first picture.
    QTimer::singleShot(kDispatchDelayMs, Qt::PreciseTimer, this,
                       [this, token, url, title, mediaOptions] { dispatch(token, url, title, mediaOptions); });

    applyVolumeToEngine();
    QTimer::singleShot(0, this, [this] { applyVolumeToEngine(); });
}

void PlaybackController::dispatch(quint64 token, const QString &url, const QString &title, const QStringList &options)
{
    if (m_shutDown)
        return;
    if (token != m_dispatchGeneration || m_stopRequested) {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("play dispatch superseded title=\"%1\"").arg(title);
        return;
    }
    m_dispatchPending = false;
    m_openLatencyTimer.start();
    if (m_engine)
        m_engine->setLivePresentation(isLivePresentation());
    emit dispatchReady(url, title, options);
}

void PlaybackController::stop()
{
    if (m_shutDown)
        return;
    ++m_dispatchGeneration; // a pending dispatch or reconnect is stale now
    m_stopRequested = true;
    m_awaitingFirstFrame = false;
    m_dispatchPending = false;
    m_openingPhase = false;
    m_engineBuffering = false;
    m_enginePaused = false;
    m_openLatencyTimer.invalidate();
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    emit bufferingIndicatorChanged();
    if (IVideoEngine *engine = live())
        engine->stop();
    if (m_state != State::Idle && m_state != State::Error)
        setState(State::Stopped);
}

void PlaybackController::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    for (QTimer *timer :
         {m_connectWatchdog, m_castTransitionTimer, m_presentationFallbackTimer, m_liveTick, m_reconnectTimer})
        timer->stop();
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
}

// ---- State machine ----------------------------------------------------------

void PlaybackController::setState(State state)
{
    if (state == m_state)
        return;
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("state %1 to %2").arg(stateName(int(m_state)), stateName(int(state)));
    if (inactiveState(state))
        noteStopPoint(); // before the session's record is cleared
    m_state = state;

    if (state == State::Ended && !isLivePresentation())
        emit hideVideoRequested();

    if (state == State::Playing && !m_screenSaverHeld) {
        platform::inhibitScreenSaver();
        m_screenSaverHeld = true;
    } else if (state != State::Playing && m_screenSaverHeld) {
        platform::releaseScreenSaver();
        m_screenSaverHeld = false;
    }

    if (state == State::Connecting || state == State::Buffering)
        m_connectWatchdog->start();
    else
        m_connectWatchdog->stop();

    if (state == State::Playing) {
        m_playbackProgressed = true;
        completeOpeningPhase();
    }
    if (isInactive())
        clearPlaybackSession();
    emit stateChanged(state);
}

void PlaybackController::clearTrackData()
{
    m_audioTracks.clear();
    m_subtitleTracks.clear();
    m_trackDetails.clear();
    m_lastStats = StatsSnapshot();
    m_lastStats.bufferingPercent = 100.0f;
}

void PlaybackController::clearPlaybackSession()
{
    m_seekPresentationSet = false;
    m_finitePresentation = false;
    m_dvrWindowActive = false;
    m_positionSec = 0;
    m_durationSec = 0;
    m_presentationFallbackTimer->stop();
    m_liveTick->stop();
    m_resumeOfferPending = false;
    m_pendingSeekSec = -1;
    m_seeks->clear();
    clearTrackData();
    m_awaitingFirstFrame = false;
    m_bufferingPercent = 100.0f;
    m_engineBuffering = false;
    m_openingPhase = false;
    m_playbackProgressed = false;
    emit sessionCleared();
}

// ---- Opening phase ----------------------------------------------------------------

void PlaybackController::completeOpeningPhase()
{
    if (!m_openingPhase || m_awaitingFirstFrame || m_engineBuffering || !m_playbackProgressed)
        return;
    m_openingPhase = false;
    if (m_openLatencyTimer.isValid()) {
        const qint64 ms = m_openLatencyTimer.elapsed();
        m_openLatencyTimer.invalidate();
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("opening phase complete latency=%1ms").arg(ms);
        emit openLatencyMeasured(ms);
    } else {
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("opening phase complete");
    }
    emit bufferingIndicatorChanged();
}

void PlaybackController::onFramePresented()
{
    if (m_dispatchPending)
        return; // a frame of the stream before
    markLiveRecovered();
    onFirstFramePresented();
    if (!m_framesFlowing) {
        m_framesFlowing = true;
        emit bufferingIndicatorChanged();
    }
    emit framePresented();
}

void PlaybackController::onFirstFramePresented()
{
    if (!m_awaitingFirstFrame)
        return;
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("first frame presented");
    m_awaitingFirstFrame = false;
    m_reconnectPending = false;
    m_stableTimer.start();
    completeOpeningPhase();
    emit bufferingIndicatorChanged();
    applyVolumeToEngine();
}

void PlaybackController::scheduleProgressCheck()
{
    if (m_shutDown)
        return;
    const double remembered = m_positionSec;
    QTimer::singleShot(kProgressCheckMs, this, [this, remembered] {
        if (m_shutDown || !(m_positionSec > remembered + kAdvancedSec))
            return;
        if (m_awaitingFirstFrame) {
            m_awaitingFirstFrame = false;
            m_engineBuffering = false;
        } else if (m_engineBuffering) {
            m_engineBuffering = false;
        } else if (m_playbackProgressed) {
            return;
        }
        m_playbackProgressed = true;
        completeOpeningPhase();
        emit bufferingIndicatorChanged();
    });
}

// ---- Engine state signals ----------------------------------------------------------------

void PlaybackController::onBufferingChanged(bool buffering)
{
    if (m_dispatchPending)
        return;
    if (buffering && !m_engineBuffering)
        m_framesFlowing = false; // a stall shows the spinner until the picture moves again
    m_engineBuffering = buffering;
    if (buffering) {
        emit bufferingIndicatorChanged();
        if (m_state == State::Playing || m_state == State::Paused)
            setState(State::Buffering);
        return;
    }
    completeOpeningPhase();
    emit bufferingIndicatorChanged();
    if (m_state == State::Buffering)
        setState(m_enginePaused ? State::Paused : State::Playing);
}

void PlaybackController::onBufferingPercentChanged(float percent)
{
    m_bufferingPercent = percent;
    emit bufferingPercentChanged(percent);
    if (percent < 100.0f && (m_state == State::Playing || m_state == State::Paused))
        setState(State::Buffering);
}

void PlaybackController::onPausedChanged(bool paused)
{
    switch (m_state) {
    case State::Idle:
    case State::Stopped:
    case State::Ended:
    case State::Error: return; // the bar shows "play" while nothing plays
    case State::Connecting: emit pauseReported(paused); return;
    default: break;
    }
    emit pauseReported(paused);
    m_enginePaused = paused;
    if (paused) {
        if (m_state == State::Playing || m_state == State::Buffering)
            setState(State::Paused);
    } else if (m_state == State::Paused) {
        setState(m_engineBuffering ? State::Buffering : State::Playing);
    }
}

void PlaybackController::onPlayingStarted()
{
    markLiveRecovered();
    resolvePlayingState();
    applyVolumeToEngine();
    emit engineStarted();
    if (m_castTransitionPending) {
        endCastTransition();
        m_resumeOfferPending = false;
    } else {
        autoResumeCasting();
    }
    if (!m_castTransitionPending)
        emit resumeOfferDue();
}

void PlaybackController::resolvePlayingState()
{
    if (m_state != State::Connecting && m_state != State::Buffering)
        return;
    if (m_engineBuffering)
        setState(State::Buffering);
    else
        setState(m_enginePaused ? State::Paused : State::Playing);
}

void PlaybackController::markLiveRecovered()
{
    if (m_stopRequested || m_endReached || !isLivePresentation())
        return;
    if (m_state != State::Stopped && m_state != State::Ended)
        return;
    qCDebug(logger::lcPlayer).noquote()
        << QStringLiteral("live stream recovered state=%1").arg(stateName(int(m_state)));
    setState(m_enginePaused ? State::Paused : State::Playing);
}

// ---- Errors --------------------------------------------------------------------------

// Where a stream that plays or opens stands now, kept past the state change that
// clears its record: the error card and the page that saves the watch position
// read it.
void PlaybackController::noteStopPoint()
{
    if (isInactive())
        return; // the stream stopped before; its point stays
    m_stopPoint.positionSec = placeSec(&m_stopPoint.placeReached);
    m_stopPoint.durationSec = m_durationSec;
    m_stopPoint.lengthSec = knownLengthSec();
    m_stopPoint.seekable = m_seenSeekable;
}

// The place this play is at: where it plays, or the place it was sent to and
// has not reached yet (a resume, a reconnect that goes on), which is where it
// would continue.
double PlaybackController::placeSec(bool *reached) const
{
    double outstanding = -1;
    if (m_pendingSeekSec >= 0)
        outstanding = m_pendingSeekSec;
    else if (m_seeks->followsPlace())
        outstanding = m_seeks->placeSec();
    if (reached)
        *reached = outstanding < 0;
    return outstanding >= 0 ? outstanding : m_positionSec;
}

// Whether a stream that knows no length of its own was read to the last byte
// its server announced: that is its end, whatever length a catalogue gave.
bool PlaybackController::readAllAnnounced() const
{
    if (m_durationSec > 1.0)
        return false;
    double share = m_seeks->lastShare();
    if (IVideoEngine *engine = live())
        share = std::max(share, engine->positionShare());
    return share >= kWholeShare;
}

void PlaybackController::endAtLastByte()
{
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("stream read to its last byte position=%1 state=%2")
                                              .arg(oneDecimal(m_positionSec), stateName(int(m_state)));
    if (m_state != State::Playing && m_state != State::Paused && m_state != State::Buffering)
        return;
    m_endReached = true;
    setState(State::Ended);
}

void PlaybackController::failWith(int kind, const QString &detail, bool stopEngine)
{
    noteStopPoint();
    m_errorKind = kind;
    m_errorDetail = detail;
    emit errorRaised();
    m_awaitingFirstFrame = false;
    // The opening phase is over too: otherwise the spinner would stay above the error card.
    m_openingPhase = false;
    m_engineBuffering = false;
    emit bufferingIndicatorChanged();
    if (stopEngine) {
        if (IVideoEngine *engine = live())
            engine->stop();
    }
    setState(State::Error);
}

void PlaybackController::onEngineError(const QString &message)
{
    emit errorMessage(message);
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("playback error detail=\"%1\" %2").arg(message, statsSummary());
    failWith(EngineError, message, false);
}

// Whether the stream that just ended never started: while it was opening or
// playing it presented no picture and its clock did not move, and the engine
// found neither a picture nor a sound track in it nor decoded anything of it.
// libVLC reports a file it cannot read as a stream that played to its end.
// Sound alone moves the clock, except where the sound output takes it faster
// than real time (no sound device): its track tells, as the decoded count
// may not have caught up by the end.
bool PlaybackController::endedBeforeStart()
{
    if (m_dispatchPending || m_stopRequested || m_reconnectPending || !m_awaitingFirstFrame)
        return false; // an end of the stream before, or a wait the player chose itself
    if (m_state != State::Connecting && m_state != State::Playing && m_state != State::Paused
        && m_state != State::Buffering)
        return false;
    if (IVideoEngine *engine = live())
        engine->refreshStats(); // the figures and the tracks as they are now
    if (m_lastStats.valid && (m_lastStats.decodedVideo > 0 || m_lastStats.decodedAudio > 0))
        return false;
    return std::none_of(m_trackDetails.cbegin(), m_trackDetails.cend(),
                        [](const TrackInfo &track) { return track.type == 0 || track.type == 1; });
}

// Nothing was watched, so the stream fails instead of ending: an ended stream
// would offer a replay of nothing, and its page would forget where the person
// had got to.
void PlaybackController::failEndedBeforeStart()
{
    qCWarning(logger::lcPlayer).noquote()
        << QStringLiteral("stream ended before it started state=%1 %2").arg(stateName(int(m_state)), statsSummary());
    failWith(NoPlayableMedia, QString(), false);
}

double PlaybackController::knownLengthSec() const
{
    if (m_durationSec > 0)
        return m_durationSec;
    if (m_context.expectedDurationSec > 0)
        return m_context.expectedDurationSec;
    return m_seeks->shareLengthSec();
}

double PlaybackController::timelineLengthSec() const
{
    if (m_durationSec > 1.0)
        return m_durationSec;
    const bool film = m_context.kind == PlaybackContext::Movie || m_context.kind == PlaybackContext::Episode
                      || (m_context.m3uSource && m_finitePresentation);
    return film && m_context.expectedDurationSec > 0 ? m_context.expectedDurationSec : m_durationSec;
}

// Whether a film or an episode whose stream ends now stopped well before its
// known length. libVLC reports the end of the bytes as the end of the stream:
// a file cut short, a connection that closed half-way and a seek past what
// arrived all end like a film that played to its last picture. Without a
// known length its end is taken as the end.
bool PlaybackController::endedShortOfLength() const
{
    const double length = knownLengthSec();
    if (length <= 0)
        return false;
    const double margin = std::max(kEndMarginSec, length * kEndMarginFraction);
    return m_positionSec < length - margin;
}

// The stream stopped before its end, so it fails instead of ending: an ended
// film offers a replay from the start, and its page forgets where the person
// had got to.
void PlaybackController::failStoppedEarly(bool stopEngine)
{
    qCWarning(logger::lcPlayer).noquote()
        << QStringLiteral("stream stopped before its end position=%1 length=%2 "
                          "state=%3 %4")
               .arg(oneDecimal(m_positionSec), oneDecimal(knownLengthSec()), stateName(int(m_state)), statsSummary());
    failWith(StoppedEarly, QString(), stopEngine);
}

void PlaybackController::onConnectWatchdog()
{
    if (m_state != State::Connecting && m_state != State::Buffering)
        return;
    qCCritical(logger::lcPlayer).noquote()
        << QStringLiteral("connect watchdog tripped state=%1 %2").arg(stateName(int(m_state)), statsSummary());
    failWith(StartTimeout, QString(), true);
}

// ---- Live interruption and reconnect ----------------------------------------------------

void PlaybackController::handleLiveInterruption()
{
    // A stream that ends before its first picture is reconnected too, within the
    // same budget, when it had something to play or a reconnect opened it: its
    // callers fail a stream that never started instead.
    if (m_shutDown || m_stopRequested || !isLivePresentation() || m_reconnectPending || m_dispatchPending
        || m_state == State::Error || m_context.url.isEmpty())
        return;
    // A file among the entries of a list (its stream could seek) goes on from
    // its place instead of playing again from its start, and an interruption at
    // the same place again does not count as progress (below, onLiveTick).
    double filePlace = -1;
    if (m_context.m3uSource && m_seenSeekable) {
        bool reached = true;
        const double place = placeSec(&reached);
        if (reached && m_durationSec <= 1.0)
            m_seeks->learnLengthAt(m_positionSec);
        if (place >= 1.0)
            filePlace = place;
    }
    const LiveReconnectSettings settings = loadLiveReconnectSettings();
    if (!settings.enabled) {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("live source interrupted, auto-reconnect disabled");
        failInterrupted(filePlace);
        return;
    }
    if (m_reconnectAttempts >= settings.maxAttempts) {
        qCWarning(logger::lcPlayer).noquote()
            << QStringLiteral("live reconnect exhausted attempts=%1").arg(m_reconnectAttempts);
        failInterrupted(filePlace);
        return;
    }
    m_reconnectPending = true;
    ++m_reconnectAttempts;
    qCWarning(logger::lcPlayer).noquote()
        << QStringLiteral("live source interrupted, reconnecting attempt=%1 max=%2 delay=%3ms")
               .arg(m_reconnectAttempts)
               .arg(settings.maxAttempts)
               .arg(settings.delayMs);
    m_reconnectPlaceSec = filePlace;
    if (filePlace >= 1.0)
        m_interruptedAtSec = std::max(m_interruptedAtSec, filePlace);
    m_awaitingFirstFrame = true;
    m_openingPhase = true;
    m_framesFlowing = false;
    setState(State::Buffering);
    emit bufferingIndicatorChanged();
    m_reconnectToken = m_dispatchGeneration;
    m_reconnectRequest = m_context;
    m_reconnectTimer->start(settings.delayMs);
}

// A source that stays closed. A file of a list that got to a place of a
// known length has stopped early, as a film does: its card names the place
// and Try again continues there. Anything else is a live source that closed.
void PlaybackController::failInterrupted(double filePlace)
{
    if (filePlace >= 1.0 && knownLengthSec() > 0)
        failStoppedEarly(true);
    else
        failWith(LiveSourceClosed, QString(), true);
}

void PlaybackController::reconnect()
{
    if (m_shutDown || m_stopRequested || m_reconnectToken != m_dispatchGeneration || !isLivePresentation())
        return;
    const quint64 generation = m_dispatchGeneration;
    emit reopenRequested(m_reconnectRequest.url, m_reconnectRequest.title, m_reconnectRequest.mediaOptions);
    // The player opened the stream again at once: that opening is the reconnect's.
    m_reconnectOpen = m_dispatchGeneration != generation;
    if (m_reconnectOpen && m_reconnectPlaceSec >= 1.0) {
        qCInfo(logger::lcPlayer).noquote()
            << QStringLiteral("reconnect continues at seconds=%1").arg(oneDecimal(m_reconnectPlaceSec));
        m_pendingSeekSec = m_reconnectPlaceSec;
    }
}

void PlaybackController::onLiveTick()
{
    // A file that went on from its place counts as stable only past the place
    // where it was interrupted: one that stops there every time gives up.
    if (m_reconnectAttempts > 0 && m_state == State::Playing && m_stableTimer.isValid()
        && m_stableTimer.elapsed() > kStablePlaybackMs && m_positionSec > m_interruptedAtSec) {
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("live playback stable, reconnect budget reset");
        m_reconnectAttempts = 0;
    }
    if (m_seekPresentationSet && !m_finitePresentation)
        emit liveTicked();
}

void PlaybackController::onStreamStopped()
{
    if (m_castTransitionPending) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped during cast transition; engine restart handles it");
        return;
    }
    const bool liveStream = isLivePresentation();
    const QLatin1String liveText(liveStream ? "true" : "false");
    if (m_stopRequested) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped reason=user state=%1 live=%2").arg(stateName(int(m_state)), liveText);
    } else if (m_state == State::Ended || m_state == State::Error) {
        qCDebug(logger::lcPlayer).noquote()
            << QStringLiteral("stream stopped reason=%1 state=%2 live=%3")
                   .arg(QLatin1String(m_state == State::Ended ? "ended" : "error"), stateName(int(m_state)), liveText);
    } else {
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("stream stopped unexpectedly state=%1 live=%2 %3")
                                                     .arg(stateName(int(m_state)), liveText, statsSummary());
    }
    // A stop while the stream still connects is left to the connect watchdog.
    const bool opening = m_state == State::Connecting && m_awaitingFirstFrame;
    if (liveStream && !m_endReached) {
        IVideoEngine *engine = live();
        const bool enginePlaying = engine && engine->isPlaying();
        if (enginePlaying || m_stopRequested || m_state == State::Error || opening)
            return;
        if (m_context.m3uSource && m_seenSeekable && readAllAnnounced()) {
            endAtLastByte();
            return;
        }
        if (!m_reconnectOpen && endedBeforeStart())
            failEndedBeforeStart();
        else
            handleLiveInterruption();
        return;
    }
    if (!opening && endedBeforeStart()) {
        failEndedBeforeStart();
        return;
    }
    if (m_state == State::Playing || m_state == State::Paused || m_state == State::Buffering) {
        if (!m_stopRequested && !m_endReached && readAllAnnounced() && endedShortOfLength())
            endAtLastByte();
        else if (!m_stopRequested && !m_endReached && endedShortOfLength())
            failStoppedEarly();
        else
            setState(State::Ended);
    }
}

void PlaybackController::onStreamEndReached()
{
    if (isLivePresentation()) {
        if (m_context.m3uSource && m_seenSeekable && readAllAnnounced()) {
            endAtLastByte();
            return;
        }
        qCWarning(logger::lcPlayer).noquote() << QStringLiteral("live stream end reached, source closed state=%1 %2")
                                                     .arg(stateName(int(m_state)), statsSummary());
        if (!m_reconnectOpen && endedBeforeStart())
            failEndedBeforeStart();
        else
            handleLiveInterruption();
        return;
    }
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("stream ended state=%1").arg(stateName(int(m_state)));
    if (endedBeforeStart()) {
        failEndedBeforeStart();
        return;
    }
    if (m_state == State::Playing || m_state == State::Paused || m_state == State::Buffering) {
        if (endedShortOfLength() && !readAllAnnounced()) {
            failStoppedEarly();
            return;
        }
        m_endReached = true;
        setState(State::Ended);
    }
}

} // namespace player
