/*
 * Turns a decoded reply object into a GeneralInformation, one typed read per field. Each reader
 * ties a JSON object to its path and the shared ParseContext, so this code holds only the pairing
 * of keys with fields and their types.
 */
#include "xtreamcodes/mapping/generalinformation.h"

#include "xtreamcodes/mapping/objectreader.h"

namespace xtreamcodes {

using namespace Qt::Literals::StringLiterals;

GeneralInformation mapGeneralInformation(const QJsonObject &object, ParseContext &context, const QString &path)
{
    const detail::JsonPath rootPath(path);
    const detail::ObjectReader root(object, context, rootPath);
    // Fetching both objects ahead of the member reads fixes the order of reports: a problem with
    // server_info itself precedes one with, say, exp_date inside user_info.
    const QJsonObject userObject = root.requireObject("user_info"_L1);
    const QJsonObject serverObject = root.requireObject("server_info"_L1);

    GeneralInformation result;

    // Must name the same key as the lookup above, or issues would be reported at a path the value
    // did not come from.
    const detail::JsonPath userPath = rootPath.member("user_info"_L1);
    const detail::ObjectReader user(userObject, context, userPath);
    // A reference, so the assignments below land in the returned result; a copy would lose them.
    UserInfo &u = result.user_info;
    u.username = user.stringField("username"_L1);
    u.password = user.stringField("password"_L1);
    u.message = user.stringField("message"_L1);
    u.auth = user.boolField("auth"_L1);
    u.status = user.stringField("status"_L1);
    u.exp_date = user.dateTimeField("exp_date"_L1);
    u.is_trial = user.boolField("is_trial"_L1);
    u.active_cons = user.intField("active_cons"_L1);
    u.created_at = user.dateTimeField("created_at"_L1);
    u.max_connections = user.intField("max_connections"_L1);
    u.allowed_output_formats = user.stringListField("allowed_output_formats"_L1);

    const detail::JsonPath serverPath = rootPath.member("server_info"_L1);
    // An empty serverObject needs no branch: its absent keys simply read as unset optionals.
    const detail::ObjectReader server(serverObject, context, serverPath);
    ServerInfo &s = result.server_info;
    s.xui = server.boolField("xui"_L1);
    s.version = server.stringField("version"_L1);
    s.revision = server.intField("revision"_L1);
    s.url = server.stringField("url"_L1);
    s.port = server.intField("port"_L1);
    s.https_port = server.intField("https_port"_L1);
    s.server_protocol = server.stringField("server_protocol"_L1);
    s.rtmp_port = server.intField("rtmp_port"_L1);
    s.timestamp_now = server.dateTimeField("timestamp_now"_L1);
    s.time_now = server.dateTimeField("time_now"_L1);
    s.timezone = server.stringField("timezone"_L1);

    return result;
}

} // namespace xtreamcodes
