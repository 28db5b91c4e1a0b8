// SPDX-License-Identifier: MIT
// The yardstick for the calculator's start-up: a bare Qt window of the same
// size with the same controls (stock group boxes, labels, spin boxes, a
// combo box and a push button at the same places, from the window's
// description), no calculator behind it.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "LayoutBox.h"
#include "ShownProbe.h"

namespace {

namespace layout = zorvex::window_description;

QWidget* CreateControl(zorvex::FieldKind kind, QWidget* group) {
  switch (kind) {
    case zorvex::FieldKind::Integer:
      return new QSpinBox(group);
    case zorvex::FieldKind::Float:
      return new QDoubleSpinBox(group);
    case zorvex::FieldKind::Choice: {
      auto* choice = new QComboBox(group);
      for (int i = 0; i < zorvex::Field::kChoiceItemCount; ++i) {
        choice->addItem(QString::fromStdString(zorvex::ChoiceItemText(i)));
      }
      return choice;
    }
    case zorvex::FieldKind::Result:
      break;
  }
  auto* result = new QLabel("0", group);
  result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setFixedSize(layout::kClientWidth, layout::kClientHeight);
  std::vector<QGroupBox*> groups;
  for (const layout::Group& spec : layout::Groups()) {
    groups.push_back(new QGroupBox(spec.caption, &window));
    groups.back()->setGeometry(ToQRect(spec.box));
  }
  for (const layout::Row& row : layout::Rows()) {
    QWidget* group = groups[static_cast<std::size_t>(row.group)];
    (new QLabel(row.caption, group))->setGeometry(ToQRect(row.label_box));
    CreateControl(zorvex::SpecOf(row.field).kind, group)->setGeometry(ToQRect(row.control_box));
  }
  (new QPushButton(layout::kButton.caption, &window))->setGeometry(ToQRect(layout::kButton.box));
  ShownProbe probe(window);
  window.show();
  return QApplication::exec();
}
