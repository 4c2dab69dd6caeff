/*
 * Turns loosely typed JSON replies into typed values and records in the caller's ParseContext what
 * had to be bent or could not be read. A body is decoded whole by decodeJsonBody, or an array body
 * object by object by forEachArrayBodyObject; single values then pass the coerce templates. Those
 * give nothing for null, missing or unreadable values, and report an issue for the unreadable
 * ones. A JsonPath travels along with each value and becomes text when an issue needs it. The
 * functions after the detail namespace offer the same coercions for a path given as text.
 */
#include "xtreamcodes/mapping/coercion.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVarLengthArray>

#include "logger/logger.h"
#include "xtreamcodes/mapping/objectreader.h"

namespace xtreamcodes {

namespace {

using detail::JsonPath;

constexpr QLatin1String kMsgInvalidMap("Expected an object/map value.");
constexpr QLatin1String kMsgInvalidList("Expected a list value.");
constexpr QLatin1String kMsgMissingObjectField("Expected object field is missing.");
constexpr QLatin1String kMsgSingleObject("Single object was normalized into a one-item list.");
constexpr QLatin1String kMsgMapValues("Object values were normalized into a list of objects.");
constexpr QLatin1String kMsgInvalidInt("Could not parse value as int.");
constexpr QLatin1String kMsgNumberTruncated("Value had decimal component and was truncated to int.");
constexpr QLatin1String kMsgTextTruncated("String number had decimal component and was truncated.");
constexpr QLatin1String kMsgInvalidDouble("Could not parse value as double.");
constexpr QLatin1String kMsgInvalidBool("Could not parse value as bool.");
constexpr QLatin1String kMsgInvalidString("Could not parse value as string.");
constexpr QLatin1String kMsgInvalidDateTime("Could not parse value as UTC DateTime.");
constexpr QLatin1String kMsgEpochNotFinite("Epoch value was not finite.");
constexpr QLatin1String kMsgInvalidUtf8("Body was not valid UTF-8; bytes that are not were replaced by U+FFFD.");

// The offset of the first byte that does not begin a well-formed UTF-8
// sequence; the size when there is none.
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar lead = uchar(bytes.at(i));
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte suggests a length and isValidUtf8 then judges exactly that many bytes. A
        // stray continuation byte gets length 0 and is itself the offence. For 41 C3 28 the walk
        // passes 41, expects two bytes at C3, finds that 28 does not continue it, and returns 1.
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > bytes.size() || !bytes.sliced(i, length).isValidUtf8())
            return i;
        i += length;
    }
    return bytes.size();
}

// Epoch magnitudes up to this many seconds are seconds; above, milliseconds.
constexpr qint64 kMaxEpochSeconds = 99999999999LL;
// 2^63: the first double outside the range of a 64-bit integer.
constexpr double kInt64Bound = 9223372036854775808.0;

// A template because values come both as QJsonValue and as the constant references that iterating
// over an array yields. Null and missing are one case throughout: no value, and no issue unless
// the field is required.
template <typename Value>
bool isEmptyValue(const Value &value)
{
    return value.isNull() || value.isUndefined();
}

// A truncated double as an int, or nothing when it is not finite or does not
// fit: such values are reported as unreadable rather than converted, which
// would be undefined behaviour.
std::optional<int> truncatedInt(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    // Truncated before the range check, so 2147483647.9 still fits as 2147483647 while 2147483648
    // does not. A double holds both int limits exactly, so the comparison does not round.
    const double whole = std::trunc(number);
    if (whole < double(std::numeric_limits<int>::min()) || whole > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(whole);
}

bool hasFraction(double number)
{
    // True for NaN and false for infinity; coerceInt asks after truncatedInt has ruled both out.
    return number != std::trunc(number);
}

QString numberText(double number)
{
    // Whole numbers below 1e15 are written as plain integers, so an id of 1234567 becomes
    // "1234567" with no exponent. The bound also keeps infinity and huge values away from the
    // integer cast.
    if (!hasFraction(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    // Seventeen significant digits are enough to read the same double back, at the price of texts
    // such as "0.10000000000000001" for 0.1.
    return QString::number(number, 'g', 17);
}

// "-" or nothing followed by exactly 10 or 13 digits.
bool isEpochText(QStringView text)
{
    // Ten digits cover the seconds from 1000000000 (September 2001) on, thirteen the same moments
    // in milliseconds. Digits of another length are left to the date forms.
    const QStringView digits = text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    if (digits.size() != 10 && digits.size() != 13)
        return false;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The value of "-" or nothing followed by one to eighteen ASCII digits, read
// without the general conversion (which copies the text first); nothing for
// any other text, which the general conversion then reads.
std::optional<qint64> plainDecimal(QStringView text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = negative ? text.mid(1) : text;
    // Eighteen digits stay below 10^18 and a 64-bit integer reaches about 9.2 * 10^18, so the loop
    // below needs no overflow check.
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        const char16_t unit = c.unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = value * 10 + (unit - u'0');
    }
    return negative ? -value : value;
}

// Reads a fixed-width part of a date or time. Pure digits take the short way; anything else goes
// to the general conversion, which sets ok to tell whether it could be read.
int digitsAt(QStringView text, qsizetype from, qsizetype count, bool *ok)
{
    const QStringView part = text.mid(from, count);
    if (!part.startsWith(QLatin1Char('-'))) {
        if (const std::optional<qint64> plain = plainDecimal(part)) {
            *ok = true;
            // The callers ask for two or four characters, so the value fits an int.
            return int(*plain);
        }
    }
    return part.toInt(ok, 10);
}

// The fixed "YYYY-MM-DD" form, as midnight UTC.
std::optional<QDateTime> dateOnly(QStringView text)
{
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date(digitsAt(text, 0, 4, &okYear), digitsAt(text, 5, 2, &okMonth), digitsAt(text, 8, 2, &okDay));
    // The shape alone would admit "2024-02-30"; the validity check of QDate turns it away.
    if (!okYear || !okMonth || !okDay || !date.isValid())
        return std::nullopt;
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

// The fixed "YYYY-MM-DD hh:mm:ss" form (separator " ", "T" or "-"), taken as UTC.
std::optional<QDateTime> dateAndTime(QStringView text)
{
    if (text.size() != 19 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-') || text[13] != QLatin1Char(':')
        || text[16] != QLatin1Char(':'))
        return std::nullopt;
    const QChar separator = text[10];
    if (separator != QLatin1Char(' ') && separator != QLatin1Char('T') && separator != QLatin1Char('-'))
        return std::nullopt;
    // One flag for each part, since a conversion overwrites the flag it is given; a shared flag
    // would tell about one part and hide a failure in the others.
    bool ok[6] = {};
    const QDate date(digitsAt(text, 0, 4, &ok[0]), digitsAt(text, 5, 2, &ok[1]), digitsAt(text, 8, 2, &ok[2]));
    const QTime time(digitsAt(text, 11, 2, &ok[3]), digitsAt(text, 14, 2, &ok[4]), digitsAt(text, 17, 2, &ok[5]));
    for (const bool read : ok) {
        if (!read)
            return std::nullopt;
    }
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// Looks at the end of the text for "Z", "+02:00" or "+0200". In "2024-01-31T18:30" the sixth
// character from the end is "T", not a sign, so the colon of the time is not mistaken for that of
// an offset.
bool hasExplicitZone(const QString &text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return false;
    const QChar last = text[n - 1];
    if (last == QLatin1Char('Z') || last == QLatin1Char('z'))
        return true;
    const auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };
    if (n >= 6 && isSign(text[n - 6]) && text[n - 3] == QLatin1Char(':'))
        return true;
    return n >= 5 && isSign(text[n - 5]);
}

// Any other text: ISO 8601, a space for the "T", UTC when it names no zone.
std::optional<QDateTime> isoDateTime(QString text)
{
    // Replaces the first blank only; the caller has trimmed the text, so that is the one between
    // date and time.
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space > 0)
        text[space] = QLatin1Char('T');
    // Without this a text that names no zone would be read as local time, and the result would
    // depend on the machine.
    if (!hasExplicitZone(text))
        text.append(QLatin1Char('Z'));
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        return std::nullopt;
    // An offset is folded into UTC: "2024-01-31 18:30:00+02:00" comes out as 16:30 UTC.
    return parsed.toUTC();
}

// Two alias values agree when equal as JSON, as numbers, or as texts.
bool aliasValuesAgree(const QJsonValue &chosen, const QJsonValue &other)
{
    if (chosen == other)
        return true;
    if (chosen.isDouble() && other.isDouble())
        return chosen.toDouble() == other.toDouble();
    // Texts are compared, not their meaning: 5 and "5" agree, but "2024-01-31 10:00:00" and
    // 1706695200 do not, although both name the same moment.
    return chosen.toVariant().toString() == other.toVariant().toString();
}

// The first alias with a value wins, and each later one that disagrees is reported under its own
// key. With {"end": null, "stop": "A", "stop_timestamp": "B"} the result is "A", and the issue
// stands at "stop_timestamp" and names "stop" as chosen. Key is QLatin1String or QString, so both
// public forms share this code.
template <typename Key>
QJsonValue resolveAliasImpl(const QJsonObject &object, const Key *aliases, qsizetype count, ParseContext &context,
                            const JsonPath &path)
{
    // The values are compared after the choice, in alias order.
    struct Present {
        // Points into the caller's alias array, which must outlive the call.
        const Key *key = nullptr;
        QJsonValue value;
    };
    // Up to four present aliases are held without a heap allocation; more still work.
    QVarLengthArray<Present, 4> present;
    for (qsizetype i = 0; i < count; ++i) {
        QJsonValue value = object.value(aliases[i]);
        if (!isEmptyValue(value))
            present.append(Present{&aliases[i], std::move(value)});
    }
    if (present.isEmpty())
        return QJsonValue(QJsonValue::Null);
    const Present &chosen = present[0];
    for (qsizetype i = 1; i < present.size(); ++i) {
        if (aliasValuesAgree(chosen.value, present[i].value))
            continue;
        const QString message = QLatin1String("Conflicting alias values detected. \"") % QString(*chosen.key)
                                % QLatin1String("\" was chosen.");
        context.report(issuecode::kAliasConflict, path.member(QString(*present[i].key)).toString(),
                       present[i].value.toVariant(), message);
    }
    return chosen.value;
}

} // namespace

namespace detail {

// A path is a chain of links, each a root text, an index or a key, and is put together here by
// walking up to the root. Root "reply", member "epg_listings" and element 2 give
// "reply.epg_listings[2]". A link points to its parent, so the parent must outlive it.
QString JsonPath::toString() const
{
    if (m_text)
        return *m_text;
    const QString parent = m_parent ? m_parent->toString() : QString();
    if (m_index >= 0)
        return parent % QLatin1Char('[') % QString::number(m_index) % QLatin1Char(']');
    if (m_key)
        return parent % QLatin1Char('.') % *m_key;
    return parent % QLatin1Char('.') % m_latinKey;
}

// The path text is built here, when there is something to report, so a value that reads well costs
// no string work.
void report(ParseContext &context, QLatin1String code, const JsonPath &path, const QVariant &value,
            QLatin1String message)
{
    context.report(code, path.toString(), value, message);
}

// Null and missing give nothing silently; any other value that is not an object also gives
// nothing, but with an issue.
std::optional<QJsonObject> coerceObject(const QJsonValue &value, ParseContext &context, const JsonPath &path)
{
    if (value.isObject())
        return value.toObject();
    if (!isEmptyValue(value))
        report(context, issuecode::kInvalidMap, path, value.toVariant(), kMsgInvalidMap);
    return std::nullopt;
}

// Accepts the shapes in which panels send a list: an array, a map whose values are all objects, or
// one bare object. The last two are normalized with an issue; null or missing gives an empty list
// without one, and any other value an empty list with one.
QList<QJsonObject> coerceObjectList(const QJsonValue &value, ParseContext &context, const JsonPath &path)
{
    QList<QJsonObject> result;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        result.reserve(array.size());
        qsizetype index = 0;
        for (auto it = array.constBegin(); it != array.constEnd(); ++it, ++index) {
            const QJsonValueConstRef element = *it;
            if (element.isObject()) {
                result.append(element.toObject());
            } else if (!isEmptyValue(element)) {
                // Reported at the position in the array; the result closes the gap, so it can be
                // shorter than the array.
                report(context, issuecode::kInvalidMap, path.element(int(index)), element.toVariant(), kMsgInvalidMap);
            }
        }
        return result;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // {"1": {...}, "2": {...}} becomes two items, {"id": 1} a single one. An empty object is
        // not a map of zero objects: it gives one empty item.
        bool allObjects = !object.isEmpty();
        for (auto it = object.constBegin(); allObjects && it != object.constEnd(); ++it)
            allObjects = it.value().isObject();
        if (allObjects) {
            report(context, issuecode::kMapValuesListNormalized, path, object.toVariantMap(), kMsgMapValues);
            // The items follow the key order of QJsonObject, which sorts keys as text: "10" comes
            // before "2". The keys themselves are dropped.
            result.reserve(object.size());
            for (auto it = object.constBegin(); it != object.constEnd(); ++it)
                result.append(it.value().toObject());
        } else {
            report(context, issuecode::kSingleObjectListNormalized, path, object.toVariantMap(), kMsgSingleObject);
            result.append(object);
        }
        return result;
    }
    if (!isEmptyValue(value))
        report(context, issuecode::kInvalidList, path, value.toVariant(), kMsgInvalidList);
    return result;
}

namespace {

// Deeper elements are left to the whole-document parse, whose nesting limit
// counts the root array as one level more than a parse of the element alone.
constexpr int kMaxStreamedDepth = 512;

// The four blanks JSON allows. isspace would also accept form feed and vertical tab, which are not
// JSON.
bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The byte ranges of the elements of a body that is one JSON array: the
// structure between the elements is checked here, each element's own syntax
// by the parse of its range. Empty when the body is anything else (another
// root, a byte order mark, a missing bracket, an empty element, elements
// nested deeper than kMaxStreamedDepth), and those bodies take the
// whole-document road.
struct ElementRange {
    // Offsets into the body, which must stay alive and unchanged while the ranges are in use.
    qsizetype start = 0;
    // At least 1, since an empty element makes the scan give up; reading the byte at start
    // therefore needs no check. Blanks after the element are not counted.
    qsizetype length = 0;
};

// One pass with a depth counter: at depth 1 a comma or "]" ends an element, deeper ones belong to
// it. For [1, {"a":[2]}] the depth runs 1, 2, 3, 2, 1, and the ranges are start 1 length 1 and
// start 4 length 9.
std::optional<QList<ElementRange>> scanArrayElements(const QByteArray &body)
{
    const char *data = body.constData();
    const qsizetype size = body.size();
    qsizetype i = 0;
    while (i < size && isJsonSpace(data[i]))
        ++i;
    if (i == size || data[i] != '[')
        return std::nullopt;
    ++i;

    QList<ElementRange> ranges;
    int depth = 1;
    qsizetype start = -1; // first byte of the current element, -1 before it
    qsizetype last = -1;  // last byte of it that is not a blank
    bool closed = false;
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == '"') {
            if (start < 0)
                start = i;
            // Strings are jumped over whole, so brackets and commas inside them do not count. A
            // backslash hides the next byte, which keeps an escaped quote from ending the string.
            // Bytes suffice for this, since no part of a multi-byte UTF-8 character equals a quote
            // or a backslash.
            for (++i; i < size && data[i] != '"'; ++i) {
                if (data[i] == '\\')
                    ++i;
            }
            // The string never closed. A backslash as the last byte can move the index one past
            // the size, hence ">=".
            if (i >= size)
                return std::nullopt;
            last = i;
            continue;
        }
        if (isJsonSpace(c))
            continue;
        if (depth == 1 && (c == ',' || c == ']')) {
            if (start < 0) {
                // "[]" is an empty list; "[,", ",," and ",]" have an empty element.
                if (c == ']' && ranges.isEmpty())
                    closed = true;
                else
                    return std::nullopt;
            } else {
                // Measured to the last byte that is not a blank, so in "[1 , 2]" the first element
                // has length 1.
                ranges.append({start, last - start + 1});
                start = -1;
                closed = c == ']';
            }
            if (closed) {
                ++i;
                break;
            }
            continue;
        }
        if (start < 0)
            start = i;
        last = i;
        // Kinds of brackets are not matched here: {"a":1] balances as well, and the parse of its
        // range then refuses it.
        if (c == '{' || c == '[') {
            if (++depth > kMaxStreamedDepth)
                return std::nullopt;
        } else if (c == '}' || c == ']') {
            // A "]" at depth 1 was handled above, so the bracket that can bring the depth to 0
            // here is a stray "}".
            if (--depth < 1)
                return std::nullopt;
        }
    }
    if (!closed)
        return std::nullopt;
    // Anything but blanks after the closing bracket means the body is not one array.
    for (; i < size; ++i) {
        if (!isJsonSpace(data[i]))
            return std::nullopt;
    }
    return ranges;
}

// The element's bytes as a document of its own, without copying them.
QJsonDocument parseRange(const QByteArray &body, const ElementRange &range, QJsonParseError &error)
{
    // The QByteArray borrows the body's memory, so the body must stay alive for the parse.
    return QJsonDocument::fromJson(QByteArray::fromRawData(body.constData() + range.start, range.length), &error);
}

// A scalar or array element, parsed as the only element of an array.
std::optional<QJsonValue> parseNonObjectRange(const QByteArray &body, const ElementRange &range)
{
    // QJsonDocument expects an object or array at the root, hence the brackets: 42 is parsed as
    // [42].
    QByteArray wrapped;
    wrapped.reserve(range.length + 2);
    wrapped.append('[').append(body.constData() + range.start, range.length).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().at(0);
}

// Checks syntax only and throws the parsed value away; needed once an exception has stopped the
// mapping and the rest of the body is still unread.
bool rangeIsValid(const QByteArray &body, const ElementRange &range)
{
    if (body.at(range.start) != '{')
        return parseNonObjectRange(body, range).has_value();
    QJsonParseError error;
    parseRange(body, range, error);
    return error.error == QJsonParseError::NoError;
}

} // namespace

// Returns true when the whole body was mapped. On false the caller has to decode the body as one
// document, and must drop what begin and each have collected: a syntax error in a late object
// shows up after the earlier ones were handed over. Only one object's document is held at a time.
bool forEachArrayBodyObject(const QByteArray &body, ParseContext &context, const JsonPath &path,
                            const std::function<void(qsizetype objectCount)> &begin,
                            const std::function<void(const QJsonObject &object)> &each)
{
    const std::optional<QList<ElementRange>> ranges = scanArrayElements(body);
    if (!ranges)
        return false;
    const qsizetype issuesBefore = context.issues.size();
    // Takes back the issues added since the start, or the whole-document road would report them a
    // second time.
    const auto giveUp = [&] {
        context.issues.resize(issuesBefore);
        return false;
    };

    // Elements that are not objects are reported before any object is mapped,
    // as the list of a whole document is built before its objects are read.
    qsizetype objectCount = 0;
    bool mapping = false;
    qsizetype next = 0; // while mapping: the range being mapped
    try {
        for (qsizetype index = 0; index < ranges->size(); ++index) {
            const ElementRange &range = ranges->at(index);
            // The first byte decides, since a JSON value starting with "{" can only be an object.
            // It is counted here and not parsed until the second pass.
            if (body.at(range.start) == '{') {
                ++objectCount;
                continue;
            }
            const std::optional<QJsonValue> element = parseNonObjectRange(body, range);
            if (!element)
                return giveUp();
            if (!isEmptyValue(*element))
                report(context, issuecode::kInvalidMap, path.element(int(index)), element->toVariant(), kMsgInvalidMap);
        }
        mapping = true;
        // Gets the number of objects, not of elements: 2 for [1, {}, {}]. It is called for an
        // empty array too, with 0.
        begin(objectCount);
        for (; next < ranges->size(); ++next) {
            const ElementRange &range = ranges->at(next);
            if (body.at(range.start) != '{')
                continue;
            QJsonParseError error;
            const QJsonDocument document = parseRange(body, range, error);
            if (error.error != QJsonParseError::NoError)
                return giveUp();
            // May throw when the context is strict; `next` then still names this element, which
            // the handler below relies on.
            each(document.object());
        }
    } catch (...) {
        // A strict parse stops at its first issue, but only a body that is
        // JSON throughout has that issue: for any other, the whole-document
        // road reports the broken JSON instead.
        const std::exception_ptr failure = std::current_exception();
        // While mapping, the elements up to `next` have been parsed already, so the check goes on
        // after it; in the first pass no object has been parsed yet, so it starts at 0. If the
        // first object of [{"id":"x"}, {bad}] throws, the second range proves invalid and the
        // result is false instead of the exception.
        for (qsizetype rest = mapping ? next + 1 : 0; rest < ranges->size(); ++rest) {
            if (!rangeIsValid(body, ranges->at(rest)))
                return giveUp();
        }
        std::rethrow_exception(failure);
    }
    return true;
}

// Null, missing and blank text give nothing without an issue; booleans, arrays, objects and
// numbers outside int give nothing with one. A fraction is cut off and reported, but the value is
// kept: 7.9 gives 7 and -7.9 gives -7.
template <typename Value>
std::optional<int> coerceInt(const Value &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return std::nullopt;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        const std::optional<int> whole = truncatedInt(number);
        if (!whole) {
            report(context, issuecode::kInvalidInt, path, value.toVariant(), kMsgInvalidInt);
            return std::nullopt;
        }
        if (hasFraction(number))
            report(context, issuecode::kIntTruncated, path, value.toVariant(), kMsgNumberTruncated);
        return whole;
    }
    case QJsonValue::String: {
        const QString raw = value.toString();
        const QStringView text = QStringView(raw).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        const std::optional<qint64> plain = plainDecimal(text);
        const qlonglong integer = plain ? *plain : text.toLongLong(&ok, 10);
        ok = ok || plain.has_value();
        if (ok && integer >= std::numeric_limits<int>::min() && integer <= std::numeric_limits<int>::max())
            return int(integer);
        const double number = text.toDouble(&ok);
        const std::optional<int> whole = ok ? truncatedInt(number) : std::nullopt;
        if (!whole) {
            report(context, issuecode::kInvalidInt, path, raw, kMsgInvalidInt);
            return std::nullopt;
        }
        if (hasFraction(number))
            report(context, issuecode::kIntTruncated, path, raw, kMsgTextTruncated);
        return whole;
    }
    default: report(context, issuecode::kInvalidInt, path, value.toVariant(), kMsgInvalidInt); return std::nullopt;
    }
}

// Text is read with a decimal point whatever the system locale: "7.5" is a number, "7,5" is
// reported. Booleans are reported too, not read as 0 or 1.
template <typename Value>
std::optional<double> coerceDouble(const Value &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return std::nullopt;
    case QJsonValue::Double: return value.toDouble();
    case QJsonValue::String: {
        const QString raw = value.toString();
        const QStringView text = QStringView(raw).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double number = text.toDouble(&ok);
        // "nan" and "inf" read as numbers but are no usable rating or size.
        if (ok && std::isfinite(number))
            return number;
        report(context, issuecode::kInvalidDouble, path, raw, kMsgInvalidDouble);
        return std::nullopt;
    }
    default:
        report(context, issuecode::kInvalidDouble, path, value.toVariant(), kMsgInvalidDouble);
        return std::nullopt;
    }
}

// Accepts true and false, the numbers 1 and 0, and the texts "1", "0", "true" and "false" in any
// case. Other numbers are not taken as true: 2 and "yes" both end at the report below.
template <typename Value>
std::optional<bool> coerceBool(const Value &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return std::nullopt;
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (number == 1.0)
            return true;
        if (number == 0.0)
            return false;
        break;
    }
    case QJsonValue::String: {
        const QString raw = value.toString();
        const QStringView text = QStringView(raw).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    default: break;
    }
    // Reached by the breaks above, so that numbers, texts and other types share one report. Blank
    // text has already returned without one.
    report(context, issuecode::kInvalidBool, path, value.toVariant(), kMsgInvalidBool);
    return std::nullopt;
}

// Text is passed on untouched, blanks and the empty string included, where the other coercions
// trim and treat blank as no value. Numbers and booleans become text without an issue; arrays and
// objects are reported.
template <typename Value>
std::optional<QString> coerceString(const Value &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return std::nullopt;
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return numberText(value.toDouble());
    default:
        report(context, issuecode::kInvalidString, path, value.toVariant(), kMsgInvalidString);
        return std::nullopt;
    }
}

// Expects a number from JSON or from epoch text, and drops any fraction of the unit it is in.
std::optional<QDateTime> coerceEpoch(double number, ParseContext &context, const JsonPath &path)
{
    if (!std::isfinite(number)) {
        report(context, issuecode::kInvalidDateTime, path, QVariant(number), kMsgEpochNotFinite);
        return std::nullopt;
    }
    // Beyond a 64-bit integer the truncation is undefined, and no such moment
    // is a date anyway.
    if (number <= -kInt64Bound || number >= kInt64Bound) {
        report(context, issuecode::kInvalidDateTime, path, QVariant(number), kMsgInvalidDateTime);
        return std::nullopt;
    }
    const qint64 whole = qint64(std::trunc(number));
    // As seconds, 99999999999 lies in the year 5138, so larger magnitudes are taken for
    // milliseconds: 1706695200 is multiplied by 1000, 1706695200000 is kept, and both mean
    // 2024-01-31 10:00 UTC. The product stays below 10^14 and cannot overflow.
    const qint64 msecs = (whole >= -kMaxEpochSeconds && whole <= kMaxEpochSeconds) ? whole * 1000 : whole;
    QDateTime moment = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    if (!moment.isValid()) {
        report(context, issuecode::kInvalidDateTime, path, QVariant(number), kMsgInvalidDateTime);
        return std::nullopt;
    }
    return moment;
}

// A JSON number is an epoch whatever its size, while a text must have the 10 or 13 digits of
// isEpochText. The fixed forms are tried before the general ISO parse; a text they refuse, for
// instance one with a zone, still gets its chance there.
template <typename Value>
std::optional<QDateTime> coerceDateTime(const Value &value, ParseContext &context, const JsonPath &path)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return std::nullopt;
    case QJsonValue::Double: return coerceEpoch(value.toDouble(), context, path);
    case QJsonValue::String: {
        const QString raw = value.toString();
        const QStringView text = QStringView(raw).trimmed();
        if (text.isEmpty())
            return std::nullopt;
        // isEpochText admits at most 13 digits, so plainDecimal succeeds, the fallback 0 does not
        // come into play, and the double holds the value exactly.
        if (isEpochText(text))
            return coerceEpoch(double(plainDecimal(text).value_or(0)), context, path);
        if (auto date = dateOnly(text))
            return date;
        if (auto moment = dateAndTime(text))
            return moment;
        if (auto moment = isoDateTime(text.toString()))
            return moment;
        report(context, issuecode::kInvalidDateTime, path, raw, kMsgInvalidDateTime);
        return std::nullopt;
    }
    default:
        report(context, issuecode::kInvalidDateTime, path, value.toVariant(), kMsgInvalidDateTime);
        return std::nullopt;
    }
}

// A bare value is read as a list of one: 5 gives [5], and nothing if it cannot be read. An array
// gives a list even when no element could be read. Elements without a value are left out, but
// issues keep the array's index: [1, null, "x", 4] read as ints gives [1, 4] and an issue at [2].
template <typename T, typename Value, typename Coerce>
std::optional<QList<T>> coerceList(const Value &value, ParseContext &context, const JsonPath &path, Coerce coerce)
{
    if (isEmptyValue(value))
        return std::nullopt;
    if (!value.isArray()) {
        std::optional<T> single = coerce(value, context, path);
        if (!single)
            return std::nullopt;
        return QList<T>{std::move(*single)};
    }
    const QJsonArray array = value.toArray();
    QList<T> result;
    result.reserve(array.size());
    qsizetype index = 0;
    for (auto it = array.constBegin(); it != array.constEnd(); ++it, ++index) {
        const QJsonValueConstRef element = *it;
        if (isEmptyValue(element))
            continue;
        if (std::optional<T> item = coerce(element, context, path.element(int(index))))
            result.append(std::move(*item));
    }
    return result;
}

template <typename Value>
std::optional<QStringList> coerceStringList(const Value &value, ParseContext &context, const JsonPath &path)
{
    // A generic lambda, because coerceList calls it with the whole value when that is no array,
    // and with constant references for the elements of one.
    return coerceList<QString>(value, context, path, [](const auto &element, ParseContext &c, const JsonPath &p) {
        return coerceString(element, c, p);
    });
}

template <typename Value>
std::optional<QList<int>> coerceIntList(const Value &value, ParseContext &context, const JsonPath &path)
{
    return coerceList<int>(value, context, path, [](const auto &element, ParseContext &c, const JsonPath &p) {
        return coerceInt(element, c, p);
    });
}

// The two kinds of value the coercions read: values looked up or passed in,
// and constant references into an object or array.
#define XTREAMCODES_INSTANTIATE(Result, name)                                                                          \
    template Result name(const QJsonValue &, ParseContext &, const JsonPath &);                                        \
    template Result name(const QJsonValueConstRef &, ParseContext &, const JsonPath &);

// The template bodies are visible in this file alone, so a coercion used from another one needs
// its line here, or that use does not link.
XTREAMCODES_INSTANTIATE(std::optional<int>, coerceInt)
XTREAMCODES_INSTANTIATE(std::optional<double>, coerceDouble)
XTREAMCODES_INSTANTIATE(std::optional<bool>, coerceBool)
XTREAMCODES_INSTANTIATE(std::optional<QString>, coerceString)
XTREAMCODES_INSTANTIATE(std::optional<QDateTime>, coerceDateTime)
XTREAMCODES_INSTANTIATE(std::optional<QStringList>, coerceStringList)
XTREAMCODES_INSTANTIATE(std::optional<QList<int>>, coerceIntList)
#undef XTREAMCODES_INSTANTIATE

QJsonObject coerceRequiredObject(const QJsonObject &object, QLatin1String key, ParseContext &context,
                                 const JsonPath &path)
{
    // Null counts as missing and is reported as such, while a wrong type is reported by
    // coerceObject. Either way the caller gets an empty object and can read on.
    const JsonPath member = path.member(key);
    const QJsonValue value = object.value(key);
    if (isEmptyValue(value)) {
        report(context, issuecode::kMissingObjectField, member, QVariant(), kMsgMissingObjectField);
        return {};
    }
    return coerceObject(value, context, member).value_or(QJsonObject());
}

// The array behind the initializer list lives until the call returns, which is as long as the
// pointers into it are needed.
QJsonValue resolveAliasValue(const QJsonObject &object, std::initializer_list<QLatin1String> aliases,
                             ParseContext &context, const JsonPath &path)
{
    return resolveAliasImpl(object, aliases.begin(), qsizetype(aliases.size()), context, path);
}

} // namespace detail

using namespace detail;

// Valid bodies pass through unchanged. Otherwise there is one issue for the whole body, with the
// offset of the first bad byte in the raw bytes; in the returned body offsets may differ, since a
// replacement takes three bytes.
QByteArray utf8Body(const QByteArray &body, ParseContext &context, const QString &path)
{
    if (body.isValidUtf8())
        return body;
    const qsizetype at = firstInvalidUtf8(body);
    qCWarning(logger::lcPlaylists()).noquote()
        << QStringLiteral("json body not utf-8 path=\"%1\" offset=%2").arg(path).arg(at);
    context.report(issuecode::kInvalidUtf8, path, QVariant(qint64(at)), kMsgInvalidUtf8);
    // The way through QString does the replacing: decoding puts U+FFFD for what it cannot read,
    // and encoding again gives valid UTF-8 for the JSON parser.
    return QString::fromUtf8(body).toUtf8();
}

// A broken body gives an undefined value and one issue. The coercions take undefined as missing,
// so expectObjectList, for example, then returns an empty list without reporting the same failure
// again.
QJsonValue decodeJsonBody(const QByteArray &rawBody, ParseContext &context, const QString &path)
{
    const QByteArray body = utf8Body(rawBody, context, path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        const QString reason = error.errorString();
        qCWarning(logger::lcPlaylists()).noquote()
            << QStringLiteral("json decode failed path=\"%1\" error=\"%2\"").arg(path, reason);
        // The issue carries the whole body as text, after the UTF-8 replacement.
        context.report(issuecode::kInvalidJson, path, QString::fromUtf8(body),
                       QLatin1String("Failed to decode JSON body: ") % reason);
        return QJsonValue(QJsonValue::Undefined);
    }
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue(QJsonValue::Undefined);
}

std::optional<QJsonObject> toObject(const QJsonValue &value, ParseContext &context, const QString &path)
{
    // The temporary JsonPath lives until the call has returned, long enough for the child links
    // that point to it; none of them may be kept longer.
    return coerceObject(value, context, JsonPath(path));
}

// Unlike toObject, this hides the difference between an empty object and none: null, missing and
// wrong types all come back as {}.
QJsonObject expectObject(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceObject(value, context, JsonPath(path)).value_or(QJsonObject());
}

QList<QJsonObject> expectObjectList(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceObjectList(value, context, JsonPath(path));
}

// The text-path form of coerceRequiredObject: null or missing is an issue here, where toObject
// would stay silent. The member's path is built up front, even if nothing gets reported.
QJsonObject requireObjectField(const QJsonObject &object, const QString &key, ParseContext &context,
                               const QString &path)
{
    const QString member = memberPath(path, key);
    const QJsonValue value = object.value(key);
    if (isEmptyValue(value)) {
        context.report(issuecode::kMissingObjectField, member, QVariant(), kMsgMissingObjectField);
        return {};
    }
    return expectObject(value, context, member);
}

// For an optional list: a missing or null key gives an empty list and no issue. Other shapes
// follow coerceObjectList, so a lone object under the key becomes a list of one.
QList<QJsonObject> objectListField(const QJsonObject &object, const QString &key, ParseContext &context,
                                   const QString &path)
{
    const QJsonValue value = object.value(key);
    if (isEmptyValue(value))
        return {};
    return coerceObjectList(value, context, JsonPath(path).member(key));
}

// The order of `aliases` is their priority. The result is a JSON null when none has a value, which
// the coercions accept as "no value".
QJsonValue resolveAlias(const QJsonObject &object, const QStringList &aliases, ParseContext &context,
                        const QString &path)
{
    return resolveAliasImpl(object, aliases.constData(), aliases.size(), context, JsonPath(path));
}

// This and the next wrappers add no rules of their own; they turn the text path into a JsonPath
// and use the coercion for a value already at hand.
std::optional<int> toInt(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceInt(value, context, JsonPath(path));
}

std::optional<double> toDouble(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceDouble(value, context, JsonPath(path));
}

std::optional<bool> toBool(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceBool(value, context, JsonPath(path));
}

std::optional<QString> toString(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceString(value, context, JsonPath(path));
}

std::optional<QDateTime> toDateTime(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceDateTime(value, context, JsonPath(path));
}

std::optional<QStringList> toStringList(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceStringList(value, context, JsonPath(path));
}

// Nothing and an empty list differ: null gives nothing, while [] or an array without a readable
// number gives an empty list.
std::optional<QList<int>> toIntList(const QJsonValue &value, ParseContext &context, const QString &path)
{
    return coerceIntList(value, context, JsonPath(path));
}

// For a number already at hand; the rule on 10 or 13 digits applies to text and plays no part
// here.
std::optional<QDateTime> fromEpoch(ParseContext &context, const QString &path, double number)
{
    return coerceEpoch(number, context, JsonPath(path));
}

namespace {

// Looks the key up and coerces what it finds. A missing key yields an undefined value, which gives
// nothing and no issue. `coerce` is a plain function pointer, so callers must spell out the
// instantiation, as in &coerceInt<QJsonValue>.
template <typename Result>
Result readField(const QJsonObject &object, const QString &key, ParseContext &context, const QString &path,
                 Result (*coerce)(const QJsonValue &, ParseContext &, const JsonPath &))
{
    // Named so that it outlives the member path made from it, which points back to it if an issue
    // is reported.
    const JsonPath objectPath(path);
    return coerce(object.value(key), context, objectPath.member(key));
}

} // namespace

std::optional<int> intField(const QJsonObject &object, const QString &key, ParseContext &context, const QString &path)
{
    return readField(object, key, context, path, &coerceInt<QJsonValue>);
}

std::optional<double> doubleField(const QJsonObject &object, const QString &key, ParseContext &context,
                                  const QString &path)
{
    return readField(object, key, context, path, &coerceDouble<QJsonValue>);
}

std::optional<bool> boolField(const QJsonObject &object, const QString &key, ParseContext &context, const QString &path)
{
    return readField(object, key, context, path, &coerceBool<QJsonValue>);
}

// A number under the key is accepted as text: {"id": 12} gives "12".
std::optional<QString> stringField(const QJsonObject &object, const QString &key, ParseContext &context,
                                   const QString &path)
{
    return readField(object, key, context, path, &coerceString<QJsonValue>);
}

std::optional<QDateTime> dateTimeField(const QJsonObject &object, const QString &key, ParseContext &context,
                                       const QString &path)
{
    return readField(object, key, context, path, &coerceDateTime<QJsonValue>);
}

// One text under the key gives a list of one, so callers need not care whether the panel sent "a"
// or ["a"].
std::optional<QStringList> stringListField(const QJsonObject &object, const QString &key, ParseContext &context,
                                           const QString &path)
{
    return readField(object, key, context, path, &coerceStringList<QJsonValue>);
}

// For {"ids": [3, "4", "x"]} the key "ids" gives [3, 4], with one issue at ids[2] below the
// object's path.
std::optional<QList<int>> intListField(const QJsonObject &object, const QString &key, ParseContext &context,
                                       const QString &path)
{
    return readField(object, key, context, path, &coerceIntList<QJsonValue>);
}

} // namespace xtreamcodes
