// SPDX-License-Identifier: MIT
// The motion profile's velocity over time, drawn from its corners. Its text
// alternative is the table of the same corners beside it.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "MotionProfile.h"

class VelocityChart : public QWidget {
  Q_OBJECT

 public:
  explicit VelocityChart(QWidget* parent);

  // The corners to draw and the axis texts (the largest time and velocity as
  // the profile writes them); no corners: the message instead.
  void SetProfile(const zorvex::MotionProfile& profile);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QPointF> corners_;  // seconds, rev/s
  QString total_time_, peak_velocity_, message_;
};
