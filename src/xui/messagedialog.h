#pragma once

#include <optional>

#include <QString>

#include "xui/layerwidget.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace xui {

class Button;

// The program's message box, an in-window layer: a kind badge, a title, a
// plain-text body, an optional content widget (the field of a typed
// confirmation or a prompt) and a footer with one or two buttons. A click on
// the scrim, Escape and the cancel button reject it; Return clicks the confirm
// button when it is enabled. The static functions build one on the stack, run
// it and return the outcome; without a layer host they return at once as
// cancelled.
class MessageDialog : public LayerWidget {
    Q_OBJECT

public:
    // Any other value looks and is named like Information.
    enum Kind : int {
        Information = 0,
        Success = 1,
        Warning = 2,
        Error = 3,
    };
    // Any other value leaves the footer without buttons.
    enum Buttons : int {
        Ok = 0,            // confirm text or "OK"
        YesNo = 1,         // "No", "Yes"
        ConfirmCancel = 2, // "Cancel", "Confirm"
    };

    struct PromptOptions {
        QString label; // empty: "Value"
        QString placeholder;
        QString helperText;
        QString initialText;
        int maxLength = 0; // used above 0
        bool password = false;
        QString confirmText;
        QString cancelText;
    };

    // The parent is the anchor whose window's host shows the dialog.
    explicit MessageDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setKind(Kind kind);
    void setButtons(Buttons buttons);
    void setConfirmText(const QString &text);
    void setCancelText(const QString &text);
    // Replaces the content widget, which the dialog then owns; null removes it.
    void setContentWidget(QWidget *widget);
    void setConfirmEnabled(bool enabled);

    Kind kind() const { return m_kind; }
    Buttons buttons() const { return m_buttons; }
    QString text() const;

    bool dismissOnScrimClick() const override;

    static void information(QWidget *parent, const QString &title, const QString &text);
    static void success(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void error(QWidget *parent, const QString &title, const QString &text);
    // True when confirmed. Empty button texts keep "Confirm" and "Cancel".
    static bool confirm(QWidget *parent, const QString &title, const QString &text, Kind kind,
                        const QString &confirmText = QString(), const QString &cancelText = QString());
    // True when confirmed after typing the phrase (surrounding spaces aside,
    // case counts). The confirm button says "Delete" unless given a text.
    static bool confirmTyped(QWidget *parent, const QString &title, const QString &text, const QString &phrase,
                             const QString &confirmText = QString(), const QString &cancelText = QString());
    // The text as entered, untrimmed; no value when cancelled.
    static std::optional<QString> prompt(QWidget *parent, const QString &title, const QString &text, Kind kind,
                                         const PromptOptions &options);
    static std::optional<QString> prompt(QWidget *parent, const QString &title, const QString &text, Kind kind);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static void notice(QWidget *parent, const QString &title, const QString &text, Kind kind);

    void applyKind();
    void rebuildButtons();
    QString kindName() const;
    void retranslate();
    void showTitle();

    Kind m_kind = Information;
    Buttons m_buttons = Ok;
    QString m_confirmText;
    QString m_cancelText;
    QVBoxLayout *m_rootLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QHBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_contentArea = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    // The current accepting button ("MessageDialogConfirm"), null when the set has none.
    Button *m_confirmButton = nullptr;
    // Survives footer rebuilds, so a language switch cannot re-enable a
    // confirmation that waits for its phrase.
    bool m_confirmEnabled = true;
    // The kind name last put in as the window title; a title equal to it (or
    // none) follows the kind and the language.
    QString m_kindTitle;
};

} // namespace xui
