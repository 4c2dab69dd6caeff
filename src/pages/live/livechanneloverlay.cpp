// Stand-in until the channel-list overlay lands: constructs, answers every call with nothing.
#include "pages/live/livechanneloverlay.h"

namespace xui {

LiveChannelOverlay::LiveChannelOverlay(storage::PlaylistDb *, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveChannelOverlay"));
    hide();
}

void LiveChannelOverlay::open(int, int, const QString &) {}
void LiveChannelOverlay::dismiss() {}
void LiveChannelOverlay::setPlaybackState(int) {}
void LiveChannelOverlay::setLockedCategoryCheck(std::function<bool(const storage::CategoryRow &)>) {}

} // namespace xui
