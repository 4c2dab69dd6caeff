/*
 * Turns the tokens of an XMLTV document into flat lists of channels and programmes, in one loop
 * whose state is a few local variables. A start tag resets the record being filled or opens a text
 * capture, character data goes to the buffer, and an end tag trims the buffer into the record or
 * moves the finished record into the result. Start and stop times go through the date function
 * here, and an absent start later makes the loop drop the programme.
 */
#include "xmltv/epglite.h"

#include <QXmlStreamReader>

#include "xmltv/compacttime.h"
#include "xmltv/xmldocumentreader.h"

using namespace Qt::StringLiterals;

namespace xtreamcodes {

std::optional<QDateTime> parseEpgLiteDate(const QString &text)
{
    const guide::CompactTime time = guide::readGuideTime(text);
    if (time.status == guide::CompactTime::Status::Ok)
        return QDateTime::fromSecsSinceEpoch(time.utcSeconds, Qt::UTC);
    return std::nullopt;
}

EpgLite parseEpgLite(const QByteArray &xml, qint64 longestToken)
{
    EpgLite result;
    guide::XmlDocumentReader document(xml, longestToken);
    // Serves only to inspect the current token: advancing goes through document.readNext(), which
    // applies the token and entity limits that a direct r.readNext() would bypass.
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
                // Copied because the name is a view that the next token invalidates. While this is
                // non-empty, character data is collected.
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
                // No capture is open under this name, as with a title outside a programme.
                if (name != textElement)
                    break;
                QString text = buffer.trimmed();
                // Blank text is ignored: an empty title leaves an earlier one in place, while a
                // later non-empty one replaces it. Display names accumulate.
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
                // A programme without a readable start has no place in time:
                // left out, as the other two readers leave it out. One that
                // stops as it starts is kept, as they keep it.
                if (programme.start)
                    result.programmes.append(std::move(programme));
                programme = EpgLite::Programme();
                inProgramme = false;
            }
            break;
        }
        default: break;
        }
    }
    // A limit error ends the loop just as malformed input does; this call turns it into an
    // exception, so the partial result is not returned.
    document.throwIfLimitExceeded();
    return result;
}

} // namespace xtreamcodes
