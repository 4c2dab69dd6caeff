/*
 * Hashes a body in steps of 8 MiB and asks between them whether to stop.
 */
#include "guide/contenthash.h"

#include <algorithm>

#include <QCryptographicHash>

namespace guide {

namespace {

constexpr qsizetype kHashBlock = 8 * 1024 * 1024;

} // namespace

std::optional<QByteArray> contentHashHex(const QByteArray &data, const std::function<bool()> &isCancelled)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qsizetype offset = 0; offset < data.size(); offset += kHashBlock) {
        if (isCancelled && isCancelled())
            return std::nullopt;
        hash.addData(QByteArrayView(data.constData() + offset, std::min(kHashBlock, data.size() - offset)));
    }
    // Asked once more so that a cancel during the last block still gives nothing; empty data
    // reaches only this check.
    if (isCancelled && isCancelled())
        return std::nullopt;
    return hash.result().toHex();
}

} // namespace guide
