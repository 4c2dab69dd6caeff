#include "xui/pagehost.h"

namespace xui {

// Out of line, so that the type information lives in this library only.
PageHost::~PageHost() = default;

} // namespace xui
