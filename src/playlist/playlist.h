#pragma once

#include <functional>
#include <utility>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "playlist/entry.h"

class QTextStream;

namespace playlist {

// A parsed M3U/M3U8 playlist. Parsing never throws and never stops at a bad
// line: irregular lines become warnings, and only input that is no playlist at
// all (or a file that cannot be opened) clears `ok`.
struct Playlist {
    // Only the first kMaxWarnings warnings are kept; the rest are counted in
    // omittedWarnings, so a huge non-playlist body cannot multiply its size in
    // warning texts.
    static constexpr int kMaxWarnings = 1000;

    QHash<QString, QString> headerAttributes;
    QList<Entry> entries;
    bool ok = true;
    QString error;
    QStringList warnings;
    int omittedWarnings = 0;
    // The text ends inside an entry: an "#EXTINF:" line, with or without the
    // option lines after it, still waiting for its URL, or the first letters of
    // such a line. A download that stops there was cut short; the entries before
    // it are parsed all the same, and whether to use them is the caller's call.
    bool endsInsideEntry = false;
    // The last line that held anything has no line feed after it. A whole text
    // may end so; a download cut inside a line (a URL's among them) always does.
    bool endsMidLine = false;
    // That last line, when it gave the last entry its address: the line as
    // written (trimmed, its options included). A download cut inside it ends
    // with a part of it, which may still look like an address.
    QString unendedAddress;
    // The list's first address, when it came before unendedAddress, was a whole
    // one (or there was none before it).
    bool earlierAddressesWhole = true;

    // Whether an address line (trimmed, its options after a '|' included) holds
    // a scheme, "://" and a host.
    static bool isWholeAddress(QStringView line);
    // Whether an address line may be what a cut left of a whole address: the
    // beginning of one that stops before its host has ended. A line that holds
    // more than such a beginning ("udp://@:1234", whose empty host the port
    // ends; "live/5.ts", which no scheme starts) is an address as it stands.
    static bool mayBeCutAddress(QStringView line);
    // unendedAddress may be a cut of a whole address where the list's addresses
    // are whole ones. Only a text cut off inside its last address ends so; a
    // list of relative addresses may end on one whole.
    bool endsInPartialAddress() const;

    static Playlist fromText(const QString &text);
    // Bytes as downloaded, decoded as fromFile decodes a file: by its
    // byte-order mark, else as UTF-8.
    static Playlist fromBytes(const QByteArray &bytes);
    // The same for bytes handed over: the parse lets go of what it has read
    // as it goes, so that a large body does not stay beside its entries.
    static Playlist fromBytes(QByteArray &&bytes);
    static Playlist fromFile(const QString &path);
};

// A downloaded playlist kept as the bytes it came in. Reading it once tells
// whether it is a playlist and how many entries it has; its entries are read
// again, a batch at a time, where they are needed, so that the whole list of
// them never stands in memory beside its text.
class EntryBatches {
public:
    // Takes one batch; answering false stops the reading.
    using Sink = std::function<bool(QList<Entry> &&batch)>;

    EntryBatches() = default;

    // Parses the bytes as Playlist::fromBytes does and logs as it does. The
    // playlist comes without its entries; the batches read them. `seen`, when
    // set, is shown each batch of this first reading before it goes.
    static std::pair<Playlist, EntryBatches> read(QByteArray bytes, const Sink &seen = {});

    // The number of entries.
    qsizetype size() const { return m_entries; }

    // Hands the entries over in playlist order, at most `batchSize` at a
    // time; false when `take` stopped the reading.
    bool forEach(qsizetype batchSize, const Sink &take) const;
    // The same for the last reading: the bytes go as they are read, and
    // nothing is left to read afterwards.
    bool takeEach(qsizetype batchSize, const Sink &take);

private:
    // UTF-8 bytes as they came; a text in another encoding is kept decoded.
    QByteArray m_utf8;
    QString m_text;
    qsizetype m_entries = 0;
};

Playlist parseLines(QTextStream &in);
QHash<QString, QString> parseAttributes(QStringView text);
QString splitUrlOptions(const QString &line, Entry &entry);
void applyHttpOption(Entry &entry, QString key, const QString &value);

} // namespace playlist
