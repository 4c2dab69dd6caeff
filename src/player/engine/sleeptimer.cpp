#include "player/engine/sleeptimer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include "logger/logger.h"

namespace player {

namespace {

constexpr qint64 kMinuteMs = 60'000;

} // namespace

SleepTimer::SleepTimer(QObject *parent, Config config)
    : QObject(parent)
    , m_config(std::move(config))
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("sleepTimerCountdown"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SleepTimer::expire);
}

SleepTimer *SleepTimer::instance()
{
    // The guard of a function-local static covers a concurrent first use.
    static SleepTimer *timer = new SleepTimer(QCoreApplication::instance());
    return timer;
}

void SleepTimer::arm(int minutes)
{
    if (minutes <= 0)
        return;
    // Beyond this the interval of the single-shot timer would overflow and
    // fire at once (or never); nobody sleeps for 24 days anyway.
    minutes = qMin(minutes, kMaxMinutes);
    m_minutes = minutes;
    m_active = true;
    m_deadlineMs = nowMs() + qint64(minutes) * kMinuteMs;
    m_timer->start(int(qint64(minutes) * kMinuteMs));
    qCInfo(logger::lcApp).noquote() << QStringLiteral("sleep timer armed minutes=%1").arg(minutes);
    emit changed();
}

void SleepTimer::cancel()
{
    if (!m_active)
        return;
    m_timer->stop();
    m_active = false;
    m_deadlineMs = 0;
    qCInfo(logger::lcApp).noquote() << QStringLiteral("sleep timer cancelled");
    emit changed();
}

int SleepTimer::remainingSeconds() const
{
    if (!m_active)
        return 0;
    const qint64 left = m_deadlineMs - nowMs();
    return left <= 0 ? 0 : int(left / 1000);
}

QString SleepTimer::formatRemaining(int seconds)
{
    // In 64 bits, so that the largest int still rounds up without overflow.
    const qint64 clamped = qMax(seconds, 0);
    const qint64 totalMinutes = (clamped + 59) / 60;
    const qint64 hours = totalMinutes / 60;
    const qint64 rest = totalMinutes % 60;
    // Short forms that fit a preset button; each language writes its own units.
    if (clamped <= 3540)
        return tr("%1m", "minutes, abbreviated").arg(totalMinutes);
    if (rest > 0)
        return tr("%1h %2m", "hours and minutes, abbreviated").arg(hours).arg(rest);
    return tr("%1h", "hours, abbreviated").arg(hours);
}

void SleepTimer::expire()
{
    if (!m_active)
        return;
    m_active = false;
    m_deadlineMs = 0;
    qCInfo(logger::lcApp).noquote() << QStringLiteral("sleep timer fired minutes=%1").arg(m_minutes);
    emit changed();
    emit fired();
}

qint64 SleepTimer::nowMs() const
{
    return m_config.clockMs ? m_config.clockMs() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace player
