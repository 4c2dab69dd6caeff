/*
 * Gives a test a real player in a shown window, driven by a fake engine it can question and
 * command. installFakeEngine() has to run before a Rig is built, because the factory notes the
 * engine it makes in lastEngine() and the Rig picks it up from there. After that, play() sends a
 * context down to the engine, and the spy in the Rig records the state changes for stateTrail().
 */
#pragma once

#include <memory>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "player/ui/base/videosurface.h"
#include "player/ui/core/player.h"
#include "support/eventdrain.h"
#include "support/fakevideoengine.h"
#include "support/logcapture.h"

using testsupport::LogCapture;

// What the player widget's tests share: a fake engine behind every new
// surface, and a rig that hosts one player in a shown window.
namespace playertest {

using player::PlaybackContext;
using player::Player;
using State = player::Player::PlaybackState;
using testsupport::FakeVideoEngine;

inline QPointer<FakeVideoEngine> &lastEngine()
{
    // The QPointer turns null when its engine is deleted, so an engine from an earlier player
    // never dangles here.
    static QPointer<FakeVideoEngine> engine;
    return engine;
}

inline void installFakeEngine()
{
    player::VideoSurface::setEngineFactory([](QWidget *parent) {
        auto *engine = new FakeVideoEngine(parent);
        lastEngine() = engine;
        return engine;
    });
}

inline PlaybackContext context(int kind, const QString &url = QStringLiteral("http://127.0.0.1:1/live/1.ts"),
                               const QString &title = QStringLiteral("Channel One"))
{
    PlaybackContext ctx;
    ctx.url = url;
    ctx.title = title;
    ctx.kind = kind;
    return ctx;
}

inline QTimer *timer(const Player *player, const char *name)
{
    return player->findChild<QTimer *>(QLatin1String(name));
}

struct Rig {
    explicit Rig(const Player::Config &config = Player::livePaneConfig(), QSize size = QSize(1280, 720))
        : host(std::make_unique<QWidget>())
    {
        host->resize(size);
        player = new Player(config, host.get());
        player->resize(size);
        engine = lastEngine();
        host->show();
        // Set up last, so the trail leaves out state changes made while the player was built and
        // shown.
        states = std::make_unique<QSignalSpy>(player, &Player::playbackStateChanged);
    }

    // Plays and waits until the dispatch has reached the engine.
    void play(const PlaybackContext &ctx)
    {
        // Compared with the count before, so a second play() on the same rig waits for its own
        // dispatch.
        const int before = engine->count(QStringLiteral("play"));
        player->play(ctx);
        QTRY_COMPARE(engine->count(QStringLiteral("play")), before + 1);
    }

    // Plays and has the engine announce playback.
    void playAndStart(const PlaybackContext &ctx)
    {
        play(ctx);
        engine->announcePlaying();
        QCOMPARE(player->state(), State::Playing);
    }

    QList<State> stateTrail() const
    {
        QList<State> trail;
        for (const QList<QVariant> &args : *states)
            trail << args.at(0).value<State>();
        return trail;
    }

    // Owns the player as its child. Members go in reverse order, so the spy is gone before the
    // player it watches.
    std::unique_ptr<QWidget> host;
    Player *player = nullptr;
    QPointer<FakeVideoEngine> engine;
    std::unique_ptr<QSignalSpy> states;
};

} // namespace playertest
