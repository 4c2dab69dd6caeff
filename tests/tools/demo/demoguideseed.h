#pragma once

#include "settings/keys.h"
#include "settings/playlistsettings.h"
#include "tools/demo/democonnection.h"

namespace testsupport {

// An M3U playlist's guide comes from its own guide settings, never from the
// account: without one, the demo's "Demo World" would play with no programme
// information. On start the demo program stores the demo service's guide address as
// the playlist's external source, once, while no address is stored; a source the
// person set (or cleared and set again) stays as it is. True when it stored one.
inline bool seedDemoM3uGuide(const DemoConnection &connection)
{
    if (connection.m3uPublicId.isEmpty() || connection.m3uGuideUrl.isEmpty())
        return false;
    settings::EpgSettings guide = settings::loadEpg(connection.m3uPublicId);
    if (!guide.url.trimmed().isEmpty())
        return false;
    guide.source = QString::fromLatin1(settings::keys::epg::kSourceExternal);
    guide.url = connection.m3uGuideUrl;
    settings::saveEpg(connection.m3uPublicId, guide);
    return true;
}

} // namespace testsupport
