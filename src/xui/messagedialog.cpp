/*
 * Builds a dialog of three stacked parts, body, content area and footer, and keeps them in step
 * with the kind, the button set, the language and the theme. Setters store their value and then
 * apply it again: applyKind() redoes the badge and a title taken from the kind, rebuildButtons()
 * replaces the whole footer. What must outlast a rebuild, such as the button texts and the enabled
 * state, therefore lives in fields and not in the buttons. Buttons end the dialog with done(1) or
 * done(0), and the static functions set everything up before exec() and take 1 alone as consent.
 */
#include "xui/messagedialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/statuslook.h"
#include "xui/textfield.h"

namespace xui {

namespace {

// The text column gets what the margins, the badge and the 12 px spacing leave: 440 - 48 - 40 - 12
// = 340 px at the minimum width, 460 px at the maximum.
constexpr int kMinWidth = 440;
constexpr int kMaxWidth = 560;
constexpr int kMargin = 24;
constexpr int kBadgeSize = 40;
constexpr int kBadgeRadius = 12;
constexpr int kMessageDialogIconSize = 22;
constexpr int kFooterHeight = 56;
constexpr int kMessageDialogCardRadius = 12;

QString colourRule(const char *colour)
{
    return QStringLiteral("QLabel { color: %1; }").arg(QString::fromLatin1(colour));
}

} // namespace

MessageDialog::MessageDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("MessageDialog"));
    theme::bindStyleSheet(this, [] {
        const theme::Theme *t = theme::current();
        // The two-string arg() fills %1 and %2 in one pass; the integer one then fills both places
        // marked %3. The selector matches the footer by its object name, so the two must change
        // together.
        return QStringLiteral("QWidget#MessageDialogFooter {"
                              "  background: %1;"
                              "  border-top: 1px solid %2;"
                              "  border-bottom-left-radius: %3px;"
                              "  border-bottom-right-radius: %3px;"
                              "}")
            .arg(QString::fromLatin1(t->windowBg), QString::fromLatin1(t->border))
            .arg(kMessageDialogCardRadius);
    });
    setMinimumWidth(kMinWidth);
    setMaximumWidth(kMaxWidth);

    m_rootLayout = new QVBoxLayout(this);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    m_rootLayout->setSpacing(0);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("MessageDialogBody"));
    m_bodyLayout = new QHBoxLayout(body);
    m_bodyLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_bodyLayout->setSpacing(12);

    m_iconLabel = new QLabel(body);
    m_iconLabel->setFixedSize(kBadgeSize, kBadgeSize);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    // The function reads m_kind when it runs, not when it is bound, so applyKind() can recolour
    // the badge with a restyle.
    theme::bindStyleSheet(m_iconLabel, [this] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(QString::fromLatin1(statusLook(m_kind).background))
            .arg(kBadgeRadius);
    });
    // Keeps the badge beside the title when a long message makes the column taller.
    m_bodyLayout->addWidget(m_iconLabel, 0, Qt::AlignTop);

    auto *column = new QWidget(body);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(4);
    // Titles and messages may carry a provider's or the account service's
    // words: never rich text.
    m_titleLabel = new QLabel(column);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(typography::h6());
    theme::bindStyleSheet(m_titleLabel, [] { return colourRule(theme::current()->textPrimary); });
    m_textLabel = new QLabel(column);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setFont(typography::body());
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    theme::bindStyleSheet(m_textLabel, [] { return colourRule(theme::current()->textTertiary); });
    columnLayout->addWidget(m_titleLabel);
    columnLayout->addWidget(m_textLabel);
    m_bodyLayout->addWidget(column, 1);

    m_contentArea = new QWidget(this);
    m_contentArea->setObjectName(QStringLiteral("MessageDialogContent"));
    m_contentLayout = new QHBoxLayout(m_contentArea);
    m_contentLayout->setContentsMargins(kMargin, 0, kMargin, 12);
    m_contentLayout->setSpacing(0);
    // Hidden while empty, so that its bottom margin takes no room between body and footer.
    m_contentArea->hide();

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("MessageDialogFooter"));
    m_footer->setFixedHeight(kFooterHeight);
    m_footerLayout = new QHBoxLayout(m_footer);
    m_footerLayout->setContentsMargins(kMargin, 12, kMargin, 12);
    m_footerLayout->setSpacing(8);
    m_footerLayout->addStretch();

    m_rootLayout->addWidget(body);
    m_rootLayout->addWidget(m_contentArea);
    m_rootLayout->addWidget(m_footer);

    // Must follow the creation of the labels and the footer layout, which it fills. It also gives
    // the window title its first value, the name of the kind.
    retranslate();
    theme::onAppearanceChanged(this, [this] { applyKind(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void MessageDialog::setText(const QString &text)
{
    m_textLabel->setText(text);
}

QString MessageDialog::text() const
{
    return m_textLabel->text();
}

void MessageDialog::setKind(Kind kind)
{
    m_kind = kind;
    applyKind();
}

void MessageDialog::setButtons(Buttons buttons)
{
    m_buttons = buttons;
    rebuildButtons();
}

// The text is stored and not just put on the button, so it survives a language change; an empty
// one brings back the translated default.
void MessageDialog::setConfirmText(const QString &text)
{
    m_confirmText = text;
    rebuildButtons();
}

void MessageDialog::setCancelText(const QString &text)
{
    m_cancelText = text;
    rebuildButtons();
}

void MessageDialog::setContentWidget(QWidget *widget)
{
    // takeAt() hands over the layout item, which does not own its widget, so the two are freed
    // separately. The widget is hidden at once because deleteLater() leaves it alive until the
    // event loop runs.
    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            // Gone from the footer now, not only once the event loop deletes it.
            old->setObjectName(QString());
            old->deleteLater();
        }
        delete item;
    }
    if (widget) {
        // The content area has no top margin, so this bottom margin alone is the gap above the
        // content: 12 px instead of the 24 px kept before the footer.
        m_bodyLayout->setContentsMargins(kMargin, kMargin, kMargin, 12);
        widget->setParent(m_contentArea);
        m_contentLayout->addWidget(widget);
        m_contentArea->show();
    } else {
        m_bodyLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        m_contentArea->hide();
    }
}

// Remembers the state even when there is no confirm button; rebuildButtons() applies it to the
// next one.
void MessageDialog::setConfirmEnabled(bool enabled)
{
    m_confirmEnabled = enabled;
    if (m_confirmButton)
        m_confirmButton->setEnabled(enabled);
}

bool MessageDialog::dismissOnScrimClick() const
{
    return true;
}

void MessageDialog::showEvent(QShowEvent *event)
{
    // setWindowTitle() does not touch the label, so the title is copied here, before the dialog
    // appears.
    showTitle();
    LayerWidget::showEvent(event);
}

void MessageDialog::showTitle()
{
    const QString title = windowTitle();
    // The fallback covers a title emptied after the last applyKind().
    m_titleLabel->setText(title.isEmpty() ? kindName() : title);
}

void MessageDialog::applyKind()
{
    // The kind's name stands in for a missing title; unlike a caller's title
    // it follows later kind and language changes.
    const QString title = windowTitle();
    // Needs the old m_kindTitle, so it comes before the update below. A dialog titled
    // "Information" that turns into a warning becomes "Warning", while one titled "Rename" keeps
    // its title.
    const bool titleFromKind = title.isEmpty() || title == m_kindTitle;
    m_kindTitle = kindName();
    if (titleFromKind)
        setWindowTitle(m_kindTitle);
    const StatusLook look = statusLook(m_kind);
    // The pixmap has its colour painted in, so it is rendered anew for a theme change as well as
    // for a new kind.
    m_iconLabel->setPixmap(icons::pixmap(QString::fromLatin1(look.icon), theme::parseColor(look.colour),
                                         QSize(kMessageDialogIconSize, kMessageDialogIconSize)));
    theme::restyle(m_iconLabel);
}

QString MessageDialog::kindName() const
{
    switch (m_kind) {
    case Success: return tr("Success");
    case Warning: return tr("Warning");
    case Error: return tr("Error");
    case Information:
    default: return tr("Information");
    }
}

// Replaces the footer's contents from m_buttons and the stored texts. Old buttons are deleted
// later rather than here, so pointers to them must not be kept.
void MessageDialog::rebuildButtons()
{
    while (QLayoutItem *item = m_footerLayout->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            // Gone from the footer now, not only once the event loop deletes it.
            old->setObjectName(QString());
            old->deleteLater();
        }
        delete item;
    }
    // The loop above removed the stretch too; it has to come first again to push the buttons to
    // the right.
    m_footerLayout->addStretch();
    // Cleared before the switch, whose default returns early: setConfirmEnabled() would otherwise
    // reach a button that is waiting for deletion.
    m_confirmButton = nullptr;

    QString cancelText;
    QString confirmText;
    switch (m_buttons) {
    case Ok: confirmText = m_confirmText.isEmpty() ? tr("OK") : m_confirmText; break;
    case YesNo:
        cancelText = m_cancelText.isEmpty() ? tr("No") : m_cancelText;
        confirmText = m_confirmText.isEmpty() ? tr("Yes") : m_confirmText;
        break;
    case ConfirmCancel:
        cancelText = m_cancelText.isEmpty() ? tr("Cancel") : m_cancelText;
        confirmText = m_confirmText.isEmpty() ? tr("Confirm") : m_confirmText;
        break;
    default: return;
    }
    // Empty only for Ok, since the other sets fall back to a default text; Ok thus gets a single
    // button.
    if (!cancelText.isEmpty()) {
        auto *cancel = new Button(cancelText, Button::Outline, Button::Small, m_footer);
        connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
        m_footerLayout->addWidget(cancel);
    }
    m_confirmButton = new Button(confirmText, Button::Primary, Button::Small, m_footer);
    m_confirmButton->setObjectName(QStringLiteral("MessageDialogConfirm"));
    m_confirmButton->setDefault(true);
    // Carries the state over from the old button: a confirmation still waiting for its phrase
    // stays disabled after a language switch.
    m_confirmButton->setEnabled(m_confirmEnabled);
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { done(1); });
    m_footerLayout->addWidget(m_confirmButton);
}

void MessageDialog::retranslate()
{
    // Runs before showTitle(), which copies the window title: a title taken from the kind must be
    // translated first.
    applyKind();
    rebuildButtons();
    showTitle();
}

// Leaves the button set at its default, Ok, and drops the result, as there is nothing to choose.
// An empty title becomes the name of the kind in setKind().
void MessageDialog::notice(QWidget *parent, const QString &title, const QString &text, Kind kind)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setKind(kind);
    dialog.setText(text);
    dialog.exec();
}

void MessageDialog::information(QWidget *parent, const QString &title, const QString &text)
{
    notice(parent, title, text, Information);
}

void MessageDialog::success(QWidget *parent, const QString &title, const QString &text)
{
    notice(parent, title, text, Success);
}

void MessageDialog::warning(QWidget *parent, const QString &title, const QString &text)
{
    notice(parent, title, text, Warning);
}

void MessageDialog::error(QWidget *parent, const QString &title, const QString &text)
{
    notice(parent, title, text, Error);
}

bool MessageDialog::confirm(QWidget *parent, const QString &title, const QString &text, Kind kind,
                            const QString &confirmText, const QString &cancelText)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setKind(kind);
    dialog.setText(text);
    dialog.setButtons(ConfirmCancel);
    if (!confirmText.isEmpty())
        dialog.setConfirmText(confirmText);
    if (!cancelText.isEmpty())
        dialog.setCancelText(cancelText);
    // Cancel, a dismissal and a dialog that could not be shown all count as no.
    return dialog.exec() == 1;
}

bool MessageDialog::confirmTyped(QWidget *parent, const QString &title, const QString &text, const QString &phrase,
                                 const QString &confirmText, const QString &cancelText)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setKind(Error);
    dialog.setText(text);
    dialog.setButtons(ConfirmCancel);
    // Set in either case, because the ConfirmCancel default would read "Confirm".
    dialog.setConfirmText(confirmText.isEmpty() ? tr("Delete") : confirmText);
    if (!cancelText.isEmpty())
        dialog.setCancelText(cancelText);

    // Created without a parent; setContentWidget() puts it into the dialog, which then destroys
    // it.
    auto *field = new TextField(tr("Type \"%1\" to confirm").arg(phrase));
    field->setPlaceholderText(phrase);
    dialog.setContentWidget(field);
    // Needed up front, since textChanged fires only once something is typed.
    dialog.setConfirmEnabled(false);
    // Checked on every edit, so spoiling a correct phrase disables the button again. For the
    // phrase "Backup", " Backup " enables it and "backup" does not. The dialog is the connection's
    // context, so the captured reference cannot outlive it.
    connect(field->lineEdit(), &QLineEdit::textChanged, &dialog,
            [&dialog, phrase](const QString &typed) { dialog.setConfirmEnabled(typed.trimmed() == phrase); });
    field->lineEdit()->setFocus(Qt::OtherFocusReason);
    return dialog.exec() == 1;
}

std::optional<QString> MessageDialog::prompt(QWidget *parent, const QString &title, const QString &text, Kind kind,
                                             const PromptOptions &options)
{
    MessageDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setKind(kind);
    dialog.setText(text);
    dialog.setButtons(ConfirmCancel);
    if (!options.confirmText.isEmpty())
        dialog.setConfirmText(options.confirmText);
    if (!options.cancelText.isEmpty())
        dialog.setCancelText(options.cancelText);

    auto *field = new TextField(options.label.isEmpty() ? tr("Value") : options.label);
    if (!options.placeholder.isEmpty())
        field->setPlaceholderText(options.placeholder);
    if (!options.helperText.isEmpty())
        field->setHelperText(options.helperText);
    if (!options.initialText.isEmpty())
        field->setText(options.initialText);
    // At 0 or below the field keeps its own limit.
    if (options.maxLength > 0)
        field->setMaxLength(options.maxLength);
    if (options.password)
        field->setEchoMode(QLineEdit::Password);
    dialog.setContentWidget(field);
    connect(field->lineEdit(), &QLineEdit::returnPressed, &dialog, &MessageDialog::accept);
    field->lineEdit()->setFocus(Qt::OtherFocusReason);
    // Keeps a cancelled prompt apart from one confirmed with an empty field, which returns an
    // empty string.
    if (dialog.exec() != 1)
        return std::nullopt;
    // The text is copied out before the dialog, and the field with it, is destroyed.
    return field->text();
}

std::optional<QString> MessageDialog::prompt(QWidget *parent, const QString &title, const QString &text, Kind kind)
{
    // Default options mean the label "Value", an empty field, visible input and no added length
    // limit.
    return prompt(parent, title, text, kind, PromptOptions());
}

} // namespace xui
