/*
 * Plays the account service on a local HTTP server, so that a client can sign in, keep a session
 * and edit playlists without a network. A request comes in through dispatch(), which looks up a
 * route and an injected fault, lets the route's handler build the reply, and signs the finished
 * body last. The handlers work on users, tokens and playlists held in memory, which saveState()
 * and restoreState() carry over as JSON. Sign-in routes issue a token, and the account routes turn
 * it back into a user id before they do anything else. Default routes are installed on
 * construction, and a test replaces one by setting the same method and path again.
 */
#include "support/accountservicedouble.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QUrl>

namespace testsupport {

namespace {

// A body that isn't valid JSON, or is an array, gives an empty object, so handlers report missing
// fields and not a parse error.
QJsonObject jsonBody(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Compares only the start, so "application/json; charset=utf-8" passes too.
bool isJsonRequest(const HttpRequest &request)
{
    return request.header("content-type").startsWith("application/json");
}

// Whole seconds in UTC: two changes within the same second carry the same text.
QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

QString randomPublicId()
{
    // sizeof counts the closing zero as well, 37 in all, so 36 is the bound and the index runs
    // from 0 to 35.
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 12; ++i)
        id.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]));
    return id;
}

// Fields of a playlist that create and update take from a request body.
const char *const kTextFields[] = {"name", "url", "notes", "lock_password", "epg_url", "epg_source", "stream_format"};
// Taken only from a JSON number: "24" sent as text is ignored.
const char *const kIntFields[] = {"epg_refresh_hours", "epg_shift_hours"};

// Decides whether a fault applies. A path that ends in a slash counts as a prefix:
// "/v1/playlists/" covers "/v1/playlists/7" but not "/v1/playlists". Routes don't use this rule,
// they carry a flag of their own.
bool matches(const QByteArray &method, const QString &path, const HttpRequest &request)
{
    if (method != "*" && method != request.method)
        return false;
    if (path.endsWith(QLatin1Char('/')))
        return request.path.startsWith(path);
    return request.path == path;
}

} // namespace

// dispatch() answers with this status before any handler runs, without a signature. The status
// must be above 0, or the fault has no effect.
ReplyFault ReplyFault::edgeOnly(int status)
{
    ReplyFault fault;
    fault.edgeStatus = status;
    return fault;
}

// The handler still runs and its changes stay; only the signature and the backend header are
// missing from the reply.
ReplyFault ReplyFault::unverified()
{
    ReplyFault fault;
    fault.notTheService = true;
    return fault;
}

// Replaces the handler, so a failed create or delete changes no data. The reply is signed like a
// regular one.
ReplyFault ReplyFault::error(int status, const QString &code, const QString &message, const QJsonObject &details)
{
    ReplyFault fault;
    fault.errorStatus = status;
    fault.errorCode = code;
    fault.errorMessage = message;
    fault.errorDetails = details;
    return fault;
}

// The content is the handler's own; the fault lies in the signature alone. The edge header can be
// added to such a reply as well.
ReplyFault ReplyFault::badSignature(SignatureFault signature, bool withEdgeHeader)
{
    ReplyFault fault;
    fault.signature = signature;
    fault.edgeHeader = withEdgeHeader;
    return fault;
}

// Gives the signature a window of 300 seconds that closed the given time ago: for 60 it was issued
// 360 seconds ago and expired 60 seconds ago.
ReplyFault ReplyFault::stale(qint64 secondsAgo)
{
    ReplyFault fault;
    fault.times.issuedOffsetSecs = -secondsAgo - 300;
    fault.times.expiresOffsetSecs = -secondsAgo;
    return fault;
}

// The handler runs when the request arrives; only the sending waits.
ReplyFault ReplyFault::delayed(int ms)
{
    ReplyFault fault;
    fault.delayMs = ms;
    return fault;
}

// No handler runs, so a stalled request leaves the data as it was.
ReplyFault ReplyFault::stalled()
{
    ReplyFault fault;
    fault.stall = true;
    return fault;
}

// The handler runs, then its body gives way to this many spaces. Zero is a valid size and makes an
// empty body; a negative one leaves the body alone.
ReplyFault ReplyFault::oversized(qint64 bytes)
{
    ReplyFault fault;
    fault.bodyBytes = bytes;
    return fault;
}

AccountServiceDouble::AccountServiceDouble(QObject *parent)
    : QObject(parent)
    , m_server(new LocalHttpServer(this))
{
    m_server->setFallback([this](const HttpRequest &request) { return dispatch(request); });
    User viewer;
    viewer.id = 1;
    viewer.email = QStringLiteral("viewer@example.com");
    viewer.password = QStringLiteral("secret");
    viewer.firstname = QStringLiteral("Vera");
    viewer.lastname = QStringLiteral("Viewer");
    // At an address of this machine that refuses at once: the window fetches the
    // avatar, and a test never reaches out to the network.
    viewer.avatarUrl = QStringLiteral("http://127.0.0.1:1/avatars/1.png");
    addUser(viewer);
    m_appVersion = QJsonObject{{QStringLiteral("platform"), QStringLiteral("linux")},
                               {QStringLiteral("enabled"), true},
                               {QStringLiteral("latest"), QStringLiteral("4.2.0")},
                               {QStringLiteral("force"), false}};
    // The handlers read the members when a request arrives, so users, versions and settings
    // changed later show up without new routes.
    installDefaultRoutes();
}

AccountServiceDouble::~AccountServiceDouble() = default;

bool AccountServiceDouble::listen(quint16 port)
{
    return m_server->listen(port);
}

bool AccountServiceDouble::listenTls()
{
    return m_server->listenTls();
}

// Drops the closing slash, so that a path such as "/v1/account/me" can be appended without
// doubling it.
QString AccountServiceDouble::baseUrl() const
{
    QString url = m_server->url(QStringLiteral("/")).toString();
    if (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

// Replaces a route only if method and path are both the same. A "*" route and a "GET" route on one
// path exist side by side, and findRoute() prefers the named method.
void AccountServiceDouble::setRoute(const QByteArray &method, const QString &path, Handler handler)
{
    removeRoute(method, path);
    m_routes.append({method, path, false, false, std::move(handler)});
}

// The flag makes it a prefix, not the slash at the end. An exact route with the same method and
// text is replaced as well, because removeRoute() doesn't look at the flag.
void AccountServiceDouble::setRoutePrefix(const QByteArray &method, const QString &prefix, Handler handler)
{
    removeRoute(method, prefix);
    m_routes.append({method, prefix, true, false, std::move(handler)});
}

// The handler's reply goes out as it is, without a signature, as long as no fault matches the
// request.
void AccountServiceDouble::setRawRoute(const QByteArray &method, const QString &path, Handler handler)
{
    removeRoute(method, path);
    m_routes.append({method, path, false, true, std::move(handler)});
}

void AccountServiceDouble::removeRoute(const QByteArray &method, const QString &path)
{
    m_routes.removeIf([&](const Route &route) { return route.method == method && route.path == path; });
}

// Wraps the payload as {"data": ...}. The signature is added later by dispatch(), over exactly
// these bytes.
HttpResponse AccountServiceDouble::data(const QJsonValue &payload, int status)
{
    const QJsonObject envelope{{QStringLiteral("data"), payload}};
    return HttpResponse::json(QJsonDocument(envelope).toJson(QJsonDocument::Compact), status);
}

// An empty code or message is left out of the object, while details is written even when it is
// empty.
HttpResponse AccountServiceDouble::error(int status, const QString &code, const QString &message,
                                         const QJsonObject &details)
{
    QJsonObject inner;
    if (!code.isEmpty())
        inner.insert(QStringLiteral("code"), code);
    if (!message.isEmpty())
        inner.insert(QStringLiteral("message"), message);
    inner.insert(QStringLiteral("details"), details);
    const QJsonObject envelope{{QStringLiteral("error"), inner}};
    return HttpResponse::json(QJsonDocument(envelope).toJson(QJsonDocument::Compact), status);
}

// Signs the body as it stands, so nothing may change the body after this call. The times set when
// the signature was issued and when it expires.
HttpResponse AccountServiceDouble::signedReply(HttpResponse response, SignatureFault fault,
                                               const SignatureTimes &times) const
{
    response.addHeader("X-Backend", "app");
    const QByteArray signature = m_signer.sign(response.body, fault, times);
    // With the Missing fault the header is left out altogether, not sent empty.
    if (fault != SignatureFault::Missing)
        response.addHeader("X-Body-Signature", signature);
    return response;
}

// One fault for each pair of method and path: a second one replaces the first, together with what
// remained of its count.
void AccountServiceDouble::injectFault(const QByteArray &method, const QString &path, const ReplyFault &fault)
{
    clearFault(method, path);
    m_faults.append({method, path, fault});
}

// Compares the text exactly and doesn't apply the prefix rule, so clearing "/v1/playlists/" leaves
// a fault on "/v1/playlists/7" in place.
void AccountServiceDouble::clearFault(const QByteArray &method, const QString &path)
{
    m_faults.removeIf([&](const FaultEntry &entry) { return entry.method == method && entry.path == path; });
}

void AccountServiceDouble::clearFaults()
{
    m_faults.clear();
}

// An exact path beats a prefix, and among exact paths a named method beats "*". Among prefixes the
// longer one wins whatever its method, and at equal length the one set first. The result points
// into m_routes and holds only until that list changes.
const AccountServiceDouble::Route *AccountServiceDouble::findRoute(const HttpRequest &request) const
{
    const Route *best = nullptr;
    for (const Route &route : m_routes) {
        if (route.method != "*" && route.method != request.method)
            continue;
        if (!route.prefix) {
            if (route.path == request.path && (!best || best->prefix || best->method == "*"))
                best = &route;
            continue;
        }
        if (request.path.startsWith(route.path) && (!best || (best->prefix && route.path.size() > best->path.size())))
            best = &route;
    }
    return best;
}

AccountServiceDouble::FaultEntry *AccountServiceDouble::findFault(const HttpRequest &request)
{
    // Not const, because dispatch() counts the entry down. Of two matching faults with paths of
    // equal length, such as "GET" and "*" on one path, the one injected first wins.
    FaultEntry *best = nullptr;
    for (FaultEntry &entry : m_faults) {
        // A count of 0 is used up: the entry stays in the list but no longer hides a shorter
        // prefix that also matches. A negative count never runs out.
        if (entry.fault.remaining == 0 || !matches(entry.method, entry.path, request))
            continue;
        // The exact path beats a prefix, a longer prefix a shorter one.
        if (!best || entry.path.size() > best->path.size())
            best = &entry;
    }
    return best;
}

// The order of the steps matters: faults that replace the whole reply return early, those that
// change the body come next, and the signature comes after both.
HttpResponse AccountServiceDouble::dispatch(const HttpRequest &request)
{
    const Route *route = findRoute(request);
    FaultEntry *entry = findFault(request);
    ReplyFault fault;
    if (entry) {
        // Copied before the count goes down, so the last use still takes effect: with 1 remaining,
        // this reply is faulty and the next is normal.
        fault = entry->fault;
        if (entry->fault.remaining > 0)
            --entry->fault.remaining;
    }
    // With a fault in play a raw route goes the common way below, and its reply is signed unless
    // the fault prevents it.
    if (route && route->raw && !entry)
        return route->handler(request);

    HttpResponse response;
    if (fault.stall) {
        response.neverAnswer = true;
        return response;
    }
    // Returns before the signing, as an edge reply doesn't come from the service itself. The delay
    // is set here because the common line further down isn't reached.
    if (fault.edgeStatus > 0) {
        response = error(fault.edgeStatus, QStringLiteral("maintenance"), QStringLiteral("Back soon."));
        response.addHeader("X-Ombrix-Edge", "1");
        response.delayMs = fault.delayMs;
        return response;
    }
    // The injected error comes first so that the handler, and any change it would make, is
    // skipped. An unknown path gets a 404 that is signed like any other reply.
    if (fault.errorStatus > 0)
        response = error(fault.errorStatus, fault.errorCode, fault.errorMessage, fault.errorDetails);
    else if (route)
        response = route->handler(request);
    else
        response = error(404, QStringLiteral("not_found"), QStringLiteral("No such endpoint."));
    // Has to come before the signing, so that the signature fits the replaced body and only the
    // size is unusual.
    if (fault.bodyBytes >= 0)
        response.body = QByteArray(fault.bodyBytes, ' ');
    // The longer delay counts, not the sum: 200 ms from the handler and 500 ms from the fault make
    // 500 ms.
    response.delayMs = qMax(response.delayMs, fault.delayMs);
    if (fault.notTheService)
        return response;
    response = signedReply(response, fault.signature, fault.times);
    if (fault.edgeHeader)
        response.addHeader("X-Ombrix-Edge", "1");
    return response;
}

// A user with the same id is replaced; tokens and playlists hang on the id and so stay with it.
void AccountServiceDouble::addUser(const User &user)
{
    m_users.insert(user.id, user);
}

AccountServiceDouble::User AccountServiceDouble::user(int id) const
{
    return m_users.value(id);
}

// The counter is shared by all users: at 5, user 1 gets "tok-1-5" and the next sign-in ends in 6.
// It is saved with the state, so that tokens issued after a restore don't repeat earlier ones.
QString AccountServiceDouble::issueToken(int userId)
{
    const QString token = QStringLiteral("tok-%1-%2").arg(userId).arg(m_nextToken++);
    m_tokens.insert(token, userId);
    return token;
}

// The token is remembered, not just dropped, so that authorizedUser() can tell a session that was
// signed out from one that never existed.
void AccountServiceDouble::revokeToken(const QString &token)
{
    m_tokens.remove(token);
    m_revoked.insert(token);
}

// Using the token to sign in doesn't consume it, so it works again. It isn't part of saveState().
void AccountServiceDouble::setGoogleIdToken(const QString &idToken, int userId)
{
    m_googleTokens.insert(idToken, userId);
}

void AccountServiceDouble::setAppleCode(const QString &code, int userId)
{
    m_appleCodes.insert(code, userId);
}

// Puts the given fields over a set of defaults and returns the playlist as stored. The id and the
// first sort_id come from the same counter.
QJsonObject AccountServiceDouble::addPlaylist(const QJsonObject &fields, int userId)
{
    QJsonObject playlist{{QStringLiteral("id"), m_nextPlaylistId},
                         {QStringLiteral("public_id"), randomPublicId()},
                         {QStringLiteral("sort_id"), m_nextPlaylistId},
                         {QStringLiteral("api_support"), true},
                         {QStringLiteral("epg_source"), QStringLiteral("internal")},
                         {QStringLiteral("stream_format"), QStringLiteral("ts")},
                         {QStringLiteral("epg_refresh_hours"), 24},
                         {QStringLiteral("epg_shift_hours"), 0},
                         {QStringLiteral("created_at"), nowText()},
                         {QStringLiteral("updated_at"), nowText()}};
    ++m_nextPlaylistId;
    // Given fields win over every default, id and public_id included. The POST route therefore
    // passes on only fields from its own lists.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        playlist.insert(it.key(), it.value());
    m_playlists[userId].append(playlist);
    return playlist;
}

QJsonArray AccountServiceDouble::playlists(int userId) const
{
    return m_playlists.value(userId);
}

// Covers accounts, sessions, playlists and both counters. Routes, faults, Google tokens and Apple
// codes are not in it and have to be set again after a restore.
QJsonObject AccountServiceDouble::saveState() const
{
    QJsonArray users;
    for (const User &u : m_users) {
        users.append(QJsonObject{{QStringLiteral("id"), u.id},
                                 {QStringLiteral("email"), u.email},
                                 {QStringLiteral("password"), u.password},
                                 {QStringLiteral("firstname"), u.firstname},
                                 {QStringLiteral("lastname"), u.lastname},
                                 {QStringLiteral("avatar_url"), u.avatarUrl},
                                 {QStringLiteral("totp_code"), u.totpCode}});
    }
    QJsonObject tokens;
    for (auto it = m_tokens.constBegin(); it != m_tokens.constEnd(); ++it)
        tokens.insert(it.key(), it.value());
    QJsonArray revoked;
    for (const QString &token : m_revoked)
        revoked.append(token);
    // JSON keys are text, so user 1's playlists are stored under "1"; restoreState() turns the key
    // back into a number.
    QJsonObject playlists;
    for (auto it = m_playlists.constBegin(); it != m_playlists.constEnd(); ++it)
        playlists.insert(QString::number(it.key()), it.value());
    return QJsonObject{{QStringLiteral("users"), users},
                       {QStringLiteral("tokens"), tokens},
                       {QStringLiteral("revoked"), revoked},
                       {QStringLiteral("playlists"), playlists},
                       {QStringLiteral("next_token"), m_nextToken},
                       {QStringLiteral("next_playlist_id"), m_nextPlaylistId}};
}

// Reads everything into local containers first and takes it over only after the last check, so a
// refused state leaves the current one untouched.
bool AccountServiceDouble::restoreState(const QJsonObject &state)
{
    const QJsonValue users = state.value(QStringLiteral("users"));
    const QJsonValue tokens = state.value(QStringLiteral("tokens"));
    const QJsonValue playlists = state.value(QStringLiteral("playlists"));
    // A missing counter or one that isn't a number becomes 0 and is refused by the check below.
    const int nextToken = state.value(QStringLiteral("next_token")).toInt(0);
    const int nextPlaylistId = state.value(QStringLiteral("next_playlist_id")).toInt(0);
    if (!users.isArray() || !tokens.isObject() || !playlists.isObject() || nextToken < 1 || nextPlaylistId < 1)
        return false;

    QHash<int, User> restoredUsers;
    for (const QJsonValue &value : users.toArray()) {
        const QJsonObject o = value.toObject();
        User u;
        u.id = o.value(QStringLiteral("id")).toInt();
        u.email = o.value(QStringLiteral("email")).toString();
        u.password = o.value(QStringLiteral("password")).toString();
        u.firstname = o.value(QStringLiteral("firstname")).toString();
        u.lastname = o.value(QStringLiteral("lastname")).toString();
        u.avatarUrl = o.value(QStringLiteral("avatar_url")).toString();
        u.totpCode = o.value(QStringLiteral("totp_code")).toString();
        // An id of 0 can't be allowed, because authorizedUser() returns 0 for a refused request.
        if (u.id <= 0 || u.email.isEmpty())
            return false;
        restoredUsers.insert(u.id, u);
    }
    QHash<QString, int> restoredTokens;
    const QJsonObject tokenObject = tokens.toObject();
    for (auto it = tokenObject.constBegin(); it != tokenObject.constEnd(); ++it) {
        // A token has to belong to one of the restored users, otherwise it would open a session
        // without an account.
        if (!restoredUsers.contains(it.value().toInt()))
            return false;
        restoredTokens.insert(it.key(), it.value().toInt());
    }
    QHash<int, QJsonArray> restoredPlaylists;
    const QJsonObject playlistObject = playlists.toObject();
    for (auto it = playlistObject.constBegin(); it != playlistObject.constEnd(); ++it) {
        bool ok = false;
        const int userId = it.key().toInt(&ok);
        if (!ok || !it.value().isArray())
            return false;
        restoredPlaylists.insert(userId, it.value().toArray());
    }

    m_users = restoredUsers;
    m_tokens = restoredTokens;
    // The list of revoked tokens is optional: a state without it is accepted and leaves none.
    m_revoked.clear();
    for (const QJsonValue &token : state.value(QStringLiteral("revoked")).toArray())
        m_revoked.insert(token.toString());
    m_playlists = restoredPlaylists;
    m_nextToken = nextToken;
    m_nextPlaylistId = nextPlaylistId;
    return true;
}

// An empty path asks for the requests to all paths.
QList<HttpRequest> AccountServiceDouble::requests(const QString &path) const
{
    return path.isEmpty() ? m_server->requests() : m_server->requests(path);
}

int AccountServiceDouble::requestCount(const QString &path) const
{
    return m_server->requestCount(path);
}

// Returns the user's id, or 0 with the finished refusal in denied. On success denied isn't
// touched, so callers must test the id first.
int AccountServiceDouble::authorizedUser(const HttpRequest &request, HttpResponse &denied) const
{
    const QByteArray authorization = request.header("authorization");
    if (!authorization.startsWith("Bearer ")) {
        denied = error(401, QStringLiteral("unauthorized"), QStringLiteral("Sign in first."));
        return 0;
    }
    // 7 is the length of "Bearer " with its space.
    const QString token = QString::fromUtf8(authorization.mid(7));
    if (m_tokens.contains(token))
        return m_tokens.value(token);
    if (m_revoked.contains(token))
        denied = error(401, QStringLiteral("session_revoked"), QStringLiteral("This session was signed out."));
    else
        denied = error(401, QStringLiteral("invalid_token"), QStringLiteral("Unknown session."));
    return 0;
}

// The password and the TOTP code are left out on purpose of the reply's shape: a client sees only
// these five fields.
QJsonObject AccountServiceDouble::userJson(int userId) const
{
    const User u = m_users.value(userId);
    return QJsonObject{{QStringLiteral("id"), u.id},
                       {QStringLiteral("firstname"), u.firstname},
                       {QStringLiteral("lastname"), u.lastname},
                       {QStringLiteral("email"), u.email},
                       {QStringLiteral("avatar_url"), u.avatarUrl}};
}

// Each sign-in gets a new token, and the earlier ones stay valid until they are revoked.
HttpResponse AccountServiceDouble::sessionReply(int userId)
{
    const QString token = issueToken(userId);
    return data(QJsonObject{{QStringLiteral("access_token"), token}, {QStringLiteral("user"), userJson(userId)}});
}

// The settings sit beside the payload's own keys, and only when sending them is switched on;
// otherwise the key is absent, not empty.
QJsonObject AccountServiceDouble::withSettings(QJsonObject payload) const
{
    if (m_sendSettings) {
        payload.insert(QStringLiteral("settings"),
                       QJsonObject{{QStringLiteral("forced_user_agents"), m_forcedUserAgents}});
    }
    return payload;
}

void AccountServiceDouble::installDefaultRoutes()
{
    // Requests with a body must say it is JSON.
    auto needsJson = [](const HttpRequest &request, HttpResponse &refused) {
        if (isJsonRequest(request))
            return true;
        refused = error(415, QStringLiteral("unsupported_media_type"), QString());
        return false;
    };

    setRoute("GET", QStringLiteral("/v1/app/version"), [this](const HttpRequest &) { return data(m_appVersion); });

    setRoute("POST", QStringLiteral("/v1/auth/login"), [this, needsJson](const HttpRequest &request) {
        HttpResponse refused;
        if (!needsJson(request, refused))
            return refused;
        const QJsonObject body = jsonBody(request);
        const QString email = body.value(QStringLiteral("email")).toString();
        const QString password = body.value(QStringLiteral("password")).toString();
        for (const User &u : std::as_const(m_users)) {
            // The email is compared without regard to case, the password exactly.
            if (u.email.compare(email, Qt::CaseInsensitive) != 0 || u.password != password)
                continue;
            // Asked only after the password has matched. A missing code and a wrong one get
            // different errors, so a client can tell when to ask for the code.
            if (!u.totpCode.isEmpty()) {
                if (!body.contains(QStringLiteral("totp_code")))
                    return error(401, QStringLiteral("totp_required"), QString());
                if (body.value(QStringLiteral("totp_code")).toString() != u.totpCode)
                    return error(401, QStringLiteral("totp_invalid"), QString());
            }
            return sessionReply(u.id);
        }
        // An unknown email and a wrong password end here alike.
        return error(401, QStringLiteral("invalid_credentials"), QString());
    });

    setRoute("POST", QStringLiteral("/v1/auth/oauth/google"), [this, needsJson](const HttpRequest &request) {
        HttpResponse refused;
        if (!needsJson(request, refused))
            return refused;
        const QString idToken = jsonBody(request).value(QStringLiteral("id_token")).toString();
        if (!m_googleTokens.contains(idToken))
            return error(401, QStringLiteral("invalid_token"), QStringLiteral("The Google sign-in was not accepted."));
        return sessionReply(m_googleTokens.value(idToken));
    });

    setRoute("POST", QStringLiteral("/v1/auth/oauth/apple/finish"), [this, needsJson](const HttpRequest &request) {
        HttpResponse refused;
        if (!needsJson(request, refused))
            return refused;
        const QString code = jsonBody(request).value(QStringLiteral("code")).toString();
        if (!m_appleCodes.contains(code))
            return error(401, QStringLiteral("invalid_token"), QStringLiteral("The Apple sign-in was not accepted."));
        return sessionReply(m_appleCodes.value(code));
    });

    // The consent page: sends the browser straight back to the program's listener
    // with the first accepted hand-off code.
    setRawRoute("GET", QStringLiteral("/v1/auth/oauth/apple/start"), [this](const HttpRequest &request) {
        const QString port = request.query.queryItemValue(QStringLiteral("rport"));
        // Needs the listener's port from the query and at least one registered code; without
        // either the browser gets a 400 page.
        if (port.isEmpty() || m_appleCodes.isEmpty())
            return HttpResponse::text("<html><body>Sign-in is not available.</body></html>", "text/html", 400);
        HttpResponse redirect = HttpResponse::text(QByteArray(), "text/html", 302);
        // With rport=5000 and the code "abc" the browser is sent to /callback?code=abc on port
        // 5000 of this machine.
        const QString target =
            QStringLiteral("http://127.0.0.1:%1/callback?code=%2").arg(port, m_appleCodes.constBegin().key());
        redirect.addHeader("Location", QUrl(target).toEncoded());
        return redirect;
    });

    setRoute("GET", QStringLiteral("/v1/account/me"), [this](const HttpRequest &request) {
        HttpResponse denied;
        const int userId = authorizedUser(request, denied);
        if (userId == 0)
            return denied;
        return data(QJsonObject{{QStringLiteral("user"), userJson(userId)}});
    });

    setRoute("POST", QStringLiteral("/v1/auth/logout"), [this](const HttpRequest &request) {
        HttpResponse denied;
        if (authorizedUser(request, denied) == 0)
            return denied;
        // The check above has made sure of the "Bearer " prefix, so cutting 7 bytes leaves the
        // token. A second logout with it is answered with session_revoked.
        revokeToken(QString::fromUtf8(request.header("authorization").mid(7)));
        return data();
    });

    setRoute("GET", QStringLiteral("/v1/playlists"), [this](const HttpRequest &request) {
        HttpResponse denied;
        const int userId = authorizedUser(request, denied);
        if (userId == 0)
            return denied;
        return data(withSettings(QJsonObject{{QStringLiteral("playlists"), m_playlists.value(userId)}}));
    });

    setRoute("POST", QStringLiteral("/v1/playlists"), [this, needsJson](const HttpRequest &request) {
        HttpResponse denied;
        const int userId = authorizedUser(request, denied);
        if (userId == 0)
            return denied;
        // The session is checked before the content type, and the fields last: 401, then 415, then
        // 422.
        if (!needsJson(request, denied))
            return denied;
        const QJsonObject body = jsonBody(request);
        // Only listed keys of the right type get through; others, an "id" for instance, are
        // dropped without an error.
        QJsonObject fields;
        QJsonObject problems;
        for (const char *key : kTextFields) {
            const QJsonValue value = body.value(QLatin1String(key));
            if (value.isString())
                fields.insert(QLatin1String(key), value);
        }
        for (const char *key : kIntFields) {
            const QJsonValue value = body.value(QLatin1String(key));
            if (value.isDouble())
                fields.insert(QLatin1String(key), value);
        }
        // Missing, empty and not a string all look the same here. Problems are collected before
        // replying: a body with only a name gets {"url": "required"} as details.
        if (fields.value(QStringLiteral("name")).toString().isEmpty())
            problems.insert(QStringLiteral("name"), QStringLiteral("required"));
        if (fields.value(QStringLiteral("url")).toString().isEmpty())
            problems.insert(QStringLiteral("url"), QStringLiteral("required"));
        if (!problems.isEmpty())
            return error(422, QStringLiteral("validation_failed"), QString(), problems);
        const QJsonObject playlist = addPlaylist(fields, userId);
        return data(withSettings(QJsonObject{{QStringLiteral("playlist"), playlist}}), 201);
    });

    // PATCH and DELETE of "/v1/playlists/<id>".
    setRoutePrefix("*", QStringLiteral("/v1/playlists/"), [this, needsJson](const HttpRequest &request) {
        HttpResponse denied;
        const int userId = authorizedUser(request, denied);
        if (userId == 0)
            return denied;
        bool numeric = false;
        // "7" gives 7, while "x" or "7/x" leaves numeric false; the loop below is then skipped and
        // the request ends in a 404.
        const int id = request.path.mid(QStringLiteral("/v1/playlists/").size()).toInt(&numeric);
        // A reference, so that the changes below reach the stored list. A user without playlists
        // gets an empty list here.
        QJsonArray &list = m_playlists[userId];
        qsizetype index = -1;
        for (qsizetype i = 0; numeric && i < list.size(); ++i) {
            if (list.at(i).toObject().value(QStringLiteral("id")).toInt() == id)
                index = i;
        }
        // Checked before the index, so a GET is answered with 405 whether or not the playlist
        // exists.
        if (request.method != "PATCH" && request.method != "DELETE")
            return error(405, QStringLiteral("method_not_allowed"), QString());
        if (index < 0)
            return error(404, QStringLiteral("not_found"), QString());
        // Handled before the check for JSON, because a DELETE needs no body.
        if (request.method == "DELETE") {
            list.removeAt(index);
            return data();
        }
        if (!needsJson(request, denied))
            return denied;
        // A copy: the edits reach the list only through the replace() at the end.
        QJsonObject playlist = list.at(index).toObject();
        const QJsonObject body = jsonBody(request);
        // Text replaces the field and an explicit null empties it. A key that is absent is
        // undefined, not null, so the field keeps its value.
        for (const char *key : kTextFields) {
            const QJsonValue value = body.value(QLatin1String(key));
            if (value.isString())
                playlist.insert(QLatin1String(key), value);
            else if (value.isNull())
                playlist.insert(QLatin1String(key), QString());
        }
        // Unlike the text fields, these can't be cleared: a null is ignored.
        for (const char *key : kIntFields) {
            const QJsonValue value = body.value(QLatin1String(key));
            if (value.isDouble())
                playlist.insert(QLatin1String(key), value);
        }
        playlist.insert(QStringLiteral("updated_at"), nowText());
        list.replace(index, playlist);
        return data(withSettings(QJsonObject{{QStringLiteral("playlist"), playlist}}));
    });

    // Requests that the service only takes note of.
    auto acknowledge = [this, needsJson](const QStringList &required) {
        return [this, needsJson, required](const HttpRequest &request) {
            HttpResponse denied;
            if (authorizedUser(request, denied) == 0)
                return denied;
            if (!needsJson(request, denied))
                return denied;
            const QJsonObject body = jsonBody(request);
            QJsonObject problems;
            for (const QString &key : required) {
                // Only the presence of a key counts, so an empty text or a null passes.
                if (!body.contains(key))
                    problems.insert(key, QStringLiteral("required"));
            }
            if (!problems.isEmpty())
                return error(422, QStringLiteral("validation_failed"), QString(), problems);
            return data();
        };
    };
    setRoute("POST", QStringLiteral("/v1/account/parental-password/email"), acknowledge({QStringLiteral("password")}));
    setRoute("POST", QStringLiteral("/v1/support/report"),
             acknowledge({QStringLiteral("subject"), QStringLiteral("message")}));
    // A body with only a rating is refused with {"comment": "required"} as details.
    setRoute("POST", QStringLiteral("/v1/reviews"), acknowledge({QStringLiteral("rating"), QStringLiteral("comment")}));
}

} // namespace testsupport
