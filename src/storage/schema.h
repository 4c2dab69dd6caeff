#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace storage::schema {

// The catalogue's file format is version 9. Older files are brought forward by
// running the missing steps in one transaction.
inline constexpr int kCurrentVersion = 9;

// Statements of the migration steps: element 0 holds step 1. Built once per process.
const QList<QStringList> &migrationSteps();

// Indexes that only speed up reads. They are not part of the file format: a
// file of the current version gets them when it is opened, and a program that
// does not know them reads the file as before.
const QStringList &orderIndexes();

// The folding expression that versions 3 to 7 computed folded_name with.
QString legacyFoldExpression();

// The four content tables that carry a folded name, in migration order.
inline constexpr const char *kFoldedTables[] = {"live_streams", "vod_streams", "series", "m3u_channels"};

} // namespace storage::schema
