#pragma once

// Where the texts of the entries go. Values that repeat from entry to entry
// (groups, languages, extra attributes, options) are shared with an equal
// earlier one, found by a quick hash without building the text; the texts an
// entry has of its own are copied into blocks that the strings of many
// entries share, one allocation for hundreds of entries; and the pages of
// blocks being filled are taken from the system ahead of the filling. Kept
// in a header: their members run for every entry, inline in the parser.

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>
#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "playlist/attributes.h"
#include "playlist/entry.h"
#include "playlist/textscan.h"

namespace playlist::detail {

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

// Entries mostly repeat their group and their extra attributes and options.
// Such values are shared with an equal earlier value instead of kept as
// copies: a hash with one pair takes kilobytes, which for a large playlist
// would be many times the size of its text, and building it is most of the
// cost of an entry.
class RepeatedValues {
public:
    QString text(QStringView view) { return m_texts.text(view); }

    // Details equal to those of an entry met before are shared with it;
    // the options and properties of other details are compared with the
    // previous entry's.
    void share(Entry &entry)
    {
        if (!entry.hasDetails())
            return;
        const size_t hash = detailsHash(entry.details());
        const auto known = m_details.constFind(hash);
        if (known != m_details.constEnd() && sameDetails(*known->constData(), entry.details())) {
            entry.setSharedDetails(*known);
            return;
        }
        EntryDetails &details = entry.editDetails();
        shareWithPrevious(details.httpHeaders, m_httpHeaders);
        shareWithPrevious(details.kodiProps, m_kodiProps);
        if (known == m_details.constEnd() && m_details.size() < kMaxDistinctDetails)
            m_details.insert(hash, entry.sharedDetails());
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
    // Enough for the details that repeat in a playlist, while a playlist whose
    // details never repeat costs no more than this.
    static constexpr qsizetype kMaxDistinctDetails = 256;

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

    static size_t detailsHash(const EntryDetails &details)
    {
        size_t hash = qHashMulti(0, details.tvgShift, details.tvgLanguage, details.tvgCountry, details.tvgUrl,
                                 details.httpUserAgent, details.httpReferrer, details.httpCookie, details.extGrp);
        // Of the maps in any order.
        for (const QHash<QString, QString> *map : {&details.httpHeaders, &details.kodiProps}) {
            size_t pairs = map->size();
            for (auto it = map->cbegin(); it != map->cend(); ++it)
                pairs += qHashMulti(0, it.key(), it.value());
            hash = hash * 31 + pairs;
        }
        return hash;
    }

    // Equal details, told apart where a text of one is empty and the other's
    // null, so that sharing keeps each entry's texts exactly as read.
    static bool sameDetails(const EntryDetails &a, const EntryDetails &b)
    {
        const auto same = [](const QString &x, const QString &y) { return x == y && x.isNull() == y.isNull(); };
        return same(a.tvgShift, b.tvgShift) && same(a.tvgLanguage, b.tvgLanguage) && same(a.tvgCountry, b.tvgCountry)
               && same(a.tvgUrl, b.tvgUrl) && same(a.httpUserAgent, b.httpUserAgent)
               && same(a.httpReferrer, b.httpReferrer) && same(a.httpCookie, b.httpCookie) && same(a.extGrp, b.extGrp)
               && a.httpHeaders == b.httpHeaders && a.kodiProps == b.kodiProps;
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
    QHash<size_t, QSharedDataPointer<EntryDetails>> m_details;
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

// The texts of one entry that are its own (its name, its URL and the
// attributes whose values do not repeat from entry to entry), copied one
// after another into a block that the texts of many entries share: one
// allocation for hundreds of entries instead of one for each text, and the
// entry holds where they start and their sizes instead of a string for each.
// Each text ends in a zero in the block, as every string's does; a string
// read from an entry shares the block, and the block goes when the last
// entry or string holding it does. The blocks (and the list of entries) take
// the system's ordinary pages: asked for huge pages, a busy machine compacts
// its memory while the parse waits for them, which made a first parse in a
// fresh process take twice as long.
class LineTexts {
public:
    // Entries read in batches go batch by batch; smaller blocks let the
    // texts of a batch go with it instead of staying for later batches' sake.
    explicit LineTexts(qsizetype largestBlockChars = kLargestBlockChars)
        : m_largestBlockChars(largestBlockChars)
    {
    }

    // A later text for the same field replaces the earlier one.
    void set(Entry::Text field, QStringView text)
    {
        m_texts[size_t(field)] = text;
        m_set |= quint8(1u << int(field));
    }

    void clear() { m_set = 0; }

    // The lines the texts gathered so far were read from are about to go:
    // the texts are kept aside until the entry is stored, so that it still
    // takes them into its block in one piece.
    void keep()
    {
        if (m_set == 0)
            return;
        qsizetype total = 0;
        forEachSet([&](QStringView &text) { total += text.size(); });
        // The buffer that holds none of the texts takes them.
        m_keptIndex ^= 1;
        QString &kept = m_kept[m_keptIndex];
        kept.resize(0);
        kept.reserve(total);
        forEachSet([&](QStringView &text) {
            if (text.isEmpty()) {
                text = text.isNull() ? QStringView() : QStringView(u"", 0);
                return;
            }
            const qsizetype at = kept.size();
            kept.append(text);
            text = QStringView(kept).sliced(at, text.size());
        });
    }

    // Copies the texts gathered for the entry, with those it holds already,
    // into the block and hands them to the entry; the lines they were read
    // from may go after this.
    void store(Entry &entry)
    {
        const auto done = qScopeGuard([this] { m_set = 0; });
        if (m_set == 0)
            return;
        std::array<QStringView, Entry::kTexts> texts;
        qsizetype total = 0;
        for (int i = 0; i < Entry::kTexts; ++i) {
            texts[size_t(i)] = (m_set & (1u << i)) ? m_texts[size_t(i)] : entry.textView(Entry::Text(i));
            if (!texts[size_t(i)].isEmpty())
                total += texts[size_t(i)].size() + 1;
        }
        if (total == 0) {
            entry.placeTexts(nullptr, nullptr, texts);
            return;
        }
        reserve(total);
        m_pagesAhead.before(m_block.ptr, m_free + total, m_end);
        // The entry holds the block.
        m_block.d->ref();
        char16_t *const first = m_free;
        for (const QStringView text : texts) {
            if (!text.isEmpty()) {
                m_free = std::copy_n(text.utf16(), text.size(), m_free);
                *m_free++ = u'\0';
            }
        }
        entry.placeTexts(m_block.d, first, texts);
    }

private:
    // The first block is small, so that a short playlist takes little; each
    // next one doubles up to the largest.
    static constexpr qsizetype kFirstBlockChars = 8 << 10;
    static constexpr qsizetype kLargestBlockChars = 2 << 20;

    template <typename Visit>
    void forEachSet(Visit visit)
    {
        for (int i = 0; i < Entry::kTexts; ++i) {
            if (m_set & (1u << i))
                visit(m_texts[size_t(i)]);
        }
    }

    // Room for `chars` more characters in the current block, or a new block.
    void reserve(qsizetype chars)
    {
        if (m_block.d && m_end - m_free >= chars)
            return;
        const qsizetype next = m_block.d ? qMin(m_blockChars * 2, m_largestBlockChars) : kFirstBlockChars;
        const qsizetype size = qMax(next, chars);
        QArrayData *header = nullptr;
        void *data = QArrayData::allocate(&header, sizeof(char16_t), alignof(char16_t), size, QArrayData::KeepSize);
        Q_CHECK_PTR(data);
        m_block = QString::DataPointer(static_cast<QTypedArrayData<char16_t> *>(header), static_cast<char16_t *>(data));
        m_blockChars = next;
        m_free = m_block.ptr;
        m_end = m_block.ptr + size;
    }

    std::array<QStringView, Entry::kTexts> m_texts;
    quint8 m_set = 0;
    // Texts kept aside from lines that went, in turns: the texts kept last
    // may be among those kept next.
    std::array<QString, 2> m_kept;
    int m_keptIndex = 0;
    qsizetype m_largestBlockChars = kLargestBlockChars;
    QString::DataPointer m_block;
    qsizetype m_blockChars = 0;
    char16_t *m_free = nullptr;
    char16_t *m_end = nullptr;
    PagesAhead m_pagesAhead;
};

} // namespace playlist::detail
