#pragma once

// Small helpers shared by the mapping tests.

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/parsecontext.h"

namespace mappingtest {

// A JSON value from its text: "" is a missing (undefined) value; scalars are
// read by wrapping them in an array.
inline QJsonValue jsonValue(const QByteArray &text)
{
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test table: %s", text.constData());
    return document.array().at(0);
}

inline QJsonObject jsonObject(const QByteArray &text)
{
    return jsonValue(text).toObject();
}

// "code path" per issue, in report order: enough to tell issues apart.
inline QStringList summary(const QList<xtreamcodes::ParseIssue> &issues)
{
    QStringList lines;
    for (const xtreamcodes::ParseIssue &issue : issues)
        lines.append(issue.code + QLatin1Char(' ') + issue.path);
    return lines;
}

// Expected summaries written as C strings.
inline QStringList issues(std::initializer_list<const char *> lines)
{
    QStringList result;
    for (const char *line : lines)
        result.append(QString::fromLatin1(line));
    return result;
}

inline xtreamcodes::ParseOptions strictOptions()
{
    xtreamcodes::ParseOptions options;
    options.mode = xtreamcodes::ParseMode::Strict;
    return options;
}

inline QDateTime utcSeconds(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

inline QDateTime utcText(const char *iso)
{
    QDateTime moment = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    moment.setTimeSpec(Qt::UTC);
    return moment;
}

// Unset as an invalid QVariant, so table rows can hold "no value".
template <typename T>
QVariant asVariant(const std::optional<T> &value)
{
    if (!value)
        return {};
    if constexpr (std::is_same_v<T, QDateTime>)
        return QVariant::fromValue(value->toMSecsSinceEpoch());
    else
        return QVariant::fromValue(*value);
}

// Runs the steps of a list reply the way the client does: decode, shape, map.
template <typename Mapper>
auto parseList(const QByteArray &body, xtreamcodes::ParseContext &context, Mapper mapper)
{
    const QString root = QStringLiteral("$");
    const QJsonValue value = xtreamcodes::decodeJsonBody(body, context, root);
    return mapper(xtreamcodes::expectObjectList(value, context, root), context, root);
}

// The same for object replies.
template <typename Mapper>
auto parseObject(const QByteArray &body, xtreamcodes::ParseContext &context, Mapper mapper)
{
    const QString root = QStringLiteral("$");
    const QJsonValue value = xtreamcodes::decodeJsonBody(body, context, root);
    return mapper(xtreamcodes::expectObject(value, context, root), context, root);
}

} // namespace mappingtest

// A fixture of tests/xtreamcodes/data.
#define MAPPING_FIXTURE(name)                                                                                          \
    ([]() {                                                                                                            \
        QFile file(QFINDTESTDATA(QStringLiteral("data/") + QStringLiteral(name)));                                     \
        if (!file.open(QIODevice::ReadOnly))                                                                           \
            qFatal("missing fixture %s", name);                                                                        \
        return file.readAll();                                                                                         \
    }())
