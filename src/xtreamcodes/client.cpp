/*
 * Turns a panel call into an asynchronous chain: build a URL from the stored endpoints, fetch it,
 * parse the body inline or on the thread pool, then finish a QFuture and emit the matching ready
 * signal. The request methods differ in URL, endpoint label, mapper and signal, which they hand to
 * one of two templates in Impl, one for JSON and one for XML. Fetch and parse failures both end in
 * deliverFailure, which fails the same future and emits requestFailed. The constructor must have
 * set endpoints, parse options and fetcher before a request reads them. The stream, timeshift and
 * m3u methods only build addresses.
 */
#include "xtreamcodes/client.h"

#include <exception>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include <QDateTime>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include "logger/logger.h"
#include "util/futures.h"
#include "util/workpool.h"
#include "xtreamcodes/httpfetcher.h"
#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/parsecontext.h"
#include "xtreamcodes/mapping/parseerror.h"
#include "xtreamcodes/rawresponse.h"

namespace xtreamcodes {

namespace {

using CategoryFn = const QLoggingCategory &(*)();

// Passed along with the parse context by all the JSON mappers below. It is const and only read, so
// parses on several pool threads can share it.
const QString kRoot = QStringLiteral("$");

// The outcome of one JSON parse: the mapped value and the issues met on the way.
template <typename T>
struct ParseResult {
    T value{};
    QList<ParseIssue> issues;
};

// Decode, check the root's shape and map, in one parse context of its own.
// Throws ParseError at the first issue of a strict parse.
template <typename T, typename Mapper>
ParseResult<T> parseJsonResponse(const QByteArray &body, const ParseOptions &options, const Mapper &mapper)
{
    // Fresh for each call, so parses running at the same time on pool threads do not mix their
    // issues.
    ParseContext context{options, {}};
    ParseResult<T> result;
    result.value = mapper(body, context);
    // Taken only after the mapper has returned, because issues gather in the context while it
    // works. If the mapper throws, neither value nor issues survive; only the exception goes on.
    result.issues = std::move(context.issues);
    return result;
}

// The three category lists share one mapper and so one request instance.
QList<Category> categoryMapper(const QByteArray &body, ParseContext &context)
{
    return mapCategoriesJson(body, context, kRoot);
}

// Runs a parse step now and keeps its value, or the exception it threw as
// thrown, in a future that has already finished.
template <typename R, typename Step>
QFuture<R> parseInline(Step &&step)
{
    // The step runs to its end before this function returns, so it may capture locals of the
    // caller by reference. A step given to parseOnPool may not.
    QPromise<R> promise;
    promise.start();
    try {
        promise.addResult(step());
    } catch (...) {
        // Keeps a parser's exception from unwinding through the calling continuation: it travels
        // in the future, so an inline parse fails along the same path as one on the pool.
        promise.setException(std::current_exception());
    }
    promise.finish();
    return promise.future();
}

// Hands a parse step to the global thread pool. Without a pool (the application
// is going down) the future is cancelled at once and nothing runs.
template <typename R, typename Step>
QFuture<R> parseOnPool(Step &&step)
{
    // The step can run after the caller has returned, so it has to own what it uses; both callers
    // move the response body into it.
    return QtConcurrent::run(util::workPool(), util::handOver(std::forward<Step>(step)));
}

// BySize compares strictly: with a limit of 1000, a body of 999 bytes is parsed inline and one of
// 1000 goes to the pool, and a limit of 0 sends even an empty body there. ThreadPool ignores the
// size, and the remaining dispatch values parse inline whatever the size.
bool parseInlineFor(const ParseOptions &options, int size, int limit)
{
    switch (options.dispatch) {
    case ParseDispatch::BySize: return size < limit;
    case ParseDispatch::ThreadPool: return false;
    default: return true;
    }
}

// A name that already resolves to a type is left alone. The name is looked up as text, so it has
// to spell out the template argument exactly, namespaces included.
template <typename T>
void registerResultType(const char *name)
{
    if (!QMetaType::fromName(name).isValid())
        qRegisterMetaType<T>(name);
}

// Once per process, so results travel through queued connections.
void registerResultTypes()
{
    // Clients may be constructed on different threads: call_once lets one of them register and
    // makes the others wait until the registration is done.
    static std::once_flag once;
    std::call_once(once, [] {
        registerResultType<ApiResult<GeneralInformation>>("xtreamcodes::ApiResult<xtreamcodes::GeneralInformation>");
        registerResultType<ApiResult<QList<Category>>>("xtreamcodes::ApiResult<QList<xtreamcodes::Category>>");
        registerResultType<ApiResult<QList<LiveStreamItem>>>(
            "xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>>");
        registerResultType<ApiResult<QList<VodItem>>>("xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>>");
        registerResultType<ApiResult<VodInfo>>("xtreamcodes::ApiResult<xtreamcodes::VodInfo>");
        registerResultType<ApiResult<QList<SeriesItem>>>("xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>>");
        registerResultType<ApiResult<SeriesInfo>>("xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>");
        registerResultType<ApiResult<ChannelEpg>>("xtreamcodes::ApiResult<xtreamcodes::ChannelEpg>");
        registerResultType<ApiResult<ChannelEpgTable>>("xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable>");
        registerResultType<ApiResult<EPG>>("xtreamcodes::ApiResult<xtreamcodes::EPG>");
        registerResultType<ApiResult<EpgLite>>("xtreamcodes::ApiResult<xtreamcodes::EpgLite>");
    });
}

// Stores a result unless the caller cancelled (or something already finished)
// the request, then finishes it.
template <typename T>
void complete(QPromise<ApiResult<T>> &promise, const ApiResult<T> &result)
{
    if (!promise.future().isCanceled() && !promise.future().isFinished())
        promise.addResult(result);
    // Also reached when the result was dropped: a cancelled future does not count as finished
    // until its promise says so, and whoever waits for the end would go on waiting.
    promise.finish();
}

} // namespace

// The state shared by the requests of one client. The request templates copy the client pointer
// and the parse options into locals before they go asynchronous and never capture the Impl itself,
// so changing the endpoints or options later does not alter a request already under way.
class Client::Impl {
public:
    // The owning client. Requests use it as the context of their continuations and emit their
    // signals on it, so it has to be set before the first request.
    Client *q = nullptr;
    QUrl apiEndpoint;
    QUrl xmltvEndpoint;
    QUrl m3uEndpoint;
    QUrl liveBase;
    QUrl movieBase;
    QUrl seriesBase;
    ParseOptions parseOptions;
    // A plain pointer that Impl never deletes. It is set once, in the constructor, and fromUrl
    // keeps that same fetcher.
    HttpFetcher *fetcher = nullptr;

    // Replaces all six addresses together, so that fromUrl can overwrite what the constructor
    // built without leaving a mix of both.
    void setEndpoints(const Endpoints &endpoints)
    {
        apiEndpoint = endpoints.api;
        xmltvEndpoint = endpoints.xmltv;
        m3uEndpoint = endpoints.m3u;
        liveBase = endpoints.live;
        movieBase = endpoints.movie;
        seriesBase = endpoints.series;
    }

    template <typename T, typename Mapper>
    QFuture<ApiResult<T>> runJsonRequest(const QUrl &url, const QString &endpoint, CategoryFn category, Mapper mapper,
                                         void (Client::*signal)(ApiResult<T>), const ReplyWatch &watch = {});
    template <typename T, typename Reader>
    QFuture<ApiResult<T>> runXmlRequest(const QUrl &url, const QString &endpoint, Reader reader,
                                        void (Client::*signal)(ApiResult<T>));
};

namespace {

// Both failure handlers end the same way: the message, unchanged, becomes the
// request's RequestError and then the failure signal. A RequestError keeps what
// ended it, so that callers can word a silent server or a download limit.
template <typename T>
void deliverFailure(Client *client, QPromise<ApiResult<T>> &promise, const QString &endpoint, const QString &message,
                    const std::exception &error)
{
    RequestError failure(message);
    // An error of another type leaves the three fields at their defaults; only its message is
    // carried over.
    if (const auto *request = dynamic_cast<const RequestError *>(&error)) {
        failure.cause = request->cause;
        failure.reason = request->reason;
        failure.silentMs = request->silentMs;
    }
    // A promise that already failed keeps its first exception; one the caller
    // cancelled stays cancelled.
    promise.setException(std::make_exception_ptr(failure));
    // The future ends before the signal goes out, so a slot on requestFailed already finds it
    // finished.
    promise.finish();
    emit client->requestFailed(endpoint, message);
}

} // namespace

// Returns the future without waiting for the reply. Two nested continuations do the rest: the
// outer one takes the response and chooses where to parse, the inner one builds the ApiResult and
// delivers it. `category` is the log category for the parse messages; those about the transfer go
// to lcNetwork.
template <typename T, typename Mapper>
QFuture<ApiResult<T>> Client::Impl::runJsonRequest(const QUrl &url, const QString &endpoint, CategoryFn category,
                                                   Mapper mapper, void (Client::*signal)(ApiResult<T>),
                                                   const ReplyWatch &watch)
{
    using Promise = QPromise<ApiResult<T>>;
    // Shared because a QPromise can only be moved, while the success handler and both failure
    // handlers need the same one. Should they all be dropped without running, destroying the
    // unfinished promise cancels the future, so a waiter is still released.
    auto promise = std::make_shared<Promise>();
    promise->start();
    QFuture<ApiResult<T>> future = promise->future();

    Client *client = q;
    const ParseOptions options = parseOptions;
    // Serves the log lines only; the duration delivered to the caller comes from the response.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    if (logger::lcNetwork().isDebugEnabled())
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("json request endpoint=%1 url=%2").arg(endpoint, logger::redactUrl(url));

    net::NetworkThread::ProgressCallback onProgress;
    // Stays empty when the caller does not watch for bytes. The callback is copied out because
    // `watch` may be the temporary of the default argument, gone before the first bytes arrive.
    // The two progress counts are dropped, as arrived() takes none.
    if (watch.bytesArrived)
        onProgress = [arrived = watch.bytesArrived](qint64, qint64) { arrived(); };
    QFuture<void> responded = util::thenOn(
        fetcher->fetch(url, std::move(onProgress), watch.rateFloor), client,
        [client, promise, options, endpoint, signal, started, category, mapper,
         replyComplete = watch.replyComplete](RawResponse response) {
            // Called before the parse starts, so the caller learns that the wait for the server is
            // over even if parsing then takes long. A fetch that fails goes to the handler at the
            // end instead.
            if (replyComplete)
                replyComplete();
            const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;
            qCDebug(logger::lcNetwork()).noquote()
                << QStringLiteral("http response endpoint=%1 status=%2 size=%3 elapsed=%4ms")
                       .arg(endpoint)
                       .arg(response.status)
                       .arg(response.size)
                       .arg(elapsed);

            QFuture<ParseResult<T>> parsed;
            // Both branches yield a future of the same type, so the delivery below is written
            // once. After an inline parse that future is already finished.
            if (parseInlineFor(options, response.size, options.jsonInlineLimit)) {
                parsed =
                    parseInline<ParseResult<T>>([&] { return parseJsonResponse<T>(response.body, options, mapper); });
            } else {
                // Only the body is moved out. The URL, status, headers and time of the response
                // are still read further down.
                parsed = parseOnPool<ParseResult<T>>([body = std::move(response.body), options, mapper]() mutable {
                    // Empties the closure's own body, so that the bytes are let go when this parse
                    // returns and not only when the closure is destroyed, which matters for large
                    // lists.
                    const QByteArray taken = std::exchange(body, QByteArray());
                    return parseJsonResponse<T>(taken, options, mapper);
                });
            }

            QFuture<void> delivered = util::thenOn(
                parsed, client,
                [client, promise, endpoint, signal, started, category, url = response.url, status = response.status,
                 headers = response.headers, elapsedMs = response.elapsedMs](ParseResult<T> result) {
                    ApiResult<T> api;
                    api.data = std::move(result.value);
                    api.warnings = std::move(result.issues);
                    api.url = url;
                    api.status = status;
                    api.headers = headers;
                    // The time taken by the response alone. The total logged below is larger,
                    // since it also holds the parse and the waits between the steps.
                    api.durationMs = elapsedMs;
                    const qint64 total = QDateTime::currentMSecsSinceEpoch() - started;
                    if (category().isDebugEnabled())
                        qCDebug(category()).noquote() << QStringLiteral("parsed endpoint=%1 warnings=%2 elapsed=%3ms")
                                                             .arg(endpoint)
                                                             .arg(api.warnings.size())
                                                             .arg(total);
                    // The future is completed before the signal is emitted, so a slot finds the
                    // result in place. complete() passes over a cancelled promise, but the signal
                    // is emitted in that case too.
                    complete(*promise, api);
                    emit(client->*signal)(api);
                });
            // This handler has to sit on the inner future. The outer continuation returns as soon
            // as the parse is arranged, so a parse error never shows up in `responded`, and it is
            // logged as a parse failure rather than a transfer failure.
            util::onFailedOn(delivered, client, [client, promise, endpoint, category](const std::exception &error) {
                const QString message = failureMessage(error);
                qCCritical(category()).noquote()
                    << QStringLiteral("parse failed endpoint=%1 error=\"%2\"").arg(endpoint, message);
                deliverFailure<T>(client, *promise, endpoint, message, error);
            });
        });
    // Covers what ended the chain before a parse was arranged, above all a failed fetch. It logs a
    // warning, where a failed parse is logged as critical.
    util::onFailedOn(responded, client, [client, promise, endpoint](const std::exception &error) {
        const QString message = failureMessage(error);
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("http failed endpoint=%1 error=\"%2\"").arg(endpoint, message);
        deliverFailure<T>(client, *promise, endpoint, message, error);
    });
    return future;
}

// The same two-stage chain as runJsonRequest, for a reader that takes nothing but the bytes and
// returns the record itself. There is no parse context and no ReplyWatch, and messages about the
// parse go to lcEpg.
template <typename T, typename Reader>
QFuture<ApiResult<T>> Client::Impl::runXmlRequest(const QUrl &url, const QString &endpoint, Reader reader,
                                                  void (Client::*signal)(ApiResult<T>))
{
    using Promise = QPromise<ApiResult<T>>;
    auto promise = std::make_shared<Promise>();
    promise->start();
    QFuture<ApiResult<T>> future = promise->future();

    Client *client = q;
    // Used here only to choose the dispatch. The reader never sees the options, so a strict parse
    // setting does not change how a guide is read.
    const ParseOptions options = parseOptions;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    if (logger::lcNetwork().isDebugEnabled())
        qCDebug(logger::lcNetwork()).noquote()
            << QStringLiteral("xml request endpoint=%1 url=%2").arg(endpoint, logger::redactUrl(url));

    QFuture<void> responded =
        util::thenOn(fetcher->fetch(url), client,
                     [client, promise, options, endpoint, signal, started, reader](RawResponse response) {
                         const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;
                         qCDebug(logger::lcNetwork()).noquote()
                             << QStringLiteral("xml http response endpoint=%1 status=%2 size=%3 elapsed=%4ms")
                                    .arg(endpoint)
                                    .arg(response.status)
                                    .arg(response.size)
                                    .arg(elapsed);

                         QFuture<T> parsed;
                         // The limit for XML is separate from the JSON one, so under BySize a
                         // guide and a list of equal size can be parsed in different places.
                         if (parseInlineFor(options, response.size, options.xmlInlineLimit)) {
                             parsed = parseInline<T>([&] { return reader(response.body); });
                         } else {
                             // The body is handed over and emptied as in runJsonRequest; for a
                             // guide it is often the largest block of memory in the chain.
                             parsed = parseOnPool<T>([body = std::move(response.body), reader]() mutable {
                                 const QByteArray taken = std::exchange(body, QByteArray());
                                 return reader(taken);
                             });
                         }

                         QFuture<void> delivered = util::thenOn(
                             parsed, client,
                             [client, promise, endpoint, signal, started, url = response.url, status = response.status,
                              headers = response.headers, elapsedMs = response.elapsedMs](T record) {
                                 ApiResult<T> api;
                                 api.data = std::move(record);
                                 api.url = url;
                                 api.status = status;
                                 api.headers = headers;
                                 api.durationMs = elapsedMs;
                                 const qint64 total = QDateTime::currentMSecsSinceEpoch() - started;
                                 qCDebug(logger::lcEpg()).noquote()
                                     << QStringLiteral("xml parsed endpoint=%1 elapsed=%2ms").arg(endpoint).arg(total);
                                 complete(*promise, api);
                                 emit(client->*signal)(api);
                             });
                         util::onFailedOn(delivered, client, [client, promise, endpoint](const std::exception &error) {
                             const QString message = failureMessage(error);
                             qCCritical(logger::lcEpg()).noquote()
                                 << QStringLiteral("xml parse failed endpoint=%1 error=\"%2\"").arg(endpoint, message);
                             deliverFailure<T>(client, *promise, endpoint, message, error);
                         });
                     });
    util::onFailedOn(responded, client, [client, promise, endpoint](const std::exception &error) {
        const QString message = failureMessage(error);
        qCWarning(logger::lcNetwork()).noquote()
            << QStringLiteral("xml http failed endpoint=%1 error=\"%2\"").arg(endpoint, message);
        deliverFailure<T>(client, *promise, endpoint, message, error);
    });
    return future;
}

Client::Client(const Config &config, QObject *parent)
    : QObject(parent)
{
    // Comes first, so that the types are known before a request of this client can emit one of
    // them.
    registerResultTypes();
    // Filled completely before it becomes m_impl. If building the endpoints throws, the unique_ptr
    // frees it again.
    auto impl = std::make_unique<Impl>();
    impl->q = this;
    impl->setEndpoints(buildEndpoints(config.baseUrl, config.port, config.username, config.password, config.endpoints));
    impl->parseOptions = config.parseOptions;
    impl->fetcher = new HttpFetcher(config.playlistId, this);
    m_impl = std::move(impl);
}

// Defined here, after Impl, because destroying m_impl needs the complete type.
Client::~Client() = default;

Client *Client::fromUrl(const UrlConfig &config, QObject *parent)
{
    // Only the playlist id has to pass through the constructor, since the fetcher takes it there
    // and is not replaced afterwards. The endpoints the constructor builds from the defaults of
    // Config are overwritten before the client is returned. Without a parent, the caller owns the
    // client.
    Config base;
    base.playlistId = config.playlistId;
    auto *client = new Client(base, parent);
    client->m_impl->setEndpoints(
        buildEndpointsFromUrl(config.apiUrl, config.liveBase, config.movieBase, config.seriesBase, config.endpoints));
    client->m_impl->parseOptions = config.parseOptions;
    return client;
}

void Client::abortAll()
{
    m_impl->fetcher->abortAll();
}

QString Client::apiUrl() const
{
    // The address as it stands, not passed through redactUrl as the logged ones are.
    return m_impl->apiEndpoint.toString();
}

namespace {

// No category, or one without an id, gives an empty map, and the request then carries no
// category_id. An id of 0 counts as set and is sent as "0".
QMap<QString, QString> categoryQuery(const std::optional<Category> &category)
{
    QMap<QString, QString> items;
    if (category && category->category_id)
        items.insert(QStringLiteral("category_id"), QString::number(*category->category_id));
    return items;
}

// Adapts a function that maps one JSON object to the (body, context) form that parseJsonResponse
// calls. The body is decoded as a whole and its root checked before `map` sees it. `map` is
// captured by value, as the closure may run on a pool thread long after this function has
// returned.
template <typename Record, typename MapFn>
auto objectMapper(MapFn map)
{
    return [map](const QByteArray &body, ParseContext &context) -> Record {
        return map(expectObject(decodeJsonBody(body, context, kRoot), context, kRoot), context, kRoot);
    };
}

// Hands the undecoded bytes to `map`, which has to do the decoding itself. `Record` occurs only in
// the return type and cannot be deduced, so callers name it: listMapper<VodItem>(&mapVodItemsJson)
// returns a QList<VodItem>.
template <typename Record, typename MapFn>
auto listMapper(MapFn map)
{
    // List replies are the large ones: their objects are mapped one at a time.
    return [map](const QByteArray &body, ParseContext &context) -> QList<Record> { return map(body, context, kRoot); };
}

} // namespace

// The only JSON request that goes to the bare API endpoint; the others add an action to it.
QFuture<ApiResult<GeneralInformation>> Client::serverInformation()
{
    return m_impl->runJsonRequest<GeneralInformation>(
        m_impl->apiEndpoint, QStringLiteral("serverInformation"), &logger::lcPlaylists,
        objectMapper<GeneralInformation>(&mapGeneralInformation), &Client::serverInformationReady);
}

// The endpoint label, here "liveStreamCategories", is what the log and requestFailed report. It is
// not the action sent to the panel, "get_live_categories".
QFuture<ApiResult<QList<Category>>> Client::liveStreamCategories(const ReplyWatch &watch)
{
    return m_impl->runJsonRequest<QList<Category>>(
        actionUrl(m_impl->apiEndpoint, QStringLiteral("get_live_categories")), QStringLiteral("liveStreamCategories"),
        &logger::lcPlaylists, &categoryMapper, &Client::liveStreamCategoriesReady, watch);
}

QFuture<ApiResult<QList<Category>>> Client::vodCategories(const ReplyWatch &watch)
{
    return m_impl->runJsonRequest<QList<Category>>(actionUrl(m_impl->apiEndpoint, QStringLiteral("get_vod_categories")),
                                                   QStringLiteral("vodCategories"), &logger::lcPlaylists,
                                                   &categoryMapper, &Client::vodCategoriesReady, watch);
}

QFuture<ApiResult<QList<Category>>> Client::seriesCategories(const ReplyWatch &watch)
{
    return m_impl->runJsonRequest<QList<Category>>(
        actionUrl(m_impl->apiEndpoint, QStringLiteral("get_series_categories")), QStringLiteral("seriesCategories"),
        &logger::lcPlaylists, &categoryMapper, &Client::seriesCategoriesReady, watch);
}

QFuture<ApiResult<QList<LiveStreamItem>>> Client::liveStreamItems(std::optional<Category> category,
                                                                  const ReplyWatch &watch)
{
    return m_impl->runJsonRequest<QList<LiveStreamItem>>(
        actionUrl(m_impl->apiEndpoint, QStringLiteral("get_live_streams"), categoryQuery(category)),
        QStringLiteral("liveStreamItems"), &logger::lcPlaylists, listMapper<LiveStreamItem>(&mapLiveStreamItemsJson),
        &Client::liveStreamItemsReady, watch);
}

QFuture<ApiResult<QList<VodItem>>> Client::vodItems(std::optional<Category> category, const ReplyWatch &watch)
{
    return m_impl->runJsonRequest<QList<VodItem>>(
        actionUrl(m_impl->apiEndpoint, QStringLiteral("get_vod_streams"), categoryQuery(category)),
        QStringLiteral("vodItems"), &logger::lcPlaylists, listMapper<VodItem>(&mapVodItemsJson), &Client::vodItemsReady,
        watch);
}

QFuture<ApiResult<VodInfo>> Client::vodInfo(const VodItem &item)
{
    // Thrown directly at the caller, before a promise exists: no future is returned and
    // requestFailed is not emitted. The same goes for the id checks in seriesInfo, channelEpg and
    // channelEpgTable.
    if (!item.stream_id)
        throw RequestError(QStringLiteral("streamId is required for vodInfo requests."));
    const QMap<QString, QString> items{{QStringLiteral("vod_id"), QString::number(*item.stream_id)}};
    return m_impl->runJsonRequest<VodInfo>(actionUrl(m_impl->apiEndpoint, QStringLiteral("get_vod_info"), items),
                                           QStringLiteral("vodInfo"), &logger::lcPlaylists,
                                           objectMapper<VodInfo>(&mapVodInfo), &Client::vodInfoReady);
}

QFuture<ApiResult<QList<SeriesItem>>> Client::seriesItems(std::optional<Category> category, const ReplyWatch &watch)
{
    return m_impl->runJsonRequest<QList<SeriesItem>>(
        actionUrl(m_impl->apiEndpoint, QStringLiteral("get_series"), categoryQuery(category)),
        QStringLiteral("seriesItems"), &logger::lcPlaylists, listMapper<SeriesItem>(&mapSeriesItemsJson),
        &Client::seriesItemsReady, watch);
}

QFuture<ApiResult<SeriesInfo>> Client::seriesInfo(const SeriesItem &item)
{
    // Without this check the dereference below would read an id that is not there.
    if (!item.series_id)
        throw RequestError(QStringLiteral("seriesId is required for seriesInfo requests."));
    const QMap<QString, QString> items{{QStringLiteral("series_id"), QString::number(*item.series_id)}};
    return m_impl->runJsonRequest<SeriesInfo>(actionUrl(m_impl->apiEndpoint, QStringLiteral("get_series_info"), items),
                                              QStringLiteral("seriesInfo"), &logger::lcPlaylists,
                                              objectMapper<SeriesInfo>(&mapSeriesInfo), &Client::seriesInfoReady);
}

// With stream 7 and a limit of 4 the query items are stream_id=7 and limit=4. Without a limit the
// item is left out, and the number of entries is up to the panel.
QFuture<ApiResult<ChannelEpg>> Client::channelEpgViaStreamId(int streamId, std::optional<int> limit)
{
    QMap<QString, QString> items{{QStringLiteral("stream_id"), QString::number(streamId)}};
    if (limit)
        items.insert(QStringLiteral("limit"), QString::number(*limit));
    return m_impl->runJsonRequest<ChannelEpg>(actionUrl(m_impl->apiEndpoint, QStringLiteral("get_short_epg"), items),
                                              QStringLiteral("channelEpg"), &logger::lcEpg,
                                              objectMapper<ChannelEpg>(&mapChannelEpg), &Client::channelEpgReady);
}

// Delegates after the check, so both ways of asking share the label "channelEpg" and the signal
// channelEpgReady; a slot cannot tell them apart by either.
QFuture<ApiResult<ChannelEpg>> Client::channelEpg(const LiveStreamItem &item, std::optional<int> limit)
{
    if (!item.stream_id)
        throw RequestError(QStringLiteral("streamId is required for channelEpg requests."));
    return channelEpgViaStreamId(*item.stream_id, limit);
}

QFuture<ApiResult<ChannelEpgTable>> Client::channelEpgTable(const LiveStreamItem &item)
{
    if (!item.stream_id)
        throw RequestError(QStringLiteral("streamId is required for channelEpgTable requests."));
    // No limit can be given here, unlike in channelEpg, though both take the same stream id.
    const QMap<QString, QString> items{{QStringLiteral("stream_id"), QString::number(*item.stream_id)}};
    return m_impl->runJsonRequest<ChannelEpgTable>(
        actionUrl(m_impl->apiEndpoint, QStringLiteral("get_simple_data_table"), items),
        QStringLiteral("channelEpgTable"), &logger::lcEpg, objectMapper<ChannelEpgTable>(&mapChannelEpgTable),
        &Client::channelEpgTableReady);
}

// The lambda captures nothing, so it can be copied into the parse step and run on a pool thread
// without touching the client.
QFuture<ApiResult<EPG>> Client::epg()
{
    return m_impl->runXmlRequest<EPG>(
        m_impl->xmltvEndpoint, QStringLiteral("epg"), [](const QByteArray &body) { return parseEpg(body); },
        &Client::epgReady);
}

// Fetches the same address as epg() but reads the body into the light form. Each of the two calls
// starts a fetch of its own, so calling both asks for the guide twice.
QFuture<ApiResult<EpgLite>> Client::epgLite()
{
    return m_impl->runXmlRequest<EpgLite>(
        m_impl->xmltvEndpoint, QStringLiteral("epgLite"), [](const QByteArray &body) { return parseEpgLite(body); },
        &Client::epgLiteReady);
}

// The file name is the id, a dot and the container chosen from the allowed formats: id 12 with
// "ts" gives "12.ts" below the live base.
QString Client::liveUrl(int streamId, const QStringList &allowedOutputFormats) const
{
    // Fully encoded: the bases carry the credentials percent-encoded, and the text goes
    // to the engine as it stands.
    return appendPath(m_impl->liveBase,
                      QString::number(streamId) + QLatin1Char('.') + preferredContainer(allowedOutputFormats))
        .toString(QUrl::FullyEncoded);
}

// `extension` comes without its dot, which is added here: 12 and "mkv" give "12.mkv", while ".mkv"
// would give "12..mkv".
QString Client::movieUrl(int streamId, const QString &extension) const
{
    return appendPath(m_impl->movieBase, QString::number(streamId) + QLatin1Char('.') + extension)
        .toString(QUrl::FullyEncoded);
}

// Takes the id of an episode, not that of the series, and follows the same rule for the extension
// as movieUrl.
QString Client::seriesUrl(int episodeId, const QString &extension) const
{
    return appendPath(m_impl->seriesBase, QString::number(episodeId) + QLatin1Char('.') + extension)
        .toString(QUrl::FullyEncoded);
}

QString Client::timeshiftUrl(int streamId, const QDateTime &start, qint64 durationMinutes, const QString &extension,
                             qint64 offsetSeconds) const
{
    const QString url = timeshiftPath(m_impl->liveBase, streamId, start, durationMinutes, extension, offsetSeconds);
    // timeshiftPath answers with an empty text when it cannot build the address from the live
    // base. That becomes an exception here, so a caller never receives an empty URL.
    if (url.isEmpty())
        throw RequestError(QStringLiteral("Unable to infer stream credentials for timeshift URL generation."));
    return url;
}

QUrl Client::m3uUrl(const QString &type, const QString &output, const QMap<QString, QString> &extra) const
{
    QUrl url = m_impl->m3uEndpoint;
    // Starts from the query the endpoint already has, in encoded form, so its items stay in front
    // and their escapes are kept as they are.
    QString query = url.query(QUrl::FullyEncoded);
    // Key and value are encoded separately before they are joined, so a "&" or "=" inside them
    // cannot split the item: "a b" with "x&y" becomes "a%20b=x%26y".
    const auto add = [&query](const QString &key, const QString &value) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    };
    add(QStringLiteral("type"), type);
    add(QStringLiteral("output"), output);
    // Items are appended in key order, as QMap sorts them, and replace nothing: an extra "type"
    // would stand in the query a second time.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        add(it.key(), it.value());
    // The text is fully encoded by now; strict mode takes it that way instead of trying to correct
    // it.
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QString Client::m3uUrlString(const QString &type, const QString &output, const QMap<QString, QString> &extra) const
{
    // toString() without options may show some escapes decoded, unlike the fully encoded text of
    // liveUrl, movieUrl and seriesUrl. Use m3uUrl where the exact encoding matters.
    return m3uUrl(type, output, extra).toString();
}

} // namespace xtreamcodes
