/*
 * Edits a playlist's connection settings in three cards, for live streaming, user agents and
 * timeouts, each with its own Save and Restore defaults. loadPlaylist reads the stored settings
 * into m_saved and fills the widgets from it; from then on each card compares its widgets with
 * m_saved to decide whether a change is pending. A save writes that card's part alone and, when it
 * succeeds, copies the values into m_saved, which clears the notice. Restoring changes just the
 * widgets and still needs a Save. While m_loading is set the comparisons are skipped, so that
 * filling the widgets does not count as editing.
 */
#include "pages/settings/connectionspanel.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "net/requestoptions.h"
#include "theme/theme.h"
#include "xtreamcodes/streamurls.h"
#include "xui/button.h"
#include "xui/gappedcombobox.h"
#include "xui/iconbutton.h"
#include "xui/infopopover.h"
#include "xui/section.h"
#include "xui/segmentedcontrol.h"
#include "xui/stepperfield.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "xui/toast.h"

namespace xui {

namespace {

// Limits for what can be entered. loadPlaylist raises them for a stored value that is already
// beyond them.
constexpr int kUserAgentMaxLength = 500;
constexpr int kTimeoutMaxSeconds = 300;
constexpr int kTimeoutStep = 5;
constexpr int kConnectionsToastMs = 3000;

// One entry of the host box. The value is what gets stored and what the box is searched by, so it
// must stay the same across languages; the label is English source text that is translated when
// the box is filled.
struct HostChoice {
    const char *value;
    const char *label;
    const char *icon;
};

// One of the two playlist-URL choices is offered at a time, picked by the scheme of the playlist's
// URL, while both server choices can appear together.
constexpr HostChoice kInputHttps{"input_https", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "from playlist URL (HTTPS)"),
                                 ":/icons/lock.svg"};
constexpr HostChoice kInputHttp{"input_http", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "from playlist URL"),
                                ":/icons/server.svg"};
constexpr HostChoice kApiHttp{"api_http", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "from server"),
                              ":/icons/server.svg"};
constexpr HostChoice kApiHttps{"api_https", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "from server (HTTPS)"),
                               ":/icons/lock.svg"};

struct FormatChoice {
    const char *value;
    const char *label;
};

// In the order of the segments. The values are what is stored as the stream format and have to
// match it exactly, since the pending check compares them as text.
constexpr FormatChoice kFormats[] = {
    {"ts", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "MPEG-TS")},
    {"m3u8", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "HLS (M3U8)")},
    {"compat", QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Compatibility")},
};

// The texts of one kind of request, used by two cards: the title is shared, and the user agent and
// timeout texts each go to their own row.
struct KindText {
    net::RequestKind kind;
    const char *title;
    const char *userAgentDescription;
    const char *userAgentInfo;
    const char *timeoutDescription;
    const char *timeoutInfo;
};

// Indexed by row, so the order has to agree with the row constants that userAgentOf and timeoutOf
// switch on; otherwise a row would show one kind's texts and defaults and store another kind's
// value.
const KindText kKinds[ConnectionsPanel::KindRowCount] = {
    {net::RequestKind::Api, QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Playlist API"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "Sent when this app contacts your provider, including the playlist download and API calls."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, "
                       "auth, catalog). Some providers block unknown agents; leave empty to use the app default."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Give up on a playlist or API request if no data arrives in time."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "How long to wait for the first byte from a playlist or API request before treating it as "
                       "failed. Increase on slow networks; zero uses the built-in default.")},
    {net::RequestKind::Epg, QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "EPG"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Sent when downloading the program guide for this playlist."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "User-Agent for program guide downloads. Only some external XMLTV hosts check this header."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Give up on a guide download if it stalls without data."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "Same limit for guide downloads, which can be large and slow on busy providers.")},
    {net::RequestKind::Images, QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Images"),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Sent when fetching channel logos and poster artwork."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel", "Give up on an artwork download if it stalls without data."),
     QT_TRANSLATE_NOOP("xui::ConnectionsPanel",
                       "Same limit for artwork downloads. Lower values fail faster on dead image links.")},
};

const char kHostDescription[] = QT_TRANSLATE_NOOP(
    "xui::ConnectionsPanel",
    "Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, "
    "in which case both are valid choices.");
const char kFormatDescription[] = QT_TRANSLATE_NOOP(
    "xui::ConnectionsPanel",
    "MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the "
    "extension, useful when an ISP blocks the /live/ route.");

// Gives the field behind a row, for reading and for writing, so that loading, comparing and saving
// can loop over the rows. The pointer leads into c and is valid as long as c is. A row other than
// the API and EPG ones means images.
QString *userAgentOf(settings::ConnectionSettings &c, int row)
{
    switch (row) {
    case ConnectionsPanel::ApiRow: return &c.uaXtream;
    case ConnectionsPanel::EpgRow: return &c.uaEpg;
    default: return &c.uaImages;
    }
}

// The counterpart of userAgentOf for the timeouts, which are in seconds.
int *timeoutOf(settings::ConnectionSettings &c, int row)
{
    switch (row) {
    case ConnectionsPanel::ApiRow: return &c.timeoutXtream;
    case ConnectionsPanel::EpgRow: return &c.timeoutEpg;
    default: return &c.timeoutImages;
    }
}

// Save and the notice change together. Restore defaults is left alone, as it is of use without a
// pending change too.
void connectionsPanelShowPending(const account::CardSaveFooter &footer, bool pending)
{
    footer.save->setEnabled(pending);
    footer.pending->setVisible(pending);
}

// A free function has no tr of its own, so the panel's context is named in each call.
void connectionsPanelTranslateFooter(const account::CardSaveFooter &footer)
{
    footer.save->setText(QCoreApplication::translate("xui::ConnectionsPanel", "Save"));
    footer.restore->setText(QCoreApplication::translate("xui::ConnectionsPanel", "Restore defaults"));
    footer.restore->setToolTip(QCoreApplication::translate("xui::ConnectionsPanel",
                                                           "Reset these fields to their defaults, then Save to apply"));
    footer.pendingLabel->setText(
        QCoreApplication::translate("xui::ConnectionsPanel", "Pending changes · click Save to apply"));
}

// The layout must already belong to a widget, which becomes the card's parent. The title stays
// empty until retranslateUi sets it.
Section *makeCard(const char *icon, QVBoxLayout *layout)
{
    auto *section = new Section(QString(), QString::fromLatin1(icon), layout->parentWidget());
    layout->addWidget(section);
    return section;
}

} // namespace

ConnectionsPanel::ConnectionsPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    buildLiveStreamingCard(layout);
    buildUserAgentsCard(layout);
    buildTimeoutsCard(layout);
    layout->addStretch(1);

    // Comes after the three cards because it uses their widgets without checking for null.
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
}

void ConnectionsPanel::buildLiveStreamingCard(QVBoxLayout *layout)
{
    m_streamingSection = makeCard(":/icons/plug.svg", layout);
    m_streamingSection->setObjectName(QStringLiteral("streamingSection"));
    QVBoxLayout *body = m_streamingSection->cardLayout();
    QWidget *frame = m_streamingSection->card();

    m_hostCombo = new GappedComboBox(frame);
    m_hostCombo->setObjectName(QStringLiteral("hostCombo"));
    m_hostCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hostCombo->setIconSize(QSize(14, 14));
    // Strong focus takes in clicks and the Tab key but not the wheel. With wheel focus, scrolling
    // over the box would focus it, and eventFilter would then no longer hold the wheel back.
    m_hostCombo->setFocusPolicy(Qt::StrongFocus);
    m_hostCombo->installEventFilter(this);
    theme::bindStyleSheet(m_hostCombo, [] { return theme::comboBoxStyleSheet(); });
    account::makeStackedRow(body, frame, QString(), tr(kHostDescription), m_hostCombo, false, &m_hostRow.title,
                            &m_hostRow.description, &m_hostRow.info);

    m_formatControl = new SegmentedControl(frame);
    m_formatControl->setObjectName(QStringLiteral("formatControl"));
    account::makeStackedRow(body, frame, QString(), tr(kFormatDescription), m_formatControl, true, &m_formatRow.title,
                            &m_formatRow.description, nullptr);

    m_streamingFooter = account::addCardSaveFooter(body, frame);
    // These connections follow the creation of the footer because updateStreamingSaveState uses
    // its widgets.
    connect(m_streamingFooter.restore, &QAbstractButton::clicked, this, [this] { restoreStreaming(); });
    connect(m_streamingFooter.save, &QAbstractButton::clicked, this, [this] { saveStreaming(); });
    connect(m_formatControl, &SegmentedControl::valueChanged, this, [this] { updateStreamingSaveState(); });
    connect(m_hostCombo, &QComboBox::currentIndexChanged, this, [this] { updateStreamingSaveState(); });
}

void ConnectionsPanel::buildUserAgentsCard(QVBoxLayout *layout)
{
    m_userAgentSection = makeCard(":/icons/id-card.svg", layout);
    m_userAgentSection->setObjectName(QStringLiteral("userAgentSection"));
    QVBoxLayout *body = m_userAgentSection->cardLayout();
    QWidget *frame = m_userAgentSection->card();
    for (int row = 0; row < KindRowCount; ++row) {
        auto *field = new TextField(QString(), frame);
        field->label()->hide(); // the row's title names the field
        // An empty field stands for the default, so the default itself is shown as the
        // placeholder.
        field->setPlaceholderText(net::defaultUserAgent(kKinds[row].kind));
        field->setMaxLength(kUserAgentMaxLength);
        m_userAgentFields[row] = field;
        account::makeStackedRow(body, frame, QString(), tr(kKinds[row].userAgentDescription), field, row > 0,
                                &m_userAgentRows[row].title, &m_userAgentRows[row].description,
                                &m_userAgentRows[row].info);
        // textEdited reports typing but not setText. Code that fills the fields, as loadPlaylist
        // and restoreUserAgents do, therefore has to call updateUserAgentSaveState itself.
        connect(field->lineEdit(), &QLineEdit::textEdited, this, [this] { updateUserAgentSaveState(); });
    }
    m_userAgentFooter = account::addCardSaveFooter(body, frame);
    connect(m_userAgentFooter.restore, &QAbstractButton::clicked, this, [this] { restoreUserAgents(); });
    connect(m_userAgentFooter.save, &QAbstractButton::clicked, this, [this] { saveUserAgents(); });
}

void ConnectionsPanel::buildTimeoutsCard(QVBoxLayout *layout)
{
    m_timeoutSection = makeCard(":/icons/timer.svg", layout);
    m_timeoutSection->setObjectName(QStringLiteral("timeoutSection"));
    QVBoxLayout *body = m_timeoutSection->cardLayout();
    QWidget *frame = m_timeoutSection->card();
    for (int row = 0; row < KindRowCount; ++row) {
        auto *stepper = new StepperField(frame);
        stepper->setFixedWidth(170); // the default's longer label must not shift the column
        stepper->setRange(0, kTimeoutMaxSeconds);
        stepper->setStep(kTimeoutStep);
        // The default is kept in milliseconds and shown in whole seconds, rounded down: 1500 ms
        // would read as 1 s.
        const int defaultSeconds = net::defaultTimeoutMs(kKinds[row].kind) / 1000;
        // Zero is the stored form of "use the default" and is shown with the default's length, so
        // for a default of 20 seconds the value 0 reads "Default · 20 s" and 25 reads "25 s".
        stepper->setFormatter([defaultSeconds](int value) {
            if (value < 1)
                return tr("Default · %1 s").arg(defaultSeconds);
            return tr("%1 s").arg(value);
        });
        m_timeoutSteppers[row] = stepper;
        // Connected after the range, step and formatter are set, so that setting them up cannot
        // start a comparison while later rows and the footer do not exist yet.
        connect(stepper, &StepperField::valueChanged, this, [this] { updateTimeoutSaveState(); });
        account::makeControlRow(body, frame, QString(), tr(kKinds[row].timeoutDescription), stepper, row > 0, QString(),
                                &m_timeoutRows[row].title, &m_timeoutRows[row].description, &m_timeoutRows[row].info);
    }
    m_timeoutFooter = account::addCardSaveFooter(body, frame);
    connect(m_timeoutFooter.restore, &QAbstractButton::clicked, this, [this] { restoreTimeouts(); });
    connect(m_timeoutFooter.save, &QAbstractButton::clicked, this, [this] { saveTimeouts(); });
}

// Also sets the first texts, as the constructor calls it. Choices and values that are being edited
// are read before their widgets are refilled and put back afterwards, so a language switch keeps
// changes that are not saved yet.
void ConnectionsPanel::retranslateUi()
{
    m_streamingSection->setTitle(tr("Live streaming"));
    m_userAgentSection->setTitle(tr("User agents"));
    m_timeoutSection->setTitle(tr("Connection timeouts"));

    m_hostRow.title->setText(tr("Stream host"));
    m_hostRow.description->setText(tr(kHostDescription));
    m_hostRow.info->setToolTip(tr("Show info"));
    InfoPopover::attach(m_hostRow.info,
                        tr("Some providers expose a different host for streams than the API server you logged into. "
                           "Pick the endpoint that actually plays for you. Changing host only affects live streams, "
                           "not catalog sync."));

    m_formatRow.title->setText(tr("Stream format"));
    m_formatRow.description->setText(tr(kFormatDescription));
    // The segments are replaced together with their labels, so the choice is carried over by its
    // value. It is invalid while nothing has been chosen, and then there is nothing to put back.
    const QVariant format = m_formatControl->value();
    QStringList labels;
    QList<QVariant> values;
    for (const FormatChoice &choice : kFormats) {
        labels << tr(choice.label);
        values << QString::fromLatin1(choice.value);
    }
    m_formatControl->setSegments(labels, values);
    if (format.isValid())
        m_formatControl->setValue(format);

    for (int row = 0; row < KindRowCount; ++row) {
        const KindText &text = kKinds[row];
        m_userAgentRows[row].title->setText(tr(text.title));
        m_userAgentRows[row].description->setText(tr(text.userAgentDescription));
        m_userAgentRows[row].info->setToolTip(tr("Show info"));
        InfoPopover::attach(m_userAgentRows[row].info, tr(text.userAgentInfo));
        m_userAgentFields[row]->setHelperText(tr("Leave empty to use the default."));

        m_timeoutRows[row].title->setText(tr(text.title));
        m_timeoutRows[row].description->setText(tr(text.timeoutDescription));
        m_timeoutRows[row].info->setToolTip(tr("Show info"));
        InfoPopover::attach(m_timeoutRows[row].info, tr(text.timeoutInfo));
        // The formatter translates when it renders: render again.
        m_timeoutSteppers[row]->setValue(m_timeoutSteppers[row]->value());
    }

    connectionsPanelTranslateFooter(m_streamingFooter);
    connectionsPanelTranslateFooter(m_userAgentFooter);
    connectionsPanelTranslateFooter(m_timeoutFooter);

    // The translated label is part of each item's text, so the whole list has to be filled again.
    // Without known hosts there is nothing to list.
    if (m_hostsKnown)
        rebuildHostChoices();
}

// The value under which the playlist-URL choice is listed now. A scheme other than "https", an
// empty one included, gives the plain HTTP value; rebuildHostChoices picks the entry by the same
// test, and the two have to agree for the value to be found in the box.
QString ConnectionsPanel::inputHostValue() const
{
    return QString::fromLatin1(m_inputScheme == QLatin1String("https") ? kInputHttps.value : kInputHttp.value);
}

void ConnectionsPanel::rebuildHostChoices()
{
    if (!m_hostCombo)
        return;
    // The choice is kept by its value, since its position can change when other addresses are
    // offered.
    const QString remembered = m_hostCombo->currentData().toString();
    // loadPlaylist calls this while it is loading itself, so the flag is put back to what it was
    // instead of being cleared.
    const bool wasLoading = m_loading;
    m_loading = true; // the refill's index changes are not edits
    m_hostCombo->clear();

    const HostChoice &input = m_inputScheme == QLatin1String("https") ? kInputHttps : kInputHttp;
    const std::pair<const HostChoice *, QString> choices[] = {
        {&input, m_inputBase}, {&kApiHttp, m_serverHttpBase}, {&kApiHttps, m_serverHttpsBase}};
    QStringList shown;
    for (const auto &[choice, base] : choices) {
        if (base.isEmpty() || shown.contains(base))
            continue;
        shown << base;
        // Passing both texts to one arg call fills the places in a single pass, so a percent sign
        // with digits in the address is not taken for a placeholder.
        m_hostCombo->addSvgItem(QString::fromLatin1(choice->icon),
                                QStringLiteral("%1  ·  %2").arg(base, tr(choice->label)),
                                QString::fromLatin1(choice->value));
    }
    // Keeps the box from being empty, so its current value is still a host value that can be
    // compared and stored.
    if (m_hostCombo->count() == 0)
        m_hostCombo->addSvgItem(QStringLiteral(":/icons/server.svg"), tr("(no endpoint available)"),
                                QString::fromLatin1(input.value));
    // With a single item there is nothing to choose.
    m_hostCombo->setEnabled(m_hostCombo->count() > 1);
    const int index = m_hostCombo->findData(remembered);
    m_hostCombo->setCurrentIndex(index >= 0 ? index : 0);
    m_loading = wasLoading;
    // Has no effect during loadPlaylist, which makes the comparison itself once all widgets are
    // filled.
    updateStreamingSaveState();
}

void ConnectionsPanel::loadPlaylist(const QString &publicId, bool isXtreamKind, const QString &playlistUrl,
                                    const xtreamcodes::GeneralInformation &info)
{
    m_publicId = publicId;
    // The panel is disabled but keeps what it showed before. The save methods test for an empty id
    // as well, so nothing is stored without a playlist.
    if (m_publicId.isEmpty()) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    // Set before the first widget changes: m_saved and the widgets belong to different playlists
    // until the end of the method.
    m_loading = true;
    m_streamingSection->setVisible(isXtreamKind);

    m_saved = settings::loadConnection(m_publicId);
    // Keeps the host exactly as stored, while the one in m_saved may be replaced below by the
    // choice the card can show.
    m_storedHostSource = m_saved.hostSource;
    if (isXtreamKind) {
        m_inputBase = xtreamcodes::parsePlaylistEndpoint(playlistUrl).base;
        m_inputScheme = xtreamcodes::urlScheme(playlistUrl);
        m_serverHttpBase = xtreamcodes::apiHttpBase(info.server_info);
        m_serverHttpsBase = xtreamcodes::apiHttpsBase(info.server_info);
        m_hostsKnown = true;
        // The selection this carries over may come from the previous playlist; it is replaced
        // below, once the stored host has been matched with the items.
        rebuildHostChoices();

        // Older values name the choices they stand for.
        QString host = m_saved.hostSource;
        if (host == QLatin1String("api"))
            host = QString::fromLatin1(kApiHttp.value);
        else if (host == QLatin1String("input"))
            host = inputHostValue();

        // A host that is not offered now (the server's answer is missing, or no
        // longer names it) shows the playlist-URL choice. This is what the card
        // shows, not a choice of the person: nothing is written until Save, so a
        // passing failure never erases the stored host.
        QStringList offered;
        for (int i = 0; i < m_hostCombo->count(); ++i)
            offered << m_hostCombo->itemData(i).toString();
        // The playlist-URL choice comes first, then the first item. A stored "input_http" whose
        // URL has since become HTTPS turns into "input_https"; if the URL gives no address and the
        // server reports one over HTTP, "api_http" is taken.
        if (!offered.contains(host)) {
            if (offered.contains(inputHostValue()))
                host = inputHostValue();
            else if (!offered.isEmpty())
                host = offered.constFirst();
        }
        // The shown host also becomes the one to compare with, so replacing it does not turn the
        // card pending.
        if (!host.isEmpty())
            m_saved.hostSource = host;

        const int index = m_hostCombo->findData(m_saved.hostSource);
        m_hostCombo->setCurrentIndex(index >= 0 ? index : 0);
        m_formatControl->setValue(m_saved.streamFormat);
    } else {
        // Keeps a language switch from filling the box of the hidden card with the hosts of an
        // earlier playlist.
        m_hostsKnown = false;
    }

    for (int row = 0; row < KindRowCount; ++row) {
        // The limits bound typing; a longer stored value is shown whole, or the
        // card would turn pending and Save would store the cut value.
        const QString agent = *userAgentOf(m_saved, row);
        // The limit is set before the text, since a line edit cuts text that is longer than its
        // limit. A stored value of 620 characters raises the limit to 620; the next playlist with
        // a short value brings it back to 500.
        m_userAgentFields[row]->setMaxLength(std::max(kUserAgentMaxLength, int(agent.size())));
        m_userAgentFields[row]->setText(agent);
        // A reference into m_saved, so the correction below reaches the comparison too: a stored
        // -5 becomes 0 there and in the stepper, and the card does not turn pending.
        int &seconds = *timeoutOf(m_saved, row);
        if (seconds < 1)
            seconds = 0; // any value below one second means the default
        // The range comes before the value, so that a stored 900 fits: the range becomes 0 to 900
        // for this playlist.
        m_timeoutSteppers[row]->setRange(0, std::max(kTimeoutMaxSeconds, seconds));
        m_timeoutSteppers[row]->setValue(seconds);
    }
    // Has to be cleared before the update calls, which return at once while it is set.
    m_loading = false;
    if (isXtreamKind)
        updateStreamingSaveState();
    updateUserAgentSaveState();
    updateTimeoutSaveState();
}

// Compares the widgets with m_saved instead of noting that something was edited, so changing a
// value and then changing it back makes the notice disappear.
void ConnectionsPanel::updateStreamingSaveState()
{
    if (m_loading)
        return;
    const bool pending = m_formatControl->value().toString() != m_saved.streamFormat
                         || m_hostCombo->currentData().toString() != m_saved.hostSource;
    connectionsPanelShowPending(m_streamingFooter, pending);
}

void ConnectionsPanel::updateUserAgentSaveState()
{
    if (m_loading)
        return;
    bool pending = false;
    // The text is compared as it would be stored, without spaces at its ends, so blanks typed into
    // an empty field are not a change.
    for (int row = 0; row < KindRowCount; ++row)
        pending = pending || m_userAgentFields[row]->text().trimmed() != *userAgentOf(m_saved, row);
    connectionsPanelShowPending(m_userAgentFooter, pending);
}

void ConnectionsPanel::updateTimeoutSaveState()
{
    if (m_loading)
        return;
    bool pending = false;
    // One row that differs is enough, as the footer serves all rows of the card.
    for (int row = 0; row < KindRowCount; ++row)
        pending = pending || m_timeoutSteppers[row]->value() != *timeoutOf(m_saved, row);
    connectionsPanelShowPending(m_timeoutFooter, pending);
}

// Writes one card's part and reports whether that worked. The callers fill just their own fields
// of the settings they pass and leave the others at their initial values, so the part has to name
// the same card. On failure a message is shown and the caller returns before touching m_saved,
// which leaves the change pending and ready for another try.
bool ConnectionsPanel::store(const settings::ConnectionSettings &connection, int part)
{
    if (settings::saveConnection(m_publicId, connection, part))
        return true;
    Toast::showMessage(this, tr("Could not save: the settings file cannot be written."), Toast::Error,
                       kConnectionsToastMs);
    return false;
}

// Format and host are written together. A host that loadPlaylist put in place of the stored one is
// therefore stored as well, even if only the format was changed.
void ConnectionsPanel::saveStreaming()
{
    if (m_publicId.isEmpty())
        return;
    settings::ConnectionSettings edit;
    edit.streamFormat = m_formatControl->value().toString();
    edit.hostSource = m_hostCombo->currentData().toString();
    if (!store(edit, settings::ConnectionStreaming))
        return;
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("streaming settings saved publicId=%1 format=%2 host=%3")
                                               .arg(m_publicId, edit.streamFormat, edit.hostSource);
    // Copied only after the write succeeded. The comparison that follows then finds no difference,
    // disables Save and hides the notice.
    m_saved.streamFormat = edit.streamFormat;
    m_saved.hostSource = edit.hostSource;
    m_storedHostSource = edit.hostSource;
    updateStreamingSaveState();
}

void ConnectionsPanel::saveUserAgents()
{
    if (m_publicId.isEmpty())
        return;
    settings::ConnectionSettings edit;
    // Trimmed just as in updateUserAgentSaveState, so the card is no longer pending after the save
    // although the field itself may still show the spaces.
    for (int row = 0; row < KindRowCount; ++row)
        *userAgentOf(edit, row) = m_userAgentFields[row]->text().trimmed();
    if (!store(edit, settings::ConnectionUserAgents))
        return;
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("user agents saved publicId=%1").arg(m_publicId);
    // Copies the three agents alone: edit holds no loaded values for the other cards, whose part
    // of m_saved must stay as it is.
    for (int row = 0; row < KindRowCount; ++row)
        *userAgentOf(m_saved, row) = *userAgentOf(edit, row);
    updateUserAgentSaveState();
}

void ConnectionsPanel::saveTimeouts()
{
    if (m_publicId.isEmpty())
        return;
    settings::ConnectionSettings edit;
    // Zero is stored as it is and keeps its meaning of "use the default".
    for (int row = 0; row < KindRowCount; ++row)
        *timeoutOf(edit, row) = m_timeoutSteppers[row]->value();
    if (!store(edit, settings::ConnectionTimeouts))
        return;
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral(
                                               "connection timeouts saved publicId=%1 xtream=%2 epg=%3 images=%4")
                                               .arg(m_publicId, QString::number(edit.timeoutXtream),
                                                    QString::number(edit.timeoutEpg),
                                                    QString::number(edit.timeoutImages));
    for (int row = 0; row < KindRowCount; ++row)
        *timeoutOf(m_saved, row) = *timeoutOf(edit, row);
    updateTimeoutSaveState();
}

// Puts the default format and the playlist-URL host into the widgets. Nothing is written here: if
// they differ from m_saved the card turns pending and waits for Save.
void ConnectionsPanel::restoreStreaming()
{
    m_formatControl->setValue(QString::fromLatin1(settings::keys::connection::kDefaultStreamFormat));
    int index = 0;
    for (int i = 0; i < m_hostCombo->count(); ++i) {
        // The prefix matches both "input_http" and "input_https", so the scheme does not matter.
        // If neither is listed because the URL gave no address, the first item is taken.
        if (m_hostCombo->itemData(i).toString().startsWith(QLatin1String("input"))) {
            index = i;
            break;
        }
    }
    // The box has no items until a playlist with hosts has been loaded.
    if (m_hostCombo->count() > 0)
        m_hostCombo->setCurrentIndex(index);
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("streaming settings reset pending save");
    updateStreamingSaveState();
}

// Empty fields stand for the defaults, which then show through as placeholders. The explicit
// update is needed because setText does not emit textEdited.
void ConnectionsPanel::restoreUserAgents()
{
    for (TextField *field : m_userAgentFields)
        field->setText(QString());
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("user agents reset pending save");
    updateUserAgentSaveState();
}

void ConnectionsPanel::restoreTimeouts()
{
    // Zero selects the default, so the stepper shows the default's label again.
    for (StepperField *stepper : m_timeoutSteppers)
        stepper->setValue(0);
    qCInfo(logger::lcNetwork).noquote() << QStringLiteral("connection timeouts reset pending save");
    updateTimeoutSaveState();
}

bool ConnectionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // True stops the event before the host box sees it, so scrolling the page with the pointer
    // over the box does not change the host.
    if (account::swallowUnfocusedComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace xui
