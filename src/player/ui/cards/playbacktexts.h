#pragma once

#include <QString>

// The number parts of the playback adjustments' texts, shared by the action
// menu and the badge row; each translates the sentence around them itself.
namespace player::texts {

// "+" for a positive value, empty otherwise: a negative number brings its own
// minus sign and zero none.
QString sign(int value);
// Milliseconds as seconds: one decimal when not a whole second (1500 → "1.5"),
// else a whole number (-2000 → "-2").
QString seconds(int ms);
// A playback rate in three significant digits, always with a decimal point,
// followed by the multiplication sign: 0.5×, 1.25×, 2.0×.
QString rate(float rate);

} // namespace player::texts
