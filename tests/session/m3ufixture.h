#pragma once

// What the tests of M3U loads share: lists of numbered channels, the ways a
// server marks (or does not mark) where a body ends, offsets to cut a body at,
// the session's configuration, and a count of the downloads a load made.

#include <optional>
#include <utility>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "sessionfixture.h"
#include "settings/playlistsettings.h"
#include "support/localhttpserver.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"

namespace m3utest {

inline const QString kListPath = QStringLiteral("/list.m3u");

inline const QString kCutOff = QStringLiteral(
    "The playlist download was cut off before the end. Nothing was changed; open the playlist again to retry.");
inline const QString kUnconfirmed = QStringLiteral("The playlist download may have been cut off: two downloads of it "
                                                   "differed. Nothing was changed; open the playlist again to retry.");

// `count` channels in `groups` groups, numbered from `first`; `options` are lines
// that stand between each "#EXTINF:" line and its URL.
inline QByteArray m3uBody(int count, int first = 1, int groups = 3, const QByteArray &options = QByteArray())
{
    QByteArray body = "#EXTM3U\n";
    for (int i = first; i < first + count; ++i) {
        body += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + "\" group-title=\"Group "
                + QByteArray::number(i % groups) + "\",Channel " + QByteArray::number(i) + "\n";
        body += options;
        body += "http://streams.example/ch/" + QByteArray::number(i) + ".ts\n";
    }
    return body;
}

// How a server marks where a body ends (or does not).
struct Transfer {
    const char *name;
    bool length = false;  // Content-Length
    bool chunked = false; // chunked transfer coding
    bool gzip = false;    // Content-Encoding: gzip
    bool reset = false;   // the connection is reset at the end (or cut) instead of closed
    // Nothing but the connection's end marks the body's: only a second download
    // tells a cut. A compressed body's trailer does not mark it either, since a
    // cut between two gzip members leaves every trailer whole.
    bool unframed() const { return !length && !chunked; }
    // Only chunks mark it, and Qt may take a reset for their end: a text that ends
    // oddly is confirmed by a second download too.
    bool chunksOnly() const { return chunked; }

    // `text` sent this way, stopped after its first `cutAt` bytes (a gzip body where
    // those bytes end once inflated); all of it for a negative `cutAt`.
    testsupport::HttpResponse send(const QByteArray &text, qint64 cutAt = -1) const
    {
        testsupport::HttpResponse response = testsupport::HttpResponse::text(text, "audio/x-mpegurl");
        if (gzip) {
            qint64 flushed = 0;
            response.body = testsupport::gzipCompress(text, cutAt, &flushed);
            response.addHeader("Content-Encoding", "gzip");
            if (cutAt >= 0)
                response.dropAfterBytes = flushed;
        } else if (cutAt >= 0) {
            response.dropAfterBytes = cutAt;
        }
        response.noContentLength = !length && !chunked;
        response.chunked = chunked;
        response.trickleBytes = chunked ? 1000 : 0; // several chunks
        response.reset = reset;
        if (reset && cutAt < 0)
            response.dropAfterBytes = response.body.size();
        return response;
    }
};

// The offset `offset` bytes into the first `text` of the body's second half.
inline qint64 secondHalf(const QByteArray &body, const QByteArray &text, qint64 offset = 0)
{
    return body.indexOf(text, body.size() / 2) + offset;
}

// The offset just past the line that holds the first `text` of the body's second half.
inline qint64 pastLineOf(const QByteArray &body, const QByteArray &text)
{
    return body.indexOf('\n', secondHalf(body, text)) + 1;
}

inline app::PlaylistSession::Config m3uConfig()
{
    app::PlaylistSession::Config config = sessiontest::fastConfig();
    config.m3uMaxBodyBytes = 4 * 1024 * 1024;
    // Long enough for a small list on a loaded machine, short enough for the slow-body case.
    config.m3uDeadlineMs = 5000;
    return config;
}

// The downloads of the list that the session made, read from its own log. The
// server may count more: where it closes a connection as it answers, Qt 6.4 on a
// loaded machine now and then sends the same request again on a new connection,
// and reads the first answer all the same (a cut gzip body was judged cut while
// the server counted a second request for it).
inline int downloadsMade(const testsupport::LogCapture &logs)
{
    return int(logs.texts(QStringLiteral("network"), QStringLiteral("request method=GET")).filter(kListPath).size());
}

// A completed blocking load; afterwards every open syncs again.
inline void importOnce(app::PlaylistSession &session, const ApiClient::Playlist &playlist)
{
    sessiontest::SignalLog log(&session);
    session.reset();
    session.open(playlist, false);
    QTRY_VERIFY_WITH_TIMEOUT(log.finals() > 0, testsupport::workWaitMs());
    QCOMPARE(log.names.last(), QStringLiteral("finished"));
    settings::CacheSettings cache = settings::loadCache(playlist.public_id);
    cache.refreshOnEveryOpen = true;
    settings::saveCache(playlist.public_id, cache);
}

// A test class's local server for the list: it answers the next request with
// `m_next` once, where that is set, and every other one with `m_response`.
class ListServerTest : public QObject {
protected:
    // From initTestCase.
    bool startServer()
    {
        m_server.setFallback([this](const testsupport::HttpRequest &) {
            if (m_next)
                return *std::exchange(m_next, std::nullopt);
            return m_response;
        });
        return m_server.listen();
    }
    // From init. A fresh port per case: a connection left busy by an earlier case
    // (an endless or trickling body) must not hold the shared network manager's
    // connections to the host that the next case downloads from.
    bool freshCase()
    {
        if (!m_server.listen())
            return false;
        m_server.clearRequests();
        m_response = testsupport::HttpResponse::text(m3uBody(5), "audio/x-mpegurl");
        m_next.reset();
        return true;
    }
    // An M3U playlist whose list the server serves at `pathAndQuery`.
    ApiClient::Playlist listPlaylist(const QString &publicId, const QString &pathAndQuery = kListPath) const
    {
        ApiClient::Playlist playlist;
        playlist.id = 1;
        playlist.public_id = publicId;
        playlist.name = QStringLiteral("List %1").arg(publicId);
        playlist.url = m_server.url(pathAndQuery).toString();
        playlist.api_support = false;
        return playlist;
    }

    testsupport::TestEnvironment m_env;
    testsupport::LocalHttpServer m_server;
    testsupport::HttpResponse m_response;
    std::optional<testsupport::HttpResponse> m_next; // set: the next request's answer, once
};

} // namespace m3utest
