#include "guide/xmltvtime.h"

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

// Whether a zone name that Qt's parser accepted names a real time zone. Qt
// 6.4 reads any name it cannot find as a zone rule without offset, so that
// "BST" or "XYZ" would pass for UTC: a name counts only when Qt lists it as a
// zone id, or when the time-zone database holds a zone file of that name
// (legacy names such as "GMT", "EST" or "US/Eastern" are not listed but are
// real zones). Answers are remembered, so a guide's zone costs its look-ups
// once.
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

} // namespace

namespace xmltvtime {

std::optional<XmltvTime> fastPath(QStringView text)
{
    if (text.size() < 14)
        return std::nullopt;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 4, 2);
    const int day = digits(text, 6, 2);
    const int hour = digits(text, 8, 2);
    const int minute = digits(text, 10, 2);
    const int second = digits(text, 12, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;

    // Fourteen digits that are no date and clock time cannot be read whatever
    // follows them.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23
        || minute > 59 || second > 59) {
        return XmltvTime{std::nullopt, XmltvTime::Status::Unparseable};
    }
    // A guide without zones: every programme takes this path, so it must not
    // reach Qt's parser, which also looks the missing zone up on disk.
    if (text.size() == 14)
        return XmltvTime{std::nullopt, XmltvTime::Status::NoTimezone};

    bool spaced = false;
    if (text.size() == 20 && text.at(14) == u' ')
        spaced = true;
    else if (text.size() != 19)
        return std::nullopt;
    const qsizetype signAt = spaced ? 15 : 14;
    const QChar sign = text.at(signAt);
    if (sign != u'+' && sign != u'-')
        return std::nullopt;
    const int zoneHours = digits(text, signAt + 1, 2);
    const int zoneMinutes = digits(text, signAt + 3, 2);
    if (zoneHours < 0 || zoneMinutes < 0)
        return std::nullopt;

    // Without the blank the zone is not read at all: the date and clock time
    // are fine, so the time counts as one without a zone.
    if (!spaced)
        return XmltvTime{std::nullopt, XmltvTime::Status::NoTimezone};

    if (zoneMinutes > 59)
        return std::nullopt;
    const int offset = (zoneHours * 3600 + zoneMinutes * 60) * (sign == u'-' ? -1 : 1);
    if (offset > kMaxOffsetSeconds || offset < -kMaxOffsetSeconds)
        return std::nullopt;

    const qint64 local = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return XmltvTime{local - offset, XmltvTime::Status::Ok};
}

XmltvTime generalRule(QStringView text)
{
    if (text.isEmpty())
        return {};
    // Qt 6.4 reads two-digit years from 1900 on; the four-digit year here does
    // not depend on that.
    const QString string = text.toString();
    const QDateTime value = QDateTime::fromString(string, QStringLiteral("yyyyMMddHHmmss t"));
    // UTC and numeric offsets are read as such; a zone name only when it is a
    // real zone, else the time has no usable zone.
    if (value.isValid() && (value.timeSpec() != Qt::TimeZone || isRealZone(value.timeZone().id())))
        return XmltvTime{value.toSecsSinceEpoch(), XmltvTime::Status::Ok};
    if (string.size() >= 14) {
        const QDate date = QDate::fromString(string.left(8), QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(string.mid(8, 6), QStringLiteral("HHmmss"));
        if (date.isValid() && time.isValid())
            return XmltvTime{std::nullopt, XmltvTime::Status::NoTimezone};
    }
    return {};
}

} // namespace xmltvtime

XmltvTime parseXmltvTime(QStringView text)
{
    // Qt's format parser costs tens of microseconds a call, which would be
    // most of the cost of reading a guide; the usual offset shapes are read
    // directly.
    if (std::optional<XmltvTime> fast = xmltvtime::fastPath(text))
        return *fast;
    return xmltvtime::generalRule(text);
}

} // namespace guide
