// SPDX-License-Identifier: MIT
// After a run that a fault ended, nothing stale looks current: the fields
// and results the run did not write are dimmed and say, in their tooltip and
// to assistive technology, that they are left from the previous run, until
// they are edited or a run completes; the error box names the cause.
#include <QAccessible>
#include <QImage>
#include <QLabel>

#include "Arithmetic.h"
#include "LeftFromPreviousRun.h"
#include "ResultLabel.h"
#include "SpinEditBase.h"
#include "window_test_support.h"

using F = zorvex::FieldId;

namespace {

const QString kNote = QString::fromUtf8(zorvex::kLeftFromPreviousRunNote.data(),
                                        zorvex::kLeftFromPreviousRunNote.size());

class LeftFromPreviousRunTest : public WindowTest {
 protected:
  // The fields every complete run writes: the physical fields and the results.
  std::vector<F> RunOutputs() {
    std::vector<F> outputs;
    for (const auto& spec : zorvex::FieldSpecs()) {
      if (spec.kind == zorvex::FieldKind::Float || spec.kind == zorvex::FieldKind::Result)
        outputs.push_back(spec.id);
    }
    return outputs;
  }

  bool Marked(F id) {
    QWidget* control = Control(zorvex::SpecOf(id).name);
    if (auto* edit = qobject_cast<SpinEditBase*>(control)) return edit->LeftFromPreviousRun();
    return qobject_cast<ResultLabel*>(control)->LeftFromPreviousRun();
  }

  QString Shown(F id) {
    QWidget* control = Control(zorvex::SpecOf(id).name);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    return qobject_cast<QLabel*>(control)->text();
  }

  // The setting set to 0 and calculated (Alt+C): the error box's text.
  QString FaultAt0(F setting) {
    TypeInto(setting, "0");
    ModalBoxCloser closer;
    PressAltC();
    EXPECT_EQ(closer.Seen().size(), 1u);
    // The window manager gives the window back the focus.
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return closer.Seen().empty() ? QString() : closer.Seen().front().text;
  }
};

// The darkest grey drawn in the widget's text area.
template <class W>
int DarkestGrey(W* widget) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  const qreal scale = image.devicePixelRatio();
  const QRect area = widget->TextArea();
  int darkest = 255;
  for (int y = qRound(area.top() * scale); y < qRound((area.bottom() + 1) * scale); ++y)
    for (int x = qRound(area.left() * scale); x < qRound((area.right() + 1) * scale); ++x)
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST_F(LeftFromPreviousRunTest, TheErrorBoxGivesTheFaultThenItsCause) {
  struct Case {
    F setting;
    const char* cause;
  };
  const Case cases[] = {
      {F::EditFClk, "the clock frequency is 0 Hz"},
      {F::EditMotorFullSteps, "the motor has 0 full steps per revolution"},
      {F::EditZvxAMax, "AMax is 0, so the acceleration is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    zorvex::Calculator reference;
    reference.Type(c.setting, "0");
    std::string own_description;
    try {
      reference.PressCalculate();
    } catch (const zorvex::ArithmeticFault& fault) {
      own_description = fault.what();
    }
    ASSERT_FALSE(own_description.empty());
    EXPECT_EQ(FaultAt0(c.setting).toStdString(), own_description + "; " + c.cause);
    TypeInto(c.setting, "1");
  }
}

TEST_F(LeftFromPreviousRunTest, WhatTheFaultedRunDidNotWriteIsMarkedUntilARunCompletes) {
  ClickCalculate();
  std::map<F, QString> before;
  for (F id : RunOutputs()) {
    before[id] = Shown(id);
    ASSERT_FALSE(Marked(id)) << zorvex::SpecOf(id).name;
  }
  FaultAt0(F::EditMotorFullSteps);
  const std::vector<F> left = Calc().LeftFromPreviousRun();
  ASSERT_FALSE(left.empty());
  EXPECT_LT(left.size(), RunOutputs().size());  // some were written before the fault
  for (F id : RunOutputs()) {
    SCOPED_TRACE(zorvex::SpecOf(id).name);
    const bool is_left = std::find(left.begin(), left.end(), id) != left.end();
    QWidget* control = Control(zorvex::SpecOf(id).name);
    EXPECT_EQ(Marked(id), is_left);
    if (!is_left) continue;
    // The text itself is kept; the tooltip has it whole, then the note.
    EXPECT_EQ(Shown(id), before[id]);
    EXPECT_EQ(control->toolTip(), before[id] + "\n" + kNote);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), kNote);
  }

  // A complete run clears every mark.
  TypeInto(F::EditMotorFullSteps, "200");
  ClickCalculate();
  for (F id : RunOutputs()) {
    SCOPED_TRACE(zorvex::SpecOf(id).name);
    EXPECT_FALSE(Marked(id));
    EXPECT_EQ(Control(zorvex::SpecOf(id).name)->toolTip(), Shown(id));
    EXPECT_EQ(Control(zorvex::SpecOf(id).name)->accessibleDescription(), "");
  }
}

TEST_F(LeftFromPreviousRunTest, EditingAMarkedFieldClearsItsMarkOnly) {
  ClickCalculate();
  FaultAt0(F::EditMotorFullSteps);
  ASSERT_TRUE(Marked(F::EditRPS_s));
  ASSERT_TRUE(Marked(F::EditRPM_s));
  TypeInto(F::EditRPS_s, "2");
  EXPECT_FALSE(Marked(F::EditRPS_s));
  EXPECT_EQ(Control("EditRPS_s")->toolTip(), "2");
  EXPECT_TRUE(Marked(F::EditRPM_s));
  EXPECT_TRUE(Marked(F::StaticTimeToVelocity));
}

TEST_F(LeftFromPreviousRunTest, MarkedTextIsDrawnDimmed) {
  ClickCalculate();
  auto* result = Control<ResultLabel>("StaticTimeToVelocity");
  auto* field = Control<SpinEditBase>("EditRPM_s");
  Button()->setFocus();
  const int result_normal = DarkestGrey(result);
  const int field_normal = DarkestGrey(field);
  FaultAt0(F::EditMotorFullSteps);
  Button()->setFocus();
  ASSERT_TRUE(Marked(F::StaticTimeToVelocity));
  ASSERT_TRUE(Marked(F::EditRPM_s));
  EXPECT_GT(DarkestGrey(result), result_normal + 60);
  EXPECT_GT(DarkestGrey(field), field_normal + 60);
}

}  // namespace
