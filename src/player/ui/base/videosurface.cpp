/*
 * Wraps one playback engine in a widget: the constructor makes the engine through a replaceable
 * factory, and playback calls then pass straight to it. Initialisation is attempted once, and
 * warmup or play puts the engine's video widget into the surface once; the flags for both,
 * m_initAttempted and m_renderAttached, are not reset. m_shutDown closes the surface for good: the
 * guarded forwarders ask live(), which turns null as soon as the shutdown begins, while m_engine
 * itself is cleared at its end.
 */
#include "player/ui/base/videosurface.h"

#include <QPalette>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include "logger/logger.h"
#include "player/engine/ivideoengine.h"
#include "theme/theme.h"
#include "theme/themerecord.h"

namespace player {

namespace {

VideoSurface::EngineFactory &engineFactory()
{
    static VideoSurface::EngineFactory factory;
    return factory;
}

} // namespace

// Read by the constructor alone: a surface that already exists keeps the engine it was made with.
void VideoSurface::setEngineFactory(EngineFactory factory)
{
    engineFactory() = std::move(factory);
}

VideoSurface::VideoSurface(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoSurface"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(theme::parseColor(theme::current()->videoBg)));
    setPalette(pal);

    // An empty factory falls back to createVideoEngine. Either way the surface is handed over as
    // the parent.
    m_engine = engineFactory() ? engineFactory()(this) : createVideoEngine(this);

    if (QWidget *video = m_engine->videoWidget())
        video->setGeometry(0, 0, width(), height());
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("surface created");
}

// Runs before the QWidget base destructor deletes the children, so the engine is shut down while
// the surface still stands. After an earlier forceShutdown the call returns at once.
VideoSurface::~VideoSurface()
{
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("surface destroyed");
    forceShutdown();
}

// Differs from m_engine only while forceShutdown is inside the engine's shutdown(): the flag is
// already set, the pointer not yet cleared.
IVideoEngine *VideoSurface::live() const
{
    return m_shutDown ? nullptr : m_engine;
}

void VideoSurface::ensureEngineInitialized()
{
    if (m_initAttempted || m_shutDown)
        return;
    // Marked before the call: a failed initialisation is not tried again.
    m_initAttempted = true;
    if (!m_engine)
        return;
    if (!m_engine->initialize())
        qCCritical(logger::lcPlayer).noquote() << QStringLiteral("surface engine init failed");
}

void VideoSurface::reattachRender()
{
    if (m_shutDown || !m_engine)
        return;
    QWidget *video = m_engine->videoWidget();
    if (!video)
        return;
    // A hidden window has no surface to draw on, and one that is closing on its
    // way to destruction has a half-dismantled focus chain that a re-parent
    // walks: the video stays where it is and is shown with the window.
    if (!window()->isVisible())
        return;
    video->hide();
    // setParent returns early when the parent stays the same, so the detour over null makes the
    // second call take effect. Without a parent the widget counts as a window of its own, hence
    // the hide before; re-parenting leaves it hidden, hence the show after.
    video->setParent(nullptr);
    video->setParent(this);
    video->setGeometry(rect());
    // Puts the picture beneath the surface's other children, since a re-parented widget comes in
    // on top.
    video->lower();
    video->show();
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("surface render reattached");
}

// Initialises even while hidden, but leaves m_renderAttached unset then, so a later warmup or the
// first play still attaches the widget.
void VideoSurface::warmup()
{
    ensureEngineInitialized();
    if (m_renderAttached || !isVisible())
        return;
    if (m_engine && !m_shutDown && m_engine->videoWidget()) {
        m_renderAttached = true;
        reattachRender();
    }
}

void VideoSurface::play(const QString &url, const QString &title, const QStringList &mediaOptions)
{
    if (m_shutDown || url.isEmpty())
        return;
    ensureEngineInitialized();
    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("surface play title=\"%1\" url=%2")
                                              .arg(title, logger::redactUrl(QUrl(url, QUrl::TolerantMode)));
    if (m_engine)
        m_engine->play(url, mediaOptions);
    // The flag is set now and not in the timer, so a second play before the timer fires queues no
    // second reattachment.
    if (!m_renderAttached && m_engine && m_engine->videoWidget()) {
        m_renderAttached = true;
        // After the current event: the engine's play has just cleared the widget.
        QPointer<VideoSurface> guard(this);
        QTimer::singleShot(0, this, [guard] {
            if (guard)
                guard->reattachRender();
        });
    }
}

void VideoSurface::forceShutdown()
{
    if (m_shutDown)
        return;
    // Set first, so calls that reach the surface while the engine shuts down are already turned
    // away by live(), and a nested forceShutdown returns.
    m_shutDown = true;
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("surface force shutdown begin");
    if (m_engine) {
        m_engine->shutdown();
        // Deleted from the event loop rather than here, so an engine whose own signal led to this
        // shutdown is not destroyed beneath its running code.
        m_engine->deleteLater();
        m_engine = nullptr;
    }
    qCDebug(logger::lcPlayer).noquote() << QStringLiteral("surface force shutdown complete");
}

void VideoSurface::setCastDiscoveryEnabled(bool enabled)
{
    if (m_engine)
        m_engine->setCastDiscoveryEnabled(enabled);
}

void VideoSurface::setLiveHint(bool live)
{
    if (m_engine)
        m_engine->setLivePresentation(live);
}

void VideoSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (IVideoEngine *engine = live()) {
        if (QWidget *video = engine->videoWidget())
            video->setGeometry(rect());
    }
}

bool VideoSurface::isPlaying() const
{
    IVideoEngine *engine = live();
    return engine && engine->isPlaying();
}

bool VideoSurface::supportsCasting() const
{
    return m_engine && m_engine->supportsCasting();
}

QWidget *VideoSurface::videoWidget() const
{
    return m_engine ? m_engine->videoWidget() : nullptr;
}

void VideoSurface::prepareEqualizerQuery()
{
    if (m_engine)
        m_engine->prepareEqualizerQuery();
}

QStringList VideoSurface::equalizerPresetNames() const
{
    return m_engine ? m_engine->equalizerPresetNames() : QStringList();
}

QList<int> VideoSurface::equalizerBandFrequencies() const
{
    return m_engine ? m_engine->equalizerBandFrequencies() : QList<int>();
}

float VideoSurface::equalizerPreamp() const
{
    return m_engine ? m_engine->equalizerPreamp() : 0.0f;
}

float VideoSurface::equalizerBandAmp(int band) const
{
    return m_engine ? m_engine->equalizerBandAmp(band) : 0.0f;
}

// The guarded forwarders: nothing after the shutdown, nothing without an engine.

void VideoSurface::setVideoHidden(bool hidden)
{
    if (IVideoEngine *engine = live())
        engine->setVideoHidden(hidden);
}

// Like the forwarders below, this does not initialise the engine: before the first warmup or play
// the call reaches the engine as it was created.
void VideoSurface::hideVideo()
{
    if (IVideoEngine *engine = live())
        engine->hideVideo();
}

void VideoSurface::repaintVideo()
{
    if (IVideoEngine *engine = live())
        engine->repaintVideo();
}

void VideoSurface::stop()
{
    if (IVideoEngine *engine = live())
        engine->stop();
}

// Only stops the engine; m_shutDown stays false until forceShutdown, so the surface still accepts
// calls.
void VideoSurface::stopForShutdown()
{
    if (IVideoEngine *engine = live())
        engine->stopForShutdown();
}

void VideoSurface::stopInBackground(QObject *context, std::function<void()> done)
{
    if (IVideoEngine *engine = live()) {
        engine->stopInBackground(context, std::move(done));
        return;
    }
    // Posted rather than called, so done runs after this function has returned. If the context is
    // destroyed first, done does not run.
    QTimer::singleShot(0, context, std::move(done));
}

void VideoSurface::togglePause()
{
    if (IVideoEngine *engine = live())
        engine->togglePause();
}

void VideoSurface::setVolume(int percent)
{
    if (IVideoEngine *engine = live())
        engine->setVolume(percent);
}

void VideoSurface::setMuted(bool muted)
{
    if (IVideoEngine *engine = live())
        engine->setMuted(muted);
}

void VideoSurface::toggleMute()
{
    if (IVideoEngine *engine = live())
        engine->toggleMute();
}

void VideoSurface::setPosition(double seconds)
{
    if (IVideoEngine *engine = live())
        engine->setPosition(seconds);
}

void VideoSurface::setRate(float rate)
{
    if (IVideoEngine *engine = live())
        engine->setRate(rate);
}

void VideoSurface::setAudioTrack(int id)
{
    if (IVideoEngine *engine = live())
        engine->setAudioTrack(id);
}

void VideoSurface::setSubtitleTrack(int id)
{
    if (IVideoEngine *engine = live())
        engine->setSubtitleTrack(id);
}

void VideoSurface::refreshStreamStats()
{
    if (IVideoEngine *engine = live())
        engine->refreshStats();
}

void VideoSurface::setAspectRatio(const QString &ratio)
{
    if (IVideoEngine *engine = live())
        engine->setAspectRatio(ratio);
}

void VideoSurface::setVideoAdjustEnabled(bool enabled)
{
    if (IVideoEngine *engine = live())
        engine->setVideoAdjustEnabled(enabled);
}

// Neither argument is checked or remembered here: the surface keeps no copy of the playback
// settings, so it has nothing to apply again later.
void VideoSurface::setVideoAdjust(int option, double value)
{
    if (IVideoEngine *engine = live())
        engine->setVideoAdjust(option, value);
}

void VideoSurface::setDeinterlace(int state, const QString &mode)
{
    if (IVideoEngine *engine = live())
        engine->setDeinterlace(state, mode);
}

void VideoSurface::setEqualizerEnabled(bool enabled)
{
    if (IVideoEngine *engine = live())
        engine->setEqualizerEnabled(enabled);
}

void VideoSurface::applyEqualizerPreset(int presetIndex)
{
    if (IVideoEngine *engine = live())
        engine->applyEqualizerPreset(presetIndex);
}

void VideoSurface::setEqualizerPreamp(float value)
{
    if (IVideoEngine *engine = live())
        engine->setEqualizerPreamp(value);
}

void VideoSurface::setEqualizerBand(int band, float value)
{
    if (IVideoEngine *engine = live())
        engine->setEqualizerBand(band, value);
}

// Hands over the whole equalizer state in one call, where the setters above change one part each.
void VideoSurface::applyEqualizerState(bool enabled, int presetIndex, float preamp, const QList<float> &bands)
{
    if (IVideoEngine *engine = live())
        engine->applyEqualizerState(enabled, presetIndex, preamp, bands);
}

void VideoSurface::castToRenderer(const QString &deviceName)
{
    if (IVideoEngine *engine = live())
        engine->castToRenderer(deviceName);
}

void VideoSurface::stopCasting()
{
    if (IVideoEngine *engine = live())
        engine->stopCasting();
}

} // namespace player
