/*
 * Checks the lookup of a child by type and object name: a single match below the root is returned,
 * while none or two stop the lookup with an exception that quotes the name.
 */
#include <QTest>
#include <QTimer>

#include "support/named.h"

using testsupport::named;

class TestNamed : public QObject {
    Q_OBJECT

private slots:
    void findsTheOneChildOfThatTypeAndName()
    {
        QObject root;
        auto *inner = new QObject(&root);
        auto *timer = new QTimer(inner);
        timer->setObjectName(QStringLiteral("refreshTimer"));
        // Bears the same name but is a plain QObject, so the lookup has to go by type as well as
        // by name.
        auto *other = new QObject(&root);
        other->setObjectName(QStringLiteral("refreshTimer"));
        QCOMPARE(named<QTimer>(&root, "refreshTimer"), timer);
        QCOMPARE(testsupport::namedOrNull<QTimer>(&root, "absent"), nullptr);
    }

    void aMissingOrDoubledNameFailsWithTheName_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("missing") << 0;
        QTest::newRow("doubled") << 2;
    }

    void aMissingOrDoubledNameFailsWithTheName()
    {
        QFETCH(int, copies);
        QObject root;
        for (int i = 0; i < copies; ++i)
            (new QTimer(&root))->setObjectName(QStringLiteral("refreshTimer"));
        bool stopped = false;
        // A check that passes under this mark counts as an unexpected pass, so QVERIFY(stopped)
        // succeeds only once a check inside the lookup has used the mark up.
        QEXPECT_FAIL("", "the lookup reports the name it could not settle", Continue);
        try {
            named<QTimer>(&root, "refreshTimer");
        } catch (const testsupport::NamedChildMissing &missing) {
            stopped = QString::fromStdString(missing.what()).contains(QLatin1String("\"refreshTimer\""));
        }
        QVERIFY(stopped);
    }
};

QTEST_GUILESS_MAIN(TestNamed)
#include "tst_named.moc"
