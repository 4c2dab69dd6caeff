#pragma once

namespace theme {

// While one lives, the style-sheet registry leaves hidden widgets for their
// next show. The switches hold one while they tell the widgets.
class SwitchScope {
public:
    SwitchScope();
    ~SwitchScope();
    SwitchScope(const SwitchScope &) = delete;
    SwitchScope &operator=(const SwitchScope &) = delete;
};

} // namespace theme
