#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include "xmltv/epg.h"
#include "xmltv/epglite.h"
#include "xtreamcodes/mapping/category.h"
#include "xtreamcodes/mapping/channelepg.h"
#include "xtreamcodes/mapping/generalinformation.h"
#include "xtreamcodes/mapping/livestreamitem.h"
#include "xtreamcodes/mapping/parseissue.h"
#include "xtreamcodes/mapping/series.h"
#include "xtreamcodes/mapping/vod.h"

namespace xtreamcodes {

// The delivered outcome of one panel request: the mapped value, the issues its
// parse collected (always none for the XMLTV guide), and the response's URL (as
// requested, credentials included), status, headers and transfer time.
template <typename T>
struct ApiResult {
    T data{};
    QList<ParseIssue> warnings;
    QUrl url;
    int status = 0;
    QHash<QString, QString> headers;
    qint64 durationMs = 0;
};

} // namespace xtreamcodes

Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::GeneralInformation>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::Category>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::LiveStreamItem>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::VodItem>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::VodInfo>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<QList<xtreamcodes::SeriesItem>>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::SeriesInfo>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::ChannelEpg>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::ChannelEpgTable>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::EPG>)
Q_DECLARE_METATYPE(xtreamcodes::ApiResult<xtreamcodes::EpgLite>)
