#pragma once

// Reading the search and favourites panes the way a person sees them: the
// chips of a column in list order, its count line, its empty-state text.

#include <QLabel>
#include <QPointer>
#include <QLayout>
#include <QScrollArea>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include "pages/browser/resultchip.h"
#include "theme/theme.h"
#include "theme/themerecord.h"
#include "xui/text.h"
#include "support/markingtranslator.h"

namespace panetest {

inline const char *const kColumns[] = {"liveColumn", "moviesColumn", "seriesColumn"};

inline QWidget *column(const QWidget &view, const char *name)
{
    return view.findChild<QWidget *>(QString::fromLatin1(name));
}

inline QScrollArea *listOf(const QWidget &view, const char *name)
{
    QWidget *root = column(view, name);
    return root ? root->findChild<QScrollArea *>(QStringLiteral("columnList")) : nullptr;
}

// The widgets of the column's list in layout order (the empty-state block left out).
inline QList<QWidget *> listItems(const QWidget &view, const char *name)
{
    QList<QWidget *> items;
    QScrollArea *area = listOf(view, name);
    if (!area || !area->widget() || !area->widget()->layout())
        return items;
    QLayout *layout = area->widget()->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *widget = layout->itemAt(i)->widget();
        if (widget && widget->objectName() != QStringLiteral("columnEmptyState"))
            items << widget;
    }
    return items;
}

inline QList<xui::ResultChip *> chips(const QWidget &view, const char *name)
{
    QList<xui::ResultChip *> list;
    for (QWidget *widget : listItems(view, name)) {
        if (auto *chip = qobject_cast<xui::ResultChip *>(widget))
            list << chip;
    }
    return list;
}

inline QStringList chipNames(const QWidget &view, const char *name)
{
    QStringList names;
    for (xui::ResultChip *chip : chips(view, name))
        names << chip->name();
    return names;
}

inline xui::ResultChip *chipNamed(const QWidget &view, const char *name, const QString &itemName)
{
    for (xui::ResultChip *chip : chips(view, name)) {
        if (chip->name() == itemName)
            return chip;
    }
    return nullptr;
}

inline QString countLine(const QWidget &view, const char *name)
{
    QWidget *root = column(view, name);
    auto *label = root ? root->findChild<xui::Text *>(QStringLiteral("columnCount")) : nullptr;
    return label ? label->text() : QString();
}

inline QString titleOf(const QWidget &view, const char *name)
{
    QWidget *root = column(view, name);
    auto *label = root ? root->findChild<xui::Text *>(QStringLiteral("columnTitle")) : nullptr;
    return label ? label->text() : QString();
}

inline QWidget *emptyBlock(const QWidget &view, const char *name)
{
    QWidget *root = column(view, name);
    return root ? root->findChild<QWidget *>(QStringLiteral("columnEmptyState")) : nullptr;
}

// The empty state's text, or an empty text while the block is hidden.
inline QString emptyText(const QWidget &view, const char *name)
{
    QWidget *block = emptyBlock(view, name);
    if (!block || block->isHidden())
        return QString();
    auto *label = block->findChild<xui::Text *>();
    return label ? label->text() : QString();
}

inline QString emptyIconPath(const QWidget &view, const char *name)
{
    QWidget *block = emptyBlock(view, name);
    auto *icon = block ? block->findChild<QLabel *>() : nullptr;
    return icon ? icon->property("ombrixIconPath").toString() : QString();
}

// The view on a window-coloured ground, as the browser shows it. A view that
// lives on the test's stack leaves the stage before the stage is destroyed;
// one made with new is the stage's when it says so.
class Stage : public QWidget {
public:
    explicit Stage(QWidget *view, bool ownsView = false)
        : m_view(view)
        , m_ownsView(ownsView)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 20, 24, 20);
        layout->addWidget(view);
        theme::bindStyleSheet(this, [] {
            return QStringLiteral("Stage, QWidget#stage { background: %1; }")
                .arg(QLatin1String(theme::current()->windowBg));
        });
        setObjectName(QStringLiteral("stage"));
        setAttribute(Qt::WA_StyledBackground);
        resize(1080, 640);
    }
    ~Stage() override
    {
        if (!m_ownsView && m_view && m_view->parent() == this)
            m_view->setParent(nullptr);
    }

private:
    QPointer<QWidget> m_view;
    bool m_ownsView = false;
};

using testsupport::MarkingTranslator;

inline void setResultLimit(int limit)
{
    QSettings().setValue(QStringLiteral("customize/search_result_limit"), limit);
}

inline void clearResultLimit()
{
    QSettings().remove(QStringLiteral("customize/search_result_limit"));
}

} // namespace panetest
