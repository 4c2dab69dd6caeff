// The log viewer over the real logger: the snapshot on first show, batches
// from eight logging threads, counts and filters, following and the new-logs
// pill, copying, saving through the file question, clearing while threads
// log, the single instance and its placement, and the window as it looks.

#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "logfixture.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "pages/settings/logfilterproxy.h"
#include "pages/settings/logmodel.h"
#include "pages/settings/logsdialog.h"
#include "support/eventdrain.h"
#include "support/grabwriter.h"
#include "support/localhttpserver.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/named.h"
#include "support/waitbounds.h"
#include "xui/animations.h"
#include "xui/toast.h"

using testsupport::named;

using logtest::entry;
using xui::LogModel;
using xui::LogsDialog;

namespace {

// Upper bound, in milliseconds, for waits on other threads, the flush timer or the network. The
// QTRY macros poll and return as soon as the condition holds, so a long bound costs time only when
// a test fails.
const int kWaitMs = testsupport::workWaitMs();

// Drops whatever reaches it. initTestCase() installs it before logger::init().
void silentHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

// Runs the function on count threads at once (each given its index) and waits for all.
void onThreads(int count, const std::function<void(int)> &work)
{
    // The list owns the threads until the last loop deletes them.
    QList<QThread *> threads;
    // The function is captured by reference, which holds because onThreads() waits for every
    // thread before it returns. The index is captured by value, since i changes with each turn of
    // the loop.
    for (int i = 0; i < count; ++i)
        threads.append(QThread::create([&work, i] { work(i); }));
    // Starting begins only when all the threads exist, so their runs overlap more than if each
    // were created and started in turn.
    for (QThread *thread : threads)
        thread->start();
    // A QThread must not be destroyed while it runs, hence wait() before delete. When this loop
    // ends, every logging call made by the work has returned, and the GUI thread has handled no
    // event in the meantime.
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
}

// Maps the numeric levels of the log records to Qt's severities: 0 debug, 1 info, 2 warning,
// anything else critical. Each level also uses a category of its own. noquote() keeps the text
// free of quotation marks, without which the prefix searches in modelMessages() would find
// nothing.
void logAt(int level, const QString &message)
{
    switch (level) {
    case 0: qCDebug(logger::lcPlayer).noquote() << message; break;
    case 1: qCInfo(logger::lcNetwork).noquote() << message; break;
    case 2: qCWarning(logger::lcEpg).noquote() << message; break;
    default: qCCritical(logger::lcDatabase).noquote() << message; break;
    }
}

// Reads the source model and not the proxy behind the list, so rows hidden by the level buttons or
// the search are included. Row order is kept, and an empty prefix takes every row.
QStringList modelMessages(const LogModel *model, const QString &prefix = {})
{
    QStringList messages;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString message = model->index(row, 0).data().toString();
        if (message.startsWith(prefix))
            messages.append(message);
    }
    return messages;
}

// The totals the model keeps itself, indexed by level from 0 (debug) to 3 (error). Compare them
// with logsdialogCountedRows() to see whether they still agree with the rows.
QList<int> logsdialogCountsOf(const LogModel *model)
{
    return {model->countFor(0), model->countFor(1), model->countFor(2), model->countFor(3)};
}

// Counts the levels afresh from the rows, in the same order as logsdialogCountsOf(). The range
// check keeps a level outside 0 to 3 from indexing past the four counters.
QList<int> logsdialogCountedRows(const LogModel *model)
{
    QList<int> counts(4, 0);
    for (int row = 0; row < model->rowCount(); ++row) {
        const int level = model->index(row, 0).data(LogModel::LevelRole).toInt();
        if (level >= 0 && level < 4)
            ++counts[level];
    }
    return counts;
}

// Also true when all rows fit without scrolling, because value and maximum are then equal. A test
// that needs the view to be away from the bottom must first log enough rows.
bool atBottom(const LogsDialog &dialog)
{
    const QScrollBar *bar = named<QListView>(&dialog, "LogList")->verticalScrollBar();
    return bar->value() == bar->maximum();
}

// A file that cannot be opened gives an empty array, just like an empty file, so a comparison with
// real content fails in the calling test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks return from this helper only: a failure marks the test as failed, but the calling
// function goes on with its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Counts the toasts below the host at any depth. A dismissed toast can still exist as a child
// object, so it is left out by its state.
int toastsOn(QWidget *host)
{
    int count = 0;
    for (auto *toast : host->findChildren<xui::Toast *>())
        count += toast->isDismissed() ? 0 : 1;
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a matching _data slot exists. The
// tests share the logger, the clipboard, the single viewer instance and the save question, all of
// which belong to the whole process. cleanup() therefore resets all of these but the clipboard
// after every run, and tests that read the clipboard first put something there. Most tests get
// their viewer from showDialog() or showFixedDialog() and steer its flush timer to decide when
// waiting records become rows.
class TestLogsDialog : public QObject {
    Q_OBJECT
    testsupport::TestEnvironment m_env;
    // Owns the viewer made by showDialog() until cleanup() or the next showDialog(). Declared
    // after m_env, so it is destroyed before the environment.
    std::unique_ptr<LogsDialog> m_dialog;

    // A shown viewer that took the logger's ring as it is now.
    LogsDialog *showDialog()
    {
        m_dialog = std::make_unique<LogsDialog>();
        m_dialog->show();
        // QVERIFY expands to a bare return, which does not fit a function that returns a pointer.
        // A window that never appears is reported as null instead, and each caller checks that
        // with QVERIFY(dialog).
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            return nullptr;
        return m_dialog.get();
    }

    // A shown viewer holding only these records, with nothing more arriving.
    LogsDialog *showFixedDialog(const QList<logger::Entry> &records)
    {
        LogsDialog *dialog = showDialog();
        if (!dialog)
            return nullptr;
        // Stopped before the rows are replaced, so that no tick can add waiting records behind the
        // fixed ones. Tests that use this viewer rely on exact row numbers and counts.
        named<QTimer>(dialog, "LogsFlushTimer")->stop();
        dialog->model()->setEntries(records);
        return dialog;
    }

private slots:
    void initTestCase()
    {
        // With instant animations the tests can check visibility and geometry right after a click
        // instead of catching a state halfway.
        xui::setAnimationsInstant(true);
        // Thousands of records go through the logger here; keep them off the terminal.
        qInstallMessageHandler(silentHandler);
        logger::init();
        // save() works on the real log file, so a logger without one is no basis for the tests. A
        // failure in initTestCase() makes Qt Test skip all of them.
        QVERIFY(!logger::logFilePath().isEmpty());
        QVERIFY(QFile::exists(logger::logFilePath()));
    }

    // Runs after every test and every data row, failed ones included, so the next one starts
    // without a viewer, without records and with no save question set.
    void cleanup()
    {
        m_dialog.reset();
        // showInstance() creates a viewer that m_dialog does not own. Deleting null does nothing,
        // so this also fits the tests that never called it.
        delete LogsDialog::current();
        // The question set in save() refers to local variables of that test and must not outlive
        // it.
        LogsDialog::setSaveFileQuestion({});
        // Cleared after the viewers are gone, because the next viewer fills itself from the
        // logger's ring on its first show.
        logger::clear();
        // One pass of the event loop delivers what is still posted before the next test begins.
        QTest::qWait(0);
    }

    // Runs once, after the last cleanup(), which still needs the logger.
    void cleanupTestCase() { logger::shutdown(); }

    // The expected lines fix the column layout: the time with milliseconds, the level padded to
    // five characters and the category to eight, with two spaces after each. "INFO" is thus
    // followed by three spaces and "UI" by eight, while "playlists" appears as the eight letters
    // PLAYLIST.
    void formatLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("line");
        QTest::newRow("debug") << 0 << QStringLiteral("network")
                               << QStringLiteral("09:26:53.589  DEBUG  NETWORK   a message");
        QTest::newRow("info") << 1 << QStringLiteral("ui")
                              << QStringLiteral("09:26:53.589  INFO   UI        a message");
        QTest::newRow("warning") << 2 << QStringLiteral("playlists")
                                 << QStringLiteral("09:26:53.589  WARN   PLAYLIST  a message");
        QTest::newRow("error, unknown category")
            << 3 << QStringLiteral("qt.network") << QStringLiteral("09:26:53.589  ERROR  SYSTEM    a message");
        // Five question marks fill the level column, so the columns after it still line up for a
        // level outside 0 to 3.
        QTest::newRow("unknown level") << 7 << QStringLiteral("database")
                                       << QStringLiteral("09:26:53.589  ?????  DATABASE  a message");
    }

    void formatLine()
    {
        // No time is passed to entry(), so the 09:26:53.589 in the expected lines is its default.
        // Changing that default breaks every row here.
        QFETCH(int, level);
        QFETCH(QString, category);
        QFETCH(QString, line);
        QCOMPARE(LogsDialog::formatLine(entry(level, QStringLiteral("a message"), category)), line);
    }

    // The first show takes the logger's ring: of 6,000 records the newest 5,000.
    void snapshotOnFirstShow()
    {
        // The numbers in the messages tell later which records were kept. The exact checks below
        // need these to be the last records logged before the show.
        for (int i = 0; i < 6000; ++i)
            qCInfo(logger::lcApp).noquote() << QStringLiteral("snapshot %1").arg(i);
        LogsDialog dialog;
        QCOMPARE(dialog.model()->rowCount(), 0); // nothing before the first show
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.model()->rowCount(), LogModel::kCapacity);
        // Records 0 to 5999 were logged and 5,000 fit, so 0 to 999 are gone: row 0 holds number
        // 1000 and row 4999 holds number 5999.
        QCOMPARE(dialog.model()->index(0, 0).data().toString(), QStringLiteral("snapshot 1000"));
        QCOMPARE(dialog.model()->index(4999, 0).data().toString(), QStringLiteral("snapshot 5999"));
        // The buttons run from the most severe level to the least, against the level numbers:
        // button 0 is Error (level 3), button 1 Warning, button 2 Info and button 3 Debug (level
        // 0).
        QCOMPARE(dialog.levelButton(2)->text(), QStringLiteral("Info  5000"));
        QTRY_VERIFY_WITH_TIMEOUT(atBottom(dialog), testsupport::workWaitMs());
    }

    // Eight threads log while the viewer follows: every record arrives, in
    // batches of the flush timer, each thread's in order, with right counts.
    void eightThreadsWhileFollowing()
    {
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        // Both spies are attached before the first burst record, so that flushes and insertions
        // are counted over the same stretch of time.
        QSignalSpy ticks(named<QTimer>(dialog, "LogsFlushTimer"), &QTimer::timeout);
        QSignalSpy insertions(dialog->model(), &LogModel::rowsInserted);
        // Eight threads with 500 records each make 4,000, which stays below the model's 5,000
        // rows. None of the burst is pushed out, and every single message can be checked.
        constexpr int kPerThread = 500;
        onThreads(8, [](int thread) {
            for (int n = 0; n < kPerThread; ++n)
                logAt((thread + n) % 4, QStringLiteral("burst t%1 n%2").arg(thread).arg(n));
        });
        QTRY_COMPARE_WITH_TIMEOUT(modelMessages(dialog->model(), QStringLiteral("burst")).size(), 8 * kPerThread,
                                  kWaitMs);
        // The peak covers the whole burst, whereas the current number of waiting records would
        // have shrunk again by now.
        QVERIFY(dialog->pendingPeak() <= LogsDialog::kPendingCapacity);
        // One insertion per flush at most.
        QVERIFY(insertions.count() <= ticks.count());
        // Without a lower bound, the comparison with the ticks would also hold if nothing had been
        // inserted at all.
        QVERIFY(insertions.count() >= 1);

        const QStringList burst = modelMessages(dialog->model(), QStringLiteral("burst"));
        // The order between threads is open, only the order within one thread is fixed. So the
        // rows are split by thread before they are compared.
        for (int thread = 0; thread < 8; ++thread) {
            // The blank at the end closes the number: "t1 " would not match a thread 10 if there
            // were more threads.
            const QString prefix = QStringLiteral("burst t%1 ").arg(thread);
            QStringList own;
            for (const QString &message : burst)
                if (message.startsWith(prefix))
                    own.append(message);
            // Checked before the loop below, which reads own.at(n) for every n up to kPerThread
            // and needs that many entries.
            QCOMPARE(own.size(), kPerThread);
            for (int n = 0; n < kPerThread; ++n)
                QCOMPARE(own.at(n), prefix + QStringLiteral("n%1").arg(n));
        }
        QCOMPARE(logsdialogCountsOf(dialog->model()), logsdialogCountedRows(dialog->model()));
        // Each thread logs 500 consecutive numbers and so every level 125 times; eight threads
        // make 1,000 errors. The bound is a minimum, since records from elsewhere may be counted
        // too.
        QVERIFY(dialog->model()->countFor(3) >= 1000);
        // The button's position is not its level, so both the name and the count are looked up
        // through buttonLevel().
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dialog->levelButton(i)->text(), QStringLiteral("%1  %2")
                                                         .arg(LogsDialog::levelName(dialog->buttonLevel(i)))
                                                         .arg(dialog->model()->countFor(dialog->buttonLevel(i))));
        QVERIFY(dialog->followTail());
        QTRY_VERIFY_WITH_TIMEOUT(atBottom(*dialog), testsupport::workWaitMs());
        QVERIFY(!named<QPushButton>(dialog, "LogPill")->isVisible());
    }

    // Scrolled up, new visible rows count up on the pill; rows the filter hides
    // do not; the pill leads back to the bottom.
    void newLogsPill()
    {
        // Enough rows to make the list scroll. If they all fitted, scroll position 0 would also be
        // the bottom and the viewer would have no reason to stop following.
        for (int i = 0; i < 200; ++i)
            qCInfo(logger::lcApp).noquote() << QStringLiteral("filler %1").arg(i);
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(atBottom(*dialog), testsupport::workWaitMs());
        // Debug rows hidden (the fourth button is the debug level).
        QCOMPARE(dialog->buttonLevel(3), 0);
        dialog->levelButton(3)->click();
        // Moving the scroll bar away from the bottom is what ends following, here as it would be
        // by hand.
        named<QListView>(dialog, "LogList")->verticalScrollBar()->setValue(0);
        QVERIFY(!dialog->followTail());

        onThreads(1, [](int) {
            for (int i = 0; i < 12; ++i)
                qCWarning(logger::lcEpg).noquote() << QStringLiteral("late %1").arg(i);
            // Logged last on purpose: records of one thread keep their order, so once these five
            // are in the model, the twelve before them are there too.
            for (int i = 0; i < 5; ++i)
                qCDebug(logger::lcEpg).noquote() << QStringLiteral("hidden %1").arg(i);
        });
        QTRY_COMPARE_WITH_TIMEOUT(modelMessages(dialog->model(), QStringLiteral("hidden")).size(), 5, kWaitMs);
        // Seventeen rows arrived, but the five debug rows are hidden by the filter and do not
        // count.
        QCOMPARE(dialog->newCount(), 12);
        QVERIFY(named<QPushButton>(dialog, "LogPill")->isVisible());
        QCOMPARE(named<QPushButton>(dialog, "LogPill")->text(), QStringLiteral("12 new logs"));
        // New rows must not move the view while the user reads further up.
        QCOMPARE(named<QListView>(dialog, "LogList")->verticalScrollBar()->value(), 0);
        // Centred over the list, 14 px above its bottom edge.
        const QRect list = named<QListView>(dialog, "LogList")->geometry();
        const QRect pill = named<QPushButton>(dialog, "LogPill")->geometry();
        QCOMPARE(pill.x(), list.x() + (list.width() - pill.width()) / 2);
        // The last pixel row of the list is y + height - 1. With a list at y 100 and 500 high and
        // a pill 30 high, the pill starts at 100 + 500 - 1 - 30 - 14 = 555.
        QCOMPARE(pill.y(), list.y() + list.height() - 1 - pill.height() - 14);
        testsupport::saveGrabs(dialog, QStringLiteral("pill"));

        QTest::mouseClick(named<QPushButton>(dialog, "LogPill"), Qt::LeftButton);
        QVERIFY(dialog->followTail());
        QCOMPARE(dialog->newCount(), 0);
        QVERIFY(!named<QPushButton>(dialog, "LogPill")->isVisible());
        QVERIFY(atBottom(*dialog));

        // Clear with the pill shown: the rows, the counts and the pill go.
        QTRY_COMPARE_WITH_TIMEOUT(dialog->pendingCount(), 0,
                                  testsupport::workWaitMs()); // the theme switches of the grabs logged
        // Everything already logged has to be handled before the view leaves the bottom. A late
        // record would count on the pill and spoil the exact "1 new log" below.
        testsupport::drainEvents();
        named<QListView>(dialog, "LogList")->verticalScrollBar()->setValue(0);
        onThreads(1, [](int) { qCWarning(logger::lcEpg).noquote() << QStringLiteral("once more"); });
        QTRY_VERIFY_WITH_TIMEOUT(named<QPushButton>(dialog, "LogPill")->isVisible(), kWaitMs);
        // A single record takes the singular form.
        QCOMPARE(named<QPushButton>(dialog, "LogPill")->text(), QStringLiteral("1 new log"));
        QTest::mouseClick(named<QPushButton>(dialog, "LogClearButton"), Qt::LeftButton);
        // The viewer learns of the clear through the event queue, so this first check polls. The
        // checks after it can then look directly.
        QTRY_VERIFY(!named<QPushButton>(dialog, "LogPill")->isVisible());
        QCOMPARE(dialog->model()->rowCount(), 0);
        QCOMPARE(logsdialogCountsOf(dialog->model()), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(dialog->levelButton(1)->text(), QStringLiteral("Warning  0"));
        // Clearing also returns the viewer to following, although it had been scrolled up.
        QVERIFY(dialog->followTail());
        QCOMPARE(dialog->newCount(), 0);
    }

    void levelButtonsAndSearch()
    {
        // One record per level, two of them containing "timeout" in different spellings, so that
        // the level mask and the search can be told apart by the number of rows.
        LogsDialog *dialog =
            showFixedDialog({entry(3, QStringLiteral("database locked")), entry(2, QStringLiteral("request Timeout")),
                             entry(1, QStringLiteral("guide loaded")), entry(0, QStringLiteral("timeout trace"))});
        QVERIFY(dialog);
        QCOMPARE(named<QListView>(dialog, "LogList")->model()->rowCount(), 4);
        // Each click switches one level off, and after four clicks nothing passes the filter.
        for (int i = 0; i < 4; ++i)
            dialog->levelButton(i)->click();
        QCOMPARE(named<xui::LogFilterProxy>(dialog, "LogFilter")->levelMask(), 0);
        QCOMPARE(named<QListView>(dialog, "LogList")->model()->rowCount(), 0);
        // The counts on the buttons describe the model and not the visible rows, so they stay at 1
        // while the list is empty.
        QCOMPARE(dialog->levelButton(0)->text(), QStringLiteral("Error  1"));
        QCOMPARE(dialog->levelButton(3)->text(), QStringLiteral("Debug  1"));
        dialog->levelButton(1)->click();
        dialog->levelButton(3)->click();
        // The mask has one bit per level, 1 << level. Button 1 is Warning (level 2) and button 3
        // is Debug (level 0), which gives 4 | 1 = 5.
        QCOMPARE(named<xui::LogFilterProxy>(dialog, "LogFilter")->levelMask(), (1 << 2) | (1 << 0));

        // The search follows the last key after a pause, not every key.
        QTest::keyClicks(named<QLineEdit>(dialog, "LogSearch"), QStringLiteral("TIME"));
        QVERIFY(named<QTimer>(dialog, "LogsSearchTimer")->isActive());
        QVERIFY(named<QAction>(dialog, "LogClearSearch")->isVisible());
        // Still empty right after typing: the filter takes the text only when the search timer
        // fires.
        QCOMPARE(named<xui::LogFilterProxy>(dialog, "LogFilter")->searchText(), QString());
        QTRY_COMPARE(named<xui::LogFilterProxy>(dialog, "LogFilter")->searchText(), QStringLiteral("TIME"));
        // Case does not matter: "TIME" finds both "request Timeout" and "timeout trace", the two
        // levels that are switched on.
        QCOMPARE(named<QListView>(dialog, "LogList")->model()->rowCount(), 2);

        named<QAction>(dialog, "LogClearSearch")->trigger();
        QCOMPARE(named<QLineEdit>(dialog, "LogSearch")->text(), QString());
        QVERIFY(!named<QAction>(dialog, "LogClearSearch")->isVisible());
        QTRY_COMPARE(named<xui::LogFilterProxy>(dialog, "LogFilter")->searchText(), QString());
        // Two rows again, now without a search: the error and info rows are still hidden by their
        // buttons, not by the text.
        QCOMPARE(named<QListView>(dialog, "LogList")->model()->rowCount(), 2);
    }

    // Copy takes the selected rows in row order, else every row the filter
    // lets through, as does Copy all; nothing to copy changes nothing.
    void copying()
    {
        QList<logger::Entry> records;
        // Levels repeat as 0, 1, 2, 3, so rows 3 and 7 are the errors. Each message holds its row
        // number, which makes the order of the copied lines visible.
        for (int i = 0; i < 10; ++i)
            records.append(entry(i % 4, QStringLiteral("row %1").arg(i), QStringLiteral("network")));
        LogsDialog *dialog = showFixedDialog(records);
        QVERIFY(dialog);
        QItemSelectionModel *selection = named<QListView>(dialog, "LogList")->selectionModel();
        // Selected out of order, so the copy can only match if it is sorted by row. No level is
        // hidden yet, so proxy rows and record numbers are the same.
        for (int row : {7, 2, 5})
            selection->select(named<xui::LogFilterProxy>(dialog, "LogFilter")->index(row, 0),
                              QItemSelectionModel::Select);
        QTest::mouseClick(named<QPushButton>(dialog, "LogCopyButton"), Qt::LeftButton);
        QStringList expected;
        for (int row : {2, 5, 7})
            expected.append(LogsDialog::formatLine(records.at(row)));
        QCOMPARE(QGuiApplication::clipboard()->text(), expected.join(QLatin1Char('\n')));
        QCOMPARE(toastsOn(dialog), 1);

        // A selection would take precedence over the visible rows when Copy is pressed.
        selection->clearSelection();
        dialog->levelButton(0)->click(); // errors hidden: rows 3 and 7
        QTest::mouseClick(named<QPushButton>(dialog, "LogCopyButton"), Qt::LeftButton);
        const QString copy = QGuiApplication::clipboard()->text();
        QTest::mouseClick(named<QPushButton>(dialog, "LogCopyAllButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), copy);
        // Ten records less the two hidden errors leave eight lines. Splitting at line breaks
        // counts records because each message here is a single line.
        QCOMPARE(copy.split(QLatin1Char('\n')).size(), 8);
        QVERIFY(!copy.contains(QStringLiteral("row 3")));
        QVERIFY(copy.endsWith(QStringLiteral("row 9")));

        // Button 0 is already off, so these three clicks hide the remaining levels and leave
        // nothing to copy.
        for (int i = 1; i < 4; ++i)
            dialog->levelButton(i)->click();
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        // Toasts from the earlier copies may still be showing, so the check compares with this
        // number and not with zero.
        const int toasts = toastsOn(dialog);
        QTest::mouseClick(named<QPushButton>(dialog, "LogCopyAllButton"), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(dialog, "LogCopyButton"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        QCOMPARE(toastsOn(dialog), toasts);
    }

    // The export writes a complete new file and only then replaces the target;
    // it never touches the live log file.
    void exportLogFile_data()
    {
        // The setup text steers exportLogFile(), which looks at its beginning and its end: "old,
        // missing source" both creates an older target and takes the source away. In failing rows
        // an empty targetAfter means that the target's content is not compared.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("targetAfter"); // empty: the source's bytes
        QTest::newRow("new file") << QStringLiteral("none") << true << QByteArray();
        QTest::newRow("over an older file") << QStringLiteral("old") << true << QByteArray();
        QTest::newRow("missing source keeps the older file")
            << QStringLiteral("old, missing source") << false << QByteArrayLiteral("old export");
        QTest::newRow("the source itself") << QStringLiteral("same") << false << QByteArray();
        QTest::newRow("a link to the source") << QStringLiteral("symlink") << false << QByteArray();
        QTest::newRow("a hard link to the source") << QStringLiteral("hardlink") << false << QByteArray();
        QTest::newRow("missing folder") << QStringLiteral("no folder") << false << QByteArray();
    }

    void exportLogFile()
    {
        QFETCH(QString, setup);
        QFETCH(bool, ok);
        QFETCH(QByteArray, targetAfter);
        QTemporaryDir dir;
        QString source = dir.filePath(QStringLiteral("app.log"));
        // The text is 18 bytes long and repeated 50,000 times, which with the three bytes in front
        // makes 900,003 bytes. The comparison below asks for every one of them unchanged.
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF", 3) + QByteArray("line one\nline two\n").repeated(50000);
        writeFile(source, bytes);
        // The log is its owner's only; an older export may be readable by anyone.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(source, ownerOnly));
        QString target = dir.filePath(QStringLiteral("export.log"));
        if (setup.startsWith(QLatin1String("old"))) {
            writeFile(target, QByteArrayLiteral("old export"));
            // The older export is made readable for group and others, so that the permission check
            // below can tell whether the new file takes over the old one's rights.
            QVERIFY(QFile::setPermissions(target, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        // Only the path changes: app.log stays in the folder, but the export is told to read a
        // file that does not exist.
        if (setup.endsWith(QLatin1String("missing source")))
            source = dir.filePath(QStringLiteral("gone.log"));
        // The same file under another spelling. Comparing the two path strings would not notice
        // it.
        if (setup == QLatin1String("same"))
            target = dir.path() + QStringLiteral("/./app.log");
        if (setup == QLatin1String("symlink"))
            QVERIFY(QFile::link(source, target));
        // QFile::link() makes a symbolic link, so the hard link comes from the system call.
        // Neither of its two names points to the other, and resolving links does not show that
        // they are one file.
        if (setup == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()), 0);
        if (setup == QLatin1String("no folder"))
            target = dir.filePath(QStringLiteral("missing/export.log"));

        QString error;
        QCOMPARE(LogsDialog::exportLogFile(source, target, &error), ok);
        // The error text must be set on failure and stay empty on success.
        QCOMPARE(error.isEmpty(), ok);
        // In the rows with the source itself or a link to it, the target is not compared here; the
        // check of the source's bytes below covers them.
        if (ok || !targetAfter.isEmpty())
            QCOMPARE(readFile(target), targetAfter.isEmpty() ? bytes : targetAfter);
        const QFileDevice::Permissions others =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        // QFile::permissions() also reports rights of the current user as separate flags. The mask
        // keeps owner, group and others only, so the result must be exactly read and write for the
        // owner.
        if (ok)
            QCOMPARE(QFile::permissions(target) & (ownerOnly | others), ownerOnly);
        // In the missing source case the variable names a file that was never created, so there is
        // nothing to read back.
        if (!setup.endsWith(QLatin1String("missing source")))
            QCOMPARE(readFile(source), bytes);
        // No temporary file left behind.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : left)
            QVERIFY2(name == QLatin1String("app.log") || name == QLatin1String("export.log"), qPrintable(name));
    }

    // Save proposes a dated name on the desktop, writes a byte copy of the log
    // file over an existing one, writes nothing when cancelled, and refuses
    // the live log file.
    void save()
    {
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        // A marker to look for in the exported copy.
        qCInfo(logger::lcApp).noquote() << QStringLiteral("before the export");
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("saved.log"));
        writeFile(target, QByteArrayLiteral("older"));
        QString answer;
        QStringList asked;
        // The question replaces the file dialog and records what it was asked. An empty answer
        // stands for Cancel. A parent other than this viewer also gets an empty answer, so the
        // save expected further down would then not take place.
        LogsDialog::setSaveFileQuestion(
            [&](QWidget *parent, const QString &caption, const QString &initial, const QString &filter) {
                asked = {caption, initial, filter};
                return parent == dialog ? answer : QString();
            });

        // First round: cancelled, so the older file has to stay as it is.
        answer.clear();
        QTest::mouseClick(named<QPushButton>(dialog, "LogSaveButton"), Qt::LeftButton);
        QCOMPARE(readFile(target), QByteArrayLiteral("older"));
        QCOMPARE(asked.value(0), QStringLiteral("Save Logs"));
        QCOMPARE(asked.value(2), QStringLiteral("Log files (*.log);;Text files (*.txt);;All files (*)"));
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // The desktop path is escaped because it may contain characters with a meaning in a
        // regular expression. After the name come eight digits, a dash and six digits.
        QVERIFY(QRegularExpression(
                    QStringLiteral("^%1/ombrixplayer-\\d{8}-\\d{6}\\.log$").arg(QRegularExpression::escape(desktop)))
                    .match(asked.value(1))
                    .hasMatch());

        answer = target;
        QTest::mouseClick(named<QPushButton>(dialog, "LogSaveButton"), Qt::LeftButton);
        const QByteArray saved = readFile(target);
        QVERIFY(saved.contains("before the export"));
        logger::flush();
        // A prefix and not an equal file: the export logs a record of its own afterwards, so the
        // live log has already grown beyond the copy.
        QVERIFY(readFile(logger::logFilePath()).startsWith(saved));
        QVERIFY(
            logger::entries().constLast().message.startsWith(QStringLiteral("Logs · exported · \"%1\"").arg(target)));

        answer = logger::logFilePath();
        // Read before the click, so that a truncated or replaced log would show. The refusal is
        // itself logged, hence startsWith() again in the next check.
        const QByteArray live = readFile(logger::logFilePath());
        QTest::mouseClick(named<QPushButton>(dialog, "LogSaveButton"), Qt::LeftButton);
        QVERIFY(readFile(logger::logFilePath()).startsWith(live));
        QVERIFY(logger::entries().constLast().message.startsWith(
            QStringLiteral("Logs · export failed · \"%1\"").arg(logger::logFilePath())));
        QVERIFY(logger::entries().constLast().message.contains(QStringLiteral(" error=\"")));
        // Level 2 is a warning: the refused export is logged below error level, although the toast
        // is of the error kind.
        QCOMPARE(logger::entries().constLast().level, 2);
        // The person who pressed Save learns that nothing was saved.
        const QList<xui::Toast *> shown = dialog->findChildren<xui::Toast *>();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.constFirst()->text(), QStringLiteral("The logs could not be saved."));
        QCOMPARE(shown.constFirst()->kind(), xui::Toast::Error);
        // The logger still writes into the file that has the name.
        qCInfo(logger::lcApp).noquote() << QStringLiteral("after the refusal");
        // Flushed before reading, so that the record just logged is in the file and not only on
        // its way there.
        logger::flush();
        QVERIFY(readFile(logger::logFilePath()).contains("after the refusal"));
    }

    // Clear while other threads log: the rows go, records handed over before
    // the clear never come back, and the counts stay true to the rows.
    void clearWhileThreadsLog()
    {
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        // Handed over and waiting, not yet in the model.
        named<QTimer>(dialog, "LogsFlushTimer")->stop();
        // The timer is stopped, so these records can only pile up: eight threads with 100 each
        // make exactly 800 waiting and none in the model.
        onThreads(8, [](int thread) {
            for (int n = 0; n < 100; ++n)
                logAt(n % 4, QStringLiteral("before t%1 n%2").arg(thread).arg(n));
        });
        QCOMPARE(dialog->pendingCount(), 800);
        named<QTimer>(dialog, "LogsFlushTimer")->start();

        // Shared, not on this stack: QThread::wait orders through a lock of Qt's that
        // ThreadSanitizer cannot see, and a later test reuses this stack.
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        QList<QThread *> loggers;
        for (int thread = 0; thread < 8; ++thread) {
            // The lambda copies the shared pointer, so every thread keeps the flag alive for
            // itself. The loop has no limit of its own and ends only when the flag is set.
            loggers.append(QThread::create([stop, thread] {
                for (int n = 0; !stop->load(); ++n)
                    logAt(n % 4, QStringLiteral("during t%1 n%2").arg(thread).arg(n));
            }));
            loggers.constLast()->start();
        }
        // Pressed while 800 old records wait and eight threads go on logging, the situation in
        // which an old record could slip in after the clear.
        QTest::mouseClick(named<QPushButton>(dialog, "LogClearButton"), Qt::LeftButton);
        // Rows from the running threads must appear, which shows that the viewer goes on receiving
        // after a clear.
        QTRY_VERIFY_WITH_TIMEOUT(modelMessages(dialog->model(), QStringLiteral("during")).size() > 100, kWaitMs);
        // The threads are stopped and joined before the final checks, as the number of waiting
        // records can settle at zero only when none are added.
        stop->store(true);
        for (QThread *thread : loggers) {
            thread->wait();
            delete thread;
        }
        testsupport::drainEvents();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->pendingCount(), 0, kWaitMs);
        QVERIFY(modelMessages(dialog->model(), QStringLiteral("before")).isEmpty());
        // Clearing removes rows and resets counts while more records arrive. Counting the rows
        // afresh shows any drift between the two.
        QCOMPARE(logsdialogCountsOf(dialog->model()), logsdialogCountedRows(dialog->model()));
        QVERIFY(dialog->pendingPeak() <= LogsDialog::kPendingCapacity);
    }

    // Records other threads log after a Clear, before the viewer has handled it
    // (it learns of the clear through the event queue), stay: once the queue has
    // drained, the rows are exactly the logger's records.
    void recordsLoggedAfterClearStay_data()
    {
        QTest::addColumn<bool>("shownBeforeClear"); // earlier records already rows, or still waiting
        QTest::newRow("waiting") << false;
        QTest::newRow("shown") << true;
    }

    void recordsLoggedAfterClearStay()
    {
        QFETCH(bool, shownBeforeClear);
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        onThreads(4, [](int thread) {
            for (int n = 0; n < 50; ++n)
                logAt(n % 4, QStringLiteral("before t%1 n%2").arg(thread).arg(n));
        });
        // Without this wait the records are certain to be still waiting: onThreads() blocked the
        // GUI thread, so no tick was handled, and the timer is stopped on the next line.
        if (shownBeforeClear)
            QTRY_VERIFY_WITH_TIMEOUT(modelMessages(dialog->model(), QStringLiteral("before")).size() == 200, kWaitMs);
        // From here until the restart below no flush can run, so records from before and after the
        // clear are held back together and the viewer has to tell them apart.
        named<QTimer>(dialog, "LogsFlushTimer")->stop();
        QTest::mouseClick(named<QPushButton>(dialog, "LogClearButton"), Qt::LeftButton);
        onThreads(4, [](int thread) {
            for (int n = 0; n < 50; ++n)
                logAt(n % 4, QStringLiteral("after t%1 n%2").arg(thread).arg(n));
        });
        // Delivers the queued notice of the clear while both groups are still held back. Only then
        // does the timer run again.
        testsupport::drainEvents();
        named<QTimer>(dialog, "LogsFlushTimer")->start();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->pendingCount(), 0, kWaitMs);

        QStringList logged;
        for (const logger::Entry &entry : logger::entries())
            logged.append(entry.message);
        QStringList rows = modelMessages(dialog->model());
        // Sorted because only the content matters here, not the order between threads. Duplicates
        // stay in both lists, so a record that is lost or shown twice makes them differ.
        logged.sort();
        rows.sort();
        QCOMPARE(rows, logged);
        // Comparing the two lists would also succeed if both had lost the same records. Four
        // threads with 50 records each must give 200.
        QCOMPARE(modelMessages(dialog->model(), QStringLiteral("after")).size(), 200);
        QCOMPARE(logsdialogCountsOf(dialog->model()), logsdialogCountedRows(dialog->model()));
    }

    // A busy GUI thread cannot make the waiting records grow past the model's size.
    void waitingRecordsAreCapped()
    {
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        named<QTimer>(dialog, "LogsFlushTimer")->stop();
        // Eight threads with 1,500 records each make 12,000, far more than the 5,000 rows of the
        // model, while the stopped timer lets none of them through.
        onThreads(8, [](int thread) {
            for (int n = 0; n < 1500; ++n)
                qCInfo(logger::lcApp).noquote() << QStringLiteral("flood t%1 n%2").arg(thread).arg(n);
        });
        QCOMPARE(dialog->pendingCount(), LogsDialog::kPendingCapacity);
        named<QTimer>(dialog, "LogsFlushTimer")->start();
        QTRY_COMPARE_WITH_TIMEOUT(dialog->pendingCount(), 0, kWaitMs);
        QCOMPARE(dialog->model()->rowCount(), LogModel::kCapacity);
        // The newest of them all arrived.
        const QStringList flood = modelMessages(dialog->model(), QStringLiteral("flood"));
        QCOMPARE(flood.size(), LogsDialog::kPendingCapacity);
        // The newest record has to be among the rows, so reaching the limit costs older records
        // and not the one that arrives.
        QVERIFY(flood.contains(logger::entries().constLast().message));
    }

    // A request with credentials goes through the network layer; none of its
    // rows shows them.
    void credentialsAreMasked()
    {
        LogsDialog *dialog = showDialog();
        QVERIFY(dialog);
        testsupport::LocalHttpServer server;
        // The password is put into the address twice, as a query parameter here and in the user
        // part below, since each place has to be masked.
        QUrl url = server.url(QStringLiteral("/player_api.php?username=alice&password=s3cretPass&action=x"));
        url.setUserInfo(QStringLiteral("alice:s3cretPass"));
        net::RequestOptions options;
        options.label = "api";
        auto future = net::HttpClient::instance()->fetch(url, options);
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), kWaitMs);
        // The request is expected to fail. Its failure record can reach the model after the future
        // has finished, as it first waits for a flush.
        QTRY_VERIFY_WITH_TIMEOUT(modelMessages(dialog->model(), QStringLiteral("request failed")).size() >= 1, kWaitMs);
        const QStringList rows = modelMessages(dialog->model(), QStringLiteral("request"));
        QVERIFY(rows.size() >= 2);
        for (const QString &row : rows)
            QVERIFY2(!row.contains(QStringLiteral("s3cretPass")), qPrintable(row));
        // Shows that the parameter was logged in masked form. Without it, the checks above would
        // also pass for rows that left the address out.
        QVERIFY(rows.join(QLatin1Char('\n')).contains(QStringLiteral("password=***")));
        // The copied text is a second way out of the viewer and must be free of the password as
        // well.
        QTest::mouseClick(named<QPushButton>(dialog, "LogCopyAllButton"), Qt::LeftButton);
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("s3cretPass")));
    }

    void showInstancePlacement_data()
    {
        QTest::addColumn<QSize>("host");
        // A default QSize is invalid, which the test takes as the sign to create no host window.
        QTest::newRow("no host") << QSize();
        QTest::newRow("large host") << QSize(1200, 800);
        // Nine tenths would be about 630 x 360, below the minimum, so 720 x 460 is expected here.
        QTest::newRow("small host") << QSize(700, 400);
        QTest::newRow("odd sizes") << QSize(1003, 753);
    }

    void showInstancePlacement()
    {
        QFETCH(QSize, host);
        // The size expected when there is no host to measure against.
        QSize viewer(960, 640);
        std::unique_ptr<QWidget> window;
        if (host.isValid()) {
            window = std::make_unique<QWidget>();
            window->resize(host);
            window->move(100, 80);
            window->show();
            // showInstance() takes no parent, so the host has to be the active window before the
            // call.
            QApplication::setActiveWindow(window.get());
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            // Nine tenths of the host's frame, rounded, never below the minimum.
            const QSize frame = window->frameGeometry().size();
            // Without a window frame, the host of 1003 x 753 gives 902.7 and 677.7, rounded to 903
            // x 678.
            viewer = QSize(qMax(720, qRound(frame.width() * 0.9)), qMax(460, qRound(frame.height() * 0.9)));
        }
        QVERIFY(!LogsDialog::current());
        LogsDialog::showInstance();
        // A QPointer turns null when its object is deleted, which the end of this test uses to see
        // that closing also deletes.
        QPointer<LogsDialog> shown = LogsDialog::current();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->objectName(), QStringLiteral("LogsDialog"));
        QCOMPARE(shown->windowTitle(), QStringLiteral("Application Logs"));
        QCOMPARE(shown->size(), viewer);
        if (window) {
            // Centred on the host's frame with integer division: 1003 - 903 leaves 100, so 50 to
            // the left, and 753 - 678 leaves 75, so 37 above. For a host smaller than the viewer
            // the offset is negative and the viewer sticks out on both sides.
            const QRect g = window->frameGeometry();
            QCOMPARE(shown->pos(),
                     QPoint(g.x() + (g.width() - viewer.width()) / 2, g.y() + (g.height() - viewer.height()) / 2));
        }

        // A second call brings the same viewer back, restored, where it was.
        shown->move(shown->pos() + QPoint(10, 10));
        // Taken after the move, so a second call that centred the viewer anew would be noticed.
        const QRect placed = shown->geometry();
        shown->showMinimized();
        LogsDialog::showInstance();
        QCOMPARE(LogsDialog::current(), shown.data());
        QVERIFY(!shown->isMinimized());
        QCOMPARE(shown->geometry(), placed);

        // Escape closes and deletes it; the next call builds a new one.
        QApplication::setActiveWindow(shown);
        // The key press is sent once the viewer is active, as it would be for a user.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, Qt::Key_Escape);
        // Polled, because the deletion may take place only when control is back in the event loop.
        QTRY_VERIFY(!shown);
        QVERIFY(!LogsDialog::current());
    }

    // A language change renews every text, the level names in the buttons
    // and the buttons' minimum widths.
    void retranslates()
    {
        // One error record makes the numbers on the buttons known: 1 for Error and 0 for Debug.
        LogsDialog *dialog = showFixedDialog({entry(3, QStringLiteral("x"))});
        QVERIFY(dialog);
        // Measured before the translator is installed, as the base for the comparison at the end.
        const int errorWidth = dialog->levelButton(0)->minimumWidth();
        // Puts brackets around each text it translates, so a text that was not renewed stands out
        // by lacking them.
        testsupport::MarkingTranslator translator("xui::LogsDialog");
        translator.install();
        using testsupport::MarkingTranslator;
        QCOMPARE(dialog->windowTitle(), MarkingTranslator::marked(QStringLiteral("Application Logs")));
        QCOMPARE(named<QLineEdit>(dialog, "LogSearch")->placeholderText(),
                 MarkingTranslator::marked(QStringLiteral("Search logs")));
        const QList<QPair<QPushButton *, QString>> buttons = {
            {named<QPushButton>(dialog, "LogClearButton"), QStringLiteral("Clear")},
            {named<QPushButton>(dialog, "LogCopyButton"), QStringLiteral("Copy")},
            {named<QPushButton>(dialog, "LogCopyAllButton"), QStringLiteral("Copy all")},
            {named<QPushButton>(dialog, "LogSaveButton"), QStringLiteral("Save")},
            {named<QPushButton>(dialog, "LogCloseButton"), QStringLiteral("Close")}};
        for (const auto &[button, text] : buttons)
            QCOMPARE(button->text(), MarkingTranslator::marked(text));
        // The count stays outside the brackets: only the level name is translated, and the number
        // is added afterwards.
        QCOMPARE(dialog->levelButton(0)->text(), QStringLiteral("[Error]  1"));
        QCOMPARE(dialog->levelButton(3)->text(), QStringLiteral("[Debug]  0"));
        // The brackets make the name longer, so a minimum width computed afresh has to grow.
        QVERIFY(dialog->levelButton(0)->minimumWidth() > errorWidth);
    }

    void looks()
    {
        // Saves pictures of the viewer in three states. The checks in between only make sure that
        // each state is reached before it is captured.
        QList<logger::Entry> records;
        const QStringList messages = {
            QStringLiteral("starting"),
            QStringLiteral("playlist open id=\"demo\" kind=\"xtream\""),
            QStringLiteral(
                "request method=GET kind=api url=http://panel.example/player_api.php?username=***&password=***"),
            QStringLiteral("guide refresh skipped reason=\"fresh\" age_hours=2"),
            QStringLiteral("request failed kind=epg url=http://panel.example/xmltv.php status=503 duration=812ms"),
            QStringLiteral("database write failed table=\"live_streams\" error=\"disk I/O error\""),
            QStringLiteral("player state=playing title=\"News 24\" and a long tail of text that the row cuts at the "
                           "right edge with an ellipsis so the whole message goes into the tooltip"),
        };
        // This list and the levels below run parallel to the messages: entry k of each belongs to
        // the same record. A new message needs an entry in all three.
        const QStringList categories = {
            QStringLiteral("system"),  QStringLiteral("playlists"), QStringLiteral("network"), QStringLiteral("epg"),
            QStringLiteral("network"), QStringLiteral("database"),  QStringLiteral("player")};
        const QList<int> levels = {1, 1, 0, 0, 2, 3, 1};
        // A fixed start time keeps the time column the same in every run.
        QDateTime time(QDate(2026, 3, 14), QTime(9, 26, 53, 589));
        // The seven samples repeat over 40 rows, 1,373 ms apart. The last row is 39 x 1,373 =
        // 53,547 ms after the first, at 09:27:47.136.
        for (int i = 0; i < 40; ++i) {
            const int k = i % messages.size();
            records.append(entry(levels.at(k), messages.at(k), categories.at(k), time.addMSecs(i * 1373)));
        }
        LogsDialog *dialog = showFixedDialog(records);
        QVERIFY(dialog);
        dialog->resize(1000, 640);
        // Selects the third row from the end, row 37 of 40, so the selected look is in view when
        // the list stands at the bottom.
        named<QListView>(dialog, "LogList")
            ->selectionModel()
            ->select(named<xui::LogFilterProxy>(dialog, "LogFilter")
                         ->index(named<xui::LogFilterProxy>(dialog, "LogFilter")->rowCount() - 3, 0),
                     QItemSelectionModel::Select);
        QTRY_VERIFY_WITH_TIMEOUT(atBottom(*dialog), testsupport::workWaitMs());
        testsupport::saveGrabs(dialog, QStringLiteral("viewer"));
        // With debug hidden, the search for "request" leaves the "request failed" rows only:
        // numbers 4, 11, 18, 25, 32 and 39.
        dialog->levelButton(3)->click();
        QTest::keyClicks(named<QLineEdit>(dialog, "LogSearch"), QStringLiteral("request"));
        QTRY_COMPARE(named<xui::LogFilterProxy>(dialog, "LogFilter")->searchText(), QStringLiteral("request"));
        testsupport::saveGrabs(dialog, QStringLiteral("filtered"));
        // The minimum size that the placement test expects as well.
        dialog->resize(720, 460);
        testsupport::saveGrabs(dialog, QStringLiteral("smallest"));
    }
};

// Provides main() with a QApplication and runs the test class. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestLogsDialog)
#include "tst_logsdialog.moc"
