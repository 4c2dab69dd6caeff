#pragma once

#include <initializer_list>
#include <limits>
#include <new>
#include <utility>

#include <QAtomicInt>
#include <QList>
#include <QtGlobal>

namespace guide {

// A list that takes one pointer in the record that holds it, for records with
// many lists that are mostly empty or hold one entry (a QList takes three
// pointers, empty or not). Entries sit in one block that starts with the
// count, sized exactly by the first append; copies share the block until one
// of them changes (copy on write, as Qt's containers do).
//
// It reads like a QList: isEmpty, size, at, value, first, last, [], const
// iteration, append, reserve, clear, ==, and it converts to a QList.
template <typename T>
class CompactList {
public:
    using value_type = T;
    using size_type = qsizetype;
    using const_iterator = const T *;
    using iterator = const T *;

    CompactList() noexcept = default;
    CompactList(std::initializer_list<T> values)
    {
        reserve(qsizetype(values.size()));
        for (const T &value : values)
            append(value);
    }
    CompactList(const QList<T> &values)
    {
        reserve(values.size());
        for (const T &value : values)
            append(value);
    }
    CompactList(const CompactList &other) noexcept
        : m_d(other.m_d)
    {
        if (m_d)
            m_d->ref.ref();
    }
    CompactList(CompactList &&other) noexcept
        : m_d(std::exchange(other.m_d, nullptr))
    {
    }
    ~CompactList() { release(); }

    CompactList &operator=(const CompactList &other) noexcept
    {
        CompactList copy(other);
        std::swap(m_d, copy.m_d);
        return *this;
    }
    CompactList &operator=(CompactList &&other) noexcept
    {
        CompactList moved(std::move(other));
        std::swap(m_d, moved.m_d);
        return *this;
    }

    bool isEmpty() const noexcept { return !m_d || m_d->size == 0; }
    bool empty() const noexcept { return isEmpty(); }
    qsizetype size() const noexcept { return m_d ? m_d->size : 0; }
    qsizetype count() const noexcept { return size(); }
    qsizetype capacity() const noexcept { return m_d ? m_d->capacity : 0; }

    const T &at(qsizetype i) const
    {
        Q_ASSERT_X(i >= 0 && i < size(), "CompactList::at", "index out of range");
        return entries()[i];
    }
    const T &operator[](qsizetype i) const { return at(i); }
    T &operator[](qsizetype i)
    {
        Q_ASSERT_X(i >= 0 && i < size(), "CompactList::operator[]", "index out of range");
        detach();
        return entries()[i];
    }
    T value(qsizetype i) const { return i >= 0 && i < size() ? entries()[i] : T(); }
    const T &first() const { return at(0); }
    const T &constFirst() const { return at(0); }
    const T &last() const { return at(size() - 1); }
    const T &constLast() const { return at(size() - 1); }

    const_iterator begin() const noexcept { return m_d ? entries() : nullptr; }
    const_iterator end() const noexcept { return m_d ? entries() + m_d->size : nullptr; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    const_iterator constBegin() const noexcept { return begin(); }
    const_iterator constEnd() const noexcept { return end(); }

    void reserve(qsizetype capacity)
    {
        if (capacity > this->capacity())
            reallocate(capacity);
    }
    void append(const T &value)
    {
        T copy(value); // value may be an entry of this list
        append(std::move(copy));
    }
    void append(T &&value)
    {
        const qsizetype size = this->size();
        if (!m_d || m_d->ref.loadRelaxed() != 1 || size == m_d->capacity)
            reallocate(size == capacity() ? (size == 0 ? 1 : size * 2) : capacity());
        new (entries() + size) T(std::move(value));
        ++m_d->size;
    }
    void push_back(const T &value) { append(value); }
    void push_back(T &&value) { append(std::move(value)); }
    void clear() { release(); }

    QList<T> toList() const { return QList<T>(begin(), end()); }
    operator QList<T>() const { return toList(); }

    friend bool operator==(const CompactList &a, const CompactList &b)
    {
        if (a.m_d == b.m_d)
            return true;
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!(a.entries()[i] == b.entries()[i]))
                return false;
        }
        return true;
    }
    friend bool operator!=(const CompactList &a, const CompactList &b) { return !(a == b); }

private:
    struct Header {
        QAtomicInt ref;
        qint32 size;
        qint32 capacity;
    };
    static constexpr std::size_t kEntriesOffset = (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T);
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "entries need a stronger alignment");

    T *entries() const { return reinterpret_cast<T *>(reinterpret_cast<char *>(m_d) + kEntriesOffset); }

    // A block of its own for `capacity` entries, holding this list's entries:
    // moved out of a block only this list holds, copied out of a shared one.
    void reallocate(qsizetype capacity)
    {
        Q_ASSERT(capacity >= size() && capacity <= std::numeric_limits<qint32>::max());
        void *memory = ::operator new(kEntriesOffset + std::size_t(capacity) * sizeof(T));
        auto *block = new (memory) Header{QAtomicInt(1), 0, qint32(capacity)};
        CompactList fresh;
        fresh.m_d = block; // frees the block, and what was built in it, if a copy throws
        const T *from = begin();
        const bool own = m_d && m_d->ref.loadRelaxed() == 1;
        for (qsizetype i = 0; i < size(); ++i) {
            if (own)
                new (fresh.entries() + i) T(std::move(const_cast<T &>(from[i])));
            else
                new (fresh.entries() + i) T(from[i]);
            ++block->size;
        }
        std::swap(m_d, fresh.m_d);
    }

    void detach()
    {
        if (m_d && m_d->ref.loadRelaxed() != 1)
            reallocate(m_d->capacity);
    }

    void release() noexcept
    {
        Header *block = std::exchange(m_d, nullptr);
        if (!block || block->ref.deref())
            return;
        T *items = reinterpret_cast<T *>(reinterpret_cast<char *>(block) + kEntriesOffset);
        for (qint32 i = 0; i < block->size; ++i)
            items[i].~T();
        block->~Header();
        ::operator delete(block);
    }

    Header *m_d = nullptr;
};

} // namespace guide
