/*
 * Cuts a URL line at its first '|' and sets the "key=value" options behind it on the entry. Each
 * option is split, its value percent-decoded and its key lower-cased, and setHttpOption then picks
 * the field by that key. When the caller passes a DecodedOption, the last decoded option carries
 * over from one line to the next.
 */
#include "playlist/urloptions.h"

#include <QUrl>

#include "playlist/playlist.h"
#include "playlist/textscan.h"

namespace playlist {

namespace detail {

bool splitOption(QStringView rest, QStringView *key, QStringView *value)
{
    const qsizetype eq = rest.indexOf(u'=');
    // Covers a missing '=' (-1) and one at the very start (0). Only the first '=' splits: "a=b=c"
    // gives the value "b=c".
    if (eq < 1)
        return false;
    *key = rest.left(eq).trimmed();
    *value = rest.mid(eq + 1);
    return true;
}

void setHttpOption(Entry &entry, const QString &key, const QString &value)
{
    EntryDetails &details = entry.editDetails();
    if (key == u"http-user-agent" || key == u"user-agent") {
        details.httpUserAgent = value;
    } else if (key == u"http-referrer" || key == u"http-referer" || key == u"referer" || key == u"referrer") {
        details.httpReferrer = value;
    } else if (key == u"http-cookies" || key == u"http-cookie" || key == u"cookie" || key == u"cookies") {
        details.httpCookie = value;
    } else if (key.startsWith(u"http-")) {
        // Without its five-character prefix, "http-origin" fills the same header as "origin".
        details.httpHeaders.insert(key.mid(5), value);
    } else {
        details.httpHeaders.insert(key, value);
    }
}

QStringView applyUrlOptions(QStringView line, Entry &entry, DecodedOption *last)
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
        // Holds copies, since the views point into the line, whose buffer may be overwritten
        // before the next call compares against them.
        if (last) {
            *last = {part.toString(), key.toString().toLower(), decoded};
            setHttpOption(entry, last->key, decoded);
        } else {
            applyHttpOption(entry, key.toString(), decoded);
        }
    }
    return line.left(bar);
}

} // namespace detail

QString splitUrlOptions(const QString &line, Entry &entry)
{
    const QStringView url = detail::applyUrlOptions(line, entry);
    // The URL is a prefix of the line, so equal sizes mean there was no '|', and the line's own
    // text can be shared.
    return url.size() == line.size() ? line : url.toString();
}

void applyHttpOption(Entry &entry, QString key, const QString &value)
{
    detail::setHttpOption(entry, std::move(key).toLower(), value);
}

} // namespace playlist
