/*
 * Rewrites a copy of the clip packet by packet so that repeat n goes on where repeat n - 1 ended.
 * The constructor keeps the clip only if isTransportStream accepts it, and counts the payload
 * packets of each PID. repeat derives the clock shift and the counter step from n alone, so
 * repeats can be asked for in any order. The helpers change the fields in place.
 */
#include "support/transportstreamloop.h"

namespace testsupport {

namespace {

constexpr quint64 kTimestampMask = (quint64(1) << 33) - 1; // PTS, DTS and PCR bases have 33 bits
constexpr int kNullPid = 0x1FFF;
constexpr uchar kSyncByte = 0x47;

int pidOf(const uchar *packet)
{
    return ((packet[1] & 0x1F) << 8) | packet[2];
}

bool hasPayload(const uchar *packet)
{
    return (packet[3] & 0x10) != 0;
}

bool hasAdaptationField(const uchar *packet)
{
    return (packet[3] & 0x20) != 0;
}

// A program clock reference: 33-bit base, 6 reserved bits, 9-bit extension.
void shiftClockReference(uchar *field, quint64 shift)
{
    // Only the base moves; the extension stays, as the shift is in whole 90 kHz ticks. The lowest
    // base bit sits in the top bit of field[4].
    quint64 base = (quint64(field[0]) << 25) | (quint64(field[1]) << 17) | (quint64(field[2]) << 9)
                   | (quint64(field[3]) << 1) | (field[4] >> 7);
    base = (base + shift) & kTimestampMask;
    field[0] = uchar(base >> 25);
    field[1] = uchar(base >> 17);
    field[2] = uchar(base >> 9);
    field[3] = uchar(base >> 1);
    field[4] = uchar(((base & 1) << 7) | (field[4] & 0x7F));
}

// A PTS or DTS: 33 bits spread over 5 bytes between marker bits.
void shiftTimestamp(uchar *field, quint64 shift)
{
    quint64 value = (quint64((field[0] >> 1) & 0x07) << 30) | (quint64(field[1]) << 22) | (quint64(field[2] >> 1) << 15)
                    | (quint64(field[3]) << 7) | (field[4] >> 1);
    value = (value + shift) & kTimestampMask;
    // 0xF1 keeps the four prefix bits and the marker bit; value bits 32 to 30 land in bits 3 to 1.
    field[0] = uchar((field[0] & 0xF1) | ((value >> 29) & 0x0E));
    field[1] = uchar(value >> 22);
    field[2] = uchar(((value >> 14) & 0xFE) | 0x01);
    field[3] = uchar(value >> 7);
    field[4] = uchar(((value << 1) & 0xFE) | 0x01);
}

// The timestamps in the header of a PES packet that starts at pes.
void shiftPesTimestamps(uchar *pes, int size, quint64 shift)
{
    if (size < 9 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
        return;
    // Streams whose packets have no optional header, and so no timestamps.
    switch (pes[3]) {
    case 0xBC:
    case 0xBE:
    case 0xBF:
    case 0xF0:
    case 0xF1:
    case 0xF2:
    case 0xF8:
    case 0xFF: return;
    default: break;
    }
    if ((pes[6] & 0xC0) != 0x80)
        return;
    const int flags = pes[7] >> 6;
    // The five-byte fields at 9 and 14 end at 14 and 19, and must lie within this packet.
    if ((flags & 2) && size >= 14)
        shiftTimestamp(pes + 9, shift);
    if (flags == 3 && size >= 19)
        shiftTimestamp(pes + 14, shift);
}

} // namespace

TransportStreamLoop::TransportStreamLoop(const QByteArray &clip, qint64 periodTicks)
    : m_clip(isTransportStream(clip) ? clip : QByteArray())
    , m_period(periodTicks)
{
    const auto *data = reinterpret_cast<const uchar *>(m_clip.constData());
    for (qsizetype at = 0; at < m_clip.size(); at += kPacketSize) {
        const uchar *packet = data + at;
        // The continuity counter stands still on packets without payload; counting them would put
        // a gap at the seam.
        if (pidOf(packet) != kNullPid && hasPayload(packet))
            ++m_payloadPackets[pidOf(packet)];
    }
}

bool TransportStreamLoop::isTransportStream(const QByteArray &data)
{
    // Empty data is refused too, so an empty m_clip means a refused clip.
    if (data.isEmpty() || data.size() % kPacketSize != 0)
        return false;
    for (qsizetype at = 0; at < data.size(); at += kPacketSize) {
        if (uchar(data.at(at)) != kSyncByte)
            return false;
    }
    return true;
}

QByteArray TransportStreamLoop::repeat(qint64 n) const
{
    if (m_clip.isEmpty() || n < 0)
        return {};
    if (n == 0)
        return m_clip;

    // Shares its bytes with m_clip until the non-const data() detaches it, so the clip stays
    // unchanged.
    QByteArray out = m_clip;
    auto *data = reinterpret_cast<uchar *>(out.data());
    const quint64 shift = (quint64(m_period) * quint64(n)) & kTimestampMask;
    for (qsizetype at = 0; at < out.size(); at += kPacketSize) {
        uchar *packet = data + at;
        const int pid = pidOf(packet);
        if (pid == kNullPid)
            continue;
        if (hasPayload(packet)) {
            // Each repeat goes on counting where the one before stopped.
            const int step = int((qint64(m_payloadPackets.value(pid)) % 16) * (n % 16) % 16);
            // With 20 payload packets and n = 3 the step is 4 * 3 % 16 = 12, so counter 7 becomes
            // 19 & 0x0F = 3.
            packet[3] = uchar((packet[3] & 0xF0) | (((packet[3] & 0x0F) + step) & 0x0F));
        }
        int payload = 4;
        if (hasAdaptationField(packet)) {
            // The length byte does not count itself. With length 0 there is no flags byte to read.
            const int length = packet[4];
            payload = 5 + length;
            if (length > 0 && payload <= kPacketSize) {
                const uchar flags = packet[5];
                int field = 6;
                if ((flags & 0x10) && field + 6 <= payload) { // PCR
                    shiftClockReference(packet + field, shift);
                    field += 6;
                }
                // field has moved only if there was a PCR: the OPCR is at 12 after one, otherwise
                // at 6.
                if ((flags & 0x08) && field + 6 <= payload) // OPCR
                    shiftClockReference(packet + field, shift);
            }
        }
        const bool unitStart = (packet[1] & 0x40) != 0;
        if (unitStart && hasPayload(packet) && payload < kPacketSize)
            shiftPesTimestamps(packet + payload, kPacketSize - payload, shift);
    }
    return out;
}

} // namespace testsupport
