#pragma once

#include <functional>

#include <QString>

class QLabel;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// What the error card and the notice card share: a centred stack of an icon,
// a bold title and an optional second line, and one width rule.
namespace player::messagecard {

// The room between the icon and the title.
inline constexpr int kIconGap = 10;

struct Parts {
    QVBoxLayout *layout = nullptr;
    QLabel *icon = nullptr;
    QSpacerItem *iconGap = nullptr; // between the icon and the title
    QLabel *title = nullptr;
    QLabel *text = nullptr; // the detail or message line
};

// Lays the stack out on the card: margins 22, 18, 22, 18, a 36 × 36 icon, 10 px,
// the word-wrapping title, 4 px, the word-wrapping second line. Every label is
// centred, plain text and transparent for the mouse.
Parts build(QWidget *card);
// Re-applies the title's primary and the second line's secondary style.
void applyLabelStyles(const Parts &parts);
// On every switch of theme or accent: the label styles again, the card's
// icon rendered again, a repaint.
void followTheme(QWidget *card, const Parts &parts, std::function<void()> renderIcon);
// 45 % of the available width (taken as at least 160), between 280 and 460
// times the scale, never wider than that width.
int widthFor(int available, double scale);
// Gives the card of `cardWidth` the height its lines need: the wrapped texts
// take its whole inner width. A wrapped label's size hint is measured at a
// width of its own choosing, and the centring layout would give it that
// width: a long second line had its last lines cut off, and a title that
// wraps ran into the line below.
void fitHeight(QWidget *card, const Parts &parts, int cardWidth);

} // namespace player::messagecard
