#include "playlist/lineparser.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QCoreApplication>

namespace playlist::detail {

namespace {

// The fixed fields an attribute may set: a text of the entry's own (values
// that do not repeat across entries), its group, or one of its details
// (values that recur across entries, held once).
struct Field {
    QLatin1StringView name;
    enum {
        Text,
        Group,
        Detail
    } goes;
    Entry::Text text;
    QString EntryDetails::*detail;
};
constexpr Field kFields[] = {
    {QLatin1StringView("tvg-id"), Field::Text, Entry::Text::TvgId, nullptr},
    {QLatin1StringView("tvg-name"), Field::Text, Entry::Text::TvgName, nullptr},
    {QLatin1StringView("tvg-logo"), Field::Text, Entry::Text::TvgLogo, nullptr},
    {QLatin1StringView("tvg-chno"), Field::Text, Entry::Text::TvgChno, nullptr},
    {QLatin1StringView("tvg-shift"), Field::Detail, {}, &EntryDetails::tvgShift},
    {QLatin1StringView("tvg-language"), Field::Detail, {}, &EntryDetails::tvgLanguage},
    {QLatin1StringView("tvg-country"), Field::Detail, {}, &EntryDetails::tvgCountry},
    {QLatin1StringView("tvg-url"), Field::Detail, {}, &EntryDetails::tvgUrl},
    {QLatin1StringView("group-title"), Field::Group, {}, nullptr},
};
constexpr qsizetype kLongestFieldName = 12;

// A name of at most 16 key characters, one byte each, packed into two words
// with bit 0x20 set in every byte, so that two names compare in two steps.
// Of the key characters, the bit turns capitals into small letters and
// changes nothing else but "_", which no field name has; it makes a key
// equal a field name exactly where its lower-cased copy does.
struct PackedName {
    quint64 words[2] = {0, 0};

    constexpr void set(qsizetype i, char16_t c) { words[i / 8] |= quint64(c) << (i % 8 * 8); }
    constexpr void fold()
    {
        words[0] |= kCaseBits;
        words[1] |= kCaseBits;
    }
    constexpr bool operator==(const PackedName &other) const
    {
        return words[0] == other.words[0] && words[1] == other.words[1];
    }

    // An ASCII key of at most 16 characters, four at a time where the byte
    // order allows.
    static PackedName folded(QStringView key)
    {
        PackedName packed;
        const char16_t *const d = key.utf16();
        qsizetype i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        for (; key.size() - i >= 4; i += 4) {
            quint64 four;
            std::memcpy(&four, d + i, sizeof(four));
            // The low bytes of four characters side by side.
            four = (four | (four >> 8)) & 0x0000FFFF0000FFFFull;
            four = (four | (four >> 16)) & 0x00000000FFFFFFFFull;
            packed.words[i / 8] |= four << (i % 8 * 8);
        }
#endif
        for (; i < key.size(); ++i)
            packed.set(i, d[i]);
        packed.fold();
        return packed;
    }

private:
    static constexpr quint64 kCaseBits = 0x2020202020202020ull;
};

constexpr auto kPackedFieldNames = [] {
    std::array<PackedName, std::size(kFields)> packed{};
    for (size_t f = 0; f < std::size(kFields); ++f) {
        for (qsizetype i = 0; i < kFields[f].name.size(); ++i)
            packed[f].set(i, char16_t(kFields[f].name.at(i).unicode()));
        packed[f].fold();
    }
    return packed;
}();

// Sets the fixed field the key names, or else keeps the pair among the extras.
void applyAttribute(Entry &entry, Attributes &extras, RepeatedValues &shared, LineTexts &texts,
                    const Attribute &attribute)
{
    const QStringView key = attribute.key;
    const auto set = [&](const Field &field) {
        switch (field.goes) {
        case Field::Text: texts.set(field.text, attribute.value); break;
        case Field::Group: entry.groupTitle = shared.text(attribute.value); break;
        case Field::Detail: entry.editDetails().*field.detail = shared.text(attribute.value); break;
        }
    };
    // An ASCII key is folded in place, which compares as its lower-cased
    // copy does, and compared whole with each name; a key longer than every
    // name is none of them.
    if (attribute.keyIsAscii) {
        if (key.size() <= kLongestFieldName) {
            const PackedName folded = PackedName::folded(key);
            for (size_t f = 0; f < std::size(kFields); ++f) {
                if (kFields[f].name.size() == key.size() && kPackedFieldNames[f] == folded) {
                    set(kFields[f]);
                    return;
                }
            }
        }
    } else {
        const QString lower = key.toString().toLower();
        for (const Field &field : kFields) {
            if (lower == field.name) {
                set(field);
                return;
            }
        }
    }
    extras.push_back(attribute);
}

void readExtinf(QStringView line, Entry &entry, RepeatedValues &shared, LineTexts &texts, LineAttributes &lists)
{
    const QStringView rest = line.mid(8);

    qsizetype comma = -1;
    QStringView token;
    Attributes &attributes = lists.all;
    attributes.clear();
    if (!readHead(rest, &comma, &token, &attributes)) {
        attributes.clear();
        comma = firstCommaOutsideQuotes(rest);
        const QStringView head = comma >= 0 ? rest.left(comma) : rest;
        qsizetype p = 0;
        while (p < head.size() && head.at(p).isSpace())
            ++p;
        const qsizetype tokenStart = p;
        while (p < head.size() && !head.at(p).isSpace())
            ++p;
        token = head.mid(tokenStart, p - tokenStart);
        forEachAttribute(head.mid(p), [&](QStringView key, QStringView value) {
            attributes.push_back({key, value, isAscii(key)});
        });
    }
    if (comma >= 0)
        texts.set(Entry::Text::Name, trimmedView(rest.mid(comma + 1)));
    entry.duration = readDuration(token);

    Attributes &extras = lists.extras;
    extras.clear();
    for (const Attribute &attribute : std::as_const(attributes))
        applyAttribute(entry, extras, shared, texts, attribute);
    entry.extras = shared.extras(extras);
}

// An upper bound of the entries of a text: each takes an "#EXTINF:" line and a
// URL line. Reserving them up front spares the list its repeated growth into
// new memory and the unused part of its last step; counting both kinds of line
// keeps a text of directives alone from reserving room it never fills.
qsizetype maxEntries(QStringView text)
{
    qsizetype extinfLines = 0;
    qsizetype urlLines = 0;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = indexOfChar(text, u'\n', from);
        if (end < 0)
            end = text.size();
        qsizetype p = from;
        while (p < end && text.at(p).isSpace())
            ++p;
        if (p < end) {
            if (text.at(p) != u'#')
                ++urlLines;
            else if (text.sliced(p, end - p).startsWith(u"#EXTINF:"))
                ++extinfLines;
        }
        from = end + 1;
    }
    return std::min(extinfLines, urlLines);
}

} // namespace

void LineParser::handOver()
{
    if (m_result.entries.isEmpty() || m_stopped)
        return;
    m_handedOut += m_result.entries.size();
    m_stopped = !(*m_take)(std::exchange(m_result.entries, QList<Entry>()));
    if (!m_stopped)
        m_result.entries.reserve(m_batchSize);
}

void LineParser::addLine(QStringView line)
{
    ++m_lineNumber;
    if (m_lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
        line = line.mid(1);
    // A NUL would cut a name or a URL short wherever it is passed on as C
    // text (the database, the player); it stands for nothing in a playlist.
    if (!m_nulFree && indexOfChar(line, u'\0') >= 0) {
        QString cleaned = line.toString();
        cleaned.remove(QChar(u'\0'));
        line = m_cleanedLines.emplaceBack(std::move(cleaned));
        m_warnings.addLazy([&] { return QStringLiteral("NUL characters removed at line %1").arg(m_lineNumber); });
    }
    line = trimmedView(line);
    if (line.isEmpty())
        return;

    const bool directive = line.front() == u'#';
    m_lastLineOpensEntry =
        directive && line.size() >= 2 && line.size() < 8 && QStringView(u"#EXTINF:").startsWith(line);
    if (directive && startsWithAscii(line, u"#EXTM3U")) {
        m_headerSeen = true;
        const qsizetype space = line.indexOf(u' ');
        if (space >= 0)
            m_result.headerAttributes = parseAttributes(line.mid(space + 1));
        return;
    }
    if (directive && !m_headerSeen) {
        m_warnings.add(QStringLiteral("Missing #EXTM3U header"));
        m_headerSeen = true;
    }

    if (!directive) {
        if (!m_pending) {
            m_warnings.addLazy(
                [&] { return QStringLiteral("URL without preceding #EXTINF at line %1").arg(m_lineNumber); });
            return;
        }
        // Where the lines do not stay, the other texts were kept aside with
        // their line; they go into the block with the URL all the same.
        Entry &entry = *m_entry;
        if (m_addresses++ == 0)
            m_firstAddressWhole = Playlist::isWholeAddress(line.trimmed());
        m_texts.set(Entry::Text::Url, applyUrlOptions(line, entry, &m_lastOption));
        m_texts.store(entry);
        if (entry.groupTitle.isEmpty() && !entry.details().extGrp.isEmpty())
            entry.groupTitle = entry.details().extGrp;
        guessKind(entry, m_radioGroups);
        m_shared.share(entry);
        m_entry = nullptr;
        m_pending = false;
        m_cleanedLines.clear();
        if (m_take && m_result.entries.size() >= m_batchSize)
            handOver();
    } else if (startsWithAscii(line, u"#EXTINF:")) {
        // The entry is only ever filled while pending; one left without its
        // URL starts afresh.
        if (m_pending) {
            m_warnings.addLazy([&] { return QStringLiteral("EXTINF without URL at line %1").arg(m_lineNumber); });
            *m_entry = Entry();
        } else {
            m_entry = &m_result.entries.emplaceBack();
            // Room for the next entry is taken ahead as well.
            const Entry *const list = m_result.entries.constData();
            const Entry *const room = list + m_result.entries.capacity();
            m_listPagesAhead.before(list, m_entry + 1 < room ? m_entry + 2 : room, room);
        }
        m_texts.clear();
        readExtinf(line, *m_entry, m_shared, m_texts, m_attributes);
        if (!m_linesStay)
            m_texts.keep();
        m_pending = true;
    } else if (startsWithAscii(line, u"#EXTGRP:")) {
        if (m_pending)
            m_entry->editDetails().extGrp = m_shared.text(trimmedView(line.mid(8)));
    } else if (startsWithAscii(line, u"#EXTVLCOPT:")) {
        if (m_pending)
            applyVlcOption(line.sliced(11));
    } else if (startsWithAscii(line, u"#KODIPROP:")) {
        QStringView key;
        QStringView value;
        if (m_pending && splitOption(line.mid(10), &key, &value))
            m_entry->editDetails().kodiProps.insert(key.toString(), value.toString());
    }
    // Other comments and directives are not used.
}

void LineParser::applyVlcOption(QStringView option)
{
    for (const DecodedOption &known : m_vlcOptions) {
        if (!known.part.isNull() && option == known.part) {
            setHttpOption(*m_entry, known.key, known.value);
            return;
        }
    }
    QStringView key;
    QStringView value;
    if (!splitOption(option, &key, &value))
        return;
    DecodedOption &kept = m_vlcOptions[m_nextVlcOption];
    m_nextVlcOption = (m_nextVlcOption + 1) % m_vlcOptions.size();
    kept = {option.toString(), key.toString().toLower(), value.toString()};
    setHttpOption(*m_entry, kept.key, kept.value);
}

void LineParser::reserve(qsizetype entries)
{
    m_result.entries.reserve(entries);
}

Playlist LineParser::finish()
{
    m_result.endsInsideEntry = m_pending || m_lastLineOpensEntry;
    // An entry still waiting for its URL is none.
    if (m_pending)
        m_result.entries.removeLast();
    if (m_take) {
        handOver();
        m_result.entries = QList<Entry>();
        // A parse cut short by its receiver has no verdict to give.
        if (m_stopped)
            return std::move(m_result);
    }
    if (m_pending)
        m_warnings.add(QStringLiteral("Dangling #EXTINF with no URL at end of file"));
    if (!m_headerSeen && m_result.entries.isEmpty() && m_handedOut == 0) {
        m_result.ok = false;
        m_result.error = QCoreApplication::translate("playlist", "Not a valid M3U playlist (no #EXTM3U or entries)");
    }
    // A text of "#EXTINF:" lines without URLs would otherwise keep the room
    // reserved for them.
    if (m_result.entries.size() < m_result.entries.capacity() / 2)
        m_result.entries.squeeze();
    return std::move(m_result);
}

// The lines of a text as a text stream's readLine gives them: each ends at a
// line feed, and a last line only when it holds something. The stream would
// also drop a carriage return before a line feed (or at the end), which the
// parser trims off every line anyway. Read in place, without copying each
// line out of the text.
void feedText(LineParser &parser, QStringView text)
{
    parser.setNulFree(indexOfChar(text, u'\0') < 0);
    qsizetype from = 0;
    while (from < text.size() && !parser.stopped()) {
        qsizetype end = indexOfChar(text, u'\n', from);
        if (end < 0) {
            parser.addUnendedLine(text.sliced(from));
            break;
        }
        parser.addLine(text.sliced(from, end - from));
        from = end + 1;
    }
}

Playlist parseText(QStringView text)
{
    LineParser parser(true);
    parser.reserve(maxEntries(text));
    feedText(parser, text);
    return parser.finish();
}

} // namespace playlist::detail
