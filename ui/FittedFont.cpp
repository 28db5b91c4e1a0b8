// SPDX-License-Identifier: MIT
#include "FittedFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace fitted_font {
namespace {

constexpr int kNarrowestStretch = 80;

// The smallest ratio of a caption's box width to its text width in font.
double TightestRoom(const QFont& font, const std::vector<Caption>& captions) {
  const QFontMetrics metrics(font);
  double room = 1.0;
  for (const Caption& caption : captions) {
    const int advance = metrics.horizontalAdvance(caption.text);
    if (advance > 0) room = std::min(room, static_cast<double>(caption.width) / advance);
  }
  return room;
}

}  // namespace

QStringList PreferredFamilies() { return {"MS Sans Serif", "Liberation Sans"}; }

QFont Preferred(int pixel_size) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  for (const QString& family : PreferredFamilies()) {
    if (QFontDatabase::hasFamily(family)) {
      font.setFamily(family);
      break;
    }
  }
  font.setPixelSize(pixel_size);
  return font;
}

QFont NarrowedToFit(QFont font, const std::vector<Caption>& captions) {
  // Widths shrink nearly in proportion to the stretch; each try costs a font
  // engine, so start from the proportional guess and step down from there.
  font.setStretch(QFont::Unstretched);
  const double room = TightestRoom(font, captions);
  if (room >= 1.0) return font;
  for (int stretch = static_cast<int>(static_cast<int>(QFont::Unstretched) * room);
       stretch > kNarrowestStretch; --stretch) {
    font.setStretch(stretch);
    if (TightestRoom(font, captions) >= 1.0) return font;
  }
  font.setStretch(kNarrowestStretch);
  return font;
}

}  // namespace fitted_font
