#include "xui/textinputmenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace xui {

namespace {

// Receives the context-menu requests of every text input; the standard menu
// serves until the themed one takes its place.
class TextMenuFilter : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override { return QObject::eventFilter(watched, event); }
};

TextMenuFilter *g_filter = nullptr;

bool isTextInput(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

} // namespace

void installTextInputMenu()
{
    if (!qApp)
        return;
    if (!g_filter)
        g_filter = new TextMenuFilter;
    qApp->removeEventFilter(g_filter);
    qApp->installEventFilter(g_filter);
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (isTextInput(widget))
            widget->setContextMenuPolicy(Qt::DefaultContextMenu);
    }
}

} // namespace xui
