#pragma once

#include "xui/popupmenubase.h"

class QPushButton;

namespace xui {

// The menu of a playlist card: edit, reload cache, delete cache, delete
// settings and, after a divider, delete. A chosen entry closes the menu first
// and then emits its signal; the card turns it into a request.
class PlaylistMenu : public PopupMenuBase {
    Q_OBJECT

public:
    explicit PlaylistMenu(QWidget *parent = nullptr);

    void retranslate();

signals:
    void editTriggered();
    void reloadCacheTriggered();
    void deleteCacheTriggered();
    void deleteSettingsTriggered();
    void deleteTriggered();

private:
    QPushButton *addEntry(const QString &iconPath, MenuItemButton::Kind kind, void (PlaylistMenu::*triggered)());

    QPushButton *m_edit = nullptr;
    QPushButton *m_reloadCache = nullptr;
    QPushButton *m_deleteCache = nullptr;
    QPushButton *m_deleteSettings = nullptr;
    QPushButton *m_delete = nullptr;
};

} // namespace xui
