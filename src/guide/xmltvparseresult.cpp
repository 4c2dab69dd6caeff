#include "guide/xmltvparseresult.h"

#include <algorithm>

#include <QXmlStreamReader>

#include "xmltv/hugepages.h"
#include "xmltv/repeatedtexts.h"
#include "xmltv/xmldocumentreader.h"
#include "guide/xmltvtime.h"

using namespace Qt::StringLiterals;

namespace guide {

namespace {

// Title and description of an accepted programme; every other child is
// skipped without building its text. Markup inside a title or description
// adds its text.
void readProgrammeContent(XmlDocumentReader &document, RepeatedTexts &texts, storage::EpgProgrammeRow &row)
{
    QXmlStreamReader &r = document.reader();
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = document.readNext();
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = r.name();
        if (name == "title"_L1 && row.title.isEmpty()) {
            row.title = document.readElementText(texts);
        } else if (name == "desc"_L1 && !row.description) {
            QString text = document.readElementText(texts);
            if (!text.isEmpty())
                row.description = std::move(text);
        } else {
            document.skipCurrentElement();
        }
    }
}

// The walk over the document. takeRows is empty for a read that keeps every
// row in the result.
XmltvParseResult readProgrammes(XmlDocumentReader &document, const std::function<bool()> &isCancelled, int batchRows,
                                const XmltvRowSink &takeRows)
{
    XmltvParseResult result;
    QXmlStreamReader &r = document.reader();
    // Series repeat their titles and descriptions all through a guide.
    RepeatedTexts texts;
    const qsizetype tags = document.countStartTags("programme"_L1);
    if (!takeRows)
        reserveInHugePages(result.programmes, tags);
    else
        result.programmes.reserve(batchRows);
    quint8 step = 0;
    // Guides list a channel's programmes together; rows of the same channel
    // share one string instead of allocating their own.
    QString lastChannel;
    while (!r.atEnd() && !r.hasError()) {
        if (isCancelled && ++step == 0 && isCancelled()) {
            result.programmes = {};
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
            document.skipCurrentElement();
            continue;
        }
        if (startTime.status == XmltvTime::Status::Unparseable) {
            if (!channel.isEmpty())
                ++result.skippedUnparseable;
            document.skipCurrentElement();
            continue;
        }
        if (channel.isEmpty()) {
            document.skipCurrentElement();
            continue;
        }

        std::optional<qint64> stopUtc;
        if (!stop.isEmpty()) {
            const XmltvTime stopTime = parseXmltvTime(stop);
            if (stopTime.status == XmltvTime::Status::Ok)
                stopUtc = stopTime.utcSeconds;
        }
        // A stop at or before the start is stored as given: the programme is
        // the guide's, and only the choice of what is on now and next passes
        // it over (storage::takesGuideSlot).
        storage::EpgProgrammeRow row;
        if (channel != lastChannel)
            lastChannel = channel.toString();
        row.channelId = lastChannel;
        row.startUtc = *startTime.utcSeconds;
        row.stopUtc = stopUtc;
        readProgrammeContent(document, texts, row);
        // A programme that a read error cuts off is left out: its title or
        // description may be cut short, or missing.
        if (r.hasError())
            break;
        result.programmes.append(std::move(row));
        if (takeRows && result.programmes.size() >= batchRows) {
            if (!takeRows(result.programmes, tags)) {
                result.programmes = {};
                return result;
            }
            result.programmes.clear();
        }
    }

    // Room left by programmes that were skipped goes.
    if (!takeRows && result.programmes.capacity() > result.programmes.size() + result.programmes.size() / 4 + 64)
        result.programmes.squeeze();

    // Whatever ended the read before the end of the document (broken or cut
    // off markup, an undecodable byte, entities expanding too far) is an
    // error.
    if (document.hasError()) {
        result.xmlError = true;
        result.xmlErrorText = document.errorText();
    }
    return result;
}

} // namespace

XmltvParseResult parseXmltv(const QByteArray &xml, std::function<bool()> isCancelled, qint64 longestToken)
{
    if (xml.isEmpty())
        return {};
    XmlDocumentReader document(xml, longestToken);
    return readProgrammes(document, isCancelled, 0, {});
}

XmltvParseResult parseXmltv(const QByteArray &xml, std::function<bool()> isCancelled, int batchRows,
                            const XmltvRowSink &takeRows, qint64 longestToken)
{
    if (xml.isEmpty())
        return {};
    XmlDocumentReader document(xml, longestToken);
    return readProgrammes(document, isCancelled, std::max(1, batchRows), takeRows);
}

XmltvParseResult parseXmltv(QIODevice *xml, std::function<bool()> isCancelled, int batchRows,
                            const XmltvRowSink &takeRows, qint64 longestToken)
{
    XmlDocumentReader document(xml, longestToken);
    return readProgrammes(document, isCancelled, std::max(1, batchRows), takeRows);
}

} // namespace guide
