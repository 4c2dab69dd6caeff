/*
 * Holds the chosen delays in memory and announces real changes through changed, on which the
 * controller playing that URL restarts its delay timer.
 */
#include "player/engine/trackdelaystore.h"

namespace player {

TrackDelayStore *TrackDelayStore::instance()
{
    static TrackDelayStore store;
    return &store;
}

int TrackDelayStore::audioDelayMs(const QString &key) const
{
    // An unknown key yields a default Delays, so the answer is 0 and no entry is added.
    return m_delays.value(key).audioMs;
}

int TrackDelayStore::subtitleDelayMs(const QString &key) const
{
    return m_delays.value(key).subtitleMs;
}

void TrackDelayStore::setAudioDelayMs(const QString &key, int ms)
{
    setDelay(key, &Delays::audioMs, ms);
}

void TrackDelayStore::setSubtitleDelayMs(const QString &key, int ms)
{
    setDelay(key, &Delays::subtitleMs, ms);
}

void TrackDelayStore::setDelay(const QString &key, int Delays::*field, int ms)
{
    if (key.isEmpty())
        return;
    Delays &delays = m_delays[key];
    // Storing an equal value stays silent: 200 over 200 emits nothing, 250 over 200 does.
    if (delays.*field == ms)
        return;
    delays.*field = ms;
    emit changed(key);
}

void TrackDelayStore::clear(const QString &key)
{
    if (m_delays.remove(key))
        emit changed(key);
}

void TrackDelayStore::clearAll()
{
    m_delays.clear();
}

} // namespace player
