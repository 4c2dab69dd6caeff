#pragma once

#include <functional>

#include <QHostAddress>
#include <QString>
#include <QUrl>

#include "account/apiclient.h"
#include "net/endpointresolver.h"
#include "tools/demo/democonnection.h"

namespace testsupport {

// The account client's configuration for a running demo service: its address and
// the public key it made at start. The service list is never looked up on the
// internet: the DNS answer fails at once and the DNS-over-HTTPS question goes to
// the demo service, which does not know it, so the client settles on the demo's
// address.
inline ApiClient::Config demoClientConfig(const DemoConnection &connection)
{
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = connection.accountServiceUrl;
    config.endpoints.txtLookup = [](const QString &, const QHostAddress &, QObject *,
                                    std::function<void(const net::EndpointResolver::TxtAnswer &)> done) {
        net::EndpointResolver::TxtAnswer answer;
        answer.error = QStringLiteral("no service list in the demo");
        done(answer);
    };
    config.endpoints.dohUrl = QUrl(connection.accountServiceUrl + QStringLiteral("/dns-query"));
    config.keyRing = connection.keyRing;
    // The demo serves the speed test's endpoints beside the account service.
    config.speedTest.host = connection.accountServiceUrl + QStringLiteral("/speedtest");
    return config;
}

} // namespace testsupport
