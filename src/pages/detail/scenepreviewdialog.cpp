/*
 * Shows a sheet of cells and fills it from a worker that captures frames on its own thread. The
 * constructor builds the widgets first and starts the worker last; its queued signals then come
 * back to onFrameReady, onFrameFailed and onFinished, which update cells, counters and the status
 * line. Ending or destroying the dialog runs stopWorker, which sets the shared cancel flag; from
 * then on these slots ignore whatever is still queued. A click on a cell stores its position and
 * ends the dialog with 1.
 */
#include "pages/detail/scenepreviewdialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "media/protocols.h"
#include "media/scenesheetworker.h"
#include "media/workerthreads.h"
#include "pages/detail/marqueeline.h"
#include "pages/detail/scenecell.h"
#include "xui/dialogheader.h"
#include "xui/text.h"

namespace xui {

namespace {

constexpr int kGridSpacing = 8;
constexpr int kSideMargin = 20;
constexpr int kMaxScrollHeight = 540;

struct SheetLayout {
    int columns;
    QSize cell;
};

// Up to 16 scenes get large cells in 4 columns, more get small ones in 6, which keeps both sheets
// about equally wide: 4 * 208 + 3 * 8 = 856 px against 6 * 148 + 5 * 8 = 928 px.
SheetLayout layoutFor(int count)
{
    return count <= 16 ? SheetLayout{4, QSize(208, 117)} : SheetLayout{6, QSize(148, 83)};
}

} // namespace

// The empty factory makes start() create the standard worker.
ScenePreviewDialog::ScenePreviewDialog(const QString &url, const QString &title, int count, QWidget *parent)
    : ScenePreviewDialog(url, title, count, WorkerFactory(), parent)
{
}

ScenePreviewDialog::ScenePreviewDialog(const QString &url, const QString &title, int count,
                                       const WorkerFactory &factory, QWidget *parent)
    : LayerWidget(parent)
    , m_url(url)
    , m_title(title)
    , m_requestedCount(std::max(1, count))
{
    setObjectName(QStringLiteral("ScenePreviewDialog"));
    // The order matters: start() uses the status label and the marquee, and the stop connection
    // has to be in place before a worker exists.
    buildUi();
    connect(this, &LayerWidget::finished, this, [this] { stopWorker(); });
    start(factory);
}

ScenePreviewDialog::~ScenePreviewDialog()
{
    stopWorker();
}

void ScenePreviewDialog::buildUi()
{
    const SheetLayout sheet = layoutFor(m_requestedCount);
    m_columns = sheet.columns;
    // Rounds up, so a partly filled last row counts: 10 scenes in 4 columns give 13 / 4 = 3 rows.
    const int rows = (m_requestedCount + m_columns - 1) / m_columns;
    const int gridWidth = m_columns * sheet.cell.width() + (m_columns - 1) * kGridSpacing;
    const int dialogWidth = gridWidth + 2 * kSideMargin;

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/clapperboard.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    root->addWidget(m_header);
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(kSideMargin, 16, kSideMargin, 20);
    bodyLayout->setSpacing(12);

    auto *statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(8);
    m_statusLabel = new Text(m_title, Text::BodySmall, Text::Tertiary, body);
    m_statusLabel->setObjectName(QStringLiteral("ScenePreviewStatus"));
    m_statusLabel->setTextFormat(Qt::PlainText); // the title is the provider's
    m_statusLabel->setWordWrap(false);
    statusRow->addWidget(m_statusLabel, 0, Qt::AlignVCenter);
    statusRow->addStretch(1);
    m_marquee = new MarqueeLine(body);
    m_marquee->setObjectName(QStringLiteral("ScenePreviewMarquee"));
    statusRow->addWidget(m_marquee, 0, Qt::AlignVCenter);
    bodyLayout->addLayout(statusRow);

    m_scrollArea = new QScrollArea(body);
    m_scrollArea->setObjectName(QStringLiteral("ScenePreviewScroll"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    auto *sheetWidget = new QWidget(m_scrollArea);
    sheetWidget->setAutoFillBackground(false);
    auto *grid = new QGridLayout(sheetWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kGridSpacing);
    for (int i = 0; i < m_requestedCount; ++i) {
        auto *cell = new SceneCell(sheetWidget);
        cell->setFixedSize(sheet.cell);
        cell->setActivatedHandler([this](qint64 positionMs) {
            // Stored before done(), so the position is in place for whoever reacts to the dialog's
            // end.
            m_selectedPositionMs = positionMs;
            done(1);
        });
        // Cells are laid out row by row and appended in the same order, so the worker's index
        // serves as the index into m_cells: in 4 columns, index 7 is row 1, column 3.
        grid->addWidget(cell, i / m_columns, i % m_columns);
        m_cells.append(cell);
    }
    m_scrollArea->setWidget(sheetWidget);
    m_scrollArea->setFixedWidth(gridWidth);
    // The last row has no gap below it. 8 scenes need 2 * 125 - 8 = 242 px and 36 need 6 * 91 - 8
    // = 538 px, just under the limit; taller sheets scroll.
    m_scrollArea->setMinimumHeight(
        std::min(kMaxScrollHeight, rows * (sheet.cell.height() + kGridSpacing) - kGridSpacing));
    m_scrollArea->setMaximumHeight(kMaxScrollHeight);
    bodyLayout->addWidget(m_scrollArea, 0, Qt::AlignHCenter);
    root->addWidget(body);

    setMinimumWidth(dialogWidth);
    setMaximumWidth(dialogWidth);

    // Sets the header title and the first status text, so it has to follow the creation of the
    // widgets it writes to.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Renews the texts that depend on the language. Tooltips are rebuilt from the time kept in each
// cell, and cells without a frame have none to renew.
void ScenePreviewDialog::retranslate()
{
    m_header->setTitle(tr("Scene preview"));
    for (SceneCell *cell : std::as_const(m_cells))
        if (cell->hasFrame())
            cell->setToolTip(tr("Play from %1").arg(cell->timeText()));
    updateStatus();
}

void ScenePreviewDialog::start(const WorkerFactory &factory)
{
    media::SceneSheetWorker *worker = factory ? factory(m_url, m_requestedCount, kMaxFrameWidth)
                                              : new media::SceneSheetWorker(m_url, m_requestedCount, kMaxFrameWidth);
    // Provider addresses open over the network only, never as local files.
    worker->setProtocolWhitelist(QByteArray(media::kNetworkProtocols));
    m_worker = worker;
    // The token is fetched before the thread starts. It lets stopWorker cancel later without
    // touching the worker, which may be gone by then.
    m_cancel = worker->cancelToken();

    using W = media::SceneSheetWorker;
    // Queued, so the slots run on the dialog's thread, where widgets may be changed, and not on
    // the worker's.
    connect(worker, &W::frameReady, this, &ScenePreviewDialog::onFrameReady, Qt::QueuedConnection);
    connect(worker, &W::frameFailed, this, &ScenePreviewDialog::onFrameFailed, Qt::QueuedConnection);
    connect(worker, &W::finished, this, &ScenePreviewDialog::onFinished, Qt::QueuedConnection);

    qCInfo(logger::lcPlayer).noquote() << QStringLiteral("scene preview start count=%1 url=%2")
                                              .arg(m_requestedCount)
                                              .arg(logger::redactUrl(QUrl(m_url, QUrl::TolerantMode)));
    updateStatus();
    m_marquee->start();
    // Comes last, once the whitelist, the token and the connections are set, so no signal can be
    // missed. W::finished is named as the signal that ends the thread's work.
    m_workerThread = media::WorkerThreads::start(worker, QStringLiteral("SceneSheetWorker"), &W::run, &W::finished);
}

void ScenePreviewDialog::onFrameReady(int index, qint64 positionMs, const QImage &image)
{
    if (workerCancelled())
        return; // closed meanwhile: what a let-go worker still sends is dropped
    if (index >= 0 && index < m_cells.size()) {
        const QString time = SceneCell::timeTextFor(positionMs);
        SceneCell *cell = m_cells.at(index);
        cell->setFrame(image, positionMs);
        cell->setTimeText(time);
        cell->setToolTip(tr("Play from %1").arg(time));
    }
    // Counted even if the index matches no cell, so the progress follows what the worker has
    // reported.
    ++m_scenesDone;
    ++m_scenesCaptured;
    updateStatus();
}

// Counts the scene as done but not as captured. The cell still gets its time, yet no tooltip,
// since there is nothing to play from it.
void ScenePreviewDialog::onFrameFailed(int index, qint64 positionMs)
{
    if (workerCancelled())
        return;
    if (index >= 0 && index < m_cells.size()) {
        SceneCell *cell = m_cells.at(index);
        cell->setFailed();
        cell->setTimeText(SceneCell::timeTextFor(positionMs));
    }
    ++m_scenesDone;
    updateStatus();
}

void ScenePreviewDialog::onFinished(int okCount, int total)
{
    if (workerCancelled())
        return;
    qCInfo(logger::lcPlayer).noquote()
        << QStringLiteral("scene preview finished ok=%1 total=%2").arg(okCount).arg(total);
    // The worker's own total replaces the running count before the status is chosen.
    m_scenesDone = total;
    m_marquee->stop();
    m_marquee->hide();
    updateStatus();
}

// Picks one of three texts from the two counters: with 3 of 8 done, "Capturing 3 / 8"; when all
// are done, the title if at least one frame came, else the failure text. A few failed scenes
// therefore do not count as a failure of the whole.
void ScenePreviewDialog::updateStatus()
{
    if (m_scenesDone < m_requestedCount)
        m_statusLabel->setText(tr("Capturing %1 / %2").arg(m_scenesDone).arg(m_requestedCount));
    else if (m_scenesCaptured > 0)
        m_statusLabel->setText(m_title);
    else
        m_statusLabel->setText(tr("Could not load a preview for this title."));
}

void ScenePreviewDialog::stopWorker()
{
    // Never waits: a stream that answers slowly must not freeze the window.
    // The worker may be deleting itself on its thread at this very moment, so it
    // is not touched, only the shared flag is set: the worker returns when FFmpeg
    // notices, its last signal quits its thread, both delete themselves, and what
    // it still sends is dropped in the slots above (or with this dialog). The
    // thread object lives and dies on this thread, so asking it to quit is safe.
    if (m_cancel)
        m_cancel->store(1, std::memory_order_relaxed);
    media::WorkerThreads::quit(m_workerThread);
    // Runs on finished and again from the destructor, so the pointers are cleared for the second
    // pass. m_cancel is kept, because workerCancelled() has to go on answering true for late
    // signals.
    m_worker = nullptr;
    m_workerThread = nullptr;
    if (m_marquee)
        m_marquee->stop();
}

bool ScenePreviewDialog::workerCancelled() const
{
    // Without a token nothing has been started, so nothing counts as cancelled. Relaxed order will
    // do, as no other data is published through the flag.
    return m_cancel && m_cancel->load(std::memory_order_relaxed) != 0;
}

} // namespace xui
