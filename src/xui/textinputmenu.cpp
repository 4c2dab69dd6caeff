/*
 * Replaces the standard context menu of line edits and text edits throughout the application. A
 * filter on the application object catches each context-menu request, finds the text input it
 * belongs to and opens a new TextInputMenu there. The menu reads the input's state once, to enable
 * its rows, and each row then acts on the input and closes the menu. installTextInputMenu() has to
 * run after the application object exists, while enableTextInputMenu() only sets the policy on one
 * widget tree.
 */
#include "xui/textinputmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace xui {

namespace {

constexpr int kContentWidth = 176;

bool isTextInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

// Overrides whatever context-menu policy a text input had; other widgets are left alone.
void switchPolicy(QWidget *widget)
{
    if (isTextInput(widget))
        widget->setContextMenuPolicy(Qt::DefaultContextMenu);
}

// What the rows depend on, read once when the menu opens.
struct InputState {
    bool readOnly = false;
    bool undoAvailable = false;
    bool hasSelection = false;
    // Already takes readOnly into account, unlike undoAvailable and hasSelection, which the rows
    // combine with it.
    bool canPaste = false;
    bool hasText = false;
};

bool clipboardHasText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

// QTextEdit and QPlainTextEdit offer the same calls but share no base class that declares them,
// hence the template.
template <typename Edit>
InputState textEditState(const Edit *edit)
{
    InputState state;
    state.readOnly = edit->isReadOnly();
    state.undoAvailable = edit->document()->isUndoAvailable();
    state.hasSelection = edit->textCursor().hasSelection();
    state.canPaste = !state.readOnly && edit->canPaste();
    state.hasText = !edit->document()->toPlainText().isEmpty();
    return state;
}

template <typename Edit>
void deleteSelection(Edit *edit)
{
    // textCursor() returns a copy, so the edited cursor is handed back to the widget. Neither text
    // edit class has a del() as QLineEdit does.
    QTextCursor cursor = edit->textCursor();
    cursor.removeSelectedText();
    edit->setTextCursor(cursor);
}

// Receives the context-menu requests of every text input in the application
// and answers them with the themed menu.
class TextMenuFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Past this check the watched object is known to be a widget, which the static casts below
        // rely on.
        if (!watched || !event || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Polish: switchPolicy(static_cast<QWidget *>(watched)); break;
        // A child can be announced before it is fully constructed, when the type test does not yet
        // recognise it as a text input. The Polish case catches such a child before it is first
        // shown.
        case QEvent::ChildAdded: {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (child && child->isWidgetType())
                switchPolicy(static_cast<QWidget *>(child));
            break;
        }
        case QEvent::ContextMenu: {
            // A request on a text edit's viewport belongs to the text edit.
            QWidget *input = static_cast<QWidget *>(watched);
            // Climbs until it meets a text input or runs out of parents. A request on a button
            // placed inside a line edit therefore opens the line edit's menu too.
            while (input && !isTextInput(input))
                input = input->parentWidget();
            if (!input)
                break;
            auto *menu = new TextInputMenu(input, input);
            // Each request creates its own menu, so it has to free itself on closing; as a child
            // of the input it also goes if the input is destroyed first.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popupAt(static_cast<QContextMenuEvent *>(event)->globalPos());
            // Ends the event here, so the input does not open its standard menu as well.
            return true;
        }
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Created by the first installTextInputMenu() call and reused by later ones.
TextMenuFilter *g_filter = nullptr;

} // namespace

TextInputMenu::TextInputMenu(QWidget *target, QWidget *parent)
    : PopupMenuBase(QStringLiteral("TextInputMenu"), kContentWidth, parent)
    , m_target(target)
{
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto *line = qobject_cast<QLineEdit *>(target);
    auto *text = qobject_cast<QTextEdit *>(target);
    auto *plain = qobject_cast<QPlainTextEdit *>(target);
    InputState state;
    if (line) {
        state.readOnly = line->isReadOnly();
        state.undoAvailable = line->isUndoAvailable();
        state.hasSelection = line->hasSelectedText();
        state.canPaste = !state.readOnly && clipboardHasText();
        state.hasText = !line->text().isEmpty();
    } else if (text) {
        state = textEditState(text);
    } else if (plain) {
        state = textEditState(plain);
    } else {
        // A target of another type gives a menu without rows.
        return;
    }

    // Each row acts through the target's own type, unless the target has
    // gone meanwhile, and then closes the menu.
    const auto row = [this](const char *icon, const QString &label, bool enabled, auto onLine, auto onText,
                            auto onPlain) {
        QPushButton *item = addItem(QLatin1String(icon), label);
        // Fixed for the life of this menu; a later change of clipboard or selection does not alter
        // it.
        item->setEnabled(enabled);
        // The target is looked up again at the click. If it has been destroyed, all three casts
        // give null and the click only closes the menu.
        connect(item, &QPushButton::clicked, this, [this, onLine, onText, onPlain] {
            if (auto *lineEdit = qobject_cast<QLineEdit *>(m_target.data()))
                onLine(lineEdit);
            else if (auto *textEdit = qobject_cast<QTextEdit *>(m_target.data()))
                onText(textEdit);
            else if (auto *plainEdit = qobject_cast<QPlainTextEdit *>(m_target.data()))
                onPlain(plainEdit);
            close();
        });
    };
    const bool editable = !state.readOnly;

    row(
        ":/icons/arrow-left.svg", tr("Undo"), state.undoAvailable && editable, [](QLineEdit *e) { e->undo(); },
        [](QTextEdit *e) { e->undo(); }, [](QPlainTextEdit *e) { e->undo(); });
    addSpacing();
    addDivider();
    addSpacing();
    row(
        ":/icons/x.svg", tr("Cut"), state.hasSelection && editable, [](QLineEdit *e) { e->cut(); },
        [](QTextEdit *e) { e->cut(); }, [](QPlainTextEdit *e) { e->cut(); });
    // Copying changes nothing, so a read-only input keeps this row, as it does "Select all".
    row(
        ":/icons/file-text.svg", tr("Copy"), state.hasSelection, [](QLineEdit *e) { e->copy(); },
        [](QTextEdit *e) { e->copy(); }, [](QPlainTextEdit *e) { e->copy(); });
    row(
        ":/icons/plus.svg", tr("Paste"), state.canPaste, [](QLineEdit *e) { e->paste(); },
        [](QTextEdit *e) { e->paste(); }, [](QPlainTextEdit *e) { e->paste(); });
    // With a selection, del() removes just that; without one it would delete the character after
    // the cursor, which the enabling condition rules out.
    row(
        ":/icons/trash-2.svg", tr("Delete"), state.hasSelection && editable, [](QLineEdit *e) { e->del(); },
        [](QTextEdit *e) { deleteSelection(e); }, [](QPlainTextEdit *e) { deleteSelection(e); });
    addSpacing();
    addDivider();
    addSpacing();
    row(
        ":/icons/check.svg", tr("Select all"), state.hasText, [](QLineEdit *e) { e->selectAll(); },
        [](QTextEdit *e) { e->selectAll(); }, [](QPlainTextEdit *e) { e->selectAll(); });
}

void installTextInputMenu()
{
    if (!qApp)
        return;
    if (!g_filter)
        g_filter = new TextMenuFilter;
    // Removing the filter first means repeated calls leave a single installation. It also becomes
    // the most recently installed one, which Qt runs first.
    qApp->removeEventFilter(g_filter);
    qApp->installEventFilter(g_filter);
    // Widgets that already exist may have been polished before the filter was there to see it, so
    // they are visited once here.
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        switchPolicy(widget);
}

// Covers the root and its descendants at any depth, as they are at the time of the call.
void enableTextInputMenu(QWidget *root)
{
    if (!root)
        return;
    switchPolicy(root);
    const QList<QWidget *> descendants = root->findChildren<QWidget *>();
    for (QWidget *widget : descendants)
        switchPolicy(widget);
}

} // namespace xui
