#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "account/appleoauth.h"
#include "account/googleoauth.h"
#include "net/endpointresolver.h"
#include "net/speedtest.h"
#include "records/accountplaylist.h"

class QLoggingCategory;
class QNetworkReply;

// The program's client of the account service: finds its servers, sends every
// request with the client headers, judges and verifies every reply, fails over to
// the next server, and carries the account's endpoints. Lives on the GUI thread;
// every endpoint operation reports through one result signal.
class ApiClient : public QObject {
    Q_OBJECT
public:
    // Where the service is and how it is trusted. The program passes the defaults;
    // tests point it at a local double with a key pair of their own.
    struct Config {
        net::EndpointResolver::Config endpoints; // server list and fallback base URL
        // Key id -> 32-byte Ed25519 public key. Empty: the service's own key "k1".
        QHash<QString, QByteArray> keyRing;
        // > 0: replaces every endpoint's transfer time-out.
        int transferTimeoutMs = 0;
        // The browser sign-ins: identity-provider endpoints, credentials, time-outs.
        GoogleOAuth::Config google;
        AppleOAuth::Config apple;
        // The service's speed-test host and the test's pacing, for the speed-test dialog.
        net::SpeedTest::Config speedTest;
    };

    struct Error {
        enum class Kind : qint32 {
            Unreachable = 0,
            ServerError = 1,
            ClientError = 2,
            Maintenance = 3,
        };
        Kind kind = Kind::Unreachable;
        bool fromBackend = false;
        qint32 httpStatus = 0;
        QString code;
        QString message;
        QJsonObject details;
    };

    struct ReplyOutcome {
        bool ok = false;
        Error error;
    };

    enum class SignatureTrust : qint32 {
        Ok = 0,
        MissingSignature = 1,
        Malformed = 2,
        UnknownKey = 3,
        BadAlgorithm = 4,
        BadSignature = 5,
        BodyMismatch = 6,
    };

    struct SignatureResult {
        SignatureTrust trust = SignatureTrust::Ok;
        bool fresh = true;
    };

    // One playlist of the account (records/accountplaylist.h).
    using Playlist = AccountPlaylist;

    // The signed-in user; fields are named after their JSON keys. The access token
    // is not part of it.
    struct UserFull {
        qint32 id = 0;
        QString firstname;
        QString lastname;
        QString email;
        QString avatar_url;
    };

    // The update-check answer; fields are named after their JSON keys.
    struct AppUpdate {
        QString platform;
        bool enabled = true;
        QString latest;
        bool force = false;
        QString url;
        qint64 size_bytes = 0;
        QString sha256;
        bool browser_download = false;
        QStringList install_args;
        QString released_at;
        QString notes;
    };

    explicit ApiClient(QObject *parent = nullptr);
    explicit ApiClient(const Config &config, QObject *parent = nullptr);
    ~ApiClient() override;

    // Server choice (start-up and failover).
    void resolveStartupServer();
    void startFailover();

    // The session's bearer token; an empty token signs out.
    QString accessToken() const { return m_accessToken; }
    void setAccessToken(const QString &token);
    void clearAccessToken();

    // Sign-in and session. totpCode is empty on the first attempt and holds the
    // two-factor code on the second.
    void login(const QString &email, const QString &password, const QString &totpCode = QString());
    void startGoogleSignIn();
    void startAppleSignIn();
    void cancelGoogleSignIn();
    void cancelAppleSignIn();
    void signInWithGoogleToken(const QString &idToken);
    void finishAppleSignIn(const QString &code);
    void fetchMe();
    // Signs out at once (loggedOut()); tells the service only while it is reachable.
    void logout();
    // The last user signed in or fetched, in the settings file.
    static void saveUser(const UserFull &user);
    static UserFull savedUser();
    static void clearSavedUser();

    // Issue report (screenshotJpeg and log may be empty), review, parental-password e-mail.
    // A report or a review returns its request number (never 0, unique for the
    // client's life); its answer comes with that number through requestAcknowledged
    // or requestFailed, just before the signal without it, so that a dialog takes
    // only the answer to its own request.
    quint64 sendIssueReport(const QString &subject, const QString &message, const QByteArray &screenshotJpeg,
                            const QString &log);
    quint64 submitReview(int rating, const QString &comment);
    // Returns the request's number (never 0, unique for the client's life); its answer
    // comes with that number through parentalPasswordEmailAnswered, just before the
    // signals without it, so that a caller takes only the answer to its own request.
    quint64 sendParentalPasswordEmail(const QString &password);

    // Update check: which version is current and where its installer is.
    void fetchAppVersion();

    // Account playlists. A create or an update returns its request number (never 0,
    // unique for the client's life); its answer comes with that number through
    // playlistSaved or playlistSaveFailed, besides the signals without it, so that
    // a form takes only the answer to its own request.
    void listPlaylists();
    quint64 createPlaylist(const QString &name, const QString &url, const QString &notes, const QString &lockPassword,
                           const QString &epgUrl, const QString &epgSource, const QString &streamFormat,
                           int epgRefreshHours, int epgShiftHours);
    quint64 updatePlaylist(int id, const QString &name, const QString &url, const QString &notes,
                           const QString &lockPassword, const QString &epgUrl, const QString &epgSource,
                           const QString &streamFormat, int epgRefreshHours, int epgShiftHours);
    void deletePlaylist(int id);
    static Playlist parsePlaylist(const QJsonObject &object);

    QString baseUrl() const { return m_baseUrl; }
    net::SpeedTest::Config speedTestConfig() const { return m_config.speedTest; }
    int serverId() const { return m_serverId; }
    bool isReachable() const { return m_reachable; }

    static QString errorMessage(const Error &error);

    // The trust of a reply: value is the raw "X-Body-Signature" header (empty when
    // absent), body the whole reply body. The first form uses the service's own key.
    static SignatureResult verifyResponseSignature(const QByteArray &value, const QByteArray &body);
    static SignatureResult verifyResponseSignature(const QByteArray &value, const QByteArray &body,
                                                   const QHash<QString, QByteArray> &keyRing);
    static QHash<QString, QByteArray> serviceKeyRing();

signals:
    void failoverReady(bool ok);
    void startupServerReady();
    void backendUnreachable();
    void backendReachable();
    void backendMaintenance();
    void loginSucceeded(UserFull user);
    void loginFailed(ApiClient::Error err);
    void totpRequired();
    void googleSignInCancelled();
    void googleSignInBrowserCompleted();
    void appleSignInCancelled();
    void appleSignInBrowserCompleted();
    void meFetched(UserFull user);
    void meFailed(ApiClient::Error err);
    void appVersionFetched(ApiClient::AppUpdate update);
    void appVersionFailed(ApiClient::Error err);
    void loggedOut();
    void sessionInvalidated();
    void playlistsListed(QList<ApiClient::Playlist> playlists);
    void playlistsFailed(ApiClient::Error err);
    void playlistCreated(ApiClient::Playlist playlist);
    void playlistCreateFailed(ApiClient::Error err);
    void playlistUpdated(ApiClient::Playlist playlist);
    void playlistUpdateFailed(int id, ApiClient::Error err);
    void playlistDeleted(int id);
    void playlistDeleteFailed(int id, ApiClient::Error err);
    // The answer to one create or update, emitted just before the signal above
    // that carries no request number.
    void playlistSaved(quint64 request, ApiClient::Playlist playlist);
    void playlistSaveFailed(quint64 request, ApiClient::Error err);
    void parentalPasswordEmailSent();
    void parentalPasswordEmailFailed(ApiClient::Error err);
    // sent is false on failure, with err telling why.
    void parentalPasswordEmailAnswered(quint64 request, bool sent, ApiClient::Error err);
    void issueReportSent();
    void issueReportFailed(ApiClient::Error err);
    void reviewSubmitted();
    void reviewSubmitFailed(ApiClient::Error err);
    // The answer to one report or review, emitted just before its signal above.
    void requestAcknowledged(quint64 request);
    void requestFailed(quint64 request, ApiClient::Error err);

private:
    // Shared by every endpoint.
    QNetworkRequest prepareRequest(const QUrl &url) const;
    void authorize(QNetworkRequest &request) const;
    void tagRequest(QNetworkRequest &request, const char *method, const char *tag, int timeoutMs) const;
    // Builds, tags and sends one request to the current server. body is sent as
    // compact JSON with its content type unless it is null (no body at all).
    QNetworkReply *send(const char *method, const QString &path, const char *tag, int timeoutMs, bool bearer,
                        const QJsonObject *body = nullptr);
    ReplyOutcome evaluateReply(QNetworkReply *reply, const QByteArray &body);
    void handleSessionError(const Error &error);
    static void storeForcedUserAgents(const QJsonObject &data);
    static QString deviceId();
    static QString deviceName();
    static QJsonObject replyData(const QByteArray &body);
    // The whole body of a finished reply; nothing of a reply that was aborted (time-out,
    // size cap), whose device is closed.
    static QByteArray readBody(QNetworkReply *reply);

    // The common end of create (no id) and update.
    void finishPlaylistSave(QNetworkReply *reply, const QString &name, std::optional<int> updatedId, quint64 request);

    // The reply of a sign-in: signs in, asks for the two-factor code (login only), or
    // logs failedLine with the code and emits loginFailed.
    void finishSignIn(QNetworkReply *reply, const QString &failedLine, bool twoFactorStep);
    // The common end of every successful sign-in. A reply without a token or user
    // signs nobody in: returns false with error turned into "invalid_response".
    bool parseUser(const QByteArray &body, Error &error);
    static UserFull userFromJson(const QJsonObject &object);
    // Sends one of the POSTs whose success body is not used; the handler runs the
    // session check on failure, logs, calls answered (when given) and emits one of
    // the two signals.
    using LogCategory = const QLoggingCategory &(*)();
    quint64 sendAcknowledged(const QString &path, const char *tag, int timeoutMs, const QJsonObject &body,
                             LogCategory category, const QString &doneLine, const QString &failedLine,
                             void (ApiClient::*sent)(), void (ApiClient::*failedSignal)(ApiClient::Error),
                             std::function<void(const ReplyOutcome &)> answered = {});

    void probeNextServer();
    void useFallbackServer();

    Config m_config;
    net::EndpointResolver *m_resolver = nullptr;
    QString m_baseUrl;
    QString m_accessToken;
    int m_serverId = 0;
    bool m_reachable = true;
    quint64 m_lastPlaylistRequest = 0;
    quint64 m_lastParentalEmailRequest = 0;
    quint64 m_lastAcknowledgedRequest = 0;
    GoogleOAuth *m_googleOAuth = nullptr;
    AppleOAuth *m_appleOAuth = nullptr;
};

Q_DECLARE_METATYPE(ApiClient::Error)
Q_DECLARE_METATYPE(ApiClient::Playlist)
Q_DECLARE_METATYPE(ApiClient::AppUpdate)
Q_DECLARE_METATYPE(ApiClient::UserFull)
