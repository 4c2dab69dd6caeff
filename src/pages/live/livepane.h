// Stand-in until the live TV page lands: constructs, answers every call with nothing.
#pragma once

#include <functional>

#include <QWidget>

#include "storage/categoryrow.h"
#include "player/ui/playbackcontext.h"
#include "player/ui/player.h"
#include "storage/contentrow.h"

class QLineEdit;

namespace storage {
class PlaylistDb;
}

namespace xui {

class EpgGuideDrawer;

// The live TV pane: channel list and inline player of the Live tab.
class LivePane : public QWidget {
    Q_OBJECT

public:
    explicit LivePane(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void showCategory(const storage::CategoryRow &category);
    void playInlinePreview(const player::PlaybackContext &ctx, const storage::ContentRow &row);
    void revealChannel(int xtreamId);
    void clearSelection();
    void clearBrowse();
    void clearChannels();
    void showChannelList(bool searchEnabled);
    void showEmptyState();
    void refreshEpg();
    void refreshFavoriteState();
    void setShowEpg(bool show);
    void setSettingsScope(const QString &scope);
    void setGuideDrawer(EpgGuideDrawer *drawer);
    QLineEdit *searchField() const;
    void setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)> check);
    void warmupPlayer();
    void stopPreview();
    void releasePreview();

signals:
    void contentSelected(storage::ContentRow row);
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void favoritesChanged();
    void playbackActiveChanged(bool active);

private:
    QLineEdit *m_searchField = nullptr;
};

} // namespace xui
