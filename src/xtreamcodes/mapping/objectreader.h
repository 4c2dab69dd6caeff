#pragma once

// Internal to the mapping: the coercions behind the public functions of
// coercion.h, with JSON paths that are only turned into text when an issue is
// reported, and a reader that maps the members of one object. Mapping a large
// catalogue reads millions of members, almost all of them without an issue.

#include <initializer_list>
#include <optional>

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes::detail {

// A JSON path kept as a chain of references to its parts. A derived path
// points at the path it was made from, which must outlive it.
class JsonPath {
public:
    explicit JsonPath(const QString &text) : m_text(&text) {}

    JsonPath member(QLatin1String key) const
    {
        JsonPath path;
        path.m_parent = this;
        path.m_latinKey = key;
        return path;
    }
    JsonPath member(const QString &key) const
    {
        JsonPath path;
        path.m_parent = this;
        path.m_key = &key;
        return path;
    }
    JsonPath element(int index) const
    {
        JsonPath path;
        path.m_parent = this;
        path.m_index = index;
        return path;
    }
    QString toString() const;

private:
    JsonPath() = default;

    const JsonPath *m_parent = nullptr;
    const QString *m_text = nullptr;
    QLatin1String m_latinKey;
    const QString *m_key = nullptr;
    int m_index = -1;
};

void report(ParseContext &context, QLatin1String code, const JsonPath &path, const QVariant &value,
            QLatin1String message);

std::optional<QJsonObject> coerceObject(const QJsonValue &value, ParseContext &context, const JsonPath &path);
QList<QJsonObject> coerceObjectList(const QJsonValue &value, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<int> coerceInt(const Value &value, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<double> coerceDouble(const Value &value, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<bool> coerceBool(const Value &value, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<QString> coerceString(const Value &value, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<QDateTime> coerceDateTime(const Value &value, ParseContext &context, const JsonPath &path);
std::optional<QDateTime> coerceEpoch(double number, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<QStringList> coerceStringList(const Value &value, ParseContext &context, const JsonPath &path);
template <typename Value>
std::optional<QList<int>> coerceIntList(const Value &value, ParseContext &context, const JsonPath &path);
QJsonObject coerceRequiredObject(const QJsonObject &object, QLatin1String key, ParseContext &context,
                                 const JsonPath &path);
QJsonValue resolveAliasValue(const QJsonObject &object, std::initializer_list<QLatin1String> aliases,
                             ParseContext &context, const JsonPath &path);

// Reads the members of one object under its path, each key at path.key.
class ObjectReader {
public:
    ObjectReader(const QJsonObject &object, ParseContext &context, const JsonPath &path)
        : m_object(object), m_context(context), m_path(path)
    {
    }

    const JsonPath &path() const { return m_path; }
    ParseContext &context() const { return m_context; }

    std::optional<int> intField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceInt(found.value(), m_context, m_path.member(key));
    }
    std::optional<double> doubleField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceDouble(found.value(), m_context, m_path.member(key));
    }
    std::optional<bool> boolField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceBool(found.value(), m_context, m_path.member(key));
    }
    std::optional<QString> stringField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceString(found.value(), m_context, m_path.member(key));
    }
    std::optional<QDateTime> dateTimeField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceDateTime(found.value(), m_context, m_path.member(key));
    }
    std::optional<QStringList> stringListField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceStringList(found.value(), m_context, m_path.member(key));
    }
    std::optional<QList<int>> intListField(QLatin1String key) const
    {
        const auto found = m_object.constFind(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceIntList(found.value(), m_context, m_path.member(key));
    }
    // A value found elsewhere (an alias choice) read as a time at path.key.
    std::optional<QDateTime> dateTimeAt(const QJsonValue &value, QLatin1String key) const
    {
        return coerceDateTime(value, m_context, m_path.member(key));
    }
    QJsonValue resolveAlias(std::initializer_list<QLatin1String> aliases) const
    {
        return resolveAliasValue(m_object, aliases, m_context, m_path);
    }
    QJsonObject requireObject(QLatin1String key) const
    {
        return coerceRequiredObject(m_object, key, m_context, m_path);
    }

private:
    const QJsonObject &m_object;
    ParseContext &m_context;
    const JsonPath &m_path;
};

// Maps each object of a list at path[i] with read(ObjectReader, Record &),
// in order. Records are filled in place: they are large, and moving each one
// into the list shows in the mapping time of big catalogues.
template <typename Record, typename Read>
QList<Record> mapObjects(const QList<QJsonObject> &objects, ParseContext &context, const JsonPath &path, Read read)
{
    QList<Record> result;
    result.reserve(objects.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const JsonPath elementPath = path.element(int(i));
        read(ObjectReader(objects.at(i), context, elementPath), result.emplaceBack());
    }
    return result;
}

} // namespace xtreamcodes::detail
