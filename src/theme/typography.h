#pragma once

#include <QFont>
#include <QStringList>

// Every interface font comes from here: one factory over one family list, and
// the typographic roles, each a cached size, weight and variant.
namespace typography {

// The weight class; any other value leaves the font's default weight.
enum Weight : int {
    Regular = 0,  // 400
    Semibold = 1, // 600
    Bold = 2,     // 700
};

enum Variant : int {
    Ui = 0,      // the interface families
    Tabular = 1, // the interface families with tabular figures
    Mono = 2,    // the monospace family first, then the interface families
};

// Once per process: registers the bundled Open Sans (regular, semibold and
// bold) and installs the body font as the application's font.
void ensureAppFont();

// The cached font for a size (0 or less counts as 1), weight and variant.
QFont font(int pixelSize, Weight weight, Variant variant);
// The same font, built afresh and not cached.
QFont makeFont(int pixelSize, Weight weight, Variant variant);
// The interface families, first the one platform::uiFontFamily picks.
const QStringList &uiFamilies();
// A copy with the pixel size (and an absolute letter spacing) times the factor;
// unchanged for a factor of 1 or a font without a pixel size.
QFont scaled(const QFont &font, double factor);

// Qt 6.4 cannot switch on OpenType features (QFont::setFeature arrives in 6.7).
// Open Sans sets its figures tabular by default, so the tabular variant keeps
// them and turns kerning off, which keeps digit pairs from closing up in any
// fallback family; this tells a tabular font from the others.
bool hasTabularFigures(const QFont &font);

QFont display();
QFont h1();
QFont h2();
QFont h3();
QFont h4();
QFont h5();
QFont h6();
QFont subtitle();
QFont label();
QFont bodyLarge();
QFont body(); // the application font
QFont bodySmall();
QFont bodyStrong();
QFont bodySmallStrong();
QFont captionStrong();
QFont captionBold();
QFont caption();
QFont overline(); // letter spacing 0.6
QFont bold16();
QFont overlineLarge(); // letter spacing 0.2
QFont micro();
QFont microStrong();
QFont tiny();
QFont mono13();
QFont mono12();
QFont numeric12();
QFont numeric13();

} // namespace typography
