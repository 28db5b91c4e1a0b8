// SPDX-License-Identifier: MIT
#include "FittedNumber.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <algorithm>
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

// Widths of texts at one font. Laying a text out costs far more than adding
// up its characters' advances, so a text is laid out only where the sum
// (less one narrowest character, for kerning) leaves it a chance to fit: a
// long paste is never laid out whole, and of the elided forms tried mostly
// only the one that fits.
class Widths {
 public:
  Widths(const QFont& font, const QString& alphabet) : font_(font) {
    QHash<QChar, double>& known = KnownAdvances(font);
    for (QChar c : alphabet) {
      auto at = known.constFind(c);
      if (at == known.cend()) at = known.insert(c, RunAdvance(font, c));
      advances_.insert(c, *at);
    }
    narrowest_ = std::max(1.0, *std::min_element(advances_.cbegin(), advances_.cend()));
  }

  const QFont& Font() const { return font_; }

  // The sum of the characters' advances.
  double Sum(const QString& text) const {
    double sum = 0;
    for (QChar c : text) sum += advances_.value(c, narrowest_);
    return sum;
  }

  bool Fits(const QString& text, int width) const {
    if (static_cast<double>(text.size() - 1) * narrowest_ > width) return false;
    return Sum(text) - narrowest_ <= width && Advance(font_, text) <= width;
  }

  // The most characters that may fit width.
  std::size_t MostCharacters(int width) const {
    return static_cast<std::size_t>(width / narrowest_) + 1;
  }

 private:
  // A character's advance as laid out in a line, where hinting may give it
  // another than on its own.
  static double RunAdvance(const QFont& font, QChar c) {
    constexpr int kRun = 8;
    return QFontMetricsF(font).horizontalAdvance(QString(kRun, c)) / kRun;
  }

  // The advances measured so far, by font: a fitting tries the same few
  // fonts every time.
  static QHash<QChar, double>& KnownAdvances(const QFont& font) {
    constexpr qsizetype kMostRemembered = 64;
    static QHash<QString, QHash<QChar, double>> known;
    if (known.size() > kMostRemembered) known.clear();
    QHash<QChar, double>& advances = known[font.key()];
    if (advances.size() > kMostRemembered * 4) advances.clear();
    return advances;
  }

  QFont font_;
  QHash<QChar, double> advances_;
  double narrowest_ = 1;
};

// The elided text with the most characters that fits. The search starts at
// the most characters the width may hold, not at the text's length.
QString Elided(const Widths& widths, const QString& text, int width, const QString& separator) {
  const std::string full = text.toStdString();
  const std::string separator_text = separator.toStdString();
  const std::size_t length = zorvex::CharacterCount(full);
  if (length <= 1) return text;
  if (zorvex::ElideNumberText(full, 1, separator_text) == full) {
    // Not a number text: no digits to drop by the number rule.
    return QFontMetrics(widths.Font()).elidedText(text, Qt::ElideMiddle, width);
  }
  QString elided;
  for (std::size_t chars = std::min(length - 1, widths.MostCharacters(width)); chars >= 1;
       --chars) {
    elided = QString::fromStdString(zorvex::ElideNumberText(full, chars, separator_text));
    if (widths.Fits(elided, width)) break;
  }
  return elided;
}

}  // namespace

Drawn Fit(const QFont& font, const QString& text, int width, const QString& separator) {
  if (width <= 0 || text.isEmpty()) return {font, text};
  const QString alphabet = Alphabet(text, separator);
  const Widths natural(font, alphabet);
  if (natural.Fits(text, width)) return {font, text};

  // Widths shrink nearly in proportion to stretch and size, and each try
  // costs a font engine: start from the proportional guess.
  const double room = std::min(1.0, width / std::max(1.0, natural.Sum(text)));
  QFont fitted = font;
  const int own_stretch = font.stretch() > 0 ? font.stretch() : int{QFont::Unstretched};
  const int stretch = std::clamp(static_cast<int>(std::floor(own_stretch * room)),
                                 std::min(int{kNarrowestStretch}, own_stretch), own_stretch);
  fitted.setStretch(stretch);
  if (Widths(fitted, alphabet).Fits(text, width)) return {fitted, text};

  const int full_size = PixelSize(font);
  int size = static_cast<int>(std::floor(full_size * room * own_stretch / stretch));
  size = std::clamp(size, kMinimumPixelSize, full_size - 1);
  for (; size >= kMinimumPixelSize; --size) {
    fitted.setPixelSize(size);
    if (Widths(fitted, alphabet).Fits(text, width)) return {fitted, text};
  }
  fitted.setPixelSize(kMinimumPixelSize);
  const QString elided = Elided(Widths(fitted, alphabet), text, width, separator);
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
