/*
 * Chooses the server that requests go to, at startup and again when failover is started. Both
 * paths may wait for the resolver's server list; startup then looks up the saved server, while
 * failover probes one candidate after another. They share m_serverId and m_baseUrl, which change
 * together, and report through startupServerReady and failoverReady.
 */
#include "account/apiclient.h"

#include <QNetworkReply>

#include "logger/logger.h"

namespace {

// Applies to each probe separately, so three silent servers can take about 30 seconds.
constexpr int kProbeTimeoutMs = 10000;

void trace(const QString &message)
{
    if (logger::backendTraceEnabled())
        qCDebug(logger::lcNetwork).noquote() << message;
}

} // namespace

void ApiClient::resolveStartupServer()
{
    if (m_serverId == 0) {
        trace(QStringLiteral("startup server using default"));
        // Queued, so the signal comes from the event loop after this call has returned, and a
        // caller may still connect to it afterwards.
        QMetaObject::invokeMethod(this, &ApiClient::startupServerReady, Qt::QueuedConnection);
        return;
    }
    trace(QStringLiteral("startup server resolving"));
    connect(
        m_resolver, &net::EndpointResolver::resolved, this,
        [this](bool ok) {
            const net::EndpointResolver::Server server =
                ok ? m_resolver->serverById(m_serverId) : net::EndpointResolver::Server();
            // The id is compared again because the list may no longer hold the saved server. If 3
            // was saved and the list has 1 and 2, the fallback is used.
            if (ok && server.id == m_serverId && !server.baseUrl.isEmpty()) {
                m_baseUrl = server.baseUrl;
                trace(QStringLiteral("startup server resolved"));
                emit startupServerReady();
                return;
            }
            qCWarning(logger::lcNetwork).noquote() << QStringLiteral("startup server unavailable, using fallback");
            // The saved choice is forgotten only when the list was obtained and did not offer it.
            // A failed resolve says nothing about the server, so the choice is kept for the next
            // start.
            if (ok)
                net::EndpointResolver::clearSavedServer();
            useFallbackServer();
            emit startupServerReady();
        },
        Qt::SingleShotConnection);
    // Started after connecting, so an immediate answer is not missed. The connection is
    // single-shot, because a later resolve for failover would otherwise run the startup handler
    // again.
    m_resolver->start();
}

void ApiClient::useFallbackServer()
{
    // Zero is the id that resolveStartupServer takes as the default server.
    m_serverId = 0;
    m_baseUrl = m_resolver->fallbackBaseUrl();
}

void ApiClient::startFailover()
{
    if (m_resolver->serverCount() > 0) {
        trace(QStringLiteral("failover reusing resolved server list"));
        probeNextServer();
        return;
    }
    trace(QStringLiteral("failover resolving endpoints"));
    connect(
        m_resolver, &net::EndpointResolver::resolved, this,
        [this](bool ok) {
            if (!ok) {
                qCWarning(logger::lcNetwork).noquote() << QStringLiteral("failover endpoint resolve failed");
                emit failoverReady(false);
                return;
            }
            trace(QStringLiteral("failover probing servers"));
            probeNextServer();
        },
        Qt::SingleShotConnection);
    m_resolver->start();
}

void ApiClient::probeNextServer()
{
    if (!m_resolver->hasNextServer()) {
        qCCritical(logger::lcNetwork).noquote() << QStringLiteral("failover exhausted, all servers rejected");
        m_resolver->reset();
        emit failoverReady(false);
        return;
    }
    const net::EndpointResolver::Server server = m_resolver->selectServer();
    // Switched before the probe goes out, so an accepted server is already the current one when
    // failoverReady(true) is emitted.
    m_serverId = server.id;
    m_baseUrl = server.baseUrl;
    trace(QStringLiteral("failover probing server id=%1").arg(server.id));
    QNetworkReply *reply = send("GET", QStringLiteral("/v1/app/version"), "failover.probe", kProbeTimeoutMs, false);
    const int id = server.id;
    connect(reply, &QNetworkReply::finished, this, [this, reply, id] {
        reply->deleteLater();
        const ReplyOutcome outcome = evaluateReply(reply, readBody(reply));
        // What counts is that the backend answered, not that it agreed: an error status marked
        // fromBackend accepts the server, while a reply without that mark rejects it even if its
        // status is 200.
        if (outcome.error.fromBackend) {
            trace(QStringLiteral("failover server verified id=%1 status=%2").arg(id).arg(outcome.error.httpStatus));
            emit failoverReady(true);
            return;
        }
        trace(QStringLiteral("failover server rejected, trying next id=%1 status=%2")
                  .arg(id)
                  .arg(outcome.error.httpStatus));
        // Called from the finished handler, so probes run one at a time until a server is accepted
        // or none is left.
        probeNextServer();
    });
}
