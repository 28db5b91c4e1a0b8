// SPDX-License-Identifier: MIT
// The Details companion window: what the calculator's state means as a
// whole, beside the calculator window. The register ranges of every divider,
// the last run's requests against their results, the profile of a move (with
// a chart of its velocity over time) and the linear axis; and requests in
// millimetres, typed into the calculator's revolution fields as the user
// would type them.
//
// It shows what the core computes from the calculator's fields (one source
// of truth) and keeps only its own inputs: the move's distance and the
// travel per revolution.
#pragma once

#include <QPointer>
#include <QWidget>

#include "Details.h"

class DetailsTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TFormZorvexCalc;
class VelocityChart;

class DetailsWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, owned by the calculator window it follows.
  explicit DetailsWindow(TFormZorvexCalc& calculator_window);

  // Shows the window beside the calculator window, raised and active.
  void Open();

  // What the window's inputs stand for now.
  zorvex::DetailsInputs Inputs() const;
  // The details last shown.
  const zorvex::Details& Shown() const { return shown_; }

 public slots:
  // Recomputes and shows every section.
  void Refresh();

 private:
  QWidget* CreateRanges();
  QWidget* CreateRequests();
  QWidget* CreateProfile();
  QWidget* CreateLinear();
  QLineEdit* CreateInput(const QString& name, std::string_view label, QWidget* parent);
  QLabel* CreateNote(const QString& name, QWidget* parent);

  void ShowRanges();
  void ShowRequests();
  void ShowProfile();
  void ShowLinear();
  // Types the request in millimetres into its revolution field.
  void TypeLinearRequest(bool velocity);
  void PlaceBesideCalculator();

  TFormZorvexCalc& calculator_window_;
  zorvex::Details shown_;

  DetailsTable* velocity_ranges_ = nullptr;
  DetailsTable* acceleration_ranges_ = nullptr;
  QLabel* ranges_note_ = nullptr;
  DetailsTable* requests_ = nullptr;
  QLabel* requests_note_ = nullptr;
  QLineEdit* move_distance_ = nullptr;
  QLabel* profile_note_ = nullptr;
  DetailsTable* profile_figures_ = nullptr;
  DetailsTable* phases_ = nullptr;
  VelocityChart* chart_ = nullptr;
  DetailsTable* corners_ = nullptr;
  QComboBox* travel_source_ = nullptr;
  QStackedWidget* travel_inputs_ = nullptr;
  QLineEdit* lead_ = nullptr;
  QLineEdit* belt_pitch_ = nullptr;
  QLineEdit* pulley_teeth_ = nullptr;
  QLabel* linear_note_ = nullptr;
  DetailsTable* linear_figures_ = nullptr;
  QLineEdit* mm_per_second_ = nullptr;
  QLineEdit* mm_per_second_squared_ = nullptr;
  QLabel* request_note_ = nullptr;
};
