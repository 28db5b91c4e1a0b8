// SPDX-License-Identifier: MIT
// Fitting a number text to a box: the search that skips laying out texts
// that cannot fit finds what trying every elided form would, at every width.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "FittedNumber.h"
#include "NumberElision.h"

namespace {

// The elided form with the most characters that fits width at font, by
// trying every length from the longest down.
QString EveryLengthTried(const QFont& font, const QString& text, int width) {
  const std::string full = text.toStdString();
  QString elided;
  for (std::size_t chars = zorvex::CharacterCount(full) - 1; chars >= 1; --chars) {
    elided = QString::fromStdString(zorvex::ElideNumberText(full, chars));
    if (QFontMetrics(font).horizontalAdvance(elided) <= width) break;
  }
  return elided;
}

TEST(FittedNumber, ElidesToTheLongestFormThatFitsAtEveryWidth) {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  const QString texts[] = {"2147483647",          "-2147483648",
                           "1.16415321826935E-6", "-0.000444089209850063",
                           "976085662.841797",    "-1." + QString(60, '7') + "E-123",
                           QString(300, '9'),     "0.0" + QString(200, '1')};
  int elided = 0;
  for (const QString& text : texts) {
    for (int width = 20; width <= 90; ++width) {
      SCOPED_TRACE(text.left(24).toStdString() + " in " + std::to_string(width) + " px");
      const fitted_number::Drawn drawn = fitted_number::Fit(font, text, width, ".");
      const int advance = QFontMetrics(drawn.font).horizontalAdvance(drawn.text);
      if (drawn.text == text) {
        EXPECT_LE(advance, width);
        continue;
      }
      ++elided;
      ASSERT_LE(drawn.font.pixelSize(), fitted_number::kMinimumPixelSize);
      EXPECT_LE(advance, width) << drawn.text.toStdString();
      if (drawn.font.pixelSize() == fitted_number::kMinimumPixelSize) {
        EXPECT_EQ(drawn.text, EveryLengthTried(drawn.font, text, width));
      }
    }
  }
  EXPECT_GT(elided, 300);
}

}  // namespace
