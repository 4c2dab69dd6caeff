#pragma once

#include <optional>

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes {

// The subscriber's account as the panel describes it ("user_info").
struct UserInfo {
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> message;
    std::optional<bool> auth;
    std::optional<QString> status;
    std::optional<QDateTime> exp_date;
    std::optional<bool> is_trial;
    std::optional<int> active_cons;
    std::optional<QDateTime> created_at;
    std::optional<int> max_connections;
    std::optional<QStringList> allowed_output_formats;

    bool operator==(const UserInfo &other) const = default;
};

// The panel's server ("server_info"); `url` is its host name, `time_now` its
// wall clock read as UTC.
struct ServerInfo {
    std::optional<bool> xui;
    std::optional<QString> version;
    std::optional<int> revision;
    std::optional<QString> url;
    std::optional<int> port;
    std::optional<int> https_port;
    std::optional<QString> server_protocol;
    std::optional<int> rtmp_port;
    std::optional<QDateTime> timestamp_now;
    std::optional<QDateTime> time_now;
    std::optional<QString> timezone;

    bool operator==(const ServerInfo &other) const = default;
};

// The answer of the player API without an action.
struct GeneralInformation {
    UserInfo user_info;
    ServerInfo server_info;

    bool operator==(const GeneralInformation &other) const = default;
};

// Both objects are looked up before any member is read; a missing one leaves
// its half unset.
GeneralInformation mapGeneralInformation(const QJsonObject &object, ParseContext &context, const QString &path);

} // namespace xtreamcodes

Q_DECLARE_METATYPE(xtreamcodes::GeneralInformation)
