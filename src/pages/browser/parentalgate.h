#pragma once

#include <QString>
#include <QWidget>

namespace xui {

class Button;
class Text;
class TextField;

// The card that stands in place of a locked category's content and asks for
// the parental password. It keeps no password and compares nothing: it hands
// the typed text to its owner, which checks it and reports a wrong one back.
class ParentalGate : public QWidget {
    Q_OBJECT

public:
    explicit ParentalGate(QWidget *parent = nullptr);

    // The locked category's display name, shown in the message line.
    void setCategoryName(const QString &name);
    // Empties the field and clears its error.
    void reset();
    void focusPassword();
    // Shows the message under the field; the typed text stays.
    void showError(const QString &message);

    QString categoryName() const { return m_categoryName; }

signals:
    void submitted(QString password);

private:
    void submit();
    void retranslate();
    void updateMessage();

    Text *m_title = nullptr;
    Text *m_message = nullptr;
    TextField *m_passwordField = nullptr;
    Button *m_unlockButton = nullptr;
    QString m_categoryName;
};

} // namespace xui
