// SPDX-License-Identifier: MIT
#include "CalculatorGlyph.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace calculator_glyph {
namespace {

const QString kDrawing = QStringLiteral(":/icons/org.zorvexcalc.ZorvexCalc.svg");

}  // namespace

QIcon ApplicationIcon() { return QIcon(kDrawing); }

QImage Normal() {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer drawing(kDrawing);
  QPainter painter(&image);
  drawing.render(&painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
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
