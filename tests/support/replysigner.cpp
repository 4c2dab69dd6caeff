/*
 * Signs reply bodies with Ed25519 in a compact three-part form: header, payload and signature,
 * each in base64url and joined by dots. The payload carries a hash of the body, so the signature
 * covers the body through it. sign() builds the parts in order and bends one of them when a fault
 * is asked for; keyRing() gives the public key that checks the result.
 */
#include "support/replysigner.h"

#include <sodium.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

namespace {

QByteArray b64(const QByteArray &data)
{
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

void initSodium()
{
    // The static runs the initialisation once, however many signers are made. A library that was
    // already initialised returns 1, which counts as ready too.
    static const bool ready = sodium_init() >= 0;
    Q_ASSERT(ready);
    Q_UNUSED(ready);
}

} // namespace

ReplySigner::ReplySigner()
{
    initSodium();
    m_publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    m_secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(m_publicKey.data()),
                        reinterpret_cast<unsigned char *>(m_secretKey.data()));
}

std::optional<ReplySigner> ReplySigner::fromSecretKey(const QByteArray &secretKey)
{
    // The size is checked first because libsodium reads a fixed number of bytes from the pointer,
    // whatever the array holds.
    if (secretKey.size() != qsizetype(crypto_sign_SECRETKEYBYTES))
        return std::nullopt;
    // The constructor makes a random pair; both halves are replaced below, so the public key
    // matches the given secret one.
    ReplySigner signer;
    signer.m_secretKey = secretKey;
    signer.m_publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char *>(signer.m_publicKey.data()),
                                 reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signer;
}

QHash<QString, QByteArray> ReplySigner::keyRing() const
{
    // The id has to match the "kid" that sign() writes, or a lookup by id would not find the key.
    return {{QStringLiteral("k1"), m_publicKey}};
}

QByteArray ReplySigner::bodyHash(const QByteArray &body)
{
    return b64(QCryptographicHash::hash(body, QCryptographicHash::Sha256));
}

QByteArray ReplySigner::detached(const QByteArray &message, const QByteArray &secretKey) const
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signature;
}

QByteArray ReplySigner::signParts(const QByteArray &headerJson, const QByteArray &payloadJson) const
{
    // The signature is made over the encoded text with its dot, not over the raw JSON, so a
    // checker can use the received characters as they are. The caller's JSON goes in unchanged,
    // valid or not.
    const QByteArray signingText = b64(headerJson) + '.' + b64(payloadJson);
    return signingText + '.' + b64(detached(signingText, m_secretKey));
}

QByteArray ReplySigner::sign(const QByteArray &body, SignatureFault fault, const SignatureTimes &times) const
{
    // These two faults need no parts at all, so they return before any signing.
    switch (fault) {
    case SignatureFault::Missing: return {};
    case SignatureFault::Blank: return QByteArrayLiteral("   ");
    default: break;
    }

    QJsonObject header{{QStringLiteral("alg"), QStringLiteral("EdDSA")}, {QStringLiteral("kid"), QStringLiteral("k1")}};
    if (fault == SignatureFault::BadAlgorithm)
        header.insert(QStringLiteral("alg"), QStringLiteral("Ed25519"));
    if (fault == SignatureFault::UnknownKey)
        header.insert(QStringLiteral("kid"), QStringLiteral("k2"));
    if (fault == SignatureFault::MissingKid)
        header.remove(QStringLiteral("kid"));
    // Header and payload faults are put in before signing, so the signature still fits the altered
    // text and a checker has to notice the fault itself.
    QByteArray headerJson = QJsonDocument(header).toJson(QJsonDocument::Compact);
    if (fault == SignatureFault::HeaderNotObject)
        headerJson = QByteArrayLiteral("[\"EdDSA\",\"k1\"]");

    // One added newline changes the hash, while the caller still holds the body without it.
    QByteArray hash = bodyHash(fault == SignatureFault::BodyMismatch ? body + '\n' : body);
    // The 32 hash bytes give 43 characters without padding and 44 with the closing "=", so the
    // same hash is spelled differently.
    if (fault == SignatureFault::PaddedHash)
        hash = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toBase64(QByteArray::Base64UrlEncoding);
    QJsonObject payload{{QStringLiteral("bh"), QString::fromLatin1(hash)}};
    if (times.withTimes) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Offsets count from now in seconds, so a negative expiry offset gives a reply that has
        // already expired.
        payload.insert(QStringLiteral("iat"), double(now + times.issuedOffsetSecs));
        payload.insert(QStringLiteral("exp"), double(now + times.expiresOffsetSecs));
    }
    QByteArray payloadJson = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    if (fault == SignatureFault::PayloadNotObject)
        payloadJson = QByteArrayLiteral("[1,2,3]");

    const QByteArray signingText = b64(headerJson) + '.' + b64(payloadJson);
    QByteArray signature;
    // A fresh pair signs the same text while the header still names k1, so the signature has the
    // right form but fails against the key in keyRing().
    if (fault == SignatureFault::WrongKey) {
        QByteArray otherPublic(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
        QByteArray otherSecret(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(otherPublic.data()),
                            reinterpret_cast<unsigned char *>(otherSecret.data()));
        signature = detached(signingText, otherSecret);
    } else {
        signature = detached(signingText, m_secretKey);
    }
    // An Ed25519 signature has 64 bytes; these two faults make it 63 or 65 before encoding.
    if (fault == SignatureFault::ShortSignature)
        signature.chop(1);
    if (fault == SignatureFault::LongSignature)
        signature.append('\0');

    // The number of parts is changed last, around a text and signature that are otherwise in
    // order.
    switch (fault) {
    case SignatureFault::TwoParts: return signingText;
    case SignatureFault::FourParts: return signingText + '.' + b64(signature) + '.' + b64(signature);
    default: return signingText + '.' + b64(signature);
    }
}

} // namespace testsupport
