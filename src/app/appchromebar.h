#pragma once

#include <utility>

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace xui {

class Button;
class IconButton;
class PlaylistNavMenu;
class RotatingIcon;

// The thin bar across the top of the window's content: the menu button at the
// left and, while a playlist is open, a title button with its name at the
// right that drops down the playlist navigation menu. A spinning icon takes
// the title's icon slot while the open playlist updates. The bar decides
// nothing: the main window feeds it and acts on its signals.
class AppChromeBar : public QWidget {
    Q_OBJECT

public:
    explicit AppChromeBar(QWidget *parent = nullptr);

    // (identifier, name) of every playlist in display order, and the open one;
    // an empty list and -1 when none is open. The title button shows only when
    // the open playlist is listed with a name. A menu open over a change of
    // either closes: it would offer the list and mark from before.
    void setPlaylists(const QList<std::pair<int, QString>> &playlists, int currentId);
    void setUpdating(bool updating);

    bool isUpdating() const { return m_updating; }

signals:
    void menuRequested();
    void switchPlaylistRequested(int playlistId);
    void exitPlaylistRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void refreshPlaylistIcon();
    void placeUpdatingIcon();
    void openPlaylistMenu();

    IconButton *m_menuButton = nullptr;
    Button *m_titleButton = nullptr;
    RotatingIcon *m_updatingIcon = nullptr;
    bool m_updating = false;
    QList<std::pair<int, QString>> m_playlists;
    int m_currentPlaylist = -1;
    QPointer<PlaylistNavMenu> m_menu;
};

} // namespace xui
