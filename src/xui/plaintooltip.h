#pragma once

#include <QString>

namespace xui {

// A tooltip for text from a provider or the account service: escaped and
// wrapped so that Qt never reads it as rich text. Empty stays empty.
QString plainToolTip(const QString &text);

} // namespace xui
