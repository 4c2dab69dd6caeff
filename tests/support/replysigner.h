#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>

namespace testsupport {

// The ways a reply signature can be wrong, for tests of the client's judgement.
enum class SignatureFault {
    None,             // a valid signature
    Missing,          // no "X-Body-Signature" header at all
    Blank,            // the header holds blanks only
    TwoParts,         // header and payload only
    FourParts,        // one extra part
    HeaderNotObject,  // the header part decodes to a JSON array
    BadAlgorithm,     // "alg" "Ed25519"
    UnknownKey,       // "kid" "k2" (correctly signed all the same)
    MissingKid,       // no "kid"
    ShortSignature,   // 63 signature bytes
    LongSignature,    // 65 signature bytes
    WrongKey,         // signed with another key pair
    PayloadNotObject, // a validly signed payload that is a JSON array
    BodyMismatch,     // signed over the body plus a line feed
    PaddedHash,       // "bh" written with "=" padding
};

// The signed times relative to now, in seconds.
struct SignatureTimes {
    qint64 issuedOffsetSecs = 0;
    qint64 expiresOffsetSecs = 300;
    bool withTimes = true; // false: no "iat" and no "exp"
};

// An Ed25519 key pair made at run time with libsodium, and the service's reply
// signature ("X-Body-Signature": base64url header.payload.signature) made with it.
class ReplySigner {
public:
    ReplySigner();
    // The signer of a key pair kept from an earlier run (secretKey()); empty when
    // the bytes are not a secret key of this kind.
    static std::optional<ReplySigner> fromSecretKey(const QByteArray &secretKey);

    QByteArray publicKey() const { return m_publicKey; }
    // The whole secret key (it holds the public half too), for a service that keeps
    // its key pair between runs.
    QByteArray secretKey() const { return m_secretKey; }
    // The key ring a client needs to trust this signer: "k1" -> public key.
    QHash<QString, QByteArray> keyRing() const;

    // The header value for body, or empty for SignatureFault::Missing.
    QByteArray sign(const QByteArray &body, SignatureFault fault = SignatureFault::None,
                    const SignatureTimes &times = {}) const;
    // A header value from raw header and payload JSON texts, signed with this key.
    QByteArray signParts(const QByteArray &headerJson, const QByteArray &payloadJson) const;
    // base64url of the SHA-256 of body, without padding.
    static QByteArray bodyHash(const QByteArray &body);

private:
    QByteArray detached(const QByteArray &message, const QByteArray &secretKey) const;

    QByteArray m_publicKey;
    QByteArray m_secretKey;
};

} // namespace testsupport
