#pragma once

#include <functional>

#include <QObject>

namespace player {

class IVideoEngine;

// Follows one stream's seeks until the position shows that they arrived. It
// seeks by time where the stream knows its own length, else by the share of
// the length known otherwise (libVLC cannot seek a transport stream over HTTP
// by time), and corrects a seek by share by where it landed; a seek by time
// that does not take is made again by share; a place that cannot be reached
// (a resume, a reconnect that goes on) is given up. It also keeps what the
// stream's bytes showed: the engine's last share of the size its server
// announced, and the length that follows from it.
class SeekFollower : public QObject {
    Q_OBJECT

public:
    // What the follower reads of its stream each time it decides.
    struct Stream {
        IVideoEngine *engine = nullptr; // null once the engine is shut down
        double durationSec = 0;         // the stream's own length; 1 or less for none
        double lengthSec = 0;           // the length it is known by (its own, its context's, its bytes'); 0 for none
        bool seekable = false;
    };

    explicit SeekFollower(std::function<Stream()> stream, QObject *parent = nullptr);

    // Seeks to the target from where the stream is now and follows the seek.
    // `place`: a place to continue from, not the person's own seek. `share`:
    // the share to seek to, -1 to take it from the target and the length.
    void seek(double targetSec, bool place, double positionSec, double share = -1);
    // A position report, the one before it `previousSec`.
    void follow(double previousSec, double positionSec);
    // The engine's share of the stream's size at the last position report.
    void noteShare(double share);
    // A stream without a length of its own that played to the position: its
    // length is what the share makes of it.
    void learnLengthAt(double positionSec);

    // Drops the seek being followed.
    void clear();
    // A new opening of the stream: no seek, no share yet.
    void restart();
    // A new stream: the length its bytes showed goes too.
    void forgetLength() { m_shareLengthSec = 0; }

    // Whether a place is on its way, and which.
    bool followsPlace() const { return m_seek.active && m_seek.place; }
    double placeSec() const { return m_seek.targetSec; }
    double lastShare() const { return m_lastShare; }
    // A length the bytes showed (position / share); 0 when none.
    double shareLengthSec() const { return m_shareLengthSec; }

signals:
    void seekIssued(double seconds);
    // The place cannot be reached: the stream plays on from where it is.
    void placeUnreachable(double seconds);

private:
    // A seek followed until the position shows that it arrived.
    struct Seek {
        bool active = false;
        bool place = false;
        double targetSec = 0;
        double fromSec = 0; // the position when it was asked for
        double share = -1;  // the share asked for; -1 by time
        int tries = 0;
        bool nearOnce = false;
    };

    std::function<Stream()> m_stream;
    Seek m_seek;
    double m_lastShare = -1;
    double m_shareLengthSec = 0;
};

} // namespace player
