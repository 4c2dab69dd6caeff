#include "player/ui/base/seekfollower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "logger/logger.h"
#include "player/engine/ivideoengine.h"

namespace player {

namespace {

constexpr double kAdvancedSec = 0.05;
// A seek counts as arrived when two reports in a row lie this close to its
// target (libVLC shows a target it cannot reach for a moment).
constexpr double kPlaceToleranceSec = 10.0;
constexpr double kPlaceToleranceShare = 0.02;
// A report this far from the one before is a landing, not playback.
constexpr double kSeekJumpSec = 2.0;
// Playback this far past where a seek was asked for, without a landing: it did not take.
constexpr double kSeekSettleSec = 3.0;
// A seek by share is corrected by where it landed at most this often.
constexpr int kMaxShareTries = 3;
constexpr double kMaxShare = 0.999;
// A place past the length the stream is known by shows that length short (a
// catalogue's): the place lies in the stream's last part, and a first seek
// this far in lands before its end rather than on its last bytes, which would
// end it before the landing is corrected.
constexpr double kPastLengthShare = 0.95;

// The shortest decimal form: 1.5 stays 1.5, 2.0 becomes 2.
QString shortNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

SeekFollower::SeekFollower(std::function<Stream()> stream, QObject *parent)
    : QObject(parent)
    , m_stream(std::move(stream))
{
    setObjectName(QStringLiteral("SeekFollower"));
}

void SeekFollower::seek(double targetSec, bool place, double positionSec, double share)
{
    const Stream stream = m_stream();
    if (!stream.engine)
        return;
    if (share < 0 && stream.durationSec <= 1.0 && stream.lengthSec > 0)
        share = targetSec < stream.lengthSec ? targetSec / stream.lengthSec : kPastLengthShare;
    const int tries = m_seek.active && m_seek.targetSec == targetSec ? m_seek.tries + 1 : 0;
    m_seek = Seek();
    m_seek.active = true;
    m_seek.place = place;
    m_seek.targetSec = targetSec;
    m_seek.fromSec = positionSec;
    m_seek.tries = tries;
    if (share >= 0) {
        m_seek.share = std::clamp(share, 0.0, kMaxShare);
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seek by share seconds=%1 share=%2")
                                                   .arg(shortNumber(targetSec), QString::number(m_seek.share, 'f', 4));
        stream.engine->setPositionShare(m_seek.share);
    } else {
        stream.engine->setPosition(targetSec);
    }
    emit seekIssued(targetSec);
}

void SeekFollower::follow(double previousSec, double positionSec)
{
    if (!m_seek.active)
        return;
    const double tolerance = std::max(kPlaceToleranceSec, m_seek.targetSec * kPlaceToleranceShare);
    if (std::abs(positionSec - m_seek.targetSec) <= tolerance) {
        if (std::exchange(m_seek.nearOnce, true)) {
            m_seek.active = false;
            qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seek arrived seconds=%1 position=%2")
                                                       .arg(shortNumber(m_seek.targetSec), shortNumber(positionSec));
        }
        return;
    }
    m_seek.nearOnce = false;
    const bool jumped = std::abs(positionSec - previousSec) > kSeekJumpSec;
    if (jumped && m_seek.share >= 0 && positionSec > kAdvancedSec) {
        if (m_seek.tries + 1 < kMaxShareTries) {
            seek(m_seek.targetSec, m_seek.place, positionSec, m_seek.share * m_seek.targetSec / positionSec);
            return;
        }
        m_seek.active = false; // as close as it gets
        qCDebug(logger::lcPlayer).noquote() << QStringLiteral("seek landed seconds=%1 position=%2")
                                                   .arg(shortNumber(m_seek.targetSec), shortNumber(positionSec));
        return;
    }
    if (!jumped && positionSec <= m_seek.fromSec + kSeekSettleSec)
        return; // not there yet
    // Played on (or went back) from where it was: the seek did not take.
    const Stream stream = m_stream();
    if (m_seek.share < 0 && stream.durationSec <= 1.0 && stream.lengthSec > 0 && stream.seekable) {
        seek(m_seek.targetSec, m_seek.place, positionSec); // by share of the length
        return;
    }
    const double target = m_seek.targetSec;
    const bool place = m_seek.place;
    m_seek.active = false;
    if (place)
        emit placeUnreachable(target);
    else
        qCInfo(logger::lcPlayer).noquote() << QStringLiteral("seek did not take seconds=%1 position=%2")
                                                  .arg(shortNumber(target), shortNumber(positionSec));
}

void SeekFollower::noteShare(double share)
{
    if (share >= 0)
        m_lastShare = share;
}

void SeekFollower::learnLengthAt(double positionSec)
{
    if (positionSec > 1.0 && m_lastShare > 0.0)
        m_shareLengthSec = positionSec / m_lastShare;
}

void SeekFollower::clear()
{
    m_seek = Seek();
}

void SeekFollower::restart()
{
    m_seek = Seek();
    m_lastShare = -1;
}

} // namespace player
