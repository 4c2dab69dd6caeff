#include "xmltv/repeatedtexts.h"

#include <cstring>

#include <QHashFunctions>

namespace guide {

RepeatedTexts::RepeatedTexts()
    : m_slots(kSlots)
{
}

QString &RepeatedTexts::slotFor(QStringView text)
{
    return m_slots[qHash(text) & (kSlots - 1)];
}

namespace {

// Equality of the code units alone: QString's own comparison orders as well,
// which costs several times a plain compare on every text of a guide.
bool sameText(const QString &slot, QStringView text)
{
    return slot.size() == text.size()
           && (slot.constData() == text.data()
               || std::memcmp(slot.constData(), text.data(), std::size_t(text.size()) * sizeof(QChar)) == 0);
}

} // namespace

QString RepeatedTexts::shared(QString text)
{
    if (text.isEmpty())
        return text;
    QString &slot = slotFor(text);
    if (sameText(slot, text))
        return slot;
    slot = text;
    return text;
}

QString RepeatedTexts::shared(QStringView text)
{
    if (text.isEmpty())
        return text.toString();
    QString &slot = slotFor(text);
    if (!sameText(slot, text))
        slot = text.toString();
    return slot;
}

} // namespace guide
