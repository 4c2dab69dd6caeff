/*
 * Stacks a caption, a line edit and a message line, and keeps the message in step with the error
 * state. setHelperText() and setError() store their texts and leave it to refreshMessage() to
 * decide which one shows. Colours come from functions bound to the theme, which read the state
 * when they run, so a state change is followed by a restyle. An edit by the user goes through
 * setError() with an empty text, which brings the helper text back.
 */
#include "xui/textfield.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kInputHeight = 36;
// Leaves 4 pixels above and below the button in an input of 36.
constexpr int kTrailingButtonHeight = 28;
constexpr int kTrailingButtonGap = 8;

} // namespace

TextField::TextField(const QString &label, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_label = new Text(label, Text::BodyStrong, this);
    m_label->setTextFormat(Qt::PlainText);

    m_input = new QLineEdit(this);
    m_input->setMinimumHeight(kInputHeight);
    m_input->setFont(typography::body());
    theme::bindStyleSheet(m_input, &TextField::inputStyleSheet);

    m_message = new QLabel(this);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setFont(typography::bodySmall());
    m_message->hide();
    // Reads m_hasError on each run, so one binding serves both the hint colour and the error
    // colour.
    theme::bindStyleSheet(m_message, [this] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QLabel { color: %1; }")
            .arg(QString::fromLatin1(m_hasError ? t->error : t->textTertiary));
    });

    layout->addWidget(m_label);
    layout->addWidget(m_input);
    layout->addWidget(m_message);

    // textEdited is emitted for the user's edits and not for setText(), so filling the field from
    // code keeps the error.
    connect(m_input, &QLineEdit::textEdited, this, [this] {
        if (m_hasError)
            setError(QString());
    });
}

QString TextField::inputStyleSheet()
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    const auto latin = [](const char *text) { return QString::fromLatin1(text); };
    // arg() fills the lowest-numbered placeholder left, at each place it occurs, so the calls
    // below must stay in number order. Border and padding add up to 13 pixels both unfocused (1 +
    // 12) and focused (2 + 11), which keeps the text from shifting on focus. The read-only focus
    // rule restores the thin border, and the disabled rule comes last so that its text colour wins
    // over the read-only one.
    return QStringLiteral("QLineEdit {"
                          "  border: %1px solid %2;"
                          "  border-radius: %3px;"
                          "  padding: 0 %4px;"
                          "  background: %5;"
                          "  color: %6;"
                          "  selection-background-color: %7;"
                          "  selection-color: %13;"
                          "}"
                          "QLineEdit:focus    { border: %8px solid %9; padding: 0 %10px; }"
                          "QLineEdit:read-only       { background: %11; color: %14; }"
                          "QLineEdit:read-only:focus { border: %1px solid %2; padding: 0 %4px; }"
                          "QLineEdit:disabled { background: %11; color: %12; }")
        .arg(1)
        .arg(latin(t->border))
        .arg(8)
        .arg(12)
        .arg(latin(t->controlBg))
        .arg(latin(t->textPrimary))
        .arg(theme::rgba(accent.base, 0.85))
        .arg(2)
        .arg(latin(accent.base))
        .arg(11)
        .arg(latin(t->insetBg))
        .arg(latin(t->textMuted))
        .arg(latin(t->textOnAccent))
        .arg(latin(t->textTertiary));
}

void TextField::setLabel(const QString &label)
{
    m_label->setText(label);
}

void TextField::setPlaceholderText(const QString &text)
{
    m_input->setPlaceholderText(text);
}

void TextField::setEchoMode(QLineEdit::EchoMode mode)
{
    m_input->setEchoMode(mode);
}

void TextField::setMaxLength(int length)
{
    m_input->setMaxLength(length);
}

void TextField::setText(const QString &text)
{
    m_input->setText(text);
}

QString TextField::text() const
{
    return m_input->text();
}

void TextField::setInputDisabled(bool disabled)
{
    m_input->setDisabled(disabled);
}

void TextField::setReadOnly(bool readOnly)
{
    if (m_input->isReadOnly() == readOnly)
        return;
    m_input->setReadOnly(readOnly);
    // The ":read-only" rules apply only after the style looks at the input again.
    m_input->style()->unpolish(m_input);
    m_input->style()->polish(m_input);
    m_input->update();
}

QAction *TextField::addTrailingAction(const QIcon &icon)
{
    return m_input->addAction(icon, QLineEdit::TrailingPosition);
}

// Call it at most once per field: the row becomes the input's layout, and a widget holds just one.
// The button is a child of the input and is destroyed with it.
Button *TextField::addTrailingButton(const QString &text)
{
    auto *button = new Button(text, Button::Outline, Button::Small, m_input);
    button->setFixedHeight(kTrailingButtonHeight);
    auto *row = new QHBoxLayout(m_input);
    row->setContentsMargins(0, 0, 4, 0);
    // The stretch takes the free width and pushes the button to the right end.
    row->addStretch();
    row->addWidget(button, 0, Qt::AlignVCenter);
    // The width the layout gives the button: a short text's hint is below the
    // button's minimum width, and typed text must never run under it.
    const int buttonWidth = button->sizeHint().expandedTo(button->minimumSize()).width();
    // For a button 64 pixels wide the margin is 72, which covers the button, the row's 4-pixel
    // right margin and a small gap.
    m_input->setTextMargins(0, 0, buttonWidth + kTrailingButtonGap, 0);
    return button;
}

// While an error shows, the new text is only stored; it appears once the error is cleared.
void TextField::setHelperText(const QString &text)
{
    m_helperText = text;
    refreshMessage();
}

void TextField::setError(const QString &text)
{
    // The flag has to be set before refreshMessage(), which uses it to choose both text and
    // colour.
    m_hasError = !text.isEmpty();
    m_errorText = text;
    refreshMessage();
    theme::restyle(m_input);
}

// An error takes precedence over the helper text. With neither, the line is hidden and the layout
// gives its space back.
void TextField::refreshMessage()
{
    if (m_hasError) {
        m_message->setText(m_errorText);
        m_message->show();
    } else {
        m_message->setText(m_helperText);
        m_message->setVisible(!m_helperText.isEmpty());
    }
    // Needed even if the text is unchanged, because the bound colour depends on m_hasError.
    theme::restyle(m_message);
}

} // namespace xui
