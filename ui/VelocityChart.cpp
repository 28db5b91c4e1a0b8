// SPDX-License-Identifier: MIT
#include "VelocityChart.h"

#include <QPainter>
#include <QPainterPath>

#include "DetailsLabels.h"

VelocityChart::VelocityChart(QWidget* parent) : QWidget(parent) {
  setObjectName("DetailsVelocityChart");
  setAccessibleName("Velocity over time");
  setAccessibleDescription("A chart of the corners table below it, which holds the same figures.");
  setMinimumHeight(120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

// Scales with the font: a line height of 16 pixels asks for 384 by 160.
QSize VelocityChart::sizeHint() const {
  const int line = fontMetrics().height();
  return {24 * line, 10 * line};
}

// Copies all that painting needs, so the profile need not outlive the call. update() only
// schedules the repaint.
void VelocityChart::SetProfile(const zorvex::MotionProfile& profile) {
  corners_.clear();
  for (const zorvex::ProfilePoint& corner : profile.corners) {
    corners_.emplace_back(corner.time.value, corner.velocity.value);
  }
  total_time_ = QString::fromStdString(profile.total_time.text);
  peak_velocity_ = QString::fromStdString(profile.peak_velocity.text);
  message_ = QString::fromStdString(profile.message);
  update();
}

void VelocityChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.color(QPalette::Base));
  painter.setPen(colours.color(QPalette::Text));
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  // A line needs two corners, and the last one's time becomes the divisor below, so it must be
  // positive. Before the first SetProfile this branch also runs, with an empty message.
  if (corners_.size() < 2 || corners_.back().x() <= 0 || peak_velocity_.isEmpty()) {
    painter.drawText(rect().adjusted(line, line, -line, -line), Qt::AlignCenter | Qt::TextWordWrap,
                     message_);
    return;
  }
  double peak = 0;
  for (const QPointF& corner : corners_) peak = std::max(peak, corner.y());
  // The last corner is taken as the latest, so the corners must come in time order.
  const double end = corners_.back().x();
  const QString y_label = QString::fromUtf8(zorvex::labels::kVelocity.data(),
                                            static_cast<int>(zorvex::labels::kVelocity.size()));
  const QString x_label = QString::fromUtf8(zorvex::labels::kPhaseTime.data(),
                                            static_cast<int>(zorvex::labels::kPhaseTime.size()));
  // The gutter fits the wider of the two velocity axis texts, plus a gap of half a line.
  const int left =
      std::max(metrics.horizontalAdvance(peak_velocity_), metrics.horizontalAdvance("0")) +
      line / 2;
  // With a line of 16 pixels the plot starts 24 from the top and ends 16 from the right edge and
  // 40 from the bottom. The two text rows below it need 34 of those 40.
  const QRectF plot(left + line / 2.0, 1.5 * line, width() - left - 1.5 * line,
                    height() - 4.0 * line);
  if (plot.width() <= 0 || plot.height() <= 0) return;
  // Axes, their ends written as the profile writes them.
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.bottomLeft(), plot.topLeft());
  painter.drawText(QRectF(0, plot.top() - line / 2.0, left, line), Qt::AlignRight, peak_velocity_);
  painter.drawText(QRectF(0, plot.bottom() - line / 2.0, left, line), Qt::AlignRight, "0");
  painter.drawText(QRectF(plot.left(), 0, plot.width(), line), Qt::AlignLeft, y_label);
  painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignRight,
                   total_time_);
  painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignLeft, "0");
  painter.drawText(QRectF(plot.left(), plot.bottom() + line + 2, plot.width(), line),
                   Qt::AlignHCenter, x_label);
  QPainterPath path;
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    // Screen y grows downwards, so the height is subtracted from the bottom: with bottom 120,
    // height 100 and peak 5, a velocity of 2.5 lands at 70. A peak of 0 draws along the time axis
    // instead of dividing by zero.
    const QPointF point(plot.left() + plot.width() * corners_[i].x() / end,
                        plot.bottom() - (peak > 0 ? plot.height() * corners_[i].y() / peak : 0));
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  // Set only now, as the axes and texts use the text colour. The width is at least 2 pixels and
  // reaches 3 at a line height of 24.
  painter.setPen(QPen(colours.color(QPalette::Highlight), std::max(2, line / 8)));
  painter.drawPath(path);
}
