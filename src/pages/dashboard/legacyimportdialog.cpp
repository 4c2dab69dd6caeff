/*
 * Lists the accounts found on disk as cards with switches and turns each switched-on card into a
 * playlist, strictly one request after another. The constructor copies the accounts into m_rows
 * and builds a card for each. startImport() freezes the controls, processNext() sends the request
 * of the next chosen row, and onCreated() or onCreateFailed() marks that row and calls
 * processNext() again until finish() ends the run. m_busy and m_finished decide what the buttons
 * do. m_rows keeps its size after construction, so m_currentRow stays a valid index through a run.
 */
#include "pages/dashboard/legacyimportdialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "pages/dashboard/playlisturl.h"
#include "settings/playlistsettings.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/button.h"
#include "xui/card.h"
#include "xui/dialogheader.h"
#include "xui/text.h"
#include "xui/toggleswitch.h"

namespace xui {

namespace {

// Up to five rows sit directly in the dialog; a sixth puts the list into a scroll area of at most
// kListMaxHeight pixels.
constexpr int kScrollThreshold = 5;
constexpr int kListMaxHeight = 360;
constexpr int kStatusIconSide = 16;

} // namespace

// Sets the status, the text with its tone and the icon together, so a row never keeps a mark of
// its earlier state. Only Added and Failed are outcomes and get an icon; Adding takes the default
// branch and shows plain text in the tertiary tone.
void LegacyImportDialog::Row::setStatus(int newStatus, const QString &text)
{
    status = newStatus;
    statusText->setText(text);
    statusText->setVisible(!text.isEmpty());
    switch (newStatus) {
    case Added: statusText->setTone(Text::Success); break;
    case Failed: statusText->setTone(Text::Error); break;
    default: statusText->setTone(Text::Tertiary); break;
    }
    if (newStatus == Added || newStatus == Failed) {
        const bool added = newStatus == Added;
        const char *colour = added ? theme::current()->successText : theme::current()->errorText;
        statusIcon->setPixmap(
            icons::pixmap(added ? QStringLiteral(":/icons/circle-check.svg") : QStringLiteral(":/icons/circle-x.svg"),
                          theme::parseColor(colour), QSize(kStatusIconSide, kStatusIconSide)));
        statusIcon->show();
    } else {
        statusIcon->hide();
    }
}

LegacyImportDialog::LegacyImportDialog(ApiClient *api, const QList<iptv::legacy_import::LegacyAccount> &accounts,
                                       QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("LegacyImportDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);
    for (const iptv::legacy_import::LegacyAccount &account : accounts) {
        Row row;
        row.name = account.name;
        row.server = account.server;
        row.username = account.username;
        row.password = account.password;
        row.filePath = account.filePath;
        m_rows.append(row);
    }

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/cloud-download.svg"));
    m_header->setCloseVisible(true);
    // Result 0 means closed without an import, while "Done" ends with 1. The m_busy test keeps the
    // dialog open while an answer is still due.
    connect(m_header, &DialogHeader::closeRequested, this, [this] {
        if (!m_busy)
            done(0);
    });
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 8, 24, 20);
    bodyLayout->setSpacing(16);
    m_intro = new Text(QString(), Text::Body, Text::Tertiary, body);
    m_intro->setWordWrap(true);
    bodyLayout->addWidget(m_intro);

    // Created without a parent because its place depends on the number of rows: either the scroll
    // area takes it over or it is parented to the body below.
    auto *list = new QWidget;
    auto *listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(8);
    // By reference: the widget pointers must land in the elements of m_rows, where setStatus(),
    // selectedCount() and processNext() look for them.
    for (Row &row : m_rows) {
        row.frame = makeCard(
            list, "LegacyImportRow", [] { return theme::current()->insetBg; }, 8,
            [] { return theme::current()->border; });
        auto *rowLayout = new QHBoxLayout(row.frame);
        rowLayout->setContentsMargins(16, 12, 16, 12);
        rowLayout->setSpacing(12);
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(4);
        auto *name = new Text(row.name, Text::Subtitle, Text::Primary, row.frame);
        // Names and servers come from files on disk: never markup.
        name->setTextFormat(Qt::PlainText);
        auto *host = new Text(hostLine(row.server), Text::BodySmall, Text::Muted, row.frame);
        host->setTextFormat(Qt::PlainText);
        texts->addWidget(name);
        texts->addWidget(host);
        rowLayout->addLayout(texts, 1);
        row.statusText = new Text(QString(), Text::BodySmallStrong, Text::Tertiary, row.frame);
        row.statusText->setTextFormat(Qt::PlainText);
        row.statusText->hide();
        row.statusIcon = new QLabel(row.frame);
        row.statusIcon->setFixedSize(kStatusIconSide, kStatusIconSide);
        row.statusIcon->hide();
        row.toggle = new ToggleSwitch(row.frame);
        // Every account starts out chosen. The switch is set before its signal is connected,
        // because updateImportEnabled() counts over all rows, and at this point the later rows
        // have no switch and the import button does not exist.
        row.toggle->setCheckedAnimated(true);
        connect(row.toggle, &ToggleSwitch::toggled, this, &LegacyImportDialog::updateImportEnabled);
        rowLayout->addWidget(row.statusText);
        rowLayout->addWidget(row.statusIcon);
        rowLayout->addWidget(row.toggle);
        listLayout->addWidget(row.frame);
    }
    if (m_rows.size() > kScrollThreshold) {
        auto *scroll = new QScrollArea(body);
        scroll->setObjectName(QStringLiteral("LegacyImportScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setMaximumHeight(kListMaxHeight);
        scroll->viewport()->setAutoFillBackground(false);
        list->setAutoFillBackground(false);
        scroll->setWidget(list);
        bodyLayout->addWidget(scroll);
    } else {
        list->setParent(body);
        bodyLayout->addWidget(list);
    }
    root->addWidget(body);

    auto *footer = new QWidget(this);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 0, 24, 20);
    footerLayout->setSpacing(8);
    m_cancelButton = new Button(QString(), Button::Ghost, Button::Small, footer);
    m_cancelButton->setObjectName(QStringLiteral("LegacyImportCancel"));
    m_importButton = new Button(QString(), Button::Primary, Button::Small, footer);
    m_importButton->setObjectName(QStringLiteral("LegacyImportButton"));
    m_importButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addStretch();
    footerLayout->addWidget(m_importButton);
    root->addWidget(footer);

    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            done(0);
    });
    // One button with two roles: it starts the run at first, and once m_finished is set it closes
    // the dialog with 1.
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        if (m_finished) {
            done(1);
            return;
        }
        if (m_busy)
            return;
        startImport();
    });

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    updateImportEnabled();
}

QString LegacyImportDialog::normalizeServerUrl(const QString &server)
{
    QString text = server.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QStringLiteral("http://"));
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString LegacyImportDialog::hostLine(const QString &server)
{
    const QUrl url(normalizeServerUrl(server), QUrl::TolerantMode);
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return server.trimmed();
    return url.port() > 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
}

int LegacyImportDialog::selectedCount() const
{
    int count = 0;
    for (const Row &row : m_rows) {
        if (row.toggle->isChecked())
            ++count;
    }
    return count;
}

void LegacyImportDialog::retranslate()
{
    m_header->setTitle(tr("Import from Korvix"));
    setWindowTitle(tr("Import from Korvix"));
    m_intro->setText(tr("We found these accounts from your previous app. Choose which ones to add to your library."));
    m_cancelButton->setText(tr("Cancel"));
    // During a run the label is left alone; finish() writes it afterwards in the language that is
    // current by then.
    if (!m_busy)
        m_importButton->setText(m_finished ? tr("Done") : tr("Import"));
}

void LegacyImportDialog::updateImportEnabled()
{
    // A run holds the button in its loading state, and afterwards it must stay enabled as "Done",
    // so the switches count only before the run.
    if (m_busy || m_finished)
        return;
    m_importButton->setEnabled(selectedCount() > 0);
}

// Freezes the switches and both ways of closing, then connects the answers before the first
// request so that none can be missed. The connections last for this run only; finish() cuts them.
// Without an ApiClient nothing changes.
void LegacyImportDialog::startImport()
{
    if (!m_api)
        return;
    m_busy = true;
    m_total = 0;
    m_succeeded = 0;
    // One before the first row, because processNext() begins its search at m_currentRow + 1.
    m_currentRow = -1;
    for (Row &row : m_rows)
        row.toggle->setEnabled(false);
    m_cancelButton->setEnabled(false);
    m_header->setCloseVisible(false);
    m_importButton->setLoading(true);
    m_createdConnection = connect(m_api, &ApiClient::playlistSaved, this, &LegacyImportDialog::onCreated);
    m_failedConnection = connect(m_api, &ApiClient::playlistSaveFailed, this, &LegacyImportDialog::onCreateFailed);
    processNext();
}

// Looks for the next switched-on row after m_currentRow. With the switches on, off, on, successive
// calls take row 0, then row 2, then finish(). The switches can be read this late because
// startImport() disabled them.
void LegacyImportDialog::processNext()
{
    int next = m_currentRow + 1;
    while (next < m_rows.size() && !m_rows.at(next).toggle->isChecked())
        ++next;
    if (next >= m_rows.size()) {
        finish();
        return;
    }
    m_currentRow = next;
    Row &row = m_rows[next];
    row.setStatus(Adding, tr("Adding..."));
    const QString url = playlisturl::xtreamPlaylistUrl(normalizeServerUrl(row.server), row.username, row.password);
    ++m_total;
    // The address holds the account's user name and password, so it goes to the log only through
    // redactUrl().
    qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("legacy import: creating playlist for") << row.name
                                          << logger::redactUrl(QUrl(url, QUrl::TolerantMode));
    m_pendingRequest = m_api->createPlaylist(row.name, url, QString(), QString(), QString(), QStringLiteral("internal"),
                                             QStringLiteral("ts"), 24, 0);
}

// Accepts only the answer whose number is the pending one; zero stands for no pending request. The
// number is cleared before the run moves on, so a second answer to the same request is ignored.
void LegacyImportDialog::onCreated(quint64 request, const ApiClient::Playlist &playlist)
{
    if (request == 0 || request != m_pendingRequest)
        return;
    m_pendingRequest = 0;
    if (!playlist.public_id.isEmpty())
        settings::setApiSupport(playlist.public_id, true);
    if (!m_busy || m_currentRow < 0 || m_currentRow >= m_rows.size())
        return;
    m_rows[m_currentRow].setStatus(Added, tr("Added"));
    ++m_succeeded;
    processNext();
}

// A failure ends this row, not the run: the reason goes into the tooltip and the log, and the next
// row follows. Three chosen rows with one failure finish as 2 of 3.
void LegacyImportDialog::onCreateFailed(quint64 request, const ApiClient::Error &error)
{
    if (request == 0 || request != m_pendingRequest)
        return;
    m_pendingRequest = 0;
    const QString message = ApiClient::errorMessage(error);
    if (!m_busy || m_currentRow < 0 || m_currentRow >= m_rows.size())
        return;
    Row &row = m_rows[m_currentRow];
    row.setStatus(Failed, tr("Failed"));
    // Escaped because Qt tooltips render text that looks like markup as rich text.
    if (!message.isEmpty())
        row.statusText->setToolTip(message.toHtmlEscaped());
    qCWarning(logger::lcPlaylists).noquote()
        << QStringLiteral("legacy import: create failed for") << row.name << message;
    processNext();
}

// Runs once no chosen row is left, whatever the outcomes were. Cancel disappears and the switches
// stay disabled, which leaves "Done" as the button to close with. The signal comes last, when
// isBusy() and isFinished() already report the final state.
void LegacyImportDialog::finish()
{
    if (m_createdConnection)
        disconnect(m_createdConnection);
    if (m_failedConnection)
        disconnect(m_failedConnection);
    m_busy = false;
    m_finished = true;
    m_importButton->setLoading(false);
    m_importButton->setText(tr("Done"));
    m_importButton->setEnabled(true);
    m_cancelButton->hide();
    qCInfo(logger::lcPlaylists).noquote()
        << QStringLiteral("legacy import: finished") << m_succeeded << QStringLiteral("of") << m_total;
    emit importsCompleted(m_succeeded, m_total);
}

} // namespace xui
