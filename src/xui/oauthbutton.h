#pragma once

#include <QPushButton>
#include <QString>

namespace xui {

// The sign-in button of an identity provider: the provider's logo in its own
// colours before the text, on the dialog background with a square 1 px frame.
class OAuthButton : public QPushButton {
    Q_OBJECT

public:
    OAuthButton(const QString &text, const QString &iconPath, QWidget *parent = nullptr);
};

} // namespace xui
