#pragma once

#include "xui/layerwidget.h"

namespace xui {

class Button;
class DialogHeader;
class TextField;

// Composes the "get.php" address of an Xtream Codes account from its server
// URL, user name and password. It contacts nothing: OK only checks that the
// three fields are filled. The playlist form reads generatedUrl() after an
// accepted exec().
class M3uGeneratorDialog : public LayerWidget {
    Q_OBJECT

public:
    explicit M3uGeneratorDialog(QWidget *anchor = nullptr);

    // The address from the current fields (server without trailing "/", user
    // name and password percent-encoded); empty when one of them is empty.
    QString generatedUrl() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void validateAndAccept();
    void retranslateUi();

    DialogHeader *m_header = nullptr;
    TextField *m_serverField = nullptr;
    TextField *m_usernameField = nullptr;
    TextField *m_passwordField = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_okButton = nullptr;
};

} // namespace xui
