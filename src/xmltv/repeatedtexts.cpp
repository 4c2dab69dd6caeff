#include "xmltv/repeatedtexts.h"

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

QString RepeatedTexts::shared(QString text)
{
    if (text.isEmpty())
        return text;
    QString &slot = slotFor(text);
    if (slot == text)
        return slot;
    slot = text;
    return text;
}

QString RepeatedTexts::shared(QStringView text)
{
    if (text.isEmpty())
        return text.toString();
    QString &slot = slotFor(text);
    if (slot != text)
        slot = text.toString();
    return slot;
}

} // namespace guide
