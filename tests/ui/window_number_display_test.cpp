// SPDX-License-Identifier: MIT
// What a person reads in the window's number fields and results while they
// are not being edited: the whole text, fitted to the field, or elided
// keeping its sign, leading digits and exponent; at the scale the test runs
// with (100 %, and 200 % through QT_SCALE_FACTOR in a second run).
#include <QFontMetrics>
#include <QLabel>

#include "FittedNumber.h"
#include "ResultLabel.h"
#include "SpinButton.h"
#include "SpinEditBase.h"
#include "window_test_support.h"

using F = zorvex::FieldId;

namespace {

struct LongText {
  F field;
  const char* text;
};

// The longest texts each field and result gets from runs at 16 MHz, the
// widest values its range allows, and a few a user may type.
const LongText kLongTexts[] = {
    {F::EditFClk, "16000000"},
    {F::EditMotorFullSteps, "2147483647"},
    {F::EditMotorFullSteps, "-2147483648"},
    {F::EditZvxPulseDiv, "15"},
    {F::EditZvxVelocity, "2047"},
    {F::EditZvxRampDiv, "15"},
    {F::EditZvxAMax, "2047"},
    {F::EditMicrostepFreq, "1000.40435791016"},
    {F::EditMicrostepFreq, "476837.158203125"},
    {F::EditFullstepFreq, "0.000444089209850063"},
    {F::EditFullstepFreq, "29802.3223876953"},
    {F::EditRPS, "1.16415321826935E-6"},
    {F::EditRPS, "-1.16415321826935E-6"},
    {F::EditRPS, "2.77555756156289E-5"},
    {F::EditRPM, "29985351.5625"},
    {F::EditRPM, "6.98491930961609E-5"},
    {F::EditMicrostepHz_s, "976085662.841797"},
    {F::EditFullstepHz_s, "118561.355872872"},
    {F::EditRPS_s, "0.000444089209850063"},
    {F::EditRPM_s, "976085662.841797"},
    {F::StaticPMul, "255"},
    {F::StaticPDiv, "131"},
    {F::StaticTimeToVelocity, "1048576.000000"},
    {F::StaticTimeToVelocity, "0.000244"},
    {F::StaticFullstepsToVelocity, "34342961152.000000"},
    {F::StaticMicrostepsToVelocity, "549487378432.000000"},
};

QString ExponentOf(const QString& text) {
  const qsizetype at = text.indexOf('E');
  return at < 0 ? QString() : text.mid(at);
}

class NumberDisplayTest : public WindowTest {
 protected:
  // Puts text in the field or result as the calculator would, then moves the
  // focus away so that the field is not being edited.
  QWidget* Show(F id, const QString& text) {
    const char* name = zorvex::SpecOf(id).name;
    if (auto* result = window_->findChild<ResultLabel*>(name)) {
      result->SetResult(text);
    } else {
      Calc()[id].SetText(text.toStdString());
    }
    Button()->setFocus(Qt::TabFocusReason);
    return Control(name);
  }
};

template <class W>
void ExpectReadable(const W& widget, const QString& text) {
  const fitted_number::Drawn drawn = widget.Drawn();
  const QRect area = widget.TextArea();
  EXPECT_LE(QFontMetrics(drawn.font).horizontalAdvance(drawn.text), area.width())
      << drawn.text.toStdString();
  EXPECT_LE(QFontMetrics(drawn.font).height(), area.height() + 2);
  EXPECT_GE(drawn.font.pixelSize(), fitted_number::kMinimumPixelSize);
  EXPECT_EQ(widget.toolTip(), text);
  if (drawn.text == text) return;
  // Elided: the ends stay readable.
  EXPECT_EQ(drawn.font.pixelSize(), fitted_number::kMinimumPixelSize);
  EXPECT_EQ(drawn.text.front(), text.front()) << drawn.text.toStdString();
  if (!ExponentOf(text).isEmpty()) {
    EXPECT_TRUE(drawn.text.endsWith(ExponentOf(text))) << drawn.text.toStdString();
  }
}

}  // namespace

TEST_F(NumberDisplayTest, EveryLongTextIsReadableWholeOrKeepsItsEnds) {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  if (!scale.isEmpty()) {
    EXPECT_EQ(window_->devicePixelRatio(), scale.toDouble());
  }
  int elided = 0;
  for (const LongText& c : kLongTexts) {
    const QString text = c.text;
    SCOPED_TRACE(std::string(zorvex::SpecOf(c.field).name) + " " + c.text);
    QWidget* control = Show(c.field, text);
    if (const auto* edit = qobject_cast<SpinEditBase*>(control)) {
      ExpectReadable(*edit, text);
      elided += edit->Drawn().text != text;
      // Drawing never changes what the field holds.
      EXPECT_EQ(edit->text(), text);
      EXPECT_EQ(Calc().Text(c.field), c.text);
    } else {
      const auto* result = qobject_cast<ResultLabel*>(control);
      ASSERT_NE(result, nullptr);
      ExpectReadable(*result, text);
      elided += result->Drawn().text != text;
      EXPECT_EQ(result->text(), text);
    }
  }
  // Only the widest integer in the narrow motor field needs its digits cut.
  EXPECT_LE(elided, 2);
}

TEST_F(NumberDisplayTest, AFieldBeingEditedShowsItsWholeTextAsTyped) {
  Show(F::EditRPS, "1.16415321826935E-6");
  auto* edit = Control<SpinEditBase>("EditRPS");
  ASSERT_NE(edit->Drawn().font, edit->font());  // fitted while not edited
  QTest::mouseClick(edit, Qt::LeftButton, {}, {6, edit->height() / 2});
  ASSERT_TRUE(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "1");
  EXPECT_EQ(edit->text(), "1.16415321826935E-61");
  EXPECT_EQ(Text(F::EditRPS), "1.16415321826935E-61");
}

TEST_F(NumberDisplayTest, EveryTextARegisterSettingGivesIsDrawnWhole) {
  // Runs over register settings at 16 MHz; every physical value and result
  // they give must show every digit, only the font fitted.
  std::vector<std::pair<F, QWidget*>> shown;
  for (const auto& spec : zorvex::FieldSpecs()) {
    if (spec.kind == zorvex::FieldKind::Float || spec.kind == zorvex::FieldKind::Result) {
      shown.emplace_back(spec.id, Control(spec.name));
    }
  }
  const auto drawn_text = [](QWidget* control, const QString& text) {
    const QString separator = ".";
    if (const auto* edit = qobject_cast<SpinEditBase*>(control)) {
      return fitted_number::Fit(edit->font(), text, edit->TextArea().width(), separator).text;
    }
    const auto* result = qobject_cast<ResultLabel*>(control);
    return fitted_number::Fit(result->font(), text, result->TextArea().width(), separator).text;
  };
  int texts = 0;
  for (int pulse_div = 0; pulse_div <= 15; ++pulse_div) {
    for (const char* velocity : {"1", "2", "5", "37", "1049", "2047"}) {
      for (const char* ramp_div : {"0", "7", "15"}) {
        for (const char* amax : {"1", "2047"}) {
          zorvex::Calculator run;
          run.Type(F::EditZvxPulseDiv, std::to_string(pulse_div));
          run.Type(F::EditZvxVelocity, velocity);
          run.Type(F::EditZvxRampDiv, ramp_div);
          run.Type(F::EditZvxAMax, amax);
          run.PressCalculate();
          for (const auto& [id, control] : shown) {
            const QString text = QString::fromStdString(run.Text(id));
            EXPECT_EQ(drawn_text(control, text), text)
                << zorvex::SpecOf(id).name << " at Pulse_Div " << pulse_div << ", Velocity "
                << velocity << ", Ramp_Div " << ramp_div << ", AMax " << amax;
            ++texts;
          }
        }
      }
    }
  }
  EXPECT_GT(texts, 5000);
}

// Pixels darker than the background right of the widget's text area, up to
// its frame (the buttons hidden).
template <class W>
int InkRightOfTheTextArea(W& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  const qreal scale = image.devicePixelRatio();
  const QRect area = widget.TextArea();
  int ink = 0;
  for (int y = qRound(area.top() * scale); y < qRound((area.bottom() + 1) * scale); ++y)
    for (int x = qRound((area.right() + 1) * scale); x < qRound((widget.width() - 3) * scale); ++x)
      ink += qGray(image.pixel(x, y)) < 160;
  return ink;
}

TEST_F(NumberDisplayTest, NoTextOfAnyLengthIsDrawnUnderTheSpinButtons) {
  std::vector<QString> texts;
  for (int digits : {1, 8, 12, 16, 20, 30, 40, 100, 10000}) {
    const QString run(digits, '9');
    texts.push_back(run);
    texts.push_back("-0" + run);
    texts.push_back("-9." + run + "E-999999");
    texts.push_back("1." + run + "E308");
    texts.push_back(run + "x");  // not a number text
  }
  for (const auto& spec : zorvex::FieldSpecs()) {
    if (spec.kind == zorvex::FieldKind::Choice) continue;
    QWidget* control = Control(spec.name);
    auto* edit = qobject_cast<SpinEditBase*>(control);
    auto* result = qobject_cast<ResultLabel*>(control);
    if (edit) {
      // The text area ends before the buttons begin; hidden, they show what
      // is drawn under them.
      EXPECT_LT(edit->TextArea().right(), edit->Button()->geometry().left()) << spec.name;
      edit->Button()->hide();
    }
    const int width = edit ? edit->TextArea().width() : result->TextArea().width();
    for (const QString& text : texts) {
      SCOPED_TRACE(std::string(spec.name) + " " + text.left(24).toStdString());
      Show(spec.id, text);
      EXPECT_EQ(edit ? InkRightOfTheTextArea(*edit) : InkRightOfTheTextArea(*result), 0);
      const fitted_number::Drawn drawn = edit ? edit->Drawn() : result->Drawn();
      EXPECT_LE(QFontMetrics(drawn.font).horizontalAdvance(drawn.text), width)
          << drawn.text.toStdString() << " at " << drawn.font.pixelSize() << " px";
      if (!ExponentOf(text).isEmpty()) {
        EXPECT_TRUE(drawn.text.endsWith(ExponentOf(text))) << drawn.text.toStdString();
      }
    }
    if (edit) edit->Button()->show();
  }
}
