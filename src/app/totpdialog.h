#pragma once

#include <QString>

#include "xui/formdialog.h"

namespace xui {

class Button;
class TextField;

// Asks for the six-digit code of the account's authenticator after the account
// service answered an e-mail sign-in with "totp_required". It sends nothing
// itself: it checks the code, emits submitted() and stays busy until its owner
// reports back with showError() (wrong code) or closes it with done().
class TotpDialog : public FormDialog {
    Q_OBJECT

public:
    explicit TotpDialog(QWidget *parent = nullptr);

    // The code input's text, surrounding white space trimmed.
    QString code() const;
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // Leaves the busy state and shows the text under the code; the code stays.
    void showError(const QString &text);

signals:
    // Exactly six digits were confirmed; the dialog is busy from then on.
    void submitted(QString code);

protected:
    void showEvent(QShowEvent *event) override;
    // Cancelling is noted in the log, from the header and the cancel button alike.
    void closeFromHeader() override;

private:
    void submit();
    void retranslateUi();
    // Grows or shrinks the shown dialog to its content, as the message line comes and goes.
    void fitToContent();

    TextField *m_codeField = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_verifyButton = nullptr;
    bool m_busy = false;
};

} // namespace xui
