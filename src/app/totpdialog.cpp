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
constexpr int kFooterHeight = 56;
constexpr int kFooterRadius = 12;

} // namespace

TotpDialog::TotpDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("TotpDialog"));
    theme::bindStyleSheet(this, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#TotpDialogFooter {  background: %1;  border-top: 1px solid %2;  "
                              "border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}")
            .arg(QLatin1String(t->windowBg))
            .arg(QLatin1String(t->border))
            .arg(kFooterRadius);
    });
    setMinimumWidth(kTotpDialogMinimumWidth);
    setMaximumWidth(kMaximumWidth);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/shield-check.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, [this] {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("totp cancelled");
        done(0);
    });
    m_dragHandle = m_header;
    layout->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_codeField = new TextField(QString(), body);
    m_codeField->setMaxLength(kCodeLength);
    // Only digits can be typed or pasted; a paste with anything else is refused whole.
    m_codeField->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_codeField));
    bodyLayout->addWidget(m_codeField);
    layout->addWidget(body);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("TotpDialogFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(kFooterHeight);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch();
    m_cancelButton = new Button(QString(), Button::Outline, Button::Small, footer);
    m_verifyButton = new Button(QString(), Button::Primary, Button::Small, footer);
    m_verifyButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_verifyButton);
    layout->addWidget(footer);

    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcAuth).noquote() << QStringLiteral("totp cancelled");
        done(0);
    });
    connect(m_verifyButton, &QPushButton::clicked, this, &TotpDialog::submit);
    connect(m_codeField->lineEdit(), &QLineEdit::returnPressed, this, &TotpDialog::submit);
    // After the field's own handler, which clears the message on the first edit.
    connect(m_codeField->lineEdit(), &QLineEdit::textEdited, this, &TotpDialog::fitToContent);

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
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
    m_header->setTitle(tr("Two-factor authentication"));
    m_codeField->setLabel(tr("6-digit code"));
    m_codeField->setPlaceholderText(tr("123456"));
    m_cancelButton->setText(tr("Cancel"));
    m_verifyButton->setText(m_busy ? tr("Verifying…") : tr("Verify"));
}

} // namespace xui
