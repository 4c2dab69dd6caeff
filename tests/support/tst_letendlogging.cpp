#include <atomic>
#include <memory>

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include "util/handoff.h"
#include "util/ownedthread.h"

// A thread let end on its own goes on logging while the tests move from row to
// row and from function to function: its lines must not reach Qt Test, which
// names each message after the row it may be setting up at that moment (a test
// program once crashed so between two rows). Each row fails on such a warning
// reaching Qt Test, and waits for more of them.
class TestLetEndLogging : public QObject {
    Q_OBJECT

    std::shared_ptr<std::atomic<int>> m_lines = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);

private slots:
    void initTestCase()
    {
        util::OwnedThread thread = util::makeOwnedThread(QStringLiteral("chatty"));
        auto *worker = new QObject;
        util::moveToOwnedThread(worker, thread);
        thread->start();
        util::post(worker, [lines = m_lines, stop = m_stop] {
            while (!stop->load()) {
                qDebug("let end, still logging %d", ++*lines);
                qWarning("let end, still warning %d", lines->load());
                QThread::usleep(50);
            }
            QThread::currentThread()->quit();
        });
        util::letEnd(std::move(thread));
        QTRY_VERIFY(m_lines->load() > 0);
    }

    void rowsGoOnWhileItLogs_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 60; ++row)
            QTest::addRow("row %d", row) << row;
    }
    void rowsGoOnWhileItLogs()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^let end, still warning")));
        const int before = m_lines->load();
        QTRY_VERIFY(m_lines->load() > before);
    }
    void functionsGoOnWhileItLogs_data() { rowsGoOnWhileItLogs_data(); }
    void functionsGoOnWhileItLogs() { rowsGoOnWhileItLogs(); }

    void cleanupTestCase()
    {
        m_stop->store(true);
        QTRY_COMPARE(util::endingThreads(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLetEndLogging)
#include "tst_letendlogging.moc"
