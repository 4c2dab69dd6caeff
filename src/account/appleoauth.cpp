/*
 * Runs the browser leg of Apple sign-in as a small state machine around a loopback listener and a
 * timer. start() opens the port and then the browser; the listener later reports either a query,
 * handled by onCallback, or a request it could not use. m_active marks a flow that waits for the
 * browser, and m_finished tells the listener to drop whatever still arrives. An ending first puts
 * the flow's state in order and emits its signal last.
 */
#include "account/appleoauth.h"

#include <QDesktopServices>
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

// The listener calls the first function whenever data arrives, so it sees the current m_finished
// and not its value at construction.
AppleOAuth::AppleOAuth(const Config &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_listener(new oauthloopback::CallbackListener(
          QStringLiteral("apple"), [this] { return m_finished; },
          [] {
              // Built on demand, so tr() uses the translation installed at that moment.
              return oauthloopback::RejectTexts{QStringLiteral("apple callback malformed request line"),
                                                tr("Invalid sign-in callback request."),
                                                QStringLiteral("apple callback missing query parameters"),
                                                tr("Sign-in callback missing query parameters.")};
          },
          this))
{
    connect(m_listener, &oauthloopback::CallbackListener::callbackReceived, this, &AppleOAuth::onCallback);
    connect(m_listener, &oauthloopback::CallbackListener::callbackRejected, this,
            [this](QTcpSocket *socket, const QByteArray &answer, const QString &failure) {
                // Answering comes before the signal: a slot that calls start() again would
                // otherwise have its new listener closed by this answer.
                respond(socket, answer);
                emit failed(failure);
            });
}

AppleOAuth::~AppleOAuth() = default;

void AppleOAuth::start(const QString &baseUrl)
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in flow starting");
    // Cleared before listening, so that after a failed listen cancel() finds no flow and stays
    // silent.
    m_active = false;
    m_finished = false;

    QString listenError;
    // Listening also closes the port of an earlier flow, so a second start() replaces the first.
    if (!m_listener->listen(&listenError)) {
        emit failed(tr("Failed to start local callback listener: %1").arg(listenError));
        return;
    }
    const quint16 port = m_listener->port();

    QUrl url(baseUrl + QStringLiteral("/v1/auth/oauth/apple/start"), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("rport"), QString::number(port));
    url.setQuery(query);

    // One timer serves all flows; starting it while it runs begins the full wait anew.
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
    // A connection accepted earlier outlives the closed server, because it belongs to the listener
    // object; this flag makes the listener drop what it still sends.
    m_finished = true;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    closeListener();
    emit cancelled();
}

void AppleOAuth::onCallback(QTcpSocket *socket, const QUrlQuery &query)
{
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    // A non-empty error, whatever its text, counts as a cancellation and wins over a code in the
    // same query.
    if (!error.isEmpty()) {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple sign in cancelled in browser");
        m_finished = true;
        respond(socket,
                oauthloopback::renderResultPage(tr("Sign-in cancelled"), tr("Sign-in cancelled"),
                                                tr("No changes were made. Close this tab and return to Ombrix Player."),
                                                QLatin1String(oauthloopback::kCancelAccent)));
        emit cancelled();
        return;
    }
    if (!code.isEmpty()) {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("apple handoff code received");
        respond(socket,
                oauthloopback::renderResultPage(tr("Signed in"), tr("You're signed in"),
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
    // The timer of a replaced flow can still fire when the new start() failed to listen; m_active
    // is false then and nothing is reported.
    if (!m_active)
        return;
    qCWarning(logger::lcAuth).noquote() << QStringLiteral("apple sign in timed out waiting for callback");
    m_active = false;
    closeListener();
    emit failed(tr("Sign in timed out. Please try again."));
}

// The common end of a flow the browser has come back to: with the timer stopped, no time-out can
// follow the answer, which also closes the port.
void AppleOAuth::respond(QTcpSocket *socket, const QByteArray &body)
{
    m_active = false;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    m_listener->answer(socket, body);
}

void AppleOAuth::closeListener()
{
    m_listener->close();
}
