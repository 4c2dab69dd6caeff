/*
 * Shows the sign-in page and drives password, Google, Apple and two-factor sign-in through one
 * ApiClient. A click or Enter starts a request and marks the page busy; the client answers by
 * signal, and the handler for that signal returns the page to idle before it opens a dialog, shows
 * an error or emits signedIn(). Three members, m_busy, m_provider and m_waitingForBrowser, hold
 * the state, and updateStatus() derives the submit button and the status row from them. The form
 * has to be built before any text, icon or status is set, because those steps use its widgets
 * directly.
 */
#include "app/loginwindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/splitlayout.h"
#include "app/totpdialog.h"
#include "app/website.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/divider.h"
#include "xui/link.h"
#include "xui/messagedialog.h"
#include "xui/oauthbutton.h"
#include "xui/spinner.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/themetogglebutton.h"

namespace {

// Also the value during a password sign-in: updateStatus() tells the two kinds of busy apart by
// it.
constexpr int kProviderNone = 0;
constexpr int kProviderGoogle = 1;
constexpr int kProviderApple = 2;

constexpr int kLogoHeight = 44;
constexpr int kProviderIconSide = 18;
constexpr int kEyeIconSide = 18;
constexpr int kSpinnerDiameter = 22;
constexpr double kSpinnerLineWidth = 2.2;
// The error text in onSubmit() spells this number out, so the two have to change together.
constexpr int kMinimumPasswordLength = 6;

const QString kGoogleIcon = QStringLiteral(":/icons/brand-google.svg");
const QString kAppleIcon = QStringLiteral(":/icons/brand-apple.svg");

const QRegularExpression &emailPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
    return pattern;
}

// Characters as a person counts them: a letter outside the basic plane is one.
qsizetype characterCount(const QString &text)
{
    // UCS-4 joins surrogate pairs. Three letters outside the basic plane are 6 units in
    // text.size() but 3 here, so they do not pass for a password of 6 characters.
    return text.toUcs4().size();
}

// Words for the log line in onLoginFailed(), not for the screen. The switch has no default, so a
// compiler can warn when a new kind is not handled; the last return covers a value outside the
// enumeration.
QString kindName(ApiClient::Error::Kind kind)
{
    switch (kind) {
    case ApiClient::Error::Kind::Unreachable: return QStringLiteral("unreachable");
    case ApiClient::Error::Kind::ServerError: return QStringLiteral("server_error");
    case ApiClient::Error::Kind::ClientError: return QStringLiteral("backend_error");
    case ApiClient::Error::Kind::Maintenance: return QStringLiteral("maintenance");
    }
    return QStringLiteral("backend_error");
}

// Codes that carry no provider name. onLoginFailed() combines them with the provider it remembered
// to choose between the Apple and the Google title.
bool isBrowserFailure(const QString &code)
{
    return code == QLatin1String("oauth_failed") || code == QLatin1String("oauth_invalid_token")
           || code == QLatin1String("oauth_email_missing");
}

QColor themeColour(const char *colour)
{
    return theme::parseColor(colour);
}

} // namespace

// The client is kept as a plain pointer and used by later clicks, so it has to outlive the page.
LoginWindow::LoginWindow(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("LoginWindow"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_splitLayout = new xui::SplitLayout(this);
    // The texts are set by retranslateUi(); the rows exist from the start.
    m_splitLayout->setHero(tr("Your playlists,"), tr("anywhere."),
                           tr("Cloud-stored M3U playlists you can reach from any of your devices. No exports, "
                              "no re-pasting links."));
    // The order of these three calls matters: retranslateUi() addresses the rows by index 0, 1 and
    // 2.
    m_splitLayout->addFeature(QStringLiteral(":/icons/cloud-upload.svg"), tr("One cloud, every device"),
                              tr("Save once, sign in anywhere. No re-pasting, no setup."));
    m_splitLayout->addFeature(QStringLiteral(":/icons/shield-check.svg"), tr("Built-in security"),
                              tr("Two-factor auth, OAuth, and active device control."));
    m_splitLayout->addFeature(QStringLiteral(":/icons/zap.svg"), tr("Fast, clean, private"),
                              tr("No ads, no tracking. Just your playlists."));
    m_splitLayout->setFormWidget(buildFormColumn());
    m_splitLayout->setCornerWidget(new xui::ThemeToggleButton(nullptr, 36, 22));
    layout->addWidget(m_splitLayout);

    connect(m_api, &ApiClient::loginSucceeded, this, &LoginWindow::onLoginSucceeded);
    connect(m_api, &ApiClient::loginFailed, this, &LoginWindow::onLoginFailed);
    connect(m_api, &ApiClient::totpRequired, this, &LoginWindow::onTotpRequired);
    connect(m_api, &ApiClient::googleSignInCancelled, this, &LoginWindow::onBrowserCancelled);
    connect(m_api, &ApiClient::appleSignInCancelled, this, &LoginWindow::onBrowserCancelled);
    // The browser part is over but the sign-in is not: the page stays busy and m_provider stays
    // set, so the status changes to "Signing in…" and the cancel link goes away until the client
    // reports a result.
    connect(m_api, &ApiClient::googleSignInBrowserCompleted, this, [this] { setWaitingForBrowser(false); });
    connect(m_api, &ApiClient::appleSignInBrowserCompleted, this, [this] { setWaitingForBrowser(false); });

    // Has to come after buildFormColumn() and the three addFeature() calls, since it fills the
    // widgets and rows they create.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// With no dialog open data() is null, and deleting null does nothing.
LoginWindow::~LoginWindow()
{
    // A layer is not a child of the page that opened it.
    delete m_totpDialog.data();
}

// Without this, QWidget would report the minimum size of its layout, and a surrounding layout
// would not shrink the page below that.
QSize LoginWindow::minimumSizeHint() const
{
    return QSize(0, 0);
}

// Creates the widgets with empty texts, which retranslateUi() fills in later, and connects them.
// The column has no parent here; the constructor passes it on to the split layout.
QWidget *LoginWindow::buildFormColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_logo = new QLabel(column);
    layout->addWidget(m_logo);
    layout->addSpacing(16);

    m_title = new xui::Text(QString(), xui::Text::H4, column);
    layout->addWidget(m_title);
    layout->addSpacing(8);

    auto *accountRow = new QWidget(column);
    auto *accountLayout = new QHBoxLayout(accountRow);
    accountLayout->setContentsMargins(0, 0, 0, 0);
    accountLayout->setSpacing(4);
    m_noAccountText = new xui::Text(QString(), xui::Text::Body, xui::Text::Tertiary, accountRow);
    m_signUpLink = new xui::Link(QString(), xui::Link::Regular, accountRow);
    accountLayout->addWidget(m_noAccountText);
    accountLayout->addWidget(m_signUpLink);
    accountLayout->addStretch();
    layout->addWidget(accountRow);
    layout->addSpacing(16);

    m_googleButton = new xui::OAuthButton(QString(), kGoogleIcon, column);
    layout->addWidget(m_googleButton);
    layout->addSpacing(8);
    m_appleButton = new xui::OAuthButton(QString(), kAppleIcon, column);
    layout->addWidget(m_appleButton);
    layout->addSpacing(8);

    // The three widgets of this row start hidden, and updateStatus() decides when they appear. The
    // stretch on the text keeps the cancel link at the far end of the row.
    auto *statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(8);
    m_spinner = new xui::Spinner(column, kSpinnerDiameter);
    m_spinner->setLineWidth(kSpinnerLineWidth);
    m_spinner->hide();
    m_statusText = new xui::Text(QString(), xui::Text::Caption, xui::Text::Tertiary, column);
    m_statusText->hide();
    m_cancelLink = new xui::Link(QString(), xui::Link::Regular, column);
    m_cancelLink->hide();
    statusRow->addWidget(m_spinner);
    statusRow->addWidget(m_statusText, 1);
    statusRow->addWidget(m_cancelLink);
    layout->addLayout(statusRow);
    layout->addSpacing(16);

    auto *dividerRow = new QWidget(column);
    auto *dividerLayout = new QHBoxLayout(dividerRow);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerLayout->setSpacing(12);
    m_dividerCaption = new xui::Text(QString(), xui::Text::Caption, xui::Text::Tertiary, dividerRow);
    // Equal stretch on both dividers keeps the caption in the middle, whatever its length in the
    // current language.
    dividerLayout->addWidget(new xui::Divider(dividerRow), 1);
    dividerLayout->addWidget(m_dividerCaption);
    dividerLayout->addWidget(new xui::Divider(dividerRow), 1);
    layout->addWidget(dividerRow);
    layout->addSpacing(16);

    m_emailField = new xui::TextField(QString(), column);
    layout->addWidget(m_emailField);
    layout->addSpacing(16);

    m_passwordField = new xui::TextField(QString(), column);
    m_passwordField->setEchoMode(QLineEdit::Password);
    // The action starts with an empty icon; renderEyeIcon() sets the real one through
    // renderThemedPixmaps() below.
    m_eyeAction = m_passwordField->addTrailingAction(QIcon());
    layout->addWidget(m_passwordField);
    layout->addSpacing(12);

    auto *forgotRow = new QHBoxLayout;
    forgotRow->setContentsMargins(0, 0, 0, 0);
    m_forgotLink = new xui::Link(QString(), xui::Link::Regular, column);
    forgotRow->addWidget(m_forgotLink);
    forgotRow->addStretch();
    layout->addLayout(forgotRow);
    layout->addSpacing(12);

    m_submitButton = new xui::Button(QString(), xui::Button::Primary, xui::Button::Medium, column);
    m_submitButton->setDefault(true);
    layout->addWidget(m_submitButton);
    layout->addSpacing(16);

    auto *homeRow = new QHBoxLayout;
    homeRow->setContentsMargins(0, 0, 0, 0);
    m_homeLink = new xui::Link(QString(), xui::Link::Regular, column);
    homeRow->addStretch();
    homeRow->addWidget(m_homeLink);
    homeRow->addStretch();
    layout->addLayout(homeRow);

    // Called only once the logo, both provider buttons, the spinner and the eye action exist,
    // because it touches them all. The colours are drawn into the pixmaps, so a change of
    // appearance needs a new rendering.
    renderThemedPixmaps();
    theme::onAppearanceChanged(this, [this] { renderThemedPixmaps(); });

    connect(m_submitButton, &QPushButton::clicked, this, &LoginWindow::onSubmit);
    // Enter in either field takes the same path as the button. The m_busy check in onSubmit()
    // keeps a repeated Enter from sending a second request.
    connect(m_emailField->lineEdit(), &QLineEdit::returnPressed, this, &LoginWindow::onSubmit);
    connect(m_passwordField->lineEdit(), &QLineEdit::returnPressed, this, &LoginWindow::onSubmit);
    connect(m_eyeAction, &QAction::triggered, this, &LoginWindow::togglePasswordVisibility);
    connect(m_googleButton, &QPushButton::clicked, this, [this] { startBrowserSignIn(kProviderGoogle); });
    connect(m_appleButton, &QPushButton::clicked, this, [this] { startBrowserSignIn(kProviderApple); });
    connect(m_cancelLink, &QPushButton::clicked, this, &LoginWindow::cancelBrowserSignIn);
    connect(m_signUpLink, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(app::websiteUrl(QStringLiteral("/auth/sign-up"))); });
    connect(m_forgotLink, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(app::websiteUrl(QStringLiteral("/auth/forgot-password"))); });
    connect(m_homeLink, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(app::websiteUrl()); });
    return column;
}

void LoginWindow::renderThemedPixmaps()
{
    const theme::Theme *t = theme::current();
    m_logo->setPixmap(icons::svgPixmapForHeight(theme::logoPath(), kLogoHeight));
    // Both logos are single-colour drawings (currentColor): left to themselves they
    // would be black on a dark form, so they take the text colour of the theme.
    const QSize side(kProviderIconSide, kProviderIconSide);
    m_googleButton->setIcon(QIcon(icons::pixmap(kGoogleIcon, themeColour(t->textPrimary), side)));
    m_appleButton->setIcon(QIcon(icons::pixmap(kAppleIcon, themeColour(t->textPrimary), side)));
    m_spinner->setColor(themeColour(t->accent(theme::currentScheme()).base));
    renderEyeIcon();
}

// The icon stands for what a click will do: an open eye while the password is hidden, a crossed
// one while it is shown. It depends on both m_passwordVisible and the theme, so a change of either
// has to call this.
void LoginWindow::renderEyeIcon()
{
    const QString path = m_passwordVisible ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg");
    m_eyeAction->setIcon(
        QIcon(icons::pixmap(path, themeColour(theme::current()->textTertiary), QSize(kEyeIconSide, kEyeIconSide))));
}

// Runs once from the constructor and again after each change of language. A text set elsewhere but
// not here would stay in the old language.
void LoginWindow::retranslateUi()
{
    m_splitLayout->setHero(tr("Your playlists,"), tr("anywhere."),
                           tr("Cloud-stored M3U playlists you can reach from any of your devices. No exports, "
                              "no re-pasting links."));
    m_splitLayout->updateFeature(0, tr("One cloud, every device"),
                                 tr("Save once, sign in anywhere. No re-pasting, no setup."));
    m_splitLayout->updateFeature(1, tr("Built-in security"), tr("Two-factor auth, OAuth, and active device control."));
    m_splitLayout->updateFeature(2, tr("Fast, clean, private"), tr("No ads, no tracking. Just your playlists."));
    m_title->setText(tr("Sign in"));
    m_noAccountText->setText(tr("Don't have an account?"));
    m_signUpLink->setText(tr("Sign up"));
    m_googleButton->setText(tr("Sign in with Google"));
    m_appleButton->setText(tr("Sign in with Apple"));
    m_cancelLink->setText(tr("Cancel"));
    m_forgotLink->setText(tr("Forgot password?"));
    m_homeLink->setText(tr("Go to homepage"));
    m_dividerCaption->setText(tr("or continue with email"));
    m_emailField->setLabel(tr("Email address"));
    m_emailField->setPlaceholderText(tr("you@example.com"));
    m_passwordField->setLabel(tr("Password"));
    m_passwordField->setPlaceholderText(tr("Your password"));
    m_eyeAction->setToolTip(tr("Show / hide password"));
    // The submit button and the status line have texts that depend on the state, so they are
    // worked out there. A language change during a sign-in therefore keeps the right wording.
    updateStatus();
}

void LoginWindow::onSubmit()
{
    if (m_busy)
        return;
    // Errors of the previous attempt go first, so a field that has been corrected does not keep
    // its old message.
    m_emailField->setError(QString());
    m_passwordField->setError(QString());

    // Only the e-mail is trimmed. Spaces at the ends of a password may belong to it, so it is sent
    // as typed.
    const QString email = m_emailField->text().trimmed();
    const QString password = m_passwordField->text();
    bool valid = true;
    if (email.isEmpty()) {
        m_emailField->setError(tr("Email is required."));
        valid = false;
    } else if (!emailPattern().match(email).hasMatch()) {
        m_emailField->setError(tr("A valid email is required."));
        valid = false;
    }
    // Checked whatever the e-mail gave, so both fields can show their error at once.
    const qsizetype length = characterCount(password);
    // Empty gets its own message; 1 to 5 characters are too short, and 6 are accepted. "12345"
    // stops here, "123456" goes on.
    if (length == 0) {
        m_passwordField->setError(tr("Password is required."));
        valid = false;
    } else if (length < kMinimumPasswordLength) {
        m_passwordField->setError(tr("Password must be at least 6 characters."));
        valid = false;
    }
    if (!valid) {
        qCDebug(logger::lcAuth).noquote() << QStringLiteral("client validation failed");
        return;
    }
    // The log names only the method; neither the e-mail nor the password may be added to it.
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("sign in attempt method=password");
    // m_provider is kProviderNone here, so updateStatus() shows the progress on the submit button
    // and not in the browser row.
    setBusy(true);
    // The empty third argument marks the first step. If a code is needed, the client emits
    // totpRequired and the dialog repeats this call with the code filled in.
    m_api->login(email, password, QString());
}

void LoginWindow::togglePasswordVisibility()
{
    m_passwordVisible = !m_passwordVisible;
    m_passwordField->setEchoMode(m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password);
    renderEyeIcon();
}

// The flag, the echo mode and the icon go back together. If only the text were cleared, the next
// password typed after a "show" would be readable on the screen.
void LoginWindow::resetPassword()
{
    // setText() also drops the input's undo history, so no undo brings the text back.
    m_passwordField->setText(QString());
    m_passwordVisible = false;
    m_passwordField->setEchoMode(QLineEdit::Password);
    renderEyeIcon();
}

// Starts the flow for one provider; any value other than kProviderApple takes the Google path.
void LoginWindow::startBrowserSignIn(int provider)
{
    if (m_busy)
        return;
    const bool apple = provider == kProviderApple;
    qCInfo(logger::lcAuth).noquote() << (apple ? QStringLiteral("apple sign in started")
                                               : QStringLiteral("google sign in started"));
    // The state is complete before the client is called. A failure or cancellation reported from
    // inside that call would otherwise be overwritten by these lines, leaving the page busy. The
    // row appears at setBusy(true), since updateStatus() needs both m_busy and a provider.
    m_provider = provider;
    setWaitingForBrowser(true);
    setBusy(true);
    if (apple)
        m_api->startAppleSignIn();
    else
        m_api->startGoogleSignIn();
}

void LoginWindow::cancelBrowserSignIn()
{
    // Once the browser part has completed there is nothing left to cancel here, and the pending
    // result is awaited instead.
    if (!m_waitingForBrowser)
        return;
    // The page returns to idle when the client reports the cancellation.
    if (m_provider == kProviderApple)
        m_api->cancelAppleSignIn();
    else
        m_api->cancelGoogleSignIn();
}

void LoginWindow::onBrowserCancelled()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("oauth cancelled");
    m_provider = kProviderNone;
    setWaitingForBrowser(false);
    setBusy(false);
}

// Locks or frees the inputs, the provider buttons and two of the links. The cancel link is left
// out on purpose of the state: it has to work while the page is busy, and updateStatus() controls
// it.
void LoginWindow::setBusy(bool busy)
{
    m_busy = busy;
    m_emailField->setInputDisabled(busy);
    m_passwordField->setInputDisabled(busy);
    m_googleButton->setEnabled(!busy);
    m_appleButton->setEnabled(!busy);
    m_forgotLink->setEnabled(!busy);
    m_signUpLink->setEnabled(!busy);
    updateStatus();
}

void LoginWindow::setWaitingForBrowser(bool waiting)
{
    m_waitingForBrowser = waiting;
    updateStatus();
}

// Draws one of three states. Idle: submit enabled, status row hidden. Busy without a provider:
// submit shows the loading state. Busy with a provider: submit is disabled and the status row is
// shown, with the cancel link only while m_waitingForBrowser is true. It changes no state, so it
// can be called after any change, in any order.
void LoginWindow::updateStatus()
{
    const bool browser = m_busy && m_provider != kProviderNone;
    if (m_busy && !browser) {
        m_submitButton->setText(tr("Signing in…"));
        m_submitButton->setLoading(true);
    } else {
        m_submitButton->setText(tr("Sign in"));
        m_submitButton->setLoading(false);
        // Browser sign-in also comes through this branch: the button shows no progress of its own,
        // but m_busy keeps it disabled.
        m_submitButton->setEnabled(!m_busy);
    }
    if (browser) {
        m_spinner->show();
        m_spinner->start();
        m_statusText->setText(m_waitingForBrowser ? tr("Finish signing in in your browser.") : tr("Signing in…"));
        m_statusText->show();
        m_cancelLink->setVisible(m_waitingForBrowser);
    } else {
        m_spinner->stop();
        m_spinner->hide();
        m_statusText->hide();
        m_cancelLink->hide();
    }
}

void LoginWindow::onLoginSucceeded(ApiClient::UserFull user)
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("sign in succeeded");
    m_provider = kProviderNone;
    setWaitingForBrowser(false);
    setBusy(false);
    if (xui::TotpDialog *dialog = m_totpDialog.data()) {
        // Cleared before done(), so that anything reacting to the closing already finds no open
        // dialog.
        m_totpDialog = nullptr;
        dialog->done(1);
        dialog->deleteLater();
    }
    // Comes only after success. Until then the password has to stay in the field, because the
    // two-factor step reads it again.
    resetPassword();
    // The field is cleared once more when the page next appears; see showEvent().
    m_resetOnShow = true;
    // Emitted last, with the page already idle and the dialog released, so a receiver may hide or
    // replace the page at once.
    emit signedIn(user);
}

// The first step has ended, so the page goes idle under the dialog. The fields keep their contents
// for the second login() call.
void LoginWindow::onTotpRequired()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("totp required");
    m_provider = kProviderNone;
    setWaitingForBrowser(false);
    setBusy(false);
    showTotpDialog();
}

void LoginWindow::showTotpDialog()
{
    // A further request for a code while the dialog is open reuses it and lets the person enter a
    // code again, instead of stacking a second dialog.
    if (m_totpDialog) {
        m_totpDialog->setBusy(false);
        return;
    }
    auto *dialog = new xui::TotpDialog(this);
    m_totpDialog = dialog;
    connect(dialog, &xui::TotpDialog::submitted, this, [this](const QString &code) {
        // E-mail and password as they are now; the client keeps nothing between the two steps.
        m_api->login(m_emailField->text().trimmed(), m_passwordField->text(), code);
    });
    // The comparison keeps a late rejection of an old dialog from clearing the pointer to a newer
    // one. deleteLater() is needed because the dialog is still emitting this signal.
    connect(dialog, &xui::LayerWidget::rejected, this, [this, dialog] {
        if (m_totpDialog == dialog)
            m_totpDialog = nullptr;
        dialog->deleteLater();
    });
    dialog->show();
}

void LoginWindow::onLoginFailed(ApiClient::Error err)
{
    qCWarning(logger::lcAuth).noquote()
        << QStringLiteral("sign in failed kind=%1 code=%2").arg(kindName(err.kind), err.code);
    // Copied before the reset, because the title below depends on which provider was in use.
    const int provider = m_provider;
    m_provider = kProviderNone;
    setWaitingForBrowser(false);
    setBusy(false);

    const QString message = ApiClient::errorMessage(err);
    // A wrong code is shown inside the dialog, which stays open for another try. Every other
    // failure closes it and opens a message box.
    if (err.code == QLatin1String("totp_invalid")) {
        if (m_totpDialog)
            m_totpDialog->showError(message);
        return;
    }
    // Its rejected() handler releases it.
    if (m_totpDialog)
        m_totpDialog->done(0);

    // The first match wins, and the kind is tested before the code: an unreachable server gives
    // "Connection problem" even during an Apple sign-in. A ClientError with "oauth_failed" after
    // Apple gives "Apple sign in failed"; with a code not listed here it gives "Sign in failed".
    QString title;
    if (err.kind == ApiClient::Error::Kind::Unreachable)
        title = tr("Connection problem");
    else if (err.kind == ApiClient::Error::Kind::ServerError)
        title = tr("Server problem");
    else if (err.code == QLatin1String("email_not_verified"))
        title = tr("Email not verified");
    else if (isBrowserFailure(err.code) && provider == kProviderApple)
        title = tr("Apple sign in failed");
    else if (isBrowserFailure(err.code))
        title = tr("Google sign in failed");
    else
        title = tr("Sign in failed");
    xui::MessageDialog::error(this, title, message);
}

// Clears the password on the first show after a successful sign-in. Other shows, such as a return
// from the minimised state, leave a half-typed password alone.
void LoginWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_resetOnShow) {
        m_resetOnShow = false;
        resetPassword();
    }
}
