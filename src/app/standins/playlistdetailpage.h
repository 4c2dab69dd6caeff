#pragma once

#include <QString>
#include <QWidget>

#include "account/apiclient.h"
#include "player/ui/player.h"
#include "xtreamcodes/mapping/generalinformation.h"

namespace xui {

// Stand-in for the page of an opened playlist until that page is built: the
// operations and signals the main window uses, doing nothing. The real page
// replaces this file.
class PlaylistDetailPage : public QWidget {
    Q_OBJECT

public:
    explicit PlaylistDetailPage(ApiClient *api, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        Q_UNUSED(api);
    }

    void setOverlayHost(QWidget *host) { Q_UNUSED(host); }
    void prepareViews() {}
    void ensureBrowser() {}
    void ensureDetailOverlay() {}
    void prewarmPlayers() {}
    void releaseResources() {}
    void setPrevalidatedServerInfo(const xtreamcodes::GeneralInformation &info) { Q_UNUSED(info); }
    void openPlaylist(const ApiClient::Playlist &playlist, bool apiSupport)
    {
        Q_UNUSED(playlist);
        Q_UNUSED(apiSupport);
    }
    void releaseCacheBindings(const QString &publicId) { Q_UNUSED(publicId); }

signals:
    void backToListRequested();
    void allTabsBrowsed();
    void loadSettled();
    void syncStarted();
    void silentSyncActiveChanged(bool active);
    void logoutRequested();
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void pipDismissRequested(player::Player *player);
    void pipDismissExceptRequested(player::Player *keep);
};

} // namespace xui
