#include "account/appleoauth.h"

#include <QDesktopServices>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "account/oauthloopback.h"
#include "logger/logger.h"

AppleOAuth::AppleOAuth(QObject *parent)
    : AppleOAuth(Config(), parent)
{
}

AppleOAuth::AppleOAuth(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
{
}

AppleOAuth::~AppleOAuth() = default;

void AppleOAuth::start(const QString &baseUrl)
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in flow starting");
    closeListener();
    m_answered = false;
    m_active = false;
    m_finished = false;
    const quint64 flow = ++m_flow;

    QString listenError;
    m_server = oauthloopback::listen(this, &listenError);
    if (!m_server) {
        qCWarning(logger::lcAuth).noquote()
            << QStringLiteral("apple callback listener failed error=\"%1\"").arg(listenError);
        emit failed(tr("Failed to start local callback listener: %1").arg(listenError));
        return;
    }
    const quint16 port = m_server->serverPort();
    qCDebug(logger::lcAuth).noquote() << QStringLiteral("apple callback listener bound port=%1").arg(port);
    connect(m_server, &QTcpServer::newConnection, this, [this, flow] { onNewConnection(flow); });

    QUrl url(baseUrl + QStringLiteral("/v1/auth/oauth/apple/start"), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("rport"), QString::number(port));
    url.setQuery(query);

    if (!m_timeoutTimer) {
        m_timeoutTimer = new QTimer(this);
        m_timeoutTimer->setObjectName(QLatin1String(kTimeoutTimerName));
        m_timeoutTimer->setSingleShot(true);
        connect(m_timeoutTimer, &QTimer::timeout, this, &AppleOAuth::onTimeout);
    }
    m_timeoutTimer->start(m_config.timeoutMs);
    m_active = true;
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple opening consent screen");
    QDesktopServices::openUrl(url);
}

void AppleOAuth::cancel()
{
    if (!m_active)
        return;
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in cancelled by app");
    m_active = false;
    m_finished = true;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    closeListener();
    emit cancelled();
}

void AppleOAuth::onNewConnection(quint64 flow)
{
    if (!m_server)
        return;
    oauthloopback::acceptConnections(
        m_server, this, QStringLiteral("apple callback incoming connection"),
        [this, flow](QTcpSocket *socket, QByteArray &buffer) { onCallbackRequest(socket, buffer, flow); });
}

void AppleOAuth::onCallbackRequest(QTcpSocket *socket, QByteArray &buffer, quint64 flow)
{
    if (m_finished || m_answered || flow != m_flow) {
        socket->disconnectFromHost();
        return;
    }
    const oauthloopback::RejectTexts texts{
        QStringLiteral("apple callback malformed request line"), tr("Invalid sign-in callback request."),
        QStringLiteral("apple callback missing query parameters"), tr("Sign-in callback missing query parameters.")};
    const std::optional<QUrlQuery> query =
        oauthloopback::takeCallbackQuery(socket, buffer, texts, [&](const QByteArray &answer, const QString &failure) {
            respond(socket, answer);
            emit failed(failure);
        });
    if (!query)
        return;

    const QString code = query->queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    const QString error = query->queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    if (!error.isEmpty()) {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in cancelled in browser");
        m_finished = true;
        respond(socket, renderResultPage(tr("Sign-in cancelled"), tr("Sign-in cancelled"),
                                         tr("No changes were made. Close this tab and return to Ombrix Player."),
                                         QLatin1String(oauthloopback::kCancelAccent)));
        emit cancelled();
        return;
    }
    if (!code.isEmpty()) {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple handoff code received");
        respond(socket, renderResultPage(tr("Signed in"), tr("You're signed in"),
                                         tr("Welcome back. You can return to Ombrix Player and continue."),
                                         QLatin1String(oauthloopback::kSuccessAccent)));
        emit codeReceived(code);
        return;
    }
    qCWarning(logger::lcAuth).noquote() << QStringLiteral("apple callback missing handoff code");
    respond(socket, oauthloopback::errorHeading(tr("Missing sign-in code.")));
    emit failed(tr("Sign-in code missing from callback."));
}

void AppleOAuth::onTimeout()
{
    if (!m_active)
        return;
    qCWarning(logger::lcAuth).noquote() << QStringLiteral("apple sign in timed out waiting for callback");
    m_active = false;
    closeListener();
    emit failed(tr("Sign in timed out. Please try again."));
}

void AppleOAuth::respond(QTcpSocket *socket, const QByteArray &body)
{
    m_answered = true;
    m_active = false;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    oauthloopback::writeHtmlResponse(socket, body);
    closeListener();
}

QByteArray AppleOAuth::renderResultPage(const QString &title, const QString &heading, const QString &text,
                                        const QString &accentColour) const
{
    return oauthloopback::renderResultPage(title, heading, text, accentColour);
}

void AppleOAuth::closeListener()
{
    oauthloopback::close(m_server);
}
