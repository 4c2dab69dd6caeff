#pragma once

#include <cstddef>

#include <QByteArray>

namespace net {

// A few fixed values (service addresses, the reply-signing public key) are kept in
// the program as bytes XORed with a position-dependent mask, so that they do not
// show up as plain strings in the binary. This turns them back into their bytes.
template <std::size_t N>
QByteArray unscramble(const unsigned char (&stored)[N])
{
    QByteArray out(static_cast<qsizetype>(N), Qt::Uninitialized);
    for (std::size_t i = 0; i < N; ++i)
        out[static_cast<qsizetype>(i)] = char(stored[i] ^ static_cast<unsigned char>((0x5A + 29 * i) & 0xFF));
    return out;
}

} // namespace net
