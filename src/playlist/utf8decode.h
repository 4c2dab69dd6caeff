#pragma once

// UTF-8 bytes fed to the parser without decoding the whole body first.

#include <QByteArrayView>

#include "playlist/lineparser.h"

namespace playlist::detail {

// `bytes` own their data alone when `discardRead` is set: each stretch read
// is let go of at once, so that the body shrinks while the entries grow.
void feedUtf8(LineParser &parser, QByteArrayView bytes, bool discardRead);
Playlist parseUtf8(QByteArrayView bytes, bool discardRead = false);

} // namespace playlist::detail
