#include "app/totpdialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/textfield.h"

namespace xui {

namespace {

constexpr int kCodeLength = 6;
constexpr int kTotpDialogMinimumWidth = 480;
constexpr int kMaximumWidth = 560;

} // namespace

TotpDialog::TotpDialog(QWidget *parent)
    : FormDialog(QStringLiteral(":/icons/shield-check.svg"), QStringLiteral("TotpDialogFooter"), FooterTone::Window,
                 parent)
{
    setObjectName(QStringLiteral("TotpDialog"));
    setMinimumWidth(kTotpDialogMinimumWidth);
    setMaximumWidth(kMaximumWidth);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_codeField = new TextField(QString(), body);
    m_codeField->setObjectName(QStringLiteral("totpCode"));
    m_codeField->setMaxLength(kCodeLength);
    // Only digits can be typed or pasted; a paste with anything else is refused whole.
    m_codeField->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_codeField));
    bodyLayout->addWidget(m_codeField);
    setBody(body);

    footerLayout()->addStretch();
    m_cancelButton = new Button(QString(), Button::Outline, Button::Small, footer());
    m_verifyButton = new Button(QString(), Button::Primary, Button::Small, footer());
    m_verifyButton->setDefault(true);
    footerLayout()->addWidget(m_cancelButton);
    footerLayout()->addWidget(m_verifyButton);

    connect(m_cancelButton, &QPushButton::clicked, this, &TotpDialog::closeFromHeader);
    connect(m_verifyButton, &QPushButton::clicked, this, &TotpDialog::submit);
    connect(m_codeField->lineEdit(), &QLineEdit::returnPressed, this, &TotpDialog::submit);
    // After the field's own handler, which clears the message on the first edit.
    connect(m_codeField->lineEdit(), &QLineEdit::textEdited, this, &TotpDialog::fitToContent);

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void TotpDialog::closeFromHeader()
{
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("totp cancelled");
    done(0);
}

QString TotpDialog::code() const
{
    return m_codeField->text().trimmed();
}

void TotpDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_codeField->setInputDisabled(busy);
    m_cancelButton->setEnabled(!busy);
    m_verifyButton->setEnabled(!busy);
    retranslateUi();
}

void TotpDialog::showError(const QString &text)
{
    setBusy(false);
    m_codeField->setError(text);
    fitToContent();
}

void TotpDialog::submit()
{
    // Return in the input and a click can both arrive for one code; only the first counts.
    if (m_busy)
        return;
    const QString typed = code();
    if (typed.size() != kCodeLength) {
        m_codeField->setError(tr("Enter the 6-digit code."));
        fitToContent();
        return;
    }
    m_codeField->setError(QString());
    fitToContent();
    setBusy(true);
    qCInfo(logger::lcAuth).noquote() << QStringLiteral("totp submitted");
    emit submitted(typed);
}

void TotpDialog::fitToContent()
{
    if (!isVisible())
        return;
    // From the field up: each activated layout hands its new size to the one above,
    // which otherwise would only hear of it from posted layout requests.
    for (QWidget *widget = m_codeField; widget; widget = widget == this ? nullptr : widget->parentWidget()) {
        if (widget->layout())
            widget->layout()->activate();
    }
    const int height = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    // The host re-centres a layer on every resize.
    resize(width(), qMax(height, minimumSizeHint().height()));
}

void TotpDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_codeField->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void TotpDialog::retranslateUi()
{
    setWindowTitle(tr("Two-Factor Authentication"));
    header()->setTitle(tr("Two-factor authentication"));
    m_codeField->setLabel(tr("6-digit code"));
    m_codeField->setPlaceholderText(tr("123456"));
    m_cancelButton->setText(tr("Cancel"));
    m_verifyButton->setText(m_busy ? tr("Verifying…") : tr("Verify"));
}

} // namespace xui
