#include "playlist/playlist.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <QtGlobal>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTextStream>
#include <QUrl>
#include <QVarLengthArray>

#include "logger/logger.h"

namespace playlist {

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

// ASCII characters of an attribute key, looked up: the test runs for every
// character of every "#EXTINF:" line.
constexpr auto kAsciiKeyChars = [] {
    std::array<bool, 0x80> keyChars{};
    for (char16_t u = 0; u < 0x80; ++u) {
        keyChars[u] = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
                      || u == u'.' || u == u'_';
    }
    return keyChars;
}();

Q_NEVER_INLINE bool isOtherKeyChar(QChar c)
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
qsizetype asciiKeyEnd(QStringView text, qsizetype p)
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
qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from = 0)
{
    if (from >= text.size())
        return -1;
    const char16_t *found = QtPrivate::qustrchr(text.sliced(from), c);
    return found == text.utf16() + text.size() ? -1 : found - text.utf16();
}

// The same for a short stretch such as a quoted value, where the library's
// search costs more to call than to run: eight characters at a time in place.
qsizetype indexOfCharNear(QStringView text, char16_t c, qsizetype from)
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

// Eight characters at a time where there are as many, in place: the
// library's check costs more to call than most texts here take to read.
bool isAscii(QStringView text)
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

char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// ASCII text equal to a lower-case name once A-Z are lowered.
bool equalsFolded(QStringView text, QLatin1StringView lowerName)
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
bool equalsFolded(QStringView text, QStringView lower)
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
size_t textHash(QStringView text, size_t seed = 0)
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

// Texts that repeat across a playlist (its groups, its languages) are held
// once: a text equal to one met before shares that copy instead of holding
// its own. Found by content, without building the text first.
class SharedTexts {
public:
    QString text(QStringView view)
    {
        if (view.isEmpty())
            return view.toString();
        const size_t hash = textHash(view);
        const auto known = m_texts.constFind(hash);
        if (known != m_texts.constEnd() && *known == view)
            return *known;
        QString made = view.toString();
        if (known == m_texts.constEnd() && m_texts.size() < kMaxTexts)
            m_texts.insert(hash, made);
        return made;
    }

private:
    // Enough for the groups of a large playlist, while a field whose values
    // never repeat costs no more than this.
    static constexpr qsizetype kMaxTexts = 4096;

    QHash<size_t, QString> m_texts;
};

// One attribute of an "#EXTINF:" line as written in the line.
struct Attribute {
    QStringView key;
    QStringView value;
    bool keyIsAscii = false;
};
// Attributes in the order written; the lists of one line are kept from line to
// line, so that their room is taken once.
using Attributes = std::vector<Attribute>;

// Entries mostly repeat their group and their extra attributes and options.
// Such values are shared with an equal earlier value instead of kept as
// copies: a hash with one pair takes kilobytes, which for a large playlist
// would be many times the size of its text, and building it is most of the
// cost of an entry.
class RepeatedValues {
public:
    QString text(QStringView view) { return m_texts.text(view); }

    // Options and properties are compared with the previous entry's.
    void share(Entry &entry)
    {
        shareWithPrevious(entry.httpHeaders, m_httpHeaders);
        shareWithPrevious(entry.kodiProps, m_kodiProps);
    }

    // The extras of one line: an equal set met before (the same keys with the
    // same values in the same order; keys are compared lower-cased, and of a
    // key written twice the later value counts) is shared, a new one is built.
    QHash<QString, QString> extras(std::span<const Attribute> attributes)
    {
        if (attributes.empty())
            return {};
        // Longer lists, and keys beyond ASCII, are rare and not worth the
        // comparisons below.
        if (qsizetype(attributes.size()) > kMaxComparedAttributes)
            return build(attributes);
        for (const Attribute &attribute : attributes) {
            if (!attribute.keyIsAscii)
                return build(attributes);
        }

        QVarLengthArray<const Attribute *, kMaxComparedAttributes> counted;
        size_t seed = 0;
        for (qsizetype i = 0; i < qsizetype(attributes.size()); ++i) {
            if (!overridden(attributes, i)) {
                counted.append(&attributes[i]);
                seed = textHash(attributes[i].value, seed ^ foldedKeyHash(attributes[i].key));
            }
        }
        const auto known = m_extras.constFind(seed);
        if (known != m_extras.constEnd() && sameExtras(*known, counted))
            return known->made;
        QHash<QString, QString> made = build(attributes);
        if (known == m_extras.constEnd() && m_extras.size() < kMaxDistinctExtras) {
            KnownExtras kept{{}, made};
            for (const Attribute *attribute : std::as_const(counted))
                kept.pairs.append({lowerKey(attribute->key), attribute->value.toString()});
            m_extras.insert(seed, std::move(kept));
        }
        return made;
    }

private:
    // Enough for the extras that repeat in a playlist, while a playlist whose
    // extras never repeat costs no more than this.
    static constexpr qsizetype kMaxDistinctExtras = 256;
    static constexpr qsizetype kMaxComparedAttributes = 16;

    // A set of extras met before, with its pairs as they counted, in line
    // order (keys lower-cased).
    struct KnownExtras {
        QList<std::pair<QString, QString>> pairs;
        QHash<QString, QString> made;
    };

    template <typename T>
    static void shareWithPrevious(T &value, T &previous)
    {
        if (value == previous)
            value = previous;
        else
            previous = value;
    }

    static QString lowerKey(QStringView key) { return key.toString().toLower(); }

    // ASCII keys equal once lower-cased, compared without building the
    // lower-cased copies.
    static bool sameAsciiKey(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (asciiLower(a.at(i).unicode()) != asciiLower(b.at(i).unicode()))
                return false;
        }
        return true;
    }

    // A later attribute with the same key replaces this one (all keys ASCII).
    static bool overridden(std::span<const Attribute> attributes, qsizetype index)
    {
        for (qsizetype later = index + 1; later < qsizetype(attributes.size()); ++later) {
            if (sameAsciiKey(attributes[later].key, attributes[index].key))
                return true;
        }
        return false;
    }

    // The hash of the lower-cased key of an ASCII key, without building it.
    static size_t foldedKeyHash(QStringView key)
    {
        size_t hash = 0;
        for (const QChar c : key)
            hash = hash * 31 + asciiLower(c.unicode());
        return hash;
    }

    static QHash<QString, QString> build(std::span<const Attribute> attributes)
    {
        QHash<QString, QString> made;
        for (const Attribute &attribute : attributes)
            made.insert(lowerKey(attribute.key), attribute.value.toString());
        return made;
    }

    template <typename Counted>
    static bool sameExtras(const KnownExtras &known, const Counted &counted)
    {
        if (known.pairs.size() != counted.size())
            return false;
        for (qsizetype i = 0; i < counted.size(); ++i) {
            if (counted[i]->value != known.pairs[i].second || !equalsFolded(counted[i]->key, known.pairs[i].first))
                return false;
        }
        return true;
    }

    SharedTexts m_texts;
    QHash<QString, QString> m_httpHeaders;
    QHash<QString, QString> m_kodiProps;
    QHash<size_t, KnownExtras> m_extras;
};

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

// Takes the pages of a block that is being filled from its start from the
// system a stretch at a time ahead of the filling, instead of one page fault
// at a time as each is first written. The entries and texts of a large
// playlist take tens of thousands of new pages; on a busy machine their
// faults took nearly as long as the rest of the parse, and a good part of
// that was taking them one by one. At most a stretch beyond what is filled
// is taken, so the untouched end of a block stays free. Where the system
// cannot do this, the pages come as they always did.
class PagesAhead {
public:
    // The block [begin, end) is filled up to `filledTo` next. A block other
    // than the last one (a new one, or the last one moved as it grew) is
    // taken to have its pages up to there already.
    void before(const void *begin, const void *filledTo, const void *end)
    {
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
        const quintptr page = pageSize();
        const auto to = quintptr(filledTo);
        if (begin != m_begin) {
            m_begin = begin;
            m_ready = to & ~(page - 1);
        }
        if (to <= m_ready)
            return;
        // Whole pages from the first one not yet taken, up to the one that
        // holds the block's last byte at most.
        const quintptr last = (quintptr(end) + page - 1) & ~(page - 1);
        const quintptr until = std::min(std::max((to + page - 1) & ~(page - 1), m_ready + kStretchBytes), last);
        if (until > m_ready)
            madvise(reinterpret_cast<void *>(m_ready), until - m_ready, MADV_POPULATE_WRITE);
        m_ready = until;
#else
        Q_UNUSED(begin);
        Q_UNUSED(filledTo);
        Q_UNUSED(end);
#endif
    }

private:
    static constexpr quintptr kStretchBytes = 256 << 10;

    static quintptr pageSize()
    {
        static const quintptr size = quintptr(sysconf(_SC_PAGESIZE));
        return size;
    }

    const void *m_begin = nullptr;
    quintptr m_ready = 0;
};

// The texts of one entry that are its own (its name, the attributes whose
// values do not repeat from entry to entry, and its URL where the lines stay
// in memory until then), copied into a block that the strings of many entries
// share: one allocation for hundreds of entries instead of one for each text.
// Each text ends in a zero in the block, as every string does; a string that
// is changed later gets a block of its own, as any shared string does, and the
// block goes when its last string does. The blocks (and the list of entries)
// take the system's ordinary pages: asked for huge pages, a busy machine
// compacts its memory while the parse waits for them, which made a first
// parse in a fresh process take twice as long.
class LineTexts {
public:
    // Entries read in batches go batch by batch; smaller blocks let the
    // texts of a batch go with it instead of staying for later batches' sake.
    explicit LineTexts(qsizetype largestBlockChars = kLargestBlockChars)
        : m_largestBlockChars(largestBlockChars)
    {
    }

    // A later text for the same field replaces the earlier one.
    void set(QString *target, QStringView text)
    {
        for (qsizetype i = 0; i < m_count; ++i) {
            if (m_texts[i].target == target) {
                std::copy(m_texts.begin() + i + 1, m_texts.begin() + m_count, m_texts.begin() + i);
                --m_count;
                break;
            }
        }
        // An empty text stays what it always was (empty, or null for a null
        // view); more texts than an entry has fields take copies of their own.
        if (text.isEmpty() || m_count == qsizetype(m_texts.size()))
            *target = text.toString();
        else
            m_texts[m_count++] = {target, text};
    }

    void clear() { m_count = 0; }

    // Copies the texts gathered so far into their fields; the text they were
    // read from may go after this.
    void store()
    {
        const auto done = qScopeGuard([this] { m_count = 0; });
        if (m_count == 0)
            return;
        const std::span<const Text> texts(m_texts.data(), size_t(m_count));
        qsizetype total = 0;
        for (const Text &text : texts)
            total += text.text.size() + 1;
        if (!reserve(total)) {
            for (const Text &text : texts)
                *text.target = text.text.toString();
            return;
        }
        m_pagesAhead.before(m_block.ptr, m_free + total, m_end);
        // Each string holds the block: the references are taken at once.
        m_block.d->ref_.fetchAndAddRelaxed(int(texts.size()));
        for (const Text &text : texts) {
            const qsizetype size = text.text.size();
            std::copy_n(text.text.utf16(), size, m_free);
            m_free[size] = u'\0';
            *text.target = QString(QString::DataPointer(m_block.d, m_free, size));
            m_free += size + 1;
        }
    }

private:
    // The first block is small, so that a short playlist takes little; each
    // next one doubles up to the largest.
    static constexpr qsizetype kFirstBlockChars = 8 << 10;
    static constexpr qsizetype kLargestBlockChars = 2 << 20;

    // Room for `chars` more characters in the current block, or a new block.
    bool reserve(qsizetype chars)
    {
        if (m_block.d && m_end - m_free >= chars)
            return true;
        const qsizetype next = m_block.d ? qMin(m_blockChars * 2, m_largestBlockChars) : kFirstBlockChars;
        const qsizetype size = qMax(next, chars);
        QArrayData *header = nullptr;
        void *data = QArrayData::allocate(&header, sizeof(char16_t), alignof(char16_t), size, QArrayData::KeepSize);
        if (!header || !data)
            return false;
        QString::DataPointer block(static_cast<QTypedArrayData<char16_t> *>(header), static_cast<char16_t *>(data));
        m_block = std::move(block);
        m_blockChars = next;
        m_free = m_block.ptr;
        m_end = m_block.ptr + size;
        return true;
    }

    struct Text {
        QString *target;
        QStringView text;
    };
    // The texts an entry has of its own: name, URL and four attributes.
    std::array<Text, 6> m_texts;
    qsizetype m_count = 0;
    qsizetype m_largestBlockChars = kLargestBlockChars;
    QString::DataPointer m_block;
    qsizetype m_blockChars = 0;
    char16_t *m_free = nullptr;
    char16_t *m_end = nullptr;
    PagesAhead m_pagesAhead;
};

// The fixed fields an attribute may set.
struct Field {
    QLatin1StringView name;
    QString Entry::*member;
    bool repeats; // values that recur across entries, held once
};
constexpr Field kFields[] = {
    {QLatin1StringView("tvg-id"), &Entry::tvgId, false},
    {QLatin1StringView("tvg-name"), &Entry::tvgName, false},
    {QLatin1StringView("tvg-logo"), &Entry::tvgLogo, false},
    {QLatin1StringView("tvg-chno"), &Entry::tvgChno, false},
    {QLatin1StringView("tvg-shift"), &Entry::tvgShift, true},
    {QLatin1StringView("tvg-language"), &Entry::tvgLanguage, true},
    {QLatin1StringView("tvg-country"), &Entry::tvgCountry, true},
    {QLatin1StringView("tvg-url"), &Entry::tvgUrl, true},
    {QLatin1StringView("group-title"), &Entry::groupTitle, true},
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
        if (field.repeats)
            entry.*field.member = shared.text(attribute.value);
        else
            texts.set(&(entry.*field.member), attribute.value);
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

// Splits "key=value" after a directive's prefix; the key must not start at 0.
bool splitOption(QStringView rest, QStringView *key, QStringView *value)
{
    const qsizetype eq = rest.indexOf(u'=');
    if (eq < 1)
        return false;
    *key = rest.left(eq).trimmed();
    *value = rest.mid(eq + 1);
    return true;
}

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

// The attribute lists of one line, kept for the next.
struct LineAttributes {
    Attributes all;
    Attributes extras;
};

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
        texts.set(&entry.name, trimmedView(rest.mid(comma + 1)));
    entry.duration = readDuration(token);

    Attributes &extras = lists.extras;
    extras.clear();
    for (const Attribute &attribute : std::as_const(attributes))
        applyAttribute(entry, extras, shared, texts, attribute);
    entry.extras = shared.extras(extras);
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

// The radio rule for groups. Other groups go through toLower, which costs
// more than the rest of an entry; a playlist repeats its few groups, so the
// verdict is kept for the next entry of the same group.
class RadioGroups {
public:
    bool namesRadio(const QString &group)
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

private:
    static constexpr qsizetype kMaxVerdicts = 1024;

    QHash<size_t, std::pair<QString, bool>> m_verdicts;
};

// Whether a text starts with a lower-case ASCII word once A-Z are lowered.
bool startsWithFolded(QStringView text, QLatin1StringView word)
{
    return text.size() >= word.size() && equalsFolded(text.first(word.size()), word);
}

bool endsWithFolded(QStringView text, QLatin1StringView word)
{
    return text.size() >= word.size() && equalsFolded(text.last(word.size()), word);
}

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

void guessKind(Entry &entry, RadioGroups &radioGroups)
{
    if (radioGroups.namesRadio(entry.groupTitle) || markedAsRadio(entry)) {
        entry.kind = Entry::Kind::Radio;
        return;
    }
    if (const std::optional<SeriesMark> mark = findSeriesMark(entry.name)) {
        entry.kind = Entry::Kind::Series;
        entry.seasonNumber = mark->season;
        entry.episodeNumber = mark->episode;
        return;
    }
    entry.kind = kindOfUrl(entry.url);
}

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
QStringView applyUrlOptions(QStringView line, Entry &entry, DecodedOption *last = nullptr)
{
    const qsizetype bar = indexOfChar(line, u'|');
    if (bar < 0)
        return line;

    for (QStringView part : line.sliced(bar + 1).tokenize(u'&', Qt::SkipEmptyParts)) {
        if (last && !last->part.isNull() && part == last->part) {
            setHttpOption(entry, last->key, last->value);
            continue;
        }
        QStringView key;
        QStringView value;
        if (!splitOption(part, &key, &value))
            continue;
        // Text without a percent sign decodes to itself; ASCII text is
        // checked for that because it also survives the trip through UTF-8
        // (an empty value takes the decoder, which decides what it gives).
        const bool plain = !value.isEmpty() && isAscii(value) && !value.contains(u'%');
        QString decoded = plain ? value.toString() : QUrl::fromPercentEncoding(value.toUtf8());
        if (last) {
            *last = {part.toString(), key.toString().toLower(), decoded};
            setHttpOption(entry, last->key, decoded);
        } else {
            applyHttpOption(entry, key.toString(), decoded);
        }
    }
    return line.left(bar);
}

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
    // The lines given so far are about to go: the pending entry copies the
    // texts it has from them. Only needed where the lines stay.
    void linesGo() { m_texts.store(); }
    // Lines up to the next call hold no NUL character: they need not be
    // looked through for one each.
    void setNulFree(bool nulFree) { m_nulFree = nulFree; }
    void addLine(QStringView line);
    // The text's last line, with no line feed after it.
    void addUnendedLine(QStringView line)
    {
        addLine(line);
        m_result.endsMidLine = !trimmedView(line).isEmpty();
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
        // Where the lines do not stay, the other texts were stored with their
        // line; the URL goes into the same block all the same.
        Entry &entry = *m_entry;
        m_texts.set(&entry.url, applyUrlOptions(line, entry, &m_lastOption));
        m_texts.store();
        if (entry.groupTitle.isEmpty() && !entry.extGrp.isEmpty())
            entry.groupTitle = entry.extGrp;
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
            m_texts.store();
        m_pending = true;
    } else if (startsWithAscii(line, u"#EXTGRP:")) {
        if (m_pending)
            m_entry->extGrp = m_shared.text(trimmedView(line.mid(8)));
    } else if (startsWithAscii(line, u"#EXTVLCOPT:")) {
        if (m_pending)
            applyVlcOption(line.sliced(11));
    } else if (startsWithAscii(line, u"#KODIPROP:")) {
        QStringView key;
        QStringView value;
        if (m_pending && splitOption(line.mid(10), &key, &value))
            m_entry->kodiProps.insert(key.toString(), value.toString());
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

// Bytes in UTF-8 (with or without a byte-order mark), parsed as fromText parses
// their decoded text. Only a stretch of whole lines at a time is decoded, into
// one buffer used again for the next: the decoded copy of a whole body would
// take twice its size on top of it, and the entries take their own copies of
// their texts anyway.
// Gives the pages of bytes that have been read back to the system; a later
// read of them would see zeros. Only whole pages inside the range go.
void discardPages(const char *begin, const char *end)
{
#if defined(Q_OS_LINUX) && defined(MADV_DONTNEED)
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(begin) + page - 1) & ~(page - 1);
    const quintptr last = quintptr(end) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
#else
    Q_UNUSED(begin);
    Q_UNUSED(end);
#endif
}

// Well-formed UTF-8 decoded as the library's decoder decodes it, sixteen bytes
// at a time while they are ASCII, with the positions of the line feeds noted
// on the way, so that the lines need no search of their own. A byte-order
// mark at the start of a text (`textStart`) is dropped, as the decoder drops
// it. Answers the number of characters written to `out`, which has room for
// one character per byte (no byte gives more), or -1 where the bytes are not
// well-formed: what such bytes become is the library decoder's to say.
qsizetype decodeWellFormedUtf8(QByteArrayView bytes, bool textStart, char16_t *out, QList<qsizetype> &feeds)
{
    const auto *src = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = src + bytes.size();
    char16_t *const first = out;
    if (textStart && bytes.startsWith("\xEF\xBB\xBF"))
        src += 3;
    const auto isContinuation = [](uchar b) { return (b & 0xC0) == 0x80; };
    while (src < end) {
#if defined(__SSE2__)
        if (end - src >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
            const uint beyondAscii = uint(_mm_movemask_epi8(chunk));
            // Widened whole: characters past the ASCII ones are written again
            // below, and sixteen bytes still to read leave room for sixteen.
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(chunk, zero));
            const uint ascii = beyondAscii == 0 ? 16 : qCountTrailingZeroBits(beyondAscii);
            uint lineFeeds = uint(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
            lineFeeds &= ascii == 16 ? 0xFFFFu : (1u << ascii) - 1;
            for (; lineFeeds != 0; lineFeeds &= lineFeeds - 1)
                feeds.append(out - first + qCountTrailingZeroBits(lineFeeds));
            src += ascii;
            out += ascii;
            if (ascii == 16)
                continue;
        }
#endif
        const uchar lead = *src;
        if (lead < 0x80) {
            if (lead == '\n')
                feeds.append(out - first);
            *out++ = lead;
            ++src;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (end - src < 2 || !isContinuation(src[1]))
                return -1;
            *out++ = char16_t(((lead & 0x1F) << 6) | (src[1] & 0x3F));
            src += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            // No overlong forms (E0 80-9F) and no surrogates (ED A0-BF).
            const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
            const uchar high = lead == 0xED ? 0x9F : 0xBF;
            if (end - src < 3 || src[1] < low || src[1] > high || !isContinuation(src[2]))
                return -1;
            *out++ = char16_t(((lead & 0x0F) << 12) | ((src[1] & 0x3F) << 6) | (src[2] & 0x3F));
            src += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            // No overlong forms (F0 80-8F) and nothing beyond U+10FFFF.
            const uchar low = lead == 0xF0 ? 0x90 : 0x80;
            const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
            if (end - src < 4 || src[1] < low || src[1] > high || !isContinuation(src[2]) || !isContinuation(src[3]))
                return -1;
            const char32_t code =
                char32_t(((lead & 0x07) << 18) | ((src[1] & 0x3F) << 12) | ((src[2] & 0x3F) << 6) | (src[3] & 0x3F));
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
            src += 4;
        } else {
            return -1;
        }
    }
    return out - first;
}

// `bytes` own their data alone when `discardRead` is set: each stretch read
// is let go of at once, so that the body shrinks while the entries grow.
void feedUtf8(LineParser &parser, QByteArrayView bytes, bool discardRead)
{
    constexpr qsizetype kStretchBytes = 256 << 10;
    QString buffer;
    QList<qsizetype> feeds;
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype from = 0;
    while (from < size && !parser.stopped()) {
        // A stretch ends after its last line feed; a line longer than a stretch
        // makes one of its own.
        qsizetype end = std::min(from + kStretchBytes, size);
        if (end < size) {
            const QByteArrayView stretch(data + from, end - from);
            const qsizetype lastFeed = stretch.lastIndexOf('\n');
            if (lastFeed >= 0) {
                end = from + lastFeed + 1;
            } else {
                const void *next = std::memchr(data + end, '\n', size_t(size - end));
                end = next ? static_cast<const char *>(next) - data + 1 : size;
            }
        }
        // A NUL byte is a NUL character in UTF-8 and nothing else is: one look
        // through the bytes spares each line its own.
        parser.setNulFree(std::memchr(data + from, '\0', size_t(end - from)) == nullptr);
        // Each stretch ends after a line feed or at the end of the bytes, so
        // that no character runs from one into the next, and the decoder
        // can start afresh on each; only the first may drop a byte-order mark.
        const QByteArrayView stretch(data + from, end - from);
        const bool textStart = from == 0;
        // Stateless: bytes of a character cut off at the end of the body are
        // replaced as the whole text's decoder replaces them, not dropped.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                           | (textStart ? QStringConverter::Flag::Default
                                                                        : QStringConverter::Flag::ConvertInitialBom));
        const qsizetype needed = std::max(stretch.size(), decoder.requiredSpace(stretch.size()));
        if (buffer.size() < needed)
            buffer.resize(needed);
        char16_t *const begin = reinterpret_cast<char16_t *>(buffer.data());
        feeds.clear();
        qsizetype chars = decodeWellFormedUtf8(stretch, textStart, begin, feeds);
        if (chars < 0) {
            chars = reinterpret_cast<char16_t *>(decoder.appendToBuffer(buffer.data(), stretch)) - begin;
            feeds.clear();
            for (qsizetype feed = indexOfChar(QStringView(begin, chars), u'\n'); feed >= 0;
                 feed = indexOfChar(QStringView(begin, chars), u'\n', feed + 1)) {
                feeds.append(feed);
            }
        }
        const QStringView text(begin, chars);
        qsizetype lineStart = 0;
        for (const qsizetype feed : std::as_const(feeds)) {
            if (parser.stopped())
                break;
            parser.addLine(text.sliced(lineStart, feed - lineStart));
            lineStart = feed + 1;
        }
        // Only the last stretch can end without a line feed.
        if (lineStart < text.size() && !parser.stopped())
            parser.addUnendedLine(text.sliced(lineStart));
        // The next stretch is decoded into the same buffer.
        parser.linesGo();
        // The entries hold copies of their texts; the bytes are done with.
        if (discardRead)
            discardPages(data + from, data + end);
        from = end;
    }
}

Playlist parseUtf8(QByteArrayView bytes, bool discardRead = false)
{
    // The list grows as it fills: counting the entries first would take a
    // pass of its own over the bytes, while growing moves no entry (the
    // system remaps the pages of a large list) and leaves the room it has
    // not used untouched.
    LineParser parser(true);
    feedUtf8(parser, bytes, discardRead);
    return parser.finish();
}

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

} // namespace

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

std::pair<Playlist, EntryBatches> EntryBatches::read(QByteArray bytes)
{
    // Batches that are dropped at once: the bytes are kept, not the entries.
    constexpr qsizetype kCountedBatch = 1024;
    const EntryBatches::Sink drop = [](QList<Entry> &&) { return true; };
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

QHash<QString, QString> parseAttributes(QStringView text)
{
    QHash<QString, QString> result;
    forEachAttribute(
        text, [&](QStringView key, QStringView value) { result.insert(key.toString().toLower(), value.toString()); });
    return result;
}

QString splitUrlOptions(const QString &line, Entry &entry)
{
    const QStringView url = applyUrlOptions(line, entry);
    return url.size() == line.size() ? line : url.toString();
}

namespace {

// An option whose key is lower-cased already.
void setHttpOption(Entry &entry, const QString &key, const QString &value)
{
    if (key == u"http-user-agent" || key == u"user-agent") {
        entry.httpUserAgent = value;
    } else if (key == u"http-referrer" || key == u"http-referer" || key == u"referer" || key == u"referrer") {
        entry.httpReferrer = value;
    } else if (key == u"http-cookies" || key == u"http-cookie" || key == u"cookie" || key == u"cookies") {
        entry.httpCookie = value;
    } else if (key.startsWith(u"http-")) {
        entry.httpHeaders.insert(key.mid(5), value);
    } else {
        entry.httpHeaders.insert(key, value);
    }
}

} // namespace

void applyHttpOption(Entry &entry, QString key, const QString &value)
{
    setHttpOption(entry, std::move(key).toLower(), value);
}

} // namespace playlist
