#include "CalculatorGlyph.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace calculator_glyph {
namespace {

constexpr QRgb kBody = qRgb(64, 64, 72);
constexpr QRgb kBodyEdge = qRgb(16, 16, 24);
constexpr QRgb kDisplay = qRgb(176, 208, 160);
constexpr QRgb kDigits = qRgb(32, 48, 32);
constexpr QRgb kKey = qRgb(224, 224, 224);
constexpr QRgb kKeyAccent = qRgb(232, 112, 48);

// A 2 by 2 key at column col, row row of the 4 by 3 keypad below the display.
void DrawKey(QImage& image, int col, int row, QRgb colour) {
  const int left = 3 + 3 * col;
  const int top = 6 + 3 * row;
  for (int y = top; y < top + 2; ++y) {
    for (int x = left; x < left + 2; ++x) image.setPixel(x, y, colour);
  }
}

void FillRect(QImage& image, int left, int top, int width, int height, QRgb colour) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) image.setPixel(x, y, colour);
  }
}

}  // namespace

QImage Normal() {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // The body with a one-pixel dark edge: columns 1..14, rows 0..15.
  FillRect(image, 1, 0, 14, 16, kBodyEdge);
  FillRect(image, 2, 1, 12, 14, kBody);
  // The display and a few lit segments.
  FillRect(image, 3, 2, 10, 3, kDisplay);
  FillRect(image, 7, 3, 5, 1, kDigits);
  // The keypad: four columns of three rows, the right column an operator
  // column.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) DrawKey(image, col, row, col == 3 ? kKeyAccent : kKey);
  }
  return image;
}

QImage Greyed() {
  QImage image = Normal();
  // Grey, lighter and flatter: every shade maps into the upper half of the
  // grey scale, as disabled button pictures look.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      const int grey = 128 + qGray(pixel) / 2;
      image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel)));
    }
  }
  return image;
}

QIcon Icon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Normal()), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(Greyed()), QIcon::Disabled);
  return icon;
}

}  // namespace calculator_glyph
