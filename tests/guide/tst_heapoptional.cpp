/*
 * Checks that a HeapOptional<QString>, though no larger than a pointer, is set, read and emptied
 * like a std::optional, and that copies, assignments and moves carry the value itself.
 */
#include <QString>
#include <QTest>

#include "xmltv/heapoptional.h"

using guide::HeapOptional;

class TestHeapOptional : public QObject {
    Q_OBJECT

private slots:
    void readsLikeOptional();
    void copiesAreIndependent();
};

void TestHeapOptional::readsLikeOptional()
{
    // A larger type stops the build here, before the test can run.
    static_assert(sizeof(HeapOptional<QString>) == sizeof(void *));
    HeapOptional<QString> value;
    QVERIFY(!value);
    QVERIFY(value == std::nullopt);
    QCOMPARE(value.value_or(QStringLiteral("none")), QStringLiteral("none"));
    QVERIFY_THROWS_EXCEPTION(std::bad_optional_access, value.value());

    value = QStringLiteral("set");
    QVERIFY(value.has_value());
    QCOMPARE(*value, QStringLiteral("set"));
    QCOMPARE(value->size(), 3);

    value = std::optional<QString>();
    QVERIFY(!value);
    value = std::optional<QString>(QString()); // present, though empty
    QVERIFY(value);
    QVERIFY(value->isEmpty());
    value.reset();
    QVERIFY(!value);
}

void TestHeapOptional::copiesAreIndependent()
{
    HeapOptional<QString> original(QStringLiteral("a"));
    HeapOptional<QString> copy = original;
    // Appending through the copy must leave the original at "a"; if both shared one value, the
    // original would read "ab" too.
    copy->append(u'b');
    QCOMPARE(*original, QStringLiteral("a"));
    QCOMPARE(*copy, QStringLiteral("ab"));
    original = copy;
    copy.reset();
    QCOMPARE(*original, QStringLiteral("ab"));
    HeapOptional<QString> moved = std::move(original);
    QCOMPARE(*moved, QStringLiteral("ab"));
}

QTEST_GUILESS_MAIN(TestHeapOptional)
#include "tst_heapoptional.moc"
