#pragma once

// The M3U grammar: the parser takes a playlist's lines one at a time, reads
// the header, "#EXTINF:" lines and the option directives, and builds each
// entry in place at the end of its list, its texts waiting for the URL line
// to go into a shared block with it in one copy. The feeders hand it the
// lines of a text read in place, without a copy of each line.

#include <array>
#include <cstddef>

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include "playlist/attributes.h"
#include "playlist/entrytexts.h"
#include "playlist/kindguess.h"
#include "playlist/playlist.h"
#include "playlist/textscan.h"
#include "playlist/urloptions.h"

namespace playlist::detail {

// Collects warnings up to the cap and counts the rest.
class Warnings {
public:
    explicit Warnings(Playlist &playlist)
        : m_playlist(playlist)
    {
    }

    void add(const QString &text)
    {
        if (m_playlist.warnings.size() < Playlist::kMaxWarnings)
            m_playlist.warnings.append(text);
        else
            ++m_playlist.omittedWarnings;
    }

    template <typename Make>
    void addLazy(Make make)
    {
        // Skips building the text once the cap is reached.
        if (m_playlist.warnings.size() < Playlist::kMaxWarnings)
            m_playlist.warnings.append(make());
        else
            ++m_playlist.omittedWarnings;
    }

private:
    Playlist &m_playlist;
};

// The attribute lists of one line, kept for the next.
struct LineAttributes {
    Attributes all;
    Attributes extras;
};

// Builds a playlist from its lines, given one at a time as a line reader
// returns them (without their line feed).
class LineParser {
public:
    // Lines that stay in memory until the parse ends (a whole text) or until
    // linesGo() (a decoded stretch of one) let an entry's texts wait for its
    // URL and go into one block with it, in one copy.
    explicit LineParser(bool linesStay = false)
        : m_linesStay(linesStay)
    {
    }

    // Entries go to `take`, `size` at a time, instead of into the playlist.
    LineParser(bool linesStay, const EntryBatches::Sink &take, qsizetype size)
        : m_texts(kBatchBlockChars)
        , m_linesStay(linesStay)
        , m_take(&take)
        , m_batchSize(std::max<qsizetype>(size, 1))
    {
        m_result.entries.reserve(m_batchSize);
    }

    void reserve(qsizetype entries);
    // The lines given so far are about to go: the texts of the pending entry
    // are kept aside. Only needed where the lines stay.
    void linesGo() { m_texts.keep(); }
    // Lines up to the next call hold no NUL character: they need not be
    // looked through for one each.
    void setNulFree(bool nulFree) { m_nulFree = nulFree; }
    void addLine(QStringView line);
    // The text's last line, with no line feed after it.
    void addUnendedLine(QStringView line)
    {
        const bool pending = m_pending;
        const bool earlierWhole = m_addresses == 0 || m_firstAddressWhole;
        addLine(line);
        m_result.endsMidLine = !trimmedView(line).isEmpty();
        // A pending entry that took this line took it as its address.
        if (pending && !m_pending) {
            m_result.unendedAddress = trimmedView(line).toString();
            m_result.earlierAddressesWhole = earlierWhole;
        }
    }
    Playlist finish();
    // The receiver of the batches declined one: the rest is not read.
    bool stopped() const { return m_stopped; }
    qsizetype handedOut() const { return m_handedOut; }

private:
    static constexpr qsizetype kBatchBlockChars = 64 << 10;

    void handOver();
    void applyVlcOption(QStringView option);

    Playlist m_result;
    Warnings m_warnings{m_result};
    qint64 m_lineNumber = 0;
    bool m_headerSeen = false;
    bool m_pending = false;
    // The last line that held anything is the start of an "#EXTINF:" marker,
    // which only a text cut off right there ends with.
    bool m_lastLineOpensEntry = false;
    // Addresses taken so far, and whether the first was a whole one (a scheme,
    // "://" and a host): what the list's addresses look like.
    qint64 m_addresses = 0;
    bool m_firstAddressWhole = false;
    // The pending entry, built in place at the end of the list: an entry
    // built beside it and moved in costs as much again as filling it.
    Entry *m_entry = nullptr;
    RepeatedValues m_shared;
    RadioGroups m_radioGroups;
    LineAttributes m_attributes;
    PagesAhead m_listPagesAhead;
    LineTexts m_texts;
    DecodedOption m_lastOption;
    // The "#EXTVLCOPT:" options read last: an entry mostly repeats the
    // options of the entry before, a few lines of them.
    std::array<DecodedOption, 4> m_vlcOptions;
    size_t m_nextVlcOption = 0;
    bool m_linesStay = false;
    bool m_nulFree = false;
    // Lines read without their NUL characters; the entry's texts may point
    // into them until its URL line has been stored.
    QList<QString> m_cleanedLines;
    const EntryBatches::Sink *m_take = nullptr;
    qsizetype m_batchSize = 0;
    qsizetype m_handedOut = 0;
    bool m_stopped = false;
};

// The lines of a text as a text stream's readLine gives them, read in place.
void feedText(LineParser &parser, QStringView text);
Playlist parseText(QStringView text);

} // namespace playlist::detail
