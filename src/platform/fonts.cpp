/*
 * Picks font families by asking Qt's font database what is installed. The UI and monospace choices
 * walk short preference lists in order and combine them with the font the desktop reports. The
 * picker list puts preferred families first and the sorted rest behind them, using the name tests
 * for symbol and monospace fonts as filters, and stays in g_pickerFamilies after the first build.
 */
#include "platform/platform.h"

#include <algorithm>

#include <QFontDatabase>
#include <QSet>

namespace platform {

namespace {

const QStringList &preferredUiFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("Ubuntu"),
                                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    return families;
}

const QStringList &preferredMonoFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans Mono"), QStringLiteral("DejaVu Sans Mono"),
                                      QStringLiteral("Liberation Mono")};
    return families;
}

const QStringList &preferredPickerFamilies()
{
    static const QStringList families{QStringLiteral("Noto Sans"),   QStringLiteral("Ubuntu"),
                                      QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Roboto"),      QStringLiteral("Cantarell")};
    return families;
}

const QStringList &symbolFamilies()
{
    static const QStringList families{QStringLiteral("Webdings"),
                                      QStringLiteral("Wingdings"),
                                      QStringLiteral("Wingdings 2"),
                                      QStringLiteral("Wingdings 3"),
                                      QStringLiteral("Symbol"),
                                      QStringLiteral("Marlett"),
                                      QStringLiteral("Segoe MDL2 Assets"),
                                      QStringLiteral("Segoe Fluent Icons"),
                                      QStringLiteral("MS Outlook"),
                                      QStringLiteral("MT Extra")};
    return families;
}

// List order is the priority. An empty string means that none is installed, and callers test for
// that before using the result.
QString firstInstalled(const QStringList &families)
{
    for (const QString &family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return {};
}

// Kept for the rest of the process once built; GUI thread only.
QStringList g_pickerFamilies;

} // namespace

QString uiFontFamily()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Open Sans")))
        return QStringLiteral("Open Sans");
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // The desktop may report a name that is not an installed family, so it is checked before it
    // outranks the preferred list.
    if (QFontDatabase::hasFamily(system))
        return system;
    const QString preferred = firstInstalled(preferredUiFamilies());
    if (!preferred.isEmpty())
        return preferred;
    // With nothing confirmed as installed, the reported name is still returned, and the generic
    // name stands in only for an empty one, so the result is never empty.
    return system.isEmpty() ? QStringLiteral("Sans Serif") : system;
}

QStringList uiFallbackFamilies()
{
    return {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
}

QString monoFontFamily()
{
    const QString preferred = firstInstalled(preferredMonoFamilies());
    if (!preferred.isEmpty())
        return preferred;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// Decides by three exact names, ignoring case, and does not ask the database about the font's
// pitch.
bool isMonospaceFamily(const QString &family)
{
    return family.compare(QLatin1String("Consolas"), Qt::CaseInsensitive) == 0
           || family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0
           || family.compare(QLatin1String("Source Code Pro"), Qt::CaseInsensitive) == 0;
}

bool isSymbolFontFamily(const QString &family)
{
    // Windows lists the vertical-writing variant of a family under the same name with a leading
    // "@".
    if (family.startsWith(QLatin1Char('@')))
        return true;
    return symbolFamilies().contains(family, Qt::CaseInsensitive);
}

QStringList pickerFontFamilies()
{
    // An empty list counts as not built yet. Once filled it is returned as it is, so fonts
    // installed later do not appear until the next start.
    if (!g_pickerFamilies.isEmpty())
        return g_pickerFamilies;
    QSet<QString> taken;
    for (const QString &family : preferredPickerFamilies()) {
        if (QFontDatabase::hasFamily(family) && !isSymbolFontFamily(family) && !taken.contains(family)) {
            g_pickerFamilies.append(family);
            taken.insert(family);
        }
    }
    QStringList others;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : installed) {
        if (isSymbolFontFamily(family) || isMonospaceFamily(family) || taken.contains(family))
            continue;
        taken.insert(family);
        others.append(family);
    }
    // Only the rest is sorted. With Ubuntu, Noto Sans, Zilla and abel installed the result is Noto
    // Sans, Ubuntu, abel, Zilla; names differing only in case keep the database's order.
    std::stable_sort(others.begin(), others.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    g_pickerFamilies += others;
    return g_pickerFamilies;
}

} // namespace platform
