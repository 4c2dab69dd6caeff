#include <memory>

#include <QAction>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "account/apiclient.h"
#include "app/loginwindow.h"
#include "app/splitlayout.h"
#include "app/totpdialog.h"
#include "i18n/languagenotifier.h"
#include "support/accountservicedouble.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/localhttpserver.h"
#include "support/testenvironment.h"
#include "support/browsercatcher.h"
#include "support/markingtranslator.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/layerhost.h"
#include "xui/link.h"
#include "xui/messagedialog.h"
#include "xui/oauthbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/themetogglebutton.h"

using testsupport::named;

using testsupport::AccountServiceDouble;
using testsupport::HttpRequest;
using testsupport::HttpResponse;
using testsupport::LayerAnswers;
using testsupport::ReplyFault;

namespace {

// This account is not registered in init(): the service double already knows it as user 1, which
// signInSucceeds() checks. The guarded account below is added by init() with id 2.
const QString kViewerEmail = QStringLiteral("viewer@example.com");
const QString kViewerPassword = QStringLiteral("secret");
const QString kGuardedEmail = QStringLiteral("guarded@example.com");
const QString kGuardedPassword = QStringLiteral("pw-Guarded-42");
// init() gives this code to the guarded account, so a password alone does not sign that account
// in. The tests use 000000 as the wrong code, so the two must stay different.
const QString kTotpCode = QStringLiteral("987654");
// The token endpoint's canned answer and the service double must hold the same value, or the
// Google sign-in would end in a refusal. init() hands it to both.
const QString kGoogleIdToken = QStringLiteral("google-id-token-for-viewer");
const QString kAppleCode = QStringLiteral("apple-handoff-code-1");

// Shared by two different causes: a server that fails verification in failures() and a port with
// no listener in closedPort(). The person reads the same words for both.
const QString kUnreachableText = QStringLiteral("Couldn't reach the server. Check your connection and try again.");

// The system browser: takes every URL the page or the sign-in flows open, and
// plays the person's part in the browser when asked.
class Browser : public testsupport::BrowserCatcher {
public:
    // The identity provider sends the browser back to the loopback listener, with
    // the code or the error and the state it was given.
    void answerGoogle(const QString &key, const QString &value)
    {
        const QUrlQuery consent(opened().last());
        QUrl back(consent.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QUrlQuery query;
        query.addQueryItem(key, value);
        // The state goes back exactly as it came. It is what ties this answer to the sign-in that
        // opened the consent page.
        query.addQueryItem(QStringLiteral("state"),
                           consent.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
        back.setQuery(query);
        load(back);
    }
    // The person signs in: the provider's code, or the service's start page, which
    // sends the browser back with its hand-off code.
    void signIn(bool apple)
    {
        // The two flows differ in who makes the code. For Apple, loading the start page is enough,
        // as the service double answers with the way back. For Google, no consent page is ever
        // loaded: the answer goes straight to the redirect address.
        if (apple)
            load(opened().last());
        else
            answerGoogle(QStringLiteral("code"), QStringLiteral("provider-code-1"));
    }
    void refuseApple()
    {
        const QString port = QUrlQuery(opened().last()).queryItemValue(QStringLiteral("rport"));
        load(QUrl(QStringLiteral("http://127.0.0.1:%1/callback?error=user_cancelled_authorize").arg(port)));
    }

private:
    // Starts the request and returns at once, so the effect shows only when the event loop runs;
    // callers wait for a signal afterwards. The reply's content is never read, and the reply
    // deletes itself when it finishes.
    void load(const QUrl &url)
    {
        QNetworkReply *reply = m_manager.get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

    QNetworkAccessManager m_manager;
};

// ---- Finding the page's pieces ----

xui::TextField *field(LoginWindow *page, int index)
{
    // findChildren() walks the widget tree in child order, so the index depends on the page
    // creating the e-mail field before the password field. builtAsAPage() checks both labels,
    // which would reveal a swap. An index past the end gives null, because value() returns a
    // default pointer.
    return page->findChildren<xui::TextField *>().value(index);
}
xui::TextField *emailField(LoginWindow *page)
{
    return field(page, 0);
}
xui::TextField *passwordField(LoginWindow *page)
{
    return field(page, 1);
}

// Finds the first widget of type T whose text matches exactly, or null. The text must be the one
// shown at that moment: after languageChange() has installed its translator, "Sign up" is found
// only as "[Sign up]".
template <typename T>
T *withText(LoginWindow *page, const QString &text)
{
    const QList<T *> all = page->findChildren<T *>();
    for (T *widget : all) {
        if (widget->text() == text)
            return widget;
    }
    return nullptr;
}

// Goes by the default flag and not by the text, because the text changes with the page's state:
// "Sign in" when idle, "Signing in…" while a request runs, and a marked form after a language
// change.
xui::Button *submitButton(LoginWindow *page)
{
    const QList<xui::Button *> all = page->findChildren<xui::Button *>();
    for (xui::Button *button : all) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

QList<xui::OAuthButton *> providerButtons(LoginWindow *page)
{
    return page->findChildren<xui::OAuthButton *>();
}

// The browser sign-in's own spinner (not the submit button's).
xui::Spinner *statusSpinner(LoginWindow *page)
{
    // Both spinners have the same type, so the parent tells them apart: one that sits directly in
    // a button is skipped. The helpers for the status row and the logo start from this result and
    // do not check it for null.
    const QList<xui::Spinner *> all = page->findChildren<xui::Spinner *>();
    for (xui::Spinner *spinner : all) {
        if (!qobject_cast<xui::Button *>(spinner->parentWidget()))
            return spinner;
    }
    return nullptr;
}

// The layout row that holds that spinner, the status line and the cancel link.
QLayout *statusRow(LoginWindow *page)
{
    xui::Spinner *spinner = statusSpinner(page);
    // Nested layouts are QObject children of the layout that holds them, so the recursive search
    // reaches the row. indexOf() looks at a layout's own items only and gives -1 otherwise, so the
    // outer column, which holds the row but not the spinner itself, does not match.
    const QList<QLayout *> rows = spinner->parentWidget()->findChildren<QLayout *>();
    for (QLayout *row : rows) {
        if (row->indexOf(spinner) >= 0)
            return row;
    }
    return nullptr;
}

// Found by position: the row holds the spinner at 0, this text at 1 and the cancel link at 2. A
// change of order in the page's row makes the cast give null here and in cancelLink().
xui::Text *statusText(LoginWindow *page)
{
    return qobject_cast<xui::Text *>(statusRow(page)->itemAt(1)->widget());
}

xui::Link *cancelLink(LoginWindow *page)
{
    return qobject_cast<xui::Link *>(statusRow(page)->itemAt(2)->widget());
}

// The logo heads the form column, the spinner's parent.
QLabel *logoLabel(LoginWindow *page)
{
    // Item 0 of the column's layout has to be the logo; with another widget type on top the result
    // is null, which builtAsAPage() checks for.
    QWidget *column = statusSpinner(page)->parentWidget();
    return qobject_cast<QLabel *>(column->layout()->itemAt(0)->widget());
}

// Relies on the eye being the first QAction among the line edit's children. The tests trigger this
// action instead of clicking on the icon, so they do not depend on where it is drawn.
QAction *eyeAction(LoginWindow *page)
{
    return passwordField(page)->lineEdit()->findChild<QAction *>();
}

// Icons cannot be compared with each other, so they are drawn at 18 by 18 and compared as images.
// eyeImage() draws at the same size, which the comparison needs: images of different size are
// never equal.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(18, 18)).toImage();
}

// Draws the expected eye in the tertiary text colour of the theme in force at the time of the
// call. That is why themeChange() can use the same call after switching to dark and get the dark
// picture.
QImage eyeImage(const char *file)
{
    return icons::pixmap(QLatin1String(file), theme::parseColor(theme::current()->textTertiary), QSize(18, 18))
        .toImage();
}

// QJsonObject returns its keys in sorted order, so a test compares with a sorted list whatever the
// order in the body. A body that is not a JSON object gives an empty list.
QStringList bodyKeys(const HttpRequest &request)
{
    return QJsonDocument::fromJson(request.body).object().keys();
}

// A missing key and a value that is not a string both give an empty string. To prove that a key is
// absent, use bodyKeys().
QString bodyValue(const HttpRequest &request, const char *key)
{
    return QJsonDocument::fromJson(request.body).object().value(QLatin1String(key)).toString();
}

// Gives null both when no layer is open and when the top layer is something else, such as a
// message. Tests can therefore poll it until the two-factor dialog appears.
xui::TotpDialog *openTotpDialog(QWidget *window)
{
    return qobject_cast<xui::TotpDialog *>(LayerAnswers::topLayer(window));
}

// Any other kind of layer gives an empty string, so a wrong dialog makes the test's text
// comparison fail instead of crashing it.
QString messageText(QWidget *layer)
{
    auto *dialog = qobject_cast<xui::MessageDialog *>(layer);
    return dialog ? dialog->text() : QString();
}

// A port on which nothing listens.
quint16 unusedPort()
{
    // Listening on port 0 lets the system pick a free port. The number is read before close(),
    // since a closed server reports port 0. A return value of 0 means the probe failed, and
    // closedPort() checks for it.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class TestLoginWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtAsAPage();
    void validation_data();
    void validation();
    void returnSubmitsOnce();
    void signInSucceeds();
    void passwordNeverOutlivesASignIn();
    void failures_data();
    void failures();
    void closedPort();
    void twoFactor();
    void twoFactorClosedByTheUser();
    void twoFactorThenConnectionFailure();
    void browserSignInCancelled_data();
    void browserSignInCancelled();
    void browserSignIn_data();
    void browserSignIn();
    void browserExchangeFails_data();
    void browserExchangeFails();
    void links_data();
    void links();
    void passwordVisibility();
    void languageChange();
    void themeChange();
    void grabs_data();
    void grabs();

private:
    // An empty address means the service double. closedPort() passes another one to get a page
    // whose server does not answer.
    void makePage(const QString &baseUrl = QString());
    void signInWith(const QString &email, const QString &password);
    // Asserts the whole idle state at once. A failed check here marks the test as failed but
    // returns from this helper only, so the calling test goes on to its next line.
    void checkIdle();

    // Declared first, so it is constructed before the other members and destroyed after them.
    testsupport::TestEnvironment m_env;
    std::unique_ptr<AccountServiceDouble> m_service;
    std::unique_ptr<testsupport::LocalHttpServer> m_google;
    std::unique_ptr<Browser> m_browser;
    std::unique_ptr<ApiClient> m_api;
    // A raw pointer, since makePage() and cleanup() delete the window by hand at a fixed point in
    // their order. The page is the window's child and goes with it, so m_page must never be
    // deleted on its own and is stale once the window is gone.
    QWidget *m_window = nullptr;
    LoginWindow *m_page = nullptr;
};

void TestLoginWindow::initTestCase()
{
    // A fixed starting theme, which cleanup() restores after each test. With animations instant, a
    // widget has its final look as soon as its state changes, so the tests can check and grab
    // without waiting for a transition.
    theme::applyTheme(QStringLiteral("light"));
    xui::setAnimationsInstant(true);
}

void TestLoginWindow::init()
{
    // Must listen before makePage(), which reads the service's address and key ring. The same
    // holds for the Google endpoint below.
    m_service = std::make_unique<AccountServiceDouble>();
    QVERIFY(m_service->listen());
    AccountServiceDouble::User guarded;
    guarded.id = 2;
    guarded.email = kGuardedEmail;
    guarded.password = kGuardedPassword;
    guarded.firstname = QStringLiteral("Gus");
    guarded.totpCode = kTotpCode;
    m_service->addUser(guarded);
    m_service->setGoogleIdToken(kGoogleIdToken);
    m_service->setAppleCode(kAppleCode);

    m_google = std::make_unique<testsupport::LocalHttpServer>();
    QVERIFY(m_google->listen());
    // The token endpoint gives the same answer to any request and does not look at the code sent,
    // so answerGoogle() can use an invented one.
    m_google->route(
        "POST", QStringLiteral("/token"),
        HttpResponse::json(QJsonDocument(QJsonObject{{QStringLiteral("id_token"), kGoogleIdToken}}).toJson()));
    m_browser = std::make_unique<Browser>();
    makePage();
}

void TestLoginWindow::makePage(const QString &baseUrl)
{
    // The window goes first because the page in it holds a plain pointer to the client. On the
    // first call m_window is null and the delete does nothing.
    delete m_window;
    m_api.reset();
    ApiClient::Config config;
    config.endpoints.fallbackBaseUrl = baseUrl.isEmpty() ? m_service->baseUrl() : baseUrl;
    config.keyRing = m_service->keyRing();
    // Ten seconds: an upper limit for a single transfer, so a request that the double leaves
    // unanswered does not stay open for ever.
    config.transferTimeoutMs = 10000;
    config.google.authorizationEndpoint = m_google->url(QStringLiteral("/auth"));
    config.google.tokenEndpoint = m_google->url(QStringLiteral("/token"));
    config.google.clientId = QStringLiteral("test-client");
    config.google.clientSecret = QStringLiteral("test-client-secret-xyz");
    m_api = std::make_unique<ApiClient>(config);

    // The page as the main window hosts it: inside a window with a layer host.
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new LoginWindow(m_api.get(), m_window);
    layout->addWidget(m_page);
    // The dialogs that the tests find through LayerAnswers are shown in this host, so it has to
    // exist before the first sign-in.
    new xui::LayerHost(m_window);
    m_window->resize(1280, 800);
    m_window->show();
    // Keyboard focus exists only in an active window. Without the wait, the focus check in
    // twoFactor() and the keys sent to the fields would depend on how fast the platform activates
    // windows.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestLoginWindow::cleanup()
{
    // Users go before what they use: the window before the client, the client before the browser
    // and the two servers it talks to. Both pointers are cleared because makePage() deletes
    // m_window again at the next start.
    delete m_window;
    m_window = nullptr;
    m_page = nullptr;
    m_api.reset();
    m_browser.reset();
    m_google.reset();
    m_service.reset();
    // Runs what the test left queued, so it does not spill into the next one. The settings come
    // after that: a successful sign-in stores its token under auth, and the next page would
    // otherwise start with it.
    testsupport::drainEvents();
    QSettings().remove(QStringLiteral("auth"));
    theme::applyTheme(QStringLiteral("light"));
}

// Sets the texts directly, without key events, and returns right after the click. Field errors can
// be checked immediately; a server's answer has to be waited for.
void TestLoginWindow::signInWith(const QString &email, const QString &password)
{
    emailField(m_page)->lineEdit()->setText(email);
    passwordField(m_page)->lineEdit()->setText(password);
    QTest::mouseClick(submitButton(m_page), Qt::LeftButton);
}

void TestLoginWindow::checkIdle()
{
    xui::Button *submit = submitButton(m_page);
    // The English text is part of the check, so this helper cannot be used while the page shows
    // marked translations.
    QCOMPARE(submit->text(), QStringLiteral("Sign in"));
    QVERIFY(!submit->isLoading());
    QVERIFY(submit->isEnabled());
    QVERIFY(emailField(m_page)->lineEdit()->isEnabled());
    QVERIFY(passwordField(m_page)->lineEdit()->isEnabled());
    for (xui::OAuthButton *button : providerButtons(m_page))
        QVERIFY(button->isEnabled());
    QVERIFY(withText<xui::Link>(m_page, QStringLiteral("Forgot password?"))->isEnabled());
    QVERIFY(withText<xui::Link>(m_page, QStringLiteral("Sign up"))->isEnabled());
    // Hidden is not enough for the spinner: it must also have stopped, or it would go on animating
    // unseen.
    QVERIFY(statusSpinner(m_page)->isHidden());
    QVERIFY(!statusSpinner(m_page)->isRunning());
    QVERIFY(statusText(m_page)->isHidden());
    QVERIFY(cancelLink(m_page)->isHidden());
}

void TestLoginWindow::builtAsAPage()
{
    QCOMPARE(m_page->objectName(), QStringLiteral("LoginWindow"));
    // A zero minimum means the page never forces its window to a larger size; grabs() relies on
    // shrinking the window to 900 by 680.
    QCOMPARE(m_page->minimumSizeHint(), QSize(0, 0));
    auto *split = m_page->findChild<xui::SplitLayout *>();
    QVERIFY(split);
    QCOMPARE(split->parentWidget(), m_page);
    QVERIFY(named<QLabel>(split, "HeroHeadline")->text().contains(QStringLiteral("Your playlists,")));
    QVERIFY(named<QLabel>(split, "HeroHeadline")->text().contains(QStringLiteral("anywhere.")));
    QCOMPARE(named<xui::Text>(split, "HeroSubtitle")->text(),
             QStringLiteral("Cloud-stored M3U playlists you can reach from any of your devices. No exports, no "
                            "re-pasting links."));
    QCOMPARE(split->featureCount(), 3);
    QVERIFY(withText<xui::Text>(m_page, QStringLiteral("One cloud, every device")));
    QVERIFY(withText<xui::Text>(m_page, QStringLiteral("Built-in security")));
    QVERIFY(withText<xui::Text>(m_page, QStringLiteral("No ads, no tracking. Just your playlists.")));

    // The form column and the theme toggle in the form panel's corner.
    QCOMPARE(withText<xui::Text>(m_page, QStringLiteral("Sign in"))->role(), xui::Text::H4);
    QCOMPARE(withText<xui::Text>(m_page, QStringLiteral("Don't have an account?"))->tone(), xui::Text::Tertiary);
    QVERIFY(withText<xui::Text>(m_page, QStringLiteral("or continue with email")));
    auto *toggle = m_page->findChild<xui::ThemeToggleButton *>();
    QVERIFY(toggle);
    QCOMPARE(toggle->parentWidget(), named<QWidget>(split, "FormPanel"));
    QCOMPARE(toggle->size(), QSize(36, 36));
    // QRect::right() is the last column inside the rectangle, one less than left plus width, hence
    // the extra 1. In a panel 640 wide with the toggle at x 586 and 36 wide, right() is 621 and
    // 640 - 621 - 1 gives the gap of 18. The line below does the same for the bottom gap of 24.
    QCOMPARE(named<QWidget>(split, "FormPanel")->width() - toggle->geometry().right() - 1, 18);
    QCOMPARE(named<QWidget>(split, "FormPanel")->height() - toggle->geometry().bottom() - 1, 24);

    QCOMPARE(emailField(m_page)->label()->text(), QStringLiteral("Email address"));
    QVERIFY(emailField(m_page)->lineEdit()->placeholderText().contains(QLatin1Char('@')));
    QCOMPARE(passwordField(m_page)->label()->text(), QStringLiteral("Password"));
    QCOMPARE(passwordField(m_page)->lineEdit()->placeholderText(), QStringLiteral("Your password"));
    QCOMPARE(passwordField(m_page)->lineEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(eyeAction(m_page)->toolTip(), QStringLiteral("Show / hide password"));
    QCOMPARE(iconImage(eyeAction(m_page)->icon()), eyeImage(":/icons/eye.svg"));
    QCOMPARE(providerButtons(m_page).size(), 2);
    QVERIFY(withText<xui::OAuthButton>(m_page, QStringLiteral("Sign in with Google")));
    QVERIFY(withText<xui::OAuthButton>(m_page, QStringLiteral("Sign in with Apple")));
    QCOMPARE(submitButton(m_page)->variant(), xui::Button::Primary);
    QCOMPARE(submitButton(m_page)->buttonSize(), xui::Button::Medium);
    QCOMPARE(statusSpinner(m_page)->width(), 22);
    QCOMPARE(statusSpinner(m_page)->lineWidth(), 2.2);
    QVERIFY(withText<xui::Link>(m_page, QStringLiteral("Go to homepage")));
    QLabel *logo = logoLabel(m_page);
    QVERIFY(logo && !logo->pixmap().isNull());
    // Measured in device-independent pixels: on a screen with a scale of 2 the pixmap itself is 88
    // high and still counts as 44.
    QCOMPARE(qRound(logo->pixmap().deviceIndependentSize().height()), 44);
    checkIdle();
}

void TestLoginWindow::validation_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("emailError");
    QTest::addColumn<QString>("passwordError");
    QTest::addColumn<QString>("sentEmail"); // empty: nothing reaches the network

    const QString required = QStringLiteral("Email is required.");
    const QString invalid = QStringLiteral("A valid email is required.");
    const QString noPassword = QStringLiteral("Password is required.");
    const QString tooShort = QStringLiteral("Password must be at least 6 characters.");
    const QString email = QStringLiteral("someone@example.com");
    QTest::newRow("empty form") << QString() << QString() << required << noPassword << QString();
    // Passes through trimming first, so only spaces count as no address at all and give
    // "required", not "invalid".
    QTest::newRow("only spaces as e-mail")
        << QStringLiteral("   ") << QStringLiteral("secret1") << required << QString() << QString();
    // Shows that trimming happens before both the check and the request: the field holds spaces
    // and a tab, while the service gets the bare address.
    QTest::newRow("spaces around the e-mail")
        << QStringLiteral("  someone@example.com \t") << QStringLiteral("secret1") << QString() << QString() << email;
    QTest::newRow("no dot after the at sign")
        << QStringLiteral("someone@example") << QStringLiteral("secret1") << invalid << QString() << QString();
    QTest::newRow("no at sign") << QStringLiteral("someone.example.com") << QStringLiteral("secret1") << invalid
                                << QString() << QString();
    QTest::newRow("space inside") << QStringLiteral("some one@example.com") << QStringLiteral("secret1") << invalid
                                  << QString() << QString();
    QTest::newRow("two at signs") << QStringLiteral("a@b@example.com") << QStringLiteral("secret1") << invalid
                                  << QString() << QString();
    QTest::newRow("shortest valid e-mail")
        << QStringLiteral("a@b.c") << QStringLiteral("secret1") << QString() << QString() << QStringLiteral("a@b.c");
    QTest::newRow("both wrong at once") << QStringLiteral("x@y") << QStringLiteral("12345") << invalid << tooShort
                                        << QString();
    QTest::newRow("five characters") << email << QStringLiteral("12345") << QString() << tooShort << QString();
    // " ab cd" is exactly six characters with its leading space. Trimmed, it would be five and
    // refused, so this row fails if the password is ever trimmed.
    QTest::newRow("six characters with spaces, untrimmed")
        << email << QStringLiteral(" ab cd") << QString() << QString() << email;
    QTest::newRow("six spaces") << email << QStringLiteral("      ") << QString() << QString() << email;
    // Three characters outside the basic plane: six UTF-16 units, yet three characters.
    QTest::newRow("three astral characters")
        << email << QStringLiteral("\U0001F511\U0001F511\U0001F511") << QString() << tooShort << QString();
    // The counterpart of the row above: six characters in twelve UTF-16 units. Together the two
    // rows show that the limit counts code points and not QString::size().
    QTest::newRow("six astral characters") << email
                                           << QStringLiteral("\U0001F511\U0001F511\U0001F511\U0001F511\U0001F511"
                                                             "\U0001F511")
                                           << QString() << QString() << email;
}

void TestLoginWindow::validation()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, emailError);
    QFETCH(QString, passwordError);
    QFETCH(QString, sentEmail);

    // The typed account exists, so what is sent signs in.
    AccountServiceDouble::User user;
    user.id = 7;
    // The account is stored under the trimmed address because that is what the page sends. The
    // password is stored as typed, so a request with an altered password would not sign in.
    user.email = email.trimmed();
    user.password = password;
    m_service->addUser(user);
    QSignalSpy signedIn(m_page, &LoginWindow::signedIn);
    // Counts failed sign-ins, not requests; the requests themselves are counted by the service
    // double.
    QSignalSpy requests(m_api.get(), &ApiClient::loginFailed);

    signInWith(email, password);
    QCOMPARE(emailField(m_page)->errorText(), emailError);
    QCOMPARE(passwordField(m_page)->errorText(), passwordError);
    // isVisibleTo() asks whether the label would show if the page did, so an empty message must
    // also give up its place and not just its text.
    QCOMPARE(emailField(m_page)->messageLabel()->isVisibleTo(m_page), !emailError.isEmpty());
    QCOMPARE(passwordField(m_page)->messageLabel()->isVisibleTo(m_page), !passwordError.isEmpty());

    if (sentEmail.isEmpty()) {
        checkIdle();
        // A request goes out through the event loop, so a count taken right after the click would
        // be 0 even if one had been started. Draining first gives a wrongly sent request the time
        // to arrive.
        testsupport::drainEvents();
        QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/login")), 0);
        // Editing a field clears its own message only.
        if (!emailError.isEmpty()) {
            // A real key press, as a person would edit. In the "empty form" row both fields have a
            // message: the e-mail's goes and "Password is required." stays.
            QTest::keyClick(emailField(m_page)->lineEdit(), Qt::Key_A);
            QVERIFY(!emailField(m_page)->hasError());
            QCOMPARE(passwordField(m_page)->errorText(), passwordError);
        }
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.count(), 1, testsupport::workWaitMs());
    QCOMPARE(requests.count(), 0);
    const HttpRequest request = m_service->requests(QStringLiteral("/v1/auth/login")).last();
    // The exact key list also proves that a first attempt carries no totp_code.
    QCOMPARE(bodyKeys(request), QStringList({QStringLiteral("email"), QStringLiteral("password")}));
    QCOMPARE(bodyValue(request, "email"), sentEmail);
    QCOMPARE(bodyValue(request, "password"), password);
}

void TestLoginWindow::returnSubmitsOnce()
{
    // The service takes the request and does not answer yet.
    m_service->injectFault("POST", QStringLiteral("/v1/auth/login"), ReplyFault::stalled());
    emailField(m_page)->lineEdit()->setText(kViewerEmail);
    passwordField(m_page)->lineEdit()->setText(kViewerPassword);
    QTest::keyClick(passwordField(m_page)->lineEdit(), Qt::Key_Return);
    // The stalled request keeps the page in its busy state for the rest of the test, so everything
    // below can be checked without racing against an answer.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->requestCount(QStringLiteral("/v1/auth/login")), 1, testsupport::workWaitMs());

    xui::Button *submit = submitButton(m_page);
    QCOMPARE(submit->text(), QStringLiteral("Signing in…"));
    QVERIFY(submit->isLoading());
    QVERIFY(!submit->isEnabled());
    for (xui::OAuthButton *button : providerButtons(m_page))
        QVERIFY(!button->isEnabled());
    QVERIFY(!emailField(m_page)->lineEdit()->isEnabled());
    // The label stays enabled on purpose: only the input is locked, so the caption is not greyed
    // out.
    QVERIFY(emailField(m_page)->label()->isEnabled());
    QVERIFY(!passwordField(m_page)->lineEdit()->isEnabled());
    QVERIFY(!withText<xui::Link>(m_page, QStringLiteral("Forgot password?"))->isEnabled());
    QVERIFY(!withText<xui::Link>(m_page, QStringLiteral("Sign up"))->isEnabled());
    QVERIFY(withText<xui::Link>(m_page, QStringLiteral("Go to homepage"))->isEnabled());
    // The status row belongs to the browser sign-in. A password sign-in shows its progress in the
    // submit button instead.
    QVERIFY(statusSpinner(m_page)->isHidden());
    QVERIFY(statusText(m_page)->isHidden());

    // Return again, a click on a provider: nothing new goes out.
    QTest::keyClick(m_page, Qt::Key_Return);
    // Calls the slot by name, past the disabled button, so the page's own guard against a second
    // submit is tested and not just the button's state.
    QMetaObject::invokeMethod(m_page, "onSubmit");
    // click() on a disabled button does nothing, so no browser may open.
    providerButtons(m_page).first()->click();
    testsupport::drainEvents();
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/login")), 1);
    QVERIFY(m_browser->opened().isEmpty());
}

void TestLoginWindow::signInSucceeds()
{
    QSignalSpy signedIn(m_page, &LoginWindow::signedIn);
    LayerAnswers answers;
    signInWith(QStringLiteral("  ") + kViewerEmail, kViewerPassword);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.count(), 1, testsupport::workWaitMs());
    // The signal's first argument carries the user record. Reading it from the spy needs the type
    // to be known to Qt's meta-type system.
    const auto user = signedIn.first().first().value<ApiClient::UserFull>();
    QCOMPARE(user.id, 1);
    QCOMPARE(user.email, kViewerEmail);
    // Compares the stored token with the service's own list instead of only checking that one was
    // stored.
    QVERIFY(m_service->isTokenActive(QSettings().value(QStringLiteral("auth/access_token")).toString()));
    QCOMPARE(answers.presented(), 0);
    checkIdle();
    // The e-mail stays for the next time; the password does not.
    QCOMPARE(emailField(m_page)->text(), QStringLiteral("  ") + kViewerEmail);
    QVERIFY(passwordField(m_page)->text().isEmpty());
    testsupport::drainEvents();
    // Checked again after the queue has been drained, so a second signal arriving late would be
    // noticed.
    QCOMPARE(signedIn.count(), 1);
}

// The eye button must never show the previous person's password: after a
// sign-in the field is empty and hidden again, and a show of the page after a
// sign-out or an invalidated session clears whatever it holds.
void TestLoginWindow::passwordNeverOutlivesASignIn()
{
    QSignalSpy signedIn(m_page, &LoginWindow::signedIn);
    QLineEdit *password = passwordField(m_page)->lineEdit();
    emailField(m_page)->lineEdit()->setText(kViewerEmail);
    // Typed key by key because setText() clears a line edit's undo history, and the undo check
    // further down needs a history to go back through.
    QTest::keyClicks(password, kViewerPassword);
    eyeAction(m_page)->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QTest::keyClick(password, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.count(), 1, testsupport::workWaitMs());

    QVERIFY(password->text().isEmpty());
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(iconImage(eyeAction(m_page)->icon()), eyeImage(":/icons/eye.svg"));
    // No undo brings the typed password back.
    QTest::keyClick(password, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(password->text().isEmpty());
    // The eye's state was reset with it: one press shows, the next hides.
    eyeAction(m_page)->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    eyeAction(m_page)->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // The main window moves on to another page and later shows this one again.
    m_page->hide();
    // Sets up the worst case while the page is hidden: text in the field and the eye switched to
    // show. The next show has to put both right.
    eyeAction(m_page)->trigger();
    password->setText(QStringLiteral("left-behind"));
    m_page->show();
    QVERIFY(password->text().isEmpty());
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(iconImage(eyeAction(m_page)->icon()), eyeImage(":/icons/eye.svg"));
    QCOMPARE(emailField(m_page)->text(), kViewerEmail);

    // Only once: a later show (the window back from the tray) leaves what is typed.
    QTest::keyClicks(password, QStringLiteral("typing"));
    m_page->hide();
    m_page->show();
    QCOMPARE(password->text(), QStringLiteral("typing"));
}

void TestLoginWindow::failures_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<ReplyFault>("fault");
    QTest::addColumn<QString>("title"); // empty: no message at all
    QTest::addColumn<QString>("text");

    // A default fault, for the row whose failure comes from the wrong password alone. The other
    // rows send the right password, so their failure comes from the injected fault.
    const ReplyFault none;
    QTest::newRow("invalid credentials") << QStringLiteral("not-the-password") << none
                                         << QStringLiteral("Sign in failed")
                                         << QStringLiteral("Invalid email or password.");
    QTest::newRow("maintenance") << kViewerPassword << ReplyFault::edgeOnly() << QStringLiteral("Sign in failed")
                                 << QStringLiteral("The service is briefly down for maintenance. Please try again "
                                                   "shortly.");
    QTest::newRow("server error") << kViewerPassword << ReplyFault::error(500, QStringLiteral("boom"))
                                  << QStringLiteral("Server problem")
                                  << QStringLiteral("The server ran into a problem. Please try again in a moment.");
    QTest::newRow("e-mail not verified") << kViewerPassword
                                         << ReplyFault::error(403, QStringLiteral("email_not_verified"))
                                         << QStringLiteral("Email not verified")
                                         << QStringLiteral("Please verify your email address before signing in.");
    // The message holds markup so that failures() can tell plain display from interpreted display.
    // It also shows that a code the page has no words for falls back to the service's message.
    QTest::newRow("service's own message")
        << kViewerPassword
        << ReplyFault::error(429, QStringLiteral("rate_limited"), QStringLiteral("Too many <b>attempts</b>."))
        << QStringLiteral("Sign in failed") << QStringLiteral("Too many <b>attempts</b>.");
    QTest::newRow("unverified server") << kViewerPassword << ReplyFault::unverified()
                                       << QStringLiteral("Connection problem") << kUnreachableText;
    // The code refers to a two-factor step, but no such dialog is open to show it in. The page
    // returns to idle without a word, which the empty title stands for.
    QTest::newRow("wrong code without a dialog")
        << kViewerPassword << ReplyFault::error(401, QStringLiteral("totp_invalid")) << QString() << QString();
}

void TestLoginWindow::failures()
{
    QFETCH(QString, password);
    QFETCH(ReplyFault, fault);
    QFETCH(QString, title);
    QFETCH(QString, text);

    m_service->injectFault("POST", QStringLiteral("/v1/auth/login"), fault);
    QSignalSpy failed(m_api.get(), &ApiClient::loginFailed);
    QSignalSpy signedIn(m_page, &LoginWindow::signedIn);
    LayerAnswers answers;
    QString shownText;
    // Starts with a value that is not the expected one, so the final check also fails if no label
    // with the message text is found.
    Qt::TextFormat format = Qt::AutoText;
    // Queued before the sign-in, because the notice opens while the test waits in the event loop.
    // run() looks at the open notice first, then click() closes it through its button.
    answers.next()
        .run([&](QWidget *layer) {
            shownText = messageText(layer);
            const QList<QLabel *> labels = layer->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (label->text() == shownText)
                    format = label->textFormat();
            }
            // The form is usable again while the notice is open.
            checkIdle();
        })
        .click(QStringLiteral("OK"));
    signInWith(kViewerEmail, password);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    // Gives the notice time to open and be answered after the signal. For the row without a title
    // it gives an unwanted notice the chance to show up.
    testsupport::drainEvents();
    checkIdle();
    QCOMPARE(signedIn.count(), 0);
    if (title.isEmpty()) {
        QCOMPARE(answers.presented(), 0);
        return;
    }
    QCOMPARE(answers.presented(), 1);
    QCOMPARE(answers.titles(), QStringList({title}));
    QCOMPARE(shownText, text);
    QCOMPARE(answers.unanswered(), 0);
    // The service's words are shown as they are, never read as markup.
    QCOMPARE(format, Qt::PlainText);
}

void TestLoginWindow::closedPort()
{
    const quint16 port = unusedPort();
    QVERIFY(port != 0);
    // Replaces the page that init() built. The spy below has to come after it, since the client is
    // a new object too.
    makePage(QStringLiteral("http://127.0.0.1:%1").arg(port));
    QSignalSpy failed(m_api.get(), &ApiClient::loginFailed);
    LayerAnswers answers;
    QString shownText;
    answers.next().run([&](QWidget *layer) { shownText = messageText(layer); }).accept();
    signInWith(kViewerEmail, kViewerPassword);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    // Waited for separately from the signal, since the notice may open only after loginFailed has
    // been counted.
    QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, testsupport::workWaitMs());
    QCOMPARE(answers.titles(), QStringList({QStringLiteral("Connection problem")}));
    QCOMPARE(shownText, kUnreachableText);
    checkIdle();
}

void TestLoginWindow::twoFactor()
{
    QSignalSpy signedIn(m_page, &LoginWindow::signedIn);
    QSignalSpy failed(m_api.get(), &ApiClient::loginFailed);
    signInWith(kGuardedEmail, kGuardedPassword);
    QTRY_VERIFY_WITH_TIMEOUT(openTotpDialog(m_window), testsupport::workWaitMs());
    // A QPointer, because the dialog deletes itself after closing. The test later waits for it to
    // turn null, which a plain pointer could not show.
    QPointer<xui::TotpDialog> dialog = openTotpDialog(m_window);
    QSignalSpy finished(dialog.data(), &xui::TotpDialog::finished);
    // The page is idle behind the dialog; the dialog has the focus.
    checkIdle();
    // Focus may arrive a little after the dialog does, so it is waited for and not compared once.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), named<xui::TextField>(dialog, "totpCode")->lineEdit(),
                              testsupport::workWaitMs());

    // A wrong code: the dialog stays with the message under the code.
    QTest::keyClicks(named<xui::TextField>(dialog, "totpCode")->lineEdit(), QStringLiteral("000000"));
    QTest::keyClick(named<xui::TextField>(dialog, "totpCode")->lineEdit(), Qt::Key_Return);
    QVERIFY(dialog->isBusy());
    // The count is exactly 1 here: the service's first answer, which asked for the code, did not
    // count as a failed sign-in. Only the wrong code does.
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, testsupport::workWaitMs());
    QVERIFY(dialog);
    QVERIFY(LayerAnswers::isPresented(dialog));
    QVERIFY(!dialog->isBusy());
    QCOMPARE(named<xui::TextField>(dialog, "totpCode")->errorText(),
             QStringLiteral("That two-factor code isn't right."));
    QCOMPARE(finished.count(), 0);
    const HttpRequest wrong = m_service->requests(QStringLiteral("/v1/auth/login")).last();
    QCOMPARE(bodyValue(wrong, "totp_code"), QStringLiteral("000000"));

    // The right code signs in and closes the dialog with 1.
    named<xui::TextField>(dialog, "totpCode")->lineEdit()->clear();
    QTest::keyClicks(named<xui::TextField>(dialog, "totpCode")->lineEdit(), kTotpCode);
    QTest::keyClick(named<xui::TextField>(dialog, "totpCode")->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.count(), 1, testsupport::workWaitMs());
    QCOMPARE(signedIn.first().first().value<ApiClient::UserFull>().email, kGuardedEmail);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), testsupport::workWaitMs());
    const HttpRequest right = m_service->requests(QStringLiteral("/v1/auth/login")).last();
    QCOMPARE(bodyValue(right, "email"), kGuardedEmail);
    QCOMPARE(bodyValue(right, "password"), kGuardedPassword);
    QCOMPARE(bodyValue(right, "totp_code"), kTotpCode);
    // One request with the password alone, one with the wrong code, one with the right code. The
    // last one carries the e-mail and password again, so each attempt is complete in itself.
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/login")), 3);
    checkIdle();
}

void TestLoginWindow::twoFactorClosedByTheUser()
{
    signInWith(kGuardedEmail, kGuardedPassword);
    QTRY_VERIFY_WITH_TIMEOUT(openTotpDialog(m_window), testsupport::workWaitMs());
    QPointer<xui::TotpDialog> first = openTotpDialog(m_window);
    // Escape goes to the code field, as it would for a person typing there, and has to reach the
    // dialog from it.
    QTest::keyClick(named<xui::TextField>(first.data(), "totpCode")->lineEdit(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), testsupport::workWaitMs());
    QVERIFY(!LayerAnswers::topLayer(m_window));
    checkIdle();

    // Signing in again asks again, in a new dialog.
    QTest::mouseClick(submitButton(m_page), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(openTotpDialog(m_window), testsupport::workWaitMs());
    QCOMPARE(m_service->requestCount(QStringLiteral("/v1/auth/login")), 2);
}

void TestLoginWindow::twoFactorThenConnectionFailure()
{
    signInWith(kGuardedEmail, kGuardedPassword);
    QTRY_VERIFY_WITH_TIMEOUT(openTotpDialog(m_window), testsupport::workWaitMs());
    QPointer<xui::TotpDialog> dialog = openTotpDialog(m_window);
    QSignalSpy finished(dialog.data(), &xui::TotpDialog::finished);

    // Injected only after the dialog is open. Any earlier, the fault would hit the first request
    // and the dialog would never appear.
    m_service->injectFault("POST", QStringLiteral("/v1/auth/login"), ReplyFault::unverified());
    LayerAnswers answers;
    bool dialogGone = false;
    // The order can be seen only from inside the answer: when the notice opens, the two-factor
    // dialog must already be gone, not lying underneath it. The flag keeps that moment for the
    // check below.
    answers.next().run([&](QWidget *) { dialogGone = !LayerAnswers::isPresented(dialog); }).accept();
    QTest::keyClicks(named<xui::TextField>(dialog, "totpCode")->lineEdit(), kTotpCode);
    QTest::keyClick(named<xui::TextField>(dialog, "totpCode")->lineEdit(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, testsupport::workWaitMs());
    QCOMPARE(answers.titles(), QStringList({QStringLiteral("Connection problem")}));
    QVERIFY(dialogGone);
    QCOMPARE(finished.count(), 1);
    // 0 tells a dialog that ended without a sign-in from one that succeeded, which gives 1 in
    // twoFactor().
    QCOMPARE(finished.first().first().toInt(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), testsupport::workWaitMs());
    checkIdle();
}

void TestLoginWindow::browserSignInCancelled_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("inBrowser"); // refused in the browser, not by the cancel link
    QTest::newRow("Google, cancel link") << QStringLiteral("Sign in with Google") << false;
    QTest::newRow("Apple, cancel link") << QStringLiteral("Sign in with Apple") << false;
    QTest::newRow("Google, refused in the browser") << QStringLiteral("Sign in with Google") << true;
    QTest::newRow("Apple, refused in the browser") << QStringLiteral("Sign in with Apple") << true;
}

void TestLoginWindow::browserSignInCancelled()
{
    QFETCH(QString, button);
    QFETCH(bool, inBrowser);
    const bool apple = button.endsWith(QLatin1String("Apple"));
    // Both signals have the same signature, so one spy can be pointed at either. The provider is
    // read from the end of the button's text.
    QSignalSpy cancelled(m_api.get(), apple ? &ApiClient::appleSignInCancelled : &ApiClient::googleSignInCancelled);
    LayerAnswers answers;
    QTest::mouseClick(withText<xui::OAuthButton>(m_page, button), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened().size(), 1, testsupport::workWaitMs());
    const QUrl opened = m_browser->opened().first();
    if (apple) {
        QCOMPARE(opened.adjusted(QUrl::RemoveQuery).toString(),
                 m_service->baseUrl() + QStringLiteral("/v1/auth/oauth/apple/start"));
        // The port is chosen at run time, so only its presence can be checked: a missing or
        // malformed rport turns into 0.
        QVERIFY(QUrlQuery(opened).queryItemValue(QStringLiteral("rport")).toInt() > 0);
    } else {
        QCOMPARE(opened.adjusted(QUrl::RemoveQuery), m_google->url(QStringLiteral("/auth")));
    }

    // Waiting for the browser.
    QVERIFY(statusSpinner(m_page)->isVisible());
    QVERIFY(statusSpinner(m_page)->isRunning());
    QCOMPARE(statusSpinner(m_page)->color(), theme::parseColor(theme::current()->accent(theme::currentScheme()).base));
    QVERIFY(statusText(m_page)->isVisible());
    QCOMPARE(statusText(m_page)->text(), QStringLiteral("Finish signing in in your browser."));
    QVERIFY(cancelLink(m_page)->isVisible());
    // The submit button is locked but keeps its text and shows no spinner, unlike in a password
    // sign-in. Progress is shown in the status row only.
    QCOMPARE(submitButton(m_page)->text(), QStringLiteral("Sign in"));
    QVERIFY(!submitButton(m_page)->isLoading());
    QVERIFY(!submitButton(m_page)->isEnabled());
    for (xui::OAuthButton *provider : providerButtons(m_page))
        QVERIFY(!provider->isEnabled());
    QVERIFY(!emailField(m_page)->lineEdit()->isEnabled());

    if (!inBrowser)
        QTest::mouseClick(cancelLink(m_page), Qt::LeftButton);
    else if (apple)
        m_browser->refuseApple();
    else
        m_browser->answerGoogle(QStringLiteral("error"), QStringLiteral("access_denied"));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, testsupport::workWaitMs());
    checkIdle();
    testsupport::drainEvents();
    // Both ways of cancelling are the person's own choice, so neither is reported in a notice.
    QCOMPARE(answers.presented(), 0);
    // The cancel link does nothing once the page is idle.
    cancelLink(m_page)->click();
    QCOMPARE(cancelled.count(), 1);
}

void TestLoginWindow::browserSignIn_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Google") << QStringLiteral("Sign in with Google");
    QTest::newRow("Apple") << QStringLiteral("Sign in with Apple");
}

void TestLoginWindow::browserSignIn()
{
    QFETCH(QString, button);
    const bool apple = button.endsWith(QLatin1String("Apple"));
    QSignalSpy signedIn(m_page, &LoginWindow::signedIn);
    // What the page shows between the browser's return and the service's answer.
    QString statusAfterBrowser;
    // The starting values are the opposite of what is expected, so the checks fail if the signal
    // never comes.
    bool cancelAfterBrowser = true;
    bool spinnerAfterBrowser = false;
    const auto look = [&] {
        statusAfterBrowser = statusText(m_page)->isVisible() ? statusText(m_page)->text() : QString();
        cancelAfterBrowser = cancelLink(m_page)->isVisible();
        spinnerAfterBrowser = statusSpinner(m_page)->isRunning();
    };
    // Qt runs directly connected slots in the order they were connected. The page was built
    // earlier, so it has already changed its status line when this one looks. The lambda refers to
    // local variables, so the signal must not fire after the test returns.
    connect(m_api.get(), apple ? &ApiClient::appleSignInBrowserCompleted : &ApiClient::googleSignInBrowserCompleted,
            this, look);

    QTest::mouseClick(withText<xui::OAuthButton>(m_page, button), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened().size(), 1, testsupport::workWaitMs());
    m_browser->signIn(apple);
    QTRY_COMPARE_WITH_TIMEOUT(signedIn.count(), 1, testsupport::workWaitMs());
    QCOMPARE(statusAfterBrowser, QStringLiteral("Signing in…"));
    QVERIFY(!cancelAfterBrowser);
    QVERIFY(spinnerAfterBrowser);
    // The Google token and the Apple code both lead to the same account as the password sign-in,
    // user 1.
    QCOMPARE(signedIn.first().first().value<ApiClient::UserFull>().id, 1);
    QCOMPARE(m_service->requestCount(apple ? QStringLiteral("/v1/auth/oauth/apple/finish")
                                           : QStringLiteral("/v1/auth/oauth/google")),
             1);
    checkIdle();
}

void TestLoginWindow::browserExchangeFails_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("Google, e-mail missing")
        << QStringLiteral("Sign in with Google") << QStringLiteral("oauth_email_missing")
        << QStringLiteral("Google sign in failed");
    QTest::newRow("Apple, e-mail missing")
        << QStringLiteral("Sign in with Apple") << QStringLiteral("oauth_email_missing")
        << QStringLiteral("Apple sign in failed");
    QTest::newRow("Apple, token refused")
        << QStringLiteral("Sign in with Apple") << QStringLiteral("oauth_invalid_token")
        << QStringLiteral("Apple sign in failed");
    // A code that says nothing about the provider gets the general title. The e-mail and token
    // codes in the rows above name the provider.
    QTest::newRow("Google, another code") << QStringLiteral("Sign in with Google") << QStringLiteral("account_locked")
                                          << QStringLiteral("Sign in failed");
}

void TestLoginWindow::browserExchangeFails()
{
    QFETCH(QString, button);
    QFETCH(QString, code);
    QFETCH(QString, title);
    const bool apple = button.endsWith(QLatin1String("Apple"));
    // The fault sits on the last step, after the browser has come back, so the browser part of the
    // flow still succeeds.
    m_service->injectFault(
        "POST", apple ? QStringLiteral("/v1/auth/oauth/apple/finish") : QStringLiteral("/v1/auth/oauth/google"),
        ReplyFault::error(400, code));
    LayerAnswers answers;
    // Runs while the notice is open, so it shows that the page is usable before the notice is
    // dismissed, not just afterwards.
    answers.next().run([this](QWidget *) { checkIdle(); }).accept();
    QTest::mouseClick(withText<xui::OAuthButton>(m_page, button), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened().size(), 1, testsupport::workWaitMs());
    m_browser->signIn(apple);
    QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, testsupport::workWaitMs());
    QCOMPARE(answers.titles(), QStringList({title}));
    checkIdle();
}

void TestLoginWindow::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");
    QTest::newRow("sign up") << QStringLiteral("Sign up") << QStringLiteral("https://ombrixplayer.com/auth/sign-up");
    QTest::newRow("forgot password") << QStringLiteral("Forgot password?")
                                     << QStringLiteral("https://ombrixplayer.com/auth/forgot-password");
    QTest::newRow("home") << QStringLiteral("Go to homepage") << QStringLiteral("https://ombrixplayer.com/");
}

void TestLoginWindow::links()
{
    QFETCH(QString, link);
    QFETCH(QString, url);
    emailField(m_page)->lineEdit()->setText(kViewerEmail);
    QTest::mouseClick(withText<xui::Link>(m_page, link), Qt::LeftButton);
    // The whole list is compared, so a link that opened its page twice would fail as well.
    QCOMPARE(m_browser->opened(), QList<QUrl>({QUrl(url)}));
    checkIdle();
    QCOMPARE(emailField(m_page)->text(), kViewerEmail);
    testsupport::drainEvents();
    // Without a path the count covers all requests: following a link must not contact the service
    // at all.
    QCOMPARE(m_service->requestCount(), 0);
}

void TestLoginWindow::passwordVisibility()
{
    QLineEdit *password = passwordField(m_page)->lineEdit();
    password->setText(QStringLiteral("hunter22"));
    eyeAction(m_page)->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QCOMPARE(iconImage(eyeAction(m_page)->icon()), eyeImage(":/icons/eye-off.svg"));
    eyeAction(m_page)->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(iconImage(eyeAction(m_page)->icon()), eyeImage(":/icons/eye.svg"));
    // Switching the echo mode changes only how the text is drawn; the password survives both
    // presses.
    QCOMPARE(password->text(), QStringLiteral("hunter22"));
}

void TestLoginWindow::languageChange()
{
    // Marks texts of the LoginWindow context with brackets. A text that appears without them was
    // either not translated again or comes from another context.
    testsupport::MarkingTranslator translator("LoginWindow");
    QCoreApplication::installTranslator(&translator);
    emit i18n::LanguageNotifier::instance()->languageChanged();
    // Removed before the checks: the page has already taken over the marked texts, and they stay
    // until the notifier's next signal.
    QCoreApplication::removeTranslator(&translator);

    auto *split = m_page->findChild<xui::SplitLayout *>();
    QVERIFY(named<QLabel>(split, "HeroHeadline")->text().contains(QStringLiteral("[Your playlists,]")));
    QVERIFY(named<QLabel>(split, "HeroHeadline")->text().contains(QStringLiteral("[anywhere.]")));
    QVERIFY(named<xui::Text>(split, "HeroSubtitle")->text().startsWith(QLatin1Char('[')));
    for (const char *text :
         {"[One cloud, every device]", "[Save once, sign in anywhere. No re-pasting, no setup.]", "[Built-in security]",
          "[Fast, clean, private]", "[Don't have an account?]", "[or continue with email]"})
        QVERIFY2(withText<xui::Text>(m_page, QString::fromUtf8(text)), text);
    QVERIFY(withText<xui::Text>(m_page, QStringLiteral("[Sign in]")));
    for (const char *text : {"[Sign up]", "[Forgot password?]", "[Go to homepage]"})
        QVERIFY2(withText<xui::Link>(m_page, QString::fromUtf8(text)), text);
    QVERIFY(withText<xui::OAuthButton>(m_page, QStringLiteral("[Sign in with Google]")));
    QVERIFY(withText<xui::OAuthButton>(m_page, QStringLiteral("[Sign in with Apple]")));
    QCOMPARE(submitButton(m_page)->text(), QStringLiteral("[Sign in]"));
    QCOMPARE(emailField(m_page)->label()->text(), QStringLiteral("[Email address]"));
    QVERIFY(emailField(m_page)->lineEdit()->placeholderText().startsWith(QLatin1Char('[')));
    QCOMPARE(passwordField(m_page)->label()->text(), QStringLiteral("[Password]"));
    QCOMPARE(passwordField(m_page)->lineEdit()->placeholderText(), QStringLiteral("[Your password]"));
    QCOMPARE(eyeAction(m_page)->toolTip(), QStringLiteral("[Show / hide password]"));

    // While the browser runs, the status line follows the language too.
    providerButtons(m_page).first()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened().size(), 1, testsupport::workWaitMs());
    QCoreApplication::installTranslator(&translator);
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(statusText(m_page)->text(), QStringLiteral("[Finish signing in in your browser.]"));
    QCOMPARE(cancelLink(m_page)->text(), QStringLiteral("[Cancel]"));
    // No translator is installed now, so the same signal brings back the source text. This shows
    // that the status line is looked up again each time and not built from the old text.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    QCOMPARE(statusText(m_page)->text(), QStringLiteral("Finish signing in in your browser."));
}

void TestLoginWindow::themeChange()
{
    QLabel *logo = logoLabel(m_page);
    xui::OAuthButton *appleButton = withText<xui::OAuthButton>(m_page, QStringLiteral("Sign in with Apple"));
    xui::OAuthButton *googleButton = withText<xui::OAuthButton>(m_page, QStringLiteral("Sign in with Google"));
    // Taken as images before the switch, since the widgets replace their pictures in place.
    const QImage logoLight = logo->pixmap().toImage();
    const QImage appleLight = iconImage(appleButton->icon());
    const QImage googleLight = iconImage(googleButton->icon());
    const QImage eyeLight = iconImage(eyeAction(m_page)->icon());

    theme::applyTheme(QStringLiteral("dark"));
    QVERIFY(logo->pixmap().toImage() != logoLight);
    QVERIFY(iconImage(appleButton->icon()) != appleLight);
    // The single-colour logos follow the text colour, so they never vanish on a dark form.
    QVERIFY(iconImage(googleButton->icon()) != googleLight);
    const QImage google = iconImage(googleButton->icon());
    const QColor text = theme::parseColor(theme::current()->textPrimary);
    // A changed picture alone does not prove the right colour, so one fully opaque pixel in the
    // text colour is looked for. Half-transparent edge pixels do not count, as their colour can be
    // off. The search stops at the first hit.
    bool textColoured = false;
    for (int y = 0; y < google.height() && !textColoured; ++y) {
        for (int x = 0; x < google.width() && !textColoured; ++x) {
            const QColor pixel = google.pixelColor(x, y);
            textColoured = pixel.alpha() == 255 && pixel.rgb() == text.rgb();
        }
    }
    QVERIFY(textColoured);
    QVERIFY(iconImage(eyeAction(m_page)->icon()) != eyeLight);
    QCOMPARE(iconImage(eyeAction(m_page)->icon()), eyeImage(":/icons/eye.svg"));
    QCOMPARE(statusSpinner(m_page)->color(), theme::parseColor(theme::current()->accent(theme::currentScheme()).base));

    // Unlike the theme, the scheme takes effect through the event loop: wait() counts only signals
    // that arrive after it is called. The colour is therefore read after the signal and not
    // straight after applyScheme().
    QSignalSpy appearance(theme::notifier(), &theme::ThemeNotifier::appearanceChanged);
    theme::applyScheme(theme::scheme::Id(10));
    QVERIFY(appearance.wait(testsupport::workWaitMs()));
    QCOMPARE(statusSpinner(m_page)->color(), theme::parseColor(theme::current()->accent(theme::currentScheme()).base));
    // cleanup() restores the theme but not the scheme, so it is put back here, and waited for,
    // before the next test starts.
    theme::applyScheme(theme::scheme::Id(0));
    QVERIFY(appearance.wait(testsupport::workWaitMs()));
}

void TestLoginWindow::grabs_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(1440, 900);
    QTest::newRow("narrow") << QSize(900, 680);
}

// Takes the page through its states in one run and saves a picture of each. It compares no images;
// it fails only when a state is not reached.
void TestLoginWindow::grabs()
{
    QFETCH(QSize, size);
    const QString suffix = QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag());
    m_window->resize(size);
    testsupport::drainEvents();
    testsupport::saveGrabs(m_window, QStringLiteral("login") + suffix);

    // The address has no dot after the at sign and the password has three characters, so both
    // fields show their message and nothing is sent.
    signInWith(QStringLiteral("someone@example"), QStringLiteral("123"));
    testsupport::saveGrabs(m_window, QStringLiteral("login-errors") + suffix);

    emailField(m_page)->lineEdit()->setText(kViewerEmail);
    passwordField(m_page)->lineEdit()->setText(kViewerPassword);
    // The password is made visible so that the signing-in picture shows the opened eye as well.
    eyeAction(m_page)->trigger();
    m_service->injectFault("POST", QStringLiteral("/v1/auth/login"), ReplyFault::stalled());
    QTest::mouseClick(submitButton(m_page), Qt::LeftButton);
    testsupport::saveGrabs(m_window, QStringLiteral("login-signing-in") + suffix);
    m_service->clearFaults();
    // The stalled request would keep the form locked, so the page is replaced instead of waiting
    // for the time-out. The new window comes up at 1280 by 800 and has to be resized again.
    makePage();
    m_window->resize(size);
    testsupport::drainEvents();

    providerButtons(m_page).first()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened().size(), 1, testsupport::workWaitMs());
    testsupport::saveGrabs(m_window, QStringLiteral("login-browser") + suffix);
    cancelLink(m_page)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!statusText(m_page)->isVisible(), testsupport::workWaitMs());

    signInWith(kGuardedEmail, kGuardedPassword);
    QTRY_VERIFY_WITH_TIMEOUT(openTotpDialog(m_window), testsupport::workWaitMs());
    xui::TotpDialog *dialog = openTotpDialog(m_window);
    QTest::keyClicks(named<xui::TextField>(dialog, "totpCode")->lineEdit(), QStringLiteral("000000"));
    QTest::keyClick(named<xui::TextField>(dialog, "totpCode")->lineEdit(), Qt::Key_Return);
    // The picture is wanted with the error under the code, so the test waits for the service's
    // refusal first.
    QTRY_VERIFY_WITH_TIMEOUT(named<xui::TextField>(dialog, "totpCode")->hasError(), testsupport::workWaitMs());
    testsupport::saveGrabs(m_window, QStringLiteral("login-two-factor") + suffix);
    // Closed by hand, so the failure notice below is the only layer in its picture.
    dialog->reject();

    LayerAnswers answers;
    // The notice exists only until it is answered, so its picture is taken inside the answer,
    // before accept() closes it.
    answers.next()
        .run([&](QWidget *) { testsupport::saveGrabs(m_window, QStringLiteral("login-failed") + suffix); })
        .accept();
    signInWith(kViewerEmail, QStringLiteral("not-the-password"));
    QTRY_COMPARE_WITH_TIMEOUT(answers.presented(), 1, testsupport::workWaitMs());
}

QTEST_MAIN(TestLoginWindow)

#include "tst_loginwindow.moc"
