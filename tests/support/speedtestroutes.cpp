#include "support/speedtestroutes.h"

#include "support/localhttpserver.h"

namespace testsupport {

void addSpeedTestRoutes(LocalHttpServer &server, const QString &prefix, const SpeedTestRates &rates)
{
    server.route("GET", prefix + QStringLiteral("/ping"), HttpResponse::text("pong"));

    HttpResponse download;
    download.addHeader("Content-Type", "application/octet-stream");
    download.endless = true;
    download.body = QByteArray(rates.pieceBytes, 'x');
    download.trickleBytes = rates.pieceBytes;
    download.trickleIntervalMs = rates.pieceIntervalMs;
    server.route("GET", prefix + QStringLiteral("/down"), download);

    // The declared body never ends within a phase: the answer is never sent.
    server.route("POST", prefix + QStringLiteral("/up"), HttpResponse::text("ok"));
}

} // namespace testsupport
