#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "xtreamcodes/mapping/parsecontext.h"

// Decoding of reply bodies and coercion of the panels' loosely typed JSON
// values. Every irregularity is reported to the context at the JSON path of the
// offending value, and the result is neutral: an unset optional, an empty
// object or list, an undefined value. Null and missing values are never issues.
// The value functions take the path of the value itself; the member getters
// take the path of the object holding the key.
namespace xtreamcodes {

// The document's object or array; undefined for anything else. A body that is
// not JSON logs a warning and reports "invalid_json" with the body as text.
// Bytes that are not UTF-8 are read as U+FFFD (see utf8Body).
QJsonValue decodeJsonBody(const QByteArray &body, ParseContext &context, const QString &path);

// The body as the JSON parser takes it: unchanged when it is UTF-8; otherwise
// each byte that is not UTF-8 becomes U+FFFD, a warning is logged and
// "invalid_utf8" is reported at the path with the offset of the first such
// byte, so that one stray Latin-1 byte in a name costs that name's letter,
// not the whole reply.
QByteArray utf8Body(const QByteArray &body, ParseContext &context, const QString &path);

std::optional<QJsonObject> toObject(const QJsonValue &value, ParseContext &context, const QString &path);
QJsonObject expectObject(const QJsonValue &value, ParseContext &context, const QString &path);
// Arrays keep their object elements; an object keyed by id becomes the list of
// its values and any other object a one-item list (both reported); a scalar
// gives an empty list.
QList<QJsonObject> expectObjectList(const QJsonValue &value, ParseContext &context, const QString &path);
// A member that must be an object: missing or null reports "missing_object_field".
QJsonObject requireObjectField(const QJsonObject &object, const QString &key, ParseContext &context,
                               const QString &path);
QList<QJsonObject> objectListField(const QJsonObject &object, const QString &key, ParseContext &context,
                                   const QString &path);
// The value of the first alias present and not null (null when none); every
// later alias whose value disagrees is reported as "alias_conflict".
QJsonValue resolveAlias(const QJsonObject &object, const QStringList &aliases, ParseContext &context,
                        const QString &path);

std::optional<int> toInt(const QJsonValue &value, ParseContext &context, const QString &path);
std::optional<double> toDouble(const QJsonValue &value, ParseContext &context, const QString &path);
std::optional<bool> toBool(const QJsonValue &value, ParseContext &context, const QString &path);
std::optional<QString> toString(const QJsonValue &value, ParseContext &context, const QString &path);
std::optional<QDateTime> toDateTime(const QJsonValue &value, ParseContext &context, const QString &path);
std::optional<QStringList> toStringList(const QJsonValue &value, ParseContext &context, const QString &path);
std::optional<QList<int>> toIntList(const QJsonValue &value, ParseContext &context, const QString &path);
// Epoch seconds (magnitude up to eleven nines) or milliseconds, in UTC.
std::optional<QDateTime> fromEpoch(ParseContext &context, const QString &path, double number);

std::optional<int> intField(const QJsonObject &object, const QString &key, ParseContext &context, const QString &path);
std::optional<double> doubleField(const QJsonObject &object, const QString &key, ParseContext &context,
                                  const QString &path);
std::optional<bool> boolField(const QJsonObject &object, const QString &key, ParseContext &context,
                              const QString &path);
std::optional<QString> stringField(const QJsonObject &object, const QString &key, ParseContext &context,
                                   const QString &path);
std::optional<QDateTime> dateTimeField(const QJsonObject &object, const QString &key, ParseContext &context,
                                       const QString &path);
std::optional<QStringList> stringListField(const QJsonObject &object, const QString &key, ParseContext &context,
                                           const QString &path);
std::optional<QList<int>> intListField(const QJsonObject &object, const QString &key, ParseContext &context,
                                       const QString &path);

} // namespace xtreamcodes
