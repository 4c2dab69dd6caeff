/*
 * Checks the signature that comes with a reply of the account service and reports a verdict;
 * acting on it is left to the caller. The value has three base64url parts joined by dots: a JSON
 * header, a JSON payload and an Ed25519 signature over the first two. The public overloads pick
 * the key ring and trace the outcome, while check() takes the value apart, verifies it and then
 * ties it to the body through a hash in the payload. Trust and freshness are separate results, so
 * a reply can be genuine and stale.
 */
#include "account/apiclient.h"

#include <sodium.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>

#include "account/replyvalues.h"
#include "logger/logger.h"
#include "net/scrambledtext.h"

namespace {

// The public half of the key with which the account service signs its replies.
constexpr unsigned char kServiceKey[] = {0xbe, 0xef, 0x29, 0x60, 0x3e, 0x72, 0xdd, 0x4f, 0x8d, 0xdd, 0xac,
                                         0xc7, 0x60, 0xb3, 0x94, 0xf6, 0x57, 0xa4, 0xa0, 0xdb, 0xcf, 0xf7,
                                         0xce, 0xa0, 0xa5, 0xd6, 0x99, 0xac, 0x39, 0x13, 0x9c, 0x75};
constexpr qint64 kClockToleranceSecs = 300;

using Trust = ApiClient::SignatureTrust;

// sodium_init() gives 0 on the first call, 1 when the library is already set up and -1 on failure,
// hence the test for >= 0. The static runs it once, so a failure holds for the rest of the
// process.
bool cryptoReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Lenient base64url: every character outside the alphabet (padding included) is
// skipped, so a part always decodes to something.
QByteArray decodePart(const QByteArray &part)
{
    QByteArray clean;
    clean.reserve(part.size());
    for (char c : part) {
        // The standard alphabet's "+" and "/" are dropped too, not mapped to "-" and "_": "ab+c"
        // decodes as "abc".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            clean.append(c);
    }
    return QByteArray::fromBase64(clean, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

const char *trustName(Trust trust)
{
    switch (trust) {
    case Trust::Ok: return "ok";
    case Trust::MissingSignature: return "missing_signature";
    case Trust::Malformed: return "malformed";
    case Trust::UnknownKey: return "unknown_key";
    case Trust::BadAlgorithm: return "bad_algorithm";
    case Trust::BadSignature: return "bad_signature";
    case Trust::BodyMismatch: return "body_mismatch";
    }
    // Reached just for a value outside the enumerators; without a default label, a compiler can
    // warn when a new one has no name here.
    return "?";
}

// The first failing test decides the verdict, so the order matters: format, algorithm and key come
// before the signature, and the payload is not read until the signature holds.
ApiClient::SignatureResult check(const QByteArray &value, const QByteArray &body,
                                 const QHash<QString, QByteArray> &keyRing)
{
    ApiClient::SignatureResult result;
    auto fail = [&result](Trust trust) {
        result.trust = trust;
        // Age is judged only for a verified reply, so a failure counts as fresh and trust has to
        // be looked at first.
        result.fresh = true;
        return result;
    };
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return fail(Trust::MissingSignature);
    if (!cryptoReady()) {
        qCCritical(logger::lcSystem).noquote() << QStringLiteral("crypto init failed");
        // Without the library nothing can be verified; the caller sees the same verdict as for a
        // wrong signature, and only the log tells them apart.
        return fail(Trust::BadSignature);
    }
    // split() keeps empty pieces: "a.b" stops here with two parts, "a..b" has three and goes on.
    const QList<QByteArray> parts = trimmed.split('.');
    if (parts.size() != 3)
        return fail(Trust::Malformed);
    const QJsonDocument header = QJsonDocument::fromJson(decodePart(parts.at(0)));
    if (!header.isObject())
        return fail(Trust::Malformed);
    // The algorithm is fixed, so the header cannot choose another; a missing or non-text "alg"
    // reads as empty and fails too.
    if (header.object().value(QLatin1String("alg")).toString() != QLatin1String("EdDSA"))
        return fail(Trust::BadAlgorithm);
    const QString kid = header.object().value(QLatin1String("kid")).toString();
    const auto key = keyRing.constFind(kid);
    if (kid.isEmpty() || key == keyRing.constEnd())
        return fail(Trust::UnknownKey);
    const QByteArray signature = decodePart(parts.at(2));
    // The verify call takes bare pointers for signature and key and reads a fixed number of bytes
    // from each, so both sizes must be checked before it.
    if (signature.size() != crypto_sign_BYTES)
        return fail(Trust::Malformed);
    if (key->size() != crypto_sign_PUBLICKEYBYTES)
        return fail(Trust::BadSignature);
    // The signature covers the encoded parts as received, dot included; decoding and encoding them
    // again could give other bytes.
    const QByteArray signingText = parts.at(0) + '.' + parts.at(1);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                    reinterpret_cast<const unsigned char *>(signingText.constData()),
                                    static_cast<unsigned long long>(signingText.size()),
                                    reinterpret_cast<const unsigned char *>(key->constData()))
        != 0)
        return fail(Trust::BadSignature);
    const QJsonDocument payload = QJsonDocument::fromJson(decodePart(parts.at(1)));
    if (!payload.isObject())
        return fail(Trust::Malformed);
    // Compared as text, so the payload must use the same spelling: 32 hash bytes make 43
    // characters without padding. A missing "bh" reads as empty and cannot match.
    const QByteArray bodyHash = QCryptographicHash::hash(body, QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    if (payload.object().value(QLatin1String("bh")).toString().toUtf8() != bodyHash)
        return fail(Trust::BodyMismatch);

    result.trust = Trust::Ok;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // A time that is not a number, or lies outside the 64-bit range, reads as missing.
    const auto seconds = [&payload](const char *name) {
        return accountreply::truncatedInt64Or(payload.object().value(QLatin1String(name)), 0);
    };
    const qint64 iat = seconds("iat");
    const qint64 exp = seconds("exp");
    // The tolerance goes on the side of the current time, so that no signed time
    // near the ends of the range can overflow.
    result.fresh = exp <= 0 || (iat <= now + kClockToleranceSecs && now - kClockToleranceSecs <= exp);
    return result;
}

} // namespace

// Maps the header's "kid" to a public key, so "k1" is the one id that the overload without a ring
// accepts.
QHash<QString, QByteArray> ApiClient::serviceKeyRing()
{
    return {{QStringLiteral("k1"), net::unscramble(kServiceKey)}};
}

ApiClient::SignatureResult ApiClient::verifyResponseSignature(const QByteArray &value, const QByteArray &body)
{
    return verifyResponseSignature(value, body, serviceKeyRing());
}

ApiClient::SignatureResult ApiClient::verifyResponseSignature(const QByteArray &value, const QByteArray &body,
                                                              const QHash<QString, QByteArray> &keyRing)
{
    const SignatureResult result = check(value, body, keyRing);
    if (logger::backendTraceEnabled()) {
        qCDebug(logger::lcSystem).noquote()
            << QStringLiteral("response signature trust=%1 freshness=%2")
                   .arg(QLatin1String(trustName(result.trust)),
                        result.fresh ? QStringLiteral("fresh") : QStringLiteral("stale"));
    }
    return result;
}
