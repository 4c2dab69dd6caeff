#include "playlist/playlist.h"

// The public face of the parser: where a playlist comes from (a text, bytes,
// a file) and how it is logged. The grammar is in lineparser.cpp, the
// attribute reader in attributes.cpp, the UTF-8 decoding in utf8decode.cpp,
// the character scanning in textscan.h.

#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

#include "logger/logger.h"
#include "playlist/lineparser.h"
#include "playlist/utf8decode.h"

namespace playlist {

using detail::feedText;
using detail::feedUtf8;
using detail::LineParser;
using detail::parseText;
using detail::parseUtf8;

namespace {

// Runs a parse and logs its outcome with the time it took.
// `entries` counts them where the parse did not keep them.
template <typename Parse>
Playlist timedParse(Parse parse, const qsizetype *entries = nullptr)
{
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    Playlist result = parse();
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - started;
    if (result.ok) {
        qCInfo(logger::lcPlaylists).noquote() << QStringLiteral("parsed channels=%1 elapsed=%2ms")
                                                     .arg(entries ? *entries : result.entries.size())
                                                     .arg(elapsed);
    } else {
        qCCritical(logger::lcPlaylists).noquote() << QStringLiteral("parse failed error=\"%1\"").arg(result.error);
    }
    return result;
}

bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype endOf(QStringView text, QStringView stops)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (stops.contains(text.at(i)))
            return i;
    }
    return text.size();
}

// A scheme: a letter, then letters, digits, '+', '-' or '.'; `dots` false
// leaves out the '.', which no streaming scheme has and many file names do.
bool isScheme(QStringView text, bool dots = true)
{
    if (text.isEmpty() || !isLetter(text.front()))
        return false;
    for (const QChar c : text) {
        if (!isLetter(c) && !isDigit(c) && c != u'+' && c != u'-' && !(dots && c == u'.'))
            return false;
    }
    return true;
}

// Options follow an address after a '|'.
QStringView addressOf(QStringView line)
{
    return line.first(endOf(line, u"|"));
}

} // namespace

bool Playlist::endsInPartialAddress() const
{
    return !unendedAddress.isEmpty() && earlierAddressesWhole && mayBeCutAddress(unendedAddress);
}

bool Playlist::isWholeAddress(QStringView line)
{
    const QStringView address = addressOf(line);
    const qsizetype separator = address.indexOf(u"://");
    if (separator <= 0 || !isScheme(address.first(separator)))
        return false;
    QStringView authority = address.sliced(separator + 3);
    authority = authority.first(endOf(authority, u"/?#"));
    authority = authority.sliced(authority.lastIndexOf(u'@') + 1);
    const QStringView host =
        authority.startsWith(u'[') ? authority.first(endOf(authority, u"]")) : authority.first(endOf(authority, u":"));
    return !host.isEmpty() && host != u"[";
}

bool Playlist::mayBeCutAddress(QStringView line)
{
    // A cut keeps the beginning of what it cuts, so what it leaves of a whole
    // address is a beginning of "scheme://host": the scheme or a part of it,
    // with its ":" or ":/" perhaps, or "scheme://" with user information and
    // no host yet. Once a character after the host has come (a port, a path,
    // a query), the host has ended, empty or not.
    const QStringView address = addressOf(line);
    const qsizetype separator = address.indexOf(u"://");
    if (separator < 0) {
        QStringView scheme = address;
        if (scheme.endsWith(u":/"))
            scheme.chop(2);
        else if (scheme.endsWith(u':'))
            scheme.chop(1);
        return isScheme(scheme, false);
    }
    if (!isScheme(address.first(separator)))
        return false;
    QStringView authority = address.sliced(separator + 3);
    if (endOf(authority, u"/?#") < authority.size())
        return false;
    const QStringView host = authority.sliced(authority.lastIndexOf(u'@') + 1);
    return host.isEmpty() || host == u":" || host == u"[";
}

Playlist Playlist::fromText(const QString &text)
{
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse string chars=%1").arg(text.size());
    return timedParse([&] { return parseText(text); });
}

Playlist Playlist::fromBytes(const QByteArray &bytes)
{
    // As a text stream reads a file: a byte-order mark names the encoding
    // (UTF-8, UTF-16 or UTF-32, either byte order), anything else is UTF-8;
    // bytes that do not decode become U+FFFD.
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding);
        return fromText(decoder.decode(bytes));
    }
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse bytes size=%1").arg(bytes.size());
    return timedParse([&] { return parseUtf8(bytes); });
}

Playlist Playlist::fromBytes(QByteArray &&bytes)
{
    QByteArray owned = std::move(bytes);
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(owned).value_or(QStringConverter::Utf8);
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding);
        QString text = decoder.decode(std::exchange(owned, QByteArray()));
        return fromText(text);
    }
    // Pages can only be let go of where no one else reads the bytes, and
    // only a body of many pages has any worth the calls.
    constexpr qsizetype kDiscardFrom = 1 << 20;
    const bool discard = owned.isDetached() && owned.size() >= kDiscardFrom;
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse bytes size=%1").arg(owned.size());
    return timedParse([&] {
        Playlist parsed = parseUtf8(owned, discard);
        owned = QByteArray();
        return parsed;
    });
}

std::pair<Playlist, EntryBatches> EntryBatches::read(QByteArray bytes, const Sink &seen)
{
    // Batches that are dropped at once: the bytes are kept, not the entries.
    constexpr qsizetype kCountedBatch = 1024;
    const EntryBatches::Sink drop = [&seen](QList<Entry> &&batch) { return !seen || seen(std::move(batch)); };
    EntryBatches batches;
    qsizetype entries = 0;
    const auto count = [&](LineParser &parser) {
        Playlist parsed = parser.finish();
        entries = parser.handedOut();
        return parsed;
    };
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    Playlist outcome;
    if (encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(encoding);
        batches.m_text = decoder.decode(std::exchange(bytes, QByteArray()));
        qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse string chars=%1").arg(batches.m_text.size());
        outcome = timedParse(
            [&] {
                LineParser parser(true, drop, kCountedBatch);
                feedText(parser, batches.m_text);
                return count(parser);
            },
            &entries);
    } else {
        batches.m_utf8 = std::move(bytes);
        qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse bytes size=%1").arg(batches.m_utf8.size());
        outcome = timedParse(
            [&] {
                LineParser parser(true, drop, kCountedBatch);
                feedUtf8(parser, batches.m_utf8, false);
                return count(parser);
            },
            &entries);
    }
    batches.m_entries = entries;
    return {std::move(outcome), std::move(batches)};
}

bool EntryBatches::forEach(qsizetype batchSize, const Sink &take) const
{
    if (!m_text.isNull()) {
        LineParser parser(true, take, batchSize);
        feedText(parser, m_text);
        parser.finish();
        return !parser.stopped();
    }
    LineParser parser(true, take, batchSize);
    feedUtf8(parser, m_utf8, false);
    parser.finish();
    return !parser.stopped();
}

bool EntryBatches::takeEach(qsizetype batchSize, const Sink &take)
{
    QByteArray utf8 = std::exchange(m_utf8, QByteArray());
    QString text = std::exchange(m_text, QString());
    m_entries = 0;
    LineParser parser(true, take, batchSize);
    if (!text.isNull()) {
        feedText(parser, text);
    } else {
        // As in Playlist::fromBytes: only bytes no one else reads can go.
        constexpr qsizetype kDiscardFrom = 1 << 20;
        feedUtf8(parser, utf8, utf8.isDetached() && utf8.size() >= kDiscardFrom);
    }
    parser.finish();
    return !parser.stopped();
}

Playlist Playlist::fromFile(const QString &path)
{
    qCDebug(logger::lcPlaylists).noquote() << QStringLiteral("parse file path=\"%1\"").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCCritical(logger::lcPlaylists).noquote()
            << QStringLiteral("file open failed path=\"%1\" error=\"%2\"").arg(path, file.errorString());
        Playlist failed;
        failed.ok = false;
        failed.error = QCoreApplication::translate("playlist", "Cannot open file: %1").arg(file.errorString());
        return failed;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    return parseLines(in);
}

Playlist parseLines(QTextStream &in)
{
    LineParser parser;
    QString buffer;
    while (in.readLineInto(&buffer))
        parser.addLine(buffer);
    return parser.finish();
}

} // namespace playlist
