/*
 * Builds the interface fonts and caches them by size, weight and variant. A role function asks
 * font(), which registers the bundled faces on first use, looks in the cache and falls back to
 * makeFont() for a new combination. The registration flag, the font cache and the family list are
 * function-local statics that live as long as the process. Callers get copies of the cached fonts,
 * so changing one leaves the cache alone.
 */
#include "theme/typography.h"

#include <cmath>

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

#include "platform/platform.h"

namespace typography {

namespace {

// ":/fonts/OpenSans.ttf" is the regular face; the other two complete the set.
constexpr const char *kAppFontResources[] = {
    ":/fonts/OpenSans.ttf",
    ":/fonts/OpenSans-Semibold.ttf",
    ":/fonts/OpenSans-Bold.ttf",
};
// Shared by the application font and body(), which keeps the two the same size.
constexpr int kBodyPixelSize = 13;
constexpr double kOverlineSpacing = 0.6;
constexpr double kOverlineLargeSpacing = 0.2;

bool &appFontRegistered()
{
    static bool registered = false;
    return registered;
}

// Packs the size from bit 16 up, the weight into bits 8 to 15 and the variant into the low byte.
// Size 32, Bold (2), Ui (0) gives 0x00200200.
quint32 cacheKey(int pixelSize, int weight, int variant)
{
    return (quint32(pixelSize) << 16) | (quint32(weight & 0xff) << 8) | quint32(variant & 0xff);
}

QHash<quint32, QFont> &fontCache()
{
    static QHash<quint32, QFont> cache;
    return cache;
}

// Keeps the first occurrence, since the order of the list is the order of preference.
void appendUnique(QStringList &families, const QString &family)
{
    if (!family.isEmpty() && !families.contains(family))
        families.append(family);
}

QFont spaced(QFont font, double spacing)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

} // namespace

void ensureAppFont()
{
    if (appFontRegistered())
        return;
    // Set before the work, so that a call to font() made while it runs does not start the
    // registration again.
    appFontRegistered() = true;
    // A face that cannot be registered leaves the families to fall back.
    for (const char *resource : kAppFontResources)
        QFontDatabase::addApplicationFont(QLatin1String(resource));
    // Comes after the registration so the new faces can be found. makeFont() is called directly,
    // so this font does not enter the cache.
    QApplication::setFont(makeFont(kBodyPixelSize, Regular, Ui));
}

const QStringList &uiFamilies()
{
    // Built on the first call and then fixed; a later change in the platform's answers is not
    // picked up.
    static const QStringList families = [] {
        QStringList list;
        appendUnique(list, platform::uiFontFamily());
        const QStringList fallbacks = platform::uiFallbackFamilies();
        for (const QString &family : fallbacks)
            appendUnique(list, family);
        return list;
    }();
    return families;
}

QFont makeFont(int pixelSize, Weight weight, Variant variant)
{
    // Starts as the application's default font, which supplies whatever is not set below.
    QFont font;
    if (variant == Mono) {
        QStringList families;
        appendUnique(families, platform::monoFontFamily());
        for (const QString &family : uiFamilies())
            appendUnique(families, family);
        font.setFamilies(families);
    } else {
        font.setFamilies(uiFamilies());
    }
    font.setPixelSize(pixelSize);
    switch (weight) {
    case Regular: font.setWeight(QFont::Normal); break;
    case Semibold: font.setWeight(QFont::DemiBold); break;
    case Bold: font.setWeight(QFont::Bold); break;
    }
    // Also the mark that hasTabularFigures() reads back.
    if (variant == Tabular)
        font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

QFont font(int pixelSize, Weight weight, Variant variant)
{
    if (!appFontRegistered())
        ensureAppFont();
    // Clamped before the key is made, so 0 and -5 share the entry for size 1.
    const int size = pixelSize <= 0 ? 1 : pixelSize;
    QHash<quint32, QFont> &cache = fontCache();
    const quint32 key = cacheKey(size, weight, variant);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    const QFont made = makeFont(size, weight, variant);
    cache.insert(key, made);
    return made;
}

QFont scaled(const QFont &font, double factor)
{
    if (qFuzzyCompare(factor, 1.0) || font.pixelSize() <= 0)
        return font;
    QFont result = font;
    // Rounds to the nearest pixel: 13 * 1.25 = 16.25 gives 16, 11 * 1.5 = 16.5 gives 17. A tiny
    // factor still leaves 1, as a pixel size must be positive.
    result.setPixelSize(qMax(1, int(std::lround(font.pixelSize() * factor))));
    // Percentage spacing follows the glyph size by itself; only absolute spacing needs the factor,
    // as in 0.6 * 1.5 = 0.9.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        result.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * factor);
    return result;
}

bool hasTabularFigures(const QFont &font)
{
    return !font.kerning();
}

QFont display()
{
    return font(40, Bold, Ui);
}
QFont h1()
{
    return font(32, Bold, Ui);
}
QFont h2()
{
    return font(28, Bold, Ui);
}
QFont h3()
{
    return font(24, Semibold, Ui);
}
QFont h4()
{
    return font(20, Semibold, Ui);
}
QFont h5()
{
    return font(18, Semibold, Ui);
}
QFont h6()
{
    return font(16, Semibold, Ui);
}
QFont subtitle()
{
    return font(15, Semibold, Ui);
}
QFont label()
{
    return font(14, Semibold, Ui);
}
QFont bodyLarge()
{
    return font(15, Regular, Ui);
}
QFont body()
{
    return font(kBodyPixelSize, Regular, Ui);
}
QFont bodySmall()
{
    return font(12, Regular, Ui);
}
QFont bodyStrong()
{
    return font(13, Semibold, Ui);
}
QFont bodySmallStrong()
{
    return font(12, Semibold, Ui);
}
QFont captionStrong()
{
    return font(11, Semibold, Ui);
}
QFont captionBold()
{
    return font(11, Bold, Ui);
}
QFont caption()
{
    return font(11, Regular, Ui);
}
QFont overline()
{
    // Starts from the same cache entry as captionBold(); the spacing goes onto a copy, so that
    // role stays unspaced.
    return spaced(font(11, Bold, Ui), kOverlineSpacing);
}
QFont bold16()
{
    return font(16, Bold, Ui);
}
QFont overlineLarge()
{
    return spaced(font(12, Bold, Ui), kOverlineLargeSpacing);
}
QFont micro()
{
    return font(10, Regular, Ui);
}
QFont microStrong()
{
    return font(10, Semibold, Ui);
}
QFont tiny()
{
    return font(9, Regular, Ui);
}
QFont mono13()
{
    return font(13, Regular, Mono);
}
QFont mono12()
{
    return font(12, Regular, Mono);
}
QFont numeric12()
{
    return font(12, Semibold, Tabular);
}
QFont numeric13()
{
    return font(13, Semibold, Tabular);
}

} // namespace typography
