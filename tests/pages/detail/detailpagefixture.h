/*
 * Builds what a detail page test stands on, in two stages. Backend::start() fills a fake panel
 * with categories, streams and detail replies, then opens a playlist session on it and waits for
 * the outcome. PageRig takes that session, puts a page in a shown window and picks up the video
 * engine made for it. The two meet in lastEngine(): the factory set by installFakeEngine() writes
 * it and PageRig reads it, so the factory has to be installed before a rig is built.
 */
#pragma once

#include <memory>

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "account/apiclient.h"
#include "session/playlistsession.h"
#include "detailfixtures.h"
#include "pages/detail/detailcontentpanel.h"
#include "pages/detail/detailpage.h"
#include "player/ui/base/videosurface.h"
#include "player/ui/core/player.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "xui/layerhost.h"

// What the detail page's tests share: a small catalogue on the panel double
// (three movies, two series with pictures from a local server), a playlist
// session opened on it with its real catalogue file, and the page in a shown
// window with a layer host, playing through a fake engine.
namespace detailpagetest {

using State = player::Player::PlaybackState;

// Used both as the id in the stream and series lists and as the key of the detail reply, so the
// two sides of a lookup change together.
inline constexpr int kAlpha = 101;
inline constexpr int kBravo = 102;
inline constexpr int kCharlie = 103;
inline constexpr int kDelta = 201; // two seasons, keys "2" and "1"
inline constexpr int kEcho = 202;  // series id 0 in the list: asked by its Xtream Codes id

// A static inside an inline function is one object for the whole program, so the factory and the
// rigs share this pointer. It holds the newest engine, and as a QPointer it turns null when that
// engine is destroyed.
inline QPointer<testsupport::FakeVideoEngine> &lastEngine()
{
    static QPointer<testsupport::FakeVideoEngine> engine;
    return engine;
}

inline void installFakeEngine()
{
    player::VideoSurface::setEngineFactory([](QWidget *parent) {
        auto *engine = new testsupport::FakeVideoEngine(parent);
        lastEngine() = engine;
        return engine;
    });
}

inline QJsonObject movieItem(int id, const QString &name, const QString &icon)
{
    return QJsonObject{{QStringLiteral("stream_id"), id},
                       {QStringLiteral("num"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("stream_type"), QStringLiteral("movie")},
                       {QStringLiteral("stream_icon"), icon},
                       {QStringLiteral("category_id"), QStringLiteral("10")},
                       {QStringLiteral("container_extension"), QStringLiteral("mp4")}};
}

// The reply has two parts: the descriptive fields under info and the container under movie_data. A
// duration of 0 is sent as it is.
inline QJsonObject vodInfo(const QString &name, const QString &cover, int durationSecs)
{
    QJsonObject info{{QStringLiteral("name"), name},
                     {QStringLiteral("plot"), QStringLiteral("A film about %1.").arg(name)},
                     {QStringLiteral("cover_big"), cover},
                     {QStringLiteral("duration_secs"), durationSecs},
                     {QStringLiteral("rating"), QStringLiteral("7.8")},
                     {QStringLiteral("releasedate"), QStringLiteral("2021-03-14")},
                     {QStringLiteral("genre"), QStringLiteral("Drama")}};
    return QJsonObject{
        {QStringLiteral("info"), info},
        {QStringLiteral("movie_data"), QJsonObject{{QStringLiteral("container_extension"), QStringLiteral("mp4")}}}};
}

// The id goes out as a string, while season and number stay numbers. episodeObject(2201, 2, 1)
// gives the id "2201", the title "S2E1" and the plot "Part 1."; its 2700 seconds are the 45
// minutes that deltaInfo() names as run time.
inline QJsonObject episodeObject(int id, int season, int number)
{
    return QJsonObject{
        {QStringLiteral("id"), QString::number(id)},
        {QStringLiteral("episode_num"), number},
        {QStringLiteral("title"), QStringLiteral("S%1E%2").arg(season).arg(number)},
        {QStringLiteral("container_extension"), QStringLiteral("mkv")},
        {QStringLiteral("season"), season},
        {QStringLiteral("info"), QJsonObject{{QStringLiteral("duration_secs"), 2700},
                                             {QStringLiteral("plot"), QStringLiteral("Part %1.").arg(number)}}}};
}

// Season keys come in the reply's order "2", "1": the page must order them by number.
inline QJsonObject deltaInfo(const QString &cover)
{
    // The ids spell out their place: 2102 is season 1, episode 2, and 2201 is season 2, episode 1.
    // A failed comparison then shows which episode was picked.
    QJsonObject episodes{{QStringLiteral("2"), QJsonArray{episodeObject(2201, 2, 1), episodeObject(2202, 2, 2)}},
                         {QStringLiteral("1"), QJsonArray{episodeObject(2101, 1, 1), episodeObject(2102, 1, 2)}}};
    // One name has spaces at both ends and the other is empty, so a test can tell whether names
    // are trimmed and what stands in for a missing one.
    QJsonArray seasons{
        QJsonObject{{QStringLiteral("season_number"), 1}, {QStringLiteral("name"), QStringLiteral(" Pilot year ")}},
        QJsonObject{{QStringLiteral("season_number"), 2}, {QStringLiteral("name"), QString()}}};
    return QJsonObject{
        {QStringLiteral("seasons"), seasons},
        {QStringLiteral("info"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Delta")},
                                             {QStringLiteral("cover"), cover},
                                             {QStringLiteral("rating"), QStringLiteral("8.1")},
                                             {QStringLiteral("releaseDate"), QStringLiteral("2019-05-01")},
                                             {QStringLiteral("episode_run_time"), QStringLiteral("45")},
                                             {QStringLiteral("genre"), QStringLiteral("Mystery")}}},
        {QStringLiteral("episodes"), episodes}};
}

inline storage::ContentRow movieRow(int id, const QString &name, const QString &icon = QString())
{
    storage::ContentRow row;
    row.type = QStringLiteral("movie");
    row.xtreamId = id;
    row.name = name;
    row.iconUrl = icon;
    row.containerExtension = QStringLiteral("mp4");
    return row;
}

// Takes the list id and the series id separately, so a test can build a row in which they differ,
// such as one with a seriesId of 0.
inline storage::ContentRow seriesRow(int id, const QString &name, int seriesId)
{
    storage::ContentRow row;
    row.type = QStringLiteral("series");
    row.xtreamId = id;
    row.seriesId = seriesId;
    row.name = name;
    return row;
}

// The panel, the pictures and the opened playlist, once per test class.
struct Backend {
    testsupport::XtreamPanelDouble panel;
    detailtest::PictureServer pictures;
    // Declared last, so it is destroyed first: even without stop() the session ends before the
    // servers it talks to.
    std::unique_ptr<app::PlaylistSession> session;

    // Returns false when a server cannot start, when the session fails or reaches no outcome in
    // time, or when it ends without a database or a client. The caller has to give up then, since
    // db() and the rigs rely on the session.
    bool start(const QString &publicId)
    {
        // Both servers must run before the catalogue is filled, because Alpha's picture URL and
        // the playlist URL below are taken from them.
        if (!panel.listen() || !pictures.start())
            return false;
        panel.setCredentials(QStringLiteral("user1"), QStringLiteral("pw1"));
        panel.setLiveCategories({});
        panel.setLiveStreams({});
        panel.setVodCategories(QJsonArray{QJsonObject{{QStringLiteral("category_id"), QStringLiteral("10")},
                                                      {QStringLiteral("category_name"), QStringLiteral("Films")}}});
        panel.setSeriesCategories(QJsonArray{QJsonObject{{QStringLiteral("category_id"), QStringLiteral("20")},
                                                         {QStringLiteral("category_name"), QStringLiteral("Shows")}}});
        panel.setVodStreams(
            QJsonArray{movieItem(kAlpha, QStringLiteral("Alpha"), pictures.url(QStringLiteral("/alpha.png"))),
                       movieItem(kBravo, QStringLiteral("Bravo"), QString()),
                       movieItem(kCharlie, QStringLiteral("Charlie"), QString())});
        panel.setSeries(QJsonArray{QJsonObject{{QStringLiteral("series_id"), kDelta},
                                               {QStringLiteral("name"), QStringLiteral("Delta")},
                                               {QStringLiteral("category_id"), QStringLiteral("20")}},
                                   QJsonObject{{QStringLiteral("series_id"), kEcho},
                                               {QStringLiteral("name"), QStringLiteral("Echo")},
                                               {QStringLiteral("category_id"), QStringLiteral("20")}}});
        // The lengths are 100 minutes, 60 minutes and none, so a test can pick a film by the
        // length it needs.
        panel.setVodInfo(kAlpha, vodInfo(QStringLiteral("Alpha"), QString(), 6000));
        panel.setVodInfo(kBravo, vodInfo(QStringLiteral("Bravo"), QString(), 3600));
        panel.setVodInfo(kCharlie, vodInfo(QStringLiteral("Charlie"), QString(), 0));
        panel.setSeriesInfo(kDelta, deltaInfo(QString()));
        // Echo answers with Delta's details, including the name "Delta" and the same episode ids.
        // A test has to tell the two series apart by the row or the request, not by this reply.
        panel.setSeriesInfo(kEcho, deltaInfo(QString()));

        app::PlaylistSession::Config config;
        // The pauses shrink to 5 ms or nothing, while the guide checks move out to 600000 ms, ten
        // minutes, so that they do not fall into a normal test.
        config.phasePauseMs = 5;
        config.workerTiming.clearPauseMs = 0;
        config.workerTiming.categoryPauseBudgetMs = 0;
        config.guideConfig.firstValidationMs = 600000;
        config.guideConfig.periodicCheckMs = 600000;
        session = std::make_unique<app::PlaylistSession>(nullptr, config, nullptr);
        // The spies are connected before open(), so a signal sent while open() is still running is
        // counted too.
        QSignalSpy finished(session.get(), &app::PlaylistSession::finished);
        QSignalSpy failed(session.get(), &app::PlaylistSession::failed);
        ApiClient::Playlist playlist;
        playlist.id = 1;
        playlist.public_id = publicId;
        playlist.name = QStringLiteral("Panel");
        playlist.url = panel.playlistUrl().toString();
        playlist.api_support = true;
        session->open(playlist, true);
        // Waiting for either signal lets a failure end the wait at once; waiting for finished
        // alone would run to the limit.
        if (!QTest::qWaitFor([&] { return finished.count() + failed.count() > 0; }, testsupport::workWaitMs()))
            return false;
        return failed.isEmpty() && session->database() && session->client();
    }

    void stop()
    {
        // The session goes first, while the servers it may still be talking to are up. The panel
        // is not stopped here and ends with the struct.
        session.reset();
        pictures.stop();
    }

    // Reads through the session pointer, so it may be called only after a successful start() and
    // before stop().
    storage::PlaylistDb *db() const { return session->database(); }
};

// The page in a shown window with a layer host, as the playlist page hosts it.
struct PageRig {
    // Owns the page and the layer host as its children; page is a plain pointer and dangles once
    // the window is gone.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    xui::DetailPage *page = nullptr;
    QPointer<testsupport::FakeVideoEngine> engine;

    explicit PageRig(app::PlaylistSession *session, QSize size = QSize(1280, 800))
    {
        window->resize(size);
        new xui::LayerHost(window.get());
        page = new xui::DetailPage(window.get());
        page->setSession(session);
        // No layout holds the page, so its size is set by hand. A test that resizes the window has
        // to set the page's geometry as well.
        page->setGeometry(QRect(QPoint(0, 0), size));
        // Read once the page is built and has its session, so an engine made in either step is
        // picked up. If neither made one, this is what an earlier page left, or null.
        engine = lastEngine();
        window->show();
        detailtest::settle();
    }

    QWidget *current() const { return page->pageStack()->currentWidget(); }
    bool showsContent() const { return current() == page->contentPage(); }
    bool showsError() const { return current() == page->errorPage(); }
    bool showsLoading() const { return current() == page->loadingPage(); }
    // Searches the page's whole child tree by object name and gives null when there is no such
    // timer.
    QTimer *timer(const char *name) const { return page->findChild<QTimer *>(QLatin1String(name)); }
};

} // namespace detailpagetest
