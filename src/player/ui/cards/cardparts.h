#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

// Pieces the player's cards build alike.
namespace player::cardparts {

// "QLabel { color: <colour>; background: transparent; }" with a theme colour text.
QString labelStyleSheet(const char *colour);
// A header row without margins, 8 px between its items.
QHBoxLayout *headerRow();
// The card's title: typography::label in the overlay's primary text colour.
QLabel *titleLabel(QWidget *parent);
// A borderless, transparent, vertically scrolling area in the overlay's look
// that resizes its widget to its width.
void setUpScrollArea(QScrollArea *area, QWidget *content);

} // namespace player::cardparts
