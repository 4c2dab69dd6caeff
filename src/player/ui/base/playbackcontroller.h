#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "player/engine/tracktypes.h"
#include "records/playbackcontext.h"

class QTimer;

namespace player {

class IVideoEngine;
class SeekFollower;

// The playback state machine of one player, without a widget: it follows the
// engine's signals directly and keeps the record of the stream that plays:
// state, position and duration, the opening phase, errors, the live reconnect,
// the seek presentation, resume, casting and volume. What the screen must show
// leaves as signals, which the player turns into its chrome and cards.
//
// The engine's picture, initialisation and play call belong to the video
// surface: a dispatched play leaves as dispatchReady.
class PlaybackController : public QObject {
    Q_OBJECT

public:
    // The same values as the player's public state.
    enum class State : int {
        Idle = 0,
        Connecting = 1,
        Playing = 2,
        Paused = 3,
        Buffering = 4,
        Stopped = 5,
        Ended = 6,
        Error = 7,
    };
    Q_ENUM(State)

    // What kind of error the player shows: none, one the engine reported, the
    // stream that never started, the live source that closed for good, the
    // stream that ended before it showed a picture or played a moment of sound,
    // or the film or episode that ended well before its known length.
    enum ErrorKind : int {
        NoError = 0,
        EngineError = 1,
        StartTimeout = 2,
        LiveSourceClosed = 3,
        NoPlayableMedia = 4,
        StoppedEarly = 5
    };

    // Where the last stream stood when playback became inactive (kept until the
    // next play): the place to continue from, its own duration (0 when it
    // reported none) and the length its end was judged by (its own, else its
    // context's or the one its bytes showed; 0 when none is known).
    // `placeReached` is false where the stream stopped on its way to a place it
    // was sent to (a resume): the place is then that one, which it never played.
    struct StopPoint {
        double positionSec = 0;
        double durationSec = 0;
        double lengthSec = 0;
        bool placeReached = true;
        bool seekable = false; // the stream could seek: a file rather than a live source
    };

    // `followCasting`: the renderer and casting signals are followed (a player
    // with a cast button).
    PlaybackController(IVideoEngine *engine, bool followCasting, QObject *parent = nullptr);
    ~PlaybackController() override;

    // ---- The record --------------------------------------------------------
    State state() const { return m_state; }
    bool isInactive() const;
    // "Idle", "Connecting", ...; "state%1" for a number that is no state.
    static QString stateName(int state);
    const PlaybackContext &context() const { return m_context; }
    bool isShutDown() const { return m_shutDown; }
    // Whether the current stream counts as live (decides reconnects).
    bool isLivePresentation() const;
    float playbackRate() const { return m_playbackRate; }
    double pendingSeekSec() const { return m_pendingSeekSec; }
    bool resumeOfferPending() const { return m_resumeOfferPending; }
    int reconnectAttempts() const { return m_reconnectAttempts; }
    double positionSecs() const { return m_positionSec; }
    double durationSecs() const { return m_durationSec; }
    bool reachedEnd() const { return m_endReached; }
    bool isSeekable() const { return m_seekable; }
    int errorKind() const { return m_errorKind; }
    QString errorDetail() const { return m_errorDetail; }
    const StopPoint &stopPoint() const { return m_stopPoint; }
    // The length the end of a film or an episode is judged by: the stream's own
    // duration, else the one its context expects, else the one its bytes showed
    // (a file of a list that was interrupted); 0 when none is known.
    double knownLengthSec() const;
    // The length the timeline shows: the stream's own, else for a film or an
    // episode the catalogue's.
    double timelineLengthSec() const;

    // What the buffering spinner follows.
    bool framesFlowing() const { return m_framesFlowing; }
    bool engineBuffering() const { return m_engineBuffering; }
    bool awaitingFirstFrame() const { return m_awaitingFirstFrame; }
    bool inOpeningPhase() const { return m_openingPhase; }
    float bufferingPercent() const { return m_bufferingPercent; }

    // The seek presentation: unset until the stream shows what it is, then
    // finite or live (with or without a DVR window).
    bool seekPresentationSet() const { return m_seekPresentationSet; }
    bool finitePresentation() const { return m_finitePresentation; }
    bool dvrWindowActive() const { return m_dvrWindowActive; }
    double dvrWindowSec() const { return m_dvrWindowSec; }
    // How far behind the live edge a DVR stream plays, and how long the live
    // presentation has shown.
    double dvrBehindSec() const;
    double liveElapsedSec() const;

    // The tracks and statistics the engine reported for the current stream.
    const QList<AudioTrack> &audioTracks() const { return m_audioTracks; }
    const QList<SubtitleTrack> &subtitleTracks() const { return m_subtitleTracks; }
    const StreamTracks &trackDetails() const { return m_trackDetails; }
    const StatsSnapshot &lastStats() const { return m_lastStats; }
    // The last statistics as one log-friendly line.
    QString statsSummary() const;

    int volume() const { return m_volumePercent; }
    int rememberedVolume() const { return m_rememberedVolume; }
    bool isMuted() const { return m_muted; }
    QString castingDevice() const { return m_castingDevice; }
    const QStringList &rendererNames() const { return m_rendererNames; }

    // ---- Commands -----------------------------------------------------------
    // Takes a new stream's context: resets the rate and reconnect budget for a
    // new URL and decides between resuming at once and offering to resume.
    void setContext(const PlaybackContext &context);
    // The record's part of a play: a fresh opening phase, Connecting, and the
    // dispatch to the engine a moment later (a newer play or a stop supersedes it).
    void open(const QString &url, const QString &title, const QStringList &mediaOptions);
    void stop();
    void setState(State state);
    // Once only; afterwards every command does nothing.
    void shutdown();
    // Checks 350 ms later whether the position moved, and if so ends the opening phase.
    void scheduleProgressCheck();
    void setPlaybackRate(float rate);
    // Seeks now when the stream is seekable, else once it becomes seekable.
    void seekOrDefer(double seconds);
    void seekTo(double seconds);
    // Seeks and takes the target as the position at once, so that quick skips add up.
    void skipTo(double seconds);
    // The resume offer is taken (shown or dropped).
    void takeResumeOffer() { m_resumeOfferPending = false; }

    // Volume: the stored level at construction; the user's level and mute.
    void restoreVolume();
    void applyVolumeToEngine();
    void setVolumeLevel(int percent);
    void toggleMute();

    // Casting to a renderer, back to local playback.
    void castTo(const QString &deviceName);
    void stopCasting();
    void endCastTransition();

signals:
    void stateChanged(player::PlaybackController::State state);
    void playbackRateChanged(float rate);
    void streamKeyChanged(const QString &key);
    // A play is due at the engine.
    void dispatchReady(const QString &url, const QString &title, const QStringList &mediaOptions);
    // The live reconnect plays the stream again.
    void reopenRequested(const QString &url, const QString &title, const QStringList &mediaOptions);
    void framePresented();
    void errorMessage(const QString &message);
    // errorKind and errorDetail changed to an error to show.
    void errorRaised();
    void openLatencyMeasured(qlonglong ms);
    // A spinner input changed.
    void bufferingIndicatorChanged();
    void bufferingPercentChanged(float percent);
    // The engine's pause state, while a stream opens or plays.
    void pauseReported(bool paused);
    // The engine muted or unmuted by itself.
    void engineMutedChanged(bool muted);
    // The engine started to play (media settings apply again).
    void engineStarted();
    void resumeOfferDue();
    // The stream ended for good and its last picture should go.
    void hideVideoRequested();
    // The record of the stream was cleared (an inactive state).
    void sessionCleared();
    void timelineReset();
    void seekPresentationChanged();
    void liveTicked();
    void positionUpdated(double seconds);
    void durationUpdated(double seconds);
    // A seek the record made itself (pending resume, scene jump).
    void seekIssued(double seconds);
    // The stream cannot go to the place it was sent to (a resume): it plays on
    // from where it is.
    void placeUnreachable(double seconds);
    void audioTracksChanged(const QList<player::AudioTrack> &tracks);
    void subtitleTracksChanged(const QList<player::SubtitleTrack> &tracks);
    void trackDetailsChanged(const player::StreamTracks &tracks);
    void statsChanged(const player::StatsSnapshot &stats);
    // volume() or isMuted() changed.
    void volumeStateChanged();
    void renderersUpdated(const QStringList &deviceNames);
    void castingUpdated(const QString &deviceName);
    void castFailed();

private:
    IVideoEngine *live() const;
    void connectEngine(bool followCasting);
    QTimer *makeTimer(const char *name, int intervalMs, bool singleShot);
    void dispatch(quint64 token, const QString &url, const QString &title, const QStringList &options);
    void clearTrackData();
    void clearPlaybackSession();
    void completeOpeningPhase();
    void markLiveRecovered();
    void resolvePlayingState();
    void failWith(int kind, const QString &detail, bool stopEngine);
    bool endedBeforeStart();
    void failEndedBeforeStart();
    bool endedShortOfLength() const;
    void failStoppedEarly(bool stopEngine = false);
    void failInterrupted(double filePlace);
    void noteStopPoint();
    double placeSec(bool *reached = nullptr) const;
    bool readAllAnnounced() const;
    void endAtLastByte();
    void issueSeek(double target, bool place);
    void giveUpPlace(double target);
    void handleLiveInterruption();
    void reconnect();
    void resetSeekPresentation();
    void presentFiniteSeek();
    void presentLiveSeek();
    void beginCastTransition();
    void autoResumeCasting();

    // Engine signals.
    void onFramePresented();
    void onFirstFramePresented();
    void onEngineError(const QString &message);
    void onConnectWatchdog();
    void onPlayingStarted();
    void onPausedChanged(bool paused);
    void onBufferingChanged(bool buffering);
    void onBufferingPercentChanged(float percent);
    void onStreamStopped();
    void onStreamEndReached();
    void onLiveTick();
    void onPositionChanged(double seconds);
    void onDurationChanged(double seconds);
    void onSeekableChanged(bool seekable);
    void onRenderersChanged(const QStringList &deviceNames);
    void onCastingChanged(const QString &deviceName);
    void onCastTransitionTimeout();

    QPointer<IVideoEngine> m_engine;

    // Timers (object names in playerparts.h).
    QTimer *m_castTransitionTimer = nullptr;
    QTimer *m_presentationFallbackTimer = nullptr;
    QTimer *m_liveTick = nullptr;
    QTimer *m_connectWatchdog = nullptr;
    QTimer *m_reconnectTimer = nullptr;

    PlaybackContext m_context;
    State m_state = State::Idle;
    quint64 m_dispatchGeneration = 0;
    bool m_dispatchPending = false;
    bool m_stopRequested = false;
    bool m_awaitingFirstFrame = false;
    bool m_openingPhase = false;
    bool m_playbackProgressed = false;
    // A picture was presented since the stream (re)started or last began to buffer.
    bool m_framesFlowing = false;
    bool m_engineBuffering = false;
    bool m_enginePaused = false;
    bool m_endReached = false;
    bool m_seekable = false;
    float m_bufferingPercent = 100.0f;
    double m_positionSec = 0;
    double m_durationSec = 0;
    double m_pendingSeekSec = -1;
    SeekFollower *m_seeks = nullptr;
    bool m_seenSeekable = false;     // the stream of this context could seek
    double m_reconnectPlaceSec = -1; // where the scheduled reconnect goes on
    double m_interruptedAtSec = -1;  // the furthest place an interruption stopped at
    bool m_resumeOfferPending = false;
    int m_reconnectAttempts = 0;
    bool m_reconnectPending = false;
    // The stream that opens now is a reconnect's: the source played before.
    bool m_reconnectOpen = false;
    quint64 m_reconnectToken = 0; // the dispatch generation the scheduled reconnect belongs to
    PlaybackContext m_reconnectRequest;
    QElapsedTimer m_openLatencyTimer;
    QElapsedTimer m_stableTimer;
    int m_errorKind = NoError;
    QString m_errorDetail;
    StopPoint m_stopPoint;
    bool m_seekPresentationSet = false;
    bool m_finitePresentation = false;
    bool m_dvrWindowActive = false;
    qint64 m_livePresentationStartMs = 0;
    double m_dvrWindowSec = 86400.0;
    float m_playbackRate = 1.0f;
    bool m_screenSaverHeld = false;
    bool m_shutDown = false;

    QList<AudioTrack> m_audioTracks;
    QList<SubtitleTrack> m_subtitleTracks;
    StreamTracks m_trackDetails;
    StatsSnapshot m_lastStats;

    QString m_castingDevice;
    QStringList m_rendererNames;
    bool m_castTransitionPending = false;
    int m_volumePercent = 100;
    int m_rememberedVolume = 100;
    bool m_muted = false;
};

} // namespace player
