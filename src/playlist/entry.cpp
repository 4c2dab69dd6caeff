/*
 * Reads and replaces the texts an entry keeps packed in one reference-counted block. Reading walks
 * the sizes to find a text, then gives a view or a string sharing the block. Replacing leaves the
 * current block unwritten, as other entries may share it, and copies all texts into a new one.
 */
#include "playlist/entry.h"

#include <algorithm>

namespace playlist {

namespace detail {

SharedChars::~SharedChars()
{
    // deref() returns false once the count reaches zero, so the last holder frees the block.
    if (m_data && !m_data->deref())
        QTypedArrayData<char16_t>::deallocate(m_data);
}

} // namespace detail

const char16_t *Entry::charsOf(int which) const
{
    const auto *chars = reinterpret_cast<const char16_t *>(reinterpret_cast<const char *>(m_block.get()) + m_firstText);
    // Empty texts take no room, not even a zero: with sizes 3, 0, 5 the third text starts at
    // character 4.
    for (int i = 0; i < which; ++i) {
        if (m_sizes[i] != 0)
            chars += m_sizes[i] + 1;
    }
    return chars;
}

QStringView Entry::textView(Text which) const
{
    const int i = int(which);
    if (m_sizes[i] == 0)
        return (m_given & (1u << i)) ? QStringView(u"", 0) : QStringView();
    return QStringView(charsOf(i), m_sizes[i]);
}

QString Entry::text(Text which) const
{
    const int i = int(which);
    if (m_sizes[i] == 0)
        return (m_given & (1u << i)) ? QString(0, QChar()) : QString();
    // The string shares the block, as a copy of a string shares its text.
    QArrayData *const block = m_block.get();
    // The string built below adopts this reference and drops it when destroyed.
    block->ref();
    return QString(QString::DataPointer(static_cast<QTypedArrayData<char16_t> *>(block),
                                        const_cast<char16_t *>(charsOf(i)), m_sizes[i]));
}

void Entry::setText(Text which, QStringView text)
{
    std::array<QStringView, kTexts> texts;
    for (int i = 0; i < kTexts; ++i)
        texts[i] = textView(Text(i));
    texts[int(which)] = text;
    qsizetype total = 0;
    for (const QStringView t : texts) {
        if (!t.isEmpty())
            total += t.size() + 1;
    }
    if (total == 0) {
        placeTexts(nullptr, nullptr, texts);
        return;
    }
    // A block of the entry's own; the old one goes once its texts are copied.
    const auto [block, first] = QTypedArrayData<char16_t>::allocate(total);
    Q_CHECK_PTR(first);
    char16_t *out = first;
    for (const QStringView t : texts) {
        if (!t.isEmpty()) {
            out = std::copy_n(t.utf16(), t.size(), out);
            *out++ = u'\0';
        }
    }
    placeTexts(block, first, texts);
}

void Entry::placeTexts(QArrayData *block, const char16_t *first, const std::array<QStringView, kTexts> &texts)
{
    // This may free the old block and leave views into it dangling; below, only their sizes and
    // nullness are read.
    m_block = detail::SharedChars(block);
    m_firstText = block ? quint32(reinterpret_cast<const char *>(first) - reinterpret_cast<const char *>(block)) : 0;
    m_given = 0;
    for (int i = 0; i < kTexts; ++i) {
        m_sizes[i] = quint32(texts[i].size());
        // Null and empty texts both have size 0; this bit tells them apart.
        if (!texts[i].isNull())
            m_given |= quint8(1u << i);
    }
}

} // namespace playlist
