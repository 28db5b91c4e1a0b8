// SPDX-License-Identifier: MIT
#include "Arithmetic.h"
#include "RegisterRanges.h"
#include "calculator_fixture.h"
#include "case_name.h"

using namespace zorvex;
using namespace zorvex::testing;

namespace {

struct Entry {
  FieldId id;
  const char* text;
};

std::vector<std::string> Texts(const UnitFigures& u) {
  return {u.microstep.text, u.fullstep.text, u.per_second.text, u.per_minute.text};
}

// Figures worked out from the rate formulas, at 16000000 Hz, 16 microsteps
// and 400 full steps unless the setup says otherwise; each later unit is
// computed from the 15-digit text of the one before, as the window does.
struct RowCase {
  const char* name;
  std::vector<Entry> setup;
  bool acceleration;  // a Ramp_Div row at the current Pulse_Div, else a Pulse_Div row
  int row;
  bool largest;  // Velocity 2047 or AMax 2047, else 1
  std::vector<std::string> expected;
};

const RowCase kRowCases[] = {
    // 16000000 * 2047 / 65536; / 16; / 400 = 78.08685302734375; * 60.
    {"FastestAtPulseDiv0",
     {},
     false,
     0,
     true,
     {"499755.859375", "31234.7412109375", "78.0868530273438", "4685.21118164063"}},
    // 16000000 / 2^31 = 0.007450580596923828125, the step at Pulse_Div 15.
    {"SlowestAtPulseDiv15",
     {},
     false,
     15,
     false,
     {"0.00745058059692383", "0.000465661287307739", "1.16415321826935E-6", "6.9849193096161E-5"}},
    // 16000000^2 / 256 / 2^51 = 0.000444089209850062616...
    {"SmallestAtPulseDiv15RampDiv15",
     {{F::EditZvxPulseDiv, "15"}},
     true,
     15,
     false,
     {"0.000444089209850063", "2.77555756156289E-5", "6.93889390390723E-8", "4.16333634234434E-6"}},
    // 2^42 * 2047 / 256 / 2^21 = 16769024 at 2^21 Hz; one microstep, 200 full steps.
    {"LargestAtRampDiv0",
     {{F::EditFClk, "2097152"}, {F::CbZvxMicrosteps, "1"}, {F::EditMotorFullSteps, "200"}},
     true,
     0,
     true,
     {"16769024", "16769024", "83845.12", "5030707.2"}},
};

class RowTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowTable, Figures) {
  Calculator calc;
  for (const auto& [id, text] : GetParam().setup) {
    calc.Type(id, text);
    calc.Leave(id);
  }
  calc.PressCalculate();
  const RegisterRanges ranges = ComputeRegisterRanges(calc.Fields());
  ASSERT_EQ(ranges.unavailable, "");
  ASSERT_EQ(ranges.velocity.size(), 16u);
  ASSERT_EQ(ranges.acceleration.size(), 16u);
  const auto row = static_cast<std::size_t>(GetParam().row);
  const UnitFigures& figures =
      GetParam().acceleration
          ? (GetParam().largest ? ranges.acceleration[row].largest
                                : ranges.acceleration[row].smallest)
          : (GetParam().largest ? ranges.velocity[row].fastest : ranges.velocity[row].slowest);
  EXPECT_EQ(Texts(figures), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, RowTable, ::testing::ValuesIn(kRowCases), CaseName());

// Every row shows what the window shows once its registers are typed: the
// preview and the run carry the formulas alike, clamps and separator too.
struct SettingCase {
  const char* name;
  std::vector<Entry> setup;
  bool left;  // the setup's fields left (clamped) or read as typed
  const char* separator;
};

const SettingCase kSettingCases[] = {
    {"Initial", {}, true, "."},
    {"SmallClockAndCommas",
     {{F::EditFClk, "1000"}, {F::CbZvxMicrosteps, "64"}, {F::EditMotorFullSteps, "7"}},
     true,
     ","},
    // A clock beyond its range, never left: Velocity 2047 at Pulse_Div 0
    // gives more than the field holds, and both clamp it alike.
    {"ClockAsTypedBeyondItsRange", {{F::EditFClk, "20000000"}}, false, "."},
    // A separator that reads as a digit: each unit is read back as the
    // window reads it, whatever that gives.
    {"SeparatorReadAsADigit", {{F::EditZvxPulseDiv, "9"}}, true, "5"},
    {"HugeMotor",
     {{F::EditMotorFullSteps, "2147483647"}, {F::EditZvxPulseDiv, "3"}, {F::EditZvxRampDiv, "9"}},
     true,
     "."},
};

class SettingTable : public ::testing::TestWithParam<SettingCase> {
 protected:
  void Prepare(Calculator& calc, std::initializer_list<Entry> registers) const {
    calc.Fields().SetDecimalSeparator(GetParam().separator);
    for (const auto& [id, text] : GetParam().setup) {
      calc.Type(id, text);
      if (GetParam().left) calc.Leave(id);
    }
    for (const auto& [id, text] : registers) calc.Type(id, text);
    calc.PressCalculate();
  }
  static std::vector<std::string> Window(const Calculator& calc, FieldId first) {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) texts.push_back(calc.Text(static_cast<FieldId>(int(first) + i)));
    return texts;
  }
};

TEST_P(SettingTable, RowsShowWhatTheWindowShows) {
  Calculator current;
  Prepare(current, {});
  const RegisterRanges ranges = ComputeRegisterRanges(current.Fields());
  ASSERT_EQ(ranges.unavailable, "");
  const std::string pulse_div = current.Text(F::EditZvxPulseDiv);
  for (int divider = 0; divider < 16; ++divider) {
    const std::string d = std::to_string(divider);
    for (const char* reg : {"1", "2047"}) {
      Calculator velocity;
      Prepare(velocity, {{F::EditZvxPulseDiv, d.c_str()}, {F::EditZvxVelocity, reg}});
      const auto& row = ranges.velocity[static_cast<std::size_t>(divider)];
      EXPECT_EQ(Texts(reg[0] == '1' ? row.slowest : row.fastest),
                Window(velocity, F::EditMicrostepFreq))
          << "Pulse_Div " << d << " Velocity " << reg;
      Calculator acceleration;
      Prepare(acceleration, {{F::EditZvxPulseDiv, pulse_div.c_str()},
                             {F::EditZvxRampDiv, d.c_str()},
                             {F::EditZvxAMax, reg}});
      const auto& arow = ranges.acceleration[static_cast<std::size_t>(divider)];
      EXPECT_EQ(Texts(reg[0] == '1' ? arow.smallest : arow.largest),
                Window(acceleration, F::EditMicrostepHz_s))
          << "Ramp_Div " << d << " AMax " << reg;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, SettingTable, ::testing::ValuesIn(kSettingCases), CaseName());

TEST_F(CalculatorTest, TimeToTheCurrentVelocityAtEachLargestAcceleration) {
  // At 2^21 Hz, Velocity 1024 gives 32768 Hz and AMax 2047 at Ramp_Div rd
  // 16769024 / 2^rd Hz/s: 4 / 2047 s, doubling with each Ramp_Div.
  Enter(F::EditFClk, "2097152");
  Enter(F::EditZvxVelocity, "1024");
  calc.PressCalculate();
  const RegisterRanges ranges = ComputeRegisterRanges(calc.Fields());
  EXPECT_EQ(ranges.acceleration[0].time_to_velocity->text, "0.00195407914020518");
  EXPECT_EQ(ranges.acceleration[1].time_to_velocity->text, "0.00390815828041036");
  EXPECT_EQ(ranges.acceleration[15].time_to_velocity->text, "64.0312652662433");
  // The current row's time is the window's own ramp time at AMax 2047.
  Enter(F::EditZvxAMax, "2047");
  Enter(F::EditZvxRampDiv, "1");
  calc.PressCalculate();
  EXPECT_EQ(T(F::StaticTimeToVelocity), "0.003908");
}

TEST_F(CalculatorTest, MarksTheRowsOfTheRegistersAsTheyStand) {
  Enter(F::EditZvxPulseDiv, "8");
  Enter(F::EditZvxRampDiv, "11");
  calc.PressCalculate();
  auto marked = [](const auto& rows) {
    std::vector<int> current;
    for (const auto& row : rows) {
      if (row.current) current.push_back(&row - rows.data());
    }
    return current;
  };
  RegisterRanges ranges = ComputeRegisterRanges(calc.Fields());
  EXPECT_EQ(marked(ranges.velocity), std::vector<int>{8});
  EXPECT_EQ(marked(ranges.acceleration), std::vector<int>{11});
  // A Pulse_Div typed beyond its range and not left marks no row.
  calc.Type(F::EditZvxPulseDiv, "40");
  calc.PressCalculate();
  ranges = ComputeRegisterRanges(calc.Fields());
  EXPECT_TRUE(marked(ranges.velocity).empty());
  EXPECT_EQ(marked(ranges.acceleration), std::vector<int>{11});
}

TEST_F(CalculatorTest, NoTimeWhereTheLargestAccelerationIsZero) {
  // Pulse_Div 21 typed and not left: with Ramp_Div 10 the chip's 32-bit
  // power of two 2^31 is negative, and the acceleration shows as 0.
  calc.Type(F::EditZvxPulseDiv, "21");
  Enter(F::EditZvxVelocity, "100");
  calc.PressCalculate();
  const RegisterRanges ranges = ComputeRegisterRanges(calc.Fields());
  ASSERT_EQ(ranges.unavailable, "");
  EXPECT_EQ(ranges.acceleration[10].largest.microstep.text, "0");
  EXPECT_FALSE(ranges.acceleration[10].time_to_velocity);
  EXPECT_TRUE(ranges.acceleration[9].time_to_velocity);
}

TEST_F(CalculatorTest, RangesTheFieldsMakeFaultSaySoInsteadOfRows) {
  // Not left: the registers' own 0 full-step Hz / 0 full steps, the fault
  // a run would meet.
  calc.Type(F::EditMotorFullSteps, "0");
  const RegisterRanges ranges = ComputeRegisterRanges(calc.Fields());
  EXPECT_TRUE(ranges.velocity.empty());
  EXPECT_TRUE(ranges.acceleration.empty());
  EXPECT_EQ(ranges.unavailable,
            "Not available with the fields as they are: Invalid floating point operation.");
  EXPECT_THROW(calc.PressCalculate(), ArithmeticFault);
}

}  // namespace
