// Stand-in until the programme guide drawer lands: constructs, answers every call with nothing.
#include "pages/live/epgguidedrawer.h"

namespace xui {

EpgGuideDrawer::EpgGuideDrawer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EpgGuideDrawer"));
    // Closed until the real drawer slides in over its host.
    hide();
}

void EpgGuideDrawer::setDatabase(storage::PlaylistDb *) {}
void EpgGuideDrawer::setEpgShiftHours(int) {}
void EpgGuideDrawer::openForChannel(const storage::ContentRow &) {}

} // namespace xui
