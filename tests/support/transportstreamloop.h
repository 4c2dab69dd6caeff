#pragma once

#include <QByteArray>
#include <QHash>

namespace testsupport {

// Turns one short MPEG transport stream clip into an endless live stream. Each
// next() returns the clip again with its clock references (PCR) and timestamps
// (PTS, DTS) moved on by one more period and its continuity counters carried on,
// so a player sees one unbroken stream instead of a clock that jumps back at
// every repeat. One object serves one viewer: every viewer starts at the clip's
// beginning. The seam is clean when every stream of the clip lasts exactly the
// period, e.g. 25 fps video with MPEG audio (1152 samples a frame) at 48 kHz for a
// multiple of 3 seconds; AAC does not fit, its encoder delay adds a frame that
// overlaps the next repeat.
class TransportStreamLoop {
public:
    static constexpr int kPacketSize = 188;
    static constexpr qint64 kClockHz = 90000;

    // periodTicks: the clip's length on the 90 kHz clock, e.g. seconds * kClockHz
    // for a clip of whole seconds.
    TransportStreamLoop(const QByteArray &clip, qint64 periodTicks);

    // Whether data is whole transport packets, each starting with the sync byte.
    static bool isTransportStream(const QByteArray &data);

    // The next repeat of the clip (the clip itself the first time); empty when the
    // clip is not a transport stream.
    QByteArray next() { return repeat(m_repeat++); }
    qint64 repeats() const { return m_repeat; }
    // Repeat number n (0: the clip itself) on its own, e.g. as segment n of a live
    // HLS playlist whose segments all come from one clip.
    QByteArray repeat(qint64 n) const;

private:
    QByteArray m_clip;
    qint64 m_period = 0;
    qint64 m_repeat = 0;
    QHash<int, int> m_payloadPackets; // per PID: packets that advance its counter
};

} // namespace testsupport
