#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;
class QUrlQuery;

namespace oauthloopback {
class CallbackListener;
}

// The browser part of Apple sign-in. The account service talks to the identity
// provider itself: this opens the service's start page with the port of a one-shot
// listener on 127.0.0.1, and the service sends the browser back there with a
// one-time hand-off code or an error. A flow ends with at most one of its three
// signals, or fails after the time-out.
class AppleOAuth : public QObject {
    Q_OBJECT
public:
    struct Config {
        // How long a flow waits for the browser to come back.
        int timeoutMs = 300000;
    };

    // The time-out timer's object name.
    static constexpr char kTimeoutTimerName[] = "appleSignInTimeout";

    explicit AppleOAuth(QObject *parent = nullptr);
    explicit AppleOAuth(const Config &config, QObject *parent = nullptr);
    ~AppleOAuth() override;

    // baseUrl: the account service's base URL (scheme and host, no trailing "/").
    void start(const QString &baseUrl);
    // Ends a waiting flow with cancelled(); nothing otherwise.
    void cancel();

signals:
    void codeReceived(QString code);
    void failed(QString message);
    void cancelled();

private:
    void onCallback(QTcpSocket *socket, const QUrlQuery &query);
    void onTimeout();
    void respond(QTcpSocket *socket, const QByteArray &body);
    void closeListener();

    Config m_config;
    oauthloopback::CallbackListener *m_listener = nullptr;
    QTimer *m_timeoutTimer = nullptr;
    bool m_active = false;
    bool m_finished = false;
};
