#pragma once

#include <functional>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "support/localhttpserver.h"
#include "support/replysigner.h"

namespace testsupport {

// How the double spoils the replies of one route.
struct ReplyFault {
    int edgeStatus = 0;         // > 0: the edge answers alone (this status, "X-Ombrix-Edge", unsigned)
    bool notTheService = false; // a server that is not the service: no "X-Backend", no edge header
    bool edgeHeader = false;    // the application's reply also carries "X-Ombrix-Edge"
    SignatureFault signature = SignatureFault::None;
    SignatureTimes times;
    int errorStatus = 0; // > 0: this status with the error envelope below
    QString errorCode;
    QString errorMessage;
    QJsonObject errorDetails;
    int delayMs = 0;
    bool stall = false;    // read the request, never answer
    qint64 bodyBytes = -1; // >= 0: the (signed) body is this many bytes of padding
    int remaining = -1;    // requests it applies to; -1: until cleared

    static ReplyFault edgeOnly(int status = 503);
    static ReplyFault unverified();
    static ReplyFault error(int status, const QString &code, const QString &message = QString(),
                            const QJsonObject &details = QJsonObject());
    static ReplyFault badSignature(SignatureFault fault, bool withEdgeHeader = false);
    static ReplyFault stale(qint64 secondsAgo = 3600);
    static ReplyFault delayed(int ms);
    static ReplyFault stalled();
    static ReplyFault oversized(qint64 bytes);
};

// The account service for tests, on a LocalHttpServer: every endpoint under "/v1/"
// with an in-memory account, sessions and playlists. Each reply of the application
// carries "X-Backend" and an Ed25519 body signature made with a key pair generated at
// run time; give keyRing() to the client. Routes can be replaced or added, and faults
// injected per route. Every request is recorded by server().
class AccountServiceDouble : public QObject {
    Q_OBJECT
public:
    // A route's answer before the double adds "X-Backend" and the signature.
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    struct User {
        int id = 0;
        QString email;
        QString password;
        QString firstname;
        QString lastname;
        QString avatarUrl;
        QString totpCode; // not empty: sign-in needs this two-factor code
    };

    explicit AccountServiceDouble(QObject *parent = nullptr);
    ~AccountServiceDouble() override;

    // A port of 0 lets the system choose one.
    bool listen(quint16 port = 0);
    bool listenTls();
    LocalHttpServer &server() { return *m_server; }
    // "http://127.0.0.1:<port>" (https for TLS), without a trailing slash.
    QString baseUrl() const;
    const ReplySigner &signer() const { return m_signer; }
    // Signs with another key pair from now on, e.g. one that several servers share.
    void setSigner(const ReplySigner &signer) { m_signer = signer; }
    QHash<QString, QByteArray> keyRing() const { return m_signer.keyRing(); }

    // Routes: exact method ("*": any) and path; a prefix route matches every path
    // under it (longest prefix wins). Setting a route replaces the one it names.
    void setRoute(const QByteArray &method, const QString &path, Handler handler);
    void setRoutePrefix(const QByteArray &method, const QString &prefix, Handler handler);
    // An answer that the double sends as it is (no "X-Backend", no signature).
    void setRawRoute(const QByteArray &method, const QString &path, Handler handler);
    void removeRoute(const QByteArray &method, const QString &path);

    // The envelopes: {"data": ...} and {"error": {"code", "message", "details"}}.
    static HttpResponse data(const QJsonValue &payload = QJsonObject(), int status = 200);
    static HttpResponse error(int status, const QString &code, const QString &message = QString(),
                              const QJsonObject &details = QJsonObject());
    // Adds "X-Backend" and the signature (spoiled as asked) to a reply.
    HttpResponse signedReply(HttpResponse response, SignatureFault fault = SignatureFault::None,
                             const SignatureTimes &times = {}) const;

    // Faults: method "*" for any; path exact, or every path under it when it ends
    // with "/". A later fault for the same route replaces the earlier one.
    void injectFault(const QByteArray &method, const QString &path, const ReplyFault &fault);
    void clearFault(const QByteArray &method, const QString &path);
    void clearFaults();

    // Accounts and sessions. User 1 ("viewer@example.com", "secret") exists.
    void addUser(const User &user);
    User user(int id) const;
    QString issueToken(int userId = 1);
    void revokeToken(const QString &token); // its next use: 401 "session_revoked"
    bool isTokenActive(const QString &token) const { return m_tokens.contains(token); }
    // The identity-provider results the service accepts, each for a user.
    void setGoogleIdToken(const QString &idToken, int userId = 1);
    void setAppleCode(const QString &code, int userId = 1);

    // Data served by the endpoints.
    QJsonObject addPlaylist(const QJsonObject &fields, int userId = 1);
    QJsonArray playlists(int userId = 1) const;
    // Sent as data.settings.forced_user_agents of playlist replies from now on;
    // clearSettings() leaves "settings" out again (the default).
    void setForcedUserAgents(const QJsonObject &agents)
    {
        m_forcedUserAgents = agents;
        m_sendSettings = true;
    }
    void clearSettings() { m_sendSettings = false; }
    void setAppVersion(const QJsonObject &update) { m_appVersion = update; }
    // Replaces the user's whole list, as it is sent.
    void setPlaylists(const QJsonArray &playlists, int userId = 1) { m_playlists[userId] = playlists; }

    // What an account service keeps between its runs: users, live and revoked
    // sessions, playlists and the counters that number new ones. The key pair and
    // the routes are not part of it. restoreState() replaces the current state and
    // is false (changing nothing) for an object that is not such a state.
    QJsonObject saveState() const;
    bool restoreState(const QJsonObject &state);

    // Recorded requests (shortcuts for server()).
    QList<HttpRequest> requests(const QString &path = QString()) const;
    int requestCount(const QString &path = QString()) const;

private:
    struct Route {
        QByteArray method;
        QString path;
        bool prefix = false;
        bool raw = false;
        Handler handler;
    };
    struct FaultEntry {
        QByteArray method;
        QString path;
        ReplyFault fault;
    };

    HttpResponse dispatch(const HttpRequest &request);
    const Route *findRoute(const HttpRequest &request) const;
    FaultEntry *findFault(const HttpRequest &request);
    void installDefaultRoutes();
    // The user of the request's bearer token, or 0 with the 401 reply in denied.
    int authorizedUser(const HttpRequest &request, HttpResponse &denied) const;
    HttpResponse sessionReply(int userId);
    QJsonObject userJson(int userId) const;
    QJsonObject withSettings(QJsonObject payload) const;

    LocalHttpServer *m_server = nullptr;
    ReplySigner m_signer;
    QList<Route> m_routes;
    QList<FaultEntry> m_faults;
    QHash<int, User> m_users;
    QHash<QString, int> m_tokens;
    QSet<QString> m_revoked;
    QHash<QString, int> m_googleTokens;
    QHash<QString, int> m_appleCodes;
    QHash<int, QJsonArray> m_playlists;
    int m_nextPlaylistId = 1;
    int m_nextToken = 1;
    QJsonObject m_forcedUserAgents;
    bool m_sendSettings = false;
    QJsonObject m_appVersion;
};

} // namespace testsupport

// Faults are columns of the account tests' data tables.
Q_DECLARE_METATYPE(testsupport::ReplyFault)
