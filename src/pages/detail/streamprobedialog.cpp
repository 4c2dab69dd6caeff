/*
 * Reads the technical details of one stream on a worker thread and shows them as text that can be
 * copied. The constructor builds the widgets and then starts the probe; its single result signal
 * arrives queued in onProbeReady, which moves m_state from Probing to Shown or Failed and lets
 * retranslate() write the matching status. Ending or destroying the dialog runs stopProbe, which
 * sets the shared cancel flag, so a result still on its way is ignored.
 */
#include "pages/detail/streamprobedialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "media/protocols.h"
#include "media/streaminfoworker.h"
#include "media/workerthreads.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "theme/typography.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/text.h"
#include "xui/toast.h"

namespace xui {

namespace {

constexpr int kWidth = 760;
constexpr int kTextMinHeight = 420;
constexpr int kCopiedToastMs = 3000;

// Builds the sheet from the current theme on each call, which is why buildUi hands over the
// function and not a finished string.
QString textViewStyle()
{
    const theme::Theme *t = theme::current();
    const theme::Accent accent = t->accent(theme::currentScheme());
    return QStringLiteral("QPlainTextEdit {  background: %1; color: %2;  border: 1px solid %3; border-radius: %4px;  "
                          "padding: %5px;  selection-background-color: %6; selection-color: %7;}"
                          "QScrollBar:vertical { background: transparent; width: 10px; margin: %4px 2px %4px 0; }"
                          "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 %4px 2px %4px; }"
                          "QScrollBar::handle:vertical, QScrollBar::handle:horizontal {  background: %8; "
                          "border-radius: %10px; min-height: 28px; min-width: 28px;}"
                          "QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: %9; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
        .arg(QLatin1String(t->insetBg), QLatin1String(t->textPrimary), QLatin1String(t->border))
        .arg(8)
        .arg(12)
        .arg(QLatin1String(accent.base), QLatin1String(t->textOnAccent), QLatin1String(t->borderStrong),
             QLatin1String(t->textMuted))
        .arg(4);
}

} // namespace

// The empty factory makes startProbe() create the standard worker.
StreamProbeDialog::StreamProbeDialog(const QString &url, const QString &title, Subject subject, QWidget *parent)
    : StreamProbeDialog(url, title, subject, WorkerFactory(), parent)
{
}

StreamProbeDialog::StreamProbeDialog(const QString &url, const QString &title, Subject subject,
                                     const WorkerFactory &factory, QWidget *parent)
    : LayerWidget(parent)
    , m_url(url)
    , m_title(title)
    , m_subject(subject)
{
    setObjectName(QStringLiteral("StreamProbeDialog"));
    // The widgets come first because the probe's result is written into them, and the stop
    // connection is made before there is a probe to stop.
    buildUi();
    connect(this, &LayerWidget::finished, this, [this] { stopProbe(); });
    startProbe(factory);
}

StreamProbeDialog::~StreamProbeDialog()
{
    stopProbe();
}

void StreamProbeDialog::buildUi()
{
    setMinimumWidth(kWidth);
    setMaximumWidth(kWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/file-text.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    layout->addWidget(m_header);
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 16, 24, 20);
    bodyLayout->setSpacing(12);

    // Created empty, like the two buttons below; retranslate() at the end of this method fills
    // them in, so it must stay after the last of them.
    m_statusLabel = new Text(QString(), Text::BodySmall, Text::Tertiary, body);
    m_statusLabel->setObjectName(QStringLiteral("StreamProbeStatus"));
    m_statusLabel->setTextFormat(Qt::PlainText); // the title is the provider's
    m_statusLabel->setWordWrap(true);
    bodyLayout->addWidget(m_statusLabel);

    m_textView = new QPlainTextEdit(body);
    m_textView->setObjectName(QStringLiteral("StreamProbeReport"));
    m_textView->setReadOnly(true);
    // Keeps each line of the report whole; long ones scroll sideways, and with the fixed-width
    // font columns stay aligned.
    m_textView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_textView->setFont(typography::mono12());
    m_textView->setMinimumHeight(kTextMinHeight);
    theme::bindStyleSheet(m_textView, textViewStyle);
    bodyLayout->addWidget(m_textView, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_closeButton = new Button(QString(), Button::Outline, Button::Small, body);
    m_closeButton->setObjectName(QStringLiteral("StreamProbeClose"));
    connect(m_closeButton, &QPushButton::clicked, this, &LayerWidget::reject);
    buttons->addWidget(m_closeButton);
    m_copyButton = new Button(QString(), Button::Primary, Button::Small, body);
    m_copyButton->setObjectName(QStringLiteral("StreamProbeCopy"));
    // Stays off until onProbeReady has a report to copy.
    m_copyButton->setEnabled(false);
    connect(m_copyButton, &QPushButton::clicked, this, [this] { copyReport(); });
    buttons->addWidget(m_copyButton);
    bodyLayout->addLayout(buttons);
    layout->addWidget(body, 1);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Rewrites the fixed texts and derives the status from m_state. It serves the first fill, a
// language change and the arrival of a result alike, so a change of state needs just this call to
// show the right text.
void StreamProbeDialog::retranslate()
{
    m_header->setTitle(tr("Stream info"));
    m_closeButton->setText(tr("Close"));
    m_copyButton->setText(tr("Copy"));
    switch (m_state) {
    case State::Probing: m_statusLabel->setText(tr("Reading stream information for \"%1\"\u2026").arg(m_title)); break;
    case State::Shown: m_statusLabel->setText(m_title); break;
    case State::Failed: m_statusLabel->setText(failureText()); break;
    }
}

QString StreamProbeDialog::failureText() const
{
    switch (m_subject) {
    case Subject::Movie: return tr("Could not read stream information for this movie.");
    case Subject::Episode: return tr("Could not read stream information for this episode.");
    // Leaves the switch for the return below it, which also gives the function a result for a
    // value outside the enumeration.
    case Subject::Channel: break;
    }
    return tr("Could not read stream information for this channel.");
}

void StreamProbeDialog::startProbe(const WorkerFactory &factory)
{
    media::StreamInfoWorker *worker = factory ? factory(m_url) : new media::StreamInfoWorker(m_url);
    // Provider addresses open over the network only, never as local files.
    worker->setProtocolWhitelist(QByteArray(media::kNetworkProtocols));
    m_worker = worker;
    // Taken before the thread starts, so stopProbe can cancel through the token without touching a
    // worker that may already be gone.
    m_cancel = worker->cancelToken();
    // Queued, so the report is handled on the dialog's thread, where widgets may be changed.
    connect(worker, &media::StreamInfoWorker::ready, this, &StreamProbeDialog::onProbeReady, Qt::QueuedConnection);

    // The address goes through redactUrl before it reaches the log; tolerant parsing accepts
    // addresses that are not strictly well formed.
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("stream info probe start url=%1").arg(logger::redactUrl(QUrl(m_url, QUrl::TolerantMode)));
    // Started last, when the whitelist, token and connection are set. The ready signal has two
    // roles here: it brings the result and marks the end of the thread's work.
    m_thread = media::WorkerThreads::start(worker, QStringLiteral("StreamInfoWorker"), &media::StreamInfoWorker::run,
                                           &media::StreamInfoWorker::ready);
}

void StreamProbeDialog::onProbeReady(const QString &report, bool ok)
{
    if (probeCancelled())
        return; // closed meanwhile: the report of a let-go probe is not shown
    // An empty report counts as a failure even when ok is true, so Shown always goes with text to
    // display and copy.
    if (ok && !report.isEmpty()) {
        m_report = report;
        m_state = State::Shown;
        m_textView->setPlainText(report);
        m_statusLabel->setTone(Text::Tertiary);
        m_copyButton->setEnabled(true);
    } else {
        // m_report stays empty and the copy button disabled; retranslate() below then puts
        // failureText() in the status line.
        m_state = State::Failed;
        m_statusLabel->setTone(Text::Error);
    }
    retranslate();
}

// Copies the stored report, not the text of the view. The empty check repeats the rule of the
// disabled button for a call that comes another way.
void StreamProbeDialog::copyReport()
{
    if (m_report.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_report);
    Toast::showMessage(this, tr("Stream info copied to clipboard."), Toast::Success, kCopiedToastMs);
}

// Called when the dialog finishes and again from the destructor, so it has to bear a second run:
// by then both pointers are null and setting the flag once more changes nothing. The report and
// the state are left as they were, so report() still answers after closing.
void StreamProbeDialog::stopProbe()
{
    // Never waits: a stream that answers slowly must not freeze the window.
    // The worker may be deleting itself on its thread at this very moment, so it
    // is not touched, only the shared flag is set: the worker returns when FFmpeg
    // notices, its last signal quits its thread, both delete themselves, and what
    // it still sends is dropped in onProbeReady (or with this dialog). The thread
    // object lives and dies on this thread, so asking it to quit is safe.
    if (m_cancel)
        m_cancel->store(1, std::memory_order_relaxed);
    media::WorkerThreads::quit(m_thread);
    m_worker = nullptr;
    m_thread = nullptr;
}

// True once stopProbe has set the flag, since the token is kept after the worker is let go.
// Without a token no probe has been started and the answer is false. Relaxed order will do, as the
// flag publishes no other data.
bool StreamProbeDialog::probeCancelled() const
{
    return m_cancel && m_cancel->load(std::memory_order_relaxed) != 0;
}

} // namespace xui
