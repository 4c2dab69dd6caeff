/*
 * Maps a status kind to its icon path and matching colour texts, read from the theme current at
 * the call; after a theme switch the caller must ask again for the new colours.
 */
#include "xui/statuslook.h"

#include "theme/theme.h"
#include "theme/themerecord.h"

namespace xui {

StatusLook statusLook(int kind)
{
    const theme::Theme *t = theme::current();
    switch (kind) {
    case 1: return {":/icons/circle-check.svg", t->success, t->successBg, t->successBorder, t->successText};
    case 2: return {":/icons/triangle-alert.svg", t->warning, t->warningBg, t->warningBorder, t->warningText};
    case 3: return {":/icons/circle-x.svg", t->error, t->errorBg, t->errorBorder, t->errorText};
    default: return {":/icons/info.svg", t->info, t->infoBg, t->infoBorder, t->infoText};
    }
}

} // namespace xui
