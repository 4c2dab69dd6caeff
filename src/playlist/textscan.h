#pragma once

// Character scanning of the parser: key characters, trimming, searches for one
// character, ASCII checks, ASCII case folding and a quick text hash. They run
// for every character of every line, so they stay in this header, inline in
// the loops that call them; the searches and checks read eight characters at
// a time with SSE2 where the machine has it, and call no library function
// whose set-up would cost more than the short texts they read.

#include <array>
#include <cstring>

#include <QLatin1StringView>
#include <QStringView>
#include <QtAlgorithms>
#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace playlist::detail {

// ASCII characters of an attribute key, looked up: the test runs for every
// character of every "#EXTINF:" line.
inline constexpr auto kAsciiKeyChars = [] {
    std::array<bool, 0x80> keyChars{};
    for (char16_t u = 0; u < 0x80; ++u) {
        keyChars[u] = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
                      || u == u'.' || u == u'_';
    }
    return keyChars;
}();

Q_NEVER_INLINE inline bool isOtherKeyChar(QChar c)
{
    return c.isLetterOrNumber();
}

inline bool isKeyChar(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x80 ? kAsciiKeyChars[u] : isOtherKeyChar(c);
}

// The end of the run of ASCII key characters that starts at `p`; eight
// characters at a time where there are as many left.
inline qsizetype asciiKeyEnd(QStringView text, qsizetype p)
{
    const char16_t *const d = text.utf16();
    const qsizetype len = text.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; len - p >= 8; p += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + p));
        // In unsigned 16 bits, x - low <= span tells low <= x <= low + span.
        const auto within = [&](__m128i x, char16_t low, char16_t span) {
            return _mm_cmpeq_epi16(
                _mm_subs_epu16(_mm_sub_epi16(x, _mm_set1_epi16(short(low))), _mm_set1_epi16(short(span))), zero);
        };
        const __m128i letters = within(_mm_or_si128(chars, _mm_set1_epi16(0x20)), u'a', 25);
        const __m128i digits = within(chars, u'0', 9);
        const __m128i marks = _mm_or_si128(
            _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'-')),
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(u'.')), _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'_'))));
        const uint keyChars = uint(_mm_movemask_epi8(_mm_or_si128(letters, _mm_or_si128(digits, marks))));
        if (keyChars != 0xFFFF)
            return p + qCountTrailingZeroBits(~keyChars) / 2;
    }
#endif
    while (p < len && d[p] < 0x80 && kAsciiKeyChars[d[p]])
        ++p;
    return p;
}

// The text without white space at either end, as QStringView::trimmed gives
// it; most texts have none, which is told here without calling the library.
inline QStringView trimmedView(QStringView text)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    while (begin < end && QChar::isSpace(char32_t(*begin)))
        ++begin;
    while (end > begin && QChar::isSpace(char32_t(end[-1])))
        --end;
    return QStringView(begin, end);
}

// Whether a text starts with an ASCII prefix, compared in place.
template <qsizetype N>
inline bool startsWithAscii(QStringView text, const char16_t (&prefix)[N])
{
    constexpr qsizetype size = N - 1;
    return text.size() >= size && std::memcmp(text.utf16(), prefix, size * sizeof(char16_t)) == 0;
}

// The first `c` at or after `from`, -1 when there is none. The library's
// search reads many characters at a time; called directly, it spares each
// call the general string search's set-up, which costs as much as reading a
// whole line.
inline qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const char16_t *found = QtPrivate::qustrchr(text.sliced(from), c);
    return found == text.utf16() + text.size() ? -1 : found - text.utf16();
}

// The same for a short stretch such as a quoted value, where the library's
// search costs more to call than to run: eight characters at a time in place.
inline qsizetype indexOfCharNear(QStringView text, char16_t c, qsizetype from)
{
    const char16_t *const data = text.utf16();
    const char16_t *p = data + from;
    const char16_t *const end = data + text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(c));
    for (; end - p >= 8; p += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(chars, wanted));
        if (hits != 0)
            return p - data + (qCountTrailingZeroBits(uint(hits)) >> 1);
    }
#endif
    for (; p < end; ++p) {
        if (*p == c)
            return p - data;
    }
    return -1;
}

// Eight characters at a time where there are as many, in place: the
// library's check costs more to call than most texts here take to read.
inline bool isAscii(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
#if defined(__SSE2__)
    __m128i seen = _mm_setzero_si128();
    for (; end - p >= 8; p += 8)
        seen = _mm_or_si128(seen, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(seen, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128()))
        != 0xFFFF) {
        return false;
    }
#endif
    for (; p < end; ++p) {
        if (*p >= 0x80)
            return false;
    }
    return true;
}

inline char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// ASCII text equal to a lower-case name once A-Z are lowered.
inline bool equalsFolded(QStringView text, QLatin1StringView lowerName)
{
    if (text.size() != lowerName.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text.at(i).unicode()) != char16_t(uchar(lowerName.at(i).toLatin1())))
            return false;
    }
    return true;
}

// The same against a lower-cased text.
inline bool equalsFolded(QStringView text, QStringView lower)
{
    if (text.size() != lower.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (asciiLower(text.at(i).unicode()) != lower.at(i).unicode())
            return false;
    }
    return true;
}

// A hash of a text, eight bytes at a time in place. It only finds texts met
// before in one parse, where the library's hash, made to stand up to chosen
// keys, costs more than the rest of the lookup.
inline size_t textHash(QStringView text, size_t seed = 0)
{
    quint64 hash = quint64(seed) ^ (quint64(text.size()) * 0x9E3779B97F4A7C15ull);
    const char16_t *p = text.utf16();
    qsizetype left = text.size();
    for (; left >= 4; left -= 4, p += 4) {
        quint64 word;
        std::memcpy(&word, p, sizeof(word));
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    quint64 word = 0;
    if (left > 0)
        std::memcpy(&word, p, size_t(left) * sizeof(char16_t));
    hash = (hash ^ word) * 0xC4CEB9FE1A85EC53ull;
    return size_t(hash ^ (hash >> 29));
}

// Whether a text starts with a lower-case ASCII word once A-Z are lowered.
inline bool startsWithFolded(QStringView text, QLatin1StringView word)
{
    return text.size() >= word.size() && equalsFolded(text.first(word.size()), word);
}

inline bool endsWithFolded(QStringView text, QLatin1StringView word)
{
    return text.size() >= word.size() && equalsFolded(text.last(word.size()), word);
}

} // namespace playlist::detail
