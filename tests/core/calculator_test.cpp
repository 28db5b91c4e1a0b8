// SPDX-License-Identifier: MIT
#include "Arithmetic.h"
#include "calculator_fixture.h"

using namespace zorvex;
using namespace zorvex::testing;

// The result fields start with fixed texts, not with calculated ones, and setting them up leaves
// nothing in the change queue.
TEST_F(CalculatorTest, StartsWithTheWindowsInitialTexts) {
  EXPECT_EQ(T(F::EditFClk), "16000000");
  EXPECT_EQ(T(F::EditMotorFullSteps), "400");
  EXPECT_EQ(T(F::EditZvxAMax), "1");
  EXPECT_EQ(T(F::CbZvxMicrosteps), "16");
  // The selection is the power of two: index 4 is 1 << 4, or 16 microsteps.
  EXPECT_EQ(calc[F::CbZvxMicrosteps].SelectedIndex(), 4);
  EXPECT_EQ(T(F::EditRPM_s), "0.0");
  EXPECT_EQ(T(F::StaticTimeToVelocity), "");
  EXPECT_EQ(T(F::StaticPMul), "0");
  EXPECT_TRUE(calc.ChangeQueue().empty());
  EXPECT_FALSE(calc.Calculating());
}

// Velocity is 0, so the velocity group reads 0, while AMax 1 still gives an acceleration:
// 476837.158203125 / 16 microsteps is 29802.32 full steps, / 400 is 74.5058 turns, and times 60 is
// 4470.348.
TEST_F(CalculatorTest, FirstRunAtInitialValuesFillsEveryField) {
  calc.PressCalculate();
  const std::map<FieldId, std::string> expected = {
      {F::EditMicrostepFreq, "0"},
      {F::EditFullstepFreq, "0"},
      {F::EditRPS, "0"},
      {F::EditRPM, "0"},
      {F::EditMicrostepHz_s, "476837.158203125"},
      {F::EditFullstepHz_s, "29802.3223876953"},
      {F::EditRPS_s, "74.5058059692383"},
      {F::EditRPM_s, "4470.3483581543"},
      {F::StaticTimeToVelocity, "0.000000"},
      {F::StaticFullstepsToVelocity, "0.000000"},
      {F::StaticMicrostepsToVelocity, "0.000000"},
      {F::StaticPMul, "243"},
      {F::StaticPDiv, "12"},
  };
  for (const auto& [id, text] : expected) EXPECT_EQ(T(id), text) << SpecOf(id).name;
  EXPECT_TRUE(calc.ChangeQueue().empty());
  EXPECT_FALSE(calc.Calculating());
}

// The first run replaces the typed 1000 by what the rounded registers give. Those writes must not
// count as edits, or the second run would search again from the rounded values.
TEST_F(CalculatorTest, SecondRunWithoutEditsChangesNothing) {
  Enter(F::EditMicrostepFreq, "1000");
  Enter(F::EditMicrostepHz_s, "1000");
  calc.PressCalculate();
  std::vector<std::string> first;
  for (const auto& spec : FieldSpecs()) first.push_back(T(spec.id));
  calc.PressCalculate();
  std::vector<std::string> second;
  for (const auto& spec : FieldSpecs()) second.push_back(T(spec.id));
  EXPECT_EQ(first, second);
}

// A velocity register edit and a velocity request exclude each other, and the later one wins. The
// frequency becomes 16000000 * 5 / 65536 = 1220.703125, so the typed 1000 leaves no trace.
TEST_F(CalculatorTest, LastEditOfAGroupIsTheOneThatStaysQueued) {
  calc.Type(F::EditMicrostepFreq, "1000");
  calc.Type(F::EditZvxVelocity, "5");
  EXPECT_EQ(Queue(), std::vector<FieldId>{F::EditZvxVelocity});
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxVelocity), "5");
  EXPECT_EQ(T(F::EditZvxPulseDiv), "0");
  EXPECT_EQ(T(F::EditMicrostepFreq), "1220.703125");  // recomputed from the registers
}

// The reverse order: the request drops the queued register edit, and the search replaces the 5
// with 1049 at Pulse_Div 8.
TEST_F(CalculatorTest, TypedVelocityMakesAQueuedRegisterEditStale) {
  calc.Type(F::EditZvxVelocity, "5");
  calc.Type(F::EditMicrostepFreq, "1000");
  EXPECT_EQ(Queue(), std::vector<FieldId>{F::EditMicrostepFreq});
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxPulseDiv), "8");
  EXPECT_EQ(T(F::EditZvxVelocity), "1049");
  EXPECT_EQ(T(F::EditMicrostepFreq), "1000.40435791016");
}

// Unlike the velocity edits above, selections do not replace one another, and choosing index 3
// twice queues it twice. The last one decides: 1 << 3 is 8.
TEST_F(CalculatorTest, EachMicrostepsSelectionIsQueuedAndTheRunEmptiesTheQueue) {
  calc.Select(5);
  calc.Select(3);
  calc.Select(3);
  EXPECT_EQ(Queue(), std::vector<FieldId>(3, F::CbZvxMicrosteps));
  calc.PressCalculate();
  EXPECT_TRUE(calc.ChangeQueue().empty());
  EXPECT_EQ(T(F::CbZvxMicrosteps), "8");
}

// The dropped request is not searched for, so Velocity keeps its initial 0 and the frequency is
// recalculated from that.
TEST_F(CalculatorTest, SelectingMicrostepsDropsAQueuedVelocity) {
  calc.Type(F::EditMicrostepFreq, "1000");
  calc.Select(2);
  EXPECT_EQ(Queue(), std::vector<FieldId>{F::CbZvxMicrosteps});
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxVelocity), "0");
  EXPECT_EQ(T(F::EditMicrostepFreq), "0");
}

// The search writes registers while the queue is being worked through, so the run has to go on
// until the queue is empty, not stop after the entries it began with.
TEST_F(CalculatorTest, AccelerationSearchRegisterWritesAreQueuedAndTakenInTheSameRun) {
  Enter(F::EditZvxPulseDiv, "8");
  Enter(F::EditMicrostepHz_s, "1000");
  calc.PressCalculate();
  EXPECT_TRUE(calc.ChangeQueue().empty());
  EXPECT_EQ(T(F::EditZvxAMax), "1100");
}

// Leaving rewrites the text, and that change alone queues the field as a request. It displaces the
// Velocity edit, so tabbing through the field costs the user the 1049.
TEST_F(CalculatorTest, LeavingAnUntouchedFloatFieldQueuesItAndSearchesForZero) {
  Enter(F::EditZvxVelocity, "1049");
  calc.Leave(F::EditMicrostepFreq);  // "0.0" becomes "0"
  EXPECT_EQ(T(F::EditMicrostepFreq), "0");
  EXPECT_EQ(Queue(), std::vector<FieldId>{F::EditMicrostepFreq});
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxPulseDiv), "0");
  EXPECT_EQ(T(F::EditZvxVelocity), "0");
}

TEST_F(CalculatorTest, QueueOrderDecidesWhichPulseDivTheAccelerationSearchUses) {
  // Acceleration first: searched at the old Pulse_Div 0.
  Enter(F::EditMicrostepHz_s, "1000");
  // Typed second, so Pulse_Div becomes 8 after the acceleration registers are settled; they are
  // not searched again.
  Enter(F::EditMicrostepFreq, "1000");
  calc.PressCalculate();
  // At Pulse_Div 0 and Ramp_Div 15 one unit of AMax is about 14.55 Hz/s, so 1000 needs 68.7,
  // rounded to 69.
  EXPECT_EQ(T(F::EditZvxRampDiv), "15");
  EXPECT_EQ(T(F::EditZvxAMax), "69");
  EXPECT_EQ(T(F::EditZvxPulseDiv), "8");

  // Velocity first: the acceleration search sees Pulse_Div 8.
  Calculator other;
  // A fresh calculator, since the run above has already changed the registers. Enter works on the
  // fixture's own one, so Type and Leave are written out.
  other.Type(F::EditMicrostepFreq, "1000");
  other.Leave(F::EditMicrostepFreq);
  other.Type(F::EditMicrostepHz_s, "1000");
  other.Leave(F::EditMicrostepHz_s);
  other.PressCalculate();
  // At Pulse_Div 8 and Ramp_Div 11 a unit is about 0.9095 Hz/s: 1000 needs 1099.5, rounded to
  // 1100.
  EXPECT_EQ(other.Text(F::EditZvxRampDiv), "11");
  EXPECT_EQ(other.Text(F::EditZvxAMax), "1100");
}

// The separator is set before the text is typed, because it governs reading as well as writing.
// 62,5 full steps at 16 microsteps are the 1000 Hz of the other tests.
TEST_F(CalculatorTest, CommaSeparatorIsUsedToReadAndWrite) {
  calc.Fields().SetDecimalSeparator(",");
  Enter(F::EditFullstepFreq, "62,5");
  calc.PressCalculate();
  EXPECT_EQ(T(F::EditZvxVelocity), "1049");
  EXPECT_EQ(T(F::EditMicrostepFreq), "1000,40435791016");
  EXPECT_EQ(T(F::StaticTimeToVelocity), "0,537088");
}

// Requests keep the queue's order, with the text and the value read from it. The microsteps
// selection was queued too but is not a request, so two entries remain.
TEST_F(CalculatorTest, RemembersTheRequestsOfTheLastRunAsTyped) {
  calc.Select(2);
  calc.Type(F::EditMicrostepHz_s, "1e3");  // not left: read as typed
  Enter(F::EditRPM, "600");
  calc.PressCalculate();
  ASSERT_EQ(calc.Requests().size(), 2u);
  EXPECT_EQ(calc.Requests()[0].field, F::EditMicrostepHz_s);
  EXPECT_EQ(calc.Requests()[0].text, "1e3");
  EXPECT_EQ(calc.Requests()[0].value, 1000);
  EXPECT_EQ(calc.Requests()[1].field, F::EditRPM);
  EXPECT_EQ(calc.Requests()[1].text, "600");
  EXPECT_FALSE(calc.Requests()[1].unreached);
  // Both fields now show what the registers give; the record keeps the request.
  EXPECT_NE(T(F::EditMicrostepHz_s), "1e3");

  // A run without requests forgets them; one that cannot reach its request
  // records that too.
  calc.PressCalculate();
  EXPECT_TRUE(calc.Requests().empty());
  Enter(F::EditMicrostepFreq, "499756");
  calc.PressCalculate();
  ASSERT_EQ(calc.Requests().size(), 1u);
  // Checked before it is followed: the field is empty for a request that was reached. 499756 lies
  // just above the highest frequency, 499755.859375.
  ASSERT_TRUE(calc.Requests()[0].unreached);
  EXPECT_EQ(calc.Requests()[0].unreached->requested, 499756);
}

// The request is recorded before the calculation that can throw, so a caller that catches the
// fault can still say what was asked for. The 0 is typed but not left, so it is read as typed.
TEST_F(CalculatorTest, ARunEndedByAFaultKeepsTheRequestsItMet) {
  calc.Type(F::EditMotorFullSteps, "0");
  Enter(F::EditRPS, "1");
  EXPECT_THROW(calc.PressCalculate(), ArithmeticFault);
  ASSERT_EQ(calc.Requests().size(), 1u);
  EXPECT_EQ(calc.Requests()[0].field, F::EditRPS);
}
