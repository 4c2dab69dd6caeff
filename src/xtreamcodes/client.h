#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "net/requestoptions.h"
#include "xtreamcodes/apiresult.h"
#include "xtreamcodes/endpoints.h"
#include "xtreamcodes/parseoptions.h"
#include "xtreamcodes/requesterror.h"

namespace xtreamcodes {

// Follows the reply of one request while it arrives, for a caller that tells a
// slow server from a silent one. Both functions run on the client's thread, and
// either may be left empty.
struct ReplyWatch {
    std::function<void()> bytesArrived;  // some bytes came in (at most ten reports a second)
    std::function<void()> replyComplete; // the whole reply is in and good; reading it begins
    // The slowest the reply may arrive; when unset, the provider-API options' own.
    net::RateFloor rateFloor;
};

// The client of one Xtream Codes account on a provider's panel. Every player-API
// action becomes a request that returns its future at once and ends in exactly
// one outcome: an ApiResult (then the action's Ready signal), a RequestError
// (then requestFailed), or a cancelled future when the client goes first. Bodies
// are parsed on the client's thread or, when large, on the global thread pool;
// every other step runs on the client's thread.
class Client : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString baseUrl; // "scheme://host"; blanks and trailing "/" ignored
        QString port;    // decimal; empty: none
        QString username;
        QString password;
        QString playlistId; // picks the playlist's user agent and time-out
        ParseOptions parseOptions;
        EndpointPaths endpoints;
    };

    // The same, with complete URLs in place of the server and credentials.
    struct UrlConfig {
        QString apiUrl;
        QString liveBase;
        QString movieBase;
        QString seriesBase;
        QString playlistId;
        ParseOptions parseOptions;
        EndpointPaths endpoints;
    };

    explicit Client(const Config &config, QObject *parent = nullptr);
    ~Client() override;
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    static Client *fromUrl(const UrlConfig &config, QObject *parent = nullptr);

    // Aborts every running request; each fails through requestFailed.
    void abortAll();
    // The player-API URL, credentials included.
    QString apiUrl() const;

    QFuture<ApiResult<GeneralInformation>> serverInformation();
    // The category and item lists, whole catalogues of a sync: `watch` follows
    // their replies as they arrive.
    QFuture<ApiResult<QList<Category>>> liveStreamCategories(const ReplyWatch &watch = {});
    QFuture<ApiResult<QList<Category>>> vodCategories(const ReplyWatch &watch = {});
    QFuture<ApiResult<QList<Category>>> seriesCategories(const ReplyWatch &watch = {});
    QFuture<ApiResult<QList<LiveStreamItem>>> liveStreamItems(std::optional<Category> category = std::nullopt,
                                                              const ReplyWatch &watch = {});
    QFuture<ApiResult<QList<VodItem>>> vodItems(std::optional<Category> category = std::nullopt,
                                                const ReplyWatch &watch = {});
    // Throws RequestError when the item has no identifier.
    QFuture<ApiResult<VodInfo>> vodInfo(const VodItem &item);
    QFuture<ApiResult<QList<SeriesItem>>> seriesItems(std::optional<Category> category = std::nullopt,
                                                      const ReplyWatch &watch = {});
    QFuture<ApiResult<SeriesInfo>> seriesInfo(const SeriesItem &item);
    QFuture<ApiResult<ChannelEpg>> channelEpgViaStreamId(int streamId, std::optional<int> limit = std::nullopt);
    QFuture<ApiResult<ChannelEpg>> channelEpg(const LiveStreamItem &item, std::optional<int> limit = std::nullopt);
    QFuture<ApiResult<ChannelEpgTable>> channelEpgTable(const LiveStreamItem &item);
    QFuture<ApiResult<EPG>> epg();
    QFuture<ApiResult<EpgLite>> epgLite();

    QString liveUrl(int streamId, const QStringList &allowedOutputFormats) const;
    QString movieUrl(int streamId, const QString &extension) const;
    QString seriesUrl(int episodeId, const QString &extension) const;
    // Throws RequestError when the live base carries no credentials.
    QString timeshiftUrl(int streamId, const QDateTime &start, qint64 durationMinutes, const QString &extension,
                         qint64 offsetSeconds) const;
    QUrl m3uUrl(const QString &type, const QString &output, const QMap<QString, QString> &extra = {}) const;
    QString m3uUrlString(const QString &type, const QString &output, const QMap<QString, QString> &extra = {}) const;

signals:
    void serverInformationReady(xtreamcodes::ApiResult<xtreamcodes::GeneralInformation> result);
    void liveStreamCategoriesReady(xtreamcodes::ApiResult<QList<xtreamcodes::Category>> result);
    void vodCategoriesReady(xtreamcodes::ApiResult<QList<xtreamcodes::Category>> result);
    void seriesCategoriesReady(xtreamcodes::ApiResult<QList<xtreamcodes::Category>> result);
    void liveStreamItemsReady(xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>> result);
    void vodItemsReady(xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>> result);
    void vodInfoReady(xtreamcodes::ApiResult<xtreamcodes::VodInfo> result);
    void seriesItemsReady(xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>> result);
    void seriesInfoReady(xtreamcodes::ApiResult<xtreamcodes::SeriesInfo> result);
    void channelEpgReady(xtreamcodes::ApiResult<xtreamcodes::ChannelEpg> result);
    void channelEpgTableReady(xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable> result);
    void epgReady(xtreamcodes::ApiResult<xtreamcodes::EPG> result);
    void epgLiteReady(xtreamcodes::ApiResult<xtreamcodes::EpgLite> result);
    void requestFailed(QString endpoint, QString errorMessage);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace xtreamcodes
