/*
 * Checks which name, label, time-out, user agent and size limits each request kind gets, how
 * stored settings change them, and how the result lands on a QNetworkRequest. Most tests are
 * table-driven: a _data slot fills rows, and the slot of the same name runs once per row and
 * compares what optionsForKind() returns. The tests share the QSettings store, which is emptied
 * before each run, so a test stores its settings first and asks for options afterwards. The last
 * test takes options one step further, onto real request objects, without sending anything.
 */
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>

#include "logger/logger.h"
#include "net/httpclient.h"
#include "net/replyguard.h"
#include "net/requestoptions.h"
#include "kindoptions.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "support/testenvironment.h"

using net::RequestKind;

// Request kinds, their options and the choice of user agent and time-out.
class TestRequestOptions : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

    static QString fixedAgent() { return QStringLiteral("Ombrix Player (ombrixplayer.com)"); }
    static QString appAgent() { return QStringLiteral("Ombrix Player/4.2.0 (linux; desktop)"); }

    // Sets no agent for images, so a row for that kind still has to fall back to the default
    // although the playlist has settings of its own.
    static void saveOwnAgentsAndTimeouts(const QString &id)
    {
        settings::ConnectionSettings c;
        c.uaXtream = QStringLiteral("Own-Xtream");
        // The trailing space is deliberate: the row "epg own kept untrimmed" expects it back
        // unchanged.
        c.uaEpg = QStringLiteral("Own-Epg ");
        c.uaPlayer = QStringLiteral("Own-Player");
        c.timeoutXtream = 3;
        c.timeoutEpg = 45;
        settings::saveConnection(id, c);
    }

private slots:
    // Runs once, before the first init(). The format has to be set before a QSettings is
    // default-constructed, since existing objects keep theirs. The trace switch is written and
    // read here because init() clears the whole store, this key included.
    void initTestCase()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        {
            QSettings s;
            s.setValue(QStringLiteral("diagnostics/backend_trace"), true);
        }
        QVERIFY(logger::backendTraceEnabled());
    }

    // Qt Test calls this before every test function and every data row, so a time-out or agent
    // stored by one row cannot decide the outcome of the next.
    void init()
    {
        QSettings s;
        s.clear();
        s.sync();
    }

    void kindDefaults_data()
    {
        QTest::addColumn<RequestKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("skipVerify");
        QTest::addColumn<bool>("appAgentDefault");
        QTest::addColumn<qint64>("maxBody");
        QTest::addColumn<qint64>("maxInflated");
        // 64 bits wide because 2048 * mib is 2147483648, one more than a 32-bit int holds. It also
        // gives the products the qint64 type that the columns demand, which is why the plain zeros
        // are written as qint64(0).
        const qint64 mib = 1024 * 1024;
        QTest::newRow("app") << RequestKind::App << "app"
                             << "net.app" << 30000 << false << true << 16 * mib << qint64(0);
        QTest::newRow("api") << RequestKind::Api << "api"
                             << "net.xtream" << 20000 << true << false << 512 * mib << qint64(0);
        // The one kind with a limit on inflated data: 512 MiB as received, but up to 2048 MiB once
        // unpacked.
        QTest::newRow("epg") << RequestKind::Epg << "epg"
                             << "net.epg" << 20000 << true << false << 512 * mib << 2048 * mib;
        QTest::newRow("images") << RequestKind::Images << "images"
                                << "net.images" << 10000 << true << false << 16 * mib << qint64(0);
        // Zero stands for no limit here: no time-out and no body cap. applyingOptions() shows that
        // such a cap is left off the request altogether.
        QTest::newRow("player") << RequestKind::Player << "player"
                                << "net.player" << 0 << false << false << qint64(0) << qint64(0);
    }
    void kindDefaults()
    {
        QFETCH(RequestKind, kind);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, timeoutMs);
        QFETCH(bool, skipVerify);
        QFETCH(bool, appAgentDefault);
        QFETCH(qint64, maxBody);
        QFETCH(qint64, maxInflated);
        QCOMPARE(net::requestKindName(kind), name);
        QCOMPARE(net::defaultTimeoutMs(kind), timeoutMs);
        QCOMPARE(net::defaultUserAgent(kind), appAgentDefault ? appAgent() : fixedAgent());

        // An empty playlist id means no playlist settings can apply, so these are the pure
        // defaults of the kind.
        const net::RequestOptions o = optionsForKind(kind, QString());
        QCOMPARE(o.kind, kind);
        QCOMPARE(QLatin1String(o.label), label);
        QCOMPARE(o.timeoutMs, timeoutMs);
        QCOMPARE(o.redirectPolicy, int(QNetworkRequest::NoLessSafeRedirectPolicy));
        QCOMPARE(o.skipPeerVerification, skipVerify);
        QCOMPARE(o.userAgent, net::defaultUserAgent(kind));
        QCOMPARE(o.maxBodyBytes, maxBody);
        QCOMPARE(o.maxInflatedBytes, maxInflated);
        // Compares two truth values: the player must have no positive deadline, and the other
        // kinds must have one.
        QCOMPARE(o.deadlineMs > 0, kind != RequestKind::Player);
    }

    // A value outside the enumeration falls back to the App defaults in each lookup. The store is
    // empty at this point, so playlist "p1" adds no time-out of its own and the result stays
    // 30000.
    void outOfRangeKindIsApp()
    {
        const auto seven = static_cast<RequestKind>(7);
        QCOMPARE(net::requestKindName(seven), QStringLiteral("app"));
        QCOMPARE(net::defaultTimeoutMs(seven), 30000);
        QCOMPARE(net::defaultUserAgent(seven), appAgent());
        QCOMPARE(net::playlistTimeoutMs(seven, QStringLiteral("p1")), 30000);
    }

    void identity()
    {
        QCOMPARE(net::appUserAgent(), appAgent());
        QCOMPARE(QLatin1String(net::appVersion()), QLatin1String("4.2.0"));
        QCOMPARE(QLatin1String(net::platformName()), QLatin1String("linux"));
        QCOMPARE(QLatin1String(net::deviceType()), QLatin1String("desktop"));
    }

    // Which user agent wins: forced (account-wide) over the playlist's own over the default.
    void userAgentChoice_data()
    {
        QTest::addColumn<RequestKind>("kind");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("source");
        const QString p = QStringLiteral("p1");
        QTest::newRow("api own") << RequestKind::Api << p << false << "Own-Xtream"
                                 << "user-override";
        QTest::newRow("epg own kept untrimmed") << RequestKind::Epg << p << false << "Own-Epg "
                                                << "user-override";
        QTest::newRow("images without own") << RequestKind::Images << p << false << fixedAgent() << "default";
        QTest::newRow("player own") << RequestKind::Player << p << false << "Own-Player"
                                    << "user-override";
        QTest::newRow("api no playlist") << RequestKind::Api << QString() << false << fixedAgent() << "default";
        QTest::newRow("epg forced over own") << RequestKind::Epg << p << true << "Forced-epg"
                                             << "forced";
        QTest::newRow("images forced") << RequestKind::Images << p << true << "Forced-images"
                                       << "forced";
        QTest::newRow("api forced, no playlist") << RequestKind::Api << QString() << true << "Forced-api"
                                                 << "forced";
        // The empty source tells the test not to register a log message for this row.
        QTest::newRow("app ignores forced") << RequestKind::App << p << true << appAgent() << QString();
        // The id contains a slash, which QSettings treats as a group separator. The agents saved
        // for "p1" must not be picked up through it.
        QTest::newRow("bad id gives default")
            << RequestKind::Api << QStringLiteral("p1/x") << false << fixedAgent() << "default";
    }
    void userAgentChoice()
    {
        QFETCH(RequestKind, kind);
        QFETCH(QString, playlist);
        QFETCH(bool, forced);
        QFETCH(QString, agent);
        QFETCH(QString, source);
        // Saved for every row, even those with an empty or bad id, so a default result there shows
        // that the settings of "p1" did not leak in.
        saveOwnAgentsAndTimeouts(QStringLiteral("p1"));
        if (forced) {
            prefs::storeForcedUserAgents(QStringLiteral("Forced-api"), QStringLiteral("Forced-epg"),
                                         QStringLiteral("Forced-images"), QStringLiteral("Forced-player"));
            // Written straight to the store because storeForcedUserAgents() takes no agent for
            // App. With a value present, the row "app ignores forced" shows that it is passed over
            // rather than merely absent.
            QSettings().setValue(QStringLiteral("ombrix/forced_ua/app"), QStringLiteral("Forced-app"));
        }
        if (!source.isEmpty()) {
            // "none" replaces an empty id only when the default wins: "api no playlist" expects
            // playlist=none, while "api forced, no playlist" expects nothing after playlist=.
            const QString shown =
                playlist.isEmpty() && source == QLatin1String("default") ? QStringLiteral("none") : playlist;
            // Must come before the call that logs. Qt Test fails the test if the announced message
            // never arrives, so this checks the exact text, including the chosen source.
            QTest::ignoreMessage(
                QtDebugMsg, qPrintable(QStringLiteral("user-agent resolved kind=%1 playlist=%2 source=%3 value=\"%4\"")
                                           .arg(net::requestKindName(kind), shown, source, agent)));
        }
        QCOMPARE(optionsForKind(kind, playlist).userAgent, agent);
    }

    void playlistTimeouts_data()
    {
        QTest::addColumn<RequestKind>("kind");
        QTest::addColumn<QVariant>("stored"); // raw value of the kind's key; invalid: absent
        QTest::addColumn<int>("timeoutMs");
        // Stored values are seconds and options hold milliseconds, so 45 becomes 45000. Zero,
        // negative and non-numeric values give the default of the kind, 20000 here.
        QTest::newRow("epg 45 s") << RequestKind::Epg << QVariant(45) << 45000;
        QTest::newRow("epg zero") << RequestKind::Epg << QVariant(0) << 20000;
        QTest::newRow("epg negative") << RequestKind::Epg << QVariant(-5) << 20000;
        QTest::newRow("epg not a number") << RequestKind::Epg << QVariant(QStringLiteral("soon")) << 20000;
        QTest::newRow("images absent") << RequestKind::Images << QVariant() << 10000;
        QTest::newRow("api 3 s") << RequestKind::Api << QVariant(3) << 3000;
        // 3000000 s would be 3000000000 ms, beyond the int maximum of 2147483647, so the result
        // stops at that maximum instead of wrapping to a negative number.
        QTest::newRow("api huge clamps") << RequestKind::Api << QVariant(3000000) << std::numeric_limits<int>::max();
        QTest::newRow("player never") << RequestKind::Player << QVariant(60) << 0;
    }
    void playlistTimeouts()
    {
        QFETCH(RequestKind, kind);
        QFETCH(QVariant, stored);
        QFETCH(int, timeoutMs);
        const QString id = QStringLiteral("p1");
        const char *name = kind == RequestKind::Api      ? "timeout_xtream"
                           : kind == RequestKind::Epg    ? "timeout_epg"
                           : kind == RequestKind::Images ? "timeout_images"
                                                         : "timeout_player";
        // Writes the raw key rather than going through ConnectionSettings, whose fields could not
        // carry text such as "soon". An invalid variant leaves the key absent.
        if (stored.isValid())
            QSettings().setValue(settings::connectionKey(id, QLatin1String(name)), stored);
        QCOMPARE(optionsForKind(kind, id).timeoutMs, timeoutMs);
        // The value stored for "p1" must not affect a request made without a playlist.
        QCOMPARE(optionsForKind(kind, QString()).timeoutMs, net::defaultTimeoutMs(kind));
    }

    void applyingOptions()
    {
        net::RequestOptions o = net::xtreamRequestOptions(QString());
        o.timeoutMs = 20000;
        QNetworkRequest own(QUrl(QStringLiteral("http://127.0.0.1/")));
        own.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Caller/1"));
        // The request is changed in place and also returned, so both objects are checked. A user
        // agent the caller has already set survives; the one in the options does not replace it.
        const QNetworkRequest copy = net::applyRequestOptions(own, o);
        QCOMPARE(own.header(QNetworkRequest::UserAgentHeader).toString(), QStringLiteral("Caller/1"));
        QCOMPARE(copy.header(QNetworkRequest::UserAgentHeader).toString(), QStringLiteral("Caller/1"));
        QCOMPARE(own.transferTimeout(), 20000);
        QCOMPARE(own.sslConfiguration().peerVerifyMode(), QSslSocket::VerifyNone);
        QCOMPARE(own.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                 int(QNetworkRequest::NoLessSafeRedirectPolicy));
        QCOMPARE(own.attribute(net::kMaxBodyBytesAttribute).toLongLong(), net::kApiMaxBodyBytes);
        QCOMPARE(own.attribute(net::kDeadlineMsAttribute).toLongLong(), net::kApiDeadlineMs);
        QCOMPARE(own.attribute(net::kMinBytesPerSecondAttribute).toLongLong(), net::kApiMinBytesPerSecond);
        QCOMPARE(own.attribute(net::kRateWindowMsAttribute).toLongLong(), net::kApiRateWindowMs);
        // Compared as a QVariant, because an unset attribute would also read as false through
        // toBool().
        QCOMPARE(own.attribute(QNetworkRequest::Http2AllowedAttribute), QVariant(false));

        // A fresh request carries no user agent, so here the one from the options is applied.
        const QNetworkRequest player =
            net::makeRequest(QUrl(QStringLiteral("http://127.0.0.1/")), net::playerRequestOptions(QString()));
        QCOMPARE(player.header(QNetworkRequest::UserAgentHeader).toString(), fixedAgent());
        QCOMPARE(player.transferTimeout(), 0);
        QVERIFY(player.sslConfiguration().peerVerifyMode() != QSslSocket::VerifyNone);
        // A limit of zero leaves the attribute unset instead of storing 0, so a reader can tell
        // "no limit" from a limit of nothing.
        QVERIFY(!player.attribute(net::kMaxBodyBytesAttribute).isValid());
        QVERIFY(!player.attribute(net::kMinBytesPerSecondAttribute).isValid());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestRequestOptions)
#include "tst_requestoptions.moc"
