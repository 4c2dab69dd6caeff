/*
 * Drives the playlist URL dialog as a user would, through fields and buttons looked up by object
 * name, and compares the address it builds, its error texts and its result code. Each test
 * function makes its own dialog on a window that init() shows and cleanup() destroys, so no field
 * text carries over between rows. The functions ending in _data supply rows, and their namesakes
 * run once per row with init() and cleanup() around each. The address is read straight from
 * generatedUrl() where the text matters, and through a click on OK where acceptance matters.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "dashboardfixture.h"
#include "pages/dashboard/m3ugeneratordialog.h"
#include "pages/dashboard/playlisturl.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/iconbutton.h"
#include "xtreamcodes/playlistclient.h"
#include "xui/textfield.h"

using testsupport::named;

using xui::M3uGeneratorDialog;

// m_env is declared first, so it is constructed before the window member and destroyed after it.
// The theme and the animation switch are global and set once, while the window is renewed for each
// test row.
class TestM3uGeneratorDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owns the window handed to each dialog. The dialogs are locals of the test functions, so they
    // are gone before cleanup() resets this.
    std::unique_ptr<QWidget> m_window;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Set before any dialog exists, so that states which would otherwise be reached by an
        // animation can be checked at once.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_window = dashboardtest::makeWindow(QSize(900, 640));
        // A failed check here makes Qt Test skip the test function for that row, so no dialog is
        // tested on a window that never appeared.
        QVERIFY(dashboardtest::showWindow(m_window.get()));
    }

    // Qt Test calls this after a failed check too, so the next row still starts with a new window.
    void cleanup() { m_window.reset(); }

    // An empty expected address means that the input is not enough to build one. The tail is
    // shared because the two fixed items follow the credentials in the same order in every address
    // built here.
    void address_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        const QString tail = QStringLiteral("&type=m3u_plus&output=ts");
        QTest::newRow("plain") << "http://tv.example:8080"
                               << "anna"
                               << "secret"
                               << QStringLiteral("http://tv.example:8080/get.php?username=anna&password=secret") + tail;
        QTest::newRow("one slash") << "http://tv.example:8080/"
                                   << "anna"
                                   << "secret"
                                   << QStringLiteral("http://tv.example:8080/get.php?username=anna&password=secret")
                                          + tail;
        // Every trailing slash goes, not just one; otherwise the result would hold "//" or "///"
        // before get.php.
        QTest::newRow("two slashes") << "http://tv.example:8080//"
                                     << "anna"
                                     << "secret"
                                     << QStringLiteral("http://tv.example:8080/get.php?username=anna&password=secret")
                                            + tail;
        // Blanks and tabs are trimmed at the ends of all three fields, so " anna " gives
        // username=anna rather than username=%20anna%20.
        QTest::newRow("blanks around") << "  http://tv.example  "
                                       << " anna "
                                       << "\tsecret "
                                       << QStringLiteral("http://tv.example/get.php?username=anna&password=secret")
                                              + tail;
        // No scheme is added when the user leaves it out, and a path after the host is kept in
        // front of get.php.
        QTest::newRow("no scheme, a path")
            << "tv.example/panel"
            << "anna"
            << "secret" << QStringLiteral("tv.example/panel/get.php?username=anna&password=secret") + tail;
        // Blanks within a value survive trimming and are written as %20, not as "+".
        QTest::newRow("blank inside")
            << "http://tv.example"
            << "anna maria"
            << "se cret" << QStringLiteral("http://tv.example/get.php?username=anna%20maria&password=se%20cret") + tail;
        // Once the trailing slashes are dropped nothing is left of "///", so it counts as a
        // missing server. The comparison holds for a null and for an empty string alike.
        QTest::newRow("only slashes") << "///"
                                      << "anna"
                                      << "secret" << QString();
        // Two blanks trim down to nothing, so this password counts as missing and no address is
        // built.
        QTest::newRow("no password") << "http://tv.example"
                                     << "anna"
                                     << "  " << QString();
    }

    void address()
    {
        QFETCH(QString, server);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        // The dialog is neither shown nor accepted: generatedUrl() works from the field texts as
        // they stand.
        M3uGeneratorDialog dialog(m_window.get());
        named<xui::TextField>(&dialog, "M3uGeneratorServer")->setText(server);
        named<xui::TextField>(&dialog, "M3uGeneratorUsername")->setText(username);
        named<xui::TextField>(&dialog, "M3uGeneratorPassword")->setText(password);
        QCOMPARE(dialog.generatedUrl(), expected);
    }

    // The user name and password come back exactly as typed, whatever they hold.
    void credentialsRoundTrip_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        // A bare "&" would end the password item after "a" and start a new item named "b".
        QTest::newRow("ampersand") << "anna"
                                   << "a&b";
        // A bare "#" would start the fragment and take the rest of the password, and the items
        // behind it, out of the query.
        QTest::newRow("hash") << "anna"
                              << "top#secret";
        // The typed text itself holds "%25", which must come back as those three characters and
        // not as "%". The last "%" has no digits after it, so left bare it would be a broken
        // escape.
        QTest::newRow("percent") << "anna"
                                 << "100%25sure%";
        QTest::newRow("blank") << "anna maria"
                               << "two words";
        // A "+" is read as a blank by form-style decoding, so it has to come through as a real
        // plus sign.
        QTest::newRow("plus") << "a+b"
                              << "c+d";
        QTest::newRow("equals and question") << "x=y"
                                             << "what?now=1";
        QTest::newRow("everything") << "us&er #1"
                                    << "p&ss#w%rd +x=/?";
        QTest::newRow("non-ASCII") << QStringLiteral("jürgen") << QStringLiteral("пароль€");
    }

    void credentialsRoundTrip()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        M3uGeneratorDialog dialog(m_window.get());
        named<xui::TextField>(&dialog, "M3uGeneratorServer")->setText(QStringLiteral("http://tv.example:8080"));
        named<xui::TextField>(&dialog, "M3uGeneratorUsername")->setText(username);
        named<xui::TextField>(&dialog, "M3uGeneratorPassword")->setText(password);
        const QString url = dialog.generatedUrl();
        // The address must first be recognised as one that carries credentials, since the client
        // configuration below is taken from it.
        QVERIFY(playlisturl::isXtreamCodesUrl(url));
        // The provider client reads them back as they were typed.
        ApiClient::Playlist playlist;
        // The URL is the one field filled in, so the credentials read back can come from nowhere
        // else.
        playlist.url = url;
        const xtreamcodes::Client::Config back = xtreamcodes::clientConfigFor(playlist);
        QCOMPARE(back.username, username);
        QCOMPARE(back.password, password);
        // The address stays one URL with its two fixed items at the end.
        const QUrlQuery query(QUrl(url, QUrl::StrictMode));
        QCOMPARE(query.queryItemValue(QStringLiteral("type")), QStringLiteral("m3u_plus"));
        QCOMPARE(query.queryItemValue(QStringLiteral("output")), QStringLiteral("ts"));
        // StrictMode does not repair bad escapes, and an empty fragment shows that no "#" from the
        // credentials was left bare.
        QVERIFY(QUrl(url, QUrl::StrictMode).fragment().isEmpty());
    }

    // Walks through the form in order. Each click on OK reports the first missing field and leaves
    // the later ones unmarked, so the user sees one error at a time: server, then user name, then
    // password.
    void validationOneFieldAtATime()
    {
        M3uGeneratorDialog dialog(m_window.get());
        // The spy is attached before the dialog is shown, so its count covers the whole life of
        // the dialog, refused clicks included.
        QSignalSpy finished(&dialog, &xui::LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QCOMPARE(QApplication::focusWidget(), named<xui::TextField>(&dialog, "M3uGeneratorServer")->lineEdit());

        QTest::mouseClick(named<xui::Button>(&dialog, "M3uGeneratorOk"), Qt::LeftButton);
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorServer")->errorText(),
                 QStringLiteral("Enter the server URL."));
        QVERIFY(!named<xui::TextField>(&dialog, "M3uGeneratorUsername")->hasError());
        QVERIFY(!named<xui::TextField>(&dialog, "M3uGeneratorPassword")->hasError());

        // Key events go through the line edit as real typing does, which setText() would bypass.
        QTest::keyClicks(named<xui::TextField>(&dialog, "M3uGeneratorServer")->lineEdit(),
                         QStringLiteral("http://tv.example"));
        QVERIFY(!named<xui::TextField>(&dialog, "M3uGeneratorServer")->hasError()); // an edit clears it
        QTest::mouseClick(named<xui::Button>(&dialog, "M3uGeneratorOk"), Qt::LeftButton);
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorUsername")->errorText(),
                 QStringLiteral("Enter the username."));
        QVERIFY(!named<xui::TextField>(&dialog, "M3uGeneratorPassword")->hasError());

        QTest::keyClicks(named<xui::TextField>(&dialog, "M3uGeneratorUsername")->lineEdit(), QStringLiteral("anna"));
        QTest::mouseClick(named<xui::Button>(&dialog, "M3uGeneratorOk"), Qt::LeftButton);
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorPassword")->errorText(),
                 QStringLiteral("Enter the password."));
        // Three clicks on OK were refused so far, and none of them may have ended the dialog.
        QCOMPARE(finished.count(), 0);

        // The password shows in clear; Return in it accepts.
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorPassword")->lineEdit()->echoMode(), QLineEdit::Normal);
        QTest::keyClicks(named<xui::TextField>(&dialog, "M3uGeneratorPassword")->lineEdit(), QStringLiteral("secret"));
        QTest::keyClick(named<xui::TextField>(&dialog, "M3uGeneratorPassword")->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE(finished.count(), 1);
        // The signal's first argument is the result: 1 for accepted, against the 0 that
        // closingReturnsZero() expects.
        QCOMPARE(finished.first().first().toInt(), 1);
    }

    // The playlist form holds 500 characters: a longer address is refused here
    // rather than cut there, which would drop the password at its end.
    void lengthLimit_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        const QString head = QStringLiteral("http://tv.example/");
        const QString tail = QStringLiteral("/get.php?username=anna&password=secret&type=m3u_plus&output=ts");
        // The server text that makes the address exactly 500 long: the head has 18 characters and
        // the tail 62, so 420 letters fill the gap. The tail is not typed; it is what the dialog
        // appends for these credentials.
        const QString exact = head + QString(500 - head.size() - tail.size(), QLatin1Char('p'));
        QTest::newRow("exactly 500") << exact << "anna"
                                     << "secret" << true;
        // One more letter in the server makes 501, the first length to be refused.
        QTest::newRow("501") << exact + QLatin1Char('p') << "anna"
                             << "secret" << false;
        // The server text alone is 7 + 493 = 500 characters, so it leaves no room for the query.
        // Limits on the single fields cannot stand in for a check of the finished address.
        QTest::newRow("long fields") << QStringLiteral("http://") + QString(493, QLatin1Char('h'))
                                     << QString(200, QLatin1Char('u')) << QString(200, QLatin1Char('p')) << false;
        // Percent-encoding triples each "&": 200 typed characters become 600.
        QTest::newRow("encoding grows it") << "http://tv.example"
                                           << "anna" << QString(200, QLatin1Char('&')) << false;
    }

    // Checks each row twice: the length of the address against kMaxUrlLength, then what a click on
    // OK makes of it.
    void lengthLimit()
    {
        QFETCH(QString, server);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        M3uGeneratorDialog dialog(m_window.get());
        QSignalSpy finished(&dialog, &xui::LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        named<xui::TextField>(&dialog, "M3uGeneratorServer")->setText(server);
        named<xui::TextField>(&dialog, "M3uGeneratorUsername")->setText(username);
        named<xui::TextField>(&dialog, "M3uGeneratorPassword")->setText(password);
        QCOMPARE(dialog.generatedUrl().size() <= playlisturl::kMaxUrlLength, accepted);
        QTest::mouseClick(named<xui::Button>(&dialog, "M3uGeneratorOk"), Qt::LeftButton);
        if (accepted) {
            // Waits for the signal, as it may arrive after the click has returned. The accepted
            // rows end here because the checks below are for a refusal.
            QTRY_COMPARE(finished.count(), 1);
            QVERIFY(!named<xui::TextField>(&dialog, "M3uGeneratorPassword")->hasError());
            return;
        }
        // The password field carries this error even when the server is the long part, as in the
        // "501" row.
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorPassword")->errorText(),
                 QStringLiteral("The playlist URL would exceed 500 characters."));
        QCOMPARE(finished.count(), 0);
    }

    void closingReturnsZero_data()
    {
        QTest::addColumn<int>("how");
        // The numbers select the branch in closingReturnsZero(): 0 clicks Cancel, 1 clicks the
        // header's close button, and any other value presses Escape in the server field.
        QTest::newRow("cancel") << 0;
        QTest::newRow("header close") << 1;
        QTest::newRow("escape") << 2;
    }

    void closingReturnsZero()
    {
        QFETCH(int, how);
        testsupport::LayerAnswers answers;
        // Set up ahead of exec(), which does not return until the dialog has closed. The row's
        // number is captured by value, so the callback does not depend on a local's lifetime. User
        // name and password stay empty, and closing must work all the same without any validation.
        answers.next().type(QStringLiteral("http://tv.example")).run([how](QWidget *layer) {
            auto *dialog = qobject_cast<M3uGeneratorDialog *>(layer);
            if (how == 0)
                QTest::mouseClick(named<xui::Button>(dialog, "M3uGeneratorCancel"), Qt::LeftButton);
            else if (how == 1)
                QTest::mouseClick(dialog->findChild<xui::DialogHeader *>()->closeButton(), Qt::LeftButton);
            else
                QTest::keyClick(named<xui::TextField>(dialog, "M3uGeneratorServer")->lineEdit(), Qt::Key_Escape);
        });
        M3uGeneratorDialog dialog(m_window.get());
        QCOMPARE(dialog.exec(), 0);
        // Shows that the prepared answer was used, so the 0 above came from the chosen way of
        // closing.
        QCOMPARE(answers.unanswered(), 0);
    }

    void texts()
    {
        M3uGeneratorDialog dialog(m_window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Generate Playlist URL"));
        QCOMPARE(dialog.findChild<xui::DialogHeader *>()->title(), QStringLiteral("Generate playlist URL"));
        // The server field may be as long as a whole address is allowed to be, so a full field
        // passes here and is refused by the length check on OK.
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorServer")->lineEdit()->maxLength(), 500);
        QCOMPARE(named<xui::TextField>(&dialog, "M3uGeneratorUsername")->lineEdit()->maxLength(), 200);
        QVERIFY(named<xui::Button>(&dialog, "M3uGeneratorOk")->isDefault());
    }

    void grabs()
    {
        M3uGeneratorDialog dialog(m_window.get());
        named<xui::TextField>(&dialog, "M3uGeneratorUsername")->setText(QStringLiteral("anna"));
        // The error is set directly, because a click on OK would mark the empty server field
        // first.
        named<xui::TextField>(&dialog, "M3uGeneratorPassword")->setError(QStringLiteral("Enter the password."));
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        const testsupport::Grabs grabs = testsupport::saveGrabs(&dialog, QStringLiteral("generator"));
        QVERIFY(!grabs.light.isNull());
        // The longest error: an address that would not fit the playlist form.
        named<xui::TextField>(&dialog, "M3uGeneratorServer")->setText(QStringLiteral("http://tv.example"));
        // The user name "anna" is still there from above, so with these two texts no field is
        // missing and OK gets as far as the length check. The 200 "&" become 600 characters, over
        // the limit whatever the server is.
        named<xui::TextField>(&dialog, "M3uGeneratorPassword")->setText(QString(200, QLatin1Char('&')));
        QTest::mouseClick(named<xui::Button>(&dialog, "M3uGeneratorOk"), Qt::LeftButton);
        QVERIFY(named<xui::TextField>(&dialog, "M3uGeneratorPassword")->hasError());
        QVERIFY(!testsupport::saveGrabs(&dialog, QStringLiteral("generator-too-long")).light.isNull());
    }
};

// Creates the QApplication, then the test object, and runs its private slots. The .moc include
// below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestM3uGeneratorDialog)
#include "tst_m3ugeneratordialog.moc"
