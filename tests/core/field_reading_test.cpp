// SPDX-License-Identifier: MIT
// What a field reads from a text, and whether that is a number in its range.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "FieldModel.h"
#include "FieldReading.h"

using namespace zorvex;

namespace {

using S = ReadingStatus;

struct ReadingCase {
  FieldId id;
  std::string text;
  const char* separator;
  double value;
  S status;
  double clamped;
};

TEST(ReadFieldText, GivesTheValueReadAndWhereItLies) {
  const ReadingCase cases[] = {
      {FieldId::EditFClk, "16000000", ".", 16000000, S::InRange, 16000000},
      {FieldId::EditFClk, "$10", ".", 16, S::InRange, 16},
      {FieldId::EditFClk, "0", ".", 0, S::BelowRange, 1},
      {FieldId::EditFClk, "16000001", ".", 16000001, S::AboveRange, 16000000},
      // Too large for 32 bits: out of range, not "not a number".
      {FieldId::EditFClk, "16000000000", ".", 2147483647, S::AboveRange, 16000000},
      // Beyond 32 bits even where the maximum is the largest 32-bit value.
      {FieldId::EditMotorFullSteps, std::string(10000, '9'), ".", 2147483647, S::AboveRange,
       2147483647},
      {FieldId::EditMotorFullSteps, "2147483647", ".", 2147483647, S::InRange, 2147483647},
      {FieldId::EditMotorFullSteps, "-99999999999", ".", -2147483648.0, S::BelowRange, 1},
      {FieldId::EditFClk, "abc", ".", 1, S::NotANumber, 1},
      {FieldId::EditFClk, "", ".", 1, S::NotANumber, 1},
      {FieldId::EditFClk, "12 34", ".", 1, S::NotANumber, 1},
      {FieldId::EditFClk, "1.5", ".", 1, S::NotANumber, 1},
      {FieldId::EditZvxPulseDiv, "40", ".", 40, S::AboveRange, 15},
      {FieldId::EditZvxVelocity, "-$10", ".", 0, S::NotANumber, 0},
      // Too large for a double: the largest double, out of range.
      {FieldId::EditRPM, "1e400", ".", DBL_MAX, S::AboveRange, 29985352},
      {FieldId::EditRPM, "1e5000", ".", DBL_MAX, S::AboveRange, 29985352},
      {FieldId::EditMicrostepFreq, "-1e400", ".", -DBL_MAX, S::BelowRange, 0},
      {FieldId::EditMicrostepFreq, "1e-5000", ".", 0, S::InRange, 0},
      {FieldId::EditRPM, "300,5", ".", 0, S::NotANumber, 0},
      {FieldId::EditRPM, "300,5", ",", 300.5, S::InRange, 300.5},
      {FieldId::EditRPM, "300.5", ",", 0, S::NotANumber, 0},
      {FieldId::EditRPM, " 1e", ".", 1, S::InRange, 1},
      // The choice and the results hold no number to read.
      {FieldId::CbZvxMicrosteps, "16", ".", 0, S::NotANumber, 0},
      {FieldId::StaticPMul, "243", ".", 0, S::NotANumber, 0},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(std::string(SpecOf(c.id).name) + " \"" + c.text.substr(0, 20) + "\"");
    const FieldReading reading = ReadFieldText(SpecOf(c.id), c.text, c.separator);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.status, c.status);
    EXPECT_EQ(reading.clamped, c.clamped);
    EXPECT_EQ(reading.IsNumber(), c.status != S::NotANumber);
    EXPECT_EQ(reading.IsInRange(), c.status == S::InRange);
  }
}

TEST(ReadFieldText, EqualBoundsMeanNoRange) {
  const FieldReading reading = ReadFieldText(FieldKind::Float, 0, 0, "-5", ".");
  EXPECT_EQ(reading.status, S::InRange);
  EXPECT_EQ(reading.clamped, -5);
}

TEST(FieldValueText, WritesAsTheFieldKindDoes) {
  EXPECT_EQ(FieldValueText(FieldKind::Integer, 16000000, ","), "16000000");
  EXPECT_EQ(FieldValueText(FieldKind::Float, 1000.40435791015625, ","), "1000,40435791016");
  EXPECT_EQ(FieldValueText(FieldKind::Float, 0, "."), "0");
}

// A field's reads are its reading, followed through changes of the text, the
// range and the separator.
TEST(FieldReading, FollowsTheTextTheRangeAndTheSeparator) {
  FieldModel model;
  Field& pulse_div = model[FieldId::EditZvxPulseDiv];
  pulse_div.SetText("40");
  EXPECT_EQ(pulse_div.Reading().status, S::AboveRange);
  EXPECT_EQ(pulse_div.ReadInteger(), 40);
  pulse_div.SetMaxValue(50);
  EXPECT_EQ(pulse_div.Reading().status, S::InRange);
  pulse_div.SetMinValue(45);
  EXPECT_EQ(pulse_div.Reading().status, S::BelowRange);

  Field& rpm = model[FieldId::EditRPM];
  rpm.SetText("1,5");
  EXPECT_EQ(rpm.Reading().status, S::NotANumber);
  EXPECT_EQ(rpm.ReadFloat(), 0);
  model.SetDecimalSeparator(",");
  EXPECT_EQ(rpm.ReadFloat(), 1.5);
  EXPECT_EQ(rpm.ReadingOf("1e400").status, S::AboveRange);
  EXPECT_EQ(rpm.Text(), "1,5");  // asking about another text changes nothing
}

}  // namespace
