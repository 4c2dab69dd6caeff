/*
 * Composes a playlist address from three typed fields and closes with 1 only when the checks in
 * validateAndAccept() pass; Cancel and the header's close button end with 0. The constructor
 * builds the fields and the footer without texts, and retranslateUi() supplies them. The address
 * is not stored: generatedUrl() builds it from the fields at each call, so it has to be read while
 * the dialog still exists.
 */
#include "pages/dashboard/m3ugeneratordialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "pages/dashboard/playlisturl.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/textfield.h"

namespace xui {

namespace {

// The footer paints its own background along the dialog's lower edge, so it needs rounded lower
// corners of its own.
constexpr int kFooterRadius = 12;

QString serverWithoutTrailingSlashes(const QString &text)
{
    QString server = text.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

} // namespace

M3uGeneratorDialog::M3uGeneratorDialog(QWidget *anchor)
    : LayerWidget(anchor)
{
    setObjectName(QStringLiteral("M3uGeneratorDialog"));
    // %3 occurs twice in the sheet, and the single arg(kFooterRadius) fills both corners, as
    // QString::arg() replaces each occurrence of the lowest marker.
    theme::bindStyleSheet(this, [] {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#M3uGeneratorFooter {  background: %1;  border-top: 1px solid %2;"
                              "  border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}")
            .arg(QLatin1String(t->windowBg), QLatin1String(t->border))
            .arg(kFooterRadius);
    });
    setMinimumWidth(480);
    setMaximumWidth(560);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/globe.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, [this] { done(0); });
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *fields = new QVBoxLayout(body);
    fields->setContentsMargins(24, 20, 24, 24);
    fields->setSpacing(12);
    m_serverField = new TextField(QString(), body);
    m_serverField->setObjectName(QStringLiteral("M3uGeneratorServer"));
    m_serverField->setMaxLength(500);
    m_serverField->setPlaceholderText(QStringLiteral("http://example.com:8080"));
    m_usernameField = new TextField(QString(), body);
    m_usernameField->setObjectName(QStringLiteral("M3uGeneratorUsername"));
    m_usernameField->setMaxLength(200);
    m_passwordField = new TextField(QString(), body);
    m_passwordField->setObjectName(QStringLiteral("M3uGeneratorPassword"));
    m_passwordField->setMaxLength(200);
    m_passwordField->setEchoMode(QLineEdit::Normal);
    fields->addWidget(m_serverField);
    fields->addWidget(m_usernameField);
    fields->addWidget(m_passwordField);
    root->addWidget(body);

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("M3uGeneratorFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(56);
    auto *buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(24, 12, 24, 12);
    buttons->setSpacing(8);
    m_cancelButton = new Button(QString(), Button::Outline, Button::Small, footer);
    m_cancelButton->setObjectName(QStringLiteral("M3uGeneratorCancel"));
    m_okButton = new Button(QString(), Button::Primary, Button::Small, footer);
    m_okButton->setObjectName(QStringLiteral("M3uGeneratorOk"));
    m_okButton->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);
    root->addWidget(footer);

    connect(m_cancelButton, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_okButton, &QPushButton::clicked, this, &M3uGeneratorDialog::validateAndAccept);
    // Return in the last field acts like OK and passes through the same checks.
    connect(m_passwordField->lineEdit(), &QLineEdit::returnPressed, this, &M3uGeneratorDialog::validateAndAccept);

    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Trims the fields just as the checks in validateAndAccept() do. One blank field gives an empty
// string, never a half-built address, so callers can test for isEmpty().
QString M3uGeneratorDialog::generatedUrl() const
{
    const QString server = serverWithoutTrailingSlashes(m_serverField->text());
    const QString username = m_usernameField->text().trimmed();
    const QString password = m_passwordField->text().trimmed();
    if (server.isEmpty() || username.isEmpty() || password.isEmpty())
        return QString();
    return playlisturl::xtreamPlaylistUrl(server, username, password);
}

// The focus is set on each show and after the base class has handled the event, so typing starts
// in the server field when the dialog is opened again, too.
void M3uGeneratorDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    m_serverField->lineEdit()->setFocus(Qt::OtherFocusReason);
}

// Checks from top to bottom, stops at the first problem and puts the message on the field
// concerned; the dialog stays open until nothing is left to report. The length test has to come
// last, because generatedUrl() is empty while a field is blank.
void M3uGeneratorDialog::validateAndAccept()
{
    if (m_serverField->text().trimmed().isEmpty()) {
        m_serverField->setError(tr("Enter the server URL."));
        return;
    }
    if (m_usernameField->text().trimmed().isEmpty()) {
        m_usernameField->setError(tr("Enter the username."));
        return;
    }
    if (m_passwordField->text().trimmed().isEmpty()) {
        m_passwordField->setError(tr("Enter the password."));
        return;
    }
    // The playlist form holds at most that many characters: a longer address would
    // be cut there, losing the user name and password at its end.
    if (generatedUrl().size() > playlisturl::kMaxUrlLength) {
        // The finished address is measured, not the typed text: percent-encoding turns a space
        // inside the password into three characters, so fields that look short enough can still
        // exceed the limit.
        m_passwordField->setError(tr("The playlist URL would exceed %1 characters.").arg(playlisturl::kMaxUrlLength));
        return;
    }
    done(1);
}

// Called at the end of construction and at each language change. It sets titles, labels and button
// texts only, so what has been typed stays in place.
void M3uGeneratorDialog::retranslateUi()
{
    setWindowTitle(tr("Generate Playlist URL"));
    m_header->setTitle(tr("Generate playlist URL"));
    m_serverField->setLabel(tr("Server URL"));
    m_usernameField->setLabel(tr("Username"));
    m_passwordField->setLabel(tr("Password"));
    m_cancelButton->setText(tr("Cancel"));
    m_okButton->setText(tr("OK"));
}

} // namespace xui
