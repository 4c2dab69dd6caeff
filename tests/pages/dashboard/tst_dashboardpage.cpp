/*
 * Drives the dashboard page through its widgets and checks what it shows for listings, failures,
 * offline mode and changes to playlists. Each test gets a fresh account service and window; it
 * prepares playlists on the service, calls list() to bring them to the page, then clicks buttons
 * or card menus. Failures come either from faults injected into the service or from the client's
 * playlistsFailed signal emitted by hand. Dialog answers are queued before the click that opens
 * the dialog, since many dialogs run inside that click. The saved offline copy, stored flags and
 * parental password outlive a window, so cleanup() resets what a later test would trip over.
 */
#include <QApplication>
#include <QEnterEvent>
#include <QJsonArray>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QSettings>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "session/offlinemode.h"
#include "session/offlineplaylists.h"
#include "dashboardfixture.h"
#include "pages/dashboard/dashboardpage.h"
#include "pages/dashboard/playlistcard.h"
#include "pages/dashboard/playlistcarousel.h"
#include "pages/dashboard/playlistformdialog.h"
#include "pages/dashboard/playlistmenu.h"
#include "settings/playlistsettings.h"
#include "settings/prefs.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "support/pixels.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/attentionbeacon.h"
#include "xui/badge.h"
#include "xui/button.h"
#include "xui/emptystate.h"
#include "xui/guidancearrow.h"
#include "xui/iconbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"
#include "xui/textfield.h"

using testsupport::named;

using testsupport::AccountServiceDouble;
using testsupport::LayerAnswers;
using testsupport::ReplyFault;

namespace {

// Route of the listing, used to inject faults and count requests. Playlists put in place by
// m_service.add() do not count there: a test that adds one and lists once expects 1.
const QString kPlaylists = QStringLiteral("/v1/playlists");

// Builds an error to emit through playlistsFailed, so a failure screen can be tested without a
// real request.
ApiClient::Error failure(ApiClient::Error::Kind kind, const QString &message = QString(), int status = 0)
{
    ApiClient::Error error;
    error.kind = kind;
    error.message = message;
    error.httpStatus = status;
    // An unreachable server has sent nothing, so that kind is the one marked as not coming from
    // the backend.
    error.fromBackend = kind != ApiClient::Error::Kind::Unreachable;
    return error;
}

// Fills a playlist form open as a layer and saves it; the form closes itself.
LayerAnswers::Step fillForm(const QString &name, const QString &url)
{
    // Name and address are captured by value, because the step runs later, when the form opens and
    // fillForm() has long returned. A failed QVERIFY leaves just this lambda.
    return [name, url](QWidget *layer) {
        auto *form = qobject_cast<xui::PlaylistFormDialog *>(layer);
        QVERIFY(form);
        named<xui::TextField>(form, "PlaylistFormName")->setText(name);
        named<xui::TextField>(form, "PlaylistFormUrl")->setText(url);
        QTest::mouseClick(named<xui::Button>(form, "PlaylistFormSave"), Qt::LeftButton);
    };
}

} // namespace

class TestDashboardPage : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    dashboardtest::Service m_service;
    std::unique_ptr<QWidget> m_window;
    // Not owned here; it is valid from init() until cleanup() destroys the window and clears it.
    DashboardPage *m_page = nullptr;

    // Lists the account's playlists as the main window does, and waits for the page.
    void list()
    {
        // Connected before the request, so the answer cannot slip past the count.
        QSignalSpy listed(m_service.client(), &ApiClient::playlistsListed);
        m_service.client()->listPlaylists();
        QTRY_COMPARE_WITH_TIMEOUT(listed.count(), 1, testsupport::workWaitMs());
        // Gives events posted while the page took in the list a turn, so the checks that follow
        // see a settled layout.
        QApplication::processEvents();
    }

    QJsonObject add(const QString &name, const QJsonObject &more = QJsonObject())
    {
        // The file name is the lower-cased name, so "Home" is stored with home.m3u. The returned
        // object is the service's record, from which the tests take id and public_id.
        return m_service.add(name, QStringLiteral("http://lists.example.com/%1.m3u").arg(name.toLower()), more);
    }

    // The card's menu entry, clicked.
    void chooseFromMenu(int playlistId, const QString &entry)
    {
        // Goes the way a person does: menu button, then the entry found by its visible text. A
        // failing check returns from this helper only, and the calling test carries on with its
        // next line.
        xui::PlaylistCard *card = named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(playlistId);
        QVERIFY(card);
        QTest::mouseClick(named<xui::IconButton>(card, "PlaylistCardMenuButton"), Qt::LeftButton);
        QVERIFY(testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu"));
        const QList<QPushButton *> buttons =
            testsupport::namedOrNull<xui::PlaylistMenu>(card, "PlaylistMenu")->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == entry) {
                QTest::mouseClick(button, Qt::LeftButton);
                // Leaves directly after the click. The entry may have run a whole dialog or
                // rebuilt the cards by then, so the remaining buttons must not be touched.
                return;
            }
        }
        QFAIL("no such menu entry");
    }

private slots:
    void initTestCase()
    {
        // Applied once for all tests; a test that switches the theme has to put "light" back
        // itself.
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        // The service has to run before the page is built on its client.
        QVERIFY(m_service.start());
        m_window = dashboardtest::makeWindow(QSize(1180, 760));
        m_page = dashboardtest::addPage(m_window.get(), m_service.client());
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    void cleanup()
    {
        // The window is destroyed while the service's client still exists. The lines after the
        // service's stop clear state kept outside the window: offline mode, the saved copy that a
        // listing writes, and the parental password.
        m_window.reset();
        m_page = nullptr;
        m_service.stop();
        app::OfflineMode::instance()->setActive(false);
        app::removeOfflinePlaylists();
        prefs::clearParentalPassword();
    }

    void startsWithNothingShown()
    {
        // Before the first listing the page shows neither a pane, the logo nor the add button. The
        // cast gives the button the same pointer type as the others, which the braced list needs
        // for its element type to be deduced.
        for (QWidget *pane :
             {named<QWidget>(m_page, "DashboardLoadingPane"), named<QWidget>(m_page, "DashboardEmptyPane"),
              named<QWidget>(m_page, "DashboardErrorPane"), named<QWidget>(m_page, "DashboardListPane"),
              named<QWidget>(m_page, "DashboardStartupLogo"),
              static_cast<QWidget *>(named<QPushButton>(m_page, "DashboardFab"))})
            QVERIFY(!pane->isVisible());
        QVERIFY(m_page->navEntries().isEmpty());
        // The header is rich text with two colours taken from the theme in use, so the expected
        // string is put together from that same theme instead of fixed colour values.
        QCOMPARE(named<QLabel>(m_page, "DashboardHeader")->text(),
                 QStringLiteral("<span style='color:%1;'>Your <span style='color:%2;'>Playlists</span></span>")
                     .arg(QLatin1String(theme::current()->textPrimary),
                          QLatin1String(theme::current()->accent(theme::currentScheme()).base)));
    }

    void startupLogoFadesIntoLoading()
    {
        QSignalSpy faded(m_page, &DashboardPage::startupLogoFadedOut);
        m_page->showStartupLogo();
        QVERIFY(named<QWidget>(m_page, "DashboardStartupLogo")->isVisible());
        // The logo must cover the page completely while it shows.
        QCOMPARE(named<QWidget>(m_page, "DashboardStartupLogo")->geometry(), m_page->rect());
        m_page->fadeOutStartupLogo();
        // Waits for the fade to end; only then do logo and loading pane change places.
        QTRY_COMPARE(faded.count(), 1);
        QVERIFY(!named<QWidget>(m_page, "DashboardStartupLogo")->isVisible());
        QVERIFY(named<QWidget>(m_page, "DashboardLoadingPane")->isVisible());
        QVERIFY(named<xui::Spinner>(m_page, "DashboardLoadingSpinner")->isRunning());
        QCOMPARE(named<xui::Text>(m_page, "DashboardLoadingText")->text(), QStringLiteral("Loading playlists…"));
        QVERIFY(!named<QPushButton>(m_page, "DashboardFab")->isVisible());

        // Without the logo the loading screen comes at once.
        m_page->fadeOutStartupLogo();
        // Counted without waiting: with no logo on the screen, fadeOutStartupLogo() emits its
        // signal during the call.
        QCOMPARE(faded.count(), 2);
        QVERIFY(named<QWidget>(m_page, "DashboardLoadingPane")->isVisible());
    }

    void anEmptyAccount()
    {
        QSignalSpy empty(m_page, &DashboardPage::playlistListEmptyDetected);
        list();
        QVERIFY(named<QWidget>(m_page, "DashboardEmptyPane")->isVisible());
        QVERIFY(!named<QWidget>(m_page, "DashboardListPane")->isVisible());
        QVERIFY(named<QPushButton>(m_page, "DashboardFab")->isVisible());
        // Beacon and arrow point a person without playlists to the add button; onePlaylist()
        // checks that the beacon is gone once there is a card.
        QVERIFY(named<xui::AttentionBeacon>(m_page, "DashboardBeacon")->isVisible());
        QVERIFY(named<xui::GuidanceArrow>(m_page, "DashboardArrow")->isVisible());
        QCOMPARE(empty.count(), 1);
        QVERIFY(named<xui::Text>(m_page, "DashboardCount")->text().isEmpty());
        // An empty list is saved as an offline copy too. "Nothing saved" and "saved, with no
        // playlists" are therefore different states, and offline mode is offered in the second.
        QVERIFY(app::hasOfflinePlaylists());
        // The add button sits in the corner, with the hint beside it.
        const QRect fab = named<QPushButton>(m_page, "DashboardFab")->geometry();
        // The button is 52 pixels square and 32 from the right and bottom edges. On a page 1180
        // wide its left edge is at 1180 - 52 - 32 = 1096.
        QCOMPARE(fab.topLeft(), QPoint(m_page->width() - 52 - 32, m_page->height() - 52 - 32));
        // The beacon must sit around the button; two pixels of leeway absorb the rounding of the
        // two integer centres.
        QVERIFY((named<xui::AttentionBeacon>(m_page, "DashboardBeacon")->geometry().center() - fab.center())
                    .manhattanLength()
                <= 2);
        QVERIFY(named<xui::GuidanceArrow>(m_page, "DashboardArrow")->geometry().right() < fab.left());
    }

    void onePlaylist()
    {
        add(QStringLiteral("Home"));
        // The spy spans both listings of this test: firstPlaylistsShown must come with the first
        // one and not be repeated by the second.
        QSignalSpy firstShown(m_page, &DashboardPage::firstPlaylistsShown);
        list();
        QVERIFY(named<QWidget>(m_page, "DashboardListPane")->isVisible());
        QVERIFY(!named<xui::AttentionBeacon>(m_page, "DashboardBeacon")->isVisible());
        QCOMPARE(named<xui::Text>(m_page, "DashboardCount")->text(), QStringLiteral("You have 1 playlist in total."));
        QCOMPARE(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cards().size(), 1);
        QCOMPARE(named<xui::Text>(m_page, "DashboardSubtitle")->text(),
                 QStringLiteral("Manage and switch between your saved sources."));
        add(QStringLiteral("Films"));
        list();
        QCOMPARE(named<xui::Text>(m_page, "DashboardCount")->text(), QStringLiteral("You have 2 playlists in total."));
        QCOMPARE(firstShown.count(), 1);
        // Entries pair a number with the playlist's name. They follow the order in which the
        // playlists were added, so "Films" is at index 1.
        const QList<QPair<int, QString>> entries = m_page->navEntries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(1).second, QStringLiteral("Films"));
    }

    void theLocalApiFlagWins()
    {
        // The account's own value for this playlist is true, as the offline copy shows at the end,
        // while the locally stored flag is false. The badge must follow the local flag.
        const QJsonObject kept = add(QStringLiteral("Kept"));
        // Here the account says false and nothing is stored locally, so the account's value has to
        // show, and must be written to the settings for later.
        const QJsonObject fresh = add(QStringLiteral("Fresh"), {{QStringLiteral("api_support"), false}});
        settings::setApiSupport(kept.value(QStringLiteral("public_id")).toString(), false);
        list();
        const int keptId = kept.value(QStringLiteral("id")).toInt();
        const int freshId = fresh.value(QStringLiteral("id")).toInt();
        QCOMPARE(named<xui::Badge>(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(keptId),
                                   "PlaylistKindBadge")
                     ->text(),
                 QStringLiteral("M3U"));
        QCOMPARE(named<xui::Badge>(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(freshId),
                                   "PlaylistKindBadge")
                     ->text(),
                 QStringLiteral("M3U"));
        // The account's value was stored the first time the playlist was seen.
        bool stored = false;
        {
            // A QSettings object of its own, living just for this block, reads the key as any
            // other part of the program would find it.
            QSettings settings;
            stored = settings.contains(settings::apiSupportKey(fresh.value(QStringLiteral("public_id")).toString()));
        }
        QVERIFY(stored);
        // The offline copy keeps the list as the service sent it.
        QCOMPARE(app::loadOfflinePlaylists().first().api_support, true);
    }

    // A language switch while another page shows (the dashboard hidden) words the
    // count and a failed listing's message again, from the failure itself.
    void wordedAgainWhileHidden_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("worded");
        // The brackets come from MarkingTranslator, which marks text that went through
        // translation. A text still without them after the switch was not worded again.
        QTest::newRow("two playlists") << false << "[You have 2 playlists in total.]";
        QTest::newRow("listing failed") << true << "[Invalid email or password.]";
    }
    void wordedAgainWhileHidden()
    {
        QFETCH(bool, failed);
        QFETCH(QString, worded);
        add(QStringLiteral("Home"));
        add(QStringLiteral("Films"));
        list();
        QLabel *shown = named<xui::Text>(m_page, "DashboardCount");
        if (failed) {
            // The error has no message, only a code. The sentence shown must come from the code,
            // or there would be nothing to translate again after the switch.
            ApiClient::Error error = failure(ApiClient::Error::Kind::ClientError, QString(), 401);
            error.code = QStringLiteral("invalid_credentials");
            // Emitting the client's signal by hand shows the failure without a request to the
            // service.
            emit m_service.client()->playlistsFailed(error);
            QVERIFY(named<QWidget>(m_page, "DashboardErrorPane")->isVisible());
            shown = named<xui::Text>(m_page, "DashboardErrorBody");
        }
        // First the plain wording is checked by taking the brackets out of the expected text:
        // "[Invalid email or password.]" must show as "Invalid email or password."
        QCOMPARE(QString(worded).remove(u'[').remove(u']'), shown->text());
        // The order is the point of the test: the translator is installed while the page is
        // hidden, and the new wording must be there as soon as show() returns.
        m_page->hide();
        // The page's own texts and the client's error texts belong to two translation contexts,
        // and the two rows need one each.
        testsupport::MarkingTranslator marking({"DashboardPage", "ApiClient"});
        marking.install();
        m_page->show();
        QCOMPARE(shown->text(), worded);
    }

    void failureScreens_data()
    {
        // The number is cast to ApiClient::Error::Kind, so these rows depend on the order of that
        // enum: 0 unreachable, 1 server error, 2 client error, 3 maintenance.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("offlineCopy");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("offline");
        const QString unreachable = QStringLiteral("Couldn't reach the server");
        const QString check = QStringLiteral("Check your connection and try again.");
        // The same failure with and without a saved copy: "Continue offline" may be offered only
        // when there is something to continue with.
        QTest::newRow("unreachable") << 0 << false << unreachable << check << true << false;
        QTest::newRow("unreachable, copy") << 0 << true << unreachable << check << true << true;
        QTest::newRow("server error") << 1 << true << QStringLiteral("Something went wrong on the server")
                                      << QStringLiteral("Please try again in a moment.") << true << true;
        QTest::newRow("maintenance") << 3 << true << QStringLiteral("Under maintenance")
                                     << QStringLiteral("The service is briefly down for maintenance. Please try again "
                                                       "shortly.")
                                     << true << true;
        // A client error shows the service's own message. Neither trying again nor going offline
        // is offered, even though a saved copy exists.
        QTest::newRow("client error") << 2 << true << QStringLiteral("Couldn't load your playlists")
                                      << QStringLiteral("Your <b>session</b> has ended.") << false << false;
    }

    void failureScreens()
    {
        QFETCH(int, kind);
        QFETCH(bool, offlineCopy);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(bool, retry);
        QFETCH(bool, offline);
        list(); // an empty account first: a failure replaces whatever shows
        // The listing above has just saved an empty copy, which would count as a copy, so the rows
        // without one must remove it explicitly.
        if (offlineCopy)
            QVERIFY(app::saveOfflinePlaylists({dashboardtest::record(1, QStringLiteral("Saved"))}));
        else
            app::removeOfflinePlaylists();
        // Message and status 401 are the same in each row. The screen must therefore follow the
        // kind, and the message may appear for the client error alone.
        emit m_service.client()->playlistsFailed(
            failure(ApiClient::Error::Kind(kind), QStringLiteral("Your <b>session</b> has ended."), 401));
        QVERIFY(named<QWidget>(m_page, "DashboardErrorPane")->isVisible());
        QVERIFY(!named<QWidget>(m_page, "DashboardEmptyPane")->isVisible());
        QVERIFY(!named<QPushButton>(m_page, "DashboardFab")->isVisible());
        QCOMPARE(named<xui::Text>(m_page, "DashboardErrorTitle")->text(), title);
        QCOMPARE(named<xui::Text>(m_page, "DashboardErrorBody")->text(), body);
        // Plain text makes the tags in the message visible as characters. As rich text, a message
        // from the service could format the page.
        QCOMPARE(named<xui::Text>(m_page, "DashboardErrorBody")->textFormat(), Qt::PlainText);
        QCOMPARE(named<xui::Text>(m_page, "DashboardErrorBody")->role(), xui::Text::BodyLarge);
        QCOMPARE(named<xui::Button>(m_page, "DashboardTryAgain")->isVisible(), retry);
        QCOMPARE(named<xui::Button>(m_page, "DashboardContinueOffline")->isVisible(), offline);
        if (kind == 3)
            testsupport::saveGrabs(m_window.get(), QStringLiteral("error-maintenance"));
    }

    void continueOffline()
    {
        const QJsonObject home = add(QStringLiteral("Home"));
        add(QStringLiteral("Films"));
        // This listing also writes the offline copy that the two cards further down are built
        // from.
        list();
        emit m_service.client()->playlistsFailed(failure(ApiClient::Error::Kind::Unreachable));
        QVERIFY(named<xui::Button>(m_page, "DashboardContinueOffline")->isVisible());
        // Going offline switches the mode for the whole process and rebuilds the list from the
        // saved copy, all within the click.
        QTest::mouseClick(named<xui::Button>(m_page, "DashboardContinueOffline"), Qt::LeftButton);
        QVERIFY(app::OfflineMode::instance()->isActive());
        QVERIFY(named<QWidget>(m_page, "DashboardListPane")->isVisible());
        QCOMPARE(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cards().size(), 2);
        QVERIFY(!named<QPushButton>(m_page, "DashboardFab")->isVisible());
        // Adding and refreshing need the service, so offline the add button is hidden and the
        // refresh button disabled.
        QVERIFY(!named<xui::IconButton>(m_page, "DashboardListRefresh")->isEnabled());
        QCOMPARE(named<xui::Text>(m_page, "DashboardSubtitle")->text(),
                 QStringLiteral("Offline mode. Showing your saved playlists from cache."));
        QCOMPARE(named<xui::Text>(m_page, "DashboardSubtitle")->tone(), xui::Text::Warning);

        // Changes need the service.
        const int homeId = home.value(QStringLiteral("id")).toInt();
        // Both entries stay in the menu, but each must end in a toast and not in a form or a
        // question.
        chooseFromMenu(homeId, QStringLiteral("Edit"));
        chooseFromMenu(homeId, QStringLiteral("Delete"));
        QCOMPARE(dashboardtest::toastTexts(m_page), (QStringList{QStringLiteral("Not available in offline mode."),
                                                                 QStringLiteral("Not available in offline mode.")}));
        // The toast alone would not prove it: no request for this playlist may have reached the
        // service.
        QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/playlists/%1").arg(homeId)), 0);

        // The next successful listing ends offline mode.
        list();
        // Offline mode has no switch of its own in this test; a listing that succeeds ends it and
        // brings back the add button, the refresh button and the usual subtitle.
        QVERIFY(!app::OfflineMode::instance()->isActive());
        QVERIFY(named<QPushButton>(m_page, "DashboardFab")->isVisible());
        QVERIFY(named<xui::IconButton>(m_page, "DashboardListRefresh")->isEnabled());
        QCOMPARE(named<xui::Text>(m_page, "DashboardSubtitle")->tone(), xui::Text::Tertiary);
    }

    void continueOfflineWithAnEmptyCopy()
    {
        list(); // saves an empty copy
        emit m_service.client()->playlistsFailed(failure(ApiClient::Error::Kind::ServerError));
        QTest::mouseClick(named<xui::Button>(m_page, "DashboardContinueOffline"), Qt::LeftButton);
        QVERIFY(named<QWidget>(m_page, "DashboardEmptyPane")->isVisible());
        // Unlike a new account online, an empty list offline has no hint towards the add button,
        // because nothing can be added.
        QVERIFY(!named<xui::AttentionBeacon>(m_page, "DashboardBeacon")->isVisible());
        QVERIFY(!named<QPushButton>(m_page, "DashboardFab")->isVisible());
        QVERIFY(!named<xui::IconButton>(m_page, "DashboardEmptyRefresh")->isEnabled());
    }

    // A saved list that cannot be read is not "no playlists": the person is told
    // it could not be read, and how it comes back.
    void continueOfflineWithAnUnreadableCopy()
    {
        add(QStringLiteral("Home"));
        list();
        {
            // The block closes the file before the page reads it; until then the text could still
            // sit in the write buffer. The content breaks off in the middle of an object, so it
            // cannot be parsed as JSON.
            QFile file(app::offlinePlaylistsPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[{\"id\": 1, garbage");
        }
        emit m_service.client()->playlistsFailed(failure(ApiClient::Error::Kind::Unreachable));
        QTest::mouseClick(named<xui::Button>(m_page, "DashboardContinueOffline"), Qt::LeftButton);
        QVERIFY(named<QWidget>(m_page, "DashboardEmptyPane")->isVisible());
        QCOMPARE(named<xui::EmptyState>(m_page, "DashboardEmptyState")->titleLabel()->text(),
                 QStringLiteral("Your saved playlists could not be read."));
        QCOMPARE(named<xui::EmptyState>(m_page, "DashboardEmptyState")->subtitleLabel()->text(),
                 QStringLiteral("Connect to the internet once to download them again."));
        // The unreadable file is kept under a second name ending in .broken, so its content is not
        // lost when a new copy is saved.
        QVERIFY(QFile::exists(app::offlinePlaylistsPath() + QStringLiteral(".broken")));
        testsupport::saveGrabs(m_window.get(), QStringLiteral("offline-unreadable"));

        // Back online, the list returns and is saved again.
        list();
        QVERIFY(!app::OfflineMode::instance()->isActive());
        QVERIFY(named<QWidget>(m_page, "DashboardListPane")->isVisible());
        // The copy is readable again after one listing, which is what the subtitle promised.
        QCOMPARE(app::loadOfflinePlaylists().size(), 1);
        // Removed by this test, so that the check for the .broken file cannot succeed on a
        // leftover.
        QFile::remove(app::offlinePlaylistsPath() + QStringLiteral(".broken"));
    }

    void tryAgainAfterMaintenanceAsksTheSameServer()
    {
        add(QStringLiteral("Home"));
        QSignalSpy loading(m_page, &DashboardPage::loadingStarted);
        // Brings up the maintenance screen directly, as if another part of the program had noticed
        // it. The service itself is running and answers the retry.
        m_page->showBackendMaintenance();
        QCOMPARE(named<xui::Text>(m_page, "DashboardErrorTitle")->text(), QStringLiteral("Under maintenance"));
        QTest::mouseClick(named<xui::Button>(m_page, "DashboardTryAgain"), Qt::LeftButton);
        QCOMPARE(loading.count(), 1);
        QVERIFY(named<QWidget>(m_page, "DashboardLoadingPane")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(m_page, "DashboardListPane")->isVisible(), testsupport::workWaitMs());
        // The retry asks for the account once. The version route stays at zero, whereas the outage
        // test sees it used exactly when another server is found, so no change of server took
        // place.
        QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/account/me")), 1);
        QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/app/version")), 0);
    }

    void tryAgainAfterAnOutage_data()
    {
        QTest::addColumn<bool>("otherServer");
        QTest::addColumn<bool>("serviceBack");
        QTest::newRow("the failover finds a server") << true << true;
        QTest::newRow("no other server, the service is back") << false << true;
        QTest::newRow("no other server, the service still down") << false << false;
    }

    // The account service refuses, then may answer again. "Try again" runs the
    // failover; when that finds no server, it asks the current one again.
    void tryAgainAfterAnOutage()
    {
        QFETCH(bool, otherServer);
        QFETCH(bool, serviceBack);
        add(QStringLiteral("Home"));
        // Decides whether the search for another server succeeds. In the rows without one, the
        // retry must fall back on the current server.
        m_service.lookupFails = !otherServer;
        testsupport::LocalHttpServer &server = m_service.service().server();
        // Remembered before closing, because the service must come back on the same port: the
        // client still holds the old address.
        const quint16 port = server.port();
        server.close();
        QSignalSpy failed(m_service.client(), &ApiClient::playlistsFailed);
        m_service.client()->listPlaylists();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
        QVERIFY(named<QWidget>(m_page, "DashboardErrorPane")->isVisible());
        QCOMPARE(named<xui::Text>(m_page, "DashboardErrorTitle")->text(), QStringLiteral("Couldn't reach the server"));
        // Started again only after the failure is on the screen, so the first listing has really
        // failed and the click on "Try again" is what recovers.
        if (serviceBack)
            QVERIFY(server.listen(port));

        QTest::mouseClick(named<xui::Button>(m_page, "DashboardTryAgain"), Qt::LeftButton);
        // The loading pane replaces the error at once. This also makes the wait in the last branch
        // meaningful, as the error pane found there must be a new one.
        QVERIFY(named<QWidget>(m_page, "DashboardLoadingPane")->isVisible());
        if (serviceBack) {
            QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(m_page, "DashboardListPane")->isVisible(),
                                     testsupport::workWaitMs());
            QCOMPARE(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cards().size(), 1);
            QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/account/me")), 1);
            // Compares two booleans: the version route is asked when another server is found, and
            // is untouched when the retry goes to the current server.
            QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/app/version")) > 0, otherServer);
            testsupport::saveGrabs(m_window.get(), QStringLiteral("after-outage"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(named<QWidget>(m_page, "DashboardErrorPane")->isVisible(),
                                     testsupport::workWaitMs());
            QCOMPARE(named<xui::Text>(m_page, "DashboardErrorTitle")->text(),
                     QStringLiteral("Couldn't reach the server"));
            // After a second failure the button must still be offered, so the person can go on
            // trying.
            QVERIFY(named<xui::Button>(m_page, "DashboardTryAgain")->isVisible());
            testsupport::saveGrabs(m_window.get(), QStringLiteral("outage-continues"));
        }
    }

    void refreshSpinsUntilTheAnswer()
    {
        add(QStringLiteral("Home"));
        list();
        // The 200 ms delay keeps the answer away long enough to see the button spin. Meanwhile the
        // list stays visible and usable instead of giving way to the loading pane.
        m_service.service().injectFault("GET", kPlaylists, ReplyFault::delayed(200));
        QTest::mouseClick(named<xui::IconButton>(m_page, "DashboardListRefresh"), Qt::LeftButton);
        QVERIFY(named<xui::IconButton>(m_page, "DashboardListRefresh")->isSpinning());
        QVERIFY(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->isEnabled());
        QVERIFY(named<QWidget>(m_page, "DashboardListPane")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!named<xui::IconButton>(m_page, "DashboardListRefresh")->isSpinning(),
                                 testsupport::workWaitMs());
        QVERIFY(named<QWidget>(m_page, "DashboardListPane")->isVisible());
    }

    void addFromTheButton()
    {
        add(QStringLiteral("Home"));
        list();
        LayerAnswers answers;
        // One queued answer with two steps: the first checks that the button is still turned while
        // the form is open, the second fills and saves the form. stayOpen() follows because saving
        // closes the form itself, so the answer must not.
        answers.next()
            .run([this](QWidget *) { QCOMPARE(m_page->fabRotation(), 90.0); })
            .run(fillForm(QStringLiteral("News"), QStringLiteral("http://lists.example.com/news.m3u")))
            .stayOpen();
        // Hovering is simulated with an enter event, which turns the button by 90 degrees before
        // the click.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(named<QPushButton>(m_page, "DashboardFab"), &enter);
        QCOMPARE(m_page->fabRotation(), 90.0);
        QTest::mouseClick(named<QPushButton>(m_page, "DashboardFab"), Qt::LeftButton);
        // No leave event was sent, so it is the closing of the form that turns the button back.
        QCOMPARE(m_page->fabRotation(), 0.0);
        QCOMPARE(answers.unanswered(), 0);
        QCOMPARE(dashboardtest::toastTexts(m_page),
                 QStringList{QStringLiteral("\"News\" has been added to your list.")});
        // The creation reloads the list, which shows the new card.
        QTRY_COMPARE_WITH_TIMEOUT(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cards().size(), 2,
                                  testsupport::workWaitMs());
        QCOMPARE(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cards().last()->playlist().name,
                 QStringLiteral("News"));
    }

    void addCancelled()
    {
        list();
        LayerAnswers answers;
        // Cancelling must leave nothing behind: no toast, no turned button and no further request.
        answers.reject();
        QTest::mouseClick(named<QPushButton>(m_page, "DashboardFab"), Qt::LeftButton);
        QCOMPARE(m_page->fabRotation(), 0.0);
        QVERIFY(dashboardtest::toastTexts(m_page).isEmpty());
        QCOMPARE(m_service.service().requestCount(kPlaylists), 1); // the listing only
    }

    // The person types in the Add Playlist form and leaves it with the keys;
    // the round button takes the focus back and stays round: no square of the
    // style's focus frame around it, in any theme.
    void fabStaysRoundAfterTheForm_data()
    {
        QTest::addColumn<QString>("themeId");
        QTest::newRow("light") << QStringLiteral("light");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("dracula") << QStringLiteral("dracula");
    }
    void fabStaysRoundAfterTheForm()
    {
        QFETCH(QString, themeId);
        // Applied before the playlist is added and listed, so the button and the page are checked
        // in the theme named by the row.
        theme::applyTheme(themeId);
        add(QStringLiteral("Home")); // a listed account: no beacon around the button
        list();
        QVERIFY(!named<xui::AttentionBeacon>(m_page, "DashboardBeacon")->isVisible());
        auto *fab = named<QPushButton>(m_page, "DashboardFab");
        LayerAnswers answers;
        // Typing and leaving with Tab and Escape makes the keyboard the last thing used. That is
        // the case in which a style would draw its focus frame once the button has the focus
        // again.
        answers.next().type(QStringLiteral("News")).press(Qt::Key_Tab).press(Qt::Key_Escape);
        QTest::mouseClick(fab, Qt::LeftButton);
        QCOMPARE(answers.presented(), 1);
        // Lets the focus return to the button before it is checked and photographed.
        QApplication::processEvents();
        QVERIFY(fab->hasFocus());
        // The button's square, around its circle: all of it the page's colour.
        const QPoint origin = fab->mapTo(m_window.get(), QPoint(0, 0));
        // Grabs the window, not the button alone, so the picture contains the page's background
        // behind the corners.
        const QImage picture = m_window->grab(QRect(origin, fab->size())).toImage();
        const QColor page = theme::parseColor(theme::current()->windowBg);
        const QPointF centre(fab->width() / 2.0, fab->height() / 2.0);
        // Half the width plus 1.5 pixels for the smoothed edge. For a button of 52 pixels the
        // radius is 27.5: the corner pixel is about 36 from the centre and is checked, the middle
        // of a side is 25.5 away and is skipped.
        const double radius = fab->width() / 2.0 + 1.5;
        int outside = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Adding 0.5 measures from the middle of the pixel, which keeps the circle
                // symmetrical on all four sides.
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= radius)
                    continue;
                ++outside;
                // A tolerance of 12 allows for slight differences in blending, while a focus line
                // in another colour still fails with its position and colour in the message.
                QVERIFY2(testsupport::nearColour(picture.pixelColor(x, y), page, 12),
                         qPrintable(QStringLiteral("%1 at (%2, %3), the page is %4")
                                        .arg(picture.pixelColor(x, y).name())
                                        .arg(x)
                                        .arg(y)
                                        .arg(page.name())));
            }
        }
        // Had the circle covered the whole picture, the loop would have checked nothing and
        // passed.
        QVERIFY(outside > 0);
        const QRect around = QRect(origin, fab->size()).adjusted(-12, -12, 12, 12);
        QVERIFY(m_window->grab(around).save(testsupport::grabOutputDir()
                                            + QStringLiteral("/fab-after-form-%1.png").arg(themeId)));
        // The theme outlives the test and init() does not set it, so the light one is restored for
        // the tests that follow.
        theme::applyTheme(QStringLiteral("light"));
    }

    void fabTurnsOnHover()
    {
        list();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(named<QPushButton>(m_page, "DashboardFab"), &enter);
        // The final angle can be read straight after the event because animations are instant
        // here.
        QCOMPARE(m_page->fabRotation(), 90.0);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(named<QPushButton>(m_page, "DashboardFab"), &leave);
        QCOMPARE(m_page->fabRotation(), 0.0);
    }

    void editALockedPlaylist()
    {
        const QJsonObject kids =
            add(QStringLiteral("Kids"), {{QStringLiteral("lock_password"), QStringLiteral("Sesame")}});
        const int id = kids.value(QStringLiteral("id")).toInt();
        list();
        LayerAnswers answers;
        QStringList prompts;
        // Four layers are answered in one go: the password in the wrong case, the "Wrong password"
        // dialog, the right password confirmed with Return, then the form. All four run inside
        // chooseFromMenu().
        answers.next()
            .run([&prompts](QWidget *layer) { prompts << dashboardtest::shownBy(layer).text; })
            .type(QStringLiteral("sesame"))
            .accept();
        answers.accept(); // "Wrong password"
        answers.next().type(QStringLiteral("Sesame")).press(Qt::Key_Return);
        answers.next()
            .run([](QWidget *layer) {
                auto *form = qobject_cast<xui::PlaylistFormDialog *>(layer);
                QVERIFY(form);
                QCOMPARE(named<xui::TextField>(form, "PlaylistFormName")->text(), QStringLiteral("Kids"));
                // For this locked playlist the form must open with its advanced part unfolded.
                QVERIFY(form->isAdvancedExpanded());
                named<xui::TextField>(form, "PlaylistFormName")->setText(QStringLiteral("Children"));
                QTest::mouseClick(named<xui::Button>(form, "PlaylistFormSave"), Qt::LeftButton);
            })
            .stayOpen();
        chooseFromMenu(id, QStringLiteral("Edit"));
        QCOMPARE(answers.titles(), (QStringList{QStringLiteral("Unlock playlist"), QStringLiteral("Wrong password"),
                                                QStringLiteral("Unlock playlist"), QStringLiteral("Edit Playlist")}));
        // Only the first prompt was recorded. Its text has to speak of editing, whereas opening
        // the same playlist asks for the password "to open" it.
        QCOMPARE(prompts.size(), 1);
        QVERIFY(prompts.first().contains(QStringLiteral("Enter the password to edit \"Kids\".")));
        // The new name reaches the card with a reload after saving, hence the wait. The card is
        // looked up anew at each attempt, since a reload may replace it.
        QTRY_COMPARE_WITH_TIMEOUT(
            named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->playlist().name,
            QStringLiteral("Children"), testsupport::workWaitMs());
        // Once the new name shows, the page must be at rest again: no spinning button and a
        // carousel that accepts clicks.
        QVERIFY(!named<xui::IconButton>(m_page, "DashboardListRefresh")->isSpinning());
        QVERIFY(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->isEnabled());
    }

    void editClosedWithoutSavingOnlyRereadsTheFlags()
    {
        const QJsonObject home = add(QStringLiteral("Home"));
        const int id = home.value(QStringLiteral("id")).toInt();
        list();
        // The starting point must be "API", or the change to "M3U" further down would prove
        // nothing. Nothing is stored locally at first, so the badge shows the account's value.
        QCOMPARE(named<xui::Badge>(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id),
                                   "PlaylistKindBadge")
                     ->text(),
                 QStringLiteral("API"));
        LayerAnswers answers;
        answers.next()
            .run([&home](QWidget *) {
                // Stored meanwhile, as a save of an unchanged form would.
                settings::setApiSupport(home.value(QStringLiteral("public_id")).toString(), false);
            })
            .reject();
        chooseFromMenu(id, QStringLiteral("Edit"));
        // The form was cancelled, yet the badge has to pick up the flag stored while it was open,
        // and without waiting for the service.
        QCOMPARE(named<xui::Badge>(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id),
                                   "PlaylistKindBadge")
                     ->text(),
                 QStringLiteral("M3U"));
        // Gives pending events a turn, so that a listing started by mistake has a chance to show
        // up in the count. The expected 1 is the listing from the start of the test.
        QTest::qWait(0);
        QCOMPARE(m_service.service().requestCount(kPlaylists), 1);
    }

    void deleteAPlaylist()
    {
        // The name contains "<3" to check that the question shows it literally and does not take
        // the sign for the start of a tag.
        const QJsonObject home = add(QStringLiteral("Home <3"));
        const QJsonObject films = add(QStringLiteral("Films"));
        const int id = home.value(QStringLiteral("id")).toInt();
        list();
        QSignalSpy orphaned(m_page, &DashboardPage::playlistCacheOrphaned);
        QSignalSpy empty(m_page, &DashboardPage::playlistListEmptyDetected);
        // The reply is held back for 150 ms, so the card's deleting state can be seen before the
        // answer removes it.
        m_service.service().injectFault("DELETE", QStringLiteral("/v1/playlists/%1").arg(id), ReplyFault::delayed(150));
        LayerAnswers answers;
        QString question;
        answers.next()
            .run([&question](QWidget *layer) { question = dashboardtest::shownBy(layer).text; })
            .click(QStringLiteral("Yes"));
        chooseFromMenu(id, QStringLiteral("Delete"));
        QCOMPARE(question, QStringLiteral("Are you sure you want to delete \"Home <3\"?\nThis will remove the "
                                          "playlist and its local cache."));
        QCOMPARE(answers.titles(), QStringList{QStringLiteral("Delete playlist")});
        QVERIFY(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isDeleting());
        QTRY_COMPARE_WITH_TIMEOUT(orphaned.count(), 1, testsupport::workWaitMs());
        // The signal names the playlist by its public_id, the same key the cached catalogue and
        // stored settings use in these tests.
        QCOMPARE(orphaned.first().first().toString(), home.value(QStringLiteral("public_id")).toString());
        // cardFor() gives a null pointer for a playlist without a card. Count and navigation
        // entries must shrink together with the carousel.
        QCOMPARE(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id), nullptr);
        QCOMPARE(named<xui::Text>(m_page, "DashboardCount")->text(), QStringLiteral("You have 1 playlist in total."));
        QCOMPARE(m_page->navEntries().size(), 1);
        // One playlist is left, so the page must not report the list as empty.
        QCOMPARE(empty.count(), 0);
        Q_UNUSED(films)
    }

    void deletingTheLastPlaylistEmptiesThePage()
    {
        const QJsonObject home = add(QStringLiteral("Home"));
        list();
        QStringList order;
        // Both signals write into one list, because two separate spies would show that each was
        // sent but not which came first.
        connect(m_page, &DashboardPage::playlistCacheOrphaned, this, [&order] { order << QStringLiteral("orphaned"); });
        connect(m_page, &DashboardPage::playlistListEmptyDetected, this,
                [&order] { order << QStringLiteral("empty"); });
        LayerAnswers answers;
        answers.next().click(QStringLiteral("Yes"));
        chooseFromMenu(home.value(QStringLiteral("id")).toInt(), QStringLiteral("Delete"));
        // The cache of the deleted playlist has to be reported before the empty list, so a
        // receiver learns what to clean up first.
        QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{QStringLiteral("orphaned"), QStringLiteral("empty")}),
                                  testsupport::workWaitMs());
        QVERIFY(named<QWidget>(m_page, "DashboardEmptyPane")->isVisible());
    }

    void aRefusedDeleteKeepsThePlaylist()
    {
        const QJsonObject home = add(QStringLiteral("Home"));
        const int id = home.value(QStringLiteral("id")).toInt();
        list();
        // The service refuses with 403 and a reason of its own, which must reach the person word
        // for word instead of a general text.
        m_service.service().injectFault(
            "DELETE", QStringLiteral("/v1/playlists/%1").arg(id),
            ReplyFault::error(403, QStringLiteral("forbidden"),
                              QStringLiteral("This playlist is managed by your provider.")));
        LayerAnswers answers;
        answers.next().click(QStringLiteral("Yes"));
        dashboardtest::Shown shown;
        // A second answer is queued behind the "Yes": the failure dialog appears later, when the
        // refusal arrives, and is copied before it is accepted.
        answers.next().run([&shown](QWidget *layer) { shown = dashboardtest::shownBy(layer); }).accept();
        chooseFromMenu(id, QStringLiteral("Delete"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.title, QStringLiteral("Delete failed"), testsupport::workWaitMs());
        QCOMPARE(shown.text, QStringLiteral("This playlist is managed by your provider."));
        // After the refusal the card must leave its deleting state, so the playlist can be used
        // again.
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isDeleting());
        QCOMPARE(named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cards().size(), 1);
    }

    void aCancelledDeleteSendsNothing()
    {
        const QJsonObject home = add(QStringLiteral("Home"));
        const int id = home.value(QStringLiteral("id")).toInt();
        list();
        LayerAnswers answers;
        answers.next().click(QStringLiteral("No"));
        chooseFromMenu(id, QStringLiteral("Delete"));
        QVERIFY(!named<xui::PlaylistCarousel>(m_page, "PlaylistCarousel")->cardFor(id)->isDeleting());
        // A short turn of the event loop lets a request sent by mistake get on its way before the
        // count is read.
        QTest::qWait(0);
        QCOMPARE(m_service.service().requestCount(QStringLiteral("/v1/playlists/%1").arg(id)), 0);
    }

    void cacheRequestsGoStraightToTheWindow()
    {
        // The playlist is locked on purpose: clearing or reloading its cache must not ask for the
        // password.
        const QJsonObject home = add(QStringLiteral("Home"), {{QStringLiteral("lock_password"), QStringLiteral("x")}});
        const int id = home.value(QStringLiteral("id")).toInt();
        list();
        QSignalSpy reload(m_page, &DashboardPage::reloadCacheRequested);
        QSignalSpy cache(m_page, &DashboardPage::deleteCacheRequested);
        LayerAnswers answers; // nothing may ask
        chooseFromMenu(id, QStringLiteral("Reload cache"));
        chooseFromMenu(id, QStringLiteral("Delete cache"));
        const QVariantList expected{id, home.value(QStringLiteral("public_id")).toString()};
        // value(0) yields an empty list when no signal was sent, so a lost request fails the
        // comparison instead of stopping the program with an index out of range.
        QCOMPARE(reload.value(0), expected);
        QCOMPARE(cache.value(0), expected);
        QCOMPARE(answers.presented(), 0);
    }

    // Deleting a playlist's settings removes its parental locks: with a parental
    // password set, only that password lets the request through.
    void deleteSettingsNeedsTheParentalPassword_data()
    {
        QTest::addColumn<bool>("passwordSet");
        QTest::addColumn<QStringList>("typed"); // empty text: cancel
        QTest::addColumn<bool>("relayed");
        QTest::newRow("no parental password") << false << QStringList() << true;
        QTest::newRow("cancelled") << true << QStringList{QString()} << false;
        QTest::newRow("yes/no is not enough") << true << QStringList{QString()} << false;
        // The first text fails and brings up the "Wrong password" dialog; the second matches the
        // password set by the test, so the request is passed on once.
        QTest::newRow("wrong, then right")
            << true << QStringList{QStringLiteral("1111"), QStringLiteral("4321")} << true;
        QTest::newRow("wrong, then cancelled") << true << QStringList{QStringLiteral("1111"), QString()} << false;
    }

    void deleteSettingsNeedsTheParentalPassword()
    {
        QFETCH(bool, passwordSet);
        QFETCH(QStringList, typed);
        QFETCH(bool, relayed);
        if (passwordSet)
            prefs::setParentalPassword(QStringLiteral("4321"));
        const QJsonObject home = add(QStringLiteral("Home"));
        const int id = home.value(QStringLiteral("id")).toInt();
        list();
        QSignalSpy settingsRequested(m_page, &DashboardPage::deleteSettingsRequested);
        LayerAnswers answers;
        // Turns the typed texts into queued answers. "1111" followed by "4321" becomes three:
        // type, accept the "Wrong password" dialog, type. "1111" followed by an empty text becomes
        // type, accept, cancel.
        for (const QString &text : typed) {
            if (text.isEmpty()) {
                answers.reject();
                continue;
            }
            answers.typeAndAccept(text);
            if (text != QLatin1String("4321"))
                answers.accept(); // "Wrong password"
        }
        chooseFromMenu(id, QStringLiteral("Delete settings"));
        QCOMPARE(settingsRequested.count(), relayed ? 1 : 0);
        if (relayed)
            QCOMPARE(settingsRequested.first(), (QVariantList{id, home.value(QStringLiteral("public_id")).toString()}));
        // With both counts at zero, dialogs and prepared answers matched one for one: the page
        // asked neither more nor less often than the row describes.
        QCOMPARE(answers.unanswered(), 0);
        QCOMPARE(answers.pending(), 0);
        if (passwordSet)
            QCOMPARE(answers.titles().first(), QStringLiteral("Parental password"));
    }

    void grabs_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no playlists") << 0;
        QTest::newRow("one playlist") << 1;
        QTest::newRow("twelve playlists") << 12;
    }

    void grabs()
    {
        QFETCH(int, count);
        // Twelve names for the largest row; a row with a higher count would need more of them,
        // since names.at(i) is not allowed past the end.
        const QStringList names{QStringLiteral("Living room"),    QStringLiteral("Kids"),   QStringLiteral("Sports"),
                                QStringLiteral("Films & Series"), QStringLiteral("News"),   QStringLiteral("Music"),
                                QStringLiteral("Documentaries"),  QStringLiteral("Travel"), QStringLiteral("Cooking"),
                                QStringLiteral("Retro TV"),       QStringLiteral("Nature"), QStringLiteral("Zapping")};
        for (int i = 0; i < count; ++i) {
            QJsonObject more;
            // Varies the cards by index. Playlists 0, 3, 6 and 9 get a note, and "Kids" at index 1
            // gets a lock.
            if (i % 3 == 0)
                more.insert(QStringLiteral("notes"), QStringLiteral("Shared with the family"));
            if (i == 1)
                more.insert(QStringLiteral("lock_password"), QStringLiteral("1234"));
            // Even indexes get a panel address with credentials, odd ones a plain list whose
            // stored flag is then turned off, so both kinds of badge appear in the picture.
            const QJsonObject made = i % 2 == 0
                                         ? m_service.add(names.at(i),
                                                         QStringLiteral("http://panel.example/get.php?username=u&"
                                                                        "password=p&type=m3u_plus&output=ts"),
                                                         more)
                                         : add(names.at(i), more);
            if (i % 2 == 1)
                settings::setApiSupport(made.value(QStringLiteral("public_id")).toString(), false);
            // Indexes 3, 7 and 11 stay without a cached catalogue. The others are given i * 7000 +
            // 30, from 30 for the first to 70030 for index 10, so cards with small and large
            // values stand side by side.
            if (i % 4 != 3)
                QVERIFY(dashboardtest::writeCatalogue(made.value(QStringLiteral("public_id")).toString(),
                                                      qint64(i) * 7000 + 30));
        }
        list();
        // One call delivers the window in the light and the dark theme. The test requires only
        // that both pictures exist; judging how they look is left to a person.
        const testsupport::Grabs grabs =
            testsupport::saveGrabs(m_window.get(), QStringLiteral("dashboard-%1").arg(count));
        QVERIFY(!grabs.light.isNull());
        QVERIFY(!grabs.dark.isNull());
    }
};

// Generates main() with a QApplication, which the widgets need. The .moc file is included below
// because the test class is declared in this source file.
QTEST_MAIN(TestDashboardPage)
#include "tst_dashboardpage.moc"
