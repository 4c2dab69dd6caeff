#pragma once

// The attribute reader of "#EXTINF:" and "#EXTM3U" lines: key="value" pairs
// read in place as views into the line, the comma that ends the attributes,
// and the duration before them. An entry's head is read in a single pass
// (readHead) that skips runs of ASCII key characters eight at a time; the
// general reader (forEachAttribute) takes the heads that pass cannot.

#include <vector>

#include <QStringView>
#include <QtGlobal>

#include "playlist/textscan.h"

namespace playlist::detail {

// One attribute of an "#EXTINF:" line as written in the line.
struct Attribute {
    QStringView key;
    QStringView value;
    bool keyIsAscii = false;
};
// Attributes in the order written; the lists of one line are kept from line to
// line, so that their room is taken once.
using Attributes = std::vector<Attribute>;

// Calls fn(key as written, value) for each attribute, in text order, so that
// a later equal key wins wherever the pairs end up. Keys are lower-cased by
// the caller.
template <typename Fn>
void forEachAttribute(QStringView text, Fn fn)
{
    const qsizetype len = text.size();
    qsizetype p = 0;
    while (true) {
        while (p < len && text.at(p).isSpace())
            ++p;
        if (p >= len)
            break;

        const qsizetype keyStart = p;
        while (p < len && isKeyChar(text.at(p)))
            ++p;
        if (p == keyStart) {
            ++p;
            continue;
        }
        if (p >= len || text.at(p) != u'=')
            continue; // a key without a directly following "=" carries nothing

        const QStringView key = text.mid(keyStart, p - keyStart);
        ++p;
        QStringView value;
        if (p < len && text.at(p) == u'"') {
            ++p;
            const qsizetype close = indexOfCharNear(text, u'"', p);
            if (close < 0) {
                value = text.mid(p);
                p = len;
            } else {
                value = text.mid(p, close - p);
                p = close + 1;
            }
        } else {
            const qsizetype valueStart = p;
            while (p < len && !text.at(p).isSpace())
                ++p;
            value = text.mid(valueStart, p - valueStart);
        }
        fn(key, value);
    }
}

double readDuration(QStringView token);
qsizetype firstCommaOutsideQuotes(QStringView text);
bool readHead(QStringView rest, qsizetype *comma, QStringView *token, Attributes *attributes);

} // namespace playlist::detail
