/*
 * These tests check the context menu that xui::TextInputMenu offers for line edits and text edits:
 * which rows it has, which are enabled, and what a click does to the input, the clipboard and the
 * menu itself. Many of them build a menu directly on a prepared input, and the input's state has
 * to be complete before that, because the rows are then read as they stand. The others rely on
 * installTextInputMenu(), called once in initTestCase(), and send context menu events or change
 * policies to see that inputs get this menu. The clipboard is shared by the tests and is emptied
 * after each one.
 */
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/grabwriter.h"
#include "support/markingtranslator.h"
#include "support/testenvironment.h"
#include "support/textfit.h"
#include "support/widgetpixels.h"
#include "theme/theme.h"
#include "xui/textinputmenu.h"

namespace {

// The untranslated row labels from top to bottom. The digits in the expected strings below follow
// this order.
const QStringList kLabels = {QStringLiteral("Undo"),  QStringLiteral("Cut"),    QStringLiteral("Copy"),
                             QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("Select all")};

// Direct children are returned in the order they were added, which the tests take as the order in
// the menu.
QList<QPushButton *> rows(const QWidget &menu)
{
    return menu.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Finds a row by its visible text, so it works with untranslated labels. Returns null if there is
// no such row.
QPushButton *row(const QWidget &menu, const QString &label)
{
    for (QPushButton *button : rows(menu))
        if (button->text() == label)
            return button;
    return nullptr;
}

// "1" for an enabled row, "0" for a disabled one, in menu order.
QString enabledRows(const QWidget &menu)
{
    // With text selected in an editable input and nothing to undo or paste, the result is
    // "011011": Cut, Copy, Delete and Select all.
    QString result;
    for (QPushButton *button : rows(menu))
        result += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return result;
}

// An empty string clears the clipboard, so that it offers no text at all instead of an empty one.
void setClipboard(const QString &text)
{
    if (text.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

// Finds a menu parented to the input or to something inside it. Null means that none was opened,
// or that it has been deleted.
xui::TextInputMenu *openMenu(QWidget *input)
{
    return input->findChild<xui::TextInputMenu *>();
}

// A widget with WA_DeleteOnClose is deleted through a posted event, which would otherwise wait for
// an event loop. Delivering these events here lets a test check at once that the menu is gone.
void textinputmenuFlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts the context menus it would have opened itself.
class TextEdit : public QTextEdit {
public:
    // Stays 0 as long as the request is taken before it reaches this class's own handler.
    int ownMenus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        ++ownMenus;
        event->accept();
    }
};

} // namespace

class TestTextInputMenu : public QObject {
    Q_OBJECT

    testsupport::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        theme::applyTheme(QStringLiteral("light"));
        // Installed for the whole application, so it also serves inputs created later, in the
        // individual tests.
        xui::installTextInputMenu();
    }
    void cleanup() { setClipboard(QString()); }

    void construction()
    {
        // The input is declared before the menu and is therefore destroyed after it. The menu has
        // no parent here, so nothing else tries to delete it.
        QLineEdit edit(QStringLiteral("text"));
        xui::TextInputMenu menu(&edit, nullptr);
        QCOMPARE(menu.objectName(), QStringLiteral("TextInputMenu"));
        QVERIFY(menu.minimumWidth() >= 192);
        // Showing the menu must not take activation away from the window with the input.
        QVERIFY(menu.testAttribute(Qt::WA_ShowWithoutActivating));
        QStringList labels;
        for (QPushButton *button : rows(menu))
            labels << button->text();
        QCOMPARE(labels, kLabels);
        // One icon for each row, in the order of kLabels.
        const QStringList icons = {QStringLiteral(":/icons/arrow-left.svg"), QStringLiteral(":/icons/x.svg"),
                                   QStringLiteral(":/icons/file-text.svg"),  QStringLiteral(":/icons/plus.svg"),
                                   QStringLiteral(":/icons/trash-2.svg"),    QStringLiteral(":/icons/check.svg")};
        for (int i = 0; i < icons.size(); ++i) {
            auto *item = dynamic_cast<xui::MenuItemButton *>(rows(menu).at(i));
            QVERIFY(item);
            QCOMPARE(item->iconPath(), icons.at(i));
            QCOMPARE(item->kind(), xui::MenuItemButton::Normal);
        }
        // Undo | Cut Copy Paste Delete | Select all, with 4 px gaps around each divider.
        QCOMPARE(menu.findChildren<QWidget *>(QStringLiteral("PopupMenuDivider")).size(), 2);
        // Six rows and two dividers, each divider with a spacer on both sides, make 6 + 2 + 4 = 12
        // items. Undo is item 0, items 1 to 3 are the first divider with its spacers, Cut to
        // Delete are 4 to 7, items 8 to 10 the second divider, and Select all is 11.
        QCOMPARE(menu.layout()->count(), 12);
        QVERIFY(menu.layout()->itemAt(1)->spacerItem());
        QCOMPARE(menu.layout()->itemAt(2)->widget()->objectName(), QStringLiteral("PopupMenuDivider"));
        QVERIFY(menu.layout()->itemAt(8)->spacerItem());
        QCOMPARE(menu.layout()->itemAt(9)->widget()->objectName(), QStringLiteral("PopupMenuDivider"));
    }

    void otherTargetsGetNoRows()
    {
        // A spin box has a line edit inside but is not itself a text input, so it gets an empty
        // menu. A null target is accepted and gives the same.
        QSpinBox spin;
        xui::TextInputMenu menu(&spin, nullptr);
        QVERIFY(rows(menu).isEmpty());
        xui::TextInputMenu none(nullptr, nullptr);
        QVERIFY(rows(none).isEmpty());
    }

    // The rows speak the interface's language.
    void rowsInTheLanguage()
    {
        QLineEdit edit(QStringLiteral("abc"));
        // The translator marks strings of this one context. It is installed before the menu is
        // built, so the labels can be translated as the rows are created.
        testsupport::MarkingTranslator marking("xui::TextInputMenu");
        marking.install();
        xui::TextInputMenu menu(&edit, nullptr);
        QStringList texts;
        for (QPushButton *button : rows(menu))
            texts << button->text();
        QStringList marked;
        for (const QString &label : kLabels)
            marked << testsupport::MarkingTranslator::marked(label);
        QCOMPARE(texts, marked);
    }

    // Undo, Cut, Copy, Paste, Delete, Select all.
    void lineEditRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        // No text, no selection, no history and an empty clipboard leave no row anything to do,
        // not even Select all.
        QTest::newRow("empty, nothing to undo or paste")
            << QString() << false << false << false << QString() << QStringLiteral("000000");
        QTest::newRow("empty, text on the clipboard")
            << QString() << false << false << false << QStringLiteral("x") << QStringLiteral("000100");
        // Reading is still possible, so Copy and Select all remain. Cut, Paste and Delete would
        // change the text and are off despite the selection and the full clipboard.
        QTest::newRow("read-only with a selection")
            << QStringLiteral("abc") << true << true << false << QStringLiteral("x") << QStringLiteral("001001");
        // The text came from the constructor and not from typing, so there is nothing to undo.
        QTest::newRow("editable with a selection")
            << QStringLiteral("abc") << false << true << false << QString() << QStringLiteral("011011");
        // Typing gives Undo something to take back and Select all something to select. Nothing is
        // selected, so Cut, Copy and Delete are off.
        QTest::newRow("typed into, clipboard full")
            << QString() << false << false << true << QStringLiteral("x") << QStringLiteral("100101");
        // The typed text leaves an undo history, but undoing would change a read-only input, so
        // that row is off too.
        QTest::newRow("read-only after typing")
            << QString() << true << false << true << QStringLiteral("x") << QStringLiteral("000001");
    }
    void lineEditRows()
    {
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QFETCH(bool, select);
        QFETCH(bool, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QLineEdit edit(text);
        // The keys come before setReadOnly(), because a read-only input would ignore them.
        if (typed)
            QTest::keyClicks(&edit, QStringLiteral("typed"));
        if (select)
            edit.selectAll();
        edit.setReadOnly(readOnly);
        setClipboard(clipboard);
        // Built last, after the text, selection, read-only state and clipboard are in place.
        xui::TextInputMenu menu(&edit, nullptr);
        QCOMPARE(enabledRows(menu), expected);
    }

    void textEditsAskTheirOwnPaste_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        // Both editor classes go through the same cases. They share no text interface in Qt, so
        // the menu has to handle each of them separately.
        for (const bool plain : {false, true}) {
            const char *kind = plain ? "plain text edit" : "text edit";
            // The text is selected in every row. Undo stays off because setPlainText() clears the
            // history, and Paste follows the clipboard and the read-only state.
            QTest::addRow("%s, empty clipboard", kind) << plain << false << QString() << QStringLiteral("011011");
            QTest::addRow("%s, clipboard text", kind)
                << plain << false << QStringLiteral("x") << QStringLiteral("011111");
            QTest::addRow("%s, read-only", kind) << plain << true << QStringLiteral("x") << QStringLiteral("001001");
        }
    }
    void textEditsAskTheirOwnPaste()
    {
        QFETCH(bool, plain);
        QFETCH(bool, readOnly);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QTextEdit rich;
        QPlainTextEdit plainEdit;
        // The casts give both branches of the conditional the common type QWidget pointer. Both
        // editors are prepared alike below, but only the chosen one is given to the menu.
        QWidget *target = plain ? static_cast<QWidget *>(&plainEdit) : static_cast<QWidget *>(&rich);
        rich.setPlainText(QStringLiteral("hello world"));
        plainEdit.setPlainText(QStringLiteral("hello world"));
        rich.selectAll();
        plainEdit.selectAll();
        rich.setReadOnly(readOnly);
        plainEdit.setReadOnly(readOnly);
        setClipboard(clipboard);
        xui::TextInputMenu menu(target, nullptr);
        QCOMPARE(enabledRows(menu), expected);
    }

    void rowsActAndClose_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        // The columns hold the text and the clipboard after the click. The clipboard starts with
        // "pasted", so Cut and Copy must replace it with "world" while the other rows leave it
        // alone.
        QTest::newRow("cut") << QStringLiteral("Cut") << QStringLiteral("hello ") << QStringLiteral("world");
        QTest::newRow("copy") << QStringLiteral("Copy") << QStringLiteral("hello world") << QStringLiteral("world");
        QTest::newRow("paste") << QStringLiteral("Paste") << QStringLiteral("hello pasted") << QStringLiteral("pasted");
        QTest::newRow("delete") << QStringLiteral("Delete") << QStringLiteral("hello ") << QStringLiteral("pasted");
        QTest::newRow("undo") << QStringLiteral("Undo") << QStringLiteral("hello") << QStringLiteral("pasted");
    }
    void rowsActAndClose()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QLineEdit edit(QStringLiteral("hello"));
        edit.end(false);
        // Inserted instead of being part of the first text, so it is a step that can be undone:
        // Undo gives "hello" again.
        edit.insert(QStringLiteral(" world"));
        // Position 6 is just after "hello " and five characters follow, so "world" is selected.
        edit.setSelection(6, 5);
        setClipboard(QStringLiteral("pasted"));
        auto *menu = new xui::TextInputMenu(&edit, &edit);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Becomes null when the menu is destroyed, which makes the deletion visible without
        // touching the dead object.
        QPointer<xui::TextInputMenu> guard(menu);
        menu->popupAt(QPoint(50, 50));
        QVERIFY(menu->isVisible());
        QPushButton *button = row(*menu, label);
        // click() does nothing on a disabled button, so an enabled row is a precondition for the
        // checks that follow.
        QVERIFY(button && button->isEnabled());
        button->click();
        QCOMPARE(edit.text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // The click hides the menu at once; the object itself goes with the deferred delete below.
        QVERIFY(!menu->isVisible());
        textinputmenuFlushDeletes();
        QVERIFY(!guard);
    }

    void selectAllRow()
    {
        QPlainTextEdit edit;
        edit.setPlainText(QStringLiteral("one\ntwo"));
        xui::TextInputMenu menu(&edit, nullptr);
        row(menu, QStringLiteral("Select all"))->click();
        // QTextCursor::selectedText() separates paragraphs with U+2029 instead of a line feed.
        QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("one\u2029two"));
    }

    void deleteInATextEditKeepsTheCaret_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::newRow("text edit") << false;
        QTest::newRow("plain text edit") << true;
    }
    void deleteInATextEditKeepsTheCaret()
    {
        QFETCH(bool, plain);
        QTextEdit rich;
        QPlainTextEdit plainEdit;
        QWidget *target = plain ? static_cast<QWidget *>(&plainEdit) : static_cast<QWidget *>(&rich);
        // These two lambdas hide which editor is in use, so the steps below are written once.
        const auto cursor = [&] { return plain ? plainEdit.textCursor() : rich.textCursor(); };
        const auto setCursor = [&](const QTextCursor &c) {
            plain ? plainEdit.setTextCursor(c) : rich.setTextCursor(c);
        };
        rich.setPlainText(QStringLiteral("keep this remove that"));
        plainEdit.setPlainText(QStringLiteral("keep this remove that"));
        QTextCursor selection = cursor();
        // Positions 10 to 17 cover "remove " with its trailing space, so "keep this that" remains.
        // The caret must stay at 10, where the selection began, and not jump to the start or end.
        selection.setPosition(10);
        selection.setPosition(17, QTextCursor::KeepAnchor);
        setCursor(selection);

        auto *menu = new xui::TextInputMenu(target, target);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<xui::TextInputMenu> guard(menu);
        menu->popupAt(QPoint(40, 40));
        row(*menu, QStringLiteral("Delete"))->click();
        const QString text = plain ? plainEdit.toPlainText() : rich.toPlainText();
        QCOMPARE(text, QStringLiteral("keep this that"));
        QVERIFY(!cursor().hasSelection());
        QCOMPARE(cursor().position(), 10);
        QVERIFY(!menu->isVisible());
        textinputmenuFlushDeletes();
        QVERIFY(!guard);
    }

    // The menu outlives nothing it acts on: a row clicked after the input
    // went away only closes the menu.
    void aTargetThatWentAway()
    {
        // The text is selected so that Cut is enabled when the menu is built; its click then
        // really reaches the menu's action.
        auto *edit = new QLineEdit(QStringLiteral("abc"));
        edit->selectAll();
        xui::TextInputMenu menu(edit, nullptr);
        // The menu has no parent, so it survives its input and has to notice by itself that the
        // target is gone.
        delete edit;
        menu.popupAt(QPoint(40, 40));
        row(menu, QStringLiteral("Cut"))->click();
        QVERIFY(!menu.isVisible());
    }

    void rightClickOnATextEditsViewport()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new TextEdit;
        edit->setPlainText(QStringLiteral("Some words"));
        layout->addWidget(edit);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);

        const QPoint local(30, 20);
        // In a scroll area such as QTextEdit the viewport receives the mouse's context menu
        // events, with positions in its own coordinates.
        const QPoint global = edit->viewport()->mapToGlobal(local);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, global);
        QApplication::sendEvent(edit->viewport(), &event);
        // The application-wide handling must take the event first, or the editor would open its
        // own menu as well.
        QCOMPARE(edit->ownMenus, 0);
        xui::TextInputMenu *menu = openMenu(edit);
        QVERIFY(menu);
        // The menu belongs to the editor, although the event went to the viewport.
        QCOMPARE(menu->parent(), edit);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), global);
        QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
        // Text is present but none of it is selected, which is why Select all is on and Copy is
        // off.
        QVERIFY(row(*menu, QStringLiteral("Select all"))->isEnabled());
        QVERIFY(!row(*menu, QStringLiteral("Copy"))->isEnabled());

        QPointer<xui::TextInputMenu> guard(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        textinputmenuFlushDeletes();
        QVERIFY(!guard);
    }

    void requestsOutsideInputsPass()
    {
        QWidget plain;
        plain.resize(100, 100);
        // The widget is not an input and has none inside, so the event must pass without a menu
        // being created.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(&plain, &event);
        QVERIFY(!plain.findChild<xui::TextInputMenu *>());
    }

    // However an input's owner set it up, it gets this menu.
    void inputsMadeLaterAreSwitched_data()
    {
        // These policies would each keep an input from the default handling of context menu
        // events.
        QTest::addColumn<int>("policy");
        QTest::newRow("no context menu") << int(Qt::NoContextMenu);
        QTest::newRow("custom context menu") << int(Qt::CustomContextMenu);
        QTest::newRow("actions") << int(Qt::ActionsContextMenu);
    }
    void inputsMadeLaterAreSwitched()
    {
        QFETCH(int, policy);
        QWidget dialog;
        auto *edit = new QLineEdit(&dialog);
        edit->setContextMenuPolicy(Qt::ContextMenuPolicy(policy));
        auto *notes = new QPlainTextEdit(&dialog);
        notes->setContextMenuPolicy(Qt::ContextMenuPolicy(policy));
        dialog.show(); // polishes the children
        QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(notes->contextMenuPolicy(), Qt::DefaultContextMenu);

        // An input moved into another widget after its polish.
        edit->setContextMenuPolicy(Qt::ContextMenuPolicy(policy));
        QWidget other;
        // The input was already polished, so changing its parent has to be enough to switch it
        // again. From here on the new parent owns it.
        edit->setParent(&other);
        QCOMPARE(edit->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void installingTwiceOpensOneMenu()
    {
        // With the call in initTestCase() the installation is now repeated. A second handler would
        // open a second menu for the same event, which the count at the end would show.
        xui::installTextInputMenu();
        xui::installTextInputMenu();
        QLineEdit edit(QStringLiteral("abc"));
        edit.setContextMenuPolicy(Qt::NoContextMenu);
        xui::installTextInputMenu(); // switches existing inputs
        QCOMPARE(edit.contextMenuPolicy(), Qt::DefaultContextMenu);
        edit.show();
        // A request from the keyboard must open the menu just like one from the mouse.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.findChildren<xui::TextInputMenu *>().size(), 1);
    }

    void enablingASubtree()
    {
        // A null root is accepted and does nothing.
        xui::enableTextInputMenu(nullptr);
        QWidget card;
        auto *line = new QLineEdit(&card);
        auto *spin = new QSpinBox(&card);
        auto *text = new QTextEdit(&card);
        // The editor inside a spin box is a real QLineEdit, so it is switched while the spin box
        // around it keeps its policy.
        QLineEdit *spinLine = spin->findChild<QLineEdit *>();
        QVERIFY(spinLine);
        for (QWidget *widget :
             {static_cast<QWidget *>(line), static_cast<QWidget *>(text), static_cast<QWidget *>(spinLine)})
            widget->setContextMenuPolicy(Qt::NoContextMenu);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
        xui::enableTextInputMenu(&card);
        QCOMPARE(line->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(text->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(spinLine->contextMenuPolicy(), Qt::DefaultContextMenu);
        // Only text inputs change.
        QCOMPARE(spin->contextMenuPolicy(), Qt::NoContextMenu);

        // The widget passed in counts too, not just its descendants.
        QLineEdit root;
        root.setContextMenuPolicy(Qt::NoContextMenu);
        xui::enableTextInputMenu(&root);
        QCOMPARE(root.contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void grabs()
    {
        QLineEdit edit(QStringLiteral("Some selected words"));
        // The typed character gives Undo something to take back, and positions 5 to 13 select
        // "selected". With the clipboard empty, Paste is the row that stays disabled.
        QTest::keyClicks(&edit, QStringLiteral("!"));
        edit.setSelection(5, 8);
        xui::TextInputMenu menu(&edit, nullptr);
        // The menu is not shown before the grab, so it is given its proper size here.
        menu.adjustSize();
        const testsupport::Grabs grabs = testsupport::saveGrabs(&menu, QStringLiteral("line-edit-menu"));
        // The labels whole and apart; each row's icon in the text colour, or
        // dimmed where the row cannot act (nothing to redo).
        QVERIFY(testsupport::textsReadable(&menu));
        const QList<QPushButton *> rows = menu.findChildren<QPushButton *>();
        // Both kinds of row must be present, otherwise one branch of the check in the loop would
        // not be tested.
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](QPushButton *row) { return !row->isEnabled(); }));
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](QPushButton *row) { return row->isEnabled(); }));
        // A function instead of a fixed colour, so that the text colour is looked up in the theme
        // that is current when it is called.
        const auto primary = [] { return testsupport::c(theme::current()->textPrimary); };
        for (QPushButton *row : rows) {
            // A strip 28 pixels wide at the row's left end, in the menu's coordinates. It holds
            // the icon and leaves out the label, whose colour would otherwise distort the result.
            const QRect icon(row->mapTo(&menu, QPoint()), QSize(28, row->height()));
            QVERIFY2(row->isEnabled() ? testsupport::grabsShowIn(grabs, icon, primary)
                                      : testsupport::grabsLackIn(grabs, icon, primary, 60),
                     qPrintable(row->text()));
        }
    }
};

QTEST_MAIN(TestTextInputMenu)

#include "tst_textinputmenu.moc"
