// What a person reads in the window's number fields and results while they
// are not being edited: the whole text, fitted to the field, or elided
// keeping its sign, leading digits and exponent; at the scale the test runs
// with (100 %, and 200 % through QT_SCALE_FACTOR in a second run).
#include <QFontMetrics>
#include <QLabel>

#include "FittedNumber.h"
#include "ResultLabel.h"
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
