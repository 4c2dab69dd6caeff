/*
 * Walks the user through one update in a fixed-size widget with three stacked pages (notes,
 * progress, error) above a shared footer. setState() picks the page and the visible buttons, while
 * texts come from retranslate() and from the handlers that know the current figures. startUpdate()
 * hands the download to m_downloader, whose signals lead back to onProgress(), onVerifying(),
 * onDownloadFinished() and showError(). A started installer arms m_quitDelay, which ends in
 * quitForInstaller(). m_update is not changed after construction, so a retry starts from the same
 * data.
 */
#include "app/updatedialog.h"

#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "app/website.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "util/human.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/progressbar.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 610;
constexpr int kUpdateDialogFooterHeight = 56;
constexpr int kUpdateDialogFooterRadius = 12;
constexpr int kQuitDelayMs = 400;
constexpr int kErrorIconSide = 22;
constexpr double kDefaultDpi = 96.0;
constexpr int kLineHeightPercent = 140;
const QString kSeparator = QStringLiteral("  \u00B7  ");

// Pixel sizes of the heading levels 1 to 6.
int headingPixels(int level)
{
    static constexpr int kSizes[] = {24, 20, 18, 16, 14, 13};
    // The table counts from zero, so level 1 reads entry 0 (24 px). qBound keeps other values
    // inside it: level 0 also gives 24 and level 9 gives 13.
    return kSizes[qBound(1, level, 6) - 1];
}

// Accepts http and https in any letter case. A relative link has an empty scheme and is refused,
// just like file: or mailto:.
bool isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

} // namespace

// Takes the downloader's default configuration; the set-up itself is in the constructor it
// delegates to.
UpdateDialog::UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent)
    : UpdateDialog(update, app::UpdateDownloader::Config(), parent)
{
}

// The downloader and the timer are connected before build() creates the widgets their handlers
// write to. That works because neither is started here: the first start() comes from a button
// click, the timer's from a finished download.
UpdateDialog::UpdateDialog(const ApiClient::AppUpdate &update, const app::UpdateDownloader::Config &downloaderConfig,
                           QWidget *parent)
    : LayerWidget(parent)
    , m_update(update)
{
    setObjectName(QStringLiteral("UpdateDialog"));
    setFixedWidth(kWidth);
    // Equal minimum and maximum pin the height at 610, so switching between a long and a short
    // page does not resize the dialog.
    setMinimumHeight(kHeight);
    setMaximumHeight(kHeight);

    m_downloader = new app::UpdateDownloader(downloaderConfig, this);
    m_downloader->setObjectName(QStringLiteral("UpdateDownloader"));
    connect(m_downloader, &app::UpdateDownloader::progress, this,
            [this](qlonglong received, qlonglong total) { onProgress(received, total); });
    connect(m_downloader, &app::UpdateDownloader::verifying, this, [this] { onVerifying(); });
    connect(m_downloader, &app::UpdateDownloader::finished, this, [this] { onDownloadFinished(); });
    connect(m_downloader, &app::UpdateDownloader::failed, this, [this](const QString &reason) { showError(reason); });

    m_quitDelay = new QTimer(this);
    m_quitDelay->setObjectName(QStringLiteral("quitDelayTimer"));
    m_quitDelay->setSingleShot(true);
    m_quitDelay->setInterval(kQuitDelayMs);
    connect(m_quitDelay, &QTimer::timeout, this, [this] { quitForInstaller(); });

    build();

    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("dialog shown version=%1 force=%2")
                                              .arg(m_update.latest,
                                                   m_update.force ? QStringLiteral("true") : QStringLiteral("false"));
}

// The order matters: the header, the pages and the footer must exist before setState() and
// retranslate(), which write to their widgets without null checks. The layout stacks its widgets
// in the order they are added.
void UpdateDialog::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/cloud-download.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, [this] { closeFromHeader(); });
    layout->addWidget(m_header);
    m_dragHandle = m_header;

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("UpdateDialogStack"));
    m_notesPage = buildNotesPage();
    m_progressPage = buildProgressPage();
    m_errorPage = buildErrorPage();
    m_stack->addWidget(m_notesPage);
    m_stack->addWidget(m_progressPage);
    m_stack->addWidget(m_errorPage);
    layout->addWidget(m_stack);

    buildFooter();

    // m_state already starts as Notes, but the call is still needed: it hides the buttons that
    // belong to the other two states.
    setState(Notes);
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// The line above the notes is created empty and filled by retranslate(), so a language change can
// replace it. The notes themselves come from renderNotes().
QWidget *UpdateDialog::buildNotesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    m_metaLine = new Text(QString(), Text::BodySmallStrong, Text::Tertiary, page);
    m_metaLine->setObjectName(QStringLiteral("UpdateDialogMeta"));
    layout->addWidget(m_metaLine);

    m_notesBrowser = new QTextBrowser(page);
    m_notesBrowser->setObjectName(QStringLiteral("UpdateDialogNotes"));
    // Links go to the browser, and only web links: a note must not open local
    // files or other schemes, nor navigate the notes away inside the dialog.
    m_notesBrowser->setOpenLinks(false);
    connect(m_notesBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        if (isWebLink(url))
            QDesktopServices::openUrl(url);
    });
    m_notesBrowser->setFrameShape(QFrame::NoFrame);
    m_notesBrowser->setMinimumHeight(200);
    m_notesBrowser->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_notesBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_notesBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notesBrowser->setFont(typography::body());
    // The viewport is a widget of its own; with its fill left on it could cover the dialog's
    // background in spite of the transparent style sheet.
    m_notesBrowser->viewport()->setAutoFillBackground(false);
    // The page layout supplies the margins. A document margin on top would indent the notes
    // against the line above them.
    m_notesBrowser->document()->setDocumentMargin(0);
    theme::bindStyleSheet(m_notesBrowser, []() -> QString {
        return QStringLiteral("QTextBrowser {  background: transparent;  color: %1;  border: none;  padding: 0px;}")
                   .arg(QLatin1String(theme::current()->textPrimary))
               + theme::faintScrollBarStyleSheet();
    });
    renderNotes();
    // Heading sizes and link colours are written into the document, where a new style sheet does
    // not reach them, so an appearance change renders the notes again from their source.
    theme::onAppearanceChanged(this, [this] { renderNotes(); });
    layout->addWidget(m_notesBrowser, 1);
    return page;
}

// The equal stretches above and below keep the rows in the vertical middle. Both texts stay empty
// until startUpdate() fills them.
QWidget *UpdateDialog::buildProgressPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addStretch(1);
    m_statusLine = new Text(QString(), Text::Label, page);
    m_statusLine->setObjectName(QStringLiteral("UpdateDialogStatus"));
    layout->addWidget(m_statusLine);
    m_progressBar = new ProgressBar(page);
    m_progressBar->setObjectName(QStringLiteral("UpdateDialogProgress"));
    // The bar shows a measured value, given as a fraction from 0.0 to 1.0 as onProgress() computes
    // it.
    m_progressBar->setIndeterminate(false);
    m_progressBar->setThickness(6);
    layout->addWidget(m_progressBar);
    m_detailLine = new Text(QString(), Text::Caption, Text::Tertiary, page);
    m_detailLine->setObjectName(QStringLiteral("UpdateDialogDetail"));
    layout->addWidget(m_detailLine);
    layout->addStretch(1);
    return page;
}

// A language change replaces only the title, through retranslate(). The message stays in the words
// that showError() received.
QWidget *UpdateDialog::buildErrorPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *icon = new QLabel(page);
    icon->setFixedSize(kErrorIconSide, kErrorIconSide);
    icon->setAlignment(Qt::AlignCenter);
    // The colour is baked into the pixmap, so the icon has to be drawn again whenever the
    // appearance changes.
    const auto renderIcon = [icon] {
        icon->setPixmap(icons::pixmap(QStringLiteral(":/icons/circle-x.svg"),
                                      theme::parseColor(theme::current()->error),
                                      QSize(kErrorIconSide, kErrorIconSide)));
    };
    renderIcon();
    theme::onAppearanceChanged(icon, renderIcon);
    m_errorTitle = new Text(QString(), Text::Label, page);
    m_errorTitle->setObjectName(QStringLiteral("UpdateDialogErrorTitle"));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(m_errorTitle, 1, Qt::AlignVCenter);

    m_errorMessage = new Text(QString(), Text::Body, Text::Tertiary, page);
    m_errorMessage->setObjectName(QStringLiteral("UpdateDialogErrorMessage"));
    // The downloader's reasons may quote a server's words.
    m_errorMessage->setTextFormat(Qt::PlainText);
    m_errorMessage->setWordWrap(true);

    layout->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(m_errorMessage);
    layout->addStretch(1);
    return page;
}

// Creates the buttons of all states in one row; setState() then shows the ones that fit. Their
// labels come from retranslate().
void UpdateDialog::buildFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("UpdateDialogFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(kUpdateDialogFooterHeight);
    theme::bindStyleSheet(footer, [] {
        const theme::Theme *t = theme::current();
        // %3 occurs twice, and the last arg() fills both places with the radius, so the two lower
        // corners stay equal.
        return QStringLiteral("QWidget#UpdateDialogFooter {  background: %1;  border-top: 1px solid %2;  "
                              "border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}")
            .arg(QLatin1String(t->windowBg), QLatin1String(t->border))
            .arg(kUpdateDialogFooterRadius);
    });
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(24, 12, 24, 12);
    row->setSpacing(8);

    m_downloadPageButton = new Button(QString(), Button::Outline, Button::Small, footer);
    m_downloadPageButton->setObjectName(QStringLiteral("UpdateDialogDownloadPage"));
    m_laterButton = new Button(QString(), Button::Ghost, Button::Small, footer);
    m_laterButton->setObjectName(QStringLiteral("UpdateDialogLater"));
    m_cancelButton = new Button(QString(), Button::Ghost, Button::Small, footer);
    m_cancelButton->setObjectName(QStringLiteral("UpdateDialogCancel"));
    m_retryButton = new Button(QString(), Button::Primary, Button::Small, footer);
    m_retryButton->setObjectName(QStringLiteral("UpdateDialogRetry"));
    m_updateNowButton = new Button(QString(), Button::Primary, Button::Small, footer);
    m_updateNowButton->setObjectName(QStringLiteral("UpdateDialogUpdateNow"));
    // No default button: Return does nothing here.
    for (Button *button : {m_downloadPageButton, m_laterButton, m_cancelButton, m_retryButton, m_updateNowButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    row->addWidget(m_downloadPageButton);
    // The stretch holds the download page button at the left and pushes the others to the right.
    // Hidden buttons take no room in the layout, so no gaps appear between states.
    row->addStretch();
    row->addWidget(m_laterButton);
    row->addWidget(m_cancelButton);
    row->addWidget(m_retryButton);
    row->addWidget(m_updateNowButton);

    connect(m_downloadPageButton, &QPushButton::clicked, this, [this] { openDownloadPage(); });
    connect(m_laterButton, &QPushButton::clicked, this, [this] {
        qCInfo(logger::lcUpdate).noquote() << QStringLiteral("postponed by user");
        done(0);
    });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancelDownload(); });
    // Retry runs the same path as the first attempt, which is why startUpdate() resets the
    // progress page itself.
    connect(m_retryButton, &QPushButton::clicked, this, [this] { startUpdate(); });
    connect(m_updateNowButton, &QPushButton::clicked, this, [this] { startUpdate(); });

    // layout() is the column made in build(). The stack must already be in it, or the footer would
    // end up above the pages.
    layout()->addWidget(footer);
}

// The one place that changes m_state, so that page, buttons and close button agree. Notes offers
// "Update now", and "Later" unless the update is forced; Downloading offers only Cancel; Error
// offers Retry and the download page. The error page has no closing button in the footer, so for
// an optional update the header's close button returns there.
void UpdateDialog::setState(int state)
{
    m_state = state;
    m_stack->setCurrentWidget(state == Downloading ? m_progressPage : state == Error ? m_errorPage : m_notesPage);
    m_updateNowButton->setVisible(state == Notes);
    m_laterButton->setVisible(state == Notes && !m_update.force);
    m_cancelButton->setVisible(state == Downloading);
    m_retryButton->setVisible(state == Error);
    m_downloadPageButton->setVisible(state == Error);
    m_header->setCloseVisible(state != Downloading && !m_update.force);
}

void UpdateDialog::retranslate()
{
    m_header->setTitle(m_update.force ? tr("Update Required") : tr("Update Available"));
    // Must stay the same condition as in setState(), since either method may be the last to run.
    m_header->setCloseVisible(m_state != Downloading && !m_update.force);
    m_metaLine->setText(metaLine());
    if (m_state == Downloading)
        m_statusLine->setText(tr("Downloading update..."));
    m_errorTitle->setText(tr("The update could not be installed"));
    m_downloadPageButton->setText(tr("Open download page"));
    m_laterButton->setText(tr("Later"));
    m_cancelButton->setText(tr("Cancel"));
    m_retryButton->setText(tr("Retry"));
    m_updateNowButton->setText(tr("Update now"));
}

// Joins what is known about the release: the version is always there, the size only when it is
// above zero, the date only when it can be read.
QString UpdateDialog::metaLine() const
{
    QStringList parts{tr("Version %1").arg(m_update.latest)};
    if (m_update.size_bytes > 0)
        parts.append(human::bytes(m_update.size_bytes));
    // Read with milliseconds first, then without them. Text that neither format accepts yields an
    // invalid date, which is left out of the line.
    QDateTime released = QDateTime::fromString(m_update.released_at, Qt::ISODateWithMs);
    if (!released.isValid())
        released = QDateTime::fromString(m_update.released_at, Qt::ISODate);
    // Local time can move the day: 23:30 UTC on 4 March reads as 5 March two hours further east.
    // The pattern goes through tr() so that a translation can reorder day and month.
    if (released.isValid())
        parts.append(QLocale(i18n::currentLanguage()).toString(released.toLocalTime(), tr("d MMMM yyyy")));
    return parts.join(kSeparator);
}

// Loads the notes afresh, which drops all earlier formatting, and then walks the blocks to add
// what the reader does not set: line height, heading sizes and link colours. Running it repeatedly
// therefore does not pile up changes.
void UpdateDialog::renderNotes()
{
    if (!m_notesBrowser)
        return;
    const theme::Theme *t = theme::current();
    QTextDocument *document = m_notesBrowser->document();
    document->setDefaultStyleSheet(
        QStringLiteral("h1, h2, h3, h4, h5, h6 { color: %1; }p, li, td, th { color: %2; }"
                       "a { color: %3; text-decoration: none; }"
                       "code, pre { font-family: 'Cascadia Mono','Consolas',monospace;            "
                       "background-color: %4; color: %1; }blockquote { color: %2; }hr { background-color: %5; }")
            .arg(QLatin1String(t->textPrimary), QLatin1String(t->textTertiary),
                 QLatin1String(t->accent(theme::currentScheme()).base), QLatin1String(t->insetBg),
                 QLatin1String(t->divider)));
#if QT_CONFIG(textmarkdownreader)
    // Markdown without its HTML: the notes stay text, never markup of their own.
    m_notesBrowser->document()->setMarkdown(
        m_update.notes,
        QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
#else
    // Without Qt's Markdown reader the notes appear as their raw source, marks included.
    m_notesBrowser->setPlainText(m_update.notes);
#endif

    const QColor linkColour = theme::parseColor(t->accent(theme::currentScheme()).base);
    // Headings are sized in pixels but set in points, hence the conversion: at 96 dpi level 1
    // becomes 24 * 72 / 96 = 18 pt. The fallback keeps the divisor above zero.
    double dpi = m_notesBrowser->logicalDpiY();
    if (dpi <= 0)
        dpi = kDefaultDpi;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(document);
        cursor.setPosition(block.position());
        // length() also counts the separator that ends the block, so one is taken off to keep the
        // selection inside it. An empty block has length 1 and gives an empty selection.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        QTextBlockFormat format;
        format.setLineHeight(kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
        const int level = block.blockFormat().headingLevel();
        // Ordinary paragraphs report level 0 and get the line height alone.
        if (level >= 1) {
            format.setTopMargin(level <= 2 ? 12 : 8);
            format.setBottomMargin(4);
            QTextCharFormat heading;
            heading.setFontWeight(600);
            heading.setFontPointSize(headingPixels(level) * 72.0 / dpi);
            cursor.mergeCharFormat(heading);
        }
        // Merging touches only the properties set above, so list membership and other block
        // properties from the reader survive.
        cursor.mergeBlockFormat(format);
        // The Markdown reader takes no style sheet and paints links in the
        // platform's link colour: give them the accent, as the sheet says.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            // A fragment is a run of text in one format. A link with a bold word in it consists of
            // several, and each is coloured in its turn.
            if (!fragment.fragment().charFormat().isAnchor())
                continue;
            QTextCursor link(document);
            link.setPosition(fragment.fragment().position());
            link.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            QTextCharFormat accent;
            accent.setForeground(linkColour);
            accent.setFontUnderline(false);
            link.mergeCharFormat(accent);
        }
    }
}

// Serves both "Update now" and "Retry". An update marked for the browser is only opened there and
// never reaches the progress page.
void UpdateDialog::startUpdate()
{
    if (m_update.browser_download) {
        qCInfo(logger::lcUpdate).noquote()
            << QStringLiteral("browser download opening url version=%1").arg(m_update.latest);
        QDesktopServices::openUrl(QUrl(m_update.url));
        // A forced dialog stays on its notes, so the user can open the download again.
        if (!m_update.force)
            done(0);
        return;
    }
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("download accepted version=%1").arg(m_update.latest);
    // The page may still show the figures of a failed attempt, so status, bar and detail are all
    // reset before it appears.
    m_statusLine->setText(tr("Downloading update..."));
    m_progressBar->setValue(0);
    m_detailLine->setText(
        QStringLiteral("%1 / %2  \u00B7  0%").arg(human::bytes(0), human::bytes(m_update.size_bytes)));
    // Comes before start(): should the downloader report a failure during that call, the error
    // page set by showError() must not be replaced by the progress page.
    setState(Downloading);
    m_downloader->start(m_update.url, m_update.size_bytes, m_update.sha256, m_update.install_args);
}

// Without a known total there is no fraction to show, so such a report leaves the page as it was.
void UpdateDialog::onProgress(qlonglong receivedBytes, qlonglong totalBytes)
{
    if (totalBytes <= 0)
        return;
    // 50 of 200 bytes give 0.25 and "25%". More bytes than announced are capped at 1.0. The
    // percentage is cut, not rounded: 999 of 1000 still reads 99%.
    const double fraction = qBound(0.0, double(receivedBytes) / double(totalBytes), 1.0);
    m_progressBar->setValue(fraction);
    m_detailLine->setText(QStringLiteral("%1 / %2  \u00B7  %3%")
                              .arg(human::bytes(receivedBytes), human::bytes(totalBytes))
                              .arg(int(fraction * 100)));
}

// Fills the bar whatever the last progress report was. The state stays Downloading, so Escape is
// still swallowed.
void UpdateDialog::onVerifying()
{
    m_statusLine->setText(tr("Verifying download..."));
    m_progressBar->setValue(1.0);
}

// Starts the installer and, once it runs, prepares the end of the program. If the start fails, the
// error page appears and the program keeps running.
void UpdateDialog::onDownloadFinished()
{
    m_statusLine->setText(tr("Starting installer..."));
    if (!m_downloader->launchInstaller()) {
        showError(tr("The installer was downloaded but could not be started. You can download the update "
                     "manually from our website."));
        return;
    }
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("installer running quitting app");
    // The main window's close handling reads it: close without asking, no tray.
    QCoreApplication::instance()->setProperty("ombrix/updating", true);
    // The event loop keeps running during the delay. The property has to be set before it ends,
    // because quitForInstaller() then closes the window whose close handling reads it.
    m_quitDelay->start(kQuitDelayMs);
}

void UpdateDialog::quitForInstaller()
{
    if (QWidget *top = window())
        top->close();
    // Queued instead of called directly, so that the close can finish first. The application
    // object is the context, so the call still arrives if this dialog is deleted meanwhile.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

// Common end of a failed download and a failed installer start. The log gets the message with its
// URLs redacted, the user sees it in full.
void UpdateDialog::showError(const QString &message)
{
    qCCritical(logger::lcUpdate).noquote()
        << QStringLiteral("install failed message=%1").arg(logger::redactUrlsInText(message));
    m_errorMessage->setText(message);
    setState(Error);
}

// The downloader goes first, while this dialog is still whole: a transfer it
// abandons on its way must find nothing of the dialog half torn down.
UpdateDialog::~UpdateDialog()
{
    // A child would otherwise be deleted by the base class destructor, after this class's members
    // are gone. Deleting it here also takes it off the parent's list of children, so it is not
    // deleted twice.
    delete std::exchange(m_downloader, nullptr);
}

// Stops the transfer before leaving the page. A forced update goes back to its notes, where it can
// be started again; an optional one closes the dialog.
void UpdateDialog::cancelDownload()
{
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("download cancelled by user");
    m_downloader->cancel();
    if (m_update.force)
        setState(Notes);
    else
        done(0);
}

void UpdateDialog::openDownloadPage()
{
    qCInfo(logger::lcUpdate).noquote() << QStringLiteral("opening download page");
    QDesktopServices::openUrl(app::websiteUrl(QStringLiteral("/download")));
}

// setState() hides the close button during a download, so the cancel matters only if a close
// request arrives in that state all the same.
void UpdateDialog::closeFromHeader()
{
    if (m_state == Downloading)
        m_downloader->cancel();
    done(0);
}

void UpdateDialog::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event keeps Escape from travelling on to a parent widget. During a download
    // this also holds for an optional update, which leaves Cancel as the way to stop it.
    if (event->key() == Qt::Key_Escape && (m_update.force || m_state == Downloading)) {
        event->accept();
        return;
    }
    LayerWidget::keyPressEvent(event);
}

} // namespace xui
