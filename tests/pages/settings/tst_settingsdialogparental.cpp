/*
 * Drives the parental password pane of a real SettingsDialog through its widgets and checks what
 * comes out: the stored preferences, the toasts and the HTTP requests that reach a local service
 * double. Before every test, init() builds the double, a client pointed at it, a window and the
 * dialog; cleanup() takes them down and empties the settings, so no password or lock carries over.
 * A test usually stores its starting password, calls open() and then clicks and types by object
 * name. Toast recorders and prompt answers have to be set up before the click that triggers them.
 */
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QLineEdit>
#include <QTest>

#include "account/apiclient.h"
#include "pages/settings/settingsdialog.h"
#include "settings/prefs.h"
#include "pages/settings/toastrecorder.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/layerwindow.h"
#include "support/testenvironment.h"
#include "support/unwritablesettings.h"
#include "support/waitbounds.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/layerhost.h"
#include "xui/textfield.h"
#include "xui/toast.h"

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LayerAnswers;
using xui::SettingsDialog;

namespace {

// Used both to replace the double's answer and to look up the requests it received, so it must
// equal the path the client posts to.
const QString kEmailPath = QStringLiteral("/v1/account/parental-password/email");

} // namespace

// The parental password pane against the account service double.
class TestSettingsDialogParental : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Owned by the test and deleted by hand in cleanup(), after the dialog.
    QWidget *m_window = nullptr;
    // A layer has no parent between showings: the test deletes it.
    QPointer<SettingsDialog> m_dialog;
    // Declared before the client, so that even plain member destruction ends the client first and
    // the server it talks to last.
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<ApiClient> m_client;

    // The name must be the object name of an existing descendant of type T: findChild() gives null
    // otherwise, and the helpers below dereference the result at once.
    template <typename T>
    T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    xui::TextField *field(const char *name) const { return child<xui::TextField>(name); }
    void click(const char *name) const { child<xui::Button>(name)->click(); }
    // Key events go to the inner line edit, as from a user, and add to what the field already
    // holds. An empty text sends no keys and leaves the field untouched.
    void typeInto(const char *name, const QString &text) const { QTest::keyClicks(field(name)->lineEdit(), text); }
    // The layer is presented some time after setVisible(), so the pane is switched only once the
    // wait has succeeded. Index 4 is the parental pane. A test that needs a stored password from
    // the start writes it before this call.
    void open()
    {
        m_dialog->setVisible(true);
        QTRY_VERIFY_WITH_TIMEOUT(LayerAnswers::isPresented(m_dialog), testsupport::workWaitMs());
        m_dialog->openPane(4);
    }

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Set once for the whole run, so that the visibility checks made straight after a click
        // don't have to wait for a transition.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_service = std::make_unique<AccountServiceDouble>();
        // The double has to be listening before its base URL goes into the client's configuration
        // below.
        QVERIFY(m_service->listen());
        ApiClient::Config config;
        config.endpoints.fallbackBaseUrl = m_service->baseUrl();
        config.keyRing = m_service->keyRing();
        m_client = std::make_unique<ApiClient>(config);
        m_client->setAccessToken(m_service->issueToken());
        m_window = testsupport::showLayerWindow(QSize(1100, 800));
        QVERIFY(m_window);
        m_dialog = new SettingsDialog(m_window);
        // The dialog gets a plain pointer while the test keeps ownership, so the client must
        // outlive the dialog.
        m_dialog->setAccountClient(m_client.get());
    }

    // Order matters: the dialog goes before the client it points to, and the client before its
    // server. The QPointer is null if the dialog is already gone, which makes the delete harmless.
    // Clearing m_window prevents a second delete should a later init() stop before assigning it.
    void cleanup()
    {
        delete m_dialog.data();
        delete m_window;
        m_window = nullptr;
        m_client.reset();
        m_service.reset();
        QSettings settings;
        settings.clear();
        // Pushes the cleared state to storage now, so the next test starts without a password or
        // locked categories.
        settings.sync();
    }

    void firstSetThenChange()
    {
        open();
        // With nothing stored the pane offers just the way to set a password: the editor is closed
        // and there is nothing to mail.
        QVERIFY(!child<QWidget>("parentalEditor")->isVisible());
        QCOMPARE(child<xui::Button>("parentalPasswordButton")->text(), QStringLiteral("Set password"));
        QVERIFY(!child<xui::Button>("parentalEmailButton")->isVisible());
        click("parentalPasswordButton");
        QVERIFY(child<QWidget>("parentalEditor")->isVisible());
        // A first password has no predecessor to confirm, so the current password isn't asked for.
        QVERIFY(!field("currentPasswordField")->isVisible());
        // Focus arrives through the event loop, hence the retrying check.
        QTRY_VERIFY(field("newPasswordField")->lineEdit()->hasFocus());

        // Only spaces is a password like any other.
        typeInto("newPasswordField", QStringLiteral("   "));
        typeInto("confirmPasswordField", QStringLiteral("   "));
        click("parentalSaveButton");
        // No wait is needed: click() runs the save before it returns.
        QCOMPARE(prefs::parentalPassword(), QStringLiteral("   "));
        QCOMPARE(child<xui::Button>("parentalPasswordButton")->text(), QStringLiteral("Change"));
        QVERIFY(child<xui::Button>("parentalEmailButton")->isVisible());
        QVERIFY(child<xui::Button>("parentalRemoveButton")->isVisible());

        click("parentalPasswordButton");
        QVERIFY(field("currentPasswordField")->isVisible());
        QTRY_VERIFY(field("currentPasswordField")->lineEdit()->hasFocus());
        // The three spaces have to be accepted exactly as stored; trimming on either side would
        // break this second round.
        typeInto("currentPasswordField", QStringLiteral("   "));
        typeInto("newPasswordField", QStringLiteral("Secret"));
        typeInto("confirmPasswordField", QStringLiteral("Secret"));
        click("parentalSaveButton");
        QCOMPARE(prefs::parentalPassword(), QStringLiteral("Secret"));

        // The dialog's Cancel keeps what the pane stored.
        m_dialog->reject();
        QCOMPARE(prefs::parentalPassword(), QStringLiteral("Secret"));
    }

    // Every row runs against the stored password "Secret" and names the one field that must carry
    // the error.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("errorField");
        QTest::addColumn<QString>("error");
        // Differs from "Secret" in the first letter's case alone, so it proves that the comparison
        // is case-sensitive.
        QTest::newRow("current in another case") << "secret"
                                                 << "new"
                                                 << "new"
                                                 << "currentPasswordField"
                                                 << "Incorrect current password";
        // New password and confirmation agree here, both being empty, so the refusal can come only
        // from the emptiness check.
        QTest::newRow("empty new password") << "Secret"
                                            << ""
                                            << ""
                                            << "newPasswordField"
                                            << "Enter a password";
        QTest::newRow("confirmation differs") << "Secret"
                                              << "new"
                                              << "New"
                                              << "confirmPasswordField"
                                              << "Passwords do not match";
    }
    void saveRefusals()
    {
        QFETCH(QString, current);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, errorField);
        QFETCH(QString, error);
        prefs::setParentalPassword(QStringLiteral("Secret"));
        open();
        click("parentalPasswordButton");
        typeInto("currentPasswordField", current);
        typeInto("newPasswordField", password);
        typeInto("confirmPasswordField", confirmation);
        click("parentalSaveButton");
        // The byte array made by toLatin1() lives until the end of the full expression, so the
        // pointer stays valid during the lookup.
        QCOMPARE(field(errorField.toLatin1().constData())->errorText(), error);
        // A refusal changes nothing: the old password stays in force and the editor stays open for
        // another try.
        QCOMPARE(prefs::parentalPassword(), QStringLiteral("Secret"));
        QVERIFY(child<QWidget>("parentalEditor")->isVisible());
    }

    void remove_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("removed");
        QTest::newRow("right password") << "Secret" << false << true;
        QTest::newRow("wrong password") << "secret" << false << false;
        // The right password is typed here too, so the Cancel button alone decides the outcome.
        QTest::newRow("prompt cancelled") << "Secret" << true << false;
    }
    void remove()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(bool, removed);
        prefs::setParentalPassword(QStringLiteral("Secret"));
        // Locks under two different ids and with both flag values, to show that removal clears
        // them all and not just one set.
        prefs::setCategoryLocked(QStringLiteral("p1"), true, QStringLiteral("live|x1"), true);
        prefs::setCategoryLocked(QStringLiteral("p2"), false, QStringLiteral("vod|nKids"), true);
        open();
        // Answers are queued before the click because the prompts are shown and answered while it
        // runs; the checks follow it without waiting.
        LayerAnswers answers;
        if (cancel)
            answers.next().type(typed).click(QStringLiteral("Cancel"));
        else
            answers.next().type(typed).click(QStringLiteral("Remove"));
        // A wrong password brings up a second layer with the notice, which needs an answer of its
        // own. That makes two layers for "secret" and one for the other rows.
        if (!cancel && !removed)
            answers.accept();
        click("parentalRemoveButton");
        QCOMPARE(answers.titles().value(0), QStringLiteral("Remove parental protection"));
        QCOMPARE(answers.presented(), (!cancel && !removed) ? 2 : 1);
        if (!cancel && !removed)
            QCOMPARE(answers.titles().value(1), QStringLiteral("Wrong password"));
        // Password and locks go together or stay together: a failed or cancelled removal must not
        // unlock anything.
        QCOMPARE(prefs::hasParentalPassword(), !removed);
        QCOMPARE(prefs::lockedCategories(QStringLiteral("p1"), true).isEmpty(), removed);
        QCOMPARE(prefs::lockedCategories(QStringLiteral("p2"), false).isEmpty(), removed);
        QCOMPARE(child<xui::Button>("parentalPasswordButton")->text(),
                 removed ? QStringLiteral("Set password") : QStringLiteral("Change"));
    }

    // With a settings file that cannot be written, neither setting nor removing
    // the password pretends to have worked: a toast says so, the editor keeps what
    // was typed, and the password in force is the one on disk.
    void aFileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("stored"); // empty: none yet
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("toast");
        QTest::newRow("first password") << QString() << false
                                        << "Could not save the parental password: the settings file cannot be written.";
        QTest::newRow("changed password")
            << "Secret" << false << "Could not save the parental password: the settings file cannot be written.";
        QTest::newRow("removal") << "Secret" << true
                                 << "Could not remove the parental password: the settings file cannot be written.";
    }
    void aFileThatCannotBeWritten()
    {
        QFETCH(QString, stored);
        QFETCH(bool, remove);
        QFETCH(QString, toast);
        // Stored while the file can still be written; the check on the result ensures the case
        // really starts from this password.
        if (!stored.isEmpty())
            QVERIFY(prefs::setParentalPassword(stored));
        prefs::setCategoryLocked(QStringLiteral("p1"), true, QStringLiteral("live|x1"), true);
        open();
        ToastRecorder toasts(m_dialog);
        LayerAnswers answers;
        if (remove) {
            answers.next().type(stored).click(QStringLiteral("Remove"));
            // Created just before the click and destroyed at the end of this branch, so the setup
            // above and the later write below fall outside its lifetime.
            testsupport::UnwritableSettings unwritable;
            click("parentalRemoveButton");
        } else {
            click("parentalPasswordButton");
            if (!stored.isEmpty())
                typeInto("currentPasswordField", stored);
            typeInto("newPasswordField", QStringLiteral("Fresh"));
            typeInto("confirmPasswordField", QStringLiteral("Fresh"));
            testsupport::UnwritableSettings unwritable;
            click("parentalSaveButton");
        }
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Error), QStringList(toast), testsupport::workWaitMs());
        QVERIFY(toasts.shown(xui::Toast::Success).isEmpty());
        // In the first row this is a null string, which compares equal to the empty one that
        // stands for no password.
        QCOMPARE(prefs::parentalPassword(), stored);
        QCOMPARE(prefs::lockedCategories(QStringLiteral("p1"), true), QStringList(QStringLiteral("live|x1")));
        if (!remove) {
            // Gives the two save rows different picture names: 1 for a first password, 2 for a
            // changed one.
            testsupport::saveGrabs(m_window, QStringLiteral("parental-save-failed-%1").arg(stored.isEmpty() ? 1 : 2));
            QVERIFY(child<QWidget>("parentalEditor")->isVisible());
            QCOMPARE(field("newPasswordField")->text(), QStringLiteral("Fresh"));
            QCOMPARE(field("confirmPasswordField")->text(), QStringLiteral("Fresh"));
        }
        // Reads the file itself, since QSettings could answer from values it holds in memory.
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Fresh"));
        // Nothing left waiting in memory reaches the disk with a later write.
        prefs::setCategoryLocked(QStringLiteral("p2"), true, QStringLiteral("live|x2"), true);
        QCOMPARE(prefs::parentalPassword(), stored);
        QVERIFY(file.seek(0));
        QVERIFY(!file.readAll().contains("Fresh"));
    }

    void email_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // The toast kind travels as an int column and is cast back to the enum in the test.
        QTest::addColumn<int>("kind");
        QTest::newRow("sent") << 200 << "Sent. Check your email for your parental password."
                              << int(xui::Toast::Success);
        // The double sends the same message text with 422 and 500. For 422 the pane shows that
        // text, for 500 a general one.
        QTest::newRow("refused") << 422 << "The mail could not be sent." << int(xui::Toast::Error);
        QTest::newRow("server error") << 500 << "The server ran into a problem. Please try again in a moment."
                                      << int(xui::Toast::Error);
    }
    void email()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(int, kind);
        // The row with status 200 keeps the double's built-in answer for this path.
        if (status != 200) {
            m_service->setRoute("POST", kEmailPath, [status](const HttpRequest &) {
                return AccountServiceDouble::error(status, QStringLiteral("mail_failed"),
                                                   QStringLiteral("The mail could not be sent."));
            });
        }
        prefs::setParentalPassword(QStringLiteral("Secret"));
        open();
        ToastRecorder toasts(m_dialog);
        click("parentalEmailButton");
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Kind(kind)), QStringList(toast), testsupport::workWaitMs());
        QCOMPARE(toasts.shown(xui::Toast::Info),
                 QStringList(QStringLiteral("Sending your parental password to your email...")));
        // One notice when sending starts and one for the result, with nothing else in between.
        QCOMPARE(toasts.count(), 2);
        const QList<HttpRequest> requests = m_service->requests(kEmailPath);
        QCOMPARE(requests.size(), 1);
        // The body must carry the stored password as compact JSON, byte for byte.
        QCOMPARE(requests.constFirst().body, QByteArray(R"({"password":"Secret"})"));
    }

    // Two requests in flight at once: each answer shows its own notice, once, in
    // whichever order they come back.
    void overlappingEmails()
    {
        // Requests are told apart by their body. The first is held back for 200 ms and then
        // refused, while the second succeeds at once, so the answers normally come back in reverse
        // order.
        m_service->setRoute("POST", kEmailPath, [](const HttpRequest &request) {
            if (request.body.contains("first")) {
                HttpResponse refused = AccountServiceDouble::error(422, QStringLiteral("mail_failed"),
                                                                   QStringLiteral("The first mail failed."));
                refused.delayMs = 200;
                return refused;
            }
            return AccountServiceDouble::data();
        });
        QSignalSpy answered(m_client.get(), &ApiClient::parentalPasswordEmailAnswered);
        prefs::setParentalPassword(QStringLiteral("first"));
        open();
        ToastRecorder toasts(m_dialog);
        click("parentalEmailButton");
        // Changed in the preferences while the pane is open: the next click must send the new
        // value, which gives the two requests different bodies.
        prefs::setParentalPassword(QStringLiteral("second"));
        click("parentalEmailButton");
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, testsupport::workWaitMs());
        // A request of somebody else through the same client shows nothing here.
        m_client->sendParentalPasswordEmail(QStringLiteral("other"));
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 3, testsupport::workWaitMs());
        // Lets a wrongly shown toast for the third answer appear before the counts. That request
        // succeeds too, so it would show up as a second success.
        testsupport::drainEvents();
        QCOMPARE(toasts.shown(xui::Toast::Success),
                 QStringList(QStringLiteral("Sent. Check your email for your parental password.")));
        QCOMPARE(toasts.shown(xui::Toast::Error), QStringList(QStringLiteral("The first mail failed.")));
        QCOMPARE(toasts.shown(xui::Toast::Info).size(), 2);
    }

    void emailWithoutAccount()
    {
        // Without a client the pane counts as signed out; the error must come from the dialog
        // itself, as the request count of 0 below confirms.
        m_dialog->setAccountClient(nullptr);
        prefs::setParentalPassword(QStringLiteral("Secret"));
        open();
        ToastRecorder toasts(m_dialog);
        click("parentalEmailButton");
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown(xui::Toast::Error),
                                  QStringList(QStringLiteral("You need to be signed in to do that.")),
                                  testsupport::workWaitMs());
        QCOMPARE(m_service->requestCount(kEmailPath), 0);
    }
};

QTEST_MAIN(TestSettingsDialogParental)

#include "tst_settingsdialogparental.moc"
