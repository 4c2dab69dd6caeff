#pragma once

#include "player/engine/vlc3xenginebase.h"

namespace player {

// The engine for libVLC 3.x, with casting.
class Vlc3Engine : public Vlc3xEngineBase {
    Q_OBJECT
public:
    using Vlc3xEngineBase::Vlc3xEngineBase;
};

} // namespace player
