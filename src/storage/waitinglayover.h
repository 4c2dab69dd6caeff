#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "storage/contentrow.h"
#include "storage/personalchange.h"

namespace storage::layover {

// What the person's changes that wait for the file make of the file's answer
// to each read, so that the read answers as the file will once they are
// written. Each function goes through the changes in the order they were made
// and says, for every kind of change, what it does to its read: a new kind
// does not compile until every read here has said so.

// The value under `key`; nothing where no waiting change sets it (the file's
// own then stands).
std::optional<QString> meta(const QList<PersonalChange> &waiting, const QString &key);

// Whether (type, id) is a favourite; nothing where no waiting change says.
std::optional<bool> isFavorite(const QList<PersonalChange> &waiting, const QString &type, int id);

// The ids of the favourites of `type`, from the file's.
void favoriteKeys(const QList<PersonalChange> &waiting, const QString &type, QSet<int> &keys);

// How the file lists a favourite once written: its category's name, or nothing
// where the category filter (a hidden or locked category) leaves it out.
using FavoriteAsListed = std::function<std::optional<QString>(const ContentRow &row)>;

// The favourites of `type`, newest first and numbered from 1, from the file's.
void favorites(const QList<PersonalChange> &waiting, const QString &type, QList<ContentRow> &rows,
               const FavoriteAsListed &asListed);

// The address a waiting addition of (type, id) gives it; nothing where none does.
std::optional<QString> favoriteUrl(const QList<PersonalChange> &waiting, const QString &type, int id);

struct Place {
    qint64 positionSecs = 0;
    qint64 durationSecs = 0;
    int seriesId = 0;
};

// The watch place of (type, id), from the file's.
void watchProgress(const QList<PersonalChange> &waiting, const QString &type, int id, std::optional<Place> &place);

// The places of the episodes of `seriesId`, by episode id, from the file's.
void watchProgressForSeries(const QList<PersonalChange> &waiting, int seriesId, QHash<int, Place> &places);

} // namespace storage::layover
