#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// What a client needs to reach a running demo service, as the service writes it to
// its connection file: one JSON object,
//
//   {
//     "format": 1,
//     "account_service": "http://127.0.0.1:<port>",      base URL, no trailing "/"
//     "keys": { "k1": "<base64 of the 32-byte Ed25519 public key>" },
//     "email": "<demo account>", "password": "<its password>",
//     "provider": "http://127.0.0.1:<port>",              the providers' server
//     "pid": <the service's process id>,
//     "m3u_public_id": "<public id>", "m3u_guide": "<URL>"  the M3U playlist and its guide
//   }
//
// A program reaches the account service by giving "account_service" to
// ApiClient::Config::endpoints.fallbackBaseUrl and "keys" (decoded) to
// ApiClient::Config::keyRing. The key pair is made when the service starts; the
// file holds only the public half. The two "m3u_" fields may be absent (a file of an
// older service): the demo program then stores no guide for the M3U playlist.
struct DemoConnection {
    static constexpr int kFormat = 1;

    QString accountServiceUrl;
    QHash<QString, QByteArray> keyRing;
    QString email;
    QString password;
    QString providerUrl;
    qint64 pid = 0;
    QString m3uPublicId;
    QString m3uGuideUrl;

    QJsonObject toJson() const;
    // Empty, with the reason in *error, when the object is not a connection of this format.
    static std::optional<DemoConnection> fromJson(const QJsonObject &object, QString *error = nullptr);

    // Written whole or not at all, readable by its owner only.
    bool write(const QString &path, QString *error = nullptr) const;
    static std::optional<DemoConnection> read(const QString &path, QString *error = nullptr);
};

} // namespace testsupport
