// The decoder of the account service's signed replies ("X-Body-Signature"), on
// any header value and body. Half of the inputs are signed for real with a key
// made at start-up, so the payload's reading (body hash, times) is reached too:
// a reply signed by the key and naming it is never refused as badly signed.

#include <cstddef>
#include <cstdint>

#include <sodium.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include "account/apiclient.h"
#include "fuzzsupport.h"

namespace {

struct KeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};

const KeyPair &keyPair()
{
    static const KeyPair pair = [] {
        if (sodium_init() < 0)
            fuzzsupport::fail("libsodium did not start");
        KeyPair made;
        made.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
        made.secretKey.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char *>(made.publicKey.data()),
                            reinterpret_cast<unsigned char *>(made.secretKey.data()));
        return made;
    }();
    return pair;
}

QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray sign(const QByteArray &text)
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(text.constData()),
                         static_cast<unsigned long long>(text.size()),
                         reinterpret_cast<const unsigned char *>(keyPair().secretKey.constData()));
    return signature;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::ensureApplication();
    const QHash<QString, QByteArray> keyRing{{QStringLiteral("k1"), keyPair().publicKey}};
    fuzzsupport::Input input(data, size);
    const bool signedForReal = input.byte() & 1;
    using Trust = ApiClient::SignatureTrust;
    if (!signedForReal) {
        // The header value as it came, then the body.
        const QByteArray value = input.piece();
        const QByteArray body = input.rest();
        (void)ApiClient::verifyResponseSignature(value, body, keyRing);
        return 0;
    }
    // Header JSON, payload JSON and body, the first two signed with the key.
    const QByteArray header = input.piece();
    const QByteArray payload = input.piece();
    const QByteArray body = input.rest();
    const QByteArray signingText = base64Url(header) + '.' + base64Url(payload);
    const QByteArray value = signingText + '.' + base64Url(sign(signingText));
    const ApiClient::SignatureResult result = ApiClient::verifyResponseSignature(value, body, keyRing);
    // Only a header naming "k1" reaches the check, and "k1" made the signature.
    if (result.trust == Trust::BadSignature)
        fuzzsupport::fail("a reply signed by the key named in it refused as badly signed");
    return 0;
}
