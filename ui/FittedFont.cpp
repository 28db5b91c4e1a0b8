#include "FittedFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace fitted_font {
namespace {

constexpr int kNarrowestStretch = 80;

bool AllFit(const QFont& font, const std::vector<Caption>& captions) {
  const QFontMetrics metrics(font);
  return std::all_of(captions.begin(), captions.end(), [&](const Caption& caption) {
    return metrics.horizontalAdvance(caption.text) <= caption.width;
  });
}

}  // namespace

QStringList PreferredFamilies() { return {"MS Sans Serif", "Liberation Sans"}; }

QFont Preferred(int pixel_size) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : PreferredFamilies()) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      font.setFamily(family);
      break;
    }
  }
  font.setPixelSize(pixel_size);
  return font;
}

QFont NarrowedToFit(QFont font, const std::vector<Caption>& captions) {
  for (int stretch = QFont::Unstretched; stretch > kNarrowestStretch; --stretch) {
    font.setStretch(stretch);
    if (AllFit(font, captions)) return font;
  }
  font.setStretch(kNarrowestStretch);
  return font;
}

}  // namespace fitted_font
