#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

namespace storage {

// One guide programme as stored in epg_programmes. Times are UTC seconds since
// the epoch; a programme without a known end has no stopUtc.
struct EpgProgrammeRow {
    QString channelId;
    qint64 startUtc = 0;
    std::optional<qint64> stopUtc;
    QString title;
    std::optional<QString> description;

    bool operator==(const EpgProgrammeRow &) const = default;
};

} // namespace storage

// Every member is relocatable, so a guide's long list of rows grows by moving
// its memory instead of copying each row into fresh pages.
Q_DECLARE_TYPEINFO(storage::EpgProgrammeRow, Q_RELOCATABLE_TYPE);
