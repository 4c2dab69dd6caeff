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
        QTest::newRow("no name") << QString() << QStringLiteral("Enter your parental password to view this category.");
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ParentalGate gate;
        QCOMPARE(gate.titleLabel()->text(), QStringLiteral("Locked category"));
        QCOMPARE(gate.unlockButton()->text(), QStringLiteral("Unlock"));
        QCOMPARE(gate.passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(gate.passwordField()->lineEdit()->placeholderText(), QStringLiteral("Enter password"));
        gate.setCategoryName(name);
        QCOMPARE(gate.messageLabel()->text(), message);
        // A provider's category name is never read as markup.
        QCOMPARE(gate.messageLabel()->textFormat(), Qt::PlainText);
    }

    // Return and the button each submit the field's text, an empty one too;
    // a new submit clears the error first.
    void submitPaths()
    {
        ParentalGate gate;
        gate.resize(600, 500);
        gate.show();
        QSignalSpy submitted(&gate, &ParentalGate::submitted);
        QTest::keyClick(gate.passwordField()->lineEdit(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.last().first().toString(), QString());

        QTest::keyClicks(gate.passwordField()->lineEdit(), QStringLiteral("1234"));
        QTest::mouseClick(gate.unlockButton(), Qt::LeftButton);
        QCOMPARE(submitted.size(), 2);
        QCOMPARE(submitted.last().first().toString(), QStringLiteral("1234"));

        gate.setCategoryName(QString());
        QTest::ignoreMessage(QtWarningMsg, "parental unlock failed category=\"category\"");
        gate.showError(QStringLiteral("Incorrect password"));
        QCOMPARE(gate.passwordField()->errorText(), QStringLiteral("Incorrect password"));
        QCOMPARE(gate.passwordField()->text(), QStringLiteral("1234"));
        testsupport::saveGrabs(&gate, QStringLiteral("gate-error"));

        connect(&gate, &ParentalGate::submitted, this,
                [&gate] { QVERIFY(gate.passwordField()->errorText().isEmpty()); });
        QTest::keyClick(gate.passwordField()->lineEdit(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 3);

        gate.reset();
        QVERIFY(gate.passwordField()->text().isEmpty());
        QVERIFY(gate.passwordField()->errorText().isEmpty());
    }
};

QTEST_MAIN(TestParentalGate)
#include "tst_parentalgate.moc"
