// Stand-in until the channel-list overlay lands: constructs, answers every call with nothing.
#pragma once

#include <functional>

#include <QWidget>

#include "storage/categoryrow.h"
#include "storage/contentrow.h"

namespace storage {
class PlaylistDb;
}

namespace xui {

// The channel list that slides over the live pane's playing video.
class LiveChannelOverlay : public QWidget {
    Q_OBJECT

public:
    LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent);

    void open(int streamId, int categoryId, const QString &categoryName);
    // The stand-in never opens.
    bool isOpen() const { return false; }
    void dismiss();
    void setPlaybackState(int state);
    void setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)> check);

signals:
    void channelActivated(storage::ContentRow row);
    void closed();
};

} // namespace xui
