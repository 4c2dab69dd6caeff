#include "xmltv/compacttime.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTimeZone>

namespace guide {

namespace {

constexpr int kMaxOffsetSeconds = 14 * 3600; // the widest offset Qt's parser accepts
constexpr qsizetype kMaxRememberedZones = 256;

// Abbreviations that guides write after their times, each a fixed offset:
// an abbreviation names standard time or summer time, never a zone that
// switches between them. They are read here rather than from the time-zone
// database, which lacks most of them (BST, CEST, PST, AEST, MSK, ...) and
// holds a few as regions that observe summer time (CET, EET, WET and MET
// would read a July time an hour off), and whose answer for the rest
// depends on the machine's copy of it. Ambiguous ones (IST, AST, CST) are
// not guessed.
struct NamedOffset {
    const char16_t *name;
    int offsetSeconds;
};
constexpr NamedOffset kNamedOffsets[] = {
    {u"GMT", 0},                  // Greenwich Mean Time
    {u"BST", 1 * 3600},           // British Summer Time
    {u"WET", 0},                  // Western European Time
    {u"WEST", 1 * 3600},          // Western European Summer Time
    {u"CET", 1 * 3600},           // Central European Time
    {u"MET", 1 * 3600},           // the same, older name
    {u"MEZ", 1 * 3600},           // the same, German
    {u"CEST", 2 * 3600},          // Central European Summer Time
    {u"MEST", 2 * 3600},          // the same, older name
    {u"MESZ", 2 * 3600},          // the same, German
    {u"EET", 2 * 3600},           // Eastern European Time
    {u"EEST", 3 * 3600},          // Eastern European Summer Time
    {u"MSK", 3 * 3600},           // Moscow Time
    {u"MSD", 4 * 3600},           // Moscow Summer Time
    {u"NST", -(3 * 3600 + 1800)}, // Newfoundland Standard Time
    {u"NDT", -(2 * 3600 + 1800)}, // Newfoundland Daylight Time
    {u"ADT", -3 * 3600},          // Atlantic Daylight Time
    {u"EST", -5 * 3600},          // Eastern Standard Time
    {u"EDT", -4 * 3600},          // Eastern Daylight Time
    {u"CDT", -5 * 3600},          // Central Daylight Time
    {u"MST", -7 * 3600},          // Mountain Standard Time
    {u"MDT", -6 * 3600},          // Mountain Daylight Time
    {u"PST", -8 * 3600},          // Pacific Standard Time
    {u"PDT", -7 * 3600},          // Pacific Daylight Time
    {u"AKST", -9 * 3600},         // Alaska Standard Time
    {u"AKDT", -8 * 3600},         // Alaska Daylight Time
    {u"HST", -10 * 3600},         // Hawaii-Aleutian Standard Time
    {u"HDT", -9 * 3600},          // Hawaii-Aleutian Daylight Time
    {u"ACST", 9 * 3600 + 1800},   // Australian Central Standard Time
    {u"ACDT", 10 * 3600 + 1800},  // Australian Central Daylight Time
    {u"AEST", 10 * 3600},         // Australian Eastern Standard Time
    {u"AEDT", 11 * 3600},         // Australian Eastern Daylight Time
    {u"NZST", 12 * 3600},         // New Zealand Standard Time
    {u"NZDT", 13 * 3600},         // New Zealand Daylight Time
};

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
qint64 daysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

// Reads `count` ASCII digits at `from`; -1 when one of them is not a digit.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The date, the clock time and the zone text of a compact time.
struct Clock {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    QStringView zone;

    qint64 localSeconds() const { return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second; }
    QDate date() const { return QDate(year, month, day); }
    QTime time() const { return QTime(hour, minute, second); }
};

// Twelve digits, two more for the seconds when given, then the zone text,
// trimmed. Nothing when the text is not of this form or its digits are no
// date and clock time: then no zone can make it readable.
std::optional<Clock> split(QStringView text)
{
    if (text.size() < 12)
        return std::nullopt;
    Clock clock;
    clock.year = digits(text, 0, 4);
    clock.month = digits(text, 4, 2);
    clock.day = digits(text, 6, 2);
    clock.hour = digits(text, 8, 2);
    clock.minute = digits(text, 10, 2);
    if (clock.year < 0 || clock.month < 0 || clock.day < 0 || clock.hour < 0 || clock.minute < 0)
        return std::nullopt;
    qsizetype end = 12;
    if (text.size() > 12 && isAsciiDigit(text.at(12))) {
        // One digit of seconds, or more than two, is no time of this form.
        if (text.size() < 14 || !isAsciiDigit(text.at(13)))
            return std::nullopt;
        clock.second = digits(text, 12, 2);
        end = 14;
    }
    if (text.size() > end && isAsciiDigit(text.at(end)))
        return std::nullopt;
    if (clock.year < 1 || clock.month < 1 || clock.month > 12 || clock.day < 1
        || clock.day > daysInMonth(clock.year, clock.month) || clock.hour > 23 || clock.minute > 59
        || clock.second > 59) {
        return std::nullopt;
    }
    clock.zone = text.mid(end).trimmed();
    return clock;
}

CompactTime ok(qint64 utcSeconds, int offsetSeconds)
{
    return CompactTime{CompactTime::Status::Ok, utcSeconds, offsetSeconds};
}

CompactTime withStatus(CompactTime::Status status)
{
    return CompactTime{status, 0, 0};
}

// The offset of a zone that is absent, "Z" or numeric: +hh, +hhmm, +hh:mm.
// UnknownZone for a numeric zone out of range, nothing for every other text.
std::optional<CompactTime> directZone(const Clock &clock)
{
    const QStringView zone = clock.zone;
    if (zone.isEmpty() || zone == u"Z" || zone == u"z")
        return ok(clock.localSeconds(), 0);
    const QChar sign = zone.front();
    if (sign != u'+' && sign != u'-')
        return std::nullopt;
    int hours = -1;
    int minutes = 0;
    if (zone.size() == 3) {
        hours = digits(zone, 1, 2);
    } else if (zone.size() == 5) {
        hours = digits(zone, 1, 2);
        minutes = digits(zone, 3, 2);
    } else if (zone.size() == 6 && zone.at(3) == u':') {
        hours = digits(zone, 1, 2);
        minutes = digits(zone, 4, 2);
    }
    if (hours < 0 || minutes < 0)
        return std::nullopt;
    const int offset = (hours * 3600 + minutes * 60) * (sign == u'-' ? -1 : 1);
    if (minutes > 59 || offset > kMaxOffsetSeconds || offset < -kMaxOffsetSeconds)
        return withStatus(CompactTime::Status::UnknownZone);
    return ok(clock.localSeconds() - offset, offset);
}

// Whether a zone name names a real time zone. Qt 6.4 reads any name it
// cannot find as a zone rule without offset, so that "BST" or "XYZ" would pass
// for UTC: a name counts only when Qt lists it as a zone id, or when the
// time-zone database holds a zone file of that name (legacy names such as
// "GMT", "EST" or "US/Eastern" are not listed but are real zones). Answers are
// remembered, so a guide's zone costs its look-ups once.
bool isRealZone(const QByteArray &id)
{
    static QMutex mutex;
    static QHash<QByteArray, bool> known;
    {
        QMutexLocker lock(&mutex);
        if (const auto found = known.constFind(id); found != known.constEnd())
            return *found;
    }

    bool real = QTimeZone::isTimeZoneIdAvailable(id);
    const bool plainName = !id.isEmpty() && !id.startsWith('/') && !id.contains("..");
    if (!real && plainName) {
        QStringList folders;
        if (const QString tzdir = qEnvironmentVariable("TZDIR"); !tzdir.isEmpty())
            folders << tzdir;
        folders << QStringLiteral("/usr/share/zoneinfo") << QStringLiteral("/usr/lib/zoneinfo")
                << QStringLiteral("/usr/share/lib/zoneinfo");
        for (const QString &folder : std::as_const(folders)) {
            QFile file(folder + u'/' + QString::fromLatin1(id));
            if (file.open(QIODevice::ReadOnly) && file.read(4) == "TZif") {
                real = true;
                break;
            }
        }
    }

    QMutexLocker lock(&mutex);
    if (known.size() < kMaxRememberedZones)
        known.insert(id, real);
    return real;
}

// A zone name read by Qt's date-time parser on the given date and clock time:
// UTC and offsets as such, a name only when it is a real zone.
std::optional<QDateTime> readByQt(const Clock &clock, QStringView zone)
{
    const QString text = QStringLiteral("%1%2%3%4%5%6 ")
                             .arg(clock.year, 4, 10, QLatin1Char('0'))
                             .arg(clock.month, 2, 10, QLatin1Char('0'))
                             .arg(clock.day, 2, 10, QLatin1Char('0'))
                             .arg(clock.hour, 2, 10, QLatin1Char('0'))
                             .arg(clock.minute, 2, 10, QLatin1Char('0'))
                             .arg(clock.second, 2, 10, QLatin1Char('0'))
                         + zone;
    const QDateTime value = QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss t"));
    if (value.isValid() && (value.timeSpec() != Qt::TimeZone || isRealZone(value.timeZone().id())))
        return value;
    return std::nullopt;
}

// What a zone name stands for, the same on every date.
struct NamedZone {
    enum class Kind {
        Unknown,
        Fixed,
        Zone
    };
    Kind kind = Kind::Unknown;
    int offsetSeconds = 0; // Fixed
    QTimeZone zone;        // Zone
};

NamedZone lookUpName(QStringView name)
{
    NamedZone named;
    if (const std::optional<int> offset = compacttime::namedOffset(name)) {
        named.kind = NamedZone::Kind::Fixed;
        named.offsetSeconds = *offset;
        return named;
    }
    const QByteArray id = name.toLatin1();
    if (isRealZone(id)) {
        named.zone = QTimeZone(id);
        if (named.zone.isValid()) {
            named.kind = NamedZone::Kind::Zone;
            return named;
        }
    }
    // What else Qt's parser reads is a fixed offset ("UTC", "UTC+01:00"); the
    // first day of 2000 is in no zone's gap.
    Clock probe;
    probe.year = 2000;
    probe.month = 1;
    probe.day = 1;
    if (const std::optional<QDateTime> value = readByQt(probe, name); value && value->timeSpec() != Qt::TimeZone) {
        named.kind = NamedZone::Kind::Fixed;
        named.offsetSeconds = value->offsetFromUtc();
    }
    return named;
}

// A guide writes the same few names thousands of times: each thread keeps
// what it has looked up (a zone object is not shared between threads).
const NamedZone &namedZone(QStringView name)
{
    thread_local QHash<QString, NamedZone> known;
    thread_local NamedZone scratch;
    if (const auto found = known.constFind(name.toString()); found != known.constEnd())
        return *found;
    NamedZone named = lookUpName(name);
    if (known.size() < kMaxRememberedZones)
        return *known.insert(name.toString(), std::move(named));
    scratch = std::move(named);
    return scratch;
}

} // namespace

namespace compacttime {

std::optional<int> namedOffset(QStringView name)
{
    for (const NamedOffset &entry : kNamedOffsets) {
        if (name == QStringView(entry.name))
            return entry.offsetSeconds;
    }
    return std::nullopt;
}

QStringList namedOffsetNames()
{
    QStringList names;
    for (const NamedOffset &entry : kNamedOffsets)
        names.append(QString::fromUtf16(entry.name));
    return names;
}

std::optional<CompactTime> readDirect(QStringView text)
{
    const std::optional<Clock> clock = split(text);
    if (!clock)
        return withStatus(CompactTime::Status::Unreadable);
    return directZone(*clock);
}

CompactTime readThroughQt(QStringView text)
{
    const std::optional<Clock> clock = split(text);
    if (!clock)
        return withStatus(CompactTime::Status::Unreadable);
    // No zone is UTC; Qt's parser would take it for local time.
    if (clock->zone.isEmpty())
        return ok(clock->localSeconds(), 0);
    if (const std::optional<int> offset = namedOffset(clock->zone))
        return ok(clock->localSeconds() - *offset, *offset);
    if (const std::optional<QDateTime> value = readByQt(*clock, clock->zone))
        return ok(value->toSecsSinceEpoch(), value->offsetFromUtc());
    return withStatus(CompactTime::Status::UnknownZone);
}

} // namespace compacttime

QDateTime readIsoTime(const QString &text)
{
    const QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    if (value.isValid())
        return value.timeSpec() == Qt::LocalTime ? QDateTime(value.date(), value.time(), Qt::UTC) : value;
    // A clock time that does not exist here (this machine's summer-time gap)
    // is still a time in UTC.
    if (!text.isEmpty() && text.back() != u'Z') {
        const QDateTime utc = QDateTime::fromString(text + u'Z', Qt::ISODate);
        if (utc.isValid() && utc.timeSpec() == Qt::UTC)
            return utc;
    }
    return {};
}

CompactTime readCompactTime(QStringView text)
{
    const std::optional<Clock> clock = split(text);
    if (!clock)
        return withStatus(CompactTime::Status::Unreadable);
    if (std::optional<CompactTime> direct = directZone(*clock))
        return *direct;

    const NamedZone &named = namedZone(clock->zone);
    switch (named.kind) {
    case NamedZone::Kind::Fixed: return ok(clock->localSeconds() - named.offsetSeconds, named.offsetSeconds);
    case NamedZone::Kind::Zone: {
        const QDateTime value(clock->date(), clock->time(), named.zone);
        if (value.isValid())
            return ok(value.toSecsSinceEpoch(), value.offsetFromUtc());
        return withStatus(CompactTime::Status::UnknownZone);
    }
    case NamedZone::Kind::Unknown: break;
    }
    return withStatus(CompactTime::Status::UnknownZone);
}

CompactTime readGuideTime(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const CompactTime compact = readCompactTime(trimmed);
    if (compact.status != CompactTime::Status::Unreadable)
        return compact;
    const QDateTime iso = readIsoTime(trimmed.toString());
    if (!iso.isValid())
        return compact;
    return ok(iso.toSecsSinceEpoch(), iso.offsetFromUtc());
}

} // namespace guide
