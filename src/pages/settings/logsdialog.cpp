/*
 * Shows the application's log live in a window of its own. Logging threads push records into the
 * shared Pending list, a timer on the GUI thread moves them in batches into the model, and the
 * view shows what the filter proxy lets through. m_followTail ties the parts together: while it is
 * set, new rows keep the view at the bottom; otherwise they are counted in m_newCount and
 * announced by a floating button. Clearing goes through the logger, whose signal comes back to
 * trim both the pending list and the model. Copying takes the filtered rows, while saving copies
 * the log file.
 */
#include "pages/settings/logsdialog.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "i18n/i18n.h"
#include "logger/notifier.h"
#include "pages/settings/logdelegate.h"
#include "pages/settings/logfilterproxy.h"
#include "pages/settings/logmodel.h"
#include "platform/platform.h"
#include "theme/icons.h"
#include "theme/typography.h"
#include "xui/toast.h"

namespace xui {

namespace {

// About thirty flushes a second; whatever was logged in between enters the model as one batch.
constexpr int kFlushIntervalMs = 33;
constexpr int kSearchDelayMs = 120;
// With a scroll maximum of 1000, a position of 996 still counts as the bottom and 995 does not.
constexpr int kFollowSlackPx = 4;
constexpr int kPillBottomGap = 14;
constexpr int kLogsDialogToastMs = 3000;
constexpr int kMinimumWidth = 720;
constexpr int kMinimumHeight = 460;
constexpr int kInitialWidth = 960;
constexpr int kInitialHeight = 640;
constexpr int kRevealDelayMs = 140;
// One mebibyte for each read of an export, so a large log is never held in memory whole.
constexpr qint64 kCopyChunk = 1 << 20;
constexpr int kSearchWidth = 240;
constexpr int kSearchMinimumWidth = 140;

const QColor kTitleBarColour(40, 44, 52);
const QColor kBackground(0x21, 0x25, 0x2B);
const QString kObjectName = QStringLiteral("LogsDialog");

// Joins all rules first and fills in the colours with a single arg call, so that a marker means
// the same colour in every rule: %1 is the background, %2 the header and footer lines, %4 the
// text. A new colour needs the next number and one more argument.
QString viewerStyleSheet()
{
    static const QString rules[] = {
        QStringLiteral("QWidget#LogsDialog { background:%1; }"),
        QStringLiteral("#LogsHeader { background:%1; border-bottom:1px solid %2; }"),
        QStringLiteral("#LogsFooter { background:%1; border-top:1px solid %2; }"),
        QStringLiteral("QListView#LogList { background:%1; border:none; outline:0; }"),
        QStringLiteral("QLineEdit#LogSearch {  background:%3; color:%4; border:1px solid %5;  border-radius:8px; "
                       "padding:5px 8px;  selection-background-color:#2C5C9E; selection-color:#FFFFFF;}"),
        QStringLiteral("QLineEdit#LogSearch:focus { border:1px solid %6; }"),
        QStringLiteral("#LogsFooter QPushButton {  background:transparent; color:#B8BAC0;  border:1px solid "
                       "transparent; border-radius:8px; padding:6px 14px;}"),
        QStringLiteral("#LogsFooter QPushButton:hover { background:rgba(255,255,255,0.06); color:%4; }"),
        QStringLiteral("#LogsFooter QPushButton:pressed { background:rgba(255,255,255,0.10); }"),
        QStringLiteral("#LogPill {  background:rgba(48,48,60,0.98); color:%4;  border:1px solid %6; "
                       "border-radius:15px; padding:6px 16px;}"),
        QStringLiteral("#LogPill:hover { background:rgba(60,60,74,0.98); }"),
        QStringLiteral("QScrollBar:vertical {  background:%1; width:12px; margin:0; border:none;}"),
        QStringLiteral("QScrollBar::handle:vertical {  background:#3A3A45; min-height:36px; border-radius:5px; "
                       "margin:3px;}"),
        QStringLiteral("QScrollBar::handle:vertical:hover { background:#484854; }"),
        QStringLiteral("QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height:0; width:0; "
                       "background:none; border:none;}"),
        QStringLiteral("QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:%1; }"),
    };
    QString sheet;
    for (const QString &rule : rules)
        sheet += rule;
    return sheet.arg(QStringLiteral("#21252B"), QStringLiteral("#2E2E38"), QStringLiteral("#141417"),
                     QStringLiteral("#E6E6EA"), QStringLiteral("#26262B"), QStringLiteral("#3A3A42"));
}

// Padded to five characters, unknown levels included, so that the columns of copied lines stay
// aligned.
QString fiveLetterLevel(int level)
{
    switch (level) {
    case 0: return QStringLiteral("DEBUG");
    case 1: return QStringLiteral("INFO ");
    case 2: return QStringLiteral("WARN ");
    case 3: return QStringLiteral("ERROR");
    default: return QStringLiteral("?????");
    }
}

// One question shared by all dialogs, created at the first call. While it is unset, saveLogs opens
// the ordinary file dialog.
LogsDialog::SaveFileQuestion &saveFileQuestion()
{
    static LogsDialog::SaveFileQuestion question;
    return question;
}

// Whether both paths name one file (the same inode, through links too).
bool sameFile(const QString &a, const QString &b)
{
    struct stat sa {};
    struct stat sb {};
    // A path that cannot be examined, such as a target that does not exist yet, counts as a
    // different file.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // Inode numbers are unique only within one device, so both values have to match.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The search field: 240 px wide where the header has room, narrower rather
// than pushing into the level buttons in a small window.
class SearchField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Only the preferred width is replaced; the height stays that of a normal line edit. The
    // layout may shrink the field down to kSearchMinimumWidth.
    QSize sizeHint() const override { return {kSearchWidth, QLineEdit::sizeHint().height()}; }
};

} // namespace

// Records handed over by the logging threads, taken by the GUI thread at each
// flush. Bounded: above the capacity the oldest go, as they would leave the
// model anyway.
struct LogsDialog::Pending {
    mutable QMutex mutex;
    QList<logger::Entry> entries;
    // The longest the list has ever been; taking the records does not reset it.
    int peak = 0;
    qint64 dropped = 0; // records pushed out unseen by a full list

    void push(const logger::Entry &entry)
    {
        QMutexLocker lock(&mutex);
        // One record leaves before the new one enters, so the list never grows beyond
        // kPendingCapacity.
        if (entries.size() >= kPendingCapacity) {
            entries.removeFirst();
            ++dropped;
        }
        entries.append(entry);
        peak = std::max(peak, int(entries.size()));
    }
    // Taken by the GUI thread at each flush, which does not wait for the list: a
    // logging thread that lost its processor inside push() would hold it up for
    // as long as the machine keeps that thread waiting. The next flush takes
    // what this one left.
    QList<logger::Entry> take()
    {
        // The exchange hands the records out and leaves an empty list behind, so the lock covers
        // only the swap and not the slower insertion into the model. An empty result means either
        // no records or a busy lock, and flushPending treats both alike.
        const std::unique_lock<QMutex> lock(mutex, std::try_to_lock);
        return lock.owns_lock() ? std::exchange(entries, {}) : QList<logger::Entry>();
    }
    // Drops the records a clear removed; the ones logged after it stay.
    void dropBefore(quint64 sequence)
    {
        QMutexLocker lock(&mutex);
        // The boundary itself stays: with sequence 100, record 99 goes and record 100 is kept.
        entries.removeIf([sequence](const logger::Entry &entry) { return entry.sequence < sequence; });
    }
};

// Becomes null by itself when the dialog is destroyed, which is how showInstance knows that it has
// to create a new one.
QPointer<LogsDialog> LogsDialog::instance;

// The order matters: buildList hands the proxy and the delegate to the view, so they exist first,
// and connectParts needs every widget and timer. No records are read here; that waits for the
// first showEvent.
LogsDialog::LogsDialog(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_pending(std::make_shared<Pending>())
{
    setUpWindow();

    m_model = new LogModel(this);
    m_proxy = new LogFilterProxy(this);
    m_proxy->setObjectName(QStringLiteral("LogFilter"));
    m_proxy->setSourceModel(m_model);
    m_delegate = new LogDelegate(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildList(), 1);
    layout->addWidget(buildFooter());

    buildNewLogsPill();
    buildTimers();
    connectParts();

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// The window itself: its dark palette and title bar, its style sheet and size.
void LogsDialog::setUpWindow()
{
    // The style sheet selects the window by this name, and showInstance uses it to tell a viewer
    // from the application's other windows.
    setObjectName(kObjectName);
    setAttribute(Qt::WA_StyledBackground);
    QPalette pal = palette();
    // Set for all three groups, so that the background stays the same when the window loses focus
    // or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, kBackground);
        pal.setColor(group, QPalette::Base, kBackground);
    }
    setPalette(pal);
    setAutoFillBackground(true);
    platform::setTitleBarColor(this, kTitleBarColour);
    setStyleSheet(viewerStyleSheet());
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kInitialWidth, kInitialHeight);
}

// The title, the search field and the four level filters.
QWidget *LogsDialog::buildHeader()
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("LogsHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setFixedHeight(58);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(18, 0, 16, 0);
    headerLayout->setSpacing(10);
    m_titleLabel = new QLabel(header);
    m_titleLabel->setFont(typography::bold16());
    m_titleLabel->setStyleSheet(QStringLiteral("color:#E8E8EC;"));
    headerLayout->addWidget(m_titleLabel);
    headerLayout->addStretch(1);

    m_searchEdit = new SearchField(header);
    m_searchEdit->setObjectName(QStringLiteral("LogSearch"));
    m_searchEdit->setFont(typography::body());
    m_searchEdit->setMinimumWidth(kSearchMinimumWidth);
    m_searchEdit->setMaximumWidth(kSearchWidth);
    m_searchEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_searchEdit->setClearButtonEnabled(false);
    const QColor iconColour(0x6B, 0x70, 0x79);
    m_searchEdit->addAction(QIcon(icons::pixmap(QStringLiteral(":/icons/search.svg"), iconColour, QSize(16, 16))),
                            QLineEdit::LeadingPosition);
    m_clearSearchAction =
        m_searchEdit->addAction(QIcon(icons::pixmap(QStringLiteral(":/icons/search-x.svg"), iconColour, QSize(16, 16))),
                                QLineEdit::TrailingPosition);
    m_clearSearchAction->setObjectName(QStringLiteral("LogClearSearch"));
    // Hidden while the field is empty; the textChanged handler shows it as soon as there is text.
    m_clearSearchAction->setVisible(false);
    headerLayout->addWidget(m_searchEdit);
    headerLayout->addSpacing(4);

    auto *levelRow = new QHBoxLayout;
    levelRow->setContentsMargins(0, 0, 0, 0);
    levelRow->setSpacing(6);
    // m_levelButtons and m_buttonLevels run in parallel: button i stands for level
    // m_buttonLevels[i]. The signal is connected after makeLevelButton has checked the button, so
    // the initial state triggers no filtering.
    for (size_t i = 0; i < m_levelButtons.size(); ++i) {
        m_levelButtons[i] = makeLevelButton(this, m_buttonLevels[i]);
        levelRow->addWidget(m_levelButtons[i]);
        connect(m_levelButtons[i], &QPushButton::toggled, this, [this] { applyLevelFilter(); });
    }
    headerLayout->addLayout(levelRow);
    return header;
}

// Sets up the view on the proxy, not on the model, so the row numbers of the view and its
// selection are filtered rows.
QWidget *LogsDialog::buildList()
{
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("LogList"));
    m_listView->setModel(m_proxy);
    m_listView->setItemDelegate(m_delegate);
    // Lets the view measure one row for all of them, which keeps thousands of rows cheap. It holds
    // because LogDelegate::sizeHint gives every row the same height; rows of varying height would
    // need this turned off.
    m_listView->setUniformItemSizes(true);
    // Makes the scroll bar count in pixels, the unit that kFollowSlackPx is compared in.
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, mouse moves arrive only while a button is held, and the delegate's hover
    // fill depends on them.
    m_listView->setMouseTracking(true);
    m_listView->viewport()->setMouseTracking(true);
    // The viewport's resizes are seen in eventFilter, which moves the floating button and keeps
    // the last row in view.
    m_listView->viewport()->installEventFilter(this);
    return m_listView;
}

// Clear, copy, copy all and save on the left, close on the right.
QWidget *LogsDialog::buildFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("LogsFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(54);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(16, 0, 16, 0);
    footerLayout->setSpacing(8);
    const auto footerButton = [footer](const char *name) {
        auto *button = new QPushButton(footer);
        button->setObjectName(QLatin1String(name));
        button->setCursor(Qt::PointingHandCursor);
        // A click leaves the keyboard focus where it was, for example in the search field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(typography::bodySmallStrong());
        return button;
    };
    m_clearButton = footerButton("LogClearButton");
    m_copyButton = footerButton("LogCopyButton");
    m_copyAllButton = footerButton("LogCopyAllButton");
    m_saveButton = footerButton("LogSaveButton");
    m_closeButton = footerButton("LogCloseButton");
    footerLayout->addWidget(m_clearButton);
    footerLayout->addWidget(m_copyButton);
    footerLayout->addWidget(m_copyAllButton);
    footerLayout->addWidget(m_saveButton);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_closeButton);
    return footer;
}

// Floats over the list while new records arrive below a scrolled-up view.
void LogsDialog::buildNewLogsPill()
{
    // A child of the dialog that belongs to no layout, so positionNewLogsPill has to place it
    // whenever its text or the list's size changes.
    m_newLogsPill = new QPushButton(this);
    m_newLogsPill->setObjectName(QStringLiteral("LogPill"));
    m_newLogsPill->setCursor(Qt::PointingHandCursor);
    m_newLogsPill->setFocusPolicy(Qt::NoFocus);
    m_newLogsPill->setFont(typography::bodySmallStrong());
    m_newLogsPill->setIcon(
        QIcon(icons::pixmap(QStringLiteral(":/icons/chevron-down.svg"), QColor(0xE6, 0xE6, 0xEA), QSize(16, 16))));
    m_newLogsPill->setIconSize(QSize(16, 16));
    m_newLogsPill->hide();
}

// Neither timer starts here: the flush timer starts with the first showEvent, the search timer
// with each edit of the search text.
void LogsDialog::buildTimers()
{
    m_flushTimer = new QTimer(this);
    m_flushTimer->setObjectName(QStringLiteral("LogsFlushTimer"));
    m_flushTimer->setInterval(kFlushIntervalMs);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("LogsSearchTimer"));
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
}

void LogsDialog::connectParts()
{
    connect(m_newLogsPill, &QPushButton::clicked, this, [this] {
        // Following is switched on before the scrolling, and the count starts again from zero for
        // the next time the view is scrolled up.
        m_followTail = true;
        m_newCount = 0;
        hideNewLogsPill();
        m_listView->scrollToBottom();
    });
    connect(m_flushTimer, &QTimer::timeout, this, [this] { flushPending(); });
    connect(m_searchTimer, &QTimer::timeout, this, [this] { applySearch(); });
    // Every edit restarts the single-shot timer, so the rows are filtered once, 120 ms after the
    // last keystroke, and not for each letter. The clear icon reacts at once.
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clearSearchAction->setVisible(!text.isEmpty());
        m_searchTimer->start();
    });
    connect(m_clearSearchAction, &QAction::triggered, this, [this] { m_searchEdit->clear(); });
    // Fires for the user's scrolling and for scrollToBottom alike, so following is always judged
    // from the position, whatever caused the move.
    connect(m_listView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateFollowFromScroll(); });
    connect(m_model, &LogModel::countsChanged, this, [this] { updateLevelButtons(); });
    // Clears only the logger. The rows of this window go when the logger's cleared signal reaches
    // onLoggerCleared, so a clear from elsewhere takes the same path.
    connect(m_clearButton, &QPushButton::clicked, this, [] { logger::clear(); });
    connect(m_copyButton, &QPushButton::clicked, this, [this] { copySelection(); });
    connect(m_copyAllButton, &QPushButton::clicked, this, [this] { copyAll(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveLogs(); });
    connect(m_closeButton, &QPushButton::clicked, this, [this] { close(); });
    // Queued, also when the Clear button clears on this thread: records that
    // were handed over before the clear are all in m_pending or the model by
    // the time this runs, so none of them comes back after it; records logged
    // after the clear are told apart by their sequence numbers and stay.
    connect(
        logger::Notifier::instance(), &logger::Notifier::cleared, this, [this] { onLoggerCleared(); },
        Qt::QueuedConnection);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works wherever the focus is inside this window, also in the search field.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { close(); });
}

LogsDialog::~LogsDialog() = default;

LogsDialog *LogsDialog::current()
{
    return instance.data();
}

// A question that tests as false brings the ordinary file dialog back.
void LogsDialog::setSaveFileQuestion(SaveFileQuestion question)
{
    saveFileQuestion() = std::move(question);
}

// Locked because logging threads may be changing the list at the same moment; the two readers
// below lock for the same reason.
int LogsDialog::pendingCount() const
{
    QMutexLocker lock(&m_pending->mutex);
    return int(m_pending->entries.size());
}

int LogsDialog::pendingPeak() const
{
    QMutexLocker lock(&m_pending->mutex);
    return m_pending->peak;
}

qint64 LogsDialog::droppedCount() const
{
    QMutexLocker lock(&m_pending->mutex);
    return m_pending->dropped;
}

// Translated words for the buttons. Copied lines use fiveLetterLevel instead, so their text does
// not depend on the language.
QString LogsDialog::levelName(int level)
{
    switch (level) {
    case 0: return tr("Debug");
    case 1: return tr("Info");
    case 2: return tr("Warning");
    case 3: return tr("Error");
    default: return {};
    }
}

// Builds lines such as "12:03:04.005  WARN   tag       message", with the tag padded to eight
// characters; a longer tag is not cut. All four parts go in with one arg call, so a "%1" inside a
// message stays as it is.
QString LogsDialog::formatLine(const logger::Entry &entry)
{
    return QStringLiteral("%1  %2  %3  %4")
        .arg(entry.timestamp.toString(QStringLiteral("HH:mm:ss.zzz")), fiveLetterLevel(entry.level),
             logger::categoryTag(entry.category).leftJustified(8, QLatin1Char(' ')), entry.message);
}

// Starts checked, which agrees with the proxy's initial mask of all levels.
QPushButton *LogsDialog::makeLevelButton(QWidget *parent, int level)
{
    auto *button = new QPushButton(parent);
    button->setCheckable(true);
    button->setChecked(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(typography::bodySmallStrong());
    const QColor c = LogDelegate::levelColour(level);
    // The level's colour is used whole for the text and as separate channels for the translucent
    // fill and border: level 1, #4DA3FF, gives rgba(77,163,255,0.16). An unchecked button falls
    // back to grey.
    button->setStyleSheet(
        QStringLiteral("QPushButton {  background: transparent;  color: %1;  border: 1px solid %2;  border-radius: "
                       "13px;  padding: 4px 11px;}"
                       "QPushButton:hover { background: rgba(255,255,255,0.05); }"
                       "QPushButton:checked {  background: rgba(%3,%4,%5,0.16);  color: %6;  border: 1px solid "
                       "rgba(%3,%4,%5,0.42);}")
            .arg(QStringLiteral("#6B7079"), QStringLiteral("#26262B"), QString::number(c.red()),
                 QString::number(c.green()), QString::number(c.blue()), c.name()));
    return button;
}

// Sets every fixed text again, once from the constructor and then at each change of language. The
// floating button's text is made anew each time it is shown.
void LogsDialog::retranslate()
{
    setWindowTitle(tr("Application Logs"));
    m_titleLabel->setText(tr("Application Logs"));
    m_searchEdit->setPlaceholderText(tr("Search logs"));
    m_clearButton->setText(tr("Clear"));
    m_copyButton->setText(tr("Copy"));
    m_copyAllButton->setText(tr("Copy all"));
    m_saveButton->setText(tr("Save"));
    m_closeButton->setText(tr("Close"));
    const QFontMetrics metrics(typography::bodySmallStrong());
    // Reserves room for the name and a three-digit count, so that the buttons do not shift while a
    // count grows from 1 to 999. It is a minimum only, so a longer count can still widen the
    // button.
    for (size_t i = 0; i < m_levelButtons.size(); ++i)
        m_levelButtons[i]->setMinimumWidth(
            metrics.horizontalAdvance(levelName(m_buttonLevels[i]) + QStringLiteral("  888")) + 28);
    updateLevelButtons();
}

// The numbers come from the model and not from the proxy, so a level that is switched off or
// narrowed by a search still shows how many records are held.
void LogsDialog::updateLevelButtons()
{
    for (size_t i = 0; i < m_levelButtons.size(); ++i)
        m_levelButtons[i]->setText(QStringLiteral("%1  %2").arg(levelName(m_buttonLevels[i]),
                                                                QString::number(m_model->countFor(m_buttonLevels[i]))));
}

// Builds the mask from the checked buttons: with only levels 2 and 3 on it is 4 | 8 = 12. With
// none checked it is 0, which hides every row.
void LogsDialog::applyLevelFilter()
{
    int mask = 0;
    for (size_t i = 0; i < m_levelButtons.size(); ++i) {
        if (m_levelButtons[i]->isChecked())
            mask |= 1 << m_buttonLevels[i];
    }
    m_proxy->setLevelMask(mask);
    scrollToBottomIfFollowing();
}

void LogsDialog::applySearch()
{
    m_proxy->setSearchText(m_searchEdit->text());
    scrollToBottomIfFollowing();
}

// Runs from the event loop, after the current change is finished and the view has been told of it.
// The flag is read only then, so scrolling up in the meantime is respected, and the call is
// dropped if the dialog is gone.
void LogsDialog::scrollToBottomIfFollowing()
{
    QTimer::singleShot(0, this, [this] {
        if (m_followTail)
            m_listView->scrollToBottom();
    });
}

// The only way from the pending list into the model during normal running; it works on the GUI
// thread, as the model and the view require.
void LogsDialog::flushPending()
{
    QList<logger::Entry> batch = m_pending->take();
    if (batch.isEmpty())
        return;
    // Measured on the proxy so that hidden records are not announced: if 4 records of a batch of
    // 10 pass the filter below the model's capacity, 200 rows become 204 and added is 4.
    const int before = m_proxy->rowCount();
    m_model->appendEntries(batch);
    const int added = m_proxy->rowCount() - before;
    if (added > 0 && !m_followTail) {
        m_newCount += added;
        showNewLogsPill();
    } else if (m_followTail) {
        // Scrolled even when nothing visible was added, as the batch may have pushed old rows out
        // at the top.
        m_listView->scrollToBottom();
        m_newCount = 0;
        hideNewLogsPill();
    }
}

// Turns following on at the bottom and off anywhere else, so scrolling up is enough to hold the
// view still and scrolling back down resumes it.
void LogsDialog::updateFollowFromScroll()
{
    const QScrollBar *bar = m_listView->verticalScrollBar();
    m_followTail = bar->value() >= bar->maximum() - kFollowSlackPx;
    if (m_followTail) {
        m_newCount = 0;
        hideNewLogsPill();
    }
}

void LogsDialog::onLoggerCleared()
{
    // Queued: other threads may have logged after the clear by now, and their
    // records are waiting or already shown. Only what the clear removed goes.
    const quint64 boundary = logger::clearedBefore();
    // The waiting records are trimmed before the model, so the next flush cannot bring back what
    // the clear removed.
    m_pending->dropBefore(boundary);
    // Copied out by value first, because the pointers from entryAt end with the model's clear
    // below.
    QList<logger::Entry> kept;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const logger::Entry *entry = m_model->entryAt(row);
        if (entry && entry->sequence >= boundary)
            kept.append(*entry);
    }
    m_model->clear();
    // Goes through the normal append, which rebuilds the level counts; with nothing kept it
    // returns at once.
    m_model->appendEntries(kept);
    m_newCount = 0;
    // The list is short or empty now, so the view starts again at its end.
    m_followTail = true;
    hideNewLogsPill();
}

// The text is set before the placing, since the button's size follows from it, and raise puts the
// button above the list.
void LogsDialog::showNewLogsPill()
{
    // %n is replaced by the count, and a loaded translation picks the plural form that fits it.
    const QString text = tr("%n new logs", nullptr, m_newCount);
    // Untranslated, the source text would say "1 new logs".
    m_newLogsPill->setText(text == QLatin1String("1 new logs") ? QStringLiteral("1 new log") : text);
    positionNewLogsPill();
    m_newLogsPill->show();
    m_newLogsPill->raise();
}

void LogsDialog::hideNewLogsPill()
{
    m_newLogsPill->hide();
}

void LogsDialog::positionNewLogsPill()
{
    if (!m_newLogsPill || !m_listView)
        return;
    // Fits the button to its current text first, as both the centring and the bottom gap use its
    // size. With a list at x 0, 960 wide, and a button 160 wide, it lands at x 400.
    m_newLogsPill->adjustSize();
    const QRect list = m_listView->geometry();
    const int bottom = list.y() + list.height() - 1;
    m_newLogsPill->move(list.x() + (list.width() - m_newLogsPill->width()) / 2,
                        bottom - m_newLogsPill->height() - kPillBottomGap);
}

bool LogsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (m_listView && watched == m_listView->viewport() && event->type() == QEvent::Resize) {
        positionNewLogsPill();
        // Following, the newest row stays at the bottom edge of a resized list.
        scrollToBottomIfFollowing();
    }
    // The event is only watched and goes on to the viewport, which still needs it for its own
    // layout.
    return QWidget::eventFilter(watched, event);
}

void LogsDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    positionNewLogsPill();
}

void LogsDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::setTitleBarColor(this, kTitleBarColour);
    // A window can be shown many times, for example after being hidden. Without this guard each
    // show would replace the rows with a new snapshot and add another connection, so that every
    // record would be pushed twice.
    if (!m_loaded) {
        m_loaded = true;
        m_model->setEntries(logger::entries());
        // Straight into the shared list on the logging thread: one small lock,
        // no event per record, and never more than the list's capacity waiting
        // however busy this thread is. The list outlives a call in flight.
        connect(
            logger::Notifier::instance(), &logger::Notifier::entryAdded, this,
            [pending = m_pending](const logger::Entry &entry) { pending->push(entry); }, Qt::DirectConnection);
        m_flushTimer->start();
        updateLevelButtons();
        // m_followTail decides whether the snapshot opens at its newest record.
        scrollToBottomIfFollowing();
    }
    positionNewLogsPill();
}

void LogsDialog::copyToClipboard(const QString &text)
{
    // Nothing to copy leaves the clipboard as it was and shows no message.
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    Toast::showMessage(this, tr("Copied to clipboard"), Toast::Success, kLogsDialogToastMs);
}

// Returns false and leaves out untouched when nothing is selected, which copySelection takes as a
// request for all visible rows.
bool LogsDialog::selectedText(QString &out) const
{
    const QItemSelectionModel *selection = m_listView->selectionModel();
    if (!selection || !selection->hasSelection())
        return false;
    QModelIndexList indexes = selection->selectedIndexes();
    // The selection lists its indexes in the order of its ranges, not of the rows. Sorting brings
    // the lines back into log order, even if row 9 was clicked before row 3.
    std::sort(indexes.begin(), indexes.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    lines.reserve(indexes.size());
    for (const QModelIndex &index : std::as_const(indexes))
        lines.append(formatLine(LogDelegate::entryAt(index)));
    out = lines.join(QLatin1Char('\n'));
    return !lines.isEmpty();
}

// Walks the proxy, so records hidden by level or search are left out.
QString LogsDialog::visibleText() const
{
    QStringList lines;
    const int rows = m_proxy->rowCount();
    lines.reserve(rows);
    for (int row = 0; row < rows; ++row)
        lines.append(formatLine(LogDelegate::entryAt(m_proxy->index(row, 0))));
    return lines.join(QLatin1Char('\n'));
}

void LogsDialog::copySelection()
{
    // Copy without a selection does the same as Copy all.
    QString text;
    if (!selectedText(text))
        text = visibleText();
    copyToClipboard(text);
}

void LogsDialog::copyAll()
{
    copyToClipboard(visibleText());
}

// Returns true only when the whole copy is in place; otherwise the reason goes into error, which
// may be null.
bool LogsDialog::exportLogFile(const QString &source, const QString &target, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Replacing the live log file would leave the logger writing into a file
    // that no longer has a name.
    if (sameFile(source, target))
        return fail(QStringLiteral("the target is the log file itself"));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    // Written beside the target and renamed over it only once complete, so a
    // failed copy leaves an existing file as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    // The copy holds what the log holds (the account's e-mail, provider hosts):
    // it gets the log's own mode, readable by its owner only, not the mode of a
    // new file or of the file it replaces.
    if (!out.setPermissions(in.permissions()))
        return fail(out.errorString());
    // The mode is already set before the first byte is written. Each return from this loop skips
    // commit, so the temporary file is discarded and the target is not touched.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        // An empty read alone is not a failure; only together with an error state does it end the
        // export.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return fail(in.errorString());
        // A short write, as on a full disk, counts as a failure.
        if (out.write(chunk) != chunk.size())
            return fail(out.errorString());
    }
    // Completing the file and renaming it can fail too, so success is reported only after this.
    if (!out.commit())
        return fail(out.errorString());
    return true;
}

void LogsDialog::saveLogs()
{
    // Asks the logger to flush before its file is copied. The export takes that file, so the level
    // buttons and the search have no effect on it.
    logger::flush();
    const QString source = logger::logFilePath();
    if (source.isEmpty())
        return;
    const QString name = QStringLiteral("ombrixplayer-%1.log")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The desktop is offered first, the documents folder when the platform names no desktop.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString caption = tr("Save Logs");
    const QString initial = QDir(folder).filePath(name);
    const QString filter = tr("Log files (*.log);;Text files (*.txt);;All files (*)");
    const QString chosen = saveFileQuestion() ? saveFileQuestion()(this, caption, initial, filter)
                                              : QFileDialog::getSaveFileName(this, caption, initial, filter);
    // An empty choice means the dialog was cancelled, which is neither logged nor reported.
    if (chosen.isEmpty())
        return;
    QString error;
    if (exportLogFile(source, chosen, &error)) {
        qCInfo(logger::lcApp).noquote() << QStringLiteral("Logs · exported · \"%1\"").arg(chosen);
    } else {
        // The reason goes into the log line, and the person who pressed Save
        // learns that nothing was saved: a silent failure would pass for success.
        qCWarning(logger::lcApp).noquote()
            << QStringLiteral("Logs · export failed · \"%1\" error=\"%2\"").arg(chosen, error);
        Toast::showMessage(this, tr("The logs could not be saved."), Toast::Error, kLogsDialogToastMs);
    }
}

// Opens the one viewer, or brings the existing one back to the front. The host window is used only
// to size and place a new viewer; it does not become its parent.
void LogsDialog::showInstance()
{
    QWidget *host = QApplication::activeWindow();
    // When no window is active, or the viewer itself is, the first other visible top-level window
    // serves as host.
    if (!host || host->objectName() == kObjectName) {
        host = nullptr;
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *widget : tops) {
            if (widget->isWindow() && widget->isVisible() && widget->objectName() != kObjectName) {
                host = widget;
                break;
            }
        }
    }
    if (instance) {
        // Also restores a minimised viewer, which raise alone would not do.
        instance->showNormal();
        instance->raise();
        instance->activateWindow();
        return;
    }
    auto *viewer = new LogsDialog(nullptr);
    // Closing destroys the dialog, which empties instance; the next call then builds a fresh
    // viewer with a new snapshot.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    instance = viewer;
    if (host) {
        const QRect g = host->frameGeometry();
        // Nine tenths of the host, centred on it: a host of 1200 by 800 gives 1080 by 720, moved
        // in by 60 and 40. A host 700 wide would give 630, so the minimum of 720 applies. Without
        // a host the size from setUpWindow stays.
        const int w = std::max(kMinimumWidth, int(std::lround(g.width() * 0.9)));
        const int h = std::max(kMinimumHeight, int(std::lround(g.height() * 0.9)));
        viewer->resize(w, h);
        viewer->move(g.x() + (g.width() - w) / 2, g.y() + (g.height() - h) / 2);
    }
    platform::allowForegroundActivation();
    // Only for the moment of opening; the timer below takes it back after kRevealDelayMs.
    platform::setStayOnTop(viewer, true);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    platform::setTitleBarColor(viewer, kTitleBarColour);
    // The viewer is the timer's context, so closing it within the delay cancels the call and the
    // captured pointer is never used after its deletion.
    QTimer::singleShot(kRevealDelayMs, viewer, [viewer] {
        platform::setTitleBarColor(viewer, kTitleBarColour);
        platform::flushCompositor();
        platform::setStayOnTop(viewer, false);
        platform::forceForeground(viewer);
    });
}

} // namespace xui
