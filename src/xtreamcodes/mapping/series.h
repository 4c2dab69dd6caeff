#pragma once

#include <optional>

#include <QDateTime>
#include <QHash>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "records/series.h"
#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

// "release_date", "releaseDate", "releasedate": the keys of a release date, by priority.
QStringList releaseDateAliases();

SeriesItem mapSeriesItem(const QJsonObject &object, ParseContext &context, const QString &path);
// One record per object, in input order, each at path[i].
QList<SeriesItem> mapSeriesItems(const QList<QJsonObject> &objects, ParseContext &context, const QString &path);
// The list reply `body` at `path`, decoded and mapped as expectObjectList and
// mapSeriesItems would, without holding the whole document at once.
QList<SeriesItem> mapSeriesItemsJson(const QByteArray &body, ParseContext &context, const QString &path);
Season mapSeason(const QJsonObject &object, ParseContext &context, const QString &path);
SeriesDetails mapSeriesDetails(const QJsonObject &object, ParseContext &context, const QString &path);
SeriesInfo mapSeriesInfo(const QJsonObject &object, ParseContext &context, const QString &path);

} // namespace xtreamcodes
