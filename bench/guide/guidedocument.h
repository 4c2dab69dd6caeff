#pragma once

// The generated XMLTV document the guide benchmarks read: 500 channels with
// half-hour programmes, about 300 bytes per programme.

#include <QByteArray>
#include <QString>

namespace benchguide {

inline QByteArray two(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

// "yyyyMMddHHmm00" of a minute counted from 2024-01-01 00:00, on the calendar:
// a channel of a million-programme guide runs into February.
inline QByteArray stamp(qint64 minute)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 2024;
    int month = 1;
    qint64 day = minute / 1440;
    for (;;) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int inMonth = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
        if (day < inMonth)
            break;
        day -= inMonth;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    const int clock = int(minute % 1440);
    return QByteArray::number(year) + two(month) + two(int(day) + 1) + two(clock / 60) + two(clock % 60) + "00";
}

enum class Zone {
    Offset, // "+0100" after every time
    None,   // fourteen digits only: a guide whose times have no zone
};

constexpr int kChannels = 500;

// What makeGuide writes for its programme `index`: the row a reader must give
// for it, times in UTC seconds.
struct Programme {
    QString channel;
    qint64 startUtc = 0;
    qint64 stopUtc = 0;
    QString title;
    QString description;
};

inline Programme programmeAt(int programmes, int index, Zone zone = Zone::Offset)
{
    constexpr qint64 kFirstMinuteUtc = 1704067200; // 2024-01-01 00:00 UTC
    const int perChannel = (programmes + kChannels - 1) / kChannels;
    const qint64 startMinute = qint64(index % perChannel) * 30;
    const qint64 offset = zone == Zone::Offset ? 3600 : 0;
    return {QStringLiteral("channel%1.example").arg(index / perChannel), kFirstMinuteUtc + startMinute * 60 - offset,
            kFirstMinuteUtc + (startMinute + 30) * 60 - offset,
            QStringLiteral("Programme number %1 & friends").arg(index),
            QStringLiteral("A description of the programme that says what happens in this episode.")};
}

inline QByteArray makeGuide(int programmes, Zone zone = Zone::Offset)
{
    const QByteArray suffix = zone == Zone::Offset ? QByteArray(" +0100") : QByteArray();
    QByteArray xml;
    xml.reserve(qsizetype(programmes) * 300 + kChannels * 200);
    xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"bench\" generator-info-url=\"http://example.invalid/\">\n";
    for (int c = 0; c < kChannels; ++c) {
        const QByteArray id = "channel" + QByteArray::number(c) + ".example";
        xml += "  <channel id=\"" + id + "\">\n    <display-name lang=\"en\">Channel " + QByteArray::number(c)
               + "</display-name>\n    <icon src=\"http://img.example.invalid/" + QByteArray::number(c)
               + ".png\"/>\n  </channel>\n";
    }
    const int perChannel = (programmes + kChannels - 1) / kChannels;
    for (int i = 0; i < programmes; ++i) {
        const int channel = i / perChannel;
        const qint64 startMinute = qint64(i % perChannel) * 30; // half-hour slots from 2024-01-01 00:00
        xml += "  <programme start=\"" + stamp(startMinute) + suffix + "\" stop=\"" + stamp(startMinute + 30) + suffix
               + "\" channel=\"channel" + QByteArray::number(channel)
               + ".example\">\n    <title lang=\"en\">Programme number " + QByteArray::number(i)
               + " &amp; friends</title>\n    <desc lang=\"en\">A description of the "
                 "programme that says what happens in this episode.</desc>\n"
                 "    <category lang=\"en\">Entertainment</category>\n  </programme>\n";
    }
    xml += "</tv>\n";
    return xml;
}

} // namespace benchguide
