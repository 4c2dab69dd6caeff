#pragma once

// The options that travel with an entry's URL ("|key=value&..." after it) and
// in "#EXTVLCOPT:" lines, set on the entry's HTTP fields. Percent-decoding
// is skipped for plain ASCII values, and an option equal to the one read
// last takes its decoded value again, as a playlist's URLs mostly repeat
// their options.

#include <QString>
#include <QStringView>

#include "playlist/entry.h"

namespace playlist::detail {

// Splits "key=value" after a directive's prefix; the key must not start at 0.
bool splitOption(QStringView rest, QStringView *key, QStringView *value);

// An option whose key is lower-cased already.
void setHttpOption(Entry &entry, const QString &key, const QString &value);

// The option of a URL line read last, kept for the next line that carries the
// same one: the options of a playlist's URLs mostly repeat, and decoding one
// takes more than the rest of its line.
struct DecodedOption {
    QString part; // "key=value" as written
    QString key;  // lower-cased
    QString value;
};

// Applies the options after the first "|" of a URL line to the entry and
// answers the URL before it (the whole line when there is none).
QStringView applyUrlOptions(QStringView line, Entry &entry, DecodedOption *last = nullptr);

} // namespace playlist::detail
