#include "player/engine/vlclogtext.h"

#include <cstdio>

#include <QRegularExpression>
#include <QUrl>

#include "logger/logger.h"

namespace player {

namespace {

constexpr int kMessageBufferBytes = 1024;

} // namespace

QString formatVlcLogMessage(const char *format, va_list args)
{
    if (!format)
        return QString();
    char buffer[kMessageBufferBytes];
    buffer[0] = '\0';
    va_list copy;
    va_copy(copy, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(buffer, sizeof buffer, format, copy);
#pragma GCC diagnostic pop
    va_end(copy);
    return QString::fromUtf8(buffer).trimmed();
}

QString redactUrlsInText(const QString &text)
{
    // Pass 1: whole URLs, from the scheme up to white space, a quote or an angle bracket.
    static const QRegularExpression urlPattern(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'`<>]+)"));
    // Pass 2: pieces of URLs without a scheme, such as an item name with its query or a
    // request path; each runs through the same sanitiser under a stand-in host and is
    // replaced only when the sanitiser masked something in it.
    static const QRegularExpression piecePattern(QStringLiteral(R"([^\s"'`<>]*[/?][^\s"'`<>]*)"));
    static const QString standInHost = QStringLiteral("http://redact.invalid");
    static const QString mask = QStringLiteral("***");

    if (!text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('?')))
        return text;

    QString urlsDone;
    qsizetype last = 0;
    auto urls = urlPattern.globalMatch(text);
    while (urls.hasNext()) {
        const QRegularExpressionMatch match = urls.next();
        urlsDone += QStringView(text).mid(last, match.capturedStart() - last);
        urlsDone += logger::redactUrl(QUrl(match.captured(), QUrl::TolerantMode));
        last = match.capturedEnd();
    }
    urlsDone += QStringView(text).mid(last);

    QString result;
    last = 0;
    auto pieces = piecePattern.globalMatch(urlsDone);
    while (pieces.hasNext()) {
        const QRegularExpressionMatch match = pieces.next();
        QString piece = match.captured();
        if (!piece.contains(QStringLiteral("://"))) {
            const QString prefix = piece.startsWith(QLatin1Char('/')) ? standInHost : standInHost + QLatin1Char('/');
            const QString redacted = logger::redactUrl(QUrl(prefix + piece, QUrl::TolerantMode));
            if (redacted.startsWith(prefix) && redacted.count(mask) > piece.count(mask))
                piece = redacted.mid(prefix.size());
        }
        result += QStringView(urlsDone).mid(last, match.capturedStart() - last);
        result += piece;
        last = match.capturedEnd();
    }
    result += QStringView(urlsDone).mid(last);
    return result;
}

} // namespace player
