// SPDX-License-Identifier: MIT
// The calculator glyph: a pocket calculator, a display above a keypad. One
// scalable drawing (data/icons/org.zorvexcalc.ZorvexCalc.svg, built in as a
// resource) gives the application icon and the Calculate button's picture.
#pragma once

#include <QIcon>
#include <QImage>

namespace calculator_glyph {

// The button picture's size in pixels.
inline constexpr int kSize = 16;

// The drawing, for the window and the desktop, at any size.
QIcon ApplicationIcon();

// The glyph at kSize in colour, transparent around the calculator's body.
QImage Normal();
// The same picture in light greys, shown while the button is disabled.
QImage Greyed();
// Both pictures as one icon: Normal for the enabled, Greyed for the disabled
// button.
QIcon Icon();

}  // namespace calculator_glyph
