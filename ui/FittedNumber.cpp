#include "FittedNumber.h"

#include <QFontInfo>
#include <QFontMetrics>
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

// The elided text with the most characters that fits at font.
QString Elided(const QFont& font, const QString& text, int width, const QString& separator) {
  const std::string full = text.toStdString();
  const std::string separator_text = separator.toStdString();
  QString elided = text;
  for (std::size_t chars = zorvex::CharacterCount(full); chars-- > 1;) {
    elided = QString::fromStdString(zorvex::ElideNumberText(full, chars, separator_text));
    if (Advance(font, elided) <= width) break;
  }
  return elided;
}

}  // namespace

Drawn Fit(const QFont& font, const QString& text, int width, const QString& separator) {
  const int natural = Advance(font, text);
  if (natural <= width || width <= 0) return {font, text};

  // Widths shrink nearly in proportion to stretch and size, and each try
  // costs a font engine: start from the proportional guess.
  const double room = static_cast<double>(width) / natural;
  QFont fitted = font;
  const int own_stretch = font.stretch() > 0 ? font.stretch() : int{QFont::Unstretched};
  const int stretch = std::clamp(static_cast<int>(std::floor(own_stretch * room)),
                                 std::min(int{kNarrowestStretch}, own_stretch), own_stretch);
  fitted.setStretch(stretch);
  if (Advance(fitted, text) <= width) return {fitted, text};

  const int full_size = PixelSize(font);
  int size = static_cast<int>(std::floor(full_size * room * own_stretch / stretch));
  size = std::clamp(size, kMinimumPixelSize, full_size - 1);
  for (; size >= kMinimumPixelSize; --size) {
    fitted.setPixelSize(size);
    if (Advance(fitted, text) <= width) return {fitted, text};
  }
  fitted.setPixelSize(kMinimumPixelSize);
  return {fitted, Elided(fitted, text, width, separator)};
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
