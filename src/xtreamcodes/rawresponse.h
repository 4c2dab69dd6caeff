#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

namespace xtreamcodes {

// A finished download with status 200, as the fetcher hands it on.
struct RawResponse {
    QByteArray body;
    int size = 0; // body length in bytes
    QUrl url;     // the URL given to fetch, not the one reached after redirects
    int status = 0;
    QHash<QString, QString> headers; // the last value of a name wins
    qint64 elapsedMs = 0;            // from sending to the end of the reply
};

} // namespace xtreamcodes
