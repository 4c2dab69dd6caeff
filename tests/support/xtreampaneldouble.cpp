/*
 * Plays an Xtream panel on the loopback address, with a made-up catalogue and faults that a test
 * can set per route. A request arrives through the server's fallback handler, routeOf() names its
 * route, answer() applies a fault if one is set, and normalAnswer() builds the regular reply from
 * the stored lists. Tests fill those lists with generateCatalogue() or the setters and read back
 * what was asked with requests(). The mutex guards the state that the handler shares with the
 * test's calls, and serialized lists are cached until invalidate() drops them.
 */
#include "support/xtreampaneldouble.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStringList>

namespace testsupport {

// Route names as routeOf() gives them, not URL paths. The other player_api calls have no constant
// here, since their route is the text of the action parameter itself, such as "get_series".
const QString XtreamPanelDouble::kAccountRoute = QStringLiteral("account");
const QString XtreamPanelDouble::kXmltvRoute = QStringLiteral("xmltv");
const QString XtreamPanelDouble::kM3uRoute = QStringLiteral("m3u");

namespace {

const QString kApiPath = QStringLiteral("/player_api.php");
// Artwork at an address of this machine that refuses at once: a name to look up
// would send the tests' image downloads to the system's resolver and the network.
QString artwork(const QString &path)
{
    // The path is joined straight to the port, so it has to begin with a slash.
    return QStringLiteral("http://127.0.0.1:1") + path;
}
const QString kXmltvPath = QStringLiteral("/xmltv.php");
const QString kM3uPath = QStringLiteral("/get.php");

// The query as PHP reads it: "+" is a blank, then percent-decoding.
QHash<QString, QString> phpQuery(const QByteArray &target)
{
    QHash<QString, QString> items;
    const qsizetype mark = target.indexOf('?');
    // A target without a question mark has no parameters, which later reads as an account request
    // with empty credentials.
    if (mark < 0)
        return items;
    // Splitting comes before decoding, so an encoded "&" (%26) or "=" (%3D) inside a value does
    // not cut it in two.
    const QList<QByteArray> pairs = target.mid(mark + 1).split('&');
    for (const QByteArray &pair : pairs) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // A pair without "=" counts as a key with an empty value.
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Blanks have to be put in before the percent-decoding, or an encoded plus would be lost
        // too: "a+b%2Bc" becomes "a b%2Bc" and then "a b+c".
        key.replace('+', ' ');
        value.replace('+', ' ');
        // A key given twice keeps its last value, because insert() replaces the earlier one.
        items.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return items;
}

// Picks one of several spellings of the same value, as panels mix them.
QJsonValue numberAsAnything(QRandomGenerator &rng, int value)
{
    // One draw in four gives text, so 10001 goes out as "10001" about a quarter of the time and as
    // a number otherwise. Exactly one draw is used either way, which keeps the later draws in
    // step.
    switch (rng.bounded(4)) {
    case 0: return QString::number(value);
    default: return value;
    }
}

QJsonValue categoryIdOf(const QJsonArray &categories, int index)
{
    // Without categories the id is null, which intOf() turns into 0. Otherwise items are dealt out
    // in turn: with 3 categories, index 4 gets the one at position 1.
    if (categories.isEmpty())
        return QJsonValue(QJsonValue::Null);
    return categories.at(index % categories.size()).toObject().value(QStringLiteral("category_id"));
}

int intOf(const QJsonValue &value)
{
    // Reads back both spellings that numberAsAnything() writes. Null, or text that is not a
    // number, gives 0.
    return value.isString() ? value.toString().toInt() : value.toInt();
}

// Two of the words hold letters outside ASCII, so titles made from them take more than one byte
// per letter in UTF-8.
const QStringList kWords = {
    QStringLiteral("Harbour"), QStringLiteral("Night"),  QStringLiteral("Quiet"), QStringLiteral("Long"),
    QStringLiteral("Road"),    QStringLiteral("Über"),   QStringLiteral("Café"),  QStringLiteral("North"),
    QStringLiteral("Storm"),   QStringLiteral("Lights"), QStringLiteral("River"), QStringLiteral("Summer"),
};

QString title(QRandomGenerator &rng, int index)
{
    // The two words may repeat, within a title and between titles; the index at the end is what
    // keeps the titles of one list apart, as in "Night Road 7".
    return kWords.at(rng.bounded(kWords.size())) + QLatin1Char(' ') + kWords.at(rng.bounded(kWords.size()))
           + QStringLiteral(" %1").arg(index);
}

} // namespace

PanelFault PanelFault::httpStatus(int status, const QByteArray &body)
{
    PanelFault fault;
    fault.status = status;
    // Setting a body, even an empty one, makes answer() skip the regular reply altogether.
    fault.body = body;
    fault.contentType = "text/plain";
    return fault;
}

PanelFault PanelFault::withBody(const QByteArray &body, const QByteArray &contentType)
{
    PanelFault fault;
    fault.body = body;
    fault.contentType = contentType;
    return fault;
}

PanelFault PanelFault::malformedJson()
{
    // The text stops inside a string, so it starts like a category list but no JSON parser can
    // finish it.
    return withBody(QByteArrayLiteral("[{\"category_id\":\"1\",\"category_name\":\"News"));
}

PanelFault PanelFault::htmlPage(int status)
{
    PanelFault fault = withBody(QByteArrayLiteral("<!DOCTYPE html><html><head><title>Service</title></head>"
                                                  "<body><h1>Please log in</h1></body></html>"),
                                "text/html; charset=UTF-8");
    // withBody() leaves the status at its default, so the one asked for is set afterwards.
    fault.status = status;
    return fault;
}

PanelFault PanelFault::delayed(int ms)
{
    // No body is set, so the regular answer still goes out, only later.
    PanelFault fault;
    fault.delayMs = ms;
    return fault;
}

PanelFault PanelFault::stalled()
{
    PanelFault fault;
    fault.neverAnswer = true;
    return fault;
}

PanelFault PanelFault::redirectTo(const QString &pathAndQuery)
{
    PanelFault fault = httpStatus(302);
    const QByteArray location = pathAndQuery.toUtf8();
    // The lambda runs when a request is answered, long after this function has returned, so it
    // holds its own copy of the location.
    fault.adjust = [location](HttpResponse &response) { response.addHeader("Location", location); };
    return fault;
}

PanelFault PanelFault::custom(std::function<void(HttpResponse &)> adjust)
{
    // With no body set, the function is handed the regular answer to change. An empty function is
    // skipped by answer().
    PanelFault fault;
    fault.adjust = std::move(adjust);
    return fault;
}

XtreamPanelDouble::XtreamPanelDouble(QObject *parent)
    : QObject(parent)
    , m_server(new LocalHttpServer(this))
{
    // Integer division cuts the time down to the full hour, and one more hour is taken off: at
    // 10:25 UTC the guide starts at 09:00. It is fixed once here, so every guide answer of this
    // object uses the same slots.
    m_guideStart = QDateTime::currentSecsSinceEpoch() / 3600 * 3600 - 3600;
    const HttpHandler handler = [this](const HttpRequest &request) { return answer(request); };
    // No other handler is registered here; telling the paths apart is left to routeOf() and
    // normalAnswer().
    m_server->setFallback(handler);
}

XtreamPanelDouble::~XtreamPanelDouble() = default;

bool XtreamPanelDouble::listen(quint16 port)
{
    if (!m_server->listen(port))
        return false;
    QMutexLocker lock(&m_mutex);
    invalidate();
    return true;
}

QString XtreamPanelDouble::baseUrl() const
{
    // The port is read from the server at each call, so build addresses after listen() has
    // succeeded.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
}

QString XtreamPanelDouble::host() const
{
    // Takes no lock, which lets account() and normalAnswer() call it while they hold the mutex.
    // Keep it in step with the address in baseUrl().
    return QStringLiteral("127.0.0.1");
}

int XtreamPanelDouble::port() const
{
    return m_server->port();
}

QString XtreamPanelDouble::username() const
{
    QMutexLocker lock(&m_mutex);
    return m_username;
}

QString XtreamPanelDouble::password() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

void XtreamPanelDouble::setCredentials(const QString &username, const QString &password)
{
    // Both halves change under one lock, so normalAnswer() cannot compare a request with the new
    // name and the old password.
    QMutexLocker lock(&m_mutex);
    m_username = username;
    m_password = password;
    invalidate();
}

namespace {

QString encodedQueryValue(const QString &value)
{
    // Encodes all but the unreserved characters, so a password such as "a&b" travels as "a%26b"
    // and phpQuery() turns it back into the same text.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QUrl XtreamPanelDouble::apiUrl() const
{
    // Both values go into one arg() call, which fills the places in a single pass. Chained calls
    // would take an encoded blank (%20) in the first value for a place marker of their own.
    // username() and password() lock for themselves, so this must not be called with the mutex
    // held.
    return QUrl(
        baseUrl() + kApiPath
        + QStringLiteral("?password=%1&username=%2").arg(encodedQueryValue(password()), encodedQueryValue(username())));
}

QUrl XtreamPanelDouble::playlistUrl(const QString &type, const QString &output) const
{
    return QUrl(baseUrl() + kM3uPath
                + QStringLiteral("?username=%1&password=%2&type=%3&output=%4")
                      .arg(encodedQueryValue(username()), encodedQueryValue(password()), encodedQueryValue(type),
                           encodedQueryValue(output)));
}

void XtreamPanelDouble::generateCatalogue(const PanelCatalogueSize &size)
{
    // The first ids keep the three kinds of category apart as long as there are fewer than 1000 of
    // each: live from 1, movies from 1000, series from 2000. The shifted seeds give each kind its
    // own run of random choices.
    const QJsonArray live = makeCategories(size.categories, 1, QStringLiteral("Live"), size.seed);
    const QJsonArray vod = makeCategories(size.categories, 1000, QStringLiteral("Movies"), size.seed + 1);
    const QJsonArray series = makeCategories(size.categories, 2000, QStringLiteral("Series"), size.seed + 2);
    QJsonArray liveStreams = makeLiveStreams(size.live, live, size.seed);
    QJsonArray vodStreams = makeVodStreams(size.movies, vod, size.seed);
    QJsonArray seriesList = makeSeries(size.series, series, size.seed);

    // All the lists are built before the lock is taken, so a large catalogue does not hold up
    // requests while it is made, and a request sees either the old catalogue or the new one, never
    // a mix.
    QMutexLocker lock(&m_mutex);
    m_liveCategories = live;
    m_vodCategories = vod;
    m_seriesCategories = series;
    m_liveStreams = std::move(liveStreams);
    m_vodStreams = std::move(vodStreams);
    m_series = std::move(seriesList);
    m_seasons = size.seasons;
    m_episodesPerSeason = size.episodesPerSeason;
    m_programmes = size.programmesPerChannel;
    // Answers set by hand belong to the previous catalogue and its ids, so they go with it: the
    // account, the per-id details and both guide forms. The XMLTV guide and the playlist are then
    // built again on demand. Faults and recorded requests stay.
    m_accountSet = false;
    m_vodInfo.clear();
    m_seriesInfo.clear();
    m_shortEpg.clear();
    m_epgTable.clear();
    m_xmltv.reset();
    m_m3u.reset();
    invalidate();
}

void XtreamPanelDouble::setAccount(const QJsonObject &answer)
{
    QMutexLocker lock(&m_mutex);
    // The flag is kept apart from the object so that an empty object can be set as the answer too.
    m_account = answer;
    m_accountSet = true;
    invalidate();
}

// Writes the setter for one list. The invalidate() call is what makes a new list visible, since
// listBody() would otherwise go on serving the bytes cached for that route.
#define PANEL_SETTER(name, member)                                                                                     \
    void XtreamPanelDouble::name(const QJsonArray &value)                                                              \
    {                                                                                                                  \
        QMutexLocker lock(&m_mutex);                                                                                   \
        member = value;                                                                                                \
        invalidate();                                                                                                  \
    }
PANEL_SETTER(setLiveCategories, m_liveCategories)
PANEL_SETTER(setVodCategories, m_vodCategories)
PANEL_SETTER(setSeriesCategories, m_seriesCategories)
PANEL_SETTER(setLiveStreams, m_liveStreams)
PANEL_SETTER(setVodStreams, m_vodStreams)
PANEL_SETTER(setSeries, m_series)
#undef PANEL_SETTER

void XtreamPanelDouble::setVodInfo(int vodId, const QJsonObject &answer)
{
    // Detail answers are serialized for each request and never enter the body cache, so nothing
    // has to be invalidated here. The same holds for the next three setters.
    QMutexLocker lock(&m_mutex);
    m_vodInfo.insert(vodId, answer);
}

void XtreamPanelDouble::setSeriesInfo(int seriesId, const QJsonObject &answer)
{
    QMutexLocker lock(&m_mutex);
    m_seriesInfo.insert(seriesId, answer);
}

void XtreamPanelDouble::setShortEpg(int streamId, const QJsonObject &answer)
{
    QMutexLocker lock(&m_mutex);
    m_shortEpg.insert(streamId, answer);
}

void XtreamPanelDouble::setEpgTable(int streamId, const QJsonObject &answer)
{
    QMutexLocker lock(&m_mutex);
    m_epgTable.insert(streamId, answer);
}

void XtreamPanelDouble::setXmltv(const QByteArray &document)
{
    QMutexLocker lock(&m_mutex);
    // Takes the place of the generated guide until generateCatalogue() resets it. Credentials are
    // still checked before it is served.
    m_xmltv = document;
}

void XtreamPanelDouble::setM3u(const QByteArray &playlist)
{
    QMutexLocker lock(&m_mutex);
    m_m3u = playlist;
}

QJsonObject XtreamPanelDouble::account() const
{
    QMutexLocker lock(&m_mutex);
    if (m_accountSet)
        return m_account;
    // Built afresh on each call, so its times follow the clock. The members are read directly
    // because the lock is already held.
    return makeAccount(m_username, m_password, host(), m_server->port());
}

QJsonArray XtreamPanelDouble::liveCategories() const
{
    // The lock covers the copying. The caller gets a snapshot that a later setter does not change,
    // and this goes for the other list getters as well.
    QMutexLocker lock(&m_mutex);
    return m_liveCategories;
}
QJsonArray XtreamPanelDouble::vodCategories() const
{
    QMutexLocker lock(&m_mutex);
    return m_vodCategories;
}
QJsonArray XtreamPanelDouble::seriesCategories() const
{
    QMutexLocker lock(&m_mutex);
    return m_seriesCategories;
}
QJsonArray XtreamPanelDouble::liveStreams() const
{
    QMutexLocker lock(&m_mutex);
    return m_liveStreams;
}
QJsonArray XtreamPanelDouble::vodStreams() const
{
    QMutexLocker lock(&m_mutex);
    return m_vodStreams;
}
QJsonArray XtreamPanelDouble::series() const
{
    QMutexLocker lock(&m_mutex);
    return m_series;
}

void XtreamPanelDouble::setFault(const QString &route, const PanelFault &fault)
{
    QMutexLocker lock(&m_mutex);
    // The route has to be spelled as routeOf() gives it. A second fault for the same route
    // replaces the first, with its remaining count.
    m_faults.insert(route, fault);
}

void XtreamPanelDouble::clearFault(const QString &route)
{
    QMutexLocker lock(&m_mutex);
    m_faults.remove(route);
}

void XtreamPanelDouble::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

QList<HttpRequest> XtreamPanelDouble::requests(const QString &route) const
{
    QList<HttpRequest> all = m_server->requests();
    // An empty route stands for every request, including those for paths the panel does not know.
    if (route.isEmpty())
        return all;
    // The route is worked out again from each recorded request, so player_api calls are told apart
    // by their action rather than lumped together by path.
    all.removeIf([&route](const HttpRequest &request) { return routeOf(request) != route; });
    return all;
}

int XtreamPanelDouble::requestCount(const QString &route) const
{
    return int(requests(route).size());
}

void XtreamPanelDouble::clearRequests()
{
    m_server->clearRequests();
}

QString XtreamPanelDouble::routeOf(const HttpRequest &request)
{
    if (request.path == kXmltvPath)
        return kXmltvRoute;
    if (request.path == kM3uPath)
        return kM3uRoute;
    if (request.path == kApiPath) {
        // "/player_api.php?action=get_series" gives "get_series"; with no action, or an empty one,
        // the call asks for the account.
        const QString action = phpQuery(request.target).value(QStringLiteral("action"));
        return action.isEmpty() ? kAccountRoute : action;
    }
    // A path outside the panel is its own route, so a fault can be set for it as well.
    return request.path;
}

void XtreamPanelDouble::invalidate()
{
    // Takes no lock itself: the caller has to hold the mutex. Call it after any change to a list
    // that listBody() serves, or the old bytes stay in use.
    m_bodyCache.clear();
}

HttpResponse XtreamPanelDouble::answer(const HttpRequest &request)
{
    const QString route = routeOf(request);
    std::optional<PanelFault> fault;
    {
        // The lock ends with this block, because normalAnswer() takes it again further down.
        QMutexLocker lock(&m_mutex);
        auto it = m_faults.find(route);
        if (it != m_faults.end()) {
            // The copy has to come before the countdown, since erasing the entry ends the
            // iterator's life. With remaining at 2, the first request leaves 1, the second reaches
            // 0 and removes the fault, and the third gets the regular answer. A count that starts
            // at 0 or below is never used up.
            fault = *it;
            if (it->remaining > 0 && --it->remaining == 0)
                m_faults.erase(it);
        }
    }
    if (!fault)
        return normalAnswer(route, request);

    HttpResponse response;
    // A fault with a body replaces the whole reply and leaves the credentials unchecked. Without
    // one the regular reply is kept, but the fault's status overrides the one it came with, even a
    // 401 or 404.
    if (fault->body) {
        response = HttpResponse::text(*fault->body, fault->contentType, fault->status);
    } else {
        response = normalAnswer(route, request);
        response.status = fault->status;
    }
    response.delayMs = fault->delayMs;
    response.neverAnswer = fault->neverAnswer;
    // Comes last so that the function sees the finished response and can still override its
    // status, delay or body.
    if (fault->adjust)
        fault->adjust(response);
    return response;
}

QByteArray XtreamPanelDouble::listBody(const QString &route, const QJsonArray &items, const QString &categoryId)
{
    // Runs with the mutex held by normalAnswer(). Only the unfiltered list is cached, keyed by
    // route; a filtered one is put together for each request.
    if (categoryId.isEmpty()) {
        auto it = m_bodyCache.constFind(route);
        if (it != m_bodyCache.constEnd())
            return *it;
        const QByteArray body = compact(items);
        m_bodyCache.insert(route, body);
        return body;
    }
    QJsonArray filtered;
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        const QJsonValue id = object.value(QStringLiteral("category_id"));
        // Ids are compared as plain decimal text after intOf(), so an item with 5 and one with "5"
        // both match a request for "5". An item whose id is null counts as category 0.
        if (QString::number(intOf(id)) == categoryId)
            filtered.append(object);
    }
    return compact(filtered);
}

HttpResponse XtreamPanelDouble::normalAnswer(const QString &route, const HttpRequest &request)
{
    // Checked before the credentials, so an unknown path gives 404 whoever asks.
    if (request.path != kApiPath && request.path != kXmltvPath && request.path != kM3uPath)
        return HttpResponse::text("Not Found", "text/plain", 404);

    const QHash<QString, QString> query = phpQuery(request.target);
    // Held until the reply is built, which keeps the lists, the cache and the guide consistent.
    // Whatever is called from here on must not take the mutex again; baseUrl() and host() do not.
    QMutexLocker lock(&m_mutex);
    // What wrong credentials bring depends on the route: the guide and the playlist give 401, the
    // account call gives a user_info with auth 0, and the other actions give an empty list.
    const bool authorised =
        query.value(QStringLiteral("username")) == m_username && query.value(QStringLiteral("password")) == m_password;

    if (route == kXmltvRoute || route == kM3uRoute) {
        if (!authorised)
            return HttpResponse::text("", "text/plain", 401);
        if (route == kXmltvRoute) {
            // Built at the first request and kept, as a guide for many channels is costly to
            // write. generateCatalogue() drops it and setXmltv() replaces it.
            if (!m_xmltv)
                m_xmltv = makeXmltv(m_liveStreams, m_programmes, m_guideStart);
            return HttpResponse::text(*m_xmltv, "application/xml");
        }
        if (!m_m3u)
            m_m3u = makeM3u(baseUrl(), m_username, m_password, m_liveStreams, m_vodStreams);
        return HttpResponse::text(*m_m3u, "audio/x-mpegurl");
    }

    if (route == kAccountRoute) {
        if (!authorised)
            return HttpResponse::json(R"({"user_info":{"auth":0}})");
        const QJsonObject answer =
            m_accountSet ? m_account : makeAccount(m_username, m_password, host(), m_server->port());
        return HttpResponse::json(compact(answer));
    }
    if (!authorised)
        return HttpResponse::json("[]");

    // Only the three stream lists filter by this; the category lists are passed an empty id, so
    // the parameter has no effect on them.
    const QString categoryId = query.value(QStringLiteral("category_id"));
    if (route == QLatin1String("get_live_categories"))
        return HttpResponse::json(listBody(route, m_liveCategories, QString()));
    if (route == QLatin1String("get_vod_categories"))
        return HttpResponse::json(listBody(route, m_vodCategories, QString()));
    if (route == QLatin1String("get_series_categories"))
        return HttpResponse::json(listBody(route, m_seriesCategories, QString()));
    if (route == QLatin1String("get_live_streams"))
        return HttpResponse::json(listBody(route, m_liveStreams, categoryId));
    if (route == QLatin1String("get_vod_streams"))
        return HttpResponse::json(listBody(route, m_vodStreams, categoryId));
    if (route == QLatin1String("get_series"))
        return HttpResponse::json(listBody(route, m_series, categoryId));

    // Ids may be stored as text or as numbers, so both go through intOf() before the comparison.
    // The first match wins.
    const auto findById = [](const QJsonArray &items, const QString &key, int id) -> std::optional<QJsonObject> {
        for (const QJsonValue &item : items) {
            const QJsonObject object = item.toObject();
            if (intOf(object.value(key)) == id)
                return object;
        }
        return std::nullopt;
    };

    if (route == QLatin1String("get_vod_info")) {
        // A missing or unreadable id becomes 0, which no generated movie has, since their ids
        // start at 200001.
        const int id = query.value(QStringLiteral("vod_id")).toInt();
        // An answer set by hand comes first, even for an id that is in no list.
        if (m_vodInfo.contains(id))
            return HttpResponse::json(compact(m_vodInfo.value(id)));
        if (const auto item = findById(m_vodStreams, QStringLiteral("stream_id"), id))
            return HttpResponse::json(compact(makeVodInfo(*item)));
        // For an unknown id both parts are empty arrays where a known one has objects, the way PHP
        // encodes an empty array. A client has to cope with both types.
        return HttpResponse::json(R"({"info":[],"movie_data":[]})");
    }
    if (route == QLatin1String("get_series_info")) {
        const int id = query.value(QStringLiteral("series_id")).toInt();
        if (m_seriesInfo.contains(id))
            return HttpResponse::json(compact(m_seriesInfo.value(id)));
        if (const auto item = findById(m_series, QStringLiteral("series_id"), id))
            return HttpResponse::json(compact(makeSeriesInfo(*item, m_seasons, m_episodesPerSeason)));
        // Here too "info" and "episodes" change from objects to arrays when the series is unknown.
        return HttpResponse::json(R"({"seasons":[],"info":[],"episodes":[]})");
    }
    // Both guide calls share the lookup by stream id. They differ in the store consulted, in the
    // limit and in the extra fields of the table form.
    if (route == QLatin1String("get_short_epg") || route == QLatin1String("get_simple_data_table")) {
        const bool table = route == QLatin1String("get_simple_data_table");
        const int id = query.value(QStringLiteral("stream_id")).toInt();
        const auto &stored = table ? m_epgTable : m_shortEpg;
        if (stored.contains(id))
            return HttpResponse::json(compact(stored.value(id)));
        const auto item = findById(m_liveStreams, QStringLiteral("stream_id"), id);
        const QString channel = item ? item->value(QStringLiteral("epg_channel_id")).toString() : QString();
        int count = m_programmes;
        // The limit can only shorten the short guide: with 8 programmes, a limit of 4 gives 4 and
        // a limit of 20 still gives 8. Text that is not a number counts as 0. The table form
        // ignores the parameter.
        if (!table && query.contains(QStringLiteral("limit")))
            count = qMin(count, query.value(QStringLiteral("limit")).toInt());
        // An unknown stream gets an empty listing. A known one without a guide channel keeps its
        // programmes, with an empty channel_id.
        if (!item)
            count = 0;
        return HttpResponse::json(compact(table ? makeEpgTable(id, channel, count, m_guideStart)
                                                : makeShortEpg(id, channel, count, m_guideStart)));
    }
    return HttpResponse::json("[]");
}

QJsonArray XtreamPanelDouble::makeCategories(int count, int firstId, const QString &namePrefix, quint32 seed)
{
    // The generator is seeded from the argument alone, so the same size and seed give the same
    // list in every run.
    QRandomGenerator rng(seed);
    QJsonArray categories;
    for (int i = 0; i < count; ++i) {
        QJsonObject category;
        category.insert(QStringLiteral("category_id"), QString::number(firstId + i));
        // Positions 3, 10, 17 and so on get a name with a bar and accented letters. It carries the
        // bare position, while the plain names count from 1.
        category.insert(QStringLiteral("category_name"), i % 7 == 3
                                                             ? QStringLiteral("%1 | Ünïcode %2").arg(namePrefix).arg(i)
                                                             : QStringLiteral("%1 %2").arg(namePrefix).arg(i + 1));
        // About one in three parents is text instead of a number; both spellings mean 0.
        category.insert(QStringLiteral("parent_id"),
                        rng.bounded(3) == 0 ? QJsonValue(QStringLiteral("0")) : QJsonValue(0));
        categories.append(category);
    }
    return categories;
}

QJsonArray XtreamPanelDouble::makeLiveStreams(int count, const QJsonArray &categories, quint32 seed)
{
    // The offset keeps this run of random choices apart from those of the categories and the other
    // lists made from the same seed. Each draw depends on the ones before it, so adding, removing
    // or moving one changes the data that follows.
    QRandomGenerator rng(seed + 101);
    QJsonArray streams;
    for (int i = 0; i < count; ++i) {
        // Live ids stay below the movie ids, which start at 200001, for up to 190000 channels.
        const int id = 10001 + i;
        const QJsonValue category = categoryIdOf(categories, i);
        QJsonObject stream;
        stream.insert(QStringLiteral("num"), numberAsAnything(rng, i + 1));
        // Every eleventh channel, from position 5, has a decorated name with box-drawing bars. It
        // skips the two draws that title() makes.
        stream.insert(QStringLiteral("name"),
                      i % 11 == 5 ? QStringLiteral("┃UK┃ Channel %1 HD").arg(i) : title(rng, i));
        stream.insert(QStringLiteral("stream_type"), QStringLiteral("live"));
        stream.insert(QStringLiteral("stream_id"), numberAsAnything(rng, id));
        stream.insert(QStringLiteral("stream_icon"),
                      i % 5 == 0 ? QString() : artwork(QStringLiteral("/live/%1.png").arg(id)));
        // Every sixth channel has no guide id; makeXmltv() leaves such channels out.
        stream.insert(QStringLiteral("epg_channel_id"),
                      i % 6 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QStringLiteral("ch%1.example").arg(id)));
        stream.insert(QStringLiteral("added"), QString::number(1600000000 + i * 37));
        stream.insert(QStringLiteral("is_adult"), i % 9 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        stream.insert(QStringLiteral("category_id"), category);
        // The same category again, but as a number in an array: "5" gives [5], and a null category
        // gives [0].
        stream.insert(QStringLiteral("category_ids"), QJsonArray{intOf(category)});
        stream.insert(QStringLiteral("custom_sid"), i % 4 == 0 ? QJsonValue(QString()) : QJsonValue(QJsonValue::Null));
        stream.insert(QStringLiteral("tv_archive"), i % 3 == 0 ? 1 : 0);
        stream.insert(QStringLiteral("direct_source"), QString());
        // Uses the same i % 3 test as tv_archive, so a channel with an archive has 7 days as text
        // and one without has the number 0. Change the two together.
        stream.insert(QStringLiteral("tv_archive_duration"),
                      i % 3 == 0 ? QJsonValue(QStringLiteral("7")) : QJsonValue(0));
        streams.append(stream);
    }
    return streams;
}

QJsonArray XtreamPanelDouble::makeVodStreams(int count, const QJsonArray &categories, quint32 seed)
{
    QRandomGenerator rng(seed + 202);
    static const QStringList extensions = {QStringLiteral("mkv"), QStringLiteral("mp4"), QStringLiteral("avi")};
    QJsonArray streams;
    for (int i = 0; i < count; ++i) {
        const int id = 200001 + i;
        const QJsonValue category = categoryIdOf(categories, i);
        const QString name = title(rng, i);
        QJsonObject stream;
        stream.insert(QStringLiteral("num"), i + 1);
        // The years run from 1980 to 2024 and start over after 45 movies. The name carries the
        // year in brackets and the title does not; every third movie has no title at all.
        stream.insert(QStringLiteral("name"), QString(name + QStringLiteral(" (%1)").arg(1980 + i % 45)));
        if (i % 3 != 0)
            stream.insert(QStringLiteral("title"), name);
        // The same year as in the name, as a number for every fourth movie and as text for the
        // rest.
        stream.insert(QStringLiteral("year"),
                      i % 4 == 0 ? QJsonValue(1980 + i % 45) : QJsonValue(QString::number(1980 + i % 45)));
        stream.insert(QStringLiteral("stream_type"), QStringLiteral("movie"));
        stream.insert(QStringLiteral("stream_id"), numberAsAnything(rng, id));
        stream.insert(QStringLiteral("stream_icon"),
                      i % 7 == 0 ? QString() : artwork(QStringLiteral("/movie/%1.jpg").arg(id)));
        // Goes through four forms of a rating in turn: empty text, text with one decimal, a
        // number, and null. A draw of 63 gives "6.3" or 6.3. Only the middle two use a draw.
        switch (i % 4) {
        case 0: stream.insert(QStringLiteral("rating"), QString()); break;
        case 1: stream.insert(QStringLiteral("rating"), QString::number(rng.bounded(100) / 10.0, 'f', 1)); break;
        case 2: stream.insert(QStringLiteral("rating"), rng.bounded(100) / 10.0); break;
        default: stream.insert(QStringLiteral("rating"), QJsonValue(QJsonValue::Null));
        }
        // Drawn on its own, from 0 to 4.9, so it is not half of the rating above.
        stream.insert(QStringLiteral("rating_5based"), rng.bounded(50) / 10.0);
        stream.insert(QStringLiteral("added"), i % 10 == 0 ? QString() : QString::number(1600000000 + i * 61));
        stream.insert(QStringLiteral("is_adult"), 0);
        stream.insert(QStringLiteral("category_id"), category);
        stream.insert(QStringLiteral("category_ids"), QJsonArray{intOf(category)});
        stream.insert(QStringLiteral("container_extension"), extensions.at(i % extensions.size()));
        stream.insert(QStringLiteral("custom_sid"), i % 5 == 0 ? QJsonValue(7) : QJsonValue(QString()));
        stream.insert(QStringLiteral("direct_source"), QString());
        streams.append(stream);
    }
    return streams;
}

QJsonArray XtreamPanelDouble::makeSeries(int count, const QJsonArray &categories, quint32 seed)
{
    QRandomGenerator rng(seed + 303);
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        const int id = 3001 + i;
        const QJsonValue category = categoryIdOf(categories, i);
        const QString name = title(rng, i);
        QJsonObject series;
        series.insert(QStringLiteral("num"), i + 1);
        series.insert(QStringLiteral("name"), name);
        series.insert(QStringLiteral("title"), name);
        series.insert(QStringLiteral("year"), QString::number(1995 + i % 30));
        series.insert(QStringLiteral("stream_type"), QStringLiteral("series"));
        series.insert(QStringLiteral("series_id"), numberAsAnything(rng, id));
        series.insert(QStringLiteral("cover"), artwork(QStringLiteral("/series/%1.jpg").arg(id)));
        series.insert(QStringLiteral("plot"), i % 4 == 0 ? QString() : QStringLiteral("Episode plot of %1.").arg(name));
        series.insert(QStringLiteral("cast"), QStringLiteral("A. Actor, B. Actor"));
        series.insert(QStringLiteral("director"), QString());
        series.insert(QStringLiteral("genre"), QStringLiteral("Drama / Crime"));
        // Each series has the release date under just one of two key spellings, by even and odd
        // position, so a reader has to look for both.
        if (i % 2 == 0)
            series.insert(QStringLiteral("releaseDate"), QStringLiteral("%1-05-01").arg(1995 + i % 30));
        else
            series.insert(QStringLiteral("release_date"), QStringLiteral("%1-05-01").arg(1995 + i % 30));
        series.insert(QStringLiteral("last_modified"), QString::number(1650000000 + i * 17));
        series.insert(QStringLiteral("rating"),
                      i % 3 == 0 ? QJsonValue(QStringLiteral("0")) : QJsonValue(QStringLiteral("8.1")));
        series.insert(QStringLiteral("rating_5based"), 4.05);
        // Either an array with one address or an empty text, so the type of this field changes
        // from one series to the next.
        series.insert(QStringLiteral("backdrop_path"),
                      i % 2 == 0 ? QJsonValue(QJsonArray{artwork(QStringLiteral("/bd/%1.jpg").arg(id))})
                                 : QJsonValue(QString()));
        series.insert(QStringLiteral("youtube_trailer"), QString());
        series.insert(QStringLiteral("episode_run_time"),
                      i % 2 == 0 ? QJsonValue(QStringLiteral("45")) : QJsonValue(0));
        series.insert(QStringLiteral("category_id"), category);
        series.insert(QStringLiteral("category_ids"), QJsonArray{intOf(category)});
        list.append(series);
    }
    return list;
}

QJsonObject XtreamPanelDouble::makeAccount(const QString &username, const QString &password, const QString &host,
                                           int port)
{
    // The clock is read once, so the expiry, the creation time and both forms of the current time
    // agree to the second.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QJsonObject user;
    user.insert(QStringLiteral("username"), username);
    user.insert(QStringLiteral("password"), password);
    user.insert(QStringLiteral("message"), QStringLiteral("Welcome"));
    user.insert(QStringLiteral("auth"), 1);
    user.insert(QStringLiteral("status"), QStringLiteral("Active"));
    // Thirty days ahead, 2592000 seconds, which keeps a generated account from looking expired. It
    // goes out as text, whereas timestamp_now is a number.
    user.insert(QStringLiteral("exp_date"), QString::number(now + 30 * 86400));
    user.insert(QStringLiteral("is_trial"), QStringLiteral("0"));
    user.insert(QStringLiteral("active_cons"), QStringLiteral("0"));
    user.insert(QStringLiteral("created_at"), QString::number(now - 300 * 86400));
    user.insert(QStringLiteral("max_connections"), QStringLiteral("2"));
    user.insert(QStringLiteral("allowed_output_formats"),
                QJsonArray{QStringLiteral("m3u8"), QStringLiteral("ts"), QStringLiteral("rtmp")});
    QJsonObject server;
    server.insert(QStringLiteral("xui"), true);
    server.insert(QStringLiteral("version"), QStringLiteral("1.5.12"));
    server.insert(QStringLiteral("revision"), 2);
    server.insert(QStringLiteral("url"), host);
    server.insert(QStringLiteral("port"), QString::number(port));
    server.insert(QStringLiteral("https_port"), QStringLiteral("0"));
    server.insert(QStringLiteral("server_protocol"), QStringLiteral("http"));
    server.insert(QStringLiteral("rtmp_port"), QStringLiteral("8880"));
    server.insert(QStringLiteral("timestamp_now"), now);
    // Written in UTC to match the timezone field below it.
    server.insert(QStringLiteral("time_now"),
                  QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    server.insert(QStringLiteral("timezone"), QStringLiteral("UTC"));
    return QJsonObject{{QStringLiteral("user_info"), user}, {QStringLiteral("server_info"), server}};
}

QJsonObject XtreamPanelDouble::makeVodInfo(const QJsonObject &vodItem)
{
    const QString name = vodItem.value(QStringLiteral("name")).toString();
    QJsonObject info;
    info.insert(QStringLiteral("tmdb_id"), QStringLiteral("12345"));
    info.insert(QStringLiteral("name"), name);
    info.insert(QStringLiteral("o_name"), name);
    info.insert(QStringLiteral("cover_big"), vodItem.value(QStringLiteral("stream_icon")));
    info.insert(QStringLiteral("movie_image"), vodItem.value(QStringLiteral("stream_icon")));
    info.insert(QStringLiteral("releasedate"), QStringLiteral("2021-03-04"));
    info.insert(QStringLiteral("episode_run_time"), QStringLiteral("104"));
    info.insert(QStringLiteral("youtube_trailer"), QString());
    info.insert(QStringLiteral("director"), QStringLiteral("C. Director"));
    info.insert(QStringLiteral("actors"), QStringLiteral("A. Actor, B. Actor"));
    info.insert(QStringLiteral("cast"), QStringLiteral("A. Actor, B. Actor"));
    info.insert(QStringLiteral("description"), QStringLiteral("A film about %1.").arg(name));
    info.insert(QStringLiteral("plot"), QStringLiteral("A film about %1.").arg(name));
    info.insert(QStringLiteral("age"), QString());
    info.insert(QStringLiteral("country"), QStringLiteral("France"));
    info.insert(QStringLiteral("genre"), QStringLiteral("Drama"));
    info.insert(QStringLiteral("backdrop_path"), QJsonArray{artwork(QStringLiteral("/backdrop.jpg"))});
    // Three fields tell the same length and have to change together: 6240 seconds are 104 minutes,
    // which is 01:44:00.
    info.insert(QStringLiteral("duration_secs"), 6240);
    info.insert(QStringLiteral("duration"), QStringLiteral("01:44:00"));
    info.insert(QStringLiteral("bitrate"), 4521);
    // Passed on as it stands in the list, so the rating keeps whichever of its four forms the
    // movie has there.
    info.insert(QStringLiteral("rating"), vodItem.value(QStringLiteral("rating")));
    QJsonObject movie;
    for (const QString &key :
         {QStringLiteral("stream_id"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("year"),
          QStringLiteral("added"), QStringLiteral("category_id"), QStringLiteral("category_ids"),
          QStringLiteral("container_extension"), QStringLiteral("custom_sid"), QStringLiteral("direct_source")}) {
        // A key that the list item lacks is left out here as well, as with the title of every
        // third generated movie. Values keep their JSON type, so a stream_id given as text stays
        // text.
        if (vodItem.contains(key))
            movie.insert(key, vodItem.value(key));
    }
    return QJsonObject{{QStringLiteral("info"), info}, {QStringLiteral("movie_data"), movie}};
}

QJsonObject XtreamPanelDouble::makeSeriesInfo(const QJsonObject &seriesItem, int seasons, int episodesPerSeason)
{
    const int seriesId = intOf(seriesItem.value(QStringLiteral("series_id")));
    QJsonArray seasonList;
    QJsonObject episodes;
    for (int s = 1; s <= seasons; ++s) {
        QJsonObject season;
        // Season 1 is dated 2011, season 2 is dated 2012, and so on.
        season.insert(QStringLiteral("air_date"), QStringLiteral("20%1-01-01").arg(10 + s));
        season.insert(QStringLiteral("episode_count"), episodesPerSeason);
        // Season 2 of series 3001 gets 30012. The ids of neighbouring series stay apart for up to
        // 10 seasons.
        season.insert(QStringLiteral("id"), seriesId * 10 + s);
        season.insert(QStringLiteral("name"), QStringLiteral("Season %1").arg(s));
        season.insert(QStringLiteral("overview"), QString());
        season.insert(QStringLiteral("season_number"), s);
        season.insert(QStringLiteral("cover"), seriesItem.value(QStringLiteral("cover")));
        seasonList.append(season);
        QJsonArray list;
        for (int e = 1; e <= episodesPerSeason; ++e) {
            // Season 2, episode 5 of series 3001 gives 3001000 + 200 + 5 = 3001205. Ids stay
            // distinct up to 10 seasons of 100 episodes.
            const int episodeId = seriesId * 1000 + s * 100 + e;
            QJsonObject info;
            info.insert(QStringLiteral("duration_secs"), 2700);
            info.insert(QStringLiteral("duration"), QStringLiteral("00:45:00"));
            info.insert(QStringLiteral("plot"),
                        e % 2 == 0 ? QJsonValue(QString()) : QJsonValue(QStringLiteral("Part %1.").arg(e)));
            info.insert(QStringLiteral("movie_image"), artwork(QStringLiteral("/ep/%1.jpg").arg(episodeId)));
            info.insert(QStringLiteral("rating"), e % 3 == 0 ? QJsonValue(QString()) : QJsonValue(7.5));
            QJsonObject episode;
            episode.insert(QStringLiteral("id"), QString::number(episodeId));
            // Even episodes have their number as text and odd ones as a number.
            episode.insert(QStringLiteral("episode_num"), e % 2 == 0 ? QJsonValue(QString::number(e)) : QJsonValue(e));
            // Both numbers are padded to two digits, as in "S01E02".
            episode.insert(QStringLiteral("title"),
                           QStringLiteral("S%1E%2").arg(s, 2, 10, QLatin1Char('0')).arg(e, 2, 10, QLatin1Char('0')));
            episode.insert(QStringLiteral("container_extension"), QStringLiteral("mkv"));
            episode.insert(QStringLiteral("info"), info);
            episode.insert(QStringLiteral("custom_sid"), QString());
            episode.insert(QStringLiteral("added"), QString::number(1650000000 + episodeId));
            episode.insert(QStringLiteral("season"), s);
            episode.insert(QStringLiteral("direct_source"), QString());
            list.append(episode);
        }
        // Episodes are grouped in an object whose keys are the season numbers as text, not in one
        // flat array.
        episodes.insert(QString::number(s), list);
    }
    QJsonObject info;
    for (const QString &key :
         {QStringLiteral("name"), QStringLiteral("cover"), QStringLiteral("plot"), QStringLiteral("cast"),
          QStringLiteral("director"), QStringLiteral("genre"), QStringLiteral("releaseDate"),
          QStringLiteral("release_date"), QStringLiteral("last_modified"), QStringLiteral("rating"),
          QStringLiteral("rating_5based"), QStringLiteral("backdrop_path"), QStringLiteral("youtube_trailer"),
          QStringLiteral("episode_run_time"), QStringLiteral("category_id"), QStringLiteral("category_ids")}) {
        // Of the two release date spellings only the one the list item has is carried over, so the
        // details match the list.
        if (seriesItem.contains(key))
            info.insert(key, seriesItem.value(key));
    }
    return QJsonObject{{QStringLiteral("seasons"), seasonList},
                       {QStringLiteral("info"), info},
                       {QStringLiteral("episodes"), episodes}};
}

namespace {

QJsonArray programmes(int streamId, const QString &channelId, int count, qint64 startUtc, bool table)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        // Slots last half an hour and follow one another without a gap: each one stops when the
        // next starts. makeXmltv() uses the same slots, so the two guide forms agree.
        const qint64 start = startUtc + i * 1800;
        const qint64 stop = start + 1800;
        const auto text = [](qint64 utc) {
            return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        QJsonObject listing;
        listing.insert(QStringLiteral("id"), QString::number(streamId * 100 + i));
        listing.insert(QStringLiteral("epg_id"), QStringLiteral("1"));
        // Titles and descriptions travel as Base64 of their UTF-8 text in this form of the guide,
        // while makeXmltv() writes them in the clear.
        listing.insert(QStringLiteral("title"),
                       QString::fromLatin1(QStringLiteral("Programme %1").arg(i + 1).toUtf8().toBase64()));
        listing.insert(QStringLiteral("lang"), QStringLiteral("en"));
        listing.insert(QStringLiteral("start"), text(start));
        listing.insert(QStringLiteral("end"), text(stop));
        listing.insert(QStringLiteral("description"),
                       QString::fromLatin1(QStringLiteral("About part %1.").arg(i + 1).toUtf8().toBase64()));
        listing.insert(QStringLiteral("channel_id"), channelId);
        listing.insert(QStringLiteral("start_timestamp"), QString::number(start));
        listing.insert(QStringLiteral("stop_timestamp"), QString::number(stop));
        if (table) {
            // Slot 2 starts one hour after the guide does, which is the full hour the constructor
            // worked from. The two slots before it are the ones marked as archived.
            listing.insert(QStringLiteral("now_playing"), i == 2 ? 1 : 0);
            listing.insert(QStringLiteral("has_archive"), i < 2 ? 1 : 0);
        }
        list.append(listing);
    }
    return list;
}

QString xmlEscaped(const QString &text)
{
    // HTML escaping serves for XML here: it only yields entities for &, <, > and the double quote,
    // all of which XML defines too. Apostrophes stay as they are, so attributes have to use double
    // quotes.
    return text.toHtmlEscaped();
}

} // namespace

QJsonObject XtreamPanelDouble::makeShortEpg(int streamId, const QString &channelId, int count, qint64 startUtc)
{
    // The short form is the same listing without the now_playing and has_archive fields.
    return QJsonObject{{QStringLiteral("epg_listings"), programmes(streamId, channelId, count, startUtc, false)}};
}

QJsonObject XtreamPanelDouble::makeEpgTable(int streamId, const QString &channelId, int count, qint64 startUtc)
{
    return QJsonObject{{QStringLiteral("epg_listings"), programmes(streamId, channelId, count, startUtc, true)}};
}

QByteArray XtreamPanelDouble::makeXmltv(const QJsonArray &liveStreams, int programmesPerChannel, qint64 startUtc)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n<tv generator-info-name=\"panel\">\n");
    QStringList channels;
    for (const QJsonValue &value : liveStreams) {
        const QString channel = value.toObject().value(QStringLiteral("epg_channel_id")).toString();
        // A null guide id reads as empty text, so every sixth generated channel is skipped here.
        if (channel.isEmpty())
            continue;
        channels.append(channel);
        xml += QStringLiteral("  <channel id=\"%1\">\n    <display-name>%2</display-name>\n  </channel>\n")
                   .arg(xmlEscaped(channel), xmlEscaped(value.toObject().value(QStringLiteral("name")).toString()));
    }
    const auto stamp = [](qint64 utc) -> QString {
        // XMLTV times are digits followed by an offset, as in "20240501090000 +0000"; the times
        // are made in UTC to fit that offset.
        return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"))
               + QStringLiteral(" +0000");
    };
    // Programmes need a second pass, because the XMLTV format puts all channels ahead of the first
    // programme.
    for (const QString &channel : std::as_const(channels)) {
        for (int i = 0; i < programmesPerChannel; ++i) {
            const qint64 start = startUtc + i * 1800;
            // The first arg() call fills the times and the channel; the second fills %4, which
            // stands in both the title and the description.
            xml += QStringLiteral("  <programme start=\"%1\" stop=\"%2\" channel=\"%3\">\n"
                                  "    <title lang=\"en\">Programme %4</title>\n"
                                  "    <desc lang=\"en\">About part %4 &amp; more.</desc>\n  </programme>\n")
                       .arg(stamp(start), stamp(start + 1800), xmlEscaped(channel))
                       .arg(i + 1);
        }
    }
    xml += QStringLiteral("</tv>\n");
    return xml.toUtf8();
}

QByteArray XtreamPanelDouble::makeM3u(const QString &baseUrl, const QString &username, const QString &password,
                                      const QJsonArray &liveStreams, const QJsonArray &vodStreams)
{
    QString text = QStringLiteral("#EXTM3U\n");
    for (const QJsonValue &value : liveStreams) {
        const QJsonObject stream = value.toObject();
        // One arg() call fills all eight places, so a percent sign in a channel name is not taken
        // for a marker. The name is used twice, as tvg-name and after the comma.
        text += QStringLiteral(
                    "#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2\" tvg-logo=\"%3\" group-title=\"%4\",%2\n%5/%6/%7/%8.ts\n")
                    .arg(stream.value(QStringLiteral("epg_channel_id")).toString(),
                         stream.value(QStringLiteral("name")).toString(),
                         stream.value(QStringLiteral("stream_icon")).toString(),
                         QString::number(intOf(stream.value(QStringLiteral("category_id")))), baseUrl, username,
                         password, QString::number(intOf(stream.value(QStringLiteral("stream_id")))));
    }
    for (const QJsonValue &value : vodStreams) {
        const QJsonObject stream = value.toObject();
        // Movies differ from channels in three ways: they have no tvg-id, they share one group,
        // and their address has "/movie/" in it and ends in the container extension.
        text += QStringLiteral(
                    "#EXTINF:-1 tvg-name=\"%1\" tvg-logo=\"%2\" group-title=\"Movies\",%1\n%3/movie/%4/%5/%6.%7\n")
                    .arg(stream.value(QStringLiteral("name")).toString(),
                         stream.value(QStringLiteral("stream_icon")).toString(), baseUrl, username, password,
                         QString::number(intOf(stream.value(QStringLiteral("stream_id")))),
                         stream.value(QStringLiteral("container_extension")).toString());
    }
    return text.toUtf8();
}

QByteArray XtreamPanelDouble::padJson(const QByteArray &json, int totalBytes)
{
    QByteArray padded = json;
    // Blanks after the value are allowed in JSON, so the answer grows without changing its
    // meaning: "[]" padded to 5 bytes gets three blanks. Input that is already long enough comes
    // back as it is.
    if (padded.size() < totalBytes)
        padded.append(QByteArray(totalBytes - padded.size(), ' '));
    return padded;
}

QByteArray XtreamPanelDouble::compact(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray XtreamPanelDouble::compact(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so equal objects give equal bytes, whatever order the
    // fields were inserted in.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace testsupport
