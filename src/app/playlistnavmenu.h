#pragma once

#include <utility>

#include <QList>
#include <QString>

#include "xui/popupmenubase.h"

class QPushButton;

namespace xui {

// The chrome bar's drop-down: the account's playlists, the open one marked
// (choosing it only closes the menu), and "Exit playlist". Each choice closes
// the menu first, then emits.
class PlaylistNavMenu : public PopupMenuBase {
    Q_OBJECT

public:
    PlaylistNavMenu(const QList<std::pair<int, QString>> &playlists, int currentId, QWidget *parent = nullptr);

signals:
    void switchTriggered(int playlistId);
    void exitTriggered();

private:
    void retranslateUi();

    QPushButton *m_exitItem = nullptr;
};

} // namespace xui
