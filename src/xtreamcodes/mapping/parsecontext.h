#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "xtreamcodes/mapping/parseissue.h"
#include "xtreamcodes/parseoptions.h"

namespace xtreamcodes {

// The state of one parse of one reply: the request's options and the issues
// reported so far, in report order. Belongs to one thread at a time.
struct ParseContext {
    ParseOptions options;
    QList<ParseIssue> issues;

    // Lenient: appends the issue. Strict: throws ParseError for it and leaves
    // `issues` unchanged.
    void report(const QString &code, const QString &path, const QVariant &value, const QString &message);
};

// "$" + "." + "user_info" -> "$.user_info". Keys are not quoted or escaped.
QString memberPath(const QString &parent, const QString &key);
// "$.epg_listings" + 3 -> "$.epg_listings[3]".
QString elementPath(const QString &parent, int index);

} // namespace xtreamcodes
