#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "session/m3uevidence.h"

namespace app {

// A copy of a downloaded M3U list, by what a cut changes: the count of its
// entries, a digest of their names and groups in order, and, where the text
// ends without a line break, the shape of that last address: the length of
// its part before the query and the names of its query's items. An address
// cut short changes that shape; a token of the download in the query, of
// whatever length, does not.
struct M3uCopy {
    qsizetype entries = 0;
    QByteArray digest;
    QString unendedShape; // empty: the text ends with a line break
    bool operator==(const M3uCopy &) const = default;
    // How this copy stands to an earlier one; `lead` is the digest of this
    // copy's first `earlier.entries` entries, empty where it has fewer, and
    // `common`, where the earlier copy's entries were at hand, how many
    // entries the two begin with alike (which `lead` then stands for).
    M3uEvidence::Copies against(const M3uCopy &earlier, const QByteArray &lead,
                                std::optional<qsizetype> common = std::nullopt) const;
    // Kept in the database's meta table between loads.
    QString toText() const;
    static std::optional<M3uCopy> fromText(const QString &text);
    // The shape of a list's last address where the text ends inside its line
    // (unendedShape).
    static QString shapeOf(const QString &address);
};

} // namespace app
