#pragma once

#include <QLineEdit>
#include <QWidget>

class QAction;
class QIcon;
class QLabel;

namespace xui {

class Button;
class Text;

// The labelled single-line input of every form: a caption, a themed line edit
// and one message line under it showing either a hint or an error. Callers
// validate their own input and report with setError(); the user's first edit
// clears the error again. Label and message are plain text.
class TextField : public QWidget {
    Q_OBJECT

public:
    explicit TextField(const QString &label, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setPlaceholderText(const QString &text);
    void setEchoMode(QLineEdit::EchoMode mode);
    void setMaxLength(int length);
    // Leaves an error in place: only the user's edits clear it.
    void setText(const QString &text);
    // Untrimmed.
    QString text() const;
    // For focus and for connecting returnPressed, textEdited and the like.
    QLineEdit *lineEdit() const { return m_input; }

    // The input only; label and message stay as they are.
    void setInputDisabled(bool disabled);
    void setReadOnly(bool readOnly);

    QAction *addTrailingAction(const QIcon &icon);
    // A small outline button inside the input's right end; typed text keeps clear of it.
    Button *addTrailingButton(const QString &text);

    void setHelperText(const QString &text);
    // An empty text clears the error.
    void setError(const QString &text);

    QString helperText() const { return m_helperText; }
    QString errorText() const { return m_errorText; }
    bool hasError() const { return m_hasError; }
    Text *label() const { return m_label; }
    QLabel *messageLabel() const { return m_message; }

    // The line edit's style sheet in the current theme and accent.
    static QString inputStyleSheet();

private:
    void refreshMessage();

    Text *m_label = nullptr;
    QLineEdit *m_input = nullptr;
    QLabel *m_message = nullptr;
    QString m_helperText;
    QString m_errorText;
    bool m_hasError = false;
};

} // namespace xui
