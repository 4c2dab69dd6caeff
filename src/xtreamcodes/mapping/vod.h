#pragma once

#include <optional>

#include <QDateTime>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "records/vod.h"
#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

VodItem mapVodItem(const QJsonObject &object, ParseContext &context, const QString &path);
// One record per object, in input order, each at path[i].
QList<VodItem> mapVodItems(const QList<QJsonObject> &objects, ParseContext &context, const QString &path);
// The list reply `body` at `path`, decoded and mapped as expectObjectList and
// mapVodItems would, without holding the whole document at once.
QList<VodItem> mapVodItemsJson(const QByteArray &body, ParseContext &context, const QString &path);
VodDetails mapVodDetails(const QJsonObject &object, ParseContext &context, const QString &path);
VodInfo mapVodInfo(const QJsonObject &object, ParseContext &context, const QString &path);

} // namespace xtreamcodes
