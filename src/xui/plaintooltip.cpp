/*
 * Wraps escaped text in qt tags, so its markup shows literally.
 */
#include "xui/plaintooltip.h"

namespace xui {

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace xui
