/*
 * Exercises the list model behind the poster grids, feeding it either through a fetch callback
 * that records its calls or with a complete list. A test loads the first batch with setFetcher or
 * setRows, asks for more through canFetchMore and fetchMore as a view would, then compares row
 * counts, recorded offsets and emitted signals. Favourite marks and poster updates are driven from
 * outside the rows, by key and by image URL. Several tests attach Qt's model tester before
 * loading, so wrongly announced inserts or resets fail them too.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "imagecache/service.h"
#include "pages/browser/contentmodel.h"
#include "support/testenvironment.h"

using storage::ContentRow;
using xui::ContentModel;

namespace {

// A negative xtreamId is replaced by 1000 + n, so row 50 gets provider id 1050; the favourite
// tests rely on this to name rows. Rating and added also derive from n: 7 gives 0.7 and
// 1700000000007.
ContentRow rowOf(int n, const QString &type = QStringLiteral("movie"), int xtreamId = -1,
                 const QString &icon = QString())
{
    ContentRow row;
    row.id = n;
    row.type = type;
    row.xtreamId = xtreamId < 0 ? 1000 + n : xtreamId;
    row.name = QStringLiteral("Item %1").arg(n);
    row.iconUrl = icon;
    row.rating = n / 10.0;
    row.added = 1'700'000'000'000LL + n;
    return row;
}

// A source of `total` rows that records every call.
struct Source {
    int total = 0;
    QList<QPair<int, int>> calls;
    int extra = 0;          // rows returned beyond the limit
    int emptyAtOffset = -1; // this offset answers nothing

    // The callback captures this, not a copy, so a test can change extra or emptyAtOffset after
    // setFetcher and the next fetch obeys. The Source must therefore still exist at every fetch.
    ContentModel::Fetcher fetcher()
    {
        return [this](int offset, int limit) {
            // Recorded before the empty answer is chosen, so a request that yields nothing still
            // shows up in calls.
            calls << qMakePair(offset, limit);
            QList<ContentRow> rows;
            if (offset == emptyAtOffset)
                return rows;
            // The extra rows stop at total as well. Offset 40, limit 60 and extra 10 give
            // positions 40 to 109, whose ids are 41 to 110 because ids start at 1.
            for (int i = offset; i < qMin(total, offset + limit + extra); ++i)
                rows << rowOf(i + 1);
            return rows;
        };
    }
};

} // namespace

// The poster grids' model: batches, roles, favourite marks and poster refreshes.
class TestContentModel : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    // The expected counts grow by 40, 60, 70, 80, 90, 100 and 100, and the last batch is cut to
    // what remains: a total of 260 ends with a step of 10 after 250. The 1000 case stops at 540
    // and so leaves rows unloaded.
    void batchesGrowAsTheViewAsks_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("batches"); // rows after setFetcher, then after each fetchMore
        QTest::newRow("250") << 250 << QList<int>{40, 100, 170, 250};
        QTest::newRow("260") << 260 << QList<int>{40, 100, 170, 250, 260};
        QTest::newRow("1000") << 1000 << QList<int>{40, 100, 170, 250, 340, 440, 540};
        QTest::newRow("5") << 5 << QList<int>{5};
        QTest::newRow("0") << 0 << QList<int>{0};
        QTest::newRow("negative") << -5 << QList<int>{0};
    }
    void batchesGrowAsTheViewAsks()
    {
        QFETCH(int, total);
        QFETCH(QList<int>, batches);
        Source source;
        // Only the source is clamped. The model receives the raw -5 below and has to report a
        // total of 0 itself.
        source.total = qMax(total, 0);
        ContentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFetcher(source.fetcher(), total);
        QCOMPARE(model.rowCount(), batches.first());
        QCOMPARE(model.total(), qMax(total, 0));
        // With nothing to load, setFetcher must not call the source even once.
        if (total <= 0)
            QVERIFY(source.calls.isEmpty());
        for (int i = 1; i < batches.size(); ++i) {
            QVERIFY(model.canFetchMore(QModelIndex()));
            model.fetchMore(QModelIndex());
            QCOMPARE(model.rowCount(), batches.at(i));
        }
        // Once everything is loaded, a further fetchMore must be a no-op that leaves the source
        // alone. The 1000 case skips this because rows are still outstanding.
        if (model.total() == model.rowCount()) {
            QVERIFY(!model.canFetchMore(QModelIndex()));
            const int calls = int(source.calls.size());
            model.fetchMore(QModelIndex());
            QCOMPARE(source.calls.size(), calls);
        }
        // Every call asked for the rows after the loaded ones, never past the total.
        int loaded = 0;
        // Summing the limits works because this source returns exactly what was asked. For 250 the
        // calls are (0, 40), (40, 60), (100, 70) and (170, 80), ending at 250.
        for (const auto &[offset, limit] : std::as_const(source.calls)) {
            QCOMPARE(offset, loaded);
            QVERIFY(offset + limit <= source.total);
            loaded += limit;
        }
        // A child index has no rows and fetches nothing.
        const QModelIndex child = model.index(0, 0);
        if (child.isValid()) {
            QCOMPARE(model.rowCount(child), 0);
            QVERIFY(!model.canFetchMore(child));
        }
    }

    // Rows handed over at once are still revealed in steps: 5 fit in the first batch, while 130
    // show as 40 and then 100. The second setRows also has to replace the first list instead of
    // adding to it.
    void aCompleteListIsServedInTheSameBatches()
    {
        ContentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<ContentRow> rows;
        for (int i = 1; i <= 5; ++i)
            rows << rowOf(i);
        model.setRows(rows);
        QCOMPARE(model.rowCount(), 5);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        QCOMPARE(model.rowAt(4).name, QStringLiteral("Item 5"));

        rows.clear();
        for (int i = 1; i <= 130; ++i)
            rows << rowOf(i);
        model.setRows(rows);
        QCOMPARE(model.rowCount(), 40);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 100);
        QCOMPARE(model.rowAt(99).id, 100);

        // Created after the earlier loads, so it counts only the reset caused by the empty list.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setRows({});
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore(QModelIndex()));
    }

    // An empty answer is logged, changes nothing, and the next request asks
    // for the same rows again.
    void anEmptyBatchChangesNothing()
    {
        Source source;
        source.total = 300;
        // Offset 40 is where the second batch starts, so the first batch loads normally and the
        // next one comes back empty.
        source.emptyAtOffset = 40;
        ContentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFetcher(source.fetcher(), source.total);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // The expectation has to be registered before the call that logs, and QTest fails the test
        // if the message does not appear. It therefore also proves that the warning is written.
        QTest::ignoreMessage(QtWarningMsg, "fetchMore empty batch offset=40 wanted=60");
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 40);
        QCOMPARE(inserted.size(), 0);
        QVERIFY(model.canFetchMore(QModelIndex()));
        // Wanted is still 60 on the retry: an empty answer does not move the batch size on to 70.
        QTest::ignoreMessage(QtWarningMsg, "fetchMore empty batch offset=40 wanted=60");
        model.fetchMore(QModelIndex());
        QCOMPARE(source.calls.last(), qMakePair(40, 60));
        source.emptyAtOffset = -1;
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 100);
    }

    void moreRowsThanAskedForAreAllKept()
    {
        Source source;
        source.total = 300;
        ContentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFetcher(source.fetcher(), source.total);
        // Set only after setFetcher, so the first batch is exactly 40 and the surplus appears in
        // the second.
        source.extra = 10;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.fetchMore(QModelIndex());
        // 60 rows were asked for and 70 came, giving 40 + 70 = 110. They must be announced as one
        // insert from 40 to 109, or attached views would disagree with the row count.
        QCOMPARE(model.rowCount(), 110);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 40);
        QCOMPARE(inserted.first().at(2).toInt(), 109);
        source.extra = 0;
        model.fetchMore(QModelIndex());
        // The next offset follows the rows really held, 110 and not 100, while the size is the
        // usual third step of 70. An offset of 100 would load ten rows twice.
        QCOMPARE(source.calls.last(), qMakePair(110, 70));
    }

    // Clearing an empty model emits no reset, which spares views a pointless rebuild. Setting a
    // source emits one, and clearing the loaded model brings the count to two.
    void clearSignalsOnlyWhenThereIsSomethingToClear()
    {
        ContentModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.clear();
        QCOMPARE(resets.size(), 0);
        Source source;
        source.total = 100;
        model.setFetcher(source.fetcher(), source.total);
        QCOMPARE(resets.size(), 1);
        model.clear();
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        const int calls = int(source.calls.size());
        // After clear the old source must not be asked again, although it had 60 rows left to
        // give.
        model.fetchMore(QModelIndex());
        QCOMPARE(source.calls.size(), calls);
    }

    void roles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("display") << int(Qt::DisplayRole) << QVariant(QStringLiteral("Item 7"));
        QTest::newRow("id") << int(ContentModel::IdRole) << QVariant(7);
        QTest::newRow("provider id") << int(ContentModel::ProviderIdRole) << QVariant(77);
        QTest::newRow("type") << int(ContentModel::TypeRole) << QVariant(QStringLiteral("series"));
        QTest::newRow("name") << int(ContentModel::NameRole) << QVariant(QStringLiteral("Item 7"));
        QTest::newRow("image") << int(ContentModel::ImageRole) << QVariant(QStringLiteral("http://x/7.png"));
        QTest::newRow("rating") << int(ContentModel::RatingRole) << QVariant(0.7);
        QTest::newRow("favourite") << int(ContentModel::FavoriteRole) << QVariant(false);
        QTest::newRow("added") << int(ContentModel::AddedRole) << QVariant(qlonglong(1'700'000'000'007LL));
        // Roles the model does not serve must give an invalid QVariant, including the number just
        // after its last role.
        QTest::newRow("decoration") << int(Qt::DecorationRole) << QVariant();
        QTest::newRow("tooltip") << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("user role") << int(Qt::UserRole) << QVariant();
        QTest::newRow("past the last") << int(ContentModel::AddedRole + 1) << QVariant();
    }
    void roles()
    {
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        ContentModel model;
        model.setRows({rowOf(7, QStringLiteral("series"), 77, QStringLiteral("http://x/7.png"))});
        // Pins the numbers themselves: 257 is Qt::UserRole + 1, so inserting or reordering roles
        // at either end shows up here.
        QCOMPARE(ContentModel::IdRole, 257);
        QCOMPARE(ContentModel::AddedRole, 264);
        const QVariant value = model.data(model.index(0, 0), role);
        QCOMPARE(value, expected);
        // QVariant can treat numbers of different types as equal, so an int would pass for a
        // qlonglong above. Comparing the meta types catches that.
        QCOMPARE(value.metaType(), expected.metaType());
        // A row past the end and an invalid index both give an invalid value.
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole), QVariant());
        QCOMPARE(model.data(QModelIndex(), Qt::DisplayRole), QVariant());
    }

    void rowAtAndIndexOf()
    {
        ContentModel model;
        // Provider id 5 occurs under two types, so a lookup that ignored the type would return 0
        // for the series. The type is also matched case-sensitively, as "Movie" finds nothing.
        model.setRows({rowOf(1, QStringLiteral("movie"), 5), rowOf(2, QStringLiteral("series"), 5),
                       rowOf(3, QStringLiteral("movie"), 6)});
        QCOMPARE(model.indexOf(QStringLiteral("series"), 5), 1);
        QCOMPARE(model.indexOf(QStringLiteral("movie"), 6), 2);
        QCOMPARE(model.indexOf(QStringLiteral("Movie"), 6), -1);
        QCOMPARE(model.indexOf(QStringLiteral("movie"), 7), -1);
        // One below the first row and one past the last: both give a default row with id 0 instead
        // of failing.
        for (const int out : {-1, 3}) {
            const ContentRow empty = model.rowAt(out);
            QCOMPARE(empty.id, 0);
            QVERIFY(empty.name.isEmpty());
            QVERIFY(!empty.directSource.has_value());
        }
        QCOMPARE(ContentModel::favoriteKey(QStringLiteral("movie"), 1234), QStringLiteral("movie|1234"));
    }

    // Marks live by key: one set before its row arrives shows when the row
    // comes; only the first row of a key is signalled, every row shows it.
    void favouriteMarks()
    {
        Source source;
        source.total = 200;
        ContentModel model;
        model.setFetcher(source.fetcher(), source.total);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setFavorite(QStringLiteral("movie"), 1050, true); // row 50, not loaded yet
        QCOMPARE(changed.size(), 0);
        model.fetchMore(QModelIndex());
        // Index 49 holds item 50 with provider id 1050, which arrived with the second batch. Its
        // neighbour shows that the mark did not spread.
        QCOMPARE(model.data(model.index(49, 0), ContentModel::FavoriteRole).toBool(), true);
        QCOMPARE(model.data(model.index(48, 0), ContentModel::FavoriteRole).toBool(), false);

        model.setFavorite(QStringLiteral("movie"), 1003, true);
        QCOMPARE(changed.size(), 1);
        // Provider id 1003 belongs to the third item, hence index 2.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{ContentModel::FavoriteRole});

        ContentModel twins;
        twins.setRows({rowOf(1, QStringLiteral("movie"), 9), rowOf(2, QStringLiteral("movie"), 9)});
        QSignalSpy twinChanges(&twins, &QAbstractItemModel::dataChanged);
        twins.setFavorite(QStringLiteral("movie"), 9, true);
        QCOMPARE(twinChanges.size(), 1);
        QCOMPARE(twinChanges.first().at(0).toModelIndex().row(), 0);
        QVERIFY(twins.data(twins.index(1, 0), ContentModel::FavoriteRole).toBool());

        // A new source drops the marks.
        model.setFetcher(source.fetcher(), source.total);
        // Index 2 was marked through id 1003 above and is loaded again by the first batch, so
        // false here means that the mark itself is gone.
        QCOMPARE(model.data(model.index(2, 0), ContentModel::FavoriteRole).toBool(), false);
    }

    void aPosterRefreshesTheRowsThatShowIt()
    {
        const QString shared = QStringLiteral("http://posters.test/shared.png");
        ContentModel model;
        model.setRows({rowOf(1, QStringLiteral("movie"), 1, shared), rowOf(2, QStringLiteral("movie"), 2),
                       rowOf(3, QStringLiteral("movie"), 3, shared), rowOf(4, QStringLiteral("series"), 4, shared),
                       rowOf(5, QStringLiteral("movie"), 5, QStringLiteral("http://posters.test/own.png"))});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Emits the service's signal directly, so nothing is downloaded. The null image is enough
        // because the rows are matched by URL alone.
        emit imagecache::Service::instance()->imageReady(shared, QImage());
        QCOMPARE(changed.size(), 3);
        QList<int> rows;
        for (const QList<QVariant> &signal : std::as_const(changed)) {
            rows << signal.at(0).toModelIndex().row();
            // One signal covers one row, even for the neighbours 2 and 3, and names only the image
            // role so that views need not refresh the rest.
            QCOMPARE(signal.at(0).toModelIndex(), signal.at(1).toModelIndex());
            QCOMPARE(signal.at(2).value<QList<int>>(), QList<int>{ContentModel::ImageRole});
        }
        // Sorted because the order of the signals is not part of what is checked.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{0, 2, 3}));
        changed.clear();
        emit imagecache::Service::instance()->imageReady(QStringLiteral("http://posters.test/other.png"), QImage());
        // Row 1 has no icon, so an empty URL must not count as a match for it.
        emit imagecache::Service::instance()->imageReady(QString(), QImage());
        QCOMPARE(changed.size(), 0);
    }
};

// No widget or window is created here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestContentModel)
#include "tst_contentmodel.moc"
