/*
 * Records a parse issue or throws it, depending on the options, and builds the text of JSON paths.
 */
#include "xtreamcodes/mapping/parsecontext.h"

#include "xtreamcodes/mapping/parseerror.h"

namespace xtreamcodes {

void ParseContext::report(const QString &code, const QString &path, const QVariant &value, const QString &message)
{
    ParseIssue issue{code, path, value, message};
    if (options.isStrict())
        throw ParseError(issue);
    issues.append(std::move(issue));
}

QString memberPath(const QString &parent, const QString &key)
{
    // QStringBuilder's % works out the full length first, so the parts are joined in one
    // allocation.
    return parent % QLatin1Char('.') % key;
}

QString elementPath(const QString &parent, int index)
{
    return parent % QLatin1Char('[') % QString::number(index) % QLatin1Char(']');
}

} // namespace xtreamcodes
