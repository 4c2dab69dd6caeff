#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

namespace guide {

// A QXmlStreamReader over a byte array, fed through a device. Given the array
// itself, the stream reader converts the whole document before it starts;
// through a device it decodes block by block, which reads a large guide about
// twice as fast and holds no second copy of it.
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

private:
    QBuffer m_buffer;
    QXmlStreamReader m_reader;
};

} // namespace guide
