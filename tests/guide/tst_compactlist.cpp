/*
 * Tests a list that shares its block between copies until one of them changes. Most tests fill it
 * with Counted entries, whose constructors and destructor keep a shared count of those alive. The
 * lists are compared as plain string lists, while the count shows whether a copy shared its
 * entries or duplicated them. After each test the count must be back at 0, so a leaked entry or
 * one destroyed twice shows up at once.
 */
#include <QString>
#include <QTest>

#include "xmltv/compactlist.h"

using guide::CompactList;

namespace {

// Counts the entries alive, so that every entry built is destroyed once.
struct Counted {
    static inline int alive = 0;
    QString text;

    Counted() { ++alive; }
    Counted(const char *value)
        : text(QString::fromLatin1(value))
    {
        ++alive;
    }
    Counted(const Counted &other)
        : text(other.text)
    {
        ++alive;
    }
    // A moved-from entry still gets destroyed, so the move has to count as one more alive. Moving
    // an entry to a larger block therefore adds one and takes one away.
    Counted(Counted &&other) noexcept
        : text(std::move(other.text))
    {
        ++alive;
    }
    // Assignment neither creates nor ends an entry, so it leaves the count alone.
    Counted &operator=(const Counted &) = default;
    Counted &operator=(Counted &&) noexcept = default;
    ~Counted() { --alive; }
    friend bool operator==(const Counted &a, const Counted &b) { return a.text == b.text; }
};

QStringList split(const char *commaSeparated)
{
    return QString::fromLatin1(commaSeparated).split(u',');
}

QStringList textsOf(const CompactList<Counted> &list)
{
    QStringList out;
    for (const Counted &entry : list)
        out << entry.text;
    return out;
}

} // namespace

class TestCompactList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, when the lists local to it are gone.
    void cleanup() { QCOMPARE(Counted::alive, 0); }
    void takesOnePointer();
    void appendsAndReads();
    void copiesShareUntilOneChanges();
    void appendOfItsOwnEntry();
    void convertsToQList();
};

void TestCompactList::takesOnePointer()
{
    static_assert(sizeof(CompactList<QString>) == sizeof(void *));
    CompactList<QString> list;
    QVERIFY(list.isEmpty());
    QCOMPARE(list.size(), 0);
    QVERIFY(list.begin() == list.end());
    // Reading past the end with value gives a default entry instead of failing, even when no block
    // exists.
    QCOMPARE(list.value(0), QString());
}

void TestCompactList::appendsAndReads()
{
    CompactList<Counted> list;
    list.append(Counted("a"));
    QCOMPARE(list.capacity(), 1); // one entry takes a block of one
    for (const char *text : {"b", "c", "d", "e"})
        list.append(Counted(text));
    QCOMPARE(textsOf(list), split("a,b,c,d,e"));
    QCOMPARE(list.size(), 5);
    QCOMPARE(list.first().text, QStringLiteral("a"));
    QCOMPARE(list.last().text, QStringLiteral("e"));
    QCOMPARE(list.value(4).text, QStringLiteral("e"));
    QCOMPARE(list.value(5).text, QString());
    // The temporaries and the entries left behind in outgrown blocks are gone; only the five in
    // the list remain.
    QCOMPARE(Counted::alive, 5);
    list.clear();
    QVERIFY(list.isEmpty());
    QCOMPARE(Counted::alive, 0);
}

void TestCompactList::copiesShareUntilOneChanges()
{
    CompactList<Counted> original{"a", "b"};
    CompactList<Counted> copy = original;
    // A copy that duplicated its entries would show 4 here.
    QCOMPARE(Counted::alive, 2); // shared
    QVERIFY(copy == original);

    // Changing a shared list must first give it a block of its own, or the original would gain the
    // "c" too.
    copy.append(Counted("c"));
    copy[0].text = QStringLiteral("changed");
    QCOMPARE(textsOf(original), split("a,b"));
    QCOMPARE(textsOf(copy), split("changed,b,c"));
    QVERIFY(copy != original);

    CompactList<Counted> moved = std::move(copy);
    QCOMPARE(textsOf(moved), split("changed,b,c"));
    original = moved;
    // The assignment above made both lists share again, so this write through operator[] has to
    // separate them.
    moved[2].text = QStringLiteral("again");
    QCOMPARE(textsOf(original), split("changed,b,c"));
    // Assigning a list to itself must not release the block before taking it again.
    original = original;
    QCOMPARE(original.size(), 3);
}

void TestCompactList::appendOfItsOwnEntry()
{
    // The list starts with one entry and appends its own first entry five times, which gives the
    // six compared below. The argument refers into the block being replaced, so the entry must be
    // copied before the old block goes.
    CompactList<Counted> list{"a"};
    for (int i = 0; i < 5; ++i)
        list.append(list.at(0)); // the block moves while the entry is read
    QCOMPARE(textsOf(list), QStringList(6, QStringLiteral("a")));
}

void TestCompactList::convertsToQList()
{
    // The list is const and converts without a cast, so it can be passed where a QList is
    // expected; the way back is written out explicitly.
    const CompactList<QString> list{QStringLiteral("x"), QStringLiteral("y")};
    const QList<QString> plain = list;
    QCOMPARE(plain, (QList<QString>{QStringLiteral("x"), QStringLiteral("y")}));
    QCOMPARE(CompactList<QString>(plain), list);
    QVERIFY(QList<QString>(CompactList<QString>()).isEmpty());
}

QTEST_GUILESS_MAIN(TestCompactList)
#include "tst_compactlist.moc"
