// The Calculate button's picture: a 16 by 16 pocket calculator, a display
// above a keypad, drawn in code so that the program carries no image files.
#pragma once

#include <QIcon>
#include <QImage>

namespace calculator_glyph {

inline constexpr int kSize = 16;

// The glyph in colour, transparent around the calculator's body.
QImage Normal();
// The same picture in light greys, shown while the button is disabled.
QImage Greyed();
// Both pictures as one icon: Normal for the enabled, Greyed for the disabled
// button.
QIcon Icon();

}  // namespace calculator_glyph
