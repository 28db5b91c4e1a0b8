// SPDX-License-Identifier: MIT
#include "FittedNumber.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

#include "NumberElision.h"

namespace fitted_number {
namespace {

int Advance(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

int PixelSize(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The characters a text and its elided forms are made of: its own, and those
// elision adds (digits and "E" of an exponent, the separator, the mark).
QString Alphabet(const QString& text, const QString& separator) {
  QSet<QChar> seen(text.cbegin(), text.cend());
  for (QChar c : QStringLiteral("0123456789+-E\u2026") + separator) seen.insert(c);
  QString alphabet;
  for (QChar c : seen) alphabet += c;
  return alphabet;
}

// The text's width at font; for a long text, from its first characters.
double EstimatedAdvance(const QFont& font, const QString& text) {
  constexpr qsizetype kSample = 256;
  if (text.size() <= kSample) return std::max(1, Advance(font, text));
  return std::max(1.0, static_cast<double>(Advance(font, text.left(kSample))) *
                           static_cast<double>(text.size()) / kSample);
}

// A text of chars characters from this alphabet is at least this wide at
// font, less one character's leeway for kerning.
int LeastAdvance(const QFont& font, const QString& alphabet, qsizetype chars) {
  const QFontMetrics metrics(font);
  int narrowest = metrics.horizontalAdvance(alphabet.front());
  for (QChar c : alphabet) narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
  return static_cast<int>(std::min<qsizetype>((chars - 1) * narrowest, INT_MAX));
}

// Whether text fits width at font: measured only where it may, so that a
// long paste is not laid out at every font tried.
bool Fits(const QFont& font, const QString& text, const QString& alphabet, int width) {
  return LeastAdvance(font, alphabet, text.size()) <= width && Advance(font, text) <= width;
}

// The elided text with the most characters that fits at font. No text of
// more characters than the width holds of the narrowest one can fit: the
// search starts there, not at the text's length.
QString Elided(const QFont& font, const QString& text, int width, const QString& separator,
               const QString& alphabet) {
  const std::string full = text.toStdString();
  const std::string separator_text = separator.toStdString();
  const std::size_t length = zorvex::CharacterCount(full);
  if (length <= 1) return text;
  if (zorvex::ElideNumberText(full, 1, separator_text) == full) {
    // Not a number text: no digits to drop by the number rule.
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
  }
  std::size_t chars = length - 1;
  while (chars > 1 && LeastAdvance(font, alphabet, static_cast<qsizetype>(chars)) > width) --chars;
  QString elided;
  for (; chars >= 1; --chars) {
    elided = QString::fromStdString(zorvex::ElideNumberText(full, chars, separator_text));
    if (Advance(font, elided) <= width) break;
  }
  return elided;
}

}  // namespace

Drawn Fit(const QFont& font, const QString& text, int width, const QString& separator) {
  if (width <= 0 || text.isEmpty()) return {font, text};
  const QString alphabet = Alphabet(text, separator);
  if (Fits(font, text, alphabet, width)) return {font, text};

  // Widths shrink nearly in proportion to stretch and size, and each try
  // costs a font engine: start from the proportional guess.
  const double room = std::min(1.0, width / EstimatedAdvance(font, text));
  QFont fitted = font;
  const int own_stretch = font.stretch() > 0 ? font.stretch() : int{QFont::Unstretched};
  const int stretch = std::clamp(static_cast<int>(std::floor(own_stretch * room)),
                                 std::min(int{kNarrowestStretch}, own_stretch), own_stretch);
  fitted.setStretch(stretch);
  if (Fits(fitted, text, alphabet, width)) return {fitted, text};

  const int full_size = PixelSize(font);
  int size = static_cast<int>(std::floor(full_size * room * own_stretch / stretch));
  size = std::clamp(size, kMinimumPixelSize, full_size - 1);
  for (; size >= kMinimumPixelSize; --size) {
    fitted.setPixelSize(size);
    if (Fits(fitted, text, alphabet, width)) return {fitted, text};
  }
  fitted.setPixelSize(kMinimumPixelSize);
  const QString elided = Elided(fitted, text, width, separator, alphabet);
  while (fitted.pixelSize() > kLastResortPixelSize && Advance(fitted, elided) > width)
    fitted.setPixelSize(fitted.pixelSize() - 1);
  return {fitted, elided};
}

const Drawn& Cache::Get(const QFont& font, const QString& text, int width,
                        const QString& separator) {
  if (width != width_ || text != text_ || font != font_ || separator != separator_) {
    drawn_ = Fit(font, text, width, separator);
    font_ = font;
    text_ = text;
    width_ = width;
    separator_ = separator;
  }
  return drawn_;
}

}  // namespace fitted_number
