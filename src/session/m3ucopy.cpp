#include "session/m3ucopy.h"

#include <QStringList>
#include <QStringView>

namespace app {

namespace {

// Whether a last address of shape `later` goes on where one of shape `earlier`
// stopped: longer before its query, or as long, with query names that begin
// with the earlier ones and go on (a cut may end inside a name). Query values
// are not in a shape: a cut inside one looks like a shorter token.
bool shapeGoesOn(const QString &earlier, const QString &later)
{
    const auto split = [](const QString &shape, qsizetype *length, QStringView *names) {
        const qsizetype query = shape.indexOf(u'?');
        bool ok = false;
        *length = QStringView(shape).left(query < 0 ? shape.size() : query).toLongLong(&ok);
        *names = query < 0 ? QStringView() : QStringView(shape).mid(query + 1);
        return ok;
    };
    qsizetype earlierLength = 0;
    qsizetype laterLength = 0;
    QStringView earlierNames;
    QStringView laterNames;
    if (!split(earlier, &earlierLength, &earlierNames) || !split(later, &laterLength, &laterNames))
        return false;
    const bool earlierQuery = earlier.contains(u'?');
    const bool laterQuery = later.contains(u'?');
    // Without a query, the length is the whole address's.
    if (!earlierQuery)
        return laterQuery ? earlierLength <= laterLength : earlierLength < laterLength;
    return laterQuery && earlierLength == laterLength && laterNames.size() > earlierNames.size()
           && laterNames.startsWith(earlierNames);
}

} // namespace

// The shape of a list's last address, where the text ends inside its line:
// the length of its part before the query and the names of the query's items.
// A cut shortens the part before the query or takes names off the query; a
// token that each download puts into the query changes neither, whatever its
// length. (A cut inside the query's last value looks like a shorter token.)
QString M3uCopy::shapeOf(const QString &address)
{
    const qsizetype query = address.indexOf(u'?');
    if (query < 0)
        return QString::number(address.size());
    QStringList names;
    for (const QStringView item : QStringView(address).mid(query + 1).split(u'&'))
        names.append(item.left(item.indexOf(u'=')).toString());
    return QString::number(query) + u'?' + names.join(u'&');
}

// "entries;digest;shape", the shape "-1" where the text ends with a line break
// (an address without a query has its length for a shape, as copies remembered
// before the shape held the query's names).
QString M3uCopy::toText() const
{
    return QStringLiteral("%1;%2;%3")
        .arg(entries)
        .arg(QString::fromLatin1(digest.toHex()), unendedShape.isEmpty() ? QStringLiteral("-1") : unendedShape);
}

M3uEvidence::Copies M3uCopy::against(const M3uCopy &earlier, const QByteArray &lead,
                                     std::optional<qsizetype> common) const
{
    using Copies = M3uEvidence::Copies;
    if (*this == earlier)
        return Copies::Same;
    // The earlier copy's entries begin this one's, and more follow.
    const bool earlierBegins = common ? *common >= earlier.entries : !lead.isEmpty() && lead == earlier.digest;
    if (earlier.entries < entries && earlierBegins)
        return Copies::Extends;
    // This copy's entries begin the earlier one's, which goes on. (A copy
    // without entries is no beginning of a list, but an answer of its own.)
    if (entries > 0 && entries < earlier.entries && common && *common >= entries)
        return Copies::FallsShort;
    if (earlier.entries == entries && earlier.digest == digest) {
        // The same entries, one ending inside its last address's line where the
        // other ends with a line break or a longer address.
        if (!earlier.unendedShape.isEmpty()
            && (unendedShape.isEmpty() || shapeGoesOn(earlier.unendedShape, unendedShape)))
            return Copies::Extends;
        if (!unendedShape.isEmpty()
            && (earlier.unendedShape.isEmpty() || shapeGoesOn(unendedShape, earlier.unendedShape)))
            return Copies::FallsShort;
        return Copies::Different;
    }
    if (earlier.entries == entries)
        return Copies::Rearranged;
    return Copies::Different;
}

std::optional<M3uCopy> M3uCopy::fromText(const QString &text)
{
    // The shape comes last and may hold any character of a query's names.
    const QStringList parts = text.split(u';');
    if (parts.size() < 3)
        return std::nullopt;
    M3uCopy copy;
    bool entriesOk = false;
    copy.entries = parts.at(0).toLongLong(&entriesOk);
    copy.digest = QByteArray::fromHex(parts.at(1).toLatin1());
    const QString shape = parts.mid(2).join(u';');
    copy.unendedShape = shape == QLatin1String("-1") ? QString() : shape;
    if (!entriesOk || copy.digest.isEmpty() || shape.isEmpty())
        return std::nullopt;
    return copy;
}

} // namespace app
