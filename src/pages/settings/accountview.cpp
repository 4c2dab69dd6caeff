// Stand-in until the settings page lands: constructs, answers every call with nothing.
#include "pages/settings/accountview.h"

namespace xui {

AccountView::AccountView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountView"));
}

void AccountView::setEpgManager(guide::EpgManager *, storage::PlaylistDb *) {}

void AccountView::setPlaylist(const QString &, bool, const xtreamcodes::GeneralInformation &, const QString &) {}

void AccountView::showFirstTab() {}

} // namespace xui
