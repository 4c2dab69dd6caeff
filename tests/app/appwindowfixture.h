#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "account/apiclient.h"
#include "logger/logger.h"
#include "player/ui/base/videosurface.h"
#include "support/accountservicedouble.h"
#include "support/fakevideoengine.h"

namespace appwindowtest {

// The account client's configuration for the double: its server as the
// fallback, its key ring, and a failover whose name lookup finds nothing, so
// that no request leaves 127.0.0.1.
inline ApiClient::Config clientConfig(const testsupport::AccountServiceDouble &service)
{
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = service.baseUrl();
    config.keyRing = service.keyRing();
    config.endpoints.acceptBaseUrl = [](const QUrl &url) { return url.host() == QLatin1String("127.0.0.1"); };
    config.endpoints.dohUrl = QUrl(service.baseUrl() + QStringLiteral("/no-dns"));
    config.endpoints.txtLookup = [](const QString &, const QHostAddress &, QObject *owner,
                                    std::function<void(const net::EndpointResolver::TxtAnswer &)> done) {
        net::EndpointResolver::TxtAnswer answer;
        answer.error = QStringLiteral("no answer");
        QTimer::singleShot(0, owner, [done, answer] { done(answer); });
    };
    return config;
}

// The players the window builds ahead (the playlist page's, behind the start-up
// logo) play on a fake engine: these tests follow the window, not playback, and
// two libVLC instances for each window would be most of their processor time.
inline void installFakeEngine()
{
    player::VideoSurface::setEngineFactory([](QWidget *parent) { return new testsupport::FakeVideoEngine(parent); });
}

// Whether a log entry with exactly this message was written since `from`.
inline bool logged(const QString &message, qsizetype from = 0)
{
    const QList<logger::Entry> entries = logger::entries();
    for (qsizetype i = from; i < entries.size(); ++i) {
        if (entries.at(i).message == message)
            return true;
    }
    return false;
}

} // namespace appwindowtest
