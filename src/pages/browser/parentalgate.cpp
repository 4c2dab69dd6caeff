/*
 * Shows a centred card that asks for the parental password of a locked category. The unlock button
 * and the Return key both lead to submit(), which passes the typed text on through submitted();
 * the password is not checked here. The receiver reports a refusal through showError(). The
 * category name is kept so that the message can be rebuilt when either the name or the language
 * changes.
 */
#include "pages/browser/parentalgate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/card.h"
#include "xui/text.h"
#include "xui/textfield.h"

namespace xui {

namespace {

constexpr int kOuterMargin = 24;
constexpr int kCardMargin = 24;
constexpr int kCardSpacing = 12;
constexpr int kCardRadius = 12;
constexpr int kCardMaxWidth = 380;
constexpr int kIconSize = 28;
constexpr int kMessageGap = 8;

// The theme colour is baked into the pixmap, so the constructor renders it again on every
// appearance change.
QPixmap lockIcon()
{
    return icons::pixmap(QStringLiteral(":/icons/lock.svg"), theme::parseColor(theme::current()->textTertiary),
                         QSize(kIconSize, kIconSize));
}

// Set against two side stretches of 1, the card gets about four sixths of the row: 200 of 300,
// while 600 would give 400 and is cut to kCardMaxWidth.
constexpr int kCardStretch = 4;

} // namespace

ParentalGate::ParentalGate(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, kOuterMargin);
    outer->setSpacing(0);
    outer->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(row);
    outer->addStretch(1);

    // The colours are passed as functions, not values, so each call reads the theme that is
    // current at that moment.
    QFrame *card = makeCard(
        this, "ParentalGateCard", [] { return theme::current()->cardBg; }, kCardRadius,
        [] { return theme::current()->border; });
    card->setMaximumWidth(kCardMaxWidth);
    // The card takes most of the row up to its maximum width, rather than
    // being squeezed to its size hint by the two stretches.
    row->addStretch(1);
    row->addWidget(card, kCardStretch);
    row->addStretch(1);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(kCardMargin, kCardMargin, kCardMargin, kCardMargin);
    column->setSpacing(kCardSpacing);

    auto *icon = new QLabel(card);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(lockIcon());
    theme::onAppearanceChanged(icon, [icon] { icon->setPixmap(lockIcon()); });
    column->addWidget(icon, 0, Qt::AlignHCenter);

    m_title = new Text(QString(), Text::Subtitle, card);
    m_title->setObjectName(QStringLiteral("parentalGateTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);

    m_message = new Text(QString(), Text::BodySmall, Text::Tertiary, card);
    m_message->setObjectName(QStringLiteral("parentalGateMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // The category name comes from the provider: never markup.
    m_message->setTextFormat(Qt::PlainText);
    column->addWidget(m_message);
    column->addSpacing(kMessageGap);

    m_passwordField = new TextField(QString(), card);
    m_passwordField->setObjectName(QStringLiteral("parentalGatePassword"));
    m_passwordField->setEchoMode(QLineEdit::Password);
    column->addWidget(m_passwordField);

    m_unlockButton = new Button(QString(), Button::Primary, Button::Medium, card);
    m_unlockButton->setObjectName(QStringLiteral("parentalGateUnlock"));
    column->addWidget(m_unlockButton);

    connect(m_unlockButton, &QPushButton::clicked, this, &ParentalGate::submit);
    connect(m_passwordField->lineEdit(), &QLineEdit::returnPressed, this, &ParentalGate::submit);

    // Fills the texts left empty above, so the title, message, field and button must already
    // exist.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    setCategoryName(QString());
}

void ParentalGate::setCategoryName(const QString &name)
{
    m_categoryName = name;
    updateMessage();
}

// Empties the field and its error but keeps the category name, so the message stays as it was.
void ParentalGate::reset()
{
    m_passwordField->setText(QString());
    m_passwordField->setError(QString());
}

// Focus goes to the inner line edit, the widget that takes the typing and reports Return.
void ParentalGate::focusPassword()
{
    m_passwordField->lineEdit()->setFocus(Qt::OtherFocusReason);
}

// Leaves the typed password in the field. The log line names the category but not the password,
// and uses the plain word "category" when no name is set.
void ParentalGate::showError(const QString &message)
{
    const QString category = m_categoryName.isEmpty() ? QStringLiteral("category") : m_categoryName;
    // noquote() keeps the quotation marks around the name from being escaped and the whole line
    // from being quoted again.
    qCWarning(logger::lcUi).noquote() << QStringLiteral("parental unlock failed category=\"%1\"").arg(category);
    m_passwordField->setError(message);
}

void ParentalGate::submit()
{
    const QString password = m_passwordField->text();
    // The old error has to go before the signal is emitted: a directly connected receiver may call
    // showError() during the emit, and clearing afterwards would wipe its message.
    m_passwordField->setError(QString());
    // An empty password is sent as well; judging it is left to the receiver.
    emit submitted(password);
}

void ParentalGate::retranslate()
{
    m_title->setText(tr("Locked category"));
    m_passwordField->setLabel(tr("Parental password"));
    m_passwordField->setPlaceholderText(tr("Enter password"));
    m_unlockButton->setText(tr("Unlock"));
    updateMessage();
}

void ParentalGate::updateMessage()
{
    // The name "Kids" gives "Enter your parental password to view 'Kids'."; an empty name selects
    // the general sentence instead of showing empty quotes.
    m_message->setText(m_categoryName.isEmpty() ? tr("Enter your parental password to view this category.")
                                                : tr("Enter your parental password to view '%1'.").arg(m_categoryName));
}

} // namespace xui
