#include "xmltv/xmldocumentreader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace guide {

namespace {

// The stream reader's own texts, looked up as it translates them.
QString incorrectlyEncoded()
{
    return QCoreApplication::translate("QXmlStream", "Encountered incorrectly encoded content.");
}

QString entityExpandsTooFar()
{
    return QCoreApplication::translate("QXmlStream",
                                       "Entity expands to more characters than the entity expansion limit.");
}

QString tokenTooLong(qint64 longestToken)
{
    return QStringLiteral("A single text, comment or tag of the document is longer than %1 MiB.")
        .arg(longestToken >> 20);
}

qint64 tokenBound(qint64 longestToken)
{
    return longestToken > 0 ? longestToken : XmlDocumentReader::kLongestToken;
}

constexpr qsizetype kDecodeBlock = qsizetype(1) << 20;
// The text that the references of a document may add at least, whatever its size.
constexpr qint64 kMinEntityText = qint64(1) << 20;

// The value of the encoding pseudo-attribute of the XML declaration at the
// start of the document, or nothing.
QByteArray declaredEncoding(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    if (end < 0)
        return {};
    const QByteArrayView declaration = head.first(end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at += 8;
    const auto skipBlanks = [&] {
        while (at < declaration.size() && QChar::isSpace(uchar(declaration.at(at))))
            ++at;
    };
    skipBlanks();
    if (at >= declaration.size() || declaration.at(at) != '=')
        return {};
    ++at;
    skipBlanks();
    if (at >= declaration.size() || (declaration.at(at) != '"' && declaration.at(at) != '\''))
        return {};
    const char quote = declaration.at(at++);
    const qsizetype close = declaration.indexOf(QByteArrayView(&quote, 1), at);
    if (close < 0)
        return {};
    return declaration.sliced(at, close - at).toByteArray();
}

// The offset of the first byte that does not start a well-formed UTF-8
// sequence (the same sequences Qt's decoder refuses: stray continuation
// bytes, overlong forms, surrogates, values past U+10FFFF, a sequence cut
// off), or the size when there is none.
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        // Guides are mostly ASCII: eight bytes at a time while they are.
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, p + i, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const uchar lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return i;
        }
        if (i + length > size || p[i + 1] < low || p[i + 1] > high)
            return i;
        for (qsizetype k = 2; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return size;
}

// The same for another encoding, through Qt's decoder: the offset of the byte
// at which decoding first fails, or the size.
qsizetype firstUndecodable(QByteArrayView bytes, const QByteArray &encoding)
{
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid())
        return bytes.size();
    qsizetype block = 0;
    for (; block < bytes.size(); block += kDecodeBlock) {
        const QString decoded = decoder.decode(bytes.sliced(block, std::min(kDecodeBlock, bytes.size() - block)));
        if (decoder.hasError())
            break;
    }
    if (block >= bytes.size())
        return bytes.size();
    // Only on this rare path: once more up to the failing block, then byte by byte.
    QStringDecoder again(encoding.constData());
    for (qsizetype from = 0; from < block; from += kDecodeBlock)
        const QString decoded = again.decode(bytes.sliced(from, std::min(kDecodeBlock, block - from)));
    for (qsizetype i = block; i < bytes.size(); ++i) {
        const QString decoded = again.decode(bytes.sliced(i, 1));
        if (again.hasError())
            return i;
    }
    return bytes.size();
}

struct TextPosition {
    qint64 line = 1;
    qint64 column = 0;
};

// Where the stream reader stands once it has read the given bytes: lines end
// at CR LF, CR or LF as in XML, and the column counts UTF-16 units since the
// line's start (a CR at the very end is not known yet to end a line).
TextPosition positionAfter(QByteArrayView bytes, const QByteArray &encoding)
{
    QStringDecoder decoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
    TextPosition position;
    bool pendingCr = false;
    for (qsizetype from = 0; from < bytes.size(); from += kDecodeBlock) {
        const QString text = decoder.decode(bytes.sliced(from, std::min(kDecodeBlock, bytes.size() - from)));
        for (const QChar c : text) {
            if (pendingCr) {
                pendingCr = false;
                ++position.line;
                position.column = 0;
                if (c == u'\n')
                    continue;
            }
            if (c == u'\r') {
                pendingCr = true;
            } else if (c == u'\n') {
                ++position.line;
                position.column = 0;
            } else {
                ++position.column;
            }
        }
    }
    if (pendingCr)
        ++position.column;
    return position;
}

QString errorLine(qint64 line, qint64 column, const QString &message)
{
    return QStringLiteral("XML error at line %1, column %2: %3").arg(line).arg(column).arg(message);
}

char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return uchar(text[i]);
}

char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

QByteArray keyOf(QByteArrayView name)
{
    return name.toByteArray();
}

QString keyOf(QStringView name)
{
    return name.toString();
}

// Counts the text that the references "&name;" in `text` add, each at the
// expanded length `lengths` gives for its name; stops once past `budget`.
template <typename View, typename Key>
qint64 referencedText(View text, const QHash<Key, qint64> &lengths, qsizetype longestName, qint64 budget)
{
    qint64 total = 0;
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        if (unitAt(text, at) != u'&')
            continue;
        const qsizetype nameStart = at + 1;
        qsizetype end = nameStart;
        while (end < size && end - nameStart <= longestName && unitAt(text, end) != u';' && unitAt(text, end) != u'&')
            ++end;
        if (end >= size || unitAt(text, end) != u';')
            continue;
        const auto found = lengths.constFind(keyOf(text.sliced(nameStart, end - nameStart)));
        if (found == lengths.constEnd())
            continue;
        total += *found;
        if (total > budget)
            return total;
        at = end;
    }
    return total;
}

} // namespace

// What the stream reader reads from when the document comes from a device:
// blocks of the source, checked on the way (see the header).
class XmlDocumentReader::StreamSource : public QIODevice {
public:
    explicit StreamSource(QIODevice *source)
        : m_source(source)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    // The first bytes, for the encoding; they are read again as the document.
    QByteArray head(qsizetype size)
    {
        while (m_carry.size() < size && !m_sourceEnded)
            readSource(&m_carry, size - m_carry.size());
        return m_carry.first(std::min(size, m_carry.size()));
    }

    void setCheckUtf8(bool check) { m_checkUtf8 = check; }

    // From here on, references to these names count the lengths given; the
    // block being read is counted whole, what came before the declaration too.
    void countReferences(QHash<QByteArray, qint64> lengths, qsizetype longestName)
    {
        m_lengths = std::move(lengths);
        m_longestName = longestName;
        countReferencesIn(m_ready);
    }

    bool stoppedAtUndecodable() const { return m_undecodable; }
    bool overBudget() const { return m_overBudget; }
    qint64 budget() const { return std::max<qint64>(kMinEntityText, m_fed); }
    qint64 handedOut() const { return m_handedOut; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        while (m_readyAt >= m_ready.size()) {
            if (m_undecodable || m_overBudget || (m_sourceEnded && m_carry.isEmpty()))
                return 0;
            refill();
        }
        const qint64 n = std::min<qint64>(maxSize, m_ready.size() - m_readyAt);
        std::memcpy(data, m_ready.constData() + m_readyAt, std::size_t(n));
        m_readyAt += n;
        m_handedOut += n;
        return n;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    static constexpr qsizetype kBlock = 64 * 1024;

    void readSource(QByteArray *into, qsizetype most)
    {
        const qsizetype at = into->size();
        into->resize(at + most);
        const qint64 got = m_source->read(into->data() + at, most);
        into->resize(at + std::max<qint64>(0, got));
        if (got <= 0)
            m_sourceEnded = true;
    }

    void refill()
    {
        QByteArray block = std::exchange(m_carry, QByteArray());
        if (!m_sourceEnded && block.size() < kBlock)
            readSource(&block, kBlock - block.size());
        if (m_checkUtf8) {
            const qsizetype valid = firstInvalidUtf8(block);
            if (valid < block.size()) {
                // A sequence that the block boundary cuts is completed by the next block.
                if (!m_sourceEnded && block.size() - valid < 4) {
                    m_carry = block.sliced(valid);
                } else {
                    m_undecodable = true;
                }
                block.truncate(valid);
            }
        }
        m_ready = std::move(block);
        m_readyAt = 0;
        m_fed += m_ready.size();
        countReferencesIn(m_ready);
    }

    void countReferencesIn(QByteArrayView block)
    {
        if (m_lengths.isEmpty() || m_overBudget)
            return;
        m_referenced += referencedText(block, m_lengths, m_longestName, budget() - m_referenced);
        if (m_referenced > budget()) {
            m_overBudget = true;
            m_ready.clear();
            m_readyAt = 0;
        }
    }

    QIODevice *m_source;
    QByteArray m_ready; // checked bytes not yet all handed out
    qsizetype m_readyAt = 0;
    QByteArray m_carry; // read from the source, not yet checked
    bool m_sourceEnded = false;
    bool m_checkUtf8 = false;
    bool m_undecodable = false;
    qint64 m_fed = 0;
    qint64 m_handedOut = 0;
    QHash<QByteArray, qint64> m_lengths;
    qsizetype m_longestName = 0;
    qint64 m_referenced = 0;
    bool m_overBudget = false;
};

// Hands the stream reader what the source gives, up to `longestToken` bytes
// past the point where the reader last returned a token (markToken); asked
// for more, it gives nothing from then on, and the reader runs out of input.
// It reads into the reader's own buffer and holds nothing itself.
class XmlDocumentReader::TokenFeed : public QIODevice {
public:
    TokenFeed(QIODevice *source, qint64 longestToken)
        : m_source(source)
        , m_longestToken(longestToken)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    void markToken() { m_sinceToken = 0; }
    bool stopped() const { return m_stopped; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 allowed = m_longestToken - m_sinceToken;
        if (allowed <= 0) {
            m_stopped = true;
            return 0;
        }
        const qint64 got = m_source->read(data, std::min(maxSize, allowed));
        if (got <= 0)
            return 0;
        m_sinceToken += got;
        return got;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_source;
    qint64 m_longestToken;
    qint64 m_sinceToken = 0;
    bool m_stopped = false;
};

XmlDocumentReader::XmlDocumentReader(QIODevice *source, qint64 longestToken)
    : m_longestToken(tokenBound(longestToken))
    , m_stream(std::make_unique<StreamSource>(source))
{
    detectEncoding(m_stream->head(1024));
    m_stream->setCheckUtf8(m_encoding == Encoding::Utf8);
    m_feed = std::make_unique<TokenFeed>(m_stream.get(), m_longestToken);
    m_reader.setDevice(m_feed.get());
}

XmlDocumentReader::~XmlDocumentReader() = default;

qint64 XmlDocumentReader::bytesRead() const
{
    return m_stream ? m_stream->handedOut() : m_buffer.pos();
}

XmlDocumentReader::XmlDocumentReader(const QByteArray &xml, qint64 longestToken)
    : m_source(xml)
    , m_longestToken(tokenBound(longestToken))
{
    detectEncoding(QByteArrayView(m_source).first(std::min<qsizetype>(m_source.size(), 1024)));
    switch (m_encoding) {
    case Encoding::Utf8: m_decodableBytes = firstInvalidUtf8(m_source); break;
    case Encoding::Other: m_decodableBytes = firstUndecodable(m_source, m_encodingName); break;
    case Encoding::Unchecked: m_decodableBytes = m_source.size(); break;
    }
    m_fed = m_decodableBytes == m_source.size() ? m_source
                                                : QByteArray::fromRawData(m_source.constData(), m_decodableBytes);
    m_buffer.setData(m_fed);
    m_buffer.open(QIODevice::ReadOnly);
    m_feed = std::make_unique<TokenFeed>(&m_buffer, m_longestToken);
    m_reader.setDevice(m_feed.get());
}

// The stream reader decodes by the byte-order mark or the first bytes when
// they tell (UTF-16 and UTF-32), else by the encoding the XML declaration
// names, else as UTF-8. Latin-1 and encodings it does not support need no
// check: every byte decodes, or the reader refuses the document at once.
void XmlDocumentReader::detectEncoding(QByteArrayView head)
{
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(head, u'<');
        marked && *marked != QStringConverter::Utf8) {
        m_encoding = Encoding::Other;
        m_encodingName = QStringConverter::nameForEncoding(*marked);
        return;
    }
    const QByteArray declared = declaredEncoding(head);
    if (declared.isEmpty()) {
        m_encoding = Encoding::Utf8;
        return;
    }
    const std::optional<QStringConverter::Encoding> named = QStringConverter::encodingForName(declared.constData());
    if (named == QStringConverter::Utf8) {
        m_encoding = Encoding::Utf8;
    } else if (named == QStringConverter::Latin1 || !QStringDecoder(declared.constData()).isValid()) {
        m_encoding = Encoding::Unchecked;
    } else {
        m_encoding = Encoding::Other;
        m_encodingName = declared;
    }
}

QXmlStreamReader::TokenType XmlDocumentReader::readNext()
{
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    if (m_feed->stopped()) {
        // The reader ran out of input inside the token; whatever it made of
        // that, the document was not read to its end.
        if (!m_tokenRefused) {
            m_tokenRefused = true;
            m_reader.raiseError(tokenTooLong(m_longestToken));
        }
        return QXmlStreamReader::Invalid;
    }
    m_feed->markToken();
    if (token == QXmlStreamReader::DTD && !m_reader.entityDeclarations().isEmpty() && !entityTextWithinLimit()) {
        m_entityTextRefused = true;
        m_reader.raiseError(
            entityBudgetError(m_stream ? m_stream->budget() : std::max<qint64>(kMinEntityText, m_source.size())));
        return QXmlStreamReader::Invalid;
    }
    if (m_stream && m_stream->overBudget() && !m_entityTextRefused) {
        m_entityTextRefused = true;
        m_reader.raiseError(entityBudgetError(m_stream->budget()));
        return QXmlStreamReader::Invalid;
    }
    return token;
}

bool XmlDocumentReader::readNextStartElement()
{
    while (readNext() != QXmlStreamReader::Invalid) {
        if (m_reader.isEndElement() || m_reader.isEndDocument())
            return false;
        if (m_reader.isStartElement())
            return true;
    }
    return false;
}

void XmlDocumentReader::skipCurrentElement()
{
    int depth = 1;
    while (depth > 0 && readNext() != QXmlStreamReader::Invalid) {
        if (m_reader.isEndElement())
            --depth;
        else if (m_reader.isStartElement())
            ++depth;
    }
}

QString XmlDocumentReader::entityBudgetError(qint64 budget) const
{
    return QStringLiteral("The document's entity references expand to more than %1 characters.").arg(budget);
}

// Adds up what every reference to a declared entity in the document expands
// to, nested references resolved and each capped just past the stream
// reader's own limit (which refuses such a reference anyway).
bool XmlDocumentReader::entityTextWithinLimit()
{
    const QXmlStreamEntityDeclarations declarations = m_reader.entityDeclarations();
    const qint64 cap = qint64(m_reader.entityExpansionLimit()) + 1;
    const qint64 budget = std::max<qint64>(kMinEntityText, m_source.size());

    QHash<QStringView, QStringView> values;
    qsizetype longestName = 0;
    for (const QXmlStreamEntityDeclaration &declaration : declarations) {
        values.insert(declaration.name(), declaration.value());
        longestName = std::max(longestName, declaration.name().size());
    }
    QHash<QStringView, qint64> expanded;
    std::function<qint64(QStringView)> lengthOf = [&](QStringView name) -> qint64 {
        if (const auto known = expanded.constFind(name); known != expanded.constEnd())
            return *known;
        expanded.insert(name, cap); // a reference cycle counts as too long
        const QStringView value = values.value(name);
        qint64 length = 0;
        for (qsizetype at = 0; at < value.size() && length < cap; ++at) {
            const qsizetype end = value.at(at) == u'&' ? value.indexOf(u';', at + 1) : -1;
            if (end < 0) {
                ++length;
                continue;
            }
            const QStringView inner = value.sliced(at + 1, end - at - 1);
            length += values.contains(inner) ? lengthOf(inner) : 1; // predefined and character references
            at = end;
        }
        length = std::min(length, cap);
        expanded.insert(name, length);
        return length;
    };

    const QByteArrayView document(m_fed);
    if (m_stream && !keepsAsciiInBytes())
        return false;
    if (!keepsAsciiInBytes()) {
        QHash<QString, qint64> lengths;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            lengths.insert(it.key().toString(), lengthOf(it.key()));
        const QString text = QStringDecoder(m_encodingName.constData()).decode(document);
        return referencedText(QStringView(text), lengths, longestName, budget) <= budget;
    }
    // Every other encoding the reader takes keeps "&", ";" and ASCII names as
    // single bytes; names are looked up in the document's own encoding.
    QStringEncoder encoder(m_encodingName.isEmpty() ? "UTF-8" : m_encodingName.constData());
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringEncoder::Utf8);
    QHash<QByteArray, qint64> lengths;
    qsizetype longestBytes = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QByteArray name = encoder.encode(it.key());
        longestBytes = std::max(longestBytes, name.size());
        lengths.insert(name, lengthOf(it.key()));
    }
    if (m_stream) {
        // Counted on the way, against the text read by then.
        m_stream->countReferences(std::move(lengths), longestBytes);
        return !m_stream->overBudget();
    }
    return referencedText(document, lengths, longestBytes, budget) <= budget;
}

// UTF-8, Latin-1 and the other encodings the stream reader takes write
// ASCII as single bytes; UTF-16 and UTF-32 do not.
bool XmlDocumentReader::keepsAsciiInBytes() const
{
    if (m_encodingName.isEmpty())
        return true;
    switch (QStringConverter::encodingForName(m_encodingName.constData()).value_or(QStringConverter::Utf8)) {
    case QStringConverter::Utf16:
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
    case QStringConverter::Utf32:
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE: return false;
    default: return true;
    }
}

qsizetype XmlDocumentReader::countStartTags(QLatin1StringView name) const
{
    if (!keepsAsciiInBytes() || name.isEmpty())
        return 0;
    const char *at = m_fed.constData();
    const char *const end = at + m_fed.size();
    const qsizetype length = name.size();
    qsizetype count = 0;
    while (end - at > length + 1) {
        const auto *open = static_cast<const char *>(std::memchr(at, '<', std::size_t(end - at)));
        if (!open || end - open <= length + 1)
            break;
        const char next = open[length + 1];
        if (std::memcmp(open + 1, name.data(), std::size_t(length)) == 0
            && (next == '>' || next == '/' || next == ' ' || next == '\n' || next == '\t' || next == '\r'))
            ++count;
        at = open + 1;
    }
    return count;
}

// Hands each piece of character data up to the current element's end tag to
// `take`, that of elements inside it (a provider's "<br/>", a "<b>") included.
template <typename TakePiece>
void XmlDocumentReader::readElementPieces(TakePiece take)
{
    int depth = 0;
    for (;;) {
        switch (readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference: take(m_reader.text()); break;
        case QXmlStreamReader::StartElement: ++depth; break;
        case QXmlStreamReader::EndElement:
            if (depth-- == 0)
                return;
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument: return;
        default: break;
        }
    }
}

QString XmlDocumentReader::readElementText()
{
    QString text;
    readElementPieces([&text](QStringView piece) {
        if (text.isNull())
            text = piece.toString();
        else
            text += piece;
    });
    // Only a string that was built from pieces, or needs trimming, is copied
    // once more.
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.size() == text.size() && text.capacity() == text.size())
        return text;
    return trimmed.toString();
}

QString XmlDocumentReader::readUntrimmedElementText()
{
    QString text;
    readElementPieces([&text](QStringView piece) { text += piece; });
    return text;
}

QString XmlDocumentReader::readElementText(RepeatedTexts &texts)
{
    QString single; // the one piece so far, needing no trim, as shared
    bool haveSingle = false;
    QString text; // the pieces, once there are more or the one needs a trim
    bool built = false;
    readElementPieces([&](QStringView piece) {
        if (built) {
            text += piece;
        } else if (!haveSingle && piece.trimmed().size() == piece.size()) {
            single = texts.shared(piece);
            haveSingle = true;
        } else {
            text = single;
            text += piece;
            built = true;
        }
    });
    return built ? texts.shared(QStringView(text).trimmed()) : single;
}

// The bytes fed stop before an undecodable one; the reader then ran out of
// input, or found a whole document before it. A token too long that stopped
// the read first never reached the byte.
bool XmlDocumentReader::decodingStoppedTheRead() const
{
    const bool stopped = m_stream ? m_stream->stoppedAtUndecodable() : m_decodableBytes < m_source.size();
    return stopped && !m_feed->stopped()
           && (!m_reader.hasError() || m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError);
}

bool XmlDocumentReader::hasError() const
{
    return m_reader.hasError() || decodingStoppedTheRead() || m_feed->stopped();
}

QString XmlDocumentReader::errorText() const
{
    if (m_feed->stopped())
        return errorLine(m_reader.lineNumber(), m_reader.columnNumber(), tokenTooLong(m_longestToken));
    if (decodingStoppedTheRead() && m_stream) {
        // Where the reader stopped: right after the last byte it was given.
        return errorLine(m_reader.lineNumber(), m_reader.columnNumber(), incorrectlyEncoded());
    }
    if (decodingStoppedTheRead()) {
        const TextPosition at = positionAfter(QByteArrayView(m_source).first(m_decodableBytes), m_encodingName);
        return errorLine(at.line, at.column, incorrectlyEncoded());
    }
    if (!m_reader.hasError())
        return {};
    return errorLine(m_reader.lineNumber(), m_reader.columnNumber(), m_reader.errorString());
}

bool XmlDocumentReader::entityLimitExceeded() const
{
    return m_entityTextRefused
           || (m_reader.error() == QXmlStreamReader::NotWellFormedError
               && m_reader.errorString() == entityExpandsTooFar());
}

bool XmlDocumentReader::tokenLimitExceeded() const
{
    return m_feed->stopped();
}

void XmlDocumentReader::throwIfLimitExceeded() const
{
    if (entityLimitExceeded() || tokenLimitExceeded())
        throw std::runtime_error(errorText().toStdString());
}

} // namespace guide
