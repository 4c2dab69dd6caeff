#pragma once

#include <QNetworkAccessManager>
#include <QString>

#include "account/apiclient.h"
#include "xui/slideoverdrawer.h"

class QPushButton;
class QVBoxLayout;

namespace xui {

class Avatar;
class IconButton;
class Link;
class Text;

// The application menu of the signed-in window: a drawer from the left edge of
// the window's content over a scrim, with the account (avatar, name, e-mail),
// the menu entries, two links, sign-out and a footer with the logo, name,
// version, an "About" link and the theme button.
//
// Every entry closes the drawer first and then emits its signal, so receivers
// run with the drawer closed; the main window acts on the signals.
class Sidebar : public SlideOverDrawer {
    Q_OBJECT

public:
    // `host` is the main window's content widget.
    explicit Sidebar(QWidget *host);

    // Fills the account card; downloads the avatar photo when it is not cached
    // and not already on its way.
    void setAccount(const ApiClient::UserFull &user);
    // The "Playlists" entry, shown only while a playlist is open.
    void setPlaylistsItemVisible(bool visible);

    // The URL of the avatar download in flight; empty when none.
    QString pendingAvatarUrl() const { return m_pendingAvatarUrl; }
    // The sidebar's own network access, used only for avatar downloads.
    QNetworkAccessManager *avatarNetwork() { return &m_network; }

public slots:
    void toggleSidebar();

signals:
    void playlistsTriggered();
    void multiScreenTriggered();
    void speedTestTriggered();
    void settingsTriggered();
    void appearanceTriggered();
    void logsTriggered();
    void logoutTriggered();
    void reportIssueTriggered();
    void rateAppTriggered();

private:
    void buildAccountCard();
    void buildMenu();
    void retranslateUi();
    void updateAvatarName();
    void fetchAvatar(const QString &url);
    // Closes the drawer, then emits the signal.
    void connectEntry(QPushButton *entry, void (Sidebar::*signal)());

    IconButton *m_closeButton = nullptr;
    IconButton *m_themeButton = nullptr;
    Avatar *m_avatar = nullptr;
    Text *m_nameLabel = nullptr;
    Text *m_emailLabel = nullptr;
    QPushButton *m_playlistsEntry = nullptr;
    QPushButton *m_multiScreenEntry = nullptr;
    QPushButton *m_speedTestEntry = nullptr;
    QPushButton *m_settingsEntry = nullptr;
    QPushButton *m_logsEntry = nullptr;
    QPushButton *m_signOutEntry = nullptr;
    Link *m_reportIssueLink = nullptr;
    Link *m_rateAppLink = nullptr;
    Text *m_versionLabel = nullptr;
    QPushButton *m_aboutButton = nullptr;
    QPushButton *m_appNameButton = nullptr;
    QVBoxLayout *m_column = nullptr;
    QString m_firstName;
    QString m_lastName;
    QString m_email;
    QString m_avatarUrl;
    QNetworkAccessManager m_network;
    QString m_pendingAvatarUrl;
};

} // namespace xui
