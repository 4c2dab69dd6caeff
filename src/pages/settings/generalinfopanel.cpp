/*
 * Shows a playlist's account and server details as rows of label and value, with a password that
 * can be revealed, an optional provider message and a running server clock. The constructor builds
 * the rows without texts; retranslateUi names them and runs again on each language change.
 * loadPlaylist keeps the record and hands over to populate, which fills the values from that copy,
 * so they can be rebuilt at any time. The server time is not polled: it is the record's timestamp
 * plus the time passed since it was first shown. A timer redraws it once a second while the panel
 * is visible.
 */
#include "pages/settings/generalinfopanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "pages/settings/accountrows.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/divider.h"
#include "xui/iconbutton.h"
#include "xui/section.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kClockIntervalMs = 1000;
constexpr int kRevealButtonSide = 28;
constexpr int kRevealIconSize = 14;
constexpr int kMessageIconSize = 16;
const QString kMissing = QStringLiteral("-");

// Indexed by Row, so the order here must follow that enum or labels land beside the wrong values.
// The macro only marks the texts for translation; tr() in retranslateUi looks them up, and the
// context given here has to match that class.
const char *const kLabels[GeneralInfoPanel::RowCount] = {
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Status"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Username"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Password"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Subscription expires"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Created"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Trial account"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Max connections"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Allowed formats"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Host"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Port (HTTP)"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Port (HTTPS)"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Timezone"),
    QT_TRANSLATE_NOOP("xui::GeneralInfoPanel", "Server time"),
};

qint64 systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Only an absent value becomes a dash; a value that is present but empty is shown as empty.
QString textOr(const std::optional<QString> &text)
{
    return text ? *text : kMissing;
}

// Zero and negative ports are treated like an absent one, so 0 gives a dash and 8080 gives "8080".
QString portText(const std::optional<int> &port)
{
    return port && *port > 0 ? QString::number(*port) : kMissing;
}

QString dateText(const std::optional<QDateTime> &time)
{
    return time ? account::formatDateTime(time->toLocalTime()) : kMissing;
}

} // namespace

// Builds all widgets before the first retranslateUi call at the end, because that call runs
// populate, which already uses the timer, the message box and the value texts.
GeneralInfoPanel::GeneralInfoPanel(QWidget *parent)
    : QWidget(parent)
    , m_clock(systemClock)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_accountSection = new Section(QString(), QStringLiteral(":/icons/user-round.svg"), this);
    m_accountSection->setObjectName(QStringLiteral("accountSection"));
    layout->addWidget(m_accountSection);
    QVBoxLayout *account = m_accountSection->cardLayout();
    QWidget *accountCard = m_accountSection->card();
    // Labels are created empty and their pointers kept in m_labels, so that retranslateUi can set
    // and later replace the wording. The first row of each card goes without a divider.
    const auto infoRow = [this](QVBoxLayout *body, QWidget *card, Row row, bool divider) {
        account::makeInfoRow(body, card, QString(), &m_values[row], divider, &m_labels[row]);
    };
    infoRow(account, accountCard, StatusRow, false);
    infoRow(account, accountCard, UsernameRow, true);

    // The password row: the value and, beside it, the button that reveals it.
    m_revealButton = new IconButton(accountCard);
    m_revealButton->setObjectName(QStringLiteral("revealButton"));
    m_revealButton->setCheckable(true);
    m_revealButton->setChecked(false);
    m_revealButton->setButtonSize(kRevealButtonSide);
    m_revealButton->setChromeVariant(IconButton::Ghost);
    m_revealButton->setCursor(Qt::PointingHandCursor);
    auto *passwordBox = new QWidget(accountCard);
    auto *passwordLayout = new QHBoxLayout(passwordBox);
    passwordLayout->setContentsMargins(0, 0, 0, 0);
    passwordLayout->setSpacing(4);
    m_values[PasswordRow] = new Text(kMissing, Text::BodyStrong, passwordBox);
    // Plain text keeps a password that contains markup characters from being rendered as rich
    // text.
    m_values[PasswordRow]->setTextFormat(Qt::PlainText);
    m_values[PasswordRow]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    passwordLayout->addWidget(m_values[PasswordRow]);
    passwordLayout->addWidget(m_revealButton);
    connect(m_revealButton, &QAbstractButton::toggled, this, [this] { updatePasswordReveal(); });
    // The eye icon is a pixmap drawn in a theme colour, so it has to be drawn again when the
    // appearance changes.
    theme::onAppearanceChanged(this, [this] { updatePasswordReveal(); });
    updatePasswordReveal();
    // An information line like the others, so that its label sits where
    // theirs do (beside the value, where a right-to-left label lines up).
    account::makeInfoRowWith(account, accountCard, QString(), passwordBox, true, &m_labels[PasswordRow]);

    for (Row row : {ExpiresRow, CreatedRow, TrialRow, MaxConnectionsRow, FormatsRow})
        infoRow(account, accountCard, row, true);

    m_messageDivider = account::makeDivider(accountCard);
    m_messageDivider->setObjectName(QStringLiteral("messageDivider"));
    account->addWidget(m_messageDivider);
    buildMessageBox(accountCard);
    account->addWidget(m_messageBox);
    m_messageDivider->hide();
    m_messageBox->hide();

    m_serverSection = new Section(QString(), QStringLiteral(":/icons/server.svg"), this);
    m_serverSection->setObjectName(QStringLiteral("serverSection"));
    layout->addWidget(m_serverSection);
    QVBoxLayout *server = m_serverSection->cardLayout();
    QWidget *serverCard = m_serverSection->card();
    infoRow(server, serverCard, HostRow, false);
    for (Row row : {HttpPortRow, HttpsPortRow, TimezoneRow, ServerTimeRow})
        infoRow(server, serverCard, row, true);

    // The timer is only prepared here. populate or showEvent starts it once there is a valid
    // server time.
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QLatin1String(kClockTimerName));
    m_clockTimer->setInterval(kClockIntervalMs);
    connect(m_clockTimer, &QTimer::timeout, this, &GeneralInfoPanel::tickServerClock);

    layout->addStretch(1);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Creates the box with empty texts. retranslateUi supplies the title, while populate sets the body
// and decides whether the box is seen.
void GeneralInfoPanel::buildMessageBox(QWidget *card)
{
    m_messageBox = new QWidget(card);
    m_messageBox->setObjectName(QStringLiteral("messageBox"));
    auto *outer = new QVBoxLayout(m_messageBox);
    outer->setContentsMargins(14, 10, 14, 10);
    outer->setSpacing(0);

    auto *box = new QWidget(m_messageBox);
    box->setObjectName(QStringLiteral("ProviderMessageBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The colours are read inside the function, so each call takes those of the theme then in
    // force. The selector names the object, which keeps the border and background off the child
    // widgets.
    theme::bindStyleSheet(box, [] {
        const theme::Theme *colours = theme::current();
        return QStringLiteral(
                   "QWidget#ProviderMessageBox { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(QLatin1String(colours->successBg), QLatin1String(colours->successBorder), QString::number(8));
    });
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);

    m_messageIcon = new QLabel(box);
    m_messageIcon->setFixedSize(kMessageIconSize, kMessageIconSize);
    // The label itself is captured and also serves as the context of the theme callback below, so
    // the drawing depends on the icon alone and not on the panel.
    const auto renderIcon = [icon = m_messageIcon] {
        icon->setPixmap(icons::pixmap(QStringLiteral(":/icons/info.svg"), theme::parseColor(theme::current()->success),
                                      QSize(kMessageIconSize, kMessageIconSize)));
    };
    renderIcon();
    theme::onAppearanceChanged(m_messageIcon, renderIcon);
    row->addWidget(m_messageIcon, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    m_messageTitle = new Text(QString(), Text::BodySmallStrong, Text::Success, box);
    m_messageTitle->setObjectName(QStringLiteral("messageTitle"));
    m_messageBody = new Text(QString(), Text::Body, Text::Success, box);
    m_messageBody->setObjectName(QStringLiteral("messageBody"));
    // The provider's text is shown literally; any tags in it appear as characters.
    m_messageBody->setTextFormat(Qt::PlainText);
    m_messageBody->setWordWrap(true);
    m_messageBody->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_messageTitle);
    texts->addWidget(m_messageBody);
    row->addLayout(texts, 1);
    outer->addWidget(box);
}

// An empty function falls back to the system clock, because m_clock is called elsewhere without a
// check. Set the clock before loading a record: a moment already captured is not converted, and
// the elapsed time would mix two clocks.
void GeneralInfoPanel::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(systemClock);
}

// Keeps a copy of the whole record, since retranslateUi calls populate again long after this call
// has returned.
void GeneralInfoPanel::loadPlaylist(bool apiSupport, const xtreamcodes::GeneralInformation &info)
{
    m_apiSupport = apiSupport;
    m_info = info;
    // Another record starts concealed: the password shows only when asked for.
    {
        const QSignalBlocker blocker(m_revealButton);
        m_revealButton->setChecked(false);
    }
    populate();
}

// The password row is updated on its own as well, because populate passes it by for a playlist
// without API support, and the tooltip still needs its new language. populate then renews the
// translated values, such as "Yes" and "No".
void GeneralInfoPanel::retranslateUi()
{
    m_accountSection->setTitle(tr("Account"));
    m_serverSection->setTitle(tr("Server"));
    for (int row = 0; row < RowCount; ++row) {
        if (m_labels[row])
            m_labels[row]->setText(tr(kLabels[row]));
    }
    m_messageTitle->setText(tr("Provider message"));
    updatePasswordReveal();
    populate();
}

// Sets the tooltip, the icon and the password text from the button's checked state. A concealed
// password shows one bullet per QString character, so "abc123" gives six; an empty one gives a
// dash.
void GeneralInfoPanel::updatePasswordReveal()
{
    const bool revealed = m_revealButton->isChecked();
    m_revealButton->setToolTip(revealed ? tr("Hide password") : tr("Show password"));
    m_revealButton->setPixmapIcon(
        icons::pixmap(revealed ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg"),
                      theme::parseColor(theme::current()->textTertiary), QSize(kRevealIconSize, kRevealIconSize)));
    Text *value = m_values[PasswordRow];
    if (!m_apiSupport)
        value->setText(kMissing);
    else if (revealed)
        value->setText(m_password);
    else
        value->setText(m_password.isEmpty() ? kMissing : QString(m_password.size(), QChar(0x2022)));
}

// Writes every row from m_info and may be repeated at will. Without API support the rows are
// cleared and only the status says what kind of playlist it is.
void GeneralInfoPanel::populate()
{
    // Stopped before anything else, so the early return below leaves no clock running. The end of
    // the method starts it again if it is needed.
    m_clockTimer->stop();
    if (!m_apiSupport) {
        for (Text *value : m_values)
            value->setText(kMissing);
        m_values[StatusRow]->setText(tr("M3U playlist"));
        m_password.clear();
        m_messageBox->hide();
        m_messageDivider->hide();
        // Forgetting the base and the moment of capture silences tickServerClock and makes the
        // next record start its clock anew, even if its timestamp is the same as before.
        m_serverTimeBase = QDateTime();
        m_capturedAtMs = 0;
        return;
    }

    const xtreamcodes::UserInfo &user = m_info.user_info;
    const xtreamcodes::ServerInfo &server = m_info.server_info;
    m_values[StatusRow]->setText(textOr(user.status));
    m_values[UsernameRow]->setText(textOr(user.username));
    // Must be set before updatePasswordReveal, which takes the text from m_password and not from
    // the record.
    m_password = user.password.value_or(QString());
    updatePasswordReveal();
    m_values[ExpiresRow]->setText(dateText(user.exp_date));
    m_values[CreatedRow]->setText(dateText(user.created_at));
    // There are three outcomes: yes, no, and a dash when the provider did not say.
    m_values[TrialRow]->setText(user.is_trial ? (*user.is_trial ? tr("Yes") : tr("No")) : kMissing);
    // Unlike a port, a count of zero is shown as "0"; only an absent value gives the dash.
    m_values[MaxConnectionsRow]->setText(user.max_connections ? QString::number(*user.max_connections) : kMissing);
    m_values[FormatsRow]->setText(
        user.allowed_output_formats ? user.allowed_output_formats->join(QStringLiteral(", ")).toUpper() : kMissing);
    // A blank protocol reads as http, as an absent one does, rather than showing
    // an address that starts with "://".
    const QString url = server.url.value_or(QString());
    const QString protocol = server.server_protocol.value_or(QString()).trimmed();
    m_values[HostRow]->setText(
        url.isEmpty() ? kMissing
                      : QStringLiteral("%1://%2").arg(protocol.isEmpty() ? QStringLiteral("http") : protocol, url));
    m_values[HttpPortRow]->setText(portText(server.port));
    m_values[HttpsPortRow]->setText(portText(server.https_port));
    m_values[TimezoneRow]->setText(textOr(server.timezone));

    // Trimming first means that a message of nothing but spaces hides the box and its divider, as
    // an absent one does.
    const QString message = user.message.value_or(QString()).trimmed();
    m_messageBody->setText(message);
    m_messageBox->setVisible(!message.isEmpty());
    m_messageDivider->setVisible(!message.isEmpty());

    // The server's time counts as current when it is first shown. The same record
    // shown again (a language change, the view loading the tab again) keeps that
    // moment, so the clock runs on instead of falling back to the provider's answer.
    const QDateTime base = server.timestamp_now.value_or(QDateTime());
    // Two invalid times compare equal, so a record without a timestamp passes this test only while
    // no moment has been captured.
    if (base != m_serverTimeBase || m_capturedAtMs <= 0) {
        m_serverTimeBase = base;
        m_capturedAtMs = m_clock();
    }
    if (m_serverTimeBase.isValid()) {
        // Fills the row at once instead of leaving it stale until the first timeout. A hidden
        // panel gets the text too, but its timer waits for showEvent.
        tickServerClock();
        if (isVisible())
            m_clockTimer->start();
    } else {
        m_values[ServerTimeRow]->setText(kMissing);
    }
}

void GeneralInfoPanel::showServerTime(const QDateTime &time)
{
    m_values[ServerTimeRow]->setText(account::formatDateTimeSeconds(time.toLocalTime()));
}

// Takes the elapsed time from the clock instead of counting timeouts, so late or missed ticks
// cause no drift. Captured at 1000000 and read at 1065000, the row shows the base plus 65 seconds.
void GeneralInfoPanel::tickServerClock()
{
    if (!m_serverTimeBase.isValid())
        return;
    const qint64 elapsed = m_capturedAtMs > 0 ? m_clock() - m_capturedAtMs : 0;
    showServerTime(m_serverTimeBase.addMSecs(elapsed));
}

// Time spent hidden is not lost: the next tick adds everything that has passed since the capture.
void GeneralInfoPanel::showEvent(QShowEvent *event)
{
    if (m_serverTimeBase.isValid())
        m_clockTimer->start();
    QWidget::showEvent(event);
}

// A hidden panel needs no wake-up every second. The base and the captured moment stay, so
// showEvent can simply start the timer again.
void GeneralInfoPanel::hideEvent(QHideEvent *event)
{
    m_clockTimer->stop();
    QWidget::hideEvent(event);
}

} // namespace xui
