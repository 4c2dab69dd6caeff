#pragma once

#include <vector>

#include <QString>
#include <QStringView>

namespace guide {

// Holds texts that repeat across a guide once: a text equal to one met shortly
// before comes back as a copy that shares that one's storage. Channel ids,
// languages, categories, and the titles and descriptions of series repeat all
// through a guide, and each would otherwise take memory of its own in the
// records read from it.
//
// A fixed table of recent texts, indexed by hash: a text that finds another
// one in its slot takes the slot, so the table holds the same few thousand
// strings at most, whatever the document.
class RepeatedTexts {
public:
    RepeatedTexts();

    // Returns `text`, or an equal text that shares storage with an earlier one.
    QString shared(QString text);
    // The same without making a string when an equal one is at hand.
    QString shared(QStringView text);

private:
    static constexpr std::size_t kSlots = 4096;

    QString &slotFor(QStringView text);

    std::vector<QString> m_slots;
};

} // namespace guide
