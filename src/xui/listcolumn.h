#pragma once

#include <functional>

#include <QList>
#include <QString>

class QLabel;
class QObject;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace xui {

class IconButton;
class Text;

// One fixed-width column of a multi-column result page: a header with an icon,
// a title and two hidden buttons, a hairline, a scrolling list that the caller
// fills with its own item widgets, and a caption line under the list. The kit
// keeps no state: everything lives in the Column record the caller keeps.
namespace list_column {

// Widget pointers only, copied by value; the widgets belong to the Qt parent tree.
struct Column {
    QWidget *root = nullptr;           // the column; built hidden
    Text *titleLabel = nullptr;        // header title
    Text *countLabel = nullptr;        // caption line under the list
    QScrollArea *scrollArea = nullptr; // the list's scroll area
    QVBoxLayout *listLayout = nullptr; // the list content; always ends with a stretch
    IconButton *clearButton = nullptr; // trash icon, "Clear all"; hidden
    IconButton *extraButton = nullptr; // no icon, hidden; the caller's
    QWidget *emptyWidget = nullptr;    // null until the first setEmptyState
    QLabel *emptyIconLabel = nullptr;
    Text *emptyTextLabel = nullptr;
};

// Callers insert their items into listLayout just before its closing stretch:
// at insertionIndex(column).
Column build(QWidget *parent, const QString &title, const QString &iconPath, const QString &caption,
             bool centredHeader);

// The index before the list's closing stretch, never below 0.
int insertionIndex(const Column &column);

// Creates the empty-state block on the first call (hidden or shown as the
// caller says later), else changes its icon and text.
void setEmptyState(Column &column, const QString &iconPath, const QString &text);
void setEmptyVisible(Column &column, bool visible);

// Shows the clear button exactly when the action is set and connects its
// clicks to it; each call adds a connection, so call it once per column.
void setOnClearAll(Column &column, std::function<void()> action);

// Takes the caller's item widgets out of the list; the empty-state block and
// the closing stretch stay. The items that may be in view (or hold the focus)
// are hidden at once, and all are deleted on the next pass of the event loop,
// so an item may clear its own column from one of its event handlers.
void clearItems(Column &column);
// The same in two steps, for a caller that puts some of the items back: takeItems
// takes them out of the list (hiding those that may be in view) and hands them
// over in list order; deleteItems deletes those the caller does not keep, as
// clearItems does, on the next passes of the event loop. `owner` is any object
// that outlives the call, usually the list's content widget.
QList<QWidget *> takeItems(Column &column);
void deleteItems(QObject *owner, const QList<QWidget *> &items);

// The two dividers between three columns side by side: the first shows when
// the first column and one of the others are visible, the second when the
// second and third are. A null divider is skipped.
void updateDividers(QWidget *divider1, QWidget *divider2, const Column &first, const Column &second,
                    const Column &third);

// A transparent, frameless scroll area over a transparent content widget, with
// the theme's scroll bars.
QString transparentScrollAreaStyle();
// The same without the scroll bars: a sheet that is the same in every theme, for
// an area of many rows whose bars take the theme's sheet themselves
// (theme::bindScrollBarStyleSheet).
QString transparentAreaStyle();

} // namespace list_column

} // namespace xui
