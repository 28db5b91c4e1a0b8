// The yardstick for the calculator's start-up: a bare Qt window of the same
// size with the same controls (stock group boxes, labels, spin boxes, a
// combo box and a push button at the same places, from the window's own
// layout table), no calculator behind it.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <vector>

#include "ShownProbe.h"
#include "WindowLayout.h"

namespace {

QWidget* CreateControl(zorvex::FieldKind kind, QWidget* group) {
  switch (kind) {
    case zorvex::FieldKind::Integer:
      return new QSpinBox(group);
    case zorvex::FieldKind::Float:
      return new QDoubleSpinBox(group);
    case zorvex::FieldKind::Choice: {
      auto* choice = new QComboBox(group);
      choice->addItems({"1", "2", "4", "8", "16", "32", "64"});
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
  window.setFixedSize(window_layout::kClientWidth, window_layout::kClientHeight);
  std::vector<QGroupBox*> groups;
  for (const window_layout::Group& spec : window_layout::Groups()) {
    groups.push_back(new QGroupBox(spec.caption, &window));
    groups.back()->setGeometry(spec.box);
  }
  for (const window_layout::Row& row : window_layout::Rows()) {
    QWidget* group = groups[static_cast<std::size_t>(row.group)];
    (new QLabel(row.caption, group))->setGeometry(row.label_box);
    CreateControl(zorvex::SpecOf(row.field).kind, group)->setGeometry(row.control_box);
  }
  (new QPushButton(window_layout::kButtonCaption, &window))->setGeometry(window_layout::kButtonBox);
  ShownProbe probe(window);
  window.show();
  return QApplication::exec();
}
