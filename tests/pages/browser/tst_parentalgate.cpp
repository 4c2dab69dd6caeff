/*
 * Drives a ParentalGate as a person would, by keys and clicks, and checks its texts, the password
 * it hands out and its error display. The gate decides nothing about the password here: it emits
 * submitted() with the text, and the test plays the owner that answers with showError() or
 * reset(). Each test builds its own gate and reaches the inner widgets by name, so those names are
 * part of what the tests rely on.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "pages/browser/parentalgate.h"
#include "support/grabwriter.h"
#include "support/testenvironment.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/text.h"
#include "xui/textfield.h"
#include "support/named.h"

using xui::ParentalGate;

// The card that stands in place of a locked category.
class TestParentalGate : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("named") << QStringLiteral("Adult")
                               << QStringLiteral("Enter your parental password to view 'Adult'.");
        QTest::newRow("apostrophe") << QStringLiteral("Kid's <b>Corner</b>")
                                    << QStringLiteral("Enter your parental password to view 'Kid's <b>Corner</b>'.");
        // Without a name the sentence changes to "this category" and has no quotes, instead of
        // showing an empty pair.
        QTest::newRow("no name") << QString() << QStringLiteral("Enter your parental password to view this category.");
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ParentalGate gate;
        QCOMPARE(testsupport::named<xui::Text>(&gate, "parentalGateTitle")->text(), QStringLiteral("Locked category"));
        QCOMPARE(testsupport::named<xui::Button>(&gate, "parentalGateUnlock")->text(), QStringLiteral("Unlock"));
        QCOMPARE(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->lineEdit()->echoMode(),
                 QLineEdit::Password);
        QCOMPARE(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->lineEdit()->placeholderText(),
                 QStringLiteral("Enter password"));
        gate.setCategoryName(name);
        QCOMPARE(testsupport::named<xui::Text>(&gate, "parentalGateMessage")->text(), message);
        // A provider's category name is never read as markup.
        QCOMPARE(testsupport::named<xui::Text>(&gate, "parentalGateMessage")->textFormat(), Qt::PlainText);
    }

    // Return and the button each submit the field's text, an empty one too;
    // a new submit clears the error first.
    void submitPaths()
    {
        ParentalGate gate;
        gate.resize(600, 500);
        gate.show();
        QSignalSpy submitted(&gate, &ParentalGate::submitted);
        // The field is still empty here, so the signal must come with an empty string rather than
        // be held back.
        QTest::keyClick(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->lineEdit(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.last().first().toString(), QString());

        QTest::keyClicks(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->lineEdit(),
                         QStringLiteral("1234"));
        QTest::mouseClick(testsupport::named<xui::Button>(&gate, "parentalGateUnlock"), Qt::LeftButton);
        QCOMPARE(submitted.size(), 2);
        QCOMPARE(submitted.last().first().toString(), QStringLiteral("1234"));

        gate.setCategoryName(QString());
        // Has to be registered before showError(), which logs the warning. QTest fails the test if
        // the announced message never comes, so this also checks the wording, with "category"
        // standing in for the empty name.
        QTest::ignoreMessage(QtWarningMsg, "parental unlock failed category=\"category\"");
        gate.showError(QStringLiteral("Incorrect password"));
        QCOMPARE(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->errorText(),
                 QStringLiteral("Incorrect password"));
        // The rejected password stays in the field, so it can be corrected; the next Return
        // submits it again.
        QCOMPARE(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->text(), QStringLiteral("1234"));
        testsupport::saveGrabs(&gate, QStringLiteral("gate-error"));

        // Connected only now, while an error is showing, so the slot sees the field at the moment
        // of the signal: the error must be gone before submitted() goes out, not after. A failed
        // QVERIFY leaves only the lambda but still marks the test as failed.
        connect(&gate, &ParentalGate::submitted, this, [&gate] {
            QVERIFY(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->errorText().isEmpty());
        });
        QTest::keyClick(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->lineEdit(), Qt::Key_Return);
        // Also proves that the check in the lambda ran, since without a signal it would have been
        // skipped silently.
        QCOMPARE(submitted.size(), 3);

        // Unlike a new submit, which clears the error alone, reset() empties the typed text as
        // well.
        gate.reset();
        QVERIFY(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->text().isEmpty());
        QVERIFY(testsupport::named<xui::TextField>(&gate, "parentalGatePassword")->errorText().isEmpty());
    }
};

QTEST_MAIN(TestParentalGate)
#include "tst_parentalgate.moc"
