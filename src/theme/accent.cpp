/*
 * Looks up the names and colours of the accent schemes in fixed tables that share one order: entry
 * i of each table belongs to the scheme whose Id has the value i. Lookups by id go through
 * indexOf, which turns an id without an entry into coral, so callers need no range check. fromKey
 * goes the other way, from text to id, and also ends at coral when nothing matches. Nothing here
 * keeps state, so calls may come in any order. A new scheme needs an entry at the same position in
 * the names, light and dark tables, and a larger kSchemeCount.
 */
#include "theme/accent.h"

#include <QCoreApplication>

namespace theme::scheme {

namespace {

// Both texts are plain ASCII, so the functions below can read them as Latin-1. A table with fewer
// entries than kSchemeCount still compiles and leaves null pointers in the gap, so the count and
// the entries must grow together.
struct SchemeNames {
    const char *key;
    const char *displayName;
};

// The names are marked for the catalogs; `displayName` keeps them in English for
// the log, `localizedName` shows them in the current language.
constexpr SchemeNames kNames[kSchemeCount] = {
    {"coral", QT_TRANSLATE_NOOP("theme::scheme", "Coral")},
    {"saffron", QT_TRANSLATE_NOOP("theme::scheme", "Saffron")},
    {"green", QT_TRANSLATE_NOOP("theme::scheme", "Green")},
    {"blue", QT_TRANSLATE_NOOP("theme::scheme", "Blue")},
    {"purple", QT_TRANSLATE_NOOP("theme::scheme", "Purple")},
    {"indigo", QT_TRANSLATE_NOOP("theme::scheme", "Indigo")},
    {"crimson", QT_TRANSLATE_NOOP("theme::scheme", "Crimson")},
    {"rose", QT_TRANSLATE_NOOP("theme::scheme", "Rose")},
    {"pink", QT_TRANSLATE_NOOP("theme::scheme", "Pink")},
    {"fuchsia", QT_TRANSLATE_NOOP("theme::scheme", "Fuchsia")},
    {"teal", QT_TRANSLATE_NOOP("theme::scheme", "Teal")},
    {"cyan", QT_TRANSLATE_NOOP("theme::scheme", "Cyan")},
    {"sky", QT_TRANSLATE_NOOP("theme::scheme", "Sky")},
    {"lime", QT_TRANSLATE_NOOP("theme::scheme", "Lime")},
    {"amber", QT_TRANSLATE_NOOP("theme::scheme", "Amber")},
    {"slate", QT_TRANSLATE_NOOP("theme::scheme", "Slate")},
};

// Light sets: `faded` is the base at alpha 0.32.
constexpr Accent kLight[kSchemeCount] = {
    {"#fa2c07", "#e02706", "#d23612", "#fef1ec", "#ffdcd0", "#fa6841", "rgba(250, 44, 7, 0.32)"},
    {"#ed7811", "#d6680e", "#b85608", "#fff7ed", "#ffedd5", "#fb9c0c", "rgba(237, 120, 17, 0.32)"},
    {"#16b364", "#0c9352", "#087443", "#edfcf2", "#d3f8df", "#3fcb86", "rgba(22, 179, 100, 0.32)"},
    {"#2563EB", "#1d4ed8", "#1e40af", "#eff6ff", "#dbeafe", "#60a5fa", "rgba(37, 99, 235, 0.32)"},
    {"#8b5cf6", "#7c3aed", "#6d28d9", "#f5f3ff", "#ede9fe", "#a78bfa", "rgba(139, 92, 246, 0.32)"},
    {"#4f46e5", "#4338ca", "#3730a3", "#eef2ff", "#e0e7ff", "#818cf8", "rgba(79, 70, 229, 0.32)"},
    {"#dc2626", "#b91c1c", "#991b1b", "#fef2f2", "#fee2e2", "#f87171", "rgba(220, 38, 38, 0.32)"},
    {"#e11d48", "#be123c", "#9f1239", "#fff1f2", "#ffe4e6", "#fb7185", "rgba(225, 29, 72, 0.32)"},
    {"#db2777", "#be185d", "#9d174d", "#fdf2f8", "#fce7f3", "#f472b6", "rgba(219, 39, 119, 0.32)"},
    {"#c026d3", "#a21caf", "#86198f", "#fdf4ff", "#fae8ff", "#e879f9", "rgba(192, 38, 211, 0.32)"},
    {"#0d9488", "#0f766e", "#115e59", "#f0fdfa", "#ccfbf1", "#2dd4bf", "rgba(13, 148, 136, 0.32)"},
    {"#0891b2", "#0e7490", "#155e75", "#ecfeff", "#cffafe", "#22d3ee", "rgba(8, 145, 178, 0.32)"},
    {"#0284c7", "#0369a1", "#075985", "#f0f9ff", "#e0f2fe", "#38bdf8", "rgba(2, 132, 199, 0.32)"},
    {"#65a30d", "#4d7c0f", "#3f6212", "#f7fee7", "#ecfccb", "#a3e635", "rgba(101, 163, 13, 0.32)"},
    {"#d97706", "#b45309", "#92400e", "#fffbeb", "#fef3c7", "#fbbf24", "rgba(217, 119, 6, 0.32)"},
    {"#475569", "#334155", "#1e293b", "#f1f5f9", "#e2e8f0", "#94a3b8", "rgba(71, 85, 105, 0.32)"},
};

// Dark sets: the tints and `faded` are the base at alpha 0.16, 0.24 and 0.40.
constexpr Accent kDark[kSchemeCount] = {
    {"#F95E3B", "#FA7858", "#E04A2F", "rgba(249, 94, 59, 0.16)", "rgba(249, 94, 59, 0.24)", "#F89E18",
     "rgba(249, 94, 59, 0.40)"},
    {"#F89E18", "#FFB44A", "#DC8500", "rgba(248, 158, 24, 0.16)", "rgba(248, 158, 24, 0.24)", "#FACA64",
     "rgba(248, 158, 24, 0.40)"},
    {"#3fcb86", "#5BC689", "#16b364", "rgba(63, 203, 134, 0.16)", "rgba(63, 203, 134, 0.24)", "#72e2a3",
     "rgba(63, 203, 134, 0.40)"},
    {"#3B82F6", "#60A5FA", "#2563EB", "rgba(59, 130, 246, 0.16)", "rgba(59, 130, 246, 0.24)", "#93C5FD",
     "rgba(59, 130, 246, 0.40)"},
    {"#A78BFA", "#C4B5FD", "#8b5cf6", "rgba(167, 139, 250, 0.16)", "rgba(167, 139, 250, 0.24)", "#C4B5FD",
     "rgba(167, 139, 250, 0.40)"},
    {"#818CF8", "#A5B4FC", "#4f46e5", "rgba(129, 140, 248, 0.16)", "rgba(129, 140, 248, 0.24)", "#A5B4FC",
     "rgba(129, 140, 248, 0.40)"},
    {"#F87171", "#FCA5A5", "#DC2626", "rgba(248, 113, 113, 0.16)", "rgba(248, 113, 113, 0.24)", "#FCA5A5",
     "rgba(248, 113, 113, 0.40)"},
    {"#FB7185", "#FDA4AF", "#E11D48", "rgba(251, 113, 133, 0.16)", "rgba(251, 113, 133, 0.24)", "#FDA4AF",
     "rgba(251, 113, 133, 0.40)"},
    {"#F472B6", "#F9A8D4", "#DB2777", "rgba(244, 114, 182, 0.16)", "rgba(244, 114, 182, 0.24)", "#F9A8D4",
     "rgba(244, 114, 182, 0.40)"},
    {"#E879F9", "#F0ABFC", "#C026D3", "rgba(232, 121, 249, 0.16)", "rgba(232, 121, 249, 0.24)", "#F0ABFC",
     "rgba(232, 121, 249, 0.40)"},
    {"#2DD4BF", "#5EEAD4", "#0D9488", "rgba(45, 212, 191, 0.16)", "rgba(45, 212, 191, 0.24)", "#5EEAD4",
     "rgba(45, 212, 191, 0.40)"},
    {"#22D3EE", "#67E8F9", "#0891B2", "rgba(34, 211, 238, 0.16)", "rgba(34, 211, 238, 0.24)", "#67E8F9",
     "rgba(34, 211, 238, 0.40)"},
    {"#38BDF8", "#7DD3FC", "#0284C7", "rgba(56, 189, 248, 0.16)", "rgba(56, 189, 248, 0.24)", "#7DD3FC",
     "rgba(56, 189, 248, 0.40)"},
    {"#84CC16", "#A3E635", "#65A30D", "rgba(132, 204, 22, 0.16)", "rgba(132, 204, 22, 0.24)", "#BEF264",
     "rgba(132, 204, 22, 0.40)"},
    {"#F59E0B", "#FBBF24", "#D97706", "rgba(245, 158, 11, 0.16)", "rgba(245, 158, 11, 0.24)", "#FCD34D",
     "rgba(245, 158, 11, 0.40)"},
    {"#94A3B8", "#CBD5E1", "#64748B", "rgba(148, 163, 184, 0.16)", "rgba(148, 163, 184, 0.24)", "#CBD5E1",
     "rgba(148, 163, 184, 0.40)"},
};

// Gives the table position for an id and is what keeps the array accesses below in range: 15 stays
// 15 (slate), while 16 or a negative number becomes 0 (coral).
int indexOf(Id id)
{
    const int index = int(id);
    return index >= 0 && index < kSchemeCount ? index : int(Coral);
}

} // namespace

// The returned struct is a copy, but its pointers refer to string literals: they stay valid for
// the whole run and must not be freed.
Accent lightColors(Id id)
{
    return kLight[indexOf(id)];
}

// Uses the same position as lightColors, so a change of mode keeps the accent. The tints differ in
// kind: blue's `subtle` is the opaque #eff6ff in the light set and a translucent rgba(59, 130,
// 246, 0.16) here, which lets the surface below show through.
Accent darkColors(Id id)
{
    return kDark[indexOf(id)];
}

// The keys are distinct, so fromKey(key(id)) gives back each of the sixteen ids. Changing a key's
// spelling makes text saved with the old one read as coral.
QString key(Id id)
{
    return QLatin1String(kNames[indexOf(id)].key);
}

Id fromKey(const QString &text)
{
    // A linear scan is enough for so few entries. "sky" matches at i = 12 and returns Sky, which
    // holds only while the names stand in enum order.
    for (int i = 0; i < kSchemeCount; ++i) {
        if (text == QLatin1String(kNames[i].key))
            return Id(i);
    }
    // Empty text ends here too. A caller can't tell an unknown key from a real "coral" by the
    // result.
    return Coral;
}

// Bypasses the catalogs, so an id gives the same text whatever language is active.
QString displayName(Id id)
{
    return QLatin1String(kNames[indexOf(id)].displayName);
}

QString localizedName(Id id)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks; with another, the lookup
    // finds no entry and the English name comes back. The lookup runs on each call, so a text
    // already fetched doesn't follow a later language change.
    return QCoreApplication::translate("theme::scheme", kNames[indexOf(id)].displayName);
}

QString swatchColor(Id id)
{
    // Takes no account of the current mode: blue gives "#3B82F6" even while the light set, with
    // its "#2563EB", is in use.
    return QLatin1String(kDark[indexOf(id)].base);
}

} // namespace theme::scheme
