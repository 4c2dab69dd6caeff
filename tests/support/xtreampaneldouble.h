#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include "support/localhttpserver.h"

namespace testsupport {

// Sizes of a generated catalogue. Each section (live, movies, series) gets
// `categories` categories; items are spread over them.
struct PanelCatalogueSize {
    int categories = 4;
    int live = 20;
    int movies = 20;
    int series = 10;
    int seasons = 2; // per series, in "get_series_info"
    int episodesPerSeason = 3;
    int programmesPerChannel = 4; // short guide, guide table and XMLTV
    quint32 seed = 1;
};

// How one route answers instead of its normal reply. Applies to the next
// `remaining` requests of the route (-1: until cleared).
struct PanelFault {
    int status = 200;
    std::optional<QByteArray> body; // replaces the normal body
    QByteArray contentType = "application/json";
    int delayMs = 0;
    bool neverAnswer = false;
    int remaining = -1;
    // Last touches on the reply (trickle, endless, headers, redirects).
    std::function<void(HttpResponse &)> adjust;

    static PanelFault httpStatus(int status, const QByteArray &body = QByteArray());
    static PanelFault withBody(const QByteArray &body, const QByteArray &contentType = "application/json");
    // Status 200 with a body that stops in the middle of a JSON value.
    static PanelFault malformedJson();
    // Status 200 with an HTML page, as a panel behind a captive portal or a
    // web server error page answers.
    static PanelFault htmlPage(int status = 200);
    static PanelFault delayed(int ms);
    static PanelFault stalled();
    // 302 to another path of the same server.
    static PanelFault redirectTo(const QString &pathAndQuery);
    static PanelFault custom(std::function<void(HttpResponse &)> adjust);
};

// An Xtream Codes panel on a LocalHttpServer (127.0.0.1, http): "player_api.php"
// without an action (the account answer) and with every catalogue and detail
// action, "xmltv.php" and "get.php". Requests are checked against the
// credentials: a wrong pair gets {"user_info":{"auth":0}} from the account route,
// "[]" from the actions and 401 from the guide and M3U scripts.
//
// Routes are named by the action ("get_vod_streams", ...), kAccountRoute,
// kXmltvRoute and kM3uRoute; every route can be given a fault, and every request
// is recorded by route.
class XtreamPanelDouble : public QObject {
    Q_OBJECT
public:
    static const QString kAccountRoute; // "account"
    static const QString kXmltvRoute;   // "xmltv"
    static const QString kM3uRoute;     // "m3u"

    explicit XtreamPanelDouble(QObject *parent = nullptr);
    ~XtreamPanelDouble() override;

    // A port of 0 lets the system choose one.
    bool listen(quint16 port = 0);
    LocalHttpServer &server() { return *m_server; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const;
    QString host() const;
    int port() const;

    QString username() const;
    QString password() const;
    void setCredentials(const QString &username, const QString &password);
    // The player-API URL with the credentials.
    QUrl apiUrl() const;
    // The M3U URL as a user types it into the player: get.php with credentials, type and output.
    QUrl playlistUrl(const QString &type = QStringLiteral("m3u_plus"),
                     const QString &output = QStringLiteral("ts")) const;

    // Replaces the whole catalogue with a generated one; the account answer is
    // regenerated for the current credentials.
    void generateCatalogue(const PanelCatalogueSize &size);

    void setAccount(const QJsonObject &answer);
    void setLiveCategories(const QJsonArray &categories);
    void setVodCategories(const QJsonArray &categories);
    void setSeriesCategories(const QJsonArray &categories);
    void setLiveStreams(const QJsonArray &streams);
    void setVodStreams(const QJsonArray &streams);
    void setSeries(const QJsonArray &series);
    // Detail answers; without one, the double derives it from the listed item.
    void setVodInfo(int vodId, const QJsonObject &answer);
    void setSeriesInfo(int seriesId, const QJsonObject &answer);
    void setShortEpg(int streamId, const QJsonObject &answer);
    void setEpgTable(int streamId, const QJsonObject &answer);
    // Without one, the guide and the M3U list are made from the live streams.
    void setXmltv(const QByteArray &document);
    void setM3u(const QByteArray &playlist);

    QJsonObject account() const;
    QJsonArray liveCategories() const;
    QJsonArray vodCategories() const;
    QJsonArray seriesCategories() const;
    QJsonArray liveStreams() const;
    QJsonArray vodStreams() const;
    QJsonArray series() const;

    void setFault(const QString &route, const PanelFault &fault);
    void clearFault(const QString &route);
    void clearFaults();

    // Requests of one route (all requests for an empty name), in arrival order.
    QList<HttpRequest> requests(const QString &route = QString()) const;
    int requestCount(const QString &route = QString()) const;
    void clearRequests();
    static QString routeOf(const HttpRequest &request);

    // Deterministic generators with the irregular values real panels send
    // (numbers as text, empty strings, nulls, missing keys, odd dates).
    static QJsonArray makeCategories(int count, int firstId, const QString &namePrefix, quint32 seed);
    static QJsonArray makeLiveStreams(int count, const QJsonArray &categories, quint32 seed);
    static QJsonArray makeVodStreams(int count, const QJsonArray &categories, quint32 seed);
    static QJsonArray makeSeries(int count, const QJsonArray &categories, quint32 seed);
    static QJsonObject makeAccount(const QString &username, const QString &password, const QString &host, int port);
    static QJsonObject makeVodInfo(const QJsonObject &vodItem);
    static QJsonObject makeSeriesInfo(const QJsonObject &seriesItem, int seasons, int episodesPerSeason);
    static QJsonObject makeShortEpg(int streamId, const QString &channelId, int programmes, qint64 startUtc);
    static QJsonObject makeEpgTable(int streamId, const QString &channelId, int programmes, qint64 startUtc);
    static QByteArray makeXmltv(const QJsonArray &liveStreams, int programmesPerChannel, qint64 startUtc);
    static QByteArray makeM3u(const QString &baseUrl, const QString &username, const QString &password,
                              const QJsonArray &liveStreams, const QJsonArray &vodStreams);
    // json followed by blanks up to exactly totalBytes (still the same JSON value).
    static QByteArray padJson(const QByteArray &json, int totalBytes);
    static QByteArray compact(const QJsonArray &array);
    static QByteArray compact(const QJsonObject &object);

private:
    HttpResponse answer(const HttpRequest &request);
    HttpResponse normalAnswer(const QString &route, const HttpRequest &request);
    QByteArray listBody(const QString &route, const QJsonArray &items, const QString &categoryId);
    void invalidate();

    LocalHttpServer *m_server = nullptr;
    mutable QMutex m_mutex;
    QString m_username = QStringLiteral("panel_user");
    QString m_password = QStringLiteral("s3cr3t+pass");
    QJsonObject m_account;
    bool m_accountSet = false;
    QJsonArray m_liveCategories;
    QJsonArray m_vodCategories;
    QJsonArray m_seriesCategories;
    QJsonArray m_liveStreams;
    QJsonArray m_vodStreams;
    QJsonArray m_series;
    QHash<int, QJsonObject> m_vodInfo;
    QHash<int, QJsonObject> m_seriesInfo;
    QHash<int, QJsonObject> m_shortEpg;
    QHash<int, QJsonObject> m_epgTable;
    std::optional<QByteArray> m_xmltv;
    std::optional<QByteArray> m_m3u;
    int m_seasons = 2;
    int m_episodesPerSeason = 3;
    int m_programmes = 4;
    qint64 m_guideStart = 0;
    QHash<QString, QByteArray> m_bodyCache; // whole lists, by route
    QHash<QString, PanelFault> m_faults;
};

} // namespace testsupport
