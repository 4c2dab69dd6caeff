#include "xmltv/epglite.h"

#include <QXmlStreamReader>

#include "xmltv/xmldocumentreader.h"

using namespace Qt::StringLiterals;

namespace xtreamcodes {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<QDateTime> isoUtc(const QString &text)
{
    const QDateTime value = QDateTime::fromString(text, Qt::ISODate);
    if (value.isValid())
        return value.toUTC();
    return std::nullopt;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The zone suffix of the compact form, or nothing for a shape it does not know.
std::optional<QString> zoneSuffix(QStringView zone)
{
    if (zone.isEmpty())
        return QStringLiteral("Z");
    const bool hasSign = zone.front() == u'+' || zone.front() == u'-';
    if (zone.size() == 5 && hasSign && isAsciiDigit(zone.at(1)) && isAsciiDigit(zone.at(2))
        && isAsciiDigit(zone.at(3)) && isAsciiDigit(zone.at(4))) {
        return zone.left(3) + u':' + zone.right(2);
    }
    if (zone.size() == 6 && hasSign && isAsciiDigit(zone.at(1)) && isAsciiDigit(zone.at(2)) && zone.at(3) == u':'
        && isAsciiDigit(zone.at(4)) && isAsciiDigit(zone.at(5))) {
        return zone.toString();
    }
    if (zone.size() == 1 && (zone.front() == u'Z' || zone.front() == u'z'))
        return QStringLiteral("Z");
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> parseEpgLiteDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    bool compact = trimmed.size() >= 14;
    for (qsizetype i = 0; compact && i < 14; ++i)
        compact = isAsciiDigit(trimmed.at(i));
    if (compact) {
        const QStringView t(trimmed);
        const auto number = [&](qsizetype from, qsizetype length) { return t.mid(from, length).toInt(); };
        if (const std::optional<QString> zone = zoneSuffix(t.mid(14).trimmed())) {
            const QString iso = QString::number(number(0, 4)) + u'-' + twoDigits(number(4, 2)) + u'-'
                + twoDigits(number(6, 2)) + u'T' + twoDigits(number(8, 2)) + u':' + twoDigits(number(10, 2)) + u':'
                + twoDigits(number(12, 2)) + *zone;
            if (auto value = isoUtc(iso))
                return value;
        }
    }
    return isoUtc(trimmed);
}

EpgLite parseEpgLite(const QByteArray &xml)
{
    EpgLite result;
    guide::XmlDocumentReader document(xml);
    QXmlStreamReader &r = document.reader();

    EpgLite::Channel channel;
    bool inChannel = false;
    EpgLite::Programme programme;
    bool inProgramme = false;
    QString textElement;
    QString buffer;

    while (!r.atEnd()) {
        switch (document.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = r.name();
            if (name == "channel"_L1) {
                channel.id = r.attributes().value("id"_L1).toString();
                channel.displayNames.clear();
                inChannel = true;
            } else if (name == "programme"_L1) {
                const QXmlStreamAttributes attributes = r.attributes();
                programme.channel = attributes.value("channel"_L1).toString();
                programme.start = parseEpgLiteDate(attributes.value("start"_L1).toString());
                programme.stop = parseEpgLiteDate(attributes.value("stop"_L1).toString());
                programme.title.reset();
                programme.description.reset();
                inProgramme = true;
            } else if ((name == "display-name"_L1 && inChannel)
                       || ((name == "title"_L1 || name == "desc"_L1) && inProgramme)) {
                textElement = name.toString();
                buffer.clear();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!textElement.isEmpty())
                buffer += r.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView name = r.name();
            if (name == "display-name"_L1 || name == "title"_L1 || name == "desc"_L1) {
                if (name != textElement)
                    break;
                QString text = buffer.trimmed();
                if (!text.isEmpty()) {
                    if (name == "display-name"_L1) {
                        if (inChannel)
                            channel.displayNames.append(std::move(text));
                    } else if (name == "title"_L1) {
                        programme.title = std::move(text);
                    } else {
                        programme.description = std::move(text);
                    }
                }
                textElement.clear();
                buffer.clear();
            } else if (name == "channel"_L1) {
                result.channels.append(std::move(channel));
                channel = EpgLite::Channel();
                inChannel = false;
            } else if (name == "programme"_L1) {
                result.programmes.append(std::move(programme));
                programme = EpgLite::Programme();
                inProgramme = false;
            }
            break;
        }
        default:
            break;
        }
    }
    document.throwIfEntityLimitExceeded();
    return result;
}

} // namespace xtreamcodes
