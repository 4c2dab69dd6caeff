#pragma once

// A body of a few megabytes served with and without an announced length and
// compressed, for the tests that check it is handed over at its own size.

#include <QByteArray>
#include <QString>
#include <QTest>

#include "support/localhttpserver.h"

namespace largebody {

inline void addRows()
{
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("with length") << false << false;
    QTest::newRow("chunked") << true << false;
    QTest::newRow("gzip") << false << true;
}

// Routes the row's body at "/large" and answers the body.
inline QByteArray route(testsupport::LocalHttpServer &server)
{
    QFETCH(bool, chunked);
    QFETCH(bool, gzip);
    QByteArray body;
    for (int i = 0; body.size() < 3 * 1024 * 1024 + 77; ++i)
        body += QByteArray::number(i) + ',';
    testsupport::HttpResponse response = testsupport::HttpResponse::text(body);
    response.chunked = chunked;
    response.gzip = gzip;
    server.route("GET", QStringLiteral("/large"), response);
    return body;
}

} // namespace largebody
