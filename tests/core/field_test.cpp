// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Arithmetic.h"
#include "FieldModel.h"
#include "expect_fault.h"

using namespace zorvex;
using zorvex::testing::ExpectFault;

namespace {

// Checks how a field turns typed text into a value and a value back into text. SetText holds what
// was typed, reads interpret it without clamping, and writes, Leave and steps bring the value into
// the field's range. Counted subscribes to one field and counts its notices, so a test can compare
// them with the changes of text it caused. The tables run their rows on one shared model, so a row
// types its own text before it looks at the result. The last tests cover how long a subscription
// listens, even while a notice is being delivered.
struct Counted {
  explicit Counted(Field& f) : field(f), subscription(f.Subscribe([this](Field&) { ++notices; })) {}
  Field& field;
  int notices = 0;
  // Declared last, so that notices is already 0 when the subscription is made and the subscription
  // ends before the counter its callback increments. The callback holds this, so a Counted must
  // stay where it was built.
  Field::Subscription subscription;
};

}  // namespace

TEST(FieldModel, HasTheTwentyFieldsWithTheirRanges) {
  FieldModel model;
  EXPECT_EQ(model[FieldId::EditFClk].MaxValue(), 16000000);
  EXPECT_EQ(model[FieldId::EditMotorFullSteps].MaxValue(), 2147483647);
  EXPECT_EQ(model[FieldId::EditZvxAMax].MinValue(), 1);
  EXPECT_EQ(model[FieldId::EditRPM].MaxValue(), 29985352);
  EXPECT_EQ(model[FieldId::EditRPM_s].MaxValue(), 1000000000);
  EXPECT_EQ(model[FieldId::EditMicrostepHz_s].Increment(), 1);
  EXPECT_EQ(FindField("EditFullstepHz_s"), FieldId::EditFullstepHz_s);
  EXPECT_EQ(FindField("EditFullstepsHz_s"), std::nullopt);  // a label, not a field
  // Compares texts, not values: a field that starts as "0.0" must not have been rewritten as "0"
  // by building the model.
  for (const auto& spec : FieldSpecs()) EXPECT_EQ(model[spec.id].Text(), spec.initial_text);
}

TEST(FloatField, UnparsableTextReadsAsTheMinimum) {
  FieldModel model;
  Field& f = model[FieldId::EditMicrostepFreq];
  for (const char* text : {"abc", "", "+", "1.2.3"}) {
    f.SetText(text);
    EXPECT_EQ(f.ReadFloat(), 0) << text;
  }
  // An exponent without digits does not spoil the number before it: "1e" reads as 1, not as the
  // minimum 0.
  f.SetText("1e");
  EXPECT_EQ(f.ReadFloat(), 1);
  f.SetText("600000");
  EXPECT_EQ(f.ReadFloat(), 600000);  // reads are not clamped
}

TEST(FloatField, WritesClampAndNotifyOnlyOnChange) {
  FieldModel model;
  Counted c(model[FieldId::EditMicrostepFreq]);
  c.field.WriteFloat(600000);
  EXPECT_EQ(c.field.Text(), "499756");
  // 499756.2 is above the maximum and clamps to 499756, the text already shown. Together with the
  // first write and the one to 0 that makes two notices for three writes.
  c.field.WriteFloat(499756.2);
  EXPECT_EQ(c.notices, 1);  // same text again: no notice
  c.field.WriteFloat(-1);
  EXPECT_EQ(c.field.Text(), "0");
  EXPECT_EQ(c.notices, 2);
  // The product, 1e309, lies beyond the largest double, about 1.8e308. It must end in a fault,
  // whereas 600000 above was merely clamped to the maximum.
  ExpectFault(FaultKind::Overflow, [&] { c.field.WriteFloat(Extended(1e308) * 10); });
}

// A minimum equal to the maximum stands for no range at all. Clamping to 0..0 would turn the -5
// into 0.
TEST(FloatField, EqualBoundsMeanNoClamping) {
  Field f(FieldKind::Float, "Standalone", 0, 0, "0.0");
  f.WriteFloat(-5);
  EXPECT_EQ(f.Text(), "-5");
}

TEST(FloatField, LeavingRewritesTheNormalForm) {
  FieldModel model;
  Counted c(model[FieldId::EditRPS]);
  c.field.Leave();
  EXPECT_EQ(c.field.Text(), "0");
  c.field.SetText("1.50");
  c.field.Leave();
  EXPECT_EQ(c.field.Text(), "1.5");
  c.field.SetText("abc");
  c.field.Leave();
  EXPECT_EQ(c.field.Text(), "0");
  // Five changes of text: "0.0" to "0", "1.50" typed, "1.5" on leaving, "abc" typed, "0" on
  // leaving. Leave therefore notifies like typing does when it changes the text.
  EXPECT_EQ(c.notices, 5);
}

TEST(FloatField, StepsByTheIncrementFromTheValueRead) {
  FieldModel model;
  Field& f = model[FieldId::EditMicrostepFreq];
  // The step starts from what the text reads as, so "abc" counts as the minimum 0 and one step
  // gives 1.
  f.SetText("abc");
  f.StepUp();
  EXPECT_EQ(f.Text(), "1");
  f.SetText("2.5");
  f.StepUp();
  EXPECT_EQ(f.Text(), "3.5");
  f.SetText("499756");
  // Subscribed only after the maximum is typed, so the count covers just the step, which clamps to
  // the same text and stays silent.
  Counted c(f);
  f.StepUp();
  EXPECT_EQ(f.Text(), "499756");
  EXPECT_EQ(c.notices, 0);
}

struct IntegerReadCase {
  FieldId id;
  const char* text;
  std::int32_t value;
};

TEST(IntegerField, ReadsUnclampedAndFailsToTheMinimum) {
  // Text that is no integer gives the field's minimum: 1 for a trailing blank or a sign before
  // "$", 0 for a velocity of "abc". Text that is one comes back even outside the range: "$10" is
  // hexadecimal 16 and "40" is 40 where the maximum is 15, and "0" is 0 where the minimum is 1.
  const IntegerReadCase cases[] = {
      {FieldId::EditFClk, "abc", 1},         {FieldId::EditMotorFullSteps, "12 ", 1},
      {FieldId::EditZvxAMax, "-$10", 1},     {FieldId::EditZvxVelocity, "abc", 0},
      {FieldId::EditZvxPulseDiv, "$10", 16}, {FieldId::EditZvxPulseDiv, "40", 40},
      {FieldId::EditFClk, "0", 0},
  };
  FieldModel model;
  for (const auto& c : cases) {
    model[c.id].SetText(c.text);
    EXPECT_EQ(model[c.id].ReadInteger(), c.value) << c.text;
  }
}

TEST(IntegerField, LeavingClampsOnlyValuesOutsideTheRange) {
  FieldModel model;
  Field& f = model[FieldId::EditZvxPulseDiv];
  // A write clamps at once, while the same 40 typed below stays until the field is left.
  f.WriteInteger(40);
  EXPECT_EQ(f.Text(), "15");
  f.SetText("40");
  f.Leave();
  EXPECT_EQ(f.Text(), "15");
  f.SetText("$A");
  f.Leave();
  EXPECT_EQ(f.Text(), "$A");  // inside the range: kept as typed
  f.SetText("abc");
  f.Leave();
  EXPECT_EQ(f.Text(), "0");  // not a number: the minimum it reads is shown
  f.SetText("15");
  f.StepUp();
  EXPECT_EQ(f.Text(), "15");
  f.WriteInteger(-1e300);  // far outside 32 bits: clamped as a real
  EXPECT_EQ(f.Text(), "0");
}

// Leaving a field shows the value a calculation will use: a text that is
// not a number inside the range gives way to the clamped value it reads.
TEST(Field, LeavingShowsTheValueACalculationUses) {
  // Ten thousand digits exceed both a 32-bit integer and a floating-point number. Such a text is
  // still a number, so it gives way to the maximum, whereas "abc" gives way to the minimum.
  const std::string nines(10000, '9');
  const struct {
    FieldId id;
    std::string typed;
    const char* shown;
  } cases[] = {
      {FieldId::EditFClk, "abc", "1"},
      {FieldId::EditFClk, "", "1"},
      {FieldId::EditFClk, "12 34", "1"},
      {FieldId::EditFClk, "16000000000", "16000000"},
      {FieldId::EditFClk, "1600000000", "16000000"},
      {FieldId::EditFClk, "-99999999999", "1"},
      {FieldId::EditFClk, "0", "1"},
      {FieldId::EditMotorFullSteps, nines, "2147483647"},
      {FieldId::EditMotorFullSteps, "0xFFFFFFFF", "1"},  // the pattern of -1
      {FieldId::EditZvxVelocity, "abc", "0"},
      // Inside the range: kept as typed.
      {FieldId::EditZvxPulseDiv, "$A", "$A"},
      {FieldId::EditZvxPulseDiv, "007", "007"},
      {FieldId::EditZvxPulseDiv, " 15", " 15"},
      // Float fields always show their value's normal form.
      {FieldId::EditRPM, "1e400", "29985352"},
      {FieldId::EditMicrostepFreq, "1e309", "499756"},
      {FieldId::EditMicrostepFreq, nines, "499756"},
      {FieldId::EditMicrostepFreq, "-1e400", "0"},
      {FieldId::EditMicrostepFreq, "1e-5000", "0"},
      {FieldId::EditRPS, "abc", "0"},
  };
  FieldModel model;
  for (const auto& c : cases) {
    Field& f = model[c.id];
    f.SetText(c.typed);
    f.Leave();
    // Shows only the first 20 characters, which keeps a failure of the ten-thousand-digit rows
    // readable.
    EXPECT_EQ(f.Text(), c.shown) << f.Name() << " \"" << c.typed.substr(0, 20) << '"';
  }
}

// Enter writes a float field's value back as leaving does, and leaves an
// integer field's text alone, even one that is no number or out of range.
TEST(Field, EnterRewritesOnlyAFloatFieldsValue) {
  const struct {
    FieldId id;
    const char* typed;
    const char* shown;
  } cases[] = {
      {FieldId::EditRPS, "1.50", "1.5"},        {FieldId::EditRPS, "1e400", "499756"},
      {FieldId::EditRPS, "abc", "0"},           {FieldId::EditZvxPulseDiv, "40", "40"},
      {FieldId::EditZvxPulseDiv, "abc", "abc"}, {FieldId::EditZvxPulseDiv, "007", "007"},
  };
  FieldModel model;
  for (const auto& c : cases) {
    Field& f = model[c.id];
    f.SetText(c.typed);
    f.Enter();
    EXPECT_EQ(f.Text(), c.shown) << f.Name() << " \"" << c.typed << '"';
  }
}

TEST(IntegerField, WithoutARangeStillHoldsA32BitValue) {
  // The start is the largest 32-bit value. With no range to clamp to, a step must stay there
  // rather than wrap to a negative number.
  Field f(FieldKind::Integer, "Standalone", 0, 0, "2147483647");
  f.StepUp();
  EXPECT_EQ(f.Text(), "2147483647");
  f.WriteInteger(-5);
  EXPECT_EQ(f.Text(), "-5");
}

TEST(MicrostepsChoice, EverySelectionNotifies) {
  FieldModel model;
  Counted c(model[FieldId::CbZvxMicrosteps]);
  c.field.Select(4);
  // Selecting the same item again still counts as a notice, unlike a float write that leaves the
  // text as it was.
  c.field.Select(4);
  EXPECT_EQ(c.notices, 2);
  c.field.Select(6);
  EXPECT_EQ(c.field.Text(), "64");
  EXPECT_EQ(c.field.Microsteps(), 64);
}

TEST(ResultText, RaisesNoNotice) {
  FieldModel model;
  Counted c(model[FieldId::StaticPMul]);
  c.field.SetText("243");
  EXPECT_EQ(c.field.Text(), "243");
  EXPECT_EQ(c.notices, 0);
}

TEST(FieldSubscription, ListensUntilDestroyedOrReset) {
  FieldModel model;
  Field& f = model[FieldId::EditFClk];
  int heard = 0;
  // Outlives the block below, so the listener moved into it goes on hearing after the object that
  // first held it is destroyed.
  Field::Subscription kept;
  {
    Field::Subscription first = f.Subscribe([&](Field&) { ++heard; });
    kept = std::move(first);  // the moved-from one no longer unsubscribes
  }
  f.SetText("1");
  EXPECT_EQ(heard, 1);
  {
    const Field::Subscription scoped = f.Subscribe([&](Field&) { heard += 10; });
    f.SetText("2");
  }
  // Both listeners heard "2": 1 + 1 + 10 = 12. The scoped one ends with its block, so "3" adds
  // only 1.
  EXPECT_EQ(heard, 12);
  f.SetText("3");
  EXPECT_EQ(heard, 13);
  kept.Reset();
  f.SetText("4");
  EXPECT_EQ(heard, 13);
}

TEST(FieldSubscription, AListenerMayEndItsOwnAndOthersDuringANotice) {
  FieldModel model;
  Field& f = model[FieldId::EditFClk];
  int first_heard = 0;
  int second_heard = 0;
  // Declared before the first listener, whose callback refers to it. It is still empty then and is
  // filled before any notice is raised.
  Field::Subscription second;
  Field::Subscription first = f.Subscribe([&](Field&) {
    ++first_heard;
    // Ends the subscription whose callback is running at this moment; the callback must still be
    // able to go on to the next line.
    first.Reset();
    second.Reset();
  });
  second = f.Subscribe([&](Field&) { ++second_heard; });
  f.SetText("1");
  f.SetText("2");
  EXPECT_EQ(first_heard, 1);
  // The second listener subscribed later, so its turn would come after the first. A count of 0
  // shows that ending it during a notice already keeps it from hearing that same notice.
  EXPECT_EQ(second_heard, 0);
}
