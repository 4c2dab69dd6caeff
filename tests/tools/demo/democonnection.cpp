/*
 * Turns the details of a running demo service into a JSON file and back, so that another process
 * can connect to it. Writing goes through toJson and replaces the target file as a whole; read
 * parses the file and hands the object to fromJson, which does the checking. A connection comes
 * back only if the format, addresses and keys all pass. Otherwise the caller gets nullopt and, if
 * it passed an error string, the reason.
 */
#include "tools/demo/democonnection.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

namespace testsupport {

namespace {

// Exact length of a decoded key; in padded base64 that is 44 characters.
constexpr int kPublicKeyBytes = 32;

// Returns false so that write can report and leave in one statement; error may be null.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool isHttpUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("http") && !url.host().isEmpty();
}

} // namespace

QJsonObject DemoConnection::toJson() const
{
    QJsonObject keys;
    for (auto it = keyRing.constBegin(); it != keyRing.constEnd(); ++it)
        keys.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    return QJsonObject{{QStringLiteral("format"), kFormat},
                       {QStringLiteral("account_service"), accountServiceUrl},
                       {QStringLiteral("keys"), keys},
                       {QStringLiteral("email"), email},
                       {QStringLiteral("password"), password},
                       {QStringLiteral("provider"), providerUrl},
                       {QStringLiteral("pid"), pid},
                       {QStringLiteral("m3u_public_id"), m3uPublicId},
                       {QStringLiteral("m3u_guide"), m3uGuideUrl}};
}

std::optional<DemoConnection> DemoConnection::fromJson(const QJsonObject &object, QString *error)
{
    // A missing or non-numeric format reads as 0. Checked first, so no field of a different layout
    // is interpreted.
    if (object.value(QStringLiteral("format")).toInt() != kFormat) {
        fail(error, QStringLiteral("not a demo connection of format %1").arg(kFormat));
        return std::nullopt;
    }
    DemoConnection connection;
    connection.accountServiceUrl = object.value(QStringLiteral("account_service")).toString();
    connection.email = object.value(QStringLiteral("email")).toString();
    connection.password = object.value(QStringLiteral("password")).toString();
    connection.providerUrl = object.value(QStringLiteral("provider")).toString();
    connection.pid = object.value(QStringLiteral("pid")).toInteger();
    connection.m3uPublicId = object.value(QStringLiteral("m3u_public_id")).toString();
    connection.m3uGuideUrl = object.value(QStringLiteral("m3u_guide")).toString();
    // The guide is optional: a missing value reads as an empty string and passes, while the two
    // service addresses below are required.
    if (!connection.m3uGuideUrl.isEmpty() && !isHttpUrl(connection.m3uGuideUrl)) {
        fail(error, QStringLiteral("the M3U guide address is not an http address"));
        return std::nullopt;
    }
    if (!isHttpUrl(connection.accountServiceUrl) || !isHttpUrl(connection.providerUrl)) {
        fail(error, QStringLiteral("the service addresses are missing"));
        return std::nullopt;
    }
    const QJsonObject keys = object.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        // Without the abort option Qt skips illegal characters, and a damaged key could still
        // decode to something.
        const auto decoded =
            QByteArray::fromBase64Encoding(it.value().toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.size() != kPublicKeyBytes) {
            fail(error, QStringLiteral("the key \"%1\" is not a public key").arg(it.key()));
            return std::nullopt;
        }
        connection.keyRing.insert(it.key(), decoded.decoded);
    }
    // Also catches a missing "keys" object, for which the loop above never runs.
    if (connection.keyRing.isEmpty()) {
        fail(error, QStringLiteral("no public key"));
        return std::nullopt;
    }
    return connection;
}

bool DemoConnection::write(const QString &path, QString *error) const
{
    // The data goes to a temporary file that commit renames over path, so a failed write leaves
    // the old file intact. Commit also reports earlier write errors.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    // Restricted before any content is written, because the JSON holds the password.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented));
    if (!file.commit())
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

std::optional<DemoConnection> DemoConnection::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    // Broken JSON gives a null document, so this one test refuses it as well as a top-level array.
    if (!document.isObject()) {
        fail(error, QStringLiteral("%1 is not JSON: %2").arg(path, parse.errorString()));
        return std::nullopt;
    }
    return fromJson(document.object(), error);
}

} // namespace testsupport
