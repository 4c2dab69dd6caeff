/*
 * Checks MessageDialog in two ways: by building one on the stack and reading its widgets, and by
 * calling its static helpers, which present a dialog, wait for an answer and return the result.
 * For the helpers, a LayerAnswers script is queued before the call; its steps run while the call
 * is in progress, and the test compares the result and the counters afterwards. The tests share
 * one window, made anew for each test function and data row, while theme and animation mode are
 * set once for the whole run. The lookup functions at the top find widgets by object name, type
 * and position, so they depend on the dialog's widget tree.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "i18n/i18n.h"
#include "i18n/languagenotifier.h"
#include "support/grabwriter.h"
#include "support/layeranswers.h"
#include "support/pixels.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/layerwindow.h"
#include "support/named.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/animations.h"
#include "xui/button.h"
#include "xui/layerhost.h"
#include "xui/messagedialog.h"
#include "xui/statuslook.h"
#include "xui/text.h"
#include "xui/textfield.h"

using testsupport::named;

using testsupport::LayerAnswers;
using xui::MessageDialog;

namespace {

// Gives null when the layer is some other widget. Most callers dereference the result directly, so
// it should be used just where a MessageDialog is known to be on show.
MessageDialog *asDialog(QWidget *layer)
{
    return qobject_cast<MessageDialog *>(layer);
}

// The texts of the footer's buttons, left to right.
QStringList footerButtons(QWidget *dialog)
{
    QWidget *footer = dialog->findChild<QWidget *>(QStringLiteral("MessageDialogFooter"));
    QStringList texts;
    // A dialog without a footer reads as one without buttons.
    if (!footer)
        return texts;
    // Walking the layout rather than the child list gives the order on screen. A spacer item has
    // no widget, so the cast yields null and the item is skipped.
    for (int i = 0; i < footer->layout()->count(); ++i) {
        if (auto *button = qobject_cast<xui::Button *>(footer->layout()->itemAt(i)->widget()))
            texts << button->text();
    }
    return texts;
}

// Index 0 is the kind badge, index 1 the title and index 2 the message text, in the order
// findChildren returns them. With fewer than three labels the result is null, which the callers do
// not check, so a label added ahead of the title would shift every lookup here.
QLabel *titleLabel(QWidget *dialog)
{
    // The title is the first label of the text column.
    const QList<QLabel *> labels =
        dialog->findChild<QWidget *>(QStringLiteral("MessageDialogBody"))->findChildren<QLabel *>();
    return labels.size() >= 3 ? labels.at(1) : nullptr;
}

// Searches the whole dialog and takes the first text field, which suffices while a dialog holds a
// single one. Null when there is none, as in a plain notice.
xui::TextField *contentField(QWidget *dialog)
{
    return dialog->findChild<xui::TextField *>();
}

} // namespace

// QtTest runs each private slot as a test; a slot with the suffix _data supplies the rows for the
// slot of the same name, which then runs once per row with init and cleanup around it.
class TestMessageDialog : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;
    // Host window for the layers, valid between init and cleanup. Dialogs built on the stack name
    // it as parent but are destroyed when their test function returns, before cleanup deletes the
    // window, so none is deleted twice.
    QWidget *m_window = nullptr;

private slots:
    void initTestCase()
    {
        // Set before a dialog is built, as the badge test compares style sheets with the colours
        // of the current theme.
        theme::applyTheme(QStringLiteral("light"));
        xui::setAnimationsInstant(true);
    }

    void init()
    {
        m_window = testsupport::showLayerWindow(QSize(900, 640));
        QVERIFY(m_window);
    }

    void cleanup()
    {
        delete m_window;
        // Cleared so that no test can meet a dangling pointer if the next init fails to make a
        // window.
        m_window = nullptr;
    }

    void builtLikeItsSiblings()
    {
        MessageDialog dialog(m_window);
        QCOMPARE(dialog.objectName(), QStringLiteral("MessageDialog"));
        QCOMPARE(dialog.minimumWidth(), 440);
        QCOMPARE(dialog.maximumWidth(), 560);
        QVERIFY(dialog.dismissOnScrimClick());
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("MessageDialogBody")));
        // isHidden tells whether the widget itself was hidden. isVisible would be false for every
        // child here, since the dialog has not been shown.
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("MessageDialogContent"))->isHidden());
        QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("MessageDialogFooter"))->height(), 56);
        QCOMPARE(footerButtons(&dialog), QStringList({QStringLiteral("OK")}));
        // The default button is the one that Return activates, which the outcome tests further
        // down rely on.
        QVERIFY(named<xui::Button>(&dialog, "MessageDialogConfirm")->isDefault());
        QCOMPARE(named<xui::Button>(&dialog, "MessageDialogConfirm")->variant(), xui::Button::Primary);
        QCOMPARE(named<xui::Button>(&dialog, "MessageDialogConfirm")->buttonSize(), xui::Button::Small);
    }

    void notices_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        // An empty title makes the dialog show the name of its kind; the last row shows that a
        // given title takes precedence over it.
        QTest::newRow("information") << 0 << QString() << QStringLiteral("Information");
        QTest::newRow("success") << 1 << QString() << QStringLiteral("Success");
        QTest::newRow("warning") << 2 << QString() << QStringLiteral("Warning");
        QTest::newRow("error") << 3 << QString() << QStringLiteral("Error");
        QTest::newRow("titled") << 3 << QStringLiteral("Sign in failed") << QStringLiteral("Sign in failed");
    }
    void notices()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        const QString text = QStringLiteral("The account service could not be reached.");
        LayerAnswers answers;
        // The script has to exist before the helper is called, because the dialog is presented and
        // answered within that call.
        answers.next()
            .run([&](QWidget *layer) {
                MessageDialog *dialog = asDialog(layer);
                // A failing check in a lambda returns from the lambda, not from the test function.
                // The failure is still recorded.
                QVERIFY(dialog);
                QCOMPARE(int(dialog->kind()), kind);
                QCOMPARE(titleLabel(layer)->text(), shownTitle);
                QCOMPARE(dialog->text(), text);
                QCOMPARE(footerButtons(layer), QStringList({QStringLiteral("OK")}));
            })
            .click(QStringLiteral("OK"));
        // The numbers are those of the Kind enumerators, which the check inside the script
        // confirms. Both rows with kind 3 reach the default branch.
        switch (kind) {
        case 0: MessageDialog::information(m_window, title, text); break;
        case 1: MessageDialog::success(m_window, title, text); break;
        case 2: MessageDialog::warning(m_window, title, text); break;
        default: MessageDialog::error(m_window, title, text); break;
        }
        // One dialog was presented, under the expected title, and no queued answer is left over.
        QCOMPARE(answers.presented(), 1);
        QCOMPARE(answers.titles(), QStringList({shownTitle}));
        QCOMPARE(answers.unanswered(), 0);
    }

    void kindBadgeColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("information") << 0;
        QTest::newRow("success") << 1;
        QTest::newRow("warning") << 2;
        QTest::newRow("error") << 3;
        // No enumerator has this value; the dialog is expected to fall back to the look of
        // Information.
        QTest::newRow("out of range") << 7;
    }
    void kindBadgeColours()
    {
        QFETCH(int, kind);
        MessageDialog dialog(m_window);
        dialog.setKind(MessageDialog::Kind(kind));
        dialog.setText(QStringLiteral("Kind"));
        const theme::Theme *t = theme::current();
        // Both lists follow the order of the Kind values, so one index serves badge colour and
        // title.
        const QList<const char *> badges = {t->infoBg, t->successBg, t->warningBg, t->errorBg};
        const QList<const char *> names = {"Information", "Success", "Warning", "Error"};
        // Mirrors the fallback expected of the dialog: kind 2 picks the warning entry, while 7
        // lies outside 0 to 3 and picks entry 0.
        const int look = kind >= 0 && kind < 4 ? kind : 0;
        // The badge is the first label in the body, the same order that titleLabel depends on.
        auto *badge = dialog.findChild<QWidget *>(QStringLiteral("MessageDialogBody"))->findChild<QLabel *>();
        QVERIFY(badge->styleSheet().contains(QString::fromLatin1(badges.at(look))));
        QCOMPARE(dialog.windowTitle(), QString::fromLatin1(names.at(look)));
        QVERIFY(!badge->pixmap().isNull());
    }

    void confirmButtons_data()
    {
        QTest::addColumn<QString>("confirmText");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<QStringList>("shown");
        // Empty texts select the default captions. In both rows the cancelling button comes first,
        // so the accepting one stands on the right.
        QTest::newRow("defaults") << QString() << QString()
                                  << QStringList({QStringLiteral("Cancel"), QStringLiteral("Confirm")});
        QTest::newRow("given") << QStringLiteral("Quit") << QStringLiteral("Stay")
                               << QStringList({QStringLiteral("Stay"), QStringLiteral("Quit")});
    }
    void confirmButtons()
    {
        QFETCH(QString, confirmText);
        QFETCH(QString, cancelText);
        QFETCH(QStringList, shown);
        LayerAnswers answers;
        answers.next()
            .run([&](QWidget *layer) {
                QCOMPARE(footerButtons(layer), shown);
                // Right-aligned: the accepting button ends at the footer's right margin.
                QWidget *footer = layer->findChild<QWidget *>(QStringLiteral("MessageDialogFooter"));
                // QRect::right() is left + width - 1, hence the extra 1. With a footer 440 wide
                // and a margin of 24, the button's last pixel column is 440 - 1 - 24 = 415.
                QCOMPARE(named<xui::Button>(asDialog(layer), "MessageDialogConfirm")->geometry().right(),
                         footer->width() - 1 - 24);
            })
            .reject();
        // The script rejects the dialog, so the result is false whatever the captions are.
        QVERIFY(!MessageDialog::confirm(m_window, QStringLiteral("Quit?"), QStringLiteral("Playback stops."),
                                        MessageDialog::Warning, confirmText, cancelText));
    }

    void confirmOutcomes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirm button") << QStringLiteral("confirm") << true;
        QTest::newRow("Return") << QStringLiteral("return") << true;
        // Cancel button, Escape and a click on the scrim all have to count as a refusal.
        QTest::newRow("cancel button") << QStringLiteral("cancel") << false;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
        QTest::newRow("scrim") << QStringLiteral("scrim") << false;
    }
    void confirmOutcomes()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        LayerAnswers answers;
        // Held by reference, so the step added in the branches below becomes part of the queued
        // answer and not of a copy.
        LayerAnswers::Answer &answer = answers.next();
        if (how == QLatin1String("confirm"))
            answer.click(QStringLiteral("Confirm"));
        else if (how == QLatin1String("return"))
            answer.press(Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            answer.click(QStringLiteral("Cancel"));
        else if (how == QLatin1String("escape"))
            answer.press(Qt::Key_Escape);
        else
            answer.clickScrim();
        // No captions are passed, so the buttons carry the defaults "Confirm" and "Cancel" that
        // the script clicks by name.
        QCOMPARE(MessageDialog::confirm(m_window, QStringLiteral("Clear the cache?"),
                                        QStringLiteral("Posters are downloaded again."), MessageDialog::Warning),
                 confirmed);
        QCOMPARE(answers.unanswered(), 0);
    }

    void yesNoAndOk()
    {
        MessageDialog dialog(m_window);
        // The same dialog goes through several button sets; each call has to replace the previous
        // buttons, not add to them.
        dialog.setButtons(MessageDialog::YesNo);
        QCOMPARE(footerButtons(&dialog), QStringList({QStringLiteral("No"), QStringLiteral("Yes")}));
        dialog.setButtons(MessageDialog::Ok);
        // An Ok dialog has no cancelling button, so this text must not make one appear.
        dialog.setCancelText(QStringLiteral("Ignored"));
        dialog.setConfirmText(QStringLiteral("Got it"));
        QCOMPARE(footerButtons(&dialog), QStringList({QStringLiteral("Got it")}));
        // A value outside the enumeration leaves the footer empty, so there is no confirm button
        // either.
        dialog.setButtons(MessageDialog::Buttons(9));
        QVERIFY(footerButtons(&dialog).isEmpty());
        QCOMPARE(testsupport::namedOrNull<xui::Button>(&dialog, "MessageDialogConfirm"), nullptr);
        // Passes if the call copes with the missing button without crashing.
        dialog.setConfirmEnabled(false); // nothing to disable
    }

    void confirmTypedWantsThePhrase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("exact") << QStringLiteral("DELETE ALL") << true;
        // Spaces around the phrase are ignored, but letter case and the full length count, as the
        // next two rows show.
        QTest::newRow("spaces around") << QStringLiteral("  DELETE ALL ") << true;
        QTest::newRow("small letters") << QStringLiteral("delete all") << false;
        QTest::newRow("part") << QStringLiteral("DELETE") << false;
    }
    void confirmTypedWantsThePhrase()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        LayerAnswers answers;
        // The steps run in order: check the untouched dialog, type, check the button, press
        // Return. If the phrase matched, Return has closed the dialog and the last step must not
        // be reached; otherwise that step has to close it.
        answers.next()
            .run([&](QWidget *layer) {
                MessageDialog *dialog = asDialog(layer);
                QCOMPARE(dialog->kind(), MessageDialog::Error);
                QCOMPARE(footerButtons(layer), QStringList({QStringLiteral("Cancel"), QStringLiteral("Delete")}));
                // Disabled from the start, since an empty field does not match the phrase.
                QVERIFY(!named<xui::Button>(dialog, "MessageDialogConfirm")->isEnabled());
                xui::TextField *field = contentField(layer);
                QCOMPARE(field->label()->text(), QStringLiteral("Type \"DELETE ALL\" to confirm"));
                QCOMPARE(field->lineEdit()->placeholderText(), QStringLiteral("DELETE ALL"));
                // The field needs the focus on opening, so that a user can type the phrase without
                // clicking first.
                QCOMPARE(QApplication::focusWidget(), field->lineEdit());
            })
            .type(typed)
            .run([&](QWidget *layer) {
                QCOMPARE(named<xui::Button>(asDialog(layer), "MessageDialogConfirm")->isEnabled(), enabled);
            })
            .press(Qt::Key_Return)
            .run([&](QWidget *layer) {
                // Return only confirms through an enabled button.
                QVERIFY(!enabled);
                // Without this the dialog would stay open after a wrong phrase and confirmTyped
                // would not return.
                asDialog(layer)->reject();
            });
        QCOMPARE(MessageDialog::confirmTyped(m_window, QStringLiteral("Delete the playlist?"),
                                             QStringLiteral("Its catalogue and settings are removed."),
                                             QStringLiteral("DELETE ALL")),
                 enabled);
        QCOMPARE(answers.unanswered(), 0);
    }

    void promptReturnsTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<std::optional<QString>>("expected");
        // The spaces come back untouched, unlike in confirmTyped, where they are ignored for the
        // comparison.
        QTest::newRow("typed") << QStringLiteral(" 1234 ") << false << std::optional<QString>(QStringLiteral(" 1234 "));
        // Accepting an empty field gives an optional that holds an empty string; cancelling gives
        // one without a value, even if something was typed. Callers can thus tell the two apart.
        QTest::newRow("empty is a value") << QString() << false << std::optional<QString>(QString());
        QTest::newRow("cancelled") << QStringLiteral("1234") << true << std::optional<QString>();
    }
    void promptReturnsTheText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(std::optional<QString>, expected);
        LayerAnswers answers;
        LayerAnswers::Answer &answer = answers.next().type(typed);
        if (cancel)
            answer.click(QStringLiteral("Cancel"));
        else
            answer.press(Qt::Key_Return);
        const std::optional<QString> result =
            MessageDialog::prompt(m_window, QStringLiteral("Parental lock"),
                                  QStringLiteral("Enter the parental password."), MessageDialog::Information);
        // Compared first, because a mismatch leaves the function here. The dereference below is
        // then reached just when both optionals hold a value.
        QCOMPARE(result.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*result, *expected);
    }

    void promptOptions()
    {
        MessageDialog::PromptOptions options;
        options.label = QStringLiteral("Password");
        options.placeholder = QStringLiteral("Parental password");
        options.helperText = QStringLiteral("Four or more characters.");
        // Typing continues after this text: "ab" plus the nine letters "cdefghijk" would make 11
        // characters, and maxLength 8 cuts that to "abcdefgh", the result expected at the end.
        options.initialText = QStringLiteral("ab");
        options.maxLength = 8;
        options.password = true;
        options.confirmText = QStringLiteral("Unlock");
        options.cancelText = QStringLiteral("Not now");
        LayerAnswers answers;
        answers.next()
            .run([](QWidget *layer) {
                xui::TextField *field = contentField(layer);
                QCOMPARE(field->label()->text(), QStringLiteral("Password"));
                QCOMPARE(field->lineEdit()->placeholderText(), QStringLiteral("Parental password"));
                QCOMPARE(field->helperText(), QStringLiteral("Four or more characters."));
                QCOMPARE(field->lineEdit()->maxLength(), 8);
                // Password mode changes what the field displays; the returned text is still the
                // plain one.
                QCOMPARE(field->lineEdit()->echoMode(), QLineEdit::Password);
                QCOMPARE(footerButtons(layer), QStringList({QStringLiteral("Not now"), QStringLiteral("Unlock")}));
                testsupport::saveGrabs(layer, QStringLiteral("prompt"));
            })
            .type(QStringLiteral("cdefghijk"))
            .click(QStringLiteral("Unlock"));
        const std::optional<QString> result =
            MessageDialog::prompt(m_window, QStringLiteral("Unlock playlist"),
                                  QStringLiteral("This playlist is locked."), MessageDialog::Warning, options);
        QCOMPARE(result, std::optional<QString>(QStringLiteral("abcdefgh")));
    }

    void promptDefaultLabel()
    {
        LayerAnswers answers;
        answers.next()
            .run([](QWidget *layer) {
                // Without options the field gets the label "Value" and shows its text openly.
                QCOMPARE(contentField(layer)->label()->text(), QStringLiteral("Value"));
                QCOMPARE(contentField(layer)->lineEdit()->echoMode(), QLineEdit::Normal);
            })
            .reject();
        QVERIFY(!MessageDialog::prompt(m_window, QStringLiteral("Name"), QStringLiteral("Name it."),
                                       MessageDialog::Information));
    }

    void withoutHostNothingIsShown()
    {
        // A plain widget without a layer host. The helpers have to return at once with a negative
        // result: false from the confirmations and an empty optional from the prompt.
        QWidget bare;
        // Nothing is queued; the object serves to count presented dialogs, and the count must stay
        // at zero.
        LayerAnswers answers;
        MessageDialog::error(&bare, QStringLiteral("Error"), QStringLiteral("Lost"));
        QVERIFY(!MessageDialog::confirm(&bare, QStringLiteral("Sure?"), QString(), MessageDialog::Warning));
        QVERIFY(!MessageDialog::confirmTyped(&bare, QStringLiteral("Sure?"), QString(), QStringLiteral("x")));
        QVERIFY(!MessageDialog::prompt(&bare, QStringLiteral("Name"), QString(), MessageDialog::Information));
        QCOMPARE(answers.presented(), 0);
    }

    void contentWidgetComesAndGoes()
    {
        MessageDialog dialog(m_window);
        auto *body = dialog.findChild<QWidget *>(QStringLiteral("MessageDialogBody"));
        auto *content = dialog.findChild<QWidget *>(QStringLiteral("MessageDialogContent"));
        // A QPointer turns null when its object is destroyed, which is how the last check sees the
        // deletion.
        QPointer<xui::TextField> field = new xui::TextField(QStringLiteral("Name"));
        dialog.setContentWidget(field);
        // The dialog takes the field over by reparenting it, so the test does not delete it.
        QCOMPARE(field->parentWidget(), content);
        QVERIFY(!content->isHidden());
        // The bottom margin shrinks from 24 to 12 while content follows the body, and returns to
        // 24 once the content is removed.
        QCOMPARE(body->layout()->contentsMargins(), QMargins(24, 24, 24, 12));
        dialog.setContentWidget(nullptr);
        QVERIFY(content->isHidden());
        QCOMPARE(body->layout()->contentsMargins(), QMargins(24, 24, 24, 24));
        // No event loop runs here, so a deletion requested through deleteLater would stay pending.
        // This carries it out before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(field.isNull());
    }

    void providerTextStaysPlain()
    {
        // Used for both title and message. A QLabel left at its default format, AutoText, would
        // take this for rich text and interpret the markup.
        const QString hostile = QStringLiteral("<img src=\"https://tracker.invalid/p.png\"><b>Account</b> suspended");
        LayerAnswers answers;
        answers.next()
            .run([&](QWidget *layer) {
                for (QLabel *label : layer->findChildren<QLabel *>()) {
                    // This loop would also pass if no label matched, so the title is checked
                    // separately below, for its format and for showing the markup literally.
                    if (label->text() == hostile)
                        QCOMPARE(label->textFormat(), Qt::PlainText);
                }
                QCOMPARE(titleLabel(layer)->textFormat(), Qt::PlainText);
                QCOMPARE(titleLabel(layer)->text(), hostile);
            })
            .accept();
        MessageDialog::error(m_window, hostile, hostile);
        QCOMPARE(answers.unanswered(), 0);
    }

    void longTextIsNotClipped()
    {
        QString text;
        // Twelve sentences are far more than one line holds at the greatest dialog width, so the
        // label has to wrap.
        for (int i = 0; i < 12; ++i)
            text += QStringLiteral("The provider closed the connection before the catalogue was complete. ");
        LayerAnswers answers;
        answers.next()
            .run([&](QWidget *layer) {
                // Third label after badge and title; the comparison below confirms that it is the
                // message.
                auto *label = layer->findChildren<QLabel *>().at(2);
                QCOMPARE(label->text(), text);
                // heightForWidth gives the height the wrapped text needs at the label's current
                // width. A smaller label would cut off the last lines.
                QVERIFY2(
                    label->height() >= label->heightForWidth(label->width()),
                    qPrintable(
                        QStringLiteral("%1 < %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
                // Long text has to make the dialog taller, not wider than its maximum.
                QVERIFY(layer->width() <= 560);
                testsupport::saveGrabs(m_window, QStringLiteral("long-error-in-window"));
            })
            .accept();
        MessageDialog::error(m_window, QStringLiteral("Sync failed"), text);
    }

    void grabs()
    {
        // Each box: its texts whole and apart, its kind's icon in the kind's colour.
        QStringList unreadable;
        // Returns a step for the script. The inner lambda runs after this one has returned, so it
        // copies the name, whose argument is a temporary; the list is captured by reference and
        // outlives both.
        const auto grab = [&unreadable](const QString &name) {
            return [&unreadable, name](QWidget *layer) {
                const testsupport::Grabs grabs = testsupport::saveGrabs(layer, name);
                auto *box = qobject_cast<MessageDialog *>(layer);
                QLabel *icon = nullptr;
                // Takes the last visible label that has a pixmap; labels without one hold text.
                for (QLabel *label : layer->findChildren<QLabel *>())
                    if (!label->pixmap().isNull() && label->isVisibleTo(layer))
                        icon = label;
                const int kind = box ? int(box->kind()) : -1;
                // The order matters: box and icon are tested for null before the icon's position
                // is used. Failures are collected by name instead of asserted, so one run can
                // report every unreadable box.
                if (!box || !icon || !testsupport::textsReadable(layer)
                    || !testsupport::grabsShowIn(grabs, QRect(icon->mapTo(layer, QPoint()), icon->size()),
                                                 [kind] { return theme::parseColor(xui::statusLook(kind).colour); }))
                    unreadable << name;
            };
        };
        LayerAnswers answers;
        answers.next().run(grab(QStringLiteral("confirm-warning"))).accept();
        MessageDialog::confirm(m_window, QStringLiteral("Clear the cache?"),
                               QStringLiteral("Posters and logos are downloaded again when you browse."),
                               MessageDialog::Warning, QStringLiteral("Clear cache"));
        // The phrase is typed before the grab, so the picture shows the filled field and a
        // matching phrase. Rejecting afterwards is enough, as the result is not examined.
        answers.next().type(QStringLiteral("My Provider")).run(grab(QStringLiteral("confirm-typed"))).reject();
        MessageDialog::confirmTyped(m_window, QStringLiteral("Delete the playlist?"),
                                    QStringLiteral("Its catalogue, favourites and settings are removed from this "
                                                   "computer."),
                                    QStringLiteral("My Provider"));
        answers.next().run(grab(QStringLiteral("success"))).accept();
        MessageDialog::success(m_window, QString(), QStringLiteral("Thank you for your review."));
        // One LayerAnswers object serves all three calls, so its count adds up over them.
        QCOMPARE(answers.presented(), 3);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String(", "))));
    }

    // ---- Mended faults ----

    void kindTitleFollowsTheKind()
    {
        MessageDialog dialog(m_window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
        dialog.setKind(MessageDialog::Error);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
        // Setting a title explicitly ends the link to the kind: the later change to Warning must
        // leave it alone.
        dialog.setWindowTitle(QStringLiteral("Sign in failed"));
        dialog.setKind(MessageDialog::Warning);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sign in failed"));
    }

    void typedConfirmationSurvivesFooterRebuilds()
    {
        LayerAnswers answers;
        answers.next()
            .type(QStringLiteral("wrong"))
            .run([](QWidget *layer) {
                // A language switch rebuilds the footer.
                emit i18n::LanguageNotifier::instance()->languageChanged();
                // Looked up afresh after the signal, since the rebuild may have replaced the
                // button. The new one must start disabled, as the typed text still does not match
                // the phrase.
                QVERIFY(!named<xui::Button>(asDialog(layer), "MessageDialogConfirm")->isEnabled());
            })
            .press(Qt::Key_Return)
            .run([](QWidget *layer) {
                // Return must have had no effect, so the dialog is still open and has to be
                // rejected for the call to return.
                QVERIFY(LayerAnswers::isPresented(layer));
                asDialog(layer)->reject();
            });
        QVERIFY(!MessageDialog::confirmTyped(m_window, QStringLiteral("Delete?"), QString(), QStringLiteral("YES")));
        // Shows that the whole script ran. The false result alone would not prove it.
        QCOMPARE(answers.unanswered(), 0);
    }
};

// Supplies main with an application object and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMessageDialog)

#include "tst_messagedialog.moc"
