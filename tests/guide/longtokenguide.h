#pragma once

// Guides with one token longer than the readers' bound, and guides that look
// like them but hold only tokens of a usual size: for the tests of the
// readers' bound on a single token.

#include <QByteArray>
#include <QTest>

namespace longtokenguide {

// The bound the tests give the readers: the program's own (32 MiB) would take
// the reads below tens of seconds of CPU without showing anything more. A
// whole MiB, as the refusal names it; far above the 16 KiB descriptions.
constexpr qint64 kBound = qint64(1) << 20;

// The words of the refusal.
inline QString refusal()
{
    return QStringLiteral("longer than %1 MiB").arg(kBound >> 20);
}

// Where the long run of a guide lies.
enum class Run {
    Text,       // the description of the first programme
    Whitespace, // between the two programmes
    Comment,    // between the two programmes
    Cdata,      // the description of the first programme
    // Look-alikes, each token of a usual size:
    Descriptions, // programmes with descriptions of 16 KiB
    Unknown       // an element of small empty elements in the first programme
};

// Two programmes on channel "ch1", titled "Long" and "After", with a run of
// `bytes` bytes where `run` says. Built by appending: a test build does not
// optimise, and operator+ copies a byte at a time there.
inline QByteArray guideWithRun(Run run, qint64 bytes)
{
    const bool inDescription = run == Run::Text || run == Run::Cdata;
    QByteArray xml;
    xml.reserve(bytes + 1024);
    xml.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
               "<channel id=\"ch1\"><display-name>One</display-name></channel>\n"
               "<programme start=\"20250101000000 +0000\" stop=\"20250101010000 +0000\" channel=\"ch1\">"
               "<title>Long</title><desc>");
    if (run == Run::Cdata)
        xml.append("<![CDATA[");
    if (inDescription)
        xml.append(bytes, 'x');
    else
        xml.append("Short");
    if (run == Run::Cdata)
        xml.append("]]>");
    xml.append("</desc></programme>\n");
    if (run == Run::Comment)
        xml.append("<!--");
    if (!inDescription)
        xml.append(bytes, run == Run::Whitespace ? '\n' : 'x');
    if (run == Run::Comment)
        xml.append("-->\n");
    xml.append("<programme start=\"20250101010000 +0000\" stop=\"20250101020000 +0000\" channel=\"ch1\">"
               "<title>After</title></programme>\n</tv>\n");
    return xml;
}

// At least `bytes` bytes of programmes on channel "ch1", each with a
// description of 16 KiB; titled "P 0", "P 1", ...
inline QByteArray guideOfDescriptions(qint64 bytes, int *programmes)
{
    QByteArray xml;
    xml.reserve(bytes + 32 * 1024);
    xml.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n");
    int count = 0;
    while (xml.size() < bytes) {
        xml.append("<programme start=\"20250101000000 +0000\" channel=\"ch1\"><title>P ");
        xml.append(QByteArray::number(count));
        xml.append("</title><desc>");
        xml.append(16 * 1024, 'd');
        xml.append("</desc></programme>\n");
        ++count;
    }
    *programmes = count;
    xml.append("</tv>\n");
    return xml;
}

// Two programmes "Long" and "After"; the first holds an element that no reader
// knows, of at least `bytes` bytes of small empty elements.
inline QByteArray guideWithUnknownElement(qint64 bytes)
{
    const QByteArray item = "<x-item value=\"0123456789012345678901234567890123456789\"/>\n";
    QByteArray xml;
    xml.reserve(bytes + 1024);
    xml.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
               "<programme start=\"20250101000000 +0000\" channel=\"ch1\"><title>Long</title><x-extra>\n");
    xml.append(item.repeated((bytes + item.size() - 1) / item.size()));
    xml.append("</x-extra></programme>\n"
               "<programme start=\"20250101010000 +0000\" channel=\"ch1\"><title>After</title></programme>\n"
               "</tv>\n");
    return xml;
}

// The columns "run", "bytes" and "refused", and a row each for the four kinds of
// long token: past kBound by more than the stream reader reads ahead
// (refused), and within it by more than the markup around the run (read).
inline void addRunRows()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("refused");

    constexpr qint64 kLongest = kBound;
    const std::pair<const char *, Run> runs[] = {{"text", Run::Text},
                                                 {"whitespace between tags", Run::Whitespace},
                                                 {"comment", Run::Comment},
                                                 {"CDATA section", Run::Cdata}};
    for (const auto &[name, run] : runs) {
        QTest::addRow("%s past the bound", name) << run << kLongest + 16 * 1024 << true;
        QTest::addRow("%s within the bound", name) << run << kLongest - 64 << false;
    }
}

// The guide of that shape and size, and the number of its programmes.
inline QByteArray guide(Run run, qint64 bytes, int *programmes)
{
    *programmes = 2;
    switch (run) {
    case Run::Descriptions: return guideOfDescriptions(bytes, programmes);
    case Run::Unknown: return guideWithUnknownElement(bytes);
    default: return guideWithRun(run, bytes);
    }
}

} // namespace longtokenguide
