#pragma once

// STAND-IN: the catalogue browser is built on its own branch. This holds the
// calls, accessors and signals the playlist page uses, with the real class's
// names and signatures, and shows no catalogue. In place of the live pane it
// holds one real player (the live pane's configuration): an inline preview
// plays in it, and its full-screen, picture-in-picture, time-shift and go-live
// requests leave through the browser's signals as the live pane relays them.
// The real class replaces this file when it lands.

#include <QString>
#include <QWidget>

#include "player/ui/playbackcontext.h"
#include "player/ui/player.h"
#include "storage/contentrow.h"
#include "xtreamcodes/mapping/generalinformation.h"

namespace guide {
class EpgManager;
}

namespace storage {
class PlaylistDb;
}

namespace xtreamcodes {
class Client;
}

namespace xui {

class CategoryBrowserView : public QWidget {
    Q_OBJECT

public:
    enum Type : int {
        Live = 0,
        Movies = 1,
        Series = 2,
        Favorites = 3,
        Search = 4,
        Account = 5,
    };
    Q_ENUM(Type)

    explicit CategoryBrowserView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void setXtreamClient(xtreamcodes::Client *client);
    void setXtreamKind(bool isXtream);
    void setEpgManager(guide::EpgManager *manager, storage::PlaylistDb *db);
    void setPlaylistInfo(const QString &publicId, bool apiSupport, const xtreamcodes::GeneralInformation &info,
                         const QString &url);
    void setEpgShiftHours(int hours);
    void setSettingsScope(const QString &scope);
    void restoreLastTab(int playlistId);

    void reloadCurrentTab();
    void flushPositions();
    void ensureAccountView();
    void setTabPlaying(Type tab, bool playing);
    void warmupLivePlayer();
    void stopLivePreview();
    void releaseLivePreview();
    void clearContent();

    Type currentTab() const { return m_currentTab; }
    int playlistId() const { return m_playlistId; }
    bool isXtream() const { return m_isXtream; }
    QString publicId() const { return m_publicId; }

public slots:
    void refreshFavoriteState();
    void refreshLiveEpg();
    void playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row);

signals:
    void contentSelected(storage::ContentRow row);
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);
    void accountEpgConfigChanged();
    void allContentTabsBrowsed();

private:
    player::Player *m_livePlayer = nullptr;
    Type m_currentTab = Live;
    int m_playlistId = 0;
    bool m_isXtream = false;
    QString m_publicId;
};

} // namespace xui
