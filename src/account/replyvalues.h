#pragma once

#include <cmath>
#include <limits>

#include <QJsonValue>
#include <QString>

#include "account/apiclient.h"

// Small readings shared by the account client's reply handlers.
namespace accountreply {

// A JSON number with an integral value within the 32-bit range; fallback otherwise.
inline qint32 intOr(const QJsonValue &value, qint32 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return fallback;
    return static_cast<qint32>(number);
}

// A JSON number truncated toward zero when it fits the 64-bit range; fallback
// otherwise (not a number, or a value such as 1e300).
inline qint64 truncatedInt64Or(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = std::trunc(value.toDouble());
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return fallback;
    return static_cast<qint64>(number);
}

// An error's code for a log line, "-" when it has none.
inline QString codeOrDash(const ApiClient::Error &error)
{
    return error.code.isEmpty() ? QStringLiteral("-") : error.code;
}

} // namespace accountreply
