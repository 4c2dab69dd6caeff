/*
 * Chooses the engine class by the configured version and gives engines a default background stop.
 */
#include "player/engine/ivideoengine.h"

#include <QTimer>

#include "player/engine/engineconfig.h"
#include "player/engine/vlc2engine.h"
#include "player/engine/vlc3engine.h"

namespace player {

void IVideoEngine::stopInBackground(QObject *context, std::function<void()> done)
{
    stopForShutdown();
    // Even at zero delay this goes through the event loop, so `done` never runs inside this call.
    QTimer::singleShot(0, context, std::move(done));
}

IVideoEngine *createVideoEngine(QWidget *parent)
{
    if (engineVersion().startsWith(QLatin1String("2.")))
        return new Vlc2Engine(parent);
    return new Vlc3Engine(parent);
}

bool gammaAdjustUnavailable()
{
    return false;
}

} // namespace player
