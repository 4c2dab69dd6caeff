#pragma once

#include <QString>
#include <QtGlobal>

// Every HTTP request of the program belongs to one request kind, which decides its
// User-Agent, transfer time-out, redirect policy, log label, TLS peer verification
// and its download limits (size cap and overall deadline).
namespace net {

enum class RequestKind : qint32 {
    App = 0,    // the application's own requests (account service, sign-in, avatar)
    Api = 1,    // provider player API and playlist downloads
    Epg = 2,    // guide probes and downloads
    Images = 3, // artwork
    Player = 4, // streams opened by the player
};

// Download limits per kind. A body larger than the cap, or a transfer still running
// at the deadline, ends the reply with an error and nothing of it is delivered.
inline constexpr qint64 kMiB = 1024 * 1024;
inline constexpr qint64 kAppMaxBodyBytes = 16 * kMiB;       // account-service replies
inline constexpr qint64 kApiMaxBodyBytes = 512 * kMiB;      // provider JSON and M3U
inline constexpr qint64 kEpgMaxBodyBytes = 512 * kMiB;      // XMLTV as transferred
inline constexpr qint64 kEpgMaxInflatedBytes = 2048 * kMiB; // XMLTV after gunzip
inline constexpr qint64 kImagesMaxBodyBytes = 16 * kMiB;
inline constexpr qint64 kAppDeadlineMs = 5 * 60 * 1000;
inline constexpr qint64 kApiDeadlineMs = 30 * 60 * 1000;
inline constexpr qint64 kEpgDeadlineMs = 30 * 60 * 1000;
inline constexpr qint64 kImagesDeadlineMs = 2 * 60 * 1000;
// The slowest provider download still taken for a working link, averaged over the
// window: far below any real connection (a 20 MB catalogue at this rate would not
// finish within the deadline anyway), far above a server that drips a byte now and
// then to keep the idle time-out from firing. The window is the sync watchdog's.
inline constexpr qint64 kApiMinBytesPerSecond = 256;
inline constexpr qint64 kApiRateWindowMs = 30 * 1000;

// The slowest a body may arrive: from its first byte on, each window must bring
// at least bytesPerSecond for each of its seconds, or the reply ends with
// TimeoutError and the reason in words. It is judged as bytes arrive, so a server
// that stops sending is left to the time-outs; a link that keeps the floor runs
// for as long as its body lasts.
struct RateFloor {
    qint64 bytesPerSecond = 0; // 0 or less: no floor
    qint64 windowMs = 0;       // 0 or less: no floor

    bool isSet() const { return bytesPerSecond > 0 && windowMs > 0; }
};

struct RequestOptions {
    RequestKind kind = RequestKind::App;
    QString userAgent;      // applied only when the request carries none
    int timeoutMs = 30000;  // transfer (idle) time-out; 0 or less: none
    int redirectPolicy = 1; // QNetworkRequest::NoLessSafeRedirectPolicy
    const char *label = "net";
    bool skipPeerVerification = false;
    // Enforced by the per-thread client's manager (and by guardReply for other
    // managers); 0 or less: no limit. Callers that measure throughput rather than
    // keep a body (the speed test) clear them.
    qint64 maxBodyBytes = 0;
    qint64 deadlineMs = 0;
    // Enforced with the limits above; none by default.
    RateFloor rateFloor;
    // Not enforced by the client: the limit for callers that inflate the body
    // themselves (gzip XMLTV); 0 or less: none.
    qint64 maxInflatedBytes = 0;
    // Set: sent as the request's Accept-Encoding, and the body is handed over as
    // it came, compressed, for the caller to inflate and check. Empty: Qt asks
    // for compression itself and inflates silently, which hides whether a
    // compressed body arrived whole.
    QByteArray acceptEncoding;
};

QString requestKindName(RequestKind kind);
QString appUserAgent();
QString defaultUserAgent(RequestKind kind);
QString resolveUserAgent(RequestKind kind, const QString &playlistId);
int defaultTimeoutMs(RequestKind kind);
int playlistTimeoutMs(RequestKind kind, const QString &playlistId);

RequestOptions appRequestOptions();
RequestOptions xtreamRequestOptions(const QString &playlistId);
RequestOptions epgRequestOptions(const QString &playlistId);
RequestOptions imageRequestOptions(const QString &playlistId);
RequestOptions playerRequestOptions(const QString &playlistId);

const char *appVersion();   // "4.2.0"
const char *platformName(); // "linux"
const char *deviceType();   // "desktop"

} // namespace net
