#include "xui/playerview.h"

namespace xui {

// Out of line, so that the type information lives in this library only.
PlayerView::~PlayerView() = default;

} // namespace xui
