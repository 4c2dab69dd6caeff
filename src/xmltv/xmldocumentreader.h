#pragma once

#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QXmlStreamReader>

#include "xmltv/repeatedtexts.h"

namespace guide {

// A QXmlStreamReader over a byte array, with what the three XMLTV readers need
// on top of it.
//
// The reader is fed through a device: given the array itself, the stream
// reader converts the whole document before it starts; through a device it
// decodes block by block, which reads a large guide several times faster and
// holds no second copy of it. A block that holds one undecodable byte is
// dropped whole by the stream reader, though, and its error names the line
// where that block began. So the document is checked before it is read, and
// only the bytes before the first undecodable one are fed: everything up to
// that byte is read, and the error is reported at the byte's own line and
// column.
//
// Entities that a document declares itself are accepted. Qt limits how far
// one reference expands (entityExpansionLimit), which stops references nested
// into one another; it does not limit how often a reference is used, so a few
// hundred kilobytes of references to one large entity could still expand into
// gigabytes of text. At the document type declaration the references of the
// whole document are therefore counted, and a document whose references
// would add more text than it holds itself (at least 1 Mi characters are
// allowed) stops there with an error. Both limits count as entityLimitExceeded.
//
// The stream reader holds the token it reads whole until the token ends, in
// UTF-16: a text, comment or CDATA section of a gigabyte (a few megabytes of
// gzip) would take two gigabytes before the reader returned anything, however
// little of the document is held otherwise. So the stream reader is fed at
// most kLongestToken bytes (or the bound the reader is given) past the end of
// the last token it returned; a token longer than that stops the read with an
// error (tokenLimitExceeded).
// Tokens end where readNext returns: read tokens only through the functions
// of this class, never through reader() itself.
class XmlDocumentReader {
public:
    // The most bytes of the document one token may take: a text, a comment, a
    // CDATA section, a tag or the document type declaration. Real guides hold
    // descriptions of some kilobytes; this is far past any of them, and far
    // below the size caps of a guide.
    static constexpr qint64 kLongestToken = qint64(32) << 20;

    // `longestToken` is the bound on one token, a whole number of MiB (the
    // error names it so); 0 or less stands for kLongestToken. Only tests give
    // another, to show a refusal without tens of megabytes of document.
    explicit XmlDocumentReader(const QByteArray &xml, qint64 longestToken = kLongestToken);
    // Reads the document from a sequential device as it comes, a block at a
    // time, so that a document of any size is never held whole. The checks
    // above run on the blocks as they pass: a UTF-8 document is fed up to its
    // first undecodable byte (other encodings are left to the stream reader),
    // and once the document type declaration is read, the references to its
    // entities are counted on the way against the text read so far (at least
    // 1 Mi characters); a document in UTF-16 or UTF-32 that declares entities
    // is refused. countStartTags gives 0. The device must outlive the reader.
    explicit XmlDocumentReader(QIODevice *source, qint64 longestToken = kLongestToken);
    ~XmlDocumentReader();

    XmlDocumentReader(const XmlDocumentReader &) = delete;
    XmlDocumentReader &operator=(const XmlDocumentReader &) = delete;

    QXmlStreamReader &reader() { return m_reader; }

    // Reads the next token; at the document type declaration, the declared
    // entities are checked as described above.
    QXmlStreamReader::TokenType readNext();
    // QXmlStreamReader's functions of these names, reading through readNext.
    bool readNextStartElement();
    void skipCurrentElement();

    // At least the number of elements of that name in the document, counted
    // on its bytes ("<name" followed by a blank, "/" or ">"; in comments and
    // CDATA too): to size a list once. 0 for a document in UTF-16 or UTF-32.
    qsizetype countStartTags(QLatin1StringView name) const;

    // The character data up to the current element's end tag, that of
    // elements inside it included, trimmed, in a string of its own size (the
    // stream reader's readElementText grows its result in steps and keeps the
    // slack). Comments and processing instructions contribute nothing. At a
    // read error, the text read before it is returned. The reader must be on
    // a start element.
    QString readElementText();
    // The same text, as `texts` shares it. Guides repeat their titles and
    // descriptions: a text held in one piece is looked up while the stream
    // reader still shows it, and one met shortly before comes back without
    // a string of its own.
    QString readElementText(RepeatedTexts &texts);
    // The same text untrimmed, as QXmlStreamReader::readElementText gives it
    // with IncludeChildElements.
    QString readUntrimmedElementText();

    // The bytes of the document handed to the stream reader so far.
    qint64 bytesRead() const;

    // Once the walk is over: whether the document could not be read to its
    // end, and why. Undecodable content counts as an error also when the
    // document ends well-formed before it. The text is "XML error at line %1,
    // column %2: %3".
    bool hasError() const;
    QString errorText() const;

    // The document's entities expand past one of the two limits.
    bool entityLimitExceeded() const;
    // The read stopped at a token longer than the bound.
    bool tokenLimitExceeded() const;

    // For the full and light readers, which report nothing else about the
    // document: throws std::runtime_error with errorText() when the entity
    // limits or the token limit were exceeded, so that the request fails
    // instead of delivering a guide that merely looks short.
    void throwIfLimitExceeded() const;

private:
    enum class Encoding {
        Utf8,
        Unchecked,
        Other
    };

    class StreamSource;
    class TokenFeed;

    void detectEncoding(QByteArrayView head);
    template <typename TakePiece>
    void readElementPieces(TakePiece take);
    QString entityBudgetError(qint64 budget) const;
    bool entityTextWithinLimit();
    bool decodingStoppedTheRead() const;
    bool keepsAsciiInBytes() const;

    QByteArray m_source;
    qint64 m_longestToken;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_encodingName; // for Encoding::Other
    qsizetype m_decodableBytes = 0;
    bool m_entityTextRefused = false;
    bool m_tokenRefused = false;
    QByteArray m_fed; // the decodable part of m_source, without a copy
    QBuffer m_buffer;
    std::unique_ptr<StreamSource> m_stream; // reading from a device
    std::unique_ptr<TokenFeed> m_feed;      // between m_buffer or m_stream and the stream reader
    QXmlStreamReader m_reader;
};

} // namespace guide
