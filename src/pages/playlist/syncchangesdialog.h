#pragma once

#include "storage/syncchanges.h"
#include "xui/layerwidget.h"

class QShowEvent;

namespace xui {

class Button;
class DialogHeader;
class StableStackedWidget;
class TabBar;

// Lists, name by name, what the last sync of an Xtream Codes playlist added and
// removed: one tab per content type that changed, each with an Added and a
// Removed column. The caller decides how many entries are worth listing; the
// dialog lists every entry it is given.
class SyncChangesDialog : public LayerWidget {
    Q_OBJECT

public:
    explicit SyncChangesDialog(QWidget *parent = nullptr);

    void populate(const storage::SyncContentDiff &diff);
    void preparePanes();
    void retranslateUi();

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHeader *m_header = nullptr;
    QWidget *m_tabsRow = nullptr;
    TabBar *m_tabBar = nullptr;
    StableStackedWidget *m_paneStack = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_closeButton = nullptr;
    storage::SyncContentDiff m_diff;
    bool m_populated = false;
};

} // namespace xui
