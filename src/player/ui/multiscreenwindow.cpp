#include "player/ui/multiscreenwindow.h"

// STAND-IN: a list of tile names in place of the window; see the header.

namespace player {

namespace {

QStringList &tiles()
{
    static QStringList names;
    return names;
}

} // namespace

int MultiScreenWindow::addStream(const MultiScreenRequest &request)
{
    if (tiles().contains(request.name))
        return 1;
    if (tiles().size() >= kMaxTiles)
        return 2;
    tiles().append(request.name);
    return 0;
}

int MultiScreenWindow::streamCount()
{
    return int(tiles().size());
}

void MultiScreenWindow::closeAll()
{
    tiles().clear();
}

} // namespace player
