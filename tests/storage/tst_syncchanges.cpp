// What a sync added and removed: the three comparisons, the collator order and
// the totals of a whole sync.

#include <QTest>

#include "storage/syncchanges.h"

using namespace Qt::StringLiterals;
using storage::SyncChangeEntry;

namespace {

// Keeps the order of the entries, so comparing its result checks the sorting as well as the
// membership.
QStringList syncchangesNamesOf(const QList<SyncChangeEntry> &entries)
{
    QStringList names;
    for (const SyncChangeEntry &entry : entries)
        names << entry.name;
    return names;
}

// Makes n0, n1 and so on with an empty detail; the totals depend on the number of entries alone.
QList<SyncChangeEntry> entries(int count)
{
    QList<SyncChangeEntry> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("n%1").arg(i), QString()});
    return list;
}

} // namespace

// Compares a state before and after a sync, given as id maps, URL maps or name sets, and checks
// the added and removed lists that come back. The helpers above reduce those lists to names or
// supply lists of a given length. No database is involved.
class TstSyncChanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void byIdOnlyKeysDecide();
    void firstAndEmptySync();
    void byUrlCarriesDetail();
    void byNameIsExact();
    void numericOrder();
    void totals_data();
    void totals();
};

// Qt Test calls this once before the other slots, so the locale is in place before the first list
// is sorted.
void TstSyncChanges::initTestCase()
{
    // The order follows the user's locale; make it a known one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TstSyncChanges::byIdOnlyKeysDecide()
{
    const QHash<int, QString> before{{1, u"Alpha"_s}, {2, u"Beta"_s}};
    const QHash<int, QString> after{{2, u"Beta2"_s}, {3, u"Gamma"_s}};
    const storage::SyncTypeDiff diff = storage::buildChangeEntries(before, after);
    // Id 2 is on both sides and its new name is no change. Id 3 exists only after, so it is added;
    // id 1 exists only before, so it is removed.
    QCOMPARE(syncchangesNamesOf(diff.added), QStringList{u"Gamma"_s});
    QCOMPARE(syncchangesNamesOf(diff.removed), QStringList{u"Alpha"_s});
    // An id map carries a name and nothing else, so there is no detail to show.
    QVERIFY(diff.added.first().detail.isEmpty());
}

void TstSyncChanges::firstAndEmptySync()
{
    const QHash<int, QString> items{{1, u"B"_s}, {2, u"A"_s}};
    storage::SyncTypeDiff first = storage::buildChangeEntries({}, items);
    // The ids run B, A while the result is A, B: the lists are ordered by name, not by key.
    QCOMPARE(syncchangesNamesOf(first.added), (QStringList{u"A"_s, u"B"_s}));
    QVERIFY(first.removed.isEmpty());
    storage::SyncTypeDiff emptied = storage::buildChangeEntries(items, {});
    QVERIFY(emptied.added.isEmpty());
    QCOMPARE(syncchangesNamesOf(emptied.removed), (QStringList{u"A"_s, u"B"_s}));
}

void TstSyncChanges::byUrlCarriesDetail()
{
    using Map = QHash<QString, std::pair<QString, QString>>;
    const Map before{{u"u1"_s, {u"One"_s, u"News"_s}}, {u"u2"_s, {u"Two"_s, u"News"_s}}};
    // Same URL with a new name and group is no change; same name on a new URL is.
    const Map after{{u"u1"_s, {u"One HD"_s, u"Sport"_s}}, {u"u3"_s, {u"Two"_s, u"Kids"_s}}};
    const storage::SyncTypeDiff diff = storage::buildChangeEntries(before, after);
    // u1 is on both sides and is skipped. u2 and u3 are both called "Two" but differ in URL, so
    // one is removed with its old group and the other added with its new one.
    QCOMPARE(diff.added.size(), 1);
    QCOMPARE(diff.added.first().name, u"Two"_s);
    QCOMPARE(diff.added.first().detail, u"Kids"_s);
    QCOMPARE(diff.removed.size(), 1);
    QCOMPARE(diff.removed.first().detail, u"News"_s);
}

void TstSyncChanges::byNameIsExact()
{
    const storage::SyncTypeDiff diff =
        storage::buildChangeEntries(QSet<QString>{u"News"_s, u"Kids"_s}, QSet<QString>{u"NEWS"_s, u"Kids"_s});
    // With sets the name itself is the key, so a change of case counts as one removal and one
    // addition.
    QCOMPARE(syncchangesNamesOf(diff.added), QStringList{u"NEWS"_s});
    QCOMPARE(syncchangesNamesOf(diff.removed), QStringList{u"News"_s});
}

void TstSyncChanges::numericOrder()
{
    QList<SyncChangeEntry> list{{u"Item 10"_s, {}}, {u"item 2"_s, {}}, {u"Item 9"_s, {}}};
    storage::sortChangeEntries(list);
    // Digits are compared as numbers and case is ignored: 2, 9, 10. A plain string comparison
    // would put "Item 10" first and the lower-case "item 2" last.
    QCOMPARE(syncchangesNamesOf(list), (QStringList{u"item 2"_s, u"Item 9"_s, u"Item 10"_s}));
}

void TstSyncChanges::totals_data()
{
    QTest::addColumn<int>("movies");
    QTest::addColumn<int>("m3u");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("listable");
    QTest::newRow("empty") << 0 << 0 << 0 << false;
    QTest::newRow("four") << 3 << 1 << 4 << true;
    // The limit is inclusive: 2000 changes can still be listed, 2001 cannot. No changes at all are
    // not listable either.
    QTest::newRow("limit") << 1000 << 1000 << 2000 << true;
    QTest::newRow("over the limit") << 2000 << 1 << 2001 << false;
}

void TstSyncChanges::totals()
{
    QFETCH(int, movies);
    QFETCH(int, m3u);
    QFETCH(int, total);
    QFETCH(bool, listable);
    storage::SyncContentDiff diff;
    // One list holds additions and the other removals, of different content types, so the total
    // must add up across both: 3 and 1 give 4.
    diff.movies.added = entries(movies);
    diff.m3uChannels.removed = entries(m3u);
    QCOMPARE(diff.totalChanges(), total);
    QCOMPARE(diff.hasChanges(), total > 0);
    QCOMPARE(diff.isListable(), listable);
}

QTEST_GUILESS_MAIN(TstSyncChanges)
#include "tst_syncchanges.moc"
