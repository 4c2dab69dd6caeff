#pragma once

#include <optional>

#include <QDateTime>
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "records/livestreamitem.h"
#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

LiveStreamItem mapLiveStreamItem(const QJsonObject &object, ParseContext &context, const QString &path);
// One record per object, in input order, each at path[i].
QList<LiveStreamItem> mapLiveStreamItems(const QList<QJsonObject> &objects, ParseContext &context, const QString &path);
// The list reply `body` at `path`, decoded and mapped as expectObjectList and
// mapLiveStreamItems would, without holding the whole document at once.
QList<LiveStreamItem> mapLiveStreamItemsJson(const QByteArray &body, ParseContext &context, const QString &path);

} // namespace xtreamcodes
