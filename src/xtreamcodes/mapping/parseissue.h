#pragma once

#include <QLatin1String>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace xtreamcodes {

// One irregularity found while mapping a reply: a stable lower-case code, the
// JSON path of the offending value ("$", "$.user_info", "$[3].num"), the value
// as it arrived (invalid where the issue has none) and a fixed English sentence.
struct ParseIssue {
    QString code;
    QString path;
    QVariant value;
    QString message;

    bool operator==(const ParseIssue &other) const = default;
};

// The issue codes. Callers may match on them; they never change.
namespace issuecode {
inline constexpr QLatin1String kInvalidJson("invalid_json");
inline constexpr QLatin1String kMissingObjectField("missing_object_field");
inline constexpr QLatin1String kInvalidMap("invalid_map");
inline constexpr QLatin1String kInvalidList("invalid_list");
inline constexpr QLatin1String kSingleObjectListNormalized("single_object_list_normalized");
inline constexpr QLatin1String kMapValuesListNormalized("map_values_list_normalized");
inline constexpr QLatin1String kInvalidInt("invalid_int");
inline constexpr QLatin1String kIntTruncated("int_truncated");
inline constexpr QLatin1String kInvalidDouble("invalid_double");
inline constexpr QLatin1String kInvalidBool("invalid_bool");
inline constexpr QLatin1String kInvalidString("invalid_string");
inline constexpr QLatin1String kInvalidDateTime("invalid_datetime");
inline constexpr QLatin1String kAliasConflict("alias_conflict");
// The body held bytes that are not UTF-8; they were read as U+FFFD and the
// rest of the reply as usual.
inline constexpr QLatin1String kInvalidUtf8("invalid_utf8");
} // namespace issuecode

} // namespace xtreamcodes

Q_DECLARE_METATYPE(xtreamcodes::ParseIssue)
