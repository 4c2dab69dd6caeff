#pragma once

namespace xui {

// The look of the four status kinds shared by message dialogs and toasts
// (0 information, 1 success, 2 warning, 3 error; any other value looks like
// information), as colour texts of the current theme.
struct StatusLook {
    const char *icon;       // resource path of the kind's icon
    const char *colour;     // the solid colour, for the icon
    const char *background; // tinted background
    const char *border;
    const char *text;
};

StatusLook statusLook(int kind);

} // namespace xui
