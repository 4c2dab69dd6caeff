/*
 * Turns the field values into a playlist record, decides whether the account must be asked at all,
 * and follows that request until the form closes or is handed back to the user. A caller picks the
 * mode with setEditMode and, for an edit, calls loadPlaylist afterwards, because the mode switch
 * clears the id that loading sets. From there save() checks the record, sendRequest passes it on,
 * and the answer returns through onSaved or onSaveFailed. Meanwhile m_busy locks the inputs,
 * m_pendingRequest ties the answer to the request, and m_loaded is what an edit is compared with.
 * Separately, fitHeight keeps the form as tall as its content, within the host's height.
 */
#include "pages/dashboard/playlistformdialog.h"

#include <QAction>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/dashboard/m3ugeneratordialog.h"
#include "pages/dashboard/playlisturl.h"
#include "settings/playlistsettings.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/card.h"
#include "xui/dialogheader.h"
#include "xui/layerhost.h"
#include "xui/messagedialog.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

constexpr int kPlaylistFormDialogFooterRadius = 12;
// Time between a successful save and closing. With a fade-in of 200 ms it leaves the notice about
// 400 ms at full opacity.
constexpr int kCloseDelayMs = 600;
// Counted from the start of the fade-in, not its end, so it includes the 200 ms of kNoticeInMs.
constexpr int kNoticeShownMs = 2400;
constexpr int kNoticeInMs = 200;
constexpr int kNoticeOutMs = 320;
// Height in pixels that stays free in the layer host when fitHeight has to cap the form.
constexpr int kHostInset = 32;

// The form's scroll area; a subclass only because viewport margins are protected.
class PlaylistFormDialogFormScrollArea : public QScrollArea {
public:
    explicit PlaylistFormDialogFormScrollArea(QWidget *parent)
        : QScrollArea(parent)
    {
        // Keeps a strip of 10 pixels free to the right of the viewport, so the fields do not touch
        // the scroll bar when it appears.
        setViewportMargins(0, 0, 10, 0);
    }
};

QColor themeColour(const char *colour)
{
    return theme::parseColor(colour);
}

} // namespace

PlaylistFormDialog::PlaylistFormDialog(ApiClient *api, QWidget *anchor)
    : LayerWidget(anchor)
    , m_api(api)
{
    setObjectName(QStringLiteral("PlaylistFormDialog"));
    // A function is passed instead of a colour, so each call reads the theme that is current at
    // that moment.
    setBackgroundToken([] { return theme::current()->dialogBg; });
    setMinimumWidth(600);
    setMaximumWidth(760);
    // The selectors match object names, so renaming the footer or the scroll area below would
    // silently drop its style. The first arg() fills %1 and %2 together and the second puts the
    // radius into both %3 places. The scroll bar rules are appended after the substitution, so a
    // percent sign in them would not be taken for a placeholder.
    theme::bindStyleSheet(this, []() -> QString {
        const theme::Theme *t = theme::current();
        return QStringLiteral("QWidget#PlaylistFormFooter {  background: %1;  border-top: 1px solid %2;"
                              "  border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}"
                              "QScrollArea#PlaylistFormScroll { background: transparent; border: none; }"
                              "QScrollArea#PlaylistFormScroll > QWidget > QWidget { background: transparent; }")
                   .arg(QLatin1String(t->dialogBg), QLatin1String(t->border))
                   .arg(kPlaylistFormDialogFooterRadius)
               + theme::subtleScrollBarStyleSheet();
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    m_dragHandle = m_header;
    root->addWidget(m_header);

    m_scrollArea = new PlaylistFormDialogFormScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("PlaylistFormScroll"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    root->addWidget(m_scrollArea, 1);

    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it and deletes it.
    auto *content = new QWidget;
    auto *fields = new QVBoxLayout(content);
    fields->setContentsMargins(24, 24, 24, 24);
    fields->setSpacing(16);

    m_nameField = new TextField(QString(), content);
    m_nameField->setObjectName(QStringLiteral("PlaylistFormName"));
    m_nameField->setMaxLength(120);
    fields->addWidget(m_nameField);

    m_urlField = new TextField(QString(), content);
    m_urlField->setObjectName(QStringLiteral("PlaylistFormUrl"));
    // QLineEdit cuts text beyond this limit, also when it is set from code; openUrlGenerator
    // compares with the same limit before it fills the field.
    m_urlField->setMaxLength(playlisturl::kMaxUrlLength);
    m_urlField->setPlaceholderText(QStringLiteral("https://example.com/playlist.m3u"));
    m_generateButton = m_urlField->addTrailingButton(QString());
    m_generateButton->setObjectName(QStringLiteral("PlaylistFormGenerate"));
    connect(m_generateButton, &QPushButton::clicked, this, &PlaylistFormDialog::openUrlGenerator);
    fields->addWidget(m_urlField);

    m_notesField = new TextField(QString(), content);
    m_notesField->setObjectName(QStringLiteral("PlaylistFormNotes"));
    m_notesField->setMaxLength(2000);
    fields->addWidget(m_notesField);

    m_apiCard = makeCard(
        content, "PlaylistFormApiCard", [] { return theme::current()->insetBg; }, 8,
        [] { return theme::current()->border; });
    auto *apiRow = new QHBoxLayout(m_apiCard);
    apiRow->setContentsMargins(16, 12, 16, 12);
    apiRow->setSpacing(12);
    auto *apiColumn = new QWidget(m_apiCard);
    auto *apiTexts = new QVBoxLayout(apiColumn);
    apiTexts->setContentsMargins(0, 0, 0, 0);
    apiTexts->setSpacing(2);
    m_apiTitle = new Text(QString(), Text::BodyStrong, apiColumn);
    m_apiDescription = new Text(QString(), Text::BodySmall, Text::Tertiary, apiColumn);
    m_apiDescription->setWordWrap(true);
    apiTexts->addWidget(m_apiTitle);
    apiTexts->addWidget(m_apiDescription);
    apiRow->addWidget(apiColumn, 1);
    m_apiSwitch = new ToggleSwitch(m_apiCard);
    m_apiSwitch->setObjectName(QStringLiteral("PlaylistFormApiSwitch"));
    m_apiSwitch->setChecked(true);
    apiRow->addWidget(m_apiSwitch, 0, Qt::AlignVCenter);
    fields->addWidget(m_apiCard);

    m_advancedButton = new Button(QString(), Button::Ghost, Button::Medium, content);
    m_advancedButton->setObjectName(QStringLiteral("PlaylistFormAdvancedButton"));
    m_advancedButton->setFont(typography::bodyStrong());
    fields->addWidget(m_advancedButton, 0, Qt::AlignLeft);

    m_advancedSection = new QWidget(content);
    m_advancedSection->setObjectName(QStringLiteral("PlaylistFormAdvanced"));
    auto *advanced = new QVBoxLayout(m_advancedSection);
    advanced->setContentsMargins(0, 8, 0, 0);
    advanced->setSpacing(16);
    m_lockPasswordField = new TextField(QString(), m_advancedSection);
    m_lockPasswordField->setObjectName(QStringLiteral("PlaylistFormLockPassword"));
    m_lockPasswordField->setMaxLength(190);
    m_lockPasswordField->setEchoMode(QLineEdit::Password);
    m_visibilityAction = m_lockPasswordField->addTrailingAction(QIcon());
    m_visibilityAction->setObjectName(QStringLiteral("PlaylistFormVisibility"));
    advanced->addWidget(m_lockPasswordField);
    m_advancedSection->hide();
    fields->addWidget(m_advancedSection);
    m_scrollArea->setWidget(content);
    // A field error or helper line changes the content's height: the form follows.
    content->installEventFilter(this);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("PlaylistFormFooter"));
    // Makes the plain widget paint the background and the top border that the style sheet gives
    // it.
    m_footer->setAttribute(Qt::WA_StyledBackground);
    m_footer->setFixedHeight(56);
    auto *footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(24, 12, 24, 12);
    footer->setSpacing(8);
    m_savedNotice = new QWidget(m_footer);
    m_savedNotice->setObjectName(QStringLiteral("PlaylistFormSavedNotice"));
    auto *notice = new QHBoxLayout(m_savedNotice);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->setSpacing(8);
    m_noticeIcon = new QLabel(m_savedNotice);
    m_noticeIcon->setFixedSize(16, 16);
    m_noticeText = new Text(QString(), Text::BodySmallStrong, Text::Success, m_savedNotice);
    m_noticeText->setObjectName(QStringLiteral("PlaylistFormNoticeText"));
    notice->addWidget(m_noticeIcon);
    notice->addWidget(m_noticeText);
    // The notice is hidden by opacity, not by hide(), so it keeps its place in the footer layout
    // and the row does not shift when it appears.
    m_noticeOpacity = new QGraphicsOpacityEffect(m_savedNotice);
    m_noticeOpacity->setOpacity(0.0);
    m_savedNotice->setGraphicsEffect(m_noticeOpacity);
    footer->addWidget(m_savedNotice);
    footer->addStretch();
    m_cancelButton = new Button(QString(), Button::Outline, Button::Small, m_footer);
    m_cancelButton->setObjectName(QStringLiteral("PlaylistFormCancel"));
    m_saveButton = new Button(QString(), Button::Primary, Button::Small, m_footer);
    m_saveButton->setObjectName(QStringLiteral("PlaylistFormSave"));
    m_saveButton->setDefault(true);
    footer->addWidget(m_cancelButton);
    footer->addWidget(m_saveButton);
    root->addWidget(m_footer);
    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &PlaylistFormDialog::save);

    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setObjectName(QStringLiteral("PlaylistFormNoticeTimer"));
    m_noticeTimer->setSingleShot(true);
    connect(m_noticeTimer, &QTimer::timeout, this, &PlaylistFormDialog::fadeOutSavedNotice);

    // Return goes through the button's click() instead of calling save() directly: click() does
    // nothing on a disabled button, so Return is ignored while a request is running.
    for (TextField *field : {m_nameField, m_urlField, m_notesField, m_lockPasswordField})
        connect(field->lineEdit(), &QLineEdit::returnPressed, m_saveButton, &QAbstractButton::click);
    connect(m_advancedButton, &QPushButton::clicked, this, [this] { setAdvancedExpanded(!m_advancedExpanded); });
    connect(m_visibilityAction, &QAction::triggered, this, &PlaylistFormDialog::togglePasswordVisible);
    // textChanged fires for typing and for setText() alike, so loading a playlist or taking over a
    // generated address updates the API switch as well.
    connect(m_urlField->lineEdit(), &QLineEdit::textChanged, this, &PlaylistFormDialog::syncApiSupportToggle);

    // The initial state is applied last because these calls touch widgets from every part of the
    // form, down to the notice timer. The labels were created empty and get their texts in
    // retranslateUi, which reads the mode set here.
    updatePasswordVisibilityIcon();
    setEditMode(false);
    setAdvancedExpanded(false);
    refreshIcons();
    theme::onAppearanceChanged(this, [this] { refreshIcons(); });
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

// Resets the state of the previous use: the id, the saved mark and the notice. An edit relies on
// loadPlaylist to set the password and switch, while an add resets those two here.
void PlaylistFormDialog::setEditMode(bool editing)
{
    m_editing = editing;
    m_playlistId = 0;
    m_saved = false;
    m_cancelButton->setText(tr("Cancel"));
    m_noticeTimer->stop();
    m_noticeOpacity->setOpacity(0.0);
    m_noticeText->setText(editing ? tr("Updated successfully") : tr("Added successfully"));
    if (editing) {
        setWindowTitle(tr("Edit Playlist"));
        m_header->setIcon(QStringLiteral(":/icons/pencil.svg"));
        m_header->setTitle(tr("Edit Playlist"));
    } else {
        setWindowTitle(tr("Add Playlist"));
        m_header->setIcon(QStringLiteral(":/icons/plus.svg"));
        m_header->setTitle(tr("Add Playlist"));
        // This is just the starting value. The syncApiSupportToggle call at the end switches it
        // off again unless the URL field holds an Xtream Codes address.
        m_apiSwitch->setChecked(true);
        m_lockPasswordField->setText(QString());
        m_passwordVisible = false;
        m_lockPasswordField->setEchoMode(QLineEdit::Password);
        updatePasswordVisibilityIcon();
        setAdvancedExpanded(false);
    }
    updateSaveButtonText();
    syncApiSupportToggle();
}

void PlaylistFormDialog::loadPlaylist(const ApiClient::Playlist &playlist)
{
    m_playlistId = playlist.id;
    m_loaded = playlist;
    m_nameField->setText(playlist.name);
    // Setting the URL may run syncApiSupportToggle, which switches API support on when the address
    // newly counts as Xtream Codes. The stored flag must therefore be applied after it. Example:
    // with api_support false and such a URL, this line can turn the switch on, the later
    // setChecked turns it off, and the last sync leaves it off because m_lastUrlCheck is already
    // true.
    m_urlField->setText(playlist.url);
    m_notesField->setText(playlist.notes);
    m_lockPasswordField->setText(playlist.lock_password);
    m_passwordVisible = false;
    m_lockPasswordField->setEchoMode(QLineEdit::Password);
    updatePasswordVisibilityIcon();
    m_apiSwitch->setChecked(playlist.api_support);
    // A playlist that has a lock password opens with the section expanded, so the existing
    // password is noticed; without one the section is folded.
    setAdvancedExpanded(!playlist.lock_password.isEmpty());
    // setText() leaves the cursor at the end, which would show the tail of a long URL; position 0
    // shows its beginning.
    for (TextField *field : {m_nameField, m_urlField, m_notesField, m_lockPasswordField})
        field->lineEdit()->setCursorPosition(0);
    syncApiSupportToggle();
}

// Builds the record anew from the widgets. Name and URL are trimmed, while notes and password are
// taken exactly as typed, since spaces may belong to them. The EPG and stream values have no field
// in the form and are fixed, so a request sends these values for an edit too, not those of
// m_loaded.
ApiClient::Playlist PlaylistFormDialog::playlist() const
{
    ApiClient::Playlist record;
    record.id = m_playlistId;
    record.public_id.clear();
    record.sort_id = 0;
    record.name = m_nameField->text().trimmed();
    record.url = m_urlField->text().trimmed();
    record.notes = m_notesField->text();
    record.lock_password = m_lockPasswordField->text();
    // The URL is tested again, so the flag can be true for an Xtream Codes address alone, whatever
    // the switch shows.
    record.api_support = m_apiSwitch->isChecked() && isXtreamCodesUrl();
    record.epg_url.clear();
    record.epg_source = QStringLiteral("internal");
    record.stream_format = QStringLiteral("ts");
    record.epg_refresh_hours = 24;
    record.epg_shift_hours = 0;
    return record;
}

// Reports the current opacity, also midway through a fade: 0.0 is invisible, 1.0 fully shown.
double PlaylistFormDialog::noticeOpacity() const
{
    return m_noticeOpacity ? m_noticeOpacity->opacity() : 0.0;
}

void PlaylistFormDialog::save()
{
    if (m_busy)
        return;
    const ApiClient::Playlist record = playlist();
    // Errors of an earlier attempt are cleared first, so a field that has been corrected does not
    // keep its old message.
    m_nameField->setError(QString());
    m_urlField->setError(QString());
    // Both fields are checked before returning, so two empty fields show two errors at once; the
    // focus then goes to the name. A name of spaces counts as empty because the record is trimmed.
    if (record.name.isEmpty() || record.url.isEmpty()) {
        if (record.name.isEmpty())
            m_nameField->setError(tr("Name cannot be empty."));
        if (record.url.isEmpty())
            m_urlField->setError(tr("Playlist URL cannot be empty."));
        qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("Playlist form · save blocked · validation");
        (record.name.isEmpty() ? m_nameField : m_urlField)->lineEdit()->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Writes the local flag when it differs from the loaded one and the playlist has a public id
    // to store it under. As record.api_support is false for a plain URL, changing an Xtream Codes
    // address to a plain one also stores false if the flag was on.
    const auto storeApiSupport = [this, &record] {
        if (record.api_support != m_loaded.api_support && !m_loaded.public_id.isEmpty())
            settings::setApiSupport(m_loaded.public_id, record.api_support);
    };
    // This path sends no request, so it works without an ApiClient. The form still closes with 1,
    // but m_saved stays false because the account service confirmed nothing.
    if (m_editing && record.name == m_loaded.name && record.url == m_loaded.url && record.notes == m_loaded.notes
        && record.lock_password == m_loaded.lock_password) {
        // Nothing the account keeps changed: only the local flag may have.
        storeApiSupport();
        setBusy(true);
        showSavedNotice();
        closeAfterSave();
        return;
    }
    if (!m_api)
        return;
    // An edited playlist already has its public id, so the flag is stored without waiting for the
    // answer. A new one gets its id from the service, which is why onSaved stores the flag in that
    // case.
    if (m_editing)
        storeApiSupport();
    setBusy(true);
    sendRequest(record);
}

void PlaylistFormDialog::sendRequest(const ApiClient::Playlist &record)
{
    // Drops the handlers of an earlier attempt, so one answer cannot be handled twice, and sets
    // the awaited number to 0.
    disconnectResults();
    // Connected before the request leaves; each handler takes only the answer
    // that carries this request's number, whatever else the client reports.
    m_successConnection =
        connect(m_api, &ApiClient::playlistSaved, this, [this](quint64 request, const ApiClient::Playlist &saved) {
            if (request != 0 && request == m_pendingRequest)
                onSaved(saved);
        });
    m_failureConnection =
        connect(m_api, &ApiClient::playlistSaveFailed, this, [this](quint64 request, const ApiClient::Error &error) {
            if (request != 0 && request == m_pendingRequest)
                onSaveFailed(error);
        });
    if (m_editing) {
        // The request's number is known once the call returns. Until then m_pendingRequest is 0
        // and both handlers ignore whatever is reported.
        m_pendingRequest = m_api->updatePlaylist(
            m_playlistId, record.name, record.url, record.notes, record.lock_password, record.epg_url,
            record.epg_source, record.stream_format, record.epg_refresh_hours, record.epg_shift_hours);
    } else {
        m_pendingRequest = m_api->createPlaylist(record.name, record.url, record.notes, record.lock_password,
                                                 record.epg_url, record.epg_source, record.stream_format,
                                                 record.epg_refresh_hours, record.epg_shift_hours);
    }
}

void PlaylistFormDialog::onSaved(const ApiClient::Playlist &saved)
{
    m_saved = true;
    // The id in the answer is the first one known for a new playlist. The switch still holds the
    // value the user saved, because the form has been locked since the request left.
    if (!m_editing && m_apiSwitch && !saved.public_id.isEmpty())
        settings::setApiSupport(saved.public_id, m_apiSwitch->isChecked());
    disconnectResults();
    // The form stays busy during the closing delay, so a second save cannot start; hideEvent
    // unlocks it.
    showSavedNotice();
    closeAfterSave();
}

void PlaylistFormDialog::onSaveFailed(const ApiClient::Error &error)
{
    disconnectResults();
    // Unlocked before the message is shown, so the entered values can be corrected and sent again
    // once it is closed.
    setBusy(false);
    const QString title = m_editing ? tr("Could not update playlist") : tr("Could not add playlist");
    QString body = ApiClient::errorMessage(error);
    // For a validation failure the detail texts, one per line, replace the general message: "too
    // long" and "bad address" become two lines. A value that is not a string adds no text, and if
    // no text results the general message stays.
    if (error.code == QLatin1String("validation_failed") && !error.details.isEmpty()) {
        QString details;
        for (auto it = error.details.constBegin(); it != error.details.constEnd(); ++it) {
            if (!details.isEmpty())
                details += QLatin1Char('\n');
            details += it.value().isString() ? it.value().toString() : QString();
        }
        if (!details.isEmpty())
            body = details;
    }
    MessageDialog::error(this, title, body);
}

void PlaylistFormDialog::closeAfterSave()
{
    // The form is the timer's context object, so if it is destroyed within the delay the callback
    // is dropped.
    QTimer::singleShot(kCloseDelayMs, this, [this] { done(1); });
}

void PlaylistFormDialog::disconnectResults()
{
    if (m_successConnection)
        disconnect(m_successConnection);
    if (m_failureConnection)
        disconnect(m_failureConnection);
    // 0 means that nothing is awaited. The handlers also test for request != 0, so a report
    // numbered 0 cannot match this idle state.
    m_pendingRequest = 0;
}

void PlaylistFormDialog::setBusy(bool busy)
{
    // Set before the rest because updateSaveButtonText and syncApiSupportToggle read it.
    m_busy = busy;
    for (TextField *field : {m_nameField, m_urlField, m_notesField, m_lockPasswordField})
        field->setInputDisabled(busy);
    for (QWidget *control : std::initializer_list<QWidget *>{m_generateButton, m_advancedButton, m_apiSwitch,
                                                             m_saveButton, m_cancelButton})
        control->setEnabled(!busy);
    updateSaveButtonText();
    // Needed after the loop, which enables the switch whatever the URL is. Disabling the card
    // around it keeps the switch inactive for a plain address.
    syncApiSupportToggle();
}

void PlaylistFormDialog::updateSaveButtonText()
{
    if (m_busy)
        m_saveButton->setText(m_editing ? tr("Updating…") : tr("Adding…"));
    else
        m_saveButton->setText(m_editing ? tr("Update") : tr("Add"));
}

bool PlaylistFormDialog::isXtreamCodesUrl() const
{
    return playlisturl::isXtreamCodesUrl(m_urlField->text());
}

// Reacts to the change of the URL's kind, not to every edit. When the address becomes an Xtream
// Codes one, m_lastUrlCheck is still false and the switch goes on. If the user then turns it off
// and keeps typing, the last check is true and the choice stays. A plain address forces it off,
// and returning to an Xtream Codes one turns it on again.
void PlaylistFormDialog::syncApiSupportToggle()
{
    const bool xtream = isXtreamCodesUrl();
    m_apiCard->setEnabled(xtream && !m_busy);
    if (!xtream)
        m_apiSwitch->setChecked(false);
    else if (!m_lastUrlCheck)
        m_apiSwitch->setChecked(true);
    m_lastUrlCheck = xtream;
}

// Also called with the unchanged value by refreshIcons and retranslateUi, to redraw the chevron in
// the new colour and set the label in the new language. A hidden form is not fitted here, since
// showEvent does that.
void PlaylistFormDialog::setAdvancedExpanded(bool expanded)
{
    m_advancedExpanded = expanded;
    m_advancedSection->setVisible(expanded);
    const QString chevron =
        expanded ? QStringLiteral(":/icons/chevron-down.svg") : QStringLiteral(":/icons/chevron-right.svg");
    m_advancedButton->setIcon(QIcon(icons::pixmap(chevron, themeColour(theme::current()->textPrimary), QSize(14, 14))));
    m_advancedButton->setIconSize(QSize(14, 14));
    m_advancedButton->setText(tr("  Advanced options"));
    if (isVisible())
        fitHeight();
}

void PlaylistFormDialog::togglePasswordVisible()
{
    m_passwordVisible = !m_passwordVisible;
    m_lockPasswordField->setEchoMode(m_passwordVisible ? QLineEdit::Normal : QLineEdit::Password);
    updatePasswordVisibilityIcon();
}

void PlaylistFormDialog::updatePasswordVisibilityIcon()
{
    // The icon shows what a click will do: an open eye while the password is masked, a crossed one
    // while it is readable.
    const QString path = m_passwordVisible ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg");
    m_visibilityAction->setIcon(QIcon(icons::pixmap(path, themeColour(theme::current()->textTertiary), QSize(16, 16))));
}

// The pixmaps are drawn in a fixed theme colour, so a change of appearance has to create them
// again.
void PlaylistFormDialog::refreshIcons()
{
    setAdvancedExpanded(m_advancedExpanded);
    updatePasswordVisibilityIcon();
    m_noticeIcon->setPixmap(icons::pixmap(QStringLiteral(":/icons/circle-check.svg"),
                                          themeColour(theme::current()->success), QSize(16, 16)));
}

// Sets the texts that depend on the mode from m_editing, so a language change while the form is
// open keeps the right title, button and notice. Typed values are untouched.
void PlaylistFormDialog::retranslateUi()
{
    m_nameField->setLabel(tr("Name"));
    m_nameField->setPlaceholderText(tr("My playlist"));
    m_urlField->setLabel(tr("Playlist URL"));
    m_generateButton->setText(tr("Generate"));
    m_notesField->setLabel(tr("Notes"));
    m_notesField->setPlaceholderText(tr("Optional"));
    m_apiTitle->setText(tr("Provider API support"));
    m_apiDescription->setText(tr("Enable if your provider supports a playlist API. Disable for plain M3U URLs."));
    m_lockPasswordField->setLabel(tr("Lock password"));
    m_lockPasswordField->setPlaceholderText(tr("Optional"));
    m_lockPasswordField->setHelperText(tr("UI-level extra password, asked when opening this playlist on a native "
                                          "player. Leave empty for no lock."));
    setAdvancedExpanded(m_advancedExpanded);
    m_cancelButton->setText(tr("Cancel"));
    updateSaveButtonText();
    m_noticeText->setText(m_editing ? tr("Updated successfully") : tr("Added successfully"));
    const QString title = m_editing ? tr("Edit Playlist") : tr("Add Playlist");
    setWindowTitle(title);
    m_header->setTitle(title);
}

// Sizes the form from the height its content asks for. m_fitting blocks re-entry, because resize()
// below triggers resizeEvent, which would call this again.
void PlaylistFormDialog::fitHeight()
{
    if (m_fitting || !m_scrollArea || !m_scrollArea->widget() || !m_footer)
        return;
    m_fitting = true;
    QWidget *content = m_scrollArea->widget();
    // Brings the layout up to date first; otherwise sizeHint() could still give the height from
    // before a line was shown or hidden.
    if (content->layout())
        content->layout()->activate();
    content->updateGeometry();
    int height = content->sizeHint().height() + m_footer->sizeHint().height() + m_header->sizeHint().height()
                 + 2 * m_scrollArea->frameWidth() + 12;
    auto *layerHost = qobject_cast<LayerHost *>(parentWidget());
    // A host of 700 pixels allows at most 668, and what does not fit is scrolled while header and
    // footer stay in view. The outer max() keeps the result at 0 for a host lower than the inset.
    if (layerHost)
        height = std::max(0, std::min(height, layerHost->height() - kHostInset));
    // A minimum height set earlier would stop resize() from making the form lower, for instance
    // after folding the advanced options.
    setMinimumHeight(0);
    resize(width(), height);
    // After the resize, so the host places the form by its new height.
    if (layerHost)
        layerHost->repositionLayer(this);
    m_fitting = false;
}

void PlaylistFormDialog::showSavedNotice()
{
    if (!m_noticeOpacity || !m_noticeTimer)
        return;
    // Stopped so that a fade-out left from an earlier notice cannot start during this one. The
    // animation begins at the current opacity, which avoids a jump if the notice is partly
    // visible.
    m_noticeTimer->stop();
    auto *animation = new QPropertyAnimation(m_noticeOpacity, "opacity", this);
    animation->setStartValue(m_noticeOpacity->opacity());
    animation->setEndValue(1.0);
    animation->setDuration(kNoticeInMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    startAnimation(animation, QAbstractAnimation::DeleteWhenStopped);
    m_noticeTimer->start(kNoticeShownMs);
}

// Runs when m_noticeTimer expires and starts from the opacity reached by then.
void PlaylistFormDialog::fadeOutSavedNotice()
{
    auto *animation = new QPropertyAnimation(m_noticeOpacity, "opacity", this);
    animation->setStartValue(m_noticeOpacity->opacity());
    animation->setEndValue(0.0);
    animation->setDuration(kNoticeOutMs);
    animation->setEasingCurve(QEasingCurve::InCubic);
    startAnimation(animation, QAbstractAnimation::DeleteWhenStopped);
}

void PlaylistFormDialog::openUrlGenerator()
{
    M3uGeneratorDialog generator(this);
    // Any result other than 1 leaves the URL field as it was.
    if (generator.exec() != 1)
        return;
    const QString url = generator.generatedUrl();
    // The field would cut a longer address and drop the credentials at its end;
    // the generator refuses one, so this only guards against a silent cut.
    if (!url.isEmpty() && url.size() <= m_urlField->lineEdit()->maxLength())
        m_urlField->setText(url);
}

bool PlaylistFormDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The filter observes the content widget and still passes the event on, so the layout handles
    // it as usual. While the form is hidden nothing is fitted.
    if (event->type() == QEvent::LayoutRequest && m_scrollArea && watched == m_scrollArea->widget() && isVisible())
        fitHeight();
    return LayerWidget::eventFilter(watched, event);
}

void PlaylistFormDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    fitHeight();
    // A new playlist starts with typing its name; for an edit the focus is left alone.
    if (!m_editing)
        m_nameField->lineEdit()->setFocus(Qt::OtherFocusReason);
}

void PlaylistFormDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    // A height imposed from outside is replaced by the fitted one. The resize made by fitHeight
    // itself arrives with m_fitting set and is skipped.
    if (!m_fitting)
        fitHeight();
}

void PlaylistFormDialog::hideEvent(QHideEvent *event)
{
    // Hiding ends the locked state and removes the notice at once, so the form can be shown again
    // with usable inputs and no leftover message.
    setBusy(false);
    m_noticeTimer->stop();
    m_noticeOpacity->setOpacity(0.0);
    LayerWidget::hideEvent(event);
}

} // namespace xui
