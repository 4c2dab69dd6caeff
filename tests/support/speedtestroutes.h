#pragma once

#include <QString>

namespace testsupport {

class LocalHttpServer;

// The speed-test host's three endpoints on a local server, under a path prefix
// (empty for the server's root): "/ping" answers at once, "/down" streams without
// end at a steady rate, and "/up" takes whatever it is sent and never answers, so
// only the client ends the transfer. Point net::SpeedTest::Config::host at the
// server's address followed by the prefix.
struct SpeedTestRates {
    int pieceBytes = 25000; // with 20 ms between pieces: 10 Mbit/s
    int pieceIntervalMs = 20;
};

void addSpeedTestRoutes(LocalHttpServer &server, const QString &prefix, const SpeedTestRates &rates = {});

} // namespace testsupport
