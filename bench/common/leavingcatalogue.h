#pragma once

// What the benchmarks that leave a playlist during its load share: the
// catalogues they serve from their child process (an M3U list of 100,000
// entries and a small one, an Xtream Codes panel of 20,000 channels, 100,000
// movies and 30,000 series), the playlists that name them, and a load run to
// its end.

#include <cstdio>
#include <functional>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>
#include <QTimer>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "support/localhttpserver.h"
#include "support/xtreampaneldouble.h"

#include "servingchild.h"

namespace leavingcatalogue {

inline constexpr int kServedEntries = 100000;
inline constexpr int kLive = 20000;
inline constexpr int kMovies = 100000;
inline constexpr int kSeries = 30000;
// Bounds only a hang reaches.
inline constexpr int kLoadBoundMs = 600000;

// An M3U list of `count` entries in 400 groups, its names and addresses made of `word`.
inline QByteArray m3uList(const QByteArray &word, int count)
{
    QByteArray body = "#EXTM3U\n";
    body.reserve(count * 150);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += "#EXTINF:-1 tvg-id=\"" + word + n + "\" tvg-logo=\"http://logo.example/" + n + ".png\" group-title=\""
                + word + " group " + QByteArray::number(i % 400) + "\"," + word + " channel " + n
                + "\nhttp://streams.example/" + word + '/' + n + ".ts\n";
    }
    return body;
}

// The child: serves /big.m3u and /small.m3u and the panel, announces the
// lists' base URL and the panel's playlist URL (servingchild.h), then the lines
// of `more` (servers of its own, owned by `owner`, given the lists' base URL).
using MoreServers = std::function<QList<QByteArray>(QObject *owner, const QUrl &lists)>;

inline int serve(QCoreApplication &app, const MoreServers &more = {})
{
    testsupport::LocalHttpServer lists;
    lists.route("GET", QStringLiteral("/big.m3u"),
                testsupport::HttpResponse::text(m3uList("new", kServedEntries), "audio/x-mpegurl"));
    lists.route("GET", QStringLiteral("/small.m3u"),
                testsupport::HttpResponse::text(m3uList("other", 50), "audio/x-mpegurl"));
    testsupport::XtreamPanelDouble panel;
    testsupport::PanelCatalogueSize size;
    size.categories = 60;
    size.live = kLive;
    size.movies = kMovies;
    size.series = kSeries;
    panel.generateCatalogue(size);
    if (!lists.listen() || !panel.listen())
        return 1;
    QList<QByteArray> lines = {lists.url(QStringLiteral("/")).toEncoded(), panel.playlistUrl().toEncoded()};
    QObject owner;
    if (more) {
        const QList<QByteArray> extra = more(&owner, lists.url(QStringLiteral("/")));
        if (extra.isEmpty())
            return 1;
        lines += extra;
    }
    return servingchild::serveUntilInputCloses(app, lines);
}

inline ApiClient::Playlist playlistAt(int id, const QString &publicId, const QString &url, bool xtream)
{
    ApiClient::Playlist playlist;
    playlist.id = id;
    playlist.public_id = publicId;
    playlist.name = publicId;
    playlist.url = url;
    playlist.api_support = xtream;
    return playlist;
}

// A load of `playlist` on a session of its own, run to its end; whether it finished.
inline bool loadToTheEnd(const ApiClient::Playlist &playlist, const app::PlaylistSession::Config &config)
{
    app::PlaylistSession session(nullptr, config, nullptr);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&session, &app::PlaylistSession::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&session, &app::PlaylistSession::failed, &loop, [&](const QString &message) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(message));
        loop.quit();
    });
    QTimer::singleShot(kLoadBoundMs, &loop, &QEventLoop::quit);
    session.open(playlist, playlist.api_support);
    loop.exec();
    session.reset();
    return finished;
}

} // namespace leavingcatalogue
