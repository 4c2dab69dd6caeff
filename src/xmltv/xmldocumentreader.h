#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace guide {

// A QXmlStreamReader over a byte array, fed through a device. Given the array
// itself, the stream reader converts the whole document before it starts;
// through a device it decodes block by block, which reads a large guide
// several times faster and holds no second copy of it.
//
// Entities that a document declares itself are refused (the reader stops
// with an error at the document type declaration). Qt limits how far one
// reference expands, not how often it is used, so a document of a few
// hundred kilobytes could otherwise expand into gigabytes of text. XMLTV
// guides declare none; the predefined entities and character references are
// unaffected.
class XmlDocumentReader
{
public:
    explicit XmlDocumentReader(const QByteArray &xml)
    {
        m_buffer.setData(xml);
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
    }

    XmlDocumentReader(const XmlDocumentReader &) = delete;
    XmlDocumentReader &operator=(const XmlDocumentReader &) = delete;

    QXmlStreamReader &reader() { return m_reader; }

    // Reads the next token, refusing declared entities.
    QXmlStreamReader::TokenType readNext()
    {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::DTD && !m_reader.entityDeclarations().isEmpty()) {
            m_reader.raiseError(QStringLiteral("Entity declarations are not accepted."));
            return QXmlStreamReader::Invalid;
        }
        return token;
    }

private:
    QBuffer m_buffer;
    QXmlStreamReader m_reader;
};

} // namespace guide
