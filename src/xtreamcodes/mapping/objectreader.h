#pragma once

// Internal to the mapping: the coercions behind the public functions of
// coercion.h, with JSON paths that are only turned into text when an issue is
// reported, and a reader that maps the members of one object. Mapping a large
// catalogue reads millions of members, almost all of them without an issue.

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>

#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>

#include "xtreamcodes/mapping/coercion.h"
#include "xtreamcodes/mapping/parsecontext.h"

namespace xtreamcodes::detail {

// A JSON path kept as a chain of references to its parts. A derived path
// points at the path it was made from, which must outlive it.
class JsonPath {
public:
    explicit JsonPath(const QString &text)
        : m_text(&text)
    {
    }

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

// For a body that is one JSON array: reports its elements that are neither
// objects nor null as a list of a whole document would, calls begin() with the
// number of objects, then each() with every object in order, parsing one
// element at a time, so a large list never exists as one document. Answers
// false for any other body, and for a broken one at whatever point it shows,
// with the issues reported here taken back: the caller then discards what
// each() built and decodes the body whole, which reports what is wrong. A
// strict parse's first issue is thrown only once the rest is known to be JSON.
bool forEachArrayBodyObject(const QByteArray &body, ParseContext &context, const JsonPath &path,
                            const std::function<void(qsizetype objectCount)> &begin,
                            const std::function<void(const QJsonObject &object)> &each);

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

// Where each key a reader asks for sat in the previous object of a list. The
// objects of a catalogue reply repeat one layout, so checking a key at its
// guessed place (one comparison) is much cheaper than looking it up (a binary
// search with a string comparison at every step). A guess that does not hold
// falls back to the lookup, so every key is found where the lookup finds it.
// The keys must be distinct.
class MemberLayout {
public:
    static constexpr qsizetype kMaxKeys = 32;

    explicit MemberLayout(std::span<const QLatin1String> keys)
        : m_keys(keys)
    {
        Q_ASSERT(keys.size() <= std::size_t(kMaxKeys));
        for (const QLatin1String key : keys)
            m_values.append(QCborValue(key));
        m_guesses.fill(-1);
    }

    std::span<const QLatin1String> keys() const { return m_keys; }

    // The position of each key's member in the object, -1 when it has none.
    void locate(const QJsonObject &object, std::array<qsizetype, kMaxKeys> &positions)
    {
        // Shares the object's data: the map offers a key comparison that
        // needs no copy of the key.
        const QCborMap map = QCborMap::fromJsonObject(object);
        const qsizetype count = map.size();
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            const qsizetype guess = m_guesses[i];
            if (guess >= 0 && guess < count && (map.constBegin() + guess).key() == m_values[qsizetype(i)]) {
                positions[i] = guess;
                continue;
            }
            const auto found = object.constFind(m_keys[i]);
            positions[i] = found == object.constEnd() ? -1 : found - object.constBegin();
            m_guesses[i] = positions[i];
        }
    }

    // Makes value share the copy of an equal value met before under the key
    // at `slot`: a type, a year or a file extension repeats across thousands
    // of objects, and each would otherwise hold a copy of its own.
    template <typename Value>
    void shareRepeated(std::size_t slot, Value &value)
    {
        QSet<Value> &seen = repeatedValues<Value>()[slot];
        const auto found = seen.constFind(value);
        if (found != seen.constEnd())
            value = *found;
        else if (seen.size() < kMaxRepeatedValues)
            seen.insert(value);
    }

private:
    // Distinct values remembered per key: enough for the repeating ones, while
    // a key whose values hardly repeat costs no more than this.
    static constexpr qsizetype kMaxRepeatedValues = 256;

    template <typename Value>
    std::array<QSet<Value>, kMaxKeys> &repeatedValues()
    {
        if constexpr (std::is_same_v<Value, QString>)
            return m_repeatedTexts;
        else
            return m_repeatedIntLists;
    }

    std::span<const QLatin1String> m_keys;
    QVarLengthArray<QCborValue, kMaxKeys> m_values;
    std::array<qsizetype, kMaxKeys> m_guesses;
    std::array<QSet<QString>, kMaxKeys> m_repeatedTexts;
    std::array<QSet<QList<int>>, kMaxKeys> m_repeatedIntLists;
};

// The members of one object that a reader will ask for, located once.
class MemberIndex {
public:
    MemberIndex(const QJsonObject &object, MemberLayout &layout)
        : m_layout(layout)
        , m_keys(layout.keys())
    {
        layout.locate(object, m_positions);
    }

    // Whether the key is in the table; if so, its member's position in the
    // object (-1 when the object has no such member).
    bool lookup(QLatin1String key, qsizetype &position) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == key) {
                position = m_positions[i];
                return true;
            }
        }
        return false;
    }

    // See MemberLayout::shareRepeated; keys outside the table are left alone.
    template <typename Value>
    void shareRepeated(QLatin1String key, Value &value) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == key) {
                m_layout.shareRepeated(i, value);
                return;
            }
        }
    }

private:
    MemberLayout &m_layout;
    std::span<const QLatin1String> m_keys;
    std::array<qsizetype, MemberLayout::kMaxKeys> m_positions;
};

// Reads the members of one object under its path, each key at path.key. With a
// member index, keys in its table are found there instead of in the object.
class ObjectReader {
public:
    ObjectReader(const QJsonObject &object, ParseContext &context, const JsonPath &path,
                 const MemberIndex *index = nullptr)
        : m_object(object)
        , m_context(context)
        , m_path(path)
        , m_index(index)
    {
    }

    const JsonPath &path() const { return m_path; }
    ParseContext &context() const { return m_context; }

    std::optional<int> intField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceInt(found.value(), m_context, m_path.member(key));
    }
    std::optional<double> doubleField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceDouble(found.value(), m_context, m_path.member(key));
    }
    std::optional<bool> boolField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceBool(found.value(), m_context, m_path.member(key));
    }
    std::optional<QString> stringField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceString(found.value(), m_context, m_path.member(key));
    }
    std::optional<QDateTime> dateTimeField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceDateTime(found.value(), m_context, m_path.member(key));
    }
    std::optional<QStringList> stringListField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceStringList(found.value(), m_context, m_path.member(key));
    }
    std::optional<QList<int>> intListField(QLatin1String key) const
    {
        const auto found = find(key);
        if (found == m_object.constEnd())
            return std::nullopt;
        return coerceIntList(found.value(), m_context, m_path.member(key));
    }
    // stringField and intListField for keys whose values repeat across the
    // objects of a list: equal values share one copy.
    std::optional<QString> repeatedStringField(QLatin1String key) const { return shared(key, stringField(key)); }
    std::optional<QList<int>> repeatedIntListField(QLatin1String key) const { return shared(key, intListField(key)); }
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
    template <typename Value>
    std::optional<Value> shared(QLatin1String key, std::optional<Value> value) const
    {
        if (value && m_index)
            m_index->shareRepeated(key, *value);
        return value;
    }

    QJsonObject::const_iterator find(QLatin1String key) const
    {
        qsizetype position = -1;
        if (m_index && m_index->lookup(key, position))
            return position < 0 ? m_object.constEnd() : m_object.constBegin() + position;
        return m_object.constFind(key);
    }

    const QJsonObject &m_object;
    ParseContext &m_context;
    const JsonPath &m_path;
    const MemberIndex *m_index = nullptr;
};

// One object of a list, read into its record; with keys in the layout, its
// members are located through the layout of the object before it.
template <typename Record, typename Read>
void readListObject(const QJsonObject &object, ParseContext &context, const JsonPath &path, Read read,
                    MemberLayout &layout, Record &record)
{
    if (layout.keys().empty()) {
        read(ObjectReader(object, context, path), record);
    } else {
        const MemberIndex index(object, layout);
        read(ObjectReader(object, context, path, &index), record);
    }
}

// Maps each object of a list at path[i] with read(ObjectReader, Record &),
// in order. Records are filled in place: they are large, and moving each one
// into the list shows in the mapping time of big catalogues. Given the keys
// read() asks for, each object's members are located through the layout of
// the object before it.
template <typename Record, typename Read>
QList<Record> mapObjects(const QList<QJsonObject> &objects, ParseContext &context, const JsonPath &path, Read read,
                         std::span<const QLatin1String> keys = {})
{
    QList<Record> result;
    result.reserve(objects.size());
    MemberLayout layout(keys);
    for (qsizetype i = 0; i < objects.size(); ++i)
        readListObject(objects.at(i), context, path.element(int(i)), read, layout, result.emplaceBack());
    return result;
}

// mapObjects over the object list of a reply body: objects are parsed and
// mapped one at a time when the body is one array, and the whole document is
// decoded only for any other body. Records and issues are the same either way.
template <typename Record, typename Read>
QList<Record> mapObjectListBody(const QByteArray &rawBody, ParseContext &context, const QString &path, Read read,
                                std::span<const QLatin1String> keys = {})
{
    const JsonPath root(path);
    QList<Record> result;
    MemberLayout layout(keys);
    int index = 0;
    const QByteArray body = utf8Body(rawBody, context, path);
    const bool streamed = forEachArrayBodyObject(
        body, context, root, [&](qsizetype count) { result.reserve(count); },
        [&](const QJsonObject &object) {
            readListObject(object, context, root.element(index++), read, layout, result.emplaceBack());
        });
    if (streamed)
        return result;
    result = {};
    const QList<QJsonObject> objects = coerceObjectList(decodeJsonBody(body, context, path), context, root);
    return mapObjects<Record>(objects, context, root, read, keys);
}

} // namespace xtreamcodes::detail
