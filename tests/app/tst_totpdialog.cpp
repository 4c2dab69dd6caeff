/*
 * Drives the two-factor dialog with keys, mouse clicks and the clipboard, and checks what it shows
 * and which signals it sends. Each test builds its dialog on the stack over the window from
 * init(), so the dialog is gone before cleanup() deletes that window. Return or Verify with six
 * digits emits submitted() and makes the dialog busy, and showError() brings it back to idle. Most
 * checks follow directly on an input event, without waiting, which is why animations are made
 * instant first.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "app/totpdialog.h"
#include "i18n/languagenotifier.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/testenvironment.h"
#include "support/markingtranslator.h"
#include "support/layerwindow.h"
#include "support/named.h"
#include "theme/theme.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/dialogheader.h"
#include "xui/iconbutton.h"
#include "xui/layerhost.h"
#include "xui/text.h"
#include "xui/textfield.h"

using testsupport::LayerAnswers;
using testsupport::named;
using xui::TotpDialog;

namespace {

// The buttons are told apart by their place among the footer's direct children, so adding or
// reordering buttons there changes what the two helpers below return. value() gives null for an
// index past the end, but the footer itself must exist, as it is used unchecked.
xui::Button *footerButton(TotpDialog *dialog, int index)
{
    QWidget *footer = dialog->findChild<QWidget *>(QStringLiteral("TotpDialogFooter"));
    const QList<xui::Button *> buttons = footer->findChildren<xui::Button *>(Qt::FindDirectChildrenOnly);
    return buttons.value(index);
}

xui::Button *cancelButton(TotpDialog *dialog)
{
    return footerButton(dialog, 0);
}

xui::Button *verifyButton(TotpDialog *dialog)
{
    return footerButton(dialog, 1);
}

// The text field wraps a QLineEdit, and typing, pasting, focus and the enabled state are tested on
// that inner widget.
QLineEdit *input(TotpDialog *dialog)
{
    return named<xui::TextField>(dialog, "totpCode")->lineEdit();
}

} // namespace

class TestTotpDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    QWidget *m_window = nullptr;
    // Filled in by showLayerWindow() for each new window, so it is meant for use inside a test
    // only.
    xui::LayerHost *m_host = nullptr;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Heights and visibility are compared right after show() or a key press, which a running
        // animation would upset.
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_window = testsupport::showLayerWindow(QSize(900, 640), &m_host);
        QVERIFY(m_window);
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void builtAsADialog()
    {
        TotpDialog dialog(m_window);
        QCOMPARE(dialog.objectName(), QStringLiteral("TotpDialog"));
        QCOMPARE(dialog.minimumWidth(), 480);
        QCOMPARE(dialog.maximumWidth(), 560);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Two-Factor Authentication"));
        auto *header = dialog.findChild<xui::DialogHeader *>();
        QCOMPARE(header->title(), QStringLiteral("Two-factor authentication"));
        QCOMPARE(header->iconPath(), QStringLiteral(":/icons/shield-check.svg"));
        QWidget *footer = dialog.findChild<QWidget *>(QStringLiteral("TotpDialogFooter"));
        QVERIFY(footer);
        // Equal minimum and maximum heights mean that the layout can neither stretch nor squeeze
        // the footer.
        QCOMPARE(footer->minimumHeight(), 56);
        QCOMPARE(footer->maximumHeight(), 56);
        // The style rule finds the footer by its object name, so renaming one without the other
        // would leave the footer unstyled.
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("QWidget#TotpDialogFooter")));
        QCOMPARE(named<xui::TextField>(&dialog, "totpCode")->label()->text(), QStringLiteral("6-digit code"));
        QCOMPARE(input(&dialog)->placeholderText(), QStringLiteral("123456"));
        QCOMPARE(input(&dialog)->maxLength(), 6);
        QCOMPARE(cancelButton(&dialog)->text(), QStringLiteral("Cancel"));
        QCOMPARE(cancelButton(&dialog)->variant(), xui::Button::Outline);
        QCOMPARE(verifyButton(&dialog)->text(), QStringLiteral("Verify"));
        QCOMPARE(verifyButton(&dialog)->variant(), xui::Button::Primary);
        QCOMPARE(verifyButton(&dialog)->buttonSize(), xui::Button::Small);
        QVERIFY(verifyButton(&dialog)->isDefault());
        QVERIFY(!dialog.isBusy());
    }

    // What reaches the input, typed key by key or pasted at once.
    void onlyDigits_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        QTest::newRow("typed digits") << false << QStringLiteral("123456") << QStringLiteral("123456");
        // Typed text is judged one key at a time: of "1a2b3c" the letters are dropped and 1, 2 and
        // 3 stay.
        QTest::newRow("typed letters skipped") << false << QStringLiteral("1a2b3c") << QStringLiteral("123");
        QTest::newRow("typed seventh digit refused") << false << QStringLiteral("1234567") << QStringLiteral("123456");
        QTest::newRow("typed space skipped") << false << QStringLiteral("123 456") << QStringLiteral("123456");
        QTest::newRow("pasted digits") << true << QStringLiteral("654321") << QStringLiteral("654321");
        // Pasted text is judged as a whole, so the one space makes the field refuse all of it,
        // while the same text typed above keeps its six digits.
        QTest::newRow("pasted with a space") << true << QStringLiteral("123 456") << QString();
        QTest::newRow("pasted with dashes") << true << QStringLiteral("12-34-56") << QString();
        QTest::newRow("pasted letters") << true << QStringLiteral("abcdef") << QString();
        // These are Arabic-Indic digits, which Unicode counts as digits too, yet none of them is
        // kept.
        QTest::newRow("pasted other digits") << true << QStringLiteral("١٢٣٤٥٦") << QString();
        // The length limit of 6 cuts the seventh digit, and since the rest is all digits it stays.
        QTest::newRow("pasted seven digits") << true << QStringLiteral("1234567") << QStringLiteral("123456");
    }
    void onlyDigits()
    {
        QFETCH(bool, paste);
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        TotpDialog dialog(m_window);
        dialog.show();
        if (paste) {
            QApplication::clipboard()->setText(entered);
            input(&dialog)->paste();
        } else {
            QTest::keyClicks(input(&dialog), entered);
        }
        QCOMPARE(input(&dialog)->text(), kept);
    }

    void submit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<bool>("sent");
        // A code that is too short must be stopped on both ways of sending it, the key and the
        // button.
        QTest::newRow("five digits, Return") << QStringLiteral("12345") << true << false;
        QTest::newRow("five digits, Verify") << QStringLiteral("12345") << false << false;
        QTest::newRow("empty") << QString() << true << false;
        QTest::newRow("six digits, Return") << QStringLiteral("123456") << true << true;
        QTest::newRow("six digits, Verify") << QStringLiteral("123456") << false << true;
    }
    void submit()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byReturn);
        QFETCH(bool, sent);
        TotpDialog dialog(m_window);
        QSignalSpy submitted(&dialog, &TotpDialog::submitted);
        dialog.show();
        QTest::keyClicks(input(&dialog), typed);
        if (byReturn)
            QTest::keyClick(input(&dialog), Qt::Key_Return);
        else
            QTest::mouseClick(verifyButton(&dialog), Qt::LeftButton);
        if (!sent) {
            QCOMPARE(submitted.count(), 0);
            // An empty field and a short code get the same message.
            QCOMPARE(named<xui::TextField>(&dialog, "totpCode")->errorText(),
                     QStringLiteral("Enter the 6-digit code."));
            QVERIFY(!dialog.isBusy());
            // The message goes with the next edit.
            QTest::keyClick(input(&dialog), Qt::Key_1);
            // In the "empty" row the field now holds just "1", which is still too short, so the
            // edit alone clears the message, not a complete code.
            QVERIFY(!named<xui::TextField>(&dialog, "totpCode")->hasError());
            return;
        }
        QCOMPARE(submitted.count(), 1);
        // The signal carries the code as it was typed.
        QCOMPARE(submitted.first().first().toString(), typed);
        QVERIFY(dialog.isBusy());
        QCOMPARE(verifyButton(&dialog)->text(), QStringLiteral("Verifying…"));
        QVERIFY(!verifyButton(&dialog)->isEnabled());
        QVERIFY(!cancelButton(&dialog)->isEnabled());
        QVERIFY(!input(&dialog)->isEnabled());
        // A second Return while busy sends nothing more.
        QTest::keyClick(&dialog, Qt::Key_Return);
        // The key above went to the dialog itself because the input is disabled by now. The count
        // is still 1 from the first Return.
        QCOMPARE(submitted.count(), 1);
    }

    void closingWhileBusy_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("header close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closingWhileBusy()
    {
        QFETCH(bool, escape);
        TotpDialog dialog(m_window);
        // Both signals are watched because a close must report itself exactly once on each,
        // whichever way it was asked for.
        QSignalSpy finished(&dialog, &TotpDialog::finished);
        QSignalSpy rejected(&dialog, &TotpDialog::rejected);
        dialog.show();
        QTest::keyClicks(input(&dialog), QStringLiteral("123456"));
        QTest::keyClick(input(&dialog), Qt::Key_Return);
        QVERIFY(dialog.isBusy());
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // Cancel is disabled while the dialog is busy, so the header's button and Escape are
            // the ways out that remain.
            xui::IconButton *close = dialog.findChild<xui::DialogHeader *>()->closeButton();
            QVERIFY(close->isEnabled());
            QTest::mouseClick(close, Qt::LeftButton);
        }
        QCOMPARE(finished.count(), 1);
        // The result 0 is the number QDialog uses for Rejected.
        QCOMPARE(finished.first().first().toInt(), 0);
        QCOMPARE(rejected.count(), 1);
        // The dialog object still lives on the stack here, but its layer no longer shows it.
        QVERIFY(!LayerAnswers::isPresented(&dialog));
    }

    void cancelWhileIdle()
    {
        TotpDialog dialog(m_window);
        QSignalSpy rejected(&dialog, &TotpDialog::rejected);
        dialog.show();
        QTest::mouseClick(cancelButton(&dialog), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(dialog.result(), 0);
    }

    void showErrorReturnsToIdle()
    {
        TotpDialog dialog(m_window);
        dialog.show();
        QTest::keyClicks(input(&dialog), QStringLiteral("000000"));
        QTest::keyClick(input(&dialog), Qt::Key_Return);
        QVERIFY(dialog.isBusy());
        // This stands for the caller's answer to submitted(): the dialog does not leave the busy
        // state by itself in this test.
        dialog.showError(QStringLiteral("That two-factor code isn't right."));
        QVERIFY(!dialog.isBusy());
        QCOMPARE(named<xui::TextField>(&dialog, "totpCode")->errorText(),
                 QStringLiteral("That two-factor code isn't right."));
        // isVisibleTo() asks whether the label would show if the dialog does, so the state of the
        // window around it plays no part.
        QVERIFY(named<xui::TextField>(&dialog, "totpCode")->messageLabel()->isVisibleTo(&dialog));
        // The refused code stays in the field, so that it can be corrected instead of typed again.
        QCOMPARE(input(&dialog)->text(), QStringLiteral("000000"));
        QVERIFY(input(&dialog)->isEnabled());
        QVERIFY(cancelButton(&dialog)->isEnabled());
        QVERIFY(verifyButton(&dialog)->isEnabled());
        QCOMPARE(verifyButton(&dialog)->text(), QStringLiteral("Verify"));
        // The code is kept as text. As a number, "000000" would shrink to 0.
        QCOMPARE(dialog.code(), QStringLiteral("000000"));
    }

    // The dialog grows with its message line and shrinks again when it goes, so the
    // message never runs over the input or the footer.
    void messageLineHasRoom()
    {
        TotpDialog dialog(m_window);
        dialog.show();
        // Taken before a message has been shown, as the height to which the dialog must return.
        const int idleHeight = dialog.height();
        // Two digits are too few, so Return brings up the message instead of sending the code.
        QTest::keyClicks(input(&dialog), QStringLiteral("12"));
        QTest::keyClick(input(&dialog), Qt::Key_Return);
        QLabel *message = named<xui::TextField>(&dialog, "totpCode")->messageLabel();
        QVERIFY(message->isVisibleTo(&dialog));
        QVERIFY(dialog.height() > idleHeight);
        // mapTo() puts both rectangles into the dialog's coordinates, as positions relative to
        // different parents could not be compared.
        const QRect messageRect(message->mapTo(&dialog, QPoint(0, 0)), message->size());
        const QRect inputRect(input(&dialog)->mapTo(&dialog, QPoint(0, 0)), input(&dialog)->size());
        QWidget *footer = dialog.findChild<QWidget *>(QStringLiteral("TotpDialogFooter"));
        // QRect::bottom() is the last row inside the rectangle, so a strictly greater top means
        // that the two share no row of pixels.
        QVERIFY(messageRect.top() > inputRect.bottom());
        QVERIFY(footer->y() > messageRect.bottom());
        // The footer must end exactly at the dialog's lower edge, which shows that the added
        // height went above it.
        QCOMPARE(footer->y() + footer->height(), dialog.height());
        // Still centred in the window.
        QCOMPARE(dialog.y(), (m_host->height() - dialog.height()) / 2);

        QTest::keyClick(input(&dialog), Qt::Key_3);
        QVERIFY(!message->isVisibleTo(&dialog));
        QCOMPARE(dialog.height(), idleHeight);
    }

    void focusOnOpening()
    {
        TotpDialog dialog(m_window);
        dialog.show();
        // focusWidget() is null until a window of the application is active, and activation comes
        // through the event loop, so the check is repeated.
        QTRY_COMPARE(QApplication::focusWidget(), input(&dialog));
    }

    void scrimClickKeepsItOpen()
    {
        TotpDialog dialog(m_window);
        QSignalSpy finished(&dialog, &TotpDialog::finished);
        dialog.show();
        QVERIFY(LayerAnswers::isPresented(&dialog));
        // The click goes to the host itself, near its corner and clear of the centred dialog.
        QTest::mouseClick(m_host, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(LayerAnswers::isPresented(&dialog));
        QCOMPARE(finished.count(), 0);
    }

    void languageChangeWhileBusy()
    {
        TotpDialog dialog(m_window);
        dialog.show();
        QTest::keyClicks(input(&dialog), QStringLiteral("123456"));
        QTest::keyClick(input(&dialog), Qt::Key_Return);
        // The translator puts brackets round the texts of this one context, so a text that was not
        // set again stands out by having none.
        testsupport::MarkingTranslator translator("xui::TotpDialog");
        QCoreApplication::installTranslator(&translator);
        // The translator is installed directly and not through a language choice, so the test
        // sends the notifier's signal itself.
        emit i18n::LanguageNotifier::instance()->languageChanged();
        QCoreApplication::removeTranslator(&translator);
        // The text is the busy one in its new form, not "[Verify]": a language change must not
        // lose the state.
        QCOMPARE(verifyButton(&dialog)->text(), QStringLiteral("[Verifying…]"));
        QCOMPARE(dialog.findChild<xui::DialogHeader *>()->title(), QStringLiteral("[Two-factor authentication]"));
        QCOMPARE(named<xui::TextField>(&dialog, "totpCode")->label()->text(), QStringLiteral("[6-digit code]"));
        QCOMPARE(cancelButton(&dialog)->text(), QStringLiteral("[Cancel]"));
        emit i18n::LanguageNotifier::instance()->languageChanged();
        // With the translator gone, the second signal brings back the source text, still for the
        // busy state.
        QCOMPARE(verifyButton(&dialog)->text(), QStringLiteral("Verifying…"));
    }

    void grabs()
    {
        TotpDialog dialog(m_window);
        dialog.show();
        QTest::keyClicks(input(&dialog), QStringLiteral("4821"));
        testsupport::saveGrabs(m_window, QStringLiteral("totp-typing"));
        // Together with the four digits above this makes 482107, a full code that Return can send.
        QTest::keyClicks(input(&dialog), QStringLiteral("07"));
        QTest::keyClick(input(&dialog), Qt::Key_Return);
        testsupport::saveGrabs(m_window, QStringLiteral("totp-verifying"));
        dialog.showError(QStringLiteral("That two-factor code isn't right."));
        const testsupport::Grabs grabs = testsupport::saveGrabs(m_window, QStringLiteral("totp-wrong-code"));
        // Equal pictures would mean that the theme switch had not reached the dialog.
        QVERIFY(grabs.light != grabs.dark);
    }
};

// The widgets and the clipboard need a full QApplication.
QTEST_MAIN(TestTotpDialog)

#include "tst_totpdialog.moc"
