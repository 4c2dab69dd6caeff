#include "guide/xmltvparseresult.h"

#include <QXmlStreamReader>

#include "xmltv/xmldocumentreader.h"

#include "guide/xmltvtime.h"

using namespace Qt::StringLiterals;

namespace guide {

namespace {

// Title and description of an accepted programme; every other child is
// skipped without building its text.
void readProgrammeContent(QXmlStreamReader &r, storage::EpgProgrammeRow &row)
{
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = r.name();
        if (name == "title"_L1 && row.title.isEmpty()) {
            row.title = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
        } else if (name == "desc"_L1 && !row.description) {
            QString text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            if (!text.isEmpty())
                row.description = std::move(text);
        } else {
            r.skipCurrentElement();
        }
    }
}

// Markup inside a title or description is well-formed XML that this reader
// stops at on purpose; only faults of the document itself count as errors.
bool isDocumentError(QXmlStreamReader::Error error)
{
    return error != QXmlStreamReader::NoError && error != QXmlStreamReader::UnexpectedElementError;
}

} // namespace

XmltvParseResult parseXmltv(const QByteArray &xml, std::function<bool()> isCancelled)
{
    XmltvParseResult result;
    if (xml.isEmpty())
        return result;

    guide::XmlDocumentReader document(xml);
    QXmlStreamReader &r = document.reader();
    quint8 step = 0;
    // Guides list a channel's programmes together; rows of the same channel
    // share one string instead of allocating their own.
    QString lastChannel;
    while (!r.atEnd() && !r.hasError()) {
        if (isCancelled && ++step == 0 && isCancelled()) {
            result.programmes.clear();
            return result;
        }
        if (document.readNext() != QXmlStreamReader::StartElement || r.name() != "programme"_L1)
            continue;

        QStringView channel;
        QStringView start;
        QStringView stop;
        const QXmlStreamAttributes attributes = r.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringView name = attribute.qualifiedName();
            if (name == "channel"_L1)
                channel = attribute.value();
            else if (name == "start"_L1)
                start = attribute.value();
            else if (name == "stop"_L1)
                stop = attribute.value();
        }

        const XmltvTime startTime = parseXmltvTime(start);
        if (startTime.status == XmltvTime::Status::NoTimezone) {
            ++result.skippedNoTimezone;
            r.skipCurrentElement();
            continue;
        }
        if (startTime.status == XmltvTime::Status::Unparseable) {
            if (!channel.isEmpty())
                ++result.skippedUnparseable;
            r.skipCurrentElement();
            continue;
        }
        if (channel.isEmpty()) {
            r.skipCurrentElement();
            continue;
        }

        storage::EpgProgrammeRow row;
        if (channel != lastChannel)
            lastChannel = channel.toString();
        row.channelId = lastChannel;
        row.startUtc = *startTime.utcSeconds;
        if (!stop.isEmpty()) {
            const XmltvTime stopTime = parseXmltvTime(stop);
            if (stopTime.status == XmltvTime::Status::Ok)
                row.stopUtc = stopTime.utcSeconds;
        }
        readProgrammeContent(r, row);
        result.programmes.append(std::move(row));
    }

    if (isDocumentError(r.error())) {
        result.xmlError = true;
        result.xmlErrorText = QStringLiteral("XML error at line %1, column %2: %3")
                                  .arg(r.lineNumber())
                                  .arg(r.columnNumber())
                                  .arg(r.errorString());
    }
    return result;
}

} // namespace guide
