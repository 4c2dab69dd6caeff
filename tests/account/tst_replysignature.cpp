/*
 * Checks the two answers ApiClient::verifyResponseSignature gives about a signed reply: a trust
 * verdict and a fresh flag. A ReplySigner makes the signature value for a fixed JSON body, either
 * with one chosen fault or from a hand-written header and payload, and the verifier then gets that
 * value, the body and the signer's key ring. Data functions supply the rows for the test of the
 * same name, so a new case is mostly a new row. The last test leaves the ring out of the call and
 * expects the signer's key to be refused.
 */
#include <QTest>

#include "account/apiclient.h"
#include "support/replysigner.h"
#include "support/testenvironment.h"

using testsupport::ReplySigner;
using testsupport::SignatureFault;
using testsupport::SignatureTimes;
using Trust = ApiClient::SignatureTrust;

Q_DECLARE_METATYPE(SignatureFault)
Q_DECLARE_METATYPE(Trust)

class TestReplySignature : public QObject {
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void orderOfChecks_data();
    void orderOfChecks();
    void freshness_data();
    void freshness();
    void timesAtTheEdgesOfTheRange_data();
    void timesAtTheEdgesOfTheRange();
    void serviceKeyRejectsOtherSigners();

private:
    testsupport::TestEnvironment m_env;
    ReplySigner m_signer;
    // The signed payload carries a hash of the body, not the body itself, so signing and checking
    // must use exactly the same bytes.
    const QByteArray m_body = QByteArrayLiteral("{\"data\":{\"playlists\":[]}}");
};

void TestReplySignature::outcomes_data()
{
    QTest::addColumn<SignatureFault>("fault");
    QTest::addColumn<Trust>("trust");

    QTest::newRow("valid") << SignatureFault::None << Trust::Ok;
    QTest::newRow("absent") << SignatureFault::Missing << Trust::MissingSignature;
    QTest::newRow("blanks only") << SignatureFault::Blank << Trust::MissingSignature;
    QTest::newRow("two parts") << SignatureFault::TwoParts << Trust::Malformed;
    QTest::newRow("four parts") << SignatureFault::FourParts << Trust::Malformed;
    QTest::newRow("header is an array") << SignatureFault::HeaderNotObject << Trust::Malformed;
    // An Ed25519 signature is 64 bytes long, so this row and the next are the nearest wrong
    // lengths on either side.
    QTest::newRow("63-byte signature") << SignatureFault::ShortSignature << Trust::Malformed;
    QTest::newRow("65-byte signature") << SignatureFault::LongSignature << Trust::Malformed;
    QTest::newRow("signed payload not an object") << SignatureFault::PayloadNotObject << Trust::Malformed;
    QTest::newRow("kid k2") << SignatureFault::UnknownKey << Trust::UnknownKey;
    // A header without a kid gets the same verdict as one with an unfamiliar kid, not Malformed.
    QTest::newRow("no kid") << SignatureFault::MissingKid << Trust::UnknownKey;
    QTest::newRow("alg Ed25519") << SignatureFault::BadAlgorithm << Trust::BadAlgorithm;
    QTest::newRow("another key pair") << SignatureFault::WrongKey << Trust::BadSignature;
    QTest::newRow("body plus line feed") << SignatureFault::BodyMismatch << Trust::BodyMismatch;
    QTest::newRow("padded body hash") << SignatureFault::PaddedHash << Trust::BodyMismatch;
}

void TestReplySignature::outcomes()
{
    QFETCH(SignatureFault, fault);
    QFETCH(Trust, trust);
    const QByteArray value = m_signer.sign(m_body, fault);
    const ApiClient::SignatureResult result = ApiClient::verifyResponseSignature(value, m_body, m_signer.keyRing());
    QCOMPARE(result.trust, trust);
    // A refused signature still reports fresh, so a caller that reads fresh alone would not notice
    // the refusal.
    if (trust != Trust::Ok)
        QVERIFY(result.fresh);
    // Blanks around the value change nothing.
    if (!value.trimmed().isEmpty()) {
        // The padding is tried on refused values too, since it must not turn one verdict into
        // another. Empty values are left out because padding them just makes another blank value.
        const auto padded = ApiClient::verifyResponseSignature(" \t" + value + "\r\n ", m_body, m_signer.keyRing());
        QCOMPARE(padded.trust, trust);
    }
}

// The first two rows carry two faults at once, so the verdict shows which check comes first: alg,
// then kid, then the signature's length. The third row has the short signature alone and proves
// that it is a fault by itself.
void TestReplySignature::orderOfChecks_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("shortSignature");
    QTest::addColumn<Trust>("trust");

    QTest::newRow("wrong alg beats unknown kid")
        << QByteArray(R"({"alg":"eddsa","kid":"k9"})") << false << Trust::BadAlgorithm;
    QTest::newRow("unknown kid beats short signature")
        << QByteArray(R"({"alg":"EdDSA","kid":"k2"})") << true << Trust::UnknownKey;
    QTest::newRow("short signature with k1") << QByteArray(R"({"alg":"EdDSA","kid":"k1"})") << true << Trust::Malformed;
    QTest::newRow("non-text alg") << QByteArray(R"({"alg":1,"kid":"k1"})") << false << Trust::BadAlgorithm;
}

void TestReplySignature::orderOfChecks()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, shortSignature);
    QFETCH(Trust, trust);
    const QByteArray payload = "{\"bh\":\"" + ReplySigner::bodyHash(m_body) + "\"}";
    QByteArray value = m_signer.signParts(header, payload);
    if (shortSignature) {
        const qsizetype dot = value.lastIndexOf('.');
        // The byte is dropped from the decoded signature, not from its text, so the part stays
        // well-formed and is wrong in length alone: 63 bytes encode to exactly 84 characters, with
        // no padding sign.
        QByteArray signature = QByteArray::fromBase64(value.mid(dot + 1), QByteArray::Base64UrlEncoding);
        signature.chop(1);
        value = value.left(dot + 1) + signature.toBase64(QByteArray::Base64UrlEncoding);
    }
    QCOMPARE(ApiClient::verifyResponseSignature(value, m_body, m_signer.keyRing()).trust, trust);
}

// The times are offsets in seconds from now. The rows stand on both sides of a tolerance of about
// five minutes: an expiry 299 s ago still passes, one 301 s ago does not.
void TestReplySignature::freshness_data()
{
    QTest::addColumn<qint64>("issued");
    QTest::addColumn<qint64>("expires");
    QTest::addColumn<bool>("withTimes");
    QTest::addColumn<bool>("fresh");

    QTest::newRow("current") << qint64(0) << qint64(300) << true << true;
    QTest::newRow("no times") << qint64(0) << qint64(0) << false << true;
    QTest::newRow("expired 299 s ago") << qint64(-900) << qint64(-299) << true << true;
    QTest::newRow("expired 301 s ago") << qint64(-900) << qint64(-301) << true << false;
    QTest::newRow("issued 299 s ahead") << qint64(299) << qint64(900) << true << true;
    // An issue time ahead comes nearer while the test runs, so this row stands further beyond the
    // tolerance than the expiry row, whose age can just grow.
    QTest::newRow("issued 310 s ahead") << qint64(310) << qint64(900) << true << false;
}

void TestReplySignature::freshness()
{
    QFETCH(qint64, issued);
    QFETCH(qint64, expires);
    QFETCH(bool, withTimes);
    QFETCH(bool, fresh);
    SignatureTimes times;
    times.issuedOffsetSecs = issued;
    times.expiresOffsetSecs = expires;
    times.withTimes = withTimes;
    const QByteArray value = m_signer.sign(m_body, SignatureFault::None, times);
    const auto result = ApiClient::verifyResponseSignature(value, m_body, m_signer.keyRing());
    // Stale times leave the trust verdict at Ok, so callers have to look at both fields.
    QCOMPARE(result.trust, Trust::Ok);
    QCOMPARE(result.fresh, fresh);
}

// Signed times far outside any clock: a number beyond the 64-bit range reads as
// missing, and no time near the ends of the range overflows the tolerance.
void TestReplySignature::timesAtTheEdgesOfTheRange_data()
{
    QTest::addColumn<QByteArray>("issued");
    QTest::addColumn<QByteArray>("expires");
    QTest::addColumn<bool>("fresh");

    const QByteArray soon = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 600);
    const QByteArray past = QByteArray::number(QDateTime::currentSecsSinceEpoch() - 600);
    QTest::newRow("iat 1e300") << QByteArray("1e300") << soon << true;
    QTest::newRow("iat -1e300") << QByteArray("-1e300") << soon << true;
    // An unreadable iat drops out alone: the exp beside it is still judged and makes the reply
    // stale.
    QTest::newRow("iat 1e300, expired") << QByteArray("1e300") << past << false;
    QTest::newRow("exp 1e300") << QByteArray("0") << QByteArray("1e300") << true;
    QTest::newRow("exp -1e300") << QByteArray("0") << QByteArray("-1e300") << true;
    QTest::newRow("iat -2^63") << QByteArray("-9223372036854775808") << soon << true;
    // 9.2e18 is below 2^63, about 9.223e18, so unlike 1e300 it counts as a real issue time, far in
    // the future.
    QTest::newRow("iat near the highest") << QByteArray("9.2e18") << soon << false;
    QTest::newRow("exp near the highest") << QByteArray("0") << QByteArray("9.2e18") << true;
    // This is 2^63 - 1024, the highest double below 2^63. The next row is the first value past the
    // range.
    QTest::newRow("exp just below 2^63") << past << QByteArray("9223372036854774784") << true;
    QTest::newRow("exp 2^63") << past << QByteArray("9223372036854775808") << true;
}

void TestReplySignature::timesAtTheEdgesOfTheRange()
{
    QFETCH(QByteArray, issued);
    QFETCH(QByteArray, expires);
    QFETCH(bool, fresh);
    // The numbers go into the JSON as written, because the offsets that sign() takes cannot
    // express a value such as 1e300.
    const QByteArray payload =
        "{\"bh\":\"" + ReplySigner::bodyHash(m_body) + "\",\"iat\":" + issued + ",\"exp\":" + expires + "}";
    const QByteArray value = m_signer.signParts(QByteArray(R"({"alg":"EdDSA","kid":"k1"})"), payload);
    const auto result = ApiClient::verifyResponseSignature(value, m_body, m_signer.keyRing());
    QCOMPARE(result.trust, Trust::Ok);
    QCOMPARE(result.fresh, fresh);
}

void TestReplySignature::serviceKeyRejectsOtherSigners()
{
    const QHash<QString, QByteArray> ring = ApiClient::serviceKeyRing();
    QCOMPARE(ring.size(), 1);
    QCOMPARE(ring.value(QStringLiteral("k1")).size(), 32);
    const QByteArray value = m_signer.sign(m_body);
    // BadSignature rather than UnknownKey shows that k1 was found and the check got as far as the
    // signature itself.
    QCOMPARE(ApiClient::verifyResponseSignature(value, m_body).trust, Trust::BadSignature);
}

QTEST_GUILESS_MAIN(TestReplySignature)
#include "tst_replysignature.moc"
