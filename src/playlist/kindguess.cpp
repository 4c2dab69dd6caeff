#include "playlist/kindguess.h"

#include <optional>

#include <QRegularExpression>
#include <QtAlgorithms>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "playlist/textscan.h"

namespace playlist::detail {

namespace {

using namespace Qt::StringLiterals;

const QRegularExpression &seriesPattern()
{
    // Compiled eagerly so that the shared instance is only ever read afterwards.
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("\\bS(\\d{1,3})\\s*E(\\d{1,3})\\b"),
                              QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

// The character classes of the series pattern as the expression engine reads
// them without Unicode properties: ASCII only.
bool isPatternWordChar(char16_t c)
{
    return c < 0x80 && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_');
}

bool isPatternSpace(char16_t c)
{
    return (c >= u'\t' && c <= u'\r') || c == u' ';
}

// Reads one to three digits at p; nothing when there are none or more.
std::optional<int> readMarkNumber(QStringView text, qsizetype &p)
{
    int value = 0;
    int digits = 0;
    while (p < text.size() && digits < 4 && text.at(p) >= u'0' && text.at(p) <= u'9') {
        value = value * 10 + (text.at(p).unicode() - u'0');
        ++digits;
        ++p;
    }
    if (digits == 0 || digits > 3)
        return std::nullopt;
    return value;
}

struct SeriesMark {
    int season = 0;
    int episode = 0;
};

// The first match of the series pattern "\bS(\d{1,3})\s*E(\d{1,3})\b" (without
// case) in a name, read character by character: matching the expression
// costs more than the rest of an entry. The engine's classes are ASCII, and
// without case its S also matches the long s (U+017F), which is no word
// character, so the word boundary before it needs a word character before.
// Names with surrogates, which the engine reads as pairs, go to the
// expression itself.
std::optional<SeriesMark> findSeriesMark(const QString &name)
{
    const QStringView text(name);
    std::optional<SeriesMark> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
#if defined(__SSE2__)
        // Most characters are neither an S (of either case, or long) nor a
        // surrogate: eight at a time are passed over while none of them is.
        // For ASCII, c | 0x20 is 's' for an S alone; beyond ASCII for none.
        while (text.size() - i >= 8) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.utf16() + i));
            const __m128i esses =
                _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(chars, _mm_set1_epi16(0x20)), _mm_set1_epi16(u's')),
                             _mm_cmpeq_epi16(chars, _mm_set1_epi16(short(u'\u017F'))));
            const __m128i surrogates =
                _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(short(0xF800))), _mm_set1_epi16(short(0xD800)));
            const uint look = uint(_mm_movemask_epi8(_mm_or_si128(esses, surrogates)));
            if (look != 0) {
                i += qCountTrailingZeroBits(look) / 2;
                break;
            }
            i += 8;
        }
        if (i >= text.size())
            break;
#endif
        const char16_t c = text.at(i).unicode();
        // One look at each character: most are neither an S nor a surrogate.
        if (c < 0x80) {
            if ((c | 0x20) != u's' || found)
                continue;
        } else if (QChar::isSurrogate(c)) {
            const QRegularExpressionMatch match = seriesPattern().match(name);
            if (!match.hasMatch())
                return std::nullopt;
            return SeriesMark{match.capturedView(1).toInt(), match.capturedView(2).toInt()};
        } else if (c != u'\u017F' || found) {
            continue;
        }
        const bool wordBefore = i > 0 && isPatternWordChar(text.at(i - 1).unicode());
        if (wordBefore != (c == u'\u017F'))
            continue;
        qsizetype p = i + 1;
        const std::optional<int> season = readMarkNumber(text, p);
        if (!season)
            continue;
        while (p < text.size() && isPatternSpace(text.at(p).unicode()))
            ++p;
        if (p >= text.size() || (text.at(p) != u'E' && text.at(p) != u'e'))
            continue;
        ++p;
        const std::optional<int> episode = readMarkNumber(text, p);
        if (!episode || (p < text.size() && isPatternWordChar(text.at(p).unicode())))
            continue;
        // The rest is still looked through for surrogates.
        found = SeriesMark{*season, *episode};
    }
    return found;
}

// A text as its lower-cased copy reads, compared against lower-case ASCII
// words. ASCII text is compared in place with A-Z folded, which answers the
// same as comparing its QString::toLower copy without making one; other text
// goes through toLower, whose mappings reach beyond single characters.
class LowerCased {
public:
    explicit LowerCased(const QString &text)
        : m_ascii(isAscii(text))
    {
        if (m_ascii) {
            m_view = text;
        } else {
            m_other = text.toLower();
            m_view = m_other;
        }
    }

    bool contains(QLatin1StringView word) const
    {
        if (!m_ascii)
            return m_view.contains(word);
        const char16_t first = char16_t(uchar(word.front().toLatin1()));
        for (qsizetype i = 0; i + word.size() <= m_view.size(); ++i) {
            if (asciiLower(m_view.at(i).unicode()) == first && equalsFolded(m_view.sliced(i, word.size()), word))
                return true;
        }
        return false;
    }

    bool endsWith(QLatin1StringView word) const
    {
        if (!m_ascii)
            return m_view.endsWith(word);
        return m_view.size() >= word.size() && equalsFolded(m_view.last(word.size()), word);
    }

private:
    bool m_ascii = true;
    QString m_other;
    QStringView m_view;
};

// radio="true", which some playlists write on their radio stations.
bool markedAsRadio(const Entry &entry)
{
    const auto radio = entry.extras.constFind(QStringLiteral("radio"));
    return radio != entry.extras.constEnd() && radio->compare("true"_L1, Qt::CaseInsensitive) == 0;
}

// Whether the lower-cased copy of a group contains "radio" or "radyo", told
// in place while the group is ASCII, both words in one look: a match in an
// ASCII start holds for the whole copy, as lower-casing maps those characters
// alone. Nothing when a character beyond ASCII comes first.
std::optional<bool> namesRadioInAscii(QStringView group)
{
    const char16_t *const d = group.utf16();
    const qsizetype size = group.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = d[i];
        if (c >= 0x80)
            return std::nullopt;
        // For ASCII, c | 0x20 is a letter's lower case and no other
        // character's; beyond ASCII it is no ASCII letter.
        if ((c | 0x20) == u'r' && size - i >= 5 && (d[i + 1] | 0x20) == u'a' && (d[i + 2] | 0x20) == u'd'
            && ((d[i + 3] | 0x20) == u'i' || (d[i + 3] | 0x20) == u'y') && (d[i + 4] | 0x20) == u'o') {
            return true;
        }
    }
    return false;
}

} // namespace

bool RadioGroups::namesRadio(const QString &group)
{
    if (const std::optional<bool> inAscii = namesRadioInAscii(group))
        return *inAscii;
    const size_t hash = textHash(group);
    const auto known = m_verdicts.constFind(hash);
    if (known != m_verdicts.constEnd() && known->first == group)
        return known->second;
    const QString lower = group.toLower();
    const bool radio = lower.contains("radio"_L1) || lower.contains("radyo"_L1);
    if (known == m_verdicts.constEnd() && m_verdicts.size() < kMaxVerdicts)
        m_verdicts.insert(hash, {group, radio});
    return radio;
}

namespace {

// The kind the URL tells, by the last four rules of the guess. An ASCII URL
// is read in place, and the words of its path are looked for in one pass;
// other URLs go through their lower-cased copy.
Entry::Kind kindOfUrl(const QString &url)
{
    if (!isAscii(url)) {
        const LowerCased lower(url);
        if (lower.endsWith(".m3u8"_L1) || lower.endsWith(".ts"_L1) || lower.contains("mpegts"_L1)
            || lower.contains("/live/"_L1)) {
            return Entry::Kind::Live;
        }
        if (lower.endsWith(".mp4"_L1) || lower.endsWith(".mkv"_L1) || lower.endsWith(".avi"_L1)
            || lower.contains("/movie/"_L1)) {
            return Entry::Kind::Movie;
        }
        return lower.contains("/series/"_L1) ? Entry::Kind::Series : Entry::Kind::Live;
    }
    const QStringView text(url);
    if (endsWithFolded(text, ".m3u8"_L1) || endsWithFolded(text, ".ts"_L1))
        return Entry::Kind::Live;
    bool live = false;
    bool movie = false;
    bool series = false;
    const char16_t *const d = text.utf16();
    for (qsizetype i = 0; i < text.size() && !live; ++i) {
        if (d[i] == u'/') {
            const QStringView after = text.sliced(i + 1);
            live = startsWithFolded(after, "live/"_L1);
            movie = movie || startsWithFolded(after, "movie/"_L1);
            series = series || startsWithFolded(after, "series/"_L1);
        } else if ((d[i] | 0x20) == u'm') {
            live = startsWithFolded(text.sliced(i + 1), "pegts"_L1);
        }
    }
    if (live)
        return Entry::Kind::Live;
    if (endsWithFolded(text, ".mp4"_L1) || endsWithFolded(text, ".mkv"_L1) || endsWithFolded(text, ".avi"_L1)
        || movie) {
        return Entry::Kind::Movie;
    }
    return series ? Entry::Kind::Series : Entry::Kind::Live;
}

} // namespace

void guessKind(Entry &entry, RadioGroups &radioGroups)
{
    if (radioGroups.namesRadio(entry.groupTitle) || markedAsRadio(entry)) {
        entry.kind = Entry::Kind::Radio;
        return;
    }
    if (const std::optional<SeriesMark> mark = findSeriesMark(entry.name())) {
        entry.kind = Entry::Kind::Series;
        entry.seasonNumber = mark->season;
        entry.episodeNumber = mark->episode;
        return;
    }
    entry.kind = kindOfUrl(entry.url());
}

} // namespace playlist::detail
