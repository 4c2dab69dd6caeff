/*
 * Stores one text twice: as UTF-8 for what(), unchanged in message.
 */
#include "xtreamcodes/requesterror.h"

namespace xtreamcodes {

RequestError::RequestError(const QString &text)
    : std::runtime_error(text.toStdString())
    , message(text)
{
}

RequestError::~RequestError() = default;

} // namespace xtreamcodes
