// URL redaction with a leak oracle. The input shapes a URL around a provider's
// user name and password placed where stream and playlist URLs carry them (the
// two path segments after a section such as /live/, the short live form /U/P/1,
// the "username" and "password" query items, the user information); the rest of
// the path, the query, the host and the letter case come from the input. Neither
// credential may survive logger::redactUrl, nor logger::redactUrlsInText on a
// log line holding the URL.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include "fuzzsupport.h"
#include "logger/logger.h"

namespace {

// Made of letters the input can never produce: see withoutSecretLetters.
const QString kUser = QStringLiteral("ZuserZ");
const QString kPassword = QStringLiteral("ZpassZ");

// The input's text without the letter Z in any form (nor its percent-encoding),
// so that a credential found in the output can only come from where it was put.
QString withoutSecretLetters(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1Char('Z'), QLatin1Char('y'));
    text.replace(QLatin1Char('z'), QLatin1Char('y'));
    static const QRegularExpression encoded(QStringLiteral("%[57][Aa]"));
    text.replace(encoded, QStringLiteral("y"));
    return text;
}

// The path, query or fragment text of the input, kept from spilling into the next part.
QString part(const QByteArray &bytes, const QString &stops)
{
    QString text = withoutSecretLetters(bytes);
    for (const QChar stop : stops)
        text.remove(stop);
    return text;
}

QString withCase(const QString &word, std::uint8_t bits)
{
    QString out = word;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (bits & (1u << (i % 8)))
            out[i] = out.at(i).toUpper();
    }
    return out;
}

void check(const QString &output, const char *what)
{
    if (output.contains(kUser) || output.contains(kPassword)) {
        std::fprintf(stderr, "%s leaked: %s\n", what, qPrintable(output));
        fuzzsupport::fail("a credential survived redaction");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::ensureApplication();
    fuzzsupport::Input input(data, size);
    const std::uint8_t form = input.byte();
    const std::uint8_t caseBits = input.byte();
    static const QStringList sections = {
        QStringLiteral("live"),      QStringLiteral("movie"), QStringLiteral("series"),
        QStringLiteral("timeshift"), QStringLiteral("hls"),   QStringLiteral("playlist"),
    };
    const QString section = withCase(sections.at(input.byte() % sections.size()), caseBits);
    const QString scheme = (form & 0x40) ? QStringLiteral("https") : QStringLiteral("http");
    QString host = part(input.piece(), QStringLiteral("/?#@\\ "));
    if (host.isEmpty())
        host = QStringLiteral("provider.example");
    const QString before = part(input.piece(), QStringLiteral("?#"));
    const QString after = part(input.piece(), QStringLiteral("?#"));
    const QString query = part(input.piece(), QStringLiteral("#"));
    const QString fragment = part(input.rest(), QString());

    QString path;
    switch (form % 3) {
    case 0: // a section followed by the pair, anywhere in the path
        path = QLatin1Char('/') + before + QLatin1Char('/') + section + QLatin1Char('/') + kUser + QLatin1Char('/')
               + kPassword + after;
        break;
    case 1: // the short live form: /U/P/<number>
        path = QLatin1Char('/') + kUser + QLatin1Char('/') + kPassword + QLatin1Char('/') + QString::number(caseBits)
               + ((form & 0x80) ? QStringLiteral(".ts") : QString());
        break;
    default: // no path credentials: only the query and the user information carry them
        path = QLatin1Char('/') + before + after;
        break;
    }
    QString url = scheme + QStringLiteral("://");
    if (form & 0x08)
        url += kUser + QLatin1Char(':') + kPassword + QLatin1Char('@');
    url += host + path;
    if (form & 0x10) {
        url += QLatin1Char('?') + query;
        if (!query.isEmpty())
            url += QLatin1Char('&');
        url += withCase(QStringLiteral("username"), caseBits) + QLatin1Char('=') + kUser + QLatin1Char('&')
               + withCase(QStringLiteral("password"), std::uint8_t(caseBits >> 3)) + QLatin1Char('=') + kPassword;
    } else if (!query.isEmpty()) {
        url += QLatin1Char('?') + query;
    }
    if (form & 0x20)
        url += QLatin1Char('#') + fragment;

    const QUrl parsed(url, QUrl::TolerantMode);
    check(logger::redactUrl(parsed), "redactUrl");
    // In free text a second "scheme://" inside the URL cannot be told from a second
    // URL ("…/x:/" + "/hls/U/P" reads as the URL "x://hls/U/P"): such texts are
    // left out of the text check.
    const QString text = parsed.toString(QUrl::FullyEncoded);
    if (text.count(QStringLiteral("://")) == 1)
        check(
            logger::redactUrlsInText(QStringLiteral("stream open failed url=") + text + QStringLiteral(" status=404")),
            "redactUrlsInText");
    return 0;
}
