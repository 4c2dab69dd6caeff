#pragma once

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

    static Playlist fromText(const QString &text);
    // Bytes as downloaded, decoded as fromFile decodes a file: by its
    // byte-order mark, else as UTF-8.
    static Playlist fromBytes(const QByteArray &bytes);
    // The same for bytes handed over: the parse lets go of what it has read
    // as it goes, so that a large body does not stay beside its entries.
    static Playlist fromBytes(QByteArray &&bytes);
    static Playlist fromFile(const QString &path);
};

Playlist parseLines(QTextStream &in);
QHash<QString, QString> parseAttributes(QStringView text);
QString splitUrlOptions(const QString &line, Entry &entry);
void applyHttpOption(Entry &entry, QString key, const QString &value);

} // namespace playlist
