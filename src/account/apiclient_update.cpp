/*
 * Asks the account service for the current app version and answers with one of two signals,
 * appVersionFetched or appVersionFailed. The reply passes through three stages: the general check
 * of the request's outcome, a lenient parse that replaces missing or mistyped fields with
 * defaults, and a strict validation. The parse reports no errors itself, so validation is what
 * keeps a defaulted field from passing as a usable update.
 */
#include "account/apiclient.h"

#include <cmath>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkReply>
#include <QRegularExpression>

#include "account/replyvalues.h"
#include "logger/logger.h"

namespace {

constexpr int kVersionTimeoutMs = 10000;

// A number (rounded) or a text holding a decimal integer; true reads as 1, anything
// else as 0.
qint64 integerValue(const QJsonValue &value)
{
    if (value.isDouble()) {
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The range test has to
        // precede the cast, since converting a double that does not fit is undefined.
        const double number = std::round(value.toDouble());
        // 2^63 itself is out of range; every double below it converts exactly.
        if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
            return 0;
        return static_cast<qint64>(number);
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok, 10);
        return ok ? number : 0;
    }
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return 0;
}

// Unlike integerValue, this converts nothing: the text "true" or the number 1 gives the fallback.
bool boolOr(const QJsonValue &value, bool fallback)
{
    return value.isBool() ? value.toBool() : fallback;
}

// A missing or mistyped text becomes empty and a bad size 0. Of the flags, "enabled" defaults to
// true, "force" and "browser_download" to false.
ApiClient::AppUpdate parseAppUpdate(const QJsonObject &data)
{
    ApiClient::AppUpdate update;
    auto text = [&data](const char *key) { return data.value(QLatin1String(key)).toString(); };
    update.platform = text("platform");
    update.enabled = boolOr(data.value(QLatin1String("enabled")), true);
    update.latest = text("latest");
    update.force = boolOr(data.value(QLatin1String("force")), false);
    update.url = text("url");
    update.size_bytes = integerValue(data.value(QLatin1String("size_bytes")));
    // Normalised here because the validation pattern accepts lower-case hex only.
    update.sha256 = text("sha256").trimmed().toLower();
    update.browser_download = boolOr(data.value(QLatin1String("browser_download")), false);
    const QJsonArray args = data.value(QLatin1String("install_args")).toArray();
    for (const QJsonValue &arg : args) {
        // Entries that are not text are left out, so the later ones move up: ["/a", 5, "/b"]
        // yields two arguments.
        if (arg.isString())
            update.install_args.append(arg.toString());
    }
    update.released_at = text("released_at");
    update.notes = text("notes");
    return update;
}

// An update opened in the browser needs just a version and an address; otherwise size and digest
// are required as well.
bool isValidUpdate(const ApiClient::AppUpdate &update)
{
    // Exactly three numeric fields: "1.2.3" passes, "1.2" and "v1.2.3" do not.
    static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{64}$"));
    if (!version.match(update.latest).hasMatch())
        return false;
    if (!update.url.startsWith(QLatin1String("https://"), Qt::CaseSensitive))
        return false;
    if (update.browser_download)
        return true;
    // integerValue gives 0 for a missing or unreadable size, which fails here.
    return update.size_bytes >= 1 && digest.match(update.sha256).hasMatch();
}

} // namespace

void ApiClient::fetchAppVersion()
{
    // Makes the type known to Qt by name, which queued signal delivery needs; the static
    // initialiser runs it once, on the first call.
    static const bool registered = [] {
        qRegisterMetaType<ApiClient::AppUpdate>("ApiClient::AppUpdate");
        return true;
    }();
    Q_UNUSED(registered);

    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("update check requesting version info");
    QNetworkReply *reply = send("GET", QStringLiteral("/v1/app/version"), "app.version", kVersionTimeoutMs, false);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        const QByteArray body = readBody(reply);
        const ReplyOutcome outcome = evaluateReply(reply, body);
        if (!outcome.ok) {
            qCDebug(logger::lcUpdate).noquote() << QStringLiteral("update check failed (ignored) code=\"%1\"")
                                                       .arg(accountreply::codeOrDash(outcome.error));
            emit appVersionFailed(outcome.error);
            return;
        }
        const AppUpdate update = parseAppUpdate(replyData(body));
        if (!isValidUpdate(update)) {
            qCWarning(logger::lcUpdate).noquote()
                << QStringLiteral("update check payload failed validation, ignoring latest=%1 size=%2")
                       .arg(update.latest)
                       .arg(update.size_bytes);
            // The request itself succeeded, so there is no error from evaluateReply to pass on;
            // this one is built by hand, with a fixed code and no HTTP status.
            Error error;
            error.kind = Error::Kind::ClientError;
            error.fromBackend = true;
            error.httpStatus = 0;
            error.code = QStringLiteral("update_payload_invalid");
            error.message = tr("Update payload failed validation.");
            emit appVersionFailed(error);
            return;
        }
        qCInfo(logger::lcUpdate).noquote()
            << QStringLiteral("update check latest=%1 force=%2 size=%3")
                   .arg(update.latest, update.force ? QStringLiteral("true") : QStringLiteral("false"))
                   .arg(update.size_bytes);
        emit appVersionFetched(update);
    });
}
