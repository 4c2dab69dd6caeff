/*
 * Checks what happens between opening a playlist on the dashboard and the page's playlistOpened
 * signal, or the refusal shown in its place. Before each test a fresh account service, a provider
 * panel double and a window with the page are started; the test then sets the panel's answer or
 * fault, adds and lists a playlist, and calls openPlaylist(). Answers to dialogs are queued
 * beforehand, because some of them appear while openPlaylist() is still running. The signal
 * carries the playlist, a flag for the Xtream kind and the account information, and the tests read
 * these three by position. Request counts on the panel show whether the provider was asked.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "session/offlinemode.h"
#include "session/playlistsession.h"
#include "dashboardfixture.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/dashboard/playlisturl.h"
#include "settings/playlistsettings.h"
#include "storage/playlistdb.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/waitbounds.h"
#include "support/xtreampaneldouble.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"

using testsupport::named;

using testsupport::LayerAnswers;
using testsupport::PanelFault;
using testsupport::XtreamPanelDouble;

namespace {

// Builds the user_info part of an account answer. A field whose argument is null, or empty for the
// message, is left out of the object rather than sent blank, so a row can test an answer without
// that key. auth is a QJsonValue because rows send it both as the number 1 and as the string "1".
QJsonObject userInfo(const QJsonValue &auth, const QString &status, const QString &message, const QJsonValue &expiry)
{
    QJsonObject user{{QStringLiteral("username"), QStringLiteral("panel_user")}, {QStringLiteral("auth"), auth}};
    // Tests isNull(), not isEmpty(): the "no status" row passes QString() and gets no status key,
    // while an empty but non-null string would still be sent.
    if (!status.isNull())
        user.insert(QStringLiteral("status"), status);
    if (!message.isEmpty())
        user.insert(QStringLiteral("message"), message);
    // A default-constructed QJsonValue is JSON null, which is how the rows say "no expiry date".
    if (!expiry.isNull())
        user.insert(QStringLiteral("exp_date"), expiry);
    return user;
}

} // namespace

class TestDashboardOpen : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    dashboardtest::Service m_service;
    // Created anew in init(), so the request counts a test compares start from zero.
    std::unique_ptr<XtreamPanelDouble> m_panel;
    std::unique_ptr<QWidget> m_window;
    // Not owned here. cleanup() clears it straight after the window is destroyed, and init() sets
    // it again for the next test.
    DashboardPage *m_page = nullptr;

    // One playlist of the account; listed, so that its card shows.
    int addAndList(const QString &url, const QJsonObject &more = QJsonObject())
    {
        const int id = m_service.add(QStringLiteral("Panel"), url, more).value(QStringLiteral("id")).toInt();
        // The spy has to exist before the request is made, or it could miss the answer it counts.
        QSignalSpy listed(m_service.client(), &ApiClient::playlistsListed);
        m_service.client()->listPlaylists();
        // QTRY_COMPARE leaves its function with a bare return on failure, which does not compile
        // in a function returning int. The lambda called on the spot gives it a void function;
        // after a timeout the failure is recorded and the id is still returned.
        [&listed] { QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 1, testsupport::workWaitMs()); }();
        return id;
    }

    int addPanelPlaylist() { return addAndList(m_panel->playlistUrl().toString()); }

    void setAccount(const QJsonObject &user)
    {
        // Starts from the panel's complete answer and replaces just user_info, so the rest of the
        // account answer stays as the panel would send it. Call it before openPlaylist(), which
        // triggers the account request.
        QJsonObject answer =
            XtreamPanelDouble::makeAccount(m_panel->username(), m_panel->password(), m_panel->host(), m_panel->port());
        answer.insert(QStringLiteral("user_info"), user);
        m_panel->setAccount(answer);
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can record only argument types known to the meta-type system, and the tests
        // read the third argument of playlistOpened back as this type.
        qRegisterMetaType<xtreamcodes::GeneralInformation>();
        theme::applyTheme(QStringLiteral("light"));
        // With instant animations the tests can check visible state directly, and the time
        // measured around a check holds no animation.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        // The order matters: the page is built on the service's client, and the panel must be
        // listening before a test asks it for a playlist address with its host and port.
        QVERIFY(m_service.start());
        m_panel = std::make_unique<XtreamPanelDouble>();
        QVERIFY(m_panel->listen());
        m_window = dashboardtest::makeWindow(QSize(1180, 760));
        m_page = dashboardtest::addPage(m_window.get(), m_service.client());
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first, since its page still uses the client of the service stopped
        // further down. Offline mode belongs to the whole process, so it is switched off here or
        // the next test would start offline.
        m_window.reset();
        m_page = nullptr;
        m_panel.reset();
        m_service.stop();
        app::OfflineMode::instance()->setActive(false);
    }

    // Each row pairs a user_info object with the dialog it must lead to. The rows cover the order
    // of the decisions as well as the wording: auth is judged before the status, and an unknown
    // status is refused, not let through.
    void accountAnswers_data()
    {
        QTest::addColumn<QJsonObject>("user");
        QTest::addColumn<QString>("title"); // empty: the playlist opens
        QTest::addColumn<QString>("body");
        const QString renew = QStringLiteral("Renew with your provider, then come back and try again.");
        QTest::newRow("active") << userInfo(1, QStringLiteral("Active"), QString(), QJsonValue()) << QString()
                                << QString();
        // Status matching has to ignore case and surrounding blanks, and auth may arrive as text:
        // "  active " with "1" opens just as "Active" with 1 does.
        QTest::newRow("active, lower case with blanks")
            << userInfo(QStringLiteral("1"), QStringLiteral("  active "), QString(), QJsonValue()) << QString()
            << QString();
        // auth 0 outweighs the status: although the account says "Active", the credentials are
        // reported as rejected.
        QTest::newRow("active without auth")
            << userInfo(0, QStringLiteral("Active"), QString(), QJsonValue()) << QStringLiteral("Credentials rejected")
            << QStringLiteral("The provider rejected this playlist's username and password.\n\nOpen the playlist's "
                              "edit menu and double-check the credentials, or contact your provider if you believe "
                              "they should still work.");
        QTest::newRow("expired, no date") << userInfo(1, QStringLiteral("Expired"), QString(), QJsonValue())
                                          << QStringLiteral("Subscription expired") << renew;
        // The provider's message is added after a blank line and must appear character for
        // character, so its tags and ampersand are neither rendered nor escaped.
        QTest::newRow("expired, message")
            << userInfo(1, QStringLiteral("expired"), QStringLiteral("Pay <b>now</b> & save"), QJsonValue())
            << QStringLiteral("Subscription expired")
            << renew + QStringLiteral("\n\nProvider message: Pay <b>now</b> & save");
        QTest::newRow("banned") << userInfo(1, QStringLiteral("Banned"), QString(), QJsonValue())
                                << QStringLiteral("Account banned")
                                << QStringLiteral("The provider has permanently banned this account.\n\nContact your "
                                                  "provider to find out why. We can't open the playlist while the "
                                                  "account is in this state.");
        QTest::newRow("disabled") << userInfo(1, QStringLiteral("DISABLED"), QString(), QJsonValue())
                                  << QStringLiteral("Account disabled")
                                  << QStringLiteral("The provider has temporarily disabled this account.\n\nThis "
                                                    "usually clears once the provider re-enables it. Try again later, "
                                                    "or contact them if it persists.");
        // An unrecognised status is quoted in the text. The next row sends none, and there the
        // sentence must do without the quoted part.
        QTest::newRow("other status") << userInfo(1, QStringLiteral("Trial ended"), QString(), QJsonValue())
                                      << QStringLiteral("Account not active")
                                      << QStringLiteral("The provider returned an unexpected status (\"Trial ended\") "
                                                        "for this account, so we can't open the playlist right now.");
        QTest::newRow("no status") << userInfo(1, QString(), QString(), QJsonValue())
                                   << QStringLiteral("Account not active")
                                   << QStringLiteral("The provider returned an unexpected status for this account, so "
                                                     "we can't open the playlist right now.");
    }

    void accountAnswers()
    {
        QFETCH(QJsonObject, user);
        QFETCH(QString, title);
        QFETCH(QString, body);
        setAccount(user);
        const int id = addPanelPlaylist();
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        LayerAnswers answers;
        dashboardtest::Shown shown;
        // Queued before the playlist is opened. The step copies title and text while the dialog
        // exists, then accepts it; on rows that open, the step stays unused and presented()
        // remains 0.
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        m_page->openPlaylist(id);
        // Checked right after the call returns, without waiting: the card must be busy from the
        // start of the check.
        QVERIFY(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
        if (title.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, testsupport::workWaitMs());
            // The second argument says the playlist opens as the Xtream kind; the third holds the
            // account answer, so the window need not ask the provider again.
            QCOMPARE(opened.first().at(1).toBool(), true);
            const auto info = opened.first().at(2).value<xtreamcodes::GeneralInformation>();
            QCOMPARE(info.user_info.username, std::optional<QString>(QStringLiteral("panel_user")));
            QCOMPARE(answers.presented(), 0);
        } else {
            // Waits on the title the queued step fills in, since the dialog comes only after the
            // panel has answered. The text was copied by the same step and can be compared at
            // once.
            QTRY_COMPARE_WITH_TIMEOUT(shown.title, title, testsupport::workWaitMs());
            QCOMPARE(shown.text, body);
            QCOMPARE(opened.count(), 0);
        }
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
        // One opening costs exactly one account request, whether it succeeds or is refused.
        QCOMPARE(m_panel->requestCount(XtreamPanelDouble::kAccountRoute), 1);
    }

    void anExpiryDateIsNamed()
    {
        const QDateTime expiry = QDateTime::fromSecsSinceEpoch(1735732800, Qt::UTC); // 1 January 2025, 12:00
        // The expiry is sent the way the page must parse it here: seconds since 1970, as a string
        // rather than a number.
        setAccount(userInfo(1, QStringLiteral("Expired"), QString(), QString::number(expiry.toSecsSinceEpoch())));
        const int id = addPanelPlaylist();
        LayerAnswers answers;
        dashboardtest::Shown shown;
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        m_page->openPlaylist(id);
        QTRY_COMPARE_WITH_TIMEOUT(shown.title, QStringLiteral("Subscription expired"), testsupport::workWaitMs());
        // The date is shown in the machine's own time zone and locale, so the expected text is
        // computed instead of written out. With an English locale at UTC+1, 12:00 UTC becomes
        // "Wed, 01 Jan 2025  ·  13:00".
        const QString date =
            QLocale::system().toString(expiry.toLocalTime(), QStringLiteral("ddd, dd MMM yyyy  \u00b7  HH:mm"));
        QCOMPARE(shown.text, QStringLiteral("Your subscription ended on %1.\n\nRenew with your provider, then come "
                                            "back and try again.")
                                 .arg(date));
    }

    // An HTTP 500 is an answer, yet the person is told the server could not be reached.
    void aServerErrorIsUnreachable()
    {
        m_panel->setFault(XtreamPanelDouble::kAccountRoute, PanelFault::httpStatus(500, "oops"));
        const int id = addPanelPlaylist();
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        LayerAnswers answers;
        dashboardtest::Shown shown;
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        m_page->openPlaylist(id);
        QTRY_COMPARE_WITH_TIMEOUT(shown.title, QStringLiteral("Couldn't reach server"), testsupport::workWaitMs());
        // Only the beginning is compared, because a detail of the failure follows the blank line.
        // The next check makes sure that detail does not reveal the playlist's password.
        QVERIFY(shown.text.startsWith(QStringLiteral("We couldn't verify this playlist's account because the server "
                                                     "didn't respond. Check your network and try again.\n\n")));
        QVERIFY2(!shown.text.contains(m_panel->password()), qPrintable(shown.text));
        QCOMPARE(opened.count(), 0);
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
    }

    void aSlowReplyKeepsTheCardBusy()
    {
        m_panel->setFault(XtreamPanelDouble::kAccountRoute, PanelFault::delayed(700));
        const int id = addPanelPlaylist();
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        QElapsedTimer clock;
        clock.start();
        m_page->openPlaylist(id);
        // Waits until the request has reached the panel, which then holds its reply for 700 ms.
        // That leaves a window in which the card must be busy and nothing may have opened yet.
        QTRY_COMPARE_WITH_TIMEOUT(m_panel->requestCount(XtreamPanelDouble::kAccountRoute), 1,
                                  testsupport::workWaitMs());
        QVERIFY(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
        QCOMPARE(opened.count(), 0); // the answer is still on its way
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, testsupport::workWaitMs());
        // The clock was started before openPlaylist(), so the elapsed time includes the whole
        // delay.
        QVERIFY(clock.elapsed() >= 700);
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
    }

    void aFastReplyStillHoldsHalfASecond()
    {
        const int id = addPanelPlaylist();
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        QElapsedTimer clock;
        clock.start();
        m_page->openPlaylist(id);
        QVERIFY(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, testsupport::workWaitMs());
        // The panel answers without delay here, so the time can only come from the page, which
        // must hold the busy state for at least kMinimumCheckMs before it opens the playlist.
        QVERIFY2(clock.elapsed() >= DashboardPage::kMinimumCheckMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
    }

    void missingCredentials()
    {
        const int id = addAndList(m_panel->baseUrl() + QStringLiteral("/get.php?username=panel_user&type=m3u_plus"));
        // The address has a username but no password. Setting the stored flag to true makes the
        // page treat the playlist as Xtream, so it needs the credentials instead of opening it as
        // a plain list.
        settings::setApiSupport(m_page->playlists().first().public_id, true);
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        LayerAnswers answers;
        dashboardtest::Shown shown;
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        m_page->openPlaylist(id);
        // Compared without waiting: credentials that cannot be read from the address are refused
        // within openPlaylist(), before the panel receives a request on any route.
        QCOMPARE(shown.title, QStringLiteral("Invalid playlist"));
        QCOMPARE(opened.count(), 0);
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isLoading());
        QCOMPARE(m_panel->requestCount(), 0);
    }

    void aPlainPlaylistOpensAtOnce()
    {
        const int id = addPanelPlaylist();
        // With the stored flag off there is nothing to check with the provider. The signal comes
        // during the call, carries false for the Xtream kind and a default-constructed
        // GeneralInformation.
        settings::setApiSupport(m_page->playlists().first().public_id, false);
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        m_page->openPlaylist(id);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).value<ApiClient::Playlist>().api_support, false);
        QCOMPARE(opened.first().at(1).toBool(), false);
        QVERIFY(opened.first().at(2).value<xtreamcodes::GeneralInformation>() == xtreamcodes::GeneralInformation());
        QCOMPARE(m_panel->requestCount(), 0);
    }

    // Offline, an Xtream Codes playlist opens as one: only the account check is skipped.
    void offlineOpensWithTheStoredKind()
    {
        const int id = addPanelPlaylist();
        // Set after the playlist is listed, because a successful listing ends offline mode again.
        app::OfflineMode::instance()->setActive(true);
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        m_page->openPlaylist(id);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).value<ApiClient::Playlist>().api_support, true);
        QCOMPARE(opened.first().at(1).toBool(), true);
        QVERIFY(opened.first().at(2).value<xtreamcodes::GeneralInformation>() == xtreamcodes::GeneralInformation());
        QCOMPARE(m_panel->requestCount(), 0);
    }

    // The whole way: a catalogue loaded online, then opened offline from the
    // dashboard, keeps its content and favourites.
    void offlineOpeningKeepsTheCatalogue()
    {
        m_panel->generateCatalogue({});
        const int id = addPanelPlaylist();
        const ApiClient::Playlist playlist = m_page->playlists().first();

        app::PlaylistSession::Config config;
        // A pause of 5 ms keeps the load short, and 600000 ms is ten minutes, so the guide checks
        // fall outside a normal run of this test.
        config.phasePauseMs = 5;
        config.guideConfig.firstValidationMs = 600000;
        config.guideConfig.periodicCheckMs = 600000;
        app::PlaylistSession session(m_service.client(), config, nullptr);
        QSignalSpy finished(&session, &app::PlaylistSession::finished);
        QSignalSpy failed(&session, &app::PlaylistSession::failed);
        session.open(playlist, true);
        // Waits for either outcome, so a failed load ends the wait at once and the next line
        // reports it, instead of the test running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() == 1, testsupport::workWaitMs());
        QCOMPARE(failed.count(), 0);
        storage::ContentRow favourite;
        // Type and id together identify the favourite; the same pair, "live" and 1, is looked up
        // after the offline opening.
        favourite.type = QStringLiteral("live");
        favourite.xtreamId = 1;
        favourite.name = QStringLiteral("First channel");
        QVERIFY(session.database()->addFavorite(favourite));
        const storage::PlaylistDb::ContentCountsByType before = session.database()->contentCounts();
        // Without content from the first load, the comparison of counts at the end would hold for
        // an empty catalogue too.
        QVERIFY(before.liveStreams > 0);
        // The same session object is closed and used again, so what the second opening finds must
        // come from storage.
        session.reset();

        app::OfflineMode::instance()->setActive(true);
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        m_page->openPlaylist(id);
        QCOMPARE(opened.count(), 1);
        // As the main window hands the three values on.
        session.setPrevalidatedServerInfo(opened.first().at(2).value<xtreamcodes::GeneralInformation>());
        // Offline, the test waits for readyToBrowse instead of finished. The failed spy has been
        // connected since the first load, so its zero below covers both openings.
        QSignalSpy ready(&session, &app::PlaylistSession::readyToBrowse);
        session.open(opened.first().at(0).value<ApiClient::Playlist>(), opened.first().at(1).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, testsupport::workWaitMs());
        QCOMPARE(failed.count(), 0);
        const storage::PlaylistDb::ContentCountsByType after = session.database()->contentCounts();
        QCOMPARE(after.liveStreams, before.liveStreams);
        QCOMPARE(after.vodStreams, before.vodStreams);
        QCOMPARE(after.series, before.series);
        QVERIFY(session.database()->isFavorite(QStringLiteral("live"), 1));
        QVERIFY(session.isXtreamKind());
        session.reset();
    }

    void theCheckUsesOnlySchemeAndHost()
    {
        // The password is percent-encoded because it is set into a query string by hand. The extra
        // /some/path in front of get.php is what this test is about.
        const QString url = m_panel->baseUrl() + QStringLiteral("/some/path/get.php?username=") + m_panel->username()
                            + QStringLiteral("&password=")
                            + QString::fromLatin1(QUrl::toPercentEncoding(m_panel->password()))
                            + QStringLiteral("&type=m3u_plus&output=ts");
        const int id = addAndList(url);
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        m_page->openPlaylist(id);
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, testsupport::workWaitMs());
        QCOMPARE(opened.first().at(1).toBool(), true);
        // The account route hangs directly below the host: the directories of the playlist address
        // must not be carried over into the request.
        QCOMPARE(m_panel->requests(XtreamPanelDouble::kAccountRoute).first().path, QStringLiteral("/player_api.php"));
    }

    // A password with characters that mean something in a URL reaches the
    // provider whole, from the address the generator and the import build.
    void credentialsReachTheProviderWhole_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        // Written unencoded, the ampersand would end the password after "a" and the hash would
        // start a fragment, so the provider would see "a" instead of "a&b#c".
        QTest::newRow("ampersand and hash") << "anna"
                                            << "a&b#c";
        QTest::newRow("percent and blank") << "anna maria"
                                           << "50% off";
        // A raw plus is commonly read as a blank in a query, which would turn "a+b" into "a b"; an
        // equals sign is the separator between key and value.
        QTest::newRow("plus and equals") << "a+b"
                                         << "x=y+z";
    }

    void credentialsReachTheProviderWhole()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        m_panel->setCredentials(username, password);
        const int id = addAndList(playlisturl::xtreamPlaylistUrl(m_panel->baseUrl(), username, password));
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        LayerAnswers answers;
        answers.next().accept(); // a refusal, should one come
        m_page->openPlaylist(id);
        // A refusal also ends the wait, so wrongly encoded credentials fail on the next line and
        // not after the full timeout.
        QTRY_VERIFY_WITH_TIMEOUT(opened.count() + answers.presented() == 1, testsupport::workWaitMs());
        QCOMPARE(answers.presented(), 0);
        QCOMPARE(opened.first().at(1).toBool(), true);
    }

    void theLockComesFirst()
    {
        const int id = addAndList(m_panel->playlistUrl().toString(),
                                  {{QStringLiteral("lock_password"), QStringLiteral("Open Sesame")}});
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        LayerAnswers answers;
        QString prompt;
        // The first prompt is read and then cancelled. It runs inside openPlaylist(), so the text
        // can be compared straight away, and no request may have left for the panel.
        answers.next().run([&prompt](QWidget *layer) { prompt = dashboardtest::shownBy(layer).text; }).reject();
        m_page->openPlaylist(id);
        QCOMPARE(prompt,
                 QStringLiteral("This playlist is password-protected.\n\nEnter the password to open \"Panel\"."));
        QCOMPARE(opened.count(), 0);
        QCOMPARE(m_panel->requestCount(), 0);

        // Five answers for one opening: the wrong case and a trailing blank are each refused with
        // a "Wrong password" dialog that must be accepted, then the exact password unlocks.
        answers.typeAndAccept(QStringLiteral("open sesame"));
        answers.accept(); // "Wrong password"
        answers.typeAndAccept(QStringLiteral("Open Sesame "));
        answers.accept();
        answers.typeAndAccept(QStringLiteral("Open Sesame"));
        m_page->openPlaylist(id);
        // titles() also holds the prompt cancelled in the first opening, so mid(1) skips it and
        // leaves the five of the second.
        QCOMPARE(answers.titles().mid(1),
                 (QStringList{QStringLiteral("Unlock playlist"), QStringLiteral("Wrong password"),
                              QStringLiteral("Unlock playlist"), QStringLiteral("Wrong password"),
                              QStringLiteral("Unlock playlist")}));
        // The account check starts after unlocking, hence the wait here although the prompts were
        // answered within the call.
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, testsupport::workWaitMs());
        QCOMPARE(answers.unanswered(), 0);
    }

    void clickingTheCardOpensIt()
    {
        const int id = addPanelPlaylist();
        settings::setApiSupport(m_page->playlists().first().public_id, false);
        QSignalSpy opened(m_page, &DashboardPage::playlistOpened);
        xui::PlaylistCard *card = named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id);
        // Qt takes the point in the card's own coordinates. With the stored flag off the playlist
        // opens without a check, so the signal has already arrived when mouseClick() returns.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(120, 160));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(0).value<ApiClient::Playlist>().id, id);
    }
};

// Supplies main() with a QApplication. The .moc include below it is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestDashboardOpen)
#include "tst_dashboardopen.moc"
