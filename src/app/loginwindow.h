#pragma once

#include <QPointer>
#include <QWidget>

#include "account/apiclient.h"

class QAction;
class QLabel;

namespace xui {
class Button;
class Link;
class OAuthButton;
class SplitLayout;
class Spinner;
class Text;
class TextField;
class TotpDialog;
} // namespace xui

// The sign-in page of the main window: e-mail and password (with a two-factor
// step when the account service asks for one), or Google or Apple sign-in in
// the system browser, plus links to the service's web site. It talks only to
// the ApiClient it is given and emits signedIn() when the service accepted a
// sign-in; what follows is the main window's business.
//
// The password never outlives a sign-in: it is cleared and hidden again when the
// sign-in succeeds and when the page is shown again afterwards, so the next
// person at the page never sees it. The e-mail stays.
class LoginWindow : public QWidget {
    Q_OBJECT

public:
    // The client is not owned; it must outlive the page.
    explicit LoginWindow(ApiClient *api, QWidget *parent = nullptr);
    ~LoginWindow() override;

    QSize minimumSizeHint() const override;

signals:
    void signedIn(ApiClient::UserFull user);

private slots:
    void onSubmit();
    void onLoginSucceeded(ApiClient::UserFull user);
    void onLoginFailed(ApiClient::Error err);
    void onTotpRequired();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildFormColumn();
    void retranslateUi();
    void setBusy(bool busy);
    void setWaitingForBrowser(bool waiting);
    void updateStatus();
    void showTotpDialog();
    void togglePasswordVisibility();

    void startBrowserSignIn(int provider);
    void cancelBrowserSignIn();
    void onBrowserCancelled();
    void releaseTotpDialog();
    void renderThemedPixmaps();
    void renderEyeIcon();
    void resetPassword();

    ApiClient *m_api = nullptr;
    xui::SplitLayout *m_splitLayout = nullptr;
    xui::Text *m_title = nullptr;
    xui::Text *m_noAccountText = nullptr;
    xui::Text *m_dividerCaption = nullptr;
    xui::TextField *m_emailField = nullptr;
    xui::TextField *m_passwordField = nullptr;
    xui::Button *m_submitButton = nullptr;
    xui::OAuthButton *m_googleButton = nullptr;
    xui::OAuthButton *m_appleButton = nullptr;
    xui::Spinner *m_spinner = nullptr;
    xui::Text *m_statusText = nullptr;
    xui::Link *m_cancelLink = nullptr;
    xui::Link *m_forgotLink = nullptr;
    xui::Link *m_signUpLink = nullptr;
    xui::Link *m_homeLink = nullptr;
    QAction *m_eyeAction = nullptr;
    // Guarded: a layer is not a child of the page, and it may be released while
    // a reply is on its way.
    QPointer<xui::TotpDialog> m_totpDialog;
    bool m_passwordVisible = false;
    bool m_busy = false;
    int m_provider = 0; // browser sign-in in progress: 0 none, 1 Google, 2 Apple
    bool m_waitingForBrowser = false;

    QLabel *m_logo = nullptr;
    // Set by a successful sign-in: the next show clears the password again.
    bool m_resetOnShow = false;
};
