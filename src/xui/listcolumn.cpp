#include "xui/listcolumn.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/gradientdivider.h"
#include "xui/iconbutton.h"
#include "xui/text.h"

namespace xui::list_column {

namespace {

constexpr int kColumnWidth = 300;
constexpr int kColumnSpacing = 8;
constexpr int kHeaderSideMargin = 4;
constexpr int kHeaderSpacing = 8;
constexpr int kHeaderIconSize = 14;
constexpr int kHeaderButtonSize = 26;
constexpr int kGutter = 12;
constexpr int kListSpacing = 6;
constexpr int kEmptyIconSize = 36;
constexpr int kEmptySpacing = 8;

// Items deleted in one pass of the event loop: deleting a styled item costs
// about a tenth of a millisecond, so a few hundred at once would hold up
// typing and painting for longer than a frame.
constexpr qsizetype kItemsDeletedPerPass = 40;

// The items a clearing takes away, deleted when it goes. Each posted event
// wakes the event loop with a write to a file descriptor, a system call; for
// the hundreds of items of a long list those take a good part of a frame, so
// a whole column goes with one deferred deletion, which deletes the first
// slice; the rest follow a slice per pass. An item already gone with its
// column is skipped.
class ClearedItems : public QObject {
public:
    using QObject::QObject;
    ~ClearedItems() override
    {
        for (const QPointer<QWidget> &item : std::as_const(items))
            delete item.data();
    }
    QList<QPointer<QWidget>> items;

protected:
    bool event(QEvent *event) override
    {
        // The deferred deletion waits for the handler that cleared the list
        // to return; once it has come, plain zero-time passes are safe.
        if (event->type() == QEvent::DeferredDelete && items.size() > kItemsDeletedPerPass) {
            deleteSlice();
            return true;
        }
        return QObject::event(event);
    }

private:
    void deleteSlice()
    {
        for (qsizetype i = 0; i < kItemsDeletedPerPass && !items.isEmpty(); ++i)
            delete items.takeLast().data();
        if (items.isEmpty()) {
            delete this;
            return;
        }
        QTimer::singleShot(0, this, [this] { deleteSlice(); });
    }
};

// The empty-state icon label remembers the path it shows, so that its
// appearance hook always renders the latest one.
constexpr char kIconPathProperty[] = "ombrixIconPath";

// The list's scroll area; its gutter is the right viewport margin build sets.
class GutterScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;
};

QColor mutedColour()
{
    return theme::parseColor(theme::current()->textMuted);
}

void renderIcon(QLabel *label, int size)
{
    const QString path = label->property(kIconPathProperty).toString();
    label->setPixmap(icons::pixmap(path, mutedColour(), QSize(size, size)));
}

bool isShown(const Column &column)
{
    return column.root && column.root->isVisible();
}

} // namespace

Column build(QWidget *parent, const QString &title, const QString &iconPath, const QString &caption, bool centredHeader)
{
    Column column;
    auto *root = new QWidget(parent);
    root->setAttribute(Qt::WA_TranslucentBackground);
    root->setFixedWidth(kColumnWidth);
    root->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);
    column.root = root;

    auto *header = new QHBoxLayout;
    header->setContentsMargins(kHeaderSideMargin, 0, kHeaderSideMargin, 0);
    header->setSpacing(kHeaderSpacing);
    if (centredHeader)
        header->addStretch();

    auto *icon = new QLabel(root);
    icon->setObjectName(QStringLiteral("columnIcon"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setProperty(kIconPathProperty, iconPath);
    renderIcon(icon, kHeaderIconSize);
    theme::onAppearanceChanged(icon, [icon] { renderIcon(icon, kHeaderIconSize); });
    header->addWidget(icon);

    column.titleLabel = new Text(title, Text::Overline, Text::Muted, root);
    column.titleLabel->setObjectName(QStringLiteral("columnTitle"));
    column.titleLabel->setTextFormat(Qt::PlainText);
    header->addWidget(column.titleLabel);
    header->addStretch();

    column.clearButton = new IconButton(root);
    column.clearButton->setObjectName(QStringLiteral("columnClearButton"));
    column.clearButton->setButtonSize(kHeaderButtonSize);
    column.clearButton->setChromeVariant(IconButton::Ghost);
    column.clearButton->setToolTip(QCoreApplication::translate("xui::list_column", "Clear all"));
    column.clearButton->setSvgIcon(QStringLiteral(":/icons/trash-2.svg"), kHeaderIconSize, &mutedColour);
    column.clearButton->hide();
    header->addWidget(column.clearButton, 0, Qt::AlignVCenter);

    column.extraButton = new IconButton(root);
    column.extraButton->setObjectName(QStringLiteral("columnExtraButton"));
    column.extraButton->setButtonSize(kHeaderButtonSize);
    column.extraButton->setChromeVariant(IconButton::Ghost);
    column.extraButton->hide();
    header->addWidget(column.extraButton, 0, Qt::AlignVCenter);

    layout->addLayout(header);
    layout->addWidget(new GradientDivider(root));

    auto *area = new GutterScrollArea(root);
    area->setObjectName(QStringLiteral("columnList"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setViewportMargins(0, 0, kGutter, 0);
    // The scroll bars' colours on the bars: the area holds the column's rows,
    // which a sheet that changes with the theme would restyle on every switch.
    theme::bindStyleSheet(area, &transparentAreaStyle);
    theme::bindScrollBarStyleSheet(area, &theme::scrollBarStyleSheet);
    area->viewport()->setAutoFillBackground(false);
    column.scrollArea = area;

    auto *content = new QWidget;
    content->setAttribute(Qt::WA_TranslucentBackground);
    column.listLayout = new QVBoxLayout(content);
    column.listLayout->setContentsMargins(0, 0, 0, 0);
    column.listLayout->setSpacing(kListSpacing);
    column.listLayout->setSizeConstraint(QLayout::SetMinimumSize);
    column.listLayout->addStretch();
    area->setWidget(content);
    layout->addWidget(area, 1);

    column.countLabel = new Text(caption, Text::CaptionStrong, Text::Muted, root);
    column.countLabel->setObjectName(QStringLiteral("columnCount"));
    column.countLabel->setTextFormat(Qt::PlainText);
    column.countLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(column.countLabel);

    root->hide();
    return column;
}

int insertionIndex(const Column &column)
{
    return column.listLayout ? qMax(0, column.listLayout->count() - 1) : 0;
}

void setEmptyState(Column &column, const QString &iconPath, const QString &text)
{
    if (!column.listLayout)
        return;
    if (!column.emptyWidget) {
        auto *block = new QWidget;
        block->setObjectName(QStringLiteral("columnEmptyState"));
        block->setAttribute(Qt::WA_TransparentForMouseEvents);
        block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kEmptySpacing);
        layout->addStretch();
        auto *icon = new QLabel(block);
        icon->setAlignment(Qt::AlignCenter);
        icon->setProperty(kIconPathProperty, iconPath);
        renderIcon(icon, kEmptyIconSize);
        theme::onAppearanceChanged(icon, [icon] { renderIcon(icon, kEmptyIconSize); });
        layout->addWidget(icon);
        auto *label = new Text(text, Text::Caption, Text::Muted, block);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        layout->addStretch();
        column.emptyWidget = block;
        column.emptyIconLabel = icon;
        column.emptyTextLabel = label;
        column.listLayout->insertWidget(0, block, 1);
        return;
    }
    column.emptyIconLabel->setProperty(kIconPathProperty, iconPath);
    renderIcon(column.emptyIconLabel, kEmptyIconSize);
    column.emptyTextLabel->setText(text);
}

void setEmptyVisible(Column &column, bool visible)
{
    if (column.emptyWidget)
        column.emptyWidget->setVisible(visible);
}

void setOnClearAll(Column &column, std::function<void()> action)
{
    if (!column.clearButton)
        return;
    column.clearButton->setVisible(bool(action));
    if (action)
        QObject::connect(column.clearButton, &QPushButton::clicked, column.clearButton, std::move(action));
}

void clearItems(Column &column)
{
    if (column.listLayout)
        deleteItems(column.listLayout->parent(), takeItems(column));
}

QList<QWidget *> takeItems(Column &column)
{
    QList<QWidget *> taken;
    if (!column.listLayout)
        return taken;
    // Only the items that may be in view are hidden at once: hiding one costs
    // about as much as laying it out, and a list of hundreds would take longer
    // than a frame. The others cannot be seen or clicked before they go.
    QRect inView;
    if (column.scrollArea && column.scrollArea->widget()) {
        const QWidget *viewport = column.scrollArea->viewport();
        inView = QRect(column.scrollArea->widget()->mapFrom(viewport, QPoint(0, 0)), viewport->size());
    }
    const QWidget *focus = QApplication::focusWidget();
    for (int i = column.listLayout->count() - 1; i >= 0; --i) {
        QWidget *widget = column.listLayout->itemAt(i)->widget();
        if (!widget || widget == column.emptyWidget)
            continue;
        delete column.listLayout->takeAt(i);
        if (inView.isNull() || widget->geometry().intersects(inView)
            || (focus && (widget == focus || widget->isAncestorOf(focus))))
            widget->hide();
        taken << widget;
    }
    std::reverse(taken.begin(), taken.end());
    return taken;
}

void deleteItems(QObject *owner, const QList<QWidget *> &items)
{
    if (items.isEmpty())
        return;
    // An item may be clearing its own column from its own event handler: it
    // must outlive that handler, so the items go with a deferred deletion.
    auto *cleared = new ClearedItems(owner);
    for (QWidget *widget : items)
        cleared->items << widget;
    cleared->deleteLater();
}

void updateDividers(QWidget *divider1, QWidget *divider2, const Column &first, const Column &second,
                    const Column &third)
{
    const bool a = isShown(first);
    const bool b = isShown(second);
    const bool c = isShown(third);
    if (divider1)
        divider1->setVisible(a && (b || c));
    if (divider2)
        divider2->setVisible(b && c);
}

QString transparentScrollAreaStyle()
{
    return transparentAreaStyle() + theme::scrollBarStyleSheet();
}

QString transparentAreaStyle()
{
    return QStringLiteral("QScrollArea { background: transparent; border: none; }"
                          "QScrollArea > QWidget > QWidget { background: transparent; }");
}

} // namespace xui::list_column
