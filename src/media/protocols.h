#pragma once

namespace media {

// The protocols FFmpeg may use for a stream address that comes from a provider:
// network transports only. Nested opens (HLS segments, crypto:, hls+) are held
// to the same list, so provider data can never make FFmpeg read local files
// through file:, concat:, subfile: or the like.
inline constexpr const char kNetworkProtocols[] =
    "http,https,tls,tcp,udp,rtp,srtp,rtsp,rtmp,rtmps,rtmpt,rtmpts,rtmpe,rtmpte,ffrtmphttp,ffrtmpcrypt,"
    "crypto,hls,httpproxy,mmsh,mmst";

} // namespace media
