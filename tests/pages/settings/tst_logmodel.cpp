// The log viewer's model and filter: the 5,000-record window, the per-level
// counts through insertions and removals, and filtering by level and message.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "logfixture.h"
#include "pages/settings/logfilterproxy.h"
#include "pages/settings/logmodel.h"

using logtest::entry;
using logtest::numbered;
using xui::LogFilterProxy;
using xui::LogModel;

namespace {

// The counts as the model's rows say they should be.
QList<int> countedRows(const LogModel &model)
{
    // Built from LevelRole alone, independently of countFor(), so comparing the two catches a
    // count that drifted from the rows during insertions or removals.
    QList<int> counts(4, 0);
    for (int row = 0; row < model.rowCount(); ++row) {
        const int level = model.index(row, 0).data(LogModel::LevelRole).toInt();
        // A level outside 0 to 3 has no slot in the list, so its row is passed over; indexing with
        // it would run off the list.
        if (level >= 0 && level < 4)
            ++counts[level];
    }
    return counts;
}

// Same shape and order as countedRows(), level 0 first, so the two lists compare directly.
QList<int> countsOf(const LogModel &model)
{
    return {model.countFor(0), model.countFor(1), model.countFor(2), model.countFor(3)};
}

// Reads through the proxy's own indexes, so the result is what a view would list, in the proxy's
// row order.
QStringList shownMessages(const LogFilterProxy &proxy)
{
    QStringList messages;
    for (int row = 0; row < proxy.rowCount(); ++row)
        messages.append(proxy.index(row, 0).data(LogModel::MessageRole).toString());
    return messages;
}

// Counts the rows the filter is asked about, which only a re-filter does for
// rows already in the model.
class CountingFilterProxy : public LogFilterProxy {
public:
    // Mutable because filterAcceptsRow() is const. Tests set it back to 0 just before the step
    // they measure.
    mutable int rowsTested = 0;

protected:
    // Counts the question and leaves the answer to LogFilterProxy, so the filter behaves the same
    // as the one under test.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        ++rowsTested;
        return LogFilterProxy::filterAcceptsRow(sourceRow, sourceParent);
    }
};

} // namespace

class TestLogModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<logger::Entry>("logger::Entry"); }

    void roles()
    {
        LogModel model;
        // Attached before the entries are set, so the tester also checks the reset that
        // setEntries() makes and fails the test on a breach of the model contract.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const logger::Entry record = entry(2, QStringLiteral("request failed"), QStringLiteral("network"));
        model.setEntries({record});
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("request failed"));
        QCOMPARE(index.data(LogModel::MessageRole).toString(), QStringLiteral("request failed"));
        QCOMPARE(index.data(LogModel::LevelRole).toInt(), 2);
        const QVariant whole = index.data(LogModel::EntryRole);
        QCOMPARE(whole.metaType(), QMetaType::fromType<logger::Entry>());
        QCOMPARE(whole.value<logger::Entry>().category, QStringLiteral("network"));
        QCOMPARE(whole.value<logger::Entry>().timestamp, record.timestamp);
        // The model offers no tooltip of its own; the log delegate decides in its helpEvent()
        // whether a row needs one.
        QVERIFY(!index.data(Qt::ToolTipRole).isValid());
        // With one record held, row 1 is past the end and must give an invalid variant.
        QVERIFY(!model.index(1, 0).data(Qt::DisplayRole).isValid());
        // A record has no children: asked with a row as the parent, the list must report 0, or a
        // view could treat it as a tree.
        QCOMPARE(model.rowCount(index), 0);
    }

    // Ranges are the row numbers at the moment of each signal. The whole batch goes in first, even
    // beyond the capacity, and the surplus then leaves from the top. For "two over", 4999 + 3 =
    // 5002 rows, so rows 4999 to 5001 are inserted and rows 0 to 1 removed. For "batch above
    // capacity", 100 + 6000 = 6100 rows, so 1100 go: the 100 held before and the first 1000 of the
    // batch itself.
    void appendInOneInsertionThenOneRemoval_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QList<int>>("inserted"); // first, last
        QTest::addColumn<QList<int>>("removed");  // first, last; empty when none
        QTest::newRow("empty batch") << 10 << 0 << QList<int>{} << QList<int>{};
        QTest::newRow("room left") << 10 << 5 << QList<int>{10, 14} << QList<int>{};
        QTest::newRow("fills exactly") << 4995 << 5 << QList<int>{4995, 4999} << QList<int>{};
        QTest::newRow("two over") << 4999 << 3 << QList<int>{4999, 5001} << QList<int>{0, 1};
        QTest::newRow("full, one more") << 5000 << 1 << QList<int>{5000, 5000} << QList<int>{0, 0};
        QTest::newRow("batch above capacity") << 100 << 6000 << QList<int>{100, 6099} << QList<int>{0, 1099};
    }

    void appendInOneInsertionThenOneRemoval()
    {
        QFETCH(int, held);
        QFETCH(int, batch);
        QFETCH(QList<int>, inserted);
        QFETCH(QList<int>, removed);
        LogModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<logger::Entry> first = numbered(held);
        // Numbering starts at the count already held, so the messages run on without a gap and
        // each one tells its place in arrival order.
        const QList<logger::Entry> second = numbered(batch, QStringLiteral("record"), held);
        // Filled before the spies exist, so the signals of this call are not counted with those of
        // the append.
        model.setEntries(first);

        QSignalSpy insertions(&model, &LogModel::rowsInserted);
        QSignalSpy removals(&model, &LogModel::rowsRemoved);
        QSignalSpy counts(&model, &LogModel::countsChanged);
        QStringList order;
        connect(&model, &LogModel::rowsInserted, this, [&] { order << QStringLiteral("inserted"); });
        connect(&model, &LogModel::rowsRemoved, this, [&] { order << QStringLiteral("removed"); });
        connect(&model, &LogModel::countsChanged, this, [&] { order << QStringLiteral("counts"); });
        model.appendEntries(second);

        // An empty batch must be silent: no insertion, no removal and no countsChanged either.
        if (inserted.isEmpty()) {
            QVERIFY(order.isEmpty());
            return;
        }
        QCOMPARE(insertions.count(), 1);
        // The arguments of rowsInserted and rowsRemoved are parent, first and last, so the range
        // is at positions 1 and 2.
        QCOMPARE(insertions.at(0).at(1).toInt(), inserted.at(0));
        QCOMPARE(insertions.at(0).at(2).toInt(), inserted.at(1));
        QCOMPARE(removals.count(), removed.isEmpty() ? 0 : 1);
        if (!removed.isEmpty()) {
            QCOMPARE(removals.at(0).at(1).toInt(), removed.at(0));
            QCOMPARE(removals.at(0).at(2).toInt(), removed.at(1));
        }
        // One announcement covers both steps and comes after them, so a listener that reads the
        // counts then sees the trimmed model and no state in between.
        QCOMPARE(counts.count(), 1);
        QCOMPARE(order.constLast(), QStringLiteral("counts"));

        const int total = held + batch;
        QCOMPARE(model.rowCount(), qMin(total, LogModel::kCapacity));
        // The newest records stay, in arrival order.
        QCOMPARE(model.index(model.rowCount() - 1, 0).data().toString(), QStringLiteral("record %1").arg(total - 1));
        // The first row is the number of records dropped: with 6100 in total it is "record 1100",
        // and with 5000 or fewer it stays "record 0".
        QCOMPARE(model.index(0, 0).data().toString(),
                 QStringLiteral("record %1").arg(qMax(0, total - LogModel::kCapacity)));
        QCOMPARE(countsOf(model), countedRows(model));
    }

    void setEntriesKeepsTheNewest()
    {
        LogModel model;
        QSignalSpy resets(&model, &LogModel::modelReset);
        QSignalSpy counts(&model, &LogModel::countsChanged);
        // The oldest 1000 are left out within the one reset, so no separate removal is needed and
        // the counts cover just the 5000 kept, 1250 for each level.
        model.setEntries(numbered(6000));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(model.rowCount(), 5000);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("record 1000"));
        QCOMPARE(model.index(4999, 0).data().toString(), QStringLiteral("record 5999"));
        QCOMPARE(countsOf(model), (QList<int>{1250, 1250, 1250, 1250}));
    }

    void clearAlwaysAnnounces()
    {
        LogModel model;
        QSignalSpy counts(&model, &LogModel::countsChanged);
        model.clear();
        QCOMPARE(counts.count(), 1);
        model.setEntries(numbered(7));
        model.clear();
        // One for clearing the empty model, one for setEntries() and one for the second clear.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(countsOf(model), (QList<int>{0, 0, 0, 0}));
    }

    // A record of an unknown level takes a row but no count, and the filter
    // never shows it.
    void unknownLevels()
    {
        LogModel model;
        LogFilterProxy proxy;
        proxy.setSourceModel(&model);
        model.setEntries({entry(5, QStringLiteral("odd")), entry(-1, QStringLiteral("negative")),
                          entry(1, QStringLiteral("plain"))});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(countsOf(model), (QList<int>{0, 1, 0, 0}));
        // Levels outside 0 to 3 are answered with 0, on both sides of the range.
        QCOMPARE(model.countFor(-1), 0);
        QCOMPARE(model.countFor(4), 0);
        QCOMPARE(shownMessages(proxy), QStringList{QStringLiteral("plain")});
    }

    // Bit n of the mask lets level n through: 15 is all four levels, 12 is 4 + 8 and so levels 2
    // and 3, and 4 is level 2 alone. A row must pass both the mask and the search.
    void filter_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{QStringLiteral("trace Timeout"), QStringLiteral("fetching guide"),
                              QStringLiteral("request timeout after 20 s"), QStringLiteral("database error")};
        QTest::newRow("everything") << 15 << QString() << all;
        QTest::newRow("no level") << 0 << QString() << QStringList{};
        QTest::newRow("warnings and errors") << 12 << QString() << QStringList{all.at(2), all.at(3)};
        QTest::newRow("trimmed, any case") << 15 << QStringLiteral("  Timeout ") << QStringList{all.at(0), all.at(2)};
        QTest::newRow("search and level") << 4 << QStringLiteral("timeout") << QStringList{all.at(2)};
        // The category holds the word; only the message is searched.
        QTest::newRow("not the category") << 15 << QStringLiteral("network") << QStringList{};
        QTest::newRow("not the level word") << 15 << QStringLiteral("warn") << QStringList{};
        // Trimming leaves nothing to search for, which matches every message, just like the empty
        // text.
        QTest::newRow("blank search") << 15 << QStringLiteral("   ") << all;
    }

    void filter()
    {
        QFETCH(int, mask);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        LogModel model;
        LogFilterProxy proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEntries({entry(0, QStringLiteral("trace Timeout"), QStringLiteral("network")),
                          entry(1, QStringLiteral("fetching guide"), QStringLiteral("epg")),
                          entry(2, QStringLiteral("request timeout after 20 s"), QStringLiteral("network")),
                          entry(3, QStringLiteral("database error"), QStringLiteral("database"))});
        // Set after the rows are in, so both calls must re-filter rows already shown, with the
        // tester watching the proxy's signals.
        proxy.setLevelMask(mask);
        proxy.setSearchText(search);
        QCOMPARE(shownMessages(proxy), shown);
        QCOMPARE(proxy.searchText(), search.trimmed());
        // The counts do not follow the filter.
        QCOMPARE(countsOf(model), (QList<int>{1, 1, 1, 1}));
    }

    // The trimmed text decides whether anything changed, and case counts as a change although
    // matching ignores it. So "  timeout  " after "timeout" does nothing, while "Timeout"
    // re-filters and ends with the same rows.
    void refiltersOnlyOnRealChange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("refiltered");
        QTest::newRow("same text") << QStringLiteral("timeout") << QStringLiteral("timeout") << false;
        QTest::newRow("other spaces") << QStringLiteral("timeout") << QStringLiteral("  timeout  ") << false;
        QTest::newRow("other case") << QStringLiteral("timeout") << QStringLiteral("Timeout") << true;
        QTest::newRow("other word") << QStringLiteral("timeout") << QStringLiteral("guide") << true;
    }

    void refiltersOnlyOnRealChange()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, refiltered);
        LogModel model;
        CountingFilterProxy proxy;
        proxy.setSourceModel(&model);
        model.setEntries({entry(1, QStringLiteral("timeout")), entry(1, QStringLiteral("guide"))});
        proxy.setSearchText(first);
        // Asking for the row count also makes the proxy build its row mapping, which it does
        // lazily; without a mapping, a later change of the filter would have no rows to test
        // again.
        QCOMPARE(proxy.rowCount(), 1);
        const QStringList shownBefore = shownMessages(proxy);
        proxy.rowsTested = 0;
        const int beforeMask = proxy.levelMask();
        proxy.setSearchText(second);
        // Setting the mask it already has must not re-filter; if it did, the cases that expect no
        // re-filter would fail.
        proxy.setLevelMask(beforeMask);
        // A re-filter asks about every source row again; no re-filter asks about none.
        QCOMPARE(proxy.rowsTested > 0, refiltered);
        if (second.compare(first, Qt::CaseInsensitive) == 0)
            QCOMPARE(shownMessages(proxy), shownBefore);
        QCOMPARE(proxy.searchText(), second.trimmed());
    }

    // The filter lets new rows through as they arrive, and old ones leave it
    // when the model drops them.
    void filterFollowsAppendsAndTrims()
    {
        LogModel model;
        LogFilterProxy proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setLevelMask(1 << 3);
        // Levels repeat 0, 1, 2, 3 with the record number, so the errors are records 3, 7 and so
        // on up to 4995, which makes 1249.
        model.setEntries(numbered(4998));
        QCOMPARE(proxy.rowCount(), 1249);
        // Records 4998 to 5005 bring the total to 5006, so records 0 to 5 are dropped. Record 3
        // leaves the filter and 4999 and 5003 enter it: 1249 - 1 + 2 = 1250, from "record 7" to
        // "record 5003".
        model.appendEntries(numbered(8, QStringLiteral("record"), 4998));
        QCOMPARE(model.rowCount(), 5000);
        QCOMPARE(proxy.rowCount(), 1250);
        QCOMPARE(proxy.index(proxy.rowCount() - 1, 0).data().toString(), QStringLiteral("record 5003"));
        QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("record 7"));
    }
};

// Models and signals need only a core application, so this test runs without a display, unlike the
// delegate's, which paints and opens a view.
QTEST_GUILESS_MAIN(TestLogModel)
#include "tst_logmodel.moc"
