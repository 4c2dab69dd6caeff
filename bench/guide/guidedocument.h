#pragma once

// The generated XMLTV document the guide benchmarks read: 500 channels with
// half-hour programmes, about 300 bytes per programme.

#include <QByteArray>

namespace benchguide {

inline QByteArray two(int value)
{
    return QByteArray::number(value).rightJustified(2, '0');
}

inline QByteArray makeGuide(int programmes)
{
    constexpr int kChannels = 500;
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
        const int slot = i % perChannel; // half-hour slots from 2024-01-01 00:00
        const int day = 1 + slot / 48;
        const int startMinutes = (slot % 48) * 30;
        const int stopMinutes = startMinutes + 30;
        const int stopDay = day + stopMinutes / 1440;
        const QByteArray start = "202401" + two(day) + two(startMinutes / 60) + two(startMinutes % 60) + "00 +0100";
        const QByteArray stopDate = stopDay > 31 ? QByteArray("02") + two(stopDay - 31) : QByteArray("01") + two(stopDay);
        const QByteArray stop = "2024" + stopDate + two((stopMinutes % 1440) / 60) + two(stopMinutes % 60) + "00 +0100";
        xml += "  <programme start=\"" + start + "\" stop=\"" + stop + "\" channel=\"channel"
            + QByteArray::number(channel) + ".example\">\n    <title lang=\"en\">Programme number "
            + QByteArray::number(i) + " &amp; friends</title>\n    <desc lang=\"en\">A description of the "
            "programme that says what happens in this episode.</desc>\n"
            "    <category lang=\"en\">Entertainment</category>\n  </programme>\n";
    }
    xml += "</tv>\n";
    return xml;
}

} // namespace benchguide
