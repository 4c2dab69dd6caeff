/*
 * Turns raw values into text for people: sizes, durations, failure messages, joined fragments and
 * text with credentials masked. For a failed request, the reply overload of networkErrorMessage()
 * extracts the HTTP status, Qt's error code and the transfer time-out and passes them to the value
 * overload. There a status of 400 or more decides the sentence; otherwise the error code does, and
 * several codes borrow the sentence of the matching status. The messages are translated in the
 * "human" context, while size units and durations are not.
 */
#include "util/human.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QRegularExpression>

namespace human {

// Units step by 1024 although the labels read KB, MB and GB. The checks run from small to large,
// so each one only needs an upper bound: 1023 gives "1023 B", 1536 gives "1.5 KB".
QString bytes(qint64 n)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (n <= 0)
        return QStringLiteral("0 B");
    if (n < kKiB)
        return QStringLiteral("%1 B").arg(n);
    if (n < kMiB)
        return QStringLiteral("%1 KB").arg(double(n) / double(kKiB), 0, 'f', 1);
    if (n < kGiB)
        return QStringLiteral("%1 MB").arg(double(n) / double(kMiB), 0, 'f', 1);
    // The largest unit, so there is no upper bound; it gets two decimals, because a tenth of a GB
    // is over 100 MB. 1610612736 bytes gives "1.50 GB".
    return QStringLiteral("%1 GB").arg(double(n) / double(kGiB), 0, 'f', 2);
}

QString duration(qint64 seconds)
{
    // A negative duration shows as "00:00:00".
    const qint64 s = qMax<qint64>(0, seconds);
    // For 3725 seconds: 3725 / 3600 = 1 hour, (3725 - 3600) / 60 = 2 minutes, 3725 % 60 = 5
    // seconds, so "01:02:05". Hours do not roll over into days, and the width of 2 is a minimum:
    // 360000 seconds gives "100:00:00".
    const qint64 hours = s / 3600;
    const qint64 minutes = (s - hours * 3600) / 60;
    const qint64 secs = s % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

// Masks the values of username and password query parameters and leaves the rest of the text as it
// is. "?username=ann&type=x" becomes "?username=●●●●●&type=x". Credentials in other places, such
// as a URL's path or its user:password@ part, do not match.
QString redactCredentials(const QString &text)
{
    // Group 1 is the delimiter, group 2 the name in its original case, group 3 the value. The
    // value stops at an ampersand, white space or a double quote, so a URL inside a sentence or a
    // quoted string does not swallow the text after it. The ampersand stays unconsumed, which lets
    // the next parameter match from it. Static, so the pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral("([?&])(username|password)=([^&\\s\"]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString copy = text;
    // Five marks whatever the length of the value, so the mask does not show how long it was.
    copy.replace(pattern, QStringLiteral("\\1\\2=\u25CF\u25CF\u25CF\u25CF\u25CF"));
    return copy;
}

// Codes with a sentence of their own return from the switch; the rest fall through to the range
// checks below it. A new code needs only a new case.
QString httpStatusMessage(int status)
{
    switch (status) {
    case 400:
        return QCoreApplication::translate("human",
                                           "Bad request format (HTTP 400). The server didn't understand the request.");
    case 401:
        return QCoreApplication::translate("human",
                                           "Authentication failed (HTTP 401). Check your username and password.");
    case 402:
        return QCoreApplication::translate("human", "Payment required (HTTP 402). Your subscription may be inactive.");
    case 403:
        return QCoreApplication::translate(
            "human", "Access denied (HTTP 403). Your account may be expired or your IP may be blocked.");
    // This sentence and those for 406 and 410 speak of a playlist, so they suit only requests that
    // fetch one. networkErrorMessage() can return them for any reply it is given.
    case 404: return QCoreApplication::translate("human", "The playlist URL was not found on the server (HTTP 404).");
    case 405: return QCoreApplication::translate("human", "The server doesn't allow this method (HTTP 405).");
    case 406:
        return QCoreApplication::translate("human",
                                           "The server can't return the playlist in a usable format (HTTP 406).");
    case 407: return QCoreApplication::translate("human", "Proxy authentication required (HTTP 407).");
    case 408: return QCoreApplication::translate("human", "The server timed out waiting for the request (HTTP 408).");
    case 409: return QCoreApplication::translate("human", "Request conflicts with the server's state (HTTP 409).");
    case 410:
        return QCoreApplication::translate("human", "The playlist is permanently gone from the server (HTTP 410).");
    case 411: return QCoreApplication::translate("human", "The server requires a content length (HTTP 411).");
    case 412: return QCoreApplication::translate("human", "A precondition failed (HTTP 412).");
    case 413: return QCoreApplication::translate("human", "Request is too large (HTTP 413).");
    case 414: return QCoreApplication::translate("human", "Request URL is too long (HTTP 414).");
    case 415: return QCoreApplication::translate("human", "Unsupported content type (HTTP 415).");
    case 416: return QCoreApplication::translate("human", "Requested range can't be satisfied (HTTP 416).");
    case 417:
        return QCoreApplication::translate("human", "The server couldn't meet the request's expectations (HTTP 417).");
    case 421: return QCoreApplication::translate("human", "The request was sent to the wrong server (HTTP 421).");
    case 422:
        return QCoreApplication::translate("human",
                                           "The server understood the request but can't process it (HTTP 422).");
    case 423: return QCoreApplication::translate("human", "The resource is locked (HTTP 423).");
    case 425: return QCoreApplication::translate("human", "The server won't process an early request (HTTP 425).");
    case 426: return QCoreApplication::translate("human", "The server requires an upgraded protocol (HTTP 426).");
    case 428: return QCoreApplication::translate("human", "The server requires a precondition (HTTP 428).");
    case 429: return QCoreApplication::translate("human", "Too many requests. Wait a moment and try again (HTTP 429).");
    case 431: return QCoreApplication::translate("human", "Request headers are too large (HTTP 431).");
    case 451: return QCoreApplication::translate("human", "The content is legally unavailable (HTTP 451).");
    case 500:
        return QCoreApplication::translate(
            "human", "The server crashed while processing the request (HTTP 500). Try again later.");
    case 501: return QCoreApplication::translate("human", "The server doesn't support this operation (HTTP 501).");
    case 502:
        return QCoreApplication::translate("human",
                                           "Bad gateway. The server got a bad response from upstream (HTTP 502).");
    case 503:
        return QCoreApplication::translate("human",
                                           "The server is temporarily unavailable (HTTP 503). Try again later.");
    case 504: return QCoreApplication::translate("human", "Gateway timed out (HTTP 504). Try again later.");
    case 505: return QCoreApplication::translate("human", "HTTP version not supported by the server (HTTP 505).");
    case 506: return QCoreApplication::translate("human", "The server has a variant negotiation loop (HTTP 506).");
    case 507: return QCoreApplication::translate("human", "The server is out of storage (HTTP 507).");
    case 508: return QCoreApplication::translate("human", "The server detected a request loop (HTTP 508).");
    case 510: return QCoreApplication::translate("human", "The server requires further request extensions (HTTP 510).");
    case 511: return QCoreApplication::translate("human", "Network authentication required (HTTP 511).");
    default: break;
    }
    // Client errors without a case above, such as 418.
    if (status >= 400 && status <= 499)
        return QCoreApplication::translate("human", "The server rejected the request (HTTP %1).").arg(status);
    // Has no upper limit, so a nonstandard code such as 520 or 600 also reads as a server error.
    if (status >= 500)
        return QCoreApplication::translate("human", "Server error (HTTP %1). Try again later.").arg(status);
    // Left for codes below 400, such as 302. networkErrorMessage() does not pass those on, so only
    // a direct caller gets this text.
    return QCoreApplication::translate("human", "Unexpected HTTP response: %1").arg(status);
}

namespace {

// A transfer time-out fires after that long without a byte; the sentence names
// the time that passed, rounded up to whole seconds.
QString timedOutMessage(int transferTimeoutMs)
{
    // Qt uses 0 for a request without a transfer time-out, so there is no time to name.
    if (transferTimeoutMs <= 0)
        return QCoreApplication::translate("human", "Download timed out. The server stopped responding.");
    // Integer division after adding 999 rounds up: 1000 gives 1999 / 1000 = 1, and 1500 gives 2499
    // / 1000 = 2.
    const int seconds = (transferTimeoutMs + 999) / 1000;
    // Without a loaded translation %n only inserts the number, so the English singular needs its
    // own sentence.
    if (seconds == 1)
        return QCoreApplication::translate("human", "Download timed out. The server didn't respond within 1 second.");
    // The count goes to translate() instead of arg(), which lets a translation choose its plural
    // form.
    return QCoreApplication::translate("human", "Download timed out. The server didn't respond within %n seconds.",
                                       nullptr, seconds);
}

} // namespace

// Only reads the reply, so it must be called before the reply is deleted. A null reply gets the
// general message.
QString networkErrorMessage(const QNetworkReply *reply)
{
    if (!reply)
        return QCoreApplication::translate("human", "Network request failed.");
    // The attribute is invalid when no HTTP response arrived, for example after a refused
    // connection. The 0 passed then is below 400, so the error code decides.
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return networkErrorMessage(statusAttr.isValid() ? statusAttr.toInt() : 0, reply->error(),
                               reply->request().transferTimeout());
}

QString networkErrorMessage(int status, QNetworkReply::NetworkError error, int transferTimeoutMs)
{
    // Checked before the error code because Qt folds many statuses into one code. A 429 arrives as
    // UnknownContentError, which alone would give only "An unknown network error occurred."
    if (status >= 400)
        return httpStatusMessage(status);

    switch (error) {
    // Reached when a caller reports a failure although Qt finished the request without one, for
    // instance over the content of a 200 response.
    case QNetworkReply::NoError:
        return QCoreApplication::translate("human", "The server returned an unexpected response.");
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("human",
                                           "The server refused the connection. It may be down or blocking your IP.");
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("human",
                                           "The server closed the connection before the response was complete.");
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("human",
                                           "Couldn't find the server. The URL may be wrong or you may be offline.");
    case QNetworkReply::TimeoutError:
    // Qt aborts a transfer whose time-out expires and reports it as cancelled, so both codes share
    // the message. A deliberate abort() gives the same code; callers that abort on purpose must
    // tell it apart before asking for a message.
    case QNetworkReply::OperationCanceledError: return timedOutMessage(transferTimeoutMs);
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate(
            "human", "Secure (HTTPS) connection failed. The certificate may be invalid or expired.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QCoreApplication::translate("human", "Your network connection is failing.");
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QCoreApplication::translate("human", "Background network requests are not allowed.");
    case QNetworkReply::TooManyRedirectsError:
        return QCoreApplication::translate("human", "The server redirected too many times.");
    case QNetworkReply::InsecureRedirectError:
        return QCoreApplication::translate("human", "The server redirected from HTTPS to HTTP, which is not allowed.");
    // A reply with a status of 400 or more has already returned, so these remain for failures
    // without such a status.
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::UnknownServerError:
        return QCoreApplication::translate("human", "An unknown network error occurred.");
    // One hint covers the proxy failures, as the user's remedy is the same. A reply that carries
    // status 407 has already returned its own sentence.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QCoreApplication::translate("human", "Proxy server error. Check your proxy settings.");
    // Here and in the cases like it below, the code stands for a known HTTP status, so the text
    // comes from the same table. With status 0 the user still reads the 403 sentence.
    case QNetworkReply::ContentAccessDenied: return httpStatusMessage(403);
    case QNetworkReply::ContentOperationNotPermittedError:
        return QCoreApplication::translate("human", "The requested operation isn't permitted on this content.");
    case QNetworkReply::ContentNotFoundError: return httpStatusMessage(404);
    case QNetworkReply::AuthenticationRequiredError: return httpStatusMessage(401);
    case QNetworkReply::ContentReSendError:
        return QCoreApplication::translate("human",
                                           "The server asked us to resend the request, which can't be done safely.");
    case QNetworkReply::ContentConflictError: return httpStatusMessage(409);
    case QNetworkReply::ContentGoneError: return httpStatusMessage(410);
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
        return QCoreApplication::translate("human", "Protocol error. The server's response is malformed.");
    case QNetworkReply::InternalServerError: return httpStatusMessage(500);
    case QNetworkReply::OperationNotImplementedError: return httpStatusMessage(501);
    case QNetworkReply::ServiceUnavailableError: return httpStatusMessage(503);
    // Catches codes without a case, including those a newer Qt may add.
    default: break;
    }
    return QCoreApplication::translate("human", "Network request failed.");
}

// Trims each text and drops the ones left empty, so no separator ends up doubled, leading or
// trailing: " a ", "", "b" with ", " gives "a, b". The separator is used untrimmed. If nothing is
// kept, the result is empty.
QString joinNonEmpty(const QStringList &texts, const QString &separator)
{
    QStringList kept;
    kept.reserve(texts.size());
    for (const QString &text : texts) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept.join(separator);
}

} // namespace human
