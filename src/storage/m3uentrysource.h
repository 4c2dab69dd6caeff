#pragma once

#include <functional>
#include <utility>

#include <QList>

#include "playlist/entry.h"
#include "playlist/playlist.h"

namespace storage {

// The entries of an M3U import, read as often as the import needs them: a
// list handed over whole, or a playlist kept as its bytes and read a batch at
// a time, so that the whole list never stands in memory.
class M3uEntrySource {
public:
    using Visit = std::function<bool(const QList<playlist::Entry> &batch)>;

    virtual ~M3uEntrySource() = default;

    virtual qsizetype size() const = 0;
    // Every entry in list order, a batch at a time; false when `visit`
    // stopped the reading. After the last reading nothing is left to read.
    virtual bool forEach(const Visit &visit, bool last) = 0;
};

class M3uEntryList final : public M3uEntrySource {
public:
    explicit M3uEntryList(const QList<playlist::Entry> &entries)
        : m_entries(entries)
    {
    }

    qsizetype size() const override { return m_entries.size(); }
    bool forEach(const Visit &visit, bool) override { return visit(m_entries); }

private:
    const QList<playlist::Entry> &m_entries;
};

class M3uEntryBatches final : public M3uEntrySource {
public:
    explicit M3uEntryBatches(playlist::EntryBatches batches)
        : m_batches(std::move(batches))
        , m_size(m_batches.size())
    {
    }

    qsizetype size() const override { return m_size; }
    bool forEach(const Visit &visit, bool last) override
    {
        const playlist::EntryBatches::Sink take = [&visit](QList<playlist::Entry> &&batch) { return visit(batch); };
        return last ? m_batches.takeEach(kBatchEntries, take) : m_batches.forEach(kBatchEntries, take);
    }

private:
    // Small enough that a batch and its rows take little beside the bytes.
    static constexpr qsizetype kBatchEntries = 1024;

    playlist::EntryBatches m_batches;
    qsizetype m_size = 0;
};

} // namespace storage
