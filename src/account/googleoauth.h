#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QTcpSocket;
class QUrlQuery;

namespace oauthloopback {
class CallbackListener;
}

// The browser part of Google sign-in: the authorisation-code flow with a PKCE proof
// key ("S256") and a loopback redirect. Opens the consent page in the system
// browser, takes the browser's redirect on a one-shot listener on 127.0.0.1, answers
// it with a small page, trades the code for tokens at the token endpoint and hands
// the ID token on. A flow ends with at most one of its three signals; it has no
// time-out of its own.
class GoogleOAuth : public QObject {
    Q_OBJECT
public:
    // The identity provider. Empty values take the program's registration.
    struct Config {
        QUrl authorizationEndpoint;
        QUrl tokenEndpoint;
        QString clientId;
        QString clientSecret;
        int tokenTimeoutMs = 30000;
    };

    explicit GoogleOAuth(QObject *parent = nullptr);
    explicit GoogleOAuth(const Config &config, QObject *parent = nullptr);
    ~GoogleOAuth() override;

    // Starts a flow; the listener and the token request of a running flow are dropped.
    void start();
    // Ends a running flow with cancelled(); nothing when no flow runs.
    void cancel();

    // The provider's endpoints and credentials in force.
    QUrl authorizationEndpoint() const;
    QUrl tokenEndpoint() const;
    QString clientId() const;

signals:
    void idTokenReceived(QString idToken);
    void failed(QString message);
    void cancelled();

private:
    QString clientSecret() const;
    void onCallback(QTcpSocket *socket, const QUrlQuery &query);
    void respond(QTcpSocket *socket, const QByteArray &body);
    void exchangeCode(const QString &code);
    void onTokenReply(QNetworkReply *reply);
    void closeListener();
    void abortExchange();

    Config m_config;
    oauthloopback::CallbackListener *m_listener = nullptr;
    QString m_codeVerifier;
    QString m_state;
    QString m_redirectUri;
    bool m_active = false;
    bool m_finished = false;
    QNetworkReply *m_tokenReply = nullptr;
};
