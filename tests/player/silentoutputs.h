#pragma once

#include <QSettings>

#include "player/engine/engineconfig.h"

// The stored global list is the program's own hook for instance arguments: the defaults,
// with an audio output that needs no sound card and, unless the test draws the picture
// itself, a video output that needs no window.
enum class VideoOutput {
    Dummy,
    Widget
};

inline void useSilentOutputs(VideoOutput video)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    player::VlcParamList params = player::defaultInstanceParams();
    params << player::VlcParam{QStringLiteral("aout"), QStringLiteral("adummy")};
    if (video == VideoOutput::Dummy)
        params << player::VlcParam{QStringLiteral("vout"), QStringLiteral("dummy")};
    player::saveGlobalVlcParams(params);
}
