#include "playlist/attributes.h"

#include <QHash>
#include <QString>

#include "playlist/playlist.h"

namespace playlist {

namespace detail {

// The number after "#EXTINF:", -1 when it is none. Nearly every playlist
// writes a small whole number ("-1", "0"), read here without the general
// number parser; the value is the same as toDouble gives.
double readDuration(QStringView token)
{
    const bool negative = token.startsWith(u'-');
    const QStringView digits = negative ? token.mid(1) : token;
    if (!digits.isEmpty() && digits.size() <= 9) {
        int value = 0;
        bool allDigits = true;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9') {
                allDigits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (allDigits)
            return negative ? -double(value) : double(value);
    }
    bool ok = false;
    const double duration = token.isEmpty() ? 0.0 : token.toDouble(&ok);
    return ok ? duration : -1.0;
}

// The comma that ends the attributes of an "#EXTINF:" line: the first one
// outside a quoted value, -1 when there is none; an unclosed quoted value
// encloses the rest. A quote opens a quoted stretch only where a value or a
// word begins: inside an unquoted value (tvg-id=abc") it is an ordinary
// character, as the attribute reader takes it, and cannot swallow the
// entry's name. An unquoted value ends at white space or at this comma.
qsizetype firstCommaOutsideQuotes(QStringView text)
{
    const qsizetype len = text.size();
    qsizetype p = 0;
    while (p < len) {
        const QChar c = text.at(p);
        if (c == u',')
            return p;
        if (c == u'"') {
            const qsizetype close = indexOfChar(text, u'"', p + 1);
            if (close < 0)
                return -1;
            p = close + 1;
        } else if (isKeyChar(c)) {
            while (p < len && isKeyChar(text.at(p)))
                ++p;
            if (p + 1 < len && text.at(p) == u'=' && text.at(p + 1) != u'"') {
                ++p;
                while (p < len && text.at(p) != u',' && !text.at(p).isSpace())
                    ++p;
            }
        } else {
            ++p;
        }
    }
    return -1;
}

// The head of an "#EXTINF:" line read as the comma search and the attribute
// reader read it one after the other, in a single pass: the comma that ends
// the head (-1 when there is none), the duration token and the attributes
// before that comma. Both readers agree on every head whose quotes all open a
// value right after "=": the comma search takes a quote anywhere else as the
// start of a quoted stretch, the attribute reader as a character to skip.
// Answers false at such a quote, and the line takes the two readers.
bool readHead(QStringView rest, qsizetype *comma, QStringView *token, Attributes *attributes)
{
    const qsizetype len = rest.size();
    qsizetype p = 0;
    while (p < len && rest.at(p).isSpace())
        ++p;
    const qsizetype tokenStart = p;
    while (p < len && !rest.at(p).isSpace() && rest.at(p) != u',') {
        if (rest.at(p) == u'"')
            return false;
        ++p;
    }
    *token = rest.sliced(tokenStart, p - tokenStart);
    while (true) {
        while (p < len && rest.at(p).isSpace())
            ++p;
        if (p >= len) {
            *comma = -1;
            return true;
        }
        const QChar c = rest.at(p);
        if (c == u',') {
            *comma = p;
            return true;
        }
        if (c == u'"')
            return false;
        const qsizetype keyStart = p;
        p = asciiKeyEnd(rest, p);
        // A key goes on past ASCII only with a letter or number.
        const bool keyIsAscii = p >= len || rest.at(p).unicode() < 0x80 || !isOtherKeyChar(rest.at(p));
        if (!keyIsAscii) {
            while (p < len && isKeyChar(rest.at(p)))
                ++p;
        }
        if (p == keyStart) {
            ++p;
            continue;
        }
        if (p >= len || rest.at(p) != u'=')
            continue; // a key without a directly following "=" carries nothing
        const QStringView key = rest.sliced(keyStart, p - keyStart);
        ++p;
        if (p < len && rest.at(p) == u'"') {
            const qsizetype close = indexOfCharNear(rest, u'"', p + 1);
            if (close < 0) {
                // An unclosed value takes the rest, and no comma ends the head.
                attributes->push_back({key, rest.sliced(p + 1), keyIsAscii});
                *comma = -1;
                return true;
            }
            attributes->push_back({key, rest.sliced(p + 1, close - p - 1), keyIsAscii});
            p = close + 1;
        } else {
            const qsizetype valueStart = p;
            while (p < len && !rest.at(p).isSpace() && rest.at(p) != u',')
                ++p;
            attributes->push_back({key, rest.sliced(valueStart, p - valueStart), keyIsAscii});
        }
    }
}

} // namespace detail

QHash<QString, QString> parseAttributes(QStringView text)
{
    QHash<QString, QString> result;
    detail::forEachAttribute(
        text, [&](QStringView key, QStringView value) { result.insert(key.toString().toLower(), value.toString()); });
    return result;
}

} // namespace playlist
