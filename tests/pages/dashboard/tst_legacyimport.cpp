/*
 * Tests the import of accounts from JSON files under APPDATA in three layers: finding and parsing
 * the files, the dialog's static server address helpers, and the dialog itself. Fixture files go
 * into a temporary folder that APPDATA points to, while the dialog tests build their account lists
 * in memory and send playlist requests to a local service double. The init and cleanup slots give
 * each test its own folder, service run and window. Dialog tests follow one path: build the
 * dialog, click its import button, wait for the completion signal, then compare row states with
 * the requests the double recorded.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "dashboardfixture.h"
#include "pages/dashboard/legacyimport.h"
#include "pages/dashboard/legacyimportdialog.h"
#include "settings/playlistsettings.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/iconbutton.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"

using testsupport::named;

using iptv::legacy_import::LegacyAccount;
using testsupport::AccountServiceDouble;
using testsupport::ReplyFault;
using xui::LegacyImportDialog;

namespace {

// Fault injection, the custom route and the request counts share this path, so they all refer to
// the same endpoint.
const QString kLegacyimportPlaylists = QStringLiteral("/v1/playlists");

// Builds an account in memory only. The file path is derived from the name and no file is written
// there, so a test that needs real files has to use write() instead.
LegacyAccount account(const QString &name, const QString &server, const QString &username = QStringLiteral("anna"),
                      const QString &password = QStringLiteral("secret"))
{
    LegacyAccount result;
    result.name = name;
    result.server = server;
    result.username = username;
    result.password = password;
    result.filePath = QStringLiteral("/tmp/%1.json").arg(name);
    return result;
}

QList<LegacyAccount> accounts(int count)
{
    QList<LegacyAccount> list;
    for (int i = 1; i <= count; ++i)
        list << account(QStringLiteral("Account %1").arg(i), QStringLiteral("http://tv%1.example:8080").arg(i));
    return list;
}

} // namespace

// Members are constructed in declaration order, so the test environment is in place before the
// service exists and is destroyed last.
class TestLegacyImport : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_appData;
    dashboardtest::Service m_service;
    std::unique_ptr<QWidget> m_window;

    // Only computes the path. Tests create the folder themselves with mkpath, which lets
    // folderFromAppData check the state before it exists.
    QString accountsFolder() const { return m_appData->filePath(QStringLiteral("Korvix/Accounts")); }

    // The folder must already exist, because opening a file does not create its parents. An
    // existing file is truncated, bytes go out without newline translation, and the file is closed
    // on return, so a scan that follows sees the full content.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(QDir(accountsFolder()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The POST route of the service, refusing the playlist named "Refused".
    void refuseOne()
    {
        AccountServiceDouble &service = m_service.service();
        // The lambda refers to the service object owned by the fixture, not to a local copy, so it
        // stays valid after this function returns. Names other than "Refused" are stored through
        // addPlaylist and answered with 201, which keeps playlists() in step with the replies.
        service.setRoute("POST", kLegacyimportPlaylists, [&service](const testsupport::HttpRequest &request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            if (body.value(QStringLiteral("name")).toString() == QLatin1String("Refused"))
                return AccountServiceDouble::error(422, QStringLiteral("validation_failed"),
                                                   QStringLiteral("That server is not allowed."));
            const QJsonObject playlist = service.addPlaylist(body);
            return AccountServiceDouble::data(QJsonObject{{QStringLiteral("playlist"), playlist}}, 201);
        });
    }

private slots:
    void initTestCase()
    {
        // Runs once before the first test. Instant animations let tests check widget states
        // straight after a change, without waiting for a transition.
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        // Runs before every test function and every data row. APPDATA is set again each time
        // because some tests change or unset it, and the new folder is empty, so no account files
        // carry over.
        m_appData = std::make_unique<QTemporaryDir>();
        QVERIFY(m_appData->isValid());
        qputenv("APPDATA", m_appData->path().toUtf8());
        QVERIFY(m_service.start());
        m_window = dashboardtest::makeWindow(QSize(900, 760));
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    void cleanup()
    {
        // The dialogs are locals of the test functions and are already destroyed here, so the
        // window they were given outlives them. The window then goes before the service stops.
        m_window.reset();
        m_service.stop();
        m_appData.reset();
        // The folder has just been removed, so the variable must not keep pointing at it.
        qunsetenv("APPDATA");
    }

    void noAppDataNoFolder()
    {
        qunsetenv("APPDATA");
        QVERIFY(iptv::legacy_import::accountsDirectory().isEmpty());
        QVERIFY(!iptv::legacy_import::hasAccountFiles());
        QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
        // A variable that is set but empty has to behave like an unset one. Otherwise the folder
        // would be resolved from an empty base path.
        qputenv("APPDATA", "");
        QVERIFY(iptv::legacy_import::accountsDirectory().isEmpty());
    }

    void folderFromAppData()
    {
        // The extra slash checks that the result is normalized: the expected path has a single
        // separator where the base and the subfolder meet.
        qputenv("APPDATA", (m_appData->path() + QStringLiteral("/")).toUtf8());
        QCOMPARE(iptv::legacy_import::accountsDirectory(), QDir::cleanPath(accountsFolder()));
        QVERIFY(!iptv::legacy_import::hasAccountFiles()); // no folder yet
        QVERIFY(QDir().mkpath(accountsFolder()));
        QVERIFY(!iptv::legacy_import::hasAccountFiles()); // an empty folder
        write(QStringLiteral("notes.txt"), "{}");
        QVERIFY(!iptv::legacy_import::hasAccountFiles());
        // The upper-case extension must match as well. The lone brace is not valid JSON, which
        // separates the two functions: hasAccountFiles looks at names, scanAccounts needs parsable
        // content.
        write(QStringLiteral("broken.JSON"), "{");
        QVERIFY(iptv::legacy_import::hasAccountFiles()); // not read: a broken file counts
        QVERIFY(iptv::legacy_import::scanAccounts().isEmpty());
    }

    void scanReadsWhatItCan()
    {
        QVERIFY(QDir().mkpath(accountsFolder()));
        // The UTF-8 byte order mark must not stop parsing. Surrounding spaces are trimmed but the
        // trailing slash of the server stays, and with no name given the username "anna" becomes
        // the name. In the literal, the brace ends the last hex escape; a hex digit there would be
        // read as part of it.
        write(QStringLiteral("a_bom.json"),
              "\xEF\xBB\xBF{\"server\": \"  http://alpha.example:8080/  \", \"user\": \" anna \", \"pass\": \"pw\"}");
        // Keys match in any letter case, and "Url" and "Account" are accepted for the server and
        // the name.
        write(QStringLiteral("b_upper.JSON"),
              "{\"Url\": \"beta.example\", \"Username\": \"bob\", \"Password\": \"x\", \"Account\": \"Beta\"}");
        // Only a top-level object counts, so an array holding a complete account is skipped.
        write(QStringLiteral("c_array.json"), "[{\"server\": \"s\", \"username\": \"u\", \"password\": \"p\"}]");
        // A numeric password is not converted to text. With no other password key to fall back on,
        // the file yields no account.
        write(QStringLiteral("d_number.json"), "{\"server\": \"s\", \"username\": \"u\", \"password\": 12345}");
        write(QStringLiteral("e_missing.json"), "{\"server\": \"s\", \"name\": \"Only a server\"}");
        // With both keys present, the server key wins over url. This file also has no name, so it
        // is listed as "f", after its username.
        write(QStringLiteral("f_both.json"), "{\"Server\": \"http://first.example\", \"url\": "
                                             "\"http://second.example\", \"username\": \"f\", \"password\": \"p\"}");
        write(QStringLiteral("g_broken.json"), "{not json");
        write(QStringLiteral("h_notes.txt"), "{\"server\": \"s\", \"username\": \"u\", \"password\": \"p\"}");
        write(QStringLiteral(".hidden.json"), "{\"server\": \"s\", \"username\": \"u\", \"password\": \"p\"}");
        // A directory whose name ends in .json must not be taken for a file.
        QVERIFY(QDir(accountsFolder()).mkdir(QStringLiteral("i_folder.json")));
        // A value of the wrong type does not end the search for a field: password 5 gives way to
        // pass "real", and name 7 gives way to the differently cased "Name", so the account is
        // called "Jay".
        write(QStringLiteral("j_fallback.json"), "{\"server\": \"s\", \"username\": \"u\", \"password\": 5, \"pass\": "
                                                 "\"real\", \"name\": 7, \"Name\": \"Jay\"}");
        // A server of spaces only counts as missing, so url is used. The object under username is
        // passed over in the same way and "kay" comes from user.
        write(QStringLiteral("k_blank.json"), "{\"server\": \"   \", \"url\": \"http://k.example\", \"username\": "
                                              "{\"x\": 1}, \"user\": \"kay\", \"pass\": \"p\"}");
        // Fields are read from the top level only, so an account wrapped in another object is not
        // found.
        write(QStringLiteral("l_nested.json"),
              "{\"account\": {\"server\": \"s\", \"username\": \"u\", \"password\": \"p\"}}");

        const QList<LegacyAccount> found = iptv::legacy_import::scanAccounts();
        QStringList names;
        for (const LegacyAccount &entry : found)
            names << entry.name;
        // The order follows the file names: a, b, f, j, k. The indexes used below depend on it, so
        // a new valid fixture file sorted in between shifts them.
        QCOMPARE(names, (QStringList{QStringLiteral("anna"), QStringLiteral("Beta"), QStringLiteral("f"),
                                     QStringLiteral("Jay"), QStringLiteral("kay")}));
        QCOMPARE(found.at(0).server, QStringLiteral("http://alpha.example:8080/"));
        QCOMPARE(found.at(0).username, QStringLiteral("anna"));
        QCOMPARE(found.at(0).password, QStringLiteral("pw"));
        QCOMPARE(found.at(0).filePath, QDir(accountsFolder()).absoluteFilePath(QStringLiteral("a_bom.json")));
        QCOMPARE(found.at(1).server, QStringLiteral("beta.example"));
        QCOMPARE(found.at(2).server, QStringLiteral("http://first.example"));
        QCOMPARE(found.at(3).password, QStringLiteral("real"));
        QCOMPARE(found.at(4).server, QStringLiteral("http://k.example"));
        QCOMPARE(found.at(4).username, QStringLiteral("kay"));
    }

    void serverLines_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<QString>("host");
        QTest::newRow("with port") << " http://tv.example:8080/ "
                                   << "http://tv.example:8080"
                                   << "tv.example:8080";
        // A missing scheme becomes http in the normalized address, while the host line stays free
        // of any scheme.
        QTest::newRow("no scheme") << "tv.example"
                                   << "http://tv.example"
                                   << "tv.example";
        QTest::newRow("https, slashes") << "https://tv.example//"
                                        << "https://tv.example"
                                        << "tv.example";
        // Trimming leaves "://". Removing the trailing slashes gives ":", with no http prefix
        // added, and the host line falls back to the trimmed input because there is no host to
        // show.
        QTest::newRow("no host") << "  ://  "
                                 << ":"
                                 << "://";
    }

    void serverLines()
    {
        QFETCH(QString, server);
        QFETCH(QString, normalized);
        QFETCH(QString, host);
        QCOMPARE(LegacyImportDialog::normalizeServerUrl(server), normalized);
        QCOMPARE(LegacyImportDialog::hostLine(server), host);
    }

    // The two rows sit on either side of the limit: five accounts are laid out without a scroll
    // area, six get one.
    void manyAccountsScroll_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("five") << 5 << false;
        QTest::newRow("six") << 6 << true;
    }

    void manyAccountsScroll()
    {
        QFETCH(int, count);
        QFETCH(bool, scrolls);
        LegacyImportDialog dialog(m_service.client(), accounts(count), m_window.get());
        auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("LegacyImportScroll"));
        // A null result is the expected outcome for five accounts, so the lookup has to be a plain
        // findChild and the height is checked only when the area exists.
        QCOMPARE(scroll != nullptr, scrolls);
        if (scroll)
            QCOMPARE(scroll->maximumHeight(), 360);
        QCOMPARE(dialog.rows().size(), count);
    }

    void importNeedsAChoice()
    {
        LegacyImportDialog dialog(m_service.client(), accounts(2), m_window.get());
        QCOMPARE(named<xui::Button>(&dialog, "LegacyImportButton")->text(), QStringLiteral("Import"));
        QVERIFY(named<xui::Button>(&dialog, "LegacyImportButton")->isEnabled());
        // Every row starts out chosen, which is why the import button is enabled before any toggle
        // is touched.
        QCOMPARE(dialog.selectedCount(), 2);
        dialog.rows().at(0).toggle->setCheckedAnimated(false);
        QVERIFY(named<xui::Button>(&dialog, "LegacyImportButton")->isEnabled());
        // Turning off the last chosen row disables the button; one remaining choice was enough to
        // keep it enabled.
        dialog.rows().at(1).toggle->setCheckedAnimated(false);
        QVERIFY(!named<xui::Button>(&dialog, "LegacyImportButton")->isEnabled());
        dialog.rows().at(1).toggle->setCheckedAnimated(true);
        QVERIFY(named<xui::Button>(&dialog, "LegacyImportButton")->isEnabled());
    }

    void runCreatesOnePlaylistPerChosenRow()
    {
        refuseOne();
        // The first account has no scheme, a trailing slash, and a password with an ampersand and
        // a space, so its request exercises both address normalization and query encoding. The
        // second is the name the route refuses, and the fourth is switched off below.
        QList<LegacyAccount> list{account(QStringLiteral("First"), QStringLiteral("tv.example/"),
                                          QStringLiteral("anna"), QStringLiteral("p&ss word")),
                                  account(QStringLiteral("Refused"), QStringLiteral("http://bad.example")),
                                  account(QStringLiteral("Third"), QStringLiteral("https://three.example:8443")),
                                  account(QStringLiteral("Skipped"), QStringLiteral("http://skip.example"))};
        LegacyImportDialog dialog(m_service.client(), list, m_window.get());
        dialog.rows().at(3).toggle->setCheckedAnimated(false);
        QSignalSpy completed(&dialog, &LegacyImportDialog::importsCompleted);
        QSignalSpy finished(&dialog, &xui::LayerWidget::finished);
        dialog.show();
        QTest::mouseClick(named<xui::Button>(&dialog, "LegacyImportButton"), Qt::LeftButton);
        // No event loop wait stands between the click and these checks, so they see the dialog
        // locked as soon as the run starts, before a reply is handled.
        QVERIFY(dialog.isBusy());
        QVERIFY(!named<xui::Button>(&dialog, "LegacyImportCancel")->isEnabled());
        QVERIFY(!named<xui::DialogHeader>(&dialog, "DialogHeader")->closeButton()->isVisible());
        QVERIFY(!dialog.rows().at(0).toggle->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, testsupport::workWaitMs());
        // Two playlists added out of three attempted. The row that was switched off counts in
        // neither number, and the refused one does not stop the third.
        QCOMPARE(completed.first(), (QVariantList{2, 3}));
        QCOMPARE(dialog.rows().at(0).status, int(LegacyImportDialog::Added));
        QCOMPARE(dialog.rows().at(1).status, int(LegacyImportDialog::Failed));
        QCOMPARE(dialog.rows().at(2).status, int(LegacyImportDialog::Added));
        QCOMPARE(dialog.rows().at(3).status, int(LegacyImportDialog::None));
        QCOMPARE(dialog.rows().at(0).statusText->text(), QStringLiteral("Added"));
        QCOMPARE(dialog.rows().at(1).statusText->text(), QStringLiteral("Failed"));
        // The service's own error message reaches the user as the tooltip, while the visible text
        // stays short.
        QCOMPARE(dialog.rows().at(1).statusText->toolTip(), QStringLiteral("That server is not allowed."));
        QVERIFY(dialog.rows().at(1).statusIcon->isVisible());
        QVERIFY(!dialog.rows().at(3).statusText->isVisible());
        // The same button now closes the dialog, so it must be enabled, and cancelling no longer
        // applies.
        QCOMPARE(named<xui::Button>(&dialog, "LegacyImportButton")->text(), QStringLiteral("Done"));
        QVERIFY(named<xui::Button>(&dialog, "LegacyImportButton")->isEnabled());
        QVERIFY(!named<xui::Button>(&dialog, "LegacyImportCancel")->isVisible());

        // One request at a time, in row order; the credentials stay whole.
        const QList<testsupport::HttpRequest> requests = m_service.service().requests(kLegacyimportPlaylists);
        QCOMPARE(requests.size(), 3);
        const QJsonObject first = QJsonDocument::fromJson(requests.at(0).body).object();
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("First"));
        const QString url = first.value(QStringLiteral("url")).toString();
        // Unencoded, the ampersand would end the password at "p" and start a new parameter.
        // Encoded as %26, with the space as %20, it decodes back to the full password, which the
        // next check confirms.
        QCOMPARE(url, QStringLiteral("http://tv.example/get.php?username=anna&password=p%26ss%20word"
                                     "&type=m3u_plus&output=ts"));
        QCOMPARE(QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded),
                 QStringLiteral("p&ss word"));
        QCOMPARE(first.value(QStringLiteral("epg_source")).toString(), QStringLiteral("internal"));
        QVERIFY(!first.contains(QStringLiteral("notes")));
        QVERIFY(QJsonDocument::fromJson(requests.at(2).body)
                    .object()
                    .value(QStringLiteral("url"))
                    .toString()
                    .startsWith(QStringLiteral("https://three.example:8443/get.php?")));

        // Each created playlist opens through the provider's API on this machine.
        const QJsonArray created = m_service.service().playlists();
        // The refused request leaves no playlist behind, so three requests give two entries.
        QCOMPARE(created.size(), 2);
        for (const QJsonValue &playlist : created) {
            const QString publicId = playlist.toObject().value(QStringLiteral("public_id")).toString();
            QCOMPARE(QSettings().value(settings::apiSupportKey(publicId)).toBool(), true);
        }

        QTest::mouseClick(named<xui::Button>(&dialog, "LegacyImportButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, testsupport::workWaitMs());
        // Closing after a run finishes with 1; the tests that cancel or press Escape expect 0.
        QCOMPARE(finished.first().first().toInt(), 1);
    }

    void anotherCreationDoesNotMoveTheRunOn()
    {
        // The stalled reply keeps the first row waiting for as long as the test needs. It must be
        // in place before the click that sends the request.
        m_service.service().injectFault("POST", kLegacyimportPlaylists, ReplyFault::stalled());
        LegacyImportDialog dialog(m_service.client(), accounts(2), m_window.get());
        dialog.show();
        QTest::mouseClick(named<xui::Button>(&dialog, "LegacyImportButton"), Qt::LeftButton);
        // The dialog's request has to reach the service before the faults are cleared, or it could
        // be answered normally and the row would not stay pending.
        QTRY_COMPARE_WITH_TIMEOUT(m_service.service().requestCount(kLegacyimportPlaylists), 1,
                                  testsupport::workWaitMs());

        m_service.service().clearFaults();
        QSignalSpy created(m_service.client(), &ApiClient::playlistCreated);
        // This goes through the client the dialog also uses, so its playlistCreated signal is one
        // the dialog could mistake for the answer to its own request.
        m_service.client()->createPlaylist(QStringLiteral("Elsewhere"), QStringLiteral("http://x.example/a.m3u"),
                                           QString(), QString(), QString(), QStringLiteral("internal"),
                                           QStringLiteral("ts"), 24, 0);
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, testsupport::workWaitMs());
        // Gives the event loop one turn, so that work queued by the signal would have run before
        // the rows are checked.
        QTest::qWait(0);
        QCOMPARE(dialog.rows().at(0).status, int(LegacyImportDialog::Adding));
        QCOMPARE(dialog.rows().at(0).statusText->text(), QStringLiteral("Adding..."));
        QCOMPARE(dialog.rows().at(1).status, int(LegacyImportDialog::None));
        QVERIFY(dialog.isBusy());
        // One stalled request from the dialog plus the one made above. A third would mean the run
        // had moved on to "Account 2".
        QCOMPARE(m_service.service().requestCount(kLegacyimportPlaylists), 2);

        // Busy, the dialog's own close paths do nothing; Escape still dismisses it.
        QSignalSpy finished(&dialog, &xui::LayerWidget::finished);
        // The signal is emitted directly because the header's close button is hidden during a run
        // and cannot be clicked.
        emit named<xui::DialogHeader>(&dialog, "DialogHeader")->closeRequested();
        QCOMPARE(finished.count(), 0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
    }

    void cancelBeforeTheRun()
    {
        LegacyImportDialog dialog(m_service.client(), accounts(1), m_window.get());
        QSignalSpy finished(&dialog, &xui::LayerWidget::finished);
        dialog.show();
        QTest::mouseClick(named<xui::Button>(&dialog, "LegacyImportCancel"), Qt::LeftButton);
        // The count is read right after the click, so cancelling has to finish the dialog
        // synchronously. No request may have been sent by then.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 0);
        QCOMPARE(m_service.service().requestCount(kLegacyimportPlaylists), 0);
    }

    // Saves pictures of the dialog before and after a run. The checks here only require that the
    // light images exist; they compare no pixels.
    void grabs()
    {
        refuseOne();
        // The name with tags puts markup-like text into the pictures, where it can be seen whether
        // it is shown literally. The refused account puts a failed row into the second one.
        QList<LegacyAccount> list{account(QStringLiteral("Living room"), QStringLiteral("http://tv.example:8080")),
                                  account(QStringLiteral("Refused"), QStringLiteral("bad.example")),
                                  account(QStringLiteral("<b>Sports</b>"), QStringLiteral("https://sports.example"))};
        LegacyImportDialog dialog(m_service.client(), list, m_window.get());
        dialog.show();
        // Lets pending layout and paint events run before the first picture is taken.
        QApplication::processEvents();
        QVERIFY(!testsupport::saveGrabs(&dialog, QStringLiteral("choosing")).light.isNull());
        QSignalSpy completed(&dialog, &LegacyImportDialog::importsCompleted);
        QTest::mouseClick(named<xui::Button>(&dialog, "LegacyImportButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, testsupport::workWaitMs());
        QVERIFY(!testsupport::saveGrabs(&dialog, QStringLiteral("finished")).light.isNull());
    }
};

// Creates the QApplication the widgets need and runs the private slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestLegacyImport)
#include "tst_legacyimport.moc"
