#pragma once

#include "player/engine/vlc3xenginebase.h"

namespace player {

// The engine for libVLC 2.x, which has no renderer discovery and so cannot cast.
class Vlc2Engine : public Vlc3xEngineBase {
    Q_OBJECT
public:
    using Vlc3xEngineBase::Vlc3xEngineBase;
    bool supportsCasting() const override { return false; }
};

} // namespace player
