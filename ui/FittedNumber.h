// SPDX-License-Identifier: MIT
// How a number text is drawn in a box narrower than the text at the widget's
// font: the same font narrowed and made smaller, down to a legible minimum,
// and only then with mantissa digits elided (the core's elision rule). The
// text the widget holds is never changed; this is drawing only.
#pragma once

#include <QFont>
#include <QString>

#include "WindowDescription.h"

namespace fitted_number {

// The smallest font drawn, in device-independent pixels, and the narrowest
// stretch, in percent.
inline constexpr int kMinimumPixelSize = zorvex::window_description::kMinimumFontPixels;
inline constexpr int kNarrowestStretch = 80;
// Smaller still, only for the shortest elided form (sign, first digit, mark,
// exponent) where a narrow box cannot hold it at kMinimumPixelSize: the
// exponent is never cut off.
inline constexpr int kLastResortPixelSize = 4;

struct Drawn {
  QFont font;
  QString text;
};

// text as drawn in width pixels with font: unchanged where it fits; otherwise
// the largest fitting font, and the elided text at the smallest font where
// none fits. Linear in the text's length: a long paste is never laid out
// whole when it cannot fit.
Drawn Fit(const QFont& font, const QString& text, int width, const QString& separator);

// Fit, remembered for the last text, width and font: a widget repaints far
// more often than its text changes.
class Cache {
 public:
  const Drawn& Get(const QFont& font, const QString& text, int width, const QString& separator);

 private:
  QFont font_;
  QString text_;
  int width_ = -1;
  QString separator_;
  Drawn drawn_;
};

}  // namespace fitted_number
