// The yardstick for the calculator's start-up: a bare Qt window of the same
// size with the same controls (stock group boxes, labels, spin boxes, a
// combo box and a push button at the same places), no calculator behind it.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "ShownProbe.h"

namespace {

struct Control {
  enum Kind { Group, Label, Integer, Float, Choice, Result, Button } kind;
  int parent;  // index of the group, -1 for the window
  QRect geometry;
  const char* text;
};

// The calculator's 46 controls, in layout order.
const Control kControls[] = {
    {Control::Group, -1, {8, 8, 161, 57}, " Clock Frequency "},
    {Control::Integer, 0, {16, 24, 81, 22}, ""},
    {Control::Label, 0, {104, 28, 13, 13}, "Hz"},
    {Control::Group, -1, {8, 72, 161, 57}, " Motor Parameter "},
    {Control::Label, 3, {16, 26, 83, 13}, "Full Steps / Rev.:"},
    {Control::Integer, 3, {104, 24, 49, 22}, ""},
    {Control::Group, -1, {8, 136, 161, 169}, " Zorvex Register Values "},
    {Control::Label, 6, {16, 26, 51, 13}, "Pulse_Div:"},
    {Control::Integer, 6, {96, 24, 57, 22}, ""},
    {Control::Label, 6, {16, 50, 40, 13}, "Velocity:"},
    {Control::Integer, 6, {96, 48, 57, 22}, ""},
    {Control::Label, 6, {16, 82, 53, 13}, "Ramp_Div:"},
    {Control::Integer, 6, {96, 80, 57, 22}, ""},
    {Control::Label, 6, {16, 106, 30, 13}, "AMax:"},
    {Control::Integer, 6, {96, 104, 57, 22}, ""},
    {Control::Label, 6, {16, 138, 54, 13}, "Microsteps:"},
    {Control::Choice, 6, {96, 136, 57, 21}, ""},
    {Control::Group, -1, {8, 312, 161, 73}, " PMul/PDiv Values "},
    {Control::Label, 17, {16, 24, 27, 13}, "PMul:"},
    {Control::Result, 17, {96, 24, 58, 17}, "0"},
    {Control::Label, 17, {16, 48, 26, 13}, "PDiv:"},
    {Control::Result, 17, {96, 48, 58, 17}, "0"},
    {Control::Group, -1, {184, 8, 257, 321}, " Physical Units "},
    {Control::Label, 22, {16, 26, 98, 13}, "Microstep Freq. [Hz]:"},
    {Control::Float, 22, {144, 24, 105, 22}, ""},
    {Control::Label, 22, {16, 50, 93, 13}, "Full Step Freq. [Hz]:"},
    {Control::Float, 22, {144, 48, 105, 22}, ""},
    {Control::Label, 22, {16, 82, 100, 13}, "Revolutions per sec.:"},
    {Control::Float, 22, {144, 80, 105, 22}, ""},
    {Control::Label, 22, {16, 106, 99, 13}, "Revolutions per min.:"},
    {Control::Float, 22, {144, 104, 105, 22}, ""},
    {Control::Label, 22, {16, 138, 121, 13}, "Time to reach velocity [s]:"},
    {Control::Result, 22, {144, 136, 104, 17}, ""},
    {Control::Label, 22, {16, 162, 109, 13}, "Full steps to reach vel.:"},
    {Control::Result, 22, {144, 160, 104, 17}, ""},
    {Control::Label, 22, {16, 186, 119, 13}, "Micro steps to reach vel.:"},
    {Control::Result, 22, {144, 184, 104, 17}, ""},
    {Control::Label, 22, {16, 218, 121, 13}, "Accel. micro steps [Hz/s]:"},
    {Control::Float, 22, {144, 216, 105, 22}, ""},
    {Control::Label, 22, {16, 242, 109, 13}, "Accel. full steps [Hz/s]:"},
    {Control::Float, 22, {144, 240, 105, 22}, ""},
    {Control::Label, 22, {16, 266, 103, 13}, "Acceleration [RPS/s]:"},
    {Control::Float, 22, {144, 264, 105, 22}, ""},
    {Control::Label, 22, {16, 290, 105, 13}, "Acceleration [RPM/s]:"},
    {Control::Float, 22, {144, 288, 105, 22}, ""},
    {Control::Button, -1, {192, 336, 241, 49}, "&Calculate"},
};

QWidget* Create(const Control& control, QWidget* parent) {
  switch (control.kind) {
    case Control::Group:
      return new QGroupBox(control.text, parent);
    case Control::Label:
      return new QLabel(control.text, parent);
    case Control::Integer:
      return new QSpinBox(parent);
    case Control::Float:
      return new QDoubleSpinBox(parent);
    case Control::Choice: {
      auto* choice = new QComboBox(parent);
      choice->addItems({"1", "2", "4", "8", "16", "32", "64"});
      return choice;
    }
    case Control::Result: {
      auto* result = new QLabel(control.text, parent);
      result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return result;
    }
    case Control::Button:
      return new QPushButton(control.text, parent);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setFixedSize(449, 393);
  std::vector<QWidget*> created;
  for (const Control& control : kControls) {
    QWidget* parent = control.parent < 0 ? &window : created[control.parent];
    QWidget* widget = Create(control, parent);
    widget->setGeometry(control.geometry);
    created.push_back(widget);
  }
  ShownProbe probe(window);
  window.show();
  return QApplication::exec();
}
