#pragma once

#include <functional>

#include <QImage>
#include <QString>

#include "net/requestoptions.h"

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace xui {

// What an avatar photo download ended with.
struct AvatarPhoto {
    QImage image;              // null unless a picture arrived and decoded
    bool decodeFailed = false; // the body arrived but is no picture Qt will decode
    QString error;             // the network failure or the limit that ended it, in words
};

// The account service's request options with the limits of an image download:
// the 16 MiB size cap and its overall deadline.
net::RequestOptions avatarRequestOptions();

// Downloads an avatar photo through `manager` (the caller's own or a thread's)
// within the size cap and deadline of `options`, and decodes it within Qt's
// image allocation limit, so a URL that pours forever, announces a huge body or
// holds a picture of absurd dimensions fails instead of filling memory.
// `done` runs on the context's thread once, unless the context is gone first.
// The reply belongs to the manager and deletes itself when finished; abort()
// it to give up (done then reports the abort).
QNetworkReply *fetchAvatarImage(QNetworkAccessManager *manager, const QString &url, QObject *context,
                                std::function<void(const AvatarPhoto &photo)> done,
                                const net::RequestOptions &options = avatarRequestOptions());

} // namespace xui
